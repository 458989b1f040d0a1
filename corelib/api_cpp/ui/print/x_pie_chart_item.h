// The pie chart item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_widget.h"

namespace qav::ui::custom {
class XPieChart;
}

namespace qav::ui::print {

// A pie chart bound to a list-valued property of slices; its options tell the print form how to draw.
class QAV_CORE_API XPieChartItem : public XBaseWidget
{
    Q_OBJECT

public:
    XPieChartItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    qav::ui::custom::XPieChart* GetChart() const { return m_chart; }

private:
    // "pcd_<title|value|color>_<slice number>": one member of one slice.
    bool SetSliceProperty(const QString& key, const QVariant& value);

    qav::ui::custom::XPieChart* m_chart; // owned by the proxy
    bool m_isDrawPercentage = false;
    bool m_isScalePosition = false;
    int m_textDev = 0;
    int m_percentageDev = 0;
    int m_rectDev = 0;
};

} // namespace qav::ui::print
