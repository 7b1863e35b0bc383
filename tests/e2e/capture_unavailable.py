#!/usr/bin/env python3
"""A presenter whose screen cannot be captured: a real client on a Wayland desktop starts its meeting by itself.

    tests/e2e/capture_unavailable.py [--bin build/bin] [--out build/capture-unavailable] [--keep]

The client runs on an X display of its own with a window manager, and its environment says that the desktop is a
Wayland one, whose screen an X client cannot capture. The meeting it creates on the local server must end at once:
its presenter's side never starts, the log holds one critical line with the reason, the user is shown the notice
that names it, and the main window is back on the start page. A screenshot of the display goes to the output folder.

Exit status 0 only when all of that is seen. Whatever the script started is ended by process id before it exits.
"""

import re
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
import demo  # noqa: E402
from demo import Display, Failure, Meeting, log_text, token, wait_until, write_config  # noqa: E402

NOTICE = "TrayManager::showNotificator: Your screen cannot be shared: this is a Wayland desktop"
REASON = "This is a Wayland session, whose screen an X client cannot capture."


def run(arguments, work, children, displays, out):
    meeting = Meeting(Path(arguments.bin).resolve(), work, children)
    display = displays["presenter"] = Display(children, "presenter", demo.PRESENTER_SIZE)
    home = work / "presenter"
    folder = write_config(
        home, meeting.web,
        [f"username={meeting.login}", f"password={token(meeting.login, meeting.password)}", "display_name=Presenter"],
        ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={meeting.key}",
         "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter"])
    environment = demo.client_environment(work, home, display)
    environment["XDG_SESSION_TYPE"] = "wayland"
    with open(work / "presenter.out", "wb") as output:
        presenter = children.start("presenter", [str(meeting.binaries / "nevaro")], env=environment, stdout=output,
                                   stderr=subprocess.STDOUT)

    wait_until(lambda: "Orv::onSessionEnded" in log_text(folder) or presenter.poll() is not None, "the meeting's end")
    if presenter.poll() is not None:
        raise Failure("the presenter ended early")
    log = log_text(folder)
    if not re.search("Orv::onSessionCreated: " + meeting.key, log):
        raise Failure("the meeting was never created")
    critical = [line for line in log.splitlines() if line.startswith("CRIT>") and REASON in line]
    if len(critical) != 1:
        raise Failure(f"{len(critical)} critical lines give the reason")
    if NOTICE not in log:
        raise Failure("the user was not told why")
    if "the presenter's side does not start" not in log:
        raise Failure("the presenter's side started")
    # The program goes on, its main window on the start page, ready for the next try.
    wait_until(lambda: display.windows("--name", "^Nevaro$"), "the main window")
    display.screenshot(out / "capture_unavailable.png")
    print("capture unavailable: the meeting ended at once, and the user was told why")
    return 0


def main():
    arguments = demo.script_arguments(__doc__, "build/capture-unavailable")
    if demo.missing_tool("capture unavailable", ("Xvfb", "openbox", "xdotool")):
        return 1
    return demo.run_script("capture unavailable", arguments, "nevaro-capture-", run, sanitized=("presenter",))


if __name__ == "__main__":
    sys.exit(main())
