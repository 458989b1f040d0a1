// The read-only view of a bar cutting job after its optimisation.
#include "ui/view/produce/x_optimize_view.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "ui/view/material/x_plan_age_label.h"
#include "ui/view/produce/x_optimize_material_image.h"
#include "ui/view/produce/x_print_template_choices.h"
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XOptimizeResultEntity;
using qav::service::ui::XUiConfigService;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableExtfun;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// Loads one bar cutting job by the view's entity id and lays it out as labels, a demand table and
// a result table that the user cannot edit back into the job. InitUiAndData does all the loading
// and building in one pass, and gives up before creating a widget if there is no job. The job
// stays in job_ for the life of the view. The one thing the user can change is the print template,
// which is kept under this setting and offered again at the next opening.
constexpr int SETTING_PRINT_TEMPLATE = 260;

QString Tr(qav::core::XLanguageContentType id) { return XLanguage::Tr(id); }

} // namespace

XOptimizeView::XOptimizeView(const QString& jobId, QWidget* parent) : XBaseView(214, jobId, parent)
{
    SetHelpType(75);
}

// Defined here, where the job's full type is included, so that job_ can destroy the job it holds.
XOptimizeView::~XOptimizeView() = default;

bool XOptimizeView::InitUiAndData(XInfo& info)
{
    auto& service = qav::service::produce::XOptimizeService::GetService();
    // An empty id is not looked up; it leaves job_ null and so ends in the same message as a job
    // that was not found.
    job_.reset(GetEntityId().isEmpty() ? nullptr : service.Get(GetEntityId()));
    // A job deleted since the command was given is no view: say so instead of showing nothing.
    if (!job_) {
        info.Append(10064);
        info.SetIsFunResult(false);
        return false;
    }
    // Sorting has to happen before the result rows are built, because they are numbered in the
    // order of the list.
    job_->InitOptimizeDataToList();
    job_->SortResult();
    // A missing plan id may be either an empty string or NULL_STRING, so both are tested before
    // the service is asked for more data.
    if (job_->GetMaterialPlanId() != qav::core::NULL_STRING && !job_->GetMaterialPlanId().isEmpty())
        service.QueryParam({job_.get()}, {{QStringLiteral("omp"), true}});
    // Read before the result table is built, which takes it as the template to start with.
    printTemplateId_ = XUiConfigService::GetService().GetStrVal(SETTING_PRINT_TEMPLATE);
    SetTitle(Tr(155) + QStringLiteral("[") + job_->GetName() + QStringLiteral("]"));
    // One id ties the three progress messages of this method together, at 20, 40 and 100.
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, GetTitle(), 20);

    auto* layout = new QVBoxLayout(this);
    // The cutting list of a job's plan line was cut from the instances as they were then.
    const auto* planLine = job_->GetMaterialPlanEntity();
    // The plan line may be null, and its engineering id may be unset in either of two ways. In all
    // these cases no notice is created and the layout starts with the boxes.
    if (planLine && !planLine->GetEngineeringId().isEmpty() && planLine->GetEngineeringId() != qav::core::NULL_STRING) {
        auto* ageNotice = new XPlanAgeLabel(this);
        layout->addWidget(ageNotice);
        ageNotice->ShowFor(planLine->GetEngineeringId());
    }
    auto* row = new QHBoxLayout();
    auto* boxes = new QVBoxLayout();
    auto* options = new QGroupBox(Tr(13), this);
    auto* optionForm = new QFormLayout(options);
    optionForm->addRow(Tr(45), new QLabel(job_->GetName(), options));
    optionForm->addRow(XLanguage::Tr({1323, 74}) + QStringLiteral("(mm)"), new QLabel(QString::number(job_->GetSourceMaterialLength()), options));
    optionForm->addRow(Tr(66) + QStringLiteral("(mm)"), new QLabel(QString::number(job_->GetKerfWidth()), options));
    auto* state = new QGroupBox(Tr(83), this);
    auto* stateForm = new QFormLayout(state);
    // The rate is printed as it stands, so it has to be a percentage already: 87.456 appears as
    // 87.46, while 0.87 would appear as 0.87 and not as 87.
    stateForm->addRow(Tr(84) + QStringLiteral("(%)"), new QLabel(QString::number(job_->GetOptimizeRate(), 'f', 2), state));
    stateForm->addRow(XLanguage::Tr({1323, 73}) + QStringLiteral("(") + Tr(605) + QStringLiteral(")"),
                      new QLabel(QString::number(job_->GetResultSumAmound()), state));
    // The material's picture, fitted into 200 × 200 with its proportions.
    const QPixmap picture = OptimizeMaterialPixmap(job_.get());
    // Without a picture the box has no picture row, and materialPicture_ is not set.
    if (!picture.isNull()) {
        // Small pictures are enlarged as well: 400 × 100 becomes 200 × 50, and 50 × 100 becomes
        // 100 × 200.
        materialPicture_ = new qav::ui::custom::XImageLabel(
            picture.scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation), state);
        stateForm->addRow(materialPicture_);
    }
    boxes->addWidget(options);
    boxes->addWidget(state);
    // The stretch takes up the spare height, so both boxes keep to the top beside a taller demand
    // table.
    boxes->addStretch();
    row->addLayout(boxes, 1);
    const QString pieces = Tr(73) + QStringLiteral("(") + Tr(605) + QStringLiteral(")");
    // The columns are filled by position: length, amount, begin angle, end angle, colour. A column
    // added or moved here needs the same change in the AppendUnit chain of the demand rows.
    demandTable_ = new XEnhanceTableWidget(this, Tr(63),
                                           {XTableColumn(Tr(74) + QStringLiteral("(mm)"), 1.0), XTableColumn(pieces, 1.0),
                                            XTableColumn(Tr(565) + QStringLiteral("1")), XTableColumn(Tr(565) + QStringLiteral("2")),
                                            XTableColumn(Tr(40))},
                                           true, false, false, true);
    row->addWidget(demandTable_, 1);
    layout->addLayout(row);
    // Also filled by position: amount, source length, sawing picture, offcut length. The picture
    // column gets 7.0 against 1.0 for each of the others.
    resultTable_ = new XEnhanceTableWidget(this, Tr(87),
                                           {XTableColumn(pieces, 1.0), XTableColumn(Tr(74) + QStringLiteral("(mm)"), 1.0),
                                            XTableColumn(Tr(75) + QStringLiteral("(mm)"), 7.0), XTableColumn(Tr(64) + QStringLiteral("(mm)"), 1.0)},
                                           true, false, false,
                                           {new XTableExtfun(Tr(1385), PrintTemplateChoices(job_->GetEnterpriseId(), 10), printTemplateId_)}, {}, {}, true);
    layout->addWidget(resultTable_, 1);
    // Connected only after the table has been built with the stored template, so that nothing
    // emitted during construction is written back to the settings.
    connect(resultTable_, &XEnhanceTableWidget::SendExtendCBox, this, &XOptimizeView::SendPrintTemplateSelected);
    emit SendInitProgress(progress, GetTitle(), 40);

    QList<XTableRow*> demandRows;
    const QList<XOptimizeDemandEntity*>& demands = job_->GetDemandList();
    for (int i = 0; i < demands.size(); ++i) {
        const XOptimizeDemandEntity* demand = demands.at(i);
        // Demand rows carry the demand's id besides their number, which starts at 1; the result
        // rows below have only a number.
        auto* line = new XTableRow(demand->GetId(), i + 1);
        line->AppendUnit(demand->GetLength()).AppendUnit(demand->GetAmound()).AppendUnit(demand->GetBeginAngle())
            .AppendUnit(demand->GetEndAngle()).AppendUnit(demand->GetQColor());
        demandRows.append(line);
    }
    demandTable_->Refresh(demandRows);
    QList<XTableRow*> resultRows;
    const QList<XOptimizeResultEntity*>& results = job_->GetResultList();
    for (int i = 0; i < results.size(); ++i) {
        XOptimizeResultEntity* result = results.at(i);
        auto* line = new XTableRow(i + 1);
        // The cutting pattern is drawn by the result itself and put into the cell as a picture
        // value, in the third place to match its column.
        line->AppendUnit(result->GetAmound()).AppendUnit(result->GetSourceMaterialLength())
            .AppendUnit(QVariant(result->GetSawingPixmap(20))).AppendUnit(result->GetOddmentsLength());
        resultRows.append(line);
    }
    resultTable_->Refresh(resultRows);
    AppendViewExtendBtn(81);
    emit SendInitProgress(progress, GetTitle(), 100);
    return true;
}

void XOptimizeView::Print()
{
    // The command expects a list of ids, so the single job is wrapped in one. The chosen template
    // is not among the parameters.
    emit SendCommand(6, 210, {{QStringLiteral("entitIdList"), QVariantList{GetEntityId()}}});
}

void XOptimizeView::SendPrintTemplateSelected(const QString& title, const QVariant& value)
{
    // The title can be ignored because the result table has just one such choice box.
    Q_UNUSED(title)
    printTemplateId_ = value.toString();
    // Stored as soon as it is chosen, without waiting for a save, so the setting and
    // printTemplateId_ stay in step.
    XUiConfigService::GetService().SetVal(SETTING_PRINT_TEMPLATE, value);
}

} // namespace qav::ui::view
