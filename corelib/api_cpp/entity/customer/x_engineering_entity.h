// An engineering job: a building section of a project, under which door/window instances are ordered.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>
#include <QMap>
#include <functional>
#include <QVector>

namespace qav::entity::doorwindow {
class XDoorWindowEntity;
class XWindowTypeEntity;
} // namespace qav::entity::doorwindow
namespace qav::entity::produce {
class XOptimizeEntity;
class XProcessDrawEntity;
} // namespace qav::entity::produce
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialPlanEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::entity::customer {

class XEnterpriseEntity;
class XProjectEntity;

// How plan generation evaluates a window type and collects the materials placed on it. Each
// function reports through the XInfo's function-result flag; `collect` hands new materials to the
// caller.
struct XMaterialPlanSource
{
    std::function<void(qav::entity::doorwindow::XWindowTypeEntity*, qav::core::XInfo&)> evaluate;
    std::function<void(qav::entity::doorwindow::XWindowTypeEntity*, QList<qav::entity::material::XMaterialEntity*>&,
                       qav::core::XInfo&)>
        collect;
};

// An engineering job of a project: owns its door/window instances (pointing back to the job) and
// its material plan lines, answers the named values of print templates and formulas, and turns its
// instances into a material plan.
class QAV_CORE_API XEngineeringEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "project_id:XProjectEntity")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(QString make_craft READ GetMakeCraft WRITE SetMakeCraft)
    Q_PROPERTY(QString install_craft READ GetInstallCraft WRITE SetInstallCraft)

