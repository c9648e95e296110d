/*
 * Puts message boxes, file dialogs and the browser behind functions that a test can redirect. Each
 * function first looks for a hook of its kind and, if one is set, returns its answer without
 * opening anything. Otherwise it uses the real Qt dialog or desktop service.
 */
#include "SettingsSeams.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace {

// Holds one hook per type, so each kind needs a distinct function type: two aliases of the same
// type would share a slot.
template <typename Hook> Hook& Slot()
{
    static Hook hook;
    return hook;
}

} // namespace

void ShowSheetMessage(QWidget* parent, const QString& text)
{
    if (const auto& hook = Slot<SheetMessageHook>()) {
        hook(text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Clockmark"), text, QMessageBox::Ok,
                    parent);
    box.exec();
}

// Setting an empty hook brings the real message box back; the other setters work the same way.
void SetSheetMessageHook(SheetMessageHook hook)
{
    Slot<SheetMessageHook>() = std::move(hook);
}

std::optional<QString> ChooseFolder(QWidget* parent, const QString& title, const QString& start)
{
    if (const auto& hook = Slot<FolderHook>())
        return hook(title, start);
    const QString folder = QFileDialog::getExistingDirectory(parent, title, start);
    // Qt returns an empty path when the user cancels, which callers receive as no value.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

void SetFolderHook(FolderHook hook)
{
    Slot<FolderHook>() = std::move(hook);
}

std::optional<QString> ChooseDataFile(QWidget* parent, const DataFileRequest& request)
{
    if (const auto& hook = Slot<DataFileHook>())
        return hook(request);
    QFileDialog dialog(parent, request.title, request.proposedPath, request.filter);
    dialog.setAcceptMode(request.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving may name a file that does not exist yet, while opening requires an existing one.
    dialog.setFileMode(request.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void SetDataFileHook(DataFileHook hook)
{
    Slot<DataFileHook>() = std::move(hook);
}

bool OpenInBrowser(const QUrl& url)
{
    if (const auto& hook = Slot<BrowserHook>())
        return hook(url);
    return QDesktopServices::openUrl(url);
}

void SetBrowserHook(BrowserHook hook)
{
    Slot<BrowserHook>() = std::move(hook);
}
