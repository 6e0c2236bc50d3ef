"""Remote control of KV5102 over its COM2 pseudo-terminal: exact replies after the echo, header modes,
conversions and truncations of numbers, wrong inputs with their error numbers and contexts, and a
setting refused while a measurement runs."""
import argparse
import os
import select
import signal
import subprocess
import sys
import tempfile
import time

# ---- Harness (also used by test_pyvisa.py): the program headless on a fresh Windows directory and a
# raw client on its COM2 pseudo-terminal.


class Instrument:
    def __init__(self, bindir, srcdir, program="KV5102", clock="fast"):
        self.tmp = tempfile.TemporaryDirectory(prefix="t4471-remote-")
        self.windir = os.path.join(self.tmp.name, "win")
        os.makedirs(self.windir)
        self.link = os.path.join(self.windir, "COM2")
        self.proc = subprocess.Popen(
            [os.path.join(os.path.abspath(bindir), program), "--headless", "--clock", clock, "--windir", self.windir,
             "--drive", self.tmp.name, "--testdata", os.path.join(os.path.abspath(srcdir), "source", "testdata")],
            cwd=self.tmp.name, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        deadline = time.time() + 20
        while not os.path.islink(self.link):
            if self.proc.poll() is not None or time.time() > deadline:
                raise RuntimeError("no COM2 link: " + self.proc.stderr.read().decode(errors="replace"))
            time.sleep(0.05)

    def slave_path(self):
        return os.path.realpath(self.link)

    def close(self):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=20)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.proc.stderr.close()
        self.tmp.cleanup()
        return self.proc.returncode


class Port:
    """A raw client on the pseudo-terminal."""

    def __init__(self, path):
        import serial
        self.s = serial.Serial(path, 38400, timeout=0, rtscts=False, xonxoff=False)

    def read_exact(self, n, timeout=10.0):
        data = b""
        deadline = time.time() + timeout
        while len(data) < n:
            left = deadline - time.time()
            if left <= 0:
                raise TimeoutError("read %r, wanted %d bytes" % (data, n))
            select.select([self.s.fileno()], [], [], left)
            data += self.s.read(n - len(data))
        return data

    def read_line(self, timeout=10.0):
        data = b""
        deadline = time.time() + timeout
        while not data.endswith(b"\n"):
            left = deadline - time.time()
            if left <= 0:
                raise TimeoutError("read %r, no line feed" % data)
            select.select([self.s.fileno()], [], [], left)
            data += self.s.read(1)
        return data

    def quiet(self, wait=0.3):
        """Whatever arrives within the wait (nothing is expected)."""
        time.sleep(wait)
        return self.s.read(4096)

    def command(self, message):
        """Sends a message, checks its echo and returns nothing (no query in it)."""
        self.s.write(message)
        echo = self.read_exact(len(message))
        assert echo == message, (echo, message)

    def query(self, message):
        """Sends a message with a query, checks the echo and returns the response line."""
        self.command(message)
        return self.read_line()

    def close(self):
        self.s.close()

# ---- The checks

BLANKS = " " * 100
failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))


def error_reply(number, text, context=""):
    return (':ERROR %d,"%s","%s"\n' % (number, text.ljust(25), context.ljust(100))).encode()


