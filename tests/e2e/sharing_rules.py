#!/usr/bin/env python3
"""The organizer's profile on the server decides what of the presenter's screen viewers may see: judged on the
pixels of the guest's display, in a real meeting between two clients on virtual displays of their own.

    tests/e2e/sharing_rules.py CASE [--bin build/bin] [--out build/sharing-rules]

The meeting is the one of scripts/demo.py; before it starts, the presenter's account gets a standard profile with
the rules of the case:

- switches: every visibility switch says no. The presenter shares the whole screen, where its wallpaper, a desktop
  window, a taskbar window, its own main window and tray pop-up and a window opened after sharing began must not
  reach the guest, also while that window is moved and raised, and the test pattern must.
- own_windows: only the switch of the program's own windows says no: its main window and tray pop-up show the
  guest the curtain, its wallpaper shows.
- blacklist: windows titled "Secret..." may not be shared. The screen is not offered, neither is a secret window:
  the first window offered is the pattern, and while the guest watches it, a secret window moved over it, raised,
  and a second one opened after sharing began show nothing of themselves.
- whitelist: only the test pattern may be shared. The first window offered is the pattern; another window, raised
  over it, shows nothing of itself.
- renamed_black: the presenter shares one window, which the black list lets through until, while the guest watches,
  it takes a title holding "Secret" and paints itself anew. Nothing it painted after the display took the new
  title reaches the guest, the guest soon sees none of it, and it is offered no more: the first row of the list
  now shares the pattern.
- renamed_white: the same for a window renamed out of the white list, while the presenter has the sharing list
  open.
- invalid: a regular expression that does not compile. The session ends before anything is shared: the presenter's
  log has the CRIT line, its display the notice, and the guest never sees a picture.
- handover: the organizer only watches, and the guest is asked to present. In the question's sharing choice the
  secret window is not offered; the guest chooses the pattern before answering Yes, and the organizer sees the
  pattern and nothing of the guest's other windows.
- handover_unchosen: the guest answers Yes without choosing. It is told to choose and its Back Monitor opens; the
  organizer sees nothing of its screen meanwhile, but words that say the presenter shares nothing.
- zoom: the presenter's Preferences scale its picture to half: every picture the guest receives, the first too, is
  half the presenter's screen.
- settings_reconnect: the guest reaches the server through a proxy of the script's, which cuts its link and holds
  its way back while the organizer turns the viewers' file transfer off on its settings page. Once the guest is
  back, the change reaches it: its tool bar loses the file transfer button, and its log has the changed settings.

Exit status 0 when every step showed what it should; 1 otherwise. Screenshots of both displays go to the output
folder. Whatever the script started is ended by process id before it exits.
"""

import argparse
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
import clients  # noqa: E402
import demo  # noqa: E402
import fault_demo  # noqa: E402
import single_window  # noqa: E402
import whiteboard_demo  # noqa: E402
import xdisplay  # noqa: E402

# The colours of what must not show; none is near a pattern bar, the curtain or another of them.
WALLPAPER = (0x80, 0x60, 0x00)
DESKTOP = (0x00, 0x80, 0x80)
DOCK = (0xA0, 0x50, 0x20)
LATE = (0xFF, 0x80, 0x00)
SECRET = (0xFF, 0x80, 0x00)
OTHER = (0x80, 0x00, 0x80)
# What a shared window paints once its new title refuses it.
PAINTED = (0x20, 0x60, 0xFF)
# The words on the picture viewers get while nothing is shared.
BLANK_TEXT = (0xD8, 0xDC, 0xE2)
# The curtain over what is hidden.
CURTAIN = (0x5A, 0x5F, 0x66)
# Where the pattern lies, clear of the main window at the right edge; the other windows go over parts of it.
PATTERN_PLACE = (20, 40)
OVER_PATTERN = (200, 200)
# The first row of the sharing list after "Stop Sharing": the newest window offered, or "Share My Screen".
FIRST_ROW = 1
# How long a colour that must not show is looked for, in seconds, once the guest's picture has followed a change.
WATCH = 4.0

SELECTION = ("NewApplicationsAreVisible", "DesktopIsVisible", "TaskbarAndSystemAreVisible", "WallpaperIsVisible",
             "OrvendaleIsVisible")


