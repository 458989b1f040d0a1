// Static helpers that read an entity class's columns from its Qt meta-object.
#include "api_h/tool/x_bean_tool.h"
#include "api_cpp/other/x_log.h"
#include <QMetaClassInfo>
#include <QMetaProperty>
#include <cstring>

namespace qav::core {

bool XBeanTool::GetIsProperties(const QMetaObject* pMetaObject, const QString& name)
{
    if (!pMetaObject) {
        X_LOG_INFO << "XBeanTool::GetIsProperties中参数pMetaObject为空";
        return false;
    }
    for (int i = 0; i < pMetaObject->propertyCount(); ++i) {
        if (QLatin1String(pMetaObject->property(i).name()) == name)
            return true;
    }
    return false;
}

QVector<QString> XBeanTool::GetClassInfoListVector(const QMetaObject* pMetaObject, const char* entryName)
{
    QVector<QString> names;
    if (!pMetaObject)
        return names;
    // Qt numbers the entries of the base classes first, so the chain is read from the root down.
    for (int i = 0; i < pMetaObject->classInfoCount(); ++i) {
        const QMetaClassInfo info = pMetaObject->classInfo(i);
        if (std::strcmp(info.name(), entryName) != 0)
            continue;
        const QStringList parts = QString::fromUtf8(info.value()).split(QLatin1Char(','));
        for (const QString& part : parts)
            names.append(part);
    }
    return names;
}

QVector<QString> XBeanTool::GetNonMappingPropertiesVector(const QMetaObject* pMetaObject)
{
    return GetClassInfoListVector(pMetaObject, "NonMappingProperties");
}

QVector<QString> XBeanTool::GetNonMappingPropertiesVector(const QMetaObject& metaObject)
{
    return GetNonMappingPropertiesVector(&metaObject);
}

QVector<QString> XBeanTool::GetMappingPropertiesVector(const QMetaObject* pMetaObject)
{
    QVector<QString> names;
    if (!pMetaObject)
        return names;
    const QVector<QString> nonMapping = GetNonMappingPropertiesVector(pMetaObject);
    for (int i = 0; i < pMetaObject->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(pMetaObject->property(i).name());
        if (!nonMapping.contains(name))
            names.append(name);
    }
    return names;
}

QVector<QString> XBeanTool::GetMappingPropertiesVector(const QMetaObject& metaObject)
{
    return GetMappingPropertiesVector(&metaObject);
}

QVector<QString> XBeanTool::GetSecretPropertiesVector(const QMetaObject* pMetaObject)
{
    return GetClassInfoListVector(pMetaObject, "SecretProperties");
}

} // namespace qav::core