def run(port):
    # Identity and a message of several queries of the default setup.
    check("IDENTIFY?", port.query(b"IDENTIFY?\n"), b':IDENTIFY "KT4471"\n')
    check("VERSION?", port.query(b"VERSION?\n"), b':VERSION "KV5102",1,0,2\n')
    check("default setup", port.query(
        b"RANGE?;STATUS?;HEADER?;BANDWIDTH?;FREQUENCY_WEIGHTING_1?;SETUP:N1?;N2?;N7?;PEAKS_OVER?;"
        b"EXCHANGE_RATE?;RANDOM_FRONTAL?;PRESET_TIME?\n"),
        b":RANGE 110;:STATUS PAUSED;:HEADER LONG;:BANDWIDTH BROAD;:FREQUENCY_WEIGHTING_1 A;:SETUP:N1 1;"
        b":SETUP:N2 5;:SETUP:N7 99;:SETUP:PEAKS_OVER 140.0;:SETUP:EXCHANGE_RATE 4;"
        b":SETUP:RANDOM_FRONTAL FRONTAL;:SETUP:PRESET_TIME 0,0,30\n")
    check("no error yet", port.query(b"ERROR?\n"), error_reply(0, "NO ERRORS"))

    # Header modes: short forms of headers and keywords, then no headers.
    check("HEADER SHORT", port.query(b"HEADER SHORT;RANGE?;STATUS?;HEADER?;SETUP:AUX_1_FW?;STATISTICS_TIMEWEIGHTING?\n"),
          b":RA 110;:ST P;:H S;:SE:A_1_FW L_F_W;:SE:ST_T F\n")
    check("HEADER OFF", port.query(b"HEADER OFF;RANGE?;STATUS?;HEADER?;VERSION?\n"), b'110;P;OF;"KV5102",1,0,2\n')
    check("short header keyword", port.query(b"h lo;he?\n"), b":HEADER LONG\n")
    check("no response without a query", port.quiet(), b"")

    # Conversions and truncations of numbers.
    port.command(b"RANGE 85\n")
    check("RANGE 85 is the 80 dB range", port.query(b"RANGE?\n"), b":RANGE 80\n")
    port.command(b"RANGE 1.2E 2\n")
    check("RANGE 1.2E 2", port.query(b"RANGE?\n"), b":RANGE 120\n")
    port.command(b"RANGE +0.0139E+4\n")
    check("RANGE +0.0139E+4", port.query(b"RANGE?\n"), b":RANGE 130\n")
    port.command(b"SETUP:N1 12.9;N2 +5.55E1;N3 .5E2\n")
    check("percentiles truncated", port.query(b"SETUP:N1?;N2?;N3?\n"), b":SETUP:N1 12;:SETUP:N2 55;:SETUP:N3 50\n")
    port.command(b"SETUP:PEAKS_OVER 99.99\n")
    check("threshold truncated to 0.1 dB", port.query(b"SETUP:PEAKS_OVER?\n"), b":SETUP:PEAKS_OVER 99.9\n")
    port.command(b"SETUP:EXCHANGE_RATE 5;PRESET_TIME 1.9,2.5,3.99\n")
    check("integers truncated", port.query(b"SETUP:EXCHANGE_RATE?;PRESET_TIME?\n"), b":SETUP:EXCHANGE_RATE 5;:SETUP:PRESET_TIME 1,2,3\n")
    port.command(b"se:wind_screen on;random_frontal random;aux_2 trigger_in\n")
    check("keyword settings", port.query(b"SE:WIND_SCREEN?;RANDOM_FRONTAL?;AUX_2?\n"),
          b":SETUP:WIND_SCREEN ON;:SETUP:RANDOM_FRONTAL RANDOM;:SETUP:AUX_2 TRIGGER_IN\n")
    check("no error after the settings", port.query(b"ERROR?\n"), error_reply(0, "NO ERRORS"))

    # Wrong inputs: each message, then the error query.
    wrong = [
        (b"KEY?\n", 1, "HEADER NOT FOUND", "KEY?^END"),
        (b"FOO 1\n", 1, "HEADER NOT FOUND", "FOO"),
        (b"SETUP:RANGE 100\n", 1, "HEADER NOT FOUND", "SETUP:RANGE"),
        (b"SE:N1 50;IDENTIFY?\n", 1, "HEADER NOT FOUND", "IDENTIFY?^END"),
        (b"RANGE\n", 3, "PARAMETER ERROR", "RANGE^END"),
        (b"SETUP:PRESET_TIME 1,30\n", 3, "PARAMETER ERROR", "SETUP:PRESET_TIME 1,30^END"),
        (b"SETUP:PRESET_TIME 1,30,0,0\n", 2, "ILLEGAL DATA TYPE", "SETUP:PRESET_TIME 1,30,0,0^END"),
        (b'HEADER "LONG"\n', 2, "ILLEGAL DATA TYPE", "HEADER <String>^END"),
        (b"HEADER LONGER\n", 4, "CHAR DATA NOT FOUND", "HEADER LONGER^END"),
        (b"RANGE 79.99\n", 7, "NR OUT OF RANGE", "RANGE 79.99^END"),
        (b"KEY 0\n", 7, "NR OUT OF RANGE", "KEY 0^END"),
        (b"SETUP:N1 1E40\n", 7, "NR OUT OF RANGE", "SETUP:N1 1E40^END"),
        (b'FILE:DELETE? "ABCDEFGHIJKLM"\n', 9, "STRING TOO LONG", "FILE:DELETE? <String>^END"),
        (b"SETUP:" + b"A" * 79 + b"\n", 12, "OUT OF MEMORY", "^Out Of Memory"),
        (b"RANGE #1\n", 15, "UNEXPECTED BYTE", "RANGE #"),
        (b"RANGE \xc8\n", 15, "UNEXPECTED BYTE", "RANGE ^200"),
        (b"RANGE\t1 . 5\n", 15, "UNEXPECTED BYTE", "RANGE^091 ."),
        (b"\n", 16, "UNEXPECTED END DETECTED", "^10^EOI"),
        (b"RANGE 1,\n", 16, "UNEXPECTED END DETECTED", "RANGE 1,^10^EOI"),
        (b"KEY 17\n", 101, "ILLEGAL KEY NUMBER USED", ""),
    ]
    for message, number, text, context in wrong:
        port.command(message)
        check("error of %r" % message, port.query(b"ERROR?\n"), error_reply(number, text, context))
    # The first error since the last error query is kept, later ones are dropped.
    port.command(b"KEY?\nRANGE\n")
    check("first error kept", port.query(b"ERROR?\n"), error_reply(1, "HEADER NOT FOUND", "KEY?^END"))
    check("queue empty after reading", port.query(b"ERROR?\n"), error_reply(0, "NO ERRORS"))
    # An unexpected line feed inside an exponent skips the message after it up to its own line feed.
    port.command(b"RANGE 1E\nIDENTIFY?\n")
    check("skipped message sends nothing", port.quiet(), b"")
    check("error of the exponent", port.query(b"ERROR?\n"), error_reply(15, "UNEXPECTED BYTE", "RANGE 1E^10"))

    # A setting refused while the measurement runs: error 102 and nothing changed.
    port.command(b"CONTINUE\n")
    check("measuring", port.query(b"STATUS?\n"), b":STATUS MEASURING\n")
    port.command(b"RANGE 100;SETUP:N1 33;WIND_SCREEN OFF\n")
    check("refused settings changed nothing", port.query(b"RANGE?;:SETUP:N1?;WIND_SCREEN?;:STATUS?\n"),
          b":RANGE 130;:SETUP:N1 50;:SETUP:WIND_SCREEN ON;:STATUS MEASURING\n")
    check("error 102", port.query(b"ERROR?\n"), error_reply(102, "SETUP DURING MEASUREMENT"))
    check("a query answers while measuring", port.query(b"HEADER OFF;IDENTIFY?;HEADER LONG\n"), b'"KT4471"\n')
    port.command(b"PAUSE\n")
    check("paused", port.query(b"STATUS?\n"), b":STATUS PAUSED\n")
    port.command(b"RANGE 100\n")
    check("allowed when paused", port.query(b"RANGE?;ERROR?\n"), b":RANGE 100;" + error_reply(0, "NO ERRORS")[0:])


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--bindir", required=True)
    ap.add_argument("--srcdir", required=True)
    a = ap.parse_args()
    inst = Instrument(a.bindir, a.srcdir)
    try:
        st = os.stat(inst.slave_path())
        check("slave mode", oct(st.st_mode & 0o777), oct(0o600))
        port = Port(inst.link)
        try:
            run(port)
        finally:
            port.close()
        # A client that reconnects finds the instrument answering on the same link.
        port = Port(inst.link)
        try:
            check("after reconnecting", port.query(b"IDENTIFY?\n"), b':IDENTIFY "KT4471"\n')
        finally:
            port.close()
    finally:
        rc = inst.close()
    check("exit status", rc, 0)
    for f in failures:
        print("FAIL " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
