// MD5 digest of texts, the form in which passwords are stored and compared.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QString>

namespace qav::core {

// Static text digest.
class QAV_CORE_API XMd5
{
public:
    // Lower-case hexadecimal MD5 of the text's UTF-8 bytes; an empty text gives an empty text.
    static QString Md5(const QString& text);
};

} // namespace qav::core
