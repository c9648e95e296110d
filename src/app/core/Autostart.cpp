/*
 * Switches starting at logon on or off through one per-user entry and then clears the machine-wide
 * one. SetAutostart gets the program's path from AutostartExecutable and stores it as a registry
 * value on Windows, or as a desktop file elsewhere. The user's entry is dealt with first, and a
 * failure there returns before the machine-wide place is touched. The folder override is shared
 * state that is read when the path is built, so it has to be set before SetAutostart to count.
 */
#include "Autostart.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <QSettings>
#endif

namespace {

// Empty means no override, so setting an empty folder brings back the running program's own.
QString g_programFolder;

QString ProgramFolder()
{
    if (!g_programFolder.isEmpty())
        return g_programFolder;
    // applicationDirPath needs an application object; before one exists the folder is empty.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

#ifndef Q_OS_WIN

const QString kEntryName = QStringLiteral("clockmark.desktop");

// An Exec value for a path: quoted, with the characters that the desktop
// entry format reserves inside quotes escaped, so that a folder with blanks
// or quotes still names the one file. The format's own string escaping
// doubles every backslash once more.
QByteArray ExecValue(const QString& path)
{
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        quoted += c;
    }
    // Has to follow the loop, because the backslashes added there must be doubled too: a$b becomes
    // a\$b and then a\\$b, and a single backslash in the path ends as four.
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return '"' + quoted.toUtf8() + '"';
}

QByteArray EntryText(const QString& executable)
{
    return "[Desktop Entry]\n"
           "Type=Application\n"
           "Name=Clockmark\n"
           "Comment=Personal work-time clock\n"
           "Exec=" +
           ExecValue(executable) +
           "\n"
           "Icon=clockmark\n"
           "Terminal=false\n"
           "X-GNOME-Autostart-enabled=true\n";
}

QString ConfigFolder(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    // A variable set to nothing counts as unset, so the fallback serves both cases.
    return value.isEmpty() ? fallback : value;
}

bool WriteUserEntry(const QString& path, const QString& executable)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // QSaveFile writes to a temporary file and replaces the entry only in commit, so a failed open
    // or write leaves the old entry whole.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(EntryText(executable)) >= 0 &&
           file.commit();
}

#endif

} // namespace

QString AutostartExecutable()
{
    return QDir::toNativeSeparators(ProgramFolder() + QLatin1Char('/') +
#ifdef Q_OS_WIN
                                    QStringLiteral("Clockmark.exe")
#else
                                    QStringLiteral("clockmark")
#endif
    );
}

void SetAutostartProgramFolder(const QString& folder)
{
    g_programFolder = folder;
}

#ifdef Q_OS_WIN

namespace {
const QString kRunKey =
    QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
const QString kMachineRunKey =
    QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows\\CurrentVersion\\Run");
} // namespace

QString UserAutostartEntry()
{
    return kRunKey + QStringLiteral("\\Clockmark");
}

QString MachineAutostartEntry()
{
    return kMachineRunKey + QStringLiteral("\\Clockmark");
}

bool SetAutostart(bool enabled)
{
    QSettings run(kRunKey, QSettings::NativeFormat);
    if (enabled) {
        run.setValue(QStringLiteral("Clockmark"), AutostartExecutable());
    } else {
        if (!run.contains(QStringLiteral("Clockmark")))
            return false;
        run.remove(QStringLiteral("Clockmark"));
    }
    // The status is read after sync, so that an error in writing the change out is seen here.
    run.sync();
    if (run.status() != QSettings::NoError)
        return false;
    QSettings machine(kMachineRunKey, QSettings::NativeFormat);
    // Without the right to write there, the machine-wide value stays and the result is still true:
    // only the user's entry decides it.
    if (machine.isWritable()) {
        machine.remove(QStringLiteral("Clockmark"));
        machine.sync();
    }
    return true;
}

#else

QString UserAutostartEntry()
{
    const QString config =
        ConfigFolder("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config"));
    return config + QStringLiteral("/autostart/") + kEntryName;
}

QString MachineAutostartEntry()
{
    const QString dirs = ConfigFolder("XDG_CONFIG_DIRS", QStringLiteral("/etc/xdg"));
    // The variable may list several folders parted by colons, and the first is taken:
    // "/etc/a:/etc/b" gives "/etc/a/autostart/clockmark.desktop".
    return dirs.section(QLatin1Char(':'), 0, 0) + QStringLiteral("/autostart/") + kEntryName;
}

bool SetAutostart(bool enabled)
{
    const QString user = UserAutostartEntry();
    const bool done = enabled ? WriteUserEntry(user, AutostartExecutable()) : QFile::remove(user);
    if (!done)
        return false;
    // Removed whatever the choice: a machine-wide entry would start the
    // program for a user who switched it off.
    const QString machine = MachineAutostartEntry();
    // Deleting a file takes write permission on its folder, not on the file, so the folder is what
    // gets tested.
    if (QFileInfo(machine).isFile() && QFileInfo(QFileInfo(machine).absolutePath()).isWritable())
        QFile::remove(machine);
    return true;
}

#endif
