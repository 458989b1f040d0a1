// Shared helpers of the drawable tests.
#include "tst_draw_support.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"

namespace qav::test {

XItems::~XItems()
{
    qDeleteAll(vertices);
    qDeleteAll(textures);
}

} // namespace qav::test
