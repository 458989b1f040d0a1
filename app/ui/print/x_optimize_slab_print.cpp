// Report form of the sheet optimiser's last run: four layouts a page under a head band.
#include "ui/print/x_optimize_slab_print.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QPainter>
#include <algorithm>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::optimize::XSlab;

namespace qav::ui::print {

namespace {
// Shared by the page count and the drawing loop. The 2 x 2 grid itself is fixed in DrawLayouts, so
// another value needs a change there too.
constexpr int LAYOUTS_PER_PAGE = 4;
}

XOptimizeSlabPrint::XOptimizeSlabPrint() = default;
XOptimizeSlabPrint::~XOptimizeSlabPrint() = default;

// Needs SetSlabOptimize first and fails with a message code without it. It sets the title, page
// count and demand text that the drawing methods read; the optimiser is read again while drawing
// and must outlive it.
bool XOptimizeSlabPrint::InitData(XInfo& info)
{
    if (!optimize_) {
        info.Append(10064);
        info.SetIsFunResult(false);
        return false;
    }
    SetTitle(XLanguage::Tr(1200));
    const QString id = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(id, GetTitle(), 20);
    const int layouts = optimize_->GetOptimizeResultMap().GetKeys().size();
    // Five layouts give (5 + 3) / 4 = 2 pages. A run without layouts still gets one page, which
    // then shows just the head band.
    SetSumPage(layouts > LAYOUTS_PER_PAGE ? (layouts + LAYOUTS_PER_PAGE - 1) / LAYOUTS_PER_PAGE : 1);
    emit SendInitProgress(id, GetTitle(), 40);
    const auto& demand = optimize_->GetDemandList();
    for (int i = 0; i < demand.size(); ++i) {
        if (i > 0 || !demandText_.isEmpty())
            demandText_ += QStringLiteral(", ");
        // A demand of width 1000, height 500 and amount 3 becomes 1000*500*3.
        demandText_ += QStringLiteral("%1*%2*%3").arg(demand.at(i).GetWidth()).arg(demand.at(i).GetHeight())
                           .arg(demand.at(i).GetAmound());
    }
    emit SendInitProgress(id, GetTitle(), 100);
    info.SetIsFunResult(true);
    return true;
}

void XOptimizeSlabPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    // The page count is tested before the clamp, since std::clamp is undefined when the upper
    // bound lies below the lower one.
    if (GetSumPage() < 1 || !optimize_)
        return;
    const int p = std::clamp(page, 1, GetSumPage());
    XBasePrint::Draw(printer, painter, p);
    DrawHead(painter, p);
    DrawLayouts(painter, p);
}

