// The renderer of user-designed print templates.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/ui/print/x_base_print.h"
#include <QColor>
#include <QJsonObject>
#include <QList>
#include <QRect>
#include <memory>

namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::entity::print {
class XPrintTemplateEntity;
class XPrintWidgetEntity;
} // namespace qav::entity::print

namespace qav::ui::print {

// Prints a template bound to one entity: the template's fill builds the pages, and each page is
// drawn item by item from the millimetre geometry stored in the items' JSON. Item JSON may come
// from elsewhere, so every length, count, colour and font read here is bounded or checked.
class XTemplatePrint : public qav::core::XBasePrint
{
    Q_OBJECT

public:
    // Takes ownership of the template (a copy already bound to the entity to print).
    explicit XTemplatePrint(qav::entity::print::XPrintTemplateEntity* printTemplate);
    ~XTemplatePrint() override;

    void SetIsPreview(bool isPreview) { isPreview_ = isPreview; }
    // The application's current enterprise (not owned) and money factor, handed to the fill.
    void SetEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise) { enterprise_ = enterprise; }
    void SetMoneyFactor(double factor) { moneyFactor_ = factor; }
    qav::entity::print::XPrintTemplateEntity* GetPrintTemplate() const { return printTemplate_.get(); }

    // The template command 836 prints, bound to `baseEntity` (not owned) and owned by the caller: a
    // copy of the enterprise's template with that id, or, without one (an empty id included), a new
    // template of `type` holding the entity's default layout.
    static qav::entity::print::XPrintTemplateEntity* CreateBoundTemplate(
        qav::entity::customer::XEnterpriseEntity* enterprise, const QString& templateId, int type,
        qav::core::XBaseEntity* baseEntity);

    // Fills the template's pages with "jxcDecimal", "enterprise" and "isPreview"; always true.
    bool InitData(qav::core::XInfo& info) override;
    // Paints page `page` (clamped to the pages there are); nothing without pages.
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    // One page's drawing: the items in order of their y and the growth of auto-row tables above.
    struct XPageState
    {
        int page = 1;
        double growth = 0.0;
    };

    void DrawLine(QPainter& painter, const QJsonObject& json, const XPageState& state);
    void DrawRect(QPainter& painter, const QJsonObject& json, const XPageState& state);
    void DrawTextBox(QPainter& painter, qav::entity::print::XPrintWidgetEntity* item, const XPageState& state);
    // A table's place on the page, its rows and its columns in order.
    struct XTableLayout
    {
        QRect rect;
        int headerHeight = 0;
        int rowHeight = 0;
        int rows = 0;
        bool autoRow = false;
        QJsonObject columns;
        QList<QString> keys;
        QColor fontColour;
    };

    void DrawTable(QPainter& painter, qav::entity::print::XPrintWidgetEntity* item, XPageState& state);
    void DrawTableHeader(QPainter& painter, const QFont& font, const XTableLayout& table);
    void DrawTableRows(QPainter& painter, const QJsonObject& json, const QList<qav::core::XBaseEntity*>& entities,
                       const XTableLayout& table);
    // A column's width in pixels; -1 for a hidden column.
    int ColumnWidth(const XTableLayout& table, const QString& key) const;
    void DrawImageTable(QPainter& painter, qav::entity::print::XPrintWidgetEntity* item, const XPageState& state);
    void DrawPieChart(QPainter& painter, const QJsonObject& json, const XPageState& state);
    void DrawImage(QPainter& painter, qav::entity::print::XPrintWidgetEntity* item, const XPageState& state);
    // Outline of `box` shrunk by half the border width, when the item has a visible border.
    void DrawBorder(QPainter& painter, const QJsonObject& json, const QRect& box);

    // Item JSON readers: the "value" of a property, with lengths bounded and in device pixels.
    int Pixels(const QJsonObject& json, const char* key) const;
    int WholeMmPixels(const QJsonObject& json, const char* key) const;
    QFont PixelFont(const QJsonObject& json, const char* key);
    // One cell of a table row: a picture value drawn in it, any other value as its printed text.
    void DrawCell(QPainter& painter, const QFont& font, const QColor& colour, const QRect& cell,
                  qav::core::XBaseEntity* entity, const QString& key);
    // The printed text of one property value of a row entity: dates, money and decimals in their forms.
    QString CellText(const QVariant& value, const QString& key) const;
    QVariant PropertyValue(qav::core::XBaseEntity* entity, const QString& key, bool& ok) const;

    std::unique_ptr<qav::entity::print::XPrintTemplateEntity> printTemplate_;
    bool isPreview_ = false;
    qav::entity::customer::XEnterpriseEntity* enterprise_ = nullptr;
    double moneyFactor_ = 0.01;
};

} // namespace qav::ui::print
