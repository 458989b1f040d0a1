// Table access of one entity type: the member definitions (SQL text from query descriptions,
// reads, saves, removes) for explicit instantiations and entity types without one.
#pragma once
#include "api_h/repository/x_base_repository_decl.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/repository/x_shown_names.h"

namespace qav::core {

// Turns query descriptions and entity states into SQL text for one table and runs that text on the
// local data source or, when NETWORK_OR_DATA_SOURCE is set, posts it to the cloud service. A read
// goes through CheckQuery, then GetSql or GetWhereSql, then Exec or ExecRemote, and the rows
// become entities or plain values. A save picks its statement by entity state: 0 inserts, 1
// updates and 3 deletes; a successful write leaves 2, a successful delete 4. The table name and
// column lists read in the constructor are what the later methods build and check against. Values
// that cannot be written leave a reason in a `why` text, which has to be tested before the
// statement is run.
template <typename T>
XBaseRepository<T>::XBaseRepository() : XObjectRepository(nullptr)
{
    // Read from the class, never from a record: a repository may first be used on any thread, and
    // a record may build pictures, which only a GUI application's own thread may.
    const QMetaObject* meta = &T::staticMetaObject;
    // mappingProperties_ sets the column order of the default SELECT and of INSERT, and it is the
    // list that CheckColumn and the update methods test names against. A property missing from it
    // cannot be read or written through this class by name.
    nonMappingProperties_ = XBeanTool::GetNonMappingPropertiesVector(meta);
    mappingProperties_ = XBeanTool::GetMappingPropertiesVector(meta);
    tableName_ = XBaseEntity::GetTableName(meta);
    X_LOG_DEBUG << "开始初始化" + tableName_ + "表DAO层。";
    entityClassName_ = XBaseEntity::GetEntityClassName(meta);
    // Needs entityClassName_ from the line before. The joined name goes with those remote requests
    // whose reply rows are to become entities (withEntity in ExecRemote, and FindByAsyn); requests
    // for plain values send an empty name instead.
    entityName_ = XBaseEntity::GetParentNamespaceName(meta) + QLatin1Char('.') + entityClassName_;
    secretProperties_ = XBeanTool::GetSecretPropertiesVector(meta);
    owners_ = XEntityRelations::GetOwnerColumns(meta);
    // The look-up is made only for a local database that is present, and needs tableName_ already
    // set. A missing table is logged and construction goes on, so a later statement on it fails in
    // Exec.
    if (!NETWORK_OR_DATA_SOURCE && X_DATA_SOURCE && !IsTableExist(tableName_))
        X_LOG_INFO << "未发现数据表：" + tableName_;
}

// Without a data source the answer is false, the same as for another database type, so callers
// need no null test of their own.
template <typename T>
bool XBaseRepository<T>::GetIsSqlite() const
{
    return X_DATA_SOURCE && X_DATA_SOURCE->GetType() == XDST_SQLITE;
}

// Asks the database's own catalogue, in the wording of the two supported types; another type gives
// false without a query. A failed look-up gives false as well, so false means "not found or not
// known". It calls the data source directly and not Exec, and therefore takes no XInfo.
template <typename T>
bool XBaseRepository<T>::IsTableExist(const QString& name)
{
    if (!X_DATA_SOURCE)
        return false;
    QString sql;
    if (X_DATA_SOURCE->GetType() == XDST_MYSQL)
        sql = QStringLiteral("SELECT table_name FROM information_schema.TABLES WHERE table_schema = DATABASE() "
                             "AND table_name =") + XBeanTool::VariantToSqlString(name);
    else if (X_DATA_SOURCE->GetType() == XDST_SQLITE)
        sql = QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=")
            + XBeanTool::VariantToSqlString(name);
    else
        return false;
    QSqlQuery query;
    bool exists = false;
    if (!X_DATA_SOURCE->Exec(query, sql)) {
        X_LOG_INFO << query.lastError().text();
        emit SendErrorInfo(query.lastError().text());
    } else if (query.next()) {
        // The two catalogues answer differently. MySQL returns a row with the name only when the
        // table is there, so a missing table already fails at next(). SQLite returns one row with
        // a count in either case, so 0 in that row is what says the table is missing.
        exists = X_DATA_SOURCE->GetType() == XDST_MYSQL ? query.value(0) == QVariant(name) : query.value(0).toInt() > 0;
    }
    X_LOG_DEBUG << "判断表" + name + "是否存在:" << (exists ? 1 : 0);
    return exists;
}

// ---------------------------------------------------------------- SQL building

template <typename T>
QString XBaseRepository<T>::GetConditionSql(const XQueryObject& query, bool withAlias) const
{
    // The pieces are glued together without a space in front of AND or OR, so the text of each
    // parameter has to end with one. No brackets are added here: SQL binds AND tighter than OR,
    // and a different grouping has to come from a parameter that holds member parameters.
    QString sql;
    const QList<XQueryParam>& params = query.GetParam();
    for (int i = 0; i < params.size(); ++i) {
        // A parameter's own flag says how it joins the one before it, so the first one's flag is
        // not used. With a (OR), b (AND) and c (OR) the result is "a AND b OR c".
        if (i > 0)
            sql += params.at(i).GetAndOr() ? QStringLiteral("AND ") : QStringLiteral("OR ");
        sql += params.at(i).GetSql(withAlias);
    }
    return sql;
}

// With withFrom the text starts at FROM, names the table `entity` and adds the joins; reads and
// Remove use this form. Without it only the WHERE part is written, with no alias and no joins, for
// the UPDATE statements that have already named their table. A query without conditions gives no
// WHERE at all, so the statement built on it covers the whole table.
template <typename T>
QString XBaseRepository<T>::GetWhereSql(XQueryObject& query, bool withFrom)
{
    QString sql;
    if (withFrom) {
        sql = QStringLiteral("FROM ") + tableName_ + QStringLiteral(" AS entity ");
        // Joins are added as they stand, one straight after the other, so each entry has to end
        // with a space. RemoveByMainTab shows the expected form.
        for (const QString& join : query.GetQueryProjections().GetJoinList())
            sql += join;
    }
    if (!query.GetParam().isEmpty())
        sql += QStringLiteral("WHERE ") + GetConditionSql(query, withFrom);
    return sql;
}

// Lists the mapped columns in their stored order. For the local database each one also gets a
// field name: column `name` becomes entity.name AS entity_name, which keeps it apart from a joined
// table's column of the same name and goes with the "entity" prefix handed to FillEntityByQuery.
// The remote form leaves the field name out.
template <typename T>
QString XBaseRepository<T>::GetDefaultSelect() const
{
    QStringList parts;
    parts.reserve(mappingProperties_.size());
    for (const QString& column : mappingProperties_) {
        QString part = QStringLiteral("entity.") + XBeanTool::QuoteIdentifier(column);
        if (!NETWORK_OR_DATA_SOURCE)
            part += QStringLiteral(" AS entity_") + column;
        parts.append(part);
    }
    return QStringLiteral("SELECT ") + parts.join(QLatin1Char(',')) + QLatin1Char(' ');
}

// Writes the tail of a SELECT. An order given by the query wins over the default one, and the
// limit follows the order as SQL demands. The result may be empty; otherwise it ends with a space.
template <typename T>
QString XBaseRepository<T>::GetOrderLimitSql(const XQueryObject& query) const
{
    QString sql;
    const XQueryProjections& projections = query.GetQueryProjections();
    const QList<QString>& orders = projections.GetOrderList();
    if (!orders.isEmpty()) {
        QStringList parts;
        for (int i = 0; i < orders.size(); ++i) {
            // The direction list may be shorter than the order list, and a missing entry counts as
            // ascending. Orders a and b with the single direction true give a DESC, b ASC.
            const bool desc = i < projections.GetDescList().size() && projections.GetDescList().at(i);
            parts.append(XBeanTool::QuoteColumnName(orders.at(i)) + (desc ? QStringLiteral(" DESC ") : QStringLiteral(" ASC ")));
        }
        sql += QStringLiteral("ORDER BY ") + parts.join(QLatin1Char(','));
    } else if ((!projections.GetLimit() || projections.GetLimitCount() > 1)
               && !nonMappingProperties_.contains(QStringLiteral("createtime"))
               && mappingProperties_.contains(QStringLiteral("createtime"))) {
        // Newest rows come first when the query names no order and the table has a mapped
        // createtime column. A query limited to a single row gets no default order, so a caller
        // that needs the newest row and no other has to set the order itself.
        sql += QStringLiteral("ORDER BY entity.`createtime` DESC ");
    }
    // Begin is a zero-based offset: begin 20 with count 10 gives LIMIT 20,10, which is rows 21 to
    // 30. A negative begin or a count of 0 drops the limit, and the whole result is then returned.
    if (projections.GetLimit() && projections.GetLimitBegin() >= 0 && projections.GetLimitCount() > 0)
        sql += QStringLiteral("LIMIT ") + QString::number(projections.GetLimitBegin()) + QLatin1Char(',')
            + QString::number(projections.GetLimitCount()) + QLatin1Char(' ');
    return sql;
}

// Puts the clauses together in the order SQL requires: SELECT, FROM with joins, WHERE, GROUP BY,
// HAVING, ORDER BY, LIMIT. An empty `select` means the entity's own columns; a text passed in has
// to end with a space, since FROM follows directly. Column names in it are the caller's to check,
// as CheckQuery sees only the query.
template <typename T>
QString XBaseRepository<T>::GetSql(XQueryObject& query, const QString& select)
{
    QString sql = select.isEmpty() ? GetDefaultSelect() : select;
    sql += GetWhereSql(query, true);
    const XQueryProjections& projections = query.GetQueryProjections();
    // HAVING is written only inside a group. A HAVING text set on a query without a group is left
    // out, and CheckQuery tests it under the same condition.
    if (!projections.GetGroupList().isEmpty()) {
        QStringList groups;
        for (const QString& group : projections.GetGroupList())
            groups.append(XBeanTool::QuoteColumnName(group));
        sql += QStringLiteral("GROUP BY ") + groups.join(QLatin1Char(',')) + QLatin1Char(' ');
        if (!projections.GetHaving().isEmpty()) {
            // Rewritten from its checked form; a text that is not one (CheckQuery refuses the query
            // before this) selects no group rather than reaching the database.
            QString having;
            QString why;
            if (!XBeanTool::GetHavingSql(mappingProperties_, projections.GetHaving(), having, &why)) {
                X_LOG_WARNING << tableName_ + QStringLiteral(": ") + why;
                having = QStringLiteral("1=0");
            }
            sql += QStringLiteral("HAVING ") + having + QLatin1Char(' ');
        }
    }
    return sql + GetOrderLimitSql(query);
}

// Puts a bare name under the main table's alias, so that it stays unambiguous when a join brings
// in a column of the same name. "price" becomes entity.price, while "b.price" keeps its own alias.
// The name is quoted here but not checked; callers run CheckColumn first.
template <typename T>
QString XBaseRepository<T>::GetColumnWithAlias(const QString& column) const
{
    return XBeanTool::QuoteColumnName(column.contains(QLatin1Char('.')) ? column : QStringLiteral("entity.") + column);
}

// ---------------------------------------------------------------- checks and execution

template <typename T>
void XBaseRepository<T>::ReportError(const QString& text, XInfo* info)
{
    // One failure goes to three places: the log, the error signal and, when the caller gave one,
    // its XInfo. Since the text is shown and logged as it is, a caller whose statement holds
    // secret values has to pass a text from GetSecretErrorText. A null info is allowed, as the
    // reads that return only a value pass it.
    X_LOG_INFO << text;
    emit SendErrorInfo(text);
    if (info) {
        info->SetError();
        info->SetIsFunResult(false);
        info->Append(text);
    }
}

// A column name goes into the statement as an identifier, not as a value, so it is compared with
// the known columns before it is used. The failure is reported here, and callers need only return.
template <typename T>
bool XBaseRepository<T>::CheckColumn(const QString& column, XInfo* info)
{
    if (XBeanTool::GetIsColumnName(mappingProperties_, column))
        return true;
    ReportError(QStringLiteral("%1: unknown column \"%2\"").arg(tableName_, column), info);
    return false;
}

// Checks the parts of a query that become SQL text: condition names and values, order, group,
// HAVING and joins. It stops at the first one refused, after that one has been reported. It has to
// run before GetSql or GetWhereSql, which write names and joins without reporting an unknown one.
template <typename T>
bool XBaseRepository<T>::CheckQuery(const XQueryObject& query, XInfo* info)
{
    // A std::function is used because the lambda calls itself, which a lambda held in `auto` could
    // not do by name. It captures by reference and is therefore valid only during this call.
    std::function<bool(const XQueryParam&)> checkParam = [&](const XQueryParam& param) {
        if (param.GetParam().isEmpty()) {
            if (!CheckColumn(param.GetName(), info))
                return false;
            for (const QVariant& value : param.GetValueList()) {
                QString why;
                // A value is tested here as well as when it is written, so that the error can name
                // the table and the column before any SQL exists.
                if (!XBeanTool::GetIsSqlValue(value, &why)) {
                    ReportError(QStringLiteral("%1: column \"%2\": %3").arg(tableName_, param.GetName(), why), info);
                    return false;
                }
            }
            return true;
        }
        // A parameter with members is a bracket around them, so the check goes down into the
        // members at any depth. One refused member refuses the whole query.
        for (const XQueryParam& member : param.GetParam()) {
            if (!checkParam(member))
                return false;
        }
        return true;
    };
    for (const XQueryParam& param : query.GetParam()) {
        if (!checkParam(param))
            return false;
    }
    for (const QString& order : query.GetQueryProjections().GetOrderList()) {
        if (!CheckColumn(order, info))
            return false;
    }
    for (const QString& group : query.GetQueryProjections().GetGroupList()) {
        if (!CheckColumn(group, info))
            return false;
    }
    const XQueryProjections& projections = query.GetQueryProjections();
    // The rewritten text is thrown away here, as only the verdict counts. GetSql builds it again
    // from the same input when it writes the clause.
    if (!projections.GetGroupList().isEmpty() && !projections.GetHaving().isEmpty()) {
        QString having;
        QString why;
        if (!XBeanTool::GetHavingSql(mappingProperties_, projections.GetHaving(), having, &why)) {
            ReportError(tableName_ + QStringLiteral(": ") + why, info);
            return false;
        }
    }
    for (const QString& join : projections.GetJoinList()) {
        // A join is free text and cannot be compared with this table's columns, so it is judged by
        // its form alone.
        if (!XBeanTool::GetIsJoinSql(join)) {
            ReportError(tableName_ + QStringLiteral(": a join must read \"JOIN table AS alias ON a.x=b.y\""), info);
            return false;
        }
    }
    return true;
}

// Takes the database's write lock on SQLite and does nothing for another database or without a
// data source. Each call has to be matched by CloseSqliteMutex on every way out, early returns
// included, or other writers stay locked out.
template <typename T>
void XBaseRepository<T>::OpenSqliteMutex()
{
    if (GetIsSqlite())
        X_DATA_SOURCE->LockWrites();
}

// The counterpart of OpenSqliteMutex. It makes the same type test, so that a lock is released only
// where one could have been taken.
template <typename T>
void XBaseRepository<T>::CloseSqliteMutex()
{
    if (GetIsSqlite())
        X_DATA_SOURCE->UnlockWrites();
}

// Runs one statement on the local data source and reports its failure. Success is not noted in
// `info`: a caller that hands `info` on has to call SetIsFunResult(true) itself, unlike after
// ExecRemote. With `secret` set, neither the statement nor the database's message gets into a
// text, because both may quote the values.
template <typename T>
bool XBaseRepository<T>::Exec(QSqlQuery& query, const QString& sql, bool write, XInfo* info, bool secret)
{
    if (!X_DATA_SOURCE) {
        ReportError(secret ? GetSecretErrorText(QStringLiteral("no local database"))
                           : QStringLiteral("no local database for: ") + sql, info);
        return false;
    }
    // Writes queue on the database's one write lock (SQLite); reads take no lock.
    if (write && !X_DATA_SOURCE->LockWrites()) {
        ReportError(tableName_ + QStringLiteral(": the database's write lock was not free"), info);
        return false;
    }
    const bool ok = X_DATA_SOURCE->Exec(query, sql);
    if (!ok) {
        // The user reads what the failure means; the log keeps the database's own words too.
        const QSqlError error = query.lastError();
        if (!secret)
            X_LOG_INFO << error.text();
        // For a secret statement only the database's error number is passed on. It still tells one
        // kind of failure from another without repeating what was written.
        ReportError(secret ? GetSecretErrorText(QStringLiteral("database error %1").arg(error.nativeErrorCode()))
                           : X_DATA_SOURCE->GetErrorText(error),
                    info);
    }
    // Placed after the failure branch so that both outcomes release the lock taken above. A return
    // added between the lock and this line would leave it held.
    if (write)
        X_DATA_SOURCE->UnlockWrites();
    return ok;
}

// Posts one statement, or a joined batch, to the given path of the service. `reply` is filled only
// on success, so a caller must not read it after false. Success is noted in `info` here, while
// Exec leaves that to its caller. withEntity adds the entity name for replies that are turned into
// entities.
template <typename T>
bool XBaseRepository<T>::ExecRemote(const QString& path, const QString& sql, XInfo* info, QJsonObject* reply,
                                   bool withEntity, bool secret)
{
    QJsonObject object;
    XInfo remote;
    if (info)
        remote.GetParamsMap() = info->GetParamsMap(); // the caller's "timeout" goes with the request
    if (!XRemoteSql::Post(path, sql, withEntity ? entityName_ : QString(), object, remote)) {
        if (secret) {
            // The service's message may quote the statement's values; a transport failure (no
            // reply object) carries only the client's own texts.
            ReportError(GetSecretErrorText(object.contains(QStringLiteral("result"))
                                               ? QStringLiteral("refused by the cloud service")
                                               : remote.GetInfo()),
                        info);
            return false;
        }
        const QString text = remote.GetInfo();
        X_LOG_INFO << text;
        emit SendErrorInfo(text);
        if (info) {
            info->SetError();
            info->SetIsFunResult(false);
            // The whole remote XInfo is appended, and not just its text, so whatever else the
            // request noted in it reaches the caller too.
            info->Append(remote);
        }
        return false;
    }
    if (reply)
        *reply = object;
    if (info)
        info->SetIsFunResult(true);
    return true;
}

// A count of the reply: a whole number, otherwise 0.
template <typename T>
int XBaseRepository<T>::ToCount(const QJsonValue& value)
{
    // JSON keeps numbers as floating point, hence the test for a whole one. 3.0 gives 3, while
    // 2.5, the text "3" and a missing value give 0, so a count of 0 can also mean that the reply
    // held no usable number.
    const double number = value.toDouble();
    return value.isDouble() && std::floor(number) == number ? int(number) : 0;
}

// The text that stands in for a detailed message when a statement holds secret values. It names
// the table and the kind of failure, so `kind` itself must not contain any part of the statement.
template <typename T>
QString XBaseRepository<T>::GetSecretErrorText(const QString& kind) const
{
    return tableName_ + QStringLiteral(": statement with secret values failed (") + kind + QLatin1Char(')');
}

// Judges SQL written by a caller, where there is no query description to look into. The column
// name has to stand as a whole word in any case: "pin" is found in "SELECT PIN" but not in
// "shipping". A name that merely occurs inside a quoted text counts too, which can only hide a
// statement from the log that could have been shown.
template <typename T>
bool XBaseRepository<T>::GetIsSecretSql(const QString& sql) const
{
    for (const QString& column : secretProperties_) {
        if (sql.contains(QRegularExpression(QStringLiteral("\\b") + QRegularExpression::escape(column) + QStringLiteral("\\b"),
                                            QRegularExpression::CaseInsensitiveOption)))
            return true;
    }
    return false;
}

// Turns a value into SQL text. When that is impossible it returns NULL as filler and puts the
// reason into `why`, so the loops that build a statement can run to their end. The caller has to
// test `why` before it runs the statement, or the filler would be stored in place of the value.
template <typename T>
QString XBaseRepository<T>::Literal(const QVariant& value, const QString& column, QString& why) const
{
    QString literal;
    QString reason;
    if (XBeanTool::GetSqlLiteral(value, literal, &reason))
        return literal;
    // One `why` is shared by all columns of a statement, and by a whole batch in SaveList. The
    // first reason is kept, so the message names the first column that failed.
    if (why.isEmpty())
        why = QStringLiteral("%1: column \"%2\": %3").arg(tableName_, column, reason);
    return QStringLiteral("NULL");
}

// The flag has to be worked out by the caller, since the text alone no longer shows which of its
// values belong to a secret column.
template <typename T>
void XBaseRepository<T>::LogStatement(const QString& sql, bool secret) const
{
    if (secret)
        X_LOG_DEBUG << tableName_ + QStringLiteral(": statement with secret values (not logged)");
    else
        X_LOG_DEBUG << sql;
}

template <typename T>
bool XBaseRepository<T>::GetHasSecret(const QList<QString>& columns) const
{
    for (const QString& column : columns) {
        if (secretProperties_.contains(column))
            return true;
    }
    return false;
}

// Looks for a secret column among the conditions, because their values stand in the statement
// text. The selected columns do not matter here: a read names them but does not contain what they
// hold.
template <typename T>
bool XBaseRepository<T>::GetHasSecret(const XQueryObject& query) const
{
    if (secretProperties_.isEmpty())
        return false;
    std::function<bool(const XQueryParam&)> secret = [&](const XQueryParam& param) {
        const QString name = param.GetName();
        // Cuts off an alias before comparing: "entity.code" becomes "code". A name without a dot
        // gives index -1, so the cut starts at 0 and the name stays whole.
        if (secretProperties_.contains(name.mid(name.lastIndexOf(QLatin1Char('.')) + 1)))
            return true;
        for (const XQueryParam& member : param.GetParam()) {
            if (secret(member))
                return true;
        }
        return false;
    };
    for (const XQueryParam& param : query.GetParam()) {
        if (secret(param))
            return true;
    }
    return false;
}

// The way out for writes that are not tied to one entity object: Update, UpdateAppend,
// UpdateIncrease, Remove, RemoveByMainTab and Clone. It adds to an open remote batch, posts to the
// service, or runs locally, tested in that order. rowsAffected is set only on success, so a caller
// should give it a starting value.
template <typename T>
bool XBaseRepository<T>::ExecWrite(const QString& sql, XInfo* info, int* rowsAffected, bool secret)
{
    LogStatement(sql, secret);
    if (NETWORK_OR_DATA_SOURCE && XRemoteBatch::GetIsOpen()) {
        // Joins the open batch; its outcome is known only when the batch is posted.
        XRemoteBatch::Append(XRemoteSql::FrameStatement(sql) + XRemoteSql::SEPARATOR);
        // The batch has not run yet, so 1 is an assumption and true means "queued". A caller that
        // tests the count, as Clone does, cannot notice a missing row at this point.
        if (rowsAffected)
            *rowsAffected = 1;
        if (info)
            info->SetIsFunResult(true);
        return true;
    }
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        const bool ok = ExecRemote(XRemoteSql::UPDATE_PATH, XRemoteSql::FrameStatement(sql), info, &reply, false, secret);
        // The service need not count rows: without a count the statement is taken to have hit
        // the one row it was meant for.
        if (ok && rowsAffected)
            *rowsAffected = reply.contains(QStringLiteral("value")) ? ToCount(reply.value(QStringLiteral("value"))) : 1;
        return ok;
    }
    QSqlQuery query;
    const bool ok = Exec(query, sql, true, info, secret);
    if (ok && rowsAffected)
        *rowsAffected = query.numRowsAffected();
    return ok;
}

