// Seeding helpers shared by the benchmarks that store records through their entities.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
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
// database's message printed).
inline QString Put(qav::core::XBaseEntity* entity, const QVariantMap& columns)
{
    std::unique_ptr<qav::core::XBaseEntity> owned(entity);
    for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
        entity->setProperty(it.key().toLatin1().constData(), it.value());
    qav::core::XInfo info;
    if (!entity->Save(info)) {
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

} // namespace qav::bench
