// The steps every QueryParam of a service shares: collecting link values, attaching loaded rows.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_query_object.h"
#include "api_h/service/x_base_service_decl.h"
#include "api_h/service/x_result.h"
#include "api_h/tool/x_bean_tool.h"
#include <QHash>
#include <QList>
#include <QMap>
#include <QSet>
#include <QVariant>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace qav::core {

// Attaches rows loaded for a list of parents in one query per relation: to-many rows are handed
// to the parents by their link column, to-one rows are copied to each parent that names them.
//
// Within an XParallelReads scope a relation over many parents is read in parts on several threads
// at once (see XParallelReads).
class QAV_CORE_API XRelationLoader
{
public:
    // While one lives, LoadToMany and LoadToOne on the constructing thread read a relation over
    // many parents (at least twice GetReadPartSize ids) in parts of GetReadPartSize parents, one
    // statement per part, the parts taken one by one by the calling thread and by threads of their
    // own, each with that thread's own connection, and the nested QueryParam of each part's rows
    // runs on the thread that read them; the parts' rows are then put together in part order.
    // Each parent's rows come from one part, in the order the statement gives them, so every
    // parent gets what one statement would give it. The records the parts make are owned by their
    // parents as usual; they are plain data (the threads end with the load).
    //
    // Only for loads whose every nested key reads plain records (no network, no pictures, no
    // widgets), and only where the other threads see what the calling thread sees: no part is
    // split off inside a transaction of the calling thread (its uncommitted rows are its own),
    // with the cloud service as data source, with an in-memory database, for a query with a
    // limit, grouping, having or joins, or inside a part. The threads come from one process-wide
    // allowance (the cores less one, at most 15), so nested or concurrent scopes never start more;
    // a load that finds none free reads its parts on the calling thread, and takes threads that
    // other loads give back while parts are left. On a single core nothing is split.
    class QAV_CORE_API XParallelReads
    {
    public:
        XParallelReads();
        ~XParallelReads();
        XParallelReads(const XParallelReads&) = delete;
        XParallelReads& operator=(const XParallelReads&) = delete;

    private:
        bool previous_;
    };

    // Runs every load of `loads`: where other threads see what the calling thread sees (see
    // XParallelReads), each but the first on a thread of its own, inside an XParallelReads scope
    // there, the first on the calling thread, and returns when all have ended (rethrowing the first
    // exception); elsewhere one after the other on the calling thread. The loads must touch
    // different data. These threads are not taken from the parts' allowance (they are few).
    static void RunSideBySide(const std::vector<std::function<void()>>& loads);

    // The fewest parents a part is split off for (2,000); tests lower it to split small fixtures.
    static int GetReadPartSize();
    static void SetReadPartSize(int size);

    // The values of a property in list order, each once, the null marker left out.
    template <typename T>
    static QList<QVariant> GetPropertyValueList(const QList<T*>& entities, const char* name)
    {
        return XBeanTool::GetPropertyValueList(entities, QString::fromLatin1(name));
    }

    // One to-many relation of QueryParam: the children whose `linkColumn` is IN the parents' ids
    // (with the further conditions and order of `query`) are read in one statement, handed to the
    // related service's QueryParam with `nested`, and then given to each parent in list order with
    // `set(parent, children)` (the parent takes ownership; also an empty list). A parent listed twice
    // gets its children the first time and an empty list the second. Children no parent takes are
    // deleted. False when the statement failed: the repository has reported it through
    // SendErrorInfo and no parent is touched, since a failed read is not a relation without rows.
    template <typename P, typename Service, typename Setter>
    static bool LoadToMany(const QList<P*>& parents, Service& service, const QString& linkColumn,
                           const QMap<QString, QVariant>& nested, Setter set, XQueryObject query = XQueryObject())
    {
        using C = std::remove_pointer_t<decltype(EntityOf(&service))>;
        const QList<QVariant> ids = GetPropertyValueList(parents, "id");
        if (ids.isEmpty())
            return true;
        QList<C*> rows;
        if (!ReadIn(service, query, linkColumn, ids, nested, rows, true))
            return false;
        const QByteArray link = linkColumn.toLatin1();
        Distribute(parents, rows, link.constData(), set);
        XBeanTool::ClearEntityList(rows);
        return true;
    }

