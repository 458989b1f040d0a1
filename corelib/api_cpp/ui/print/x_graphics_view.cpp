// The print template designer canvas.
#include "api_cpp/ui/print/x_graphics_view.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/print/x_image_item.h"
#include "api_cpp/ui/print/x_img_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include "api_cpp/ui/print/x_line_item.h"
#include "api_cpp/ui/print/x_paper.h"
#include "api_cpp/ui/print/x_pie_chart_item.h"
#include "api_cpp/ui/print/x_rect_item.h"
#include "api_cpp/ui/print/x_table_item.h"
#include <QGraphicsProxyWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtMath>

namespace qav::ui::print {

using qav::core::XBaseEntity;
using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {

// Turns a template's item entities into scene items and lets mouse, wheel, keys and drops edit
// them. A press chooses between panning, moving, resizing and selecting; the moves that follow act
// on the flag it set, and the release clears the flags and reports the change. That choice also
// rests on hovering, because the corner found by an earlier move decides whether the next press
// resizes. Item entities stay with the template while the scene deletes the items, so the paths
// that delete an item also clear the pointers to it. UpdateGraphicsItemPropertyToJsonData copies
// the items' current properties back into the entities.
QJsonObject Member(const QString& title, double value, int sort)
{
    return QJsonObject{{QStringLiteral("title"), title}, {QStringLiteral("value"), value}, {QStringLiteral("sort"), sort}};
}

// The first property JSON of a dropped item at (x, y).
QJsonObject FirstJson(int type, int x, int y)
{
    switch (type) {
    case 0:
        // A new line starts level and 100 units long: dropped at (30, 40), it runs to (130, 40).
        return QJsonObject{{QStringLiteral("x"), Member(XLanguage::Tr(569), x, 0)},
                           {QStringLiteral("y"), Member(XLanguage::Tr(570), y, 1)},
                           {QStringLiteral("endX"), Member(XLanguage::Tr(571), x + 100, 2)},
                           {QStringLiteral("endY"), Member(XLanguage::Tr(572), y, 3)}};
    case 1: case 2: case 3: case 5: case 6:
        return QJsonObject{{QStringLiteral("x"), Member(XLanguage::Tr(575), x, 0)},
                           {QStringLiteral("y"), Member(XLanguage::Tr(576), y, 1)}};
    case 4:
        return QJsonObject();
    default:
        X_LOG_INFO << "dropEvent" << "未处理的控件类型";
        return QJsonObject();
    }
}

// A displacement in whole grid steps: d / spacing rounded (halves up), times spacing, truncated.
int Snap(int d, double spacing)
{
    // A spacing of zero would divide by zero below, so the displacement passes through unsnapped.
    if (spacing <= 0.0)
        return d;
    // With a spacing of 20, 29 gives 20 and 30 gives 40, while -30 gives -20 because the floor
    // sends halves upwards.
    return int(qFloor(d / spacing + 0.5) * spacing);
}

} // namespace

XGraphicsView::XGraphicsView(XPrintTemplateEntity* printTemplate, const QList<XPrintWidgetEntity*>& paletteEntities,
                             const QList<XPrintTemplateEntity*>& pagingTemplates, QWidget* parent)
    : QGraphicsView(parent), m_template(printTemplate), m_palette(paletteEntities), m_scene(new QGraphicsScene)
{
    for (XPrintTemplateEntity* paging : pagingTemplates)
        m_paging.append(paging);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true); // drops arrive at the viewport
    setTransformationAnchor(QGraphicsView::AnchorUnderMouse);
    setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    setRenderHint(QPainter::Antialiasing);
    setDragMode(QGraphicsView::NoDrag);
    setMouseTracking(true);
    m_scene->setSceneRect(-20, -20, 800, 600);
    setScene(m_scene.get());
    setStyleSheet(QStringLiteral("background-color:gray;"));
    // The paper enters the scene before the items, so among equal Z values it is stacked beneath
    // them.
    m_paper = new XPaper(printTemplate, this);
    m_scene->addItem(m_paper);
    // Without a template the member defaults stay in force: snapping on, with a spacing of 20.
    if (printTemplate) {
        m_snap = printTemplate->GetIsMoveOnGridline();
        m_gridSpacing = printTemplate->GetGridlineWidth();
    }
    AddItem();
    // This makes one scene unit a millimetre on screen: at 96 dots per inch the factor is 96 /
    // 25.4, about 3.78 pixels. The horizontal factor stands in when the vertical resolution is
    // reported as zero.
    const double scale = physicalDpiX() / 25.4;
    this->scale(scale, physicalDpiY() / 25.4 > 0 ? physicalDpiY() / 25.4 : scale);
}

