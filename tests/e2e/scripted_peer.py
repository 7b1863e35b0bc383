#!/usr/bin/env python3
"""A real presenter and two scripted peers: what the presenter sends a newcomer, byte for byte, what it repeats
while a peer keeps its answer back, and what it does with payloads that are cut short or not the sender's to send.

    tests/e2e/scripted_peer.py [--bin build/bin] [--out build/scripted-peer]

The local server and the presenter are those of scripts/demo.py; the server gives the presenter's account a company
logo of one colour. The
peers are the build's `scripted_peer`, which join with the session layer alone: "Wendy" never confirms the session
settings, "Arno" confirms them and answers the telephone notice. The script checks:

- the welcome: the colour records, the presenter's sign, voice status and name, the settings and the logo arrive in
  this order and in their wire layout;
- the settings go again as a change about 6 s after Wendy had them, to her alone, followed by every colour;
- with the telephone conference started on the presenter's voice panel, its notice goes to Wendy every 5 s until
  she answers, and once to Arno, who answers at once;
- with the presenter paused and its clipboard holding a text, Arno sends every message the client reads cut to each
  length short of whole, and a watch confirmation, clipboard text and key combination he is not entitled to: the
  presenter still runs and answers, opens no window, stays paused, keeps its clipboard and plays no key.

Exit status 0 when all of this held; 1 otherwise. Screenshots of the presenter's display go to the output folder.
"""

import re
import subprocess
import sys
import threading
import time
import xml.etree.ElementTree as ElementTree
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import clients  # noqa: E402
import voice_demo  # noqa: E402
import xdisplay  # noqa: E402
from demo import Failure, wait_until  # noqa: E402

DIAL_IN = "US; United States; +1 212 555 0100\n"
# The logo: one colour, which every pixel keeps however it is scaled, and its bytes as the wire carries a pixel.
LOGO_SIZE = (40, 10)
LOGO_COLOUR = (0x12, 0x34, 0x56)
LOGO_PIXEL = bytes((0x56, 0x34, 0x12, 0xFF))
# 40 x 10 fitted into 250 x 61.
LOGO_SENT = (244, 61)
CLIPBOARD_TEXT = "held by the presenter"
SETTINGS_RESEND = 6.0
TELEPHONE_RESEND = 5.0
# How far a measured interval may lie from its timer: a coarse timer may fire up to 5 % early, and the peer's clock is
# read when a line is printed.
SLACK = (0.1, 1.2)

NOTIFY_SHOW, REQ_WATCH, REQ_WATCH_CONTROL, WATCH_ALREADY_CONFIRMED = 1, 2, 3, 7
CLIPBOARD, SETTINGS, CHANGED_SETTINGS, CONFIRM_SETTINGS = 20, 21, 22, 23
GROUP_CHAT_ALLOWED, GROUP_CHAT_DISALLOWED, CHECK_GROUP_CHAT = 62, 63, 64
EMOTION, RENAME, REMOTE_ICON, KEYS, COLOUR, LOGO, AUDIO_STATUS = 65, 66, 68, 70, 75, 76, 80
TELCO_STARTED, TELCO_STARTED_RECEIVED = 90, 91


def utf16(text):
    """A module text: little-endian UTF-16 with one 0 unit."""
    return text.encode("utf-16-le") + b"\0\0"


def read_utf16(payload, what):
    """The text of a module text, which must end in its one 0 unit and hold no other."""
    if len(payload) % 2 or payload[-2:] != b"\0\0":
        raise Failure(f"{what}: {payload.hex()} is not a terminated UTF-16 text")
    text = payload[:-2].decode("utf-16-le")
    if "\0" in text:
        raise Failure(f"{what}: {payload.hex()} has a 0 unit inside")
    return text


def hex_text(text):
    return "".join(f"{ord(c):04X}" for c in text).encode("latin-1")


def int32(value):
    return value.to_bytes(4, "big", signed=True)


