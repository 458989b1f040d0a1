// A user's application to spend money or buy goods, line by line.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_acie_process_status.h"
#include <QColor>
#include <QPair>

namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::entity::print {
class XPrintWidgetEntity;
class XPrintTemplateEntity;
}

namespace qav::entity::jxc {

class XApplyCostItemEntity;
class XExamineEntity;
class XPettyCashEntity;

// A cost application (table tb_apply_cost). Its amounts are sums over its lines (money in
// hundredths); its status accumulates the flags of XACIE_ProcessStatus. Owns its lines, approval
// records and related copies. Save writes the row and its lines in one transaction.
class QAV_CORE_API XApplyCostEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "apply_users_id,project_id,engineering_id,wo_users_id")
    // The application lists page an enterprise's (or one applicant's) applications newest first;
    // with the id in the index a page's ids and the list's count are read from the index alone.
    Q_CLASSINFO("Indexes", "enterprise_id+createtime+id,enterprise_id+apply_users_id+createtime+id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString apply_users_id READ GetApplyUsersId WRITE SetApplyUsersId)
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QString engineering_id READ GetEngineeringId WRITE SetEngineeringId)
    Q_PROPERTY(QString wo_users_id READ GetWoUsersId WRITE SetWoUsersId)
    Q_PROPERTY(QDateTime use_time READ GetUseTime WRITE SetUseTime)
    Q_PROPERTY(QDateTime submit_time READ GetSubmitTime WRITE SetSubmitTime)
    Q_PROPERTY(QString reason READ GetReason WRITE SetReason)
    Q_PROPERTY(int purchase_print_count READ GetPurchasePrintCount WRITE SetPurchasePrintCount)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString wo_remark READ GetWoRemark WRITE SetWoRemark)
    Q_PROPERTY(QDateTime wo_submit_time READ GetWoSubmitTime WRITE SetWoSubmitTime)
    Q_PROPERTY(int process_status READ GetProcessStatus WRITE SetProcessStatus)
    Q_PROPERTY(QString number READ GetNumber WRITE SetNumber)
    Q_PROPERTY(bool focus_or_own READ GetFocusOrOwn WRITE SetFocusOrOwn)
    Q_PROPERTY(bool is_petty_cash READ GetIsPettyCash WRITE SetIsPettyCash)