// Runs a SELECT and returns the first column of its rows. An empty list may mean no rows or a
// failure, and `ok` tells the two apart. It is false from the start, so each early return below
// reads as a failure without setting it again.
template <typename T>
QList<QVariant> XBaseRepository<T>::FindFirstColumn(const QString& sql, XInfo* info, bool secret, bool* ok)
{
    QList<QVariant> result;
    if (ok)
        *ok = false;
    LogStatement(QStringLiteral("FindBySql ") + sql, secret);
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, info, &reply, false, secret))
            return result;
        // A one-column row arrives as a row array or as the value itself; both give the value.
        for (const QJsonValue& element : reply.value(QStringLiteral("list")).toArray()) {
            const QJsonArray row = element.toArray();
            // The reply rows [5] and 5 both give 5. An array with more than one cell is handed on
            // as one value and not cut down to its first cell.
            result.append(element.isArray() && row.size() == 1 ? XRemoteSql::ToVariant(row.at(0))
                                                                : XRemoteSql::ToVariant(element));
        }
        if (ok)
            *ok = true;
        return result;
    }
    QSqlQuery query;
    if (!Exec(query, sql, false, info, secret))
        return result;
    // Further columns of the statement are ignored here, so a free SELECT passed to FindBySql
    // should name just the one it wants.
    while (query.next())
        result.append(query.value(0));
    if (ok)
        *ok = true;
    return result;
}

