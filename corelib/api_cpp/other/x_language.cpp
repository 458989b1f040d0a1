// Lookup of the built-in text table.
#include "api_cpp/other/x_language.h"

namespace qav::core {

std::atomic<XLanguageType> XLanguage::LANGUAGE_TYPE{0};
const QList<XLanguage::CACHE_ENTITY> XLanguage::LANGUAGE_CACHE_LIST = XLanguage::Init();

QString XLanguage::Tr(XLanguageContentType id)
{
    const XLanguageType language = LANGUAGE_TYPE.load(std::memory_order_relaxed);
    for (const CACHE_ENTITY& record : LANGUAGE_CACHE_LIST) {
        if (record.language == language && record.id == id)
            return record.text;
    }
    return QString(QLatin1String(""));
}

QString XLanguage::Tr(const QList<XLanguageContentType>& ids)
{
    QString text(QLatin1String(""));
    for (XLanguageContentType id : ids)
        text += Tr(id);
    return text;
}

} // namespace qav::core
