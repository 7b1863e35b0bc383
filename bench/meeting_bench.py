#!/usr/bin/env python3
"""Screen sharing between two real clients, measured from painting on one display to the pixel on the other.

    bench/meeting_bench.py [--bin build/bin] [--changes 60] [--scroll 20] [--still 20] [--soak 0]
                           [--content photograph|text|document|mixed] [--maps] [--profile FOLDER] [--reference]

The local server and two `nevaro` processes run as in scripts/demo.py, each client on a 1920 x 1080 virtual display
of its own, the presenter at full picture quality sharing its whole screen. This script paints on the presenter's
display itself and reads the viewer's display pixels directly, so each figure covers capture, encoding, the server's
relay, decoding and the viewer's painting:

- small change: a 200 x 200 square changes colour on an idle screen; the time until the viewer's display shows the
  new colour (median, 90th percentile, worst);
- scrolling: a 1280 x 720 window of photograph-like content scrolls by 4 rows every 1/60 s; a row of eight cells
  carries the frame number, and every change of it on the viewer's display counts as a frame arrived. With
  --content text the window holds lines of made-up antialiased glyphs on white; with --content document a page of
  real text drawn by the system's font rasterizer through Qt (black on white, mostly sans-serif at 15 px, headings
  and other faces between); with --content mixed such text beside photographs, a coloured tool bar and a side panel.
  The two pages come from build/bench/page_pixels_bench;
- still screen: each client's processor time while nothing changes, in percent of one core;
- memory: each client's resident size after the scrolling, its peak, and with --soak SECONDS the resident size
  sampled while scrolling goes on that long; with --maps also the mappings that hold the most of it and the threads
  that woke most often on the still screen.

With --reference the same figures are taken of a reference VNC pair on the same displays, for comparison: its
scraping server on the presenter's display and its viewer full screen on the viewer's, connected directly over
loopback without encryption, Tight encoding with JPEG quality 8 (Debian's tigervnc-scraping-server and
tigervnc-viewer). Its server's figures print as the presenter's, its viewer's as the guest's.

With --profile FOLDER, `perf record` samples each client while the window scrolls (FOLDER/presenter.data and
FOLDER/guest.data; read them with `perf report -i`). Sampling costs a little: measure processor use without it.
Each client's processor time is also given per frame shown, which compares across runs better than its share of
a core when the frame rates differ.

The machine's load shows in every figure; compare figures of one run, or runs on an otherwise idle machine.
"""

import argparse
import ctypes
import math
import os
import random
import shutil
import signal
import socket
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
import demo  # noqa: E402
import xdisplay  # noqa: E402

SCREEN = (1920, 1080)
SQUARE = (1560, 820, 200, 200)
SQUARE_COLOURS = (0xFF00FF, 0x00FF00)
SCROLL = (200, 300, 1280, 720)
SCROLL_STEP = 4
FRAME_INTERVAL = 1 / 60
CELL = 48
CELLS = 8
# A marker far from the square: with the square it fixes where presenter pixels land on the viewer's display.
MARKER = (120, 120, 160, 160)
MARKER_COLOUR = 0x00FFFF
PATIENCE = 5.0

_CW_OVERRIDE_REDIRECT = 1 << 9
_ZPIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF


class _SetWindowAttributes(ctypes.Structure):
    _fields_ = [
        ("background_pixmap", ctypes.c_ulong),
        ("background_pixel", ctypes.c_ulong),
        ("border_pixmap", ctypes.c_ulong),
        ("border_pixel", ctypes.c_ulong),
        ("bit_gravity", ctypes.c_int),
        ("win_gravity", ctypes.c_int),
        ("backing_store", ctypes.c_int),
        ("backing_planes", ctypes.c_ulong),
        ("backing_pixel", ctypes.c_ulong),
        ("save_under", ctypes.c_int),
        ("event_mask", ctypes.c_long),
        ("do_not_propagate_mask", ctypes.c_long),
        ("override_redirect", ctypes.c_int),
        ("colormap", ctypes.c_ulong),
        ("cursor", ctypes.c_ulong),
    ]


