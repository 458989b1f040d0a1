// The approval parameters of one privilege grant.
#include "ui/dialog/jxc/x_privileges_param_dialog.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/entity/basics/x_role_privileges_entity.h"
#include "api_cpp/entity/basics/x_users_privileges_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XPrivilegesParamEntity;
using qav::entity::basics::XRolePrivilegesEntity;
using qav::entity::basics::XUsersPrivilegesEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::dialog {

namespace {

// Edits the parameters of a user's or a role's privilege grant without touching the grant until
// the user confirms. Init clones the existing parameters into copies_, builds the table and fills
// it; the table's signals then change the clones or the entries of m_newPrivilegesParamList. Yes
// writes edits and deletions back to the originals, whereas new entries wait until the caller
// takes them with GetPrivilegesParamList. The privilege type decides which columns appear and
// whether the dialog starts with one row or offers projects or jobs to choose from.
bool IsSingleRow(qav::core::XPT_TYPE type) { return type == 809 || type == 823 || type == 824 || type == 826 || type == 828; }
// These types tie a parameter to an entity: a project for 810, an engineering job for 811. The
// others accepted by Init work without an entity column.
bool HasScope(qav::core::XPT_TYPE type) { return type == 810 || type == 811; }
// Type 809 has the two limit columns but no entity column, so it is listed apart from the scoped
// types.
bool HasLimits(qav::core::XPT_TYPE type) { return type == 809 || HasScope(type); }

// The column order must match the order in which Refresh appends its units: 810 and 811 have four
// columns, 809 has three and 823 only the sort. The property names given here come back in
// PropertyChange and are passed to SetPropertyVal.
QList<XTableColumn> Columns(qav::core::XPT_TYPE type)
{
    QList<XTableColumn> columns;
    if (HasScope(type))
        columns << XTableColumn(XLanguage::Tr(45), QStringLiteral("entity_id"), 2.0);
    if (HasLimits(type)) {
        // The lower bound is the negated maximum, because numeric_limits<float>::min() is the
        // smallest positive normal value and would exclude zero and negative numbers.
        const QVariant low(-std::numeric_limits<float>::max());
        const QVariant high(std::numeric_limits<float>::max());
        columns << XTableColumn(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1122, 279}), QStringLiteral("size_every"), 1.0, low, high)
                << XTableColumn(XLanguage::Tr(QList<qav::core::XLanguageContentType>{1123, 279}), QStringLiteral("size_monty"), 1.0, low, high);
    }
    columns << XTableColumn(XLanguage::Tr(157), QStringLiteral("sort"), 1.0,
                            QVariant(std::numeric_limits<int>::min()), QVariant(std::numeric_limits<int>::max()));
    return columns;
}

} // namespace

// Prepares the window only; the table and the button are made by Init, which has to succeed before
// the dialog is of use.
XPrivilegesParamDialog::XPrivilegesParamDialog(const QString& enterpriseId, QWidget* parent)
    : XBaseDialog(parent), enterpriseId_(enterpriseId)
{
    setMinimumSize(600, 300);
    setObjectName(QStringLiteral("XPrivilegesParamDialog"));
    setWindowFlags(Qt::FramelessWindowHint);
    // The selector matches the object name set above, so the border is drawn around the dialog and
    // not around each child widget.
    setStyleSheet(QStringLiteral("#XPrivilegesParamDialog{border:1px solid}"));
}

// Frees the clones and the new entries nobody has taken. The originals in existing_ are not
// deleted here.
XPrivilegesParamDialog::~XPrivilegesParamDialog()
{
    qDeleteAll(copies_);
    qDeleteAll(m_newPrivilegesParamList);
}

