// A sub window type's drawing and bounds: its nested model placed by this entity's position and
// angles, in the hand the owner asks for, translucent when hidden, with offset copies.
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"

namespace qav::entity::doorwindow {

using qav::core::XInfo;
using qav::ui::custom::XOpenglParam;
using qav::ui::custom::XOpenglTexturesItem;
using qav::ui::custom::XOpenglVerticesItem;

bool XSubWindowTypeEntity::GetOpenglVerticesAndTexturesList(XOpenglParam* param, QVector<XOpenglVerticesItem*>& vertices,
                                                            QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    if (!model_)
        return true;
    const bool hidden = !GetIsShow() || GetAmound() < 1;
    if (hidden && param && !param->isShowHidden)
        return true;

    // A symmetric model takes its hand from this entity, turned over when the owner is drawn mirrored.
    const bool ownerMirrored = GetWindowTypeEntity() && GetWindowTypeEntity()->GetCurIsLeftOrRight();
    model_->SetCurIsLeftOrRight(model_->GetIsSymmetric() ? (ownerMirrored ? !leftOrRight_ : leftOrRight_) : false);

    // Hidden parts inside the nested model are left out rather than drawn translucent.
    QVector<XOpenglVerticesItem*> v;
    QVector<XOpenglTexturesItem*> t;
    const bool showHidden = param ? param->isShowHidden : true;
    if (param)
        param->isShowHidden = false;
    const bool drawn = model_->GetOpenglVerticesAndTexturesList(param, v, t, info);
    if (param)
        param->isShowHidden = showHidden;
    if (!drawn) {
        qDeleteAll(v);
        qDeleteAll(t);
        return false;
    }

    const QVector3D base = GetBasePoint();
    const QVector3D angles{float(GetAngleX()), float(GetAngleY()), float(GetAngleZ())};
    const auto order = GetAngleOrderByEnum();
    const int alpha = param ? param->hiddenAlpha : 10;
    auto place = [&](qav::ui::custom::XOpenglItemBase* item) {
        item->TranslateAndRotateByVector3D(base, order, angles);
        if (leftOrRight_)
            item->MirrorY(base.x());
        item->SetOwnerEntity(this);
    };
    for (XOpenglVerticesItem* item : v) {
        if (hidden)
            item->SetColorAlpha(alpha);
        place(item);
    }
    for (XOpenglTexturesItem* item : t)
        place(item);
    QVector<XOpenglVerticesItem*> vertexCopies;
    QVector<XOpenglTexturesItem*> textureCopies;
    GetOffsetVerticesAndTexturesList(v, vertexCopies, t, textureCopies);
    vertices += v + vertexCopies;
    textures += t + textureCopies;
    return true;
}

bool XSubWindowTypeEntity::GetOpenglMinAndMax(XOpenglParam* param, QVector3D& min, QVector3D& max, XInfo& info)
{
    if (!model_)
        return false;
    QVector3D low;
    QVector3D high;
    const bool result = model_->GetOpenglMinAndMax(param, low, high, info);
    GetCoordTransform(low);
    GetCoordTransform(high);
    min = low;
    max = high;
    return result;
}

} // namespace qav::entity::doorwindow
