/*
 * Builds date texts by cutting a locale's own date format into fields and literals, dropping or
 * changing some of them, and joining the rest into a format that QLocale fills in. For English and
 * C locales, fixed formats take the place of this editing. Split, Without and Join work on the
 * format only, never on a finished date text, so month and weekday names cannot be mistaken for
 * fields.
 */
#include "DateTexts.h"

#include "TimeText.h"

#include <QDateTime>
#include <QList>

namespace {

bool KeepsIsoDates(const QLocale& locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

// A date format split into its fields (runs of one letter) and the literal
// text between them, quoted parts kept whole.
struct Piece
{
    QString text;
    bool field = false;
};

// Neighbouring literals are merged, so two fields have at most one literal between them; Without
// relies on this when it removes a single one. "d 'de' MMMM" gives "d", " 'de' " and "MMMM".
QList<Piece> Split(const QString& format)
{
    QList<Piece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        bool field = false;
        if (c == u'\'') {
            while (end < format.size() && format.at(end) != u'\'')
                ++end;
            // Takes in the closing quote, or stops at the end of the format when the quote is
            // never closed.
            end = qMin(end + 1, format.size());
        } else if (c.isLetter()) {
            field = true;
            while (end < format.size() && format.at(end) == c)
                ++end;
        }
        const QString text = format.mid(i, end - i);
        if (!field && !pieces.isEmpty() && !pieces.back().field)
            pieces.back().text += text;
        else
            pieces.append({text, field});
        i = end;
    }
    return pieces;
}

// Trimming removes a space left at an end when Without took the field and literal beside it.
QString Join(const QList<Piece>& pieces)
{
    QString format;
    for (const Piece& piece : pieces)
        format += piece.text;
    return format.trimmed();
}

// Drops the field `matches` picks with the literal that ties it to its
// neighbour: the one after it, or before it when it comes last.
template <typename Match> QList<Piece> Without(QList<Piece> pieces, Match matches)
{
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].field || !matches(pieces[i].text))
            continue;
        // Dropping the weekday from "dddd, d. MMMM yyyy" takes the ", " after it. Dropping the
        // year, which comes last, takes the space before it; the index then moves back with the
        // field.
        if (i + 1 < pieces.size() && !pieces[i + 1].field)
            pieces.removeAt(i + 1);
        else if (i > 0 && !pieces[i - 1].field)
            pieces.removeAt(--i);
        pieces.removeAt(i);
        // The next piece has moved into this place, so step back to look at it too. The index may
        // reach -1 here, which the signed qsizetype allows.
        --i;
    }
    return pieces;
}

// The letter d stands for both: "d" and "dd" are the day of the month, "ddd" and "dddd" the
// weekday's name.
bool IsWeekday(const QString& field)
{
    return field.startsWith(u'd') && field.size() >= 3;
}

bool IsDay(const QString& field)
{
    return field.startsWith(u'd') && field.size() <= 2;
}

bool IsYear(const QString& field)
{
    return field.startsWith(u'y');
}

QList<Piece> ShortMonths(QList<Piece> pieces)
{
    for (Piece& piece : pieces) {
        if (piece.field && piece.text == QLatin1String("MMMM"))
            piece.text = QStringLiteral("MMM");
    }
    return pieces;
}

QList<Piece> LongDate(const QLocale& locale)
{
    return Split(locale.dateFormat(QLocale::LongFormat));
}

} // namespace

QString WeekdayDateText(QDate date, const QLocale& locale)
{
    if (KeepsIsoDates(locale))
        return locale.dayName(date.dayOfWeek()) + QStringLiteral(", ") + DateText(date, locale);
    return locale.toString(date, QLocale::LongFormat);
}

QString DateText(QDate date, const QLocale& locale)
{
    if (KeepsIsoDates(locale))
        return date.toString(Qt::ISODate);
    return locale.toString(date, Join(Without(LongDate(locale), IsWeekday)));
}

QString ShortDateText(QDate date, const QLocale& locale)
{
    if (KeepsIsoDates(locale))
        return locale.toString(date, QStringLiteral("d MMM"));
    return locale.toString(
        date, Join(ShortMonths(Without(Without(LongDate(locale), IsWeekday), IsYear))));
}

QString WeekdayShortDateText(QDate date, const QLocale& locale)
{
    if (KeepsIsoDates(locale))
        return locale.toString(date, QStringLiteral("dddd, d MMM"));
    return locale.toString(date, Join(ShortMonths(Without(LongDate(locale), IsYear))));
}

QString MonthText(QDate date, const QLocale& locale)
{
    if (KeepsIsoDates(locale))
        return date.toString(QStringLiteral("yyyy-MM"));
    // In "dddd, d. MMMM yyyy" each dropped field takes its own literal along, ", " and then ". ",
    // which leaves "MMMM yyyy".
    return locale.toString(date, Join(Without(Without(LongDate(locale), IsWeekday), IsDay)));
}

QString DateFieldFormat(const QLocale& locale)
{
    if (KeepsIsoDates(locale))
        return QStringLiteral("yyyy-MM-dd");
    // The short format's year may have two digits; a date field shows four.
    QList<Piece> pieces = Split(locale.dateFormat(QLocale::ShortFormat));
    // Only the fields change; order and separators stay the locale's, so "d/M/yy" becomes
    // "dd/MM/yyyy". A month written as a name, "MMM" or longer, is kept.
    for (Piece& piece : pieces) {
        if (piece.field && IsYear(piece.text))
            piece.text = QStringLiteral("yyyy");
        else if (piece.field && IsDay(piece.text))
            piece.text = QStringLiteral("dd");
        else if (piece.field && piece.text.startsWith(u'M') && piece.text.size() <= 2)
            piece.text = QStringLiteral("MM");
    }
    return Join(pieces);
}

QString NumericDayMonthText(QDate date, const QLocale& locale)
{
    if (KeepsIsoDates(locale))
        return date.toString(QStringLiteral("MM-dd"));
    // "dd.MM.yyyy" loses the year and the dot before it, giving "dd.MM"; a format with the year
    // first loses the separator after it.
    return locale.toString(date, Join(Without(Split(DateFieldFormat(locale)), IsYear)));
}

QString DateTimeText(Moment moment, const QLocale& locale)
{
    // The date is the local one, which near midnight can differ from the UTC date of the same
    // moment.
    const QDateTime local = QDateTime::fromSecsSinceEpoch(moment);
    return locale.toString(local.date(), DateFieldFormat(locale)) + u' ' +
           QString::fromStdString(FormatClock(moment));
}
