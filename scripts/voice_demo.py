#!/usr/bin/env python3
"""A voice conference between two real Nevaro clients, each with a display and a sound server of its own.

    scripts/voice_demo.py [--bin build/bin] [--out build/voice-demo]

The local server runs on loopback with its voice relay; each client's sound server has two null sinks: "mic",
whose monitor is the client's microphone, and "speaker", where the client plays. The presenter starts the meeting by
itself and the voice conference from its voice panel; the guest joins with the meeting's link and is offered the
device dialog, where it joins. A tone played into the presenter's microphone must then come out of the guest's
speaker, and a tone of another pitch into the guest's microphone out of the presenter's.

The guest's sound then moves to a headset plugged in mid-call, and back to its speaker, while its microphone goes on.

The guest's activation level is 0 in its settings: a quiet tone in its microphone (about 50 dB below full scale)
is not sent, and the presenter's participant list shows no speaking sign for it; the guest's normal tone is heard
again and shows it. A click at the start of the guest's microphone bar turns its level down so far that its tone no
longer reaches the activation level: the presenter hears nothing of it. A click at the bar's end brings it back.

Then the presenter mutes, force-mutes and opens the guest's microphone from its participant list, and the guest's
tone stops and comes back with it. Then the voice server dies without a word: both clients offer the voice help
dialog, and once the server is back, "Try again" brings both into the conference again. Last, every sound device of
the guest is pulled out: its voice panel marks both sides in red, and once they are plugged in again the guest
takes them by itself.

Exit status 0 only when all of that holds; 1 otherwise. Screenshots of both displays go to the output folder.
Whatever the script started is ended by process id before it exits.
"""

import argparse
import random
import re
import secrets
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import demo  # noqa: E402
import sound  # noqa: E402
import xdisplay  # noqa: E402
from demo import Children, Display, Failure, log_text, read_line, token, wait_until, write_config  # noqa: E402
from sound import SoundServer, free_udp_port, tone_amplitude  # noqa: E402

RATE = sound.RATE
DISPLAY_SIZE = (1024, 700)
PRESENTER_TONE = 700.0
GUEST_TONE = 1100.0
# The guest sends only what is louder than 40 dB below full scale; the quiet tone lies about 10 dB below that.
GUEST_ACTIVATION_LEVEL = 0
QUIET_AMPLITUDE = 0.003
# Places within the windows, from their screenshots: the guest's voice icon in the participant list, the voice
# panel's choice of VoIP and its start button, and "Try again" in the help dialog. The tool-bar buttons are found
# by their pictures.
GUEST_VOICE_ICON = ("208", "230")
VOIP_CHOICE = ("22", "161")
START_BUTTON = ("124", "194")
TRY_AGAIN = (90, 192)
# The guest's speaker menu on its voice panel, and the menu's second and third device.
SPEAKER_MENU = ("230", "181")
SPEAKER_CHOICE = ("160", "230")
# The guest's microphone bar on its voice panel: its start and its end.
MICROPHONE_LOW = ("11", "131")
MICROPHONE_FULL = ("205", "131")
HEADSET_CHOICE = ("160", "254")
SHOTS = []


def client_environment(work, home, display, sound_server):
    return demo.client_environment(work, home, display, sound_server)


