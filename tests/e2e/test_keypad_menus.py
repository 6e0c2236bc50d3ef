"""Headless KV5102 on a fresh Windows directory, driven by keys: Set-up, Calibrate, System and Data Files
draw their menus with the soft keys and the bar over the first item; Down and Up move the bar and wrap
at both ends, Down on item 4 of the Setup menu draws its second page; Close, Meas. Results and Power do
what the rules say. An overload while the Setup menu is shown leaves the program and the menu alone and
shows on the display afterwards; event key 23 shows the overload box; a language.lng format override
with an extra conversion is not used."""
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from screen_checks import Keys, check, measurement_display, pixel  # noqa: E402

POWER, CALIBRATE, SYSTEM, DATA_FILES, SETUP = 1, 2, 3, 4, 6
UP, DOWN, MEAS_RESULTS, LEFT_SOFT, RIGHT_SOFT = 7, 8, 13, 14, 15
EVENT_OVERRUN = 23


def bar_line(frame):
    """The menu line (0..4) under the cursor bar, None when no line or more than one is barred. The bar
    covers columns 7..117; column 116 carries no text of any item."""
    barred = [line for line in range(5) if pixel(frame, 116, 10 * line + 14) and pixel(frame, 116, 10 * line + 20)]
    return barred[0] if len(barred) == 1 else None


def menu_softkeys(frame):
    """"Select" on the left, "Close" on the right: both key areas dark, the divider and the bottom line."""
    return (pixel(frame, 1, 1) and pixel(frame, 126, 1) and not pixel(frame, 62, 3) and pixel(frame, 63, 8)
            and all(pixel(frame, x, 9) for x in (0, 40, 127)))


def text_rows(frame, y0=10, y1=63):
    """Rows 10..63 without the status cells at the right edge (the battery icon keeps changing)."""
    rows = []
    for y in range(y0, y1 + 1):
        row = frame[16 * y:16 * y + 16]
        rows.append(row[:13] if y < 20 else row)
    return rows


# (what, keys from the display, the bar's line afterwards, whether the page differs from the first).
MENU_CASES = [
    ("Setup menu", [SETUP], 0, False),
    ("Setup: Down", [SETUP, DOWN], 1, False),
    ("Setup: Down to item 4", [SETUP] + [DOWN] * 4, 4, False),
    ("Setup: Down on item 4 draws page 2", [SETUP] + [DOWN] * 5, 0, True),
    ("Setup: Up on item 0 wraps to item 10", [SETUP, UP], 0, True),
    ("Setup: Down on item 10 wraps to item 0", [SETUP, UP, DOWN], 0, False),
    ("Calibrate menu", [CALIBRATE], 0, False),
    ("Calibrate: Down", [CALIBRATE, DOWN], 1, False),
    ("Calibrate: Down on the last item wraps", [CALIBRATE, DOWN, DOWN], 0, False),
    ("Calibrate: Up on item 0 wraps", [CALIBRATE, UP], 1, False),
    ("System menu", [SYSTEM], 0, False),
    ("System: Up on item 0 wraps to item 7", [SYSTEM, UP], 2, True),
    ("System: Down, Up", [SYSTEM, DOWN, UP], 0, False),
    ("Data Files menu", [DATA_FILES], 0, False),
    ("Data Files: Down, Down", [DATA_FILES, DOWN, DOWN], 2, False),
    ("Data Files: Down on the last item wraps", [DATA_FILES, DOWN, DOWN, DOWN], 0, False),
    ("Data Files: Up on item 0 wraps", [DATA_FILES, UP], 2, False),
]

# (what, keys from the display, the screen afterwards: "display" or "menu" with the bar's line).
LEAVE_CASES = [
    ("Close on the Setup menu", [SETUP, RIGHT_SOFT], "display"),
    ("Meas. Results on the Setup menu", [SETUP, DOWN, MEAS_RESULTS], "display"),
    ("Close on the Calibrate menu", [CALIBRATE, RIGHT_SOFT], "display"),
    ("Meas. Results on the System menu", [SYSTEM, MEAS_RESULTS], "display"),
    ("Close on the Data Files menu", [DATA_FILES, DOWN, RIGHT_SOFT], "display"),
    ("Power on the Setup menu is refused", [SETUP, DOWN, POWER], ("menu", 1)),
    ("Power on the System menu is refused", [SYSTEM, POWER], ("menu", 0)),
]


