// The editor of a bar cutting job that is not bound to a material plan.
#include "ui/view/produce/x_custom_optimize_edit_view.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "ui/view/produce/x_optimize_material_image.h"
#include "api_cpp/entity/produce/x_optimize_bar_text_import.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/thread/x_thread_pool.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "thread/optimize/x_optimize_runnable.h"
#include "ui/view/produce/x_print_template_choices.h"
#include "tool/x_workbook_import.h"
#include "tool/x_workbook_import_task.h"
#include "tool/x_xlsx_document.h"
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>
#include <atomic>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XXlsxDocument;
using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XOptimizeOddmentsEntity;
using qav::entity::produce::XOptimizeResultEntity;
using qav::entity::produce::XOptimizeSawingEntity;
using qav::service::ui::XUiConfigService;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XLineEdit;
using qav::ui::custom::XModalHook;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableExtfun;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// Keys into the UI settings. The template is read when the view opens and written on each choice,
// the source length is the fallback when elongating is switched off, and the angle is what a new
// demand gets at both ends.
constexpr int SETTING_PRINT_TEMPLATE = 261;
constexpr int SETTING_SOURCE_LENGTH = 300;
constexpr int SETTING_DEMAND_ANGLE = 357;

QString Tr(qav::core::XLanguageContentType id) { return XLanguage::Tr(id); }

// Shared by the template, the list export, the import and the paste. The order length, amount,
// first angle, second angle is also the order of cells 1 to 4 in RowReader and in ExcelExport, so
// a change here has to be made there too.
QStringList InputHeader() { return {Tr(74), Tr(73), Tr(565) + QStringLiteral("1"), Tr(565) + QStringLiteral("2")}; }

// The columns of the demand and the offcut tables, with the bounds a typed cell keeps.
QList<XTableColumn> DemandColumns()
{
    // RowReader takes its bounds from the first four entries by index, so these must stay in
    // place. The colour comes last because it exists in the table only, not in workbooks or pasted
    // text.
    return {XTableColumn(Tr(74), QStringLiteral("length"), 0.5, 1, XOptimizeEntity::MAX_LENGTH),
            XTableColumn(Tr(73), QStringLiteral("amound"), 0.5, 1, XOptimizeEntity::MAX_AMOUNT),
            XTableColumn(Tr(565) + QStringLiteral("1"), QStringLiteral("begin_angle"), 0.5, 1, 9999999),
            XTableColumn(Tr(565) + QStringLiteral("2"), QStringLiteral("end_angle"), 0.5, 1, 9999999),
            XTableColumn(Tr(40), QStringLiteral("color"), 0.5)};
}

QList<XTableColumn> OddColumns()
{
    // Without a colour column, and with angles bounded by 1 and 179: an offcut row with 179 is
    // read, one with 180 is refused.
    return {XTableColumn(Tr(74), QStringLiteral("length"), 0.5, 1, XOptimizeEntity::MAX_LENGTH),
            XTableColumn(Tr(73), QStringLiteral("amound"), 0.5, 1, XOptimizeEntity::MAX_AMOUNT),
            XTableColumn(Tr(565) + QStringLiteral("1"), QStringLiteral("begin_angle"), 0.5, 1, 179),
            XTableColumn(Tr(565) + QStringLiteral("2"), QStringLiteral("end_angle"), 0.5, 1, 179)};
}

// One demand or offcut, from a workbook row or a pasted line: a whole length and amount and two
// angles, each within the bounds its cell of the list keeps when typed; an empty angle cell of a
// workbook is 45 degrees.
qav::core::XWorkbookImportTask::XRowReader RowReader(bool demands)
{
    // The columns are copied into the returned function, because an import calls it after this
    // function has returned.
    const QList<XTableColumn> columns = demands ? DemandColumns() : OddColumns();
    return [columns](qav::core::XWorkbookImport& rows, int row, qav::core::XWorkbookImportTask::XRow& values) {
        int length = 0;
        int amount = 0;
        double begin = 0.0;
        double end = 0.0;
        // Cells are counted from 1 and the column list from 0, hence cell 1 with columns[0]. The
        // first cell that cannot be read ends the row with false and leaves values untouched.
        if (!rows.ReadInteger(row, 1, columns[0].GetBottom().toInt(), columns[0].GetTop().toInt(), length)
            || !rows.ReadInteger(row, 2, columns[1].GetBottom().toInt(), columns[1].GetTop().toInt(), amount)
            || !rows.ReadNumber(row, 3, columns[2].GetBottom(), columns[2].GetTop(), begin, 45.0)
            || !rows.ReadNumber(row, 4, columns[3].GetBottom(), columns[3].GetTop(), end, 45.0))
            return false;
        // AppendRows reads the four numbers back by position and casts the first two to int.
        // Nothing is lost on the way, since a double holds every 32-bit integer exactly.
        values = {double(length), double(amount), begin, end};
        return true;
    };
}

} // namespace

// The job may be null here: the view then has an empty id, and InitUiAndData refuses to open it.
// The pool and the importer are made once and serve all runs and imports of this view.
XCustomOptimizeEditView::XCustomOptimizeEditView(XOptimizeEntity* job, QWidget* parent)
    : XBaseView(10028, job ? job->GetId() : QString(), parent),
      job_(job),
      pool_(std::make_unique<qav::XThreadPool>(qav::core::XBaseEntity::GetNewId(), XLanguage::Tr(61))),
      importer_(new qav::core::XWorkbookImportTask(this))
{
    SetHelpType(73);
    // Queued, so OptimizeComplete runs from the event loop of the view's thread and not inside the
    // pool's emit. It changes widgets and frees the copy the run worked on, neither of which may
    // happen on a worker thread.
    connect(pool_.get(), &qav::XThreadPool::SendComplete, this, &XCustomOptimizeEditView::OptimizeComplete, Qt::QueuedConnection);
    connect(pool_.get(), &qav::XThreadPool::SendSumProgress, this, &XBaseView::SendInitProgress);
    connect(pool_.get(), &qav::XThreadPool::SendCommandMsg, this, &XBaseView::SendCommandInfo);
}

