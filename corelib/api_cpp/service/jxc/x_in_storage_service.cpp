// Service of the stock-in documents.
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_in_storage_repository.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_examine_routing.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

XInStorageService::XInStorageService() : XBaseService(qav::repository::jxc::XInStorageRepository::GetRepository()) {}
XInStorageService::~XInStorageService() = default;

XInStorageService& XInStorageService::GetService()
{
    // Created on first use and then shared by the whole process.
    static XInStorageService service;
    return service;
}

qav::entity::basics::XUsersEntity* XInStorageService::GetNextExamineUsers(const QString& excludedUsersId,
                                                                qav::entity::jxc::XInStorageEntity* entity,
                                                                qav::core::XInfo& info)
{
    // Must come first: the entity is dereferenced in the call below. On refusal the caller gets
    // null, with the reason left to info.
    if (!XExamineRouting::CheckDocument(entity, info))
        return nullptr;
    // The number 823 is given twice here and twice in GetAllBySubmitAndUsers, together with
    // XRR_ANY. Keep the four in step, or the next approver named here and the inbox of that user
    // would follow different rules.
    return XExamineRouting::GetNextUsers(
        excludedUsersId, entity->GetEnterpriseId(), entity->GetId(), {823}, qav::core::XEE_InStorage,
        XExamineRouting::XRR_ANY, entity->GetSubmitTime(),
        XExamineRouting::SortBuild(823), info);
}

// For callers without an info of their own: the outcome goes to the routing helper along with the
// user, and only the pointer comes back.
qav::entity::basics::XUsersEntity* XInStorageService::GetNextExamineUsers(const QString& excludedUsersId,
                                                                qav::entity::jxc::XInStorageEntity* entity)
{
    qav::core::XInfo info;
    return XExamineRouting::Logged(GetNextExamineUsers(excludedUsersId, entity, info), info);
}

QList<qav::entity::jxc::XInStorageEntity*> XInStorageService::GetAllBySubmitAndUsers(
    const QString& enterpriseId, const QString& usersId, const QList<qav::entity::jxc::XInStorageEntity*>& shown,
    qav::core::XInfo& info)
{
    // The service passes itself in, so the shared inbox code can work with this document type.
    return XExamineRouting::GetInbox(
        *this, enterpriseId, usersId, shown, 823, qav::core::XEE_InStorage, 1, XExamineRouting::XRR_ANY,
        XExamineRouting::SortBuild(823), info);
}

QList<qav::entity::jxc::XInStorageEntity*> XInStorageService::GetAllBySubmitAndUsers(
    const QString& enterpriseId, const QString& usersId, const QList<qav::entity::jxc::XInStorageEntity*>& shown)
{
    qav::core::XInfo info;
    // Same arrangement as for the next approver: the caller sees just the list, so a failed read
    // cannot be told from it with certainty.
    return XExamineRouting::LoggedInbox(GetAllBySubmitAndUsers(enterpriseId, usersId, shown, info), info);
}

void XInStorageService::QueryParam(const QList<qav::entity::jxc::XInStorageEntity*>& entities, const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    if (params.isEmpty() || entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("u"))) {
        // The handlers and the storage managers in one read of the columns a list shows.
        qav::service::basics::XUsersService::GetService().AttachNamedUsers(
            entities, {"handled_by_users_id", "storage_manager_users_id"},
            [](XInStorageEntity* document, int column, qav::entity::basics::XUsersEntity* user) {
                // The column number is the position in the name list above: 0 is
                // handled_by_users_id, 1 is storage_manager_users_id. Reordering that list without
                // changing this test would swap the two users.
                column == 0 ? document->SetHandledByUsersEntity(user) : document->SetStorageManagerUsersEntity(user);
            });
    }
    if (params.contains(QStringLiteral("isi"))) {
        QMap<QString, QVariant> nested = params;
        // Without this, every line would load its receipt again beneath the receipt. With {"isi",
        // "is", "aci"} the lines get {"isi", "aci"}: their cost-application lines are loaded, and
        // the line service holds "isi" back from there on.
        nested.remove(QStringLiteral("is"));
        qav::core::XRelationLoader::LoadToMany(entities, XInStorageItemService::GetService(), QStringLiteral("in_storage_id"), nested,
                                               [](XInStorageEntity* document, const QList<XInStorageItemEntity*>& lines) {
                                                   document->SetItemList(lines);
                                               });
    }
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XInStorageEntity>;
