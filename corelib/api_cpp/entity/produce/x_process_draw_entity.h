// A process drawing: the production record of one door/window instance inside a batch.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QList>

namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
} // namespace qav::entity::customer

namespace qav::entity::doorwindow {
class XDoorWindowEntity;
} // namespace qav::entity::doorwindow

namespace qav::entity::produce {

class XBatchEntity;
class XProcessDrawParamValueEntity;

// Which instance is made and how many left- and right-hand pieces; it owns the instance it makes
// and a batch loaded with it, and refers to the batch and engineering job that hold it.
class QAV_CORE_API XProcessDrawEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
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
    // Copies the row and both parent links; the held batch and the instance are not copied.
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
    // The parent batch's project, else the held batch's; null when none. (The instance is not
    // asked: it asks its drawing, which would go round in a circle.)
    qav::entity::customer::XProjectEntity* GetParentByProject() const;

    // Writes the row; false with the store's message when refused.
    bool Save(qav::core::XInfo& info) override;

    // The drawing's values of window type parameters (owned, in stored order); the evaluation of
    // the instance's window type takes them over the instance's values.
    QList<XProcessDrawParamValueEntity*>& GetParamValueList() { return paramValues_; }
    // Takes ownership of the given value (null included, which readers pass over).
    void AppendParamValue(XProcessDrawParamValueEntity* value) { paramValues_.append(value); }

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
};

} // namespace qav::entity::produce
