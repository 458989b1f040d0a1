// Table access of one entity type: SQL text from query descriptions, reads, saves and removes.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_replace.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_remote_sql.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_journal.h"
#include "api_h/tool/x_bean_tool.h"
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QThread>
#include <cmath>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <functional>
#include <memory>

namespace qav::core {

// Turns query descriptions for the entity type T into SQL text and runs it on the calling thread's
// local connection. Every value enters SQL through XBeanTool::VariantToSqlString, and every
// column or ordering name is checked against T's columns before any text is built.
// In network mode the same text is posted to the cloud service (XRemoteSql) and the reply's rows
// are read as the local rows would be.
template <typename T>
class XBaseRepository : public XObjectRepository
{
public:
    XBaseRepository();
    ~XBaseRepository() override = default;

    bool IsTableExist(const QString& name);
    const QString& GetTableName() const { return tableName_; }
    const QVector<QString>& GetMappingPropertiesVector() const { return mappingProperties_; }
    const QVector<QString>& GetNonMappingPropertiesVector() const { return nonMappingProperties_; }
    const QString& GetEntityName() const { return entityName_; }

    // --- reads: a failure is logged, signalled and, with an XInfo, reported as an error ---
    QList<T*> Find(XQueryObject& query);
    QList<T*> Find(XQueryObject& query, XInfo& info);
    // Asynchronous in network mode (the callbacks run on the client's thread when the reply is in),
    // at once in local mode. On a failure `failed` (when given) is called instead of `callback`.
    typedef std::function<void(const XInfo&)> XFailureCallback;
    void FindByAsyn(XQueryObject& query, std::function<void(QList<T*>&)> callback,
                    XFailureCallback failed = XFailureCallback());
    QList<QVariant> FindBySql(const QString& sql);
    QList<QVariant> FindBySql(const QString& sql, XInfo& info);
    QList<QVariant> FindProperty(XQueryObject& query, const QString& column);
    QList<QList<QVariant>> FindProperty(XQueryObject& query, const QList<QString>& columns);
    QList<QVariant> FindValueNoRepeat(XQueryObject& query, const QString& column);
    QList<T*> FindRepeat(XQueryObject& query, const QString& column);
    QVariant FindMax(XQueryObject& query, const QString& column);
    QVariant FindMin(XQueryObject& query, const QString& column);
    QVariant FindSum(XQueryObject& query, const QString& column);
    QList<QVariant> FindSum(XQueryObject& query, const QList<QString>& columns);
    int FindNum(XQueryObject& query, const QString& column);
    int FindNum(XQueryObject& query, const QString& column, XInfo& info);
    int FindNumNoRepeat(XQueryObject& query, const QString& column);
    void FindNumByAsyn(XQueryObject& query, const QString& column, std::function<void(const int&)> callback,
                       XFailureCallback failed = XFailureCallback());
    QMap<QString, int> FindNumByGroup(XQueryObject& query, const QString& column);

    // --- writes: true when the database accepted every statement ---
    void SaveList(QList<T*>& list);
    bool SaveList(QList<T*>& list, XInfo& info);
    void Update(const QList<QString>& columns, const QList<QVariant>& values, XQueryObject& query);
    bool Update(const QList<QString>& columns, const QList<QVariant>& values, XQueryObject& query, XInfo& info);
    void UpdateAppend(XQueryObject& query, const QList<QString>& columns, const QList<QString>& texts);
    bool UpdateAppend(XQueryObject& query, const QList<QString>& columns, const QList<QString>& texts, XInfo& info);
    void UpdateIncrease(const QString& property, const QVariant& value, const QString& column);
    bool UpdateIncrease(const QString& property, const QVariant& value, const QString& column, XInfo& info);
    void Remove(XQueryObject& query);
    bool Remove(XQueryObject& query, XInfo& info);
    void RemoveByMainTab(const QString& refColumn, const QString& mainTable, const QString& mainColumn,
                         const QList<QVariant>& values);
    bool RemoveByMainTab(const QString& refColumn, const QString& mainTable, const QString& mainColumn,
                         const QList<QVariant>& values, XInfo& info);
    // The new row's id, or an empty text when the copy failed (also when the source row is missing).
    QString Clone(const QVariant& id, const QVector<XReplace>& rules);
    QString Clone(const QVariant& id, const QVector<XReplace>& rules, XInfo& info);

