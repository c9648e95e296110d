#include "DaysOffFile.h"

#include "AtomicFile.h"
#include "PlainFile.h"
#include "SaveLock.h"
#include "XmlCheck.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <chrono>
#include <cstring>
#include <iterator>
#include <pugixml.hpp>

// The file, as written:
//   <?xml version="1.0" encoding="UTF-8"?>
//   <DaysOff>
//     <Day date="2026-12-24" kind="holiday"/>
//   </DaysOff>
// one "Day" per marked date, in date order; "kind" is vacation, sick,
// holiday or in-lieu.

namespace {

// The longest wait, ten seconds, for another holder of the lock before a change is given up.
constexpr std::chrono::milliseconds kLockTimeout{10'000};

// Texts for people, under a context of their own for the translations.
struct DaysOffFileText
{
    Q_DECLARE_TR_FUNCTIONS(DaysOffFile)
};

QString UnreadableText(const QString& path, const QString& reason)
{
    return DaysOffFileText::tr("The days-off file \"%1\" cannot be read: %2")
        .arg(QDir::toNativeSeparators(path), reason);
}

// Reads the file into `marks`. A missing file is no marks; anything else
// that is not a days-off file as written above is a failure, so that the
// file is never written over while it holds something this cannot read.
StoreResult ReadFile(const QString& path, DaysOff& marks)
{
    marks = {};
    // Missing only when the system says so: a file that could not even be
    // looked at (an I/O error) read as no marks would be written over with
    // the one new mark. A FIFO in its place is refused, never waited on.
    QByteArray bytes;
    QString reason;
    switch (PlainFile::ReadAll(path, XmlCheck::kMaxFileSize, bytes, reason)) {
    case PlainFile::Read::Missing:
        return {};
    case PlainFile::Read::Failed:
        return StoreResult::Failure(UnreadableText(
            path, reason == PlainFile::TooLargeText() ? DaysOffFileText::tr("the file is too large")
                                                      : reason));
    case PlainFile::Read::Done:
        break;
    }
    const XmlCheck check = CheckXml({bytes.constData(), static_cast<std::size_t>(bytes.size())});
    if (!check)
        return StoreResult::Failure(UnreadableText(path, QString::fromStdString(check.reason)));

    pugi::xml_document document;
    if (const pugi::xml_parse_result parsed =
            document.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                                 pugi::parse_default, pugi::encoding_utf8);
        !parsed)
        return StoreResult::Failure(UnreadableText(path, QString::fromUtf8(parsed.description())));
    const pugi::xml_node root = document.document_element();
    if (std::strcmp(root.name(), "DaysOff") != 0)
        return StoreResult::Failure(
            UnreadableText(path, DaysOffFileText::tr("it has no \"DaysOff\" element")));
    for (const pugi::xml_node day : root.children("Day")) {
        const QString dateText = QString::fromUtf8(day.attribute("date").value());
        const QDate date = QDate::fromString(dateText, Qt::ISODate);
        const std::optional<DayOffKind> kind = ParseDayOffKind(day.attribute("kind").value());
        if (dateText.size() != 10 || !date.isValid())
            return StoreResult::Failure(UnreadableText(
                path, DaysOffFileText::tr("\"%1\" is not a date (YYYY-MM-DD)").arg(dateText)));
        if (!kind)
            return StoreResult::Failure(
                UnreadableText(path, DaysOffFileText::tr("\"%1\" is not a kind of day off")
                                         .arg(QString::fromUtf8(day.attribute("kind").value()))));
        marks.Set(date, *kind);
    }
    return {};
}

std::string Serialize(const DaysOff& marks)
{
    pugi::xml_document document;
    // The declaration is added by hand because the one pugixml supplies by default names no
    // encoding.
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node root = document.append_child("DaysOff");
    for (const auto& [date, kind] : marks.Marks()) {
        pugi::xml_node day = root.append_child("Day");
        // The ISO form has the ten characters that ReadFile demands. The temporary bytes last
        // until the end of the statement, and pugixml copies them.
        day.append_attribute("date") = date.toString(Qt::ISODate).toUtf8().constData();
        day.append_attribute("kind") = DayOffKindName(kind);
    }
    struct Writer final : pugi::xml_writer
    {
        std::string bytes;
        // pugixml may deliver the output in several pieces, so each is appended.
        void write(const void* data, std::size_t size) override
        {
            bytes.append(static_cast<const char*>(data), size);
        }
    } writer;
    document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
    return writer.bytes;
}

} // namespace