XCustomOptimizeEditView::~XCustomOptimizeEditView()
{
    // A run still going is stopped between patterns and waited for; it works on its own copy, so the
    // job (and what is stored of it) stays as it was.
    if (runnable_ && !pool_->GetIsExecCompleted())
        runnable_->Cancel();
    // The wait must come before the members are destroyed, because the worker uses runCopy_, which
    // this view owns.
    pool_->waitForDone();
    if (job_) {
        // Sends the id together with the current name, so the list view can update the entry of
        // this job after a rename.
        emit SendRefreshParentView(QStringLiteral("qav::ui::view::XCustomOptimizeView"), QString(),
                                   {{QStringLiteral("optimizeId"), job_->GetId()}, {QStringLiteral("optimizeName"), job_->GetName()}});
    }
}

bool XCustomOptimizeEditView::GetIsRunning() const
{
    // Covers the optimiser only. Where an import matters as well, as in ViewExtendBtn and
    // ExcelImport, the importer is asked separately.
    return !pool_->GetIsExecCompleted();
}

bool XCustomOptimizeEditView::InitUiAndData(XInfo& info)
{
    // The rest of the class uses job_ without testing it, so a view without a job must end here,
    // before any widget or connection exists.
    if (!job_) {
        info.Append(10064);
        info.Append(QStringLiteral(","));
        info.Append(155);
        info.SetIsFunResult(false);
        return false;
    }
    // Read before the tables are built, because the result table is created with this template as
    // the selected choice.
    printTemplateId_ = XUiConfigService::GetService().GetStrVal(SETTING_PRINT_TEMPLATE);
    SetTitle(XLanguage::Tr({155, 170}));
    progressId_ = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId_, GetTitle(), 20);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout();
    auto* boxes = new QVBoxLayout();
    boxes->addWidget(BuildOptions());
    boxes->addWidget(BuildState());
    boxes->addStretch();
    top->addLayout(boxes);
    const QList<XTableExtfun*> noExtfun;
    // A function and not a shared list, so that each table gets button objects of its own. The
    // four texts are the ones DemandOddExtendBtnClicked compares with: template, import, export
    // and delete all.
    const auto listExtfuns = [] {
        return QList<XTableExtfun*>{new XTableExtfun(Tr(1380)), new XTableExtfun(Tr(687)), new XTableExtfun(Tr(82)),
                                    new XTableExtfun(Tr(151))};
    };
    demandTable_ = new XEnhanceTableWidget(this, Tr(63), DemandColumns(), true, true, true, listExtfuns(), {}, {}, true);
    oddTable_ = new XEnhanceTableWidget(this, Tr(68), OddColumns(), true, true, true, listExtfuns(), {}, {}, true);
    // A job's list may hold tens of thousands of rows: the editors of the rows out of view wait
    // for their row, so that the list builds widgets for the rows in view only.
    for (XEnhanceTableWidget* table : {demandTable_, oddTable_}) {
        table->SetOpenEnterByLineEdit(true);
        table->GetTableWidget()->SetEagerRows(table->GetTableWidget()->GetEagerRows(), true);
    }
    // The 10 is the same type that Print sends as XPrintTemplateType, so the choices offered here
    // are of the kind Print asks for.
    const QMap<QString, QVariant> templates = PrintTemplateChoices(job_->GetEnterpriseId(), 10);
    // The four columns follow the units of RefreshOptimizeResult: amount, bar length, picture of
    // the cuts, remaining length. Adding and deleting stay off because these rows come from a run.
    resultTable_ = new XEnhanceTableWidget(this, Tr(87),
                                           {XTableColumn(Tr(73), 1.0), XTableColumn(Tr(74), 1.0), XTableColumn(Tr(75), 7.0),
                                            XTableColumn(Tr(64), 1.0)},
                                           true, false, false, {new XTableExtfun(Tr(1385), templates, printTemplateId_)}, {}, {}, true);
    top->addWidget(demandTable_, 1);
    top->addWidget(oddTable_, 1);
    layout->addLayout(top, 1);
    layout->addWidget(resultTable_, 1);

    // Both tables get the same set of connections, each to its own pair of slots. A signal added
    // for one list usually needs its counterpart for the other.
    for (XEnhanceTableWidget* table : {demandTable_, oddTable_}) {
        const bool demands = table == demandTable_;
        connect(table, &XEnhanceTableWidget::AddBtnClick, this,
                demands ? &XCustomOptimizeEditView::DemandAddBtnClicked : &XCustomOptimizeEditView::OddAddBtnClicked);
        connect(table, &XEnhanceTableWidget::DelBtnClick, this,
                demands ? &XCustomOptimizeEditView::DemandDelBtnClicked : &XCustomOptimizeEditView::OddDelBtnClicked);
        connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
                demands ? &XCustomOptimizeEditView::DemandPropertyChange : &XCustomOptimizeEditView::OddPropertyChange);
        connect(table, qOverload<const QString&>(&XEnhanceTableWidget::SendExtendBtn), this, [this, demands](const QString& caption) {
            // The caption alone does not say which table asked.
            demandsAsked_ = demands;
            DemandOddExtendBtnClicked(caption);
        });
        connect(table, &XEnhanceTableWidget::SendPaging, this,
                demands ? &XCustomOptimizeEditView::DemandPaging : &XCustomOptimizeEditView::OddPaging);
        connect(table, &XEnhanceTableWidget::SendEnderChangeAddRowRate, this,
                demands ? &XCustomOptimizeEditView::ClickLastEnderAddDemandRow : &XCustomOptimizeEditView::ClickLastEnderAddOddRow);
    }
    connect(resultTable_, &XEnhanceTableWidget::SendExtendCBox, this, &XCustomOptimizeEditView::SendPrintTemplateSelected);

    DemandPaging();
    OddPaging();
    RefreshOptimizeResult();
    // Connected after the first fill, so that a signal the job might send while its results are
    // sorted and shown does not mark a freshly opened view as changed.
    connect(job_.get(), &XOptimizeEntity::SendOptimize, this, &XCustomOptimizeEditView::OnNeedOptimize);
    emit SendInitProgress(progressId_, GetTitle(), 80);
    // A job stored with its run still due shows the notice at once and counts as changed from the
    // start.
    if (job_->GetIsOptimize())
        OnNeedOptimize();
    // ViewExtendBtn acts on 10003, which starts a run, and on 82, which exports the result. The
    // other two are left to the base view.
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 10003, 81, 82});
    emit SendInitProgress(progressId_, GetTitle(), 100);
    return true;
}

