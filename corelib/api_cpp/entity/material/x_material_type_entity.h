// A kind of material (profile, glass, hardware ...) of an enterprise's master data.
#pragma once
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/x_base_entity.h"
#include <QColor>
#include <QList>
#include <QMap>
#include <QVector2D>
#include <QVector3D>

namespace qav::entity::material {

// Declares the record for one kind of material: its stored columns, exposed as Qt properties, and
// beside them the objects and usage data that hang on it. Colour, insertion point and neutral axis
// have no fields of their own; their accessors assemble them from several columns and split them
// up again. Parameters and section polylines are handed over as raw pointers and owned from then
// on. For cross-sections, InitSectionPolylineListByShell should run once the polylines are in
// place, as it changes which object owns the holes.
class XMaterialParamEntity;
class XMaterialParamValueEntity;
class XSectionPolylineEntity;

// What all materials of one kind share: the kind, a display colour, the base unit, the parameter
// definitions and a default cross-section (shells with their holes) with its insertion point and
// neutral axis. Owns its parameters and section polylines; the usage figures are never stored.
class QAV_CORE_API XMaterialTypeEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "color")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(int type READ GetType WRITE SetType)
    Q_PROPERTY(QString title READ GetTitle WRITE SetTitle)
    Q_PROPERTY(int color_red READ GetColorRed WRITE SetColorRed)
    Q_PROPERTY(int color_green READ GetColorGreen WRITE SetColorGreen)
    Q_PROPERTY(int color_blue READ GetColorBlue WRITE SetColorBlue)
    Q_PROPERTY(int color_alpha READ GetColorAlpha WRITE SetColorAlpha)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(QString base_unit READ GetBaseUnit WRITE SetBaseUnit)
    Q_PROPERTY(double section_x READ GetSectionX WRITE SetSectionX)
    Q_PROPERTY(double section_y READ GetSectionY WRITE SetSectionY)
    Q_PROPERTY(double section_z READ GetSectionZ WRITE SetSectionZ)
    Q_PROPERTY(QString model_data READ GetModelData WRITE SetModelData)
    Q_PROPERTY(double neutral_axis_x READ GetNeutralAxisX WRITE SetNeutralAxisX)
    Q_PROPERTY(double neutral_axis_y READ GetNeutralAxisY WRITE SetNeutralAxisY)
    Q_PROPERTY(double neutral_axis_length READ GetNeutralAxisLength WRITE SetNeutralAxisLength)
    Q_PROPERTY(QColor color READ GetColor WRITE SetColorByProperty)

