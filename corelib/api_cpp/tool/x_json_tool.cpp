// JSON texts of print templates, settings and network replies.
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/other/x_log.h"
#include <QJsonDocument>
#include <QJsonParseError>
#include <algorithm>
#include <limits>

namespace qav::core {

QJsonObject XJsonTool::StringToJsonObject(const QString& text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        X_LOG_INFO << "json解析错误：" << error.errorString();
        return QJsonObject();
    }
    if (document.isArray()) {
        X_LOG_INFO << "json对象是一个数组";
        return QJsonObject();
    }
    return document.object();
}

QString XJsonTool::JsonObjectToString(const QJsonObject& object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

QList<QString> XJsonTool::GetJsonObjectSortList(const QJsonObject& object)
{
    QList<QPair<int, QString>> entries;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        const QJsonValue sort = it.value().toObject().value(QStringLiteral("sort"));
        const int number = sort.isDouble() ? sort.toInt(std::numeric_limits<int>::max()) : std::numeric_limits<int>::max();
        entries.append(qMakePair(number, it.key()));
    }
    // Stable over the keys' own (sorted) order, so equal sort numbers give one fixed order.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const QPair<int, QString>& a, const QPair<int, QString>& b) { return a.first < b.first; });
    QList<QString> keys;
    for (const auto& entry : entries)
        keys.append(entry.second);
    return keys;
}

} // namespace qav::core
