// The login configuration: function modules, network profile and touch-screen mode.
#include "ui/dialog/x_login_config_dialog.h"
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "x_application.h"
#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::ui::custom::XCheckBox;

bool XLoginConfigDialog::IS_INVENTORY_OFFERED = true;
bool XLoginConfigDialog::IS_SITE_OFFERED = false;

XLoginConfigDialog::XLoginConfigDialog(qav::core::XBaseNetwork* network, QWidget* parent)
    : XBaseDialog(parent)
    , network(network)
{
    setObjectName(QStringLiteral("loginConfigDialog"));
    setWindowTitle(XLanguage::Tr({1314, 1315}));
    grid = new QGridLayout(this);
    grid->addWidget(new QLabel(XLanguage::Tr({1314, 1315}), this), 0, 0);
    int row = 0;
    AddModule(0x01, 1316, row++);
    AddModule(0x02, 61, row++);
    AddModule(0x04, 1200, row++);
    if (IS_INVENTORY_OFFERED)
        AddModule(0x10, 1084, row++);
    if (IS_SITE_OFFERED)
        AddModule(0x20, 1430, row++);
    networkRow = row;

    grid->addWidget(new QLabel(XLanguage::Tr(1237), this), row, 0);
    networkCombo = new qav::ui::custom::XComboBox(this);
    networkCombo->setObjectName(QStringLiteral("networkCombo"));
    if (network) {
        for (const QString& name : network->GetNetworkNameList())
            networkCombo->addItem(name, name);
        const int current = networkCombo->findText(network->GetNetworkName());
        if (current >= 0)
            networkCombo->SetCurrentIndex(current);
    }
    grid->addWidget(networkCombo, row, 1);
    connect(networkCombo, qOverload<int>(&qav::ui::custom::XComboBox::SendUserChanged), this,
            &XLoginConfigDialog::OnNetworkChanged);

    touchCheck = new QCheckBox(XLanguage::Tr(1326), this);
    touchCheck->setChecked(qav::X_APPLICATION.isTouchScreen);
    grid->addWidget(touchCheck, row + 1, 1);
    connect(touchCheck, &QCheckBox::stateChanged, this, &XLoginConfigDialog::OnIsTouchScreen);

    msgLabel = new QLabel(this);
    msgLabel->setObjectName(QStringLiteral("msgLabel"));
    grid->addWidget(msgLabel, row + 2, 0, 1, 3);
    auto* ok = new QPushButton(XLanguage::Tr(15), this);
    auto* cancel = new QPushButton(XLanguage::Tr(16), this);
    grid->addWidget(ok, row + 3, 1);
    grid->addWidget(cancel, row + 3, 2);
    connect(ok, &QPushButton::clicked, this, &XLoginConfigDialog::Yes);
    connect(cancel, &QPushButton::clicked, this, &XLoginConfigDialog::Cancel);
}

XLoginConfigDialog::~XLoginConfigDialog() = default;

void XLoginConfigDialog::AddModule(int bit, int textId, int row)
{
    auto* box = new XCheckBox(XLanguage::Tr({textId, 1315}), (qav::X_APPLICATION.moduleFlags & bit) != 0, this);
    box->setObjectName(QStringLiteral("module%1").arg(bit));
    box->SetData(QStringLiteral("flag"), bit);
    grid->addWidget(box, row, 1);
    connect(box, &QCheckBox::stateChanged, this, [this, box](int state) { OnFunctionSelected(box, state); });
}

QString XLoginConfigDialog::GetMessage() const
{
    return msgLabel->text();
}

void XLoginConfigDialog::Yes(bool)
{
    done(1);
}

void XLoginConfigDialog::Cancel(bool)
{
    done(0);
}

void XLoginConfigDialog::OnFunctionSelected(XCheckBox* box, int state)
{
    const int bit = box->GetData(QStringLiteral("flag")).toInt();
    if (state == Qt::Checked)
        qav::X_APPLICATION.moduleFlags |= bit;
    else
        qav::X_APPLICATION.moduleFlags &= ~bit;
}

void XLoginConfigDialog::OnIsTouchScreen(int state)
{
    qav::X_APPLICATION.isTouchScreen = state == Qt::Checked;
}

void XLoginConfigDialog::OnNetworkChanged(int index)
{
    const QString name = networkCombo->itemText(index);
    if (network && network->SetNetwork(name)) {
        qav::X_APPLICATION.networkName = name;
        msgLabel->setText(XLanguage::Tr(646));
    } else {
        msgLabel->setText(XLanguage::Tr(648));
    }
}

} // namespace qav::ui::dialog
