// Static helpers of the persistence layer: column names from meta-objects, SQL literals and
// operator texts, entity fillers.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/other/x_query_row_reader.h"
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QMetaProperty>
#include <QSet>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
#include <QVector>
#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

namespace qav::core {

// No state; every member is static and reentrant. The column-name results are computed afresh on
// every call; the entity base caches them per class.
class QAV_CORE_API XBeanTool
{
public:
    XBeanTool() = delete;

    // Whether the class (with its base classes) has a Qt property named exactly `name`.
    static bool GetIsProperties(const QMetaObject* pMetaObject, const QString& name);

    // The names listed in the class information entries "NonMappingProperties" of the class chain.
    static QVector<QString> GetNonMappingPropertiesVector(const QMetaObject* pMetaObject);
    static QVector<QString> GetNonMappingPropertiesVector(const QMetaObject& metaObject);

    // The property names that are columns, in property order (inherited ones first).
    static QVector<QString> GetMappingPropertiesVector(const QMetaObject* pMetaObject);
    static QVector<QString> GetMappingPropertiesVector(const QMetaObject& metaObject);

    // The names listed in the class information entries "SecretProperties" of the class chain:
    // columns whose values must never be shown, printed or logged (passwords, keys).
    static QVector<QString> GetSecretPropertiesVector(const QMetaObject* pMetaObject);

    // The comma-separated values of every class information entry `entryName` of the class chain,
    // base classes first, split at "," with empty parts kept.
    static QVector<QString> GetClassInfoListVector(const QMetaObject* pMetaObject, const char* entryName);

    // --- SQL text ---
    // The SQL literal of one value; the only way values enter SQL text. Texts are quoted, byte
    // arrays written as hexadecimal blob literals (X'..', read alike by SQLite and MySQL), the null
    // markers and invalid dates as NULL. A value that cannot be written without changing it (an
    // invalid QVariant, NaN or an infinity, a text holding a NUL character) makes GetSqlLiteral
    // answer false with the reason in `why` (the reason never quotes the value); writers check
    // with it before they build a statement. VariantToSqlString writes NULL for such a value and
    // logs a warning, so that no broken SQL text comes out of it.
    static QString VariantToSqlString(const QVariant& value);
    static bool GetSqlLiteral(const QVariant& value, QString& literal, QString* why = nullptr);
    // Whether `value` (and every element of a list value) can be written; the reason in `why`.
    static bool GetIsSqlValue(const QVariant& value, QString* why = nullptr);
    // An identifier between backquotes, which SQLite and MySQL both read as a name (never as a
    // text, and reserved words such as "offset" or "order" included).
    static QString QuoteIdentifier(const QString& name);
    // A column reference with its column part quoted: "offset" gives `offset`, "entity.offset"
    // gives entity.`offset`. A name that is not such a reference is returned unchanged.
    static QString QuoteColumnName(const QString& name);
    // HAVING text: one or more terms "COUNT(*) op number", "FUNC([DISTINCT] column) op number" or
    // "column op number", joined by AND or OR, FUNC one of COUNT, SUM, MIN, MAX, AVG, op one of =
    // != <> > >= < <=; every column must pass GetIsColumnName. On success `sql` holds the text
    // rewritten (upper-case functions and joins, quoted columns, numbers from the literal function,
    // spacing of its own); otherwise false, `sql` empty, with the reason. User text never reaches HAVING.
    static bool GetHavingSql(const QVector<QString>& columns, const QString& having, QString& sql,
                             QString* why = nullptr);
    // Join text: "[INNER|LEFT|RIGHT|CROSS] [OUTER] JOIN table [AS] alias ON a.x=b.y [AND|OR a.x op
    // b.y|number]...", names plain identifiers. Joins are written by library code from checked
    // names; this check keeps any other text (literals, sub-selects, UNION, comments) out.
    static bool GetIsJoinSql(const QString& join);
    // The text that follows the column name and a blank in a condition.
    static QString GetOperatorValue(XQueryParamOperator op, const QList<QVariant>& values);
    static QString GetIn(const QList<QString>& values);
    static QString GetIn(const QVector<QString>& values);
    static QString GetIn(const QList<QVariant>& values);
    // "alias.`column` AS alias_column" for each column, joined by ",".
    static QString GetSqlAs(const QVector<QString>& columns, const QString& alias);
    static QMap<QString, QVariant> InitLoadMap(const QList<QString>& names);
    static void ToVariantList(QList<QVariant>& target, const QList<QVariant>& source);
    // Whether the value is one of the markers of an unset value (rendered as NULL).
    static bool GetIsNullMarker(const QVariant& value);
    // A plain SQL identifier: a letter or underscore, then letters, digits and underscores.
    static bool GetIsSqlIdentifier(const QString& name);
    // Whether `name` may stand for a column of a table with `columns` in SQL text: a column of the
    // table, bare or as "entity.<column>", or "<alias>.<identifier>" of a joined table.
    static bool GetIsColumnName(const QVector<QString>& columns, const QString& name);

