// The project settlement report form.
#include "ui/print/x_project_settlement_print.h"
#include "ui/print/x_process_size_groups.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/produce/x_project_settlement_view.h"
#include "x_application.h"
#include <QPainter>
#include <algorithm>

namespace qav::ui::print {

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::produce::XProcessDrawEntity;

namespace {
// The body has 23 rows, the last of which holds the page number. A job's first page spends three
// more on its key figures, remark and headings, leaving 19 for data; a further page spends only
// one on headings, leaving 21. Page counting in InitData and row selection in Draw both rely on
// these numbers.
constexpr int ROWS = 23;
constexpr int FIRST_PAGE_ROWS = 19;
constexpr int NEXT_PAGE_ROWS = 21;
} // namespace

XProjectSettlementPrint::XProjectSettlementPrint(const QString& projectId) : projectId_(projectId) {}

XProjectSettlementPrint::~XProjectSettlementPrint() = default;

// Handing in a project makes InitData skip loading and evaluation, so it must arrive with its data
// ready. Passing null switches back to loading by the project id, and `dwOrPd` then has no effect.
void XProjectSettlementPrint::SetProjectEntity(bool dwOrPd, qav::entity::customer::XProjectEntity* project)
{
    dwOrPd_ = dwOrPd;
    project_ = project;
    handedIn_ = project != nullptr;
}

bool XProjectSettlementPrint::InitData(XInfo& info)
{
    SetTitle(XLanguage::Tr({3, 1347}));
    const QString id = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(id, GetTitle(), 10);
    // With a handed-in project the caller's flag decides between door/window areas and process
    // drawing areas; otherwise the user's setting does.
    useProcessDrawArea_ = handedIn_ ? !dwOrPd_ : m_uiConfigService.GetBoolVal(238);
    emit SendInitProgress(id, GetTitle(), 30);
    if (!handedIn_) {
        // loaded_ keeps the project alive for the form, and project_ merely points to it. Running
        // InitData again replaces it, so pointers taken from the earlier project must not be kept.
        loaded_.reset(projectId_.isEmpty() ? nullptr : m_projectService.Get(projectId_));
        project_ = loaded_.get();
        if (!project_) {
            info.Append(10073);
            info.SetError();
            info.SetIsFunResult(false);
            return false;
        }
        project_->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
        m_projectService.QueryParam({project_},
                                    qav::core::XBeanTool::InitLoadMap({"e", "edw", "dwpv", "dwppv", "rms", "ams", "wt", "wtp",
                                                                       "pel", "subWt", "b", "pd", "pdp", "dw", "pm", "pp"}));
        // The enterprise is assigned again after the query, so that Evaluate works with the
        // application's enterprise whatever the query has set.
        project_->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
        // A failed evaluation ends the preparation before any job is built; `info` is passed on as
        // Evaluate left it.
        if (!qav::ui::view::XProjectSettlementView::Evaluate(project_, info))
            return false;
    }
    emit SendInitProgress(id, GetTitle(), 60);
    BuildJobs();
    // AddSumPage accumulates, so the count starts from 0 to keep a repeated InitData from adding
    // to the previous total.
    SetSumPage(0);
    for (XJob& job : jobs_) {
        const int t = job.rows.size();
        // A job without rows still gets one page. 19 rows fit on one page, 20 to 40 need two, and
        // 41 give 1 + (41 - 19 + 20) / 21 = 3. The literal 20 is FIRST_PAGE_ROWS + 1 and must
        // change with it.
        job.pages = t < 20 ? 1 : 1 + (t - FIRST_PAGE_ROWS + NEXT_PAGE_ROWS - 1) / NEXT_PAGE_ROWS;
        AddSumPage(job.pages);
    }
    emit SendInitProgress(id, GetTitle(), 100);
    info.SetIsFunResult(true);
    return true;
}

// Turns each engineering job into finished rows and totals, so Draw can print pages without going
// back to the doors and windows. useProcessDrawArea_ must be settled beforehand, as it selects the
// source of sizes, counts and areas.
void XProjectSettlementPrint::BuildJobs()
{
    jobs_.clear();
    if (!project_)
        return;
    const QList<XProcessDrawEntity*> drawings = project_->GetProcessDrawListByBatch();
    for (const auto* engineering : project_->GetEngineeringList()) {
        XJob job;
        job.name = engineering->GetName();
        job.remark = engineering->GetRemark();
        // Rows and totals grow in the same step, so the sums in the page header match the table: 3
        // pieces of 1.5 m² add 4.5 to the area and 3 to the count. DrawRows reads the values by
        // position, so their order here is fixed.
        const auto addRow = [&job](const XDoorWindowEntity* doorWindow, const QString& size, int count, double unitArea) {
            job.rows.append({doorWindow->GetCode(), size, count, unitArea, count * unitArea, doorWindow->GetPosition()});
            job.area += count * unitArea;
            job.count += count;
        };
        for (const XDoorWindowEntity* doorWindow : engineering->GetDoorWindowList()) {
            // Without process drawings, a door or window makes exactly one row; with them it makes
            // one per size group, and none if it has no group.
            if (!useProcessDrawArea_) {
                addRow(doorWindow, doorWindow->GetSpecsFormula(), doorWindow->GetAmoundByWindowType(),
                       doorWindow->GetUnitArea());
                continue;
            }
            // Drawings of one processing size make one row.
            for (const XProcessSizeGroups::Group& group : XProcessSizeGroups::Of(doorWindow, drawings))
                addRow(doorWindow, group.size, group.count, group.unitArea);
        }
        // A job is kept even when it has no rows, so its name and remark are still printed.
        jobs_.append(job);
    }
}

// `top` is a painter coordinate, not a row number, because the headings sit in row 2 on a job's
// first page and in row 0 on the others. The bold font stays set on return.
void XProjectSettlementPrint::DrawHeadings(QPainter& painter, double top)
{
    const QRectF& body = GetBodyRect();
    const double u = body.width() / 272;
    const double h = body.height() / ROWS;
    const QList<QPair<double, double>> cells{{0, 20}, {20, 80}, {80, 100}, {100, 130}, {130, 160}, {160, 272}};
    const QStringList headings{XLanguage::Tr(368),
                               XLanguage::Tr(369) + QStringLiteral("(mm)"),
                               XLanguage::Tr(73) + QLatin1Char('(') + XLanguage::Tr(365) + QLatin1Char(')'),
                               XLanguage::Tr(266) + QStringLiteral("(m²)"),
                               XLanguage::Tr(905) + QStringLiteral("(m²)"),
                               XLanguage::Tr(273)};
    painter.setFont(m_boldFont);
    for (int i = 0; i < cells.size(); ++i)
        DrawTextByRect(painter, QRectF(body.left() + cells.at(i).first * u, top, (cells.at(i).second - cells.at(i).first) * u, h),
                       headings.at(i));
}

// Both `first` and `last` are inclusive, and `last` may lie beyond the job's rows; the loop stops
// at the final one. `firstRow` is the grid row that receives row `first`.
void XProjectSettlementPrint::DrawRows(QPainter& painter, const XJob& job, int first, int last, int firstRow)
{
    const QRectF& body = GetBodyRect();
    const double u = body.width() / 272;
    const double h = body.height() / ROWS;
    const int areaDecimals = m_uiConfigService.GetIntVal(64);
    const int totalDecimals = m_uiConfigService.GetIntVal(77);
    // These bounds must stay equal to those in DrawHeadings and to the vertical lines in Draw, or
    // text and grid drift apart.
    const QList<QPair<double, double>> cells{{0, 20}, {20, 80}, {80, 100}, {100, 130}, {130, 160}, {160, 272}};
    painter.setFont(m_textFont);
    for (int i = first; i <= std::min<int>(last, job.rows.size() - 1); ++i) {
        const QList<QVariant>& row = job.rows.at(i);
        const QStringList texts{row.value(0).toString(), row.value(1).toString(), QString::number(row.value(2).toInt()),
                                XFormatTool::FormatDouble(row.value(3).toDouble(), areaDecimals),
                                XFormatTool::FormatDouble(row.value(4).toDouble(), totalDecimals), row.value(5).toString()};
        // On a job's second page, `first` is 19 and `firstRow` is 1, so data row 25 lands in grid
        // row 1 + 25 - 19 = 7.
        const double top = body.top() + (firstRow + i - first) * h;
        for (int c = 0; c < cells.size(); ++c)
            DrawTextByRect(painter,
                           QRectF(body.left() + cells.at(c).first * u, top, (cells.at(c).second - cells.at(c).first) * u, h),
                           texts.at(c));
    }
}

void XProjectSettlementPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    if (GetSumPage() < 1)
        return;
    const int p = std::clamp(page, 1, GetSumPage());
    // Jobs follow one another in the page sequence, and `before` counts the pages of those already
    // passed. With jobs of 2 and 3 pages, page 4 passes the first (before = 2) and is page 2 of
    // the second.
    int before = 0;
    const XJob* job = nullptr;
    for (const XJob& candidate : jobs_) {
        if (p <= before + candidate.pages) {
            job = &candidate;
            break;
        }
        before += candidate.pages;
    }
    if (!job)
        return;
    // The page within the job, starting at 1; it selects the layout and the range of rows.
    const int k = p - before;
    painter.save();
    XBasePrint::Draw(printer, painter, p);
    const QRectF& body = GetBodyRect();
    const double x0 = body.left();
    const double u = body.width() / 272;
    const double h = body.height() / ROWS;
    const double bottom = body.bottom() - h;
    // Horizontal lines at whole pixels, each a row height below the previous one.
    QList<int> lines;
    // The line at index i runs below grid row i, so index 0 closes the top row and index 21 the
    // last data row.
    int y = int(body.top() + h);
    for (int i = 0; i < 23; ++i) {
        lines << y;
        y = int(y + h);
    }
    const auto vertical = [&](double at, double from, double to) {
        painter.drawLine(QLineF(x0 + at * u, from, x0 + at * u, to));
    };
    const auto horizontal = [&](int at) { painter.drawLine(QLineF(x0, at, body.right(), at)); };
    if (k == 1) {
        painter.setPen(m_thinPen);
        horizontal(lines.at(0));
        painter.setPen(m_mediumPen);
        horizontal(lines.at(1));
        painter.setPen(m_thinPen);
        for (int i = 1; i <= 21; ++i)
            horizontal(lines.at(i));
        vertical(20, body.top(), bottom);
        // These column lines begin below the remark, which runs undivided from 20 to 272 in row 1.
        for (double at : {80.0, 100.0, 130.0, 160.0})
            vertical(at, body.top() + 2 * h, bottom);
        // The top row has its own division into label and value pairs, so these lines end after
        // one row height.
        for (double at : {80.0, 100.0, 172.0, 202.0, 222.0, 252.0})
            vertical(at, body.top(), body.top() + h);
        const QList<QPair<double, double>> cells{{0, 20}, {20, 80}, {80, 100}, {100, 172},
                                                 {172, 202}, {202, 222}, {222, 252}, {252, 272}};
        const QStringList texts{XLanguage::Tr(355),
                                project_ ? project_->GetName() : QString(),
                                XLanguage::Tr(176),
                                job->name,
                                XLanguage::Tr(267) + QStringLiteral("(m²)"),
                                XFormatTool::FormatDouble(job->area, m_uiConfigService.GetIntVal(77)),
                                XLanguage::Tr(366) + QLatin1Char('(') + XLanguage::Tr(365) + QLatin1Char(')'),
                                XFormatTool::FormatDouble(job->count, 2)};
        for (int i = 0; i < cells.size(); ++i) {
            // Labels stand at the even positions and are bold; the values after them use the text
            // font.
            painter.setFont(i % 2 == 0 ? m_boldFont : m_textFont);
            DrawTextByRect(painter,
                           QRectF(x0 + cells.at(i).first * u, body.top(), (cells.at(i).second - cells.at(i).first) * u, h),
                           texts.at(i));
        }
        painter.setFont(m_boldFont);
        DrawTextByRect(painter, QRectF(x0, body.top() + h, 20 * u, h), XLanguage::Tr(367));
        painter.setFont(m_textFont);
        DrawTextByRect(painter, QRectF(x0 + 20 * u, body.top() + h, 252 * u, h), job->remark,
                       Qt::AlignLeft | Qt::AlignVCenter);
        DrawHeadings(painter, body.top() + 2 * h);
        // Rows 0 to 18 of the job, starting below the headings in grid row 3.
        DrawRows(painter, *job, 0, FIRST_PAGE_ROWS - 1, 3);
    } else {
        painter.setPen(m_thinPen);
        for (int at : qAsConst(lines))
            horizontal(at);
        for (double at : {20.0, 80.0, 100.0, 130.0, 160.0})
            vertical(at, body.top(), bottom);
        DrawHeadings(painter, body.top());
        // The first page has used 19 rows, so page 2 of the job starts at row 19 and page 3 at row
        // 40.
        const int first = FIRST_PAGE_ROWS + NEXT_PAGE_ROWS * (k - 2);
        DrawRows(painter, *job, first, first + NEXT_PAGE_ROWS - 1, 1);
    }
    painter.setFont(m_textFont);
    // The page total goes into the lowest-numbered placeholder and the current page into the next;
    // both count across the whole form, not within the job.
    painter.drawText(QRectF(x0 + 222 * u, body.top() + 22 * h, 50 * u, h), Qt::AlignCenter,
                     XLanguage::Tr(597).arg(GetSumPage()).arg(p));
    painter.restore();
}

} // namespace qav::ui::print
