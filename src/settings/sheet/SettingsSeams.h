#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <optional>

class QWidget;

// The settings sheet's ways out to the desktop, each with a seam through
// which a test answers in place of the user or the desktop.

// The program's message box: an OK button, no icon, the program's name as
// its title. Waits until it is closed.
void ShowSheetMessage(QWidget* parent, const QString& text);
using SheetMessageHook = std::function<void(const QString& text)>;
void SetSheetMessageHook(SheetMessageHook hook);

// A folder picker starting at `start`; nullopt when cancelled.
std::optional<QString> ChooseFolder(QWidget* parent, const QString& title, const QString& start);
using FolderHook =
    std::function<std::optional<QString>(const QString& title, const QString& start)>;
void SetFolderHook(FolderHook hook);

struct DataFileRequest
{
    // A save dialog asks before replacing a file; an open dialog takes only
    // files that exist.
    bool save = false;
    QString title;
    QString filter;
    QString defaultSuffix;
    // A proposed file in the folder the dialog starts in.
    QString proposedPath;
};
std::optional<QString> ChooseDataFile(QWidget* parent, const DataFileRequest& request);
using DataFileHook = std::function<std::optional<QString>(const DataFileRequest&)>;
void SetDataFileHook(DataFileHook hook);

// Opens an address in the desktop's default browser; false when nothing could
// be started.
bool OpenInBrowser(const QUrl& url);
using BrowserHook = std::function<bool(const QUrl&)>;
void SetBrowserHook(BrowserHook hook);
