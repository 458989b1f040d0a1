// QR codes, random colours, image-row comparison and grey-scale images.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QVector>

namespace qav::core {

// Static picture helpers of documents, charts and optimisation drawings.
class QAV_CORE_API XImageTool
{
public:
    static QColor GenRandomColor();
    static QColor GenRandomColor(const QVector<QColor>& existing, int tolerance);
    // A QR code of the text without quiet zone, scaled to size; a null pixmap when the text is too long.
    static QPixmap GetQrcode(const QString& text, const QSize& size);
    // The unscaled symbol: one black or white pixel per module.
    static QImage GetQrcodeImage(const QString& text);
    static bool GetRowPixelEqual(const QImage& a, int rowA, const QImage& b, int rowB);
    static bool GetRowPixelEqual(const QImage& image, int rowA, int rowB);
    static QImage ToGrayscaleImage(const QImage& image);
};

} // namespace qav::core
