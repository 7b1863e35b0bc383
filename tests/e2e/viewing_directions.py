#!/usr/bin/env python3
"""An organizer who only watches, in two meetings of real clients and the local server, each client on a display of
its own.

    tests/e2e/viewing_directions.py [--bin build/bin] [--out build/viewing-directions]

The organizer's profile asks for the viewing direction at each start, and the organizer answers on the Start Session
panel as a user would:

- View: the first guest is asked to become the presenter, and a second guest who joins while that answer is pending is
  not asked; the first guest accepts, shares its screen, and the organizer and the second guest see it.
- View & Control: the guest is asked the same with remote control; once it presents, the organizer's clicks reach the
  guest's display, and clipboard text crosses between the two, once each way and never back, only while the
  organizer holds control. Each client's log counts the clipboard messages it received.

Exit status 0 when every step showed what it should; 1 otherwise. Screenshots of the displays, and of each question
as it was asked, go to the output folder.
"""

import re
import secrets
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
import demo  # noqa: E402
import session_controls as controls  # noqa: E402
import xdisplay  # noqa: E402

# The profile's initial viewing direction that has the organizer choose at the start, and the two choices used here.
ASKED_AT_START = 3
VIEW, VIEW_AND_CONTROL = 1, 2
# The viewing-direction page's radio buttons and its OK button, from the main window's top-left corner, with the
# Start Session panel first below the tool bar.
DIRECTION_CHOICES = {VIEW: (40, 105), VIEW_AND_CONTROL: (40, 126)}
DIRECTION_OK = (198, 145)
# What the organizer's log says when the start waits for the viewing direction.
ASKING = "the viewing direction is asked at the start"
REQUEST_TITLE = "^Switch Presenter Request$"
# Seconds after which a click that did not arrive is repeated.
CLICK_AGAIN = 3.0
# A clipboard message as the receiving client logs it.
CLIPBOARD_RECEIVED = re.compile(r"onModuleMessage (?:Presenter|Viewer): sender: \d+, command: 20 - ")


class Failure(demo.Failure):
    pass


def ask_direction_at_start(meeting):
    """Gives the organizer's account a standard profile that asks for the viewing direction at each start, as the
    profile manager stores it."""
    options = f"<options><initial_viewing_direction>{ASKED_AT_START}</initial_viewing_direction></options>"
    with sqlite3.connect(meeting.data / "nevaro.db") as database:
        database.execute("INSERT INTO profiles (login, name, standard, options) VALUES (?, '', 1, ?)",
                         (meeting.login, options))


def start_organizer(meeting, display, direction, out, picture):
    """The organizer, starting the meeting with the key and answering the viewing-direction page with `direction`;
    its client once the meeting runs. The page's screenshot goes to `out` under the name `picture`."""
    process, folder = meeting.launch_presenter(display)
    organizer = controls.Client("the organizer", display, folder)
    window = organizer.main_window()
    # The page shows once the profiles are loaded and the start asks for the direction; the window answers a ping
    # once it has been drawn.
    demo.wait_until(lambda: ASKING in organizer.log() or "Orv::onSessionCreated" in organizer.log(),
                    "the viewing-direction page")
    if "Orv::onSessionCreated" in organizer.log():
        raise Failure("the meeting started without asking for the viewing direction")
    if not xdisplay.ping(int(window), display_name=display.name):
        raise Failure("the organizer's window does not answer")
    display.screenshot(out / f"{picture}.png")
    left, top = display.geometry(window)[:2]
    for x, y in (DIRECTION_CHOICES[direction], DIRECTION_OK):
        display.xdotool("mousemove", str(left + x), str(top + y), "click", "1")
    meeting.wait_created(process, folder)
    if "-------- START SESSION" not in organizer.log():
        raise Failure("the organizer's log shows no start")
    return organizer


def join(meeting, display, name):
    """A guest who joins by the meeting's link; it sees no screen yet, as nobody presents."""
    meeting.start_guest(display, name, wait_for_viewer=False)
    guest = controls.Client(name, display, controls.user_folder(meeting.work, name.lower()))
    guest.main_window()
    return guest


def wait_question(client, out, picture):
    """Waits for the question whether to become the presenter on the client's display, and keeps a screenshot."""
    demo.wait_until(lambda: client.display.windows("--name", REQUEST_TITLE), f"the question to {client.name}")
    client.display.screenshot(out / picture)


