// Workspace view of one sheet cutting job: sizes, options, demand and offcut rows, runs, export.
#include "ui/view/produce/x_optimize_slab_edit_view.h"
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_text_import.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "tool/x_workbook_import.h"
#include "tool/x_workbook_import_task.h"
#include "tool/x_xlsx_document.h"
#include <array>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QStandardPaths>
#include <QThread>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>
#include <vector>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::optimize::XSlab;
using qav::core::optimize::XSlabOptimize;
using qav::entity::produce::XOptimizeSlabDemandEntity;
using qav::entity::produce::XOptimizeSlabEntity;
using qav::entity::produce::XOptimizeSlabOddmentsEntity;
using qav::ui::custom::XCheckBox;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XLineEdit;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableExtfun;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Edits one sheet cutting job in place and runs the optimiser over it on a worker thread. Edits go
// straight into job_, and those that affect the cut also drop the shown results. Run loads a
// second optimiser, runner_, from the job, and RunFinished puts it in the place of optimize_,
// which feeds the result panel and Print. Pasted and imported rows both pass ReadRow before
// AppendRows adds them. A run and a workbook import exclude each other, through worker_ and
// importer_.
const QString EXCEL_SAVE_FILTER = QStringLiteral("Excel(*.xlsx *.xls)");

// Both tables, the import header and the bounds in ReadRow come from this list. Its order of
// width, height, amount is repeated by position in FillTable, AppendRows and the paste handler, so
// a change here has to be made there too.
QList<XTableColumn> RowColumns()
{
    return {XTableColumn(XLanguage::Tr(74), QStringLiteral("width"), 1, 6000),
            XTableColumn(XLanguage::Tr(210), QStringLiteral("height"), 1, 6000),
            XTableColumn(XLanguage::Tr(73), QStringLiteral("amound"), 1, 9999999)};
}

// Taken from RowColumns so that the header handed to the importer cannot drift away from the
// captions of the tables.
QStringList RowHeader()
{
    QStringList header;
    for (const XTableColumn& column : RowColumns())
        header << column.GetName();
    return header;
}

// One sheet of either list, from a workbook row or a pasted line: a width, a height and an amount,
// each a whole number within the bounds its cell takes when typed.
bool ReadRow(qav::core::XWorkbookImport& rows, int row, qav::core::XWorkbookImportTask::XRow& values)
{
    // Built once, at the first call. The captions in it keep the language of that moment, which
    // does not matter here because only the bounds are read.
    static const QList<XTableColumn> columns = RowColumns();
    // Workbook columns count from 1 and the list from 0: column 1 is checked against
    // columns.at(0), the width with its bounds 1 and 6000.
    for (int column = 1; column <= columns.size(); ++column) {
        const XTableColumn& cell = columns.at(column - 1);
        int value = 0;
        // The first cell that fails ends the row, so after a false return the row may hold one or
        // two values; only true means that three were appended.
        if (!rows.ReadInteger(row, column, cell.GetBottom().toInt(), cell.GetTop().toInt(), value))
            return false;
        values.append(value);
    }
    return true;
}

// Makes new objects at each call, so the two tables do not share them. The captions matter beyond
// display: the import slots compare the clicked title with text 687 to tell an import from a
// template download.
QList<XTableExtfun*> RowExtfuns()
{
    return {new XTableExtfun(XLanguage::Tr({1132, 1330})), new XTableExtfun(XLanguage::Tr(687))};
}

// One table row per entry not marked deleted, numbered by the entry's place in the job's list.
template <typename Row>
void FillTable(XEnhanceTableWidget* table, const QList<Row*>& entries)
{
    QList<XTableRow*> rows;
    for (int i = 0; i < entries.size(); ++i) {
        const Row* entry = entries.at(i);
        if (entry->GetIsDelEntityState())
            continue;
        // With three entries of which the second is marked deleted, the rows shown are numbered 1
        // and 3.
        auto* row = new XTableRow(entry->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(entry->GetWidth(), true));
        row->AppendUnit(new XTableUnit(entry->GetHeight(), true));
        row->AppendUnit(new XTableUnit(entry->GetAmound(), true));
        rows.append(row);
    }
    table->Refresh(rows);
}

QString Desktop() { return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); }

// Each layout is drawn at the size it is shown (a quarter of the sheet, at most 600 px wide):
// a picture at one pixel per millimetre of a 12000 x 12000 sheet would take 576 MB per layout.
QSize ShownSize(const XSlab* root)
{
    // Only a width above 600 starts the scaling, which then fits both sides into 600 x 600. A 2440
    // x 1220 sheet gives 610 x 305 and is shown at 600 x 300; a 2000 x 4000 sheet gives 500 x 1000
    // and stays so.
    QSize shown(root->GetWidth() / 4, root->GetHeight() / 4);
    if (shown.width() > 600)
        shown = shown.scaled(600, 600, Qt::KeepAspectRatio);
    return shown;
}

