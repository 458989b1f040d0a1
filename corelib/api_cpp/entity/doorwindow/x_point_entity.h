// A free-standing point of a window type's drawing that views can snap to.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"

namespace qav::entity::doorwindow {

// No data beyond the drawable base; offers a square snap marker at its own coordinates.
class QAV_CORE_API XPointEntity : public qav::core::XOpenglBaseEntity
{
    Q_OBJECT

public:
    XPointEntity();
    XPointEntity(double x, double y, double z);
    explicit XPointEntity(const QVector3D& point);
    XPointEntity(const XPointEntity& other);
    ~XPointEntity() override;

    XPointEntity* Clone() override;
    bool GetOpenglVerticesItemCatchList(qav::core::XOpenglParam* param,
                                        QVector<qav::core::XOpenglVerticesItem*>& items,
                                        qav::core::XInfo& info) override;
};

} // namespace qav::entity::doorwindow
