#pragma once

#include <QString>
#include <QStringList>

// The folder of the program's executable; empty when it cannot be told.
QString ProgramFolder();

// A file shipped with the program ("whatsnew.txt", the help document): beside
// the executable, as a build tree has it, else in ../share/clockmark, as an
// installed tree has it. Empty when neither holds it.
QString FindProgramFile(const QString& name);
// The file in the desktop's language, `<stem>_de<suffix>` for German, where
// there is one; else `<stem><suffix>`, the English one.
QString FindProgramFileInLanguage(const QString& stem, const QString& suffix);

// Test seam: while not empty, these folders are searched instead.
void SetProgramFileFolders(const QStringList& folders);
