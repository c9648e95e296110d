/*
 * Works on the file's own bytes instead of a document tree. Scan proves them plain and notes where
 * the day list and its days lie, and Read takes the buffer over only when that succeeds. Lookups
 * go through Find to an index entry and through ExtentOf to the tag positions around it. Edits by
 * key go through PutDay or DeleteDay to Splice, which moves the bytes and then the noted offsets.
 * The helpers that search for '<' and '>' don't test for a failed search, since Scan has shown the
 * tags to be balanced; so whatever is inserted must be plain as well.
 */
#include "RawDocument.h"

#include "DataDocument.h"
#include "TimeText.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>
#include <new>
#include <pugixml.hpp>

namespace {

// A clock text is short; ScanClock gives up on anything longer than this.
constexpr std::size_t kMaxClockText = 256;

// Bits, so that one lookup can answer several questions, and a run of characters can be judged by
// and-ing or or-ing their classes.
enum : std::uint8_t
{
    kSpace = 1,     // whitespace, dropped by the parser when a text holds nothing else
    kText = 2,      // may stand in a text
    kWord = 4,      // text that is not whitespace
    kNameStart = 8, // may start a name
    kName = 16,     // may continue a name
    kValue = 32,    // may stand in an attribute value (its quote aside)
    kReturn = 64,   // '\r', which the parser turns into '\n' in text
    kClock = 128,   // digits and ':', the text of the store's own "Time" elements
};

// A byte not set here keeps class 0 and fails each test: control characters, DEL and everything
// from 0x80 up.
constexpr std::array<std::uint8_t, 256> kClasses = [] {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0x21; c < 0x7F; ++c)
        table[static_cast<std::size_t>(c)] = kText | kWord | kValue;
    for (const char c : {'&', '<', '>'})
        table[static_cast<unsigned char>(c)] = 0;
    // Text holding "]]>" is not well-formed; the parser reads it all the same,
    // but that reading is not worth proving equal.
    table[']'] = kValue;
    // The space is the only whitespace allowed in a value. XML turns a tab or line break there
    // into a space, so the bytes would no longer equal the value read.
    table[' '] = kSpace | kText | kValue;
    table['\t'] = kSpace | kText;
    table['\n'] = kSpace | kText;
    // Without kText, but Scan lets it through as kSpace and refuses it only when the same run of
    // text also holds a word.
    table['\r'] = kSpace | kReturn;
    for (int c = 0; c < 256; ++c) {
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool more = (c >= '0' && c <= '9') || c == '.' || c == '-';
        if (letter)
            table[static_cast<std::size_t>(c)] |= kNameStart | kName;
        if (more)
            table[static_cast<std::size_t>(c)] |= kName;
        if ((c >= '0' && c <= '9') || c == ':')
            table[static_cast<std::size_t>(c)] |= kClock;
    }
    return table;
}();

// The cast matters where char is signed: a byte such as 0xE9 would otherwise be a negative index.
inline std::uint8_t ClassOf(char c)
{
    return kClasses[static_cast<unsigned char>(c)];
}

// Ten name characters (digits and '-' for a day key), which are attribute
// value characters and no quotes.
bool IsDayKeyText(const char* text)
{
    // The bit survives only when all ten characters have it, so "2026-12-14" passes and
    // "2026/12/14" does not. Letters pass too; this is no check of the date.
    std::uint8_t all = kName;
    for (int i = 0; i < 10; ++i)
        all &= ClassOf(text[i]);
    return all != 0;
}

// Five characters of digits and ':', as a clock time is written.
bool IsClockText(const char* text)
{
    // Looks at the characters only: "12:30" passes, and so does "99:99".
    return (ClassOf(text[0]) & ClassOf(text[1]) & ClassOf(text[2]) & ClassOf(text[3]) &
            ClassOf(text[4]) & kClock) != 0;
}

bool IsWhitespace(const char* from, const char* to)
{
    return std::all_of(from, to, [](char c) { return (ClassOf(c) & kSpace) != 0; });
}

