#include "ProgramIcons.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>

namespace {

// Each QIcon parses its drawing once; the cache keeps that to the first use of
// a number, and the icon engine renders each size only when it is asked for.
// The icons hold engines from Qt's icon plugin, so they are let go while the
// application object still exists rather than by a static destructor.
QHash<int, QIcon>& Cache()
{
    static auto* cache = new QHash<int, QIcon>;
    static bool releaseRegistered = false;
    if (!releaseRegistered) {
        releaseRegistered = true;
        qAddPostRoutine([] {
            Cache().clear();
            releaseRegistered = false;
        });
    }
    return *cache;
}

} // namespace

QIcon ProgramIcon(int resourceId)
{
    auto& cache = Cache();
    if (const auto found = cache.constFind(resourceId); found != cache.cend())
        return *found;
    const QString path = QStringLiteral(":/icons/%1.svg").arg(resourceId);
    QIcon icon;
    if (QFile::exists(path))
        icon = QIcon(path);
    cache.insert(resourceId, icon);
    return icon;
}
