// A door/window instance's choice of one project material for one placed material.
#pragma once
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// Kinds of a material choice (the material records' enumeration): 0 a single material, 1 a formula material.
using XAMS_TYPE = qav::entity::material::XAMS_TYPE;
constexpr XAMS_TYPE XAMS_SINGLE = qav::entity::material::XAMS_ALONE;
constexpr XAMS_TYPE XAMS_FORMULA = qav::entity::material::XAMS_FORMULA;

// Which project material replaces the placed material `window_type_material_id` in the instance.
class QAV_CORE_API XAloneMaterialSelectEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_CLASSINFO("OwnerProperties", "door_window_id:XDoorWindowEntity")
    Q_CLASSINFO("FreeProperties", "project_material_id,window_type_material_id")
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)
    Q_PROPERTY(QString project_material_id READ GetProjectMaterialId WRITE SetProjectMaterialId)
    Q_PROPERTY(QString window_type_material_id READ GetWindowTypeMaterialId WRITE SetWindowTypeMaterialId)
    Q_PROPERTY(int type READ GetType WRITE SetType)

public:
    XAloneMaterialSelectEntity();
    XAloneMaterialSelectEntity(const QString& doorWindowId, const QString& projectMaterialId,
                               const QString& windowTypeMaterialId, XAMS_TYPE type);
    XAloneMaterialSelectEntity(const XAloneMaterialSelectEntity& other);
    XAloneMaterialSelectEntity& operator=(const XAloneMaterialSelectEntity&) = delete;
    XAloneMaterialSelectEntity* Clone() override { return new XAloneMaterialSelectEntity(*this); }
    // Writes the row through the selection service, like the other records of the instance.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XAloneMaterialSelectEntity& SetDoorWindowId(const QString& value);
    Q_INVOKABLE const QString& GetProjectMaterialId() const { return projectMaterialId_; }
    Q_INVOKABLE XAloneMaterialSelectEntity& SetProjectMaterialId(const QString& value);
    Q_INVOKABLE const QString& GetWindowTypeMaterialId() const { return windowTypeMaterialId_; }
    Q_INVOKABLE XAloneMaterialSelectEntity& SetWindowTypeMaterialId(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XAloneMaterialSelectEntity& SetType(int value);
    XAMS_TYPE GetTypeToEnum() const { return XAMS_TYPE(type_); }
    XAloneMaterialSelectEntity& SetTypeToEnum(XAMS_TYPE type) { return SetType(int(type)); }

private:
    QString doorWindowId_ = qav::core::NULL_STRING;
    QString projectMaterialId_ = qav::core::NULL_STRING;
    QString windowTypeMaterialId_ = qav::core::NULL_STRING;
    int type_ = XAMS_SINGLE;
};

} // namespace qav::entity::doorwindow
