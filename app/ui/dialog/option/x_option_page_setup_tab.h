// The page set-up tabs of the option dialog's printing page: margins and a few print switches.
#pragma once
#include "api_cpp/ui/dialog/x_option_base_tab.h"
#include <QList>

namespace qav::ui::dialog {

// One page set-up tab: four margins and the extra editors of one printed document, all described
// by a row of a table; every change is written to the settings cache at once.
class XOptionPageSetupTab : public XOptionBaseTab
{
    Q_OBJECT
public:
    enum class EditorKind { Margin, Number, Angle, Switch };
    struct EDITOR
    {
        EditorKind kind;
        int setting;
        QString caption;
    };
    struct PAGE
    {
        int titleId;
        int top, left, right, bottom;
        QList<EDITOR> extras;
    };

    XOptionPageSetupTab(const PAGE& page, QWidget* parent);
    ~XOptionPageSetupTab() override;

    // The setting each editor edits, in the order the editors are shown.
    QList<int> GetSettings() const;

private slots:
    void WidgetChanged();

private:
    void AddEditor(QWidget* groupBox, const EDITOR& editor);

    QList<QPair<QWidget*, EDITOR>> editors;
};

// The eighteen documents, each a tab class of its own name; they add no signal or slot.
#define QAV_PAGE_SETUP_TAB(NAME)                                                                                \
    class NAME : public XOptionPageSetupTab                                                                     \
    {                                                                                                           \
    public:                                                                                                     \
        explicit NAME(QWidget* parent);                                                                         \
    };

QAV_PAGE_SETUP_TAB(XOptionWindowTypePageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionDoorWindowTablePageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionProcessDrawPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionMaterialPlanPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionSheetPlanPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionProjectMaterialDetailedPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionBatchPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionProjectSettlementPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionProjectCostAnalysisPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionUnitCostAnalysisPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionSemiFinishedPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionSheetLabelPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionProjectMaterialPriceTrackingPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionSemiFinishedMaterialDetialsPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionOptimizePageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionOptimizeSlabPageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionPurchasePageSetupTab)
QAV_PAGE_SETUP_TAB(XOptionAccountsReceivableAnalysisSetupTab)

#undef QAV_PAGE_SETUP_TAB

} // namespace qav::ui::dialog
