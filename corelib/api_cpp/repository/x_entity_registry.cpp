// The entity types the system persists, registered by class name so the schema follows the code.
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_log.h"
#include <QMutex>

namespace qav::core {

namespace {

struct XRegisteredType
{
    const QMetaObject* meta = nullptr;
    XEntityRegistry::Factory factory;
};

struct XRegistry
{
    QMutex mutex;
    QMap<QString, XRegisteredType> types;
};

// Filled by static initialisers of many translation units: built on first use.
XRegistry& Registry()
{
    static XRegistry registry;
    return registry;
}

} // namespace

bool XEntityRegistry::Register(const QMetaObject* meta, const Factory& factory)
{
    // Keyed by the class's own name, as `Create` is asked (a class outside any namespace by its
    // whole name).
    const QString fullName = QString::fromLatin1(meta->className());
    const QString className = fullName.mid(fullName.lastIndexOf(QLatin1Char(':')) + 1);
    XRegistry& registry = Registry();
    QMutexLocker locker(&registry.mutex);
    if (registry.types.contains(className)) {
        X_LOG_WARNING << "entity class registered twice:" << className;
        return false;
    }
    registry.types.insert(className, {meta, factory});
    return true;
}

std::unique_ptr<XBaseEntity> XEntityRegistry::Create(const QString& className)
{
    XRegistry& registry = Registry();
    Factory factory;
    {
        QMutexLocker locker(&registry.mutex);
        factory = registry.types.value(className).factory;
    }
    return factory ? factory() : nullptr;
}

const QMetaObject* XEntityRegistry::GetMetaObject(const QString& className)
{
    XRegistry& registry = Registry();
    QMutexLocker locker(&registry.mutex);
    return registry.types.value(className).meta;
}

QList<QString> XEntityRegistry::GetClassNames()
{
    XRegistry& registry = Registry();
    QMutexLocker locker(&registry.mutex);
    return registry.types.keys();
}

} // namespace qav::core
