// The user centre.
#include "ui/dialog/x_user_center_dialog.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_h/service/x_result.h"
#include "api_h/tool/x_bean_tool.h"
#include "service/network/x_login_network_service.h"
#include "service/network/x_user_network_service.h"
#include "x_application.h"
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <algorithm>

namespace qav::ui::dialog {

using qav::core::XLanguage;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XPrivilegesParamEntity;
using qav::ui::custom::XLineEdit;

namespace {
// Builds a window with three tabs from the user and enterprise held in the application object. The
// constructor creates the tabs, then the buttons and connections, and last picks the signed-in or
// signed-out view. Yes sends the edited names and an optional new password, and updates the local
// user only after success. SendCode and Timeout share the timer and the remaining seconds to keep
// the code button locked. The two server buttons set login flags in the application object and
// request a restart; they close with 1 just as Yes does, so GetIsRestart is needed to tell them
// apart.
constexpr int COUNT_DOWN_SECONDS = 60;
constexpr int TICK_MS = 1000;
constexpr int NAME_MAX_LENGTH = 50;
constexpr int PHONE_MAX_LENGTH = 15;
constexpr int SECRET_MAX_LENGTH = 32;
constexpr int PRIVILEGES_PER_ROW = 5;

// May be null, as may the enterprise below; the callers here test for that and show a fallback
// text, an empty field or nothing.
qav::entity::basics::XUsersEntity* CurrentUser() { return qav::X_APPLICATION.users; }
qav::entity::customer::XEnterpriseEntity* CurrentEnterprise() { return qav::X_APPLICATION.enterprise; }

// Changes only the weight of a copy of the label's own font, so family and size still follow the
// surrounding widgets.
QLabel* BoldLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    QFont font = label->font();
    font.setWeight(75);
    label->setFont(font);
    return label;
}

// A privilege with approval parameters: its caption and one line per parameter with the
// referenced record's name and the limits.
QString ParamText(const XPrivilegesParamEntity* param)
{
    // A parameter may have no entity; the line then starts with a fallback text instead of the
    // name.
    const qav::core::XBaseEntity* entity = param->GetEntity();
    return QStringLiteral("\t") + (entity ? entity->GetName() : XLanguage::Tr(560)) + QStringLiteral(":")
        + XLanguage::Tr(1122) + qav::core::XFormatTool::FormatDouble(param->GetSizeEvery(), 2) + QStringLiteral(",")
        + XLanguage::Tr(1123) + qav::core::XFormatTool::FormatDouble(param->GetSizeMonty(), 2) + QStringLiteral(",")
        + XLanguage::Tr(157) + QString::number(param->GetSort());
}
} // namespace

XUserCenterDialog::XUserCenterDialog(QWidget* parent)
    : XBaseDialog(parent)
    , usersService(&qav::service::basics::XUsersService::GetService())
    , enterpriseService(&qav::service::customer::XEnterpriseService::GetService())
    , loginNetworkService(qav::service::network::XLoginNetworkService::GetService())
    , userNetworkService(qav::service::network::XUserNetworkService::GetService())
    , timer(this)
{
    resize(432, 126);
    setWindowTitle(XLanguage::Tr(957));
    auto* layout = new QVBoxLayout(this);
    tabWidget = new qav::ui::custom::XTabWidget(this);
    layout->addWidget(tabWidget);
    // Comes before the connections and ApplyServerState, since it creates the code button, the
    // hint label and the list of account widgets that they use.
    tabWidget->addTab(BuildInfoTab(), XLanguage::Tr(92));
    enterpriseTab = BuildEnterpriseTab();
    tabWidget->addTab(enterpriseTab, XLanguage::Tr(144));
    tabWidget->addTab(BuildPrivilegesTab(), XLanguage::Tr(279));

    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    yesButton = new QPushButton(XLanguage::Tr(15), this);
    noButton = new QPushButton(XLanguage::Tr(16), this);
    loginServerButton = new QPushButton(XLanguage::Tr(657), this);
    exitServerButton = new QPushButton(XLanguage::Tr(662), this);
    for (QPushButton* button : {yesButton, noButton, loginServerButton, exitServerButton})
        buttons->addWidget(button);
    layout->addLayout(buttons);
    connect(yesButton, &QPushButton::clicked, this, &XUserCenterDialog::Yes);
    connect(noButton, &QPushButton::clicked, this, &XUserCenterDialog::No);
    connect(sendCodeButton, &QPushButton::clicked, this, &XUserCenterDialog::SendCode);
    connect(loginServerButton, &QPushButton::clicked, this, &XUserCenterDialog::OnLoginServer);
    connect(exitServerButton, &QPushButton::clicked, this, &XUserCenterDialog::OnExitServer);
    connect(&timer, &QTimer::timeout, this, &XUserCenterDialog::Timeout);
    // Runs last because it touches widgets from the first tab as well as both server buttons,
    // which are null until the code above has created them.
    ApplyServerState();
}

