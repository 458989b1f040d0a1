// The interactive OpenGL widget every 3-D view of the system stands on: construction, camera,
// navigation and input dispatch. Picking and polar tracking, handle edits and the overlay live
// in the files beside this one.
#include "api_cpp/ui/opengl/x_opengl_widget.h"
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_draw_widget.h"
#include "api_cpp/ui/opengl/x_opengl_user_input_widget.h"
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QTimer>
#include <QWheelEvent>
#include <QtMath>

namespace qav::ui::custom {

using namespace qav::core;

// The format is set here because Qt reads it when it creates the context, before initializeGL
// runs. Both helper widgets are children of parent, not of this widget, so the destructor has to
// delete them itself.
XOpenGLWidget::XOpenGLWidget(QWidget* parent) : QOpenGLWidget(parent), XOpenglFunctions(this)
{
    QSurfaceFormat surface = format();
    surface.setSamples(4);
    surface.setDepthBufferSize(24);
    surface.setStencilBufferSize(8);
    setFormat(surface);
    drawWidget = new XOpenglDrawWidget(this, parent);
    inputWidget = new XOpenglUserInputWidget(parent);
    connect(inputWidget, &XOpenglUserInputWidget::Complete, this, &XOpenGLWidget::UserInput);
    connect(inputWidget, &XOpenglUserInputWidget::SendCancel, this, &XOpenGLWidget::UserInputCancel);
    connect(inputWidget, &XOpenglUserInputWidget::SendInfo, this, &XOpenGLWidget::SendCommandMsg);
    catchData = new XCatchData;
    catchData->catchType = CatchPoint;
    contextMenu = new QMenu(this);
    // Single-shot, and restarted by mouse moves, so it fires only once the cursor has rested for
    // 100 ms.
    highlightTimer = new QTimer(this);
    highlightTimer->setSingleShot(true);
    connect(highlightTimer, &QTimer::timeout, this, &XOpenGLWidget::OnHighlightTimeout);
    wheelTimer = new QTimer(this);
    wheelTimer->setSingleShot(true);
    connect(wheelTimer, &QTimer::timeout, this, &XOpenGLWidget::OnRetardWheelEventInitVertexNormalization);
    // Without tracking, Qt sends moves only while a button is down, and cursorPos, the pick ray
    // and cursorWorld are refreshed only on moves.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
}

XOpenGLWidget::~XOpenGLWidget()
{
    delete catchData;
    // The overlay and the input box are siblings under the parent; they go with this widget so
    // that none of them outlives the widget it paints for or reports to.
    delete drawWidget;
    delete inputWidget;
    // The context goes with QOpenGLWidget's destructor, after this part of the object is gone.
    if (context())
        disconnect(context(), nullptr, this, nullptr);
    // Outside the GL callbacks Qt does not make the context current, so Destroy is bracketed to
    // let its GL calls reach this widget's context.
    makeCurrent();
    Destroy();
    doneCurrent();
}

// Sets the box that ResetView falls back on when GetMinAndMax returns nothing. The camera does not
// change until the next ResetView.
XOpenGLWidget* XOpenGLWidget::SetDefDrawSpaceSize(const QVector3D& size)
{
    defDrawSpaceSize = size;
    return this;
}

XOpenGLWidget* XOpenGLWidget::SetIsEditMaterial(bool value)
{
    isEditMaterial = value;
    return this;
}

// Only marks the entity and auxiliary buffers; paintGL rebuilds them with the context current, so
// this can be called from ordinary code. Several calls before one repaint cost one rebuild. The
// static buffer has its own flag, which is left alone.
void XOpenGLWidget::UpdateBuffer()
{
    isEntityBufferDirty = true;
    isAuxiliaryBufferDirty = true;
    update();
}

bool XOpenGLWidget::PropertyChanged(const QVector<QString>&, const QVector<QString>&, const QVector<QVariant>&, XInfo&)
{
    return true;
}

void XOpenGLWidget::SelectedEntity(const QString&) {}

// Empties the selection but keeps state, camera and buffers. With nothing selected, StateSwitch
// refuses Rotate3D.
void XOpenGLWidget::Resetting() { selectedEntityList.clear(); }

void XOpenGLWidget::UpdateStaticVerAndTexBuffer() {}

void XOpenGLWidget::UpdateEntityAndTexBuffer() {}

void XOpenGLWidget::UpdateAuxiliaryBuffer() {}

void XOpenGLWidget::OpenglCleanup() {}

// Runs 500 ms after the last wheel step, since each step restarts wheelTimer.
void XOpenGLWidget::OnRetardWheelEventInitVertexNormalization() { update(); }

void XOpenGLWidget::Message(XLanguageContentType id, bool warning)
{
    XInfo info(id);
    if (warning)
        info.SetWarning();
    emit SendCommandMsg(info);
}

// ---- GL set-up

void XOpenGLWidget::initializeGL()
{
    // Connected here rather than in the constructor because the context does not exist before this
    // point. Qt may also create a new one, for instance after moving the widget to another window,
    // and then calls initializeGL again.
    connect(context(), &QOpenGLContext::aboutToBeDestroyed, this, &XOpenGLWidget::OpenglCleanup);
    // Must come before the first gl call below, as it resolves the function pointers.
    initializeOpenGLFunctions();
    GLint size = -1;
    glGetIntegerv(0x8073, &size); // GL_MAX_3D_TEXTURE_SIZE
    maxTextureSize = size;
    X_LOG_DEBUG << "纹理图片大小要求：" << maxTextureSize;
    const QColor& c = GetOpenglParam()->clearColor;
    glClearColor(c.redF(), c.greenF(), c.blueF(), c.alphaF());
    X_LOG_INFO << "本机opengl版本：" << reinterpret_cast<const char*>(glGetString(GL_VERSION));
    glEnable(0x0B20); // GL_LINE_SMOOTH
    glEnable(0x0B41); // GL_POLYGON_SMOOTH
    // A failure is reported to listeners but does not stop the set-up.
    if (!InitOpengl()) {
        XInfo info(QStringLiteral("OpenGL着色器链接失败"));
        info.SetError();
        emit SendCommandMsg(info);
    }
    // Entities are loaded at once and their flag cleared, so the first paintGL does not load them
    // a second time.
    UpdateEntityAndTexBuffer();
    isEntityBufferDirty = false;
}

// viewSize must be stored before ResetView, which derives the aspect ratio from it. Each resize
// returns the camera to the front view, so earlier panning, zooming and orbiting are lost.
void XOpenGLWidget::resizeGL(int w, int h)
{
    glViewport(0, 0, w, h);
    GetOpenglParam()->viewSize = QSize(w, h);
    ResetView(ParallelFrontView);
    emit SendResizeGL(geometry());
}

// Stale buffers are rebuilt before Paint draws from them, and each flag is cleared after its own
// update. The context is current here, as the updates need.
void XOpenGLWidget::paintGL()
{
    if (isEntityBufferDirty) {
        UpdateEntityAndTexBuffer();
        isEntityBufferDirty = false;
    }
    if (isAuxiliaryBufferDirty) {
        UpdateAuxiliaryBuffer();
        isAuxiliaryBufferDirty = false;
    }
    if (isStaticBufferDirty) {
        UpdateStaticVerAndTexBuffer();
        isStaticBufferDirty = false;
    }
    Paint();
    emit SendDraw();
    // mouseMoveEvent starts the highlight timer only while this flag is set.
    isHighlightTimer = true;
}

// ---- camera

void XOpenGLWidget::UpdateProjection()
{
    XOpenglParam& p = *GetOpenglParam();
    const QSize vs = p.viewSize;
    const float aspect = vs.height() > 0 ? float(vs.width()) / float(vs.height()) : 1.0f;
    // The far plane scales with the scene: an extent of 50 gives 500. The minimum of 1 keeps it
    // beyond the near plane at 0.1 even when the extent is 0.
    const float far = qMax(10.0f * p.sceneExtent, 1.0f);
    p.projectionMatrix.setToIdentity();
    if (p.isOrtho) {
        // viewWorldSize is the visible rectangle in world units, centred on the view axis: a width
        // of 200 spans -100 to 100. Its proportions were fitted to the view in ResetView, so
        // aspect is not needed here.
        const float w = float(p.viewWorldSize.width());
        const float h = float(p.viewWorldSize.height());
        p.projectionMatrix.ortho(-w / 2, w / 2, -h / 2, h / 2, 0.1f, far);
    } else {
        p.projectionMatrix.perspective(p.fieldOfView, aspect, 0.1f, far);
    }
}

// Fits the camera to the scene box, then turns the eye for the requested view. For a box from
// (0,0,0) to (200,150,50), the extent is 200 and the eye starts at (100, 75, 450), twice the
// extent above the top, looking straight down at z = 0.
void XOpenGLWidget::ResetView(XOpenGLState s)
{
    XOpenglParam& p = *GetOpenglParam();
    p.sceneBounds = GetMinAndMax();
    if (p.sceneBounds.isEmpty())
        p.sceneBounds = {0, 0, 0, defDrawSpaceSize.x(), defDrawSpaceSize.y(), defDrawSpaceSize.y()};
    const QVector<float>& b = p.sceneBounds;
    const double dx = XGeometricTool::Round(double(b[3]) - b[0], 2);
    const double dy = XGeometricTool::Round(double(b[4]) - b[1], 2);
    const double dz = XGeometricTool::Round(double(b[5]) - b[2], 2);
    p.sceneExtent = float(qMax(dz, qMax(dx, dy)));
    // A view of no height has no aspect ratio: it is treated as square until it is resized.
    const double a = p.viewSize.height() > 0 && p.viewSize.width() > 0
        ? double(p.viewSize.width()) / p.viewSize.height() : 1.0;
    // Fits the width first, then the height if that leaves it too small. A 200 by 150 scene in an
    // 800 by 400 view gives 200 by 100, which is too low, so it becomes 300 by 150.
    p.viewWorldSize = QSizeF(int(dx), int(dx / a));
    if (p.viewWorldSize.height() < dy)
        p.viewWorldSize = QSizeF(int(dy * a), int(dy));
    p.eye = QVector3D(float(b[0] + dx / 2), float(b[1] + dy / 2), 2.0f * p.sceneExtent + b[5]);
    p.centre = QVector3D(p.eye.x(), p.eye.y(), 0.0f);
    p.up = QVector3D(0, 1, 0);
    p.eyeDistance = p.eye.z();
    const QVector3D c = XGeometricTool::GetPointByLine3D(p.eye, p.centre, p.eyeDistance);
    QMatrix4x4 r;
    bool turn = true;
    switch (s) {
    case TopLeftView:
    case TopLeftPerspectiveView:
        // QMatrix4x4 multiplies on the right, so the turn about Y acts first and the one about X
        // second. An eye at distance D in front ends at about (-0.71D, 0.5D, 0.5D) from the pivot:
        // left, above and in front.
        r.rotate(-45, 1, 0, 0);
        r.rotate(-45, 0, 1, 0);
        break;
    case TopRightView:
    case TopRightPerspectiveView:
        r.rotate(-45, 1, 0, 0);
        r.rotate(45, 0, 1, 0);
        break;
    case VerticalView:
        r.rotate(-90, 1, 0, 0);
        // The eye now looks down along Y, so the usual up vector would be parallel to the view
        // direction and define no orientation.
        p.up = QVector3D(0, 0, -1);
        break;
    case SideView:
        r.rotate(-90, 0, 1, 0);
        break;
    default:
        turn = false;
    }
    if (turn) {
        QMatrix4x4 m;
        // Shifts the pivot to the origin, turns, and shifts back; the steps act on the eye from
        // last to first.
        m.translate(c);
        m *= r;
        m.translate(-c);
        p.eye = m.map(p.eye);
    }
    p.UpdateViewMatrix();
    UpdateProjection();
}

// Turns a mouse position into the picking data the handlers share: the ray, the pick box and
// cursorWorld. When the matrix cannot be inverted, only the cursor positions change and the rest
// keeps its previous values.
void XOpenGLWidget::InitCoordOpenglParamByMouse(const QPoint& pos)
{
    XOpenglParam& p = *GetOpenglParam();
    p.cursorPos = pos;
    p.cursorNormalized = XGeometricTool::GetScreenNormalized(pos, p.viewSize);
    bool invertible = false;
    const QMatrix4x4 m = p.GetPVMMatrix().inverted(&invertible);
    if (!invertible)
        return;
    p.rayNear = m.map(QVector3D(p.cursorNormalized, -1.0f));
    p.rayFar = m.map(QVector3D(p.cursorNormalized, 1.0f));
    const int k = p.selectCursorSize / 2;
    const QPoint corners[4] = {{pos.x() - k, pos.y() + k}, {pos.x() + k, pos.y() + k}, {pos.x() + k, pos.y() - k},
                               {pos.x() - k, pos.y() - k}};
    // Corners 0 to 3 lie on the near plane and 4 to 7 on the far plane in the same order, so i and
    // i + 4 bound one edge of the box.
    p.pickBox.resize(8);
    for (int i = 0; i < 4; ++i) {
        const QVector2D n = XGeometricTool::GetScreenNormalized(corners[i], p.viewSize);
        p.pickBox[i] = m.map(QVector3D(n, -1.0f));
        p.pickBox[i + 4] = m.map(QVector3D(n, 1.0f));
    }
    QVector3D crossing;
    XInfo info;
    // cursorWorld is where the ray meets the drawing plane. If no crossing is found, x and y stay
    // from the previous move.
    if (XGeometricTool::GetLinePlaneCrossP3D(p.rayNear, p.rayFar, QVector3D(0, 0, 1), crossing, info))
        p.cursorWorld = crossing;
    p.cursorWorld.setZ(0.0f);
}

// ---- navigation

void XOpenGLWidget::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    if (delta.isNull())
        return;
    XOpenglParam& p = *GetOpenglParam();
    const double f = p.wheelZoomFactor;
    const bool forward = delta.y() > 0;
    // In a parallel projection distance does not change size, so the visible rectangle is scaled
    // instead. With a factor of 0.1, a width of 200 becomes 180 forward or 220 backward.
    if (p.isOrtho) {
        const float k = forward ? float(1.0 - f) : float(1.0 + f);
        p.viewWorldSize = QSizeF(float(p.viewWorldSize.width()) * k, float(p.viewWorldSize.height()) * k);
        UpdateProjection();
    } else {
        // In perspective, eye and centre travel together along the view line. With width 200 and
        // factor 0.1 the step is 20: an eye at z = 450 goes to 430 and a centre at 0 to -20.
        // eyeDistance shrinks by the same 20, so the point it marks, the orbit pivot, stays put.
        const double d = p.viewWorldSize.width() * f * (forward ? 1.0 : -1.0);
        if (!XGeometricTool::GetDoubleEqual(qAbs(d), 0.0, 2) && qAbs(d) >= 0.01) {
            p.eyeDistance -= d;
            const double l = double((p.eye - p.centre).length());
            const QVector3D eye = XGeometricTool::GetPointByLine3D(p.eye, p.centre, d);
            // Both points are measured from the old eye, so neither may be stored before both are
            // computed.
            const QVector3D centre = XGeometricTool::GetPointByLine3D(p.eye, p.centre, d + l);
            p.eye = eye;
            p.centre = centre;
            p.UpdateViewMatrix();
        }
    }
    if (isPolarTracking)
        BeginCatchByPolarAxis(true, polarBasePoint);
    wheelTimer->start(500);
    update();
}

