// Chooser of a material kind.
#include "api_cpp/ui/dialog/x_select_material_type_enum_dialog.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_chooser_kit.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;

// Fills a combo box with the material kinds and closes with 1 or 0; the caller then reads the
// choice from the box through GetSelectedMaterialTypeEnum.
XSelectMaterialTypeEnumDialog::XSelectMaterialTypeEnumDialog(QWidget* parent) : XBaseDialog(parent)
{
    setWindowTitle(XLanguage::Tr(1038));
    layout = new QVBoxLayout(this);
    comboBox = new qav::ui::custom::XComboBox(this);
    // The position in this array is the kind stored as item data, so the order matters: caption
    // 122 stands at index 1 and its item carries 1.
    const int captions[] = {121, 122, 1161, 1162};
    for (int kind = 0; kind < 4; ++kind)
        comboBox->addItem(XLanguage::Tr(captions[kind]), kind);
    layout->addWidget(comboBox);
    bottomLayout = XChooserKit::CreateBottomRow(layout, spacer);
    yesBtn = XChooserKit::AddButton(this, bottomLayout, 15);
    noBtn = XChooserKit::AddButton(this, bottomLayout, 16);
    connect(yesBtn, &QPushButton::clicked, this, &XSelectMaterialTypeEnumDialog::YesBtnClicked);
    connect(noBtn, &QPushButton::clicked, this, &XSelectMaterialTypeEnumDialog::NoBtnClicked);
}

XSelectMaterialTypeEnumDialog::~XSelectMaterialTypeEnumDialog() = default;

qav::entity::material::XMaterialType XSelectMaterialTypeEnumDialog::GetSelectedMaterialTypeEnum() const
{
    // Reads the item's stored kind, not its position. The dialog result is not looked at, so a
    // value comes back after Cancel too.
    return qav::entity::material::XMaterialType(comboBox->currentData(Qt::UserRole).toInt());
}

void XSelectMaterialTypeEnumDialog::YesBtnClicked(bool) { done(1); }

void XSelectMaterialTypeEnumDialog::NoBtnClicked(bool) { done(0); }

} // namespace qav::ui::dialog
