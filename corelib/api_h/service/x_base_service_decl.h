// Typed service over one entity type's repository: the class declaration, without the member definitions.
#pragma once
#include "api_cpp/other/x_page.h"
#include "api_cpp/service/x_object_service.h"
#include "api_cpp/service/x_statement_error_scope.h"
#include "api_h/repository/x_base_repository_decl.h"
#include "api_h/service/x_result.h"
#include <QCoreApplication>
#include <QDate>
#include <QMap>
#include <QPointer>
#include <QVector>
#include <functional>
#include <memory>

namespace qav::core {

// The facade that views, dialogs and domain services use for the entity type T. It turns short
// argument lists into queries, calls its repository and announces changed rows with SendChanged.
// It keeps nothing but its repository pointer, so it is shared by every thread.
//
// Failures: the repository logs a failed statement and emits SendErrorInfo, which this service
// relays. Callers that must tell a failure from an empty answer use the forms taking an XInfo&
// (function result false, error type, the driver's text) or an XResult<T> (isResult false and the
// text in its info). Writes announce their rows only after the database accepted the statement.
//
// Ownership: entities returned as T* or QList<T*> belong to the caller; those in an XResult<T>
// belong to the result; those handed to an asynchronous callback belong to the callback.
//
// Build: the member definitions live in x_base_service.h. Each entity type of the library
// declares `extern template class XBaseService<E>;` beside its service and instantiates it once in
// the service's source, so a file that calls a service compiles none of the generic code. A type
// without such a pair (a test's or a plug-in's) includes x_base_service.h and is instantiated
// where it is used, as any template.
template <typename T>
class XBaseService : public XObjectService
{
public:
    typedef std::function<void(QList<T*>&)> XListCallback;
    typedef std::function<void(QList<T*>&, const XPage&)> XPageCallback;
    typedef std::function<void(const int&)> XCountCallback;
    // Called instead of the result callback when the statement failed.
    typedef std::function<void(const XInfo&)> XFailureCallback;

    explicit XBaseService(XBaseRepository<T>& repository);
    ~XBaseService() override = default;

    const QString& GetTableName() const { return repository_->GetTableName(); }
    bool IsTableExist(const QString& table) { return repository_->IsTableExist(table); }
    // Local mode: a transaction on the calling thread's connection (it covers every repository),
    // nesting by joining as XTransactionGuard does; network mode: nothing. The answer (a failed
    // part makes the outermost Commit false) is returned for callers that want it.
    bool Transaction() { return XTransactionGuard::Begin(); }
    bool Commit() { return XTransactionGuard::CommitCurrent(); }
    bool Rollback() { return XTransactionGuard::RollbackCurrent(); }

    // Lets a derived service load the related entities of `entities`, chosen by keys of `params`.
    virtual void QueryParam(const QList<T*>& entities, const QMap<QString, QVariant>& params)
    {
        Q_UNUSED(entities)
        Q_UNUSED(params)
    }

    // ------------------------------------------------------------ single entities (null: none)
    T* Get(XQueryObject& query);
    T* Get(XQueryObject& query, XInfo& info);
    T* Get(const QString& id);
    T* Get(const QString& name, const QVariant& value);
    T* Get(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2);
    T* Get();
    T* GetByOrder(const QString& name, const QVariant& value, const QString& order, bool desc);

    // ------------------------------------------------------------ lists
    QList<T*> GetAll(XQueryObject& query) { return Load(query, nullptr); }
    QList<T*> GetAll(XQueryObject& query, XInfo& info) { return Load(query, &info); }
    QList<T*> GetAll();
    QList<T*> GetAll(const QList<QVariant>& ids);
    QList<T*> GetAll(const QVector<QString>& ids);
    QList<T*> GetAll(const QString& name, const QVariant& value);
    QList<T*> GetAll(const QString& name, const QVariant& value, int n);
    QList<T*> GetAll(const QString& name, const QVariant& value, const QString& order, bool desc);
    QList<T*> GetAll(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2);
    QList<T*> GetAll(const QString& name, const QList<QVariant>& values);
    QList<T*> GetAll(const QString& name, const QList<QVariant>& values, const QString& order, bool desc);

