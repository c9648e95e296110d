#pragma once

#include <QIcon>

// Resource numbers of the program's pictures.
enum ProgramIconId : int
{
    IDI_PROGRAM = 128,
    IDI_REMINDER = 130,
    IDI_WARNING = 131,
    IDI_IN = 134,
    IDI_OUT = 135,
    IDI_EXPORT = 160,
    IDI_INFORMATION = 166,
    IDI_QUESTION = 167,
    IDI_WARNING_SIGN = 168,
};

// The picture with the given resource number, drawn at any size; a null icon
// for a number the program has no picture for. GUI thread only.
QIcon ProgramIcon(int resourceId);
