/*
 * Turns a calendar file on disk into a list of holiday dates, or into an error text ready to show.
 * It checks that the file opens, its size and its content first, and only then loads the calendar
 * module, which does the parsing. Each failure returns early with `ok` still false.
 */
#include "HolidayCalendar.h"

#include "HolidayCalendarReader.h"
#include "StoreModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// A regional holiday calendar for decades is a few hundred kilobytes.
constexpr qint64 kMaxFileSize = 8 << 20;

// Texts for people, under a context of their own for the translations.
struct HolidayCalendarText
{
    Q_DECLARE_TR_FUNCTIONS(HolidayCalendar)
};

} // namespace

HolidayCalendar ReadHolidayCalendar(const QString& icsPath, QDate from, QDate to)
{
    HolidayCalendar calendar;
    const QString shown = QDir::toNativeSeparators(icsPath);
    const auto fail = [&](const QString& reason) {
        calendar.error =
            HolidayCalendarText::tr("The calendar \"%1\" cannot be read: %2").arg(shown, reason);
        return calendar;
    };
    QFile file(icsPath);
    if (!file.open(QIODevice::ReadOnly))
        return fail(file.errorString());
    if (file.size() > kMaxFileSize)
        return fail(HolidayCalendarText::tr("the file is too large"));
    const QByteArray bytes = file.read(kMaxFileSize + 1);
    // The reader takes the bytes as a C string, so a NUL would silently end the calendar there.
    if (bytes.contains('\0'))
        return fail(HolidayCalendarText::tr("it is not an iCalendar file"));

    QString error;
    const auto read = reinterpret_cast<ReadHolidayEventsFunction>(
        StoreModuleFunction(kCalendarModuleName, kReadHolidayEventsSymbol, error));
    // Worded without the file's name, because here the module failed and not the calendar.
    if (!read) {
        calendar.error = HolidayCalendarText::tr("cannot read calendars: %1").arg(error);
        return calendar;
    }
    QString reason;
    if (!read(bytes, from, to, calendar.days, reason))
        return fail(reason);
    calendar.ok = true;
    return calendar;
}
