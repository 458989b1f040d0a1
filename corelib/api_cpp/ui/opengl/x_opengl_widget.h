// The interactive OpenGL widget every 3-D view of the system stands on.
#pragma once
#include "api_cpp/other/x_catch_data.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_opengl_state.h"
#include "api_cpp/ui/opengl/x_opengl_functions.h"
#include <QCursor>
#include <QMap>
#include <QOpenGLWidget>
#include <QPointer>
#include <QVector3D>

class QMenu;
class QTimer;

namespace qav::core {
class XBaseEntity;
class XOpenglBaseEntity;
} // namespace qav::core

namespace qav::ui::custom {

class XOpenglDrawWidget;
class XOpenglUserInputWidget;

// Camera, cursor, navigation (zoom, pan, orbit), picking, snapping, polar tracking, handle edits,
// move and rotate, and the undo history of user operations on top of the GL function core.
// Derived views add their states and tools through the virtual operations and the protected
// members; entities are never owned, and the undo history holds them through guarded pointers.
class QAV_CORE_API XOpenGLWidget : public QOpenGLWidget, public XOpenglFunctions
{
    Q_OBJECT
public:
    enum OperationSource {
        MousePress = 0,
        MousePressShift = 1,
        MouseRelease = 2,
        MouseMove = 3,
        MouseMoveShift = 4,
        MouseDrag = 5,
        TypedInput = 6,
        Cancel = 7,
        DeleteKey = 8,
    };

    explicit XOpenGLWidget(QWidget* parent);
    ~XOpenGLWidget() override;

    qav::core::XOpenGLState GetState() const { return state; }
    const QVector3D& GetDefDrawSpaceSize() const { return defDrawSpaceSize; }
    XOpenGLWidget* SetDefDrawSpaceSize(const QVector3D& size);
    bool GetIsEditMaterial() const { return isEditMaterial; }
    XOpenGLWidget* SetIsEditMaterial(bool value);
    int GetMaxTextureSize() const { return maxTextureSize; }
    // Marks the entity and auxiliary buffers dirty and schedules a repaint.
    void UpdateBuffer();
    XOpenglUserInputWidget* GetInputWidget() const { return inputWidget; }
    // The undo history's position: the number of the last group done, 0 before the first.
    quint64 GetOperationMark() const
    {
        return operationIndex >= 0 && operationIndex < operationSerials.size() ? operationSerials.at(operationIndex) : 0;
    }
    const QVector<qav::core::XBaseEntity*>& GetSelectedEntityList() const { return selectedEntityList; }

    void UpdatePainter(QPainter& painter, const QSize& viewport) override;

    virtual void StateSwitch(qav::core::XOpenGLState s);
    virtual bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names,
                                 const QVector<QVariant>& values, qav::core::XInfo& info);
    virtual void SelectedEntity(const QString& id);
    virtual void Resetting();

signals:
    void SendDraw();
    void SendResizeGL(const QRect& geometry);
    void SendCommandMsg(qav::core::XInfo& info);
    void SendSelected(const QVector<qav::core::XBaseEntity*>& entities);
    void SendDelEntity(const QVector<qav::core::XBaseEntity*>& entities);
    void OnChanged();
    void SendEdit();
    void SendOperationPoint(QVector<qav::core::XOpenglBaseEntity*>& entities);
    void SendInitProgress(const QString& title, const QString& text, int value);

public slots:
    virtual void UserInputCancel();
    virtual void UserInput(const QList<QVariant>& values);
    void OpenglCleanup();
    void OnHighlightTimeout();
    void OnRetardWheelEventInitVertexNormalization();

public:
    virtual void UpdateStaticVerAndTexBuffer();
    virtual void UpdateEntityAndTexBuffer();
    virtual void UpdateAuxiliaryBuffer();
    // Undo and redo of the last user operation (each entity of its group steps back or forth).
    virtual void GiveUp();
    virtual void Redo();

protected:
    void initializeGL() override;
    void resizeGL(int w, int h) override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    void ResetView(qav::core::XOpenGLState s);
    void InitCoordOpenglParamByMouse(const QPoint& p);
    void SetIsHighlightTimer(bool value) { isHighlightTimer = value; }
    void AddOperation(QVector<qav::core::XBaseEntity*>& group);
    void AddOperation(QVector<qav::core::XOpenglBaseEntity*>& group);
    void AddOperation(qav::core::XBaseEntity* entity);
    void BeginCatchByPolarAxis(bool on, const QVector3D& base);
    void BeginCatchEntity(bool on, qav::core::XOpenGLCatchEntityType type);
    qav::core::XCatchData* GetCatchEntity() const { return isCaught ? catchData : nullptr; }
    const QVector3D& GetPolarAxisBasePoint() const { return polarBasePoint; }
    bool GetPolarAxisPoint(QVector3D& out) const;
    void GetAuxiliaryBuffer(QVector<XOpenglVerticesItem*>& items);

