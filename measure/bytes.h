// Little-endian field access for the records of measure/ (files and setup records).
#pragma once

#include <cstdint>
#include <cstring>

namespace le {
// Stores and loads integers and floats byte by byte, lowest byte first, so record layouts depend
// neither on the host's byte order nor on alignment. The caller must provide enough room at the
// pointer.
inline void put8(uint8_t* p, uint8_t v) { p[0] = v; }
inline void put16(uint8_t* p, uint16_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void put32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}
inline void puts16(uint8_t* p, int16_t v) { put16(p, static_cast<uint16_t>(v)); }
// Copies the bit pattern, not the numeric value: 1.0f is 0x3F800000 and is stored as 00 00 80 3F.
inline void putf(uint8_t* p, float v)
{
    uint32_t u;
    std::memcpy(&u, &v, 4);
    put32(p, u);
}
inline uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline int16_t gets16(const uint8_t* p) { return static_cast<int16_t>(get16(p)); }
inline uint32_t get32(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline float getf(const uint8_t* p)
{
    const uint32_t u = get32(p);
    float v;
    std::memcpy(&v, &u, 4);
    return v;
}
}  // namespace le
