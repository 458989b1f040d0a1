// Off-screen renderer of a window type into a picture.
#pragma once
#include "api_cpp/ui/opengl/x_opengl_functions.h"
#include <QImage>
#include <QMutex>
#include <QOffscreenSurface>
#include <atomic>
#include <functional>

class QOpenGLContext;
class QOpenGLFramebufferObject;
class QScreen;

namespace qav::core {
class XInfo;
}
namespace qav::entity::doorwindow {
class XWindowTypeEntity;
}

namespace qav::ui::custom {

// Draws a window type into a 4-sample frame buffer of its own off-screen OpenGL context, resolves it
// into a single-sample one and hands the picture back as a QImage (row 0 at the top), with the
// core's painter overlay over it. The camera frames the drawing and then applies the picture
// settings of the view parameters (scale, angles, translations, orthographic or perspective).
// A window type whose current-is-left-or-right flag is set is drawn mirrored about x = 0.
class QAV_CORE_API XOpenglEs20Image : public QOffscreenSurface, public XOpenglFunctions
{
    Q_OBJECT
public:
    explicit XOpenglEs20Image(QScreen* screen = nullptr);
    ~XOpenglEs20Image() override;

    // Only the pointer is kept; the caller keeps the window type alive while drawing.
    void SetWindowTypeEntity(qav::entity::doorwindow::XWindowTypeEntity* entity) { windowTypeEntity = entity; }
    qav::entity::doorwindow::XWindowTypeEntity* GetWindowTypeEntity() const { return windowTypeEntity; }
    // Draws the window type at exactly `size` pixels. False, with the reason in `info` and `image`
    // left as it was, when there is no window type, the size is empty, the context cannot be used,
    // a frame buffer is not valid, the drawing fails or the picture cannot be read back.
    bool GetImage(QImage& image, const QSize& size, qav::core::XInfo& info);
    // Both hands of the window type side by side in one scene at exactly `size` pixels: the
    // mirrored hand on the left, the plain hand on the right, a tenth of a hand's width apart, each
    // with its caption (when not empty) above it. One camera frames the pair, so that zoom and pan
    // move both hands together and the gap scales with them: the hands never overlap. The pair is
    // framed smaller than one hand alone; its dimensions (texts, offsets, gaps, arrows) and the
    // captions are drawn larger in the model by as much, so that they keep the pixel size and the
    // layout of one hand's picture of `size`. The window type's left/right flag and the view
    // parameters are restored. Fails as GetImage does.
    bool GetPairImage(QImage& image, const QSize& size, const QString& leftCaption, const QString& rightCaption,
                      qav::core::XInfo& info);

    // (Re)creates the frame buffers for that size and fits the camera to it.
    void resize(const QSize& size);
    void resize(int width, int height) { resize(QSize(width, height)); }

    // The frame buffers in use (null before the first picture); for callers that share them.
    QOpenGLFramebufferObject* GetMultisampleFbo() const { return multisampleFbo; }
    QOpenGLFramebufferObject* GetResolveFbo() const { return resolveFbo; }

public slots:
    // Draws one frame into the current frame buffers.
    void render();
    void TurnTexturesReadable(const QSize& size);
    // Posts one update request unless one is already pending; `render` clears the mark.
    void update();

protected:
    virtual void initializeGL();
    virtual void resizeGL(const QSize& size);
    virtual void paintGL();

private:
    using ItemSource = std::function<bool(QVector<XOpenglVerticesItem*>&, QVector<XOpenglTexturesItem*>&,
                                          qav::core::XInfo&)>;
    // Draws the items `items` hands over (owned from then on) at `size` into `image`.
    bool Draw(QImage& image, const QSize& size, qav::core::XInfo& info, const ItemSource& items);
    // The window type's items in one hand (mirrored about x = 0 for the mirrored one); the
    // window type's left/right flag is left at that hand.
    bool HandItems(bool mirrored, QVector<XOpenglVerticesItem*>& vertices, QVector<XOpenglTexturesItem*>& textures,
                   qav::core::XInfo& info);
    // False when the context cannot be made current or a frame buffer is not valid.
    bool InitFBO(const QSize& size);
    void DeleteFbos();
    QImage FBOToImage();
    // Frames the scene box and applies the picture settings of the view parameters.
    void ResetView();

    bool isInitialized = false;
    std::atomic<bool> isUpdatePending{false};
    QMutex renderMutex;
    QOpenGLContext* context = nullptr;                  // owned (child)
    QOpenGLFramebufferObject* multisampleFbo = nullptr; // owned
    QOpenGLFramebufferObject* resolveFbo = nullptr;     // owned
    qav::entity::doorwindow::XWindowTypeEntity* windowTypeEntity = nullptr; // not owned
};

} // namespace qav::ui::custom
