// Which tables the rows of an entity type belong to, and which tables hold rows belonging to it.
#include "api_cpp/repository/x_entity_relations.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_h/tool/x_bean_tool.h"
#include <QHash>
#include <QMetaObject>
#include <QMutex>
#include <algorithm>
#include <memory>

namespace qav::core {

namespace {

// The column and the class of one "column:Class" entry of the class information.
QPair<QString, QString> SplitEntry(const QString& entry)
{
    // Only the first colon splits, so "order_id : XOrder" gives ("order_id", "XOrder"), and a
    // class written with its namespace keeps its own colons. An entry without a colon gives an
    // empty class, which the callers then look up like any other name.
    return {entry.section(QLatin1Char(':'), 0, 0).trimmed(), entry.section(QLatin1Char(':'), 1).trimmed()};
}

} // namespace

QVector<XOwnerColumn> XEntityRelations::GetOwnerColumns(const QMetaObject* meta)
{
    QVector<XOwnerColumn> owners;
    // Two passes keep owners ahead of links in the result; the flag picks the declaration to read
    // and is stored in each entry.
    for (const bool link : {false, true}) {
        for (const QString& entry :
             XBeanTool::GetClassInfoListVector(meta, link ? "LinkProperties" : "OwnerProperties")) {
            const QPair<QString, QString> parts = SplitEntry(entry);
            const QMetaObject* owner = XEntityRegistry::GetMetaObject(parts.second);
            // A declaration that names no registered type cannot be checked: it is a fault of the code.
            Q_ASSERT_X(owner, "XEntityRelations", "OwnerProperties or LinkProperties names an unregistered entity type");
            // Where assertions are compiled out, this is what keeps a null meta-object from
            // reaching GetTableName below. An entry with an empty column is dropped here too, even
            // if its class is registered.
            if (!owner || parts.first.isEmpty()) {
                X_LOG_INFO << QStringLiteral("%1: owner \"%2\" is not a registered entity type")
                                  .arg(QString::fromLatin1(meta->className()), entry);
                continue;
            }
            owners.append({parts.first, XBaseEntity::GetTableName(owner), parts.second, link});
        }
    }
    return owners;
}

// The reverse of GetOwnerColumns: no type lists what it owns, so every registered type is searched
// for entries that name this class. A type with two columns naming the same owner contributes two
// pairs.
QVector<QPair<QString, QString>> XEntityRelations::GetOwnedTables(const QMetaObject* owner)
{
    QVector<QPair<QString, QString>> owned;
    const QString name = XBaseEntity::GetEntityClassName(owner);
    for (const QString& className : XEntityRegistry::GetClassNames()) {
        const QMetaObject* meta = XEntityRegistry::GetMetaObject(className);
        if (!meta)
            continue;
        // Links are left out on purpose of the contract: a new row of a linked type must not
        // remove the rows that name its id.
        for (const QString& entry : XBeanTool::GetClassInfoListVector(meta, "OwnerProperties")) {
            const QPair<QString, QString> parts = SplitEntry(entry);
            if (parts.second == name)
                owned.append({XBaseEntity::GetTableName(meta), parts.first});
        }
    }
    // The registry lists by class name, which need not be the order of the table names, so the
    // pairs are sorted by table and then by column.
    std::sort(owned.begin(), owned.end());
    return owned;
}

QVector<QString> XEntityRelations::GetFreeColumns(const QMetaObject* meta)
{
    QVector<QString> free;
    // Taken from the mapped columns, not from a declaration. A type that also lists
    // "enterprise_id" in FreeProperties gets it twice here, and GetDeclarationFaults reports it as
    // declared more than once.
    if (XBeanTool::GetMappingPropertiesVector(meta).contains(QStringLiteral("enterprise_id")))
        free.append(QStringLiteral("enterprise_id"));
    for (const QString& entry : XBeanTool::GetClassInfoListVector(meta, "FreeProperties")) {
        const QString column = entry.trimmed();
        if (!column.isEmpty())
            free.append(column);
    }
    return free;
}

QStringList XEntityRelations::GetDeclarationFaults(const QMetaObject* meta)
{
    QStringList faults;
    if (!meta)
        return faults;
    const QString className = QString::fromLatin1(meta->className());
    const QVector<QString> columns = XBeanTool::GetMappingPropertiesVector(meta);
    // Column name to the declarations that name it, one item per entry, so the length of the list
    // tells undecided (0), decided (1) and declared repeatedly (2 or more).
    QHash<QString, QStringList> kinds;
    for (const char* kind : {"OwnerProperties", "LinkProperties"}) {
        for (const QString& entry : XBeanTool::GetClassInfoListVector(meta, kind)) {
            const QPair<QString, QString> parts = SplitEntry(entry);
            if (!XEntityRegistry::GetMetaObject(parts.second))
                faults << QStringLiteral("%1: %2 \"%3\" names no registered type").arg(className, QLatin1String(kind), entry);
            // Recorded even when the type is unregistered, so that one wrong class name is not
            // reported a second time as an undeclared column.
            kinds[parts.first].append(QLatin1String(kind));
        }
    }
    for (const QString& column : GetFreeColumns(meta))
        kinds[column].append(QStringLiteral("FreeProperties"));
    for (auto it = kinds.cbegin(); it != kinds.cend(); ++it) {
        if (!columns.contains(it.key()))
            faults << QStringLiteral("%1: %2 names \"%3\", which is not a column of the type")
                          .arg(className, it.value().join(QLatin1Char('/')), it.key());
    }
    // With "order_id" in both OwnerProperties and FreeProperties the list has two items and the
    // text ends in "OwnerProperties,FreeProperties". A plain "id" does not end in "_id" and is
    // passed over.
    for (const QString& column : columns) {
        if (!column.endsWith(QLatin1String("_id")))
            continue;
        const QStringList declared = kinds.value(column);
        if (declared.isEmpty())
            faults << QStringLiteral("%1.%2 is neither an owner, a link nor a free reference").arg(className, column);
        else if (declared.size() > 1)
            faults << QStringLiteral("%1.%2 is declared more than once: %3").arg(className, column, declared.join(QLatin1Char(',')));
    }
    // The loop over the hash has no fixed order; sorting gives the same list on each run.
    faults.sort();
    return faults;
}

bool XEntityRelations::GetIsSecretColumn(const QString& table, const QString& column)
{
    for (const QString& className : XEntityRegistry::GetClassNames()) {
        const QMetaObject* meta = XEntityRegistry::GetMetaObject(className);
        // The first class in name order with this table decides alone; a later class mapped to the
        // same table is not asked.
        if (meta && XBaseEntity::GetTableName(meta) == table)
            return XBeanTool::GetSecretPropertiesVector(meta).contains(column);
    }
    return true;
}

XLanguageContentType XEntityRelations::GetEntityName(const QString& className)
{
    static QMutex mutex;
    static QHash<QString, XLanguageContentType> names;
    {
        // Held for the lookup only. The record below is built without the mutex, which is not
        // recursive, so a constructor that itself asked for an entity name would not deadlock.
        QMutexLocker locker(&mutex);
        const auto known = names.constFind(className);
        if (known != names.constEnd())
            return *known;
    }
    const std::unique_ptr<XBaseEntity> record = XEntityRegistry::Create(className);
    const XLanguageContentType name = record ? record->GetEntityName() : 0;
    QMutexLocker locker(&mutex);
    // Two threads may both have built a record by now; the second insert merely replaces the
    // entry. The 0 of an unknown class is kept as well, so a class must be registered before its
    // name is first asked for.
    names.insert(className, name);
    return name;
}

} // namespace qav::core
