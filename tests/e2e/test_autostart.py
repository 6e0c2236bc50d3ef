"""Auto start of KV5102 on the step clock: the remote auto-start commands leave the exact 56 bytes of
AUTOSTRT.SYS, with device errors 105 (date out of range), 106 (another application's or an empty entry)
and 107 (the file cannot be written on a full disk); the Auto Start screen's Ok keeps a foreign entry;
Power with an entry due from 45 s to a month ahead shows "Auto Start activated" and counts down for
about 10 s of instrument time before the program ends, and without one it ends at once."""
import os
import shutil
import struct
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import parse_args  # noqa: E402
from step_session import Checks, Session  # noqa: E402
import ramdisk_image  # noqa: E402

POWER, SETUP, UP, LEFT_SOFT = 1, 6, 7, 14
START = "2026-03-01T10:00:00"
c = Checks()


def entry(app, year, month, day, hour, minute, second, setup):
    return app.ljust(6, b"\0") + struct.pack("<BBHBBB", day, month, year, hour, minute, second) + bytes([setup])


EMPTY = bytes(14)
DEFAULT = entry(b"", 1998, 1, 1, 0, 0, 0, 1)   # what an unreadable file gives


def error(session):
    """The number of the ERROR? reply."""
    reply = session.query(b"ERROR?\n")
    return int(reply.split(b" ")[1].split(b",")[0])


# (command, the error number after it)
COMMANDS = [
    (b"SETUP:AUTO_START_1:APPLICATION CURRENT_KV\n", 0),
    (b"SETUP:AUTO_START_1:TIME 2026,3,1,12,30,15\n", 0),
    (b"SETUP:AUTO_START_1:SETUP_NO 3\n", 0),
    (b"SETUP:AUTO_START_1:SETUP_NO 5\n", 7),                  # outside the command's own range
    (b"SETUP:AUTO_START_1:TIME 2026,4,2,10,0,0\n", 105),      # beyond a month ahead
    (b"SETUP:AUTO_START_1:TIME 2026,2,28,10,0,0\n", 105),     # before now
    (b"SETUP:AUTO_START_1:TIME 2026,2,30,10,0,0\n", 105),     # no such day
    (b"SETUP:AUTO_START_3:SETUP_NO 2\n", 106),                # an empty entry is not this program's
    (b"SETUP:AUTO_START_3:TIME 2026,3,2,8,0,0\n", 106),
    (b"SETUP:AUTO_START_4:APPLICATION CURRENT_KV\n", 0),
    (b"SETUP:AUTO_START_4:TIME 2026,3,20,23,59,59\n", 0),
    (b"SETUP:AUTO_START_4:SETUP_NO 4\n", 0),
    (b"SETUP:AUTO_START_4:APPLICATION NONE\n", 0),
    (b"SETUP:AUTO_START_2:APPLICATION CURRENT_KV\n", 0),
    (b"SETUP:AUTO_START_2:TIME 2026,3,31,1,2,3\n", 0),
]
WANT_FILE = (entry(b"KV5102", 2026, 3, 1, 12, 30, 15, 3) + entry(b"KV5102", 2026, 3, 31, 1, 2, 3, 1) + DEFAULT
             + entry(b"", 2026, 3, 20, 23, 59, 59, 4))


def remote_table(args, tmp):
    with Session(args.bindir, args.srcdir, start_time=START) as s:
        for command, number in COMMANDS:
            s.command(command)
            got = s.query(b"ERROR?\n")
        c.eq("error after %r: %r" % (command, got), int(got.split(b" ")[1].split(b",")[0]), number)
        c.eq("AUTO_START_1?", s.query(b"SETUP:AUTO_START_1?\n"), b':SETUP:AUTO_START_1 2026,3,1,12,30,15,"KV5102",3\n')
        c.eq("AUTO_START_3? of an empty entry", s.query(b"SETUP:AUTO_START_3?\n"), b':SETUP:AUTO_START_3 1998,1,1,0,0,0,"",1\n')
        files = s.quit()
        c.eq("AUTOSTRT.SYS", files.get("AUTOSTRT.SYS"), WANT_FILE)
        shutil.copytree(s.windir, os.path.join(tmp, "planned"), symlinks=True, ignore=shutil.ignore_patterns("COM*"))
    return os.path.join(tmp, "planned")


