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
#define GL_READ_FRAMEBUFFER 0x8CA8
#endif
#ifndef GL_BGRA
#define GL_BGRA 0x80E1
#endif
#ifndef GL_RGBA8
#define GL_RGBA8 0x8058
#endif

bool EqualTo2Decimals(double a, double b) { return std::llround(a * 100.0) == std::llround(b * 100.0); }

void Fail(XInfo& info, const QString& text)
{
    info.Append(text);
    info.SetError();
}

} // namespace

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

bool XOpenglEs20Image::GetImage(QImage& image, const QSize& size, XInfo& info)
{
    return Draw(image, size, info, [this](QVector<XOpenglVerticesItem*>& vertices, QVector<XOpenglTexturesItem*>& textures,
                                          XInfo& out) {
        return HandItems(windowTypeEntity->GetCurIsLeftOrRight(), vertices, textures, out);
    });
}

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

// `caption` as a text of the dimension font, `scale` model units a texture pixel, centred over the
// box and a text gap above it, facing the front (a second quad for the back).
void AppendCaption(const QString& caption, const XOpenglParam& param, double scale, const QVector<float>& box,
                   QVector<XOpenglTexturesItem*>& textures)
{
    if (caption.isEmpty() || box.size() != 6)
        return;
    auto* front = new XOpenglTexturesItem(caption, param.tagFont, param.tagTextColor, QColor(0, 0, 0, 0), nullptr);
    auto* back = new XOpenglTexturesItem(front->GetImage(), nullptr);
    const float w = float(front->GetImageWidth() * scale);
    const float h = float(front->GetImageHeight() * scale);
    const float left = (box[0] + box[3] - w) / 2.0f;
    const float bottom = box[4] + float(param.tagTextGap * scale);
    const float z = box[5];
    front->AppendVertices(left, bottom + h, z, 0, 0, 0)->AppendVertices(left, bottom, z, 0, 1, 0);
    front->AppendVertices(left + w, bottom, z, 1, 1, 0)->AppendVertices(left + w, bottom + h, z, 1, 0, 0);
    back->AppendVertices(left, bottom, z, 1, 1, 0)->AppendVertices(left, bottom + h, z, 1, 0, 0);
    back->AppendVertices(left + w, bottom + h, z, 0, 0, 0)->AppendVertices(left + w, bottom, z, 0, 1, 0);
    textures << front << back;
}
} // namespace

bool XOpenglEs20Image::GetPairImage(QImage& image, const QSize& size, const QString& leftCaption,
                                    const QString& rightCaption, XInfo& info)
{
    if (!windowTypeEntity || size.isEmpty())
        return GetImage(image, size, info); // refused there with its reason
    XOpenglParam* param = GetOpenglParam();
    const bool flag = windowTypeEntity->GetCurIsLeftOrRight();
    const double textScale = param->tagTextScale;
    const auto restore = [&]() {
        windowTypeEntity->SetCurIsLeftOrRight(flag);
        param->tagTextScale = textScale;
    };
    const bool drawn = Draw(image, size, info, [&](QVector<XOpenglVerticesItem*>& vertices,
                                                   QVector<XOpenglTexturesItem*>& textures, XInfo& out) {
        // One hand as its own picture would frame it: the height of the world the picture shows.
        QVector<XOpenglVerticesItem*> v;
        QVector<XOpenglTexturesItem*> t;
        if (!HandItems(false, v, t, out))
            return false;
        const QVector<float> one = BoxOf(v, t);
        qDeleteAll(v);
        qDeleteAll(t);
        v.clear();
        t.clear();
        if (one.size() != 6)
            return true; // nothing drawn: an empty picture, as one hand gives
        const float aspect = float(size.width()) / float(size.height());
        const float w = one[3] - one[0];
        const float h = one[4] - one[1];
        const float gap = w / 10.0f;
        const float alone = qMax(w / aspect, h);
        const float pair = qMax((2.0f * w + gap) / aspect, h);
        if (alone > 0.0f)
            param->tagTextScale = textScale * double(pair / alone);

        QVector<XOpenglVerticesItem*> mv;
        QVector<XOpenglTexturesItem*> mt;
        if (!HandItems(false, v, t, out) || !HandItems(true, mv, mt, out)) {
            qDeleteAll(v);
            qDeleteAll(t);
            qDeleteAll(mv);
            qDeleteAll(mt);
            return false;
        }
        const QVector<float> plainBox = BoxOf(v, t);
        QVector<float> mirroredBox = BoxOf(mv, mt);
        if (plainBox.size() == 6 && mirroredBox.size() == 6) {
            // The mirrored hand moves left until the gap lies between its right edge and the plain
            // hand's left edge.
            const float shift = plainBox[0] - gap - mirroredBox[3];
            for (XOpenglVerticesItem* item : qAsConst(mv))
                item->Translate(shift, 0.0f, 0.0f);
            for (XOpenglTexturesItem* item : qAsConst(mt))
                item->Translate(shift, 0.0f, 0.0f);
            mirroredBox[0] += shift;
            mirroredBox[3] += shift;
        }
        AppendCaption(leftCaption, *param, param->tagTextScale, mirroredBox, mt);
        AppendCaption(rightCaption, *param, param->tagTextScale, plainBox, t);
        vertices << mv << v;
        textures << mt << t;
        return true;
    });
    restore();
    return drawn;
}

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
    if (!isInitialized) {
        isInitialized = true;
        initializeGL();
    }
    XOpenglParam* param = GetOpenglParam();
    const bool showHidden = param->isShowHidden;
    param->isShowHidden = false;
    QVector<XOpenglVerticesItem*> vertices;
    QVector<XOpenglTexturesItem*> textures;
    if (!items(vertices, textures, info)) {
        qDeleteAll(vertices);
        qDeleteAll(textures);
        param->isShowHidden = showHidden;
        return false;
    }
    context->makeCurrent(this);
    SetEntityItemList(vertices);
    SetEntityTexturesItemList(textures);
    param->isShowHidden = showHidden;
    TurnTexturesReadable(size);
    render();
    QImage picture = FBOToImage();
    if (picture.isNull()) {
        Fail(info, QStringLiteral("无法读取帧缓冲区的图片"));
        return false;
    }
    {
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
    resizeGL(size);
    const QMatrix4x4 pvm = GetOpenglParam()->GetPVMMatrix();
    QVector<XOpenglTexturesItem*> turned;
    bool changed = false;
    for (const XOpenglTexturesItem* item : GetTexturesItemList()) {
        XOpenglTexturesItem* copy = item->Clone();
        changed = copy->TurnReadable(pvm) || changed;
        turned.append(copy);
    }
    if (changed)
        SetEntityTexturesItemList(turned);
    else
        qDeleteAll(turned);
}

