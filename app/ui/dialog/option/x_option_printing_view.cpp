// The printing page of the option dialog: page set-up of every printed document.
#include "ui/dialog/option/x_option_printing_view.h"
#include "api_cpp/other/x_language.h"
#include "ui/dialog/option/x_option_page_setup_tab.h"
#include "x_application.h"
#include <functional>

namespace qav::ui::dialog {

namespace {

// Which document's tab the page shows for which module bits, in the order of the page.
struct PRINTING_TAB
{
    // One shared bit is enough to show the tab: 0x10 | 0x1 matches a program with either module.
    int moduleMask;
    std::function<XOptionBaseTab*()> create;
};

// Wraps the construction of a T so that tabs of different classes fit in one table. Each call of
// the returned function makes a new tab without a parent.
template <class T>
std::function<XOptionBaseTab*()> Make()
{
    return [] { return new T(nullptr); };
}

const QList<PRINTING_TAB>& PrintingTabs()
{
    // Built on the first call and then reused. It holds factories rather than widgets, so a tab
    // whose module is off is never constructed.
    static const QList<PRINTING_TAB> tabs{
        {0x1, Make<XOptionWindowTypePageSetupTab>()},
        {0x1, Make<XOptionDoorWindowTablePageSetupTab>()},
        {0x1, Make<XOptionProcessDrawPageSetupTab>()},
        {0x1, Make<XOptionMaterialPlanPageSetupTab>()},
        {0x1, Make<XOptionSheetPlanPageSetupTab>()},
        {0x1, Make<XOptionProjectMaterialDetailedPageSetupTab>()},
        {0x1, Make<XOptionBatchPageSetupTab>()},
        {0x1, Make<XOptionProjectSettlementPageSetupTab>()},
        {0x1, Make<XOptionProjectCostAnalysisPageSetupTab>()},
        {0x1, Make<XOptionUnitCostAnalysisPageSetupTab>()},
        {0x1, Make<XOptionSemiFinishedPageSetupTab>()},
        {0x1, Make<XOptionSheetLabelPageSetupTab>()},
        {0x1, Make<XOptionProjectMaterialPriceTrackingPageSetupTab>()},
        {0x1, Make<XOptionSemiFinishedMaterialDetialsPageSetupTab>()},
        {0x2, Make<XOptionOptimizePageSetupTab>()},
        {0x4, Make<XOptionOptimizeSlabPageSetupTab>()},
        {0x10, Make<XOptionPurchasePageSetupTab>()},
        {0x10 | 0x1, Make<XOptionAccountsReceivableAnalysisSetupTab>()},
    };
    return tabs;
}

} // namespace

XOptionPrintingView::XOptionPrintingView(QWidget* parent) : XOptionBaseView(parent)
{
    SetTitle(qav::core::XLanguage::Tr(81));
    // The flags are read once, here. With flags 0x2 only XOptionOptimizePageSetupTab is made; with
    // 0x10, the last two entries.
    for (const PRINTING_TAB& entry : PrintingTabs())
        if (X_APPLICATION.moduleFlags & entry.moduleMask)
            Add(entry.create());
}

XOptionPrintingView::~XOptionPrintingView() = default;

// Keeps `tabs` in step with what AddTab receives; adding a tab any other way would leave it out of
// GetTabs.
void XOptionPrintingView::Add(XOptionBaseTab* tab)
{
    AddTab(tab);
    tabs << tab;
}

} // namespace qav::ui::dialog
