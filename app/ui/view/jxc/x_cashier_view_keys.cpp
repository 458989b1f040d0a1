// The cashier till's keys and its sale workflow.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "ui/view/jxc/x_jxc_document_view.h"
#include "x_application.h"
#include <QDateTime>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::entity::customer::XCustomerEntity;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::ui::custom::XStringEditWidget;
using qav::ui::custom::XTableWidget;

using qav::core::XLanguage;

namespace qav::ui::view {

namespace {
bool IsDigit(int key)
{
    return key >= Qt::Key_0 && key <= Qt::Key_9;
}
bool IsLetter(int key)
{
    return key >= Qt::Key_A && key <= Qt::Key_Z;
}
QString Text(const XStringEditWidget* edit)
{
    return edit->GetLineEdit()->text();
}
void SetText(XStringEditWidget* edit, const QString& text)
{
    edit->GetLineEdit()->setText(text);
}
// A field's refusal in the words of the document tables: "数量：超出范围->0~99999999".
QString AmountOutOfRange()
{
    return XTableWidget::RefusalText(XLanguage::Tr(73), XTableWidget::OutOfRangeReason(
                                                            QStringLiteral("0"),
                                                            XFormatTool::FormatDouble(XFormatTool::LINE_AMOUNT_TOP, 2)));
}
QString MoneyOutOfRange(const QString& field) { return XJxcDocumentView::MoneyRangeRefusal(field); }
QString MoneyOutOfRange(int field) { return MoneyOutOfRange(XLanguage::Tr(field)); }
// A field's text that is no number (a second point).
QString NoNumber(int field) { return XTableWidget::RefusalText(XLanguage::Tr(field), XLanguage::Tr(10154)); }
// A field's text longer than the field holds.
QString TooLong(const XStringEditWidget* edit)
{
    return XTableWidget::RefusalText(edit->GetTitleLabel()->text(), XLanguage::Tr(10279) + QStringLiteral("->0~")
                                                                        + QString::number(edit->GetLineEdit()->maxLength()));
}
// A money field's text in hundredths: empty, or a point alone on the way to ".5", is 0.
bool FieldMoney(const QString& typed, qint64& hundredths)
{
    if (typed.isEmpty() || typed == QLatin1String(".")) {
        hundredths = 0;
        return true;
    }
    return XCashierPricing::TypedMoney(typed, hundredths);
}
} // namespace

bool XCashierView::OnKeyPress(int key, const QString& text)
{
    if (CommandKey(key))
        return true;
    return TypeKey(key, text);
}

// ---- command keys

bool XCashierView::CommandKey(int key)
{
    const bool open = editor_->isVisible();
    switch (key) {
    case Qt::Key_Escape:
        if (!open)
            return false;
        CancelLine();
        return true;
    case Qt::Key_Tab:
        if (open)
            return false;
        cursor_ = 0;
        selectionId_ = qav::core::NULL_STRING;
        area_ = (area_ + 1) % 3;
        RefreshMaterialList();
        RefreshOrder();
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (open)
            return false;
        MoveCursor(key == Qt::Key_Left ? -1 : 1, false);
        return true;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (open)
            return false;
        MoveCursor(key == Qt::Key_Up ? -1 : 1, true);
        return true;
    case Qt::Key_Control:
        if (open) {
            ConfirmLine();
            return true;
        }
        if (area_ == 0) {
            Settle();
            return true;
        }
        if (order_ && (order_->GetProcessStatus() == 1 || order_->GetProcessStatus() == 2))
            return false;
        OpenSelection();
        return true;
    case Qt::Key_F1:
        RefreshMaterialList();
        SetInputMarker(filterMarker_);
        return true;
    case Qt::Key_F2:
        if (!open) {
            SetInputMarker(phoneMarker_);
        } else if (storageLabel_->isHidden()) {
            const XMaterialEntity* material = Material(editedMaterialId_);
            storageLabel_->setText(material ? material->m_stockRecord : QString());
            storageLabel_->show();
            PlaceItemEditor();
        } else {
            storageLabel_->hide();
            PlaceItemEditor();
        }
        return true;
    case Qt::Key_F3:
        if (open)
            ConfirmLineAndPrintLabel();
        else
            MemberByPhone();
        return true;
    case Qt::Key_F4:
        if (open)
            return false;
        // The first digit then replaces an amount typed before, as in the line editor's fields.
        firstKey_ = true;
        SetInputMarker(tenderedMarker_);
        return true;
    case Qt::Key_F7:
        PrintRestockingList();
        return true;
    case Qt::Key_F8:
        if (open)
            return false;
        ++roundOff_;
        RefreshOrder();
        return true;
    case Qt::Key_F9:
    case Qt::Key_F10:
        if (!order_ || order_->GetProcessStatus() != 3 || !order_->GetItem(selectionId_))
            return false;
        ToggleMark(key);
        return true;
    case Qt::Key_F11:
        if (open)
            return false;
        ResetOrder();
        return true;
    default: return false;
    }
}

void XCashierView::MoveCursor(int delta, bool byRow)
{
    if (area_ == 1) {
        cursor_ += byRow ? delta * GetGoodsView()->GetColCountByItemSize() : delta;
        RefreshMaterialList();
    } else if (area_ == 2) {
        cursor_ += delta;
        RefreshOrder();
    }
}

// ---- typing modes

bool XCashierView::TypeKey(int key, const QString& text)
{
    if (marker_ == filterMarker_)
        return TypeFilter(key, text);
    if (marker_ == phoneMarker_)
        return TypePhone(key, text);
    if (marker_ == tenderedMarker_)
        return TypeTendered(key, text);
    if (editor_->isVisible())
        return TypeEditor(key, text);
    return false;
}

bool XCashierView::TypeFilter(int key, const QString& text)
{
    if (key == Qt::Key_Minus || IsDigit(key) || IsLetter(key)) {
        typingTimer_->start(500);
        SetText(filterEdit_, Text(filterEdit_) + text);
        return true;
    }
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        QString filter = Text(filterEdit_);
        filter.chop(key == Qt::Key_Delete ? filter.size() : 1);
        SetText(filterEdit_, filter);
        RefreshMaterialList();
        return true;
    }
    return false;
}

