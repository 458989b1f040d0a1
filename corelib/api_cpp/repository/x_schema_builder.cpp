// CREATE TABLE and CREATE INDEX text from an entity type's column properties.
#include "api_cpp/repository/x_schema_builder.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_h/tool/x_bean_tool.h"
#include <QCryptographicHash>
#include <QMetaProperty>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace qav::core {

namespace {

bool IsReferenceColumn(const QString& column)
{
    return column.endsWith(QLatin1String("_id"));
}

// Column names are property names, some of them reserved words of a dialect ("offset" in MariaDB):
// the schema quotes every identifier it writes.
QString Quoted(const QString& identifier, XDataSourceType type)
{
    return type == XDST_MYSQL ? QLatin1Char('`') + identifier + QLatin1Char('`')
                              : QLatin1Char('"') + identifier + QLatin1Char('"');
}

// The compound indexes an entity type declares in its class information "Indexes": one entry per
// index, its columns joined by "+" (for example "enterprise_id+createtime", which lets a list that
// filters by the first column read its pages in the order of the second without sorting). Entries
// naming a column the type does not store are left out.
QList<QStringList> DeclaredIndexes(const XBaseEntity& entity)
{
    QList<QStringList> indexes;
    const QVector<QString>& columns = entity.GetMappingProperties();
    for (const QString& entry : XBeanTool::GetClassInfoListVector(entity.metaObject(), "Indexes")) {
        const QStringList parts = entry.trimmed().split(QLatin1Char('+'), Qt::SkipEmptyParts);
        const bool known = !parts.isEmpty()
            && std::all_of(parts.cbegin(), parts.cend(), [&columns](const QString& part) { return columns.contains(part); });
        if (known)
            indexes.append(parts);
    }
    return indexes;
}

} // namespace

QString XSchemaBuilder::GetColumnType(const XBaseEntity& entity, const QString& column, XDataSourceType type)
{
    const bool mysql = type == XDST_MYSQL;
    if (column == QLatin1String("id"))
        return QStringLiteral("VARCHAR(36)");
    const QMetaObject* meta = entity.metaObject();
    const int index = meta->indexOfProperty(column.toUtf8().constData());
    const int propertyType = index >= 0 ? meta->property(index).userType() : QMetaType::QString;
    // Text references hold ids; a bounded type lets MySQL index them.
    if (IsReferenceColumn(column) && propertyType == QMetaType::QString)
        return mysql ? QStringLiteral("VARCHAR(64)") : QStringLiteral("TEXT");
    switch (propertyType) {
    case QMetaType::Bool:
        return mysql ? QStringLiteral("TINYINT(1)") : QStringLiteral("INTEGER");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
        return mysql ? QStringLiteral("INT") : QStringLiteral("INTEGER");
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return mysql ? QStringLiteral("BIGINT") : QStringLiteral("INTEGER");
    case QMetaType::Double:
    case QMetaType::Float:
        return mysql ? QStringLiteral("DOUBLE") : QStringLiteral("REAL");
    case QMetaType::QDateTime:
        return QStringLiteral("DATETIME");
    case QMetaType::QDate:
        return QStringLiteral("DATE");
    case QMetaType::QTime:
        return QStringLiteral("TIME");
    case QMetaType::QByteArray:
        return mysql ? QStringLiteral("LONGBLOB") : QStringLiteral("BLOB");
    default:
        // Texts, JSON and anything else: unbounded text.
        return mysql ? QStringLiteral("LONGTEXT") : QStringLiteral("TEXT");
    }
}

QString XSchemaBuilder::GetIndexName(const QString& table, const QString& column)
{
    QString name = QStringLiteral("idx_") + table + QLatin1Char('_') + column;
    // MySQL limits identifiers to 64 characters: long names keep a prefix and a hash of the rest.
    if (name.size() > 64) {
        const QByteArray hash = QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
        name = name.left(51) + QLatin1Char('_') + QString::fromLatin1(hash);
    }
    return name;
}

