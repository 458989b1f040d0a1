// Off-screen renderer of a window type into a picture.
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_buffer_object.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QCoreApplication>
#include <QEvent>
#include <QMutexLocker>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace qav::ui::custom {

using qav::core::XInfo;

namespace {

#ifndef GL_READ_FRAMEBUFFER
// Renders a window type to a QImage without a visible window. GetImage and GetPairImage each hand
// Draw a function that makes the items; Draw checks the input, prepares the frame buffers, takes
// over the items, renders, reads the pixels back and paints the 2-D layer on top. Rendering goes
// to a multisampled buffer that is resolved into a plain one for reading. The window type's hand
// flag and the view parameters are shared state that is changed while a picture is made, so one
// renderer can make only one picture at a time.
#define GL_READ_FRAMEBUFFER 0x8CA8
#endif
#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif
#ifndef GL_RGBA8
#define GL_RGBA8 0x8058
#endif

// Rounds both to hundredths before comparing: 0.004 equals 0, but 0.004 and 0.006 differ, as they
// round to 0.00 and 0.01.
bool EqualTo2Decimals(double a, double b) { return std::llround(a * 100.0) == std::llround(b * 100.0); }

void Fail(XInfo& info, const QString& text)
{
    info.Append(text);
    info.SetError();
}

} // namespace

// The surface has to be created before the context can be made current on it, and the GL functions
// can be resolved only in a current context. A failure is just logged here; Draw reports it later
// through its own checks.
XOpenglEs20Image::XOpenglEs20Image(QScreen* screen) : QOffscreenSurface(screen), XOpenglFunctions(this)
{
    setFormat(QSurfaceFormat::defaultFormat());
    isUpdatePending = false;
    create();
    context = new QOpenGLContext(this);
    context->setFormat(format());
    if (!context->create())
        X_LOG_INFO << QStringLiteral("XOpenglEs20Image::XOpenglEs20Image上下文创建失败");
    if (!context->makeCurrent(this))
        X_LOG_INFO << QStringLiteral("XOpenglEs20Image::XOpenglEs20Image上下文make失败");
    else
        initializeOpenGLFunctions();
}

// GL objects must be freed while their context is current, and the context goes before the surface
// it was current on.
XOpenglEs20Image::~XOpenglEs20Image()
{
    const bool current = context->isValid() && context->makeCurrent(this);
    Destroy();
    DeleteFbos();
    if (current)
        context->doneCurrent();
    delete context;
    context = nullptr;
    destroy();
}

// Needs the context current. The pointers become null, so InitFBO can call it before there are any
// buffers.
void XOpenglEs20Image::DeleteFbos()
{
    if (resolveFbo) {
        resolveFbo->release();
        delete resolveFbo;
        resolveFbo = nullptr;
    }
    if (multisampleFbo) {
        multisampleFbo->release();
        delete multisampleFbo;
        multisampleFbo = nullptr;
    }
}

// Makes the context current and leaves it so, which Draw relies on for initializeGL. Buffers of
// the same size are reused; another size replaces both.
bool XOpenglEs20Image::InitFBO(const QSize& size)
{
    if (!context->isValid() || !context->makeCurrent(this))
        return false;
    if (resolveFbo && resolveFbo->size() == size)
        return resolveFbo->isValid() && multisampleFbo && multisampleFbo->isValid();
    DeleteFbos();
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setMipmap(true);
    format.setSamples(4);
    format.setTextureTarget(GL_TEXTURE_2D);
    multisampleFbo = new QOpenGLFramebufferObject(size, format);
    // glReadPixels cannot read a multisampled buffer, so a second one without samples receives the
    // resolved pixels. Its other settings stay equal because render also blits depth and stencil,
    // which needs matching formats.
    format.setSamples(0);
    resolveFbo = new QOpenGLFramebufferObject(size, format);
    return multisampleFbo->isValid() && resolveFbo->isValid();
}

void XOpenglEs20Image::resize(const QSize& size)
{
    QMutexLocker lock(&renderMutex);
    if (size.isEmpty() || !InitFBO(size))
        return;
    resizeGL(size);
}

