#!/usr/bin/env python3
"""The real client with the tests' stand-in for the video application, on a virtual display.

    tests/e2e/video_link.py --bin build/bin [--out FOLDER]

The local server offers the video and the audio service; the client, signed in, starts a meeting by itself. The
stand-in is installed where the client looks for the video application and reports over a loopback connection of
this script, which can also make it send frames. The script holds port 61234 when it is free, so the client's link
must take a later one. Checks: the stand-in is started with one argument "--port,N --lang,xx" naming the port it then
links to; it reads every frame without fault; the session's features, presenter and names arrive in that order; asked
for the windows, the client answers with the main window's real place; a killed stand-in is started again and learns
the session's features; quitting asks it to leave the services and ends it. With --out, screenshots of the tool bar
before and after the application reports both services joined go into FOLDER.

Exit status 0 when every check holds; 1 otherwise. Whatever the script started is ended by process id.
"""

import argparse
import json
import os
import random
import re
import secrets
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "scripts"))
import demo  # noqa: E402
import xdisplay  # noqa: E402

FIRST_PORT = 61234
VIDEO_FOLDER = ".local/share/Orvendale GmbH/Nevaro/Video/App"


class Reports:
    """The stand-in's report lines, from every stand-in that connects."""

    def __init__(self):
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(4)
        self.port = self.listener.getsockname()[1]
        self.lines = []
        self.lock = threading.Lock()
        self.current = None
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            connection, _ = self.listener.accept()
            with self.lock:
                self.current = connection
            threading.Thread(target=self.read, args=(connection,), daemon=True).start()

    def read(self, connection):
        pending = b""
        while data := connection.recv(65536):
            pending += data
            while b"\n" in pending:
                line, pending = pending.split(b"\n", 1)
                with self.lock:
                    self.lines.append(line.decode().split("\t"))

    def snapshot(self):
        with self.lock:
            return list(self.lines)

    def send(self, command, payload=""):
        """Makes the stand-in that linked last send a frame."""
        with self.lock:
            self.current.sendall(f"send\t{command}\t{payload}\n".encode())

    def frames(self, since=0):
        """The frames the stand-in received, from report line `since` on: (line index, id, payload)."""
        return [(at, line[2], line[3]) for at, line in enumerate(self.snapshot()) if at >= since and line[0] == "frame"]

    def wait_frame(self, command, since, what):
        """The payload of the first frame with `command` from report line `since` on, as JSON."""
        found = demo.wait_until(lambda: [frame for frame in self.frames(since) if frame[1] == str(command)], what)
        return found[0][0], json.loads(found[0][2]) if found[0][2] else {}


def start_client(children, work, name, display, reports, command):
    """A client whose home is `work`/`name` (its settings already written), with the stand-in installed as its video
    application and reporting to `reports`."""
    home = work / name
    video = home / VIDEO_FOLDER
    video.mkdir(parents=True)
    (video / "nevaro-video").symlink_to(Path(command[0]).parent / "nevaro-video-standin")
    runtime = home / "runtime"
    runtime.mkdir(mode=0o700)
    environment = display.environment({key: value for key, value in os.environ.items()
                                       if not key.startswith("XDG_")})
    environment.update(HOME=str(home), XDG_RUNTIME_DIR=str(runtime), NEVARO_STANDIN_CONTROL=str(reports.port))
    with open(work / f"{name}.out", "wb") as output:
        return children.start(name, command, env=environment, stdout=output, stderr=subprocess.STDOUT)


