// The names by id that lists show for the records a row refers to.
#include "ui/view/x_name_lookup.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "x_application.h"

using qav::entity::customer::XCustomerEntity;

namespace qav::ui::view {

// Merges names from three sources into names_, the one map that Name and GetNames answer from.
// Learn rebuilds that map, sends the ids still without a name to the reader, and files each answer
// in read_ or gone_ for later calls. own_ and read_ outlive the rebuild, so a name put into names_
// alone would be lost at the next Learn.
XNameLookup::XNameLookup(Reader reader, AtHand atHand) : reader_(std::move(reader)), atHand_(std::move(atHand))
{
    if (atHand_)
        names_ = atHand_();
}

XNameLookup XNameLookup::Customers(const QString& enterpriseId, std::function<QString(XCustomerEntity*)> nameOf)
{
    // The default must be set before the two lambdas below copy nameOf, or they would hold an
    // empty function.
    if (!nameOf)
        nameOf = [](XCustomerEntity* customer) { return customer->GetName(); };
    return XNameLookup(Of<XCustomerEntity>(qav::service::customer::XCustomerService::GetService(), nameOf),
                       [enterpriseId, nameOf] {
                           QMap<QVariant, QString> names;
                           // The enterprise is looked up at each call, not captured, so when
                           // another one is current this yields no names and its customers' ids go
                           // to the reader.
                           auto* enterprise = qav::X_APPLICATION.enterprise;
                           if (enterprise && enterprise->GetId() == enterpriseId)
                               for (XCustomerEntity* customer : enterprise->GetCustomerList())
                                   if (customer)
                                       names.insert(QVariant(customer->GetId()), nameOf(customer));
                           return names;
                       });
}

XNameLookup XNameLookup::Users()
{
    using qav::entity::basics::XUsersEntity;
    return XNameLookup(Of<XUsersEntity>(qav::service::basics::XUsersService::GetService(),
                                        [](XUsersEntity* user) { return user->GetName(); },
                                        {QStringLiteral("id"), QStringLiteral("name")}));
}

// Works on its own copy of choices, so the caller's map stays as it was.
QMap<QVariant, QString> XNameLookup::With(QMap<QVariant, QString> choices, const QVariant& id) const
{
    if (!choices.contains(id) && read_.contains(id))
        choices.insert(id, read_.value(id));
    return choices;
}

void XNameLookup::Insert(const QVariant& id, const QString& name)
{
    // own_ carries the name through later rebuilds; names_ makes it visible before the next Learn.
    own_.insert(id, name);
    names_.insert(id, name);
}

bool XNameLookup::Learn(const QList<QVariant>& ids, qav::core::XInfo& info)
{
    // What is at hand now is fresher than an earlier read; the view's own choices come first.
    names_ = read_;
    if (atHand_) {
        const QMap<QVariant, QString> atHand = atHand_();
        for (auto it = atHand.cbegin(); it != atHand.cend(); ++it)
            names_.insert(it.key(), it.value());
    }
    // Inserted last because QMap::insert replaces an existing value.
    for (auto it = own_.cbegin(); it != own_.cend(); ++it)
        names_.insert(it.key(), it.value());

    QList<QVariant> unknown;
    QSet<QString> asked;
    for (const QVariant& id : ids) {
        const QString text = id.toString();
        // Ids are compared as text: with a unknown and b known, the ids a, a, b and an empty one
        // leave just a to read.
        if (text.isEmpty() || text == qav::core::NULL_STRING || names_.contains(QVariant(text)) || gone_.contains(text)
            || asked.contains(text))
            continue;
        asked.insert(text);
        unknown << QVariant(text);
    }
    if (unknown.isEmpty() || !reader_)
        return true;
    QMap<QVariant, QString> found;
    // A failure leaves read_ and gone_ as they were, though names_ is already rebuilt.
    if (!reader_(unknown, found, info)) {
        info.SetError();
        return false;
    }
    for (const QVariant& id : unknown) {
        if (!found.contains(id)) {
            // This only stops further reads; the id still gets a name if it turns up at hand or
            // through Insert.
            gone_.insert(id.toString());
            continue;
        }
        read_.insert(id, found.value(id));
        names_.insert(id, found.value(id));
    }
    return true;
}

} // namespace qav::ui::view
