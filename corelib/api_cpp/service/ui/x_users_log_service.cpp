// Service of the user log: who did what in which enterprise, at or above a minimum level.
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/repository/ui/x_users_log_repository.h"

namespace qav::service::ui {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::core::XLogLevel;

namespace {

// What the entity's ToString answers; empty when it answers nothing.
QString Description(XBaseEntity* entity)
{
    // A null entity gives an empty text, which both callers treat as nothing to log.
    if (!entity)
        return QString();
    XInfo info;
    entity->ToString(info);
    return info.GetIsFunResult() ? info.GetInfo() : QString();
}

} // namespace

XUsersLogService::XUsersLogService() : XBaseService(qav::repository::ui::XUsersLogRepository::GetRepository()) {}
XUsersLogService::~XUsersLogService() = default;

XUsersLogService& XUsersLogService::GetService()
{
    // Built on the first call; the language makes this initialisation thread-safe, and the private
    // constructor keeps other code from making a second instance.
    static XUsersLogService service;
    return service;
}

void XUsersLogService::SetInit(const QString& enterpriseId, const QString& usersId, const QString& usersName,
                               XLogLevel minLevel)
{
    // Later entries take these values as they stand when written. Before the first call the ids
    // and name are empty and the minimum is XLL_Debug.
    enterpriseId_ = enterpriseId;
    usersId_ = usersId;
    usersName_ = usersName;
    minLevel_ = minLevel;
}

void XUsersLogService::Write(XLogLevel level, const QString& content)
{
    // A level equal to the minimum is still stored.
    if (minLevel_ > level)
        return;
    qav::entity::ui::XUsersLogEntity entry(enterpriseId_, usersId_, usersName_, level, content);
    Save(&entry, false);
}

void XUsersLogService::Write(XLogLevel level, const QString& content, XBaseEntity* entity)
{
    // Checked here too, so that a dropped entry does not cost a ToString call.
    if (minLevel_ > level)
        return;
    const QString description = Description(entity);
    if (!description.isEmpty())
        Write(level, content + description);
}

void XUsersLogService::Info(XBaseEntity* entity) { Info(QList<XBaseEntity*>{entity}); }

// Groups the descriptions by pending change, so it must run while the entities still carry their
// states from before the save.
void XUsersLogService::Info(const QList<XBaseEntity*>& entities)
{
    if (minLevel_ > qav::core::XLL_Info)
        return;
    QString created;
    QString edited;
    QString deleted;
    for (XBaseEntity* entity : entities) {
        const QString description = Description(entity);
        // This also skips null entities, before GetEntityState below would dereference them.
        if (description.isEmpty())
            continue;
        const QString part = QLatin1Char('[') + description + QLatin1Char(']');
        switch (entity->GetEntityState()) {
        case 0:
            created += part;
            break;
        case 1:
            edited += part;
            break;
        case 3:
            deleted += part;
            break;
        // Other states, such as 2 for a loaded, unchanged record, have no pending change and leave
        // no text.
        default:
            break;
        }
    }
    QString content;
    // New A and B with deleted C give Tr(2) + "[A][B]" + Tr(77) + "[C]"; empty groups lose their
    // heading as well.
    if (!created.isEmpty())
        content += qav::core::XLanguage::Tr(2) + created;
    if (!edited.isEmpty())
        content += qav::core::XLanguage::Tr(170) + edited;
    if (!deleted.isEmpty())
        content += qav::core::XLanguage::Tr(77) + deleted;
    // 4000 characters become records of 1900, 1900 and 200; a cut may fall inside a description.
    // Empty content writes no record.
    for (int start = 0; start < content.size(); start += MAX_CONTENT_LENGTH)
        Write(qav::core::XLL_Info, content.mid(start, MAX_CONTENT_LENGTH));
}

QList<qav::entity::ui::XUsersLogEntity*> XUsersLogService::Paging(qav::core::XQueryObject& query, qav::core::XPage& page)
{
    using qav::entity::basics::XUsersEntity;
    QList<qav::entity::ui::XUsersLogEntity*> records = Find(query, page);
    if (records.isEmpty())
        return records;
    // Each user is listed once, so 50 records of 3 users ask for 3 ids.
    const QList<QVariant> ids = qav::core::XRelationLoader::GetPropertyValueList(records, "users_id");
    QList<XUsersEntity*> users;
    if (!ids.isEmpty())
        users = qav::service::basics::XUsersService::GetService().GetAllByProperty(
            ids, {QStringLiteral("id"), QStringLiteral("name")});
    for (qav::entity::ui::XUsersLogEntity* record : qAsConst(records)) {
        // A record whose user was not found keeps the name it was read with.
        if (const XUsersEntity* user = qav::core::XRelationLoader::FindById(users, record->GetUsersId()))
            record->SetUsersName(user->GetName());
    }
    // FindById lends pointers into this list, so the users are deleted only after the loop.
    qDeleteAll(users);
    return records;
}

QList<qav::entity::ui::XUsersLogEntity*> XUsersLogService::Paging(qav::ui::custom::XEnhanceTableWidget& table)
{
    return Paging(table.GetQueryObject(), table.GetPage());
}

} // namespace qav::service::ui

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::ui::XUsersLogEntity>;
