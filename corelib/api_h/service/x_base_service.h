// Typed service over one entity type's repository: the member definitions (finders, pages, value
// finders and writes) for explicit instantiations and entity types without one.
#pragma once
#include "api_h/service/x_base_service_decl.h"
#include "api_h/repository/x_base_repository.h"

namespace qav::core {

// ================================================================ construction and notification

template <typename T>
XBaseService<T>::XBaseService(XBaseRepository<T>& repository) : XObjectService(nullptr), repository_(&repository)
{
    // A service first asked for on a worker thread would otherwise belong to a thread that may
    // end, and queued relays to it would never arrive: it lives on the application's thread.
    if (QCoreApplication* application = QCoreApplication::instance(); application && thread() != application->thread())
        moveToThread(application->thread());
    // The connection is made by signature text, which Qt matches at run time: renaming the signal
    // or the slot, or changing a parameter type, still builds but leaves the two unconnected. The
    // thread is judged at each emission, so an error signalled on a worker thread is queued to the
    // thread this service lives on.
    connect(repository_, SIGNAL(SendErrorInfo(const QString &)), this, SLOT(OnDaoErrorInfo(const QString &)));
}

// Loads the matching rows as whole entities just to name them and emits one signal for each, so a
// query matching three rows emits three. The query's own order and limit apply here, unlike in
// ReadIds. A failed read sets no list and is not reported to the caller.
template <typename T>
void XBaseService<T>::BeginSendChanged(XQueryObject& query)
{
    XResult<T> result;
    GetAll(query, result);
    for (T* entity : result.list) {
        if (entity)
            emit SendChanged(entity->GetId(), T::staticMetaObject);
    }
}

// Emits a single signal that carries the whole list, whereas SendEach emits one signal per id. An
// empty list emits nothing, so receivers need not handle an announcement without ids.
template <typename T>
void XBaseService<T>::BeginSendChanged(const QList<QString>& ids)
{
    if (!ids.isEmpty())
        emit SendChanged(ids, T::staticMetaObject);
}

template <typename T>
void XBaseService<T>::BeginSendChanged(const QString& id)
{
    emit SendChanged(id, T::staticMetaObject);
}

// The condition is tested when this runs, not when the rows were written. After a write that
// changed `property` itself, the rows that hold `value` now are announced, not those that held it
// before; the write methods below therefore read their ids first.
template <typename T>
void XBaseService<T>::BeginSendChanged(const QString& property, const QVariant& value)
{
    XQueryObject query = Where(property, value);
    BeginSendChanged(query);
}

// Used by the update and delete methods after their statement succeeded. The ids come from
// ReadIds, taken before the write, so this loop needs no row to exist any more. An id listed twice
// is announced twice.
template <typename T>
void XBaseService<T>::SendEach(const QList<QString>& ids)
{
    for (const QString& id : ids)
        emit SendChanged(id, T::staticMetaObject);
}

// Names the rows a write is about to touch, as texts. It works on a copy, so the caller's query
// reaches the write with its limit and order intact. `column` exists for joined reads, where a
// bare "id" could mean either table: RemoveByMainTab passes "entity.id".
template <typename T>
QList<QString> XBaseService<T>::ReadIds(const XQueryObject& query, const QString& column)
{
    // Every row the write touches: writes ignore order and limit, so the id read does too.
    XQueryObject rows = query;
    rows.GetQueryProjections().SetLimit(false);
    rows.GetQueryProjections().SetOrderList({});
    rows.GetQueryProjections().SetDescList({});
    QList<QString> ids;
    for (const QVariant& id : repository_->FindProperty(rows, column))
        ids.append(id.toString());
    return ids;
}

// ================================================================ query helpers

template <typename T>
XQueryObject XBaseService<T>::Where(const QString& name, const QVariant& value)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(name, XQPO_EQUAL, value, true));
    return query;
}

// Starts from the one-condition form and appends the second, so both conditions stand in the query
// in argument order.
template <typename T>
XQueryObject XBaseService<T>::Where(const QString& name, const QVariant& value, const QString& name2,
                                    const QVariant& value2)
{
    XQueryObject query = Where(name, value);
    query.AppendParam(XQueryParam(name2, XQPO_EQUAL, value2, true));
    return query;
}

// Does not check for an empty list: the callers here return beforehand, because an IN condition
// without values has nothing to compare with. Keep that check in any new caller.
template <typename T>
XQueryObject XBaseService<T>::WhereIn(const QString& name, const QList<QVariant>& values)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(name, XQPO_IN, values, true));
    return query;
}

// One value becomes an equality, two or more an IN list: {7} asks for name = 7, {7, 9} for name IN
// (7, 9). An empty list would fall through to WhereIn, so callers must have ruled it out.
template <typename T>
XQueryObject XBaseService<T>::WhereEqualOrIn(const QString& name, const QList<QVariant>& values)
{
    return values.size() == 1 ? Where(name, values.first()) : WhereIn(name, values);
}

template <typename T>
void XBaseService<T>::SetOrder(XQueryObject& query, const QString& order, bool desc)
{
    query.GetQueryProjections().SetOrder(order).SetDesc(desc);
}

// Writes into the caller's query, where the window stays after the call; a query reused for
// another read must have it reset. `begin` counts rows from zero: the single-entity getters ask
// for (0, 1), the first row alone.
template <typename T>
void XBaseService<T>::SetLimit(XQueryObject& query, int begin, int count)
{
    query.GetQueryProjections().SetLimit(true).SetLimitBegin(begin).SetLimitCount(count);
}

template <typename T>
QList<QVariant> XBaseService<T>::ToVariants(const QVector<QString>& values)
{
    QList<QVariant> result;
    result.reserve(values.size());
    for (const QString& value : values)
        result.append(QVariant(value));
    return result;
}

// Hands the first entity to the caller, who owns it from then on, and releases the others. It is
// taken out of the list before the clearing, which would otherwise release the returned pointer
// too. With three entities the first is returned and two are cleared; an empty list gives null.
template <typename T>
T* XBaseService<T>::TakeFirst(QList<T*>& list)
{
    T* first = list.isEmpty() ? nullptr : list.takeFirst();
    XBeanTool::ClearEntityList(list);
    return first;
}

// Without an XInfo the caller receives just the list and cannot tell a failed read from one that
// matched nothing; the failure then shows through the repository's log and error signal.
template <typename T>
QList<T*> XBaseService<T>::Load(XQueryObject& query, XInfo* info)
{
    return info ? repository_->Find(query, *info) : repository_->Find(query);
}

// Has three outcomes. A failed read gives isResult false and the error in info; a read without
// rows gives isResult true with XInfo 10064 and no list; otherwise the entities are handed to the
// result. A caller that needs to know whether rows exist must therefore test the list and not
// isResult, as FindRepeatName does.
template <typename T>
void XBaseService<T>::FillResult(XQueryObject& query, XResult<T>& result)
{
    XInfo info;
    QList<T*> list = repository_->Find(query, info);
    if (!info.GetIsFunResult()) {
        XBeanTool::ClearEntityList(list);
        result.isResult = false;
        result.info = info;
        return;
    }
    result.isResult = true;
    if (list.isEmpty())
        result.info = XInfo(10064);
    else
        result.SetList(list);
}

// ================================================================ single entities

template <typename T>
T* XBaseService<T>::Get(XQueryObject& query)
{
    // The limit is written into the caller's query and remains there. It replaces any window the
    // caller had set, so this is the first row of the whole match and not of the caller's page.
    SetLimit(query, 0, 1);
    QList<T*> list = repository_->Find(query);
    return TakeFirst(list);
}

// Null has two meanings here, no such row and a failed read; `info` tells them apart.
template <typename T>
T* XBaseService<T>::Get(XQueryObject& query, XInfo& info)
{
    SetLimit(query, 0, 1);
    QList<T*> list = repository_->Find(query, info);
    return TakeFirst(list);
}

// The NULL_STRING marker stands for "no id": it is answered with null at once, without a
// statement, just as a missing row is.
template <typename T>
T* XBaseService<T>::Get(const QString& id)
{
    if (id == NULL_STRING)
        return nullptr;
    XQueryObject query = Where(QStringLiteral("id"), id);
    return Get(query);
}

template <typename T>
T* XBaseService<T>::Get(const QString& name, const QVariant& value)
{
    XQueryObject query = Where(name, value);
    return Get(query);
}

template <typename T>
T* XBaseService<T>::Get(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2)
{
    XQueryObject query = Where(name, value, name2, value2);
    return Get(query);
}

// No condition and no order: the database chooses which row comes first, so this suits tables
// where any row will do or where there is just one.
template <typename T>
T* XBaseService<T>::Get()
{
    XQueryObject query;
    return Get(query);
}

