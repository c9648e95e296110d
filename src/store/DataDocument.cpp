#include "DataDocument.h"

#include "TimeText.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace {

std::atomic<bool> g_plainFormEnabled{true};

constexpr unsigned kParseFlags = pugi::parse_default | pugi::parse_comments |
                                 pugi::parse_declaration | pugi::parse_pi | pugi::parse_doctype;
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
        const bool fits = WalkBelow(node, [&text](pugi::xml_node inner, int) {
            const pugi::xml_node_type type = inner.type();
            if (type == pugi::node_pcdata || type == pugi::node_cdata)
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

} // namespace

ParseBuffer::ParseBuffer(std::size_t size, std::size_t spare)
    : m_data(static_cast<char*>(
          pugi::get_memory_allocation_function()(std::max<std::size_t>(size + spare, 1)))),
      m_size(m_data ? size : 0), m_capacity(m_data ? size + spare : 0)
{}

ParseBuffer ParseBuffer::Copy(const void* data, std::size_t size)
{
    ParseBuffer buffer(size);
    if (buffer.IsValid() && size > 0)
        std::memcpy(buffer.m_data, data, size);
    return buffer;
}

ParseBuffer ParseBuffer::ForFile(std::size_t size, std::size_t spare)
{
    // Below this the heap has the pages at hand anyway.
    constexpr std::size_t kMapFrom = 256 * 1024;
    const std::size_t wanted = size + spare;
    if (wanted >= kMapFrom) {
        const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
        const std::size_t length = (wanted + page - 1) / page * page;
        void* const mapped = ::mmap(nullptr, length, PROT_READ | PROT_WRITE,
                                    MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
        if (mapped != MAP_FAILED) {
            ParseBuffer buffer;
            buffer.m_data = static_cast<char*>(mapped);
            buffer.m_size = size;
            buffer.m_capacity = length;
            buffer.m_mapped = true;
            return buffer;
        }
    }
    return ParseBuffer(size, spare);
}

void ParseBuffer::Free(char* data, std::size_t capacity, bool mapped)
{
    if (!data)
        return;
    if (mapped)
        ::munmap(data, capacity);
    else
        pugi::get_memory_deallocation_function()(data);
}

ParseBuffer::~ParseBuffer()
{
    Free(m_data, m_capacity, m_mapped);
}

ParseBuffer::ParseBuffer(ParseBuffer&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
      m_capacity(std::exchange(other.m_capacity, 0)), m_mapped(std::exchange(other.m_mapped, false))
{}

void ParseBuffer::Truncate(std::size_t size)
{
    m_size = std::min(m_size, size);
}

char* ParseBuffer::Release()
{
    m_size = 0;
    m_capacity = 0;
    m_mapped = false;
    return std::exchange(m_data, nullptr);
}

DataDocument::~DataDocument() = default;

void DataDocument::SetPlainFormEnabled(bool enabled)
{
    g_plainFormEnabled = enabled;
}

DataDocument::LoadResult DataDocument::Load(ParseBuffer buffer, Fingerprint* content)
{
    Clear();
    if (!buffer.IsValid())
        return LoadResult::Refused;
    // The plain form proves on its way everything the checks below and the
    // walk after parsing look for.
    if (g_plainFormEnabled) {
        m_raw = RawDocument::Read(buffer);
        if (m_raw) {
            m_raw->MarkPristine();
            return LoadResult::Ok;
        }
    }
    // The parser works in place: this is the last look at the bytes.
    if (content && !content->known)
        *content = FingerprintOf(buffer.Data(), buffer.Size());
    const std::size_t size = buffer.Size();
    const char* data = buffer.Data();
    if (size > kMaxFileSize || std::memchr(data, 0, size) != nullptr ||
        static_cast<std::size_t>(std::count(data, data + size, '<')) > kMaxMarkup)
        return LoadResult::Refused;

    // The parser frees what it takes over its own way.
    char* const parseable = buffer.IsMapped()
                                ? static_cast<char*>(pugi::get_memory_allocation_function()(
                                      std::max<std::size_t>(size, 1)))
                                : buffer.Release();
    if (!parseable)
        return LoadResult::Refused;
    if (buffer.IsMapped())
        std::memcpy(parseable, data, size);
    // Parsed as UTF-8 whatever the declaration says: the bytes stay as they
    // are, nothing is converted on the way in or out.
    const pugi::xml_parse_result parsed =
        m_doc.load_buffer_inplace_own(parseable, size, kParseFlags, pugi::encoding_utf8);
    if (!parsed) {
        Clear();
        return LoadResult::Malformed;
    }

    LoadResult result = LoadResult::Ok;
    pugi::xml_node dayList;
    WalkBelow(m_doc, [&](pugi::xml_node node, int depth) {
        // A document type declaration could define entities; the data file
        // never needs one, so none is accepted.
        if (depth > kMaxDepth || node.type() == pugi::node_doctype ||
            (node.type() == pugi::node_declaration && node.attribute("encoding") &&
             !IsAcceptedEncoding(node.attribute("encoding").value()))) {
            result = LoadResult::Refused;
            return false;
        }
        if (!dayList && node.type() == pugi::node_element &&
            std::strcmp(node.name(), "TimeList") == 0)
            dayList = node;
        return true;
    });
    if (result != LoadResult::Ok) {
        Clear();
        return result;
    }
    m_dayList = dayList;
    return LoadResult::Ok;
}

void DataDocument::Clear()
{
    m_raw.reset();
    m_pristine = {};
    m_doc.reset();
    m_dayList = pugi::xml_node();
}

void DataDocument::CreateRoot()
{
    if (HasElement())
        return;
    if (g_plainFormEnabled)
        m_raw = RawDocument::Empty();
    else
        m_dayList = m_doc.append_child("TimeList");
}

bool DataDocument::HasElement() const
{
    return m_raw || static_cast<bool>(m_doc.document_element());
}

bool DataDocument::HasDayList() const
{
    return m_raw ? m_raw->HasDayList() : static_cast<bool>(m_dayList);
}

void DataDocument::MarkPristine()
{
    if (m_raw)
        m_raw->MarkPristine();
}

Fingerprint DataDocument::PristineFingerprint() const
{
    std::string_view head;
    std::string_view tail;
    if (m_raw && m_raw->Pristine(head, tail))
        return FingerprintOf(head, tail);
    return m_pristine;
}

bool DataDocument::ToTree()
{
    const std::string_view bytes = m_raw->Bytes();
    if (!m_doc.load_buffer(bytes.data(), bytes.size(), kParseFlags, pugi::encoding_utf8)) {
        m_doc.reset();
        return false;
    }
    m_pristine = PristineFingerprint();
    m_raw.reset();
    m_dayList = pugi::xml_node();
    WalkBelow(m_doc, [this](pugi::xml_node node, int) {
        if (node.type() == pugi::node_element && std::strcmp(node.name(), "TimeList") == 0) {
            m_dayList = node;
            return false;
        }
        return true;
    });
    return true;
}

pugi::xml_node DataDocument::FindDay(const std::string& key) const
{
    if (!m_dayList)
        return {};
    for (pugi::xml_node node = m_dayList.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element || std::strcmp(node.name(), "Date") != 0)
            continue;
        const pugi::xml_attribute value = node.attribute("value");
        if (value && key == value.value())
            return node;
    }
    return {};
}

pugi::xml_node DataDocument::FindOrAddDay(const std::string& key)
{
    if (const pugi::xml_node day = FindDay(key))
        return day;
    pugi::xml_node day = m_dayList.append_child("Date");
    day.append_attribute("value").set_value(key.c_str());
    return day;
}

pugi::xml_node DataDocument::EmptiedDay(const std::string& key)
{
    pugi::xml_node day = FindOrAddDay(key);
    if (day)
        day.remove_children();
    return day;
}

std::optional<std::vector<std::string>> DataDocument::ReadDay(const std::string& key) const
{
    if (m_raw)
        return m_raw->ReadDay(key);
    const pugi::xml_node day = FindDay(key);
    if (!day)
        return std::nullopt;
    std::vector<std::string> clocks;
    for (pugi::xml_node child = day.first_child(); child; child = child.next_sibling()) {
        std::optional<std::string> text = NodeText(child);
        if (text && ScanClock(*text))
            clocks.push_back(std::move(*text));
    }
    return clocks;
}

bool DataDocument::StoreDay(const std::string& key, std::span<const std::string> clocks)
{
    if (!HasDayList())
        return false;
    if (m_raw) {
        if (RawDocument::IsPlainKey(key) &&
            std::all_of(clocks.begin(), clocks.end(), RawDocument::IsPlainClock))
            return m_raw->StoreDay(key, clocks);
        if (!ToTree())
            return false;
    }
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
    if (m_raw) {
        if (RawDocument::IsPlainKey(key) && RawDocument::IsPlainClock(clock))
            return m_raw->AddTime(key, clock);
        if (!ToTree())
            return false;
    }
    pugi::xml_node day = FindOrAddDay(key);
    if (!day)
        return false;
    pugi::xml_node time = day.append_child("Time");
    return time && time.append_child(pugi::node_pcdata).set_value(clock.c_str());
}

bool DataDocument::DeleteDay(const std::string& key)
{
    if (m_raw)
        return m_raw->DeleteDay(key);
    const pugi::xml_node day = FindDay(key);
    if (!day)
        return false;
    m_dayList.remove_child(day);
    return true;
}

bool DataDocument::CopyDay(const std::string& key, const DataDocument& source)
{
    if (!HasDayList())
        return false;
    if (source.m_raw) {
        const std::optional<std::string_view> content = source.m_raw->DayContent(key);
        if (!content)
            return false;
        if (m_raw) {
            if (RawDocument::IsPlainKey(key))
                return m_raw->SetDayContent(key, *content);
            if (!ToTree())
                return false;
        }
        pugi::xml_node day = EmptiedDay(key);
        if (!day)
            return false;
        // What is plain parses into the same nodes it stood for.
        return content->empty() ||
               day.append_buffer(content->data(), content->size(),
                                 kParseFlags | pugi::parse_fragment, pugi::encoding_utf8);
    }

    const pugi::xml_node from = source.FindDay(key);
    if (!from)
        return false;
    if (m_raw) {
        std::string content;
        StringWriter writer(content);
        for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling())
            child.print(writer, "", kFormatFlags, pugi::encoding_utf8);
        if (RawDocument::IsPlainKey(key) && RawDocument::IsPlainContent(content))
            return m_raw->SetDayContent(key, content);
        if (!ToTree())
            return false;
    }
    pugi::xml_node day = EmptiedDay(key);
    if (!day)
        return false;
    for (pugi::xml_node child = from.first_child(); child; child = child.next_sibling())
        day.append_copy(child);
    return true;
}

std::vector<std::string> DataDocument::DayKeys() const
{
    if (m_raw)
        return m_raw->DayKeys();
    std::vector<std::string> keys;
    for (pugi::xml_node node = m_dayList.first_child(); node; node = node.next_sibling()) {
        if (node.type() != pugi::node_element || std::strcmp(node.name(), "Date") != 0)
            continue;
        if (const pugi::xml_attribute value = node.attribute("value"))
            keys.emplace_back(value.value());
    }
    return keys;
}

std::string DataDocument::Serialize(std::size_t sizeHint) const
{
    std::string out;
    const std::string_view bytes = Bytes(out, sizeHint);
    return m_raw ? std::string(bytes) : out;
}

std::string_view DataDocument::Bytes(std::string& scratch, std::size_t sizeHint) const
{
    if (m_raw)
        return m_raw->Bytes();
    scratch.clear();
    scratch.reserve(sizeHint);
    StringWriter writer(scratch);
    m_doc.save(writer, "", kFormatFlags, pugi::encoding_utf8);
    return scratch;
}
