#include "ConflictCopies.h"

#include "AtomicFile.h"
#include "DataDocument.h"
#include "PlainFile.h"
#include "TimeText.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace {

const QString kDoneSuffix = QStringLiteral(".merged-days");

// One layer of a conflict name each, at the end of the name without ".xml".
const QRegularExpression& SyncthingLayer()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(.+)\\.sync-conflict-\\d{8}-\\d{6}-[A-Z0-9]{7}$"));
    return pattern;
}

const QRegularExpression& NextcloudLayer()
{
    static const QRegularExpression pattern(
        QStringLiteral("^(.+) \\(conflicted copy \\d{4}-\\d{2}-\\d{2} \\d{6}\\)$"));
    return pattern;
}

const QRegularExpression& DropboxLayer()
{
    // "laptop's" with a straight or a typographic apostrophe; a second
    // copy of the same day is numbered "(1)" inside the brackets.
    static const QRegularExpression pattern(QStringLiteral(
        "^(.+) \\([^()]+['\u2019]s conflicted copy \\d{4}-\\d{2}-\\d{2}(?: \\(\\d+\\))?\\)$"));
    return pattern;
}

// Texts for people, under a context of their own for the translations.
struct ConflictCopiesText
{
    Q_DECLARE_TR_FUNCTIONS(ConflictCopies)
};

// "HH:MM" for a text that holds a clock time the store can read; nullopt
// otherwise.
std::optional<std::string> NormalClock(const std::string& text)
{
    const std::optional<ClockNumbers> clock = ScanClock(text);
    if (!clock || clock->hour < 0 || clock->hour > 23 || clock->minute < 0 || clock->minute > 59)
        return std::nullopt;
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", clock->hour, clock->minute);
    return std::string(buffer);
}

// The day's entries as clock times; a text that holds none the store can read
// stays as it is, so that it can only ever compare equal to itself.
std::vector<std::string> NormalDay(const std::vector<std::string>& texts)
{
    std::vector<std::string> clocks;
    clocks.reserve(texts.size());
    for (const std::string& text : texts)
        clocks.push_back(NormalClock(text).value_or(text));
    return clocks;
}

bool StartsWith(const std::vector<std::string>& longer, const std::vector<std::string>& shorter)
{
    return longer.size() >= shorter.size() &&
           std::equal(shorter.begin(), shorter.end(), longer.begin());
}

// Moves `from` into `folder` under its own name, or with "-2", "-3", ...
// before ".xml" when that is taken; an existing file is never replaced.
bool MoveInto(const QString& from, const QString& folder)
{
    const QString name = QFileInfo(from).fileName();
    const QString stem = name.chopped(4);
    const QByteArray source = QFile::encodeName(from);
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        const QString target = folder + QLatin1Char('/') +
                               (attempt == 1 ? name
                                             : stem + QLatin1Char('-') + QString::number(attempt) +
                                                   QStringLiteral(".xml"));
        const QByteArray to = QFile::encodeName(target);
        if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return true;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return false;
        // A file system without the no-replace rename: look first.
        struct stat st
        {};
        if (::lstat(to.constData(), &st) == 0)
            continue;
        return ::rename(source.constData(), to.constData()) == 0;
    }
    return false;
}

// The folder the merged copies go to, made when missing. A link in its
// place (a sync engine carries links over from other machines) would move
// the copies out of the data folder: only a real folder will do.
bool MakeRealFolder(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat st
    {};
    if (::lstat(name.constData(), &st) == 0)
        return S_ISDIR(st.st_mode);
    return ::mkdir(name.constData(), 0777) == 0 || errno == EEXIST;
}

// A file name as the system gives it, shown even when it is no valid UTF-8:
// such bytes are written as \xNN.
QString ShownName(const QByteArray& bytes)
{
    QString shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f)
            shown += QLatin1Char(c);
        else
            shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
    }
    return shown;
}

} // namespace

