#!/usr/bin/env python3
"""A participant started again, and the server started again, during a meeting of three real Nevaro clients and the
local server, each client on a display of its own.

    tests/e2e/server_restart.py [--bin build/bin] [--out build/server-restart] [--keep]

The presenter starts a meeting; guest G1 types its key into the join form, guest G2 joins by the meeting's link.

- G2 is killed and started again with the same link: the others are told that its connection was lost, and at once
  that it left and joined again; their participant lists count it once, as before it was killed.
- The server is killed by its process id and started again at once on the same ports and data: the meeting is gone.
  Every client is told that reconnecting failed; the presenter is back on its start page and each guest on the join
  form, none of them on the account panel, and no viewer window stays open.

Each notice is read from the client's log, which holds every notice shown; which panel shows is read from the
checked button of the main window's tool bar, and a screenshot is taken of each display as it shows. Exit status 0
only when every step showed what it should. Whatever the script started is ended by process id before it exits.
"""

import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent.parent / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent))
import clients  # noqa: E402
import demo  # noqa: E402
import failures_languages  # noqa: E402
from demo import Failure, wait_until  # noqa: E402

DISPLAY_SIZE = (1024, 640)
# Long enough that a lost place would still be kept when the participant comes back.
RECONNECT_SECONDS = 120
VIEWER_TITLE = failures_languages.VIEWER_TITLE["en"]
CONNECTION_LOST = r"Connection with the server has been lost\. Trying to restore it\."
RECONNECT_FAILED = r"Session reconnect failed\.\s+The session has ended\."
COUNT = re.compile(r"OnViewerJoined, viewer_id: \d+, viewers count: (\d+)")


def link_guest(children, work, meeting, name, display, home=None):
    """A guest that joins by the meeting's link with that screen name; `home`, when given, names its own folder."""
    return failures_languages.Client(children, work, meeting, home or name, display, [f"display_name={name}"], [],
                                     [f"nevaro://session?sid={meeting.key}/sn={name}"])


def last_count(client):
    counts = COUNT.findall(client.log())
    return counts and int(counts[-1])


def panel_shown(client, style):
    """Whether the main window's tool bar shows the button of that panel checked."""
    found = client.buttons.locate(client.display, client.main_window(), style)
    return bool(found and found[2])


def started_again(children, work, meeting, out, presenter, g1, g2):
    """G2 killed and started again: one entry for it in every list."""
    before = {client.name: last_count(client) for client in (presenter, g1)}
    for client in (presenter, g1):
        client.mark()
    g2.process.send_signal(signal.SIGKILL)
    g2.process.wait()
    for client in (presenter, g1):
        client.told(r"G2\shas lost the connection\.", "that G2's connection is lost", out, f"lost-G2-{client.name}")
    # Started again as a user would, from a folder of its own this time: what the server sees is the same.
    g2 = link_guest(children, work, meeting, "G2", g2.display, home="G2-again")
    wait_until(lambda: g2.display.windows("--name", VIEWER_TITLE), "G2's viewer window again")
    for client in (presenter, g1):
        # Its lost place is given up as it comes back, long before the server would stop waiting for it.
        client.told(r"G2\shas left the session\.", "that G2's lost place is gone", out, f"left-G2-{client.name}",
                    patience=30)
        client.told(r"G2\shas joined the session\.", "that G2 joined again", out, f"rejoined-G2-{client.name}")
        wait_until(lambda: last_count(client) == before[client.name], f"{client.name}'s list to count G2 once")
    window = presenter.main_window()
    presenter.display.xdotool("windowactivate", "--sync", window)
    if not panel_shown(presenter, "session_information_panel"):
        presenter.buttons.open(presenter.display, window, "session_information_panel")
    presenter.display.screenshot(out / "list-after-G2-again-Presenter.png")
    print(f"restart: G2 started again shows once; the lists count {before}")
    return g2


