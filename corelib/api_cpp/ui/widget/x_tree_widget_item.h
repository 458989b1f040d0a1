// Item of the system's entity trees.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_help_type.h"
#include <QIcon>
#include <QMap>
#include <QString>
#include <QTreeWidgetItem>
#include <QVariant>

class QMenu;
class QWidget;

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::custom {

// A tree item that remembers the id it stands for and, optionally, an entity that it owns. From its
// item type it builds its context menu of command actions and tells which command opens its view.
class QAV_CORE_API XTreeWidgetItem : public QTreeWidgetItem
{
public:
    // What the item stands for; 1001 marks items that stand for records.
    typedef qint32 ItemType;

    // Ownership of `entity` (may be null) passes to the item.
    XTreeWidgetItem(const QString& id, QTreeWidget* widget, ItemType type, QString text,
                    qav::core::XBaseEntity* entity, const QIcon& icon);
    XTreeWidgetItem(const QString& id, QTreeWidget* widget, ItemType type, QString text,
                    qav::core::XBaseEntity* entity);
    XTreeWidgetItem(const QString& id, XTreeWidgetItem* parent, ItemType type, QString text,
                    qav::core::XBaseEntity* entity, const QIcon& icon);
    ~XTreeWidgetItem() override;
    XTreeWidgetItem(const XTreeWidgetItem&) = delete;
    XTreeWidgetItem& operator=(const XTreeWidgetItem&) = delete;

    const QString& GetId() const { return id_; }
    void SetId(const QString& id) { id_ = id; }
    qav::core::XBaseEntity* GetEntity() const { return entity_; }
    QString GetTitle() const { return text(0); }
    ItemType GetItemType() const { return type(); }
    qav::core::XHelpType GetHelpType() const { return helpType_; }
    void SetHelpType(qav::core::XHelpType type) { helpType_ = type; }
    void AppendParam(const QString& key, const QVariant& value) { params_.insert(key, value); }
    void SetParamMap(const QMap<QString, QVariant>& params) { params_ = params; }
    const QMap<QString, QVariant>& GetParamMap() const { return params_; }

    // True for an empty text, or when any column's text contains it (case-sensitive).
    bool IsTextContain(const QString& text) const;
    // The command that opens the item's view; 0 for none (also for every item without entity).
    int GetViewCommandType() const;
    // A new context menu owned by the caller, or null when the item type has none or the item has
    // no entity whose id its actions could carry.
    QMenu* GetMenu(QWidget* parent) const;

private:
    void Init(const QIcon& icon);

    QString id_;
    qav::core::XBaseEntity* entity_ = nullptr; // owned
    qav::core::XHelpType helpType_ = 1;
    QMap<QString, QVariant> params_;
};

} // namespace qav::ui::custom