    // Transactions on the calling thread's connection; they cover every repository used on it and
    // nest by joining, as XTransactionGuard does.
    bool Transaction();
    bool Commit();
    bool Rollback();

protected:
    QString GetSql(XQueryObject& query, const QString& select);
    QString GetWhereSql(XQueryObject& query, bool withFrom);
    // The write lock of the local database (SQLite; see XDataSource::LockWrites), for a domain
    // repository's own write: take it before the statement, give it back after. XWriteLock does
    // the same for a scope, and XHandQuery::Update takes it itself.
    void OpenSqliteMutex();
    void CloseSqliteMutex();
    // Whether every condition, group and ordering name of the query is a column (see XBeanTool::
    // GetIsColumnName); otherwise the failure is reported and false returned.
    bool CheckQuery(const XQueryObject& query, XInfo* info);
    bool CheckColumn(const QString& column, XInfo* info);
    // Runs `sql` on the calling thread's connection (XDataSource::Exec: a lost MySQL connection is
    // reopened outside a transaction); a write holds the database's write lock. A failure is
    // logged, signalled with SendErrorInfo and written into `info`.
    bool Exec(QSqlQuery& query, const QString& sql, bool write, XInfo* info);
    // Posts `sql` to the cloud service; the reply object goes to `reply`. A failure (line down,
    // time-out, reply not JSON, "result" false) is reported like a failed local statement.
    bool ExecRemote(const QString& path, const QString& sql, XInfo* info, QJsonObject* reply = nullptr,
                    bool withEntity = false);
    void ReportError(const QString& text, XInfo* info);

private:
    // The failure of an asynchronous reply: logged, signalled, and handed to `failed` as an XInfo.
    static void ReportAsynFailure(const QPointer<XObjectRepository>& self, const QJsonObject& reply,
                                  const XFailureCallback& failed);
    bool Save(T* entity, XInfo& info);
    QString GetInsertSql(T* entity) const;
    QString GetUpdateSql(T* entity) const;
    QString GetDeleteSql(T* entity) const;
    QString GetConditionSql(const XQueryObject& query, bool withAlias) const;
    QString GetOrderLimitSql(const XQueryObject& query) const;
    QString GetColumnWithAlias(const QString& column) const;
    QString GetDefaultSelect() const;
    QVariant FindAggregate(XQueryObject& query, const QString& function, const QString& column);
    QList<QVariant> FindFirstColumn(const QString& sql, XInfo* info, bool secret = false, bool* ok = nullptr);
    bool ExecWrite(const QString& sql, XInfo* info, int* rowsAffected = nullptr, bool secret = false);
    void LogStatement(const QString& sql, bool secret) const;
    bool GetHasSecret(const QList<QString>& columns) const;
    bool GetHasSecret(const XQueryObject& query) const;
    bool GetIsSqlite() const;
    static int ToCount(const QJsonValue& value);

    QString tableName_;
    QString entityClassName_;
    QString entityName_;
    QVector<QString> nonMappingProperties_;
    QVector<QString> mappingProperties_;
    // Columns whose values are never logged: statements that write them are logged without text.
    QVector<QString> secretProperties_;
};

template <typename T>
XBaseRepository<T>::XBaseRepository() : XObjectRepository(nullptr)
{
    {
        T entity;
        nonMappingProperties_ = entity.GetNonMappingProperties();
        mappingProperties_ = entity.GetMappingProperties();
        tableName_ = entity.GetTableName();
        X_LOG_DEBUG << "开始初始化" + tableName_ + "表DAO层。";
        entityClassName_ = entity.GetEntityClassName();
        entityName_ = entity.GetParentNamespaceName() + QLatin1Char('.') + entityClassName_;
        secretProperties_ = entity.GetSecretProperties();
    }
    if (!NETWORK_OR_DATA_SOURCE && X_DATA_SOURCE && !IsTableExist(tableName_))
        X_LOG_INFO << "未发现数据表：" + tableName_;
}

template <typename T>
bool XBaseRepository<T>::GetIsSqlite() const
{
    return X_DATA_SOURCE && X_DATA_SOURCE->GetType() == XDST_SQLITE;
}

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
        exists = X_DATA_SOURCE->GetType() == XDST_MYSQL ? query.value(0) == QVariant(name) : query.value(0).toInt() > 0;
    }
    X_LOG_DEBUG << "判断表" + name + "是否存在:" << (exists ? 1 : 0);
    return exists;
}

// ---------------------------------------------------------------- SQL building

template <typename T>
QString XBaseRepository<T>::GetConditionSql(const XQueryObject& query, bool withAlias) const
{
    QString sql;
    const QList<XQueryParam>& params = query.GetParam();
    for (int i = 0; i < params.size(); ++i) {
        if (i > 0)
            sql += params.at(i).GetAndOr() ? QStringLiteral("AND ") : QStringLiteral("OR ");
        sql += params.at(i).GetSql(withAlias);
    }
    return sql;
}

template <typename T>
QString XBaseRepository<T>::GetWhereSql(XQueryObject& query, bool withFrom)
{
    QString sql;
    if (withFrom) {
        sql = QStringLiteral("FROM ") + tableName_ + QStringLiteral(" AS entity ");
        for (const QString& join : query.GetQueryProjections().GetJoinList())
            sql += join;
    }
    if (!query.GetParam().isEmpty())
        sql += QStringLiteral("WHERE ") + GetConditionSql(query, withFrom);
    return sql;
}