bool XCashierView::TypePhone(int key, const QString& text)
{
    if (IsLetter(key)) {
        SetInputMarker(filterMarker_);
        return OnKeyPress(key, text);
    }
    if (!IsDigit(key) && key != Qt::Key_Delete && key != Qt::Key_Backspace)
        return false;
    QString phone = Text(phoneEdit_);
    if (IsDigit(key))
        phone += text;
    else
        phone.chop(key == Qt::Key_Delete ? phone.size() : 1);
    SetText(phoneEdit_, phone);
    XCustomerEntity* member = CustomerByPhone(phone);
    memberId_ = member ? member->GetId() : QString();
    RefreshOrder();
    return true;
}

bool XCashierView::TypeTendered(int key, const QString& text)
{
    if (IsLetter(key)) {
        SetInputMarker(filterMarker_);
        return OnKeyPress(key, text);
    }
    QString typed;
    if (!NumberKey(Text(tenderedEdit_), key, text, typed))
        return false;
    // A character that makes the text no amount (a second point, beyond 64 bits) is refused, so
    // the field always holds an amount or nothing.
    qint64 money = 0;
    if (typed.isEmpty() || XCashierPricing::TypedMoney(typed, money))
        SetText(tenderedEdit_, typed);
    return true;
}

bool XCashierView::NumberKey(const QString& before, int key, const QString& text, QString& after)
{
    after = before;
    if (IsDigit(key) || text == QLatin1String(".")) {
        if (firstKey_) {
            after.clear();
            firstKey_ = false;
        }
        after += text;
    } else if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        after.chop(key == Qt::Key_Delete ? after.size() : 1);
    } else {
        return false;
    }
    return true;
}

