// A bare GL view on the function core for the GL tests: world (0..100, 0..100) fills the window.
#pragma once
#include "api_cpp/ui/opengl/x_opengl_functions.h"
#include <QOpenGLWidget>
#include <QSurfaceFormat>

namespace qav::test {

// Joins a Qt GL widget to the drawing core, which receives the widget itself as its host. The
// constructor sets format, parameters and projection before any context exists; Qt then calls
// initializeGL, resizeGL and paintGL, which hand over to the core. The using lines make core
// members public for tests.
class XGlHost : public QOpenGLWidget, public qav::ui::custom::XOpenglFunctions
{
public:
    XGlHost() : XOpenglFunctions(this)
    {
        QSurfaceFormat format;
        format.setDepthBufferSize(24);
        format.setStencilBufferSize(8);
        setFormat(format);
        GetOpenglParam()->isShowLightPosition = false;
        GetOpenglParam()->isShowHorizon = false;
        GetOpenglParam()->projectionMatrix.ortho(0, 100, 0, 100, -10, 10);
        // At this size one world unit is one logical pixel, with y counted upwards.
        resize(100, 100);
    }
    // Releasing GL objects needs the context current, and the widget still exists here.
    ~XGlHost() override
    {
        makeCurrent();
        Destroy();
        doneCurrent();
    }

    using XOpenglFunctions::ClearAssemblyId;
    using XOpenglFunctions::ContainAssemblyById;
    using XOpenglFunctions::GetAllAssemblyItemList;
    using XOpenglFunctions::GetAuxiliaryItemList;
    using XOpenglFunctions::GetEntityItemList;
    using XOpenglFunctions::GetStaticItemList;
    using XOpenglFunctions::GetTexturesItemList;
    using XOpenglFunctions::SetAssemblyItemList;
    using XOpenglFunctions::SetAuxiliaryItemList;
    using XOpenglFunctions::SetEntityItemList;
    using XOpenglFunctions::SetEntityTexturesItemList;
    using XOpenglFunctions::SetStaticItemList;

    // Stays false until initializeGL has run and InitOpengl succeeded.
    bool linked = false;

protected:
    void initializeGL() override
    {
        // Resolves the GL entry points, so it precedes the first gl call.
        initializeOpenGLFunctions();
        glClearColor(1, 1, 1, 1);
        linked = InitOpengl();
    }
    void resizeGL(int w, int h) override { GetOpenglParam()->viewSize = QSize(w, h); }
    void paintGL() override { Paint(); }
};

} // namespace qav::test
