"""System screens by keys on a headless KV5102 with a fresh Windows directory (step clock), a client on
its COM2 pseudo-terminal: Serial Interface Right from 38400 shows 115200 and Ok reopens the port at
115200 (read with termios) where the executor answers and SYSTEM.SYS holds the new rate; Cancel keeps the
rate; Ok with no change writes nothing and does not reopen the port. Language German by keys switches
the System menu and the measurement display at once, rewrites SYSTEM.SYS with unchanged content and
reopens the port; after a restart the program speaks English. About shows the program's name and
version; the Date & Time screen's seconds advance with the instrument clock only."""
import os
import sys
import termios
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from instrument import Instrument, parse_args  # noqa: E402
from ramdisk_image import ROOT_ENTRIES, ROOT_START, SECTOR, read_files  # noqa: E402
from screen_checks import Keys, check, measurement_display  # noqa: E402
from screen_text import ScreenText  # noqa: E402
from test_remote import Port  # noqa: E402
from test_setup_keys import wait_link  # noqa: E402
from test_system_time import query  # noqa: E402

SYSTEM, UP, DOWN, LEFT, RIGHT, MEAS_RESULTS, LEFT_SOFT, RIGHT_SOFT = 3, 7, 8, 9, 10, 13, 14, 15
ITEM_DATE_TIME, ITEM_SERIAL, ITEM_LANGUAGE, ITEM_ABOUT = 1, 2, 4, 7


def entry(image_path, name):
    """The 32-byte directory entry of a file (its stamp changes with every write that closes it)."""
    with open(image_path, "rb") as f:
        image = f.read()
    base, ext = name.split(".")
    want = base.ljust(8).encode() + ext.ljust(3).encode()
    for i in range(ROOT_ENTRIES):
        e = image[ROOT_START * SECTOR + 32 * i:ROOT_START * SECTOR + 32 * (i + 1)]
        if e[0] == 0:
            break
        if e[:11] == want:
            return e
    return None


class System:
    def __init__(self, ins, srcdir):
        self.ins = ins
        self.keys = Keys(ins)
        self.text = ScreenText(srcdir)
        self.image = os.path.join(ins.windir, "datadisk.bin")

    def lines(self, frame):
        return [self.text.line(frame, y) for y in (7, 21, 31, 41, 51, 61)]

    def open_item(self, item):
        """The System menu, the bar moved down to the item and Select."""
        return self.keys.press(SYSTEM, *([DOWN] * item), LEFT_SOFT)

    def sys_file(self):
        self.ins.ok("run 1")
        return read_files(self.image).get("SYSTEM.SYS"), entry(self.image, "SYSTEM.SYS")


def speed(port):
    return termios.tcgetattr(port.s.fileno())[5]


def set_speed(port, rate):
    """The client's own rate on the shared terminal settings: only a reopening puts the instrument's back."""
    attrs = termios.tcgetattr(port.s.fileno())
    attrs[4] = attrs[5] = rate
    termios.tcsetattr(port.s.fileno(), termios.TCSANOW, attrs)


def serial_cases(sysm, port):
    ins = sysm.ins
    check(speed(port) == termios.B38400, "the port is not at 38400 at start")
    content, stamp = sysm.sys_file()
    check(content[-6:-1] == bytes([2, 3, 1, 1, 0]), "default SYSTEM.SYS %r" % content)
    frame = sysm.open_item(ITEM_SERIAL)
    check(sysm.text.line(frame, 31) == "Baud Rate: 38400", "Serial Interface %r" % sysm.lines(frame))
    frame = sysm.keys.press(RIGHT)
    check(sysm.text.line(frame, 31) == "Baud Rate: 115200", "Right from 38400 shows %r" % sysm.text.line(frame, 31))
    ins.ok("run 2")   # a write would carry a later stamp
    frame = sysm.keys.press(LEFT_SOFT)
    check(sysm.text.line(frame, 7) == "Select Close", "Ok did not return to the System menu")
    check(speed(port) == termios.B115200, "the port was not reopened at 115200 (%r)" % speed(port))
    check(query(ins, port, b"IDENTIFY?\n") == b':IDENTIFY "KT4471"\n', "no answer at 115200")
    new, new_stamp = sysm.sys_file()
    check(new[-6:-1] == bytes([2, 4, 1, 1, 0]), "SYSTEM.SYS after Ok %r" % new)
    sysm.keys.press(MEAS_RESULTS)

    # Cancel after stepping: the rate and the file stay.
    ins.ok("run 2")
    frame = sysm.open_item(ITEM_SERIAL)
    check(sysm.text.line(frame, 31) == "Baud Rate: 115200", "the screen shows %r" % sysm.text.line(frame, 31))
    sysm.keys.press(LEFT, RIGHT_SOFT, MEAS_RESULTS)
    check(speed(port) == termios.B115200, "Cancel changed the port's rate")
    check(sysm.sys_file() == (new, new_stamp), "Cancel wrote SYSTEM.SYS")

    # Ok with nothing changed: no write, no reopening (the client's own rate stays in force).
    set_speed(port, termios.B4800)
    ins.ok("run 2")
    sysm.open_item(ITEM_SERIAL)
    sysm.keys.press(RIGHT, LEFT, LEFT_SOFT, MEAS_RESULTS)
    check(speed(port) == termios.B4800, "Ok with no change reopened the port")
    check(sysm.sys_file() == (new, new_stamp), "Ok with no change wrote SYSTEM.SYS")
    set_speed(port, termios.B115200)
    return new, new_stamp