bool XCashierView::TypeEditor(int key, const QString& text)
{
    if (!pending_)
        return false;
    const bool upDown = key == Qt::Key_Up || key == Qt::Key_Down;
    if (marker_ == unitMarker_) {
        if (upDown)
            return MoveUnit(key);
        if (key != Qt::Key_Tab)
            return false;
        firstKey_ = true;
        SetInputMarker(priceMarker_);
        return true;
    }
    if (upDown) {
        if (marker_ == remarkMarker_)
            editor_->setFocus();
        SetInputMarker(unitMarker_);
        return OnKeyPress(key, text);
    }
    if (marker_ == remarkMarker_) {
        if (key == Qt::Key_Tab) {
            editor_->setFocus();
            firstKey_ = true;
            SetInputMarker(quantityMarker_);
            return true;
        }
        if (firstKey_) {
            remarkEdit_->GetLineEdit()->clear();
            firstKey_ = false;
        }
        return false;
    }
    if (key == Qt::Key_Tab) {
        firstKey_ = true;
        if (marker_ == quantityMarker_) {
            SetInputMarker(priceMarker_);
        } else if (marker_ == priceMarker_) {
            SetInputMarker(subtotalMarker_);
        } else if (marker_ == subtotalMarker_) {
            SetInputMarker(remarkMarker_);
            remarkEdit_->GetLineEdit()->setFocus();
        }
        return true;
    }
    XStringEditWidget* edit = marker_ == quantityMarker_ ? quantityEdit_
        : marker_ == priceMarker_                         ? priceEdit_
        : marker_ == subtotalMarker_                      ? subtotalEdit_
                                                          : nullptr;
    if (!edit)
        return false;
    // A key that makes the field no amount, longer than the field holds, or a figure of the line or
    // the sale's sum leave its range is refused and said: the field, the first-key flag and the
    // line stay as they were.
    const bool first = firstKey_;
    QString typed;
    if (!NumberKey(Text(edit), key, text, typed))
        return false;
    const QString refusal = typed.size() > edit->GetLineEdit()->maxLength() ? TooLong(edit)
        : edit == quantityEdit_                                             ? ApplyTypedQuantity(typed)
        : edit == priceEdit_                                                ? ApplyTypedPrice(typed)
                                                                            : ApplyTypedSubtotal(typed);
    if (!refusal.isEmpty()) {
        firstKey_ = first;
        Warn(refusal);
        return true;
    }
    SetText(edit, typed);
    return true;
}

// An emptied field, or a point alone, is 0.
QString XCashierView::ApplyTypedQuantity(const QString& typed)
{
    bool number = true;
    const double quantity = typed.isEmpty() || typed == QLatin1String(".") ? 0.0 : typed.toDouble(&number);
    if (!number)
        return NoNumber(73);
    qint64 unitMoney = pending_->GetMoneyInt64();
    const QString refusal = LineRefusal(quantity, unitMoney, pending_->GetSubtotalMoneyInt64());
    if (!refusal.isEmpty())
        return refusal;
    pending_->SetAmound(quantity);
    UpdateItemMoney();
    return QString();
}

QString XCashierView::ApplyTypedPrice(const QString& typed)
{
    qint64 money = 0;
    if (!FieldMoney(typed, money))
        return NoNumber(867);
    const QString refusal = LineRefusal(pending_->GetAmound(), money, -1);
    if (!refusal.isEmpty())
        return refusal;
    pending_->SetMoneyInt64(money);
    pending_->SetSubtotalMoneyInt64(-1);
    UpdateItemMoney();
    return QString();
}

QString XCashierView::ApplyTypedSubtotal(const QString& typed)
{
    qint64 subtotal = 0;
    if (!FieldMoney(typed, subtotal))
        return NoNumber(632);
    qint64 unitMoney = pending_->GetMoneyInt64();
    const QString refusal = LineRefusal(pending_->GetAmound(), unitMoney, subtotal);
    if (!refusal.isEmpty())
        return refusal;
    pending_->SetSubtotalMoneyInt64(subtotal);
    UpdateItemMoney();
    return QString();
}

