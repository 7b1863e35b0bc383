#!/usr/bin/env python3
"""Many meetings one after another between the same two client processes, and what each leaves behind.

    bench/sessions_bench.py [--bin build/bin] [--sessions 20] [--settle 4] [--out build/sessions-bench]

The local server and two signed-in `nevaro` processes, Ada and Ben, run as in scripts/demo.py, each on a virtual display
of its own that shows the colour bars. The two take turns: in odd meetings Ada starts the session with the Start
Session button and Ben opens its nevaro: link, in even ones the other way round. In each meeting the guest's viewer
must show the host's bars and the host sends a chat line; every fourth meeting the host also hands the presenter role
to the guest, who shares its own bars, and takes it back. Each meeting ends by a user's action: the host closes the main
window and confirms the end; in every third meeting the guest quits first the same way, otherwise the guest dismisses
the notice that the session ended.

Once both are idle again, the script records for each client its resident memory (VmRSS, the anonymous part and the
main heap), its threads, open file descriptors and the top-level X windows of its connection, mapped and all. It prints
one row per meeting and a verdict:

- threads, descriptors and windows must be the same after every meeting from the first hand-over on: the first time
  a client presents, watches or hands the role over, the presenter's and the viewer's sides start their threads and
  open their display connections, and the sharing pages their windows, and keep them for the life of the process. Qt's pooled threads, which end after half a minute idle, and their event
  notifiers are left out; what came and went is printed under each row;
- memory must stop growing: the least-squares slope of the anonymous resident memory over the last half of the
  meetings must stay under --slope KiB per meeting. The default, 64, is far above the few KiB that the allocator's
  caches still move once warm, and far below what a meeting holds: one viewer picture is over 2 MiB, and a leaked
  participant list, chat history or dialog in each of ten meetings would show;
- each host's participant list must hold exactly the two of them in every meeting (the host's log counts them).

Exit status 0 when the verdict holds. Screenshots of both displays after the first and the last meeting, during and
after it, go to the output folder.
"""

import argparse
import collections
import ctypes
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "scripts"))
sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
import demo  # noqa: E402
import session_controls  # noqa: E402
import xdisplay  # noqa: E402

SCREEN = (1024, 640)
VIEWER_TITLE = "^Nevaro - Presenter's screen$"
# The Start Session button on the start page, from where xdotool places the main window.
START_BUTTON = (73, 67)
# The chat's input line when the chat is the first panel open.
CHAT_INPUT = (87, 198)
# Resource ids of one X connection share the bits above these.
RESOURCE_MASK = 0x1FFFFF
HANDOVER_EVERY = 4
POOLED = "Thread (pooled)"
EVENTFD = "anon_inode:[eventfd]"
# The presenter's and the viewer's sides open their threads, display connections and the like once, the first time
# they are used, and keep them, and so do the first hand-over's sharing pages: from the first meeting with a
# hand-over on, each client has used them all.
WARM_UP = HANDOVER_EVERY
GUEST_QUITS_EVERY = 3


class _WindowAttributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", ctypes.c_ulong), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int), ("backing_planes", ctypes.c_ulong),
                ("backing_pixel", ctypes.c_ulong), ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong),
                ("map_installed", ctypes.c_int), ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class WindowCounter:
    """Counts the top-level windows of one X connection on a display: children of the root, or of a window manager's
    frame, whose ids carry the connection's resource base."""

    def __init__(self, display_name):
        self.lib = lib = xdisplay._xlib()
        lib.XQueryTree.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
                                   ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.POINTER(ctypes.c_ulong)),
                                   ctypes.POINTER(ctypes.c_uint)]
        lib.XFree.argtypes = [ctypes.c_void_p]
        lib.XGetWindowAttributes.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(_WindowAttributes)]
        lib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        # A window may go while it is looked at; the default handler would end this script.
        self._ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
        lib.XSetErrorHandler(self._ignore)
        self.display = xdisplay._open(lib, display_name)
        self.root = lib.XDefaultRootWindow(self.display)

    def children(self, window):
        root, parent = ctypes.c_ulong(), ctypes.c_ulong()
        items, count = ctypes.POINTER(ctypes.c_ulong)(), ctypes.c_uint()
        if not self.lib.XQueryTree(self.display, window, ctypes.byref(root), ctypes.byref(parent),
                                   ctypes.byref(items), ctypes.byref(count)):
            return []
        found = [items[i] for i in range(count.value)]
        if items:
            self.lib.XFree(items)
        return found

    def mapped(self, window):
        attributes = _WindowAttributes()
        if not self.lib.XGetWindowAttributes(self.display, window, ctypes.byref(attributes)):
            return False
        return attributes.map_state != 0

    def windows(self, base):
        """The top-level windows whose ids have the resource base `base`."""
        self.lib.XSync(self.display, 0)
        windows = []
        for child in self.children(self.root):
            if child & ~RESOURCE_MASK == base:
                windows.append(child)
            else:
                windows.extend(w for w in self.children(child) if w & ~RESOURCE_MASK == base)
        return windows


