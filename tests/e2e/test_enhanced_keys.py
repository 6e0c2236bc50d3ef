"""KV5103 by its keys on a fresh Windows directory, in the step clock with the constant test data: the
measurement display after start-up; each setup screen's Ok writes SETUP_0.M03 with exactly the bytes its
keys changed; Back Erase after a paused 40 s measurement offers 15 s, steps to 10 and erases them, and
Save in File keeps the 30 s left as 001.M03, and a second Back Erase offers the 5 stored seconds left; Meas. Results on the running display does nothing; a timed
sequence of two 30 s measurements started by Pause/Continue stores 002.M03 and 003.M03 of 4,800 ticks
each by itself; Reset resets at once after 59 s of measuring and asks first after 60 s."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from ramdisk_image import read_files, tagged_record  # noqa: E402
from screen_checks import Keys, measurement_display  # noqa: E402
from screen_text import ScreenText  # noqa: E402
from step_session import Checks  # noqa: E402

DATA_FILES, SETUP, UP, DOWN, LEFT, RIGHT = 4, 6, 7, 8, 9, 10
RESET, PAUSE, MEAS_RESULTS, LEFT_SOFT, RIGHT_SOFT = 11, 12, 13, 14, 15

# The setup file: identity line, the ApplVar header, the 90-byte record and a line feed.
RECORD_AT, RECORD_SIZE = 45, 90
# Setup menu items in menu order.
GENERAL, WEIGHTINGS, STATISTICS, MEAS_CONTROL, CORR_FILTERS, INPUT_OUTPUT = range(6)
TICKS_PER_SECOND = 160

c = Checks()


# (what, menu item, keys on the screen, the bytes Ok changes) on the defaults: range 3, broadband with
# A weighting, detector 2 Peak C, statistics Fast, no sequence.
CASES = [
    ("General: range up", GENERAL, [RIGHT], {0: 4}),
    ("General: 2nd exchange rate", GENERAL, [DOWN, DOWN, RIGHT], {13: 1}),
    ("Weightings: detector 1 C", WEIGHTINGS, [DOWN, RIGHT], {31: 2, 80: 2}),
    ("Weightings: detector 2 Peak L", WEIGHTINGS, [DOWN, DOWN, RIGHT], {32: 3}),
    ("Weightings: 1/1 octave takes its memory", WEIGHTINGS, [LEFT], {53: 1, 31: 6}),
    ("Statistics: time weighting Slow", STATISTICS, [RIGHT], {14: 1}),
    ("Meas. Control: a sequence of 2", MEAS_CONTROL, [RIGHT, DOWN, RIGHT], {41: 1, 42: 1, 43: 2, 35: 2}),
    ("Corr. Filters: incidence", CORR_FILTERS, [RIGHT], {1: 1}),
    ("Input/Output: Aux 1 DC input", INPUT_OUTPUT, [RIGHT], {44: 1}),
]


def record(ins):
    data = read_files(os.path.join(ins.windir, "datadisk.bin"))["SETUP_0.M03"]
    c.true("SETUP_0 is %d bytes" % len(data), len(data) == RECORD_AT + RECORD_SIZE + 1 and data[-1:] == b"\n")
    return data[RECORD_AT:RECORD_AT + RECORD_SIZE]


def changes(before, after):
    return {i: after[i] for i in range(len(before)) if before[i] != after[i]}


def setup_screens(args, testdata):
    """Each case on a program of its own, so that every Ok starts from the defaults."""
    for what, item, keys, want in CASES:
        with Instrument(args.bindir, program="KV5103", extra=["--testdata", testdata]) as ins:
            k = Keys(ins)
            ins.ok("run 3")
            before = record(ins)
            k.press(SETUP, *([DOWN] * item), LEFT_SOFT, *keys, LEFT_SOFT)
            # Meas. Control's Ok checks the disk space first; both end on the display.
            k.press(seconds=2)
            c.eq(what, changes(before, record(ins)), want)


def data_file(files, name):
    data = files.get(name)
    if data is None:
        return None
    basic = tagged_record(data, b"mBasic")
    return struct.unpack_from("<I", basic, 8)[0] if basic else None


def measure_and_store(args, testdata):
    text = ScreenText(args.srcdir)
    small = ScreenText(args.srcdir, font=0)
    with Instrument(args.bindir, program="KV5103", extra=["--testdata", testdata]) as ins:
        k = Keys(ins)
        ins.ok("run 3")
        frame = ins.frame()
        c.true("the measurement display after start-up", measurement_display(frame))

        # Back Erase after a paused 40 s measurement.
        k.press(PAUSE, seconds=40)
        k.press(PAUSE)
        frame = k.press(MEAS_RESULTS)
        c.true("Back Erase title", small.shows(frame, "Back Erase") or text.shows(frame, "Back Erase"))
        c.true("Back Erase offers 15", text.shows(frame, "15", y=31))
        frame = k.press(LEFT)
        c.true("Left steps to 10", text.shows(frame, "10") and not text.shows(frame, "15"))
        frame = k.press(RIGHT, LEFT)
        c.true("Right and Left back to 10", text.shows(frame, "10"))
        k.press(LEFT_SOFT)
        # Save in File keeps what is left.
        k.press(DATA_FILES, LEFT_SOFT, seconds=2)
        # Cancel leaves the measurement as it is: a second Back Erase is closed without erasing.
        frame = k.press(MEAS_RESULTS)
        c.true("Back Erase again, offering the 5 stored seconds left",
               (small.shows(frame, "Back Erase") or text.shows(frame, "Back Erase")) and text.shows(frame, "5", y=31)
               and not text.shows(frame, "15"))
        k.press(RIGHT_SOFT)
        k.press(DATA_FILES, LEFT_SOFT, seconds=2)

        # A running measurement: Meas. Results does nothing, the display stays.
        k.press(RESET)
        k.press(PAUSE, seconds=2)
        frame = k.press(MEAS_RESULTS)
        c.true("Meas. Results while running opens no Back Erase",
               not small.shows(frame, "Back Erase") and not text.shows(frame, "Back Erase"))
        k.press(PAUSE)
        ins.ok("quit")
        ins.wait_exit()
        files = read_files(os.path.join(ins.windir, "datadisk.bin"))
        c.eq("001.M03: the 40 s less the 10 erased", data_file(files, "001.M03"), 30 * TICKS_PER_SECOND)
        c.eq("002.M03: unchanged by the cancelled Back Erase", data_file(files, "002.M03"), 30 * TICKS_PER_SECOND)


def sequence(args, testdata):
    """A timed sequence of two 30 s measurements, set on Meas. Control and started by Pause/Continue,
    stores both by itself and stops."""
    with Instrument(args.bindir, program="KV5103", extra=["--testdata", testdata]) as ins:
        k = Keys(ins)
        ins.ok("run 3")
        k.press(SETUP, *([DOWN] * MEAS_CONTROL), LEFT_SOFT, RIGHT, DOWN, RIGHT, LEFT_SOFT, seconds=2)
        k.press(MEAS_RESULTS)   # Ok went back to the Setup menu
        k.press(PAUSE, seconds=75)
        ins.ok("quit")
        ins.wait_exit()
        files = read_files(os.path.join(ins.windir, "datadisk.bin"))
        c.eq("the sequence's files", [data_file(files, n) for n in ("001.M03", "002.M03")],
             [30 * TICKS_PER_SECOND] * 2)
        c.true("no third file of the sequence", "003.M03" not in files)


def reset_warning(args, testdata):
    """Reset after 59 s resets at once (the display stays), after 60 s it asks first."""
    for seconds, asks in ((59, False), (60, True)):
        with Instrument(args.bindir, program="KV5103", extra=["--testdata", testdata]) as ins:
            k = Keys(ins)
            ins.ok("run 3")
            k.press(PAUSE, seconds=seconds)
            k.press(PAUSE)
            frame = k.press(RESET)
            c.eq("a warning box after %d s" % seconds, not measurement_display(frame), asks)
            if asks:
                frame = k.press(RIGHT_SOFT)
                c.true("Cancel returns to the display", measurement_display(frame))


def main():
    args = parse_args()
    testdata = os.path.join(args.srcdir, "source", "testdata", "fixtures", "constant")
    setup_screens(args, testdata)
    measure_and_store(args, testdata)
    sequence(args, testdata)
    reset_warning(args, testdata)
    return c.report()


if __name__ == "__main__":
    sys.exit(main())
