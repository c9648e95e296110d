#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class ParseBuffer;

// The data file kept as its own bytes, for the plain form in which the store
// writes it and in which most hand-edited files stay: an optional XML
// declaration, elements with plain attributes, text without references, and
// whitespace between them. Such a file needs no document tree: a day is found
// through an index of the day list's "Date" children made while the bytes are
// checked, and a change splices the bytes in place.
//
// The plain form is a strict subset of what the XML parser reads, chosen so
// that every byte means here what it means there: a file the parser refuses,
// or reads differently, is never taken as plain. So names are ASCII
// ([A-Za-z_][A-Za-z0-9_.-]*), attribute values are printable ASCII without
// "&", "<" and ">", text holds printable ASCII, tabs and line feeds without
// "&", "<", ">" and "]" (carriage returns only in whitespace, which the parser
// drops), and there are no comments, CDATA sections, processing instructions,
// document types, references, NUL or non-ASCII bytes. There is exactly one
// root element, nesting is at most kMaxDepth deep, and the declaration, when
// there is one, comes first and names an encoding the store accepts.
class RawDocument
{
public:
    static constexpr int kMaxDepth = 64;

    ~RawDocument();
    RawDocument(const RawDocument&) = delete;
    RawDocument& operator=(const RawDocument&) = delete;

    // Takes the buffer's bytes when they are plain, else leaves the buffer as
    // it is and returns nullptr.
    static std::unique_ptr<RawDocument> Read(ParseBuffer& buffer);
    // A document that is an empty day list.
    static std::unique_ptr<RawDocument> Empty();

    // True when `content` may stand as the content of an element here.
    static bool IsPlainContent(std::string_view content);
    // True when `key` may be written as a "value" attribute, and `text` as
    // the text of a "Time" element, without any escaping.
    static bool IsPlainKey(std::string_view key);
    static bool IsPlainClock(std::string_view text);

    bool HasDayList() const { return m_hasDayList; }
    std::string_view Bytes() const { return {m_data, m_size}; }

    // As DataDocument's operations of the same names. The mutators take
    // plain keys and texts only.
    std::optional<std::vector<std::string>> ReadDay(std::string_view key) const;
    bool StoreDay(std::string_view key, std::span<const std::string> clocks);
    bool AddTime(std::string_view key, std::string_view clock);
    bool DeleteDay(std::string_view key);

    std::vector<std::string> DayKeys() const;

    // From now on remembers the bytes as they stand, through later changes.
    void MarkPristine();
    // The bytes as they stood when marked: `head` as it stands now, then
    // `tail`. False when never marked.
    bool Pristine(std::string_view& head, std::string_view& tail) const;

    // The bytes between the day's start and end tags; empty for "<Date .../>".
    std::optional<std::string_view> DayContent(std::string_view key) const;
    // Makes the day (created at the end when missing) hold `content`, which
    // must be plain.
    bool SetDayContent(std::string_view key, std::string_view content);

private:
    struct Extent
    {
        std::size_t start = 0;   // '<' of the start tag
        std::size_t tagEnd = 0;  // '>' of the start tag
        bool empty = false;      // "<Date .../>"
        std::size_t content = 0; // after the start tag
        std::size_t endTag = 0;  // '<' of the end tag
        std::size_t end = 0;     // after the element
    };

    RawDocument(char* data, std::size_t size, std::size_t capacity);

    bool Scan();
    std::ptrdiff_t Find(std::string_view key) const;
    Extent ExtentOf(std::size_t index) const;
    std::size_t TagEnd(std::size_t lessThan) const;
    std::size_t ElementEnd(std::size_t lessThan, std::size_t* endTag) const;
    void ReadChildren(std::size_t from, std::size_t to, std::vector<std::string>& texts) const;
    bool PutDay(std::string_view key, std::string_view content, bool append);
    void AppendToList(std::string_view element, std::size_t valueOffset);
    void CollapseEmptyList();
    void Splice(std::size_t at, std::size_t remove, std::string_view insert);

    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
    // Whose memory it is: see ParseBuffer::Free.
    bool m_mapped = false;

    bool m_hasDayList = false;
    // "<TimeList .../>": m_listEnd is the '/' then.
    bool m_listEmpty = false;
    // After the day list's start tag, and its end tag's '<'.
    std::size_t m_listContent = 0;
    std::size_t m_listEnd = 0;
    // The "value" attribute of each "Date" child of the day list that has
    // one, in document order: the offset of its first character.
    std::vector<std::size_t> m_days;
    // The last key looked for, and the index found (-1: none).
    mutable std::string m_lastKey;
    mutable std::ptrdiff_t m_lastIndex = -1;
    mutable bool m_lastFound = false;

    // The marked bytes are the first m_pristineHead bytes of these, then
    // m_pristineTail: a change saves what it overwrites of them.
    bool m_pristine = false;
    std::size_t m_pristineHead = 0;
    std::string m_pristineTail;
};

// Declared encodings whose ASCII bytes mean themselves, so that bytes read and
// written back unconverted stay what they were.
bool IsAcceptedEncoding(std::string_view name);
