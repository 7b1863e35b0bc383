#!/usr/bin/env python3
"""A real presenter and guest, and a scripted peer that attacks them through the real server: what a participant
who knows a meeting's key can send must end nothing but its own connection, and ask the presenter nothing twice.

    tests/e2e/hostile_peer.py [--bin build/bin] [--out build/hostile-peer] [--keep]

The server and the two clients are those of scripts/demo.py; the peer, "Mallory", is the build's `scripted_peer`.
The script checks:

- Mallory's second participant sends one CONTROL packet of a few hundred kilobytes whose zlib bytes inflate past the
  packet limit (80 MiB), then one that inflates past the largest message (300 MiB): the server ends that
  connection, and the server, the presenter and the guest go on: the guest sees the presenter's screen and the
  presenter answers Mallory;
- Mallory asks the presenter 200 times for remote control: one question opens; Enter, pressed on it as a user who
  was typing would, refuses it and gives Mallory no control; asked once more, the question closes by itself when
  Mallory leaves;
- Mallory's screen name holds an escape sequence, a mark that reorders text, a line break and a bell: both clients
  keep it with each control character replaced and the mark inside an isolate, the notices that name Mallory reach
  both clients' logs with the mark and the isolate escaped, and neither log holds one of those characters raw.

Exit status 0 when all of this held; 1 otherwise. Screenshots of both displays go to the output folder.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import scripted_peer  # noqa: E402
import xdisplay  # noqa: E402
from demo import Failure, wait_until  # noqa: E402

SIZE = (1024, 700)
ASK_FOR_REMOTE_CONTROL, REMOTE_ICON = 67, 68
CHECK_GROUP_CHAT, GROUP_CHAT_ANSWERS = 64, (62, 63)
QUESTION = "^Remote Control Request$"
FLOOD = 200
# Past the server's packet limit (64 MiB), and past the largest message any packet may carry (256 MiB).
BOMBS = (80, 300)
# A screen name that would forge lines, colours and reading order in a log that took it raw, and how a log writes the
# name a client keeps of it: control characters replaced, the mark inside an isolate.
SCREEN_NAME = "Mallory\x1b[2J\u202e\nforged\x07"
LOGGED_NAME = "\\u2068Mallory\ufffd[2J\\u202e\ufffdforged\ufffd\\u2069"
RAW_CHARACTERS = ("\x1b", "\u202e", "\x07")


def inflated(peer):
    """The peer's "inflated" lines: whether the server closed the connection, and the packet's size."""
    with peer.lock:
        return [fields for fields in peer.lines if len(fields) == 4 and fields[1] == "inflated"]


def run(arguments, work, children, displays, out):
    binaries = Path(arguments.bin).resolve()
    meeting = demo.Meeting(binaries, work, children)
    print(f"hostile peer: server {meeting.web}, meeting key {meeting.key}")
    presenter_display = displays["presenter"] = demo.Display(children, "presenter", SIZE)
    guest_display = displays["guest"] = demo.Display(children, "guest", SIZE)
    children.start("pattern", [sys.executable, str(Path(xdisplay.__file__)), "pattern", "380", "200"],
                   env=presenter_display.environment())
    wait_until(lambda: presenter_display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$"), "the pattern window")
    presenter = meeting.start_presenter(presenter_display)
    guest = meeting.start_guest(guest_display)
    expected = demo.find_bars(*xdisplay.grab(presenter_display.name))
    minimum = min(count for count, _, _ in expected) // 4

    mallory = scripted_peer.Peer(children, binaries, meeting, "Mallory", screen_name=SCREEN_NAME)
    wait_until(mallory.joined, "Mallory's join")
    presenter_id = mallory.value("presenter")
    logs = {name: work / name / demo.USER_FOLDER for name in ("presenter", "guest")}

    def name_logged_escaped(notice):
        """Each client logged the notice with Mallory's name escaped, and no log holds a character of it raw."""
        line = "TrayManager::showNotificator: " + notice.format(LOGGED_NAME)
        for name, folder in logs.items():
            text = demo.log_text(folder)
            raw = [hex(ord(c)) for c in RAW_CHARACTERS if c in text]
            if raw:
                raise Failure(f"the {name}'s log holds {', '.join(raw)} of Mallory's name raw")
            if line not in text:
                return False
        return True

    def answers():
        return [m for m in mallory.received() if m[2] in GROUP_CHAT_ANSWERS]

    def presenter_answers(what):
        """The presenter's controller answers Mallory once it has taken all that came before."""
        before = len(answers())
        mallory.send(CHECK_GROUP_CHAT, presenter_id)
        wait_until(lambda: len(answers()) > before, f"the presenter's answer {what}", patience=60)

    def meeting_goes_on(what):
        for process, name in ((meeting.server, "server"), (presenter, "presenter"), (guest, "guest")):
            if process.poll() is not None:
                raise Failure(f"the {name} ended {what} (status {process.returncode})")
        wait_until(lambda: demo.bars_shown(demo.find_bars(*xdisplay.grab(guest_display.name)), minimum,
                                           like=expected), f"the presenter's screen at the guest {what}")

    meeting_goes_on("before the attack")
    wait_until(lambda: name_logged_escaped("{}\nhas joined the session."), "the notice of Mallory's join in the logs")
    print("hostile peer: the guest sees the presenter's screen, Mallory is in, named escaped in both logs")

    # Packets that inflate far: each ends its own connection, and only that.
    for number, mebibytes in enumerate(BOMBS, 1):
        mallory.process.stdin.write(f"inflate {mebibytes}\n".encode())
        mallory.process.stdin.flush()
        outcome = wait_until(lambda: inflated(mallory)[number - 1:], f"the server's answer to the packet of "
                             f"{mebibytes} MiB", patience=90)[0]
        if outcome[2] != "closed":
            raise Failure(f"the server left the connection open after the packet of {mebibytes} MiB")
        meeting_goes_on(f"after the packet of {mebibytes} MiB")
        presenter_answers(f"after the packet of {mebibytes} MiB")
        print(f"hostile peer: a packet of {int(outcome[3]) // 1024} KiB inflating to {mebibytes} MiB ended its "
              "connection alone")
    demo.take_screenshots(displays, out / "after-packets", clear=True)

    # A flood of requests for remote control: one question, which Enter refuses.
    for _ in range(FLOOD):
        mallory.send(ASK_FOR_REMOTE_CONTROL, presenter_id)
    presenter_answers(f"after {FLOOD} requests for remote control")
    questions = wait_until(lambda: presenter_display.windows("--name", QUESTION), "the remote-control question")
    # The presenter took every request before it answered: all but the first found the question open.
    merged = demo.log_text(work / "presenter" / demo.USER_FOLDER).count(
        f"participant {mallory.value('joined')} asked for remote control again")
    if len(questions) != 1 or merged != FLOOD - 1:
        raise Failure(f"{len(questions)} remote-control questions are open after {FLOOD} requests, {merged} of which "
                      "found one open")
    presenter_display.screenshot(out / "presenter-question.png")
    presenter_display.xdotool("windowactivate", "--sync", questions[0], "key", "--clearmodifiers", "Return")
    wait_until(lambda: not presenter_display.windows("--name", QUESTION), "the question to close on Enter")
    presenter_answers("after Enter on the question")
    icons = [scripted_peer.read_utf16(p, "the remote-control icon") for _, s, _, p in mallory.received(REMOTE_ICON)
             if s == presenter_id]
    if any(";start;" in icon for icon in icons):
        raise Failure(f"Enter gave Mallory remote control: {icons}")
    if presenter_display.windows("--name", QUESTION):
        raise Failure("another question opened after the first was answered")
    print(f"hostile peer: {FLOOD} requests opened one question, which Enter refused")

    # Asked again, the question goes when Mallory does.
    mallory.send(ASK_FOR_REMOTE_CONTROL, presenter_id)
    wait_until(lambda: presenter_display.windows("--name", QUESTION), "the question asked again")
    mallory.process.stdin.write(b"leave\n")
    mallory.process.stdin.flush()
    wait_until(lambda: mallory.has("left"), "Mallory's leaving")
    wait_until(lambda: not presenter_display.windows("--name", QUESTION), "the question to close when Mallory left",
               patience=150)
    meeting_goes_on("after Mallory left")
    wait_until(lambda: name_logged_escaped("{}\nhas left the session."), "the notice of Mallory's leaving in the logs")
    print("hostile peer: the open question closed when Mallory left; the server and both clients serve the meeting")
    return 0


def main():
    arguments = demo.script_arguments(__doc__, "build/hostile-peer",
                                      "the folder of nevaro, nevaro-server and scripted_peer")
    if demo.missing_tool("hostile peer", ("Xvfb", "openbox", "xdotool")):
        return 1
    return demo.run_script("hostile peer", arguments, "nevaro-hostile-", run, clear_old=False)


if __name__ == "__main__":
    sys.exit(main())
