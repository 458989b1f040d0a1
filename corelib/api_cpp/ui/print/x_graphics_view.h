// The print template designer canvas.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QGraphicsView>
#include <QList>
#include <QPoint>
#include <QPointer>
#include <QVector3D>
#include <QVector>
#include <memory>

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::print {
class XPrintTemplateEntity;
class XPrintWidgetEntity;
} // namespace qav::entity::print

namespace qav::ui::print {

class XBasePel;
class XPaper;

// Shows a template's page and items in millimetres, takes palette fields dropped onto it, and
// selects, moves, resizes and deletes items with mouse and keys. It owns its scene and the items
// in it; before they go, every item entity forgets its designer item. An item entity freed
// elsewhere (its template removed by the template list's save) takes its item along at once.
class QAV_CORE_API XGraphicsView : public QGraphicsView
{
    Q_OBJECT

public:
    XGraphicsView(qav::entity::print::XPrintTemplateEntity* printTemplate,
                  const QList<qav::entity::print::XPrintWidgetEntity*>& paletteEntities,
                  const QList<qav::entity::print::XPrintTemplateEntity*>& pagingTemplates, QWidget* parent = nullptr);
    ~XGraphicsView() override;

    // Shows every live item entity of the template, in list order.
    void AddItem();
    // Removes every item but the paper and marks its entity deleted.
    void ClearItem();
    // Applies property-dock edits to the items bound to the given entity ids; always true.
    bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names, const QVector<QVariant>& values,
                         qav::core::XInfo& info);
    void SelectedEntity(const QString& id);
    // Writes every item's properties back into its item entity (before the template is saved).
    void UpdateGraphicsItemPropertyToJsonData();
    QList<qav::core::XBaseEntity*> GetEntityList(QList<XBasePel*>& pels);

    XPaper* GetPaper() const { return m_paper; }
    // The other templates a table or image may page by: those of the list still there, neither
    // freed nor marked deleted since the canvas was made.
    QList<qav::entity::print::XPrintTemplateEntity*> GetPagingPrintTemplateList() const;
    const QList<XBasePel*>& GetSelectedList() const { return m_selection; }
    QGraphicsScene* GetScene() const { return m_scene.get(); }
    double GetGridline() const;
    void SetGridline(double spacing) { m_gridSpacing = spacing; }
    void IsMoveOnLine(bool snap) { m_snap = snap; }
    // Millimetres to pixels at 600 dots per inch, truncated.
    static int ToPixel(double mm);

signals:
    void SendSelected(const QVector<qav::core::XBaseEntity*>& entities);
    void OnChanged();
    void SendCurCoordinate(const QVector3D& point);
    void SendCommandMsg(qav::core::XInfo& info);

public slots:
    // Changes the scene rectangle: 1 left, 2 top, 3 width, 4 height.
    void OnTest(int selector, const QVariant& value);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void AddItemToScene(qav::entity::print::XPrintWidgetEntity* entity);
    // Every designer item of the scene, topmost first.
    QList<XBasePel*> GetPels() const;
    void RemovePel(XBasePel* pel);
    // Deletes the item of `entity`, which is being destroyed: the entity itself is not touched.
    void DropItemOf(QObject* entity);
    bool IsPaper(const XBasePel* pel) const;
    void SelectAt(const QPoint& point, Qt::KeyboardModifiers modifiers);
    void MoveSelection(const QPoint& point);
    void ResizeSelection(const QPoint& point);
    void UpdateHoverCursor(const QPoint& point);
    void SetCursorShape(Qt::CursorShape shape);
    void AnnounceSelection();
    QPoint ToScenePoint(const QPoint& viewPoint) const;

    qav::entity::print::XPrintTemplateEntity* m_template;
    QList<qav::entity::print::XPrintWidgetEntity*> m_palette;
    // The list's templates (not owned): the list may free them while the canvas is open.
    QList<QPointer<qav::entity::print::XPrintTemplateEntity>> m_paging;
    bool m_panning = false;
    bool m_moving = false;
    bool m_resizing = false;
    QPoint m_referencePoint;
    QPoint m_lastViewPoint;   // viewport position of the last pan step
    QPoint m_appliedSnap;     // displacement already given to the items during a snapped move
    QList<XBasePel*> m_selection;
    std::unique_ptr<QGraphicsScene> m_scene;
    XPaper* m_paper = nullptr; // owned by the scene
    double m_gridSpacing = 20.0;
    bool m_snap = true;
    int m_hoverCorner = 0;
};

} // namespace qav::ui::print
