#include "TimeEdit.h"

#include <QKeyEvent>
#include <QRegularExpression>

namespace {

// Hours, a separator, and what there is yet of the minutes; a second
// separator and seconds after it are taken and dropped, as a hand used to
// typing seconds may add them.
const QRegularExpression& TypedTime()
{
    static const QRegularExpression pattern(
        QStringLiteral("^([0-9]{1,2})[:.]([0-9]{0,2})([:.][0-9]{0,2})?$"));
    return pattern;
}

} // namespace

CTimeEdit::CTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    // The program's own 24-hour HH:MM in every language, as the entries
    // are shown: a "12:30 PM" beside the list's "12:30" would be two ways
    // of writing one time.
    setDisplayFormat(QStringLiteral("HH:mm"));
}

bool CTimeEdit::TypeTime(const QString& typed)
{
    const QRegularExpressionMatch match = TypedTime().match(typed);
    if (!match.hasMatch())
        return false;
    const int hours = match.captured(1).toInt();
    const QString minutesText = match.captured(2);
    const int minutes = minutesText.isEmpty() ? 0 : minutesText.toInt();
    if (hours > 23 || minutes > 59)
        return false;
    if (match.captured(3).isEmpty()) {
        setTime(QTime(hours, minutes));
        setSelectedSection(QDateTimeEdit::MinuteSection);
    }
    m_typed = typed;
    return true;
}

void CTimeEdit::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool digit = text.size() == 1 && text.at(0) >= u'0' && text.at(0) <= u'9';
    const bool separator = text == u":" || text == u".";
    if (!digit && !separator) {
        m_typed.clear();
        QTimeEdit::keyPressEvent(event);
        return;
    }
    if (TypeTime(m_typed + text))
        return;
    // Once a separator has made this a typed time, a key that would make it
    // no time at all (minutes past 59) is not passed on to change a section.
    if (m_typed.contains(u':') || m_typed.contains(u'.'))
        return;
    // Digits before any separator are the field's own business; the next
    // separator decides whether the last of them were the hours.
    m_typed = digit ? QString(m_typed + text).right(2) : QString();
    QTimeEdit::keyPressEvent(event);
}

void CTimeEdit::focusInEvent(QFocusEvent* event)
{
    m_typed.clear();
    QTimeEdit::focusInEvent(event);
}

void CTimeEdit::focusOutEvent(QFocusEvent* event)
{
    m_typed.clear();
    QTimeEdit::focusOutEvent(event);
}

void CTimeEdit::mousePressEvent(QMouseEvent* event)
{
    m_typed.clear();
    QTimeEdit::mousePressEvent(event);
}