    // --- entity fillers ---
    // One new entity per row of an executed query; columns read under prefix + "_" + column
    // (the bare column with an empty prefix). Column positions are resolved once per query.
    template <typename T>
    static QList<T*> FillEntityByQuery(QSqlQuery& query, const QVector<QString>& columns, const QString& prefix);
    // One new entity per reply row (values by position); rows with a malformed id are dropped.
    template <typename T>
    static QList<T*> FillEntityByQuery(const QJsonArray& rows, const QVector<QString>& columns, const QString& prefix);
    // One entity type's block of columns inside rows that carry several types.
    template <typename T>
    static QList<T*> FillEntityByQuery(const QJsonArray& rows, const QVector<QString>& columns, int start, int& next);
    template <typename T>
    static QList<T*> FillEntityByValueList(const QList<QString>& names, const QList<QList<QVariant>>& rows);
    template <typename T>
    static QList<QString> GetPropertyStringList(const QList<T*>& entities, const QString& name, bool withDeleted);
    template <typename T>
    static void ClearEntityList(QList<T*>& entities);
    // In-memory paging of a loaded list: the query's conditions filter the list (QueryList), the page
    // gets the number that passed as its total, and the entities of the page come back in list order.
    // The filter (entity, property name, value) -> bool replaces the property test when given; the
    // preparer turns the source into the working list. Either may be empty.
    template <typename T>
    using XEntityFilter = std::function<bool(T*, const QString&, const QVariant&)>;
    template <typename T>
    using XListPreparer = std::function<QList<T*>(const QList<T*>&)>;
    template <typename T>
    static QList<T*> PagingQuery(XQueryObject& query, XPage& page, const QList<T*>& source,
                                 XEntityFilter<T> filter = nullptr, XListPreparer<T> preparer = nullptr);
    // Every entity of the source (not marked deleted) that satisfies all the query's conditions:
    // AND conditions with operator 0 (equal) or 6 (contains, case-sensitive); any other fails.
    template <typename T>
    static QList<T*> QueryList(XQueryObject& query, const QList<T*>& source, XEntityFilter<T> filter = nullptr,
                               XListPreparer<T> preparer = nullptr);
    // The objects whose Qt property `name` equals one of `values` (the accepted value on the left of
    // the comparison), each once, in list order; deleted ones are kept. No values: an empty list.
    template <typename T>
    static QList<T*> GetListByPropertyValues(const QList<T*>& entities, const QString& name,
                                             const QList<QVariant>& values);
    // The first entity whose id equals `id` (compared as QVariant of the id text); null when none.
    template <typename T>
    static T* GetEntityById(const QList<T*>& entities, const QVariant& id);
    // The first entity whose Qt property `name` equals `value` (QVariant comparison); null when
    // none. The second form needs both pairs to match.
    template <typename Container>
    static typename Container::value_type GetEntityByProperty(const Container& entities, const QString& name,
                                                              const QVariant& value);
    template <typename Container>
    static typename Container::value_type GetEntityByProperty(const Container& entities, const QString& name,
                                                              const QVariant& value, const QString& name2,
                                                              const QVariant& value2);
    // The values of the Qt property `name` over the list, in list order, each once, without the
    // null marker.
    template <typename T>
    static QList<QVariant> GetPropertyValueList(const QList<T*>& entities, const QString& name);

