// JSON texts of print templates, settings and network replies.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QJsonObject>
#include <QList>
#include <QString>

namespace qav::core {

// Static parsing and writing of JSON objects.
class QAV_CORE_API XJsonTool
{
public:
    // An empty object, and a log line, for text that is not a JSON object.
    static QJsonObject StringToJsonObject(const QString& text);
    static QString JsonObjectToString(const QJsonObject& object);
    // Keys ordered by the "sort" number inside each value; ties in key order.
    static QList<QString> GetJsonObjectSortList(const QJsonObject& object);
};

} // namespace qav::core
