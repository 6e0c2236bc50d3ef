"""Calibration by keys on a headless KV5102 with a fresh Windows directory (step clock): Calibrate,
Select, Calib., Start reach the result page on the PC's fixed readings; Cancel there and Close on the
screen leave CAL_CURR.SYS, CAL_INIT.SYS and CAL_HIST.SYS byte-identical; Accept shows the saving page for
its 2 s wait, then rewrites the three files with history entry 0 holding the new sensitivity, dated by
the instrument clock; the history box lists the accepted calibrations newest first and pages through
them; its Print writes the calibration-history report into <drive>/IMAGE/ with the exact header lines."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from ramdisk_image import read_files  # noqa: E402
from screen_checks import Keys, check  # noqa: E402
from screen_text import ScreenText  # noqa: E402

CALIBRATE, DOWN, UP, MEAS_RESULTS, LEFT_SOFT, RIGHT_SOFT = 2, 8, 7, 13, 14, 15
CAL_FILES = ("CAL_CURR.SYS", "CAL_INIT.SYS", "CAL_HIST.SYS")
MONTHS = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
REPORT_HEADER = [
    "-" * 38,
    "               Tamlund",
    "     Sound Level Meter Type 4471",
    "      Logging KV5102 ver. 1.0.2",
    "-" * 38,
    "",
    "CALIBRATION HISTORY:",
    "-" * 38,
    "    Date      Time     Sens.    Micr.",
    "-" * 38,
    "INITIAL:",
]


class Cal:
    def __init__(self, ins, srcdir):
        self.ins = ins
        self.keys = Keys(ins)
        self.text = ScreenText(srcdir)
        self.small = ScreenText(srcdir, font=0)

    def files(self):
        self.ins.ok("run 1")
        disk = read_files(os.path.join(self.ins.windir, "datadisk.bin"))
        return {n: disk.get(n) for n in CAL_FILES}

    def lines(self, frame):
        return {y: self.text.line(frame, y) for y in (7, 21, 31, 41, 51, 61)}

    def wait_for(self, text, seconds=30):
        """Runs the instrument a second at a time until the text shows (the check takes a few seconds)."""
        for _ in range(seconds):
            frame = self.ins.frame()
            if self.text.shows(frame, text):
                return frame
            self.ins.ok("run 1")
        raise AssertionError("%r never showed: %r" % (text, self.lines(self.ins.frame())))

    def to_screen(self):
        frame = self.keys.press(CALIBRATE, LEFT_SOFT)
        check(self.text.shows(frame, "Curr. Calibration", y=21), "no calibration screen: %r" % self.lines(frame))
        return frame

    def to_result(self):
        self.to_screen()
        frame = self.keys.press(LEFT_SOFT)
        check(self.text.shows(frame, "To Calibrate:", y=21), "no instruction page: %r" % self.lines(frame))
        self.keys.press(LEFT_SOFT)
        frame = self.wait_for("Result")
        got = self.lines(frame)
        check(got[7] == "Accept Cancel", "result soft keys %r" % got[7])
        for y, label in ((31, "Level:"), (41, "New Sens.:"), (51, "Curr. Sens.:"), (61, "Init. Sens.:")):
            check(got[y].startswith(label) and got[y].endswith("dB"), "result line %d: %r" % (y, got[y]))
        return {y: got[y].split()[-1][:-2] for y in (31, 41, 51, 61)}


def history(data):
    """The CalHist record's entries (sensitivity, date fields, microphone) that hold a calibration."""
    rec = data[data.index(b"CalHist"):]
    rec = rec[rec.index(b"\n") + 1:][:200]
    out = []
    for i in range(20):
        sens = struct.unpack_from("<h", rec, 2 * i)[0]
        day, month, year, hour, minute, second = struct.unpack_from("<bbhbbb", rec, 40 + 7 * i)
        if month:
            out.append((sens, (year, month, day, hour, minute, second), rec[180 + i]))
    return out


def clock(ins):
    date, t = ins.ok("time").split()[1].split("T")
    return tuple(int(v) for v in date.split("-")) + tuple(int(v) for v in t.split(":"))


def cancel_and_close(cal):
    before = cal.files()
    values = cal.to_result()
    check(values[31] == "94.0", "level %r" % values[31])
    check(values[51] == values[61], "current %r and initial %r on a fresh disk" % (values[51], values[61]))
    frame = cal.keys.press(RIGHT_SOFT)
    check(cal.text.shows(frame, "Curr. Calibration", y=21), "Cancel did not return to the screen")
    check(cal.text.line(frame, 51) == "Sensitivity: %s dB" % values[51], "Cancel kept the new sensitivity: %r"
          % cal.text.line(frame, 51))
    check(cal.files() == before, "Cancel on the result page changed the calibration files")
    frame = cal.keys.press(RIGHT_SOFT)
    check(cal.text.line(frame, 21) == "-Calibration", "Close did not return to the menu")
    cal.keys.press(MEAS_RESULTS)
    check(cal.files() == before, "Close on the screen changed the calibration files")
    # A level stepped on the screen and Close: the files and the shown level stay as they were.
    cal.to_screen()
    cal.keys.press(9, 9, RIGHT_SOFT, MEAS_RESULTS)
    frame = cal.to_screen()
    check(cal.text.line(frame, 31) == "Level: 94.0 dB", "Close kept a stepped level: %r" % cal.text.line(frame, 31))
    cal.keys.press(RIGHT_SOFT, MEAS_RESULTS)
    check(cal.files() == before, "Close after stepping the level changed the calibration files")
    return before


