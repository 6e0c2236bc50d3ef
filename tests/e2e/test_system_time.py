"""KV5102 headless in step mode, the remote interface on its COM2 pseudo-terminal: SYSTEM:TIME? answers
the instrument's date and time (the start time plus the instrument time that has passed), and
SYSTEM:TIME, which only the instrument's clock chip would take, leaves that clock as it was."""
import os
import sys

from instrument import Instrument, parse_args
from test_remote import Port


def check(cond, what):
    if not cond:
        raise AssertionError(what)


def query(ins, port, message):
    """Sends a message over the port while instrument time stands still; returns the response line."""
    port.s.write(message)
    ins.ok("run 1")
    echo = port.read_line()
    check(echo == message, "echo %r of %r" % (echo, message))
    return port.read_line()


def clock_fields(ins):
    """The instrument's date and time from the control channel, as the reply lists them."""
    stamp = ins.ok("time").split()[1]
    date, clock = stamp.split("T")
    y, mo, d = (int(v) for v in date.split("-"))
    h, mi, s = (int(v) for v in clock.split(":"))
    return "%d,%d,%d,%d,%d,%d" % (y, mo, d, h, mi, s)


def main():
    args = parse_args()
    with Instrument(args.bindir, "KV5102", clock="step", start_time="2026-03-01T10:00:00") as ins:
        ins.ok("run 1")
        link = os.path.join(ins.windir, "COM2")
        port = Port(os.path.realpath(link))
        try:
            before = clock_fields(ins)
            got = query(ins, port, b"SYSTEM:TIME?\n")
            # The query was answered within the one second that run let pass.
            after = clock_fields(ins)
            check(got.decode() in (":SYSTEM:TIME %s\n" % before, ":SYSTEM:TIME %s\n" % after),
                  "SYSTEM:TIME? %r, clock %s .. %s" % (got, before, after))

            port.s.write(b"SYSTEM:TIME 2031,2,31,23,59,59\n")
            ins.ok("run 1")
            port.read_line()   # the echo; a setting has no response
            got = query(ins, port, b"SYSTEM:TIME?\n")
            now = clock_fields(ins)
            check(got.decode().startswith(":SYSTEM:TIME 2026,3,1,10,0,"), "the clock moved: %r" % got)
            check(now.startswith("2026,3,1,10,0,"), "the instrument's clock moved: %s" % now)
            check(query(ins, port, b"ERROR?\n").startswith(b':ERROR 0,"NO ERRORS'), "an error was queued")
        finally:
            port.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
