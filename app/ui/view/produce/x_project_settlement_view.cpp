// The settlement sheet of one project.
#include "ui/view/produce/x_project_settlement_view.h"
#include "ui/print/x_process_size_groups.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace qav::ui::view {

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;

namespace {
// Width ratios of the six columns of both tables.
const double RATIOS[6] = {1, 2, 1, 1, 1, 3};

// Runs the model of one window type; a missing one fails like a failed evaluation.
bool EvaluateModel(XWindowTypeEntity* windowType, XInfo& info)
{
    // The same info serves one model after another, so the flag is raised again before each run;
    // otherwise an earlier result would decide this one.
    info.SetIsFunResult(true);
    if (!windowType) {
        // A missing model ends with the same lowered flag and a message of its own, so Evaluate
        // needs just one failure path.
        info.Append(QStringLiteral("未配置模型实体"));
        info.SetIsFunResult(false);
        return false;
    }
    // The evaluation leaves its results as parameters of info. Evaluate takes "specs" and "area"
    // from there, and has to do so before the next model runs with the same object.
    windowType->BeginProperty(info);
    return info.GetIsFunResult();
}

// Marks the failed evaluation with where it happened and points the message at the window type editor.
void ReportFailure(XInfo& info, const QString& context, const XWindowTypeEntity* windowType)
{
    // Both texts go to the front, so the line break must be put in first. The final order is
    // context with the failure text, then the break, then the message the evaluation left.
    info.Prepend(XInfo::LINE_BREAK);
    info.Prepend(context + QStringLiteral("模型公式计算异常"));
    info.SetCommandType(306);
    // The id tells the receiver of the command which window type to open; it is empty when the
    // model itself is missing.
    info.AppendParam(QStringLiteral("curEntityId"), windowType ? windowType->GetId() : QString());
    info.SetError();
    info.SetIsFunResult(false);
}
} // namespace

// A null project is accepted here and gives an empty entity id; InitUiAndData is where it is
// turned down.
XProjectSettlementView::XProjectSettlementView(qav::entity::customer::XProjectEntity* project, QWidget* parent)
    : XBaseView(8, project ? project->GetId() : QString(), parent), project_(project)
{
    SetHelpType(83);
}

// The project is deleted with the view, so pointers to it handed out by GetEntity or by the print
// command end here as well.
XProjectSettlementView::~XProjectSettlementView() { delete project_; }

XEnhanceTableWidget* XProjectSettlementView::MakeTable(const QList<qav::core::XLanguageContentType>& title,
                                                      const QList<qav::core::XLanguageContentType>& captions)
{
    QList<XTableColumn> columns;
    // Column i takes width ratio i, so a caption list may hold at most the six entries of RATIOS;
    // a seventh would read past the array.
    for (int i = 0; i < captions.size(); ++i)
        columns.append(XTableColumn(XLanguage::Tr(captions.at(i)), RATIOS[i]));
    auto* table = new XEnhanceTableWidget(this, XLanguage::Tr(title), columns, true, false, false,
                                          {new qav::ui::custom::XTableExtfun(XLanguage::Tr(81))}, {}, {}, true);
    table->SetIsCheckBox(false);
    // The lambda compares with processTable_ when the button is pressed, not when it is connected.
    // That is why it works although the member is still null while MakeTable builds the second
    // table.
    connect(table, qOverload<const QString&>(&XEnhanceTableWidget::SendExtendBtn), this,
            [this, table](const QString& name) {
                // The sending table decides which sheet prints.
                printProcessSheet_ = table == processTable_;
                OnExtendBtn(name);
            });
    return table;
}