def _library():
    lib = xdisplay._xlib()
    lib.XChangeWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                            ctypes.POINTER(_SetWindowAttributes)]
    lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.XCopyArea.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_void_p] + [ctypes.c_int] * 2 + [
        ctypes.c_uint] * 2 + [ctypes.c_int] * 2
    lib.XDefaultVisual.restype = ctypes.c_void_p
    lib.XDefaultVisual.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.XDefaultDepth.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.XCreateImage.restype = ctypes.POINTER(xdisplay._XImage)
    lib.XCreateImage.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_int,
                                 ctypes.c_void_p, ctypes.c_uint, ctypes.c_uint, ctypes.c_int, ctypes.c_int]
    lib.XPutImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p, ctypes.POINTER(xdisplay._XImage)] + [
        ctypes.c_int] * 4 + [ctypes.c_uint] * 2
    return lib


class Painter:
    """Windows of its own on the presenter's display, placed exactly (the window manager leaves them alone)."""

    def __init__(self, lib, name):
        self.lib = lib
        self.display = xdisplay._open(lib, name)
        self.root = lib.XDefaultRootWindow(self.display)
        self.gc = lib.XDefaultGC(self.display, 0)

    def window(self, x, y, width, height, colour):
        window = self.lib.XCreateSimpleWindow(self.display, self.root, x, y, width, height, 0, 0, colour)
        attributes = _SetWindowAttributes(override_redirect=1)
        self.lib.XChangeWindowAttributes(self.display, window, _CW_OVERRIDE_REDIRECT, ctypes.byref(attributes))
        self.lib.XMapWindow(self.display, window)
        self.fill(window, 0, 0, width, height, colour)
        return window

    def fill(self, window, x, y, width, height, colour):
        self.lib.XSetForeground(self.display, self.gc, colour)
        self.lib.XFillRectangle(self.display, window, self.gc, x, y, width, height)

    def sync(self):
        """Returns once the X server has painted everything asked of it."""
        self.lib.XSync(self.display, 0)


class Reader:
    """Reads pixels of the viewer's display."""

    def __init__(self, lib, name):
        self.lib = lib
        self.display = xdisplay._open(lib, name)
        self.root = lib.XDefaultRootWindow(self.display)

    def pixels(self, x, y, width, height):
        """The region as rows of 0xRRGGBB values."""
        image = self.lib.XGetImage(self.display, self.root, x, y, width, height, _ALL_PLANES, _ZPIXMAP)
        if not image:
            raise demo.Failure("XGetImage failed on the viewer's display")
        try:
            img = image.contents
            raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
            rows = []
            for row in range(height):
                line = memoryview(raw)[row * img.bytes_per_line: row * img.bytes_per_line + 4 * width].cast("I")
                rows.append([value & 0xFFFFFF for value in line])
            return rows
        finally:
            self.lib.XDestroyImage(image)

    def pixel(self, point):
        return self.pixels(point[0], point[1], 1, 1)[0][0]


def near(colour, wanted, tolerance=60):
    return all(abs(((colour >> shift) & 0xFF) - ((wanted >> shift) & 0xFF)) <= tolerance for shift in (16, 8, 0))


def centre_of(rows, colour):
    """Mean position of the pixels near `colour` in a whole-screen grab, with their count."""
    count = sum_x = sum_y = 0
    for y in range(0, len(rows), 2):
        for x in range(0, len(rows[y]), 2):
            if near(rows[y][x], colour):
                count += 1
                sum_x += x
                sum_y += y
    return (sum_x / count, sum_y / count, count) if count else None


class Mapping:
    """Where a presenter pixel shows on the viewer's display, from the centres of two painted areas."""

    def __init__(self, presenter_points, viewer_points):
        (px0, py0), (px1, py1) = presenter_points
        (vx0, vy0), (vx1, vy1) = viewer_points
        self.scale_x = (vx1 - vx0) / (px1 - px0)
        self.scale_y = (vy1 - vy0) / (py1 - py0)
        self.origin = (vx0 - px0 * self.scale_x, vy0 - py0 * self.scale_y)

    def __call__(self, x, y):
        return round(self.origin[0] + x * self.scale_x), round(self.origin[1] + y * self.scale_y)


def photograph(width, height):
    """Smooth colour fields with fine grain, which compress like a photograph rather than like flat colour."""
    rng = random.Random(7)
    data = bytearray(width * height * 4)
    for y in range(height):
        base_r = 128 + 100 * math.sin(y / 47.0)
        base_g = 128 + 90 * math.sin(y / 83.0 + 1.0)
        row = y * width * 4
        for x in range(0, width, 4):
            r = base_r + 30 * math.sin(x / 61.0)
            g = base_g + 30 * math.cos(x / 37.0)
            b = 128 + 100 * math.sin((x + y) / 101.0)
            for dx in range(4):
                grain = rng.randrange(-12, 13)
                offset = row + (x + dx) * 4
                data[offset] = max(0, min(255, int(b) + grain))
                data[offset + 1] = max(0, min(255, int(g) + grain))
                data[offset + 2] = max(0, min(255, int(r) + grain))
    return data


