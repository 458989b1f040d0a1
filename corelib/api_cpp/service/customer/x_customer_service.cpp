// Service of the customers.
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/repository/customer/x_customer_repository.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::customer {

using qav::core::XRelationLoader;
using qav::entity::customer::XCustomerEntity;
using qav::entity::customer::XProjectEntity;

// The constructor is private, so GetService is the one place that builds the service, and the base
// class works on the repository passed here.
XCustomerService::XCustomerService() : XBaseService(qav::repository::customer::XCustomerRepository::GetRepository()) {}
XCustomerService::~XCustomerService() = default;

XCustomerService& XCustomerService::GetService()
{
    // Built on the first call, and C++ guarantees that this happens once even when several threads
    // arrive together.
    static XCustomerService service;
    return service;
}

// Each key is tested on its own, so one call may load several relations; only the project list and
// the bare project count exclude each other.
void XCustomerService::QueryParam(const QList<XCustomerEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // It must be a named local declared before the loads: it lives until the method returns, so it
    // also covers the states that the setters below may change.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using qav::entity::jxc::XCollectionEntity;
    using qav::entity::jxc::XJxcClassifyEntity;
    // No early return for no customers: the count is read (noted) for none as well, so that a list
    // opened without customers follows the projects written after it opened. The other loads read
    // nothing for no customers.
    const QString link = QStringLiteral("customer_id");
    // This key wins over "projectNum": the loaded projects already give the number, so with both
    // keys the separate count is not read.
    if (params.contains(QStringLiteral("customerP"))) {
        // The projects must not load their customer again.
        QMap<QString, QVariant> nested = params;
        // The caller's map is const, so the key is taken out of a copy; the remaining keys go on
        // to the project service.
        nested.remove(QStringLiteral("c"));
        XRelationLoader::LoadToMany(entities, XProjectService::GetService(), link, nested,
                                    [](XCustomerEntity* customer, const QList<XProjectEntity*>& own) {
                                        customer->SetProjectList(own);
                                        // Taken from the same rows as the list, so both agree:
                                        // three projects handed over give 3.
                                        customer->SetProjectNum(own.size());
                                    });
    } else if (params.contains(QStringLiteral("projectNum"))) {
        QMap<QString, int> counts;
        qav::core::XInfo info;
        // The counts are used only when the read succeeded; otherwise the customers keep the
        // numbers they had.
        if (XProjectService::GetService().GetNumByCustomer(XRelationLoader::GetPropertyValueList(entities, "id"),
                                                           counts, info)) {
            for (XCustomerEntity* customer : entities) {
                const auto found = counts.constFind(customer->GetId());
                // A customer without an entry is left alone. With counts of {A: 2} and customers A
                // and B, A gets 2 and B keeps its former number.
                if (found != counts.constEnd())
                    customer->SetProjectNum(found.value());
            }
        }
    }
    if (params.contains(QStringLiteral("jxcClassify"))) {
        // The empty map means that no further relations are asked of the classifications.
        XRelationLoader::LoadToOne(entities, qav::service::jxc::XJxcClassifyService::GetService(), "jxcClassify_id",
                                   QMap<QString, QVariant>(),
                                   [](XCustomerEntity* customer, XJxcClassifyEntity* classify) {
                                       customer->SetJxcClassifyEntity(classify);
                                   });
    }
    if (params.contains(QStringLiteral("customerC"))) {
        // As with the classification, the caller's keys stop here and the collections are loaded
        // without relations of their own.
        XRelationLoader::LoadToMany(entities, qav::service::jxc::XCollectionService::GetService(), link,
                                    QMap<QString, QVariant>(),
                                    [](XCustomerEntity* customer, const QList<XCollectionEntity*>& own) {
                                        customer->SetCollectionList(own);
                                    });
    }
}

} // namespace qav::service::customer

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::customer::XCustomerEntity>;
