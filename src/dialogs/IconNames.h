#pragma once

#include <QString>

// What a screen reader says for one of the program's pictures where the
// picture alone tells something: a question's icon, the IN or OUT icon of
// the time dialog. Empty for a number without a picture.
QString ProgramIconName(int resourceId);
