#pragma once

#include <QString>

// What a writer hands back: success, or why the output could not be written.
struct ExportResult
{
    bool ok = true;
    QString error;

    static ExportResult Success() { return {}; }
    static ExportResult Failure(const QString& error) { return {false, error}; }
};
