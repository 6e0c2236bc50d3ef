"""Printing the results by keys on a headless KV5102 (step clock): a measurement started and paused by
keys, then Data Files, Print: the results report lands in <drive>/IMAGE/ as a text file whose header
lines are exact, no line wider than 38 columns, with the start, the elapsed time and the maximum that
the display shows."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from screen_checks import Keys, check, measurement_display  # noqa: E402
from screen_text import ScreenText  # noqa: E402

DATA_FILES, DOWN, PAUSE, LEFT_SOFT = 4, 8, 12, 14
HEADER = [
    "-" * 38,
    "               Tamlund",
    "     Sound Level Meter Type 4471",
    "      Logging KV5102 ver. 1.0.2",
    "-" * 38,
    "FILENAME:                      000.M02",
]


def value(report, label):
    for line in report:
        if line.startswith(label + " "):
            return line[len(label):].strip()
    raise AssertionError("no %r line in %r" % (label, report))


def main():
    args = parse_args()
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        keys, text = Keys(ins), ScreenText(args.srcdir)
        ins.ok("run 2")
        ins.ok("key %d" % PAUSE)
        ins.ok("run 1")
        started = ins.ok("time").split()[1]
        ins.ok("run 6")
        frame = keys.press(PAUSE, seconds=2)
        elapsed = text.line(frame, 62)
        maximum = text.line(frame, 52)
        check(elapsed.startswith("Elapsed Time") and "Max" in maximum, "display %r %r" % (elapsed, maximum))
        frame = keys.press(DATA_FILES, DOWN)
        check(text.line(frame, 31) == "-Print", "Data Files item 1 is %r" % text.line(frame, 31))
        keys.press(LEFT_SOFT)
        image = os.path.join(ins.drive, "IMAGE")
        for _ in range(20):
            if measurement_display(ins.frame()):
                break
            ins.ok("run 1")
        check(measurement_display(ins.frame()), "the print did not end on the display")
        names = sorted(os.listdir(image)) if os.path.isdir(image) else []
        check(len(names) == 1 and names[0].endswith(".txt"), "IMAGE holds %r" % names)
        with open(os.path.join(image, names[0]), "rb") as f:
            raw = f.read()
        check(raw.endswith(b"\r\n"), "the report's last line is not ended")
        report = raw.decode("latin-1").split("\r\n")[:-1]
        check(report[:len(HEADER)] == HEADER, "report header %r" % report[:len(HEADER)])
        check(all(len(line) <= 38 for line in report), "lines wider than 38: %r" % [l for l in report if len(l) > 38])
        date, clock = started.split("T")
        y, mo, d = (int(v) for v in date.split("-"))
        months = "Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec".split()
        check(value(report, "Start Date") == "%04d %s %02d" % (y, months[mo - 1], d), "start date")
        start = value(report, "Start Time")
        check(clock[:6] <= start <= clock, "start time %r, started by %r" % (start, clock))
        check(value(report, "Elapsed Time") == elapsed.split()[-1], "elapsed %r, display %r"
              % (value(report, "Elapsed Time"), elapsed))
        shown_max = maximum.split()[-1][:-2]
        check(value(report, "LFMax") == shown_max + " dB", "LFMax %r, display %r" % (value(report, "LFMax"), maximum))
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