def text(width, height):
    """Lines of small dark glyphs on white with grey edges, which code like antialiased text in a document."""
    rng = random.Random(11)
    cell_width, cell_height, line_height = 7, 9, 16
    glyphs = []
    for _ in range(64):
        # Strokes on a grid three times finer than the pixels, averaged down: edges come out grey, as antialiasing
        # leaves them.
        fine = [[0] * (3 * cell_width) for _ in range(3 * cell_height)]
        for _ in range(rng.randrange(2, 5)):
            if rng.random() < 0.5:
                column, top, length = rng.randrange(2, 3 * cell_width - 4), rng.randrange(0, 8), rng.randrange(10, 27)
                for y in range(top, min(top + length, 3 * cell_height)):
                    for x in range(column, column + 3):
                        fine[y][x] = 1
            else:
                row, left, length = rng.randrange(2, 3 * cell_height - 4), rng.randrange(0, 6), rng.randrange(8, 19)
                for x in range(left, min(left + length, 3 * cell_width)):
                    for y in range(row, row + 3):
                        fine[y][x] = 1
        glyphs.append([[sum(fine[3 * y + j][3 * x + i] for j in range(3) for i in range(3)) * 255 // 9
                        for x in range(cell_width)] for y in range(cell_height)])
    data = bytearray(b"\xff" * (width * height * 4))
    for line_top in range(2, height - cell_height, line_height):
        x = 8
        line_end = width - 8 - rng.randrange(0, width // 3)
        while x + cell_width < line_end:
            if rng.random() < 0.17:
                x += cell_width  # a space between words
                continue
            glyph = glyphs[rng.randrange(len(glyphs))]
            for y in range(cell_height):
                offset = ((line_top + y) * width + x) * 4
                for ink in glyph[y]:
                    if ink:
                        level = 255 - ink * 230 // 255
                        data[offset] = data[offset + 1] = data[offset + 2] = level
                    offset += 4
            x += cell_width + 1
    return data


def rendered_page(program, kind, width, height):
    """A page drawn through Qt by `page_pixels_bench`, as 32-bit pixels for XPutImage."""
    if not program or not Path(program).exists():
        raise demo.Failure(f"{program} is missing: build the target page_pixels_bench")
    data = subprocess.run([str(program), kind, str(width), str(height)], check=True, capture_output=True,
                          env={**os.environ, "QT_QPA_PLATFORM": "offscreen"}).stdout
    if len(data) != width * height * 4:
        raise demo.Failure(f"{program} wrote {len(data)} bytes for a {width} x {height} page")
    return bytearray(data)


class Scroller:
    """The scrolling window: photograph rows that move up, with the frame number in a row of cells above them."""

    def __init__(self, painter, content="photograph", pages=None):
        self.painter = painter
        self.lib = painter.lib
        x, y, self.width, self.height = SCROLL
        self.window = painter.window(x, y, self.width, self.height, 0x404040)
        self.tile_height = 1024
        if content in ("document", "mixed"):
            self.tile = rendered_page(pages, content, self.width, self.tile_height)
        else:
            self.tile = (text if content == "text" else photograph)(self.width, self.tile_height)
        self.buffer = (ctypes.c_char * len(self.tile)).from_buffer(self.tile)
        display = painter.display
        self.image = self.lib.XCreateImage(display, self.lib.XDefaultVisual(display, 0),
                                           self.lib.XDefaultDepth(display, 0), _ZPIXMAP, 0,
                                           ctypes.cast(self.buffer, ctypes.c_void_p), self.width, self.tile_height,
                                           32, self.width * 4)
        self.offset = 0
        self.frame = 0
        # Fill the window once; afterwards each frame moves the picture and paints only the new rows.
        for top in range(0, self.height, self.tile_height):
            rows = min(self.tile_height, self.height - top)
            self.lib.XPutImage(display, self.window, painter.gc, self.image, 0, 0, 0, top, self.width, rows)
        self.offset = self.height % self.tile_height

    def step(self):
        display, gc = self.painter.display, self.painter.gc
        self.lib.XCopyArea(display, self.window, self.window, gc, 0, SCROLL_STEP + CELL, self.width,
                           self.height - SCROLL_STEP - CELL, 0, CELL)
        self.lib.XPutImage(display, self.window, gc, self.image, 0, self.offset, 0, self.height - SCROLL_STEP,
                           self.width, SCROLL_STEP)
        self.offset = (self.offset + SCROLL_STEP) % self.tile_height
        self.frame += 1
        for cell in range(CELLS):
            on = (self.frame >> cell) & 1
            self.painter.fill(self.window, cell * CELL, 0, CELL, CELL, 0xFFFFFF if on else 0x000000)
        self.painter.fill(self.window, CELLS * CELL, 0, self.width - CELLS * CELL, CELL, 0x202020)
        self.lib.XFlush(display)


def start_profiler(folder, name, pid):
    """`perf record` on one client while the window scrolls, into FOLDER/NAME.data."""
    folder.mkdir(parents=True, exist_ok=True)
    return subprocess.Popen(["perf", "record", "-q", "-g", "-F", "999", "-p", str(pid), "-o", str(folder / f"{name}.data")],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def memory_mib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1]) / 1024
    return float("nan")


