"""Headless KV5102 on a fresh Windows directory: the screen-dump key writes a PCX picture, Power is
refused while a measurement runs, and Power on the ready display ends the program with status 0 (no
auto start is due); after a minute of continuous logging to file it first asks, and a second Power (what
closing a window presses) confirms and ends the program."""
import glob
import os
import sys
import time

from instrument import Instrument, parse_args


def check(cond, what):
    if not cond:
        raise AssertionError(what)


def still_running(ins, seconds):
    ins.ok("run %d" % seconds)
    return ins.proc.poll() is None


def main():
    args = parse_args()
    with Instrument(args.bindir, "KV5102", clock="real") as ins:
        ins.ok("run 2")
        check(ins.proc.poll() is None, "the program ended at start")

        ins.ok("key 96")
        ins.ok("run 1")
        dumps = glob.glob(os.path.join(ins.drive, "IMAGE", "*.PCX"))
        check(len(dumps) == 1, "screen dump files: %r" % dumps)
        with open(dumps[0], "rb") as f:
            head = f.read(4)
        check(head[0] == 0x0A and head[3] == 1, "not a 1-bit PCX picture: %r" % head)

        # Start a measurement: Power is refused while it runs.
        ins.ok("key 12")
        check(still_running(ins, 2), "ended while starting")
        ins.ok("key 1")
        check(still_running(ins, 2), "Power ended a running measurement")
        ins.ok("key 12")   # pause: the ready display again
        check(still_running(ins, 2), "ended after the pause")

        try:
            ins.cmd("key 1")
            ins.cmd("run 1")
        except (RuntimeError, OSError):
            pass   # the program may close the channel before it answers
        rc = ins.wait_exit(timeout=30)
        check(rc == 0, "Power ended the program with status %d" % rc)

    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        ins.ok("run 2")
        ins.ok("key 12")
        ins.ok("run 65")
        ins.ok("key 12")   # paused with 65 s of unsaved logged data
        ins.ok("run 2")
        ins.ok("key 1")    # the power question
        check(still_running(ins, 2), "Power ended the program without asking")
        with open(ins.debug_log, encoding="latin-1") as f:
            check("power question" in f.read(), "no power question")
        try:
            ins.cmd("key 1")   # Power on the question: Ok
            ins.cmd("run 1")
        except (RuntimeError, OSError):
            pass
        rc = ins.wait_exit(timeout=30)
        check(rc == 0, "Power on the question ended the program with status %d" % rc)
    return 0


if __name__ == "__main__":
    sys.exit(main())