// The function runs only after Draw has found a window type, so it can use the pointer without a
// check.
bool XOpenglEs20Image::GetImage(QImage& image, const QSize& size, XInfo& info)
{
    return Draw(image, size, info, [this](QVector<XOpenglVerticesItem*>& vertices, QVector<XOpenglTexturesItem*>& textures,
                                          XInfo& out) {
        return HandItems(windowTypeEntity->GetCurIsLeftOrRight(), vertices, textures, out);
    });
}

// Appends the items of one hand to the caller's lists, which then own them; on failure it deletes
// what it made and leaves those lists unchanged. The flag stays at `mirrored` afterwards, so a
// caller asking for another hand has to restore it.
bool XOpenglEs20Image::HandItems(bool mirrored, QVector<XOpenglVerticesItem*>& vertices,
                                 QVector<XOpenglTexturesItem*>& textures, XInfo& info)
{
    // Nested symmetric models take their hand from the flag while the items are made.
    windowTypeEntity->SetCurIsLeftOrRight(mirrored);
    QVector<XOpenglVerticesItem*> v;
    QVector<XOpenglTexturesItem*> t;
    if (!windowTypeEntity->GetOpenglVerticesAndTexturesList(GetOpenglParam(), v, t, info)) {
        qDeleteAll(v);
        qDeleteAll(t);
        return false;
    }
    if (mirrored) {
        for (XOpenglVerticesItem* item : qAsConst(v))
            item->MirrorY(0.0f);
        for (XOpenglTexturesItem* item : qAsConst(t))
            item->MirrorY(0.0f);
    }
    vertices += v;
    textures += t;
    return true;
}

namespace {
// The box (min x, y, z, max x, y, z) of the items; empty without a drawn vertex.
QVector<float> BoxOf(const QVector<XOpenglVerticesItem*>& vertices, const QVector<XOpenglTexturesItem*>& textures)
{
    QVector<float> box;
    for (const XOpenglVerticesItem* item : vertices)
        XOpenglBufferObject::Widen(box, item->GetMinAndMax());
    for (const XOpenglTexturesItem* item : textures)
        XOpenglBufferObject::Widen(box, item->GetMinAndMax());
    return box;
}

// `caption` in the dimension font at the dimension texts' size, centred over the box and a text
// gap above it, facing the front (a second quad for the back).
void AppendCaption(const QString& caption, const XOpenglParam& param, const QVector<float>& box,
                   QVector<XOpenglTexturesItem*>& textures)
{
    if (caption.isEmpty() || box.size() != 6)
        return;
    auto* front = new XOpenglTexturesItem(caption, param.tagFont, param.tagTextColor, QColor(0, 0, 0, 0), nullptr);
    auto* back = new XOpenglTexturesItem(front->GetImage(), nullptr);
    const float w = float(front->GetImageWidth() * param.tagTextScale);
    const float h = float(front->GetImageHeight() * param.tagTextScale);
    // For a box from x = 0 to 1000 and a text 200 wide, left is 400.
    const float left = (box[0] + box[3] - w) / 2.0f;
    const float bottom = box[4] + float(param.tagTextGap);
    const float z = box[5];
    front->AppendVertices(left, bottom + h, z, 0, 0, 0)->AppendVertices(left, bottom, z, 0, 1, 0);
    front->AppendVertices(left + w, bottom, z, 1, 1, 0)->AppendVertices(left + w, bottom + h, z, 1, 0, 0);
    // Opposite winding and swapped horizontal texture coordinates make this quad read correctly
    // from behind. With face culling on, only one of the two quads shows at a time.
    back->AppendVertices(left, bottom, z, 1, 1, 0)->AppendVertices(left, bottom + h, z, 1, 0, 0);
    back->AppendVertices(left + w, bottom + h, z, 0, 0, 0)->AppendVertices(left + w, bottom, z, 0, 1, 0);
    textures << front << back;
}
} // namespace

