// A door/window instance's choice among project materials of the same series and material type.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// The project material chosen where several of the same series and material type apply.
class QAV_CORE_API XRepeatMaterialSelectEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "door_window_id:XDoorWindowEntity")
    Q_CLASSINFO("FreeProperties", "project_material_id")
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)
    Q_PROPERTY(QString project_material_id READ GetProjectMaterialId WRITE SetProjectMaterialId)

public:
    XRepeatMaterialSelectEntity();
    XRepeatMaterialSelectEntity(const QString& doorWindowId, const QString& projectMaterialId);
    // A new record (new id, new state) with the same two ids.
    XRepeatMaterialSelectEntity(const XRepeatMaterialSelectEntity& other);
    XRepeatMaterialSelectEntity* Clone() override { return new XRepeatMaterialSelectEntity(*this); }

    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XRepeatMaterialSelectEntity& SetDoorWindowId(const QString& value);
    Q_INVOKABLE const QString& GetProjectMaterialId() const { return projectMaterialId_; }
    Q_INVOKABLE XRepeatMaterialSelectEntity& SetProjectMaterialId(const QString& value);

private:
    QString doorWindowId_ = qav::core::NULL_STRING;
    QString projectMaterialId_ = qav::core::NULL_STRING;
};

} // namespace qav::entity::doorwindow
