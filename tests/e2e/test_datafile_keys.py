"""The Data Files menu and the file manager of KV5102 by keys: Save in File keeps the current measurement
as the next number; Right tags a line and deleting the tagged files (Ok on the question) removes only
that file; Recall steps through the tagged files into the recalled display, with the error page for a
damaged file; Delete All leaves no data file and keeps the settings and calibration files."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import parse_args  # noqa: E402
from step_session import Checks, Session  # noqa: E402
import ramdisk_image  # noqa: E402
from screen_checks import measurement_display, pixel  # noqa: E402

DATA_FILES, DOWN, RIGHT, PAUSE_CONT, MEAS_RESULTS, LEFT_SOFT, RIGHT_SOFT = 4, 8, 10, 12, 13, 14, 15
KEEP = ["CAL_CURR.SYS", "CAL_HIST.SYS", "CAL_INIT.SYS", "MEASPAR.M02", "SETUP_0.M02", "SETUP_1.M02",
        "SETUP_2.M02", "SETUP_3.M02", "SETUP_4.M02", "SYSTEM.SYS"]
c = Checks()


def listing(session, pattern=b"*.*"):
    reply = session.query(b'FILE:DIRECTORY? "' + pattern + b'"\n').decode("latin-1")
    return sorted(f.strip('"') for f in reply.rstrip("\n").split(",")[1::3])


def numbered(session):
    return [n for n in listing(session, b"*.M02") if n[:3].isdigit()]


def measure(session):
    session.keys(PAUSE_CONT, seconds=5)
    session.keys(PAUSE_CONT)


def notes(session, since):
    return [line for line in session.debug_text()[since:].splitlines() if line.startswith("recall ")]


def file_manager(session):
    """From the display: the Data Files menu, its third item."""
    session.keys(DATA_FILES, DOWN, DOWN, LEFT_SOFT)


def main():
    args = parse_args()
    with Session(args.bindir, args.srcdir) as s:
        for _ in range(3):
            measure(s)
            c.eq("FILE:SAVE?", s.query(b"FILE:SAVE?\n"), b":FILE:SAVE FILE_OK\n")
        s.quit()
        win = s.windir
        # 002 damaged: its identity line names no instrument of this type.
        ramdisk_image.patch_file(os.path.join(win, "datadisk.bin"), "002.M02", 0, b"XX")
        with Session(args.bindir, args.srcdir, windir=win) as s:
            c.eq("three files", numbered(s), ["001.M02", "002.M02", "003.M02"])
            measure(s)
            s.keys(DATA_FILES, LEFT_SOFT, seconds=2)   # Save in File, the first item
            c.eq("Save in File takes 004", numbered(s), ["001.M02", "002.M02", "003.M02", "004.M02"])
            s.keys(MEAS_RESULTS)

            # Tag 003 (the third line) and delete the tagged files.
            file_manager(s)
            s.keys(DOWN, DOWN, RIGHT, LEFT_SOFT, DOWN, DOWN, LEFT_SOFT, LEFT_SOFT, seconds=2)
            c.eq("only the tagged 003 deleted", numbered(s), ["001.M02", "002.M02", "004.M02"])
            s.keys(MEAS_RESULTS)

            # Tag 001 and 002 and recall: 001, Right to the damaged 002, Right wraps to 001.
            since = len(s.debug_text())
            file_manager(s)
            s.keys(RIGHT, RIGHT, LEFT_SOFT, LEFT_SOFT, seconds=2)
            first = s.ins.frame()
            c.true("the recalled display, not the live one", not measurement_display(first))
            s.keys(RIGHT, seconds=2)
            error_page = s.ins.frame()
            # The error page has nothing but its line at y 31 and the title between the rows 10 and 63.
            c.true("the error page differs from the recalled display", error_page[16 * 20:] != first[16 * 20:])
            c.true("the error page is empty below its line",
                   not any(pixel(error_page, x, y) for x in range(128) for y in range(40, 54)))
            s.keys(RIGHT, seconds=2)
            c.eq("back at 001: the recalled display again", s.ins.frame()[16 * 20:16 * 54], first[16 * 20:16 * 54])
            c.eq("recall steps", notes(s, since),
                 ["recall 001.M02 read", "recall 002.M02 unreadable", "recall 001.M02 read"])
            s.keys(RIGHT_SOFT, MEAS_RESULTS)

            # Delete All from the file menu.
            file_manager(s)
            s.keys(LEFT_SOFT, DOWN, DOWN, DOWN, LEFT_SOFT, LEFT_SOFT, seconds=3)
            c.eq("Delete All leaves no data file", numbered(s), [])
            c.eq("and keeps the settings and calibration files", listing(s), KEEP)
            s.keys(MEAS_RESULTS)
            s.quit()
    return c.report()


if __name__ == "__main__":
    sys.exit(main())
