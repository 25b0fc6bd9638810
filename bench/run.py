#!/usr/bin/env python3
"""Runs every benchmark of a Release build and prints one table.

Google Benchmark executables (bench/*) report their own figures; the timing
scripts (startup.py, welcome_idle.py, signed_in_idle.py) report rows too.
Every row is (benchmark, figure, value) and, where the project set one, the
goal it is held to: the table marks each such figure "ok" or "OVER". A
program that fails or crashes is a row of its own ("FAILED" with its exit
status and the end of its error output); the others still run and the table
still prints.
"""
import json
import os
import pathlib
import re
import signal
import subprocess
import sys
import traceback

import peers_startup
import signed_in_idle
import startup
import welcome_idle

# What Google Benchmark reports of every run; anything else is a counter of ours.
STANDARD_FIELDS = {"family_index", "per_family_instance_index", "repetitions", "repetition_index", "threads",
                   "iterations", "real_time", "cpu_time"}

# (benchmark name pattern, figure, highest value allowed). A figure's value
# is the number its text starts with.
GOALS = [
    (r"^startup/", "first frame ratio", 2.0),
    (r"^startup/", "peak RSS ratio", 1.5),
    (r"^peers-startup/", "kirun/peer ratio", 0.5),
    (r"^welcome-idle$", "CPU, animating", 15.0),
    (r"^welcome-idle$", "CPU, window unmapped", 0.5),
    (r"^welcome-idle$", "CPU, mapped again", 15.0),
    (r"^signed-in-idle/", "CPU", 0.1),
    (r"^signed-in-idle/", "wake-ups", 1.0),
    (r"^api_decode_bench/", "decode_ratio", 1.2),
    (r"^client_codec_bench/", "decode_ratio", 1.2),
    (r"^people_bench/BM_PeopleAnswerToConversationList", "list/floor", 1.5),
    (r"^inbox_bench/", "seconds", 5.0),
    (r"^inbox_bench/", "longest_stall_ms", 100.0),
]

# Programs that are not Google Benchmark executables.
NOT_BENCHMARKS = {"bare-window", "shell-window", "realcall-bench"}


def goal_of(name, figure):
    for pattern, goal_figure, limit in GOALS:
        if goal_figure == figure and re.search(pattern, name):
            return limit
    return None


def number(value):
    found = re.match(r"\s*(-?[0-9.]+)", value)
    return float(found.group(1)) if found else None


def exit_text(code):
    if code < 0:
        with_name = signal.Signals(-code).name if -code in signal.Signals._value2member_map_ else str(-code)
        return f"killed by {with_name}"
    return f"exit status {code}"


def failure_row(name, text):
    return (name, "FAILED", text)


def google_benchmark(exe):
    """The rows of one program; a failed run is a row saying so."""
    try:
        out = subprocess.run([str(exe), "--benchmark_format=json"], capture_output=True, text=True, timeout=3600)
    except subprocess.TimeoutExpired:
        return [failure_row(exe.name, "no end within an hour")]
    rows = []
    try:
        report = json.loads(out.stdout)
    except json.JSONDecodeError:
        report = {"benchmarks": []}
    for b in report.get("benchmarks", []):
        name = f"{exe.name}/{b['name']}"
        if b.get("error_occurred"):
            rows.append(failure_row(name, b.get("error_message", "error")))
            continue
        rows.append((name, "time", f"{b['real_time']:.3f} {b['time_unit']}"))
        for key, value in b.items():
            if key not in STANDARD_FIELDS and isinstance(value, (int, float)):
                rows.append((name, key, f"{value:.2f}"))
    if out.returncode != 0:
        last = (out.stderr.strip().splitlines() or [""])[-1][:80]
        rows.append(failure_row(exe.name, f"{exit_text(out.returncode)}{': ' + last if last else ''}"))
    return rows


def google_benchmarks(build):
    rows = []
    for exe in sorted((build / "bench").iterdir()):
        if not exe.is_file() or not os.access(exe, os.X_OK) or exe.name in NOT_BENCHMARKS:
            continue
        rows += google_benchmark(exe)
    return rows


def script_rows(name, produce, build):
    try:
        return produce(build)
    except Exception as error:  # one broken script must not hide the others' figures
        traceback.print_exc()
        return [failure_row(name, f"{type(error).__name__}: {error}")]


def table(rows):
    lines = []
    width = max(len(r[0]) for r in rows)
    value_width = max(len(r[2]) for r in rows)
    lines.append(f"{'benchmark'.ljust(width)}  {'figure'.ljust(22)}  {'value'.ljust(value_width)}  goal")
    lines.append(f"{'-' * width}  {'-' * 22}  {'-' * value_width}  ----")
    failed = 0
    for name, figure, value, *_ in rows:
        limit = goal_of(name, figure)
        verdict = ""
        if figure == "FAILED":
            failed += 1
        elif limit is not None:
            measured = number(value)
            verdict = f"<= {limit:g}  " + ("ok" if measured is not None and measured <= limit else "OVER")
        lines.append(f"{name.ljust(width)}  {figure.ljust(22)}  {value.ljust(value_width)}  {verdict}".rstrip())
    return lines, failed


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    rows = script_rows("startup", startup.rows, build)
    rows += script_rows("welcome-idle", welcome_idle.rows, build)
    rows += script_rows("signed-in-idle", signed_in_idle.rows, build)
    # The comparison with native peers runs only where one is installed.
    if peers_startup.present_peers():
        rows += script_rows("peers-startup", peers_startup.rows, build)
    rows += google_benchmarks(build)
    lines, failed = table(rows)
    print()
    print("\n".join(lines))
    if failed:
        print(f"\n{failed} program(s) failed; their rows say how.")


if __name__ == "__main__":
    main()
