// The door/window table of one engineering job.
#include "ui/view/produce/x_door_window_table_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QIcon>
#include <QVBoxLayout>

namespace qav::ui::view {

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

// A null job is tolerated here and passes an empty id to the base; InitUiAndData is what reports
// it. The view takes over the job, and the destructor shows who frees it.
XDoorWindowTableView::XDoorWindowTableView(qav::core::XBaseEntity* engineering, QWidget* parent)
    : XBaseView(107, engineering ? engineering->GetId() : QString(), parent), engineering(engineering)
{
    SetHelpType(74);
    SetSavePrivilegesTypeList({106});
}

// Exactly one of the two branches may run, since freeing the job as well as its project would
// delete it twice. Without a job the second branch deletes null, which does nothing.
XDoorWindowTableView::~XDoorWindowTableView()
{
    // The loaded project owns the job; before loading the view does.
    if (project_)
        delete project_;
    else
        delete engineering;
}

// Runs in a fixed order: check the job, build the table, load the project and the job's lists,
// compute each window type's formulas, then fill the rows. The rows show sizes and areas that only
// the formula step sets. Once the table exists, each failing exit also sends progress 100 before
// returning false.
bool XDoorWindowTableView::InitUiAndData(qav::core::XInfo& info)
{
    // Gives null both for a missing job and for an entity of another type, so one check covers the
    // two. The other methods repeat this cast because the member is kept as the base type.
    auto* job = qobject_cast<XEngineeringEntity*>(engineering);
    if (!job) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(90) + QStringLiteral("[") + job->GetName() + QStringLiteral("]"));
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);

    auto& settings = qav::service::ui::XUiConfigService::GetService();
    printTemplateId_ = settings.GetStrVal(253);
    // Maps the shown name to the template id. The first entry has an empty id, so choosing it
    // means no template. Only type 3 is offered, the same type that Print sends along.
    QMap<QString, QVariant> templates{{XLanguage::Tr(818), QString()}};
    if (qav::X_APPLICATION.enterprise)
        for (auto* printTemplate : qav::X_APPLICATION.enterprise->GetPrintTemplateList())
            if (printTemplate->GetType() == 3)
                templates.insert(printTemplate->GetName(), printTemplate->GetId());

    layout_ = new QVBoxLayout(this);
    layout_->addLayout(new QHBoxLayout);
    const QString pieces = QStringLiteral("(") + XLanguage::Tr(365) + QStringLiteral(")");
    const QString square = QStringLiteral("(") + XLanguage::Tr(271) + QStringLiteral(")");
    // Eight columns; FillTable must append its units in this same order. Only name, code, and
    // position carry a property name, and these are the cells a user can edit.
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(90),
        {XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 1.0, 0, 50),
         XTableColumn(XLanguage::Tr(120), QStringLiteral("code"), 0.8, 0, 20),
         XTableColumn(XLanguage::Tr(300) + QStringLiteral("(mm)"), 1.5), XTableColumn(XLanguage::Tr(73) + pieces, 2.0),
         XTableColumn(XLanguage::Tr(266) + square, 1.0), XTableColumn(XLanguage::Tr(267) + square, 1.0),
         XTableColumn(XLanguage::Tr(308) + pieces, 2.0),
         XTableColumn(XLanguage::Tr(273), QStringLiteral("position"), 3.0, 0, 200)},
        true, false, false, {new qav::ui::custom::XTableExtfun(XLanguage::Tr(1385), templates, printTemplateId_)},
        {XLanguage::Tr(79)}, QList<qav::ui::custom::XTableScreen>(), true);
    layout_->addWidget(table_);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XDoorWindowTableView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XDoorWindowTableView::OperationBtn);
    connect(table_, &XEnhanceTableWidget::SendExtendCBox, this, &XDoorWindowTableView::SendPrintTemplateSelected);

    // Skipped if a project is already held, so the job is not appended to it a second time.
    if (!project_) {
        auto& projects = qav::service::customer::XProjectService::GetService();
        project_ = projects.Get(job->GetProjectId());
        // No project is held at this point, so the destructor still frees the job directly.
        if (!project_) {
            info.Append(10073);
            info.SetError();
            emit SendInitProgress(progressId, GetTitle(), 100);
            return false;
        }
        projects.QueryParam({project_}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("pm"), QStringLiteral("pp")}));
        project_->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
        // Ownership moves here: from now on the job is freed through the project, so it must not
        // be deleted separately.
        project_->AppendEngineering(job);
        // Reads the job's lists before the formula loop and FillTable walk through its doors and
        // windows.
        qav::service::customer::XEngineeringService::GetService().QueryParam(
            {job}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("edw"), QStringLiteral("dwpd"), QStringLiteral("dwpv"),
                                                      QStringLiteral("dwppv"), QStringLiteral("rms"), QStringLiteral("ams"),
                                                      QStringLiteral("wt"), QStringLiteral("wtp"), QStringLiteral("pel"),
                                                      QStringLiteral("subWt")}));
    }
    emit SendInitProgress(progressId, GetTitle(), 60);
    for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
        // A door or window without a window type is not computed, yet it still gets a row in
        // FillTable with the size and area it already has.
        auto* windowType = doorWindow->GetWindowTypeEntity();
        if (!windowType)
            continue;
        // The results come back as the parameters specs and area in the info that all rows share,
        // so they are copied out below before the next round uses it again.
        windowType->BeginProperty(info);
        if (!info.GetIsFunResult()) {
            // Prepending in this order puts the break between the two parts: first the path, such
            // as Project-Job-W1-TypeA with the error sentence, then a new line, then the reasons
            // already collected.
            info.Prepend(qav::core::XInfo::LINE_BREAK);
            info.Prepend(project_->GetName() + QStringLiteral("-") + job->GetName() + QStringLiteral("-")
                         + doorWindow->GetName() + QStringLiteral("-") + windowType->GetName()
                         + QStringLiteral("模型公式计算出现错误"));
            // Attaches a command and the window type's id to the message, so it identifies the
            // type whose formula failed. One failure ends the initialisation with the table still
            // empty.
            info.SetCommandType(306);
            info.AppendParam(QStringLiteral("curEntityId"), windowType->GetId());
            emit SendInitProgress(progressId, GetTitle(), 100);
            return false;
        }
        doorWindow->SetSpecsFormula(info.GetParam(QStringLiteral("specs")).toString());
        doorWindow->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
    }
    FillTable();
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 81});
    AppendViewExtendBtn(524, QIcon(QStringLiteral(":/option/OptionPrinting.png")));
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

