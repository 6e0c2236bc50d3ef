"""Finds texts of the normal 6 x 8 font (or the small 5 x 6 font of the boxes) on a display frame (for the end-to-end tests that read screens):
the glyphs come from the built font table ui/font_data.cpp, and every character overwrites its whole cell,
so a string drawn at a place is the exact bit pattern of its cells there."""
import os
import re

WIDTH, HEIGHT = 128, 64
FIRST_CODE = 30
CELLS = {0: (5, 6), 1: (6, 8)}   # font number: cell width and height


def _load_font(srcdir, font):
    with open(os.path.join(srcdir, "ui", "font_data.cpp"), encoding="ascii") as f:
        text = f.read()
    block = text[text.index("font%d_glyphs[" % font):]
    block = block[:block.index("};")]
    rows = [int(v, 16) for v in re.findall(r"0x([0-9A-Fa-f]{2})", block.split("=", 1)[1])]
    h = CELLS[font][1]
    return [rows[i:i + h] for i in range(0, len(rows), h)]


class ScreenText:
    def __init__(self, srcdir, font=1):
        self.glyphs = _load_font(srcdir, font)
        self.cell_w, self.cell_h = CELLS[font]

    def _glyph(self, code):
        return self.glyphs[code - FIRST_CODE if code >= FIRST_CODE else 0]

    def _columns(self, text, inverse):
        """The string's cells as columns, each column a list of bits from the top."""
        cols = []
        for code in text.encode("cp1252"):
            g = self._glyph(code)
            for c in range(self.cell_w):
                cols.append([((g[r] >> (7 - c)) & 1) ^ (1 if inverse else 0) for r in range(self.cell_h)])
        return cols

    @staticmethod
    def _bits(frame):
        return [[(frame[16 * y + x // 8] >> (7 - x % 8)) & 1 for x in range(WIDTH)] for y in range(HEIGHT)]

    def find(self, frame, text, inverse=False):
        """Every (left x, bottom y) where the text stands whole, in normal or inverse video."""
        bits = self._bits(frame)
        cols = self._columns(text, inverse)
        n = len(cols)
        hits = []
        for y0 in range(0, HEIGHT - self.cell_h + 1):
            for x0 in range(0, WIDTH - n + 1):
                if all(bits[y0 + r][x0 + c] == cols[c][r] for c in range(n) for r in range(self.cell_h)):
                    hits.append((x0, y0 + self.cell_h - 1))
        return hits

    def shows(self, frame, text, inverse=False, y=None, right=None):
        """Whether the text stands on the frame, on baseline y and ending at column right when given."""
        for hx, hy in self.find(frame, text, inverse):
            if (y is None or hy == y) and (right is None or hx + self.cell_w * len(text.encode("cp1252")) - 1 == right):
                return True
        return False

    def line(self, frame, y):
        """The characters recognisable on baseline y, left to right, runs of blank cells as one blank
        (inverse cells read as their characters): for the messages of failed checks."""
        if not hasattr(self, "_cells"):
            self._cells = {}
            for code in range(255, 32, -1):
                try:
                    ch = bytes([code]).decode("cp1252")
                except UnicodeDecodeError:
                    continue
                if not any(any(c) for c in self._columns(ch, False)):
                    continue
                for inverse in (True, False):
                    self._cells[tuple(map(tuple, self._columns(ch, inverse)))] = ch
        bits = self._bits(frame)
        y0 = y - self.cell_h + 1
        out, x = "", 0
        while x <= WIDTH - self.cell_w:
            cell = tuple(tuple(bits[y0 + r][x + c] for r in range(self.cell_h)) for c in range(self.cell_w))
            ch = self._cells.get(cell)
            if ch is not None:
                out += ch
                x += self.cell_w
            else:
                if not out.endswith(" "):
                    out += " "
                x += 1
        return " ".join(out.split())
