// The extension units of one material.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

class QHBoxLayout;
namespace qav::entity::material {
class XMaterialEntity;
class XMaterialExtendUnitEntity;
}
namespace qav::service::material {
class XMaterialService;
class XMaterialExtendUnitService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Lists, adds, edits and deletes the extension units of one material (view type 421), each with its
// rate to the base unit of the material's type and the result text "1box=12piece". Adding saves at
// once; edits and deletions wait for Save, which needs privilege 402 and refuses to delete a unit
// that records still count in. The enterprise's catalogue takes the saved units.
class XMaterialExtendUnitView : public XBaseView
{
    Q_OBJECT
public:
    // Takes over `entity` (the material).
    XMaterialExtendUnitView(qav::core::XBaseEntity* entity, QWidget* parent);
    ~XMaterialExtendUnitView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    qav::entity::material::XMaterialEntity* GetMaterial() const { return material_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Save() override;
    void Paging();
    void Add();
    void Del(const QList<QVariant>& ids);
    void PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value);

private:
    QString ResultText(const qav::entity::material::XMaterialExtendUnitEntity* unit) const;
    QString BaseUnit() const;

    qav::entity::material::XMaterialEntity* material_ = nullptr; // owned
    QHBoxLayout* layout_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    qav::service::material::XMaterialService& materialService_;
    qav::service::material::XMaterialExtendUnitService& unitService_;
};

} // namespace qav::ui::view
