// The command dock: the typed command line and the message log.
#pragma once
#include "api_cpp/other/x_str_command_entity.h"
#include "ui/dockwidget/x_base_dockwidget.h"
#include <QList>
#include <QPoint>
#include <QUrl>
#include <QVector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;

namespace qav::service::ui {
class XStrCommandUsersService;
}
namespace qav::ui::custom {
class XLineEdit;
class XMessageLogEdit;
}

namespace qav::ui::dockwidget {

// Runs typed command lines (first word the command, further words its parameters "p0", "p1" ...),
// completes command words on Tab, walks the typed history on Up and Down, and keeps the message
// log of the whole program: every message as coloured lines of escaped text, a message with a
// command type ending in a link that runs that command again, and a filter over the lines.
class XCommandDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XCommandDockwidget(QWidget* parent);
    ~XCommandDockwidget() override;

    // Empties the log and its kept lines; link numbers go on from where they were.
    void ClearMsg();
    // The log's plain text as shown (one line a paragraph, the lines the filter hides left out).
    QString GetMsgText() const;
    // Every line ever appended since the last ClearMsg, shown or filtered out.
    const QVector<QString>& GetMsgList() const { return msgList; }
    QLineEdit* GetCommandEdit() const { return commandEdit; }
    qav::ui::custom::XLineEdit* GetFilterEdit() const { return filterEdit; }
    qav::ui::custom::XMessageLogEdit* GetMsgBrowser() const { return msgBrowser; }

public slots:
    void PrintCommandMsg(qav::core::XInfo& info);
    void PrintCommandStrMsg(QString msg);
    void ReturnPressed();

private slots:
    void TextEditMenu(QPoint point);
    void TrigerMenu(QAction* action);
    void InfoLink(QUrl link);
    void OnFilterTextChange(QVariant value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FillCommandLine(qav::core::STR_COMMAND_ENTITY& entity);
    void CompleteCommand();

    QVBoxLayout* mainLayout = nullptr;
    // Every line ever appended stays in the log; the filter hides and shows them in place.
    qav::ui::custom::XMessageLogEdit* msgBrowser = nullptr;
    QHBoxLayout* commandLayout = nullptr;
    QLineEdit* commandEdit = nullptr;
    QLabel* filterLabel = nullptr;
    qav::ui::custom::XLineEdit* filterEdit = nullptr;
    QList<QString> commandHistoryList;
    int commandHistoryIndex = 0;
    QVector<qav::core::XInfo> commandInfoList;
    QVector<QString> msgList;
    // The plain message text of each line of msgList, which the filter compares.
    QVector<QString> msgTextList;
    qav::service::ui::XStrCommandUsersService* strCommandService = nullptr;
};

} // namespace qav::ui::dockwidget