    // ------------------------------------------------------------ XResult forms
    void GetAll(XQueryObject& query, XResult<T>& result);
    void GetAll(XResult<T>& result);
    void GetAll(XResult<T>& result, const QString& order, bool desc);
    void GetAll(XResult<T>& result, int n, const QString& order, bool desc);
    void GetAll(const QList<QVariant>& ids, XResult<T>& result);
    void GetAll(const QList<QVariant>& ids, XResult<T>& result, const QString& order, bool desc);
    void GetAll(const QString& name, const QVariant& value, XResult<T>& result);
    void GetAll(const QString& name, const QVariant& value, XResult<T>& result, const QString& order, bool desc);
    void GetAll(const QString& name, const QString& value, XResult<T>& result);
    void GetAll(const QString& name, const QString& value, XResult<T>& result, const QString& order, bool desc);
    void GetAll(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2,
                XResult<T>& result);
    void GetAll(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2,
                XResult<T>& result, const QString& order, bool desc);
    void GetAll(const QString& name, const QList<QVariant>& values, XResult<T>& result);
    void GetAll(const QString& name, const QVector<QString>& values, XResult<T>& result);
    void Get(XResult<T>& result);
    void Get(XQueryObject& query, XResult<T>& result);
    void Get(const QString& id, XResult<T>& result);
    void Get(const QString& name, const QVariant& value, XResult<T>& result);
    void Get(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2,
             XResult<T>& result);
    void GetByOrder(const QString& name, const QVariant& value, const QString& order, bool desc, XResult<T>& result);

    // ------------------------------------------------------------ entities with chosen columns
    QList<T*> GetAllByProperty(XQueryObject& query, const QList<QString>& columns);
    QList<T*> GetAllByProperty(const QList<QVariant>& ids, const QList<QString>& columns);
    QList<T*> GetAllByProperty(const QString& name, const QList<QVariant>& values, const QList<QString>& columns);
    QList<T*> GetAllByProperty(const QString& name, const QVariant& value, const QList<QString>& columns);
    QList<T*> GetAllByProperty(const QString& name, const QVariant& value, const QList<QString>& columns,
                               const QString& order, bool desc);
    QList<T*> GetAllByProperty(const QString& name, const QVariant& value, const QList<QString>& columns,
                               const QList<QString>& orders, const QList<bool>& descs);
    QList<T*> GetAllByProperty(const QString& name, const QVariant& value, const QString& name2,
                               const QVariant& value2, const QList<QString>& columns);
    void GetAllByProperty(XQueryObject& query, const QList<QString>& columns, XResult<T>& result);
    void GetAllByProperty(const QList<QVariant>& ids, const QList<QString>& columns, XResult<T>& result);
    void GetAllByProperty(const QString& name, const QList<QVariant>& values, const QList<QString>& columns,
                          XResult<T>& result);
    QList<T*> GetAllByPropertyE(XQueryObject& query, const QList<QString>& columns);
    QList<T*> GetAllByPropertyE(const QList<QVariant>& ids, const QList<QString>& columns);
    QList<T*> GetAllByPropertyE(const QString& name, const QVariant& value, const QList<QString>& columns);
    T* GetByProperty(const QVariant& id, const QList<QString>& columns);
    T* GetByPropertyE(const QVariant& id, const QList<QString>& columns);

    // ------------------------------------------------------------ duplicates, extremes, existence
    QList<T*> GetAllRepeat(XQueryObject& query, const QString& column) { return repository_->FindRepeat(query, column); }
    void GetAllRepeat(XQueryObject& query, const QString& column, XResult<T>& result);
    void GetRepeatEntity(XQueryObject& query, const QString& column, XResult<T>& result, bool flag);
    void GetMax(XQueryObject& query, const QString& column, XResult<T>& result) { GetExtreme(query, column, result, true); }
    void GetMin(XQueryObject& query, const QString& column, XResult<T>& result) { GetExtreme(query, column, result, false); }
    void GetMax(const QString& column, XResult<T>& result);
    void GetMin(const QString& column, XResult<T>& result);
    void GetMax(const QString& name, const QVariant& value, const QString& column, XResult<T>& result);
    void GetMin(const QString& name, const QVariant& value, const QString& column, XResult<T>& result);
    bool FindRepeatName(const QString& name);