std::optional<QString> ConflictCopyOf(const QString& fileName)
{
    // Every engine's name says "conflict": the data file itself and other
    // names cost no pattern at all.
    if (!fileName.endsWith(QLatin1String(".xml")) || !fileName.contains(QLatin1String("conflict")))
        return std::nullopt;
    QString stem = fileName.chopped(4);
    bool peeled = false;
    for (;;) {
        bool found = false;
        for (const QRegularExpression* layer :
             {&SyncthingLayer(), &NextcloudLayer(), &DropboxLayer()}) {
            const QRegularExpressionMatch match = layer->match(stem);
            if (match.hasMatch()) {
                stem = match.captured(1);
                found = true;
                break;
            }
        }
        if (!found)
            break;
        peeled = true;
    }
    if (!peeled)
        return std::nullopt;
    return stem + QStringLiteral(".xml");
}

std::vector<std::string> MergeInTimeOrder(const std::vector<std::string>& main,
                                          const std::vector<std::string>& copy)
{
    std::vector<std::string> left = main;
    std::vector<std::string> right = copy;
    std::stable_sort(left.begin(), left.end());
    std::stable_sort(right.begin(), right.end());
    // The sorted union of two multisets: each clock time as often as the
    // side holding it more often.
    std::vector<std::string> merged;
    std::set_union(left.begin(), left.end(), right.begin(), right.end(),
                   std::back_inserter(merged));
    return merged;
}

struct ConflictCopies::Copy
{
    QString path;
    FileStamp stamp;
    // None when the copy cannot be read.
    std::unique_ptr<DataDocument> document;
    QString reason;
    // Days merged, equal or settled; `doneWritten` when "<copy>.merged-days"
    // holds them all.
    std::set<std::string> done;
    bool doneWritten = true;
    std::vector<ConflictDay> conflicts;
    // A Merge has looked at this copy since it was read.
    bool merged = false;
    // Finish could not move it or write its days: only a real save tries
    // again, so that a folder that refuses is not written every second.
    bool stuck = false;

    QString DonePath() const { return path + kDoneSuffix; }
};

ConflictCopies::ConflictCopies(const QString& dataPath)
{
    const QFileInfo info(dataPath);
    m_folder = info.path();
    m_dataName = info.fileName();
}

ConflictCopies::~ConflictCopies() = default;

QString ConflictCopies::MergedFolderName()
{
    return QStringLiteral("ClockmarkData.merged");
}

bool ConflictCopies::FolderChanged() const
{
    return StatFile(QFile::encodeName(m_folder)) != m_folderStamp;
}

void ConflictCopies::ReadDone(Copy& copy) const
{
    copy.done.clear();
    copy.doneWritten = true;
    // Never through a link, which could name days as merged that are not.
    QByteArray bytes;
    QString reason;
    struct stat st
    {};
    if (::lstat(QFile::encodeName(copy.DonePath()).constData(), &st) != 0 || !S_ISREG(st.st_mode) ||
        PlainFile::ReadAll(copy.DonePath(), 1 << 20, bytes, reason) != PlainFile::Read::Done)
        return;
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    while (!file.atEnd()) {
        const std::string line = file.readLine(64).trimmed().toStdString();
        if (ParseDayKey(line))
            copy.done.insert(line);
    }
}

