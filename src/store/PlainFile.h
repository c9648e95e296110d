#pragma once

#include <QByteArray>
#include <QString>
#include <cstddef>
#include <sys/types.h>

// Opening the files the program keeps beside its data: only regular files,
// and never in a way that can hang. A FIFO put in a file's place would block
// an open or a read forever, and swallow what is written to it; a device
// would be read or written as if it were the file.
namespace PlainFile {

enum class Read
{
    Done,
    Missing,
    Failed
};

// Reads the whole file at `path` (a symbolic link is followed) when it is a
// regular file of at most `maxSize` bytes. Missing only when the system says
// the file does not exist; any other failure to look at it (an I/O error) is
// Failed, with the reason, so that a caller never takes a file it could not
// read for one that is not there.
Read ReadAll(const QString& path, std::size_t maxSize, QByteArray& bytes, QString& reason);

// Opens `path` for appending (created with `mode` when missing), never
// through a symbolic link and only when it is a regular file. -1 with the
// reason otherwise.
int OpenForAppend(const QString& path, int flags, mode_t mode, QString& reason);

// Reads at most the last `maxBytes` of a file of lines (a regular file
// only, never blocking), from the first whole line on; `cut` tells whether
// earlier lines were left unread. False when it cannot be read.
bool ReadTail(const QString& path, qint64 maxBytes, QByteArray& bytes, bool& cut);

// The reason given when a file is too large to be read.
QString TooLargeText();

} // namespace PlainFile