def server_restarted(meeting, out, presenter, guests):
    """The server killed and started again: the meeting is gone, and everyone is back on its form."""
    everyone = (presenter, *guests)
    for client in everyone:
        client.mark()
    pid = meeting.server.pid
    meeting.kill_server()
    killed = time.monotonic()
    meeting.start_server()
    print(f"restart: server {pid} killed and started again as {meeting.server.pid} on {meeting.ports}")
    for client in everyone:
        client.told(RECONNECT_FAILED, "that reconnecting failed", out, f"reconnect-failed-{client.name}", patience=90)
        print(f"restart: {client.name} gave up {time.monotonic() - killed:.0f} s after the server was killed")
    for client in guests:
        wait_until(lambda: not client.display.windows("--name", VIEWER_TITLE), f"{client.name}'s viewer to close")
    expected = {presenter.name: "start_session", **{client.name: "join_session" for client in guests}}
    for client in everyone:
        wait_until(lambda: panel_shown(client, expected[client.name]), f"{client.name}'s {expected[client.name]} panel",
                   patience=15)
        if panel_shown(client, "account_information"):
            raise Failure(f"{client.name} shows the account panel after the meeting was lost")
        client.display.screenshot(out / f"form-after-restart-{client.name}.png")
    # Nothing of the lost meeting stays: no viewer, no dialog of it.
    for client in everyone:
        wait_until(lambda: client.window_names().count("Nevaro") >= 1, f"{client.name}'s main window")
        stale = [name for name in client.window_names() if name.startswith("Nevaro - ")]
        if stale:
            raise Failure(f"{client.name} still shows {stale} after the meeting was lost")
        print(f"restart: {client.name} shows {expected[client.name]}, windows {client.window_names()}")


def run(arguments, work, children, displays):
    binaries = Path(arguments.bin).resolve()
    out = Path(arguments.out).resolve()
    (work / "server").mkdir()
    (work / "server" / "server.ini").write_text(f"[session]\nmax_reconnect_time = {RECONNECT_SECONDS}\n")
    meeting = demo.Meeting(binaries, work, children)
    print(f"restart: server {meeting.web}, meeting key {meeting.key}")
    for name in ("Presenter", "G1", "G2"):
        displays[name] = demo.Display(children, name, DISPLAY_SIZE)
    clients.show_pattern(children, displays["Presenter"])
    # The presenter starts its meeting by itself once, and not again within the hour: what it shows after the
    # meeting was lost is its own form.
    account = [f"username={meeting.login}", f"password={demo.token(meeting.login, meeting.password)}",
               "display_name=Presenter"]
    automatic = ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={meeting.key}",
                 "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter"]
    presenter = failures_languages.Client(children, work, meeting, "Presenter", displays["Presenter"], account,
                                          automatic)
    wait_until(lambda: presenter.count("Orv::onSessionCreated: " + meeting.key), "the presenter's meeting")
    presenter.main_window()
    g1 = failures_languages.Client(children, work, meeting, "G1", displays["G1"], ["display_name=G1"], [])
    failures_languages.type_key(g1, meeting.key)
    wait_until(lambda: g1.display.windows("--name", VIEWER_TITLE), "G1's viewer window")
    g2 = link_guest(children, work, meeting, "G2", displays["G2"])
    wait_until(lambda: g2.display.windows("--name", VIEWER_TITLE), "G2's viewer window")
    for client in (presenter, g1):
        client.told(r"G2\shas joined the session\.", "that G2 joined", out, f"joined-G2-{client.name}")
    g1.main_window()

    g2 = started_again(children, work, meeting, out, presenter, g1, g2)
    g2.main_window()
    server_restarted(meeting, out, presenter, (g1, g2))
    return 0


def main():
    arguments = demo.script_arguments(__doc__, "build/server-restart")
    if demo.missing_tool("restart", ("Xvfb", "openbox", "xdotool")):
        return 1
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = demo.Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-restart-"))
    out = Path(arguments.out).resolve()
    out.mkdir(parents=True, exist_ok=True)
    for old in out.glob("*.png"):
        old.unlink()
    try:
        try:
            status = run(arguments, work, children, displays)
        except (Failure, OSError, subprocess.CalledProcessError, subprocess.TimeoutExpired) as failure:
            print(f"restart: FAILED: {failure}", file=sys.stderr)
            for name in ("Presenter", "G1", "G2", "G2-again"):
                text = demo.log_text(work / name / demo.USER_FOLDER)
                print(f"restart: the end of {name}'s log:\n" + "\n".join(text.splitlines()[-20:]), file=sys.stderr)
            status = 1
        finally:
            demo.take_screenshots(displays, out, clear=False)
            children.end_all()
        return 1 if demo.sanitizer_reports(work, ("Presenter", "G1", "G2", "G2-again")) else status
    finally:
        if arguments.keep:
            print(f"restart: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
