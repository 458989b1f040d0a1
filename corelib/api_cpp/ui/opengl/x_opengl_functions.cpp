// The rendering core shared by every OpenGL view.
#include "api_cpp/ui/opengl/x_opengl_functions.h"

namespace qav::ui::custom {

XOpenglFunctions::XOpenglFunctions(QObject* parent) : openglParam_(new XOpenglParam) { Q_UNUSED(parent) }

XOpenglFunctions::~XOpenglFunctions() { delete openglParam_; }

} // namespace qav::ui::custom
