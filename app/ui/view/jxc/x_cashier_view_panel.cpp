// The cashier till's order panel and line editor.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_image_list_item_frame.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "ui/view/jxc/x_cashier_view.h"
#include <QLabel>
#include <QLayout>
#include <QLayoutItem>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XFormatTool;
using qav::entity::customer::XCustomerEntity;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::entity::material::XMaterialTypeEntity;

using qav::core::XLanguage;

namespace qav::ui::view {

// Draws the till's order panel from the current order and fills the editor for one order line.
// RefreshOrder empties the card list, puts the labels back to bare captions and adds a card for
// each line. An order already processed then shows its stored amounts, while an open one goes
// through ShowOpenOrderAmounts, which also writes customer, received money and remark back to the
// order. ShowItemEdit loads a line into the editor's fields, lets UpdateItemMoney settle price
// against subtotal on pending_, and only then sizes, places and shows the editor.
void XCashierView::ClearOrderItemFrames()
{
    // takeAt returns null once the layout is empty, which ends the loop. The layout item does not
    // own its widget, so both are deleted; the stretch added by RefreshOrder comes out here too,
    // and its null widget is harmless to delete.
    while (QLayoutItem* item = cardsLayout_->takeAt(0)) {
        delete item->widget();
        delete item;
    }
}

// An extended unit of the material that matches the line's unit id wins. Without a match, or
// without a material, the type's base unit is used, and with no type the name is empty.
QString XCashierView::UnitName(const XJxcOrderItemEntity* line, const XMaterialEntity* material,
                               const XMaterialTypeEntity* type) const
{
    if (material) {
        if (XMaterialExtendUnitEntity* unit = material->GetMaterialExtendUnit(line->GetUnitId()))
            return unit->GetName();
    }
    return type ? type->GetBaseUnit() : QString();
}

void XCashierView::AddOrderCard(int index, XJxcOrderItemEntity* line)
{
    const XMaterialEntity* material = Material(line->GetMaterialId());
    const XMaterialTypeEntity* type = material ? MaterialType(material->GetTypeId()) : nullptr;
    const QString mark = line->GetReturnsExchanges() != XJxcOrderItemEntity::XJOIE_None
        ? QLatin1Char('(') + line->GetReturnsExchangesTitle() + QLatin1Char(')')
        : QString();
    // A line whose material is no longer listed still shows its money, under its material id.
    const QString heading = line->GetNumber() + QLatin1Char(':')
        + (material ? material->GetName() : line->GetMaterialId()) + mark;
    // The subtotal is worked out from amount and unit money at each refresh; the line's stored
    // subtotal is not read here.
    const QString subtotal = XFormatTool::FormatMoneyInt64(XCashierPricing::LineMoney(line->GetAmound(),
                                                                                        line->GetMoneyInt64()))
        + XLanguage::Tr(900);
    const QString detail = XLanguage::Tr(73) + QLatin1Char(':') + XFormatTool::FormatDouble(line->GetAmound(), 2)
        + UnitName(line, material, type) + QLatin1Char(',') + XLanguage::Tr(867) + QLatin1Char(':')
        + XFormatTool::FormatMoneyInt64(line->GetMoneyInt64()) + XLanguage::Tr(900);
    auto* card = new qav::ui::custom::XImageListItemFrame(line->GetId(), MaterialPixmap(material), heading, subtotal,
                                                          detail, {}, cardsWidget_);
    // The style sheet below selects by this name, so the highlight border lands on the card and
    // not on frames inside it.
    card->setObjectName(QStringLiteral("OrderItem"));
    // Only the card under the cursor in area 2 sets selectionId_. When no card qualifies, for
    // instance with an empty order, selectionId_ keeps its former value.
    if (area_ == 2 && index == cursor_) {
        card->setStyleSheet(QStringLiteral("QFrame#OrderItem{border: 2px solid ") + highlight_
                            + QStringLiteral("; border-radius: 10px;}"));
        selectionId_ = line->GetId();
    }
    cardsLayout_->addWidget(card);
}

void XCashierView::RefreshOrder()
{
    ClearOrderItemFrames();
    // The captions are reset before the order is looked at, so with no order nothing of the
    // previous one stays on screen. A processed order leaves the receivable and member labels like
    // this.
    kindsLabel_->setText(QStringLiteral("商品种类："));
    receivableLabel_->setText(QStringLiteral("应收金额："));
    settlementLabel_->setText(QStringLiteral("结算金额："));
    receivedLabel_->setText(QStringLiteral("实收金额："));
    remarkLabel_->setText(QStringLiteral("备注："));
    memberLabel_->setText(QStringLiteral("会员："));
    if (!order_)
        return;
    const QList<XJxcOrderItemEntity*>& lines = order_->GetItemList();
    // The cursor wraps round the list before the cards are made, because AddOrderCard compares
    // against it. With 3 lines, -1 becomes 2 and 3 becomes 0. With no lines it ends at -1 or 0,
    // and there is no card to match.
    if (area_ == 2) {
        if (cursor_ < 0)
            cursor_ = lines.size() - 1;
        else if (cursor_ >= lines.size())
            cursor_ = 0;
    }
    for (int i = 0; i < lines.size(); ++i)
        AddOrderCard(i, lines.at(i));
    // The stretch takes up the spare room after the last card, so a few cards are not spread over
    // the whole panel.
    cardsLayout_->addStretch();
    kindsLabel_->setText(QStringLiteral("商品种类：") + QString::number(lines.size()) + QStringLiteral("种"));
    const qint64 settlement = order_->GetMoneyInt64(false);
    settlementLabel_->setText(QStringLiteral("结算金额：") + XFormatTool::FormatMoneyInt64(settlement)
                              + QStringLiteral("元"));
    // The early return matters: ShowOpenOrderAmounts would overwrite the customer, received money
    // and remark that a processed order already holds.
    if (order_->GetProcessStatus() != 0) {
        receivedLabel_->setText(QStringLiteral("实收金额：") + XFormatTool::FormatMoneyInt64(order_->GetAdvanceMoneyInt64())
                                + QStringLiteral("元"));
        remarkLabel_->setText(QStringLiteral("备注：") + order_->GetRemark());
        return;
    }
    ShowOpenOrderAmounts(settlement);
}

// The amounts build on one another: the discount turns the settlement into the receivable, and
// roundOff_ turns that into the received money. Despite its name the method changes the order, so
// it must run only while the process status is 0.
void XCashierView::ShowOpenOrderAmounts(qint64 settlement)
{
    double discount = 1.0;
    XCustomerEntity* customer = GetMember();
    if (customer) {
        // The tier is looked up from the member's order money together with this order's
        // settlement, so it is found anew at each refresh and can change as lines are added or
        // removed.
        const int tier = XCashierPricing::Tier(XCashierPricing::Spending(customer->GetOrderMoneyInt64(), settlement), tiers_);
        discount = XCashierPricing::Discount(tier, tiers_);
        memberLabel_->setText(QStringLiteral("会员：") + XCashierPricing::TierLabel(tier, tiers_));
    } else {
        // Without a member the discount stays 1.0 and the order goes to the default customer, or
        // to defaultCustomerId_ if that entity is not available either.
        memberLabel_->setText(QStringLiteral("会员：-"));
        customer = GetDefaultCustomer();
    }
    order_->SetCustomerId(customer ? customer->GetId() : defaultCustomerId_);
    const qint64 receivable = XCashierPricing::Receivable(settlement, discount);
    const qint64 received = XCashierPricing::Received(receivable, roundOff_);
    // The remark takes the member text from the label, so memberLabel_ has to be set before this
    // point.
    const QString remark = XCashierPricing::Remark(memberLabel_->text(), settlement, receivable, received);
    receivableLabel_->setText(QStringLiteral("应收金额：") + XFormatTool::FormatMoneyInt64(receivable)
                              + QStringLiteral("元"));
    receivedLabel_->setText(QStringLiteral("实收金额：") + XFormatTool::FormatMoneyInt64(received) + QStringLiteral("元"));
    // Stored on the order because RefreshOrder reads received money and remark from there once the
    // order is processed.
    order_->SetAdvanceMoneyInt64(received);
    remarkLabel_->setText(QStringLiteral("备注：") + remark);
    order_->SetRemark(remark);
}

// ---- line editor

QString XCashierView::PriceText(const XMaterialEntity* material, const XMaterialTypeEntity* type) const
{
    // A last price of -1 means that there is none; text 301 is shown in its place.
    const auto price = [](qint64 money) {
        return money == -1 ? XLanguage::Tr(301) : XFormatTool::FormatMoneyInt64(money);
    };
    QString text = QStringLiteral("售价：") + price(material->m_lastPriceInt64) + QLatin1Char('/')
        + (type ? type->GetBaseUnit() : QString());
    for (const XMaterialExtendUnitEntity* unit : material->GetMaterialExtendUnitList())
        text += QLatin1Char(',') + price(unit->m_lastPriceInt64) + QLatin1Char('/') + unit->GetName();
    return text;
}

void XCashierView::ShowItemEdit(XJxcOrderItemEntity* line)
{
    if (!line)
        return;
    SetInputMarker(quantityMarker_);
    firstKey_ = true;
    const XMaterialEntity* material = Material(line->GetMaterialId());
    const XMaterialTypeEntity* type = material ? MaterialType(material->GetTypeId()) : nullptr;
    // Left empty when the material is not listed; the unit box gets the same value as its
    // pMaterial parameter.
    editedMaterialId_ = material ? material->GetId() : QString();
    pictureLabel_->setPixmap(MaterialPixmap(material));
    nameLabel_->setText(material ? material->GetName() : line->GetMaterialId());
    itemRemarkLabel_->setText(material ? material->GetRemark() : QString());
    priceLabel_->setText(material ? PriceText(material, type) : QString());
    barcodeLabel_->setText(QStringLiteral("条形码：") + (material ? material->GetBarcode() : QString()));
    paramLabel_->setText(material && type ? material->TransformParamGroup(type, line->GetMaterialParam()) : QString());
    setButton_->setVisible(type && type->GetIsUnfixedParam());
    quantityEdit_->GetLineEdit()->setText(XFormatTool::FormatDouble(line->GetAmound(), 2));
    qav::ui::custom::XComboBox* box = unitBox_->GetComboBox();
    // The choices must be in place before the line's unit is looked up in them, or findData would
    // search the previous line's units.
    box->UpdateItem(material && type ? material->GetMaterialExtendUnitSelectMap(type) : QMap<QVariant, QString>());
    box->GetParamMap().insert(QStringLiteral("pMaterial"), editedMaterialId_);
    // A unit id that is not among the choices falls back to the NULL_STRING entry. If that is
    // missing too, as with an empty list, findData gives -1 and nothing is selected.
    const int row = box->findData(line->GetUnitId(), Qt::UserRole);
    box->setCurrentIndex(row >= 0 ? row : box->findData(qav::core::NULL_STRING, Qt::UserRole));
    priceEdit_->GetLineEdit()->setText(XFormatTool::FormatMoneyInt64(line->GetMoneyInt64()));
    // This comes after the price field is filled because a fixed subtotal replaces that price. It
    // works on pending_, not on the line passed in, so pending_ must be set before the editor is
    // opened.
    UpdateItemMoney();
    remarkEdit_->GetLineEdit()->setText(line->GetRemark());
    // Placed once the texts are in, since the size depends on them, and before show, so the editor
    // does not appear elsewhere first.
    PlaceItemEditor();
    editor_->show();
    editor_->raise();
    editor_->activateWindow();
    editor_->setFocus();
}

// A third of the till each way, centred, but never smaller than what the editor's fields and texts
// need: on a small screen a third would squeeze them over each other and cut the texts.
void XCashierView::PlaceItemEditor()
{
    QLayout* layout = editor_->layout();
    // Drops the cached size hints, so that the texts just set are measured.
    layout->invalidate();
    // The till's own width is the last word. A till 1200 wide with a hint of 500 gives max(400,
    // 500) = 500; a till 450 wide gives max(150, 500), cut to 450.
    const int w = qMin(width(), qMax(width() / 3, layout->totalSizeHint().width()));
    // Wrapped texts grow taller as the editor gets narrower, so the width is settled first and the
    // height asked for that width.
    const int needed = layout->hasHeightForWidth() ? layout->totalHeightForWidth(w) : layout->totalSizeHint().height();
    const int h = qMin(height(), qMax(height() / 3, needed));
    editor_->setFixedSize(w, h);
    // The offset is taken within the till and turned into screen coordinates: 1200 and 500 wide
    // leave 350 on each side.
    editor_->move(mapToGlobal(QPoint((width() - w) / 2, (height() - h) / 2)));
}

// Price and subtotal depend on each other, and the stored subtotal decides the direction. At -1 it
// is not fixed, and the field shows one worked out from amount and unit money. Any other value is
// fixed, and the unit money follows from it.
void XCashierView::UpdateItemMoney()
{
    if (!pending_)
        return;
    if (pending_->GetSubtotalMoneyInt64() == -1) {
        subtotalEdit_->GetLineEdit()->setText(XFormatTool::FormatMoneyInt64(
            XCashierPricing::LineMoney(pending_->GetAmound(), pending_->GetMoneyInt64())));
        return;
    }
    const qint64 unitMoney =
        XCashierPricing::UnitMoneyFromSubtotal(pending_->GetSubtotalMoneyInt64(), pending_->GetAmound());
    // The derived price is stored on the line as well as shown, so opening a line with a fixed
    // subtotal is enough to rewrite its unit money.
    pending_->SetMoneyInt64(unitMoney);
    priceEdit_->GetLineEdit()->setText(XFormatTool::FormatMoneyInt64(unitMoney));
}

} // namespace qav::ui::view
