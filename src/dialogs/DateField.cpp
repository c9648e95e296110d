/*
 * Catches Tab before the date edit sees it, so one press leaves the field whichever section is
 * current; other keys go on to QDateEdit.
 */
#include "DateField.h"

#include "DateTexts.h"

#include <QKeyEvent>

CDateField::CDateField(QWidget* parent) : QDateEdit(parent)
{
    setDisplayFormat(DateFieldFormat(locale()));
}

bool CDateField::event(QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
        // Shift+Tab may arrive as Key_Backtab or as Key_Tab with Shift; both go backward.
        if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            const bool forward =
                key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            // The widget's own focus chain, not the date edit's sections.
            QWidget::focusNextPrevChild(forward);
            return true;
        }
    }
    return QDateEdit::event(event);
}
