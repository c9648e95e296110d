/*
 * Looks up shipped files by name in a short list of folders and returns the first match, with the
 * folder list replaceable as a whole.
 */
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QStringList& TestFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

QString ProgramFolder()
{
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString FindProgramFile(const QString& name)
{
    QStringList folders = TestFolders();
    if (folders.isEmpty()) {
        const QString folder = ProgramFolder();
        // Going on with an empty folder would search "/../share/clockmark", counted from the root
        // of the file system.
        if (folder.isEmpty())
            return {};
        folders = {folder, folder + QStringLiteral("/../share/clockmark")};
    }
    for (const QString& folder : std::as_const(folders)) {
        const QFileInfo file(QDir(folder), name);
        if (file.isFile())
            return file.absoluteFilePath();
    }
    return {};
}

void SetProgramFileFolders(const QStringList& folders)
{
    TestFolders() = folders;
}
