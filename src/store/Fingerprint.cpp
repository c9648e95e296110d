#include "Fingerprint.h"

#include <bit>
#include <cstring>
#include <string>

namespace {

std::uint64_t Load64(const char* data)
{
    std::uint64_t word = 0;
    std::memcpy(&word, data, sizeof word);
    return word;
}

__extension__ typedef unsigned __int128 Product;

// Each holds bytes of 0x80 and above, so that no word of ASCII text matches
// one and makes a factor zero, which would wipe out its lane.
constexpr std::uint64_t kSecret[4] = {0xA0761D6478BD642FULL, 0xE7037ED1A0B428DBULL,
                                      0x8EBC6AF09C88C6E3ULL, 0x989CD5A5F3B5C4A9ULL};

std::uint64_t Mix(std::uint64_t a, std::uint64_t b)
{
    const Product product = static_cast<Product>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A 64-bit hash in the manner of wyhash: sixteen bytes per wide multiply, in
// three independent lanes, so that a file of half a megabyte takes about a
// hundred and fifty thousand instructions. It tells files apart by chance,
// not against an adversary, which is all a fingerprint needs.
std::uint64_t HashBytes(const char* data, std::size_t size)
{
    const char* p = data;
    std::size_t left = size;
    std::uint64_t seed = Mix(size ^ kSecret[0], kSecret[1]);
    if (left > 48) {
        std::uint64_t lane1 = seed;
        std::uint64_t lane2 = seed;
        do {
            seed = Mix(Load64(p) ^ kSecret[1], Load64(p + 8) ^ seed);
            lane1 = Mix(Load64(p + 16) ^ kSecret[2], Load64(p + 24) ^ lane1);
            lane2 = Mix(Load64(p + 32) ^ kSecret[3], Load64(p + 40) ^ lane2);
            p += 48;
            left -= 48;
        } while (left > 48);
        seed ^= lane1 ^ lane2;
    }
    while (left > 16) {
        seed = Mix(Load64(p) ^ kSecret[1], Load64(p + 8) ^ seed);
        p += 16;
        left -= 16;
    }
    // The last sixteen bytes or fewer, zero-padded; the size went into the seed.
    char tail[16] = {};
    if (left > 0)
        std::memcpy(tail, p, left);
    seed = Mix(Load64(tail) ^ kSecret[1], Load64(tail + 8) ^ seed);
    return Mix(seed ^ kSecret[2], kSecret[0] ^ size);
}

} // namespace

Fingerprint FingerprintOf(const char* data, std::size_t size)
{
    return {true, size, HashBytes(data, size)};
}

Fingerprint FingerprintOf(std::string_view head, std::string_view tail)
{
    if (tail.empty())
        return FingerprintOf(head.data(), head.size());
    // Needed only when another save may have come in between; rare enough
    // for a copy.
    std::string whole;
    whole.reserve(head.size() + tail.size());
    whole.append(head).append(tail);
    return FingerprintOf(whole.data(), whole.size());
}
