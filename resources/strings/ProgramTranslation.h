#pragma once

#include <QLocale>
#include <QString>

// The folder that holds the program's translations (clockmark_<locale>.qm):
// "translations" beside the executable in a build tree, or
// ../share/clockmark/translations once installed. Empty when there is none,
// which is the usual case: the program's own texts are English.
QString FindTranslationFolder(const QString& programFolder);

// Installs the translation for the locale into the running application when
// one is shipped. Costs a stat or two when none is; the C locale looks for
// nothing.
bool InstallProgramTranslation(const QString& programFolder,
                               const QLocale& locale = QLocale::system());

// Installs Qt's own translation (qtbase_<language>.qm, Debian's
// qt6-translations-l10n) for the words Qt draws itself: the Yes, No and
// Cancel of message boxes and button boxes, the context menus of text boxes.
bool InstallQtTranslation(const QLocale& locale = QLocale::system());
