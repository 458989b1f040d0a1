// Service of the stock-in documents.
#pragma once
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_h/service/x_base_service_decl.h"

namespace qav::entity::basics {
class XUsersEntity;
}

// Compiled once, in x_in_storage_service.cpp.
extern template class qav::core::XBaseService<qav::entity::jxc::XInStorageEntity>;

namespace qav::service::jxc {

// Process-wide service of XInStorageEntity with its approver routing.
class QAV_CORE_API XInStorageService : public qav::core::XBaseService<qav::entity::jxc::XInStorageEntity>
{
public:
    ~XInStorageService() override;
    static XInStorageService& GetService();

    // Key "isi": the document's lines, replacing (and deleting) those held before, also when none
    // is found. Nothing for an empty map; otherwise every document ends in the loaded state.
    void QueryParam(const QList<qav::entity::jxc::XInStorageEntity*>& entities, const QMap<QString, QVariant>& params) override;

    // The approver asked next about the receipt (a copy the caller owns), never `excludedUsersId`:
    // the 823 holders with a parameter, by its sort number (ties keep the users service's order);
    // a holder with any record on the receipt since its current submission is passed over, so a
    // resubmitted receipt is reviewed again from the start. Null: nobody is asked. A failed read
    // gives null with false in `info`: the caller must not pass the document then.
    qav::entity::basics::XUsersEntity* GetNextExamineUsers(const QString& excludedUsersId,
                                                           qav::entity::jxc::XInStorageEntity* entity,
                                                           qav::core::XInfo& info);
    // The same without the failure report; a failed read is logged as a warning.
    qav::entity::basics::XUsersEntity* GetNextExamineUsers(const QString& excludedUsersId,
                                                           qav::entity::jxc::XInStorageEntity* entity);
    // The approver's inbox: copies of the enterprise's documents in review (status 1) whose approver
    // asked now is `usersId` (the walk of GetNextExamineUsers), without those in `shown`. A failed
    // read gives an empty list with false in `info`.
    QList<qav::entity::jxc::XInStorageEntity*> GetAllBySubmitAndUsers(const QString& enterpriseId, const QString& usersId,
                                                               const QList<qav::entity::jxc::XInStorageEntity*>& shown,
                                                               qav::core::XInfo& info);
    QList<qav::entity::jxc::XInStorageEntity*> GetAllBySubmitAndUsers(const QString& enterpriseId, const QString& usersId,
                                                               const QList<qav::entity::jxc::XInStorageEntity*>& shown);

private:
    XInStorageService();
};

} // namespace qav::service::jxc
