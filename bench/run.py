#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""Runs Kalkulon's benchmarks and prints one table of figures, each against a
reference measured in the same run, with its goal and whether it is met.

Usage: run.py BUILD_DIR [--runs N] [--idle-seconds S] [--drill-pairs P] [--ticks T] [--before PROGRAM]
              [--windows WINDOWS_BUILD_DIR [--wine-runs N]]

Start-up is measured from outside for every program alike (bench/x11_first_frame):
the first frame is the first drawing into the program's window that shows more
than a plain fill; each ratio is the median of the ratios within each round,
with the interquartile range in brackets. --before adds another build of
Kalkulon to the same rounds, for before-and-after figures. --windows adds the
sizes of the Windows files and the start-up under Wine, each against a bare Qt
window built with the same Windows Qt.
"""
import argparse
import json
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
import zipfile


ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def start_xvfb():
    """Starts Xvfb through scripts/xvfb.sh, the helper the shell scripts use;
    returns its process id and display."""
    out = subprocess.run(["bash", "-c", f'source "{ROOT}/scripts/xvfb.sh" && start_xvfb && echo "$XVFB_PID $DISPLAY"'],
                         capture_output=True, text=True, check=True).stdout.split()
    if len(out) != 2 or out[1] == ":":
        sys.exit("Xvfb did not start")
    return int(out[0]), out[1]


def stop_xvfb(pid):
    os.kill(pid, signal.SIGTERM)
    for _ in range(100):  # not our child: wait until it is gone
        if not os.path.exists(f"/proc/{pid}"):
            return
        time.sleep(0.05)


# The programs whose start-up is measured, all from outside by bench/x11_first_frame.
PEERS = {  # name: command; Debian packages of scripts/packages-bench.txt
    "TuxMath": ["/usr/games/tuxmath", "--windowed", "--nosound"],
    "galculator": ["galculator"],
}
SETTLE_MS = 1000  # how long each program runs after its first frame, for its peak memory
# The goals of Kalkulon's ratios, by reference; the others are tracked.
FRAME_GOALS = {"bare Qt window": 1.00, "TuxMath": 0.90, "galculator": 0.90}
MEMORY_GOALS = {"bare Qt window": 1.05}


def start_up(build, command, env):
    """Launch to first frame and to first window in ms, and peak RSS in KiB."""
    out = subprocess.run([f"{build}/bench/x11_first_frame", str(SETTLE_MS), *command], env=env, capture_output=True,
                         text=True)
    figures = dict(line.split() for line in out.stdout.splitlines() if line.strip())
    if out.returncode != 0 or "first-frame-ms" not in figures:
        sys.exit(f"{command[0]} was not measured: {out.stderr.strip()}")
    return float(figures["first-frame-ms"]), float(figures["mapped-ms"]), int(figures["peak-rss-kib"])


def pair_ratios(ours, theirs):
    """Median and interquartile range of the per-pair ratios, as text."""
    ratios = [a / b for a, b in zip(ours, theirs)]
    q1, median, q3 = statistics.quantiles(ratios, n=4) if len(ratios) > 1 else (ratios[0],) * 3
    return median, f"{median:.2f} ({q1:.2f}-{q3:.2f})"


def start_up_rows(build, env, runs, before):
    """First frame and peak memory of Kalkulon against the bare Qt window and
    the peers, in interleaved rounds: each ratio is taken within one round."""
    programs = {"Kalkulon": [f"{build}/kalkulon"], "bare Qt window": [f"{build}/bench/minimal_window"]}
    if before:
        programs["Kalkulon before"] = [before]
    missing = [name for name, command in PEERS.items() if not shutil.which(command[0])]
    programs.update({name: command for name, command in PEERS.items() if name not in missing})
    figures = {name: [] for name in programs}
    for i in range(runs):
        print(f"  round {i + 1} of {runs}", file=sys.stderr)
        for name, command in programs.items():
            figures[name].append(start_up(build, command, env))

    def column(name, index):
        return [f[index] for f in figures[name]]

    rows, notes = [], []
    ours = "Kalkulon"
    for title, index, unit, scale, goals in (("first frame", 0, "ms", 1, FRAME_GOALS),
                                             ("peak memory RSS", 2, "MiB", 1024, MEMORY_GOALS)):
        for name in programs:
            if name == ours:
                continue
            median, text = pair_ratios(column(ours, index), column(name, index))
            goal = goals.get(name)
            rows.append((f"{title} vs {name}", f"{statistics.median(column(ours, index)) / scale:.1f} {unit}",
                         f"{statistics.median(column(name, index)) / scale:.1f} {unit}", text,
                         "(tracked)" if goal is None else f"ratio <= {goal:.2f}", None if goal is None else median <= goal))
    for name in programs:
        notes.append(f"{name}: first window on screen after {statistics.median(column(name, 1)):.1f} ms, "
                     f"first frame after {statistics.median(column(name, 0)):.1f} ms (medians)")
    notes += [f"{name}: not installed (scripts/packages-bench.txt), not measured" for name in missing]
    return rows, notes


def tick_spacing(build, env, ticks):
    """Median spacing and largest deviation from 1000 ms of Timer1's ticks in
    the real window, and of a default coarse QTimer beside it."""
    out = subprocess.run([f"{build}/bench/tick_spacing", str(ticks)], env=env, capture_output=True, text=True,
                         check=True).stdout
    return {line.split()[0]: float(line.split()[1]) for line in out.splitlines() if line.strip()}


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, capture_output=True, text=True, check=True).stdout.strip()


def idle_cpu(build, env, seconds):
    """CPU share of one core over `seconds` while the drill runs, for Kalkulon
    and, at the same time, the minimal reference window."""
    kalkulon = subprocess.Popen([f"{build}/kalkulon"], env=env, stderr=subprocess.DEVNULL)
    reference = subprocess.Popen([f"{build}/bench/minimal_window"], env=env, stderr=subprocess.DEVNULL)
    try:
        window = xdotool(env, "search", "--sync", "--onlyvisible", "--name", "^Kalkulon$").split()[0]
        xdotool(env, "search", "--sync", "--onlyvisible", "--name", "^Reference$")
        xdotool(env, "mousemove", "--window", window, "45", "12", "click", "1")  # tab "Rechentrainer"
        time.sleep(0.3)
        xdotool(env, "mousemove", "--window", window, "274", "412", "click", "1")  # "Start"
        time.sleep(1.5)  # let both settle after start-up
        k0, r0, t0 = cpu_seconds(kalkulon.pid), cpu_seconds(reference.pid), time.monotonic()
        time.sleep(seconds)
        k1, r1, t1 = cpu_seconds(kalkulon.pid), cpu_seconds(reference.pid), time.monotonic()
        shot = f"{build}/bench-idle.png"
        subprocess.run(["import", "-window", window, shot], env=env, check=False)
        return 100 * (k1 - k0) / (t1 - t0), 100 * (r1 - r0) / (t1 - t0), shot
    finally:
        for p in (kalkulon, reference):
            p.terminate()
            p.wait()


def mib(path):
    return os.path.getsize(path) / 2**20


def windows_sizes(windows, scratch):
    """Sizes of what a school installs, beside the bare Qt window built with
    the same Windows Qt: stripped, and zipped as the portable zip is."""
    bare = os.path.join(scratch, "minimal_window.exe")
    subprocess.run(["x86_64-w64-mingw32-strip", "-o", bare, f"{windows}/minimal_window.exe"], check=True)
    bare_zip = os.path.join(scratch, "minimal_window.zip")
    with zipfile.ZipFile(bare_zip, "w", zipfile.ZIP_DEFLATED) as z:
        z.write(bare, "minimal_window.exe")
    exe = f"{windows}/verteilung/kalkulon.exe"
    with open(f"{windows}/CMakeCache.txt") as cache:  # the files of this version, not of earlier builds
        version = next(line.split("=", 1)[1].strip() for line in cache if line.startswith("CMAKE_PROJECT_VERSION:"))
    msi, portable = f"{windows}/kalkulon-{version}.msi", f"{windows}/kalkulon-{version}-portable.zip"
    # Goals: the exe at most 5 % above the bare window, the MSI at most 4.5 MiB.
    rows = []
    for figure, path, reference, size_goal, ratio_goal in (
            ("Windows: kalkulon.exe, stripped, vs bare window", exe, bare, None, 1.05),
            ("Windows: MSI vs bare window zipped", msi, bare_zip, 4.5, None),
            ("Windows: portable zip vs bare window zipped", portable, bare_zip, None, None)):
        ratio = mib(path) / mib(reference)
        if size_goal is not None:
            goal, met = f"<= {size_goal} MiB", mib(path) <= size_goal
        elif ratio_goal is not None:
            goal, met = f"ratio <= {ratio_goal}", ratio <= ratio_goal
        else:
            goal, met = "(tracked)", None
        rows.append((figure, f"{mib(path):.2f} MiB", f"{mib(reference):.2f} MiB", ratio, goal, met))
    return rows


def wine_start_up(build, windows, env, runs, scratch):
    """First frame of kalkulon.exe against the bare Qt window of the same
    Windows Qt under Wine, in interleaved rounds, in a prefix of the
    benchmark's own whose wineserver runs throughout: what a start costs on a
    running system."""
    wine = ["bash", f"{ROOT}/cmake/wine-run.sh"]  # as the tests run Windows programs
    env = dict(env, WINEPREFIX=os.path.join(scratch, "wine"))
    programs = {"Kalkulon": f"{windows}/kalkulon.exe", "bare Qt window": f"{windows}/minimal_window.exe"}
    figures = {name: [] for name in programs}
    try:
        subprocess.run(wine + ["--start"], env=env, check=True)
        for i in range(runs + 1):  # the first round warms the file cache and is not counted
            print(f"  Wine round {i} of {runs}", file=sys.stderr)
            for name, exe in programs.items():
                frame = start_up(build, wine + [exe], env)[0]
                if i > 0:
                    figures[name].append(frame)
    finally:
        subprocess.run(wine + ["--stop"], env=env, check=False)
    median, text = pair_ratios(figures["Kalkulon"], figures["bare Qt window"])
    return [("Windows: first frame under Wine vs bare Qt window", f"{statistics.median(figures['Kalkulon']):.1f} ms",
             f"{statistics.median(figures['bare Qt window']):.1f} ms", text, "ratio <= 1.15", median <= 1.15)]


def long_drill(build, pairs):
    out = subprocess.run([f"{build}/bench/long_drill", str(pairs)], capture_output=True, text=True, check=True,
                         env=dict(os.environ, QT_QPA_PLATFORM="offscreen")).stdout
    return {line.split()[0]: float(line.split()[1]) for line in out.splitlines() if line.strip()}


def conversions(build):
    out = subprocess.run([f"{build}/bench/bench_conversions", "--benchmark_format=json",
                          "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true"],
                         capture_output=True, text=True, check=True).stdout
    medians = {}
    for b in json.loads(out)["benchmarks"]:
        if b.get("aggregate_name") == "median":
            medians[b["run_name"]] = 1e9 / b["items_per_second"]  # ns per call
    return medians


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build")
    parser.add_argument("--runs", type=int, default=25)
    parser.add_argument("--idle-seconds", type=float, default=60)
    parser.add_argument("--drill-pairs", type=int, default=100000)
    parser.add_argument("--ticks", type=int, default=30)
    parser.add_argument("--before", help="another build of the kalkulon program, measured in the same rounds")
    parser.add_argument("--windows", help="the Windows build (build/windows): its files' sizes, its start-up under Wine")
    parser.add_argument("--wine-runs", type=int, default=25)
    parser.add_argument("--web", help="the browser build (build/web): its download, its first frame in Chromium, WebKit and Firefox, and in WebKit the program's own run (instantiated module to first frame)")
    parser.add_argument("--web-runs", type=int, default=15)
    args = parser.parse_args()
    build = os.path.abspath(args.build)
    scratch = tempfile.mkdtemp(prefix="kalkulon-bench-")

    rows = []  # (figure, value, reference, ratio text, goal, met)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    try:
        print(f"start-up: {args.runs} interleaved rounds ...", file=sys.stderr)
        start_rows, notes = start_up_rows(build, env, args.runs, args.before)
        rows += start_rows

        print(f"timer: {args.ticks} ticks ...", file=sys.stderr)
        t = tick_spacing(build, env, args.ticks)
        rows.append((f"Timer1 tick spacing, median of {args.ticks}", f"{t['timer1-median-ms']:.1f} ms",
                     f"{t['coarse-median-ms']:.1f} ms", None, "within 5 ms of 1000",
                     abs(t["timer1-median-ms"] - 1000) <= 5))
        rows.append((f"Timer1 tick spacing, largest deviation", f"{t['timer1-max-deviation-ms']:.1f} ms",
                     f"{t['coarse-max-deviation-ms']:.1f} ms", None, "<= 20 ms",
                     t["timer1-max-deviation-ms"] <= 20))

        print(f"idle: {args.idle_seconds:.0f} s with the drill running ...", file=sys.stderr)
        cpu_own, cpu_ref, shot = idle_cpu(build, env, args.idle_seconds)
        rows.append((f"idle CPU over {args.idle_seconds:.0f} s, drill running", f"{cpu_own:.3f} %",
                     f"{cpu_ref:.3f} %", None, "< 0.2 % of a core", cpu_own < 0.2))

        if args.windows:
            print(f"Windows: sizes, start-up in {args.wine_runs} rounds under Wine ...", file=sys.stderr)
            rows += windows_sizes(args.windows, scratch)
            rows += wine_start_up(build, args.windows, env, args.wine_runs, scratch)

        if args.web:
            import web_figures
            print(f"Web: sizes, first frame in {args.web_runs} rounds in Chromium and WebKit ...", file=sys.stderr)
            web_rows, web_notes = web_figures.web_rows(os.path.abspath(args.web), args.web_runs, display)
            rows += web_rows
            notes += web_notes
    finally:
        stop_xvfb(xvfb)
        shutil.rmtree(scratch, ignore_errors=True)


    print(f"long drill: {args.drill_pairs} answers and {args.drill_pairs} timeouts ...", file=sys.stderr)
    drill = long_drill(build, args.drill_pairs)
    growth = drill["last-us"] / drill["first-us"]
    rows.append(("time per question, last 1,000 vs first 1,000", f"{drill['last-us']:.0f} us",
                 f"{drill['first-us']:.0f} us", growth, "ratio <= 1.5", growth <= 1.5))
    rows.append((f"memory per log line ({int(drill['questions'])} lines)", f"{drill['bytes-per-line']:.0f} B",
                 "", None, "< 200 B", drill["bytes-per-line"] < 200))

    print("conversions ...", file=sys.stderr)
    c = conversions(build)
    for ours, library in (("BM_StrToFloat", "BM_from_chars_long_double"), ("BM_FloatToStr", "BM_to_chars_long_double"),
                          ("BM_StrToInt", "BM_from_chars_int32")):
        rows.append((f"{ours[3:]} per call vs {library[3:]}", f"{c[ours]:.0f} ns", f"{c[library]:.0f} ns",
                     c[ours] / c[library], "(tracked)", None))

    print()
    header = ("figure", "Kalkulon", "reference", "ratio", "goal", "met")
    table = [header] + [(f, v, r, "" if q is None else q if isinstance(q, str) else f"{q:.2f}", g,
                         "" if m is None else ("yes" if m else "NO"))
                        for f, v, r, q, g, m in rows]
    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    for i, row in enumerate(table):
        print("| " + " | ".join(cell.ljust(w) for cell, w in zip(row, widths)) + " |")
        if i == 0:
            print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    print()
    for note in notes:
        print(note)
    print(f"idle screenshot: {shot}")


if __name__ == "__main__":
    main()
