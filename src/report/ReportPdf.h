#pragma once

#include <QString>

class QTableWidget;
class QWidget;

// Writes the report as a PDF document on A4: the title, the chart (when
// there is one, drawn at its own size across the page's width) and the
// table as it is shown, over as many pages as it takes, the header repeated
// on each. The file is replaced only once the
// whole document is written. False with the reason in `error` on failure.
bool WriteReportPdf(const QString& path, const QString& title, const QTableWidget& table,
                    QWidget* chart, const QString& note, QString& error);
