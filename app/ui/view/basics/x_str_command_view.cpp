// The typed command strings of the signed-in user.
#include "ui/view/basics/x_str_command_view.h"
#include "api_cpp/entity/ui/x_str_command_users_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_str_command_users_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::ui::XStrCommandUsersEntity;
using qav::service::ui::XStrCommandUsersService;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// The user's stored rows, oldest first, so that of several rows of one type the newest comes last.
QList<XStrCommandUsersEntity*> LoadRows(const QString& usersId, XInfo& info)
{
    // Whether the read worked is told by `info` alone, so callers check it before they rely on the
    // list. They also own the returned rows and must delete them, even after a failure.
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("users_id"), qav::core::XQPO_EQUAL, usersId, true));
    query.GetQueryProjections().SetOrder(QStringLiteral("createtime"));
    return XStrCommandUsersService::GetService().GetAll(query, info);
}

} // namespace

// Two sets of data meet in this view: `rows_` holds the user's own stored strings, while the table
// shows the command list kept by XStrCommandUsersService. An edit changes `rows_` only. The
// command list, and with it the command line, follows after Save has written the rows.
XStrCommandView::XStrCommandView(QWidget* parent) : XBaseView(605, parent)
{
    SetHelpType(88);
    SetSavePrivilegesTypeList({613});
}

XStrCommandView::~XStrCommandView() { qDeleteAll(rows_); }

bool XStrCommandView::InitUiAndData(XInfo& info)
{
    SetTitle(XLanguage::Tr(864));
    auto* layout = new QHBoxLayout(this);
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(45), 1.0), XTableColumn(XLanguage::Tr(864), 1.0),
        XTableColumn(XLanguage::Tr(866), 0.8),
        XTableColumn(XLanguage::Tr(978), QStringLiteral("custom_command"), 0.8, QVariant(0), QVariant(50)),
        XTableColumn(XLanguage::Tr(46), 6.0)};
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(864), columns, true, false, false, QList<QString>(),
        {qav::ui::custom::XTableScreen(XLanguage::Tr(405), QStringLiteral("content"), QVariant::String, true)}, true);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XStrCommandView::Paging);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XStrCommandView::PropertyChange);
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 50);

    qDeleteAll(rows_);
    // Assigned before the check, so that rows from a failed read are freed by the destructor.
    rows_ = LoadRows(GetUsersId(), info);
    if (!info.GetIsFunResult()) {
        info.SetError();
        return false;
    }
    QList<XTableRow*> rows;
    int number = 1;
    for (const qav::core::STR_COMMAND_ENTITY& entry : XStrCommandUsersService::GetService().GetCommandList()) {
        // The row id is the command type as text, which PropertyChange turns back into a number:
        // type 12 becomes "12" and then 12 again.
        auto* row = new XTableRow(QString::number(entry.commandType), number++);
        row->AppendUnit(new XTableUnit(XLanguage::Tr(entry.nameContentType), false))
            .AppendUnit(new XTableUnit(entry.longCommand, false))
            .AppendUnit(new XTableUnit(entry.shortCommand, false))
            .AppendUnit(new XTableUnit(entry.customCommand, true))
            .AppendUnit(new XTableUnit(entry.remark, false));
        rows << row;
    }
    table_->Refresh(rows);
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XStrCommandView::Paging()
{
    // All commands are already in the table, so this only filters by the text of the first active
    // screen. Without a valid value the text stays empty.
    QString text;
    if (const QList<qav::ui::custom::XTableScreen>* screens = table_->GetScreenByState(true))
        if (!screens->isEmpty() && screens->first().GetValue().isValid())
            text = screens->first().GetValue().toString();
    table_->SearchByPage(text);
}

void XStrCommandView::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    Q_UNUSED(property)
    const qav::core::XCommandType type = id.toInt();
    const QString text = value.toString();
    // Guards against an id that belongs to no command; toInt also gives 0 for text that is not a
    // number.
    bool known = false;
    for (const qav::core::STR_COMMAND_ENTITY& entry : XStrCommandUsersService::GetService().GetCommandList())
        known = known || entry.commandType == type;
    if (known) {
        XStrCommandUsersEntity* row = nullptr;
        // The loop runs on to the last match, the newest row of the type. UpdateCommandTable picks
        // the same one, so the edit reaches the string that is in effect.
        for (XStrCommandUsersEntity* candidate : rows_)
            if (candidate->GetCommandType() == type)
                row = candidate;
        // Text with a row changes that row, empty text with a row marks it deleted, and text
        // without a row adds one. Empty text without a row leaves the list alone.
        if (row && !text.isEmpty()) {
            if (row->GetIsDelEntityState())
                row->SetEntityNew();
            XInfo info;
            row->SetPropertyVal(QStringLiteral("custom_command"), text, info);
        } else if (row) {
            row->SetEntityDel();
        } else if (!text.isEmpty()) {
            rows_ << new XStrCommandUsersEntity(GetUsersId(), type, text);
        }
    }
    Changed();
}

void XStrCommandView::Save()
{
    // A failed write leaves the command table as it was, so it does not take on strings that were
    // not stored.
    if (!SaveEachLogged(*this, rows_, usersLogService))
        return;
    XBaseView::Save();
    // The command table is refilled first, because the help texts are to show its new strings.
    UpdateCommandTable();
    XStrCommandUsersService::GetService().CustomToRemark();
}

bool XStrCommandView::UpdateCommandTable()
{
    XInfo info;
    // Read afresh instead of taken from `rows_`, which can still hold rows marked as deleted.
    const QList<XStrCommandUsersEntity*> stored = LoadRows(GetUsersId(), info);
    // The return comes before the first clear, so a failed read keeps the present custom strings.
    if (!info.GetIsFunResult()) {
        qDeleteAll(stored);
        return false;
    }
    for (qav::core::STR_COMMAND_ENTITY& entry : XStrCommandUsersService::GetService().GetCommandList()) {
        // Cleared first, so a command whose row was deleted loses its string. With several rows of
        // one type the later ones overwrite the earlier: "a" then "b" leaves "b".
        entry.customCommand.clear();
        for (const XStrCommandUsersEntity* row : stored)
            if (row->GetCommandType() == entry.commandType)
                entry.customCommand = row->GetCustomCommand();
    }
    qDeleteAll(stored);
    return true;
}

} // namespace qav::ui::view
