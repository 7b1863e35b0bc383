#!/usr/bin/env python3
"""Sharing one window at a time between two real Nevaro clients, each on a virtual display of its own.

    tests/e2e/single_window.py [--bin build/bin] [--out build/single-window]

The meeting is the one of scripts/demo.py. The presenter's display shows the colour bars and, partly over them, an
orange terminal window, whose window manager moves and restores it as it does older programs' windows: its notices
name a border that the framed window no longer has. From the sharing panel's drop-down, worked with the keyboard,
the presenter shares the bars alone: the guest must see all six, whole although the orange window and the presenter's
own main window cover parts of them, and nothing orange. Switching to the orange window and back, the guest sees each
alone. With the bars shared, the presenter draws a stroke across the green bar: the guest must see it on the green
bar, where it was drawn, also after the right click that lets the mouse through. Then the orange window is shared, moved, minimised and restored: the
guest sees it again. Closing it stops the sharing: the guest sees neither window.

Exit status 0 when every step showed what it should; 1 otherwise. Screenshots of both displays after each step go to
the output folder. Whatever the script started is ended by process id before it exits.
"""

import argparse
import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

SCRIPTS = Path(__file__).resolve().parent.parent.parent / "scripts"
sys.path.insert(0, str(SCRIPTS))
import demo  # noqa: E402
import whiteboard_demo  # noqa: E402
import xdisplay  # noqa: E402

# Where the pattern and the orange window lie: both reach under the presenter's main window at the right edge, and
# the orange window covers the lower parts of the last two bars.
PATTERN_PLACE = (200, 150)
ORANGE = (0xFF, 0x80, 0x00)
ORANGE_TITLE = "Orange window"
ORANGE_PLACE = (620, 380)
# Text, cursor and ground all orange.
ORANGE_COLOURS = ["-bg", "#ff8000", "-fg", "#ff8000", "-cr", "#ff8000"]
# The drop-down of the sharing panel, from the main window's corner, while the panel is the newest under the tool
# bars; its rows: "Stop Sharing", "Share My Screen", then the windows, newest first.
COMBO = (125, 92)
# How far the whiteboard's tool bar, once open and the newest panel, moves the sharing panel down.
WHITEBOARD_HEIGHT = 60
ORANGE_ROW = 2
PATTERN_ROW = 3


