// The paper item of the print designer.
#include "api_cpp/ui/print/x_paper.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include <QPainter>

namespace qav::ui::print {

// Draws the sheet that the items lie on: a grey surround, the white page, an optional grid and
// rulers in the margin. Sizes and grid settings are not held here but read from the print template
// at each use, and the setters write them back to it. GetDisplaySize turns the stored size into
// the shown one, and the bounds, the page rectangle and the painting build on that. Item
// coordinates start at the corner of the surround, so the page itself begins one margin in.
XPaper::XPaper(qav::entity::print::XPrintTemplateEntity* printTemplate, XGraphicsView* view)
    : XBaseGraphics(printTemplate, view)
{
    // Shifting the item back by one margin puts the top left corner of the page at the origin of
    // its parent's coordinates.
    setPos(-m_margin, -m_margin);
    setZValue(-1000); // always under the items
}

XPaper::~XPaper() = default;

bool XPaper::SetProperty(const QString& key, const QVariant& value)
{
    auto* printTemplate = GetPrintTemplateEntity();
    if (!printTemplate)
        return false;
    // The key may change the paper size, on which boundingRect() depends, so the scene is told
    // before the template is changed.
    prepareGeometryChange();
    qav::core::XInfo info;
    return printTemplate->SetPropertyVal(key, value, info);
}

void XPaper::IsShowGridline(bool show)
{
    if (auto* printTemplate = GetPrintTemplateEntity())
        printTemplate->SetIsGridline(show);
    prepareGeometryChange();
}

void XPaper::SetGridlineWidth(double width)
{
    if (auto* printTemplate = GetPrintTemplateEntity())
        printTemplate->SetGridlineWidth(width);
    prepareGeometryChange();
}

void XPaper::SetSize(double width, double height)
{
    if (auto* printTemplate = GetPrintTemplateEntity()) {
        printTemplate->SetPaperWidth(width);
        printTemplate->SetPaperHeight(height);
    }
    prepareGeometryChange();
}

QRectF XPaper::GetRect() const { return QRectF(QPointF(0, 0), GetDisplaySize()); }

// Direction 1 swaps the sides: 210 by 297 is shown as 297 by 210. Without a template the size is
// QSizeF(), whose sides are -1.
QSizeF XPaper::GetDisplaySize() const
{
    const auto* printTemplate = GetPrintTemplateEntity();
    if (!printTemplate)
        return QSizeF();
    const QSizeF size(printTemplate->GetPaperWidth(), printTemplate->GetPaperHeight());
    return printTemplate->GetPrintDirection() == 1 ? size.transposed() : size;
}

QRectF XPaper::boundingRect() const
{
    const QSizeF size = GetDisplaySize();
    // The margin counts on both sides: a page 210 wide with a margin of 20 gives 250.
    return QRectF(0, 0, size.width() + 2 * m_margin, size.height() + 2 * m_margin);
}

void XPaper::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    Q_UNUSED(option);
    Q_UNUSED(widget);
    const QSizeF size = GetDisplaySize();
    painter->save();
    painter->setPen(Qt::NoPen);
    painter->setBrush(QBrush(Qt::gray, Qt::SolidPattern));
    painter->drawRect(boundingRect());
    painter->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    painter->drawRect(QRectF(m_margin, m_margin, size.width(), size.height()));
    const auto* printTemplate = GetPrintTemplateEntity();
    if (printTemplate && printTemplate->GetIsGridline())
        DrawGridlines(painter, size);
    DrawRulers(painter, size);
    // Restored first, so that the selection frame does not inherit the pen, brush and font of the
    // sheet.
    painter->restore();
    DrawSelectedRect(painter, GetRect().translated(m_margin, m_margin)); // the page, in item coordinates
}

// The template is used without a null check, so the caller must make sure there is one, as paint()
// does.
void XPaper::DrawGridlines(QPainter* painter, const QSizeF& size) const
{
    // Being written as !(step > 0), the test below also refuses a NaN.
    const double step = GetPrintTemplateEntity()->GetGridlineWidth();
    // A width that is not positive never advances, and a very fine one would stall the designer
    // with lines nobody can tell apart: neither draws a grid.
    if (!(step > 0) || size.width() / step > MAX_GRIDLINES || size.height() / step > MAX_GRIDLINES)
        return;
    painter->setPen(QPen(QBrush(Qt::lightGray), 0.2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double m = m_margin;
    // Starts one step inside the page, as the edge needs no line: 210 wide with a step of 50 gives
    // lines at 50, 100, 150 and 200. Positions are cut to whole units, so fractional steps can be
    // spaced unevenly.
    for (double x = m + step; x <= m + size.width(); x += step)
        painter->drawLine(QPoint(int(x), int(m)), QPoint(int(x), int(m + size.height())));
    for (double y = m + step; y <= m + size.height(); y += step)
        painter->drawLine(QPoint(int(m), int(y)), QPoint(int(m + size.width()), int(y)));
}

void XPaper::DrawRulers(QPainter* painter, const QSizeF& size) const
{
    QFont font = painter->font();
    font.setPointSize(4);
    painter->setFont(font);
    painter->setPen(QPen(QBrush(Qt::black), 0.8, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    const double m = m_margin;
    // A tick every 10 units, labelled with the count of tens: the one 30 from the page edge reads
    // 3. The tick at the edge itself stays without a number.
    for (double t = m; t <= m + size.width(); t += 10) {
        painter->drawLine(QPoint(int(t), int(0.75 * m)), QPoint(int(t), int(m)));
        if (t > m)
            painter->drawText(QPoint(int(t), int(0.75 * m)), QString::number(int((t - m) / 10)));
    }
    for (double v = m; v < m + size.height(); v += 10) {
        painter->drawLine(QPoint(int(0.75 * m), int(v)), QPoint(int(m), int(v)));
        if (v > m)
            painter->drawText(QPoint(int(0.5 * m), int(v)), QString::number(int((v - m) / 10)));
    }
}

} // namespace qav::ui::print
