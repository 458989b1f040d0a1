// Base of every printable report form.
#include "api_cpp/ui/print/x_base_print.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_door_window_param_value_service.h"
#include "api_cpp/service/doorwindow/x_window_type_param_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPrinter>
#include <QtMath>

namespace qav::core {

namespace {
// A copy of `font` scaled by `factor`, never below size 1: by pixel size for a pixel-sized font.
QFont ScaledFont(const QFont& font, double factor)
{
    // A font sized in pixels reports a point size of -1, so the sign tells which unit to scale.
    // Pixel sizes are cut to whole numbers: 24 px scaled by 0.45 is 10.8 and becomes 10.
    QFont scaled = font;
    if (font.pointSizeF() <= 0)
        scaled.setPixelSize(qMax(1, int(factor * font.pixelSize())));
    else
        scaled.setPointSizeF(qMax(1.0, factor * font.pointSizeF()));
    return scaled;
}
} // namespace

XBasePrint::XBasePrint()
    : m_projectService(qav::service::customer::XProjectService::GetService()),
      m_engineeringService(qav::service::customer::XEngineeringService::GetService()),
      m_uiConfigService(qav::service::ui::XUiConfigService::GetService()),
      m_doorWindowService(qav::service::doorwindow::XDoorWindowService::GetService()),
      m_windowTypeService(qav::service::doorwindow::XWindowTypeService::GetService()),
      m_windowTypeParamService(qav::service::doorwindow::XWindowTypeParamService::GetService()),
      m_materialParamService(qav::service::material::XMaterialParamService::GetService()),
      m_doorWindowParamValueService(qav::service::doorwindow::XDoorWindowParamValueService::GetService())
{
    // The constructor body runs after the in-class defaults are set, so the pens and fonts are
    // sized with the initial m_dpi of 600 and the default widths: 1.5 mm becomes int(35.4) = 35
    // pixels.
    m_thickPen = MakePen(m_thickPenWidth);
    m_mediumPen = MakePen(m_mediumPenWidth);
    m_thinPen = MakePen(m_thinPenWidth);
    m_bigFont = MakeFont(18);
    m_titleFont = MakeFont(10);
    m_boldFont = MakeFont(4);
    m_boldFont.setWeight(75);
    m_textFont = MakeFont(4);
}

XBasePrint::~XBasePrint() = default;

QPen XBasePrint::MakePen(double widthMm) const
{
    // The width is cut to whole pixels, so 0.5 mm at 600 dpi is 11, not 11.8. A result of 0 would
    // still draw, because Qt treats a zero-width pen as a one-pixel cosmetic line.
    return QPen(QBrush(Qt::black, Qt::SolidPattern), int(m_dpi / 25.4 * widthMm), Qt::SolidLine, Qt::RoundCap,
                Qt::RoundJoin);
}

QFont XBasePrint::MakeFont(double heightMm) const
{
    QFont font;
    // Qt accepts only pixel sizes above zero, hence the lower bound of 1. At 600 dpi a height of
    // 18 mm gives 425 pixels.
    font.setPixelSize(qMax(1, int(m_dpi / 25.4 * heightMm)));
    return font;
}

void XBasePrint::SetBatchSumPageAndCurPage(int batchSumPage, int batchCurPage)
{
    m_batchSumPage = batchSumPage;
    m_batchCurPage = batchCurPage;
}

bool XBasePrint::InitData(XInfo& info)
{
    // The base has nothing to collect, so it reports success and leaves title and page count as
    // they are.
    Q_UNUSED(info);
    return true;
}

void XBasePrint::InitPageParam(QPrinter* printer)
{
    // Without a printer the geometry of an earlier call stays in force.
    if (!printer)
        return;
    // The resolution comes first because each pixel value below, and later ToPixel and
    // ToPixelByPt, is derived from it.
    m_dpi = printer->logicalDpiX();
    const QPageLayout layout = printer->pageLayout();
    m_paperSize = layout.pageSize().size(QPageSize::Millimeter);
    // The page size is defined independently of the orientation, so landscape swaps the sides
    // here: A4 turns from 210 x 297 into 297 x 210 mm.
    if (layout.orientation() == QPageLayout::Landscape)
        m_paperSize.transpose();
    const double k = m_dpi / 25.4;
    // Margins are in millimetres, and each value is cut to whole pixels on its own. Portrait A4 at
    // 600 dpi without margins gives 4960 x 7015.
    m_pageRect = QRectF(int(k * m_margins.left()), int(k * m_margins.top()),
                        int(k * (m_paperSize.width() - m_margins.left() - m_margins.right())),
                        int(k * (m_paperSize.height() - m_margins.top() - m_margins.bottom())));
    // The band takes 7.5 % of the page height and is computed even without a title; then the body
    // simply covers it.
    m_titleRect = QRectF(m_pageRect.left(), m_pageRect.top(), m_pageRect.width(), m_pageRect.height() * 0.075);
    // A painter strokes a rectangle centred on its edge. Moving the frame inwards by half the
    // thick pen keeps its outer side on the page: 17 pixels per side and 35 for both at 600 dpi.
    const int half = int(m_thickPenWidth * 0.5 * k);
    const int full = int(m_thickPenWidth * k);
    // The title decides the layout, so it must be set before this method runs; a later SetTitle
    // does not move the body. With a title the top edge sits directly at the band and needs no
    // half-pen inset.
    if (!m_title.isEmpty())
        m_bodyRect = QRectF(m_pageRect.left() + half, m_pageRect.top() + m_titleRect.height(), m_pageRect.width() - full,
                            m_pageRect.height() - m_titleRect.height() - half);
    else
        m_bodyRect = QRectF(m_pageRect.left() + half, m_pageRect.top() + half, m_pageRect.width() - full,
                            m_pageRect.height() - full);
    // Columns are shares of a body 136 units wide, and the number in each member's name is its
    // units. With a body of 4925 pixels, 10 units are about 362. They stay fractional, so they add
    // up without rounding loss.
    const double body = m_bodyRect.width();
    m_colWidth5 = body * 5 / 136;
    m_colWidth10 = body * 10 / 136;
    m_colWidth15 = body * 15 / 136;
    m_colWidth60 = body * 60 / 136;
    m_colWidth6 = body * 6 / 136;
    m_colWidth25 = body * 25 / 136;
    m_colWidth11 = body * 11 / 136;
    m_colWidthHalf = body * 0.5 / 136;
}

void XBasePrint::Draw(QPrinter* printer, QPainter& painter, int page)
{
    Q_UNUSED(printer);
    Q_UNUSED(page);
    // The painter's font is put back after the title, so a form that paints further content keeps
    // the font it had chosen.
    if (!m_title.isEmpty()) {
        const QFont font = painter.font();
        painter.setFont(m_titleFont);
        painter.drawText(m_titleRect, Qt::AlignCenter, m_title);
        painter.setFont(font);
    }
    const QPen pen = painter.pen();
    painter.setPen(m_thickPen);
    // drawRect also fills with the painter's current brush, so the caller's brush decides whether
    // the body stays unfilled.
    painter.drawRect(m_bodyRect);
    painter.setPen(pen);
}

// Cuts towards zero: 10 mm at 600 dpi is 236.2 and gives 236.
int XBasePrint::ToPixel(double mm) const { return int(m_dpi / 25.4 * mm); }

// Rounds up, unlike ToPixel, so a positive point size never becomes 0: 1 pt at 600 dpi is 8.3 and
// gives 9.
int XBasePrint::ToPixelByPt(double pt) { return int(qCeil(pt * m_dpi / 72.0)); }

QPoint XBasePrint::ToPointPixel(double x, double y) const { return QPoint(ToPixel(x), ToPixel(y)); }

QSize XBasePrint::ToSizePixel(double w, double h) const { return QSize(ToPixel(w), ToPixel(h)); }

QRect XBasePrint::ToRectPixel(double x, double y, double w, double h) const
{
    // Position and size are cut separately. At 600 dpi a rectangle at 25 mm with width 25 mm
    // covers 590 + 590 = 1180 pixels, while one at 50 mm starts at 1181.
    return QRect(ToPixel(x), ToPixel(y), ToPixel(w), ToPixel(h));
}

void XBasePrint::DrawTextByRect(QPainter& painter, const QRectF& rect, const QString& text)
{
    DrawTextByRect(painter, rect, text, Qt::AlignCenter);
}

void XBasePrint::DrawTextByRect(QPainter& painter, const QRectF& rect, const QString& text, Qt::Alignment alignment)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // Measured on the painter's device: a font in points is wider on a 600 dpi page than on screen.
    const double w = QFontMetricsF(painter.font(), painter.device()).horizontalAdvance(text);
    // An empty text measures 0 and leaves here, so the division below always has a width above
    // zero.
    if (rect.width() >= w) {
        painter.drawText(rect, int(alignment), text);
        return;
    }
    const QFont font = painter.font();
    // The extra 0.9 leaves room because glyph widths do not shrink exactly in step with the size.
    // A text 200 wide in a rectangle of 100 is scaled by 0.45 and ends near 90.
    painter.setFont(ScaledFont(font, rect.width() / w * 0.9));
    painter.drawText(rect, int(alignment), text);
    painter.setFont(font);
}

