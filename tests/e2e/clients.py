"""What the whole-program tests of several clients share: the clients' own pictures found on their displays, the
session tool bar's buttons and the participant list's choice lists, and the steps every such meeting takes.
"""

import sys
import time
from pathlib import Path

SOURCE = Path(__file__).resolve().parent.parent.parent
sys.path.insert(0, str(SOURCE / "scripts"))
import demo  # noqa: E402
import xdisplay  # noqa: E402

SESSION_TOOLBAR = SOURCE / "src" / "ui" / "session" / "resources" / "images" / "session_toolbar"
PARTICIPANT_SIGNS = SOURCE / "src" / "ui" / "session" / "resources" / "images" / "participants"
# The session tool bar shows its pictures 18 pixels square, and so does the participant list its signs.
SESSION_PICTURE = 18
SIGN_PICTURE = 18
# The session tool bar's buttons: the middle of the first one from the main window's top-left corner, the step to the
# next, and every look they have. The presenter's are pause, recording, lock and the highlighter (whose two looks
# differ in colour alone); a viewer's zoom and recording.
TOOLBAR_FIRST = (18, 38)
TOOLBAR_STEP = 31
BUTTON_LOOKS = ["pause_on", "pause_off", "recorder_on", "recorder_off", "lock_on", "lock_off", "zoom_on", "zoom_off"]
PAUSE, RECORDING, LOCK, ANNOTATION = 0, 1, 2, 3
ZOOM = 0
# From a choice list's sign to the middle of its box, and from the box's middle to its list's first entry.
BOX_FROM_SIGN = 150
FIRST_ENTRY_BELOW_BOX = 18
# Seconds after which a key that did not answer a question is pressed again.
ANSWER_AGAIN = 3.0




