// An engineering job: a building section of a project, under which door/window instances are ordered.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_entity_menu.h"
#include "api_cpp/entity/customer/x_owned_list.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/customer/x_engineering_service.h"

namespace qav::entity::customer {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::material::XMaterialPlanEntity;

// Keeps an engineering job together with its door/window instances, process drawings and plan
// lines, and answers questions about them: counts, areas, names, a context menu and named values.
// Instances, drawings and lines are owned and get a pointer back to the job when they are taken
// in, so ownership and back pointer change together. The job can know its project in two ways,
// through the unowned parentProject_ or the owned project_, and lookups prefer the parent.
// GetProperty draws on the sums computed here and reports through the flag and the "value"
// parameter of its XInfo.
XEngineeringEntity::XEngineeringEntity() : XEngineeringEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString()) {}

XEngineeringEntity::XEngineeringEntity(const QString& enterpriseId, const QString& projectId, const QString& name)
    : XEngineeringEntity(enterpriseId, projectId, name, QString())
{
}

XEngineeringEntity::XEngineeringEntity(const QString& enterpriseId, const QString& projectId, const QString& name,
                                       const QString& remark)
    : XBaseEntity(name)
{
    SetEntityName(5);
    SetEditPrivilegesTypeList({101});
    SetEnterpriseId(enterpriseId);
    SetProjectId(projectId);
    SetRemark(remark);
}

XEngineeringEntity::XEngineeringEntity(const XEngineeringEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), projectId_(other.projectId_), remark_(other.remark_),
      sort_(other.sort_), makeCraft_(other.makeCraft_), installCraft_(other.installCraft_),
      project_(other.project_ ? other.project_->Clone() : nullptr)
{
    // The constructor that sets these values is not run for a copy, so they are repeated here and
    // must match it.
    SetEntityName(5);
    SetEditPrivilegesTypeList({101});
    // Appending, rather than copying the list, points each clone at this job instead of at the
    // source. Drawings, plan lines and parentProject_ keep their empty defaults in the copy.
    for (XDoorWindowEntity* copy : CloneList(other.doorWindows_))
        AppendDoorWindow(copy);
}

XEngineeringEntity::~XEngineeringEntity()
{
    // parentProject_ is not deleted, because the job does not own it.
    delete project_;
    qDeleteAll(doorWindows_);
    qDeleteAll(processDraws_);
    qDeleteAll(materialPlans_);
}

X_COLUMN_SETTER(XEngineeringEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XEngineeringEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XEngineeringEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XEngineeringEntity, SetSort, int, sort_, "sort")
X_COLUMN_SETTER(XEngineeringEntity, SetMakeCraft, const QString&, makeCraft_, "make_craft")
X_COLUMN_SETTER(XEngineeringEntity, SetInstallCraft, const QString&, installCraft_, "install_craft")

XEngineeringEntity& XEngineeringEntity::SetProjectEntity(XProjectEntity* project)
{
    // Passing the project already held must not free it, or project_ would dangle. project_id is
    // not changed here, unlike the classification id in XCustomerEntity::SetJxcClassifyEntity.
    if (project != project_)
        delete project_;
    project_ = project;
    return *this;
}

XEngineeringEntity& XEngineeringEntity::SetDoorWindowList(const QList<XDoorWindowEntity*>& list)
{
    ReplaceOwnedList(doorWindows_, list);
    // Nulls go before the loop, since it and the sums below call every entry without a test.
    doorWindows_.removeAll(nullptr);
    // qAsConst keeps the loop from detaching the list, which may share its data with the caller's.
    for (XDoorWindowEntity* doorWindow : qAsConst(doorWindows_))
        doorWindow->SetParentEngineering(this);
    return *this;
}

XEngineeringEntity& XEngineeringEntity::AppendDoorWindow(XDoorWindowEntity* doorWindow)
{
    // An instance held twice would be deleted twice by the destructor, so a repeated append does
    // nothing.
    if (doorWindow && !doorWindows_.contains(doorWindow)) {
        doorWindow->SetParentEngineering(this);
        doorWindows_.append(doorWindow);
    }
    return *this;
}

