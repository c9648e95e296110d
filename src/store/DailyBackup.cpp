/*
 * Keeps one dated copy of the data file per day, thins out old copies by age and reads copies back
 * for listing. The file names are the only index: DailyBackupPath writes a date into a name and
 * DateOfName takes it out again, so pruning and listing pass over other files. KeepDailyBackup
 * copies, reads back and then prunes, leaving at the first step that fails, so old copies go only
 * after the new one has been read. A process-wide override decides which folder it uses; pruning
 * and listing take theirs as an argument.
 */
#include "DailyBackup.h"

#include "FileSnapshot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <algorithm>
#include <map>
#include <set>

namespace {

QString& FolderOverride()
{
    // Built on first use and returned by reference, so SetDailyBackupFolder assigns to the same
    // string that DailyBackupFolder reads.
    static QString folder;
    return folder;
}

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Texts for people, under a context of their own for the translations.
struct DailyBackupText
{
    Q_DECLARE_TR_FUNCTIONS(DailyBackup)
};

// A copy dated by its name; an invalid date for any other file.
QDate DateOfName(const QString& name)
{
    static const QRegularExpression pattern(
        QStringLiteral("^ClockmarkData-(\\d{4}-\\d{2}-\\d{2})\\.xml$"));
    const QRegularExpressionMatch match = pattern.match(name);
    if (!match.hasMatch())
        return {};
    // The pattern checks only the shape: 2023-02-30 matches, but gives an invalid date here and so
    // counts as a foreign file.
    return QDate::fromString(match.captured(1), Qt::ISODate);
}

// A copy, never a hard link: a program that writes the data file in place
// (an editor, a sync client) must not change the backup with it. Qt writes
// the copy under a temporary name and renames it into place, so a copy is
// there whole or not at all.
QString Keep(const QString& source, const QString& target)
{
    QFile file(source);
    // QFile::copy does not overwrite. A target that appeared since the caller's check is therefore
    // accepted, and ReadBack then judges it like a copy made here.
    if (file.copy(target) || QFileInfo::exists(target))
        return {};
    return file.errorString();
}

// Empty when the copy reads back as a data file; else why not.
QString ReadBack(const QString& path, const Fingerprint& known)
{
    const FileSnapshot snapshot = TakeSnapshot(QFile::encodeName(path), known);
    switch (snapshot.kind) {
    case FileSnapshot::Kind::Same:
        return {};
    case FileSnapshot::Kind::Parsed:
        // Load also accepts well-formed XML without a TimeList, so Parsed alone does not prove a
        // data file.
        if (snapshot.document->HasDayList())
            return {};
        return DailyBackupText::tr("it holds no time list");
    case FileSnapshot::Kind::Missing:
        return DailyBackupText::tr("it is missing");
    case FileSnapshot::Kind::Unopenable:
    case FileSnapshot::Kind::Unparsable:
        break;
    }
    return QString::fromStdString(snapshot.reason);
}

} // namespace

QString DailyBackupFolder()
{
    if (!FolderOverride().isEmpty())
        return FolderOverride();
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Clockmark/backups");
}

void SetDailyBackupFolder(const QString& folder)
{
    FolderOverride() = folder;
}

QString DailyBackupPath(const QString& folder, const QDate& date)
{
    // DateOfName must accept exactly this form; change the two together.
    return folder + QStringLiteral("/ClockmarkData-") + date.toString(Qt::ISODate) +
           QStringLiteral(".xml");
}

QStringList KeepDailyBackup(const QString& dataPath, const Fingerprint& known, const QDate& today)
{
    QStringList messages;
    if (!today.isValid())
        return messages;
    const QString folder = DailyBackupFolder();
    const QString target = DailyBackupPath(folder, today);
    // This also skips pruning, which thus runs once for each new copy. After a failed attempt the
    // target is absent, and the next save tries again.
    if (QFileInfo::exists(target))
        return messages;
    if (!QDir().mkpath(folder)) {
        messages << DailyBackupText::tr(
                        "The daily backup \"%1\" could not be written: the folder cannot be made.")
                        .arg(Native(target));
        return messages;
    }
    if (const QString failed = Keep(dataPath, target); !failed.isEmpty()) {
        messages << DailyBackupText::tr("The daily backup \"%1\" could not be written: %2")
                        .arg(Native(target), failed);
        return messages;
    }
    if (const QString unreadable = ReadBack(target, known); !unreadable.isEmpty()) {
        // Left in place, the bad copy would pass the exists check above and block another attempt
        // today.
        QFile::remove(target);
        messages << DailyBackupText::tr(
                        "The daily backup \"%1\" does not read back (%2) and was removed.")
                        .arg(Native(target), unreadable);
        return messages;
    }
    messages << PruneDailyBackups(folder, today);
    return messages;
}