def full_disk(args, tmp):
    with Session(args.bindir, args.srcdir, start_time=START) as s:
        s.quit()
        win = os.path.join(tmp, "full")
        shutil.copytree(s.windir, win, symlinks=True, ignore=shutil.ignore_patterns("COM*"))
    ramdisk_image.fill_disk(os.path.join(win, "datadisk.bin"))
    with Session(args.bindir, args.srcdir, windir=win, start_time=START) as s:
        s.command(b"SETUP:AUTO_START_1:APPLICATION CURRENT_KV\n")
        c.eq("a setter on a full disk", s.query(b"ERROR?\n")[:38], b':ERROR 107,"FILE WRITE ERROR         "')
        files = s.quit()
        c.true("no whole AUTOSTRT.SYS on the full disk", len(files.get("AUTOSTRT.SYS", b"")) < 56)


def foreign_entry(args, tmp):
    with Session(args.bindir, args.srcdir, start_time=START) as s:
        s.quit()
        win = os.path.join(tmp, "foreign")
        shutil.copytree(s.windir, win, symlinks=True, ignore=shutil.ignore_patterns("COM*"))
    foreign = entry(b"KV5101", 2026, 3, 5, 7, 0, 0, 2)
    # Zero entries: their setup number 0 is brought into 1..4 by wrapping to 4.
    WRAPPED = EMPTY[:13] + bytes([4])
    ramdisk_image.add_file(os.path.join(win, "datadisk.bin"), "AUTOSTRT.SYS", EMPTY + foreign + EMPTY + EMPTY)
    with Session(args.bindir, args.srcdir, windir=win, start_time=START) as s:
        s.command(b"SETUP:AUTO_START_2:APPLICATION CURRENT_KV\n")
        c.eq("taking another application's entry", error(s), 106)
        s.command(b"SETUP:AUTO_START_2:SETUP_NO 1\n")
        c.eq("changing another application's entry", error(s), 106)
        s.command(b"SETUP:AUTO_START_1:APPLICATION CURRENT_KV\n")
        s.command(b"SETUP:AUTO_START_1:TIME 2026,3,1,11,0,0\n")
        c.eq("an own entry beside it", error(s), 0)
        # The Auto Start screen (Setup menu, three up from its first item) and its Ok.
        s.keys(SETUP, UP, UP, UP, LEFT_SOFT, LEFT_SOFT, seconds=2)
        c.eq("Auto Start screen shown", "action" in s.debug_text(), False)
        files = s.quit()
        c.eq("the screen's Ok keeps the foreign entry", files.get("AUTOSTRT.SYS"),
             entry(b"KV5102", 2026, 3, 1, 11, 0, 0, 4) + foreign + WRAPPED + WRAPPED)


def power_down(args, planned, tmp):
    """Power with the planned entries: the first due is at 12:30:15 of the start day."""
    win = os.path.join(tmp, "power")
    shutil.copytree(planned, win, symlinks=True)
    with Session(args.bindir, args.srcdir, windir=win, start_time=START) as s:
        start_ms = s.ins.millis()
        s.keys(POWER, seconds=0.5)
        text = s.debug_text()
        c.true("Auto Start activated noted: %r" % text[-300:], "auto start activated, KV5102 12:30:15" in text)
        s.port.close()
        s.port = None
        seconds = 0
        try:
            while s.ins.proc.poll() is None and seconds < 30:
                s.ins.cmd("run 1")
                seconds += 1
        except (RuntimeError, OSError):
            pass
        c.eq("exit status", s.ins.wait_exit(), 0)
        c.true("the countdown took %d s, not about 10 s" % seconds, 9 <= seconds <= 12)
        del start_ms
    # Nothing due (a fresh disk): Power ends the program at once.
    with Session(args.bindir, args.srcdir, start_time=START) as s:
        s.port.close()
        s.port = None
        seconds = 0
        try:
            s.ins.cmd("key %d" % POWER)
            while s.ins.proc.poll() is None and seconds < 30:
                s.ins.cmd("run 1")
                seconds += 1
        except (RuntimeError, OSError):
            pass
        c.eq("exit status without a due entry", s.ins.wait_exit(), 0)
        c.true("ended at once, not after %d s" % seconds, seconds <= 3)
        c.true("no Auto Start without a due entry", "auto start activated" not in s.debug_text())


def main():
    args = parse_args()
    with tempfile.TemporaryDirectory(prefix="t4471-autostart-") as tmp:
        planned = remote_table(args, tmp)
        full_disk(args, tmp)
        foreign_entry(args, tmp)
        power_down(args, planned, tmp)
    return c.report()


if __name__ == "__main__":
    sys.exit(main())
