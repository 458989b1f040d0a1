// A semi-finished good of a window type (a sub-assembly made and counted on its own).
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {
class XWindowTypeEntity;
} // namespace qav::entity::doorwindow

namespace qav::entity::customer {
class XEnterpriseEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::produce {

// A good of a window type; the window type's semi-finished list owns it. It may hold a model of
// its own (owned) that names it as its semi-finished parent.
class QAV_CORE_API XSemiFinishedEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString window_type_id READ GetWindowTypeId WRITE SetWindowTypeId)
    Q_PROPERTY(QString type_id READ GetTypeId WRITE SetTypeId)
    Q_PROPERTY(QString polyline_id READ GetPolylineId WRITE SetPolylineId)
    Q_PROPERTY(bool is_material_locking READ GetIsMaterialLocking WRITE SetIsMaterialLocking)
    Q_PROPERTY(QString specs_formula READ GetSpecsFormula WRITE SetSpecsFormula)

public:
    XSemiFinishedEntity();
    XSemiFinishedEntity(const QString& typeId, const QString& windowTypeId, const QString& name);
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

    double GetAmound() const { return amound_; }
    void SetAmound(double value) { amound_ = value; }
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
    double amound_ = 1;
    QString specsFormulaResult_;
    qav::entity::doorwindow::XWindowTypeEntity* owner_ = nullptr; // not owned
    qav::entity::doorwindow::XWindowTypeEntity* model_ = nullptr; // owned
};

} // namespace qav::entity::produce
