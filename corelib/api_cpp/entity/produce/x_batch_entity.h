// A production batch: what a workshop builds in one run for one project.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QDateTime>
#include <QList>

namespace qav::entity::customer {
class XEnterpriseEntity;
class XProjectEntity;
struct XMaterialPlanSource;
} // namespace qav::entity::customer

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialPlanEntity;
} // namespace qav::entity::material

namespace qav::entity::produce {

class XOptimizeEntity;
class XProcessDrawEntity;

// A batch owns its process drawings (each names the batch as its parent batch), its material plan
// lines and a project record loaded with it.
class QAV_CORE_API XBatchEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "project_id:XProjectEntity")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QDateTime begin_datetime READ GetBeginDatetime WRITE SetBeginDatetime)
    Q_PROPERTY(QDateTime end_datetime READ GetEndDatetime WRITE SetEndDatetime)
    Q_PROPERTY(QString drafting READ GetDrafting WRITE SetDrafting)
    Q_PROPERTY(QString proofreader READ GetProofreader WRITE SetProofreader)
    Q_PROPERTY(QString approver READ GetApprover WRITE SetApprover)
    Q_PROPERTY(QString designer READ GetDesigner WRITE SetDesigner)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)

public:
    XBatchEntity();
    XBatchEntity(const QString& enterpriseId, const QString& projectId, const QString& name);
    // Copies the row and the parent project and clones the loaded project; the copy starts without
    // process drawings and plan lines.
    XBatchEntity(const XBatchEntity& other);
    XBatchEntity& operator=(const XBatchEntity&) = delete;
    ~XBatchEntity() override;
    XBatchEntity* Clone() override { return new XBatchEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XBatchEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XBatchEntity& SetProjectId(const QString& value);
    Q_INVOKABLE const QDateTime& GetBeginDatetime() const { return beginDatetime_; }
    Q_INVOKABLE XBatchEntity& SetBeginDatetime(const QDateTime& value);
    Q_INVOKABLE const QDateTime& GetEndDatetime() const { return endDatetime_; }
    Q_INVOKABLE XBatchEntity& SetEndDatetime(const QDateTime& value);
    Q_INVOKABLE const QString& GetDrafting() const { return drafting_; }
    Q_INVOKABLE XBatchEntity& SetDrafting(const QString& value);
    Q_INVOKABLE const QString& GetProofreader() const { return proofreader_; }
    Q_INVOKABLE XBatchEntity& SetProofreader(const QString& value);
    Q_INVOKABLE const QString& GetApprover() const { return approver_; }
    Q_INVOKABLE XBatchEntity& SetApprover(const QString& value);
    Q_INVOKABLE const QString& GetDesigner() const { return designer_; }
    Q_INVOKABLE XBatchEntity& SetDesigner(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XBatchEntity& SetSort(int value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XBatchEntity& SetRemark(const QString& value);

    // Takes the drawing (null ignored) and becomes its parent batch.
    XBatchEntity& AppendProcessDraw(XProcessDrawEntity* processDraw);
    // Frees the drawings held before that the new list does not hold, then takes the new list.
    XBatchEntity& SetProcessDrawList(const QList<XProcessDrawEntity*>& processDraws);
    const QList<XProcessDrawEntity*>& GetProcessDrawList() const { return processDraws_; }

    // The project whose batch list holds this batch (not owned).
    qav::entity::customer::XProjectEntity* GetParentProject() const { return parentProject_; }
    void SetParentProject(qav::entity::customer::XProjectEntity* project) { parentProject_ = project; }
    // A project record loaded with the batch (owned; a new one frees the one held before).
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    XBatchEntity& SetProjectEntity(qav::entity::customer::XProjectEntity* project);
    // The parent project's enterprise, else the loaded project's; null when none.
    qav::entity::customer::XEnterpriseEntity* GetParentByEnterprise() const;

    // The material plan lines (owned, in plan order); the lines' parent pointers are not touched.
    XBatchEntity& AppendMaterialPlan(qav::entity::material::XMaterialPlanEntity* line);
    const QList<qav::entity::material::XMaterialPlanEntity*>& GetMaterialPlanList() const { return materialPlans_; }
    XBatchEntity& SetMaterialPlanList(const QList<qav::entity::material::XMaterialPlanEntity*>& lines);

    // Evaluates the window type of every drawing's instance and turns the placed materials into
    // plan lines; the lines that are not cut replace the stored plan in one transaction
    // (PrepareMaterialPlan, then StoreMaterialPlan without cutting lists). On any failure the old
    // plan stays, in the database and in memory. On success "materialList" holds the bars to
    // optimise, which the caller owns; a plan with bar lines is made with the two steps instead,
    // so that it is stored once, after the cutting. Progress 10 to 80 under "查询生产批次物品".
    void GenerateMaterialPlan(qav::core::XInfo& info);
    void GenerateMaterialPlan(qav::core::XInfo& info, const qav::entity::customer::XMaterialPlanSource& source);
    // The plan's lines that are not cut appended to `lines`, and the bars to optimise to `bars`
    // (both the caller's); nothing is stored. False with the reason in `info` (nothing appended).
    bool PrepareMaterialPlan(QList<qav::entity::material::XMaterialPlanEntity*>& lines,
                             QList<qav::entity::material::XMaterialEntity*>& bars, qav::core::XInfo& info);
    bool PrepareMaterialPlan(QList<qav::entity::material::XMaterialPlanEntity*>& lines,
                             QList<qav::entity::material::XMaterialEntity*>& bars, qav::core::XInfo& info,
                             const qav::entity::customer::XMaterialPlanSource& source);
    // Stores `lines` (every kind) and the cutting lists `jobs` (each naming one of the lines) whole
    // in place of the batch's stored plan (XMaterialPlanBuilder::StorePlanWhole); the database's
    // outcome. On success the batch takes the lines over as its plan; on failure they stay the
    // caller's, and the old plan stays, stored and in memory, with
    // "保存生产批次物品计划失败，原计划保留：" and the reason in `info`.
    bool StoreMaterialPlan(QList<qav::entity::material::XMaterialPlanEntity*>& lines,
                           const QList<XOptimizeEntity*>& jobs, qav::core::XInfo& info);

    // "projectName", "mpTable" (the plan lines, still owned here), "mpTotalAmount".
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    QMenu* GetMenu(QWidget* parent) const override;
    int GetViewCommandType() const override { return 203; }
    void ToString(qav::core::XInfo& info) override;
    // Writes the row (not the drawings); false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;
    int GetDelCommandType() const override { return 202; }
    // Template type 6, the batch's material plan.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout) override;

private:
    void InitCaption();
    bool CollectMaterials(const qav::entity::customer::XMaterialPlanSource& source,
                          QList<qav::entity::material::XMaterialEntity*>& collected, qav::core::XInfo& info);

    QString enterpriseId_ = qav::core::NULL_STRING;
    QString projectId_ = qav::core::NULL_STRING;
    QDateTime beginDatetime_ = QDateTime::currentDateTime();
    QDateTime endDatetime_ = QDateTime::currentDateTime();
    QString drafting_;
    QString proofreader_;
    QString approver_;
    QString designer_;
    int sort_ = 0;
    QString remark_;
    QList<XProcessDrawEntity*> processDraws_;                             // owned
    qav::entity::customer::XProjectEntity* parentProject_ = nullptr;     // not owned
    qav::entity::customer::XProjectEntity* project_ = nullptr;           // owned
    QList<qav::entity::material::XMaterialPlanEntity*> materialPlans_;   // owned
};

} // namespace qav::entity::produce
