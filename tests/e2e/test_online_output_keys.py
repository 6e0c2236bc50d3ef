"""On-line output of a logged measurement on KV5102's COM2 pseudo-terminal (step clock, fresh Windows
directory): with the log destination set to the interface, a 1 s logging period and a preset log time of
a few seconds set over the port, the Pause key starts the measurement; the port then carries the two
header lines of the logged parameters and one record line a period, numbered from 1, never ahead of the
periods that have passed; the end of the log time sends the last lines and hands the port back to remote
control."""
import os
import re
import select
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from test_remote import Port  # noqa: E402

PAUSE = 12
PERIODS = 5   # the preset log time in seconds, with one record a second
HEADER = [b"#,LAeq,LAFMax,LAFMin,LCpkmax\n", b",dB,dB,dB,dB\n"]   # the default logging parameters
RECORD = re.compile(rb"^(\d+),(-?\d+\.\d),(-?\d+\.\d),(-?\d+\.\d),(-?\d+\.\d)\n$")
failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))


def wait_link(path):
    deadline = time.time() + 20
    while not os.path.islink(path) and time.time() < deadline:
        time.sleep(0.05)


def available(port, wait):
    """The bytes that arrive within the wait (0 or more)."""
    data = b""
    deadline = time.time() + wait
    while True:
        left = deadline - time.time()
        if left <= 0 or not select.select([port.s.fileno()], [], [], left)[0]:
            return data
        chunk = port.s.read(4096)
        if not chunk:
            return data
        data += chunk


def exchange(inst, port, message, want_lines):
    """Sends a message and steps the clock until its echo and want_lines reply lines have arrived."""
    port.s.write(message)
    data = b""
    deadline = time.time() + 30
    while time.time() < deadline:
        if data.startswith(message) and data[len(message):].count(b"\n") >= want_lines:
            break
        inst.ok("run 0.2")
        data += available(port, 0.2)
    check("echo of %r" % message, data[:len(message)], message)
    return data[len(message):]


def split_lines(data):
    lines = data.split(b"\n")
    return [line + b"\n" for line in lines[:-1]] + ([lines[-1]] if lines[-1] else [])


def check_records(records):
    for i, line in enumerate(records):
        m = RECORD.match(line)
        if m is None:
            failures.append("record line form: %r" % line)
            continue
        check("log number of %r" % line, int(m.group(1)), i + 1)
        leq, fmax, fmin, peak = (float(v) for v in m.groups()[1:])
        if not (20.0 <= fmin <= leq <= fmax <= 150.0 and 20.0 <= peak <= 150.0):
            failures.append("implausible levels in %r" % line)


def main():
    args = parse_args()
    extra = ["--testdata", os.path.join(args.srcdir, "source", "testdata")]
    with Instrument(args.bindir, clock="step", extra=extra) as inst:
        link = os.path.join(inst.windir, "COM2")
        wait_link(link)
        port = Port(link)
        try:
            for setting in (b"SETUP:DESTINATION INTERFACE\n", b"SETUP:LOGGED_EVERY_NORMAL 0,1\n",
                            b"SETUP:LOG_MEAS_TIME PRESET;LOG_TIME 0,0,%d\n" % PERIODS):
                exchange(inst, port, setting, 0)
            check("settings taken", exchange(inst, port, b"SETUP:DESTINATION?;LOG_MEAS_TIME?;LOGGED_EVERY_NORMAL?\n", 1),
                  b":SETUP:DESTINATION INTERFACE;:SETUP:LOG_MEAS_TIME PRESET;:SETUP:LOGGED_EVERY_NORMAL 0,1\n")
            check("nothing unasked", available(port, 0.1), b"")

            inst.ok("key %d" % PAUSE)
            out = b""
            # One second at a time: a record can only follow the period it closes, and while the
            # measurement runs each line goes out when the next one comes (the start takes up to a
            # second, the record of the first period a second more).
            for second in range(1, PERIODS + 3):
                inst.ok("run 1")
                out += available(port, 0.2)
                records = max(0, len(split_lines(out)) - len(HEADER))
                if records > second or (second <= PERIODS and records < second - 3):
                    failures.append("%d records after %d s: %r" % (records, second, out))
            # The end of the log time sends what was held; wait for all of it, then the port is remote again.
            deadline = time.time() + 30
            while len(split_lines(out)) < len(HEADER) + PERIODS and time.time() < deadline:
                inst.ok("run 0.5")
                out += available(port, 0.2)
            lines = split_lines(out)
            check("header lines", lines[:len(HEADER)], HEADER)
            check("one record a period", len(lines) - len(HEADER), PERIODS)
            check_records(lines[len(HEADER):])
            inst.ok("run 1")
            check("nothing after the end", available(port, 0.2), b"")
            check("remote control after the end", exchange(inst, port, b"IDENTIFY?;STATUS?\n", 1),
                  b':IDENTIFY "KT4471";:STATUS PAUSED\n')
        finally:
            port.close()
        inst.ok("quit")
        check("exit status", inst.wait_exit(), 0)
    for f in failures:
        print("FAIL " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
