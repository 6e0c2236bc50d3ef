#!/usr/bin/python3
"""Headless display and keys through the control channel (key, shift, frame, frame PATH); the review
pictures in docs/ and the generated font and start-up tables, which must match what the tools in
tools/ make of their sources byte for byte."""
import argparse
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time


def fail(msg):
    print("FAIL:", msg)
    sys.exit(1)


class Control:
    def __init__(self, path):
        self.sock = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        end = time.time() + 10
        while True:
            try:
                self.sock.connect(path)
                break
            except OSError:
                if time.time() > end:
                    fail("no control socket")
                time.sleep(0.05)
        self.sock.settimeout(30)
        self.buf = b""

    def cmd(self, line):
        self.sock.sendall(line.encode() + b"\n")
        while b"\n" not in self.buf:
            chunk = self.sock.recv(65536)
            if not chunk:
                fail(f"control channel closed during {line!r}")
            self.buf += chunk
        reply, self.buf = self.buf.split(b"\n", 1)
        return reply.decode()


def expect_ok(ctl, line):
    reply = ctl.cmd(line)
    if not reply.startswith("ok"):
        fail(f"{line!r} answered {reply!r}")
    return reply[2:].strip()


def check_control(bindir, srcdir, tmp, headless_flag):
    log = os.path.join(tmp, "debug.log")
    sock = os.path.join(tmp, "control")
    env = dict(os.environ)
    env.pop("DISPLAY", None)
    env.pop("WAYLAND_DISPLAY", None)
    args = [os.path.join(bindir, "KV5102"), "--clock", "step", "--windir", os.path.join(tmp, "win"), "--drive", tmp,
            "--testdata", os.path.join(srcdir, "source", "testdata"), "--control", sock, "--debug-log", log]
    if headless_flag:
        args.append("--headless")
    prog = subprocess.Popen(args, env=env, cwd=tmp, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        ctl = Control(sock)
        # The start-up may still be drawing: compare the image with a frame that stood still around it.
        pbm = os.path.join(tmp, "frame.pbm")
        for _ in range(20):
            hexframe = expect_ok(ctl, "frame")
            if len(hexframe) != 2048 or any(c not in "0123456789abcdef" for c in hexframe):
                fail("frame is not 2048 hex digits")
            expect_ok(ctl, "frame " + pbm)
            with open(pbm, "rb") as f:
                data = f.read()
            if expect_ok(ctl, "frame") == hexframe:
                break
        if data != b"P4\n128 64\n" + bytes.fromhex(hexframe):
            fail("frame PATH does not hold the frame as a P4 image")
        png = os.path.join(tmp, "frame.png")
        if subprocess.run([os.path.join(bindir, "tools", "render_png"), pbm, png]).returncode != 0 or not os.path.exists(png):
            fail("render_png cannot render the PBM")
        for line in ("key 256", "key -1", "key x", "shift maybe"):
            if not ctl.cmd(line).startswith("error"):
                fail(f"{line!r} was not refused")
        expect_ok(ctl, "shift on")
        expect_ok(ctl, "shift off")
        for code in (3, 65, 96, 0):
            expect_ok(ctl, f"key {code}")
        expect_ok(ctl, "run 0.5")
        with open(log) as f:
            keys = [l.strip() for l in f if l.startswith("key ")]
        if keys != ["key 3", "key 97", "key 96", "key 0"]:
            fail(f"queued keys logged as {keys}")
        expect_ok(ctl, "quit")
        prog.wait(timeout=20)
    finally:
        if prog.poll() is None:
            prog.kill()
            prog.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bindir", required=True)
    ap.add_argument("--srcdir", required=True)
    args = ap.parse_args()
    tmp = tempfile.mkdtemp(prefix="t4471_headless_")
    try:
        for flag in (True, False):   # without a display the program is headless by itself
            sub = os.path.join(tmp, "flag" if flag else "nodisplay")
            os.makedirs(sub)
            check_control(args.bindir, args.srcdir, sub, flag)
        print("control channel: key, shift, frame, frame PATH")
        render = os.path.join(args.bindir, "tools", "render_png")
        for what in ("fonts", "symbols", "startup", "keypad"):
            out = os.path.join(tmp, what + ".png")
            if subprocess.run([render, "--" + what, out]).returncode != 0:
                fail(f"render_png --{what} failed")
            with open(out, "rb") as a, open(os.path.join(args.srcdir, "docs", what + ".png"), "rb") as b:
                if a.read() != b.read():
                    fail(f"docs/{what}.png is not what render_png --{what} makes: regenerate it")
        print("docs pictures up to date")
        generated = [("fontgen", [os.path.join(args.srcdir, "tools", "fonts")], "ui/font_data.cpp"),
                     ("startupgen", [], "ui/display_startup_image.cpp")]
        for tool, tool_args, source in generated:
            out = os.path.join(tmp, os.path.basename(source))
            if subprocess.run([os.path.join(args.bindir, "tools", tool), *tool_args, out]).returncode != 0:
                fail(f"{tool} failed")
            with open(out, "rb") as a, open(os.path.join(args.srcdir, source), "rb") as b:
                if a.read() != b.read():
                    fail(f"{source} is not what tools/{tool} makes: regenerate it")
        print("generated tables up to date")
    finally:
        shutil.rmtree(tmp, ignore_errors=True)
    print("ok")


if __name__ == "__main__":
    main()