class Pictures:
    """Finds pictures of the program's own on a display: the session tool bar's buttons and the participant list's
    signs, each drawn as the program draws it."""

    def __init__(self, binaries):
        self.binaries = binaries
        self.cache = {}

    def picture(self, path, side):
        if path not in self.cache:
            self.cache[path] = demo.render_pictures(self.binaries, [path], side)[0]
        return self.cache[path]

    def locate(self, display, window, path, side, strip=None):
        """The middle of the picture within the window (its top `strip` pixels when given), or None."""
        picture = self.picture(path, side)
        left, top, width, height = display.geometry(window)
        screen_width, screen_height, rows = xdisplay.grab(display.name)
        bottom = min(screen_height, top + (strip or height)) - picture.height
        best = None
        for y in range(max(0, top), bottom):
            for x in range(max(0, left), min(screen_width, left + width) - picture.width):
                difference = picture.difference(rows, x, y)
                if difference is not None and difference < 8 and (best is None or difference < best[0]):
                    best = (difference, x + picture.width // 2, y + picture.height // 2)
        return best and best[1:]

    def looks_like(self, rows, picture, left, top, mask=None):
        """How far the screen at (left, top) is from the picture drawn on the ground around it, in mean brightness
        per pixel, over the pixels of `mask` or all. Brightness only: the tool bar softens its pictures' colours."""
        def luma(pixel):
            return (pixel[0] * 30 + pixel[1] * 59 + pixel[2] * 11) / 100

        ground = sorted(luma(rows[top + y][3 * (left + x):3 * (left + x) + 3]) for x, y in picture.clear)
        ground = ground[len(ground) // 2]
        total = 0.0
        pixels = mask or [(x, y) for y in range(picture.height) for x in range(picture.width)]
        for x, y in pixels:
            i = 4 * (y * picture.width + x)
            a = picture.pixels[i + 3] / 255
            drawn = a * luma(picture.pixels[i:i + 3]) + (1 - a) * ground
            total += abs(luma(rows[top + y][3 * (left + x):3 * (left + x) + 3]) - drawn)
        return total / len(pixels)

    def slot_shows(self, display, window, slot, names):
        """Which of the pictures `names` the session tool bar's button `slot` (0 the leftmost) shows, or None when it
        shows none of them. Where the pictures differ decides between them."""
        left, top = display.geometry(window)[:2]
        x = left + TOOLBAR_FIRST[0] + TOOLBAR_STEP * slot - SESSION_PICTURE // 2
        y = top + TOOLBAR_FIRST[1] - SESSION_PICTURE // 2
        rows = xdisplay.grab(display.name)[2]
        looks = [self.picture(SESSION_TOOLBAR / f"{name}.svg", SESSION_PICTURE) for name in names]
        alpha = [[look.pixels[4 * i + 3] for look in looks] for i in range(SESSION_PICTURE * SESSION_PICTURE)]
        differing = [(i % SESSION_PICTURE, i // SESSION_PICTURE) for i, values in enumerate(alpha)
                     if max(values) - min(values) > 80]
        # Where the button lies, to a pixel or three: where the first picture fits best.
        fit, at_x, at_y = min((self.looks_like(rows, looks[0], x + dx, y + dy), x + dx, y + dy)
                              for dy in range(-3, 4) for dx in range(-3, 4))
        scores = [(self.looks_like(rows, look, at_x, at_y, differing or None), name)
                  for look, name in zip(looks, names)]
        best = min(scores)
        overall = self.looks_like(rows, looks[names.index(best[1])], at_x, at_y)
        return best[1] if overall < 12 else None

    def click_button(self, display, window, slot, name, then=None):
        """Clicks the session tool bar's button `slot` once it shows `name`, then waits until it shows `then`."""
        self.wait_button(display, window, slot, name)
        left, top = display.geometry(window)[:2]
        display.xdotool("mousemove", str(left + TOOLBAR_FIRST[0] + TOOLBAR_STEP * slot), str(top + TOOLBAR_FIRST[1]),
                        "click", "1")
        if then:
            self.wait_button(display, window, slot, then)

    def wait_button(self, display, window, slot, name):
        others = [other for other in BUTTON_LOOKS if other != name and other.split("_")[0] == name.split("_")[0]]
        demo.wait_until(lambda: self.slot_shows(display, window, slot, [name, *others]) == name,
                        f"the button {slot} to show {name}")

    def choose_first(self, display, window, sign):
        """Opens the choice list beside the participant list's sign and chooses its first entry."""
        x, y = demo.wait_until(lambda: self.locate(display, window, PARTICIPANT_SIGNS / f"{sign}.svg", SIGN_PICTURE),
                               f"the {sign} sign")
        display.xdotool("mousemove", str(x + BOX_FROM_SIGN), str(y), "click", "1")
        display.xdotool("mousemove", str(x + BOX_FROM_SIGN), str(y + FIRST_ENTRY_BELOW_BOX), "sleep", "0.3",
                        "click", "1")


class Client:
    def __init__(self, name, display, folder):
        self.name, self.display, self.folder = name, display, folder
        self.window = None

    def log(self):
        return demo.log_text(self.folder)

    def main_window(self):
        self.window = demo.wait_until(lambda: self.display.windows("--name", "^Nevaro$"), f"{self.name}'s window")[0]
        return self.window

    def bars(self):
        return demo.find_bars(*xdisplay.grab(self.display.name))


def user_folder(work, name):
    return work / name / demo.USER_FOLDER


def accept_presenter_request(client):
    """Answers the question whether to become presenter with its default button, Yes. A key that comes before the
    question has the focus goes elsewhere, so it is pressed again while the question stays."""
    title = "^Switch Presenter Request$"
    demo.wait_until(lambda: client.display.windows("--name", title), f"the question to {client.name}")
    pressed = [0.0]

    def answered():
        shown = client.display.windows("--name", title)
        if not shown:
            return True
        if time.monotonic() - pressed[0] > ANSWER_AGAIN:
            client.display.xdotool("windowactivate", "--sync", shown[0], "key", "Return")
            pressed[0] = time.monotonic()
        return False

    demo.wait_until(answered, f"{client.name}'s answer")


def show_pattern(children, display):
    pattern = children.start(f"pattern ({display.name})", [sys.executable, str(Path(xdisplay.__file__)), "pattern"],
                             env=display.environment())
    window = demo.wait_until(lambda: display.windows("--name", "^" + xdisplay.PATTERN_TITLE + "$"),
                             "the pattern window")[0]
    # The window manager places it where it likes.
    display.xdotool("windowmove", "--sync", window, "40", "140")
    return pattern