// The database sorts before it applies the limit, so the one row returned is the extreme one:
// ordering by "createtime" with `desc` true gives the newest of the matching rows. If several rows
// tie on `order`, which of them comes back is open.
template <typename T>
T* XBaseService<T>::GetByOrder(const QString& name, const QVariant& value, const QString& order, bool desc)
{
    XQueryObject query = Where(name, value);
    SetOrder(query, order, desc);
    return Get(query);
}

// ================================================================ lists

template <typename T>
QList<T*> XBaseService<T>::GetAll()
{
    XQueryObject query;
    return Load(query, nullptr);
}

// An empty list is answered without a statement. Otherwise the rows come in the database's order
// and not in that of `ids`; an id without a row is missing from the list, and an id given twice
// yields its row once. FindIdByCache restores the order of its ids itself for this reason.
template <typename T>
QList<T*> XBaseService<T>::GetAll(const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return {};
    XQueryObject query = WhereIn(QStringLiteral("id"), ids);
    return Load(query, nullptr);
}

template <typename T>
QList<T*> XBaseService<T>::GetAll(const QVector<QString>& ids)
{
    return GetAll(ToVariants(ids));
}

template <typename T>
QList<T*> XBaseService<T>::GetAll(const QString& name, const QVariant& value)
{
    XQueryObject query = Where(name, value);
    return Load(query, nullptr);
}

// No order is set, so which `n` of the matching rows come back is up to the database. Use a form
// that takes an order where the choice matters.
template <typename T>
QList<T*> XBaseService<T>::GetAll(const QString& name, const QVariant& value, int n)
{
    XQueryObject query = Where(name, value);
    SetLimit(query, 0, n);
    return Load(query, nullptr);
}

template <typename T>
QList<T*> XBaseService<T>::GetAll(const QString& name, const QVariant& value, const QString& order, bool desc)
{
    XQueryObject query = Where(name, value);
    SetOrder(query, order, desc);
    return Load(query, nullptr);
}

template <typename T>
QList<T*> XBaseService<T>::GetAll(const QString& name, const QVariant& value, const QString& name2,
                                  const QVariant& value2)
{
    XQueryObject query = Where(name, value, name2, value2);
    return Load(query, nullptr);
}

template <typename T>
QList<T*> XBaseService<T>::GetAll(const QString& name, const QList<QVariant>& values)
{
    if (values.isEmpty())
        return {};
    XQueryObject query = WhereEqualOrIn(name, values);
    return Load(query, nullptr);
}

template <typename T>
QList<T*> XBaseService<T>::GetAll(const QString& name, const QList<QVariant>& values, const QString& order, bool desc)
{
    if (values.isEmpty())
        return {};
    XQueryObject query = WhereIn(name, values);
    SetOrder(query, order, desc);
    return Load(query, nullptr);
}

// ================================================================ XResult forms

