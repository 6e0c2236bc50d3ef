"""The Frequency Analysis program by keys on a fresh Windows directory, in the step clock: the start-up
display is the spectrum view and Meas. Results steps the views spectrum -> totals -> broadband ->
spectrum; Ok on the Weightings and Meas. Control
screens rewrites SETUP_0 with exactly the fields the keys changed and Cancel leaves it; Save in File
during the first scan and after one of two scans warns with the box of its scan count, Cancel writes
no file and Ok stores anyway; a complete scan stores at once; Power asks first only while a complete
scan is unsaved; after Pause the offer's Left Softkey measures again from the band under the reference
cursor (the stored elapsed time goes back to that band's start)."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from ramdisk_image import read_files, tagged_record  # noqa: E402
from screen_checks import Keys, pixel  # noqa: E402
from screen_text import ScreenText  # noqa: E402

failures = []


def check(cond, what):
    if not cond:
        failures.append(what)


POWER, DATA_FILES, SETUP, UP, DOWN, LEFT, RIGHT = 1, 4, 6, 7, 8, 9, 10
PAUSE, MEAS_RESULTS, LEFT_SOFT, RIGHT_SOFT = 12, 13, 14, 15

# The setup file: identity line, the ApplVar header, the 94-byte record and a line feed.
RECORD_AT, RECORD_SIZE = 45, 94
WEIGHTINGS, MEAS_CONTROL = 0, 1


def u16(v):
    return {i: b for i, b in enumerate(struct.pack("<H", v))}


def at(offset, values):
    return {offset + k: v for k, v in values.items()}


# (what, Setup menu item, keys on the screen, the bytes Ok changes), in this order from the defaults:
# 1/3 octave 32..4, broadband C, Fast, 1 scan, Optimized dwell of 0.5 dB, Time 0:01, Auto Save off.
CASES = [
    ("Weightings: broadband L", WEIGHTINGS, [DOWN] * 3 + [RIGHT], {32: 3}),
    ("Weightings: time weighting Slow, both bytes", WEIGHTINGS, [UP, RIGHT], {33: 1, 34: 1}),
    ("Weightings: lower limit up, remembered for 1/3 octave", WEIGHTINGS, [DOWN, RIGHT], {70: 5, 92: 5}),
    ("Weightings: upper limit down", WEIGHTINGS, [DOWN, DOWN, LEFT], {69: 31, 90: 31}),
    ("Weightings: 1/1 octave takes its own limits", WEIGHTINGS, [RIGHT], {53: 1, 69: 30, 70: 6}),
    ("Weightings: back to 1/3 octave and its limits", WEIGHTINGS, [LEFT], {53: 0, 69: 31, 70: 5}),
    ("Meas. Control: No. of Scans 2", MEAS_CONTROL, [RIGHT], {71: 2}),
    ("Meas. Control: Tolerance 1.0 dB", MEAS_CONTROL, [DOWN, DOWN, RIGHT], {77: 2}),
    ("Meas. Control: Fixed dwell, a minute more", MEAS_CONTROL, [DOWN, RIGHT, DOWN, RIGHT],
     {72: 1, **at(73, u16(160 + 9600))}),
    ("Meas. Control: Fixed dwell, Up from Auto Save to the seconds", MEAS_CONTROL, [UP, UP, LEFT],
     at(73, u16(9600))),
    ("Meas. Control: Optimized again", MEAS_CONTROL, [DOWN, LEFT], {72: 0}),
    ("Meas. Control: Auto Save on", MEAS_CONTROL, [UP, RIGHT], {78: 1}),
    ("Meas. Control: Auto Save off", MEAS_CONTROL, [UP, LEFT], {78: 0}),
]


class Session:
    def __init__(self, args):
        self.args = args
        self.ins = Instrument(args.bindir, program="KV5101", clock="step",
                              extra=["--testdata", os.path.join(args.srcdir, "source", "testdata")])
        self.keys = Keys(self.ins)
        self.ins.ok("run 3")
        self.text = ScreenText(args.srcdir, font=1)

    def press(self, *keys, seconds=1):
        return self.keys.press(*keys, seconds=seconds)

    def files(self):
        return read_files(os.path.join(self.ins.windir, "datadisk.bin"))

    def record(self):
        data = self.files()["SETUP_0.M01"]
        check(len(data) == RECORD_AT + RECORD_SIZE + 1, "SETUP_0 is %d bytes" % len(data))
        return data[RECORD_AT:RECORD_AT + RECORD_SIZE]

    def data_files(self):
        return sorted(n for n in self.files() if n[:3].isdigit())

    def debug(self):
        with open(self.ins.debug_log, encoding="latin-1") as f:
            return f.read()

    def open(self, item):
        return self.press(SETUP, *([DOWN] * item), LEFT_SOFT)

    def setup(self, item, keys):
        """Ok on a screen of the Setup menu after the keys, then back to the display."""
        self.open(item)
        self.press(*keys, LEFT_SOFT, MEAS_RESULTS)

    def save(self):
        """Save in File from the Data Files menu; the frame after it."""
        return self.press(DATA_FILES, LEFT_SOFT)

    def close(self):
        self.ins.close()


def spectrum_frame(frame):
    """The spectrum view: its level axis at x 17."""
    return all(pixel(frame, 17, y) for y in range(22, 63))


def broadband_frame(frame):
    """The broadband view: the frame of its horizontal level bar, no level axis."""
    return pixel(frame, 21, 6) and pixel(frame, 103, 6) and not spectrum_frame(frame)


def views(s):
    start = s.ins.frame()
    totals, broadband, spectrum = (s.press(MEAS_RESULTS) for _ in range(3))
    check(spectrum_frame(start), "the start-up display is not the spectrum view")
    check(spectrum_frame(totals) and totals != start, "Meas. Results from the spectrum did not show the totals")
    check(broadband_frame(broadband), "Meas. Results from the totals did not show the broadband view")
    check(spectrum_frame(spectrum), "Meas. Results from the broadband view did not show the spectrum")


def setup_cases(s):
    frame = s.open(WEIGHTINGS)
    check(s.text.shows(frame, "Weightings", y=21), "no Weightings title")
    check(s.text.shows(frame, "20-12.5kHz", right=127, y=41), "the default limits are not 20-12.5kHz")
    s.press(MEAS_RESULTS)
    frame = s.open(MEAS_CONTROL)
    check(s.text.shows(frame, "Meas. Control", y=21), "no Meas. Control title")
    check(s.text.shows(frame, "Tolerance:", y=51), "Optimized dwell shows no Tolerance row")
    frame = s.press(DOWN, RIGHT)
    check(s.text.shows(frame, "Time:", y=51) and s.text.shows(frame, "00:01", right=127, y=51),
          "Fixed dwell shows no Time 00:01")
    s.press(RIGHT_SOFT, MEAS_RESULTS)
    for what, item, keys, want in CASES:
        before = s.record()
        s.open(item)
        s.press(*keys, RIGHT_SOFT, MEAS_RESULTS)
        check(s.record() == before, "%s: Cancel changed SETUP_0" % what)
        s.setup(item, keys)
        after = s.record()
        got = {i: after[i] for i in range(RECORD_SIZE) if after[i] != before[i]}
        check(got == want, "%s: Ok changed %r, want %r" % (what, got, want))


def one_band_two_scans(s):
    """The lower limit up to the upper one (a single band, 12.5 kHz) and 2 scans."""
    s.setup(WEIGHTINGS, [DOWN] + [RIGHT] * 28)
    s.setup(MEAS_CONTROL, [RIGHT])
    rec = s.record()
    check((rec[69], rec[70], rec[71]) == (32, 32, 2), "one band of 2 scans: %r" % ((rec[69], rec[70], rec[71]),))


def store_cases(s):
    one_band_two_scans(s)
    frame = s.save()
    check(s.text.shows(frame, "Save anyway?"), "nothing measured: no \"Save anyway?\" box")
    s.press(RIGHT_SOFT, MEAS_RESULTS)
    check(s.data_files() == [], "Cancel on the first-scan warning wrote %r" % s.data_files())
    # One of two scans: the scan of one band takes about 1.2 s.
    s.press(PAUSE, seconds=2)
    s.press(PAUSE)
    frame = s.save()
    check(s.text.shows(frame, "Scans?"), "after one of two scans: no \"Save completed\" / \"Scans?\" box")
    s.press(RIGHT_SOFT, MEAS_RESULTS)
    check(s.data_files() == [], "Cancel on the incomplete-scan warning wrote %r" % s.data_files())
    s.save()
    s.press(LEFT_SOFT, seconds=3)
    check(s.data_files() == ["001.M01"], "Ok on the warning stored %r" % s.data_files())
    # On to the end of the second scan, which the engine ends by itself.
    s.press(PAUSE, seconds=3)
    before = s.debug()
    s.press(POWER)
    check("power question" in s.debug()[len(before):], "Power with a complete unsaved scan did not ask")
    s.press(RIGHT_SOFT)
    s.save()
    s.ins.ok("run 3")
    check(s.data_files() == ["001.M01", "002.M01"], "a complete scan was not stored at once: %r" % s.data_files())
    spectrum = tagged_record(s.files()["002.M01"], b"mSpectrum")
    check(spectrum is not None and spectrum[1] == 2, "the stored totals count %r scans" % (spectrum and spectrum[1]))
    power_ends(s, "with the scans stored")


def power_ends(s, what):
    """Power without a question: the program powers down and ends."""
    before = s.debug()
    try:
        s.ins.cmd("key %d" % POWER)
        s.ins.cmd("run 5")
    except (RuntimeError, OSError):
        pass   # the program ended while the command was answered
    check("power question" not in s.debug()[len(before):], "Power asked %s" % what)
    check(s.ins.wait_exit() == 0, "Power did not end the program %s" % what)


def power_in_first_scan(s):
    s.press(PAUSE, seconds=5)
    s.press(PAUSE)
    power_ends(s, "before a scan was complete")


def elapsed(data):
    return struct.unpack_from("<I", tagged_record(data, b"mBasic"), 8)[0]


def remeasure_cases(s):
    s.press(PAUSE, seconds=10)
    frame = s.press(PAUSE)
    check(pixel(frame, 30, 9) and pixel(frame, 63, 3), "Pause in the first scan made no offer (no soft-key bar)")
    s.save()
    s.press(LEFT_SOFT, seconds=3)
    s.press(LEFT_SOFT)   # the offer: back to the band under the reference cursor
    s.save()
    s.press(LEFT_SOFT, seconds=3)
    files = s.files()
    check(sorted(n for n in files if n[:3].isdigit()) == ["001.M01", "002.M01"], "two stores: %r" % sorted(files))
    if "002.M01" in files:
        first, again = elapsed(files["001.M01"]), elapsed(files["002.M01"])
        check(again < first, "measuring again did not go back: %d then %d ticks" % (first, again))


def main():
    args = parse_args()
    for part in (lambda s: (views(s), setup_cases(s)), store_cases, remeasure_cases, power_in_first_scan):
        s = Session(args)
        try:
            part(s)
        finally:
            s.close()
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
