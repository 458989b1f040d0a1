// The entity types the system persists, registered by class name so the schema follows the code.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QString>
#include <functional>
#include <memory>

struct QMetaObject;

namespace qav::core {

class XBaseEntity;

// Keyed by the class name without namespaces; listing is in name order, never in registration order.
// Each type keeps its static meta-object beside its factory: what a class declares (columns, owners,
// table) is read from there without building a record, which may need a GUI application or thread.
class QAV_CORE_API XEntityRegistry
{
public:
    typedef std::function<std::unique_ptr<XBaseEntity>()> Factory;

    // false (with a warning) when the class's name is taken by another type.
    static bool Register(const QMetaObject* meta, const Factory& factory);
    template <typename T>
    static bool Register()
    {
        return Register(&T::staticMetaObject, [] { return std::unique_ptr<XBaseEntity>(new T()); });
    }
    // A new instance of the registered class, or null for an unknown name.
    static std::unique_ptr<XBaseEntity> Create(const QString& className);
    // The static meta-object of the registered class, or null for an unknown name.
    static const QMetaObject* GetMetaObject(const QString& className);
    static QList<QString> GetClassNames();
};

} // namespace qav::core

#define X_ENTITY_REGISTRY_CONCAT_(a, b) a##b
#define X_ENTITY_REGISTRY_CONCAT(a, b) X_ENTITY_REGISTRY_CONCAT_(a, b)
// Registers an entity class; put it once in the class's .cpp file (at namespace scope).
#define X_REGISTER_ENTITY(Class) \
    namespace { \
    const bool X_ENTITY_REGISTRY_CONCAT(xEntityRegistered, __LINE__) = qav::core::XEntityRegistry::Register<Class>(); \
    }
