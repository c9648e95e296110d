#include "SettingsFileWatch.h"

#include <QDir>
#include <QFileInfo>

CSettingsFileWatch::CSettingsFileWatch(std::chrono::milliseconds settle, QObject* parent)
    : QObject(parent)
{
    m_settle.setSingleShot(true);
    m_settle.setInterval(settle);
    connect(&m_settle, &QTimer::timeout, this, &CSettingsFileWatch::Changed);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, &CSettingsFileWatch::OnEvent);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, &CSettingsFileWatch::OnEvent);
}

void CSettingsFileWatch::Watch(const QString& file)
{
    m_file = QFileInfo(file).absoluteFilePath();
    Arm();
}

void CSettingsFileWatch::Arm()
{
    if (m_file.isEmpty())
        return;
    QStringList wanted;
    const QFileInfo file(m_file);
    if (file.exists())
        wanted << m_file;
    QDir folder = file.absoluteDir();
    while (!folder.exists() && !folder.isRoot())
        folder.setPath(QFileInfo(folder.absolutePath()).absolutePath());
    wanted << folder.absolutePath();

    // Set afresh each time: a file replaced by a rename keeps its name in
    // the watcher's list while the watch went with the old file. What
    // changes between the two calls is read all the same: Changed comes
    // after this, and the reader looks at the file as it is then.
    const QStringList watched = m_watcher.files() + m_watcher.directories();
    if (!watched.isEmpty())
        m_watcher.removePaths(watched);
    m_watcher.addPaths(wanted);
}

void CSettingsFileWatch::OnEvent()
{
    Arm();
    m_settle.start();
}
