#pragma once

#include "ExportRange.h"
#include "ExportResult.h"
#include "ReadDayRange.h"

#include <QByteArray>
#include <span>

class QIODevice;

// The line break of export files: CR LF on Windows, LF elsewhere.
QByteArray ExportLineBreak();

// A heading of two lines (the range as picked, then 53 hyphens), then one line
// per day with entries: the day, and a TAB before each clock time.
QByteArray PlainTextContent(const ExportRange& range, std::span<const ExportDay> days);
// No heading; one line per day with entries: the day, and a comma before each
// clock time.
QByteArray CsvContent(std::span<const ExportDay> days);

// Write the content to an open device; a device that takes less than all of
// it is a failure carrying the device's reason.
ExportResult ExportPlainText(QIODevice& out, const ExportRange& range,
                             std::span<const ExportDay> days);
ExportResult ExportCsv(QIODevice& out, std::span<const ExportDay> days);

// Writes the content to a file as a whole: the file is replaced only when all
// of it was written, and otherwise left as it was.
ExportResult WriteExportFile(const QString& path, const QByteArray& content);