// ---------------------------------------------------------------- reads

template <typename T>
QList<T*> XBaseRepository<T>::Find(XQueryObject& query)
{
    // The result object is dropped, so a failed read looks like an empty table to the caller. The
    // failure is still logged and signalled; code that must tell the two apart should call the
    // form with XInfo.
    XInfo info;
    return Find(query, info);
}

// Checks the query, builds the statement and turns the rows into entities. The list holds plain
// pointers that this class does not keep, so the receiver has to dispose of them, as FindByAsyn
// does with ClearEntityList when nobody takes its list. An empty list with info.GetIsFunResult()
// true means that no row matched.
template <typename T>
QList<T*> XBaseRepository<T>::Find(XQueryObject& query, XInfo& info)
{
    if (!CheckQuery(query, &info))
        return {};
    const QString sql = GetSql(query, QString());
    LogStatement(QString(QStringLiteral("Find")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, &info, &reply, true, GetHasSecret(query)))
            return {};
        return XBeanTool::FillEntityByQuery<T>(reply.value(QStringLiteral("list")).toArray(), mappingProperties_,
                                               QStringLiteral("entity"));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, &info, GetHasSecret(query)))
        return {};
    // Exec does not note success, so it is set here. FindByAsyn decides by this flag between its
    // two callbacks, and without this line a good local read would be passed to `failed`.
    info.SetIsFunResult(true);
    return XBeanTool::FillEntityByQuery<T>(sqlQuery, mappingProperties_, QStringLiteral("entity"));
}

// Used by the reply handlers, which may run after the repository is gone; it therefore gets all it
// needs as arguments. If the guard is empty only the signal is left out: the log line is still
// written and `failed` is still called. A non-empty secretText replaces the service's message,
// which might quote values.
template <typename T>
void XBaseRepository<T>::ReportAsynFailure(const QPointer<XObjectRepository>& self, const QJsonObject& reply,
                                           const XFailureCallback& failed, const QString& secretText)
{
    const QString message = secretText.isEmpty() ? reply.value(QStringLiteral("msg")).toString() : secretText;
    X_LOG_INFO << message;
    if (self)
        emit self->SendErrorInfo(message);
    if (failed) {
        XInfo info;
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(message);
        failed(info);
    }
}

// In remote mode the call returns at once and the callback runs when the reply arrives. In local
// mode the read is done inside the call, and the callback has run before it returns, so callers
// must not count on either order. The callback takes over the entities in the list.
template <typename T>
void XBaseRepository<T>::FindByAsyn(XQueryObject& query, std::function<void(QList<T*>&)> callback,
                                    XFailureCallback failed)
{
    if (NETWORK_OR_DATA_SOURCE) {
        XInfo checked;
        // A refused query is not posted. In this case `failed` runs inside the call even in remote
        // mode.
        if (!CheckQuery(query, &checked)) {
            if (failed)
                failed(checked);
            return;
        }
        const QString sql = GetSql(query, QString());
        LogStatement(QString(QStringLiteral("FindByAsyn")) + QLatin1Char(' ') + sql, GetHasSecret(query));
        X_LOG_DEBUG << "XBaseRepository::FindByAsyn，线程ID" << QThread::currentThreadId();
        // The handler outlives this call: it keeps copies, and reaches the repository only through
        // a guard.
        QPointer<XObjectRepository> self(this);
        const QVector<QString> columns = mappingProperties_;
        // Worked out now because the handler has no access to the query later. The text serves as
        // a flag too: an empty one tells ReportAsynFailure that the service's own message may be
        // shown.
        const QString secretText = GetHasSecret(query) ? GetSecretErrorText(QStringLiteral("refused by the cloud service"))
                                                       : QString();
        XRemoteSql::PostByAsyn(XRemoteSql::LIST_PATH, sql, entityName_,
                               [self, columns, callback, failed, secretText](const QJsonObject& reply) {
            X_LOG_DEBUG << "XBaseRepository::finished，线程ID" << QThread::currentThreadId();
            // A reply without a "result" field converts to false and is therefore treated as a
            // failure.
            if (!reply.value(QStringLiteral("result")).toBool()) {
                ReportAsynFailure(self, reply, failed, secretText);
                return;
            }
            QList<T*> list = XBeanTool::FillEntityByQuery<T>(reply.value(QStringLiteral("list")).toArray(), columns,
                                                             QStringLiteral("entity"));
            // Without a callback nobody would receive the entities just made, so the list is
            // cleared on the spot.
            if (callback)
                callback(list);
            else
                XBeanTool::ClearEntityList(list);
        });
        return;
    }
    XInfo info;
    QList<T*> list = Find(query, info);
    // The flag and not the size of the list decides: a read that found nothing still reaches
    // `callback`, with an empty list.
    if (!info.GetIsFunResult()) {
        XBeanTool::ClearEntityList(list);
        if (failed)
            failed(info);
        return;
    }
    if (callback)
        callback(list);
    else
        XBeanTool::ClearEntityList(list);
}

// Runs SQL written by the caller, without CheckQuery or any name check, and returns its first
// column. What the statement contains is up to the caller. Whether it may be logged is decided by
// searching its text for secret column names.
template <typename T>
QList<QVariant> XBaseRepository<T>::FindBySql(const QString& sql)
{
    return FindFirstColumn(sql, nullptr, GetIsSecretSql(sql));
}

template <typename T>
QList<QVariant> XBaseRepository<T>::FindBySql(const QString& sql, XInfo& info)
{
    bool ok = false;
    QList<QVariant> result = FindFirstColumn(sql, &info, GetIsSecretSql(sql), &ok);
    // Set for both outcomes, since the local path does not note success by itself.
    info.SetIsFunResult(ok);
    return result;
}

// Reads one column for the rows the query picks, in the query's order and within its limit. A
// refused or failed read gives an empty list, the same as no match. Both checks come before GetSql
// because the column is not part of the query that CheckQuery sees.
template <typename T>
QList<QVariant> XBaseRepository<T>::FindProperty(XQueryObject& query, const QString& column)
{
    if (!CheckQuery(query, nullptr) || !CheckColumn(column, nullptr))
        return {};
    return FindFirstColumn(GetSql(query, QStringLiteral("SELECT ") + GetColumnWithAlias(column) + QLatin1Char(' ')), nullptr,
                           GetHasSecret(query));
}

