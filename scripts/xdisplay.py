#!/usr/bin/env python3
"""Small X11 tools over libX11, with nothing but the Python standard library.

    xdisplay.py screenshot OUT.png     writes the whole screen of $DISPLAY as a PNG
    xdisplay.py pattern [X Y]          shows the test pattern window until it is killed
    xdisplay.py sign TITLE RRGGBB      shows a window all in one colour, renamed and painted anew on command
    xdisplay.py ping WINDOW            exit status 0 when the window's program answers a ping within 5 s

The meeting demo imports the same functions: `grab` reads the root window's pixels, `write_png` stores them, and
`PATTERN_COLOURS` are the bars that the pattern window paints, left to right.
"""

import ctypes
import ctypes.util
import struct
import sys
import zlib

# Saturated colours that the program's own look does not use, so that finding them on the viewer's screen means the
# pattern arrived.
PATTERN_COLOURS = [
    (0xFF, 0x00, 0xFF),
    (0x00, 0xFF, 0x00),
    (0x00, 0x00, 0xFF),
    (0xFF, 0xFF, 0x00),
    (0x00, 0xFF, 0xFF),
    (0xFF, 0x00, 0x00),
]
PATTERN_TITLE = "Nevaro test pattern"
PATTERN_SIZE = (600, 360)

_ZPIXMAP = 2
_ALL_PLANES = 0xFFFFFFFF
_EXPOSURE_MASK = 1 << 15
_STRUCTURE_NOTIFY_MASK = 1 << 17
_EXPOSE = 12
_CLIENT_MESSAGE = 33
_SUBSTRUCTURE_NOTIFY_MASK = 1 << 19


class _XImage(ctypes.Structure):
    _fields_ = [
        ("width", ctypes.c_int),
        ("height", ctypes.c_int),
        ("xoffset", ctypes.c_int),
        ("format", ctypes.c_int),
        ("data", ctypes.POINTER(ctypes.c_ubyte)),
        ("byte_order", ctypes.c_int),
        ("bitmap_unit", ctypes.c_int),
        ("bitmap_bit_order", ctypes.c_int),
        ("bitmap_pad", ctypes.c_int),
        ("depth", ctypes.c_int),
        ("bytes_per_line", ctypes.c_int),
        ("bits_per_pixel", ctypes.c_int),
        ("red_mask", ctypes.c_ulong),
        ("green_mask", ctypes.c_ulong),
        ("blue_mask", ctypes.c_ulong),
    ]


class _XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class _XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("client", _XClientMessageEvent), ("pad", ctypes.c_long * 24)]


def _xlib():
    lib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    lib.XOpenDisplay.restype = ctypes.c_void_p
    lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
    lib.XDefaultRootWindow.restype = ctypes.c_ulong
    lib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    lib.XGetImage.restype = ctypes.POINTER(_XImage)
    lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                              ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
    lib.XDestroyImage.argtypes = [ctypes.POINTER(_XImage)]
    lib.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong)] + [
        ctypes.POINTER(ctypes.c_int)] * 2 + [ctypes.POINTER(ctypes.c_uint)] * 4
    lib.XCreateSimpleWindow.restype = ctypes.c_ulong
    lib.XCreateSimpleWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]
    lib.XStoreName.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_char_p]
    lib.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
    lib.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    lib.XDefaultGC.restype = ctypes.c_void_p
    lib.XDefaultGC.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.XSetForeground.argtypes = [ctypes.c_void_p, ctypes.c_void_p, ctypes.c_ulong]
    lib.XFillRectangle.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                   ctypes.c_uint, ctypes.c_uint]
    lib.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(_XEvent)]
    lib.XFlush.argtypes = [ctypes.c_void_p]
    lib.XInternAtom.restype = ctypes.c_ulong
    lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.POINTER(_XEvent)]
    lib.XPending.argtypes = [ctypes.c_void_p]
    lib.XConnectionNumber.argtypes = [ctypes.c_void_p]
    lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
    lib.XChangeProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int,
                                    ctypes.c_int, ctypes.c_char_p, ctypes.c_int]
    lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
    lib.XSetWindowBackground.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
    lib.XClearWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
    return lib


def _open(lib, name):
    display = lib.XOpenDisplay(name.encode() if name else None)
    if not display:
        raise RuntimeError(f"cannot open display {name or '$DISPLAY'}")
    return display


def _channel(pixel, mask):
    shift = (mask & -mask).bit_length() - 1
    return (pixel & mask) >> shift


def grab(display_name=None, area=None):
    """The root window's pixels as (width, height, rows of RGB bytes); only those of `area` (left, top, width,
    height) when given, which is quick enough to watch a small part of the screen closely."""
    lib = _xlib()
    display = _open(lib, display_name)
    try:
        root = lib.XDefaultRootWindow(display)
        unused_root = ctypes.c_ulong()
        x, y = ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        lib.XGetGeometry(display, root, ctypes.byref(unused_root), ctypes.byref(x), ctypes.byref(y),
                         ctypes.byref(width), ctypes.byref(height), ctypes.byref(border), ctypes.byref(depth))
        left, top, wide, high = area or (0, 0, width.value, height.value)
        image = lib.XGetImage(display, root, left, top, wide, high, _ALL_PLANES, _ZPIXMAP)
        if not image:
            raise RuntimeError("XGetImage failed")
        try:
            img = image.contents
            if img.bits_per_pixel != 32:
                raise RuntimeError(f"unsupported pixel size {img.bits_per_pixel}")
            raw = ctypes.string_at(img.data, img.bytes_per_line * img.height)
            order = "<" if img.byte_order == 0 else ">"
            masks = (img.red_mask, img.green_mask, img.blue_mask)
            rows = []
            for row in range(img.height):
                line = raw[row * img.bytes_per_line: row * img.bytes_per_line + 4 * img.width]
                pixels = struct.unpack(f"{order}{img.width}I", line)
                rows.append(bytes(_channel(p, m) for p in pixels for m in masks))
            return img.width, img.height, rows
        finally:
            lib.XDestroyImage(image)
    finally:
        lib.XCloseDisplay(display)


