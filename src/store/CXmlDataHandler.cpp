#include "CXmlDataHandler.h"

#include "AtomicFile.h"
#include "CSettings.h"
#include "ChangeJournal.h"
#include "ConflictCopies.h"
#include "DailyBackup.h"
#include "DataDocument.h"
#include "FileSnapshot.h"
#include "OwnWrites.h"
#include "Salvage.h"
#include "SaveLock.h"
#include "TimeText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <algorithm>
#include <deque>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace {

// A path is at most 259 characters long; a longer one is refused, never cut.
constexpr qsizetype kMaxPathLength = 259;

QString UnreadableText(const QString& path, const std::string& reason)
{
    return QCoreApplication::translate("CXmlDataHandler", "The data file \"%1\" cannot be read: %2")
        .arg(QDir::toNativeSeparators(path), QString::fromStdString(reason));
}

// Writes what pugixml serialises into the temporary file of the save,
// fingerprinting it on the way. pugixml hands over a few kilobytes at a time;
// they are gathered into large writes, as a system call costs more here than
// copying the bytes.
class SaveWriter final : public pugi::xml_writer
{
public:
    static constexpr std::size_t kChunk = 256 * 1024;

    explicit SaveWriter(AtomicFile& file) : m_file(file) { m_pending.reserve(kChunk); }
    void write(const void* data, std::size_t size) override
    {
        const auto* bytes = static_cast<const char*>(data);
        m_fingerprint.Add(bytes, size);
        m_pending.append(bytes, size);
        if (m_pending.size() >= kChunk)
            Flush();
    }
    void Flush()
    {
        if (!m_pending.empty())
            m_file.Append(m_pending.data(), m_pending.size());
        m_pending.clear();
    }
    Fingerprint Content() const { return m_fingerprint.Finish(); }

private:
    AtomicFile& m_file;
    FingerprintBuilder m_fingerprint;
    std::string m_pending;
};

QString FailureText()
{
    return QCoreApplication::translate("CXmlDataHandler", "Failure storing time data");
}

Moment ParseStoredClock(const std::string& text, const std::string& dayKey)
{
    try {
        return ParseClock(text);
    } catch (const TimeError&) {
        throw UnreadableTime(dayKey, text);
    }
}

// One change of a day's entries as the user made it, so that it can be made
// again on a newer file's day: a punch appends to what another program
// punched meanwhile instead of putting the whole day back as it was here.
struct DayEdit
{
    enum class Kind
    {
        Append,
        Set,
        RemoveLast
    };
    Kind kind;
    std::size_t index;
    std::string from;
    std::string to;
};

// The one edit that turns `before` into `after`; nullopt when it takes more
// than one (the day is then put back whole).
std::optional<DayEdit> EditBetween(const std::optional<std::vector<std::string>>& before,
                                   const std::vector<std::string>& after)
{
    static const std::vector<std::string> none;
    const std::vector<std::string>& old = before ? *before : none;
    if (after.size() == old.size() + 1 && std::equal(old.begin(), old.end(), after.begin()))
        return DayEdit{DayEdit::Kind::Append, old.size(), {}, after.back()};
    if (after.size() + 1 == old.size() && std::equal(after.begin(), after.end(), old.begin()))
        return DayEdit{DayEdit::Kind::RemoveLast, after.size(), old.back(), {}};
    if (after.size() != old.size() || after.empty())
        return std::nullopt;
    std::optional<DayEdit> edit;
    for (std::size_t i = 0; i < after.size(); ++i) {
        if (after[i] == old[i])
            continue;
        if (edit)
            return std::nullopt;
        edit = DayEdit{DayEdit::Kind::Set, i, old[i], after[i]};
    }
    return edit;
}

// Makes the edit on `day`; false when it no longer fits (the entry it
// changes or removes is not there).
bool Replay(const DayEdit& edit, std::vector<std::string>& day)
{
    switch (edit.kind) {
    case DayEdit::Kind::Append:
        day.push_back(edit.to);
        return true;
    case DayEdit::Kind::Set:
        // Changed meanwhile as well: the later change counts.
        if (edit.index >= day.size())
            return false;
        day[edit.index] = edit.to;
        return true;
    case DayEdit::Kind::RemoveLast:
        // Only the last entry can go; one punched after it meanwhile keeps it.
        if (day.empty() || day.back() != edit.from)
            return false;
        day.pop_back();
        return true;
    }
    return false;
}

} // namespace

struct CXmlDataHandler::Impl
{
    enum class Change
    {
        Stored,
        Deleted
    };

    QString folder;
    QString dataPath;
    QByteArray dataPathBytes;
    // False for an empty folder or a path too long for the store.
    bool usable = false;

    std::unique_ptr<DataDocument> document = std::make_unique<DataDocument>();
    std::deque<std::string> pending;
    std::string pendingDay;

