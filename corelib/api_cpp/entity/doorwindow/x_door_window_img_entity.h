// A picture of a door/window instance, grouped for its print pages.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::doorwindow {

// So far its columns; what the services do with it comes with them.
class QAV_CORE_API XDoorWindowImgEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)
    Q_PROPERTY(int group_index READ GetGroupIndex WRITE SetGroupIndex)
    Q_PROPERTY(int group_sort READ GetGroupSort WRITE SetGroupSort)

public:
    XDoorWindowImgEntity();
    XDoorWindowImgEntity(const XDoorWindowImgEntity& other);
    XDoorWindowImgEntity* Clone() override { return new XDoorWindowImgEntity(*this); }

    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetDoorWindowId(const QString& value);
    Q_INVOKABLE int GetGroupIndex() const { return groupIndex_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetGroupIndex(int value);
    Q_INVOKABLE int GetGroupSort() const { return groupSort_; }
    Q_INVOKABLE XDoorWindowImgEntity& SetGroupSort(int value);

private:
    QString doorWindowId_ = qav::core::NULL_STRING;
    int groupIndex_ = 0;
    int groupSort_ = 0;
};

} // namespace qav::entity::doorwindow
