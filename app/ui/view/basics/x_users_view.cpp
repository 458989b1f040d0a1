// The users of the enterprise.
#include "ui/view/basics/x_users_view.h"
#include "api_cpp/entity/basics/x_role_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/basics/x_users_role_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/other/x_jxc_enums.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "service/network/x_apply_to_enterprise_network_service.h"
#include "ui/dialog/jxc/x_select_department_dialog.h"
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XUsersEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Join states of a user in this view.
constexpr int MEMBER = 0, APPLICANT = 1, REJECTED = 2, ADOPT_CHOSEN = 3, REJECT_CHOSEN = 4;

// The columns members are read with; applicants are read with the same ones, so that no login
// data or key of a stranger is loaded.
const QList<QString>& MemberColumns()
{
    // Built once on first use and kept for the rest of the program, so the returned reference
    // stays valid.
    static const QList<QString> columns{QStringLiteral("id"),           QStringLiteral("name"),
                                        QStringLiteral("phone"),        QStringLiteral("enterprise_id"),
                                        QStringLiteral("department_id"), QStringLiteral("user_no"),
                                        QStringLiteral("login_name")};
    return columns;
}
} // namespace

// clientType shapes the whole view: 2 adds applicants, rejections and the buttons that go with
// them, 1 adds the login name column and makes the phone editable. The user with the id usersId is
// the one tagged as administrator in Buttons.
XUsersView::XUsersView(int clientType, const QString& usersId, QWidget* parent)
    : XBaseView(701, parent)
    , clientType(clientType)
    , usersId(usersId)
    , usersService_(&qav::service::basics::XUsersService::GetService())
    , applyService_(qav::service::network::XApplyToEnterpriseNetworkService::GetService())
{
    // These texts are both button captions and command names: Operation finds out what was clicked
    // by comparing with them. They must therefore differ from each other, and as Paging joins them
    // with commas, none may contain one.
    rightsText_ = XLanguage::Tr(279);
    roleText_ = XLanguage::Tr(284);
    detailsText_ = XLanguage::Tr({279, 671});
    exitText_ = XLanguage::Tr(981);
    adoptText_ = XLanguage::Tr(955);
    rejectText_ = XLanguage::Tr(956);
    delRejectText_ = XLanguage::Tr(1433);
    applyTag_ = XLanguage::Tr(954);
    adminTag_ = XLanguage::Tr(142);
    staffTag_ = XLanguage::Tr(884);
    rejectedTag_ = XLanguage::Tr(959);
    SetHelpType(55);
    SetSavePrivilegesTypeList({702});
}

XUsersView::~XUsersView() { qDeleteAll(users_); }

// The table and its connections come first, then LoadUsers fills users_, then Paging draws it;
// Paging reads nothing but that list and would show an empty table if called earlier.
bool XUsersView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(280));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QHBoxLayout(this);
    // Paging appends the cells in exactly this order: buttons, name, user number, department,
    // roles, login name if present, phone.
    QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(78), 3.0),
                                XTableColumn(XLanguage::Tr(282), QStringLiteral("name")),
                                XTableColumn(XLanguage::Tr({884, 827}), QStringLiteral("user_no"), 1, 50),
                                XTableColumn(XLanguage::Tr({1364, 1361}), QStringLiteral("department_id")),
                                XTableColumn(XLanguage::Tr(284), 2.5)};
    // Paging adds the login name cell under the same condition. If the two tests differed, the
    // phone would land under the wrong heading.
    if (clientType == 1)
        columns << XTableColumn(XLanguage::Tr(147), QStringLiteral("login_name"), 1, 20);
    columns << XTableColumn(XLanguage::Tr(283), QStringLiteral("phone"), 1, 15);
    QList<qav::ui::custom::XTableExtfun*> extfuns;
    // ExtendBtn recognises this button by the same language text, number 958.
    if (clientType == 2)
        extfuns << new qav::ui::custom::XTableExtfun(XLanguage::Tr(958));
    table_ = new XEnhanceTableWidget(this, XLanguage::Tr(280), columns, true, false, false, extfuns, QList<QString>(),
                                     QList<qav::ui::custom::XTableScreen>(), true);
    layout->addWidget(table_);
    emit SendInitProgress(key, GetTitle(), 40);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XUsersView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XUsersView::Paging);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XUsersView::Operation);
    connect(table_, qOverload<const QString&, const QList<QVariant>&>(&XEnhanceTableWidget::SendExtendBtn), this,
            &XUsersView::ExtendBtn);
    connect(table_, &XEnhanceTableWidget::SendSelectBtnClicked, this, &XUsersView::SelectBtn);
    LoadUsers();
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// A reload replaces every user entity, and with them the edits and pending decisions not yet
// saved. When the question returns 3, the list stays as it is.
void XUsersView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    Q_UNUSED(params);
    // Unsaved edits are asked about, not silently dropped by the reload.
    if (SaveMessageBox() == 3)
        return;
    LoadUsers();
    Paging();
}