def run(arguments, work, children, displays):
    binaries = Path(arguments.bin).resolve()
    voice_port = free_udp_port()

    data = work / "server"
    data.mkdir()
    (data / "server.ini").write_text(f"[voice]\naddress=127.0.0.1\nport={voice_port}\nmaximum=10\n")
    server = children.start("nevaro-server", [str(binaries / "nevaro-server"), "--data", str(data), "--listen",
                                              "127.0.0.1", "--web-port", "0", "--session-port", "0",
                                              "--voice-port", "0"],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    # The voice conference runs on a server of its own, which the script stops and starts again.
    voice_data = work / "voice-server"
    voice_data.mkdir()

    def start_voice_server():
        voice = children.start("voice server", [str(binaries / "nevaro-server"), "--data", str(voice_data),
                                                "--listen", "127.0.0.1", "--web-port", "0", "--session-port", "0",
                                                "--voice-port", str(voice_port)],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        read_line(voice, r"voice relay", "the voice server")
        return voice

    voice_server = start_voice_server()
    web = read_line(server, r"web service (http://127\.0\.0\.1:\d+)/", "nevaro-server").group(1)
    login = "presenter-" + secrets.token_hex(3)
    password = secrets.token_hex(12)
    subprocess.run([str(binaries / "nevaro-server"), "--data", str(data), "add-account", login],
                   input=password + "\n", text=True, check=True, stdout=subprocess.DEVNULL)
    key = str(random.SystemRandom().randrange(100_000_000, 1_000_000_000))
    print(f"voice demo: server {web}, voice relay port {voice_port}, meeting key {key}")

    presenter_sound = SoundServer(children, "presenter", work / "presenter-sound")
    guest_sound = SoundServer(children, "guest", work / "guest-sound")
    presenter_display = displays["presenter"] = Display(children, "presenter", DISPLAY_SIZE)
    guest_display = displays["guest"] = Display(children, "guest", DISPLAY_SIZE)

    presenter_home = work / "presenter"
    presenter_folder = write_config(
        presenter_home, web,
        [f"username={login}", f"password={token(login, password)}", "display_name=Presenter"],
        ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={key}",
         "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter"])
    with open(work / "presenter.out", "wb") as output:
        presenter = children.start("presenter", [str(binaries / "nevaro")],
                                   env=client_environment(work, presenter_home, presenter_display, presenter_sound),
                                   stdout=output, stderr=subprocess.STDOUT)
    wait_until(lambda: re.search("Orv::onSessionCreated: " + key, log_text(presenter_folder))
               or presenter.poll() is not None, "the presenter's meeting")
    if presenter.poll() is not None:
        raise Failure("the presenter ended early")

    guest_home = work / "guest"
    guest_folder = write_config(guest_home, web, ["display_name=Guest"],
                                [f"AUDIO_CONFIG_SETTINGS\\AUDIO_VAD_LEVEL={GUEST_ACTIVATION_LEVEL}"])
    with open(work / "guest.out", "wb") as output:
        guest = children.start("guest", [str(binaries / "nevaro"), f"nevaro://session?sid={key}/sn=Guest"],
                               env=client_environment(work, guest_home, guest_display, guest_sound),
                               stdout=output, stderr=subprocess.STDOUT)
    wait_until(lambda: re.search("Orv::onViewerJoinSuccess", log_text(guest_folder)) or guest.poll() is not None,
               "the guest's join")
    if guest.poll() is not None:
        raise Failure("the guest ended early")

    buttons = demo.Buttons(binaries)
    start_conference(buttons, presenter_display, presenter_folder)
    wait_until(lambda: "Orv::onAudioServerConnectionEstablished" in log_text(presenter_folder),
               "the presenter in the voice conference")
    conference_started = time.monotonic()

    # The guest is offered the device dialog by itself, once; its default button joins.
    dialog = wait_until(lambda: guest_display.windows("--name", "^Nevaro Voice Conference$"),
                        "the device dialog on the guest", patience=10)[0]
    offered_after = time.monotonic() - conference_started
    print(f"voice demo: the guest was offered the device dialog {offered_after:.1f} s after the presenter joined")
    snap(guest_display, "guest-device-dialog")
    guest_display.xdotool("windowactivate", "--sync", dialog, "key", "--clearmodifiers", "Return")
    wait_until(lambda: established(guest_folder) == 1, "the guest in the voice conference")

    presenter_sound.play_tone(PRESENTER_TONE)
    guest_tone = guest_sound.play_tone(GUEST_TONE)
    expect_each_hears_the_other(presenter_sound, guest_sound)
    snap(presenter_display, "presenter-in-conference")
    snap(guest_display, "guest-in-conference")
    switch_the_guests_speaker(guest_display, presenter_sound, guest_sound)
    presenter_window = presenter_display.windows("--name", "^Nevaro$")[0]
    buttons.open(presenter_display, presenter_window, "session_information_panel")
    snap(presenter_display, "presenter-participants")
    quiet_sound_stays_with_the_guest(presenter_display, presenter_window, presenter_sound, guest_tone)
    the_guests_microphone_bar_sets_its_level(guest_display, presenter_sound)

    # From the participant list, the presenter mutes the guest (its icon shows it speaking), then force-mutes it
    # (muted), then opens its microphone again (force-muted). Only while it is open does its tone arrive.
    def guest_tone_at_presenter():
        amplitude = tone_amplitude(presenter_sound.record(1.5)[RATE // 4:], GUEST_TONE)
        print(f"voice demo: the guest's tone at the presenter {amplitude:.3f}")
        return amplitude

    for step, (name, audible) in enumerate((("mute", False), ("force-mute", False), ("unmute", True))):
        before = xdisplay.grab(presenter_display.name)
        presenter_display.xdotool("mousemove", "--window", presenter_window, *GUEST_VOICE_ICON, "click", "1")
        wait_until(lambda: (guest_tone_at_presenter() > 0.02) == audible,
                   f"the guest's microphone after \"{name}\"", patience=20)
        snap_new_picture(presenter_display, f"presenter-participants-{step + 1}-{name}", before)
    print("voice demo: the presenter muted, force-muted and opened the guest's microphone from the list")
    if log_text(guest_folder).count("AudioSessionWidget::onOpenJoinVoiceConferenceDialog") > 1:
        raise Failure("the device dialog was offered more than once")

    # The voice server dies without a word (a stop it announces ends the conference instead): each client finds
    # it silent, offers help, and with the server back, "Try again" joins again.
    voice_server.kill()
    voice_server.wait(timeout=10)
    helps = {}
    for name, display in (("presenter", presenter_display), ("guest", guest_display)):
        helps[name] = wait_until(lambda display=display: display.windows("--name", "^Nevaro Voice Conference$"),
                                 f"the help dialog on the {name}", patience=30)[0]
    snap(guest_display, "guest-voice-help")
    voice_server = start_voice_server()
    for name, display in (("presenter", presenter_display), ("guest", guest_display)):
        display.xdotool("windowactivate", "--sync", helps[name])
        display.xdotool("mousemove", "--window", helps[name], str(TRY_AGAIN[0]), str(TRY_AGAIN[1]), "click", "1")
    wait_until(lambda: established(presenter_folder) == 2 and established(guest_folder) == 2,
               "both clients back in the voice conference", patience=30)
    expect_each_hears_the_other(presenter_sound, guest_sound)
    print("voice demo: after the voice server came back, \"Try again\" joined both clients again")
    pull_out_the_guests_devices(guest_display, presenter_sound, guest_sound, guest_tone)
    return 0


def quiet_sound_stays_with_the_guest(display, window, presenter_sound, guest_tone):
    """Below its activation level the guest's microphone sends nothing: the presenter hears nothing of the quiet
    tone, and the guest's voice icon in its list keeps the look of a participant who is not speaking. The guest's
    normal tone comes through again, with the speaking sign."""
    # Where the clicks on the icon land, on the screen; the pointer then leaves it, so that no hover changes it.
    display.xdotool("mousemove", "--window", window, *GUEST_VOICE_ICON)
    place = dict(line.split("=") for line in display.xdotool("getmouselocation", "--shell").splitlines())
    x, y = int(place["X"]), int(place["Y"])
    display.xdotool("mousemove", "5", "5")

    def icon():
        _, _, rows = xdisplay.grab(display.name)
        return tuple(row[3 * (x - 10):3 * (x + 10)] for row in rows[y - 10:y + 10])

    def guest_tone_at_presenter():
        return tone_amplitude(presenter_sound.record(1.5)[RATE // 4:], GUEST_TONE)

    speaking = icon()
    guest_tone.source = lambda block: sound.tone_block(block, GUEST_TONE, QUIET_AMPLITUDE)
    wait_until(lambda: icon() != speaking, "the guest's speaking sign gone with the quiet tone", patience=20)
    silent = icon()
    snap(display, "presenter-participants-guest-quiet")
    for _ in range(3):
        amplitude = guest_tone_at_presenter()
        print(f"voice demo: the guest's quiet tone at the presenter {amplitude:.4f}")
        if amplitude > QUIET_AMPLITUDE / 10 or icon() != silent:
            raise Failure("the guest's quiet tone was sent or showed as speaking")
    guest_tone.source = lambda block: sound.tone_block(block, GUEST_TONE)
    wait_until(lambda: guest_tone_at_presenter() > 0.02 and icon() == speaking,
               "the guest's normal tone at the presenter, with its speaking sign", patience=20)
    snap(display, "presenter-participants-guest-speaking")
    print("voice demo: the guest's quiet tone stayed below its activation level: not sent, no speaking sign; "
          "its normal tone is heard and shows")


def the_guests_microphone_bar_sets_its_level(display, presenter_sound):
    """The guest's microphone bar sets the level of what it sends: at its start the tone falls below the activation
    level and nothing reaches the presenter; at its end the tone is heard again."""
    window = display.windows("--name", "^Nevaro$")[0]

    def at_presenter():
        amplitude = tone_amplitude(presenter_sound.record(1.5)[RATE // 4:], GUEST_TONE)
        print(f"voice demo: the guest's tone at the presenter {amplitude:.4f}")
        return amplitude

    before = xdisplay.grab(display.name)
    display.xdotool("mousemove", "--window", window, *MICROPHONE_LOW, "click", "1")
    snap_new_picture(display, "guest-microphone-low", before)
    wait_until(lambda: at_presenter() < 0.0005, "the guest's tone gone with its microphone bar down", patience=20)
    if at_presenter() >= 0.0005:
        raise Failure("the guest's tone came through with its microphone bar down")
    display.xdotool("mousemove", "--window", window, *MICROPHONE_FULL, "click", "1")
    wait_until(lambda: at_presenter() > 0.02, "the guest's tone at the presenter again", patience=20)
    print("voice demo: with its microphone bar down the guest sent nothing; with it up again, its tone is heard")


def red_pixels(picture):
    """How many pixels of the picture are a plain red, as the marks of a missing device are."""
    _, _, rows = picture
    return sum(1 for row in rows for i in range(0, len(row), 3) if row[i] > 170 and row[i + 1] < 90
               and row[i + 2] < 90)


def pull_out_the_guests_devices(display, presenter_sound, guest_sound, guest_tone):
    """Every device of the guest pulled out mid-call: its voice panel marks the microphone and the speakers in red
    and greys both bars. Plugged in again, the guest takes the default devices by itself and hears and is heard."""
    before = xdisplay.grab(display.name)
    red_before = red_pixels(before)
    for sink in ("headset", "speaker", "mic"):
        guest_sound.unplug(sink)
    # Two round marks of 16 by 16 pixels, each about a hundred red pixels around its white cross.
    wait_until(lambda: red_pixels(xdisplay.grab(display.name)) > red_before + 120,
               "the red marks of the guest's missing devices", patience=20)
    snap_new_picture(display, "guest-devices-removed", before)
    before = xdisplay.grab(display.name)
    guest_sound.plug_in("speaker", "Speaker")
    guest_sound.plug_in("mic", "Microphone")
    wait_until(lambda: red_pixels(xdisplay.grab(display.name)) <= red_before + 20,
               "the red marks gone from the guest's voice panel", patience=20)
    snap_new_picture(display, "guest-devices-back", before)
    guest_tone.stop()
    guest_sound.play_tone(GUEST_TONE)
    expect_each_hears_the_other(presenter_sound, guest_sound)
    print("voice demo: the guest's devices pulled out showed as such, and plugged in again were taken by themselves")


def switch_the_guests_speaker(display, presenter_sound, guest_sound):
    """A headset plugged in mid-call shows in the guest's speaker menu; choosing it moves what the guest hears and
    leaves its microphone alone. Choosing the speaker again brings the sound back."""
    window = display.windows("--name", "^Nevaro$")[0]
    guest_sound.plug_in("headset", "Headset")

    def choose(place, name):
        before = xdisplay.grab(display.name)
        display.xdotool("mousemove", "--window", window, *SPEAKER_MENU, "click", "1")
        snap_new_picture(display, f"guest-speaker-menu-{name}", before)
        display.xdotool("mousemove", "--window", window, *place, "click", "1")

    def heard(sink):
        at_sink = tone_amplitude(guest_sound.record(1.5, sink)[RATE // 4:], PRESENTER_TONE)
        at_presenter = tone_amplitude(presenter_sound.record(1.5)[RATE // 4:], GUEST_TONE)
        print(f"voice demo: the presenter's tone at the guest's {sink} {at_sink:.3f}, "
              f"the guest's tone at the presenter {at_presenter:.3f}")
        return at_sink > 0.02 and at_presenter > 0.02

    # The menu lists the new device by itself, without a restart.
    choose(HEADSET_CHOICE, "headset")
    wait_until(lambda: heard("headset"), "the presenter's tone at the guest's headset", patience=20)
    if tone_amplitude(guest_sound.record(1.5)[RATE // 4:], PRESENTER_TONE) > 0.005:
        raise Failure("the guest's speaker still plays after the switch to the headset")
    choose(SPEAKER_CHOICE, "speaker")
    wait_until(lambda: heard("speaker"), "the presenter's tone back at the guest's speaker", patience=20)
    print("voice demo: the guest's sound moved to a headset plugged in mid-call and back, its microphone untouched")


def established(folder):
    return log_text(folder).count("Orv::onAudioServerConnectionEstablished")


def expect_each_hears_the_other(presenter_sound, guest_sound):
    heard = {}

    def both_heard():
        at_guest = guest_sound.record(2)[RATE // 2:]
        at_presenter = presenter_sound.record(2)[RATE // 2:]
        heard.update(guest_hears=tone_amplitude(at_guest, PRESENTER_TONE),
                     guest_own=tone_amplitude(at_guest, GUEST_TONE),
                     presenter_hears=tone_amplitude(at_presenter, GUEST_TONE),
                     presenter_own=tone_amplitude(at_presenter, PRESENTER_TONE))
        print("voice demo: tone amplitudes " + ", ".join(f"{name} {value:.3f}" for name, value in heard.items()))
        # Each hears the other's tone clearly, and far more of it than of its own.
        return all(heard[f"{who}_hears"] > 0.02 and heard[f"{who}_own"] < heard[f"{who}_hears"] / 3
                   for who in ("guest", "presenter"))

    wait_until(both_heard, "each tone at the other client's speaker, not its own", patience=40)
    print("voice demo: each client hears the other's tone, not its own")


def start_conference(buttons, display, folder):
    """Opens the presenter's voice panel from the tool bar and starts the voice conference there."""
    window = wait_until(lambda: display.windows("--name", "^Nevaro$"), "the presenter's window")[0]
    wait_until(lambda: "AudioSessionWidget::onCommThreadResponse audioOption= 50, status= Success" in log_text(folder),
               "the presenter's voice access data")
    # The headphones open the voice panel; its start button lies below the title.
    buttons.open(display, window, "audio_session")
    snap(display, "presenter-voice-panel")
    # The session offers both kinds of conference, the telephone first; this one runs over the microphone.
    display.xdotool("mousemove", "--window", window, *VOIP_CHOICE, "click", "1")
    display.xdotool("mousemove", "--window", window, *START_BUTTON, "click", "1")
    wait_until(lambda: "JOIN AUDIO SESSION" in log_text(folder), "the presenter's start of the voice conference",
               patience=10)


def snap(display, name):
    SHOTS.append((name, xdisplay.grab(display.name)))


def snap_new_picture(display, name, before):
    """Keeps the display's picture once it differs from `before` and holds still between two looks."""
    last = [None]

    def settled():
        now = xdisplay.grab(display.name)
        done = now != before and now == last[0]
        last[0] = now
        return done

    wait_until(settled, f"a settled picture for {name}")
    SHOTS.append((name, last[0]))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build/bin")
    parser.add_argument("--out", default="build/voice-demo")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder, and say where it is")
    arguments = parser.parse_args()
    for tool in [tool for tool in ("Xvfb", "openbox", "xdotool") if shutil.which(tool) is None] + sound.missing_tools():
        print(f"voice demo: {tool} is missing", file=sys.stderr)
        return 1
    Path(arguments.out).mkdir(parents=True, exist_ok=True)
    children = Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-voice-"))
    status = 1
    try:
        status = run(arguments, work, children, displays)
    except Failure as failure:
        print(f"voice demo: FAILED: {failure}", file=sys.stderr)
        for name in ("presenter", "guest"):
            lines = [line for line in log_text(work / name / demo.USER_FOLDER).splitlines()
                     if re.search(r"Orv::.*[Aa]udio|AUDIO SESSION|AUDIOClient|AudioSession", line)]
            print(f"voice demo: the {name}'s last voice lines:\n" + "\n".join(lines[-20:]), file=sys.stderr)
    finally:
        out = Path(arguments.out)
        demo.take_screenshots(displays, out)
        for name, picture in SHOTS:
            xdisplay.write_png(out / f"{name}.png", *picture)
        children.end_all()
        if demo.sanitizer_reports(work):
            status = 1
        if arguments.keep:
            print(f"voice demo: the programs' files are in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
