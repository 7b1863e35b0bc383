#!/usr/bin/env python3
"""A short meeting between two real Nevaro clients, each on a virtual display of its own.

    scripts/demo.py [--bin build/bin] [--out build/demo]

The local server runs on loopback with ports of its own choosing, and every program keeps its files in one temporary
folder. The presenter's settings hold the login of an account made for the meeting and ask for an automatic start
under a key chosen here; its display shows a window of colour bars, and the script opens its participant list with
xdotool, finding the button by its picture. The guest, without an account, opens the meeting's nevaro: link. Screenshots of both displays go to the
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
SOURCE = Path(__file__).resolve().parent.parent
# The tool bar's buttons are 33 pixels wide with a border of 1 and a padding of 4: their pictures are 23 pixels.
TOOLBAR_PICTURE = 23
PRESENTER_SIZE = (1024, 640)
VIEWER_SIZE = (1280, 800)
PATIENCE = 60.0
# What sanitizer builds are told to pass over in system libraries.
SUPPRESSIONS = Path(__file__).resolve().parent.parent / "tests" / "support" / "sanitizers"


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


def script_arguments(description, out, binaries="the folder of nevaro, nevaro-server and the helpers"):
    """The arguments every whole-program script takes: where the programs are, where the screenshots go, and whether
    to keep the temporary folder."""
    parser = argparse.ArgumentParser(description=description, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help=binaries)
    parser.add_argument("--out", default=out, help="where the screenshots go")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder, and say where it is")
    return parser.parse_args()


def missing_tool(script, tools):
    """Says which of the programs `tools` is missing, on behalf of `script`, and whether one was."""
    for tool in tools:
        if shutil.which(tool) is None:
            print(f"{script}: {tool} is missing (scripts/setup.sh installs it)", file=sys.stderr)
            return True
    return False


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


class Picture:
    """A picture as the program draws it: its pixels as red, green, blue and alpha, and the parts that a screenshot
    must show: a sample of its opaque pixels, in their colour, and a sample of its transparent ones."""

    def __init__(self, width, height, pixels):
        self.width, self.height, self.pixels = width, height, pixels
        alpha = pixels[3::4]
        opaque = [(i % width, i // width) for i, a in enumerate(alpha) if a >= 250]
        self.keys = [(x, y, pixels[4 * (y * width + x):4 * (y * width + x) + 3])
                     for x, y in opaque[::max(1, len(opaque) // 16)]]
        self.clear = [(i % width, i // width) for i, a in enumerate(alpha) if a == 0][::7]

    def difference(self, rows, left, top):
        """The mean difference per channel between the picture laid on the ground it shows there and the screen at
        (left, top); None where the screen shows no such picture at all."""
        for x, y, colour in self.keys:
            row, at = rows[top + y], 3 * (left + x)
            if any(abs(row[at + c] - colour[c]) > 40 for c in range(3)):
                return None
        ground = [sorted(rows[top + y][3 * (left + x) + c] for x, y in self.clear)[len(self.clear) // 2]
                  for c in range(3)]
        # A white picture on a white ground is no picture.
        if max(abs(ground[c] - self.keys[0][2][c]) for c in range(3)) < 60:
            return None
        total = 0.0
        pixels = self.pixels
        for y in range(self.height):
            row = rows[top + y]
            for x in range(self.width):
                i = 4 * (y * self.width + x)
                a = pixels[i + 3] / 255
                at = 3 * (left + x)
                for c in range(3):
                    total += abs(row[at + c] - (a * pixels[i + c] + (1 - a) * ground[c]))
        return total / (3 * self.width * self.height)


def render_pictures(binaries, files, side):
    """The pictures of the SVG files, drawn `side` pixels square by the helper that the build puts beside the
    programs."""
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    out = subprocess.run([str(binaries / "render_icons"), str(side), *map(str, files)], env=environment,
                         capture_output=True, check=True).stdout
    pictures, at = [], 0
    for _ in files:
        end = out.index(b"\n", at)
        width, height = map(int, out[at:end].split())
        at = end + 1
        pictures.append(Picture(width, height, out[at:at + 4 * width * height]))
        at += 4 * width * height
    return pictures


class Buttons:
    """Finds a panel's tool-bar button on a display by its picture, in its normal or its checked look, whichever
    panels happen to have buttons beside it."""

    def __init__(self, binaries):
        self.binaries = binaries
        self.pictures = {}

    def looks(self, style):
        if style not in self.pictures:
            folder = SOURCE / "resources" / "images" / "toolbar"
            self.pictures[style] = render_pictures(
                self.binaries, [folder / f"{style}.svg", folder / f"{style}_checked.svg"], TOOLBAR_PICTURE)
        return self.pictures[style]

    def locate(self, display, window, style, strip=120):
        """The centre of the button on the screen, within the top `strip` pixels of the window, and whether it
        shows checked; None when it is not there."""
        geometry = display.geometry(window)
        width, height, rows = xdisplay.grab(display.name)
        best = None
        for checked, picture in enumerate(self.looks(style)):
            left, top = max(0, geometry[0] - 10), max(0, geometry[1] - 30)
            right = min(width, geometry[0] + geometry[2] + 10) - picture.width
            bottom = min(height, geometry[1] + strip) - picture.height
            for y in range(top, bottom):
                for x in range(left, right):
                    difference = picture.difference(rows, x, y)
                    if difference is not None and difference < 8 and (best is None or difference < best[0]):
                        best = (difference, x + picture.width // 2, y + picture.height // 2, bool(checked))
        return best and best[1:]

    def click(self, display, window, style, patience=PATIENCE):
        """Clicks the button once it shows; whether it showed checked before."""
        x, y, checked = wait_until(lambda: self.locate(display, window, style), f"the {style} button",
                                   patience=patience)
        display.xdotool("mousemove", str(x), str(y), "click", "1")
        return checked

    def wait_checked(self, display, window, style, checked, patience=PATIENCE):
        wait_until(lambda: (lambda found: found and found[2] == checked)(self.locate(display, window, style)),
                   f"the {style} button to show {'checked' if checked else 'unchecked'}", patience=patience)

    def open(self, display, window, style):
        """Clicks the button of a panel that is not shown, and waits until it shows checked."""
        self.click(display, window, style)
        self.wait_checked(display, window, style, True)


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

    def geometry(self, window):
        """The window's left, top, width and height on the screen."""
        values = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).splitlines())
        return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])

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
        "LOG_LEVEL=6",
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


