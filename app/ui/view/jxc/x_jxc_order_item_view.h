// The lines of one sales order.
#pragma once
#include "ui/view/jxc/x_jxc_document_view.h"
#include <QList>
#include <QVariant>

namespace qav::entity::jxc {
class XJxcOrderEntity;
class XJxcOrderItemEntity;
} // namespace qav::entity::jxc
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material
namespace qav::service::jxc {
class XJxcOrderService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}
namespace qav::ui::dialog {
class XSelectMaterialDialog;
}

namespace qav::ui::view {

// The lines of one sales order in an editable table while the order is new or sent back: lines
// come from the material picker or a material dropped from the navigation tree, their parameter
// group from the parameter dialog; amounts and unit prices are typed and the subtotal follows.
// Otherwise every cell is read-only. Closing after a change asks the order list to reload the order.
class XJxcOrderItemView : public XJxcDocumentView
{
    Q_OBJECT
public:
    // Takes over `order` with its lines.
    XJxcOrderItemView(qav::entity::jxc::XJxcOrderEntity* order, QWidget* parent);
    ~XJxcOrderItemView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    qav::entity::jxc::XJxcOrderEntity* GetOrder() const { return order_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    qav::ui::dialog::XSelectMaterialDialog* GetMaterialDialog() const { return materialDialog_; }
    bool GetIsEditable() const { return editable_; }

public slots:
    void Save() override;
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);
    void OnMaterialSelectedBtnClicked(const QString& id, const QString& property, bool& changed, QString& text);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    qav::entity::material::XMaterialEntity* Material(const QString& id) const;
    qav::entity::material::XMaterialTypeEntity* Type(const qav::entity::material::XMaterialEntity* material) const;
    // A new line of the material, numbered after the order's lines.
    qav::entity::jxc::XJxcOrderItemEntity* NewLine(const QString& materialId) const;
    // Gives the line another material: its unit returns to the base unit and its parameter group
    // to the new material's default, so that stock sums never count it in a foreign unit.
    void ChangeMaterial(qav::entity::jxc::XJxcOrderItemEntity* line, qav::entity::material::XMaterialEntity* material);
    // The material's stock price in the unit `unitId`: the suggested retail price of its most
    // recently received approved batch, as the till sells it (× the unit's rate for an extension
    // unit); -1 when the material has no such batch or price, or when that unit's price leaves 64
    // bits (`inRange`, when given, false then).
    qint64 StockPrice(qav::entity::material::XMaterialEntity* material, const QString& unitId,
                      bool* inRange = nullptr) const;
    void TotalMessage();
    // Why `line` may not take `amount` at `unitHundredths`: its subtotal or the order's total
    // beyond the money range of a document line, in the words the till and the cost applications
    // give ("小计：超出范围->0~…"); empty when it may.
    QString MoneyRefusal(const qav::entity::jxc::XJxcOrderItemEntity* line, double amount, qint64 unitHundredths) const;
    void Message(qav::core::XInfo info, qav::core::XInfoType type);

    bool editable_ = false;
    qav::entity::jxc::XJxcOrderEntity* order_; // owned
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::ui::dialog::XSelectMaterialDialog* materialDialog_ = nullptr; // owned
    qav::service::jxc::XJxcOrderService* orderService_;
};

} // namespace qav::ui::view