    // ---- the widget's state (derived views read and change it)
    int operationStep = 0;
    XOpenglUserInputWidget* inputWidget = nullptr;
    QMenu* contextMenu = nullptr;
    bool isEntityBufferDirty = true;
    bool isAuxiliaryBufferDirty = true;
    bool isStaticBufferDirty = true;
    XOpenglDrawWidget* drawWidget = nullptr;
    qav::core::XOpenGLState state = qav::core::Select;
    qav::core::XOpenGLState lastCommandState = qav::core::Select;
    int maxTextureSize = -1;
    QVector3D defDrawSpaceSize = QVector3D(1500, 1500, 1500);
    bool isRangeSelecting = false;
    QPoint rangeStart;
    QPoint rangeEnd;
    QVector<qav::core::XBaseEntity*> selectedEntityList; // not owned
    qav::core::XOpenglBaseEntity* highlightEntity = nullptr; // not owned
    bool isHighlightTimer = true;
    QTimer* highlightTimer = nullptr;
    bool isCatchEntity = false;
    bool isCaught = false;
    qav::core::XCatchData* catchData = nullptr; // owned
    QTimer* wheelTimer = nullptr;
    QMap<qav::core::XOpenglBaseEntity*, QMap<int, QVector3D>> grabbedPointMap;
    QMap<qav::core::XOpenglBaseEntity*, QMap<int, QVector3D>> hoverPointMap;
    QVector3D dragLastPoint;
    QVector3D dragStartPoint;
    bool isEditMaterial = false;
    QVector3D polarBasePoint;
    QPoint polarBaseScreen;
    QVector3D polarPoint;
    QPoint polarPointScreen;
    QMap<float, QVector3D> polarWorldMap;
    QMap<float, QPoint> polarScreenMap;
    float polarAngle = 0.0f;
    bool isPolarTracking = false;
    bool isPolarPoint = false;
    int polarAxisLength = 100;
    int polarAxisPixels = 0;
    QPoint midPressPos;
    QVector<QVector3D> reservedPointList;
    QCursor savedCursor;
    qav::core::XOpenGLState stateBeforeRotation = qav::core::None;
    QCursor cursorBeforeRotation;
    QPoint rotationLastPos;
    bool isRotating = false;
    QVector3D rotationCentre;
    // Undo groups; an entity deleted by its owner leaves a null pointer that is skipped.
    QVector<QVector<QPointer<qav::core::XBaseEntity>>> operationList;
    int operationIndex = -1;
    // A number of its own for every group, index-aligned with operationList: a save point names
    // the group it was at, which a later group at the same index is not.
    QVector<quint64> operationSerials;
    quint64 lastOperationSerial = 0;
    QVector3D moveBasePoint;
    QVector3D rotateBasePoint;
    bool isRotate3DBase = false;
    bool isRotate3DAxis = false;
    bool isRotate3DAngle = false;
    bool isRotate3DDone = false;
    QString rotateAxis = QStringLiteral("x");

private:
    void QueryByRange(QVector<qav::core::XOpenglBaseEntity*>& result, const QPoint& p1, const QPoint& p2, bool single);
    void SelectByMouse(QMouseEvent* event);
    void CatchByPolarAxis();
    void BeginPointOperation(OperationSource source, const QVector3D& p);
    void BeginMove2D(OperationSource source, const QVector3D& p);
    void BeginRotate2D(OperationSource source, const QVector3D& p, float degrees);
    void BeginRotate3D(float degrees);
    void Rotate3DInput(const QList<QVariant>& values);
    void CommitPointOperation();
    void MarkEdited(qav::core::XOpenglBaseEntity* entity);
    QVector<qav::core::XOpenglBaseEntity*> GrabbedInSelectionOrder() const;
    void UpdateProjection();
    void Pan();
    void Orbit();
    void Message(qav::core::XLanguageContentType id, bool warning = false);
    void ClearRotate3D();
    void BeginRectRange(QVector<XOpenglVerticesItem*>& items);
    void DrawOriginLine(QPainter& painter);
    void DrawOriginText(QPainter& painter);
    void DrawOriginTrack(QPainter& painter);
    void DrawOperatingPoint(QPainter& painter);
    void DrawSelectFrom(QPainter& painter);
    void DrawPolarTrack(QPainter& painter);
    void DrawCatchMarker(QPainter& painter);
    QPoint ToScreen(const QVector3D& world) const;

    // Entities that got an open edit record in the running handle operation (closed at commit).
    QVector<QPointer<qav::core::XOpenglBaseEntity>> editedEntities_;
};

} // namespace qav::ui::custom
