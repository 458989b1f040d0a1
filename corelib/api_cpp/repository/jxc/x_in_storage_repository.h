// Repository of the stock-in documents.
#pragma once
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_in_storage_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XInStorageEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XInStorageEntity; the generic members serve it.
class QAV_CORE_API XInStorageRepository : public qav::core::XBaseRepository<qav::entity::jxc::XInStorageEntity>
{
public:
    ~XInStorageRepository() override;
    static XInStorageRepository& GetRepository();

    // New copies (the caller owns them) of the enterprise's documents in review on which the user
    // has recorded no decision yet, each once. The form with `info` tells a failed read from none.
    QList<qav::entity::jxc::XInStorageEntity*> GetAllBySubmitAndUsers(const QString& enterpriseId, const QString& usersId);
    QList<qav::entity::jxc::XInStorageEntity*> GetAllBySubmitAndUsers(const QString& enterpriseId, const QString& usersId,
                                                           qav::core::XInfo& info);

private:
    XInStorageRepository();
};

} // namespace qav::repository::jxc
