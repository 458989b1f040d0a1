// The pictures of a door/window instance: their order and the composite default picture.
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include <QPainter>
#include <algorithm>

namespace qav::entity::doorwindow {

// Orders the pictures of an instance, finds one by its group and paints the first group into a
// single pixmap. GetDefPixmap calls BeginSortImg itself, so asking for the picture also reorders
// the member list, and the group it draws is that of the first picture after sorting.
void XDoorWindowEntity::BeginSortImg()
{
    if (images_.size() < 2)
        return;
    // Stable, so that pictures with equal keys keep the order they were loaded or made in.
    std::stable_sort(images_.begin(), images_.end(), [](const XDoorWindowImgEntity* a, const XDoorWindowImgEntity* b) {
        if (a->GetSort() != b->GetSort())
            return a->GetSort() < b->GetSort();
        return a->GetGroupSort() < b->GetGroupSort();
    });
}

// Needs no sorted list: it scans all pictures, and the strict comparison keeps the earlier one on
// a tie.
XDoorWindowImgEntity* XDoorWindowEntity::GetDoorWindowOneByGroupIndex(int index) const
{
    XDoorWindowImgEntity* found = nullptr;
    for (XDoorWindowImgEntity* image : images_) {
        if (image->GetIsDelEntityState() || image->GetGroupIndex() != index)
            continue;
        if (!found || image->GetSort() < found->GetSort())
            found = image;
    }
    return found;
}

QPixmap XDoorWindowEntity::GetDefPixmap(const QSize& size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    if (images_.isEmpty()) {
        // The placeholder fitted into the size asked for, so that prints get the size they expect.
        const QPixmap placeholder = XDoorWindowImgEntity::GetDefPixmap().scaled(size, Qt::KeepAspectRatio,
                                                                                Qt::SmoothTransformation);
        // Centres the placeholder: a square one in 400 x 300 is scaled to 300 x 300 and drawn at x
        // = 50, y = 0.
        painter.drawPixmap(QPointF((size.width() - placeholder.width()) / 2.0, (size.height() - placeholder.height()) / 2.0),
                           placeholder);
        painter.end();
        return pixmap;
    }
    BeginSortImg();
    const int group = images_.first()->GetGroupIndex();
    for (const XDoorWindowImgEntity* image : qAsConst(images_)) {
        if (image->GetGroupIndex() != group)
            continue;
        // The scales are fractions of the requested size: 0.5 and 1 of 400 x 300 give 200 x 300.
        const QSize target(int(image->GetWidthScale() * size.width()), int(image->GetHeightScale() * size.height()));
        if (target.isEmpty())
            continue;
        QPixmap picture = image->GetExists() ? QPixmap(image->GetPath()) : XDoorWindowImgEntity::GetDefPixmap();
        // A file that exists but cannot be loaded gives a null pixmap, which the placeholder
        // replaces.
        if (picture.isNull())
            picture = XDoorWindowImgEntity::GetDefPixmap();
        // Keeping the aspect ratio may leave part of the target white.
        if (picture.size() != target)
            picture = picture.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(QPointF(image->GetImgX(), image->GetImgY()), picture);
    }
    painter.end();
    return pixmap;
}

} // namespace qav::entity::doorwindow
