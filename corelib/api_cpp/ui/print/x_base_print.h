// Base of every printable report form.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QFont>
#include <QMarginsF>
#include <QObject>
#include <QPen>
#include <QRectF>
#include <QSizeF>

class QImage;
class QPainter;
class QPixmap;
class QPrinter;

namespace qav::service::customer {
class XProjectService;
class XEngineeringService;
} // namespace qav::service::customer
namespace qav::service::ui {
class XUiConfigService;
}
namespace qav::service::doorwindow {
class XDoorWindowService;
class XWindowTypeService;
class XWindowTypeParamService;
class XDoorWindowParamValueService;
} // namespace qav::service::doorwindow
namespace qav::service::material {
class XMaterialParamService;
}

namespace qav::core {

// A report form collects its data (InitData), learns the printer's page geometry (InitPageParam)
// and paints one page at a time (Draw). The base holds the geometry in device pixels, the title
// band and framed body, pens, fonts and column widths, page numbering, unit conversions and text
// drawing that fits a text into its rectangle.
class QAV_CORE_API XBasePrint : public QObject
{
    Q_OBJECT

public:
    XBasePrint();
    ~XBasePrint() override;

    void AddSumPage(int n) { m_sumPage += n; }
    void SetSumPage(int sumPage) { m_sumPage = sumPage; }
    int GetSumPage() const { return m_sumPage; }
    void SetIsBatchPageNum(bool isBatch) { m_isBatchPageNum = isBatch; }
    void SetBatchSumPageAndCurPage(int batchSumPage, int batchCurPage);
    int GetBatchNextCurPage() const { return m_batchCurPage; }
    void SetMargins(const QMarginsF& margins) { m_margins = margins; }
    const QMarginsF& GetMargins() const { return m_margins; }
    void SetDpi(double dpi) { m_dpi = dpi; }
    double GetDpi() const { return m_dpi; }

    const QRectF& GetPageRect() const { return m_pageRect; }
    const QRectF& GetTitleRect() const { return m_titleRect; }
    const QRectF& GetBodyRect() const { return m_bodyRect; }
    const QSizeF& GetPaperSize() const { return m_paperSize; }

    // Collects the data and sets the title and page count; false stops the print.
    virtual bool InitData(XInfo& info);
    // Paints page `page` (1-based): the base draws the title and the body frame.
    virtual void Draw(QPrinter* printer, QPainter& painter, int page);
    // Computes the page geometry from the printer's resolution, paper and orientation.
    virtual void InitPageParam(QPrinter* printer);

signals:
    void SendInitProgress(const QString& progressId, const QString& text, int percent);
    void SendCommandInfo(qav::core::XInfo& info);

protected:
    void SetTitle(const QString& title) { m_title = title; }
    const QString& GetTitle() const { return m_title; }
    int ToPixel(double mm) const;
    int ToPixelByPt(double pt);
    QPoint ToPointPixel(double x, double y) const;
    QSize ToSizePixel(double w, double h) const;
    QRect ToRectPixel(double x, double y, double w, double h) const;
    void DrawTextByRect(QPainter& painter, const QRectF& rect, const QString& text);
    // One line fitted to the rectangle's width: a wider text is drawn with a smaller font.
    void DrawTextByRect(QPainter& painter, const QRectF& rect, const QString& text, Qt::Alignment alignment);
    // Wrapped text fitted to the rectangle; a rectangle without width or height draws nothing.
    void DrawTextWordWrapByRect(QPainter& painter, const QRectF& rect, const QString& text);
    // The same; a text that fits on one line is placed with `lineAlignment` instead of centred.
    void DrawTextWordWrapByRect(QPainter& painter, const QRectF& rect, const QString& text,
                                Qt::Alignment lineAlignment);
    // A picture as high as the rectangle, kept in proportion from its left edge; one wider than the
    // rectangle is squeezed into it. A null picture or an empty rectangle draws nothing.
    void DrawPixmapByRect(QPainter& painter, const QRectF& rect, const QPixmap& pixmap);
    // A picture as large as fits into the frame at its own aspect ratio, centred in it: a printed
    // drawing is never stretched to its frame's proportions. A null picture or an empty frame
    // draws nothing.
    static void DrawImageFitted(QPainter& painter, const QRectF& frame, const QImage& image);
    static void DrawPixmapFitted(QPainter& painter, const QRectF& frame, const QPixmap& pixmap);
    // Where DrawImageFitted places a picture of `picture` size in `frame`; empty for an empty
    // size or frame.
    static QRectF GetFittedRect(const QSizeF& picture, const QRectF& frame);
    // Centred text whose "#rrggbb" values are shown on a swatch of their own colour.
    void DrawTextByRectAndSetColor(QPainter& painter, const QRectF& rect, const QString& text);
    // "共5页,第2页" in Chinese.
    QString GetPageNum(int total, int current);

    double m_thickPenWidth = 1.5;
    QPen m_thickPen;
    double m_mediumPenWidth = 1.0;
    QPen m_mediumPen;
    double m_thinPenWidth = 0.5;
    QPen m_thinPen;
    QFont m_bigFont;
    QFont m_titleFont;
    QFont m_boldFont;
    QFont m_textFont;
    double m_dpi = 600.0;
    QMarginsF m_margins;
    QSizeF m_paperSize;
    QRectF m_pageRect;
    QRectF m_titleRect;
    QRectF m_bodyRect;
    double m_colWidth5 = 0.0;
    double m_colWidth10 = 0.0;
    double m_colWidth15 = 0.0;
    double m_colWidth60 = 0.0;
    double m_colWidth6 = 0.0;
    double m_colWidth25 = 0.0;
    double m_colWidth11 = 0.0;
    double m_colWidthHalf = 0.0;
    bool m_isBatchPageNum = false;
    int m_batchSumPage = 1;
    int m_batchCurPage = 1;
    QString m_title;
    int m_sumPage = 0;
    // Data access of the derived forms (process-wide services, not owned).
    qav::service::customer::XProjectService& m_projectService;
    qav::service::customer::XEngineeringService& m_engineeringService;
    qav::service::ui::XUiConfigService& m_uiConfigService;
    qav::service::doorwindow::XDoorWindowService& m_doorWindowService;
    qav::service::doorwindow::XWindowTypeService& m_windowTypeService;
    qav::service::doorwindow::XWindowTypeParamService& m_windowTypeParamService;
    qav::service::material::XMaterialParamService& m_materialParamService;
    qav::service::doorwindow::XDoorWindowParamValueService& m_doorWindowParamValueService;

private:
    QPen MakePen(double widthMm) const;
    QFont MakeFont(double heightMm) const;
};

} // namespace qav::core