// Reads several columns; each inner list holds its values in the order of `columns`. Names are
// written as given, without the alias that the one-column form adds, so a name that a joined table
// has too must come with its own, such as "entity.id". An empty column list returns at once, as
// there would be nothing to select.
template <typename T>
QList<QList<QVariant>> XBaseRepository<T>::FindProperty(XQueryObject& query, const QList<QString>& columns)
{
    QList<QList<QVariant>> result;
    if (columns.isEmpty() || !CheckQuery(query, nullptr))
        return result;
    for (const QString& column : columns) {
        if (!CheckColumn(column, nullptr))
            return result;
    }
    QStringList selected;
    for (const QString& column : columns)
        selected.append(XBeanTool::QuoteColumnName(column));
    const QString sql = GetSql(query, QStringLiteral("SELECT ") + selected.join(QLatin1Char(',')) + QLatin1Char(' '));
    LogStatement(QString(QStringLiteral("FindProperty")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    // Values are read by position: a field name such as "entity.id" is reported by the driver as "id".
    QVector<bool> isReference;
    for (const QString& column : columns) {
        // Finds out by name which columns refer to another row: "entity.user_id" is cut to
        // "user_id" and counts, as does "id", while "paid" does not. For these columns cellValue
        // puts the null marker in place of an empty value.
        const QString bare = column.mid(column.lastIndexOf(QLatin1Char('.')) + 1);
        isReference.append(bare == QLatin1String("id") || bare.endsWith(QLatin1String("_id")));
    }
    // An empty reference column reads as the null marker, in both modes.
    const auto cellValue = [&isReference](int i, const QVariant& value) {
        const bool empty = value.isNull() || value.toString().isEmpty();
        return isReference.at(i) && empty ? QVariant(NULL_STRING) : value;
    };
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, nullptr, &reply, false, GetHasSecret(query)))
            return result;
        for (const QJsonValue& element : reply.value(QStringLiteral("list")).toArray()) {
            // When one column is asked for, the row may arrive as the bare value. It is wrapped
            // into an array of one, so that the length test and the loop below need no second
            // form.
            const QJsonArray cells = element.isArray() ? element.toArray() : QJsonArray{element};
            if (cells.size() != columns.size()) {
                // A row of another length cannot be matched to the names: with a secret column among
                // them only its length is shown.
                X_LOG_CRITICAL << "查询实体属性时字段长度不同：" << QStringList(columns).join(QLatin1Char(',')) << "，"
                               << (GetHasSecret(columns) ? QStringLiteral("[%1 values]").arg(cells.size())
                                                         : QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact)));
                // Only this row is left out and the others are still returned, so the result can
                // be shorter than the reply's list.
                continue;
            }
            QList<QVariant> row;
            for (int i = 0; i < columns.size(); ++i)
                row.append(cellValue(i, XRemoteSql::ToVariant(cells.at(i))));
            result.append(row);
        }
        return result;
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr, GetHasSecret(query)))
        return result;
    while (sqlQuery.next()) {
        QList<QVariant> row;
        for (int i = 0; i < columns.size(); ++i)
            row.append(cellValue(i, sqlQuery.value(i)));
        result.append(row);
    }
    return result;
}

// Returns the different values of one column. The query is copied before its order is changed, so
// the caller's object stays as it was.
template <typename T>
QList<QVariant> XBaseRepository<T>::FindValueNoRepeat(XQueryObject& query, const QString& column)
{
    if (!CheckQuery(query, nullptr) || !CheckColumn(column, nullptr))
        return {};
    // DISTINCT may be ordered only by selected columns (MySQL rejects the default creation-time
    // order), so only an explicit order of the caller is written.
    XQueryObject distinctQuery = query;
    // Setting the column itself as order keeps GetOrderLimitSql from adding its createtime
    // default, which is not among the selected columns. With an order in the query, that one is
    // used as it stands.
    if (distinctQuery.GetQueryProjections().GetOrderList().isEmpty())
        distinctQuery.GetQueryProjections().SetOrder(GetColumnWithAlias(column));
    return FindFirstColumn(GetSql(distinctQuery, QStringLiteral("SELECT DISTINCT ") + GetColumnWithAlias(column) + QLatin1Char(' ')),
                           nullptr, GetHasSecret(query));
}

// Returns the rows whose value in `column` occurs more than once among the rows the query picks.
// With the values A, A and B, both A rows come back and B does not. COUNT of a column skips NULL,
// so rows without a value do not count as repeats of each other.
template <typename T>
QList<T*> XBaseRepository<T>::FindRepeat(XQueryObject& query, const QString& column)
{
    if (!CheckColumn(column, nullptr))
        return {};
    // Group and HAVING are put into the caller's query and stay there after the call, so a query
    // object used again afterwards still carries them. They are set before CheckQuery so that both
    // are checked with the rest.
    query.GetQueryProjections().SetGroup(column);
    query.GetQueryProjections().SetHaving(QStringLiteral("COUNT(") + column + QStringLiteral(")>1"));
    if (!CheckQuery(query, nullptr))
        return {};
    // Every row whose value repeats: the repeated values are grouped in a sub-select over the same
    // rows, so the statement stays valid under ONLY_FULL_GROUP_BY.
    const QString target = GetColumnWithAlias(column);
    XQueryObject rows = query;
    // The group is taken out of the copy because the statement below writes its own GROUP BY,
    // inside the sub-select. Conditions, joins, order and limit stay in the copy.
    rows.GetQueryProjections().SetGroupList({});
    const QString conditions = GetConditionSql(rows, true);
    // The conditions stand here as well as in the outer statement. A value thus counts as repeated
    // only if it repeats within the filtered rows, and a second copy outside the filter does not
    // bring the first one in.
    const QString repeated = QStringLiteral("SELECT ") + target + QLatin1Char(' ') + GetWhereSql(rows, true)
        + QStringLiteral("GROUP BY ") + target + QStringLiteral(" HAVING COUNT(") + target + QStringLiteral(")>1");
    QString sql = GetDefaultSelect() + QStringLiteral("FROM ") + tableName_ + QStringLiteral(" AS entity ");
    for (const QString& join : rows.GetQueryProjections().GetJoinList())
        sql += join;
    sql += QStringLiteral("WHERE ");
    // The brackets are needed because of OR: without them "a OR b AND x IN (...)" would apply the
    // IN test to b alone and let all rows matching a through.
    if (!conditions.isEmpty())
        sql += QLatin1Char('(') + conditions + QStringLiteral(") AND ");
    sql += target + QStringLiteral(" IN (") + repeated + QStringLiteral(") ");
    // Order and limit are applied to the outer statement only. In the sub-select a limit would cut
    // off repeated values before their rows were looked up.
    sql += GetOrderLimitSql(rows);
    LogStatement(QString(QStringLiteral("FindRepeat")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, nullptr, &reply, true, GetHasSecret(query)))
            return {};
        return XBeanTool::FillEntityByQuery<T>(reply.value(QStringLiteral("list")).toArray(), mappingProperties_,
                                               QStringLiteral("entity"));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr, GetHasSecret(query)))
        return {};
    return XBeanTool::FillEntityByQuery<T>(sqlQuery, mappingProperties_, QStringLiteral("entity"));
}

// Computes one value over the rows the query picks. Only FROM, joins and WHERE of the query are
// used; group, order and limit have no effect. `function` goes into the SQL as it is, so it has to
// be a fixed word from the callers below and not input. COALESCE turns the NULL of an empty
// selection into 0, which leaves an invalid QVariant to mean failure.
template <typename T>
QVariant XBaseRepository<T>::FindAggregate(XQueryObject& query, const QString& function, const QString& column)
{
    if (!CheckQuery(query, nullptr) || !CheckColumn(column, nullptr))
        return QVariant();
    const QString sql = QStringLiteral("SELECT COALESCE(") + function + QLatin1Char('(') + GetColumnWithAlias(column)
        + QStringLiteral("),0) ") + GetWhereSql(query, true);
    LogStatement(QString(function) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::SUMMARY_PATH, sql, nullptr, &reply, false, GetHasSecret(query)) || !reply.contains(QStringLiteral("value")))
            return QVariant();
        return XRemoteSql::ToVariant(reply.value(QStringLiteral("value")));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr, GetHasSecret(query)) || !sqlQuery.next())
        return QVariant();
    return sqlQuery.value(0);
}

// No matching row gives 0 and not an invalid value, so 0 can be a real maximum or an empty
// selection. Where this matters, FindNum tells the two apart. The same holds for FindMin and
// FindSum.
template <typename T>
QVariant XBaseRepository<T>::FindMax(XQueryObject& query, const QString& column)
{
    return FindAggregate(query, QStringLiteral("MAX"), column);
}

template <typename T>
QVariant XBaseRepository<T>::FindMin(XQueryObject& query, const QString& column)
{
    return FindAggregate(query, QStringLiteral("MIN"), column);
}

template <typename T>
QVariant XBaseRepository<T>::FindSum(XQueryObject& query, const QString& column)
{
    return FindAggregate(query, QStringLiteral("SUM"), column);
}

// Adds up several columns in one statement, with one result per column in the order given. Each
// sum has its own COALESCE, so a column without values gives 0 and does not shift the others. A
// refused query, an unknown column or a failed read gives an empty list.
template <typename T>
QList<QVariant> XBaseRepository<T>::FindSum(XQueryObject& query, const QList<QString>& columns)
{
    QList<QVariant> result;
    if (columns.isEmpty() || !CheckQuery(query, nullptr))
        return result;
    QStringList parts;
    for (const QString& column : columns) {
        if (!CheckColumn(column, nullptr))
            return result;
        parts.append(QStringLiteral("COALESCE(SUM(") + GetColumnWithAlias(column) + QStringLiteral("),0)"));
    }
    const QString sql = QStringLiteral("SELECT ") + parts.join(QLatin1Char(',')) + QLatin1Char(' ') + GetWhereSql(query, true);
    LogStatement(QString(QStringLiteral("FindSum")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, nullptr, &reply, false, GetHasSecret(query)))
            return result;
        // One value per summed column: either the elements themselves or the cells of the one row.
        QJsonArray list = reply.value(QStringLiteral("list")).toArray();
        // Brings both reply forms to one: [[3,4]] is unpacked to [3,4], while [3,4] stays as it
        // is. For one column, [[3]] and [3] both end as [3].
        if (list.size() == 1 && list.at(0).isArray())
            list = list.at(0).toArray();
        for (const QJsonValue& value : list)
            result.append(XRemoteSql::ToVariant(value));
        return result;
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr, GetHasSecret(query)) || !sqlQuery.next())
        return result;
    for (int i = 0; i < columns.size(); ++i)
        result.append(sqlQuery.value(i));
    return result;
}

// Here 0 may mean no row or a failed count. The form with XInfo is the one to use where that
// difference decides something.
template <typename T>
int XBaseRepository<T>::FindNum(XQueryObject& query, const QString& column)
{
    XInfo info;
    return FindNum(query, column, info);
}

// Counts the rows in which `column` is not NULL, as SQL's COUNT of a column does; counting "id"
// gives the number of rows. With a join, a main row counts once for each joined row it meets.
template <typename T>
int XBaseRepository<T>::FindNum(XQueryObject& query, const QString& column, XInfo& info)
{
    if (!CheckQuery(query, &info) || !CheckColumn(column, &info))
        return 0;
    const QString sql = QStringLiteral("SELECT COALESCE(COUNT(") + GetColumnWithAlias(column) + QStringLiteral("),0) ")
        + GetWhereSql(query, true);
    LogStatement(QString(QStringLiteral("FindNum")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::SUMMARY_PATH, sql, &info, &reply, false, GetHasSecret(query)))
            return 0;
        return ToCount(reply.value(QStringLiteral("value")));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, &info, GetHasSecret(query)))
        return 0;
    // Needed by FindNumByAsyn, whose local path asks this flag whether the 0 it may get is a count
    // or a failure.
    info.SetIsFunResult(true);
    return sqlQuery.next() ? sqlQuery.value(0).toInt() : 0;
}

// Counts different values instead of rows: A, A, B and NULL give 2. A refused query, a failed read
// and an empty selection all give 0.
template <typename T>
int XBaseRepository<T>::FindNumNoRepeat(XQueryObject& query, const QString& column)
{
    if (!CheckQuery(query, nullptr) || !CheckColumn(column, nullptr))
        return 0;
    const QString sql = QStringLiteral("SELECT COALESCE(COUNT(DISTINCT ") + GetColumnWithAlias(column)
        + QStringLiteral("),0) ") + GetWhereSql(query, true);
    LogStatement(QString(QStringLiteral("FindNumNoRepeat")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::SUMMARY_PATH, sql, nullptr, &reply, false, GetHasSecret(query)))
            return 0;
        return ToCount(reply.value(QStringLiteral("value")));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr, GetHasSecret(query)) || !sqlQuery.next())
        return 0;
    return sqlQuery.value(0).toInt();
}

