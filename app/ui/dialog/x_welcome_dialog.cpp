// The start-up dialog: program version and start-up progress.
#include "ui/dialog/x_welcome_dialog.h"
#include "x_application.h"
#include <QCoreApplication>
#include <QLabel>
#include <QPixmap>
#include <QProgressBar>
#include <QVBoxLayout>

namespace qav::ui::dialog {

XWelcomeDialog::XWelcomeDialog(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("welcomeDialog"));
    setFixedSize(600, 400);
    auto* layout = new QVBoxLayout(this);
    logoLabel = new QLabel(this);
    logoLabel->setAlignment(Qt::AlignCenter);
    const QPixmap logo(QStringLiteral(":/img/welcome.png"));
    if (!logo.isNull())
        logoLabel->setPixmap(logo.scaled(560, 300, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    versionLabel = new QLabel(qav::core::XLanguage::Tr(0) + QStringLiteral(" V") + qav::X_APPLICATION.GetVersion(), this);
    versionLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    progressBar = new QProgressBar(this);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(true);
    progressBar->setFormat(QString());
    layout->addWidget(logoLabel, 1);
    layout->addWidget(versionLabel);
    layout->addWidget(progressBar);
}

XWelcomeDialog::~XWelcomeDialog() = default;

int XWelcomeDialog::GetProgress() const
{
    return progressBar->value();
}

QString XWelcomeDialog::GetMsg() const
{
    return progressBar->format();
}

void XWelcomeDialog::OnProgress(int iStep)
{
    progressBar->setValue(iStep);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void XWelcomeDialog::OnMsg(qav::core::XInfo& info)
{
    OnMsg(info.GetInfo());
}

void XWelcomeDialog::OnMsg(QString msg)
{
    progressBar->setFormat(msg);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qav::ui::dialog
