"""Starts a program of the build and talks to it over its control channel (for the end-to-end tests)."""
import argparse
import os
import socket
import subprocess
import tempfile
import time


def parse_args():
    p = argparse.ArgumentParser()
    p.add_argument("--bindir", required=True)
    p.add_argument("--srcdir", required=True)
    return p.parse_args()


class Instrument:
    """One running program with its own Windows directory and a control socket."""

    def __init__(self, bindir, program="KV5102", clock="step", extra=(), windir=None, cwd=None,
                 start_time="2026-03-01T10:00:00"):
        self.tmp = tempfile.TemporaryDirectory(prefix="t4471-")
        self.windir = windir or os.path.join(self.tmp.name, "win")
        self.drive = os.path.join(self.tmp.name, "drive")
        os.makedirs(self.drive, exist_ok=True)
        self.control_path = os.path.join(self.tmp.name, "control.sock")
        self.debug_log = os.path.join(self.tmp.name, "debug.log")
        bindir = os.path.abspath(bindir)
        args = [os.path.join(bindir, program), "--headless", "--windir", self.windir, "--drive", self.drive,
                "--clock", clock, "--control", self.control_path, "--debug-log", self.debug_log]
        if start_time:
            args += ["--start-time", start_time]
        args += list(extra)
        self.proc = subprocess.Popen(args, cwd=cwd or bindir, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.sock = None
        deadline = time.time() + 20
        while time.time() < deadline:
            if self.proc.poll() is not None:
                raise RuntimeError("program ended at start: %r" % (self.proc.stderr.read(),))
            try:
                s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
                s.connect(self.control_path)
                self.sock = s
                break
            except OSError:
                time.sleep(0.02)
        if self.sock is None:
            raise RuntimeError("no control channel")
        self.sock.settimeout(120)
        self.rfile = self.sock.makefile("r", encoding="ascii", newline="\n")

    def cmd(self, line):
        """Sends one command and returns its answer line (without the newline)."""
        self.sock.sendall((line + "\n").encode("ascii"))
        answer = self.rfile.readline()
        if not answer:
            raise RuntimeError("control channel closed after %r" % line)
        return answer.rstrip("\n")

    def ok(self, line):
        answer = self.cmd(line)
        if not answer.startswith("ok"):
            raise AssertionError("%r answered %r" % (line, answer))
        return answer[3:] if len(answer) > 3 else ""

    def millis(self):
        return int(self.ok("time").split()[0])

    def frame(self):
        return bytes.fromhex(self.ok("frame"))

    def wait_exit(self, timeout=30):
        try:
            rc = self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()
            raise AssertionError("program did not end")
        return rc

    def close(self):
        if self.proc.poll() is None:
            self.proc.kill()
            self.proc.wait()
        if self.sock:
            self.sock.close()
        self.proc.stdout.close()
        self.proc.stderr.close()
        self.tmp.cleanup()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