    // ------------------------------------------------------------ pages and cache
    QList<T*> Find(XQueryObject& query, XPage& page);
    QList<T*> Find(XQueryObject& query, XPage& page, XInfo& info);
    void Find(XQueryObject& query, XPage& page, XResult<T>& result);
    QList<QVariant> FindId(XQueryObject& query, XPage& page);
    QList<QVariant> FindId(XQueryObject& query, XPage& page, XInfo& info);
    // The page's entities, taken from `entities` where already loaded; the missing ones are loaded,
    // passed to QueryParam and appended to `entities`. The returned entities stay owned by `entities`.
    QList<T*> FindIdByCache(XQueryObject& query, XPage& page, QList<T*>& entities,
                            const QMap<QString, QVariant>& params);

    // ------------------------------------------------------------ asynchronous loads
    // The statement runs later on the event loop of `context`'s thread, from a copy of the query;
    // when `context` is destroyed first, nothing runs and no callback is called. The callback owns
    // the entities it receives. On a failed statement `failed` (when given) is called instead.
    void GetAllByAsyn(QObject* context, const XQueryObject& query, XListCallback callback,
                      XFailureCallback failed = XFailureCallback());
    void FindByAsyn(QObject* context, const XQueryObject& query, XListCallback callback,
                    XFailureCallback failed = XFailureCallback());
    void GetAllByAsyn(QObject* context, const QString& name, const QVariant& value, XListCallback callback,
                      XFailureCallback failed = XFailureCallback());
    void GetAllByAsyn(QObject* context, const QString& name, const QList<QVariant>& values, XListCallback callback,
                      XFailureCallback failed = XFailureCallback());
    void GetAllByAsyn(QObject* context, const QList<QVariant>& ids, XListCallback callback,
                      XFailureCallback failed = XFailureCallback());
    // One page: the callback receives the entities and a copy of `page` with its total count set.
    void FindByAsyn(QObject* context, const XQueryObject& query, const XPage& page, XPageCallback callback,
                    XFailureCallback failed = XFailureCallback());
    void FindNumByAsyn(QObject* context, const XQueryObject& query, const QString& column, XCountCallback callback,
                       XFailureCallback failed = XFailureCallback());

    // Without a context object: local mode runs the statement at once and calls the callback before
    // the call returns; network mode returns at once and calls it on the network client's thread
    // when the reply is in. On a failed statement the callback is not called (the repository logs
    // and signals the failure). An empty value or id list calls the callback at once with an empty
    // list and runs no statement. The callback owns the entities it receives.
    void GetAllByAsyn(XQueryObject& query, XListCallback callback);
    void FindByAsyn(XQueryObject& query, XListCallback callback) { GetAllByAsyn(query, std::move(callback)); }
    void GetAllByAsyn(const QString& name, const QVariant& value, XListCallback callback);
    void GetAllByAsyn(const QString& name, const QList<QVariant>& values, XListCallback callback);
    void GetAllByAsyn(const QList<QVariant>& ids, XListCallback callback);
    // One page. Local mode fills `page`'s total count before the callback runs; network mode never
    // writes to `page` after returning (the caller's page may be gone by then): the page form with
    // an XPageCallback hands the callback a copy with the total count set.
    void FindByAsyn(XQueryObject& query, XPage& page, XListCallback callback);
    void FindByAsyn(XQueryObject& query, XPage& page, XPageCallback callback);
    void FindNumByAsyn(XQueryObject& query, const QString& column, XCountCallback callback);

