#include "DataDocument.h"

#include "TimeText.h"

#include <QDate>
#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// No document type (refused before pugixml sees the bytes), so none is parsed.
// Text that is an element's first child is kept in the element itself
// (parse_embed_pcdata): every "Time" then costs one node instead of two,
// which halves the tree of a long file. The text still counts where a text
// node would, in document order; see ForEachDayText and NodeText.
constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_comments |
                                 pugi::parse_declaration | pugi::parse_pi |
                                 pugi::parse_embed_pcdata;
// The store adds no declaration, no indentation and no line breaks.
constexpr unsigned kFormatFlags = pugi::format_raw | pugi::format_no_declaration;

// A clock text is short; ScanClock gives up on anything longer than this.
constexpr std::size_t kMaxClockText = 256;

// Visits the nodes below `root` in document order without recursion, so that
// no nesting can exhaust the stack. `visit(node, depth)` returns false to stop.
template <class Visit> bool WalkBelow(pugi::xml_node root, Visit visit)
{
    pugi::xml_node node = root.first_child();
    int depth = 1;
    while (node) {
        if (!visit(node, depth))
            return false;
        if (const pugi::xml_node child = node.first_child()) {
            node = child;
            ++depth;
            continue;
        }
        while (node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        if (node == root)
            break;
        node = node.next_sibling();
    }
    return true;
}

bool AppendBounded(std::string& text, const char* value)
{
    const std::size_t room = kMaxClockText + 1 - text.size();
    const std::size_t length = strnlen(value, room);
    text.append(value, length);
    return text.size() <= kMaxClockText;
}

// The text content of a child of a day: its value, or for an element the
// text of its descendants (comments and instructions inside do not count).
// nullopt when it is too long to be a clock time.
std::optional<std::string> NodeText(pugi::xml_node node)
{
    std::string text;
    switch (node.type()) {
    case pugi::node_pcdata:
    case pugi::node_cdata:
    case pugi::node_comment:
    case pugi::node_pi:
        if (!AppendBounded(text, node.value()))
            return std::nullopt;
        return text;
    case pugi::node_element: {
        // An element's own value is its first text (embedded), ahead of its children.
        if (!AppendBounded(text, node.value()))
            return std::nullopt;
        const bool fits = WalkBelow(node, [&text](pugi::xml_node inner, int) {
            const pugi::xml_node_type type = inner.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata || type == pugi::node_element)
                return AppendBounded(text, inner.value());
            return true;
        });
        if (!fits)
            return std::nullopt;
        return text;
    }
    default:
        return std::nullopt;
    }
}

class StringWriter final : public pugi::xml_writer
{
public:
    explicit StringWriter(std::string& out) : m_out(out) {}
    void write(const void* data, std::size_t size) override
    {
        m_out.append(static_cast<const char*>(data), size);
    }

private:
    std::string& m_out;
};

// Calls `use(text)` for every text a day holds, in document order: text
// written directly in the day (kept in the day element itself, being its
// first child) and then each child's NodeText.
template <class Use> void ForEachDayText(pugi::xml_node day, Use use)
{
    if (*day.value()) {
        std::string text;
        if (AppendBounded(text, day.value()))
            use(std::move(text));
    }
    for (pugi::xml_node child = day.first_child(); child; child = child.next_sibling()) {
        if (std::optional<std::string> text = NodeText(child))
            use(std::move(*text));
    }
}

bool IsDay(pugi::xml_node node)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), "Date") == 0;
}

} // namespace

ParseBuffer::ParseBuffer(std::size_t size)
    : m_data(static_cast<char*>(
          pugi::get_memory_allocation_function()(std::max<std::size_t>(size, 1)))),
      m_size(m_data ? size : 0)
{}

ParseBuffer ParseBuffer::Copy(const void* data, std::size_t size)
{
    ParseBuffer buffer(size);
    if (buffer.IsValid() && size > 0)
        std::memcpy(buffer.m_data, data, size);
    return buffer;
}