QWidget* XCustomOptimizeEditView::BuildOptions()
{
    auto* box = new QGroupBox(Tr(13), this);
    auto* grid = new QGridLayout(box);
    // The property name given here is what LineEditEditedE hands to the job, so it must be one
    // that SetPropertyVal knows. The value is set before the connection is made, so building the
    // form does not count as an edit.
    const auto edit = [this](const QVariant& value, const char* property, const QVariant& bottom, const QVariant& top) {
        auto* line = new XLineEdit(this, value, QString::fromLatin1(property), bottom, top);
        connect(line, &XLineEdit::TextEdited, this, &XCustomOptimizeEditView::LineEditEditedE);
        // A number field is never squeezed below its largest value: in a narrow page the grid gave
        // these fields their least size, and a bar length of 6000 showed as "000".
        if (value.type() != QVariant::String) {
            // The longer text of value and upper bound sets the width. A bar length of 6000 with
            // the bound 9999999 gets room for seven digits, while a kerf of 4.5 with the bound 10
            // gets room for "4.5".
            const QString widest = value.toString().size() > top.toString().size() ? value.toString() : top.toString();
            const QFontMetrics metrics = line->fontMetrics();
            // The least width of a QLineEdit has room for one glyph of the font's maximum width
            // besides frame and margins. That glyph is taken out and the measured text put in its
            // place.
            line->setMinimumWidth(line->minimumSizeHint().width() - metrics.maxWidth() + metrics.horizontalAdvance(widest) + 1);
        }
        return line;
    };
    const auto check = [this](bool value) {
        auto* box = new QCheckBox(this);
        // Ticked before the signal is connected, otherwise opening a job with a ticked box would
        // mark it for a new run.
        box->setChecked(value);
        connect(box, &QCheckBox::stateChanged, this, &XCustomOptimizeEditView::CheckBoxEdited);
        return box;
    };
    grid->addWidget(new QLabel(Tr(45), box), 0, 0);
    grid->addWidget(edit(job_->GetName(), "name", 0, 50), 0, 1, 1, 3);
    grid->addWidget(new QLabel(XLanguage::Tr({1323, 74}), box), 1, 0);
    // Kept as a member because a finished run may bring another bar length, which OptimizeComplete
    // writes into this field.
    sourceLength_ = edit(job_->GetSourceMaterialLength(), "source_material_length", 1, 9999999);
    grid->addWidget(sourceLength_, 1, 1);
    grid->addWidget(new QLabel(XLanguage::Tr({1323, 210}), box), 1, 2);
    grid->addWidget(edit(job_->GetLineWidth(), "line_width", 1.0, 9999999.0), 1, 3);
    grid->addWidget(new QLabel(Tr(66), box), 2, 0);
    grid->addWidget(edit(job_->GetKerfWidth(), "kerf_width", 0, 10), 2, 1);
    grid->addWidget(new QLabel(Tr(1324), box), 2, 2);
    grid->addWidget(edit(job_->GetIgnoreTip(), "ignore_tip", 0, 999999), 2, 3);
    grid->addWidget(new QLabel(Tr(68), box), 3, 0);
    // The four boxes share one slot, which tells them apart by comparing the sender with these
    // members.
    grid->addWidget(isOdd_ = check(job_->GetIsOdd()), 3, 1);
    grid->addWidget(new QLabel(XLanguage::Tr({1325, 819}), box), 3, 2);
    grid->addWidget(isOverturn_ = check(job_->GetIsOverturn()), 3, 3);
    grid->addWidget(new QLabel(Tr(684), box), 4, 0);
    grid->addWidget(isElongate_ = check(job_->GetIsElongate()), 4, 1);
    grid->addWidget(new QLabel(XLanguage::Tr({1159, 62}), box), 4, 2);
    grid->addWidget(isMergeSawing_ = check(job_->GetIsMergeSawing()), 4, 3);
    grid->addWidget(new QLabel(Tr(685), box), 5, 0);
    auto* range = new QHBoxLayout();
    range->addWidget(edit(job_->GetMinElongate(), "min_elongate", 0, 12000));
    range->addWidget(new QLabel(QStringLiteral("~"), box));
    range->addWidget(edit(job_->GetMaxElongate(), "max_elongate", 0, 12000));
    grid->addLayout(range, 5, 1, 1, 3);
    grid->addWidget(new QLabel(Tr(67), box), 6, 0);
    grid->addWidget(edit(job_->GetAcceptOddmentsLength(), "accept_oddments_length", 0, 500), 6, 1);
    return box;
}

