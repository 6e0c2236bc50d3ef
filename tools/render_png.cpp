// Renders display images to PNG for review: a frame buffer (PBM P4 as the control channel's
// "frame PATH" writes it, a screen-dump PCX, or the 2048 hex digits of "frame"), the font sheets
// and the start-up picture.
//
//   render_png IMAGE OUT.png [SCALE]    a 128 x 64 image, SCALE pixels a display pixel (default 3)
//   render_png --fonts OUT.png          fonts 0 and 1, every code 30..255, 16 a row
//   render_png --symbols OUT.png        fonts 2 and 3
//   render_png --startup OUT.png        the start-up picture
//   render_png --keypad OUT.png         the keypad window's picture showing the start-up picture
//
// Written without a PNG library (a small deflate of our own), so the output depends on nothing but
// the pixels and compares byte for byte.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/host/keypad_picture.h"
#include "ui/display.h"
#include "ui/font.h"

namespace {

// A top-down picture without padding between rows, which write_png relies on when it takes rgb as
// it is.
struct canvas {
    int width, height;
    std::vector<uint8_t> rgb;   // 3 bytes a pixel
    canvas(int w, int h, uint32_t fill) : width(w), height(h), rgb(static_cast<size_t>(w) * h * 3)
    {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) set(x, y, fill);
    }
    // Colours are 0xRRGGBB. Pixels outside the picture are dropped, so a drawing that is too large
    // for its canvas is cut off without an error.
    void set(int x, int y, uint32_t c)
    {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        uint8_t* p = &rgb[(static_cast<size_t>(y) * width + x) * 3];
        p[0] = static_cast<uint8_t>(c >> 16);
        p[1] = static_cast<uint8_t>(c >> 8);
        p[2] = static_cast<uint8_t>(c);
    }
    // Draws one source pixel enlarged to s x s; clipping is left to set.
    void block(int x, int y, int s, uint32_t c)
    {
        for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i) set(x + i, y + j, c);
    }
};

constexpr uint32_t DARK = 0x000000, LIGHT = 0xFFFFFF, GRID = 0xC8D4E0, LABEL = 0x4060A0;

