// A stored picture of a door/window instance: its camera settings, its place in a tab and its size.
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"

namespace qav::entity::doorwindow {

XDoorWindowImgEntity::XDoorWindowImgEntity() = default;

XDoorWindowImgEntity::XDoorWindowImgEntity(const QString& doorWindowId, const QString& name)
    : doorWindowId_(doorWindowId)
{
    SetName(name);
}

// The copy shares neither the label nor the textures items: both belong to the shown original.
XDoorWindowImgEntity::XDoorWindowImgEntity(const XDoorWindowImgEntity& other)
    : XBaseEntity(other),
      doorWindowId_(other.doorWindowId_),
      sort_(other.sort_),
      showType_(other.showType_),
      xAngle_(other.xAngle_),
      yAngle_(other.yAngle_),
      isOrtho_(other.isOrtho_),
      scale_(other.scale_),
      xTranslation_(other.xTranslation_),
      yTranslation_(other.yTranslation_),
      luminance_(other.luminance_),
      contrast_(other.contrast_),
      groupIndex_(other.groupIndex_),
      groupSort_(other.groupSort_),
      widthScale_(other.widthScale_),
      heightScale_(other.heightScale_),
      symmetricType_(other.symmetricType_),
      imgX_(other.imgX_),
      imgY_(other.imgY_), image_(other.image_)
{
}

XDoorWindowImgEntity::~XDoorWindowImgEntity() { qDeleteAll(textures_); }

bool XDoorWindowImgEntity::Save(qav::core::XInfo& info)
{
    return qav::service::doorwindow::XDoorWindowImgService::GetService().Save(this, false, info);
}

void XDoorWindowImgEntity::SetOpenglTexturesItemVector(const QVector<qav::ui::custom::XOpenglTexturesItem*>& items)
{
    for (qav::ui::custom::XOpenglTexturesItem* item : textures_) {
        if (!items.contains(item))
            delete item;
    }
    textures_ = items;
}

void XDoorWindowImgEntity::GetOpenglParam(qav::ui::custom::XOpenglParam* param) const
{
    if (!param)
        return;
    param->showType = showType_;
    param->xAngle = xAngle_;
    param->yAngle = yAngle_;
    param->isOrtho = isOrtho_;
    param->scale = scale_;
    param->xTranslation = xTranslation_;
    param->yTranslation = yTranslation_;
    param->ambientStrength = float(luminance_);
    param->contrast = contrast_;
}

void XDoorWindowImgEntity::SetOpenglParam(const qav::ui::custom::XOpenglParam* param)
{
    if (!param)
        return;
    SetShowType(param->showType);
    SetXAngle(param->xAngle);
    SetYAngle(param->yAngle);
    SetIsOrtho(param->isOrtho);
    SetScale(param->scale);
    SetXTranslation(param->xTranslation);
    SetYTranslation(param->yTranslation);
    SetLuminance(param->ambientStrength);
    SetContrast(param->contrast);
}

X_COLUMN_SETTER(XDoorWindowImgEntity, SetDoorWindowId, const QString&, doorWindowId_, "door_window_id")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetSort, int, sort_, "sort")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetShowType, int, showType_, "show_type")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetXAngle, double, xAngle_, "x_angle")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetYAngle, double, yAngle_, "y_angle")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetIsOrtho, bool, isOrtho_, "is_ortho")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetScale, double, scale_, "scale")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetXTranslation, double, xTranslation_, "x_translation")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetYTranslation, double, yTranslation_, "y_translation")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetLuminance, double, luminance_, "luminance")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetContrast, double, contrast_, "contrast")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetGroupIndex, int, groupIndex_, "group_index")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetGroupSort, int, groupSort_, "group_sort")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetWidthScale, double, widthScale_, "width_scale")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetHeightScale, double, heightScale_, "height_scale")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetSymmetricType, int, symmetricType_, "symmetric_type")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetImgX, double, imgX_, "img_x")
X_COLUMN_SETTER(XDoorWindowImgEntity, SetImgY, double, imgY_, "img_y")

} // namespace qav::entity::doorwindow
