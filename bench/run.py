#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright 2026 The Kalkulon developers
"""Runs Kalkulon's benchmarks and prints one table of figures, each against a
reference measured in the same run, with its goal and whether it is met.

Usage: run.py BUILD_DIR [--runs N] [--idle-seconds S] [--drill-pairs P] [--ticks T]
"""
import argparse
import json
import os
import signal
import statistics
import subprocess
import sys
import time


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


def first_frame(command, env):
    """Launch to first painted frame in ms, and peak RSS in KiB."""
    launched = time.monotonic_ns()
    child = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=env)
    out = child.stdout.read().decode()
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0 or "first-frame-ns" not in out:
        sys.exit(f"{command[0]} failed: {out!r}")
    painted = int(out.split("first-frame-ns")[1].split()[0])
    return (painted - launched) / 1e6, usage.ru_maxrss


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
    parser.add_argument("--runs", type=int, default=9)
    parser.add_argument("--idle-seconds", type=float, default=60)
    parser.add_argument("--drill-pairs", type=int, default=100000)
    parser.add_argument("--ticks", type=int, default=30)
    args = parser.parse_args()
    build = os.path.abspath(args.build)

    rows = []  # (figure, value, reference, ratio text, goal, met)
    xvfb, display = start_xvfb()
    env = dict(os.environ, DISPLAY=display)
    env.pop("QT_QPA_PLATFORM", None)
    try:
        print(f"start-up: {args.runs} interleaved runs each ...", file=sys.stderr)
        own, ref = [], []
        for _ in range(args.runs):
            own.append(first_frame([f"{build}/bench/kalkulon_first_frame"], env))
            ref.append(first_frame([f"{build}/bench/minimal_window", "--first-frame"], env))
        t_own, t_ref = statistics.median(t for t, _ in own), statistics.median(t for t, _ in ref)
        m_own, m_ref = statistics.median(m for _, m in own), statistics.median(m for _, m in ref)
        rows.append(("start-up to first frame (median)", f"{t_own:.1f} ms", f"{t_ref:.1f} ms",
                     t_own / t_ref, "ratio <= 1.15", t_own / t_ref <= 1.15))
        rows.append(("peak memory RSS (median)", f"{m_own / 1024:.1f} MiB", f"{m_ref / 1024:.1f} MiB",
                     m_own / m_ref, "ratio <= 1.10", m_own / m_ref <= 1.10))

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
    finally:
        stop_xvfb(xvfb)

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
    table = [header] + [(f, v, r, "" if q is None else f"{q:.2f}", g, "" if m is None else ("yes" if m else "NO"))
                        for f, v, r, q, g, m in rows]
    widths = [max(len(row[i]) for row in table) for i in range(len(header))]
    for i, row in enumerate(table):
        print("| " + " | ".join(cell.ljust(w) for cell, w in zip(row, widths)) + " |")
        if i == 0:
            print("|" + "|".join("-" * (w + 2) for w in widths) + "|")
    print(f"\nidle screenshot: {shot}")


if __name__ == "__main__":
    main()
