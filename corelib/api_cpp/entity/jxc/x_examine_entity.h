// One approver's decision on one document that needs approval.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QColor>
#include <QPair>

namespace qav::entity::basics {
class XUsersEntity;
}

namespace qav::entity::jxc {

// An approval record (table tb_examine). Owns the source document and the user it holds; its
// Clone is a full record owning clones of both.
class QAV_CORE_API XExamineEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "source_id,users_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString source_id READ GetSourceId WRITE SetSourceId)
    Q_PROPERTY(int source_type READ GetSourceType WRITE SetSourceType)
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)
    Q_PROPERTY(int examine_status READ GetExamineStatus WRITE SetExamineStatus)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(bool is_use_auth READ GetIsUseAuth WRITE SetIsUseAuth)

public:
    XExamineEntity();
    explicit XExamineEntity(const QString& enterpriseId);
    // Takes ownership of `source` (may be null).
    XExamineEntity(const QString& enterpriseId, const QString& usersId, qav::core::XEE_SourceType sourceType,
                   const QString& sourceId, qav::core::XBaseEntity* source);
    // Copies the columns and the flag and clones the held source document and user.
    XExamineEntity(const XExamineEntity& other);
    XExamineEntity& operator=(const XExamineEntity&) = delete;
    ~XExamineEntity() override;

    XExamineEntity* Clone() override;
    // Saves the row; the result is the database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XExamineEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetSourceId() const { return sourceId_; }
    Q_INVOKABLE XExamineEntity& SetSourceId(const QString& value);
    Q_INVOKABLE int GetSourceType() const { return sourceType_; }
    Q_INVOKABLE XExamineEntity& SetSourceType(int value);
    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE XExamineEntity& SetUsersId(const QString& value);
    Q_INVOKABLE int GetExamineStatus() const { return examineStatus_; }
    Q_INVOKABLE XExamineEntity& SetExamineStatus(int value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XExamineEntity& SetRemark(const QString& value);
    Q_INVOKABLE bool GetIsUseAuth() const { return isUseAuth_; }
    Q_INVOKABLE XExamineEntity& SetIsUseAuth(bool value);
    XExamineEntity& SetExamineStatusToEnum(qav::core::XEE_ExamineStatus value) { return SetExamineStatus(value); }
    XExamineEntity& SetSourceTypeToEnum(qav::core::XEE_SourceType value) { return SetSourceType(value); }
    qav::core::XEE_ExamineStatus GetExamineStatusToEnum() const { return examineStatus_; }
    qav::core::XEE_SourceType GetSourceTypeToEnum() const { return sourceType_; }

    // Each deletes the object held before and takes ownership; the id columns are not touched.
    void SetSourceEntity(qav::core::XBaseEntity* source);
    void SetUsersEntity(qav::entity::basics::XUsersEntity* user);
    qav::core::XBaseEntity* GetSourceEntity() const { return source_; }
    qav::entity::basics::XUsersEntity* GetUsersEntity() const { return user_; }
    bool GetIsSourceEntityDel() const { return isSourceEntityDel_; }
    void SetIsSourceEntityDel(bool value) { isSourceEntityDel_ = value; }

    // Open while the approver still has to decide: status 0, 1 or 2.
    bool GetIsExamine() const { return uint(examineStatus_) <= 2; }
    QPair<QString, QColor> GetExamineStatusTitleAndColor() const;
    QString GetSourceTypeTitle() const;

    // A document's approval history: one line per record, "\n" between lines.
    static QString GetExamineInfo(const QList<XExamineEntity*>& records, const QString& enterpriseId);

private:
    QString enterpriseId_;
    QString sourceId_;
    int sourceType_ = 0;
    QString usersId_;
    int examineStatus_ = 0;
    QString remark_;
    bool isUseAuth_ = false;
    bool isSourceEntityDel_ = false;
    qav::core::XBaseEntity* source_ = nullptr;        // owned
    qav::entity::basics::XUsersEntity* user_ = nullptr; // owned
};

} // namespace qav::entity::jxc
