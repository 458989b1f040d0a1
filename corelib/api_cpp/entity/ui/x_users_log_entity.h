// One entry of a user's operation log.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_log_level.h"

namespace qav::entity::ui {

// The base "name" is the user's name when the entry was written; "createtime" the moment of
// logging. The user's current name is kept beside it for display only.
class QAV_CORE_API XUsersLogEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "users_id")
    // The log view pages an enterprise's records newest first.
    Q_CLASSINFO("Indexes", "enterprise_id+createtime")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)
    Q_PROPERTY(int level READ GetLevel WRITE SetLevel)
    Q_PROPERTY(QString content READ GetContent WRITE SetContent)

public:
    XUsersLogEntity();
    XUsersLogEntity(const QString& enterpriseId, const QString& usersId, const QString& name, int level,
                    const QString& content);
    XUsersLogEntity(const XUsersLogEntity& other) = default;
    ~XUsersLogEntity() override;

    XUsersLogEntity* Clone() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE void SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE void SetUsersId(const QString& value);
    Q_INVOKABLE int GetLevel() const { return level_; }
    Q_INVOKABLE void SetLevel(int value);
    qav::core::XLogLevel GetLevelToEnum() const { return qav::core::XLogLevel(level_); }
    Q_INVOKABLE const QString& GetContent() const { return content_; }
    Q_INVOKABLE void SetContent(const QString& value);

    const QString& GetUsersName() const { return usersName_; }
    void SetUsersName(const QString& name) { usersName_ = name; }
    // Caption id of the level for the log view: 92 information, 181 warning, otherwise 402.
    qav::core::XLanguageContentType GetLevelToContentType() const;

private:
    QString enterpriseId_;
    QString usersId_;
    int level_ = 0;
    QString content_;
    QString usersName_;
};

} // namespace qav::entity::ui
