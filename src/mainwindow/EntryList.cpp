#include "EntryList.h"

#include "CommandActions.h"
#include "CommandIds.h"
#include "DateTexts.h"
#include "ProgramIcons.h"
#include "UserTexts.h"

#include <QContextMenuEvent>
#include <QDateTime>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace {

constexpr int kTimeColumnWidth = 100;
constexpr int kTypeColumnWidth = 75;

} // namespace

CEntryList::CEntryList(QTreeWidget* list, CCommandActions& actions, QObject* parent)
    : QObject(parent), m_list(list), m_menu(new QMenu(list))
{
    list->setIconSize(QSize(16, 16));
    list->header()->setSectionsMovable(false);
    list->setColumnWidth(0, kTimeColumnWidth);
    list->setColumnWidth(1, kTypeColumnWidth);
    // The type column takes whatever width the list has beyond the two.
    list->header()->setSectionResizeMode(0, QHeaderView::Fixed);
    list->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    list->setMinimumWidth(kTimeColumnWidth + kTypeColumnWidth + 2 * list->frameWidth() + 4);
    // Clicks and context menus are told apart by where they come from: only
    // the mouse picks the row that a removal acts on.
    m_viewport = list->viewport();
    list->installEventFilter(this);
    m_viewport->installEventFilter(this);

    connect(list, &QTreeWidget::currentItemChanged, this, &CEntryList::SelectionChanged);

    using C = CCommandActions::Command;
    m_menu->setObjectName(QStringLiteral("listMenu"));
    actions.AddAlias(m_menu, C::Edit, tr("&Edit"), CommandId::kListEdit);
    m_deleteItem = actions.AddAlias(m_menu, C::Remove, tr("&Delete"), CommandId::kListDelete);
    m_menu->addSeparator();
    actions.AddAlias(m_menu, C::DayOff, tr("Day &off..."), CommandId::kListDayOff);
}

int CEntryList::EntryIcon(EntryType type)
{
    return type == EntryType::In ? IDI_IN : IDI_OUT;
}

void CEntryList::Show(const std::vector<TimeEntry>& entries)
{
    const int count = static_cast<int>(entries.size());
    if (m_parkedRow >= count)
        m_parkedRow = -1;
    while (m_list->topLevelItemCount() > count)
        delete m_list->takeTopLevelItem(m_list->topLevelItemCount() - 1);
    for (int row = 0; row < count; ++row) {
        QTreeWidgetItem* item = m_list->topLevelItem(row);
        if (!item)
            item = new QTreeWidgetItem(m_list);
        const TimeEntry& entry = entries[static_cast<std::size_t>(row)];
        item->setText(0, QString::fromStdString(entry.clock));
        item->setText(1, EntryTypeUserText(entry.type));
        item->setTextAlignment(0, Qt::AlignCenter);
        item->setTextAlignment(1, Qt::AlignCenter);
        item->setIcon(0, ProgramIcon(EntryIcon(entry.type)));
        item->setToolTip(0, QString());
        item->setToolTip(1, QString());
    }
}

void CEntryList::MarkLateChanges(const std::vector<ChangeJournal::LateChange>& changes)
{
    for (const ChangeJournal::LateChange& change : changes) {
        QTreeWidgetItem* item = m_list->topLevelItem(change.row);
        if (!item)
            continue;
        const QString when = DateTimeText(change.time);
        const QString tip =
            change.was.isEmpty()
                ? tr("Added on %1, after the day was over").arg(when)
                : tr("Changed on %1, after the day was over; it was %2").arg(when, change.was);
        // A small pencil after the time: seen when looked for, never in the way.
        item->setText(0, item->text(0) + QStringLiteral(" \u270E"));
        item->setToolTip(0, tip);
        item->setToolTip(1, tip);
    }
}

int CEntryList::SelectionMark() const
{
    const QModelIndex current = m_list->currentIndex();
    if (current.isValid())
        return current.row();
    return m_parkedRow < m_list->topLevelItemCount() ? m_parkedRow : -1;
}

bool CEntryList::eventFilter(QObject* watched, QEvent* event)
{
    // A click anywhere in the list counts, as on the platform's list view:
    // it takes whatever row is current then.
    // Pointers only are compared: the list sends events while it goes.
    if (watched != m_list && watched != m_viewport)
        return QObject::eventFilter(watched, event);
    // A screen reader takes the current row for the focused one, whether the
    // list has the focus or not: the row is parked while the focus is
    // elsewhere and made current again when it comes back. Its own menu
    // keeps it.
    if (watched == m_list && event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        if (const QModelIndex current = m_list->currentIndex(); current.isValid()) {
            m_parkedRow = current.row();
            m_parkedColumn = current.column();
            // The row the commands act on stays the same: nothing to tell,
            // and the window may be going away.
            const QSignalBlocker quiet(m_list);
            m_list->selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        }
    }
    if (watched == m_list && event->type() == QEvent::FocusIn && m_parkedRow >= 0) {
        const QSignalBlocker quiet(m_list);
        if (QTreeWidgetItem* item = m_list->topLevelItem(m_parkedRow))
            m_list->selectionModel()->setCurrentIndex(m_list->indexFromItem(item, m_parkedColumn),
                                                      QItemSelectionModel::NoUpdate);
        m_parkedRow = -1;
    }
    if (watched == m_viewport && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (const int mark = SelectionMark(); mark >= 0) {
            m_rememberedIndex = mark;
            emit RowClicked(mark);
        }
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        const bool byMouse = menuEvent->reason() == QContextMenuEvent::Mouse;
        // X11 follows the menu key's press with a context menu event of its
        // own; the press has opened the menu already.
        if (byMouse || !m_menu->isVisible())
            OnContextMenu(menuEvent->globalPos(), byMouse);
        return true;
    }
    if (watched == m_list && event->type() == QEvent::KeyPress) {
        // The menu key, and Shift+F10 as on other desktops, open the menu
        // from the keyboard.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Menu ||
            (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)) {
            OnContextMenu({}, false);
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void CEntryList::OnContextMenu(const QPoint& globalPosition, bool byMouse)
{
    const int mark = SelectionMark();
    if (mark < 0)
        return;
    // At the pointer for the mouse; from the keyboard, just below the
    // selected row's text, where the eye already is. Either way the menu
    // opens where the user looks, as every other menu of the desktop does.
    QPoint at = globalPosition;
    if (byMouse) {
        m_rememberedIndex = mark;
        emit RowClicked(mark);
    } else {
        // The row a removal acts on stays the one last clicked.
        const QRect row = m_list->visualItemRect(m_list->topLevelItem(mark));
        at = m_list->viewport()->mapToGlobal(QPoint(row.left() + row.height(), row.bottom()));
    }
    CCommandActions::SetAliasEnabled(m_deleteItem,
                                     m_rememberedIndex == m_list->topLevelItemCount() - 1);
    m_menu->popup(at);
}
