// Fast seeding for benchmarks: copies of one stored row, written in one transaction through one
// prepared insert.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStringList>
#include <QVariantMap>
#include <cstdio>
#include <functional>

namespace qav::bench {

// `count` copies of the row `templateId` of `table`; `vary(i)` gives the columns that differ from the
// template (a fresh id unless it gives one). False, with the database's message printed, on failure.
inline bool CopyRows(QSqlDatabase db, const QString& table, const QString& templateId, int count,
                     const std::function<QVariantMap(int)>& vary)
{
    QSqlQuery read(db);
    if (!read.exec(QStringLiteral("SELECT * FROM %1 WHERE id = '%2'").arg(table, templateId)) || !read.next()) {
        std::printf("copy %s: %s\n", qPrintable(table), qPrintable(read.lastError().text()));
        return false;
    }
    const QSqlRecord row = read.record();
    QStringList names, marks;
    for (int c = 0; c < row.count(); ++c) {
        names << row.fieldName(c);
        marks << QStringLiteral("?");
    }
    QVariantList values;
    for (int c = 0; c < row.count(); ++c)
        values << row.value(c);
    read.finish();
    if (!db.transaction()) {
        std::printf("copy %s: %s\n", qPrintable(table), qPrintable(db.lastError().text()));
        return false;
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(',')));
    for (int i = 0; i < count; ++i) {
        QVariantMap changed = vary(i);
        if (!changed.contains(QStringLiteral("id")))
            changed.insert(QStringLiteral("id"), qav::core::XBaseEntity::GetNewId());
        for (int c = 0; c < names.size(); ++c) {
            const auto it = changed.constFind(names.at(c));
            insert.bindValue(c, it != changed.constEnd() ? it.value() : values.at(c));
        }
        if (!insert.exec()) {
            std::printf("copy %s: %s\n", qPrintable(table), qPrintable(insert.lastError().text()));
            db.rollback();
            return false;
        }
    }
    return db.commit();
}

} // namespace qav::bench
