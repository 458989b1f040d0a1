// Colours and line width shared by the dimension tags.
#include "api_cpp/entity/doorwindow/x_tag_draw_style.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"

namespace qav::entity::doorwindow {

// Fills the style from the view's parameters and tells the caller whether to draw the tag. An
// amount below 1 counts as hidden, just like a cleared show flag. A null param gives false before
// style is touched, so callers can use param freely after a true result.
bool XTagDrawStyle::Make(const qav::core::XOpenglBaseEntity& tag, const qav::core::XOpenglParam* param,
                         XTagDrawStyle& style)
{
    if (!param)
        return false;
    style.lineColor = param->borderColor;
    style.textColor = param->tagTextColor;
    style.lineWidth = float(param->tagLineWidth);
    if (!tag.GetIsShow() || tag.GetAmound() < 1) {
        if (!param->isShowHidden)
            return false;
        style.lineColor.setAlpha(param->hiddenAlpha);
        style.textColor.setAlpha(param->hiddenAlpha);
    }
    if (param->isHighlight) {
        style.lineColor = param->highlightColor;
        style.lineWidth = float(param->highlightLineWidth);
    }
    return true;
}

} // namespace qav::entity::doorwindow
