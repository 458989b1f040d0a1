// The picture region of a door/window's thumbnail inside an image widget.
#pragma once
#include "api_cpp/ui/opengl/x_opengl_image_widget.h"
#include <QSize>

namespace qav::ui::view {

// Sets the largest region of the thumbnail's aspect ratio (`imageSize`) inside the widget's client
// area and redraws; a thumbnail size without area leaves the widget as it is. Answers whether it drew.
inline bool FitThumbnailRegion(qav::ui::custom::XOpenglImageWidget* widget, const QSize& imageSize)
{
    if (imageSize.width() <= 0 || imageSize.height() <= 0)
        return false;
    QSize region = widget->GetImgClientSize();
    const double a = imageSize.width();
    const double b = imageSize.height();
    if (region.height() > 0 && double(region.width()) / region.height() >= a / b)
        region.setWidth(int(region.height() * a / b));
    else
        region.setHeight(int(region.width() * b / a));
    widget->SetImageRegionSize(region);
    widget->Update(-1);
    return true;
}

} // namespace qav::ui::view
