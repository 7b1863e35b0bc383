#!/usr/bin/env python3
"""A whole meeting of real Nevaro programs built with the thread sanitizer, which must report nothing.

    scripts/thread_check.py [--bin build-tsan/bin] [--out build-tsan/thread-check] [--keep]

Without --bin the script first builds the two programs with the "tsan" preset into build-tsan/. The local server runs
on loopback with its voice relay; a presenter and two guests, each on a display of its own (and with a sound server
of its own when pulseaudio is installed), hold a meeting: the presenter shares its screen and the guests join with
its link; the presenter sends a file that both guests save; everybody chats; the presenter draws on the whiteboard;
the presenter starts a voice conference that both guests join, and tones go both ways. Then the guests leave, the
presenter quits, and the server stops.

Every program writes what the sanitizer finds to a file of its own (TSAN_OPTIONS log_path), read once all have
ended; each report is printed with its first frames and kept whole in the output folder. The sanitizer passes over
what lies wholly in system libraries, as tests/support/sanitizers/threads.supp lists; the script passes over the
reports that are Qt's own hand-overs between threads, by one of the mechanisms it names (`qt_reason`), and says how
many of each it passed over.

Exit status 0 only when the meeting went through every step and no program reported anything but Qt's own; 1
otherwise. Screenshots of every display after each step go to the output folder. Whatever the script started is
ended by process id before it exits.
"""

import argparse
import hashlib
import os
import random
import re
import secrets
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import voice_demo  # noqa: E402
import whiteboard_demo  # noqa: E402
import xdisplay  # noqa: E402
from demo import Children, Display, Failure, log_text, token, wait_until, write_config  # noqa: E402

SOURCE = Path(__file__).resolve().parent.parent
DISPLAY_SIZE = (1024, 700)
# Everything runs several times slower under the sanitizer.
PATIENCE = 180
FILE_NAME = "agenda.bin"
FILE_SIZE = 6 * 1024 * 1024
# Places within a client's main window, from screenshots: the file transfer panel's Add and Send buttons and
# the chat panel's text box, each the newest panel under the tool bars. The tool-bar buttons are found by their
# pictures.
ADD_BUTTON = ("59", "204")
SEND_BUTTON = ("59", "295")
CHAT_TEXT = ("93", "220")
# The inside of the chat history above that text box, from the point clicked there: how far it reaches left and
# right, and how far above the point its top and bottom lie.
CHAT_HISTORY = (80, 145, 114, 46)
GUESTS = ("guest1", "guest2")


class Program:
    """One of the meeting's clients: its display, sound server, folders and process."""

    def __init__(self, name, display, sound, home):
        self.name = name
        self.display = display
        self.sound = sound
        self.home = home
        self.folder = home / demo.USER_FOLDER
        self.process = None

    @property
    def files_folder(self):
        return self.home / "Documents" / "Nevaro" / "Files"

    def log(self):
        return log_text(self.folder)

    def window(self, title="^Nevaro$"):
        return wait_until(lambda: self.display.windows("--name", title), f"the {self.name}'s window {title}",
                          PATIENCE)[0]

    def click(self, offset, title="^Nevaro$"):
        self.display.xdotool("mousemove", "--window", self.window(title), offset[0], offset[1], "click", "1")

    def ended(self):
        return self.process is not None and self.process.poll() is not None


def sanitizer_options(reports, name):
    """The thread sanitizer's options for the program `name`: its reports go to files of its own in `reports`."""
    suppressions = SOURCE / "tests" / "support" / "sanitizers" / "threads.supp"
    return (f"suppressions={suppressions}:log_path={reports / name}:second_deadlock_stack=1:history_size=7"
            ":halt_on_error=0")


def start_server(children, binaries, work, reports):
    """The server on loopback with its voice relay on a port chosen here, which its settings hand to clients; its
    web address."""
    voice_port = voice_demo.free_udp_port()
    data = work / "server"
    data.mkdir()
    (data / "server.ini").write_text(f"[voice]\naddress=127.0.0.1\nport={voice_port}\nmaximum=10\n")
    environment = dict(os.environ, TSAN_OPTIONS=sanitizer_options(reports, "server"))
    output = work / "server.out"
    with open(output, "wb") as sink:
        server = children.start("nevaro-server", [str(binaries / "nevaro-server"), "--data", str(data), "--listen",
                                                  "127.0.0.1", "--web-port", "0", "--session-port", "0",
                                                  "--voice-port", str(voice_port)],
                                env=environment, stdout=sink, stderr=subprocess.STDOUT)
    ready = wait_until(lambda: re.search(r"web service (http://127\.0\.0\.1:\d+)/", output.read_text(errors="replace"))
                       or server.poll() is not None, "the server", PATIENCE)
    if server.poll() is not None:
        raise Failure(f"the server ended early: {output.read_text(errors='replace')}")
    return data, ready.group(1)


