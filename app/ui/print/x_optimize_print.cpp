// The built-in report form "优化下料单" of bar cutting jobs.
#include "ui/print/x_optimize_print.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "ui/view/produce/x_optimize_material_image.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QPainter>
#include <cmath>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XOptimizeDemandEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XOptimizeResultEntity;

namespace qav::ui::print {

namespace {

// Key of the UI setting that InitData reads into ignoredAngle_; until then the member holds its
// default of 45.
constexpr int SETTING_IGNORED_ANGLE = 244;
// Fewer rows than this left on a page: a block starts on the next page, so that its two-row demand
// cell and four-row picture never run past the page end.
constexpr int LAST_START_POSITION = 19;

QString Tr(qav::core::XLanguageContentType id) { return XLanguage::Tr(id); }

} // namespace

XOptimizePrint::XOptimizePrint(const QList<XOptimizeEntity*>& jobs) : jobs_(jobs) {}

// The form frees the jobs handed to its constructor, so a caller must neither delete them nor pass
// the same pointer twice.
XOptimizePrint::~XOptimizePrint()
{
    qDeleteAll(jobs_);
}

// Must run before Draw: it sorts the results, gives each job its start row on one strip of rows
// running through the pages, and derives the page count. An empty job list fails with a message
// code.
bool XOptimizePrint::InitData(XInfo& info)
{
    if (jobs_.isEmpty()) {
        info.Append(10105);
        info.SetIsFunResult(false);
        return false;
    }
    const QString progress = qav::core::XBaseEntity::GetNewId();
    QList<XOptimizeEntity*> bound;
    for (XOptimizeEntity* job : jobs_) {
        // Jobs without a material plan are left out of the query below but still printed;
        // DrawBlock then leaves their project, batch and sign-off names blank.
        if (job->GetMaterialPlanId() != qav::core::NULL_STRING && !job->GetMaterialPlanId().isEmpty())
            bound.append(job);
    }
    if (!bound.isEmpty()) {
        const QMap<QString, QVariant> keys{{QStringLiteral("omp"), true}, {QStringLiteral("mpe"), true}, {QStringLiteral("ep"), true},
                                           {QStringLiteral("mpb"), true}, {QStringLiteral("bp"), true}};
        qav::service::produce::XOptimizeService::GetService().QueryParam(bound, keys);
    }
    SetTitle(Tr(87));
    emit SendInitProgress(progress, GetTitle(), 20);
    currentRow_ = 0;
    for (int i = 0; i < jobs_.size(); ++i) {
        XOptimizeEntity* job = jobs_.at(i);
        // Sorting comes before drawing because DrawBlock numbers the patterns by their position in
        // this list.
        job->SortResult();
        // Example: a first job with 12 results takes 19 rows plus a blank one, so currentRow_ is
        // 20. That is past 19, and the second job starts at (20 / 23 + 1) * 23 = 23, the top of
        // page 2.
        if (currentRow_ % ROWS_PER_PAGE > LAST_START_POSITION)
            currentRow_ = (currentRow_ / ROWS_PER_PAGE + 1) * ROWS_PER_PAGE;
        startRows_.insert(job, currentRow_);
        // Five header rows, one row per result, an empty row and the sign-off line make size + 7,
        // and a blank row follows unless the job is the last. DrawBlock's last row, s + n + 6,
        // depends on the same sum.
        currentRow_ += job->GetResultList().size() + 7 + (i + 1 < jobs_.size() ? 1 : 0);
    }
    // Rounded up to whole pages: 35 rows give (35 + 22) / 23 = 2.
    SetSumPage(currentRow_ <= ROWS_PER_PAGE ? 1 : (currentRow_ + ROWS_PER_PAGE - 1) / ROWS_PER_PAGE);
    emit SendInitProgress(progress, GetTitle(), 40);
    ignoredAngle_ = qav::service::ui::XUiConfigService::GetService().GetIntVal(SETTING_IGNORED_ANGLE);
    emit SendInitProgress(progress, GetTitle(), 100);
    return true;
}

// Uses ignoredAngle_, so the text follows the setting only after InitData. A demand of length 1200
// and amount 3 reads 1200, then the angle text, then *3.
QString XOptimizePrint::GetDemandText(const XOptimizeEntity* job) const
{
    QList<XOptimizeDemandEntity*> demands;
    job->GetDemandListByNotDel(demands);
    QStringList entries;
    for (const XOptimizeDemandEntity* demand : demands) {
        entries.append(QString::number(demand->GetLength())
                       + qav::core::XFormatTool::GetLineAngle({double(ignoredAngle_)}, demand->GetBeginAngle(), demand->GetEndAngle())
                       + QLatin1Char('*') + QString::number(demand->GetAmound()));
    }
    return entries.join(QStringLiteral(", "));
}

// Takes a row of the whole strip and wraps it onto its page, so row 25 lands on the third line. It
// does not check the page; DrawBlock must pass only rows of the page being drawn.
QRectF XOptimizePrint::Cell(double x, int row, double width, int rows) const
{
    const QRectF body = GetBodyRect();
    const double h = body.height() / ROWS_PER_PAGE;
    return QRectF(body.left() + x, body.top() + (row % ROWS_PER_PAGE) * h, width, h * rows);
}

// Sets pen, brush and font itself, so callers need not restore them between cells. The empty brush
// keeps the rectangle from covering what is already painted there.
void XOptimizePrint::DrawCell(QPainter& painter, const QRectF& rect, const QString& text, bool label)
{
    painter.setPen(m_thinPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect);
    painter.setFont(label ? m_boldFont : m_textFont);
    if (!text.isEmpty())
        DrawTextByRect(painter, rect, text, Qt::AlignCenter);
}

void XOptimizePrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    Q_UNUSED(printer)
    if (!GetTitle().isEmpty()) {
        painter.setFont(m_titleFont);
        DrawTextByRect(painter, GetTitleRect(), GetTitle(), Qt::AlignCenter);
    }
    const QRectF body = GetBodyRect();
    const double w = body.width();
    const double h = body.height() / ROWS_PER_PAGE;
    painter.setFont(m_textFont);
    // In a batch print the counter shows the batch's own totals, while page still selects the rows
    // to draw.
    const int total = m_isBatchPageNum ? m_batchSumPage : GetSumPage();
    const int current = m_isBatchPageNum ? m_batchCurPage : page;
    // The counter sits one row above the body, right-aligned with it. The total is passed first
    // and so fills the lower-numbered placeholder of the text.
    DrawTextByRect(painter, QRectF(body.right() - 60.0 / 272 * w, body.top() - h, 60.0 / 272 * w, h),
                   Tr(597).arg(total).arg(current), Qt::AlignCenter);
    for (XOptimizeEntity* job : jobs_)
        DrawBlock(painter, job, page);
}

