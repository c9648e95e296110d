#pragma once

#include <QDialog>
#include <QMap>
#include <functional>
#include <memory>

class QPushButton;

namespace Ui {
class CQuestionDlg;
}

// The button set of a question: button 1 accepts, button 2 declines.
enum class QuestionKind
{
    OkOnly,         // "OK"; no button 2
    YesNo,          // "Yes", "No"
    YesNoDefaultNo, // "Yes", "No", with No answering Return
    OkSnooze,       // "OK", "Snooze"
};

// Asks the user and waits for the answer in an event loop of its own, without
// disabling the main window: its timers, tray and commands keep working, and
// further questions may be asked meanwhile. The message and caption are shown
// exactly as given; an empty caption leaves the title "Dialog". True only for
// button 1 ("OK", "Yes"); false for button 2, Escape and the close box.
// May be called from any thread; the dialog itself always lives on the GUI
// thread, and a caller on another thread is blocked until it is answered.
bool AskQuestion(const QString& message, const QString& caption, int iconId, QuestionKind kind);

// The question dialog: an icon, a message and up to two buttons. AskQuestion
// runs it; the export's progress window shows it without waiting.
class CQuestionDlg : public QDialog
{
    Q_OBJECT

public:
    enum ButtonId : int
    {
        IDOK = 1,
        IDCANCEL = 2,
    };

    explicit CQuestionDlg(QWidget* parent = nullptr);
    ~CQuestionDlg() override;

    // Empty leaves the title "Dialog".
    void SetCaption(const QString& caption);
    void SetMessage(const QString& message);
    QString Message() const;
    // A number without a picture leaves the icon empty.
    void SetIcon(int iconId);
    void SetKind(QuestionKind kind);
    // Button 1 (IDOK), button 2 (IDCANCEL) or one added; nullptr for other
    // numbers.
    QPushButton* Button(int id) const;
    // A further answer, placed before button 2; choosing it finishes the
    // dialog with `id` (3 or more).
    QPushButton* AddButton(int id, const QString& text);

    // Keeps the dialog above other windows (or not) and shows it, without
    // moving or resizing it. True when the dialog is then shown.
    bool SetTopmost(bool topmost);

    // Shows the dialog and waits in its own event loop until it is finished.
    // 1 for button 1, 2 for button 2, Escape and the close box.
    int RunModeless();

    // Test seam: called once for every dialog that RunModeless shows, as soon
    // as its event loop runs. Stays installed until reset with nullptr.
    using ShownHook = std::function<void(CQuestionDlg*)>;
    static void SetShownHook(ShownHook hook);

    void setVisible(bool visible) override;

private:
    std::unique_ptr<Ui::CQuestionDlg> m_ui;
    QMap<int, QPushButton*> m_added;
    bool m_placed = false;
};
