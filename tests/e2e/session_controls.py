#!/usr/bin/env python3
"""The session's controls in a meeting of three real clients and the local server, each client on a display of its own.

    tests/e2e/session_controls.py [--bin build/bin] [--out build/session-controls]

The meeting is the one of scripts/demo.py with a second guest, "Third", whose display is smaller than the presenter's.
Every step clicks what a user clicks, found on the screen by its picture, and waits for what the others must see:

- pause: the viewers' picture stands still under the pause cover while the presenter's screen changes, and moves on
  after the resume;
- lock: a newcomer is refused while the session is locked;
- record: the recording is a file that plays back to the presenter's screen, and the viewers are told of it;
- zoom: Third's viewer shows the screen reduced, then pixel for pixel, then reduced again;
- roles: the presenter role goes from the presenter to the guest and back through the Presenter box, the request
  being accepted each time; the tool bars follow the roles, and Third sees whoever presents; while the guest
  presents, the presenter (who organizes the meeting) chooses itself, the guest is asked whether to hand the role
  over, keeps it with Return, and the presenter is told; remote control is given to the guest with the Control box
  and taken back;
- highlighter: it marks the desktop yellow, the main window stays usable under it, and its button ends it;
- a join by link refused by the lock leaves the link's key and name in the join form: Return joins once the lock is
  off.

Exit status 0 when every step showed what it should; 1 otherwise. Screenshots of all displays go to the output folder.
"""

import argparse
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
import demo  # noqa: E402
import xdisplay  # noqa: E402
from clients import (ANNOTATION, LOCK, PAUSE, RECORDING, TOOLBAR_FIRST, TOOLBAR_STEP, ZOOM, Client, Pictures,  # noqa: E402
                     accept_presenter_request,
                     show_pattern, user_folder)

