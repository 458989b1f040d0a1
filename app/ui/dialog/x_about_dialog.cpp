// The about box.
#include "ui/dialog/x_about_dialog.h"
#include "api_cpp/other/x_language.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XLanguage;

namespace {
// Fills a dialog with a fixed column of logo, texts and one button, held in the middle by an
// expanding spacer on either side. Everything is built once in the constructor, and the version is
// read from the application at that moment. The button leads to Yes, which closes the dialog with
// result 1.
QSpacerItem* HorizontalSpacer()
{
    // A new item for each call, since a layout deletes the items it holds and one item cannot sit
    // in two places.
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}
} // namespace

XAboutDialog::XAboutDialog(QWidget* parent) : XBaseDialog(parent)
{
    setWindowTitle(XLanguage::Tr(651));
    auto* layout = new QHBoxLayout(this);
    layout->addItem(HorizontalSpacer());
    auto* column = new QVBoxLayout();
    layout->addLayout(column);
    layout->addItem(HorizontalSpacer());

    auto* logo = new QLabel(this);
    // Fits the picture inside 300 by 120 without distortion: a 600 by 600 image becomes 120 by
    // 120.
    logo->setPixmap(QPixmap(QStringLiteral(":/img/transverseLogo2.png"))
                        .scaled(300, 120, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    column->addWidget(logo);
    column->addWidget(new QLabel(XLanguage::Tr(0) + QStringLiteral(" · 门窗设计与生产管理"), this));
    versionLabel = new QLabel(XLanguage::Tr(652) + QStringLiteral(" ") + qav::X_APPLICATION.GetVersion(), this);
    column->addWidget(versionLabel);
    column->addWidget(new QLabel(QStringLiteral("QAV 软件工作室 出品"), this));
    column->addWidget(new QLabel(XLanguage::Tr(653), this));
    auto* buttons = new QHBoxLayout();
    buttons->addItem(HorizontalSpacer());
    auto* yes = new QPushButton(XLanguage::Tr(15), this);
    buttons->addWidget(yes);
    column->addLayout(buttons);
    connect(yes, &QPushButton::clicked, this, &XAboutDialog::Yes);
}

XAboutDialog::~XAboutDialog() = default;

void XAboutDialog::Yes(bool checked)
{
    Q_UNUSED(checked)
    done(1);
}

} // namespace qav::ui::dialog