void XOpenGLWidget::Pan()
{
    XOpenglParam& p = *GetOpenglParam();
    const QVector3D forward = (p.centre - p.eye).normalized();
    const QVector3D right = QVector3D::crossProduct(forward, p.up).normalized();
    const QVector3D camUp = QVector3D::crossProduct(right, forward).normalized();
    const float dx = float(p.cursorPos.x() - midPressPos.x());
    const float dy = float(p.cursorPos.y() - midPressPos.y());
    const float w = float(qMax(1, p.viewSize.width()));
    const float h = float(qMax(1, p.viewSize.height()));
    float sx = 0.0f;
    float sy = 0.0f;
    // World units per pixel. Parallel: 200 units over 800 pixels is 0.25. Perspective uses the
    // visible height at eyeDistance: a 90 degree field at distance 300 shows 600 units, so 1 per
    // pixel at 600 pixels. Points at that depth therefore follow the cursor.
    if (p.isOrtho) {
        sx = float(p.viewWorldSize.width()) / w;
        sy = float(p.viewWorldSize.height()) / h;
    } else {
        sx = sy = float(std::tan(double(p.fieldOfView) / 2.0 * M_PI / 180.0) * 2.0 * p.eyeDistance / h);
    }
    // The camera moves against the drag so that the scene goes with it; screen y grows downward,
    // hence the opposite sign for camUp.
    const QVector3D t = -right * (sx * dx) + camUp * (sy * dy);
    p.eye += t;
    p.centre += t;
    p.UpdateViewMatrix();
    // Holds the last position rather than the press, so each move adds only its own step.
    midPressPos = p.cursorPos;
}

