// The quotations of one material, side by side.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QVariant>

namespace qav::ui::custom {
class XStackedChart;
}

namespace qav::ui::view {

// Every supplier quotation of one material with one parameter group, found in the inquiries the
// price book hands over, as bars in time order, eight to a chart; a double-click on a bar opens
// the inquiry that holds the quotation.
class XPriceComparisonView : public XBaseView
{
    Q_OBJECT
public:
    // `piList` holds the inquiries (as QObject pointers, with their lines and replies), which stay
    // the sender's and are read only while the view builds. No parent: the view dock takes it.
    XPriceComparisonView(const QString& materialId, const QString& materialParam, const QList<QVariant>& piList);
    ~XPriceComparisonView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;

    const QString& GetMaterialId() const { return materialId; }
    const QString& GetMaterialParam() const { return materialParam; }
    const QList<QVariant>& GetPiList() const { return piList; }
    const QList<qav::ui::custom::XStackedChart*>& GetCharts() const { return charts; }

public slots:
    void PageJump(const QString& key);

private:
    QString materialId;
    QString materialParam;
    QList<QVariant> piList;
    QList<qav::ui::custom::XStackedChart*> charts; // children of the view
};

} // namespace qav::ui::view
