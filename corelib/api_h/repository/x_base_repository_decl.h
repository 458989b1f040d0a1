// Table access of one entity type: the class declaration, without the member definitions.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_replace.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_entity_relations.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_remote_batch.h"
#include "api_cpp/repository/x_remote_sql.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_journal.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_h/tool/x_bean_tool.h"
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <QThread>
#include <cmath>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>

namespace qav::core {

// Turns query descriptions for the entity type T into SQL text and runs it on the calling thread's
// local connection. Every value enters SQL through XBeanTool::VariantToSqlString, and every
// column or ordering name is checked against T's columns before any text is built.
// In network mode the same text is posted to the cloud service (XRemoteSql) and the reply's rows
// are read as the local rows would be.
//
// Build: the member definitions live in x_base_repository.h, included by the explicit
// instantiations (`template class XBaseRepository<E>;` in each repository's source, declared
// extern beside the repository) and by code that uses the template for a type of its own.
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
    // A statement that touches a secret column (`secret`) is reported without the database's text,
    // which may quote its values: the error kind and the table stay.
    bool Exec(QSqlQuery& query, const QString& sql, bool write, XInfo* info, bool secret = false);
    // Posts `sql` to the cloud service; the reply object goes to `reply`. A failure (line down,
    // time-out, reply not JSON, "result" false) is reported like a failed local statement.
    bool ExecRemote(const QString& path, const QString& sql, XInfo* info, QJsonObject* reply = nullptr,
                    bool withEntity = false, bool secret = false);
    void ReportError(const QString& text, XInfo* info);

private:
    // The failure of an asynchronous reply: logged, signalled, and handed to `failed` as an XInfo.
    static void ReportAsynFailure(const QPointer<XObjectRepository>& self, const QJsonObject& reply,
                                  const XFailureCallback& failed, const QString& secretText);
    bool Save(T* entity, XInfo& info);
    // Statement texts of one entity; a value that cannot be written leaves its reason in `why`.
    QString GetInsertSql(T* entity, QString& why) const;
    QString GetUpdateSql(T* entity, QString& why) const;
    QString GetDeleteSql(T* entity, QString& why) const;
    // One owner or link that a write of a row depends on, with the id the row names: an owner's id
    // held in memory (the row belongs to it); the id a write stores in a link's column (an insert,
    // or an update that writes the column); or, for a link column the update leaves alone, `kept`:
    // the id the stored row keeps counts, since the one held in memory may be older.
    struct XNamedOwner
    {
        const XOwnerColumn* owner = nullptr;
        QString id;
        bool kept = false;
    };
    // What a write of `entity` in `state` depends on. An insert or an update: every owner and link,
    // whatever columns it writes (an empty or null id held in memory names none). A delete carries
    // no condition; only when it matched no row are its owners (not links) asked, to name an owner
    // that went with the row.
    QVector<XNamedOwner> GetNamedOwners(T* entity, XEntityState state) const;
    // The condition "every owner and link the row names still exists" for its INSERT and UPDATE,
    // empty for a row that names none. A link column the update leaves alone is judged by its
    // stored id.
    QString GetOwnerConditionSql(T* entity, QString& why) const;
    // For `written` (each entity with the state it was written in), after writes that may have
    // matched no row (locally: did not; in network mode the service tells no counts): the first
    // owner or link of each that no longer exists, by entity. One read per referenced table for the
    // ids the rows name in memory, one per link column the writes left alone for the ids the rows
    // keep, each over all of `written` at once (in the save's transaction, on the thread's
    // connection). False when a read failed, which is reported into `info`.
    bool FindGoneOwners(const QList<QPair<T*, XEntityState>>& written, QHash<const T*, const XOwnerColumn*>& gone,
                        XInfo& info);
    // The refusal of `entity`, whose `owner` is gone, reported into `info`: the record marked gone.
    void ReportGoneOwner(T* entity, const XOwnerColumn& owner, XInfo& info);
    // Network mode, after the service ran a batch of `written` (each with the state it was written
    // in): the entities whose owner is gone, so that nothing was written for them, are refused and
    // keep their state; the others take theirs. False when any was refused or the check failed.
    bool CheckRemoteOwners(const QList<QPair<QPointer<T>, XEntityState>>& written, XInfo& info);
    // " FROM <table> WHERE <owner column>=<id>" of each table whose rows may be left naming `entity`
    // as their owner while no row of it existed (by an earlier version): a record that comes back
    // under its id starts without them.
    QStringList GetOrphanRowsSql(T* entity, QString& why);
    // (table, column) of every registered type that declares T as its owner, in name order.
    static const QVector<QPair<QString, QString>>& GetOwnedTables();
    bool GetIsSecretStatement(T* entity) const;
    // The literal of `value`; a refused value leaves the first reason (with the column) in `why`.
    QString Literal(const QVariant& value, const QString& column, QString& why) const;
    // The text a failed statement on secret columns is reported with: table and error kind only.
    QString GetSecretErrorText(const QString& kind) const;
    // Whether a hand-written statement names one of T's secret columns.
    bool GetIsSecretSql(const QString& sql) const;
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
    QVector<XOwnerColumn> owners_;
};

} // namespace qav::core