// The pictures of all layouts at their shown size, in the pixel format a pixmap keeps, so that
// a pixmap takes them over on the GUI thread without converting them. Drawing a layout only reads
// the optimiser and its layout tree, so the layouts are drawn side by side on a few threads.
// Returns no pictures once `stop` says so.
QList<QImage> DrawLayouts(XSlabOptimize* optimize, const std::function<bool()>& stop = {})
{
    const QList<XSlab*>& roots = optimize->GetOptimizeResultMap().GetKeys();
    // Sized before any thread starts, so the vector never reallocates and each thread writes to
    // elements of its own without a lock. Element i is the picture of roots.at(i), an order
    // RefreshOptimizeResult depends on.
    std::vector<QImage> images(size_t(roots.size()));
    // The threads draw their indexes from this shared counter, so each layout is taken once and a
    // slow one does not hold up the rest.
    std::atomic<int> next{0};
    std::atomic<bool> stopped{false};
    auto draw = [&] {
        for (int i = next++; i < roots.size(); i = next++) {
            // Asked before each layout, so a stop request waits at most for the layouts already
            // being drawn.
            if (stop && stop()) {
                stopped = true;
                return;
            }
            XSlab* root = roots.at(i);
            // A QImage may be painted outside the GUI thread, which a QPixmap in general may not;
            // that is why the pictures stay images until the panel is built.
            images[size_t(i)] = optimize->GetImgBySlab(root, ShownSize(root))
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        }
    };
    // The calling thread draws too, so one helper fewer is started: 3 layouts on 8 cores make 3
    // threads, 2 of them helpers. Without layouts no helper starts and draw() returns at once.
    const int threads = std::min({QThread::idealThreadCount(), 8, int(roots.size())});
    std::vector<std::thread> helpers;
    for (int t = 1; t < threads; ++t)
        helpers.emplace_back(draw);
    draw();
    // The helpers work on local variables by reference, so they have to be joined before the
    // function returns on either path.
    for (std::thread& helper : helpers)
        helper.join();
    // Some images may still be null after a stop, so the whole set is dropped instead of being
    // returned with gaps.
    if (stopped)
        return {};
    return QList<QImage>(images.begin(), images.end());
}
} // namespace

// What a worker run reports back; written on the worker, read on the GUI thread after it ended.
struct XOptimizeSlabEditView::RunState {
    // Filled by Begin; RunFinished shows it when the run ended without a result.
    XInfo info;
    // Stays false when Begin returns without having signalled a result. Then no pictures are drawn
    // and optimize_ is not replaced.
    std::atomic<bool> completed{false};
    // The pictures of the finished run's layouts, drawn on the worker.
    QList<QImage> pictures;
};

// Takes ownership of the job, which the destructor deletes. A null job is accepted here and turned
// down by InitUiAndData. importer_ is a child of the view and goes with it, while optimize_ has no
// parent and is deleted by hand.
XOptimizeSlabEditView::XOptimizeSlabEditView(XOptimizeSlabEntity* job, int autoRun, QWidget* parent)
    : XBaseView(10030, job ? job->GetId() : QString(), parent), job_(job), optimize_(new XSlabOptimize),
      autoRun_(autoRun != 0), importer_(new qav::core::XWorkbookImportTask(this))
{
    SetHelpType(73);
    optimize_->SetImgFontPixelSize(60);
    connect(optimize_, &XSlabOptimize::SendProgressOf, this, &XOptimizeSlabEditView::SendInitProgress);
    connect(optimize_, &XSlabOptimize::SendOptimizeComplete, this, &XOptimizeSlabEditView::OptimizeComplete);
}

// A run still going is cancelled and waited for (the optimiser stops within its search), so
// closing returns at once and the job and the stored data stay as they were.
XOptimizeSlabEditView::~XOptimizeSlabEditView()
{
    if (worker_) {
        // The worker's function uses the runner through a plain pointer, so the runner may be
        // deleted only after wait() has returned. The cancel request also ends the drawing of the
        // pictures, which asks for it between layouts.
        runner_->RequestCancel();
        worker_->wait();
        delete worker_;
        delete runner_;
    }
    // The id and the name are read and sent before job_ is deleted below.
    QMap<QString, QVariant> params;
    params.insert(QStringLiteral("optimizeSlabId"), job_ ? job_->GetId() : QString());
    params.insert(QStringLiteral("name"), job_ ? job_->GetName() : QString());
    emit SendRefreshParentView(QStringLiteral("qav::ui::view::XOptimizeSlabView"), QString(), params);
    delete optimize_;
    delete job_;
}

