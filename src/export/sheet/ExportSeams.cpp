#include "ExportSeams.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

SaveFileHook& SaveHook()
{
    static SaveFileHook hook;
    return hook;
}

OpenFileHook& OpenHook()
{
    static OpenFileHook hook;
    return hook;
}

// The first pattern's suffix: "txt" for "Plain Text File  (*.txt)".
QString SuffixOfFilter(const QString& filter)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close < open)
        return {};
    const QString first = filter.mid(open + 1, close - open - 1)
                              .section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
    return QFileInfo(first).suffix();
}

#ifndef Q_OS_WIN
// One answer of xdg-mime, or nullopt when it could not be asked.
std::optional<QString> AskXdgMime(const QStringList& arguments)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), arguments);
    // A shell script reading a few files: far below a second, unless broken.
    if (!query.waitForFinished(5000) || query.exitStatus() != QProcess::NormalExit ||
        query.exitCode() != 0) {
        query.kill();
        return std::nullopt;
    }
    return QString::fromLocal8Bit(query.readAllStandardOutput()).trimmed();
}

// The desktop entry of the application the desktop opens the file with;
// empty when there is none, nullopt when xdg-mime cannot tell.
std::optional<QString> DefaultApplicationFor(const QString& path)
{
    // The two questions xdg-open asks before it starts anything. Its answer
    // cannot be waited for: it returns only when the application it started
    // ends, and with no application it falls back to any web browser.
    const std::optional<QString> type =
        AskXdgMime({QStringLiteral("query"), QStringLiteral("filetype"), path});
    if (!type || type->isEmpty())
        return std::nullopt;
    return AskXdgMime({QStringLiteral("query"), QStringLiteral("default"),
                       type->section(QLatin1Char(';'), 0, 0).trimmed()});
}
#endif

} // namespace

std::optional<QString> ChooseSaveFile(QWidget* parent, const SaveFileRequest& request)
{
    if (const SaveFileHook& hook = SaveHook())
        return hook(request);
    QFileDialog dialog(parent, request.title, request.proposedPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // A name typed without a suffix takes the one of the filter in use.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) {
                         if (const QString suffix = SuffixOfFilter(filter); !suffix.isEmpty())
                             dialog.setDefaultSuffix(suffix);
                     });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void SetSaveFileHook(SaveFileHook hook)
{
    SaveHook() = std::move(hook);
}

bool OpenInDefaultApplication(const QString& path)
{
    if (const OpenFileHook& hook = OpenHook())
        return hook(path);
#ifdef Q_OS_WIN
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
#else
    if (const std::optional<QString> application = DefaultApplicationFor(path);
        application && application->isEmpty())
        return false;
    // Started as the help is, by xdg-open itself: the desktop services of
    // some platform plugins open no documents at all. Without xdg-mime
    // nothing could be told beforehand; without xdg-open this fails.
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
#endif
}

void SetOpenFileHook(OpenFileHook hook)
{
    OpenHook() = std::move(hook);
}
