// MD5 digest of texts.
#include "api_cpp/network/x_md5.h"
#include <QCryptographicHash>

namespace qav::core {

QString XMd5::Md5(const QString& text)
{
    if (text.isEmpty())
        return QString();
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

} // namespace qav::core
