// Chooser of a material kind.
#pragma once
#include "api_cpp/entity/material/x_material_enums.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"

class QHBoxLayout;
class QPushButton;
class QSpacerItem;
class QVBoxLayout;

namespace qav::ui::custom {
class XComboBox;
}

namespace qav::ui::dialog {

// A combo box of the four material kinds (line, sheet, counted, liquid) with OK and Cancel.
class QAV_CORE_API XSelectMaterialTypeEnumDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XSelectMaterialTypeEnumDialog(QWidget* parent = nullptr);
    ~XSelectMaterialTypeEnumDialog() override;

    qav::entity::material::XMaterialType GetSelectedMaterialTypeEnum() const;
    qav::ui::custom::XComboBox* GetComboBox() const { return comboBox; }

private slots:
    void YesBtnClicked(bool checked = false);
    void NoBtnClicked(bool checked = false);

private:
    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XComboBox* comboBox = nullptr;
    QHBoxLayout* bottomLayout = nullptr;
    QSpacerItem* spacer = nullptr;
    QPushButton* yesBtn = nullptr;
    QPushButton* noBtn = nullptr;
};

} // namespace qav::ui::dialog
