"""Every program starts headless, keeps step time exactly, and ends in order with status 0 on control
quit, SIGTERM and SIGINT; a bad option ends with status 2 and the usage."""
import os
import signal
import subprocess
import sys

from instrument import Instrument, parse_args

PROGRAMS = ["KV5101", "KV5102", "KV5103", "KV5104"]


def check(cond, what):
    if not cond:
        raise AssertionError(what)


def step_clock(bindir, program):
    with Instrument(bindir, program, clock="step") as ins:
        t0 = ins.millis()
        check(ins.millis() == t0, "%s: step time moved between runs" % program)
        ins.ok("run 5")
        t1 = ins.millis()
        check(t1 - t0 == 5000, "%s: run 5 moved time by %d ms" % (program, t1 - t0))
        check(ins.millis() == t1, "%s: step time moved after run" % program)
        check(ins.ok("time").split()[1] == "2026-03-01T10:00:05", "%s: instrument time %r" % (program, ins.ok("time")))
        ins.ok("quit")
        rc = ins.wait_exit()
        check(rc == 0, "%s: quit ended with %d" % (program, rc))


def ended_by_signal(bindir, program, sig, clock="fast"):
    with Instrument(bindir, program, clock=clock) as ins:
        ins.ok("run 2")
        ins.proc.send_signal(sig)
        rc = ins.wait_exit()
        check(rc == 0, "%s: %s ended with %d" % (program, signal.Signals(sig).name, rc))


def quit_while_measuring(bindir, how):
    """The shutdown stops a running measurement first; in step time the clock runs freely for it."""
    with Instrument(bindir, "KV5102", clock="step") as ins:
        ins.ok("run 1")
        ins.ok("key 12")   # Pause/Continue on the ready display starts a measurement
        ins.ok("run 3")
        if how == "quit":
            ins.ok("quit")
        else:
            ins.proc.send_signal(signal.SIGTERM)
        rc = ins.wait_exit()
        check(rc == 0, "quit while measuring (%s) ended with %d" % (how, rc))
        r = subprocess.run([os.path.join(bindir, "tools", "diskcheck"), os.path.join(ins.windir, "datadisk.bin")],
                           capture_output=True, text=True, timeout=30)
        check(r.returncode == 0, "disk after the shutdown: %s" % r.stdout)


def real_clock_quit(bindir):
    with Instrument(bindir, "KV5102", clock="real") as ins:
        ins.ok("run 0.3")
        ins.ok("quit")
        check(ins.wait_exit() == 0, "real clock quit")


def bad_options(bindir):
    for args in (["--bogus"], ["--clock", "slow"], ["--start-time", "2026-02-30T00:00:00"],
                 ["--start-time", "1997-12-31T23:59:59"], ["--windir"]):
        r = subprocess.run([os.path.join(bindir, "KV5102")] + args, capture_output=True, text=True, timeout=10)
        check(r.returncode == 2, "%r: status %d" % (args, r.returncode))
        check("usage: KV5102" in r.stderr, "%r: no usage in %r" % (args, r.stderr))
    r = subprocess.run([os.path.join(bindir, "KV5102"), "--help"], capture_output=True, text=True, timeout=10)
    check(r.returncode == 0 and "--control" in r.stdout, "--help")


def main():
    args = parse_args()
    for program in PROGRAMS:
        step_clock(args.bindir, program)
        ended_by_signal(args.bindir, program, signal.SIGTERM)
    ended_by_signal(args.bindir, "KV5102", signal.SIGINT)
    # Step time stands still after the run: the program waits for input and must still wake.
    ended_by_signal(args.bindir, "KV5102", signal.SIGTERM, clock="step")
    ended_by_signal(args.bindir, "KV5102", signal.SIGTERM, clock="real")
    real_clock_quit(args.bindir)
    quit_while_measuring(args.bindir, "quit")
    quit_while_measuring(args.bindir, "SIGTERM")
    bad_options(args.bindir)
    print("lifecycle: 1 passed, 0 failed")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as e:
        print("FAILED:", e)
        sys.exit(1)
