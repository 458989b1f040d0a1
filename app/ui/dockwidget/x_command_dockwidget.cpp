// The command dock: the typed command line and the message log.
#include "ui/dockwidget/x_command_dockwidget.h"
#include "api_cpp/other/x_language.h"
#include "ui/dockwidget/x_dock_main_widget.h"
#include <QTextBrowser>
#include <QVBoxLayout>

namespace qav::ui::dockwidget {

XCommandDockwidget::XCommandDockwidget(QWidget* parent) : XBaseDockwidget(parent)
{
    setWindowTitle(qav::core::XLanguage::Tr(10));
    SetHelpType(8);
    auto* layout = new QVBoxLayout(mainWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    msgTextBrowser = new QTextBrowser(mainWidget);
    layout->addWidget(msgTextBrowser);
}

XCommandDockwidget::~XCommandDockwidget() = default;

void XCommandDockwidget::ClearMsg()
{
    msgTextBrowser->clear();
}

QString XCommandDockwidget::GetMsgText() const
{
    return msgTextBrowser->toPlainText();
}

void XCommandDockwidget::PrintCommandMsg(qav::core::XInfo& info)
{
    const QString text = info.GetInfo();
    if (!text.isEmpty())
        msgTextBrowser->append(text.toHtmlEscaped());
}

void XCommandDockwidget::PrintCommandStrMsg(QString msg)
{
    if (msg.isEmpty())
        return;
    qav::core::XInfo info(msg);
    PrintCommandMsg(info);
}

void XCommandDockwidget::ReturnPressed()
{
}

} // namespace qav::ui::dockwidget
