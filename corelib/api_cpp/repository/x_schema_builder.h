// CREATE TABLE and CREATE INDEX text from an entity type's column properties.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_data_source.h"
#include <QSqlDatabase>
#include <QStringList>

namespace qav::core {

class XBaseEntity;
class XInfo;

// Derives every table from the entity's own Qt properties: one column per mapping property with
// a type that fits the property's type, a primary key on "id" and an index on every "*_id" column.
class QAV_CORE_API XSchemaBuilder
{
public:
    // The statements that create the entity's table and indexes when they are missing.
    static QStringList GetCreateTableSql(XBaseEntity& entity, XDataSourceType type);
    // The SQL column type of one property of the entity.
    static QString GetColumnType(const XBaseEntity& entity, const QString& column, XDataSourceType type);
    // Creates the tables of the given registered classes (every registered class when empty) on `db`.
    static bool CreateSchema(QSqlDatabase db, XDataSourceType type, XInfo& info,
                             const QList<QString>& classNames = QList<QString>());

private:
    static QString GetIndexName(const QString& table, const QString& column);
};

} // namespace qav::core
