#include "FileSnapshot.h"

#include <QFile>
#include <bit>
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

std::uint64_t Load64(const char* data)
{
    std::uint64_t word = 0;
    std::memcpy(&word, data, sizeof word);
    return word;
}

__extension__ typedef unsigned __int128 Product;

// Bytes of 0x80 and above, which no ASCII text matches word for word.
constexpr std::uint64_t kSecret[4] = {0xA0761D6478BD642FULL, 0xE7037ED1A0B428DBULL,
                                      0x8EBC6AF09C88C6E3ULL, 0x989CD5A5F3B5C4A9ULL};

std::uint64_t Mix(std::uint64_t a, std::uint64_t b)
{
    const Product product = static_cast<Product>(a) * b;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
}

// A 64-bit hash in the manner of wyhash: sixteen bytes per wide multiply, in
// three independent lanes, so that a file of half a megabyte takes about a
// hundred and fifty thousand instructions. It tells files apart by chance,
// not against an adversary, which is all a fingerprint needs.
std::uint64_t HashBytes(const char* data, std::size_t size)
{
    const char* p = data;
    std::size_t left = size;
    std::uint64_t seed = Mix(size ^ kSecret[0], kSecret[1]);
    if (left > 48) {
        std::uint64_t lane1 = seed;
        std::uint64_t lane2 = seed;
        do {
            seed = Mix(Load64(p) ^ kSecret[1], Load64(p + 8) ^ seed);
            lane1 = Mix(Load64(p + 16) ^ kSecret[2], Load64(p + 24) ^ lane1);
            lane2 = Mix(Load64(p + 32) ^ kSecret[3], Load64(p + 40) ^ lane2);
            p += 48;
            left -= 48;
        } while (left > 48);
        seed ^= lane1 ^ lane2;
    }
    while (left > 16) {
        seed = Mix(Load64(p) ^ kSecret[1], Load64(p + 8) ^ seed);
        p += 16;
        left -= 16;
    }
    // The last sixteen bytes or fewer, zero-padded; the size went into the seed.
    char tail[16] = {};
    if (left > 0)
        std::memcpy(tail, p, left);
    seed = Mix(Load64(tail) ^ kSecret[1], Load64(tail + 8) ^ seed);
    return Mix(seed ^ kSecret[2], kSecret[0] ^ size);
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

Fingerprint FingerprintOf(const char* data, std::size_t size)
{
    return {true, size, HashBytes(data, size)};
}

FileSnapshot TakeSnapshot(const QByteArray& path, const Fingerprint& known)
{
    FileSnapshot snapshot;
    // O_NONBLOCK: a FIFO put in the file's place must not hang the program.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return snapshot;
        snapshot.kind = FileSnapshot::Kind::Unopenable;
        snapshot.stamp = StatFile(path);
        return snapshot;
    }
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        snapshot.kind = FileSnapshot::Kind::Unopenable;
        snapshot.stamp = StatFile(path);
        return snapshot;
    }
    snapshot.stamp = StampOf(st);
    const auto size = static_cast<std::size_t>(st.st_size);
    if (size > DataDocument::kMaxFileSize) {
        ::close(fd);
        snapshot.kind = FileSnapshot::Kind::Unparsable;
        return snapshot;
    }
    // Room to grow: a punch adds a few dozen bytes to a document kept as its
    // bytes, and pages of the room that are never written cost nothing.
    ParseBuffer buffer(size, 4096 + size / 64);
    const bool read = buffer.IsValid() && ReadAll(fd, buffer);
    ::close(fd);
    if (!read) {
        snapshot.kind = FileSnapshot::Kind::Unopenable;
        return snapshot;
    }
    snapshot.content = FingerprintOf(buffer.Data(), buffer.Size());
    if (known.known && snapshot.content == known) {
        snapshot.kind = FileSnapshot::Kind::Same;
        return snapshot;
    }
    auto document = std::make_unique<DataDocument>();
    if (document->Load(std::move(buffer)) != DataDocument::LoadResult::Ok) {
        snapshot.kind = FileSnapshot::Kind::Unparsable;
        return snapshot;
    }
    snapshot.kind = FileSnapshot::Kind::Parsed;
    snapshot.document = std::move(document);
    return snapshot;
}

QString KeepAside(const QString& path, const QString& stamp)
{
    const QByteArray from = QFile::encodeName(path);
    for (int attempt = 1; attempt <= 1000; ++attempt) {
        QString name = path + QStringLiteral(".unreadable-") + stamp;
        if (attempt > 1)
            name += QLatin1Char('-') + QString::number(attempt);
        const QByteArray to = QFile::encodeName(name);
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return name;
        if (errno == EEXIST)
            continue;
        if (errno != EINVAL && errno != ENOSYS)
            return {};
        // A file system without the no-replace rename: check first. The lock
        // of the data file keeps other copies of the program out meanwhile.
        struct stat st
        {};
        if (::lstat(to.constData(), &st) == 0)
            continue;
        return ::rename(from.constData(), to.constData()) == 0 ? name : QString();
    }
    return {};
}
