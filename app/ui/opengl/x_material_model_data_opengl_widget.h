// The 3-D preview of a material's OBJ model, with its insert point.
#pragma once
#include "api_cpp/ui/opengl/x_opengl_widget.h"
#include <QColor>
#include <QVector3D>

namespace qav::ui::custom {

// Draws the OBJ text as one shaded model (rebuilt only when its buffer is marked dirty), lets the
// user pick the insert point by clicks or typed coordinates and switches between view presets.
class XMaterialModelDataOpenglWidget : public XOpenGLWidget
{
    Q_OBJECT
public:
    XMaterialModelDataOpenglWidget(const QString& objText, const QVector3D& insertPoint, const QColor& modelColor,
                                   QWidget* parent);
    ~XMaterialModelDataOpenglWidget() override;

    // Replaces the text without rebuilding; UpdateBuffer rebuilds.
    void SetObjText(const QString& text) { objText = text; }
    const QString& GetObjText() const { return objText; }
    const QVector3D& GetInsertPoint() const { return insertPoint; }
    const QColor& GetModelColor() const { return modelColor; }
    int GetOperationStep() const { return operationStep; }
    // Faces of the model drawn now (0 before the first successful rebuild).
    int GetModelFaceCount() const { return modelFaceCount; }

    void StateSwitch(qav::core::XOpenGLState s) override;
    bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names, const QVector<QVariant>& values,
                         qav::core::XInfo& info) override;
    void SelectedEntity(const QString& id) override;
    void UpdateEntityAndTexBuffer() override;
    void UpdateAuxiliaryBuffer() override;
    void GiveUp() override;
    void Redo() override;
    void UpdatePainter(QPainter& painter, const QSize& viewport) override;

signals:
    void OnCurCoordinate(const QVector3D& point);
    void SendInsertPointCoordChanged(const QVector3D& point);

public slots:
    void UserInputCancel() override;
    void UserInput(const QList<QVariant>& values) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;

private:
    void PickInsertPoint(const QVector3D& point);
    void DrawEntityLabel(QPainter& painter);
    void DrawInsertPointMarker(QPainter& painter);

    QVector3D insertPoint;
    QString objText;
    QColor modelColor;
    int modelFaceCount = 0;
};

} // namespace qav::ui::custom
