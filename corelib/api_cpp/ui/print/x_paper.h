// The page item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_graphics.h"

namespace qav::entity::print {
class XPrintTemplateEntity;
}

namespace qav::ui::print {

// The template's page at scene point (0, 0): a grey margin, the white paper, the grid and rulers.
// Its properties are the template's own.
class QAV_CORE_API XPaper : public XBaseGraphics
{
public:
    static constexpr double MARGIN = 20.0;

    XPaper(qav::entity::print::XPrintTemplateEntity* printTemplate, XGraphicsView* view);

    QRectF GetRect() const override;
    // Sets the template's property of that name.
    bool SetProperty(const QString& key, const QVariant& value) override;
    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;
};

} // namespace qav::ui::print