// The counting twin of FindByAsyn, with the same timing: the callback comes later in remote mode,
// and before the return in local mode. No entity name is sent, since the reply carries a number
// and not rows.
template <typename T>
void XBaseRepository<T>::FindNumByAsyn(XQueryObject& query, const QString& column,
                                       std::function<void(const int&)> callback, XFailureCallback failed)
{
    if (NETWORK_OR_DATA_SOURCE) {
        XInfo checked;
        if (!CheckQuery(query, &checked) || !CheckColumn(column, &checked)) {
            if (failed)
                failed(checked);
            return;
        }
        const QString sql = QStringLiteral("SELECT COALESCE(COUNT(") + GetColumnWithAlias(column) + QStringLiteral("),0) ")
            + GetWhereSql(query, true);
        LogStatement(QString(QStringLiteral("FindNumByAsyn")) + QLatin1Char(' ') + sql, GetHasSecret(query));
        QPointer<XObjectRepository> self(this);
        const QString secretText = GetHasSecret(query) ? GetSecretErrorText(QStringLiteral("refused by the cloud service"))
                                                       : QString();
        XRemoteSql::PostByAsyn(XRemoteSql::SUMMARY_PATH, sql, QString(), [self, callback, failed, secretText](const QJsonObject& reply) {
            if (!reply.value(QStringLiteral("result")).toBool()) {
                ReportAsynFailure(self, reply, failed, secretText);
                return;
            }
            if (callback)
                callback(ToCount(reply.value(QStringLiteral("value"))));
        });
        return;
    }
    XInfo info;
    const int count = FindNum(query, column, info);
    // Without this test a failed count would reach `callback` as a true 0.
    if (!info.GetIsFunResult()) {
        if (failed)
            failed(info);
    } else if (callback) {
        callback(count);
    }
}

// Counts the rows for each value of one column, keyed by the value's text. The map is sorted by
// key, so an order in the query has no effect, and neither has its limit.
template <typename T>
QMap<QString, int> XBaseRepository<T>::FindNumByGroup(XQueryObject& query, const QString& column)
{
    QMap<QString, int> result;
    // The statement puts the entity alias in front of the column by itself, so a name that brings
    // an alias is refused. That case gives an empty map without an error report, unlike an unknown
    // column.
    if (!CheckQuery(query, nullptr) || column.contains(QLatin1Char('.')) || !CheckColumn(column, nullptr))
        return result;
    // Counts entity.id and not the grouped column, as COUNT of the grouped column would give 0 for
    // the group of NULL. The values a, a and NULL give 2 for "a" and 1 for the empty text.
    const QString sql = QStringLiteral("SELECT entity.") + XBeanTool::QuoteIdentifier(column)
        + QStringLiteral(",COALESCE(COUNT(entity.`id`),0) ") + GetWhereSql(query, true) + QStringLiteral("GROUP BY entity.")
        + XBeanTool::QuoteIdentifier(column);
    LogStatement(QString(QStringLiteral("FindNumByGroup")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, nullptr, &reply, false, GetHasSecret(query)))
            return result;
        // The group value reads as the local driver's text of it (a null group as an empty text).
        for (const QJsonValue& element : reply.value(QStringLiteral("list")).toArray()) {
            const QJsonArray row = element.toArray();
            result.insert(XRemoteSql::ToVariant(row.at(0)).toString(), ToCount(row.at(1)));
        }
        return result;
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr, GetHasSecret(query)))
        return result;
    while (sqlQuery.next())
        result.insert(sqlQuery.value(0).toString(), sqlQuery.value(1).toInt());
    return result;
}

// ---------------------------------------------------------------- saves

template <typename T>
QString XBaseRepository<T>::GetInsertSql(T* entity, QString& why) const
{
    // Writes all mapped columns, id included, and not just those changed. Names and values are
    // added in the same loop, so the two lists stay in step. The values are read from the entity
    // by property name.
    QStringList columns;
    QStringList values;
    values.reserve(mappingProperties_.size());
    for (const QString& column : mappingProperties_) {
        columns.append(XBeanTool::QuoteIdentifier(column));
        values.append(Literal(entity->property(column.toUtf8().constData()), column, why));
    }
    const QString head = QStringLiteral("INSERT INTO ") + tableName_ + QStringLiteral(" (") + columns.join(QLatin1Char(','))
        + QStringLiteral(") ");
    // Looks at the entity's current state, so the statement has to be built while that is still 0.
    // With an owner the text ends in "... FROM (SELECT 1) AS x_owner WHERE EXISTS(...)": one row
    // is inserted if the owner is there, none if it is gone. Save reads this from the number of
    // rows affected, as the database reports no error.
    const QString owned = GetOwnerConditionSql(entity, why);
    if (owned.isEmpty())
        return head + QStringLiteral("VALUES (") + values.join(QLatin1Char(',')) + QLatin1Char(')');
    // The row is made inside the statement that sees its owners: an owner deleted by another
    // user, before or concurrently, leaves nothing to insert. The one-row derived table is read
    // alike by SQLite and MySQL.
    return head + QStringLiteral("SELECT ") + values.join(QLatin1Char(','))
        + QStringLiteral(" FROM (SELECT 1) AS x_owner WHERE ") + owned;
}

// Writes the columns the entity has recorded as changed, which leaves alone what another user may
// have stored in the others. No record at all means that the whole row is written. Recorded names
// that are not mapped columns are passed over.
template <typename T>
QString XBaseRepository<T>::GetUpdateSql(T* entity, QString& why) const
{
    QVector<QString> columns;
    if (entity->GetUpdatePropertyNameVector().isEmpty()) {
        columns = mappingProperties_;
    } else {
        for (const QString& name : entity->GetUpdatePropertyNameVector()) {
            if (mappingProperties_.contains(name))
                columns.append(name);
        }
    }
    QStringList parts;
    for (const QString& column : columns)
        parts.append(XBeanTool::QuoteIdentifier(column) + QLatin1Char('=')
                     + Literal(entity->property(column.toUtf8().constData()), column, why));
    // The owner test is added to the id test, so 0 rows affected can mean that the row is gone or
    // that an owner is. Save tells them apart afterwards through FindGoneOwners.
    const QString owned = GetOwnerConditionSql(entity, why);
    return QStringLiteral("UPDATE ") + tableName_ + QStringLiteral(" SET ") + parts.join(QLatin1Char(','))
        + QStringLiteral(" WHERE `id`=") + Literal(QVariant(entity->GetId()), QStringLiteral("id"), why)
        + (owned.isEmpty() ? QString() : QStringLiteral(" AND ") + owned);
}

// Each pair holds a child table and the column in it that names its owner. The list is one per
// entity type, shared by that type's repositories, and C++ guards its first building against
// threads arriving together. It must not be asked for while entity types are still registering, as
// it would then stay incomplete.
template <typename T>
const QVector<QPair<QString, QString>>& XBaseRepository<T>::GetOwnedTables()
{
    // Built once, on first use: every entity type has registered itself by then.
    static const QVector<QPair<QString, QString>> owned = XEntityRelations::GetOwnedTables(&T::staticMetaObject);
    return owned;
}

// Gives the tail " FROM child WHERE column=id" for each existing child table. Save puts "SELECT 1"
// in front to look and "DELETE" to remove, so both work on the same rows. The id goes through
// Literal, so `why` has to be tested before a tail is used.
template <typename T>
QStringList XBaseRepository<T>::GetOrphanRowsSql(T* entity, QString& why)
{
    // A database made for some types only (an older one, a test's) may lack a child's table: it
    // then holds no rows of it either. A table found once stays: tables are never dropped.
    static QMutex mutex;
    // Only tables that were found are remembered. A missing one is asked for again at the next
    // call, so a table created later is noticed. The set is shared by the threads that save this
    // type, hence the mutex around both the test and the insert.
    static QSet<QString> known;
    QStringList statements;
    for (const auto& owned : GetOwnedTables()) {
        {
            QMutexLocker locker(&mutex);
            if (!known.contains(owned.first)) {
                if (!IsTableExist(owned.first))
                    continue;
                known.insert(owned.first);
            }
        }
        statements.append(QStringLiteral(" FROM ") + owned.first + QStringLiteral(" WHERE ")
                          + XBeanTool::QuoteIdentifier(owned.second) + QLatin1Char('=')
                          + Literal(QVariant(entity->GetId()), QStringLiteral("id"), why));
    }
    return statements;
}

// Lists the other rows that the entity's write depends on, for the given state. The result points
// into owners_, so it must not be kept longer than the repository. The state is a parameter
// because the remote check runs later, with the state the entity had when it was sent.
template <typename T>
QVector<typename XBaseRepository<T>::XNamedOwner> XBaseRepository<T>::GetNamedOwners(T* entity, XEntityState state) const
{
    QVector<XNamedOwner> named;
    // Other states write nothing, so they depend on no other row.
    if (state != 0 && state != 1 && state != 3)
        return named;
    const QVector<QString>& changed = entity->GetUpdatePropertyNameVector();
    for (const XOwnerColumn& owner : owners_) {
        // Removing a row does not need the record it merely links to, so a link does not count for
        // a delete. A real owner still does.
        if (state == 3 && owner.link)
            continue;
        // A link column the update leaves alone counts with the id stored in the row. An owner
        // counts with the id held in memory whatever the update writes: the row belongs to it, and
        // a row that went with its owner is refused naming it.
        if (owner.link && state == 1 && !changed.isEmpty() && !changed.contains(owner.column)) {
            // The id is left empty and `kept` is set: the stored value is not known here, and the
            // database has to compare it within the statement.
            named.append({&owner, QString(), true});
            continue;
        }
        // An empty text and the null marker both mean that no row is named, so such a column sets
        // no condition and cannot be reported as gone.
        const QString id = entity->property(owner.column.toUtf8().constData()).toString();
        if (id.isEmpty() || id == NULL_STRING)
            continue;
        named.append({&owner, id, false});
    }
    return named;
}

// Joins one condition per named row with AND. An empty result means there is nothing to test, and
// GetInsertSql and GetUpdateSql choose their shorter form by it. The entity's own state decides
// which owners count, so this has to run before the state is changed.
template <typename T>
QString XBaseRepository<T>::GetOwnerConditionSql(T* entity, QString& why) const
{
    QStringList conditions;
    for (const XNamedOwner& named : GetNamedOwners(entity, entity->GetEntityState())) {
        if (!named.kept) {
            conditions.append(QStringLiteral("EXISTS(SELECT 1 FROM ") + named.owner->table + QStringLiteral(" WHERE `id`=")
                              + Literal(QVariant(named.id), named.owner->column, why) + QLatin1Char(')'));
            continue;
        }
        // The row's own stored id: none (NULL or empty, as the null marker and an empty text are
        // written), or one whose row exists.
        const QString column = tableName_ + QLatin1Char('.') + XBeanTool::QuoteIdentifier(named.owner->column);
        // The inner table gets the alias x_named so that a table linking to itself still works:
        // without it, both sides of the comparison would name the inner row.
        conditions.append(QLatin1Char('(') + column + QStringLiteral(" IS NULL OR ") + column
                          + QStringLiteral("='' OR EXISTS(SELECT 1 FROM ") + named.owner->table
                          + QStringLiteral(" AS x_named WHERE x_named.`id`=") + column + QStringLiteral("))"));
    }
    return conditions.join(QStringLiteral(" AND "));
}

