#!/usr/bin/env python3
"""A meeting of three real Nevaro clients that goes through one fault after another.

    scripts/fault_demo.py [--bin build/bin] [--out build/fault-demo] [--keep]

The local server runs on loopback; a presenter and two guests, each on a display of its own, reach it through a
small HTTPS proxy of this script's, one per client, given to the client as its proxy. The proxy carries the bytes
and can cut every connection of its client or hold them still; it keeps the presenter's upload under a rate, so that
a transfer lasts. Once the guests see the presenter's screen, the presenter sends a large file to both guests from
its file transfer panel; the first guest saves it on a small file system of its own, mounted for the run (which
needs root), and the presenter starts recording.

Then, in turn: each client's link is cut, the server is stopped and continued, the first guest's disk fills up, the
second guest is killed, and last the presenter is killed. After each fault every surviving client must still answer
(its windows answer the window manager's ping), the users concerned are told in the program's own words (each notice
shown is in the client's log) and the others are not, the meeting goes on where it can (the guests see the
presenter's screen again), and no file lies under its final name unless it is whole: the recording, which must grow
through the faults, is no finished recording once the presenter is killed. The others may be told that a killed
client left only once the server's reconnection time (two minutes) is up, so the script waits that long for it, and a
run takes a few minutes.

Exit status 0 only when all of that holds; 1 otherwise, with the fault that failed. Screenshots of each display after
each fault go to the output folder. Whatever the script started is ended by process id, and the file system it
mounted is unmounted, before it exits.
"""

import argparse
import hashlib
import os
import re
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
import clients as e2e  # noqa: E402
import demo  # noqa: E402
import xdisplay  # noqa: E402
from demo import Children, Display, Failure, Meeting, log_text, token, wait_until, write_config  # noqa: E402

DISPLAY_SIZE = (1024, 700)
FILE_NAME = "minutes.bin"
FILE_SIZE = 48 * 1024 * 1024
# The presenter's upload, so that the transfer is still running when the faults come.
UPLOAD_RATE = 1_500_000
# The first guest's files folder: room for the whole file when the transfer starts, filled up while it runs.
SMALL_DISK = "64m"
# Places within the windows, from their screenshots.
ADD_BUTTON = ("59", "204")
SEND_BUTTON = ("59", "295")
# The server's reconnection time, and some.
LEAVE_PATIENCE = 160
# How a client's log shows a notice it gave its user; the notice's line breaks read as white space.
NOTICE = "TrayManager::showNotificator: "
WAIT_TEXT = r"Waiting up to 2 minutes for the return\."
SHOTS = []
OUTCOMES = []


class Pipe:
    """One connection through the proxy: the client's socket and the one to the server, relayed both ways."""

    def __init__(self, proxy, client, server, target_port):
        self.proxy = proxy
        self.client = client
        self.server = server
        self.target_port = target_port
        self.closed = False

    def run(self, first_bytes):
        try:
            if first_bytes:
                self.server.sendall(first_bytes)
            sockets = [self.client, self.server]
            while not self.closed:
                ready, _, _ = select.select(sockets, [], [], 0.2)
                for source in ready:
                    data = source.recv(65536)
                    if not data:
                        return
                    upward = source is self.client
                    self.proxy.pass_bytes(len(data), upward)
                    if self.closed:
                        return
                    (self.server if upward else self.client).sendall(data)
        except OSError:
            pass
        finally:
            self.close()

    def close(self):
        if self.closed:
            return
        self.closed = True
        for end in (self.client, self.server):
            try:
                end.shutdown(socket.SHUT_RDWR)
            except OSError:
                pass
            end.close()


