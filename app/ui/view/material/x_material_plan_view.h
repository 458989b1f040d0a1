// The material plan of one engineering job or one production batch.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

class QVBoxLayout;

namespace qav::entity::customer {
class XEngineeringEntity;
class XProjectEntity;
}
namespace qav::entity::material {
class XMaterialPlanEntity;
}
namespace qav::entity::produce {
class XBatchEntity;
}
namespace qav::service::material {
class XMaterialPlanService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// One read-only table of the plan lines (name, code, amount, unit, unit price, subtotal, remark)
// and their total. A row sends its material to a cost application, opens the sheet details or the
// bar optimisation; the plan prints with the template chosen in the table's drop-down.
class XMaterialPlanView : public XBaseView
{
    Q_OBJECT
public:
    // Each takes over its entity.
    XMaterialPlanView(qav::entity::customer::XEngineeringEntity* engineering, QWidget* parent);
    XMaterialPlanView(qav::entity::produce::XBatchEntity* batch, QWidget* parent);
    ~XMaterialPlanView() override;

    qav::entity::customer::XEngineeringEntity* GetEngineering() const { return engineering; }
    qav::entity::produce::XBatchEntity* GetBatch() const { return batch; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    const QString& GetTemplateId() const { return templateId; }
    bool InitUiAndData(qav::core::XInfo& info) override;
    void Print() override;

public slots:
    void OnOperationBtnClicked(const QString& btnName, const QList<QVariant>& ids);
    void TemplateChosen(const QString& title, const QVariant& value);

private:
    const QList<qav::entity::material::XMaterialPlanEntity*>& Lines() const;
    int SettingType() const { return batch ? 256 : 255; }

    qav::entity::customer::XProjectEntity* project = nullptr; // the enterprise's
    qav::entity::customer::XEngineeringEntity* engineering = nullptr;
    qav::entity::produce::XBatchEntity* batch = nullptr;
    QString templateId;
    QVBoxLayout* mainLayout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    qav::service::material::XMaterialPlanService* materialPlanService;
};

} // namespace qav::ui::view