// One pixel of drag is one degree: 10 pixels to the right gives ay = -10. Eye and centre turn
// together about rotationCentre, so their distance is kept.
void XOpenGLWidget::Orbit()
{
    XOpenglParam& p = *GetOpenglParam();
    const float ax = float(rotationLastPos.y() - p.cursorPos.y());
    const float ay = float(rotationLastPos.x() - p.cursorPos.x());
    rotationLastPos = p.cursorPos;
    QMatrix4x4 m;
    m.translate(rotationCentre);
    m.rotate(ax, 1, 0, 0);
    m.rotate(ay, 0, 1, 0);
    m.translate(-rotationCentre);
    p.eye = m.map(p.eye);
    p.centre = m.map(p.centre);
    p.UpdateViewMatrix();
}

// ---- input dispatch

void XOpenGLWidget::mousePressEvent(QMouseEvent* event)
{
    QOpenGLWidget::mousePressEvent(event);
    // A press does not recompute the cursor data; cursorPos and cursorWorld are those of the last
    // mouse move.
    XOpenglParam& p = *GetOpenglParam();
    if (event->button() == Qt::MiddleButton) {
        savedCursor = cursor();
        setCursor(Qt::OpenHandCursor);
        midPressPos = p.cursorPos;
        return;
    }
    if (event->button() != Qt::LeftButton)
        return;
    switch (state) {
    case Select: SelectByMouse(event); break;
    case PointEdit: BeginPointOperation(MousePress, p.cursorWorld); break;
    case Move: BeginMove2D(MousePress, p.cursorWorld); break;
    case DynamicObservation:
        if (!isRotating) {
            // The pivot is fixed for the whole drag, and rotationLastPos starts at the press so
            // that the first Orbit does not jump.
            rotationCentre = XGeometricTool::GetPointByLine3D(p.eye, p.centre, p.eyeDistance);
            isRotating = true;
            rotationLastPos = p.cursorPos;
        }
        break;
    case Rotate: BeginRotate2D(MousePress, p.cursorWorld, 90.0f); break;
    case Rotate3D:
        // The first click fixes the base point and moves on to the axis prompt; further clicks are
        // ignored because isRotate3DAxis is then set.
        if (isRotate3DBase && !isRotate3DAxis) {
            rotateBasePoint = p.cursorWorld;
            isRotate3DAxis = true;
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10138), XOpenglUserInputWidget::Word);
        }
        break;
    default: break;
    }
}