    // As LoadToMany, for children that name their parent through a related record rather than a
    // column of their own: `query` joins what `linkColumn` (the condition's column, such as
    // "tbdw.engineering_id") reads, and after the nested QueryParam `linkOf(child)` gives the id
    // of the parent a loaded child belongs to (an empty text: none).
    template <typename P, typename Service, typename LinkOf, typename Setter>
    static bool LoadToManyBy(const QList<P*>& parents, Service& service, const QString& linkColumn,
                             const QMap<QString, QVariant>& nested, LinkOf linkOf, Setter set, XQueryObject query)
    {
        using C = std::remove_pointer_t<decltype(EntityOf(&service))>;
        const QList<QVariant> ids = GetPropertyValueList(parents, "id");
        if (ids.isEmpty())
            return true;
        query.AppendParam(XQueryParam(linkColumn, XQPO_IN, ids, true));
        XResult<C> result;
        service.GetAll(query, result);
        if (!result.isResult)
            return false;
        service.QueryParam(result.list, nested);
        DistributeBy(parents, result.list, linkOf, set);
        return true;
    }

    // One to-one relation of QueryParam: the entities whose id is IN the parents' values of
    // `keyProperty` (each once, the null marker left out) are read in one statement and handed to
    // the related service's QueryParam with `nested`; each parent whose key names one of them gets
    // its own copy by Clone through `set(parent, copy)`; other parents stay as they were. `query`
    // may add conditions (an enterprise). False, nothing touched, when the statement failed
    // (reported by the repository).
    template <typename P, typename Service, typename Setter>
    static bool LoadToOne(const QList<P*>& parents, Service& service, const char* keyProperty,
                          const QMap<QString, QVariant>& nested, Setter set, XQueryObject query = XQueryObject())
    {
        using C = std::remove_pointer_t<decltype(EntityOf(&service))>;
        const QList<QVariant> keys = GetPropertyValueList(parents, keyProperty);
        if (keys.isEmpty())
            return true;
        QList<C*> rows;
        if (!ReadIn(service, query, QStringLiteral("id"), keys, nested, rows, false))
            return false;
        // Indexed once by id (the first row of an id wins), so the work grows with parents plus rows.
        QHash<QString, C*> byId;
        byId.reserve(rows.size());
        for (C* row : rows) {
            if (!byId.contains(row->GetId()))
                byId.insert(row->GetId(), row);
        }
        XBeanTool::XPropertyReader key(keyProperty);
        for (P* parent : parents) {
            if (C* found = byId.value(key.Text(parent), nullptr))
                set(parent, found->Clone());
        }
        XBeanTool::ClearEntityList(rows);
        return true;
    }

