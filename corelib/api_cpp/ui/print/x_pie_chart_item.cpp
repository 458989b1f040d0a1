// The pie chart item of the print designer.
#include "api_cpp/ui/print/x_pie_chart_item.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/ui/widget/x_pie_chart.h"

namespace qav::ui::print {

using qav::core::XDataTypeTool;
using qav::core::XEntityProperty;
using qav::core::XLanguage;
using qav::ui::custom::XPieChart;

// Puts an XPieChart widget on the designer's canvas and translates between it, the saved JSON and
// the rows of the property sheet. The chart itself holds the entries and drawing options; the item
// keeps no copy, so reads and writes go through m_chart. The constructor fills in samples, applies
// the inherited border values, connects the base class's change signals and only then loads the
// stored properties. SetProperty takes back the keys that ProPertyToJson writes, and also the
// "pcd_" keys that GetEntityProperty offers for single entries. Font and text colour go straight
// to the chart, while background and border travel through the style sheet.
XPieChartItem::XPieChartItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_chart(new XPieChart(QString()))
{
    setWidget(m_chart);
    // The samples add up to 1020, so their slices are about 12, 31 and 57 percent. Their titles
    // end in 1, 2 and 3 and therefore differ, which matters because titles serve as keys when the
    // entries are saved.
    QList<XPieChart::XPieChartData> samples;
    const double values[] = {120, 320, 580};
    for (int i = 0; i < 3; ++i) {
        XPieChart::XPieChartData sample;
        sample.title = XLanguage::Tr(104) + QString::number(i + 1);
        sample.value = values[i];
        samples.append(sample);
    }
    m_chart->SetData(samples);
    // The slots are called by hand because the inherited border values were set before the
    // connections below existed, so no signal will bring them to the chart.
    OnBorderWidthChanged(m_borderWidth);
    OnBorderColorChanged(m_borderColor);
    OnBorderStyleChanged(Qt::PenStyle(m_borderStyle));

    connect(this, &XBaseWidget::SendFontChanged, this, &XPieChartItem::OnFontChanged);
    connect(this, &XBaseWidget::SendFontColorChanged, this, &XPieChartItem::OnFontColorChanged);
    connect(this, &XBaseWidget::SendBackgroundColorChanged, this, &XPieChartItem::OnBackgroundColorChanged);
    connect(this, &XBaseWidget::SendBorderColorChanged, this, &XPieChartItem::OnBorderColorChanged);
    connect(this, &XBaseWidget::SendBorderWidthChanged, this, &XPieChartItem::OnBorderWidthChanged);
    connect(this, &XBaseWidget::SendBorderStyleChanged, this, &XPieChartItem::OnBorderStyleChanged);
    // Has to come after the connections, so that signals sent while stored values are applied
    // reach the slots. It also belongs in this constructor and not in the base's: a virtual call
    // made during base construction would not reach this class's SetProperty.
    UpdatePropertyByJson();
}

XPieChartItem::~XPieChartItem() = default;

// Changes one member of one entry on a copy of the chart's list and hands the whole list back at
// the end, so a refused key or title leaves the chart as it was. For example "pcd_value_2" splits
// into "pcd", "value" and "2" and sets the value of the third entry.
bool XPieChartItem::SetEntryProperty(const QString& key, const QVariant& value)
{
    // Empty parts are kept so that the count reflects the underscores: "pcd_value" gives two parts
    // and "pcd_value_1_2" gives four, and both are refused.
    const QStringList parts = key.split(QLatin1Char('_'), Qt::KeepEmptyParts);
    if (parts.size() != 3) {
        X_LOG_INFO << "SetProperty" << "参数数量错误";
        return false;
    }
    const int index = parts.at(2).toInt(); // 0 when it is no number
    QList<XPieChart::XPieChartData> data = m_chart->GetData();
    if (index < 0 || index >= data.size()) {
        X_LOG_INFO << "SetProperty" << "索引超出范围";
        return false;
    }
    // The non-const access detaches the list from any shared data. The loop below reads with at(),
    // which does not detach, so this reference stays valid until the list is handed back.
    XPieChart::XPieChartData& entry = data[index];
    if (parts.at(1) == QLatin1String("title")) {
        // The entries are stored under their titles: a title that another entry has would make
        // the two one entry at the next save.
        for (int i = 0; i < data.size(); ++i) {
            // The entry's own index is left out of the comparison, so setting a title to what it
            // already is succeeds.
            if (i != index && data.at(i).title == value.toString()) {
                X_LOG_INFO << "SetProperty" << "标题重复：" << value.toString();
                return false;
            }
        }
        entry.title = value.toString();
    } else if (parts.at(1) == QLatin1String("value")) {
        entry.value = value.toDouble();
    } else {
        entry.color.setNamedColor(value.toString());
    }
    m_chart->SetData(data);
    return true;
}

// The base class gets the key first, so a name that it accepts never reaches the chart. The result
// is false only for a name that neither knows or for a "pcd_" key that SetEntryProperty refuses.
bool XPieChartItem::SetProperty(const QString& key, const QVariant& value)
{
    if (XBaseWidget::SetProperty(key, value))
        return true;
    if (key.startsWith(QLatin1String("pcd_")))
        return SetEntryProperty(key, value);
    if (key == QLatin1String("pieChartData")) {
        // The value is a map from title to an object with "value" and "color", and it replaces the
        // chart's whole list. A value that is no map becomes an empty object and clears the
        // entries; an entry without "value" gets 0.
        const QJsonObject entries = QJsonObject::fromVariantMap(value.toMap());
        QList<XPieChart::XPieChartData> data;
        // A QJsonObject hands out its keys in key order, not in the order of insertion, so the
        // order of the slices has to come from this sorted list.
        for (const QString& title : qav::core::XJsonTool::GetJsonObjectSortList(entries)) {
            const QJsonObject stored = entries.value(title).toObject();
            XPieChart::XPieChartData entry;
            entry.title = title;
            entry.value = stored.value(QStringLiteral("value")).toDouble();
            entry.color.setNamedColor(stored.value(QStringLiteral("color")).toString());
            data.append(entry);
        }
        m_chart->SetData(data);
    } else if (key == QLatin1String("isDrawPercentage")) {
        m_chart->SetIsDrawPercentage(value.toBool());
    } else if (key == QLatin1String("isScalePosition")) {
        m_chart->SetScalePosition(value.toBool());
    } else if (key == QLatin1String("textDev")) {
        m_chart->SetTextDev(value.toInt());
    } else if (key == QLatin1String("percentageDev")) {
        m_chart->SetPercentageDev(value.toInt());
    } else if (key == QLatin1String("rectDev")) {
        m_chart->SetRectDev(value.toInt());
    } else {
        return false;
    }
    m_chart->update();
    return true;
}

// Continues the numbering where the base stopped and returns the next free number for a further
// subclass. If the base returns 12, the chart's properties take 12 to 17 and the result is 18.
int XPieChartItem::ProPertyToJson(QJsonObject& json)
{
    int sort = XBaseWidget::ProPertyToJson(json);
    QJsonObject entries;
    const QList<XPieChart::XPieChartData>& data = m_chart->GetData();
    for (int i = 0; i < data.size(); ++i) {
        // The title becomes the key, so the position has to be stored separately as "sort". The
        // "scale" is only written: SetProperty reads back value and colour but not the share.
        entries.insert(data.at(i).title, QJsonObject{{QStringLiteral("value"), data.at(i).value},
                                                     {QStringLiteral("scale"), data.at(i).ratio},
                                                     {QStringLiteral("color"), data.at(i).color.name(QColor::HexArgb)},
                                                     {QStringLiteral("sort"), i}});
    }
    AppendJsonProperty(json, QStringLiteral("pieChartData"), entries, sort++);
    AppendJsonProperty(json, QStringLiteral("isDrawPercentage"), m_chart->GetIsDrawPercentage(), sort++);
    AppendJsonProperty(json, QStringLiteral("isScalePosition"), m_chart->GetScalePosition(), sort++);
    AppendJsonProperty(json, QStringLiteral("textDev"), m_chart->GetTextDev(), sort++);
    AppendJsonProperty(json, QStringLiteral("percentageDev"), m_chart->GetPercentageDev(), sort++);
    AppendJsonProperty(json, QStringLiteral("rectDev"), m_chart->GetRectDev(), sort++);
    return sort;
}

void XPieChartItem::GetEntityProperty(QVector<XEntityProperty>& rows)
{
    XBaseWidget::GetEntityProperty(rows);
    rows.append(XEntityProperty({436, 925}, QStringLiteral("isDrawPercentage"), m_chart->GetIsDrawPercentage(), {},
                                false, 0, 0, QString()));
    rows.append(XEntityProperty({925, 249}, QStringLiteral("isScalePosition"), m_chart->GetScalePosition(),
                                {QStringLiteral("true饼图内，false标题后面")}, false, 0, 0, QString()));
    rows.append(XEntityProperty({QStringLiteral("文本到圆周的距离")}, QStringLiteral("textDev"), m_chart->GetTextDev(), {},
                                false, -999999, 999999, QString()));
    rows.append(XEntityProperty({QStringLiteral("百分比到圆周的距离")}, QStringLiteral("percentageDev"),
                                m_chart->GetPercentageDev(), {}, false, -999999, 999999, QString()));
    rows.append(XEntityProperty({QStringLiteral("绘制矩形向内偏移距离")}, QStringLiteral("rectDev"), m_chart->GetRectDev(),
                                {}, false, -999999, 999999, QString()));
    const QList<XPieChart::XPieChartData>& data = m_chart->GetData();
    for (int i = 0; i < data.size(); ++i) {
        // The number is the index from 0 that SetEntryProperty parses from the key, while the
        // sample titles count from 1. The sample whose title ends in 1 is thus edited through
        // "pcd_title_0".
        const QString number = QString::number(i);
        rows.append(XEntityProperty({XLanguage::Tr(254) + number}, QStringLiteral("pcd_title_") + number,
                                    data.at(i).title, {}, false, 1, 50, QString()));
        rows.append(XEntityProperty({XLanguage::Tr(134) + number}, QStringLiteral("pcd_value_") + number,
                                    data.at(i).value, {}, false, 0.0001, 99999999, QString()));
        rows.append(XEntityProperty({XLanguage::Tr(40) + number}, QStringLiteral("pcd_color_") + number,
                                    data.at(i).color, {}, false, 0, 0, QString()));
    }
}

void XPieChartItem::OnFontChanged(const QFont& font) { m_chart->setFont(font); }

void XPieChartItem::OnFontColorChanged(const QColor& color) { m_chart->SetTextColor(color); }

void XPieChartItem::OnBackgroundColorChanged(const QColor& color)
{
    SetStyleSheetProperty(QStringLiteral("QFrame"), QStringLiteral("background-color"), XDataTypeTool::GetRgba(color, true));
    UpdateStyleSheet();
}

void XPieChartItem::OnBorderColorChanged(const QColor& color)
{
    SetStyleSheetProperty(QStringLiteral("QFrame"), QStringLiteral("border-color"), XDataTypeTool::GetRgba(color, true));
    // QLabel derives from QFrame, so the QFrame rule also matches labels inside the chart. Their
    // own rule makes the border colour transparent, so that they do not show the chart's border.
    SetStyleSheetProperty(QStringLiteral("QLabel"), QStringLiteral("border-color"),
                          XDataTypeTool::GetRgba(Qt::transparent, true));
    UpdateStyleSheet();
}

void XPieChartItem::OnBorderWidthChanged(double width)
{
    // The style sheet gets whole pixels: a width of 0.4 becomes "0px" and draws no border, 1.5
    // becomes "2px".
    SetStyleSheetProperty(QStringLiteral("QFrame"), QStringLiteral("border-width"),
                          QString::number(qRound(width)) + QStringLiteral("px"));
    UpdateStyleSheet();
}

void XPieChartItem::OnBorderStyleChanged(Qt::PenStyle style)
{
    SetStyleSheetProperty(QStringLiteral("QFrame"), QStringLiteral("border-style"), XDataTypeTool::QtPenStyleToCssStyle(style));
    UpdateStyleSheet();
}

} // namespace qav::ui::print