bool XPrivilegesParamDialog::Init(qav::core::XPT_TYPE type, qav::core::XBaseEntity* parent, XInfo& info)
{
    if (!parent) {
        X_LOG_INFO << "XPrivilegesParamDialog::Init参数parent为空";
        info.Append(645);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    // New entries carry the id of the grant they were made for. Starting on another grant while
    // some are still waiting would mix the two, so the caller must take them first.
    if (!m_newPrivilegesParamList.isEmpty()) {
        X_LOG_INFO << "XPrivilegesParamDialog::Init函数中m_newPrivilegesParamList有新建的参数没有处理";
        info.Append(645);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    // At most one of the two pointers is set, and NewParam relies on that to decide whose id a new
    // parameter receives.
    usersPrivileges_ = qobject_cast<XUsersPrivilegesEntity*>(parent);
    rolePrivileges_ = usersPrivileges_ ? nullptr : qobject_cast<XRolePrivilegesEntity*>(parent);
    if (!usersPrivileges_ && !rolePrivileges_) {
        X_LOG_INFO << "XPrivilegesParamDialog::Add中m_parentEntity不是XRolePrivilegesEntity类型也不是XUsersPrivilegesEntity类型";
        info.Append(508);
        info.Append(QStringLiteral(":"));
        info.Append(1124);
        info.Append(435);
        info.SetIsFunResult(false);
        return false;
    }
    if (!IsSingleRow(type) && !HasScope(type)) {
        X_LOG_INFO << "XPrivilegesParamDialog::Init中指定权限没有参数处理功能，权限类型：" << type;
        info.Append(645);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    type_ = type;
    qDeleteAll(copies_);
    copies_.clear();
    edited_.clear();
    // The cast is covered by the checks above: the parent is a user grant or a role grant by now.
    existing_ = static_cast<qav::entity::basics::XPrivilegesEntity*>(parent)->GetPrivilegesParamList();
    // The clones are appended in the order of existing_, so the same index means the same
    // parameter in both lists. ApplyToParent depends on this pairing.
    for (XPrivilegesParamEntity* param : existing_)
        copies_ << param->Clone();
    if (IsSingleRow(type)) {
        // Only parameters still in force count: a re-granted privilege whose old row is marked
        // deleted gets a fresh row to edit.
        const bool live = std::any_of(existing_.cbegin(), existing_.cend(),
                                      [](const XPrivilegesParamEntity* param) { return !param->GetIsDelEntityState(); });
        // An empty list counts as not live too, so a grant without parameters also starts with one
        // row to edit, with sort 0.
        if (!live)
            m_newPrivilegesParamList << NewParam(QString(), 0);
    } else {
        // Needs type_, which is set above, to choose between projects and jobs, and must come
        // before Refresh, which hands the choices to the rows.
        LoadChoices();
    }

    auto* layout = new QVBoxLayout(this);
    table_ = new XEnhanceTableWidget(this, XLanguage::Tr(1124), Columns(type), true, HasScope(type), HasScope(type),
                                     QList<QString>(), {}, true);
    layout->addWidget(table_);
    auto* buttons = new QHBoxLayout();
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    yesBtn_ = new QPushButton(XLanguage::Tr(15), this);
    yesBtn_->setDefault(true);
    buttons->addWidget(yesBtn_);
    layout->addLayout(buttons);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XPrivilegesParamDialog::PropertyChange);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XPrivilegesParamDialog::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XPrivilegesParamDialog::Del);
    connect(yesBtn_, &QPushButton::clicked, this, qOverload<bool>(&XPrivilegesParamDialog::Yes));
    Refresh();
    return true;
}

void XPrivilegesParamDialog::LoadChoices()
{
    choices_.clear();
    // This entry has an empty id and is there even when the enterprise has no projects or jobs.
    choices_.insert(QVariant(QString()), XLanguage::Tr(173));
    if (type_ == 810) {
        const QList<qav::entity::customer::XProjectEntity*> projects =
            qav::service::customer::XProjectService::GetService().GetAll(QStringLiteral("enterprise_id"), enterpriseId_);
        for (const auto* project : projects)
            choices_.insert(QVariant(project->GetId()), project->GetName());
        // Only ids and names are kept in choices_, so the loaded projects can be deleted at once;
        // the jobs below are treated the same way.
        qDeleteAll(projects);
        return;
    }
    auto& service = qav::service::customer::XEngineeringService::GetService();
    const QList<qav::entity::customer::XEngineeringEntity*> jobs =
        service.GetAll(QStringLiteral("enterprise_id"), enterpriseId_);
    // Runs before the loop because the loop reads each job's project to build the caption.
    service.QueryParam(jobs, {{QStringLiteral("ep"), true}});
    for (const auto* job : jobs) {
        // A job whose project could not be read is shown by its own name.
        const auto* project = job->GetProjectEntity();
        // The project name tells jobs of the same name apart: job "East" of project "Tower"
        // appears as "Tower->East".
        choices_.insert(QVariant(job->GetId()),
                        project ? project->GetName() + QStringLiteral("->") + job->GetName() : job->GetName());
    }
    qDeleteAll(jobs);
}

// Fills the id of the grant being edited and gives NULL_STRING for the other kind. The caller owns
// the result, and here that means m_newPrivilegesParamList.
XPrivilegesParamEntity* XPrivilegesParamDialog::NewParam(const QString& entityId, int sort) const
{
    return new XPrivilegesParamEntity(usersPrivileges_ ? usersPrivileges_->GetId() : qav::core::NULL_STRING,
                                      rolePrivileges_ ? rolePrivileges_->GetId() : qav::core::NULL_STRING, entityId,
                                      sort);
}

// Hands the new entries and their ownership to the caller; a second call returns an empty list,
// and the destructor no longer frees them. Rows that were added and then removed are still
// included, marked as deleted, so the caller has to check that state.
QList<XPrivilegesParamEntity*> XPrivilegesParamDialog::GetPrivilegesParamList()
{
    QList<XPrivilegesParamEntity*> taken;
    taken.swap(m_newPrivilegesParamList);
    return taken;
}

// Looks through the clones and the new entries, so callers need not know which kind a table row
// stands for.
XPrivilegesParamEntity* XPrivilegesParamDialog::FindParam(const QString& id) const
{
    for (XPrivilegesParamEntity* param : copies_)
        if (param->GetId() == id)
            return param;
    for (XPrivilegesParamEntity* param : m_newPrivilegesParamList)
        if (param->GetId() == id)
            return param;
    return nullptr;
}

void XPrivilegesParamDialog::Refresh()
{
    if (!IsSingleRow(type_) && !HasScope(type_)) {
        X_LOG_INFO << "XPrivilegesParamDialog::Paging中有不支持添加权限参数的类型：" << type_;
        return;
    }
    QList<XTableRow*> rows;
    const QList<XPrivilegesParamEntity*> all = copies_ + m_newPrivilegesParamList;
    // The row number comes from the position in the full list, deleted entries included: if the
    // second of three is deleted, the remaining rows get 1 and 3.
    for (int i = 0; i < all.size(); ++i) {
        const XPrivilegesParamEntity* param = all.at(i);
        if (param->GetIsDelEntityState())
            continue;
        auto* row = new XTableRow(param->GetId(), i + 1);
        if (HasScope(type_))
            row->AppendUnit(new XTableUnit(QVariant(param->GetEntityId()), choices_, true, false));
        if (HasLimits(type_)) {
            row->AppendUnit(new XTableUnit(QVariant(param->GetSizeEvery()), true));
            row->AppendUnit(new XTableUnit(QVariant(param->GetSizeMonty()), true));
        }
        row->AppendUnit(new XTableUnit(QVariant(param->GetSort()), true));
        rows << row;
    }
    table_->Refresh(rows);
}

// With two clones and one new entry the next row gets sort 2 + 1 + 1 = 4.
void XPrivilegesParamDialog::Add()
{
    if (!usersPrivileges_ && !rolePrivileges_) {
        X_LOG_INFO << "XPrivilegesParamDialog::Add中m_parentEntity不是XRolePrivilegesEntity类型";
        return;
    }
    // The sort counts every entry, removed ones included, so that a new row ranks after them all.
    m_newPrivilegesParamList << NewParam(qav::core::NULL_STRING, copies_.size() + m_newPrivilegesParamList.size() + 1);
    Refresh();
    emit Changed();
}

void XPrivilegesParamDialog::Del(const QList<QVariant>& ids)
{
    // Entries are only marked, not taken out: removing a clone would shift the indexes and break
    // its pairing with existing_. Ids that match nothing are skipped.
    for (const QVariant& id : ids)
        if (XPrivilegesParamEntity* param = FindParam(id.toString()))
            param->SetEntityDel();
    Refresh();
}

void XPrivilegesParamDialog::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    XPrivilegesParamEntity* param = FindParam(id);
    if (!param)
        return;
    XInfo info;
    // A value the entity refuses is neither recorded as an edit nor announced through Changed.
    if (!param->SetPropertyVal(property, value, info))
        return;
    // Only clones need a record of what was edited, because ApplyToParent copies those properties
    // back. A new entry is handed over as a whole.
    if (copies_.contains(param))
        edited_[id].insert(property);
    emit Changed();
}

