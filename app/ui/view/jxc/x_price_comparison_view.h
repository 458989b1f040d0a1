// The quotations of one material, side by side.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

namespace qav::ui::view {

// The quotations of one material with one parameter value, side by side. This form opens the tab
// (view type 832, keyed by the material id followed by the parameter) and holds the handed-over
// inquiry ids; the comparison table is built by the view's own work.
class XPriceComparisonView : public XBaseView
{
    Q_OBJECT
public:
    // No parent: the view dock takes it.
    XPriceComparisonView(const QString& materialId, const QString& materialParam, const QList<QVariant>& piList);
    ~XPriceComparisonView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    const QString& GetMaterialId() const { return materialId; }
    const QString& GetMaterialParam() const { return materialParam; }
    const QList<QVariant>& GetPiList() const { return piList; }

private:
    QString materialId;
    QString materialParam;
    QList<QVariant> piList;
};

} // namespace qav::ui::view
