// The storage analysis of the enterprise.
#include "ui/view/jxc/x_storage_analysis_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_turnover_ratio_index.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_system_log_service.h"
#include "api_cpp/tool/x_datetime_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_ex_spline_series.h"
#include "api_cpp/ui/widget/x_mult_combo_box.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtCharts/QCategoryAxis>
#include <future>
#include <memory>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QValueAxis>

using qav::core::XDatetimeTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XExSplineSeries;

namespace qav::ui::view {

namespace {
// These values are stored as the cycle box's item data and as each series' XTimeRangeType, and
// they choose the branches in UpdateInventoryTurnoverRatio. The three uses have to agree, or
// series already drawn are no longer found.
constexpr int YEAR = 0;
constexpr int MONTH = 1;
constexpr int WEEK = 2;

// Whole days since the epoch, counted in UTC. At UTC+8, local midnight of 1 January 2024 is still
// 31 December in UTC and gives 19722, not 19723. That does no harm as long as points and axis
// labels both take their x from here. The integer division also makes x a whole number, so it can
// serve as an exact key in a series' map of ratios.
double DayNumber(const QDateTime& time)
{
    return double(time.toMSecsSinceEpoch() / 86400000);
}

// The start of period `i` counted from `start` for the cycle type.
QDateTime PeriodStart(int cycle, const QDate& start, int i)
{
    // Only the year of `start` counts here; `i` may be -1, for the empty period drawn before the
    // first point.
    if (cycle == YEAR)
        return XDatetimeTool::GetOneDateTimeByYear(start.year() + i);
    // Counted from `start` in one step. addMonths shortens a day the month does not have (31
    // January plus 1 gives the end of February), which still lands in the wanted month.
    if (cycle == MONTH)
        return XDatetimeTool::GetOneDateTimeByMonth(start.addMonths(i));
    return XDatetimeTool::GetOneDateTimeByWeek(start.addDays(7 * i));
}

// The text under a period's start: 2024 for a year, 05/3 for March 2005, 25/1 for the first week
// of 2025. Only the year is padded to two digits.
QString PeriodLabel(int cycle, const QDateTime& periodStart)
{
    const QDate date = periodStart.date();
    if (cycle == YEAR)
        return QString::number(date.year());
    if (cycle == MONTH)
        return QString::number(date.year() % 100).rightJustified(2, QLatin1Char('0')) + QStringLiteral("/")
            + QString::number(date.month());
    // A week belongs to its ISO year, which can differ from the date's own: Monday 30 December
    // 2024 is in week 1 of 2025, so it reads 25/1. With date.year() it would read 24/1, the label
    // of a week twelve months earlier.
    int weekYear = 0;
    const int week = date.weekNumber(&weekYear);
    return QString::number(weekYear % 100).rightJustified(2, QLatin1Char('0')) + QStringLiteral("/")
        + QString::number(week);
}
} // namespace

XStorageAnalysisView::XStorageAnalysisView(QWidget* parent) : XBaseView(839, parent)
{
    SetHelpType(154);
    // NULL_STRING is the id of the material box's first entry and stands for the overall ratio.
    // With it in the list, the first update has a line to draw before anything has been picked.
    selectedIds_ << qav::core::NULL_STRING;
}

XStorageAnalysisView::~XStorageAnalysisView()
{
    // Only rows that were never shown are left here: ShowNearExpiryRows empties the list before it
    // hands the rows to the table.
    qDeleteAll(pendingRows_);
}

// The order matters: the records are loaded first, the index and the tabs are built from them, the
// index is collected, and only then are the replaced records released and the first chart drawn.
// Without an enterprise the tabs are still built, with no materials and no rows.
bool XStorageAnalysisView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr({1175, 1284}));
    // The same key goes with both progress signals, at 20 and at 100, so that they belong to one
    // run.
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    // Declared outside the `if` on purpose: the destructor of a future from std::async waits for
    // its task, so a future local to that block would hold up the tabs until the index was
    // finished.
    std::future<std::unique_ptr<qav::entity::customer::XTurnoverRatioIndex>> index;
    if (qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise) {
        // The batches' warehouse locations too: the stock figures this view works out on the shared
        // enterprise include each material's placed amount, which the till reads.
        stockLoader_.Load(enterprise, true);
        // The first chart's index is built on a helper thread while the tabs are built: it only
        // reads the enterprise's lists, and the near-expiry tab writes only per-material figures
        // that the index does not read.
        index = std::async(std::launch::async, [enterprise] {
            return std::make_unique<qav::entity::customer::XTurnoverRatioIndex>(*enterprise);
        });
    }
    auto* layout = new QHBoxLayout(this);
    tabs_ = new QTabWidget(this);
    layout->addWidget(tabs_);
    tabs_->addTab(BuildTurnoverTab(), QStringLiteral("库存周转率"));
    // Building this tab also works the materials' stock figures out anew, so it has to come before
    // ReleaseReplaced: until then materials may point into batches that are about to be deleted.
    nearExpiryTab_ = tabs_->addTab(BuildNearExpiryTab(), QStringLiteral("临期商品表"));
    // Connected after both tabs are in, so the current-tab change caused by adding the first one
    // does not arrive here.
    connect(tabs_, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == nearExpiryTab_)
            ShowNearExpiryRows();
    });
    // The future is valid only if there was an enterprise, and get() may not be called on an
    // invalid one. get() waits for the helper thread and passes on an exception thrown there.
    if (index.valid())
        openingIndex_ = index.get();
    // The stock figures and the index are worked out from the new records.
    stockLoader_.ReleaseReplaced();
    UpdateInventoryTurnoverRatio();
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// Builds the controls and the empty chart. The signals are connected last, so filling the boxes
// and setting the dates starts no update; the first one is called by InitUiAndData once the index
// is there.
QWidget* XStorageAnalysisView::BuildTurnoverTab()
{
    auto* page = new QWidget(tabs_);
    auto* column = new QVBoxLayout(page);
    auto* controls = new QHBoxLayout();
    controls->addWidget(new QLabel(QStringLiteral("物品"), page));
    materialBox_ = new qav::ui::custom::XMultComboBox(page);
    // As wide as a title of some length, not as the longest of every material: measuring each
    // title made every open of the view grow with the catalogue, and a long title made the row of
    // controls wider than the view. The opened list still widens to its longest entry.
    materialBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    materialBox_->setMinimumContentsLength(12);
    materialBox_->AppendItem(XLanguage::Tr(1167), qav::core::NULL_STRING, true);
    if (qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise) {
        // Parallel lists: the title at one position belongs to the id at the same position, so
        // both must be filled in the same pass.
        QList<QString> titles;
        QList<QString> ids;
        for (const auto* material : enterprise->GetMaterialList()) {
            titles << material->GetTitle(enterprise->GetMaterialTypeById(material->GetTypeId()));
            ids << material->GetId();
        }
        materialBox_->AppendItems(titles, ids);
    }
    controls->addWidget(materialBox_);
    controls->addWidget(new QLabel(QStringLiteral("周期类型"), page));
    cycleBox_ = new qav::ui::custom::XComboBox(page);
    // The update reads the item data, not the position or the text, so entries can be reordered or
    // renamed without touching it.
    cycleBox_->addItem(QStringLiteral("年"), YEAR);
    cycleBox_->addItem(QStringLiteral("月"), MONTH);
    cycleBox_->addItem(QStringLiteral("周"), WEEK);
    cycleBox_->SetCurrentIndex(0);
    controls->addWidget(cycleBox_);
    const int year = QDate::currentDate().year();
    controls->addWidget(new QLabel(XLanguage::Tr(824), page));
    startEdit_ = new qav::ui::custom::XDateOrDatetimeEditWidget(true, page);
    // From 1 January of last year to 1 January of next year: opened in 2024, the yearly chart has
    // points for 2023, 2024 and 2025.
    startEdit_->SetCurrentDate(QDate(year - 1, 1, 1));
    controls->addWidget(startEdit_);
    controls->addWidget(new QLabel(XLanguage::Tr(825), page));
    endEdit_ = new qav::ui::custom::XDateOrDatetimeEditWidget(true, page);
    endEdit_->SetCurrentDate(QDate(year + 1, 1, 1));
    controls->addWidget(endEdit_);
    controls->addStretch();
    column->addLayout(controls);

    chart_ = new QtCharts::QChart();
    chart_->setAnimationOptions(QtCharts::QChart::GridAxisAnimations);
    chart_->legend()->setVisible(true);
    chart_->legend()->setAlignment(Qt::AlignTop);
    // One value axis serves the chart for its whole life and only its range changes, while the
    // category axis is made anew on each update.
    valueAxis_ = new QtCharts::QValueAxis();
    valueAxis_->setTitleText(QStringLiteral("周转率"));
    chart_->addAxis(valueAxis_, Qt::AlignLeft);
    // The chart view takes ownership of the chart, and the chart owns the axes and series added to
    // it; the members only point at them.
    chartView_ = new QtCharts::QChartView(chart_, page);
    chartView_->setRenderHint(QPainter::Antialiasing);
    column->addWidget(chartView_);

    connect(materialBox_, &qav::ui::custom::XMultComboBox::SendCurSelected, this,
            &XStorageAnalysisView::OnMaterialCurSelected);
    connect(cycleBox_, &qav::ui::custom::XComboBox::SendActivated, this, &XStorageAnalysisView::OnITRCycleTypeChanged);
    connect(startEdit_, &qav::ui::custom::XDateOrDatetimeEditWidget::SendDateChanged, this,
            &XStorageAnalysisView::OnITRDateChanged);
    connect(endEdit_, &qav::ui::custom::XDateOrDatetimeEditWidget::SendDateChanged, this,
            &XStorageAnalysisView::OnITRDateChanged);
    return page;
}

