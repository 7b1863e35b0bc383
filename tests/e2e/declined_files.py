#!/usr/bin/env python3
"""A file declined and a file accepted between two real Nevaro clients and the local server, each client on a
display of its own, the sender's desktop with a notification service of its own.

    tests/e2e/declined_files.py [--bin build/bin] [--out build/declined-files] [--keep]

The presenter adds a 21-byte file on its file transfer panel and sends it to its guest, who clicks Decline in the
question; then it sends the file again, and the guest accepts it with Enter. The presenter's desktop runs dunst on a
bus of its own, so what the presenter is told is read from what that service showed, in order: first that the guest
declined the files, and only then, for the second offer, that sending completed. A sender that called the declined
offer complete, or told nothing of it, fails. The guest's copy must be the sender's bytes.

Exit status 0 only when all of this held. Whatever the script started is ended by process id before it exits.
"""

import json
import os
import re
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import notices  # noqa: E402
from demo import Failure, wait_until  # noqa: E402

DISPLAY_SIZE = (1024, 640)
QUESTION = "^File Transfer$"
FILE_NAME = "agenda.txt"
CONTENT = b"Agenda: budget, plan\n"
# On the file transfer panel, the newest panel right under the tool bars: its Add and Send buttons from the main
# window's top-left corner.
ADD_BUTTON = ("59", "204")
SEND_BUTTON = ("59", "295")
# The question's Decline button, the right one at its bottom: from the window's bottom-right corner.
DECLINE_FROM_CORNER = (55, 22)
DECLINED = "Guest declined the files."
COMPLETED = "Sending files completed."
BUS_CONFIG = """<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir={folder}</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
"""