public:
    XApplyCostEntity();
    XApplyCostEntity(const QString& enterpriseId, const QString& applyUsersId);
    XApplyCostEntity(const QString& enterpriseId, const QString& applyUsersId, const QString& name,
                     const QString& reason, const QString& remark);
    // Copies the columns and approver members, clones the related objects and the lines (whose
    // parent link points at the copy); no approval records, voucher count 0.
    XApplyCostEntity(const XApplyCostEntity& other);
    XApplyCostEntity& operator=(const XApplyCostEntity&) = delete;
    ~XApplyCostEntity() override;

    XApplyCostEntity* Clone() override;
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    void ToString(qav::core::XInfo& info) override;
    void ToTitle(qav::core::XInfo& info) override;
    // Writes the row and then its lines (or, for a deleted application, removes its line rows)
    // in one transaction; false with the database's message at the first failure, nothing kept.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XApplyCostEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetApplyUsersId() const { return applyUsersId_; }
    Q_INVOKABLE XApplyCostEntity& SetApplyUsersId(const QString& value);
    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XApplyCostEntity& SetProjectId(const QString& value);
    Q_INVOKABLE const QString& GetEngineeringId() const { return engineeringId_; }
    Q_INVOKABLE XApplyCostEntity& SetEngineeringId(const QString& value);
    Q_INVOKABLE const QString& GetWoUsersId() const { return woUsersId_; }
    Q_INVOKABLE XApplyCostEntity& SetWoUsersId(const QString& value);
    Q_INVOKABLE const QDateTime& GetUseTime() const { return useTime_; }
    Q_INVOKABLE XApplyCostEntity& SetUseTime(const QDateTime& value);
    Q_INVOKABLE const QDateTime& GetSubmitTime() const { return submitTime_; }
    Q_INVOKABLE XApplyCostEntity& SetSubmitTime(const QDateTime& value);
    Q_INVOKABLE const QString& GetReason() const { return reason_; }
    Q_INVOKABLE XApplyCostEntity& SetReason(const QString& value);
    Q_INVOKABLE int GetPurchasePrintCount() const { return purchasePrintCount_; }
    Q_INVOKABLE XApplyCostEntity& SetPurchasePrintCount(int value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XApplyCostEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetWoRemark() const { return woRemark_; }
    Q_INVOKABLE XApplyCostEntity& SetWoRemark(const QString& value);
    Q_INVOKABLE const QDateTime& GetWoSubmitTime() const { return woSubmitTime_; }
    Q_INVOKABLE XApplyCostEntity& SetWoSubmitTime(const QDateTime& value);
    Q_INVOKABLE int GetProcessStatus() const { return processStatus_; }
    Q_INVOKABLE XApplyCostEntity& SetProcessStatus(int value);
    Q_INVOKABLE const QString& GetNumber() const { return number_; }
    Q_INVOKABLE XApplyCostEntity& SetNumber(const QString& value);
    // Whether the applicant spends the money personally (written off to him) and pays from petty cash.
    Q_INVOKABLE bool GetFocusOrOwn() const { return focusOrOwn_; }
    Q_INVOKABLE XApplyCostEntity& SetFocusOrOwn(bool value);
    Q_INVOKABLE bool GetIsPettyCash() const { return isPettyCash_; }
    Q_INVOKABLE XApplyCostEntity& SetIsPettyCash(bool value);
    // "FY", the creation year, the two-digit month and the running number.
    XApplyCostEntity& SetNumber(int number);

    // Stores the cumulative value of the flag (4 gives 6, 128 gives 178; unknown values 0).
    XApplyCostEntity& SetProcessStatusToEnum(int flag);
    // Whether the flag's bit is set in the stored status.
    bool GetProcessStatusToEnum(int flag) const { return (processStatus_ & flag) != 0; }
    QPair<QString, QColor> GetProcessStatusTitleAndColor() const;
    // The petty-cash title and its colour text; amounts shown as money texts.
    QPair<QString, QString> GetPettyCashTitleAndColor(double factor) const;
    // The submission check: false with a message when already submitted or without live lines.
    bool GetIsSubmit(qav::core::XInfo& info) const;

    // Related copies; each setter deletes the one held before and takes ownership.
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project);
    void SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering);
    XApplyCostEntity& SetApplyUsersEntity(qav::entity::basics::XUsersEntity* user);
    XApplyCostEntity& SetWoUsersEntity(qav::entity::basics::XUsersEntity* user);
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    qav::entity::customer::XEngineeringEntity* GetEngineeringEntity() const { return engineering_; }
    qav::entity::basics::XUsersEntity* GetApplyUsersEntity() const { return applyUsers_; }
    qav::entity::basics::XUsersEntity* GetWoUsersEntity() const { return woUsers_; }
    QString GetWoUsersNameAndPhone(const QString& enterpriseId) const;

    // Lines; the application owns them.
    void AppendItem(XApplyCostItemEntity* item);
    void PrependItem(XApplyCostItemEntity* item);
    // Deletes the held lines, then takes the given ones.
    void SetItemList(const QList<XApplyCostItemEntity*>& list);
    void RemoveAllItem();
    XApplyCostEntity& RemoveItemById(const QList<QVariant>& ids);
    XApplyCostItemEntity* GetItem(const QString& id) const;
    // The first line with that id over the applications in order, or null.
    static XApplyCostItemEntity* GetItem(const QList<XApplyCostEntity*>& applications, const QString& id);
    QList<XApplyCostItemEntity*>& GetItemList() { return itemList_; }
    const QList<XApplyCostItemEntity*>& GetItemList() const { return itemList_; }
    // The number of lines not marked for deletion.
    int GetItemSize() const;
    // The number of a new line: one above the highest number of the live lines, and at least the
    // number of live lines + 1, so that a deletion between lines never gives a number twice.
    QString GetNewItemNumber() const;
    bool GetIsInStorageMaterial() const;
    // The petty-cash records held by the lines, in line order (not owned by the list).
    QList<XPettyCashEntity*> GetPettyCashList() const;

    // Approval records; the application owns them.
    XApplyCostEntity& AppendExamine(XExamineEntity* examine);
    XApplyCostEntity& SetExamineList(const QList<XExamineEntity*>& list);
    XApplyCostEntity& RemoveAllExamine();
    const QList<XExamineEntity*>& GetExamineList() const { return examines_; }
    int GetExamineSize() const { return examines_.size(); }
    QString GetExamineInfo() const;

    // Sums over the lines not marked for deletion, in hundredths; 0 for a sum beyond 64 bits.
    qint64 GetMoneyInt64() const;
    // The lines' money, false and `total` untouched when a line's money or the sum leaves 64 bits.
    bool GetMoneyInt64(qint64& total) const;
    // Whether `line` may take `amount` at `unitHundredths`: its money and the application's sum stay
    // within the money range of a document line (0 to XFormatTool::LINE_MONEY_TOP yuan). The editors
    // refuse a keystroke that fails this.
    bool AcceptsLineMoney(const XApplyCostItemEntity* line, int amount, qint64 unitHundredths) const;
    qint64 GetWriteOffMoneyInt64() const;
    qint64 GetPettyCashMoneyInt64() const;
    qint64 GetPettyCashedMoneyInt64() const;

    bool GetIsLastExamine() const { return isLastExamine_; }
    void SetIsLastExamine(bool value) { isLastExamine_ = value; }
    double GetSizeEvery() const { return sizeEvery_; }
    void SetSizeEvery(double value) { sizeEvery_ = value; }
    double GetSizeMonty() const { return sizeMonty_; }
    void SetSizeMonty(double value) { sizeMonty_ = value; }
    int GetVouchersNum() const { return vouchersNum_; }
    void SetVouchersNum(int value) { vouchersNum_ = value; }

    // ---- write-off against stock and the print form
    // The write-off check: passed and not yet submitted for write-off, and every material line
    // received into stock in full; a line whose material is not among `materials` fails (10236). A
    // refusal names every failing line, one a line.
    bool GetIsWoSubmit(const QList<qav::entity::material::XMaterialEntity*>& materials, qav::core::XInfo& info) const;
    // Template type 2: the base fields, the header fields and the line table.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    // The landscape A4 form for a template of type 2; other types are left unchanged.
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout) override;

private:
    QString enterpriseId_;
    QString applyUsersId_;
    QString projectId_ = qav::core::NULL_STRING;
    QString engineeringId_ = qav::core::NULL_STRING;
    QString woUsersId_ = qav::core::NULL_STRING;
    QDateTime useTime_;
    QDateTime submitTime_ = qav::core::NULL_DATETIME;
    QString reason_;
    int purchasePrintCount_ = -1;
    QString remark_;
    QString woRemark_;
    QDateTime woSubmitTime_ = qav::core::NULL_DATETIME;
    int processStatus_ = 1;
    QString number_;
    bool focusOrOwn_ = false;
    bool isPettyCash_ = false;
    bool isLastExamine_ = false;
    double sizeEvery_ = 0.0;
    double sizeMonty_ = 0.0;
    int vouchersNum_ = 0;
    qav::entity::customer::XProjectEntity* project_ = nullptr;         // owned
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr; // owned
    qav::entity::basics::XUsersEntity* applyUsers_ = nullptr;          // owned
    qav::entity::basics::XUsersEntity* woUsers_ = nullptr;             // owned
    QList<XApplyCostItemEntity*> itemList_;                            // owned
    QList<XExamineEntity*> examines_;                                  // owned
};

} // namespace qav::entity::jxc