XEngineeringEntity& XEngineeringEntity::SetProcessDrawList(const QList<qav::entity::produce::XProcessDrawEntity*>& list)
{
    ReplaceOwnedList(processDraws_, list);
    // Has to come before the loop, which calls every drawing.
    processDraws_.removeAll(nullptr);
    for (qav::entity::produce::XProcessDrawEntity* drawing : qAsConst(processDraws_))
        drawing->SetParentEngineering(this);
    return *this;
}

XEngineeringEntity& XEngineeringEntity::AppendProcessDraw(qav::entity::produce::XProcessDrawEntity* drawing)
{
    // The same guard as for instances: null and drawings already held are ignored, so the
    // destructor meets no drawing twice through this path.
    if (drawing && !processDraws_.contains(drawing)) {
        drawing->SetParentEngineering(this);
        processDraws_.append(drawing);
    }
    return *this;
}

void XEngineeringEntity::SetMpList(const QList<XMaterialPlanEntity*>& list)
{
    // The list must hold no null, because the loop below calls every line.
    ReplaceOwnedList(materialPlans_, list);
    // The lines learn their job, so that they answer their row number in its plan.
    for (XMaterialPlanEntity* line : qAsConst(materialPlans_))
        line->SetParentEngineering(this);
}

int XEngineeringEntity::GetDoorWindowAmound() const
{
    int amount = 0;
    for (const XDoorWindowEntity* doorWindow : doorWindows_)
        amount += doorWindow->GetAmoundByWindowType();
    return amount;
}

double XEngineeringEntity::GetDoorWindowArea() const
{
    double area = 0;
    // The unit area is weighted by the count: 2 pieces of 1.5 and 4 pieces of 2.0 give 3 + 8 = 11.
    // Without instances the result is 0.
    for (const XDoorWindowEntity* doorWindow : doorWindows_)
        area += doorWindow->GetAmoundByWindowType() * doorWindow->GetUnitArea();
    return area;
}

QMap<QString, double> XEngineeringEntity::GetSeriesDoorWindowArea() const
{
    QMap<QString, double> areas;
    for (const XDoorWindowEntity* doorWindow : doorWindows_) {
        const auto* windowType = doorWindow->GetWindowTypeEntity();
        // An instance without a window type has no series to be counted under. It is logged and
        // skipped, so the areas in the map can add up to less than those of the whole job.
        if (!windowType) {
            X_LOG_INFO << QStringLiteral("实例没有模型，不计入系列面积：") << doorWindow->GetId();
            continue;
        }
        // A series met for the first time starts at 0, as QMap inserts a default value; 3.0 and
        // then 2.5 in one series give 5.5.
        areas[windowType->GetSeriesId()] += doorWindow->GetTotalArea();
    }
    return areas;
}

XEnterpriseEntity* XEngineeringEntity::GetParentByEnterprise() const
{
    // The owned project is also asked when the parent project exists but has no enterprise. The
    // result is null when neither has one.
    if (parentProject_ && parentProject_->GetEnterpriseEntity())
        return parentProject_->GetEnterpriseEntity();
    return project_ ? project_->GetEnterpriseEntity() : nullptr;
}

QString XEngineeringEntity::GetNameByProject(const XProjectEntity* project, const XEngineeringEntity* job)
{
    QString text = project ? project->GetName() : QString();
    if (job) {
        // The dash is added only after a non-empty project name: "P" and "J" give "P-J", a job
        // alone gives "J", and a project alone gives "P".
        if (!text.isEmpty())
            text += QLatin1Char('-');
        text += job->GetName();
    }
    return text;
}

