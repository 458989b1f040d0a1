// The pie chart item of the print designer.
#include "api_cpp/ui/print/x_pie_chart_item.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/ui/widget/x_pie_chart.h"

namespace qav::ui::print {

using qav::ui::custom::XPieChart;

XPieChartItem::XPieChartItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_chart(new XPieChart)
{
    m_chart->setMinimumSize(1, 1);
    setWidget(m_chart);
    connect(this, &XBaseWidget::SendFontChanged, m_chart, &QWidget::setFont);
    FollowColor(&XBaseWidget::SendFontColorChanged, QStringLiteral("QFrame"), QStringLiteral("color"));
    FollowColor(&XBaseWidget::SendBackgroundColorChanged, QStringLiteral("QFrame"), QStringLiteral("background-color"));
    FollowLines(QStringLiteral("QFrame"), false);
    UpdatePropertyByJson();
}

bool XPieChartItem::SetSliceProperty(const QString& key, const QVariant& value)
{
    const QStringList parts = key.split(QLatin1Char('_'));
    if (parts.size() != 3) {
        X_LOG_INFO << "SetProperty" << "参数数量错误";
        return false;
    }
    bool isNumber = false;
    const int index = parts.at(2).toInt(&isNumber);
    QList<XPieChart::XPieChartData> data = m_chart->GetData();
    if (!isNumber || index < 0 || index >= data.size()) {
        X_LOG_INFO << "SetProperty" << "索引超出范围";
        return false;
    }
    XPieChart::XPieChartData& slice = data[index];
    if (parts.at(1) == QLatin1String("title"))
        slice.title = value.toString();
    else if (parts.at(1) == QLatin1String("value"))
        slice.value = value.toDouble();
    else if (parts.at(1) == QLatin1String("color"))
        slice.color = QColor(value.toString());
    else
        return false;
    m_chart->SetData(data);
    return true;
}

bool XPieChartItem::SetProperty(const QString& key, const QVariant& value)
{
    if (XBaseWidget::SetProperty(key, value))
        return true;
    if (key == QLatin1String("isDrawPercentage"))
        m_isDrawPercentage = value.toBool();
    else if (key == QLatin1String("isScalePosition"))
        m_isScalePosition = value.toBool();
    else if (key == QLatin1String("textDev"))
        m_textDev = value.toInt();
    else if (key == QLatin1String("percentageDev"))
        m_percentageDev = value.toInt();
    else if (key == QLatin1String("rectDev"))
        m_rectDev = value.toInt();
    else if (key.startsWith(QLatin1String("pcd_")))
        return SetSliceProperty(key, value);
    else
        return false;
    return true;
}

int XPieChartItem::ProPertyToJson(QJsonObject& json)
{
    int sort = XBaseWidget::ProPertyToJson(json);
    QJsonObject slices;
    const QList<XPieChart::XPieChartData>& data = m_chart->GetData();
    for (int k = 0; k < data.size(); ++k) {
        slices.insert(data.at(k).title, QJsonObject{{QStringLiteral("value"), data.at(k).value},
                                                    {QStringLiteral("scale"), data.at(k).scale},
                                                    {QStringLiteral("color"), data.at(k).color.name(QColor::HexArgb)},
                                                    {QStringLiteral("sort"), k}});
    }
    AppendJsonProperty(json, QStringLiteral("pieChartData"), slices, sort++);
    AppendJsonProperty(json, QStringLiteral("isDrawPercentage"), m_isDrawPercentage, sort++);
    AppendJsonProperty(json, QStringLiteral("isScalePosition"), m_isScalePosition, sort++);
    AppendJsonProperty(json, QStringLiteral("textDev"), m_textDev, sort++);
    AppendJsonProperty(json, QStringLiteral("percentageDev"), m_percentageDev, sort++);
    AppendJsonProperty(json, QStringLiteral("rectDev"), m_rectDev, sort++);
    return sort;
}

} // namespace qav::ui::print