XUserCenterDialog::~XUserCenterDialog() = default;

// Looks first at the current enterprise, which needs no query when the user created it. Otherwise
// it searches by creator and takes the first hit. Without a user, on a failed query or with no hit
// it returns the same fallback text.
QString XUserCenterDialog::GetCreatedEnterpriseName() const
{
    auto* users = CurrentUser();
    auto* enterprise = CurrentEnterprise();
    if (!users)
        return XLanguage::Tr(980);
    if (enterprise && enterprise->GetCreateUsersId() == users->GetId())
        return enterprise->GetName();
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("create_users_id"), qav::core::XQPO_EQUAL, users->GetId(), true));
    qav::core::XResult<qav::entity::customer::XEnterpriseEntity> result;
    enterpriseService->Get(query, result);
    if (result.isResult && !result.list.isEmpty() && result.list.first())
        return result.list.first()->GetName();
    return XLanguage::Tr(980);
}

QString XUserCenterDialog::GetAdministratorName() const
{
    auto* users = CurrentUser();
    auto* enterprise = CurrentEnterprise();
    if (!enterprise)
        return QString();
    // When the administrator is the current user, the name is already at hand and the lookup by id
    // below is skipped.
    if (users && enterprise->GetUsersId() == users->GetId())
        return users->GetName();
    // A property that is not found as a valid value turns into an empty string here.
    return usersService->FindProperty(QStringLiteral("name"), enterprise->GetUsersId()).toString();
}

