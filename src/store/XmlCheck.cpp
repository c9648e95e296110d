#include "XmlCheck.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <expat.h>
#include <memory>

namespace {

struct CheckState
{
    XML_Parser parser = nullptr;
    int depth = 0;
    // Set when a handler stopped the parser because of a refusal.
    const char* refusal = nullptr;

    void Refuse(const char* why)
    {
        refusal = why;
        XML_StopParser(parser, XML_FALSE);
    }
};

void XMLCALL StartElement(void* data, const XML_Char*, const XML_Char**)
{
    auto* state = static_cast<CheckState*>(data);
    if (++state->depth > XmlCheck::kMaxDepth)
        state->Refuse("elements nested too deeply");
}

void XMLCALL EndElement(void* data, const XML_Char*)
{
    --static_cast<CheckState*>(data)->depth;
}

// Called at the start of the declaration, before any entity in it is
// defined: the data file never needs one, and entities are how a file takes
// memory out of all proportion to its size.
void XMLCALL StartDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*, int)
{
    static_cast<CheckState*>(data)->Refuse("a document type declaration");
}

// A UTF-8 sequence for a declared alias of UTF-8 ("utf8") that expat does
// not know by that name; -1 refuses overlong forms, surrogates and what lies
// beyond Unicode.
int XMLCALL ConvertUtf8(void*, const char* bytes)
{
    const auto* s = reinterpret_cast<const unsigned char*>(bytes);
    int length = 0;
    int code = 0;
    if (s[0] >= 0xF0) {
        length = 4;
        code = s[0] & 0x07;
    } else if (s[0] >= 0xE0) {
        length = 3;
        code = s[0] & 0x0F;
    } else {
        length = 2;
        code = s[0] & 0x1F;
    }
    for (int i = 1; i < length; ++i) {
        if ((s[i] & 0xC0) != 0x80)
            return -1;
        code = (code << 6) | (s[i] & 0x3F);
    }
    static constexpr int kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return -1;
    return code;
}

// Expat knows UTF-8, UTF-16, ISO-8859-1 and US-ASCII itself; every other
// name comes here. The other single-byte codes are checked as ISO-8859-1:
// their lower half is ASCII, and every upper byte is a character that XML
// allows in text, whatever letter it stands for.
int XMLCALL UnknownEncoding(void*, const XML_Char* name, XML_Encoding* info)
{
    if (!IsAcceptedEncoding(name))
        return XML_STATUS_ERROR;
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    for (int byte = 0; byte < 256; ++byte)
        info->map[byte] = byte;
    if (lower == "utf8") {
        for (int byte = 0x80; byte < 256; ++byte)
            info->map[byte] = byte >= 0xF0 && byte <= 0xF4   ? -4
                              : byte >= 0xE0 && byte <= 0xEF ? -3
                              : byte >= 0xC2 && byte <= 0xDF ? -2
                                                             : -1;
        info->convert = ConvertUtf8;
    } else if (lower == "ascii") {
        for (int byte = 0x80; byte < 256; ++byte)
            info->map[byte] = -1;
    }
    return XML_STATUS_OK;
}

std::string Located(const char* what, XML_Parser parser)
{
    return std::string(what) + " at line " + std::to_string(XML_GetCurrentLineNumber(parser)) +
           ", column " + std::to_string(XML_GetCurrentColumnNumber(parser) + 1);
}

struct ParserFree
{
    void operator()(XML_ParserStruct* parser) const { XML_ParserFree(parser); }
};

} // namespace

bool IsAcceptedEncoding(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const std::string_view exact : {"utf-8", "utf8", "us-ascii", "ascii"}) {
        if (lower == exact)
            return true;
    }
    for (const std::string_view prefix :
         {"iso-8859-", "iso8859-", "iso_8859-", "windows-125", "cp125", "latin"}) {
        if (std::string_view(lower).starts_with(prefix))
            return true;
    }
    return false;
}

XmlCheck CheckXml(std::string_view bytes)
{
    XmlCheck result;
    const auto refuse = [&result](std::string reason) {
        result.kind = XmlCheck::Kind::Refused;
        result.reason = std::move(reason);
        return result;
    };
    if (bytes.size() > XmlCheck::kMaxFileSize)
        return refuse("the file is larger than 32 MiB");
    if (std::memchr(bytes.data(), 0, bytes.size()) != nullptr)
        return refuse("the file holds NUL bytes (it is not UTF-8 or a single-byte code)");
    if (static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '<')) >
        XmlCheck::kMaxMarkup)
        return refuse("the file holds more than a million elements");

    const std::unique_ptr<XML_ParserStruct, ParserFree> parser(XML_ParserCreate(nullptr));
    if (!parser)
        return refuse("out of memory");
    CheckState state;
    state.parser = parser.get();
    XML_SetUserData(parser.get(), &state);
    XML_SetElementHandler(parser.get(), StartElement, EndElement);
    XML_SetStartDoctypeDeclHandler(parser.get(), StartDoctype);
    XML_SetUnknownEncodingHandler(parser.get(), UnknownEncoding, nullptr);
    // Expat copies what it is given into a buffer of its own: in pieces, that
    // buffer stays small instead of taking fresh pages for the whole file.
    constexpr std::size_t kPiece = 64 * 1024;
    XML_Status status = XML_STATUS_OK;
    std::size_t offset = 0;
    do {
        const std::size_t piece = std::min(kPiece, bytes.size() - offset);
        const bool last = offset + piece == bytes.size();
        status = XML_Parse(parser.get(), bytes.data() + offset, static_cast<int>(piece),
                           last ? XML_TRUE : XML_FALSE);
        offset += piece;
    } while (status == XML_STATUS_OK && offset < bytes.size());
    if (status == XML_STATUS_OK)
        return result;
    if (state.refusal)
        return refuse(Located(state.refusal, parser.get()));
    const XML_Error error = XML_GetErrorCode(parser.get());
    result.kind = error == XML_ERROR_UNKNOWN_ENCODING || error == XML_ERROR_INCORRECT_ENCODING
                      ? XmlCheck::Kind::Refused
                      : XmlCheck::Kind::Malformed;
    result.reason = Located(XML_ErrorString(error), parser.get());
    return result;
}
