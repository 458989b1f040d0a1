// The start-up splash: program version and start-up progress.
#include "ui/dialog/x_welcome_dialog.h"
#include "x_application.h"
#include <QCoreApplication>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QProgressBar>

namespace qav::ui::dialog {

// Paints a frameless window of fixed size with the version label and a progress bar along its
// bottom edge. Start-up code reports through OnProgress and OnMsg, and each call processes pending
// events so that the change becomes visible before the next step runs.
XWelcomeDialog::XWelcomeDialog(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::Dialog)
{
    setObjectName(QStringLiteral("welcomeDialog"));
    setFixedSize(600, 400);
    setWindowIcon(QIcon(QStringLiteral(":/img/smallLogo_512.png")));
    versionLabel = new QLabel(qav::X_APPLICATION.GetVersion(), this);
    versionLabel->setObjectName(QStringLiteral("versionLabel"));
    versionLabel->setGeometry(420, 65, 180, 50);
    QFont font = versionLabel->font();
    font.setPixelSize(50);
    versionLabel->setFont(font);
    QPalette palette = versionLabel->palette();
    palette.setColor(QPalette::WindowText, QColor(26, 46, 81));
    versionLabel->setPalette(palette);
    progressBar = new QProgressBar(this);
    progressBar->setGeometry(0, 380, 600, 20);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(true);
    progressBar->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // An empty format shows no text, not even a percentage, until the first message arrives.
    progressBar->setFormat(QString());
}

XWelcomeDialog::~XWelcomeDialog() = default;

void XWelcomeDialog::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Stretches the image over the whole window, whatever its own size.
    painter.drawPixmap(rect(), QPixmap(QStringLiteral(":/img/welcome.png")));
}

int XWelcomeDialog::GetProgress() const
{
    return progressBar->value();
}

// The bar's format is the only place the message is kept.
QString XWelcomeDialog::GetMsg() const
{
    return progressBar->format();
}

// Expects 0 to 100; QProgressBar ignores a value outside its range, so 150 would leave the bar
// where it was.
void XWelcomeDialog::OnProgress(int iStep)
{
    progressBar->setValue(iStep);
    // Repaints even though the caller is still busy, while user input stays queued.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void XWelcomeDialog::OnMsg(qav::core::XInfo& info)
{
    OnMsg(info.GetInfo());
}

void XWelcomeDialog::OnMsg(const QString& msg)
{
    // The message takes the place of the percentage until the next message.
    progressBar->setFormat(msg);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace qav::ui::dialog
