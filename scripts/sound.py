"""Sound servers of their own for the scripts that run real clients in a voice or telephone conference.

Each client gets a sound server with two null sinks: "mic", whose monitor is the client's default source (its
microphone), and "speaker", the default sink where it plays. What is played into "mic" is what the client hears
from its microphone; what the client plays is read back from "speaker.monitor". All at 48 kHz, mono, 16 bit.
"""

import math
import os
import shutil
import socket
import struct
import subprocess
import threading
import time

from demo import wait_until

RATE = 48000
BLOCK = RATE // 100  # 10 ms
# How far the player writes ahead of the clock.
LEAD = 0.2
TOOLS = ("pulseaudio", "pacat", "parec", "pactl")


def missing_tools():
    """The sound tools that this machine lacks."""
    return [tool for tool in TOOLS if shutil.which(tool) is None]


def free_udp_port():
    with socket.socket(socket.AF_INET, socket.SOCK_DGRAM) as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


class SoundServer:
    """A sound server of its own in `folder`, started through `children`, running until they are ended."""

    def __init__(self, children, name, folder):
        folder.mkdir(mode=0o700)
        self.children = children
        self.name = name
        self.socket = folder / "native"
        script = folder / "server.pa"
        script.write_text(
            f"load-module module-native-protocol-unix socket={self.socket} auth-anonymous=1\n"
            f"load-module module-null-sink sink_name=mic rate={RATE} channels=1"
            " sink_properties=device.description=Microphone\n"
            f"load-module module-null-sink sink_name=speaker rate={RATE} channels=1"
            " sink_properties=device.description=Speaker\n"
            "set-default-sink speaker\n"
            "set-default-source mic.monitor\n")
        environment = dict(os.environ, HOME=str(folder), PULSE_RUNTIME_PATH=str(folder), XDG_RUNTIME_DIR=str(folder))
        children.start(f"pulseaudio ({name})", ["pulseaudio", "-n", "-F", str(script), "--daemonize=no",
                                                "--use-pid-file=no", "--exit-idle-time=-1", "--log-target=stderr"],
                       env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.address = f"unix:{self.socket}"
        wait_until(lambda: subprocess.run(["pactl", "--server", self.address, "info"], capture_output=True)
                   .returncode == 0, f"the sound server of the {name}")

    def client_environment(self, values):
        """`values` for a client that uses this sound server, and no other."""
        values = {key: value for key, value in values.items() if not key.startswith("PULSE")}
        values["PULSE_SERVER"] = self.address
        return values

    def play_tone(self, frequency):
        """Plays a tone into the microphone sink until the script ends."""
        player = Player(self, f"{frequency:.0f} Hz tone ({self.name})")
        player.source = lambda block: tone_block(block, frequency)
        return player

    def plug_in(self, sink, description):
        """Adds a device while the client runs, as when a headset is plugged in: a null sink to play into, whose
        monitor is a microphone too. Plugging "mic" or "speaker" in again after `unplug` makes it the default once
        more, as the sound server remembers its default devices by name."""
        subprocess.run(["pactl", "--server", self.address, "load-module", "module-null-sink", f"sink_name={sink}",
                        f"rate={RATE}", "channels=1", f"sink_properties=device.description={description}"],
                       check=True, capture_output=True)

    def unplug(self, sink):
        """Removes a device while the client runs, as when a headset is pulled out: the null sink `sink` and with it
        its monitor, so that "mic" takes the client's microphone away and "speaker" its loudspeaker."""
        modules = subprocess.run(["pactl", "--server", self.address, "list", "short", "modules"], check=True,
                                 capture_output=True, text=True).stdout
        for line in modules.splitlines():
            fields = line.split("\t")
            if len(fields) > 2 and fields[1] == "module-null-sink" and f"sink_name={sink}" in fields[2].split():
                subprocess.run(["pactl", "--server", self.address, "unload-module", fields[0]], check=True,
                               capture_output=True)
                return
        raise RuntimeError(f"the sound server of the {self.name} has no device {sink}")

    def record(self, seconds, sink="speaker"):
        """What the client played into `sink` during the next `seconds`."""
        done = subprocess.run(["timeout", str(seconds), "parec", "--server", self.address, "--device",
                               f"{sink}.monitor", "--raw", "--format", "s16le", "--rate", str(RATE),
                               "--channels", "1"], capture_output=True)
        data = done.stdout
        return struct.unpack(f"<{len(data) // 2}h", data[: len(data) // 2 * 2])


class Recorder:
    """Reads a sink's monitor ("mic.monitor", "speaker.monitor") continuously and maps each sample to the clock
    at which it was read."""

    def __init__(self, sound, source):
        self.process = sound.children.start(
            f"{source} ({sound.name})", ["parec", "--server", sound.address, "--device", source, "--raw",
                                         "--format", "s16le", "--rate", str(RATE), "--channels", "1",
                                         "--latency-msec", "10"], stdout=subprocess.PIPE)
        self.samples = []
        # The least (read time - samples so far / RATE) over all reads: the clock time of sample 0.
        self.origin = math.inf
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            chunk = os.read(self.process.stdout.fileno(), BLOCK * 2)
            if not chunk:
                return
            now = time.monotonic()
            pending += chunk
            whole = len(pending) // 2 * 2
            values = struct.unpack(f"<{whole // 2}h", pending[:whole])
            pending = pending[whole:]
            with self.lock:
                self.samples.extend(values)
                self.origin = min(self.origin, now - len(self.samples) / RATE)

    def mark(self):
        with self.lock:
            return len(self.samples)

    def since(self, mark):
        with self.lock:
            return self.samples[mark:], self.origin

    def time_of(self, index):
        return self.origin + index / RATE


class Player:
    """Plays into the microphone sink, paced by the clock: silence, or what `source(i)` gives for block i of 10 ms.

    Blocks are made ahead of their time, so that a slow moment of this script does not cut the sound."""

    def __init__(self, sound, name):
        self.process = sound.children.start(name, ["pacat", "--server", sound.address, "--device", "mic", "--raw",
                                                   "--format", "s16le", "--rate", str(RATE), "--channels", "1",
                                                   "--latency-msec", "40"], stdin=subprocess.PIPE)
        self.source = None
        threading.Thread(target=self._feed, daemon=True).start()

    def stop(self):
        """Ends the player: one that played into a device pulled out stays stuck when the device comes back."""
        self.process.terminate()
        self.process.wait(timeout=10)

    def _feed(self):
        start = time.monotonic()
        block = 0
        silence = bytes(BLOCK * 2)
        try:
            while self.process.poll() is None:
                source = self.source
                self.process.stdin.write(source(block) if source is not None else silence)
                self.process.stdin.flush()
                block += 1
                delay = start + block * BLOCK / RATE - LEAD - time.monotonic()
                if delay > 0:
                    time.sleep(delay)  # pacing of the stream, not a wait for a condition
        except (BrokenPipeError, ValueError, OSError):
            pass


def tone_block(block, frequency, amplitude=0.4):
    """Block `block` of 10 ms of a steady tone."""
    base = block * BLOCK
    step = 2 * math.pi * frequency / RATE
    return b"".join(struct.pack("<h", int(amplitude * 32767 * math.sin((base + i) * step))) for i in range(BLOCK))


def envelope(samples, window):
    """Root mean square of each `window` samples, in units of full scale."""
    return [math.sqrt(sum(s * s for s in samples[i:i + window]) / window) / 32768.0
            for i in range(0, len(samples) - window + 1, window)]


def tone_amplitude(samples, frequency):
    """The amplitude (0 to 1 of full scale) of `frequency` in the samples (Goertzel)."""
    if not samples:
        return 0.0
    coefficient = 2 * math.cos(2 * math.pi * frequency / RATE)
    s1 = s2 = 0.0
    for sample in samples:
        s1, s2 = sample / 32768.0 + coefficient * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - coefficient * s1 * s2
    return 2 * math.sqrt(max(power, 0.0)) / len(samples)
