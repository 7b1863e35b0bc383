#!/usr/bin/env python3
"""What a participant who joins late finds, and a presenter role that stays where it is, in a meeting of three real
clients and the local server, each client on a display and with a sound server of its own.

    tests/e2e/late_joiner.py [--bin build/bin] [--out build/late-joiner]

The presenter organizes the meeting, with the logo that its account's branding on the server gives it, and records
it. The guest joins and is renamed by the presenter, with a comma in its new name; it joins the voice conference that
the presenter holds, shows the sign "I have a question" and mutes its microphone. Then Third joins, and must find in
its participant list every row as the other two show it: name, colour, sign and voice status. It must show the
organizer's logo and be told that the meeting is being recorded.

Then the presenter asks the guest to take over and the guest says no; it asks again and withdraws the question before
the guest answers. Each time the presenter goes on presenting: Third and the guest see its screen, and the tool bars
are a presenter's and a viewer's, and the presenter's and the guest's windows look as they did before the question.

Exit status 0 when every step showed what it should; 1 otherwise. Screenshots of all displays at every step go to the
output folder.
"""

import shutil
import signal
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
import demo  # noqa: E402
import sound  # noqa: E402
import voice_demo  # noqa: E402
import xdisplay  # noqa: E402
from clients import (PARTICIPANT_SIGNS, PAUSE, RECORDING, SIGN_PICTURE, ZOOM, Client, Pictures,  # noqa: E402
                     show_pattern, user_folder)

NAMES = ("presenter", "guest", "third")
NEW_NAME = "Bea, guest"
LOGO_SIZE = (200, 50)
LOGO_COLOURS = ((0xFF, 0x80, 0x00), (0x60, 0x00, 0xA0))
# The participant list's rows, from the Presenter box's sign: the first row's middle, the step to the next, and within
# a row, from its left edge, the swatch under that sign, the sign, the voice status and the menu button. A row's
# picture runs from its left edge to the end of the voice status, and ROW_HALF above and below its middle.
FIRST_ROW_BELOW_SIGN = 55
ROW_STEP = 21
ROW_HALF = 9
# From a swatch's middle to a point of the row beside it, clear of the dot.
SWATCH_CLEARANCE = 8
SWATCH_CELL = 8
SIGN_CELL = 157
VOICE_CELL = 199
MENU_CELL = 220
ROW_WIDTH = 209
# What a notice covers of the screen's bottom right-hand corner, at the least.
NOTICE_SIZE = (200, 80)
SIGN_LOOKS = ["agree", "disagree", "faster", "slower", "satisfied", "unsatisfied", "question", "want_to_talk", "away"]
VOICE_LOOKS = ["unmuted", "muted", "speaking", "force_muted"]
SHOTS = []


def snap(displays, step):
    """Pictures of every display, named after the step."""
    for name, display in displays.items():
        SHOTS.append((f"{step}-{name}", xdisplay.grab(display.name)))


