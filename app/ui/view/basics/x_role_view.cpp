// The roles of the enterprise.
#include "ui/view/basics/x_role_view.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/service/basics/x_role_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHBoxLayout>
#include <QSet>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XRoleEntity;
using qav::service::basics::XRoleService;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// Keeps the enterprise's roles in `roles_` and shows them through a table that is rebuilt from
// that list. The table's signals lead to Add, Del, PropertyChange and Operation, which look roles
// up by the id each row carries. Deleting only marks a role, so it stays in the list until the
// view goes, and Paging leaves it out. Renames and deletions wait for Save, while Add stores at
// once.
XRoleView::XRoleView(QWidget* parent) : XBaseView(702, parent)
{
    SetHelpType(52);
    SetSavePrivilegesTypeList({704});
    // Its 添加 stores the new row without a message of its own.
    SetAddSaysSaved(false);
}

XRoleView::~XRoleView() { qDeleteAll(roles_); }

bool XRoleView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(281));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 10);
    auto* layout = new QHBoxLayout(this);
    table_ = new XEnhanceTableWidget(this, XLanguage::Tr(281),
                                     {XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 2.0, 0, 50),
                                      XTableColumn(XLanguage::Tr(42), 2.0)},
                                     true, true, true, QList<QString>{XLanguage::Tr(279), XLanguage::Tr(285)},
                                     QList<qav::ui::custom::XTableScreen>(), true);
    layout->addWidget(table_);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XRoleView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XRoleView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XRoleView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XRoleView::Del);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XRoleView::Operation);

    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL,
                                             QVariant(GetEnterpriseId())));
    // The two lists run in parallel: newest role first, and roles with the same creation time by
    // ascending name.
    query.GetQueryProjections()
        .SetOrderList({QStringLiteral("createtime"), QStringLiteral("name")})
        .SetDescList({true, false});
    // A separate info keeps a failed read from failing the whole start: the message is sent, and
    // the view still opens with whatever was read.
    XInfo readInfo;
    roles_ = XRoleService::GetService().GetAll(query, readInfo);
    if (!readInfo.GetIsFunResult()) {
        // A failed read shows as an error, not as an enterprise without roles.
        readInfo.SetError();
        emit SendCommandMsg(readInfo);
    }
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XRoleView::Paging()
{
    QList<XTableRow*> rows;
    int number = 0;
    for (const XRoleEntity* role : roles_) {
        if (role->GetIsDelEntityState())
            continue;
        // The number rises only for rows that are shown, so there are no gaps: with the second of
        // three roles deleted, the others are numbered 1 and 2.
        auto* row = new XTableRow(role->GetId(), ++number);
        row->AppendUnit(new XTableUnit(role->GetName(), true));
        row->AppendUnit(new XTableUnit(role->GetCreatetime(), false));
        rows << row;
    }
    table_->Refresh(rows);
}

QString XRoleView::NewRoleName(const QList<XRoleEntity*>& roles)
{
    QSet<QString> names;
    for (const XRoleEntity* role : roles)
        names.insert(role->GetName());
    // Roles marked as deleted count too, both in the size and in the names. With "role1" and
    // "role3" in the list the search starts at 3, finds it taken and returns "role4".
    int number = roles.size() + 1;
    while (names.contains(QStringLiteral("role") + QString::number(number)))
        ++number;
    return QStringLiteral("role") + QString::number(number);
}

void XRoleView::Add()
{
    AddAndStore(roles_, new XRoleEntity(GetEnterpriseId(), NewRoleName(roles_)));
    Paging();
}

void XRoleView::Del(const QList<QVariant>& ids)
{
    // Roles are marked and not removed, because Save still needs them to carry out the deletion.
    for (XRoleEntity* role : roles_) {
        if (ids.contains(QVariant(role->GetId())))
            role->SetEntityDel();
    }
    Changed();
    Paging();
}

void XRoleView::Operation(const QString& name, const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return;
    // Only the first of the selected ids is used; the views opened below show a single role.
    const QString id = ids.first().toString();
    for (const XRoleEntity* role : roles_) {
        if (role->GetId() != id)
            continue;
        // State 2 is a stored role without open changes. A new, renamed or deleted one gets
        // message 10310, as the other view is given just the id and not this object.
        if (role->GetEntityState() != 2) {
            XInfo info(10310);
            emit SendCommandMsg(info);
            return;
        }
        const QMap<QString, QVariant> params{{QStringLiteral("curEntityId"), id}};
        // 703 opens the role's users, 704 its privileges.
        if (name == XLanguage::Tr(285))
            emit SendCommand(6, 703, params);
        else if (name == XLanguage::Tr(279))
            emit SendCommand(6, 704, params);
        return;
    }
}

void XRoleView::PropertyChange(const QString& id, const QString& propertyName, const QVariant& value)
{
    for (XRoleEntity* role : roles_) {
        if (role->GetId() != id)
            continue;
        XInfo info;
        // A refused value does not mark the view as changed; the reason in `info` is sent to the
        // user instead.
        if (role->SetPropertyVal(propertyName, value, info))
            Changed();
        else
            emit SendCommandMsg(info);
        return;
    }
}

void XRoleView::Save()
{
    // The base Save runs only when the roles were written without a failure.
    if (!SaveEachLogged(*this, roles_, usersLogService))
        return;
    XBaseView::Save();
}

} // namespace qav::ui::view
