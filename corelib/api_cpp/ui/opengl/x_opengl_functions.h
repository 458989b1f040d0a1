// The rendering core shared by every OpenGL view.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include <QOpenGLFunctions>

class QObject;

namespace qav::ui::custom {

// Owns a view's parameters (colours, line widths, matrices) next to the GL function table. So far
// only what the off-screen window-type renderer needs of it.
class QAV_CORE_API XOpenglFunctions : public QOpenGLFunctions
{
public:
    explicit XOpenglFunctions(QObject* parent);
    virtual ~XOpenglFunctions();
    XOpenglFunctions(const XOpenglFunctions&) = delete;
    XOpenglFunctions& operator=(const XOpenglFunctions&) = delete;

    XOpenglParam* GetOpenglParam() const { return openglParam_; }

private:
    XOpenglParam* openglParam_; // owned
};

} // namespace qav::ui::custom
