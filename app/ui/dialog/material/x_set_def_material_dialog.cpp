// The door/window's own default project materials among its series' project materials.
#include "ui/dialog/material/x_set_def_material_dialog.h"
#include "api_cpp/other/x_language.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XSetDefMaterialDialog::XSetDefMaterialDialog(qav::entity::customer::XProjectEntity* project,
                                             qav::entity::doorwindow::XDoorWindowEntity* doorWindow, QWidget* parent)
    : XBaseDialog(parent), projectEntity(project), doorWindowEntity(doorWindow)
{
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto* bottom = new QHBoxLayout();
    bottom->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* yes = new QPushButton(qav::core::XLanguage::Tr(15), this);
    connect(yes, &QPushButton::clicked, this, qOverload<bool>(&XSetDefMaterialDialog::Yes));
    bottom->addWidget(yes);
    layout->addLayout(bottom);
    resize(600, 400);
}

XSetDefMaterialDialog::~XSetDefMaterialDialog() = default;

void XSetDefMaterialDialog::Yes(bool checked)
{
    Q_UNUSED(checked);
    Yes();
}

void XSetDefMaterialDialog::Yes()
{
    done(1);
}

} // namespace qav::ui::dialog