template <typename T>
QString XBaseRepository<T>::GetDefaultSelect() const
{
    QStringList parts;
    parts.reserve(mappingProperties_.size());
    for (const QString& column : mappingProperties_) {
        QString part = QStringLiteral("entity.") + column;
        if (!NETWORK_OR_DATA_SOURCE)
            part += QStringLiteral(" AS entity_") + column;
        parts.append(part);
    }
    return QStringLiteral("SELECT ") + parts.join(QLatin1Char(',')) + QLatin1Char(' ');
}

template <typename T>
QString XBaseRepository<T>::GetOrderLimitSql(const XQueryObject& query) const
{
    QString sql;
    const XQueryProjections& projections = query.GetQueryProjections();
    const QList<QString>& orders = projections.GetOrderList();
    if (!orders.isEmpty()) {
        QStringList parts;
        for (int i = 0; i < orders.size(); ++i) {
            const bool desc = i < projections.GetDescList().size() && projections.GetDescList().at(i);
            parts.append(orders.at(i) + (desc ? QStringLiteral(" DESC ") : QStringLiteral(" ASC ")));
        }
        sql += QStringLiteral("ORDER BY ") + parts.join(QLatin1Char(','));
    } else if ((!projections.GetLimit() || projections.GetLimitCount() > 1)
               && !nonMappingProperties_.contains(QStringLiteral("createtime"))
               && mappingProperties_.contains(QStringLiteral("createtime"))) {
        sql += QStringLiteral("ORDER BY entity.createtime DESC ");
    }
    if (projections.GetLimit() && projections.GetLimitBegin() >= 0 && projections.GetLimitCount() > 0)
        sql += QStringLiteral("LIMIT ") + QString::number(projections.GetLimitBegin()) + QLatin1Char(',')
            + QString::number(projections.GetLimitCount()) + QLatin1Char(' ');
    return sql;
}

template <typename T>
QString XBaseRepository<T>::GetSql(XQueryObject& query, const QString& select)
{
    QString sql = select.isEmpty() ? GetDefaultSelect() : select;
    sql += GetWhereSql(query, true);
    const XQueryProjections& projections = query.GetQueryProjections();
    if (!projections.GetGroupList().isEmpty()) {
        sql += QStringLiteral("GROUP BY ") + QStringList(projections.GetGroupList()).join(QLatin1Char(','))
            + QLatin1Char(' ');
        if (!projections.GetHaving().isEmpty())
            sql += QStringLiteral("HAVING ") + projections.GetHaving() + QLatin1Char(' ');
    }
    return sql + GetOrderLimitSql(query);
}

template <typename T>
QString XBaseRepository<T>::GetColumnWithAlias(const QString& column) const
{
    return column.contains(QLatin1Char('.')) ? column : QStringLiteral("entity.") + column;
}

// ---------------------------------------------------------------- checks and execution

template <typename T>
void XBaseRepository<T>::ReportError(const QString& text, XInfo* info)
{
    X_LOG_INFO << text;
    emit SendErrorInfo(text);
    if (info) {
        info->SetError();
        info->SetIsFunResult(false);
        info->Append(text);
    }
}

template <typename T>
bool XBaseRepository<T>::CheckColumn(const QString& column, XInfo* info)
{
    if (XBeanTool::GetIsColumnName(mappingProperties_, column))
        return true;
    ReportError(QStringLiteral("%1: unknown column \"%2\"").arg(tableName_, column), info);
    return false;
}

