// A window type: the parametric drawing whose model holds shapes, parameters and formulas.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/other/x_opengl_entity_show_type.h"
#include <QHash>
#include <QList>
#include <QMatrix4x4>
#include <QPair>
#include <QVector2D>
#include <QVector3D>
#include <QVector>
#include <functional>
#include <memory>
#include <QImage>

class QPixmap;

namespace qav::entity::customer {
class XEngineeringEntity;
} // namespace qav::entity::customer

namespace qav::core {
class XAnimationFunctionTool;
class XOpenglBaseEntity;
} // namespace qav::core

namespace qav::entity::produce {
class XBatchEntity;
class XProcessDrawEntity;
class XSemiFinishedEntity;
} // namespace qav::entity::produce

namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::core {
struct XCatchData;
class XFormulaEntitySource;
class XOpenglQuadrilateralBaseEntity;
} // namespace qav::core

namespace qav::ui::custom {
class XOpenglParam;
class XOpenglTexturesItem;
class XOpenglVerticesItem;
} // namespace qav::ui::custom

namespace qav::entity::customer {
class XEnterpriseEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::doorwindow {

class XCurveEntity;
class XDoorWindowEntity;
class XPolylineEntity;
class XRectangularEntity;
class XWindowTypeFormulaSource;
class XSeriesEntity;
class XSubWindowTypeEntity;
class XWindowTypeParamEntity;

// One door or window design: its columns (code, formulas, view state), the sub-entities, parameters
// and formulas it owns, and the links up to the records that hold it.
class QAV_CORE_API XWindowTypeEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "series_id:XSeriesEntity")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString series_id READ GetSeriesId WRITE SetSeriesId)
    Q_PROPERTY(QString code READ GetCode WRITE SetCode)
    Q_PROPERTY(QString remark READ GetRemark WRITE SetRemark)
    Q_PROPERTY(QString area_formula READ GetAreaFormula WRITE SetAreaFormula)
    Q_PROPERTY(QString specs_formula READ GetSpecsFormula WRITE SetSpecsFormula)
    Q_PROPERTY(bool is_symmetric READ GetIsSymmetric WRITE SetIsSymmetric)
    Q_PROPERTY(QString left_symmetric_title READ GetLeftSymmetricTitle WRITE SetLeftSymmetricTitle)
    Q_PROPERTY(QString right_symmetric_title READ GetRightSymmetricTitle WRITE SetRightSymmetricTitle)
    Q_PROPERTY(int show_type READ GetShowType WRITE SetShowType)
    Q_PROPERTY(double x_angle READ GetXAngle WRITE SetXAngle)
    Q_PROPERTY(double y_angle READ GetYAngle WRITE SetYAngle)
    // Stored as a number for the view's sake; any value other than 0 (NaN included) means true.
    Q_PROPERTY(double is_ortho READ GetIsOrthoValue WRITE SetIsOrthoValue)
    Q_PROPERTY(double scale READ GetScale WRITE SetScale)
    Q_PROPERTY(double x_translation READ GetXTranslation WRITE SetXTranslation)
    Q_PROPERTY(double y_translation READ GetYTranslation WRITE SetYTranslation)
    Q_PROPERTY(double luminance READ GetLuminance WRITE SetLuminance)
    Q_PROPERTY(double contrast READ GetContrast WRITE SetContrast)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(QString formula READ GetFormula WRITE SetFormula)

