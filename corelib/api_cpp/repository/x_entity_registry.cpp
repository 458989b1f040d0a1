// The entity types the system persists, registered by class name so the schema follows the code.
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_log.h"
#include <QMutex>

namespace qav::core {

namespace {

struct XRegistry
{
    QMutex mutex;
    QMap<QString, XEntityRegistry::Factory> factories;
};

// Filled by static initialisers of many translation units: built on first use.
XRegistry& Registry()
{
    static XRegistry registry;
    return registry;
}

} // namespace

bool XEntityRegistry::Register(const QString& className, const Factory& factory)
{
    XRegistry& registry = Registry();
    QMutexLocker locker(&registry.mutex);
    if (registry.factories.contains(className)) {
        X_LOG_WARNING << "entity class registered twice:" << className;
        return false;
    }
    registry.factories.insert(className, factory);
    return true;
}

std::unique_ptr<XBaseEntity> XEntityRegistry::Create(const QString& className)
{
    XRegistry& registry = Registry();
    Factory factory;
    {
        QMutexLocker locker(&registry.mutex);
        factory = registry.factories.value(className);
    }
    return factory ? factory() : nullptr;
}

QList<QString> XEntityRegistry::GetClassNames()
{
    XRegistry& registry = Registry();
    QMutexLocker locker(&registry.mutex);
    return registry.factories.keys();
}

} // namespace qav::core
