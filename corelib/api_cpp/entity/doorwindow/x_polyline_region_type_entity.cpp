// A kind of region fill that an enterprise defines: a named code with a picture.
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace qav::entity::doorwindow {

XPolylineRegionTypeEntity::XPolylineRegionTypeEntity()
    : XPolylineRegionTypeEntity(qav::core::NULL_STRING, QString(), QString())
{
}

XPolylineRegionTypeEntity::XPolylineRegionTypeEntity(const QString& enterpriseId, const QString& name,
                                                     const QString& code)
    : XBaseEntity(name)
{
    SetEntityName(1273);
    SetEditPrivilegesTypeList({618});
    SetEnterpriseId(enterpriseId);
    SetCode(code);
}

XPolylineRegionTypeEntity::XPolylineRegionTypeEntity(const XPolylineRegionTypeEntity& other)
    : XBaseEntity(other), enterpriseId_(other.enterpriseId_), code_(other.code_), image_(other.image_)
{
    SetEntityName(1273);
    SetEditPrivilegesTypeList({618});
}

XPolylineRegionTypeEntity::~XPolylineRegionTypeEntity() = default;

XPolylineRegionTypeEntity* XPolylineRegionTypeEntity::Clone() { return new XPolylineRegionTypeEntity(*this); }

XPolylineRegionTypeEntity& XPolylineRegionTypeEntity::SetEnterpriseId(const QString& value)
{
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

XPolylineRegionTypeEntity& XPolylineRegionTypeEntity::SetCode(const QString& value)
{
    SetColumnValue(code_, "code", value);
    return *this;
}

QString XPolylineRegionTypeEntity::GetDir()
{
    return qav::core::XDataRoot::GetFolder(QStringLiteral("polylineRegionTypeImage"));
}

QString XPolylineRegionTypeEntity::GetPath() const
{
    if (!qav::core::XDataRoot::IsUuidId(GetId()))
        return QString();
    return QDir(GetDir()).filePath(GetId() + QStringLiteral(".png"));
}

bool XPolylineRegionTypeEntity::GetExists() const
{
    const QString path = GetPath();
    return !path.isEmpty() && QFileInfo(path).isFile();
}

QString XPolylineRegionTypeEntity::GetTitle() const
{
    if (GetName().isEmpty() || code_.isEmpty())
        return GetName() + code_;
    return GetName() + QLatin1Char('(') + code_ + QLatin1Char(')');
}

bool XPolylineRegionTypeEntity::Save(qav::core::XInfo& info)
{
    const bool removing = GetEntityState() == 3;
    if (!qav::service::doorwindow::XPolylineRegionTypeService::GetService().Save(this, false, info))
        return false;
    if (removing) {
        const QString path = GetPath();
        if (!path.isEmpty() && QFileInfo(path).isFile() && !QFile::remove(path))
            X_LOG_WARNING << QStringLiteral("区域类型图片删除失败: ") + path;
        return true;
    }
    if (!qav::core::XDataRoot::MakeFolder(GetDir()))
        X_LOG_WARNING << QStringLiteral("区域类型图片目录创建失败: ") + GetDir();
    return true;
}

} // namespace qav::entity::doorwindow
