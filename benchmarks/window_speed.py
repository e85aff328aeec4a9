"""Times the programs from outside, beside a bare Qt window, on the screen of the display it is given.

It presses keys through the X server and watches one pixel of the screen, which is inside the menu
panel and on bare paper once a lesson has opened. Each program is started once first to find where
it paints its panel, so that one that does not fill its window is measured all the same; the table
tells at which scale and where in the window each one painted its page.
"""

import ctypes
import os
import statistics
import subprocess
import sys
import time

PANEL, PAPER = 0x0A5C66, 0xFFFFFF
PAGE = (1344, 700)
# In page units: the watched point, and the panel inside its border of 3, half of which lies
# outside the panel.
WATCHED = (1300, 120)
PANEL_INSIDE = ((23.5, 11.5), (1340.5, 608.5))
RUNS = 15
IDLE_SECONDS = 5

# By program: the number of lesson 2's 終了. The bare window heeds only Enter.
LEAVE_LESSON = {"bare_window": "1", "quenby": "8", "vorkel": "10"}


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p)] + [
        (name, ctypes.c_int) for name in ("byte_order", "bitmap_unit", "bitmap_bit_order",
                                          "bitmap_pad", "depth", "bytes_per_line",
                                          "bits_per_pixel")]


class Capture:
    """A part of the screen as the X server keeps it: 32 bits a pixel, the low byte first."""

    def __init__(self, image):
        if image.bits_per_pixel != 32 or image.byte_order != 0:
            raise RuntimeError("the benchmark needs a screen of 32 bits a pixel, the low byte first")
        self.row = image.bytes_per_line
        self.width = image.width
        self.data = ctypes.string_at(image.data, self.row * image.height)

    def find(self, colour, last=False):
        """The place of the first or the last pixel of that colour, row by row; None if none."""
        pattern = colour.to_bytes(3, "little")
        at = len(self.data) if last else 0
        while True:
            at = self.data.rfind(pattern, 0, at) if last else self.data.find(pattern, at)
            if at < 0:
                return None
            x, y = at % self.row // 4, at // self.row
            if at % 4 == 0 and x < self.width:
                return x, y
            at += 0 if last else 1


class Display:
    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.handle = ctypes.c_void_p(self.x11.XOpenDisplay(None))
        self.root = ctypes.c_ulong(self.x11.XDefaultRootWindow(self.handle))
        self.size = (self.x11.XDisplayWidth(self.handle, 0), self.x11.XDisplayHeight(self.handle, 0))
        self.watched = (0, 0)

    def image(self, left, top, width, height):
        all_planes, z_pixmap = ctypes.c_ulong(-1), 2
        return self.x11.XGetImage(self.handle, self.root, left, top, width, height, all_planes,
                                  z_pixmap)

    def capture(self, area):
        image = self.image(*area)
        try:
            return Capture(image.contents)
        finally:
            self.x11.XDestroyImage(image)

    def pixel(self):
        image = self.image(*self.watched, 1, 1)
        colour = self.x11.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.x11.XDestroyImage(image)
        return colour

    def client_area(self, process):
        """The left, top, width and height of the inside of the process's window, in pixels."""
        window = ctypes.c_ulong(int(subprocess.check_output(
            ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid)]).split()[0]))
        left, top, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.x11.XTranslateCoordinates(self.handle, window, self.root, 0, 0, ctypes.byref(left),
                                       ctypes.byref(top), ctypes.byref(child))
        root, x, y = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        width, height, border, depth = (ctypes.c_uint() for _ in range(4))
        self.x11.XGetGeometry(self.handle, window, *map(ctypes.byref, (
            root, x, y, width, height, border, depth)))
        return left.value, top.value, width.value, height.value

    def press(self, name):
        symbol = ctypes.c_ulong(self.x11.XStringToKeysym(name.encode()))
        code = self.x11.XKeysymToKeycode(self.handle, symbol) & 0xFF
        for down in (1, 0):
            self.xtest.XTestFakeKeyEvent(self.handle, code, down, ctypes.c_ulong(0))
        self.x11.XFlush(self.handle)

    def milliseconds_until(self, colour, since):
        while self.pixel() != colour:
            if time.perf_counter() > since + 10:
                raise TimeoutError("the window did not change")
            time.sleep(0.0001)
        return (time.perf_counter() - since) * 1000

    def enter(self, digits, colour):
        """Types a number, and times the Enter after it."""
        for digit in digits:
            self.press(digit)
        time.sleep(0.1)
        since = time.perf_counter()
        self.press("Return")
        return self.milliseconds_until(colour, since)


