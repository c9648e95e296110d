/*
 * Reads whole files or file tails into byte arrays, and opens files for appending. Each path is
 * opened first and the descriptor is then checked with fstat, so the file found to be regular is
 * the very one read or written, even if the path is replaced meanwhile. The readers close their
 * descriptor on every return, while a successful append open hands it to the caller, who must
 * close it.
 */
#include "PlainFile.h"

#include <QCoreApplication>
#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Texts for people, under a context of their own for the translations.
struct PlainFileText
{
    Q_DECLARE_TR_FUNCTIONS(PlainFile)
};

QString SystemText(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

QString KindText(mode_t mode)
{
    return S_ISDIR(mode) ? PlainFileText::tr("it is a folder")
                         : PlainFileText::tr("it is not a regular file");
}

} // namespace

namespace PlainFile {

QString TooLargeText()
{
    return PlainFileText::tr("the file is too large");
}

Read ReadAll(const QString& path, std::size_t maxSize, QByteArray& bytes, QString& reason)
{
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    // Without O_NONBLOCK, opening a FIFO that has no writer would wait here, before fstat could
    // reject it.
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // Also the result for a dangling symbolic link or a missing parent folder; reason is left
        // untouched.
        if (errno == ENOENT)
            return Read::Missing;
        reason = SystemText(errno);
        return Read::Failed;
    }
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = S_ISREG(st.st_mode) ? SystemText(errno) : KindText(st.st_mode);
        ::close(fd);
        return Read::Failed;
    }
    if (static_cast<std::size_t>(st.st_size) > maxSize) {
        ::close(fd);
        reason = TooLargeText();
        return Read::Failed;
    }
    // The size from fstat is a ceiling: bytes appended later are not read, and if the file
    // shrinks, read returns 0 early and the truncate below drops the unfilled rest.
    bytes.resize(static_cast<qsizetype>(st.st_size));
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got =
            ::read(fd, bytes.data() + done, static_cast<std::size_t>(bytes.size() - done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            // Taken before close, which may overwrite errno.
            reason = SystemText(errno);
            ::close(fd);
            bytes.clear();
            return Read::Failed;
        }
        if (got == 0)
            break;
        done += got;
    }
    bytes.truncate(done);
    ::close(fd);
    return Read::Done;
}

bool ReadTail(const QString& path, qint64 maxBytes, QByteArray& bytes, bool& cut)
{
    bytes.clear();
    cut = false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // With maxBytes 300, a file of 1000 bytes is read from offset 700 and counts as cut; one of
    // 200 bytes gives -100, raised to 0, and is read whole.
    const qint64 start = std::max<qint64>(0, st.st_size - maxBytes);
    cut = start > 0;
    bytes.resize(st.st_size - start);
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::pread(fd, bytes.data() + done,
                                    static_cast<std::size_t>(bytes.size() - done), start + done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        done += got;
    }
    ::close(fd);
    bytes.truncate(done);
    // The first line read may be the end of one that began earlier.
    if (cut)
        bytes.remove(0, bytes.indexOf('\n') + 1);
    return true;
}

int OpenForAppend(const QString& path, int flags, mode_t mode, QString& reason)
{
    const QByteArray name = QFile::encodeName(path);
    // The access mode and O_APPEND must come in flags, since neither is added here. O_NOFOLLOW
    // makes the open fail with ELOOP when the last part of the path is a link.
    const int fd =
        ::open(name.constData(), flags | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, mode);
    if (fd < 0) {
        reason = errno == ELOOP
                     ? PlainFileText::tr("it is a symbolic link, which is never written through")
                     : SystemText(errno);
        return -1;
    }
    struct stat st
    {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        reason = S_ISREG(st.st_mode) ? SystemText(errno) : KindText(st.st_mode);
        ::close(fd);
        return -1;
    }
    // Regular files never block; later writes need not know it was asked.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    return fd;
}

} // namespace PlainFile
