#!/usr/bin/env python3
"""What a guest is told when a meeting cannot be joined or held, what it can do next, and its language, between two
real Nevaro clients and the local server, each client on a display of its own.

    tests/e2e/failures_languages.py [--bin build/bin] [--out build/failures-languages] [--keep]

The presenter starts a meeting by itself, and again whenever it has none. The guest starts under the C locale
without a stored language, so it speaks English, and types its keys into the join form as a user does:

- a key that no meeting has: the guest is told so and gets the form back, where it types the right key, joins and
  sees the presenter's screen;
- the server killed during the meeting: both clients try to reconnect for as long as the server's settings say,
  give up, tell their users and return to their forms;
- a key typed while the server's ports refuse: the guest is told that the server cannot be reached;
- the server started again on its ports: the presenter's meeting comes back, and the guest joins it with a clean
  slate: the picture, two participants, the same windows as in the first meeting and no notice of the first one's
  breakdown;
- during that meeting the guest picks German in its settings: its texts change at once; when it leaves the meeting
  it is back in English, and its stored language is still English.

Each notice is read from the client's log, which holds every notice shown; a screenshot of the display is taken as it
shows, and of each form. Exit status 0 only when every step showed what it should. Whatever the script started is
ended by process id before it exits.
"""

import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import notices  # noqa: E402
import clients  # noqa: E402
import xdisplay  # noqa: E402
from demo import Failure, wait_until  # noqa: E402

DISPLAY_SIZE = (1024, 640)
# How long a client tries to reconnect: the server's setting, which it hands to its clients.
RECONNECT_SECONDS = 20
MAIN_WINDOW = "^Nevaro$"
# xdotool matches bytes: what lies beyond ASCII matches as a run of any.
VIEWER_TITLE = {"en": "^Nevaro - Presenter's screen$", "de": "^Nevaro .+ Bildschirm des Pr.+sentators$"}
LANGUAGE_LINE = "Interface language: "
# The notices, as the clients show them.
WRONG_KEY = r"Failed to join the session\. Invalid session ID\. Please check the session ID and try again\.$"
CONNECTION_LOST = r"Connection with the server has been lost\. Trying to restore it\.$"
GIVEN_UP = (r"Nevaro is unable to reconnect to the session\. Please verify that you are connected to the Internet "
            r"and join the meeting again\.$")
UNREACHABLE = r"Unable to connect to the Nevaro server\.$"
# The entries of the language list from English down to German.
ENGLISH_TO_GERMAN = 3
# The arrow of a drop-down that is enabled.
ARROW_COLOUR = (0x50, 0x69, 0x8A)
SETTINGS_FROM_RIGHT = 15
# From the session tool bar's middle down to the middle of the settings panel's language list.
LANGUAGE_BELOW_TOOLBAR = 108


class Client(notices.Client):
    def __init__(self, children, work, meeting, *arguments, **options):
        super().__init__(children, work, meeting, *arguments, **options)
        self.buttons = meeting.buttons
        self.window = None

    def main_window(self):
        """The main window, the first of the program's name; remembered as `window`."""
        if self.window is None:
            self.window = wait_until(lambda: self.display.windows("--name", MAIN_WINDOW), f"{self.name}'s window")[0]
        return self.window

    def languages(self):
        """The interface languages the log names, in their order."""
        return re.findall(re.escape(LANGUAGE_LINE) + r"(\w+)", self.log())

    def window_names(self):
        """The names of the visible windows on the client's display."""
        return sorted(self.display.xdotool("getwindowname", window) for window in self.display.windows("--name", "."))

    def stored_language(self):
        found = re.search(r"^LANGUAGE=(\w*)$", (self.folder / "config.ini").read_text(), re.MULTILINE)
        return found and found.group(1)

    def told(self, pattern, what, out, shot, patience=demo.PATIENCE):
        # Every notice is a line of its own in the log.
        return super().told(pattern.replace("$", r"(?=\n)") if pattern.endswith("$") else pattern, what, out, shot,
                            patience)


def sees_picture(client, expected, presenter=None):
    """Waits until the client's viewer shows the presenter's bars, in their order and spacing. Meanwhile the
    presenter's offer of other connection settings, which its failed requests may bring up, is cancelled."""
    minimum = min(count for count, _, _ in expected) // 8

    def shown():
        if presenter is not None:
            dismiss_connection_dialog(presenter)
        return demo.bars_shown(demo.find_bars(*xdisplay.grab(client.display.name)), minimum, like=expected)

    wait_until(shown, f"the presenter's screen on {client.name}'s display", patience=30)


def language_list_shows(client, at):
    """Whether the arrow of a drop-down that can be opened shows at the right end of the list whose middle is `at`."""
    rows = xdisplay.grab(client.display.name)[2]
    x, y = at
    return any(all(abs(rows[y + dy][3 * (x + dx) + c] - ARROW_COLOUR[c]) < 30 for c in range(3))
               for dx in range(60, 100) for dy in range(-4, 5))


