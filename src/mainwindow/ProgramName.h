#pragma once

#include <QString>

// The title of the program's own message boxes.
inline QString ProgramName()
{
    return QStringLiteral("Clockmark");
}