// The pending line at `quantity` and `unitMoney`, or at the unit money a fixed `subtotal` (not -1)
// gives, which comes back in `unitMoney`, against the ranges of a document line: its quantity, unit
// price and money, and the open sale's settlement with it. The refusal names the first figure that
// leaves its range; empty when the line fits. A line that will join the sale's line of the same
// goods, unit, price and batch counts as that line with both quantities, and the settlement is
// summed line by line as the order sums it. A unit price of -1 (none configured) is refused when
// the line is added, not here.
QString XCashierView::LineRefusal(double quantity, qint64& unitMoney, qint64 subtotal) const
{
    const qint64 top = XFormatTool::LINE_MONEY_TOP_HUNDREDTHS;
    if (!(quantity >= 0.0 && quantity <= XFormatTool::LINE_AMOUNT_TOP))
        return AmountOutOfRange();
    if (subtotal > top)
        return MoneyOutOfRange(632);
    qint64 unit = unitMoney;
    if ((subtotal != -1 && !XCashierPricing::UnitMoneyFromSubtotal(subtotal, quantity, unit)) || unit > top)
        return MoneyOutOfRange(867);
    const bool sale = order_ && !IsStoredOrder();
    const XJxcOrderItemEntity* joined = sale ? order_->GetMergeItem(pending_, unit) : nullptr;
    const double amount = joined ? joined->GetAmound() + quantity : quantity;
    if (amount > XFormatTool::LINE_AMOUNT_TOP)
        return AmountOutOfRange();
    qint64 money = 0;
    if (!XCashierPricing::LineMoney(amount, unit, money) || money > top)
        return MoneyOutOfRange(632);
    if (sale) {
        // The sale's settlement as the order sums it (returns left out), the edited line at its new
        // figures: the sale's line the pending one joins, or the pending line itself; a pending line
        // not yet counted there adds its own money.
        const XJxcOrderItemEntity* edited = joined ? joined : pending_;
        qint64 settlement = 0;
        bool fits = order_->SumMoney(false, edited, amount, unit, settlement);
        const bool counted = edited->GetReturnsExchanges() != XJxcOrderItemEntity::XJOIE_Return
            && order_->GetItemList().contains(const_cast<XJxcOrderItemEntity*>(edited));
        if (!counted)
            fits = fits && XFormatTool::AddMoneyProduct(settlement, amount, unit, settlement);
        if (!fits || settlement > top)
            return MoneyOutOfRange(QStringLiteral("结算金额"));
    }
    unitMoney = unit;
    return QString();
}

bool XCashierView::MoveUnit(int key)
{
    qav::ui::custom::XComboBox* box = unitBox_->GetComboBox();
    const int count = box->count();
    if (count == 0)
        return true;
    const int step = key == Qt::Key_Down ? 1 : -1;
    const int was = box->currentIndex();
    box->setCurrentIndex(((was + step) % count + count) % count);
    const XMaterialEntity* material = Material(box->GetParamMap().value(QStringLiteral("pMaterial")).toString());
    const QString unitId = box->currentData(Qt::UserRole).toString();
    const qav::entity::material::XMaterialExtendUnitEntity* unit =
        material ? material->GetMaterialExtendUnit(unitId) : nullptr;
    const qint64 price = unit ? unit->m_lastPriceInt64 : material ? material->m_lastPriceInt64 : -1;
    // A unit whose price takes a figure of the line or the sale's sum beyond its range is refused
    // and said, as a typed price is: the box and the line stay on the unit they were. The line
    // takes the unit first, for the sale's line it would join.
    const QString wasUnitId = pending_->GetUnitId();
    pending_->SetUnitId(unit ? unit->GetId() : qav::core::NULL_STRING);
    qint64 fitted = price;
    const QString refusal = LineRefusal(pending_->GetAmound(), fitted, pending_->GetSubtotalMoneyInt64());
    if (!refusal.isEmpty()) {
        pending_->SetUnitId(wasUnitId);
        box->setCurrentIndex(was);
        Warn(refusal);
        return true;
    }
    SetText(priceEdit_, XFormatTool::FormatMoneyInt64(price));
    pending_->SetMoneyInt64(price);
    UpdateItemMoney();
    return true;
}

// ---- sale workflow

void XCashierView::CloseEditor()
{
    editor_->hide();
    SetText(filterEdit_, QString());
    activateWindow();
    setFocus();
}

void XCashierView::CancelLine()
{
    if (pending_ && IsOrderLine(pending_)) {
        QList<XJxcOrderItemEntity*> lines = order_->GetItemList();
        lines.removeOne(pending_);
        pending_ = nullptr;
        order_->SetItemList(lines);
        RefreshOrder();
    }
    CloseEditor();
    RefreshMaterialList();
    SetInputMarker(filterMarker_);
}

void XCashierView::OpenSelection()
{
    if (IsStoredOrder()) {
        if (order_->GetProcessStatus() == 3
            && Ask(QStringLiteral("是否保存订单退换货状态?"), QStringLiteral("保存(回车)"), QStringLiteral("取消(Esc)"))) {
            XInfo info;
            if (!order_->Save(info))
                Warn(info.GetInfo());
        }
        ReleaseOrder();
        RefreshOrder();
        SetText(filterEdit_, QString());
        RefreshMaterialList();
        return;
    }
    DiscardPendingLine();
    if (const XMaterialEntity* material = Material(selectionId_))
        pending_ = NewLine(material);
    else if (order_)
        pending_ = order_->GetItem(selectionId_);
    ShowItemEdit(pending_);
}

