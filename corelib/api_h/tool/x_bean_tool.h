// Static helpers that read an entity class's columns from its Qt meta-object.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMetaObject>
#include <QString>
#include <QVector>

namespace qav::core {

// Which Qt properties of a class are table columns, and whether a class has a given property.
// The results are computed afresh on every call; the entity base caches them per class.
class QAV_CORE_API XBeanTool
{
public:
    XBeanTool() = delete;

    // Whether the class (with its base classes) has a Qt property named exactly `name`.
    static bool GetIsProperties(const QMetaObject* pMetaObject, const QString& name);

    // The names listed in the class information entries "NonMappingProperties" of the class chain.
    static QVector<QString> GetNonMappingPropertiesVector(const QMetaObject* pMetaObject);
    static QVector<QString> GetNonMappingPropertiesVector(const QMetaObject& metaObject);

    // The property names that are columns, in property order (inherited ones first).
    static QVector<QString> GetMappingPropertiesVector(const QMetaObject* pMetaObject);
    static QVector<QString> GetMappingPropertiesVector(const QMetaObject& metaObject);

    // The names listed in the class information entries "SecretProperties" of the class chain:
    // columns whose values must never be shown, printed or logged (passwords, keys).
    static QVector<QString> GetSecretPropertiesVector(const QMetaObject* pMetaObject);

    // The comma-separated values of every class information entry `entryName` of the class chain,
    // base classes first, split at "," with empty parts kept.
    static QVector<QString> GetClassInfoListVector(const QMetaObject* pMetaObject, const char* entryName);
};

} // namespace qav::core
