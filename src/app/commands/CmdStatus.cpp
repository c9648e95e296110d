#include "Balance.h"
#include "BalanceData.h"
#include "Commands.h"
#include "DaysOffFile.h"
#include "TimeText.h"
#include "UserTexts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <ostream>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

enum class StatusFormat
{
    Text,
    Json,
    Waybar
};

// Today as every view sees it: the day's figures, the running balance up to
// yesterday and the day-off mark, each from the function the other views use.
struct TodayStatus
{
    DayFigures day;
    BalanceSummary balance;
    DayOffKind dayOff = DayOffKind::None;
    Duration target = 0;
    std::optional<ClockNumbers> lastEntry;
    bool in = false;
};

QString ClockText(const ClockNumbers& clock)
{
    return QStringLiteral("%1:%2")
        .arg(clock.hour, 2, 10, QLatin1Char('0'))
        .arg(clock.minute, 2, 10, QLatin1Char('0'));
}

QString ClockText(Moment moment)
{
    return QString::fromStdString(FormatClock(moment));
}

CommandResult ReadStatus(const std::optional<QString>& dataPathOverride, TodayStatus& status,
                         QString& dataFolder)
{
    BalanceData data;
    CommandResult opened = OpenBalanceData(dataPathOverride, data);
    dataFolder = data.settings.dataPath;
    if (!opened.Ok())
        return opened;
    status.dayOff = data.daysOff.Kind(data.today);
    status.day =
        FiguresOfDay(*data.store, data.settings, data.daysOff, data.today, data.today, data.now);
    status.target = status.day.target;
    status.balance = MakeBalance(*data.store, data.settings, data.daysOff,
                                 data.settings.BalanceSinceDate(), data.today, data.now);
    // From today alone: the balance leaves today out while "Balance since"
    // is still to come.
    status.in = status.day.open;
    std::vector<ClockNumbers> clocks;
    try {
        if (data.store->ReadClocks(FormatDayKey(data.now), clocks) && !clocks.empty())
            status.lastEntry = clocks.back();
    } catch (const TimeError&) {
        // Told below with the other days that cannot be counted.
    }
    CommandResult result = CommandResult::Success();
    for (const QDate& day : status.balance.unreadableDays)
        result.notes << CommandLineText::tr(
                            "%1 is not counted: a time stored for it cannot be read")
                            .arg(day.toString(Qt::ISODate));
    return result;
}

const char* StateName(const TodayStatus& status)
{
    if (status.in)
        return "in";
    return status.dayOff == DayOffKind::None ? "out" : "off";
}

// "IN since 08:02 · 6:41 worked · go home 16:52 · balance +3:10".
QString TextLine(const TodayStatus& status)
{
    const QString separator = QStringLiteral(" \u00b7 ");
    QStringList parts;
    if (!status.in && status.dayOff != DayOffKind::None)
        parts << DayOffKindText(status.dayOff);
    else if (status.lastEntry)
        parts << (status.in ? CommandLineText::tr("IN since %1")
                            : CommandLineText::tr("OUT since %1"))
                     .arg(ClockText(*status.lastEntry));
    else
        parts << CommandLineText::tr("OUT");
    const bool started = status.day.state != BalanceState::NoBalance;
    const Duration worked = started ? status.day.worked : 0;
    if (started || status.dayOff == DayOffKind::None)
        parts << CommandLineText::tr("%1 worked").arg(UnsignedDurationText(worked));
    if (started && status.day.left == 0 && (status.target > 0 || status.day.overtime > 0))
        parts << CommandLineText::tr("overtime %1").arg(UnsignedDurationText(status.day.overtime));
    else if (status.day.hasGoHome)
        parts << CommandLineText::tr("go home %1").arg(ClockText(status.day.goHome));
    else if (status.day.left > 0)
        parts << CommandLineText::tr("%1 left").arg(UnsignedDurationText(status.day.left));
    if (status.balance.valid)
        parts << CommandLineText::tr("balance %1").arg(SignedDurationText(status.balance.balance));
    return parts.join(separator);
}

QJsonValue OrNull(bool given, const QJsonValue& value)
{
    return given ? value : QJsonValue();
}

QJsonValue Minutes(Duration duration)
{
    return static_cast<qint64>(duration / 60);
}

