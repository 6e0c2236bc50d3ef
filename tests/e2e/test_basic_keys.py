"""KV5104 by its keys on the step clock: the Weightings screen steps the combined bandwidth and time
weighting under "BW/TW:" and its Ok writes both into SETUP_0.M04; with the Meas. Control sequence on
(one measurement of 00:00:30) Pause/Continue makes a timed measurement that stores exactly one data
file and stops; the file has the records of the Basic SLM program and -30000 at the exact offsets of
the results the selected time weighting (Slow) does not produce; Save in File of the Data Files menu
then keeps the live results as the next file, blanked alike."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import parse_args  # noqa: E402
from screen_text import ScreenText  # noqa: E402
from step_session import Checks, Session  # noqa: E402
import ramdisk_image  # noqa: E402

DATA_FILES, SETUP, UP, DOWN, LEFT, RIGHT = 4, 6, 7, 8, 9, 10
PAUSE, MEAS_RESULTS, LEFT_SOFT, RIGHT_SOFT = 12, 13, 14, 15
WEIGHTINGS, MEAS_CONTROL = 1, 2   # Setup menu items
RECORD_AT = 45                    # the setup record in its file, after the identity and ApplVar lines
BLANK = -30000

# The data file: identity line (20), then each record as its 25-byte header line, its data and a line
# feed; the data of each record from its file offset.
MSETUP_AT = 20 + 30 + 52 + 52 + 25            # 179
MBASIC_AT = MSETUP_AT + 79 + 1 + 25           # 284
MDECT1_AT = MBASIC_AT + 23 + 1 + 25           # 333
# With the selection Slow: (what, file offset, 16-bit or float) that must hold -30000.
BLANKED = [
    ("AUX 1", MBASIC_AT + 19, "h"), ("AUX 2", MBASIC_AT + 21, "h"),
    ("LIeq", MDECT1_AT + 2, "h"), ("LImax", MDECT1_AT + 4, "h"), ("LImin", MDECT1_AT + 6, "h"),
    ("LFmax", MDECT1_AT + 8, "h"), ("LFmin", MDECT1_AT + 10, "h"), ("LTM5", MDECT1_AT + 18, "h"),
    ("LAV Fast", MDECT1_AT + 20, "h"), ("LAIeq - LAeq", MDECT1_AT + 32, "h"), ("LCeq - LAeq", MDECT1_AT + 34, "h"),
    ("LTM5 - LAeq", MDECT1_AT + 36, "h"), ("dose with LAV Fast", MDECT1_AT + 42, "f"),
] + [("LN%02d" % (i + 1), MDECT1_AT + 50 + 2 * i, "h") for i in range(7)]
# What Slow produces and keeps.
KEPT = [("Leq", MDECT1_AT + 0), ("LSmax", MDECT1_AT + 12), ("LSmin", MDECT1_AT + 14), ("LAV Slow", MDECT1_AT + 22)]

c = Checks()


def files_of(s):
    return ramdisk_image.read_files(os.path.join(s.windir, "datadisk.bin"))


def data_files(s):
    return sorted(n for n in files_of(s) if n.endswith(".M04") and n[:3].isdigit())


def setup_record(s):
    f = files_of(s)["SETUP_0.M04"]
    c.eq("SETUP_0.M04 size", len(f), 136)
    return f[RECORD_AT:RECORD_AT + 90]


def bw_tw(s, text):
    s.keys(SETUP, *([DOWN] * WEIGHTINGS), LEFT_SOFT)
    frame = s.ins.frame()
    c.true("Weightings: no \"BW/TW:\" label", text.shows(frame, "BW/TW:", y=31))
    c.true("Weightings: BB/F not highlighted at the right", text.shows(frame, "BB/F", inverse=True, right=127))
    s.keys(RIGHT)
    c.true("Weightings: Right did not give BB/S: %r" % text.line(s.ins.frame(), 31),
           text.shows(s.ins.frame(), "BB/S", inverse=True, right=127))
    s.keys(LEFT_SOFT)   # Ok: back to the Setup menu
    rec = setup_record(s)
    c.eq("selection after Ok (byte 33)", rec[33], 1)
    c.eq("bandwidth after Ok (byte 53)", rec[53], 2)
    # The remote time weighting reads the same selection, and sets what the screen then shows.
    c.eq("TIME_WGT? after BW/TW by keys", s.query(b"TIME_WGT?\n"), b":TIME_WGT SLOW\n")
    s.command(b"TIME_WGT FAST\n")
    s.keys(MEAS_RESULTS)
    s.keys(SETUP, *([DOWN] * WEIGHTINGS), LEFT_SOFT)
    c.true("Weightings after TIME_WGT FAST: %r" % text.line(s.ins.frame(), 31),
           text.shows(s.ins.frame(), "BB/F", inverse=True, right=127))
    s.keys(RIGHT_SOFT)   # Cancel: back to the Setup menu
    s.keys(MEAS_RESULTS)
    s.command(b"TIME_WGT SLOW\n")   # the selection the sequence below stores


def sequence(s):
    s.keys(SETUP, *([DOWN] * MEAS_CONTROL), LEFT_SOFT)
    s.keys(RIGHT)        # Sequence On
    s.keys(DOWN, LEFT)   # the hours of 00:00:30 back: 99:59:59 ...
    s.keys(RIGHT)        # ... and forward again: 00:00:30
    s.keys(LEFT_SOFT)    # Ok: the space check passes, the setup is applied
    rec = setup_record(s)
    c.eq("sequence on (byte 41)", rec[41], 1)
    c.eq("No. of Meas. (bytes 35, 36)", struct.unpack_from("<h", rec, 35)[0], 1)
    c.eq("preset time (bytes 37..40)", struct.unpack_from("<I", rec, 37)[0], 30)
    s.keys(MEAS_RESULTS)
    c.eq("no data file before the measurement", data_files(s), [])
    s.keys(PAUSE)
    c.eq("measuring", s.query(b"STATUS?\n"), b":STATUS MEASURING\n")
    s.run(40)
    c.eq("one data file after the timed measurement", data_files(s), ["001.M04"])
    c.eq("stopped", s.query(b"STATUS?\n"), b":STATUS PAUSED\n")
    s.run(40)
    c.eq("still one data file", data_files(s), ["001.M04"])
    return files_of(s).get("001.M04", b"")


def save_in_file(s):
    s.keys(DATA_FILES, LEFT_SOFT, seconds=3)   # the first item: Save in File
    c.eq("Save in File keeps the next number", data_files(s), ["001.M04", "002.M04"])
    return files_of(s).get("002.M04", b"")


def stored_file(data):
    c.eq("data file size with a peak detector 2", len(data), 430)
    if len(data) != 430:
        return
    c.eq("identity", data[:20], b"KT4471,KV5104,1,0,2\n")
    c.eq("mSetup at", data.index(b"mSetup"), MSETUP_AT - 25)
    c.eq("mBasic at", data.index(b"mBasic"), MBASIC_AT - 25)
    c.eq("mDect1 at", data.index(b"mDect1"), MDECT1_AT - 25)
    c.eq("mDect2Peak at", data.index(b"mDect2Peak"), 398)
    c.true("no mBBStat and no mDect2", b"mBBStat" not in data and b"mDect2 " not in data)
    c.eq("selection in mSetup", data[MSETUP_AT + 33], 1)
    for what, at, kind in BLANKED:
        value = struct.unpack_from("<" + kind, data, at)[0]
        c.eq("%s at %d" % (what, at), value, BLANK)
    for what, at in KEPT:
        value = struct.unpack_from("<h", data, at)[0]
        c.true("%s at %d blanked or empty: %d" % (what, at, value), value > 0)


def main():
    args = parse_args()
    text = ScreenText(args.srcdir)
    with Session(args.bindir, args.srcdir, program="KV5104") as s:
        bw_tw(s, text)
        stored = sequence(s)
        saved = save_in_file(s)
        s.quit()
    for data in (stored, saved):
        stored_file(data)
    return c.report()


if __name__ == "__main__":
    sys.exit(main())