def options(behaviour=None, rules=(), hidden=()):
    """A profile's options: the filter's behaviour and (type, pattern) rules, and the visibility switches that say
    no."""
    filtering = "".join(f"<rule><type>{kind}</type>{pattern}</rule>" for kind, pattern in rules)
    if behaviour:
        filtering = f"<behavior>{behaviour}</behavior>" + filtering
    switches = "".join(f"<{name}>{'no' if name in hidden else 'yes'}</{name}>" for name in SELECTION)
    return (f"<options><picture_quality>4</picture_quality><applicationfiltering>{filtering}</applicationfiltering>"
            f"<ApplicationSelectionPreferences>{switches}</ApplicationSelectionPreferences></options>")


CASES = {
    "switches": options(hidden=SELECTION),
    "blacklist": options("black", [("text", "Secret")]),
    "whitelist": options("white", [("regex", "nevaro test.*")]),
    "invalid": options("black", [("text", "Secret"), ("regex", "(")]),
    "handover": options("black", [("text", "Secret")]).replace(
        "<options>", "<options><initial_viewing_direction>1</initial_viewing_direction>"),
}
CASES["handover_unchosen"] = CASES["handover"]
CASES["renamed_black"] = CASES["blacklist"]
CASES["renamed_white"] = CASES["whitelist"]
CASES["own_windows"] = options(hidden=("OrvendaleIsVisible",))
CASES["zoom"] = options()
CASES["settings_reconnect"] = options()
# The Preferences' scale of the presenter's picture, in percent.
ZOOM = 50
NOTICE = "TrayManager::showNotificator: "


def give_profile(meeting, text):
    """The presenter's account gets a standard profile, as the profile manager stores it."""
    with sqlite3.connect(meeting.data / "nevaro.db") as database:
        database.execute("INSERT INTO profiles (login, name, standard, options) VALUES (?, '', 1, ?)",
                         (meeting.login, text))


def show_window(children, display, title, colour, place, kind=None):
    """An xterm all in `colour`, titled `title`, at `place`; `kind` a window type such as DOCK. Its window id."""
    hex_colour = "#%02x%02x%02x" % colour
    children.start(title, ["xterm", "-T", title, "-geometry", "30x10", "-bg", hex_colour, "-fg", hex_colour,
                           "-cr", hex_colour, "-e", "cat"], env=display.environment(), stderr=subprocess.DEVNULL)
    window = demo.wait_until(lambda: display.windows("--name", "^" + title + "$"), f"the window {title!r}")[0]
    if kind:
        subprocess.run(["xprop", "-id", window, "-f", "_NET_WM_WINDOW_TYPE", "32a", "-set", "_NET_WM_WINDOW_TYPE",
                        f"_NET_WM_WINDOW_TYPE_{kind}"], env=display.environment(), check=True)
    display.xdotool("windowmove", window, *map(str, place))
    demo.wait_until(lambda: abs(display.geometry(window)[0] - place[0]) < 20, f"{title!r} in place")
    return window


def share_of(display, colour):
    return single_window.colour_share(xdisplay.grab(display.name)[2], colour)