class Placement:
    """Where a page lies in a window: its scale in pixels a unit, and the pixel of its origin."""

    def __init__(self, scale, origin):
        self.scale, self.origin = scale, origin

    @classmethod
    def filling(cls, width, height):
        """The largest page that fits an area of that many pixels, centred."""
        scale = min(width / PAGE[0], height / PAGE[1])
        return cls(scale, ((width - scale * PAGE[0]) / 2, (height - scale * PAGE[1]) / 2))

    @classmethod
    def of_panel(cls, capture):
        """The page whose panel the capture shows, found from the corners of the panel's inside."""
        top_left, bottom_right = capture.find(PANEL), capture.find(PANEL, last=True)
        if top_left is None:
            raise RuntimeError("the menu panel is not on the screen")
        (left, top), (right, bottom) = top_left, bottom_right
        (inside_left, inside_top), (inside_right, inside_bottom) = PANEL_INSIDE
        scale = (right + 1 - left) / (inside_right - inside_left)
        if abs((bottom + 1 - top) / (inside_bottom - inside_top) - scale) > 0.02 * scale:
            raise RuntimeError(f"the panel from {top_left} to {bottom_right} is out of shape")
        return cls(scale, (left - scale * inside_left, top - scale * inside_top))

    def to_window(self, point):
        return tuple(round(origin + self.scale * unit) for origin, unit in zip(self.origin, point))

    def near(self, other):
        # Within what scaling may smear of the panel's edges.
        return abs(self.scale - other.scale) < 0.01 and all(
            abs(mine - theirs) <= 2 for mine, theirs in zip(self.origin, other.origin))

    def __str__(self):
        x, y = (round(pixel) for pixel in self.origin)
        return f"{self.scale:.2f}× at ({x}, {y})"


def find_page(display, build, program):
    """Starts the program once, and watches the point on its panel from then on."""
    process = subprocess.Popen([f"{build}/{program}"])
    try:
        area = display.client_area(process)
        since = time.perf_counter()
        while display.capture(area).find(PANEL) is None:
            if time.perf_counter() > since + 10:
                raise TimeoutError("the menu panel did not appear")
            time.sleep(0.01)
        time.sleep(0.5)  # For the rest of the menu.
        left, top, width, height = display.client_area(process)
        painted = Placement.of_panel(display.capture((left, top, width, height)))
        x, y = painted.to_window(WATCHED)
        display.watched = (left + x, top + y)
        if display.pixel() != PANEL:
            raise RuntimeError(f"the watched pixel {display.watched} is off the panel")
    finally:
        process.kill()
        process.wait()
    return painted, Placement.filling(width, height)


def resident_mib(process):
    with open(f"/proc/{process.pid}/status") as status:
        return next(int(line.split()[1]) for line in status if line.startswith("VmHWM")) / 1024


def idle_cpu_percent(process):
    def nanoseconds():
        tasks = f"/proc/{process.pid}/task"
        return sum(int(open(f"{tasks}/{task}/schedstat").read().split()[0])
                   for task in os.listdir(tasks))

    before = nanoseconds()
    time.sleep(IDLE_SECONDS)
    return (nanoseconds() - before) / 1e7 / IDLE_SECONDS


def measure(display, build, program):
    painted, filling = find_page(display, build, program)
    time.sleep(0.2)
    starts, keys = [], []
    for run in range(RUNS):
        since = time.perf_counter()
        process = subprocess.Popen([f"{build}/{program}"])
        try:
            starts.append(display.milliseconds_until(PANEL, since))
            time.sleep(0.2)
            keys.append(display.enter("2", PAPER))
            keys.append(display.enter(LEAVE_LESSON[program], PANEL))
            if run == RUNS - 1:
                memory, cpu = resident_mib(process), idle_cpu_percent(process)
        finally:
            process.kill()
            process.wait()
        time.sleep(0.2)
    fit = "fills the window" if painted.near(filling) else f"not the filling {filling}"
    print(f"{program:12} start {statistics.median(starts):6.1f} ms   "
          f"key {statistics.median(keys):5.1f} ms   "
          f"memory {memory:5.1f} MiB   waiting {cpu:4.2f} % CPU   page {painted}, {fit}")


if __name__ == "__main__":
    screen = Display()
    print(f"On a screen of {screen.size[0]} × {screen.size[1]}:")
    with subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL) as window_manager:
        try:
            time.sleep(1)
            for name in LEAVE_LESSON:
                measure(screen, sys.argv[1], name)
        finally:
            window_manager.kill()