// Builds a row for each door or window plus a total row, and replaces what the table showed. Needs
// the sizes and areas that InitUiAndData stored; it does no formula work itself.
void XDoorWindowTableView::FillTable()
{
    auto* job = qobject_cast<XEngineeringEntity*>(engineering);
    auto& settings = qav::service::ui::XUiConfigService::GetService();
    // Unit areas and totals have separate decimal settings, so the two area columns can show
    // different precision.
    const int unitDecimals = settings.GetIntVal(64);
    const int totalDecimals = settings.GetIntVal(77);
    int countSum = 0;
    double areaSum = 0;
    QList<XTableRow*> rows;
    for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
        const int pieces = doorWindow->GetAmoundByWindowType();
        // An area of 1.5 with 4 pieces gives 6 for the row.
        const double area = doorWindow->GetUnitArea() * pieces;
        countSum += pieces;
        // Sums the unformatted values, so the total can differ from adding up the displayed ones:
        // with two decimals, two rows of 1.004 total 2.008 before formatting, not twice 1.00.
        areaSum += area;
        auto* row = new XTableRow(doorWindow->GetId(), rows.size() + 1);
        row->AppendUnit(new XTableUnit(doorWindow->GetName(), true));
        row->AppendUnit(new XTableUnit(doorWindow->GetCode(), true));
        row->AppendUnit(new XTableUnit(doorWindow->GetSpecsFormula(), false));
        row->AppendUnit(new XTableUnit(doorWindow->GetStrAmound(), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatDouble(doorWindow->GetUnitArea(), unitDecimals), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatDouble(area, totalDecimals), false));
        row->AppendUnit(new XTableUnit(doorWindow->GetStrAmoundByPd(), false));
        row->AppendUnit(new XTableUnit(doorWindow->GetPosition(), true));
        rows.append(row);
    }
    // The empty id marks the total row: PropertyChange finds no door or window for it and
    // OperationBtn returns at once. After 3 rows it gets number 4.
    auto* total = new XTableRow(QString(), rows.size() + 1);
    total->SetIgnoreBtnNameList({XLanguage::Tr(79)}); // the total row opens nothing
    // Eight texts for eight columns. The piece sum stands fourth, under the piece count, and the
    // area sum sixth, under the total area; the empty texts keep them in place.
    for (const QString& text : {XLanguage::Tr(636), QString(), QString(), QString::number(countSum), QString(),
                                XFormatTool::FormatDouble(areaSum, totalDecimals), QString(), QString()})
        total->AppendUnit(new XTableUnit(text, false));
    rows.append(total);
    table_->Refresh(rows);
}

