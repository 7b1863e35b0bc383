#!/usr/bin/env python3
"""The whiteboard between two real Nevaro clients, each on a virtual display of its own.

    scripts/whiteboard_demo.py [--bin build/bin] [--out build/whiteboard-demo] [--compositor]

The meeting is the one of demo.py. The presenter opens the whiteboard and draws a stroke over its colour bars; the
guest must see it once, in the same colour. The presenter lets the mouse through with a right click and grants the
guest the right to draw; the guest opens its whiteboard, draws a stroke and points with the laser pointer, and the
presenter's display must show both on the desktop pixel under the guest's mouse. Closing the whiteboard withdraws
the drawing from the guest's picture; reopening brings it back. With --compositor the presenter's display runs picom.

Exit status 0 when every step showed what it should; 1 otherwise. Screenshots of both displays go to the output folder,
the pictures that both saved with the whiteboard's Save button to its folder "saved". With --monitors the presenter's
display has two monitors side by side and shares only the right one, where the bars then lie.
"""

import argparse
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import xdisplay  # noqa: E402

# The tool-bar buttons are found by their pictures. Where the whiteboard panel, the newest under the tool bars, puts
# its buttons, from the window's top-left corner:
PARTICIPANTS_BUTTON = (215, 92)
TOOLS_BUTTON = (18, 92)
TEXT_BUTTON = (117, 92)
SAVE_BUTTON = (182, 92)
GUEST_TOOLS_BUTTON = (17, 91)
GUEST_SAVE_BUTTON = (183, 91)
# A check box: a square of this size with a grey frame and a white inside.
CHECK_BOX_SIZE = 14
# The tool menu opens under the Tools button with eleven tools 32 pixels apart; the laser pointer is the last.
LASER_POINTER_ENTRY = (34, 426)


class Screen:
    """Pixels of one display, read once."""

    def __init__(self, display):
        self.width, self.height, self.rows = xdisplay.grab(display.name)

    def pixel(self, x, y):
        row = self.rows[y]
        return tuple(row[3 * x:3 * x + 3])


def close(a, b, tolerance=12):
    return all(abs(p - q) <= tolerance for p, q in zip(a, b))


def first_check_box(display, window):
    """The middle of the topmost check box near the left edge of `window` (in the sharing panel, the first monitor's),
    or None. Where the panel lies depends on which tool rows and panels the session offers, so it is looked for."""
    left, top, width, height = display.geometry(window)[:4]
    screen = Screen(display)
    last = CHECK_BOX_SIZE - 1

    def frame(x, y):
        grey = screen.pixel(x, y)
        return all(abs(channel - 188) <= 12 for channel in grey)

    for y in range(top, min(top + height, screen.height) - CHECK_BOX_SIZE):
        for x in range(left, left + min(width, 60)):
            if (all(frame(x + i, y) and frame(x + i, y + last) for i in range(1, last))
                    and all(frame(x, y + i) and frame(x + last, y + i) for i in range(1, last))
                    and min(screen.pixel(x + 3, y + 3)) >= 235):
                return x + CHECK_BOX_SIZE // 2, y + CHECK_BOX_SIZE // 2
    return None


def main_window(display):
    return demo.wait_until(lambda: display.windows("--name", "^Nevaro$"), "the main window")[0]


def window_origin(display, window):
    return display.geometry(window)[:2]


def settled_origin(display, window):
    """The window's top left corner once three readings in a row agree."""
    readings = []

    def settled():
        readings.append(window_origin(display, window))
        return readings[-1] if len(readings) >= 3 and len(set(readings[-3:])) == 1 else None

    return demo.wait_until(settled, "the main window to settle")


def layer_shown(display):
    return display.windows("--name", "^WhiteBoard LayeredWindow$")


def window_at(display, point):
    """The top-level window under `point`, as the window manager frames it."""
    display.xdotool("mousemove", *map(str, point))
    return display.xdotool("getmouselocation", "--shell").split("WINDOW=")[1].split()[0]


def open_whiteboard(meeting, display, window):
    """Opens the whiteboard from the tool bar and waits for its drawing layer."""
    meeting.buttons.open(display, window, "whiteboard")
    demo.wait_until(lambda: layer_shown(display), "the whiteboard's drawing layer")


def click(display, origin, offset, button="1"):
    display.xdotool("mousemove", str(origin[0] + offset[0]), str(origin[1] + offset[1]), "click", button)


def drag(display, start, end, steps=8):
    display.xdotool("mousemove", str(start[0]), str(start[1]), "mousedown", "1")
    for i in range(1, steps + 1):
        x = start[0] + (end[0] - start[0]) * i // steps
        y = start[1] + (end[1] - start[1]) * i // steps
        display.xdotool("mousemove", str(x), str(y))
        time.sleep(0.03)
    display.xdotool("mouseup", "1")