def run(arguments, work, children, displays):
    binaries = Path(arguments.bin).resolve()
    # The organizer's logo is the one its account's branding on the server gives it.
    branding = work / "server" / "branding"
    branding.mkdir(parents=True)
    xdisplay.write_png(branding / "companylogo.png", *LOGO)
    meeting = demo.Meeting(binaries, work, children, voice_port=sound.free_udp_port())
    pictures = Pictures(binaries)
    buttons = demo.Buttons(binaries)
    print(f"late joiner: server {meeting.web}, meeting key {meeting.key}")
    sounds = {name: sound.SoundServer(children, name, work / f"{name}-sound") for name in NAMES}
    for name, size in zip(NAMES, (demo.PRESENTER_SIZE, demo.VIEWER_SIZE, demo.VIEWER_SIZE)):
        displays[name] = demo.Display(children, name, size)
    presenter, guest, third = (Client(f"the {name}", displays[name], user_folder(work, name)) for name in NAMES)
    show_pattern(children, presenter.display)

    # The presenter organizes the meeting and records it.
    recordings = work / "recordings"
    recordings.mkdir()
    meeting.start_presenter(presenter.display, [f"SAVED_REC_LOCATION={recordings}"], sound=sounds["presenter"])
    presenter.main_window()
    pictures.click_button(presenter.display, presenter.window, RECORDING, "recorder_off", then="recorder_on")
    expected = presenter.bars()
    if not demo.bars_shown(expected, 1000):
        raise Failure("the pattern is not on the presenter's display")
    minimum = min(count for count, _, _ in expected) // 8

    # The guest joins and is renamed by the organizer, with a comma in its new name.
    meeting.start_guest(guest.display, "Guest", sound=sounds["guest"])
    guest.main_window()
    own = wait_rows(pictures, guest, 2)[0]
    renamed = wait_rows(pictures, presenter, 2)[1]
    open_row_menu(presenter, renamed)
    # The organizer's menu on a guest outside the voice conference: Rename, Disconnect, URL Push, Change color.
    choose_entry(presenter, 1)
    dialog = demo.wait_until(lambda: [window for window in presenter.display.windows("--name", "^Nevaro$")
                                      if window != presenter.window], "the rename dialog")[0]
    presenter.display.xdotool("windowactivate", "--sync", dialog, "key", "ctrl+a", "type", "--delay", "20",
                              NEW_NAME)
    presenter.display.xdotool("key", "Return")
    demo.wait_until(lambda: wait_rows(pictures, presenter, 2)[1].picture != renamed.picture,
                    "the new name in the presenter's list")
    demo.wait_until(lambda: wait_rows(pictures, guest, 2)[0].picture != own.picture, "the new name in the guest's list")
    snap(displays, "1-renamed")

    # The presenter holds a voice conference; the guest joins it from the dialog it is offered, then shows its sign
    # and mutes its microphone, both from its own row.
    voice_demo.start_conference(buttons, presenter.display, presenter.folder)
    dialog = demo.wait_until(lambda: guest.display.windows("--name", "^Nevaro Voice Conference$"),
                             "the device dialog on the guest")[0]
    guest.display.xdotool("windowactivate", "--sync", dialog, "key", "--clearmodifiers", "Return")
    demo.wait_until(lambda: voice_demo.established(guest.folder) == 1, "the guest in the voice conference")
    # An open microphone shows whether its user speaks or not.
    own = find_row(pictures, guest, ("unmuted", "speaking"))
    open_row_menu(guest, own)
    # Its own row's menu: Mute, then the signs from "No emoticon" on; "I have a question" is the ninth entry.
    choose_entry(guest, 9)
    demo.wait_until(lambda: own.shows(pictures, guest, "question"), "the guest's sign in its own row")
    guest.display.xdotool("mousemove", str(own.voice[0]), str(own.voice[1]), "click", "1")
    for client in (guest, presenter):
        demo.wait_until(lambda: (lambda row: row and row.shows(pictures, client, "question"))(
            find_row(pictures, client, ("muted",), wait=False)),
            f"the guest's sign and muted microphone at {client.name}")
    snap(displays, "2-guest-signs")

    # Third joins late. It declines the voice conference, and must find every row as the others show it.
    process = meeting.start_guest(third.display, "Third", wait_for_viewer=False, sound=sounds["third"])
    # The notice shows for a few seconds only, in the screen's corner, bare until then.
    demo.wait_until(lambda: process.poll() is None and "This session is being recorded" in third.log()
                    and notice_shown(third), "Third's notice of the recording")
    snap({"third": third.display}, "3-recording-notice")
    demo.wait_until(lambda: third.display.windows("--name", "^Nevaro - Presenter's screen$"), "Third's viewer window")
    third.main_window()
    dialog = demo.wait_until(lambda: third.display.windows("--name", "^Nevaro Voice Conference$"),
                             "the device dialog on Third")[0]
    third.display.xdotool("windowactivate", "--sync", dialog, "key", "--clearmodifiers", "Escape")
    seen = {}

    def alike():
        for client in (presenter, guest, third):
            seen[client.name] = wait_rows(pictures, client, 3)
        return all(same_rows(seen[presenter.name], seen[client.name]) for client in (guest, third))

    try:
        demo.wait_until(alike, "the same participant list at all three clients", patience=20)
    finally:
        snap(displays, "3-third-joined")
    demo.wait_until(lambda: logo_shown(third), "the organizer's logo at Third")
    print("late joiner: Third sees every name, colour, sign and voice status, the logo and the recording notice")

    for client in (guest, third):
        demo.wait_until(lambda: demo.bars_shown(client.bars(), minimum, like=expected),
                        f"the presenter's screen on {client.name}'s display")
    before = {client.name: window_picture(client) for client in (presenter, guest)}

    def still_presenting(step):
        for slot, look in ((PAUSE, "pause_on"), (RECORDING, "recorder_on")):
            pictures.wait_button(presenter.display, presenter.window, slot, look)
        pictures.wait_button(guest.display, guest.window, ZOOM, "zoom_off")
        for client in (guest, third):
            demo.wait_until(lambda: demo.bars_shown(client.bars(), minimum, like=expected),
                            f"the presenter's screen on {client.name}'s display {step}")
        for client in (presenter, guest):
            demo.wait_until(lambda: window_picture(client) == before[client.name],
                            f"{client.name}'s window as before, {step}")

    # The presenter asks the guest to take over, and the guest says no.
    pictures.choose_first(presenter.display, presenter.window, "presenter")
    question = wait_question(guest)
    snap(displays, "4-asked")
    guest.display.xdotool("windowactivate", "--sync", question, "key", "Escape")
    demo.wait_until(lambda: f"{NEW_NAME} refused to become the presenter" in presenter.log(),
                    "the presenter's notice of the refusal")
    still_presenting("after the refusal")
    snap(displays, "5-refused")
    print("late joiner: the guest refused the presenter role; the presenter still presents")

    # Asked again, the question goes away when the presenter withdraws it.
    pictures.choose_first(presenter.display, presenter.window, "presenter")
    wait_question(guest)
    snap(displays, "6-asked-again")
    pictures.choose_first(presenter.display, presenter.window, "presenter")
    demo.wait_until(lambda: not guest.display.windows("--name", "^Switch Presenter Request$"),
                    "the question to close on the guest")
    still_presenting("after the withdrawal")
    snap(displays, "7-withdrawn")
    print("late joiner: the presenter withdrew its question; it still presents")
    return 0


