// The table item of the print designer.
#include "api_cpp/ui/print/x_table_item.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "api_cpp/tool/x_json_tool.h"
#include <QHeaderView>
#include <QTableWidget>

namespace qav::ui::print {

XTableItem::XTableItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_table(new QTableWidget), m_unitFont(QStringLiteral("宋体"))
{
    m_table->setMinimumSize(1, 1);
    m_table->verticalHeader()->hide();
    setWidget(m_table);
    connect(this, &XBaseWidget::SendFontChanged, m_table->horizontalHeader(), &QWidget::setFont);
    FollowColor(&XBaseWidget::SendBackgroundColorChanged, QStringLiteral("QTableWidget"),
                QStringLiteral("background-color"));
    FollowLines(QStringLiteral("QTableWidget"), false);
    FollowLines(QStringLiteral("QTableWidget::item"), true);
    UpdatePropertyByJson();
}

void XTableItem::ShowColumns()
{
    const QList<QString> keys = qav::core::XJsonTool::GetJsonObjectSortList(m_columns);
    m_table->setColumnCount(keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        const QJsonObject column = m_columns.value(keys.at(i)).toObject();
        m_table->setHorizontalHeaderItem(i, new QTableWidgetItem(column.value(QStringLiteral("title")).toString()));
        m_table->setColumnWidth(i, column.value(QStringLiteral("width")).toInt());
        m_table->setColumnHidden(i, column.value(QStringLiteral("hidden")).toBool());
    }
}

void XTableItem::ShowRows()
{
    m_table->setRowCount(qMin(m_rows, MAX_SHOWN_LINES));
    for (int row = 0; row < m_table->rowCount() && m_rowHeight > 0; ++row)
        m_table->setRowHeight(row, m_rowHeight);
}

bool XTableItem::SetProperty(const QString& key, const QVariant& value)
{
    if (XBaseWidget::SetProperty(key, value))
        return true;
    if (key == QLatin1String("headerHeight")) {
        m_headerHeight = value.toInt();
        m_table->horizontalHeader()->setFixedHeight(qMax(1, m_headerHeight));
    } else if (key == QLatin1String("rows")) {
        m_rows = qMax(0, value.toInt());
        ShowRows();
    } else if (key == QLatin1String("rowHeight")) {
        m_rowHeight = value.toInt();
        ShowRows();
    } else if (key == QLatin1String("autoZoom")) {
        m_autoZoom = value.toBool();
    } else if (key == QLatin1String("autoRow")) {
        m_autoRow = value.toBool();
    } else if (key == QLatin1String("pagingPtId")) {
        m_pagingPtId = value.toString();
    } else if (key == QLatin1String("columns")) {
        m_columns = QJsonObject::fromVariantMap(value.toMap());
        ShowColumns();
    } else if (key == QLatin1String("unitFont")) {
        qav::core::XDataTypeTool::JsonObjectToFont(m_unitFont, QJsonObject::fromVariantMap(value.toMap()));
        m_table->setFont(m_unitFont);
    } else if (SetEntryMember(m_columns, key, value,
                              {QStringLiteral("title"), QStringLiteral("width"), QStringLiteral("hidden"),
                               QStringLiteral("index")})) {
        ShowColumns();
    } else {
        return false;
    }
    return true;
}

int XTableItem::ProPertyToJson(QJsonObject& json)
{
    int sort = XBaseWidget::ProPertyToJson(json);
    QJsonObject unitFont;
    qav::core::XDataTypeTool::FontToJsonObject(unitFont, m_unitFont);
    AppendJsonProperty(json, QStringLiteral("headerHeight"), m_headerHeight, sort++);
    AppendJsonProperty(json, QStringLiteral("rows"), m_rows, sort++);
    AppendJsonProperty(json, QStringLiteral("rowHeight"), m_table->rowCount() > 0 ? m_table->rowHeight(0) : m_rowHeight,
                       sort++);
    AppendJsonProperty(json, QStringLiteral("autoZoom"), m_autoZoom, sort++);
    AppendJsonProperty(json, QStringLiteral("autoRow"), m_autoRow, sort++);
    AppendJsonProperty(json, QStringLiteral("pagingPtId"), m_pagingPtId, sort++);
    AppendJsonProperty(json, QStringLiteral("columns"), RenumberEntries(m_columns), sort++);
    AppendJsonProperty(json, QStringLiteral("unitFont"), unitFont, sort++);
    return sort;
}

} // namespace qav::ui::print
