// A PNG picture of a material, kept as a file under the data root.
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include <QDir>
#include <QFileInfo>

namespace qav::entity::material {

// Keeps the columns of one picture record and finds the picture itself only on demand. Columns
// change through SetColumnValue, while the PNG's path is built from the record's id at each
// request, so the id alone ties row and file together. The loaded picture is cached in the object;
// Save hands the object to the service and commits the guard's transaction when one is active.
XMaterialImageEntity::XMaterialImageEntity()
    : XMaterialImageEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, QString(), false)
{
}

XMaterialImageEntity::XMaterialImageEntity(const QString& enterpriseId, const QString& materialId,
                                           const QString& name, bool isDef)
    : XBaseEntity(name)
{
    SetEntityName(616);
    SetEnterpriseId(enterpriseId);
    SetMaterialId(materialId);
    SetIsDef(isDef);
}

// The material pointer is shared with the source, not cloned, because neither object owns it; it
// must outlive both.
XMaterialImageEntity::XMaterialImageEntity(const XMaterialImageEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), materialId_(other.materialId_), isDef_(other.isDef_),
      pixmap_(other.pixmap_), material_(other.material_)
{
}

XMaterialImageEntity& XMaterialImageEntity::SetEnterpriseId(const QString& value)
{
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

XMaterialImageEntity& XMaterialImageEntity::SetMaterialId(const QString& value)
{
    SetColumnValue(materialId_, "material_id", value);
    return *this;
}

XMaterialImageEntity& XMaterialImageEntity::SetIsDef(bool value)
{
    SetColumnValue(isDef_, "is_def", value);
    return *this;
}

QString XMaterialImageEntity::GetDir() { return qav::core::XDataRoot::GetFolder(QStringLiteral("MaterialImage")); }

QString XMaterialImageEntity::GetPath() const
{
    if (!qav::core::XDataRoot::IsUuidId(GetId()))
        return QString();
    return GetDir() + QLatin1Char('/') + GetId() + QStringLiteral(".png");
}

bool XMaterialImageEntity::GetExists() const
{
    const QString path = GetPath();
    // A directory of that name does not count as a picture.
    return !path.isEmpty() && QFileInfo(path).isFile();
}

const QPixmap& XMaterialImageEntity::GetPixmap()
{
    // A picture once loaded or set is returned without looking at the disk again, so a changed
    // file goes unnoticed; after a failed load the next call tries again.
    if (pixmap_.isNull() && GetExists())
        pixmap_.load(GetPath());
    return pixmap_;
}

QImage XMaterialImageEntity::GetDefImage() { return QImage(QStringLiteral(":/img/defImage.png")); }

QPixmap XMaterialImageEntity::GetDefPixmap() { return QPixmap(QStringLiteral(":/img/defImage.png")); }

bool XMaterialImageEntity::Save(qav::core::XInfo& info)
{
    qav::core::XTransactionGuard guard;
    if (!qav::service::material::XMaterialImageService::GetService().Save(this, false, info))
        return false;
    if (guard.GetIsActive() && !guard.Commit()) { // no transaction in network mode
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    return true;
}

} // namespace qav::entity::material