    // What "ClockmarkData.xml" held when this handler last read or wrote it,
    // and whether that could be read at all.
    FileStamp stamp;
    Fingerprint content;
    bool fileUnreadable = false;
    StoreResult lastLoad;

    // Days changed since the last load or save, in the order first changed;
    // the final content of each stored day is kept in `changedDays`, so that
    // it can be applied to a newer file.
    std::vector<std::pair<std::string, Change>> changes;
    DataDocument changedDays;
    // Per changed day, the edits made to it in order, when each was one
    // entry appended, changed or removed (nullopt: the day goes back whole).
    std::map<std::string, std::optional<std::vector<DayEdit>>> edits;
    // Days stored twice that were settled: stored once in a newer file too.
    std::set<std::string> settledTwice;
    // For the change journal, per changed day: what the day held in the file
    // before this handler's change (taken again from a newer file when one
    // is adopted), by what way it was changed, and any name the change is to
    // go by. `expect`: the change (an undo) is to be refused unless the file
    // still holds that.
    struct DayNote
    {
        std::optional<std::vector<std::string>> before;
        ChangeJournal::Path path = ChangeJournal::Path::Window;
        QString action;
        QString refers;
        std::optional<std::optional<std::vector<std::string>>> expect;
    };
    std::map<std::string, DayNote> notes;

    // After ImportFile: the next save writes the imported document as it is.
    bool replaceWhole = false;
    // False after a failed ImportFile: what is left must not replace the file.
    bool writable = true;
    // After AdoptSalvaged: the save keeps the damaged file aside, but starts
    // no new, empty data file.
    bool salvaged = false;

