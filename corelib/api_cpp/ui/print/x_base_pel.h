// Binding of a print designer item to its entity, and the item property JSON.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_entity_property.h"
#include <QJsonObject>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector>

class QPainter;

namespace qav::core {
class XBaseEntity;
// Corner of an item's rectangle: 0 none, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
typedef qint32 XCorner;
} // namespace qav::core
namespace qav::entity::print {
class XPrintWidgetEntity;
class XPrintTemplateEntity;
} // namespace qav::entity::print

namespace qav::ui::print {

class XGraphicsView;

// Mix-in of every designer item: the entity it shows (not owned), the designer view (not owned,
// null while a default layout is built), the selection mark, hit tests, and the item's properties
// as named values and as JSON.
class QAV_CORE_API XBasePel
{
public:
    XBasePel(qav::core::XBaseEntity* entity, XGraphicsView* view);
    virtual ~XBasePel();
    XBasePel(const XBasePel&) = delete;
    XBasePel& operator=(const XBasePel&) = delete;

    qav::core::XBaseEntity* GetBaseEntity() const { return entity_; }
    qav::entity::print::XPrintWidgetEntity* GetPrintWidgetEntity() const;
    qav::entity::print::XPrintTemplateEntity* GetPrintTemplateEntity() const;
    XGraphicsView* GetGraphicsView() const { return view_; }

    bool GetSelected() const { return m_selected; }
    void SetSelected(bool selected);

    // Applies one named property; false when no class of the item knows the key.
    virtual bool SetProperty(const QString& key, const QVariant& value);
    // Adds the item's properties to `json`; returns the next free sort number.
    virtual int ProPertyToJson(QJsonObject& json);
    // Hit test at a scene point: the item's rectangle grown by the select margin contains it.
    virtual bool IsSelected(const QPoint& point);
    // The item's rectangle in scene units (page millimetres).
    virtual QRectF GetRect() const;
    virtual void SetRect(const QRectF& rect);
    // Appends the item's property-sheet rows.
    virtual void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows);
    virtual void SetPointByCorner(const QPoint& point, qav::core::XCorner corner);
    virtual void MoveItem(const double& dx, const double& dy);

    // The corner of the rectangle within 4 units of `point`, or 0.
    qav::core::XCorner GetPointInCorner(const QPoint& point) const;
    // The item's properties as compact JSON text, the form kept in "property_text".
    QString GetProPertyToJsonStr();
    // Pixel size that shows `size` points at their true size in the millimetre-scaled canvas.
    int GetPixelSizeByGraphicsViewPointSize(double size) const;

protected:
    // One member of the item property JSON: {"value", "sort"} and, when given, "title".
    static void AppendJsonProperty(QJsonObject& json, const QString& key, const QJsonValue& value, int sort,
                                   const QString& title = QString());
    // The selection frame with quarter discs at the corners, drawn only while selected.
    void DrawSelectedRect(QPainter* painter, const QRectF& rect) const;
    // Applies the bound item entity's stored JSON, key by key in key order.
    void UpdatePropertyByJson();

    double m_selectMargin = 2.0;
    bool m_selected = false;

private:
    qav::core::XBaseEntity* entity_;
    XGraphicsView* view_;
};

} // namespace qav::ui::print