void ConflictCopies::Scan()
{
    m_folderStamp = StatFile(QFile::encodeName(m_folder));
    std::set<QString> present;
    if (m_folderStamp.exists) {
        // No name filter: Qt makes one a regular expression, which costs
        // every start the pattern library; ConflictCopyOf looks at the names.
        const QStringList names = QDir(m_folder).entryList(QDir::Files | QDir::Hidden);
        for (const QString& name : names) {
            if (ConflictCopyOf(name) == m_dataName)
                present.insert(m_folder + QLatin1Char('/') + name);
        }
        ListUnreadableNames(present);
    }
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        if (present.count(it->first) == 0)
            it = m_copies.erase(it);
        else
            ++it;
    }
    for (const QString& path : present) {
        const QByteArray encoded = QFile::encodeName(path);
        std::unique_ptr<Copy>& copy = m_copies[path];
        if (copy && StatFile(encoded) == copy->stamp)
            continue;
        copy = std::make_unique<Copy>();
        copy->path = path;
        if (const auto unreadable = m_unreadableNames.find(path);
            unreadable != m_unreadableNames.end()) {
            copy->reason = ConflictCopiesText::tr("the name is not valid UTF-8");
            continue;
        }
        // A copy is never read through a link: it would bring in days from
        // outside the data folder.
        struct stat st
        {};
        if (::lstat(encoded.constData(), &st) == 0 && S_ISLNK(st.st_mode)) {
            copy->stamp = StatFile(encoded);
            copy->reason =
                ConflictCopiesText::tr("it is a symbolic link; linked copies are never merged");
            continue;
        }
        FileSnapshot snapshot = TakeSnapshot(encoded);
        copy->stamp = snapshot.stamp;
        ReadDone(*copy);
        if (snapshot.kind != FileSnapshot::Kind::Parsed) {
            copy->reason = snapshot.reason.empty()
                               ? ConflictCopiesText::tr("it is not a file that can be read")
                               : QString::fromStdString(snapshot.reason);
            continue;
        }
        if (!snapshot.document->HasDayList()) {
            copy->reason = ConflictCopiesText::tr("it holds no \"TimeList\"");
            continue;
        }
        // Read whole or not at all: a copy with one time that cannot be
        // read is never merged half-way.
        for (const std::string& key : snapshot.document->DayKeys()) {
            for (const std::string& text :
                 snapshot.document->ReadDay(key).value_or(std::vector<std::string>{})) {
                if (!NormalClock(text) && copy->reason.isEmpty())
                    copy->reason =
                        ConflictCopiesText::tr("the time \"%1\" stored for %2 cannot be read")
                            .arg(QString::fromStdString(text).trimmed().left(64),
                                 QString::fromStdString(key));
            }
        }
        if (copy->reason.isEmpty())
            copy->document = std::move(snapshot.document);
    }
}

void ConflictCopies::ListUnreadableNames(std::set<QString>& present)
{
    // Qt cannot give back a name that is no valid UTF-8 (it becomes U+FFFD,
    // and that name does not exist): look at the bytes, and report such a
    // copy instead of passing over it in silence.
    m_unreadableNames.clear();
    DIR* dir = ::opendir(QFile::encodeName(m_folder).constData());
    if (!dir)
        return;
    const QByteArray data = QFile::encodeName(m_dataName);
    const QByteArray stem = data.endsWith(".xml") ? data.chopped(4) : data;
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        if (QString::fromUtf8(name).toUtf8() == name || !name.startsWith(stem) ||
            !name.endsWith(".xml") || !name.contains("conflict"))
            continue;
        const QString shown = m_folder + QLatin1Char('/') + ShownName(name);
        m_unreadableNames.insert(shown);
        present.insert(shown);
    }
    ::closedir(dir);
}

std::vector<std::string>
ConflictCopies::Merge(DataDocument& main,
                      const std::function<void(const std::string&)>& beforeChange)
{
    const auto willChange = [&beforeChange](const std::string& key) {
        if (beforeChange)
            beforeChange(key);
        return true;
    };
    std::vector<std::string> changed;
    for (auto& [path, copy] : m_copies) {
        if (!copy->document)
            continue;
        copy->conflicts.clear();
        copy->merged = true;
        std::set<std::string> seen;
        for (const std::string& key : copy->document->DayKeys()) {
            // A key found twice: the first day is the one a reader finds.
            if (!seen.insert(key).second || copy->done.count(key) != 0)
                continue;
            const std::vector<std::string> theirs = NormalDay(*copy->document->ReadDay(key));
            const std::optional<std::vector<std::string>> stored = main.ReadDay(key);
            bool done = true;
            if (!stored) {
                if (!theirs.empty() && willChange(key) && main.CopyDay(key, *copy->document))
                    changed.push_back(key);
            } else {
                const std::vector<std::string> ours = NormalDay(*stored);
                if (ours == theirs || StartsWith(ours, theirs)) {
                    // Nothing to take.
                } else if (StartsWith(theirs, ours)) {
                    if (willChange(key) && main.CopyDay(key, *copy->document))
                        changed.push_back(key);
                } else {
                    copy->conflicts.push_back({key, ours, theirs});
                    done = false;
                }
            }
            if (done) {
                copy->done.insert(key);
                copy->doneWritten = false;
            }
        }
        std::sort(copy->conflicts.begin(), copy->conflicts.end(),
                  [](const ConflictDay& a, const ConflictDay& b) { return a.day < b.day; });
    }
    return changed;
}

