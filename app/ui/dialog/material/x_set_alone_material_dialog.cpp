// The project material chosen for each placed material of one door/window.
#include "ui/dialog/material/x_set_alone_material_dialog.h"
#include "api_cpp/other/x_language.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XSetAloneMaterialDialog::XSetAloneMaterialDialog(qav::entity::doorwindow::XDoorWindowEntity* doorWindow,
                                                 QWidget* parent)
    : XBaseDialog(parent), doorWindowEntity(doorWindow)
{
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto* bottom = new QHBoxLayout();
    bottom->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* yes = new QPushButton(qav::core::XLanguage::Tr(15), this);
    connect(yes, &QPushButton::clicked, this, qOverload<bool>(&XSetAloneMaterialDialog::Yes));
    bottom->addWidget(yes);
    layout->addLayout(bottom);
    resize(600, 400);
}

XSetAloneMaterialDialog::~XSetAloneMaterialDialog() = default;

void XSetAloneMaterialDialog::Yes(bool checked)
{
    Q_UNUSED(checked);
    Yes();
}

void XSetAloneMaterialDialog::Yes()
{
    done(1);
}

} // namespace qav::ui::dialog
