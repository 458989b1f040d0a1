// The storage analysis of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include "ui/view/jxc/x_stock_records_loader.h"
#include <QDate>
#include <QList>
#include <QStringList>
#include <QVariant>
#include <memory>

class QTabWidget;

namespace QtCharts {
class QCategoryAxis;
class QChart;
class QChartView;
class QValueAxis;
}
namespace qav::entity::customer {
class XTurnoverRatioIndex;
}
namespace qav::ui::custom {
class XComboBox;
class XDateOrDatetimeEditWidget;
class XEnhanceTableWidget;
class XExSplineSeries;
class XMultComboBox;
class XTableRow;
}

namespace qav::ui::view {

// The enterprise's stock in two tabs: "库存周转率" charts the inventory turnover ratio per year,
// month or week as one spline per chosen material (or one combined line for all materials), and
// "临期商品表" lists the materials whose latest batch is near the end of its shelf life. Series and
// their computed ratios live until the view closes, so a ratio is computed once per material,
// cycle type and period. Read-only.
class XStorageAnalysisView : public XBaseView
{
    Q_OBJECT
public:
    explicit XStorageAnalysisView(QWidget* parent);
    ~XStorageAnalysisView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    // Redraws the chart for the current cycle type, dates and selection.
    void UpdateInventoryTurnoverRatio();

    const QStringList& GetSelectedIds() const { return selectedIds_; }
    const QList<qav::ui::custom::XExSplineSeries*>& GetSeriesList() const { return seriesList_; }
    // How many ratios have been computed through the enterprise so far (cached ones not counted).
    int GetComputedCount() const { return computed_; }
    QtCharts::QChart* GetChart() const { return chart_; }
    QtCharts::QChartView* GetChartView() const { return chartView_; }
    QtCharts::QValueAxis* GetValueAxis() const { return valueAxis_; }
    QtCharts::QCategoryAxis* GetCategoryAxis() const { return categoryAxis_; }
    QTabWidget* GetTabs() const { return tabs_; }
    qav::ui::custom::XMultComboBox* GetMaterialBox() const { return materialBox_; }
    qav::ui::custom::XComboBox* GetCycleBox() const { return cycleBox_; }
    qav::ui::custom::XDateOrDatetimeEditWidget* GetStartEdit() const { return startEdit_; }
    qav::ui::custom::XDateOrDatetimeEditWidget* GetEndEdit() const { return endEdit_; }
    qav::ui::custom::XEnhanceTableWidget* GetNearExpiryTable() const { return table_; }
    // How long the last open spent loading the stock records, in milliseconds.
    double GetRecordsLoadMs() const { return stockLoader_.GetLastLoadMs(); }

private slots:
    void OnITRCycleTypeChanged(int index);
    void OnITRDateChanged(const QDate& date);
    void OnMaterialCurSelected(const QList<QVariant>& values);
    void OperationByPae(const QString& btnName, const QList<QVariant>& ids);

private:
    QWidget* BuildTurnoverTab();
    QWidget* BuildNearExpiryTab();
    // Hands the near-expiry rows worked out at opening to their table, the first time its tab is shown.
    void ShowNearExpiryRows();

    QStringList selectedIds_;
    QList<qav::ui::custom::XExSplineSeries*> seriesList_; // owned by the chart
    int computed_ = 0;
    // The index built while the view opens, taken by the first chart update.
    std::unique_ptr<qav::entity::customer::XTurnoverRatioIndex> openingIndex_;
    QTabWidget* tabs_ = nullptr;
    QtCharts::QChart* chart_ = nullptr;
    QtCharts::QChartView* chartView_ = nullptr;
    QtCharts::QValueAxis* valueAxis_ = nullptr;
    QtCharts::QCategoryAxis* categoryAxis_ = nullptr;
    qav::ui::custom::XMultComboBox* materialBox_ = nullptr;
    qav::ui::custom::XComboBox* cycleBox_ = nullptr;
    qav::ui::custom::XDateOrDatetimeEditWidget* startEdit_ = nullptr;
    qav::ui::custom::XDateOrDatetimeEditWidget* endEdit_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    // The near-expiry rows until their tab is first shown (the view opens on the chart): their
    // operation buttons are widgets, and creating one per row was a third of the view's own opening
    // work. The rows hold copies of the figures, read when the view opened.
    QList<qav::ui::custom::XTableRow*> pendingRows_;
    int nearExpiryTab_ = -1;
    XStockRecordsLoader stockLoader_;
};

} // namespace qav::ui::view
