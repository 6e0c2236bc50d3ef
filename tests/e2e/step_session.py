"""A headless program (KV5102 unless named) on the step clock with the constant test data, driven by its
control channel and by a raw client on its COM2 pseudo-terminal (for the end-to-end tests). The clock
stands still between runs, so each remote exchange runs the clock in small steps until its reply is
complete."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument  # noqa: E402
import ramdisk_image  # noqa: E402

STEP = "run 0.1"
EXCHANGE_STEPS = 600   # 60 s of instrument time for one reply: far beyond any command's work


class Session:
    def __init__(self, bindir, srcdir, windir=None, start_time="2026-03-01T10:00:00", program="KV5102"):
        testdata = os.path.join(srcdir, "source", "testdata", "fixtures", "constant")
        self.ins = Instrument(bindir, program=program, clock="step", extra=["--testdata", testdata], windir=windir,
                              start_time=start_time)
        self.windir = self.ins.windir
        self.port = None
        self.ins.ok("run 2")
        link = os.path.join(self.windir, "COM2")
        deadline = time.time() + 20
        while not os.path.islink(link):
            if time.time() > deadline:
                raise RuntimeError("no COM2 link")
            time.sleep(0.05)
        import serial
        self.port = serial.Serial(link, 38400, timeout=0, rtscts=False, xonxoff=False)

    def exchange(self, message, lines=0):
        """Sends a message, checks its echo and returns the reply lines wanted after it (bytes)."""
        self.port.write(message)
        data = b""
        want = len(message)
        for _ in range(EXCHANGE_STEPS):
            self.ins.ok(STEP)
            data += self.port.read(65536)
            if len(data) >= want and data[want:].count(b"\n") >= lines:
                break
        if data[:want] != message:
            raise AssertionError("echo %r of %r" % (data[:want], message))
        if data[want:].count(b"\n") < lines:
            raise AssertionError("no reply to %r: %r" % (message, data))
        return data[want:]

    def command(self, message):
        """Sends a message without a query and returns once the executor has run it: the echo comes
        before the execution, the reply to a later query after it."""
        self.exchange(message, 0)
        self.exchange(b"STATUS?\n", 1)

    def query(self, message):
        return self.exchange(message, 1)

    def keys(self, *codes, seconds=1):
        for k in codes:
            self.ins.ok("key %d" % k)
            self.ins.ok("run %g" % seconds)

    def run(self, seconds):
        self.ins.ok("run %g" % seconds)

    def debug_text(self):
        with open(self.ins.debug_log, encoding="latin-1") as f:
            return f.read()

    def quit(self):
        """Ends the program and returns the files of its disk image."""
        if self.port is not None:
            self.port.close()
            self.port = None
        self.ins.ok("quit")
        rc = self.ins.wait_exit()
        if rc != 0:
            raise AssertionError("exit status %d" % rc)
        return ramdisk_image.read_files(os.path.join(self.windir, "datadisk.bin"))

    def close(self):
        if self.port is not None:
            self.port.close()
        self.ins.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


class Checks:
    def __init__(self):
        self.failures = []

    def eq(self, what, got, want):
        if got != want:
            self.failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))

    def true(self, what, cond):
        if not cond:
            self.failures.append(what)

    def report(self):
        for f in self.failures:
            print("FAIL " + f)
        print("%d failures" % len(self.failures))
        return 1 if self.failures else 0
