#include "DialogOwner.h"

#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QEventLoop>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {

QPointer<QWidget>& RegisteredOwner()
{
    static QPointer<QWidget> owner;
    return owner;
}

} // namespace

void SetDialogOwner(QWidget* owner)
{
    RegisteredOwner() = owner;
}

QWidget* DialogOwner()
{
    // While a modal window is open (the settings sheet asks from its pages),
    // a question owned by the main window would be blocked along with it.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (QWidget* owner = RegisteredOwner())
        return owner;
    return QApplication::activeWindow();
}

QWidget* UsableOwner(QWidget* owner)
{
    if (!owner)
        return nullptr;
    QWidget* window = owner->window();
    return window->isVisible() && !window->isMinimized() ? window : nullptr;
}

void CentreOverOwner(QWidget* dialog, QWidget* owner)
{
    dialog->ensurePolished();
    if (QLayout* layout = dialog->layout())
        layout->activate();
    dialog->adjustSize();

    owner = UsableOwner(owner);
    QScreen* screen = owner ? owner->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    const QPoint centre = owner ? owner->frameGeometry().center() : area.center();

    const QSize size = dialog->size();
    int x = centre.x() - size.width() / 2;
    int y = centre.y() - size.height() / 2;
    if (area.isValid()) {
        x = std::max(area.left(), std::min(x, area.right() + 1 - size.width()));
        y = std::max(area.top(), std::min(y, area.bottom() + 1 - size.height()));
    }
    dialog->move(x, y);
}

int ShowAndRunOwnLoop(QDialog* dialog, const std::function<void()>& whenRunning)
{
    dialog->setResult(0);
    // A window that is mapped now comes up on top anyway; one already shown
    // is brought forward.
    if (dialog->isVisible())
        dialog->raise();
    dialog->show();
    dialog->activateWindow();

    QPointer<QDialog> guard(dialog);
    QEventLoop loop;
    QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
    QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (whenRunning)
        QTimer::singleShot(0, dialog, whenRunning);
    loop.exec();
    if (!guard)
        return 2;
    // The loop also ends when the application quits with the dialog still open.
    if (guard->isVisible())
        guard->hide();
    // A further answer a dialog added (3 or more) comes back as it is.
    const int result = guard->result();
    if (result >= 3)
        return result;
    return result == QDialog::Accepted ? 1 : 2;
}