def tool_entry(button, index):
    """The tool menu's entry `index` (0 free hand to 10 the laser pointer) for the Tools button at `button`."""
    return button[0] + 16, button[1] + 15 + 32 * index


def differing(first, second, area, shift, tolerance=24, step=2):
    """The share of the pixels in `area` (x, y, width, height) of the first screen that the second shows otherwise at
    the same place moved by `shift`."""
    x0, y0, width, height = area
    different = 0
    for y in range(y0, y0 + height, step):
        for x in range(x0, x0 + width, step):
            if not close(first.pixel(x, y), second.pixel(x + shift[0], y + shift[1]), tolerance):
                different += 1
    return different / ((width // step) * (height // step))


def save_picture(display, origin, button, path):
    """Saves the whiteboard's picture under `path`, typed without a suffix; its width and height once written."""
    click(display, origin, button)
    dialog = demo.wait_until(lambda: display.windows("--name", "^Save File$"), "the save dialog")[0]
    time.sleep(0.5)
    display.xdotool("windowfocus", "--sync", dialog)
    display.xdotool("key", "ctrl+a")
    display.xdotool("type", "--delay", "10", str(path))
    display.xdotool("key", "Return")
    written = path.with_suffix(".png")
    demo.wait_until(lambda: written.exists() and written.stat().st_size > 100, f"the picture {written}", patience=15)
    data = written.read_bytes()
    if not data.startswith(b"\x89PNG\r\n\x1a\n"):
        raise demo.Failure(f"{written} is no PNG picture")
    return int.from_bytes(data[16:20], "big"), int.from_bytes(data[20:24], "big")


def run(arguments, work, children, displays):
    meeting = demo.Meeting(Path(arguments.bin).resolve(), work, children)
    monitor = demo.PRESENTER_SIZE
    desktop = (2 * monitor[0], monitor[1]) if arguments.monitors else monitor
    presenter_display = displays["presenter"] = demo.Display(children, "presenter", desktop)
    if arguments.monitors:
        for name, left, output in (("left", 0, "screen"), ("right", monitor[0], "none")):
            subprocess.run(["xrandr", "--setmonitor", name, f"{monitor[0]}/270x{monitor[1]}/170+{left}+0", output],
                           env=presenter_display.environment(), check=True, stdout=subprocess.DEVNULL)
    viewer_display = displays["viewer"] = demo.Display(children, "viewer", demo.VIEWER_SIZE)
    if arguments.compositor:
        if shutil.which("picom") is None:
            raise demo.Failure("picom is missing (scripts/setup.sh installs it)")
        children.start("picom", ["picom", "--backend", "xrender", "--no-fading-openclose"],
                       env=presenter_display.environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    children.start("pattern", [sys.executable, str(Path(xdisplay.__file__)), "pattern", "380", "200"],
                   env=presenter_display.environment())
    demo.wait_until(lambda: presenter_display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$"), "the pattern")
    meeting.start_presenter(presenter_display)
    if arguments.monitors:
        # The bars go to the right monitor, and only that one is shared.
        pattern_window = presenter_display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$")[0]
        presenter_display.xdotool("windowmove", pattern_window, str(monitor[0] + 176), "150")
        window = main_window(presenter_display)
        meeting.buttons.open(presenter_display, window, "application_selection")
        box = demo.wait_until(lambda: first_check_box(presenter_display, window), "the first monitor's box")
        presenter_display.xdotool("mousemove", *map(str, box), "click", "1")
        time.sleep(1.0)
    meeting.start_guest(viewer_display)

    # The points below lie on the bars, from the middle of the first: each bar is 100 pixels wide, green second and
    # yellow fourth. The guest shows the presenter's screen at actual size, moved by `shift`.
    # Only the shared monitor counts: the sharing panel's preview shows the bars too.
    width, height, rows = xdisplay.grab(presenter_display.name)
    shared_left = desktop[0] - monitor[0]
    expected = [(count, x + shared_left, y) for count, x, y in
                demo.find_bars(monitor[0], height, [row[3 * shared_left:] for row in rows])]

    def at(dx, dy):
        return bar[0] + dx, bar[1] + dy

    seen = []

    def bars_seen():
        seen[:] = demo.find_bars(*xdisplay.grab(viewer_display.name))
        return demo.bars_shown(seen, 1000, like=expected)

    demo.wait_until(bars_seen, "the presenter's screen on the guest's display", patience=30)
    # The bars' centres give the guest's offset to a pixel or so; the bars' edges give it exactly.
    guess = (round(seen[0][1] - expected[0][1]), round(seen[0][2] - expected[0][2]))
    bar = (round(expected[0][1]), round(expected[0][2]))
    before = (Screen(presenter_display), Screen(viewer_display))
    edges = (bar[0] - 60, bar[1] - 200, 620, 395)
    shift = min(((guess[0] + dx, guess[1] + dy) for dx in range(-2, 3) for dy in range(-2, 3)),
                key=lambda candidate: differing(*before, edges, candidate))
    print(f"demo: the guest shows the presenter's screen moved by {shift}")

    def on_guest(point):
        return point[0] + shift[0], point[1] + shift[1]

    # 1. The presenter's stroke reaches the guest once, in the colour the presenter sees.
    window = main_window(presenter_display)
    open_whiteboard(meeting, presenter_display, window)
    # The new panel makes the window taller, and a window that no longer fits below its top moves up.
    main = settled_origin(presenter_display, window)
    drag(presenter_display, at(40, -80), at(440, -80))
    probe = at(90, -80)
    drawn = demo.wait_until(lambda: (lambda s: s.pixel(*probe) if s.pixel(*probe) != (0, 255, 0) else None)(
        Screen(presenter_display)), "the presenter's stroke on its own display")
    demo.wait_until(lambda: close(Screen(viewer_display).pixel(*on_guest(probe)), drawn),
                    "the presenter's stroke, in its colour, on the guest's display", patience=15)
    print(f"demo: the presenter's stroke shows {drawn} on both displays")

    # 2. Every shape and a text: the guest's picture of the bars matches the presenter's screen, so each is there
    #    once and in place.
    for index in range(1, 10):
        click(presenter_display, main, TOOLS_BUTTON)
        time.sleep(0.4)
        click(presenter_display, main, tool_entry(TOOLS_BUTTON, index))
        time.sleep(0.3)
        left = -45 + 55 * (index - 1)
        drag(presenter_display, at(left + 5, -170), at(left + 50, -110), steps=4)
    click(presenter_display, main, TEXT_BUTTON)
    time.sleep(0.4)
    drag(presenter_display, at(300, 120), at(500, 170), steps=4)
    time.sleep(0.4)
    presenter_display.xdotool("type", "--delay", "30", "Nevaro whiteboard")
    presenter_display.xdotool("mousemove", *map(str, at(100, 150)), "click", "1")
    presenter_display.xdotool("mousemove", str(desktop[0] - 5), str(desktop[1] - 5))
    area = (bar[0] - 45, bar[1] - 175, 590, 350)
    shown = []

    def same_picture():
        shown[:] = [differing(Screen(presenter_display), Screen(viewer_display), area, shift)]
        return shown[0] < 0.01

    try:
        demo.wait_until(same_picture, "the guest's picture to match the presenter's drawing", patience=20)
    finally:
        print(f"demo: {shown[0]:.2%} of the drawn area differs between the displays")
    print("demo: the other nine shapes and a text show on the guest's display as on the presenter's")

    saved = Path(arguments.out).resolve() / "saved"
    saved.mkdir(parents=True, exist_ok=True)
    for old in saved.glob("*.png"):
        old.unlink()
    size = save_picture(presenter_display, main, SAVE_BUTTON, saved / "presenter")
    if size != desktop:
        raise demo.Failure(f"the presenter saved a picture of {size}")
    print(f"demo: the presenter saved the whiteboard as a PNG picture of {size[0]} x {size[1]}")

    # 3. Passive: a right click lets the mouse reach the pattern window while the stroke stays.
    presenter_display.xdotool("mousemove", *map(str, at(250, 150)), "click", "3")
    time.sleep(0.5)
    under = presenter_display.xdotool("getmouselocation", "--shell")
    beneath = presenter_display.xdotool("getwindowname", under.split("WINDOW=")[1].split()[0])
    if beneath == "WhiteBoard LayeredWindow":
        raise demo.Failure("the passive layer still takes the mouse")
    if close(Screen(presenter_display).pixel(*probe), (0, 255, 0), 4):
        raise demo.Failure("the stroke went with the right click")
    print(f"demo: after the right click the mouse reaches the window beneath ({under.split()[-1]}); the stroke stays")

    # 4. The guest, granted, draws: the stroke lands on the presenter's pixel under the guest's mouse.
    click(presenter_display, main, PARTICIPANTS_BUTTON)
    time.sleep(0.7)
    menu_guest = (main[0] + PARTICIPANTS_BUTTON[0] - 20, main[1] + PARTICIPANTS_BUTTON[1] + 37)
    presenter_display.xdotool("mousemove", str(menu_guest[0]), str(menu_guest[1]), "click", "1")
    guest_window = main_window(viewer_display)
    guest_main = window_origin(viewer_display, guest_window)
    # The grant brings the guest's whiteboard button, which blinks for a while.
    start = on_guest(at(40, 80))
    viewer_frame = window_at(viewer_display, start)
    meeting.buttons.click(viewer_display, guest_window, "whiteboard")
    demo.wait_until(lambda: layer_shown(viewer_display), "the guest's drawing layer")
    # The layer is mapped a moment before it lies over the viewer window, which takes a press until then.
    demo.wait_until(lambda: window_at(viewer_display, start) != viewer_frame, "the guest's layer under the mouse",
                    patience=15)
    drag(viewer_display, start, on_guest(at(400, 80)))
    # Far from where the stroke began: a press that missed the layer shows the guest's click mark there, whose
    # red name label would pass for the stroke. The fourth bar is yellow.
    guest_probe = at(300, 80)
    yellow = (255, 255, 0)
    guest_colour = demo.wait_until(
        lambda: (lambda s: s.pixel(*guest_probe) if not close(s.pixel(*guest_probe), yellow, 4) else None)(
            Screen(presenter_display)), "the guest's stroke on the presenter's display", patience=15)
    for dy in (-12, 12):
        if not close(Screen(presenter_display).pixel(guest_probe[0], guest_probe[1] + dy), yellow, 4):
            raise demo.Failure("the guest's stroke is not where the guest drew it")
    print(f"demo: the guest's stroke shows {guest_colour} on the presenter's pixel under the guest's mouse")

    size = save_picture(viewer_display, guest_main, GUEST_SAVE_BUTTON, saved / "guest")
    if size != monitor:
        raise demo.Failure(f"the guest saved a picture of {size}")
    print(f"demo: the guest saved the presenter's screen as a PNG picture of {size[0]} x {size[1]}")

    # 5. The guest's laser pointer shows under the guest's mouse while held, and goes on release.
    click(viewer_display, guest_main, GUEST_TOOLS_BUTTON)
    time.sleep(0.7)
    click(viewer_display, guest_main, LASER_POINTER_ENTRY)
    time.sleep(0.5)
    point = at(300, 0)
    viewer_display.xdotool("mousemove", *map(str, on_guest(point)), "mousedown", "1")
    plain = (255, 255, 0)
    demo.wait_until(lambda: not close(Screen(presenter_display).pixel(*point), plain, 4),
                    "the guest's pointer on the presenter's display", patience=15)
    viewer_display.xdotool("mouseup", "1")
    demo.wait_until(lambda: close(Screen(presenter_display).pixel(*point), plain, 4),
                    "the guest's pointer to go", patience=15)
    print("demo: the guest's pointer showed under its mouse and went on release")

    # 6. Closing withdraws the drawing from the guest's picture: the guest shows there again what it showed before
    #    anything was drawn (the picture that the presenter shares may have fewer colours than its screen).
    #    Reopening brings the drawing back. During a meeting the button of a shown panel rolls it up, which closes
    #    the whiteboard; the next click rolls it down and opens it.
    undrawn = before[1].pixel(*on_guest(probe))
    meeting.buttons.click(presenter_display, window, "whiteboard")
    meeting.buttons.wait_checked(presenter_display, window, "whiteboard", False)
    demo.wait_until(lambda: close(Screen(viewer_display).pixel(*on_guest(probe)), undrawn, 4),
                    "the drawing to leave the guest's picture", patience=15)
    meeting.buttons.click(presenter_display, window, "whiteboard")
    demo.wait_until(lambda: close(Screen(viewer_display).pixel(*on_guest(probe)), drawn),
                    "the drawing to come back to the guest's picture", patience=15)
    print("demo: closing withdrew the drawing and reopening brought it back")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro and nevaro-server")
    parser.add_argument("--out", default="build/whiteboard-demo", help="where the screenshots go")
    parser.add_argument("--compositor", action="store_true", help="run picom on the presenter's display")
    parser.add_argument("--monitors", action="store_true", help="give the presenter two monitors and share the right")
    arguments = parser.parse_args()
    children = demo.Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-whiteboard-"))
    try:
        try:
            status = run(arguments, work, children, displays)
        except (demo.Failure, OSError, subprocess.CalledProcessError) as failure:
            print(f"demo: FAILED: {failure}", file=sys.stderr)
            demo.show_logs(work)
            status = 1
        finally:
            demo.take_screenshots(displays, Path(arguments.out).resolve())
            children.end_all()
        return 1 if demo.sanitizer_reports(work) else status
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
