// The command dock: the typed command line and the message log.
#include "ui/dockwidget/x_command_dockwidget.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_ui_config_type.h"
#include "api_cpp/service/ui/x_str_command_users_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/custom/x_message_log_edit.h"
#include "ui/dockwidget/x_dock_main_widget.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/x_main_window.h"
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>
#include <QVBoxLayout>

namespace qav::ui::dockwidget {

using qav::core::STR_COMMAND_ENTITY;
using qav::core::XInfo;
using qav::core::XLanguage;

XCommandDockwidget::XCommandDockwidget(QWidget* parent) : XBaseDockwidget(parent)
{
    strCommandService = &qav::service::ui::XStrCommandUsersService::GetService();
    setWindowTitle(XLanguage::Tr(10));
    SetHelpType(8);

    mainLayout = new QVBoxLayout(mainWidget);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    msgBrowser = new qav::ui::custom::XMessageLogEdit(mainWidget);
    msgBrowser->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(msgBrowser, &QWidget::customContextMenuRequested, this, &XCommandDockwidget::TextEditMenu);
    connect(msgBrowser, &qav::ui::custom::XMessageLogEdit::anchorClicked, this, &XCommandDockwidget::InfoLink);
    mainLayout->addWidget(msgBrowser);

    commandLayout = new QHBoxLayout();
    mainLayout->addLayout(commandLayout);
    commandEdit = new QLineEdit(mainWidget);
    commandEdit->installEventFilter(this);
    connect(commandEdit, &QLineEdit::returnPressed, this, &XCommandDockwidget::ReturnPressed);
    commandLayout->addWidget(commandEdit, 5);
    filterLabel = new QLabel(XLanguage::Tr(422), mainWidget);
    commandLayout->addWidget(filterLabel, 0);
    filterEdit = new qav::ui::custom::XLineEdit(this, QVariant::String, false);
    connect(filterEdit, &qav::ui::custom::XLineEdit::TextChange, this, &XCommandDockwidget::OnFilterTextChange);
    commandLayout->addWidget(filterEdit, 0);

    if (!uiConfigService->GetBoolVal(qav::core::UC_CommandLineDockShown))
        hide();
}

XCommandDockwidget::~XCommandDockwidget() = default;

void XCommandDockwidget::ClearMsg()
{
    msgBrowser->clear();
    msgList.clear();
    msgTextList.clear();
}

QString XCommandDockwidget::GetMsgText() const
{
    return msgBrowser->ShownText();
}

// Each part of the message is escaped before it is wrapped into its kept line, and the log shows it
// as plain text, so that a cloud text or an entity name holding markup stays text and the dock's own
// link is the only anchor of the line.
void XCommandDockwidget::PrintCommandMsg(XInfo& info)
{
    if (info.GetIsEmpty())
        return;
    QString link;
    QString linkHref;
    QString linkTitle;
    if (info.GetCommandType() != 0) {
        commandInfoList.append(info);
        linkHref = QString::number(commandInfoList.size() - 1);
        linkTitle = QStringLiteral("[") + XLanguage::Tr(info.GetCommandTypeTitle()) + QStringLiteral("]");
        link = QStringLiteral("<a href='%1'>%2</a>").arg(linkHref, linkTitle.toHtmlEscaped());
    }
    const QColor colour = info.GetColor();
    const QStringList parts = info.GetInfo().split(XInfo::LINE_BREAK);
    const QString filter = filterEdit->GetValue().toString();
    for (int i = 0; i < parts.size(); ++i) {
        const QString& part = parts.at(i);
        const bool last = i == parts.size() - 1;
        QString line = QStringLiteral("<font color='") + colour.name() + QStringLiteral("'>") + part.toHtmlEscaped();
        if (last)
            line += link;
        line += QStringLiteral("</font>");
        msgList.append(line);
        msgTextList.append(part);
        msgBrowser->AppendLine(part, colour, last ? linkHref : QString(), linkTitle,
                               filter.isEmpty() || part.contains(filter));
    }
}

void XCommandDockwidget::PrintCommandStrMsg(QString msg)
{
    if (msg.isEmpty())
        return;
    XInfo info(msg);
    PrintCommandMsg(info);
}

void XCommandDockwidget::ReturnPressed()
{
    const QString text = commandEdit->text();
    if (!text.isEmpty()) {
        commandHistoryList.prepend(text);
        commandHistoryIndex = 0;
    }
    commandEdit->clear();
    if (text.isEmpty())
        return;
    const QStringList words = text.split(QLatin1Char(' '));
    const bool caseSensitive = uiConfigService->GetBoolVal(qav::core::UC_TypedCommandsScriptKeywordsMatchedCase);
    const qav::core::XCommandType type = strCommandService->GetCommandType(words.first(), caseSensitive);
    // A line that names no command answers the tool of the current view when one waits for values.
    if (type == 0) {
        auto* window = qobject_cast<qav::ui::XMainWindow*>(parentWidget());
        qav::ui::view::XBaseView* view = window && window->GetViewDockwidget()
                                             ? window->GetViewDockwidget()->GetCurrentView() : nullptr;
        if (view && view->TypedInput(text))
            return;
    }
    QMap<QString, QVariant> params;
    for (int i = 1; i < words.size(); ++i)
        params.insert(QStringLiteral("p%1").arg(i - 1), QVariant(words.at(i)));
    emit SendCommand(3, type, params);
}

void XCommandDockwidget::TextEditMenu(QPoint point)
{
    auto* menu = new QMenu(this);
    auto* action = new qav::ui::custom::XAction(XLanguage::Tr(843), 2, 10011, menu);
    menu->addAction(action);
    if (auto* window = qobject_cast<qav::ui::XMainWindow*>(parentWidget()))
        connect(menu, &QMenu::triggered, window, &qav::ui::XMainWindow::TrigerMenu);
    qav::ui::custom::XModalHook::ExecMenu(menu, msgBrowser->mapToGlobal(point));
    delete menu;
}

void XCommandDockwidget::TrigerMenu(QAction* action)
{
    auto* xAction = qobject_cast<qav::ui::custom::XAction*>(action);
    if (!xAction)
        return;
    const int type = xAction->GetStrValue(QStringLiteral("commandType")).toInt();
    for (STR_COMMAND_ENTITY& entity : strCommandService->GetCommandList()) {
        if (entity.commandType == type) {
            FillCommandLine(entity);
            return;
        }
    }
}

void XCommandDockwidget::InfoLink(QUrl link)
{
    bool ok = false;
    const int n = link.toString().toInt(&ok, 10);
    if (!ok || n < 0 || n >= commandInfoList.size())
        return;
    XInfo& info = commandInfoList[n];
    emit SendCommand(7, info.GetCommandType(), info.GetParamsMap());
}

void XCommandDockwidget::OnFilterTextChange(QVariant value)
{
    const QString filter = value.toString();
    msgBrowser->ShowLines([&](int line) { return filter.isEmpty() || msgTextList.at(line).contains(filter); });
}

bool XCommandDockwidget::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != commandEdit || event->type() != QEvent::KeyPress)
        return XBaseDockwidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    if ((key == Qt::Key_Up || key == Qt::Key_Down) && !commandHistoryList.isEmpty()) {
        commandEdit->setText(commandHistoryList.at(commandHistoryIndex));
        if (key == Qt::Key_Up) {
            if (++commandHistoryIndex >= commandHistoryList.size())
                commandHistoryIndex = 0;
        } else if (--commandHistoryIndex < 0) {
            commandHistoryIndex = commandHistoryList.size() - 1;
        }
        return true;
    }
    if (key == Qt::Key_Tab) {
        CompleteCommand();
        return true;
    }
    return XBaseDockwidget::eventFilter(watched, event);
}

