// A door/window instance of a project: a window type with the instance's material choices.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>
#include <QMap>
#include <QVector>

namespace qav::entity::customer {
class XEngineeringEntity;
class XEnterpriseEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::produce {
class XProcessDrawEntity;
} // namespace qav::entity::produce

namespace qav::entity::doorwindow {

class XAloneMaterialSelectEntity;
class XDoorWindowParamValueEntity;
class XDoorWindowProposeParamValueEntity;
class XRepeatMaterialSelectEntity;
class XWindowTypeEntity;

// So far its two lists of material choices (owned, in stored order) and the project and
// enterprise it belongs to (referenced, not owned).
class QAV_CORE_API XDoorWindowEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString engineering_id READ GetEngineeringId WRITE SetEngineeringId)
    Q_PROPERTY(QString window_type_id READ GetWindowTypeId WRITE SetWindowTypeId)
    Q_PROPERTY(QString code READ GetCode WRITE SetCode)

public:
    XDoorWindowEntity();
    ~XDoorWindowEntity() override;
    // Copies the base and the instance's amounts, area and size text ("specs"), and clones the window
    // type; material choices and the parent pointers stay with the original.
    XDoorWindowEntity(const XDoorWindowEntity& other);
    XDoorWindowEntity& operator=(const XDoorWindowEntity&) = delete;
    XDoorWindowEntity* Clone() override { return new XDoorWindowEntity(*this); }

    QList<XAloneMaterialSelectEntity*>& GetAloneMaterialSelectList() { return aloneSelects_; }
    QList<XRepeatMaterialSelectEntity*>& GetRepeatMaterialSelectList() { return repeatSelects_; }
    // Take ownership.
    void AppendAloneMaterialSelect(XAloneMaterialSelectEntity* select);
    void AppendRepeatMaterialSelect(XRepeatMaterialSelectEntity* select);

    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project) { project_ = project; }
    qav::entity::customer::XEnterpriseEntity* GetEnterpriseEntity() const { return enterprise_; }
    void SetEnterpriseEntity(qav::entity::customer::XEnterpriseEntity* enterprise) { enterprise_ = enterprise; }

    // The window type of the instance: owned; a new one frees the old and learns this instance as
    // its door/window parent.
    XWindowTypeEntity* GetWindowTypeEntity() const { return windowType_; }
    void SetWindowTypeEntity(XWindowTypeEntity* windowType);

    // The engineering job the instance belongs to and its window type's id (the columns the
    // project queries join on).
    Q_INVOKABLE const QString& GetEngineeringId() const { return engineeringId_; }
    Q_INVOKABLE XDoorWindowEntity& SetEngineeringId(const QString& value);
    Q_INVOKABLE const QString& GetWindowTypeId() const { return windowTypeId_; }
    Q_INVOKABLE XDoorWindowEntity& SetWindowTypeId(const QString& value);
    // The instance's code as the project's lists and stock views show it.
    Q_INVOKABLE const QString& GetCode() const { return code_; }
    Q_INVOKABLE XDoorWindowEntity& SetCode(const QString& value);

    // Amounts and areas of the instance: the ordered amount, the right-symmetric amount that
    // counts when the window type is symmetric, and the area of one piece.
    int GetAmound() const { return amound_; }
    void SetAmound(int value) { amound_ = value; }
    int GetRightSymmetricAmound() const { return rightSymmetricAmound_; }
    void SetRightSymmetricAmound(int value) { rightSymmetricAmound_ = value; }
    int GetAmoundByWindowType() const;
    double GetUnitArea() const { return unitArea_; }
    void SetUnitArea(double value) { unitArea_ = value; }
    double GetTotalArea() const { return unitArea_ * GetAmoundByWindowType(); }
    const QString& GetSpecsFormula() const { return specsFormula_; }
    void SetSpecsFormula(const QString& value) { specsFormula_ = value; }
    // The column entries of the instance tables: template type 3 (door/window table) and 4
    // (window-type drawings).
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    // ---- the values the window type's evaluation reads (lists owned, in stored order)
    QList<XDoorWindowParamValueEntity*>& GetDoorWindowParamValueList() { return paramValues_; }
    QList<XDoorWindowProposeParamValueEntity*>& GetDoorWindowProposeParamValueList() { return proposeValues_; }
    // Take ownership; null is ignored.
    void AppendDoorWindowParamValue(XDoorWindowParamValueEntity* value);
    void AppendDoorWindowProposeParamValue(XDoorWindowProposeParamValueEntity* value);
    // The single selections of one kind (0 single material, 1 formula material), in list order.
    QList<XAloneMaterialSelectEntity*> GetAloneMaterialSelectListByType(int type) const;
    // The engineering job whose list holds the instance and the process drawing built for it (not
    // owned); an engineering job loaded with the instance (owned; a new one frees the old).
    qav::entity::customer::XEngineeringEntity* GetParentEngineering() const { return parentEngineering_; }
    void SetParentEngineering(qav::entity::customer::XEngineeringEntity* engineering) { parentEngineering_ = engineering; }
    qav::entity::produce::XProcessDrawEntity* GetParentProcessDraw() const { return parentProcessDraw_; }
    void SetParentProcessDraw(qav::entity::produce::XProcessDrawEntity* processDraw) { parentProcessDraw_ = processDraw; }
    qav::entity::customer::XEngineeringEntity* GetEngineeringEntity() const { return engineering_; }
    XDoorWindowEntity& SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering);
    // The parent engineering job, else the held one (may be null).
    qav::entity::customer::XEngineeringEntity* GetParentByEngineering() const;
    // The project and enterprise held, else those the parent process drawing reaches; null when none.
    qav::entity::customer::XProjectEntity* GetParentByProject() const;
    qav::entity::customer::XEnterpriseEntity* GetParentByEnterprise() const { return enterprise_; }

private:
    QString engineeringId_ = qav::core::NULL_STRING;
    QString windowTypeId_ = qav::core::NULL_STRING;
    QString code_;
    qav::entity::customer::XEngineeringEntity* parentEngineering_ = nullptr; // not owned
    qav::entity::produce::XProcessDrawEntity* parentProcessDraw_ = nullptr;  // not owned
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr;       // owned
    XWindowTypeEntity* windowType_ = nullptr; // owned
    QList<XAloneMaterialSelectEntity*> aloneSelects_;
    QList<XRepeatMaterialSelectEntity*> repeatSelects_;
    qav::entity::customer::XProjectEntity* project_ = nullptr;       // not owned
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr; // not owned
    int amound_ = 1;
    int rightSymmetricAmound_ = 0;
    double unitArea_ = 0;
    QString specsFormula_;
    QList<XDoorWindowParamValueEntity*> paramValues_;
    QList<XDoorWindowProposeParamValueEntity*> proposeValues_;

public:
    // Adds the material-type use of its window type (series id -> material type id -> window type
    // id -> places) to the map; nothing without a window type.
    void GetSIdAndMtIdAndWtIdAndPosition(QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>>& map);
};

} // namespace qav::entity::doorwindow
