"""Headless KV5102 on a fresh Windows directory, driven by keys: the run-state icon shows the play mark
while a measurement runs and the block when it is paused; markers 1 and 4 show in the marker indicator
and in the flag bytes of the logged records of their periods; the reset warning after 65 s of logging to
file is drawn with Ok and Cancel, Cancel keeps the measurement and Ok resets it; Power on the ready
display with nothing unsaved deletes 000, rewrites MEASPAR and the active setup file and ends with
status 0 (the files are read back from the image)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from screen_checks import Keys, check, measurement_display, pixel  # noqa: E402
from ramdisk_image import grow_in_place, read_files, tagged_record  # noqa: E402

POWER, CALIBRATE, SETUP, DOWN, RIGHT = 1, 2, 6, 8, 10
RESET, PAUSE, MEAS_RESULTS, LEFT_SOFT, RIGHT_SOFT = 11, 12, 13, 14, 15


def run_state(frame):
    """Cell 1: the play mark (8 x 7 from (0, 1)) or the block (5 x 6 from (2, 1))."""
    play = pixel(frame, 0, 1) and pixel(frame, 7, 4) and not pixel(frame, 4, 1)
    block = pixel(frame, 2, 1) and pixel(frame, 6, 6) and not pixel(frame, 0, 1) and not pixel(frame, 7, 4)
    return "play" if play and not block else "block" if block and not play else None


def markers_shown(frame):
    """The four squares of the marker indicator in cell 7, from (10, 0): marker k is bit k - 1."""
    squares = [(11, 1), (16, 1), (11, 6), (16, 6)]
    return sum(1 << k for k, (x, y) in enumerate(squares) if pixel(frame, x, y))


def warning_box(frame):
    """A box with Ok and Cancel over the display: both soft keys dark, text from row 12, no bar graph."""
    return (pixel(frame, 1, 1) and pixel(frame, 126, 1) and not pixel(frame, 62, 3)
            and any(pixel(frame, x, y) for x in range(7, 100) for y in range(12, 20)) and not pixel(frame, 30, 8))


def logged_flags(data):
    """The flag bytes of the records in the mLog record of a Logging data file (4 two-byte entries)."""
    records = tagged_record(data, b"mLog")
    length = len(records)
    check(length % 9 == 0, "mLog length %d is no multiple of 9-byte records" % length)
    return [records[i] for i in range(0, length, 9)]


def debug_since(ins, mark):
    with open(ins.debug_log, encoding="latin-1") as f:
        text = f.read()
    return text[text.rindex(mark):] if mark in text else ""


def markers_and_run_state(args):
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        keys = Keys(ins)
        ins.ok("run 2")
        check(run_state(ins.frame()) == "block", "not the block before the start")
        frame = keys.press(PAUSE, seconds=5)
        check(run_state(frame) == "play", "no play mark while running")
        check(markers_shown(frame) == 0, "markers before any was set")
        keys.press(CALIBRATE, seconds=0)
        frame = keys.press(SETUP)             # period 1: markers 1 and 4 on
        check(markers_shown(frame) == 0b1001, "indicator %s, not markers 1 and 4" % bin(markers_shown(frame)))
        ins.ok("run 30")
        frame = keys.press(CALIBRATE)         # period 2: marker 1 off again
        check(markers_shown(frame) == 0b1000, "indicator %s, not marker 4" % bin(markers_shown(frame)))
        check(run_state(frame) == "play", "the markers changed the run-state icon")
        ins.ok("run 30")
        keys.press(SETUP, seconds=5)                  # period 3: marker 4 off
        frame = keys.press(PAUSE, seconds=2)
        check(run_state(frame) == "block", "no block after the pause")
        check(markers_shown(frame) == 0, "markers left after the stop")
        ins.ok("quit")
        ins.wait_exit()
        files = read_files(os.path.join(ins.windir, "datadisk.bin"))
        check("000.M02" in files, "no measurement file: %r" % sorted(files))
        flags = [f & 0x0F for f in logged_flags(files["000.M02"])]
        # A marker set in a period marks its record and the next ones until it is cleared; clearing it
        # does not take it out of the record being collected.
        check(flags == [0b1001, 0b1001, 0b1000], "record markers %r" % flags)


def reset_warning(args):
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        keys = Keys(ins)
        ins.ok("run 2")
        keys.press(PAUSE, seconds=65)
        keys.press(PAUSE, seconds=2)                    # paused with 65 s of unsaved data logged to the file
        frame = keys.press(RESET)
        check(warning_box(frame), "the reset warning was not drawn")
        frame = keys.press(RIGHT)               # not a key of the box: refused, the box stays
        check(warning_box(frame), "the box went away on Right")
        frame = keys.press(RIGHT_SOFT)          # Cancel: back to the display, nothing reset
        check(measurement_display(frame), "Cancel did not redraw the display")
        frame = keys.press(RESET)
        check(warning_box(frame), "Cancel reset the measurement: no second warning")
        frame = keys.press(LEFT_SOFT)           # Ok: reset
        check(measurement_display(frame), "Ok did not redraw the display")
        frame = keys.press(RESET)
        check(measurement_display(frame), "Ok did not reset the measurement: Reset warned again")
        check(debug_since(ins, "key 11").count("reset warning") == 0, "a third warning")
        check(ins.proc.poll() is None, "the program ended")


def power_down(args):
    # A first run leaves a 10 s measurement in 000, which asks for nothing at Power.
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        keys = Keys(ins)
        ins.ok("run 2")
        keys.press(PAUSE, seconds=10)
        keys.press(PAUSE, seconds=2)
        ins.ok("quit")
        ins.wait_exit()
        windir = ins.windir
        image = os.path.join(windir, "datadisk.bin")
        files = read_files(image)
        check("000.M02" in files, "no measurement file: %r" % sorted(files))
        # Tails the start-up reads past: only a rewrite of the files takes them away.
        grow_in_place(image, "SETUP_0.M02", b"old tail")
        grow_in_place(image, "MEASPAR.M02", b"old tail")
        before = read_files(image)
        with Instrument(args.bindir, "KV5102", clock="step", windir=windir) as again:
            keys = Keys(again)
            again.ok("run 2")
            # The display's top line to the next parameter: MEASPAR must keep it.
            keys.press(DOWN)
            keys.press(RIGHT)
            keys.press(MEAS_RESULTS)
            try:
                again.cmd("key %d" % POWER)
                again.cmd("run 2")
            except (RuntimeError, OSError):
                pass
            rc = again.wait_exit()
            check(rc == 0, "Power ended the program with status %d" % rc)
        files = read_files(image)
        check("000.M02" not in files, "000 left after Power")
        check(files.get("MEASPAR.M02", b"")[:1] != before["MEASPAR.M02"][:1] and len(files["MEASPAR.M02"]) == 468,
              "MEASPAR was not rewritten with the changed display line")
        check(files.get("SETUP_0.M02") == before["SETUP_0.M02"][:234], "SETUP_0 was not rewritten")
        check(files["SETUP_1.M02"] == before["SETUP_1.M02"], "Power changed another setup file")


def main():
    args = parse_args()
    markers_and_run_state(args)
    reset_warning(args)
    power_down(args)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