def becomes_presenter(pictures, guest, viewers):
    """The guest accepts, shares its screen, and every viewer sees its pattern; the pattern as the guest shows it."""
    controls.accept_presenter_request(guest)
    controls.share_screen(pictures, guest)
    shown = demo.wait_until(lambda: (lambda found: demo.bars_shown(found, 1000) and found)(guest.bars()),
                            "the pattern on the guest's own screen")
    minimum = min(count for count, _, _ in shown) // 8
    for viewer in viewers:
        demo.wait_until(lambda: demo.bars_shown(viewer.bars(), minimum, like=shown),
                        f"{guest.name}'s screen on {viewer.name}'s display")
    return shown


def requests_sent(organizer):
    return organizer.log().count("sendBecomePresenterRequest: viewer_id:")


def meeting_view(arguments, work, children, displays, out):
    """Direction View with two guests: only the first is asked."""
    binaries = Path(arguments.bin).resolve()
    meeting = demo.Meeting(binaries, work, children)
    ask_direction_at_start(meeting)
    pictures = controls.Pictures(binaries)
    print(f"viewing directions: View: server {meeting.web}, meeting key {meeting.key}")
    organizer_display = displays["view-organizer"] = demo.Display(children, "organizer", demo.PRESENTER_SIZE)
    guest_display = displays["view-guest"] = demo.Display(children, "guest", demo.VIEWER_SIZE)
    third_display = displays["view-third"] = demo.Display(children, "third", controls.THIRD_SIZE)
    controls.show_pattern(children, guest_display)

    organizer = start_organizer(meeting, organizer_display, VIEW, out, "view-page")
    guest = join(meeting, guest_display, "Guest")
    wait_question(guest, out, "view-question.png")
    if requests_sent(organizer) != 1:
        raise Failure(f"the organizer asked {requests_sent(organizer)} times for the first guest")

    # A second guest while the first one's answer is pending: the organizer handles its arrival and asks nobody.
    third = join(meeting, third_display, "Third")
    demo.wait_until(lambda: organizer.log().count("OnViewerJoined, viewer_id:") >= 2,
                    "the organizer to see the second guest arrive")
    if requests_sent(organizer) != 1 or third_display.windows("--name", REQUEST_TITLE):
        raise Failure("the second guest was asked to present as well")

    becomes_presenter(pictures, guest, (organizer, third))
    if requests_sent(organizer) != 1 or third_display.windows("--name", REQUEST_TITLE):
        raise Failure("someone else was asked once the guest presented")
    # Control would have come with the role, before the guest shared anything.
    if "has remote control." in guest.log():
        raise Failure("the organizer took remote control with View")
    print("viewing directions: View: the first guest was asked, presents, and both others see its screen")


def copy(children, client, text):
    """Copies the text on the client's display as another program would: xclip owns the clipboard until someone
    else takes it."""
    process = children.start(f"xclip ({client.name})", ["xclip", "-quiet", "-selection", "clipboard"],
                             env=client.display.environment(), stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL)
    process.stdin.write(text.encode())
    process.stdin.close()
    demo.wait_until(lambda: pasted(client) == text, f"{client.name}'s own copy")


def pasted(client):
    """The text of the clipboard on the client's display, or None."""
    try:
        done = subprocess.run(["xclip", "-o", "-selection", "clipboard"], env=client.display.environment(),
                              capture_output=True, timeout=5)
    except subprocess.TimeoutExpired:
        return None
    return done.stdout.decode(errors="replace") if done.returncode == 0 else None


def clipboard_received(client):
    return len(CLIPBOARD_RECEIVED.findall(client.log()))


def crosses(children, source, target, text):
    copy(children, source, text)
    demo.wait_until(lambda: pasted(target) == text, f"the text copied by {source.name} on {target.name}'s display")


def control(pictures, buttons, presenter, holder, give):
    """The presenter gives or takes back remote control in its participant list; the holder's remote keyboard
    button follows."""
    shown = demo.wait_until(lambda: buttons.locate(presenter.display, presenter.window, "session_information_panel"),
                            f"{presenter.name}'s participant list button")
    if not shown[2]:
        buttons.open(presenter.display, presenter.window, "session_information_panel")
    pictures.choose_first(presenter.display, presenter.window, "remote_control" if give else "remote_control_active")
    demo.wait_until(lambda: bool(buttons.locate(holder.display, holder.window, "remote_keyboard")) == give,
                    f"{holder.name}'s remote keyboard button to {'show' if give else 'go'}")