QList<XPrintTemplateEntity*> XGraphicsView::GetPagingPrintTemplateList() const
{
    QList<XPrintTemplateEntity*> live;
    for (const QPointer<XPrintTemplateEntity>& paging : m_paging) {
        // The QPointer turns null once its template is destroyed, so it has to be tested before
        // the deleted state is read.
        if (paging && !paging->GetIsDelEntityState())
            live.append(paging.data());
    }
    return live;
}

XGraphicsView::~XGraphicsView()
{
    // Item entities outlive the canvas: none may keep a pointer to an item the scene deletes. An
    // entity that a newer canvas of the same template shows already (a designer opened again in
    // its place) keeps that one.
    for (XBasePel* pel : GetPels()) {
        XPrintWidgetEntity* entity = pel->GetPrintWidgetEntity();
        if (entity && entity->GetPel() == pel)
            entity->SetPel(nullptr);
    }
    m_selection.clear();
    // The view lets go of the scene before it is deleted. Doing this in the destructor body means
    // the view's members still exist while the items, which were given this view, are destroyed.
    setScene(nullptr);
    m_scene.reset();
}

double XGraphicsView::GetGridline() const { return m_template ? m_template->GetGridlineWidth() : m_gridSpacing; }

// For example, 10 mm is 236.2 pixels and gives 236.
int XGraphicsView::ToPixel(double mm) { return int(mm * 600.0 / 25.4); }

// The list is a snapshot, so callers can delete items while walking it. The paper is in it too,
// which is why several callers test IsPaper.
QList<XBasePel*> XGraphicsView::GetPels() const
{
    QList<XBasePel*> pels;
    for (QGraphicsItem* item : m_scene->items(Qt::DescendingOrder)) {
        if (auto* pel = dynamic_cast<XBasePel*>(item))
            pels.append(pel);
    }
    return pels;
}

bool XGraphicsView::IsPaper(const XBasePel* pel) const { return pel == m_paper; }

void XGraphicsView::AddItem()
{
    if (!m_template)
        return;
    for (XPrintWidgetEntity* entity : m_template->GetItemList()) {
        if (!entity->GetIsDelEntityState())
            AddItemToScene(entity);
    }
}

// Both pointers are taken from the concrete class because the scene needs the QGraphicsItem side
// and the entity the XBasePel side of the same object. An unhandled type returns before anything
// is added, leaving the entity without an item from this call.
void XGraphicsView::AddItemToScene(XPrintWidgetEntity* entity)
{
    QGraphicsItem* item = nullptr;
    XBasePel* pel = nullptr;
    switch (entity->GetType()) {
    case 0: { auto* p = new XLineItem(entity, this); item = p; pel = p; break; }
    case 1: { auto* p = new XLineEditItem(entity, this); item = p; pel = p; break; }
    case 2: { auto* p = new XTableItem(entity, this); item = p; pel = p; break; }
    case 3: { auto* p = new XImageItem(entity, this); item = p; pel = p; break; }
    case 4: { auto* p = new XRectItem(entity, this); item = p; pel = p; break; }
    case 5: { auto* p = new XPieChartItem(entity, this); item = p; pel = p; break; }
    case 6: { auto* p = new XImgItem(entity, this); item = p; pel = p; break; }
    default:
        X_LOG_INFO << "AddItemToScene" << "未处理的控件类型";
        return;
    }
    m_scene->addItem(item);
    entity->SetPel(pel);
    // The unique connection keeps a single link when the same entity is added again, so its
    // destruction calls DropItemOf once for this canvas.
    connect(entity, &QObject::destroyed, this, &XGraphicsView::DropItemOf, Qt::UniqueConnection);
}