def dismiss_connection_dialog(client):
    """Cancels the offer of other connection settings, a tall window of the program's name beside its main window,
    when it shows."""
    for window in client.display.windows("--name", MAIN_WINDOW):
        if window != client.window and client.display.geometry(window)[3] > DISPLAY_SIZE[1] // 2:
            client.display.xdotool("windowactivate", "--sync", window, "key", "Escape")
            print(f"failures: {client.name} was offered other connection settings, and cancelled them")


def type_key(client, key):
    """Opens the join form unless it shows, replaces the key in it and joins."""
    window = client.main_window()
    client.display.xdotool("windowactivate", "--sync", window)
    buttons = client.buttons
    found = wait_until(lambda: buttons.locate(client.display, window, "join_session"), "the join button")
    if not found[2]:
        buttons.open(client.display, window, "join_session")
    # The form puts the cursor into the key field whenever it shows, holding the key of a refused join; the key field
    # takes no select-all, so the key is erased from its end. The ninth digit moves the cursor on to the name.
    client.display.xdotool("key", "--clearmodifiers", "End", *(["BackSpace"] * len("123-456-789")))
    client.display.xdotool("type", "--delay", "30", key)
    client.display.xdotool("key", "Return")


def run(arguments, work, children, displays):
    binaries = Path(arguments.bin).resolve()
    out = Path(arguments.out).resolve()
    (work / "server").mkdir()
    (work / "server" / "server.ini").write_text(f"[session]\nmax_reconnect_time = {RECONNECT_SECONDS}\n")
    meeting = demo.Meeting(binaries, work, children)
    print(f"failures: server {meeting.web}, meeting key {meeting.key}")
    for name in ("presenter", "guest"):
        displays[name] = demo.Display(children, name, DISPLAY_SIZE)
    clients.show_pattern(children, displays["presenter"])

    presenter = notices.presenter(children, work, meeting, "Presenter", displays["presenter"], meeting.key, Client)
    wait_until(lambda: presenter.count("Orv::onSessionCreated: " + meeting.key), "the presenter's meeting")
    presenter.main_window()
    guest = Client(children, work, meeting, "Guest", displays["guest"], ["display_name=Guest"], [],
                   environment={"LANG": "C", "LC_ALL": "", "LANGUAGE": "", "LC_MESSAGES": ""})
    wait_until(lambda: guest.languages(), "the guest's language")
    if guest.languages() != ["en"] or guest.stored_language() != "en":
        raise Failure(f"the guest under LANG=C speaks {guest.languages()}, stored {guest.stored_language()!r}")
    guest.display.screenshot(out / "start-guest.png")
    print("failures: the guest started in English")

    # A key of no meeting.
    wrong = str(int(meeting.key) % 900_000_000 + 100_000_000 + 1)
    type_key(guest, wrong)
    guest.told(WRONG_KEY, "that the key is wrong", out, "wrong-key-guest")
    type_key(guest, meeting.key)
    wait_until(lambda: guest.display.windows("--name", VIEWER_TITLE["en"]), "the guest's viewer window")
    expected = demo.find_bars(*xdisplay.grab(presenter.display.name))
    if not demo.bars_shown(expected, 1000):
        raise Failure("the pattern is not on the presenter's display")
    sees_picture(guest, expected)
    guest.display.screenshot(out / "joined-guest.png")
    print("failures: the guest joined with the right key after the wrong one")
    first_windows = guest.window_names()

    # The server dies during the meeting, and stays away.
    for client in (presenter, guest):
        client.mark()
    meeting.kill_server()
    killed = time.monotonic()
    for client in (presenter, guest):
        client.told(CONNECTION_LOST, "that the connection is lost", out, f"lost-{client.name}")
    for client in (presenter, guest):
        client.told(GIVEN_UP, "that reconnecting failed", out, f"given-up-{client.name}", patience=RECONNECT_SECONDS + 30)
        print(f"failures: {client.name} gave up {time.monotonic() - killed:.0f} s after the server was killed")
    wait_until(lambda: not guest.display.windows("--name", VIEWER_TITLE["en"]), "the guest's viewer window to close")
    presenter.display.screenshot(out / "form-after-reconnect-Presenter.png")
    guest.display.screenshot(out / "form-after-reconnect-Guest.png")

    # A join while the server's ports refuse.
    type_key(guest, meeting.key)
    guest.told(UNREACHABLE, "that the server cannot be reached", out, "unreachable-Guest")

    # The server back: the presenter's meeting returns, and the guest joins it afresh.
    for client in (presenter, guest):
        client.mark()
    meeting.start_server()
    wait_until(lambda: presenter.count("Orv::onSessionCreated: " + meeting.key) >= 2, "the presenter's second meeting",
               patience=90)
    type_key(guest, meeting.key)
    wait_until(lambda: guest.display.windows("--name", VIEWER_TITLE["en"]), "the guest's viewer window again")
    # While the server was away the presenter's web requests failed too.
    sees_picture(guest, expected, presenter)
    guest.display.screenshot(out / "rejoined-guest.png")
    presenter.display.screenshot(out / "rejoined-presenter.png")
    # Nothing of the first meeting: two participants on each side, the same windows, no notice of the breakdown. The
    # count is of the list the newcomer found: the client's own entry alone.
    for client in (presenter, guest):
        counts = re.findall(r"OnViewerJoined, viewer_id: \d+, viewers count: (\d+)", client.log()[client.since:])
        if counts != ["1"]:
            raise Failure(f"{client.name}'s second meeting counted its participants as {counts}")
        shown = re.findall(re.escape(notices.NOTICE) + r"(.*)", client.log()[client.since:])
        stale = [text for text in shown if any(re.match(pattern, text) for pattern in
                                               (WRONG_KEY, CONNECTION_LOST, GIVEN_UP, UNREACHABLE))]
        if stale:
            raise Failure(f"{client.name}'s second meeting repeated {stale}")
    if guest.window_names() != first_windows:
        raise Failure(f"the guest's windows in the second meeting: {guest.window_names()}, in the first {first_windows}")
    print("failures: the second meeting started clean: the picture, two participants, the same windows")
    window = guest.main_window()
    guest.display.xdotool("windowactivate", "--sync", window)
    # The session tool bar's settings button is its last, at the window's right edge.
    left, top, width, _ = guest.display.geometry(window)
    guest.display.xdotool("mousemove", str(left + width - SETTINGS_FROM_RIGHT),
                          str(top + clients.TOOLBAR_FIRST[1]), "click", "1")
    # The newest panel lies right under the tool bars; its language list is the first thing in it.
    combo = (left + width // 2, top + clients.TOOLBAR_FIRST[1] + LANGUAGE_BELOW_TOOLBAR)
    wait_until(lambda: language_list_shows(guest, combo), "the guest's settings")
    guest.display.screenshot(out / "settings-guest.png")
    guest.mark()
    guest.display.xdotool("mousemove", *map(str, combo), "click", "1")
    guest.display.xdotool("sleep", "0.3", *(["key", "Down"] * ENGLISH_TO_GERMAN), "key", "Return")
    wait_until(lambda: guest.display.windows("--name", VIEWER_TITLE["de"]), "the guest's viewer window in German",
               patience=10)
    if guest.languages()[-1] != "de":
        raise Failure(f"the guest's log names {guest.languages()[-1]} after German was chosen")
    guest.display.screenshot(out / "german-guest.png")
    print("failures: the guest chose German during the meeting, and its viewer window was retitled at once")

    # The guest leaves the meeting by closing its viewer window and confirming; it is back in its stored language.
    viewer = guest.display.windows("--name", VIEWER_TITLE["de"])[0]
    guest.display.xdotool("windowactivate", "--sync", viewer, "key", "alt+F4")
    question = wait_until(lambda: [window for window in guest.display.windows("--name", MAIN_WINDOW)
                                   if window != guest.main_window()], "the guest's question")[0]
    guest.display.screenshot(out / "leave-question-guest.png")
    print(f"failures: the guest is asked {guest.display.xdotool('getwindowname', question)!r}")
    guest.display.xdotool("windowactivate", "--sync", question, "key", "Return")
    wait_until(lambda: not guest.display.windows("--name", VIEWER_TITLE["de"]), "the guest's viewer window to close")
    wait_until(lambda: guest.languages()[-1:] == ["en"], "the guest's return to English", patience=10)
    if guest.stored_language() != "en":
        raise Failure(f"the guest's stored language became {guest.stored_language()!r}")
    guest.display.screenshot(out / "after-guest.png")
    print(f"failures: the meeting ended; the guest speaks English again, its windows {guest.window_names()}")
    return 0


def main():
    arguments = demo.script_arguments(__doc__, "build/failures-languages")
    if demo.missing_tool("failures", ("Xvfb", "openbox", "xdotool")):
        return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = demo.Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-failures-"))
    out = Path(arguments.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png"):
        old.unlink()
    started = time.monotonic()
    try:
        try:
            status = run(arguments, work, children, displays)
        except (Failure, OSError, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
            print(f"failures: FAILED: {failure}", file=sys.stderr)
            for name in ("presenter", "guest"):
                text = demo.log_text(work / name.capitalize() / demo.USER_FOLDER)
                print(f"failures: the end of the {name}'s log:\n" + "\n".join(text.splitlines()[-20:]),
                      file=sys.stderr)
            status = 1
        finally:
            demo.take_screenshots(displays, out, clear=False)
            children.end_all()
        print(f"failures: {time.monotonic() - started:.0f} s")
        return 1 if demo.sanitizer_reports(work, ("Presenter", "Guest")) else status
    finally:
        if arguments.keep:
            print(f"failures: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
