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
#include <type_traits>

namespace qav::core {

// Attaches rows loaded for a list of parents in one query per relation: to-many rows are handed
// to the parents by their link column, to-one rows are copied to each parent that names them.
class XRelationLoader
{
public:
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
        query.AppendParam(XQueryParam(linkColumn, XQPO_IN, ids, true));
        XResult<C> result;
        service.GetAll(query, result);
        if (!result.isResult)
            return false;
        service.QueryParam(result.list, nested);
        const QByteArray link = linkColumn.toLatin1();
        Distribute(parents, result.list, link.constData(), set);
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
        query.AppendParam(XQueryParam(QStringLiteral("id"), XQPO_IN, keys, true));
        XResult<C> result;
        service.GetAll(query, result);
        if (!result.isResult)
            return false;
        service.QueryParam(result.list, nested);
        // Indexed once by id (the first row of an id wins), so the work grows with parents plus rows.
        QHash<QString, C*> byId;
        byId.reserve(result.list.size());
        for (C* row : result.list) {
            if (!byId.contains(row->GetId()))
                byId.insert(row->GetId(), row);
        }
        XBeanTool::XPropertyReader key(keyProperty);
        for (P* parent : parents) {
            if (C* found = byId.value(key.Text(parent), nullptr))
                set(parent, found->Clone());
        }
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
        QSet<C*> taken;
        for (P* parent : parents) {
            // A parent without an id (the null marker) owns no rows, not those that name no parent.
            QList<C*> own;
            if (parent->GetId() != NULL_STRING)
                own = byLink.take(parent->GetId());
            for (C* row : own)
                taken.insert(row);
            set(parent, own);
        }
        QList<C*> left;
        for (C* row : loaded) {
            if (!taken.contains(row))
                left.append(row);
        }
        loaded.swap(left);
    }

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
};

} // namespace qav::core