    // Reads one property of many objects, as QObject::property would, looking the property up once
    // per class met instead of by name for every object (lists run to tens of thousands).
    class XPropertyReader
    {
    public:
        explicit XPropertyReader(QByteArray name) : name_(std::move(name)) {}
        QVariant Value(const QObject* object)
        {
            if (object->metaObject() != meta_) {
                meta_ = object->metaObject();
                const int index = meta_->indexOfProperty(name_.constData());
                property_ = index >= 0 ? meta_->property(index) : QMetaProperty();
            }
            return property_.isValid() ? property_.read(object) : object->property(name_.constData());
        }
        QString Text(const QObject* object) { return Value(object).toString(); }

    private:
        QByteArray name_;
        const QMetaObject* meta_ = nullptr;
        QMetaProperty property_;
    };

    // How a filler treats a column, decided from its name.
    enum XColumnRule { XCR_PLAIN = 0, XCR_DATETIME = 1, XCR_REFERENCE = 2 };
    static XColumnRule GetColumnRule(const QString& column);
    // The value a filler writes for `value` read from a column with `rule`.
    static QVariant ApplyColumnRule(XColumnRule rule, const QVariant& value);
    // Reads "yyyy-MM-dd HH:mm:ss[.zzz]" (blank or "T" between date and time) as local time, then
    // any other ISO 8601 text; an invalid date-time when neither fits.
    static QDateTime ParseDateTime(const QString& text);

    // A text between quotes, escaped for the current dialect (the quoting every text literal uses).
    static QString QuoteText(const QString& text);

private:
    // Makes the entities of one query: copies of one default-constructed prototype when T can be
    // copied and the fill writes the id and the creation time of every row (the same state as
    // `new T()` then, without a new id and clock read per row). A fill that leaves either out gets
    // `new T()` for each row, so that no two records share the prototype's id. So does a class
    // whose construction makes parts with ids of their own, which no column writes (a separator's
    // two regions): it says so with `static constexpr bool OWNS_IDENTIFIED_PARTS = true`, or every
    // row's copy would carry the prototype's parts, ids and all.
    template <typename T>
    class XEntityMaker
    {
    public:
        explicit XEntityMaker(const QVector<QString>& columns)
            : copies_(columns.contains(QStringLiteral("id")) && columns.contains(QStringLiteral("createtime")))
        {
        }

        T* Make()
        {
            if constexpr (std::is_copy_constructible_v<T> && !OwnsIdentifiedParts<T>(0)) {
                if (!copies_)
                    return new T();
                if (!prototype_)
                    prototype_ = std::make_unique<T>();
                return new T(*prototype_);
            } else {
                return new T();
            }
        }

    private:
        template <typename U>
        static constexpr auto OwnsIdentifiedParts(int) -> decltype(bool(U::OWNS_IDENTIFIED_PARTS))
        {
            return U::OWNS_IDENTIFIED_PARTS;
        }
        template <typename U>
        static constexpr bool OwnsIdentifiedParts(...)
        {
            return false;
        }

        bool copies_;
        std::unique_ptr<T> prototype_;
    };

