// Searching XML documents.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QDomNode>
#include <QString>
#include <QVector>

namespace qav::core {

// Static depth-first search for nodes by name and attribute values.
class QAV_CORE_API XXmlTool
{
public:
    static void FindElement(const QString& name, const QVector<QString>& attributeNames,
                            const QVector<QString>& attributeValues, QDomNode node, QVector<QDomNode>& found);
};

} // namespace qav::core
