// A warehouse location: an amount of one stock batch placed in a storehouse, maybe on a shelf.
#pragma once
#include "api_cpp/entity/x_base_entity.h"

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialExtendUnitEntity;
} // namespace qav::entity::material

namespace qav::entity::jxc {

class XInStorageItemEntity;
class XShelfEntity;
class XStorageEntity;

// The placed amount counts in the unit of unit_id (the null marker, or an id that is none of the
// material's units: the base unit); a display location holds goods on show. Owns the loaded
// storehouse, shelf and batch copies and the material list of the display restocking print. A
// location exists only for its batch: none is stored once the batch's row is gone.
class QAV_CORE_API XWarehouseLocationEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "in_storage_item_id:XInStorageItemEntity")
    Q_CLASSINFO("FreeProperties", "storage_id,shelf_id,unit_id")
    Q_PROPERTY(QString in_storage_item_id READ GetInStorageItemId WRITE SetInStorageItemId)
    Q_PROPERTY(QString storage_id READ GetStorageId WRITE SetStorageId)
    Q_PROPERTY(QString shelf_id READ GetShelfId WRITE SetShelfId)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(bool is_display READ GetIsDisplay WRITE SetIsDisplay)
    Q_PROPERTY(QString pos_number READ GetPosNumber WRITE SetPosNumber)

public:
    XWarehouseLocationEntity();
    XWarehouseLocationEntity(const QString& inStorageItemId, const QString& storageId);
    XWarehouseLocationEntity(const XWarehouseLocationEntity& other);
    XWarehouseLocationEntity& operator=(const XWarehouseLocationEntity&) = delete;
    ~XWarehouseLocationEntity() override;
    XWarehouseLocationEntity* Clone() override { return new XWarehouseLocationEntity(*this); }
    // The columns, then "dsrMaterialList": the material list as a list of entities.
    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    // Template type 12 (display restocking list): the base fields and the material table.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    // The 80 x 150 mm restocking list for a template of type 12; other types are left unchanged.
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout) override;

    Q_INVOKABLE const QString& GetInStorageItemId() const { return inStorageItemId_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetInStorageItemId(const QString& value);
    Q_INVOKABLE const QString& GetStorageId() const { return storageId_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetStorageId(const QString& value);
    Q_INVOKABLE const QString& GetShelfId() const { return shelfId_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetShelfId(const QString& value);
    Q_INVOKABLE double GetAmound() const { return amound_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetAmound(double value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetUnitId(const QString& value);
    Q_INVOKABLE bool GetIsDisplay() const { return isDisplay_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetIsDisplay(bool value);
    Q_INVOKABLE const QString& GetPosNumber() const { return posNumber_; }
    Q_INVOKABLE XWarehouseLocationEntity& SetPosNumber(const QString& value);

    // Loaded copies (owned); a setter frees the one held before and changes no column.
    XStorageEntity* GetStorageEntity() const { return storage_; }
    void SetStorageEntity(XStorageEntity* storage);
    XShelfEntity* GetShelfEntity() const { return shelf_; }
    void SetShelfEntity(XShelfEntity* shelf);
    XInStorageItemEntity* GetInStorageItemEntity() const { return inStorageItem_; }
    XWarehouseLocationEntity& SetInStorageItemEntity(XInStorageItemEntity* batch);
    // The materials to restock (owned); the setter frees only what the new list does not hold.
    const QList<qav::entity::material::XMaterialEntity*>& GetMaterialList() const { return materials_; }
    void SetMaterialList(const QList<qav::entity::material::XMaterialEntity*>& materials);

    // The placed amount in the base unit (see the class comment).
    double GetAmoundByUnit(const QList<qav::entity::material::XMaterialExtendUnitEntity*>& units) const;

    bool Save(qav::core::XInfo& info) override;

private:
    QString inStorageItemId_ = qav::core::NULL_STRING;
    QString storageId_ = qav::core::NULL_STRING;
    QString shelfId_ = qav::core::NULL_STRING;
    double amound_ = 0;
    QString unitId_ = qav::core::NULL_STRING;
    bool isDisplay_ = false;
    QString posNumber_;
    XStorageEntity* storage_ = nullptr;                                  // owned
    XShelfEntity* shelf_ = nullptr;                                      // owned
    XInStorageItemEntity* inStorageItem_ = nullptr;                      // owned
    QList<qav::entity::material::XMaterialEntity*> materials_;           // owned
};

} // namespace qav::entity::jxc