class Proxy:
    """An HTTPS proxy on loopback for one client: "CONNECT host:port" opens a pipe, and so does a plain request with
    an absolute address. It can cut its pipes and hold them still, and it keeps the client's upload under a rate."""

    def __init__(self, name, upload_rate=None):
        self.name = name
        self.upload_rate = upload_rate
        self.listener = socket.create_server(("127.0.0.1", 0))
        self.port = self.listener.getsockname()[1]
        self.pipes = []
        self.lock = threading.Lock()
        self.flowing = threading.Event()
        self.flowing.set()
        self.sent_up = 0
        self.started = time.monotonic()
        self.ended = False
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while not self.ended:
            try:
                client, _ = self.listener.accept()
            except OSError:
                return
            threading.Thread(target=self.open_pipe, args=(client,), daemon=True).start()

    def open_pipe(self, client):
        try:
            head = b""
            while b"\r\n\r\n" not in head:
                chunk = client.recv(4096)
                if not chunk:
                    raise OSError("closed before its request")
                head += chunk
            line = head.split(b"\r\n", 1)[0].decode("latin-1")
            if match := re.match(r"CONNECT ([^:\s]+):(\d+) ", line):
                host, port, first = match.group(1), int(match.group(2)), head.split(b"\r\n\r\n", 1)[1]
            elif match := re.match(r"[A-Z]+ http://([^:/\s]+):(\d+)/", line):
                host, port, first = match.group(1), int(match.group(2)), head
            else:
                raise OSError(f"an unknown request: {line}")
            if host not in ("127.0.0.1", "localhost"):
                raise OSError(f"a request beyond loopback: {line}")
            server = socket.create_connection(("127.0.0.1", port), timeout=10)
            server.settimeout(None)
            if line.startswith("CONNECT"):
                client.sendall(b"HTTP/1.1 200 Connection established\r\n\r\n")
        except OSError:
            client.close()
            return
        pipe = Pipe(self, client, server, port)
        with self.lock:
            self.pipes.append(pipe)
        pipe.run(first)
        with self.lock:
            if pipe in self.pipes:
                self.pipes.remove(pipe)

    def pass_bytes(self, count, upward):
        """Waits while the proxy holds still and, for the upload, while it runs ahead of its rate."""
        self.flowing.wait()
        if not upward or self.upload_rate is None:
            return
        with self.lock:
            self.sent_up += count
            ahead = self.sent_up / self.upload_rate - (time.monotonic() - self.started)
        if ahead > 0:
            time.sleep(ahead)

    def cut(self, except_port=None):
        """Closes every pipe, but those to `except_port`; how many it closed."""
        with self.lock:
            pipes = [pipe for pipe in self.pipes if pipe.target_port != except_port]
        for pipe in pipes:
            pipe.close()
        return len(pipes)

    def close(self):
        self.ended = True
        self.flowing.set()
        self.listener.close()
        self.cut()


def proxy_lines(proxy):
    group = "LAST_CONFIG_SETTINGS\\"
    return [f"{group}WEB_PROXY_TYPE=1", f"{group}WEB_PROXY_SOURCE=3", f"{group}WEB_PROXY_HOST=127.0.0.1",
            f"{group}WEB_PROXY_PORT={proxy.port}"]


class Client:
    """One of the meeting's programs: its display, proxy, folders and process."""

    def __init__(self, name, display, proxy, home):
        self.name = name
        # The name that the others see.
        self.screen_name = name.capitalize()
        self.display = display
        self.proxy = proxy
        self.home = home
        self.folder = home / demo.USER_FOLDER
        self.process = None
        self.log_mark = 0

    @property
    def files_folder(self):
        return self.home / "Documents" / "Nevaro" / "Files"

    def log(self):
        return log_text(self.folder)

    def new_log(self):
        """The log written since the last mark."""
        return self.log()[self.log_mark:]

    def mark(self):
        self.log_mark = len(self.log())

    def alive(self):
        return self.process is not None and self.process.poll() is None

    def answers(self):
        """Whether the program's event loop runs: one of its windows answers the window manager's ping."""
        if not self.alive():
            return False
        windows = self.display.windows("--pid", str(self.process.pid))
        return any(xdisplay.ping(int(window), 3.0, self.display.name) for window in windows[:3])

    def snap(self, label):
        path = OUT / f"{len(SHOTS):02d}-{label}-{self.name}.png"
        try:
            self.display.screenshot(path)
            SHOTS.append(path)
        except RuntimeError as error:
            print(f"faults: no screenshot of the {self.name}'s display: {error}", file=sys.stderr)