void XBasePrint::DrawPixmapByRect(QPainter& painter, const QRectF& rect, const QPixmap& pixmap)
{
    if (pixmap.isNull() || rect.width() <= 0 || rect.height() <= 0)
        return;
    // The width that keeps the proportions at full rectangle height. A 300 x 100 picture in a 400
    // x 100 rectangle is drawn 300 wide; a 500 x 100 one takes the whole rectangle.
    const double width = rect.height() * pixmap.width() / qMax(1, pixmap.height());
    painter.drawPixmap(width < rect.width() ? QRectF(rect.left(), rect.top(), width, rect.height()) : rect, pixmap,
                       QRectF(pixmap.rect()));
}

QRectF XBasePrint::GetFittedRect(const QSizeF& picture, const QRectF& frame)
{
    // This guard comes before the ratio, which divides by the picture's width. A 200 x 100 picture
    // passes 0.5, height over width.
    if (picture.width() <= 0 || picture.height() <= 0 || frame.width() <= 0 || frame.height() <= 0)
        return QRectF();
    return XGeometricTool::GetRectFByRect(frame, picture.height() / picture.width(), 0.0);
}

void XBasePrint::DrawImageFitted(QPainter& painter, const QRectF& frame, const QImage& image)
{
    // A null image and an impossible fit both end as an empty target, so one test covers them.
    const QRectF target = image.isNull() ? QRectF() : GetFittedRect(QSizeF(image.size()), frame);
    if (!target.isEmpty())
        painter.drawImage(target, image, QRectF(image.rect()));
}