def start_client(children, binaries, work, reports, program, arguments):
    if program.sound:
        environment = voice_demo.client_environment(work, program.home, program.display, program.sound)
    else:
        environment = demo.client_environment(work, program.home, program.display)
    environment["TSAN_OPTIONS"] = sanitizer_options(reports, program.name)
    with open(work / f"{program.name}.out", "wb") as output:
        program.process = children.start(program.name, [str(binaries / "nevaro"), *arguments], env=environment,
                                         stdout=output, stderr=subprocess.STDOUT)


def told(program, pattern, what, patience=PATIENCE):
    found = wait_until(lambda: re.search(pattern, program.log()) or program.ended(), f"{program.name}: {what}",
                       patience)
    if program.ended():
        raise Failure(f"the {program.name} ended while waiting for {what}")
    return found


def snap(programs, out, step):
    for program in programs:
        try:
            program.display.screenshot(out / f"{step}-{program.name}.png")
        except RuntimeError as error:
            print(f"thread check: no screenshot of the {program.name}'s display: {error}", file=sys.stderr)


def send_file(presenter, guests, source, buttons):
    """The presenter adds the file on its file transfer panel and sends it to everybody; each guest accepts it into
    its standard folder."""
    buttons.open(presenter.display, presenter.window(), "file_transfer")
    presenter.click(ADD_BUTTON)
    dialog = presenter.window("^Select files$")
    presenter.display.xdotool("windowactivate", "--sync", dialog)
    presenter.display.xdotool("type", "--delay", "20", str(source))
    presenter.display.xdotool("key", "Return")
    wait_until(lambda: not presenter.display.windows("--name", "^Select files$"), "the file chooser to close",
               PATIENCE)

    def offered():
        presenter.click(SEND_BUTTON)
        deadline = time.monotonic() + 10
        while time.monotonic() < deadline:
            if all(guest.display.windows("--name", "File Transfer") for guest in guests):
                return True
            time.sleep(0.5)
        return False

    wait_until(offered, "the offer at both guests", PATIENCE)
    for guest in guests:
        offer = guest.window("File Transfer")
        guest.display.xdotool("windowactivate", "--sync", offer)
        guest.display.xdotool("key", "Return")


def whole(folder, digest):
    path = folder / FILE_NAME
    if not path.exists() or path.stat().st_size != FILE_SIZE:
        return False
    return hashlib.sha256(path.read_bytes()).hexdigest() == digest


def open_chat(program, buttons):
    """Opens the program's chat panel, before any line arrives: a line that arrives makes the button blink."""
    buttons.open(program.display, program.window(), "chat")


def chat(program, text):
    """Says `text` in the program's chat panel, the newest under the tool bars; where its text box lies on the
    screen."""
    program.click(CHAT_TEXT)
    location = dict(line.split("=") for line in program.display.xdotool("getmouselocation", "--shell").splitlines())
    program.display.xdotool("type", "--delay", "30", text)
    program.display.xdotool("key", "Return")
    return int(location["X"]), int(location["Y"])


def chat_lines(program, text_box):
    """How many lines of black text the program's chat history, above its text box, shows."""
    screen = whiteboard_demo.Screen(program.display)
    left, right = text_box[0] - CHAT_HISTORY[0], text_box[0] + CHAT_HISTORY[1]
    top, bottom = text_box[1] - CHAT_HISTORY[2], text_box[1] - CHAT_HISTORY[3]
    lines = 0
    inked = False
    for y in range(top, bottom):
        now = any(max(screen.pixel(x, y)) < 90 for x in range(left, right))
        lines += now and not inked
        inked = now
    return lines


def screen_changed(display, before, area, share=0.01):
    now = whiteboard_demo.Screen(display)
    return whiteboard_demo.differing(before, now, area, (0, 0)) > share


