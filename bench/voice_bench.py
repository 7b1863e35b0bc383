#!/usr/bin/env python3
"""Voice between two real clients, measured from one client's microphone to the other's speaker.

    bench/voice_bench.py [--bin build/bin] [--bursts 20] [--seconds 20] [--loss 5]

The local server, its voice relay and two `nevaro` processes run as in scripts/voice_demo.py, each client with a
display and a sound server of its own. The clients reach the relay through a small UDP proxy of this script, which
drops a share of the datagrams from the relay to the clients when asked: each voice packet passes that way once, so
the share is the voice stream's loss. Two figures:

- latency: short tone bursts go into the presenter's microphone sink; the time from a burst's start at the
  microphone (read back from the sink's monitor) to its start at the guest's speaker (median, 90th percentile,
  worst). Both sinks are read the same way, so the recorders' own delay cancels out;
- gaps: a steady tone plays while the proxy drops the given share of packets; the longest stretch in which the
  guest's speaker stays silent, and how many stretches last over 20 ms.

The machine's load shows in every figure; compare figures of one run, or runs on an otherwise idle machine.
Exit status 0 when both figures are within bounds (latency at most 150 ms, no gap over 60 ms), 1 otherwise.
"""

import argparse
import os
import random
import re
import secrets
import shutil
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
import demo  # noqa: E402
import sound  # noqa: E402
import voice_demo  # noqa: E402
from demo import Children, Display, Failure, log_text, read_line, token, wait_until, write_config  # noqa: E402
from sound import BLOCK, RATE, Player, Recorder, SoundServer, envelope  # noqa: E402

TONE = 1000.0
LATENCY_BOUND_MS = 150
GAP_BOUND_MS = 60


class LossyProxy:
    """Forwards UDP between the clients and the relay; drops each datagram from the relay with probability `loss`."""

    def __init__(self, target_port):
        self.target = ("127.0.0.1", target_port)
        self.loss = 0.0
        self.forwarded = self.dropped = 0
        self.front = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
        self.front.bind(("127.0.0.1", 0))
        self.port = self.front.getsockname()[1]
        self.backs = {}
        self.lock = threading.Lock()
        self.random = random.Random(1)
        self.running = True
        threading.Thread(target=self._from_clients, daemon=True).start()

    def _keep(self):
        with self.lock:
            keep = self.random.random() >= self.loss
            if keep:
                self.forwarded += 1
            else:
                self.dropped += 1
            return keep

    def _from_clients(self):
        while self.running:
            try:
                data, client = self.front.recvfrom(65536)
            except OSError:
                return
            back = self.backs.get(client)
            if back is None:
                back = socket.socket(socket.AF_INET, socket.SOCK_DGRAM)
                back.connect(self.target)
                self.backs[client] = back
                threading.Thread(target=self._from_relay, args=(back, client), daemon=True).start()
            try:
                back.send(data)
            except OSError:
                return

    def _from_relay(self, back, client):
        while self.running:
            try:
                data = back.recv(65536)
            except OSError:
                return
            if self._keep():
                try:
                    self.front.sendto(data, client)
                except OSError:
                    return

    def close(self):
        self.running = False
        self.front.close()
        for back in self.backs.values():
            back.close()