// Builds the plain hand with the right caption and the mirrored hand with the left one, then moves
// the latter to the left side. It first measures one hand alone, so that texts and dimension lines
// can grow by as much as the pair shrinks in the picture.
bool XOpenglEs20Image::GetPairImage(QImage& image, const QSize& size, const QString& leftCaption,
                                    const QString& rightCaption, XInfo& info)
{
    if (!windowTypeEntity || size.isEmpty())
        return GetImage(image, size, info); // refused there with its reason
    XOpenglParam* param = GetOpenglParam();
    const bool flag = windowTypeEntity->GetCurIsLeftOrRight();
    // The annotations in model units: the dimension texts, their lines' offsets, gaps and arrows.
    struct Annotation
    {
        double* value;
        double original;
    };
    // Each scaling starts from the stored original, so the rounds do not multiply: 1.4 after 1.2
    // gives 1.4 times the size, not 1.68.
    const QVector<Annotation> annotations{{&param->tagTextScale, param->tagTextScale},
                                          {&param->tagTextGap, param->tagTextGap},
                                          {&param->tagDefaultOffset, param->tagDefaultOffset},
                                          {&param->tagStartOffset, param->tagStartOffset},
                                          {&param->tagExtendLength, param->tagExtendLength},
                                          {&param->tagArrowSize, param->tagArrowSize}};
    const auto annotate = [&annotations](double scale) {
        for (const Annotation& a : annotations)
            *a.value = a.original * scale;
    };
    using Vertices = QVector<XOpenglVerticesItem*>;
    using Textures = QVector<XOpenglTexturesItem*>;
    // One hand with its annotations `scale` times their size and its caption; its box.
    const auto hand = [&](bool mirrored, double scale, const QString& caption, Vertices& v, Textures& t,
                          QVector<float>& box, XInfo& out) {
        annotate(scale);
        if (!HandItems(mirrored, v, t, out))
            return false;
        AppendCaption(caption, *param, BoxOf(v, t), t);
        box = BoxOf(v, t);
        return true;
    };
    const bool drawn = Draw(image, size, info, [&](Vertices& vertices, Textures& textures, XInfo& out) {
        Vertices v;
        Textures t;
        Vertices mv;
        Textures mt;
        // Draw frees only what is in its own lists, which these items join at the very end; until
        // then each early return must free them here. Clearing the lists lets the next round fill
        // them again and makes a repeated discard harmless.
        const auto discard = [&]() {
            qDeleteAll(v);
            qDeleteAll(t);
            qDeleteAll(mv);
            qDeleteAll(mt);
            v.clear();
            t.clear();
            mv.clear();
            mt.clear();
        };
        // One hand as its own picture frames it: the height of the world that picture shows.
        QVector<float> box;
        if (!hand(false, 1.0, QString(), v, t, box, out)) {
            discard();
            return false;
        }
        discard();
        if (box.size() != 6)
            return true; // nothing drawn: an empty picture, as one hand gives
        const float aspect = float(size.width()) / float(size.height());
        // The shown height is the box height, or the width divided by the aspect if that is
        // larger.
        const float alone = qMax((box[3] - box[0]) / aspect, box[4] - box[1]);
        // With the other hand, the gap and the captions the picture shows more of the world; the
        // annotations grow by as much, which widens the pair again: two rounds settle it.
        double scale = 1.0;
        float gap = 0.0f;
        for (int round = 0; round < 2 && alone > 0.0f; ++round) {
            gap = (box[3] - box[0]) / 10.0f;
            // In a square picture, a box 1000 wide and 1500 high has alone = 1500; the pair needs
            // 2 * 1000 + 100 = 2100, so the scale is 1.4.
            scale = double(qMax((2.0f * (box[3] - box[0]) + gap) / aspect, box[4] - box[1]) / alone);
            discard();
            if (!hand(false, scale, rightCaption, v, t, box, out)) {
                discard();
                return false;
            }
        }
        QVector<float> mirroredBox;
        // Uses the scale of the last round, so both hands carry annotations of one size. Its box
        // is measured separately, since a longer caption can make it wider.
        if (!hand(true, scale, leftCaption, mv, mt, mirroredBox, out)) {
            discard();
            return false;
        }
        if (box.size() == 6 && mirroredBox.size() == 6) {
            // The mirrored hand moves left until the gap lies between its right edge and the plain
            // hand's left edge.
            const float shift = box[0] - gap - mirroredBox[3];
            for (XOpenglVerticesItem* item : qAsConst(mv))
                item->Translate(shift, 0.0f, 0.0f);
            for (XOpenglTexturesItem* item : qAsConst(mt))
                item->Translate(shift, 0.0f, 0.0f);
        }
        vertices << mv << v;
        textures << mt << t;
        return true;
    });
    // Runs after Draw on success and failure alike, and not earlier, because the 2-D painting in
    // Draw may still read the scaled values. A factor of 1.0 gives back the exact originals.
    annotate(1.0);
    windowTypeEntity->SetCurIsLeftOrRight(flag);
    return drawn;
}