bool XProjectSettlementView::InitUiAndData(XInfo& info)
{
    // This check must precede the title, which already reads the project's name.
    if (!project_) {
        info.Append(10064);
        info.SetError();
        return false;
    }
    SetTitle(XLanguage::Tr(1347) + QStringLiteral("[") + project_->GetName() + QStringLiteral("]"));
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, GetTitle(), 20);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(new QHBoxLayout());
    doorWindowTable_ = MakeTable({314, 1347}, {120, 300, 73, 266, 905, 273});
    layout->addWidget(doorWindowTable_);
    processTable_ = MakeTable({177, 1347}, {120, 904, 297, 304, 906, 273});
    layout->addWidget(processTable_);

    // The enterprise is set before the relations are loaded and once more after it.
    project_->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    // The load has to come before Evaluate, which walks from the project to its engineering jobs,
    // batches, drawings and window types.
    qav::service::customer::XProjectService::GetService().QueryParam(
        {project_}, qav::core::XBeanTool::InitLoadMap({"e", "edw", "dwpv", "dwppv", "rms", "ams", "wt", "wtp", "pel",
                                                       "subWt", "b", "pd", "pdp", "dw", "pm", "pp"}));
    project_->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    // On failure the progress is still brought to 100 under the same key, and both tables stay
    // without rows; info carries the message to the caller.
    if (!Evaluate(project_, info)) {
        emit SendInitProgress(progress, GetTitle(), 100);
        return false;
    }
    emit SendInitProgress(progress, GetTitle(), 40);
    auto& config = qav::service::ui::XUiConfigService::GetService();
    // The configured decimals replace the defaults 4 and 2 and must be read before FillTables,
    // which formats with them.
    areaDecimals_ = config.GetIntVal(64);
    totalAreaDecimals_ = config.GetIntVal(77);
    emit SendInitProgress(progress, GetTitle(), 60);
    FillTables();
    emit SendInitProgress(progress, GetTitle(), 100);
    return true;
}

bool XProjectSettlementView::Evaluate(qav::entity::customer::XProjectEntity* project, XInfo& info)
{
    // No project means nothing to evaluate, which counts as success.
    if (!project)
        return true;
    const QString dash = QStringLiteral("-");
    for (const auto* engineering : project->GetEngineeringList()) {
        for (XDoorWindowEntity* doorWindow : engineering->GetDoorWindowList()) {
            XWindowTypeEntity* windowType = doorWindow->GetWindowTypeEntity();
            if (!EvaluateModel(windowType, info)) {
                // The context is a path of names joined by dashes. For project P, engineering job
                // E, door/window D and type T it reads "P-E-D-T"; without a type it ends in the
                // dash, "P-E-D-".
                ReportFailure(info,
                              project->GetName() + dash + engineering->GetName() + dash + doorWindow->GetName() + dash
                                  + (windowType ? windowType->GetName() : QString()),
                              windowType);
                return false;
            }
            // The results are stored on the instance because info is used again for the next one;
            // FillTables later reads size text and area from there.
            doorWindow->SetSpecsFormula(info.GetParam(QStringLiteral("specs")).toString());
            doorWindow->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
        }
    }
    for (const auto* batch : project->GetBatchList()) {
        for (XProcessDrawEntity* drawing : batch->GetProcessDrawList()) {
            XDoorWindowEntity* doorWindow = drawing->GetDoorWindowEntity();
            // A drawing may lack its door/window. The model is then null, EvaluateModel reports it
            // as missing, and the context ends in empty names, such as "P-B-W--" for drawing W of
            // batch B.
            XWindowTypeEntity* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
            if (!EvaluateModel(windowType, info)) {
                ReportFailure(info,
                              project->GetName() + dash + batch->GetName() + dash + drawing->GetName() + dash
                                  + (doorWindow ? doorWindow->GetName() : QString()) + dash
                                  + (windowType ? windowType->GetName() : QString()),
                              windowType);
                return false;
            }
            // Drawings keep their own size text and unit area, apart from the values of the
            // instances above.
            drawing->SetSpecsFormulaResult(info.GetParam(QStringLiteral("specs")).toString());
            drawing->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
        }
    }
    return true;
}

