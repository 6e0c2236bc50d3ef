// Builds ui/font_data.cpp from the readable font sources in tools/fonts/font0.txt .. font3.txt.
//
//   fontgen FONT_DIR OUTPUT.cpp
//
// Source form, one directive a line ('#' at the start of a line begins a comment):
//   font N W H              the font number and its cell size
//   row T1 T2 ...           then H lines of pixel art, one glyph of W characters per token, glyphs
//                           separated by one space; '#' is a set pixel, '.' a clear one
//   compose T A B [C]       glyph T is the union of glyphs A, B (and C)
//   copy T A                glyph T is glyph A
// A token is a two-digit hex character code, or a name beginning with '_' for a helper glyph (an
// accent mark, a small capital) that is only used by compose.
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ui/font.h"

namespace {

using glyph = std::vector<uint8_t>;

struct font_source {
    // The number stays -1 until a font line is read; row refuses to run before that, and main
    // catches a source that has no font line at all.
    int number = -1, width = 0, height = 0;
    std::map<std::string, glyph> named;   // helper glyphs
    std::map<int, glyph> coded;           // by character code
};

// Never returns, which the callers rely on: lookup, for one, uses its iterator right after the
// test that may call this.
[[noreturn]] void fail(const std::string& where, const std::string& what)
{
    std::fprintf(stderr, "fontgen: %s: %s\n", where.c_str(), what.c_str());
    std::exit(1);
}

// Upper and lower case digits both count, and the code is converted to a number before use, so 4a
// and 4A name the same glyph.
bool is_code(const std::string& t) { return t.size() == 2 && std::isxdigit(t[0]) && std::isxdigit(t[1]); }

// Only glyphs from earlier lines can be found, so the order of the source lines matters. The
// reference points into a std::map and stays valid when more glyphs are added.
glyph& lookup(font_source& f, const std::string& t, const std::string& where)
{
    if (is_code(t)) {
        auto it = f.coded.find(std::stoi(t, nullptr, 16));
        if (it == f.coded.end()) fail(where, "glyph " + t + " used before it is defined");
        return it->second;
    }
    auto it = f.named.find(t);
    if (it == f.named.end()) fail(where, "glyph " + t + " used before it is defined");
    return it->second;
}

// Takes the glyph by value and moves it into the map. Defining a token twice is an error, so a
// later line can't silently replace an earlier glyph.
void store(font_source& f, const std::string& t, glyph g, const std::string& where)
{
    if (is_code(t)) {
        int code = std::stoi(t, nullptr, 16);
        if (f.coded.count(code) != 0) fail(where, "glyph " + t + " defined twice");
        f.coded[code] = std::move(g);
    } else if (t.size() > 1 && t[0] == '_') {
        if (f.named.count(t) != 0) fail(where, "glyph " + t + " defined twice");
        f.named[t] = std::move(g);
    } else {
        fail(where, "bad glyph token " + t);
    }
}

font_source read_font(const std::string& path)
{
    std::ifstream in(path);
    if (!in) fail(path, "cannot read");
    font_source f;
    std::string line;
    int line_no = 0;
    // Captures line_no by reference, so each call names the line reached at that moment, also in
    // the middle of the pixel rows.
    auto where = [&] { return path + ":" + std::to_string(line_no); };
    while (std::getline(in, line)) {
        ++line_no;
        // A leading '#' means a comment only here, between directives. Pixel rows are read by the
        // inner loop under row, where the same character is a set pixel.
        if (line.empty() || line[0] == '#') continue;
        std::istringstream words(line);
        std::string directive;
        words >> directive;
        std::vector<std::string> tokens;
        for (std::string t; words >> t;) tokens.push_back(t);
        if (directive == "font") {
            if (tokens.size() != 3) fail(where(), "font takes N W H");
            f.number = std::stoi(tokens[0]);
            f.width = std::stoi(tokens[1]);
            f.height = std::stoi(tokens[2]);
            // A glyph row is kept in one byte, which limits the width to 8.
            if (f.width < 1 || f.width > 8 || f.height < 1) fail(where(), "bad cell size");
        } else if (directive == "row") {
            if (f.number < 0) fail(where(), "row before font");
            if (tokens.empty()) fail(where(), "row without glyphs");
            std::vector<glyph> gs(tokens.size(), glyph(static_cast<size_t>(f.height), 0));
            // All cells plus one space between neighbours: 16 glyphs of width 5 need 16 * 5 + 15 =
            // 95 characters.
            const size_t expect = tokens.size() * static_cast<size_t>(f.width) + tokens.size() - 1;
            for (int r = 0; r < f.height; ++r) {
                if (!std::getline(in, line)) fail(where(), "pixel rows missing");
                ++line_no;
                while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
                // The exact length also makes the indexing below valid, because the last cell ends
                // at the last character of the line.
                if (line.size() != expect) fail(where(), "pixel row has " + std::to_string(line.size()) + " characters, not " + std::to_string(expect));
                for (size_t g = 0; g < tokens.size(); ++g) {
                    // A cell and its separator take width + 1 characters. With width 5, glyph 2
                    // starts at column 12 and its separator is at column 11.
                    const size_t base = g * static_cast<size_t>(f.width + 1);
                    if (g > 0 && line[base - 1] != ' ') fail(where(), "glyphs must be separated by one space");
                    for (int c = 0; c < f.width; ++c) {
                        char ch = line[base + static_cast<size_t>(c)];
                        // The leftmost pixel goes into bit 7, whatever the width, so "#.#.."
                        // becomes 0xA0. The drawing code reads the bits in the same order.
                        if (ch == '#')
                            gs[g][static_cast<size_t>(r)] = static_cast<uint8_t>(gs[g][static_cast<size_t>(r)] | (0x80 >> c));
                        else if (ch != '.')
                            fail(where(), std::string("bad pixel character '") + ch + "'");
                    }
                }
            }
            // Stored only when all rows are read, so an error reported from here names the last
            // pixel line and not the row directive.
            for (size_t g = 0; g < tokens.size(); ++g) store(f, tokens[g], gs[g], where());
        } else if (directive == "compose") {
            if (tokens.size() < 3 || tokens.size() > 4) fail(where(), "compose takes T A B [C]");
            // Starts clear and ORs the parts in. The target is stored after the loop, so a glyph
            // that names itself as a part is reported as not yet defined.
            glyph g(static_cast<size_t>(f.height), 0);
            for (size_t i = 1; i < tokens.size(); ++i) {
                const glyph& part = lookup(f, tokens[i], where());
                for (int r = 0; r < f.height; ++r) g[static_cast<size_t>(r)] = static_cast<uint8_t>(g[static_cast<size_t>(r)] | part[static_cast<size_t>(r)]);
            }
            store(f, tokens[0], g, where());
        } else if (directive == "copy") {
            if (tokens.size() != 2) fail(where(), "copy takes T A");
            // Makes a copy on purpose: store moves its argument away, and the source glyph must
            // stay usable for later lines.
            glyph g = lookup(f, tokens[1], where());
            store(f, tokens[0], g, where());
        } else {
            fail(where(), "unknown directive " + directive);
        }
    }
    return f;
}

// The character code each glyph index of a font is written under in its source.
std::vector<int> index_codes(int font)
{
    std::vector<int> codes;
    // The position in this list becomes the glyph's index in the generated table, so the order
    // counts as much as the contents. Fonts 0 and 1 run from 30 to 255, which is 226 glyphs.
    if (font <= 1) {
        for (int c = 30; c <= 255; ++c) codes.push_back(c);
    } else if (font == 2) {
        // Not in code order: code 0x00 comes last and has index 6.
        codes = {0x1F, 0x20, 0x23, 0x41, 0x45, 0x4C, 0x00};
    } else {
        // Code 0x20 comes first, followed by 45..57, 14 glyphs in all; the character '0' (48) gets
        // index 4.
        codes.push_back(0x20);
        for (int c = 45; c <= 57; ++c) codes.push_back(c);
    }
    return codes;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontgen FONT_DIR OUTPUT.cpp\n");
        return 2;
    }
    // What each source must match. The glyph counts come from ui/font.h, so a change there that
    // index_codes does not follow stops the run.
    static const int widths[4] = {5, 6, 8, 8}, heights[4] = {6, 8, 8, 12}, counts[4] = {FONT0_GLYPHS, FONT1_GLYPHS, FONT2_GLYPHS, FONT3_GLYPHS};
    // The whole output is collected in memory and written at the end, so an error in any font
    // leaves an existing output file as it was.
    std::ostringstream out;
    out << "// Generated by tools/fontgen from tools/fonts/font0.txt .. font3.txt: edit those and regenerate.\n"
           "#include \"ui/font.h\"\n";
    for (int n = 0; n < 4; ++n) {
        const std::string path = std::string(argv[1]) + "/font" + std::to_string(n) + ".txt";
        font_source f = read_font(path);
        if (f.number != n || f.width != widths[n] || f.height != heights[n]) fail(path, "wrong font number or cell size");
        std::vector<int> codes = index_codes(n);
        if (static_cast<int>(codes.size()) != counts[n]) fail(path, "glyph count does not match ui/font.h");
        // Turns down coded glyphs that would never be written, such as one with a mistyped code.
        // The loop further down finds the opposite case, a code without a glyph. Helper glyphs are
        // in the other map and are not looked at.
        for (const auto& [code, g] : f.coded) {
            bool used = false;
            for (int c : codes) used = used || c == code;
            if (!used) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "%02X", code);
                fail(path, std::string("glyph ") + hex + " is not in this font");
            }
        }
        out << "\nconst uint8_t font" << n << "_glyphs[FONT" << n << "_GLYPHS * " << f.height << "] = {\n";
        // Follows codes and not the map, because the map is sorted by code and the table must be
        // in index order.
        for (size_t i = 0; i < codes.size(); ++i) {
            auto it = f.coded.find(codes[i]);
            char hex[8];
            std::snprintf(hex, sizeof hex, "%02X", codes[i]);
            if (it == f.coded.end()) fail(path, std::string("glyph ") + hex + " is missing");
            out << "   ";
            // One byte a pixel row, top row first, so each glyph takes exactly the font's height
            // in bytes.
            for (uint8_t b : it->second) {
                char byte[8];
                std::snprintf(byte, sizeof byte, " 0x%02X,", b);
                out << byte;
            }
            out << "  // " << i << ": code " << hex << "\n";
        }
        out << "};\n";
    }
    // Opened only now, since opening it empties the file.
    std::ofstream file(argv[2], std::ios::binary);
    file << out.str();
    if (!file) fail(argv[2], "cannot write");
    return 0;
}