QWidget* XCustomOptimizeEditView::BuildState()
{
    auto* box = new QGroupBox(Tr(83), this);
    auto* grid = new QGridLayout(box);
    rate_ = new QLabel(box);
    sourceAmount_ = new QLabel(box);
    demandAmount_ = new QLabel(box);
    // Empty as long as the patterns fit the input. OnNeedOptimize puts the request for a new run
    // here, and only a successful run clears it.
    notice_ = new QLabel(box);
    notice_->setStyleSheet(QStringLiteral("color:red;"));
    grid->addWidget(rate_, 0, 0);
    grid->addWidget(sourceAmount_, 0, 1);
    grid->addWidget(demandAmount_, 1, 0);
    grid->addWidget(notice_, 2, 0, 1, 2);
    // The material's picture, fitted into 200 × 200 with its proportions.
    const QPixmap picture = OptimizeMaterialPixmap(job_.get());
    // A job without a picture gets no label at all, so the group box keeps no blank square.
    if (!picture.isNull()) {
        materialPicture_ = new qav::ui::custom::XImageLabel(
            picture.scaled(200, 200, Qt::KeepAspectRatio, Qt::SmoothTransformation), box);
        grid->addWidget(materialPicture_, 3, 0, 1, 2);
    }
    RefreshState();
    return box;
}

void XCustomOptimizeEditView::RefreshState()
{
    // Six significant digits at most, without trailing zeros: 97.123456 shows as 97.1235% and 95.0
    // as 95%. ExportResult writes the same rate with two fixed decimals.
    rate_->setText(Tr(84) + QStringLiteral(":") + QString::number(job_->GetOptimizeRate(), 'g', 6) + QStringLiteral("%"));
    sourceAmount_->setText(XLanguage::Tr({1323, 73}) + QStringLiteral(":") + QString::number(job_->GetResultSumAmound()));
    demandAmount_->setText(Tr(686) + QStringLiteral(":") + QString::number(job_->GetDemandSumAmound()));
}

void XCustomOptimizeEditView::OnNeedOptimize()
{
    // Runs both after edits in this view and on the job's own SendOptimize. The flag is therefore
    // set only while it is down: an unconditional call could loop if the setter sends that signal.
    Changed();
    notice_->setText(Tr(10034));
    if (!job_->GetIsOptimize())
        job_->SetIsOptimize(true);
}

void XCustomOptimizeEditView::LineEditEditedE(const QVariant& value)
{
    // One slot serves all the option fields and learns from the sender which one was edited.
    // Called other than by a signal of such a field, it does nothing.
    auto* line = qobject_cast<XLineEdit*>(sender());
    if (!line)
        return;
    XInfo info;
    // A value the job refuses is reported and ends here, so neither the changed mark nor the due
    // run is set for it.
    if (!job_->SetPropertyVal(line->GetPropertyName(), value, info)) {
        emit SendCommandMsg(info);
        return;
    }
    Changed();
    // The name has no influence on the cutting, so renaming a job leaves its patterns valid. A
    // change in another field makes them outdated.
    if (line->GetPropertyName() != QLatin1String("name"))
        OnNeedOptimize();
}

void XCustomOptimizeEditView::CheckBoxEdited(int state)
{
    const bool value = state == Qt::Checked;
    QObject* box = sender();
    if (box == isOdd_) {
        job_->SetIsOdd(value);
    } else if (box == isOverturn_) {
        job_->SetIsOverturn(value);
    } else if (box == isElongate_) {
        job_->SetIsElongate(value);
        // A stock length chosen by an earlier elongated run is dropped.
        if (!value)
            job_->SetSourceMaterialLength(XUiConfigService::GetService().GetIntVal(SETTING_SOURCE_LENGTH));
    } else if (box == isMergeSawing_) {
        job_->SetIsMergeSawing(value);
        // Merging affects how the existing patterns are shown, so the table is rebuilt at once and
        // does not wait for the next run.
        RefreshOptimizeResult();
    }
    OnNeedOptimize();
}

void XCustomOptimizeEditView::DemandPaging()
{
    QList<XTableRow*> rows;
    const QList<XOptimizeDemandEntity*>& demands = job_->GetDemandList();
    for (int i = 0; i < demands.size(); ++i) {
        XOptimizeDemandEntity* demand = demands.at(i);
        if (demand->GetIsDelEntityState())
            continue;
        // The number is the place in the whole list, with entries marked deleted counted: if the
        // second of three is deleted, the rows left are numbered 1 and 3. The id is what the table
        // hands back on edits and deletions.
        auto* row = new XTableRow(demand->GetId(), i + 1);
        // The units must follow the order of DemandColumns, or a value would be shown and edited
        // under another column's property.
        row->AppendUnit(new XTableUnit(demand->GetLength(), true))
            .AppendUnit(new XTableUnit(demand->GetAmound(), true))
            .AppendUnit(new XTableUnit(demand->GetBeginAngle(), true))
            .AppendUnit(new XTableUnit(demand->GetEndAngle(), true))
            .AppendUnit(new XTableUnit(demand->GetQColor(), true));
        rows.append(row);
    }
    demandTable_->Refresh(rows);
}

