// A PNG picture of a material, kept as a file under the data root.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QImage>
#include <QPixmap>

namespace qav::entity::material {

class XMaterialEntity;

// The picture record; the file "MaterialImage/<id>.png" under the data root is only read here,
// never written or removed. One picture per material can be the default one.
class QAV_CORE_API XMaterialImageEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "material_id:XMaterialEntity")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString material_id READ GetMaterialId WRITE SetMaterialId)
    Q_PROPERTY(bool is_def READ GetIsDef WRITE SetIsDef)

public:
    // The length of the name, which its list, where it is renamed in place, holds it to.
    static constexpr int NAME_MAX_LENGTH = 50;

    XMaterialImageEntity();
    XMaterialImageEntity(const QString& enterpriseId, const QString& materialId, const QString& name, bool isDef);
    XMaterialImageEntity(const XMaterialImageEntity& other);

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XMaterialImageEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetMaterialId() const { return materialId_; }
    Q_INVOKABLE XMaterialImageEntity& SetMaterialId(const QString& value);
    Q_INVOKABLE bool GetIsDef() const { return isDef_; }
    Q_INVOKABLE XMaterialImageEntity& SetIsDef(bool value);

    // The material the picture belongs to (not owned).
    XMaterialEntity* GetMaterialEntity() const { return material_; }
    void SetMaterialEntity(XMaterialEntity* material) { material_ = material; }

    static QString GetDir();
    // GetDir, "/", the id and ".png"; empty when the id is not in UUID form, so that no other
    // file can be named through it.
    QString GetPath() const;
    bool GetExists() const;
    // Loads the file on first use; a missing or unreadable file leaves the picture null.
    const QPixmap& GetPixmap();
    void SetPixmap(const QPixmap& pixmap) { pixmap_ = pixmap; }
    static QImage GetDefImage();
    static QPixmap GetDefPixmap();

    // Saves the row in its own transaction; the database's outcome is returned.
    bool Save(qav::core::XInfo& info) override;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString materialId_ = qav::core::NULL_STRING;
    bool isDef_ = false;
    QPixmap pixmap_;
    XMaterialEntity* material_ = nullptr; // not owned
};

} // namespace qav::entity::material
