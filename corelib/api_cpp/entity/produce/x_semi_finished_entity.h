// A semi-finished good of a window type (a sub-assembly made and counted on its own).
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>
#include <QMap>

namespace qav::entity::doorwindow {
class XWindowTypeEntity;
} // namespace qav::entity::doorwindow

namespace qav::entity::customer {
class XEnterpriseEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::jxc {
class XInStorageItemEntity;
} // namespace qav::entity::jxc

namespace qav::entity::material {
class XMaterialEntity;
} // namespace qav::entity::material

namespace qav::entity::produce {

class XSemiFinishedTypeEntity;

// A good of a window type; the window type's semi-finished list owns it. It may hold a model of
// its own (owned) that names it as its semi-finished parent.
class QAV_CORE_API XSemiFinishedEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,m_processDrawId")
    Q_CLASSINFO("OwnerProperties", "window_type_id:XWindowTypeEntity")
    Q_CLASSINFO("FreeProperties", "type_id,polyline_id")
    Q_PROPERTY(QString window_type_id READ GetWindowTypeId WRITE SetWindowTypeId)
    Q_PROPERTY(QString type_id READ GetTypeId WRITE SetTypeId)
    Q_PROPERTY(QString polyline_id READ GetPolylineId WRITE SetPolylineId)
    Q_PROPERTY(QString specs_formula READ GetSpecsFormula WRITE SetSpecsFormula)
    Q_PROPERTY(int symmetric_type READ GetSymmetricType WRITE SetSymmetricType)
    Q_PROPERTY(bool is_material_locking READ GetIsMaterialLocking WRITE SetIsMaterialLocking)
    Q_PROPERTY(QString m_processDrawId READ GetProcessDrawId WRITE SetProcessDrawId)

public:
    // The side of a symmetric window type on which the good sits.
    enum XSF_SymmetricType { NoSymmetric = 0, RightSide = 1, LeftSide = 2 };

    XSemiFinishedEntity();
    XSemiFinishedEntity(const QString& typeId, const QString& windowTypeId, const QString& name);
    // Copies the columns (the window type id too, so that a stored copy keeps its window type), the
    // working texts and ids, and clones the category; no owner, model, materials or amounts.
    XSemiFinishedEntity(const XSemiFinishedEntity& other);
    XSemiFinishedEntity& operator=(const XSemiFinishedEntity&) = delete;
    ~XSemiFinishedEntity() override;
    XSemiFinishedEntity* Clone() override { return new XSemiFinishedEntity(*this); }

    Q_INVOKABLE const QString& GetWindowTypeId() const { return windowTypeId_; }
    Q_INVOKABLE XSemiFinishedEntity& SetWindowTypeId(const QString& value);
    Q_INVOKABLE const QString& GetTypeId() const { return typeId_; }
    Q_INVOKABLE XSemiFinishedEntity& SetTypeId(const QString& value);
    Q_INVOKABLE const QString& GetPolylineId() const { return polylineId_; }
    Q_INVOKABLE XSemiFinishedEntity& SetPolylineId(const QString& value);
    Q_INVOKABLE bool GetIsMaterialLocking() const { return isMaterialLocking_; }
    Q_INVOKABLE XSemiFinishedEntity& SetIsMaterialLocking(bool value);
    Q_INVOKABLE const QString& GetSpecsFormula() const { return specsFormula_; }
    Q_INVOKABLE XSemiFinishedEntity& SetSpecsFormula(const QString& value);
    Q_INVOKABLE int GetSymmetricType() const { return symmetricType_; }
    Q_INVOKABLE XSemiFinishedEntity& SetSymmetricType(int value);
    XSF_SymmetricType GetSymmetricTypeByEnum() const { return XSF_SymmetricType(symmetricType_); }
    XSemiFinishedEntity& SetSymmetricTypeByEnum(XSF_SymmetricType value) { return SetSymmetricType(int(value)); }
    // A working process drawing id: not stored, no change record.
    Q_INVOKABLE const QString& GetProcessDrawId() const { return processDrawId_; }
    Q_INVOKABLE XSemiFinishedEntity& SetProcessDrawId(const QString& value);
    // 0, 1, 2 with their titles, for choice lists.
    static QMap<QVariant, QString> GetSymmetricTypeMay();

