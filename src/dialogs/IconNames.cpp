/*
 * Picks a picture's English name by its number and translates it at each call, so a translator
 * installed later still takes effect.
 */
#include "IconNames.h"

#include "ProgramIcons.h"

#include <QCoreApplication>

QString ProgramIconName(int resourceId)
{
    // QT_TRANSLATE_NOOP only marks the text for the translation tools; the lookup at the end must
    // use the same context, or it finds no translation.
    const char* name = nullptr;
    switch (resourceId) {
    case IDI_PROGRAM:
        name = QT_TRANSLATE_NOOP("ProgramIcons", "Clockmark");
        break;
    case IDI_REMINDER:
        name = QT_TRANSLATE_NOOP("ProgramIcons", "Reminder");
        break;
    case IDI_WARNING:
    case IDI_WARNING_SIGN:
        name = QT_TRANSLATE_NOOP("ProgramIcons", "Warning");
        break;
    case IDI_IN:
        name = QT_TRANSLATE_NOOP("ProgramIcons", "IN entry");
        break;
    case IDI_OUT:
        name = QT_TRANSLATE_NOOP("ProgramIcons", "OUT entry");
        break;
    case IDI_EXPORT:
        name = QT_TRANSLATE_NOOP("ProgramIcons", "Export");
        break;
    case IDI_INFORMATION:
        name = QT_TRANSLATE_NOOP("ProgramIcons", "Information");
        break;
    case IDI_QUESTION:
        name = QT_TRANSLATE_NOOP("ProgramIcons", "Question");
        break;
    default:
        // Leaving here keeps a null name away from translate.
        return {};
    }
    return QCoreApplication::translate("ProgramIcons", name);
}
