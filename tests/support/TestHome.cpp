/*
 * Changes the process environment and does small whole-file reads and writes inside a temporary
 * folder.
 */
#include "TestHome.h"

#include <QDir>
#include <QFile>
#include <cstdlib>
#include <ctime>

ScopedTimeZone::ScopedTimeZone(const char* zone)
    : m_previous(qgetenv("TZ")), m_hadPrevious(qEnvironmentVariableIsSet("TZ"))
{
    qputenv("TZ", zone);
    // The C library may keep using the old zone until tzset rereads TZ.
    tzset();
}

ScopedTimeZone::~ScopedTimeZone()
{
    // An empty TZ is not the same as an unset one, hence the separate flag.
    if (m_hadPrevious)
        qputenv("TZ", m_previous);
    else
        qunsetenv("TZ");
    tzset();
}

TempFolder::TempFolder() : m_dir(QDir::tempPath() + QStringLiteral("/clockmark-test-XXXXXX")) {}

bool TempFolder::Write(const QString& name, const QByteArray& content) const
{
    QFile file(File(name));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(content) == content.size();
}

QByteArray TempFolder::Read(const QString& name) const
{
    QFile file(File(name));
    // A failed open gives the same empty result as an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
