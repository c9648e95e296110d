#pragma once

#include <QString>
#include <functional>
#include <optional>

class QWidget;

// What the save dialog of an export is opened with.
struct SaveFileRequest
{
    QString title;
    // One filter or several, separated by ";;"; the first is selected.
    QString filter;
    // Of the first filter; a name typed without one takes the suffix of the
    // filter in use.
    QString defaultSuffix;
    // Where the dialog starts: a folder, or a proposed file in one.
    QString proposedPath;
};

// The file the user picked in a save dialog that asks before overwriting,
// or nullopt when the dialog was cancelled.
std::optional<QString> ChooseSaveFile(QWidget* parent, const SaveFileRequest& request);

// Test seam: while set, answers every save dialog in place of the user.
using SaveFileHook = std::function<std::optional<QString>(const SaveFileRequest&)>;
void SetSaveFileHook(SaveFileHook hook);

// Opens a file in the desktop's default application for it; false when the
// desktop has no application for its type (as xdg-mime tells) or nothing
// could be started.
bool OpenInDefaultApplication(const QString& path);

// Test seam: while set, is called in place of starting an application.
using OpenFileHook = std::function<bool(const QString& path)>;
void SetOpenFileHook(OpenFileHook hook);