// Creates the account fields and fills them from the current user, or leaves them empty without
// one. Visibility is not decided here but in ApplyServerState, through the list filled at the end.
QWidget* XUserCenterDialog::BuildInfoTab()
{
    auto* users = CurrentUser();
    auto* tab = new QWidget(this);
    auto* grid = new QGridLayout(tab);
    auto* nameCaption = new QLabel(XLanguage::Tr(282), tab);
    nameEdit = new XLineEdit(tab, users ? users->GetName() : QString(), QStringLiteral("name"), QVariant(), NAME_MAX_LENGTH);
    auto* roleLabel = new QLabel(XLanguage::Tr(284) + QStringLiteral(":") + (users ? users->GetRoleName() : XLanguage::Tr(161)), tab);
    auto* loginNameCaption = new QLabel(XLanguage::Tr(147), tab);
    loginNameEdit = new XLineEdit(tab, users ? users->GetLoginName() : QString(), QStringLiteral("login_name"), QVariant(),
                                  NAME_MAX_LENGTH);
    auto* phoneCaption = new QLabel(XLanguage::Tr(283), tab);
    phoneEdit = new XLineEdit(tab, users ? users->GetPhone() : QString(), QStringLiteral("phone"), QVariant(), PHONE_MAX_LENGTH);
    // Display only: SendCode uses the number stored in the user object, and Yes does not send a
    // phone number at all.
    phoneEdit->setEnabled(false);
    auto* codeCaption = new QLabel(XLanguage::Tr(656), tab);
    // Secret fields: the password echo mode also keeps them out of the input history.
    veriCodeEdit = new XLineEdit(tab, QString(), QStringLiteral("veriCode"), QVariant(), SECRET_MAX_LENGTH);
    veriCodeEdit->setEchoMode(QLineEdit::Password);
    sendCodeButton = new QPushButton(XLanguage::Tr(660), tab);
    auto* passwordCaption = new QLabel(XLanguage::Tr(521), tab);
    newPasswordEdit = new XLineEdit(tab, QString(), QStringLiteral("newPassword"), QVariant(), SECRET_MAX_LENGTH);
    newPasswordEdit->setEchoMode(QLineEdit::Password);
    hintLabel = new QLabel(QStringLiteral("不修改密码，验证码、新密码请留空！"), tab);

    grid->addWidget(nameCaption, 0, 0);
    grid->addWidget(nameEdit, 0, 1);
    grid->addWidget(roleLabel, 0, 2);
    grid->addWidget(loginNameCaption, 1, 0);
    grid->addWidget(loginNameEdit, 1, 1, 1, 2);
    grid->addWidget(phoneCaption, 2, 0);
    grid->addWidget(phoneEdit, 2, 1, 1, 2);
    grid->addWidget(codeCaption, 3, 0);
    grid->addWidget(veriCodeEdit, 3, 1);
    grid->addWidget(sendCodeButton, 3, 2);
    grid->addWidget(passwordCaption, 4, 0);
    grid->addWidget(newPasswordEdit, 4, 1, 1, 2);
    grid->addWidget(hintLabel, 5, 1, 1, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 0);
    // The hint label is left out on purpose of visibility: it must stay readable when these
    // widgets are hidden, since the signed-out message appears in it.
    accountWidgets = {nameCaption, nameEdit, roleLabel, loginNameCaption, loginNameEdit, phoneCaption,
                      phoneEdit, codeCaption, veriCodeEdit, sendCodeButton, passwordCaption, newPasswordEdit};
    return tab;
}

// Fills the labels once while the dialog is being built; later changes to the enterprise do not
// reach them.
QWidget* XUserCenterDialog::BuildEnterpriseTab()
{
    auto* enterprise = CurrentEnterprise();
    auto* tab = new QWidget(this);
    auto* form = new QFormLayout(tab);
    const QString current = enterprise ? enterprise->GetName() : QString();
    form->addRow(XLanguage::Tr(961), new QLabel(GetCreatedEnterpriseName(), tab));
    // An enterprise with an empty name is shown the same way as no enterprise.
    form->addRow(XLanguage::Tr(962), new QLabel(current.isEmpty() ? XLanguage::Tr(979) : current, tab));
    form->addRow(XLanguage::Tr(42),
                 new QLabel(enterprise ? enterprise->GetCreatetime().toString(qav::core::XBaseEntity::DATETIME_FORMAT)
                                       : QString(),
                            tab));
    form->addRow(XLanguage::Tr(142), new QLabel(GetAdministratorName(), tab));
    form->addRow(XLanguage::Tr({884, 73}),
                 new QLabel(QString::number(enterprise ? enterprise->GetEmployeesCount() : 0), tab));
    return tab;
}

