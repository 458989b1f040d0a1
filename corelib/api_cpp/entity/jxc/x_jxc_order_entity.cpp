// A customer's order with its lines, approval records and review status.
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_jxc_entity_tool.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_jxc_order_item_service.h"
#include "api_cpp/service/jxc/x_jxc_order_service.h"
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_image_tool.h"

namespace qav::entity::jxc {

using qav::core::NULL_DATETIME;
using qav::core::NULL_STRING;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;

XJxcOrderEntity::XJxcOrderEntity() : XJxcOrderEntity(NULL_STRING, NULL_STRING, NULL_STRING, QString(), QString()) {}

XJxcOrderEntity::XJxcOrderEntity(const QString& enterpriseId, const QString& customerId, const QString& woUsersId,
                                 const QString& name, const QString& remark)
    : XBaseEntity(name)
{
    SetEntityName(1451);
    SetProcessStatus(qav::core::XJOE_New);
    SetEnterpriseId(enterpriseId);
    SetCustomerId(customerId);
    SetWoUsersId(woUsersId);
    SetRemark(remark);
    SetDeliveryTime(GetCreatetime().addDays(7));
    SetSubmitTime(NULL_DATETIME);
    SetProjectId(NULL_STRING);
    SetEngineeringId(NULL_STRING);
}

XJxcOrderEntity::XJxcOrderEntity(const XJxcOrderEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      customerId_(other.customerId_),
      woUsersId_(other.woUsersId_),
      projectId_(other.projectId_),
      engineeringId_(other.engineeringId_),
      number_(other.number_),
      deliveryTime_(other.deliveryTime_),
      shippingInfo_(other.shippingInfo_),
      processStatus_(other.processStatus_),
      submitTime_(other.submitTime_),
      remark_(other.remark_),
      advanceMoneyInt64_(other.advanceMoneyInt64_),
      vouchersNum_(other.vouchersNum_),
      customer_(other.customer_ ? other.customer_->Clone() : nullptr),
      project_(other.project_ ? other.project_->Clone() : nullptr),
      engineering_(other.engineering_ ? other.engineering_->Clone() : nullptr),
      woUsers_(other.woUsers_ ? other.woUsers_->Clone() : nullptr)
{
    for (XJxcOrderItemEntity* item : other.items_)
        items_.append(item->Clone());
}

XJxcOrderEntity::~XJxcOrderEntity()
{
    delete customer_;
    delete project_;
    delete engineering_;
    delete woUsers_;
    qDeleteAll(items_);
    qDeleteAll(examines_);
}

XJxcOrderEntity* XJxcOrderEntity::Clone() { return new XJxcOrderEntity(*this); }

X_COLUMN_SETTER(XJxcOrderEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XJxcOrderEntity, SetCustomerId, const QString&, customerId_, "customer_id")
X_COLUMN_SETTER(XJxcOrderEntity, SetWoUsersId, const QString&, woUsersId_, "wo_users_id")
X_COLUMN_SETTER(XJxcOrderEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XJxcOrderEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XJxcOrderEntity, SetNumber, const QString&, number_, "number")
X_COLUMN_SETTER(XJxcOrderEntity, SetDeliveryTime, const QDateTime&, deliveryTime_, "delivery_time")
X_COLUMN_SETTER(XJxcOrderEntity, SetShippingInfo, const QString&, shippingInfo_, "shipping_info")
X_COLUMN_SETTER(XJxcOrderEntity, SetProcessStatus, int, processStatus_, "process_status")
X_COLUMN_SETTER(XJxcOrderEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")
X_COLUMN_SETTER(XJxcOrderEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XJxcOrderEntity, SetAdvanceMoneyInt64, qint64, advanceMoneyInt64_, "advance_money_int64")

XJxcOrderEntity& XJxcOrderEntity::SetNumber(int number)
{
    return SetNumber(NumberPrefix(GetCreatetime().date()) + QString::number(number));
}

QString XJxcOrderEntity::NumberPrefix(const QDate& date)
{
    return QStringLiteral("DD") + QString::number(date.year())
        + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0'));
}

QString XJxcOrderEntity::TillSaleName() { return QStringLiteral("零售订单"); }

bool XJxcOrderEntity::GetIsTillSale() const
{
    return processStatus_ == qav::core::XJOE_Pass && GetName() == TillSaleName();
}

X_OWNED_LINK_SETTER(XJxcOrderEntity, SetCustomerEntity, qav::entity::customer::XCustomerEntity, customer_, SetCustomerId)

void XJxcOrderEntity::SetProjectEntity(qav::entity::customer::XProjectEntity* project)
{
    if (project == project_)
        return;
    delete project_;
    project_ = project;
    if (project)
        SetProjectId(project->GetId());
}

void XJxcOrderEntity::SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering)
{
    if (engineering == engineering_)
        return;
    delete engineering_;
    engineering_ = engineering;
    if (engineering)
        SetEngineeringId(engineering->GetId());
}

XJxcOrderEntity& XJxcOrderEntity::SetWoUsersEntity(qav::entity::basics::XUsersEntity* user)
{
    if (user != woUsers_) {
        delete woUsers_;
        woUsers_ = user;
    }
    return *this;
}

void XJxcOrderEntity::AppendItem(XJxcOrderItemEntity* item)
{
    if (!item || items_.contains(item))
        return;
    item->SetJxcOrderId(GetId());
    items_.append(item);
}

bool XJxcOrderEntity::AppendMergeItem(XJxcOrderItemEntity* item)
{
    if (!item || items_.contains(item))
        return false;
    if (XJxcOrderItemEntity* line = GetMergeItem(item, item->GetMoneyInt64())) {
        line->SetAmound(line->GetAmound() + item->GetAmound());
        return true;
    }
    item->SetNumber(GetNewItemNumber());
    item->SetJxcOrderId(GetId());
    items_.append(item);
    return false;
}

XJxcOrderItemEntity* XJxcOrderEntity::GetMergeItem(const XJxcOrderItemEntity* item, qint64 unitHundredths) const
{
    if (!item || items_.contains(const_cast<XJxcOrderItemEntity*>(item)))
        return nullptr;
    for (XJxcOrderItemEntity* line : items_) {
        if (line->GetMaterialId() == item->GetMaterialId() && line->GetUnitId() == item->GetUnitId()
            && line->GetMoneyInt64() == unitHundredths && line->GetInStorageItemId() == item->GetInStorageItemId())
            return line;
    }
    return nullptr;
}

void XJxcOrderEntity::SetItemList(const QList<XJxcOrderItemEntity*>& items)
{
    for (XJxcOrderItemEntity* held : qAsConst(items_)) {
        if (!items.contains(held))
            delete held;
    }
    items_ = items;
}

void XJxcOrderEntity::RemoveAllItem()
{
    qDeleteAll(items_);
    items_.clear();
}

XJxcOrderEntity& XJxcOrderEntity::RemoveItemById(const QList<QVariant>& ids)
{
    for (XJxcOrderItemEntity* item : qAsConst(items_)) {
        if (ids.contains(QVariant(item->GetId())))
            item->SetEntityDel();
    }
    return *this;
}

XJxcOrderItemEntity* XJxcOrderEntity::GetItem(const QString& id) const
{
    for (XJxcOrderItemEntity* item : items_) {
        if (item->GetId() == id)
            return item;
    }
    return nullptr;
}

XJxcOrderEntity& XJxcOrderEntity::AppendExamine(XExamineEntity* examine)
{
    if (examine && !examines_.contains(examine))
        examines_.append(examine);
    return *this;
}

XJxcOrderEntity& XJxcOrderEntity::SetExamineList(const QList<XExamineEntity*>& list)
{
    qav::core::ReplaceOwnedList(examines_, list);
    return *this;
}

XJxcOrderEntity& XJxcOrderEntity::RemoveAllExamine()
{
    qDeleteAll(examines_);
    examines_.clear();
    return *this;
}

QString XJxcOrderEntity::GetExamineInfo() const { return XExamineEntity::GetExamineInfo(examines_, enterpriseId_); }

int XJxcOrderEntity::GetAmoundByItem() const
{
    int total = 0;
    for (const XJxcOrderItemEntity* item : items_)
        total = int(total + item->GetAmound());
    return total;
}

qint64 XJxcOrderEntity::GetMoneyInt64(bool withReturns) const
{
    qint64 total = 0;
    return GetMoneyInt64(withReturns, total) ? total : 0;
}

bool XJxcOrderEntity::GetMoneyInt64(bool withReturns, qint64& total) const
{
    return SumMoney(withReturns, nullptr, 0.0, 0, total);
}

bool XJxcOrderEntity::AcceptsLineMoney(const XJxcOrderItemEntity* line, double amount, qint64 unitHundredths) const
{
    qint64 withReturns = 0;
    qint64 sold = 0;
    return XFormatTool::AcceptsLineMoney(amount, unitHundredths) && SumMoney(true, line, amount, unitHundredths, withReturns)
        && withReturns <= XFormatTool::LINE_MONEY_TOP_HUNDREDTHS && SumMoney(false, line, amount, unitHundredths, sold)
        && sold <= XFormatTool::LINE_MONEY_TOP_HUNDREDTHS;
}

// Lines are added in their order, each in double and cut toward zero, as the order always summed
// them; `changed` counts at `amount` and `unitHundredths` in place of its own values.
bool XJxcOrderEntity::SumMoney(bool withReturns, const XJxcOrderItemEntity* changed, double amount,
                               qint64 unitHundredths, qint64& total) const
{
    qint64 sum = 0;
    for (const XJxcOrderItemEntity* item : items_) {
        if (!withReturns && item->GetReturnsExchanges() == XJxcOrderItemEntity::XJOIE_Return)
            continue;
        const bool isChanged = item == changed;
        if (!XFormatTool::AddMoneyProduct(sum, isChanged ? amount : item->GetAmound(),
                                          isChanged ? unitHundredths : item->GetMoneyInt64(), sum))
            return false;
    }
    total = sum;
    return true;
}

bool XJxcOrderEntity::GetIsReturnsExchanges() const
{
    for (const XJxcOrderItemEntity* item : items_) {
        if (item->GetReturnsExchanges() != XJxcOrderItemEntity::XJOIE_None)
            return true;
    }
    return false;
}

QPair<QString, QColor> XJxcOrderEntity::GetProcessStatusTitleAndColor() const
{
    switch (processStatus_) {
    case qav::core::XJOE_Submit:
        return {XLanguage::Tr({1093, 1110}), QColor(QStringLiteral("#4CAF50"))};
    case qav::core::XJOE_Modify:
        return {XLanguage::Tr({360, 1184}), QColor(QStringLiteral("#FF0000"))};
    case qav::core::XJOE_Pass:
        return {XLanguage::Tr({360, 955}), QColor(QStringLiteral("#197622"))};
    default:
        return {XLanguage::Tr(2), QColor(QStringLiteral("#FFFFFF"))};
    }
}

QPixmap XJxcOrderEntity::GetQrCodeImg(const QString& orderId)
{
    return qav::core::XImageTool::GetQrcode(orderId, QSize(200, 200));
}

void XJxcOrderEntity::GetProperty(const QString& name, XInfo& info)
{
    XBaseEntity::GetProperty(name, info);
    if (info.GetIsFunResult())
        return;
    QVariant value;
    if (name == QLatin1String("enterpriseName")) {
        auto* enterprise = XJxcEntityTool::GetEnterprise(info);
        value = enterprise ? enterprise->GetName() : QString();
    } else if (name == QLatin1String("customerPhoneAbbreviation")) {
        value = woUsers_ ? woUsers_->GetPhoneAbbreviation() : QString();
    } else if (name == QLatin1String("woUsersName")) {
        value = woUsers_ ? woUsers_->GetName() : QString();
    } else if (name == QLatin1String("money_int64")) {
        value = GetMoneyInt64(false);
    } else if (name == QLatin1String("joiTable")) {
        QList<XBaseEntity*> rows;
        for (XJxcOrderItemEntity* item : qAsConst(items_))
            rows.append(item);
        value = QVariant::fromValue(rows);
    } else if (name == QLatin1String("qrCodeImg")) {
        value = GetQrCodeImg(GetId());
    } else {
        return;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

void XJxcOrderEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    QString text = QLatin1Char('[') + QStringLiteral("交货时间") + QLatin1Char(':')
        + deliveryTime_.toString(Qt::TextDate) + QLatin1Char(']');
    if (submitTime_ != NULL_DATETIME)
        text += QLatin1Char('[') + XLanguage::Tr(1079) + QLatin1Char(':') + submitTime_.toString(Qt::TextDate)
            + QLatin1Char(']');
    text += QLatin1Char('[') + XLanguage::Tr(46) + QLatin1Char(':') + remark_ + QLatin1Char(']');
    text += QLatin1Char('[') + XLanguage::Tr(83) + QLatin1Char(':') + GetProcessStatusTitleAndColor().first
        + QLatin1Char(']');
    info.Append(text);
}

QString XJxcOrderEntity::ToTitle()
{
    QString title = GetName() + QLatin1Char('[') + number_ + QLatin1Char(']');
    if (woUsers_)
        title += QStringLiteral("经办人:") + woUsers_->GetNameAndPhone(enterpriseId_);
    return title;
}

bool XJxcOrderEntity::Save(XInfo& info)
{
    // The document's approval records go with its delete, in the same transaction.
    const QString id = GetId();
    return XJxcDocumentSave::Save(qav::service::jxc::XJxcOrderService::GetService(), this,
                                  qav::service::jxc::XJxcOrderItemService::GetService(), items_,
                                  QStringLiteral("jxc_order_id"), info, [id](XInfo& removeInfo) {
                                      return qav::service::jxc::XExamineService::GetService().RemoveBySource(
                                          id, {qav::core::XEE_JxcOrder}, removeInfo);
                                  });
}

} // namespace qav::entity::jxc