void XCommandDockwidget::CompleteCommand()
{
    const QString pattern = commandEdit->text();
    if (pattern.isEmpty())
        return;
    QList<STR_COMMAND_ENTITY> candidates;
    for (STR_COMMAND_ENTITY& entity : strCommandService->GetCommandList()) {
        entity.matchKind = 0;
        if (entity.shortCommand.contains(pattern, Qt::CaseInsensitive))
            entity.matchKind = 2;
        else if (entity.longCommand.contains(pattern, Qt::CaseInsensitive))
            entity.matchKind = 1;
        else if (!entity.customCommand.isEmpty() && entity.customCommand.contains(pattern, Qt::CaseInsensitive))
            entity.matchKind = 3;
        else
            continue;
        candidates.append(entity);
    }
    if (candidates.size() == 1) {
        FillCommandLine(candidates.first());
        return;
    }
    if (candidates.isEmpty())
        return;
    auto* menu = new QMenu(this);
    for (const STR_COMMAND_ENTITY& entity : candidates) {
        auto* action = new qav::ui::custom::XAction(entity.remark, 2, 0, menu);
        action->SetParamMap({{QStringLiteral("commandType"), entity.commandType}});
        menu->addAction(action);
    }
    connect(menu, &QMenu::triggered, this, &XCommandDockwidget::TrigerMenu);
    const QPoint place = mapToGlobal(commandEdit->mapTo(mainWidget, QPoint(0, 0)) + mainWidget->pos());
    qav::ui::custom::XModalHook::ExecMenu(menu, place);
    delete menu;
}

void XCommandDockwidget::FillCommandLine(STR_COMMAND_ENTITY& entity)
{
    QString key;
    switch (entity.matchKind) {
    case 1:
        key = entity.longCommand;
        break;
    case 2:
        key = entity.shortCommand;
        break;
    case 3:
        key = entity.customCommand;
        break;
    default:
        return;
    }
    const int close = entity.remark.indexOf(QLatin1Char(']'));
    const QString hint = close < 0 ? entity.remark : entity.remark.mid(close + 1);
    commandEdit->setText(key + hint);
    commandEdit->setFocus(Qt::OtherFocusReason);
    commandEdit->setSelection(key.size(), hint.size());
}

void XCommandDockwidget::resizeEvent(QResizeEvent* event)
{
    XBaseDockwidget::resizeEvent(event);
    msgBrowser->moveCursor(QTextCursor::End);
    msgBrowser->ScrollToNewest();
}

} // namespace qav::ui::dockwidget
