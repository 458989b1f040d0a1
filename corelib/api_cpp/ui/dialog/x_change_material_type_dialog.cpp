// Dialog that changes the material type and the name of a placed material.
#include "api_cpp/ui/dialog/x_change_material_type_dialog.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::entity::material::XMaterialTypeEntity;

namespace {
// Handed to the chooser in place of a type's own kind when there is no current type.
constexpr int EVERY_KIND = 4;
}

// The list is copied but the entities in it are not, so they must outlive the dialog. No type is
// written back to the placed material here; the choice stays in this dialog until the getters are
// read.
XChangeMaterialTypeDialog::XChangeMaterialTypeDialog(const QString& typeId, const QString& materialName,
                                                     const QList<XMaterialTypeEntity*>& types, QWidget* parent)
    : XBaseDialog(parent)
    , typeList(types)
    , materialTypeService(&qav::service::material::XMaterialTypeService::GetService())
{
    // An id that finds no entry leaves this null; ShowType, the id getter and the chooser call
    // each handle that case.
    currentType = qav::core::XBeanTool::GetEntityById<XMaterialTypeEntity>(typeList, QVariant(typeId));
    setWindowTitle(XLanguage::Tr({1184, 237}));
    gridLayout = new QGridLayout(this);
    typeLabel = new QLabel(this);
    // Needs both the looked-up type and the label, so it can only run after the two are set.
    ShowType();
    gridLayout->addWidget(typeLabel, 0, 1);
    chooseBtn = new QPushButton(XLanguage::Tr(23), this);
    connect(chooseBtn, &QPushButton::clicked, this, &XChangeMaterialTypeDialog::ChooseMatTypClicked);
    gridLayout->addWidget(chooseBtn, 0, 2);
    nameLabel = new QLabel(XLanguage::Tr({420, 45}) + QStringLiteral(":"), this);
    gridLayout->addWidget(nameLabel, 1, 1);
    nameEdit = new qav::ui::custom::XLineEdit(this, QVariant(materialName), QStringLiteral("name"), 1, 50, false);
    gridLayout->addWidget(nameEdit, 1, 2);
    bottomLayout = new QHBoxLayout();
    spacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
    bottomLayout->addItem(spacer);
    yesBtn = new QPushButton(XLanguage::Tr(15), this);
    noBtn = new QPushButton(XLanguage::Tr(16), this);
    bottomLayout->addWidget(yesBtn);
    bottomLayout->addWidget(noBtn);
    connect(yesBtn, &QPushButton::clicked, this, &XChangeMaterialTypeDialog::YesBtnClicked);
    connect(noBtn, &QPushButton::clicked, this, &XChangeMaterialTypeDialog::NoBtnClicked);
    gridLayout->addLayout(bottomLayout, 2, 0, 1, 3);
}

XChangeMaterialTypeDialog::~XChangeMaterialTypeDialog() = default;

// Rebuilds the whole label from currentType, so it has to be called again after each change of
// that pointer. A type with name A and title B ends in "A(B)"; without a type just the caption and
// colon remain.
void XChangeMaterialTypeDialog::ShowType()
{
    QString text = XLanguage::Tr(237) + QStringLiteral(":");
    if (currentType)
        text += currentType->GetName() + QStringLiteral("(") + currentType->GetTitle() + QStringLiteral(")");
    // Names and titles are data: with QLabel's default automatic format, one that looks like
    // markup would be rendered instead of shown literally.
    typeLabel->setTextFormat(Qt::PlainText);
    typeLabel->setText(text);
}

QString XChangeMaterialTypeDialog::GetSelectedMaterialTypeId()
{
    return currentType ? currentType->GetId() : qav::core::NULL_STRING;
}

QString XChangeMaterialTypeDialog::GetNewMaterialName() const { return nameEdit->text(); }

// Only types of the current type's kind are offered, so a placed material keeps its kind.
void XChangeMaterialTypeDialog::ChooseMatTypClicked(bool)
{
    const int kind = currentType ? currentType->GetType() : EVERY_KIND;
    XSelectMaterialTypeDialog chooser(typeList, kind, nullptr);
    // Any result other than 1 keeps the previous type and its label.
    if (qav::ui::custom::XModalHook::Exec(&chooser) != 1)
        return;
    // The chooser gives back an id, which is resolved in typeList again so that currentType stays
    // an element of that list. An id without a match changes nothing.
    if (XMaterialTypeEntity* chosen = qav::core::XBeanTool::GetEntityById<XMaterialTypeEntity>(
            typeList, QVariant(chooser.GetSelectedMaterialTypeId()))) {
        currentType = chosen;
        ShowType();
    }
}

void XChangeMaterialTypeDialog::YesBtnClicked(bool) { done(1); }

// The getters still return the edited name and the newly chosen type after a cancel, so the result
// code, 0 here against 1 for yes, is what tells the two apart.
void XChangeMaterialTypeDialog::NoBtnClicked(bool) { done(0); }

} // namespace qav::ui::dialog
