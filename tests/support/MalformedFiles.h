/*
 * Builds in-memory samples that pair a phrase naming one defect with the exact bytes showing it.
 * Shared fragments supply a good day and list, and entries either put something wrong around the
 * list or spell out a document with the defect inside it. Each call returns a new vector, so a
 * caller may change its copy freely.
 */
#pragma once

#include <QByteArray>
#include <string>
#include <vector>

// Small data files that are not well-formed XML, one of each kind that a
// lenient parser would read anyway. Each holds the day 2009-02-16 with 08:00,
// so that reading it would show.
struct MalformedFile
{
    // Only the pointer is kept, so the text must outlive the entry; the string literals used below
    // do.
    const char* what;
    // Raw bytes rather than a QString, since one sample is not valid UTF-8 and decoding would
    // alter it.
    QByteArray bytes;

    MalformedFile(const char* name, const std::string& content)
        : what(name), bytes(QByteArray::fromStdString(content))
    {}
};

inline std::vector<MalformedFile> MalformedFiles()
{
    // Well-formed by itself, so an entry built from it fails only for what is added around it.
    const std::string day = "<Date value=\"2009-02-16\"><Time>08:00</Time></Date>";
    const std::string list = "<TimeList>" + day + "</TimeList>";
    // One mark at the very start is allowed in XML, hence the samples that double it or put it
    // later.
    const std::string bom = "\xEF\xBB\xBF";
    // A \x escape takes in every hex digit after it, so the character that follows must not be
    // one; here it is '<'. In the UTF-8 sample, C3 announces a two-byte sequence but 28 is '(',
    // not a continuation byte.
    return {
        {"a second root element", list + "<TimeList/>"},
        {"text after the root element", list + "stray"},
        {"text before the root element", "stray" + list},
        {"a declaration after a comment", "<!-- c --><?xml version=\"1.0\"?>" + list},
        {"a repeated declaration", "<?xml version=\"1.0\"?><?xml version=\"1.0\"?>" + list},
        {"a declaration without a version", "<?xml encoding=\"UTF-8\"?>" + list},
        {"two byte order marks", bom + bom + list},
        {"a byte order mark after the declaration", "<?xml version=\"1.0\"?>" + bom + list},
        {"a duplicate attribute",
         "<TimeList><Date value=\"2009-02-16\" value=\"2009-02-16\"><Time>08:00</Time></Date>"
         "</TimeList>"},
        {"'<' in an attribute value",
         "<TimeList><Date value=\"2009-02-16\" note=\"a<b\"><Time>08:00</Time></Date></TimeList>"},
        {"an undefined entity",
         "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time><Note>&nbsp;</Note></Date>"
         "</TimeList>"},
        {"a bare '&'",
         "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time><Note>a & b</Note></Date>"
         "</TimeList>"},
        {"a reference to a control character",
         "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time><Note>&#x1;</Note></Date>"
         "</TimeList>"},
        {"a reference to a surrogate",
         "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time><Note>&#xD800;</Note></Date>"
         "</TimeList>"},
        {"a raw control character",
         "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time><Note>\x01</Note></Date>"
         "</TimeList>"},
        {"invalid UTF-8",
         "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time><Note>\xC3\x28</Note></Date>"
         "</TimeList>"},
        {"']]>' in text",
         "<TimeList><Date value=\"2009-02-16\"><Time>08:00</Time><Note>]]></Note></Date>"
         "</TimeList>"},
    };
}