// Deletes all user entities held so far, so no XUsersEntity pointer obtained before this call, for
// example from FindUser, may be used after it.
void XUsersView::LoadUsers()
{
    qDeleteAll(users_);
    users_.clear();
    // The three flags belong to the three sort columns by position; a column added to one list
    // needs an entry in the other.
    users_ = usersService_->GetAllByProperty(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()),
                                             MemberColumns(),
                                             {QStringLiteral("user_no"), QStringLiteral("phone"), QStringLiteral("createtime")},
                                             {false, false, false});
    // Loads what Paging shows beside the user's own columns: the department and the role links
    // with their roles. The applicants are appended after this step, so it does not cover them.
    QMap<QString, QVariant> load =
        qav::core::XBeanTool::InitLoadMap({QStringLiteral("department"), QStringLiteral("ur"), QStringLiteral("urr")});
    load.insert(QStringLiteral("enterpriseId"), GetEnterpriseId());
    usersService_->QueryParam(users_, load);
    if (clientType != 2)
        return;
    // The list ends up as members, then applicants, then rejected users, and Paging keeps that
    // order.
    AppendApplicants(applyService_->GetApplyIdList(), APPLICANT);
    AppendApplicants(applyService_->GetRejectIdList(), REJECTED);
}

void XUsersView::AppendApplicants(const QList<QVariant>& ids, int state)
{
    // With no ids there is nothing to read, so the query is skipped.
    if (ids.isEmpty())
        return;
    QList<XUsersEntity*> loaded = usersService_->GetAllByProperty(ids, MemberColumns());
    // In the order the cloud service lists them.
    std::stable_sort(loaded.begin(), loaded.end(), [&ids](const XUsersEntity* a, const XUsersEntity* b) {
        return ids.indexOf(QVariant(a->GetId())) < ids.indexOf(QVariant(b->GetId()));
    });
    for (XUsersEntity* user : loaded) {
        // The state comes from the cloud list the id was in; it decides the buttons, the tag,
        // whether the row is shown and whether it can be edited.
        user->SetApplyToEnterpriseState(state);
        users_ << user;
    }
}

// Returns null for an id no longer in the list. The slots of the table look users up afresh by row
// id instead of keeping pointers, and return on null.
XUsersEntity* XUsersView::FindUser(const QString& id) const
{
    for (XUsersEntity* user : users_)
        if (user->GetId() == id)
            return user;
    return nullptr;
}

// Returns the button captions for a user and sets `tag` to the text shown in brackets after the
// name; an empty tag means the name stands alone.
QStringList XUsersView::Buttons(const XUsersEntity* user, QString& tag) const
{
    tag.clear();
    // Tested before the join state, so the administrator gets no exit button whatever that state
    // is.
    if (user->GetId() == usersId) {
        tag = adminTag_;
        return {rightsText_, roleText_, detailsText_};
    }
    switch (user->GetApplyToEnterpriseState()) {
    case MEMBER:
        return {rightsText_, roleText_, detailsText_, exitText_};
    case APPLICANT:
        tag = applyTag_;
        return {adoptText_, rejectText_};
    case REJECTED:
        tag = rejectedTag_;
        return {delRejectText_};
    // Decided but not yet sent: the "*" shows that Save is still to come, and without buttons the
    // choice cannot be made twice.
    case ADOPT_CHOSEN:
        tag = staffTag_ + QStringLiteral("*");
        return {};
    case REJECT_CHOSEN:
        tag = rejectedTag_ + QStringLiteral("*");
        return {};
    }
    return {};
}