// Lays the band out on a grid of 272 units by 23 rows. Page 1 uses three rows, the last two for
// the demanded sizes; later pages use one. DrawLayouts must leave the same number of rows free.
void XOptimizeSlabPrint::DrawHead(QPainter& painter, int page)
{
    const QRectF& frame = GetBodyRect();
    const double l = frame.left();
    const double t = frame.top();
    const double u = frame.width() / 272;
    const double r = frame.height() / 23;
    const bool first = page == 1;
    painter.save();
    painter.setPen(m_thinPen);
    painter.drawLine(QLineF(l, t + r, frame.right(), t + r));
    if (first) {
        painter.drawLine(QLineF(l, t + 3 * r, frame.right(), t + 3 * r));
        painter.drawLine(QLineF(l + 20 * u, t, l + 20 * u, t + 3 * r));
    } else {
        painter.drawLine(QLineF(l + 20 * u, t, l + 20 * u, t + r));
    }
    // Borders between label and value cells of the first row; the text rectangles below repeat
    // these offsets, so both must change together.
    for (double x : {136.0, 156.0, 204.0, 224.0})
        painter.drawLine(QLineF(l + x * u, t, l + x * u, t + r));

    painter.setFont(m_boldFont);
    painter.drawText(QRectF(l, t, 20 * u, r), Qt::AlignCenter, XLanguage::Tr(45));
    if (first)
        painter.drawText(QRectF(l, t + r, 20 * u, 2 * r), Qt::AlignCenter, XLanguage::Tr(63));
    painter.drawText(QRectF(l + 136 * u, t, 20 * u, r), Qt::AlignCenter, XLanguage::Tr(84));
    painter.drawText(QRectF(l + 204 * u, t, 20 * u, r), Qt::AlignCenter, XLanguage::Tr(382));
    const int total = m_isBatchPageNum ? m_batchSumPage : GetSumPage();
    const int current = m_isBatchPageNum ? m_batchCurPage : page;
    // The page counter goes into the bottom row of the body, which DrawLayouts keeps clear.
    painter.drawText(QRectF(l + 20 * u, frame.bottom() - r, 60 * u, r), Qt::AlignLeft | Qt::AlignTop,
                     XLanguage::Tr(597).arg(total).arg(current));

    painter.setFont(m_textFont);
    painter.drawText(QRectF(l + 20 * u, t, 116 * u, r), Qt::AlignCenter, optimize_->GetName());
    // The optimiser's rate is a fraction, hence the factor: 0.8734 prints as 87.34%.
    painter.drawText(QRectF(l + 156 * u, t, 48 * u, r), Qt::AlignCenter,
                     QStringLiteral("%1%").arg(QString::number(optimize_->GetOptimizeRate() * 100, 'f', 2)));
    painter.drawText(QRectF(l + 224 * u, t, 48 * u, r), Qt::AlignCenter,
                     QString::number(optimize_->GetSourceMaterialAmound()));
    if (first) {
        // Inside its cell, 1 mm off the rules; a long list is drawn smaller instead of running
        // over the cell's bottom into the sheet pictures.
        const double inset = ToPixel(1);
        DrawTextWordWrapByRect(painter,
                               QRectF(l + 20 * u, t + r, frame.width() - 20 * u, 2 * r).adjusted(inset, inset, -inset, -inset),
                               demandText_, Qt::AlignLeft | Qt::AlignTop);
    }
    painter.restore();
}

// Each picture is rendered for its rectangle on the page and dropped after drawing it.
void XOptimizeSlabPrint::DrawLayouts(QPainter& painter, int page)
{
    const QRectF& frame = GetBodyRect();
    const double r = frame.height() / 23;
    const double top = frame.top() + (page == 1 ? 3 * r : r);
    // Head and bottom row are taken off before halving: a picture cell is (23 - 4) / 2 = 9.5 rows
    // high on page 1 and (23 - 2) / 2 = 10.5 on later pages.
    const double cellHeight = (frame.height() - (page == 1 ? 4 * r : 2 * r)) / 2;
    const double cellWidth = frame.width() / 2;
    const auto& layouts = optimize_->GetOptimizeResultMap();
    // A layout's page and cell follow from its position among the keys, so their order must stay
    // the same from page to page.
    const QList<XSlab*>& roots = layouts.GetKeys();
    painter.save();
    painter.setFont(m_textFont);
    for (int i = LAYOUTS_PER_PAGE * (page - 1); i < std::min<int>(roots.size(), LAYOUTS_PER_PAGE * page); ++i) {
        XSlab* root = roots.at(i);
        // On page 2 the loop covers indexes 4 to 7; index 6 gives cell 2, which is the left column
        // of the lower row.
        const int cell = i % LAYOUTS_PER_PAGE;
        const QRectF box(frame.left() + (cell % 2) * cellWidth, top + (cell / 2) * cellHeight, cellWidth, cellHeight);
        // Height over width; the lower bound of 1 keeps a sheet of zero width from dividing by
        // zero.
        const double ratio = double(root->GetHeight()) / std::max(1, root->GetWidth());
        const QRectF picture = qav::core::XGeometricTool::GetRectFByRect(box, ratio, r);
        const QImage image = optimize_->GetImgBySlab(root, picture.size().toSize());
        // A layout without an image still gets its caption, so its size and count are not lost
        // from the report.
        if (!image.isNull())
            painter.drawImage(picture, image);
        // Width, height and the count stored for this layout in the result map, in a strip one row
        // high directly under the picture.
        painter.drawText(QRectF(picture.left(), picture.bottom(), picture.width(), r), Qt::AlignCenter,
                         QStringLiteral("%1*%2*%3").arg(root->GetWidth()).arg(root->GetHeight()).arg(layouts.Value(root)));
    }
    painter.restore();
}

} // namespace qav::ui::print