void XProjectSettlementView::FillTables()
{
    // The drawings of the whole project are fetched once and passed to the grouping for every
    // door/window. They need the values Evaluate has stored, so this runs after it.
    const QList<XProcessDrawEntity*> drawings = project_->GetProcessDrawListByBatch();
    QList<XTableRow*> doorWindowRows;
    QList<XTableRow*> processRows;
    // A heading row has the name in the first cell and five empty ones, which makes up the six
    // columns of both tables.
    const auto groupRow = [](const QString& name) {
        auto* row = new XTableRow();
        row->AppendUnit(name);
        for (int i = 0; i < 5; ++i)
            row->AppendUnit(QString());
        return row;
    };
    for (const auto* engineering : project_->GetEngineeringList()) {
        doorWindowRows.append(groupRow(engineering->GetName()));
        processRows.append(groupRow(engineering->GetName()));
        const QList<XDoorWindowEntity*>& doorWindows = engineering->GetDoorWindowList();
        for (int i = 0; i < doorWindows.size(); ++i) {
            const XDoorWindowEntity* doorWindow = doorWindows.at(i);
            // Entries that carry another job's id are passed over. The row number comes from the
            // list position, so a skipped entry leaves a gap: with the second of three skipped,
            // the rows are numbered 1 and 3.
            if (doorWindow->GetEngineeringId() != engineering->GetId())
                continue;
            const int amount = doorWindow->GetAmoundByWindowType();
            auto* row = new XTableRow(doorWindow->GetId(), i + 1);
            // The order of the cells follows the captions given to MakeTable. The total is formed
            // from the unformatted unit area: 1.00004 with an amount of 300 gives 300.012, whereas
            // the four-decimal value would give 300.
            row->AppendUnit(doorWindow->GetCode()).AppendUnit(doorWindow->GetSpecsFormula()).AppendUnit(amount)
                .AppendUnit(XFormatTool::FormatDouble(doorWindow->GetUnitArea(), areaDecimals_))
                .AppendUnit(XFormatTool::FormatDouble(doorWindow->GetUnitArea() * amount, totalAreaDecimals_))
                .AppendUnit(doorWindow->GetPosition());
            doorWindowRows.append(row);

            // Drawings of one processing size become one entry.
            const QList<qav::ui::print::XProcessSizeGroups::Group> groups =
                qav::ui::print::XProcessSizeGroups::Of(doorWindow, drawings);
            for (int k = 0; k < groups.size(); ++k) {
                const qav::ui::print::XProcessSizeGroups::Group& group = groups.at(k);
                // Lines of one door/window share its id and restart at number 1, so in the lower
                // table neither the id nor the number identifies a line by itself.
                auto* line = new XTableRow(doorWindow->GetId(), k + 1);
                line->AppendUnit(doorWindow->GetCode()).AppendUnit(group.size).AppendUnit(group.count)
                    .AppendUnit(XFormatTool::FormatDouble(group.unitArea, areaDecimals_))
                    .AppendUnit(XFormatTool::FormatDouble(group.unitArea * group.count, totalAreaDecimals_))
                    .AppendUnit(doorWindow->GetPosition());
                processRows.append(line);
            }
        }
    }
    // Both lists are complete before either table is refreshed.
    doorWindowTable_->Refresh(doorWindowRows);
    processTable_->Refresh(processRows);
}

void XProjectSettlementView::OnExtendBtn(const QString& btnName)
{
    Q_UNUSED(btnName);
    // "dwOrPd" is true for the door/window sheet and false for the process sheet. It rests on
    // printProcessSheet_, which the lambda in MakeTable sets just before; a direct call prints the
    // sheet chosen last, at first the door/window one. The project travels as a bare pointer that
    // this view still owns.
    emit SendCommand(6, 12,
                     {{QStringLiteral("curEntityId"), project_->GetId()},
                      {QStringLiteral("dwOrPd"), !printProcessSheet_},
                      {QStringLiteral("project"), QVariant::fromValue<QObject*>(project_)}});
}

} // namespace qav::ui::view