def wait_question(client):
    return demo.wait_until(lambda: client.display.windows("--name", "^Switch Presenter Request$"),
                           f"the question to {client.name}")[0]


class Row:
    """A row of a participant list on the screen: where it lies, and its picture from the colour swatch to the voice
    status, which every client draws alike for the same participant."""

    def __init__(self, rows, left, middle):
        self.left, self.middle = left, middle
        self.picture = tuple(bytes(rows[y][3 * left:3 * (left + ROW_WIDTH)])
                             for y in range(middle - ROW_HALF, middle + ROW_HALF + 1))
        self.sign = (left + SIGN_CELL, middle)
        self.voice = (left + VOICE_CELL, middle)
        self.menu = (left + MENU_CELL, middle)

    def shows(self, pictures, client, look, cell=None):
        """Whether the row's sign cell (or `cell`) shows the participant list's picture `look` rather than any other
        of its kind."""
        names = VOICE_LOOKS if look in VOICE_LOOKS else SIGN_LOOKS
        x, y = cell or self.sign
        rows = xdisplay.grab(client.display.name)[2]
        drawn = [pictures.picture(PARTICIPANT_SIGNS / f"{name}.svg", SIGN_PICTURE) for name in names]
        half = SIGN_PICTURE // 2
        # Where the cell's picture lies, to a pixel or three, and which picture fits there best.
        fit, name = min((pictures.looks_like(rows, picture, x - half + dx, y - half + dy), name)
                        for dy in range(-3, 4) for dx in range(-3, 4) for picture, name in zip(drawn, names))
        return name == look and fit < 12


def list_rows(pictures, client):
    """The rows of the client's participant list, top to bottom, found below the sign of its Presenter box."""
    found = pictures.locate(client.display, client.window, PARTICIPANT_SIGNS / "presenter.svg", SIGN_PICTURE)
    if not found:
        return []
    # Keep the pointer off the list, where it would light a row up.
    left, top, width, _ = client.display.geometry(client.window)
    client.display.xdotool("mousemove", str(max(0, left - 20)), str(top + 5))
    sign_x, sign_y = found
    rows = xdisplay.grab(client.display.name)[2]
    found = []
    middle = sign_y + FIRST_ROW_BELOW_SIGN
    while middle + ROW_HALF < len(rows) and has_swatch(rows, sign_x, middle):
        found.append(Row(rows, sign_x - SWATCH_CELL, middle))
        middle += ROW_STEP
    return found


def coloured(rows, x, y):
    """Whether a pixel near (x, y) is coloured: every pointer colour is far from grey."""
    for dy in range(-1, 2):
        for dx in range(-1, 2):
            pixel = rows[y + dy][3 * (x + dx):3 * (x + dx) + 3]
            if max(pixel) - min(pixel) > 100:
                return True
    return False


def has_swatch(rows, x, y):
    """Whether a colour swatch lies at (x, y): a small dot, with the row's light background beside it, unlike the
    organizer's logo that may stand right under the list."""
    return coloured(rows, x, y) and not coloured(rows, x + SWATCH_CLEARANCE, y)


