// A customer's order with its lines, approval records and review status.
#pragma once
#include <QPixmap>
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QColor>
#include <QPair>

namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::customer {
class XCustomerEntity;
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::jxc {

class XExamineEntity;
class XJxcOrderItemEntity;

// The order document (table tb_jxc_order). Money is in hundredths. Owns its lines, approval
// records and every related copy it holds. Save writes the row and its lines in one transaction.
class QAV_CORE_API XJxcOrderEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "customer_id,wo_users_id,project_id,engineering_id")
    // The order-line picker walks the passed orders newest submitted first from this index (with the
    // id, each order's lines are found without reading the order's row) instead of sorting every line.
    Q_CLASSINFO("Indexes", "process_status+submit_time+id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString customer_id READ GetCustomerId WRITE SetCustomerId)
    Q_PROPERTY(QString wo_users_id READ GetWoUsersId WRITE SetWoUsersId)
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QString engineering_id READ GetEngineeringId WRITE SetEngineeringId)
    Q_PROPERTY(QString number READ GetNumber WRITE SetNumber)
    Q_PROPERTY(QDateTime delivery_time READ GetDeliveryTime WRITE SetDeliveryTime)
    Q_PROPERTY(QString shipping_info READ GetShippingInfo WRITE SetShippingInfo)
    Q_PROPERTY(int process_status READ GetProcessStatus WRITE SetProcessStatus)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(qint64 advance_money_int64 READ GetAdvanceMoneyInt64 WRITE SetAdvanceMoneyInt64)

public:
    XJxcOrderEntity();
    XJxcOrderEntity(const QString& enterpriseId, const QString& customerId, const QString& woUsersId,
                    const QString& name, const QString& remark);
    // Copies the columns and the voucher count, clones the related objects and the lines; the
    // copy holds no approval records.
    XJxcOrderEntity(const XJxcOrderEntity& other);
    XJxcOrderEntity& operator=(const XJxcOrderEntity&) = delete;
    ~XJxcOrderEntity() override;

    XJxcOrderEntity* Clone() override;
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    // The QR code an order's prints carry ("qrCodeImg"): its id, for the till to read back.
    static QPixmap GetQrCodeImg(const QString& orderId);
    void ToString(qav::core::XInfo& info) override;
    // Writes the row and then its lines (or, for a deleted order, removes its line rows) in one
    // transaction; false with the database's message at the first failure, nothing kept.
    bool Save(qav::core::XInfo& info) override;
    using XBaseEntity::ToTitle;
    // Name, "[" number "]" and the handling user.
    virtual QString ToTitle();

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XJxcOrderEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetCustomerId() const { return customerId_; }
    Q_INVOKABLE XJxcOrderEntity& SetCustomerId(const QString& value);
    Q_INVOKABLE const QString& GetWoUsersId() const { return woUsersId_; }
    Q_INVOKABLE XJxcOrderEntity& SetWoUsersId(const QString& value);
    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XJxcOrderEntity& SetProjectId(const QString& value);
    Q_INVOKABLE const QString& GetEngineeringId() const { return engineeringId_; }
    Q_INVOKABLE XJxcOrderEntity& SetEngineeringId(const QString& value);
    Q_INVOKABLE const QString& GetNumber() const { return number_; }
    Q_INVOKABLE XJxcOrderEntity& SetNumber(const QString& value);
    // "DD", the creation year, the two-digit month and the running number.
    XJxcOrderEntity& SetNumber(int number);
    // What every number of an order created on `date` starts with: "DD", the year, the two-digit month.
    static QString NumberPrefix(const QDate& date);
    Q_INVOKABLE const QDateTime& GetDeliveryTime() const { return deliveryTime_; }
    Q_INVOKABLE XJxcOrderEntity& SetDeliveryTime(const QDateTime& value);
    Q_INVOKABLE const QString& GetShippingInfo() const { return shippingInfo_; }
    Q_INVOKABLE XJxcOrderEntity& SetShippingInfo(const QString& value);
    Q_INVOKABLE int GetProcessStatus() const { return processStatus_; }
    Q_INVOKABLE XJxcOrderEntity& SetProcessStatus(int value);
    XJxcOrderEntity& SetProcessStatusToEnum(qav::core::XJOE_ProcessStatus value) { return SetProcessStatus(value); }
    qav::core::XJOE_ProcessStatus GetProcessStatusToEnum() const { return processStatus_; }
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XJxcOrderEntity& SetSubmitTime(const QDateTime& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XJxcOrderEntity& SetRemark(const QString& value);
    Q_INVOKABLE qint64 GetAdvanceMoneyInt64() const { return advanceMoneyInt64_; }
    Q_INVOKABLE XJxcOrderEntity& SetAdvanceMoneyInt64(qint64 value);

    // Related copies; each setter deletes the one held before and takes ownership.
    void SetCustomerEntity(qav::entity::customer::XCustomerEntity* customer);
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project);
    void SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering);
    XJxcOrderEntity& SetWoUsersEntity(qav::entity::basics::XUsersEntity* user);
    qav::entity::customer::XCustomerEntity* GetCustomerEntity() const { return customer_; }
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    qav::entity::customer::XEngineeringEntity* GetEngineeringEntity() const { return engineering_; }
    qav::entity::basics::XUsersEntity* GetWoUsersEntity() const { return woUsers_; }

    // Lines; the order owns them.
    void AppendItem(XJxcOrderItemEntity* item);
    // Adds the amount to the first line of the same material, unit, price and stock batch and
    // returns true (the caller keeps `item`); otherwise appends `item` as a new line and returns false.
    bool AppendMergeItem(XJxcOrderItemEntity* item);
    // The line AppendMergeItem would add `item` to were its unit price `unitHundredths`: the first
    // line of the same material, unit, price and stock batch; null when none is, or `item` is a line
    // of the order.
    XJxcOrderItemEntity* GetMergeItem(const XJxcOrderItemEntity* item, qint64 unitHundredths) const;
    void SetItemList(const QList<XJxcOrderItemEntity*>& items);
    void RemoveAllItem();
    XJxcOrderEntity& RemoveItemById(const QList<QVariant>& ids);
    XJxcOrderItemEntity* GetItem(const QString& id) const;
    const QList<XJxcOrderItemEntity*>& GetItemList() const { return items_; }
    int GetItemSize() const { return items_.size(); }
    QString GetNewItemNumber() const { return QString::number(items_.size() + 1); }

    // Approval records; the order owns them.
    XJxcOrderEntity& AppendExamine(XExamineEntity* examine);
    XJxcOrderEntity& SetExamineList(const QList<XExamineEntity*>& list);
    XJxcOrderEntity& RemoveAllExamine();
    const QList<XExamineEntity*>& GetExamineList() const { return examines_; }
    int GetExamineSize() const { return examines_.size(); }
    QString GetExamineInfo() const;

    // Sum of the amounts, truncated after every addition.
    int GetAmoundByItem() const;
    // Sum of amount x price over the lines (return lines only when `withReturns`), in hundredths;
    // 0 when a line's money or the sum leaves 64 bits (never a wrapped figure).
    qint64 GetMoneyInt64(bool withReturns) const;
    // The same sum, false and `total` untouched when a line's money or the sum leaves 64 bits.
    bool GetMoneyInt64(bool withReturns, qint64& total) const;
    // Whether `line` may take `amount` at `unitHundredths`: its money and both of the order's sums
    // (with and without returns) stay within the money range of a document line (0 to
    // XFormatTool::LINE_MONEY_TOP yuan), as every other document's do. The editors refuse a
    // keystroke that fails this.
    bool AcceptsLineMoney(const XJxcOrderItemEntity* line, double amount, qint64 unitHundredths) const;
    bool GetIsReturnsExchanges() const;
    QPair<QString, QColor> GetProcessStatusTitleAndColor() const;
    int GetVouchersNum() const { return vouchersNum_; }
    void SetVouchersNum(int value) { vouchersNum_ = value; }

    // The issued amounts of the lines, added into a running total truncated after each line.
    int GetAmoundByOutStorage() const;

    // The name the cashier till gives the sales it rings up.
    static QString TillSaleName();
    // A sale settled at the till: approved and named as the till names its sales. Its goods left
    // with the customer over the counter, so every line counts as shipped in full and no goods
    // issue is booked against it.
    bool GetIsTillSale() const;
    // ---- print form: the receipt's fields (type 11) and the 80 x 150 mm receipt layout.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout) override;

    // The sum of GetMoneyInt64 with `changed` (one of the lines, or none) counted at `amount` and
    // `unitHundredths` in place of its own figures; false, and `total` untouched, when a line's money
    // or the sum leaves 64 bits.
    bool SumMoney(bool withReturns, const XJxcOrderItemEntity* changed, double amount, qint64 unitHundredths,
                  qint64& total) const;

private:

    QString enterpriseId_;
    QString customerId_;
    QString woUsersId_;
    QString projectId_ = qav::core::NULL_STRING;
    QString engineeringId_ = qav::core::NULL_STRING;
    QString number_;
    QDateTime deliveryTime_;
    QString shippingInfo_;
    int processStatus_ = 0;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    QString remark_;
    qint64 advanceMoneyInt64_ = 0;
    int vouchersNum_ = 0;
    qav::entity::customer::XCustomerEntity* customer_ = nullptr;       // owned
    qav::entity::customer::XProjectEntity* project_ = nullptr;         // owned
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr; // owned
    qav::entity::basics::XUsersEntity* woUsers_ = nullptr;             // owned
    QList<XJxcOrderItemEntity*> items_;                                // owned
    QList<XExamineEntity*> examines_;                                  // owned
};

} // namespace qav::entity::jxc
