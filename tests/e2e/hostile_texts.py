#!/usr/bin/env python3
"""A real presenter and guest, and a scripted peer who sends them texts made to grow what they keep: a client keeps a
bounded share of what one peer sends, in its log, its participant list and its chat.

    tests/e2e/hostile_texts.py [--bin build/bin] [--out build/hostile-texts] [--keep]

The server and the two clients are those of scripts/demo.py; the peer, "Mallory", is the build's `scripted_peer`.
The script checks:

- a file offer of 100,000 entries whose names are hex texts of odd length (6 KB on the wire): the guest's log grows
  by a few lines, not one line per entry;
- Mallory renames itself to a name with U+202E, ESC, a line break, a bell and 20,000 characters in all: both clients
  keep the name as one given at joining (256 characters, each control character replaced, the marks inside an
  isolate), and the guest's participant list shows three rows of one line each;
- sixty chat lines of 30,000 characters each into the guest's open chat: its memory grows by less than 64 MiB.

Exit status 0 when all of this held; 1 otherwise. Screenshots of both displays go to the output folder.
"""

import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import scripted_peer  # noqa: E402
from clients import Client, Pictures, user_folder  # noqa: E402
from demo import Failure, wait_until  # noqa: E402
import xdisplay  # noqa: E402
from late_joiner import ROW_HALF, wait_rows  # noqa: E402

OFFER, RENAME, CHAT = 230, 66, 61
ENTRIES = 100_000
# What the guest's log may grow by for the whole offer.
OFFER_LOG_LINES, OFFER_LOG_BYTES = 10, 4096
HOSTILE_NAME = "Mallory\x1b[2J\u202e\nPresenter...\x07" + "x" * 20_000
# The longest name a server admits at joining, and what a client keeps of a longer one.
MAX_NAME = 256
# Lines of one module message each, below 64 KiB, many of them.
CHAT_LINES, CHAT_CHARACTERS = 60, 30_000
CHAT_GROWTH = 64 * 1024 * 1024


def kept(name):
    """A peer's name as a client keeps it: cut, each control character replaced, its marks inside an isolate."""
    name = "".join("\ufffd" if ord(c) < 0x20 or 0x7F <= ord(c) < 0xA0 else c for c in name[:MAX_NAME])
    reorders = any(c in "\u061c\u200e\u200f" or 0x202A <= ord(c) <= 0x202E or 0x2066 <= ord(c) <= 0x2069
                   for c in name)
    return "\u2068" + name + "\u2069" if reorders else name


def printable(text):
    """A text as the client's log writes it: backslashes doubled, control characters and reordering marks escaped."""
    out = []
    for c in text:
        unit = ord(c)
        if c == "\\":
            out.append("\\\\")
        elif unit < 0x20 or unit == 0x7F:
            out.append(f"\\x{unit:02x}")
        elif 0x7F <= unit < 0xA0 or unit in (0x061C, 0x200E, 0x200F) or 0x202A <= unit <= 0x202E \
                or 0x2066 <= unit <= 0x2069:
            out.append(f"\\u{unit:04x}")
        else:
            out.append(c)
    return "".join(out)


def text_lines(rows, row):
    """How many lines of text the row's name cell shows: the runs of pixel rows with dark pixels in it."""
    lines, inside = 0, False
    for y in range(row.middle - ROW_HALF + 1, row.middle + ROW_HALF + 3):
        dark = any(sum(rows[y][3 * x:3 * x + 3]) < 300 for x in range(row.left + 16, row.left + 140))
        lines += dark and not inside
        inside = dark
    return lines


def resident(process):
    """The process's resident memory in bytes."""
    for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) * 1024
    raise Failure(f"no resident size for process {process.pid}")


