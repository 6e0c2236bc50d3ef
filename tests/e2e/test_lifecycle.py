"""Every program starts headless, keeps step time exactly, and ends in order with status 0 on control
quit, SIGTERM, SIGINT and the end of --control - input, leaving neither the COM2 link nor the control
socket behind; a bad option ends with status 2 and the usage, and --control never removes a file that
is no socket. The start time holds on the real clock too; missing test data is named on stderr."""
import os
import signal
import subprocess
import sys
import tempfile

from instrument import Instrument, parse_args

PROGRAMS = ["KV5101", "KV5102", "KV5103", "KV5104"]


def check(cond, what):
    if not cond:
        raise AssertionError(what)


def nothing_left(ins, what):
    check(not os.path.lexists(os.path.join(ins.windir, "COM2")), "%s: the COM2 link is left" % what)
    check(not os.path.exists(ins.control_path), "%s: the control socket is left" % what)


def step_clock(bindir, program):
    with Instrument(bindir, program, clock="step") as ins:
        t0 = ins.millis()
        check(ins.millis() == t0, "%s: step time moved between runs" % program)
        ins.ok("run 5")
        t1 = ins.millis()
        check(t1 - t0 == 5000, "%s: run 5 moved time by %d ms" % (program, t1 - t0))
        check(ins.millis() == t1, "%s: step time moved after run" % program)
        check(ins.ok("time").split()[1] == "2026-03-01T10:00:05", "%s: instrument time %r" % (program, ins.ok("time")))
        check(os.path.islink(os.path.join(ins.windir, "COM2")), "%s: no COM2 link while running" % program)
        ins.ok("quit")
        rc = ins.wait_exit()
        check(rc == 0, "%s: quit ended with %d" % (program, rc))
        nothing_left(ins, "%s after quit" % program)


def ended_by_signal(bindir, program, sig, clock="fast"):
    with Instrument(bindir, program, clock=clock) as ins:
        ins.ok("run 2")
        ins.proc.send_signal(sig)
        rc = ins.wait_exit()
        check(rc == 0, "%s: %s ended with %d" % (program, signal.Signals(sig).name, rc))
        nothing_left(ins, "%s after %s" % (program, signal.Signals(sig).name))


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


def control_stdin_end(bindir):
    """The end of --control - input is a quit, after every line before it has been answered."""
    with tempfile.TemporaryDirectory(prefix="t4471-stdin-") as tmp:
        windir = os.path.join(tmp, "win")
        r = subprocess.run([os.path.join(bindir, "KV5102"), "--headless", "--clock", "step", "--windir", windir,
                            "--drive", tmp, "--control", "-", "--start-time", "2026-03-01T10:00:00"],
                           input="run 2\ntime", capture_output=True, text=True, timeout=60)
        check(r.returncode == 0, "end of --control - input: status %d" % r.returncode)
        lines = r.stdout.splitlines()
        check(len(lines) == 2 and lines[0] == "ok" and lines[1].endswith("2026-03-01T10:00:02"),
              "end of --control - input: answers %r" % lines)
        check(not os.path.lexists(os.path.join(windir, "COM2")), "end of --control - input: the COM2 link is left")


def control_path_not_a_socket(bindir):
    with tempfile.TemporaryDirectory(prefix="t4471-notsock-") as tmp:
        path = os.path.join(tmp, "notes.txt")
        with open(path, "w") as f:
            f.write("mine")
        r = subprocess.run([os.path.join(bindir, "KV5102"), "--headless", "--windir", os.path.join(tmp, "win"),
                            "--control", path], capture_output=True, text=True, timeout=20)
        check(r.returncode == 2, "--control on a plain file: status %d" % r.returncode)
        check("not a socket" in r.stderr, "--control on a plain file: %r" % r.stderr)
        with open(path) as f:
            check(f.read() == "mine", "--control changed the plain file")


def real_clock_start_time(bindir):
    with Instrument(bindir, "KV5102", clock="real", start_time="2030-06-15T08:30:00") as ins:
        ins.ok("run 0.5")
        stamp = ins.ok("time").split()[1]
        check(stamp in ("2030-06-15T08:30:00", "2030-06-15T08:30:01"), "real clock with --start-time: %r" % stamp)


def missing_test_data(bindir):
    with Instrument(bindir, "KV5102", clock="step", extra=["--testdata", "/nonexistent-t4471"]) as ins:
        ins.ok("run 1")
        ins.ok("quit")
        ins.wait_exit()
        err = ins.proc.stderr.read().decode(errors="replace")
        check("/nonexistent-t4471/ch01.prn" in err, "missing test data not named on stderr: %r" % err)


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
    control_stdin_end(args.bindir)
    control_path_not_a_socket(args.bindir)
    real_clock_start_time(args.bindir)
    missing_test_data(args.bindir)
    print("lifecycle: 1 passed, 0 failed")


if __name__ == "__main__":
    try:
        main()
    except AssertionError as e:
        print("FAILED:", e)
        sys.exit(1)
