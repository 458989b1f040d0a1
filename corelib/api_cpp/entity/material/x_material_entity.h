// A material of an enterprise's master data, and the usage line made from it.
#pragma once
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_unit_cost_analysis_material_table_row.h"
#include <QList>
#include <QMap>
#include <QVector2D>
#include <QVector3D>
#include <QVector>

// Declares a record whose columns are exposed as Qt properties and which also serves as a usage
// line with working figures. Column setters return the entity and are defined in the source file,
// while working figures are assigned directly. Related objects and child lists are raw pointers
// that the entity deletes, so handing one in gives up its ownership. The entity stores the type as
// an id, which is why methods that depend on the material type take it as a parameter. Values of
// the project material have defaults for when none is attached.
class QComboBox;

namespace qav::entity::customer {
// This and the classes below are merely named, which is enough for pointers. Code that calls into
// them or deletes them has to include their own headers, as the source file does.
class XEngineeringEntity;
} // namespace qav::entity::customer
namespace qav::entity::doorwindow {
class XSlabMaterialEntity;
} // namespace qav::entity::doorwindow
namespace qav::entity::produce {
class XProjectMaterialEntity;
} // namespace qav::entity::produce
namespace qav::entity::jxc {
class XInStorageItemEntity;
class XApplyCostItemEntity;
class XProcurementInquiryReplyEntity;
} // namespace qav::entity::jxc