def sanitizer_environment(values):
    """`values` with the suppressions of what system libraries do, where a sanitizer build of a client reads them;
    options already given stay."""
    values.setdefault("LSAN_OPTIONS", f"suppressions={SUPPRESSIONS / 'leaks.supp'}")
    values.setdefault("TSAN_OPTIONS", f"suppressions={SUPPRESSIONS / 'threads.supp'}")
    return values


def client_environment(work, home, display, sound=None):
    """The environment of a client whose files all live below `home`, playing and recording on `sound` when given."""
    values = sanitizer_environment(
        display.environment({key: value for key, value in os.environ.items() if not key.startswith("XDG_")}))
    runtime = home / "runtime"
    runtime.mkdir(mode=0o700)
    values.update(HOME=str(home), XDG_RUNTIME_DIR=str(runtime))
    # Away from the desktop's session bus, the client's notices show in its own popup, on its own display.
    values.pop("DBUS_SESSION_BUS_ADDRESS", None)
    return sound.client_environment(values) if sound else values


class Meeting:
    """The server of a meeting and the account and key that its presenter starts it with."""

    def __init__(self, binaries, work, children, voice_port=None):
        self.binaries = binaries
        self.work = work
        self.children = children
        # The server, on loopback ports of its own choosing, with an account for the presenter. Its voice relay takes
        # `voice_port` when given, and the server then tells the clients to hold their voice conferences there.
        self.data = work / "server"
        if voice_port:
            self.data.mkdir(exist_ok=True)
            (self.data / "server.ini").write_text(f"[voice]\naddress=127.0.0.1\nport={voice_port}\nmaximum=10\n")
        self.ports = {"web": 0, "session": 0, "voice": voice_port or 0}
        self.start_server()
        self.login = "presenter-" + secrets.token_hex(3)
        self.password = secrets.token_hex(12)
        subprocess.run([str(binaries / "nevaro-server"), "--data", str(self.data), "add-account", self.login],
                       input=self.password + "\n", text=True, check=True, stdout=subprocess.DEVNULL)
        self.key = str(random.SystemRandom().randrange(100_000_000, 1_000_000_000))
        self.buttons = Buttons(binaries)

    def start_server(self):
        """Starts the server; on the ports of its first start when it has run before, so that the clients' settings
        still lead to it."""
        self.server = server = self.children.start(
            "nevaro-server", [str(self.binaries / "nevaro-server"), "--data", str(self.data), "--listen", "127.0.0.1",
                              *(option for kind, port in self.ports.items() for option in (f"--{kind}-port", str(port)))],
            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        ready = read_line(server, r"web service (http://127\.0\.0\.1:(\d+))/.*session server [\d.]+:(\d+), "
                                  r"voice relay [\d.]+:(\d+)", "nevaro-server")
        self.web = ready.group(1)
        self.ports = dict(zip(self.ports, map(int, ready.group(2, 3, 4))))

    def kill_server(self):
        """The server gone at once, as in a crash: its ports refuse from then on."""
        self.server.kill()
        self.server.wait()

    def launch_presenter(self, display, extra_app_lines=(), sound=None):
        """The presenter, signed in, who starts the meeting with the key by itself once its profiles are loaded:
        its process and its user folder, at once. `extra_app_lines` go to its application settings; `sound`, a sound
        server of scripts/sound.py, is where it plays and records."""
        home = self.work / "presenter"
        folder = write_config(
            home, self.web,
            [f"username={self.login}", f"password={token(self.login, self.password)}", "display_name=Presenter"],
            ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={self.key}",
             "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter", *extra_app_lines])
        with open(self.work / "presenter.out", "wb") as output:
            presenter = self.children.start("presenter", [str(self.binaries / "nevaro")],
                                            env=client_environment(self.work, home, display, sound),
                                            stdout=output, stderr=subprocess.STDOUT)
        return presenter, folder

    def wait_created(self, presenter, folder):
        """Waits until the presenter's meeting runs."""
        wait_until(lambda: re.search("Orv::onSessionCreated: " + self.key, log_text(folder))
                   or presenter.poll() is not None, "the presenter's meeting")
        if presenter.poll() is not None:
            raise Failure("the presenter ended early")

    def start_presenter(self, display, extra_app_lines=(), sound=None):
        """The presenter, signed in, starting the meeting with the key by itself once its profiles are loaded and
        sharing its whole screen; its process once the meeting runs. Its arguments are those of `launch_presenter`."""
        presenter, folder = self.launch_presenter(display, extra_app_lines, sound)
        self.wait_created(presenter, folder)
        # The presenter shares the whole screen: the standard profile does not offer sharing one application. Its
        # participant list shows the guest arrive.
        window = wait_until(lambda: display.windows("--name", "^Nevaro$"), "the presenter's window")[0]
        self.buttons.open(display, window, "session_information_panel")
        return presenter

    def start_guest(self, display, name="Guest", wait_for_viewer=True, sound=None):
        """A guest without an account, joining with the meeting's link as an invitee would; its process once its
        viewer window shows. Its files are in the folder and the output file named after it in small letters; `sound`
        is its sound server, as for the presenter."""
        home = self.work / name.lower()
        write_config(home, self.web, [f"display_name={name}"])
        with open(self.work / f"{name.lower()}.out", "wb") as output:
            guest = self.children.start(name.lower(), [str(self.binaries / "nevaro"),
                                                       f"nevaro://session?sid={self.key}/sn={name}"],
                                        env=client_environment(self.work, home, display, sound),
                                        stdout=output, stderr=subprocess.STDOUT)
        if not wait_for_viewer:
            return guest
        title = "^Nevaro - Presenter's screen$"
        wait_until(lambda: display.windows("--name", title) or guest.poll() is not None, "the viewer window")
        if guest.poll() is not None:
            raise Failure(f"the {name.lower()} ended early")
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


