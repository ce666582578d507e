#!/usr/bin/env python3
"""Start-up benchmark: the time from starting a process to its window being mapped on an X
server, and the process's peak resident memory at that moment, for Tavolen and for the toolkit's
floor (a bare Qt Widgets window of the same size with a 192-entry list and four line edits),
measured side by side in one run, alternating, on a private Xvfb without a window manager.

Usage: startup.py TAVOLEN FLOOR [RUNS]: each program as a command, of one word or of several
("wine-run PREFIX tavolen.exe", whose process becomes the program's)."""
import os
import shlex
import signal
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "system"))
from xsession import XSession  # noqa: E402 (found through the path above)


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


def summary(values):
    values = sorted(values)
    quartile = len(values) // 4
    return statistics.median(values), values[quartile], values[-quartile - 1]


def main():
    tavolen, floor = (shlex.split(command) for command in sys.argv[1:3])
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 40
    with XSession() as session:
        # Every window mapped on the screen is reported here, one line at a time.
        watcher = session.start(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                stdout=subprocess.PIPE, text=True, bufsize=1)
        time.sleep(0.5)
        results = {"tavolen": [], "floor": []}
        for _ in range(3):  # warm the caches for both alike
            measure(tavolen, watcher), measure(floor, watcher)
        for run in range(runs):
            order = [("tavolen", tavolen), ("floor", floor)]
            for name, program in order if run % 2 == 0 else reversed(order):
                results[name].append(measure(program, watcher))

    print(f"{runs} runs each, alternating; median (interquartile range)")
    medians = {}
    for name, samples in results.items():
        time_median, time_low, time_high = summary([s[0] * 1000 for s in samples])
        memory_median, memory_low, memory_high = summary([s[1] / 1024 for s in samples])
        medians[name] = (time_median, memory_median)
        print(f"  {name:8} start to window {time_median:6.1f} ms ({time_low:.1f} to {time_high:.1f}),"
              f" peak memory {memory_median:5.1f} MiB ({memory_low:.1f} to {memory_high:.1f})")
    print(f"  ratio Tavolen / floor: time {medians['tavolen'][0] / medians['floor'][0]:.2f},"
          f" memory {medians['tavolen'][1] / medians['floor'][1]:.2f}")


if __name__ == "__main__":
    main()
