#pragma once

#include "DaysOff.h"

#include <QDate>
#include <QDialog>
#include <functional>
#include <memory>

class QRadioButton;

namespace Ui {
class CDayOffDlg;
}

// Marks one day as a day off of one kind, or as a working day ("None").
// Opens on the day's current mark; only OK changes the caller's choice.
class CDayOffDlg : public QDialog
{
    Q_OBJECT

public:
    CDayOffDlg(QDate date, DayOffKind current, QWidget* parent = nullptr);
    ~CDayOffDlg() override;

    DayOffKind Chosen() const;
    void Choose(DayOffKind kind);
    QRadioButton* KindButton(DayOffKind kind) const;

    // Shows the dialog and waits in its own event loop, leaving the main
    // window usable. 1 for OK, 2 for Cancel, Escape and the close box.
    int RunModeless();

    // Test seam: called once for every dialog that RunModeless shows, as soon
    // as its event loop runs. Stays installed until reset with nullptr.
    using ShownHook = std::function<void(CDayOffDlg*)>;
    static void SetShownHook(ShownHook hook);

    void setVisible(bool visible) override;

private:
    std::unique_ptr<Ui::CDayOffDlg> m_ui;
    bool m_placed = false;
};