public:
    // The length of the name, as its form bounds it; a name given elsewhere (in place in a list,
    // made by a copy) is held to it too.
    static constexpr int NAME_MAX_LENGTH = 50;

    XEngineeringEntity();
    XEngineeringEntity(const QString& enterpriseId, const QString& projectId, const QString& name);
    XEngineeringEntity(const QString& enterpriseId, const QString& projectId, const QString& name, const QString& remark);
    // Copies the columns, clones the held project and the instances (pointing at the copy); plan
    // lines and the parent project are not copied.
    XEngineeringEntity(const XEngineeringEntity& other);
    XEngineeringEntity& operator=(const XEngineeringEntity&) = delete;
    ~XEngineeringEntity() override;
    XEngineeringEntity* Clone() override { return new XEngineeringEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XEngineeringEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XEngineeringEntity& SetProjectId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XEngineeringEntity& SetRemark(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XEngineeringEntity& SetSort(int value);
    Q_INVOKABLE const QString& GetMakeCraft() const { return makeCraft_; }
    Q_INVOKABLE XEngineeringEntity& SetMakeCraft(const QString& value);
    Q_INVOKABLE const QString& GetInstallCraft() const { return installCraft_; }
    Q_INVOKABLE XEngineeringEntity& SetInstallCraft(const QString& value);

    // The project whose list holds this job (not owned).
    XProjectEntity* GetParentProject() const { return parentProject_; }
    void SetParentProject(XProjectEntity* project) { parentProject_ = project; }
    // A project record loaded for this job (owned).
    XProjectEntity* GetProjectEntity() const { return project_; }
    XEngineeringEntity& SetProjectEntity(XProjectEntity* project);

    const QList<qav::entity::doorwindow::XDoorWindowEntity*>& GetDoorWindowList() const { return doorWindows_; }
    // Deletes the instances held before (except those passed again), takes the list, points each back here.
    XEngineeringEntity& SetDoorWindowList(const QList<qav::entity::doorwindow::XDoorWindowEntity*>& list);
    // Null is ignored.
    XEngineeringEntity& AppendDoorWindow(qav::entity::doorwindow::XDoorWindowEntity* doorWindow);
    const QList<qav::entity::produce::XProcessDrawEntity*>& GetProcessDrawList() const { return processDraws_; }
    // Deletes the drawings held before (except those passed again), takes the list, points each back here.
    XEngineeringEntity& SetProcessDrawList(const QList<qav::entity::produce::XProcessDrawEntity*>& list);
    // Null is ignored.
    XEngineeringEntity& AppendProcessDraw(qav::entity::produce::XProcessDrawEntity* drawing);
    const QList<qav::entity::material::XMaterialPlanEntity*>& GetMpList() const { return materialPlans_; }
    void SetMpList(const QList<qav::entity::material::XMaterialPlanEntity*>& list);

    int GetDoorWindowAmound() const;
    double GetDoorWindowArea() const;
    QMap<QString, double> GetSeriesDoorWindowArea() const;
    XEnterpriseEntity* GetParentByEnterprise() const;
    static QString GetNameByProject(const XProjectEntity* project, const XEngineeringEntity* job);

    // Evaluates every instance, then replaces the stored plan in one transaction by the lines that
    // are not cut (PrepareMaterialPlan, then StoreMaterialPlan without cutting lists). On any
    // failure the old plan stays, in the database and in memory. On success "materialList" holds
    // the bar-optimised materials, which the caller owns; a plan with bar lines is made with the
    // two steps instead, so that it is stored once, after the cutting.
    void GenerateMaterialPlan(qav::core::XInfo& info);
    void GenerateMaterialPlan(qav::core::XInfo& info, const XMaterialPlanSource& source);
    // Evaluates every instance and appends the plan's lines that are not cut to `lines`, and the
    // bar-optimised materials to `bars` (both the caller's); nothing is stored. False with the
    // reason in `info` (nothing appended). Progress 10 to 80 under "查询工程物品".
    bool PrepareMaterialPlan(QList<qav::entity::material::XMaterialPlanEntity*>& lines,
                             QList<qav::entity::material::XMaterialEntity*>& bars, qav::core::XInfo& info);
    bool PrepareMaterialPlan(QList<qav::entity::material::XMaterialPlanEntity*>& lines,
                             QList<qav::entity::material::XMaterialEntity*>& bars, qav::core::XInfo& info,
                             const XMaterialPlanSource& source);
    // Stores `lines` (every kind) and the cutting lists `jobs` (each naming one of the lines) whole
    // in place of the job's stored plan (XMaterialPlanBuilder::StorePlanWhole); the database's
    // outcome. On success the job takes the lines over as its plan; on failure they stay the
    // caller's, and the old plan stays, stored and in memory, with "保存工程物品计划失败，原计划保留："
    // and the reason in `info`.
    bool StoreMaterialPlan(QList<qav::entity::material::XMaterialPlanEntity*>& lines,
                           const QList<qav::entity::produce::XOptimizeEntity*>& jobs, qav::core::XInfo& info);
    // The same lines into the caller's lists (owned by the caller); nothing is stored.
    XEngineeringEntity& GetMaterialPlan(QList<qav::entity::material::XMaterialPlanEntity*>& plans,
                                        const QList<qav::entity::material::XMaterialTypeEntity*>& types,
                                        QList<qav::entity::material::XMaterialEntity*>& optimize, qav::core::XInfo& info);
    XEngineeringEntity& GetMaterialPlan(QList<qav::entity::material::XMaterialPlanEntity*>& plans,
                                        const QList<qav::entity::material::XMaterialTypeEntity*>& types,
                                        QList<qav::entity::material::XMaterialEntity*>& optimize, qav::core::XInfo& info,
                                        const XMaterialPlanSource& source);
    // The window-type evaluation and material collection that the parameterless forms use.
    static XMaterialPlanSource GetDefaultMaterialPlanSource();

    int GetViewCommandType() const override { return 103; }
    int GetDelCommandType() const override { return 102; }
    QMenu* GetMenu(QWidget* parent) const override;
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;
    // Saves this record alone and answers the database's outcome.
    bool Save(qav::core::XInfo& info) override;
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int mode) override;

private:
    bool CollectMaterials(const XMaterialPlanSource& source, bool evaluate,
                          QList<qav::entity::material::XMaterialEntity*>& collected, qav::core::XInfo& info);

    XProjectEntity* parentProject_ = nullptr; // not owned
    QString enterpriseId_;
    QString projectId_;
    QString remark_;
    int sort_ = 0;
    QString makeCraft_;
    QString installCraft_;
    XProjectEntity* project_ = nullptr; // owned
    QList<qav::entity::doorwindow::XDoorWindowEntity*> doorWindows_;
    QList<qav::entity::produce::XProcessDrawEntity*> processDraws_;
    QList<qav::entity::material::XMaterialPlanEntity*> materialPlans_;

public:
    // Adds the material-type use of every instance, in order, to the map.
    void GetSIdAndMtIdAndWtIdAndPosition(QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>>& map);
};

} // namespace qav::entity::customer