def run(arguments, work, out, children, programs):
    binaries = Path(arguments.bin).resolve()
    reports = work / "reports"
    reports.mkdir()
    data, web = start_server(children, binaries, work, reports)
    login = "presenter-" + secrets.token_hex(3)
    password = secrets.token_hex(12)
    subprocess.run([str(binaries / "nevaro-server"), "--data", str(data), "add-account", login],
                   input=password + "\n", text=True, check=True, stdout=subprocess.DEVNULL,
                   env=dict(os.environ, TSAN_OPTIONS=sanitizer_options(reports, "add-account")))
    key = str(random.SystemRandom().randrange(100_000_000, 1_000_000_000))
    voice = shutil.which("pulseaudio") is not None
    print(f"thread check: server {web}, meeting key {key}, voice {'on' if voice else 'off (no pulseaudio)'}")

    for name in ("presenter", *GUESTS):
        sound = voice_demo.SoundServer(children, name, work / f"{name}-sound") if voice else None
        programs.append(Program(name, Display(children, name, DISPLAY_SIZE), sound, work / name))
    presenter, *guests = programs
    buttons = demo.Buttons(binaries)

    # The presenter starts the meeting by itself and shares its screen, which shows the colour bars.
    children.start("pattern", [sys.executable, str(Path(xdisplay.__file__)), "pattern", "380", "200"],
                   env=presenter.display.environment())
    wait_until(lambda: presenter.display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$"), "the pattern")
    write_config(presenter.home, web,
                 [f"username={login}", f"password={token(login, password)}", "display_name=Presenter"],
                 ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={key}",
                  "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter"])
    start_client(children, binaries, work, reports, presenter, [])
    told(presenter, "Orv::onSessionCreated: " + key, "the meeting started")
    buttons.open(presenter.display, presenter.window(), "session_information_panel")

    for index, guest in enumerate(guests, 1):
        write_config(guest.home, web, [f"display_name=Guest{index}"])
        start_client(children, binaries, work, reports, guest, [f"nevaro://session?sid={key}/sn=Guest{index}"])
    expected = demo.find_bars(*xdisplay.grab(presenter.display.name))
    if not demo.bars_shown(expected, 1000):
        raise Failure("the pattern is not on the presenter's display")
    minimum = min(count for count, _, _ in expected) // 4
    for guest in guests:
        wait_until(lambda: demo.bars_shown(demo.find_bars(*xdisplay.grab(guest.display.name)), minimum,
                                           like=expected) or guest.ended(),
                   f"the presenter's screen at {guest.name}", PATIENCE)
        if guest.ended():
            raise Failure(f"the {guest.name} ended early")
    snap(programs, out, "1-joined")
    print("thread check: both guests see the presenter's screen")

    # A file, to both guests.
    source = work / FILE_NAME
    source.write_bytes(os.urandom(FILE_SIZE))
    digest = hashlib.sha256(source.read_bytes()).hexdigest()
    send_file(presenter, guests, source, buttons)
    for guest in guests:
        wait_until(lambda: whole(guest.files_folder, digest), f"the whole file at {guest.name}", PATIENCE)
    snap(programs, out, "2-file")
    print("thread check: both guests saved the presenter's file whole")

    # Everybody chats: each opens the chat panel and says a line, which the others show.
    for program in programs:
        open_chat(program, buttons)
    boxes = {program.name: chat(program, f"Hello from the {program.name}") for program in programs}
    for program in programs:
        wait_until(lambda: chat_lines(program, boxes[program.name]) == len(programs),
                   f"the three chat lines at the {program.name}", PATIENCE)
    snap(programs, out, "3-chat")
    print("thread check: the presenter and both guests chatted")

    # The presenter draws over the bars; the stroke reaches both guests.
    bar = (round(expected[0][1]), round(expected[0][2]))
    area = (0, 0, DISPLAY_SIZE[0], DISPLAY_SIZE[1])
    before = [whiteboard_demo.Screen(guest.display) for guest in guests]
    window = presenter.window()
    buttons.open(presenter.display, window, "whiteboard")
    wait_until(lambda: whiteboard_demo.layer_shown(presenter.display), "the whiteboard's drawing layer", PATIENCE)
    whiteboard_demo.drag(presenter.display, (bar[0] + 40, bar[1] - 60), (bar[0] + 440, bar[1] + 60))
    for guest, picture in zip(guests, before):
        wait_until(lambda: screen_changed(guest.display, picture, area, 0.0005),
                   f"the presenter's stroke at {guest.name}", PATIENCE)
    snap(programs, out, "4-drawing")
    print("thread check: the presenter's stroke reached both guests")

    # Voice, when there is a sound server: the presenter starts the conference, both guests join, tones go both
    # ways.
    if voice:
        voice_demo.start_conference(buttons, presenter.display, presenter.folder)
        told(presenter, "Orv::onAudioServerConnectionEstablished", "the presenter in the voice conference")
        for guest in guests:
            dialog = guest.window("^Nevaro Voice Conference$")
            guest.display.xdotool("windowactivate", "--sync", dialog, "key", "--clearmodifiers", "Return")
            told(guest, "Orv::onAudioServerConnectionEstablished", "the guest in the voice conference")
        presenter.sound.play_tone(voice_demo.PRESENTER_TONE)
        guests[0].sound.play_tone(voice_demo.GUEST_TONE)

        def heard():
            at_guest = voice_demo.tone_amplitude(guests[1].sound.record(2)[voice_demo.RATE // 2:],
                                                 voice_demo.PRESENTER_TONE)
            at_presenter = voice_demo.tone_amplitude(presenter.sound.record(2)[voice_demo.RATE // 2:],
                                                     voice_demo.GUEST_TONE)
            print(f"thread check: the presenter's tone at guest2 {at_guest:.3f}, guest1's at the presenter "
                  f"{at_presenter:.3f}")
            return at_guest > 0.02 and at_presenter > 0.02

        wait_until(heard, "the tones through the voice conference", PATIENCE)
        snap(programs, out, "5-voice")
        print("thread check: the voice conference carries the tones")

    # The guests leave, the presenter quits.
    for program in reversed(programs):
        program.process.terminate()
        try:
            program.process.wait(timeout=PATIENCE)
        except subprocess.TimeoutExpired:
            raise Failure(f"the {program.name} did not quit") from None
    print("thread check: the guests left and the presenter quit")
    return 0


# Qt is built without the sanitizer: the locks it takes inside itself (futexes) are invisible to it, so memory that
# Qt hands from one thread to another under them reads as a race. A report is Qt's own, and passed over, when both
# racing accesses are memory operations that Qt's own code made (the first frame below the sanitizer's lies in a Qt
# library) and it is one of QT_OWN; or when it is one of the hand-overs that `qt_reason` names: a queued signal's
# event or argument, which Qt makes on one thread and delivers or destroys on another, and what Qt keeps of a QThread
# that ended. Every other report fails the check: any other racing access from our code, the inline Qt code compiled
# into it included, is ours to answer for.
QT_OWN = (
    ("Thread (pooled)", "Qt Gui scales, converts and paints large pictures on threads of its own pool, which it "
                        "starts and waits for under its own semaphores"),
    ("QDBusConnection", "Qt's D-Bus thread hands the messages it read to the GUI thread through Qt's event queue"),
    ("QFileInfoGatherer", "the file dialog's thread hands what it found to the GUI thread through Qt's event queue"),
    (None, "Qt Core changes its own structures under its own locks: above all the list of events posted to a "
           "thread, which every thread that posts an event or emits a queued signal writes"),
)
QT_LIBRARY = re.compile(r"\(libQt6\w+\.so\.6\+")
# A queued signal's argument, which Qt destroys on the receiving thread once the sender dropped its reference.
QUEUED_ARGUMENT = (re.compile(r"#1 QMetaType::destroy\(void\*\)"), re.compile(r"#3 QArrayData::deref\(\)"))


def qt_reason(report):
    """Why the report is Qt's own, or None when it is not."""
    accesses = re.findall(r"^  (?:Previous )?(?:[Aa]tomic )?(?:[Rr]ead|[Ww]rite) of size.*?(?=^\n|^  \S)",
                          report + "\n", re.M | re.S)
    if len(accesses) < 2:
        return None
    if all(any(pattern.search(access) for access in accesses) for pattern in QUEUED_ARGUMENT):
        return "a queued signal's argument, which Qt destroys on the receiving thread after the sender let it go"
    first = [next((frame for frame in re.findall(r"^\s+#\d+ .*$", access, re.M) if "libtsan" not in frame), "")
             for access in accesses]
    lost = [index for index, access in enumerate(accesses) if "[failed to restore the stack]" in access]
    if len(lost) == 1 and QT_LIBRARY.search(first[1 - lost[0]]) and "#0 free " in accesses[1 - lost[0]]:
        # The older access is too old to tell: the thread that made it had ended, and Qt frees what it kept of it.
        thread = re.search(r"by thread (T\d+)", accesses[lost[0]])
        created = thread and re.search(rf"^  Thread {thread.group(1)} \(tid=\d+, finished\) created by .*?:\n(.*?)"
                                       r"(?:\n\n|\Z)", report, re.M | re.S)
        frames = re.findall(r"^\s+#\d+ .*$", created.group(1), re.M) if created else []
        if len(frames) > 1 and "QThread::start" in frames[1]:
            return "a QThread that had ended, whose memory Qt frees: Qt tells of a thread's end under its own lock"
        return None
    if QT_LIBRARY.search(first[1]) and re.search(r"#0 operator new", accesses[1]) and \
            re.search(r"#[0-5] QCoreApplication::notifyInternal2", accesses[0]):
        return ("an event that Qt made on the emitting thread of a queued signal and delivers on the receiving "
                "thread, through its event queue")
    if not all(QT_LIBRARY.search(frame) for frame in first):
        return None
    threads = set(re.findall(r"^  Thread T\d+ '([^']*)'", report, re.M))
    for thread, reason in QT_OWN:
        if thread is None:
            return reason if all("libQt6Core.so.6" in frame for frame in first) else None
        if thread in threads:
            return reason
    return None


def read_reports(reports, out):
    """The sanitizer's reports of every program, each kept in the output folder; how many were not Qt's own. Those
    that are Qt's own are counted by their reason."""
    count = 0
    passed = {}
    for path in sorted(reports.glob("*.*")):
        text = path.read_text(errors="replace")
        found = re.findall(r"^WARNING: ThreadSanitizer:.*?^SUMMARY: ThreadSanitizer:[^\n]*", text, re.M | re.S)
        if not found:
            continue
        name = path.name.split(".")[0]
        shutil.copy(path, out / f"{path.name}.tsan")
        for report in found:
            reason = qt_reason(report) if "data race" in report.splitlines()[0] else None
            if reason:
                passed[reason] = passed.get(reason, 0) + 1
                continue
            count += 1
            lines = report.splitlines()
            frames = [line for line in lines if re.match(r"\s+#[0-3] ", line)][:8]
            print(f"thread check: REPORT {count} from the {name}: {lines[0][9:]}\n" + "\n".join(frames)
                  + f"\n  {lines[-1]}", file=sys.stderr)
    for reason, times in passed.items():
        print(f"thread check: passed over {times} of Qt's own reports: {reason}")
    return count


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", help="the folder of the sanitizer builds of nevaro and nevaro-server")
    parser.add_argument("--out", default="build-tsan/thread-check", help="where screenshots and reports go")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder, and say where it is")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool"):
        if shutil.which(tool) is None:
            print(f"thread check: {tool} is missing (scripts/setup.sh installs it)", file=sys.stderr)
            return 1
    if arguments.bin is None:
        subprocess.run([str(SOURCE / "scripts" / "build.sh"), "nevaro", "nevaro-server", "render_icons"],
                       env=dict(os.environ, NEVARO_PRESET="tsan"), check=True)
        arguments.bin = str(SOURCE / "build-tsan" / "bin")
    out = Path(arguments.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    for old in [*out.glob("*.png"), *out.glob("*.tsan")]:
        old.unlink()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = Children()
    programs = []
    work = Path(tempfile.mkdtemp(prefix="nevaro-threads-"))
    status = 1
    try:
        try:
            status = run(arguments, work, out, children, programs)
        except (Failure, OSError, subprocess.CalledProcessError) as failure:
            print(f"thread check: FAILED: {failure}", file=sys.stderr)
            snap(programs, out, "last")
            for program in programs:
                lines = program.log().splitlines()
                print(f"thread check: the end of the {program.name}'s log:\n" + "\n".join(lines[-20:]),
                      file=sys.stderr)
        finally:
            children.end_all()
        reported = read_reports(work / "reports", out)
        if reported:
            print(f"thread check: FAILED: {reported} reports, kept in {out}", file=sys.stderr)
            status = 1
        elif status == 0:
            print("thread check: the whole meeting ran without a report")
        return status
    finally:
        if arguments.keep:
            print(f"thread check: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