    // "column IN values", optionally within one enterprise.
    static XQueryObject WhereIn(const QString& column, const QList<QVariant>& values,
                                const QVariant& enterpriseId = QVariant())
    {
        XQueryObject query;
        if (enterpriseId.isValid())
            query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), XQPO_EQUAL, enterpriseId, true));
        query.AppendParam(XQueryParam(column, XQPO_IN, values, true));
        return query;
    }

    // For each parent in order, the loaded rows whose link column is the parent's id, scanned from
    // the last to the first, are taken out of `loaded` and handed to `set` (also an empty list).
    // A row goes to the first matching parent; what is left stays in `loaded` for the caller. The
    // rows are grouped by link once, so the work grows with parents plus rows, not their product.
    template <typename P, typename C, typename Setter>
    static void Distribute(const QList<P*>& parents, QList<C*>& loaded, const char* linkColumn, Setter set)
    {
        XBeanTool::XPropertyReader link(linkColumn);
        DistributeBy(parents, loaded, [&link](C* row) { return link.Text(row); }, set);
    }

    // Distribute with the parent id of each row given by `linkOf(row)`.
    template <typename P, typename C, typename LinkOf, typename Setter>
    static void DistributeBy(const QList<P*>& parents, QList<C*>& loaded, LinkOf linkOf, Setter set)
    {
        QHash<QString, QList<C*>> byLink;
        for (int i = loaded.size() - 1; i >= 0; --i)
            byLink[linkOf(loaded.at(i))].append(loaded.at(i));
        for (P* parent : parents) {
            // A parent without an id (the null marker) owns no rows, not those that name no parent.
            QList<C*> own;
            if (parent->GetId() != NULL_STRING)
                own = byLink.take(parent->GetId());
            set(parent, own);
        }
        // What no parent took is what is still filed (usually nothing), kept in its load order.
        if (byLink.isEmpty()) {
            loaded.clear();
            return;
        }
        QSet<C*> untaken;
        for (const QList<C*>& rows : qAsConst(byLink))
            for (C* row : rows)
                untaken.insert(row);
        QList<C*> left;
        for (C* row : qAsConst(loaded)) {
            if (untaken.contains(row))
                left.append(row);
        }
        loaded.swap(left);
    }

    // Opens every QueryParam: through the attaching of relations to `entities`, on every way out,
    // each record keeps its persistence state and its changed columns. The setters the load calls
    // on them are no user's change: while it lives a loaded or changed record is held as new,
    // which records no changed column; at its end each has its own state back. So a new record
    // stays new (its insert is still to come), a changed one keeps the columns its user changed, a
    // loaded one stays loaded (the rows a load reads are loaded when they reach it), and one
    // deleted or to delete stays so. A state the load itself gave a held record stands. The load
    // must not delete the records it was given.
    class QAV_CORE_API XKeptStates
    {
    public:
        template <typename T>
        explicit XKeptStates(const QList<T*>& entities)
        {
            kept_.reserve(size_t(entities.size()));
            for (T* entity : entities)
                Hold(entity);
        }
        ~XKeptStates();
        XKeptStates(const XKeptStates&) = delete;
        XKeptStates& operator=(const XKeptStates&) = delete;

    private:
        void Hold(XBaseEntity* entity);

        std::vector<std::pair<XBaseEntity*, XEntityState>> kept_;
    };

    // The first loaded row with that id, or null.
    template <typename C>
    static C* FindById(const QList<C*>& loaded, const QString& id)
    {
        for (C* row : loaded) {
            if (row->GetId() == id)
                return row;
        }
        return nullptr;
    }

