#!/usr/bin/env python3
"""Runs end-to-end test modules on a private desktop of their own.

    run_tests.py MODULE[.Class[.test]] ...

Starts the desktop (desktop.Desktop), runs the named unittest tests on it,
stops it and fails when any of its processes is left. Exits 77 (skipped)
when Xvfb is not installed, and fails when another tool is missing.

Environment: MIRELDA, CORVANE, MIRELDA_NODIALOG, CORVANE_NODIALOG name the
executables; E2E_OUT the folder for screenshots and logs (the build tree).
"""

import os
import shutil
import signal
import sys
import unittest

sys.dont_write_bytecode = True  # nothing lands in the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import desktop  # noqa: E402
import session  # noqa: E402

SKIPPED = 77


def main(names):
    if not shutil.which("Xvfb"):
        print("e2e: SKIPPED: Xvfb is not installed (Debian package xvfb); "
              "the end-to-end tests need a virtual X server")
        return SKIPPED
    missing = desktop.require_tools()
    if missing:
        print("e2e: missing tools: " + ", ".join(missing) +
              " (scripts/install-deps.sh installs them)")
        return 1
    try:
        import pyatspi  # noqa: F401  (only a check: imported for real later)
    except ImportError:
        print(f"e2e: {sys.executable} has no pyatspi (Debian package python3-pyatspi)")
        return 1

    out = os.environ.get("E2E_OUT") or os.getcwd()
    logs = os.path.join(out, "logs", "-".join(names))
    shutil.rmtree(logs, ignore_errors=True)
    os.makedirs(logs)
    shots = os.path.join(out, "screenshots")
    for name in os.listdir(shots) if os.path.isdir(shots) else []:
        if any(name.startswith(f"failed-{n}") for n in names):
            os.remove(os.path.join(shots, name))

    # SIGTERM (CTest's timeout, a user) must still stop the desktop.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(128 + signal.SIGTERM))

    d = desktop.Desktop(logs)
    ok = False
    try:
        d.start()
        session.begin(d, out)
        suite = unittest.defaultTestLoader.loadTestsFromNames(names)
        result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
        ok = result.wasSuccessful()
    finally:
        session.end()
        killed = d.stop()
        left = d.remaining_processes()
        if killed:
            print("e2e: processes of the desktop that had to be ended: " + "; ".join(killed))
        if left:
            print("e2e: FAILED: processes left behind: " + "; ".join(cmd for _, cmd in left))
            ok = False
    print(f"e2e: logs in {logs}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