def start_client(children, work, meeting, client, arguments, account_lines, extra_lines=()):
    write_config(client.home, meeting.web, account_lines, [*proxy_lines(client.proxy), *extra_lines])
    with open(work / f"{client.name}.out", "wb") as output:
        client.process = children.start(client.name, [str(meeting.binaries / "nevaro"), *arguments],
                                        env=demo.client_environment(work, client.home, client.display),
                                        stdout=output, stderr=subprocess.STDOUT)


def sees_bars(client, expected):
    minimum = min(count for count, _, _ in expected) // 4
    found = demo.find_bars(*xdisplay.grab(client.display.name))
    return demo.bars_shown(found, minimum, like=expected)


def click(client, window_name, offset):
    window = wait_until(lambda: client.display.windows("--name", window_name), f"{client.name}'s {window_name}")[0]
    client.display.xdotool("mousemove", "--window", window, offset[0], offset[1], "click", "1")


def logged(client, pattern, what, patience=demo.PATIENCE, since_mark=True):
    """Waits for a log line since the client's mark, or in its whole log."""
    text = client.new_log if since_mark else client.log
    return wait_until(lambda: re.search(pattern, text()), f"{client.name} to log {what}", patience)


def told(client, pattern, what, patience=demo.PATIENCE, since=None):
    """Waits for a notice that `client` showed its user since its mark, or since the log offset `since`: `pattern`
    is the notice's text as a regular expression."""
    expression = re.compile(re.escape(NOTICE) + pattern)
    start = client.log_mark if since is None else since
    return wait_until(lambda: expression.search(client.log(), start), f"{client.name} to be told {what}", patience)


def notices(client, pattern, since=0):
    """How many times `client` showed a notice matching `pattern` since the log offset."""
    return len(re.findall(re.escape(NOTICE) + pattern, client.log()[since:]))


def working_file(folder):
    """Whether a working file of the transfer ("name.XXXXXXXX.part") lies in the folder."""
    return any(folder.glob(FILE_NAME + ".*.part"))


def fill_disk(folder, keep):
    """Fills the file system of `folder` up to `keep` bytes of free space."""
    free = shutil.disk_usage(folder).free
    with open(folder / "filler.bin", "wb") as handle:
        handle.write(b"\0" * max(free - keep, 0))


def no_false_file(folder, size, digest):
    """Whether the folder holds the transfer's file only whole; the file's state."""
    final = folder / FILE_NAME
    if not final.exists():
        return True, "absent"
    if final.stat().st_size != size:
        return False, f"{final.stat().st_size} of {size} bytes under its final name"
    with open(final, "rb") as handle:
        if hashlib.sha256(handle.read()).hexdigest() != digest:
            return False, "whole in size but different"
    return True, "whole"


def recording_size(folder):
    """Bytes written so far to the recordings under way in `folder`."""
    return sum(path.stat().st_size for path in folder.glob("*.$$$"))


def outcome(fault, text):
    OUTCOMES.append((fault, text))
    print(f"faults: {fault}: {text}")


def run(arguments, work, children, displays):
    meeting = Meeting(Path(arguments.bin).resolve(), work, children)
    print(f"faults: server {meeting.web}, meeting key {meeting.key}")
    web_port = int(meeting.web.rsplit(":", 1)[1])

    clients = {}
    for name in ("presenter", "guest1", "guest2"):
        display = displays[name] = Display(children, name, DISPLAY_SIZE)
        proxy = Proxy(name, UPLOAD_RATE if name == "presenter" else None)
        clients[name] = Client(name, display, proxy, work / name)
    presenter, guest1, guest2 = clients["presenter"], clients["guest1"], clients["guest2"]
    guests = (guest1, guest2)
    try:
        return hold_meeting(meeting, work, children, clients, presenter, guests, web_port)
    finally:
        for client in clients.values():
            client.proxy.close()