// Lists materials that still have stock and whose last received batch is nearing its expiry;
// earlier batches are not looked at. The rows are prepared here but, if there are any, drawn only
// when the tab is first opened.
QWidget* XStorageAnalysisView::BuildNearExpiryTab()
{
    auto* page = new QWidget(tabs_);
    auto* column = new QVBoxLayout(page);
    // The cells of a row are matched to these columns by position, so a column added or moved here
    // needs the same change in the AppendUnit calls below.
    const QList<qav::ui::custom::XTableColumn> columns{
        qav::ui::custom::XTableColumn(XLanguage::Tr(381)),         qav::ui::custom::XTableColumn(XLanguage::Tr({1070, 951})),
        qav::ui::custom::XTableColumn(XLanguage::Tr(1469)),        qav::ui::custom::XTableColumn(QStringLiteral("保质期")),
        qav::ui::custom::XTableColumn(XLanguage::Tr(1148)),        qav::ui::custom::XTableColumn(XLanguage::Tr({1072, 73})),
        qav::ui::custom::XTableColumn(XLanguage::Tr({1475, 92}))};
    table_ = new qav::ui::custom::XEnhanceTableWidget(page, XLanguage::Tr({104, 931}), columns, true, false, false,
                                                      QList<QString>{QStringLiteral("创建特价订单明细")},
                                                      QList<qav::ui::custom::XTableScreen>(), true);
    column->addWidget(table_);
    // The data cells only show text (a material's whole stock record among them): items, not one
    // label widget per cell; the operation buttons stay widgets.
    table_->GetTableWidget()->SetIsTextAsItem(true);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this,
            &XStorageAnalysisView::OperationByPae);
    QList<qav::ui::custom::XTableRow*> rows;
    if (qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise) {
        // Must run before the loop, which reads the totals, the last batch and the stock record
        // from the materials.
        enterprise->InitMaterialByInStock();
        // The receipts by id, once: looking each batch's receipt up in the whole list grew with
        // materials times receipts.
        QHash<QString, const qav::entity::jxc::XInStorageEntity*> receipts;
        // If an id occurs twice, the first receipt is kept, as a search from the front of the list
        // would find it.
        for (const auto* receipt : enterprise->GetInStorageList())
            if (!receipts.contains(receipt->GetId()))
                receipts.insert(receipt->GetId(), receipt);
        int number = 0;
        // The clock is read once for all batches (each reading of the local time checks the
        // system's time zone file again).
        const QDateTime now = QDateTime::currentDateTime();
        for (const auto* material : enterprise->GetMaterialList()) {
            const auto* batch = material->m_lastInStorageItem;
            // Received 100 and issued 100 leaves nothing to list; received 100 and issued 40 goes
            // on to the batch. The null test has to stand before the call on the batch.
            if (!(material->m_inTotalAmount > material->m_outTotalAmount) || !batch
                || !batch->GetIsApproachingExpiration(0.8, now))
                continue;
            // The batch's receipt among the enterprise's receipts (the batch holds no copy of it here).
            const qav::entity::jxc::XInStorageEntity* document = batch->GetInStorageEntity();
            // If the receipt is not found by id either, `document` stays null and the row is still
            // listed, with an empty time cell.
            if (!document)
                document = receipts.value(batch->GetInStorageId(), nullptr);
            // The number rises only for rows that are really listed, so they run 1, 2, 3 without
            // gaps for the materials passed over.
            auto* row = new qav::ui::custom::XTableRow(material->GetId(), ++number);
            row->AppendUnit(new qav::ui::custom::XTableUnit(material->GetName(), false));
            row->AppendUnit(new qav::ui::custom::XTableUnit(document ? QVariant(document->GetSubmitTime()) : QVariant(), false));
            row->AppendUnit(new qav::ui::custom::XTableUnit(batch->GetProductionDate(), false));
            row->AppendUnit(new qav::ui::custom::XTableUnit(batch->GetShelfLifeDays(), false));
            row->AppendUnit(new qav::ui::custom::XTableUnit(material->m_inTotalAmount, false));
            row->AppendUnit(new qav::ui::custom::XTableUnit(material->m_outTotalAmount, false));
            row->AppendUnit(new qav::ui::custom::XTableUnit(material->m_stockRecord, false));
            rows << row;
        }
    }
    // No rows: the empty table is drawn now, as there is nothing to hold back.
    if (rows.isEmpty())
        table_->Refresh(rows);
    else
        pendingRows_ = rows;
    return page;
}

