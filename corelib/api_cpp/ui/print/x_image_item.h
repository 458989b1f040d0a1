// The image-table item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_widget.h"

class QTableWidget;

namespace qav::ui::print {

// A grid of pictures of the printed entity's list; each cell shows the caption rows of one entity.
class QAV_CORE_API XImageItem : public XBaseWidget
{
    Q_OBJECT

public:
    XImageItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    QTableWidget* GetTable() const { return m_table; }

private:
    // Shows the caption rows in their "sort" order; image rows show a 20 x 20 picture.
    void ShowRows();

    QTableWidget* m_table; // owned by the proxy
    int m_rowCount = 1;
    int m_colCount = 1;
    QString m_pagingPtId;
    QJsonObject m_rows;
};

} // namespace qav::ui::print
