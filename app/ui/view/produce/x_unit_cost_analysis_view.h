// The cost breakdown of one unit of a door/window instance.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::customer {
class XProjectEntity;
}
namespace qav::entity::doorwindow {
class XDoorWindowEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
class XPieChart;
} // namespace qav::ui::custom

namespace qav::ui::view {

// Loads the project that holds the instance, evaluates it, has the instance price its materials and
// spread the enterprise's general costs over one unit, and shows the basic data with the picture,
// the cost table with its pie and the priced material list with the print template choice. Stores
// nothing but the chosen template (setting 258).
class XUnitCostAnalysisView : public XBaseView
{
    Q_OBJECT
public:
    XUnitCostAnalysisView(const QString& doorWindowId, QWidget* parent);
    ~XUnitCostAnalysisView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void Print() override;
    // "打印实例成本分析" (texts 81 and 927) prints the built-in unit cost analysis form (command 13) of
    // the analysed instance; the other buttons as the base view handles them.
    void ViewExtendBtn(const QString& caption) override;
    void PrintAnalysis();
    // The analysed instance (owned by the view's project); null before InitUiAndData.
    qav::entity::doorwindow::XDoorWindowEntity* GetDoorWindowEntity() const { return doorWindow_; }
    qav::ui::custom::XEnhanceTableWidget* GetCostTable() const { return costTable_; }
    qav::ui::custom::XEnhanceTableWidget* GetMaterialTable() const { return materialTable_; }
    qav::ui::custom::XPieChart* GetPieChart() const { return pie_; }
    const QString& GetPrintTemplateId() const { return printTemplateId_; }

public slots:
    void SendPrintTemplateSelected(const QString& title, const QVariant& value);

private:
    // The instance and the records the view needs; false with `info` naming what is missing.
    bool Load(qav::core::XInfo& info, const QString& progress);
    void BuildBasicData(QWidget* box, int areaDecimals, int totalAreaDecimals);
    void BuildCostTable();
    void BuildMaterialTable();

    QString doorWindowId_;
    qav::entity::customer::XProjectEntity* project_ = nullptr; // owned
    qav::entity::doorwindow::XDoorWindowEntity* doorWindow_ = nullptr;
    QString printTemplateId_;
    qav::ui::custom::XEnhanceTableWidget* costTable_ = nullptr;
    qav::ui::custom::XEnhanceTableWidget* materialTable_ = nullptr;
    qav::ui::custom::XPieChart* pie_ = nullptr;
};

} // namespace qav::ui::view