def print_largest_mappings(name, pid, count=8):
    """The mappings that hold the most resident memory, from /proc/<pid>/smaps."""
    mappings = []
    with open(f"/proc/{pid}/smaps") as smaps:
        current = None
        for line in smaps:
            fields = line.split()
            if fields and "-" in fields[0] and not fields[0].endswith(":"):
                current = [fields[5] if len(fields) > 5 else "[anonymous]", 0]
                mappings.append(current)
            elif fields and fields[0] == "Rss:":
                current[1] = int(fields[1])
    mappings.sort(key=lambda mapping: -mapping[1])
    for path, rss in mappings[:count]:
        print(f"bench:   {name} {rss / 1024:6.1f} MiB {path}")


def thread_wakeups(pid):
    """Each thread's name and its context switches so far, by thread id."""
    threads = {}
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            name = (task / "comm").read_text().strip()
            switches = sum(int(line.split()[1]) for line in (task / "status").read_text().splitlines()
                           if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")))
        except OSError:
            continue
        threads[task.name] = (name, switches)
    return threads


def print_busiest_threads(name, before, after, seconds, count=6):
    """The threads that woke most often between two `thread_wakeups` samples."""
    rates = sorted(((switches - before.get(tid, (None, 0))[1]) / seconds, thread, tid)
                   for tid, (thread, switches) in after.items())
    for rate, thread, tid in reversed(rates[-count:]):
        print(f"bench:   {name} thread {tid} ({thread}) woke {rate:.1f} times a second")


def wait_for(condition, what, patience=PATIENCE):
    deadline = time.monotonic() + patience
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise demo.Failure(f"timed out waiting for {what}")
    return result


def measure_changes(painter, reader, square, where, count):
    latencies = []
    colour = SQUARE_COLOURS[0]
    for index in range(count):
        colour = SQUARE_COLOURS[(index + 1) % 2]
        painter.fill(square, 0, 0, SQUARE[2], SQUARE[3], colour)
        painter.sync()
        start = time.monotonic()
        wait_for(lambda: near(reader.pixel(where), colour), "a changed square on the viewer's display")
        latencies.append(time.monotonic() - start)
        # An idle screen before each change, so each one is measured alone.
        time.sleep(0.1)
    return latencies


def measure_scrolling(scroller, reader, cells, seconds):
    """Frames painted and frames seen on the viewer's display per second."""
    left, top = cells[0]
    width = cells[-1][0] - left + 1
    frames_seen = 0
    last = None
    start = time.monotonic()
    next_frame = start
    painted = 0
    while (now := time.monotonic()) - start < seconds:
        if now >= next_frame:
            scroller.step()
            painted += 1
            next_frame += FRAME_INTERVAL
            if next_frame < now:
                next_frame = now + FRAME_INTERVAL
        row = reader.pixels(left, top, width, 1)[0]
        value = sum((1 << index) for index, (x, _) in enumerate(cells) if near(row[x - left], 0xFFFFFF, 100))
        if value != last:
            if last is not None:
                frames_seen += 1
            last = value
    elapsed = time.monotonic() - start
    return painted / elapsed, frames_seen / elapsed


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def start_reference(children, presenter_display, viewer_display):
    """The reference pair instead of a meeting: a VNC server scraping the presenter's display and a VNC viewer
    full screen on the viewer's, connected directly over loopback without encryption, Tight encoding with JPEG
    quality 8. Answers their processes."""
    # The scraping server's own program: its wrapper script, x0vncserver, would leave it running in the background.
    for program in ("X0tigervnc", "xtigervncviewer"):
        if not shutil.which(program):
            raise demo.Failure(f"{program} is missing: install tigervnc-scraping-server and tigervnc-viewer")
    port = free_port()
    server = children.start("vnc server", ["X0tigervnc", "-display", presenter_display.name, "-rfbport", str(port),
                                           "-localhost=1", "-SecurityTypes", "None"],
                            env=presenter_display.environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    demo.wait_until(lambda: port_open(port), "the VNC server's port", 30)
    viewer = children.start("vnc viewer", ["xtigervncviewer", "-SecurityTypes", "None", "-PreferredEncoding", "Tight",
                                           "-QualityLevel", "8", "-NoJPEG=0", "-AutoSelect=0", "-FullColor",
                                           "-FullScreen", "-Shared", f"127.0.0.1::{port}"],
                            env=viewer_display.environment(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return server, viewer


def port_open(port):
    with socket.socket() as probe:
        return probe.connect_ex(("127.0.0.1", port)) == 0


def run(arguments, work, children, displays):
    presenter_display = displays["presenter"] = demo.Display(children, "presenter", SCREEN)
    viewer_display = displays["viewer"] = demo.Display(children, "viewer", SCREEN)
    server = None
    if arguments.reference:
        presenter, guest = start_reference(children, presenter_display, viewer_display)
    else:
        meeting = demo.Meeting(Path(arguments.bin).resolve(), work, children)
        # The standard profile at full picture quality, in place before the presenter first loads its profiles.
        with sqlite3.connect(meeting.data / "nevaro.db") as database:
            name = "".join(f"{ord(unit):04X}" for unit in "Standard Profile")
            database.execute("INSERT INTO profiles (login, name, standard, options) VALUES (?, ?, 1, ?)",
                             (meeting.login, name, "<options><picture_quality>4</picture_quality></options>"))
        presenter = meeting.start_presenter(presenter_display)
        guest = meeting.start_guest(viewer_display)
        server = meeting.server
        # The viewer window fills the viewer's display, so the picture is shown as large as it can be.
        window = viewer_display.windows("--name", "^Nevaro - Presenter's screen$")[0]
        viewer_display.xdotool("windowsize", window, "100%", "100%")
        viewer_display.xdotool("windowmove", window, "0", "0")

    lib = _library()
    painter = Painter(lib, presenter_display.name)
    reader = Reader(lib, viewer_display.name)
    square = painter.window(*SQUARE, SQUARE_COLOURS[0])
    marker = painter.window(*MARKER, MARKER_COLOUR)
    painter.sync()

    def both_seen():
        rows = [[int.from_bytes(row[i:i + 3], "big") for i in range(0, len(row), 3)]
                for row in xdisplay.grab(viewer_display.name)[2]]
        a, b = centre_of(rows, SQUARE_COLOURS[0]), centre_of(rows, MARKER_COLOUR)
        return (a, b) if a and b and a[2] > 100 and b[2] > 100 else None

    (ax, ay, _), (bx, by, _) = demo.wait_until(both_seen, "the square and the marker on the viewer's display", 30)
    mapping = Mapping(((SQUARE[0] + SQUARE[2] / 2, SQUARE[1] + SQUARE[3] / 2),
                       (MARKER[0] + MARKER[2] / 2, MARKER[1] + MARKER[3] / 2)), ((ax, ay), (bx, by)))
    print(f"bench: the viewer shows the presenter's screen at {100 * mapping.scale_x:.1f} % x "
          f"{100 * mapping.scale_y:.1f} %")
    where = mapping(SQUARE[0] + SQUARE[2] / 2, SQUARE[1] + SQUARE[3] / 2)

    latencies = [1000 * value for value in measure_changes(painter, reader, square, where, arguments.changes)]
    latencies.sort()
    print(f"bench: small change, painting to pixel: median {statistics.median(latencies):.1f} ms, "
          f"90th percentile {latencies[int(0.9 * (len(latencies) - 1))]:.1f} ms, worst {latencies[-1]:.1f} ms "
          f"({len(latencies)} changes)")

    lib.XUnmapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    lib.XUnmapWindow(painter.display, marker)
    scroller = Scroller(painter, arguments.content, Path(arguments.pages))
    cells = [mapping(SCROLL[0] + index * CELL + CELL // 2, SCROLL[1] + CELL // 2) for index in range(CELLS)]
    clients = {"presenter": presenter.pid, "guest": guest.pid}
    programs = {**clients, "server": server.pid} if server else dict(clients)
    profilers = [start_profiler(Path(arguments.profile), name, pid) for name, pid in clients.items()] \
        if arguments.profile else []
    before = {name: cpu_seconds(pid) for name, pid in programs.items()}
    start = time.monotonic()
    painted, seen = measure_scrolling(scroller, reader, cells, arguments.scroll)
    elapsed = time.monotonic() - start
    for profiler in profilers:
        profiler.send_signal(signal.SIGINT)
    for profiler in profilers:
        profiler.wait()
    used = {name: cpu_seconds(pid) - before[name] for name, pid in programs.items()}
    use = ", ".join(f"{name} {100 * used[name] / elapsed:.0f} %" for name in programs)
    print(f"bench: scrolling {arguments.content} {SCROLL[2]} x {SCROLL[3]}: painted {painted:.1f} frames/s, "
          f"the viewer's display showed {seen:.1f} frames/s; processor use {use} of a core")
    frames = max(seen * elapsed, 1)
    per_frame = ", ".join(f"{name} {1000 * used[name] / frames:.2f} ms" for name in clients)
    print(f"bench: processor time per frame shown: {per_frame}")
    if arguments.soak:
        samples = {name: [] for name in clients}
        start = time.monotonic()
        while time.monotonic() - start < arguments.soak:
            measure_scrolling(scroller, reader, cells, 10)
            for name, pid in clients.items():
                samples[name].append(memory_mib(pid, "VmRSS"))
        for name, values in samples.items():
            print(f"bench: {name} resident over {arguments.soak} s of scrolling: first {values[0]:.0f} MiB, "
                  f"last {values[-1]:.0f} MiB, highest {max(values):.0f} MiB")

    # A still screen: nothing changes for a moment, then each client's processor time is counted.
    time.sleep(3)
    before = {name: cpu_seconds(pid) for name, pid in clients.items()}
    wakeups = {name: thread_wakeups(pid) for name, pid in clients.items()}
    start = time.monotonic()
    time.sleep(arguments.still)
    elapsed = time.monotonic() - start
    for name, pid in clients.items():
        share = 100 * (cpu_seconds(pid) - before[name]) / elapsed
        print(f"bench: {name} on a still screen: {share:.2f} % of a core; resident {memory_mib(pid, 'VmRSS'):.0f} MiB, "
              f"peak {memory_mib(pid, 'VmHWM'):.0f} MiB (anonymous {memory_mib(pid, 'RssAnon'):.0f}, "
              f"files {memory_mib(pid, 'RssFile'):.0f}, shared memory {memory_mib(pid, 'RssShmem'):.0f} MiB)")
        if arguments.maps:
            print_busiest_threads(name, wakeups[name], thread_wakeups(pid), elapsed)
            print_largest_mappings(name, pid)
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro and nevaro-server")
    parser.add_argument("--changes", type=int, default=60, help="small changes to time")
    parser.add_argument("--scroll", type=float, default=20, help="seconds of scrolling")
    parser.add_argument("--still", type=float, default=20, help="seconds of still screen")
    parser.add_argument("--soak", type=float, default=0, help="seconds of further scrolling, sampling memory")
    parser.add_argument("--maps", action="store_true",
                        help="list each client's largest mappings and the threads that wake most on a still screen")
    parser.add_argument("--content", choices=("photograph", "text", "document", "mixed"), default="photograph",
                        help="what scrolls: photograph-like colour fields, made-up antialiased glyphs, a page of "
                             "real text, or real text with pictures and coloured interface parts")
    parser.add_argument("--pages", default="build/bench/page_pixels_bench",
                        help="the program that draws the document and mixed pages")
    parser.add_argument("--reference", action="store_true",
                        help="measure the reference VNC pair (tigervnc-scraping-server and tigervnc-viewer) on the "
                             "same displays instead of a meeting; 'presenter' and 'guest' are then its server and "
                             "its viewer")
    parser.add_argument("--profile", metavar="FOLDER",
                        help="record each client's profile with perf while the window scrolls, into FOLDER")
    parser.add_argument("--out", default="build/bench", help="where the screenshots go")
    arguments = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = demo.Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-bench-"))
    try:
        try:
            return run(arguments, work, children, displays)
        except (demo.Failure, OSError) as failure:
            print(f"bench: FAILED: {failure}", file=sys.stderr)
            demo.show_logs(work)
            return 1
        finally:
            demo.take_screenshots(displays, Path(arguments.out).resolve())
            children.end_all()
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
