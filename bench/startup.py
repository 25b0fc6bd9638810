"""Cold start of the app to its first frame, and its peak RSS then, against a
bare Qt Quick window program built alongside.

The two programs alternate run by run (bare, app, bare, app, ...) so that
load on a shared machine weighs on both alike; the ratio is the median of
the ratios of each pair. Three desktops are measured, each with a private
home and no stored account: no session bus; a session bus without a Secret
Service; a session bus with an unlocked keyring. The signed-in shell is
measured against the bare window the same way (no session bus)."""
import contextlib
import os
import shutil
import signal
import statistics
import subprocess
import tempfile
import time

PAIRS = 9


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


def alternate(baseline, measured, env):
    """Runs the two programs in turn PAIRS times (after one warm-up pair).

    Returns the medians of each one's time and peak RSS and the medians of
    the pairwise ratios."""
    first_frame(baseline, env)
    first_frame(measured, env)
    base, ours = [], []
    for _ in range(PAIRS):
        base.append(first_frame(baseline, env))
        ours.append(first_frame(measured, env))
    return {
        "base_time": statistics.median(b[0] for b in base),
        "time": statistics.median(o[0] for o in ours),
        "base_rss": statistics.median(b[1] for b in base),
        "rss": statistics.median(o[1] for o in ours),
        "time_ratio": statistics.median(o[0] / b[0] for b, o in zip(base, ours)),
        "rss_ratio": statistics.median(o[1] / b[1] for b, o in zip(base, ours)),
    }


@contextlib.contextmanager
def private_home(base_env):
    """An environment with a fresh home and XDG folders, and no session bus."""
    home = tempfile.mkdtemp(prefix="kirun-startup-")
    env = {k: v for k, v in base_env.items() if not k.startswith(("DBUS_", "GNOME_KEYRING"))}
    env.update(HOME=home, XDG_DATA_HOME=f"{home}/data", XDG_CONFIG_HOME=f"{home}/config",
               XDG_CACHE_HOME=f"{home}/cache", XDG_RUNTIME_DIR=f"{home}/runtime")
    for key in ("XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"):
        os.makedirs(env[key], mode=0o700, exist_ok=True)
    try:
        yield env
    finally:
        shutil.rmtree(home, ignore_errors=True)


@contextlib.contextmanager
def session_bus(env):
    """A private session bus for the environment; stopped afterwards."""
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1", "--print-pid=1"],
                           stdout=subprocess.PIPE, text=True, env=env)
    address = bus.stdout.readline().strip()
    env = dict(env, DBUS_SESSION_BUS_ADDRESS=address)
    try:
        yield env
    finally:
        bus.terminate()
        bus.wait(timeout=10)


@contextlib.contextmanager
def unlocked_keyring(env):
    """An unlocked gnome-keyring on the environment's session bus."""
    out = subprocess.run(["gnome-keyring-daemon", "--unlock", "--components=secrets"], input="kirun-bench",
                         capture_output=True, text=True, env=env, timeout=30).stdout
    found = dict(line.split("=", 1) for line in out.splitlines() if "=" in line)
    env = dict(env, **{k: v for k, v in found.items() if k != "GNOME_KEYRING_PID"})
    pid = int(found.get("GNOME_KEYRING_PID", "0") or "0")
    try:
        yield env
    finally:
        # Without a pid the daemon leaves with its session bus; never signal
        # pid 0, which would be this whole process group.
        if pid > 0:
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, signal.SIGTERM)


def measure_case(build, env, name):
    app = alternate(build / "bench" / "bare-window", build / "bin" / "kirun", env)
    return [
        (f"startup/{name}", "bare first frame", f"{app['base_time'] * 1000:.0f} ms"),
        (f"startup/{name}", "kirun first frame", f"{app['time'] * 1000:.0f} ms"),
        (f"startup/{name}", "first frame ratio", f"{app['time_ratio']:.2f}"),
        (f"startup/{name}", "bare peak RSS", f"{app['base_rss'] / 1024:.1f} MiB"),
        (f"startup/{name}", "kirun peak RSS", f"{app['rss'] / 1024:.1f} MiB"),
        (f"startup/{name}", "peak RSS ratio", f"{app['rss_ratio']:.2f}"),
    ]


def rows(build):
    base_env = dict(os.environ, KIRUN_EXIT_ON_FIRST_FRAME="1")
    base_env.setdefault("QT_QPA_PLATFORM", "offscreen")
    result = []
    with private_home(base_env) as env:
        result += measure_case(build, env, "no session bus")
        shell = alternate(build / "bench" / "bare-window", build / "bench" / "shell-window", env)
        bare_idle = statistics.median(idle_rss(build / "bench" / "bare-window", env) for _ in range(3))
        shell_idle = statistics.median(idle_rss(build / "bench" / "shell-window", env) for _ in range(3))
        result += [
            ("startup/shell-window", "first frame", f"{shell['time'] * 1000:.0f} ms"),
            ("startup/shell vs bare", "first frame ratio", f"{shell['time_ratio']:.2f}"),
            ("startup/shell-window", "idle RSS", f"{shell_idle / 1024:.1f} MiB"),
            ("startup/bare-window", "idle RSS", f"{bare_idle / 1024:.1f} MiB"),
            ("startup/shell vs bare", "idle RSS ratio", f"{shell_idle / bare_idle:.2f}"),
        ]
    with private_home(base_env) as env, session_bus(env) as bus_env:
        result += measure_case(build, bus_env, "bus, no secret service")
    with private_home(base_env) as env, session_bus(env) as bus_env, unlocked_keyring(bus_env) as keyring_env:
        result += measure_case(build, keyring_env, "bus, unlocked keyring")
    return result