// Uses pugixml's allocator, and asks for at least one byte because an allocator may answer a size
// of zero with null, which would look like lack of memory here.
char* Allocate(std::size_t size)
{
    auto* data =
        static_cast<char*>(pugi::get_memory_allocation_function()(std::max<std::size_t>(size, 1)));
    if (!data)
        throw std::bad_alloc();
    return data;
}

} // namespace

// Compares without regard to case and refuses an empty name. An encoding such as UTF-16, whose
// ASCII characters are not single bytes, matches none of the names below.
bool IsAcceptedEncoding(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string_view exact : {"utf-8", "utf8", "us-ascii", "ascii"}) {
        if (lower == exact)
            return true;
    }
    // Whatever follows the prefix is accepted: "Windows-1252" becomes "windows-1252" and matches
    // "windows-125".
    for (const std::string_view prefix :
         {"iso-8859-", "iso8859-", "iso_8859-", "windows-125", "cp125", "latin"}) {
        if (std::string_view(lower).starts_with(prefix))
            return true;
    }
    return false;
}

// Takes the memory as its own but does not look at it; the day list and index fields mean
// something only after Scan has returned true.
RawDocument::RawDocument(char* data, std::size_t size, std::size_t capacity)
    : m_data(data), m_size(size), m_capacity(capacity)
{}

// Frees whatever m_data points to, so code that only lent its bytes to a document has to clear the
// pointer first.
RawDocument::~RawDocument()
{
    ParseBuffer::Free(m_data, m_capacity, m_mapped);
}

std::unique_ptr<RawDocument> RawDocument::Read(ParseBuffer& buffer)
{
    if (!buffer.IsValid() || buffer.Size() > DataDocument::kMaxFileSize)
        return nullptr;
    // Until Release below, the buffer and the document point to the same bytes, and only one of
    // them may free them.
    std::unique_ptr<RawDocument> document(
        new RawDocument(buffer.Data(), buffer.Size(), buffer.Capacity()));
    document->m_mapped = buffer.IsMapped();
    // A stored day takes about a hundred bytes.
    document->m_days.reserve(buffer.Size() / 96 + 16);
    if (!document->Scan()) {
        document->m_data = nullptr; // still the buffer's
        return nullptr;
    }
    // Comes only after a successful scan, so that a refused buffer is still whole for the caller
    // to parse in another way.
    buffer.Release();
    return document;
}

std::unique_ptr<RawDocument> RawDocument::Empty()
{
    constexpr std::string_view kEmpty = "<TimeList/>";
    // More than the text needs, so that the first edits fit without a new allocation.
    constexpr std::size_t kCapacity = 256;
    std::unique_ptr<RawDocument> document(
        new RawDocument(Allocate(kCapacity), kEmpty.size(), kCapacity));
    std::memcpy(document->m_data, kEmpty.data(), kEmpty.size());
    // Run for its notes, not its verdict: it sets m_hasDayList and m_listEmpty, and m_listEnd to
    // 9, the offset of the '/'.
    document->Scan();
    return document;
}

// Runs Scan on the content inside a small element, so the rules are the same as for a whole file.
// Content that closes the wrapper early, such as "</x><x>", fails because a second root is
// refused. Empty content is plain.
bool RawDocument::IsPlainContent(std::string_view content)
{
    std::string wrapped;
    wrapped.reserve(content.size() + 7);
    wrapped.append("<x>").append(content).append("</x>");
    RawDocument probe(wrapped.data(), wrapped.size(), wrapped.size());
    const bool plain = probe.Scan();
    probe.m_data = nullptr; // the string's
    return plain;
}

// A single quote is allowed, since the key is written between double ones. An empty key passes.
bool RawDocument::IsPlainKey(std::string_view key)
{
    // Written between double quotes.
    return std::all_of(key.begin(), key.end(),
                       [](char c) { return (ClassOf(c) & kValue) != 0 && c != '"'; });
}

// Asks only whether the characters can be written unescaped, not whether they make a time. Empty
// text passes.
bool RawDocument::IsPlainClock(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return (ClassOf(c) & kText) != 0; });
}