namespace qav::entity::material {

class XMaterialBrandEntity;
class XMaterialTypeEntity;
class XMaterialParamValueEntity;
class XMaterialImageEntity;
class XMaterialExtendUnitEntity;
class XSectionPolylineEntity;

// One profile bar, sheet, counted part or liquid with its brand, type, code, section geometry,
// hardware picture settings, 3D model data and stock limits. Gathering code copies it as a usage
// line and fills the working figures (lengths, amounts, angles, positions). Owns its related
// objects and child lists; a copy clones them.
class QAV_CORE_API XMaterialEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "m_windowTypeMaterialId,m_semiFinishedId,m_materialParam")
    Q_CLASSINFO("FreeProperties", "brand_id,type_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString brand_id READ GetBrandId WRITE SetBrandId)
    Q_PROPERTY(QString type_id READ GetTypeId WRITE SetTypeId)
    Q_PROPERTY(QString code READ GetCode WRITE SetCode)
    Q_PROPERTY(double def_line_width READ GetDefLineWidth WRITE SetDefLineWidth)
    Q_PROPERTY(int accessories_image_type READ GetAccessoriesImageType WRITE SetAccessoriesImageType)
    Q_PROPERTY(QString accessories_image_path READ GetAccessoriesImagePath WRITE SetAccessoriesImagePath)
    Q_PROPERTY(double accessories_width READ GetAccessoriesWidth WRITE SetAccessoriesWidth)
    Q_PROPERTY(double accessories_height READ GetAccessoriesHeight WRITE SetAccessoriesHeight)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(double section_x READ GetSectionX WRITE SetSectionX)
    Q_PROPERTY(double section_y READ GetSectionY WRITE SetSectionY)
    Q_PROPERTY(double section_z READ GetSectionZ WRITE SetSectionZ)
    Q_PROPERTY(QString detail READ GetDetail WRITE SetDetail)
    Q_PROPERTY(QString model_data READ GetModelData WRITE SetModelData)
    Q_PROPERTY(double neutral_axis_x READ GetNeutralAxisX WRITE SetNeutralAxisX)
    Q_PROPERTY(double neutral_axis_y READ GetNeutralAxisY WRITE SetNeutralAxisY)
    Q_PROPERTY(double neutral_axis_length READ GetNeutralAxisLength WRITE SetNeutralAxisLength)
    Q_PROPERTY(QString barcode READ GetBarcode WRITE SetBarcode)
    Q_PROPERTY(double upper_limit READ GetUpperLimit WRITE SetUpperLimit)
    Q_PROPERTY(double lower_limit READ GetLowerLimit WRITE SetLowerLimit)
    Q_PROPERTY(double lower_limit_rectification READ GetLowerLimitRectification WRITE SetLowerLimitRectification)
    Q_PROPERTY(bool is_display_prompt READ GetIsDisplayPrompt WRITE SetIsDisplayPrompt)
    Q_PROPERTY(QString m_windowTypeMaterialId READ GetWindowTypeMaterialId WRITE SetWindowTypeMaterialId)
    Q_PROPERTY(QString m_semiFinishedId READ GetSemiFinishedId WRITE SetSemiFinishedId)
    Q_PROPERTY(QString m_materialParam READ GetMaterialParam WRITE SetMaterialParam)

public:
    // The length of the name, as its form bounds it; a name given elsewhere (in place in a list,
    // made by a copy) is held to it too.
    static constexpr int NAME_MAX_LENGTH = 50;

    // Plain aliases that shorten the signatures below: InStorageItem* and a pointer to
    // XInStorageItemEntity are the same type, so no casts are needed between them.
    typedef qav::entity::produce::XProjectMaterialEntity ProjectMaterial;
    typedef qav::entity::jxc::XInStorageItemEntity InStorageItem;
    typedef qav::entity::jxc::XApplyCostItemEntity ApplyCostItem;
    typedef qav::entity::jxc::XProcurementInquiryReplyEntity InquiryReply;

    // Delegates to the next constructor with NULL_STRING for both ids, so both ways of building
    // set the same entity name and privileges.
    XMaterialEntity();
    // The brand is not a parameter: it is set to NULL_STRING and has to be given afterwards with
    // SetBrandId.
    XMaterialEntity(const QString& enterpriseId, const QString& typeId);
    // Cloned children are new objects, so the source and the copy can be changed and deleted in
    // either order. A copy of a record in state 2 is put into state 2 as well.
    XMaterialEntity(const XMaterialEntity& other);
    ~XMaterialEntity() override;
    // The caller owns the returned object. Cloning goes through the copy constructor, so a new
    // field that a clone should carry has to be added there; otherwise the clone gets the field's
    // initial value.
    XMaterialEntity* Clone() override { return new XMaterialEntity(*this); }

    // ---- columns
    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    // Returns the entity so that calls can be chained, as in SetCode(a).SetRemark(b). The source
    // file gives each column setter the same column name as the property declared above, so a
    // renamed column has to be changed in both places.
    Q_INVOKABLE XMaterialEntity& SetEnterpriseId(const QString& value);
    // The string getters that return a reference point into the entity: the text changes with the
    // next set and is gone once the entity is deleted. Copy it if it has to outlive either.
    Q_INVOKABLE const QString& GetBrandId() const { return brandId_; }
    Q_INVOKABLE XMaterialEntity& SetBrandId(const QString& value);
    Q_INVOKABLE const QString& GetTypeId() const { return typeId_; }
    Q_INVOKABLE XMaterialEntity& SetTypeId(const QString& value);
    Q_INVOKABLE const QString& GetCode() const { return code_; }
    Q_INVOKABLE XMaterialEntity& SetCode(const QString& value);
    Q_INVOKABLE double GetDefLineWidth() const { return defLineWidth_; }
    Q_INVOKABLE XMaterialEntity& SetDefLineWidth(double value);
    Q_INVOKABLE int GetAccessoriesImageType() const { return accessoriesImageType_; }
    Q_INVOKABLE XMaterialEntity& SetAccessoriesImageType(int value);
    Q_INVOKABLE const QString& GetAccessoriesImagePath() const { return accessoriesImagePath_; }
    Q_INVOKABLE XMaterialEntity& SetAccessoriesImagePath(const QString& value);
    Q_INVOKABLE double GetAccessoriesWidth() const { return accessoriesWidth_; }
    Q_INVOKABLE XMaterialEntity& SetAccessoriesWidth(double value);
    Q_INVOKABLE double GetAccessoriesHeight() const { return accessoriesHeight_; }
    Q_INVOKABLE XMaterialEntity& SetAccessoriesHeight(double value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XMaterialEntity& SetRemark(const QString& value);
    Q_INVOKABLE double GetSectionX() const { return sectionX_; }
    Q_INVOKABLE XMaterialEntity& SetSectionX(double value);
    Q_INVOKABLE double GetSectionY() const { return sectionY_; }
    Q_INVOKABLE XMaterialEntity& SetSectionY(double value);
    Q_INVOKABLE double GetSectionZ() const { return sectionZ_; }
    Q_INVOKABLE XMaterialEntity& SetSectionZ(double value);
    Q_INVOKABLE const QString& GetDetail() const { return detail_; }
    Q_INVOKABLE XMaterialEntity& SetDetail(const QString& value);
    Q_INVOKABLE const QString& GetModelData() const { return modelData_; }
    Q_INVOKABLE XMaterialEntity& SetModelData(const QString& value);
    Q_INVOKABLE double GetNeutralAxisX() const { return neutralAxisX_; }
    Q_INVOKABLE XMaterialEntity& SetNeutralAxisX(double value);
    Q_INVOKABLE double GetNeutralAxisY() const { return neutralAxisY_; }
    Q_INVOKABLE XMaterialEntity& SetNeutralAxisY(double value);
    Q_INVOKABLE double GetNeutralAxisLength() const { return neutralAxisLength_; }
    Q_INVOKABLE XMaterialEntity& SetNeutralAxisLength(double value);
    Q_INVOKABLE const QString& GetBarcode() const { return barcode_; }
    Q_INVOKABLE XMaterialEntity& SetBarcode(const QString& value);
    Q_INVOKABLE double GetUpperLimit() const { return upperLimit_; }
    Q_INVOKABLE XMaterialEntity& SetUpperLimit(double value);
    Q_INVOKABLE double GetLowerLimit() const { return lowerLimit_; }
    Q_INVOKABLE XMaterialEntity& SetLowerLimit(double value);
    Q_INVOKABLE double GetLowerLimitRectification() const { return lowerLimitRectification_; }
    Q_INVOKABLE XMaterialEntity& SetLowerLimitRectification(double value);
    Q_INVOKABLE bool GetIsDisplayPrompt() const { return isDisplayPrompt_; }
    Q_INVOKABLE XMaterialEntity& SetIsDisplayPrompt(bool value);

    // ---- non-column properties
    Q_INVOKABLE QString GetWindowTypeMaterialId() const { return windowTypeMaterialId_; }
    // This setter and the two below assign directly, without a column name, and so leave no change
    // record. That matches NonMappingProperties, which lists the three properties.
    Q_INVOKABLE void SetWindowTypeMaterialId(const QString& value) { windowTypeMaterialId_ = value; }
    Q_INVOKABLE const QString& GetSemiFinishedId() const { return semiFinishedId_; }
    Q_INVOKABLE void SetSemiFinishedId(const QString& value) { semiFinishedId_ = value; }
    Q_INVOKABLE const QString& GetMaterialParam() const { return materialParam_; }
    Q_INVOKABLE void SetMaterialParam(const QString& value) { materialParam_ = value; }

    // A plain cast without a range check: a stored 4 passes here, while
    // GetAccessoriesImageTypeToStr refuses it. Check the range before relying on a value from
    // storage.
    XMaterialAccessoriesImageType GetAccessoriesImageTypeToEnum() const
    {
        return XMaterialAccessoriesImageType(accessoriesImageType_);
    }
    // Goes through the int setter, so the column is handled as with any other change and the call
    // can be chained too.
    XMaterialEntity& SetAccessoriesImageTypeToEnum(XMaterialAccessoriesImageType value)
    {
        return SetAccessoriesImageType(int(value));
    }
    // The text goes into info, and the return value tells whether the stored number lies between 0
    // and 3.
    bool GetAccessoriesImageTypeToStr(qav::core::XInfo& info) const;

    // Built from section_x and section_y on each call; there is no separate point that could get
    // out of step with the columns.
    QVector2D GetSectionInsertPoint() const;
    QVector3D GetSectionInsert3DPoint() const;
    // Leaves section_z as it is; use the three-dimensional setter to place all coordinates.
    void SetSectionInsertPoint(const QVector2D& p);
    void SetSectionInsert3DPoint(const QVector3D& p);
    // Covers the x and y of the neutral axis; its length has to be read separately.
    QVector2D GetSectionNeutralAxisPoint() const;
    void SetSectionNeutralAxisPoint(const QVector2D& p);

    // ---- usage figures (working values, no change record)
    const QVector<QString>& GetPinyinNameList() const { return pinyinNames_; }
    void SetPinyinNameList(const QVector<QString>& names) { pinyinNames_ = names; }
    double GetLength() const { return length_; }
    void SetLength(double value) { length_ = value; }
    double GetFinished() const { return finished_; }
    void SetFinished(double value) { finished_ = value; }
    double GetWidth() const { return width_; }
    void SetWidth(double value) { width_ = value; }
    int GetRightAmound() const { return rightAmound_; }
    void SetRightAmound(int value) { rightAmound_ = value; }
    int GetLeftAmound() const { return leftAmound_; }
    void SetLeftAmound(int value) { leftAmound_ = value; }
    // Derived on each call, so it cannot disagree with its parts: 3 left and 2 right give 5.
    int GetRightAndLeftAmound() const { return leftAmound_ + rightAmound_; }
    bool GetIsSymmetric() const { return isSymmetric_; }
    // Stored as given and not worked out from the angles or the left and right amounts, so it has
    // to be set again when those change.
    void SetIsSymmetric(bool value) { isSymmetric_ = value; }
    double GetSort() const { return sort_; }
    void SetSort(double value) { sort_ = value; }
    const QMap<QString, int>& GetPositionMap() const { return positions_; }
    // Replaces the whole map and takes it unfiltered, whereas SetPosition and AppendPosition
    // ignore empty names.
    void SetPositionMap(const QMap<QString, int>& map) { positions_ = map; }
    double GetBeginAngle() const { return beginAngle_; }
    void SetBeginAngle(double value) { beginAngle_ = value; }
    double GetEndAngle() const { return endAngle_; }
    void SetEndAngle(double value) { endAngle_ = value; }
    bool GetIsIrregular() const { return isIrregular_; }
    void SetIsIrregular(bool value) { isIrregular_ = value; }
    double GetCalculationPrice() const { return calculationPrice_; }
    void SetCalculationPrice(double value) { calculationPrice_ = value; }
    const QVector<int>& GetProcessDrawMaterialPelSortVector() const { return pelSorts_; }
    // Each call adds one entry; duplicates and the order of the calls are kept.
    void AppendProcessDrawMaterialPelSort(int sort) { pelSorts_.append(sort); }
    int GetUseNum() const { return useNum_; }
    void SetUseNum(int value) { useNum_ = value; }
    double GetR() const { return r_; }
    void SetR(double value) { r_ = value; }
    double GetSlabArea() const { return slabArea_; }
    // Independent of the slab material object: setting one does not update the other.
    void SetSlabArea(double value) { slabArea_ = value; }
    const QString& GetStrSpecifications() const { return strSpecifications_; }
    void SetStrSpecifications(const QString& value) { strSpecifications_ = value; }
    // The door/window pieces the quantities are shared by: the unit cost analysis sets it to the
    // instance's pieces. A count of 0 or below is stored as 1.
    int GetDoorWindowCount() const { return doorWindowCount_; }
    // Together with the initial value of 1 this keeps the count at 1 or more, so it can be used as
    // a divisor: 0 and -3 are both stored as 1.
    void SetDoorWindowCount(int value) { doorWindowCount_ = value <= 0 ? 1 : value; }

    // Discards all earlier positions; to collect several, use AppendPosition.
    void SetPosition(const QString& name, int count);
    // Adds to the count already held under that name instead of overwriting it.
    void AppendPosition(const QString& name, int count);
    void AppendPosition(const QMap<QString, int>& positions);

    // ---- related objects (owned; each setter deletes the held object unless it is the one given)
    XMaterialBrandEntity* GetBrandEntity() const { return brand_; }
    // Does not change brand_id: the id column and the brand object are set separately, and the
    // caller keeps them in agreement.
    void SetBrandEntity(XMaterialBrandEntity* brand);
    ProjectMaterial* GetProjectMaterialEntity() const { return projectMaterial_; }
    // Decides where the project values below come from: with an object attached they are read from
    // it, and after passing null they return to the defaults.
    void SetProjectMaterialEntity(ProjectMaterial* projectMaterial);
    qav::entity::customer::XEngineeringEntity* GetEngineeringEntity() const { return engineering_; }
    // Passing null deletes the held object and leaves none. Pointers obtained earlier from the
    // getter are invalid after a replacement.
    void SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering);
    qav::entity::doorwindow::XSlabMaterialEntity* GetSlabMaterialEntity() const { return slabMaterial_; }
    void SetSlabMaterialEntity(qav::entity::doorwindow::XSlabMaterialEntity* slab);
    InquiryReply* GetLatestPrice() const { return latestPrice_; }
    // The latest, lowest and highest price are three separately owned objects. When one reply
    // fills several of these roles, each setter needs its own copy, because the destructor deletes
    // all three.
    void SetLatestPrice(InquiryReply* reply);
    InquiryReply* GetHistoricalLowestPrice() const { return lowestPrice_; }
    void SetHistoricalLowestPrice(InquiryReply* reply);
    InquiryReply* GetHistoricalHighestPrice() const { return highestPrice_; }
    void SetHistoricalHighestPrice(InquiryReply* reply);

    // ---- owned child lists (append ignores null; a setter deletes the elements it no longer holds)
    const QList<XMaterialParamValueEntity*>& GetMaterialParamValueList() const { return paramValues_; }
    // Takes over ownership and does not look for duplicates: the same object must not be appended
    // twice, since it would be deleted twice.
    void AppendMaterialParamValue(XMaterialParamValueEntity* value);
    // The given list becomes the whole list; elements found in both the old and the new one stay
    // alive.
    void SetMaterialParamValueList(const QList<XMaterialParamValueEntity*>& values);
    const QList<XMaterialImageEntity*>& GetMaterialImageList() const { return images_; }
    // Besides taking ownership, this points the image back to this material, which a plain append
    // to the list would miss.
    void AppendMaterialImage(XMaterialImageEntity* image);
    void SetMaterialImageList(const QList<XMaterialImageEntity*>& images);
    // The returned image still belongs to the material, so the caller must not delete it, and must
    // expect null when there are no images.
    XMaterialImageEntity* GetDefMaterialImage() const;
    // A reference to the live list: the pointers in it become invalid when a setter drops them, so
    // do not keep them across a replacement.
    const QList<XSectionPolylineEntity*>& GetSectionPolylineList() const { return sections_; }
    void AppendSectionPolyline(XSectionPolylineEntity* polyline);
    void SetSectionPolylineList(const QList<XSectionPolylineEntity*>& polylines);
    const QList<XMaterialExtendUnitEntity*>& GetMaterialExtendUnitList() const { return extendUnits_; }
    void AppendMaterialExtendUnitItem(XMaterialExtendUnitEntity* unit);
    void SetMaterialExtendUnitList(const QList<XMaterialExtendUnitEntity*>& units);
    const QList<InStorageItem*>& GetInStorageItemList() const { return inStorageItems_; }
    void AppendInStorageItem(InStorageItem* item);
    // Does not touch m_lastInStorageItem. If that pointer refers to an element that drops out
    // here, the caller has to reset it.
    void SetInStorageItemList(const QList<InStorageItem*>& items);
    const QList<ApplyCostItem*>& GetApplyCostItemList() const { return applyCostItems_; }
    void AppendApplyCostItem(ApplyCostItem* item);
    void SetApplyCostItemList(const QList<ApplyCostItem*>& items);

    // ---- values of the project material (defaults without one)
    double GetUnitPrice() const;
    double GetLoss() const;
    double GetDefOptimizeLength() const;
    double GetTemperingArea() const;
    // Returned by value, because the default text is made on the spot and there is no member to
    // refer to.
    QString GetTemperingLabel() const;
    bool GetIsProcessDrawShow() const;
    // Needs the type because the entity knows just its id; a null type is allowed and gives false.
    bool GetIsOptimizeLine(const XMaterialTypeEntity* type) const;

    // ---- units and stock
    bool GetUnitString(const XMaterialTypeEntity* type, qav::core::XInfo& info) const;
    QString GetUnitName(const XMaterialTypeEntity* type, const QString& unitId) const;
    QString GetStrExtendUnit(const XMaterialTypeEntity* type) const;
    QMap<QVariant, QString> GetMaterialExtendUnitSelectMap(const XMaterialTypeEntity* type) const;
    void UpdateComboBoxByExtendUnit(QComboBox* box, const XMaterialTypeEntity* type) const;
    XMaterialExtendUnitEntity* GetMaterialExtendUnit(const QString& unitId) const;
    double GetInAmound() const;
    double GetOutAmound() const;
    // Stock of all batches in the base unit (extension units converted), in double like the
    // batches' own sums.
    double GetUnitInAmound() const;
    // Gone out of the batches: issued and sold at the till.
    double GetUnitOutAmound() const;
    // This and the two methods below are not const, unlike the in and out amounts above, so they
    // cannot be called through a const material.
    double GetUnitReturnsAmound();
    double GetUnitExchangesAmound();
    double GetUnitStorageAmound();

    // ---- texts
    QString GetSpecifications(const XMaterialTypeEntity* type, const QVector<double>& omittedAngles) const;
    QString GetTitle(const XMaterialTypeEntity* type) const;
    QString GetColorData(const XMaterialTypeEntity* type) const;
    QString GetPosition() const;
    QString GetNameAndProcessDrawMaterialPelSort() const;
    bool IsFilter(const QString& text) const;

    // ---- parameter groups
    QString GetDefaultParamGroup(const XMaterialTypeEntity* type) const;
    QString TransformParamGroup(const XMaterialTypeEntity* type, const QString& group) const;
    void DelMaterialParamValueByNotType(const QList<XMaterialTypeEntity*>& types);

    // ---- sections
    QList<XSectionPolylineEntity*> GetSectionPolylineShellList() const;
    // Replaces the section list with its rearranged form, so pointers and positions taken from the
    // list before the call should not be reused.
    void InitSectionPolylineListByShell();

    // ---- cost analysis and print values
    // One row per material; `unitCount` ≤ 0 gives no rows and one information log line.
    static void GetUnitCostAnalysisTableList(const QList<XMaterialBrandEntity*>& brands,
                                             const QList<XMaterialTypeEntity*>& types,
                                             const QList<XMaterialEntity*>& materials,
                                             QList<qav::core::XUnitCostAnalysisMaterialTableRow>& rows, int unitCount);
    // The quantity in the pricing unit (bars, metres, square metres or pieces) of all pieces.
    double GetUcaQuantity(const XMaterialTypeEntity* type) const;
    // What one of `units` door/windows takes of the quantity, and its price, amount, loss and
    // amount with loss, into `row`; the rows above and the named values "ucaAmound", "ucaPrice" and
    // "ucaSubtotal" (shared by the door/window count) both come from here. `units` ≤ 0 counts as 1.
    void GetUcaFigures(const XMaterialTypeEntity* type, int units, qav::core::XUnitCostAnalysisMaterialTableRow& row) const;

    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    // The brand and type names come from the parameters materialBrand and materialType in info,
    // not from the entity; a caller that wants them in the text has to put both objects there
    // first.
    void ToString(qav::core::XInfo& info) override;
    // Also sets the result in info to true, overwriting an earlier failure recorded there.
    void ToTitle(qav::core::XInfo& info) override;
    // The material and its parameter values in one transaction; the database's outcome is returned.
    bool Save(qav::core::XInfo& info) override;
    // The restocking list calls this on a default-constructed material to get its columns, so it
    // has to work without a loaded record.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;

    // ---- working figures of the enterprise's stock statistics (never stored)
    double m_inAmount = 0;
    // The copy constructor does not take over the statistics in this group, so a copy starts with
    // their initial values. They are public and written directly, without any change record.
    double m_outAmount = 0;
    double m_inTotalAmount = 0;
    double m_outTotalAmount = 0;
    double m_locationAmount = 0;
    double m_orderAmount = 0;
    QString m_stockRecord;
    InStorageItem* m_lastInStorageItem = nullptr; // not owned
    // Starts at -1 rather than 0, so that a price of 0 can be told from one that was not filled
    // in.
    qint64 m_lastPriceInt64 = -1;
    // A default QDateTime is invalid, so test isValid() before comparing or formatting it.
    QDateTime m_lastInTime;
    double m_totalSalesDays = 0;

private:
    bool GetNamedValue(const QString& name, qav::core::XInfo& info);
    const XMaterialTypeEntity* GetTypeFromEnterprise(qav::core::XInfo& info, bool& hasEnterprise) const;
    QString GetUnitText(const XMaterialExtendUnitEntity* unit, const XMaterialTypeEntity* type) const;

    // The three id columns start as NULL_STRING, the value the constructors also use for an id
    // that is not given.
    QString enterpriseId_ = qav::core::NULL_STRING;
    QString brandId_ = qav::core::NULL_STRING;
    QString typeId_ = qav::core::NULL_STRING;
    QString code_;
    // A new material has a width of 60 until SetDefLineWidth is called, not 0 as with the other
    // measures.
    double defLineWidth_ = 60.0;
    // 0 is a valid type number, so a new material already yields a text in
    // GetAccessoriesImageTypeToStr.
    int accessoriesImageType_ = 0;
    QString accessoriesImagePath_;
    double accessoriesWidth_ = 0.0;
    double accessoriesHeight_ = 0.0;
    QString remark_;
    double sectionX_ = 0.0;
    double sectionY_ = 0.0;
    double sectionZ_ = 0.0;
    QString detail_;
    QString modelData_;
    double neutralAxisX_ = 0.0;
    double neutralAxisY_ = 0.0;
    double neutralAxisLength_ = 0.0;
    QString barcode_;
    double upperLimit_ = 0.0;
    double lowerLimit_ = 0.0;
    double lowerLimitRectification_ = 0.0;
    bool isDisplayPrompt_ = true;
    QString windowTypeMaterialId_;
    // Starts as NULL_STRING like the id columns, although it is not one of the mapped columns.
    QString semiFinishedId_ = qav::core::NULL_STRING;
    QString materialParam_;

    QVector<QString> pinyinNames_;
    double length_ = 0.0;
    double finished_ = 0.0;
    double width_ = 0.0;
    int rightAmound_ = 0;
    int leftAmound_ = 0;
    bool isSymmetric_ = false;
    double sort_ = 0.0;
    // Count per position name. QMap keeps its keys sorted, so the names come out in key order, not
    // in the order they were appended.
    QMap<QString, int> positions_;
    double beginAngle_ = 0.0;
    double endAngle_ = 0.0;
    bool isIrregular_ = false;
    double calculationPrice_ = 0.0;
    QVector<int> pelSorts_;
    int useNum_ = 0;
    double r_ = 0.0;
    double slabArea_ = 0.0;
    QString strSpecifications_;
    int doorWindowCount_ = 1;

    // Null means that nothing is attached. A new owned pointer also needs a line in the
    // destructor, and one in the copy constructor if copies should carry it.
    XMaterialBrandEntity* brand_ = nullptr;                                // owned
    ProjectMaterial* projectMaterial_ = nullptr;                           // owned
    qav::entity::customer::XEngineeringEntity* engineering_ = nullptr;     // owned
    qav::entity::doorwindow::XSlabMaterialEntity* slabMaterial_ = nullptr; // owned
    InquiryReply* latestPrice_ = nullptr;                                  // owned
    InquiryReply* lowestPrice_ = nullptr;                                  // owned
    InquiryReply* highestPrice_ = nullptr;                                 // owned
    // The entity deletes the elements of this and the following lists, so an object may be in just
    // one material's list at a time.
    QList<XMaterialParamValueEntity*> paramValues_;                        // owned
    QList<XMaterialImageEntity*> images_;                                  // owned
    QList<XSectionPolylineEntity*> sections_;                              // owned
    QList<XMaterialExtendUnitEntity*> extendUnits_;                        // owned
    QList<InStorageItem*> inStorageItems_;                                 // owned
    QList<ApplyCostItem*> applyCostItems_;                                 // owned
};

} // namespace qav::entity::material
