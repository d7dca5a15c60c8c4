#!/usr/bin/env python3
"""Where the heap of the popup run goes, by allocation site: this platform's
popups next to the plain Qt program's, from heaptrack profiles.

  heapsites.py BUILD_DIR [--quick]

Each benchmark program runs three times, ending at a point of its popup run
(--heap-stop): with the first popup closed, with every popup of the last
level open, and with all closed again. What heaptrack reports as never freed
at one point, less what it reports at the start, is what that point holds.
A site is the innermost function of a backtrace that is not a container's or
the allocator's own; "asked by" is the innermost function of ours above it.
Figures: bytes per open popup, and bytes left after closing them all.
"""
import collections
import os
import re
import subprocess
import sys
import tempfile

GENERIC = re.compile(r"^(0x[0-9a-f]+|std::|__gnu_cxx::|operator new|malloc|calloc|realloc|g_malloc|g_realloc|"
                     r"g_slice|QArrayData|QArrayDataPointer|QtPrivate::|QHashPrivate::|QListSpecialMethods|"
                     r"QList<|QString::|QByteArray::|QVarLengthArray|QPodArrayOps|QGenericArrayOps|QMovableArrayOps)")
FRAME = re.compile(r"^(.*?)(?: \(([^()]+)\))?$")


def our_files(root):
    files = set()
    for top in ("platform", "framework", "Corvane", "common"):
        for _, _, names in os.walk(os.path.join(root, top)):
            files.update(names)
    return files


def profile(build, prog, point, quick, workdir):
    out = os.path.join(workdir, f"{prog}-{point}")
    cmd = ["heaptrack", "-o", out, os.path.join(build, "bench", f"bench_{prog}"), "popups", f"--heap-stop={point}"]
    if quick:
        cmd.append("--quick")
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen" if not env.get("DISPLAY") else "xcb")
    subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    return next(os.path.join(workdir, f) for f in os.listdir(workdir) if f.startswith(f"{prog}-{point}."))


def live_stacks(at, start, workdir):
    """Backtraces (outermost first) and the bytes each holds at `at` less at `start`."""
    stacks = os.path.join(workdir, os.path.basename(at) + ".stacks")
    subprocess.run(["heaptrack_print", "-f", at, "-d", start, "-p", "0", "-a", "0", "-T", "0", "-l", "0",
                    "--flamegraph-cost-type", "leaked", "-F", stacks],
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
    for line in open(stacks):
        trace, _, cost = line.rstrip("\n").rpartition(" ")
        if cost.lstrip("-").isdigit() and int(cost):
            yield [f for f in trace.split(";") if f], int(cost)


def classify(frames, ours):
    """(site, asked by): the allocating function and the innermost function of ours."""
    parsed = [FRAME.match(f).groups() for f in frames]
    names = [re.sub(r"\(.*", "", n).strip() for n, _ in parsed]
    site = next((n for n in reversed(names) if not GENERIC.match(n)), names[-1] if names else "?")
    asked = next(((short, file) for (n, file), short in zip(reversed(parsed), reversed(names))
                  if file in ours and not short.startswith("bench::")), ("", ""))
    # What Qt does while our message loop waits for input is Qt's own work.
    if asked[1] == "queue.cpp":
        return site[:70], "(Qt's event processing, under our message loop)"
    return site[:70], asked[0][:70]


def tally(at, start, ours, workdir, per):
    by_site, by_asker = collections.Counter(), collections.Counter()
    for frames, cost in live_stacks(at, start, workdir):
        site, asked = classify(frames, ours)
        by_site[site] += cost / per
        by_asker[asked or "(Qt, not from a call of ours)"] += cost / per
    return by_site, by_asker


def table(title, ours, ref, rows, unit):
    print(f"\n{title}")
    print(f"{'site':<72} {'ours':>10} {'plain Qt':>10}")
    keys = sorted(set(ours) | set(ref), key=lambda k: -max(abs(ours[k]), abs(ref[k])))
    shown = keys[:rows]
    for k in shown:
        print(f"{k:<72} {ours[k]:>10.0f} {ref[k]:>10.0f}")
    rest_o = sum(ours[k] for k in keys[rows:])
    rest_r = sum(ref[k] for k in keys[rows:])
    print(f"{'(the other sites)':<72} {rest_o:>10.0f} {rest_r:>10.0f}")
    print(f"{'total (' + unit + ')':<72} {sum(ours.values()):>10.0f} {sum(ref.values()):>10.0f}")


def main():
    if len(sys.argv) < 2:
        raise SystemExit(__doc__)
    build = sys.argv[1]
    quick = "--quick" in sys.argv[2:]
    popups = 40 if quick else 3000
    ours = our_files(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    with tempfile.TemporaryDirectory() as work:
        result = {}
        for prog in ("winapi", "qt"):
            start = profile(build, prog, "start", quick, work)
            opened = profile(build, prog, "open", quick, work)
            closed = profile(build, prog, "closed", quick, work)
            result[prog] = (tally(opened, start, ours, work, popups), tally(closed, start, ours, work, 1))
    (open_w, ask_w), (closed_w, _) = result["winapi"]
    (open_q, _), (closed_q, _) = result["qt"]
    table(f"Heap per open popup ({popups} open), by site", open_w, open_q, 30, "bytes per popup")
    print(f"\nOurs per open popup, by the function of ours that asked (directly or through Qt)")
    for k, v in sorted(ask_w.items(), key=lambda kv: -abs(kv[1]))[:20]:
        print(f"{k:<72} {v:>10.0f}")
    table("Heap left after closing every popup, by site", closed_w, closed_q, 20, "bytes")


if __name__ == "__main__":
    main()
