// The batch optimisation tab of the option dialog's environment page.
#include "ui/dialog/option/x_option_batch_optimize_tab.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::ui::custom::XLineEdit;

namespace {

// Turns a small table of fields into rows of range-limited line edits and writes each changed
// value to the config service. The constructor fills two parallel lists, edits and settings, in
// table order. The change slot finds the sending edit in the first list and uses the same index to
// pick the setting number from the second.
struct FIELD
{
    QList<int> titleIds;
    int setting;
    // Read with fromLatin1, so the name must stay within Latin-1.
    const char* property;
    int bottom;
    int top;
};

const QList<FIELD>& Fields()
{
    static const QList<FIELD> fields{{{1323, 74}, 300, "SourceMaterialLength", 1, 99999999},
                                     {{66}, 301, "KerfWidth", 0, 100},
                                     {{310}, 302, "AcceptOddmentsLength", 0, 1000},
                                     {{63, 818, 565}, 357, "OptimizeDemandDefAngle", 1, 179}};
    return fields;
}

} // namespace

XOptionBatchOptimizeTab::XOptionBatchOptimizeTab(QWidget* parent) : XOptionBaseTab(XLanguage::Tr(617), parent)
{
    auto* layout = new QHBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    layout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    for (const FIELD& field : Fields()) {
        auto* edit = new XLineEdit(this, uiConfigService->GetIntVal(field.setting),
                                   QString::fromLatin1(field.property), field.bottom, field.top);
        form->addRow(new QLabel(XLanguage::Tr(field.titleIds), this), edit);
        connect(edit, &XLineEdit::TextEdited, this, &XOptionBatchOptimizeTab::PropertyChanged);
        edits << edit;
        settings << field.setting;
    }
}

XOptionBatchOptimizeTab::~XOptionBatchOptimizeTab() = default;

void XOptionBatchOptimizeTab::PropertyChanged(const QVariant& value)
{
    // The new value is read back through the edit's GetValue instead of being taken from the
    // signal.
    Q_UNUSED(value)
    const int index = edits.indexOf(static_cast<XLineEdit*>(sender()));
    // An unknown sender gives index -1 and is ignored; index 2, the third table row, stores under
    // setting 302.
    if (index >= 0)
        uiConfigService->SetVal(settings[index], edits[index]->GetValue());
}

} // namespace qav::ui::dialog
