#pragma once

#include "Fingerprint.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The daily copies of the data file that this machine keeps for itself. The
// first save of each day (on the program's clock) first keeps the data file as
// it was in the backup folder as "ClockmarkData-YYYY-MM-DD.xml", reads the copy
// back, and removes the copies the rotation no longer keeps: the newest copy
// of each of the last 14 days, of each of the last 8 ISO weeks and of each of
// the last 12 months. Copies dated after today are left alone.

inline constexpr int kBackupDays = 14;
inline constexpr int kBackupWeeks = 8;
inline constexpr int kBackupMonths = 12;

// "<user data folder>/Clockmark/backups" ($XDG_DATA_HOME on Linux): a folder
// of this machine, never the data folder, which may be synced. A folder set by
// SetDailyBackupFolder takes its place; an empty one restores the default.
QString DailyBackupFolder();
void SetDailyBackupFolder(const QString& folder);

// "<folder>/ClockmarkData-YYYY-MM-DD.xml".
QString DailyBackupPath(const QString& folder, const QDate& date);

// Keeps today's copy of the data file at `dataPath` unless there is one
// already (a stat), which makes every later save of the day cost nothing
// more. `known` is what the caller last read from that file: a copy with the
// same bytes counts as read back without parsing it again. Never fails the
// save: what went wrong comes back as messages for the user.
QStringList KeepDailyBackup(const QString& dataPath, const Fingerprint& known, const QDate& today);

// The dates of `dates` that the rotation keeps on `today`, in the order given.
std::vector<QDate> KeptByRotation(const std::vector<QDate>& dates, const QDate& today);

// Removes the copies of `folder` that the rotation does not keep; the
// messages name the copies that could not be removed.
QStringList PruneDailyBackups(const QString& folder, const QDate& today);

struct DailyBackupCopy
{
    QDate date;
    QString path;
    bool readable = false;
    int days = 0;
    int punches = 0;
    // Why the copy cannot be read, when it cannot.
    QString reason;
};

// The copies of `folder`, oldest first, each read to count its days and
// punches.
std::vector<DailyBackupCopy> ListDailyBackups(const QString& folder);

// The newest copy of `folder` that reads, with its counts; none when no copy
// reads.
std::optional<DailyBackupCopy> LatestReadableBackup(const QString& folder);
