// A door/window instance of an engineering job: a window type placed with its quantities and choices.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_unit_cost_analysis_material_table_row.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include <QImage>
#include <QList>
#include <QMap>
#include <QPixmap>
#include <QSize>
#include <QVector>

namespace qav::entity::customer {
class XEngineeringEntity;
class XEnterpriseEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::material {
class XMaterialEntity;
} // namespace qav::entity::material

namespace qav::entity::produce {
class XCurrencyCostEntity;
class XProcessDrawEntity;
class XProjectCostEntity;
class XSemiFinishedEntity;
} // namespace qav::entity::produce

namespace qav::entity::doorwindow {

class XAloneMaterialSelectEntity;
class XDoorWindowImgEntity;
class XDoorWindowParamValueEntity;
class XDoorWindowProposeParamValueEntity;
class XRepeatMaterialSelectEntity;
class XSeriesEntity;
class XWindowTypeEntity;
class XWindowTypeParamEntity;

// One position of an engineering job: a window type (owned copy) with a code, left- and right-hand
// quantities, texts, the parameter values its window type is evaluated with, pictures, material
// choices, the process drawings made from it and the results of its last unit cost analysis.
// Parents (engineering job, process drawing, project, enterprise) are not owned.
class QAV_CORE_API XDoorWindowEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "engineering_id:XEngineeringEntity")
    Q_CLASSINFO("FreeProperties", "window_type_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString engineering_id READ GetEngineeringId WRITE SetEngineeringId)
    Q_PROPERTY(QString window_type_id READ GetWindowTypeId WRITE SetWindowTypeId)
    Q_PROPERTY(QString code READ GetCode WRITE SetCode)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(int right_symmetric_amound READ GetRightSymmetricAmound WRITE SetRightSymmetricAmound)
    Q_PROPERTY(QString position READ GetPosition WRITE SetPosition)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString make_craft READ GetMakeCraft WRITE SetMakeCraft)
    Q_PROPERTY(QString install_craft READ GetInstallCraft WRITE SetInstallCraft)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)