void XPrivilegesParamDialog::ApplyToParent()
{
    for (int i = 0; i < copies_.size() && i < existing_.size(); ++i) {
        XPrivilegesParamEntity* copy = copies_.at(i);
        XPrivilegesParamEntity* own = existing_.at(i);
        // A deletion takes precedence: edits made to the same row before it was removed are not
        // written to the original.
        if (copy->GetIsDelEntityState() && !own->GetIsDelEntityState()) {
            own->SetEntityDel();
            continue;
        }
        // Only properties the user changed are written. If just the sort was edited, the original
        // keeps its own limits and entity id.
        for (const QString& property : edited_.value(copy->GetId())) {
            XInfo info;
            // The value is read through Qt's property system, so the column's property name has to
            // be a property of the entity as well.
            own->SetPropertyVal(property, copy->property(property.toUtf8().constData()), info);
        }
    }
    // Forgetting the edits here means that a second confirmation does not write them again.
    edited_.clear();
}

// Exists for the button's clicked signal, which passes a bool; the work is done in the overload
// below.
void XPrivilegesParamDialog::Yes(bool) { Yes(); }

void XPrivilegesParamDialog::Yes()
{
    // Runs before done, so the grant is already up to date when the caller sees the accepted
    // result. If the dialog closes without Yes, the originals stay unchanged.
    ApplyToParent();
    done(QDialog::Accepted);
}

} // namespace qav::ui::dialog
