// The paper item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_graphics.h"

namespace qav::entity::print {
class XPrintTemplateEntity;
}

namespace qav::ui::print {

// The template's page on a grey band, with the millimetre grid and centimetre rulers; placed so
// that the page's top-left corner is the scene origin. Its properties are the template's own.
class QAV_CORE_API XPaper : public XBaseGraphics
{
public:
    // The most grid lines drawn in one direction; a finer grid is not drawn at all.
    static constexpr int MAX_GRIDLINES = 1000;

    XPaper(qav::entity::print::XPrintTemplateEntity* printTemplate, XGraphicsView* view);
    ~XPaper() override;

    // Sets the template's property of that name; false for a name the template does not have.
    bool SetProperty(const QString& key, const QVariant& value) override;
    // The page in scene coordinates (the canvas never resizes or moves the paper).
    QRectF GetRect() const override;
    void IsShowGridline(bool show);
    void SetGridlineWidth(double width);
    void SetSize(double width, double height);

    double GetMargin() const { return m_margin; }
    // The page size as shown: width and height exchanged for landscape.
    QSizeF GetDisplaySize() const;

    QRectF boundingRect() const override;
    void paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget) override;

private:
    void DrawGridlines(QPainter* painter, const QSizeF& size) const;
    void DrawRulers(QPainter* painter, const QSizeF& size) const;

    double m_margin = 20.0;
};

} // namespace qav::ui::print
