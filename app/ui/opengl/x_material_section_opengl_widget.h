// The 2-D editor of a profile's cross-section outlines and its two reference points.
#pragma once
#include "ui/opengl/x_dxf_section_reader.h"
#include "api_cpp/ui/opengl/x_opengl_widget.h"
#include <QList>
#include <QPoint>
#include <QVector2D>
#include <QVector3D>

class QAction;

namespace qav::entity::material {
class XSectionPolylineEntity;
}

namespace qav::ui::custom {

// Draws outlines point by point (straight or bent by dragging), imports them from DXF files,
// copies and pastes them through the clipboard, inserts points into edges, reverses outlines and
// sets the insert point and the neutral axis point. The outline list belongs to the hosting view;
// an outline under construction or in a preview belongs to the widget until it is placed.
class XMaterialSectionOpenglWidget : public XOpenGLWidget, public XDxfSectionReader
{
    Q_OBJECT
public:
    XMaterialSectionOpenglWidget(const QString& materialTypeId, const QString& materialId, const QVector2D& insertPoint,
                                 const QVector2D& neutralAxisPoint,
                                 QList<qav::entity::material::XSectionPolylineEntity*>* sectionPolylines,
                                 QWidget* parent);
    ~XMaterialSectionOpenglWidget() override;

    // The enterprise that new, imported and pasted outlines belong to.
    void SetEnterpriseId(const QString& id);
    const QString& GetEnterpriseId() const { return enterpriseId; }
    const QVector2D& GetInsertPoint() const { return insertPoint; }
    const QVector2D& GetNeutralAxisPoint() const { return neutralAxisPoint; }
    int GetOperationStep() const { return operationStep; }
    QAction* GetCopyAction() const { return copyAction; }
    QAction* GetPasteAction() const { return pasteAction; }
    const QList<qav::entity::material::XSectionPolylineEntity*>& GetPastePreviewList() const { return pastePreviewList; }
    qav::entity::material::XSectionPolylineEntity* GetPolylineUnderConstruction() const { return polylineBeingDrawn; }
    qav::core::XBaseEntity* GetEntityById(const QString& id) const;

    void StateSwitch(qav::core::XOpenGLState s) override;
    bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names, const QVector<QVariant>& values,
                         qav::core::XInfo& info) override;
    void SelectedEntity(const QString& id) override;
    void UpdateEntityAndTexBuffer() override;
    void UpdateAuxiliaryBuffer() override;
    void GiveUp() override;
    void Redo() override;
    void UpdatePainter(QPainter& painter, const QSize& viewport) override;

    void BeginCreatePolyline(OperationSource source, const QVector3D& point, const QList<QVariant>& values);
    void BeginCopyPel(OperationSource source, const QVector3D& point);
    void BeginImportDxf(OperationSource source, const QVector3D& point);
    void BeginSetInsertPoint(OperationSource source, const QVector3D& point);
    void BeginSetNeutralAxis(OperationSource source, const QVector3D& point);
    void BeginBreakPoint(OperationSource source);
    void ReversePolyline();

signals:
    void OnCurCoordinate(const QVector3D& point);
    void SendInsertPointCoordChanged(const QVector2D& point);
    void SendNeutralAxisChanged(const QVector2D& point);

public slots:
    void UserInputCancel() override;
    void UserInput(const QList<QVariant>& values) override;
    void RightTriggered(QAction* action);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEvent* event) override;
    int GetSectionPolylineCount() const override;

private:
    // The clipboard's section document, or an empty object when it holds none.
    static QJsonObject ReadClipboardSection();
    static QString GetPointStepText();
    void PromptPointStep(bool withMessage);
    void Message(const QString& text, qav::core::XInfoType type = 0);
    void AppendPointToConstruction(const QVector3D& world);
    void FinishPolyline();
    void SetReferencePoint(bool isInsertPoint, OperationSource source, const QVector3D& point);
    void StartPreview(QList<qav::entity::material::XSectionPolylineEntity*>& preview, QVector3D& base,
                      const QVector3D& point);
    void MovePreview(QList<qav::entity::material::XSectionPolylineEntity*>& preview, QVector3D& base,
                     const QVector3D& point);
    // Hands the preview outlines to the section list as one undo step each; returns how many.
    int PlacePreview(QList<qav::entity::material::XSectionPolylineEntity*>& preview);
    void CopySelection();
    void PasteFromClipboard(const QVector3D& point);
    void ShowContextMenu(const QPoint& globalPos);
    void DrawEntityLabel(QPainter& painter);
    void DrawInsertPointMarker(QPainter& painter);
    void DrawNeutralAxisMarker(QPainter& painter);
    void DrawCloseMarker(QPainter& painter);

    QString materialTypeId;
    QString materialId;
    QAction* copyAction = nullptr;
    QAction* pasteAction = nullptr;
    QVector2D insertPoint;
    QVector2D neutralAxisPoint;
    qav::entity::material::XSectionPolylineEntity* polylineBeingDrawn = nullptr; // owned
    bool isCloseOnClick = false;
    QPoint firstPointOnScreen;
    QVector3D importBasePoint;
    QVector3D pasteBasePoint;
    QList<qav::entity::material::XSectionPolylineEntity*> pastePreviewList; // owned until placed
    QList<qav::entity::material::XSectionPolylineEntity*>* sectionPolylines = nullptr; // the view's
    QString enterpriseId;
};

} // namespace qav::ui::custom
