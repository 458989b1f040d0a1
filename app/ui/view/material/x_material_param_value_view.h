// The parameter values of one material of the enterprise's catalogue.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

class QHBoxLayout;

namespace qav::core {
class XBaseEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialTypeEntity;
}
namespace qav::service::material {
class XMaterialParamService;
class XMaterialParamValueService;
class XMaterialService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// One row per parameter of the material's type; fixed parameters take the material's own value.
// The view keeps the material's id and finds the material in the enterprise's list on every use,
// so a list reloaded elsewhere never leaves it holding a freed material.
class XMaterialParamValueView : public XBaseView
{
    Q_OBJECT
public:
    // The material stays the enterprise's; only its id is kept.
    XMaterialParamValueView(qav::core::XBaseEntity* material, QWidget* parent);
    ~XMaterialParamValueView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table; }
    // The material of the kept id in the enterprise's list; null when it is gone.
    qav::entity::material::XMaterialEntity* GetMaterial() const;

public slots:
    void Save() override;

private slots:
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    qav::entity::material::XMaterialTypeEntity* GetMaterialType() const;
    void Fill();

    QString materialId;
    QHBoxLayout* mainLayout = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table = nullptr;
    qav::service::material::XMaterialService* materialService;
    qav::service::material::XMaterialParamService* materialParamService;
    qav::service::material::XMaterialParamValueService* materialParamValueService;
};

} // namespace qav::ui::view