template <typename T>
bool XBaseRepository<T>::CheckQuery(const XQueryObject& query, XInfo* info)
{
    std::function<bool(const XQueryParam&)> checkParam = [&](const XQueryParam& param) {
        if (param.GetParam().isEmpty())
            return CheckColumn(param.GetName(), info);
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
    return true;
}

template <typename T>
void XBaseRepository<T>::OpenSqliteMutex()
{
    if (GetIsSqlite())
        X_DATA_SOURCE->LockWrites();
}

template <typename T>
void XBaseRepository<T>::CloseSqliteMutex()
{
    if (GetIsSqlite())
        X_DATA_SOURCE->UnlockWrites();
}

template <typename T>
bool XBaseRepository<T>::Exec(QSqlQuery& query, const QString& sql, bool write, XInfo* info)
{
    if (!X_DATA_SOURCE) {
        ReportError(QStringLiteral("no local database for: ") + sql, info);
        return false;
    }
    // Writes queue on the database's one write lock (SQLite); reads take no lock.
    if (write && !X_DATA_SOURCE->LockWrites()) {
        ReportError(tableName_ + QStringLiteral(": the database's write lock was not free"), info);
        return false;
    }
    const bool ok = X_DATA_SOURCE->Exec(query, sql);
    if (!ok)
        ReportError(query.lastError().text(), info);
    if (write)
        X_DATA_SOURCE->UnlockWrites();
    return ok;
}

template <typename T>
bool XBaseRepository<T>::ExecRemote(const QString& path, const QString& sql, XInfo* info, QJsonObject* reply,
                                   bool withEntity)
{
    QJsonObject object;
    XInfo remote;
    if (info)
        remote.GetParamsMap() = info->GetParamsMap(); // the caller's "timeout" goes with the request
    if (!XRemoteSql::Post(path, sql, withEntity ? entityName_ : QString(), object, remote)) {
        const QString text = remote.GetInfo();
        X_LOG_INFO << text;
        emit SendErrorInfo(text);
        if (info) {
            info->SetError();
            info->SetIsFunResult(false);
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
    const double number = value.toDouble();
    return value.isDouble() && std::floor(number) == number ? int(number) : 0;
}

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

template <typename T>
bool XBaseRepository<T>::GetHasSecret(const XQueryObject& query) const
{
    if (secretProperties_.isEmpty())
        return false;
    std::function<bool(const XQueryParam&)> secret = [&](const XQueryParam& param) {
        const QString name = param.GetName();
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

template <typename T>
bool XBaseRepository<T>::ExecWrite(const QString& sql, XInfo* info, int* rowsAffected, bool secret)
{
    LogStatement(sql, secret);
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        const bool ok = ExecRemote(XRemoteSql::UPDATE_PATH, XRemoteSql::FrameStatement(sql), info, &reply);
        // The service need not count rows: without a count the statement is taken to have hit
        // the one row it was meant for.
        if (ok && rowsAffected)
            *rowsAffected = reply.contains(QStringLiteral("value")) ? ToCount(reply.value(QStringLiteral("value"))) : 1;
        return ok;
    }
    QSqlQuery query;
    const bool ok = Exec(query, sql, true, info);
    if (ok && rowsAffected)
        *rowsAffected = query.numRowsAffected();
    return ok;
}

template <typename T>
QList<QVariant> XBaseRepository<T>::FindFirstColumn(const QString& sql, XInfo* info, bool secret, bool* ok)
{
    QList<QVariant> result;
    if (ok)
        *ok = false;
    LogStatement(QStringLiteral("FindBySql ") + sql, secret);
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, info, &reply))
            return result;
        // A one-column row arrives as a row array or as the value itself; both give the value.
        for (const QJsonValue& element : reply.value(QStringLiteral("list")).toArray()) {
            const QJsonArray row = element.toArray();
            result.append(element.isArray() && row.size() == 1 ? XRemoteSql::ToVariant(row.at(0))
                                                                : XRemoteSql::ToVariant(element));
        }
        if (ok)
            *ok = true;
        return result;
    }
    QSqlQuery query;
    if (!Exec(query, sql, false, info))
        return result;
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
    XInfo info;
    return Find(query, info);
}

template <typename T>
QList<T*> XBaseRepository<T>::Find(XQueryObject& query, XInfo& info)
{
    if (!CheckQuery(query, &info))
        return {};
    const QString sql = GetSql(query, QString());
    LogStatement(QString(QStringLiteral("Find")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, &info, &reply, true))
            return {};
        return XBeanTool::FillEntityByQuery<T>(reply.value(QStringLiteral("list")).toArray(), mappingProperties_,
                                               QStringLiteral("entity"));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, &info))
        return {};
    info.SetIsFunResult(true);
    return XBeanTool::FillEntityByQuery<T>(sqlQuery, mappingProperties_, QStringLiteral("entity"));
}

