// The status bar of the main window.
#include "ui/statusbar/x_main_statusbar.h"
#include <QLabel>
#include <QProgressBar>

namespace qav::ui::statusbar {

XMainStatusBar::XMainStatusBar(QWidget* parent) : QStatusBar(parent)
{
    infoTitleLabel = new QLabel(QStringLiteral("信息:"), this);
    infoLabel = new QLabel(this);
    mainProgressBar = new QProgressBar(this);
    mainProgressBar->setFixedSize(200, 20);
    mainProgressBar->setRange(0, 100);
    mainProgressBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mainProgressBar->hide();
    addWidget(infoTitleLabel);
    addWidget(infoLabel, 1);
    addPermanentWidget(mainProgressBar);
}

XMainStatusBar::~XMainStatusBar() = default;

QString XMainStatusBar::GetInfo() const
{
    return infoLabel->text();
}

void XMainStatusBar::OnSetInfo(QString strInfo)
{
    infoLabel->setText(strInfo);
}

void XMainStatusBar::OnSetProgressStep(QString, QString title, int iStep)
{
    if (iStep >= 1 && iStep <= 99) {
        mainProgressBar->setFormat(title + QStringLiteral(" %p%"));
        mainProgressBar->setValue(iStep);
        mainProgressBar->show();
    } else {
        mainProgressBar->hide();
    }
}

} // namespace qav::ui::statusbar