template <typename T>
void XBaseService<T>::GetAll(XQueryObject& query, XResult<T>& result)
{
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetAll(XResult<T>& result)
{
    XQueryObject query;
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetAll(XResult<T>& result, const QString& order, bool desc)
{
    XQueryObject query;
    SetOrder(query, order, desc);
    FillResult(query, result);
}

// Order and limit together give the top `n`: with n = 10 and `desc` true, the ten rows with the
// largest values of `order`. The order is part of the query before the limit cuts it.
template <typename T>
void XBaseService<T>::GetAll(XResult<T>& result, int n, const QString& order, bool desc)
{
    XQueryObject query;
    SetOrder(query, order, desc);
    SetLimit(query, 0, n);
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetAll(const QList<QVariant>& ids, XResult<T>& result)
{
    // With no ids nothing is written to `result`: isResult, info and list stay as the caller
    // passed them in. The other XResult forms that take a list of values behave the same way.
    if (ids.isEmpty())
        return;
    // The ids are turned into texts first, so that they are compared as text whatever type they
    // arrived in: a number 12 goes in as "12". The ordered form below passes the ids on with the
    // type they have.
    QList<QVariant> texts;
    for (const QVariant& id : ids)
        texts.append(QVariant(id.toString()));
    XQueryObject query = WhereIn(QStringLiteral("id"), texts);
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetAll(const QList<QVariant>& ids, XResult<T>& result, const QString& order, bool desc)
{
    if (ids.isEmpty())
        return;
    XQueryObject query = WhereIn(QStringLiteral("id"), ids);
    SetOrder(query, order, desc);
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetAll(const QString& name, const QVariant& value, XResult<T>& result)
{
    XQueryObject query = Where(name, value);
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetAll(const QString& name, const QVariant& value, XResult<T>& result, const QString& order,
                             bool desc)
{
    XQueryObject query = Where(name, value);
    SetOrder(query, order, desc);
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetAll(const QString& name, const QString& value, XResult<T>& result)
{
    // The explicit QVariant picks the overload above. Passing `value` as it is would match this
    // very method best and recurse without end.
    GetAll(name, QVariant(value), result);
}

template <typename T>
void XBaseService<T>::GetAll(const QString& name, const QString& value, XResult<T>& result, const QString& order,
                             bool desc)
{
    GetAll(name, QVariant(value), result, order, desc);
}

template <typename T>
void XBaseService<T>::GetAll(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2,
                             XResult<T>& result)
{
    XQueryObject query = Where(name, value, name2, value2);
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetAll(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2,
                             XResult<T>& result, const QString& order, bool desc)
{
    XQueryObject query = Where(name, value, name2, value2);
    SetOrder(query, order, desc);
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetAll(const QString& name, const QList<QVariant>& values, XResult<T>& result)
{
    if (values.isEmpty())
        return;
    XQueryObject query = WhereIn(name, values);
    FillResult(query, result);
}

// The empty case is left to the QList form it calls, which then leaves `result` untouched.
template <typename T>
void XBaseService<T>::GetAll(const QString& name, const QVector<QString>& values, XResult<T>& result)
{
    GetAll(name, ToVariants(values), result);
}

// Sets just the limit switch; the begin and count are those a fresh query carries. Whatever comes
// back goes to the result as a list, without the trimming that TakeFirst does for the pointer
// forms.
template <typename T>
void XBaseService<T>::Get(XResult<T>& result)
{
    XQueryObject query;
    query.GetQueryProjections().SetLimit(true);
    FillResult(query, result);
}

// Turns the limit on but keeps the begin and count already in the query, so a caller's own window
// is respected. The pointer-returning Get overwrites them with 0 and 1 instead.
template <typename T>
void XBaseService<T>::Get(XQueryObject& query, XResult<T>& result)
{
    query.GetQueryProjections().SetLimit(true);
    FillResult(query, result);
}

// The null marker is a failure here: isResult is false and a reason is appended to info. An id
// that simply has no row is a success without a list, so the two can be told apart.
template <typename T>
void XBaseService<T>::Get(const QString& id, XResult<T>& result)
{
    if (id == NULL_STRING) {
        result.isResult = false;
        result.info.Append(QStringLiteral("key is null"));
        return;
    }
    XQueryObject query = Where(QStringLiteral("id"), id);
    Get(query, result);
}

template <typename T>
void XBaseService<T>::Get(const QString& name, const QVariant& value, XResult<T>& result)
{
    XQueryObject query = Where(name, value);
    Get(query, result);
}

template <typename T>
void XBaseService<T>::Get(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2,
                          XResult<T>& result)
{
    XQueryObject query = Where(name, value, name2, value2);
    Get(query, result);
}

// The order must be in the query before Get runs it, since it decides which rows fall inside the
// limit.
template <typename T>
void XBaseService<T>::GetByOrder(const QString& name, const QVariant& value, const QString& order, bool desc,
                                 XResult<T>& result)
{
    XQueryObject query = Where(name, value);
    SetOrder(query, order, desc);
    Get(query, result);
}

// ================================================================ entities with chosen columns

template <typename T>
QList<T*> XBaseService<T>::FromValueRows(XQueryObject& query, const QList<QString>& columns)
{
    // The same list is used twice, to choose the columns read and to tell FillEntityByValueList
    // which column each value of a row came from, so both uses must see the same names in the same
    // order. Properties that are not listed are not loaded: such an entity is a partial one.
    if (columns.isEmpty())
        return {};
    return XBeanTool::FillEntityByValueList<T>(columns, repository_->FindProperty(query, columns));
}

// Returns the mapped columns not named in `columns`, in mapping order. With the mapped columns id,
// name and createtime, excluding name leaves id and createtime. A name that is no column has no
// effect, and excluding every column gives an empty list, for which the readers run no statement.
template <typename T>
QList<QString> XBaseService<T>::GetColumnsExcept(const QList<QString>& columns) const
{
    QList<QString> kept;
    for (const QString& column : repository_->GetMappingPropertiesVector()) {
        if (!columns.contains(column))
            kept.append(column);
    }
    return kept;
}

template <typename T>
QList<T*> XBaseService<T>::GetAllByProperty(XQueryObject& query, const QList<QString>& columns)
{
    return FromValueRows(query, columns);
}

template <typename T>
QList<T*> XBaseService<T>::GetAllByProperty(const QList<QVariant>& ids, const QList<QString>& columns)
{
    if (ids.isEmpty())
        return {};
    XQueryObject query = WhereIn(QStringLiteral("id"), ids);
    return FromValueRows(query, columns);
}

template <typename T>
QList<T*> XBaseService<T>::GetAllByProperty(const QString& name, const QList<QVariant>& values,
                                            const QList<QString>& columns)
{
    if (values.isEmpty())
        return {};
    XQueryObject query = WhereIn(name, values);
    return FromValueRows(query, columns);
}

template <typename T>
QList<T*> XBaseService<T>::GetAllByProperty(const QString& name, const QVariant& value, const QList<QString>& columns)
{
    XQueryObject query = Where(name, value);
    return FromValueRows(query, columns);
}

template <typename T>
QList<T*> XBaseService<T>::GetAllByProperty(const QString& name, const QVariant& value, const QList<QString>& columns,
                                            const QString& order, bool desc)
{
    XQueryObject query = Where(name, value);
    SetOrder(query, order, desc);
    return FromValueRows(query, columns);
}

// Replaces the query's whole ordering by several names at once, with the directions in a second
// list. The earlier names sort first, so a later one matters just among rows that tie on those
// before it.
template <typename T>
QList<T*> XBaseService<T>::GetAllByProperty(const QString& name, const QVariant& value, const QList<QString>& columns,
                                            const QList<QString>& orders, const QList<bool>& descs)
{
    XQueryObject query = Where(name, value);
    query.GetQueryProjections().SetOrderList(orders).SetDescList(descs);
    return FromValueRows(query, columns);
}

template <typename T>
QList<T*> XBaseService<T>::GetAllByProperty(const QString& name, const QVariant& value, const QString& name2,
                                            const QVariant& value2, const QList<QString>& columns)
{
    XQueryObject query = Where(name, value, name2, value2);
    return FromValueRows(query, columns);
}

// The XResult counterpart of FromValueRows, with the outcomes of FillResult: failure, success
// without rows (10064), or a list. Asking for no columns counts as a success without rows and runs
// no statement.
template <typename T>
void XBaseService<T>::GetAllByProperty(XQueryObject& query, const QList<QString>& columns, XResult<T>& result)
{
    if (columns.isEmpty()) {
        result.isResult = true;
        result.info = XInfo(10064);
        return;
    }
    XInfo info;
    // This form is used because it reports a failure into `info`; the repository's read of several
    // columns takes no XInfo. Without it a failed statement would look like an empty table.
    QList<QList<QVariant>> rows = FindPropertyMList(query, columns, info);
    if (!info.GetIsFunResult()) {
        result.isResult = false;
        result.info = info;
        return;
    }
    result.isResult = true;
    QList<T*> list = XBeanTool::FillEntityByValueList<T>(columns, rows);
    if (list.isEmpty())
        result.info = XInfo(10064);
    else
        result.SetList(list);
}

template <typename T>
void XBaseService<T>::GetAllByProperty(const QList<QVariant>& ids, const QList<QString>& columns, XResult<T>& result)
{
    if (ids.isEmpty())
        return;
    XQueryObject query = WhereIn(QStringLiteral("id"), ids);
    GetAllByProperty(query, columns, result);
}

template <typename T>
void XBaseService<T>::GetAllByProperty(const QString& name, const QList<QVariant>& values,
                                       const QList<QString>& columns, XResult<T>& result)
{
    if (values.isEmpty())
        return;
    XQueryObject query = WhereIn(name, values);
    GetAllByProperty(query, columns, result);
}

// The E forms take the columns to leave out. An empty `columns` yields no entities at all rather
// than complete ones; use GetAll when nothing is to be left out.
template <typename T>
QList<T*> XBaseService<T>::GetAllByPropertyE(XQueryObject& query, const QList<QString>& columns)
{
    if (columns.isEmpty())
        return {};
    return FromValueRows(query, GetColumnsExcept(columns));
}

template <typename T>
QList<T*> XBaseService<T>::GetAllByPropertyE(const QList<QVariant>& ids, const QList<QString>& columns)
{
    if (ids.isEmpty())
        return {};
    XQueryObject query = WhereIn(QStringLiteral("id"), ids);
    return GetAllByPropertyE(query, columns);
}

template <typename T>
QList<T*> XBaseService<T>::GetAllByPropertyE(const QString& name, const QVariant& value, const QList<QString>& columns)
{
    XQueryObject query = Where(name, value);
    return GetAllByPropertyE(query, columns);
}

// Wraps the id in a list to reuse the list form, then takes the one entity. Null comes back for an
// unknown id and also for an empty `columns`, which reads nothing.
template <typename T>
T* XBaseService<T>::GetByProperty(const QVariant& id, const QList<QString>& columns)
{
    QList<T*> list = GetAllByProperty(QList<QVariant>{id}, columns);
    return TakeFirst(list);
}

template <typename T>
T* XBaseService<T>::GetByPropertyE(const QVariant& id, const QList<QString>& columns)
{
    QList<T*> list = GetAllByPropertyE(QList<QVariant>{id}, columns);
    return TakeFirst(list);
}

// ================================================================ duplicates, extremes, existence

template <typename T>
void XBaseService<T>::GetAllRepeat(XQueryObject& query, const QString& column, XResult<T>& result)
{
    QList<T*> list = repository_->FindRepeat(query, column);
    // Here isResult says whether repeated rows were found, so "no duplicates" is false, where
    // FillResult would report success. Nothing is written to info.
    result.isResult = !list.isEmpty();
    if (result.isResult)
        result.SetList(list);
}

// Works in two reads. The first fetches just the column and counts each key; the second loads the
// rows whose key occurs more than once. For "Ab", "ab", "cd", "cd", ignoring case gives key "ab"
// twice and "cd" twice, so all four rows qualify; comparing exactly leaves "Ab" and "ab" at one
// each and keeps the two "cd" rows.
template <typename T>
void XBaseService<T>::GetRepeatEntity(XQueryObject& query, const QString& column, XResult<T>& result, bool flag)
{
    // The groups are formed here rather than in SQL so that the comparison does not depend on the
    // collation of the database: `flag` true compares exactly, false ignores letter case.
    QMap<QString, QList<QVariant>> groups;
    QMap<QString, int> counts;
    for (const QVariant& value : FindProperty(query, column)) {
        const QString key = flag ? value.toString() : value.toString().toLower();
        // The group keeps each distinct spelling once for the IN list, while the count rises for
        // every row. Three rows holding "x" therefore put one "x" into the condition and 3 into
        // the count.
        if (!groups[key].contains(value))
            groups[key].append(value);
        ++counts[key];
    }
    QList<QVariant> repeated;
    for (auto it = counts.constBegin(); it != counts.constEnd(); ++it) {
        if (it.value() > 1)
            repeated.append(groups.value(it.key()));
    }
    // Stops before the second read: with nothing repeated the IN list would be empty.
    if (repeated.isEmpty()) {
        result.isResult = false;
        return;
    }
    // The condition is added to the caller's own query and stays in it, so a second use of that
    // query is already narrowed to these values.
    query.AppendParam(XQueryParam(column, XQPO_IN, repeated, true));
    QList<T*> list = repository_->Find(query);
    QList<T*> kept;
    for (T* entity : list) {
        // A case-insensitive database may match spellings that do not repeat among themselves.
        const QString key = flag ? entity->property(column.toUtf8().constData()).toString()
                                 : entity->property(column.toUtf8().constData()).toString().toLower();
        // With exact comparison and the values "Ab", "ab", "ab", just "ab" goes into the IN list,
        // yet a database that ignores case returns the "Ab" row too. Its count is 1, so the row is
        // dropped. A key absent from the first read counts 0 and is dropped as well. Dropped
        // entities are deleted here because no list holds them afterwards.
        if (counts.value(key) > 1)
            kept.append(entity);
        else
            delete entity;
    }
    result.isResult = !kept.isEmpty();
    if (result.isResult)
        result.SetList(kept);
}

// Finds the row in two steps: the extreme value under the query's conditions, then the rows under
// the same conditions that hold it. With the values 3, 9 and 9, the maximum 9 is appended as
// "column = 9" and the limit decides how many of the two tied rows come back. The query keeps both
// additions.
template <typename T>
void XBaseService<T>::GetExtreme(XQueryObject& query, const QString& column, XResult<T>& result, bool max)
{
    // Set before the first read, so that leaving early without a value reports failure; FillResult
    // overwrites it once the second read has run.
    result.isResult = false;
    const QVariant value = max ? repository_->FindMax(query, column) : repository_->FindMin(query, column);
    if (!value.isValid()) {
        result.info.Append(max ? QStringLiteral("没有有效的最大值被返回!") : QStringLiteral("没有有效的最小值被返回!"));
        return;
    }
    query.AppendParam(XQueryParam(column, XQPO_EQUAL, value, true));
    query.GetQueryProjections().SetLimit(true);
    FillResult(query, result);
}

template <typename T>
void XBaseService<T>::GetMax(const QString& column, XResult<T>& result)
{
    XQueryObject query;
    GetExtreme(query, column, result, true);
}

template <typename T>
void XBaseService<T>::GetMin(const QString& column, XResult<T>& result)
{
    XQueryObject query;
    GetExtreme(query, column, result, false);
}

template <typename T>
void XBaseService<T>::GetMax(const QString& name, const QVariant& value, const QString& column, XResult<T>& result)
{
    XQueryObject query = Where(name, value);
    GetExtreme(query, column, result, true);
}

template <typename T>
void XBaseService<T>::GetMin(const QString& name, const QVariant& value, const QString& column, XResult<T>& result)
{
    XQueryObject query = Where(name, value);
    GetExtreme(query, column, result, false);
}

// One stored row with the name is enough for true, whichever record it belongs to, so an already
// saved record finds itself. The list is tested because isResult is also true when nothing
// matched. A failed read answers false.
template <typename T>
bool XBaseService<T>::FindRepeatName(const QString& name)
{
    XQueryObject query = Where(QStringLiteral("name"), name);
    query.GetQueryProjections().SetLimit(true);
    XResult<T> result;
    FillResult(query, result);
    return !result.list.isEmpty();
}

// ================================================================ pages and cache

template <typename T>
QList<T*> XBaseService<T>::Find(XQueryObject& query, XPage& page)
{
    XInfo info;
    return Find(query, page, info);
}

// Reads the page's rows first, then the total with the same conditions. The result is all or
// nothing: if the count fails, the rows already loaded are released and the total is set to 0, so
// that a caller does not show rows beside a wrong total.
template <typename T>
QList<T*> XBaseService<T>::Find(XQueryObject& query, XPage& page, XInfo& info)
{
    SetLimit(query, page.GetFirstResultNum(), page.GetNumPerPage());
    QList<T*> list = repository_->Find(query, info);
    if (!info.GetIsFunResult()) {
        page.SetTotalCount(0);
        return list;
    }
    page.SetTotalCount(repository_->FindNum(query, QStringLiteral("id"), info));
    if (!info.GetIsFunResult()) {
        page.SetTotalCount(0);
        XBeanTool::ClearEntityList(list);
    }
    return list;
}

// Success without rows sets an empty list and leaves info alone; the 10064 that FillResult gives
// for that case is not set here.
template <typename T>
void XBaseService<T>::Find(XQueryObject& query, XPage& page, XResult<T>& result)
{
    XInfo info;
    QList<T*> list = Find(query, page, info);
    result.isResult = info.GetIsFunResult();
    if (!result.isResult)
        result.info = info;
    result.SetList(list);
}

template <typename T>
QList<QVariant> XBaseService<T>::FindId(XQueryObject& query, XPage& page)
{
    XInfo info;
    return FindId(query, page, info);
}

// Reads just the ids of a page. The total is counted on the first visit and kept while turning:
// with 120 already counted, page 2 needs one statement and still shows 120, even if rows were
// added since. A page not marked as turning, or one whose total is 0, is counted again. A failed
// count clears the ids, as Find does with its rows.
template <typename T>
QList<QVariant> XBaseService<T>::FindId(XQueryObject& query, XPage& page, XInfo& info)
{
    SetLimit(query, page.GetFirstResultNum(), page.GetNumPerPage());
    QList<QVariant> ids = FindProperty(query, QStringLiteral("id"), info);
    if (!info.GetIsFunResult()) {
        page.SetTotalCount(0);
        return ids;
    }
    // A turn to another page of a counted query keeps its total: the page's ids are all it reads.
    if (page.GetIsTurning() && page.GetTotalCount() > 0)
        return ids;
    page.SetTotalCount(repository_->FindNum(query, QStringLiteral("id"), info));
    if (!info.GetIsFunResult()) {
        page.SetTotalCount(0);
        ids.clear();
    }
    return ids;
}

// Builds a page from entities the caller already holds and loads just the rest. For page ids 5, 6,
// 7 with 6 in `entities`, rows 5 and 7 are read and appended to `entities`, and the result is 5,
// 6, 7. The returned pointers are the ones in `entities`: release them through one list, not both.
// A cached entity is returned as it is, without rereading its row.
template <typename T>
QList<T*> XBaseService<T>::FindIdByCache(XQueryObject& query, XPage& page, QList<T*>& entities,
                                         const QMap<QString, QVariant>& params)
{
    const QList<QVariant> ids = FindId(query, page);
    QMap<QString, T*> byId;
    for (T* entity : entities) {
        // If the cache holds two entities with the same id, the first one is used, and the later
        // one stays in `entities` unused.
        if (entity && !byId.contains(entity->GetId()))
            byId.insert(entity->GetId(), entity);
    }
    QList<QVariant> missing;
    for (const QVariant& id : ids) {
        if (!byId.contains(id.toString()))
            missing.append(id);
    }
    if (!missing.isEmpty()) {
        QList<T*> loaded = GetAll(missing);
        // Applied to the newly loaded entities alone; those from the cache went through their own
        // load earlier and are not touched again.
        QueryParam(loaded, params);
        for (T* entity : loaded) {
            entities.append(entity);
            if (!byId.contains(entity->GetId()))
                byId.insert(entity->GetId(), entity);
        }
    }
    // The result is built from the ids and not from the loaded list, because the IN read returns
    // rows in no promised order while the ids carry the order of the page.
    QList<T*> result;
    for (const QVariant& id : ids) {
        // A row deleted between the two reads has no entity: it is skipped.
        if (T* entity = byId.value(id.toString()))
            result.append(entity);
    }
    return result;
}

// ================================================================ asynchronous loads

template <typename T>
void XBaseService<T>::Post(QObject* context, std::function<void()> work)
{
    // A queued call dies with its context: Qt discards the pending event when the object goes.
    QMetaObject::invokeMethod(context, std::move(work), Qt::QueuedConnection);
}

// Runs the work at once when the caller is already on the receiver's thread and queues it there
// otherwise. If the receiver is gone the work is dropped without running, so anything it must hand
// over has to sit in an object that outlives or ends with the work, not in a bare list of
// pointers.
template <typename T>
void XBaseService<T>::Deliver(const QPointer<QObject>& receiver, std::function<void()> work)
{
    if (receiver)
        QMetaObject::invokeMethod(receiver.data(), std::move(work), Qt::AutoConnection);
}

// The work is posted to the context's thread and one of the two callbacks answers there, after
// this call has returned. In local mode the statement itself also runs on that thread, which waits
// for it. Without a context, or once the service or the context is gone, neither callback runs.
template <typename T>
void XBaseService<T>::GetAllByAsyn(QObject* context, const XQueryObject& query, XListCallback callback,
                                   XFailureCallback failed)
{
    if (!context)
        return;
    QPointer<QObject> receiver(context);
    QPointer<XObjectService> self(this);
    // The query is copied because the caller's may no longer exist when the event runs. The lambda
    // is mutable because the repository takes the query by non-const reference, which a captured
    // copy allows just then.
    Post(context, [this, self, receiver, query = XQueryObject(query), callback, failed]() mutable {
        if (!self)
            return;
        if (XObjectRepository::NETWORK_OR_DATA_SOURCE) {
            // The reply arrives on the client's thread; its answer is carried to the receiver's.
            repository_->FindByAsyn(
                query,
                [receiver, callback](QList<T*>& list) {
                    // The work is stored in a std::function, which can be copied and may be
                    // discarded unrun, so the entities travel in one shared object and not in each
                    // copy. The swap takes them out of the repository's list, and a second swap
                    // empties the shared one, so they are handed over once at most.
                    auto pending = std::make_shared<XPendingList>();
                    pending->list.swap(list);
                    Deliver(receiver, [pending, callback] {
                        QList<T*> taken;
                        taken.swap(pending->list);
                        if (callback)
                            callback(taken);
                        else
                            XBeanTool::ClearEntityList(taken);
                    });
                },
                [receiver, failed](const XInfo& info) {
                    if (failed)
                        Deliver(receiver, [failed, info] { failed(info); });
                });
            return;
        }
        XInfo info;
        QList<T*> list = repository_->Find(query, info);
        if (!info.GetIsFunResult()) {
            XBeanTool::ClearEntityList(list);
            if (receiver && failed)
                failed(info);
            return;
        }
        // Both tests are repeated after the statement, since the context may have gone meanwhile.
        // A callback that receives the list takes over its entities; without one they are released
        // here.
        if (receiver && callback)
            callback(list);
        else
            XBeanTool::ClearEntityList(list);
    });
}

template <typename T>
void XBaseService<T>::FindByAsyn(QObject* context, const XQueryObject& query, XListCallback callback,
                                 XFailureCallback failed)
{
    GetAllByAsyn(context, query, std::move(callback), std::move(failed));
}

template <typename T>
void XBaseService<T>::GetAllByAsyn(QObject* context, const QString& name, const QVariant& value,
                                   XListCallback callback, XFailureCallback failed)
{
    GetAllByAsyn(context, Where(name, value), std::move(callback), std::move(failed));
}

// Checks the context before the empty case as well, because Post needs an object to queue the
// answer on. The other cases go through the query form.
template <typename T>
void XBaseService<T>::GetAllByAsyn(QObject* context, const QString& name, const QList<QVariant>& values,
                                   XListCallback callback, XFailureCallback failed)
{
    if (!context)
        return;
    if (values.isEmpty()) {
        // No statement: the callback still runs once, on the event loop like every other answer.
        Post(context, [callback]() {
            QList<T*> none;
            if (callback)
                callback(none);
        });
        return;
    }
    GetAllByAsyn(context, WhereEqualOrIn(name, values), std::move(callback), std::move(failed));
}

template <typename T>
void XBaseService<T>::GetAllByAsyn(QObject* context, const QList<QVariant>& ids, XListCallback callback,
                                   XFailureCallback failed)
{
    GetAllByAsyn(context, QStringLiteral("id"), ids, std::move(callback), std::move(failed));
}

// Delivers a page and its total together. In network mode two requests run one after the other:
// the rows wait in a shared object while the count is fetched, and the callback then gets both. If
// the count fails, `failed` runs and the rows are not delivered. The caller's page is not changed;
// the total is in the copy the callback receives.
template <typename T>
void XBaseService<T>::FindByAsyn(QObject* context, const XQueryObject& query, const XPage& page,
                                 XPageCallback callback, XFailureCallback failed)
{
    if (!context)
        return;
    QPointer<QObject> receiver(context);
    QPointer<XObjectService> self(this);
    Post(context, [this, self, receiver, query = XQueryObject(query), page = XPage(page), callback, failed]() mutable {
        if (!self)
            return;
        if (XObjectRepository::NETWORK_OR_DATA_SOURCE) {
            // The page's rows, then their total count; the handlers hold copies of query and page.
            SetLimit(query, page.GetFirstResultNum(), page.GetNumPerPage());
            // The handlers capture this pointer by value and do not reach it through `this`, which
            // may be gone when a reply arrives. The repository itself must outlive the requests.
            XBaseRepository<T>* repository = repository_;
            // Shared by both requests, yet it can run once at most: the count is requested from
            // inside the success handler of the row request, so the two cannot both fail.
            auto reportFailure = [receiver, failed](const XInfo& info) {
                if (failed)
                    Deliver(receiver, [failed, info] { failed(info); });
            };
            repository->FindByAsyn(
                query,
                [self, repository, receiver, query, page, callback, reportFailure](QList<T*>& list) {
                    auto pending = std::make_shared<XPendingList>();
                    pending->list.swap(list);
                    if (!self || !receiver)
                        return;
                    // The captured query is const inside this handler, which is not mutable, while
                    // FindNumByAsyn takes a non-const reference; hence the second copy. The page
                    // is copied in the next handler for the same reason.
                    XQueryObject countQuery(query);
                    repository->FindNumByAsyn(
                        countQuery, QStringLiteral("id"),
                        [receiver, pending, page, callback](const int& count) {
                            XPage counted(page);
                            counted.SetTotalCount(count);
                            Deliver(receiver, [pending, counted, callback] {
                                QList<T*> taken;
                                taken.swap(pending->list);
                                if (callback)
                                    callback(taken, counted);
                                else
                                    XBeanTool::ClearEntityList(taken);
                            });
                        },
                        reportFailure);
                },
                reportFailure);
            return;
        }
        XInfo info;
        // Find sets the limit, reads the rows and counts them, writing the total into the captured
        // page, which is then handed to the callback.
        QList<T*> list = Find(query, page, info);
        if (!info.GetIsFunResult()) {
            XBeanTool::ClearEntityList(list);
            if (receiver && failed)
                failed(info);
            return;
        }
        if (receiver && callback)
            callback(list, page);
        else
            XBeanTool::ClearEntityList(list);
    });
}

// Same path as the list form with a number as the answer, so there is nothing to release when the
// context has gone: the count is simply dropped.
template <typename T>
void XBaseService<T>::FindNumByAsyn(QObject* context, const XQueryObject& query, const QString& column,
                                    XCountCallback callback, XFailureCallback failed)
{
    if (!context)
        return;
    QPointer<QObject> receiver(context);
    QPointer<XObjectService> self(this);
    Post(context, [this, self, receiver, query = XQueryObject(query), column, callback, failed]() mutable {
        if (!self)
            return;
        if (XObjectRepository::NETWORK_OR_DATA_SOURCE) {
            repository_->FindNumByAsyn(
                query, column,
                [receiver, callback](const int& count) {
                    if (callback)
                        Deliver(receiver, [callback, count] { callback(count); });
                },
                [receiver, failed](const XInfo& info) {
                    if (failed)
                        Deliver(receiver, [failed, info] { failed(info); });
                });
            return;
        }
        XInfo info;
        const int count = repository_->FindNum(query, column, info);
        if (!receiver)
            return;
        if (!info.GetIsFunResult()) {
            if (failed)
                failed(info);
        } else if (callback) {
            callback(count);
        }
    });
}

// ---------------------------------------------------------------- without a context object

template <typename T>
void XBaseService<T>::GetAllByAsyn(XQueryObject& query, XListCallback callback)
{
    // Without a context nothing is posted and nothing guards the callback's lifetime: it runs
    // wherever the repository calls it, at once in local mode or on the reply in network mode.
    // Whatever it captures must live until then. No failure handler is passed, so after an error
    // the callback does not run.
    repository_->FindByAsyn(query, std::move(callback));
}

template <typename T>
void XBaseService<T>::GetAllByAsyn(const QString& name, const QVariant& value, XListCallback callback)
{
    XQueryObject query = Where(name, value);
    repository_->FindByAsyn(query, std::move(callback));
}

// For an empty list the callback runs before this call returns, in both modes. The form with a
// context queues it instead, so code moved from one form to the other sees a different order.
template <typename T>
void XBaseService<T>::GetAllByAsyn(const QString& name, const QList<QVariant>& values, XListCallback callback)
{
    if (values.isEmpty()) {
        QList<T*> none;
        if (callback)
            callback(none);
        return;
    }
    XQueryObject query = WhereEqualOrIn(name, values);
    repository_->FindByAsyn(query, std::move(callback));
}

template <typename T>
void XBaseService<T>::GetAllByAsyn(const QList<QVariant>& ids, XListCallback callback)
{
    GetAllByAsyn(QStringLiteral("id"), ids, std::move(callback));
}

// Adapts a list callback to the page form and drops the page it is given. In local mode the total
// still reaches the caller's `page`, because Find writes to it; in network mode it exists just in
// the dropped copy.
template <typename T>
void XBaseService<T>::FindByAsyn(XQueryObject& query, XPage& page, XListCallback callback)
{
    // Naming the type XPageCallback selects the page overload. The wrapper itself is never empty,
    // so the page form sees a usable callback every time; an empty `callback` has to be caught
    // inside it, where the entities are released.
    FindByAsyn(query, page, XPageCallback([callback](QList<T*>& list, const XPage&) {
                   if (callback)
                       callback(list);
                   else
                       XBeanTool::ClearEntityList(list);
               }));
}

template <typename T>
void XBaseService<T>::FindByAsyn(XQueryObject& query, XPage& page, XPageCallback callback)
{
    SetLimit(query, page.GetFirstResultNum(), page.GetNumPerPage());
    // Local mode answers before returning and writes the total into the caller's page. After a
    // failure the callback does not run, and the error is known just through the repository's log
    // and signal.
    if (!XObjectRepository::NETWORK_OR_DATA_SOURCE) {
        XInfo info;
        QList<T*> list = Find(query, page, info);
        if (!info.GetIsFunResult()) {
            XBeanTool::ClearEntityList(list);
            return;
        }
        if (callback)
            callback(list, page);
        else
            XBeanTool::ClearEntityList(list);
        return;
    }
    // The rows, then their total count. Both handlers run after this call has returned: they hold
    // copies of the query and the page and write only to the copy handed to the callback.
    XBaseRepository<T>* repository = repository_;
    repository->FindByAsyn(query, [repository, query, page = XPage(page), callback](QList<T*>& list) {
        auto pending = std::make_shared<XPendingList>();
        pending->list.swap(list);
        XQueryObject countQuery(query);
        repository->FindNumByAsyn(countQuery, QStringLiteral("id"), [pending, page, callback](const int& count) {
            XPage counted(page);
            counted.SetTotalCount(count);
            QList<T*> taken;
            taken.swap(pending->list);
            if (callback)
                callback(taken, counted);
            else
                XBeanTool::ClearEntityList(taken);
        });
    });
}

template <typename T>
void XBaseService<T>::FindNumByAsyn(XQueryObject& query, const QString& column, XCountCallback callback)
{
    repository_->FindNumByAsyn(query, column, std::move(callback));
}

// ================================================================ value finders

template <typename T>
int XBaseService<T>::FindNum(const QString& name, const QVariant& value, const QString& column)
{
    XQueryObject query = Where(name, value);
    return repository_->FindNum(query, column);
}

// Counts the ids of the whole table, as no condition is set.
template <typename T>
int XBaseService<T>::FindNum()
{
    XQueryObject query;
    return repository_->FindNum(query, QStringLiteral("id"));
}

template <typename T>
int XBaseService<T>::FindNumNoRepeat(const QString& name, const QVariant& value, const QString& column)
{
    XQueryObject query = Where(name, value);
    return repository_->FindNumNoRepeat(query, column);
}

template <typename T>
QMap<QString, int> XBaseService<T>::FindNumByGroup(const QString& name, const QVariant& value, const QString& column)
{
    XQueryObject query = Where(name, value);
    return repository_->FindNumByGroup(query, column);
}

template <typename T>
QVariant XBaseService<T>::FindMax(const QString& column)
{
    XQueryObject query;
    return repository_->FindMax(query, column);
}

template <typename T>
QVariant XBaseService<T>::FindMax(const QString& name, const QVariant& value, const QString& column)
{
    XQueryObject query = Where(name, value);
    return repository_->FindMax(query, column);
}

template <typename T>
QVariant XBaseService<T>::FindMin(const QString& column)
{
    XQueryObject query;
    return repository_->FindMin(query, column);
}

template <typename T>
QVariant XBaseService<T>::FindMin(const QString& name, const QVariant& value, const QString& column)
{
    XQueryObject query = Where(name, value);
    return repository_->FindMin(query, column);
}

// The repository's sum takes no XInfo, so the scope gathers the errors of the statement run
// between its construction and Finish into `info`. The read must stay between the two, and Finish
// must come before the return so that the caller finds `info` settled.
template <typename T>
QVariant XBaseService<T>::FindSum(XQueryObject& query, const QString& column, XInfo& info)
{
    XStatementErrorScope scope(*repository_, info);
    const QVariant sum = repository_->FindSum(query, column);
    scope.Finish();
    return sum;
}

template <typename T>
QVariant XBaseService<T>::FindSum(const QString& column)
{
    XQueryObject query;
    return repository_->FindSum(query, column);
}

template <typename T>
QVariant XBaseService<T>::FindSum(const QString& name, const QVariant& value, const QString& column)
{
    XQueryObject query = Where(name, value);
    return repository_->FindSum(query, column);
}

// No columns means no statement and an empty list. The two forms below go through here and so
// share that check.
template <typename T>
QList<QVariant> XBaseService<T>::FindSum(XQueryObject& query, const QList<QString>& columns)
{
    if (columns.isEmpty())
        return {};
    return repository_->FindSum(query, columns);
}

template <typename T>
QList<QVariant> XBaseService<T>::FindSum(const QList<QString>& columns)
{
    XQueryObject query;
    return FindSum(query, columns);
}

template <typename T>
QList<QVariant> XBaseService<T>::FindSum(const QString& name, const QVariant& value, const QList<QString>& columns)
{
    XQueryObject query = Where(name, value);
    return FindSum(query, columns);
}

template <typename T>
QList<QVariant> XBaseService<T>::FindValueNoRepeat(const QString& column)
{
    XQueryObject query;
    return repository_->FindValueNoRepeat(query, column);
}

template <typename T>
QList<QVariant> XBaseService<T>::FindValueNoRepeat(const QString& column, const QString& name, const QVariant& value)
{
    XQueryObject query = Where(name, value);
    return repository_->FindValueNoRepeat(query, column);
}

template <typename T>
QList<QVariant> XBaseService<T>::FindValueNoRepeat(const QString& column, const QString& name,
                                                   const QList<QVariant>& values)
{
    if (values.isEmpty())
        return {};
    XQueryObject query = WhereIn(name, values);
    return repository_->FindValueNoRepeat(query, column);
}

template <typename T>
QList<QVariant> XBaseService<T>::FindProperty(XQueryObject& query, const QString& column, XInfo& info)
{
    XStatementErrorScope scope(*repository_, info);
    QList<QVariant> values = repository_->FindProperty(query, column);
    scope.Finish();
    return values;
}

// Returns an invalid QVariant when no row has the id, so test isValid before using the value.
template <typename T>
QVariant XBaseService<T>::FindProperty(const QString& column, const QString& id)
{
    const QList<QVariant> values = FindPropertyList(QStringLiteral("id"), {QVariant(id)}, column, QString(), false);
    return values.isEmpty() ? QVariant() : values.first();
}

// An empty `name` means no condition, so the column of every row is read; `values` is then ignored
// but must still hold something, as the empty check comes first. An empty `order` leaves the
// sequence to the database. The result has one value per row, repeats included.
template <typename T>
QList<QVariant> XBaseService<T>::FindPropertyList(const QString& name, const QList<QVariant>& values,
                                                  const QString& column, const QString& order, bool desc)
{
    if (values.isEmpty())
        return {};
    XQueryObject query;
    if (!name.isEmpty())
        query = WhereEqualOrIn(name, values);
    if (!order.isEmpty())
        SetOrder(query, order, desc);
    return repository_->FindProperty(query, column);
}

template <typename T>
QList<QVariant> XBaseService<T>::FindPropertyList(const QString& column)
{
    XQueryObject query;
    return repository_->FindProperty(query, column);
}

template <typename T>
QList<QVariant> XBaseService<T>::FindPropertyListBy(const QString& name, const QVariant& value, const QString& column,
                                                    const QString& order, bool desc)
{
    return FindPropertyList(name, {value}, column, order, desc);
}

template <typename T>
QList<QList<QVariant>> XBaseService<T>::FindPropertyMList(XQueryObject& query, const QList<QString>& columns)
{
    if (columns.isEmpty())
        return {};
    return repository_->FindProperty(query, columns);
}

// The same arrangement as in the single-column form: the plain read runs inside an error scope.
// With empty `columns` no statement runs and the rows are empty.
template <typename T>
QList<QList<QVariant>> XBaseService<T>::FindPropertyMList(XQueryObject& query, const QList<QString>& columns,
                                                          XInfo& info)
{
    XStatementErrorScope scope(*repository_, info);
    QList<QList<QVariant>> rows = FindPropertyMList(query, columns);
    scope.Finish();
    return rows;
}

template <typename T>
QList<QList<QVariant>> XBaseService<T>::FindPropertyMList(const QString& name, const QVariant& value,
                                                          const QList<QString>& columns)
{
    XQueryObject query = Where(name, value);
    return FindPropertyMList(query, columns);
}

// Reads every mapped column except `columns` and tells the caller which they were: the values of a
// row stand in the order of `names`. The names are appended and the whole list is read, so pass
// `names` empty; a column already in it would be read as well, ahead of the others.
template <typename T>
QList<QList<QVariant>> XBaseService<T>::FindPropertyEList(XQueryObject& query, const QList<QString>& columns,
                                                          QList<QString>& names)
{
    names.append(GetColumnsExcept(columns));
    return FindPropertyMList(query, names);
}

// Turns each name into text so that the entries share one type. There is one entry per row: two
// rows with the same name give it twice.
template <typename T>
QList<QVariant> XBaseService<T>::FindNameList(const QString& name, const QVariant& value)
{
    XQueryObject query = Where(name, value);
    QList<QVariant> names;
    for (const QVariant& text : repository_->FindProperty(query, QStringLiteral("name")))
        names.append(QVariant(text.toString()));
    return names;
}

// Adds a half-open range to the query: 15 December counts from 1 December 0:00 up to, but not
// including, 1 January 0:00. This avoids working out the month's last day or its last instant. The
// conditions stay in the caller's query, so using it again for another month would demand both
// ranges at once and match nothing.
template <typename T>
int XBaseService<T>::GetCountByMonth(XQueryObject& query, const QDate& date)
{
    const QDateTime start(QDate(date.year(), date.month(), 1), QTime(0, 0));
    // Starting from day 1, adding a month lands on day 1 of the next month, across the end of a
    // year too; there is no shorter month to clip the day.
    const QDateTime end = start.addMonths(1);
    query.AppendParam(XQueryParam(QStringLiteral("createtime"), XQPO_GREATER_EQUAL, QVariant(start), true));
    query.AppendParam(XQueryParam(QStringLiteral("createtime"), XQPO_LESS, QVariant(end), true));
    return repository_->FindNum(query, QStringLiteral("id"));
}

template <typename T>
int XBaseService<T>::GetCountByMonth(const QString& name, const QVariant& value, const QDate& date)
{
    XQueryObject query = Where(name, value);
    return GetCountByMonth(query, date);
}

// ================================================================ saves

template <typename T>
void XBaseService<T>::Save(T* entity, bool notify)
{
    XInfo info;
    Save(entity, notify, info);
}

// Writes one entity according to its state. Null and state 4 (already deleted) succeed without a
// statement or a signal, so a list may be saved again after some of its entities were deleted.
// State 3 is a delete, and everything that reaches the repository's SaveList is written there by
// state. A signal is sent after success alone, for a delete as well.
template <typename T>
bool XBaseService<T>::Save(T* entity, bool notify, XInfo& info)
{
    if (!entity) {
        info.SetIsFunResult(true);
        return true;
    }
    const XEntityState state = entity->GetEntityState();
    if (state == 4) {
        info.SetIsFunResult(true);
        return true;
    }
    bool ok = false;
    if (state == 3 && XObjectRepository::NETWORK_OR_DATA_SOURCE) {
        // The cloud service's batch counts no rows: the row goes by its id, and the entity counts
        // as deleted at once, as the rows below it are deleted by their owner in the same batch.
        XQueryObject query = Where(QStringLiteral("id"), entity->GetId());
        ok = repository_->Remove(query, info);
        if (ok) {
            // The journal is given the old state before the entity changes, so that a rollback can
            // put state 3 back. Recorded after the change, or left out, the entity would stay
            // marked as deleted while its row still exists.
            XTransactionJournal::Record(entity, state);
            entity->SetEntityState(4);
        }
    } else {
        // Locally a delete goes through the repository's own statement too, so that a row whose
        // owner is gone is refused like its insert and update (a rolled-back transaction puts the
        // state back, as for every statement).
        QList<T*> one{entity};
        ok = repository_->SaveList(one, info);
    }
    if (ok && notify)
        emit SendChanged(entity->GetId(), T::staticMetaObject);
    return ok;
}

template <typename T>
void XBaseService<T>::SaveList(QList<T*>& list, bool notify)
{
    XInfo info;
    SaveList(list, notify, info);
}

// Local mode saves and announces each entity separately and carries on after a failure; no
// transaction is opened here, so what was written before and after stays unless the caller holds
// one. Network mode sends the list through one repository call and announces all ids in a single
// signal, and just when the whole call succeeded.
template <typename T>
bool XBaseService<T>::SaveList(QList<T*>& list, bool notify, XInfo& info)
{
    if (!XObjectRepository::NETWORK_OR_DATA_SOURCE) {
        bool ok = true;
        // Save stands left of && on purpose: the other way round, the first failure would skip
        // every later entity. If the second of three fails, the third is still saved and the
        // result is false.
        for (T* entity : list)
            ok = Save(entity, notify, info) && ok;
        // Each Save writes its own outcome into `info`, so a success at the end would hide an
        // earlier failure; the overall outcome is set once more here.
        info.SetIsFunResult(ok);
        return ok;
    }
    const bool ok = repository_->SaveList(list, info);
    if (ok && notify) {
        QList<QString> ids;
        for (T* entity : list) {
            if (entity)
                ids.append(entity->GetId());
        }
        BeginSendChanged(ids);
    }
    return ok;
}

template <typename T>
void XBaseService<T>::SaveById(T* entity, bool update, bool notify)
{
    XInfo info;
    SaveById(entity, update, notify, info);
}

// Decides between insert and update by looking the id up, whatever state the entity carries. Found
// with `update` true: the row is updated. Found with `update` false: it is left alone and counts
// as success, without a signal. Not found, or the id is the null marker: it is inserted.
template <typename T>
bool XBaseService<T>::SaveById(T* entity, bool update, bool notify, XInfo& info)
{
    if (!entity) {
        info.SetIsFunResult(true);
        return true;
    }
    const QString id = entity->property("id").toString();
    bool found = false;
    if (id != NULL_STRING) {
        XQueryObject query = Where(QStringLiteral("id"), id);
        query.GetQueryProjections().SetLimit(true);
        // A failed look-up is not "missing": inserting then could duplicate a stored row.
        found = repository_->FindNum(query, QStringLiteral("id"), info) > 0;
        if (!info.GetIsFunResult())
            return false;
    }
    if (found && !update) {
        info.SetIsFunResult(true);
        return true;
    }
    // Overwrites the entity's state with what the look-up found, 1 for an update and 0 for an
    // insert; SaveList then chooses the statement by it. An entity marked for deletion is
    // therefore written here and not deleted.
    entity->SetEntityState(found ? 1 : 0);
    QList<T*> one{entity};
    const bool ok = repository_->SaveList(one, info);
    if (ok && notify)
        emit SendChanged(id, T::staticMetaObject);
    return ok;
}

// Each entity is looked up and saved on its own, and one failure does not stop the rest. The
// outcome is not returned; use the single form with an XInfo where it matters.
template <typename T>
void XBaseService<T>::SaveById(QList<T*>& list, bool update, bool notify)
{
    for (T* entity : list)
        SaveById(entity, update, notify);
}

// ================================================================ column updates

template <typename T>
void XBaseService<T>::Update(const QList<QString>& columns, const QList<QVariant>& values, XQueryObject& query,
                             bool notify)
{
    XInfo info;
    Update(columns, values, query, notify, info);
}

template <typename T>
bool XBaseService<T>::Update(const QList<QString>& columns, const QList<QVariant>& values, XQueryObject& query,
                             bool notify, XInfo& info)
{
    // With no column or no value there is nothing to set: success, with no statement, no id read
    // and no signal.
    if (columns.isEmpty() || values.isEmpty()) {
        info.SetIsFunResult(true);
        return true;
    }
    // The rows are named before the statement: an update may change the very columns the
    // condition tests, and the announcement must name the rows that were changed.
    const QList<QString> ids = notify ? ReadIds(query) : QList<QString>();
    const bool ok = repository_->Update(columns, values, query, info);
    // One signal for each row that matched before the update, including rows that already held the
    // new values.
    if (ok && notify)
        SendEach(ids);
    return ok;
}

template <typename T>
void XBaseService<T>::Update(const QList<QString>& columns, const QList<QVariant>& values, const QString& name,
                             const QVariant& value, bool notify)
{
    XQueryObject query = Where(name, value);
    Update(columns, values, query, notify);
}

template <typename T>
void XBaseService<T>::Update(const QList<QString>& columns, const QList<QVariant>& values, const QString& id,
                             bool notify)
{
    XQueryObject query = Where(QStringLiteral("id"), id);
    Update(columns, values, query, notify);
}

// A query without conditions covers the whole table. With `notify` every id is read first and then
// announced one by one, which costs time on a large table.
template <typename T>
void XBaseService<T>::Update(const QList<QString>& columns, const QList<QVariant>& values, bool notify)
{
    XQueryObject query;
    Update(columns, values, query, notify);
}

// Writes chosen properties of an entity to its row, found by id, and leaves the entity's state as
// it is. A name the entity does not have is logged and skipped while the others are still written:
// for {"name", "nosuch"} just name is updated.
template <typename T>
void XBaseService<T>::Update(const QList<QString>& columns, T* entity, bool notify)
{
    if (!entity)
        return;
    // The two lists grow together, one name and one value at a time, so that equal positions
    // belong together. Passing `columns` itself would shift the values once a name is skipped.
    QList<QString> read;
    QList<QVariant> values;
    for (const QString& column : columns) {
        // The stored value itself, not what GetProperty answers outsiders (a mask for secrets).
        const QVariant value = entity->property(column.toUtf8().constData());
        if (value.isValid()) {
            read.append(column);
            values.append(value);
        } else {
            X_LOG_INFO << QStringLiteral("实体不包含此属性值：") + column;
        }
    }
    // If no name was known there is nothing to write, and the id is not looked at.
    if (read.isEmpty())
        return;
    XQueryObject query = Where(QStringLiteral("id"), entity->GetId());
    Update(read, values, query, notify);
}

template <typename T>
void XBaseService<T>::Update(const QString& column, const QVariant& value, XQueryObject& query, bool notify)
{
    Update(QList<QString>{column}, QList<QVariant>{value}, query, notify);
}

template <typename T>
void XBaseService<T>::Update(const QString& column, const QVariant& value, const QString& id, bool notify)
{
    XQueryObject query = Where(QStringLiteral("id"), id);
    Update(column, value, query, notify);
}

template <typename T>
void XBaseService<T>::Update(const QString& column, const QVariant& value, const QString& name, const QVariant& where,
                             bool notify)
{
    XQueryObject query = Where(name, where);
    Update(column, value, query, notify);
}

template <typename T>
void XBaseService<T>::Update(const QString& column, const QVariant& value, const QString& name, const QVariant& where,
                             const QString& name2, const QVariant& value2, bool notify)
{
    XQueryObject query = Where(name, where, name2, value2);
    Update(column, value, query, notify);
}

// Sets the same value in all listed rows with one statement. An empty list means no rows and ends
// here.
template <typename T>
void XBaseService<T>::Update(const QString& column, const QVariant& value, const QList<QVariant>& ids, bool notify)
{
    if (ids.isEmpty())
        return;
    XQueryObject query = WhereIn(QStringLiteral("id"), ids);
    Update(column, value, query, notify);
}

template <typename T>
void XBaseService<T>::UpdateAppend(XQueryObject& query, const QList<QString>& columns, const QList<QString>& values,
                                   bool notify)
{
    XInfo info;
    UpdateAppend(query, columns, values, notify, info);
}

// Keeps the order used in Update: read the ids, write, then announce. The query may test the very
// column being extended, in which case the rows would no longer match it afterwards.
template <typename T>
bool XBaseService<T>::UpdateAppend(XQueryObject& query, const QList<QString>& columns, const QList<QString>& values,
                                   bool notify, XInfo& info)
{
    if (columns.isEmpty() || values.isEmpty()) {
        info.SetIsFunResult(true);
        return true;
    }
    const QList<QString> ids = notify ? ReadIds(query) : QList<QString>();
    const bool ok = repository_->UpdateAppend(query, columns, values, info);
    if (ok && notify)
        SendEach(ids);
    return ok;
}

template <typename T>
void XBaseService<T>::UpdateAppend(const QString& id, const QString& column, const QString& text, bool notify)
{
    XQueryObject query = Where(QStringLiteral("id"), id);
    UpdateAppend(query, QList<QString>{column}, QList<QString>{text}, notify);
}

template <typename T>
void XBaseService<T>::UpdateIncrease(const QString& name, const QVariant& value, const QString& column, bool notify)
{
    XInfo info;
    UpdateIncrease(name, value, column, notify, info);
}

// `name` and `value` select the rows and `column` is the one that changes. They may be the same
// column, so the ids are read while the old values still match.
template <typename T>
bool XBaseService<T>::UpdateIncrease(const QString& name, const QVariant& value, const QString& column, bool notify,
                                     XInfo& info)
{
    const QList<QString> ids = notify ? ReadIds(Where(name, value)) : QList<QString>();
    const bool ok = repository_->UpdateIncrease(name, value, column, info);
    if (ok && notify)
        SendEach(ids);
    return ok;
}

// ================================================================ deletes

template <typename T>
void XBaseService<T>::Remove(XQueryObject& query, bool notify)
{
    XInfo info;
    Remove(query, notify, info);
}

template <typename T>
bool XBaseService<T>::Remove(XQueryObject& query, bool notify, XInfo& info)
{
    // Named before the delete, while the rows can still be read; announced only once it succeeded.
    const QList<QString> ids = notify ? ReadIds(query) : QList<QString>();
    const bool ok = repository_->Remove(query, info);
    if (ok && notify)
        SendEach(ids);
    return ok;
}

// With no ids nothing is deleted and no statement runs.
template <typename T>
void XBaseService<T>::Remove(const QList<QVariant>& ids, bool notify)
{
    if (ids.isEmpty())
        return;
    XQueryObject query = WhereIn(QStringLiteral("id"), ids);
    Remove(query, notify);
}

template <typename T>
void XBaseService<T>::Remove(const QString& name, const QVariant& value, bool notify)
{
    XQueryObject query = Where(name, value);
    Remove(query, notify);
}

template <typename T>
void XBaseService<T>::Remove(const QString& id, bool notify)
{
    XQueryObject query = Where(QStringLiteral("id"), id);
    Remove(query, notify);
}

template <typename T>
void XBaseService<T>::RemoveIn(const QString& name, const QList<QVariant>& values, bool notify)
{
    if (values.isEmpty())
        return;
    XQueryObject query = WhereIn(name, values);
    Remove(query, notify);
}

template <typename T>
void XBaseService<T>::RemoveExclude(const QString& name, const QVariant& value, const QList<QVariant>& ids, bool notify)
{
    RemoveExclude(name, value, QStringLiteral("id"), ids, notify);
}

// Deletes the rows where `name` equals `value`, except those whose `name2` is listed. For value 7
// and ids {1, 2}, the rows of 7 other than 1 and 2 go. An empty list excludes nothing, so every
// row of 7 goes; a caller must not pass an empty list to mean "delete nothing".
template <typename T>
void XBaseService<T>::RemoveExclude(const QString& name, const QVariant& value, const QString& name2,
                                    const QList<QVariant>& values, bool notify)
{
    XQueryObject query = Where(name, value);
    if (!values.isEmpty())
        query.AppendParam(XQueryParam(name2, XQPO_NOT_IN, values, true));
    Remove(query, notify);
}

// Keeps the given entities' rows and deletes the others of the same `value`. Null entries are
// skipped, so a list that is empty or holds nulls alone protects no row.
template <typename T>
void XBaseService<T>::RemoveExclude(const QString& name, const QString& value, const QList<T*>& entities, bool notify)
{
    QList<QVariant> ids;
    for (T* entity : entities) {
        if (entity)
            ids.append(QVariant(entity->GetId()));
    }
    RemoveExclude(name, QVariant(value), QStringLiteral("id"), ids, notify);
}

template <typename T>
void XBaseService<T>::RemoveByMainTab(const QString& column, const QString& table, const QString& main,
                                      const QList<QVariant>& values, bool notify)
{
    XInfo info;
    RemoveByMainTab(column, table, main, values, notify, info);
}

// Deletes rows by a column of the table they refer to. With column "orderid", table "tborder",
// main "customerid" and value 7, the rows whose order belongs to customer 7 go. The ids are read
// through a join beforehand, as the link is lost with the rows.
template <typename T>
bool XBaseService<T>::RemoveByMainTab(const QString& column, const QString& table, const QString& main,
                                      const QList<QVariant>& values, bool notify, XInfo& info)
{
    QList<QString> ids;
    // The id read serves the announcement alone, so it is skipped when nobody is to be told or
    // there are no values. `table` and `main` become part of the SQL text and must be plain
    // identifiers; if not, no ids are read, nothing is announced, and the repository's own call
    // settles the outcome.
    if (notify && !values.isEmpty() && XBeanTool::GetIsSqlIdentifier(table) && XBeanTool::GetIsSqlIdentifier(main)) {
        XQueryObject query = WhereEqualOrIn(QStringLiteral("tbitem.") + main, values);
        query.GetQueryProjections().AppendJoin(QStringLiteral("INNER JOIN ") + table + QStringLiteral(" AS tbitem ON entity.")
                                               + column + QStringLiteral("=tbitem.id "));
        // Both joined tables have an id column, so the name carries the alias of the entity's
        // table. A row joined more than once would be named more than once.
        ids = ReadIds(query, QStringLiteral("entity.id"));
    }
    const bool ok = repository_->RemoveByMainTab(column, table, main, values, info);
    if (ok && notify)
        SendEach(ids);
    return ok;
}

// ================================================================ copies

template <typename T>
QVariant XBaseService<T>::Clone(const QVariant& id, const QVector<XReplace>& replace, bool notify)
{
    XInfo info;
    return Clone(id, replace, notify, info);
}

// A failed copy is known by its empty text, also when the source row is missing, and is not
// announced. The returned QVariant is valid even then, as it holds a text: test whether the text
// is empty, not isValid.
template <typename T>
QVariant XBaseService<T>::Clone(const QVariant& id, const QVector<XReplace>& replace, bool notify, XInfo& info)
{
    const QString newId = repository_->Clone(id, replace, info);
    if (!newId.isEmpty() && notify)
        emit SendChanged(newId, T::staticMetaObject);
    return QVariant(newId);
}

// Returns one entry per source id at the same position, so the two lists can be read side by side.
// A failed copy leaves an empty text in its place and the next ids are still copied; each copy is
// announced on its own.
template <typename T>
QList<QVariant> XBaseService<T>::Clone(const QList<QVariant>& ids, const QVector<XReplace>& replace, bool notify)
{
    QList<QVariant> newIds;
    for (const QVariant& id : ids)
        newIds.append(Clone(id, replace, notify));
    return newIds;
}

} // namespace qav::core