class Desktop:
    """A session bus of its own with dunst on the display: the notices a client sends there, as the service keeps
    them."""

    def __init__(self, children, work, display):
        folder = work / "bus"
        folder.mkdir()
        (folder / "bus.conf").write_text(BUS_CONFIG.format(folder=folder))
        daemon = children.start("dbus-daemon", ["dbus-daemon", f"--config-file={folder / 'bus.conf'}", "--nofork",
                                                "--print-address=1"], stdout=subprocess.PIPE)
        self.address = demo.read_line(daemon, r"^(unix:\S+)$", "dbus-daemon").group(1)
        self.environment = display.environment({**os.environ, "DBUS_SESSION_BUS_ADDRESS": self.address})
        children.start("dunst", ["dunst"], env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_until(lambda: self.dunstctl("is-paused").strip() in ("true", "false"), "dunst on the bus")

    def dunstctl(self, *arguments):
        done = subprocess.run(["dunstctl", *arguments], env=self.environment, capture_output=True, text=True)
        return done.stdout if done.returncode == 0 else ""

    def shown(self):
        """The bodies of every notice shown, oldest first. Each is closed first, which moves it to the history."""
        self.dunstctl("close-all")
        text = self.dunstctl("history")
        if not text:
            return []
        entries = json.loads(text)["data"][0]
        return [entry["body"]["data"] for entry in sorted(entries, key=lambda entry: entry["id"]["data"])]

    def file_notices(self):
        return [body for body in self.shown() if "files" in body]


def again_until(action, condition, what, every=5.0):
    """Does `action` until `condition` holds, again every `every` seconds: a click that came while the window was not
    ready yet does nothing, and each of these clicks does nothing once its effect is there."""
    def done():
        action()
        deadline = time.monotonic() + every
        while time.monotonic() < deadline:
            if result := condition():
                return result
            time.sleep(0.1)
        return None

    return wait_until(done, what)


def send(sender, guest, source):
    """Adds the file on the sender's file transfer panel, sends it, and waits for the guest's question. Sending
    empties the panel's list of files, so that a repeated click on Send offers nothing more."""
    window = sender.main_window()

    def click(offset):
        sender.display.xdotool("windowactivate", "--sync", window)
        sender.display.xdotool("mousemove", "--window", window, *offset, "click", "1")

    chooser = again_until(lambda: click(ADD_BUTTON), lambda: sender.display.windows("--name", "^Select files$"),
                          "the file chooser")[0]
    sender.display.xdotool("windowactivate", "--sync", chooser)
    sender.display.xdotool("type", "--delay", "20", str(source))
    sender.display.xdotool("key", "Return")
    wait_until(lambda: not sender.display.windows("--name", "^Select files$"), "the file chooser to close")
    return again_until(lambda: click(SEND_BUTTON), lambda: guest.display.windows("--name", QUESTION),
                       "the guest's question")[0]


def run(arguments, work, children, displays, out):
    binaries = Path(arguments.bin).resolve()
    meeting = demo.Meeting(binaries, work, children)
    print(f"declined files: server {meeting.web}, meeting key {meeting.key}")
    for name in ("presenter", "guest"):
        displays[name] = demo.Display(children, name, DISPLAY_SIZE)
    desktop = Desktop(children, work, displays["presenter"])
    account = [f"username={meeting.login}", f"password={demo.token(meeting.login, meeting.password)}",
               "display_name=Presenter"]
    automatic = ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={meeting.key}",
                 "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter"]
    presenter = Client(children, work, meeting, "presenter", displays["presenter"], account, automatic,
                       environment={"DBUS_SESSION_BUS_ADDRESS": desktop.address})
    wait_until(lambda: presenter.count("Orv::onSessionCreated: " + meeting.key), "the presenter's meeting")
    guest = Client(children, work, meeting, "guest", displays["guest"], ["display_name=Guest"], [],
                   [f"nevaro://session?sid={meeting.key}/sn=Guest"])
    wait_until(lambda: guest.display.windows("--name", "^Nevaro - Presenter's screen$"), "the guest's viewer window")
    wait_until(lambda: re.search(r"Guest\shas joined the session\.", presenter.log()),
               "the guest in the presenter's list")
    meeting.buttons.open(presenter.display, presenter.main_window(), "file_transfer")
    source = work / FILE_NAME
    source.write_bytes(CONTENT)

    # Declined with the question's own button.
    question = send(presenter, guest, source)
    guest.display.screenshot(out / "question-guest.png")
    _, _, width, height = guest.display.geometry(question)
    again_until(lambda: guest.display.xdotool("mousemove", "--window", question, str(width - DECLINE_FROM_CORNER[0]),
                                              str(height - DECLINE_FROM_CORNER[1]), "click", "1"),
                lambda: not guest.display.windows("--name", QUESTION), "the question to close after Decline")
    # The log says when a notice went out; what the desktop showed is what counts.
    wait_until(lambda: presenter.count(DECLINED) or presenter.count(COMPLETED),
               "the presenter to be told of the refusal")
    presenter.display.screenshot(out / "declined-presenter.png")
    told = wait_until(desktop.file_notices, "the notice on the presenter's desktop")
    if told != [DECLINED]:
        raise Failure(f"after the refusal the presenter's desktop showed {told}, not {[DECLINED]}")

    # Accepted: the file arrives, and only now is sending complete.
    send(presenter, guest, source)
    arrived = work / "guest" / "Documents" / "Nevaro" / "Files" / FILE_NAME

    def accept():
        # Enter takes the default button, Accept; a key that comes before the question has the focus goes elsewhere.
        for shown in guest.display.windows("--name", QUESTION):
            guest.display.xdotool("windowactivate", "--sync", shown, "key", "Return")

    again_until(accept, lambda: arrived.exists() and arrived.read_bytes() == CONTENT, "the guest's copy of the file")
    wait_until(lambda: presenter.count(COMPLETED), "the presenter to be told that sending completed")
    presenter.display.screenshot(out / "completed-presenter.png")
    told = wait_until(lambda: (lambda shown: shown if len(shown) > 1 else None)(desktop.file_notices()),
                      "the second notice on the presenter's desktop")
    if told != [DECLINED, COMPLETED]:
        raise Failure(f"the presenter's desktop showed {told}, not {[DECLINED, COMPLETED]}")
    print(f"declined files: the presenter's desktop showed {told}, in that order")
    return 0


class Client(notices.Client):
    def main_window(self):
        return wait_until(lambda: self.display.windows("--name", "^Nevaro$"), f"{self.name}'s window")[0]


def main():
    arguments = demo.script_arguments(__doc__, "build/declined-files")
    if demo.missing_tool("declined files", ("Xvfb", "openbox", "xdotool", "dbus-daemon", "dunst", "dunstctl")):
        return 1
    return demo.run_script("declined files", arguments, "nevaro-declined-", run, sanitized=("presenter", "guest"))


if __name__ == "__main__":
    sys.exit(main())