// Common path of both pictures. The checks run from the cheapest to those that touch GL, and
// `image` is assigned only at the end, so a failure leaves the caller's picture as it was.
bool XOpenglEs20Image::Draw(QImage& image, const QSize& size, XInfo& info, const ItemSource& items)
{
    if (!windowTypeEntity) {
        info.Append(qav::core::XLanguageContentType(10084));
        info.SetError();
        return false;
    }
    // A frame buffer of no pixels is never complete: the scale editors allow 0, so this is an
    // ordinary input, refused before the GL is touched.
    if (size.isEmpty()) {
        Fail(info, QStringLiteral("图片尺寸无效：%1×%2").arg(size.width()).arg(size.height()));
        return false;
    }
    if (!context->isValid()) {
        Fail(info, QStringLiteral("OpenGL上下文不可用，无法生成图片"));
        return false;
    }
    if (!InitFBO(size)) {
        Fail(info, QStringLiteral("帧缓冲区无效，无法生成%1×%2的图片").arg(size.width()).arg(size.height()));
        return false;
    }
    // Done once per renderer, at the first picture, in the context that InitFBO has just made
    // current.
    if (!isInitialized) {
        isInitialized = true;
        initializeGL();
    }
    XOpenglParam* param = GetOpenglParam();
    const bool showHidden = param->isShowHidden;
    // Held at false while the items are made and handed over; both ways out put the old value
    // back.
    param->isShowHidden = false;
    QVector<XOpenglVerticesItem*> vertices;
    QVector<XOpenglTexturesItem*> textures;
    if (!items(vertices, textures, info)) {
        qDeleteAll(vertices);
        qDeleteAll(textures);
        param->isShowHidden = showHidden;
        return false;
    }
    // Asked for again because items() has run code outside this class since InitFBO.
    context->makeCurrent(this);
    SetEntityItemList(vertices);
    SetEntityTexturesItemList(textures);
    param->isShowHidden = showHidden;
    // Has to follow the hand-over, since it reads the texture list back, and precede render, which
    // draws the turned copies.
    TurnTexturesReadable(size);
    render();
    QImage picture = FBOToImage();
    if (picture.isNull()) {
        Fail(info, QStringLiteral("无法读取帧缓冲区的图片"));
        return false;
    }
    {
        // The inner block ends the painter before the picture is assigned; a QImage should not be
        // shared while it is being painted on.
        QPainter painter(&picture);
        UpdatePainter(painter, size);
    }
    image = picture;
    return true;
}

// A picture is seen from one side only: every text (a dimension, a label) is turned to read as
// drawn from there, whichever face of it the view shows and however the copy was mirrored. The
// view is the one render() sets up for the same items.
void XOpenglEs20Image::TurnTexturesReadable(const QSize& size)
{
    // Sets viewport, camera and projection first, so that the matrix read next belongs to these
    // items and this size.
    resizeGL(size);
    const QMatrix4x4 pvm = GetOpenglParam()->GetPVMMatrix();
    QVector<XOpenglTexturesItem*> turned;
    bool changed = false;
    for (const XOpenglTexturesItem* item : GetTexturesItemList()) {
        XOpenglTexturesItem* copy = item->Clone();
        // TurnReadable stands first in the expression on purpose: with `changed ||` in front,
        // short-circuiting would skip every text after the first turned one.
        changed = copy->TurnReadable(pvm) || changed;
        turned.append(copy);
    }
    // The copies replace the list only if at least one was turned; otherwise they are deleted and
    // the current items stay in use.
    if (changed)
        SetEntityTexturesItemList(turned);
    else
        qDeleteAll(turned);
}

