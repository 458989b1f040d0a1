// The command dock: the typed command line and the message log.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"
#include <QUrl>

class QTextBrowser;

namespace qav::ui::dockwidget {

// Every message of the program ends in its log. This form shows each message as a plain line; the
// command line, completion, colours and links are built by the command-line work.
class XCommandDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XCommandDockwidget(QWidget* parent);
    ~XCommandDockwidget() override;

    void ClearMsg();
    // The log's plain text (one message a line).
    QString GetMsgText() const;

public slots:
    void PrintCommandMsg(qav::core::XInfo& info);
    void PrintCommandStrMsg(QString msg);
    void ReturnPressed();

protected:
    QTextBrowser* msgTextBrowser = nullptr;
};

} // namespace qav::ui::dockwidget
