// Building of the built-in text table and its lookup.
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_string_tool.h"
#include <algorithm>
#include <numeric>

namespace qav::core {

namespace {
quint64 IndexKey(XLanguageType language, XLanguageContentType id)
{
    return (quint64(quint32(language)) << 32) | quint32(id);
}
} // namespace

std::atomic<XLanguageType> XLanguage::LANGUAGE_TYPE{0};

const XLanguage::TABLE& XLanguage::GetTable()
{
    // Built by the first lookup, not while the library loads: a program has switched its debug
    // lines off by then, so Init's line stays off its user's terminal. The build is thread-safe
    // and happens once; the table is only read afterwards.
    static const TABLE table = [] {
        TABLE built{Init(), {}};
        built.index = BuildIndex(built.list);
        return built;
    }();
    return table;
}

void XLanguage::AppendLiterals(QList<CACHE_ENTITY>& list, const LITERAL_RECORD* records, int count)
{
    for (int i = 0; i < count; ++i)
        list.append(CACHE_ENTITY(records[i].language, records[i].id, QString::fromUtf8(records[i].text)));
}

QList<XLanguage::CACHE_ENTITY> XLanguage::Init()
{
    X_LOG_DEBUG << "初始化多语言缓存";
    QList<CACHE_ENTITY> list;
    AppendChineseRecords(list);
    AppendEnglishRecords(list);
    return list; // an allocation failure unwinds from here and releases the partly built list
}

XLanguage::TEXT_INDEX XLanguage::BuildIndex(const QList<CACHE_ENTITY>& list)
{
    std::vector<int> order(size_t(list.size()));
    std::iota(order.begin(), order.end(), 0);
    const auto keyOf = [&list](int at) { return IndexKey(list.at(at).language, list.at(at).id); };
    // Stable: records with the same key stay in list order, so the first in the list is kept.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keyOf(a) < keyOf(b); });
    TEXT_INDEX index;
    index.keys.reserve(order.size());
    index.records.reserve(order.size());
    for (int at : order) {
        const quint64 key = keyOf(at);
        if (!index.keys.empty() && index.keys.back() == key)
            continue;
        index.keys.push_back(key);
        index.records.push_back(at);
    }
    return index;
}

int XLanguage::FindRecord(XLanguageType language, XLanguageContentType id)
{
    const quint64 key = IndexKey(language, id);
    const TEXT_INDEX& index = GetTable().index;
    const auto found = std::lower_bound(index.keys.begin(), index.keys.end(), key);
    if (found == index.keys.end() || *found != key)
        return -1;
    return index.records[size_t(found - index.keys.begin())];
}

QString XLanguage::Tr(XLanguageContentType id)
{
    const int at = FindRecord(LANGUAGE_TYPE.load(std::memory_order_relaxed), id);
    return at < 0 ? QString(QLatin1String("")) : GetTable().list.at(at).text;
}

QString XLanguage::TrByWalk(XLanguageContentType id)
{
    const XLanguageType language = LANGUAGE_TYPE.load(std::memory_order_relaxed);
    for (const CACHE_ENTITY& record : GetTable().list) {
        if (record.language == language && record.id == id)
            return record.text;
    }
    return QString(QLatin1String(""));
}

QString XLanguage::Tr(const QList<XLanguageContentType>& ids)
{
    // English words get their space where two texts meet; Chinese runs its words together.
    const bool english = LANGUAGE_TYPE == 1;
    QString text(QLatin1String(""));
    for (XLanguageContentType id : ids)
        text = english ? XStringTool::JoinWords(text, Tr(id)) : text + Tr(id);
    return text;
}

} // namespace qav::core
