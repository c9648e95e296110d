/*
 * Runs a Python script on a workbook and returns what it prints, or a text starting with "reader
 * failed: " that makes the caller's comparison fail with the reason.
 */
#pragma once

#include <QProcess>
#include <QString>
#include <string>

// What openpyxl reads back from a workbook (see read_workbook.py).
inline std::string ReadWorkbookBack(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral(CLOCKMARK_WORKBOOK_READER), path});
    // waitForFinished() is also false when Python can't be started, or still runs after 60
    // seconds.
    if (!python.waitForFinished(60000) || python.exitCode() != 0)
        return "reader failed: " + python.readAllStandardError().toStdString();
    return python.readAllStandardOutput().toStdString();
}
