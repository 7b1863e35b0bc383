#!/usr/bin/env python3
"""Hostile file offers against a real client: a real presenter and guest, the local server, and scripted peers that
send file transfer's messages byte by byte.

    tests/e2e/file_offers.py [--bin build/bin] [--out build/file-offers]

The presenter is the target; the guest watches its screen throughout. The script checks:

- a flood of 2000 offers from one peer leaves one "File Transfer" question open on the presenter, never more, and the
  presenter's memory grows by little; the flooder leaving closes its question, and nothing more is asked;
- an offer of two files declined with the question's Decline button is answered with one refusal for each file,
  naming the presenter, and the presenter is told of no transfer;
- an accepted 1000-byte offer that gets one chunk at position 990 and its end is cancelled: nothing under the name,
  no working file, the presenter is told "Receiving files canceled." and not "completed";
- an offer of 1 TiB is refused before its first byte with the free space named in the log, and a 3-byte chunk leaves
  no file;
- a file that grew after its offer arrives whole as its sender read it, and completes;
- a name with a right-to-left override is saved with it replaced, and the acceptance names no folder of ours;
- an offer of 100,000 entries grows the presenter's log by one line, with the peer's control characters escaped;
- an existing "name.part" of the user's survives a transfer of "name".

Afterwards the server, the presenter and the guest still run and answer. Exit status 0 when all of this held.
"""

import re
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import xdisplay  # noqa: E402
from demo import Failure, wait_until  # noqa: E402
from scripted_peer import Peer, hex_text, stays  # noqa: E402

OFFER, ACCEPTED, DECLINED, ACK, START, DATA, END, CANCEL = 230, 231, 232, 233, 234, 235, 236, 237
DIALOG = "^File Transfer$"
FLOOD = 2000
# The check box and the Accept button within the question, from its screenshot.
ALWAYS_APPLY = ("17", "196")
ACCEPT = ("55", "224")
DECLINE = ("305", "224")
# What the presenter's memory may grow by under the flood; the fault let it grow by more than a gigabyte.
FLOOD_GROWTH = 64 * 1024 * 1024
TIME_TEXT = b"20240305140709"


def offer(*files):
    """An offer payload: (name, size) pairs."""
    entries = b"".join(b'<file name="' + hex_text(name) + b'" path="' + hex_text("/home/mallory") + b'" size="'
                       + str(size).encode() + b'" time="' + TIME_TEXT + b'"/>' for name, size in files)
    return b"<xml><files>" + entries + b"</files></xml>"


def chunk(position, data):
    return position.to_bytes(8, "big") + data


def resident(process):
    """The process's resident memory in bytes."""
    for line in Path(f"/proc/{process.pid}/status").read_text().splitlines():
        if line.startswith("VmRSS:"):
            return int(line.split()[1]) * 1024
    raise Failure("no VmRSS")


def attribute(payload, name):
    found = re.search(rb'\b' + name.encode() + rb'="([^"]*)"', payload, re.IGNORECASE)
    return bytes.fromhex(found.group(1).decode()).decode("utf-16-be") if found else None


class Target:
    """The presenter as the attacked side sees it: its display, process, folders and log."""

    def __init__(self, display, process, work):
        self.display, self.process = display, process
        self.folder = work / "presenter" / demo.USER_FOLDER
        self.files = work / "presenter" / "Documents" / "Nevaro" / "Files"
        self.mark = 0

    def log(self):
        return demo.log_text(self.folder)

    def new_log(self):
        return self.log()[self.mark:]

    def set_mark(self):
        self.mark = len(self.log())

    def questions(self):
        return self.display.windows("--name", DIALOG)

    def told(self, text):
        return f"TrayManager::showNotificator: {text}" in self.new_log()

    def answers(self):
        windows = self.display.windows("--pid", str(self.process.pid))
        return self.process.poll() is None and any(xdisplay.ping(int(w), 3.0, self.display.name) for w in windows[:3])