// One pass over the bytes: checks that they are plain and well-formed, and
// notes where the day list and its days are.
bool RawDocument::Scan()
{
    // The name is a pointer into the scanned bytes, not a copy, which holds because Scan changes
    // nothing.
    struct Open
    {
        const char* name;
        std::size_t length;
    };
    // Has no bounds check of its own: each path that pushes first makes sure that depth is below
    // kMaxDepth.
    Open open[kMaxDepth];
    int depth = 0;
    bool rootSeen = false;
    bool inList = false;
    // The depth at which the list's direct children start: 1 when the list is the root.
    int listLevel = 0;
    // Counts each '<', so an element with an end tag counts twice and the declaration once.
    std::size_t markup = 0;

    const char* const begin = m_data;
    const char* const end = m_data + m_size;
    const char* p = begin;
    const auto skipSpace = [&p, end] {
        while (p != end && (ClassOf(*p) & kSpace))
            ++p;
    };
    // name = value, with p on the name's first character; false when malformed.
    const auto attribute = [&](std::string_view& name, std::string_view& value,
                               std::uint8_t allowed) {
        const char* nameStart = p;
        while (p != end && (ClassOf(*p) & kName))
            ++p;
        name = std::string_view(nameStart, static_cast<std::size_t>(p - nameStart));
        skipSpace();
        if (p == end || *p != '=')
            return false;
        ++p;
        skipSpace();
        if (p == end || (*p != '"' && *p != '\''))
            return false;
        // The quote of the other kind may stand inside the value, as in 'a"b'; only the opening
        // kind ends it.
        const char quote = *p++;
        const char* valueStart = p;
        while (p != end && *p != quote) {
            if (!(ClassOf(*p) & allowed))
                return false;
            ++p;
        }
        if (p == end)
            return false;
        value = std::string_view(valueStart, static_cast<std::size_t>(p - valueStart));
        ++p;
        return true;
    };

    m_days.clear();
    m_hasDayList = false;
    m_listEmpty = false;
    m_lastFound = false;

    // Looked for at the very first byte only. The space after "xml" keeps "<?xml-stylesheet" out;
    // that and any later "<?" fail below, since '?' cannot start a name.
    if (end - p >= 6 && std::memcmp(p, "<?xml", 5) == 0 && (ClassOf(p[5]) & kSpace)) {
        p += 5;
        ++markup;
        bool encodingSeen = false;
        for (;;) {
            skipSpace();
            if (end - p >= 2 && p[0] == '?' && p[1] == '>') {
                p += 2;
                break;
            }
            // The byte before a name must be whitespace, so attributes that touch, as in
            // version="1.0"encoding="utf-8", are refused. At the first turn p stands on the space
            // after "<?xml", so looking one back is within the data.
            if (p == end || !(ClassOf(p[-1]) & kSpace) || !(ClassOf(*p) & kNameStart))
                return false;
            std::string_view name;
            std::string_view value;
            // Names only: the parser looks for "?>" before it reads the values.
            if (!attribute(name, value, kName))
                return false;
            // The first encoding given is the one judged; a declaration without one is accepted.
            if (!encodingSeen && name == "encoding") {
                encodingSeen = true;
                if (!IsAcceptedEncoding(value))
                    return false;
            }
        }
    }

    // Each turn takes either a run of text up to the next '<' or one tag, except that the short
    // form of a time takes its end tag along.
    while (p != end) {
        if (*p != '<') {
            std::uint8_t seen = 0;
            while (p != end && *p != '<') {
                const std::uint8_t c = ClassOf(*p);
                if (!(c & (kText | kSpace)))
                    return false;
                seen |= c;
                ++p;
            }
            // Words may not stand outside the root, and words next to a '\r' would read
            // differently from their bytes. So "\r\n" between two tags passes, while "12:30\r\n"
            // inside an element does not.
            if ((seen & kWord) && (depth == 0 || (seen & kReturn)))
                return false;
            continue;
        }
        const char* const lessThan = p;
        ++markup;
        if (++p == end)
            return false;
        // Most of a data file is "<Time>hh:mm</Time>" and "<Date value='yyyy-mm-dd'>";
        // they take the long way below to the same end.
        if (*p == 'T' && end - p >= 17 && depth > 0 && depth < kMaxDepth &&
            std::memcmp(p, "Time>", 5) == 0 && std::memcmp(p + 10, "</Time>", 7) == 0 &&
            IsClockText(p + 5)) {
            // The '<' of the end tag counts as well. The 17 bytes are "Time>", five clock
            // characters and "</Time>".
            ++markup;
            p += 17;
            continue;
        }
        // The key takes p[12] to p[21], between equal quotes at p[11] and p[22]. At depth 0 the
        // long way must be taken, because only that sets rootSeen; at kMaxDepth it must be taken
        // because that refuses the tag.
        if (*p == 'D' && end - p >= 24 && depth > 0 && depth < kMaxDepth &&
            std::memcmp(p, "Date value=", 11) == 0 && (p[11] == '"' || p[11] == '\'') &&
            p[22] == p[11] && p[23] == '>' && IsDayKeyText(p + 12)) {
            // Only direct children of the day list are days. A "Date" deeper down or outside the
            // list is checked but not indexed.
            if (inList && depth == listLevel)
                m_days.push_back(static_cast<std::size_t>(p + 12 - begin));
            open[depth++] = {p, 4};
            p += 24;
            continue;
        }

        if (*p == '/') {
            ++p;
            if (depth == 0)
                return false;
            const Open& top = open[depth - 1];
            // Needs one byte more than the name, so that reading the character after it stays
            // within the data.
            if (static_cast<std::size_t>(end - p) <= top.length)
                return false;
            for (std::size_t i = 0; i < top.length; ++i) {
                if (p[i] != top.name[i])
                    return false;
            }
            p += top.length;
            // Whitespace may follow the name, as in "</Date >". A longer name such as "</Dates>"
            // fails here, as 's' is neither '>' nor whitespace.
            if (*p != '>') {
                skipSpace();
                if (p == end || *p != '>')
                    return false;
            }
            ++p;
            --depth;
            // With the list as root, listLevel is 1 and its end tag brings depth to 0. The end
            // tags of days bring depth back to listLevel and leave the list open.
            if (inList && depth < listLevel) {
                inList = false;
                m_listEnd = static_cast<std::size_t>(lessThan - begin);
            }
            continue;
        }

        // A second root, a comment, an instruction or a document type.
        if ((rootSeen && depth == 0) || !(ClassOf(*p) & kNameStart) || depth == kMaxDepth)
            return false;
        const char* const name = p;
        while (p != end && (ClassOf(*p) & kName))
            ++p;
        const auto nameLength = static_cast<std::size_t>(p - name);
        const bool day =
            inList && depth == listLevel && nameLength == 4 && std::memcmp(name, "Date", 4) == 0;
        const char* value = nullptr;
        bool closed = false;
        for (;;) {
            if (p == end)
                return false;
            if (*p == '>') {
                ++p;
                break;
            }
            if (*p == '/') {
                if (end - p < 2 || p[1] != '>')
                    return false;
                p += 2;
                closed = true;
                break;
            }
            // Whitespace has to come before each attribute, just as in the declaration.
            if (!(ClassOf(*p) & kSpace))
                return false;
            skipSpace();
            if (p == end)
                return false;
            // Back to the top of the loop, which handles both endings, so "<Date >" and "<Date />"
            // need no code of their own.
            if (*p == '>' || *p == '/')
                continue;
            if (!(ClassOf(*p) & kNameStart))
                return false;
            std::string_view attributeName;
            std::string_view attributeValue;
            if (!attribute(attributeName, attributeValue, kValue))
                return false;
            // The first "value" counts. An empty one still gives a pointer into the data, not
            // null, so a day with value="" is indexed too.
            if (day && !value && attributeName == "value")
                value = attributeValue.data();
        }

        rootSeen = true;
        // Pushed in the order of the file, so m_days ascends; the binary search in Splice depends
        // on that.
        if (day && value)
            m_days.push_back(static_cast<std::size_t>(value - begin));
        // The first "TimeList" at any depth becomes the day list. Later ones are checked as
        // ordinary elements and their days are not indexed.
        if (!m_hasDayList && nameLength == 8 && std::memcmp(name, "TimeList", 8) == 0) {
            m_hasDayList = true;
            if (closed) {
                m_listEmpty = true;
                // p is just behind "/>", so two back is the '/'.
                m_listEnd = static_cast<std::size_t>(p - 2 - begin);
            } else {
                inList = true;
                // The list itself is pushed only below, so its children will start one level
                // deeper than depth says now.
                listLevel = depth + 1;
                m_listContent = static_cast<std::size_t>(p - begin);
            }
        }
        if (!closed)
            open[depth++] = {name, nameLength};
    }
    // The tree refuses a file with this much markup; so the count can wait.
    return rootSeen && depth == 0 && markup <= DataDocument::kMaxMarkup;
}