THIRD_SIZE = (1024, 600)
# The Back Monitor's choice of what is shared, from the main window's top-left corner, when it is the first panel.
SHARING_CHOICE = (123, 92)
# The pause cover halves the picture's brightness.
DIMMED = [tuple(c // 2 for c in colour) for colour in xdisplay.PATTERN_COLOURS]


def spacing(found):
    """The distance from the first bar's middle to the last one's."""
    return found[-1][1] - found[0][1]


def dimmed_bars(display):
    """Where the pause cover's halved pattern colours show, as `find_bars` says it."""
    width, height, rows = xdisplay.grab(display.name)
    saved = xdisplay.PATTERN_COLOURS
    try:
        xdisplay.PATTERN_COLOURS = DIMMED
        return demo.find_bars(width, height, rows, tolerance=24)
    finally:
        xdisplay.PATTERN_COLOURS = saved


def read_ppm(path):
    data = path.read_bytes()
    match = re.match(rb"P6\n(\d+) (\d+)\n255\n", data)
    width, height = int(match[1]), int(match[2])
    pixels = data[match.end():]
    return width, height, [pixels[y * width * 3:(y + 1) * width * 3] for y in range(height)]


def keep_presenter_role(client, shown):
    """Answers the question whether to hand the presenter role over with its default button, No; the screen with
    the question goes into `shown`."""
    def question():
        return [window for window in client.display.windows("--name", "^Nevaro$") if window != client.window]

    asked = demo.wait_until(question, f"the question to {client.name}")
    shown["role-question"] = xdisplay.grab(client.display.name)
    client.display.xdotool("windowactivate", "--sync", asked[0], "key", "Return")
    demo.wait_until(lambda: not question(), f"{client.name}'s answer")


def share_screen(pictures, client):
    """Has a presenter who shares nothing yet share the whole screen from the Back Monitor."""
    buttons = demo.Buttons(pictures.binaries)
    found = demo.wait_until(lambda: buttons.locate(client.display, client.window, "application_selection"),
                            f"{client.name}'s Back Monitor button")
    if not found[2]:
        buttons.open(client.display, client.window, "application_selection")
    left, top = client.display.geometry(client.window)[:2]
    x, y = left + SHARING_CHOICE[0], top + SHARING_CHOICE[1]
    client.display.xdotool("mousemove", str(x), str(y), "click", "1", "sleep", "0.3", "key", "Down", "Return")


def run(arguments, work, children, displays, shown):
    binaries = Path(arguments.bin).resolve()
    meeting = demo.Meeting(binaries, work, children)
    pictures = Pictures(binaries)
    print(f"session controls: server {meeting.web}, meeting key {meeting.key}")
    presenter_display = displays["presenter"] = demo.Display(children, "presenter", demo.PRESENTER_SIZE)
    guest_display = displays["guest"] = demo.Display(children, "guest", demo.VIEWER_SIZE)
    third_display = displays["third"] = demo.Display(children, "third", THIRD_SIZE)
    show_pattern(children, presenter_display)

    recordings = work / "recordings"
    recordings.mkdir()
    meeting.start_presenter(presenter_display, [f"SAVED_REC_LOCATION={recordings}"])
    meeting.start_guest(guest_display, "Guest")
    meeting.start_guest(third_display, "Third")
    presenter = Client("the presenter", presenter_display, user_folder(work, "presenter"))
    guest = Client("the guest", guest_display, user_folder(work, "guest"))
    third = Client("Third", third_display, user_folder(work, "third"))
    for client in (presenter, guest, third):
        client.main_window()

    expected = presenter.bars()
    if not demo.bars_shown(expected, 1000):
        raise Failure("the pattern is not on the presenter's display")
    minimum = min(count for count, _, _ in expected) // 8
    for client in (guest, third):
        demo.wait_until(lambda: demo.bars_shown(client.bars(), minimum, like=expected),
                        f"the presenter's screen on {client.name}'s display")
    print("session controls: both viewers see the presenter's screen")

    # Pause: the guest's picture stands still under the cover while the pattern moves on the presenter's screen.
    pictures.click_button(presenter.display, presenter.window, PAUSE, "pause_on", then="pause_off")
    frozen = demo.wait_until(lambda: (lambda found: demo.bars_shown(found, minimum) and found)(
        dimmed_bars(guest.display)), "the pause cover on the guest's picture")
    pattern = presenter.display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$")[0]
    presenter.display.xdotool("windowmove", pattern, "150", "250")
    demo.wait_until(lambda: demo.bars_shown(presenter.bars(), 1000) and presenter.bars()[0][1] > expected[0][1] + 80,
                    "the pattern's move on the presenter's screen")
    moved = presenter.bars()

    # Lock, meanwhile: a newcomer is refused.
    pictures.click_button(presenter.display, presenter.window, LOCK, "lock_off", then="lock_on")
    late_display = displays["late"] = demo.Display(children, "late", THIRD_SIZE)
    late = meeting.start_guest(late_display, "Late", wait_for_viewer=False)
    demo.wait_until(lambda: "Session has been locked" in demo.log_text(user_folder(work, "late")),
                    "the newcomer's notice that the session is locked")
    if late_display.windows("--name", "^Nevaro - Presenter's screen$"):
        raise Failure("the newcomer got into the locked session")
    late.terminate()
    late.wait(timeout=30)
    pictures.click_button(presenter.display, presenter.window, LOCK, "lock_on", then="lock_off")
    print("session controls: the locked session refused a newcomer")

    still = dimmed_bars(guest.display)
    if not demo.bars_shown(still, minimum) or abs(still[0][1] - frozen[0][1]) > 4:
        raise Failure(f"the paused picture moved: {demo.describe(frozen)} became {demo.describe(still)}")
    pictures.click_button(presenter.display, presenter.window, PAUSE, "pause_off", then="pause_on")
    demo.wait_until(lambda: (lambda found: demo.bars_shown(found, minimum, like=moved)
                             and found[0][1] > frozen[0][1] + 50)(guest.bars()),
                    "the moved pattern on the guest's display after the resume")
    print("session controls: the pause froze the viewer's picture, the resume moved it on")

    # Recording: a file that plays back to the presenter's screen; the viewers hear of it.
    pictures.click_button(presenter.display, presenter.window, RECORDING, "recorder_off", then="recorder_on")
    demo.wait_until(lambda: "Presenter is recording the session" in third.log(), "Third's notice of the recording")
    demo.wait_until(lambda: any(path.stat().st_size > 10_000 for path in recordings.glob("*.$$$")),
                    "the recording's pictures")
    pictures.click_button(presenter.display, presenter.window, RECORDING, "recorder_on", then="recorder_off")
    recorded = demo.wait_until(lambda: list(recordings.glob("*.nev")), "the finished recording")[0]
    played = work / "played.ppm"
    subprocess.run([str(binaries / "play_recording"), str(recorded), str(played)], check=True)
    width, height, rows = read_ppm(played)
    shown["recording"] = (width, height, rows)
    if (width, height) != demo.PRESENTER_SIZE or not demo.bars_shown(demo.find_bars(width, height, rows), 1000,
                                                                     like=moved):
        raise Failure("the recording does not play back to the presenter's screen")
    print(f"session controls: the recording {recorded.name} plays back to the presenter's screen")

    # Zoom: Third's display is smaller than the presenter's screen.
    fitted = spacing(third.bars())
    if fitted > 0.95 * spacing(moved):
        raise Failure(f"Third's viewer does not fit the screen to its window: {fitted:.0f} pixels wide")
    pictures.click_button(third.display, third.window, ZOOM, "zoom_off", then="zoom_on")
    demo.wait_until(lambda: abs(spacing(third.bars()) - spacing(moved)) < 4, "Third's picture pixel for pixel")
    pictures.click_button(third.display, third.window, ZOOM, "zoom_on", then="zoom_off")
    demo.wait_until(lambda: abs(spacing(third.bars()) - fitted) < 4, "Third's picture fitted again")
    print(f"session controls: the zoom showed Third the screen at {fitted:.0f} and {spacing(moved):.0f} pixels wide")

    # The presenter role to the guest, who shares its screen; the tool bars follow.
    pictures.choose_first(presenter.display, presenter.window, "presenter")
    accept_presenter_request(guest)
    pictures.wait_button(guest.display, guest.window, PAUSE, "pause_on")
    pictures.wait_button(presenter.display, presenter.window, ZOOM, "zoom_off")
    demo.wait_until(lambda: not guest.display.windows("--name", "^Nevaro - Presenter's screen$"),
                    "the guest's viewer window to close")
    guest_pattern_window = show_pattern(children, guest.display)
    share_screen(pictures, guest)
    guest_pattern = demo.wait_until(lambda: (lambda found: demo.bars_shown(found, 1000) and found)(guest.bars()),
                                    "the pattern on the guest's own screen")
    for viewer in (third, presenter):
        demo.wait_until(lambda: demo.bars_shown(viewer.bars(), minimum, like=guest_pattern),
                        f"the guest's screen on {viewer.name}'s display")
    print("session controls: the guest presents; the others see the guest's screen")

    # The organizer chooses itself while the guest presents: the guest is asked, and its Return (the question's
    # default) keeps the role; the organizer hears of it and the guest goes on presenting.
    pictures.choose_first(presenter.display, presenter.window, "presenter")
    keep_presenter_role(guest, shown)
    demo.wait_until(lambda: "Guest did not hand the presenter role over." in presenter.log(),
                    "the presenter's notice that the guest kept the role")
    pictures.wait_button(guest.display, guest.window, PAUSE, "pause_on")
    print("session controls: the guest, asked by the organizer, kept the presenter role")

    # And back to the presenter, who shares its screen again, with the tool bar of a presenter. The guest's pattern
    # goes, so that only the presenter's shows on the guest's display.
    guest_pattern_window.terminate()
    guest_pattern_window.wait(timeout=10)
    pictures.choose_first(guest.display, guest.window, "presenter")
    accept_presenter_request(presenter)
    for slot, look in ((PAUSE, "pause_on"), (RECORDING, "recorder_off"), (LOCK, "lock_off")):
        pictures.wait_button(presenter.display, presenter.window, slot, look)
    pictures.wait_button(guest.display, guest.window, ZOOM, "zoom_off")
    share_screen(pictures, presenter)
    for viewer in (third, guest):
        demo.wait_until(lambda: demo.bars_shown(viewer.bars(), minimum, like=moved),
                        f"the presenter's screen on {viewer.name}'s display again")
    print("session controls: the role went back to the presenter")

    # Remote control to the guest, and back.
    buttons = demo.Buttons(binaries)
    pictures.choose_first(presenter.display, presenter.window, "remote_control")
    demo.wait_until(lambda: buttons.locate(guest.display, guest.window, "remote_keyboard"),
                    "the guest's remote keyboard button")
    pictures.choose_first(presenter.display, presenter.window, "remote_control_active")
    demo.wait_until(lambda: not buttons.locate(guest.display, guest.window, "remote_keyboard"),
                    "the guest's remote keyboard button to go")
    print("session controls: remote control went to the guest and back")

    highlighter(presenter)
    join_again_after_the_lock(pictures, presenter, meeting, children, displays, work)
    return 0


def yellower(before, after):
    """Whether `after` is `before` under the highlighter's translucent yellow."""
    return after[2] <= before[2] * 0.7 + 8 and after[0] >= before[0] * 0.6 + 80 and after[1] >= before[1] * 0.6 + 80


def marker_lit(display, window):
    """Whether the highlighter's button shows its pen filled yellow, as it does while the highlighter draws. Its two
    looks differ in colour alone, where the tool bar's pictures are told apart by brightness."""
    left, top = display.geometry(window)[:2]
    x = left + TOOLBAR_FIRST[0] + TOOLBAR_STEP * ANNOTATION
    y = top + TOOLBAR_FIRST[1]
    rows = xdisplay.grab(display.name)[2]
    pixels = [rows[y + dy][3 * (x + dx):3 * (x + dx) + 3] for dy in range(0, 3) for dx in range(-1, 2)]
    return any(pixel[0] - pixel[2] > 40 for pixel in pixels)


def click_marker(display, window, lit):
    left, top = display.geometry(window)[:2]
    display.xdotool("mousemove", str(left + TOOLBAR_FIRST[0] + TOOLBAR_STEP * ANNOTATION),
                    str(top + TOOLBAR_FIRST[1]), "click", "1")
    demo.wait_until(lambda: marker_lit(display, window) == lit,
                    "the highlighter's button " + ("lit" if lit else "no longer lit"))


def highlighter(presenter):
    display, window = presenter.display, presenter.window
    if marker_lit(display, window):
        raise Failure("the highlighter's button is lit before it was pressed")
    click_marker(display, window, True)
    left, top, width, height = display.geometry(window)
    screen_width, screen_height = xdisplay.grab(display.name)[:2]
    # A spot of the desktop beside the main window, and where the marker's middle falls for it.
    spot = (40 if left > screen_width // 2 else min(screen_width - 80, left + width + 40), screen_height - 80)
    mark = (spot[0] + 13, spot[1] + 13)

    def at_mark():
        return xdisplay.grab(display.name)[2][mark[1]][3 * mark[0]:3 * mark[0] + 3]

    colour = at_mark()
    display.xdotool("mousemove", str(spot[0]), str(spot[1]), "click", "1")
    demo.wait_until(lambda: yellower(colour, at_mark()), "the highlighter's dot on the desktop")
    # Over the program's own window the click reaches the button, which ends the highlighter.
    click_marker(display, window, False)
    print("session controls: the highlighter marked the desktop, and its button under it ended it")


def join_again_after_the_lock(pictures, presenter, meeting, children, displays, work):
    pictures.click_button(presenter.display, presenter.window, LOCK, "lock_off", then="lock_on")
    later_display = displays["later"] = demo.Display(children, "later", THIRD_SIZE)
    later = meeting.start_guest(later_display, "Later", wait_for_viewer=False)
    demo.wait_until(lambda: "Session has been locked" in demo.log_text(user_folder(work, "later")),
                    "the later newcomer's notice that the session is locked")
    pictures.click_button(presenter.display, presenter.window, LOCK, "lock_on", then="lock_off")
    window = demo.wait_until(lambda: later_display.windows("--name", "^Nevaro$"), "the later newcomer's window")[0]
    # The join form holds what the link gave: Return, as the user would press it, joins.
    later_display.xdotool("windowactivate", "--sync", window)
    later_display.xdotool("key", "Return")
    demo.wait_until(lambda: later_display.windows("--name", "^Nevaro - Presenter's screen$"),
                    "the later newcomer's viewer window after Join was pressed again")
    if later.poll() is not None:
        raise Failure("the later newcomer ended")
    print("session controls: a join by link refused by the lock joined with Return once the lock was off")


class Failure(demo.Failure):
    pass


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro, nevaro-server and the helpers")
    parser.add_argument("--out", default="build/session-controls", help="where the screenshots go")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder, and say where it is")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool"):
        if shutil.which(tool) is None:
            print(f"session controls: {tool} is missing (scripts/setup.sh installs it)", file=sys.stderr)
            return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = demo.Children()
    displays = {}
    # Pictures that are no screenshot, such as the recording's last one.
    shown = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-controls-"))
    Path(arguments.out).resolve().mkdir(parents=True, exist_ok=True)
    try:
        try:
            status = run(arguments, work, children, displays, shown)
        except (demo.Failure, OSError, subprocess.CalledProcessError) as failure:
            print(f"session controls: FAILED: {failure}", file=sys.stderr)
            for name in ("presenter", "guest", "third"):
                text = demo.log_text(user_folder(work, name))
                print(f"session controls: the end of {name}'s log:\n" + "\n".join(text.splitlines()[-15:]),
                      file=sys.stderr)
            status = 1
        finally:
            demo.take_screenshots(displays, Path(arguments.out).resolve())
            for name, picture in shown.items():
                xdisplay.write_png(Path(arguments.out).resolve() / f"{name}.png", *picture)
            children.end_all()
        return 1 if demo.sanitizer_reports(work, ("presenter", "guest", "third")) else status
    finally:
        if arguments.keep:
            print(f"session controls: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
