#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Tavolen developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up benchmark: the time from starting a process to its window being mapped on an X
server, and the process's peak resident memory at that moment, for Tavolen and for the toolkit's
floor (a bare Qt Widgets window of the same size with a 192-entry list and four line edits),
measured side by side in one run, alternating, on a private Xvfb without a window manager.

Each ratio Tavolen / floor is the ratio of the medians, with a 95 % confidence interval from a
bootstrap over the pairs of alternating runs. It runs RUNS pairs (40 unless given), then more, 20
at a time, until both intervals are narrower than +/- HALF_WIDTH (0.05) or MAX_RUNS pairs (400)
have run.

Usage: PYTHONPATH=tests/gui startup.py TAVOLEN FLOOR [RUNS]: each program as a command, of one word or of several
("wine-run PREFIX tavolen.exe", whose process becomes the program's)."""
import random
import shlex
import signal
import statistics
import subprocess
import sys
import time

from harness.xsession import XSession


def peak_rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError("no VmHWM")


def measure(command, watcher):
    """Starts `command`, waits for the X server to report its window mapped, and returns the time
    taken (seconds) and the process's peak resident memory then (KiB)."""
    started = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    for line in watcher.stdout:
        if line.startswith("MapNotify event"):
            elapsed = time.perf_counter() - started
            break
    else:
        raise RuntimeError("the watcher ended")
    memory = peak_rss_kib(process.pid)
    process.send_signal(signal.SIGTERM)
    process.wait()
    return elapsed, memory


HALF_WIDTH = 0.05
MAX_RUNS = 400
MORE_RUNS = 20
RESAMPLES = 2000


def ratio_interval(pairs, measure_index, rng):
    """The 95 % bootstrap interval of median(Tavolen) / median(floor) for one measure, resampling
    whole pairs, so that what the machine did during a pair weighs on both of its runs alike."""
    ratios = []
    for _ in range(RESAMPLES):
        sample = rng.choices(pairs, k=len(pairs))
        ratios.append(statistics.median(t[measure_index] for t, _ in sample)
                      / statistics.median(f[measure_index] for _, f in sample))
    ratios.sort()
    return ratios[int(RESAMPLES * 0.025)], ratios[int(RESAMPLES * 0.975) - 1]


def summary(values):
    values = sorted(values)
    quartile = len(values) // 4
    return statistics.median(values), values[quartile], values[-quartile - 1]


def main():
    tavolen, floor = (shlex.split(command) for command in sys.argv[1:3])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    with XSession(window_manager=None, session_bus=False) as session:
        # Every window mapped on the screen is reported here, one line at a time.
        watcher = session.start(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                stdout=subprocess.PIPE, text=True, bufsize=1)
        time.sleep(0.5)
        for _ in range(3):  # warm the caches for both alike
            measure(tavolen, watcher), measure(floor, watcher)
        pairs = []
        rng = random.Random(1)  # the resampling is the same for the same runs
        while True:
            while len(pairs) < runs:
                pair = {}
                order = [("tavolen", tavolen), ("floor", floor)]
                for name, program in order if len(pairs) % 2 == 0 else reversed(order):
                    pair[name] = measure(program, watcher)
                pairs.append((pair["tavolen"], pair["floor"]))
            intervals = [ratio_interval(pairs, index, rng) for index in (0, 1)]
            if all(high - low < 2 * HALF_WIDTH for low, high in intervals) or runs >= MAX_RUNS:
                break
            runs += MORE_RUNS

    print(f"{len(pairs)} runs each, alternating; median (interquartile range)")
    medians = {}
    for name, samples in (("tavolen", [t for t, _ in pairs]), ("floor", [f for _, f in pairs])):
        time_median, time_low, time_high = summary([s[0] * 1000 for s in samples])
        memory_median, memory_low, memory_high = summary([s[1] / 1024 for s in samples])
        medians[name] = (time_median, memory_median)
        print(f"  {name:8} start to window {time_median:6.1f} ms ({time_low:.1f} to {time_high:.1f}),"
              f" peak memory {memory_median:5.1f} MiB ({memory_low:.1f} to {memory_high:.1f})")
    print("  ratio Tavolen / floor, median (95 % interval):")
    for index, label in ((0, "time  "), (1, "memory")):
        low, high = intervals[index]
        ratio = medians["tavolen"][index] / medians["floor"][index]
        print(f"    {label} {ratio:.3f} ({low:.3f} to {high:.3f}, +/- {(high - low) / 2:.3f})")
    if any(high - low >= 2 * HALF_WIDTH for low, high in intervals):
        print(f"  an interval is still wider than +/- {HALF_WIDTH} after {len(pairs)} pairs:"
              " the machine was too busy for a figure to hold")


if __name__ == "__main__":
    main()