// Finds, for the given writes, an owner or linked row that no longer exists. False means that the
// question could not be answered; missing owners still give true and are listed in `gone`. An
// entity absent from `gone` after true therefore names only rows that exist. Null entities are
// passed over.
template <typename T>
bool XBaseRepository<T>::FindGoneOwners(const QList<QPair<T*, XEntityState>>& written,
                                        QHash<const T*, const XOwnerColumn*>& gone, XInfo& info)
{
    // An IN list of at most this many ids a statement: a save of a long document still asks a few
    // statements, none of them beyond what a database takes in one text.
    constexpr int CHUNK = 500;
    // The ids each referenced table is asked for (those the rows name in memory), and the rows whose
    // stored id is asked for, by link column left alone.
    QMap<QString, QStringList> namedIds;
    QMap<const XOwnerColumn*, QStringList> keptRows;
    QVector<QPair<T*, QVector<XNamedOwner>>> named;
    for (const auto& entry : written) {
        if (!entry.first)
            continue;
        named.append({entry.first, GetNamedOwners(entry.first, entry.second)});
        for (const XNamedOwner& one : named.last().second) {
            // Named ids are collected by table, so two columns pointing at the same table share
            // one question. For a kept link the row's own id is collected instead, because the
            // database has to read the stored link from that row.
            QStringList& ids = one.kept ? keptRows[one.owner] : namedIds[one.owner->table];
            ids.append(one.kept ? entry.first->GetId() : one.id);
        }
    }
    // Read like every other read: from the thread's connection (inside the save's transaction), or
    // from the cloud service.
    const auto read = [this, &info](const QString& head, QStringList ids, const QString& tail, QSet<QString>& found) {
        // Many rows usually share an owner: 200 lines of one order ask for a single id.
        ids.removeDuplicates();
        // With 1200 different ids the loop runs three times, for 500, 500 and 200 of them, and
        // `found` collects the results of all three. No ids means no statement.
        for (int at = 0; at < ids.size(); at += CHUNK) {
            QString why;
            const QString sql = head + Literal(QVariant(ids.mid(at, CHUNK)), QStringLiteral("id"), why) + tail;
            if (!why.isEmpty()) {
                ReportError(why, &info);
                return false;
            }
            bool ok = false;
            // Only ids stand in this statement, hence the false for `secret`.
            const QList<QVariant> rows = FindFirstColumn(sql, &info, false, &ok);
            if (!ok) {
                info.SetIsFunResult(false);
                return false;
            }
            for (const QVariant& row : rows)
                found.insert(row.toString());
        }
        return true;
    };
    QHash<QString, QSet<QString>> existing; // by table: the named ids found there
    for (auto it = namedIds.cbegin(); it != namedIds.cend(); ++it) {
        // existing[...] creates the table's entry even if nothing is found there. The ids asked
        // for are then missing from an empty set and count as gone.
        if (!read(QStringLiteral("SELECT `id` FROM ") + it.key() + QStringLiteral(" WHERE `id` IN ("), it.value(),
                  QStringLiteral(")"), existing[it.key()]))
            return false;
    }
    QHash<const XOwnerColumn*, QSet<QString>> lost; // by column left alone: the rows whose stored id is gone
    for (auto it = keptRows.cbegin(); it != keptRows.cend(); ++it) {
        const QString column = QStringLiteral("x_row.") + XBeanTool::QuoteIdentifier(it.key()->column);
        // Asks the opposite of the question above: it returns the rows whose stored link leads
        // nowhere. A row with no link stored is left out by the two tests for NULL and empty text.
        if (!read(QStringLiteral("SELECT x_row.`id` FROM ") + tableName_ + QStringLiteral(" AS x_row WHERE x_row.`id` IN ("),
                  it.value(),
                  QStringLiteral(") AND ") + column + QStringLiteral(" IS NOT NULL AND ") + column
                      + QStringLiteral("<>'' AND NOT EXISTS(SELECT 1 FROM ") + it.key()->table
                      + QStringLiteral(" AS x_named WHERE x_named.`id`=") + column + QLatin1Char(')'),
                  lost[it.key()]))
            return false;
    }
    for (const auto& entry : named) {
        for (const XNamedOwner& one : entry.second) {
            // The two sets are read in opposite ways: a named id is gone if it was not found, a
            // kept link if its row was found. A row that has itself been deleted does not appear
            // in `lost`, so Save goes on to report the row and not its link.
            const bool isGone = one.kept ? lost.value(one.owner).contains(entry.first->GetId())
                                         : !existing.value(one.owner->table).contains(one.id);
            if (isGone) {
                gone.insert(entry.first, one.owner);
                // One missing owner is enough to refuse the row. The first in the order of owners_
                // is the one named to the user.
                break;
            }
        }
    }
    return true;
}

// Builds the message for the user first, and ReportError marks `info` as failed. The log then gets
// the table, column and row id that the message leaves out. It does not touch the entity's state,
// so the write stays pending.
template <typename T>
void XBaseRepository<T>::ReportGoneOwner(T* entity, const XOwnerColumn& owner, XInfo& info)
{
    // The id is read from the entity in memory. For a link the update left alone, that is the
    // value the entity was holding and not one read back from the row.
    const QString goneId = entity->property(owner.column.toUtf8().constData()).toString();
    ReportError(XShownNames::GetGoneWord(*entity, owner.className, goneId), &info);
    // A row whose owner is gone went with it: the record the write belongs to is gone. A row whose
    // link is gone is still there (its order stays, only the material it names was deleted): the
    // linked record is named, and only a view that shows that very record holds nothing to store.
    if (owner.link)
        info.SetGoneLinkId(goneId);
    else
        info.SetIsRecordGone();
    X_LOG_INFO << tableName_ + QStringLiteral(": ") + owner.column + QStringLiteral(" of ") + entity->GetId()
                      + QStringLiteral(" names a row of ") + owner.table + QStringLiteral(" that is gone");
}

// Runs after the service has accepted a batch and gives the entities their new states. `written`
// holds the states from the time of sending. Entities deleted in the meantime show up as empty
// guards and are passed over.
template <typename T>
bool XBaseRepository<T>::CheckRemoteOwners(const QList<QPair<QPointer<T>, XEntityState>>& written, XInfo& info)
{
    // The service's batch tells no counts: a row that names an owner was written only if the
    // owner is there, which is read back for all of them at once. A delete took its row either way.
    QList<QPair<T*, XEntityState>> writes;
    for (const auto& entry : written) {
        if (entry.first && (entry.second == 0 || entry.second == 1))
            writes.append({entry.first.data(), entry.second});
    }
    QHash<const T*, const XOwnerColumn*> gone;
    // With nothing written or no owners there is nothing to read, and the answer counts as known.
    // `gone` then stays empty and the loop marks all written entities as stored.
    const bool read = writes.isEmpty() || owners_.isEmpty() || FindGoneOwners(writes, gone, info);
    bool ok = read;
    for (const auto& entry : written) {
        T* entity = entry.first.data();
        if (!entity)
            continue;
        const XEntityState state = entry.second;
        // Deletes are settled before the test of `read`, so they get state 4 even when the owners
        // could not be read.
        if (state == 3) {
            entity->SetEntityState(4);
            continue;
        }
        if (state != 0 && state != 1)
            continue;
        // Unknown whether it was written: it keeps its state, so that the next save writes it again.
        if (!read)
            continue;
        // value() gives a null pointer for an entity that is not in the map, which is the normal
        // case. An entity found here keeps its old state, and the loop goes on so that the others
        // still get theirs.
        if (const XOwnerColumn* owner = gone.value(entity)) {
            ReportGoneOwner(entity, *owner, info);
            ok = false;
            continue;
        }
        entity->SetEntityState(2);
    }
    info.SetIsFunResult(ok);
    return ok;
}

// Picks the row by id alone and has no owner condition. Deleting is allowed even if the owner is
// gone; Save looks into that only when no row was hit.
template <typename T>
QString XBaseRepository<T>::GetDeleteSql(T* entity, QString& why) const
{
    return QStringLiteral("DELETE FROM ") + tableName_ + QStringLiteral(" WHERE `id`=")
        + Literal(QVariant(entity->GetId()), QStringLiteral("id"), why);
}

// Whether the entity's statement writes a secret column: an INSERT writes them all, an UPDATE
// the changed ones (all of them when it records none), a DELETE only names the id.
template <typename T>
bool XBaseRepository<T>::GetIsSecretStatement(T* entity) const
{
    if (secretProperties_.isEmpty() || !entity)
        return false;
    const XEntityState state = entity->GetEntityState();
    if (state == 0)
        return true;
    if (state != 1)
        return false;
    const QVector<QString>& changed = entity->GetUpdatePropertyNameVector();
    return changed.isEmpty() || GetHasSecret(changed.toList());
}

