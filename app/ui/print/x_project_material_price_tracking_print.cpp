// The project material price tracking report form.
#include "ui/print/x_project_material_price_tracking_print.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QPainter>
#include <algorithm>

namespace qav::ui::print {

using qav::core::X_DRAW_HISTOGRAM;
using qav::core::XFormatTool;
using qav::core::XLanguage;

namespace {
// Eight bars fill the 17 columns into which DrawChartRow divides the body width: one empty column
// in front, then a bar and a gap for each. A different count needs a different divisor there.
constexpr int BARS_PER_ROW = 8;

// The price is the sum under the entry's first data key. An entry without data counts as 0,
// because firstKey must not be called on an empty map.
double Price(const X_DRAW_HISTOGRAM& entry)
{
    return entry.data.isEmpty() ? 0.0 : entry.CalculateSum(entry.data.firstKey());
}
} // namespace

XProjectMaterialPriceTrackingPrint::XProjectMaterialPriceTrackingPrint(
    const QMap<QString, QList<X_DRAW_HISTOGRAM>>& priceMap, const QList<QString>& materialIdList)
    : priceMap_(priceMap), materialIds_(materialIdList)
{
}

XProjectMaterialPriceTrackingPrint::~XProjectMaterialPriceTrackingPrint() = default;

bool XProjectMaterialPriceTrackingPrint::InitData(qav::core::XInfo& info)
{
    // Nothing to print is said, not shown as an empty preview.
    if (materialIds_.isEmpty()) {
        info.Append(10064);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    SetTitle(XLanguage::Tr(1280));
    // A page per material id; an id without price entries prints its page without a chart.
    SetSumPage(materialIds_.size());
    info.SetIsFunResult(true);
    return true;
}

// The caller supplies the vertical positions, so one routine serves both the single tall row and
// the two half-height ones. `entries` must not be empty, and `max` must be the same for both rows
// if their bars are to be comparable.
void XProjectMaterialPriceTrackingPrint::DrawChartRow(QPainter& painter, const QList<X_DRAW_HISTOGRAM>& entries, int from,
                                                      int to, double base, double v, double max, double valueTop,
                                                      double nameTop, double secondTop)
{
    const QRectF& body = GetBodyRect();
    const double u = body.width() / 272;
    const double c = body.width() / 17;
    const double xs = m_uiConfigService.GetIntVal(350) * u;
    // The first entry of the whole list sets the colour, so a second row matches the first.
    const QColor color = entries.first().colors.isEmpty() ? QColor(Qt::gray) : entries.first().colors.first();
    QPen line(QBrush(Qt::black), 0.5 * u, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    // The points are kept in a member, so they are cleared here; otherwise the second row's line
    // would start at the last bar of the first row.
    linePoints_.clear();
    struct XLabel
    {
        QRectF rect;
        QString text;
        double barTop;
    };
    QList<XLabel> prices;
    for (int i = from; i < to; ++i) {
        const X_DRAW_HISTOGRAM& entry = entries.at(i);
        const int k = i - from;
        const double price = Price(entry);
        // All prices 0: flat bars, every point on the base line.
        const double e = max > 0 ? price / max * v : 0.0;
        // Bar k starts 1 + 2k columns in, so the eighth spans columns 15 to 16. Its height is its
        // share of the maximum: a price of 50 with a maximum of 200 and v = 100 gives 25.
        const QRectF bar(xs + c + 2 * k * c, base - e, c, e);
        painter.fillRect(bar, color);
        linePoints_.append(QPointF(xs + 1.5 * c + 2 * k * c, base - e));
        // The line so far is drawn again after each bar, which keeps it on top of the bar just
        // filled.
        if (linePoints_.size() > 1) {
            painter.setPen(line);
            painter.drawPolyline(linePoints_.constData(), linePoints_.size());
        }
        const double labelLeft = xs + 0.5 * c + 2 * k * c;
        // The label is two columns wide and centred on the bar. It moves up with the bar's height,
        // so `valueTop` is its position for a price of 0.
        prices.append(
            {QRectF(labelLeft, valueTop - e, 2 * c, 20 * u), XFormatTool::FormatMoney(price) + entry.yTitle, base - e});
        painter.setPen(Qt::black);
        DrawTextByRect(painter, QRectF(labelLeft, nameTop, 2 * c, 20 * u), entry.title);
        DrawTextByRect(painter, QRectF(labelLeft, secondTop, 2 * c, 20 * u), entry.xTitle);
    }
    // The prices over the finished line, each on a white ground as large as its text and above its
    // bar: the line runs through the points the labels stand on (a price of 0 stands in the line's
    // V), and drawn later it crossed them out.
    painter.setPen(color);
    for (const XLabel& label : prices) {
        // The intersection keeps the white ground inside the label's own rectangle when the text
        // is larger than that.
        QRectF text = painter.boundingRect(label.rect, Qt::AlignCenter, label.text) & label.rect;
        // The label rectangle reaches below the bar's top, so the ground is cut off there and does
        // not erase part of the bar.
        text.setBottom(std::min(text.bottom(), label.barTop));
        painter.fillRect(text.adjusted(-0.5 * u, 0, 0.5 * u, 0), Qt::white);
        DrawTextByRect(painter, label.rect, label.text);
    }
}

void XProjectMaterialPriceTrackingPrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    if (GetSumPage() < 1 || materialIds_.isEmpty())
        return;
    const int p = std::clamp(page, 1, GetSumPage());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setFont(m_textFont);
    // An unknown id yields an empty list; the chart is then skipped, while the base form below is
    // still drawn.
    const QList<X_DRAW_HISTOGRAM> entries = priceMap_.value(materialIds_.value(p - 1));
    if (!entries.isEmpty()) {
        // The title depends on the page's material, so it is set before XBasePrint::Draw runs at
        // the end.
        if (!entries.first().data.isEmpty())
            SetTitle(entries.first().data.firstKey() + XLanguage::Tr(1280));
        const QRectF& body = GetBodyRect();
        const double u = body.width() / 272;
        const double H = body.height();
        const double ys = m_uiConfigService.GetIntVal(349) * u + 0.075 * GetPageRect().height();
        // The maximum covers the entries of both rows, giving them one scale.
        double max = 0.0;
        for (const X_DRAW_HISTOGRAM& entry : entries)
            max = std::max(max, Price(entry));
        if (entries.size() <= BARS_PER_ROW) {
            // A row needs 30 units above its tallest bar and 20 below the base line, so the bars
            // get what remains of the body height.
            const double v = H - 50 * u;
            DrawChartRow(painter, entries, 0, entries.size(), ys + 30 * u + v, v, max, ys + 17 * u + v, ys + v + 25 * u,
                         ys + v + 30 * u);
        } else {
            // Two rows need those 50 units twice: 2 * v + 100 * u equals the body height. With 12
            // entries, the first row takes 8 and the second 4.
            const double v = H / 2 - 50 * u;
            DrawChartRow(painter, entries, 0, BARS_PER_ROW, ys + 30 * u + v, v, max, ys + 17 * u + v, ys + v + 25 * u,
                         ys + v + 30 * u);
            DrawChartRow(painter, entries, BARS_PER_ROW, entries.size(), ys + 80 * u + 2 * v, v, max, ys + 67 * u + 2 * v,
                         ys + 75 * u + 2 * v, ys + 80 * u + 2 * v);
        }
    }
    painter.setPen(Qt::black);
    XBasePrint::Draw(printer, painter, p);
    painter.restore();
}

} // namespace qav::ui::print
