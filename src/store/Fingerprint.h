#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

// What a file held, by size and hash, so that a file that was touched or
// rewritten with the same bytes does not count as changed. A fingerprint that
// is not `known` may still carry the size.
struct Fingerprint
{
    bool known = false;
    std::size_t size = 0;
    std::uint64_t hash = 0;

    bool operator==(const Fingerprint&) const = default;
};

Fingerprint FingerprintOf(const char* data, std::size_t size);
// Of `head` followed by `tail`.
Fingerprint FingerprintOf(std::string_view head, std::string_view tail);
