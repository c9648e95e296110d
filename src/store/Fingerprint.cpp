#include "Fingerprint.h"

#include <algorithm>
#include <cstring>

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

} // namespace

// A 64-bit hash in the manner of wyhash: sixteen bytes per wide multiply, in
// three independent lanes, so that a file of half a megabyte takes about a
// hundred and fifty thousand instructions. It tells files apart by chance,
// not against an adversary, which is all a fingerprint needs.
FingerprintBuilder::FingerprintBuilder()
    : m_seed(Mix(kSecret[0], kSecret[1])), m_lane1(m_seed), m_lane2(m_seed)
{}

void FingerprintBuilder::Block(const char* p)
{
    m_seed = Mix(Load64(p) ^ kSecret[1], Load64(p + 8) ^ m_seed);
    m_lane1 = Mix(Load64(p + 16) ^ kSecret[2], Load64(p + 24) ^ m_lane1);
    m_lane2 = Mix(Load64(p + 32) ^ kSecret[3], Load64(p + 40) ^ m_lane2);
}

void FingerprintBuilder::Add(const char* data, std::size_t size)
{
    m_size += size;
    if (m_pendingSize > 0) {
        const std::size_t take = std::min(size, kBlock - m_pendingSize);
        std::memcpy(m_pending + m_pendingSize, data, take);
        m_pendingSize += take;
        data += take;
        size -= take;
        if (m_pendingSize < kBlock)
            return;
        Block(m_pending);
        m_pendingSize = 0;
    }
    for (; size >= kBlock; data += kBlock, size -= kBlock)
        Block(data);
    if (size > 0)
        std::memcpy(m_pending, data, size);
    m_pendingSize = size;
}

Fingerprint FingerprintBuilder::Finish() const
{
    std::uint64_t seed = m_seed ^ m_lane1 ^ m_lane2;
    const char* p = m_pending;
    std::size_t left = m_pendingSize;
    while (left > 16) {
        seed = Mix(Load64(p) ^ kSecret[1], Load64(p + 8) ^ seed);
        p += 16;
        left -= 16;
    }
    // The last sixteen bytes or fewer, zero-padded; the size tells them apart.
    char tail[16] = {};
    if (left > 0)
        std::memcpy(tail, p, left);
    seed = Mix(Load64(tail) ^ kSecret[1], Load64(tail + 8) ^ seed);
    return {true, m_size, Mix(seed ^ kSecret[2], kSecret[0] ^ m_size)};
}

Fingerprint FingerprintOf(const char* data, std::size_t size)
{
    FingerprintBuilder builder;
    builder.Add(data, size);
    return builder.Finish();
}
