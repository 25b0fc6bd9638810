#!/usr/bin/env python3
"""First visible full frame of KIRUN against native chat programs of the
same desktop (Debian's Telegram Desktop and NeoChat), each detected the same
way from the X side.

Every program starts on an X server of its own (Xvfb, software rendering)
with a fresh private home and session bus, so each opens on its first-run
screen. The screen is read again and again (xwd of the root window); the
first full frame is the first reading that shows a drawn window (more than a
flat fill) and from which the following readings, for SETTLE seconds, differ
in only a few pixels (a small looping animation or a blinking cursor may go
on; a half-painted or resizing window may not). Its time is from the spawn
to the middle of that reading.

The programs alternate run by run (kirun, peer, kirun, peer, ...) so load
on a shared machine weighs on all alike; each ratio is the median of the
pairwise ratios kirun / peer. A peer that is not installed is skipped with a
line saying so.

Usage: bench/peers_startup.py <build dir> [rounds]"""
import os
import pathlib
import shutil
import signal
import statistics
import struct
import subprocess
import sys
import time

import startup
import welcome_idle

PEERS = [("telegram-desktop", ["telegram-desktop"]), ("neochat", ["neochat"])]
ROUNDS = 5
SETTLE = 0.6  # seconds a frame must hold to count as full
STILL = 0.02  # share of sampled pixels that may still change (animations, a cursor)
TIMEOUT = 30.0
STRIDE = 4 * 61  # one sampled byte every 61 pixels, rows offset against each other


def present_peers():
    return [(name, command) for name, command in PEERS if shutil.which(command[0])]


def screen(display):
    """The root window as xwd reads it: its pixels (a view past the header),
    the bytes of a row and the bytes of a pixel."""
    data = subprocess.run(["xwd", "-root", "-silent", "-display", display], capture_output=True, check=True).stdout
    header = struct.unpack(">25I", data[:100])
    size, bits_per_pixel, bytes_per_line, colours = header[0], header[11], header[12], header[19]
    return memoryview(data)[size + colours * 12:], bytes_per_line, bits_per_pixel // 8


def screen_sample(display):
    """A sample of the root window's pixels (one byte every STRIDE bytes)."""
    return bytes(screen(display)[0][::STRIDE])


def changed_share(a, b):
    if len(a) != len(b):
        return 1.0
    return sum(x != y for x, y in zip(a, b)) / max(len(a), 1)


def drawn(sample):
    """More than a flat fill: a window background alone is one or two values."""
    return len(set(sample)) > 8


def first_full_frame(command, env, display):
    """Seconds from spawn to the first full frame, and the reading's half-width (s)."""
    env = dict(env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
    readings = []  # (mid time, half-width, sample)
    start = time.perf_counter()
    proc = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            start_new_session=True)
    try:
        while time.perf_counter() - start < TIMEOUT:
            before = time.perf_counter()
            sample = screen_sample(display)
            after = time.perf_counter()
            readings.append(((before + after) / 2 - start, (after - before) / 2, sample))
            found = settled(readings)
            if found is not None:
                return found
            if proc.poll() is not None:
                raise RuntimeError(f"{command[0]} exited ({proc.returncode}) before a full frame")
        raise RuntimeError(f"{command[0]} drew no full frame in {TIMEOUT:.0f} s")
    finally:
        if proc.poll() is None:
            os.killpg(proc.pid, signal.SIGTERM)
            try:
                proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(proc.pid, signal.SIGKILL)
                proc.wait()


def settled(readings):
    """The first drawn reading that the readings of the next SETTLE seconds keep."""
    last_time = readings[-1][0]
    for index, (at, half, sample) in enumerate(readings):
        if last_time - at < SETTLE:
            return None
        if not drawn(sample):
            continue
        later = [r for r in readings[index + 1:] if r[0] - at <= SETTLE]
        if later and all(changed_share(sample, r[2]) <= STILL for r in later):
            return at, half
    return None


def one_run(command, base_env):
    with startup.private_home(base_env) as env, startup.session_bus(env) as bus_env, \
            welcome_idle.x_server() as display:
        return first_full_frame(command, bus_env, display)


def rows(build, rounds=ROUNDS):
    kirun = [str(build / "bin" / "kirun")]
    peers = present_peers()
    result = []
    for name, command in PEERS:
        if (name, command) not in peers:
            print(f"peers-startup: {name} is not installed ({command[0]} not on PATH); skipped", file=sys.stderr)
            result.append((f"peers-startup/{name}", "skipped", "not installed"))
    if not peers:
        return result
    base_env = dict(os.environ)
    for _, command in [("kirun", kirun)] + peers:  # warm the file cache once
        one_run(command, base_env)
    times = {"kirun": []}
    times.update({name: [] for name, _ in peers})
    resolution = []
    for _ in range(rounds):
        for name, command in [("kirun", kirun)] + peers:
            at, half = one_run(command, base_env)
            times[name].append(at)
            resolution.append(half)
    result.append(("peers-startup/kirun", "first full frame", f"{statistics.median(times['kirun']) * 1000:.0f} ms"))
    for name, _ in peers:
        ratio = statistics.median(k / p for k, p in zip(times["kirun"], times[name]))
        result += [
            (f"peers-startup/{name}", "first full frame", f"{statistics.median(times[name]) * 1000:.0f} ms"),
            (f"peers-startup/{name}", "kirun/peer ratio", f"{ratio:.2f}"),
        ]
    result.append(("peers-startup", "reading half-width", f"{statistics.median(resolution) * 1000:.0f} ms"))
    return result


def main():
    build = pathlib.Path(sys.argv[1]).resolve()
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else ROUNDS
    for name, figure, value in rows(build, rounds):
        print(f"{name:34}  {figure:20}  {value}")


if __name__ == "__main__":
    main()