def new_messages(peer, seen, message):
    """The payloads of `message` that `peer` received after the first `seen` of them."""
    return [payload for _, _, _, payload in peer.received(message)][seen:]


def flood(children, binaries, meeting, target, presenter_id, out):
    mallory = Peer(children, binaries, meeting, "Mallory")
    wait_until(mallory.joined, "Mallory's join")
    before = resident(target.process)
    # The first offer, which is asked about, shows names that would reorder or hide characters as they are saved.
    mallory.send(OFFER, presenter_id, offer(("report.pdf\u202etxt.exe", 100), ("bell\x07.txt", 100)))
    for index in range(1, FLOOD):
        mallory.send(OFFER, presenter_id, offer((f"file{index}.txt", 100)))
    wait_until(target.questions, "the question of Mallory's first offer")
    most = 0
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        most = max(most, len(target.questions()))
        time.sleep(0.2)
    target.display.screenshot(out / "presenter-flooded.png")
    grown = resident(target.process) - before
    if most != 1:
        raise Failure(f"{most} questions open at once after {FLOOD} offers")
    if grown > FLOOD_GROWTH:
        raise Failure(f"the presenter grew by {grown // 2**20} MiB under the flood")
    # The flooder leaves: its question closes, and the offers that waited are never asked.
    mallory.process.stdin.write(b"leave\n")
    mallory.process.stdin.flush()
    wait_until(lambda: not target.questions(), "Mallory's question to close after she left")
    refused = wait_until(lambda: re.findall(r"FileTransferWidget: refused (\d+) offers from \d+ in all", target.log()),
                         "the count of refused offers in the log")
    if target.log().count("FileTransferWidget: refused an offer") != 1 or refused != [str(FLOOD - 4)]:
        raise Failure(f"the refused offers were logged as {refused}")
    stays(target.questions, 3, "a question of Mallory's came after she left")
    print(f"file offers: {FLOOD} offers, one question at a time ({refused[0]} refused), {grown / 2**20:.1f} MiB more; "
          "closed when the sender left")
    return grown


def accept_always(target):
    """Accepts the open question into the proposed folder, for the sender's later offers too."""
    dialog = wait_until(target.questions, "the question")[0]
    target.display.xdotool("mousemove", "--window", dialog, *ALWAYS_APPLY, "click", "1")
    target.display.xdotool("mousemove", "--window", dialog, *ACCEPT, "click", "1")
    wait_until(lambda: not target.questions(), "the question to close")


def declined(children, binaries, meeting, target, presenter_id):
    dora = Peer(children, binaries, meeting, "Dora")
    wait_until(dora.joined, "Dora's join")
    target.set_mark()
    dora.send(OFFER, presenter_id, offer(("minutes.txt", 300), ("agenda.txt", 200)))
    dialog = wait_until(target.questions, "the question of Dora's offer")[0]
    target.display.xdotool("mousemove", "--window", dialog, *DECLINE, "click", "1")
    wait_until(lambda: not target.questions(), "the question to close after Decline")
    answers = wait_until(lambda: (lambda got: got if len(got) == 2 else None)(dora.received(DECLINED)),
                         "a refusal for each of the two files")
    names = sorted(attribute(payload, "file_name") for *_, payload in answers)
    senders = {attribute(payload, "screen_name") for *_, payload in answers}
    if names != ["agenda.txt", "minutes.txt"] or senders != {"Presenter"}:
        raise Failure(f"the refusals name {names}, from {senders}")
    if dora.received(ACCEPTED):
        raise Failure("a declined file was accepted")
    stays(lambda: target.told("Receiving files completed."), 2, "the declined offer was called complete")
    dora.process.stdin.write(b"leave\n")
    dora.process.stdin.flush()
    print("file offers: a declined offer of two files was answered with a refusal for each, naming the presenter")