// Returns the first day with this key in file order, or -1. Both answers are cached, so code that
// changes which entry an index means has to correct or drop the cache.
std::ptrdiff_t RawDocument::Find(std::string_view key) const
{
    // A punch looks for the same day three times over: read, store, record.
    if (m_lastFound && m_lastKey == key)
        return m_lastIndex;
    const std::size_t length = key.size();
    // A value holds no quote of the kind around it.
    const bool hasDouble = key.find('"') != std::string_view::npos;
    const bool hasSingle = key.find('\'') != std::string_view::npos;
    // Days of one month differ at the end.
    const char last = length > 0 ? key.back() : 0;
    std::ptrdiff_t found = -1;
    for (std::size_t i = 0; i < m_days.size(); ++i) {
        const std::size_t value = m_days[i];
        // Keeps the read of the closing quote below within the data.
        if (value + length >= m_size)
            continue;
        const char* const text = m_data + value;
        const char quote = text[-1];
        // The closing quote must be of the kind that stands before the value. A key holding that
        // quote is skipped, since a" b="c could otherwise match across two attributes.
        if (text[length] != quote || (length > 0 && text[length - 1] != last) ||
            (quote == '"' ? hasDouble : hasSingle))
            continue;
        // The last character is already compared, so for "2026-12-14" nine bytes are left; for a
        // key of one character or none, nothing is.
        if (length <= 1 || std::memcmp(text, key.data(), length - 1) == 0) {
            found = static_cast<std::ptrdiff_t>(i);
            break;
        }
    }
    m_lastKey.assign(key);
    m_lastIndex = found;
    m_lastFound = true;
    return found;
}

