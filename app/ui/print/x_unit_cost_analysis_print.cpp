// The unit cost analysis report form of one door/window instance.
#include "ui/print/x_unit_cost_analysis_print.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QPainter>
#include <QTextOption>
#include <algorithm>

namespace qav::ui::print {

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;

namespace {
// The body is divided into 23 rows. One of them is taken by the material table's headings, which
// leaves 22 for data on a list page.
constexpr int ROWS = 23;
constexpr int ROWS_PER_PAGE = 22;
} // namespace

// Only remembers what to report; the door/window is looked up in InitData, so nothing can be drawn
// before that has succeeded. The project is not owned, and `colors_` is the palette handed to the
// pie chart.
XUnitCostAnalysisPrint::XUnitCostAnalysisPrint(const QString& doorWindowId,
                                               qav::entity::customer::XProjectEntity* project)
    : colors_({QColor(255, 215, 0), QColor(50, 205, 50), QColor(30, 144, 255), QColor(106, 90, 205), QColor(255, 127, 80),
               QColor(255, 0, 0), QColor(139, 69, 0), QColor(255, 110, 180), QColor(205, 205, 193), QColor(72, 118, 255),
               QColor(0, 191, 255), QColor(238, 213, 210), QColor(255, 69, 0), QColor(139, 126, 102), QColor(139, 101, 8),
               QColor(238, 173, 14)}),
      doorWindowId_(doorWindowId), project_(project)
{
}

XUnitCostAnalysisPrint::~XUnitCostAnalysisPrint() = default;

// Collects everything the pages show, so drawing does not have to gather or lay out the material
// rows again. It reports progress under one id, and it fails with message 10169 when the project
// is null or has no such door/window.
bool XUnitCostAnalysisPrint::InitData(XInfo& info)
{
    SetTitle(XLanguage::Tr({927, 931}));
    const QString id = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(id, GetTitle(), 10);
    doorWindow_ = project_ ? project_->GetDoorWindowById(doorWindowId_) : nullptr;
    // From here on both project_ and doorWindow_ are known to be set. Draw repeats the test
    // because it may be called after a failed InitData.
    if (!doorWindow_) {
        info.Append(10169);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    emit SendInitProgress(id, GetTitle(), 20);
    // The enterprise the analysis ran with, else the current one.
    auto* enterprise = project_->GetEnterpriseEntity() ? project_->GetEnterpriseEntity() : qav::X_APPLICATION.enterprise;
    const auto* windowType = doorWindow_->GetWindowTypeEntity();
    // Series and brand are optional: when either is not found, the caption just has an empty part
    // in its place.
    const qav::entity::doorwindow::XSeriesEntity* series = nullptr;
    if (enterprise && windowType)
        series = qav::core::XBeanTool::GetEntityById<qav::entity::doorwindow::XSeriesEntity>(enterprise->GetSeriesList(),
                                                                                          windowType->GetSeriesId());
    emit SendInitProgress(id, GetTitle(), 30);
    // Cleared first, since InitData may run again on the same object and the rows would otherwise
    // be listed twice.
    rows_.clear();
    doorWindow_->GetUcaMaterialRows(enterprise, rows_);
    emit SendInitProgress(id, GetTitle(), 70);
    // The cost box, its height and the first page's row budget all count the analysis's own entries.
    costs_.clear();
    // Entries without a general cost are left out here, once, so the drawing code can use the cost
    // of each remaining entry without a null test.
    for (auto* entry : doorWindow_->GetPcTable())
        if (entry && entry->GetCurrencyCostEntity())
            costs_.append(entry);
    emit SendInitProgress(id, GetTitle(), 80);
    // Rendered once here and kept, so repainting the first page does not render it again.
    picture_ = doorWindow_->GetDefImage(QSize(m_uiConfigService.GetIntVal(501), m_uiConfigService.GetIntVal(502)));
    QString brand;
    if (series && enterprise) {
        if (const auto* found = qav::core::XBeanTool::GetEntityById<qav::entity::doorwindow::XDoorWindowBrandEntity>(
                enterprise->GetDoorWindowBrandList(), series->GetBrandId()))
            brand = found->GetName();
    }
    caption_ = brand + QLatin1Char(' ') + (series ? series->GetName() : QString()) + QLatin1Char(' ')
        + (windowType ? windowType->GetName() : QString()) + QLatin1Char(' ') + XFormatTool::FormatMoney(doorWindow_->GetUnitPrice())
        + XLanguage::Tr(900) + QLatin1Char('/') + XLanguage::Tr(271) + QStringLiteral("  ")
        + XFormatTool::FormatMoney(doorWindow_->GetUnitTotalPrice()) + XLanguage::Tr(900) + QLatin1Char('/') + XLanguage::Tr(365);
    // The 4 extra rows are the box's headings, the profit, the materials and the total;
    // DrawFirstPage writes exactly these around the cost entries. Adding a fixed row there means
    // raising this number too.
    costBoxRows_ = costs_.size() + 4;
    // The box, one heading row and these rows fill the first page: 5 costs give a box of 9 and 13
    // material rows, and 9 + 1 + 13 is 23. From 18 costs on, no material row fits and all of them
    // move to later pages.
    firstPageRows_ = std::max(0, ROWS_PER_PAGE - costBoxRows_);
    rowsPerPage_ = ROWS_PER_PAGE;
    const int n = rows_.size();
    // Rounds the remaining rows up to full pages. With 13 rows on the first page, 40 materials
    // leave 27, and 1 + (27 + 21) / 22 gives 3 pages. Without materials there is still the first
    // page.
    SetSumPage(n < firstPageRows_ || n == 0 ? 1 : 1 + (n - firstPageRows_ + rowsPerPage_ - 1) / rowsPerPage_);
    emit SendInitProgress(id, GetTitle(), 100);
    info.SetIsFunResult(true);
    return true;
}

// Turns the row counts into pixel sizes for the current printer. The base call comes first because
// it sets up the page that the body rectangle is read from, and InitData must have run, since the
// box height depends on costBoxRows_.
void XUnitCostAnalysisPrint::InitPageParam(QPrinter* printer)
{
    XBasePrint::InitPageParam(printer);
    const QRectF& body = GetBodyRect();
    leftWidth_ = body.width() / 3;
    rowHeight_ = body.height() / ROWS;
    // At most 22 rows high, so the headings of the material table keep a row even when there are
    // more costs than fit.
    boxHeight_ = std::min(double(costBoxRows_), double(ROWS - 1)) * rowHeight_;
    halfRightWidth_ = (body.width() - leftWidth_) / 2;
    const double p = ToPixel(m_thickPenWidth);
    // Inset by the thick pen on every side so that the picture does not cover the frame lines.
    pictureRect_ = QRectF(body.left() + p, body.top() + p, leftWidth_ - 2 * p, 0.8 * leftWidth_ - 2 * p);
}

// The part of the unit's total price as a percentage: 250 of 1000 gives 25 and the sign. With a
// price below 0.01 either way there is no meaningful share, and the text is empty.
QString XUnitCostAnalysisPrint::Share(double value) const
{
    const double price = doorWindow_ ? doorWindow_->GetUnitTotalPrice() : 0.0;
    if (qAbs(price) < 0.01)
        return QString();
    return XFormatTool::FormatDouble(value / price * 100, 2) + QLatin1Char('%');
}

// The headings stand in the same eight columns that DrawMaterialRows fills; a change to the order
// or number of one list has to be made in the other.
void XUnitCostAnalysisPrint::DrawHeadings(QPainter& painter, double left, double top, double cellWidth)
{
    const QList<int> headings{131, 45, 867, 868, 73, 924, 930, 632};
    painter.setFont(m_boldFont);
    for (int i = 0; i < headings.size(); ++i)
        DrawTextByRect(painter, QRectF(left + i * cellWidth, top, cellWidth, rowHeight_), XLanguage::Tr(headings.at(i)));
}

// Draws rows `first` to `last`, both included, with `first` at `top`. The range is cut to the rows
// there are, so callers may pass a full page's range for the last page, or an empty one (`last`
// below `first`) when the first page has no room.
void XUnitCostAnalysisPrint::DrawMaterialRows(QPainter& painter, double left, double top, double cellWidth, int first,
                                              int last, int amountDecimals)
{
    painter.setFont(m_textFont);
    for (int i = std::max(0, first); i <= std::min<int>(last, rows_.size() - 1); ++i) {
        const auto& row = rows_.at(i);
        const QStringList cells{row.groupName,
                                row.materialName,
                                XFormatTool::FormatMoney(row.price, 4),
                                row.unit,
                                XFormatTool::FormatDouble(row.amount, 2),
                                XFormatTool::FormatMoney(row.money, amountDecimals),
                                XFormatTool::FormatDouble(row.rate, 2),
                                XFormatTool::FormatMoney(row.moneyWithRate, 2)};
        // Counted from `first`, so each page starts again at its own top.
        const double y = top + (i - first) * rowHeight_;
        for (int c = 0; c < cells.size(); ++c)
            DrawTextByRect(painter, QRectF(left + c * cellWidth, y, cellWidth, rowHeight_), cells.at(c));
    }
}

// Draws the page in three areas: the left third with picture and details, the cost box with the
// pie beside it, and the first material rows underneath. The positions come from InitPageParam and
// the row counts from InitData, and the two have to agree.
void XUnitCostAnalysisPrint::DrawFirstPage(QPainter& painter)
{
    const QRectF& body = GetBodyRect();
    const double x0 = body.left();
    const double y0 = body.top();
    const double x1 = body.right();
    const double L = leftWidth_;
    const double r = rowHeight_;
    const double H = boxHeight_;
    const double R = halfRightWidth_;
    const double p = ToPixel(m_thickPenWidth);
    painter.setPen(m_mediumPen);
    painter.drawLine(QLineF(x0 + L, y0, x0 + L, body.bottom()));
    painter.drawLine(QLineF(x0 + L, y0 + H, x1, y0 + H));
    painter.drawLine(QLineF(x0 + L + R, y0, x0 + L + R, y0 + H));
    DrawImageFitted(painter, pictureRect_, picture_);

    // Left column: caption, labels and values.
    const double Y = y0 + pictureRect_.height();
    painter.setFont(m_boldFont);
    DrawTextByRect(painter, QRectF(x0 + p, Y, L - 2 * p, r), caption_);
    // A default text option wraps at words and aligns to the top left, which lets the craft texts
    // use several rows.
    const QTextOption plain;
    // `row` counts in body rows below the picture; row 0 is the caption. The rows have to match
    // those of `value` further down, because label and text are drawn in separate passes with
    // different fonts.
    const auto label = [&](double x, int row, const QString& text) {
        painter.drawText(QRectF(x, Y + row * r, L / 4, r), text + QLatin1Char(':'), plain);
    };
    label(x0 + p, 1, XLanguage::Tr(355));
    label(x0 + p, 2, XLanguage::Tr(176));
    label(x0 + p, 3, XLanguage::Tr(45));
    label(x0 + p + L / 2, 3, XLanguage::Tr(120));
    label(x0 + p, 4, XLanguage::Tr(266));
    label(x0 + p, 5, XLanguage::Tr(273));
    label(x0 + p, 6, XLanguage::Tr(274));
    label(x0 + p, 9, XLanguage::Tr(275));
    label(x0 + p, 12, XLanguage::Tr({3, 267}));
    label(x0 + p, 13, XLanguage::Tr({5, 267}));
    const qav::entity::customer::XEngineeringEntity* engineering = project_->GetEngineering(doorWindow_->GetEngineeringId());
    // When the project does not find the job by its id, the door/window's own parent is used; it
    // may be null as well, and then the job's texts stay empty.
    if (!engineering)
        engineering = doorWindow_->GetParentEngineering();
    const double vx = x0 + p + L / 4;
    const auto value = [&](double x, int row, double width, int height, const QString& text) {
        painter.drawText(QRectF(x, Y + row * r, width, height * r), text, plain);
    };
    painter.setFont(m_textFont);
    value(vx, 1, 0.75 * L - p, 1, project_->GetName());
    value(vx, 2, 0.75 * L - p, 1, engineering ? engineering->GetName() : QString());
    value(vx, 3, L / 4, 1, doorWindow_->GetName());
    value(x0 + p + 0.75 * L, 3, L / 4, 1, doorWindow_->GetCode());
    value(vx, 4, 0.75 * L, 1,
          XFormatTool::FormatDouble(doorWindow_->GetUnitArea(), m_uiConfigService.GetIntVal(64)) + XLanguage::Tr(271));
    value(vx, 5, 0.75 * L, 1, doorWindow_->GetPosition());
    // The making and installation texts are each joined from project, job and door/window, and get
    // three rows: 6 to 8 here and 9 to 11 below. That is why the area labels start at row 12.
    value(vx, 6, 0.75 * L - p, 3,
          project_->GetMakeCraft() + (engineering ? engineering->GetMakeCraft() : QString()) + doorWindow_->GetMakeCraft());
    value(vx, 9, 0.75 * L - p, 3,
          project_->GetInstallCraft() + (engineering ? engineering->GetInstallCraft() : QString())
              + doorWindow_->GetInstallCraft());
    const int totalDecimals = m_uiConfigService.GetIntVal(77);
    value(vx, 12, 0.75 * L - p, 1, XFormatTool::FormatDouble(doorWindow_->GetPTotalArea(), totalDecimals) + XLanguage::Tr(271));
    value(vx, 13, 0.75 * L - p, 1, XFormatTool::FormatDouble(doorWindow_->GetETotalArea(), totalDecimals) + XLanguage::Tr(271));

    // Cost box: profit, materials, each general cost, total.
    const double bx = x0 + L;
    const double cw = R / 4;
    painter.setPen(m_thinPen);
    // Stops inside the body: with more costs than the page has rows, the remaining rules are not
    // drawn.
    for (int k = 1; k <= costBoxRows_ && k < ROWS; ++k)
        painter.drawLine(QLineF(bx, y0 + k * r, bx + R, y0 + k * r));
    painter.setFont(m_boldFont);
    const QList<int> boxHeadings{3, 895, 924, 929};
    for (int i = 0; i < boxHeadings.size(); ++i)
        DrawTextByRect(painter, QRectF(bx + i * cw, y0, cw, r), XLanguage::Tr(boxHeadings.at(i)));
    painter.setFont(m_textFont);
    // Row 0 holds the headings. boxRow moves this counter on with every call, so the order of the
    // calls below is the order of the rows.
    int row = 1;
    const auto boxRow = [&](const QStringList& cells) {
        for (int i = 0; i < cells.size(); ++i)
            DrawTextByRect(painter, QRectF(bx + i * cw, y0 + row * r, cw, r), cells.at(i));
        ++row;
    };
    const double profit = doorWindow_->GetUcaProfit();
    const double materials = doorWindow_->GetUcaMaterialCost();
    const double price = doorWindow_->GetUnitTotalPrice();
    boxRow({XLanguage::Tr(915), QString(), XFormatTool::FormatMoney(profit), Share(profit)});
    boxRow({XLanguage::Tr(104), QString(), XFormatTool::FormatMoney(materials), Share(materials)});
    QList<qav::ui::custom::XPieChart::XPieChartData> pie;
    // The same limit as in Share, so the pie is left out exactly when the percentages are empty.
    const bool priced = qAbs(price) >= 0.01;
    const auto slice = [&](const QString& title, double amount) {
        qav::ui::custom::XPieChart::XPieChartData data;
        data.title = title;
        data.value = amount;
        // Divided by the unit's total price, not by the sum of the slices, so the pie shows the
        // same shares as the box.
        data.ratio = priced ? amount / price : 0.0;
        pie.append(data);
    };
    slice(XLanguage::Tr(915), profit);
    slice(XLanguage::Tr(104), materials);
    for (const auto* entry : qAsConst(costs_)) {
        const auto* cost = entry->GetCurrencyCostEntity();
        // A new info for each cost, so that the type text added to the value comes from this cost
        // alone.
        XInfo type;
        cost->GetTypeString(type);
        boxRow({cost->GetName(), XFormatTool::FormatMoney(entry->GetValue()) + type.GetInfo(),
                XFormatTool::FormatMoney(entry->GetCurPrice()), Share(entry->GetCurPrice())});
        slice(cost->GetName(), entry->GetCurPrice());
    }
    boxRow({XLanguage::Tr(636), QString(), XFormatTool::FormatMoney(price), QString()});

    // The pie of the same shares; without a price there is nothing to divide, so no slices.
    if (priced) {
        const QRect chart(int(x1 - R), int(y0), int(R), int(H));
        // Leaves a tenth free on every side: an area 300 wide keeps 30 at the left and at the
        // right.
        const QRect inner = chart.adjusted(int(chart.width() * 0.1), int(chart.height() * 0.1), -int(chart.width() * 0.1),
                                           -int(chart.height() * 0.1));
        const QFont font(QStringLiteral("宋体"));
        qav::ui::custom::XPieChart::Draw(painter, inner, QString(), pie, colors_, false, true, 20, -40, 40, font, Qt::black,
                                         font, Qt::black);
    }

    // Material table under the box.
    const double cell = int((body.width() - L) / 8);
    painter.setPen(m_thinPen);
    for (int k = 1; k <= firstPageRows_; ++k)
        painter.drawLine(QLineF(bx, y0 + H + k * r, x1, y0 + H + k * r));
    DrawHeadings(painter, bx, y0 + H, cell);
    // Starts one row below the headings and ends at the first page's budget; the later pages go on
    // from exactly there.
    DrawMaterialRows(painter, bx, y0 + H + r, cell, 0, firstPageRows_ - 1, 4);
}

// Draws the base's part of the page first and the report's content over it. The painter's state is
// saved around both, so pens and fonts set on the way do not reach the caller.
void XUnitCostAnalysisPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    if (GetSumPage() < 1 || !doorWindow_ || !project_)
        return;
    // A page number outside the report is moved to the nearest page, so the row arithmetic below
    // does not see a negative page.
    const int p = std::clamp(page, 1, GetSumPage());
    painter.save();
    XBasePrint::Draw(printer, painter, p);
    if (p == 1) {
        DrawFirstPage(painter);
    } else {
        const QRectF& body = GetBodyRect();
        painter.setPen(m_thinPen);
        for (int k = 1; k <= ROWS; ++k)
            painter.drawLine(QLineF(body.left(), body.top() + k * rowHeight_, body.right(), body.top() + k * rowHeight_));
        const double cell = int(body.width() / 8);
        DrawHeadings(painter, body.left(), body.top(), cell);
        // With 13 rows on the first page, page 2 starts at row 13 and shows up to row 34, and page
        // 3 starts at 35. This has to stay in step with the page count worked out in InitData, or
        // rows would be lost or printed twice.
        const int first = (p - 2) * rowsPerPage_ + firstPageRows_;
        DrawMaterialRows(painter, body.left(), body.top() + rowHeight_, cell, first, first + rowsPerPage_ - 1, 2);
    }
    painter.restore();
}

} // namespace qav::ui::print