    std::chrono::milliseconds lockTimeout{10'000};
    // The records the last save wrote, until taken.
    std::vector<ChangeJournal::Record> journalled;
    std::size_t lastSize = 0;

    // Conflict copies a sync engine left beside the data file.
    std::unique_ptr<ConflictCopies> copies;

    void Remember(const FileSnapshot& snapshot)
    {
        lastSize = std::max(lastSize, snapshot.content.size);
        stamp = snapshot.stamp;
        content = snapshot.content;
        fileUnreadable = snapshot.kind == FileSnapshot::Kind::Unopenable ||
                         snapshot.kind == FileSnapshot::Kind::Unparsable;
    }

    void RememberMissing()
    {
        stamp = {};
        content = {};
        fileUnreadable = false;
    }

    // Called before a day of the document changes.
    void Note(const std::string& key, ChangeJournal::Path path, const QString& action = {})
    {
        auto [found, added] = notes.try_emplace(key);
        if (added)
            found->second.before = document->ReadDay(key);
        found->second.path = path;
        if (!action.isEmpty() || found->second.refers.isEmpty())
            found->second.action = action;
    }

    // `edit`: the change was that one edit of the day.
    void Record(const std::string& key, Change change,
                const std::optional<DayEdit>& edit = std::nullopt)
    {
        if (change == Change::Stored)
            changedDays.CopyDay(key, *document);
        else
            changedDays.DeleteDay(key);
        const auto found = std::find_if(changes.begin(), changes.end(),
                                        [&key](const auto& entry) { return entry.first == key; });
        const bool first = found == changes.end();
        if (!first)
            found->second = change;
        else
            changes.emplace_back(key, change);
        std::optional<std::vector<DayEdit>>& dayEdits = edits[key];
        if (change == Change::Deleted || !edit)
            dayEdits.reset();
        else if (first)
            dayEdits = std::vector<DayEdit>{*edit};
        else if (dayEdits)
            dayEdits->push_back(*edit);
    }

    void ForgetChanges()
    {
        notes.clear();
        changes.clear();
        edits.clear();
        settledTwice.clear();
        changedDays.Clear();
        changedDays.CreateRoot();
    }

    // Applies the unsaved day changes to `target`; false when a stored day
    // could not be placed (the target has no day list).
    bool ApplyChanges(DataDocument& target) const
    {
        bool applied = true;
        for (const auto& [key, change] : changes) {
            if (settledTwice.contains(key))
                target.DropLaterDays(key);
            if (change == Change::Deleted)
                target.DeleteDay(key);
            else if (!ReplayEdits(key, target) && !target.CopyDay(key, changedDays))
                applied = false;
        }
        return applied;
    }

    // Makes the day's edits again on what `target` holds for it; false when
    // they are not known one by one or one no longer fits.
    bool ReplayEdits(const std::string& key, DataDocument& target) const
    {
        const auto found = edits.find(key);
        if (found == edits.end() || !found->second || !target.HasDayList())
            return false;
        const std::optional<std::vector<std::string>> held = target.ReadDay(key);
        std::vector<std::string> day = held.value_or(std::vector<std::string>{});
        for (const DayEdit& edit : *found->second) {
            if (!Replay(edit, day))
                return false;
        }
        if (held && day == *held)
            return true;
        if (day.empty())
            return target.DeleteDay(key) || !held;
        return target.StoreDay(key, day);
    }

    // Takes back the removals that would take away more than they did here:
    // a day deleted, or its last entry removed, after which another program
    // changed the day. Put back as this handler has it, the day would lose
    // what the other program punched; it is left as the newer file holds
    // it. Returns the days whose change was taken back.
    std::vector<std::string> DropRacedRemovals(const DataDocument& newer)
    {
        static const std::vector<std::string> none;
        std::vector<std::string> raced;
        for (const auto& [key, change] : changes) {
            const std::optional<std::vector<std::string>> held = newer.ReadDay(key);
            const auto note = notes.find(key);
            // An undo or redo says what it expected itself (StaleChange).
            if (note != notes.end() && note->second.expect)
                continue;
            if (change == Change::Deleted) {
                if (held && note != notes.end() && *held != note->second.before.value_or(none))
                    raced.push_back(key);
                continue;
            }
            const auto found = edits.find(key);
            if (found == edits.end() || !found->second)
                continue;
            const std::vector<DayEdit>& dayEdits = *found->second;
            if (std::none_of(dayEdits.begin(), dayEdits.end(), [](const DayEdit& edit) {
                    return edit.kind == DayEdit::Kind::RemoveLast;
                }))
                continue;
            std::vector<std::string> day = held.value_or(none);
            const bool fits =
                std::all_of(dayEdits.begin(), dayEdits.end(),
                            [&day](const DayEdit& edit) { return Replay(edit, day); });
            // Another program that made the same removal leaves nothing to lose.
            if (!fits && held.value_or(none) != changedDays.ReadDay(key).value_or(none))
                raced.push_back(key);
        }
        for (const std::string& key : raced) {
            std::erase_if(changes, [&key](const auto& change) { return change.first == key; });
            edits.erase(key);
            changedDays.DeleteDay(key);
            notes.erase(key);
        }
        return raced;
    }

    bool Adopt(std::unique_ptr<DataDocument> newer)
    {
        // What the change is made to is now what the newer file holds.
        for (auto& [key, note] : notes)
            note.before = newer->ReadDay(key);
        const bool applied = ApplyChanges(*newer);
        document = std::move(newer);
        return applied;
    }

    // The document of a newer file takes the place of this one, and tells
    // from now on what the file holds.
    bool AdoptFile(FileSnapshot& snapshot)
    {
        const bool applied = Adopt(std::move(snapshot.document));
        Remember(snapshot);
        return applied;
    }

    void StartEmpty()
    {
        auto empty = std::make_unique<DataDocument>();
        empty->CreateRoot();
        Adopt(std::move(empty));
    }

    // Looks for conflict copies and merges what they add; true when a day
    // of the document changed. Never on top of a file that could not be
    // read, nor into an imported document that is to replace the file.
    bool MergeCopies()
    {
        if (!copies || fileUnreadable || !writable || replaceWhole || !document->HasDayList())
            return false;
        copies->Scan();
        const std::vector<std::string> changed =
            copies->Merge(*document, [this](const std::string& key) {
                Note(key, ChangeJournal::Path::SyncMerge, QStringLiteral("merge"));
            });
        for (const std::string& key : changed)
            Record(key, Change::Stored);
        return !changed.empty();
    }

    StoreResult Load();
    StoreResult LoadData();
    // The records of the changes this save writes; `previous` is what the
    // file held before a save that replaces it whole.
    std::vector<ChangeJournal::Record> JournalRecords(const DataDocument* previous) const;
    // An undo or redo whose day no longer holds what it expects: why.
    QString StaleChange() const;
    // Takes back the changes that expected a day's content (undos and
    // redos): the document holds what the file holds there.
    void DropExpectedChanges()
    {
        for (auto note = notes.begin(); note != notes.end();) {
            if (!note->second.expect) {
                ++note;
                continue;
            }
            const std::string& key = note->first;
            if (note->second.before)
                document->StoreDay(key, *note->second.before);
            else
                document->DeleteDay(key);
            std::erase_if(changes, [&key](const auto& change) { return change.first == key; });
            edits.erase(key);
            changedDays.DeleteDay(key);
            note = notes.erase(note);
        }
    }
    // Settles a day the document holds more than once (see Resolve).
    std::optional<ConflictDay> ResolveTwiceStored(const std::string& key, ConflictChoice take);
    // `keepLabel`: keep the file being replaced as a copy with that label.
    StoreResult Save(const QString* keepLabel = nullptr, QString* keptAs = nullptr);
};

CXmlDataHandler::CXmlDataHandler(const QString& dataFolder) : d(std::make_unique<Impl>())
{
    d->folder = dataFolder;
    d->dataPath = dataFolder + QDir::separator() + QStringLiteral("ClockmarkData.xml");
    d->dataPathBytes = QFile::encodeName(d->dataPath);
    // An empty folder would put the file at the root of the file system.
    d->usable = !dataFolder.isEmpty() && d->dataPath.size() <= kMaxPathLength;
    d->changedDays.CreateRoot();
    if (d->usable)
        d->copies = std::make_unique<ConflictCopies>(d->dataPath);
    d->lastLoad = d->Load();
}

CXmlDataHandler::CXmlDataHandler(const CSettings& settings) : CXmlDataHandler(settings.dataPath) {}

CXmlDataHandler::~CXmlDataHandler() = default;

const QString& CXmlDataHandler::DataFolder() const
{
    return d->folder;
}

QString CXmlDataHandler::DataFilePath() const
{
    return d->dataPath;
}

bool CXmlDataHandler::IsDataFileUnreadable() const
{
    return d->stamp.exists && d->fileUnreadable;
}

void CXmlDataHandler::SetLockTimeout(std::chrono::milliseconds timeout)
{
    d->lockTimeout = timeout;
}

StoreResult CXmlDataHandler::LoadFile()
{
    d->lastLoad = d->Load();
    return d->lastLoad;
}

const StoreResult& CXmlDataHandler::LastLoad() const
{
    return d->lastLoad;
}

StoreResult CXmlDataHandler::Impl::Load()
{
    StoreResult result = LoadData();
    if (result)
        MergeCopies();
    return result;
}

StoreResult CXmlDataHandler::Impl::LoadData()
{
    replaceWhole = false;
    writable = true;
    salvaged = false;
    if (!usable) {
        document->CreateRoot();
        RememberMissing();
        return {};
    }
    AtomicFile::RemoveStaleTemporaries(dataPath);

    FileSnapshot snapshot = TakeSnapshot(dataPathBytes);
    switch (snapshot.kind) {
    case FileSnapshot::Kind::Missing: {
        RememberMissing();
        const QString legacyPath = folder + QDir::separator() + QStringLiteral("data.xml");
        FileSnapshot legacy = TakeSnapshot(QFile::encodeName(legacyPath));
        switch (legacy.kind) {
        case FileSnapshot::Kind::Parsed:
            Adopt(std::move(legacy.document));
            return {};
        case FileSnapshot::Kind::Unparsable:
            // The old file is never written: a save starts the new one.
            StartEmpty();
            return StoreResult::Failure(UnreadableText(legacyPath, legacy.reason));
        case FileSnapshot::Kind::Unopenable:
            document->CreateRoot();
            return StoreResult::Failure(UnreadableText(legacyPath, legacy.reason));
        default:
            document->CreateRoot(); // what is in memory stays
            return {};
        }
    }
    case FileSnapshot::Kind::Unopenable:
        // Like a missing file: what is in memory stays. The file itself is
        // kept aside before the first save.
        Remember(snapshot);
        document->CreateRoot();
        return StoreResult::Failure(UnreadableText(dataPath, snapshot.reason));
    case FileSnapshot::Kind::Unparsable:
        Remember(snapshot);
        StartEmpty();
        return StoreResult::Failure(UnreadableText(dataPath, snapshot.reason));
    case FileSnapshot::Kind::Same:
        Remember(snapshot);
        StartEmpty();
        return {};
    case FileSnapshot::Kind::Parsed:
        // Well-formed, but no data file of ours (another program's XML, or
        // a path given by mistake): an empty day would be a false answer,
        // and a save would drop what the file holds.
        if (!snapshot.document->HasDayList()) {
            snapshot.kind = FileSnapshot::Kind::Unparsable;
            snapshot.reason =
                QCoreApplication::translate("CXmlDataHandler", "it holds no \"TimeList\" element")
                    .toStdString();
            Remember(snapshot);
            StartEmpty();
            return StoreResult::Failure(UnreadableText(dataPath, snapshot.reason));
        }
        AdoptFile(snapshot);
        return {};
    }
    return {};
}

bool CXmlDataHandler::AdoptSalvaged(const SalvageResult& salvaged)
{
    return AdoptSalvaged(salvaged.days);
}

bool CXmlDataHandler::AdoptSalvaged(const SalvagedDays& days)
{
    if (!IsDataFileUnreadable() || !d->writable || d->replaceWhole)
        return false;
    auto recovered = std::make_unique<DataDocument>();
    recovered->CreateRoot();
    d->ForgetChanges();
    for (const auto& [key, clocks] : days) {
        // A key found twice: the first day is the one a reader finds.
        if (recovered->ReadDay(key))
            continue;
        recovered->StoreDay(key, clocks);
        d->changedDays.StoreDay(key, clocks);
        // What the damaged file held cannot be told: the day begins anew.
        d->notes[key] = {std::nullopt,
                         ChangeJournal::Path::Salvage,
                         QStringLiteral("salvage"),
                         {},
                         std::nullopt};
        d->changes.emplace_back(key, Impl::Change::Stored);
    }
    d->document = std::move(recovered);
    d->salvaged = true;
    return true;
}

bool CXmlDataHandler::ReloadIfChanged()
{
    if (!d->usable || !d->writable || d->replaceWhole)
        return false;
    bool reloaded = false;
    if (StatFile(d->dataPathBytes) != d->stamp) {
        FileSnapshot snapshot = TakeSnapshot(d->dataPathBytes, d->content);
        switch (snapshot.kind) {
        case FileSnapshot::Kind::Missing:
            // Deleted under us: keep what is in memory, the next save writes it.
            d->RememberMissing();
            break;
        case FileSnapshot::Kind::Same:
            d->stamp = snapshot.stamp;
            break;
        case FileSnapshot::Kind::Unopenable:
        case FileSnapshot::Kind::Unparsable:
            // Keep showing what was read last; the next save keeps the file aside.
            d->Remember(snapshot);
            d->lastLoad = StoreResult::Failure(UnreadableText(d->dataPath, snapshot.reason));
            return false;
        case FileSnapshot::Kind::Parsed:
            d->AdoptFile(snapshot);
            reloaded = true;
            break;
        }
    }
    // A new file in the folder costs one listing; an unchanged folder, one stat.
    if ((reloaded || (d->copies && d->copies->FolderChanged())) && d->MergeCopies())
        reloaded = true;
    return reloaded;
}

bool CXmlDataHandler::GetFirstTime(const std::string& dayKey, Moment& moment)
{
    d->pending.clear();
    d->pendingDay = dayKey;
    const std::optional<std::vector<std::string>> clocks = d->document->ReadDay(dayKey);
    // A day whose every child holds something other than a time has no
    // entry to give; it reads as a day not stored.
    if (!clocks || clocks->empty())
        return false;
    moment = ParseStoredClock(clocks->front(), dayKey);
    d->pending.assign(clocks->begin() + 1, clocks->end());
    return true;
}

bool CXmlDataHandler::GetNextTime(Moment& moment)
{
    if (d->pending.empty())
        return false;
    const std::string text = std::move(d->pending.front());
    d->pending.pop_front();
    moment = ParseStoredClock(text, d->pendingDay);
    return true;
}

bool CXmlDataHandler::ReadDayTexts(const std::string& dayKey, std::vector<std::string>& texts)
{
    texts.clear();
    std::optional<std::vector<std::string>> clocks = d->document->ReadDay(dayKey);
    // A day whose every child holds something other than a time has no
    // entry to give; it reads as a day not stored.
    if (!clocks || clocks->empty())
        return false;
    for (const std::string& text : *clocks) {
        if (!ReadClock(text))
            throw UnreadableTime(dayKey, text);
    }
    texts = std::move(*clocks);
    return true;
}

bool CXmlDataHandler::ReadClocks(const std::string& dayKey, std::vector<ClockNumbers>& clocks)
{
    if (!d->document->ReadDayClocks(dayKey, clocks))
        return false;
    for (const ClockNumbers& clock : clocks) {
        if (clock.hour < 0 || clock.hour > 23 || clock.minute < 0 || clock.minute > 59) {
            // The texts are wanted only for the message, which names the text.
            std::vector<std::string> texts;
            ReadDayTexts(dayKey, texts);
            throw TimeError("a time stored for " + dayKey + " cannot be read");
        }
    }
    return !clocks.empty();
}

std::string CXmlDataHandler::FirstDayKey()
{
    return d->document->FirstDayKey();
}

bool CXmlDataHandler::StoreDay(const std::string& dayKey, std::span<const Moment> moments)
{
    std::vector<std::string> clocks;
    clocks.reserve(moments.size());
    for (const Moment moment : moments)
        clocks.push_back(FormatClock(moment));
    return StoreDayClocks(dayKey, clocks);
}

bool CXmlDataHandler::StoreDayTexts(const std::string& dayKey, std::span<const std::string> texts)
{
    return StoreDayClocks(dayKey, std::vector<std::string>(texts.begin(), texts.end()));
}

std::optional<std::vector<std::string>> CXmlDataHandler::DayClocks(const std::string& dayKey) const
{
    return d->document->ReadDay(dayKey);
}

bool CXmlDataHandler::StoreDayClocks(const std::string& dayKey,
                                     const std::vector<std::string>& clocks)
{
    d->Note(dayKey, ChangeJournal::CurrentPath());
    const std::optional<DayEdit> edit = EditBetween(d->document->ReadDay(dayKey), clocks);
    if (!d->document->StoreDay(dayKey, clocks))
        return false;
    d->Record(dayKey, Impl::Change::Stored, edit);
    return true;
}

bool CXmlDataHandler::AddTime(const std::string& dayKey, Moment moment)
{
    return AddClock(dayKey, FormatClock(moment));
}

bool CXmlDataHandler::AddClock(const std::string& dayKey, const std::string& clock)
{
    d->Note(dayKey, ChangeJournal::CurrentPath());
    if (!d->document->AddTime(dayKey, clock))
        return false;
    d->Record(dayKey, Impl::Change::Stored, DayEdit{DayEdit::Kind::Append, 0, {}, clock});
    return true;
}

bool CXmlDataHandler::DeleteDay(const std::string& dayKey)
{
    d->Note(dayKey, ChangeJournal::CurrentPath());
    if (!d->document->DeleteDay(dayKey))
        return false;
    d->Record(dayKey, Impl::Change::Deleted);
    return true;
}

StoreResult CXmlDataHandler::SaveFile()
{
    StoreResult refused;
    refused.ok = false;
    if (!d->writable || !d->document->HasElement())
        return refused;
    return d->Save();
}

StoreResult CXmlDataHandler::SaveReplacing(const QString& label, QString& keptAs)
{
    keptAs.clear();
    StoreResult refused;
    refused.ok = false;
    if (!d->writable || !d->replaceWhole || !d->document->HasElement())
        return refused;
    return d->Save(&label, &keptAs);
}

StoreResult CXmlDataHandler::Impl::Save(const QString* keepLabel, QString* keptAs)
{
    if (!usable)
        return StoreResult::Failure(FailureText());
    SaveLock lock(dataPath);
    if (!lock.Acquire(lockTimeout)) {
        const QString reason = lock.FailureReason();
        return StoreResult::Failure(reason.isEmpty() ? FailureText()
                                                     : FailureText() + QLatin1Char('\n') + reason);
    }

    std::vector<std::string> raced;
    if (StatFile(dataPathBytes) != stamp) {
        FileSnapshot snapshot = TakeSnapshot(dataPathBytes, content);
        switch (snapshot.kind) {
        case FileSnapshot::Kind::Missing:
            RememberMissing();
            break;
        case FileSnapshot::Kind::Same:
            stamp = snapshot.stamp;
            break;
        case FileSnapshot::Kind::Unopenable:
        case FileSnapshot::Kind::Unparsable:
            Remember(snapshot);
            break;
        case FileSnapshot::Kind::Parsed:
            // An imported document replaces the file whatever it holds.
            if (replaceWhole) {
                Remember(snapshot);
                break;
            }
            raced = DropRacedRemovals(*snapshot.document);
            if (!AdoptFile(snapshot))
                return StoreResult::Failure(FailureText());
            break;
        }
    }

    // What a sync engine left beside the file goes into this save.
    MergeCopies();

    if (const QString stale = StaleChange(); !stale.isEmpty()) {
        DropExpectedChanges();
        return StoreResult::Failure(stale);
    }
    if (!raced.empty()) {
        const std::string& key = raced.front();
        return StoreResult::Failure(
            QCoreApplication::translate("CXmlDataHandler",
                                        "%1 was changed meanwhile by another program; nothing "
                                        "was removed, and it still holds %2.")
                .arg(QString::fromStdString(key),
                     ChangeJournal::EntriesText(document->ReadDay(key))));
    }
    // A save that replaces the file whole is told day by day against what
    // the file held.
    std::unique_ptr<DataDocument> previous;
    if (replaceWhole && stamp.exists && !fileUnreadable) {
        FileSnapshot replaced = TakeSnapshot(dataPathBytes);
        if (replaced.kind == FileSnapshot::Kind::Parsed)
            previous = std::move(replaced.document);
    }

    StoreResult result;
    const Moment moment = Clock::Current().Now();
    const QString now = QString::fromStdString(FormatMoment(moment, "%Y%m%d-%H%M%S"));
    // The first save of the day keeps the file as it was; what goes wrong
    // there is told, but never keeps the save from happening.
    if (stamp.exists && !fileUnreadable)
        result.messages << KeepDailyBackup(
            dataPath, content,
            QDate::fromString(QString::fromStdString(FormatDayKey(moment)), Qt::ISODate));
    // Kept under the lock, so that no save of another program can come
    // between the copy and the replacement and be lost with neither.
    if (keepLabel && stamp.exists) {
        *keptAs = KeepCopy(dataPath, *keepLabel, now);
        if (keptAs->isEmpty())
            return StoreResult::Failure(FailureText());
        // Kept whole, readable or not: no second name is needed.
        fileUnreadable = false;
    }
    if (stamp.exists && fileUnreadable) {
        const QString unreadableAs = KeepAside(dataPath, now);
        if (unreadableAs.isEmpty())
            return StoreResult::Failure(FailureText());
        RememberMissing();
        result.messages << (salvaged ? QCoreApplication::translate(
                                           "CXmlDataHandler",
                                           "The damaged data file \"%1\" was kept as \"%2\".")
                                     : QCoreApplication::translate(
                                           "CXmlDataHandler",
                                           "The data file \"%1\" could not be read. It was kept "
                                           "as \"%2\", and a new data file was started."))
                               .arg(QDir::toNativeSeparators(dataPath),
                                    QDir::toNativeSeparators(unreadableAs));
    }

    AtomicFile file(dataPath);
    SaveWriter writer(file);
    if (file.Open()) {
        document->Save(writer);
        writer.Flush();
    }
    if (!file.Commit()) {
        // A failure after the rename (the folder's flush) leaves this save's
        // bytes in place: they are then what this handler last wrote, so
        // that a retry does not make its changes a second time on top.
        if (const FileSnapshot written = TakeSnapshot(dataPathBytes, writer.Content());
            written.kind == FileSnapshot::Kind::Same) {
            stamp = written.stamp;
            content = written.content;
        }
        result.ok = false;
        result.messages << FailureText() + QLatin1Char('\n') + file.ErrorString();
        return result;
    }
    // Saved all the same: telling a failure would have the change made twice.
    if (!file.NotDurable().isEmpty())
        result.messages << QCoreApplication::translate(
                               "CXmlDataHandler",
                               "The change was saved, but may not be safe on the disk yet (%1).")
                               .arg(file.NotDurable());
    stamp = StatFile(dataPathBytes);
    content = writer.Content();
    // Still under the lock: no other save can have replaced the file since.
    OwnWrites::Record(stamp, content);
    // The change is safe; its record follows, and a record that cannot be
    // written is told but never undoes the change.
    std::vector<ChangeJournal::Record> records = JournalRecords(previous.get());
    if (const QString error = ChangeJournal::Append(folder, records); !error.isEmpty())
        result.messages << ChangeJournal::UnwrittenText(error);
    std::move(records.begin(), records.end(), std::back_inserter(journalled));
    fileUnreadable = false;
    lastSize = content.size;
    replaceWhole = false;
    salvaged = false;
    ForgetChanges();
    // Only now are the merged days safe in the data file: a copy may go.
    if (copies && copies->HasCopies())
        result.messages << copies->Finish();
    return result;
}

bool CXmlDataHandler::SaveCopy(const QString& path)
{
    if (!d->document->HasElement() || path.isEmpty() || path.size() > kMaxPathLength)
        return false;
    AtomicFile file(path);
    SaveWriter writer(file);
    if (file.Open()) {
        d->document->Save(writer);
        writer.Flush();
    }
    return file.Commit();
}

bool CXmlDataHandler::ImportFile(const QString& path)
{
    // Whatever the outcome, the previous document is gone.
    d->document = std::make_unique<DataDocument>();
    d->ForgetChanges();
    d->replaceWhole = false;
    d->salvaged = false;
    d->writable = false;
    if (path.isEmpty() || path.size() > kMaxPathLength)
        return false;
    FileSnapshot snapshot = TakeSnapshot(QFile::encodeName(path));
    if (snapshot.kind != FileSnapshot::Kind::Parsed)
        return false;
    d->document = std::move(snapshot.document);
    if (!d->document->HasDayList())
        return false;
    d->replaceWhole = true;
    d->writable = true;
    return true;
}

std::vector<ConflictDay> CXmlDataHandler::TwiceStoredDays() const
{
    std::vector<ConflictDay> days;
    for (DataDocument::TwiceStoredDay& day : d->document->TwiceStoredDays())
        days.push_back({std::move(day.key), std::move(day.first), std::move(day.later)});
    return days;
}

std::optional<ConflictDay> CXmlDataHandler::Impl::ResolveTwiceStored(const std::string& key,
                                                                     ConflictChoice take)
{
    std::optional<ConflictDay> settled;
    for (DataDocument::TwiceStoredDay& day : document->TwiceStoredDays()) {
        if (day.key == key) {
            settled = ConflictDay{std::move(day.key), std::move(day.first), std::move(day.later)};
            break;
        }
    }
    if (!settled)
        return std::nullopt;
    std::vector<std::string> kept;
    switch (take) {
    case ConflictChoice::Main:
        kept = settled->mainClocks;
        break;
    case ConflictChoice::Copy:
        kept = settled->copyClocks;
        break;
    case ConflictChoice::Both:
        kept = MergeInTimeOrder(settled->mainClocks, settled->copyClocks);
        break;
    }
    Note(key, ChangeJournal::Path::SyncResolve, QStringLiteral("resolve"));
    // The later elements go, so that the day is stored once, as chosen.
    document->DropLaterDays(key);
    if (!document->StoreDay(key, kept))
        return std::nullopt;
    Record(key, Change::Stored);
    settledTwice.insert(key);
    return settled;
}

std::vector<ConflictCopyState> CXmlDataHandler::WaitingCopies() const
{
    return d->copies ? d->copies->Waiting() : std::vector<ConflictCopyState>{};
}

bool CXmlDataHandler::HasWaitingCopies() const
{
    return d->copies && d->copies->HasCopies();
}

int CXmlDataHandler::ConflictDayCount() const
{
    return d->copies ? d->copies->ConflictCount() : 0;
}

bool CXmlDataHandler::CopiesWaitForSave() const
{
    return d->copies && !d->fileUnreadable && d->copies->HasWorkToFinish();
}

std::optional<ConflictDay> CXmlDataHandler::Resolve(const std::string& dayKey, ConflictChoice take)
{
    if (d->fileUnreadable || !d->writable || d->replaceWhole)
        return std::nullopt;
    const DataDocument* copy = nullptr;
    std::optional<ConflictDay> settled;
    if (d->copies)
        settled = d->copies->Settle(dayKey, copy);
    if (!settled)
        return d->ResolveTwiceStored(dayKey, take);
    if (take != ConflictChoice::Main)
        d->Note(dayKey, ChangeJournal::Path::SyncResolve, QStringLiteral("resolve"));
    switch (take) {
    case ConflictChoice::Main:
        break;
    case ConflictChoice::Copy:
        if (d->document->CopyDay(dayKey, *copy))
            d->Record(dayKey, Impl::Change::Stored);
        break;
    case ConflictChoice::Both:
        if (d->document->StoreDay(dayKey,
                                  MergeInTimeOrder(settled->mainClocks, settled->copyClocks)))
            d->Record(dayKey, Impl::Change::Stored);
        break;
    }
    return settled;
}

namespace {

bool SameDay(const std::optional<std::vector<std::string>>& a,
             const std::optional<std::vector<std::string>>& b)
{
    static const std::vector<std::string> none;
    return a.value_or(none) == b.value_or(none);
}

} // namespace

std::vector<ChangeJournal::Record>
CXmlDataHandler::Impl::JournalRecords(const DataDocument* previous) const
{
    std::vector<ChangeJournal::Record> records;
    const auto add = [&](const std::string& key, std::optional<std::vector<std::string>> before,
                         const DayNote* note, ChangeJournal::Path path, QString action) {
        std::optional<std::vector<std::string>> after = document->ReadDay(key);
        if (SameDay(before, after))
            return;
        if (note && !note->action.isEmpty())
            action = note->action;
        if (action.isEmpty() && path == ChangeJournal::Path::Import)
            action = QStringLiteral("import");
        if (action.isEmpty())
            action = ChangeJournal::ActionOf(before, after);
        ChangeJournal::Record record = ChangeJournal::NewRecord(key, action);
        record.path = ChangeJournal::PathText(path);
        if (note)
            record.refers = note->refers;
        record.before = std::move(before);
        record.after = std::move(after);
        records.push_back(std::move(record));
    };
    if (replaceWhole) {
        std::vector<std::string> keys = document->DayKeys();
        if (previous) {
            const std::vector<std::string> old = previous->DayKeys();
            keys.insert(keys.end(), old.begin(), old.end());
        }
        std::sort(keys.begin(), keys.end());
        keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
        for (const std::string& key : keys)
            add(key, previous ? previous->ReadDay(key) : std::nullopt, nullptr,
                ChangeJournal::Path::Restore, QStringLiteral("restore"));
        return records;
    }
    // Merged days first: the user's own change is the last one written, and
    // the one an undo takes back.
    for (const int pass : {0, 1}) {
        for (const auto& [key, change] : changes) {
            const auto found = notes.find(key);
            if (found == notes.end())
                continue;
            const bool merged = found->second.path == ChangeJournal::Path::SyncMerge;
            if (merged == (pass == 0))
                add(key, found->second.before, &found->second, found->second.path, {});
        }
    }
    return records;
}

QString CXmlDataHandler::Impl::StaleChange() const
{
    for (const auto& [key, note] : notes) {
        if (note.expect && !SameDay(*note.expect, note.before))
            return ChangeJournal::StaleText(key, *note.expect, note.before);
    }
    return {};
}

void CXmlDataHandler::NoteUndo(const std::string& dayKey, const QString& action,
                               const QString& refers,
                               const std::optional<std::vector<std::string>>& expect)
{
    auto [found, added] = d->notes.try_emplace(dayKey);
    Impl::DayNote& note = found->second;
    if (added)
        note.before = d->document->ReadDay(dayKey);
    note.path = ChangeJournal::CurrentPath();
    note.action = action;
    note.refers = refers;
    note.expect = expect;
}

std::vector<ChangeJournal::Record> CXmlDataHandler::TakeJournalled()
{
    return std::exchange(d->journalled, {});
}

std::string CXmlDataHandler::SerializedDocument() const
{
    return d->document->Serialize(d->lastSize);
}