QStringList XSchemaBuilder::GetCreateTableSql(XBaseEntity& entity, XDataSourceType type)
{
    const QString table = entity.GetTableName();
    const QVector<QString>& columns = entity.GetMappingProperties();
    QStringList definitions;
    QStringList indexed;
    for (const QString& column : columns) {
        QString definition = Quoted(column, type) + QLatin1Char(' ') + GetColumnType(entity, column, type);
        if (column == QLatin1String("id"))
            definition += QStringLiteral(" NOT NULL PRIMARY KEY");
        definitions.append(definition);
        if (IsReferenceColumn(column))
            indexed.append(column);
    }
    QList<QStringList> compound = DeclaredIndexes(entity);
    auto columnList = [type](const QStringList& parts) {
        QStringList quoted;
        for (const QString& part : parts)
            quoted.append(Quoted(part, type));
        return quoted.join(QLatin1Char(','));
    };
    QStringList statements;
    if (type == XDST_MYSQL) {
        for (const QStringList& parts : compound)
            definitions.append(QStringLiteral("KEY ") + Quoted(GetIndexName(table, parts.join(QLatin1Char('_'))), type)
                               + QStringLiteral(" (") + columnList(parts) + QLatin1Char(')'));
        // Binary collation: texts compare exactly, as they do in SQLite (ids, codes, names).
        for (const QString& column : indexed)
            definitions.append(QStringLiteral("KEY ") + Quoted(GetIndexName(table, column), type) + QStringLiteral(" (")
                               + Quoted(column, type) + QLatin1Char(')'));
        statements.append(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + Quoted(table, type) + QStringLiteral(" (")
                          + definitions.join(QLatin1Char(',')) + QStringLiteral(") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_bin"));
    } else {
        statements.append(QStringLiteral("CREATE TABLE IF NOT EXISTS ") + Quoted(table, type) + QStringLiteral(" (")
                          + definitions.join(QLatin1Char(',')) + QLatin1Char(')'));
        for (const QString& column : indexed)
            statements.append(QStringLiteral("CREATE INDEX IF NOT EXISTS ") + Quoted(GetIndexName(table, column), type)
                              + QStringLiteral(" ON ") + Quoted(table, type) + QStringLiteral(" (") + Quoted(column, type)
                              + QLatin1Char(')'));
        for (const QStringList& parts : compound)
            statements.append(QStringLiteral("CREATE INDEX IF NOT EXISTS ")
                              + Quoted(GetIndexName(table, parts.join(QLatin1Char('_'))), type) + QStringLiteral(" ON ")
                              + Quoted(table, type) + QStringLiteral(" (") + columnList(parts) + QLatin1Char(')'));
    }
    return statements;
}

bool XSchemaBuilder::CreateSchema(QSqlDatabase db, XDataSourceType type, XInfo& info, const QList<QString>& classNames)
{
    const QList<QString> names = classNames.isEmpty() ? XEntityRegistry::GetClassNames() : classNames;
    // SQLite writes a schema made in one transaction once, instead of once per statement (a new
    // database's thousand statements took a second); MariaDB commits each statement by itself.
    const bool isTransaction = type == XDST_SQLITE && db.transaction();
    const auto fail = [&](const QString& text) {
        if (isTransaction)
            db.rollback();
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(text);
        return false;
    };
    for (const QString& name : names) {
        std::unique_ptr<XBaseEntity> entity = XEntityRegistry::Create(name);
        if (!entity)
            return fail(QStringLiteral("unknown entity class: ") + name);
        for (const QString& sql : GetCreateTableSql(*entity, type)) {
            QSqlQuery query(db);
            if (!query.exec(sql)) {
                X_LOG_INFO << sql << query.lastError().text();
                return fail(query.lastError().text());
            }
        }
    }
    if (isTransaction && !db.commit())
        return fail(db.lastError().text());
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::core
