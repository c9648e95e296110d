#include "SalvageReader.h"

#include "TimeText.h"

#include <cstring>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

namespace {

// A clock text is short; anything longer is no time.
constexpr std::size_t kMaxClockText = 256;

struct SaxState
{
    SalvageResult* result = nullptr;
    std::size_t errors = 0;
    // Number of open elements, the root being 1. With the "TimeList" at 2, its days are at 3 and
    // their children at 4.
    int depth = 0;
    // Depth of the first "TimeList"; 0 before it, -1 after it ended.
    int listDepth = 0;
    bool inDay = false;
    std::string dayKey;
    bool dayHasKey = false;
    // The running total when the day began. If it was 3 and is 4 at the end tag, the day is
    // damaged; errors in earlier days do not count against it.
    std::size_t errorsAtDayStart = 0;
    std::vector<std::string> texts;
    // The text being gathered: a child element's content or a run of text
    // directly in the day.
    std::string text;
    bool textOpen = false;
    // Stays set until CloseText, which then drops the whole run: a shortened piece could otherwise
    // pass for a time.
    bool textTooLong = false;

    void CloseText()
    {
        if (textOpen && !textTooLong)
            texts.push_back(text);
        text.clear();
        textOpen = false;
        textTooLong = false;
    }

    // A day without a key is dropped unreported, as there is nothing to name it by.
    void EndDay(bool complete)
    {
        // Comes first, so that text running right up to the day's end is among the texts checked
        // below.
        CloseText();
        inDay = false;
        if (!dayHasKey)
            return;
        if (!complete || errors != errorsAtDayStart) {
            result->cutShort.push_back(dayKey);
            return;
        }
        std::vector<std::string> clocks;
        for (const std::string& candidate : texts) {
            // Text that ScanClock turns down is skipped and does not spoil the day; text that it
            // accepts and ParseClock throws on does.
            if (!ScanClock(candidate))
                continue;
            try {
                ParseClock(candidate);
            } catch (const TimeError&) {
                // One bad time gives up the whole day, so the clocks gathered so far are never
                // stored as if they were complete.
                result->badTimes.push_back(dayKey);
                return;
            }
            clocks.push_back(candidate);
        }
        result->days.emplace_back(dayKey, std::move(clocks));
    }
};

bool IsName(const xmlChar* name, const char* wanted)
{
    return std::strcmp(reinterpret_cast<const char*>(name), wanted) == 0;
}

void OnStart(void* context, const xmlChar* localname, const xmlChar*, const xmlChar*, int,
             const xmlChar**, int attributeCount, int, const xmlChar** attributes)
{
    auto& state = *static_cast<SaxState*>(context);
    ++state.depth;
    // Once the first list has ended, listDepth is -1, so a later "TimeList" matches neither this
    // test nor the next.
    if (state.listDepth == 0 && IsName(localname, "TimeList")) {
        state.listDepth = state.depth;
        return;
    }
    if (state.listDepth > 0 && state.depth == state.listDepth + 1) {
        if (!IsName(localname, "Date"))
            return;
        state.inDay = true;
        state.dayHasKey = false;
        state.dayKey.clear();
        state.texts.clear();
        state.errorsAtDayStart = state.errors;
        // Five pointers each: local name, prefix, URI, value, value end.
        for (int i = 0; i < attributeCount; ++i) {
            const xmlChar** attribute = attributes + 5 * i;
            // Only an attribute without a prefix counts as the key.
            if (attribute[1] == nullptr && IsName(attribute[0], "value")) {
                // The value is not null-terminated: its end pointer is what bounds the copy.
                state.dayKey.assign(reinterpret_cast<const char*>(attribute[3]),
                                    reinterpret_cast<const char*>(attribute[4]));
                state.dayHasKey = true;
                break;
            }
        }
        return;
    }
    if (state.inDay && state.depth == state.listDepth + 2) {
        // Ends loose text before the child starts its own; otherwise "08:00" and "12:30" could run
        // together into one text.
        state.CloseText();
        state.textOpen = true;
    }
}

void OnEnd(void* context, const xmlChar*, const xmlChar*, const xmlChar*)
{
    auto& state = *static_cast<SaxState*>(context);
    if (state.inDay) {
        if (state.depth == state.listDepth + 1)
            state.EndDay(true);
        else if (state.depth == state.listDepth + 2)
            state.CloseText();
    } else if (state.listDepth > 0 && state.depth == state.listDepth) {
        state.listDepth = -1;
    }
    // Lowered last: the tests above need the depth of the element that is ending, the same number
    // OnStart saw for it.
    --state.depth;
}

// The parser may hand over one text in several pieces, so they are appended until CloseText.
void OnCharacters(void* context, const xmlChar* chars, int length)
{
    auto& state = *static_cast<SaxState*>(context);
    if (!state.inDay)
        return;
    if (!state.textOpen)
        state.textOpen = true;
    // With 250 bytes held, a piece of 10 would make 260, over the limit of 256, and the run is
    // given up.
    if (state.text.size() + static_cast<std::size_t>(length) > kMaxClockText)
        state.textTooLong = true;
    else
        state.text.append(reinterpret_cast<const char*>(chars), static_cast<std::size_t>(length));
}

// Warnings do not count against a day; errors do.
void OnError(void* context, xmlErrorPtr error)
{
    if (!error || error->level >= XML_ERR_ERROR)
        ++static_cast<SaxState*>(context)->errors;
}

// The encoding and I/O layers report through the generic handler, which
// prints to standard error ahead of the program's own words: what counts
// comes through OnError.
void IgnoreGeneric(void*, const char*, ...) {}

} // namespace

SalvageResult RecoverDays(const std::string& bytes)
{
    SalvageResult result;
    result.readable = true;
    SaxState state;
    state.result = &result;

    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = OnStart;
    sax.endElementNs = OnEnd;
    sax.characters = OnCharacters;
    sax.cdataBlock = OnCharacters;
    sax.serror = OnError;

    xmlParserCtxtPtr context = xmlCreatePushParserCtxt(&sax, &state, nullptr, 0, nullptr);
    if (!context) {
        result.readable = false;
        result.reason = "out of memory";
        return result;
    }
    // Nothing from the network; the parser's default limits on size and
    // nesting stay. Messages go to OnError only.
    xmlCtxtUseOptions(context, XML_PARSE_RECOVER | XML_PARSE_NONET);
    xmlSetGenericErrorFunc(nullptr, IgnoreGeneric);
    xmlParseChunk(context, bytes.data(), static_cast<int>(bytes.size()), 1);
    xmlSetGenericErrorFunc(nullptr, nullptr);
    xmlFreeParserCtxt(context);
    if (state.inDay)
        state.EndDay(false);
    return result;
}
