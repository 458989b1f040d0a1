// Seeding helpers shared by the benchmarks that store records through their entities.
#pragma once
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "x_test_seed.h"
#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <cstdio>
#include <memory>

namespace qav::bench {

inline double Ms(const QElapsedTimer& timer) { return double(timer.nsecsElapsed()) / 1e6; }

// A time as the database columns store it.
inline QString Stamp(const QDateTime& time) { return time.toString(qav::core::XBaseEntity::DATETIME_FORMAT); }

// Stores one record with its columns set by name and returns its id (empty on failure, with the
// database's message printed). The records it belongs to that the world keeps in memory only (a
// series held by the enterprise) are stored bare first, as the tests' Put does: a row is written
// only under its stored owner.
inline QString Put(qav::core::XBaseEntity* entity, const QVariantMap& columns)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    qav::core::XInfo info;
    if (!qav::test::StoreOwnersOf(*entity) || !entity->Save(info)) {
        std::printf("%s: %s\n", entity->metaObject()->className(), qPrintable(info.GetInfo()));
        return QString();
    }
    return entity->GetId();
}

// `count` fresh record ids.
inline QList<QString> Ids(int count)
{
    QList<QString> ids;
    ids.reserve(count);
    for (int i = 0; i < count; ++i)
        ids << qav::core::XBaseEntity::GetNewId();
    return ids;
}

// Stores the material types and materials the enterprise holds in memory as new rows, in one
// transaction, as the tests store the materials of their worlds: order and receipt lines are stored
// only while the material they name is. False, with the refusal printed, when one is refused.
inline bool StoreMaterials(qav::entity::customer::XEnterpriseEntity& enterprise)
{
    qav::core::XTransactionGuard guard;
    if (qav::test::StoreAsNew(enterprise.GetMaterialTypeList()) && qav::test::StoreAsNew(enterprise.GetMaterialList())
        && guard.Commit())
        return true;
    std::printf("the enterprise's materials could not be stored\n");
    return false;
}

} // namespace qav::bench
