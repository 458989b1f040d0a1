// Searching XML documents.
#include "api_cpp/tool/x_xml_tool.h"
#include <QDomElement>

namespace qav::core {

namespace {
bool AttributesMatch(const QDomNode& node, const QVector<QString>& names, const QVector<QString>& values)
{
    if (!node.isElement())
        return true;
    const QDomElement element = node.toElement();
    for (int i = 0; i < names.size(); ++i) {
        if (!element.hasAttribute(names.at(i)) || element.attribute(names.at(i)) != values.value(i))
            return false;
    }
    return true;
}
} // namespace

void XXmlTool::FindElement(const QString& name, const QVector<QString>& attributeNames,
                           const QVector<QString>& attributeValues, QDomNode node, QVector<QDomNode>& found)
{
    // An explicit stack instead of recursion: documents from outside may nest arbitrarily deep.
    QVector<QDomNode> stack{node};
    while (!stack.isEmpty()) {
        const QDomNode current = stack.takeLast();
        if (current.isNull())
            continue;
        if (current.nodeName() == name && AttributesMatch(current, attributeNames, attributeValues))
            found.append(current);
        // Children pushed last-first so that they are visited in document order.
        for (QDomNode child = current.lastChild(); !child.isNull(); child = child.previousSibling())
            stack.append(child);
    }
}

} // namespace qav::core
