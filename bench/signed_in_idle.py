#!/usr/bin/env python3
"""CPU and wake-ups of the signed-in app while it sits idle on each of its
screens: every section of the rail, the calls' week calendar and an open
conversation.

The app runs as a person starts it: on an X server of its own (Xvfb,
software rendering) with a private home, session bus and unlocked keyring,
against the stand-in service (`kirun-standin`, seeded with a believable
account). It signs in as a person does: the mouse ticks the consent box
and presses Apple, the desktop's opener hands the provider's address to this
script, which plays the browser (the stand-in's fake provider page, its
redirects and forms) and gives the `kirun:` answer to a second launch of the
app. The screens are then opened with the mouse, at the places the default
English window (1180x800) shows them.

After each screen has settled, the app's CPU (user + system time of all its
threads, from the scheduler's nanosecond account) and wake-ups (times a
thread of it went to sleep and was woken: voluntary context switches) are
read over SPAN seconds. A click that changes nothing on the screen stops
the run with a message, so a figure is never that of the wrong screen.

Usage: bench/signed_in_idle.py <build dir>"""
import contextlib
import glob
import html
import os
import pathlib
import re
import shutil
import subprocess
import tempfile
import time
import urllib.error
import urllib.parse
import urllib.request

import peers_startup
import startup
import welcome_idle

SETTLE = 3.0  # seconds after a screen opens before measuring
# Seconds of each measurement: a whole minute, as the calls' screens redraw
# on every minute (the time to the next call, the calendar's now line); a
# shorter span would hold that redraw or not by chance.
SPAN = 60.0

# The rail's entries (centre of each, from the window's top left) and the
# places on its screens that open the others. The rail stands on the left
# in English; its entries are 60 px apart.
RAIL_X = 40
RAIL_Y = {"calls": 118, "conversations": 178, "spaces": 238, "settings": 298}
CALENDAR_SWITCH = (686, 28)  # "Calendar" of the calls' List | Calendar switch
FIRST_CONVERSATION = (250, 293)  # the first row under Requests and the LinkedIn card

# The welcome card's consent box and its Apple button.
CONSENT_BOX = (674, 653)
APPLE_BUTTON = (700, 610)

# Each screen and where to click on the one before it to open it (the app
# opens on the calls; each click leaves a screen for another, so it shows).
SCREENS = [
    ("conversations", (RAIL_X, RAIL_Y["conversations"])),
    ("a conversation open", FIRST_CONVERSATION),
    ("calls", (RAIL_X, RAIL_Y["calls"])),
    ("calls, week calendar", CALENDAR_SWITCH),
    ("spaces", (RAIL_X, RAIL_Y["spaces"])),
    ("settings", (RAIL_X, RAIL_Y["settings"])),
]


def threads(pid):
    """Per thread of the process: (nanoseconds on a CPU, voluntary switches)."""
    result = {}
    for task in glob.glob(f"/proc/{pid}/task/*"):
        with contextlib.suppress(FileNotFoundError, ProcessLookupError):
            with open(f"{task}/schedstat") as schedstat:
                on_cpu = int(schedstat.read().split()[0])
            with open(f"{task}/status") as status:
                switches = next(int(line.split()[1]) for line in status if line.startswith("voluntary_ctxt"))
            result[task] = (on_cpu, switches)
    return result


def idle_figures(pid, span=SPAN):
    """CPU in % of a core and wake-ups a second over `span` seconds. A
    thread that ends meanwhile takes its account with it; one that starts
    counts from zero."""
    before, start = threads(pid), time.perf_counter()
    time.sleep(span)
    after, elapsed = threads(pid), time.perf_counter() - start
    on_cpu = sum(ns - before.get(task, (0, 0))[0] for task, (ns, _) in after.items())
    wakeups = sum(n - before.get(task, (0, 0))[1] for task, (_, n) in after.items())
    return 100 * on_cpu / 1e9 / elapsed, wakeups / elapsed


