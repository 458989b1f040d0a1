// The table item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_widget.h"

class QTableWidget;

namespace qav::ui::print {

// A table whose columns are fields of the printed entity's list; shows the header and empty rows.
class QAV_CORE_API XTableItem : public XBaseWidget
{
    Q_OBJECT

public:
    XTableItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    QTableWidget* GetTable() const { return m_table; }

private:
    // Shows the columns in their "sort" order with their titles, widths and hidden flags.
    void ShowColumns();
    // Shows min(rows, MAX_SHOWN_LINES) rows of the row height.
    void ShowRows();

    QTableWidget* m_table; // owned by the proxy
    int m_headerHeight = 0;
    int m_rows = 0;
    int m_rowHeight = 0;
    bool m_autoZoom = false;
    bool m_autoRow = false;
    QString m_pagingPtId;
    QJsonObject m_columns;
    QFont m_unitFont;
};

} // namespace qav::ui::print
