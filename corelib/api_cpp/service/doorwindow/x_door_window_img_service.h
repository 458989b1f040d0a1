// The service singleton of the stored pictures of door/window instances.
#pragma once
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_h/service/x_base_service_decl.h"
#include <QList>

// Compiled once, in x_door_window_img_service.cpp.
extern template class qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowImgEntity>;

namespace qav::service::doorwindow {

// The generic service of XDoorWindowImgEntity over XDoorWindowImgRepository, and the grouping of
// an instance's pictures into its tabs.
class QAV_CORE_API XDoorWindowImgService : public qav::core::XBaseService<qav::entity::doorwindow::XDoorWindowImgEntity>
{
public:
    ~XDoorWindowImgService() override;
    static XDoorWindowImgService& GetService();

    // One inner list per distinct group_index; groups in the order of their first picture in the
    // input, pictures in input order (nothing is sorted). The pictures are not copied.
    QList<QList<qav::entity::doorwindow::XDoorWindowImgEntity*>>
    Arrange(const QList<qav::entity::doorwindow::XDoorWindowImgEntity*>& pictures) const;

    // The group_index of a new tab: 1 + the largest group_index among the pictures (pictures marked
    // deleted included, they may still be in the database until the next save), 0 for none. The
    // count of tabs is not enough: after a middle tab is deleted it repeats the last tab's index and
    // the next load would merge both tabs into one.
    int GetNextGroupIndex(const QList<qav::entity::doorwindow::XDoorWindowImgEntity*>& pictures) const;

private:
    XDoorWindowImgService();
};

} // namespace qav::service::doorwindow