// The CRC that PNG uses, worked out bit by bit. The value is inverted on entry and on exit, so the
// result for one piece can be passed as crc to go on with the next.
uint32_t crc32(const uint8_t* p, size_t n, uint32_t crc = 0)
{
    crc = ~crc;
    for (size_t i = 0; i < n; ++i) {
        crc ^= p[i];
        // 0 - (crc & 1) is all ones when the low bit is set and 0 otherwise, so the polynomial is
        // applied without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Highest byte first, as PNG wants its numbers and zlib its checksum: 0x180 gives 00 00 01 80.
void put32(std::vector<uint8_t>& v, uint32_t x)
{
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

// The length counts only the data, while the CRC covers the type and the data; body joins those
// two for that reason. type must have four characters.
void chunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data)
{
    put32(out, static_cast<uint32_t>(data.size()));
    std::vector<uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(body.data(), body.size()));
}

// Deflate with the fixed Huffman codes and matches at distance 1 only: enough for flat pictures.
struct bit_writer {
    // Refers to the caller's vector, so nothing else may be appended there until flush has written
    // the last partial byte.
    std::vector<uint8_t>& out;
    // acc holds the n bits not yet written, the oldest in bit 0. n is 0..7 between calls.
    uint32_t acc = 0;
    int n = 0;
    void bits(uint32_t v, int count)   // least significant bit first
    {
        for (int i = 0; i < count; ++i) {
            // Fills each byte from bit 0 upwards: bits(1, 1) followed by bits(1, 2) leaves 011 in
            // acc.
            acc |= ((v >> i) & 1u) << n;
            if (++n == 8) {
                out.push_back(static_cast<uint8_t>(acc));
                acc = 0;
                n = 0;
            }
        }
    }
    void code(uint32_t v, int count)   // Huffman codes go most significant bit first
    {
        for (int i = count - 1; i >= 0; --i) bits((v >> i) & 1u, 1);
    }
    // Fills the last byte with zero bits. Doing this in the middle of the stream would put those
    // bits between two codes.
    void flush()
    {
        if (n > 0) out.push_back(static_cast<uint8_t>(acc));
        acc = 0;
        n = 0;
    }
};

// The fixed code table of deflate: literals are 0..255, 256 ends the block, and the symbols above
// it are match lengths. Literal 65 is sent as 0x30 + 65 = 0x71 in 8 bits.
void fixed_symbol(bit_writer& w, int sym)
{
    if (sym < 144)
        w.code(static_cast<uint32_t>(0x30 + sym), 8);
    else if (sym < 256)
        w.code(static_cast<uint32_t>(0x190 + sym - 144), 9);
    else if (sym < 280)
        w.code(static_cast<uint32_t>(sym - 256), 7);
    else
        w.code(static_cast<uint32_t>(0xC0 + sym - 280), 8);
}

// Writes a match of 3..258 bytes. Length 20 falls under base 19 at i = 12, so it becomes symbol
// 269 and two extra bits with the value 1. A length below 3 would run the search off the start of
// the table.
void fixed_length(bit_writer& w, int len)
{
    static const int base[] = {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
    static const int extra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    // The search starts at the top so that 258 gets its own symbol without extra bits.
    int i = 28;
    while (base[i] > len) --i;
    fixed_symbol(w, 257 + i);
    w.bits(static_cast<uint32_t>(len - base[i]), extra[i]);
    w.code(0, 5);   // distance code 0: distance 1
}

// Produces a zlib stream, which is what an IDAT chunk holds: two header bytes, a single deflate
// block and the checksum of the unpacked data.
std::vector<uint8_t> deflate(const std::vector<uint8_t>& raw)
{
    std::vector<uint8_t> z = {0x78, 0x01};
    bit_writer w{z};
    w.bits(1, 1);   // the last block
    w.bits(1, 2);   // fixed Huffman codes
    for (size_t i = 0; i < raw.size();) {
        // Counts how many bytes repeat the one before. The first byte has none before it and goes
        // out as a literal, so six equal bytes become one literal and a match of 5.
        size_t run = 0;
        if (i > 0)
            while (i + run < raw.size() && run < 258 && raw[i + run] == raw[i - 1]) ++run;
        // Three is the shortest match deflate has; shorter runs are sent as literals.
        if (run >= 3) {
            fixed_length(w, static_cast<int>(run));
            i += run;
        } else {
            fixed_symbol(w, raw[i++]);
        }
    }
    fixed_symbol(w, 256);
    // The checksum has to start on a byte boundary.
    w.flush();
    // Adler-32 over the raw bytes: a is the running sum starting at 1, b the sum of the values of
    // a, both modulo 65521.
    uint32_t a = 1, b = 0;
    for (uint8_t v : raw) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    put32(z, (b << 16) | a);
    return z;
}

// An 8-bit palette picture when the colours fit, else RGB; every row filtered by its upper neighbour.
bool write_png(const canvas& c, const std::string& path)
{
    // Colours are numbered in the order they first appear, so the same pixels give the same
    // palette and the same file.
    std::vector<uint32_t> palette;
    std::vector<uint8_t> index(static_cast<size_t>(c.width) * c.height);
    for (size_t p = 0; p < index.size(); ++p) {
        const uint8_t* q = &c.rgb[p * 3];
        const uint32_t col = static_cast<uint32_t>(q[0]) << 16 | static_cast<uint32_t>(q[1]) << 8 | q[2];
        size_t k = 0;
        while (k < palette.size() && palette[k] != col) ++k;
        if (k == palette.size()) palette.push_back(col);
        // At the 257th colour the index is left half filled; that does no harm, as indexed is then
        // false and the RGB bytes are used.
        if (palette.size() > 256) break;
        index[p] = static_cast<uint8_t>(k);
    }
    const bool indexed = palette.size() <= 256;
    const int bpp = indexed ? 1 : 3;
    const uint8_t* pixels = indexed ? index.data() : c.rgb.data();
    const size_t stride = static_cast<size_t>(c.width) * bpp;
    std::vector<uint8_t> raw;
    for (int y = 0; y < c.height; ++y) {
        raw.push_back(y == 0 ? 0 : 2);   // filter: none, then up
        const uint8_t* row = pixels + y * stride;
        // Each byte is stored as its difference from the one above, modulo 256. Rows that repeat
        // turn into zeros, which the distance 1 matches pack well.
        for (size_t x = 0; x < stride; ++x) raw.push_back(static_cast<uint8_t>(row[x] - (y == 0 ? 0 : row[x - stride])));
    }
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> ihdr;
    put32(ihdr, static_cast<uint32_t>(c.width));
    put32(ihdr, static_cast<uint32_t>(c.height));
    // Eight bits a sample, then colour type 3 (palette) or 2 (RGB); the zeros select the standard
    // compression and filtering and no interlacing.
    ihdr.insert(ihdr.end(), {8, static_cast<uint8_t>(indexed ? 3 : 2), 0, 0, 0});
    chunk(png, "IHDR", ihdr);
    // The palette has to come before the image data that refers to it.
    if (indexed) {
        std::vector<uint8_t> plte;
        for (uint32_t col : palette) plte.insert(plte.end(), {static_cast<uint8_t>(col >> 16), static_cast<uint8_t>(col >> 8), static_cast<uint8_t>(col)});
        chunk(png, "PLTE", plte);
    }
    chunk(png, "IDAT", deflate(raw));
    chunk(png, "IEND", {});
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(f);
}

// Reads a 128 x 64 image as frame-buffer bytes (1 = dark). False when the file is none of the forms.
bool read_image(const std::string& path, uint8_t* frame)
{
    // A file that can't be opened gives no bytes, matches none of the forms and ends in false.
    std::ifstream f(path, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    const char pbm_head[] = "P4\n128 64\n";
    // The size must fit exactly. In a PBM a set bit is black, as in the frame buffer, so the bits
    // are copied unchanged.
    if (d.size() == 10 + FRAME_BYTES && std::memcmp(d.data(), pbm_head, 10) == 0) {
        std::memcpy(frame, d.data() + 10, FRAME_BYTES);
        return true;
    }
    // PCX signature, run-length coding and one bit a pixel; the picture data starts after the
    // 128-byte header.
    if (d.size() > 128 && d[0] == 0x0A && d[2] == 1 && d[3] == 1) {
        // Screen dump: run-length coded, a set bit light.
        size_t pos = 128;
        int out = 0;
        while (out < FRAME_BYTES && pos < d.size()) {
            int run = 1;
            uint8_t v = d[pos++];
            // A byte with both top bits set is a count in its low six bits, and the value follows.
            // C5 00 stands for five zero bytes, which become five FF in the frame because the bits
            // are inverted.
            if (v >= 0xC0) {
                run = v - 0xC0;
                if (pos >= d.size()) return false;
                v = d[pos++];
            }
            while (run-- > 0 && out < FRAME_BYTES) frame[out++] = static_cast<uint8_t>(~v);
        }
        // Data that ends early is refused, while bytes left over after a full frame are ignored.
        return out == FRAME_BYTES;
    }
    // Characters that are not hex digits are dropped, so blanks and line breaks between the digits
    // do not matter.
    std::string hex;
    for (uint8_t ch : d)
        if (std::isxdigit(ch)) hex += static_cast<char>(ch);
    if (hex.rfind("ok", 0) == 0) hex.erase(0, 2);
    if (hex.size() != 2 * FRAME_BYTES) return false;
    for (int i = 0; i < FRAME_BYTES; ++i) frame[i] = static_cast<uint8_t>(std::stoi(hex.substr(2 * i, 2), nullptr, 16));
    return true;
}

void paint_frame(canvas& c, const uint8_t* frame, int ox, int oy, int s)
{
    for (int y = 0; y < DISPLAY_HEIGHT; ++y)
        for (int x = 0; x < DISPLAY_WIDTH; ++x) {
            // Eight pixels a byte with the leftmost in bit 7: x = 10 is bit 5 of the row's second
            // byte.
            const bool dark = (frame[y * FRAME_STRIDE + x / 8] >> (7 - x % 8)) & 1;
            c.block(ox + x * s, oy + y * s, s, dark ? DARK : LIGHT);
        }
}

// A glyph's cell with a grid around it; the label font writes the codes beside the rows.
void paint_glyph(canvas& c, uint8_t font, uint8_t code, int w, int h, int ox, int oy, int s)
{
    const uint8_t* g = font_glyph(font, code);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.block(ox + x * s, oy + y * s, s, (g[y] >> (7 - x)) & 1 ? DARK : LIGHT);
}

// Paints only the set pixels, so the background shows through. Characters are 5 pixels apart, the
// width of the small font.
void paint_label(canvas& c, const char* text, int ox, int oy, int s)
{
    for (int i = 0; text[i] != 0; ++i) {
        const uint8_t* g = font_glyph(FONT_SMALL, static_cast<uint8_t>(text[i]));
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 5; ++x)
                if ((g[y] >> (7 - x)) & 1) c.block(ox + (i * 5 + x) * s, oy + y * s, s, LABEL);
    }
}

// A sheet of glyphs, 16 a row, each cell framed by one grid pixel, the row's first code at the left.
void paint_sheet(canvas& c, uint8_t font, const uint8_t* codes, int count, int w, int h, int oy, int s)
{
    // The left margin has room for three small characters and two more pixels, 51 pixels at s = 3.
    // render_fonts and render_symbols repeat this sum for their widths and must be changed with
    // it.
    const int label_w = 3 * 5 * s + 2 * s, cell_w = w * s + 1, cell_h = h * s + 1;
    for (int i = 0; i < count; ++i) {
        const int col = i % 16, row = i / 16;
        const int x = label_w + col * cell_w + 1, y = oy + row * cell_h + 1;
        paint_glyph(c, font, codes[i], w, h, x, y, s);
        if (col == 0) {
            char text[8];
            std::snprintf(text, sizeof text, "%02X", codes[i]);
            // Centres the 6-pixel label on the glyph row: with h = 12 and s = 3 it starts 9 pixels
            // down.
            paint_label(c, text, s, y + (h * s - 6 * s) / 2, s);
        }
    }
}

// Rounds up to whole rows and adds the closing grid line: 226 glyphs of height 6 at s = 3 take 15
// rows of 19 pixels, plus 1, so 286.
int sheet_height(int count, int h, int s) { return (count + 15) / 16 * (h * s + 1) + 1; }

int render_fonts(const std::string& out)
{
    const int s = 3;
    uint8_t codes[226];
    for (int i = 0; i < 226; ++i) codes[i] = static_cast<uint8_t>(30 + i);
    // Sized for the 6-pixel cells of the second sheet; the first has narrower cells and leaves
    // grid colour at its right.
    const int width = 3 * 5 * s + 2 * s + 16 * (6 * s + 1) + 1;
    const int h0 = sheet_height(226, 6, s), h1 = sheet_height(226, 8, s), gap = 4 * s;
    // The grid is never drawn: it is the fill colour that shows between the cells.
    canvas c(width, h0 + gap + h1, GRID);
    paint_sheet(c, FONT_SMALL, codes, 226, 5, 6, 0, s);
    paint_sheet(c, FONT_NORMAL, codes, 226, 6, 8, h0 + gap, s);
    return write_png(c, out) ? 0 : 1;
}

int render_symbols(const std::string& out)
{
    const int s = 3;
    // The same codes in the same order as index_codes in tools/fontgen.cpp, as are those of font 3
    // below.
    static const uint8_t font2_codes[] = {0x1F, 0x20, 0x23, 0x41, 0x45, 0x4C, 0x00};
    static const uint8_t font3_codes[] = {0x20, 0x2D, 0x2E, 0x2F, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};
    const int width = 3 * 5 * s + 2 * s + 16 * (8 * s + 1) + 1;
    const int h2 = sheet_height(7, 8, s), h3 = sheet_height(14, 12, s), gap = 4 * s;
    canvas c(width, h2 + gap + h3, GRID);
    paint_sheet(c, FONT_SYMBOL, font2_codes, 7, 8, 8, 0, s);
    paint_sheet(c, FONT_DIGITS, font3_codes, 14, 8, 12, h2 + gap, s);
    return write_png(c, out) ? 0 : 1;
}

int render_frame(const uint8_t* frame, const std::string& out, int s)
{
    canvas c(DISPLAY_WIDTH * s, DISPLAY_HEIGHT * s, LIGHT);
    paint_frame(c, frame, 0, 0, s);
    return write_png(c, out) ? 0 : 1;
}

int render_keypad(const std::string& out)
{
    std::vector<uint32_t> px(static_cast<size_t>(KEYPAD_WIDTH) * KEYPAD_HEIGHT);
    // Must come before the display is filled in, which overwrites part of this picture.
    keypad_draw_picture(px.data());
    const int y0 = KEYPAD_HEIGHT - KEYPAD_DISPLAY_FROM_BOTTOM;
    for (int j = 0; j < KEYPAD_DISPLAY_H; ++j)
        for (int i = 0; i < KEYPAD_DISPLAY_W; ++i) {
            // Takes the nearest display pixel by integer scaling. i stays below KEYPAD_DISPLAY_W,
            // so x stays below DISPLAY_WIDTH, and the same holds for y.
            const int x = i * DISPLAY_WIDTH / KEYPAD_DISPLAY_W, y = j * DISPLAY_HEIGHT / KEYPAD_DISPLAY_H;
            const bool dark = (display_startup_image[y * FRAME_STRIDE + x / 8] >> (7 - x % 8)) & 1;
            px[static_cast<size_t>(y0 + j) * KEYPAD_WIDTH + KEYPAD_DISPLAY_X + i] = dark ? DARK : LIGHT;
        }
    canvas c(KEYPAD_WIDTH, KEYPAD_HEIGHT, LIGHT);
    for (int y = 0; y < KEYPAD_HEIGHT; ++y)
        for (int x = 0; x < KEYPAD_WIDTH; ++x) c.set(x, y, px[static_cast<size_t>(y) * KEYPAD_WIDTH + x]);
    return write_png(c, out) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: render_png IMAGE|--fonts|--symbols|--startup|--keypad OUT.png [SCALE]\n");
        return 2;
    }
    const std::string what = argv[1], out = argv[2];
    // These three pictures have a fixed size and return before SCALE is read, so a scale given
    // with them has no effect.
    if (what == "--fonts") return render_fonts(out);
    if (what == "--symbols") return render_symbols(out);
    if (what == "--keypad") return render_keypad(out);
    const int scale = argc == 4 ? std::atoi(argv[3]) : 3;
    // atoi gives 0 for text that is no number, so that is turned down here as well.
    if (scale < 1 || scale > 16) {
        std::fprintf(stderr, "render_png: scale 1..16\n");
        return 2;
    }
    if (what == "--startup") return render_frame(display_startup_image, out, scale);
    uint8_t frame[FRAME_BYTES];
    if (!read_image(what, frame)) {
        std::fprintf(stderr, "render_png: %s is no 128 x 64 PBM, PCX or hex frame\n", what.c_str());
        return 1;
    }
    return render_frame(frame, out, scale);
}
