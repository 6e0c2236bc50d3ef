"""The setup screens of KV5102 by keys on a fresh Windows directory, in the step clock: every screen of
the Setup menu opens with its title, its first field highlighted and the soft keys "Ok" / "Cancel"; Ok
rewrites SETUP_0 with exactly the fields the keys changed (the record is read back from the image);
Cancel, Meas. Results and Set-up leave it byte-identical, and Set-up opens the next item's screen; rows
that the setup hides are blank; the Parameters list has "Select" / "Close" and its editor writes an
entry that the next data file logs; after a minute of logging to file Ok shows the reset warning, whose
Cancel keeps the edits and whose Ok resets."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from ramdisk_image import read_files, tagged_record  # noqa: E402
from screen_checks import Keys, measurement_display, pixel  # noqa: E402

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)


SETUP, UP, DOWN, LEFT, RIGHT = 6, 7, 8, 9, 10
RESET, PAUSE, MEAS_RESULTS, LEFT_SOFT, RIGHT_SOFT = 11, 12, 13, 14, 15
EVENT_OVERRUN = 23

# The setup file: identity line, the ApplVar header, the 188-byte record and a line feed.
RECORD_AT, RECORD_SIZE = 45, 188

# Setup menu items in menu order.
GENERAL, LOG_PERIODS, LOG_CONTROL, WEIGHTINGS, PARAMETERS, STATISTICS, CORR_FILTERS, INPUT_OUTPUT = range(8)


def u16(v):
    return list(struct.pack("<H", v))


def u32(v):
    return list(struct.pack("<I", v))


def at(offset, values):
    """{offset: byte} for consecutive bytes from offset."""
    return {offset + i: b for i, b in enumerate(values)}


# (what, menu item, keys on the screen, the bytes of the record Ok changes: {offset: value}) on the
# defaults of a fresh directory: range 3, Peaks Over 140.0 dB, Normal logging every 00:30, destination
# File, continuous, pre-set time 1:00:00, broadband with A weighting, detector 2 Peak C, statistics Fast.
CASES = [
    ("General: range up", GENERAL, [RIGHT], {0: 4}),
    ("General: range down twice", GENERAL, [LEFT, LEFT], {0: 1}),
    ("General: range wraps over the top", GENERAL, [RIGHT] * 4, {0: 0}),
    ("General: Peaks Over up 1 dB", GENERAL, [DOWN, RIGHT], at(3, u16(1410))),
    ("General: 2nd exchange rate", GENERAL, [DOWN, DOWN, RIGHT], {13: 1}),
    ("General: Up wraps to the exchange rate", GENERAL, [UP, LEFT], {13: 1}),
    ("Log. Periods: Short logging", LOG_PERIODS, [RIGHT], None),
    ("Log. Periods: Short has no period fields", LOG_PERIODS, [RIGHT, DOWN, RIGHT], {}),
    ("Log. Periods: minutes up", LOG_PERIODS, [DOWN, RIGHT], at(54, u32(90000))),
    ("Log. Periods: seconds down", LOG_PERIODS, [DOWN, DOWN, LEFT], at(54, u32(29000))),
    ("Log. Periods: minutes down stop at 00:01", LOG_PERIODS, [DOWN, LEFT], at(54, u32(1000))),
    ("Log. Control: destination Interface", LOG_CONTROL, [RIGHT], {63: 1}),
    ("Log. Control: pre-set", LOG_CONTROL, [DOWN, RIGHT], {58: 1}),
    ("Log. Control: pre-set, hours up", LOG_CONTROL, [DOWN, RIGHT, DOWN, DOWN, RIGHT],
     {58: 1, **at(59, u32(7200))}),
    ("Log. Control: pre-set, seconds down", LOG_CONTROL, [DOWN, RIGHT, UP, UP, LEFT], {58: 1, **at(59, u32(3599))}),
    ("Weightings: detector 1 C", WEIGHTINGS, [DOWN, RIGHT], {31: 2, 80: 2}),
    ("Weightings: detector 2 Peak L", WEIGHTINGS, [DOWN, DOWN, RIGHT], {32: 3, 180: 3}),
    ("Statistics: time weighting Slow", STATISTICS, [RIGHT], {14: 1}),
    ("Statistics: N1 up", STATISTICS, [DOWN, RIGHT], None),
    ("Statistics: N7 down", STATISTICS, [UP, LEFT], None),
    ("Corr. Filters: incidence", CORR_FILTERS, [RIGHT], {1: 1}),
    ("Corr. Filters: wind screen", CORR_FILTERS, [DOWN, LEFT], {2: 1}),
    ("Input/Output: Aux 1 DC input", INPUT_OUTPUT, [RIGHT], {44: 1}),
    ("Input/Output: Aux 1 Linear", INPUT_OUTPUT, [DOWN, RIGHT], None),
    ("Input/Output: Aux 2 DC input", INPUT_OUTPUT, [DOWN, DOWN, RIGHT], {46: 1}),
    ("Input/Output: DC input skips the hidden row", INPUT_OUTPUT, [RIGHT, DOWN, RIGHT], {44: 1, 46: 1}),
]

# A pixel of each screen's first highlighted field (the highlight's top row) and of its title.
SCREENS = {
    GENERAL: ("General", (100, 23)),
    LOG_PERIODS: ("Log. Periods", (120, 23)),
    LOG_CONTROL: ("Log. Control", (120, 23)),
    WEIGHTINGS: ("Weightings", (120, 23)),
    STATISTICS: ("Statistics", (126, 33)),
    CORR_FILTERS: ("Corr. Filters", (126, 33)),
    INPUT_OUTPUT: ("Input/Output", (126, 23)),
}


def record(ins):
    data = read_files(os.path.join(ins.windir, "datadisk.bin"))["SETUP_0.M02"]
    check(len(data) == RECORD_AT + RECORD_SIZE + 1 and data[-1:] == b"\n", "SETUP_0 is %d bytes" % len(data))
    return data[RECORD_AT:RECORD_AT + RECORD_SIZE]


def changes(before, after):
    return {i: after[i] for i in range(len(before)) if before[i] != after[i]}


def softkey_bar(frame):
    return frame[:16 * 10]


def title_drawn(frame):
    return any(pixel(frame, x, y) for x in range(0, 60) for y in range(14, 21))


def title_rows(frame):
    """Rows 10..20 without the status cells at the right edge (the battery icon keeps changing)."""
    return [frame[16 * y:16 * y + 13] for y in range(10, 21)]


def blank(frame, y0, y1, x0=0, x1=127):
    return not any(pixel(frame, x, y) for x in range(x0, x1 + 1) for y in range(y0, y1 + 1))


class Session:
    def __init__(self, ins):
        self.ins = ins
        self.keys = Keys(ins)
        self.menu_bar = softkey_bar(self.keys.press(SETUP))
        self.keys.press(MEAS_RESULTS)
        self.ok_cancel = None

    def home(self):
        frame = self.keys.press(MEAS_RESULTS)
        check(measurement_display(frame), "Meas. Results did not return to the measurement display")

    def open(self, item):
        return self.keys.press(SETUP, *([DOWN] * item), LEFT_SOFT)


def screen_cases(s):
    frames = {}
    for item, (name, field) in SCREENS.items():
        frame = s.open(item)
        frames[item] = frame
        check(title_drawn(frame), "%s: no title" % name)
        check(pixel(frame, *field), "%s: the first field is not highlighted at %r" % (name, field))
        bar = softkey_bar(frame)
        check(bar != s.menu_bar, "%s: the soft keys of the menu" % name)
        if s.ok_cancel is None:
            s.ok_cancel = bar
        check(bar == s.ok_cancel, "%s: soft keys differ from the other setup screens" % name)
        s.home()
    titles = [title_rows(f) for f in frames.values()]
    check(all(titles.count(t) == 1 for t in titles), "two setup screens have the same title")
    # "Ok" is the label of the overload box's only soft key (the left half of the bar).
    box = softkey_bar(s.keys.press(EVENT_OVERRUN))
    s.keys.press(LEFT_SOFT)
    check(all(box[16 * y:16 * y + 7] == s.ok_cancel[16 * y:16 * y + 7] for y in range(10)),
          "the left soft key of the setup screens is not \"Ok\"")
    # Hidden rows: Log. Control while continuous has no Time row, with destination Interface no
    # Avail.Time row; Input/Output with Aux 1 as DC input hides the Freq. Wgt. row.
    frame = frames[LOG_CONTROL]
    check(blank(frame, 43, 51) and not blank(frame, 53, 61), "Log. Control: Time row shown or Avail.Time row missing")
    s.open(LOG_CONTROL)
    frame = s.keys.press(DOWN, RIGHT)
    check(not blank(frame, 43, 51), "Log. Control: pre-set shows no Time row")
    frame = s.keys.press(UP, RIGHT)
    check(blank(frame, 53, 61), "Log. Control: Interface keeps the Avail.Time row")
    s.keys.press(RIGHT_SOFT)
    s.home()
    check(not blank(frames[INPUT_OUTPUT], 33, 41), "Input/Output: no Freq. Wgt. row")
    s.open(INPUT_OUTPUT)
    frame = s.keys.press(RIGHT)
    check(blank(frame, 33, 41), "Input/Output: DC input leaves the Freq. Wgt. row")
    check(not blank(frame, 43, 51), "Input/Output: no Aux 2 row")
    s.keys.press(RIGHT_SOFT)
    s.home()
    return frames


def protocol_cases(s, frames):
    for what, item, seq, want in CASES:
        for leave in (RIGHT_SOFT, MEAS_RESULTS, SETUP):
            before = record(s.ins)
            s.open(item)
            frame = s.keys.press(*seq, leave)
            check(record(s.ins) == before, "%s: key %d changed SETUP_0" % (what, leave))
            if leave == SETUP:
                # The next item of the menu opens (Parameters is no screen of this table).
                nxt = item + 1
                if nxt in frames:
                    check(title_rows(frame) == title_rows(frames[nxt]),
                          "%s: Set-up did not open the next screen" % what)
            s.home()
        before = record(s.ins)
        s.open(item)
        s.keys.press(*seq)
        frame = s.keys.press(LEFT_SOFT)
        check(softkey_bar(frame) == s.menu_bar, "%s: Ok did not return to the Setup menu" % what)
        after = record(s.ins)
        if want is None:
            want = EXPECTED_FROM[what](before)
        expected = bytearray(before)
        for offset, value in want.items():
            expected[offset] = value
        check(after == bytes(expected),
              "%s: Ok changed %r, not %r" % (what, changes(before, after), changes(before, expected)))
        s.home()
        restore_defaults(s)
        check(record(s.ins) == before,
              "%s: Recall Setup of the defaults left %r" % (what, changes(before, record(s.ins))))


def short_mode(b):
    """Short logging: the Short bandwidth and detector-2 weighting from their memories, detector 2 RMS,
    Aux 1 linear with its Normal weighting kept, no detector-1 weighting."""
    bandwidth = b[185]
    return {64: 1, 53: bandwidth, 79: 3, 187: b[45], 45: 1, 32: b[183 - bandwidth], 31: 0}


EXPECTED_FROM = {
    "Log. Periods: Short logging": short_mode,
    "Statistics: N1 up": lambda b: at(15, u16(struct.unpack_from("<H", b, 15)[0] % 99 + 1)),
    "Statistics: N7 down": lambda b: at(27, u16((struct.unpack_from("<H", b, 27)[0] - 2) % 99 + 1)),
    # The Normal-mode memory of the Aux 1 weighting steps and is shown.
    "Input/Output: Aux 1 Linear": lambda b: {45: 1 - b[187], 187: 1 - b[187]},
}


def restore_defaults(s):
    """Recall Setup (the last menu item, Up from the first) with its first choice, the default setup."""
    s.keys.press(SETUP, UP, LEFT_SOFT, LEFT_SOFT)
    s.home()


ENTRY_AT, ENTRY_SIZE = 90, 6
# From none the parameter step gives LMAX, and the detector choice wraps from none to detector 2.
LMAX_DETECTOR2_FAST = struct.pack("<3h", 2, 2, 0)
NONE_ENTRY = struct.pack("<3h", 37, 0, 3)


def entry(rec, n):
    return rec[ENTRY_AT + ENTRY_SIZE * (n - 1):ENTRY_AT + ENTRY_SIZE * n]


def list_bar_line(frame):
    """The line of the Parameters list under the cursor bar: column 116 is dark on its top and bottom."""
    barred = [line for line in range(5) if pixel(frame, 116, 10 * line + 13) and pixel(frame, 116, 10 * line + 20)]
    return barred[0] if len(barred) == 1 else None


def parameters_cases(s):
    """Entries 5 and 6 (none on a fresh directory) become LMAX through the list's editor."""
    before = record(s.ins)
    check(entry(before, 5) == NONE_ENTRY and entry(before, 6) == NONE_ENTRY, "entries 5 and 6 are not empty")
    menu_on_parameters = s.keys.press(SETUP, *([DOWN] * PARAMETERS))
    s.home()
    frame = s.open(PARAMETERS)
    check(softkey_bar(frame) == s.menu_bar, "the Parameters list has not Select / Close")
    check(list_bar_line(frame) == 0, "the list's bar is not on the first entry")
    frame = s.keys.press(DOWN, DOWN, DOWN, DOWN, LEFT_SOFT)
    check(softkey_bar(frame) == s.ok_cancel, "the parameter editor has not Ok / Cancel")
    check(title_drawn(frame), "the editor has no title")
    s.keys.press(RIGHT)
    frame = s.keys.press(LEFT_SOFT)
    check(softkey_bar(frame) == s.menu_bar and list_bar_line(frame) == 4, "Ok did not return to entry 5 of the list")
    check(record(s.ins) == before, "the editor's Ok wrote SETUP_0 before the list was closed")
    # The Right key opens the editor too; its Cancel writes nothing.
    frame = s.keys.press(DOWN, RIGHT, RIGHT, RIGHT_SOFT)
    check(softkey_bar(frame) == s.menu_bar and list_bar_line(frame) == 0, "Cancel did not return to entry 6")
    frame = s.keys.press(RIGHT_SOFT)
    check(text_area(frame) == text_area(menu_on_parameters),
          "Close did not return to the Setup menu on its Parameters item")
    rec = record(s.ins)
    check(entry(rec, 5) == LMAX_DETECTOR2_FAST, "entry 5 after Close: %r" % entry(rec, 5))
    check(entry(rec, 6) == NONE_ENTRY, "the editor's Cancel changed entry 6: %r" % entry(rec, 6))
    check(changes(before, rec).keys() <= set(range(ENTRY_AT + 24, ENTRY_AT + 30)), "Close changed more than entry 5")
    s.home()
    # Meas. Results leaves the list without applying its edits.
    s.open(PARAMETERS)
    s.keys.press(*([DOWN] * 5), RIGHT, RIGHT, LEFT_SOFT)
    s.home()
    check(record(s.ins) == rec, "Meas. Results applied the list's edits")
    s.open(PARAMETERS)
    s.keys.press(*([DOWN] * 5), RIGHT, RIGHT, LEFT_SOFT, RIGHT_SOFT)
    s.home()
    check(entry(record(s.ins), 6) == LMAX_DETECTOR2_FAST, "entry 6 after Close: %r" % entry(record(s.ins), 6))


