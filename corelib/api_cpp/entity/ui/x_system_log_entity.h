// One entry of an enterprise's system log.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::ui {

// The base "name" stays empty; "createtime" is the moment of logging (construction, not saving).
class QAV_CORE_API XSystemLogEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(int level READ GetLevel WRITE SetLevel)
    Q_PROPERTY(QString content READ GetContent WRITE SetContent)

public:
    XSystemLogEntity();
    XSystemLogEntity(const QString& enterpriseId, int level, const QString& content);
    XSystemLogEntity(const XSystemLogEntity& other) = default;
    ~XSystemLogEntity() override;

    XSystemLogEntity* Clone() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE void SetEnterpriseId(const QString& value);
    Q_INVOKABLE int GetLevel() const { return level_; }
    Q_INVOKABLE void SetLevel(int value);
    Q_INVOKABLE const QString& GetContent() const { return content_; }
    Q_INVOKABLE void SetContent(const QString& value);

private:
    QString enterpriseId_;
    int level_ = 0;
    QString content_;
};

} // namespace qav::entity::ui
