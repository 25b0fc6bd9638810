"""Cold start of the app to its first frame, and its peak RSS then, against a
bare Qt Quick window program built alongside (median of several runs)."""
import os
import statistics
import subprocess
import time

RUNS = 7


def first_frame(exe, env):
    """Seconds from spawn to the program's "first-frame" line, and its peak RSS (KiB)."""
    start = time.perf_counter()
    proc = subprocess.Popen([str(exe)], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env)
    for line in proc.stdout:
        if line.startswith("first-frame"):
            elapsed = time.perf_counter() - start
            rss = int(line.split()[1])
            proc.wait(timeout=30)
            return elapsed, rss
    proc.wait(timeout=30)
    raise RuntimeError(f"{exe} exited without drawing a frame")


def idle_rss(exe, env):
    """Resident set (KiB) one second after the first frame, the program idle."""
    env = dict(env, KIRUN_IDLE_RSS_AFTER_MS="1000")
    out = subprocess.run([str(exe)], capture_output=True, text=True, env=env, timeout=60).stdout
    for line in out.splitlines():
        if line.startswith("idle-rss"):
            return int(line.split()[1])
    raise RuntimeError(f"{exe} reported no idle RSS")


def measure(exe, env):
    samples = [first_frame(exe, env) for _ in range(RUNS)]
    return statistics.median(s[0] for s in samples), statistics.median(s[1] for s in samples)


def rows(build):
    env = dict(os.environ, KIRUN_EXIT_ON_FIRST_FRAME="1")
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    # Interleave warm-ups so both programs start from the same page cache.
    first_frame(build / "bench" / "bare-window", env)
    first_frame(build / "bin" / "kirun", env)
    bare_time, bare_rss = measure(build / "bench" / "bare-window", env)
    app_time, app_rss = measure(build / "bin" / "kirun", env)
    first_frame(build / "bench" / "shell-window", env)
    shell_time, _ = measure(build / "bench" / "shell-window", env)
    bare_idle = statistics.median(idle_rss(build / "bench" / "bare-window", env) for _ in range(3))
    shell_idle = statistics.median(idle_rss(build / "bench" / "shell-window", env) for _ in range(3))
    return [
        ("startup/shell-window", "first frame", f"{shell_time * 1000:.0f} ms"),
        ("startup/shell-window", "idle RSS", f"{shell_idle / 1024:.1f} MiB"),
        ("startup/bare-window", "idle RSS", f"{bare_idle / 1024:.1f} MiB"),
        ("startup/shell vs bare", "first frame ratio", f"{shell_time / bare_time:.2f}"),
        ("startup/shell vs bare", "idle RSS ratio", f"{shell_idle / bare_idle:.2f}"),
        ("startup/bare-window", "first frame", f"{bare_time * 1000:.0f} ms"),
        ("startup/bare-window", "peak RSS", f"{bare_rss / 1024:.1f} MiB"),
        ("startup/kirun", "first frame", f"{app_time * 1000:.0f} ms"),
        ("startup/kirun", "peak RSS", f"{app_rss / 1024:.1f} MiB"),
        ("startup/kirun vs bare", "first frame ratio", f"{app_time / bare_time:.2f}"),
        ("startup/kirun vs bare", "peak RSS ratio", f"{app_rss / bare_rss:.2f}"),
    ]