std::vector<QDate> KeptByRotation(const std::vector<QDate>& dates, const QDate& today)
{
    // The newest date of each bucket is kept: days, ISO weeks, months.
    std::map<qint64, QDate> newestOfWeek;
    std::map<int, QDate> newestOfMonth;
    // dayOfWeek runs from 1 for Monday to 7. For Wednesday 2024-05-15 this gives Monday 05-13, and
    // firstMonday, 49 days earlier, is 03-25.
    const QDate thisMonday = today.addDays(1 - today.dayOfWeek());
    const QDate firstMonday = thisMonday.addDays(-7 * (kBackupWeeks - 1));
    // A running month number, so that differences work across a new year: January 2024 is 24288
    // and December 2023 is 24287.
    const int thisMonth = today.year() * 12 + today.month() - 1;
    for (const QDate& date : dates) {
        if (!date.isValid() || date > today)
            continue;
        if (date >= firstMonday) {
            // The checks above keep the index within 0 to 7: 2024-05-15 is 51 days after 03-25,
            // which is week 7. A new entry starts as a null QDate, which sorts before every valid
            // date, so max takes the first date offered.
            QDate& newest = newestOfWeek[firstMonday.daysTo(date) / 7];
            newest = std::max(newest, date);
        }
        const int month = date.year() * 12 + date.month() - 1;
        // Differences 0 to 11 pass, the current month included: May 2024 reaches back to June
        // 2023.
        if (thisMonth - month < kBackupMonths) {
            QDate& newest = newestOfMonth[month];
            newest = std::max(newest, date);
        }
    }
    std::set<QDate> kept;
    for (const auto& [week, date] : newestOfWeek)
        kept.insert(date);
    for (const auto& [month, date] : newestOfMonth)
        kept.insert(date);
    std::vector<QDate> result;
    for (const QDate& date : dates) {
        // On 2024-05-15, 05-02 is 13 days old and stays by age alone; 05-01 is 14 days old and
        // stays only as the newest of its week or month.
        if (date.isValid() &&
            (date > today || date.daysTo(today) < kBackupDays || kept.contains(date)))
            result.push_back(date);
    }
    return result;
}

QStringList PruneDailyBackups(const QString& folder, const QDate& today)
{
    QStringList messages;
    const QDir dir(folder);
    std::vector<QDate> dates;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (const QDate date = DateOfName(name); date.isValid())
            dates.push_back(date);
    }
    const std::vector<QDate> kept = KeptByRotation(dates, today);
    for (const QDate& date : dates) {
        if (std::find(kept.begin(), kept.end(), date) != kept.end())
            continue;
        // The path rebuilt from the date is the file that was listed, since DateOfName accepts
        // only names of this exact form.
        const QString path = DailyBackupPath(folder, date);
        if (!QFile::remove(path))
            messages << DailyBackupText::tr("The old daily backup \"%1\" could not be removed.")
                            .arg(Native(path));
    }
    return messages;
}

namespace {

// Reads the copy to count its days and punches.
DailyBackupCopy ReadCopy(const QDir& dir, const QString& name, QDate date)
{
    DailyBackupCopy copy;
    copy.date = date;
    copy.path = dir.filePath(name);
    // No fingerprint is passed, because the counts below need a parsed document.
    const FileSnapshot snapshot = TakeSnapshot(QFile::encodeName(copy.path));
    if (snapshot.kind == FileSnapshot::Kind::Parsed && snapshot.document->HasDayList()) {
        copy.readable = true;
        for (const std::string& key : snapshot.document->DayKeys()) {
            ++copy.days;
            // ReadDay gives only the texts that ScanClock accepts; a day without such a text still
            // counts as a day.
            if (const auto clocks = snapshot.document->ReadDay(key))
                copy.punches += static_cast<int>(clocks->size());
        }
    } else {
        copy.reason = snapshot.kind == FileSnapshot::Kind::Parsed
                          ? DailyBackupText::tr("it holds no time list")
                          : QString::fromStdString(snapshot.reason);
    }
    return copy;
}

} // namespace

std::vector<DailyBackupCopy> ListDailyBackups(const QString& folder)
{
    std::vector<DailyBackupCopy> copies;
    const QDir dir(folder);
    // The year comes first and the fields have fixed widths, so name order is date order.
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden, QDir::Name)) {
        const QDate date = DateOfName(name);
        if (date.isValid())
            copies.push_back(ReadCopy(dir, name, date));
    }
    return copies;
}

std::optional<DailyBackupCopy> LatestReadableBackup(const QString& folder)
{
    // Newest first, reading only until one reads: a damaged data file is no
    // moment to read every copy of a twenty-year history.
    const QDir dir(folder);
    const QStringList names =
        dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::Reversed);
    for (const QString& name : names) {
        const QDate date = DateOfName(name);
        if (!date.isValid())
            continue;
        // An unreadable copy is passed over and its reason dropped; the search goes on with the
        // next older one.
        DailyBackupCopy copy = ReadCopy(dir, name, date);
        if (copy.readable)
            return copy;
    }
    return std::nullopt;
}
