#pragma once

#include "DataDocument.h"
#include "Fingerprint.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>

// What stat says about a file: enough to tell cheaply that it was not
// replaced or rewritten since it was last looked at.
struct FileStamp
{
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const FileStamp&) const = default;
};

FileStamp StatFile(const QByteArray& path);

struct FileSnapshot
{
    enum class Kind
    {
        Missing,
        // There, but not a regular file that can be read.
        Unopenable,
        // The same bytes as the fingerprint it was compared with.
        Same,
        // Read, but malformed or refused (DataDocument::Load).
        Unparsable,
        Parsed
    };

    Kind kind = Kind::Missing;
    FileStamp stamp;
    // Known once read.
    Fingerprint content;
    std::unique_ptr<DataDocument> document; // for Parsed only
    // For Unopenable and Unparsable: why, and for a file that does not parse,
    // where ("... at line 3, column 12").
    std::string reason;
};

// Reads and parses the file unless its bytes match `known`.
FileSnapshot TakeSnapshot(const QByteArray& path, const Fingerprint& known = {});

// Keeps the file at `path` as "<path>.unreadable-<stamp>" (with "-2", "-3",
// ... when that name is taken; an existing file is never replaced): a second
// name for a regular file (KeepCopy), which stays where it is until a save
// replaces it; anything else is renamed. Returns the new path, or an empty
// string when that failed.
QString KeepAside(const QString& path, const QString& stamp);

// Gives the file at `path` a second name, "<path>.<label>-<stamp>" (numbered
// like KeepAside), while it stays where it is: a hard link, so that a save
// that replaces the file later leaves the kept one as it was, or a copy where
// the file system has no links. Returns the new path, or an empty string.
QString KeepCopy(const QString& path, const QString& label, const QString& stamp);