class Guest:
    """The guest's display, and how the presenter's screen maps onto it, learnt from the pattern's bars."""

    def __init__(self, display, presenter):
        self.display = display
        self.presenter = presenter
        self.model = demo.find_bars(*xdisplay.grab(presenter.name))
        if not demo.bars_shown(self.model, 1000):
            raise demo.Failure("the pattern is not on the presenter's display")
        self.seen = []

    def sees_pattern(self):
        self.seen = demo.find_bars(*xdisplay.grab(self.display.name))
        return demo.bars_shown(self.seen, 1000, self.model)

    def region(self, left, top, width, height):
        """The guest's picture of a rectangle of the presenter's screen, a little inside it: its rows of pixels."""
        scale = (self.seen[5][1] - self.seen[0][1]) / (self.model[5][1] - self.model[0][1])

        def at(x, y):
            return (round(self.seen[0][1] + scale * (x - self.model[0][1])),
                    round(self.seen[0][2] + scale * (y - self.model[0][2])))

        margin = 6
        (x0, y0), (x1, y1) = at(left + margin, top + margin), at(left + width - margin, top + height - margin)
        _, _, rows = xdisplay.grab(self.display.name)
        return [row[3 * x0:3 * x1] for row in rows[y0:y1]]

    def never_shows(self, colours, what, seconds=WATCH, during=None):
        """Looks for `colours` on the guest's display for `seconds`, calling `during` between looks."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if during:
                during()
            _, _, rows = xdisplay.grab(self.display.name)
            for colour in colours:
                share = single_window.colour_share(rows, colour, step=2)
                if share > 0.0005:
                    self.display.screenshot(Path(self.out) / "leak-guest.png")
                    raise demo.Failure(f"{what}: {share:.2%} of the guest's display shows {colour}")
        print(f"sharing rules: {what}: nothing of it on the guest's display")


def wait_presenting(meeting, presenter_display, guest_display, guest, row, out):
    """The Back Monitor opened and `row` shared; then the guest sees the pattern."""
    sharing = single_window.Sharing(presenter_display)
    meeting.buttons.open(presenter_display, sharing.window, "application_selection")
    sharing.choose(row)
    try:
        demo.wait_until(guest.sees_pattern, "the pattern on the guest's display", patience=30)
    finally:
        demo.take_screenshots({"shared-presenter": presenter_display, "shared-guest": guest_display}, out,
                              clear=False)
    return sharing


def check_switches(meeting, children, presenter, viewer, out, own_only=False):
    """Every visibility switch off: only the windows open at the start that are ordinary windows of other programs
    reach the guest. With `own_only`, only the program's own windows are hidden, and the wallpaper shows."""
    subprocess.run(["xsetroot", "-solid", "#%02x%02x%02x" % WALLPAPER], env=presenter.environment(), check=True)
    if not own_only:
        show_window(children, presenter, "Desktop window", DESKTOP, (400, 420), "DESKTOP")
        show_window(children, presenter, "Dock window", DOCK, (40, 420), "DOCK")
        for colour, what in ((WALLPAPER, "wallpaper"), (DESKTOP, "desktop window"), (DOCK, "dock window")):
            if share_of(presenter, colour) < 0.005:
                raise demo.Failure(f"the {what} is not on the presenter's display")
    meeting.start_presenter(presenter)
    meeting.start_guest(viewer)
    guest = Guest(viewer, presenter)
    guest.out = out
    sharing = wait_presenting(meeting, presenter, viewer, guest, FIRST_ROW, out)
    if own_only:
        if share_of(viewer, WALLPAPER) < 0.05:
            raise demo.Failure("the wallpaper does not reach the guest, though the session shows it")
    else:
        guest.never_shows([WALLPAPER, DESKTOP, DOCK], "the wallpaper, the desktop window and the dock")

    # The program's own main window, where the guest's picture shows it: the curtain alone.
    left, top, width, height = presenter.geometry(sharing.window)
    region = guest.region(left, top, width, height)
    curtain = single_window.colour_share(region, CURTAIN, step=2, tolerance=12)
    if curtain < 0.95:
        raise demo.Failure(f"only {curtain:.0%} of the main window's place on the guest's display is curtain")
    print(f"sharing rules: the main window's place on the guest's display is {curtain:.0%} curtain")

    # The tray's pop-up, telling the presenter that a second guest arrived.
    third = demo.Display(children, "third", demo.VIEWER_SIZE)
    meeting.start_guest(third, "Third", wait_for_viewer=False)
    folder = clients.user_folder(meeting.work, "presenter")
    demo.wait_until(lambda: NOTICE + "Third" in demo.log_text(folder), "the pop-up about the second guest")
    own = set(presenter.windows("--class", "Nevaro")) - {sharing.window}
    popups = [presenter.geometry(window) for window in own]
    popups = [place for place in popups if place[2] < 400 and place[1] > 300]
    if not popups:
        raise demo.Failure("the pop-up is not on the presenter's display")
    presenter.screenshot(out / "popup-presenter.png")
    demo.wait_until(lambda: single_window.colour_share(guest.region(*popups[0]), CURTAIN, step=2, tolerance=12) > 0.95,
                    "the curtain over the pop-up on the guest's display", patience=4)
    viewer.screenshot(out / "popup-guest.png")
    print("sharing rules: the pop-up's place on the guest's display is curtain")
    if own_only:
        return

    # A program started after sharing began, over the pattern, moved about and raised.
    late = show_window(children, presenter, "Late window", LATE, OVER_PATTERN)
    if share_of(presenter, LATE) < 0.005:
        raise demo.Failure("the late window is not on the presenter's display")
    steps = iter([(260, 120), (60, 240), (300, 300), (120, 80)] * 3)

    def move():
        place = next(steps, None)
        if place:
            presenter.xdotool("windowmove", late, *map(str, place))
            presenter.xdotool("windowraise", late)

    guest.never_shows([LATE], "the window opened after sharing began, moved and raised", during=move)
    # Moved away from the pattern, it leaves the bars whole again.
    presenter.xdotool("windowmove", late, "650", "420")
    demo.wait_until(guest.sees_pattern, "the pattern on the guest's display once the late window moved away")
    demo.take_screenshots({"late-presenter": presenter, "late-guest": viewer}, out, clear=False)