private:
    // The entity type of a service, deduced from its XBaseService base.
    template <typename T>
    static T* EntityOf(XBaseService<T>*);

    // The rows of `service` whose `column` is IN `values` (with the conditions of `query`), with
    // their nested relations loaded: one statement, or within an XParallelReads scope one per part
    // (see there). A relation over few parents that `manyRows` may give many rows is first asked for
    // its rows' ids in the statement's order; when they are many, parts read the rows by id and the
    // rows are put in that order. False, nothing kept, when a statement failed (each reported by
    // its repository).
    template <typename Service, typename C>
    static bool ReadIn(Service& service, const XQueryObject& query, const QString& column,
                       const QList<QVariant>& values, const QMap<QString, QVariant>& nested, QList<C*>& rows,
                       bool manyRows)
    {
        XQueryObject whole = query;
        whole.AppendParam(XQueryParam(column, XQPO_IN, values, true));
        int parts = TakeReadParts(values.size(), query);
        QList<QVariant> rowIds;
        if (parts <= 1 && manyRows && GetIsRowSplitWorth(values.size(), query)) {
            XInfo info;
            rowIds = service.FindProperty(whole, QStringLiteral("id"), info);
            if (!info.GetIsFunResult())
                return false;
            parts = TakeRowParts(rowIds);
        }
        if (parts <= 1) {
            XResult<C> result;
            service.GetAll(whole, result);
            if (!result.isResult)
                return false;
            service.QueryParam(result.list, nested);
            rows.swap(result.list);
            return true;
        }
        const QList<QVariant>& split = rowIds.isEmpty() ? values : rowIds;
        std::unique_ptr<XResult<C>[]> results(new XResult<C>[size_t(parts)]);
        RunReadParts(parts, [&](int part) {
            const int from = int(qint64(split.size()) * part / parts);
            const int to = int(qint64(split.size()) * (part + 1) / parts);
            // Parts by id leave the link condition out (it is checked on the rows below): the ids
            // were read under it, and SQLite, which keeps no statistics here, would walk the link
            // column's index through every row of the few parents for each part (all parts
            // together growing with the square of the rows) where the id index finds each row.
            XQueryObject own = query;
            own.AppendParam(XQueryParam(rowIds.isEmpty() ? column : QStringLiteral("id"), XQPO_IN,
                                        split.mid(from, to - from), true));
            XResult<C>& result = results[size_t(part)];
            service.GetAll(own, result);
            if (result.isResult)
                service.QueryParam(result.list, nested);
        });
        bool ok = true;
        for (int part = 0; part < parts; ++part)
            ok = ok && results[size_t(part)].isResult;
        if (!ok)
            return false;
        for (int part = 0; part < parts; ++part) {
            rows.append(results[size_t(part)].list);
            results[size_t(part)].list.clear();
        }
        if (!rowIds.isEmpty()) {
            // In the order of the ids; a row gone between the two reads is simply not there, nor
            // is one whose link no longer names one of the few parents.
            QSet<QString> parents;
            for (const QVariant& value : values)
                parents.insert(value.toString());
            XBeanTool::XPropertyReader link(column.toLatin1());
            QHash<QString, C*> byId;
            byId.reserve(rows.size());
            for (C* row : qAsConst(rows))
                byId.insert(row->GetId(), row);
            QList<C*> ordered;
            ordered.reserve(rows.size());
            for (const QVariant& id : qAsConst(rowIds)) {
                C* row = byId.value(id.toString(), nullptr);
                if (row && parents.contains(link.Text(row))) {
                    byId.remove(id.toString());
                    ordered.append(row);
                }
            }
            // Rows no id named (a row that came to match in between) are not the statement's.
            for (C* row : byId)
                delete row;
            rows.swap(ordered);
        }
        return true;
    }

    // Whether statements on other threads see the rows the calling thread sees: not inside its
    // transaction, not with the cloud service as data source or an in-memory database.
    static bool GetIsReadableElsewhere();
    // Runs `work(0 .. count - 1)`, the first on the calling thread, each other on a thread of its
    // own, each working for the calling thread (its error scopes see their failures), as a part of
    // a read (`asPart`: no further parts) or with parallel reads on; returns when all have ended and
    // rethrows the first exception. Works a thread cannot be had for run on the calling thread.
    static void RunOnThreads(int count, const std::function<void(int)>& work, bool asPart);
    // Whether a read over `count` parents might be split by its rows' ids (parallel reads on, the
    // query splittable, too few parents for parts of parents).
    static bool GetIsRowSplitWorth(int count, const XQueryObject& query);
    // How many parts rows of these ids (in order) are read in: 1 for too few ids, or for ids not
    // all different (the rows are put in order by id); else as TakeReadParts.
    static int TakeRowParts(const QList<QVariant>& ids);
    // How many parts a read of `count` values is made in: 1 (one statement), or one per part size
    // (at most 256) when the read may be split and the process has threads to give.
    static int TakeReadParts(int count, const XQueryObject& query);
    // Runs `part(0 .. parts - 1)`, each once, on the calling thread and on as many threads of the
    // allowance as are free and have parts left to take (the number grows as other loads give
    // theirs back), each thread a part of the caller's read; returns when all have ended and
    // rethrows the first exception (no part is started after it).
    static void RunReadParts(int parts, const std::function<void(int)>& part);
};

} // namespace qav::core
