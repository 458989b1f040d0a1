// One entry of an enterprise's system log.
#include "api_cpp/entity/ui/x_system_log_entity.h"

namespace qav::entity::ui {

// Builds a log entry stamped with the current time at construction, with the empty constructor
// delegating to the full one so that both take the stamp the same way.
XSystemLogEntity::XSystemLogEntity() : XSystemLogEntity(qav::core::NULL_STRING, 0, QString()) {}

XSystemLogEntity::XSystemLogEntity(const QString& enterpriseId, int level, const QString& content)
    : XBaseEntity(QString(), QDateTime::currentDateTime())
{
    SetEnterpriseId(enterpriseId);
    SetLevel(level);
    SetContent(content);
}

XSystemLogEntity::~XSystemLogEntity() = default;

// The copy keeps the id and createtime of the source; call UpdateNewEntity() on it if it is to
// stand as a separate entry.
XSystemLogEntity* XSystemLogEntity::Clone() { return new XSystemLogEntity(*this); }

void XSystemLogEntity::SetEnterpriseId(const QString& value) { SetColumnValue(enterpriseId_, "enterprise_id", value); }
void XSystemLogEntity::SetLevel(int value) { SetColumnValue(level_, "level", value); }
void XSystemLogEntity::SetContent(const QString& value) { SetColumnValue(content_, "content", value); }

} // namespace qav::entity::ui