class Peer:
    """A `scripted_peer` process: what it printed, and the commands it takes."""

    def __init__(self, children, binaries, meeting, name, withhold=False, screen_name=None):
        """`screen_name`, when given, is the name the peer joins under; `name` names its process and files."""
        self.name = name
        self.logs = meeting.work / f"{name.lower()}-log"
        arguments = [str(binaries / "scripted_peer"), f"{meeting.web}/getServer.aspx", meeting.key,
                     screen_name or name, str(self.logs)]
        # Where the peer's clock starts on ours, to some milliseconds.
        self.started = time.monotonic()
        self.process = children.start(name, arguments + (["--withhold-settings"] if withhold else []),
                                      stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        self.lines = []
        self.lock = threading.Lock()
        self.answers = {}
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        with open(self.logs.parent / f"{self.name.lower()}.out", "w") as copy:
            for raw in self.process.stdout:
                copy.write(raw.decode(errors="replace"))
                copy.flush()
                self.take(raw)

    def take(self, raw):
        fields = raw.decode(errors="replace").rstrip("\n").split(" ")
        with self.lock:
            self.lines.append(fields)
        if len(fields) == 5 and fields[1] == "recv" and int(fields[3]) in self.answers:
            to, answer = self.answers[int(fields[3])]
            self.send(answer, to)

    def answer(self, message, answer, to):
        """From now on answers `message` with `answer`, sent to `to`, as soon as it arrives."""
        self.answers[message] = (to, answer)

    def send(self, message, to, payload=b""):
        self.process.stdin.write(f"send {message} {to} {payload.hex() or '-'}\n".encode())
        self.process.stdin.flush()

    def has(self, kind):
        """Whether the peer printed a line of that kind."""
        with self.lock:
            return any(len(fields) >= 2 and fields[1] == kind for fields in self.lines)

    def value(self, kind):
        """The number of the first line of that kind, or None."""
        with self.lock:
            found = [fields for fields in self.lines if len(fields) >= 3 and fields[1] == kind]
        return int(found[0][2]) if found else None

    def received(self, message=None):
        """(seconds on the peer's clock, sender, id, payload) of each module message, of one id when given."""
        with self.lock:
            lines = list(self.lines)
        return [(int(f[0]) / 1000, int(f[2]), int(f[3]), b"" if f[4] == "-" else bytes.fromhex(f[4]))
                for f in lines if len(f) == 5 and f[1] == "recv" and (message is None or int(f[3]) == message)]

    def joined(self):
        if self.process.poll() is not None or self.has("failed"):
            raise Failure(f"{self.name} could not join: {self.lines}")
        return self.value("joined") and self.value("presenter") and self.value("organizer")


def stays(condition, seconds, what):
    """Fails as soon as `condition` holds within `seconds`."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if condition():
            raise Failure(what)
        time.sleep(0.1)


def check_interval(earlier, later, period, what):
    interval = later - earlier
    if not period * (1 - SLACK[0]) <= interval <= period + SLACK[1]:
        raise Failure(f"{what} came after {interval:.2f} s, not {period:.0f} s")
    return interval


def check_welcome(peer, presenter, others):
    """The presenter's welcome to `peer`, in order: a colour for every participant, its sign, voice status and name,
    the settings and the logo. `others` are the ids that were there before the peer."""
    own = peer.value("joined")
    welcome = [m for m in peer.received() if m[1] == presenter and m[2] in (COLOUR, EMOTION, AUDIO_STATUS, RENAME,
                                                                            SETTINGS, LOGO)]
    order = [m[2] for m in welcome]
    # Colours first: the newcomer's own, told to all, then one for each of the others.
    colours = {}
    for _, _, message, payload in welcome[:order.index(EMOTION)]:
        if message != COLOUR or len(payload) != 7:
            raise Failure(f"{peer.name}: {message} {payload.hex()} where a 7-byte colour record belongs")
        colours[int.from_bytes(payload[:4], "big")] = payload[4:]
    if set(colours) != {own, *others}:
        raise Failure(f"{peer.name}: colours for {sorted(colours)}, not for {sorted({own, *others})}")
    rest = order[order.index(EMOTION):order.index(LOGO) + 1]
    if rest != [EMOTION, AUDIO_STATUS, RENAME, SETTINGS, LOGO]:
        raise Failure(f"{peer.name}: the welcome after the colours was {rest}")
    texts = {message: payload for _, _, message, payload in welcome}
    if not re.fullmatch(rf"{presenter};\d+;0", read_utf16(texts[EMOTION], "the sign")):
        raise Failure(f"{peer.name}: the sign reads {texts[EMOTION].hex()}")
    if not re.fullmatch(rf"{presenter};\d+;0", read_utf16(texts[AUDIO_STATUS], "the voice status")):
        raise Failure(f"{peer.name}: the voice status reads {texts[AUDIO_STATUS].hex()}")
    if read_utf16(texts[RENAME], "the name") != f"{presenter},0,Presenter":
        raise Failure(f"{peer.name}: the name reads {texts[RENAME].hex()}")
    check_settings(texts[SETTINGS], f"{peer.name}'s settings")
    check_logo(texts[LOGO], peer.name)
    print(f"scripted peer: {peer.name} (participant {own}) welcomed with colours "
          + ", ".join(f"{i}: {' '.join(f'{b:02X}' for b in int32(i) + c)}" for i, c in sorted(colours.items())))
    return colours


def check_settings(payload, what):
    text = payload.rstrip(b"\0").decode("utf-8")
    try:
        ElementTree.fromstring(text)
    except ElementTree.ParseError as error:
        raise Failure(f"{what} are no XML text ({error}): {text[:200]}") from error


def check_logo(payload, name):
    if len(payload) < 16:
        raise Failure(f"{name}: a logo of {len(payload)} bytes")
    width, height = int.from_bytes(payload[0:4], "big"), int.from_bytes(payload[4:8], "big")
    if (width, height) != LOGO_SENT or payload[8:16] != bytes(8):
        raise Failure(f"{name}: the logo's header is {payload[:16].hex()}")
    pixels = payload[16:]
    if len(pixels) != 4 * width * height:
        raise Failure(f"{name}: {len(pixels)} bytes of pixels for {width} x {height}")
    odd = [i for i in range(0, len(pixels), 4) if pixels[i:i + 4] != LOGO_PIXEL]
    if odd:
        raise Failure(f"{name}: logo pixel {odd[0] // 4} is {pixels[odd[0]:odd[0] + 4].hex()}, not "
                      f"{LOGO_PIXEL.hex()}")


def whole_payloads(own, presenter):
    """A whole payload of every module message with a payload that the client reads, as `own` would send it to
    `presenter`; the session layer's own messages come from `scripted_peer --samples`. What `own` says of itself is
    what the presenter knows already: a text read without its missing 0 unit is a whole one."""
    def line(start, end, width, colour):
        return b"".join(int32(v) for v in (1, *start, *end, width, *colour))

    return {
        REQ_WATCH: b"<organizer><screen_colors>3</screen_colors></organizer>",
        REQ_WATCH_CONTROL: b"<organizer><screen_colors>2</screen_colors></organizer>",
        CLIPBOARD: hex_text("cut short"),
        SETTINGS: b"<session_settings/>\0",
        CHANGED_SETTINGS: b"<session_settings/>\0",
        60: hex_text("http://127.0.0.1/"),
        61: int32(presenter) + utf16("Arno|#336699|hello")[4:],
        EMOTION: utf16(f"{own};0;0"),
        RENAME: utf16(f"{own},0,Arno"),
        REMOTE_ICON: utf16(f"{own};stop;m"),
        69: utf16("+1 212 555 0100"),
        KEYS: int32(1),
        73: line((10, 10), (50, 50), 3, (255, 0, 0, 255)),
        COLOUR: int32(own) + bytes((1, 2, 3)),
        LOGO: int32(1) + int32(1) + bytes(8) + LOGO_PIXEL,
        79: int32(own) + bytes((1, 2, 3)),
        AUDIO_STATUS: utf16(f"{own};0;0"),
        81: utf16(f"{own};1;0"),
        82: utf16(f"{own};1"),
        83: utf16(f"{own};1"),
    }


def clipboard(display):
    done = subprocess.run(["xclip", "-selection", "clipboard", "-o"], env=display.environment(),
                          capture_output=True, timeout=10)
    return done.stdout.decode(errors="replace") if done.returncode == 0 else None


def run(arguments, work, children, displays, out):
    binaries = Path(arguments.bin).resolve()
    (work / "server").mkdir()
    (work / "server" / "dialin.txt").write_text(DIAL_IN)
    # The server hands the presenter's account its company logo.
    (work / "server" / "branding").mkdir()
    xdisplay.write_png(work / "server" / "branding" / "companylogo.png", *LOGO_SIZE,
                       [bytes(LOGO_COLOUR) * LOGO_SIZE[0]] * LOGO_SIZE[1])
    meeting = demo.Meeting(binaries, work, children)
    display = displays["presenter"] = demo.Display(children, "presenter", voice_demo.DISPLAY_SIZE)
    presenter_process = meeting.start_presenter(display)
    folder = work / "presenter" / demo.USER_FOLDER
    wait_until(lambda: re.search(r"^PFN_COMPANY_LOGO=/", (folder / "config.ini").read_text(), re.MULTILINE),
               "the presenter's logo")
    window = display.windows("--name", "^Nevaro$")[0]
    print(f"scripted peer: server {meeting.web}, meeting key {meeting.key}")

    # Wendy first, so that the settings' resend timer starts with her.
    wendy = Peer(children, binaries, meeting, "Wendy", withhold=True)
    wait_until(wendy.joined, "Wendy's join")
    presenter = wendy.value("presenter")
    if wendy.value("organizer") != presenter:
        raise Failure("the presenter is not the organizer")
    wait_until(lambda: wendy.received(LOGO), "Wendy's welcome")
    check_welcome(wendy, presenter, [presenter])
    arno = Peer(children, binaries, meeting, "Arno")
    wait_until(arno.joined, "Arno's join")
    wait_until(lambda: arno.received(LOGO), "Arno's welcome")
    arno_colours = check_welcome(arno, presenter, [presenter, wendy.value("joined")])
    # Wendy hears of Arno's colour as Arno himself does.
    wendy_id, arno_id = wendy.value("joined"), arno.value("joined")
    told = [p for _, s, _, p in wendy.received(COLOUR) if s == presenter and p[:4] == int32(arno_id)]
    if told[:1] != [int32(arno_id) + arno_colours[arno_id]]:
        raise Failure(f"Wendy was told Arno's colour as {[p.hex() for p in told]}")

    # The settings go again to Wendy, who has not confirmed them, with every colour after them.
    changed = wait_until(lambda: wendy.received(CHANGED_SETTINGS), "the settings' resend", patience=15)[0]
    interval = check_interval(wendy.received(SETTINGS)[0][0], changed[0], SETTINGS_RESEND, "the settings' resend")
    check_settings(changed[3], "the resent settings")
    wait_until(lambda: {p[:4] for t, s, _, p in wendy.received(COLOUR) if t >= changed[0] and s == presenter}
               == {int32(i) for i in (presenter, wendy_id, arno_id)}, "the colours after the resent settings")
    # Arno confirmed at once; unless he joined just before the resend, he is not served again.
    if arno.started + arno.received(SETTINGS)[0][0] + 1.0 < wendy.started + changed[0]:
        if arno.received(CHANGED_SETTINGS):
            raise Failure("the settings went again to Arno, who had confirmed them")
    else:
        print("scripted peer: Arno joined too close to the resend to tell whether his confirmation counted")
    wendy.send(CONFIRM_SETTINGS, presenter)
    print(f"scripted peer: the settings went again to Wendy alone after {interval:.2f} s")

    # The telephone conference, started where a user starts it.
    arno.answer(TELCO_STARTED, TELCO_STARTED_RECEIVED, presenter)
    wait_until(lambda: "audioOption= 60, status= Success" in demo.log_text(folder), "the presenter's dial-in list")
    meeting.buttons.open(display, window, "audio_session")
    display.xdotool("mousemove", "--window", window, *voice_demo.START_BUTTON, "click", "1")
    notices = wait_until(lambda: (lambda n: n if len(n) >= 3 else None)(wendy.received(TELCO_STARTED)),
                         "three telephone notices to Wendy", patience=20)
    if any(m[1] != presenter or m[3] for m in notices):
        raise Failure(f"telephone notices {notices}")
    intervals = [check_interval(a[0], b[0], TELEPHONE_RESEND, "a repeated telephone notice")
                 for a, b in zip(notices, notices[1:3])]
    wendy.send(TELCO_STARTED_RECEIVED, presenter)
    stays(lambda: len(wendy.received(TELCO_STARTED)) > 3, TELEPHONE_RESEND + 2,
          "the telephone notice went on after Wendy answered")
    if len(arno.received(TELCO_STARTED)) != 1:
        raise Failure(f"Arno had {len(arno.received(TELCO_STARTED))} telephone notices")
    print("scripted peer: the telephone notice went again to Wendy after "
          + ", ".join(f"{i:.2f} s" for i in intervals) + ", and stopped when she answered")
    display.screenshot(out / "presenter-telephone.png")

    # The presenter paused and holding a text in its clipboard; then Arno's messages.
    holder = children.start("xclip", ["xclip", "-selection", "clipboard", "-quiet"], env=display.environment(),
                            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    holder.stdin.write(CLIPBOARD_TEXT.encode())
    holder.stdin.close()
    wait_until(lambda: clipboard(display) == CLIPBOARD_TEXT, "the presenter's clipboard")
    pictures = clients.Pictures(binaries)
    pictures.click_button(display, window, clients.PAUSE, "pause_on", then="pause_off")
    windows = set(display.windows("--name", "."))
    wholes = whole_payloads(arno_id, presenter)
    # The session layer's own messages, as its writers lay them out.
    samples = subprocess.run([str(binaries / "scripted_peer"), "--samples"], capture_output=True, text=True,
                             check=True).stdout
    wholes.update((int(message), bytes.fromhex(payload)) for message, payload in map(str.split, samples.splitlines()))
    sent = 0
    for message, whole in wholes.items():
        for length in range(len(whole)):
            arno.send(message, presenter, whole[:length])
            sent += 1
    arno.send(WATCH_ALREADY_CONFIRMED, presenter)
    arno.send(CLIPBOARD, presenter, hex_text("forged clipboard text"))
    for code in (1, 2, 3):
        arno.send(KEYS, presenter, int32(code))
    # The presenter's controller answers from its own thread once it has taken all that.
    arno.send(CHECK_GROUP_CHAT, presenter)
    answer = wait_until(lambda: [m for m in arno.received() if m[2] in (GROUP_CHAT_ALLOWED, GROUP_CHAT_DISALLOWED)],
                        "the presenter's answer after the cut and forged messages", patience=30)[0]
    if answer[3]:
        raise Failure(f"the group chat answer carries {answer[3].hex()}")
    if presenter_process.poll() is not None:
        raise Failure(f"the presenter ended with status {presenter_process.returncode}")
    if clipboard(display) != CLIPBOARD_TEXT or holder.poll() is not None:
        raise Failure(f"the presenter's clipboard became {clipboard(display)!r}")
    pictures.wait_button(display, window, clients.PAUSE, "pause_off")
    opened = set(display.windows("--name", ".")) - windows
    if opened:
        display.screenshot(out / "presenter-after-forged.png")
        raise Failure("the presenter opened windows: "
                      + ", ".join(display.xdotool("getwindowname", window_id) for window_id in opened))
    log = demo.log_text(folder)
    if "RemoteKeyPlayer: playing" in log:
        raise Failure("the presenter played a key combination: "
                      + next(line for line in log.splitlines() if "RemoteKeyPlayer: playing" in line))
    display.screenshot(out / "presenter-after-forged.png")
    # Its window still takes clicks: the participant list's button changes the panels.
    before = xdisplay.grab(display.name)
    meeting.buttons.click(display, window, "session_information_panel")
    wait_until(lambda: xdisplay.grab(display.name) != before, "the presenter's answer to a click")
    for peer in (wendy, arno):
        if peer.has("left") or peer.process.poll() is not None:
            raise Failure(f"{peer.name} is no longer in the meeting")
    print(f"scripted peer: {sent} cut messages and the forged ones changed nothing on the presenter")
    for peer in (arno, wendy):
        peer.process.stdin.write(b"leave\n")
        peer.process.stdin.flush()
    wait_until(lambda: arno.has("left") and wendy.has("left"), "the peers' leaving")
    return 0



def main():
    arguments = demo.script_arguments(__doc__, "build/scripted-peer",
                                      "the folder of nevaro, nevaro-server and scripted_peer")
    if demo.missing_tool("scripted peer", ("Xvfb", "openbox", "xdotool", "xclip")):
        return 1
    return demo.run_script("scripted peer", arguments, "nevaro-peer-", run, sanitized=("presenter",))


if __name__ == "__main__":
    sys.exit(main())
