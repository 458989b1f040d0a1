// The steps every QueryParam of a service shares: collecting link values, attaching loaded rows.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_query_object.h"
#include "api_h/service/x_result.h"
#include <QList>
#include <QVariant>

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
        QList<QVariant> values;
        for (T* entity : entities) {
            const QVariant value = entity->property(name);
            if (value.toString() != NULL_STRING && !values.contains(value))
                values.append(value);
        }
        return values;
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

    // Loads the rows of one relation into `rows` (owned by the caller): "column IN values", or the
    // query. False when the statement failed; the caller then leaves its parents' lists as they
    // were, since a failed read is not a relation without rows. No statement for empty values.
    template <typename C, typename Service>
    static bool Load(Service& service, const QString& column, const QList<QVariant>& values, QList<C*>& rows)
    {
        if (values.isEmpty())
            return true;
        XResult<C> result;
        service.GetAll(column, values, result);
        rows.swap(result.list);
        return result.isResult;
    }
    template <typename C, typename Service>
    static bool Load(Service& service, XQueryObject& query, QList<C*>& rows)
    {
        XResult<C> result;
        service.GetAll(query, result);
        rows.swap(result.list);
        return result.isResult;
    }

    // For each parent in order, the loaded rows whose link column is the parent's id, scanned from
    // the last to the first, are taken out of `loaded` and handed to `set` (also an empty list).
    // A row goes to the first matching parent; what is left stays in `loaded` for the caller.
    template <typename P, typename C, typename Setter>
    static void Distribute(const QList<P*>& parents, QList<C*>& loaded, const char* linkColumn, Setter set)
    {
        for (P* parent : parents) {
            QList<C*> own;
            for (int i = loaded.size() - 1; i >= 0; --i) {
                if (loaded.at(i)->property(linkColumn).toString() == parent->GetId())
                    own.append(loaded.takeAt(i));
            }
            set(parent, own);
        }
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
};

} // namespace qav::core
