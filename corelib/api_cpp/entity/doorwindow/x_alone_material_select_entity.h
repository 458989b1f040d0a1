// A door/window instance's choice of one project material for one placed material.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// Kinds of a single material choice: 0 a single material, 1 a formula material.
enum XAMS_TYPE : qint32 { XAMS_SINGLE = 0, XAMS_FORMULA = 1 };

// Which project material replaces the placed material `window_type_material_id` in the instance.
class QAV_CORE_API XAloneMaterialSelectEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)
    Q_PROPERTY(QString project_material_id READ GetProjectMaterialId WRITE SetProjectMaterialId)
    Q_PROPERTY(QString window_type_material_id READ GetWindowTypeMaterialId WRITE SetWindowTypeMaterialId)
    Q_PROPERTY(int type READ GetType WRITE SetType)

public:
    XAloneMaterialSelectEntity();
    XAloneMaterialSelectEntity(const XAloneMaterialSelectEntity& other);
    XAloneMaterialSelectEntity* Clone() override { return new XAloneMaterialSelectEntity(*this); }

    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XAloneMaterialSelectEntity& SetDoorWindowId(const QString& value);
    Q_INVOKABLE const QString& GetProjectMaterialId() const { return projectMaterialId_; }
    Q_INVOKABLE XAloneMaterialSelectEntity& SetProjectMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetWindowTypeMaterialId() const { return windowTypeMaterialId_; }
    Q_INVOKABLE XAloneMaterialSelectEntity& SetWindowTypeMaterialId(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XAloneMaterialSelectEntity& SetType(int value);

private:
    QString doorWindowId_ = qav::core::NULL_STRING;
    QString projectMaterialId_ = qav::core::NULL_STRING;
    QString windowTypeMaterialId_ = qav::core::NULL_STRING;
    int type_ = XAMS_SINGLE;
};

} // namespace qav::entity::doorwindow