public:
    XDoorWindowEntity();
    XDoorWindowEntity(const QString& enterpriseId, const QString& engineeringId, const QString& windowTypeId,
                      const QString& name);
    // Copies the base, the columns, both parent links and the size text; clones the window type, the
    // held engineering job and every child. The unit area and the cost results start empty.
    XDoorWindowEntity(const XDoorWindowEntity& other);
    XDoorWindowEntity& operator=(const XDoorWindowEntity&) = delete;
    ~XDoorWindowEntity() override;
    XDoorWindowEntity* Clone() override { return new XDoorWindowEntity(*this); }

    // ---- columns
    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XDoorWindowEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetEngineeringId() const { return engineeringId_; }
    Q_INVOKABLE XDoorWindowEntity& SetEngineeringId(const QString& value);
    Q_INVOKABLE const QString& GetWindowTypeId() const { return windowTypeId_; }
    Q_INVOKABLE XDoorWindowEntity& SetWindowTypeId(const QString& value);
    Q_INVOKABLE const QString& GetCode() const { return code_; }
    Q_INVOKABLE XDoorWindowEntity& SetCode(const QString& value);
    // Left-hand pieces of a symmetric window type (not counted otherwise).
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE XDoorWindowEntity& SetAmound(int value);
    // Right-hand pieces of a symmetric window type, all pieces of one that is not.
    Q_INVOKABLE int GetRightSymmetricAmound() const { return rightSymmetricAmound_; }
    Q_INVOKABLE XDoorWindowEntity& SetRightSymmetricAmound(int value);
    Q_INVOKABLE const QString& GetPosition() const { return position_; }
    Q_INVOKABLE XDoorWindowEntity& SetPosition(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XDoorWindowEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetMakeCraft() const { return makeCraft_; }
    Q_INVOKABLE XDoorWindowEntity& SetMakeCraft(const QString& value);
    Q_INVOKABLE const QString& GetInstallCraft() const { return installCraft_; }
    Q_INVOKABLE XDoorWindowEntity& SetInstallCraft(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XDoorWindowEntity& SetSort(int value);

    // ---- evaluation results kept by the project (no change record); the unit area is in m²
    const QString& GetSpecsFormula() const { return specsFormula_; }
    void SetSpecsFormula(const QString& value) { specsFormula_ = value; }
    double GetUnitArea() const { return unitArea_; }
    void SetUnitArea(double value) { unitArea_ = value; }

    // ---- related entities
    // The window type of the instance: owned; a new one frees the old and learns this instance as
    // its door/window parent.
    XWindowTypeEntity* GetWindowTypeEntity() const { return windowType_; }
    XDoorWindowEntity& SetWindowTypeEntity(XWindowTypeEntity* windowType);
    // An engineering job loaded with the instance (owned; a new one frees the old).
    qav::entity::customer::XEngineeringEntity* GetEngineeringEntity() const { return engineering_; }
    XDoorWindowEntity& SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering);
    // The engineering job whose list holds the instance and the process drawing built for it (not owned).
    qav::entity::customer::XEngineeringEntity* GetParentEngineering() const { return parentEngineering_; }
    void SetParentEngineering(qav::entity::customer::XEngineeringEntity* engineering) { parentEngineering_ = engineering; }
    qav::entity::produce::XProcessDrawEntity* GetParentProcessDraw() const { return parentProcessDraw_; }
    void SetParentProcessDraw(qav::entity::produce::XProcessDrawEntity* processDraw) { parentProcessDraw_ = processDraw; }
    // A project and an enterprise the instance loader links directly (not owned).
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project) { project_ = project; }
    qav::entity::customer::XEnterpriseEntity* GetEnterpriseEntity() const { return enterprise_; }
    void SetEnterpriseEntity(qav::entity::customer::XEnterpriseEntity* enterprise) { enterprise_ = enterprise; }

    // The parent engineering job, else the held one (may be null).
    qav::entity::customer::XEngineeringEntity* GetParentByEngineering() const;
    // The parent job's project, the linked project, the process drawing's project, the held job's
    // project; null when none. A lookup that comes back to this instance through its process
    // drawing ends with null instead of going round for ever.
    qav::entity::customer::XProjectEntity* GetParentByProject() const;
    // The linked enterprise, else the parent job's, the process drawing's, the held job's.
    qav::entity::customer::XEnterpriseEntity* GetParentByEnterprise() const;

    // ---- owned child lists, in stored order
    QList<XDoorWindowImgEntity*>& GetDoorWindowImgList() { return images_; }
    QList<XDoorWindowParamValueEntity*>& GetDoorWindowParamValueList() { return paramValues_; }
    QList<XDoorWindowProposeParamValueEntity*>& GetDoorWindowProposeParamValueList() { return proposeValues_; }
    QList<XAloneMaterialSelectEntity*>& GetAloneMaterialSelectList() { return aloneSelects_; }
    QList<XRepeatMaterialSelectEntity*>& GetRepeatMaterialSelectList() { return repeatSelects_; }
    QList<qav::entity::produce::XProcessDrawEntity*>& GetProcessDrawList() { return processDraws_; }
    // The recommended machining value of a window-type parameter, which a process drawing of the
    // instance starts from: the instance's proposed value, else its own value, else the parameter's
    // default.
    double GetProposedParamValue(const XWindowTypeParamEntity* param) const;
    // Take ownership; null is ignored by every append (a null element would be saved and copied).
    void AppendDoorWindowImg(XDoorWindowImgEntity* image);
    void AppendDoorWindowParamValue(XDoorWindowParamValueEntity* value);
    void AppendDoorWindowProposeParamValue(XDoorWindowProposeParamValueEntity* value);
    void AppendAloneMaterialSelect(XAloneMaterialSelectEntity* select);
    void AppendRepeatMaterialSelect(XRepeatMaterialSelectEntity* select);
    XDoorWindowEntity& AppendProcessDraw(qav::entity::produce::XProcessDrawEntity* processDraw);
    // Delete the held elements (except those passed again), then take the given ones.
    void SetDoorWindowImgList(const QList<XDoorWindowImgEntity*>& list);
    void SetDoorWindowParamValueList(const QList<XDoorWindowParamValueEntity*>& list);
    void SetDoorWindowProposeParamValueList(const QList<XDoorWindowProposeParamValueEntity*>& list);
    void SetRepeatMaterialSelectList(const QList<XRepeatMaterialSelectEntity*>& list);
    XDoorWindowEntity& SetProcessDrawList(const QList<qav::entity::produce::XProcessDrawEntity*>& list);
    // Takes the given list; the elements held before stay with the caller (they are not deleted).
    void SetAloneMaterialSelectList(const QList<XAloneMaterialSelectEntity*>& list);

    // ---- quantities
    // The real quantity: left + right for a symmetric window type, right alone otherwise, 0 (with a
    // log line) without a window type.
    int GetAmoundByWindowType() const;
    int GetSymmetricAmound() const { return amound_ + rightSymmetricAmound_; }
    double GetTotalArea() const { return GetAmoundByWindowType() * unitArea_; }
    // "5(左3,右2)" for a symmetric window type, the right count otherwise; "" without a window type.
    QString GetStrAmound() const;
    // The same text from the sums over the process drawings.
    QString GetStrAmoundByPd() const;

    // ---- queries
    // A new, non-owning list of the selections of one kind (0 single material, 1 formula material).
    QList<XAloneMaterialSelectEntity*> GetAloneMaterialSelectListByType(int type) const;
    qav::entity::produce::XSemiFinishedEntity* GetSemiFinishedEntity(const QString& id) const;
    // Adds the material-type use of its window type (series id -> material type id -> window type
    // id -> places) to the map; nothing without a window type.
    void GetSIdAndMtIdAndWtIdAndPosition(QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>>& map);

    // ---- pictures
    // Orders the pictures by sort, then group sort (stable: equal keys keep their order).
    void BeginSortImg();
    // The picture of the group with the smallest sort (first on a tie) that is not deleted; null for none.
    XDoorWindowImgEntity* GetDoorWindowOneByGroupIndex(int index) const;
    // The first group's pictures drawn into one white pixmap of `size`; without pictures the
    // placeholder fitted into it.
    QPixmap GetDefPixmap(const QSize& size);
    QImage GetDefImage(const QSize& size) { return GetDefPixmap(size).toImage(); }

    // ---- unit cost analysis (x_door_window_entity_cost.cpp)
    // Prices one piece: material cost, the enterprise's cost items as the project sets them, the
    // selling price and the profit. Reads "taskId", "bStep", "eStep"; every run starts from zero.
    void BeginUnitCostAnalysis(qav::core::XInfo& info);
    double GetPTotalArea() const { return pTotalArea_; }
    double GetETotalArea() const { return eTotalArea_; }
    double GetUnitPrice() const { return unitPrice_; }
    double GetUnitTotalCost() const { return unitTotalCost_; }
    double GetUnitTotalPrice() const { return unitTotalPrice_; }
    double GetUcaMaterialCost() const { return ucaMaterialCost_; }
    double GetUcaProfit() const { return ucaProfit_; }
    const QList<qav::entity::material::XMaterialEntity*>& GetUcaMaterialTable() const { return ucaMaterialTable_; }
    // The rows of the analysed materials for one piece, with the brands and types of `enterprise`
    // (none without it): what the view and its printed forms list, the figures the materials' named
    // values give a print template.
    void GetUcaMaterialRows(qav::entity::customer::XEnterpriseEntity* enterprise,
                            QList<qav::core::XUnitCostAnalysisMaterialTableRow>& rows) const;
    const QList<qav::ui::custom::XPieChart::XPieChartData>& GetUcaPieChart() const { return ucaPieChart_; }
    const QList<qav::entity::produce::XProjectCostEntity*>& GetPcTable() const { return pcTable_; }

    // ---- base slots
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    QMenu* GetMenu(QWidget* parent) const override;
    int GetViewCommandType() const override { return 112; }
    void ToString(qav::core::XInfo& info) override;
    // The instance and its pictures, parameter values, machining values and material choices in
    // one transaction; a deleted instance takes its child rows (and, after the commit, its picture
    // files) with it. Process drawings are not saved here.
    bool Save(qav::core::XInfo& info) override;
    int GetDelCommandType() const override { return 111; }
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int mode) override;