// Neither attribute values nor text hold '>', so the first one after a '<'
// ends that tag.
std::size_t RawDocument::TagEnd(std::size_t from) const
{
    // The result of memchr is used unchecked, so a '>' must follow `from`. `from` may be any place
    // inside a tag, not just its '<'.
    return static_cast<std::size_t>(
        static_cast<const char*>(std::memchr(m_data + from, '>', m_size - from)) - m_data);
}

// Returns the offset just behind the element and sets *endTag to the '<' of its end tag, or to the
// '/' when it has none.
std::size_t RawDocument::ElementEnd(std::size_t lessThan, std::size_t* endTag) const
{
    std::size_t greaterThan = TagEnd(lessThan);
    // A '/' directly before '>' can only close an empty element: a value that ends in '/' still
    // has its quote in between.
    if (m_data[greaterThan - 1] == '/') {
        *endTag = greaterThan - 1;
        return greaterThan + 1;
    }
    // Names need no comparing, as Scan has matched them; counting is enough. For <Date
    // value="x"><Time>12:30</Time></Date> depth goes 1, 2, 1, 0.
    int depth = 1;
    std::size_t p = greaterThan + 1;
    for (;;) {
        p = static_cast<std::size_t>(
            static_cast<const char*>(std::memchr(m_data + p, '<', m_size - p)) - m_data);
        greaterThan = TagEnd(p);
        if (m_data[p + 1] == '/') {
            if (--depth == 0) {
                *endTag = p;
                return greaterThan + 1;
            }
        } else if (m_data[greaterThan - 1] != '/') {
            ++depth;
        }
        p = greaterThan + 1;
    }
}