public:
    // The length of the name, as its form bounds it; a name given elsewhere (in place in a list,
    // made by a copy) is held to it too.
    static constexpr int NAME_MAX_LENGTH = 50;

    // One formula "target=expression" of the list; the id lives only in memory.
    struct XWT_Formula
    {
        QString id;
        QString formula;
        int sort = 0;
        QString remark;
        bool script = false;

        // The expression after "=", as the evaluation hands it to the evaluator: one text kept with
        // the record, so the evaluator finds its converted form by the text itself on every
        // evaluation instead of by a text made anew each time. Empty when there is no expression.
        const QString& GetEquation() const { return equation_; }

    private:
        friend class XWindowTypeEntity;
        // Takes the expression of `formula`; the window type calls it wherever it sets `formula`.
        void KeepEquation();

        QString equation_;
    };

    XWindowTypeEntity();
    explicit XWindowTypeEntity(const QString& enterpriseId);
    XWindowTypeEntity(const QString& enterpriseId, const QString& name, const QString& code);
    XWindowTypeEntity(const QString& enterpriseId, const QString& seriesId, const QString& name, const QString& code);
    XWindowTypeEntity(const XWindowTypeEntity& other);
    XWindowTypeEntity& operator=(const XWindowTypeEntity&) = delete;
    ~XWindowTypeEntity() override;

    XWindowTypeEntity* Clone() override { return new XWindowTypeEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XWindowTypeEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetSeriesId() const { return seriesId_; }
    Q_INVOKABLE XWindowTypeEntity& SetSeriesId(const QString& value);
    Q_INVOKABLE const QString& GetCode() const { return code_; }
    Q_INVOKABLE XWindowTypeEntity& SetCode(const QString& value);
    Q_INVOKABLE const QString& GetRemark() const { return remark_; }
    Q_INVOKABLE XWindowTypeEntity& SetRemark(const QString& value);
    Q_INVOKABLE const QString& GetAreaFormula() const { return areaFormula_; }
    Q_INVOKABLE XWindowTypeEntity& SetAreaFormula(const QString& value);
    Q_INVOKABLE const QString& GetSpecsFormula() const { return specsFormula_; }
    Q_INVOKABLE XWindowTypeEntity& SetSpecsFormula(const QString& value);
    Q_INVOKABLE bool GetIsSymmetric() const { return isSymmetric_; }
    Q_INVOKABLE XWindowTypeEntity& SetIsSymmetric(bool value);
    Q_INVOKABLE const QString& GetLeftSymmetricTitle() const { return leftSymmetricTitle_; }
    Q_INVOKABLE XWindowTypeEntity& SetLeftSymmetricTitle(const QString& value);
    Q_INVOKABLE const QString& GetRightSymmetricTitle() const { return rightSymmetricTitle_; }
    Q_INVOKABLE XWindowTypeEntity& SetRightSymmetricTitle(const QString& value);
    Q_INVOKABLE int GetShowType() const { return showType_; }
    Q_INVOKABLE XWindowTypeEntity& SetShowType(int value);
    Q_INVOKABLE double GetXAngle() const { return xAngle_; }
    Q_INVOKABLE XWindowTypeEntity& SetXAngle(double value);
    Q_INVOKABLE double GetYAngle() const { return yAngle_; }
    Q_INVOKABLE XWindowTypeEntity& SetYAngle(double value);
    Q_INVOKABLE bool GetIsOrtho() const { return isOrtho_; }
    Q_INVOKABLE XWindowTypeEntity& SetIsOrtho(bool value);
    Q_INVOKABLE double GetScale() const { return scale_; }
    Q_INVOKABLE XWindowTypeEntity& SetScale(double value);
    Q_INVOKABLE double GetXTranslation() const { return xTranslation_; }
    Q_INVOKABLE XWindowTypeEntity& SetXTranslation(double value);
    Q_INVOKABLE double GetYTranslation() const { return yTranslation_; }
    Q_INVOKABLE XWindowTypeEntity& SetYTranslation(double value);
    Q_INVOKABLE double GetLuminance() const { return luminance_; }
    Q_INVOKABLE XWindowTypeEntity& SetLuminance(double value);
    Q_INVOKABLE double GetContrast() const { return contrast_; }
    Q_INVOKABLE XWindowTypeEntity& SetContrast(double value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XWindowTypeEntity& SetSort(int value);
    Q_INVOKABLE const QString& GetFormula() const { return formula_; }
    Q_INVOKABLE XWindowTypeEntity& SetFormula(const QString& value);

    // ---- sub-entities and parameters as loaded (drawables, outline points/separators, parameters)
    void AppendSubByList(const QList<qav::core::XBaseEntity*>& subs) override;
    QVector<qav::core::XBaseEntity*> GetSubList(bool isRecursive, bool isWithDeleted) const override;
    // The first sub-entity not marked deleted whose name equals `name`; null when none.
    qav::core::XOpenglBaseEntity* GetSubByName(const QString& name) const;
    // The live sub-entity with that id, also among the points and separators of its outlines; null
    // when none.
    qav::core::XBaseEntity* GetSubById(const QString& id) override;

    // The largest number that ends the name of a live direct sub-entity; -1 when none has one.
    int GetSubMaxIndex() const;
    // The outline polylines (those that draw dimension tags), in sub-list order.
    QVector<XPolylineEntity*> GetWtPolyline(bool create);
    // Live curves with a non-empty entity list; and those naming `id` or "all" as a whole part.
    QList<XCurveEntity*> GetCurveListBy() const;
    QList<XCurveEntity*> GetCurveListByEntityId(const QString& id) const;

    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    bool SetPropertyVal(const QString& name, const QVariant& value, qav::core::XInfo& info) override;
    // The write path of formulas and scripts: like SetPropertyVal, but it refuses the identity
    // columns (id, createtime and every "*_id" link) of whatever entity the target names.
    bool SetPropertyValByFormula(const QString& target, const QVariant& value, qav::core::XInfo& info);

    // Writes this window type, its parameters and sub-entities in one transaction; false with the
    // store's message at the first refused row, and then nothing of it stays written.
    bool Save(qav::core::XInfo& info) override;
    QJsonObject ToJsonObject(const QMap<QString, QString>& names) override;
    void ToString(qav::core::XInfo& info) override;

    // ---- formulas
    const QVector<XWT_Formula>& GetFormulaVector() const { return formulas_; }
    XWindowTypeEntity& InitFormulaToList();
    XWindowTypeEntity& InitListToFormula();
    XWindowTypeEntity& AppendFormula(const XWT_Formula& formula);
    XWindowTypeEntity& AppendFormula(const QString& text, bool script, int sort, const QString& remark);
    XWindowTypeEntity& AppendFormula(const QString& text, bool script, int sort);
    XWindowTypeEntity& AppendFormula(const QString& text, bool script, const QString& remark);
    XWindowTypeEntity& AppendFormula(const QString& text, bool script);
    bool ContainsFormula(const QString& text, bool script) const;
    int GetFormulaMaxSort() const;
    int GetFormulaScriptSortByNext() { return scriptSort_++; }
    int GetFormulaScriptSort() const { return scriptSort_; }
    XWindowTypeEntity& SetFormulaScriptSort(int sort);
    void InitFormulaSort();
    XWindowTypeEntity& SortFormula();
    XWindowTypeEntity& SetFormulaProperty(const QString& id, const QString& key, const QVariant& value);
    XWindowTypeEntity& RemoveFormula(const QList<QVariant>& ids);
    // Renames a parameter in every formula of the type (the list with its script formulas, the area
    // and the specs formula): every operand that is the name, as the evaluator reads
    // operands, so a name in any letters is found while "W1" and "PL1.W" stay as they are.
    void ReplaceFormulaByParamName(const QString& oldName, const QString& newName);
    bool GetFormulaContainByName(const QString& name) const;
    int GetFormulaUseByName(const QString& name) const;

    // ---- parameters
    const QVector<XWindowTypeParamEntity*>& GetParamList() const { return params_; }
    bool AppendParam(XWindowTypeParamEntity* param);
    bool AppendParamByList(const QList<XWindowTypeParamEntity*>& params);
    // Takes the given parameters; the old ones not among them are deleted.
    void SetParamList(const QVector<XWindowTypeParamEntity*>& params);
    bool DelParam(const QVariant& id, qav::core::XInfo& info);
    XWindowTypeParamEntity* GetParam(const QString& id) const;
    XWindowTypeParamEntity* GetParamByName(const QString& name) const;
    bool GetContainsParam(const QString& name) const { return GetParamByName(name) != nullptr; }
    // The new values a change of the picture's dimensions asks for ("valueMap": parameter name to
    // the change), each the parameter's `current` value plus its change, in the map's order; names of
    // no parameter are passed over. Each value passes `accepts` (the check of the field that shows
    // it) before any is returned: on the first one refused, `refused` is set and nothing is returned.
    QList<QPair<XWindowTypeParamEntity*, double>> GetDimensionChanges(
        const QMap<QString, QVariant>& changes, const std::function<double(const XWindowTypeParamEntity*)>& current,
        const std::function<bool(const XWindowTypeParamEntity*, double)>& accepts, bool& refused) const;
    XWindowTypeParamEntity* GetParamByIndex(int index, int& next);
    QMap<QString, double> GetParamValueById() const;
    // Sets a column of the parameter of that id; false with the reason when there is none, or when
    // a new name is no name of the formula language (XInversePolishTool::IsName), the name kept.
    bool SetParamPropertyValue(const QString& id, const QString& property, const QVariant& value,
                               qav::core::XInfo& info);
    void SetParamObsoleteByProperty();
    void UpdatePostWtp();
    void Resetting();
    XWindowTypeEntity& GetParamChangedValueByTexturesParam(const QMap<QString, QVariant>& values,
                                                           qav::core::XInfo& info);

    // ---- semi-finished goods (owned; each linked back to this window type)
    void AppendSemiFinished(qav::entity::produce::XSemiFinishedEntity* good);
    void AppendSemiFinishedList(const QVector<qav::entity::produce::XSemiFinishedEntity*>& goods);
    // Takes the given goods; the old ones not among them are deleted.
    void SetSemiFinishedList(const QVector<qav::entity::produce::XSemiFinishedEntity*>& goods);
    QVector<qav::entity::produce::XSemiFinishedEntity*>& GetSemiFinishedList() { return goods_; }
    int GetSemiFinishedCount() const { return goods_.size(); }
    void DelAllSemiFinished();
    bool DelSemiFinished(const QVariant& id, qav::core::XInfo& info);
    bool SetSemiFinishedPropertyValue(const QString& id, const QString& propertyName, const QVariant& value,
                                      qav::core::XInfo& info);
    // The goods of this model (amount 1) and of its nested models (amount multiplied by the sub
    // window types' amounts on the way), of one semi-finished type or all when `typeId` is empty.
    void GetSemiFinishedListByRecursion(QVector<qav::entity::produce::XSemiFinishedEntity*>& goods,
                                        const QString& typeId);
    // For the model of a semi-finished good: that good (not owned).
    qav::entity::produce::XSemiFinishedEntity* GetParentSemiFinished() const { return semiFinished_; }
    void SetParentSemiFinished(qav::entity::produce::XSemiFinishedEntity* good) { semiFinished_ = good; }

    // ---- run-time members
    // The animation data of this window type (owned, frame rate 30).
    qav::core::XAnimationFunctionTool* GetAnimationFunctionTool() const { return animationTool_.get(); }
    QHash<QString, QVariant>& GetFormulaParamHash() { return formulaParams_; }
    const QList<QString>& GetHiddenSubIdList() const { return hiddenSubIds_; }
    void SetHiddenSubIdList(const QList<QString>& ids) { hiddenSubIds_ = ids; }
    bool GetCurIsLeftOrRight() const { return curIsLeftOrRight_; }
    void SetCurIsLeftOrRight(bool value) { curIsLeftOrRight_ = value; }
    bool GetIsStartAnimation() const { return isStartAnimation_; }
    // Stores the flag here and in the loaded model of every live sub window type.
    void SetIsStartAnimation(bool value);

    // The instance that holds the window type, its parent window type and the enterprise of its
    // series (all referenced, not owned).
    XDoorWindowEntity* GetDoorWindowEntity() const { return doorWindow_; }
    void SetDoorWindowEntity(XDoorWindowEntity* doorWindow) { doorWindow_ = doorWindow; }
    // Called by the door/window instance that takes this window type; every loaded nested model
    // of a live sub window type gets the same link.
    XWindowTypeEntity& SetParentByDw(XDoorWindowEntity* doorWindow);
    // The outermost window type, up through sub window types; null (and a log line) when a sub
    // window type on the way belongs to no window type.
    XWindowTypeEntity* GetParentByWindowType() const;
    // The door/window instance of the outermost window type.
    XDoorWindowEntity* GetParentByDoorWindow() const;
    // The series whose window type list holds this window type (not owned).
    XSeriesEntity* GetParentSeries() const { return seriesLink_; }
    void SetParentSeries(XSeriesEntity* series) { seriesLink_ = series; }
    // The series link of the outermost window type.
    XSeriesEntity* GetParentBySeries() const;
    // The series record loaded with the window type: owned; a new one replaces (and frees) the old.
    XSeriesEntity* GetSeriesEntity() const { return seriesEntity_; }
    void SetSeriesEntity(XSeriesEntity* series);

    // The owner of the sub window type that holds this model, or the parent set directly.
    XWindowTypeEntity* GetParentWindowType() const;
    // For a nested model: the sub window type that holds it (set by its SetSubWindowTypeEntity).
    XSubWindowTypeEntity* GetParentSubWindowType() const { return subWindowType_; }
    void SetParentSubWindowType(XSubWindowTypeEntity* sub) { subWindowType_ = sub; }
    void SetParentWindowType(XWindowTypeEntity* parent) { parent_ = parent; }
    void SetSeriesEnterprise(qav::entity::customer::XEnterpriseEntity* enterprise) { seriesEnterprise_ = enterprise; }

    // Through the series, then the instance, then the parent window types; null when none is found.
    qav::entity::customer::XEnterpriseEntity* GetParentByEnterprise() const;
    // The project of the instance that holds this window type (or one of its parents), or null.
    qav::entity::customer::XProjectEntity* GetParentByProject() const;

    // ---- structure: sub-entity queries and deletion, parents through the door/window instance,
    // base points, the semi-finished picture and the picture folders
    qav::core::XOpenglEntityShowType GetShowTypeToEnum() const { return qav::core::XOpenglEntityShowType(showType_); }
    // The view's own write: stored without a change record.
    void SetShowTypeToEnum(qav::core::XOpenglEntityShowType type) { showType_ = int(type); }
    QList<qav::core::XOpenglBaseEntity*> GetSubByMaterialList() const;
    QList<qav::core::XOpenglBaseEntity*> GetSubListByNonRepeatingClass() const;
    // Live direct sub-entities whose name another live one shares, each once, in sub-list order.
    QList<qav::core::XBaseEntity*> GetRepeatNameSubList() const;
    virtual bool ContainsSubById(qav::core::XOpenglBaseEntity* entity) const;
    // Reads a number by "sub.property" from the live sub-entity named "sub".
    bool IsSubAnddoubleValByName(const QString& name, double& value) const;
    virtual void SubSort();
    // Forgets the pointer (not freed; the caller owns the entity again).
    void DelSubByList(qav::core::XOpenglBaseEntity* entity);
    // Marks entities deleted by id at any depth; a deleted outline's materials become hand-placed.
    QVector<qav::core::XBaseEntity*> DelSubEntityByIdList(const QVector<QVariant>& ids) override;
    // Keeps only sub window types and the materials of one good (in nested models too); frees the rest.
    void DelSubByNotSemiFinished(const QString& semiFinishedId);
    qav::entity::produce::XProcessDrawEntity* GetParentByProcessDraw() const;
    qav::entity::produce::XBatchEntity* GetParentByBatch() const;
    qav::entity::customer::XEngineeringEntity* GetParentByEngineering() const;
    bool IsSemiFinishAppointMaterial(const QString& semiFinishedId) const;
    QImage& GetSemiFinishedImage() { return semiFinishedImage_; }
    void SetSemiFinishedImage(const QImage& image) { semiFinishedImage_ = image; }
    // Entities the design view is setting base points for (not owned).
    void SetMaterialOfSettingBasePointEntity(qav::core::XOpenglBaseEntity* entity) { basePointEntities_.append(entity); }
    void ClearMaterialOfSettingBasePointEntity() { basePointEntities_.clear(); }
    QList<qav::core::XOpenglBaseEntity*>& GetMaterialOfSettingBasePointEntity() { return basePointEntities_; }
    // Pictures live under the data root: "windowTypeImage/<id>.png"; GetPath is empty for an id
    // that is not in UUID form, so no id can lead outside the folder. Nothing here creates a folder.
    static QString GetDir();
    QString GetPath() const;
    bool GetExists() const;
    static QImage GetDefImage();
    static QPixmap GetDefPixmap();
    static QString GetAnimationVideoDir();

signals:
    void SendFormulaResult(const QString& strFormula, int row, const QVariant& value);
    void animationFrameRefresh();

private:
    void InitMembers();
    double GetIsOrthoValue() const { return isOrtho_ ? 1.0 : 0.0; }
    void SetIsOrthoValue(double value) { SetIsOrtho(value != 0.0); }
    // Drops a parameter: a new one is removed and freed, a stored one only marked deleted.
    void DropParams(bool (*match)(const XWindowTypeParamEntity*));
    void RemoveFormulasMatching(const QString& pattern, bool alsoScript);
    bool SaveChildren(qav::core::XInfo& info);

    QString enterpriseId_ = qav::core::NULL_STRING;
    QString seriesId_ = qav::core::NULL_STRING;
    QString code_;
    QString remark_;
    QString areaFormula_;
    QString specsFormula_ = QStringLiteral("0");
    bool isSymmetric_ = true;
    QString leftSymmetricTitle_;
    QString rightSymmetricTitle_;
    int showType_ = 0;
    double xAngle_ = 0;
    double yAngle_ = 0;
    bool isOrtho_ = true;
    double scale_ = 1.0;
    double xTranslation_ = 0;
    double yTranslation_ = 0;
    double luminance_ = double(1.3f);
    double contrast_ = 0.5;
    int sort_ = 0;
    QString formula_;

    QList<qav::core::XBaseEntity*> subs_;
    std::unique_ptr<qav::core::XAnimationFunctionTool> animationTool_;
    QVector<XWT_Formula> formulas_;
    int scriptSort_ = 0;
    QVector<XWindowTypeParamEntity*> params_;
    QVector<qav::entity::produce::XSemiFinishedEntity*> goods_;
    QHash<QString, QVariant> formulaParams_;
    QList<QString> hiddenSubIds_;
    bool curIsLeftOrRight_ = false;
    bool isStartAnimation_ = false;
    QList<qav::core::XOpenglBaseEntity*> basePointEntities_; // not owned
    QImage semiFinishedImage_;
    XDoorWindowEntity* doorWindow_ = nullptr;                             // not owned
    XWindowTypeEntity* parent_ = nullptr;                                 // not owned
    XSubWindowTypeEntity* subWindowType_ = nullptr;                       // not owned
    XSeriesEntity* seriesLink_ = nullptr;                                 // not owned
    qav::entity::produce::XSemiFinishedEntity* semiFinished_ = nullptr;   // not owned
    XSeriesEntity* seriesEntity_ = nullptr;                               // owned
    qav::entity::customer::XEnterpriseEntity* seriesEnterprise_ = nullptr; // not owned

    // ---- evaluation, animation tools, drawing and picking
public:
    // Brings the window type up to date with its inputs: outline geometry, parameter values by
    // precedence, formulas in list order, animation data, nested models in parallel, area and
    // size texts ("specs"). Success or the failing formula is reported through info.
    void BeginProperty(qav::core::XInfo& info);
    // Why the window cannot be made at its sizes: a size (XWindowTypeParamEntity::IsSize) of zero
    // or less by the value the formulas read, gathered into the formula table as an evaluation
    // gathers it (by precedence, `info` carrying the flags an evaluation reads); empty when every
    // size is larger than 0 or the enterprise is not reached. BeginProperty refuses such a window
    // before any formula runs, and the design view before it rebuilds the design.
    QString GetSizeRefusal(qav::core::XInfo& info);

    // This window type's tool first, then those of the loaded models of live sub window types.
    QList<qav::core::XAnimationFunctionTool*> GetAnimationFunctionToolList();
    // Walks the loaded models of every sub window type; the frames play through the tools.
    void SetAnimationFunctionFrame(int frame);

    // The items of every drawn sub-entity in sub-list order; false (nothing appended, nothing
    // leaked) when one fails.
    virtual bool GetOpenglVerticesAndTexturesList(qav::ui::custom::XOpenglParam* param,
                                                  QVector<qav::ui::custom::XOpenglVerticesItem*>& vertices,
                                                  QVector<qav::ui::custom::XOpenglTexturesItem*>& textures,
                                                  qav::core::XInfo& info);
    bool GetOpenglMinAndMax(qav::ui::custom::XOpenglParam* param, QVector3D& min, QVector3D& max,
                            qav::core::XInfo& info);
    virtual bool GetCatchData(qav::ui::custom::XOpenglParam* param, qav::core::XCatchData* data);
    virtual bool GetStretchingVerticesItem(qav::ui::custom::XOpenglParam* param,
                                           QVector<qav::ui::custom::XOpenglVerticesItem*>& items,
                                           qav::core::XInfo& info);
    void GetOpenglParam(qav::ui::custom::XOpenglParam* param) const;
    void SetOpenglParam(const qav::ui::custom::XOpenglParam* param);

    // Picking from a point in the coordinates the matrix (or the view's PVM matrix) produces.
    XPolylineEntity* GetPolylineEntityByPoint(const QVector2D& point, const QMatrix4x4& matrix);
    XRectangularEntity* GetRectEntityByPoint(const QVector2D& point, const QMatrix4x4& matrix);
    bool GetRectByPoint(const QVector2D& point, const qav::ui::custom::XOpenglParam* param,
                        qav::core::XOpenglQuadrilateralBaseEntity& quadrilateral, qav::core::XInfo& info);

private:
    // Adds the parameters of the materials chosen for this window type to the table.
    void UpdateFormulaParam(QHash<QString, QVariant>& table,
                            const QList<qav::entity::material::XMaterialTypeEntity*>& types,
                            const QList<qav::entity::material::XMaterialEntity*>& materials);
    // The horizontal and vertical edges of rectangles and axis-parallel lines, as point pairs.
    void GetLevelAndVertical(QVector<QVector3D>& level, QVector<QVector3D>& vertical) const;
    // Steps of BeginProperty: one animation formula into the tool's records; the nested models on
    // a local pool. False with info prepared when they fail.
    bool EvaluateAnimationFormula(const XWT_Formula& record, const QHash<QString, QVariant>& table,
                                  const qav::core::XFormulaEntitySource& source, qav::core::XInfo& info);
    bool EvaluateNestedModels(qav::core::XInfo& info);
    void GatherFormulaParams(qav::entity::customer::XEnterpriseEntity& enterprise, qav::core::XInfo& info);
    bool EvaluateFormulaList(qav::entity::customer::XEnterpriseEntity& enterprise,
                             const QVector<XPolylineEntity*>& outlines, XWindowTypeFormulaSource& source,
                             qav::core::XInfo& info);
    bool EvaluateEqualDistribution(const XWT_Formula& record, const QVector<XPolylineEntity*>& outlines,
                                   qav::core::XInfo& info);
    // The parameters ("type.parameter", value) of the formula materials chosen for the entity.
    QList<QPair<QString, double>> GetFormulaMaterialParams(qav::entity::customer::XEnterpriseEntity& enterprise,
                                                           const QString& entityName,
                                                           const XWindowTypeFormulaSource& source);
    bool EvaluateAssignment(const XWT_Formula& record, const QString& target, XWindowTypeFormulaSource& source,
                            qav::core::XInfo& info);
    bool EvaluateAreaAndSpecs(const XWindowTypeFormulaSource& source, qav::core::XInfo& info);
    // ---- material listing (x_window_type_entity_material.cpp)
public:
    // Appends one new record (owned by the caller) per listed placed material of the model tree,
    // quantities multiplied by the instance's counts and every enclosing amount; see the source.
    void GetMaterial(QList<qav::entity::material::XMaterialEntity*>& materials, qav::core::XInfo& info, int angle,
                     const QList<qav::entity::material::XMaterialType>& kinds, const QList<QString>& materialIds,
                     bool isProcessDraw);
    // Distinct material type ids of the live direct placed materials, in order of first appearance.
    QList<QVariant> GetMaterialTypeIdListBySub() const;
    // This window type's series id, then those of the loaded nested models not yet listed.
    QList<QVariant> GetSeriesIdBySub() const;
    // Where each material type is used: series id -> material type id -> window type id -> texts.
    void GetSIdAndMtIdAndWtIdAndPosition(QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>>& map);
    // Removes what scripts produced for polylines: new elements are freed, stored ones marked deleted,
    // script formulas dropped.
    void SetMaterialFormulaSemiFinishedObsoleteByPolyline();
    // After loading: each sheet takes the polyline whose slab_material_id is its id as its region;
    // that polyline leaves the sub list (the sheet owns and draws it).
    void BindSlabMaterialRegions();

private:
    void GetMaterialBySub(QList<qav::entity::material::XMaterialEntity*>& records, qav::core::XInfo& info, int angle,
                          const QList<qav::entity::material::XMaterialType>& kinds,
                          const QList<QString>& materialIds, bool isProcessDraw, int left, int right,
                          QStringList& notConfigured);
};

} // namespace qav::entity::doorwindow
