// Seeding rows through the library's own services, as the dispatcher and view tests do.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantMap>
#include <memory>
#include <type_traits>

namespace qav::test {

// Stores one row of `service` with the given column values under a new id; its id (a refusal is
// logged as a warning, and the test's own checks then find the row missing).
template <typename Service> QString Add(Service& service, const QVariantMap& values)
{
    using Entity = std::remove_pointer_t<decltype(service.Get(QString()))>;
    Entity entity;
    entity.SetId(qav::core::XBaseEntity::GetNewId());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        entity.setProperty(it.key().toLatin1().constData(), it.value());
    qav::core::XInfo info;
    if (!service.Save(&entity, false, info))
        qWarning() << "could not store" << service.GetTableName() << info.GetInfo();
    return entity.GetId();
}

// Stores `entity` (taken over) with its columns set by name; its id, or empty with the first
// refusal's reason kept in `why` (class name and the database's message).
inline QString Put(qav::core::XBaseEntity* entity, const QVariantMap& columns, QString* why)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    qav::core::XInfo info;
    if (!entity->Save(info)) {
        if (why->isEmpty())
            *why = entity->metaObject()->className() + QStringLiteral(": ") + info.GetInfo();
        return QString();
    }
    return entity->GetId();
}

// Stores `entities` through their own Save as new rows (again after the test database was reset),
// when a test database is open: the rows a test's lines name, such as the materials of a shared
// world, since a line is stored only while the record it names is. False when one was refused (a
// warning tells which and why).
template <typename Entity> bool StoreAsNew(const QList<Entity*>& entities)
{
    if (!qav::core::XObjectRepository::X_DATA_SOURCE && !qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE)
        return true;
    bool ok = true;
    for (Entity* entity : entities) {
        entity->SetEntityState(0);
        qav::core::XInfo info;
        if (!entity->Save(info)) {
            qWarning() << "could not store" << entity->metaObject()->className() << entity->GetName() << info.GetInfo();
            ok = false;
        }
    }
    return ok;
}

// Writes a small stand-in picture file at `path` (its folders made); true when written.
inline bool WriteFile(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("png") == 3;
}

} // namespace qav::test