bool XOptimizeSlabEditView::InitUiAndData(XInfo& info)
{
    SetTitle(XLanguage::Tr(1200) + QLatin1Char('[') + (job_ ? job_->GetName() : QString()) + QLatin1Char(']'));
    const QString id = qav::core::XBaseEntity::GetNewId();
    // Each way out of this method reports 100 under the same id, so a new early return has to do
    // so as well.
    emit SendInitProgress(id, GetTitle(), 20);
    if (!job_) {
        info.Append(10064);
        info.Append(QStringLiteral(","));
        info.Append(155);
        info.SetIsFunResult(false);
        emit SendInitProgress(id, GetTitle(), 100);
        return false;
    }
    // The widgets have to exist before the fills and the refresh use them. The optimiser is still
    // empty at this point, so the refresh puts up a panel without pictures.
    BuildUi();
    FillDemandTable();
    FillOddTable();
    RefreshOptimizeResult();
    // ViewExtendBtn handles 71 and 82 itself and passes the others to the base view.
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 71, 81, 82});
    // Starts last, because Run uses the progress bar and disables the view. It only starts the
    // worker, so the 100 reported below concerns the opening of the view, not the run.
    if (autoRun_)
        Run();
    emit SendInitProgress(id, GetTitle(), 100);
    return true;
}

// Needs job_ and is called once, from InitUiAndData. Widgets get their values from the job before
// their signals are connected.
void XOptimizeSlabEditView::BuildUi()
{
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    auto* boxes = new QVBoxLayout;
    top->addLayout(boxes);

    auto* options = new QGroupBox(XLanguage::Tr(13), this);
    auto* form = new QFormLayout(options);
    // The property is the key that FieldEdited compares. A field added here needs a branch there
    // too, otherwise typing in it would drop the results without changing the job.
    struct Field {
        qav::core::XLanguageContentType label;
        QVariant value;
        const char* property;
        QVariant bottom, top;
    };
    // The kerf is limited to what the optimiser cuts with (0 to 10): a larger stored value would
    // be cut with 10 anyway.
    const Field fields[] = {
        {45, job_->GetName(), "name", QVariant(), 50},
        {210, job_->GetSourceMaterialWidth(), "source_material_width", 1, 12000},
        {211, job_->GetSourceMaterialHeight(), "source_material_height", 1, 12000},
        {66, job_->GetKerfWidth(), "kerf_width", 0, 10}};
    for (const Field& field : fields) {
        auto* edit = new XLineEdit(options, field.value, QString::fromLatin1(field.property), field.bottom, field.top);
        // Captured by value, since the lambda lives on after the loop and the array are gone.
        const QString property = QString::fromLatin1(field.property);
        connect(edit, &XLineEdit::TextEdited, this,
                [this, property](const QVariant& value) { FieldEdited(property, value); });
        lineEdits_.append(edit);
        form->addRow(XLanguage::Tr(field.label), edit);
    }
    oddCheck_ = new XCheckBox(QString(), job_->GetIsOdd(), options);
    rotateCheck_ = new XCheckBox(QString(), job_->GetIsRotate(), options);
    form->addRow(XLanguage::Tr(68), oddCheck_);
    form->addRow(XLanguage::Tr(1201), rotateCheck_);
    // One slot serves both boxes. Connected only after they have been given the job's values, so
    // building the view does not count as an edit.
    connect(oddCheck_, &QCheckBox::stateChanged, this, &XOptimizeSlabEditView::CheckBoxEdited);
    connect(rotateCheck_, &QCheckBox::stateChanged, this, &XOptimizeSlabEditView::CheckBoxEdited);
    boxes->addWidget(options);

    auto* state = new QGroupBox(XLanguage::Tr(83), this);
    auto* stateForm = new QFormLayout(state);
    rateLabel_ = new QLabel(state);
    sheetLabel_ = new QLabel(state);
    demandLabel_ = new QLabel(state);
    stateForm->addRow(XLanguage::Tr(84), rateLabel_);
    auto* counts = new QHBoxLayout;
    counts->addWidget(sheetLabel_);
    auto* demandCaption = new QLabel(XLanguage::Tr(686), state);
    demandCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    counts->addWidget(demandCaption);
    counts->addWidget(demandLabel_);
    stateForm->addRow(XLanguage::Tr({1323, 73}), counts);
    progress_ = new QProgressBar(state);
    progress_->setRange(0, 100);
    // Visible only between Run and RunFinished.
    progress_->setVisible(false);
    stateForm->addRow(progress_);
    boxes->addWidget(state);
    boxes->addStretch();

    demandTable_ = new XEnhanceTableWidget(this, XLanguage::Tr(63), RowColumns(), true, true, true, RowExtfuns(),
                                           QList<QString>(), QList<qav::ui::custom::XTableScreen>(), true);
    oddTable_ = new XEnhanceTableWidget(this, XLanguage::Tr(68), RowColumns(), true, true, true, RowExtfuns(),
                                        QList<QString>(), QList<qav::ui::custom::XTableScreen>(), true);
    top->addWidget(demandTable_, 1);
    top->addWidget(oddTable_, 1);
    // A job's list may hold tens of thousands of rows: the editors of the rows out of view wait
    // for their row, so that the list builds widgets for the rows in view only.
    for (XEnhanceTableWidget* table : {demandTable_, oddTable_}) {
        table->SetOpenEnterByLineEdit(true);
        table->GetTableWidget()->SetEagerRows(table->GetTableWidget()->GetEagerRows(), true);
    }
    connect(demandTable_, &XEnhanceTableWidget::AddBtnClick, this, &XOptimizeSlabEditView::DemandAddBtnClicked);
    connect(demandTable_, &XEnhanceTableWidget::DelBtnClick, this, &XOptimizeSlabEditView::DemandDelBtnClicked);
    // qOverload picks the signature that matches the slot; the same goes for SendExtendBtn below.
    connect(demandTable_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange),
            this, &XOptimizeSlabEditView::DemandPropertyChange);
    connect(demandTable_, qOverload<const QString&>(&XEnhanceTableWidget::SendExtendBtn), this,
            &XOptimizeSlabEditView::DemandExcelImportBtnClicked);
    connect(demandTable_, &XEnhanceTableWidget::SendPaging, this, &XOptimizeSlabEditView::DemandPaging);
    connect(demandTable_, &XEnhanceTableWidget::SendEnderChangeAddRowRate, this,
            &XOptimizeSlabEditView::ClickDemendLastEnterAddRow);
    connect(oddTable_, &XEnhanceTableWidget::AddBtnClick, this, &XOptimizeSlabEditView::OddAddBtnClicked);
    connect(oddTable_, &XEnhanceTableWidget::DelBtnClick, this, &XOptimizeSlabEditView::OddDelBtnClicked);
    connect(oddTable_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange),
            this, &XOptimizeSlabEditView::OddPropertyChange);
    connect(oddTable_, qOverload<const QString&>(&XEnhanceTableWidget::SendExtendBtn), this,
            &XOptimizeSlabEditView::OddExcelImportBtnClicked);
    connect(oddTable_, &XEnhanceTableWidget::SendPaging, this, &XOptimizeSlabEditView::OddPaging);
    connect(oddTable_, &XEnhanceTableWidget::SendEnderChangeAddRowRate, this,
            &XOptimizeSlabEditView::ClickOddLastEnterAddRow);

    auto* result = new QGroupBox(XLanguage::Tr(62), this);
    // Holds the one result panel, which RefreshOptimizeResult deletes and builds anew.
    resultLayout_ = new QVBoxLayout(result);
    layout->addWidget(result, 1);
}