    // ------------------------------------------------------------ value finders
    int FindNum(XQueryObject& query, const QString& column) { return repository_->FindNum(query, column); }
    int FindNum(XQueryObject& query, const QString& column, XInfo& info) { return repository_->FindNum(query, column, info); }
    int FindNum(const QString& name, const QVariant& value, const QString& column);
    int FindNum();
    int FindNumNoRepeat(XQueryObject& query, const QString& column) { return repository_->FindNumNoRepeat(query, column); }
    int FindNumNoRepeat(const QString& name, const QVariant& value, const QString& column);
    QMap<QString, int> FindNumByGroup(XQueryObject& query, const QString& column) { return repository_->FindNumByGroup(query, column); }
    QMap<QString, int> FindNumByGroup(const QString& name, const QVariant& value, const QString& column);
    QVariant FindMax(XQueryObject& query, const QString& column) { return repository_->FindMax(query, column); }
    QVariant FindMax(const QString& column);
    QVariant FindMax(const QString& name, const QVariant& value, const QString& column);
    QVariant FindMin(XQueryObject& query, const QString& column) { return repository_->FindMin(query, column); }
    QVariant FindMin(const QString& column);
    QVariant FindMin(const QString& name, const QVariant& value, const QString& column);
    QVariant FindSum(XQueryObject& query, const QString& column) { return repository_->FindSum(query, column); }
    QVariant FindSum(XQueryObject& query, const QString& column, XInfo& info);
    QVariant FindSum(const QString& column);
    QVariant FindSum(const QString& name, const QVariant& value, const QString& column);
    QList<QVariant> FindSum(XQueryObject& query, const QList<QString>& columns);
    QList<QVariant> FindSum(const QList<QString>& columns);
    QList<QVariant> FindSum(const QString& name, const QVariant& value, const QList<QString>& columns);
    QList<QVariant> FindValueNoRepeat(XQueryObject& query, const QString& column) { return repository_->FindValueNoRepeat(query, column); }
    QList<QVariant> FindValueNoRepeat(const QString& column);
    QList<QVariant> FindValueNoRepeat(const QString& column, const QString& name, const QVariant& value);
    QList<QVariant> FindValueNoRepeat(const QString& column, const QString& name, const QList<QVariant>& values);
    QList<QVariant> FindProperty(XQueryObject& query, const QString& column) { return repository_->FindProperty(query, column); }
    QList<QVariant> FindProperty(XQueryObject& query, const QString& column, XInfo& info);
    QVariant FindProperty(const QString& column, const QString& id);
    QList<QVariant> FindPropertyList(const QString& name, const QList<QVariant>& values, const QString& column,
                                     const QString& order, bool desc);
    QList<QVariant> FindPropertyList(const QString& column);
    QList<QVariant> FindPropertyListBy(const QString& name, const QVariant& value, const QString& column,
                                       const QString& order, bool desc);
    QList<QList<QVariant>> FindPropertyMList(XQueryObject& query, const QList<QString>& columns);
    QList<QList<QVariant>> FindPropertyMList(XQueryObject& query, const QList<QString>& columns, XInfo& info);
    QList<QList<QVariant>> FindPropertyMList(const QString& name, const QVariant& value, const QList<QString>& columns);
    QList<QList<QVariant>> FindPropertyEList(XQueryObject& query, const QList<QString>& columns, QList<QString>& names);
    QList<QVariant> FindNameList(const QString& name, const QVariant& value);
    int GetCountByMonth(XQueryObject& query, const QDate& date);
    int GetCountByMonth(const QString& name, const QVariant& value, const QDate& date);

    // ------------------------------------------------------------ saves
    void Save(T* entity, bool notify);
    bool Save(T* entity, bool notify, XInfo& info);
    void Save(T& entity, bool notify) { Save(&entity, notify); }
    void SaveList(QList<T*>& list, bool notify);
    bool SaveList(QList<T*>& list, bool notify, XInfo& info);
    void SaveById(T* entity, bool update, bool notify);
    bool SaveById(T* entity, bool update, bool notify, XInfo& info);
    void SaveById(T& entity, bool update, bool notify) { SaveById(&entity, update, notify); }
    void SaveById(QList<T*>& list, bool update, bool notify);

    // ------------------------------------------------------------ column updates
    void Update(const QList<QString>& columns, const QList<QVariant>& values, XQueryObject& query, bool notify);
    bool Update(const QList<QString>& columns, const QList<QVariant>& values, XQueryObject& query, bool notify,
                XInfo& info);
    void Update(const QList<QString>& columns, const QList<QVariant>& values, const QString& name,
                const QVariant& value, bool notify);
    void Update(const QList<QString>& columns, const QList<QVariant>& values, const QString& id, bool notify);
    void Update(const QList<QString>& columns, const QList<QVariant>& values, bool notify);
    void Update(const QList<QString>& columns, T* entity, bool notify);
    void Update(const QString& column, const QVariant& value, XQueryObject& query, bool notify);
    void Update(const QString& column, const QVariant& value, const QString& id, bool notify);
    void Update(const QString& column, const QVariant& value, const QString& name, const QVariant& where, bool notify);
    void Update(const QString& column, const QVariant& value, const QString& name, const QVariant& where,
                const QString& name2, const QVariant& value2, bool notify);
    void Update(const QString& column, const QVariant& value, const QList<QVariant>& ids, bool notify);
    void UpdateAppend(XQueryObject& query, const QList<QString>& columns, const QList<QString>& values, bool notify);
    bool UpdateAppend(XQueryObject& query, const QList<QString>& columns, const QList<QString>& values, bool notify,
                      XInfo& info);
    void UpdateAppend(const QString& id, const QString& column, const QString& text, bool notify);
    void UpdateIncrease(const QString& name, const QVariant& value, const QString& column, bool notify);
    bool UpdateIncrease(const QString& name, const QVariant& value, const QString& column, bool notify, XInfo& info);