// Lays the privileges out in a scrollable grid, up to five to a row, with a caption before each
// group. Cells with approval parameters grow downwards, one line per parameter.
QWidget* XUserCenterDialog::BuildPrivilegesTab()
{
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    auto* content = new QWidget(scroll);
    privilegesGrid = new QGridLayout(content);
    scroll->setWidget(content);

    auto* users = CurrentUser();
    QList<XPrivilegesEntity*> privileges = users ? users->GetPrivilegesList(true) : QList<XPrivilegesEntity*>();
    // Covers both a missing user and a user without privileges, which is why the code below may
    // use the user pointer without another check.
    if (privileges.isEmpty()) {
        privilegesGrid->addWidget(new QLabel(XLanguage::Tr(507), content), 0, 0);
        return scroll;
    }
    // Must come before the labels are built, because ParamText reads each parameter's entity at
    // that point.
    qav::service::basics::XPrivilegesParamService::GetService().QueryParam(
        users->GetPrivilegesParamList(), qav::core::XBeanTool::InitLoadMap({QStringLiteral("ppe")}));
    // Orders by group, then by index within the group: (1, 2), (1, 7), (2, 0). The loop below
    // starts a caption whenever the group title differs from the previous entry, so scattered
    // groups would get their caption several times.
    std::sort(privileges.begin(), privileges.end(), [](const XPrivilegesEntity* a, const XPrivilegesEntity* b) {
        const auto& left = a->GetPrivilegesStruct();
        const auto& right = b->GetPrivilegesStruct();
        return left.group != right.group ? left.group < right.group : left.index < right.index;
    });
    // Starts one above the grid, so that the first caption lands in row 0.
    int row = -1;
    int column = 0;
    const XPrivilegesEntity* previous = nullptr;
    for (const XPrivilegesEntity* privilege : privileges) {
        const auto& description = privilege->GetPrivilegesStruct();
        // Each group opens with its bold caption on a row of its own.
        if (!previous || previous->GetPrivilegesStruct().groupTitle != description.groupTitle) {
            // With 7 privileges in the first group, the caption takes row 0 and row becomes 1. The
            // step below moves on to row 2, which holds five entries, and row 3 holds the other
            // two. The next caption then goes to row 4.
            privilegesGrid->addWidget(BoldLabel(XLanguage::Tr(description.groupTitle), content), row + 1, 0);
            row += 2;
            column = 0;
        }
        // True right after a caption, when column is 0, and after a full row, when it is 5.
        // Resetting it keeps the column between 0 and 4.
        if (column % PRIVILEGES_PER_ROW == 0) {
            ++row;
            column = 0;
        }
        if (privilege->GetPrivilegesParamList().isEmpty()) {
            privilegesGrid->addWidget(new QLabel(XLanguage::Tr(description.title), content), row, column);
        } else {
            auto* cell = new QVBoxLayout();
            cell->addWidget(new QLabel(XLanguage::Tr(description.title), content));
            for (const XPrivilegesParamEntity* param : privilege->GetPrivilegesParamList())
                cell->addWidget(new QLabel(ParamText(param), content));
            // Takes up the spare height, so the text stays at the top of the cell when a neighbour
            // in the same row is taller.
            cell->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
            privilegesGrid->addLayout(cell, row, column);
        }
        ++column;
        previous = privilege;
    }
    return scroll;
}

// Shows the account widgets and the exit button to a user signed in to the server, and the login
// button otherwise. A missing user counts as signed out.
void XUserCenterDialog::ApplyServerState()
{
    auto* users = CurrentUser();
    const bool signedIn = users && users->GetIsLoginServer();
    for (QWidget* widget : accountWidgets)
        widget->setVisible(signedIn);
    loginServerButton->setVisible(!signedIn);
    exitServerButton->setVisible(signedIn);
    // When signed in, the hint keeps the password advice set while the tab was built.
    if (!signedIn)
        ShowHint(XLanguage::Tr(10129));
}

void XUserCenterDialog::ShowHint(const QString& text)
{
    hintLabel->setText(text);
}