// Draws the held-back rows the first time the tab is opened; later calls find the list empty and
// leave the table as it is.
void XStorageAnalysisView::ShowNearExpiryRows()
{
    if (pendingRows_.isEmpty())
        return;
    QList<qav::ui::custom::XTableRow*> rows;
    // Emptied before Refresh, so the destructor cannot delete rows the table has been given.
    rows.swap(pendingRows_);
    table_->Refresh(rows);
}

void XStorageAnalysisView::OnITRCycleTypeChanged(int index)
{
    Q_UNUSED(index);
    UpdateInventoryTurnoverRatio();
}

// Both date edits end here, and the update reads both dates itself, so it does not matter which
// one changed.
void XStorageAnalysisView::OnITRDateChanged(const QDate& date)
{
    Q_UNUSED(date);
    UpdateInventoryTurnoverRatio();
}

void XStorageAnalysisView::OnMaterialCurSelected(const QList<QVariant>& values)
{
    selectedIds_.clear();
    for (const QVariant& value : values)
        selectedIds_ << value.toString();
    // An empty selection falls back to the overall ratio, so the chart keeps at least one line.
    if (selectedIds_.isEmpty())
        selectedIds_ << qav::core::NULL_STRING;
    UpdateInventoryTurnoverRatio();
}

// Creating special-price order lines from a near-expiry row has no behaviour yet.
void XStorageAnalysisView::OperationByPae(const QString& btnName, const QList<QVariant>& ids)
{
    Q_UNUSED(btnName);
    Q_UNUSED(ids);
}

