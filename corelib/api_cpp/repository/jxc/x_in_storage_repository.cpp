// Repository of the stock-in documents.
#include "api_cpp/repository/jxc/x_in_storage_repository.h"
#include "api_h/repository/x_base_repository.h"
#include "api_cpp/repository/jxc/x_submitted_document_query.h"
#include "api_cpp/repository/x_entity_registry.h"

X_REGISTER_ENTITY(qav::entity::jxc::XInStorageEntity)

namespace qav::repository::jxc {

XInStorageRepository::XInStorageRepository() = default;
XInStorageRepository::~XInStorageRepository() = default;

XInStorageRepository& XInStorageRepository::GetRepository()
{
    static XInStorageRepository repository;
    return repository;
}

QList<qav::entity::jxc::XInStorageEntity*> XInStorageRepository::GetAllBySubmitAndUsers(const QString& enterpriseId,
                                                                     const QString& usersId)
{
    qav::core::XInfo info;
    return GetAllBySubmitAndUsers(enterpriseId, usersId, info);
}

QList<qav::entity::jxc::XInStorageEntity*> XInStorageRepository::GetAllBySubmitAndUsers(const QString& enterpriseId,
                                                                     const QString& usersId, qav::core::XInfo& info)
{
    // Approval records of this document kind carry source type 2.
    return XSubmittedDocumentQuery::Read<qav::entity::jxc::XInStorageEntity>(*this, QStringLiteral("tb_in_storage"), 2, enterpriseId,
                                                                 usersId, info);
}

} // namespace qav::repository::jxc

// The one compiled copy of the generic repository of this entity type (declared extern in the header).
template class qav::core::XBaseRepository<qav::entity::jxc::XInStorageEntity>;
