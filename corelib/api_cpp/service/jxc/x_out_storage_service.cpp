// Service of the stock-out documents.
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/repository/jxc/x_out_storage_repository.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_examine_routing.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"

namespace qav::service::jxc {

// Answers approval questions about stock-out documents and attaches related records to documents
// already loaded, all through one shared service object. Both questions, who examines a document
// next and what a user's inbox holds, go to XExamineRouting with the same number 824, the kind
// XEE_OutStorage and the rule XRR_ANY. Each has a form that fills the caller's XInfo and a shorter
// one that makes its own and hands it to a logging wrapper. QueryParam works apart from the
// routing and loads just the relations whose keys stand in its map.
XOutStorageService::XOutStorageService() : XBaseService(qav::repository::jxc::XOutStorageRepository::GetRepository()) {}
XOutStorageService::~XOutStorageService() = default;

XOutStorageService& XOutStorageService::GetService()
{
    // Built on the first call; the language runs that construction once even if several threads
    // arrive together.
    static XOutStorageService service;
    return service;
}

qav::entity::basics::XUsersEntity* XOutStorageService::GetNextExamineUsers(const QString& excludedUsersId,
                                                                qav::entity::jxc::XOutStorageEntity* entity,
                                                                qav::core::XInfo& info)
{
    // Must come before the call below, which reads the enterprise, id and submit time through
    // `entity`. A document that fails gives nullptr.
    if (!XExamineRouting::CheckDocument(entity, info))
        return nullptr;
    return XExamineRouting::GetNextUsers(
        excludedUsersId, entity->GetEnterpriseId(), entity->GetId(), {824}, qav::core::XEE_OutStorage,
        XExamineRouting::XRR_ANY, entity->GetSubmitTime(),
        XExamineRouting::ListBuild(), info);
}

qav::entity::basics::XUsersEntity* XOutStorageService::GetNextExamineUsers(const QString& excludedUsersId,
                                                                qav::entity::jxc::XOutStorageEntity* entity)
{
    qav::core::XInfo info;
    // The inner call fills the local `info`, which goes to Logged along with the result; a caller
    // of this form gets only the user and no XInfo.
    return XExamineRouting::Logged(GetNextExamineUsers(excludedUsersId, entity, info), info);
}

QList<qav::entity::jxc::XOutStorageEntity*> XOutStorageService::GetAllBySubmitAndUsers(
    const QString& enterpriseId, const QString& usersId, const QList<qav::entity::jxc::XOutStorageEntity*>& shown,
    qav::core::XInfo& info)
{
    // The number, kind and rule repeat those in GetNextExamineUsers. Change them together, or the
    // inbox and the next-examiner answer would follow different routes.
    return XExamineRouting::GetInbox(
        *this, enterpriseId, usersId, shown, 824, qav::core::XEE_OutStorage, 1, XExamineRouting::XRR_ANY,
        XExamineRouting::ListBuild(), info);
}

QList<qav::entity::jxc::XOutStorageEntity*> XOutStorageService::GetAllBySubmitAndUsers(
    const QString& enterpriseId, const QString& usersId, const QList<qav::entity::jxc::XOutStorageEntity*>& shown)
{
    qav::core::XInfo info;
    return XExamineRouting::LoggedInbox(GetAllBySubmitAndUsers(enterpriseId, usersId, shown, info), info);
}

void XOutStorageService::QueryParam(const QList<qav::entity::jxc::XOutStorageEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Has to be a named local: it lives until the method returns and so spans every setter call
    // below, which lets the documents keep their entity states while relations are attached.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    if (params.isEmpty() || entities.isEmpty())
        return;
    if (params.contains(QStringLiteral("u"))) {
        // The applicants and the storage managers in one read of the columns a list shows.
        qav::service::basics::XUsersService::GetService().AttachNamedUsers(
            entities, {"apply_users_id", "storage_manager_users_id"},
            [](XOutStorageEntity* document, int column, qav::entity::basics::XUsersEntity* user) {
                // `column` is the position in the list of column names above: 0 is the applicant,
                // 1 the storage manager. Reordering that list without changing this test would
                // swap the two users.
                column == 0 ? document->SetApplyUsersEntity(user) : document->SetStorageManagerUsersEntity(user);
            });
    }
    if (params.contains(QStringLiteral("osi"))) {
        QMap<QString, QVariant> nested = params;
        // Only the copy loses the key: a caller's map with "u", "os" and "osi" reaches the lines
        // as "u" and "osi", and `params` stays whole.
        nested.remove(QStringLiteral("os"));
        qav::core::XRelationLoader::LoadToMany(entities, XOutStorageItemService::GetService(), QStringLiteral("out_storage_id"), nested,
                                               [](XOutStorageEntity* document, const QList<XOutStorageItemEntity*>& lines) {
                                                   document->SetItemList(lines);
                                               });
    }
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XOutStorageEntity>;