void XOpenGLWidget::mouseMoveEvent(QMouseEvent* event)
{
    QOpenGLWidget::mouseMoveEvent(event);
    // Must run first, since panning, catching and the state handlers below all read the values it
    // sets.
    InitCoordOpenglParamByMouse(event->pos());
    XOpenglParam& p = *GetOpenglParam();
    if (event->buttons() == Qt::MiddleButton) {
        Pan();
        isPolarPoint = false;
        update();
        return;
    }
    inputWidget->move(mapToGlobal(event->pos() + QPoint(20, 20)));
    if (isHighlightTimer && (isCatchEntity || (state == Select && !isRangeSelecting)))
        highlightTimer->start(100);
    isPolarPoint = false;
    isCaught = false;
    // Catching on the highlighted entity takes precedence; the polar axis is tried only when that
    // finds nothing.
    if (isCatchEntity && highlightEntity)
        isCaught = highlightEntity->GetCatchData(GetOpenglParam(), catchData);
    if (isPolarTracking && !isCaught)
        CatchByPolarAxis();
    // An exact comparison: Shift held together with Ctrl counts as a plain move.
    const bool shift = event->modifiers() == Qt::ShiftModifier;
    switch (state) {
    case Select:
        if (isRangeSelecting)
            rangeEnd = p.cursorPos;
        else
            BeginPointOperation(shift ? MouseMoveShift : MouseMove, p.cursorWorld);
        break;
    case PointEdit: BeginPointOperation(MouseMove, p.cursorWorld); break;
    case Move: BeginMove2D(MouseMove, p.cursorWorld); break;
    case DynamicObservation:
        if (isRotating)
            Orbit();
        break;
    case Rotate3D:
        if (isRotate3DBase && !isRotate3DAxis)
            rotateBasePoint = p.cursorWorld;
        break;
    default: break;
    }
    update();
}

