#include "OwnWrites.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace OwnWrites {
namespace {

// Enough for the data file and a backup or two in use on the same machine.
constexpr std::size_t kKept = 8;
// A line is seven numbers; anything much longer is not one of ours.
constexpr std::size_t kMaxRecordSize = kKept * 160;

struct Entry
{
    FileStamp stamp;
    Fingerprint content;

    bool operator==(const Entry&) const = default;
};

std::string Line(const Entry& entry)
{
    char line[192];
    const int length = std::snprintf(
        line, sizeof line,
        "%" PRIu64 " %" PRIu64 " %" PRId64 " %" PRId64 " %" PRId64 " %zu %" PRIx64 "\n",
        entry.stamp.device, entry.stamp.inode, entry.stamp.size, entry.stamp.modifiedNs,
        entry.stamp.changedNs, entry.content.size, entry.content.hash);
    return std::string(line, static_cast<std::size_t>(std::max(length, 0)));
}

std::vector<Entry> ReadEntries(const QByteArray& path)
{
    std::vector<Entry> entries;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return entries;
    std::string bytes(kMaxRecordSize, '\0');
    const ssize_t got = ::read(fd, bytes.data(), bytes.size());
    ::close(fd);
    if (got <= 0)
        return entries;
    bytes.resize(static_cast<std::size_t>(got));
    std::size_t start = 0;
    // Only whole lines count: a record cut short by a crash tells nothing.
    for (std::size_t end = bytes.find('\n'); end != std::string::npos && entries.size() < kKept;
         start = end + 1, end = bytes.find('\n', start)) {
        const std::string line = bytes.substr(start, end - start);
        Entry entry;
        entry.stamp.exists = true;
        entry.content.known = true;
        int used = 0;
        if (std::sscanf(
                line.c_str(),
                "%" SCNu64 " %" SCNu64 " %" SCNd64 " %" SCNd64 " %" SCNd64 " %zu %" SCNx64 "%n",
                &entry.stamp.device, &entry.stamp.inode, &entry.stamp.size, &entry.stamp.modifiedNs,
                &entry.stamp.changedNs, &entry.content.size, &entry.content.hash, &used) == 7 &&
            static_cast<std::size_t>(used) == line.size())
            entries.push_back(entry);
    }
    return entries;
}

QString RecordPath()
{
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache))
        cache = QDir::homePath() + QStringLiteral("/.cache");
    return cache + QStringLiteral("/Clockmark/own-writes");
}

} // namespace

bool Knows(const FileStamp& stamp, const Fingerprint& content)
{
    if (!stamp.exists || !content.known)
        return false;
    const Entry wanted{stamp, content};
    for (const Entry& entry : ReadEntries(QFile::encodeName(RecordPath()))) {
        if (entry == wanted)
            return true;
    }
    return false;
}

void Record(const FileStamp& stamp, const Fingerprint& content)
{
    if (!stamp.exists || !content.known)
        return;
    const QString path = RecordPath();
    const QByteArray encoded = QFile::encodeName(path);
    const Entry added{stamp, content};
    std::string bytes = Line(added);
    std::size_t kept = 1;
    for (const Entry& entry : ReadEntries(encoded)) {
        if (kept == kKept)
            break;
        if (entry == added ||
            (entry.stamp.device == stamp.device && entry.stamp.inode == stamp.inode))
            continue;
        bytes += Line(entry);
        ++kept;
    }
    // A cache: no flush to disk. Written beside and renamed, so that a reader
    // sees the old record or the new one; a failure leaves the old one, which
    // no longer matches the new file.
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder))
        return;
    const QByteArray temporary = encoded + ".tmp" + QByteArray::number(::getpid());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const bool written =
        ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    ::close(fd);
    if (!written || ::rename(temporary.constData(), encoded.constData()) != 0)
        ::unlink(temporary.constData());
}

} // namespace OwnWrites