void XOpenglEs20Image::render()
{
    QMutexLocker lock(&renderMutex);
    if (multisampleFbo && resolveFbo && context->makeCurrent(this)) {
        resizeGL(multisampleFbo->size());
        multisampleFbo->bind();
        paintGL();
        QOpenGLFramebufferObject::blitFramebuffer(resolveFbo, multisampleFbo,
                                                  GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT,
                                                  GL_NEAREST);
        context->doneCurrent();
    }
    isUpdatePending = false;
}

void XOpenglEs20Image::update()
{
    bool expected = false;
    if (isUpdatePending.compare_exchange_strong(expected, true))
        QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest));
}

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
    return image.mirrored(false, true);
}

void XOpenglEs20Image::initializeGL()
{
    const QColor& c = GetOpenglParam()->clearColor;
    glClearColor(float(c.red() / 255.0), float(c.green() / 255.0), float(c.blue() / 255.0),
                 float(c.alpha() / 255.0));
    glEnable(GL_CULL_FACE);
    InitOpengl();
}

void XOpenglEs20Image::paintGL() { Paint(); }

void XOpenglEs20Image::resizeGL(const QSize& size)
{
    glViewport(0, 0, size.width(), size.height());
    GetOpenglParam()->viewSize = size;
    ResetView();
}

void XOpenglEs20Image::ResetView()
{
    XOpenglParam& p = *GetOpenglParam();
    const float aspect = float(p.viewSize.width()) / float(p.viewSize.height());
    QVector<float> b = GetMinAndMax();
    if (b.size() != 6)
        b = {0, 0, 0, 1500, 1500, 1500};
    const float w = b[3] - b[0];
    const float h = b[4] - b[1];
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
    const float pixel = std::tan(qDegreesToRadians(p.fieldOfView / 2.0f)) * 2.0f * (centre - eye).length() /
                        float(p.viewSize.height());
    const QVector3D shift = -r * (pixel * float(p.xTranslation)) + u * (pixel * float(p.yTranslation));
    eye += shift;
    centre += shift;

    up = EqualTo2Decimals(p.xAngle, -90.0) && EqualTo2Decimals(p.yAngle, 0.0) ? QVector3D(0, 0, -1)
                                                                               : QVector3D(0, 1, 0);
    const QVector3D pivot = eye + (centre - eye).normalized() * float(p.eyeDistance);
    QMatrix4x4 m;
    m.translate(pivot);
    m.rotate(float(p.xAngle), 1, 0, 0);
    m.rotate(float(p.yAngle), 0, 1, 0);
    m.translate(-pivot);
    eye = m.map(eye);
    centre = m.map(centre);

    const float s = float((1.0 - p.scale) * p.eyeDistance);
    if (!EqualTo2Decimals(s, 0.0)) {
        const QVector3D dir = (centre - eye).normalized();
        const float dist = (eye - centre).length();
        const QVector3D oldEye = eye;
        eye = oldEye + dir * s;
        centre = oldEye + dir * (s + dist);
    }
    p.eye = eye;
    p.centre = centre;
    p.up = up;
    p.UpdateViewMatrix();
    p.projectionMatrix.setToIdentity();
    if (p.isOrtho) {
        p.viewWorldSize *= p.scale;
        const float vw = float(p.viewWorldSize.width());
        const float vh = float(p.viewWorldSize.height());
        p.projectionMatrix.ortho(-vw / 2, vw / 2, -vh / 2, vh / 2, -300000.0f, 300000.0f);
    } else {
        p.projectionMatrix.perspective(p.fieldOfView, float(p.viewWorldSize.width() / p.viewWorldSize.height()),
                                       0.1f, 300000.0f);
    }
}

} // namespace qav::ui::custom
