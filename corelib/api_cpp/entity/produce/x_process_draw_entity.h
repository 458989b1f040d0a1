// A process drawing: the production record of one door/window instance inside a batch.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::customer {
class XEnterpriseEntity;
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::doorwindow {
class XDoorWindowEntity;
} // namespace qav::entity::doorwindow

namespace qav::entity::material {
class XMaterialEntity;
} // namespace qav::entity::material

namespace qav::entity::jxc {
class XInStorageItemEntity;
} // namespace qav::entity::jxc

namespace qav::entity::produce {

class XBatchEntity;
class XProcessDrawImgEntity;
class XProcessDrawParamValueEntity;
class XSemiFinishedEntity;

// Which instance is made and how many left- and right-hand pieces; it owns the instance it makes
// and a batch loaded with it, and refers to the batch and engineering job that hold it.
class QAV_CORE_API XProcessDrawEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("OwnerProperties", "batch_id:XBatchEntity")
    Q_CLASSINFO("FreeProperties", "door_window_id")
    Q_PROPERTY(QString enterprise_id READ GetEnterpriseId WRITE SetEnterpriseId)
    Q_PROPERTY(QString batch_id READ GetBatchId WRITE SetBatchId)
    Q_PROPERTY(QString door_window_id READ GetDoorWindowId WRITE SetDoorWindowId)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)
    Q_PROPERTY(int right_symmetric_amound READ GetRightSymmetricAmound WRITE SetRightSymmetricAmound)
    Q_PROPERTY(QString make_craft READ GetMakeCraft WRITE SetMakeCraft)
    Q_PROPERTY(QString install_craft READ GetInstallCraft WRITE SetInstallCraft)
    Q_PROPERTY(int sort READ GetSort WRITE SetSort)
    Q_PROPERTY(double unit_area READ GetUnitArea WRITE SetUnitArea)
    // The drawing's number text, read by the stock queries.
    Q_PROPERTY(QString number READ GetNumber WRITE SetNumber)