def accept(cal, before):
    values = cal.to_result()
    stamp = clock(cal.ins)
    cal.ins.ok("key %d" % LEFT_SOFT)
    cal.ins.ok("run 1")
    frame = cal.ins.frame()
    check(cal.text.shows(frame, "Saving", y=21) and cal.text.shows(frame, "Please Wait...", y=41),
          "no saving page during the wait: %r" % cal.lines(frame))
    frame = cal.wait_for("Curr. Calibration", seconds=5)
    check(cal.text.line(frame, 51) == "Sensitivity: %s dB" % values[41], "the screen shows %r, not the new %s"
          % (cal.text.line(frame, 51), values[41]))
    y, mo, d = stamp[:3]
    check(cal.text.line(frame, 61) == "Date: %04d %s %02d" % (y, MONTHS[mo - 1], d), "date %r" % cal.text.line(frame, 61))
    after = cal.files()
    for name in CAL_FILES:
        check(after[name] is not None, "%s missing after Accept" % name)
    check(after["CAL_CURR.SYS"] != before["CAL_CURR.SYS"], "CAL_CURR.SYS not rewritten")
    entries = history(after["CAL_HIST.SYS"])
    old = history(before["CAL_HIST.SYS"]) if before["CAL_HIST.SYS"] else []
    check(len(entries) == min(len(old) + 1, 20), "%d history entries after %d" % (len(entries), len(old)))
    sens, date, mic = entries[0]
    check(sens == round(float(values[41]) * 10), "entry 0 sensitivity %d, shown %s" % (sens, values[41]))
    check(stamp <= date <= clock(cal.ins), "entry 0 dated %r, accepted at %r" % (date, stamp))
    check(entries[1:] == old[:19], "the older entries did not move down one")
    return after, entries


def box_lines(cal, frame):
    """The box's text lines in the small font (rows with fewer than four characters are the frame)."""
    return [r for r in (cal.small.line(frame, y) for y in range(13, 64)) if len(r) >= 4]


def history_box(cal, entries):
    frame = cal.keys.press(CALIBRATE, DOWN, LEFT_SOFT)
    check(cal.text.line(frame, 7) == "Print Cancel", "no history box: %r" % cal.text.line(frame, 7))
    check(cal.small.shows(frame, "INITIAL:") and cal.small.shows(frame, "HISTORY:"), "history box lines %r"
          % box_lines(cal, frame))
    # Down pages on (cyclic): the entries of both pages are the accepted calibrations, each once.
    first = box_lines(cal, frame)
    second = box_lines(cal, cal.keys.press(DOWN))
    check(second != first, "Down did not page the history box")
    check(box_lines(cal, cal.keys.press(DOWN)) == first, "Down on the last page did not return to the first")
    dated = "%02d%s%02d" % (entries[0][1][0] % 100, MONTHS[entries[0][1][1] - 1], entries[0][1][2])
    shown = [r for r in first + second if dated in r]
    check(len(shown) == len(entries), "%d dated lines on the pages for %d entries: %r" % (len(shown), len(entries),
                                                                                       first + second))
    before = set(os.listdir(os.path.join(cal.ins.drive, "IMAGE"))) if os.path.isdir(
        os.path.join(cal.ins.drive, "IMAGE")) else set()
    cal.keys.press(LEFT_SOFT, seconds=2)
    image = os.path.join(cal.ins.drive, "IMAGE")
    new = sorted(set(os.listdir(image)) - before) if os.path.isdir(image) else []
    check(len(new) == 1 and new[0].endswith(".txt"), "the print made %r in IMAGE" % new)
    with open(os.path.join(image, new[0]), "rb") as f:
        report = f.read().decode("latin-1").split("\r\n")
    check(report[:len(REPORT_HEADER)] == REPORT_HEADER, "report header %r" % report[:len(REPORT_HEADER)])
    check(all(len(line) <= 38 for line in report), "a report line is wider than 38 columns")
    lines = report[report.index("HISTORY:") + 1:]
    for (sens, (y, mo, d, h, mi, s), _), line in zip(entries, lines):
        want = "%04d %s %02d %02d:%02d:%02d  %5.1f dB" % (y, MONTHS[mo - 1], d, h, mi, s, sens / 10)
        check(line.startswith(want), "history line %r, want %r" % (line, want))
    check(len([l for l in lines if l]) == len(entries), "report history lines %r" % lines)


def main():
    args = parse_args()
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        cal = Cal(ins, args.srcdir)
        ins.ok("run 2")
        files = cancel_and_close(cal)
        entries = []
        for _ in range(6):
            files, entries = accept(cal, files)
            cal.keys.press(RIGHT_SOFT, MEAS_RESULTS)
        check(len(entries) == 6, "%d entries after six accepts" % len(entries))
        history_box(cal, entries)
        check(ins.proc.poll() is None, "the program ended")
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