def language_cases(sysm, port, settings):
    ins = sysm.ins
    english_menu = sysm.lines(sysm.keys.press(SYSTEM))
    sysm.keys.press(MEAS_RESULTS)
    check(sysm.text.shows(ins.frame(), "Elapsed Time"), "the English display lacks Elapsed Time")
    frame = sysm.open_item(ITEM_LANGUAGE)
    check(sysm.text.line(frame, 31) == "Language: English", "Language %r" % sysm.lines(frame))
    frame = sysm.keys.press(RIGHT, RIGHT)
    # The value is the selected field (inverse); the screen's own label changes only after Ok.
    check(sysm.text.line(frame, 31) == "Language: Deutsch", "two steps right show %r" % sysm.lines(frame))
    set_speed(port, termios.B4800)
    ins.ok("run 2")
    frame = sysm.keys.press(LEFT_SOFT)
    german_menu = sysm.lines(frame)
    check(german_menu[1:] != english_menu[1:], "the System menu is still English: %r" % german_menu)
    frame = sysm.keys.press(MEAS_RESULTS)
    check(measurement_display(frame), "Meas. Results did not return to the display")
    check(sysm.text.shows(frame, "Verstr. Zeit") and not sysm.text.shows(frame, "Elapsed Time"),
          "the display's texts are not German")
    check(speed(port) == termios.B115200, "the port was not reopened after the language change")
    check(query(ins, port, b"IDENTIFY?\n") == b':IDENTIFY "KT4471"\n', "no answer after the language change")
    content, stamp = sysm.sys_file()
    check(content == settings[0], "SYSTEM.SYS content changed: %r" % content)
    check(stamp != settings[1], "SYSTEM.SYS was not rewritten")


def about_and_clock(sysm):
    frame = sysm.open_item(ITEM_ABOUT)
    top = sysm.text.line(frame, 21)
    check("KV5102" in top and "1.0.2" in top, "About shows %r" % top)
    check(sysm.text.line(frame, 7) == "Close", "About soft keys %r" % sysm.text.line(frame, 7))
    sysm.keys.press(RIGHT_SOFT, MEAS_RESULTS)
    frame = sysm.open_item(ITEM_DATE_TIME)
    shown = sysm.text.line(frame, 41)
    check(shown.startswith("Time: "), "Date & Time %r" % sysm.lines(frame))
    time.sleep(1.2)   # wall time alone moves nothing in step mode
    check(sysm.text.line(sysm.ins.frame(), 41) == shown, "the seconds moved without the instrument clock")
    sysm.ins.ok("run 1")
    later = sysm.text.line(sysm.ins.frame(), 41)
    h, m, s = (int(v) for v in shown.split()[1].split(":"))
    h2, m2, s2 = (int(v) for v in later.split()[1].split(":"))
    check((h2 * 3600 + m2 * 60 + s2) - (h * 3600 + m * 60 + s) == 1, "run 1 took %r to %r" % (shown, later))
    sysm.keys.press(RIGHT_SOFT, MEAS_RESULTS)


def main():
    args = parse_args()
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        ins.ok("run 2")
        link = os.path.join(ins.windir, "COM2")
        wait_link(link)
        port = Port(link)
        try:
            sysm = System(ins, args.srcdir)
            settings = serial_cases(sysm, port)
            about_and_clock(sysm)
            language_cases(sysm, port, settings)
        finally:
            port.close()
        ins.ok("quit")
        ins.wait_exit()
        with Instrument(args.bindir, "KV5102", clock="step", windir=ins.windir) as again:
            again.ok("run 2")
            sysm = System(again, args.srcdir)
            frame = again.frame()
            check(sysm.text.shows(frame, "Elapsed Time"), "after a restart the display is not English")
            check(sysm.text.line(sysm.keys.press(SYSTEM), 21).endswith("-Application"),
                  "after a restart the System menu is not English")
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
