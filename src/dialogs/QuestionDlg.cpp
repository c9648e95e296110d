/*
 * Asks the user a question and reduces the way the dialog was finished to true or false.
 * AskQuestion hands the work to the GUI thread when it is called from another one. AskOnGuiThread
 * there builds a dialog, sets its texts, icon and buttons, waits in RunModeless and compares the
 * result with IDOK. Showing goes through setVisible, which centres the dialog the first time only,
 * so later shows leave it where it stands.
 */
#include "QuestionDlg.h"

#include "DialogOwner.h"
#include "IconNames.h"
#include "ProgramIcons.h"
#include "ui_QuestionDlg.h"

#include <QApplication>
#include <QPointer>
#include <QThread>

namespace {

CQuestionDlg::ShownHook& Hook()
{
    static CQuestionDlg::ShownHook hook;
    return hook;
}

bool AskOnGuiThread(const QString& message, const QString& caption, int iconId, QuestionKind kind)
{
    // QPointer turns null when something else destroys the dialog, so the delete after the wait
    // then does nothing instead of freeing it twice.
    QPointer<CQuestionDlg> dialog = new CQuestionDlg(UsableOwner(DialogOwner()));
    dialog->SetCaption(caption);
    dialog->SetMessage(message);
    dialog->SetIcon(iconId);
    dialog->SetKind(kind);
    const int result = dialog->RunModeless();
    // The owner may have been destroyed during the wait, and the dialog with it.
    delete dialog.data();
    return result == CQuestionDlg::IDOK;
}

} // namespace

bool AskQuestion(const QString& message, const QString& caption, int iconId, QuestionKind kind)
{
    // Widgets need a QApplication. With no application object, or a plain QCoreApplication, the
    // cast gives null and the answer is false without a question shown.
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return false;
    // A blocking queued call to the caller's own thread would deadlock, so it is made only when
    // the threads differ. The lambda may capture by reference because this frame waits until it
    // has run.
    if (QThread::currentThread() != app->thread()) {
        bool answer = false;
        QMetaObject::invokeMethod(
            app, [&] { answer = AskOnGuiThread(message, caption, iconId, kind); },
            Qt::BlockingQueuedConnection);
        return answer;
    }
    return AskOnGuiThread(message, caption, iconId, kind);
}

CQuestionDlg::CQuestionDlg(QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CQuestionDlg>())
{
    m_ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    SetIcon(IDI_WARNING);
    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// Defined here, where Ui::CQuestionDlg is complete; the header only declares it, and the
// unique_ptr needs the whole type to delete it.
CQuestionDlg::~CQuestionDlg() = default;

void CQuestionDlg::SetCaption(const QString& caption)
{
    if (!caption.isEmpty())
        setWindowTitle(caption);
}

void CQuestionDlg::SetMessage(const QString& message)
{
    m_ui->questionMessage->setText(message);
}

QString CQuestionDlg::Message() const
{
    return m_ui->questionMessage->text();
}

void CQuestionDlg::SetIcon(int iconId)
{
    const QIcon icon = ProgramIcon(iconId);
    m_ui->questionIcon->setAccessibleName(ProgramIconName(iconId));
    if (icon.isNull())
        m_ui->questionIcon->clear();
    else
        m_ui->questionIcon->setPixmap(icon.pixmap(QSize(32, 32), devicePixelRatioF()));
}

void CQuestionDlg::SetKind(QuestionKind kind)
{
    // Each case changes only what differs from the form and resets nothing, so set the kind once
    // per dialog: YesNo after OkOnly would leave button 2 hidden.
    switch (kind) {
    case QuestionKind::OkOnly:
        m_ui->cancelButton->hide();
        break;
    case QuestionKind::YesNo:
        m_ui->okButton->setText(tr("Yes"));
        m_ui->cancelButton->setText(tr("No"));
        break;
    case QuestionKind::YesNoDefaultNo:
        m_ui->okButton->setText(tr("Yes"));
        m_ui->cancelButton->setText(tr("No"));
        m_ui->okButton->setDefault(false);
        m_ui->okButton->setAutoDefault(false);
        m_ui->cancelButton->setDefault(true);
        m_ui->cancelButton->setFocus();
        break;
    case QuestionKind::OkSnooze:
        m_ui->cancelButton->setText(tr("Snooze"));
        break;
    }
}

QPushButton* CQuestionDlg::Button(int id) const
{
    switch (id) {
    case IDOK:
        return m_ui->okButton;
    case IDCANCEL:
        return m_ui->cancelButton;
    default:
        return m_added.value(id);
    }
}

QPushButton* CQuestionDlg::AddButton(int id, const QString& text)
{
    // The dialog is the parent and deletes the button; m_added only keeps a pointer for Button().
    auto* button = new QPushButton(text, this);
    button->setObjectName(QStringLiteral("button%1").arg(id));
    // Inserting at button 2's index pushes button 2 along, so buttons added as 3 and then 4 stand
    // in that order before it.
    m_ui->buttonRow->insertWidget(m_ui->buttonRow->indexOf(m_ui->cancelButton), button);
    connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
    m_added.insert(id, button);
    return button;
}

bool CQuestionDlg::SetTopmost(bool topmost)
{
    // Changing the flags re-creates the window; keep where it stood.
    const bool wasPlaced = m_placed;
    const QPoint position = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, topmost);
    if (wasPlaced)
        move(position);
    // Changing a window flag hides the widget, so it has to be shown again.
    show();
    return isVisible();
}

int CQuestionDlg::RunModeless()
{
    return ShowAndRunOwnLoop(this, [this] {
        // The hook is copied before the call, so it may reset itself through SetShownHook while it
        // runs.
        if (const ShownHook hook = Hook())
            hook(this);
    });
}

void CQuestionDlg::SetShownHook(ShownHook hook)
{
    Hook() = std::move(hook);
}

void CQuestionDlg::setVisible(bool visible)
{
    if (visible && !m_placed) {
        CentreOverOwner(this, parentWidget() ? parentWidget() : DialogOwner());
        m_placed = true;
    }
    QDialog::setVisible(visible);
}
