#!/usr/bin/python3
"""The two SDL windows on a private X server: what they show against the frame buffer, and key codes
from clicks on the keypad picture and from the PC keys.

Needs xvfb, xdotool, x11-utils and imagemagick (tools/setup.sh installs them)."""
import argparse
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

DISPLAY_W, DISPLAY_H = 128, 64
KEYPAD_DISPLAY = (48, 474 - 122, 162, 82)   # x, y, width, height in the keypad client area


def fail(msg):
    print("FAIL:", msg)
    sys.exit(1)


def start_xvfb():
    """Starts Xvfb on a display number it picks itself (so parallel runs never collide)."""
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, pass_fds=(wfd,))
    os.close(wfd)
    with os.fdopen(rfd) as r:
        number = r.readline().strip()
    if not number.isdigit():
        xvfb.kill()
        fail("Xvfb did not start")
    return xvfb, int(number)


def wait_for(pred, timeout, what):
    end = time.time() + timeout
    while time.time() < end:
        v = pred()
        if v:
            return v
        time.sleep(0.05)
    fail("timed out waiting for " + what)


class Control:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        wait_for(lambda: self._try(path), 30, "the control socket")
        self.buf = b""

    def _try(self, path):
        try:
            self.sock.connect(path)
            return True
        except OSError:
            return False

    def cmd(self, line):
        self.sock.sendall(line.encode() + b"\n")
        self.sock.settimeout(30)
        while b"\n" not in self.buf:
            chunk = self.sock.recv(65536)
            if not chunk:
                fail(f"control channel closed during {line!r}")
            self.buf += chunk
        reply, self.buf = self.buf.split(b"\n", 1)
        reply = reply.decode()
        if not reply.startswith("ok"):
            fail(f"{line!r} answered {reply!r}")
        return reply[2:].strip()