// Finds an edit by the property name it was given in BuildUi, for example "kerf_width", and
// returns null for a name not among them. The edits stay owned by their group box.
XLineEdit* XOptimizeSlabEditView::GetLineEdit(const QString& propertyName) const
{
    for (XLineEdit* edit : lineEdits_) {
        if (edit->GetPropertyName() == propertyName)
            return edit;
    }
    return nullptr;
}

void XOptimizeSlabEditView::FillDemandTable() { FillTable(demandTable_, job_->GetDemandList()); }

void XOptimizeSlabEditView::FillOddTable() { FillTable(oddTable_, job_->GetOddmentsList()); }

// --- edits ----------------------------------------------------------------------------------------

void XOptimizeSlabEditView::FieldEdited(const QString& propertyName, const QVariant& value)
{
    // The values go into job_ at once but are stored only by Save.
    if (propertyName == QLatin1String("source_material_width"))
        job_->SetSourceMaterialWidth(value.toInt());
    else if (propertyName == QLatin1String("source_material_height"))
        job_->SetSourceMaterialHeight(value.toInt());
    else if (propertyName == QLatin1String("kerf_width"))
        job_->SetKerfWidth(value.toInt());
    else if (propertyName == QLatin1String("name"))
        job_->SetName(value.toString());
    // The name has no part in the cutting, so a renamed job keeps its results; the sizes and the
    // kerf go through EditedForRun, which drops them.
    if (propertyName == QLatin1String("name"))
        Changed();
    else
        EditedForRun();
}

void XOptimizeSlabEditView::LineEditEditedE(const QVariant& value)
{
    // The slot gets no sender, so the focused widget tells which field was edited. A focused
    // widget that is not one of the line edits is ignored.
    if (auto* edit = qobject_cast<XLineEdit*>(focusWidget()); edit && lineEdits_.contains(edit))
        FieldEdited(edit->GetPropertyName(), value);
}

void XOptimizeSlabEditView::CheckBoxEdited(int)
{
    // Both boxes are read whichever one changed, so the state argument is not needed; the box that
    // did not change just writes its old value again.
    job_->SetIsOdd(oddCheck_->checkState() == Qt::Checked);
    job_->SetIsRotate(rotateCheck_->checkState() == Qt::Checked);
    EditedForRun();
}