template <typename T>
void XBaseRepository<T>::ReportAsynFailure(const QPointer<XObjectRepository>& self, const QJsonObject& reply,
                                           const XFailureCallback& failed)
{
    const QString message = reply.value(QStringLiteral("msg")).toString();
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

template <typename T>
void XBaseRepository<T>::FindByAsyn(XQueryObject& query, std::function<void(QList<T*>&)> callback,
                                    XFailureCallback failed)
{
    if (NETWORK_OR_DATA_SOURCE) {
        XInfo checked;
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
        XRemoteSql::PostByAsyn(XRemoteSql::LIST_PATH, sql, entityName_, [self, columns, callback, failed](const QJsonObject& reply) {
            X_LOG_DEBUG << "XBaseRepository::finished，线程ID" << QThread::currentThreadId();
            if (!reply.value(QStringLiteral("result")).toBool()) {
                ReportAsynFailure(self, reply, failed);
                return;
            }
            QList<T*> list = XBeanTool::FillEntityByQuery<T>(reply.value(QStringLiteral("list")).toArray(), columns,
                                                             QStringLiteral("entity"));
            if (callback)
                callback(list);
            else
                XBeanTool::ClearEntityList(list);
        });
        return;
    }
    XInfo info;
    QList<T*> list = Find(query, info);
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

template <typename T>
QList<QVariant> XBaseRepository<T>::FindBySql(const QString& sql)
{
    return FindFirstColumn(sql, nullptr);
}

template <typename T>
QList<QVariant> XBaseRepository<T>::FindBySql(const QString& sql, XInfo& info)
{
    bool ok = false;
    QList<QVariant> result = FindFirstColumn(sql, &info, false, &ok);
    info.SetIsFunResult(ok);
    return result;
}

template <typename T>
QList<QVariant> XBaseRepository<T>::FindProperty(XQueryObject& query, const QString& column)
{
    if (!CheckQuery(query, nullptr) || !CheckColumn(column, nullptr))
        return {};
    return FindFirstColumn(GetSql(query, QStringLiteral("SELECT ") + GetColumnWithAlias(column) + QLatin1Char(' ')), nullptr,
                           GetHasSecret(query));
}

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
    const QString sql = GetSql(query, QStringLiteral("SELECT ") + QStringList(columns).join(QLatin1Char(',')) + QLatin1Char(' '));
    LogStatement(QString(QStringLiteral("FindProperty")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    // Values are read by position: a field name such as "entity.id" is reported by the driver as "id".
    QVector<bool> isReference;
    for (const QString& column : columns) {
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
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, nullptr, &reply))
            return result;
        for (const QJsonValue& element : reply.value(QStringLiteral("list")).toArray()) {
            const QJsonArray cells = element.isArray() ? element.toArray() : QJsonArray{element};
            if (cells.size() != columns.size()) {
                X_LOG_CRITICAL << "查询实体属性时字段长度不同：" << QStringList(columns).join(QLatin1Char(',')) << "，"
                               << QString::fromUtf8(QJsonDocument(cells).toJson(QJsonDocument::Compact));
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
    if (!Exec(sqlQuery, sql, false, nullptr))
        return result;
    while (sqlQuery.next()) {
        QList<QVariant> row;
        for (int i = 0; i < columns.size(); ++i)
            row.append(cellValue(i, sqlQuery.value(i)));
        result.append(row);
    }
    return result;
}

template <typename T>
QList<QVariant> XBaseRepository<T>::FindValueNoRepeat(XQueryObject& query, const QString& column)
{
    if (!CheckQuery(query, nullptr) || !CheckColumn(column, nullptr))
        return {};
    // DISTINCT may be ordered only by selected columns (MySQL rejects the default creation-time
    // order), so only an explicit order of the caller is written.
    XQueryObject distinctQuery = query;
    if (distinctQuery.GetQueryProjections().GetOrderList().isEmpty())
        distinctQuery.GetQueryProjections().SetOrder(GetColumnWithAlias(column));
    return FindFirstColumn(GetSql(distinctQuery, QStringLiteral("SELECT DISTINCT ") + GetColumnWithAlias(column) + QLatin1Char(' ')),
                           nullptr, GetHasSecret(query));
}

template <typename T>
QList<T*> XBaseRepository<T>::FindRepeat(XQueryObject& query, const QString& column)
{
    if (!CheckColumn(column, nullptr))
        return {};
    query.GetQueryProjections().SetGroup(column);
    query.GetQueryProjections().SetHaving(QStringLiteral("COUNT(") + column + QStringLiteral(")>1"));
    if (!CheckQuery(query, nullptr))
        return {};
    // Every row whose value repeats: the repeated values are grouped in a sub-select over the same
    // rows, so the statement stays valid under ONLY_FULL_GROUP_BY.
    const QString target = GetColumnWithAlias(column);
    XQueryObject rows = query;
    rows.GetQueryProjections().SetGroupList({});
    const QString conditions = GetConditionSql(rows, true);
    const QString repeated = QStringLiteral("SELECT ") + target + QLatin1Char(' ') + GetWhereSql(rows, true)
        + QStringLiteral("GROUP BY ") + target + QStringLiteral(" HAVING COUNT(") + target + QStringLiteral(")>1");
    QString sql = GetDefaultSelect() + QStringLiteral("FROM ") + tableName_ + QStringLiteral(" AS entity ");
    for (const QString& join : rows.GetQueryProjections().GetJoinList())
        sql += join;
    sql += QStringLiteral("WHERE ");
    if (!conditions.isEmpty())
        sql += QLatin1Char('(') + conditions + QStringLiteral(") AND ");
    sql += target + QStringLiteral(" IN (") + repeated + QStringLiteral(") ");
    sql += GetOrderLimitSql(rows);
    LogStatement(QString(QStringLiteral("FindRepeat")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, nullptr, &reply, true))
            return {};
        return XBeanTool::FillEntityByQuery<T>(reply.value(QStringLiteral("list")).toArray(), mappingProperties_,
                                               QStringLiteral("entity"));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr))
        return {};
    return XBeanTool::FillEntityByQuery<T>(sqlQuery, mappingProperties_, QStringLiteral("entity"));
}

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
        if (!ExecRemote(XRemoteSql::SUMMARY_PATH, sql, nullptr, &reply) || !reply.contains(QStringLiteral("value")))
            return QVariant();
        return XRemoteSql::ToVariant(reply.value(QStringLiteral("value")));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr) || !sqlQuery.next())
        return QVariant();
    return sqlQuery.value(0);
}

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
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, nullptr, &reply))
            return result;
        // One value per summed column: either the elements themselves or the cells of the one row.
        QJsonArray list = reply.value(QStringLiteral("list")).toArray();
        if (list.size() == 1 && list.at(0).isArray())
            list = list.at(0).toArray();
        for (const QJsonValue& value : list)
            result.append(XRemoteSql::ToVariant(value));
        return result;
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr) || !sqlQuery.next())
        return result;
    for (int i = 0; i < columns.size(); ++i)
        result.append(sqlQuery.value(i));
    return result;
}