// Checks the input in order and stops at the first problem, with a hint and the dialog still open.
// Only a successful request closes it.
void XUserCenterDialog::Yes(bool checked)
{
    Q_UNUSED(checked)
    const QString name = nameEdit->text();
    if (name.isEmpty()) {
        ShowHint(XLanguage::Tr(10081));
        return;
    }
    const QString loginName = loginNameEdit->text();
    if (loginName.isEmpty()) {
        ShowHint(XLanguage::Tr(10082));
        return;
    }
    const QString veriCode = veriCodeEdit->text();
    QString password = newPasswordEdit->text();
    if (!password.isEmpty()) {
        // The code is required only together with a new password; names alone can be changed
        // without one.
        if (veriCode.isEmpty()) {
            ShowHint(XLanguage::Tr(10114));
            return;
        }
        // Done only for a typed password. An empty one is sent empty, which the hint describes as
        // leaving the password unchanged, whereas hashing it would produce a non-empty value.
        password = qav::core::XMd5::Md5(password);
    }
    // The button stays off while the request waits, so impatient clicks send it once.
    yesButton->setEnabled(false);
    QString msg;
    const bool saved = userNetworkService->UpdateNameAndLoginNameAndPhone(name, loginName, veriCode, password, msg);
    // Switched on again before the result is examined, so the user can try again after a failure.
    yesButton->setEnabled(true);
    if (!saved) {
        ShowHint(msg);
        return;
    }
    // Comes after the success check, so a rejected change leaves the user object as it was.
    if (auto* users = CurrentUser()) {
        users->SetName(name);
        users->SetLoginName(loginName);
    }
    done(1);
}

void XUserCenterDialog::No(bool checked)
{
    Q_UNUSED(checked)
    done(0);
}

// Requests a code for the stored phone number and locks the button for the countdown if it was
// sent. The service's text is shown in both cases.
void XUserCenterDialog::SendCode(bool checked)
{
    Q_UNUSED(checked)
    auto* users = CurrentUser();
    // Off before the request: a click while it waits sends no second code.
    sendCodeButton->setEnabled(false);
    qav::core::XInfo info;
    // Without a user the second operand is not evaluated, so no request goes out and the case is
    // handled as a failure.
    const bool sent = users && loginNetworkService->SendVeriCode(users->GetPhone(), info);
    if (sent) {
        remainingSeconds = COUNT_DOWN_SECONDS;
        timer.start(TICK_MS);
    } else {
        // No countdown runs after a failure, so Timeout would never release the button.
        sendCodeButton->setEnabled(true);
    }
    ShowHint(info.GetInfo());
}

// Runs once a second while the countdown is active. The first tick shows 60 and leaves 59. The
// sixtieth finds 1, leaves 0, stops the timer and at once replaces the text with the normal
// caption, so the lowest number left standing is 2.
void XUserCenterDialog::Timeout()
{
    const int shown = remainingSeconds--;
    sendCodeButton->setText(QString::number(shown) + XLanguage::Tr(661));
    if (remainingSeconds <= 0) {
        timer.stop();
        sendCodeButton->setText(XLanguage::Tr(660));
        sendCodeButton->setEnabled(true);
    }
}

bool XUserCenterDialog::AskRestart(const QString& text)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), text);
    // Added first, so it has button number 0, the value compared in the last line; swapping the
    // two buttons would reverse a scripted answer.
    QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    box.setDefaultButton(yes);
    const int result = qav::ui::custom::XModalHook::Exec(&box);
    // A scripted answer gives the button number; a real box reports the clicked button.
    if (box.clickedButton())
        return box.clickedButton() == yes;
    return result == 0;
}

// Changes nothing when the question is declined. Otherwise the flags are set before done, so they
// are in place when the caller regains control.
void XUserCenterDialog::OnLoginServer(bool checked)
{
    Q_UNUSED(checked)
    if (!AskRestart(QStringLiteral("是否重启系统?重启后开始登录服务中心!")))
        return;
    qav::X_APPLICATION.isShowLogin = true;
    qav::X_APPLICATION.isOfflineLogin = false;
    isRestart = true;
    done(1);
}

// Mirrors OnLoginServer with the login window switched off, and additionally clears the
// remember-me flag.
void XUserCenterDialog::OnExitServer(bool checked)
{
    Q_UNUSED(checked)
    if (!AskRestart(QStringLiteral("是否重启系统?重启后启动个人版!")))
        return;
    qav::X_APPLICATION.isShowLogin = false;
    qav::X_APPLICATION.isRememberMe = false;
    qav::X_APPLICATION.isOfflineLogin = false;
    isRestart = true;
    done(1);
}

} // namespace qav::ui::dialog
