/*
 * Renders a finished balance report as an aligned text table, as CSV or as JSON. The three writers
 * share the small text helpers above them, so a figure left blank in the table is also blank in
 * the CSV and null in the JSON. The table uses the user's language and locale for people to read,
 * while CSV and JSON keep fixed English keys, headings and weekdays and ASCII signs for programs.
 * Nothing is added up here: totals come from the report, and the closing balance is the running
 * balance of its last day.
 */
#include "ReportWriters.h"

#include "DateTexts.h"
#include "UserTexts.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLocale>
#include <QStringList>
#include <algorithm>
#include <array>

namespace {

// Whole minutes, cut toward zero as every duration the program shows.
qint64 Minutes(Duration duration)
{
    // A Duration counts seconds, and integer division drops the rest on either side of zero: 119
    // gives 1 and -119 gives -1.
    return duration / 60;
}

// "8:15", hours not wrapped at a day: a year's total runs into thousands.
QString DurationText(Duration duration)
{
    // The digits come from the magnitude and the sign is set apart, since -7800 seconds split
    // directly would put a minus on the minutes too; this way it reads "-2:10". The sign starts at
    // a full minute, so -59 seconds reads "0:00" and not "-0:00".
    const qint64 minutes = Minutes(duration < 0 ? -duration : duration);
    return QStringLiteral("%1%2:%3")
        .arg(duration <= -60 ? QStringLiteral("-") : QString())
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// "+0:15", "-2:10", "0:00": ASCII, so that a script or a spreadsheet reads it.
QString SignedText(Duration duration)
{
    // Tested on whole minutes, so 59 seconds either way carries no sign.
    if (Minutes(duration) == 0)
        return QStringLiteral("0:00");
    // DurationText gets the magnitude, or it would add a second minus of its own.
    return (duration < 0 ? QStringLiteral("-") : QStringLiteral("+")) +
           DurationText(duration < 0 ? -duration : duration);
}

QString WeekdayText(QDate date)
{
    // The C locale keeps the names English whatever the user's language, so that files compare
    // equal between machines.
    return QLocale::c().dayName(date.dayOfWeek(), QLocale::ShortFormat);
}

// Texts for people, under a context of their own for the translations.
struct ReportWritersText
{
    Q_DECLARE_TR_FUNCTIONS(ReportWriters)
};

// What the day's figures need said beside them.
QString NoteText(const ReportDay& day)
{
    QStringList notes;
    // An unreadable time outranks an open day: only one of the two is noted. The notes that follow
    // are independent and may join either.
    if (day.unreadable)
        notes << ReportWritersText::tr("a stored time cannot be read; not counted");
    else if (day.open)
        notes << ReportWritersText::tr("open");
    if (day.overMaximum)
        notes << ReportWritersText::tr("over the daily maximum");
    if (day.shortRest)
        notes << ReportWritersText::tr("short rest before");
    return notes.join(QStringLiteral("; "));
}

QString WorkedText(const ReportDay& day)
{
    return day.unreadable ? QStringLiteral("?") : DurationText(day.worked);
}

// Blank where the report window leaves the cell blank (ReportDay).
QString TargetText(const ReportDay& day)
{
    return day.due ? DurationText(day.target) : QString();
}

// How a signed figure is written: in ASCII for files and scripts
// (SignedText), with a true minus sign for people (SignedDurationText).
using SignedFormat = QString (*)(Duration);

// The format defaults to ASCII for CSV and JSON; ReportTable passes SignedDurationText for people.
QString DifferenceText(const ReportDay& day, SignedFormat format = SignedText)
{
    return day.ShowsDifference() ? format(day.difference) : QString();
}

QString BalanceText(const ReportDay& day, SignedFormat format = SignedText)
{
    return day.counted ? format(day.running) : QString();
}

QString CsvField(const QString& text)
{
    // Only a field with a comma, a quote or a line feed needs quoting; others go out unchanged.
    if (!text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')))
        return text;
    QString quoted = text;
    // Inner quotes are doubled before the outer pair is added, or the outer ones would be doubled
    // too: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QJsonObject Figure(Duration duration, const QString& text)
{
    // The number is cut to whole minutes just as the text is, so the two agree: 29759 seconds give
    // 495 and "8:15".
    return {{QStringLiteral("minutes"), Minutes(duration)}, {QStringLiteral("text"), text}};
}

// null where the other views leave the figure blank.
QJsonValue ShownFigure(bool shown, Duration duration, const QString& text)
{
    // A default QJsonValue is null, so the key stays in the object and each day has the same set
    // of keys.
    return shown ? QJsonValue(Figure(duration, text)) : QJsonValue();
}

Duration FinalBalance(const BalanceReport& report)
{
    // A report without days has no last entry to read, and its balance is still the one brought
    // forward.
    return report.days.empty() ? report.broughtForward : report.days.back().running;
}

// Which days the totals add up, when not every day of the report counts.
QString CountedNote(const BalanceReport& report)
{
    // This test comes first so that a report without days, 0 of 0, gets no note rather than "no
    // day counted yet".
    if (report.countedDays == static_cast<int>(report.days.size()))
        return {};
    if (report.countedDays == 0)
        return ReportWritersText::tr("no day counted yet");
    return ReportWritersText::tr("totals of %1 to %2")
        .arg(DateText(report.countedFrom), DateText(report.countedTo));
}

} // namespace

QString ReportTable(const BalanceReport& report)
{
    QStringList lines;
    QList<QStringList> rows;
    // Rows are collected before any is written, because the column widths depend on all of them.
    // Each row needs seven cells: six are measured below and the seventh is read by index.
    const auto row = [&rows](const QStringList& cells) {
        rows << cells;
    };
    lines
        << ReportWritersText::tr("Report %1 to %2").arg(DateText(report.from), DateText(report.to));
    lines << ReportWritersText::tr("Brought forward: %1")
                 .arg(SignedDurationText(report.broughtForward));
    row({ReportWritersText::tr("Date"), ReportWritersText::tr("Day"),
         ReportWritersText::tr("Worked"), ReportWritersText::tr("Target"),
         ReportWritersText::tr("Diff."), ReportWritersText::tr("Balance"),
         ReportWritersText::tr("Day off / note")});
    for (const ReportDay& day : report.days) {
        // Day off and notes share the last column here; the CSV gives each its own.
        QStringList notes;
        if (day.dayOff != DayOffKind::None)
            notes << DayOffKindText(day.dayOff);
        if (const QString note = NoteText(day); !note.isEmpty())
            notes << note;
        row({day.date.toString(Qt::ISODate),
             QLocale().dayName(day.date.dayOfWeek(), QLocale::ShortFormat), WorkedText(day),
             TargetText(day), DifferenceText(day, SignedDurationText),
             BalanceText(day, SignedDurationText), notes.join(QStringLiteral(", "))});
    }
    row({ReportWritersText::tr("Total"), QString(), DurationText(report.worked),
         DurationText(report.target), SignedDurationText(report.difference),
         SignedDurationText(FinalBalance(report)), CountedNote(report)});
    // Date, weekday, four figures right-aligned, then the day off and notes;
    // each column as wide as its longest text in the language at hand, and
    // never narrower than the English one, with a space at least between.
    std::array<qsizetype, 6> widths{11, 4, 9, 9, 9, 9};
    for (const QStringList& cells : rows) {
        for (std::size_t i = 0; i < widths.size(); ++i)
            widths[i] = std::max(widths[i], cells[static_cast<qsizetype>(i)].size() + 1);
    }
    for (const QStringList& cells : rows) {
        QString line = cells[0].leftJustified(widths[0]) + cells[1].leftJustified(widths[1]);
        // Columns 2 to 5 are the figures; right alignment puts their minutes under each other.
        for (int i = 2; i < 6; ++i)
            line += cells[i].rightJustified(widths[static_cast<std::size_t>(i)]);
        line += QStringLiteral("  ") + cells[6];
        // A row without a note would otherwise end in the two separating spaces and the padding of
        // blank figures.
        while (line.endsWith(QLatin1Char(' ')))
            line.chop(1);
        lines << line;
    }
    if (report.unreadableDays > 0)
        lines << QCoreApplication::translate(
            "ReportWriters", "%n day(s) with a stored time that cannot be read were not counted.",
            nullptr, report.unreadableDays);
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

QByteArray ReportCsv(const BalanceReport& report)
{
    QStringList lines;
    // Every cell passes through CsvField, because the notes and dates in them are translated or
    // localised and may contain a comma.
    const auto row = [&lines](const QStringList& cells) {
        QStringList fields;
        for (const QString& cell : cells)
            fields << CsvField(cell);
        lines << fields.join(QLatin1Char(','));
    };
    // The columns of the report table and the window, in their order.
    row({QStringLiteral("Date"), QStringLiteral("Weekday"), QStringLiteral("Worked"),
         QStringLiteral("Target"), QStringLiteral("Difference"), QStringLiteral("Balance"),
         QStringLiteral("Day off"), QStringLiteral("Note")});
    for (const ReportDay& day : report.days)
        row({day.date.toString(Qt::ISODate), WeekdayText(day.date), WorkedText(day),
             TargetText(day), DifferenceText(day), BalanceText(day), DayOffKindText(day.dayOff),
             NoteText(day)});
    // Eight cells like the heading; the empty ones for weekday and day off keep the note in its
    // column.
    row({QStringLiteral("Total"), QString(), DurationText(report.worked),
         DurationText(report.target), SignedText(report.difference),
         SignedText(FinalBalance(report)), QString(), CountedNote(report)});
    // Records end in CR LF, the last one included, as is usual for CSV.
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray ReportJson(const BalanceReport& report)
{
    QJsonArray days;
    for (const ReportDay& day : report.days) {
        // An unreadable day keeps a "worked" object whose text is "?", so a reader has to look at
        // "unreadable" before using its minutes.
        QJsonObject object{
            {QStringLiteral("date"), day.date.toString(Qt::ISODate)},
            {QStringLiteral("weekday"), WeekdayText(day.date)},
            {QStringLiteral("worked"), Figure(day.worked, WorkedText(day))},
            {QStringLiteral("target"), ShownFigure(day.due, day.target, TargetText(day))},
            {QStringLiteral("difference"),
             ShownFigure(day.ShowsDifference(), day.difference, DifferenceText(day))},
            {QStringLiteral("balance"), ShownFigure(day.counted, day.running, BalanceText(day))},
            {QStringLiteral("dayOff"), day.dayOff == DayOffKind::None
                                           ? QJsonValue()
                                           : QJsonValue(QLatin1String(DayOffKindName(day.dayOff)))},
            {QStringLiteral("entries"), day.entries},
            {QStringLiteral("open"), day.open},
            {QStringLiteral("unreadable"), day.unreadable},
            {QStringLiteral("counted"), day.counted},
            // What "worked" came from: the pairs as punched, the break the
            // rule took off, and the rounded result ("worked" itself).
            {QStringLiteral("rawMinutes"), Minutes(day.raw)},
            {QStringLiteral("breakMinutes"), Minutes(day.breakDeducted)},
            {QStringLiteral("unroundedMinutes"), Minutes(day.unrounded)},
            {QStringLiteral("roundedMinutes"), Minutes(day.worked)},
            {QStringLiteral("overMaximum"), day.overMaximum},
            {QStringLiteral("shortRest"), day.shortRest},
        };
        days.append(object);
    }
    // QJsonObject sorts its keys, so the order written here does not show in the output; only the
    // days array keeps its order.
    const QJsonObject root{
        {QStringLiteral("from"), report.from.toString(Qt::ISODate)},
        {QStringLiteral("to"), report.to.toString(Qt::ISODate)},
        {QStringLiteral("broughtForward"),
         Figure(report.broughtForward, SignedText(report.broughtForward))},
        {QStringLiteral("days"), days},
        {QStringLiteral("total"),
         QJsonObject{
             {QStringLiteral("worked"), Figure(report.worked, DurationText(report.worked))},
             {QStringLiteral("target"), Figure(report.target, DurationText(report.target))},
             {QStringLiteral("difference"),
              Figure(report.difference, SignedText(report.difference))},
             {QStringLiteral("balance"),
              Figure(FinalBalance(report), SignedText(FinalBalance(report)))},
         }},
        {QStringLiteral("unreadableDays"), report.unreadableDays},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
