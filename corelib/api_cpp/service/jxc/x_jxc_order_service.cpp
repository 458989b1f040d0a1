// Service of the customer orders.
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_jxc_file_repository.h"
#include "api_cpp/repository/jxc/x_jxc_order_repository.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_examine_routing.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/service/jxc/x_jxc_file_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/other/x_query_param.h"
#include <limits>

namespace qav::service::jxc {

// Routes customer orders to their next approver, works out the next running number of a month and
// attaches related records to loaded orders. The routing itself is done by XExamineRouting; this
// service supplies the order's ids, its submit time and the permission number. Numbering reads the
// stored numbers of the month and continues after the largest. QueryParam tests one key per
// relation and loads each for the whole list of orders, handing nested keys to the other services
// where they are wanted.
XJxcOrderService::XJxcOrderService() : XBaseService(qav::repository::jxc::XJxcOrderRepository::GetRepository()) {}
XJxcOrderService::~XJxcOrderService() = default;

XJxcOrderService& XJxcOrderService::GetService()
{
    static XJxcOrderService service;
    return service;
}

qav::entity::basics::XUsersEntity* XJxcOrderService::GetNextExamineUsers(const QString& excludedUsersId,
                                                                qav::entity::jxc::XJxcOrderEntity* entity,
                                                                qav::core::XInfo& info)
{
    // The document is checked before its getters are used below. If the check refuses it, no
    // routing takes place and `info` goes back as the check left it.
    if (!XExamineRouting::CheckDocument(entity, info))
        return nullptr;
    // The submit time limits which decisions count: an order submitted at 10:00, rejected at 11:00
    // and submitted again at 12:00 goes back to the same holder, as the rejection is older than
    // the current submission. The number 828 stands here twice, for the holders and for their sort
    // order, and both places have to change together.
    return XExamineRouting::GetNextUsers(
        excludedUsersId, entity->GetEnterpriseId(), entity->GetId(), {828}, qav::core::XEE_JxcOrder,
        XExamineRouting::XRR_DECIDED, entity->GetSubmitTime(),
        XExamineRouting::SortBuild(828), info);
}

// Null has two meanings here, nobody left to ask and a failed read. A caller that passes the
// document on null needs the overload with `info`.
qav::entity::basics::XUsersEntity* XJxcOrderService::GetNextExamineUsers(const QString& excludedUsersId,
                                                                qav::entity::jxc::XJxcOrderEntity* entity)
{
    qav::core::XInfo info;
    return XExamineRouting::Logged(GetNextExamineUsers(excludedUsersId, entity, info), info);
}

// `number` is written on success only; after a failed read it keeps the value the caller gave it.
bool XJxcOrderService::GetNextNumber(const QString& enterpriseId, const QDate& date, int& number,
                                     qav::core::XInfo& info)
{
    // The month's stored numbers, not their count: a deleted order would make the count repeat a
    // number still in use.
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL,
                                             QVariant(enterpriseId), true));
    // The range is half open: for 17 March it runs from 1 March 00:00 up to, but not including, 1
    // April 00:00. Starting from the first day lets addMonths step cleanly over months of
    // different length and from December into January.
    const QDateTime start(QDate(date.year(), date.month(), 1), QTime(0, 0));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("createtime"), qav::core::XQPO_GREATER_EQUAL,
                                             QVariant(start), true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("createtime"), qav::core::XQPO_LESS,
                                             QVariant(start.addMonths(1)), true));
    // The read reports into its own object, so the test below judges this read alone, whatever the
    // caller's `info` already holds.
    qav::core::XInfo readInfo;
    const QList<QVariant> numbers = FindProperty(query, QStringLiteral("number"), readInfo);
    if (!readInfo.GetIsFunResult()) {
        info.Append(readInfo);
        info.SetError();
        return false;
    }
    const QString prefix = qav::entity::jxc::XJxcOrderEntity::NumberPrefix(date);
    qint64 largest = 0;
    // Counts the orders that have any number text, whatever its prefix; used when no suffix can be
    // continued.
    int numbered = 0;
    for (const QVariant& value : numbers) {
        const QString text = value.toString();
        if (!text.isEmpty())
            ++numbered;
        // Rows are chosen by creation time, not by number, so a text with another prefix can turn
        // up. It has been counted above but cannot raise the largest suffix.
        if (!text.startsWith(prefix))
            continue;
        bool ok = false;
        // The suffix is compared as a number, so 10 ranks above 9, which a text comparison would
        // reverse. An empty suffix, or one with letters in it, leaves `ok` false and is ignored.
        const qint64 suffix = text.mid(prefix.size()).toLongLong(&ok);
        if (ok && suffix > largest)
            largest = suffix;
    }
    // Suffixes 3 and 7 give 8, even though only two orders exist; a month without numbers gives 1.
    // The upper limit keeps the addition inside int: 2147483646 can still be raised by one, while
    // anything larger takes the count instead.
    number = largest > 0 && largest < std::numeric_limits<int>::max() ? int(largest) + 1 : numbered + 1;
    return true;
}

