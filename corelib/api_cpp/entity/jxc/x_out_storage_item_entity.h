// A stock-out line issued from one stock batch.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QList>

namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer
namespace qav::entity::material {
class XMaterialExtendUnitEntity;
} // namespace qav::entity::material

namespace qav::entity::jxc {

class XInStorageItemEntity;
class XJxcOrderItemEntity;
class XOutStorageEntity;

// One line of a stock-out document (table tb_out_storage_item): an amount drawn from one stock
// batch, counted in the unit of unit_id (the null marker: the base unit), for an order (type 0),
// production (1) or the return of borrowed goods (2). Owns the loaded copies it holds.
class QAV_CORE_API XOutStorageItemEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "out_storage_id:XOutStorageEntity")
    Q_CLASSINFO("FreeProperties", "in_storage_item_id,unit_id,project_id,engineering_id,jxc_order_item_id")
    Q_PROPERTY(QString out_storage_id READ GetOutStorageId WRITE SetOutStorageId)
    Q_PROPERTY(QString in_storage_item_id READ GetInStorageItemId WRITE SetInStorageItemId)
    Q_PROPERTY(double amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString unit_id READ GetUnitId WRITE SetUnitId)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(QString project_id READ GetProjectId WRITE SetProjectId)
    Q_PROPERTY(QString engineering_id READ GetEngineeringId WRITE SetEngineeringId)
    Q_PROPERTY(QString jxc_order_item_id READ GetJxcOrderItemId WRITE SetJxcOrderItemId)

public:
    typedef qav::entity::material::XMaterialExtendUnitEntity Unit;

    XOutStorageItemEntity();
    XOutStorageItemEntity(const QString& outStorageId, const QString& inStorageItemId, double amound);
    XOutStorageItemEntity(const XOutStorageItemEntity& other);
    XOutStorageItemEntity& operator=(const XOutStorageItemEntity&) = delete;
    ~XOutStorageItemEntity() override;
    XOutStorageItemEntity* Clone() override { return new XOutStorageItemEntity(*this); }
    void ToString(qav::core::XInfo& info) override;
    // The row only; the database's outcome. An insert or update on a batch or an order line whose
    // material is gone is refused (XGoneMaterialCheck).
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetOutStorageId() const { return outStorageId_; }
    Q_INVOKABLE XOutStorageItemEntity& SetOutStorageId(const QString& value);
    Q_INVOKABLE const QString& GetInStorageItemId() const { return inStorageItemId_; }
    Q_INVOKABLE XOutStorageItemEntity& SetInStorageItemId(const QString& value);
    Q_INVOKABLE double GetAmound() const { return amound_; }
    Q_INVOKABLE XOutStorageItemEntity& SetAmound(double value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XOutStorageItemEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetUnitId() const { return unitId_; }
    Q_INVOKABLE XOutStorageItemEntity& SetUnitId(const QString& value);
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XOutStorageItemEntity& SetType(int value);
    Q_INVOKABLE const QString& GetProjectId() const { return projectId_; }
    Q_INVOKABLE XOutStorageItemEntity& SetProjectId(const QString& value);
    Q_INVOKABLE const QString& GetEngineeringId() const { return engineeringId_; }
    Q_INVOKABLE XOutStorageItemEntity& SetEngineeringId(const QString& value);
    Q_INVOKABLE const QString& GetJxcOrderItemId() const { return jxcOrderItemId_; }
    Q_INVOKABLE XOutStorageItemEntity& SetJxcOrderItemId(const QString& value);

    qav::core::XOSIE_Type GetTypeToEnum() const { return type_; }
    XOutStorageItemEntity& SetTypeToEnum(qav::core::XOSIE_Type value) { return SetType(value); }

    // Loaded copies (owned): each setter frees the one held before. The document's setter points
    // out_storage_id at it (the null marker for null); the project, job and order-line setters
    // point their column at a non-null object and leave it for null.
    XInStorageItemEntity* GetInStorageItemEntity() const { return inStorageItem_; }
    void SetInStorageItemEntity(XInStorageItemEntity* batch);
    XOutStorageEntity* GetOutStorageEntity() const { return outStorage_; }
    void SetOutStorageEntity(XOutStorageEntity* document);
    qav::entity::customer::XProjectEntity* GetProjectEntity() const { return project_; }
    void SetProjectEntity(qav::entity::customer::XProjectEntity* project);
    qav::entity::customer::XEngineeringEntity* GetEngineeringEntity() const { return engineering_; }
    void SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering);
    XJxcOrderItemEntity* GetJxcOrderItemEntity() const { return orderItem_; }
    void SetJxcOrderItemEntity(XJxcOrderItemEntity* item);

    QString GetTypeTitle() const;
    // The issued amount in base units: by the first unit of the list with the line's unit id; the
    // base unit counts the amount itself; a missing unit counts 0 with an information log line.
    double GetAmoundByUnit(const QList<Unit*>& units) const;
    // By the given unit (its id is not compared); no unit for a line in an extension unit: 0.
    double GetUnitOutStorageAmound(const Unit* unit) const;

private:
    QString outStorageId_ = qav::core::NULL_STRING;
    QString inStorageItemId_ = qav::core::NULL_STRING;
    double amound_ = 0.0;
    QString remark_;
    QString unitId_ = qav::core::NULL_STRING;
    int type_ = 0;
    QString projectId_ = qav::core::NULL_STRING;
    QString engineeringId_ = qav::core::NULL_STRING;
    QString jxcOrderItemId_ = qav::core::NULL_STRING;
    XInStorageItemEntity* inStorageItem_ = nullptr;                       // owned
    XOutStorageEntity* outStorage_ = nullptr;                             // owned
    qav::entity::customer::XProjectEntity* project_ = nullptr;            // owned
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr;    // owned
    XJxcOrderItemEntity* orderItem_ = nullptr;                            // owned
};

} // namespace qav::entity::jxc
