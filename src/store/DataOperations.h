#pragma once

#include "StoreResult.h"

#include <QString>
#include <QStringList>

// The operations on the stored data as a whole that the data settings page
// and the command line share: a backup copy, a restore from a backup, and the
// import of the per-day files of old releases. Each works through a data
// handler of its own on the folder it is given; none shows anything.

// "Clockmark_YYYY_MM_DD.xml" with today's date on the program's clock.
QString DefaultBackupFileName();

// Writes the data of `dataFolder`, as the store writes it, to `target` (a
// folder without a data file gives an empty store). Fails with a message
// naming the file when it cannot be written.
StoreResult BackupData(const QString& dataFolder, const QString& target);

// What a restore would do to the data: how many days the data file holds,
// how many the incoming file holds, and how many of the data file's days it
// lacks or holds with other times.
struct RestoreFigures
{
    enum class Current
    {
        Missing,
        Readable,
        // Not well-formed: its days are those that can still be recovered.
        Damaged,
    };
    Current current = Current::Missing;
    int currentDays = 0;
    int incomingDays = 0;
    int missing = 0;
    int otherTimes = 0;

    // "The data file holds 5,217 days; FILE holds 5,190 days. It lacks 27
    // days of the data file and holds 1 with other times."
    QString Text(const QString& incoming) const;
};

// Looks at `source` as RestoreData does and compares it with the data file of
// `dataFolder`; writes nothing. Fails with RestoreData's message where
// RestoreData would refuse the file.
StoreResult CompareForRestore(const QString& dataFolder, const QString& source,
                              RestoreFigures& figures);

// Replaces all data of `dataFolder` by the backup `source`. A file that is
// missing, not well-formed or without a "TimeList" changes nothing and fails
// with a message. The data file it replaces is first kept beside it under a
// dated name (never over an existing file), and the message of a success says
// where, so that a restore of the wrong backup loses nothing.
StoreResult RestoreData(const QString& dataFolder, const QString& source);
// The same replacement, telling only what the save itself has to tell: where
// the replaced file was kept comes back as `keptAs` (empty when there was no
// data file), for callers that say in their own words what happened.
StoreResult ReplaceData(const QString& dataFolder, const QString& source, QString& keptAs);

// The day files "YYYY-MM-DD.dat" of a folder (not its subfolders): the day key
// of every accepted name (its first ten characters), sorted; empty when there
// are none or the folder cannot be read.
QStringList FindLegacyDates(const QString& folder);

struct LegacyImport
{
    // Days found, days with at least one entry added, entries added.
    int daysFound = 0;
    int daysImported = 0;
    int entriesImported = 0;
    // Lines that hold no readable clock time (24:00, a word, an empty line),
    // skipped, each named as "2005-03-14.dat, line 3". A day file that cannot
    // be opened or read, or whose name is no date, is named there as well
    // ("2005-03-14.dat: Permission denied") without counting as a line.
    int linesSkipped = 0;
    QStringList skipped;
    // The save of the store at the end; nothing is written when it fails.
    StoreResult saved;
};

// Appends every entry of every day file of `folder` to the same day of the
// data of `dataFolder`, in file order, and saves once at the end.
LegacyImport ImportLegacyData(const QString& folder, const QString& dataFolder);
