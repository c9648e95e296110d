#pragma once

#include <cstddef>
#include <cstdint>

// What a file held, by size and hash, so that a file that was touched or
// rewritten with the same bytes does not count as changed. A fingerprint that
// is not `known` tells nothing.
struct Fingerprint
{
    bool known = false;
    std::size_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const Fingerprint&) const = default;
};

// Fingerprints bytes that come in pieces, as a save writes them: the same
// bytes give the same fingerprint however they are cut.
class FingerprintBuilder
{
public:
    FingerprintBuilder();
    void Add(const char* data, std::size_t size);
    Fingerprint Finish() const;

private:
    static constexpr std::size_t kBlock = 48;
    void Block(const char* data);

    std::uint64_t m_seed;
    std::uint64_t m_lane1;
    std::uint64_t m_lane2;
    std::size_t m_size = 0;
    char m_pending[kBlock] = {};
    std::size_t m_pendingSize = 0;
};

Fingerprint FingerprintOf(const char* data, std::size_t size);
