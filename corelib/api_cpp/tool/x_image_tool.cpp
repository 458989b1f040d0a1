// QR codes, random colours, image-row comparison and grey-scale images.
#include "api_cpp/tool/x_image_tool.h"
#include "api_cpp/other/x_log.h"
#include <qrcodegen.hpp>
#include <QtGlobal>
#include <stdexcept>

namespace qav::core {

namespace {
// Draws random colours, builds QR symbols, compares pixel rows and converts images to grey,
// keeping no state beyond that of qrand. A QR text first becomes an image with one pixel per
// module, which is then scaled into a pixmap. A failed encoding passes through as a null image,
// then a null pixmap.
int RandomComponent()
{
    // The process-wide generator, so that qsrand makes a run repeatable.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return qrand() % 255;
    QT_WARNING_POP
}

bool IsNear(const QColor& a, const QColor& b, int tolerance)
{
    // The limit is inclusive and holds per channel: with tolerance 10, reds 100 and 110 are near,
    // 100 and 111 are not.
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance && qAbs(a.alpha() - b.alpha()) <= tolerance;
}
} // namespace

QColor XImageTool::GenRandomColor()
{
    // Separate statements fix the order of the draws; constructor arguments may be evaluated in
    // any order, so one seed could give different colours.
    const int red = RandomComponent();
    const int green = RandomComponent();
    const int blue = RandomComponent();
    const int alpha = RandomComponent();
    return QColor(red, green, blue, alpha);
}

QColor XImageTool::GenRandomColor(const QVector<QColor>& existing, int tolerance)
{
    for (int attempt = 0; attempt < 1000; ++attempt) {
        const QColor candidate = GenRandomColor();
        bool near = false;
        for (const QColor& color : existing) {
            if (IsNear(color, candidate, tolerance)) {
                near = true;
                break;
            }
        }
        if (!near)
            return candidate;
    }
    // Reached when 1000 candidates were all near a listed colour; this last one is not checked, so
    // the call always ends.
    return GenRandomColor();
}

QImage XImageTool::GetQrcodeImage(const QString& text)
{
    const QByteArray utf8 = text.toUtf8();
    try {
        const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(utf8.constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        const int n = code.getSize();
        QImage image(n, n, QImage::Format_RGB888);
        for (int y = 0; y < n; ++y) {
            for (int x = 0; x < n; ++x)
                image.setPixel(x, y, code.getModule(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
        return image;
    } catch (const std::exception& error) {
        X_LOG_INFO << "二维码生成失败：" << error.what();
        return QImage();
    }
}

QPixmap XImageTool::GetQrcode(const QString& text, const QSize& size)
{
    const QImage image = GetQrcodeImage(text);
    if (image.isNull())
        return QPixmap();
    // The symbol stays square: 21 modules scaled to 100 x 200 give 100 x 100. Smooth scaling would
    // blur module edges into grey.
    return QPixmap::fromImage(image.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
}

bool XImageTool::GetRowPixelEqual(const QImage& a, int rowA, const QImage& b, int rowB)
{
    // A null image has height 0 and fails here, before any pixel is read.
    if (rowA < 0 || rowA >= a.height() || rowB < 0 || rowB >= b.height())
        return false;
    if (a.width() == 0 || b.width() == 0 || a.width() != b.width())
        return false;
    for (int x = 0; x < a.width(); ++x) {
        if (a.pixel(x, rowA) != b.pixel(x, rowB))
            return false;
    }
    return true;
}

bool XImageTool::GetRowPixelEqual(const QImage& image, int rowA, int rowB)
{
    return GetRowPixelEqual(image, rowA, image, rowB);
}

QImage XImageTool::ToGrayscaleImage(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Grayscale8);
}

} // namespace qav::core
