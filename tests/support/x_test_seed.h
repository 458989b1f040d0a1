// Seeding rows through the library's own services, as the dispatcher and view tests do.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_entity_relations.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_h/tool/x_bean_tool.h"
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QVariantMap>
#include <functional>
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

// Stores, under the ids that `entity` names, a bare row of each owner and link its type declares
// that the database does not hold yet: the records a test's row belongs to, for tests that look
// only at the row (a row is written only while the records it belongs to are stored). `exists`
// answers whether a table holds a row of an id; the form without it asks the local database.
// False when one could not be stored (a warning tells which and why).
inline bool StoreOwnersOf(const qav::core::XBaseEntity& entity,
                          const std::function<bool(const QString& table, const QString& id)>& exists)
{
    bool ok = true;
    for (const qav::core::XOwnerColumn& owner : qav::core::XEntityRelations::GetOwnerColumns(entity.metaObject())) {
        const QString id = entity.property(owner.column.toUtf8().constData()).toString();
        if (id.isEmpty() || id == qav::core::NULL_STRING || exists(owner.table, id))
            continue;
        std::unique_ptr<qav::core::XBaseEntity> stored = qav::core::XEntityRegistry::Create(owner.className);
        qav::core::XInfo info;
        if (stored) {
            stored->SetId(id);
            stored->SetEntityState(0);
        }
        if (!stored || !stored->Save(info)) {
            qWarning() << "could not store the owner" << owner.className << id << info.GetInfo();
            ok = false;
        }
    }
    return ok;
}

inline bool StoreOwnersOf(const qav::core::XBaseEntity& entity)
{
    qav::core::XDataSource* source = qav::core::XObjectRepository::X_DATA_SOURCE;
    if (!source)
        return true;
    return StoreOwnersOf(entity, [source](const QString& table, const QString& id) {
        QSqlQuery query;
        return source->Exec(query, QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE id=")
                                       + qav::core::XBeanTool::VariantToSqlString(id))
            && query.next() && query.value(0).toInt() > 0;
    });
}

// Stores `entity` (taken over) with its columns set by name; its id, or empty with the first
// refusal's reason kept in `why` (class name and the database's message).
inline QString Put(qav::core::XBaseEntity* entity, const QVariantMap& columns, QString* why)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    qav::core::XInfo info;
    // The records it belongs to that the world keeps in memory only (a series held by the
    // enterprise) are stored bare first: a row is written only under its stored owner.
    if (!StoreOwnersOf(*entity) || !entity->Save(info)) {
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