private:
    void InitCaption();
    QString AmoundText(int left, int right) const;
    QString CraftText(const char* column) const;
    XSeriesEntity* FindSeries(qav::core::XInfo& info) const;
    bool SaveChildren(qav::core::XInfo& info);
    bool RemoveChildren(qav::core::XInfo& info, QStringList& pictureFiles);
    void ClearCostResults();
    double MaterialCost(const qav::entity::material::XMaterialEntity* material,
                        qav::entity::customer::XEnterpriseEntity* enterprise) const;
    // Prices one cost item for the piece as the project's rows set it; false when it is skipped.
    bool AddCostItem(qav::entity::produce::XCurrencyCostEntity* item, qav::entity::customer::XProjectEntity* project,
                     const XSeriesEntity* series);

    QString enterpriseId_ = qav::core::NULL_STRING;
    QString engineeringId_ = qav::core::NULL_STRING;
    QString windowTypeId_ = qav::core::NULL_STRING;
    QString code_;
    int amound_ = 1;
    int rightSymmetricAmound_ = 1;
    QString position_;
    QString remark_;
    QString makeCraft_;
    QString installCraft_;
    int sort_ = 0;

    QString specsFormula_;
    double unitArea_ = 0;
    qav::entity::customer::XEngineeringEntity* parentEngineering_ = nullptr; // not owned
    qav::entity::produce::XProcessDrawEntity* parentProcessDraw_ = nullptr;  // not owned
    qav::entity::customer::XProjectEntity* project_ = nullptr;               // not owned
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr;         // not owned
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr;       // owned
    XWindowTypeEntity* windowType_ = nullptr;                                // owned
    // Set while a parent lookup asks the process drawing, which may ask this instance back.
    mutable bool inParentLookup_ = false;

    QList<XDoorWindowImgEntity*> images_;
    QList<XDoorWindowParamValueEntity*> paramValues_;
    QList<XDoorWindowProposeParamValueEntity*> proposeValues_;
    QList<XAloneMaterialSelectEntity*> aloneSelects_;
    QList<XRepeatMaterialSelectEntity*> repeatSelects_;
    QList<qav::entity::produce::XProcessDrawEntity*> processDraws_;

    double pTotalArea_ = 0;
    double eTotalArea_ = 0;
    double unitPrice_ = 0;
    double unitTotalCost_ = 0;
    double unitTotalPrice_ = 0;
    double ucaMaterialCost_ = 0;
    double ucaProfit_ = 0;
    QList<qav::entity::material::XMaterialEntity*> ucaMaterialTable_;   // owned
    QList<qav::ui::custom::XPieChart::XPieChartData> ucaPieChart_;
    QList<qav::entity::produce::XProjectCostEntity*> pcTable_;          // owned
};

} // namespace qav::entity::doorwindow