// Works the positions out anew from the value's offset. They are good only until the next Splice.
RawDocument::Extent RawDocument::ExtentOf(std::size_t index) const
{
    // A value holds no '<', so the nearest one before it opens the day's own start tag, whatever
    // other attributes stand between.
    const std::size_t value = m_days[index];
    Extent extent;
    extent.start =
        static_cast<std::size_t>(static_cast<const char*>(memrchr(m_data, '<', value)) - m_data);
    extent.tagEnd = TagEnd(value);
    extent.empty = m_data[extent.tagEnd - 1] == '/';
    if (extent.empty) {
        // Both point to the '/', so the content has length zero and DayContent returns an empty
        // view.
        extent.content = extent.endTag = extent.tagEnd - 1;
        extent.end = extent.tagEnd + 1;
    } else {
        extent.content = extent.tagEnd + 1;
        extent.end = ElementEnd(extent.start, &extent.endTag);
    }
    return extent;
}

// Each child node's text, as the tree gives it: a text as it stands, an
// element as the text of its descendants; whitespace between tags is no node.
void RawDocument::ReadChildren(std::size_t from, std::size_t to,
                               std::vector<std::string>& texts) const
{
    const auto nextTag = [this](std::size_t at) {
        return static_cast<std::size_t>(
            static_cast<const char*>(std::memchr(m_data + at, '<', m_size - at)) - m_data);
    };
    std::size_t p = from;
    while (p < to) {
        if (m_data[p] != '<') {
            // There is a next '<' even behind the last text, since `to` is the '<' of the day's
            // end tag.
            const std::size_t next = nextTag(p);
            if (!IsWhitespace(m_data + p, m_data + next) && next - p <= kMaxClockText) {
                std::string text(m_data + p, next - p);
                if (ScanClock(text))
                    texts.push_back(std::move(text));
            }
            p = next;
            continue;
        }
        std::size_t endTag = 0;
        const std::size_t end = ElementEnd(p, &endTag);
        std::string text;
        // Pieces are joined across inner tags, so <Time>12<b>:</b>30</Time> gives "12:30". Once
        // they would exceed kMaxClockText the whole element is dropped rather than cut.
        bool fits = true;
        std::size_t q = TagEnd(p) + 1;
        // For an empty element endTag is its '/', which lies before q, so the loop does not run
        // and text stays empty.
        while (q < endTag) {
            if (m_data[q] == '<') {
                q = TagEnd(q) + 1;
                continue;
            }
            const std::size_t next = nextTag(q);
            if (!IsWhitespace(m_data + q, m_data + next)) {
                if (text.size() + (next - q) > kMaxClockText) {
                    fits = false;
                    break;
                }
                text.append(m_data + q, next - q);
            }
            q = next;
        }
        if (fits && ScanClock(text))
            texts.push_back(std::move(text));
        p = end;
    }
}

// No value means that there is no such day; an empty vector means a day without a time that
// ScanClock accepts. Texts it refuses are left out without notice.
std::optional<std::vector<std::string>> RawDocument::ReadDay(std::string_view key) const
{
    const std::ptrdiff_t index = Find(key);
    if (index < 0)
        return std::nullopt;
    const Extent extent = ExtentOf(static_cast<std::size_t>(index));
    std::vector<std::string> texts;
    if (!extent.empty)
        ReadChildren(extent.content, extent.endTag, texts);
    return texts;
}

// Keys come in file order, and a key that stands twice is returned twice, though Find reaches only
// its first day.
std::vector<std::string> RawDocument::DayKeys() const
{
    std::vector<std::string> keys;
    keys.reserve(m_days.size());
    for (const std::size_t value : m_days) {
        // The value ends at the next quote of the kind that opened it, which the byte before it
        // tells.
        const char quote = m_data[value - 1];
        const auto* close =
            static_cast<const char*>(std::memchr(m_data + value, quote, m_size - value));
        keys.emplace_back(static_cast<const char*>(m_data + value), close);
    }
    return keys;
}

// The view points into m_data, so a later change to the document can leave it dangling or showing
// other bytes.
std::optional<std::string_view> RawDocument::DayContent(std::string_view key) const
{
    const std::ptrdiff_t index = Find(key);
    if (index < 0)
        return std::nullopt;
    const Extent extent = ExtentOf(static_cast<std::size_t>(index));
    return std::string_view(m_data + extent.content, extent.endTag - extent.content);
}

