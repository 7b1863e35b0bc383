#!/usr/bin/env python3
"""A short meeting between two real Nevaro clients, each on a virtual display of its own.

    scripts/demo.py [--bin build/bin] [--out build/demo]

The local server runs on loopback with ports of its own choosing, and every program keeps its files in one temporary
folder. The presenter's settings hold the login of an account made for the meeting and ask for an automatic start
under a key chosen here; its display shows a window of colour bars, and the script opens its sharing panel with
xdotool. The guest, without an account, opens the meeting's nevaro: link. Screenshots of both displays go to the
output folder.

Exit status 0 only when the viewer's display shows the presenter's colour bars, in their order; 1 otherwise. Whatever
the script started is ended by process id before it exits.
"""

import argparse
import hashlib
import os
import random
import re
import secrets
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import xdisplay  # noqa: E402

USER_FOLDER = ".local/share/Orvendale GmbH/Nevaro/Host"
PRESENTER_SIZE = (1024, 640)
VIEWER_SIZE = (1280, 800)
PATIENCE = 60.0


class Failure(Exception):
    pass


class Children:
    """The processes this script started, ended by their ids in reverse order."""

    def __init__(self):
        self.processes = []

    def start(self, name, arguments, **options):
        options.setdefault("stdin", subprocess.DEVNULL)
        process = subprocess.Popen(arguments, **options)
        self.processes.append((name, process))
        return process

    def end_all(self):
        # Newest first, each before the next, so the clients leave the meeting while their displays still exist.
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                print(f"demo: {name} did not end by itself; killing it", file=sys.stderr)
                process.kill()
                process.wait()
            if process.stdout:
                process.stdout.close()


def wait_until(condition, what, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.1)


def read_line(process, pattern, what):
    """Reads the process's output until a line matches `pattern`; the match."""
    buffer = b""
    deadline = time.monotonic() + PATIENCE
    while time.monotonic() < deadline:
        ready, _, _ = select.select([process.stdout], [], [], 0.5)
        if ready:
            chunk = os.read(process.stdout.fileno(), 4096)
            if not chunk:
                break
            buffer += chunk
            for line in buffer.decode(errors="replace").splitlines():
                if match := re.search(pattern, line):
                    return match
        elif process.poll() is not None:
            break
    raise Failure(f"{what} did not start: {buffer.decode(errors='replace')}")