def exchange(peer, presenter_id, messages):
    """Sends each (id, payload) and waits for its acknowledgement or a cancel; the cancel's count."""
    for message, payload in messages:
        acks, cancels = len(peer.received(ACK)), len(peer.received(CANCEL))
        peer.send(message, presenter_id, payload)
        wait_until(lambda: len(peer.received(ACK)) > acks or len(peer.received(CANCEL)) > cancels,
                   f"the answer to {message}")
    return len(peer.received(CANCEL))


def transfers(children, binaries, meeting, target, presenter_id, out):
    hole = Peer(children, binaries, meeting, "Holly")
    wait_until(hole.joined, "Holly's join")
    target.files.mkdir(parents=True, exist_ok=True)
    (target.files / "grown.bin.part").write_bytes(b"the user's own")

    # A 1000-byte file with a hole: one chunk at 990 and the end.
    target.set_mark()
    hole.send(OFFER, presenter_id, offer(("report.bin", 1000)))
    accept_always(target)
    wait_until(lambda: hole.received(ACCEPTED), "the acceptance of report.bin")
    answer = hole.received(ACCEPTED)[0][3]
    if attribute(answer, "save_file_name") != "report.bin":
        raise Failure(f"the acceptance names {attribute(answer, 'save_file_name')!r}")
    exchange(hole, presenter_id, [(START, b""), (DATA, chunk(990, b"x" * 10))])
    wait_until(lambda: hole.received(CANCEL), "the cancel of the file with a hole")
    hole.send(END, presenter_id)
    wait_until(lambda: target.told("Receiving files canceled."), "the presenter's notice of the cancel")
    stays(lambda: target.told("Receiving files completed."), 2, "the file with a hole was called complete")
    if "would leave a gap" not in target.new_log():
        raise Failure("the log does not say why the file was cancelled")
    left = sorted(p.name for p in target.files.iterdir())
    if left != ["grown.bin.part"]:
        raise Failure(f"the files folder holds {left} after the file with a hole")
    target.display.screenshot(out / "presenter-hole.png")

    # 1 TiB: refused before the first byte.
    target.set_mark()
    cancels = len(hole.received(CANCEL))
    hole.send(OFFER, presenter_id, offer(("huge.bin", 1 << 40)))
    wait_until(lambda: len(hole.received(ACCEPTED)) == 2, "the acceptance of huge.bin without a question")
    hole.send(START, presenter_id)
    wait_until(lambda: len(hole.received(CANCEL)) > cancels, "the cancel of huge.bin")
    hole.send(DATA, presenter_id, chunk(0, b"abc"))
    wait_until(lambda: "bytes free" in target.new_log(), "the free space in the log")
    stays(lambda: any(p.name.startswith("huge.bin") for p in target.files.iterdir()), 2, "huge.bin was created")

    # A file that grew after the offer, and a name with a right-to-left override.
    target.set_mark()
    data = bytes(range(256)) * 100
    hole.send(OFFER, presenter_id, offer(("grown.bin", 20000)))
    wait_until(lambda: len(hole.received(ACCEPTED)) == 3, "the acceptance of grown.bin")
    exchange(hole, presenter_id, [(START, b""), (DATA, chunk(0, data[:20000])), (DATA, chunk(20000, data[20000:])),
                                  (END, b"")])
    wait_until(lambda: target.told("Receiving files completed."), "the completion of grown.bin")
    if (target.files / "grown.bin").read_bytes() != data:
        raise Failure("grown.bin did not arrive as its sender read it")
    if (target.files / "grown.bin.part").read_bytes() != b"the user's own":
        raise Failure("the user's grown.bin.part was touched")
    target.set_mark()
    name = "report.pdf\u202etxt.exe"
    hole.send(OFFER, presenter_id, offer((name, 4)))
    wait_until(lambda: len(hole.received(ACCEPTED)) == 4, "the acceptance of the reordered name")
    saved = attribute(hole.received(ACCEPTED)[3][3], "save_file_name")
    exchange(hole, presenter_id, [(START, b""), (DATA, chunk(0, b"text")), (END, b"")])
    wait_until(lambda: target.told("Receiving files completed."), "the completion of the reordered name")
    if saved != "report.pdf_txt.exe" or not (target.files / saved).is_file():
        raise Failure(f"the reordered name was saved as {saved!r}: {sorted(p.name for p in target.files.iterdir())}")
    leftovers = [p.name for p in target.files.iterdir() if p.name.endswith(".part") and p.name != "grown.bin.part"]
    if leftovers:
        raise Failure(f"working files left: {leftovers}")
    print("file offers: the file with a hole was cancelled, 1 TiB refused before its first byte, a grown file "
          f"completed, the reordered name saved as {saved!r}, the user's grown.bin.part untouched")

    # 100,000 entries in one offer, each refused, one name with an escape sequence and a NUL.
    target.set_mark()
    entries = [("..\x1b[2J\x00/", 1)] + [("../x", 1)] * 99_999
    hole.send(OFFER, presenter_id, offer(*entries))
    wait_until(lambda: "FileOffer: refused 100000 of the 100000" in target.new_log(), "the refused offer's log line")
    stays(target.questions, 2, "an offer of nothing to take was asked about")
    grown = len(target.new_log().encode())
    if grown > 4096:
        raise Failure(f"the log grew by {grown} bytes for one offer")
    if "\x1b" in target.new_log() or "\\x1b[2J\\x00" not in target.new_log():
        raise Failure("the peer's control characters reached the log unescaped")
    print(f"file offers: 100000 entries grew the log by {grown} bytes, the peer's escape sequence written out")
    hole.process.stdin.write(b"leave\n")
    hole.process.stdin.flush()
    wait_until(lambda: hole.has("left"), "Holly's leaving")


