// A parameter that a material type defines for its materials (colour, thickness, surface ...).
#pragma once
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/x_base_entity.h"
#include <QList>
#include <QMap>

namespace qav::entity::material {

class XMaterialEntity;
class XMaterialTypeEntity;
class XMaterialParamValueEntity;

// One parameter definition: value type, fixed or variable, default value or choice list, title and
// sort key. Owns the material type it holds. Also reads and writes parameter group texts
// ("P1:a,P2:x|y") and works out a parameter's effective value and chosen items.
class QAV_CORE_API XMaterialParamEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "type_id:XMaterialTypeEntity")
    Q_PROPERTY(QString type_id READ GetTypeId WRITE SetTypeId)
    Q_PROPERTY(QString def_value READ GetDefValue WRITE SetDefValue)
    Q_PROPERTY(QString title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(int value_type READ GetValueType WRITE SetValueType)
    Q_PROPERTY(int param_type READ GetParamType WRITE SetParamType)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)

public:
    XMaterialParamEntity();
    XMaterialParamEntity(const QString& typeId, const QString& name, XMPParamType paramType, XMPValueType valueType,
                         const QString& defValue, const QString& remark, int sort);
    XMaterialParamEntity(const XMaterialParamEntity& other);
    ~XMaterialParamEntity() override;
    XMaterialParamEntity* Clone() override { return new XMaterialParamEntity(*this); }

    Q_INVOKABLE const QString& GetTypeId() const { return typeId_; }
    Q_INVOKABLE XMaterialParamEntity& SetTypeId(const QString& value);
    Q_INVOKABLE const QString& GetDefValue() const { return defValue_; }
    Q_INVOKABLE XMaterialParamEntity& SetDefValue(const QString& value);
    Q_INVOKABLE const QString& GetTitle() const { return title_; }
    Q_INVOKABLE XMaterialParamEntity& SetTitle(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XMaterialParamEntity& SetRemark(const QString& value);
    Q_INVOKABLE int GetValueType() const { return valueType_; }
    Q_INVOKABLE XMaterialParamEntity& SetValueType(int value);
    Q_INVOKABLE int GetParamType() const { return paramType_; }
    Q_INVOKABLE XMaterialParamEntity& SetParamType(int value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XMaterialParamEntity& SetSort(int value);

    XMPValueType GetValueTypeToEnum() const { return XMPValueType(valueType_); }
    XMaterialParamEntity& SetValueTypeToEnum(XMPValueType value) { return SetValueType(int(value)); }
    XMPParamType GetParamTypeToEnum() const { return XMPParamType(paramType_); }
    XMaterialParamEntity& SetParamTypeToEnum(XMPParamType value) { return SetParamType(int(value)); }
    QString GetValueTypeStr() const;
    QString GetParamTypeStr() const;

    XMaterialTypeEntity* GetMaterialTypeEntity() const { return materialType_; }
    // Takes ownership; deletes the type held before unless it is the one given.
    XMaterialParamEntity& SetMaterialTypeEntity(XMaterialTypeEntity* type);

    // Effective value: default < the material's stored value < the group entry, typed by value_type.
    QVariant GetValue(XMaterialParamValueEntity* value, const QMap<QString, QList<QString>>& group) const;
    // The choices (value map) and the chosen items, by the same precedence.
    void GetMapAndValue(QMap<QVariant, QString>& valueMap, QList<QString>& chosen, XMaterialParamValueEntity* value,
                        const QMap<QString, QList<QString>>& group) const;

    // The text `material` gives this parameter: its own stored value, else the default.
    QString GetValueTextOf(const XMaterialEntity& material) const;
    // The number `material` gives the fixed parameter `name` of `type`; false when the type has no
    // such parameter or the text is no number.
    static bool GetNumberOf(const XMaterialTypeEntity* type, const XMaterialEntity& material, const QString& name,
                            double& value);

    // A value of a number parameter is a measure or a price (a stock length, a thickness, a unit
    // price): the views take no negative one, and write it as text with at most NUMBER_DECIMALS
    // decimals and no trailing zeros ("6000", "1.05").
    static constexpr int NUMBER_DECIMALS = 4;
    static QString NumberText(double value);

    static QMap<QString, QList<QString>> GetMaterialParamValueMap(const QString& text);
    static QString GetMaterialParamValueStr(const QMap<QString, QList<QString>>& map);

    void ToString(qav::core::XInfo& info) override;
    // Saves the row in its own transaction; the database's outcome is returned.
    bool Save(qav::core::XInfo& info) override;

private:
    QString typeId_ = qav::core::NULL_STRING;
    QString defValue_ = QStringLiteral("0");
    QString title_;
    QString remark_;
    int valueType_ = 0;
    int paramType_ = 0;
    int sort_ = 0;
    XMaterialTypeEntity* materialType_ = nullptr; // owned
};

} // namespace qav::entity::material