// Writes one entity to the local database; SaveList calls it when not in remote mode. A null
// entity and states other than 0, 1 and 3 give true, as there is nothing to store. True is not
// noted in `info`, which SaveList does for the list as a whole.
template <typename T>
bool XBaseRepository<T>::Save(T* entity, XInfo& info)
{
    if (!entity)
        return true;
    // Read once, because the choice of the statement, the checks on its result and the new state
    // all have to speak of the same write.
    const XEntityState state = entity->GetEntityState();
    QString sql;
    QString why;
    if (state == 0)
        sql = GetInsertSql(entity, why);
    else if (state == 1)
        sql = GetUpdateSql(entity, why);
    else if (state == 3)
        sql = GetDeleteSql(entity, why);
    else
        return true;
    // A value that cannot be written unchanged stops the entity before any statement.
    if (!why.isEmpty()) {
        ReportError(why, &info);
        return false;
    }
    // Has to be asked before the state changes below, since the answer depends on whether this is
    // an insert, an update or a delete.
    const bool secret = GetIsSecretStatement(entity);
    LogStatement(sql, secret);
    QSqlQuery query;
    if (!Exec(query, sql, true, &info, secret))
        return false;
    // A write that matched no row because an owner of the row is gone stores nothing for it: the
    // save fails with the owner named. A delete that found nothing counts as done otherwise.
    if (!owners_.isEmpty() && query.numRowsAffected() == 0) {
        QHash<const T*, const XOwnerColumn*> gone;
        if (!FindGoneOwners({{entity, state}}, gone, info))
            return false;
        if (const XOwnerColumn* owner = gone.value(entity)) {
            ReportGoneOwner(entity, *owner, info);
            return false;
        }
    }
    // An update that matched no row wrote nothing: its row was deleted (or its id changed) since
    // it was read, by another program or user. That is a failed save, never a silent success.
    if (state != 3 && query.numRowsAffected() == 0) {
        // The entity's name is shown where it has one, and its id otherwise. The log line that
        // follows carries the id in both cases.
        ReportError(XFormatTool::QuoteValue(entity->GetName().isEmpty() ? entity->GetId() : entity->GetName())
                        + XLanguage::Tr(30001),
                    &info);
        X_LOG_INFO << tableName_ + QStringLiteral(": no row with id ") + entity->GetId();
        return false;
    }
    // A new row of an owner type: rows of it that an earlier version left behind while it did not
    // exist go, in the same transaction, so that they are never read as its children.
    if (state == 0) {
        // The rows are looked for first, by a read that takes no lock: a delete that finds nothing
        // still locks the gap where the id would be (InnoDB), and two transactions adding new
        // owners side by side would then deadlock on each other's gaps.
        for (const QString& orphans : GetOrphanRowsSql(entity, why)) {
            QSqlQuery probe;
            // The probe is the write's own look, not a read of the view in front: the child tables
            // it looks into are not among what that view shows.
            const XTableChanges::XReaderScope nobody(0);
            // One row is enough to know that there is something to remove, hence the LIMIT. `why`
            // was filled while the list was built, so a bad id stops the loop on its first pass,
            // before the probe runs.
            if (!why.isEmpty() || !Exec(probe, QStringLiteral("SELECT 1") + orphans + QStringLiteral(" LIMIT 1"), false, &info)) {
                if (!why.isEmpty())
                    ReportError(why, &info);
                return false;
            }
            if (!probe.next())
                continue;
            // Uses the same tail as the probe, so it removes exactly the kind of row that was
            // looked for. It names only the id, so the text can be logged.
            const QString removalSql = QStringLiteral("DELETE") + orphans;
            LogStatement(removalSql, false);
            QSqlQuery removal;
            // A failure here leaves the entity in state 0 although its insert has already run.
            // Taking the row back is up to the transaction around the save.
            if (!Exec(removal, removalSql, true, &info))
                return false;
        }
    }
    // Inside an open transaction the new state counts only once the transaction commits.
    XTransactionJournal::Record(entity, state);
    // States 0 and 1 become 2 and state 3 becomes 4. Neither result is written again, so calling
    // Save twice runs the statement once.
    entity->SetEntityState(state == 3 ? 4 : 2);
    return true;
}

template <typename T>
void XBaseRepository<T>::SaveList(QList<T*>& list)
{
    XInfo info;
    SaveList(list, info);
}

// In remote mode the list becomes one batch of statements that is sent or queued as a unit.
// Locally the entities are written one after the other, in list order, and no transaction is
// opened here: where all or none must be stored, the caller has to open one around the call.
template <typename T>
bool XBaseRepository<T>::SaveList(QList<T*>& list, XInfo& info)
{
    if (list.isEmpty()) {
        info.SetIsFunResult(true);
        return true;
    }
    if (NETWORK_OR_DATA_SOURCE) {
        QString batch;
        QString why;
        bool secret = false;
        // Entities that need no write add nothing to the batch, and neither do null entries. Each
        // statement is framed by itself and followed by the separator, and the list order is kept.
        for (T* entity : list) {
            if (!entity)
                continue;
            const XEntityState state = entity->GetEntityState();
            if (state == 0)
                batch += XRemoteSql::FrameStatement(GetInsertSql(entity, why)) + XRemoteSql::SEPARATOR;
            else if (state == 1)
                batch += XRemoteSql::FrameStatement(GetUpdateSql(entity, why)) + XRemoteSql::SEPARATOR;
            else if (state == 3)
                batch += XRemoteSql::FrameStatement(GetDeleteSql(entity, why)) + XRemoteSql::SEPARATOR;
            // One statement with a secret value keeps the whole batch out of the log, because the
            // batch is logged as a single text.
            secret = secret || GetIsSecretStatement(entity);
        }
        // The batch is one unit: a value that cannot be written stops all of it.
        if (!why.isEmpty()) {
            ReportError(why, &info);
            return false;
        }
        // A list of unchanged entities counts as saved, without a request.
        if (batch.isEmpty()) {
            info.SetIsFunResult(true);
            return true;
        }
        LogStatement(batch, secret);
        // The states are noted now because an open batch may be posted much later. Guarded
        // pointers are used for the same reason: an entity may be deleted while it waits.
        QList<QPair<QPointer<T>, XEntityState>> written;
        for (T* entity : list) {
            if (entity)
                written.append({QPointer<T>(entity), entity->GetEntityState()});
        }
        if (XRemoteBatch::GetIsOpen()) {
            // Joins the open batch: the entities take their new states once it was accepted.
            XRemoteBatch::Append(batch);
            // A type without owners needs no reading back, so its states are set directly. The
            // other branch registers a check that calls into this repository through a plain
            // pointer, so the repository has to live until the batch has been posted.
            if (owners_.isEmpty()) {
                XRemoteBatch::AppendOnSuccess([written]() {
                    for (const auto& entry : written) {
                        if (entry.first && (entry.second == 0 || entry.second == 1))
                            entry.first->SetEntityState(2);
                        else if (entry.first && entry.second == 3)
                            entry.first->SetEntityState(4);
                    }
                });
            } else {
                // Rows that name an owner take their states from the check of their owners.
                XRemoteBatch::AppendCheck([this, written](XInfo& checked) { return CheckRemoteOwners(written, checked); });
            }
            // True means here that the statements were queued. The entities still have their old
            // states until the batch is accepted, so saving them again before that would queue
            // them a second time.
            info.SetIsFunResult(true);
            return true;
        }
        // The service runs the batch as a whole: only then do the entities take their new states.
        if (!ExecRemote(XRemoteSql::UPDATE_PATH, batch, &info, nullptr, false, secret))
            return false;
        return CheckRemoteOwners(written, info);
    }
    bool ok = true;
    // Save stands before `&& ok` on purpose: the other way round, the first failure would keep the
    // remaining entities from being tried. One failure still makes the whole result false.
    for (T* entity : list)
        ok = Save(entity, info) && ok;
    info.SetIsFunResult(ok);
    return ok;
}

// ---------------------------------------------------------------- updates and removes

template <typename T>
void XBaseRepository<T>::Update(const QList<QString>& columns, const QList<QVariant>& values, XQueryObject& query)
{
    // As in the other forms without an XInfo, the outcome is lost to the caller and shows only in
    // the log and the error signal.
    XInfo info;
    Update(columns, values, query, info);
}

// Sets columns directly in the table for the rows the query picks, with columns and values paired
// by position. Entities already in memory are not changed by it. The WHERE part is written without
// alias and joins, so conditions have to be on this table's own columns, and a query without
// conditions updates all rows.
template <typename T>
bool XBaseRepository<T>::Update(const QList<QString>& columns, const QList<QVariant>& values, XQueryObject& query,
                                XInfo& info)
{
    if (columns.size() != values.size() || columns.isEmpty()) {
        ReportError(tableName_ + QStringLiteral(": the update needs one value per column"), &info);
        return false;
    }
    if (!CheckQuery(query, &info))
        return false;
    QStringList parts;
    QString why;
    for (int i = 0; i < columns.size(); ++i) {
        // A column to be set has to be a bare name from the mapped list. The alias is put in front
        // only for the check that reports it.
        if (!mappingProperties_.contains(columns.at(i)))
            return CheckColumn(QStringLiteral("entity.") + columns.at(i), &info);
        parts.append(XBeanTool::QuoteIdentifier(columns.at(i)) + QLatin1Char('=') + Literal(values.at(i), columns.at(i), why));
    }
    if (!why.isEmpty()) {
        ReportError(why, &info);
        return false;
    }
    // Secret values can stand on both sides, in the SET list and in the conditions, so either one
    // keeps the statement out of the log.
    const bool ok = ExecWrite(QStringLiteral("UPDATE ") + tableName_ + QStringLiteral(" SET ") + parts.join(QLatin1Char(','))
                                  + QLatin1Char(' ') + GetWhereSql(query, false), &info, nullptr,
                              GetHasSecret(columns) || GetHasSecret(query));
    info.SetIsFunResult(ok);
    return ok;
}

template <typename T>
void XBaseRepository<T>::UpdateAppend(XQueryObject& query, const QList<QString>& columns, const QList<QString>& texts)
{
    XInfo info;
    UpdateAppend(query, columns, texts, info);
}

// Adds text to the end of what the columns already hold, inside the database: "ab" with the text
// "c" becomes "abc", without reading the row first. A column that holds NULL stays NULL, as
// joining with NULL gives NULL in both dialects. The rules for pairs and conditions are those of
// Update.
template <typename T>
bool XBaseRepository<T>::UpdateAppend(XQueryObject& query, const QList<QString>& columns, const QList<QString>& texts,
                                      XInfo& info)
{
    if (columns.size() != texts.size() || columns.isEmpty()) {
        ReportError(tableName_ + QStringLiteral(": the update needs one text per column"), &info);
        return false;
    }
    if (!CheckQuery(query, &info))
        return false;
    // MySQL reads || as a logical OR unless it is set up otherwise, so it needs CONCAT; the other
    // form is the SQLite one.
    const bool concat = XObjectRepository::GetIsMySqlDialect();
    QStringList parts;
    QString why;
    for (int i = 0; i < columns.size(); ++i) {
        const QString& column = columns.at(i);
        if (!mappingProperties_.contains(column))
            return CheckColumn(QStringLiteral("entity.") + column, &info);
        const QString quoted = XBeanTool::QuoteIdentifier(column);
        const QString text = Literal(QVariant(texts.at(i)), column, why);
        parts.append(concat ? quoted + QStringLiteral("=CONCAT(") + quoted + QLatin1Char(',') + text + QLatin1Char(')')
                            : quoted + QLatin1Char('=') + quoted + QStringLiteral("||") + text);
    }
    if (!why.isEmpty()) {
        ReportError(why, &info);
        return false;
    }
    const bool ok = ExecWrite(QStringLiteral("UPDATE ") + tableName_ + QStringLiteral(" SET ") + parts.join(QLatin1Char(','))
                                  + QLatin1Char(' ') + GetWhereSql(query, false), &info, nullptr,
                              GetHasSecret(columns) || GetHasSecret(query));
    info.SetIsFunResult(ok);
    return ok;
}

template <typename T>
void XBaseRepository<T>::UpdateIncrease(const QString& property, const QVariant& value, const QString& column)
{
    XInfo info;
    UpdateIncrease(property, value, column, info);
}

