// The pie chart item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_widget.h"

namespace qav::ui::custom {
class XPieChart;
}

namespace qav::ui::print {

// A pie chart whose entries are edited in the property sheet ("pcd_title_i", "pcd_value_i",
// "pcd_color_i") or, for a bound item, filled from the printed entity; shows three samples at first.
class QAV_CORE_API XPieChartItem : public XBaseWidget
{
    Q_OBJECT

public:
    XPieChartItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);
    ~XPieChartItem() override;

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;
    qav::ui::custom::XPieChart* GetChart() const { return m_chart; }

private slots:
    void OnFontChanged(const QFont& font);
    void OnFontColorChanged(const QColor& color);
    void OnBackgroundColorChanged(const QColor& color);
    void OnBorderColorChanged(const QColor& color);
    void OnBorderWidthChanged(double width);
    void OnBorderStyleChanged(Qt::PenStyle style);

private:
    // "pcd_<title|value|color>_<entry index>": one member of one entry.
    bool SetEntryProperty(const QString& key, const QVariant& value);

    qav::ui::custom::XPieChart* m_chart; // owned by the proxy
};

} // namespace qav::ui::print