def run(arguments, work, children, displays, out):
    binaries = Path(arguments.bin).resolve()
    meeting = demo.Meeting(binaries, work, children)
    pictures = Pictures(binaries)
    print(f"hostile texts: server {meeting.web}, meeting key {meeting.key}")
    displays["presenter"] = demo.Display(children, "presenter", demo.PRESENTER_SIZE)
    displays["guest"] = demo.Display(children, "guest", demo.VIEWER_SIZE)
    meeting.start_presenter(displays["presenter"])
    guest_process = meeting.start_guest(displays["guest"])
    guest = Client("the guest", displays["guest"], user_folder(work, "guest"))
    guest.main_window()
    presenter_log = user_folder(work, "presenter")

    mallory = scripted_peer.Peer(children, binaries, meeting, "Mallory")
    wait_until(mallory.joined, "Mallory's join")
    mallory_id = mallory.value("joined")
    guest_id = wait_until(lambda: [int(f[2]) for f in mallory.lines if len(f) >= 4 and f[1] == "party"
                                   and " ".join(f[3:]) == "Guest"], "the guest among Mallory's participants")[0]
    wait_rows(pictures, guest, 3)

    renames = []

    def guest_has_taken_all(what):
        """The guest has handled all that Mallory sent before: a rename sent after it has reached the guest's log."""
        renames.append(f"Mallory {len(renames) + 1}")
        mallory.send(RENAME, guest_id, scripted_peer.utf16(f"{mallory_id},1,{renames[-1]}"))
        wait_until(lambda: f"participant {mallory_id} is now \"{renames[-1]}\"" in guest.log(),
                   f"the guest's rename of Mallory {what}", patience=90)

    # One offer whose every entry has a name of odd length.
    mark = len(guest.log())
    entry = b'<file name="ABC" path="' + scripted_peer.hex_text("/home/mallory") + b'" size="1" time="20240305140709"/>'
    mallory.send(OFFER, guest_id, b"<xml><files>" + entry * ENTRIES + b"</files></xml>")
    wait_until(lambda: f"FileOffer: refused {ENTRIES} of the {ENTRIES}" in guest.log()[mark:],
               "the refused offer's line in the guest's log", patience=90)
    grown = guest.log()[mark:]
    if grown.count("\n") > OFFER_LOG_LINES or len(grown.encode()) > OFFER_LOG_BYTES:
        raise Failure(f"one offer of {ENTRIES} odd names grew the guest's log by {grown.count(chr(10))} lines and "
                      f"{len(grown.encode())} bytes")
    print(f"hostile texts: {ENTRIES} odd names grew the guest's log by {grown.count(chr(10))} lines, "
          f"{len(grown.encode())} bytes")

    # A rename that joining would not have let through.
    mallory.send(RENAME, guest_id, scripted_peer.utf16(f"{mallory_id},1,{HOSTILE_NAME}"))
    mallory.send(RENAME, mallory.value("presenter"), scripted_peer.utf16(f"{mallory_id},1,{HOSTILE_NAME}"))
    name = kept(HOSTILE_NAME)
    line = (f"ParticipantService::onParticipantRenamed: participant {mallory_id} is now \"{printable(name)}\" "
            f"({len(name.encode('utf-16-le')) // 2} characters)")
    for client, folder in (("guest", user_folder(work, "guest")), ("presenter", presenter_log)):
        wait_until(lambda: line in demo.log_text(folder), f"the {client}'s log of the name it keeps")
    # One line a name: three rows at their usual step, each name on one line.
    def one_line_each():
        found = wait_rows(pictures, guest, 3)
        rows = xdisplay.grab(guest.display.name)[2]
        return [text_lines(rows, row) for row in found] == [1, 1, 1]

    wait_until(one_line_each, "one line of text in each row of the guest's participant list")
    demo.take_screenshots(displays, out / "after-rename", clear=True)
    print(f"hostile texts: a name of {len(HOSTILE_NAME)} characters is kept as {len(name)}, one line, isolated")

    # Long chat lines, into the guest's open chat, as a user who follows it has it.
    buttons = demo.Buttons(binaries)
    x, y, _ = wait_until(lambda: buttons.locate(guest.display, guest.window, "chat"), "the guest's chat button")
    guest.display.xdotool("mousemove", str(x), str(y), "click", "1")
    wait_until(lambda: (buttons.locate(guest.display, guest.window, "chat") or (0, 0, False))[2],
               "the guest's chat to open")
    guest_has_taken_all("before the chat")
    before = resident(guest_process)
    for number in range(CHAT_LINES):
        text = f"#000000{len('[Mallory] ')}[Mallory] " + chr(ord("a") + number % 26) * CHAT_CHARACTERS
        mallory.send(CHAT, guest_id, scripted_peer.int32(guest_id) + scripted_peer.utf16(text))
    guest_has_taken_all("after the chat lines")
    growth = resident(guest_process) - before
    if growth > CHAT_GROWTH:
        raise Failure(f"{CHAT_LINES} chat lines of {CHAT_CHARACTERS} characters grew the guest by "
                      f"{growth // (1024 * 1024)} MiB")
    demo.take_screenshots(displays, out / "after-chat", clear=True)
    print(f"hostile texts: {CHAT_LINES} chat lines of {CHAT_CHARACTERS} characters grew the guest by "
          f"{growth // (1024 * 1024)} MiB")
    mallory.process.stdin.write(b"leave\n")
    mallory.process.stdin.flush()
    wait_until(lambda: mallory.has("left"), "Mallory's leaving")
    return 0


def main():
    arguments = demo.script_arguments(__doc__, "build/hostile-texts",
                                      "the folder of nevaro, nevaro-server and scripted_peer")
    if demo.missing_tool("hostile texts", ("Xvfb", "openbox", "xdotool")):
        return 1
    return demo.run_script("hostile texts", arguments, "nevaro-hostile-texts-", run, clear_old=False)


if __name__ == "__main__":
    sys.exit(main())