void XOpenGLWidget::mouseReleaseEvent(QMouseEvent* event)
{
    QOpenGLWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && state == DynamicObservation)
        isRotating = false;
    if (event->button() == Qt::MiddleButton) {
        setCursor(savedCursor);
        // The pan has moved the view, so tracking is restarted from the same base point, as after
        // a wheel step.
        if (isPolarTracking)
            BeginCatchByPolarAxis(true, polarBasePoint);
    }
}

void XOpenGLWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt's default handler forwards a double click to mousePressEvent, which calls SelectByMouse
    // in Select. Range selection must therefore be switched off after this call, not before.
    QOpenGLWidget::mouseDoubleClickEvent(event);
    if (state == Select)
        isRangeSelecting = false;
}

void XOpenGLWidget::keyPressEvent(QKeyEvent* event)
{
    QOpenGLWidget::keyPressEvent(event);
    switch (event->key()) {
    case Qt::Key_Space:
        // Repeats the last command. StateSwitch does not record Select, so this still works after
        // a command has ended.
        if (lastCommandState != Select)
            StateSwitch(lastCommandState);
        break;
    case Qt::Key_Escape:
        // Restores the interrupted state directly, because StateSwitch would start a command such
        // as Move afresh. If observation was entered from itself there is nothing to return to,
        // and Escape cancels as usual.
        if (state == DynamicObservation && stateBeforeRotation != DynamicObservation) {
            state = stateBeforeRotation;
            setCursor(cursorBeforeRotation);
            isRotating = false;
            inputWidget->SetState(XOpenglUserInputWidget::Hide, QString());
        } else {
            UserInputCancel();
        }
        break;
    case Qt::Key_Delete:
        if (state == PointEdit)
            BeginPointOperation(DeleteKey, QVector3D());
        break;
    default: break;
    }
}

