#pragma once

#include "FileSnapshot.h"
#include "Fingerprint.h"

// The data files this program wrote itself, as stat saw each right after its
// rename and with the fingerprint of the bytes written. A file that still
// matches both (same device, inode, size, modification and change time, and
// the same bytes) is one the program serialised itself and has not changed
// since, so its load can skip the full well-formedness check: that check
// walks the whole file once more and is most of what a command spends on a
// long data file. Any other file is checked in full.
//
// The record is a cache of this machine and user ("$XDG_CACHE_HOME/Clockmark/
// own-writes", a few lines); it is never synced. A record lost or unreadable
// only costs the next load its check.
namespace OwnWrites {

// Remembers a file just written; keeps the last few, newest first.
void Record(const FileStamp& stamp, const Fingerprint& content);
bool Knows(const FileStamp& stamp, const Fingerprint& content);

} // namespace OwnWrites
