#include "FileSnapshot.h"

#include "OwnWrites.h"
#include "PrefaultedMemory.h"

#include <QFile>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

FileStamp StampOf(const struct stat& st)
{
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = static_cast<std::uint64_t>(st.st_dev);
    stamp.inode = static_cast<std::uint64_t>(st.st_ino);
    stamp.size = static_cast<std::int64_t>(st.st_size);
    stamp.modifiedNs =
        static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    stamp.changedNs =
        static_cast<std::int64_t>(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return stamp;
}

bool ReadAll(int fd, ParseBuffer& buffer)
{
    std::size_t done = 0;
    while (done < buffer.Size()) {
        const ssize_t got = ::read(fd, buffer.Data() + done, buffer.Size() - done);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            break;
        done += static_cast<std::size_t>(got);
    }
    buffer.Truncate(done);
    return true;
}

} // namespace

FileStamp StatFile(const QByteArray& path)
{
    struct stat st
    {};
    if (::stat(path.constData(), &st) != 0)
        return {};
    return StampOf(st);
}

FileSnapshot TakeSnapshot(const QByteArray& path, const Fingerprint& known)
{
    FileSnapshot snapshot;
    // O_NONBLOCK: a FIFO put in the file's place must not hang the program.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return snapshot;
        snapshot.reason = std::strerror(errno);
        snapshot.kind = FileSnapshot::Kind::Unopenable;
        snapshot.stamp = StatFile(path);
        return snapshot;
    }
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        snapshot.reason = S_ISDIR(st.st_mode) ? "it is a folder" : "it is not a regular file";
        ::close(fd);
        snapshot.kind = FileSnapshot::Kind::Unopenable;
        snapshot.stamp = StatFile(path);
        return snapshot;
    }
    snapshot.stamp = StampOf(st);
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size > DataDocument::kMaxFileSize) {
        ::close(fd);
        snapshot.reason = "the file is larger than 32 MiB";
        snapshot.kind = FileSnapshot::Kind::Unparsable;
        return snapshot;
    }
    // The bytes and the tree built from them take about eight times the size.
    PrefaultedMemory::Expect(size * 8);
    ParseBuffer buffer(size);
    const bool read = buffer.IsValid() && ReadAll(fd, buffer);
    if (!read)
        snapshot.reason = buffer.IsValid() ? std::strerror(errno) : "out of memory";
    ::close(fd);
    if (!read) {
        snapshot.kind = FileSnapshot::Kind::Unopenable;
        return snapshot;
    }
    // The parser works in place: this is the last look at the bytes.
    snapshot.content = FingerprintOf(buffer.Data(), buffer.Size());
    if (snapshot.content == known) {
        snapshot.kind = FileSnapshot::Kind::Same;
        return snapshot;
    }
    const DataDocument::Origin origin = OwnWrites::Knows(snapshot.stamp, snapshot.content)
                                            ? DataDocument::Origin::OwnWrite
                                            : DataDocument::Origin::Unknown;
    auto document = std::make_unique<DataDocument>();
    const DataDocument::LoadResult loaded =
        document->Load(std::move(buffer), &snapshot.reason, origin);
    PrefaultedMemory::Trim();
    if (loaded != DataDocument::LoadResult::Ok) {
        snapshot.kind = FileSnapshot::Kind::Unparsable;
        return snapshot;
    }
    snapshot.kind = FileSnapshot::Kind::Parsed;
    snapshot.document = std::move(document);
    return snapshot;
}

namespace {

// Tries "<path>.<label>-<stamp>", then with "-2", "-3", ...; `place` returns 0
// when it made the name, EEXIST when the name is taken, or another errno.
template <typename Place>
QString PlaceBeside(const QString& path, const QString& label, const QString& stamp, Place place)
{
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        QString name = path + QLatin1Char('.') + label + QLatin1Char('-') + stamp;
        if (attempt > 1)
            name += QLatin1Char('-') + QString::number(attempt);
        const int error = place(QFile::encodeName(name));
        if (error == 0)
            return name;
        if (error != EEXIST)
            return {};
    }
    return {};
}

} // namespace

QString KeepAside(const QString& path, const QString& stamp)
{
    const QByteArray from = QFile::encodeName(path);
    struct stat st
    {};
    // A damaged file keeps its place until the new one replaces it: a second
    // name first, so that no moment (a kill, a failed save) leaves no data file.
    if (::lstat(from.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return KeepCopy(path, QStringLiteral("unreadable"), stamp);
    // Something else in the file's place (a folder) is moved out of the way.
    return PlaceBeside(path, QStringLiteral("unreadable"), stamp, [&from](const QByteArray& to) {
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return 0;
        if (errno != EINVAL && errno != ENOSYS)
            return errno;
        // A file system without the no-replace rename: check first. The lock
        // of the data file keeps other copies of the program out meanwhile.
        struct stat there
        {};
        if (::lstat(to.constData(), &there) == 0)
            return EEXIST;
        return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
    });
}

QString KeepCopy(const QString& path, const QString& label, const QString& stamp)
{
    const QByteArray from = QFile::encodeName(path);
    return PlaceBeside(path, label, stamp, [&path, &from](const QByteArray& to) {
        // A data file that is a symbolic link keeps its content in the file it
        // points to, which is what a save replaces: link that file.
        if (::linkat(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), AT_SYMLINK_FOLLOW) == 0)
            return 0;
        if (errno == EEXIST || errno == ENOENT || errno == EACCES || errno == ENOSPC)
            return errno;
        // No hard links here (a FAT or network share): copy, which never
        // replaces an existing file either.
        struct stat st
        {};
        if (::lstat(to.constData(), &st) == 0)
            return EEXIST;
        return QFile::copy(path, QFile::decodeName(to)) ? 0 : EIO;
    });
}