// The way for edits that alter what would be cut. A new edit of that kind should end here, or the
// panel would go on showing layouts of the job as it was. The paste handler calls DropResults and
// Changed itself.
void XOptimizeSlabEditView::EditedForRun()
{
    DropResults();
    Changed();
}

// The labels, the result panel and the optimiser's layouts belong to the job as it was run: after
// an edit they would be printed for a job they do not belong to.
void XOptimizeSlabEditView::DropResults()
{
    // Has to come before the refresh below, which draws whatever layouts the optimiser still
    // holds.
    optimize_->ClearAll();
    // Before BuildUi there are no labels and no result layout to clear.
    if (!rateLabel_)
        return;
    rateLabel_->clear();
    sheetLabel_->clear();
    demandLabel_->clear();
    RefreshOptimizeResult();
}

// Turning the page rebuilds the rows from the job and is no edit, so the results stay.
void XOptimizeSlabEditView::DemandPaging() { FillDemandTable(); }

// A new row starts at 1 x 1 x 1, the lower bounds of its columns, so it is within range before
// anything is typed. The table does not follow the job's list by itself and has to be filled
// again.
void XOptimizeSlabEditView::DemandAddBtnClicked()
{
    job_->AppendDemand(new XOptimizeSlabDemandEntity(QString(), 1, 1, 1));
    EditedForRun();
    FillDemandTable();
}

void XOptimizeSlabEditView::DemandDelBtnClicked(const QList<QVariant>& ids)
{
    // The refill below leaves out entries that are marked deleted, so the rows vanish from the
    // table even when the job keeps such entries in its list.
    job_->DelDemand(ids);
    EditedForRun();
    FillDemandTable();
}

// Does not refill the table: the edited cell already shows the value.
void XOptimizeSlabEditView::DemandPropertyChange(const QString& id, const QString& propertyName, const QVariant& value)
{
    job_->DemandPropertyChange(id, propertyName, value);
    EditedForRun();
}

// Answers through its reference parameters, so the signal has to be connected directly, as it is
// by default within one thread. The new row is taken to be the last in the job's list, and its id
// goes back to the table.
void XOptimizeSlabEditView::ClickDemendLastEnterAddRow(bool& ok, QString& entityId)
{
    DemandAddBtnClicked();
    ok = true;
    entityId = job_->GetDemandList().last()->GetId();
}

void XOptimizeSlabEditView::OddPaging() { FillOddTable(); }

// Works as DemandAddBtnClicked does, on the offcut list and its table.
void XOptimizeSlabEditView::OddAddBtnClicked()
{
    job_->AppendOddments(new XOptimizeSlabOddmentsEntity(QString(), 1, 1, 1));
    EditedForRun();
    FillOddTable();
}

void XOptimizeSlabEditView::OddDelBtnClicked(const QList<QVariant>& ids)
{
    job_->DelOddments(ids);
    EditedForRun();
    FillOddTable();
}

// As for the demand rows, the results are dropped but the table is not refilled.
void XOptimizeSlabEditView::OddPropertyChange(const QString& id, const QString& propertyName, const QVariant& value)
{
    job_->OddmentsPropertyChange(id, propertyName, value);
    EditedForRun();
}

// Follows the same contract as ClickDemendLastEnterAddRow: the id is read only after the row has
// been added.
void XOptimizeSlabEditView::ClickOddLastEnterAddRow(bool& ok, QString& entityId)
{
    OddAddBtnClicked();
    ok = true;
    entityId = job_->GetOddmentsList().last()->GetId();
}

// Ctrl+V pastes rows over the table under the mouse; any other V is swallowed.
void XOptimizeSlabEditView::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_V) {
        XBaseView::keyPressEvent(event);
        return;
    }
    // The modifiers are compared for equality, so Ctrl+Shift+V does not paste either.
    if (event->modifiers() != Qt::ControlModifier || !job_ || !demandTable_)
        return;
    // Both tables are direct children of the view, so their geometry is in the view's coordinates
    // and the cursor has to be mapped into them.
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    const bool demand = demandTable_->geometry().contains(cursor);
    if (demand || oddTable_->geometry().contains(cursor)) {
        // The lines the text reader takes as rows, each at the row of its line, are read as a
        // workbook's rows are: a row beyond a cell's bounds, or beyond what the list holds, refuses
        // the paste, naming its line, and nothing is added.
        qav::core::XXlsxDocument pasted;
        for (const qav::entity::produce::XOptimizeSlabTextRow& row :
             qav::entity::produce::ReadOptimizeSlabText(QApplication::clipboard()->text())) {
            pasted.write(row.line, 1, row.width);
            pasted.write(row.line, 2, row.height);
            pasted.write(row.line, 3, row.amound);
        }
        // Counts the whole list, entries marked deleted included, though the table does not show
        // those.
        const int held = demand ? job_->GetDemandList().size() : job_->GetOddmentsList().size();
        const qav::core::XWorkbookImportTask::XOutcome outcome =
            qav::core::XWorkbookImportTask::ReadPasted(pasted, RowHeader(), held, XOptimizeSlabEntity::MAX_ROWS, ReadRow);
        if (!outcome.error.isEmpty()) {
            Message({outcome.error}, true);
        } else {
            AppendRows(demand, outcome.rows);
            if (demand)
                FillDemandTable();
            else
                FillOddTable();
            DropResults();
        }
    }
    Changed();
}

