// The built-in table of every user-visible text, in Chinese and English, and its lookup.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QString>
#include <atomic>
#include <vector>

// The customer-service address that the texts asking the user to contact customer service end
// with. One place for the address: it is compiled into those texts of both languages.
#define QAV_SERVICE_EMAIL "service@example.com"

namespace qav::test {
struct XLanguageTestAccess;
}

namespace qav::core {

// Languages of the text table: 0 Chinese, 1 English.
typedef qint32 XLanguageType;
// Numeric id of a user-visible text.
typedef qint32 XLanguageContentType;

// Static text table; filled once, by the first lookup, and only read afterwards.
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

    // The current language; worker threads read it while the GUI thread may switch it, so it is
    // atomic. Any other value than 0 or 1 makes every lookup yield the empty text.
    static std::atomic<XLanguageType> LANGUAGE_TYPE;

    // Builds a new list of all records: every Chinese record, then every English record, and
    // writes one debug line. The first lookup runs it for the table, so that the line obeys the
    // log rules the program has set by then.
    static QList<CACHE_ENTITY> Init();
    // The text of `id` in the current language; the empty (not null) text when there is none.
    static QString Tr(XLanguageContentType id);
    // The texts of `ids` in list order, joined without separator.
    static QString Tr(const QList<XLanguageContentType>& ids);

private:
    friend struct qav::test::XLanguageTestAccess;

    // One record as it is compiled into the library: the text is a UTF-8 string literal.
    struct LITERAL_RECORD
    {
        XLanguageType language;
        XLanguageContentType id;
        const char* text;
    };

    static void AppendLiterals(QList<CACHE_ENTITY>& list, const LITERAL_RECORD* records, int count);
    static void AppendChineseRecords(QList<CACHE_ENTITY>& list);
    static void AppendEnglishRecords(QList<CACHE_ENTITY>& list);

    // Sorted keys (language, id), each with the position of the first record in list order that
    // has that key: the lookup by index gives exactly the result of the walk.
    struct TEXT_INDEX
    {
        std::vector<quint64> keys;
        std::vector<int> records;
    };

    // The lookup by walking the list from the front; the index must give the same results.
    static QString TrByWalk(XLanguageContentType id);
    static TEXT_INDEX BuildIndex(const QList<CACHE_ENTITY>& list);
    // Position in the table's list of the first record of `language` and `id`, or -1.
    static int FindRecord(XLanguageType language, XLanguageContentType id);

    // The list of every record (LANGUAGE_CACHE_LIST) and its index, built together.
    struct TABLE
    {
        QList<CACHE_ENTITY> list;
        TEXT_INDEX index;
    };
    // The table, built by the first call (from any thread) and never written afterwards.
    static const TABLE& GetTable();
};

} // namespace qav::core