class Display:
    """An X server of its own with a window manager, on a free display number."""

    def __init__(self, children, name, size):
        server = children.start(f"Xvfb ({name})", ["Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset",
                                                   "-screen", "0", f"{size[0]}x{size[1]}x24"],
                                stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.name = ":" + read_line(server, r"^(\d+)$", "Xvfb").group(1)
        manager = children.start(f"openbox ({name})", ["openbox", "--sm-disable", "--startup", "echo managing"],
                                 env=self.environment(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        read_line(manager, r"managing", "openbox")

    def environment(self, base=None):
        values = dict(base or os.environ)
        values.update(DISPLAY=self.name, QT_QPA_PLATFORM="xcb")
        return values

    def xdotool(self, *arguments):
        done = subprocess.run(["xdotool", *arguments], env=self.environment(), capture_output=True, text=True)
        return done.stdout.strip()

    def windows(self, *search):
        return self.xdotool("search", "--onlyvisible", *search).split()

    def screenshot(self, path):
        xdisplay.write_png(path, *xdisplay.grab(self.name))


def token(login, password):
    """The account token that clients store and sign with."""
    md5 = lambda text: hashlib.md5(text.encode()).hexdigest().upper()  # noqa: E731
    return hashlib.sha256((md5(login) + md5(password)).encode("latin-1")).hexdigest().upper()


def write_config(home, web, account_lines, extra_app_lines=()):
    folder = home / USER_FOLDER
    folder.mkdir(parents=True, mode=0o700)
    lines = [
        "[General]",
        f"AddressOfWebDb={web}/getServer.aspx",
        f"AddressOfWebDb2={web}/getServer.aspx",
        "",
        "[APPLICATION_SETTINGS]",
        "CREATE_CONN_LOG=true",
        "SHOW_HELP_BALLOONS=false",
        f"UPDATE_SERVER_URL={web}",
        f"WEB_SITE_URL={web}",
        f"BROWSER_JOIN_URL={web}",
        f"DEFAULT_SESSION_LOGIN_URL={web}",
        *extra_app_lines,
        "",
        "[ACCOUNT_INFORMATION]",
        *account_lines,
        "",
    ]
    config = folder / "config.ini"
    config.write_text("\n".join(lines))
    config.chmod(0o600)
    return folder


def log_text(folder):
    logs = folder / "Logs"
    if not logs.is_dir():
        return ""
    return "".join(path.read_text(errors="replace") for path in sorted(logs.glob("*.log")))


def find_bars(width, height, rows, step=2, tolerance=60):
    """Where each pattern colour shows on the picture: a list of (pixel count, mean x, mean y), one per colour."""
    found = []
    for colour in xdisplay.PATTERN_COLOURS:
        count = sum_x = sum_y = 0
        for y in range(0, height, step):
            row = rows[y]
            for x in range(0, width, step):
                offset = 3 * x
                if all(abs(row[offset + c] - colour[c]) <= tolerance for c in range(3)):
                    count += 1
                    sum_x += x
                    sum_y += y
        found.append((count * step * step, sum_x / count if count else -1, sum_y / count if count else -1))
    return found


def bars_shown(found, minimum_area, like=None):
    """Whether every bar is there with at least `minimum_area` pixels, left to right, on one line and, given `like`,
    spaced as there up to a scale."""
    if any(count < minimum_area for count, _, _ in found):
        return False
    xs = [x for _, x, _ in found]
    ys = [y for _, _, y in found]
    if xs != sorted(xs) or max(ys) - min(ys) > 0.1 * (xs[-1] - xs[0]):
        return False
    if like is None:
        return True
    model = [x for _, x, _ in like]
    scale = (xs[-1] - xs[0]) / (model[-1] - model[0])
    return all(abs((x - xs[0]) - scale * (m - model[0])) < 0.05 * (xs[-1] - xs[0]) for x, m in zip(xs, model))


def describe(found):
    return ", ".join(f"({count}, {x:.0f}, {y:.0f})" for count, x, y in found)


def client_environment(work, home, display):
    """The environment of a client whose files all live below `home`."""
    values = display.environment({key: value for key, value in os.environ.items() if not key.startswith("XDG_")})
    runtime = home / "runtime"
    runtime.mkdir(mode=0o700)
    # The desktop bus library keeps one buffer to the end; only sanitizer builds read this.
    suppressions = work / "leaks.supp"
    suppressions.write_text("leak:libdbus-1.so\n")
    values.update(HOME=str(home), XDG_RUNTIME_DIR=str(runtime), LSAN_OPTIONS=f"suppressions={suppressions}")
    return values


class Meeting:
    """The server of a meeting and the account and key that its presenter starts it with."""

    def __init__(self, binaries, work, children):
        self.binaries = binaries
        self.work = work
        self.children = children
        # The server, on loopback ports of its own choosing, with an account for the presenter.
        self.data = work / "server"
        self.server = server = children.start("nevaro-server", [str(binaries / "nevaro-server"), "--data", str(self.data),
                                                  "--listen", "127.0.0.1", "--web-port", "0", "--session-port", "0",
                                                  "--voice-port", "0"],
                                stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.web = read_line(server, r"web service (http://127\.0\.0\.1:\d+)/", "nevaro-server").group(1)
        self.login = "presenter-" + secrets.token_hex(3)
        self.password = secrets.token_hex(12)
        subprocess.run([str(binaries / "nevaro-server"), "--data", str(self.data), "add-account", self.login],
                       input=self.password + "\n", text=True, check=True, stdout=subprocess.DEVNULL)
        self.key = str(random.SystemRandom().randrange(100_000_000, 1_000_000_000))

    def start_presenter(self, display):
        """The presenter, signed in, starting the meeting with the key by itself once its profiles are loaded and
        sharing its whole screen; its process once the meeting runs."""
        home = self.work / "presenter"
        folder = write_config(
            home, self.web,
            [f"username={self.login}", f"password={token(self.login, self.password)}", "display_name=Presenter"],
            ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={self.key}",
             "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter"])
        with open(self.work / "presenter.out", "wb") as output:
            presenter = self.children.start("presenter", [str(self.binaries / "nevaro")],
                                            env=client_environment(self.work, home, display),
                                            stdout=output, stderr=subprocess.STDOUT)
        wait_until(lambda: re.search("Orv::onSessionCreated: " + self.key, log_text(folder))
                   or presenter.poll() is not None, "the presenter's meeting")
        if presenter.poll() is not None:
            raise Failure("the presenter ended early")
        # The first button of the presenter's tool bar opens the sharing panel ("Back Monitor") with its preview. The
        # standard profile does not offer sharing one application, so the presenter shares the whole screen.
        window = wait_until(lambda: display.windows("--name", "^Nevaro$"), "the presenter's window")[0]
        display.xdotool("mousemove", "--window", window, "18", "21", "click", "1")
        return presenter

    def start_guest(self, display):
        """A guest without an account, joining with the meeting's link as an invitee would; its process once its
        viewer window shows."""
        home = self.work / "guest"
        write_config(home, self.web, ["display_name=Guest"])
        with open(self.work / "guest.out", "wb") as output:
            guest = self.children.start("guest", [str(self.binaries / "nevaro"),
                                                  f"nevaro://session?sid={self.key}/sn=Guest"],
                                        env=client_environment(self.work, home, display),
                                        stdout=output, stderr=subprocess.STDOUT)
        title = "^Nevaro - Presenter's screen$"
        wait_until(lambda: display.windows("--name", title) or guest.poll() is not None, "the viewer window")
        if guest.poll() is not None:
            raise Failure("the guest ended early")
        return guest


def run(arguments, work, children, displays):
    meeting = Meeting(Path(arguments.bin).resolve(), work, children)
    print(f"demo: server {meeting.web}, meeting key {meeting.key}")

    presenter_display = displays["presenter"] = Display(children, "presenter", PRESENTER_SIZE)
    viewer_display = displays["viewer"] = Display(children, "viewer", VIEWER_SIZE)

    # The presenter's display shows the pattern before anything is shared.
    children.start("pattern", [sys.executable, str(Path(xdisplay.__file__)), "pattern", "380", "200"],
                   env=presenter_display.environment())
    wait_until(lambda: presenter_display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$"), "the pattern window")

    meeting.start_presenter(presenter_display)
    meeting.start_guest(viewer_display)

    # The meeting is held once the guest's viewer window shows the presenter's bars.
    expected = find_bars(*xdisplay.grab(presenter_display.name))
    if not bars_shown(expected, 1000):
        raise Failure("the pattern is not on the presenter's display")
    # The viewer may show the screen reduced; a quarter of each bar's area on the presenter's display is plenty.
    minimum = min(count for count, _, _ in expected) // 4
    seen = []

    def viewer_saw_bars():
        seen[:] = find_bars(*xdisplay.grab(viewer_display.name))
        return bars_shown(seen, minimum, like=expected)

    try:
        wait_until(viewer_saw_bars, "the presenter's screen on the viewer's display", patience=30)
    finally:
        print(f"demo: bars (pixels, x, y) on the presenter's display {describe(expected)}, "
              f"on the viewer's {describe(seen)}")
    print("demo: the viewer saw the presenter's screen")
    return 0


def take_screenshots(displays, out):
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png"):
        old.unlink()
    for name, display in displays.items():
        try:
            display.screenshot(out / f"{name}.png")
        except RuntimeError as error:
            print(f"demo: no screenshot of the {name}'s display: {error}", file=sys.stderr)
    if displays:
        print(f"demo: screenshots in {out}: " + ", ".join(f"{name}.png" for name in displays))


def show_logs(work):
    """The end of each client's log, for a failed meeting."""
    for name in ("presenter", "guest"):
        text = log_text(work / name / USER_FOLDER)
        if text:
            print(f"demo: the end of the {name}'s log:\n" + "\n".join(text.splitlines()[-25:]), file=sys.stderr)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro and nevaro-server")
    parser.add_argument("--out", default="build/demo", help="where the screenshots go")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder, and say where it is")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool"):
        if shutil.which(tool) is None:
            print(f"demo: {tool} is missing (scripts/setup.sh installs it)", file=sys.stderr)
            return 1
    # A termination request ends the meeting the same way as a failure: screenshots, then every child by its id.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-demo-"))
    try:
        try:
            status = run(arguments, work, children, displays)
        except (Failure, OSError, subprocess.CalledProcessError) as failure:
            print(f"demo: FAILED: {failure}", file=sys.stderr)
            show_logs(work)
            status = 1
        finally:
            take_screenshots(displays, Path(arguments.out).resolve())
            children.end_all()
        # A sanitizer build reports memory faults of the clients in their output, complete only now that they ended.
        for name in ("presenter", "guest"):
            output = work / f"{name}.out"
            text = output.read_text(errors="replace") if output.exists() else ""
            if "Sanitizer" in text:
                print(f"demo: FAILED: the {name} reported a memory fault:\n{text[-4000:]}", file=sys.stderr)
                status = 1
        return status
    finally:
        if arguments.keep:
            print(f"demo: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)

if __name__ == "__main__":
    sys.exit(main())