void XBasePrint::DrawPixmapFitted(QPainter& painter, const QRectF& frame, const QPixmap& pixmap)
{
    const QRectF target = pixmap.isNull() ? QRectF() : GetFittedRect(QSizeF(pixmap.size()), frame);
    if (!target.isEmpty())
        painter.drawPixmap(target, pixmap, QRectF(pixmap.rect()));
}

void XBasePrint::DrawTextWordWrapByRect(QPainter& painter, const QRectF& rect, const QString& text)
{
    DrawTextWordWrapByRect(painter, rect, text, Qt::AlignCenter);
}

void XBasePrint::DrawTextWordWrapByRect(QPainter& painter, const QRectF& rect, const QString& text,
                                        Qt::Alignment lineAlignment)
{
    // Without width or height there is nowhere to write, and the line count would divide by zero.
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // Measured on the painter's device: a font in points is wider on a 600 dpi page than on screen.
    const QFontMetricsF metrics(painter.font(), painter.device());
    // An estimate from the unbroken text width, regardless of where words break: 250 in a
    // rectangle of 100 counts as 3 lines. An empty text counts 0 and takes the one-line path.
    const int lines = int(qCeil(metrics.horizontalAdvance(text) / rect.width()));
    if (lines < 2) {
        painter.drawText(rect, int(lineAlignment), text);
        return;
    }
    const double needed = lines * metrics.height();
    if (rect.height() < needed) {
        const QFont font = painter.font();
        // Three lines of 20 need 60; in a height of 40 the font is scaled by 40 / 60 * 0.9 = 0.6.
        // Wrapped text is left-aligned in both branches, so lineAlignment matters only for a
        // single line.
        painter.setFont(ScaledFont(font, rect.height() / needed * 0.9));
        painter.drawText(rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
        painter.setFont(font);
    } else {
        painter.drawText(rect, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignVCenter, text);
    }
}

void XBasePrint::DrawTextByRectAndSetColor(QPainter& painter, const QRectF& rect, const QString& text)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    // Collects the values to highlight: "a:#ff0000,b:#00ff00" yields both colours. Pieces without
    // exactly one colon are skipped. Each value is kept once, because the drawing loop below finds
    // its repetitions itself.
    QStringList marks;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QStringList parts = piece.split(QLatin1Char(':'));
        if (parts.size() != 2)
            continue;
        const QString value = parts.at(1).trimmed();
        if (value.startsWith(QLatin1Char('#')) && !marks.contains(value))
            marks.append(value);
    }
    const QPen pen = painter.pen();
    const QFont font = painter.font();
    const double textWidth = QFontMetricsF(font).horizontalAdvance(text);
    if (textWidth > rect.width())
        painter.setFont(ScaledFont(font, rect.width() / textWidth * 0.9));
    // The whole text goes down first; the swatches are then painted over the colour values and the
    // values written again on top.
    painter.drawText(rect, Qt::AlignCenter, text);
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(text);
    const double lineHeight = metrics.height();
    const double top = rect.y() + (rect.height() - lineHeight) * 0.5;
    for (const QString& mark : qAsConst(marks)) {
        const QColor swatch(mark);
        // The complement of the swatch colour is used for the letters: #102030 is written in
        // #efdfcf.
        const QColor inverse(255 - swatch.red(), 255 - swatch.green(), 255 - swatch.blue(), 255);
        const double boxWidth = metrics.horizontalAdvance(mark);
        // The search resumes behind the value just found, so each occurrence gets its swatch and
        // the loop ends at -1.
        for (int at = text.indexOf(mark); at >= 0; at = text.indexOf(mark, at + mark.size())) {
            const double left = rect.left() + metrics.horizontalAdvance(text.left(at)) + metrics.leftBearing(QLatin1Char('#'))
                + (rect.width() - width) * 0.5;
            const QRectF box(int(left), int(top), boxWidth, lineHeight);
            painter.fillRect(box, swatch);
            painter.setPen(inverse);
            painter.drawText(box, Qt::AlignCenter, mark);
        }
    }
    painter.setPen(pen);
    painter.setFont(font);
}

QString XBasePrint::GetPageNum(int total, int current)
{
    // Both halves close with the same text, 117. The caller chooses the numbers; the batch members
    // are not consulted here.
    return XLanguage::Tr(116) + QString::number(total) + XLanguage::Tr(117) + QLatin1Char(',') + XLanguage::Tr(380)
        + QString::number(current) + XLanguage::Tr(117);
}

} // namespace qav::core
