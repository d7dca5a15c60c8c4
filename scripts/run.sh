#!/usr/bin/env bash
# Installs what is needed, builds, and starts a program (Mirelda by default)
# on $DISPLAY; without a display, runs it under a virtual X server and saves a
# screenshot of its window.
#   scripts/run.sh [Mirelda|Corvane] [screenshot.png]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
program="${1:-Mirelda}"
shot="${2:-$PWD/$program.png}"
cd "$root"
bash scripts/install-deps.sh
cmake -S . -B build/linux -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/linux --target "$program"
exe="$root/build/linux/$program/$program"

if [ -n "${DISPLAY:-}" ]; then
  exec "$exe"
fi

# A free display: Xvfb picks its number and writes it to the pipe.
pid=""
exec 3< <(Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp 2>/dev/null)
xvfb=$!
trap 'kill $pid 2>/dev/null || true; pkill -P $$ Xvfb 2>/dev/null || true' EXIT
read -r -t 20 display <&3
export DISPLAY=":$display"
"$exe" &
pid=$!
win=$(xdotool search --sync --onlyvisible --name "^(Mirelda|Application Corvane)$" | head -n 1)
sleep 1
import -window "$win" "$shot"
echo "Screenshot of $program saved to $shot"
