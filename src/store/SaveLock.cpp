#include "SaveLock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSysInfo>
#include <QThread>
#include <algorithm>
#include <sys/stat.h>

namespace {

std::timed_mutex g_inProcess;

// Seconds since 1970 at which the system started; 0 when unknown.
qint64 BootTime()
{
    static const qint64 bootTime = [] {
        QFile stat(QStringLiteral("/proc/stat"));
        if (!stat.open(QIODevice::ReadOnly))
            return qint64{0};
        for (const QByteArray& line : stat.readAll().split('\n')) {
            if (line.startsWith("btime "))
                return line.mid(6).trimmed().toLongLong();
        }
        return qint64{0};
    }();
    return bootTime;
}

bool PredatesBoot(const QString& path)
{
    const qint64 boot = BootTime();
    struct stat st
    {};
    return boot > 0 && ::stat(QFile::encodeName(path).constData(), &st) == 0 &&
           static_cast<qint64>(st.st_mtim.tv_sec) < boot;
}

} // namespace

SaveLock::SaveLock(const QString& dataPath)
    : m_path(dataPath + QStringLiteral(".lock")), m_file(m_path),
      m_inProcess(g_inProcess, std::defer_lock)
{
    // Never by age: a program that is merely stopped must be waited for.
    m_file.setStaleLockTime(std::chrono::milliseconds(0));
}

SaveLock::~SaveLock()
{
    // The file first: once the mutex is free, another thread of ours takes a
    // lock file naming this process for a stale one.
    if (m_file.isLocked())
        m_file.unlock();
}

bool SaveLock::Acquire(std::chrono::milliseconds timeout)
{
    const QDeadlineTimer deadline(timeout);
    if (!m_inProcess.try_lock_for(timeout))
        return false;
    // QLockFile's own waiting starts at 100 ms, far too coarse for saves that
    // take a few milliseconds.
    unsigned long pause = 1;
    for (;;) {
        if (m_file.tryLock(std::chrono::milliseconds(0)))
            return true;
        if (m_file.error() != QLockFile::LockFailedError)
            return false;
        if (TakeOverStale())
            continue;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(
            std::min<unsigned long>(pause, static_cast<unsigned long>(deadline.remainingTime())));
        pause = std::min<unsigned long>(pause * 2, 50);
    }
}

bool SaveLock::TakeOverStale()
{
    const auto stale = [this] {
        qint64 pid = 0;
        QString host;
        QString application;
        if (!m_file.getLockInfo(&pid, &host, &application))
            return false;
        if (!host.isEmpty() && host != QSysInfo::machineHostName())
            return false;
        return pid == QCoreApplication::applicationPid() || PredatesBoot(m_path);
    };
    if (!stale())
        return false;
    // Two processes must not both remove it: the second would remove the
    // lock the first has just taken.
    QLockFile guard(m_path + QStringLiteral(".rmlock"));
    if (!guard.tryLock(std::chrono::milliseconds(0)))
        return false;
    return stale() && m_file.removeStaleLockFile();
}

QString SaveLock::HolderDescription() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_file.error() != QLockFile::LockFailedError ||
        !m_file.getLockInfo(&pid, &host, &application))
        return {};
    return QCoreApplication::translate("CXmlDataHandler",
                                       "The data file is locked by another program (%1, process "
                                       "%2) that does not finish its work. The change was not "
                                       "saved.")
        .arg(application)
        .arg(pid);
}