// Draws into the multisampled buffer and resolves it into the plain one. The context is released
// at the end, so FBOToImage has to make it current again.
void XOpenglEs20Image::render()
{
    QMutexLocker lock(&renderMutex);
    if (multisampleFbo && resolveFbo && context->makeCurrent(this)) {
        resizeGL(multisampleFbo->size());
        multisampleFbo->bind();
        paintGL();
        // Depth and stencil can only be blitted with GL_NEAREST, and a multisampled source needs
        // equal rectangles, which the shared size gives.
        QOpenGLFramebufferObject::blitFramebuffer(resolveFbo, multisampleFbo,
                                                  GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                                                  GL_NEAREST);
        context->doneCurrent();
    }
    // Cleared even when nothing was drawn, or update would post no further event.
    isUpdatePending = false;
}

// Merges requests: three calls before the next render post one event, because only the call that
// turns the flag from false to true posts.
void XOpenglEs20Image::update()
{
    bool expected = false;
    if (isUpdatePending.compare_exchange_strong(expected, true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
}

// Returns a null image when there is no buffer, no current context or an unsupported format; Draw
// turns that into an error.
QImage XOpenglEs20Image::FBOToImage()
{
    QMutexLocker lock(&renderMutex);
    QImage image;
    if (!resolveFbo || !context->makeCurrent(this))
        return image;
    context->functions()->glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo->handle());
    const GLenum format = resolveFbo->format().internalTextureFormat();
    const QSize size = resolveFbo->size();
    if (format == GL_RGBA || format == GL_RGBA8) {
        // Four bytes per pixel leave no padding between QImage rows, so glReadPixels can fill the
        // whole image in one call.
        image = QImage(size, QImage::Format_RGBA8888_Premultiplied);
        glReadPixels(0, 0, size.width(), size.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    } else if (format == GL_BGRA) {
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        glReadPixels(0, 0, size.width(), size.height(), GL_BGRA, GL_UNSIGNED_BYTE, image.bits());
    } else {
        X_LOG_DEBUG << "XOpenglEs20Image::grabFramebuffer() - Unsupported framebuffer format" << format << "!";
    }
    context->functions()->glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo->handle());
    context->doneCurrent();
    // GL delivers the bottom row first while QImage starts at the top, hence the vertical flip. A
    // null image stays null.
    return image.mirrored(false, true);
}

void XOpenglEs20Image::initializeGL()
{
    // The picture is read back as premultiplied: so is the background. A transparent white
    // background kept as white would leave every smoothed edge of a line or a text lighter than
    // white where the picture is laid over its window, a light outline beside each stroke that
    // reads as a second stroke.
    const QColor& c = GetOpenglParam()->clearColor;
    const float alpha = float(c.alphaF());
    // White at alpha 0.5 clears to 0.5 in all four channels, and at alpha 0 to all zeros.
    glClearColor(float(c.redF()) * alpha, float(c.greenF()) * alpha, float(c.blueF()) * alpha, alpha);
    glEnable(GL_CULL_FACE);
    InitOpengl();
}

void XOpenglEs20Image::paintGL() { Paint(); }

// Needs a current context and a height above 0. The size is stored before ResetView, which derives
// the aspect from it.
void XOpenglEs20Image::resizeGL(const QSize& size)
{
    glViewport(0, 0, size.width(), size.height());
    GetOpenglParam()->viewSize = size;
    ResetView();
}

// Derives the camera afresh from the items' box: frame the box, pan, rotate about the view centre,
// zoom, then build the projection. Each step works on the eye and centre left by the one before,
// so the order matters.
void XOpenglEs20Image::ResetView()
{
    XOpenglParam& p = *GetOpenglParam();
    const float aspect = float(p.viewSize.width()) / float(p.viewSize.height());
    QVector<float> b = GetMinAndMax();
    // Without items a default box keeps the sizes below from being zero.
    if (b.size() != 6)
        b = {0, 0, 0, 1500, 1500, 1500};
    const float w = b[3] - b[0];
    const float h = b[4] - b[1];
    // Fits the width first, then the height if it would be cut off. A 1000 by 1500 box in an 800
    // by 400 picture gives 1000 by 500, too low for 1500, so it becomes 3000 by 1500.
    p.viewWorldSize = QSizeF(std::trunc(w), std::trunc(w / aspect));
    if (h > p.viewWorldSize.height())
        p.viewWorldSize = QSizeF(std::trunc(h * aspect), std::trunc(h));
    const QVector2D c(b[0] + w / 2.0f, b[1] + h / 2.0f);
    QVector3D eye(c.x(), c.y(), float(p.viewWorldSize.height()));
    QVector3D centre(c.x(), c.y(), 0.0f);
    QVector3D up(0, 1, 0);
    p.lightPosition = eye;
    p.eyeDistance = p.viewWorldSize.height();

    // Pan by whole pixels of the picture at the centre's distance.
    const QVector3D d = (centre - eye).normalized();
    const QVector3D r = QVector3D::crossProduct(d, up).normalized();
    const QVector3D u = QVector3D::crossProduct(r, d).normalized();
    // World units per pixel: at distance 1000, with a half-angle tangent of 0.5 and 500 pixels of
    // height, one pixel is 2 units. An xTranslation of 10 then moves the eye 20 units left, and
    // the drawing appears further right.
    const float pixel = std::tan(qDegreesToRadians(p.fieldOfView / 2.0f)) * 2.0f * (centre - eye).length() /
                        float(p.viewSize.height());
    const QVector3D shift = -r * (pixel * float(p.xTranslation)) + u * (pixel * float(p.yTranslation));
    eye += shift;
    centre += shift;

    // At an x angle of -90 the view looks straight along -y. An up vector on that same axis would
    // leave the view direction without a defined roll, so -z takes its place.
    up = EqualTo2Decimals(p.xAngle, -90.0) && EqualTo2Decimals(p.yAngle, 0.0) ? QVector3D(0, 0, -1)
                                                                               : QVector3D(0, 1, 0);
    // eyeDistance is the distance from eye to centre, so the pivot is the panned centre: the eye
    // circles it while the centre stays put.
    const QVector3D pivot = eye + (centre - eye).normalized() * float(p.eyeDistance);
    QMatrix4x4 m;
    m.translate(pivot);
    m.rotate(float(p.xAngle), 1, 0, 0);
    m.rotate(float(p.yAngle), 0, 1, 0);
    // The matrix applies its last step first: move the pivot to the origin, turn about y, then
    // about x, and move back.
    m.translate(-pivot);
    eye = m.map(eye);
    centre = m.map(centre);

    // A scale of 0.5 at distance 1500 moves the eye 750 forward; a scale of 2 moves it 1500 back.
    const float s = float((1.0 - p.scale) * p.eyeDistance);
    if (!EqualTo2Decimals(s, 0.0)) {
        const QVector3D dir = (centre - eye).normalized();
        const float dist = (eye - centre).length();
        const QVector3D oldEye = eye;
        eye = oldEye + dir * s;
        // The centre moves along by the same step, so the view direction and the distance to it
        // are kept.
        centre = oldEye + dir * (s + dist);
    }
    p.eye = eye;
    p.centre = centre;
    p.up = up;
    p.UpdateViewMatrix();
    p.projectionMatrix.setToIdentity();
    if (p.isOrtho) {
        // Distance does not change sizes in an orthographic view, so the visible extent is scaled
        // instead: 0.5 shows half the width and height.
        p.viewWorldSize *= p.scale;
        const float vw = float(p.viewWorldSize.width());
        const float vh = float(p.viewWorldSize.height());
        // The depth range reaches behind the eye as well, so items there are not clipped.
        p.projectionMatrix.ortho(-vw / 2, vw / 2, -vh / 2, vh / 2, -300000.0f, 300000.0f);
    } else {
        p.projectionMatrix.perspective(p.fieldOfView, float(p.viewWorldSize.width() / p.viewWorldSize.height()),
                                       0.1f, 300000.0f);
    }
}

} // namespace qav::ui::custom