// Changes only the entity in memory, and Save stores it. The rows need no refill, since the
// editable name, code and position do not enter the totals. An id without a match is ignored.
void XDoorWindowTableView::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    auto* job = qobject_cast<XEngineeringEntity*>(engineering);
    for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
        if (doorWindow->GetId() != id)
            continue;
        qav::core::XInfo info;
        if (doorWindow->SetPropertyVal(property, value, info))
            Changed();
        else
            emit SendCommandMsg(info);
        return;
    }
}

// Acts on the first id only, and only for the caption of the operation button set up in
// InitUiAndData.
void XDoorWindowTableView::OperationBtn(const QString& caption, const QList<QVariant>& params)
{
    if (params.isEmpty() || params.first().toString().isEmpty() || caption != XLanguage::Tr(79))
        return;
    emit SendCommand(6, 112, {{QStringLiteral("curEntityId"), params.first()}});
}

// Keeps the choice twice: in the member for the next Print, and in setting 253, which
// InitUiAndData reads to preselect the same template when the view is opened again.
void XDoorWindowTableView::SendPrintTemplateSelected(const QString& caption, const QVariant& value)
{
    Q_UNUSED(caption);
    printTemplateId_ = value.toString();
    qav::service::ui::XUiConfigService::GetService().SetVal(253, value);
}

// Passes the live job, so edits not yet saved are part of what the receiver sees. The template id
// is empty when the entry without a template is chosen.
void XDoorWindowTableView::Print()
{
    emit SendCommand(6, 836,
                     {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(engineering)},
                      {QStringLiteral("curEntityId"), printTemplateId_},
                      {QStringLiteral("XPrintTemplateType"), 3}});
}

// The base handles its own buttons first. Buttons are told apart by their translated caption, so
// the comparison must use the same text id, 524, that InitUiAndData gave the button.
void XDoorWindowTableView::ViewExtendBtn(const QString& caption)
{
    XBaseView::ViewExtendBtn(caption);
    if (caption == XLanguage::Tr(524))
        PrintTable();
}

void XDoorWindowTableView::PrintTable()
{
    auto* job = qobject_cast<XEngineeringEntity*>(engineering);
    if (!job)
        return;
    // The job's id goes along in either case. If the project already listed other jobs when this
    // one was appended, this job is not the first and the project is left out.
    QMap<QString, QVariant> params{{QStringLiteral("curEntityId"), job->GetId()}};
    // The form prints the first engineering of a project it is handed: only then is it this job.
    if (project_ && !project_->GetEngineeringList().isEmpty() && project_->GetEngineeringList().first() == job)
        params.insert(QStringLiteral("project"), QVariant::fromValue<QObject*>(project_));
    emit SendCommand(6, 109, params);
}

void XDoorWindowTableView::Save()
{
    auto* job = qobject_cast<XEngineeringEntity*>(engineering);
    if (!job)
        return;
    // The log service is optional. Its loop is separate and runs ahead of the saves, so each
    // entity is passed to it before any of them is written, even if a save is refused afterwards.
    if (usersLogService)
        for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList())
            usersLogService->Info(doorWindow);
    qav::core::XInfo info;
    for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
        // Stops at the first refusal. With three rows and a refusal at the second, the first has
        // been through its save and the third has not been tried; the tree refresh and the base's
        // Save are skipped.
        if (!doorWindow->Save(info)) {
            emit SendCommandMsg(info);
            return;
        }
    }
    // Reached only when each row was accepted, so the tree is not asked to refresh after a save
    // that stopped halfway.
    emit SendTreeRefresh(0);
    XBaseView::Save();
}

} // namespace qav::ui::view
