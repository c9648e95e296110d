/*
 * Takes one journalled change back along one of two routes. A day-off record goes to ChangeDaysOff
 * with the mark to put back and, in DayOffUndo, the mark the record left. A record of clock times
 * is compared with the reloaded day, then written and saved through the store. The order counts:
 * reload, compare, note the undo, change the day, save, and then collect the journal records.
 */
#include "UndoChange.h"

#include "CXmlDataHandler.h"
#include "DaysOffFile.h"

#include <QCoreApplication>
#include <iterator>

StoreResult ReverseChange(CXmlDataHandler& store, const ChangeJournal::Record& record,
                          const QString& action, std::vector<ChangeJournal::Record>& journalled)
{
    if (record.IsDayOff()) {
        const QDate date = QDate::fromString(QString::fromStdString(record.day), Qt::ISODate);
        const std::optional<DayOffKind> before = ParseDayOffKind(record.markBefore.toStdString());
        const std::optional<DayOffKind> after = ParseDayOffKind(record.markAfter.toStdString());
        if (!date.isValid() || !before || !after)
            return StoreResult::Failure(QCoreApplication::translate(
                "ChangeJournal", "The change history's record of this change cannot be read."));
        const DayOffUndo undo{action, record.id, *after};
        const std::pair<QDate, DayOffKind> change{date, *before};
        DaysOff marks;
        return ChangeDaysOff(store.DataFolder(), {&change, 1}, marks, &undo, &journalled);
    }
    store.ReloadIfChanged();
    if (store.IsDataFileUnreadable())
        return StoreResult::Failure(store.LastLoad().messages.join(QLatin1Char(' ')));
    // Told before anything changes; the save checks once more under its lock.
    const std::optional<std::vector<std::string>> now = store.DayClocks(record.day);
    // A day that is absent and a day without entries compare as equal, so a record that emptied
    // its day still matches.
    const auto orNone = [](const std::optional<std::vector<std::string>>& clocks) {
        return clocks.value_or(std::vector<std::string>{});
    };
    if (orNone(now) != orNone(record.after))
        return StoreResult::Failure(ChangeJournal::StaleText(record.day, record.after, now));
    store.NoteUndo(record.day, action, record.id, record.after);
    // A day that had no entries before the change is deleted, not stored empty.
    const bool changed = record.before && !record.before->empty()
                             ? store.StoreDayClocks(record.day, *record.before)
                             : store.DeleteDay(record.day);
    if (!changed)
        return StoreResult::Failure(QCoreApplication::translate(
            "CXmlDataHandler", "Failure storing time data"));
    StoreResult saved = store.SaveFile();
    // Handed over whether or not the save went well; `saved` carries the outcome.
    std::vector<ChangeJournal::Record> records = store.TakeJournalled();
    std::move(records.begin(), records.end(), std::back_inserter(journalled));
    return saved;
}