QString DaysOffFilePath(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("ClockmarkDaysOff.xml"));
}

StoreResult LoadDaysOff(const QString& dataFolder, DaysOff& marks)
{
    // No folder is no file, never one in the current directory.
    if (dataFolder.isEmpty()) {
        // Marks left from a folder used before must not remain, just as ReadFile clears them for a
        // missing file.
        marks = {};
        return {};
    }
    return ReadFile(DaysOffFilePath(dataFolder), marks);
}

StoreResult ChangeDaysOff(const QString& dataFolder,
                          std::span<const std::pair<QDate, DayOffKind>> changes, DaysOff& marks,
                          const DayOffUndo* undo, std::vector<ChangeJournal::Record>* journalled)
{
    const QString path = DaysOffFilePath(dataFolder);
    const QString failure = DaysOffFileText::tr("The days off could not be saved to \"%1\".")
                                .arg(QDir::toNativeSeparators(path));
    if (dataFolder.isEmpty())
        return StoreResult::Failure(failure);
    SaveLock lock(path);
    if (!lock.Acquire(kLockTimeout)) {
        const QString reason = lock.FailureReason();
        return StoreResult::Failure(reason.isEmpty() ? failure
                                                     : failure + QLatin1Char('\n') + reason);
    }
    // What another program saved meanwhile is the base; only these dates change.
    DaysOff stored;
    if (StoreResult read = ReadFile(path, stored); !read) {
        read.messages << DaysOffFileText::tr(
            "Nothing was changed; repair or remove the file to mark days off.");
        return read;
    }
    if (undo) {
        for (const auto& [date, kind] : changes) {
            if (stored.Kind(date) != undo->expect)
                return StoreResult::Failure(
                    DaysOffFileText::tr(
                        "Nothing was changed: %1 was changed since; it is now marked %2, not %3.")
                        .arg(date.toString(Qt::ISODate),
                             QString::fromLatin1(DayOffKindName(stored.Kind(date))),
                             QString::fromLatin1(DayOffKindName(undo->expect))));
        }
    }
    DaysOff changed = stored;
    std::vector<ChangeJournal::Record> records;
    for (const auto& [date, kind] : changes) {
        if (changed.Kind(date) == kind)
            continue;
        ChangeJournal::Record record =
            ChangeJournal::NewRecord(date.toString(Qt::ISODate).toStdString(),
                                     undo ? undo->action : QStringLiteral("day-off"));
        record.kind = QStringLiteral("day-off");
        record.markBefore = QString::fromLatin1(DayOffKindName(changed.Kind(date)));
        record.markAfter = QString::fromLatin1(DayOffKindName(kind));
        if (undo)
            record.refers = undo->refers;
        records.push_back(std::move(record));
        changed.Set(date, kind);
    }
    if (changed == stored) {
        marks = stored;
        return {};
    }
    QString error;
    QString notDurable;
    if (!AtomicFile::Write(path, Serialize(changed), &error, AtomicFile::Links::Follow,
                           &notDurable))
        return StoreResult::Failure(error.isEmpty() ? failure
                                                    : failure + QLatin1Char('\n') + error);
    marks = changed;
    StoreResult result;
    if (!notDurable.isEmpty())
        result.messages << DaysOffFileText::tr(
                               "The days off were saved, but may not be safe on the disk yet (%1).")
                               .arg(notDurable);
    // Under the lock still, after the marks are safe.
    if (const QString unwritten = ChangeJournal::Append(dataFolder, records); !unwritten.isEmpty())
        result.messages << ChangeJournal::UnwrittenText(unwritten);
    if (journalled)
        std::move(records.begin(), records.end(), std::back_inserter(*journalled));
    return result;
}