QString XCashierView::TemporaryOrderName()
{
    return QStringLiteral("临时订单");
}

QString XCashierView::SoldMark()
{
    return QStringLiteral("已出售：");
}

XJxcOrderEntity* XCashierView::NewOrder(const QString& name, const QString& customerId) const
{
    const QString users = qav::X_APPLICATION.users ? qav::X_APPLICATION.users->GetId() : QString();
    return new XJxcOrderEntity(Enterprise()->GetId(), customerId, users, name, QString());
}

bool XCashierView::CheckPendingLine()
{
    if (!pending_)
        return false;
    if (pending_->GetMoneyInt64() < 0) {
        Warn(QStringLiteral("商品未配置售价，不能添加"));
        return false;
    }
    if (qFuzzyIsNull(pending_->GetAmound())) {
        Warn(QStringLiteral("数量为0，不能添加"));
        return false;
    }
    // A scanned label's line, a goods' stored price or a line joining one of the sale's lines is
    // refused here when a figure leaves its range, before any question of stock.
    qint64 unitMoney = pending_->GetMoneyInt64();
    const QString refusal = LineRefusal(pending_->GetAmound(), unitMoney, -1);
    if (!refusal.isEmpty()) {
        Warn(refusal + QStringLiteral("，不能添加"));
        return false;
    }
    return ConfirmBeyondStock();
}

// A sale beyond the goods' stock is asked about, naming the stock: a shop may sell goods it has not
// booked in yet, but never without a word. Counted in base units with what the open sale already
// holds of the goods.
bool XCashierView::ConfirmBeyondStock()
{
    const XMaterialEntity* material = Material(pending_->GetMaterialId());
    if (!material)
        return true;
    const auto& units = material->GetMaterialExtendUnitList();
    double sold = pending_->GetAmoundByUnit(units);
    if (order_ && !IsStoredOrder())
        for (const XJxcOrderItemEntity* line : order_->GetItemList())
            if (line != pending_ && line->GetMaterialId() == material->GetId()
                && line->GetReturnsExchanges() == XJxcOrderItemEntity::XJOIE_None)
                sold += line->GetAmoundByUnit(units);
    const double stock = material->m_inTotalAmount - material->m_outTotalAmount;
    if (sold <= stock + 1e-9)
        return true;
    const auto* type = MaterialType(material->GetTypeId());
    const QString base = type ? type->GetBaseUnit() : QString();
    return Ask(QStringLiteral("商品[") + material->GetName() + QStringLiteral("]库存") + XFormatTool::FormatDouble(stock, 2)
                   + base + QStringLiteral("，本单数量") + XFormatTool::FormatDouble(sold, 2) + base
                   + QStringLiteral("，超出库存，是否继续?"),
               QStringLiteral("继续(回车)"), QStringLiteral("取消(Esc)"));
}

void XCashierView::ConfirmLine()
{
    if (!CheckPendingLine())
        return;
    if (IsStoredOrder())
        ReleaseOrder();
    if (!order_) {
        XCustomerEntity* member = GetMember();
        order_ = NewOrder(XJxcOrderEntity::TillSaleName(), member ? member->GetId() : defaultCustomerId_);
        orderOwned_ = true;
        roundOff_ = 0;
        settledLabel_->clear();
    }
    pending_->SetRemark(Text(remarkEdit_));
    if (order_->AppendMergeItem(pending_))
        delete pending_;
    pending_ = nullptr;
    CloseEditor();
    RefreshMaterialList();
    RefreshOrder();
    SetInputMarker(filterMarker_);
}