def hold_meeting(meeting, work, children, clients, presenter, guests, web_port):
    guest1, guest2 = guests
    children.start("pattern", [sys.executable, str(Path(xdisplay.__file__)), "pattern", "380", "200"],
                   env=presenter.display.environment())
    wait_until(lambda: presenter.display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$"), "the pattern window")

    # The presenter starts the meeting by itself and shares its screen; the guests join with its link.
    recordings = work / "recordings"
    recordings.mkdir()
    start_client(children, work, meeting, presenter, [],
                 [f"username={meeting.login}", f"password={token(meeting.login, meeting.password)}",
                  "display_name=Presenter"],
                 ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={meeting.key}",
                  "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter", f"SAVED_REC_LOCATION={recordings}"])
    logged(presenter, "Orv::onSessionCreated: " + meeting.key, "the meeting started")
    click(presenter, "^Nevaro$", ("18", "21"))
    # The first guest's files go to a small file system of their own.
    guest1.files_folder.mkdir(parents=True)
    subprocess.run(["mount", "-t", "tmpfs", "-o", f"size={SMALL_DISK}", "tmpfs", str(guest1.files_folder)],
                   check=True)
    MOUNTS.append(guest1.files_folder)
    for index, guest in enumerate(guests, 1):
        start_client(children, work, meeting, guest, [f"nevaro://session?sid={meeting.key}/sn=Guest{index}"],
                     [f"display_name=Guest{index}"])
    expected = demo.find_bars(*xdisplay.grab(presenter.display.name))
    if not demo.bars_shown(expected, 1000):
        raise Failure("the pattern is not on the presenter's display")
    for guest in guests:
        wait_until(lambda: sees_bars(guest, expected), f"the presenter's screen at {guest.name}")
    for client in clients.values():
        client.snap("joined")
    print("faults: both guests see the presenter's screen")

    # The recording and the transfer, both still running when the faults come.
    source = work / FILE_NAME
    with open(source, "wb") as handle:
        handle.write(os.urandom(FILE_SIZE))
    digest = hashlib.sha256(source.read_bytes()).hexdigest()
    send_file(presenter, guests, source, demo.Buttons(meeting.binaries))
    for guest in guests:
        accept_file(guest)
    wait_until(lambda: all(working_file(g.files_folder) for g in guests), "the file under way to both guests")
    # The first guest's disk had room for the file when it started; now it fills up under the transfer.
    fill_disk(guest1.files_folder, 4 * 1024 * 1024)
    e2e.Pictures(meeting.binaries).click_button(presenter.display, presenter.display.windows("--name", "^Nevaro$")[0],
                                                e2e.RECORDING, "recorder_off", then="recorder_on")
    recorded_at_start = wait_until(lambda: recording_size(recordings) > 10_000 and recording_size(recordings),
                                   "the recording under way")
    for client in clients.values():
        client.snap("transfer")
        client.mark()
    # Where each log stood when the transfer was under way: a notice of its end may come during any later fault.
    transfer_marks = {client.name: client.log_mark for client in clients.values()}

    def resumed(client_list, what):
        for guest in client_list:
            if guest is not presenter:
                wait_until(lambda: sees_bars(guest, expected), f"the presenter's screen at {guest.name} {what}")

    def everybody_answers(what):
        for client in clients.values():
            if client.alive() or client.process.returncode is None:
                if not wait_until(lambda: client.answers(), f"{client.name} to answer {what}", 20):
                    raise Failure(f"{client.name} does not answer {what}")

    def files_sound(what):
        for guest in guests:
            sound, state = no_false_file(guest.files_folder, FILE_SIZE, digest)
            if not sound:
                raise Failure(f"{guest.name} {what}: {state}")

    # Each link, cut.
    for client in (guest2, presenter, guest1):
        for other in clients.values():
            other.mark()
        cut = client.proxy.cut(except_port=web_port)
        # The client comes back by itself, within seconds, which its user is not told of; the others are told
        # of the break and of the return.
        logged(client, r"Session RECONNECTED", "that it reconnected")
        name = client.screen_name
        for other in clients.values():
            if other is not client:
                lost = ("The presenter " if client is presenter else "") + name + r"\shas lost the connection\."
                told(other, lost + r"\s" + WAIT_TEXT, f"that {name}'s link broke")
                told(other, name + r"\sis connected again\.", f"that {name} is back")
        resumed([g for g in guests if g.alive()], "after the cut")
        everybody_answers("after the cut")
        files_sound("after the cut")
        for other in clients.values():
            other.snap(f"cut-{client.name}")
        outcome(f"link of {client.name} cut", f"{cut} connections closed; reconnected, the others told of the break "
                                              "and the return, the meeting goes on")

    # The server, stopped and continued.
    for other in clients.values():
        other.mark()
    meeting.server.send_signal(signal.SIGSTOP)
    try:
        time.sleep(8)  # a stall is a span of time, not a condition
        everybody_answers("while the server is stopped")
    finally:
        meeting.server.send_signal(signal.SIGCONT)
    resumed(guests, "after the stall")
    everybody_answers("after the stall")
    files_sound("after the stall")
    for other in clients.values():
        other.snap("stall")
    outcome("server stopped for 8 s", "every client answered throughout; the meeting goes on")

    # The first guest's disk, full.
    for other in clients.values():
        other.mark()
    # The disk fills when it fills: the notices may have come during the faults before. The first guest's transfer
    # ends on both sides, the second guest's goes on.
    logged(guest1, r"cannot be written: the disk is full", "that the file cannot be written", patience=120,
           since_mark=False)
    told(guest1, r"Receiving files canceled\.", "that its transfer stopped", since=transfer_marks["guest1"])
    told(presenter, r"Sending files canceled\.", "that the first guest's transfer stopped",
         since=transfer_marks["presenter"])
    for client, text in ((presenter, r"Sending files canceled\."), (guest2, r"Receiving files canceled\.")):
        if notices(client, text, transfer_marks[client.name]) != (1 if client is presenter else 0):
            raise Failure(f"{client.name} was told {notices(client, text, transfer_marks[client.name])} times that "
                          "a transfer stopped")
    wait_until(lambda: not working_file(guest1.files_folder), "the partial file deleted")
    files_sound("after the disk filled")
    everybody_answers("after the disk filled")
    for other in clients.values():
        other.snap("disk-full")
    outcome("disk of guest1 full", "the transfer to guest1 cancelled on both sides, nothing left under the name")

    # The second guest, killed.
    for other in clients.values():
        other.mark()
    receiving = working_file(guest2.files_folder)
    guest2.process.send_signal(signal.SIGKILL)
    guest2.process.wait()
    # The others are told of the break at once; the server keeps a lost participant's place for its reconnection
    # time, and then they are told that it left.
    for other in (presenter, guest1):
        told(other, r"Guest2\shas lost the connection\.\s" + WAIT_TEXT, "that the second guest's link broke")
    told(presenter, r"Guest2\shas left the session\.", "that the second guest left", patience=LEAVE_PATIENCE)
    told(guest1, r"Guest2\shas left the session\.", "that the second guest left", patience=20)
    sound, state = no_false_file(guest2.files_folder, FILE_SIZE, digest)
    if not sound:
        raise Failure(f"guest2 after its death: {state}")
    resumed([guest1], "after the second guest died")
    everybody_answers("after the second guest died")
    for other in clients.values():
        other.snap("guest2-killed")
    partial = working_file(guest2.files_folder)
    outcome("guest2 killed", f"{'while receiving, ' if receiving else ''}the others were told and go on; "
                             f"its file: {state}{', its partial file left as .part' if partial else ''}")

    # The presenter, killed, while it records.
    recorded = wait_until(lambda: recording_size(recordings) > recorded_at_start and recording_size(recordings),
                          "the recording to go on through the faults")
    for other in clients.values():
        other.mark()
    presenter.process.send_signal(signal.SIGKILL)
    presenter.process.wait()
    told(guest1, r"The presenter Presenter\shas lost the connection\.\s" + WAIT_TEXT,
         "that the presenter's link broke")
    told(guest1, r"Presenter\shas left the session\.", "that the presenter left", patience=LEAVE_PATIENCE)
    everybody_answers("after the presenter died")
    files_sound("after the presenter died")
    guest1.snap("presenter-killed")
    outcome("presenter killed", "guest1 told of the break and, once its place expired, that it left; answering")
    finished = sorted(path.name for path in recordings.iterdir() if not path.name.endswith(".$$$"))
    if finished:
        raise Failure(f"a recording cut short lies under a finished name: {', '.join(finished)}")
    outcome("recording", f"went on through the faults ({recorded_at_start // 1024} KiB, then {recorded // 1024} KiB); "
                         "cut short by the presenter's death, nothing lies under a finished recording's name")
    return 0


