// Item of the system's entity trees.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QIcon>
#include <QString>
#include <QTreeWidgetItem>

namespace qav::core {
class XBaseEntity;
}

namespace qav::ui::custom {

// A tree item that remembers the id it stands for and, optionally, an entity that it owns.
class QAV_CORE_API XTreeWidgetItem : public QTreeWidgetItem
{
public:
    // What the item stands for; 1001 marks items that stand for records.
    typedef qint32 ItemType;

    // Ownership of `entity` (may be null) passes to the item.
    XTreeWidgetItem(const QString& id, QTreeWidget* widget, ItemType type, QString text,
                    qav::core::XBaseEntity* entity, const QIcon& icon);
    XTreeWidgetItem(const QString& id, XTreeWidgetItem* parent, ItemType type, QString text,
                    qav::core::XBaseEntity* entity, const QIcon& icon);
    ~XTreeWidgetItem() override;
    XTreeWidgetItem(const XTreeWidgetItem&) = delete;
    XTreeWidgetItem& operator=(const XTreeWidgetItem&) = delete;

    const QString& GetId() const { return id_; }
    qav::core::XBaseEntity* GetEntity() const { return entity_; }
    QString GetTitle() const { return text(0); }

private:
    void Init(const QIcon& icon);

    QString id_;
    qav::core::XBaseEntity* entity_ = nullptr; // owned
};

} // namespace qav::ui::custom