// Replaces whatever the day held. No clocks leaves a day without children rather than deleting it.
bool RawDocument::StoreDay(std::string_view key, std::span<const std::string> clocks)
{
    std::string content;
    for (const std::string& clock : clocks)
        content.append("<Time>").append(clock).append("</Time>");
    return PutDay(key, content, false);
}

// Keeps what the day holds and puts the new time behind it, without sorting or looking for
// duplicates.
bool RawDocument::AddTime(std::string_view key, std::string_view clock)
{
    std::string content;
    content.append("<Time>").append(clock).append("</Time>");
    return PutDay(key, content, true);
}

bool RawDocument::SetDayContent(std::string_view key, std::string_view content)
{
    // Content may be a view that DayContent gave out. Splice moves or frees those bytes before it
    // has copied them, so they are copied here first.
    if (content.data() >= m_data && content.data() < m_data + m_capacity)
        return PutDay(key, std::string(content), false);
    return PutDay(key, content, false);
}

bool RawDocument::DeleteDay(std::string_view key)
{
    const std::ptrdiff_t index = Find(key);
    if (index < 0)
        return false;
    const Extent extent = ExtentOf(static_cast<std::size_t>(index));
    // The entry goes before the bytes do: Splice shifts only offsets behind the removed range, so
    // this one would be left pointing at something else.
    m_days.erase(m_days.begin() + index);
    // A later day of the same key may show now.
    m_lastFound = false;
    Splice(extent.start, extent.end - extent.start, {});
    // Has to follow the Splice, as it looks at what is left between the list's tags.
    CollapseEmptyList();
    return true;
}

// Returns false only when there is no day list. `append` matters only for a day that already has
// an end tag; a new or empty day gets the content either way.
bool RawDocument::PutDay(std::string_view key, std::string_view content, bool append)
{
    if (!m_hasDayList)
        return false;
    const std::ptrdiff_t index = Find(key);
    if (index < 0) {
        constexpr std::string_view kOpen = "<Date value=\"";
        std::string element;
        element.reserve(kOpen.size() + key.size() + content.size() + 10);
        element.append(kOpen).append(key).append("\"");
        if (content.empty())
            element.append("/>");
        else
            element.append(">").append(content).append("</Date>");
        AppendToList(element, kOpen.size());
        // Find has just cached -1 for this key. The new day is the last entry, so the answer is
        // corrected instead of searched again.
        if (m_lastKey == key)
            m_lastIndex = static_cast<std::ptrdiff_t>(m_days.size() - 1);
        return true;
    }
    const Extent extent = ExtentOf(static_cast<std::size_t>(index));
    if (extent.empty) {
        if (!content.empty()) {
            std::string opened;
            opened.reserve(content.size() + 8);
            opened.append(">").append(content).append("</Date>");
            // Puts the content in place of "/>": <Date value="x"/> becomes <Date
            // value="x">...</Date>. The value stays where it was.
            Splice(extent.tagEnd - 1, 2, opened);
        }
    } else if (append) {
        Splice(extent.endTag, 0, content);
    } else if (content.empty()) {
        // From the '>' of the start tag to the end of the element, so that the day takes the same
        // short form as a new one without content.
        Splice(extent.tagEnd, extent.end - extent.tagEnd, "/>");
    } else {
        Splice(extent.content, extent.endTag - extent.content, content);
    }
    return true;
}

// `valueOffset` is where the key starts within `element`, from which the new index entry is made.
void RawDocument::AppendToList(std::string_view element, std::size_t valueOffset)
{
    if (m_listEmpty) {
        std::string opened;
        opened.reserve(element.size() + 12);
        // "<TimeList/>" has its '/' at 9; that and the '>' give way to ">", the element and the
        // end tag, so the content starts at 10.
        opened.append(">").append(element).append("</TimeList>");
        const std::size_t slash = m_listEnd;
        Splice(slash, 2, opened);
        m_listEmpty = false;
        // Splice cannot tell that the list now has an end tag, so both bounds are set here.
        m_listContent = slash + 1;
        m_listEnd = m_listContent + element.size();
        m_days.push_back(m_listContent + valueOffset);
        return;
    }
    // Kept aside because Splice moves m_listEnd behind the new element.
    const std::size_t at = m_listEnd;
    Splice(at, 0, element);
    // Added after the Splice, which would otherwise shift the new offset as well. Being the last
    // day, it keeps m_days ascending.
    m_days.push_back(at + valueOffset);
}