void XCustomOptimizeEditView::OddPaging()
{
    QList<XTableRow*> rows;
    const QList<XOptimizeOddmentsEntity*>& oddments = job_->GetOddmentsList();
    for (int i = 0; i < oddments.size(); ++i) {
        XOptimizeOddmentsEntity* oddment = oddments.at(i);
        if (oddment->GetIsDelEntityState())
            continue;
        // Numbered like the demands, by place in the full list. The units follow OddColumns, which
        // has no colour.
        auto* row = new XTableRow(oddment->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(oddment->GetLength(), true))
            .AppendUnit(new XTableUnit(oddment->GetAmound(), true))
            .AppendUnit(new XTableUnit(oddment->GetBeginAngle(), true))
            .AppendUnit(new XTableUnit(oddment->GetEndAngle(), true));
        rows.append(row);
    }
    oddTable_->Refresh(rows);
}

void XCustomOptimizeEditView::RefreshOptimizeResult()
{
    // Sorted before the rows are built, so the row numbers follow the sorted order.
    job_->SortResult();
    QList<XTableRow*> rows;
    const QList<XOptimizeResultEntity*>& results = job_->GetResultList();
    for (int i = 0; i < results.size(); ++i) {
        XOptimizeResultEntity* result = results.at(i);
        if (result->GetIsDelEntityState())
            continue;
        // Only a number and no id: nothing in this table is edited or deleted, so no slot has to
        // find the pattern again.
        auto* row = new XTableRow(i + 1);
        row->AppendUnit(result->GetAmound())
            .AppendUnit(result->GetSourceMaterialLength())
            .AppendUnit(new XTableUnit(QVariant(result->GetSawingPixmap(20)), false))
            .AppendUnit(result->GetOddmentsLength());
        rows.append(row);
    }
    resultTable_->Refresh(rows);
}

void XCustomOptimizeEditView::DemandAddBtnClicked()
{
    const double angle = XUiConfigService::GetService().GetIntVal(SETTING_DEMAND_ANGLE);
    // Length and amount start at 1, the lowest value their columns accept, and both ends get the
    // angle from the settings.
    job_->AppendDemand(new XOptimizeDemandEntity(job_->GetId(), 1, 1, angle, angle));
    OnNeedOptimize();
    DemandPaging();
}

void XCustomOptimizeEditView::OddAddBtnClicked()
{
    job_->AppendOddments(new XOptimizeOddmentsEntity(job_->GetId(), 0, 0, 90, 90));
    OnNeedOptimize();
    OddPaging();
}

// The table asks for a new row when Enter is pressed in the last one. Both references are filled
// in before the signal returns to the table, so this works only as a direct connection within one
// thread. The id taken is that of the entry just appended.
void XCustomOptimizeEditView::ClickLastEnderAddDemandRow(bool& added, QString& id)
{
    DemandAddBtnClicked();
    added = true;
    id = job_->GetDemandList().last()->GetId();
}

void XCustomOptimizeEditView::ClickLastEnderAddOddRow(bool& added, QString& id)
{
    OddAddBtnClicked();
    added = true;
    id = job_->GetOddmentsList().last()->GetId();
}

void XCustomOptimizeEditView::DemandDelBtnClicked(const QList<QVariant>& ids)
{
    // The job handles the deletion, and entries in the deleted state are skipped when the table is
    // rebuilt. The run is marked as due because the patterns were made for the old list.
    job_->DelDemand(ids);
    OnNeedOptimize();
    DemandPaging();
}

void XCustomOptimizeEditView::OddDelBtnClicked(const QList<QVariant>& ids)
{
    job_->DelOddments(ids);
    OnNeedOptimize();
    OddPaging();
}

bool XCustomOptimizeEditView::RefuseBeyondBounds(const QString& property, const QVariant& value)
{
    // Returns true if the value was refused and reported. Angles and colour pass unchecked, since
    // only length and amount are tested here.
    const bool isAmount = property == QLatin1String("amound");
    if (!isAmount && property != QLatin1String("length"))
        return false;
    bool ok = false;
    // Read as a 64-bit number, so 3000000000 is compared with the bound and not wrapped into a
    // small int. Text that is no whole number, such as 12.5, fails the conversion and is refused
    // like a value out of range.
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    const qint64 top = isAmount ? XOptimizeEntity::MAX_AMOUNT : XOptimizeEntity::MAX_LENGTH;
    // An amount may be 0 but a length may not: 0 pieces pass, a length of 0 is refused and 1 is
    // accepted.
    if (ok && number >= (isAmount ? 0 : 1) && number <= top)
        return false;
    // The refused text is cut to 32 characters, so that a long paste into a cell does not fill the
    // message.
    SendText((isAmount ? Tr(73) : Tr(74)) + QStringLiteral("超出范围（%1至%2）：").arg(isAmount ? 0 : 1).arg(top)
                 + value.toString().left(32),
             true);
    return true;
}

void XCustomOptimizeEditView::DemandPropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    // A value the job cannot hold is refused with its bounds; the cell shows the stored value again.
    if (RefuseBeyondBounds(property, value)) {
        DemandPaging();
        return;
    }
    if (property == QLatin1String("color")) {
        // The table may deliver a QColor or its text. Both are stored as text with the alpha
        // first, so opaque red becomes #ffff0000.
        const QColor color = value.canConvert<QColor>() ? value.value<QColor>() : QColor(value.toString());
        job_->DemandPropertyChange(id, property, color.name(QColor::HexArgb));
    } else {
        job_->DemandPropertyChange(id, property, value);
    }
    OnNeedOptimize();
}

void XCustomOptimizeEditView::OddPropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    // Refused values end here, before the job or its run flag is touched, and the rebuilt table
    // shows the stored number again.
    if (RefuseBeyondBounds(property, value)) {
        OddPaging();
        return;
    }
    job_->OddmentsPropertyChange(id, property, value);
    OnNeedOptimize();
}