template <typename T>
int XBaseRepository<T>::FindNum(XQueryObject& query, const QString& column)
{
    XInfo info;
    return FindNum(query, column, info);
}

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
        if (!ExecRemote(XRemoteSql::SUMMARY_PATH, sql, &info, &reply))
            return 0;
        return ToCount(reply.value(QStringLiteral("value")));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, &info))
        return 0;
    info.SetIsFunResult(true);
    return sqlQuery.next() ? sqlQuery.value(0).toInt() : 0;
}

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
        if (!ExecRemote(XRemoteSql::SUMMARY_PATH, sql, nullptr, &reply))
            return 0;
        return ToCount(reply.value(QStringLiteral("value")));
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr) || !sqlQuery.next())
        return 0;
    return sqlQuery.value(0).toInt();
}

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
        XRemoteSql::PostByAsyn(XRemoteSql::SUMMARY_PATH, sql, QString(), [self, callback, failed](const QJsonObject& reply) {
            if (!reply.value(QStringLiteral("result")).toBool()) {
                ReportAsynFailure(self, reply, failed);
                return;
            }
            if (callback)
                callback(ToCount(reply.value(QStringLiteral("value"))));
        });
        return;
    }
    XInfo info;
    const int count = FindNum(query, column, info);
    if (!info.GetIsFunResult()) {
        if (failed)
            failed(info);
    } else if (callback) {
        callback(count);
    }
}

template <typename T>
QMap<QString, int> XBaseRepository<T>::FindNumByGroup(XQueryObject& query, const QString& column)
{
    QMap<QString, int> result;
    if (!CheckQuery(query, nullptr) || column.contains(QLatin1Char('.')) || !CheckColumn(column, nullptr))
        return result;
    const QString sql = QStringLiteral("SELECT entity.") + column + QStringLiteral(",COALESCE(COUNT(entity.id),0) ")
        + GetWhereSql(query, true) + QStringLiteral("GROUP BY entity.") + column;
    LogStatement(QString(QStringLiteral("FindNumByGroup")) + QLatin1Char(' ') + sql, GetHasSecret(query));
    if (NETWORK_OR_DATA_SOURCE) {
        QJsonObject reply;
        if (!ExecRemote(XRemoteSql::LIST_PATH, sql, nullptr, &reply))
            return result;
        // The group value reads as the local driver's text of it (a null group as an empty text).
        for (const QJsonValue& element : reply.value(QStringLiteral("list")).toArray()) {
            const QJsonArray row = element.toArray();
            result.insert(XRemoteSql::ToVariant(row.at(0)).toString(), ToCount(row.at(1)));
        }
        return result;
    }
    QSqlQuery sqlQuery;
    if (!Exec(sqlQuery, sql, false, nullptr))
        return result;
    while (sqlQuery.next())
        result.insert(sqlQuery.value(0).toString(), sqlQuery.value(1).toInt());
    return result;
}

// ---------------------------------------------------------------- saves

template <typename T>
QString XBaseRepository<T>::GetInsertSql(T* entity) const
{
    QStringList values;
    values.reserve(mappingProperties_.size());
    QStringList columns;
    for (const QString& column : mappingProperties_) {
        // Quoted: columns such as "offset" are reserved words on MySQL (SQLite takes the quotes too).
        columns.append(QLatin1Char('`') + column + QLatin1Char('`'));
        values.append(XBeanTool::VariantToSqlString(entity->property(column.toUtf8().constData())));
    }
    return QStringLiteral("INSERT INTO ") + tableName_ + QStringLiteral(" (") + columns.join(QLatin1Char(','))
        + QStringLiteral(") VALUES (") + values.join(QLatin1Char(',')) + QLatin1Char(')');
}

template <typename T>
QString XBaseRepository<T>::GetUpdateSql(T* entity) const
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
        parts.append(QLatin1Char('`') + column + QStringLiteral("`=")
                     + XBeanTool::VariantToSqlString(entity->property(column.toUtf8().constData())));
    return QStringLiteral("UPDATE ") + tableName_ + QStringLiteral(" SET ") + parts.join(QLatin1Char(','))
        + QStringLiteral(" WHERE id=") + XBeanTool::VariantToSqlString(QVariant(entity->GetId()));
}

