// The names by id that lists show for the records a row refers to (customers, users, brands).
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_h/service/x_base_service.h"
#include "api_h/service/x_result.h"
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>
#include <functional>
#include <utility>

namespace qav::entity::customer {
class XCustomerEntity;
}

namespace qav::ui::view {

// The names a list shows for the records its rows refer to. Three sources, in this order: the
// choices the view gives itself, the records the program has at hand (an enterprise's current
// list, taken again before every lookup, so records made in another view since are choices too),
// and, for an id neither knows, the record read from its service (the till's retail customer,
// a customer made on another computer), read once and kept. An id the service does not find
// belongs to a record that is really gone: it gets no name, so a drop-down shows it as deleted,
// and it is not asked for again.
class XNameLookup
{
public:
    // Reads the records of `ids`: true with the name of each record found in `names`, false with
    // the read's message in `info` when the read failed.
    using Reader = std::function<bool(const QList<QVariant>& ids, QMap<QVariant, QString>& names, qav::core::XInfo& info)>;
    // The names of the records at hand, by id.
    using AtHand = std::function<QMap<QVariant, QString>()>;

    XNameLookup() = default;
    explicit XNameLookup(Reader reader, AtHand atHand = {});

    // A reader of the records of `service`, each named by `nameOf`; with `columns` only those
    // columns are read (the records' other columns are not the list's business).
    template <typename T>
    static Reader Of(qav::core::XBaseService<T>& service, std::function<QString(T*)> nameOf,
                     const QList<QString>& columns = {})
    {
        qav::core::XBaseService<T>* from = &service;
        return [from, nameOf, columns](const QList<QVariant>& ids, QMap<QVariant, QString>& names,
                                       qav::core::XInfo& info) {
            qav::core::XResult<T> read;
            if (columns.isEmpty())
                from->GetAll(ids, read);
            else
                from->GetAllByProperty(ids, columns, read);
            if (!read.isResult) {
                info.Append(read.info);
                return false;
            }
            for (T* entity : read.list)
                if (entity)
                    names.insert(QVariant(entity->GetId()), nameOf(entity));
            return true;
        };
    }

    // The records of `service` by name: `known` taken for good, the others read from the service.
    template <typename T>
    static XNameLookup ByName(qav::core::XBaseService<T>& service, const QList<T*>& known = {})
    {
        XNameLookup names(Of<T>(service, [](T* entity) { return entity->GetName(); }));
        for (const T* entity : known)
            if (entity)
                names.Insert(QVariant(entity->GetId()), entity->GetName());
        return names;
    }

    // The customers (suppliers too), named by `nameOf` (their names without it): those of the
    // current enterprise of `enterpriseId` at hand, the others read from the customer service.
    static XNameLookup Customers(const QString& enterpriseId,
                                 std::function<QString(qav::entity::customer::XCustomerEntity*)> nameOf = {});
    // The users by name, read from the user service (their ids and names only).
    static XNameLookup Users();

    // Takes `id` as named `name` for good: a choice of the view's own (the null marker's "请选择")
    // or a record it read itself.
    void Insert(const QVariant& id, const QString& name);
    // Takes the records at hand again, then reads the names of those of `ids` that are neither
    // known nor known to be gone (the null marker and empty ids are never read). False with the
    // read's message, as an error, when the read failed: those ids stay unknown and are asked for
    // again the next time.
    bool Learn(const QList<QVariant>& ids, qav::core::XInfo& info);
    // The same for the ids that `idOf` (a getter such as &XJxcOrderEntity::GetCustomerId) gives
    // of each of `records`.
    template <typename T, typename IdOf>
    bool Learn(const QList<T*>& records, IdOf idOf, qav::core::XInfo& info)
    {
        QList<QVariant> ids;
        for (const T* record : records)
            if (record)
                ids << QVariant(std::invoke(idOf, record));
        return Learn(ids, info);
    }
    // The name of `id`, empty when it is not known.
    QString Name(const QVariant& id) const { return names_.value(id); }
    // Every known id with its name: the choices of a drop-down.
    const QMap<QVariant, QString>& GetNames() const { return names_; }
    // A row's own `choices` with its value `id` among them when that was read from the service
    // (the job of a project made since the list opened); a value the view had at hand but left
    // out of the row's choices stays out.
    QMap<QVariant, QString> With(QMap<QVariant, QString> choices, const QVariant& id) const;

private:
    Reader reader_;
    AtHand atHand_;
    QMap<QVariant, QString> own_;  // given by the view
    QMap<QVariant, QString> read_; // read from the service
    QSet<QString> gone_;           // not found by the service
    QMap<QVariant, QString> names_;
};

} // namespace qav::ui::view