void XGraphicsView::DropItemOf(QObject* entity)
{
    for (XBasePel* pel : GetPels()) {
        // QObject emits destroyed from its own destructor, when the derived part of the entity is
        // already gone. Only addresses may be compared here; asking the entity for its id would no
        // longer be valid.
        if (static_cast<QObject*>(pel->GetBaseEntity()) != entity)
            continue;
        // The selection holds raw pointers, so the item has to leave it before it is deleted.
        m_selection.removeAll(pel);
        QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(pel);
        m_scene->removeItem(item);
        delete item;
    }
}

// The entity stays, marked as deleted, and only its item is destroyed. Everything read through pel
// comes first, since pel dangles after the last line. A caller walking m_selection itself would
// have it change underneath, because the item is taken out of it here.
void XGraphicsView::RemovePel(XBasePel* pel)
{
    if (XBaseEntity* entity = pel->GetBaseEntity())
        entity->SetEntityDel();
    if (XPrintWidgetEntity* widgetEntity = pel->GetPrintWidgetEntity())
        widgetEntity->SetPel(nullptr);
    m_selection.removeAll(pel);
    QGraphicsItem* item = dynamic_cast<QGraphicsItem*>(pel);
    // removeItem hands ownership back to the caller, so the delete that follows is needed to free
    // the item.
    m_scene->removeItem(item);
    delete item;
}

void XGraphicsView::ClearItem()
{
    for (XBasePel* pel : GetPels()) {
        if (!IsPaper(pel))
            RemovePel(pel);
    }
    m_selection.clear();
    emit OnChanged();
    emit SendSelected({m_template});
}

// The three lists run in parallel, entry i being one edit, and the shortest list ends the loop.
// Editing x and then y of the same item makes two SetProperty calls but puts its entity into the
// announcement once.
bool XGraphicsView::PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names,
                                    const QVector<QVariant>& values, qav::core::XInfo& info)
{
    Q_UNUSED(info);
    QVector<XBaseEntity*> changed;
    const QList<XBasePel*> pels = GetPels();
    for (int i = 0; i < ids.size() && i < names.size() && i < values.size(); ++i) {
        for (XBasePel* pel : pels) {
            XBaseEntity* entity = pel->GetBaseEntity();
            if (!entity || entity->GetId() != ids.at(i))
                continue;
            pel->SetProperty(names.at(i), values.at(i));
            if (!changed.contains(entity))
                changed.append(entity);
        }
    }
    viewport()->update();
    emit OnChanged();
    emit SendSelected(changed);
    return true;
}

// An id that matches nothing leaves the selection empty and sends no SendSelected. The other items
// are deselected in the same pass.
void XGraphicsView::SelectedEntity(const QString& id)
{
    m_selection.clear();
    for (XBasePel* pel : GetPels()) {
        XBaseEntity* entity = pel->GetBaseEntity();
        if (entity && entity->GetId() == id) {
            m_selection.append(pel);
            pel->SetSelected(true);
            emit SendSelected({entity});
        } else {
            pel->SetSelected(false);
        }
    }
    viewport()->update();
}