// Redraws the whole table from users_ without touching the database or the cloud service, so it is
// cheap to call after each change of state.
void XUsersView::Paging()
{
    const bool mayEdit = GetIsSavePrivileges();
    QList<XTableRow*> rows;
    for (int i = 0; i < users_.size(); ++i) {
        XUsersEntity* user = users_.at(i);
        // REJECT_CHOSEN is not hidden here: a user just turned down stays visible with the "*"
        // until Save has sent the decision.
        if (user->GetIsDelEntityState() || (user->GetApplyToEnterpriseState() == REJECTED && !showRejected_))
            continue;
        QStringList roleNames;
        for (const auto* link : user->GetUsersRoleList())
            if (link->GetRoleEntity())
                roleNames << link->GetRoleEntity()->GetName();
        const QString department = user->GetDepartmentEntity() ? user->GetDepartmentEntity()->GetFullName() : QString();
        // The number is the position in users_, so hidden users leave gaps: with the second of
        // three hidden, the rows are numbered 1 and 3.
        auto* row = new XTableRow(user->GetId(), i + 1);
        QString tag;
        // Only client type 2 has join states to act on; for the others the three buttons are fixed
        // and the tag stays empty.
        const QStringList buttons =
            clientType == 2 ? Buttons(user, tag) : QStringList{rightsText_, roleText_, detailsText_};
        row->AppendUnit(buttons.isEmpty() ? new XTableUnit(QString(), false)
                                          : new XTableUnit(qav::ui::custom::XTUS_Button, buttons.join(QLatin1Char(',')), false));
        row->AppendUnit(new XTableUnit(tag.isEmpty() ? user->GetName()
                                                     : user->GetName() + QStringLiteral("[") + tag + QStringLiteral("]"),
                                       false));
        // For client type 2 an applicant's row stays read-only even with the save privilege; a
        // member's row, or any row for another client type, follows the privilege alone.
        const bool editable = mayEdit && (clientType != 2 || user->GetApplyToEnterpriseState() == MEMBER);
        row->AppendUnit(new XTableUnit(user->GetUserNo(), editable));
        auto* departmentUnit = new XTableUnit(department, false);
        // The department is not typed in but picked: the cell itself is read-only and its button
        // leads to SelectBtn.
        departmentUnit->SetIsSelectBtn(editable);
        row->AppendUnit(departmentUnit);
        row->AppendUnit(new XTableUnit(roleNames.join(QLatin1Char(',')), false));
        if (clientType == 1)
            row->AppendUnit(new XTableUnit(user->GetLoginName(), true));
        row->AppendUnit(new XTableUnit(user->GetPhone(), clientType == 1));
        rows << row;
    }
    table_->Refresh(rows);
}

// Acts on the first id only. The name is matched against the captions set in the constructor; an
// unknown name does nothing.
void XUsersView::Operation(const QString& name, const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return;
    XUsersEntity* user = FindUser(ids.first().toString());
    if (!user)
        return;
    // The opened view gets the user by id, not by pointer, so it does not depend on the entities
    // that LoadUsers deletes. 705, 706 and 707 are the numbers the role, privileges and details
    // views pass to XBaseView.
    const QMap<QString, QVariant> params{{QStringLiteral("curEntityId"), user->GetId()}};
    if (name == roleText_) {
        emit SendCommand(6, 705, params);
    } else if (name == rightsText_) {
        emit SendCommand(6, 706, params);
    } else if (name == detailsText_) {
        emit SendCommand(6, 707, params);
    } else if (name == adoptText_ || name == rejectText_) {
        // Only records the choice. The cloud service hears of it in Save, through SendDecision.
        user->SetApplyToEnterpriseState(name == adoptText_ ? ADOPT_CHOSEN : REJECT_CHOSEN);
        Changed();
        Paging();
    } else if (name == exitText_) {
        ConfirmExit(user);
    } else if (name == delRejectText_) {
        DeleteRejection(user);
    }
}

// Takes a member out of the enterprise, but only in memory until Save.
void XUsersView::ConfirmExit(XUsersEntity* user)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10250));
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    const int result = qav::ui::custom::XModalHook::Exec(&box);
    // A scripted answer gives the button number; a real box reports the clicked button.
    const bool confirmed = box.clickedButton() ? box.clickedButton() == yes : result == 0;
    if (!confirmed)
        return;
    // The two changes work together in Save: the user is first stored without an enterprise, then
    // REJECT_CHOSEN makes SendDecision report a rejection, after which the state becomes REJECTED
    // and the row is hidden by default.
    user->SetEnterpriseId(qav::core::NULL_STRING);
    user->SetApplyToEnterpriseState(REJECT_CHOSEN);
    Changed();
    Paging();
}

