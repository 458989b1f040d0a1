// The stored text of a window-type script, kept per enterprise.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// An enterprise's script: the design view hands its content to XWindowTypeScriptTool::Begin.
class QAV_CORE_API XWindowTypeScriptEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString content READ GetContent WRITE SetContent)

public:
    XWindowTypeScriptEntity();
    XWindowTypeScriptEntity(const QString& enterpriseId, const QString& name);
    XWindowTypeScriptEntity(const XWindowTypeScriptEntity& other);
    XWindowTypeScriptEntity& operator=(const XWindowTypeScriptEntity&) = delete;
    ~XWindowTypeScriptEntity() override;

    XWindowTypeScriptEntity* Clone() override { return new XWindowTypeScriptEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XWindowTypeScriptEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XWindowTypeScriptEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetContent() const { return content_; }
    Q_INVOKABLE XWindowTypeScriptEntity& SetContent(const QString& value);

    // Writes the row through the script service (insert or update by state, no change signal);
    // false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_;
    QString remark_;
    QString content_;
};

} // namespace qav::entity::doorwindow