def window_kind(display, window):
    """A window's type and title, as the window manager sees them: enough to tell a dialog from a list's pop-up."""
    shown = subprocess.run(["xprop", "-id", str(window), "_NET_WM_WINDOW_TYPE", "WM_NAME"], env=display.environment(),
                           capture_output=True, text=True).stdout
    kind = re.search(r"_NET_WM_WINDOW_TYPE_(\w+)", shown)
    title = re.search(r'WM_NAME\(\w+\) = "(.*)"', shown)
    return f"{kind[1].lower() if kind else 'untyped'} '{title[1] if title else ''}'"


def status_kib(pid, field):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return 0


def heap_kib(pid):
    """The resident size of the main heap (the allocator's other arenas count in the anonymous memory only)."""
    total, inside = 0, False
    with open(f"/proc/{pid}/smaps") as smaps:
        for line in smaps:
            if re.match(r"^[0-9a-f]+-[0-9a-f]+ ", line):
                inside = line.rstrip().endswith("[heap]")
            elif inside and line.startswith("Rss:"):
                total += int(line.split()[1])
    return total


def thread_names(pid):
    names = collections.Counter()
    for task in Path(f"/proc/{pid}/task").iterdir():
        try:
            names[(task / "comm").read_text().strip()] += 1
        except OSError:
            pass
    return names


def descriptor_kinds(pid):
    """What the open descriptors are, with sockets, pipes and the like told apart only by their kind."""
    kinds = collections.Counter()
    for fd in Path(f"/proc/{pid}/fd").iterdir():
        try:
            target = os.readlink(fd)
        except OSError:
            continue
        kinds[re.sub(r"\[\d+\]$", "", target)] += 1
    return kinds


def slope(values):
    """Least-squares growth per step."""
    n = len(values)
    if n < 2:
        return 0.0
    mean_x, mean_y = (n - 1) / 2, statistics.fmean(values)
    return sum((x - mean_x) * (y - mean_y) for x, y in enumerate(values)) / sum((x - mean_x) ** 2 for x in range(n))