// Redraws the chart for the current choice of materials, cycle and dates. There is one series per
// material and cycle, hidden rather than deleted when not wanted, and each keeps its computed
// ratios by day number. A changed range therefore computes only periods not seen before, and going
// back to an earlier choice computes nothing.
void XStorageAnalysisView::UpdateInventoryTurnoverRatio()
{
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    // The controls read below are created together with the chart, so this test covers them too.
    if (!chart_)
        return;
    const int cycle = cycleBox_->currentData().toInt();
    QDate start = startEdit_->GetCurrentDate();
    QDate end = endEdit_->GetCurrentDate();
    // removeAxis hands the axis back to the caller, hence the delete. It also detaches the axis
    // from the series, which is why each series drawn below is attached to the new one.
    if (categoryAxis_) {
        chart_->removeAxis(categoryAxis_);
        delete categoryAxis_;
    }
    categoryAxis_ = new QtCharts::QCategoryAxis();
    // Puts each label at its period's start, right under the point, instead of in the middle
    // between two values.
    categoryAxis_->setLabelsPosition(QtCharts::QCategoryAxis::AxisLabelsPositionOnValue);
    chart_->addAxis(categoryAxis_, Qt::AlignBottom);
    // Only the local copies are swapped, and the limits below shorten only these as well: the date
    // edits keep what was entered.
    if (end < start)
        std::swap(start, end);
    auto limit = [this](const QString& text) {
        XInfo info(text);
        emit SendCommandMsg(info);
    };
    // The start is kept and the end moves. For 2010 to 2025 the difference is 15, so the end goes
    // back 5 years and the chart runs from 2010 to 2020, both included.
    if (cycle == YEAR && end.year() - start.year() > 10) {
        end = end.addYears(-(end.year() - start.year() - 10));
        limit(QStringLiteral("年度范围最大10年!"));
    } else if (cycle == MONTH) {
        const int months = XDatetimeTool::GetMonthBetween(start, end);
        if (months > 24) {
            // A count of 30 months moves the end back by 6.
            end = end.addMonths(-(months - 24));
            limit(QStringLiteral("月度范围最大24个月!"));
        }
    } else if (cycle == WEEK) {
        // The weekly range is limited in months too: a count of 8 moves the end back by 2.
        const int months = XDatetimeTool::GetMonthBetween(start, end);
        if (months > 6) {
            end = end.addMonths(-(months - 6));
            limit(QStringLiteral("周范围最大6个月!"));
        }
    }

    // Must come before the search below, which accepts only visible series: a series drawn earlier
    // and now chosen again is shown here and so found with its stored ratios.
    for (XExSplineSeries* series : seriesList_)
        series->setVisible(series->GetParamMap().value(QStringLiteral("XTimeRangeType")).toInt() == cycle
                           && selectedIds_.contains(series->GetParamMap().value(QStringLiteral("materialId")).toString()));

    // The index built during opening serves the first update only. The move leaves the member
    // empty, so a later update that needs a new ratio reads the stock as it is by then.
    std::unique_ptr<qav::entity::customer::XTurnoverRatioIndex> index = std::move(openingIndex_);
    bool hasPoint = false;
    double lowest = 0;
    double highest = 0;
    int periods = 0;
    for (int k = 0; k < selectedIds_.size(); ++k) {
        const QString& id = selectedIds_.at(k);
        XExSplineSeries* series = nullptr;
        for (XExSplineSeries* candidate : seriesList_)
            if (candidate->isVisible() && candidate->GetParamMap().value(QStringLiteral("materialId")).toString() == id
                && candidate->GetParamMap().value(QStringLiteral("XTimeRangeType")).toInt() == cycle) {
                series = candidate;
                break;
            }
        if (!series) {
            series = new XExSplineSeries();
            series->GetParamMap().insert(QStringLiteral("XTimeRangeType"), cycle);
            series->GetParamMap().insert(QStringLiteral("materialId"), id);
            series->setPointsVisible(true);
            series->setPointLabelsVisible(true);
            series->setPointLabelsFormat(QStringLiteral("@yPoint"));
            // The name for the overall ratio; it stays when no material has this id, as with
            // NULL_STRING.
            QString name = QStringLiteral("综合库存周转率");
            if (enterprise)
                for (const auto* material : enterprise->GetMaterialList())
                    if (material->GetId() == id)
                        name = material->GetName();
            series->setName(name);
            // The series has to be in the chart before an axis can be attached to it. The chart
            // owns it from here on, and seriesList_ only keeps the pointer.
            chart_->addSeries(series);
            seriesList_ << series;
            series->attachAxis(valueAxis_);
        }
        // Done for found series as well as new ones, since the category axis was replaced above.
        series->attachAxis(categoryAxis_);
        // The series' points are set at once below: appended one by one, each re-laid the spline.
        QList<QPointF> points;
        QList<QDateTime> starts;
        if (cycle == YEAR) {
            for (int y = start.year(); y <= end.year(); ++y)
                starts << XDatetimeTool::GetOneDateTimeByYear(y);
        } else if (cycle == MONTH) {
            // Steps on from the start's own day and takes the month's first moment for each step.
            // From 31 January the dates are 31 January, 28 or 29 February, then the 28th or 29th
            // of March: the day shrinks, but no month is left out.
            for (QDate date = start; XDatetimeTool::GetLeByMonth(date, end); date = date.addMonths(1))
                starts << XDatetimeTool::GetOneDateTimeByMonth(date);
        } else if (cycle == WEEK) {
            for (QDate date = start; XDatetimeTool::GetLeByWeek(date, end); date = date.addDays(7))
                starts << XDatetimeTool::GetOneDateTimeByWeek(date);
        } else if (systemLogService) {
            systemLogService->Info(QStringLiteral("未处理周期类型") + QString::number(cycle));
        }
        for (const QDateTime& periodStart : starts) {
            // The day number is both the point's place on the axis and the key of its stored
            // ratio.
            const double x = DayNumber(periodStart);
            double ratio = 0;
            auto cached = series->GetDataMap().constFind(x);
            if (cached != series->GetDataMap().constEnd()) {
                ratio = cached.value();
            } else {
                if (enterprise) {
                    // The stock is read once per update, at the first ratio that is not cached.
                    if (!index)
                        index = std::make_unique<qav::entity::customer::XTurnoverRatioIndex>(*enterprise);
                    if (cycle == YEAR)
                        ratio = index->GetRatioByYear(id, periodStart.date().year());
                    else if (cycle == MONTH)
                        ratio = index->GetRatioByMonth(id, periodStart);
                    else
                        ratio = index->GetRatioByWeek(id, periodStart);
                }
                // Counts ratios worked out, not those taken from the series' map.
                ++computed_;
                series->GetDataMap().insert(x, ratio);
            }
            points.append(QPointF(x, ratio));
            // The bounds start from the first ratio instead of 0; otherwise ratios of 3 to 5 would
            // stretch the axis down to 0.
            if (!hasPoint) {
                lowest = highest = ratio;
                hasPoint = true;
            }
            lowest = qMin(lowest, ratio);
            highest = qMax(highest, ratio);
        }
        // Replaces the whole line, so points of an earlier range do not stay behind; their ratios
        // remain in the map.
        series->replace(points);
        // The periods depend only on the cycle and the dates, so the count from the first id holds
        // for the others.
        if (k == 0)
            periods = starts.size();
    }
    // Ratios from 3 to 5 give 2 to 6. The margin also keeps the range from collapsing when all
    // ratios are equal, and gives -1 to 1 when there are no points.
    valueAxis_->setRange(lowest - 1, highest + 1);

    if (cycle == YEAR)
        categoryAxis_->setTitleText(QStringLiteral("年份"));
    else if (cycle == MONTH)
        categoryAxis_->setTitleText(QStringLiteral("月"));
    else if (cycle == WEEK)
        categoryAxis_->setTitleText(QStringLiteral("周"));
    else if (systemLogService)
        systemLogService->Info(QStringLiteral("未处理周期类型") + QString::number(cycle));
    // Goes one period beyond each end: with points for 2023 to 2025, `periods` is 3 and the labels
    // run from 2022 to 2026. The order must be ascending, as QCategoryAxis ignores a category that
    // does not end after the one before it, and also a repeated label.
    for (int i = -1; i <= periods; ++i) {
        const QDateTime periodStart = PeriodStart(cycle, start, i);
        categoryAxis_->append(PeriodLabel(cycle, periodStart), DayNumber(periodStart));
    }
    // Ends at the two extra periods, so the first and last points stand clear of the chart's
    // edges.
    categoryAxis_->setRange(DayNumber(PeriodStart(cycle, start, -1)), DayNumber(PeriodStart(cycle, start, periods)));
}

} // namespace qav::ui::view
