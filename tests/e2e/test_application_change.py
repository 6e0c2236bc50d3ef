"""The Application screen by keys on a headless KV5102 (step clock): it lists the three other programs;
Right asks before the change, Cancel there returns to the list; Ok draws the loading page with the chosen
program's name, and 2 s later the program ends with status 0, the live data file deleted and the
display-parameter and active setup files rewritten (read back from the image); no other program runs."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from ramdisk_image import grow_in_place, read_files  # noqa: E402
from screen_checks import Keys, check  # noqa: E402
from screen_text import ScreenText  # noqa: E402

SYSTEM, DOWN, RIGHT, PAUSE, LEFT_SOFT, RIGHT_SOFT = 3, 8, 10, 12, 14, 15


def main():
    args = parse_args()
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        keys, text = Keys(ins), ScreenText(args.srcdir)
        lines = lambda f: [text.line(f, y) for y in (7, 21, 31, 41, 51, 61)]  # noqa: E731
        ins.ok("run 2")
        keys.press(PAUSE, seconds=3)
        keys.press(PAUSE, seconds=2)     # a paused measurement: 000 exists and holds data
        ins.ok("run 1")
        image = os.path.join(ins.windir, "datadisk.bin")
        before = read_files(image)
        check("000.M02" in before, "no live data file before the change: %r" % sorted(before))
        grow_in_place(image, "MEASPAR.M02", b"old tail")
        grow_in_place(image, "SETUP_0.M02", b"old tail")
        frame = keys.press(SYSTEM, LEFT_SOFT)
        check(lines(frame) == ["Ok Cancel", "", "Change Appl. to:", "-Basic SLM", "-Enhanced SLM",
                               "-Frequency Analysis"], "Application screen %r" % lines(frame))
        frame = keys.press(RIGHT)
        check(text.line(frame, 31) == "Change Application?", "no question: %r" % lines(frame))
        frame = keys.press(RIGHT_SOFT)
        check(text.line(frame, 31) == "Change Appl. to:", "Cancel did not return to the list: %r" % lines(frame))
        frame = keys.press(DOWN, RIGHT)
        check(text.line(frame, 31) == "Change Application?", "no question after Down: %r" % lines(frame))
        ins.ok("key %d" % LEFT_SOFT)
        ins.ok("run 1")
        frame = ins.frame()
        check(text.line(frame, 21) == "Loading Appl.:" and text.line(frame, 31) == "Enhanced SLM"
              and text.line(frame, 51) == "Please Wait...", "loading page %r" % lines(frame))
        check(ins.proc.poll() is None, "the program ended before its 2 s wait")
        try:
            ins.cmd("run 3")
        except RuntimeError:
            pass   # the channel closes as the program ends
        check(ins.wait_exit() == 0, "the program did not end with status 0")
        files = read_files(image)
        check("000.M02" not in files, "the live data file was kept")
        for name in ("MEASPAR.M02", "SETUP_0.M02"):
            check(name in files and not files[name].endswith(b"old tail"), "%s was not rewritten" % name)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