// Without a label printer nothing is stored for a label: the line stays in the editor (Ctrl adds
// it to the sale) and the till says where to choose a printer.
void XCashierView::ConfirmLineAndPrintLabel()
{
    if (CheckPrinter(XCashierPrinterFactory::Role::Label, 30506).isEmpty() || !CheckPendingLine())
        return;
    if (IsStoredOrder())
        ReleaseOrder();
    pending_->SetRemark(Text(remarkEdit_));
    XJxcOrderEntity* temporary = nullptr;
    bool merged = false;
    if (order_) {
        merged = order_->AppendMergeItem(pending_);
    } else {
        temporary = NewOrder(TemporaryOrderName(), defaultCustomerId_);
        temporary->AppendItem(pending_);
        XInfo info;
        if (!temporary->Save(info)) {
            // Not stored: no label names a line that does not exist; the line stays in the editor.
            Warn(info.GetInfo());
            pending_ = pending_->Clone();
            delete temporary;
            return;
        }
    }
    PrintOrWarn(XCashierPrinterFactory::Role::Label, LabelTemplate(), pending_, 30506);
    if (temporary)
        delete temporary;
    else if (merged)
        delete pending_;
    pending_ = nullptr;
    CloseEditor();
    RefreshMaterialList();
    RefreshOrder();
    SetInputMarker(filterMarker_);
}

void XCashierView::MemberByPhone()
{
    const QString phone = Text(phoneEdit_);
    XCustomerEntity* member = CustomerByPhone(phone);
    if (!member && phone.size() == 11) {
        auto* customer = new XCustomerEntity(Enterprise()->GetId(), phone);
        customer->SetContactsInfo(phone);
        XInfo info;
        if (qav::service::customer::XCustomerService::GetService().Save(customer, false, info)) {
            Enterprise()->AppendCustomer(customer);
            member = customer;
        } else {
            Warn(info.GetInfo());
            delete customer;
        }
    }
    memberId_ = member ? member->GetId() : QString();
    RefreshOrder();
}

void XCashierView::Settle()
{
    if (!order_)
        return;
    if (IsStoredOrder()) {
        ReleaseOrder();
        RefreshOrder();
        return;
    }
    if (order_->GetItemSize() == 0) {
        ReleaseOrder();
        memberId_.clear();
        SetText(phoneEdit_, QString());
        ClearTendered();
        RefreshOrder();
        return;
    }
    qint64 tendered = 0;
    if (!CheckTendered(order_->GetAdvanceMoneyInt64(), tendered))
        return;
    if (!Ask(QStringLiteral("是否结算订单?"), QStringLiteral("结算(回车)"), QStringLiteral("取消(Esc)")))
        return;
    XInfo info;
    if (!StoreSettledOrder(info)) {
        Warn(info.GetInfo());
        return;
    }
    XJxcOrderEntity* order = order_;
    QList<XJxcOrderEntity*>& orders = Enterprise()->GetJxcOrderList();
    if (!orders.contains(order))
        orders.append(order);
    orderOwned_ = false;
    qDeleteAll(soldLabels_);
    soldLabels_.clear();
    Enterprise()->InitMaterialByInStockAppendOrder(order);
    if (XCustomerEntity* customer = Customer(order->GetCustomerId()))
        customer->SetOrderMoneyInt64(XCashierPricing::Spending(customer->GetOrderMoneyInt64(), order->GetMoneyInt64(false)));
    // Said on screen whether or not a receipt prints: the sale's number, what was taken for it, the
    // cash handed over and the change to give back.
    const qint64 received = order->GetAdvanceMoneyInt64();
    settledLabel_->setText(QStringLiteral("已结算\n订单：") + order->GetNumber() + QStringLiteral("\n合计：")
                           + XFormatTool::FormatMoneyInt64(order->GetMoneyInt64(false)) + QStringLiteral("元\n实收：")
                           + XFormatTool::FormatMoneyInt64(received) + QStringLiteral("元\n") + XLanguage::Tr(30011)
                           + XFormatTool::FormatMoneyInt64(tendered) + QStringLiteral("元\n") + XLanguage::Tr(30012)
                           + XFormatTool::FormatMoneyInt64(tendered - received) + QStringLiteral("元"));
    PrintOrWarn(XCashierPrinterFactory::Role::Receipt, ReceiptTemplate(), order, 30504);
    ReleaseOrder();
    UpdateDisplayReplenishInfo();
    memberId_.clear();
    SetText(phoneEdit_, QString());
    ClearTendered();
    RefreshOrder();
}

// The cash handed over for the amount received: that amount itself when none was typed. Less is
// refused with both figures named, and the cashier is back in the field to type it again; the
// cash is only said on screen, the order keeps the amount received as its advance money.
bool XCashierView::CheckTendered(qint64 received, qint64& tendered)
{
    const QString typed = Text(tenderedEdit_);
    tendered = received;
    if (typed.isEmpty())
        return true;
    const bool amount = XCashierPricing::TypedMoney(typed, tendered);
    if (amount && tendered >= received)
        return true;
    Warn(XLanguage::Tr(30013).arg(amount ? XFormatTool::FormatMoneyInt64(tendered) : typed,
                                  XFormatTool::FormatMoneyInt64(received)));
    firstKey_ = true;
    SetInputMarker(tenderedMarker_);
    return false;
}

