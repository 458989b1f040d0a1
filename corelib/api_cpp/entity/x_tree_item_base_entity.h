// Base of records that form a tree within one enterprise.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::ui::custom {
class XTreeWidget;
class XTreeWidgetItem;
} // namespace qav::ui::custom

namespace qav::core {

// A record that keeps its parent's id as a column and, in memory, a parent pointer and its
// children. Builds the tree from the flat list a query returns and fills tree widgets with it.
class QAV_CORE_API XTreeItemBaseEntity : public XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString parent_id READ GetParentId WRITE SetParentId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(int type READ GetType WRITE SetType)

public:
    XTreeItemBaseEntity();
    XTreeItemBaseEntity(const QString& enterpriseId, const QString& name, const QString& remark);
    // Copies the columns; the copy has no parent pointer and no children.
    XTreeItemBaseEntity(const XTreeItemBaseEntity& other);
    ~XTreeItemBaseEntity() override;

    XTreeItemBaseEntity* Clone() override;

    Q_INVOKABLE const QString& GetParentId() const { return parentId_; }
    Q_INVOKABLE XTreeItemBaseEntity& SetParentId(QString strParentId);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XTreeItemBaseEntity& SetRemark(QString strRemark);
    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XTreeItemBaseEntity& SetEnterpriseId(QString strEnterpriseId);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XTreeItemBaseEntity& SetSort(int iSort);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XTreeItemBaseEntity& SetType(int iType);

    XTreeItemBaseEntity* GetParent() const { return parent_; }
    XTreeItemBaseEntity& SetParent(XTreeItemBaseEntity* parent);
    QList<XTreeItemBaseEntity*>& GetSubList() { return subList_; }

    // Takes ownership of `child` and sets its parent id; its parent pointer is left as it is.
    void AppendSub(XTreeItemBaseEntity* child);
    // Removes every occurrence of `child` from the children without deleting it.
    XTreeItemBaseEntity& RemoveSub(XTreeItemBaseEntity* child);
    // Replaces the children with `list`, taking ownership of its entries.
    void SetSubList(QList<XTreeItemBaseEntity*>& list);

    // Depth-first in list order, each node before its children: the first node with this id.
    static XTreeItemBaseEntity* GetByList(const QList<XTreeItemBaseEntity*>& list, const QString& id);
    // The names from the root down to this node: "[root]->[middle]->[node]".
    virtual QString GetFullName();

    // Links the nodes of `all` below `parent` (null: collects the roots into `roots`) and marks
    // every node loaded.
    static void RecurAppendData(XTreeItemBaseEntity* parent, QList<XTreeItemBaseEntity*>& all,
                                QList<XTreeItemBaseEntity*>& roots);
    static void UpdateTreeWidgetShow(QList<XTreeItemBaseEntity*>& list, qav::ui::custom::XTreeWidget* widget);
    static void UpdateTreeWidgetDataShow(QList<XTreeItemBaseEntity*>& list, qav::ui::custom::XTreeWidget* widget,
                                         qav::ui::custom::XTreeWidgetItem* parentItem);

private:
    bool GetIsSelfOrAncestor(const XTreeItemBaseEntity* node) const;

    QString parentId_ = NULL_STRING;
    QString remark_;
    QString enterpriseId_ = NULL_STRING;
    int sort_ = 0;
    int type_ = 0;
    XTreeItemBaseEntity* parent_ = nullptr;  // not owned
    QList<XTreeItemBaseEntity*> subList_;    // owned
};

} // namespace qav::core
