// An engineering job: a building section of a project, under which door/window instances are ordered.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::customer {

// An engineering job of a project.
class QAV_CORE_API XEngineeringEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)

public:
    XEngineeringEntity();
    XEngineeringEntity(const XEngineeringEntity& other);
    XEngineeringEntity* Clone() override { return new XEngineeringEntity(*this); }

    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XEngineeringEntity& SetProjectId(const QString& value);

private:
    QString projectId_ = qav::core::NULL_STRING;
};

} // namespace qav::entity::customer