    // An element of an IN list or a LIKE pattern: quoted, or NULL (with a warning) for a text
    // holding a NUL, which no statement can carry unchanged.
    static QString QuoteListText(const QString& text);
    // A reply row as the logs show it: the values of secret columns replaced by "***".
    static QString GetLogRowText(const QJsonArray& row, const QVector<QString>& columns, const QVector<QString>& secrets);
    static QString EscapeLikeText(const QString& text);
    static QString GetInListText(const QList<QVariant>& values);
    static void WriteColumn(QObject* entity, const QMetaProperty& property, const QString& name, const QVariant& value);

    // Writes one column's values into the property of that name of many entities of one class, as
    // WriteColumn does, with the property's type and setter looked up once: a value of the property's
    // type reaches the setter without the copy, checks and call chain of QMetaProperty::write.
    class QAV_CORE_API XColumnWriter
    {
    public:
        XColumnWriter(const QMetaObject& meta, const QString& name);
        void Write(QObject* entity, const QVariant& value) const;
        // The value Write gives the property for `value`, converted ahead where Write would convert
        // it (a stored date-time text for a date-time property): writing the result is the same.
        QVariant Prepare(const QVariant& value) const;

    private:
        void Set(QObject* entity, const void* value) const;

        QString name_;
        QMetaProperty property_;
        int type_ = QMetaType::UnknownType; // the property's type when its setter is called directly
        decltype(QMetaObject::d.static_metacall) setter_ = nullptr;
        int local_ = -1; // the property's index within the class that declares it
    };
};

template <typename T>
QList<T*> XBeanTool::FillEntityByQuery(QSqlQuery& query, const QVector<QString>& columns, const QString& prefix)
{
    QList<T*> result;
    if (!query.isActive())
        return result;
    // `text` and `written` remember the column's last text and the value written for it: the direct
    // reader hands out the very same string while a column repeats its text from row to row, and
    // then the rule and the conversion (a date-time read) are not applied again.
    struct Column { int index; XColumnRule rule; XColumnWriter writer; bool known; QString text; QVariant written; };
    QVector<Column> plan;
    plan.reserve(columns.size());
    const QSqlRecord record = query.record();
    const QMetaObject& meta = T::staticMetaObject;
    for (const QString& column : columns) {
        const QString key = prefix.isEmpty() ? column : prefix + QLatin1Char('_') + column;
        plan.append({record.indexOf(key), GetColumnRule(column), XColumnWriter(meta, column), false, QString(), QVariant()});
    }
    if (query.at() != QSql::BeforeFirstRow && !query.isForwardOnly())
        query.seek(-1);
    XEntityMaker<T> maker(columns);
    XQueryRowReader rows(query);
    const bool shared = rows.GetIsDirect();
    while (rows.Next()) {
        T* entity = maker.Make();
        for (Column& column : plan) {
            const QVariant value = column.index >= 0 ? rows.Value(column.index) : QVariant();
            if (!shared || value.userType() != QMetaType::QString) {
                column.writer.Write(entity, ApplyColumnRule(column.rule, value));
                continue;
            }
            const QString& text = *static_cast<const QString*>(value.constData());
            if (!column.known || column.text.constData() != text.constData()) {
                column.known = true;
                column.text = text;
                column.written = column.writer.Prepare(ApplyColumnRule(column.rule, value));
            }
            column.writer.Write(entity, column.written);
        }
        entity->SetEntityState(2);
        result.append(entity);
    }
    return result;
}

template <typename T>
QList<T*> XBeanTool::FillEntityByQuery(const QJsonArray& rows, const QVector<QString>& columns, const QString& prefix)
{
    Q_UNUSED(prefix)
    QList<T*> result;
    const QMetaObject& meta = T::staticMetaObject;
    for (const QJsonValue& rowValue : rows) {
        const QJsonArray row = rowValue.toArray();
        T* entity = new T();
        bool accepted = true;
        for (int j = 0; j < columns.size(); ++j) {
            const QString& column = columns.at(j);
            const QJsonValue cell = row.at(j);
            const QVariant value = cell.isNull() ? QVariant(QString()) : cell.toVariant();
            if (column == QLatin1String("id")
                && (value.type() != QVariant::String || value.toString().size() != 36)) {
                X_LOG_INFO << "XBeanTool::FillEntityByQuery封装实体时实体为空，实体数据为："
                           << GetLogRowText(row, columns, GetSecretPropertiesVector(&meta));
                accepted = false;
                break;
            }
            const int property = meta.indexOfProperty(column.toUtf8().constData());
            WriteColumn(entity, property >= 0 ? meta.property(property) : QMetaProperty(), column,
                        ApplyColumnRule(GetColumnRule(column), value));
        }
        if (!accepted) {
            delete entity;
            continue;
        }
        entity->SetEntityState(2);
        result.append(entity);
    }
    return result;
}

template <typename T>
QList<T*> XBeanTool::FillEntityByQuery(const QJsonArray& rows, const QVector<QString>& columns, int start, int& next)
{
    QList<T*> result;
    next = start;
    const QMetaObject& meta = T::staticMetaObject;
    for (int r = 0; r < rows.size(); ++r) {
        const QJsonArray row = rows.at(r).toArray();
        T* entity = new T();
        for (int j = 0; j < columns.size(); ++j) {
            if (r == 0)
                ++next;
            if (start + j >= row.size())
                continue;
            const QString& column = columns.at(j);
            const int property = meta.indexOfProperty(column.toUtf8().constData());
            WriteColumn(entity, property >= 0 ? meta.property(property) : QMetaProperty(), column,
                        ApplyColumnRule(GetColumnRule(column), row.at(start + j).toVariant()));
        }
        entity->SetEntityState(2);
        result.append(entity);
    }
    return result;
}

template <typename T>
QList<T*> XBeanTool::FillEntityByValueList(const QList<QString>& names, const QList<QList<QVariant>>& rows)
{
    QList<T*> result;
    for (const QList<QVariant>& row : rows) {
        T* entity = new T();
        for (int j = 0; j < names.size() && j < row.size(); ++j)
            entity->setProperty(names.at(j).toUtf8().constData(), row.at(j));
        entity->SetEntityState(2);
        result.append(entity);
    }
    return result;
}

template <typename T>
QList<QString> XBeanTool::GetPropertyStringList(const QList<T*>& entities, const QString& name, bool withDeleted)
{
    QList<QString> result;
    const QByteArray key = name.toUtf8();
    for (T* entity : entities) {
        if (!entity || (!withDeleted && entity->GetIsDelEntityState()))
            continue;
        result.append(entity->property(key.constData()).toString());
    }
    return result;
}

template <typename T>
void XBeanTool::ClearEntityList(QList<T*>& entities)
{
    for (T*& entity : entities) {
        delete entity;
        entity = nullptr;
    }
    entities.clear();
}

template <typename T>
QList<T*> XBeanTool::PagingQuery(XQueryObject& query, XPage& page, const QList<T*>& source, XEntityFilter<T> filter,
                                 XListPreparer<T> preparer)
{
    const int begin = page.GetFirstResultNum();
    const int count = page.GetNumPerPage();
    query.GetQueryProjections().SetLimit(true).SetLimitBegin(begin).SetLimitCount(count);
    const QList<T*> passed = QueryList<T>(query, source, filter, preparer);
    page.SetTotalCount(passed.size());
    if (begin < 0 || begin >= passed.size() || count <= 0)
        return QList<T*>();
    return passed.mid(begin, count);
}

template <typename T>
QList<T*> XBeanTool::QueryList(XQueryObject& query, const QList<T*>& source, XEntityFilter<T> filter,
                               XListPreparer<T> preparer)
{
    QList<T*> result;
    if (source.isEmpty())
        return result;
    const QList<T*> working = preparer ? preparer(source) : source;
    for (T* entity : working) {
        if (!entity || entity->GetIsDelEntityState())
            continue;
        if (filter && !filter(entity, QString(), QVariant(QString())))
            continue;
        bool passes = true;
        for (const XQueryParam& param : query.GetParam()) {
            if (filter) {
                passes = filter(entity, param.GetName(), param.GetValue());
            } else {
                XInfo info;
                entity->GetProperty(param.GetName(), info);
                if (!info.GetIsFunResult() || !param.GetAndOr()) {
                    passes = false;
                } else {
                    const QVariant value = info.GetParam(QStringLiteral("value"));
                    if (param.GetOperator() == XQPO_EQUAL)
                        passes = value == param.GetValue();
                    else if (param.GetOperator() == XQPO_LIKE)
                        passes = value.toString().contains(param.GetValue().toString(), Qt::CaseSensitive);
                    else
                        passes = false;
                }
            }
            if (!passes)
                break;
        }
        if (passes)
            result.append(entity);
    }
    return result;
}

template <typename T>
QList<T*> XBeanTool::GetListByPropertyValues(const QList<T*>& entities, const QString& name,
                                            const QList<QVariant>& values)
{
    QList<T*> result;
    if (values.isEmpty())
        return result;
    const QByteArray key = name.toUtf8();
    for (T* entity : entities) {
        if (!entity)
            continue;
        const QVariant property = entity->property(key.constData());
        for (const QVariant& value : values) {
            if (value == property) {
                result.append(entity);
                break;
            }
        }
    }
    return result;
}

template <typename T>
T* XBeanTool::GetEntityById(const QList<T*>& entities, const QVariant& id)
{
    for (T* entity : entities) {
        if (entity && QVariant(entity->GetId()) == id)
            return entity;
    }
    return nullptr;
}

template <typename Container>
typename Container::value_type XBeanTool::GetEntityByProperty(const Container& entities, const QString& name,
                                                              const QVariant& value)
{
    const QByteArray key = name.toUtf8();
    for (const auto& entity : entities) {
        if (entity && entity->property(key.constData()) == value)
            return entity;
    }
    return nullptr;
}

template <typename Container>
typename Container::value_type XBeanTool::GetEntityByProperty(const Container& entities, const QString& name,
                                                              const QVariant& value, const QString& name2,
                                                              const QVariant& value2)
{
    const QByteArray key = name.toUtf8();
    const QByteArray key2 = name2.toUtf8();
    for (const auto& entity : entities) {
        if (entity && entity->property(key.constData()) == value && entity->property(key2.constData()) == value2)
            return entity;
    }
    return nullptr;
}

template <typename T>
QList<QVariant> XBeanTool::GetPropertyValueList(const QList<T*>& entities, const QString& name)
{
    XPropertyReader reader(name.toUtf8());
    QList<QVariant> values;
    values.reserve(entities.size());
    // The texts taken so far, by open addressing over their hashes: the table hold indexes into
    // `values`. No node is allocated per value (a set of 100,000 texts cost more to build and free
    // than the walk itself, and grew faster than the list once it no longer fit the cache).
    std::vector<int> table(16, -1);
    std::vector<uint> hashes;
    hashes.reserve(entities.size());
    while (table.size() < std::size_t(entities.size()) * 2)
        table.resize(table.size() * 2);
    std::fill(table.begin(), table.end(), -1);
    for (T* entity : entities) {
        if (!entity)
            continue;
        const QVariant value = reader.Value(entity);
        const QString text = value.toString();
        if (text == NULL_STRING)
            continue;
        const uint hash = qHash(text);
        const std::size_t mask = table.size() - 1;
        std::size_t slot = hash & mask;
        bool taken = false;
        for (; table[slot] >= 0; slot = (slot + 1) & mask) {
            const int at = table[slot];
            if (hashes[std::size_t(at)] == hash && values.at(at).toString() == text) {
                taken = true;
                break;
            }
        }
        if (taken)
            continue;
        table[slot] = values.size();
        hashes.push_back(hash);
        values.append(value);
    }
    return values;
}

} // namespace qav::core
