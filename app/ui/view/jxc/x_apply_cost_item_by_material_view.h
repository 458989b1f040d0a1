// The cost-application lines of one material.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>

namespace qav::entity::jxc {
class XApplyCostItemEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// The cost-application lines that requested one material, newest application first, with price,
// subtotal and the quantities already taken into storage against them, submitted and approved,
// in the material type's base unit. Read-only.
class XApplyCostItemByMaterialView : public XBaseView
{
    Q_OBJECT
public:
    XApplyCostItemByMaterialView(const QString& materialId, QWidget* parent);
    ~XApplyCostItemByMaterialView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    const QList<qav::entity::jxc::XApplyCostItemEntity*>& GetLines() const { return lines_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Paging();

private:
    QString materialId_;
    QList<qav::entity::jxc::XApplyCostItemEntity*> lines_; // owned
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