def write_png(path, width, height, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    scanlines = b"".join(b"\x00" + row for row in rows)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n")
        out.write(chunk(b"IHDR", header))
        out.write(chunk(b"IDAT", zlib.compress(scanlines, 6)))
        out.write(chunk(b"IEND", b""))


def show_pattern(x=0, y=0, display_name=None):
    """Shows a window of vertical colour bars and repaints it whenever it is exposed; never returns."""
    lib = _xlib()
    display = _open(lib, display_name)
    width, height = PATTERN_SIZE
    window = lib.XCreateSimpleWindow(display, lib.XDefaultRootWindow(display), x, y, width, height, 0, 0, 0)
    lib.XStoreName(display, window, PATTERN_TITLE.encode())
    lib.XSelectInput(display, window, _EXPOSURE_MASK | _STRUCTURE_NOTIFY_MASK)
    lib.XMapWindow(display, window)
    gc = lib.XDefaultGC(display, 0)
    bar = width // len(PATTERN_COLOURS)
    event = _XEvent()
    while True:
        lib.XNextEvent(display, ctypes.byref(event))
        if event.type != _EXPOSE:
            continue
        for index, (r, g, b) in enumerate(PATTERN_COLOURS):
            lib.XSetForeground(display, gc, (r << 16) | (g << 8) | b)
            lib.XFillRectangle(display, window, gc, index * bar, 0, bar, height)
        lib.XFlush(display)


def show_sign(title, colour, size=(300, 180), display_name=None):
    """Shows a window all in `colour` (0xRRGGBB) titled `title`, and does what standard input says, one command a
    line: "title TEXT" renames the window, both names as tool kits set them, and "colour RRGGBB" paints it anew.
    Once the display has done a command, "done" goes to standard output. Returns at the end of the input."""
    lib = _xlib()
    display = _open(lib, display_name)
    window = lib.XCreateSimpleWindow(display, lib.XDefaultRootWindow(display), 0, 0, size[0], size[1], 0, 0, colour)
    net_name = lib.XInternAtom(display, b"_NET_WM_NAME", 0)
    utf8 = lib.XInternAtom(display, b"UTF8_STRING", 0)
    wm_name, string = 39, 31  # the predefined atoms WM_NAME and STRING

    def rename(text):
        for name, kind, value in ((net_name, utf8, text.encode()), (wm_name, string, text.encode("latin-1"))):
            lib.XChangeProperty(display, window, name, kind, 8, 0, value, len(value))

    rename(title)
    lib.XMapWindow(display, window)
    lib.XSync(display, 0)
    print("done", flush=True)
    for line in sys.stdin:
        command, _, argument = line.rstrip("\n").partition(" ")
        if command == "title":
            rename(argument)
        elif command == "colour":
            lib.XSetWindowBackground(display, window, int(argument, 16))
            lib.XClearWindow(display, window)
        lib.XSync(display, 0)
        print("done", flush=True)
    lib.XCloseDisplay(display)


def ping(window, timeout=5.0, display_name=None):
    """Whether the program of the window answers the window manager's ping within `timeout` seconds: only a program
    whose event loop runs does."""
    import select
    import time

    lib = _xlib()
    display = _open(lib, display_name)
    try:
        root = lib.XDefaultRootWindow(display)
        protocols = lib.XInternAtom(display, b"WM_PROTOCOLS", 0)
        net_wm_ping = lib.XInternAtom(display, b"_NET_WM_PING", 0)
        # The answer goes to the root window, where anybody may listen for it.
        lib.XSelectInput(display, root, _SUBSTRUCTURE_NOTIFY_MASK | _STRUCTURE_NOTIFY_MASK)
        stamp = int(time.monotonic() * 1000) & 0xFFFFFFFF
        event = _XEvent()
        event.client.type = _CLIENT_MESSAGE
        event.client.window = window
        event.client.message_type = protocols
        event.client.format = 32
        event.client.data[0] = net_wm_ping
        event.client.data[1] = stamp
        event.client.data[2] = window
        lib.XSendEvent(display, window, 0, 0, ctypes.byref(event))
        lib.XFlush(display)
        deadline = time.monotonic() + timeout
        answer = _XEvent()
        while time.monotonic() < deadline:
            if not lib.XPending(display):
                select.select([lib.XConnectionNumber(display)], [], [], 0.1)
                continue
            lib.XNextEvent(display, ctypes.byref(answer))
            message = answer.client
            if (answer.type == _CLIENT_MESSAGE and message.message_type == protocols
                    and message.data[0] == net_wm_ping and message.data[1] == stamp):
                return True
        return False
    finally:
        lib.XCloseDisplay(display)


def main(argv):
    if len(argv) == 3 and argv[1] == "screenshot":
        write_png(argv[2], *grab())
    elif len(argv) in (2, 4) and argv[1] == "pattern":
        show_pattern(*(int(value) for value in argv[2:]))
    elif len(argv) == 4 and argv[1] == "sign":
        show_sign(argv[2], int(argv[3], 16))
    elif len(argv) == 3 and argv[1] == "ping":
        return 0 if ping(int(argv[2], 0)) else 1
    else:
        print(__doc__, file=sys.stderr)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