// Expects rows that ReadRow has accepted: three numbers in the order width, height, amount. It
// neither refills the table nor drops the results; both callers do that afterwards.
void XOptimizeSlabEditView::AppendRows(bool demand, const QList<qav::core::XWorkbookImportTask::XRow>& rows)
{
    for (const qav::core::XWorkbookImportTask::XRow& row : rows) {
        if (demand)
            job_->AppendDemand(new XOptimizeSlabDemandEntity(job_->GetId(), int(row[0]), int(row[1]), int(row[2])));
        else
            job_->AppendOddments(new XOptimizeSlabOddmentsEntity(job_->GetId(), int(row[0]), int(row[1]), int(row[2])));
    }
}

// --- run --------------------------------------------------------------------------------------------

// The optimiser is loaded from the job here, on the GUI thread, and then works alone on the worker;
// the view stays disabled until the worker has ended and the results are read.
void XOptimizeSlabEditView::Run()
{
    // One run at a time, and none while an import is going, since the import will add rows to the
    // job.
    if (worker_ || importer_->GetIsRunning() || !job_)
        return;
    // A separate optimiser, so that a run which fails leaves optimize_ and the results on display
    // untouched.
    runner_ = new XSlabOptimize;
    runner_->SetImgFontPixelSize(60);
    runner_->InitDataByOptimizeEntity(job_);
    runState_ = std::make_shared<RunState>();
    // The lambdas hold their own shared reference, so the state outlives runState_, which
    // RunFinished moves from. The plain runner copy below likewise spares the worker from reading
    // a member of the view.
    std::shared_ptr<RunState> state = runState_;
    XSlabOptimize* runner = runner_;
    // The signals come from the worker while the view and the bar live on the GUI thread, so Qt
    // queues these calls and the widgets are touched only there.
    connect(runner_, &XSlabOptimize::SendProgressOf, this, &XOptimizeSlabEditView::SendInitProgress);
    connect(runner_, &XSlabOptimize::SendProgressOf, progress_,
            [bar = progress_](const QString&, const QString&, int percent) { bar->setValue(percent); });
    // Direct, so the flag is set on the worker before Begin returns. A queued call would arrive
    // too late for the test that follows Begin.
    connect(runner_, &XSlabOptimize::SendOptimizeComplete, runner_,
            [state](double, int) { state->completed = true; }, Qt::DirectConnection);
    worker_ = QThread::create([runner, state] {
        runner->Begin(state->info);
        if (state->completed)
            state->pictures = DrawLayouts(runner, [runner] { return runner->GetIsCancelRequested(); });
    });
    // Connected before the start, so even a very short run cannot end unnoticed.
    connect(worker_, &QThread::finished, this, &XOptimizeSlabEditView::RunFinished);
    progress_->setValue(0);
    progress_->setVisible(true);
    setEnabled(false);
    worker_->start();
}

void XOptimizeSlabEditView::RunFinished()
{
    if (!worker_)
        return;
    // finished is emitted shortly before the thread has really ended, and a QThread must not be
    // deleted while it runs.
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
    // The members are emptied before the results are handled, so that worker_, runner_ and
    // runState_ again say that no run is going.
    XSlabOptimize* runner = runner_;
    runner_ = nullptr;
    std::shared_ptr<RunState> state = std::move(runState_);
    progress_->setVisible(false);
    setEnabled(true);
    // Without a result the previous optimiser and its panel stay. A message goes out only when the
    // info is both marked as failed and not empty.
    if (!state->completed) {
        delete runner;
        if (!state->info.GetIsFunResult() && !state->info.GetIsEmpty())
            emit SendCommandMsg(state->info);
        return;
    }
    // Removes the connections made in Run. Left in place, the one for SendInitProgress would be
    // doubled by the connect below and report each step twice.
    runner->disconnect(this);
    runner->disconnect(progress_);
    // The old panel holds only pixmaps and texts, no pointers into the optimiser, so the optimiser
    // can go before the panel is rebuilt.
    delete optimize_;
    optimize_ = runner;
    connect(optimize_, &XSlabOptimize::SendProgressOf, this, &XOptimizeSlabEditView::SendInitProgress);
    connect(optimize_, &XSlabOptimize::SendOptimizeComplete, this, &XOptimizeSlabEditView::OptimizeComplete);
    ShowResults(optimize_->GetOptimizeRate(), optimize_->GetSourceMaterialAmound(), std::move(state->pictures));
}

