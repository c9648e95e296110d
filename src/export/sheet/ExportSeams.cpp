#include "ExportSeams.h"

#include <QDesktopServices>
#include <QFileDialog>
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

} // namespace

std::optional<QString> ChooseSaveFile(QWidget* parent, const SaveFileRequest& request)
{
    if (const SaveFileHook& hook = SaveHook())
        return hook(request);
    QFileDialog dialog(parent, request.title, request.proposedPath, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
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
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void SetOpenFileHook(OpenFileHook hook)
{
    OpenHook() = std::move(hook);
}
