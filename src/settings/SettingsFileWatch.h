#pragma once

#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>

// Tells when the settings file may have changed on disk: written by the
// settings sheet, by `clockmark settings` or by another program. QSettings
// replaces the file by renaming a new one onto it, which ends a watch on the
// file itself, so its folder is watched too and the file's watch is set
// again after every change. A save comes as a burst of events; Changed comes
// once, when the folder has been quiet for `settle`.
class CSettingsFileWatch final : public QObject
{
    Q_OBJECT

public:
    explicit CSettingsFileWatch(std::chrono::milliseconds settle, QObject* parent = nullptr);

    // Watches `file`, or the nearest folder above it that exists until the
    // file's own folder does (a new user's configuration folder is made by
    // the first save).
    void Watch(const QString& file);

signals:
    void Changed();

private:
    void Arm();
    void OnEvent();

    QFileSystemWatcher m_watcher;
    QTimer m_settle;
    QString m_file;
};