def geometry(display, window):
    """A window's client area on its display: x, y, width, height."""
    values = dict(re.findall(r"(\w+)=(-?\d+)", display.xdotool("getwindowgeometry", "--shell", window)))
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def check_guest(arguments, work, children, web, key, presenter_reports):
    """A guest joins with the meeting's link: its stand-in learns the session, the audio button waits for the
    application's leave, the viewer window makes room below itself and its place goes out; the presenter's stand-in
    learns the guest's name. The guest's process."""
    size = (1024, 700)
    display = demo.Display(children, "guest", size)
    reports = Reports()
    binaries = Path(arguments.bin).resolve()
    demo.write_config(work / "guest", web, ["display_name=Guest"])
    joined_at = len(presenter_reports.snapshot())
    guest = start_client(children, work, "guest", display, reports,
                         [str(binaries / "nevaro"), f"nevaro://session?sid={key}/sn=Guest"])
    viewer = demo.wait_until(lambda: display.windows("--name", "^Nevaro - Presenter's screen$"), "the viewer window")[0]
    _, features = reports.wait_frame(23, 0, "the guest's session features")
    if features.get("session") != key or features.get("video") != "room=e2e" or "videokey" not in features:
        raise demo.Failure(f"the guest's stand-in got the features {features}")
    names = lambda: [json.loads(p) for _, i, p in presenter_reports.frames(joined_at) if i == "11"]  # noqa: E731
    demo.wait_until(lambda: [name for name in names() if name["name"] == "Guest"], "the guest's name at the presenter")

    out = Path(arguments.out) if arguments.out else None
    before = xdisplay.grab(display.name)
    if out:
        xdisplay.write_png(out / "video-guest-buttons.png", *before)
    # The application allows the guest's audio button; then it asks for room below the viewer window.
    allowed = len(reports.snapshot())
    reports.send(24, '{"enable":true,"toggled":false}')
    reports.wait_frame(0, allowed, "the acknowledgement of the audio button")
    if out:
        after = demo.wait_until(lambda: (lambda now: now if now != before else None)(xdisplay.grab(display.name)),
                                "the guest's audio button")
        xdisplay.write_png(out / "video-guest-audio-button.png", *after)
    room = 300
    reports.send(6, f'{{"minheight":{room}}}')
    demo.wait_until(lambda: geometry(display, viewer)[3] <= size[1] - room, "the viewer window's room for video")
    answers = []

    def reported_place():
        # The first picture may still fit the window to its shape; a place that stays wrong fails.
        asked = len(reports.snapshot())
        reports.send(3)
        place = reports.wait_frame(13, asked, "the guest's window geometry")[1]["viewing window"]
        answers.append((place, geometry(display, viewer)))
        return place if (place["width"], place["height"]) == answers[-1][1][2:] else None

    try:
        place = demo.wait_until(reported_place, "the viewer window's place in the answer", patience=10)
    except demo.Failure as failure:
        raise demo.Failure(f"{failure}: the client said and the display showed {answers[-3:]}") from None
    print(f"video_link: the guest's viewer window made room below itself: {place}")
    if out:
        display.screenshot(out / "video-guest-room.png")
    return guest, reports