class Client:
    """One signed-in client on its own display, with the colour bars beside its main window."""

    def __init__(self, children, work, meeting, name, login):
        self.name = name
        self.children, self.work, self.meeting = children, work, meeting
        self.display = demo.Display(children, name.lower(), SCREEN)
        session_controls.show_pattern(children, self.display)
        self.home = work / name.lower()
        self.folder = demo.write_config(
            self.home, meeting.web,
            [f"username={login}", f"password={demo.token(login, meeting.password)}", f"display_name={name}"])
        self.environment = demo.client_environment(work, self.home, self.display)
        with open(work / f"{name.lower()}.out", "wb") as output:
            self.process = children.start(name.lower(), [str(meeting.binaries / "nevaro")], env=self.environment,
                                          stdout=output, stderr=subprocess.STDOUT)
        self.window = demo.wait_until(lambda: self.display.windows("--name", "^Nevaro$"), f"{name}'s window")[0]
        self.base = int(self.window) & ~RESOURCE_MASK
        self.counter = WindowCounter(self.display.name)
        # The start page shows once the account's profiles are in, a moment after the window.
        demo.wait_until(lambda: "finished loading profiles" in self.log(), f"{name}'s profiles")
        demo.Buttons(meeting.binaries).wait_checked(self.display, self.window, "start_session", True)

    def log(self):
        return demo.log_text(self.folder)

    def count(self, text):
        return self.log().count(text)

    def alive(self):
        if self.process.poll() is not None:
            raise demo.Failure(f"{self.name} ended, status {self.process.returncode}")

    def click(self, offset):
        left, top = self.display.geometry(self.window)[:2]
        self.display.xdotool("mousemove", str(left + offset[0]), str(top + offset[1]), "click", "1")

    def start_session(self, buttons, before):
        """Starts a session with the Start Session button; its key. After a meeting as a guest the join form shows,
        so the start page is chosen first."""
        self.display.xdotool("windowactivate", "--sync", self.window)
        self.show_panel(buttons, "start_session")
        self.click(START_BUTTON)
        pattern = re.compile(r"Orv::onSessionCreated: (\d{9})")
        return demo.wait_until(lambda: (lambda keys: len(keys) > before and keys[-1])(pattern.findall(self.log())),
                               f"{self.name}'s session")

    def open_link(self, key):
        """Opens the meeting's link, which the running client takes over from the short-lived second process."""
        subprocess.run([str(self.meeting.binaries / "nevaro"), f"nevaro://session?sid={key}/sn={self.name}"],
                       env=self.environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=30,
                       check=False)

    def viewer_window(self):
        return self.display.windows("--name", VIEWER_TITLE)

    def sees_bars(self, like):
        """Whether the viewer window shows the other's bars: only the window's area counts, as the own bars may show
        beside it."""
        windows = self.viewer_window()
        if not windows:
            return False
        left, top, width, height = self.display.geometry(windows[0])
        screen_width, screen_height, rows = xdisplay.grab(self.display.name)
        left, top = max(0, left), max(0, top)
        width, height = min(width, screen_width - left), min(height, screen_height - top)
        inside = [row[3 * left:3 * (left + width)] for row in rows[top:top + height]]
        found = demo.find_bars(width, height, inside)
        return demo.bars_shown(found, min(count for count, _, _ in like) // 8, like=like)

    def own_bars(self):
        return demo.find_bars(*xdisplay.grab(self.display.name))

    def close_main_window(self, question):
        """Closes the main window as a user would and answers Yes to `question`'s box."""
        self.display.xdotool("windowactivate", "--sync", self.window, "key", "--clearmodifiers", "alt+F4")
        box = demo.wait_until(lambda: [w for w in self.display.windows("--name", "^Nevaro$") if w != self.window],
                              f"{self.name}'s question: {question}")[0]
        self.display.xdotool("windowactivate", "--sync", box, "key", "Return")

    def dismiss(self, title):
        box = demo.wait_until(lambda: self.display.windows("--name", f"^{title}$"), f"{self.name}'s {title}")[0]
        self.display.xdotool("windowactivate", "--sync", box, "key", "Return")
        demo.wait_until(lambda: not self.display.windows("--name", f"^{title}$"), f"{self.name}'s {title} to close")

    def show_panel(self, buttons, style):
        """Opens the panel of the tool-bar button `style` unless it shows already."""
        found = demo.wait_until(lambda: buttons.locate(self.display, self.window, style), f"{self.name}'s {style}")
        if not found[2]:
            buttons.open(self.display, self.window, style)

    def send_chat(self, buttons, text):
        self.show_panel(buttons, "chat")
        self.click(CHAT_INPUT)
        self.display.xdotool("type", "--delay", "20", text)
        self.display.xdotool("key", "Return")

    def sample(self):
        pid = self.process.pid
        windows = self.counter.windows(self.base)
        names, kinds = thread_names(pid), descriptor_kinds(pid)
        return {
            "rss": status_kib(pid, "VmRSS"),
            "anon": status_kib(pid, "RssAnon"),
            "heap": heap_kib(pid),
            "threads": len(list(Path(f"/proc/{pid}/task").iterdir())),
            "fds": len(list(Path(f"/proc/{pid}/fd").iterdir())),
            "thread_names": names,
            "fd_kinds": kinds,
            # Qt's global pool keeps an idle thread, with its event notifier, for half a minute after its last
            # task: what it holds at a given moment says nothing about what a meeting left.
            "steady threads": sum(names.values()) - names[POOLED],
            "steady fds": sum(kinds.values()) - min(names[POOLED], kinds[EVENTFD]),
            "mapped": sum(1 for window in windows if self.counter.mapped(window)),
            "windows": len(windows),
            "window_kinds": collections.Counter(window_kind(self.display, window) for window in windows),
        }

    def settled(self, settle):
        """A sample once threads, descriptors and windows have stood still for `settle` seconds."""
        last, since = None, time.monotonic()
        deadline = since + 60
        while True:
            sample = self.sample()
            steady = {key: sample[key] for key in ("steady threads", "steady fds", "mapped", "windows")}
            if steady != last:
                last, since = steady, time.monotonic()
            elif time.monotonic() - since >= settle:
                return sample
            if time.monotonic() > deadline:
                return sample
            time.sleep(0.25)


def hand_over(pictures, host, guest, like):
    """The presenter role to the guest, who shares its bars, and back to the host, who shares its own again."""
    pictures.choose_first(host.display, host.window, "presenter")
    session_controls.accept_presenter_request(guest)
    demo.wait_until(lambda: not guest.viewer_window(), f"{guest.name}'s viewer window to close")
    session_controls.share_screen(pictures, guest)
    guest_bars = guest.own_bars()
    demo.wait_until(lambda: host.sees_bars(guest_bars), f"{guest.name}'s screen on {host.name}'s display")
    pictures.choose_first(guest.display, guest.window, "presenter")
    session_controls.accept_presenter_request(host)
    demo.wait_until(lambda: not host.viewer_window(), f"{host.name}'s viewer window to close")
    session_controls.share_screen(pictures, host)
    demo.wait_until(lambda: guest.sees_bars(like), f"{host.name}'s screen on {guest.name}'s display again")


def hold(number, host, guest, pictures, buttons, out, settle):
    """One meeting, from the host's start to both being idle; the two samples afterwards."""
    sessions_before = host.count("Orv::onSessionCreated")
    joins_before = guest.count("Orv::onViewerJoinSuccess")
    left_before = {client.name: client.count("Orv::onSessionLeft") for client in (host, guest)}
    key = host.start_session(buttons, sessions_before)
    guest.open_link(key)
    demo.wait_until(lambda: guest.count("Orv::onViewerJoinSuccess") > joins_before, f"{guest.name}'s join")
    like = host.own_bars()
    try:
        demo.wait_until(lambda: guest.sees_bars(like), f"{host.name}'s screen on {guest.name}'s display",
                        patience=20)
        seen = True
    except demo.Failure:
        # Counted against the verdict; the meeting still ends the usual way, so that what it leaves is measured.
        seen = False
        guest.display.screenshot(out.folder / f"unseen{number:02d}-{guest.name.lower()}.png")
    joined = re.findall(r"OnViewerJoined, viewer_id: \d+, viewers count: (\d+)", host.log())
    host.send_chat(buttons, f"Meeting {number} from {host.name}")
    if seen and number % HANDOVER_EVERY == 0:
        for client in (host, guest):
            client.show_panel(buttons, "session_information_panel")
        hand_over(pictures, host, guest, like)
    time.sleep(0.5)
    if number == 1 or out.last:
        for client in (host, guest):
            client.display.screenshot(out.folder / f"meeting{number:02d}-{client.name.lower()}.png")
    if number % GUEST_QUITS_EVERY == 0:
        guest.close_main_window("quit the session")
        demo.wait_until(lambda: guest.count("Orv::onSessionLeft") > left_before[guest.name],
                        f"{guest.name} to leave")
        host.close_main_window("end the session")
    else:
        host.close_main_window("end the session")
        guest.dismiss("Session ended")
    for client in (host, guest):
        demo.wait_until(lambda: client.count("Orv::onSessionLeft") > left_before[client.name],
                        f"{client.name}'s session to be left")
        demo.wait_until(lambda: not client.viewer_window(), f"{client.name}'s viewer window to close")
        client.alive()
    samples = {client.name: client.settled(settle) for client in (host, guest)}
    if number == 1 or out.last:
        for client in (host, guest):
            client.display.screenshot(out.folder / f"after{number:02d}-{client.name.lower()}.png")
    return samples, int(joined[-1]) if joined else 0, seen


class Output:
    def __init__(self, folder):
        self.folder = folder
        self.last = False


def verdict(rows, names, slope_limit):
    failures = []
    half = len(rows) // 2
    for name in names:
        for key in ("steady threads", "steady fds", "mapped", "windows"):
            values = [row[name][key] for row in rows[WARM_UP - 1:]]
            if len(set(values)) > 1:
                failures.append(f"{name}'s {key} changed after meeting {WARM_UP}: {values}")
        anon = [row[name]["anon"] for row in rows]
        early, late = slope(anon[:half]), slope(anon[half:])
        print(f"bench: {name}: anonymous memory grew {early:.0f} KiB per meeting over the first {half}, "
              f"{late:.0f} KiB over the last {len(rows) - half}; heap {rows[0][name]['heap']} -> "
              f"{rows[-1][name]['heap']} KiB")
        if late > slope_limit:
            failures.append(f"{name}'s memory still grows by {late:.0f} KiB per meeting")
    return failures


def run(arguments, work, children, displays):
    binaries = Path(arguments.bin).resolve()
    out = Output(Path(arguments.out).resolve())
    out.folder.mkdir(parents=True, exist_ok=True)
    for old in out.folder.glob("*.png"):
        old.unlink()
    meeting = demo.Meeting(binaries, work, children)
    second = "second-" + meeting.login.split("-", 1)[1]
    subprocess.run([str(binaries / "nevaro-server"), "--data", str(meeting.data), "add-account", second],
                   input=meeting.password + "\n", text=True, check=True, stdout=subprocess.DEVNULL)
    ada = Client(children, work, meeting, "Ada", meeting.login)
    ben = Client(children, work, meeting, "Ben", second)
    displays.update(ada=ada.display, ben=ben.display)
    pictures = session_controls.Pictures(binaries)
    buttons = demo.Buttons(binaries)
    names = [ada.name, ben.name]
    start = {client.name: client.settled(arguments.settle) for client in (ada, ben)}
    rows, counts, unseen = [], [], []
    header = "meeting  host " + "".join(
        f"| {name:>4}: rss anon heap MiB  thr  fd win(map/all) " for name in names)
    print(header)

    def line(label, host, row, seen=True):
        cells = "".join(f"| {'':>4}  {row[n]['rss'] / 1024:5.1f} {row[n]['anon'] / 1024:5.1f} "
                        f"{row[n]['heap'] / 1024:5.1f}   {row[n]['steady threads']:3d} {row[n]['steady fds']:3d}   "
                        f"{row[n]['mapped']:2d}/{row[n]['windows']:<2d}       " for n in names)
        print(f"{label:>7}  {host:4} {cells}{'' if seen else '| picture not seen'}", flush=True)

    line("start", "", start)
    for number in range(1, arguments.sessions + 1):
        out.last = number == arguments.sessions
        host, guest = (ada, ben) if number % 2 else (ben, ada)
        row, participants, seen = hold(number, host, guest, pictures, buttons, out, arguments.settle)
        rows.append(row)
        counts.append(participants)
        if not seen:
            unseen.append(number)
        line(str(number), host.name, row, seen)
        previous = rows[-2] if len(rows) > 1 else start
        for name in names:
            for key, what in (("thread_names", "threads"), ("fd_kinds", "descriptors"), ("window_kinds", "windows")):
                gone, came = previous[name][key] - row[name][key], row[name][key] - previous[name][key]
                if gone or came:
                    print(f"         {name}'s {what}: {dict(came) or ''} came, {dict(gone) or ''} went")
    failures = verdict(rows, names, arguments.slope)
    if unseen:
        failures.append(f"the guest did not see the host's screen in meetings {unseen}")
    if any(count != 2 for count in counts):
        failures.append(f"the hosts' participant lists held {counts}")
    for failure in failures:
        print(f"bench: FAILED: {failure}")
    if not failures:
        print(f"bench: {arguments.sessions} meetings left no thread, descriptor or window behind, and memory settled")
    return 1 if failures else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--bin", default="build/bin", help="the folder of nevaro and nevaro-server")
    parser.add_argument("--sessions", type=int, default=20, help="meetings to hold")
    parser.add_argument("--settle", type=float, default=4, help="seconds without change before a sample")
    parser.add_argument("--slope", type=float, default=64, help="accepted growth in KiB per meeting at the end")
    parser.add_argument("--out", default="build/sessions-bench", help="where the screenshots go")
    parser.add_argument("--keep", action="store_true", help="keep the temporary folder, and say where it is")
    arguments = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    children = demo.Children()
    displays = {}
    work = Path(tempfile.mkdtemp(prefix="nevaro-sessions-"))
    try:
        try:
            return run(arguments, work, children, displays)
        except (demo.Failure, OSError, subprocess.SubprocessError) as failure:
            print(f"bench: FAILED: {failure}", file=sys.stderr)
            for name, display in displays.items():
                display.screenshot(Path(arguments.out).resolve() / f"failed-{name}.png")
            for name in displays:
                text = demo.log_text(work / name / demo.USER_FOLDER)
                print(f"bench: the end of {name}'s log:\n" + "\n".join(text.splitlines()[-30:]), file=sys.stderr)
            return 1
        finally:
            children.end_all()
    finally:
        if arguments.keep:
            print(f"bench: files kept in {work}")
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
