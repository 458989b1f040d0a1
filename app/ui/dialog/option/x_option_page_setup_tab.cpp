// The page set-up tabs of the option dialog's printing page: margins and a few print switches.
#include "ui/dialog/option/x_option_page_setup_tab.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include <QGroupBox>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::ui::custom::XBoolEditWidget;
using qav::ui::custom::XNumberEditWidget;
using Kind = XOptionPageSetupTab::EditorKind;
using Page = XOptionPageSetupTab::PAGE;

// Turns one PAGE row into a working tab: four margin editors first, then the row's extras, each
// bound to a numbered setting. AddEditor builds the widget that fits the kind, loads its stored
// value and records the pair in `editors`. That list is what WidgetChanged searches to find the
// setting behind a signal, and what GetSettings reports. The classes at the end supply only their
// row, so a new document needs a row and no new logic. Edits are written at once, one setting at a
// time.
XOptionPageSetupTab::XOptionPageSetupTab(const PAGE& page, QWidget* parent)
    : XOptionBaseTab(XLanguage::Tr(page.titleId), parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    layout->addLayout(left, 0);
    layout->addLayout(right, 0);
    auto* groupBox = new QGroupBox(XLanguage::Tr(808), this);
    left->addWidget(groupBox);
    // Constructing the layout with the box as parent installs it there; AddEditor fetches it
    // through groupBox->layout(), so this must come before the loop.
    auto* groupLayout = new QVBoxLayout(groupBox);
    // Shown as top, left, right, bottom, the same order as the fields of PAGE.
    const QList<EDITOR> margins{{Kind::Margin, page.top, XLanguage::Tr(803)},
                                {Kind::Margin, page.left, XLanguage::Tr(804)},
                                {Kind::Margin, page.right, XLanguage::Tr(805)},
                                {Kind::Margin, page.bottom, XLanguage::Tr(806)}};
    // Margins come before extras, and this order becomes the order of `editors` and so of
    // GetSettings.
    for (const EDITOR& editor : margins + page.extras)
        AddEditor(groupBox, editor);
    // Added after the editors so that it takes the spare height below them and keeps them at the
    // top.
    groupLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

XOptionPageSetupTab::~XOptionPageSetupTab() = default;

// The kind picks both the widget class and the type of the stored value: bool for Switch, int for
// the others. WidgetChanged relies on the same split when it casts back.
void XOptionPageSetupTab::AddEditor(QWidget* groupBox, const EDITOR& editor)
{
    QWidget* widget = nullptr;
    if (editor.kind == Kind::Switch) {
        auto* check = new XBoolEditWidget(editor.caption, uiConfigService->GetBoolVal(editor.setting), groupBox);
        connect(check, &XBoolEditWidget::Changed, this, &XOptionPageSetupTab::WidgetChanged);
        widget = check;
    } else {
        // Angle runs from 0 to 90, while Margin and Number share the limit of 20. A stored angle
        // of 120 is therefore shown as 90.
        const double maximum = editor.kind == Kind::Angle ? 90 : 20;
        // A stored value outside the range is shown clamped and stays stored until edited.
        auto* number = new XNumberEditWidget(editor.caption, maximum, 0, 0, 1,
                                             uiConfigService->GetIntVal(editor.setting), groupBox);
        connect(number, &XNumberEditWidget::Changed, this, &XOptionPageSetupTab::WidgetChanged);
        widget = number;
    }
    groupBox->layout()->addWidget(widget);
    // The pair is recorded after connecting; a signal sent before this point would match no entry
    // and write nothing.
    editors.append({widget, editor});
}

// For XOptionSheetLabelPageSetupTab this gives 334, 335, 336, 337, 338, 339, 343, 340, 341, 342:
// display order, not numeric order.
QList<int> XOptionPageSetupTab::GetSettings() const
{
    QList<int> settings;
    for (const auto& entry : editors)
        settings << entry.second.setting;
    return settings;
}

// One slot serves all the editors of the tab, told apart by the sender's address. Toggling the
// switch for setting 250 matches its entry, takes the Switch branch and stores a bool under 250.
// The static casts are unchecked and hold only because AddEditor stores the kind together with the
// widget it created for it.
void XOptionPageSetupTab::WidgetChanged()
{
    QObject* source = sender();
    for (const auto& entry : editors) {
        if (entry.first != source)
            continue;
        if (entry.second.kind == Kind::Switch)
            uiConfigService->SetVal(entry.second.setting, static_cast<XBoolEditWidget*>(entry.first)->GetValue());
        else
            uiConfigService->SetVal(entry.second.setting,
                                    static_cast<XNumberEditWidget*>(entry.first)->GetIntValue());
        return;
    }
}

namespace {

// Joins several translated texts into one caption of the form a/b(c). It is a free function
// because it runs while the base class's arguments are evaluated, before the tab object can be
// used.
Page SettlementPage()
{
    const QString caption = XLanguage::Tr({314, 1347}) + QStringLiteral("/") + XLanguage::Tr({177, 1347})
                            + QStringLiteral("(") + XLanguage::Tr(1348) + QStringLiteral(")");
    return {908, 234, 235, 236, 237, {{Kind::Switch, 238, caption}}};
}

} // namespace

// In each row the title's text number comes first, then the settings for top, left, right and
// bottom: here 200, 201, 202 and 203. All are plain ints, so two swapped numbers still compile and
// tie a margin to the wrong setting.
XOptionWindowTypePageSetupTab::XOptionWindowTypePageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({263, 200, 201, 202, 203, {{Kind::Switch, 233, XLanguage::Tr(822)}}}, parent) {}
XOptionDoorWindowTablePageSetupTab::XOptionDoorWindowTablePageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({90, 204, 205, 206, 207, {}}, parent) {}
XOptionProcessDrawPageSetupTab::XOptionProcessDrawPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({177, 216, 217, 218, 219,
                           {{Kind::Angle, 243, XLanguage::Tr(10277)},
                            {Kind::Switch, 250, QStringLiteral("是否打印未配置的物品")}}},
                          parent) {}
XOptionMaterialPlanPageSetupTab::XOptionMaterialPlanPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({604, 208, 209, 210, 211, {}}, parent) {}
XOptionSheetPlanPageSetupTab::XOptionSheetPlanPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({631, 220, 221, 222, 223, {}}, parent) {}
XOptionProjectMaterialDetailedPageSetupTab::XOptionProjectMaterialDetailedPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({259, 224, 225, 226, 227, {}}, parent) {}
// Has the same switch caption as XOptionWindowTypePageSetupTab but its own setting, 232 instead of
// 233, so the two are switched independently.
XOptionBatchPageSetupTab::XOptionBatchPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({287, 228, 229, 230, 231, {{Kind::Switch, 232, XLanguage::Tr(822)}}}, parent) {}
XOptionProjectSettlementPageSetupTab::XOptionProjectSettlementPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab(SettlementPage(), parent) {}
XOptionProjectCostAnalysisPageSetupTab::XOptionProjectCostAnalysisPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({876, 239, 240, 241, 242, {}}, parent) {}
XOptionUnitCostAnalysisPageSetupTab::XOptionUnitCostAnalysisPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({927, 322, 323, 324, 325, {}}, parent) {}
XOptionSemiFinishedPageSetupTab::XOptionSemiFinishedPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({791, 326, 327, 328, 329, {}}, parent) {}
// The row order decides the layout, so 343 sits with the other numbers, ahead of switches 340 to
// 342.
XOptionSheetLabelPageSetupTab::XOptionSheetLabelPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({1239, 334, 335, 336, 337,
                           {{Kind::Number, 338, XLanguage::Tr(1240)},
                            {Kind::Number, 339, XLanguage::Tr(1241)},
                            {Kind::Number, 343, XLanguage::Tr(1245)},
                            {Kind::Switch, 340, XLanguage::Tr(1242)},
                            {Kind::Switch, 341, XLanguage::Tr(1243)},
                            {Kind::Switch, 342, XLanguage::Tr(1244)}}},
                          parent) {}
XOptionProjectMaterialPriceTrackingPageSetupTab::XOptionProjectMaterialPriceTrackingPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({1280, 349, 350, 351, 352, {}}, parent) {}
XOptionSemiFinishedMaterialDetialsPageSetupTab::XOptionSemiFinishedMaterialDetialsPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({1291, 353, 354, 355, 356, {}}, parent) {}
XOptionOptimizePageSetupTab::XOptionOptimizePageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({155, 212, 213, 214, 215, {{Kind::Angle, 244, XLanguage::Tr(10277)}}}, parent) {}
XOptionOptimizeSlabPageSetupTab::XOptionOptimizeSlabPageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({1200, 330, 331, 332, 333, {}}, parent) {}
XOptionPurchasePageSetupTab::XOptionPurchasePageSetupTab(QWidget* parent)
    : XOptionPageSetupTab({1137, 245, 246, 247, 248, {}}, parent) {}
XOptionAccountsReceivableAnalysisSetupTab::XOptionAccountsReceivableAnalysisSetupTab(QWidget* parent)
    : XOptionPageSetupTab({1252, 345, 346, 347, 348, {}}, parent) {}

} // namespace qav::ui::dialog
