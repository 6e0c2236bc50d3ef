// Files stored in the LZ "SZDD" form of the installation disks: a 14-byte header, then flag bytes
// whose bits, from bit 0, announce a literal byte (1) or a two-byte copy from a 4096-byte window (0).
#pragma once

#include <optional>
#include <string>
#include <string_view>

// The bytes begin with the SZDD magic (the header may still be cut or wrong).
bool szdd_is_compressed(std::string_view bytes);
// The expanded bytes, or nothing when the stream is corrupt: a header cut short or of another mode,
// a stream that ends inside a copy pair, or an expanded length other than the header's.
std::optional<std::string> szdd_expand(std::string_view bytes);