bool ConflictCopies::HasWorkToFinish() const
{
    return std::any_of(m_copies.begin(), m_copies.end(), [](const auto& entry) {
        const Copy& copy = *entry.second;
        return copy.document && copy.merged && !copy.stuck &&
               (copy.conflicts.empty() || !copy.doneWritten);
    });
}

QStringList ConflictCopies::Finish()
{
    QStringList problems;
    const QString mergedFolder = m_folder + QLatin1Char('/') + MergedFolderName();
    for (auto it = m_copies.begin(); it != m_copies.end();) {
        Copy& copy = *it->second;
        if (!copy.document || !copy.merged) {
            ++it;
            continue;
        }
        if (copy.conflicts.empty()) {
            if (!MakeRealFolder(mergedFolder) || !MoveInto(copy.path, mergedFolder)) {
                problems << ConflictCopiesText::tr(
                                "The conflict copy \"%1\" is merged but could not be moved into "
                                "\"%2\".")
                                .arg(QDir::toNativeSeparators(copy.path),
                                     QDir::toNativeSeparators(mergedFolder));
                copy.stuck = true;
                ++it;
                continue;
            }
            // What was done with a copy that is gone means nothing any more.
            QFile::remove(copy.DonePath());
            it = m_copies.erase(it);
            continue;
        }
        if (!copy.doneWritten) {
            std::string text;
            for (const std::string& day : copy.done)
                text += day + '\n';
            QString error;
            copy.doneWritten =
                AtomicFile::Write(copy.DonePath(), text, &error, AtomicFile::Links::Refuse);
            copy.stuck = !copy.doneWritten;
            if (!copy.doneWritten)
                problems << ConflictCopiesText::tr("Could not note the merged days of \"%1\": %2")
                                .arg(QDir::toNativeSeparators(copy.path), error);
        }
        ++it;
    }
    return problems;
}

std::vector<ConflictCopyState> ConflictCopies::Waiting() const
{
    std::vector<ConflictCopyState> waiting;
    for (const auto& [path, copy] : m_copies) {
        ConflictCopyState state;
        state.path = path;
        state.readable = static_cast<bool>(copy->document);
        state.reason = copy->reason;
        state.conflicts = copy->conflicts;
        waiting.push_back(std::move(state));
    }
    return waiting;
}

int ConflictCopies::ConflictCount() const
{
    int count = 0;
    for (const auto& [path, copy] : m_copies)
        count += static_cast<int>(copy->conflicts.size());
    return count;
}

std::optional<ConflictDay> ConflictCopies::Settle(const std::string& day,
                                                  const DataDocument*& copyDocument)
{
    for (auto& [path, copy] : m_copies) {
        const auto found =
            std::find_if(copy->conflicts.begin(), copy->conflicts.end(),
                         [&day](const ConflictDay& conflict) { return conflict.day == day; });
        if (found == copy->conflicts.end())
            continue;
        ConflictDay settled = *found;
        copy->conflicts.erase(found);
        copy->done.insert(day);
        copy->doneWritten = false;
        copyDocument = copy->document.get();
        return settled;
    }
    return std::nullopt;
}