void XGraphicsView::UpdateGraphicsItemPropertyToJsonData()
{
    for (XBasePel* pel : GetPels()) {
        XPrintWidgetEntity* entity = pel->GetPrintWidgetEntity();
        if (!entity)
            continue;
        QJsonObject json;
        pel->ProPertyToJson(json);
        // The text and the JSON object are set from the same data, so the entity's two forms
        // agree.
        entity->SetPropertyText(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
        entity->SetJsonObject(json);
    }
}

// Entry i of the result belongs to entry i of pels; an item without an entity leaves a null in its
// place.
QList<XBaseEntity*> XGraphicsView::GetEntityList(QList<XBasePel*>& pels)
{
    QList<XBaseEntity*> entities;
    for (XBasePel* pel : pels)
        entities.append(pel->GetBaseEntity());
    return entities;
}

void XGraphicsView::OnTest(int selector, const QVariant& value)
{
    QRectF rect = m_scene->sceneRect();
    switch (selector) {
    // Setting the left or top edge keeps the opposite edge, so the size changes as well: from the
    // initial rectangle (-20, -20, 800, 600), a left of 0 leaves a width of 780.
    case 1: rect.setLeft(value.toInt()); break;
    case 2: rect.setTop(value.toInt()); break;
    case 3: rect.setWidth(value.toInt()); break;
    case 4: rect.setHeight(value.toInt()); break;
    default: return;
    }
    m_scene->setSceneRect(rect);
}

QPoint XGraphicsView::ToScenePoint(const QPoint& viewPoint) const { return mapToScene(viewPoint).toPoint(); }

void XGraphicsView::AnnounceSelection()
{
    QVector<XBaseEntity*> entities;
    for (XBasePel* pel : qAsConst(m_selection))
        entities.append(pel->GetBaseEntity());
    emit SendSelected(entities);
}

void XGraphicsView::SelectAt(const QPoint& point, Qt::KeyboardModifiers modifiers)
{
    const QList<XBasePel*> pels = GetPels();
    // The test is for Ctrl alone, so Ctrl with Shift counts as a plain click. Ctrl adds every item
    // under the point and does not take out one already selected.
    if (modifiers == Qt::ControlModifier) {
        for (XBasePel* pel : pels) {
            if (!IsPaper(pel) && pel->IsSelected(point) && !m_selection.contains(pel))
                m_selection.append(pel);
        }
    } else {
        m_selection.clear();
        for (XBasePel* pel : pels)
            pel->SetSelected(false);
        for (XBasePel* pel : pels) {
            // The list is topmost first, so stopping at the first hit picks the item lying on top.
            if (!IsPaper(pel) && pel->IsSelected(point)) {
                m_selection.append(pel);
                break;
            }
        }
        // A plain click that hits no item selects the paper, so its properties can be edited.
        if (m_selection.isEmpty())
            m_selection.append(m_paper);
    }
    for (XBasePel* pel : qAsConst(m_selection))
        pel->SetSelected(true);
    if (!m_selection.isEmpty())
        AnnounceSelection();
    viewport()->update();
}

void XGraphicsView::mousePressEvent(QMouseEvent* event)
{
    const QPoint point = ToScenePoint(event->pos());
    if (event->button() == Qt::MiddleButton) {
        m_panning = true;
        m_referencePoint = point;
        m_lastViewPoint = event->pos();
    } else if (event->button() == Qt::LeftButton) {
        bool started = false;
        // The corner comes from the last hover, not from this press. Resizing needs exactly one
        // selected item, and not the paper.
        if (m_hoverCorner != 0 && m_selection.size() == 1 && !IsPaper(m_selection.first())) {
            m_resizing = true;
            started = true;
        } else if (m_hoverCorner == 0 && !m_selection.isEmpty()) {
            for (XBasePel* pel : qAsConst(m_selection)) {
                if (IsPaper(pel))
                    break;
                // A move starts on an item that is already selected: the first press on an item
                // selects it, a further press can drag it.
                if (pel->IsSelected(point)) {
                    m_moving = true;
                    started = true;
                    break;
                }
            }
        }
        if (started) {
            m_referencePoint = point;
            // The snapped displacement counts from this press, so what the previous drag applied
            // has to be forgotten.
            m_appliedSnap = QPoint();
        } else {
            SelectAt(point, event->modifiers());
        }
    }
    QGraphicsView::mousePressEvent(event);
}

void XGraphicsView::MoveSelection(const QPoint& point)
{
    const QPoint total = point - m_referencePoint;
    QPoint step = total;
    if (m_snap) {
        // Measured from the press: the items end up whole grid steps away from where they started,
        // however the drag arrives in events.
        const QPoint snapped(Snap(total.x(), m_gridSpacing), Snap(total.y(), m_gridSpacing));
        // Only the difference from what was already applied is handed out. With a spacing of 20,
        // totals of 8, 12 and 31 snap to 0, 20 and 40, giving steps of 0, 20 and 20.
        step = snapped - m_appliedSnap;
        m_appliedSnap = snapped;
    } else {
        // Without snapping the reference follows the mouse, so the next total covers just the
        // distance since this event.
        m_referencePoint = point;
    }
    if (!step.isNull()) {
        for (XBasePel* pel : qAsConst(m_selection)) {
            if (!IsPaper(pel))
                pel->MoveItem(step.x(), step.y());
        }
    }
    viewport()->update();
    SetCursorShape(Qt::SizeAllCursor);
}

// Needs a non-empty selection, whose first item is resized. Grid snapping is not applied here.
void XGraphicsView::ResizeSelection(const QPoint& point)
{
    XBasePel* pel = m_selection.first();
    QRectF rect = pel->GetRect();
    const int dx = point.x() - m_referencePoint.x();
    const int dy = point.y() - m_referencePoint.y();
    switch (m_hoverCorner) {
    // Corners count 1 top left, 2 top right, 3 bottom left, 4 bottom right, and the opposite
    // corner stays put. With x 10, width 50 and dx 5, corner 1 gives x 15 and width 45, so the
    // right edge remains at 60.
    case 1: rect.setRect(rect.x() + dx, rect.y() + dy, rect.width() - dx, rect.height() - dy); SetCursorShape(Qt::SizeFDiagCursor); break;
    case 2: rect.setRect(rect.x(), rect.y() + dy, rect.width() + dx, rect.height() - dy); SetCursorShape(Qt::SizeBDiagCursor); break;
    case 3: rect.setRect(rect.x() + dx, rect.y(), rect.width() - dx, rect.height() + dy); SetCursorShape(Qt::SizeBDiagCursor); break;
    case 4: rect.setRect(rect.x(), rect.y(), rect.width() + dx, rect.height() + dy); SetCursorShape(Qt::SizeFDiagCursor); break;
    default: X_LOG_INFO << "mouseMoveEvent" << "未处理的拖拽类型"; break;
    }
    pel->SetRect(rect);
    // The rectangle already contains this step, so the next one has to be measured from here.
    m_referencePoint = point;
    viewport()->update();
}

void XGraphicsView::UpdateHoverCursor(const QPoint& point)
{
    if (m_selection.size() == 1 && !IsPaper(m_selection.first())) {
        // Kept for the next press, which reads the stored corner instead of testing again.
        m_hoverCorner = m_selection.first()->GetPointInCorner(point);
        if (m_hoverCorner == 1 || m_hoverCorner == 4)
            SetCursorShape(Qt::SizeFDiagCursor);
        else if (m_hoverCorner == 2 || m_hoverCorner == 3)
            SetCursorShape(Qt::SizeBDiagCursor);
        else
            SetCursorShape(Qt::ArrowCursor);
    } else {
        SetCursorShape(Qt::ArrowCursor);
    }
}

void XGraphicsView::mouseMoveEvent(QMouseEvent* event)
{
    const QPointF scenePoint = mapToScene(event->pos());
    emit SendCurCoordinate(QVector3D(float(scenePoint.x()), float(scenePoint.y()), 0.0f));
    const QPoint point = scenePoint.toPoint();
    if (m_panning) {
        // Pan steps are taken in viewport pixels: scrolling shifts the scene under the mouse, so
        // scene points would feed each scroll into the next step. A pull of 12 to the right lowers
        // the scroll value by 12, and the page follows the hand.
        const QPoint delta = event->pos() - m_lastViewPoint;
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - delta.x());
        verticalScrollBar()->setValue(verticalScrollBar()->value() - delta.y());
        m_lastViewPoint = event->pos();
        m_referencePoint = point;
        SetCursorShape(Qt::ClosedHandCursor);
    } else if (m_moving) {
        MoveSelection(point);
    } else if (m_resizing) {
        ResizeSelection(point);
    } else {
        UpdateHoverCursor(point);
    }
    // Runs after UpdateHoverCursor so that the move cursor replaces the arrow set there when the
    // mouse is over a selected item.
    if (m_hoverCorner == 0 && !m_selection.isEmpty()) {
        for (XBasePel* pel : qAsConst(m_selection)) {
            if (IsPaper(pel))
                break;
            if (pel->IsSelected(point)) {
                SetCursorShape(Qt::SizeAllCursor);
                break;
            }
        }
    }
    QGraphicsView::mouseMoveEvent(event);
}

