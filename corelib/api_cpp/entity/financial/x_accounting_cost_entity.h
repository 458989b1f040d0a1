// One item of the enterprise's tree of accounting cost items.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::financial {

// An accounting cost item (table tb_accounting_cost). Owns its sub-items; the parent pointer is
// not owned. Save writes the item and its subtree in one transaction; a deleted item takes its
// descendants' rows with it.
class QAV_CORE_API XAccountingCostEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "parent_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString parent_id READ GetParentId WRITE SetParentId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(bool is_in_storage READ GetIsInStorage WRITE SetIsInStorage)

public:
    XAccountingCostEntity();
    XAccountingCostEntity(const QString& enterpriseId, const QString& name, const QString& remark);
    // Copies the columns and the full name; no parent, no sub-items.
    XAccountingCostEntity(const XAccountingCostEntity& other);
    XAccountingCostEntity& operator=(const XAccountingCostEntity&) = delete;
    ~XAccountingCostEntity() override;

    XAccountingCostEntity* Clone() override;
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XAccountingCostEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetParentId() const { return parentId_; }
    Q_INVOKABLE XAccountingCostEntity& SetParentId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XAccountingCostEntity& SetRemark(const QString& value);
    Q_INVOKABLE bool GetIsInStorage() const { return isInStorage_; }
    Q_INVOKABLE XAccountingCostEntity& SetIsInStorage(bool value);

    XAccountingCostEntity* GetParent() const { return parent_; }
    void SetParent(XAccountingCostEntity* parent) { parent_ = parent; }
    const QString& GetFullName() const { return fullName_; }
    void SetFullName(const QString& value) { fullName_ = value; }
    // Takes ownership and points the child's parent_id at this item; null is ignored.
    void AppendSub(XAccountingCostEntity* sub);
    void SetSubList(const QList<XAccountingCostEntity*>& subs);
    const QList<XAccountingCostEntity*>& GetSubList() const { return subs_; }

    // Builds the trees of the given rows (which the result then owns; rows whose parent is
    // missing are deleted): full names joined by "->", storage flags passed down, state 2.
    static QList<XAccountingCostEntity*> BuildTree(const QList<XAccountingCostEntity*>& rows);

private:
    bool SaveTree(qav::core::XInfo& info);

    QString enterpriseId_;
    QString parentId_ = qav::core::NULL_STRING;
    QString remark_;
    bool isInStorage_ = false;
    QString fullName_;
    XAccountingCostEntity* parent_ = nullptr;   // not owned
    QList<XAccountingCostEntity*> subs_;         // owned
};

} // namespace qav::entity::financial