// The next sale starts without cash typed, and typed characters go to the goods filter again.
void XCashierView::ClearTendered()
{
    SetText(tenderedEdit_, QString());
    if (marker_ == tenderedMarker_)
        SetInputMarker(filterMarker_);
}

// Stores the order as approved, its lines booked on their batches and the remarks of the sold
// labels in one unit; on failure the order is open again with its old times and lines, and the
// labels keep their remarks.
bool XCashierView::StoreSettledOrder(XInfo& info)
{
    // A sale is numbered like every order, at its settlement: an open sale never stored takes no number.
    const QString oldNumber = order_->GetNumber();
    if (oldNumber.isEmpty()) {
        int number = 0;
        if (!qav::service::jxc::XJxcOrderService::GetService().GetNextNumber(
                order_->GetEnterpriseId(), order_->GetCreatetime().date(), number, info))
            return false;
        order_->SetNumber(number);
    }
    const QDateTime oldDelivery = order_->GetDeliveryTime();
    const QDateTime oldSubmit = order_->GetSubmitTime();
    const QDateTime now = QDateTime::currentDateTime();
    order_->SetDeliveryTime(now);
    order_->SetSubmitTime(now);
    order_->SetProcessStatus(3);
    QList<QPair<XJxcOrderItemEntity*, QString>> marked;
    for (XJxcOrderItemEntity* label : qAsConst(soldLabels_)) {
        if (!label->objectName().isEmpty() && order_->GetItem(label->objectName())) {
            marked.append({label, label->GetRemark()});
            label->SetRemark(SoldMark() + order_->GetId());
        }
    }
    // Each line names the batch it takes the goods from, split where no one batch holds it.
    XBooking booking;
    BookOnBatches(booking);
    auto& lines = qav::service::jxc::XJxcOrderItemService::GetService();
    const bool ok = qav::entity::jxc::XJxcDocumentSave::Run(info, [&](XInfo& writeInfo) {
        if (!order_->Save(writeInfo))
            return false;
        for (const auto& label : qAsConst(marked)) {
            if (!lines.Save(label.first, false, writeInfo))
                return false;
        }
        return true;
    });
    if (ok) {
        SayBooking(booking);
        return true;
    }
    UndoBooking(booking);
    order_->SetProcessStatus(0);
    order_->SetNumber(oldNumber);
    order_->SetDeliveryTime(oldDelivery);
    order_->SetSubmitTime(oldSubmit);
    for (const auto& label : qAsConst(marked))
        label.first->SetRemark(label.second);
    return false;
}

void XCashierView::ToggleMark(int key)
{
    XJxcOrderItemEntity* line = order_->GetItem(selectionId_);
    if (line->GetReturnsExchanges() == XJxcOrderItemEntity::XJOIE_None)
        line->SetReturnsExchanges(key == Qt::Key_F9 ? XJxcOrderItemEntity::XJOIE_Exchange
                                                    : XJxcOrderItemEntity::XJOIE_Return);
    else
        line->SetReturnsExchanges(XJxcOrderItemEntity::XJOIE_None);
    DiscardPendingLine();
    RefreshOrder();
}

void XCashierView::ResetOrder()
{
    ReleaseOrder();
    ClearTendered();
    RefreshOrder();
}

// ---- messages

bool XCashierView::Ask(const QString& text, const QString& accept, const QString& reject)
{
    QMessageBox box(QMessageBox::Question, XLanguage::Tr(18), text, QMessageBox::NoButton, this);
    QPushButton* yes = box.addButton(accept, QMessageBox::AcceptRole);
    QPushButton* no = box.addButton(reject, QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    qav::ui::custom::XModalHook::Exec(&box);
    return box.clickedButton() == yes;
}

void XCashierView::Warn(const QString& text)
{
    QMessageBox box(QMessageBox::Warning, XLanguage::Tr(18), text, QMessageBox::Ok, this);
    qav::ui::custom::XModalHook::Exec(&box);
}

} // namespace qav::ui::view