void XGraphicsView::mouseReleaseEvent(QMouseEvent* event)
{
    m_panning = false;
    // Read before the flags are cleared, so that a pan or a selecting click reports no change.
    const bool gesture = m_moving || m_resizing;
    m_moving = false;
    m_resizing = false;
    if (gesture && !m_selection.isEmpty()) {
        emit OnChanged();
        emit SendSelected({m_selection.first()->GetBaseEntity()});
    }
    QGraphicsView::mouseReleaseEvent(event);
}

void XGraphicsView::wheelEvent(QWheelEvent* event)
{
    // One step in and one step out multiply to 1 and restore the scale. The base class is not
    // called, so the wheel zooms without scrolling.
    const double factor = event->angleDelta().y() > 0 ? 1.15 : 1.0 / 1.15;
    scale(factor, factor);
    event->accept();
}

void XGraphicsView::keyPressEvent(QKeyEvent* event)
{
    QGraphicsView::keyPressEvent(event);
    if (event->key() == Qt::Key_Escape) {
        m_selection.clear();
    } else if (event->key() == Qt::Key_Delete) {
        // RemovePel takes items out of m_selection, so the loop walks a copy.
        const QList<XBasePel*> selected = m_selection;
        for (XBasePel* pel : selected) {
            if (!IsPaper(pel))
                RemovePel(pel);
        }
        m_selection.clear();
        // The corner belonged to an item now gone; left non-zero, it would keep the next press
        // from starting a move.
        m_hoverCorner = 0;
        emit OnChanged();
        emit SendSelected({m_template});
    }
}

void XGraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasText())
        event->acceptProposedAction();
}

// The base class passes the move to the scene, which refuses it where no item accepts drops, and
// then dropEvent would not be reached.
void XGraphicsView::dragMoveEvent(QDragMoveEvent* event) { event->acceptProposedAction(); }

void XGraphicsView::dropEvent(QDropEvent* event)
{
    const QPointF scenePoint = mapToScene(event->pos());
    const int x = int(scenePoint.x());
    const int y = int(scenePoint.y());
    const QString id = event->mimeData()->text();
    XPrintWidgetEntity* palette = nullptr;
    for (XPrintWidgetEntity* candidate : qAsConst(m_palette)) {
        if (candidate && candidate->GetId() == id) {
            palette = candidate;
            break;
        }
    }
    // Text that is not the id of a palette entity, such as text dragged in from elsewhere, changes
    // nothing.
    if (!palette || !m_template)
        return;
    // The drop works on a copy, so the palette entity remains available for further drops.
    XPrintWidgetEntity* entity = palette->Clone();
    entity->UpdateNewEntity();
    entity->SetPrintTemplateId(m_template->GetId());
    entity->SetPrintTemplateEntity(m_template);
    // The count is taken before AppendItem: with three entries in that list, the new item is named
    // "3".
    entity->SetName(QString::number(m_template->GetSubList(false, false).size()));
    m_template->AppendItem(entity);
    const QJsonObject json = FirstJson(entity->GetType(), x, y);
    // The position has to be stored before the item is built, because an item such as XImageItem
    // applies its entity's properties in its constructor.
    entity->SetPropertyText(QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact)));
    AddItemToScene(entity);
    event->acceptProposedAction();
    emit OnChanged();
}

void XGraphicsView::SetCursorShape(Qt::CursorShape shape)
{
    setCursor(shape);
    viewport()->setCursor(shape);
    // An item's own cursor takes precedence over the viewport's while the mouse is above it, so
    // embedded widgets are given the shape too.
    for (QGraphicsItem* item : m_scene->items()) {
        if (auto* proxy = dynamic_cast<QGraphicsProxyWidget*>(item)) {
            proxy->setCursor(shape);
            if (QWidget* embedded = proxy->widget())
                embedded->setCursor(shape);
        }
    }
}

} // namespace qav::ui::print
