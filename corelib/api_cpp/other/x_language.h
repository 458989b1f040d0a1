// The built-in table of every user-visible text, in Chinese and English, and its lookup.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QString>
#include <atomic>

namespace qav::core {

// Languages of the text table: 0 Chinese, 1 English.
typedef qint32 XLanguageType;
// Numeric id of a user-visible text.
typedef qint32 XLanguageContentType;

// Static text table; filled once when the library is loaded and only read afterwards.
class QAV_CORE_API XLanguage
{
public:
    struct CACHE_ENTITY
    {
        CACHE_ENTITY(XLanguageType language, XLanguageContentType id, const QString& text)
            : language(language), id(id), text(text) {}
        XLanguageType language;
        XLanguageContentType id;
        QString text;
    };

    // The current language; worker threads read it while the GUI thread may switch it.
    static std::atomic<XLanguageType> LANGUAGE_TYPE;

    static QList<CACHE_ENTITY> Init();
    static QString Tr(XLanguageContentType id);
    static QString Tr(const QList<XLanguageContentType>& ids);

private:
    static const QList<CACHE_ENTITY> LANGUAGE_CACHE_LIST;
};

} // namespace qav::core