void XCustomOptimizeEditView::DemandOddExtendBtnClicked(const QString& caption)
{
    // Set by the connection in InitUiAndData immediately before this call, since the two tables
    // have buttons with the same captions.
    const bool demands = demandsAsked_;
    if (caption == Tr(687)) {
        ExcelImport(demands);
    } else if (caption == Tr(82)) {
        ExcelExport(demands);
    } else if (caption == Tr(151)) {
        if (demands) {
            job_->DelDemandAll();
            DemandPaging();
        } else {
            job_->DelOddmentsAll();
            OddPaging();
        }
        Changed();
    } else if (caption == Tr(1380)) {
        ExcelTemplateDownload();
    }
}

void XCustomOptimizeEditView::SendPrintTemplateSelected(const QString& title, const QVariant& value)
{
    Q_UNUSED(title)
    printTemplateId_ = value.toString();
    // Stored with the choice itself and not with the job, so it holds for the next job opened even
    // if this one is never saved.
    XUiConfigService::GetService().SetVal(SETTING_PRINT_TEMPLATE, printTemplateId_);
}

void XCustomOptimizeEditView::WarnBusy()
{
    XInfo info(Tr(10423).arg(Tr(819)));
    info.SetWarning();
    emit SendCommandMsg(info);
}

void XCustomOptimizeEditView::SendText(const QString& text, bool warning)
{
    // A warning also sets the function result to false, while without the flag the text goes out
    // as an ordinary message.
    XInfo info(text);
    if (warning) {
        info.SetWarning();
        info.SetIsFunResult(false);
    }
    emit SendCommandMsg(info);
}

void XCustomOptimizeEditView::ViewExtendBtn(const QString& caption)
{
    XBaseView::ViewExtendBtn(caption);
    // These two need nothing beyond the base view's handling, so they stay usable during a run or
    // an import.
    if (caption == Tr(41) || caption == Tr(81))
        return;
    // An import is tested as well as a run, because its rows are added to the job when it finishes
    // and would be missing from a copy taken before.
    if (GetIsRunning() || importer_->GetIsRunning()) {
        WarnBusy();
        return;
    }
    if (caption == Tr(10003)) {
        // From here until OptimizeComplete the button and the whole view are disabled, and that
        // slot is the one place that enables them again.
        DisabledViewExtendBtn(Tr(10003), true);
        setDisabled(true);
        pool_->Clear();
        // The optimiser works on a copy: edits of the job (and the job's own change signals) cannot
        // reach the worker thread while it runs.
        runCopy_ = std::make_unique<XOptimizeEntity>(*job_);
        // The runnable gets a bare pointer to the copy, so runCopy_ must live until the run is
        // over. runnable_ is kept to cancel the run and to read its outcome.
        runnable_ = new qav::XOptimizeRunnable(runCopy_.get());
        pool_->Append(runnable_);
        pool_->Start();
    } else if (caption == Tr(82)) {
        ExportResult();
    }
}

void XCustomOptimizeEditView::OptimizeComplete()
{
    if (runnable_ && runCopy_) {
        if (runnable_->GetIsSucceeded()) {
            QList<XOptimizeResultEntity*> results;
            // The patterns are cloned because runCopy_ is freed further down, while the job needs
            // results that outlive it.
            for (XOptimizeResultEntity* result : runCopy_->GetResultList())
                results.append(result->Clone());
            // The run may have picked another bar length when elongating is allowed, so the length
            // is taken over along with the patterns made for it.
            job_->SetSourceMaterialLength(runCopy_->GetSourceMaterialLength());
            job_->SetResultList(results);
            // Lowered after the length and the patterns are in place: if one of those setters
            // announces a change, OnNeedOptimize raises the flag and the notice again, and both
            // are cleared here.
            job_->SetIsOptimize(false);
            notice_->clear();
        } else if (!runnable_->GetIsCancelled()) {
            // A failed run leaves the patterns as they were and the job marked for a new run.
            SendText(runnable_->GetOutcome(), true);
        }
    }
    // Dropped on each outcome, success, failure or cancel, so the next run starts without
    // leftovers. The pointer is cleared before the copy it refers to is freed.
    runnable_ = nullptr;
    runCopy_.reset();
    RefreshState();
    // Shows the length the job holds now, which differs from the typed one if the run chose
    // another.
    sourceLength_->SetValue(job_->GetSourceMaterialLength());
    Changed();
    RefreshOptimizeResult();
    DisabledViewExtendBtn(Tr(10003), false);
    setDisabled(false);
}

void XCustomOptimizeEditView::Print()
{
    if (GetIsRunning()) {
        WarnBusy();
        return;
    }
    // Outdated patterns are not printed. Yes only starts the run, which ends later on its own, so
    // printing has to be asked for again afterwards.
    if (job_->GetIsOptimize()) {
        QMessageBox box(QMessageBox::Information, Tr(18), Tr(10034), QMessageBox::NoButton, this);
        QPushButton* yes = box.addButton(Tr(15), QMessageBox::YesRole);
        box.addButton(Tr(16), QMessageBox::NoRole);
        XModalHook::Exec(&box);
        // Comparing with the yes button makes closing the dialog in another way count as no.
        if (box.clickedButton() == yes)
            ViewExtendBtn(Tr(10003));
        return;
    }
    // The print view gets the job itself as a QObject pointer and not a copy, together with the
    // chosen template.
    emit SendCommand(6, 836,
                     {{QStringLiteral("baseEntity"), QVariant::fromValue<QObject*>(job_.get())},
                      {QStringLiteral("curEntityId"), printTemplateId_},
                      {QStringLiteral("XPrintTemplateType"), 10}});
}