QMenu* XEngineeringEntity::GetMenu(QWidget* parent) const
{
    // A non-null parent widget deletes the menu with itself; with a null parent the caller has to
    // delete it.
    auto* menu = new QMenu(parent);
    const QString id = GetId();
    // This command and the 102 below are the numbers that GetViewCommandType and GetDelCommandType
    // answer in the header, so change them together.
    AddEntityAction(menu, XLanguage::Tr(79), 103, &id);
    QMenu* create = menu->addMenu(XLanguage::Tr(2));
    AddEntityAction(create, XLanguage::Tr(314), 110, &id);
    AddEntityAction(menu, XLanguage::Tr(77), 102, &id);
    AddEntityAction(menu, XLanguage::Tr(602), 104, &id);
    AddEntityAction(menu, XLanguage::Tr(391), 115, &id);
    AddEntityAction(menu, XLanguage::Tr(568) + QStringLiteral("..."), 116, &id);
    return menu;
}

void XEngineeringEntity::GetProperty(const QString& name, XInfo& info)
{
    XBaseEntity::GetProperty(name, info);
    // The base class has the first say: a name it has answered is not looked up again here.
    if (info.GetIsFunResult())
        return;
    // The choice is made once, by presence alone. If the parent project has no customer, project_
    // is not asked instead.
    const XProjectEntity* project = parentProject_ ? parentProject_ : project_;
    QVariant value;
    if (name == QLatin1String("projectName")) {
        value = project ? project->GetName() : XLanguage::Tr(301);
    } else if (name == QLatin1String("customerName")) {
        const XCustomerEntity* customer = project ? project->GetCustomerEntity() : nullptr;
        value = customer ? customer->GetName() : XLanguage::Tr(301);
    } else if (name == QLatin1String("dwArea")) {
        value = GetDoorWindowArea();
    } else if (name == QLatin1String("dwAmound")) {
        value = GetDoorWindowAmound();
    } else if (name == QLatin1String("dwTable") || name == QLatin1String("wtdTable")) {
        // The rows are stored as base entity pointers because a QVariant gives back a custom type
        // only under the exact type it was stored with. The job still owns the entities.
        QList<qav::core::XBaseEntity*> rows;
        for (XDoorWindowEntity* doorWindow : qAsConst(doorWindows_))
            rows.append(doorWindow);
        value = QVariant::fromValue(rows);
    } else if (name == QLatin1String("mpTable")) {
        QList<qav::core::XBaseEntity*> rows;
        for (XMaterialPlanEntity* line : qAsConst(materialPlans_))
            rows.append(line);
        value = QVariant::fromValue(rows);
    } else if (name == QLatin1String("remarkCraft")) {
        // Only the crafts are tested for being empty: remark "r" with only an install craft "i"
        // gives "r|i", while an empty remark with make craft "m" gives "|m".
        QString text = remark_;
        if (!makeCraft_.isEmpty())
            text += QLatin1Char('|') + makeCraft_;
        if (!installCraft_.isEmpty())
            text += QLatin1Char('|') + installCraft_;
        value = text;
    } else if (name == QLatin1String("mpTotalAmount")) {
        value = XMaterialPlanEntity::GetTotal(materialPlans_);
    } else {
        // An unknown name leaves the flag false and adds no value, which is how the caller tells
        // it from an answered one.
        return;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

void XEngineeringEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    // Empty values are written too, so the four pairs appear in the same order for every job.
    info.Append(QLatin1Char('[') + XLanguage::Tr(46) + QLatin1Char('=') + remark_ + QStringLiteral("][") +
                XLanguage::Tr(157) + QLatin1Char('=') + QString::number(sort_) + QStringLiteral("][") +
                XLanguage::Tr(274) + QLatin1Char('=') + makeCraft_ + QStringLiteral("][") + XLanguage::Tr(275) +
                QLatin1Char('=') + installCraft_ + QLatin1Char(']'));
}

bool XEngineeringEntity::Save(XInfo& info)
{
    return qav::service::customer::XEngineeringService::GetService().Save(this, false, info);
}

} // namespace qav::entity::customer
