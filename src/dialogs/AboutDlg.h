#pragma once

#include <QDialog>
#include <functional>
#include <memory>

namespace Ui {
class CAboutDlg;
}

// The About box: the program's picture, its name with the version the build
// defines (the one `clockmark --version` prints) and the maker's line. F1 in
// it opens the help document.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    // Test seam: called with every About box RunAboutBox shows, once it waits.
    using ShownHook = std::function<void(CAboutDlg*)>;
    static void SetShownHook(ShownHook hook);

private:
    std::unique_ptr<Ui::CAboutDlg> m_ui;
};

// Shows the About box over `owner` and waits until it is closed.
void RunAboutBox(QWidget* owner);
