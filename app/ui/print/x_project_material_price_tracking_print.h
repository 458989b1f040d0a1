// The project material price tracking report form.
#pragma once
#include "api_cpp/other/x_draw_histogram.h"
#include "api_cpp/ui/print/x_base_print.h"
#include <QList>
#include <QMap>
#include <QPointF>
#include <QString>
#include <QVector>

namespace qav::ui::print {

// How the prices of chosen materials developed, one material a page: a bar per purchase price
// (eight to a chart row, two rows at most used) and a line through the bar tops of each row.
class XProjectMaterialPriceTrackingPrint : public qav::core::XBasePrint
{
    Q_OBJECT
public:
    // `priceMap`: material id to its price entries; `materialIdList`: page k shows the k-th id.
    XProjectMaterialPriceTrackingPrint(const QMap<QString, QList<qav::core::X_DRAW_HISTOGRAM>>& priceMap,
                                       const QList<QString>& materialIdList);
    ~XProjectMaterialPriceTrackingPrint() override;

    // One page per material id; false with 10064 when there is none.
    bool InitData(qav::core::XInfo& info) override;
    void Draw(QPrinter* printer, QPainter& painter, int page) override;

private:
    // Draws entries [from, to) as one chart row whose base line lies at `base`, bars up to `v` high.
    void DrawChartRow(QPainter& painter, const QList<qav::core::X_DRAW_HISTOGRAM>& entries, int from, int to,
                      double base, double v, double max, double valueTop, double nameTop, double secondTop);

    QMap<QString, QList<qav::core::X_DRAW_HISTOGRAM>> priceMap_;
    QVector<QPointF> linePoints_;
    QList<QString> materialIds_;
};

} // namespace qav::ui::print
