// A storehouse of an enterprise, filed under a storehouse category.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::jxc {

class XJxcClassifyEntity;
class XShelfEntity;
class XWarehouseLocationEntity;

// A storehouse (table tb_storage). Owns the loaded category copy, its shelves and its warehouse
// locations; only a deletion touches the shelves (their rows go with the warehouse).
class QAV_CORE_API XStorageEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "jxcClassify_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString jxcClassify_id READ GetJxcClassifyId WRITE SetJxcClassifyId)

public:
    // The length of the name, as its form bounds it; a name given elsewhere (in place in a list,
    // made by a copy) is held to it too.
    static constexpr int NAME_MAX_LENGTH = 50;

    XStorageEntity();
    XStorageEntity(const QString& enterpriseId, const QString& name, const QString& remark);
    // Copies the columns and clones the category copy (its columns only), shelves and locations.
    XStorageEntity(const XStorageEntity& other);
    XStorageEntity& operator=(const XStorageEntity&) = delete;
    ~XStorageEntity() override;
    XStorageEntity* Clone() override { return new XStorageEntity(*this); }
    // The row only, or, for a warehouse marked for deletion, the row with its shelf rows in one
    // unit; the database's outcome.
    bool Save(qav::core::XInfo& info) override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XStorageEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XStorageEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetJxcClassifyId() const { return jxcClassifyId_; }
    Q_INVOKABLE XStorageEntity& SetJxcClassifyId(const QString& value);

    // The loaded classification (owned), or null.
    XJxcClassifyEntity* GetJxcClassifyEntity() const { return jxcClassify_; }
    // Frees the node held before, keeps `classify` and points jxcClassify_id at it (the null
    // marker for null).
    void SetJxcClassifyEntity(XJxcClassifyEntity* classify);
    // The loaded shelves and warehouse locations (owned); a setter frees only what the new list
    // does not hold again.
    const QList<XShelfEntity*>& GetShelfList() const { return shelves_; }
    void SetShelfList(const QList<XShelfEntity*>& shelves);
    const QList<XWarehouseLocationEntity*>& GetWlList() const { return locations_; }
    void SetWlList(const QList<XWarehouseLocationEntity*>& locations);
    // The batch ids of the locations, in order, repeats kept.
    QList<QVariant> GetIsiIdListByWarehouseLocation() const;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString remark_;
    QString jxcClassifyId_ = qav::core::NULL_STRING;
    XJxcClassifyEntity* jxcClassify_ = nullptr;     // owned
    QList<XShelfEntity*> shelves_;                  // owned
    QList<XWarehouseLocationEntity*> locations_;    // owned
};

} // namespace qav::entity::jxc
