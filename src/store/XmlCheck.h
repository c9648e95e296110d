#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Whether bytes are a data file the store will read at all: well-formed XML
// by a conforming parser (expat, which runs over the bytes and builds
// nothing), and within the bounds that keep a hostile file from taking the
// memory or the stack of the program. The tree is built afterwards by a
// lenient parser, which must never see anything this refuses.
struct XmlCheck
{
    enum class Kind
    {
        WellFormed,
        // Not well-formed XML, or no element at all.
        Malformed,
        // Well-formed perhaps, but not something the store will work on: too
        // large, too deeply nested, a document type declaration, NUL bytes
        // (UTF-16 and UTF-32 files), or a declared encoding that is not UTF-8
        // or a single-byte code that agrees with ASCII.
        Refused
    };

    // A 20-year file is about 0.5 MB.
    static constexpr std::size_t kMaxFileSize = std::size_t{32} << 20;
    static constexpr std::size_t kMaxMarkup = 1'000'000; // count of '<'
    static constexpr int kMaxDepth = 256;

    Kind kind = Kind::WellFormed;
    // What is wrong and where ("not well-formed (invalid token) at line 3,
    // column 12"), in English: the parser's own words.
    std::string reason;

    explicit operator bool() const { return kind == Kind::WellFormed; }
};

XmlCheck CheckXml(std::string_view bytes);

// UTF-8, US-ASCII, and the single-byte codes whose lower half is ASCII
// (ISO-8859-n, windows-125n, latin*), by their usual names in any case.
bool IsAcceptedEncoding(std::string_view name);