def colour_share(rows, colour, step=4, tolerance=40):
    """The share of the picture's pixels that show `colour`."""
    found = total = 0
    for row in rows[::step]:
        for x in range(0, len(row) // 3, step):
            total += 1
            if all(abs(row[3 * x + c] - colour[c]) <= tolerance for c in range(3)):
                found += 1
    return found / max(1, total)


class Sharing:
    """The presenter's display and main window, with the sharing panel open."""

    def __init__(self, display):
        self.display = display
        self.window = whiteboard_demo.main_window(display)

    def list_shown(self, point):
        """Whether the program shows a window just under `point`: the drop-down's list, not a notice elsewhere."""
        for window in self.display.xdotool("search", "--onlyvisible", "--class", "Nevaro").split():
            left, top, width, _ = self.display.geometry(window)
            if window != self.window and left <= point[0] < left + width and 0 <= top - point[1] <= 60:
                return True
        return False

    def choose(self, row, below=0):
        """Opens the drop-down, `below` pixels under its first place, and chooses `row` with the keyboard, as a user
        may."""
        origin = whiteboard_demo.window_origin(self.display, self.window)
        point = (origin[0] + COMBO[0], origin[1] + COMBO[1] + below)
        whiteboard_demo.click(self.display, origin, (COMBO[0], COMBO[1] + below))
        demo.wait_until(lambda: self.list_shown(point), "the drop-down's list")
        self.display.xdotool("key", "Home", *["Down"] * row, "Return")
        demo.wait_until(lambda: not self.list_shown(point), "the drop-down's list to close")


def run(arguments, work, children, displays):
    out = Path(arguments.out).resolve()
    if shutil.which("xterm") is None:
        raise demo.Failure("xterm is missing (scripts/setup.sh installs it)")
    meeting = demo.Meeting(Path(arguments.bin).resolve(), work, children)
    presenter = displays["presenter"] = demo.Display(children, "presenter", demo.PRESENTER_SIZE)
    viewer = displays["viewer"] = demo.Display(children, "viewer", demo.VIEWER_SIZE)
    children.start("pattern", [sys.executable, xdisplay.__file__, "pattern"], env=presenter.environment())
    pattern = demo.wait_until(lambda: presenter.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$"), "the pattern")
    orange = children.start("orange", ["xterm", "-T", ORANGE_TITLE, "-geometry", "40x12", *ORANGE_COLOURS, "-e", "cat"],
                            env=presenter.environment(), stderr=subprocess.DEVNULL)
    window = demo.wait_until(lambda: presenter.windows("--name", "^" + ORANGE_TITLE + "$"), "the orange window")
    # The window manager places new windows where it likes.
    presenter.xdotool("windowmove", pattern[0], *map(str, PATTERN_PLACE))
    presenter.xdotool("windowmove", window[0], *map(str, ORANGE_PLACE))
    demo.wait_until(lambda: presenter.geometry(window[0])[:2] != presenter.geometry(pattern[0])[:2]
                    and abs(presenter.geometry(window[0])[0] - ORANGE_PLACE[0]) < 20, "the windows in place")
    meeting.start_presenter(presenter)
    meeting.start_guest(viewer)
    sharing = Sharing(presenter)
    meeting.buttons.open(presenter, sharing.window, "application_selection")

    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png"):
        old.unlink()

    def snapshot(name):
        demo.take_screenshots({f"{name}-{key}": value for key, value in displays.items()}, out, clear=False)

    # The bars as they lie on the presenter's display, left of the main window, whose sharing panel shows them too;
    # the orange window hides parts of the last two.
    left = presenter.geometry(sharing.window)[0] - 10
    width, height, rows = xdisplay.grab(presenter.name)
    on_presenter = demo.find_bars(left, height, rows)
    if not demo.bars_shown(on_presenter[:4], 1000):
        raise demo.Failure("the pattern is not on the presenter's display")
    bar_area = 100 * 360
    seen = []

    def guest_sees_bars_alone():
        width, height, rows = xdisplay.grab(viewer.name)
        seen[:] = demo.find_bars(width, height, rows)
        counts = [count for count, _, _ in seen]
        return (demo.bars_shown(seen, bar_area // 2) and min(counts) > 0.9 * max(counts)
                and colour_share(rows, ORANGE) < 0.001)

    def guest_sees_orange_alone():
        width, height, rows = xdisplay.grab(viewer.name)
        return colour_share(rows, ORANGE) > 0.2 and all(count < 500 for count, _, _ in demo.find_bars(width, height,
                                                                                                         rows))

    # 1. The bars alone, whole: what lies over them on the presenter's display is not part of them.
    sharing.choose(PATTERN_ROW)
    try:
        demo.wait_until(guest_sees_bars_alone, "the bars alone on the guest's display", patience=30)
    finally:
        snapshot("1-bars")
    print(f"demo: the guest sees the six bars and nothing orange: {demo.describe(seen)}")

    # 2. Switching live between the two windows while the guest watches.
    sharing.choose(ORANGE_ROW)
    demo.wait_until(guest_sees_orange_alone, "the orange window alone on the guest's display", patience=30)
    snapshot("2-orange")
    sharing.choose(PATTERN_ROW)
    demo.wait_until(guest_sees_bars_alone, "the bars again on the guest's display", patience=30)
    print("demo: switching to the orange window and back showed the guest each alone")

    # 3. A stroke across the green bar lands there on the guest's picture of the window. The first four bars' centres
    #    give the guest's scale and offset.
    scale = (seen[3][1] - seen[0][1]) / (on_presenter[3][1] - on_presenter[0][1])

    def on_guest(point):
        return (round(seen[0][1] + scale * (point[0] - on_presenter[0][1])),
                round(seen[0][2] + scale * (point[1] - on_presenter[0][2])))

    green = (round(on_presenter[1][1]), round(on_presenter[1][2]))
    whiteboard_demo.open_whiteboard(meeting, presenter, sharing.window)
    whiteboard_demo.drag(presenter, (green[0] - 35, green[1]), (green[0] + 35, green[1]))
    drawn = demo.wait_until(
        lambda: (lambda pixel: pixel if not whiteboard_demo.close(pixel, (0, 255, 0), 40) else None)(
            whiteboard_demo.Screen(presenter).pixel(*green)), "the stroke on the presenter's display")

    def stroke_in_place():
        screen = whiteboard_demo.Screen(viewer)
        above, below = on_guest((green[0], green[1] - 40)), on_guest((green[0], green[1] + 40))
        return (whiteboard_demo.close(screen.pixel(*on_guest(green)), drawn, 40)
                and whiteboard_demo.close(screen.pixel(*above), (0, 255, 0), 40)
                and whiteboard_demo.close(screen.pixel(*below), (0, 255, 0), 40))

    try:
        demo.wait_until(stroke_in_place, "the stroke on the green bar of the guest's picture", patience=20)
    finally:
        snapshot("3-stroke")
    presenter.xdotool("mousemove", str(green[0]), str(green[1] + 120), "click", "3")
    demo.wait_until(lambda: stroke_in_place() and guest_sees_bars_alone(),
                    "the stroke and the bars after the right click", patience=20)
    print(f"demo: the stroke shows {drawn} on the guest's green bar at {on_guest(green)}, also once passive")

    # 4. The orange window, shared, moved, minimised and restored: the guest sees it again.
    sharing.choose(ORANGE_ROW, below=WHITEBOARD_HEIGHT)
    demo.wait_until(guest_sees_orange_alone, "the orange window on the guest's display", patience=30)
    window = presenter.windows("--name", "^" + ORANGE_TITLE + "$")[0]
    presenter.xdotool("windowmove", window, "500", "60")
    presenter.xdotool("windowminimize", window)
    demo.wait_until(lambda: not presenter.windows("--name", "^" + ORANGE_TITLE + "$"), "the minimised window")
    presenter.xdotool("windowmap", window)
    try:
        demo.wait_until(guest_sees_orange_alone, "the restored window on the guest's display", patience=30)
    finally:
        snapshot("4-restored")
    print("demo: the orange window came back on the guest's display after it moved and was minimised")

    # 5. Closing the shared window stops the sharing.
    orange.send_signal(signal.SIGTERM)
    orange.wait(timeout=10)
    demo.wait_until(lambda: colour_share(xdisplay.grab(viewer.name)[2], ORANGE) < 0.001 and not guest_sees_bars_alone(),
                    "neither window on the guest's display", patience=30)
    snapshot("5-closed")
    print("demo: closing the shared window left the guest with nothing shared")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro and nevaro-server")
    parser.add_argument("--out", default="build/single-window", help="where the screenshots go")
    arguments = parser.parse_args()
    children = demo.Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-single-window-"))
    try:
        try:
            status = run(arguments, work, children, displays)
        except (demo.Failure, OSError, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
            print(f"demo: FAILED: {failure}", file=sys.stderr)
            demo.show_logs(work)
            status = 1
        finally:
            demo.take_screenshots(displays, Path(arguments.out).resolve(), clear=False)
            children.end_all()
        return 1 if demo.sanitizer_reports(work) else status
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