ParseBuffer::~ParseBuffer()
{
    if (m_data)
        pugi::get_memory_deallocation_function()(m_data);
}

ParseBuffer::ParseBuffer(ParseBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0))
{}

void ParseBuffer::Truncate(std::size_t size)
{
    m_size = std::min(m_size, size);
}

char* ParseBuffer::Release()
{
    m_size = 0;
    return std::exchange(m_data, nullptr);
}

DataDocument::LoadResult DataDocument::Load(ParseBuffer buffer, std::string* reason, Origin origin)
{
    Clear();
    const auto fail = [this, reason](LoadResult result, std::string why) {
        Clear();
        if (reason)
            *reason = std::move(why);
        return result;
    };
    if (!buffer.IsValid())
        return fail(LoadResult::Refused, "out of memory");
    const std::size_t size = buffer.Size();
    if (origin != Origin::OwnWrite) {
        const XmlCheck check = CheckXml({buffer.Data(), size});
        if (!check)
            return fail(check.kind == XmlCheck::Kind::Refused ? LoadResult::Refused
                                                              : LoadResult::Malformed,
                        check.reason);
    }

    // Parsed as UTF-8 whatever the declaration says: the bytes stay as they
    // are, nothing is converted on the way in or out, and a file in a
    // single-byte code is written back in it.
    const pugi::xml_parse_result parsed =
        m_doc.load_buffer_inplace_own(buffer.Release(), size, kParseFlags, pugi::encoding_utf8);
    if (!parsed)
        return fail(LoadResult::Malformed, parsed.description());
    // What expat accepted has one element at the top and no document type;
    // a look at the top level is enough to be sure of it.
    int elements = 0;
    for (pugi::xml_node node = m_doc.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_element)
            ++elements;
        else if (node.type() == pugi::node_doctype)
            return fail(LoadResult::Refused, "a document type declaration");
    }
    if (elements != 1)
        return fail(LoadResult::Malformed, "not exactly one root element");

    // The day list is the root in every file the store wrote.
    const pugi::xml_node root = m_doc.document_element();
    if (std::strcmp(root.name(), "TimeList") == 0) {
        m_dayList = root;
        return LoadResult::Ok;
    }
    WalkBelow(root, [this](pugi::xml_node node, int) {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), "TimeList") == 0) {
            m_dayList = node;
            return false;
        }
        return true;
    });
    return LoadResult::Ok;
}

void DataDocument::Clear()
{
    m_index.reset();
    m_doc.reset();
    m_dayList = pugi::xml_node();
}

void DataDocument::CreateRoot()
{
    if (HasElement())
        return;
    m_index.reset();
    m_dayList = m_doc.append_child("TimeList");
}

bool DataDocument::HasElement() const
{
    return static_cast<bool>(m_doc.document_element());
}

const DataDocument::DayIndex& DataDocument::Days() const
{
    if (!m_index) {
        m_index = std::make_unique<DayIndex>();
        for (pugi::xml_node node = m_dayList.first_child(); node; node = node.next_sibling()) {
            if (!IsDay(node))
                continue;
            // emplace keeps the day already there: the first of a key counts.
            if (const pugi::xml_attribute value = node.attribute("value");
                value && !m_index->firstDays.emplace(value.value(), node).second)
                m_index->hasRepeats = true;
        }
    }
    return *m_index;
}

pugi::xml_node DataDocument::FindDay(const std::string& key) const
{
    if (!m_dayList)
        return {};
    const DayIndex& days = Days();
    const auto found = days.firstDays.find(key);
    return found == days.firstDays.end() ? pugi::xml_node() : found->second;
}

void DataDocument::Index(std::string_view key, pugi::xml_node day)
{
    if (m_index)
        m_index->firstDays.emplace(key, day);
}

void DataDocument::Unindex(std::string_view key)
{
    if (m_index)
        m_index->firstDays.erase(key);
}

