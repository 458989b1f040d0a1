// One entry of a user's operation log.
#include "api_cpp/entity/ui/x_users_log_entity.h"

namespace qav::entity::ui {

// Builds a user's log entry stamped at construction, stores its level as a plain number, and turns
// that number into a caption id when the entry is shown.
XUsersLogEntity::XUsersLogEntity() : XUsersLogEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString(), 0, QString())
{
}

XUsersLogEntity::XUsersLogEntity(const QString& enterpriseId, const QString& usersId, const QString& name, int level,
                                 const QString& content)
    : XBaseEntity(name, QDateTime::currentDateTime())
{
    SetEnterpriseId(enterpriseId);
    SetUsersId(usersId);
    SetLevel(level);
    SetContent(content);
}

XUsersLogEntity::~XUsersLogEntity() = default;

// The copy also takes usersName_, which has no Q_PROPERTY and so is no mapped column; its setter
// assigns it directly and reports no change.
XUsersLogEntity* XUsersLogEntity::Clone() { return new XUsersLogEntity(*this); }

void XUsersLogEntity::SetEnterpriseId(const QString& value) { SetColumnValue(enterpriseId_, "enterprise_id", value); }
void XUsersLogEntity::SetUsersId(const QString& value) { SetColumnValue(usersId_, "users_id", value); }
void XUsersLogEntity::SetLevel(int value) { SetColumnValue(level_, "level", value); }
void XUsersLogEntity::SetContent(const QString& value) { SetColumnValue(content_, "content", value); }

qav::core::XLanguageContentType XUsersLogEntity::GetLevelToContentType() const
{
    switch (level_) {
    case qav::core::XLL_Info:
        return 92;
    case qav::core::XLL_Warning:
        return 181;
    default:
        // Any level other than the two above lands here, including a number read from a row that
        // matches no known level, so a caption id is always returned.
        return 402;
    }
}

} // namespace qav::entity::ui
