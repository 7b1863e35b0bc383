#!/usr/bin/env python3
"""What real Nevaro clients tell their users as a meeting goes on: its end drawing near, a participant, the presenter
or the server going away, and coming back.

    tests/e2e/notices.py [--part expiry|breaks|all] [--bin build/bin] [--out build/notices] [--keep]

The local server runs on loopback and ends planned meetings at their planned end; a participant whose connection
breaks keeps its place for 20 seconds. Three presenters, each on a display of its own, start three planned meetings
by themselves ("TIME" of the automatic start), which end 10 minutes, 5 minutes and one minute after the next half
minute: each presenter must be warned once, with its own notice. The one-minute meeting has a guest that joins by
itself; when the server ends the meeting, both are told that it expired, and both come back by themselves: the
presenter starts the meeting again and the guest joins it again.

Then a presenter starts a meeting of its own, with the colour bars on its display, two guests join it, and in turn: the second guest is killed (the others are told that its
connection is lost, how long it is waited for, and then that it left), the server is stopped for a while and continued
(everybody is told that the connection is lost, then that it is back), the presenter is killed (the guest is told,
and its viewer window keeps the last picture, marked as such, first while the presenter may come back, then once it
has left), and last the server is stopped for longer than a participant is waited for (the guest is told that
it could not reconnect).

Exit status 0 only when every notice came where it should. Each notice is read from the client's log, which holds
every notice shown; a screenshot of the display is taken as it shows, and they all go to the output folder.
Whatever the script started is ended by process id before it exits.
"""

import argparse
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from datetime import datetime, timedelta, timezone
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
import demo  # noqa: E402
import xdisplay  # noqa: E402
from demo import USER_FOLDER, Children, Display, Failure, Meeting, log_text, token, wait_until, write_config  # noqa: E402

DISPLAY_SIZE = (1024, 640)
# Time for a client to start and enter its meeting before the first warning is due.
LEAD = 30
# How long the server keeps a lost participant's place.
RECONNECT_SECONDS = 20
SERVER_SETTINGS = f"[session]\nend_planned_meetings = true\nmax_reconnect_time = {RECONNECT_SECONDS}\n"
NOTICE = "TrayManager::showNotificator: "
# A client finds a silent server gone after about 35 s, and tells its user 15 s later.
STALL = 70


class Client:
    """One nevaro process with its own home, display and log."""

    def __init__(self, children, work, meeting, name, display, account, app_lines, arguments=(), environment=None):
        """`environment` holds variables to set for the client, over those of this script."""
        self.name = name
        self.display = display
        home = work / name
        self.folder = write_config(home, meeting.web, account, app_lines)
        self.output = work / f"{name}.out"
        values = demo.client_environment(work, home, display)
        values.update(environment or {})
        with open(self.output, "wb") as output:
            self.process = children.start(name, [str(meeting.binaries / "nevaro"), *arguments], env=values,
                                          stdout=output, stderr=subprocess.STDOUT)
        self.since = 0

    def log(self):
        return log_text(self.folder)

    def mark(self):
        """Later waits look only at what the log gains from now on."""
        self.since = len(self.log())

    def told(self, pattern, what, out, shot, patience=demo.PATIENCE):
        """Waits for a notice matching `pattern` since the mark, and takes a screenshot of the display as it shows."""
        expression = re.compile(re.escape(NOTICE) + pattern)
        found = wait_until(lambda: expression.search(self.log(), self.since) or self.process.poll() is not None,
                           f"{self.name} to be told {what}", patience)
        if not isinstance(found, re.Match):
            raise Failure(f"{self.name} ended before it was told {what}")
        self.display.screenshot(out / f"{shot}.png")
        print(f"notices: {self.name} told {what}: {found.group(0)[len(NOTICE):]!r}")
        self.since = found.end()
        return found

    def count(self, text):
        return self.log().count(text)


