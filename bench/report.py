#!/usr/bin/env python3
"""Runs the benchmark and prints its table: every figure of this platform next
to its reference measured in the same run, and the ratio of the two.

  report.py BUILD_DIR [--quick] [--instructions]

Qt's offscreen platform unless $DISPLAY names an X server. --instructions also
counts, under callgrind, the instructions of opening and closing one popup, and
of creating and destroying the dialogs of many items.
"""
import glob
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time


def run_figures(cmd, env):
    """Runs a benchmark program and returns its "name value" lines as a dict."""
    out = subprocess.run(cmd, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    if out.returncode != 0:
        sys.stderr.write(out.stderr[-4000:])
        raise SystemExit(f"{' '.join(cmd)} failed with {out.returncode}")
    figures = {}
    for line in out.stdout.splitlines():
        name, _, value = line.partition(" ")
        figures[name] = float(value)
    return figures


def first_paint(cmd, env, hook):
    """Milliseconds from start to the first painted window, and peak RSS in KiB."""
    with tempfile.NamedTemporaryFile(suffix=".paint") as f:
        env = dict(env, LD_PRELOAD=hook, BENCH_FIRST_PAINT=f.name)
        start = time.monotonic()
        subprocess.run(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        painted, peak = open(f.name).read().split()
        return (float(painted) - start) * 1e3, float(peak)


def instructions(cmd, env):
    """Per-dump instruction totals of a run under callgrind."""
    with tempfile.TemporaryDirectory() as d:
        out = os.path.join(d, "cg.out")
        subprocess.run(["valgrind", "--tool=callgrind", "--instr-atstart=no", f"--callgrind-out-file={out}"] + cmd,
                       env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True)
        counts = {}
        for path in glob.glob(out + "*"):
            text = open(path, errors="replace").read()  # symbol names need not be UTF-8
            trigger = re.search(r"^desc: Trigger: Client Request: (\S+)", text, re.M)
            total = re.search(r"^(?:summary|totals): (\d+)", text, re.M)
            if trigger and total:
                counts[trigger.group(1)] = int(total.group(1))
        return counts


class Table:
    def __init__(self):
        self.rows = []

    def add(self, figure, ours, reference="", ratio=None, note=""):
        self.rows.append((figure, ours, reference, "" if ratio is None else f"{ratio:.2f}", note))

    def print(self):
        head = ("figure", "ours", "reference", "ratio", "ratio means")
        widths = [max(len(str(r[i])) for r in self.rows + [head]) for i in range(5)]
        line = lambda r: "  ".join(str(c).ljust(w) if i in (0, 4) else str(c).rjust(w) for i, (c, w) in enumerate(zip(r, widths)))
        print(line(head))
        print("  ".join("-" * w for w in widths))
        for r in self.rows:
            print(line(r))


def main():
    build = sys.argv[1]
    quick = "--quick" in sys.argv
    env = dict(os.environ)
    on_x = bool(env.get("DISPLAY"))
    if not on_x:
        env["QT_QPA_PLATFORM"] = "offscreen"
    flags = ["--quick"] if quick else []
    ours_cmd = [os.path.join(build, "bench", "bench_winapi")] + flags
    qt_cmd = [os.path.join(build, "bench", "bench_qt")] + flags
    hook = os.path.join(build, "bench", "libbench_firstpaint.so")
    table = Table()
    ms = lambda v: f"{v:.3f} ms"
    ns = lambda v: f"{v:.0f} ns"
    kib = lambda v: f"{v / 1024:.1f} KiB"

    repeats = 1 if quick else 5
    for program, form in (("Mirelda", "mirelda"), ("Corvane", "corvane")):
        ours, ref = [], []
        for _ in range(repeats):
            ours.append(first_paint([os.path.join(build, program, program)], env, hook))
            ref.append(first_paint(qt_cmd[:1] + ["form", form], env, hook))
        o_ms, r_ms = statistics.median(t for t, _ in ours), statistics.median(t for t, _ in ref)
        o_kb, r_kb = statistics.median(p for _, p in ours), statistics.median(p for _, p in ref)
        table.add(f"{program}: start-up to first paint", ms(o_ms), ms(r_ms), o_ms / r_ms, "ours / plain Qt form")
        table.add(f"{program}: peak resident memory", f"{o_kb / 1024:.1f} MiB", f"{r_kb / 1024:.1f} MiB", o_kb / r_kb,
                  "ours / plain Qt form")

    o = run_figures(ours_cmd, env)
    q = run_figures(qt_cmd, env)
    levels = sorted(int(k.rsplit("_", 1)[1]) for k in o if k.startswith("popup_open_ms_"))
    for kind in ("open", "close"):
        for n in levels:
            a, b = o[f"popup_{kind}_ms_{n}"], q[f"popup_{kind}_ms_{n}"]
            table.add(f"popup {kind}, per popup, {n} open", ms(a), ms(b), a / b, "ours / plain Qt")
        first, last = o[f"popup_{kind}_ms_{levels[0]}"], o[f"popup_{kind}_ms_{levels[-1]}"]
        qfirst, qlast = q[f"popup_{kind}_ms_{levels[0]}"], q[f"popup_{kind}_ms_{levels[-1]}"]
        table.add(f"popup {kind}: {levels[-1]} open / {levels[0]} open", f"{last / first:.2f}", f"{qlast / qfirst:.2f}",
                  (last / first) / (qlast / qfirst), "our growth / Qt's")
    if on_x:
        # The X server's work grows with the windows a new one overlaps and the
        # window manager restacks: the reference once more, its popups on one
        # another and its main window activated before each, as Corvane's are.
        c = run_figures(qt_cmd + ["popups", "--as-clicked"], env)
        for kind in ("open", "close"):
            for n in levels:
                a, b = o[f"popup_{kind}_ms_{n}"], c[f"popup_{kind}_ms_{n}"]
                table.add(f"popup {kind}, per popup, {n} open", ms(a), ms(b), a / b,
                          "ours / plain Qt opened as Corvane's")
    a, b = o["popup_end_ms_per_popup"], q["popup_end_ms_per_popup"]
    table.add(f"end of program with {levels[-1]} hidden popups, per popup", ms(a), ms(b), a / b, "ours / plain Qt")
    a, b = o["popup_heap_per_popup"], q["popup_heap_per_popup"]
    table.add(f"heap per open popup ({levels[-1]} open)", kib(a), kib(b), a / b, "ours / plain Qt")
    table.add("  of which the window surface (w*h*4)", kib(o["popup_surface_bytes"]))
    a, b = o["popup_heap_per_hidden_popup"], q["popup_heap_per_hidden_popup"]
    table.add(f"heap per hidden popup ({levels[-1]} hidden)", kib(a), kib(b), a / b, "ours / plain Qt")
    a, b = o["popup_heap_after_close"], q["popup_heap_after_close"]
    table.add("heap left after closing every popup", kib(a), kib(b), None, "(bytes above the start)")
    for target in ("popup", "edit"):
        a, b = o[f"send_{target}_ns_{levels[-1]}"], o[f"send_{target}_ns_1"]
        table.add(f"SendMessage WM_GETTEXT to the newest {target}, {levels[-1]} open", ns(a), ns(b) + " (1 open)", a / b,
                  f"{levels[-1]} open / 1 open")
    a, b = o["send_gettext_ns"], q["send_gettext_ns"]
    table.add("SendMessage WM_GETTEXT to an edit", ns(a), ns(b), a / b, "ours / Qt sendEvent + text()")
    a, b = o["post_dispatch_ns"], q["post_dispatch_ns"]
    count = int(o["post_dispatch_received"])
    table.add(f"PostMessage + dispatch, per message ({count:,})", ns(a), ns(b), a / b, "ours / Qt postEvent + processEvents")
    for what, key in (("dialog create", "dialog_create_ms"), ("dialog destroy", "dialog_destroy_ms"),
                      ("sorted combo insertion", "combo_sorted_ms")):
        counts = sorted(int(k.rsplit("_", 1)[1]) for k in o if k.startswith(key + "_"))
        small, large = o[f"{key}_{counts[0]}"], o[f"{key}_{counts[1]}"]
        factor = counts[1] / counts[0]
        table.add(f"{what}, {counts[1]:,} items / {counts[0]:,}", ms(large), ms(small),
                  (large / small) / factor, f"time ratio / item ratio ({factor:g}); 1 = linear")

    if "--instructions" in sys.argv:
        counts = instructions(ours_cmd + ["--instructions"], env)
        per = {int(k.split("-")[1]): v / int(k.split("-x")[1]) for k, v in counts.items() if k.startswith("popup-")}
        if per:
            lo, hi = min(per), max(per)
            for n in sorted(per):
                table.add(f"instructions, open + close one popup, {n} open", f"{per[n] / 1e6:.2f} M")
            table.add(f"instructions: {hi} open / {lo} open", f"{per[hi] / per[lo]:.2f}", "", per[hi] / per[lo],
                      "callgrind")
        for what in ("create", "destroy"):
            items = {int(k.split("-")[1]): v for k, v in counts.items() if k.startswith(f"dialog_{what}-")}
            if len(items) == 2:
                (small, a), (large, b) = sorted(items.items())
                table.add(f"instructions, dialog {what}, {large:,} items / {small:,}", f"{b / 1e6:.1f} M",
                          f"{a / 1e6:.1f} M", (b / a) / (large / small), f"callgrind; ratio / item ratio ({large / small:g})")

    print(f"Benchmark on {'X server ' + env['DISPLAY'] if on_x else 'the offscreen platform'}"
          f"{' (quick: small counts, figures not meaningful)' if quick else ''}")
    table.print()


main()
