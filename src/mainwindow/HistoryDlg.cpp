/*
 * Turns the change records of one day into a read-only table inside a dialog. The constructor does
 * all the work: it sorts the records, fills one row for each through the helpers StateText and
 * WayText, and then sizes the window to the filled columns. The records are read only during
 * construction and no reference to them is kept, so a change made while the dialog is open does
 * not appear in it.
 */
#include "HistoryDlg.h"

#include "DateTexts.h"
#include "DaysOff.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

namespace {

// One helper serves both the Before and the After column; `after` picks the side. A day-off record
// is shown by its mark, and a mark that does not parse or parses to None reads as "working day".
// Other records show their entries.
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

// The way a change came, as people read it; the journal keeps the names.
QString WayText(const QString& path)
{
    // The table holds untranslated literals, marked for the translation tools only; the lookup
    // below translates them. Both must name the same context, "CHistoryDlg", or the translation is
    // not found.
    static const std::pair<const char*, const char*> kWays[] = {
        {"window", QT_TRANSLATE_NOOP("CHistoryDlg", "window")},
        {"tray", QT_TRANSLATE_NOOP("CHistoryDlg", "tray menu")},
        {"command-line", QT_TRANSLATE_NOOP("CHistoryDlg", "command line")},
        {"dbus", QT_TRANSLATE_NOOP("CHistoryDlg", "another program (D-Bus)")},
        {"reminder", QT_TRANSLATE_NOOP("CHistoryDlg", "reminder")},
        {"session-end", QT_TRANSLATE_NOOP("CHistoryDlg", "end of the program")},
        {"sync-merge", QT_TRANSLATE_NOOP("CHistoryDlg", "copy from another computer")},
        {"sync-resolve", QT_TRANSLATE_NOOP("CHistoryDlg", "conflict settled")},
        {"restore", QT_TRANSLATE_NOOP("CHistoryDlg", "restore")},
        {"import", QT_TRANSLATE_NOOP("CHistoryDlg", "import")},
        {"salvage", QT_TRANSLATE_NOOP("CHistoryDlg", "salvage")},
    };
    for (const auto& [name, text] : kWays) {
        if (path == QLatin1String(name))
            return QCoreApplication::translate("CHistoryDlg", text);
    }
    // A way a newer release wrote: its name is still the best there is.
    return path;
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
    // Each item appends itself to the list as it is built, so the loop's order is the order of the
    // rows.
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
        item->setText(4, WayText(record.path));
        item->setText(5, record.machine);
    }
    // Must come after the rows are filled: it measures their texts, and the width computed below
    // is taken from the result.
    m_list->header()->resizeSections(QHeaderView::ResizeToContents);

    auto* empty = new QLabel(tr("No change of this day is recorded."), this);
    empty->setObjectName(QStringLiteral("historyEmpty"));
    empty->setVisible(records.empty());
    m_list->setVisible(!records.empty());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so the box reports it as rejected, not accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addWidget(empty);
    layout->addWidget(buttons);
    // Wide enough for every column as its texts are, the machine's name
    // included, up to what the screen holds.
    const QMargins margins = layout->contentsMargins();
    int width = m_list->header()->length() + 2 * m_list->frameWidth() + margins.left() +
                margins.right() + style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    if (const QScreen* screen = this->screen())
        width = std::min(width, screen->availableGeometry().width() * 9 / 10);
    // The minimum is applied after the screen's cap and wins over it. With 1920 available, columns
    // needing 2000 give 1728 and columns needing 500 give 640; with 700 available the cap is 630,
    // yet the width is 640.
    resize(std::max(640, width), 280);
}
