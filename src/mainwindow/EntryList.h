#pragma once

#include "ChangeJournal.h"
#include "DayLedger.h"

#include <QObject>
#include <vector>

class CCommandActions;
class QAction;
class QMenu;
class QPoint;
class QTreeWidget;

// The main window's list of the day's entries: one row per entry with its
// clock time, its type and the type's arrow, and the list's own menu. It
// knows two rows: the selected one (the keyboard moves it; changing a time
// acts on it) and the remembered one, the row last clicked with the mouse,
// which is the only row a removal may take.
class CEntryList final : public QObject
{
    Q_OBJECT

public:
    CEntryList(QTreeWidget* list, CCommandActions& actions, QObject* parent = nullptr);

    // Rows are changed in place, so the selection stays where it was when an
    // entry is added or removed.
    void Show(const std::vector<TimeEntry>& entries);
    // Marks the rows that a change made after their day was over set, with
    // a tooltip saying when and what the row held before.
    void MarkLateChanges(const std::vector<ChangeJournal::LateChange>& changes);
    // The selected row; -1 without one.
    int SelectionMark() const;
    int RememberedIndex() const { return m_rememberedIndex; }

    static int EntryIcon(EntryType type);

signals:
    // A row was clicked (with either button) and is now the remembered one.
    void RowClicked(int row);
    // The selected row changed: the keyboard, a click, or new rows.
    void SelectionChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnContextMenu(const QPoint& globalPosition, bool byMouse);

    QTreeWidget* m_list;
    QObject* m_viewport;
    QMenu* m_menu;
    QAction* m_deleteItem;
    int m_rememberedIndex = -1;
    // The current row while the focus is elsewhere (see eventFilter).
    int m_parkedRow = -1;
    int m_parkedColumn = 0;
};