// Deleting a rejection acts on the cloud service at once, so it needs the edit privilege first.
void XUsersView::DeleteRejection(XUsersEntity* user)
{
    if (!GetIsSavePrivileges()) {
        XInfo info(507);
        emit SendCommandMsg(info);
        return;
    }
    XInfo info;
    // The service is asked first; if it refuses, the message is sent and the list stays unchanged.
    if (!applyService_->DelRejectApply(user->GetId(), info)) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Taken out of the list before the delete, so that Paging does not meet a deleted user. The
    // caller's pointer is invalid from here on.
    users_.removeOne(user);
    delete user;
    Paging();
}

void XUsersView::ExtendBtn(const QString& title, const QList<QVariant>& ids)
{
    Q_UNUSED(ids);
    if (title != XLanguage::Tr(958))
        return;
    // Rejected users are already in users_, so switching them on or off needs a redraw but no
    // reload.
    showRejected_ = !showRejected_;
    Paging();
}

// `accepted` and `text` carry the answer back to the table. Both stay untouched when the user is
// unknown or the dialog ends with anything but 1.
void XUsersView::SelectBtn(const QString& id, const QString& propertyName, bool& accepted, QString& text)
{
    Q_UNUSED(propertyName);
    XUsersEntity* user = FindUser(id);
    if (!user)
        return;
    qav::ui::dialog::XSelectDepartmentDialog dialog(GetEnterpriseId(), user->GetDepartmentId(),
                                                    qav::core::XJCT_Department, this);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != 1)
        return;
    accepted = true;
    auto* node = dynamic_cast<qav::entity::jxc::XJxcClassifyEntity*>(dialog.GetSelectedEntity());
    if (!node)
        return;
    text = node->GetFullName();
    // A copy, because the dialog the node was chosen in is a local object and ends with this
    // method.
    user->SetDepartmentEntity(node->Clone());
    Changed();
}

void XUsersView::PropertyChange(const QString& id, const QString& propertyName, const QVariant& value)
{
    XUsersEntity* user = FindUser(id);
    if (!user)
        return;
    XInfo info;
    // The entity decides whether the value is acceptable. A refused value sends its message and
    // does not mark the view as changed.
    if (user->SetPropertyVal(propertyName, value, info))
        Changed();
    else
        emit SendCommandMsg(info);
}

// Tells the cloud service about a pending choice; users in any other state are passed over, so
// Save can call it for everyone. ADOPT_CHOSEN becomes MEMBER and REJECT_CHOSEN becomes REJECTED,
// but only after the service has agreed.
void XUsersView::SendDecision(XUsersEntity* user)
{
    const int state = user->GetApplyToEnterpriseState();
    if (state != ADOPT_CHOSEN && state != REJECT_CHOSEN)
        return;
    const bool adopt = state == ADOPT_CHOSEN;
    XInfo info;
    if (!applyService_->AdoptOrRejectApply(user->GetId(), adopt, info)) {
        // The choice stays with its "*" tag and is sent again by the next Save.
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Written only once the service has accepted the decision, so the log holds no decision that
    // failed.
    if (usersLogService)
        usersLogService->Info(XLanguage::Tr(adopt ? 1011 : 1012) + QStringLiteral(":") + user->GetName());
    // Leaving the chosen state is what keeps the next Save from sending the same decision again.
    user->SetApplyToEnterpriseState(adopt ? MEMBER : REJECTED);
}

// Logs all users, then stores each one and, for client type 2, sends its decision.
void XUsersView::Save()
{
    if (usersLogService) {
        QList<qav::core::XBaseEntity*> logged;
        for (XUsersEntity* user : users_)
            logged << user;
        usersLogService->Info(logged);
    }
    // User by user: a cloud decision cannot be rolled back, so one failure does not stop the others.
    for (XUsersEntity* user : users_) {
        // A fresh object for each user, so that a message about one does not carry over to the
        // next.
        XInfo info;
        if (!user->Save(info)) {
            info.SetError();
            emit SendCommandMsg(info);
            // Skips the decision as well: the cloud service is not told about a user whose own
            // record could not be stored. The choice stays pending for the next Save.
            continue;
        }
        if (clientType == 2)
            SendDecision(user);
    }
    XBaseView::Save();
    emit RefreshApplyToEnterpriseCount();
    // Drawn again because SendDecision may have changed states: adopted users now have the member
    // buttons, and rejected ones vanish unless they are being shown.
    Paging();
}

} // namespace qav::ui::view
