// The warehouse locations of one stock batch.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QVariant>

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::jxc {
class XInStorageItemEntity;
class XStorageEntity;
class XWarehouseLocationEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}
namespace qav::ui::dialog {
class XSelectCustomerDialog;
}

namespace qav::ui::view {

// Where the goods of one in-storage line (a stock batch) lie: its warehouse locations, each a
// storage, optionally a shelf of it, an amount in one of the material's units, a display flag and a
// position number. Locations are added with the table's button or by dropping {"storageId": …} or
// {"shelfId": …} onto the view, edited and saved; saving compares the placed amount with the
// received amount and reports a difference of a hundredth or more.
class XWarehouseLocationView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity` (the line, an XInStorageItemEntity) and its locations.
    XWarehouseLocationView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XWarehouseLocationView() override;

    qav::core::XBaseEntity* GetEntity() const { return entity; }
    bool InitUiAndData(qav::core::XInfo& info) override;

    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    const QList<qav::entity::jxc::XStorageEntity*>& GetStorages() const;

public slots:
    void Save() override;

private slots:
    void Paging();
    void Add();
    void Del(const QList<QVariant>& entityIdList);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

public:
    // What a drop does with its text: true when it added a location.
    bool DropText(const QString& text);

private:
    // False when the view takes no change (its material is gone).
    bool AppendLocation(const QString& storageId, const QString& shelfId);
    // The line's material and its type in the enterprise's lists. Those lists may be loaded anew
    // while the view is open (初始化 of the base data replaces them): the two are then found again
    // by id. False when either is no longer there; the view then says so and takes no change.
    bool FindMaterial();
    // FindMaterial, and when it fails says once (in the command dock) that the material is gone.
    bool HoldsMaterial();

    qav::core::XBaseEntity* entity;
    qav::entity::jxc::XInStorageItemEntity* line_ = nullptr; // the same object as `entity`
    QString materialId_;
    QPointer<qav::entity::material::XMaterialEntity> material_;         // the enterprise's, not owned
    QPointer<qav::entity::material::XMaterialTypeEntity> materialType_; // the enterprise's, not owned
    bool isGoneSaid_ = false;
    QMap<QVariant, QString> storageNames_;
    QMap<QVariant, QMap<QVariant, QString>> shelfChoices_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::ui::dialog::XSelectCustomerDialog* storageSource_ = nullptr; // owned, never shown

};

} // namespace qav::ui::view