def meeting_view_and_control(arguments, work, children, displays, out):
    """Direction View & Control: remote control comes with the role, and the clipboard crosses with it."""
    binaries = Path(arguments.bin).resolve()
    meeting = demo.Meeting(binaries, work, children)
    ask_direction_at_start(meeting)
    pictures = controls.Pictures(binaries)
    buttons = demo.Buttons(binaries)
    print(f"viewing directions: View & Control: server {meeting.web}, meeting key {meeting.key}")
    organizer_display = displays["control-organizer"] = demo.Display(children, "organizer", demo.PRESENTER_SIZE)
    guest_display = displays["control-guest"] = demo.Display(children, "guest", demo.VIEWER_SIZE)
    controls.show_pattern(children, guest_display)
    pattern = guest_display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$")[0]

    organizer = start_organizer(meeting, organizer_display, VIEW_AND_CONTROL, out, "control-page")
    guest = join(meeting, guest_display, "Guest")
    wait_question(guest, out, "control-question.png")
    becomes_presenter(pictures, guest, (organizer,))
    demo.wait_until(lambda: buttons.locate(organizer.display, organizer.window, "remote_keyboard"),
                    "the organizer's remote keyboard button")
    # The guest is told who controls its screen, as when it gives control itself.
    demo.wait_until(lambda: "Presenter\nhas remote control." in guest.log(), "the guest's notice of remote control")

    # The organizer's click on the guest's pattern, in its viewer, activates the pattern window on the guest's display.
    guest_display.xdotool("windowactivate", "--sync", guest.window)
    if guest_display.xdotool("getactivewindow") == pattern:
        raise Failure("the guest's pattern window stayed active")
    # A click that comes while the viewer still settles may get lost, as a user's may; the user clicks again.
    last_click = [0.0]

    def click_arrived():
        if guest_display.xdotool("getactivewindow") == pattern:
            return True
        if time.monotonic() - last_click[0] > CLICK_AGAIN:
            red = organizer.bars()[-1]
            organizer_display.xdotool("mousemove", str(round(red[1])), str(round(red[2])), "click", "1")
            last_click[0] = time.monotonic()
        return False

    demo.wait_until(click_arrived, "the organizer's click on the guest's pattern window")
    print("viewing directions: View & Control: the guest presents under the organizer's remote control")

    # The clipboard, once each way: the text that arrives is not sent back.
    mark = secrets.token_hex(4)
    crosses(children, guest, organizer, f"from the guest {mark}")
    crosses(children, organizer, guest, f"from the organizer {mark}")
    # Without control, nothing crosses. Whatever was sent before control came back arrives before what is sent
    # after, so the counts then tell.
    control(pictures, buttons, guest, organizer, give=False)
    copy(children, guest, f"the guest alone {mark}")
    copy(children, organizer, f"the organizer alone {mark}")
    control(pictures, buttons, guest, organizer, give=True)
    crosses(children, guest, organizer, f"again from the guest {mark}")
    crosses(children, organizer, guest, f"again from the organizer {mark}")
    counts = clipboard_received(organizer), clipboard_received(guest)
    if counts != (2, 2):
        raise Failure(f"the organizer received {counts[0]} clipboard texts and the guest {counts[1]}, not 2 each")
    print("viewing directions: View & Control: clipboard text crossed once each way, and only under control")


def main():
    arguments = demo.script_arguments(__doc__, "build/viewing-directions")
    if demo.missing_tool("viewing directions", ("Xvfb", "openbox", "xdotool", "xclip")):
        return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    out = Path(arguments.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png"):
        old.unlink()
    work = Path(tempfile.mkdtemp(prefix="nevaro-directions-"))
    status = 0
    try:
        for name, meeting in (("view", meeting_view), ("control", meeting_view_and_control)):
            children = demo.Children()
            displays = {}
            folder = work / name
            folder.mkdir()
            try:
                meeting(arguments, folder, children, displays, out)
            except (demo.Failure, OSError, subprocess.CalledProcessError) as failure:
                print(f"viewing directions: FAILED: {failure}", file=sys.stderr)
                for client in ("presenter", "guest", "third"):
                    text = demo.log_text(controls.user_folder(folder, client))
                    if text:
                        print(f"viewing directions: the end of the {client}'s log:\n"
                              + "\n".join(text.splitlines()[-15:]), file=sys.stderr)
                status = 1
            finally:
                demo.take_screenshots(displays, out, clear=False)
                children.end_all()
            if demo.sanitizer_reports(folder, ("presenter", "guest", "third")):
                status = 1
            if status:
                break
        return status
    finally:
        if arguments.keep:
            print(f"viewing directions: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