def run(arguments, work, children, displays, out):
    binaries = Path(arguments.bin).resolve()
    meeting = demo.Meeting(binaries, work, children)
    displays["presenter"] = presenter_display = demo.Display(children, "presenter", (1024, 768))
    displays["guest"] = guest_display = demo.Display(children, "guest", (1024, 768))
    presenter = meeting.start_presenter(presenter_display)
    guest = meeting.start_guest(guest_display)
    target = Target(presenter_display, presenter, work)
    print(f"file offers: server {meeting.web}, meeting key {meeting.key}")
    watcher = Peer(children, binaries, meeting, "Walter")
    wait_until(watcher.joined, "Walter's join")
    presenter_id = watcher.value("presenter")

    grown = flood(children, binaries, meeting, target, presenter_id, out)
    declined(children, binaries, meeting, target, presenter_id)
    transfers(children, binaries, meeting, target, presenter_id, out)

    for name, process in (("server", meeting.server), ("presenter", presenter), ("guest", guest)):
        if process.poll() is not None:
            raise Failure(f"the {name} ended with status {process.returncode}")
    if not target.answers():
        raise Failure("the presenter does not answer")
    viewer = guest_display.windows("--name", "^Nevaro - Presenter's screen$")
    if not viewer or not xdisplay.ping(int(viewer[0]), 5.0, guest_display.name):
        raise Failure("the guest's viewer window is gone or does not answer")
    if watcher.has("left") or watcher.process.poll() is not None:
        raise Failure("Walter is no longer in the meeting")
    guest_display.screenshot(out / "guest-after.png")
    presenter_display.screenshot(out / "presenter-after.png")
    print(f"file offers: server, presenter and guest still run and answer (flood growth {grown / 2**20:.1f} MiB)")
    watcher.process.stdin.write(b"leave\n")
    watcher.process.stdin.flush()
    wait_until(lambda: watcher.has("left"), "Walter's leaving")
    return 0


def main():
    arguments = demo.script_arguments(__doc__, "build/file-offers",
                                      "the folder of nevaro, nevaro-server and scripted_peer")
    if demo.missing_tool("file offers", ("Xvfb", "openbox", "xdotool")):
        return 1
    return demo.run_script("file offers", arguments, "nevaro-offers-", run)


if __name__ == "__main__":
    sys.exit(main())
