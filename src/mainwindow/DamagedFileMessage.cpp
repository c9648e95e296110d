#include "DamagedFileMessage.h"

#include "AppCore.h"
#include "DailyBackup.h"
#include "DataOperations.h"
#include "ProgramIcons.h"
#include "ProgramName.h"
#include "QuestionDlg.h"
#include "Salvage.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <optional>

namespace {

class DamagedFileMessage
{
    Q_DECLARE_TR_FUNCTIONS(DamagedFileMessage)

public:
    // Going back to the backup alone drops what the damaged file holds that
    // is newer: said in numbers, as the other choices are.
    static QString BackupOnly(const SalvageWithBackup& combined, const QString& date)
    {
        QString text = tr("The backup of %1 only: %2").arg(date, DayCount(combined.backupDays));
        const std::size_t lacks = combined.notInBackup;
        const std::size_t other = combined.otherInBackup;
        if (lacks > 0 && other > 0)
            text += tr("; it lacks %1 of the recovered days and holds %2 with other times: the "
                       "punches made since the backup are dropped.")
                        .arg(lacks)
                        .arg(other);
        else if (lacks > 0)
            text += tr("; it lacks %1 of the recovered days: the punches made since the backup "
                       "are dropped.")
                        .arg(lacks);
        else if (other > 0)
            text += tr("; it holds %1 of the recovered days with other times: the punches made "
                       "since the backup are dropped.")
                        .arg(other);
        else
            text += QLatin1Char('.');
        return text;
    }
};

QString Native(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

} // namespace

void OfferSalvage(AppCore& core, QWidget* owner)
{
    if (!core.IsDataFileUnreadable())
        return;
    QString reason = core.DataFileProblem();
    const SalvageResult salvaged = SalvageDataFile(core.DataFilePath());
    // Nothing recovered because salvaging could not even start (its module
    // is missing): the user is told why.
    if (!salvaged.readable)
        reason += QLatin1Char('\n') + DamagedFileMessage::tr("It cannot be salvaged: %1.")
                                          .arg(QString::fromStdString(salvaged.reason));
    const std::size_t recovered = salvaged.Recovered();
    std::optional<DailyBackupCopy> backup = LatestReadableBackup(DailyBackupFolder());
    // Read a second time for its days: a backup that no longer reads counts
    // as none.
    SalvageWithBackup combined;
    if (backup) {
        combined = CombineWithBackup(salvaged, backup->path);
        if (!combined.readable)
            backup.reset();
    }
    if (recovered == 0 && !backup) {
        AskQuestion(DamagedFileMessage::tr(
                        "%1\n\nNo day could be recovered from it, and there is no backup to "
                        "go back to. The file will be kept aside and a new data file "
                        "started at the first change.")
                        .arg(reason),
                    ProgramName(), IDI_WARNING, QuestionKind::OkOnly);
        return;
    }
    const QString date = backup ? backup->date.toString(Qt::ISODate) : QString();
    // With nothing recovered, the two together are the backup itself, which
    // its own choice restores as it is.
    const bool together = backup && recovered > 0;

    QString text = reason + QStringLiteral("\n\n");
    text += recovered > 0 ? QString::fromStdString(salvaged.Summary()) + QLatin1Char('.')
                          : DamagedFileMessage::tr("No day could be recovered from it.");
    if (backup)
        text +=
            QLatin1Char(' ') + DamagedFileMessage::tr("The latest good backup, of %1, holds %2.")
                                   .arg(date, DayCount(combined.backupDays));
    text += QStringLiteral("\n\n") + DamagedFileMessage::tr("What each choice keeps:");
    const QString item = QStringLiteral("\n\u2022 ");
    if (together)
        text += item + DamagedFileMessage::tr("The backup and the recovered days together: %1.")
                           .arg(combined.Summary(date));
    if (recovered > 0)
        text +=
            item + DamagedFileMessage::tr("The recovered days only: %1.").arg(DayCount(recovered));
    if (backup)
        text += item + DamagedFileMessage::BackupOnly(combined, date);
    text += item + DamagedFileMessage::tr("Start empty: no day.");
    text += QStringLiteral("\n\n") +
            DamagedFileMessage::tr(
                "Whatever you choose, the damaged file is kept aside. Start empty writes "
                "nothing now; the damaged file is kept aside at the first change.");

    // Up to four ways on, so a message box of its own rather than the
    // two-button question dialog.
    QMessageBox box(QMessageBox::Warning, ProgramName(), text, QMessageBox::NoButton, owner);
    box.setObjectName(QStringLiteral("damagedDataFileMessage"));
    QPushButton* togetherButton = nullptr;
    if (together) {
        togetherButton =
            box.addButton(DamagedFileMessage::tr("Start from the backup &and the recovered days"),
                          QMessageBox::AcceptRole);
        togetherButton->setObjectName(QStringLiteral("backupAndRecoveredButton"));
    }
    QPushButton* recoveredButton = nullptr;
    if (recovered > 0) {
        recoveredButton = box.addButton(DamagedFileMessage::tr("Start from the &recovered days"),
                                        QMessageBox::AcceptRole);
        recoveredButton->setObjectName(QStringLiteral("recoveredDaysButton"));
    }
    QPushButton* backupButton = nullptr;
    if (backup) {
        backupButton =
            box.addButton(DamagedFileMessage::tr("Go back to the &backup of %1").arg(date),
                          QMessageBox::AcceptRole);
        backupButton->setObjectName(QStringLiteral("latestBackupButton"));
    }
    QPushButton* emptyButton =
        box.addButton(DamagedFileMessage::tr("Start &empty"), QMessageBox::RejectRole);
    emptyButton->setObjectName(QStringLiteral("startEmptyButton"));
    // The choice that keeps the most days: together when there is a backup
    // and something was recovered, otherwise the only one that keeps any.
    box.setDefaultButton(togetherButton    ? togetherButton
                         : recoveredButton ? recoveredButton
                                           : backupButton);
    box.setEscapeButton(emptyButton);
    box.exec();

    StoreResult outcome;
    QString done;
    // The message waited in a loop of its own: only a file still unreadable
    // is replaced.
    QAbstractButton* clicked = box.clickedButton();
    // The core works every figure out again from what the file then holds.
    if (togetherButton && clicked == togetherButton) {
        const std::optional<StoreResult> adopted = core.AdoptSalvaged(combined.days);
        if (!adopted)
            return;
        outcome = *adopted;
        done = DamagedFileMessage::tr("The data file now holds %1.").arg(combined.Summary(date));
    } else if (recoveredButton && clicked == recoveredButton) {
        const std::optional<StoreResult> adopted = core.AdoptSalvaged(salvaged);
        if (!adopted)
            return;
        outcome = *adopted;
        done = DamagedFileMessage::tr("The data file now holds the %1 recovered from it.")
                   .arg(DayCount(recovered));
    } else if (backupButton && clicked == backupButton) {
        if (!core.IsDataFileUnreadable())
            return;
        // The data page's restore: the damaged file is kept under a second
        // name, then the data is read again from the file that took its place.
        QString keptAs;
        outcome = ReplaceData(core.DataFolder(), backup->path, keptAs);
        done = DamagedFileMessage::tr("The data file now holds the %1 of the backup of %2.")
                   .arg(DayCount(combined.backupDays), date);
        if (!keptAs.isEmpty())
            outcome.messages.prepend(
                DamagedFileMessage::tr("The damaged data file \"%1\" was kept as \"%2\".")
                    .arg(Native(core.DataFilePath()), Native(keptAs)));
        core.OpenData();
    } else {
        return;
    }
    QStringList lines;
    if (outcome.ok)
        lines << done;
    lines << outcome.messages;
    // Asked like the message before it, so that the window is not yet
    // shown behind it.
    AskQuestion(lines.join(QLatin1Char('\n')), ProgramName(),
                outcome.ok ? IDI_INFORMATION : IDI_WARNING, QuestionKind::OkOnly);
}
