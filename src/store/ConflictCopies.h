#pragma once

#include "FileSnapshot.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class DataDocument;

// The name of the file that `fileName` is a conflict copy of, as a sync
// engine names such copies: Syncthing "NAME.sync-conflict-YYYYMMDD-HHMMSS-ID.xml",
// Nextcloud "NAME (conflicted copy YYYY-MM-DD HHMMSS).xml" and Dropbox
// "NAME (HOST's conflicted copy YYYY-MM-DD).xml". A copy of a copy gives the
// name of the first file. nullopt for a name that is no conflict copy.
std::optional<QString> ConflictCopyOf(const QString& fileName);

// A day on which a conflict copy and the data file hold different entries,
// neither the other's beginning: only the user can tell which is right.
struct ConflictDay
{
    std::string day;
    std::vector<std::string> mainClocks;
    std::vector<std::string> copyClocks;
};

// What a waiting conflict copy holds for the user.
struct ConflictCopyState
{
    QString path;
    // False when the copy cannot be read; it is then kept as it is and never
    // merged, and `reason` says why.
    bool readable = true;
    QString reason;
    std::vector<ConflictDay> conflicts;
};

enum class ConflictChoice
{
    Main,
    Copy,
    Both
};

// The entries of both versions of a day merged in time order. A clock time
// that both versions hold is taken once (as often as the version holding it
// more often has it), so that a punch the two machines share does not turn
// into an IN and an OUT at the same minute.
std::vector<std::string> MergeInTimeOrder(const std::vector<std::string>& main,
                                          const std::vector<std::string>& copy);

// The conflict copies of the data file in its folder, merged into the data
// day by day:
// - a day only in the copy is added;
// - a day the same on both sides stays;
// - where one side's entries begin with all of the other's, the longer is taken;
// - any other difference is a conflict: the data file's day stays and the day
//   waits for the user (Settle).
// The days of a copy that are done (merged, equal or settled) are remembered
// beside it in "<copy>.merged-days", so that a later change of such a day in
// the data file never brings the copy's version back; the copy itself is
// never changed. A copy whose every day is done is moved into
// "ClockmarkData.merged" beside the data file, never deleted.
class ConflictCopies
{
public:
    explicit ConflictCopies(const QString& dataPath);
    ~ConflictCopies();
    ConflictCopies(const ConflictCopies&) = delete;
    ConflictCopies& operator=(const ConflictCopies&) = delete;

    // True when the folder's entries may have changed since the last Scan:
    // one stat of the folder.
    bool FolderChanged() const;
    // Lists the folder and reads the copies that are new or changed.
    void Scan();
    bool HasCopies() const { return !m_copies.empty(); }

    // Merges every readable copy into `main`; gives the days of `main` that
    // changed. Skipped days and conflicts are remembered for Finish and for
    // Waiting.
    // `beforeChange` is told each day just before it changes in `main`.
    std::vector<std::string>
    Merge(DataDocument& main, const std::function<void(const std::string&)>& beforeChange = {});

    // True when a save would move a copy away or write what is done: a
    // Merge found a copy with nothing left waiting, or days done that are
    // not written down yet.
    bool HasWorkToFinish() const;
    // After the data file holding the merged days was saved: writes down the
    // done days of copies that still wait and moves away the copies with
    // nothing left. Gives what went wrong, one line each.
    QStringList Finish();

    // The copies still in the folder, with their conflicts as of the last Merge.
    std::vector<ConflictCopyState> Waiting() const;
    int ConflictCount() const;

    // Settles the day against the first copy (in name order) on which it is a
    // conflict: that copy's version of the day is handed back, and the day
    // counts as done for that copy. nullopt when no copy has it waiting.
    std::optional<ConflictDay> Settle(const std::string& day, const DataDocument*& copyDocument);

    static QString MergedFolderName();

private:
    struct Copy;
    void ReadDone(Copy& copy) const;
    void ListUnreadableNames(std::set<QString>& present);

    QString m_folder;
    QString m_dataName;
    FileStamp m_folderStamp;
    std::map<QString, std::unique_ptr<Copy>> m_copies;
    // Copies whose names are no valid UTF-8, as shown: reported, never read.
    std::set<QString> m_unreadableNames;
};