def take_screenshots(displays, out, clear=True):
    """A picture of each display in `out`, named after it; with `clear`, the pictures already there go first."""
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png") if clear else ():
        old.unlink()
    for name, display in displays.items():
        try:
            display.screenshot(out / f"{name}.png")
        except RuntimeError as error:
            print(f"demo: no screenshot of the {name}'s display: {error}", file=sys.stderr)
    if displays:
        print(f"demo: screenshots in {out}: " + ", ".join(f"{name}.png" for name in displays))


def sanitizer_reports(work, names=("presenter", "guest")):
    """Whether a sanitizer build of a client reported a fault in its output, complete only once the client ended; each
    report is printed."""
    found = False
    for name in names:
        output = work / f"{name}.out"
        text = output.read_text(errors="replace") if output.exists() else ""
        if "Sanitizer" in text or "runtime error:" in text:
            print(f"demo: FAILED: the {name} reported a fault:\n{text[-6000:]}", file=sys.stderr)
            found = True
    return found


def show_logs(work):
    """The end of each client's log, for a failed meeting."""
    for name in ("presenter", "guest"):
        text = log_text(work / name / USER_FOLDER)
        if text:
            print(f"demo: the end of the {name}'s log:\n" + "\n".join(text.splitlines()[-25:]), file=sys.stderr)


def run_script(script, arguments, prefix, run, clear_old=True, sanitized=None):
    """Runs `run(arguments, work, children, displays, out)` in a temporary folder named after `prefix`, with the
    children it starts ended and screenshots of its displays taken whatever happens; its exit status, 1 as well when a
    sanitizer build of the programs `sanitized` (default: all) reported."""
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = Children()
    displays = {}
    out = Path(arguments.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    if clear_old:
        for old in out.glob("*.png"):
            old.unlink()
    work = Path(tempfile.mkdtemp(prefix=prefix))
    started = time.monotonic()
    try:
        try:
            status = run(arguments, work, children, displays, out)
        except (Failure, OSError, subprocess.CalledProcessError) as failure:
            print(f"{script}: FAILED: {failure}", file=sys.stderr)
            show_logs(work)
            status = 1
        finally:
            take_screenshots(displays, out, clear=False)
            children.end_all()
        print(f"{script}: {time.monotonic() - started:.0f} s")
        reported = sanitizer_reports(work, sanitized) if sanitized else sanitizer_reports(work)
        return 1 if reported else status
    finally:
        if arguments.keep:
            print(f"{script}: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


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
        return 1 if sanitizer_reports(work) else status
    finally:
        if arguments.keep:
            print(f"demo: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)

if __name__ == "__main__":
    sys.exit(main())
