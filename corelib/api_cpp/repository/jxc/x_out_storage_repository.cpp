// Repository of the stock-out documents.
#include "api_cpp/repository/jxc/x_out_storage_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/jxc/x_submitted_document_query.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XOutStorageEntity)

namespace qav::repository::jxc {

XOutStorageRepository::XOutStorageRepository() = default;
XOutStorageRepository::~XOutStorageRepository() = default;

XOutStorageRepository& XOutStorageRepository::GetRepository()
{
    static XOutStorageRepository repository;
    return repository;
}

QList<qav::entity::jxc::XOutStorageEntity*> XOutStorageRepository::GetAllBySubmitAndUsers(const QString& enterpriseId,
                                                                     const QString& usersId)
{
    qav::core::XInfo info;
    return GetAllBySubmitAndUsers(enterpriseId, usersId, info);
}

QList<qav::entity::jxc::XOutStorageEntity*> XOutStorageRepository::GetAllBySubmitAndUsers(const QString& enterpriseId,
                                                                     const QString& usersId, qav::core::XInfo& info)
{
    // Approval records of this document kind carry source type 3.
    return XSubmittedDocumentQuery::Read<qav::entity::jxc::XOutStorageEntity>(*this, QStringLiteral("tb_out_storage"), 3, enterpriseId,
                                                                 usersId, info);
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XOutStorageEntity>;