def menu_cases(ins):
    keys = Keys(ins)
    first_pages = {}
    for what, seq, line, other_page in MENU_CASES:
        frame = keys.press(*seq)
        check(menu_softkeys(frame), "%s: no Select / Close soft keys" % what)
        check(bar_line(frame) == line, "%s: bar on line %r, not %d" % (what, bar_line(frame), line))
        # The page's texts without the bar: the bar's line inverted back.
        rows = text_rows(frame)
        first = first_pages.setdefault(seq[0], (rows, line))
        differs = [r for r in range(len(rows)) if rows[r] != first[0][r] and not (3 + 10 * line <= r <= 11 + 10 * line)
                   and not (3 + 10 * first[1] <= r <= 11 + 10 * first[1])]
        check(bool(differs) == other_page, "%s: page %s the first" % (what, "same as" if not differs else "differs from"))
        keys.press(MEAS_RESULTS)
        check(measurement_display(ins.frame()), "%s: Meas. Results did not return to the display" % what)
    for what, seq, expect in LEAVE_CASES:
        frame = keys.press(*seq)
        check(ins.proc.poll() is None, "%s: the program ended" % what)
        if expect == "display":
            check(measurement_display(frame), "%s: not the measurement display" % what)
        else:
            check(menu_softkeys(frame) and bar_line(frame) == expect[1], "%s: the menu changed" % what)
            keys.press(MEAS_RESULTS)
    # The Data Files menu names the next free file number.
    frame = keys.press(DATA_FILES)
    keys.press(MEAS_RESULTS)
    return frame


def overload_cases(ins):
    keys = Keys(ins)
    menu = keys.press(SETUP, DOWN)
    ins.ok("shift on")
    ins.ok("run 3")
    check(ins.proc.poll() is None, "an overload with the Setup menu shown ended the program")
    now = ins.frame()
    check(text_rows(now) == text_rows(menu) and now[:16 * 10] == menu[:16 * 10], "the overload changed the Setup menu")
    # Meas. Results with Shift still held: the OVERLOAD label, inverse, in (40, 12)-(81, 18).
    frame = keys.press(MEAS_RESULTS)
    check(measurement_display(frame), "Meas. Results did not return to the display")
    check(pixel(frame, 40, 12) and pixel(frame, 81, 12) and pixel(frame, 81, 18), "no OVERLOAD label")
    ins.ok("shift off")
    ins.ok("run 2")
    frame = ins.frame()
    check(not any(pixel(frame, x, y) for x in range(39, 82) for y in range(12, 19)), "the OVERLOAD label stayed")
    # The sample overrun event: "Measurement stopped!" / "CPU overload" with Ok alone.
    frame = keys.press(EVENT_OVERRUN)
    check(pixel(frame, 1, 1) and not pixel(frame, 126, 1), "the overload box has not Ok alone")
    check(any(pixel(frame, x, y) for x in range(7, 120) for y in range(12, 20)), "no first line")
    check(any(pixel(frame, x, y) for x in range(7, 120) for y in range(21, 29)), "no second line")
    check(not measurement_display(frame), "the overload box was not drawn")
    frame = keys.press(RIGHT_SOFT)   # not offered: the box stays
    check(pixel(frame, 1, 1) and not measurement_display(frame), "Cancel closed the overload box")
    frame = keys.press(LEFT_SOFT)
    check(measurement_display(frame), "Ok did not close the overload box")


def main():
    args = parse_args()
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        ins.ok("run 2")
        check(measurement_display(ins.frame()), "no measurement display at start")
        data_menu = menu_cases(ins)
        overload_cases(ins)
        check(ins.proc.poll() is None, "the program ended")

    # language.lng in the current directory: the Data Files menu's "-Save in File %03d" with an extra %s.
    cwd = tempfile.TemporaryDirectory(prefix="t4471-lng-")
    with open(os.path.join(cwd.name, "language.lng"), "w", encoding="latin-1") as f:
        f.write("[DataHandlingGroup]\n{-Save in File %03d %s%s%s}\n{-Print it}\n")
    testdata = os.path.join(args.srcdir, "source", "testdata")
    with cwd, Instrument(args.bindir, "KV5102", clock="step", cwd=cwd.name, extra=["--testdata", testdata]) as ins:
        ins.ok("run 2")
        frame = Keys(ins).press(DATA_FILES)
        check(ins.proc.poll() is None, "the override ended the program")
        rows, want = text_rows(frame), text_rows(data_menu)
        diff = [(10 + y, rows[y].hex(), want[y].hex()) for y in range(14) if rows[y] != want[y]]
        check(not diff, "the first line is not the built-in text: %r" % diff)
        check(rows[14:24] != want[14:24], "the override of the second line (no conversion) was not used")
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
