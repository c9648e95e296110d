#pragma once

#include "ChangeJournal.h"
#include "ConflictCopies.h"
#include "DayStore.h"
#include "Salvage.h"

#include <QString>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CSettings;

// The one way into the data file "ClockmarkData.xml" of a data folder. The
// whole document is loaded when the handler is made and written back whole by
// SaveFile; every user of the store makes its own short-lived handler.
//
// Saving never loses what another handler or process saved meanwhile: saves
// are serialised by the lock file "~ClockmarkData.xml.lock.tmp", and when the file
// changed since this handler last read or wrote it, the newer file is loaded
// and only this handler's changes are made to it again: an entry appended,
// changed or removed is appended, changed or removed there, so that what
// another process punched on the same day meanwhile stays; a day changed in
// any other way (a merge, a restore of its entries) is put back whole. The file is
// replaced atomically, and a data file that cannot be read is kept under a new
// name before anything is saved over it.
//
// The handler shows nothing: what its loads and saves came to, messages
// included, is handed back to the caller.
class CXmlDataHandler final : public DayStore
{
public:
    explicit CXmlDataHandler(const QString& dataFolder);
    explicit CXmlDataHandler(const CSettings& settings);
    ~CXmlDataHandler() override;

    CXmlDataHandler(const CXmlDataHandler&) = delete;
    CXmlDataHandler& operator=(const CXmlDataHandler&) = delete;

    // (Re)reads the data file ("data.xml" when "ClockmarkData.xml" is missing).
    // Day changes not yet saved are applied again on top of what was read.
    // Fails, with a message naming the file and what is wrong in it and
    // where, when the file is there but cannot be read; the handler then
    // holds no days from it.
    StoreResult LoadFile();
    // What the last LoadFile came to (the constructor loads); after a
    // ReloadIfChanged that found the file unreadable, why it cannot be read.
    const StoreResult& LastLoad() const;

    // A stored time outside the clock's range (24:00, 12:60) throws TimeError
    // naming the day and the text; texts that hold no time are skipped.
    bool ReadDayTexts(const std::string& dayKey, std::vector<std::string>& texts) override;
    bool StoreDayTexts(const std::string& dayKey, std::span<const std::string> texts) override;
    bool GetFirstTime(const std::string& dayKey, Moment& moment) override;
    bool GetNextTime(Moment& moment) override;
    bool ReadClocks(const std::string& dayKey, std::vector<ClockNumbers>& clocks) override;
    std::string FirstDayKey() override;
    bool StoreDay(const std::string& dayKey, std::span<const Moment> moments) override;
    bool AddTime(const std::string& dayKey, Moment moment);
    // Appends the clock text as it is.
    bool AddClock(const std::string& dayKey, const std::string& clock);
    // The clock texts stored for the day; nullopt when it is not stored.
    std::optional<std::vector<std::string>> DayClocks(const std::string& dayKey) const;
    // Stores the clock texts as they are.
    bool StoreDayClocks(const std::string& dayKey, const std::vector<std::string>& clocks);
    bool DeleteDay(const std::string& dayKey) override;
    // A failure says "Failure storing time data", with a
    // second line when another program holds the lock; a save that kept an
    // unreadable file aside says so.
    StoreResult SaveFile() override;
    // SaveFile after an ImportFile, which replaces the data file whole: the
    // file it replaces is first given the second name
    // "ClockmarkData.xml.<label>-YYYYMMDD-HHMMSS" (never over an existing
    // file), under the same lock as the save. `keptAs` is that name, empty
    // when there was no data file. Refused without an ImportFile before it.
    StoreResult SaveReplacing(const QString& label, QString& keptAs);
    bool SaveCopy(const QString& path);
    bool ImportFile(const QString& path);

    const QString& DataFolder() const;
    // The full path of "ClockmarkData.xml" in the data folder.
    QString DataFilePath() const;
    // True when "ClockmarkData.xml" is there but could not be read at the last
    // load: the handler then holds no days, and its next save keeps the file
    // aside. Lets a caller refuse to change anything instead.
    bool IsDataFileUnreadable() const;

    // Takes the days salvaged from the unreadable data file as this handler's
    // document, in place of the empty one; the next save keeps the damaged
    // file aside as any save does, and writes these days. False (and nothing
    // changed) unless the data file is unreadable.
    bool AdoptSalvaged(const SalvageResult& salvaged);
    // The same with days gathered otherwise: the recovered days together with
    // a backup's (CombineWithBackup). The save that writes them says only
    // where the damaged file was kept: what the new file holds is for the
    // caller to tell.
    bool AdoptSalvaged(const SalvagedDays& days);

    // When another handler or process has saved the data file since this one
    // last loaded or saved it, loads it again, keeps this handler's unsaved
    // day changes on top, and returns true.
    bool ReloadIfChanged();

    // Conflict copies of the data file left in the data folder by a sync
    // engine (see ConflictCopies) are merged at every load, at every
    // ReloadIfChanged that finds the folder changed and at every save; a
    // save moves away the copies with nothing left waiting.
    std::vector<ConflictCopyState> WaitingCopies() const;
    bool HasWaitingCopies() const;
    // The days on which a copy and the data file disagree.
    int ConflictDayCount() const;
    // True when a save would move a merged copy away or note its merged days.
    bool CopiesWaitForSave() const;
    // Settles a day on which a copy disagrees (the first such copy by name):
    // the data file's version stays, the copy's takes its place, or both are
    // merged in time order. The change counts once SaveFile has written it.
    // nullopt when no copy disagrees on the day.
    // A day stored twice in the data file (two "Date" elements of one date) is
    // settled the same way: `mainClocks` are the first element's entries,
    // which every reader takes, `copyClocks` those of the later ones.
    std::optional<ConflictDay> Resolve(const std::string& dayKey, ConflictChoice take);
    // The days the data file holds more than once, in file order: only the
    // first of each is shown and changed until Resolve settles it.
    std::vector<ConflictDay> TwiceStoredDays() const;

    // Every save writes the records of the days it changed to the change
    // journal (see ChangeJournal), once the data file is written, under the
    // same lock; a record that cannot be written is told in the messages and
    // the save still counts.
    //
    // The next change of the day is an undo or redo of the record `refers`:
    // it is journalled as `action`, and the save refuses it, naming what
    // differs, unless the file then holds `expect` for the day.
    void NoteUndo(const std::string& dayKey, const QString& action, const QString& refers,
                  const std::optional<std::vector<std::string>>& expect);
    // The records the last saves wrote, taken once.
    std::vector<ChangeJournal::Record> TakeJournalled();

    // How long SaveFile waits for another process's save to finish before it
    // gives up and keeps the change unsaved.
    void SetLockTimeout(std::chrono::milliseconds timeout);

    // The document as SaveFile writes it, for tests and the fuzzer.
    std::string SerializedDocument() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
