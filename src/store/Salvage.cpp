/*
 * Gets days out of a damaged data file, words the outcome for the user and fills gaps from a
 * backup. SalvageDataFile reads the file and hands its bytes to SalvageBytes, which leaves the
 * recovery to a function from a separately loaded module. CombineWithBackup then merges that
 * result with a backup, preferring salvaged days. Failures come back as a `reason` in the result.
 */
#include "Salvage.h"

#include "FileSnapshot.h"
#include "SalvageReader.h"
#include "StoreModules.h"
#include "XmlCheck.h"

#include <QCoreApplication>
#include <QFile>
#include <map>
#include <optional>
#include <set>

namespace {

// Puts a comma wherever the number of digits still to come is a multiple of three: in "12345" that
// is before the '3', giving "12,345".
std::string Thousands(std::size_t number)
{
    const std::string digits = std::to_string(number);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

// "; 2026-12-14 was cut short", naming at most five days.
std::string Named(const std::vector<std::string>& keys, const char* one, const char* many)
{
    // No keys give no text at all, so Summary can append each part without asking.
    if (keys.empty())
        return {};
    constexpr std::size_t kNamed = 5;
    std::string text = "; ";
    for (std::size_t i = 0; i < keys.size() && i < kNamed; ++i)
        text += (i ? ", " : "") + keys[i];
    // With seven keys, five are named and " and 2 more" follows; the verb still goes by all seven.
    if (keys.size() > kNamed)
        text += " and " + Thousands(keys.size() - kNamed) + " more";
    return text + (keys.size() == 1 ? one : many);
}

} // namespace

std::string SalvageResult::Summary() const
{
    std::string text = Thousands(Recovered()) + " of " + Thousands(Total()) +
                       (Total() == 1 ? " day" : " days") + " recovered";
    text += Named(cutShort, " was cut short", " were cut short");
    text += Named(badTimes, " holds a time that does not read", " hold a time that does not read");
    return text;
}

SalvageResult SalvageBytes(const std::string& bytes)
{
    SalvageResult result;
    if (bytes.size() > XmlCheck::kMaxFileSize) {
        result.reason = "the file is too large";
        return result;
    }
    QString error;
    // The cast is unchecked, so the module's function must have exactly the type
    // RecoverDaysFunction.
    const auto recover = reinterpret_cast<RecoverDaysFunction>(
        StoreModuleFunction(kSalvageModuleName, kRecoverDaysSymbol, error));
    if (!recover) {
        result.reason = QCoreApplication::translate("Salvage", "no day can be recovered: %1")
                            .arg(error)
                            .toStdString();
        return result;
    }
    // Fills `result` in place, including the lists that Summary reports.
    recover(bytes, result);
    return result;
}

SalvageResult SalvageDataFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        SalvageResult result;
        result.reason = file.errorString().toStdString();
        return result;
    }
    // Asked before reading, so that a huge file is not loaded only to be refused. SalvageBytes
    // checks again for callers that bring their own bytes.
    if (file.size() > static_cast<qint64>(XmlCheck::kMaxFileSize)) {
        SalvageResult result;
        result.reason = "the file is too large";
        return result;
    }
    const QByteArray bytes = file.readAll();
    return SalvageBytes(bytes.toStdString());
}

QString DayCount(std::size_t days)
{
    const QString number = QString::fromStdString(Thousands(days));
    // Only 1 takes the singular; zero reads "0 days".
    return days == 1 ? QCoreApplication::translate("Salvage", "%1 day").arg(number)
                     : QCoreApplication::translate("Salvage", "%1 days").arg(number);
}

QString SalvageWithBackup::Summary(const QString& backupDate) const
{
    // One arg() call with all four strings fills the places in a single pass, so a '%' in the date
    // is not taken for another place.
    return QCoreApplication::translate("Salvage", "%1: %2 from the backup of %3 and %4 recovered")
        .arg(DayCount(Total()), QString::fromStdString(Thousands(fromBackup)), backupDate,
             QString::fromStdString(Thousands(recovered)));
}

SalvageWithBackup CombineWithBackup(const SalvageResult& salvaged, const QString& backupPath)
{
    SalvageWithBackup combined;
    const FileSnapshot snapshot = TakeSnapshot(QFile::encodeName(backupPath));
    // A backup that parses but has no day list is refused like an unreadable one. `readable` is
    // then not set, and the salvaged days are not copied into the result.
    if (snapshot.kind != FileSnapshot::Kind::Parsed || !snapshot.document->HasDayList()) {
        combined.reason =
            snapshot.kind == FileSnapshot::Kind::Parsed ? "it holds no time list" : snapshot.reason;
        return combined;
    }
    combined.readable = true;
    const DataDocument& backup = *snapshot.document;

    // Sorted by key, so the merged days come out in key order, which for yyyy-mm-dd is the order
    // of time.
    std::map<std::string, std::vector<std::string>> days;
    // A key found twice: the first day is the one a reader finds, in either file.
    for (const auto& [key, clocks] : salvaged.days) {
        if (!days.emplace(key, clocks).second)
            continue;
        // Counts keys, not entries, as duplicates have been skipped. The two counts below tell how
        // many of these the backup lacks or holds with other clocks.
        ++combined.recovered;
        const std::optional<std::vector<std::string>> before = backup.ReadDay(key);
        if (!before)
            ++combined.notInBackup;
        else if (*before != clocks)
            ++combined.otherInBackup;
    }
    // Tells repeats within the backup from days already salvaged, and its size is the number of
    // different days there.
    std::set<std::string> backupKeys;
    for (const std::string& key : backup.DayKeys()) {
        if (!backupKeys.insert(key).second)
            continue;
        if (days.contains(key))
            continue;
        // ReadDay goes by the key and not the position, so a repeated key gives its first day.
        days.emplace(key, backup.ReadDay(key).value_or(std::vector<std::string>{}));
        ++combined.fromBackup;
    }
    combined.backupDays = backupKeys.size();
    combined.days.assign(std::make_move_iterator(days.begin()),
                         std::make_move_iterator(days.end()));
    return combined;
}