def text_area(frame):
    return [frame[16 * y:16 * y + 16] if y >= 20 else frame[16 * y:16 * y + 13] for y in range(10, 64)]


def reset_warning_cases(s):
    """Paused after 65 s of logging to file: Ok on General warns; Cancel keeps the edit, Ok resets."""
    s.keys.press(PAUSE, seconds=65)
    s.keys.press(PAUSE, seconds=2)
    before = record(s.ins)
    s.open(GENERAL)
    edited = s.keys.press(RIGHT)
    frame = s.keys.press(LEFT_SOFT)
    check(softkey_bar(frame) == s.ok_cancel and text_area(frame) != text_area(edited), "no reset warning on Ok")
    frame = s.keys.press(RIGHT_SOFT)
    check(text_area(frame) == text_area(edited), "the warning's Cancel did not redraw the edited screen")
    check(record(s.ins) == before, "the warning's Cancel wrote SETUP_0")
    frame = s.keys.press(LEFT_SOFT)
    check(softkey_bar(frame) == s.ok_cancel and text_area(frame) != text_area(edited), "no second reset warning")
    frame = s.keys.press(LEFT_SOFT)
    check(softkey_bar(frame) == s.menu_bar, "the warning's Ok did not return to the Setup menu")
    check(changes(before, record(s.ins)) == {0: before[0] + 1}, "the warning's Ok did not write the range")
    s.home()
    # Reset: nothing is unsaved any more, so the Reset key asks nothing and Ok accepts at once.
    check(measurement_display(s.keys.press(RESET)), "the measurement was not reset")
    s.keys.press(PAUSE, seconds=30)
    s.keys.press(PAUSE, seconds=2)
    s.open(GENERAL)
    frame = s.keys.press(LEFT, LEFT_SOFT)
    check(softkey_bar(frame) == s.menu_bar, "Ok after 30 s of logging warned")
    check(record(s.ins) == before, "the range was not stepped back")
    s.home()
    # Logging to the interface leaves nothing unsaved: Ok after 65 s accepts at once.
    s.open(LOG_CONTROL)
    s.keys.press(RIGHT, LEFT_SOFT)
    s.home()
    s.keys.press(PAUSE, seconds=65)
    s.keys.press(PAUSE, seconds=2)
    s.open(GENERAL)
    frame = s.keys.press(RIGHT, LEFT_SOFT)
    check(softkey_bar(frame) == s.menu_bar, "Ok after 65 s of logging to the interface warned")
    check(changes(before, record(s.ins)) == {0: before[0] + 1, 63: 1}, "Ok with destination Interface wrote %r"
          % changes(before, record(s.ins)))
    s.home()
    s.open(GENERAL)
    s.keys.press(LEFT, LEFT_SOFT)
    s.home()
    s.open(LOG_CONTROL)
    s.keys.press(LEFT, LEFT_SOFT)
    s.home()
    check(record(s.ins) == before, "range and destination were not stepped back")


