// The full-screen cashier till: state, layout, show and the goods list.
#include "ui/view/jxc/x_cashier_view.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/statusbar/x_main_statusbar.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QUuid>
#include <QVBoxLayout>

using qav::entity::customer::XCustomerEntity;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::jxc::XJxcOrderEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XComboBoxWidget;
using qav::ui::custom::XStringEditWidget;

using qav::core::XLanguage;

namespace qav::ui::view {

namespace {
const QString RETAIL_CUSTOMER = QStringLiteral("零售默认客户");

// A stored line or order is named by a 36-character id; other typed text is never looked up.
bool IsIdText(const QString& text)
{
    return text.size() == 36 && !QUuid(text).isNull();
}

template <typename T> T* FindById(const QList<T*>& list, const QString& id)
{
    for (T* entity : list) {
        if (entity && entity->GetId() == id)
            return entity;
    }
    return nullptr;
}

} // namespace

XCashierView::XCashierView(QWidget* parent)
    : QWidget(parent), selectionId_(qav::core::NULL_STRING), notImage_(QStringLiteral(":/img/notImage.png"))
{
    setFocusPolicy(Qt::StrongFocus);
    FindDefaultCustomer();
    BuildLayout();
    SetInputMarker(filterMarker_);
    typingTimer_ = new QTimer(this);
    typingTimer_->setSingleShot(true);
    connect(typingTimer_, &QTimer::timeout, this, &XCashierView::RefreshMaterialList);
}

XCashierView::~XCashierView()
{
    if (pending_ && !IsOrderLine(pending_))
        delete pending_;
    if (orderOwned_)
        delete order_;
    qDeleteAll(soldLabels_);
}

void XCashierView::FindDefaultCustomer()
{
    XEnterpriseEntity* enterprise = Enterprise();
    if (!enterprise)
        return;
    for (XCustomerEntity* customer : enterprise->GetCustomerList()) {
        if (customer && customer->GetName() == RETAIL_CUSTOMER) {
            defaultCustomerId_ = customer->GetId();
            return;
        }
    }
    auto* customer = new XCustomerEntity(enterprise->GetId(), RETAIL_CUSTOMER);
    qav::service::customer::XCustomerService::GetService().Save(customer, false);
    enterprise->AppendCustomer(customer);
    defaultCustomerId_ = customer->GetId();
}

// ---- layout

QLabel* XCashierView::NewMarker(QWidget* parent)
{
    auto* marker = new QLabel(parent);
    marker->setPixmap(QPixmap(QStringLiteral(":/jxc/Keyboard.png"))
                          .scaled(30, 24, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    marker->hide();
    return marker;
}

void XCashierView::BuildLayout()
{
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(BuildGoodsColumn(), 4);
    layout->addWidget(BuildOrderColumn(), 1);
    BuildItemEditor();
}

QWidget* XCashierView::BuildGoodsColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    auto* top = new QHBoxLayout();
    top->addWidget(new QLabel(QStringLiteral("[Ctrl]结算  [F1]商品筛选  [F2]会员筛选  [F3]加会员  [F7打印补货单]  "
                                             "[F8]抹零  [F9]换货  [F10]退货  [F11]重置订单  [F12]关闭  ")
                                  + XLanguage::Tr(30014),
                              column));
    auto* title = new QLabel(QStringLiteral("商品列表"), column);
    QFont font = title->font();
    font.setPixelSize(24);
    title->setFont(font);
    top->addWidget(title);
    filterEdit_ = new XStringEditWidget(XLanguage::Tr(105), QString(), QString(), QVariant(), 50, column);
    filterEdit_->SetReadOnly();
    top->addWidget(filterEdit_, 1);
    filterMarker_ = NewMarker(column);
    top->addWidget(filterMarker_);
    layout->addLayout(top);
    goodsList_ = new qav::ui::custom::XEnhanceImageListWidget(column, XLanguage::Tr({1460, 931}), false,
                                                               false, false, false, false, false);
    GetGoodsView()->setFocusPolicy(Qt::NoFocus);
    GetGoodsView()->installEventFilter(this);
    GetGoodsView()->setStyleSheet(QStringLiteral("QListView::item:selected{background-color: ") + highlight_
                                  + QStringLiteral(";}"));
    // Items enter without pictures; the list asks for a material's picture when it first paints
    // the item, so a refresh over thousands of goods loads and scales only the visible ones.
    GetGoodsView()->GetModel()->SetPictureSource(
        [this](const qav::core::XILIM_Data& item) { return ListPicture(MaterialPixmap(ListedMaterial(item.id))); });
    layout->addWidget(goodsList_, 1);
    replenishLabel_ = new QLabel(column);
    replenishLabel_->setWordWrap(true);
    layout->addWidget(replenishLabel_);
    // Under the goods, where the cashier looks: what was not printed for want of a printer.
    printerLabel_ = new QLabel(column);
    printerLabel_->setObjectName(QStringLiteral("CashierPrinterNotice"));
    printerLabel_->setStyleSheet(QStringLiteral("QLabel{color:#C0392B;}"));
    QFont notice = printerLabel_->font();
    notice.setBold(true);
    printerLabel_->setFont(notice);
    printerLabel_->setWordWrap(true);
    layout->addWidget(printerLabel_);
    return column;
}

QWidget* XCashierView::BuildOrderColumn()
{
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    cardsArea_ = new QScrollArea(column);
    cardsArea_->setWidgetResizable(true);
    cardsWidget_ = new QWidget(cardsArea_);
    cardsLayout_ = new QVBoxLayout(cardsWidget_);
    cardsArea_->setWidget(cardsWidget_);
    layout->addWidget(cardsArea_, 4);
    auto* totals = new QWidget(column);
    auto* grid = new QGridLayout(totals);
    QLabel** labels[] = {&kindsLabel_, &settlementLabel_, &receivableLabel_, &receivedLabel_, &memberLabel_,
                         &remarkLabel_};
    for (int row = 0; row < 6; ++row) {
        *labels[row] = new QLabel(totals);
        (*labels[row])->setWordWrap(true);
        grid->addWidget(*labels[row], row, 0, 1, 2);
    }
    phoneEdit_ = new XStringEditWidget(QStringLiteral("会员手机号："), QString(), QString(), QVariant(), 20, totals);
    phoneEdit_->SetReadOnly();
    grid->addWidget(phoneEdit_, 6, 0);
    phoneMarker_ = NewMarker(totals);
    grid->addWidget(phoneMarker_, 6, 1);
    tenderedEdit_ = new XStringEditWidget(XLanguage::Tr(30011), QString(), QString(), QVariant(), 20, totals);
    tenderedEdit_->SetReadOnly();
    grid->addWidget(tenderedEdit_, 7, 0);
    tenderedMarker_ = NewMarker(totals);
    grid->addWidget(tenderedMarker_, 7, 1);
    settledLabel_ = new QLabel(totals);
    settledLabel_->setStyleSheet(QStringLiteral("QLabel{color:#197622;}"));
    QFont bold = settledLabel_->font();
    bold.setBold(true);
    settledLabel_->setFont(bold);
    // Its six short lines always fit, however little room the panel has.
    settledLabel_->setMinimumHeight(QFontMetrics(bold).lineSpacing() * 6 + 8);
    grid->addWidget(settledLabel_, 8, 0, 1, 2);
    layout->addWidget(totals, 1);
    kindsLabel_->setText(QStringLiteral("商品种类："));
    settlementLabel_->setText(QStringLiteral("结算金额："));
    receivableLabel_->setText(QStringLiteral("应收金额："));
    receivedLabel_->setText(QStringLiteral("实收金额："));
    XCustomerEntity* retail = GetDefaultCustomer();
    memberLabel_->setText(QStringLiteral("会员：") + (retail ? retail->GetName() : QString()));
    remarkLabel_->setText(QStringLiteral("备注："));
    return column;
}

void XCashierView::BuildItemEditor()
{
    editor_ = new QWidget(this, Qt::Window | Qt::FramelessWindowHint);
    editor_->setObjectName(QStringLiteral("CashierItemEditor"));
    editor_->setFocusPolicy(Qt::StrongFocus);
    editor_->installEventFilter(this);
    auto* grid = new QGridLayout(editor_);
    pictureLabel_ = new QLabel(editor_);
    pictureLabel_->setFixedSize(120, 120);
    pictureLabel_->setScaledContents(true);
    grid->addWidget(pictureLabel_, 0, 0, 4, 1);
    nameLabel_ = new QLabel(editor_);
    itemRemarkLabel_ = new QLabel(editor_);
    itemRemarkLabel_->setWordWrap(true);
    priceLabel_ = new QLabel(editor_);
    barcodeLabel_ = new QLabel(editor_);
    QLabel* texts[] = {nameLabel_, itemRemarkLabel_, priceLabel_, barcodeLabel_};
    for (int row = 0; row < 4; ++row)
        grid->addWidget(texts[row], row, 1, 1, 7);
    paramLabel_ = new QLabel(editor_);
    // A type's parameters make a long line: it wraps instead of running under the button.
    paramLabel_->setWordWrap(true);
    grid->addWidget(paramLabel_, 4, 0, 1, 7);
    setButton_ = new QPushButton(XLanguage::Tr(934), editor_);
    setButton_->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(setButton_, 4, 7);

    quantityEdit_ = new XStringEditWidget(XLanguage::Tr(73), QString(), QString(), QVariant(), 20, editor_);
    unitBox_ = new XComboBoxWidget(XLanguage::Tr(378) + QStringLiteral(":"), editor_);
    unitBox_->GetComboBox()->SetReadOnly();
    priceEdit_ = new XStringEditWidget(XLanguage::Tr(867), QString(), QString(), QVariant(), 20, editor_);
    subtotalEdit_ = new XStringEditWidget(XLanguage::Tr(632), QString(), QString(), QVariant(), 20, editor_);
    for (XStringEditWidget* edit : {quantityEdit_, priceEdit_, subtotalEdit_})
        edit->SetReadOnly();
    quantityMarker_ = NewMarker(editor_);
    unitMarker_ = NewMarker(editor_);
    priceMarker_ = NewMarker(editor_);
    subtotalMarker_ = NewMarker(editor_);
    QWidget* fields[] = {quantityEdit_, quantityMarker_, unitBox_, unitMarker_, priceEdit_, priceMarker_,
                         subtotalEdit_, subtotalMarker_};
    for (int column = 0; column < 8; ++column)
        grid->addWidget(fields[column], 5, column);

    remarkEdit_ = new XStringEditWidget(XLanguage::Tr(46), QString(), QString(), QVariant(), 200, editor_);
    remarkEdit_->GetLineEdit()->setFocusPolicy(Qt::ClickFocus);
    remarkEdit_->GetLineEdit()->installEventFilter(this);
    grid->addWidget(remarkEdit_, 6, 0, 1, 7);
    remarkMarker_ = NewMarker(editor_);
    grid->addWidget(remarkMarker_, 6, 7);
    grid->addWidget(new QLabel(QStringLiteral("[Esc]取消(删除已)添加  [F2]仓储信息  [F3]确认并打印标签  [Ctrl]确认添加"),
                               editor_),
                    7, 0, 1, 8);
    storageLabel_ = new QLabel(editor_);
    storageLabel_->setWordWrap(true);
    storageLabel_->hide();
    grid->addWidget(storageLabel_, 8, 0, 1, 8);
    editor_->hide();
}

void XCashierView::SetInputMarker(QWidget* marker)
{
    for (QLabel* each : {filterMarker_, phoneMarker_, tenderedMarker_, quantityMarker_, unitMarker_, priceMarker_,
                         remarkMarker_, subtotalMarker_}) {
        if (each)
            each->hide();
    }
    marker_ = marker;
    if (marker)
        marker->show();
}

QWidget* XCashierView::GetMarker(const QString& field) const
{
    const QMap<QString, QWidget*> markers{{QStringLiteral("filter"), filterMarker_},
                                          {QStringLiteral("phone"), phoneMarker_},
                                          {QStringLiteral("tendered"), tenderedMarker_},
                                          {QStringLiteral("quantity"), quantityMarker_},
                                          {QStringLiteral("unit"), unitMarker_},
                                          {QStringLiteral("price"), priceMarker_},
                                          {QStringLiteral("subtotal"), subtotalMarker_},
                                          {QStringLiteral("remark"), remarkMarker_}};
    return markers.value(field);
}

qav::ui::custom::XImageListView* XCashierView::GetGoodsView() const
{
    return goodsList_ ? goodsList_->GetImageListView() : nullptr;
}

// ---- events

bool XCashierView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (OnKeyPress(key->key(), key->text()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

void XCashierView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    selectionId_ = qav::core::NULL_STRING;
    listPictures_.clear(); // the pictures are loaded again below
    LoadTemplates();
    LoadEnterpriseData();
    ReadTiers();
    RefreshMaterialList();
    UpdateDisplayReplenishInfo();
    RefreshOrder();
}

void XCashierView::LoadEnterpriseData()
{
    XEnterpriseEntity* enterprise = Enterprise();
    if (!enterprise)
        return;
    // A line of an order taken from the list goes with the list reloaded below; a show keeps no
    // line in any case.
    DiscardPendingLine();
    qav::service::material::XMaterialService::GetService().QueryParam(
        enterprise->GetMaterialList(), qav::core::XBeanTool::InitLoadMap({QStringLiteral("mi")}));
    auto& enterprises = qav::service::customer::XEnterpriseService::GetService();
    QMetaObject::Connection progress;
    if (auto* window = qobject_cast<qav::ui::XMainWindow*>(parentWidget()))
        progress = connect(&enterprises, &qav::service::customer::XEnterpriseService::SendInitProgress,
                           window->GetMainStatusBar(), &qav::ui::statusbar::XMainStatusBar::OnSetProgressStep);
    // The stock documents load kind by kind; the records the load replaces are deleted on a helper
    // thread once the stock figures are worked out anew.
    stockLoader_.Load(enterprise, false);
    disconnect(progress);
    // The order list was replaced: an order taken from it is looked up again, or let go when gone.
    if (order_ && !orderOwned_) {
        order_ = ListedOrder(listedOrderId_);
        if (!order_)
            listedOrderId_.clear();
    }
    // The spending is summed on a helper thread while this thread works out the stock figures:
    // both only read the enterprise's lists, and each writes figures of its own (the customers'
    // spending, the materials' and units' stock figures).
    std::future<void> spending =
        std::async(std::launch::async, [enterprise] { enterprise->InitCustomerConsumptionAmount(); });
    enterprise->InitMaterialByInStock();
    spending.get();
    stockLoader_.ReleaseReplaced();
}

void XCashierView::ReadTiers()
{
    auto& config = qav::service::ui::XUiConfigService::GetService();
    tiers_.threshold[0] = config.GetIntVal(358);
    tiers_.discount[0] = config.GetDoubleVal(359);
    tiers_.threshold[1] = qint64(config.GetDoubleVal(360));
    tiers_.discount[1] = config.GetDoubleVal(361);
    tiers_.threshold[2] = qint64(config.GetDoubleVal(362));
    tiers_.discount[2] = config.GetDoubleVal(363);
}

// ---- lookups

XEnterpriseEntity* XCashierView::Enterprise() const
{
    return qav::X_APPLICATION.enterprise;
}

XMaterialEntity* XCashierView::Material(const QString& id) const
{
    return Enterprise() ? FindById(Enterprise()->GetMaterialList(), id) : nullptr;
}

XMaterialTypeEntity* XCashierView::MaterialType(const QString& id) const
{
    return Enterprise() ? Enterprise()->GetMaterialTypeById(id) : nullptr;
}

XCustomerEntity* XCashierView::Customer(const QString& id) const
{
    return Enterprise() && !id.isEmpty() ? FindById(Enterprise()->GetCustomerList(), id) : nullptr;
}

XCustomerEntity* XCashierView::CustomerByPhone(const QString& phone) const
{
    if (!Enterprise() || phone.isEmpty())
        return nullptr;
    for (XCustomerEntity* customer : Enterprise()->GetCustomerList()) {
        if (customer && customer->GetContactsInfo() == phone)
            return customer;
    }
    return nullptr;
}

XCustomerEntity* XCashierView::GetMember() const
{
    return Customer(memberId_);
}

XCustomerEntity* XCashierView::GetDefaultCustomer() const
{
    return Customer(defaultCustomerId_);
}

XJxcOrderEntity* XCashierView::ListedOrder(const QString& id) const
{
    return Enterprise() && !id.isEmpty() ? FindById(Enterprise()->GetJxcOrderList(), id) : nullptr;
}

XMaterialEntity* XCashierView::ListedMaterial(const QString& id) const
{
    // The position found by the last refresh, checked against the current list: a reload of the
    // materials since then falls back to a search by id.
    if (XEnterpriseEntity* enterprise = Enterprise()) {
        const QList<XMaterialEntity*>& materials = enterprise->GetMaterialList();
        const int at = listedPositions_.value(id, -1);
        if (at >= 0 && at < materials.size() && materials.at(at) && materials.at(at)->GetId() == id)
            return materials.at(at);
    }
    return Material(id);
}

QPixmap XCashierView::MaterialPixmap(const XMaterialEntity* material) const
{
    if (material) {
        if (qav::entity::material::XMaterialImageEntity* image = material->GetDefMaterialImage()) {
            const QPixmap& pixmap = image->GetPixmap();
            if (!pixmap.isNull())
                return pixmap;
        }
    }
    return notImage_;
}

QPixmap XCashierView::ListPicture(const QPixmap& picture)
{
    const QSize size = GetGoodsView()->GetImageSize();
    auto found = listPictures_.constFind(picture.cacheKey());
    if (found != listPictures_.constEnd() && found->size() == size)
        return *found;
    const QPixmap scaled = picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    listPictures_.insert(picture.cacheKey(), scaled);
    return scaled;
}

// ---- ownership

bool XCashierView::IsOrderLine(const XJxcOrderItemEntity* line) const
{
    return line && order_ && order_->GetItemList().contains(const_cast<XJxcOrderItemEntity*>(line));
}

void XCashierView::DiscardPendingLine()
{
    if (pending_ && !IsOrderLine(pending_))
        delete pending_;
    pending_ = nullptr;
}

bool XCashierView::IsStoredOrder() const
{
    return order_ && order_->GetProcessStatus() != 0;
}

void XCashierView::ReleaseOrder()
{
    DiscardPendingLine();
    if (orderOwned_)
        delete order_;
    order_ = nullptr;
    orderOwned_ = false;
    listedOrderId_.clear();
}

void XCashierView::TakeListedOrder(XJxcOrderEntity* order)
{
    ReleaseOrder();
    order_ = order;
    orderOwned_ = false;
    listedOrderId_ = order ? order->GetId() : QString();
}

XJxcOrderItemEntity* XCashierView::NewLine(const XMaterialEntity* material) const
{
    auto* line = new XJxcOrderItemEntity(Enterprise()->GetId(), qav::core::NULL_STRING, material->GetId());
    if (material->m_lastInStorageItem)
        line->SetInStorageItemId(material->m_lastInStorageItem->GetId());
    line->SetMoneyInt64(material->m_lastPriceInt64);
    return line;
}

// ---- goods list

void XCashierView::RefreshMaterialList()
{
    XEnterpriseEntity* enterprise = Enterprise();
    DiscardPendingLine();
    qav::ui::custom::XImageListView* view = GetGoodsView();
    const QString text = filterEdit_->GetLineEdit()->text();
    QVector<qav::core::XILIM_Data> items;
    XMaterialEntity* last = nullptr;
    listedPositions_.clear();
    if (enterprise) {
        const QList<XMaterialEntity*>& materials = enterprise->GetMaterialList();
        for (int at = 0; at < materials.size(); ++at) {
            XMaterialEntity* material = materials.at(at);
            if (!material || !material->IsFilter(text))
                continue;
            qav::core::XILIM_Data item;
            item.id = material->GetId();
            listedPositions_.insert(item.id, at); // the picture is asked for when the item is painted
            item.text = material->GetName();
            item.toolTip = material->GetRemark();
            items.append(item);
            last = material;
        }
    }
    if (area_ == 1) {
        if (cursor_ < 0)
            cursor_ = items.size() - 1;
        else if (cursor_ >= items.size())
            cursor_ = 0;
        if (cursor_ >= 0 && cursor_ < items.size()) {
            items[cursor_].isSelected = true;
            selectionId_ = items.at(cursor_).id;
        }
    }
    view->UpdateAll(items);
    // A typed or scanned text that matches one goods opens its line. An empty filter opens none,
    // even for a shop of a single goods: the line editor would come back after every line and
    // after Esc, and the sale could never be settled.
    if (items.size() == 1 && last && !text.isEmpty())
        pending_ = NewLine(last);
    if (!pending_ && IsIdText(text) && !FindScannedLine(text)) {
        // The declined code is gone from the filter: the goods list shows what the empty filter
        // matches, every goods, as after Delete in the filter.
        RefreshMaterialList();
        return;
    }
    if (!pending_ && !order_ && IsIdText(text)) {
        // A temporary order only carries labelled goods: its id (on labels printed before they named
        // their line) never makes it the sale, whose settling would sell those goods once more.
        XJxcOrderEntity* order = ListedOrder(text);
        if (order && order->GetName() != TemporaryOrderName()) {
            TakeListedOrder(order);
            RefreshOrder();
        }
    }
    if (pending_)
        ShowItemEdit(pending_);
    else if (editor_->isVisible())
        CloseEditor();
}

// A label names its stored line; one printed before labels named their line names its temporary
// order, whose one line it labels. The line comes back as a new sale line while its order is new;
// a line already sold (its remark names the sale) is sold again only when the cashier says so.
bool XCashierView::FindScannedLine(const QString& text)
{
    auto& lines = qav::service::jxc::XJxcOrderItemService::GetService();
    XJxcOrderItemEntity* found = lines.Get(text);
    if (!found)
        found = lines.Get(QStringLiteral("jxc_order_id"), text);
    if (!found)
        return true;
    soldLabels_.append(found);
    lines.QueryParam({found}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("jo")}));
    XJxcOrderEntity* order = found->GetJxcOrderEntity();
    if (!order || order->GetProcessStatus() != 0)
        return true;
    if (found->GetId() != text && order->GetName() != TemporaryOrderName())
        return true; // the id of another order: that order is looked up as such
    const QString soldIn = SoldInOrderId(found);
    if (!soldIn.isEmpty() && !ConfirmSoldAgain(found, soldIn)) {
        // Not asked again at the next refresh: the scanned code is gone from the filter.
        filterEdit_->GetLineEdit()->clear();
        return false;
    }
    pending_ = found->Clone();
    pending_->UpdateNewEntity();
    if (!soldIn.isEmpty())
        pending_->SetRemark(QString()); // the new line is not sold yet
    found->setObjectName(pending_->GetId());
    return true;
}

QString XCashierView::SoldInOrderId(const XJxcOrderItemEntity* label)
{
    const QString mark = SoldMark();
    const QString remark = label->GetRemark();
    return remark.startsWith(mark) ? remark.mid(mark.size()).trimmed() : QString();
}

bool XCashierView::ConfirmSoldAgain(const XJxcOrderItemEntity* label, const QString& orderId)
{
    QString number;
    if (const XJxcOrderEntity* listed = ListedOrder(orderId)) {
        number = listed->GetNumber();
    } else {
        std::unique_ptr<XJxcOrderEntity> stored(qav::service::jxc::XJxcOrderService::GetService().Get(orderId));
        number = stored ? stored->GetNumber() : QString();
    }
    const XMaterialEntity* material = Material(label->GetMaterialId());
    return Ask(QStringLiteral("标签商品[") + (material ? material->GetName() : label->GetMaterialId())
                   + QStringLiteral("]已在订单[") + (number.isEmpty() ? orderId : number)
                   + QStringLiteral("]中出售，是否再次出售?"),
               QStringLiteral("继续(回车)"), QStringLiteral("取消(Esc)"));
}

} // namespace qav::ui::view
