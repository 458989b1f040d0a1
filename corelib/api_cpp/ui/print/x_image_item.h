// The image table item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_widget.h"

class QTableWidget;
class QTableWidgetItem;

namespace qav::ui::print {

class XImageItemDelegate;

// A grid of cards, one per entity of a list property of the printed entity: each card (a block)
// is a column of cells, a picture or a line of text each; "colCount" columns of "rowCount" blocks.
class QAV_CORE_API XImageItem : public XBaseWidget
{
    Q_OBJECT

public:
    // Data roles of a cell of the first block.
    static constexpr int KEY_ROLE = Qt::UserRole + 1;
    static constexpr int INDEX_ROLE = Qt::UserRole + 2;
    static constexpr int HIDDEN_ROLE = Qt::UserRole + 4;
    static constexpr int FONT_ROLE = Qt::UserRole + 5;
    static constexpr int ALIGNMENT_ROLE = Qt::UserRole + 6;

    XImageItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);
    ~XImageItem() override;

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;

    // Cells per block.
    int GetPwCount() const { return m_pwCount; }
    int GetRowCount() const { return m_rowCount; }
    int GetColCount() const { return m_colCount; }
    QTableWidget* GetTable() const { return m_table; }
    XImageItemDelegate* GetDelegate() const { return m_delegate; }
    // How many times the grid was laid out (the layout is skipped when nothing changes).
    int GetLayoutCount() const { return m_layoutCount; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private slots:
    void OnBorderColorChanged(const QColor& color);
    void OnBorderWidthChanged(double width);
    void OnBorderStyleChanged(Qt::PenStyle style);
    void OnGridlineColorChanged(const QColor& color);
    void OnGridlineWidthChanged(double width);
    void OnGridlineStyleChanged(Qt::PenStyle style);

private:
    // Lays the blocks out over the item's rectangle; grows the item first when it is too small.
    void UpdateTableRowHeight();
    // The row of the first block whose cell key is `key`, or -1.
    int FindCell(const QString& key) const;
    bool SetCellProperty(const QString& key, const QVariant& value);
    // Gives `item` the font (in points, for the role) and its shown pixel size.
    void SetCellFont(QTableWidgetItem* item, const QFont& font) const;
    // A label with the placeholder picture scaled into `size`, centred, in the cell.
    void SetPlaceholder(int row, int column, const QSize& size);
    bool IsPictureCell(const QTableWidgetItem* item) const;
    int ShownBlocks() const;
    int ShownColumns() const;

    QTableWidget* m_table; // owned by the proxy
    QString m_placeholderPath = QStringLiteral(":/img/placeholder.png");
    QString m_pagingPtId;
    double m_textLineHeight = 5.29;
    int m_rowCount = 1;
    int m_pwCount = 0;
    int m_colCount = 1;
    XImageItemDelegate* m_delegate; // owned by the table
    int m_layoutCount = 0;
};

} // namespace qav::ui::print