def data_file_case(args, windir):
    """Entries 5 and 6 in the LogSetup record of the next data file and in its records' size."""
    with Instrument(args.bindir, "KV5102", clock="step", windir=windir) as ins:
        keys = Keys(ins)
        ins.ok("run 2")
        keys.press(PAUSE, seconds=65)
        keys.press(PAUSE, seconds=2)
        ins.ok("quit")
        ins.wait_exit()
    files = read_files(os.path.join(windir, "datadisk.bin"))
    names = sorted(n for n in files if n[:3].isdigit())
    check(bool(names), "no data file: %r" % sorted(files))
    if not names:
        return
    data = files[names[-1]]
    log_setup = tagged_record(data, b"LogSetup")
    check(log_setup is not None and log_setup[0] == 6, "LogSetup %r has not 6 entries" % (log_setup,))
    if log_setup is None:
        return
    check(log_setup[9:11] == log_setup[11:13] and log_setup[10] == 2 and log_setup[9] not in log_setup[1:9:2],
          "entries 5 and 6 are not one new two-byte quantity: %r" % log_setup)
    size = 1 + sum(log_setup[2 + 2 * i] for i in range(log_setup[0]))
    records = tagged_record(data, b"mLog")
    check(records is not None and len(records) >= 2 * size and len(records) % size == 0,
          "mLog of %r bytes, not records of %d"
          % (None if records is None else len(records), size))


def main():
    args = parse_args()
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        ins.ok("run 2")
        s = Session(ins)
        frames = screen_cases(s)
        protocol_cases(s, frames)
        parameters_cases(s)
        reset_warning_cases(s)
        check(ins.proc.poll() is None, "the program ended")
        ins.ok("quit")
        ins.wait_exit()
        data_file_case(args, ins.windir)
    for f in failures:
        print("FAIL " + f)
    print("%d failures" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
