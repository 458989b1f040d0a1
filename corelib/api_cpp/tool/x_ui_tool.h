// Colour rules for readable text and complementary colours, and emptying layouts.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QColor>

class QLayout;

namespace qav::core {

// Static colour rules of the views and the print designer.
class QAV_CORE_API XUiTool
{
public:
    // A simple lightness and opponent-colour triple, not CIE L*a*b*.
    static void RGBToLab(int r, int g, int b, double& l, double& a, double& bb);
    // The Euclidean distance of two triples (the 1976 difference).
    static double DeltaE2000(double l1, double a1, double b1, double l2, double a2, double b2);
    // Black or white, whichever differs more from the foreground laid over the background.
    static QColor GetMaxContrastColor(const QColor& foreground, const QColor& background);
    // Half a turn of the hue in OpenCV's 8-bit HSV; alpha kept.
    static QColor GetHSVComplementaryColor(const QColor& color);
    // Takes every item out of the layout; widgets are deleted later through the event loop.
    static void RemoveAll(QLayout* layout);
};

} // namespace qav::core
