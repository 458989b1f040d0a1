// The page item of the print designer.
#include "api_cpp/ui/print/x_paper.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include <QPainter>

namespace qav::ui::print {

XPaper::XPaper(qav::entity::print::XPrintTemplateEntity* printTemplate, XGraphicsView* view)
    : XBaseGraphics(printTemplate, view)
{
    setPos(0, 0);
    setZValue(-1000); // always under the items
}

QRectF XPaper::GetRect() const
{
    const auto* printTemplate = GetPrintTemplateEntity();
    return printTemplate ? printTemplate->GetRectByPaper() : QRectF();
}

bool XPaper::SetProperty(const QString& key, const QVariant& value)
{
    auto* printTemplate = GetPrintTemplateEntity();
    if (!printTemplate)
        return false;
    prepareGeometryChange();
    qav::core::XInfo info;
    return printTemplate->SetPropertyVal(key, value, info);
}

QRectF XPaper::boundingRect() const { return GetRect().adjusted(-MARGIN, -MARGIN, MARGIN, MARGIN); }

void XPaper::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    const QRectF page = GetRect();
    painter->fillRect(boundingRect(), QColor(0xa0, 0xa0, 0xa0));
    painter->fillRect(page, Qt::white);
    const auto* printTemplate = GetPrintTemplateEntity();
    const double spacing = printTemplate ? printTemplate->GetGridlineWidth() : 0.0;
    // A spacing so fine that the page would hold more than a thousand lines shows no grid.
    const bool drawable = spacing > 0.0 && page.width() / spacing <= 1000 && page.height() / spacing <= 1000;
    if (printTemplate && printTemplate->GetIsGridline() && drawable) {
        painter->setPen(QPen(QColor(0xdd, 0xdd, 0xdd), 0));
        for (double x = spacing; x < page.width(); x += spacing)
            painter->drawLine(QPointF(x, 0), QPointF(x, page.height()));
        for (double y = spacing; y < page.height(); y += spacing)
            painter->drawLine(QPointF(0, y), QPointF(page.width(), y));
    }
    // Rulers: a tick every 10 mm along the top and left margins, longer every 50 mm.
    painter->setPen(QPen(Qt::black, 0));
    for (int x = 0; x <= int(page.width()); x += 10)
        painter->drawLine(QPointF(x, -(x % 50 == 0 ? 6.0 : 3.0)), QPointF(x, 0));
    for (int y = 0; y <= int(page.height()); y += 10)
        painter->drawLine(QPointF(-(y % 50 == 0 ? 6.0 : 3.0), y), QPointF(0, y));
    XBaseGraphics::paint(painter, option, widget);
}

} // namespace qav::ui::print