// Adds 1 to `column` in the rows where `property` equals the value. The database does the
// addition, so two programs counting at the same time both take effect: 5 becomes 7 and not 6. No
// row matching is no failure, since the number of rows is not asked for.
template <typename T>
bool XBaseRepository<T>::UpdateIncrease(const QString& property, const QVariant& value, const QString& column, XInfo& info)
{
    if (!mappingProperties_.contains(property))
        return CheckColumn(QStringLiteral("entity.") + property, &info);
    if (!mappingProperties_.contains(column))
        return CheckColumn(QStringLiteral("entity.") + column, &info);
    QString why;
    const QString literal = Literal(value, property, why);
    if (!why.isEmpty()) {
        ReportError(why, &info);
        return false;
    }
    const QString quoted = XBeanTool::QuoteIdentifier(column);
    // Both names were checked above, as the one goes into SET and the other into WHERE. The value
    // may belong to a secret column, which is why `property` counts for secrecy as well.
    const bool ok = ExecWrite(QStringLiteral("UPDATE ") + tableName_ + QStringLiteral(" SET ") + quoted + QLatin1Char('=')
                                  + quoted + QStringLiteral("+1 WHERE ") + XBeanTool::QuoteIdentifier(property)
                                  + QLatin1Char('=') + literal,
                              &info, nullptr, GetHasSecret(QList<QString>{property, column}));
    info.SetIsFunResult(ok);
    return ok;
}

template <typename T>
void XBaseRepository<T>::Remove(XQueryObject& query)
{
    XInfo info;
    Remove(query, info);
}

// Deletes the rows the query picks, and the whole table if it has no conditions. Entities in
// memory keep their states. The three forms exist because the databases differ in how a delete may
// use an alias and joins; remote statements take the MySQL form.
template <typename T>
bool XBaseRepository<T>::Remove(XQueryObject& query, XInfo& info)
{
    if (!CheckQuery(query, &info))
        return false;
    QString sql;
    if (NETWORK_OR_DATA_SOURCE || XObjectRepository::GetIsMySqlDialect()) {
        // The multi-table form names the alias to delete from, so joins may narrow the rows.
        sql = QStringLiteral("DELETE entity ") + GetWhereSql(query, true);
    } else if (query.GetQueryProjections().GetJoinList().isEmpty()) {
        // Gives "DELETE FROM table AS entity WHERE ...". The alias has to be there, because the
        // conditions are written with it.
        sql = QStringLiteral("DELETE ") + GetWhereSql(query, true);
    } else {
        // SQLite has no joined DELETE: the rows are picked by id through the joined SELECT.
        sql = QStringLiteral("DELETE FROM ") + tableName_ + QStringLiteral(" WHERE `id` IN (SELECT entity.`id` ")
            + GetWhereSql(query, true) + QStringLiteral(")");
    }
    const bool ok = ExecWrite(sql, &info, nullptr, GetHasSecret(query));
    info.SetIsFunResult(ok);
    return ok;
}

template <typename T>
void XBaseRepository<T>::RemoveByMainTab(const QString& refColumn, const QString& mainTable, const QString& mainColumn,
                                         const QList<QVariant>& values)
{
    XInfo info;
    RemoveByMainTab(refColumn, mainTable, mainColumn, values, info);
}

// Deletes the rows of this table whose refColumn holds the id of a main row, where the main rows
// are those with mainColumn among the values. The ids are looked up in the main table by the
// statement itself, so this has to run before the main rows are deleted; afterwards it would find
// nothing and still succeed.
template <typename T>
bool XBaseRepository<T>::RemoveByMainTab(const QString& refColumn, const QString& mainTable, const QString& mainColumn,
                                         const QList<QVariant>& values, XInfo& info)
{
    if (!mappingProperties_.contains(refColumn))
        return CheckColumn(QStringLiteral("entity.") + refColumn, &info);
    // The other table's columns are not known here, so its two names can only be judged by their
    // form as identifiers.
    if (!XBeanTool::GetIsSqlIdentifier(mainTable) || !XBeanTool::GetIsSqlIdentifier(mainColumn)) {
        ReportError(tableName_ + QStringLiteral(": invalid main table or column"), &info);
        return false;
    }
    // No value selects no main row: nothing is deleted.
    if (values.isEmpty()) {
        info.SetIsFunResult(true);
        return true;
    }
    for (const QVariant& value : values) {
        QString why;
        // The local statement below is built without a query object, so CheckQuery does not see
        // these values. They are tested here for both modes.
        if (!XBeanTool::GetIsSqlValue(value, &why)) {
            ReportError(QStringLiteral("%1: column \"%2\": %3").arg(mainTable, mainColumn, why), &info);
            return false;
        }
    }
    if (NETWORK_OR_DATA_SOURCE) {
        XQueryObject query;
        query.GetQueryProjections().AppendJoin(QStringLiteral("INNER JOIN ") + mainTable + QStringLiteral(" AS tbItem ON entity.")
                                               + XBeanTool::QuoteIdentifier(refColumn) + QStringLiteral("=tbItem.`id` "));
        // A single value is compared directly and several go into an IN list. Both use the alias
        // tbItem that the join has just given to the main table.
        if (values.size() == 1)
            query.AppendParam(XQueryParam(QStringLiteral("tbItem.") + mainColumn, XQPO_EQUAL, values.first(), true));
        else
            query.AppendParam(XQueryParam(QStringLiteral("tbItem.") + mainColumn, XQPO_IN, values, true));
        // The condition names the main table's column, which this repository cannot judge itself.
        const bool secret =
            secretProperties_.contains(refColumn) || XEntityRelations::GetIsSecretColumn(mainTable, mainColumn);
        if (!CheckQuery(query, &info))
            return false;
        const bool ok = ExecWrite(QStringLiteral("DELETE entity ") + GetWhereSql(query, true), &info, nullptr, secret);
        info.SetIsFunResult(ok);
        return ok;
    }
    const QString sql = QStringLiteral("DELETE FROM ") + tableName_ + QStringLiteral(" WHERE ") + XBeanTool::QuoteIdentifier(refColumn)
        + QStringLiteral(" IN(SELECT `id` FROM ") + mainTable + QStringLiteral(" WHERE ") + XBeanTool::QuoteIdentifier(mainColumn)
        + QLatin1Char(' ') + XBeanTool::GetOperatorValue(XQPO_EQUAL, {QVariant(values)}) + QStringLiteral(");");
    const bool ok = ExecWrite(sql, &info, nullptr,
                              secretProperties_.contains(refColumn)
                                  || XEntityRelations::GetIsSecretColumn(mainTable, mainColumn));
    info.SetIsFunResult(ok);
    return ok;
}

template <typename T>
QString XBaseRepository<T>::Clone(const QVariant& id, const QVector<XReplace>& rules)
{
    XInfo info;
    return Clone(id, rules, info);
}

// Copies one row within the database by INSERT ... SELECT and returns the id of the copy, or an
// empty text on failure. The rules replace the values of single columns on the way. Only this
// table's row is copied, not the rows that refer to it.
template <typename T>
QString XBaseRepository<T>::Clone(const QVariant& id, const QVector<XReplace>& rules, XInfo& info)
{
    // The id is made here and not by the database, so it can be returned without reading the new
    // row back.
    const QString newId = XBaseEntity::GetNewId();
    QStringList columns;
    QStringList selects;
    QString why;
    for (const QString& column : mappingProperties_) {
        // The id is written on its own at the head of both lists further down, so it must not
        // appear in them a second time.
        if (column == QLatin1String("id"))
            continue;
        const QString quoted = XBeanTool::QuoteIdentifier(column);
        columns.append(quoted);
        if (column == QLatin1String("createtime")) {
            // The copy gets the present time as its creation time. The loop goes on right after
            // this, so a rule for createtime has no effect.
            selects.append(XBeanTool::VariantToSqlString(
                QVariant(QDateTime::currentDateTime().toString(XBaseEntity::DATETIME_FORMAT))));
            continue;
        }
        const XReplace* rule = nullptr;
        // The first rule for the column that holds a value is used, and later ones for the same
        // column are ignored. A rule without values counts as no rule, so first() below has
        // something to return.
        for (const XReplace& candidate : rules) {
            if (candidate.column == column && !candidate.values.isEmpty()) {
                rule = &candidate;
                break;
            }
        }
        if (!rule) {
            selects.append(quoted);
        } else if (rule->wheres.isEmpty()) {
            // A rule without conditions sets the same value, its first one, whatever the source
            // row holds.
            selects.append(Literal(QVariant(rule->values.first()), column, why));
        } else {
            // With wheres a, b and values x, y, a source value a becomes x, b becomes y, and c is
            // copied unchanged through ELSE. If the two lists differ in length, the surplus
            // entries are ignored.
            QString expression = QStringLiteral("CASE ") + quoted;
            for (int j = 0; j < rule->wheres.size() && j < rule->values.size(); ++j)
                expression += QStringLiteral(" WHEN ") + Literal(QVariant(rule->wheres.at(j)), column, why)
                    + QStringLiteral(" THEN ") + Literal(QVariant(rule->values.at(j)), column, why);
            selects.append(expression + QStringLiteral(" ELSE ") + quoted + QStringLiteral(" END"));
        }
    }
    // The new id comes first in both lists and the others follow in the order of the loop, so each
    // selected value meets its column.
    const QString sql = QStringLiteral("INSERT INTO ") + tableName_ + QStringLiteral(" (`id`,") + columns.join(QLatin1Char(','))
        + QStringLiteral(") SELECT ") + Literal(QVariant(newId), QStringLiteral("id"), why) + QLatin1Char(',')
        + selects.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tableName_ + QStringLiteral(" WHERE `id`=")
        + Literal(QVariant(id.toString()), QStringLiteral("id"), why);
    if (!why.isEmpty()) {
        ReportError(why, &info);
        return QString();
    }
    int rows = 0;
    // Replacement values may belong to a secret column, so for a type that has such columns the
    // statement is treated as secret without looking at the rules.
    if (!ExecWrite(sql, &info, &rows, !secretProperties_.isEmpty())) {
        info.SetIsFunResult(false);
        return QString();
    }
    // An INSERT ... SELECT that finds no source row is no error for the database, and only the
    // count shows it. While a remote batch is open the count is assumed to be 1, so a wrong id is
    // not noticed here.
    if (rows != 1) {
        ReportError(tableName_ + QStringLiteral(": no row to copy with id ") + id.toString(), &info);
        return QString();
    }
    info.SetIsFunResult(true);
    return newId;
}

// ---------------------------------------------------------------- transactions

template <typename T>
bool XBaseRepository<T>::Transaction()
{
    // The transaction belongs to XTransactionGuard and not to this repository: nothing about it is
    // stored here, and no table is passed on. The result has to be tested, because the writes that
    // follow do not ask whether a transaction was begun.
    return XTransactionGuard::Begin();
}

// Ends the guard's current transaction, whichever repository object began it. The result is handed
// through, and entity states set by Save inside the transaction count only after a commit.
template <typename T>
bool XBaseRepository<T>::Commit()
{
    return XTransactionGuard::CommitCurrent();
}

// Takes back the guard's current transaction as a whole, so writes made in it through other
// repositories are covered as well as this one's.
template <typename T>
bool XBaseRepository<T>::Rollback()
{
    return XTransactionGuard::RollbackCurrent();
}

} // namespace qav::core