public:
    // The length of the name, as its form bounds it; a name given elsewhere (in place in a list,
    // made by a copy) is held to it too.
    static constexpr int NAME_MAX_LENGTH = 50;

    XMaterialTypeEntity();
    // `type` is kept as its integer value and `color` as four separate channels.
    XMaterialTypeEntity(const QString& enterpriseId, const QString& name, const QString& title, const QString& remark,
                        XMaterialType type, const QColor& color);
    // Deep copy: the new object gets its own parameters and polylines, so either one can be
    // changed or destroyed without touching the other.
    XMaterialTypeEntity(const XMaterialTypeEntity& other);
    ~XMaterialTypeEntity() override;
    // Copies through the copy constructor, so a new field has to be added there too if clones are
    // to carry it. The caller owns the result.
    XMaterialTypeEntity* Clone() override { return new XMaterialTypeEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XMaterialTypeEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XMaterialTypeEntity& SetRemark(const QString& value);
    // The raw number, which may lie outside XMaterialType; GetTypeToStr has a fallback text for
    // that case.
    Q_INVOKABLE int GetType() const { return type_; }
    Q_INVOKABLE XMaterialTypeEntity& SetType(int value);
    Q_INVOKABLE const QString& GetTitle() const { return title_; }
    Q_INVOKABLE XMaterialTypeEntity& SetTitle(const QString& value);
    Q_INVOKABLE int GetColorRed() const { return colorRed_; }
    Q_INVOKABLE XMaterialTypeEntity& SetColorRed(int value);
    Q_INVOKABLE int GetColorGreen() const { return colorGreen_; }
    Q_INVOKABLE XMaterialTypeEntity& SetColorGreen(int value);
    Q_INVOKABLE int GetColorBlue() const { return colorBlue_; }
    Q_INVOKABLE XMaterialTypeEntity& SetColorBlue(int value);
    Q_INVOKABLE int GetColorAlpha() const { return colorAlpha_; }
    Q_INVOKABLE XMaterialTypeEntity& SetColorAlpha(int value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XMaterialTypeEntity& SetSort(int value);
    Q_INVOKABLE const QString& GetBaseUnit() const { return baseUnit_; }
    Q_INVOKABLE XMaterialTypeEntity& SetBaseUnit(const QString& value);
    Q_INVOKABLE double GetSectionX() const { return sectionX_; }
    Q_INVOKABLE XMaterialTypeEntity& SetSectionX(double value);
    Q_INVOKABLE double GetSectionY() const { return sectionY_; }
    Q_INVOKABLE XMaterialTypeEntity& SetSectionY(double value);
    Q_INVOKABLE double GetSectionZ() const { return sectionZ_; }
    Q_INVOKABLE XMaterialTypeEntity& SetSectionZ(double value);
    Q_INVOKABLE const QString& GetModelData() const { return modelData_; }
    Q_INVOKABLE XMaterialTypeEntity& SetModelData(const QString& value);
    Q_INVOKABLE double GetNeutralAxisX() const { return neutralAxisX_; }
    Q_INVOKABLE XMaterialTypeEntity& SetNeutralAxisX(double value);
    Q_INVOKABLE double GetNeutralAxisY() const { return neutralAxisY_; }
    Q_INVOKABLE XMaterialTypeEntity& SetNeutralAxisY(double value);
    Q_INVOKABLE double GetNeutralAxisLength() const { return neutralAxisLength_; }
    Q_INVOKABLE XMaterialTypeEntity& SetNeutralAxisLength(double value);

    // A plain cast without a range check: a stored number with no matching enumerator is passed on
    // as it is.
    XMaterialType GetTypeToEnum() const { return XMaterialType(type_); }
    XMaterialTypeEntity& SetTypeToEnum(XMaterialType value) { return SetType(int(value)); }
    // Built anew from the four channels on each call, so changing the returned colour does not
    // change the type.
    Q_INVOKABLE QColor GetColor() const;
    Q_INVOKABLE XMaterialTypeEntity& SetColor(const QColor& color);
    QVector2D GetSectionInsertPoint() const;
    QVector3D GetSectionInsert3DPoint() const;
    // Sets X and Y only and keeps the Z that is already there.
    void SetSectionInsertPoint(const QVector2D& p);
    void SetSectionInsert3DPoint(const QVector3D& p);
    // Returns a float vector made from two double columns, so it may be rounded; the axis length
    // is read separately.
    QVector2D GetSectionNeutralAxisPoint() const;
    void SetSectionNeutralAxisPoint(const QVector2D& p);
    QString GetTypeToStr() const;

    // ---- parameters (owned)
    const QList<XMaterialParamEntity*>& GetMaterialParamList() const { return params_; }
    // Takes ownership, so the caller must not delete the parameter or append it to a second type.
    // Null is ignored.
    XMaterialTypeEntity& AppendMaterialParam(XMaterialParamEntity* param);
    // Takes ownership of the new list and deletes the old parameters that are not in it. Pointers
    // kept from the old list may be dangling afterwards.
    void SetMaterialParamList(const QList<XMaterialParamEntity*>& params);
    // Deletes the objects at once instead of marking them deleted, so a later Save has nothing
    // left to write for them.
    void ClearMaterialParam();
    // Reorders the owned list itself, which also sets the order of the brackets in
    // GetMaterialParamDetails.
    void SortByParamTypeValueType();
    bool GetIsUnfixedParam() const;
    // `values` are matched to the parameters by parameter id and are not taken over. A parameter
    // without a match shows its default value.
    QString GetMaterialParamDetails(const QList<XMaterialParamValueEntity*>& values) const;
    // Like the four getters after it, returns the type's name and the parameter's name joined by a
    // dot, or an empty string if the type has no such parameter. Check for empty before using the
    // result.
    QString GetLengthParamName() const;
    QString GetWidthParamName() const;
    QString GetThicknessParamName() const;
    QString GetXMWidthParamName() const;
    QString GetNCWidthParamName() const;

    // ---- sections (owned)
    const QList<XSectionPolylineEntity*>& GetSectionPolylineList() const { return sections_; }
    XMaterialTypeEntity& AppendSectionPolyline(XSectionPolylineEntity* polyline);
    // Same ownership rule as SetMaterialParamList: old polylines missing from `polylines` are
    // deleted.
    XMaterialTypeEntity& SetSectionPolylineList(const QList<XSectionPolylineEntity*>& polylines);
    // Hangs every hole under the first shell it touches (arcs as 4 points); the list becomes the
    // shells followed by the holes that touch none.
    void InitSectionPolylineListByShell();
    // The shells, by their rightmost point descending (a new, non-owning list).
    QList<XSectionPolylineEntity*> GetSectionPolylineShellList() const;

    // ---- usage data
    const QMap<QString, QList<QVariant>>& GetPositionMap() const { return positions_; }
    // Replaces the whole map as given, without the check for repeated values that
    // AppendPositionList makes.
    void SetPositionList(const QMap<QString, QList<QVariant>>& map) { positions_ = map; }
    void AppendPositionList(const QString& position, const QString& value);
    // The map's keys in sorted order, joined by commas; the values under them are left out.
    QString GetPosition() const;
    const QMap<QString, QList<QVariant>>& GetFormulaMap() const { return formulas_; }
    void AppendFormulaMap(const QString& key, const QString& value);
    const QList<QVariant>& GetWindowTypeIdList() const { return windowTypeIds_; }
    // Ignores an empty id and one that is already listed, so callers can pass in ids as they meet
    // them.
    void AppendWindowTypeId(const QString& id);
    int GetUseNum() const { return useNum_; }
    // Set from outside; it is not derived from the positions or window types held here.
    // UpdateNewEntity puts it back to 0.
    void SetUseNum(int value) { useNum_ = value; }
    const QString& GetUsePostitionByLastTime() const { return usePositionByLastTime_; }
    XMaterialTypeEntity& SetUsePostitionByLastTime(const QString& value);
    // False after a usage search that failed: the usage text then says nothing, not "used nowhere".
    bool GetIsUsageKnown() const { return usageKnown_; }
    void SetIsUsageKnown(bool value) { usageKnown_ = value; }

    // Besides renewing the record, points the parameters to the new id and deletes the section
    // polylines, so fetch the section lists again afterwards.
    void UpdateNewEntity() override;
    void ToString(qav::core::XInfo& info) override;
    // The type and its parameters in one transaction; the database's outcome is returned.
    bool Save(qav::core::XInfo& info) override;

private:
    // Write side of the `color` property. It ends in the four channel columns, the place where the
    // colour is really kept.
    void SetColorByProperty(const QColor& color) { SetColor(color); }
    QString GetParamNameByCode(const QStringList& codes) const;

    // NULL_STRING stands for "no enterprise" until the constructor or a setter gives an id.
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString remark_;
    int type_ = 0;
    QString title_;
    // The four channels start as opaque red, the same colour the default constructor passes on.
    int colorRed_ = 255;
    int colorGreen_ = 0;
    int colorBlue_ = 0;
    int colorAlpha_ = 255;
    int sort_ = 0;
    QString baseUnit_;
    // Kept as double; the vector accessors narrow these coordinates to float.
    double sectionX_ = 0.0;
    double sectionY_ = 0.0;
    double sectionZ_ = 0.0;
    QString modelData_;
    double neutralAxisX_ = 0.0;
    double neutralAxisY_ = 0.0;
    double neutralAxisLength_ = 0.0;
    QList<XMaterialParamEntity*> params_;      // owned
    // After InitSectionPolylineListByShell the holes that touch a shell are no longer in this list
    // but owned by their shell.
    QList<XSectionPolylineEntity*> sections_;  // owned
    // Keyed by position text. A key with an empty list means the position was reported without a
    // value.
    QMap<QString, QList<QVariant>> positions_;
    QMap<QString, QList<QVariant>> formulas_;
    // Holds strings wrapped in QVariant, each once when added through AppendWindowTypeId.
    QList<QVariant> windowTypeIds_;
    int useNum_ = 0;
    QString usePositionByLastTime_;
    // Starts as true, so a failed search has to clear it explicitly.
    bool usageKnown_ = true;
};

} // namespace qav::entity::material
