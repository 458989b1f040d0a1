// The service singleton of the stored pictures of door/window instances.
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_door_window_img_repository.h"
#include <QHash>

namespace qav::service::doorwindow {

using qav::entity::doorwindow::XDoorWindowImgEntity;

XDoorWindowImgService::XDoorWindowImgService() : XBaseService(qav::repository::doorwindow::XDoorWindowImgRepository::GetRepository()) {}
XDoorWindowImgService::~XDoorWindowImgService() = default;

XDoorWindowImgService& XDoorWindowImgService::GetService()
{
    static XDoorWindowImgService service;
    return service;
}

QList<QList<XDoorWindowImgEntity*>> XDoorWindowImgService::Arrange(const QList<XDoorWindowImgEntity*>& pictures) const
{
    QList<QList<XDoorWindowImgEntity*>> groups;
    QHash<int, int> groupOfIndex; // group_index -> position in groups
    for (XDoorWindowImgEntity* picture : pictures) {
        if (!picture)
            continue;
        auto it = groupOfIndex.constFind(picture->GetGroupIndex());
        if (it == groupOfIndex.cend()) {
            it = groupOfIndex.insert(picture->GetGroupIndex(), groups.size());
            groups.append(QList<XDoorWindowImgEntity*>());
        }
        groups[it.value()].append(picture);
    }
    return groups;
}

int XDoorWindowImgService::GetNextGroupIndex(const QList<XDoorWindowImgEntity*>& pictures) const
{
    int largest = -1;
    for (const XDoorWindowImgEntity* picture : pictures) {
        if (picture)
            largest = qMax(largest, picture->GetGroupIndex());
    }
    return largest + 1;
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowImgEntity>;
