#!/usr/bin/env python3
"""A telephone conference between three real Nevaro clients, the last of which joins after it started.

    scripts/telephone_demo.py [--bin build/bin] [--out build/telephone-demo]

The local server hands out the dial-in numbers of its "dialin.txt". The presenter starts the meeting, a guest joins,
and the presenter starts a telephone conference from its voice panel; then a second guest joins the running
meeting. Each client must show the telephone conference with the dial-in numbers and the access code (the meeting
key in groups of three): the presenter with "*", the guests with "#". Screenshots of the three displays go to the
output folder; look at them for the flags, the sorted countries and the keys.

Exit status 0 when every client showed the conference; 1 otherwise.
"""

import argparse
import random
import re
import secrets
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import sound  # noqa: E402
import voice_demo  # noqa: E402
import xdisplay  # noqa: E402
from demo import Children, Display, Failure, log_text, read_line, token, wait_until, write_config  # noqa: E402

DIAL_IN = ("# the numbers that callers dial\n"
           "FR; France; +33 1 23 45 67 89\n"
           "DE; Germany; +49 30 1234 5678\n"
           "AT; Austria; +43 1 234 5678\n"
           "US; United States; +1 212 555 0100\n")

# The telephone page's country choice, from its screenshot.
COUNTRY_CHOICE = ("125", "113")


def run(arguments, work, children, displays):
    binaries = Path(arguments.bin).resolve()
    data = work / "server"
    data.mkdir()
    (data / "dialin.txt").write_text(DIAL_IN)
    server = children.start("nevaro-server", [str(binaries / "nevaro-server"), "--data", str(data), "--listen",
                                              "127.0.0.1", "--web-port", "0", "--session-port", "0",
                                              "--voice-port", "0"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    web = read_line(server, r"web service (http://127\.0\.0\.1:\d+)/", "nevaro-server").group(1)
    login = "presenter-" + secrets.token_hex(3)
    password = secrets.token_hex(12)
    subprocess.run([str(binaries / "nevaro-server"), "--data", str(data), "add-account", login],
                   input=password + "\n", text=True, check=True, stdout=subprocess.DEVNULL)
    key = str(random.SystemRandom().randrange(100_000_000, 1_000_000_000))
    print(f"telephone demo: server {web}, meeting key {key}")

    def start_client(name, arguments_, account_lines, app_lines=()):
        sound_server = sound.SoundServer(children, name, work / f"{name}-sound")
        display = displays[name] = Display(children, name, voice_demo.DISPLAY_SIZE)
        home = work / name
        folder = write_config(home, web, account_lines, app_lines)
        with open(work / f"{name}.out", "wb") as output:
            children.start(name, [str(binaries / "nevaro"), *arguments_],
                           env=voice_demo.client_environment(work, home, display, sound_server),
                           stdout=output, stderr=subprocess.STDOUT)
        return display, folder

    presenter_display, presenter_folder = start_client(
        "presenter", [], [f"username={login}", f"password={token(login, password)}", "display_name=Presenter"],
        ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={key}",
         "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter"])
    wait_until(lambda: re.search("Orv::onSessionCreated: " + key, log_text(presenter_folder)),
               "the presenter's meeting")
    guest_display, guest_folder = start_client("guest", [f"nevaro://session?sid={key}/sn=Guest"],
                                               ["display_name=Guest"])
    wait_until(lambda: "Orv::onViewerJoinSuccess" in log_text(guest_folder), "the guest's join")

    window = wait_until(lambda: presenter_display.windows("--name", "^Nevaro$"), "the presenter's window")[0]
    wait_until(lambda: "audioOption= 60, status= Success" in log_text(presenter_folder),
               "the presenter's dial-in list")
    demo.Buttons(binaries).open(presenter_display, window, "audio_session")
    voice_demo.snap(presenter_display, "presenter-voice-panel")
    # "Telephone" is the first choice, and chosen.
    before_guest = xdisplay.grab(guest_display.name)
    before = xdisplay.grab(presenter_display.name)
    presenter_display.xdotool("mousemove", "--window", window, *voice_demo.START_BUTTON, "click", "1")
    voice_demo.snap_new_picture(presenter_display, "presenter-telephone", before)
    voice_demo.snap_new_picture(guest_display, "guest-telephone", before_guest)
    # The country list opens with its flags, sorted by name.
    before = xdisplay.grab(presenter_display.name)
    presenter_display.xdotool("mousemove", "--window", window, *COUNTRY_CHOICE, "click", "1")
    voice_demo.snap_new_picture(presenter_display, "presenter-countries", before)
    presenter_display.xdotool("key", "Escape")

    late_display, late_folder = start_client("late", [f"nevaro://session?sid={key}/sn=Late"], ["display_name=Late"])
    wait_until(lambda: "Orv::onViewerJoinSuccess" in log_text(late_folder), "the late guest's join")
    wait_until(lambda: "audioOption= 60, status= Success" in log_text(late_folder), "the late guest's dial-in list")
    # The presenter repeats its notice to a newcomer, whose voice panel then opens by itself on the telephone page.
    late_window = wait_until(lambda: late_display.windows("--name", "^Nevaro$"), "the late guest's window")[0]
    demo.Buttons(binaries).wait_checked(late_display, late_window, "audio_session", True, patience=30)
    voice_demo.snap_new_picture(late_display, "late-telephone", None)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build/bin")
    parser.add_argument("--out", default="build/telephone-demo")
    arguments = parser.parse_args()
    for tool in [tool for tool in ("Xvfb", "openbox", "xdotool") if shutil.which(tool) is None] + sound.missing_tools():
        print(f"telephone demo: {tool} is missing", file=sys.stderr)
        return 1
    Path(arguments.out).mkdir(parents=True, exist_ok=True)
    children = Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-telephone-"))
    status = 1
    try:
        status = run(arguments, work, children, displays)
    except Failure as failure:
        print(f"telephone demo: FAILED: {failure}", file=sys.stderr)
    finally:
        out = Path(arguments.out)
        demo.take_screenshots(displays, out)
        for name, picture in voice_demo.SHOTS:
            xdisplay.write_png(out / f"{name}.png", *picture)
        children.end_all()
        shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
