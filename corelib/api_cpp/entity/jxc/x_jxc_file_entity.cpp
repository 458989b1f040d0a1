// A file attached to a purchase-sale-inventory document.
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XLanguage;

namespace {

// A path part built from an id: no separators, no parent steps, no NUL.
bool IsSafePart(const QString& part)
{
    return !part.isEmpty() && !part.contains(QLatin1Char('/')) && !part.contains(QLatin1Char('\\'))
        && !part.contains(QStringLiteral("..")) && !part.contains(QChar(0));
}

bool IsSafeFileType(const QString& type)
{
    for (const QChar c : type) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    }
    return true;
}

} // namespace

XJxcFileEntity::XJxcFileEntity() { SetEntityName(1); }

XJxcFileEntity::XJxcFileEntity(const QString& enterpriseId, const QString& sourceId,
                               qav::core::XJFE_SourceType sourceType, const QString& name, const QString& fileType)
    : XBaseEntity(name)
{
    SetEntityName(1);
    SetEnterpriseId(enterpriseId);
    SetSourceId(sourceId);
    SetSourceType(sourceType);
    SetFileType(fileType);
}

XJxcFileEntity::XJxcFileEntity(const XJxcFileEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      sourceId_(other.sourceId_),
      sourceType_(other.sourceType_),
      fileType_(other.fileType_)
{
}

XJxcFileEntity::~XJxcFileEntity() = default;

X_COLUMN_SETTER(XJxcFileEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XJxcFileEntity, SetSourceId, const QString&, sourceId_, "source_id")
X_COLUMN_SETTER(XJxcFileEntity, SetSourceType, int, sourceType_, "source_type")
X_COLUMN_SETTER(XJxcFileEntity, SetFileType, const QString&, fileType_, "file_type")

QString XJxcFileEntity::GetSourceTypeTitle() const
{
    static const QList<qav::core::XLanguageContentType> titles{1066, 360, 1128, 1070, 1149, 1077, 1065, 1072, 1074, 1451};
    if (sourceType_ < 0 || sourceType_ >= titles.size()) {
        X_LOG_INFO << QStringLiteral("未处理的文件类型");
        return QString();
    }
    return XLanguage::Tr(titles.at(sourceType_));
}

QString XJxcFileEntity::GetDir() const
{
    if (!IsSafePart(enterpriseId_) || !IsSafePart(sourceId_)) {
        X_LOG_INFO << QStringLiteral("附件路径含有不允许的字符");
        return QString();
    }
    return qav::core::XDataRoot::GetFolder(QStringLiteral("jxc")) + QLatin1Char('/') + enterpriseId_ + QLatin1Char('/')
        + QString::number(sourceType_) + QLatin1Char('/') + sourceId_;
}

QString XJxcFileEntity::GetPath() const
{
    const QString dir = GetDir();
    if (dir.isEmpty())
        return QString();
    if (!IsSafePart(GetId()) || !IsSafeFileType(fileType_)) {
        X_LOG_INFO << QStringLiteral("附件路径含有不允许的字符");
        return QString();
    }
    return dir + QLatin1Char('/') + GetId() + QLatin1Char('.') + fileType_;
}

QString XJxcFileEntity::GetIconPath() const
{
    static const QStringList known{"avi", "bmp", "cab", "doc",  "docx", "dwg", "gif",  "jpg",  "mp3", "mp4",
                                   "png", "pptx", "rar", "txt", "wav",  "wma", "xls", "xlsx", "zip"};
    const QString type = known.contains(fileType_) ? fileType_ : QStringLiteral("unknown");
    return QStringLiteral(":/img/fileType/") + type + QStringLiteral("FileType.png");
}

QImage XJxcFileEntity::GetImage() const { return QImage(GetIconPath()); }

QPixmap XJxcFileEntity::GetPixmap() const { return QPixmap(GetIconPath()); }

} // namespace qav::entity::jxc
