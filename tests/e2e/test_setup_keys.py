"""The setup protocol by keys on a fresh Windows directory: the Range screen from the Range key, Ok
makes the stepped range active and rewrites SETUP_0 (a restart on the same directory keeps it), Cancel
leaves it; the screen shows the range row in place of the display."""
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from test_remote import Port  # noqa: E402

RANGE, LEFT, RIGHT, LEFT_SOFT, RIGHT_SOFT = 5, 9, 10, 14, 15
failures = []


def check(what, got, want):
    if got != want:
        failures.append("%s:\n  got  %r\n  want %r" % (what, got, want))


def keys(inst, *codes):
    for k in codes:
        inst.ok("key %d" % k)
        inst.ok("run 1")


def pixel(frame, x, y):
    return (frame[y * 16 + x // 8] >> (7 - x % 8)) & 1


def wait_link(path):
    deadline = time.time() + 20
    while not os.path.islink(path) and time.time() < deadline:
        time.sleep(0.05)


def main():
    args = parse_args()
    testdata = os.path.join(args.srcdir, "source", "testdata")
    extra = ["--testdata", testdata]
    with Instrument(args.bindir, clock="fast", extra=extra) as inst:
        link = os.path.join(inst.windir, "COM2")
        wait_link(link)
        port = Port(link)
        try:
            inst.ok("run 2")
            check("default range", port.query(b"RANGE?\n"), b":RANGE 110\n")
            keys(inst, RANGE)
            frame = inst.frame()
            # The single Range row: its label at the left of row 31, nothing on the rows below.
            check("range label", any(pixel(frame, x, y) for x in range(0, 36) for y in range(24, 32)), True)
            check("rows below empty", any(pixel(frame, x, y) for x in range(0, 128) for y in range(33, 64)), False)
            keys(inst, RIGHT, RIGHT_SOFT)
            check("cancel keeps the range", port.query(b"RANGE?\n"), b":RANGE 110\n")
            keys(inst, RANGE, RIGHT, LEFT_SOFT)
            check("ok makes it active", port.query(b"RANGE?\n"), b":RANGE 120\n")
            keys(inst, RANGE, LEFT, LEFT, LEFT_SOFT)
            check("two steps down", port.query(b"RANGE?\n"), b":RANGE 100\n")
        finally:
            port.close()
        inst.ok("quit")
        inst.wait_exit()
        # The next program makes its own link; one left behind must not be taken for it.
        if os.path.lexists(link):
            os.unlink(link)
        with Instrument(args.bindir, clock="fast", windir=inst.windir, extra=extra) as again:
            wait_link(link)
            port = Port(link)
            try:
                again.ok("run 2")
                check("SETUP_0 kept the accepted range", port.query(b"RANGE?\n"), b":RANGE 100\n")
            finally:
                port.close()
            again.ok("quit")
            again.wait_exit()
    for f in failures:
        print("FAIL " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
