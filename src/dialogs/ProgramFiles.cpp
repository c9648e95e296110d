/*
 * Looks for shipped files folder by folder and returns the first match as an absolute path. The
 * search by language calls FindProgramFile for each candidate name, so test folders apply to it
 * too.
 */
#include "ProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocale>

namespace {

QStringList& TestFolders()
{
    static QStringList folders;
    return folders;
}

} // namespace

QString ProgramFolder()
{
    // applicationDirPath needs an application object; without one, only test folders can be
    // searched.
    return QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
}

QString FindProgramFile(const QString& name)
{
    QStringList folders = TestFolders();
    if (folders.isEmpty()) {
        const QString folder = ProgramFolder();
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

QString FindProgramFileInLanguage(const QString& stem, const QString& suffix)
{
    for (const QString& language : QLocale().uiLanguages()) {
        const QString code = language.left(2).toLower();
        // The plain file is the English one, so languages ranked after English are not tried: with
        // "de-AT", "en", "fr" only the "_de" file comes before it.
        if (code == QLatin1String("en"))
            break;
        const QString translated = FindProgramFile(stem + u'_' + code + suffix);
        if (!translated.isEmpty())
            return translated;
    }
    return FindProgramFile(stem + suffix);
}

void SetProgramFileFolders(const QStringList& folders)
{
    TestFolders() = folders;
}