// For a result signalled by optimize_ itself. No pictures come with it, so they are drawn during
// the refresh, while the caller waits.
void XOptimizeSlabEditView::OptimizeComplete(double rate, int count) { ShowResults(rate, count, {}); }

void XOptimizeSlabEditView::ShowResults(double rate, int count, QList<QImage> pictures)
{
    // The rate is a fraction shown with six significant digits: 0.87654321 becomes 87.6543%.
    rateLabel_->setText(QString::number(rate * 100, 'g', 6) + QLatin1Char('%'));
    sheetLabel_->setText(QString::number(count));
    demandLabel_->setText(QString::number(optimize_->GetDemandTotalAmount()));
    RefreshOptimizeResult(std::move(pictures));
}

// `pictures` are the layouts already drawn (by the worker of the run); without them they are drawn
// here. Each picture is handed to its pixmap, which takes its pixels over without a copy.
void XOptimizeSlabEditView::RefreshOptimizeResult(QList<QImage> pictures)
{
    // Deleting the panel takes its grid and labels along, as they are its children.
    if (resultPanel_) {
        resultLayout_->removeWidget(resultPanel_);
        delete resultPanel_;
    }
    resultPanel_ = new QWidget;
    auto* grid = new QGridLayout(resultPanel_);
    const auto& layouts = optimize_->GetOptimizeResultMap();
    const QList<XSlab*>& roots = layouts.GetKeys();
    // Pictures are matched to layouts by position, so a list of another length is not used. With
    // no layouts and no pictures the sizes agree and nothing is drawn.
    if (pictures.size() != roots.size())
        pictures = DrawLayouts(optimize_);
    for (int i = 0; i < roots.size(); ++i) {
        XSlab* root = roots.at(i);
        auto* box = new QVBoxLayout;
        auto* picture = new QLabel(resultPanel_);
        picture->setPixmap(QPixmap::fromImage(std::move(pictures[i])));
        box->addWidget(picture);
        // Sheet width, sheet height and the number stored for the layout: a 2440 x 1220 layout
        // stored with 3 reads 2440*1220*3.
        box->addWidget(new QLabel(QStringLiteral("%1*%2*%3").arg(root->GetWidth()).arg(root->GetHeight())
                                      .arg(layouts.Value(root)),
                                  resultPanel_));
        // Two layouts to a line: i = 0 and 1 fill row 0, and i = 2 starts row 1 at column 0.
        grid->addLayout(box, i / 2, i % 2);
    }
    resultLayout_->addWidget(resultPanel_);
    // A widget added to a shown window stays hidden until shown itself.
    resultPanel_->show();
}

// --- save, print, workbooks --------------------------------------------------------------------------

void XOptimizeSlabEditView::Save()
{
    // Logged before the attempt, so a save that fails is logged too. Without a log service the job
    // is saved all the same.
    if (usersLogService)
        usersLogService->Info(job_);
    XInfo info;
    if (!job_->Save(info)) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Reached only after the job was stored; a failed save returns above without the base view's
    // part.
    XBaseView::Save();
}

void XOptimizeSlabEditView::Print()
{
    // During a run optimize_ still holds the results of the run before, so printing is refused.
    if (worker_) {
        Message({XLanguage::Tr(10423).arg(XLanguage::Tr(819))});
        return;
    }
    if (GetIsChanged()) {
        Message({10310});
        return;
    }
    QMap<QString, QVariant> params;
    // Passes the pointer, not a copy. The view keeps ownership, and the next completed run or the
    // closing of the view deletes the object.
    params.insert(QStringLiteral("slabOptimize"), QVariant::fromValue(optimize_));
    emit SendCommand(6, 10031, params);
}

// Buttons are told apart by their translated caption, so the text numbers here have to match those
// given to AppendViewExtendBtnList.
void XOptimizeSlabEditView::ViewExtendBtn(const QString& caption)
{
    if (caption == XLanguage::Tr(71))
        Run();
    else if (caption == XLanguage::Tr(82))
        Export();
    else
        XBaseView::ViewExtendBtn(caption);
}

void XOptimizeSlabEditView::Message(const QList<QVariant>& parts, bool error)
{
    XInfo info;
    for (const QVariant& part : parts) {
        // Strings are taken as they are, other parts as text numbers: {687, 130, "..."} gives two
        // translated texts followed by the literal one.
        if (part.type() == QVariant::String)
            info.Append(part.toString());
        else
            info.Append(qav::core::XLanguageContentType(part.toInt()));
    }
    if (error) {
        info.SetError();
        info.SetIsFunResult(false);
    } else {
        info.SetIInfo();
    }
    emit SendCommandMsg(info);
}

// The table has two extra buttons, so a title other than text 687 is taken as the template
// download.
void XOptimizeSlabEditView::DemandExcelImportBtnClicked(const QString& title)
{
    if (title == XLanguage::Tr(687))
        ExcelImport(true);
    else
        OddDownBCBtnClicked();
}