def send_file(presenter, guests, source, buttons):
    """Adds the file on the presenter's file transfer panel and sends it to everybody, as both are ticked."""
    window = wait_until(lambda: presenter.display.windows("--name", "^Nevaro$"), "the presenter's main window")[0]
    buttons.open(presenter.display, window, "file_transfer")
    click(presenter, "^Nevaro$", ADD_BUTTON)
    dialog = wait_until(lambda: presenter.display.windows("--name", "^Select files$"), "the file chooser")[0]
    presenter.display.xdotool("windowactivate", "--sync", dialog)
    presenter.display.xdotool("type", "--delay", "20", str(source))
    presenter.display.xdotool("key", "Return")
    wait_until(lambda: not presenter.display.windows("--name", "^Select files$"), "the file chooser to close")

    def sent():
        click(presenter, "^Nevaro$", SEND_BUTTON)
        time.sleep(1)
        return all(guest.display.windows("--name", "File Transfer") for guest in guests)

    wait_until(sent, "the offer to leave", 20)


def accept_file(guest):
    """Accepts the offer into the guest's standard folder."""
    dialog = wait_until(lambda: guest.display.windows("--name", "File Transfer"), f"the offer at {guest.name}")
    guest.snap("offer")
    guest.display.xdotool("windowactivate", "--sync", dialog[-1])
    guest.display.xdotool("key", "Return")


