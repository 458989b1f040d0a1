// Repository of the stock-out documents.
#pragma once
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_h/repository/x_base_repository_decl.h"

namespace qav::core {
class XInfo;
}

// Compiled once, in x_out_storage_repository.cpp.
extern template class qav::core::XBaseRepository<qav::entity::jxc::XOutStorageEntity>;

namespace qav::repository::jxc {

// Process-wide repository of XOutStorageEntity; the generic members serve it.
class QAV_CORE_API XOutStorageRepository : public qav::core::XBaseRepository<qav::entity::jxc::XOutStorageEntity>
{
public:
    ~XOutStorageRepository() override;
    static XOutStorageRepository& GetRepository();

    // New copies (the caller owns them) of the enterprise's documents in review on which the user
    // has recorded no decision yet, each once. The form with `info` tells a failed read from none.
    QList<qav::entity::jxc::XOutStorageEntity*> GetAllBySubmitAndUsers(const QString& enterpriseId, const QString& usersId);
    QList<qav::entity::jxc::XOutStorageEntity*> GetAllBySubmitAndUsers(const QString& enterpriseId, const QString& usersId,
                                                           qav::core::XInfo& info);

private:
    XOutStorageRepository();
};

} // namespace qav::repository::jxc