def run(arguments, work, children):
    binaries = Path(arguments.bin).resolve()
    data = work / "server"
    data.mkdir()
    (data / "server.ini").write_text("[service]\nvideo=room=e2e\nhybrid_audio=bridge=e2e\n")
    server = children.start("nevaro-server", [str(binaries / "nevaro-server"), "--data", str(data), "--listen",
                                              "127.0.0.1", "--web-port", "0", "--session-port", "0",
                                              "--voice-port", "0"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    web = demo.read_line(server, r"web service (http://127\.0\.0\.1:\d+)/", "nevaro-server").group(1)
    login = "presenter-" + secrets.token_hex(3)
    password = secrets.token_hex(12)
    subprocess.run([str(binaries / "nevaro-server"), "--data", str(data), "add-account", login],
                   input=password + "\n", text=True, check=True, stdout=subprocess.DEVNULL)
    key = str(random.SystemRandom().randrange(100_000_000, 1_000_000_000))

    display = demo.Display(children, "presenter", (1024, 640))
    reports = Reports()
    held = socket.socket()
    try:
        held.bind(("127.0.0.1", FIRST_PORT))
        held.listen(1)
    except OSError:
        held.close()
        held = None

    home = work / "presenter"
    folder = demo.write_config(
        home, web, [f"username={login}", f"password={demo.token(login, password)}", "display_name=Presenter"],
        ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={key}",
         "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter"])
    client = start_client(children, work, "presenter", display, reports, [str(binaries / "nevaro")])

    started = demo.wait_until(lambda: [line for line in reports.snapshot() if line[0] == "args"], "the stand-in")[0]
    if started[2] != "1" or not re.fullmatch(r"--port,(\d+) --lang,\w*", started[3]):
        raise demo.Failure(f"the stand-in was started with {started[2:]}")
    port = int(started[3].split(" ")[0].split(",")[1])
    if held is not None and not FIRST_PORT < port <= FIRST_PORT + 10:
        raise demo.Failure(f"with {FIRST_PORT} taken the link took {port}")
    print(f"video_link: the stand-in was started with {started[3]!r}")
    demo.wait_until(lambda: ["linked"] in reports.snapshot(), "the stand-in's link")
    demo.wait_until(lambda: re.search("Orv::onSessionCreated: " + key, demo.log_text(folder)), "the meeting")

    def pushed():
        # The session's state goes out together, half a second after the start; features and presenter may also
        # come on their own before it.
        ids = [line[2] for line in reports.snapshot() if line[0] == "frame"]
        return any(ids[at:at + 3] == ["23", "19", "11"] for at in range(len(ids)))

    try:
        demo.wait_until(pushed, "features, presenter and names in that order")
    except demo.Failure as failure:
        frames = [line[2:] for line in reports.snapshot() if line[0] == "frame"]
        raise demo.Failure(f"{failure}; frames: {frames}") from None
    # Asked for the windows, the client answers with the main window's place on the display.
    asked = len(reports.snapshot())
    reports.send(3)
    answer_at, windows = reports.wait_frame(13, asked, "the window geometry")
    main = windows["main window"]
    window = demo.wait_until(lambda: display.windows("--name", "^Nevaro$"), "the main window")[0]
    if (main["width"], main["height"]) != geometry(display, window)[2:]:
        raise demo.Failure(f"the main window is {geometry(display, window)}, the client said {main}")
    reports.wait_frame(0, answer_at + 1, "the acknowledgement after the geometry")
    print(f"video_link: the client reported its main window as {main}")

    if arguments.out:
        out = Path(arguments.out)
        out.mkdir(parents=True, exist_ok=True)
        before = xdisplay.grab(display.name)
        xdisplay.write_png(out / "video-buttons.png", *before)
        # The application reports both services joined: both buttons take the checked look.
        reports.send(33, '{"audio":true,"video":true}')
        after = demo.wait_until(lambda: (lambda now: now if now != before else None)(xdisplay.grab(display.name)),
                                "the checked buttons")
        xdisplay.write_png(out / "video-buttons-joined.png", *after)
        print(f"video_link: screenshots in {out}")

    guest, guest_reports = check_guest(arguments, work, children, web, key, reports)
    leaving = len(guest_reports.snapshot())
    guest.send_signal(signal.SIGTERM)
    guest.wait(timeout=30)
    guest_reports.wait_frame(33, leaving, "the guest's leave request")

    # A killed application is started again and learns the running session's features.
    standin = int(started[1])
    killed_at = len(reports.snapshot())
    os.kill(standin, signal.SIGKILL)
    restarted = demo.wait_until(lambda: [line for line in reports.snapshot()[killed_at:] if line[0] == "args"],
                                "the stand-in's restart")[0]
    if restarted[3] != started[3]:
        raise demo.Failure(f"the stand-in came back with {restarted[3:]}, not {started[3:]}")
    reports.wait_frame(23, killed_at, "the features on the new link")
    print("video_link: the killed stand-in was started again and got the session's features")

    faults = [line for line in reports.snapshot() if line[0] == "fault"]
    if faults:
        raise demo.Failure(f"the stand-in found faults: {faults}")

    quitting = len(reports.snapshot())
    client.send_signal(signal.SIGTERM)
    client.wait(timeout=30)
    leave = [frame for frame in reports.frames(quitting) if frame[1] == "33"]
    if not leave or json.loads(leave[0][2]) != {"audio": False, "video": False}:
        raise demo.Failure(f"quitting sent no leave request: {reports.frames(quitting)}")
    standin = int(restarted[1])
    demo.wait_until(lambda: not Path(f"/proc/{standin}").exists(), "the stand-in's end with the client", patience=10)
    print("video_link: quitting asked the stand-in to leave and ended it")
    if held is not None:
        held.close()
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro, nevaro-server and the stand-in")
    parser.add_argument("--out", help="a folder for screenshots of the tool bar")
    arguments = parser.parse_args()
    for tool in ("Xvfb", "openbox"):
        if shutil.which(tool) is None:
            print(f"video_link: {tool} is missing (scripts/setup.sh installs it)", file=sys.stderr)
            return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = demo.Children()
    work = Path(tempfile.mkdtemp(prefix="nevaro-video-"))
    try:
        return run(arguments, work, children)
    except (demo.Failure, OSError, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
        print(f"video_link: FAILED: {failure}", file=sys.stderr)
        print(demo.log_text(work / "presenter" / demo.USER_FOLDER)[-3000:], file=sys.stderr)
        return 1
    finally:
        children.end_all()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