MOUNTS = []
OUT = Path()


def main():
    global OUT
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro and nevaro-server")
    parser.add_argument("--out", default="build/fault-demo", help="where the screenshots go")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder, and say where it is")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "openbox", "xdotool", "mount"):
        if shutil.which(tool) is None:
            print(f"faults: {tool} is missing (scripts/setup.sh installs it)", file=sys.stderr)
            return 1
    if os.geteuid() != 0:
        print("faults: mounting the small file system needs root", file=sys.stderr)
        return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    OUT = Path(arguments.out).resolve()
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.glob("*.png"):
        old.unlink()
    children = Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-faults-"))
    try:
        try:
            status = run(arguments, work, children, displays)
        except (Failure, OSError, subprocess.CalledProcessError) as failure:
            print(f"faults: FAILED: {failure}", file=sys.stderr)
            for name in ("presenter", "guest1", "guest2"):
                text = log_text(work / name / demo.USER_FOLDER)
                if text:
                    print(f"faults: the end of the {name}'s log:\n" + "\n".join(text.splitlines()[-25:]),
                          file=sys.stderr)
            status = 1
        finally:
            for name, display in displays.items():
                try:
                    display.screenshot(OUT / f"last-{name}.png")
                except RuntimeError:
                    pass
            children.end_all()
            for folder in reversed(MOUNTS):
                subprocess.run(["umount", str(folder)])
        for name in ("presenter", "guest1", "guest2"):
            output = work / f"{name}.out"
            text = output.read_text(errors="replace") if output.exists() else ""
            if "Sanitizer" in text:
                print(f"faults: FAILED: the {name} reported a memory fault:\n{text[-4000:]}", file=sys.stderr)
                status = 1
        print("faults: outcomes:\n" + "\n".join(f"  {fault}: {text}" for fault, text in OUTCOMES))
        return status
    finally:
        if arguments.keep:
            print(f"faults: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
