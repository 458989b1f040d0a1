// Common part of the items that drawables hand to the OpenGL views.
#include "api_cpp/ui/opengl/x_opengl_item_base.h"

namespace qav::ui::custom {

XOpenglItemBase::~XOpenglItemBase() = default;

} // namespace qav::ui::custom
