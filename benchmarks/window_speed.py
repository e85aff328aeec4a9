"""Times the programs from outside, beside a bare Qt window. scripts/benchmark gives it a display.

It presses keys through the X server and watches one pixel of the screen, which is inside the menu
panel and on bare paper once a lesson has opened.
"""

import ctypes
import os
import statistics
import subprocess
import sys
import time

PANEL, PAPER = 0x0A5C66, 0xFFFFFF
WATCHED = (1300, 120)
RUNS = 21
IDLE_SECONDS = 10

# By program: the number of lesson 2's 終了. The bare window heeds only Enter.
LEAVE_LESSON = {"bare_window": "1", "quenby": "8", "vorkel": "10"}


class Display:
    def __init__(self):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtest = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = self.x11.XGetImage.restype = ctypes.c_void_p
        self.handle = ctypes.c_void_p(self.x11.XOpenDisplay(None))
        self.root = ctypes.c_ulong(self.x11.XDefaultRootWindow(self.handle))

    def pixel(self):
        all_planes, z_pixmap = ctypes.c_ulong(-1), 2
        image = ctypes.c_void_p(
            self.x11.XGetImage(self.handle, self.root, *WATCHED, 1, 1, all_planes, z_pixmap))
        colour = self.x11.XGetPixel(image, 0, 0) & 0xFFFFFF
        self.x11.XDestroyImage(image)
        return colour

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
    print(f"{program:12} start {statistics.median(starts):6.1f} ms   "
          f"key {statistics.median(keys):5.1f} ms   "
          f"memory {memory:5.1f} MiB   waiting {cpu:4.2f} % CPU")


if __name__ == "__main__":
    screen = Display()
    with subprocess.Popen(["openbox"], stderr=subprocess.DEVNULL) as window_manager:
        try:
            time.sleep(1)
            for name in LEAVE_LESSON:
                measure(screen, sys.argv[1], name)
        finally:
            window_manager.kill()