QString JsonLine(const TodayStatus& status)
{
    const bool started = status.day.state != BalanceState::NoBalance;
    const Duration left = status.day.left;
    QJsonObject object{
        {QStringLiteral("state"), QLatin1String(StateName(status))},
        {QStringLiteral("since"),
         OrNull(status.lastEntry.has_value(),
                status.lastEntry ? ClockText(*status.lastEntry) : QString())},
        {QStringLiteral("workedMinutes"), Minutes(started ? status.day.worked : 0)},
        {QStringLiteral("targetMinutes"), Minutes(status.target)},
        {QStringLiteral("leftMinutes"), Minutes(left)},
        {QStringLiteral("overtimeMinutes"), Minutes(started ? status.day.overtime : 0)},
        {QStringLiteral("goHome"), OrNull(status.day.hasGoHome, ClockText(status.day.goHome))},
        {QStringLiteral("balanceMinutes"),
         OrNull(status.balance.valid, Minutes(status.balance.balance))},
        {QStringLiteral("balanceSince"),
         OrNull(status.balance.valid, status.balance.since.toString(Qt::ISODate))},
        {QStringLiteral("dayOff"),
         OrNull(status.dayOff != DayOffKind::None, QLatin1String(DayOffKindName(status.dayOff)))},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// What waybar's "return-type": "json" reads: the line, the day's sentences
// as the window shows them for the tooltip, and a class to style by.
QString WaybarLine(const TodayStatus& status)
{
    QStringList tooltip;
    if (status.dayOff != DayOffKind::None)
        tooltip << DayOffKindText(status.dayOff);
    if (const QString day = DayBalanceText(status.day); !day.isEmpty())
        tooltip << day;
    if (const QString balance = BalanceLineText(status.balance); !balance.isEmpty())
        tooltip << balance;
    const QJsonObject object{
        {QStringLiteral("text"), TextLine(status)},
        {QStringLiteral("tooltip"), tooltip.join(QLatin1Char('\n'))},
        {QStringLiteral("class"), QLatin1String(StateName(status))},
    };
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QString StatusLine(const TodayStatus& status, StatusFormat format)
{
    switch (format) {
    case StatusFormat::Text:
        break;
    case StatusFormat::Json:
        return JsonLine(status);
    case StatusFormat::Waybar:
        return WaybarLine(status);
    }
    return TextLine(status);
}

// The write end of the pipe SIGTERM writes to: a signal handler may do little
// more than write(2), so the event loop hears of it through the pipe.
int g_signalPipe = -1;

void OnTerminate(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(g_signalPipe, &byte, 1);
}

// Prints the line again whenever it changes: the data folder is watched (a
// save renames a new file into place, so the folder tells, and the file
// itself is watched again after each change for writers that write in
// place), and the line is worked out again at each new minute of the
// program's clock, which also brings a new day.
class StatusFollower
{
public:
    StatusFollower(const std::optional<QString>& dataPathOverride, StatusFormat format,
                   std::ostream& out)
        : m_dataPathOverride(dataPathOverride), m_format(format), m_out(out)
    {
        m_minuteTimer.setSingleShot(true);
        m_minuteTimer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_minuteTimer, &QTimer::timeout, [this] { Update(); });
        m_changeTimer.setSingleShot(true);
        QObject::connect(&m_changeTimer, &QTimer::timeout, [this] { Update(); });
        // A save touches the folder several times; one look after the burst.
        const auto changed = [this](const QString&) {
            m_changeTimer.start(0);
        };
        QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, changed);
        QObject::connect(&m_watcher, &QFileSystemWatcher::fileChanged, changed);
    }

    CommandResult Result() const { return m_result; }

    // False when the first line could not be worked out or printed.
    bool Update()
    {
        TodayStatus status;
        QString folder;
        CommandResult read = ReadStatus(m_dataPathOverride, status, folder);
        Watch(folder);
        ScheduleNextMinute();
        if (!read.Ok()) {
            // A damaged file may be mended by the next save: said once, then waited out.
            if (m_printed.isNull()) {
                m_result = read;
                return false;
            }
            if (read.message != m_lastError)
                std::cerr << "clockmark: " << read.message.simplified().toStdString() << '\n';
            m_lastError = read.message;
            return true;
        }
        m_lastError.clear();
        const QString line = StatusLine(status, m_format);
        if (line == m_printed)
            return true;
        m_printed = line;
        m_out << line.toStdString() << '\n';
        m_out.flush();
        if (!m_out) {
            Stop(errno == EPIPE
                     ? CommandResult::Success()
                     : CommandResult::DataError(CommandLineText::tr("cannot write the output")));
            return false;
        }
        return true;
    }

    void Stop(const CommandResult& result)
    {
        m_result = result;
        // Nobody reads what is left: a closed pipe ends the run as SIGTERM does.
        if (result.Ok())
            m_out.clear();
        QCoreApplication::quit();
    }

private:
    void Watch(const QString& folder)
    {
        const QString file = folder + QDir::separator() + QStringLiteral("ClockmarkData.xml");
        const QStringList wanted{folder, file, DaysOffFilePath(folder)};
        QStringList missing;
        for (const QString& path : wanted) {
            if (!m_watcher.files().contains(path) && !m_watcher.directories().contains(path) &&
                QFileInfo::exists(path))
                missing << path;
        }
        if (!missing.isEmpty())
            m_watcher.addPaths(missing);
    }

    void ScheduleNextMinute()
    {
        const Moment now = Clock::Current().Now();
        const Moment second = (now % 60 + 60) % 60;
        m_minuteTimer.start(std::chrono::seconds(60 - second));
    }

    std::optional<QString> m_dataPathOverride;
    StatusFormat m_format;
    std::ostream& m_out;
    QFileSystemWatcher m_watcher;
    QTimer m_minuteTimer;
    QTimer m_changeTimer;
    QString m_printed;
    QString m_lastError;
    CommandResult m_result;
};

CommandResult Follow(const std::optional<QString>& dataPathOverride, StatusFormat format,
                     std::ostream& out)
{
    // The command line runs without an application object unless a
    // translation needed one; the event loop needs one.
    static int argc = 1;
    static char name[] = "clockmark";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> app;
    if (!QCoreApplication::instance())
        app = std::make_unique<QCoreApplication>(argc, argv);

    int pipeEnds[2];
    if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return CommandResult::DataError(CommandLineText::tr("cannot follow: %1")
                                            .arg(QString::fromLocal8Bit(std::strerror(errno))));
    g_signalPipe = pipeEnds[1];
    struct sigaction action
    {};
    action.sa_handler = OnTerminate;
    sigemptyset(&action.sa_mask);
    struct sigaction oldTerm
    {};
    struct sigaction oldInt
    {};
    ::sigaction(SIGTERM, &action, &oldTerm);
    ::sigaction(SIGINT, &action, &oldInt);
    // A reader that went away is told by EPIPE on the next line.
    std::signal(SIGPIPE, SIG_IGN);

    CommandResult result;
    {
        StatusFollower follower(dataPathOverride, format, out);
        QSocketNotifier terminate(pipeEnds[0], QSocketNotifier::Read);
        QObject::connect(&terminate, &QSocketNotifier::activated,
                         [&follower] { follower.Stop(CommandResult::Success()); });
        // A bar that stops reading would otherwise be noticed only at the
        // next change, which may be a night away: the write end of a pipe
        // reports an error as soon as its reader is gone. A terminal is left
        // alone, as it can be read from.
        std::unique_ptr<QSocketNotifier> readerGone;
        struct stat output
        {};
        if (::fstat(STDOUT_FILENO, &output) == 0 && S_ISFIFO(output.st_mode)) {
            readerGone = std::make_unique<QSocketNotifier>(STDOUT_FILENO, QSocketNotifier::Read);
            QObject::connect(readerGone.get(), &QSocketNotifier::activated, [&] {
                pollfd state{STDOUT_FILENO, 0, 0};
                if (::poll(&state, 1, 0) == 1 && (state.revents & (POLLERR | POLLHUP)) != 0) {
                    readerGone->setEnabled(false);
                    follower.Stop(CommandResult::Success());
                }
            });
        }
        if (follower.Update())
            QCoreApplication::exec();
        result = follower.Result();
    }
    ::sigaction(SIGTERM, &oldTerm, nullptr);
    ::sigaction(SIGINT, &oldInt, nullptr);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    g_signalPipe = -1;
    return result;
}

} // namespace

CommandResult CmdStatus(const std::map<std::string, std::string>& options,
                        const std::optional<QString>& dataPathOverride, std::ostream& out)
{
    StatusFormat format = StatusFormat::Text;
    if (const auto given = options.find("--format"); given != options.end()) {
        const std::pair<const char*, StatusFormat> formats[] = {
            {"text", StatusFormat::Text},
            {"json", StatusFormat::Json},
            {"waybar", StatusFormat::Waybar},
        };
        const auto known = std::find_if(std::begin(formats), std::end(formats),
                                        [&](const auto& f) { return given->second == f.first; });
        if (known == std::end(formats))
            return CommandResult::UsageError(
                CommandLineText::tr("--format takes text, json or waybar, not \"%1\"")
                    .arg(QString::fromStdString(given->second)));
        format = known->second;
    }
    if (options.contains("--follow"))
        return Follow(dataPathOverride, format, out);

    TodayStatus status;
    QString folder;
    CommandResult result = ReadStatus(dataPathOverride, status, folder);
    if (!result.Ok())
        return result;
    out << StatusLine(status, format).toStdString() << '\n';
    return result;
}
