// Service of the customers.
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/repository/customer/x_customer_repository.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::customer {

XCustomerService::XCustomerService() : XBaseService(qav::repository::customer::XCustomerRepository::GetRepository()) {}
XCustomerService::~XCustomerService() = default;

XCustomerService& XCustomerService::GetService()
{
    static XCustomerService service;
    return service;
}

void XCustomerService::QueryParam(const QList<qav::entity::customer::XCustomerEntity*>& entities,
                                  const QMap<QString, QVariant>& params)
{
    using qav::entity::customer::XCustomerEntity;
    using qav::entity::jxc::XJxcClassifyEntity;
    if (!params.contains(QStringLiteral("jxcClassify")))
        return;
    qav::core::XRelationLoader::LoadToOne(entities, qav::service::jxc::XJxcClassifyService::GetService(),
                                          "jxcClassify_id", QMap<QString, QVariant>(),
                                          [](XCustomerEntity* customer, XJxcClassifyEntity* classify) {
                                              customer->SetJxcClassifyEntity(classify);
                                          });
}

} // namespace qav::service::customer