pugi::xml_node DataDocument::FindOrAddDay(const std::string& key)
{
    if (const pugi::xml_node day = FindDay(key))
        return day;
    pugi::xml_node day = m_dayList.append_child("Date");
    pugi::xml_attribute value = day.append_attribute("value");
    if (!day || !value || !value.set_value(key.c_str())) {
        m_dayList.remove_child(day);
        return {};
    }
    Index(value.value(), day);
    return day;
}

pugi::xml_node DataDocument::EmptiedDay(const std::string& key)
{
    pugi::xml_node day = FindOrAddDay(key);
    if (!day)
        return day;
    if (*day.value()) {
        // Text embedded in the day element has no node to remove: the day is
        // made anew in its place, with its attributes.
        pugi::xml_node fresh = m_dayList.insert_child_before(pugi::node_element, day);
        if (!fresh || !fresh.set_name(day.name()))
            return {};
        for (const pugi::xml_attribute attribute : day.attributes())
            fresh.append_copy(attribute);
        Unindex(key);
        m_dayList.remove_child(day);
        day = fresh;
        Index(day.attribute("value").value(), day);
    }
    day.remove_children();
    return day;
}

std::optional<std::vector<std::string>> DataDocument::ReadDay(const std::string& key) const
{
    const pugi::xml_node day = FindDay(key);
    if (!day)
        return std::nullopt;
    std::vector<std::string> clocks;
    ForEachDayText(day, [&clocks](std::string text) {
        if (ScanClock(text))
            clocks.push_back(std::move(text));
    });
    return clocks;
}

namespace {

// What the store writes, "HH:MM", read without sscanf: a balance reads
// every time of twenty years. Anything else goes the way ScanClock reads it.
std::optional<ClockNumbers> ReadClockText(const std::string& text)
{
    const auto digit = [&text](std::size_t i) {
        return text[i] >= '0' && text[i] <= '9';
    };
    if (text.size() == 5 && digit(0) && digit(1) && text[2] == ':' && digit(3) && digit(4))
        return ClockNumbers{(text[0] - '0') * 10 + (text[1] - '0'),
                            (text[3] - '0') * 10 + (text[4] - '0')};
    return ScanClock(text);
}

bool IsDateKey(const char* key)
{
    const auto digit = [key](int i) {
        return key[i] >= '0' && key[i] <= '9';
    };
    for (int i = 0; i < 10; ++i) {
        if (key[i] == '\0')
            return false;
    }
    return key[10] == '\0' && digit(0) && digit(1) && digit(2) && digit(3) && key[4] == '-' &&
           digit(5) && digit(6) && key[7] == '-' && digit(8) && digit(9);
}

} // namespace

bool DataDocument::ReadDayClocks(const std::string& key, std::vector<ClockNumbers>& clocks) const
{
    clocks.clear();
    const pugi::xml_node day = FindDay(key);
    if (!day)
        return false;
    ForEachDayText(day, [&clocks](const std::string& text) {
        if (const std::optional<ClockNumbers> clock = ReadClockText(text))
            clocks.push_back(*clock);
    });
    return true;
}

std::string DataDocument::FirstDayKey() const
{
    const char* first = nullptr;
    for (pugi::xml_node node = m_dayList.first_child(); node; node = node.next_sibling()) {
        if (!IsDay(node))
            continue;
        const char* key = node.attribute("value").value();
        // Keys of the same pattern sort as their dates do.
        if (IsDateKey(key) && (!first || std::strcmp(key, first) < 0) &&
            QDate::fromString(QLatin1String(key), Qt::ISODate).isValid())
            first = key;
    }
    return first ? std::string(first) : std::string();
}

bool DataDocument::StoreDay(const std::string& key, std::span<const std::string> clocks)
{
    if (!HasDayList())
        return false;
    pugi::xml_node day = EmptiedDay(key);
    if (!day)
        return false;
    for (const std::string& clock : clocks)
        day.append_child("Time").append_child(pugi::node_pcdata).set_value(clock.c_str());
    return true;
}

