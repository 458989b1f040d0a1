// A minimal list of named sub-entities whose properties formulas read by dotted name.
#pragma once
#include "api_cpp/tool/x_formula_entity_source.h"
#include <QVariantMap>
#include <QVector>

namespace qav::test {

// Entities in list order, each with a name, a deleted flag and its readable properties; reading
// follows the entity contract (function-result flag and parameter "value", or a message).
class XTestFormulaEntities : public qav::core::XFormulaEntitySource
{
public:
    struct Entity
    {
        QString name;
        QVariantMap properties;
        bool deleted = false;
    };

    XTestFormulaEntities& Add(const QString& name, const QVariantMap& properties, bool deleted = false)
    {
        entities_.append({name, properties, deleted});
        return *this;
    }

    bool ReadEntityProperty(const QString& entityName, const QString& propertyName,
                            qav::core::XInfo& info) const override
    {
        ++reads_;
        for (const Entity& entity : entities_) {
            if (entity.deleted || entity.name != entityName)
                continue;
            const auto it = entity.properties.constFind(propertyName);
            if (it == entity.properties.constEnd()) {
                info.Append(QStringLiteral("在") + entity.name + QStringLiteral("中获取") + propertyName
                            + QStringLiteral("属性值失败!"));
                info.SetIsFunResult(false);
            } else {
                info.SetIsFunResult(true);
                info.AppendParam(QStringLiteral("value"), *it);
            }
            return true;
        }
        return false;
    }

    int GetReads() const { return reads_; }

private:
    QVector<Entity> entities_;
    mutable int reads_ = 0;
};

} // namespace qav::test
