#!/usr/bin/env python3
"""CPU time (user + sys) and wall time of commands run in turn, ROUNDS times each: the
minimum is the figure on a shared, noisy machine; the median shows the spread.

usage: compare_cpu.py ROUNDS NAME=COMMAND...   (COMMAND split at spaces, output dropped)
"""
import os
import statistics
import sys
import time


def run(argv):
    start = time.perf_counter()
    pid = os.fork()
    if pid == 0:
        null = os.open(os.devnull, os.O_WRONLY)
        os.dup2(null, 1)
        os.dup2(null, 2)
        try:
            os.execvp(argv[0], argv)
        finally:
            os._exit(127)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if status != 0:
        sys.exit(f"{argv[0]} failed: status {status}")
    return wall, usage.ru_utime + usage.ru_stime


def main():
    rounds = int(sys.argv[1])
    commands = [arg.split("=", 1) for arg in sys.argv[2:]]
    times = {name: [] for name, _ in commands}
    for _ in range(rounds):
        for name, command in commands:
            times[name].append(run(command.split()))
    width = max(len(name) for name in times)
    for name, runs in times.items():
        wall = [w * 1000 for w, _ in runs]
        cpu = [c * 1000 for _, c in runs]
        print(f"{name:{width}}  cpu min {min(cpu):6.1f} ms  median {statistics.median(cpu):6.1f}"
              f"   wall min {min(wall):6.1f} ms  median {statistics.median(wall):6.1f}")
    print("load average " + " ".join(open("/proc/loadavg").read().split()[:3]))


if __name__ == "__main__":
    main()
