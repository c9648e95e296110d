#pragma once

#include "Clock.h"

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class CTimeDlg;
}

// Lets the user pick a new time of day for a moment, or take the computer's
// time. The date stays that of the given moment, except after "Get Computer
// Time", which takes the current date and time. Only OK changes the caller's
// moment.
class CTimeDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CTimeDlg(Moment& callersMoment, QWidget* parent = nullptr);
    ~CTimeDlg() override;

    // The text beside the picker; empty unless set.
    void SetPrompt(const QString& prompt);
    QString Prompt() const { return m_prompt; }
    // The picture beside the prompt; a number without a picture leaves it empty.
    void SetIcon(int iconId);

    // Shows the dialog and waits in its own event loop, leaving the main window
    // usable. 1 for OK (the caller's moment then holds the chosen moment), 2
    // for Cancel, Escape and the close box.
    int RunModeless();

    // The moment the picker stands on, on the date the dialog works with.
    Moment ChosenMoment() const;

    // Test seam: called once for every dialog that RunModeless shows, as soon
    // as its event loop runs. Stays installed until reset with nullptr.
    using ShownHook = std::function<void(CTimeDlg*)>;
    static void SetShownHook(ShownHook hook);

    void setVisible(bool visible) override;

public slots:
    void accept() override;

private:
    void TakeComputerTime();
    void ShowChosenMoment();

    std::unique_ptr<Ui::CTimeDlg> m_ui;
    Moment& m_callersMoment;
    // Holds the date and the seconds of the dialog's moment; the picker shows
    // hours and minutes only.
    Moment m_chosenMoment;
    QString m_prompt;
    bool m_placed = false;
};