def plan(meeting, key, end):
    """A one-time meeting of the presenter's account, one minute long, that ends at `end`."""
    start = (end - timedelta(minutes=1)).strftime("%Y%m%d%H%M%S")
    columns = ["session_password", "start_time", "start_local_time", "topic", "organizer", "duration", "recurrence",
               "profile", "include_call_info", "use_external_call_info", "call_info", "remind_me", "remind_email"]
    values = {name: "" for name in columns}
    values.update(start_time=start, start_local_time=start + " (UTC+00:00)", duration="1", recurrence="0")
    with sqlite3.connect(meeting.data / "nevaro.db") as database:
        database.execute(f"INSERT INTO reservations (key, login, {', '.join(columns)}) VALUES (?, ?{', ?' * 13})",
                         [key, meeting.login, *values.values()])


def presenter(children, work, meeting, name, display, key, kind=Client):
    account = [f"username={meeting.login}", f"password={token(meeting.login, meeting.password)}",
               f"display_name={name}"]
    automatic = ["AUTO_CREATE_SESSION\\TIME=20", f"AUTO_CREATE_SESSION\\KEY={key}",
                 f"AUTO_CREATE_SESSION\\SCREEN_NAME={name}"]
    return kind(children, work, meeting, name, display, account, automatic)


def guest(children, work, meeting, name, display, key, automatic):
    if automatic:
        lines = ["AUTO_JOIN_SESSION\\TIME=5", f"AUTO_JOIN_SESSION\\KEY={key}", f"AUTO_JOIN_SESSION\\SCREEN_NAME={name}"]
        return Client(children, work, meeting, name, display, [f"display_name={name}"], lines)
    return Client(children, work, meeting, name, display, [f"display_name={name}"], [],
                  [f"nevaro://session?sid={key}/sn={name}"])


def expiry(children, work, meeting, out):
    """The three warnings, the expiry, and the automatic start and join after it."""
    now = datetime.now(timezone.utc).replace(microsecond=0)
    thresholds = {"P10": 600, "P5": 300, "P1": 60}
    texts = {"P10": r"Session will expire in\s10 minutes\.", "P5": r"Session will expire in\s5 minutes\.",
             "P1": r"Session will expire in\sone minute\."}
    keys = {name: str(700_000_000 + seconds * 1000 + int(time.time()) % 1000) for name, seconds in thresholds.items()}
    for name, seconds in thresholds.items():
        plan(meeting, keys[name], now + timedelta(seconds=seconds + LEAD))
    clients = {}
    for name in thresholds:
        display = Display(children, name, DISPLAY_SIZE)
        clients[name] = presenter(children, work, meeting, name, display, keys[name])
    clients["G1"] = guest(children, work, meeting, "G1", Display(children, "G1", DISPLAY_SIZE), keys["P1"], True)
    for name, client in clients.items():
        if name in texts:
            client.told(texts[name], f"of the end in {thresholds[name]} s", out, f"expiry-{name}",
                        patience=LEAD + 30)
    for name, client in clients.items():
        if name in texts:
            others = [other for other, text in texts.items() if other != name]
            if any(re.search(re.escape(NOTICE) + texts[other], client.log()) for other in others):
                raise Failure(f"{name} was warned of another meeting's end")
    p1, g1 = clients["P1"], clients["G1"]
    # The participant list counts the last minutes down.
    window = wait_until(lambda: p1.display.windows("--name", "^Nevaro$"), "P1's window")[0]
    meeting.buttons.open(p1.display, window, "session_information_panel")
    p1.display.screenshot(out / "countdown-P1.png")
    for client in (p1, g1):
        client.told(r"The session has expired\.", "that the meeting expired", out, f"expired-{client.name}",
                    patience=LEAD + 60 + 30)
    wait_until(lambda: p1.count("Orv::onSessionCreated: " + keys["P1"]) >= 2, "P1 to start the meeting again")
    wait_until(lambda: g1.count("Orv::onViewerJoinSuccess") >= 2, "G1 to join the meeting again")
    g1.display.screenshot(out / "rejoined-G1.png")
    print("notices: P1 started the meeting again by itself, G1 joined it again")
    if re.search(re.escape(NOTICE) + texts["P10"], clients["P10"].log()[clients["P10"].since:]):
        raise Failure("P10 was warned twice")
    for client in clients.values():
        client.process.send_signal(signal.SIGTERM)
        client.process.wait(30)


class ServerStopped:
    """The server stopped while the block runs, and continued after it."""

    def __init__(self, meeting):
        self.server = meeting.server

    def __enter__(self):
        self.server.send_signal(signal.SIGSTOP)

    def __exit__(self, *_):
        self.server.send_signal(signal.SIGCONT)


