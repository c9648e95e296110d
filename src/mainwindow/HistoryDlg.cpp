#include "HistoryDlg.h"

#include "DateTexts.h"
#include "DaysOff.h"

#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

QString StateText(const ChangeJournal::Record& record, bool after)
{
    if (record.IsDayOff()) {
        const QString mark = after ? record.markAfter : record.markBefore;
        const std::optional<DayOffKind> kind = ParseDayOffKind(mark.toStdString());
        return kind && *kind != DayOffKind::None ? DayOffKindText(*kind)
                                                 : CHistoryDlg::tr("working day");
    }
    return ChangeJournal::EntriesText(after ? record.after : record.before);
}

} // namespace

CHistoryDlg::CHistoryDlg(QDate day, const std::vector<ChangeJournal::Record>& records,
                         QWidget* parent)
    : QDialog(parent), m_list(new QTreeWidget(this))
{
    setObjectName(QStringLiteral("historyDialog"));
    setWindowTitle(tr("History of %1").arg(QLocale().toString(day, QLocale::LongFormat)));
    m_list->setObjectName(QStringLiteral("historyList"));
    m_list->setRootIsDecorated(false);
    m_list->setHeaderLabels(
        {tr("When"), tr("Change"), tr("Before"), tr("After"), tr("Way"), tr("Machine")});
    for (const ChangeJournal::Record& record : ChangeJournal::NewestFirst(records)) {
        auto* item = new QTreeWidgetItem(m_list);
        item->setText(0, DateTimeText(record.time));
        QString change = ChangeJournal::Describe(record);
        if (record.action == QLatin1String("undo"))
            change = tr("Undo %1").arg(change);
        else if (record.action == QLatin1String("redo"))
            change = tr("Redo %1").arg(change);
        item->setText(1, change);
        item->setText(2, StateText(record, false));
        item->setText(3, StateText(record, true));
        item->setText(4, record.path);
        item->setText(5, record.machine);
    }
    m_list->header()->resizeSections(QHeaderView::ResizeToContents);

    auto* empty = new QLabel(tr("No change of this day is recorded."), this);
    empty->setObjectName(QStringLiteral("historyEmpty"));
    empty->setVisible(records.empty());
    m_list->setVisible(!records.empty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(empty);
    layout->addWidget(buttons);
    resize(640, 280);
}