bool DataDocument::AddTime(const std::string& key, const std::string& clock)
{
    if (!HasDayList())
        return false;
    pugi::xml_node day = FindOrAddDay(key);
    if (!day)
        return false;
    pugi::xml_node time = day.append_child("Time");
    return time && time.append_child(pugi::node_pcdata).set_value(clock.c_str());
}

bool DataDocument::DeleteDay(const std::string& key)
{
    const pugi::xml_node day = FindDay(key);
    if (!day)
        return false;
    // A later day of the same key, if any, is the first one from now on.
    Unindex(key);
    for (pugi::xml_node node = day.next_sibling(); node; node = node.next_sibling()) {
        const pugi::xml_attribute value = node.attribute("value");
        if (IsDay(node) && value && key == value.value()) {
            Index(value.value(), node);
            break;
        }
    }
    m_dayList.remove_child(day);
    return true;
}

bool DataDocument::CopyDay(const std::string& key, const DataDocument& source)
{
    if (!HasDayList())
        return false;
    const pugi::xml_node from = source.FindDay(key);
    if (!from)
        return false;
    pugi::xml_node day = EmptiedDay(key);
    if (!day)
        return false;
    if (*from.value() && !day.append_child(pugi::node_pcdata).set_value(from.value()))
        return false;
    for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling())
        day.append_copy(child);
    return true;
}

std::vector<std::string> DataDocument::DayKeys() const
{
    std::vector<std::string> keys;
    for (pugi::xml_node node = m_dayList.first_child(); node; node = node.next_sibling()) {
        if (!IsDay(node))
            continue;
        if (const pugi::xml_attribute value = node.attribute("value"))
            keys.emplace_back(value.value());
    }
    return keys;
}

namespace {

void AppendClocks(pugi::xml_node day, std::vector<std::string>& clocks)
{
    ForEachDayText(day, [&clocks](std::string text) {
        if (ScanClock(text))
            clocks.push_back(std::move(text));
    });
}

} // namespace

std::vector<DataDocument::TwiceStoredDay> DataDocument::TwiceStoredDays() const
{
    std::vector<TwiceStoredDay> days;
    if (!m_dayList || !Days().hasRepeats)
        return days;
    // Key to its place in `days`; -1 while it was seen once.
    std::unordered_map<std::string_view, std::ptrdiff_t> seen;
    for (pugi::xml_node node = m_dayList.first_child(); node; node = node.next_sibling()) {
        const pugi::xml_attribute value = node.attribute("value");
        if (!IsDay(node) || !value)
            continue;
        const auto [found, first] = seen.try_emplace(value.value(), -1);
        if (first)
            continue;
        if (found->second < 0) {
            found->second = static_cast<std::ptrdiff_t>(days.size());
            TwiceStoredDay& day = days.emplace_back();
            day.key = value.value();
            AppendClocks(FindDay(day.key), day.first);
        }
        AppendClocks(node, days[static_cast<std::size_t>(found->second)].later);
    }
    return days;
}

bool DataDocument::DropLaterDays(const std::string& key)
{
    const pugi::xml_node first = FindDay(key);
    if (!first)
        return false;
    bool dropped = false;
    for (pugi::xml_node node = first.next_sibling(); node;) {
        const pugi::xml_node next = node.next_sibling();
        const pugi::xml_attribute value = node.attribute("value");
        if (IsDay(node) && value && key == value.value()) {
            m_dayList.remove_child(node);
            dropped = true;
        }
        node = next;
    }
    // Worked out again at the next look: whether any day is still stored twice.
    if (dropped)
        m_index.reset();
    return dropped;
}

void DataDocument::Save(pugi::xml_writer& writer) const
{
    m_doc.save(writer, "", kFormatFlags, pugi::encoding_utf8);
}

std::string DataDocument::Serialize(std::size_t sizeHint) const
{
    std::string out;
    out.reserve(sizeHint);
    StringWriter writer(out);
    Save(writer);
    return out;
}