// The tree writes a day list without children as "<TimeList/>"; so do we,
// whatever whitespace was left in it.
void RawDocument::CollapseEmptyList()
{
    // Anything but whitespace between the tags, even an element that is no day, keeps the list
    // open.
    if (m_listEmpty || !IsWhitespace(m_data + m_listContent, m_data + m_listEnd))
        return;
    const std::size_t greaterThan = m_listContent - 1;
    // Replaces everything from the '>' of the start tag to the '>' of the end tag; the '/' then
    // stands where the '>' was.
    Splice(greaterThan, TagEnd(m_listEnd) + 1 - greaterThan, "/>");
    m_listEmpty = true;
    m_listEnd = greaterThan;
}

// Copies nothing: all bytes count as unchanged head until a Splice reaches into them.
void RawDocument::MarkPristine()
{
    m_pristine = true;
    m_pristineHead = m_size;
    m_pristineTail.clear();
}

// Both views last only until the next change, and the old bytes are `head` followed by `tail`.
bool RawDocument::Pristine(std::string_view& head, std::string_view& tail) const
{
    if (!m_pristine)
        return false;
    head = std::string_view(m_data, m_pristineHead);
    tail = m_pristineTail;
    return true;
}

// The one place where bytes change after loading. It keeps the marked state, the bytes and the
// offsets in step; the callers look after m_days entries that come or go.
void RawDocument::Splice(std::size_t at, std::size_t remove, std::string_view insert)
{
    // A punch changes the last day, so this is a few bytes as a rule.
    if (m_pristine && at < m_pristineHead) {
        // Must happen before the bytes move. With 100 marked bytes, a change at 90 saves the last
        // ten and leaves a head of 90. A later change at 95 saves nothing, and one at 80 puts ten
        // more in front.
        m_pristineTail.insert(0, m_data + at, m_pristineHead - at);
        m_pristineHead = at;
    }
    const std::size_t tail = m_size - at - remove;
    const std::size_t size = m_size - remove + insert.size();
    if (size > m_capacity) {
        // Leaves an eighth and 256 bytes spare, so a run of small additions does not allocate each
        // time: 8000 bytes get 9256.
        const std::size_t capacity = size + size / 8 + 256;
        char* grown = Allocate(capacity);
        std::memcpy(grown, m_data, at);
        if (!insert.empty())
            std::memcpy(grown + at, insert.data(), insert.size());
        std::memcpy(grown + at + insert.size(), m_data + at + remove, tail);
        // Needs the old capacity and m_mapped, so both are changed only afterwards.
        ParseBuffer::Free(m_data, m_capacity, m_mapped);
        m_data = grown;
        m_capacity = capacity;
        m_mapped = false;
    } else {
        // The tail moves first, or a longer insert would overwrite its start. The ranges may
        // overlap, hence memmove.
        std::memmove(m_data + at + insert.size(), m_data + at + remove, tail);
        if (!insert.empty())
            std::memcpy(m_data + at, insert.data(), insert.size());
    }
    m_size = size;
    if (insert.size() == remove)
        return;
    const std::size_t after = at + remove;
    const auto shift = [&](std::size_t& offset) {
        // `offset` is at least `after`, so taking `remove` away first cannot go below zero.
        offset = offset - remove + insert.size();
    };
    // Finds the first day behind the removed range. With two bytes replaced by ten at 50, an
    // offset of 60 becomes 68 and one of 40 stays.
    for (auto it = std::lower_bound(m_days.begin(), m_days.end(), after); it != m_days.end(); ++it)
        shift(*it);
    // m_listContent needs no shift: edits lie at or behind it, save for those that open or
    // collapse the list.
    if (m_listEnd >= after)
        shift(m_listEnd);
}