def wait_rows(pictures, client, count):
    return demo.wait_until(lambda: (lambda found: len(found) == count and found)(list_rows(pictures, client)),
                           f"{count} rows in {client.name}'s participant list")


def find_row(pictures, client, voices, wait=True):
    """The row whose voice status shows one of `voices`."""
    def look():
        return next((row for row in list_rows(pictures, client)
                     if any(row.shows(pictures, client, voice, row.voice) for voice in voices)), None)
    return demo.wait_until(look, f"a row with the voice status {' or '.join(voices)} at {client.name}") if wait \
        else look()


def same_rows(these, those):
    """Whether two lists hold the same rows, in whatever order."""
    return sorted(row.picture for row in these) == sorted(row.picture for row in those)


def open_row_menu(client, row):
    """Opens the row's menu, and waits until it shows below the row."""
    def below():
        rows = xdisplay.grab(client.display.name)[2]
        return [bytes(rows[y][3 * row.left:3 * (row.left + ROW_WIDTH)])
                for y in range(row.middle + ROW_STEP, min(len(rows), row.middle + 4 * ROW_STEP))]

    before = below()
    client.display.xdotool("mousemove", str(row.menu[0]), str(row.menu[1]), "click", "1")
    demo.wait_until(lambda: below() != before, f"the row menu at {client.name}")


def choose_entry(client, number):
    """Chooses the `number`th entry of the open menu from the keyboard, counting the first as 1."""
    client.display.xdotool("key", *["Down"] * number, "Return")


def logo_shown(client):
    """Whether the client's main window shows both colours of the logo, each over most of its half."""
    left, top, width, height = client.display.geometry(client.window)
    screen_width, screen_height, rows = xdisplay.grab(client.display.name)
    counts = [0, 0]
    for y in range(max(0, top), min(screen_height, top + height)):
        row = rows[y]
        for x in range(max(0, left), min(screen_width, left + width)):
            pixel = tuple(row[3 * x:3 * x + 3])
            for i, colour in enumerate(LOGO_COLOURS):
                if all(abs(pixel[c] - colour[c]) < 8 for c in range(3)):
                    counts[i] += 1
    return min(counts) > LOGO_SIZE[0] * LOGO_SIZE[1] // 4


def notice_shown(client):
    """Whether the screen's bottom right-hand corner, where notices show, is mostly covered."""
    width, height, rows = xdisplay.grab(client.display.name)
    covered = sum(1 for y in range(height - NOTICE_SIZE[1], height) for x in range(width - NOTICE_SIZE[0], width)
                  if any(rows[y][3 * x:3 * x + 3]))
    return covered > NOTICE_SIZE[0] * NOTICE_SIZE[1] // 2


def window_picture(client):
    left, top, width, height = client.display.geometry(client.window)
    screen_width, screen_height, rows = xdisplay.grab(client.display.name)
    return [bytes(rows[y][3 * max(0, left):3 * min(screen_width, left + width)])
            for y in range(max(0, top), min(screen_height, top + height))]


def make_logo():
    """A logo of two colours that nothing else on the displays shows: orange over violet."""
    width, height = LOGO_SIZE
    rows = [bytes(LOGO_COLOURS[0] if y < height // 2 else LOGO_COLOURS[1]) * width for y in range(height)]
    return width, height, rows


LOGO = make_logo()


class Failure(demo.Failure):
    pass


def main():
    arguments = demo.script_arguments(__doc__, "build/late-joiner")
    if demo.missing_tool("late joiner", ("Xvfb", "openbox", "xdotool", *sound.TOOLS)):
        return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = demo.Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-late-"))
    out = Path(arguments.out).resolve()
    try:
        try:
            status = run(arguments, work, children, displays)
        except (demo.Failure, OSError, subprocess.CalledProcessError) as failure:
            print(f"late joiner: FAILED: {failure}", file=sys.stderr)
            for name in NAMES:
                text = demo.log_text(user_folder(work, name))
                print(f"late joiner: the end of {name}'s log:\n" + "\n".join(text.splitlines()[-15:]),
                      file=sys.stderr)
            status = 1
        finally:
            demo.take_screenshots(displays, out)
            for name, picture in SHOTS:
                xdisplay.write_png(out / f"{name}.png", *picture)
            children.end_all()
        return 1 if demo.sanitizer_reports(work, NAMES) else status
    finally:
        if arguments.keep:
            print(f"late joiner: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
