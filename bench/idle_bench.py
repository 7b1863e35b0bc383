#!/usr/bin/env python3
"""A client that nobody uses: how soon its window is up, and what it costs while it waits.

    bench/idle_bench.py [--bin build/bin] [--starts 5] [--idle 30]

The local server runs on loopback as in scripts/demo.py, with an account for the client.

- start-up: a client signed in with that account starts on a virtual display of its own; the time from starting the
  program to the X server mapping its main window (median and worst of --starts starts, each with a fresh home). The
  display has no window manager here, so the figure is the client's alone;
- idle: one client, signed in but in no meeting, on a display with a window manager; once it has signed in and
  settled, its processor time over --idle seconds in percent of one core, and its resident size.

The machine's load shows in every figure; compare figures of one run, or runs on an otherwise idle machine.
"""

import argparse
import ctypes
import os
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
import demo  # noqa: E402
import xdisplay  # noqa: E402

SCREEN = (1280, 800)
MAIN_TITLE = b"Nevaro"
SETTLE = 5.0

_SUBSTRUCTURE_NOTIFY = 1 << 19
_MAP_NOTIFY = 19


class _MapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class _Event(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("map", _MapEvent), ("pad", ctypes.c_long * 24)]


def _library():
    lib = xdisplay._xlib()
    lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Event)]
    lib.XPending.argtypes = [ctypes.c_void_p]
    lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    lib.XFetchName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_char_p)]
    lib.XFree.argtypes = [ctypes.c_void_p]
    lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    return lib


class BareDisplay:
    """An X server without a window manager: top-level windows are mapped as their program asks."""

    def __init__(self, children):
        self.server = children.start("Xvfb", ["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
                                              f"{SCREEN[0]}x{SCREEN[1]}x24"],
                                     stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.name = ":" + demo.read_line(self.server, r"^(\d+)$", "Xvfb").group(1)

    def environment(self, base=None):
        values = dict(base or os.environ)
        values.update(DISPLAY=self.name, QT_QPA_PLATFORM="xcb")
        return values


class MapWatcher:
    """Reports the top-level windows that the X server maps, with the time it told us."""

    def __init__(self, lib, name):
        self.lib = lib
        self.display = xdisplay._open(lib, name)
        lib.XSelectInput(self.display, lib.XDefaultRootWindow(self.display), _SUBSTRUCTURE_NOTIFY)
        lib.XSync(self.display, 0)
        self.fd = lib.XConnectionNumber(self.display)

    def title(self, window):
        name = ctypes.c_char_p()
        if not self.lib.XFetchName(self.display, window, ctypes.byref(name)) or not name.value:
            return b""
        value = name.value
        self.lib.XFree(name)
        return value

    def wait_for(self, title, patience):
        """The time at which a window called `title` was mapped."""
        deadline = time.monotonic() + patience
        event = _Event()
        while time.monotonic() < deadline:
            if not self.lib.XPending(self.display):
                select.select([self.fd], [], [], 0.05)
                continue
            self.lib.XNextEvent(self.display, ctypes.byref(event))
            seen = time.monotonic()
            if event.type == _MAP_NOTIFY and self.title(event.map.window) == title:
                return seen
        raise demo.Failure(f"no window called {title.decode()} was mapped")


def signed_in_home(meeting, work, name):
    home = work / name
    folder = demo.write_config(home, meeting.web, [f"username={meeting.login}",
                                                   f"password={demo.token(meeting.login, meeting.password)}",
                                                   "display_name=Idle"])
    return home, folder


def measure_start(meeting, work, children, lib, index):
    display = BareDisplay(children)
    watcher = MapWatcher(lib, display.name)
    home, _ = signed_in_home(meeting, work, f"start-{index}")
    with open(work / f"start-{index}.out", "wb") as output:
        start = time.monotonic()
        client = children.start(f"client {index}", [str(meeting.binaries / "nevaro")],
                                env=demo.client_environment(work, home, display), stdout=output,
                                stderr=subprocess.STDOUT)
    mapped = watcher.wait_for(MAIN_TITLE, demo.PATIENCE)
    client.send_signal(signal.SIGTERM)
    client.wait(timeout=10)
    display.server.send_signal(signal.SIGTERM)
    display.server.wait(timeout=10)
    return mapped - start


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def measure_idle(meeting, work, children, seconds):
    display = demo.Display(children, "idle", SCREEN)
    home, folder = signed_in_home(meeting, work, "idle")
    with open(work / "idle.out", "wb") as output:
        client = children.start("idle client", [str(meeting.binaries / "nevaro")],
                                env=demo.client_environment(work, home, display), stdout=output,
                                stderr=subprocess.STDOUT)
    demo.wait_until(lambda: display.windows("--name", "^Nevaro$") or client.poll() is not None, "the main window")
    # Signed in once the account's profiles have come from the server.
    demo.wait_until(lambda: "finished loading profiles" in demo.log_text(folder) or client.poll() is not None, "the sign-in")
    if client.poll() is not None:
        raise demo.Failure("the idle client ended early")
    time.sleep(SETTLE)
    before = cpu_seconds(client.pid)
    start = time.monotonic()
    time.sleep(seconds)
    share = 100 * (cpu_seconds(client.pid) - before) / (time.monotonic() - start)
    with open(f"/proc/{client.pid}/status") as status:
        resident = next(int(line.split()[1]) for line in status if line.startswith("VmRSS:")) / 1024
    return share, resident


def run(arguments, work, children):
    meeting = demo.Meeting(Path(arguments.bin).resolve(), work, children)
    lib = _library()
    starts = sorted(1000 * measure_start(meeting, work, children, lib, index) for index in range(arguments.starts))
    print(f"bench: start to main window mapped: median {statistics.median(starts):.0f} ms, "
          f"worst {starts[-1]:.0f} ms ({len(starts)} starts)")
    share, resident = measure_idle(meeting, work, children, arguments.idle)
    print(f"bench: signed-in client in no meeting: {share:.2f} % of a core over {arguments.idle:.0f} s; "
          f"resident {resident:.0f} MiB")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro and nevaro-server")
    parser.add_argument("--starts", type=int, default=5, help="start-ups to time")
    parser.add_argument("--idle", type=float, default=30, help="seconds of idle client")
    arguments = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = demo.Children()
    work = Path(tempfile.mkdtemp(prefix="nevaro-idle-"))
    try:
        try:
            return run(arguments, work, children)
        except (demo.Failure, OSError, subprocess.CalledProcessError) as failure:
            print(f"bench: FAILED: {failure}", file=sys.stderr)
            return 1
        finally:
            children.end_all()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