void XCustomOptimizeEditView::Save()
{
    // The view is disabled during a run, but Save can also be called from outside it, so the test
    // is needed here as well.
    if (GetIsRunning()) {
        WarnBusy();
        return;
    }
    XInfo info;
    // The base class's Save is reached only if the job was stored. After a failure the reason is
    // shown and the view still counts as unsaved.
    if (job_->Save(info))
        XBaseView::Save();
    else
        emit SendCommandMsg(info);
}

void XCustomOptimizeEditView::keyPressEvent(QKeyEvent* event)
{
    // The modifiers must be exactly Ctrl: Ctrl+Shift+V goes to the base view like other keys.
    if (event->key() != Qt::Key_V || event->modifiers() != Qt::ControlModifier) {
        XBaseView::keyPressEvent(event);
        return;
    }
    // The table under the mouse pointer receives the paste, not the one with the keyboard focus.
    // With the pointer over neither table no text is read.
    const auto under = [](QWidget* widget) { return widget && widget->rect().contains(widget->mapFromGlobal(QCursor::pos())); };
    const bool demands = under(demandTable_);
    if (demands || under(oddTable_)) {
        // The lines the text reader takes as rows (missing angles 45 for demands, 90 for offcuts),
        // each at the row of its line, are read as a workbook's rows are: a row beyond a cell's
        // bounds, or beyond what the list holds, refuses the paste, naming its line, and nothing
        // is added.
        XXlsxDocument pasted;
        for (const qav::entity::produce::XOptimizeBarTextRow& row :
             qav::entity::produce::ReadOptimizeBarText(QApplication::clipboard()->text(), demands ? 45.0 : 90.0)) {
            pasted.write(row.line, 1, row.length);
            pasted.write(row.line, 2, row.amound);
            pasted.write(row.line, 3, row.beginAngle);
            pasted.write(row.line, 4, row.endAngle);
        }
        // Counts the whole list, entries marked deleted included, since these still take up places
        // in it.
        const int held = demands ? job_->GetDemandList().size() : job_->GetOddmentsList().size();
        const qav::core::XWorkbookImportTask::XOutcome outcome = qav::core::XWorkbookImportTask::ReadPasted(
            pasted, InputHeader(), held, XOptimizeEntity::MAX_ROWS, RowReader(demands));
        // With an error set none of the rows is used, so a paste is taken whole or not at all.
        if (!outcome.error.isEmpty())
            SendText(outcome.error, true);
        else
            AppendRows(demands, outcome.rows);
    }
    OnNeedOptimize();
}

void XCustomOptimizeEditView::AppendRows(bool demands, const QList<qav::core::XWorkbookImportTask::XRow>& rows)
{
    // Shared by paste and import, whose rows RowReader has already checked. The table is rebuilt
    // once after the loop and not per row, which matters with thousands of rows. Marking the run
    // as due is left to the callers.
    for (const qav::core::XWorkbookImportTask::XRow& row : rows) {
        if (demands)
            job_->AppendDemand(new XOptimizeDemandEntity(job_->GetId(), int(row[0]), int(row[1]), row[2], row[3]));
        else
            job_->AppendOddments(new XOptimizeOddmentsEntity(job_->GetId(), int(row[0]), int(row[1]), row[2], row[3]));
    }
    if (demands)
        DemandPaging();
    else
        OddPaging();
}

// ---- workbooks

QString XCustomOptimizeEditView::AskSaveName()
{
    // An empty name means the dialog was cancelled, and the callers then stop without a message.
    return XModalHook::GetSaveFileName(this, Tr(10412), QStandardPaths::writableLocation(QStandardPaths::DesktopLocation),
                                       QStringLiteral("Excel(*.xlsx *.xls)"));
}

void XCustomOptimizeEditView::SaveWorkbook(XXlsxDocument& document, const QString& fileName, qav::core::XLanguageContentType done)
{
    QString why;
    // A file that cannot be written is reported with the reason given by the document, and the
    // success message is not sent.
    if (!document.saveAs(fileName, &why)) {
        SendText(why, true);
        return;
    }
    XInfo info(done);
    info.Append(130);
    emit SendCommandMsg(info);
}

void XCustomOptimizeEditView::ExcelTemplateDownload()
{
    const QString fileName = AskSaveName();
    if (fileName.isEmpty())
        return;
    // A new workbook replaces the file whole: no rows of an older file stay below the header.
    XXlsxDocument document;
    const QStringList header = InputHeader();
    // Cells are counted from 1, so the heading at index 0 goes into column 1. The row holds the
    // same four headings that the import is given.
    for (int c = 0; c < header.size(); ++c)
        document.write(1, c + 1, header.at(c));
    SaveWorkbook(document, fileName, 1132);
}

void XCustomOptimizeEditView::ExcelExport(bool demands)
{
    const QString fileName = AskSaveName();
    if (fileName.isEmpty())
        return;
    XXlsxDocument document;
    const QStringList header = InputHeader();
    for (int c = 0; c < header.size(); ++c)
        document.write(1, c + 1, header.at(c));
    // Writes the cells in the order in which RowReader reads them, with both angles formatted to
    // two decimals.
    const auto writeRow = [&document](int row, int length, int amount, double begin, double end) {
        document.write(row, 1, QString::number(length));
        document.write(row, 2, QString::number(amount));
        document.write(row, 3, qav::core::XFormatTool::FormatDouble(begin, 2));
        document.write(row, 4, qav::core::XFormatTool::FormatDouble(end, 2));
    };
    if (demands) {
        // Filled with the entries that are not deleted, so the file has no gaps where rows were
        // removed.
        QList<XOptimizeDemandEntity*> list;
        job_->GetDemandListByNotDel(list);
        // Row 1 holds the headings, so entry 0 goes into row 2 and entry 9 into row 11.
        for (int n = 0; n < list.size(); ++n)
            writeRow(n + 2, list[n]->GetLength(), list[n]->GetAmound(), list[n]->GetBeginAngle(), list[n]->GetEndAngle());
    } else {
        QList<XOptimizeOddmentsEntity*> list;
        job_->GetOddmentsListByNotDel(list);
        for (int n = 0; n < list.size(); ++n)
            writeRow(n + 2, list[n]->GetLength(), list[n]->GetAmound(), list[n]->GetBeginAngle(), list[n]->GetEndAngle());
    }
    SaveWorkbook(document, fileName, 82);
}

