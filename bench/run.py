#!/usr/bin/env python3
"""Runs every benchmark of a Release build and prints one table.

Google Benchmark executables (bench/*) report their own figures; timing
scripts under bench/ named startup_*.py or *_timing.py report rows too.
Every part prints rows as (benchmark, figure, value); the table lists all.
"""
import json
import os
import pathlib
import subprocess
import sys

import startup


# What Google Benchmark reports of every run; anything else is a counter of ours.
STANDARD_FIELDS = {"family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads",
                   "iterations", "real_time", "cpu_time"}


def google_benchmarks(build: pathlib.Path):
    rows = []
    for exe in sorted((build / "bench").iterdir()):
        if not exe.is_file() or not os.access(exe, os.X_OK) or exe.name in ("bare-window", "shell-window"):
            continue
        out = subprocess.run([str(exe), "--benchmark_format=json"], capture_output=True, text=True, check=True)
        for b in json.loads(out.stdout)["benchmarks"]:
            rows.append((f"{exe.name}/{b['name']}", "time", f"{b['real_time']:.3f} {b['time_unit']}"))
            for key, value in b.items():
                if key not in STANDARD_FIELDS and isinstance(value, (int, float)):
                    rows.append((f"{exe.name}/{b['name']}", key, f"{value:.2f}"))
    return rows


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    rows = startup.rows(build) + google_benchmarks(build)
    width = max(len(r[0]) for r in rows)
    print()
    print(f"{'benchmark'.ljust(width)}  {'figure'.ljust(22)}  value")
    print(f"{'-' * width}  {'-' * 22}  -----")
    for name, figure, value in rows:
        print(f"{name.ljust(width)}  {figure.ljust(22)}  {value}")


if __name__ == "__main__":
    main()