void XJxcOrderService::QueryParam(const QList<qav::entity::jxc::XJxcOrderEntity*>& entities,
                                  const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::core;
    using namespace qav::entity::jxc;
    // An empty map needs no return of its own, as each key test below then fails.
    if (entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("u"))) {
        qav::service::basics::XUsersService::GetService().AttachNamedUsers(
            entities, {"wo_users_id"}, [](XJxcOrderEntity* order, int, qav::entity::basics::XUsersEntity* user) {
                order->SetWoUsersEntity(user);
            });
    }
    if (params.contains(QStringLiteral("joi"))) {
        // The lines would load their order on "jo", which is the order being filled here, so the
        // key is removed. "joim" and "meu" travel on and give the lines their material and unit.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("jo"));
        XRelationLoader::LoadToMany(entities, XJxcOrderItemService::GetService(), QStringLiteral("jxc_order_id"), nested,
                                    [](XJxcOrderEntity* order, const QList<XJxcOrderItemEntity*>& items) {
                                        order->SetItemList(items);
                                    });
    }
    if (params.contains(QStringLiteral("ex"))) {
        XQueryObject query;
        query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
        // The records get a fixed map with the single key "eu" instead of the caller's map, so
        // what is loaded beneath them does not depend on the other keys of this call.
        XRelationLoader::LoadToMany(entities, XExamineService::GetService(), QStringLiteral("source_id"),
                                    XBeanTool::InitLoadMap({QStringLiteral("eu")}),
                                    [](XJxcOrderEntity* order, const QList<XExamineEntity*>& records) {
                                        order->SetExamineList(records);
                                    },
                                    query);
    }
    // Project and engineering job both receive the caller's full map, so keys meant for their
    // services pass through. The customer further down gets an empty map.
    if (params.contains(QStringLiteral("p")))
        XRelationLoader::LoadToOne(entities, qav::service::customer::XProjectService::GetService(), "project_id", params,
                                   [](XJxcOrderEntity* order, qav::entity::customer::XProjectEntity* project) {
                                       order->SetProjectEntity(project);
                                   });
    if (params.contains(QStringLiteral("e")))
        XRelationLoader::LoadToOne(entities, qav::service::customer::XEngineeringService::GetService(), "engineering_id",
                                   params, [](XJxcOrderEntity* order, qav::entity::customer::XEngineeringEntity* job) {
                                       order->SetEngineeringEntity(job);
                                   });
    if (params.contains(QStringLiteral("fs"))) {
        // One grouped query counts for all orders together, instead of one query per order. It is
        // skipped without ids, which would leave the IN condition with an empty list.
        const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "id");
        QMap<QString, int> counts;
        if (!ids.isEmpty()) {
            XQueryObject query;
            // Ids alone are not enough: the kind keeps out attachments that belong to another sort
            // of document.
            query.AppendParam(XQueryParam(QStringLiteral("source_type"), XQPO_EQUAL, XJFE_JxcOrder, true));
            query.AppendParam(XQueryParam(QStringLiteral("source_id"), XQPO_IN, ids, true));
            counts = XJxcFileService::GetService().FindNumByGroup(query, QStringLiteral("source_id"));
        }
        // The grouped result has no entry for an order without attachments, so the default fills
        // the gap: with two files on A and one on C, B is set to 0 rather than keeping an earlier
        // count.
        for (XJxcOrderEntity* order : entities)
            order->SetVouchersNum(counts.value(order->GetId(), 0));
    }
    if (params.contains(QStringLiteral("c")))
        XRelationLoader::LoadToOne(entities, qav::service::customer::XCustomerService::GetService(), "customer_id",
                                   QMap<QString, QVariant>(),
                                   [](XJxcOrderEntity* order, qav::entity::customer::XCustomerEntity* customer) {
                                       order->SetCustomerEntity(customer);
                                   });
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XJxcOrderEntity>;
