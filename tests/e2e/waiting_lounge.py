#!/usr/bin/env python3
"""A guest early for a planned meeting, as a real Nevaro client on a virtual display of its own with a window manager.

    tests/e2e/waiting_lounge.py [--bin build/bin] [--out build/waiting-lounge] [--keep]

The local server holds a meeting planned for later, with a long topic, an organizer's name longer than its place,
dial-in numbers and call information. The guest opens the meeting's link: the waiting lounge opens beside the main
window, as high as its call area. The guest then closes the lounge with the window manager's close command: the join
is left on the server, no other window opens and the join form comes back in the main window.

Exit status 0 when every step showed what it should; 1 otherwise. Screenshots of the display after each step go to
the output folder. Whatever the script started is ended by process id before it exits.
"""

import sqlite3
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
import demo  # noqa: E402
from demo import USER_FOLDER, Display, Failure, Meeting, log_text, wait_until  # noqa: E402

DISPLAY_SIZE = (1024, 768)
# The lounge at 96 DPI: its width, and its height with the call area open.
LOUNGE_SIZE = (622, 588)
DIAL_IN = "DE; Germany; +49 30 1234 5678\nUS; United States; +1 212 555 0100\n"


def hexed(text):
    """A meeting's free text as the scheduler stores it: four hexadecimal digits per UTF-16 unit."""
    return "".join(f"{unit:04X}" for unit in memoryview(text.encode("utf-16-le")).cast("H"))


def plan(meeting):
    values = dict(session_password="", start_time="20300514100000",
                  start_local_time="20300514120000 (UTC+02:00)_Europe/Berlin_UTC+02",
                  topic=hexed("Quarterly review of the roadmap"),
                  organizer=hexed("Maximiliane Alexandrowna von Hohenzollern-Sigmaringen"), duration="90",
                  recurrence="0", profile="", include_call_info="1", use_external_call_info="0", call_info="",
                  remind_me="", remind_email="")
    with sqlite3.connect(meeting.data / "nevaro.db") as database:
        database.execute(f"INSERT INTO reservations (key, login, {', '.join(values)}) "
                         f"VALUES (?, ?{', ?' * len(values)})", [meeting.key, meeting.login, *values.values()])


def run(arguments, work, children, displays, out):
    (work / "server").mkdir()
    (work / "server" / "dialin.txt").write_text(DIAL_IN)
    display = displays["guest"] = Display(children, "guest", DISPLAY_SIZE)
    meeting = Meeting(Path(arguments.bin).resolve(), work, children)
    plan(meeting)
    guest = meeting.start_guest(display, wait_for_viewer=False)
    folder = work / "guest" / USER_FOLDER

    def windows():
        shown = {}
        for window in display.windows("--name", "^Nevaro$"):
            shown["lounge" if display.geometry(window)[2] > DISPLAY_SIZE[0] // 2 else "main"] = window
        return shown

    def lounge_open():
        shown = windows()
        return "lounge" in shown and "main" in shown and display.geometry(shown["lounge"])[2:] == LOUNGE_SIZE

    wait_until(lambda: lounge_open() or guest.poll() is not None, "the lounge with its call area")
    if guest.poll() is not None:
        raise Failure("the guest ended early")
    main = windows()["main"]
    display.screenshot(out / "1-lounge.png")
    print("waiting_lounge: the lounge is open beside the main window, with its call area")

    since = len(log_text(folder))
    display.xdotool("windowactivate", "--sync", windows()["lounge"])
    display.xdotool("key", "alt+F4")
    wait_until(lambda: "SessionCommunicator::sendLeaveSession" in log_text(folder)[since:], "the join left")
    wait_until(lambda: "lounge" not in windows() and display.geometry(main)[3] > 200, "the join form back")
    if guest.poll() is not None:
        raise Failure("the guest ended when it left the lounge")
    if display.windows("--name", "^Nevaro$") != [main]:
        raise Failure("leaving the lounge opened another window (a connection failure reported?)")
    display.screenshot(out / "2-left.png")
    print("waiting_lounge: closing the lounge left the join, and the join form came back")
    return 0


def main():
    arguments = demo.script_arguments(__doc__, "build/waiting-lounge", "the folder of nevaro and nevaro-server")
    return demo.run_script("waiting_lounge", arguments, "nevaro-lounge-", run, sanitized=("guest",))


if __name__ == "__main__":
    sys.exit(main())