template <typename T>
QString XBaseRepository<T>::GetDeleteSql(T* entity) const
{
    return QStringLiteral("DELETE FROM ") + tableName_ + QStringLiteral(" WHERE id=")
        + XBeanTool::VariantToSqlString(QVariant(entity->GetId()));
}

template <typename T>
bool XBaseRepository<T>::Save(T* entity, XInfo& info)
{
    if (!entity)
        return true;
    const XEntityState state = entity->GetEntityState();
    QString sql;
    if (state == 0)
        sql = GetInsertSql(entity);
    else if (state == 1)
        sql = GetUpdateSql(entity);
    else if (state == 3)
        sql = GetDeleteSql(entity);
    else
        return true;
    LogStatement(sql, !secretProperties_.isEmpty());
    QSqlQuery query;
    if (!Exec(query, sql, true, &info))
        return false;
    // Inside an open transaction the new state counts only once the transaction commits.
    XTransactionJournal::Record(entity, state);
    entity->SetEntityState(state == 3 ? 4 : 2);
    return true;
}

template <typename T>
void XBaseRepository<T>::SaveList(QList<T*>& list)
{
    XInfo info;
    SaveList(list, info);
}

template <typename T>
bool XBaseRepository<T>::SaveList(QList<T*>& list, XInfo& info)
{
    if (list.isEmpty()) {
        info.SetIsFunResult(true);
        return true;
    }
    if (NETWORK_OR_DATA_SOURCE) {
        QString batch;
        for (T* entity : list) {
            if (!entity)
                continue;
            const XEntityState state = entity->GetEntityState();
            if (state == 0)
                batch += XRemoteSql::FrameStatement(GetInsertSql(entity)) + XRemoteSql::SEPARATOR;
            else if (state == 1)
                batch += XRemoteSql::FrameStatement(GetUpdateSql(entity)) + XRemoteSql::SEPARATOR;
            else if (state == 3)
                batch += XRemoteSql::FrameStatement(GetDeleteSql(entity)) + XRemoteSql::SEPARATOR;
        }
        if (batch.isEmpty()) {
            info.SetIsFunResult(true);
            return true;
        }
        LogStatement(batch, !secretProperties_.isEmpty());
        // The service runs the batch as a whole: only then do the entities take their new states.
        if (!ExecRemote(XRemoteSql::UPDATE_PATH, batch, &info))
            return false;
        for (T* entity : list) {
            if (!entity)
                continue;
            const XEntityState state = entity->GetEntityState();
            if (state == 0 || state == 1)
                entity->SetEntityState(2);
            else if (state == 3)
                entity->SetEntityState(4);
        }
        return true;
    }
    bool ok = true;
    for (T* entity : list)
        ok = Save(entity, info) && ok;
    info.SetIsFunResult(ok);
    return ok;
}

// ---------------------------------------------------------------- updates and removes

