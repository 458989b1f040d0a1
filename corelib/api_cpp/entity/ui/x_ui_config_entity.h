// One stored setting of a user in an enterprise.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::ui {

// A setting row: its number ("type"), its value as text and how that text is read ("value_type").
// The settings service and its catalogue set both numbers before use.
class QAV_CORE_API XUiConfigEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "users_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString users_id READ GetUsersId WRITE SetUsersId)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(QString value READ GetValue WRITE SetValue)
    Q_PROPERTY(int value_type READ GetValueType WRITE SetValueType)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    XUiConfigEntity();
    XUiConfigEntity(const XUiConfigEntity& other) = default;
    ~XUiConfigEntity() override;

    XUiConfigEntity* Clone() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE void SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetUsersId() const { return usersId_; }
    Q_INVOKABLE void SetUsersId(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE void SetType(int value);
    Q_INVOKABLE const QString& GetValue() const { return value_; }
    Q_INVOKABLE void SetValue(const QString& value);
    Q_INVOKABLE int GetValueType() const { return valueType_; }
    Q_INVOKABLE void SetValueType(int value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE void SetRemark(const QString& value);

private:
    QString enterpriseId_;
    QString usersId_;
    int type_ = 0;
    QString value_;
    int valueType_ = 0;
    QString remark_;
};

} // namespace qav::entity::ui
