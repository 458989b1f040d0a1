// The project material price tracking report form.
#pragma once
#include "api_cpp/other/x_draw_histogram.h"
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
#include <QMap>
#include <QString>

namespace qav::ui::print {

// How the prices of chosen materials developed, one material a page. This form keeps the price
// entries the tracking view hands over, names the report and counts its pages; the charts are
// drawn by the report's own work.
class XProjectMaterialPriceTrackingPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // `priceMap`: material id to its price entries; `materialIdList`: page k shows the k-th id.
    XProjectMaterialPriceTrackingPrint(const QMap<QString, QList<qav::core::X_DRAW_HISTOGRAM>>& priceMap,
                                       const QList<QString>& materialIdList);
    ~XProjectMaterialPriceTrackingPrint() override;

    // False (with a message) when there is no material to print.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    QMap<QString, QList<qav::core::X_DRAW_HISTOGRAM>> priceMap_;
    QList<QString> materialIds_;
};

} // namespace qav::ui::print