class Browser:
    """The person's browser on the stand-in's fake provider pages."""

    class _Stay(urllib.request.HTTPRedirectHandler):
        def redirect_request(self, *args, **kwargs):
            return None  # redirects are followed by hand: the last one is a kirun: link

    def __init__(self, app, env):
        self.app, self.env = app, env
        self.opener = urllib.request.build_opener(self._Stay)

    def fetch(self, url, form=None):
        headers = {"Content-Type": "application/x-www-form-urlencoded"} if form else {}
        try:
            with self.opener.open(urllib.request.Request(url, data=form, headers=headers), timeout=20) as reply:
                return reply.status, reply.read().decode(), reply.headers.get("Location")
        except urllib.error.HTTPError as reply:
            return reply.code, reply.read().decode(errors="replace"), reply.headers.get("Location")

    def answer(self, page, choice):
        """Presses the link `choice` on the provider's page and follows what
        comes until the app has its answer."""
        status, body, _ = self.fetch(page)
        link = re.search(r'<a[^>]*\bid="%s"[^>]*\bhref="([^"]*)"' % re.escape(choice), body)
        if status != 200 or not link:
            raise RuntimeError(f"the provider's page showed no link {choice!r} ({status})")
        address, form = urllib.parse.urljoin(page, html.unescape(link.group(1))), None
        for _ in range(10):
            status, body, location = self.fetch(address, form)
            if 300 <= status < 400 and location:
                address, form = urllib.parse.urljoin(address, location), None
                if address.startswith("kirun:"):
                    # The desktop hands the link to a second launch, which
                    # passes it on to the running app.
                    subprocess.run([str(self.app), address], env=self.env, check=True, timeout=30,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    return
                continue
            posted = re.search(r'<form[^>]*method="post"[^>]*action="([^"]*)"', body)
            if status != 200 or not posted:
                raise RuntimeError(f"{address} answered {status} with no way on")
            fields = re.findall(r'<input type="hidden" name="([^"]*)" value="([^"]*)">', body)
            address = urllib.parse.urljoin(address, html.unescape(posted.group(1)))
            form = urllib.parse.urlencode([(html.unescape(k), html.unescape(v)) for k, v in fields]).encode()
        raise RuntimeError("too many redirects on the provider's pages")


@contextlib.contextmanager
def stand_in(build):
    """The stand-in service on a free loopback port; yields its address."""
    with tempfile.TemporaryDirectory() as folder:
        port_file = pathlib.Path(folder) / "port"
        service = subprocess.Popen([str(build / "bin" / "kirun-standin"), "--port", "0", "--port-file",
                                    str(port_file)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            deadline = time.monotonic() + 10
            while not (port_file.exists() and port_file.read_text().strip()):
                if time.monotonic() > deadline or service.poll() is not None:
                    raise RuntimeError("the stand-in service did not start")
                time.sleep(0.05)
            yield f"http://127.0.0.1:{port_file.read_text().strip()}"
        finally:
            service.terminate()
            service.wait(timeout=10)


def opener_env(env, folder):
    """The desktop's opener for the app: it writes down each address."""
    opened = pathlib.Path(folder) / "opened"
    opener = pathlib.Path(folder) / "xdg-open"
    opener.write_text(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{opened}"\n')
    opener.chmod(0o755)
    return dict(env, PATH=f"{folder}:{env['PATH']}"), opened


def wait_for(condition, what, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        found = condition()
        if found:
            return found
        time.sleep(0.2)
    raise RuntimeError(what)


def xdotool(env, *args):
    return subprocess.run(["xdotool", *args], env=env, check=True, capture_output=True, text=True).stdout.strip()


def pixel(display, x, y):
    """The colour (r, g, b) of one pixel of the screen."""
    pixels, bytes_per_line, bytes_per_pixel = peers_startup.screen(display)
    at = y * bytes_per_line + x * bytes_per_pixel
    blue, green, red = pixels[at:at + 3]  # the X server's least significant byte first
    return red, green, blue


def click(env, window, place):
    xdotool(env, "mousemove", "--window", window, str(place[0]), str(place[1]), "click", "1")


def sign_in(app, window, env, opened):
    # The card fades in once the loading stage has had its minimum time:
    # the Apple button is then filled dark.
    wait_for(lambda: max(pixel(env["DISPLAY"], *APPLE_BUTTON)) < 0x40, "the welcome screen showed no sign-in card")
    click(env, window, CONSENT_BOX)
    click(env, window, APPLE_BUTTON)
    page = wait_for(lambda: opened.exists() and opened.read_text().strip(),
                    "pressing Apple on the welcome card opened no provider page", timeout=10)
    Browser(app, env).answer(page.splitlines()[0], "press")
    # The seeded account has unread notes: its window title counts them.
    wait_for(lambda: xdotool(env, "getwindowname", window).startswith("KIRUN ("), "the app did not sign in")


def measure(build):
    base_env = {k: v for k, v in os.environ.items() if k not in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY")}
    # English everywhere, so the rail and the screens stand where SCREENS says.
    base_env.update(LANG="C.UTF-8", LANGUAGE="en")
    base_env.pop("LC_ALL", None)
    app = build / "bin" / "kirun"
    figures = []
    with startup.private_home(base_env) as home_env, startup.session_bus(home_env) as bus_env, \
            startup.unlocked_keyring(bus_env) as keyring_env, welcome_idle.x_server() as display, \
            stand_in(build) as service, tempfile.TemporaryDirectory() as folder:
        env, opened = opener_env(dict(keyring_env, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                                      KIRUNBaseURL=service,
                                      KIRUNAppleAuthorizeURL=f"{service}/fake/apple/authorize"), folder)
        process = subprocess.Popen([str(app)], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        try:
            window = welcome_idle.app_window(env, process.pid)
            sign_in(app, window, env, opened)
            for name, place in SCREENS:
                before = peers_startup.screen_sample(display)
                click(env, window, place)
                wait_for(lambda: peers_startup.screen_sample(display) != before,
                         f"clicking towards {name} changed nothing on the screen", timeout=5)
                # Away from the screen's controls, so no hover stays lit.
                xdotool(env, "mousemove", "--window", window, "1170", "790")
                time.sleep(SETTLE)
                figures.append((name, *idle_figures(process.pid)))
        finally:
            process.terminate()
            process.wait(timeout=10)
    return figures


def rows(build):
    missing = [tool for tool in ("Xvfb", "xdotool", "xwd") if not shutil.which(tool)]
    if missing or not (build / "bin" / "kirun-standin").exists():
        return [("signed-in-idle", "skipped", f"needs {', '.join(missing) or 'kirun-standin (a build with tests)'}")]
    result = []
    for name, cpu, wakeups in measure(build):
        result += [
            (f"signed-in-idle/{name}", "CPU", f"{cpu:.2f} % of a core"),
            (f"signed-in-idle/{name}", "wake-ups", f"{wakeups:.1f} a second"),
        ]
    return result


if __name__ == "__main__":
    import sys

    for row in rows(pathlib.Path(sys.argv[1]).resolve()):
        print("  ".join(row))
