// Colour rules for readable text and complementary colours, and emptying layouts.
#include "api_cpp/tool/x_ui_tool.h"
#include <QLayout>
#include <QWidget>
#include <QtMath>
#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace qav::core {

// Picks readable and complementary colours and empties layouts. GetMaxContrastColor mixes the two
// colours, turns the mix, black and white into triples with RGBToLab and compares them by
// DeltaE2000. The hue change goes through OpenCV on its own, and RemoveAll shares nothing with the
// colour rules.
void XUiTool::RGBToLab(int r, int g, int b, double& l, double& a, double& bb)
{
    l = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    a = (r - g) * 0.5;
    bb = (g - b) * 0.5;
}

double XUiTool::DeltaE2000(double l1, double a1, double b1, double l2, double a2, double b2)
{
    return qSqrt((l2 - l1) * (l2 - l1) + (a2 - a1) * (a2 - a1) + (b2 - b1) * (b2 - b1));
}

QColor XUiTool::GetMaxContrastColor(const QColor& foreground, const QColor& background)
{
    // The foreground's alpha is its share in the mix: at 255 the background has no effect. The
    // background's own alpha is not used.
    const double w = foreground.alpha() / 255.0;
    const int r = int(foreground.red() * w + background.red() * (1 - w));
    const int g = int(foreground.green() * w + background.green() * (1 - w));
    const int b = int(foreground.blue() * w + background.blue() * (1 - w));
    double l = 0, a = 0, bb = 0;
    RGBToLab(r, g, b, l, a, bb);
    double lBlack = 0, aBlack = 0, bBlack = 0;
    RGBToLab(0, 0, 0, lBlack, aBlack, bBlack);
    double lWhite = 0, aWhite = 0, bWhite = 0;
    RGBToLab(255, 255, 255, lWhite, aWhite, bWhite);
    const double toBlack = DeltaE2000(lBlack, aBlack, bBlack, l, a, bb);
    const double toWhite = DeltaE2000(lWhite, aWhite, bWhite, l, a, bb);
    // Black and white both have zero colour parts, so the mix's colour adds equally to both
    // distances and lightness decides: grey 100 is 100 from black and 155 from white, giving
    // white. A tie gives black.
    return toWhite > toBlack ? QColor(255, 255, 255, 255) : QColor(0, 0, 0, 255);
}

QColor XUiTool::GetHSVComplementaryColor(const QColor& color)
{
    cv::Mat rgb(1, 1, CV_8UC3, cv::Scalar(color.red(), color.green(), color.blue()));
    cv::Mat hsv;
    cv::cvtColor(rgb, hsv, cv::COLOR_RGB2HSV);
    cv::Vec3b& pixel = hsv.at<cv::Vec3b>(0, 0);
    // OpenCV's 8-bit hue runs from 0 to 179 in steps of two degrees, so 90 is half a turn: 120
    // becomes 30. Greys have no saturation and stay as they are.
    pixel[0] = uchar((pixel[0] + 90) % 180);
    cv::Mat back;
    cv::cvtColor(hsv, back, cv::COLOR_HSV2RGB);
    const cv::Vec3b& out = back.at<cv::Vec3b>(0, 0);
    return QColor(out[0], out[1], out[2], color.alpha());
}

void XUiTool::RemoveAll(QLayout* layout)
{
    if (!layout)
        return;
    while (layout->count() > 0) {
        QLayoutItem* item = layout->takeAt(0);
        if (!item)
            break;
        if (QLayout* nested = item->layout()) {
            RemoveAll(nested);
            delete nested; // taken out of its parent, it belongs to nobody else
            // A nested layout is its own item, so going on to `delete item` would free it twice.
            continue;
        }
        if (QWidget* widget = item->widget()) {
            // Detaching takes the widget out of its window at once, although its deletion waits
            // for the event loop.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        delete item;
    }
}

} // namespace qav::core