def breaks(children, work, meeting, out):
    """A guest, the server and the presenter going away, and what each user is told."""
    key = str(800_000_000 + int(time.time()) % 100_000_000)
    display = Display(children, "Host", DISPLAY_SIZE)
    # Something to see on the guests' side, and to see kept there once the presenter is gone.
    children.start("pattern", [sys.executable, str(Path(xdisplay.__file__)), "pattern", "200", "120"],
                   env=display.environment())
    wait_until(lambda: display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$"), "the pattern window")
    host = presenter(children, work, meeting, "Host", display, key)
    wait_until(lambda: host.count("Orv::onSessionCreated: " + key), "Host's meeting")
    g2 = guest(children, work, meeting, "G2", Display(children, "G2", DISPLAY_SIZE), key, False)
    g3 = guest(children, work, meeting, "G3", Display(children, "G3", DISPLAY_SIZE), key, False)
    for client in (g2, g3):
        wait_until(lambda: client.display.windows("--name", "^Nevaro - Presenter's screen$"), f"{client.name}'s viewer")
    for client in (host, g2):
        client.told(r"G3\shas joined the session\.", "that G3 joined", out, f"joined-{client.name}")

    wait_text = r"Waiting up to one minute for the return\."
    g3.process.send_signal(signal.SIGKILL)
    g3.process.wait()
    for client in (host, g2):
        client.told(r"G3\shas lost the connection\.\s" + wait_text, "that G3's connection is lost", out,
                    f"lost-G3-{client.name}")
    for client in (host, g2):
        client.told(r"G3\shas left the session\.", "that G3 left", out, f"left-G3-{client.name}",
                    patience=RECONNECT_SECONDS + 30)

    for client in (host, g2):
        client.mark()
    with ServerStopped(meeting):
        for client in (host, g2):
            client.told(r"Connection with the server has been lost\. Trying to restore it\.",
                        "that its connection is lost", out, f"server-lost-{client.name}", patience=STALL)
    for client in (host, g2):
        client.told(r"The connection with the server has been restored\.", "that its connection is back", out,
                    f"server-back-{client.name}", patience=STALL)

    host.process.send_signal(signal.SIGKILL)
    host.process.wait()
    g2.told(r"The presenter Host\shas lost the connection\.\s" + wait_text, "that the presenter's connection is lost",
            out, "presenter-lost-G2")
    g2.told(r"Host\shas left the session\.", "that the presenter left", out, "presenter-left-G2",
            patience=RECONNECT_SECONDS + 30)

    g2.mark()
    with ServerStopped(meeting):
        # One attempt to reach a silent server may outlast the time that the client gives itself.
        g2.told(r"\S+ is unable to reconnect to the session\.", "that reconnecting failed", out, "given-up-G2",
                patience=STALL + 120)


def run(arguments, work, children):
    out = Path(arguments.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png"):
        old.unlink()
    (work / "server").mkdir()
    (work / "server" / "server.ini").write_text(SERVER_SETTINGS)
    meeting = Meeting(Path(arguments.bin).resolve(), work, children)
    if arguments.part in ("expiry", "all"):
        expiry(children, work, meeting, out)
    if arguments.part in ("breaks", "all"):
        breaks(children, work, meeting, out)
    print(f"notices: every notice came; screenshots in {out}")
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro and nevaro-server")
    parser.add_argument("--out", default="build/notices", help="where the screenshots go")
    parser.add_argument("--part", choices=("expiry", "breaks", "all"), default="all",
                        help="the meeting's end, or the breaks, or both")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder, and say where it is")
    arguments = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = Children()
    work = Path(tempfile.mkdtemp(prefix="nevaro-notices-"))
    try:
        try:
            return run(arguments, work, children)
        except (Failure, OSError, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
            print(f"notices: FAILED: {failure}", file=sys.stderr)
            for folder in sorted(work.glob(f"*/{USER_FOLDER}")):
                text = log_text(folder)
                print(f"notices: the end of {folder.parts[len(work.parts)]}'s log:\n" +
                      "\n".join(text.splitlines()[-20:]), file=sys.stderr)
            return 1
        finally:
            children.end_all()
    finally:
        if arguments.keep:
            print(f"notices: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
