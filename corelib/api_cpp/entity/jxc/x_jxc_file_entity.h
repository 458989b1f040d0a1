// A file attached to a purchase-sale-inventory document.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include <QImage>
#include <QPixmap>

namespace qav::entity::jxc {

// An attachment row (table tb_jxc_file): the owning document's kind and id, the file's shown name
// and extension. The local copy lives under the data root at jxc/<enterprise>/<kind>/<document>/
// <id>.<type>; ids and types that could leave that folder give no path.
class QAV_CORE_API XJxcFileEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("FreeProperties", "source_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString source_id READ GetSourceId WRITE SetSourceId)
    Q_PROPERTY(int source_type READ GetSourceType WRITE SetSourceType)
    Q_PROPERTY(QString file_type READ GetFileType WRITE SetFileType)

public:
    // The length of the name, which its list, where it is renamed in place, holds it to.
    static constexpr int NAME_MAX_LENGTH = 50;

    XJxcFileEntity();
    XJxcFileEntity(const QString& enterpriseId, const QString& sourceId, qav::core::XJFE_SourceType sourceType,
                   const QString& name, const QString& fileType);
    XJxcFileEntity(const XJxcFileEntity& other);
    XJxcFileEntity& operator=(const XJxcFileEntity&) = delete;
    ~XJxcFileEntity() override;

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XJxcFileEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetSourceId() const { return sourceId_; }
    Q_INVOKABLE XJxcFileEntity& SetSourceId(const QString& value);
    Q_INVOKABLE int GetSourceType() const { return sourceType_; }
    Q_INVOKABLE XJxcFileEntity& SetSourceType(int value);
    Q_INVOKABLE const QString& GetFileType() const { return fileType_; }
    Q_INVOKABLE XJxcFileEntity& SetFileType(const QString& value);
    XJxcFileEntity& SetSourceTypeToEnum(qav::core::XJFE_SourceType value) { return SetSourceType(value); }
    qav::core::XJFE_SourceType GetSourceTypeToEnum() const { return sourceType_; }

    QString GetSourceTypeTitle() const;
    // The folder of the local copy; empty (and a log line) when an id could leave it.
    QString GetDir() const;
    // The full path of the local copy; empty (and a log line) when an id or the type could leave it.
    QString GetPath() const;
    // The icon of the file type.
    QImage GetImage() const;
    QPixmap GetPixmap() const;
    // The resource path of the icon of the file type.
    QString GetIconPath() const;

private:
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString sourceId_ = qav::core::NULL_STRING;
    int sourceType_ = 0;
    QString fileType_;
};

} // namespace qav::entity::jxc
