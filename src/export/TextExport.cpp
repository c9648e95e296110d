/*
 * Builds an export's text from days of clock times and hands it to an open device or a file. Both
 * formats share one line builder and differ only in separator and heading. The content is complete
 * in memory before the first byte is written.
 */
#include "TextExport.h"

#include "AtomicFile.h"
#include "TimeText.h"

#include <QCoreApplication>
#include <QDir>
#include <QIODevice>

namespace {

class ExportText
{
    // Gives the free functions below a tr() with the context "Export".
    Q_DECLARE_TR_FUNCTIONS(Export)
};

QByteArray DayLines(std::span<const ExportDay> days, char separator)
{
    const QByteArray lineBreak = ExportLineBreak();
    QByteArray lines;
    for (const ExportDay& day : days) {
        // A day without entries leaves no line at all, not even its key.
        if (day.entries.empty())
            continue;
        lines += QByteArray::fromStdString(day.key);
        for (std::size_t entry = 0; entry < day.entries.size(); ++entry) {
            // The separator goes before each clock, so two entries give key, separator, clock,
            // separator, clock, with none trailing.
            lines += separator;
            lines += QByteArray::fromStdString(ExportedClock(day, entry));
        }
        lines += lineBreak;
    }
    return lines;
}

ExportResult WriteAll(QIODevice& out, const QByteArray& content)
{
    // An error (-1) and a short write both differ from the size, so one comparison catches both;
    // empty content succeeds with 0.
    if (out.write(content) != content.size())
        return ExportResult::Failure(out.errorString());
    return ExportResult::Success();
}

} // namespace

QByteArray ExportLineBreak()
{
#ifdef Q_OS_WIN
    // The CR is already in the bytes: a device opened with QIODevice::Text would add a second one.
    return QByteArrayLiteral("\r\n");
#else
    return QByteArrayLiteral("\n");
#endif
}

QByteArray PlainTextContent(const ExportRange& range, std::span<const ExportDay> days)
{
    const QByteArray lineBreak = ExportLineBreak();
    QByteArray content = "Exported clockmarks from " + QByteArray::fromStdString(range.FromKey()) +
                         " to " + QByteArray::fromStdString(range.ToKey()) + lineBreak +
                         QByteArray(53, '-') + lineBreak;
    return content + DayLines(days, '\t');
}

QByteArray CsvContent(std::span<const ExportDay> days)
{
    return DayLines(days, ',');
}

ExportResult ExportPlainText(QIODevice& out, const ExportRange& range,
                             std::span<const ExportDay> days)
{
    return WriteAll(out, PlainTextContent(range, days));
}

ExportResult ExportCsv(QIODevice& out, std::span<const ExportDay> days)
{
    return WriteAll(out, CsvContent(days));
}

ExportResult WriteExportFile(const QString& path, const QByteArray& content)
{
    // Replaced whole or not at all, as the data file is; what is in the way
    // (a FIFO, a device, a read-only file) is refused with the reason.
    QString error;
    if (!AtomicFile::Write(path, {content.constData(), static_cast<std::size_t>(content.size())},
                           &error))
        return ExportResult::Failure(
            ExportText::tr("cannot write %1: %2").arg(QDir::toNativeSeparators(path), error));
    return ExportResult::Success();
}
