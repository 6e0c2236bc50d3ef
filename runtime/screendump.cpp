/*
 * Saves a 128 x 64 one-bit frame as a PCX file named after the time of day. The frame is copied
 * and inverted, a fixed header is built, the pixels are run-length encoded, and both parts are
 * written in one go.
 */
#include "runtime/screendump.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "runtime/datetime.h"
#include "runtime/host/host.h"

namespace {

constexpr int DISPLAY_WIDTH = 128;
constexpr int DISPLAY_HEIGHT = 64;
constexpr int FRAME_BYTES = DISPLAY_WIDTH * DISPLAY_HEIGHT / 8;   // 1 bit a pixel
constexpr int PCX_BYTES_PER_LINE = 16;
constexpr int PCX_MAX_RUN = 63;

void put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}

// "%H_%M_%S.PCX" of the instrument's time of day.
std::string dump_file_name()
{
    date_time now{};
    dt_now(&now);
    char name[16];
    // The name takes 12 characters and the null, so 16 bytes are enough; the fixed name covers a
    // failed format.
    if (dt_format(name, sizeof name, "%H_%M_%S.PCX", now) == 0) return "00_00_00.PCX";
    return name;
}

}  // namespace

void pcx_build_header(uint8_t out[PCX_HEADER_SIZE])
{
    std::memset(out, 0, PCX_HEADER_SIZE);
    out[0] = 0x0A;   // manufacturer
    out[1] = 5;      // version
    out[2] = 1;      // run-length encoding
    out[3] = 1;      // bits per pixel
    put16(out + 4, 0);
    put16(out + 6, 0);
    // PCX stores the last column and row, not the size, hence 127 and 63.
    put16(out + 8, DISPLAY_WIDTH - 1);
    put16(out + 10, DISPLAY_HEIGHT - 1);
    put16(out + 12, 640);
    put16(out + 14, 350);
    // Palette entry 0 black (all zero), entry 1 white, the rest zero.
    out[16 + 3] = out[16 + 4] = out[16 + 5] = 255;
    out[65] = 1;     // colour planes
    put16(out + 66, PCX_BYTES_PER_LINE);
}

size_t pcx_encode(const uint8_t image[1024], uint8_t out[PCX_DATA_MAX])
{
    size_t n = 0;
    int pos_in_line = 0;
    for (int i = 0; i < FRAME_BYTES;) {
        if (pos_in_line == PCX_BYTES_PER_LINE) pos_in_line = 0;
        const uint8_t b = image[i];
        int run = 0;
        // A run never crosses the end of a line.
        while (i + run < FRAME_BYTES && image[i + run] == b && run < PCX_MAX_RUN && pos_in_line < PCX_BYTES_PER_LINE) {
            ++run;
            ++pos_in_line;
        }
        // A byte from 0xC0 up would be read as a run count, so even a single one gets a prefix:
        // 0xC5 becomes C1 C5. A line of sixteen FF bytes becomes D0 FF, while a lone 0x0F is
        // written as it is.
        if (b >= 0xC0 || run > 1) out[n++] = static_cast<uint8_t>(0xC0 + run);
        out[n++] = b;
        i += run;
    }
    return n;
}

void host_dump_screen_pcx(const uint8_t frame[1024])
{
    uint8_t image[FRAME_BYTES];
    std::memcpy(image, frame, FRAME_BYTES);
    // Palette entry 1 is white, so inverting makes set pixels black on a white ground.
    for (uint8_t& b : image) b = static_cast<uint8_t>(~b);
    uint8_t header[PCX_HEADER_SIZE];
    pcx_build_header(header);
    uint8_t data[PCX_DATA_MAX];
    const size_t n = pcx_encode(image, data);
    const std::string path = host_image_path(dump_file_name().c_str());   // makes <drive>/IMAGE/
    // A second dump within the same second has the same name and replaces the first. If the file
    // cannot be opened, the dump is silently given up.
    FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return;
    std::fwrite(header, 1, sizeof header, f);
    std::fwrite(data, 1, n, f);
    std::fclose(f);
}