public:
    XProcessDrawEntity();
    XProcessDrawEntity(const QString& enterpriseId, const QString& batchId, const QString& doorWindowId,
                       const QString& name);
    // Copies the row and both parent links, clones the instance (whose parent drawing becomes the
    // copy), the pictures, parameter values and materials; the held batch and stock lines are not copied.
    XProcessDrawEntity(const XProcessDrawEntity& other);
    XProcessDrawEntity& operator=(const XProcessDrawEntity&) = delete;
    ~XProcessDrawEntity() override;
    XProcessDrawEntity* Clone() override { return new XProcessDrawEntity(*this); }

    Q_INVOKABLE const QString& GetEnterpriseId() const { return enterpriseId_; }
    Q_INVOKABLE XProcessDrawEntity& SetEnterpriseId(const QString& value);
    Q_INVOKABLE const QString& GetBatchId() const { return batchId_; }
    Q_INVOKABLE XProcessDrawEntity& SetBatchId(const QString& value);
    Q_INVOKABLE const QString& GetDoorWindowId() const { return doorWindowId_; }
    Q_INVOKABLE XProcessDrawEntity& SetDoorWindowId(const QString& value);
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE XProcessDrawEntity& SetAmound(int value);
    Q_INVOKABLE int GetRightSymmetricAmound() const { return rightSymmetricAmound_; }
    Q_INVOKABLE XProcessDrawEntity& SetRightSymmetricAmound(int value);
    Q_INVOKABLE const QString& GetMakeCraft() const { return makeCraft_; }
    Q_INVOKABLE XProcessDrawEntity& SetMakeCraft(const QString& value);
    Q_INVOKABLE const QString& GetInstallCraft() const { return installCraft_; }
    Q_INVOKABLE XProcessDrawEntity& SetInstallCraft(const QString& value);
    Q_INVOKABLE int GetSort() const { return sort_; }
    Q_INVOKABLE XProcessDrawEntity& SetSort(int value);
    Q_INVOKABLE double GetUnitArea() const { return unitArea_; }
    Q_INVOKABLE XProcessDrawEntity& SetUnitArea(double value);
    Q_INVOKABLE const QString& GetNumber() const { return number_; }
    Q_INVOKABLE XProcessDrawEntity& SetNumber(const QString& value);

    // The batch whose drawing list holds this drawing, and the engineering job that took it (not owned).
    XBatchEntity* GetParentBatch() const { return parentBatch_; }
    void SetParentBatch(XBatchEntity* batch) { parentBatch_ = batch; }
    qav::entity::customer::XEngineeringEntity* GetParentEngineering() const { return parentEngineering_; }
    void SetParentEngineering(qav::entity::customer::XEngineeringEntity* engineering) { parentEngineering_ = engineering; }
    // A batch loaded with the drawing: owned; a new one frees the old.
    XBatchEntity* GetBatchEntity() const { return batch_; }
    XProcessDrawEntity& SetBatchEntity(XBatchEntity* batch);
    // The instance the drawing makes: owned; it learns this drawing as its parent process drawing.
    qav::entity::doorwindow::XDoorWindowEntity* GetDoorWindowEntity() const { return doorWindow_; }
    XProcessDrawEntity& SetDoorWindowEntity(qav::entity::doorwindow::XDoorWindowEntity* doorWindow);

    // The parent engineering job; else the instance's held, then parent, engineering job; else null.
    qav::entity::customer::XEngineeringEntity* GetEngineeringEntity() const;
    // The first project reached through the parent batch, the parent engineering job or the held
    // batch (its parent, then its loaded project); null when none.
    qav::entity::customer::XProjectEntity* GetProjectEntity() const;
    // As above, but the last fallback is the instance's own engineering links instead of the held
    // batch's loaded project. The instance's lookups fall back to this drawing; asking only its
    // engineering links breaks that circle, so a drawing linked to nothing answers null.
    qav::entity::customer::XProjectEntity* GetParentByProject() const;
    qav::entity::customer::XEnterpriseEntity* GetParentByEnterprise() const;
    // "project-batch-drawing", leaving out the parts that are not linked.
    QString GetNameAndParent() const;
    // The semi-finished good of that id placed on the instance's window type; null when none.
    XSemiFinishedEntity* GetSemiFinishedEntity(const QString& id) const;

    // The quantity made: left + right pieces of a symmetric window type, else the right count
    // alone; 0 (with a log line) while the instance or its window type is not loaded.
    int GetAmoundByWindowType() const;
    // Left + right pieces, whatever the window type.
    int GetSymmetricAmound() const { return amound_ + rightSymmetricAmound_; }

    // Merges the entries of `list` that are one material (same id, type and size text ("specs"),
    // and with `bySemiFinished` the same semi-finished good) into the first of each group, summing
    // counts, positions and drawing sorts; the merged duplicates are deleted. Order of first
    // occurrence is kept.
    static void MergeMaterial(QList<qav::entity::material::XMaterialEntity*>& list, bool bySemiFinished);

    // A text the semi-finished goods view keeps on the drawing; not stored, not copied.
    const QString& GetSpecsFormulaResult() const { return specsFormulaResult_; }
    XProcessDrawEntity& SetSpecsFormulaResult(const QString& value)
    {
        specsFormulaResult_ = value;
        return *this;
    }

    // Stock of one semi-finished good made for this drawing: the confirmed in-storage amounts, and
    // the confirmed out-storage amounts of those entries; lines whose document is not loaded are
    // left out (with a log line). The running sum is truncated after each addition.
    int GetInStorageAmoundBySemiFinished(const QString& semiFinishedId) const;
    int GetOutStorageAmoundBySemiFinished(const QString& semiFinishedId) const;
    // "name(remark)=value" of every window-type parameter of `instance`, ","-separated: the
    // drawing's own value over the instance's over the default; "" without a window type.
    QString GetParamValueByStr(qav::entity::doorwindow::XDoorWindowEntity* instance) const;

    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    QMenu* GetMenu(QWidget* parent) const override;
    int GetViewCommandType() const override { return 208; }
    void ToString(qav::core::XInfo& info) override;
    // The row, the parameter values and the pictures in one transaction; the database's outcome.
    // A drawing marked for deletion takes its pictures (rows, then files once committed) and
    // parameter values with it. Pictures already deleted are passed over.
    bool Save(qav::core::XInfo& info) override;
    int GetDelCommandType() const override { return 207; }
    // Template type 7, the process drawing.
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;
    void GetDefPrintPropertyList(qav::entity::print::XPrintTemplateEntity* printTemplate, int layout) override;

    // The drawing's values of window type parameters (owned, in stored order); the evaluation of
    // the instance's window type takes them over the instance's values.
    QList<XProcessDrawParamValueEntity*>& GetParamValueList() { return paramValues_; }
    // Take ownership; null is not taken.
    void AppendParamValue(XProcessDrawParamValueEntity* value);
    void AppendProcessDrawImg(XProcessDrawImgEntity* img);
    void AppendInStorageItem(qav::entity::jxc::XInStorageItemEntity* item);
    // Each setter deletes the elements held before that the given list does not hold again.
    void SetParamValueList(const QList<XProcessDrawParamValueEntity*>& values);
    QList<XProcessDrawImgEntity*>& GetProcessDrawImgList() { return imgs_; }
    void SetProcessDrawImgList(const QList<XProcessDrawImgEntity*>& imgs);
    // The stock entries of the semi-finished goods made for this drawing (owned).
    QList<qav::entity::jxc::XInStorageItemEntity*>& GetInStorageItemList() { return inStorageItems_; }
    void SetInStorageItemList(const QList<qav::entity::jxc::XInStorageItemEntity*>& items);
    // The materials the views computed for the drawing (owned).
    QList<qav::entity::material::XMaterialEntity*>& GetMaterialList() { return materials_; }
    void SetMaterialList(const QList<qav::entity::material::XMaterialEntity*>& materials);

private:
    void InitCaption();

    QString enterpriseId_ = qav::core::NULL_STRING;
    QString batchId_ = qav::core::NULL_STRING;
    QString doorWindowId_ = qav::core::NULL_STRING;
    int amound_ = 0;
    int rightSymmetricAmound_ = 0;
    QString makeCraft_;
    QString installCraft_;
    int sort_ = 0;
    double unitArea_ = 0;
    QString number_;
    XBatchEntity* parentBatch_ = nullptr;                                       // not owned
    qav::entity::customer::XEngineeringEntity* parentEngineering_ = nullptr;    // not owned
    XBatchEntity* batch_ = nullptr;                                             // owned
    qav::entity::doorwindow::XDoorWindowEntity* doorWindow_ = nullptr;          // owned
    QList<XProcessDrawParamValueEntity*> paramValues_; // owned
    QList<XProcessDrawImgEntity*> imgs_; // owned
    QList<qav::entity::jxc::XInStorageItemEntity*> inStorageItems_; // owned
    QList<qav::entity::material::XMaterialEntity*> materials_; // owned
    QString specsFormulaResult_;
};

} // namespace qav::entity::produce
