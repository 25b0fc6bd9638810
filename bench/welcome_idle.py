"""CPU the signed-out welcome screen takes while it sits idle, its
illustration looping, then once its window is unmapped (what a window
manager does to a minimised window) and mapped again.

The app runs on an X server of its own (Xvfb, software rendering, as on a
machine without a GPU) with a private home, session bus and unlocked
keyring, so it opens on the welcome screen. CPU is the process's user + system time over a window of wall time,
all threads counted, as a percentage of one core."""
import contextlib
import os
import shutil
import subprocess
import time

import startup

SETTLE = 3.0  # seconds after the window appears before measuring
SPAN = 6.0  # seconds of each measurement
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    """User + system time of the whole process so far."""
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS


def cpu_percent(pid, span=SPAN):
    before, start = cpu_seconds(pid), time.perf_counter()
    time.sleep(span)
    return 100 * (cpu_seconds(pid) - before) / (time.perf_counter() - start)


@contextlib.contextmanager
def x_server():
    """A private Xvfb; yields its display name."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as fd:
        number = fd.readline().strip()
    try:
        yield f":{number}"
    finally:
        server.terminate()
        server.wait(timeout=10)


def app_window(env, pid, timeout=30):
    """The id of the app's mapped top-level window."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        out = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(pid), "--name", "."],
                             capture_output=True, text=True, env=env).stdout.split()
        if out:
            return out[0]
        time.sleep(0.2)
    raise RuntimeError("the app showed no window")


def measure(build):
    base_env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    # The welcome screen needs a keyring to read (without one the app says
    # the secure storage is unavailable instead).
    with startup.private_home(base_env) as home_env, startup.session_bus(home_env) as bus_env, \
            startup.unlocked_keyring(bus_env) as keyring_env, x_server() as display:
        env = dict(keyring_env, DISPLAY=display, QT_QPA_PLATFORM="xcb")
        app = subprocess.Popen([str(build / "bin" / "kirun")], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL, env=env)
        try:
            window = app_window(env, app.pid)
            time.sleep(SETTLE)
            shown = cpu_percent(app.pid)
            subprocess.run(["xdotool", "windowunmap", "--sync", window], env=env, check=True)
            time.sleep(1)
            hidden = cpu_percent(app.pid)
            subprocess.run(["xdotool", "windowmap", "--sync", window], env=env, check=True)
            time.sleep(1)
            shown_again = cpu_percent(app.pid)
        finally:
            app.terminate()
            app.wait(timeout=10)
    return shown, hidden, shown_again


def rows(build):
    if not (shutil.which("Xvfb") and shutil.which("xdotool")):
        return [("welcome-idle", "skipped", "needs Xvfb and xdotool")]
    shown, hidden, shown_again = measure(build)
    return [
        ("welcome-idle", "CPU, animating", f"{shown:.1f} % of a core"),
        ("welcome-idle", "CPU, window unmapped", f"{hidden:.1f} % of a core"),
        ("welcome-idle", "CPU, mapped again", f"{shown_again:.1f} % of a core"),
    ]


if __name__ == "__main__":
    import pathlib
    import sys

    for row in rows(pathlib.Path(sys.argv[1]).resolve()):
        print("  ".join(row))
