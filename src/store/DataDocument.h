#pragma once

#include "Fingerprint.h"
#include "RawDocument.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Bytes the parser takes over and parses in place, so that a load costs one
// buffer and no copy. Room beyond the size lets a document kept as bytes grow
// in place.
class ParseBuffer
{
public:
    explicit ParseBuffer(std::size_t size, std::size_t spare = 0);
    static ParseBuffer Copy(const void* data, std::size_t size);
    // For a file about to be read into it: a large one gets pages mapped in
    // one go rather than one fault at a time as the read fills them.
    static ParseBuffer ForFile(std::size_t size, std::size_t spare);
    // Gives back what Release() handed over.
    static void Free(char* data, std::size_t capacity, bool mapped);
    ~ParseBuffer();
    ParseBuffer(ParseBuffer&& other) noexcept;
    ParseBuffer& operator=(ParseBuffer&&) = delete;
    ParseBuffer(const ParseBuffer&) = delete;
    ParseBuffer& operator=(const ParseBuffer&) = delete;

    bool IsValid() const { return m_data != nullptr; }
    char* Data() { return m_data; }
    const char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    std::size_t Capacity() const { return m_capacity; }
    bool IsMapped() const { return m_mapped; }
    // After a short read: only the first `size` bytes count.
    void Truncate(std::size_t size);
    char* Release();

private:
    ParseBuffer() = default;

    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    bool m_mapped = false;
};

// The XML document of the data file and the rules by which days are found,
// read and written in it. No file access happens here.
//
// Reading is tolerant: the day list is the first "TimeList" element anywhere
// in document order; a day is the first "Date" child of it whose "value" is
// the key character for character; every child node of a day contributes its
// text. Nodes the store does not create (declaration, comments, foreign
// elements, days under other spellings) stay and are written back.
//
// A file in the plain form the store writes is kept as its bytes
// (RawDocument) and changed in place; anything else is parsed into a tree.
// Both read and change a file alike; a document kept as bytes turns into a
// tree when a change cannot be written plainly.
class DataDocument
{
public:
    enum class LoadResult
    {
        Ok,
        // Not well-formed XML, or no element at all.
        Malformed,
        // Well-formed perhaps, but not something the store will work on: too
        // large, too deeply nested, a document type declaration, NUL bytes
        // (UTF-16 and UTF-32 files), or a declared encoding that is not UTF-8
        // or a single-byte code that agrees with ASCII.
        Refused
    };

    // A 20-year file is about 0.5 MB; these bounds keep a hostile file from
    // taking the memory or the stack of the program.
    static constexpr std::size_t kMaxFileSize = std::size_t{32} << 20;
    static constexpr std::size_t kMaxMarkup = 1'000'000; // count of '<'
    static constexpr int kMaxDepth = 256;

    DataDocument() = default;
    ~DataDocument();
    DataDocument(const DataDocument&) = delete;
    DataDocument& operator=(const DataDocument&) = delete;

    // Replaces the content; on any failure the document is left empty.
    // `content`, when given and not yet known, becomes the fingerprint of the
    // bytes, except that a document kept as bytes only remembers them
    // (PristineFingerprint gives it when asked).
    LoadResult Load(ParseBuffer buffer, Fingerprint* content = nullptr);
    void Clear();
    // Gives an empty document its day list; a document with an element keeps
    // its content.
    void CreateRoot();

    bool HasElement() const;
    bool HasDayList() const;

    // The texts of the day's child nodes that hold a clock time ("h:m"), in
    // order; texts that do not (comments, words) are left out. nullopt when
    // the day is not stored.
    std::optional<std::vector<std::string>> ReadDay(const std::string& key) const;

    // Each returns false without a day list, and changes nothing then.
    bool StoreDay(const std::string& key, std::span<const std::string> clocks);
    bool AddTime(const std::string& key, const std::string& clock);
    bool DeleteDay(const std::string& key);
    // Makes the day of this document hold copies of the child nodes that the
    // day has in `source` (created at the end when missing). False without a
    // day list here or when `source` does not hold the day.
    bool CopyDay(const std::string& key, const DataDocument& source);

    // The whole document without indentation or an added declaration.
    std::string Serialize(std::size_t sizeHint = 0) const;
    // The same bytes, without a copy when the document is kept as bytes;
    // `scratch` holds them otherwise. Valid until the next change.
    std::string_view Bytes(std::string& scratch, std::size_t sizeHint = 0) const;

    // Remembers the bytes as they stand for PristineFingerprint; only a
    // document kept as bytes can.
    void MarkPristine();
    // The fingerprint of the bytes as they stood at Load or MarkPristine,
    // whatever changed since; not known when they were not remembered.
    Fingerprint PristineFingerprint() const;

    // The "value" of every "Date" child of the day list that has one, in
    // order, duplicates and all: what a reader could find.
    std::vector<std::string> DayKeys() const;

    // Whether the document is kept as its bytes.
    bool IsPlain() const { return static_cast<bool>(m_raw); }
    // Off, every document is parsed into a tree: lets tests compare both ways.
    static void SetPlainFormEnabled(bool enabled);

private:
    pugi::xml_node FindDay(const std::string& key) const;
    pugi::xml_node FindOrAddDay(const std::string& key);
    // The day's element with every child removed, ready to be filled anew.
    pugi::xml_node EmptiedDay(const std::string& key);
    // Parses the bytes into the tree; false (and nothing changed) when they
    // do not parse.
    bool ToTree();

    std::unique_ptr<RawDocument> m_raw;
    // Of the remembered bytes, once the document turned into a tree.
    Fingerprint m_pristine;
    pugi::xml_document m_doc;
    // The day list never moves: the store only adds or removes below it.
    pugi::xml_node m_dayList;
};