template <typename T>
void XBaseRepository<T>::Update(const QList<QString>& columns, const QList<QVariant>& values, XQueryObject& query)
{
    XInfo info;
    Update(columns, values, query, info);
}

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
    for (int i = 0; i < columns.size(); ++i) {
        if (!mappingProperties_.contains(columns.at(i)))
            return CheckColumn(QStringLiteral("entity.") + columns.at(i), &info);
        parts.append(columns.at(i) + QLatin1Char('=') + XBeanTool::VariantToSqlString(values.at(i)));
    }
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
    const bool concat = XObjectRepository::GetIsMySqlDialect();
    QStringList parts;
    for (int i = 0; i < columns.size(); ++i) {
        const QString& column = columns.at(i);
        if (!mappingProperties_.contains(column))
            return CheckColumn(QStringLiteral("entity.") + column, &info);
        const QString text = XBeanTool::VariantToSqlString(QVariant(texts.at(i)));
        parts.append(concat ? column + QStringLiteral("=CONCAT(") + column + QLatin1Char(',') + text + QLatin1Char(')')
                            : column + QLatin1Char('=') + column + QStringLiteral("||") + text);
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

template <typename T>
bool XBaseRepository<T>::UpdateIncrease(const QString& property, const QVariant& value, const QString& column, XInfo& info)
{
    if (!mappingProperties_.contains(property))
        return CheckColumn(QStringLiteral("entity.") + property, &info);
    if (!mappingProperties_.contains(column))
        return CheckColumn(QStringLiteral("entity.") + column, &info);
    const bool ok = ExecWrite(QStringLiteral("UPDATE ") + tableName_ + QStringLiteral(" SET ") + column + QLatin1Char('=')
                                  + column + QStringLiteral("+1 WHERE ") + property + QLatin1Char('=')
                                  + XBeanTool::VariantToSqlString(value), &info);
    info.SetIsFunResult(ok);
    return ok;
}

template <typename T>
void XBaseRepository<T>::Remove(XQueryObject& query)
{
    XInfo info;
    Remove(query, info);
}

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
        sql = QStringLiteral("DELETE ") + GetWhereSql(query, true);
    } else {
        // SQLite has no joined DELETE: the rows are picked by id through the joined SELECT.
        sql = QStringLiteral("DELETE FROM ") + tableName_ + QStringLiteral(" WHERE id IN (SELECT entity.id ")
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

template <typename T>
bool XBaseRepository<T>::RemoveByMainTab(const QString& refColumn, const QString& mainTable, const QString& mainColumn,
                                         const QList<QVariant>& values, XInfo& info)
{
    if (!mappingProperties_.contains(refColumn))
        return CheckColumn(QStringLiteral("entity.") + refColumn, &info);
    if (!XBeanTool::GetIsSqlIdentifier(mainTable) || !XBeanTool::GetIsSqlIdentifier(mainColumn)) {
        ReportError(tableName_ + QStringLiteral(": invalid main table or column"), &info);
        return false;
    }
    // No value selects no main row: nothing is deleted.
    if (values.isEmpty()) {
        info.SetIsFunResult(true);
        return true;
    }
    if (NETWORK_OR_DATA_SOURCE) {
        XQueryObject query;
        query.GetQueryProjections().AppendJoin(QStringLiteral("INNER JOIN ") + mainTable + QStringLiteral(" AS tbItem ON entity.")
                                               + refColumn + QStringLiteral("=tbItem.id "));
        if (values.size() == 1)
            query.AppendParam(XQueryParam(QStringLiteral("tbItem.") + mainColumn, XQPO_EQUAL, values.first(), true));
        else
            query.AppendParam(XQueryParam(QStringLiteral("tbItem.") + mainColumn, XQPO_IN, values, true));
        return Remove(query, info);
    }
    const QString sql = QStringLiteral("DELETE FROM ") + tableName_ + QStringLiteral(" WHERE ") + refColumn
        + QStringLiteral(" IN(SELECT id FROM ") + mainTable + QStringLiteral(" WHERE ") + mainColumn + QLatin1Char(' ')
        + XBeanTool::GetOperatorValue(XQPO_EQUAL, {QVariant(values)}) + QStringLiteral(");");
    const bool ok = ExecWrite(sql, &info);
    info.SetIsFunResult(ok);
    return ok;
}

template <typename T>
QString XBaseRepository<T>::Clone(const QVariant& id, const QVector<XReplace>& rules)
{
    XInfo info;
    return Clone(id, rules, info);
}

template <typename T>
QString XBaseRepository<T>::Clone(const QVariant& id, const QVector<XReplace>& rules, XInfo& info)
{
    const QString newId = XBaseEntity::GetNewId();
    QStringList columns;
    QStringList selects;
    for (const QString& column : mappingProperties_) {
        if (column == QLatin1String("id"))
            continue;
        columns.append(column);
        if (column == QLatin1String("createtime")) {
            selects.append(XBeanTool::VariantToSqlString(
                QVariant(QDateTime::currentDateTime().toString(XBaseEntity::DATETIME_FORMAT))));
            continue;
        }
        const XReplace* rule = nullptr;
        for (const XReplace& candidate : rules) {
            if (candidate.column == column && !candidate.values.isEmpty()) {
                rule = &candidate;
                break;
            }
        }
        if (!rule) {
            selects.append(column);
        } else if (rule->wheres.isEmpty()) {
            selects.append(XBeanTool::VariantToSqlString(QVariant(rule->values.first())));
        } else {
            QString expression = QStringLiteral("CASE ") + column;
            for (int j = 0; j < rule->wheres.size() && j < rule->values.size(); ++j)
                expression += QStringLiteral(" WHEN ") + XBeanTool::VariantToSqlString(QVariant(rule->wheres.at(j)))
                    + QStringLiteral(" THEN ") + XBeanTool::VariantToSqlString(QVariant(rule->values.at(j)));
            selects.append(expression + QStringLiteral(" ELSE ") + column + QStringLiteral(" END"));
        }
    }
    const QString sql = QStringLiteral("INSERT INTO ") + tableName_ + QStringLiteral(" (id,") + columns.join(QLatin1Char(','))
        + QStringLiteral(") SELECT ") + XBeanTool::VariantToSqlString(QVariant(newId)) + QLatin1Char(',')
        + selects.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + tableName_ + QStringLiteral(" WHERE id=")
        + XBeanTool::VariantToSqlString(QVariant(id.toString()));
    int rows = 0;
    if (!ExecWrite(sql, &info, &rows, !secretProperties_.isEmpty())) {
        info.SetIsFunResult(false);
        return QString();
    }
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
    return XTransactionGuard::Begin();
}

template <typename T>
bool XBaseRepository<T>::Commit()
{
    return XTransactionGuard::CommitCurrent();
}

template <typename T>
bool XBaseRepository<T>::Rollback()
{
    return XTransactionGuard::RollbackCurrent();
}

} // namespace qav::core
