#pragma once

#include <functional>

class QDialog;
class QWidget;

// The window that owns the program's questions and the time dialog: the modal
// window open at the time if any, else the main window once it has registered
// itself, else the active window.
void SetDialogOwner(QWidget* owner);
QWidget* DialogOwner();

// The owner's window when it can serve as a parent: shown and not minimized.
// A dialog over a hidden or minimized window (the main window living in the
// tray) gets no parent, so that no window manager hides it along with it.
QWidget* UsableOwner(QWidget* owner);

// Moves a dialog that is not shown yet to the centre of the owner, or of the
// screen's work area without a usable owner, keeping it inside the work area.
void CentreOverOwner(QWidget* dialog, QWidget* owner);

// Shows the dialog (bringing it forward when it is already shown) and runs an
// event loop of its own until the dialog is finished or destroyed, calling
// whenRunning once the loop runs. The owner is not disabled, so its timers and
// clicks keep being handled meanwhile. Returns 1 when the dialog was accepted,
// the dialog's own result when it finished with 3 or more, 2 otherwise.
int ShowAndRunOwnLoop(QDialog* dialog, const std::function<void()>& whenRunning);
