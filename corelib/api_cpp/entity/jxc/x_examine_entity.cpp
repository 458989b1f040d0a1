// One approver's decision on one document that needs approval.
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_examine_service.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XLanguage;

XExamineEntity::XExamineEntity() : XExamineEntity(NULL_STRING) {}

// A record made without a source starts as a cost-application approval with null ids and no source
// object held.
XExamineEntity::XExamineEntity(const QString& enterpriseId)
    : XExamineEntity(enterpriseId, NULL_STRING, qav::core::XEE_ApplyCost, NULL_STRING, nullptr)
{
}

XExamineEntity::XExamineEntity(const QString& enterpriseId, const QString& usersId,
                               qav::core::XEE_SourceType sourceType, const QString& sourceId,
                               qav::core::XBaseEntity* source)
    : XBaseEntity(QString()), source_(source)
{
    SetEntityName(1076);
    SetEnterpriseId(enterpriseId);
    SetUsersId(usersId);
    SetSourceType(sourceType);
    SetSourceId(sourceId);
}

// The source and the user are cloned because the destructor deletes both; sharing the pointers
// would free them twice. Members are listed by hand, so a new one must be added here to survive
// Clone.
XExamineEntity::XExamineEntity(const XExamineEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      sourceId_(other.sourceId_),
      sourceType_(other.sourceType_),
      usersId_(other.usersId_),
      examineStatus_(other.examineStatus_),
      remark_(other.remark_),
      isUseAuth_(other.isUseAuth_),
      isSourceEntityDel_(other.isSourceEntityDel_),
      source_(other.source_ ? other.source_->Clone() : nullptr),
      user_(other.user_ ? other.user_->Clone() : nullptr)
{
}

// Frees both held objects. Deleting a null pointer does nothing, so a record that never loaded
// them needs no check.
XExamineEntity::~XExamineEntity()
{
    delete source_;
    delete user_;
}

XExamineEntity* XExamineEntity::Clone() { return new XExamineEntity(*this); }

bool XExamineEntity::Save(qav::core::XInfo& info)
{
    return qav::service::jxc::XExamineService::GetService().Save(this, false, info);
}

X_COLUMN_SETTER(XExamineEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XExamineEntity, SetSourceId, const QString&, sourceId_, "source_id")
X_COLUMN_SETTER(XExamineEntity, SetSourceType, int, sourceType_, "source_type")
X_COLUMN_SETTER(XExamineEntity, SetUsersId, const QString&, usersId_, "users_id")
X_COLUMN_SETTER(XExamineEntity, SetExamineStatus, int, examineStatus_, "examine_status")
X_COLUMN_SETTER(XExamineEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XExamineEntity, SetIsUseAuth, bool, isUseAuth_, "is_use_auth")

void XExamineEntity::SetSourceEntity(qav::core::XBaseEntity* source)
{
    // Setting the object already held must do nothing; otherwise it would be deleted and the
    // dangling pointer stored again.
    if (source == source_)
        return;
    delete source_;
    source_ = source;
}

void XExamineEntity::SetUsersEntity(qav::entity::basics::XUsersEntity* user)
{
    // Same guard as for the source: without it, passing the current user back would free it while
    // it is still in use.
    if (user == user_)
        return;
    delete user_;
    user_ = user;
}

// Pairs the translated status text with its display colour. GetExamineInfo takes the first half of
// the pair for its text lines.
QPair<QString, QColor> XExamineEntity::GetExamineStatusTitleAndColor() const
{
    switch (examineStatus_) {
    case qav::core::XEE_New:
        return {XLanguage::Tr(2), QColor(QStringLiteral("#ffffff"))};
    case qav::core::XEE_Modify:
        return {XLanguage::Tr(1184), QColor(QStringLiteral("#FF9912"))};
    case qav::core::XEE_Outmoded:
        return {XLanguage::Tr(1189), QColor(QStringLiteral("#FF8000"))};
    case qav::core::XEE_Reject:
        return {XLanguage::Tr(956), QColor(QStringLiteral("#B03060"))};
    case qav::core::XEE_Pass:
        return {XLanguage::Tr(955), QColor(QStringLiteral("#308014"))};
    // A status outside the known ones is logged with its number and shown with a fixed text on the
    // same white as a new record, so the caller still gets something to display.
    default:
        X_LOG_INFO << QStringLiteral("未知审核状态类型：") + QString::number(examineStatus_);
        return {QStringLiteral("未知"), QColor(QStringLiteral("#ffffff"))};
    }
}

// The title is put together from several translated texts. Unlike the status, an unknown source
// type gives an empty string and no log entry.
QString XExamineEntity::GetSourceTypeTitle() const
{
    switch (sourceType_) {
    case qav::core::XEE_ApplyCost:
        return XLanguage::Tr({1067, 360});
    case qav::core::XEE_InStorage:
        return XLanguage::Tr({1071, 360});
    case qav::core::XEE_OutStorage:
        return XLanguage::Tr({1073, 360});
    case qav::core::XEE_WriteOff:
        return XLanguage::Tr({1065, 1195, 360});
    default:
        return QString();
    }
}

// Builds lines of the form user|source type|time|status|remark, in the order of the records given.
// The user and the remark are optional, so a line has three to five fields and should not be split
// by position.
QString XExamineEntity::GetExamineInfo(const QList<XExamineEntity*>& records, const QString& enterpriseId)
{
    QStringList lines;
    for (const XExamineEntity* record : records) {
        // A null record leaves no blank line behind, since nothing is appended for it.
        if (!record)
            continue;
        QString line;
        // A record whose user has not been loaded starts with the source type; the user id is not
        // shown in its place.
        if (record->user_)
            line += record->user_->GetNameAndPhone(enterpriseId) + QLatin1Char('|');
        // The separator is added even when the title is empty, so an unknown source type after a
        // user shows as two bars in a row.
        line += record->GetSourceTypeTitle() + QLatin1Char('|');
        line += record->GetCreatetime().toString(DATETIME_FORMAT) + QLatin1Char('|');
        line += record->GetExamineStatusTitleAndColor().first;
        // The bar goes in together with the remark, so a line without one ends at the status and
        // has no trailing bar.
        if (!record->remark_.isEmpty())
            line += QLatin1Char('|') + record->remark_;
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace qav::entity::jxc