def onsets(samples, threshold, window=RATE // 1000, hold=RATE // 10):
    """Sample indices where the sound rises above `threshold` after at least `hold` samples below it."""
    found = []
    quiet = hold
    for index, level in enumerate(envelope(samples, window)):
        if level >= threshold:
            if quiet >= hold:
                found.append(index * window)
            quiet = 0
        else:
            quiet += window
    return found


def measure_latency(player, mic, speaker, bursts):
    """Plays `bursts` bursts of 60 ms, one every 700 ms; pairs each start at the microphone with its arrival."""
    mic_mark, speaker_mark = mic.mark(), speaker.mark()
    period = 70  # blocks
    player.source = lambda block: sound.tone_block(block, TONE) if block % period < 6 else bytes(BLOCK * 2)
    wait_until(lambda: len(onsets(mic.since(mic_mark)[0], 0.05)) >= bursts + 1, "the bursts at the microphone",
               patience=bursts + 30)
    player.source = None
    wait_until(lambda: speaker.mark() - speaker_mark > RATE, "the last burst at the speaker")
    sent_samples, _ = mic.since(mic_mark)
    heard_samples, _ = speaker.since(speaker_mark)
    sent = [mic.time_of(mic_mark + i) for i in onsets(sent_samples, 0.05)][1:bursts + 1]
    heard = [speaker.time_of(speaker_mark + i) for i in onsets(heard_samples, 0.02)]
    delays = []
    for start in sent:
        later = [t - start for t in heard if 0 <= t - start < 0.6]
        if later:
            delays.append(later[0] * 1000)
    return delays, len(sent)


def silent_stretches(samples):
    """The stretches (in ms) in which a steady tone falls below a tenth of its usual level, and that level."""
    levels = envelope(samples, RATE // 1000)
    loud = statistics.median(levels) if levels else 0.0
    gaps, run = [], 0
    for level in levels:
        if level < loud * 0.1:
            run += 1
        elif run:
            gaps.append(run)
            run = 0
    if run:
        gaps.append(run)
    return gaps, loud


def measure_gaps(player, mic, speaker, seconds, proxy, loss):
    """The silent stretches at the guest's speaker, and at the presenter's microphone, while a steady tone plays
    with `loss` of the packets dropped. Gaps at the microphone are this script's own, from a loaded machine."""
    player.source = lambda block: sound.tone_block(block, TONE)
    # The tone has reached the speaker when the last half second held nothing else.
    wait_until(lambda: min(envelope(speaker.since(speaker.mark() - RATE // 2)[0], RATE // 100) or [0]) > 0.02,
               "the steady tone at the guest's speaker")
    with proxy.lock:
        proxy.loss = loss
        proxy.forwarded = proxy.dropped = 0
    mark, mic_mark = speaker.mark(), mic.mark()
    wait_until(lambda: speaker.mark() - mark >= seconds * RATE and mic.mark() - mic_mark >= seconds * RATE,
               f"{seconds} s of the guest's speaker", patience=seconds + 30)
    with proxy.lock:
        proxy.loss = 0.0
        dropped = proxy.dropped / max(1, proxy.dropped + proxy.forwarded)
    player.source = None
    gaps, loud = silent_stretches(speaker.since(mark)[0][: seconds * RATE])
    source_gaps, _ = silent_stretches(mic.since(mic_mark)[0][: seconds * RATE])
    return gaps, source_gaps, dropped, loud


def run(arguments, work, children, displays):
    binaries = Path(arguments.bin).resolve()
    relay_port = sound.free_udp_port()
    proxy = LossyProxy(relay_port)
    data = work / "server"
    data.mkdir()
    (data / "server.ini").write_text(f"[voice]\naddress=127.0.0.1\nport={proxy.port}\nmaximum=10\n")
    server = children.start("nevaro-server", [str(binaries / "nevaro-server"), "--data", str(data), "--listen",
                                              "127.0.0.1", "--web-port", "0", "--session-port", "0",
                                              "--voice-port", str(relay_port)],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    web = read_line(server, r"web service (http://127\.0\.0\.1:\d+)/", "nevaro-server").group(1)
    login = "presenter-" + secrets.token_hex(3)
    password = secrets.token_hex(12)
    subprocess.run([str(binaries / "nevaro-server"), "--data", str(data), "add-account", login],
                   input=password + "\n", text=True, check=True, stdout=subprocess.DEVNULL)
    key = str(random.SystemRandom().randrange(100_000_000, 1_000_000_000))

    presenter_sound = SoundServer(children, "presenter", work / "presenter-sound")
    guest_sound = SoundServer(children, "guest", work / "guest-sound")
    presenter_display = displays["presenter"] = Display(children, "presenter", voice_demo.DISPLAY_SIZE)
    guest_display = displays["guest"] = Display(children, "guest", voice_demo.DISPLAY_SIZE)

    presenter_home = work / "presenter"
    presenter_folder = write_config(
        presenter_home, web,
        [f"username={login}", f"password={token(login, password)}", "display_name=Presenter"],
        ["AUTO_CREATE_SESSION\\TIME=3600", f"AUTO_CREATE_SESSION\\KEY={key}",
         "AUTO_CREATE_SESSION\\SCREEN_NAME=Presenter"])
    with open(work / "presenter.out", "wb") as output:
        presenter = children.start("presenter", [str(binaries / "nevaro")],
                                   env=voice_demo.client_environment(work, presenter_home, presenter_display,
                                                                     presenter_sound),
                                   stdout=output, stderr=subprocess.STDOUT)
    wait_until(lambda: re.search("Orv::onSessionCreated: " + key, log_text(presenter_folder))
               or presenter.poll() is not None, "the presenter's meeting")
    guest_home = work / "guest"
    guest_folder = write_config(guest_home, web, ["display_name=Guest"])
    with open(work / "guest.out", "wb") as output:
        guest = children.start("guest", [str(binaries / "nevaro"), f"nevaro://session?sid={key}/sn=Guest"],
                               env=voice_demo.client_environment(work, guest_home, guest_display, guest_sound),
                               stdout=output, stderr=subprocess.STDOUT)
    wait_until(lambda: "Orv::onViewerJoinSuccess" in log_text(guest_folder) or guest.poll() is not None,
               "the guest's join")
    if presenter.poll() is not None or guest.poll() is not None:
        raise Failure("a client ended early")

    voice_demo.start_conference(demo.Buttons(binaries), presenter_display, presenter_folder)
    dialog = wait_until(lambda: guest_display.windows("--name", "^Nevaro Voice Conference$"),
                        "the device dialog on the guest", patience=20)[0]
    guest_display.xdotool("windowactivate", "--sync", dialog, "key", "--clearmodifiers", "Return")
    wait_until(lambda: voice_demo.established(guest_folder) == 1, "the guest in the voice conference")

    mic = Recorder(presenter_sound, "mic.monitor")
    speaker = Recorder(guest_sound, "speaker.monitor")
    player = Player(presenter_sound, "microphone feed")
    # The first burst that comes through shows the path is open; the figures start after it.
    wait_until(lambda: measure_latency(player, mic, speaker, 2)[0], "a burst at the guest's speaker", patience=60)

    delays, sent = measure_latency(player, mic, speaker, arguments.bursts)
    if len(delays) < sent * 0.8:
        raise Failure(f"only {len(delays)} of {sent} bursts arrived at the guest's speaker")
    delays.sort()
    median = statistics.median(delays)
    p90 = delays[min(len(delays) - 1, int(len(delays) * 0.9))]
    print(f"voice bench: microphone to speaker over {len(delays)} bursts: median {median:.0f} ms, "
          f"90th percentile {p90:.0f} ms, worst {delays[-1]:.0f} ms (bound {LATENCY_BOUND_MS} ms)")

    status = 0 if delays[-1] <= LATENCY_BOUND_MS else 1
    print("voice bench: load average %.1f %.1f %.1f" % os.getloadavg())
    for loss in (0.0, arguments.loss / 100):
        gaps, source_gaps, dropped, loud = measure_gaps(player, mic, speaker, arguments.seconds, proxy, loss)
        longest = max(gaps, default=0)
        print(f"voice bench: {arguments.seconds} s of tone with {dropped * 100:.1f} % of the datagrams dropped: "
              f"level {loud:.3f}, longest gap {longest} ms, {sum(1 for g in gaps if g > 20)} gaps over 20 ms "
              f"(bound {GAP_BOUND_MS} ms); at the microphone itself: longest gap {max(source_gaps, default=0)} ms")
        if longest > GAP_BOUND_MS:
            status = 1
    proxy.close()
    return status


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bin", default="build/bin")
    parser.add_argument("--bursts", type=int, default=20)
    parser.add_argument("--seconds", type=int, default=20)
    parser.add_argument("--loss", type=float, default=5.0, help="percent of the datagrams dropped")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder, and say where it is")
    arguments = parser.parse_args()
    for tool in [tool for tool in ("Xvfb", "openbox", "xdotool") if shutil.which(tool) is None] + sound.missing_tools():
        print(f"voice bench: {tool} is missing", file=sys.stderr)
        return 1
    children = Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-voice-bench-"))
    status = 1
    try:
        status = run(arguments, work, children, displays)
    except Failure as failure:
        print(f"voice bench: FAILED: {failure}", file=sys.stderr)
    finally:
        children.end_all()
        if arguments.keep:
            print(f"voice bench: the programs' files are in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)
    return status


if __name__ == "__main__":
    sys.exit(main())
