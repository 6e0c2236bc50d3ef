"""Checks of the display frame for the end-to-end tests that drive a program by its keys."""


def check(cond, what):
    if not cond:
        raise AssertionError(what)


def pixel(frame, x, y):
    return frame[16 * y + x // 8] >> (7 - x % 8) & 1 == 1


def measurement_display(frame):
    """The live display: the bar graph's frame at rows 4 and 8, no soft-key bar in row 9 between its
    ticks and no divider of soft keys in row 3."""
    return pixel(frame, 30, 8) and pixel(frame, 21, 4) and not pixel(frame, 50, 9) and not pixel(frame, 62, 3)


class Keys:
    """Presses keys of a running program, each followed by a run of the clock."""

    def __init__(self, ins):
        self.ins = ins

    def press(self, *keys, seconds=1):
        for k in keys:
            self.ins.ok("key %d" % k)
            self.ins.ok("run %d" % seconds)
        return self.ins.frame()