def frame_pixels(hexdigits):
    data = bytes.fromhex(hexdigits)
    if len(data) != 1024:
        fail("frame is not 1024 bytes")
    return [[(data[y * 16 + x // 8] >> (7 - x % 8)) & 1 for x in range(DISPLAY_W)] for y in range(DISPLAY_H)]


def screenshot(env):
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"], env=env, capture_output=True, check=True).stdout
    # P6 header: magic, width, height, maxval, each followed by white space.
    fields, pos = [], 0
    while len(fields) < 4:
        while ppm[pos:pos + 1].isspace():
            pos += 1
        start = pos
        while not ppm[pos:pos + 1].isspace():
            pos += 1
        fields.append(ppm[start:pos])
    pos += 1
    if fields[0] != b"P6" or fields[3] != b"255":
        fail("unexpected screenshot format")
    return int(fields[1]), int(fields[2]), ppm[pos:]


def window_geometry(env, title):
    # A window of an earlier program may still be going away: take the newest one that answers.
    def found():
        ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{title}$"], env=env,
                             capture_output=True, text=True).stdout.split()
        for wid in reversed(ids):
            out = subprocess.run(["xdotool", "getwindowgeometry", "--shell", wid], env=env, capture_output=True,
                                 text=True)
            if out.returncode == 0:
                return wid, out.stdout
        return None
    wid, out = wait_for(found, 30, f"the window {title!r}")
    g = dict(line.split("=", 1) for line in out.split())
    return wid, int(g["X"]), int(g["Y"]), int(g["WIDTH"]), int(g["HEIGHT"])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bindir", required=True)
    ap.add_argument("--srcdir", required=True)
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool", "import"):
        if shutil.which(tool) is None:
            fail(f"{tool} is missing: run tools/setup.sh")
    program = os.path.join(args.bindir, "KV5102")
    tmp = tempfile.mkdtemp(prefix="t4471_windows_")
    xvfb, n = start_xvfb()
    prog = None
    try:
        wait_for(lambda: os.path.exists(f"/tmp/.X11-unix/X{n}"), 30, "Xvfb")
        supp = os.path.join(args.srcdir, "tests", "e2e", "lsan_windows.supp")
        env = dict(os.environ, DISPLAY=f":{n}", LSAN_OPTIONS=f"suppressions={supp}")
        env.pop("TYPE4471_WINDIR", None)
        log = os.path.join(tmp, "debug.log")
        sock = os.path.join(tmp, "control")
        prog = subprocess.Popen([program, "--clock", "step", "--windir", os.path.join(tmp, "win"), "--drive", tmp,
                                 "--testdata", os.path.join(args.srcdir, "source", "testdata"), "--control", sock,
                                 "--debug-log", log, "--start-time", "2024-03-01T12:00:00"],
                                env=env, cwd=tmp, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        ctl = Control(sock)
        _, dx, dy, dw, dh = window_geometry(env, "4471 Display")
        kid, kx, ky, kw, kh = window_geometry(env, "4471 Hardkeys")
        if (dw, dh) != (384, 192):
            fail(f"display window client is {dw} x {dh}, not 384 x 192")
        if (kw, kh) != (259, 474):
            fail(f"keypad window client is {kw} x {kh}, not 259 x 474")
        if (kx, ky, dx, dy) != (0, 0, 261, 0):
            fail(f"windows at {kx},{ky} and {dx},{dy}, not at their default places")
        ctl.cmd("run 1")
        time.sleep(0.5)   # the windows take their last paint
        before = ctl.cmd("frame")
        sw, sh, shot = screenshot(env)
        after = ctl.cmd("frame")
        if before != after:
            fail("the frame changed while the clock stood still")
        px = frame_pixels(before)
        if not any(any(r) for r in px) or all(all(r) for r in px):
            fail("the frame is blank: nothing to compare")

        def screen(x, y):
            o = (y * sw + x) * 3
            rgb = shot[o:o + 3]
            if rgb == b"\x00\x00\x00":
                return 1
            if rgb == b"\xff\xff\xff":
                return 0
            fail(f"pixel {x},{y} is neither dark nor light: {rgb.hex()}")

        for y in range(DISPLAY_H):
            for x in range(DISPLAY_W):
                for j in range(3):
                    for i in range(3):
                        if screen(dx + 3 * x + i, dy + 3 * y + j) != px[y][x]:
                            fail(f"display window block of pixel {x},{y} differs at {i},{j}")
        ax, ay, aw, ah = KEYPAD_DISPLAY
        for j in range(ah):
            for i in range(aw):
                if screen(kx + ax + i, ky + ay + j) != px[j * DISPLAY_H // ah][i * DISPLAY_W // aw]:
                    fail(f"keypad display area differs at {i},{j}")
        print("windows show the frame buffer")

        def log_lines():
            with open(log) as f:
                return [l.strip() for l in f if l.startswith("key ")]

        def xdo(*a):
            subprocess.run(["xdotool", *a], env=env, check=True)

        start = len(log_lines())
        xdo("mousemove", str(kx + 100), str(ky + 93), "mousedown", "1")
        time.sleep(0.2)
        xdo("mousemove", str(kx + 100), str(ky + 118))
        time.sleep(0.2)
        xdo("mouseup", "1")
        time.sleep(0.5)
        if log_lines()[start:]:
            fail(f"a release beside the key logged {log_lines()[start:]}")
        print("a release beside a key")

        kid = window_geometry(env, "4471 Hardkeys")[0]
        xdo("windowfocus", "--sync", kid)
        start = len(log_lines())
        xdo("key", "c", "shift+c", "shift+a", "Left", "F9", "Return")
        wait_for(lambda: len(log_lines()) >= start + 6, 30, "the PC keys' codes")
        time.sleep(0.3)
        got = log_lines()[start:]
        if got != ["key 2", "key 2", "key 97", "key 9", "key 96", "key 13"]:
            fail(f"PC keys logged {got}")
        print("PC keys")

        # Power last: from the ready measurement display it ends the program.
        start = len(log_lines())
        xdo("mousemove", str(kx + 128), str(ky + 41), "mousedown", "1")
        time.sleep(0.2)
        xdo("mouseup", "1")
        wait_for(lambda: len(log_lines()) > start, 30, "the Power key's code")
        time.sleep(0.3)
        if log_lines()[start:] != ["key 1"]:
            fail(f"a click on Power logged {log_lines()[start:]}")
        print("a click on Power")
        # A loaded machine (the sanitizer build beside every other test) may take a few seconds.
        try:
            prog.wait(timeout=15)
        except subprocess.TimeoutExpired:
            try:
                ctl.cmd("quit")
            except OSError:
                pass   # it ended meanwhile
        try:
            prog.wait(timeout=20)
        except subprocess.TimeoutExpired:
            fail("the program did not end")

        # WIN.INI places the windows, within the screen: positions beyond it, and negative ones (limited
        # as unsigned 16-bit numbers), go to the far edge; the display window takes its size from it.
        win2 = os.path.join(tmp, "win2")
        os.makedirs(win2)
        with open(os.path.join(win2, "WIN.INI"), "w") as f:
            f.write("[crtwinpos]\nCRTWINPOS_X=5000\nCRTWINPOS_Y=-3\nCRTWINWIDTH=256\nCRTWINHEIGHT=128\n"
                    "[HKWINPOS]\nhkwinpos_x = 40 ; a comment\nHKWINPOS_Y=900\n")
        sock2 = os.path.join(tmp, "control2")
        err_path = os.path.join(tmp, "stderr2.txt")
        with open(err_path, "wb") as err_file:
            prog = subprocess.Popen([program, "--clock", "real", "--windir", win2, "--drive", tmp, "--control", sock2,
                                     "--debug-log", log], env=env, cwd=tmp, stdout=subprocess.DEVNULL, stderr=err_file)
        ctl = Control(sock2)
        _, dx, dy, dw, dh = window_geometry(env, "4471 Display")
        _, kx, ky, kw, kh = window_geometry(env, "4471 Hardkeys")
        if (dx, dy, dw, dh) != (1024 - 384, 768 - 192, 256, 128):
            fail(f"WIN.INI display window at {dx},{dy} size {dw} x {dh}")
        if (kx, ky) != (40, 768 - 474):
            fail(f"WIN.INI keypad window at {kx},{ky}")
        print("WIN.INI placement")

        # A right click between keys shows nothing and queues nothing; on a key it shows the short-cut
        # help, whose text goes to stderr as with every message box. The box lies within the screen and
        # stops nothing: the serial port answers and time goes on while it is open.
        def stderr_text():
            with open(err_path, "rb") as f:
                return f.read().decode("utf-8", "replace")

        def box_geometry(title):
            # Message boxes carry no window class, which xdotool's search needs.
            out = subprocess.run(["xwininfo", "-name", title], env=env, capture_output=True, text=True).stdout
            g = {}
            for line in out.splitlines():
                if ":" in line:
                    k, v = line.strip().split(":", 1)
                    g[k] = v.strip()
            keys = ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")
            return tuple(int(g[k]) for k in keys) if all(k in g for k in keys) else None

        def box_close(title):
            out = subprocess.run(["xwininfo", "-name", title], env=env, capture_output=True, text=True).stdout
            wid = out.split("Window id:", 1)[1].split()[0]
            xdo("windowfocus", "--sync", wid)
            xdo("key", "Return")
            wait_for(lambda: box_geometry(title) is None, 10, f"the {title!r} box to close")

        def box_within_screen(title):
            bx, by, bw, bh = wait_for(lambda: box_geometry(title), 10, f"the {title!r} box")
            if bx < 0 or by < 0 or bx + bw > 1024 or by + bh > 768:
                fail(f"the {title!r} box at {bx},{by} size {bw} x {bh} leaves the 1024 x 768 screen")

        def millis():
            return int(ctl.cmd("time").split()[0])

        start = len(log_lines())
        xdo("mousemove", str(kx + 30), str(ky + 200), "click", "3")
        time.sleep(0.3)
        ctl.cmd("time")   # answered: no box holds the program
        if "Short-cut key" in stderr_text():
            fail("a right click between keys showed a short-cut help")
        xdo("mousemove", str(kx + 100), str(ky + 93), "click", "3")
        help_text = ("Short-cut key: The PC keyboard short-cut key for the <Calibrate>-key on the 4471-keyboard "
                     "is <c> or <C>")
        wait_for(lambda: help_text in stderr_text(), 30, "the short-cut help on stderr")
        box_within_screen("Short-cut key")
        if log_lines()[start:]:
            fail(f"right clicks queued {log_lines()[start:]}")
        import serial
        port = serial.Serial(os.path.join(win2, "COM2"), 38400, timeout=5)
        t0 = millis()
        for _ in range(3):
            time.sleep(1)
            port.write(b"IDENTIFY?\n")
            got = port.read_until(b"\n") + port.read_until(b"\n")
            if got != b'IDENTIFY?\n:IDENTIFY "KT4471"\n':
                fail(f"IDENTIFY? with the short-cut help open gave {got!r}")
        moved = millis() - t0
        if moved < 2500:
            fail(f"time moved {moved} ms in 3 s with the short-cut help open")
        port.close()
        box_close("Short-cut key")
        print("short-cut help: within the screen, the instrument runs on")

        # The notice box too, and it fits on the screen.
        xdo("mousemove", str(kx + 220), str(ky + 15), "click", "1")
        wait_for(lambda: "Disclaimer:" in stderr_text(), 5, "the notice box on stderr")
        box_within_screen("Disclaimer")
        ctl.cmd("time")
        print("notice box within the screen")

        # The orderly end with both boxes still open.
        ctl.cmd("quit")
        try:
            prog.wait(timeout=20)
        except subprocess.TimeoutExpired:
            fail("the program did not end with a box open")
        if prog.returncode != 0:
            fail(f"the program ended with status {prog.returncode} with a box open")
        if os.path.lexists(os.path.join(win2, "COM2")) or os.path.exists(sock2):
            fail("the COM2 link or the control socket is left after the end")
        wait_for(lambda: box_geometry("Disclaimer") is None, 10, "the open box to go with the program")
        print("the end with a box open")
    finally:
        if prog is not None and prog.poll() is None:
            prog.kill()
            prog.wait()
        xvfb.terminate()
        try:
            xvfb.wait(timeout=5)
        except subprocess.TimeoutExpired:
            xvfb.kill()
        shutil.rmtree(tmp, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