    // ------------------------------------------------------------ deletes
    void Remove(XQueryObject& query, bool notify);
    bool Remove(XQueryObject& query, bool notify, XInfo& info);
    void Remove(const QList<QVariant>& ids, bool notify);
    void Remove(const QString& name, const QVariant& value, bool notify);
    void Remove(const QString& id, bool notify);
    void RemoveIn(const QString& name, const QList<QVariant>& values, bool notify);
    void RemoveExclude(const QString& name, const QVariant& value, const QList<QVariant>& ids, bool notify);
    void RemoveExclude(const QString& name, const QVariant& value, const QString& name2, const QList<QVariant>& values,
                       bool notify);
    void RemoveExclude(const QString& name, const QString& value, const QList<T*>& entities, bool notify);
    void RemoveByMainTab(const QString& column, const QString& table, const QString& main,
                         const QList<QVariant>& values, bool notify);
    bool RemoveByMainTab(const QString& column, const QString& table, const QString& main,
                         const QList<QVariant>& values, bool notify, XInfo& info);

    // ------------------------------------------------------------ copies
    // The new id; an empty text when the copy failed.
    QVariant Clone(const QVariant& id, const QVector<XReplace>& replace, bool notify);
    QVariant Clone(const QVariant& id, const QVector<XReplace>& replace, bool notify, XInfo& info);
    QList<QVariant> Clone(const QList<QVariant>& ids, const QVector<XReplace>& replace, bool notify);

protected:
    // Announces every row the query matches, one signal per row in load order.
    void BeginSendChanged(XQueryObject& query);
    void BeginSendChanged(const QList<QString>& ids);
    void BeginSendChanged(const QString& id);
    void BeginSendChanged(const QString& property, const QVariant& value);

    // Not owned: the repository is a process-wide singleton that outlives its service.
    XBaseRepository<T>* repository_;

private:
    static XQueryObject Where(const QString& name, const QVariant& value);
    static XQueryObject Where(const QString& name, const QVariant& value, const QString& name2, const QVariant& value2);
    static XQueryObject WhereIn(const QString& name, const QList<QVariant>& values);
    static XQueryObject WhereEqualOrIn(const QString& name, const QList<QVariant>& values);
    static void SetOrder(XQueryObject& query, const QString& order, bool desc);
    static void SetLimit(XQueryObject& query, int begin, int count);
    static QList<QVariant> ToVariants(const QVector<QString>& values);

    QList<T*> Load(XQueryObject& query, XInfo* info);
    // Rule L: flag true; nothing found keeps the list and sets the "no information" message. A
    // failed statement leaves the flag false with the failure text instead.
    void FillResult(XQueryObject& query, XResult<T>& result);
    void GetExtreme(XQueryObject& query, const QString& column, XResult<T>& result, bool max);
    QList<T*> FromValueRows(XQueryObject& query, const QList<QString>& columns);
    QList<QString> GetColumnsExcept(const QList<QString>& columns) const;
    T* TakeFirst(QList<T*>& list);
    // The ids of the rows a write is about to change; empty when they cannot be read.
    QList<QString> ReadIds(const XQueryObject& query, const QString& column = QStringLiteral("id"));
    void SendEach(const QList<QString>& ids);
    // Runs `work` on context's event loop, never after context is gone.
    static void Post(QObject* context, std::function<void()> work);
    // Network mode: runs `work` on the thread of `receiver` once a reply is in; nothing when the
    // receiver is gone.
    static void Deliver(const QPointer<QObject>& receiver, std::function<void()> work);
    // Entities on their way from a reply to a callback: deleted unless the callback took them.
    struct XPendingList
    {
        QList<T*> list;
        ~XPendingList() { XBeanTool::ClearEntityList(list); }
    };
};

} // namespace qav::core
