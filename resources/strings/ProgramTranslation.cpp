/*
 * Looks for a folder of program catalogues, then loads translators and hands them to the running
 * application, one for the program's texts and one for Qt's. Both installers need the application
 * object to exist already and return false without one.
 */
#include "ProgramTranslation.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

QString FindTranslationFolder(const QString& programFolder)
{
    // With an empty folder the first candidate would become "/translations" at the root of the
    // file system.
    if (programFolder.isEmpty())
        return {};
    const QString candidates[] = {
        programFolder + QStringLiteral("/translations"),
        programFolder + QStringLiteral("/../share/clockmark/translations"),
    };
    // The first directory that exists wins, even if it holds no catalogue for the wanted locale;
    // the second is then not tried.
    for (const QString& folder : candidates) {
        if (QFileInfo(folder).isDir())
            return QFileInfo(folder).canonicalFilePath();
    }
    return {};
}

bool InstallProgramTranslation(const QString& programFolder, const QLocale& locale)
{
    // The source texts are what the C locale shows: nothing to look for.
    if (locale.language() == QLocale::C)
        return false;
    auto* app = QCoreApplication::instance();
    if (!app)
        return false;
    const QString folder = FindTranslationFolder(programFolder);
    if (folder.isEmpty())
        return false;
    // Owned by the application, so it lives as long as texts are translated.
    auto* translator = new QTranslator(app);
    // QTranslator tries shorter names too: for de_DE, clockmark_de_DE.qm and then clockmark_de.qm.
    if (!translator->load(locale, QStringLiteral("clockmark"), QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool InstallQtTranslation(const QLocale& locale)
{
    auto* app = QCoreApplication::instance();
    if (!app || locale.language() == QLocale::C || locale.language() == QLocale::English)
        return false;
    auto* translator = new QTranslator(app);
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
