// The image-table item of the print designer.
#include "api_cpp/ui/print/x_image_item.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/tool/x_json_tool.h"
#include <QHeaderView>
#include <QIcon>
#include <QTableWidget>

namespace qav::ui::print {

XImageItem::XImageItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view)
    : XBaseWidget(entity, view), m_table(new QTableWidget(0, 1))
{
    m_table->setMinimumSize(1, 1);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setIconSize(QSize(20, 20));
    setWidget(m_table);
    FollowLines(QStringLiteral("QTableWidget"), false);
    FollowLines(QStringLiteral("QTableWidget::item"), true);
    UpdatePropertyByJson();
}

void XImageItem::ShowRows()
{
    const QList<QString> keys = qav::core::XJsonTool::GetJsonObjectSortList(m_rows);
    m_table->setRowCount(keys.size());
    for (int i = 0; i < keys.size(); ++i) {
        const QJsonObject row = m_rows.value(keys.at(i)).toObject();
        auto* cell = new QTableWidgetItem;
        if (qav::entity::print::XPrintWidgetEntity::GetIsImg(keys.at(i)))
            cell->setIcon(QIcon(QStringLiteral(":/img/placeholder.png")));
        else
            cell->setText(row.value(QStringLiteral("title")).toString());
        cell->setData(Qt::UserRole + 2, row.value(QStringLiteral("sort")).toInt());
        for (int column = 0; column < m_table->columnCount(); ++column)
            m_table->setItem(i, column, column == 0 ? cell : cell->clone());
        m_table->setRowHidden(i, row.value(QStringLiteral("hidden")).toBool());
    }
}

bool XImageItem::SetProperty(const QString& key, const QVariant& value)
{
    if (XBaseWidget::SetProperty(key, value))
        return true;
    if (key == QLatin1String("rows")) {
        m_rows = QJsonObject::fromVariantMap(value.toMap());
    } else if (key == QLatin1String("rowCount")) {
        m_rowCount = qMax(1, value.toInt());
        return true;
    } else if (key == QLatin1String("colCount")) {
        m_colCount = qMax(1, value.toInt());
        m_table->setColumnCount(qMin(m_colCount, MAX_SHOWN_LINES));
    } else if (key == QLatin1String("pagingPtId")) {
        m_pagingPtId = value.toString();
        return true;
    } else if (!SetEntryMember(m_rows, key, value,
                               {QStringLiteral("title"), QStringLiteral("hidden"), QStringLiteral("index"),
                                QStringLiteral("font"), QStringLiteral("alignment")})) {
        return false;
    }
    ShowRows();
    return true;
}

int XImageItem::ProPertyToJson(QJsonObject& json)
{
    int sort = XBaseWidget::ProPertyToJson(json);
    AppendJsonProperty(json, QStringLiteral("rows"), RenumberEntries(m_rows), sort++);
    AppendJsonProperty(json, QStringLiteral("rowCount"), m_rowCount, sort++);
    AppendJsonProperty(json, QStringLiteral("colCount"), m_colCount, sort++);
    AppendJsonProperty(json, QStringLiteral("pagingPtId"), m_pagingPtId, sort++);
    return sort;
}

} // namespace qav::ui::print
