// The table item of the print designer.
#pragma once
#include "api_cpp/ui/print/x_base_widget.h"
#include <QMap>

class QTableWidget;
class QTableWidgetItem;

namespace qav::ui::print {

// A table whose rows are the entities of a list property of the printed entity and whose columns
// are properties of those entities; the designer shows its header and empty body rows.
class QAV_CORE_API XTableItem : public XBaseWidget
{
    Q_OBJECT

public:
    // Data roles of a header item.
    static constexpr int KEY_ROLE = Qt::UserRole + 1;
    static constexpr int INDEX_ROLE = Qt::UserRole + 2;
    static constexpr int WIDTH_ROLE = Qt::UserRole + 3;
    static constexpr int HIDDEN_ROLE = Qt::UserRole + 4;

    XTableItem(qav::entity::print::XPrintWidgetEntity* entity, XGraphicsView* view);
    ~XTableItem() override;

    bool SetProperty(const QString& key, const QVariant& value) override;
    int ProPertyToJson(QJsonObject& json) override;
    void GetEntityProperty(QVector<qav::core::XEntityProperty>& rows) override;

    int GetTableHeight() const;
    int GetTableWidth() const;
    // Spreads a total height over the body rows (the header keeps its height) and resizes the item.
    void SetTableHeight(double height);

    QTableWidget* GetTable() const { return m_table; }
    int GetHeaderHeight() const { return m_headerHeight; }
    const QMap<QString, double>& GetWidthRatioMap() const { return m_ratioMap; }
    bool GetAutoZoom() const { return m_autoZoom; }

protected:
    void resizeEvent(QGraphicsSceneResizeEvent* event) override;

private slots:
    void OnBackgroundColorChanged(const QColor& color);
    void OnBorderColorChanged(const QColor& color);
    void OnBorderWidthChanged(double width);
    void OnBorderStyleChanged(Qt::PenStyle style);
    void OnGridlineColorChanged(const QColor& color);
    void OnGridlineWidthChanged(double width);
    void OnGridlineStyleChanged(Qt::PenStyle style);
    void OnFontChanged(const QFont& font);

private:
    // With an empty key every visible column's share becomes its part of the visible width;
    // otherwise the column's share follows its new width and the columns right of it make up the
    // difference.
    void UpdateColWidthRatio(const QString& key, int width);
    // While automatic zoom is on: columns, header and rows fill the item's rectangle.
    void UpdateTableColWidthAndRowHeight();
    // A column shown again gets the share of its stored width, the others shrink in proportion.
    void ShowColumnAgain(int column);
    void SetHeaderHeight(int height);
    void SetColumn(int column, QTableWidgetItem* header);
    // The position of the first column whose key is `key`, or -1.
    int FindColumn(const QString& key) const;
    // Applies "<column key>_<attribute>"; false when no column has that key.
    bool SetColumnProperty(const QString& key, const QVariant& value);
    void ApplyCellFont();
    void SetGridlineStyle(const QString& property, const QString& value);

    QTableWidget* m_table; // owned by the proxy
    bool m_autoZoom = true;
    bool m_autoRow = false;
    QString m_pagingPtId;
    QFont m_unitFont;
    QMap<QString, double> m_ratioMap;
    int m_headerHeight = 20;
    int m_rows = 10; // the stored row count; the preview shows at most MAX_SHOWN_LINES
};

} // namespace qav::ui::print