// Every non-empty row is a demand (or offcut) of a whole length and amount within what a job holds;
// a row that is not refuses the import, naming the row, and nothing is added.
void XCustomOptimizeEditView::ExcelImport(bool demands)
{
    if (importer_->GetIsRunning() || GetIsRunning())
        return;
    const QString fileName = qav::core::XWorkbookImportTask::AskWorkbook(this);
    if (fileName.isEmpty())
        return;
    // An id of its own, separate from the one used while the view was opened. It is captured by
    // value because ImportFinished needs it after this method has returned.
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    const int held = demands ? job_->GetDemandList().size() : job_->GetOddmentsList().size();
    // Start only launches the reading, and the outcome arrives in the callback. Until then the job
    // is unchanged, and GetIsRunning of the importer keeps a second import and a run from
    // starting.
    importer_->Start(fileName, InputHeader(), held, XOptimizeEntity::MAX_ROWS, RowReader(demands),
                     [this, demands, progressId](const qav::core::XWorkbookImportTask::XOutcome& outcome) {
                         ImportFinished(demands, progressId, outcome);
                     });
}

void XCustomOptimizeEditView::ImportFinished(bool demands, const QString& progressId,
                                             const qav::core::XWorkbookImportTask::XOutcome& outcome)
{
    // The progress is taken to 100 on this path too, otherwise the bar begun in ExcelImport would
    // stay open. The job has not been touched at this point.
    if (!outcome.error.isEmpty()) {
        emit SendInitProgress(progressId, GetTitle(), 100);
        SendText(outcome.error, true);
        return;
    }
    XInfo starting(10057);
    emit SendCommandMsg(starting);
    AppendRows(demands, outcome.rows);
    emit SendInitProgress(progressId, GetTitle(), 50);
    // Called once for the whole import, after the rows are in the job, and not at all for an
    // import that failed.
    OnNeedOptimize();
    XInfo done(687);
    done.Append(130);
    done.Append(QStringLiteral("：") + outcome.summary);
    emit SendCommandMsg(done);
    emit SendInitProgress(progressId, GetTitle(), 100);
}

void XCustomOptimizeEditView::ExportResult()
{
    const QString fileName = AskSaveName();
    if (fileName.isEmpty())
        return;
    XXlsxDocument document;
    // The sheet starts with three fixed rows: name, rate and bar count in the first, the demands
    // in the second, the headings in the third. The patterns follow from row 4.
    document.write(1, 1, Tr(381));
    document.write(1, 2, job_->GetName());
    document.write(1, 3, Tr(84));
    document.write(1, 4, QString::number(job_->GetOptimizeRate(), 'f', 2));
    document.write(1, 5, Tr(382));
    document.write(1, 6, QString::number(job_->GetResultSumAmound()));
    QList<XOptimizeDemandEntity*> demands;
    job_->GetDemandListByNotDel(demands);
    QStringList summary;
    QHash<QString, int> lengths;
    for (const XOptimizeDemandEntity* demand : demands) {
        // Two demands, 1200 long four times and 800 long twice, give "1200*4,800*2" in a single
        // cell.
        summary.append(QStringLiteral("%1*%2").arg(demand->GetLength()).arg(demand->GetAmound()));
        // Cuts refer to their demand by id only, so the lengths are collected here and looked up
        // when the patterns are written.
        lengths.insert(demand->GetId(), demand->GetLength());
    }
    document.write(2, 1, Tr(63));
    document.write(2, 2, summary.join(QLatin1Char(',')));
    const QStringList header{Tr(72), Tr(73), Tr(74), Tr(383), Tr(64)};
    for (int c = 0; c < header.size(); ++c)
        document.write(3, c + 1, header.at(c));
    // Column 4 holds the cuts of a pattern joined into one text and needs far more room than the
    // numbers beside it.
    document.setColumnWidth(4, 60);
    int row = 4;
    for (XOptimizeResultEntity* result : job_->GetResultList()) {
        QStringList pattern;
        for (const XOptimizeSawingEntity* sawing : result->GetSawingList()) {
            // Only cuts that name this result as their owner belong to its pattern.
            if (sawing->GetResultId() != result->GetId())
                continue;
            // A cut whose demand is not among the live ones, for example because it was deleted
            // since the run, has no length to show and gets a fixed text. Two cuts of 1200 and one
            // of 800 read "1200|1200|800".
            pattern.append(lengths.contains(sawing->GetDemandId()) ? QString::number(lengths.value(sawing->GetDemandId())) : Tr(560));
        }
        // The patterns begin in row 4, so subtracting 3 numbers them from 1.
        document.write(row, 1, QString::number(row - 3));
        document.write(row, 2, QString::number(result->GetAmound()));
        document.write(row, 3, QString::number(result->GetSourceMaterialLength()));
        document.write(row, 4, pattern.join(QLatin1Char('|')));
        document.write(row, 5, QString::number(result->GetOddmentsLength()));
        ++row;
    }
    SaveWorkbook(document, fileName, 82);
}

} // namespace qav::ui::view