void XOptimizePrint::DrawBlock(QPainter& painter, XOptimizeEntity* job, int page)
{
    const int s = startRows_.value(job);
    const QList<XOptimizeResultEntity*>& results = job->GetResultList();
    const int n = results.size();
    // Clips the block to this page. A job starting at row 18 with 5 results covers rows 18 to 29:
    // page 1 draws 18 to 22, page 2 draws 23 to 29, and on other pages first exceeds last.
    const int first = qMax(s, (page - 1) * ROWS_PER_PAGE);
    const int last = qMin(s + n + 6, page * ROWS_PER_PAGE - 1);
    if (first > last)
        return;
    const QRectF body = GetBodyRect();
    const double w = body.width();
    // Widths are shares of a 272-unit body; the cells of a row must add up to 272, less the
    // picture's side where there is one.
    const double u = 20.0 / 272 * w;
    const double inset = 1.0 / 272 * w;

    // Every link of this chain may be null. The batch's project is preferred, and the engineering
    // job's project is used only when there is none.
    auto* plan = job->GetMaterialPlanEntity();
    auto* batch = plan ? plan->GetBatchEntity() : nullptr;
    auto* engineering = plan ? plan->GetEngineeringEntity() : nullptr;
    qav::entity::customer::XProjectEntity* project = batch ? batch->GetProjectEntity() : nullptr;
    if (!project && engineering)
        project = engineering->GetProjectEntity();

    // The material's picture takes a square of four rows at the right end of the header; the cells
    // beside it give way by up to four rows' height.
    const QPixmap picture = qav::ui::view::OptimizeMaterialPixmap(job);
    const double h = body.height() / ROWS_PER_PAGE;
    // Without a picture the side is 0 and the cells reach the right edge. With w = 272 and h = 8
    // the side is 32: the first row's value cells shrink from 116 to 100, the second row's from 48
    // to 40, and both rows end at 240.
    const double side = picture.isNull() ? 0.0 : 4 * h;
    const double half = side / 2;
    const double quarter = side / 4;
    for (int r = first; r <= last; ++r) {
        // k is the row within the block, shifted so that 0 is the first result: -5 to -1 are
        // header rows, n is the empty row and n + 1 the sign-off line.
        const int k = r - s - 5;
        if (k == -5) {
            DrawCell(painter, Cell(0, r, u), Tr(355), true);
            DrawCell(painter, Cell(u, r, 116.0 / 272 * w - half), project ? project->GetName() : QString(), false);
            DrawCell(painter, Cell(w / 2 - half, r, u), Tr(287), true);
            DrawCell(painter, Cell(w / 2 - half + u, r, 116.0 / 272 * w - half), batch ? batch->GetName() : QString(), false);
            if (!picture.isNull()) {
                DrawPixmapFitted(painter, Cell(w - side, r, side, 4).adjusted(inset, inset, -inset, -inset), picture);
            }
        } else if (k == -4) {
            DrawCell(painter, Cell(0, r, u), Tr(381), true);
            DrawCell(painter, Cell(u, r, 116.0 / 272 * w - half), job->GetName(), false);
            DrawCell(painter, Cell(w / 2 - half, r, u), Tr(84), true);
            // The rate is printed as it stands, without scaling; the second percent sign has no
            // digit after it, so arg() leaves it in the text.
            DrawCell(painter, Cell(w / 2 - half + u, r, 48.0 / 272 * w - quarter),
                     QStringLiteral("%1%").arg(QString::number(job->GetOptimizeRate(), 'f', 2)), false);
            DrawCell(painter, Cell(w * 3 / 4 - 3 * quarter, r, u), Tr(382), true);
            DrawCell(painter, Cell(w * 3 / 4 - 3 * quarter + u, r, 48.0 / 272 * w - quarter),
                     QString::number(job->GetResultSumAmound()), false);
        } else if (k == -3) {
            const int rows = r + 1 <= last ? 2 : 1;
            DrawCell(painter, Cell(0, r, u, rows), Tr(63), true);
            // The frame is drawn with empty text first, because the demand list needs word
            // wrapping and an inset, which DrawCell does not offer.
            const QRectF value = Cell(u, r, 252.0 / 272 * w - side, rows);
            DrawCell(painter, value, QString(), false);
            painter.setFont(m_textFont);
            DrawTextWordWrapByRect(painter, value.adjusted(inset, inset, -inset, -inset), GetDemandText(job));
        } else if (k == -2) {
            if (r == first) { // the demand cell began on the page before
                DrawCell(painter, Cell(0, r, u), QString(), true);
                DrawCell(painter, Cell(u, r, 252.0 / 272 * w - side), QString(), false);
            }
        } else if (k == -1) {
            double x = 0;
            // The widths 20, 20, 20, 192 and 20 fill the 272 units and must match the result cells
            // and the empty row below.
            const QList<QPair<int, double>> headings{{72, u}, {73, u}, {74, u}, {383, 192.0 / 272 * w}, {64, u}};
            for (const auto& heading : headings) {
                DrawCell(painter, Cell(x, r, heading.second), Tr(heading.first), true);
                x += heading.second;
            }
        } else if (k >= 0 && k < n) {
            XOptimizeResultEntity* result = results.at(k);
            DrawCell(painter, Cell(0, r, u), QString::number(k + 1), false);
            DrawCell(painter, Cell(u, r, u), QString::number(result->GetAmound()), false);
            DrawCell(painter, Cell(2 * u, r, u), QString::number(result->GetSourceMaterialLength()), false);
            const QRectF pictureCell = Cell(3 * u, r, 192.0 / 272 * w);
            DrawCell(painter, pictureCell, QString(), false);
            // The sawn bar of this result; the name hides the material's picture declared above
            // the loop.
            const QPixmap picture = result->GetSawingPixmap(40);
            DrawPixmapByRect(painter, pictureCell.adjusted(inset, inset, -inset, -inset), picture);
            DrawCell(painter, Cell(3 * u + 192.0 / 272 * w, r, u), QString::number(result->GetOddmentsLength()), false);
        } else if (k == n) {
            double x = 0;
            for (double width : {u, u, u, 192.0 / 272 * w, u}) {
                DrawCell(painter, Cell(x, r, width), QString(), false);
                x += width;
            }
        } else if (k == n + 1) {
            painter.setPen(m_thinPen);
            painter.drawRect(Cell(0, r, w));
            // Starts one unit cell in and advances 70 of 272 per name, so the fourth pair begins
            // at 230 and ends at 270, just inside the frame.
            double x = u;
            const QList<QPair<int, QString>> signs{{361, batch ? batch->GetDesigner() : QString()},
                                                   {362, batch ? batch->GetDrafting() : QString()},
                                                   {360, batch ? batch->GetProofreader() : QString()},
                                                   {358, batch ? batch->GetApprover() : QString()}};
            for (const auto& sign : signs) {
                painter.setFont(m_boldFont);
                DrawTextByRect(painter, Cell(x, r, u), Tr(sign.first) + QStringLiteral(":"), Qt::AlignCenter);
                painter.setFont(m_textFont);
                DrawTextByRect(painter, Cell(x + u, r, u), sign.second, Qt::AlignCenter);
                x += u + u + 30.0 / 272 * w;
            }
        }
    }
    // Drawn last so that the thick frame lies over the thin cell borders. It surrounds only the
    // rows on this page, so a split block gets a frame on each page.
    painter.setPen(m_thickPen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(body.left(), body.top() + (first % ROWS_PER_PAGE) * h, w, (last - first + 1) * h));
}

} // namespace qav::ui::print