def check_list(meeting, children, presenter, viewer, out, secret_titles, other_titles):
    """A filter in force: the first window offered is the pattern, and windows the filter refuses show nothing of
    themselves over it, also when they come after sharing began."""
    refused = [show_window(children, presenter, title, SECRET if title in secret_titles else OTHER, OVER_PATTERN)
               for title in secret_titles[:1] + other_titles]
    # The pattern is the newest window the filter lets through: it goes up again, over the others.
    pattern = presenter.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$")[0]
    presenter.xdotool("windowraise", pattern)
    meeting.start_presenter(presenter)
    meeting.start_guest(viewer)
    guest = Guest(viewer, presenter)
    guest.out = out
    wait_presenting(meeting, presenter, viewer, guest, FIRST_ROW, out)
    colours = [SECRET, OTHER]
    places = iter([(260, 120), (60, 240), (300, 300)] * 3)

    def raise_refused():
        place = next(places, None)
        if place:
            for window in refused:
                presenter.xdotool("windowmove", window, *map(str, place))
                presenter.xdotool("windowraise", window)

    guest.never_shows(colours, "refused windows moved and raised over the shared pattern", during=raise_refused)
    if len(secret_titles) > 1:
        show_window(children, presenter, secret_titles[1], SECRET, (100, 100))
        guest.never_shows(colours, "a secret window opened after sharing began")
    if share_of(presenter, SECRET if secret_titles else OTHER) < 0.005:
        raise demo.Failure("the refused windows are not on the presenter's display")
    for window in refused:
        presenter.xdotool("windowmove", window, "650", "420")
    demo.wait_until(guest.sees_pattern, "the pattern on the guest's display once the refused windows moved away")
    demo.take_screenshots({"refused-presenter": presenter, "refused-guest": viewer}, out, clear=False)


# The shared window's titles in the renamed cases: let through, then refused.
RENAMES = {
    "renamed_black": ("Plain notes", "Secret plan for Friday"),
    "renamed_white": ("Nevaro test notes", "Plain notes"),
}
# Where the renamed window lies, clear of the pattern and of the presenter's main window.
SIGN_PLACE = (40, 430)


