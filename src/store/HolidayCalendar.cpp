#include "HolidayCalendar.h"

#include "HolidayCalendarReader.h"
#include "PlainFile.h"
#include "StoreModules.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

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
    // A FIFO given as the calendar is refused, never waited on.
    QByteArray bytes;
    QString unread;
    switch (PlainFile::ReadAll(icsPath, kMaxFileSize, bytes, unread)) {
    case PlainFile::Read::Missing:
        return fail(QString::fromLocal8Bit(std::strerror(ENOENT)));
    case PlainFile::Read::Failed:
        return fail(unread == PlainFile::TooLargeText()
                        ? HolidayCalendarText::tr("the file is too large")
                        : unread);
    case PlainFile::Read::Done:
        break;
    }
    if (bytes.contains('\0'))
        return fail(HolidayCalendarText::tr("it is not an iCalendar file"));

    QString error;
    const auto read = reinterpret_cast<ReadHolidayEventsFunction>(
        StoreModuleFunction(kCalendarModuleName, kReadHolidayEventsSymbol, error));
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
