"""Printing by keys on the two sound level meter programs (headless, step clock): the Print Options list
of the Data Files menu deselects LAV and the distribution; Data Files, Print then writes the report of
the live measurement under <drive>/IMAGE/ with the program's head (no FILENAME line), its SETTINGS lines,
no LAV line and no STATISTICS section, no line wider than 38 columns; Power writes the selection mask
into MEASPAR.<ext>. The Basic program prints no STATISTICS section with the distribution selected."""
import os
import struct
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from ramdisk_image import read_files  # noqa: E402
from screen_checks import Keys, check, measurement_display  # noqa: E402

POWER, DATA_FILES, UP, DOWN, LEFT, RIGHT, PAUSE, LEFT_SOFT, RIGHT_SOFT = 1, 4, 7, 8, 9, 10, 12, 14, 15
MEASPAR_MASK = 464   # the selection mask follows the eight display lines
SETTINGS = [
    "",
    "SETTINGS:",
    "-" * 38,
    "Serial no:                           0",
    "Range:                 30.0 - 110.0 dB",
    "Peaks Over:                     140 dB",
    "2nd Exch. Rate:                   4 dB",
    "Detector 1 (RMS)",
]


def head(name):
    line = "%s ver. 1.0.2" % name
    return ["-" * 38, "               Tamlund", "     Sound Level Meter Type 4471",
            " " * ((len(line) + 38) // 2 - len(line)) + line, "-" * 38]


def print_report(ins, keys):
    """Data Files, "-Print": the report file's lines once the display is back."""
    image = os.path.join(ins.drive, "IMAGE")
    before = set(os.listdir(image)) if os.path.isdir(image) else set()
    keys.press(DATA_FILES, DOWN, LEFT_SOFT)
    for _ in range(30):
        if measurement_display(ins.frame()):
            break
        ins.ok("run 1")
    check(measurement_display(ins.frame()), "the print did not end on the display")
    names = sorted(set(os.listdir(image)) - before) if os.path.isdir(image) else []
    check(len(names) == 1 and names[0].endswith(".txt"), "IMAGE holds the new files %r" % names)
    with open(os.path.join(image, names[0]), "rb") as f:
        raw = f.read()
    check(raw.endswith(b"\r\n"), "the report's last line is not ended")
    report = raw.decode("latin-1").split("\r\n")[:-1]
    check(all(len(line) <= 38 for line in report), "lines wider than 38: %r" % [l for l in report if len(l) > 38])
    return report


def labels(report):
    return [line.split("  ")[0] for line in report]


def power_down(ins):
    """Power on the ready display: with no auto start due the program shuts down at once."""
    try:
        ins.cmd("key %d" % POWER)
        ins.cmd("run 2")
    except (RuntimeError, OSError):
        pass   # the program may close the channel before it answers
    check(ins.wait_exit(timeout=30) == 0, "the power down did not end the program in order")


def enhanced(args):
    with Instrument(args.bindir, "KV5103", clock="step") as ins:
        keys = Keys(ins)
        ins.ok("run 2")
        keys.press(PAUSE, seconds=3)
        keys.press(PAUSE)
        # Data Files, "-Print Options...": the list starts on LMAX with every item tagged. Right on LAV
        # (item 8) untags it and moves down; Up ten times wraps from item 9 to the distribution (25),
        # whose tag Left clears. Right Softkey keeps the selection and goes back to the menu.
        keys.press(DATA_FILES, DOWN, DOWN, LEFT_SOFT)
        keys.press(*[DOWN] * 8, RIGHT)
        keys.press(*[UP] * 10, LEFT)
        keys.press(RIGHT_SOFT)
        keys.press(UP, LEFT_SOFT)   # "-Print" from the menu still open
        image = os.path.join(ins.drive, "IMAGE")
        for _ in range(30):
            if measurement_display(ins.frame()):
                break
            ins.ok("run 1")
        names = sorted(os.listdir(image)) if os.path.isdir(image) else []
        check(len(names) == 1, "IMAGE holds %r" % names)
        with open(os.path.join(image, names[0]), "rb") as f:
            report = f.read().decode("latin-1").split("\r\n")[:-1]
        check(report[:5] == head("Enhanced SLM KV5103"), "report head %r" % report[:6])
        check(report[5:5 + len(SETTINGS)] == SETTINGS, "settings %r" % report[5:5 + len(SETTINGS)])
        check(all(len(line) <= 38 for line in report), "lines wider than 38")
        found = labels(report)
        check("LFMax" in found and "#Peaks" in found, "results %r" % found)
        check("LAFav4" not in found and "LASav4" not in found, "LAV printed though deselected: %r" % found)
        check("STATISTICS RESULTS:" not in report, "the deselected distribution was printed")
        power_down(ins)
        files = read_files(os.path.join(ins.windir, "datadisk.bin"))
        measpar = files.get("MEASPAR.M03", b"")
        check(len(measpar) >= MEASPAR_MASK + 4, "MEASPAR.M03 holds %d bytes" % len(measpar))
        mask = struct.unpack_from("<I", measpar, MEASPAR_MASK)[0]
        check(mask == 0x03FFFFFF & ~(1 << 8) & ~(1 << 25), "MEASPAR.M03 selection mask %#x" % mask)


def basic(args):
    with Instrument(args.bindir, "KV5104", clock="step") as ins:
        keys = Keys(ins)
        ins.ok("run 2")
        report = print_report(ins, keys)
        check(report[:5] == head("Basic SLM KV5104"), "report head %r" % report[:6])
        check(report[5:5 + len(SETTINGS)] == SETTINGS, "settings %r" % report[5:5 + len(SETTINGS)])
        check("  Bandwidth:                      BB/F" in report, "no BW/TW in the settings")
        found = labels(report)
        check("LFMax" in found and "LSMax" not in found and "LIMax" not in found, "results %r" % found)
        check("STATISTICS RESULTS:" not in report, "a STATISTICS section in the Basic report")


def main():
    args = parse_args()
    enhanced(args)
    basic(args)
    print("ok")
    return 0

if __name__ == "__main__":
    sys.exit(main())
