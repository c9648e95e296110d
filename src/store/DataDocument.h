#pragma once

#include "TimeText.h"
#include "XmlCheck.h"

#include <cstddef>
#include <memory>
#include <memory_resource>
#include <optional>
#include <pugixml.hpp>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// Bytes the parser takes over and parses in place, so that a load costs one
// buffer and no copy.
class ParseBuffer
{
public:
    explicit ParseBuffer(std::size_t size);
    static ParseBuffer Copy(const void* data, std::size_t size);
    ~ParseBuffer();
    ParseBuffer(ParseBuffer&& other) noexcept;
    ParseBuffer& operator=(ParseBuffer&&) = delete;
    ParseBuffer(const ParseBuffer&) = delete;
    ParseBuffer& operator=(const ParseBuffer&) = delete;

    bool IsValid() const { return m_data != nullptr; }
    char* Data() { return m_data; }
    const char* Data() const { return m_data; }
    std::size_t Size() const { return m_size; }
    // After a short read: only the first `size` bytes count.
    void Truncate(std::size_t size);
    // Hands the bytes over to the parser, which frees them its own way.
    char* Release();

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
};

// The XML document of the data file and the rules by which days are found,
// read and written in it. No file access happens here.
//
// Only what a conforming parser finds well-formed is read (CheckXml); the
// tree is then built by pugixml. Reading is tolerant beyond that: the day
// list is the first "TimeList" element in document order; a day is the first
// "Date" child of it whose "value" is the key character for character; every
// child node of a day contributes its text. Nodes the store does not create
// (declaration, comments, foreign elements, days under other spellings) stay
// and are written back.
class DataDocument
{
public:
    enum class LoadResult
    {
        Ok,
        Malformed,
        Refused
    };

    static constexpr std::size_t kMaxFileSize = XmlCheck::kMaxFileSize;
    static constexpr std::size_t kMaxMarkup = XmlCheck::kMaxMarkup;
    static constexpr int kMaxDepth = XmlCheck::kMaxDepth;

    DataDocument() = default;
    DataDocument(const DataDocument&) = delete;
    DataDocument& operator=(const DataDocument&) = delete;

    // Where the bytes come from. Bytes this program serialised itself
    // (OwnWrites) are well-formed by construction and skip the conforming
    // parser's check; pugixml still builds the tree and the top level is
    // still looked at.
    enum class Origin
    {
        Unknown,
        OwnWrite
    };

    // Replaces the content; on any failure the document is left empty and
    // `reason` (when given) says what is wrong and where.
    LoadResult Load(ParseBuffer buffer, std::string* reason = nullptr,
                    Origin origin = Origin::Unknown);
    void Clear();
    // Gives an empty document its day list; a document with an element keeps
    // its content.
    void CreateRoot();

    bool HasElement() const;
    bool HasDayList() const { return static_cast<bool>(m_dayList); }

    // The texts of the day's child nodes that hold a clock time ("h:m"), in
    // order; texts that do not (comments, words) are left out. nullopt when
    // the day is not stored.
    std::optional<std::vector<std::string>> ReadDay(const std::string& key) const;

    // The same times as ReadDay as hour and minute, without the texts: false
    // when the day is not stored. Numbers outside the clock's range are
    // handed on for the caller to refuse.
    bool ReadDayClocks(const std::string& key, std::vector<ClockNumbers>& clocks) const;
    // The smallest "value" of a day that names a date ("YYYY-MM-DD"); empty
    // when no day does.
    std::string FirstDayKey() const;

    // Each returns false without a day list, and changes nothing then.
    bool StoreDay(const std::string& key, std::span<const std::string> clocks);
    bool AddTime(const std::string& key, const std::string& clock);
    bool DeleteDay(const std::string& key);
    // Makes the day of this document hold copies of the child nodes that the
    // day has in `source` (created at the end when missing). False without a
    // day list here or when `source` does not hold the day.
    bool CopyDay(const std::string& key, const DataDocument& source);

    // The whole document without indentation or an added declaration, in
    // pieces as it is serialised.
    void Save(pugi::xml_writer& writer) const;
    std::string Serialize(std::size_t sizeHint = 0) const;

    // The "value" of every "Date" child of the day list that has one, in
    // order, duplicates and all: what a reader could find.
    std::vector<std::string> DayKeys() const;

    // A day of which the day list holds more than one element: every reader
    // takes the first, and the later ones are read by nobody.
    struct TwiceStoredDay
    {
        std::string key;
        std::vector<std::string> first;
        // The clock texts of the later elements, in document order.
        std::vector<std::string> later;
    };
    // In the order of their first elements.
    std::vector<TwiceStoredDay> TwiceStoredDays() const;
    // Removes every element of the day but the first; false when there was
    // none to remove.
    bool DropLaterDays(const std::string& key);

private:
    pugi::xml_node FindDay(const std::string& key) const;
    pugi::xml_node FindOrAddDay(const std::string& key);
    // The day's element with every child removed, ready to be filled anew.
    pugi::xml_node EmptiedDay(const std::string& key);

    pugi::xml_document m_doc;
    // The day list never moves: the store only adds or removes below it.
    pugi::xml_node m_dayList;
    // The first day of each key, made at the first look-up: the main window
    // looks up many days, and a day list of twenty years has five thousand.
    // The keys point into the tree's own attribute values.
    // Its entries come from one arena, freed at once: the index is made in
    // one go and thrown away whole, and a node by node allocation and release
    // cost more than the hashing.
    struct DayIndex
    {
        std::pmr::monotonic_buffer_resource memory;
        std::pmr::unordered_map<std::string_view, pugi::xml_node> firstDays{&memory};
        // A key met twice while the index was made. The store never adds a
        // day it holds, so only a file written elsewhere has them; the window
        // asks every second whether any day is stored twice, and the answer
        // is then known without walking twenty years again.
        bool hasRepeats = false;
    };
    mutable std::unique_ptr<DayIndex> m_index;
    const DayIndex& Days() const;
    void Index(std::string_view key, pugi::xml_node day);
    void Unindex(std::string_view key);
};
