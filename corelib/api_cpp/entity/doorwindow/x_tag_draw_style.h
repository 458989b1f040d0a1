// Colours and line width shared by the dimension tags.
#pragma once
#include "api_cpp/entity/x_opengl_base_entity.h"
#include <QColor>

namespace qav::entity::doorwindow {

// The drawing contract of a dimension: the line in the entity colour (highlight colour when
// highlighted), the text in the dimension text colour, both faded for a hidden tag.
struct QAV_CORE_API XTagDrawStyle
{
    QColor lineColor;
    QColor textColor;
    float lineWidth = 1.0f;

    // False when the tag is hidden and the view does not draw hidden entities.
    static bool Make(const qav::core::XOpenglBaseEntity& tag, const qav::core::XOpenglParam* param,
                     XTagDrawStyle& style);
};

} // namespace qav::entity::doorwindow