void XOptimizeSlabEditView::OddExcelImportBtnClicked(const QString& title)
{
    if (title == XLanguage::Tr(687))
        ExcelImport(false);
    else
        OddDownBCBtnClicked();
}

// Serves both tables, since they take the same three columns.
void XOptimizeSlabEditView::OddDownBCBtnClicked()
{
    const QString path =
        qav::ui::custom::XModalHook::GetSaveFileName(this, XLanguage::Tr(10412), Desktop(), EXCEL_SAVE_FILTER);
    // An empty path means the dialog was cancelled, which ends without a message.
    if (path.isEmpty())
        return;
    qav::core::XXlsxDocument book;
    // The same text numbers in the same order as RowColumns. ExcelImport hands those captions to
    // the importer as the header, so the two have to stay in step.
    book.write(1, 1, XLanguage::Tr(74));
    book.write(1, 2, XLanguage::Tr(210));
    book.write(1, 3, XLanguage::Tr(73));
    QString why;
    if (!book.saveAs(path, &why)) {
        Message({why}, true);
        return;
    }
    Message({1132, 130});
}


// Every non-empty row below the template's header is a sheet of a whole width, height and amount; a
// row that is not refuses the import, naming the row, and nothing is added.
void XOptimizeSlabEditView::ExcelImport(bool demand)
{
    if (importer_->GetIsRunning() || worker_)
        return;
    const QString path = qav::core::XWorkbookImportTask::AskWorkbook(this);
    if (path.isEmpty())
        return;
    Message({10057});
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    const int held = demand ? job_->GetDemandList().size() : job_->GetOddmentsList().size();
    // The outcome arrives through the callback, which carries the list chosen and the progress id,
    // so that ImportFinished fills the right table and ends the same progress.
    importer_->Start(path, RowHeader(), held, XOptimizeSlabEntity::MAX_ROWS, ReadRow,
                     [this, demand, progressId](const qav::core::XWorkbookImportTask::XOutcome& outcome) {
                         ImportFinished(demand, progressId, outcome);
                     });
}

void XOptimizeSlabEditView::ImportFinished(bool demand, const QString& progressId,
                                           const qav::core::XWorkbookImportTask::XOutcome& outcome)
{
    // Tested before anything is added, so a refused workbook leaves the job, its results and its
    // changed state alone.
    if (!outcome.error.isEmpty()) {
        emit SendInitProgress(progressId, GetTitle(), 100);
        Message({outcome.error}, true);
        return;
    }
    AppendRows(demand, outcome.rows);
    emit SendInitProgress(progressId, GetTitle(), 50);
    if (demand)
        FillDemandTable();
    else
        FillOddTable();
    // Called once for the whole import, after the rows are in, so a large workbook drops the
    // results a single time.
    EditedForRun();
    Message({687, 130, QStringLiteral("：") + outcome.summary});
    emit SendInitProgress(progressId, GetTitle(), 100);
}

// Row 1 the job's figures, row 2 the demand rows as width*height*amount, row 3 the heads.
void XOptimizeSlabEditView::Export()
{
    const QString path =
        qav::ui::custom::XModalHook::GetSaveFileName(this, XLanguage::Tr(10412), Desktop(), EXCEL_SAVE_FILTER);
    if (path.isEmpty())
        return;
    int total = 0;
    QStringList demands;
    // Rows of 500 x 400 twice and 300 x 200 three times give a total of 5 and the text
    // 500*400*2,300*200*3. Rows marked deleted count in neither.
    for (const XOptimizeSlabDemandEntity* row : job_->GetDemandList()) {
        if (row->GetIsDelEntityState())
            continue;
        total += row->GetAmound();
        demands << QStringLiteral("%1*%2*%3").arg(row->GetWidth()).arg(row->GetHeight()).arg(row->GetAmound());
    }
    qav::core::XXlsxDocument book;
    // The rate is taken from the label, so it is empty until a run has completed and again after
    // an edit that drops the results. Empty braces make invalid variants, whose cells the loop
    // below leaves unwritten.
    const QVariant rows[3][6] = {
        {XLanguage::Tr(381), job_->GetName(), XLanguage::Tr(84), rateLabel_->text(), XLanguage::Tr(382), total},
        {XLanguage::Tr(63), demands.join(QLatin1Char(',')), {}, {}, {}, {}},
        {XLanguage::Tr(72), XLanguage::Tr(73), XLanguage::Tr(74), XLanguage::Tr(383), XLanguage::Tr(64), {}}};
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 6; ++c) {
            if (rows[r][c].isValid())
                book.write(r + 1, c + 1, rows[r][c]);
        }
    }
    book.setColumnWidth(4, 60);
    QString why;
    if (!book.saveAs(path, &why)) {
        // Falls back to the path when the writer gives no reason, so the message is not blank.
        Message({why.isEmpty() ? path : why}, true);
        return;
    }
    Message({82, 130});
}

} // namespace qav::ui::view
