"""Headless KV5102 on the step clock: the measurement display shows its labels at start, and once a
measurement runs the values of the page are redrawn every second: the elapsed time counts the seconds
of the measurement and the first row shows a level in the large digits. Down selects a line and Meas.
Results ends the selection; then Meas. Results turns to the "Overall" page, whose elapsed time counts
on as well, and an overload shows the OVERLOAD label. Texts are read back from the frame through the
program's own glyph tables."""
import os
import re
import sys

from instrument import Instrument, parse_args

FONT_W = {1: 6, 3: 8}
FONT_H = {1: 8, 3: 12}


def check(cond, what):
    if not cond:
        raise AssertionError(what)


def load_glyphs(srcdir):
    """Character -> glyph rows of fonts 1 and 3, from the generated table in the source tree."""
    text = open(os.path.join(srcdir, "ui", "font_data.cpp"), encoding="ascii").read()
    fonts = {}
    for font in (1, 3):
        body = re.search(r"font%d_glyphs\[[^]]*\] = \{(.*?)\};" % font, text, re.S).group(1)
        glyphs = {}
        for line in body.splitlines():
            m = re.match(r"\s*((?:0x[0-9A-F]{2},\s*)+)\s*// \d+: code ([0-9A-F]{2})", line)
            if m:
                rows = [int(v, 16) for v in re.findall(r"0x([0-9A-F]{2})", m.group(1))]
                glyphs.setdefault(chr(int(m.group(2), 16)), rows)
        fonts[font] = glyphs
    return fonts


def pixel(frame, x, y):
    return (frame[16 * y + x // 8] >> (7 - x % 8)) & 1


def read_text(frame, fonts, font, right, bottom, count):
    """The count characters right-aligned at right with their bottom row at bottom; '?' for a cell that
    matches no glyph."""
    w, h = FONT_W[font], FONT_H[font]
    left, top = right - count * w + 1, bottom - h + 1
    out = ""
    for i in range(count):
        cell = [sum(pixel(frame, left + i * w + c, top + r) << (7 - c) for c in range(w)) for r in range(h)]
        match = [ch for ch, rows in fonts[font].items() if rows == cell]
        out += match[0] if match else "?"
    return out


def read_left(frame, fonts, left, top, count):
    return read_text(frame, fonts, 1, left + count * 6 - 1, top + 7, count)


def seconds_of(text):
    m = re.fullmatch(r"\s*(\d+):(\d\d):(\d\d)", text)
    check(m is not None, "no elapsed time in %r" % text)
    return int(m.group(1)) * 3600 + int(m.group(2)) * 60 + int(m.group(3))


def main():
    args = parse_args()
    fonts = load_glyphs(args.srcdir)
    with Instrument(args.bindir, "KV5102", clock="step") as ins:
        ins.ok("run 2")
        frame = ins.frame()
        # Under a heavily loaded host the start-up may draw the display a little later: wait for it.
        for _ in range(10):
            if re.fullmatch(r"\s*\d+:\d\d:\d\d", read_text(frame, fonts, 1, 127, 62, 9)):
                break
            ins.ok("run 1")
            frame = ins.frame()
        # The default lines of page 0: the bottom row is the elapsed time, the first a level.
        check(read_left(frame, fonts, 0, 55, 12) == "Elapsed Time", "no Elapsed Time label in row 4")
        before = seconds_of(read_text(frame, fonts, 1, 127, 62, 9))

        ins.ok("key 12")   # Pause/Continue: start
        ins.ok("run 3")
        frame = ins.frame()
        first = seconds_of(read_text(frame, fonts, 1, 127, 62, 9))
        check(1 <= first <= 3, "elapsed %d s after 3 s of a started measurement (before: %d)" % (first, before))
        level = read_text(frame, fonts, 3, 115, 31, 5)
        check(re.fullmatch(r"\s*\d{1,3}\.\d", level) is not None, "the first row shows %r, not a level" % level)
        check(0.0 <= float(level) <= 200.0, "level %s out of the scale" % level)

        ins.ok("run 2")
        frame = ins.frame()
        later = seconds_of(read_text(frame, fonts, 1, 127, 62, 9))
        check(later == first + 2, "elapsed %d s two seconds after %d s" % (later, first))

        # Down selects the top line: the soft-key bar (its bottom line in row 9) and the line's bar over
        # x 0..72; Meas. Results ends the selection and the bar graph's frame is back in row 4.
        ins.ok("key 8")
        ins.ok("run 1")
        frame = ins.frame()
        check(all(pixel(frame, x, 9) for x in range(128)), "no soft-key bar during the selection")
        check(all(pixel(frame, x, 24) for x in range(73)) and not pixel(frame, 73, 24), "no highlight of row 1")
        ins.ok("key 13")
        ins.ok("run 1")
        frame = ins.frame()
        check(not pixel(frame, 0, 24) and not pixel(frame, 64, 9), "the selection did not end")
        check(all(pixel(frame, x, 4) for x in range(21, 104)), "no bar graph after the selection")
        later = seconds_of(read_text(frame, fonts, 1, 127, 62, 9))

        ins.ok("key 13")   # Meas. Results: the totals page
        ins.ok("run 1")
        frame = ins.frame()
        title = read_text(frame, fonts, 1, 63 + 20 + 1, 28, 7)   # "Overall", centred at x 63, top 21
        check(title == "Overall", "page 1 title %r" % title)
        total = seconds_of(read_text(frame, fonts, 1, 127, 62, 9))
        check(total >= later, "total elapsed %d s below the period's %d s" % (total, later))
        ins.ok("run 2")
        frame = ins.frame()
        check(seconds_of(read_text(frame, fonts, 1, 127, 62, 9)) == total + 2, "the totals page is not refreshed")

        # Shift simulates an input overload: the OVERLOAD label in inverse video at (40, 12)-(81, 18)
        # while it lasts and up to a second after; the overload-occurred mark at (105, 3) stays.
        ins.ok("shift on")
        ins.ok("run 1")
        frame = ins.frame()
        check(pixel(frame, 40, 12) and pixel(frame, 81, 18), "no OVERLOAD label during the overload")
        ins.ok("shift off")
        ins.ok("run 2")
        frame = ins.frame()
        check(not any(pixel(frame, x, y) for x in range(40, 82) for y in range(12, 19)), "OVERLOAD label stays")
        check(pixel(frame, 105, 6), "no overload-occurred mark")

        ins.ok("key 12")   # pause
        ins.ok("run 1")
        ins.ok("quit")
        rc = ins.wait_exit()
        check(rc == 0, "exit status %d" % rc)
    print("ok")
    return 0


if __name__ == "__main__":
    sys.exit(main())
