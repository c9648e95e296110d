#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Exit statuses of the command line, as documented in the help text.
enum ExitStatus : int
{
    kExitOk = 0,
    kExitDataError = 1,  // the data file, the settings store or the day refused
    kExitUsageError = 2, // the command line itself is wrong
};

// What a command hands back: success, or the one line for standard error
// (without the program's name in front) and the exit status that goes with it.
struct CommandResult
{
    int status = kExitOk;
    QString message;
    // Things worth telling about a command that succeeded, one line each.
    QStringList notes;

    bool Ok() const { return status == kExitOk; }
    static CommandResult Success() { return {}; }
    static CommandResult UsageError(const QString& message)
    {
        return {kExitUsageError, message, {}};
    }
    static CommandResult DataError(const QString& message) { return {kExitDataError, message, {}}; }
};

// The translation context of every command-line text.
class CommandLineText
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};