// ---- states

void XOpenGLWidget::ClearRotate3D() { isRotate3DBase = isRotate3DAxis = isRotate3DAngle = isRotate3DDone = false; }

// Clears what the previous command left behind before starting the new one, so each handler begins
// at operationStep 0. The old state is read first because DynamicObservation needs it for Escape.
void XOpenGLWidget::StateSwitch(XOpenGLState s)
{
    const XOpenGLState previous = state;
    if (s != Select)
        lastCommandState = s;
    state = s;
    operationStep = 0;
    inputWidget->SetState(XOpenglUserInputWidget::Hide, QString());
    BeginCatchByPolarAxis(false, QVector3D());
    isCatchEntity = false;
    catchData->catchType = CatchPoint;
    isRotating = false;
    ClearRotate3D();
    switch (s) {
    case EditMaterialOff:
    case EditMaterialOn:
        // These two values act as switches rather than lasting states: the flag is set and the
        // nested call ends in Select.
        isEditMaterial = s == EditMaterialOn;
        update();
        StateSwitch(Select);
        break;
    case Move: BeginMove2D(MousePress, QVector3D()); break;
    case DynamicObservation: {
        stateBeforeRotation = previous;
        cursorBeforeRotation = cursor();
        const QPixmap image(QStringLiteral(":/cursor/DynamicRotationCursor.png"));
        setCursor(QCursor(image, image.width() / 2, image.height() / 2));
        // The top view leaves up along -Z, while Orbit turns about the world X and Y axes without
        // changing up.
        GetOpenglParam()->up = QVector3D(0, 1, 0);
        inputWidget->SetState(XOpenglUserInputWidget::Prompt, XLanguage::Tr(10091));
        Message(10136);
        break;
    }
    case Rotate: BeginRotate2D(MousePress, QVector3D(), 90.0f); break;
    case Rotate3D:
        // Needs a selection. Without one the widget falls back to Select, but lastCommandState
        // remains Rotate3D, so Space tries again once something is selected.
        if (selectedEntityList.isEmpty()) {
            Message(10090);
            StateSwitch(Select);
        } else {
            isRotate3DBase = true;
            inputWidget->SetState(XOpenglUserInputWidget::Input, XLanguage::Tr(10091), XOpenglUserInputWidget::Point);
            Message(10091);
        }
        break;
    default: break;
    }
}

} // namespace qav::ui::custom
