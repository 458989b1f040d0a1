// The records of the built-in text table (generated; first all Chinese, then all English records).
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"

namespace qav::core {

QList<XLanguage::CACHE_ENTITY> XLanguage::Init()
{
    X_LOG_DEBUG << "初始化多语言缓存";
    QList<CACHE_ENTITY> list;
    list.append(CACHE_ENTITY(0, 0, QString::fromUtf8("QAV软件系统")));
    list.append(CACHE_ENTITY(1, 0, QString::fromUtf8("QAV Software System")));
    return list;
}

} // namespace qav::core