    // The category (owned); a new one frees the one held before unless it is the one given.
    XSemiFinishedTypeEntity* GetSemiFinishedTypeEntity() const { return type_; }
    void SetSemiFinishedTypeEntity(XSemiFinishedTypeEntity* type);
    // The materials of the good for the report forms (owned).
    const QList<qav::entity::material::XMaterialEntity*>& GetMaterialList() const { return materials_; }
    XSemiFinishedEntity& SetMaterialList(const QList<qav::entity::material::XMaterialEntity*>& materials);
    XSemiFinishedEntity& AppendMaterial(qav::entity::material::XMaterialEntity* material);

    // Working values the views fill; never stored, no change record.
    double GetSumAmound() const { return sumAmound_; }
    XSemiFinishedEntity& SetSumAmound(double value) { sumAmound_ = value; return *this; }
    const QString& GetStrAmound() const { return strAmound_; }
    XSemiFinishedEntity& SetStrAmound(const QString& value) { strAmound_ = value; return *this; }
    double GetRemainAmound() const { return remainAmound_; }
    void SetRemainAmound(double value) { remainAmound_ = value; }
    double GetProcessAmound() const { return processAmound_; }
    void SetProcessAmound(double value) { processAmound_ = value; }
    const QString& GetDoorWindowId() const { return doorWindowId_; }
    XSemiFinishedEntity& SetDoorWindowId(const QString& value) { doorWindowId_ = value; return *this; }
    const QString& GetProjectId() const { return projectId_; }
    XSemiFinishedEntity& SetProjectId(const QString& value) { projectId_ = value; return *this; }
    const QString& GetEngineeringId() const { return engineeringId_; }
    XSemiFinishedEntity& SetEngineeringId(const QString& value) { engineeringId_ = value; return *this; }

    // The good's name after the names of the sub window types that enclose its window type,
    // outermost first, "-"-separated.
    QString GetNameByParent() const;
    // Confirmed in-storage amounts, and the confirmed out-storage amounts issued from them; the
    // total is truncated after each addition.
    int GetInStorageAmound(const QList<qav::entity::jxc::XInStorageItemEntity*>& items) const;
    int GetOutStorageAmound(const QList<qav::entity::jxc::XInStorageItemEntity*>& items) const;
    void ToString(qav::core::XInfo& info) override;

    // Pieces of the good in one piece of its window type (the window type sets it).
    double GetAmound() const { return amound_; }
    XSemiFinishedEntity& SetAmound(double value) { amound_ = value; return *this; }
    const QString& GetSpecsFormulaResult() const { return specsFormulaResult_; }
    void SetSpecsFormulaResult(const QString& value) { specsFormulaResult_ = value; }

    // The window type whose semi-finished list holds this good (not owned).
    qav::entity::doorwindow::XWindowTypeEntity* GetOwnerWindowType() const { return owner_; }
    void SetOwnerWindowType(qav::entity::doorwindow::XWindowTypeEntity* owner) { owner_ = owner; }
    // The good's own model: owned; a new one frees the old and learns this good as its parent.
    qav::entity::doorwindow::XWindowTypeEntity* GetWindowTypeEntity() const { return model_; }
    void SetWindowTypeEntity(qav::entity::doorwindow::XWindowTypeEntity* model);

    // What its owning window type reaches; null without one.
    qav::entity::customer::XEnterpriseEntity* GetParentByEnterprise() const;
    qav::entity::customer::XProjectEntity* GetParentByProject() const;

    // Writes the row; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

private:
    QString windowTypeId_ = qav::core::NULL_STRING;
    QString typeId_ = qav::core::NULL_STRING;
    QString polylineId_ = qav::core::NULL_STRING;
    bool isMaterialLocking_ = false;
    QString specsFormula_;
    int symmetricType_ = 0;
    QString processDrawId_;
    double amound_ = 0;
    double sumAmound_ = 0;
    QString strAmound_;
    double remainAmound_ = 0;
    double processAmound_ = 0;
    QString doorWindowId_;
    QString projectId_;
    QString engineeringId_;
    QString specsFormulaResult_;
    XSemiFinishedTypeEntity* type_ = nullptr;                     // owned
    QList<qav::entity::material::XMaterialEntity*> materials_;    // owned
    qav::entity::doorwindow::XWindowTypeEntity* owner_ = nullptr; // not owned
    qav::entity::doorwindow::XWindowTypeEntity* model_ = nullptr; // owned
};

} // namespace qav::entity::produce