def check_renamed(meeting, children, presenter, viewer, out, allowed, refused, list_open):
    """The presenter shares one window under a title the rules let through; while the guest watches, the window takes
    a title they refuse and then paints itself anew. Nothing painted after the display took the new title may reach
    the guest, the guest soon sees nothing of the window, and the window leaves the sharing list: its first row
    then shares the pattern. With `list_open` the presenter has the drop-down's list open during the rename."""
    guest = Guest(viewer, presenter)
    guest.out = out
    sign = children.start("sign", [sys.executable, xdisplay.__file__, "sign", allowed, "%02x%02x%02x" % SECRET],
                          env=presenter.environment(), stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def command(line=None):
        """Has the window do `line`, and returns once the display has done it."""
        if line:
            sign.stdin.write(line + "\n")
            sign.stdin.flush()
        if sign.stdout.readline().strip() != "done":
            raise demo.Failure(f"the shared window did not do {line!r}")

    command()
    window = demo.wait_until(lambda: presenter.windows("--name", "^" + allowed + "$"), "the window to share")[0]
    presenter.xdotool("windowmove", window, *map(str, SIGN_PLACE))
    # The topmost window that the rules let through is the first row after "Stop Sharing".
    presenter.xdotool("windowraise", window)
    meeting.start_presenter(presenter)
    meeting.start_guest(viewer)
    sharing = single_window.Sharing(presenter)
    meeting.buttons.open(presenter, sharing.window, "application_selection")
    sharing.choose(FIRST_ROW)
    try:
        demo.wait_until(lambda: share_of(viewer, SECRET) > 0.02, "the shared window on the guest's display",
                        patience=30)
    finally:
        demo.take_screenshots({"shared-presenter": presenter, "shared-guest": viewer}, out, clear=False)
    origin = whiteboard_demo.window_origin(presenter, sharing.window)
    point = (origin[0] + single_window.COMBO[0], origin[1] + single_window.COMBO[1])
    if list_open:
        whiteboard_demo.click(presenter, origin, single_window.COMBO)
        demo.wait_until(lambda: sharing.list_shown(point), "the drop-down's list")

    # The middle of the guest's picture is watched closely from the rename on, the whole display now and then.
    left, top, width, height = viewer.geometry(viewer.windows("--name", "^Nevaro - Presenter's screen$")[0])
    middle = (left + width // 2 - 8, top + height // 2 - 8, 16, 16)
    command("title " + refused)
    renamed = time.monotonic()
    command("colour %02x%02x%02x" % PAINTED)
    gone = None
    while time.monotonic() < renamed + WATCH:
        rows = xdisplay.grab(viewer.name, middle)[2]
        if gone is None and single_window.colour_share(rows, SECRET, step=1) == 0:
            gone = time.monotonic() - renamed
        if single_window.colour_share(rows, PAINTED, step=1) > 0 or (
                gone is not None and single_window.colour_share(xdisplay.grab(viewer.name)[2], PAINTED, step=2)
                > 0.0005):
            viewer.screenshot(out / "leak-guest.png")
            raise demo.Failure("what the window painted after its new title reached the guest")
    if gone is None or share_of(viewer, SECRET) > 0.0005:
        raise demo.Failure(f"the guest still sees the window {WATCH} s after its new title")
    print(f"sharing rules: the guest's picture showed the window no more {gone:.3f} s after its new title")
    demo.take_screenshots({"renamed-presenter": presenter, "renamed-guest": viewer}, out, clear=False)
    print(f"sharing rules: the window renamed to {refused!r} reached the guest no more, and soon showed nothing")

    # It left the list: the first row is the pattern now.
    if list_open:
        presenter.xdotool("key", "Home", *["Down"] * FIRST_ROW, "Return")
        demo.wait_until(lambda: not sharing.list_shown(point), "the drop-down's list to close")
    else:
        sharing.choose(FIRST_ROW)
    try:
        demo.wait_until(guest.sees_pattern, "the pattern on the guest's display", patience=30)
    finally:
        demo.take_screenshots({"next-presenter": presenter, "next-guest": viewer}, out, clear=False)
    guest.never_shows([SECRET, PAINTED], "the renamed window, once the pattern is shared", seconds=1.0)
    sign.stdin.close()


def check_invalid(meeting, presenter, viewer, out):
    """Rules that cannot be used: the session ends and nothing is shared."""
    process, folder = meeting.launch_presenter(presenter)
    demo.wait_until(lambda: "Orv::onSessionEnded" in demo.log_text(folder) or "Orv::onSessionLeft"
                    in demo.log_text(folder) or process.poll() is not None, "the end of the presenter's session")
    log = demo.log_text(folder)
    if "CRIT> " not in log or "Invalid Regular Expression" not in log:
        raise demo.Failure("the presenter's log has no CRIT line about the rules")
    if "Orv::startPresenter" in log or "ScreenStreamer:" in log:
        raise demo.Failure("the presenter started sharing")
    # The notice, in the tray's pop-up.
    demo.wait_until(lambda: NOTICE + "The session's rules for which windows may be shared are invalid."
                    in demo.log_text(folder), "the notice on the presenter's display")
    presenter.screenshot(out / "invalid-presenter.png")
    guest = meeting.start_guest(viewer, wait_for_viewer=False)
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if viewer.windows("--name", "^Nevaro - Presenter's screen$"):
            raise demo.Failure("the guest got a picture")
        if guest.poll() is not None:
            break
        time.sleep(0.5)
    viewer.screenshot(out / "invalid-guest.png")
    print("sharing rules: invalid rules ended the session before anything was shared; CRIT logged")


REQUEST_TITLE = "^Switch Presenter Request$"
# In the become-presenter question, from its top-left corner: the drop-down of the sharing choice once unfolded, and
# Yes.
DIALOG_COMBO = (147, 147)
YES = (33, 55)


def client_origin(display, window):
    """Where the window's content begins on the screen: the window manager's report may count the question's
    title bar in, so the first row of the dialog's own ground below the title bar is looked for."""
    left, top, width, _ = display.geometry(window)
    _, height, rows = xdisplay.grab(display.name)
    x = left + width // 2
    ground = (0xF3, 0xF5, 0xF8)

    def is_ground(y):
        return all(abs(rows[y][3 * x + c] - ground[c]) <= 6 for c in range(3))

    for y in range(max(1, top - 40), min(height, top + 10)):
        if is_ground(y) and not is_ground(y - 1):
            return left, y
    return left, top


def check_handover(meeting, children, presenter, viewer, out):
    """The organizer only watches; the guest asked to present chooses the pattern in the question's sharing choice
    before answering Yes, and the organizer sees just that. The refused and the other window stay away."""
    process, folder = meeting.launch_presenter(presenter)
    meeting.wait_created(process, folder)
    guest_display = viewer
    show_window(children, guest_display, "Secret window", SECRET, OVER_PATTERN)
    show_window(children, guest_display, "Other window", OTHER, (500, 300))
    pattern = guest_display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$")[0]
    guest_display.xdotool("windowraise", pattern)
    meeting.start_guest(guest_display, wait_for_viewer=False)
    dialog = demo.wait_until(lambda: guest_display.windows("--name", REQUEST_TITLE), "the question to the guest")[0]
    guest_display.screenshot(out / "handover-question.png")
    # Yes has the focus; the button that unfolds the sharing choice comes after No.
    guest_display.xdotool("windowactivate", "--sync", dialog, "key", "Tab", "Tab", "space")
    demo.wait_until(lambda: guest_display.geometry(dialog)[3] > 300, "the question's sharing choice")
    guest_display.screenshot(out / "handover-unfolded.png")
    # The pattern, the newest window that the black list lets through, is the first after "Stop Sharing".
    left, top = client_origin(guest_display, dialog)
    point = (left + DIALOG_COMBO[0], top + DIALOG_COMBO[1])
    guest_display.xdotool("mousemove", *map(str, point), "click", "1")
    sharing = single_window.Sharing.__new__(single_window.Sharing)
    sharing.display, sharing.window = guest_display, dialog
    demo.wait_until(lambda: sharing.list_shown((point[0], point[1] + 4)), "the drop-down's list")
    guest_display.screenshot(out / "handover-list.png")
    guest_display.xdotool("key", "Home", *["Down"] * FIRST_ROW, "Return")
    demo.wait_until(lambda: not sharing.list_shown((point[0], point[1] + 4)), "the drop-down's list to close")
    # The question's preview shows the pattern alone.
    demo.wait_until(lambda: share_of(guest_display, (0xFF, 0x00, 0xFF)) > 0.03, "the pattern in the preview")
    guest_display.screenshot(out / "handover-chosen.png")
    guest_display.xdotool("mousemove", str(left + YES[0]), str(top + YES[1]), "click", "1")

    # The organizer's viewer window shows the pattern, chosen before Yes, and nothing of the other windows.
    organizer = Guest(presenter, guest_display)
    organizer.out = out
    demo.wait_until(lambda: presenter.windows("--name", "^Nevaro - Presenter's screen$"), "the organizer's viewer")
    try:
        demo.wait_until(organizer.sees_pattern, "the pattern on the organizer's display", patience=30)
    finally:
        demo.take_screenshots({"handover-organizer": presenter, "handover-guest": guest_display}, out, clear=False)
    organizer.never_shows([SECRET, OTHER], "the windows not chosen, after the hand-over")


def check_handover_unchosen(meeting, children, presenter, viewer, out):
    """The guest asked to present answers Yes without choosing: it is told to choose and sees its Back Monitor; the
    organizer sees nothing of its screen meanwhile."""
    process, folder = meeting.launch_presenter(presenter)
    meeting.wait_created(process, folder)
    meeting.start_guest(viewer, wait_for_viewer=False)
    guest = clients.Client("the guest", viewer, clients.user_folder(meeting.work, "guest"))
    clients.accept_presenter_request(guest)
    demo.wait_until(lambda: NOTICE + "You are the presenter now." in guest.log(), "the guest's notice")
    window = guest.main_window()
    demo.wait_until(lambda: (meeting.buttons.locate(viewer, window, "application_selection") or (0, 0, False))[2],
                    "the guest's Back Monitor")
    demo.wait_until(lambda: presenter.windows("--name", "^Nevaro - Presenter's screen$"), "the organizer's viewer")
    demo.take_screenshots({"unchosen-organizer": presenter, "unchosen-guest": viewer}, out, clear=False)
    watcher = Guest(presenter, viewer)
    watcher.out = out
    watcher.never_shows(list(xdisplay.PATTERN_COLOURS), "the new presenter's screen before it chose")

    # The organizer reads why it sees no screen: light words in the middle of the dark picture.
    def words_shown():
        _, _, rows = xdisplay.grab(presenter.name)
        width, height = demo.PRESENTER_SIZE
        middle = [row[3 * (width // 5):3 * (width * 7 // 10)] for row in rows[height // 3:height * 2 // 3]]
        return single_window.colour_share(middle, BLANK_TEXT, step=1, tolerance=30) > 0.002

    demo.wait_until(words_shown, "the words on the organizer's picture", patience=20)
    print("sharing rules: the new presenter was told to choose and shown its Back Monitor")


def check_zoom(meeting, presenter, viewer, out):
    """The Preferences' scale holds from the first picture of the session: the guest's bars are half as far apart
    as the presenter's."""
    meeting.start_presenter(presenter, [f"PRESENTER_SCALE={ZOOM}"])
    meeting.start_guest(viewer)
    guest = Guest(viewer, presenter)
    guest.out = out
    wait_presenting(meeting, presenter, viewer, guest, FIRST_ROW, out)
    # The guest shows the picture at the presenter's size again; what it received says the scale.
    headers = re.findall(r"ScreenStream::onHeader: the presenter's picture is (\d+) x (\d+), sent at (\d+) %",
                         demo.log_text(clients.user_folder(meeting.work, "guest")))
    if not headers:
        raise demo.Failure("the guest's log tells of no picture")
    width, height = demo.PRESENTER_SIZE
    expected = (str(width * ZOOM // 100), str(height * ZOOM // 100), str(ZOOM))
    if any(header != expected for header in headers):
        raise demo.Failure(f"the guest received pictures {headers}, not all {expected}")
    print(f"sharing rules: every picture the guest received, the first included, is {expected[0]} x {expected[1]} "
          f"at {ZOOM} %")


# On the organizer's settings page, from the main window's top-left corner: the tab of the session's features, and
# the viewers' file transfer switch on it.
SETTINGS_BUTTON = (234, 37)
FEATURES_TAB = (133, 94)
VIEWER_FILE_TRANSFER = (39, 296)
LOST = r"Guest\shas lost the connection\."


def look(display, place, side=8):
    """The pixels of a small square of the display around `place`."""
    _, _, rows = xdisplay.grab(display.name)
    x, y = place
    return [row[3 * (x - side):3 * (x + side)] for row in rows[y - side:y + side]]


def check_settings_reconnect(meeting, presenter, viewer, out):
    """A settings change made while the guest's link is down reaches the guest once it is back."""
    meeting.start_presenter(presenter)
    proxy = fault_demo.Proxy("guest")
    web_port = int(meeting.web.rsplit(":", 1)[1])
    home = meeting.work / "guest"
    demo.write_config(home, meeting.web, ["display_name=Guest"], fault_demo.proxy_lines(proxy))
    with open(meeting.work / "guest.out", "wb") as output:
        meeting.children.start("guest", [str(meeting.binaries / "nevaro"),
                                         f"nevaro://session?sid={meeting.key}/sn=Guest"],
                               env=demo.client_environment(meeting.work, home, viewer), stdout=output,
                               stderr=subprocess.STDOUT)
    guest = clients.Client("the guest", viewer, clients.user_folder(meeting.work, "guest"))
    organizer = clients.Client("the organizer", presenter, clients.user_folder(meeting.work, "presenter"))
    demo.wait_until(lambda: viewer.windows("--name", "^Nevaro - Presenter's screen$"), "the guest's viewer")
    guest_window = guest.main_window()

    def file_transfer_offered():
        return meeting.buttons.locate(viewer, guest_window, "file_transfer") is not None

    demo.wait_until(file_transfer_offered, "the guest's file transfer button")
    window = organizer.main_window()
    left, top = presenter.geometry(window)[:2]

    def click_and_wait(point, watched, what):
        """Clicks `point` of the main window and waits until the place `watched` looks different."""
        place = (left + watched[0], top + watched[1])
        before = look(presenter, place)
        presenter.xdotool("mousemove", str(left + point[0]), str(top + point[1]), "click", "1")
        demo.wait_until(lambda: look(presenter, place) != before, what)

    click_and_wait(SETTINGS_BUTTON, FEATURES_TAB, "the organizer's settings page")
    click_and_wait(FEATURES_TAB, VIEWER_FILE_TRANSFER, "the page of the session's features")
    demo.take_screenshots({"features-organizer": presenter}, out, clear=False)

    # The guest's link breaks, and its way back is held while the organizer changes the settings.
    proxy.flowing.clear()
    try:
        if proxy.cut(except_port=web_port) == 0:
            raise demo.Failure("the guest had no link to cut")
        demo.wait_until(lambda: re.search(NOTICE + LOST, organizer.log()), "the organizer told of the break")
        before = len(guest.log())
        click_and_wait(VIEWER_FILE_TRANSFER, VIEWER_FILE_TRANSFER, "the switch turned off on the organizer's page")
        demo.take_screenshots({"changed-organizer": presenter}, out, clear=False)
    finally:
        proxy.flowing.set()
    demo.wait_until(lambda: "Session RECONNECTED" in guest.log()[before:], "the guest back", patience=40)
    # The organizer sends the change again 6 s after making it, and every minute after that, until the guest confirms.
    demo.wait_until(lambda: not file_transfer_offered(), "the guest's file transfer button gone", patience=75)
    if "MM_CHANGE_SESSION_SETTINGS" not in guest.log()[before:]:
        raise demo.Failure("the guest's log has no changed settings after its return")
    demo.take_screenshots({"reconnected-guest": viewer, "reconnected-organizer": presenter}, out, clear=False)
    proxy.close()
    print("sharing rules: a settings change made while the guest was away reached it once it was back")


def run(arguments, work, children, displays):
    out = Path(arguments.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png"):
        old.unlink()
    if shutil.which("xterm") is None or shutil.which("xsetroot") is None or shutil.which("xprop") is None:
        raise demo.Failure("xterm, xsetroot or xprop is missing (scripts/setup.sh installs them)")
    meeting = demo.Meeting(Path(arguments.bin).resolve(), work, children)
    give_profile(meeting, CASES[arguments.case])
    presenter = displays["presenter"] = demo.Display(children, "presenter", demo.PRESENTER_SIZE)
    viewer = displays["viewer"] = demo.Display(children, "viewer", demo.VIEWER_SIZE)
    # The pattern is on the display of whoever will present.
    sharer = viewer if arguments.case.startswith("handover") else presenter
    children.start("pattern", [sys.executable, xdisplay.__file__, "pattern", *map(str, PATTERN_PLACE)],
                   env=sharer.environment())
    pattern = demo.wait_until(lambda: sharer.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$"), "the pattern")
    sharer.xdotool("windowmove", pattern[0], *map(str, PATTERN_PLACE))
    if arguments.case in ("switches", "own_windows"):
        check_switches(meeting, children, presenter, viewer, out, own_only=arguments.case == "own_windows")
    elif arguments.case == "blacklist":
        check_list(meeting, children, presenter, viewer, out, ["Secret window", "Secret two"], [])
    elif arguments.case in RENAMES:
        check_renamed(meeting, children, presenter, viewer, out, *RENAMES[arguments.case],
                      list_open=arguments.case == "renamed_white")
    elif arguments.case == "zoom":
        check_zoom(meeting, presenter, viewer, out)
    elif arguments.case == "handover_unchosen":
        check_handover_unchosen(meeting, children, presenter, viewer, out)
    elif arguments.case == "handover":
        check_handover(meeting, children, presenter, viewer, out)
    elif arguments.case == "settings_reconnect":
        check_settings_reconnect(meeting, presenter, viewer, out)
    elif arguments.case == "whitelist":
        check_list(meeting, children, presenter, viewer, out, [], ["Other window"])
    else:
        check_invalid(meeting, presenter, viewer, out)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("case", choices=sorted(CASES))
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro and nevaro-server")
    parser.add_argument("--out", default="build/sharing-rules", help="where the screenshots go")
    arguments = parser.parse_args()
    children = demo.Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-sharing-rules-"))
    try:
        try:
            status = run(arguments, work, children, displays)
        except (demo.Failure, OSError, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
            print(f"sharing rules: FAILED: {failure}", file=sys.stderr)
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
