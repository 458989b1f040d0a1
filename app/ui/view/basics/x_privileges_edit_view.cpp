// The check-box grid that grants the privileges of one role or one user.
#include "ui/view/basics/x_privileges_edit_view.h"
#include "api_cpp/entity/basics/x_privileges_entity.h"
#include "api_cpp/entity/basics/x_privileges_param_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_privileges_param_service.h"
#include "api_cpp/service/jxc/x_task_flow_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/jxc/x_privileges_param_dialog.h"
#include "ui/view/basics/x_privileges_grid.h"
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XPT_TYPE;
using qav::entity::basics::XPrivilegesEntity;
using qav::entity::basics::XPrivilegesParamEntity;
using qav::ui::custom::XCheckBox;

namespace qav::ui::view {

namespace {

// Check boxes are the input and the grant list is the state that gets written: loading fills the
// list, the grid is then ticked from it, and a box change is turned at once into a state change of
// the matching grant. Boxes and grants hold no pointers to each other; they are matched by
// privilege type, kept as data on the box. The bulk operations set many boxes under one busy flag
// and then update the grants together. Saving walks the grant list, not the boxes, and afterwards
// updates the task flows.
const QString BOX_NAME = QStringLiteral("privilegesCBox");
const QString ALL_NAME = QStringLiteral("allCBox");
const QString TYPE_KEY = QStringLiteral("privilegesType");

XPT_TYPE TypeOf(const XCheckBox* box) { return box->GetData(TYPE_KEY).toInt(); }

} // namespace

// A null entity is accepted here and gives the view an empty id; InitUiAndData then refuses to
// open it.
XPrivilegesEditView::XPrivilegesEditView(qav::core::XCommandType type, qav::core::XBaseEntity* entity,
                                         qav::core::XLanguageContentType titleId, QWidget* parent)
    : XBaseView(type, entity ? entity->GetId() : QString(), parent), entity(entity), titleId_(titleId)
{
}

XPrivilegesEditView::~XPrivilegesEditView()
{
    // The view owns both the grants and the entity, so callers must not delete what the getters
    // hand out.
    qDeleteAll(privileges_);
    delete entity;
}

XCheckBox* XPrivilegesEditView::GetBox(XPT_TYPE type) const
{
    for (XCheckBox* box : Boxes(BOX_NAME))
        if (TypeOf(box) == type)
            return box;
    return nullptr;
}

XCheckBox* XPrivilegesEditView::GetAllBox(XPT_TYPE type) const
{
    XCheckBox* box = GetBox(type);
    // A box with parameters sits in a cell widget inside its group, the others directly in the
    // group. Climbing until a QGroupBox is met covers both depths; looking only at the direct
    // parent would miss the first kind.
    QWidget* group = box ? box->parentWidget() : nullptr;
    while (group && !qobject_cast<QGroupBox*>(group))
        group = group->parentWidget();
    return group ? group->findChild<XCheckBox*>(ALL_NAME) : nullptr;
}

QPushButton* XPrivilegesEditView::GetParamButton(XPT_TYPE type) const
{
    // BuildGrid names the button with the decimal type, so type 12 is found as "12". Null comes
    // back for a privilege without parameters.
    return findChild<QPushButton*>(QString::number(type));
}

QList<XCheckBox*> XPrivilegesEditView::Boxes(const QString& name) const
{
    return findChildren<XCheckBox*>(name);
}

XPrivilegesEntity* XPrivilegesEditView::Find(XPT_TYPE type) const
{
    // Grants marked for deletion are found as well while they stay in the list, which lets Apply
    // revive one instead of adding a second grant of the same type.
    for (XPrivilegesEntity* grant : privileges_)
        if (grant->GetPrivilegesType() == type)
            return grant;
    return nullptr;
}

bool XPrivilegesEditView::LoadParams(const QList<XPrivilegesEntity*>& grants, const char* column, XInfo& info)
{
    QList<QVariant> ids;
    // Grants without an id can have no stored parameters, and a repeated id is asked for once: ids
    // A, A and NULL_STRING give the list [A].
    for (XPrivilegesEntity* grant : grants)
        if (grant->GetId() != qav::core::NULL_STRING && !ids.contains(grant->GetId()))
            ids << grant->GetId();
    // With no ids the query is skipped, so an IN condition is never built from an empty list.
    if (!ids.isEmpty()) {
        qav::core::XQueryObject query;
        query.AppendParam(qav::core::XQueryParam(QString::fromLatin1(column), qav::core::XQPO_IN, ids, true));
        query.GetQueryProjections().SetOrder(QStringLiteral("sort"));
        const QList<XPrivilegesParamEntity*> params =
            qav::service::basics::XPrivilegesParamService::GetService().GetAll(query, info);
        for (XPrivilegesEntity* grant : grants)
            for (XPrivilegesParamEntity* param : params)
                if (param->property(column).toString() == grant->GetId())
                    grant->AppendPrivilegesParam(param->Clone());
        // The grants hold clones, so the rows read can go. They are freed before the result is
        // checked, so a failed read does not leak them.
        qDeleteAll(params);
        if (!info.GetIsFunResult())
            return false;
    }
    // State 2 is what OpenParams demands before it shows the parameters. A failed read returns
    // earlier and leaves the grants unmarked.
    for (XPrivilegesEntity* grant : grants)
        grant->SetEntityState(2);
    return true;
}

bool XPrivilegesEditView::InitUiAndData(XInfo& info)
{
    if (!entity) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(titleId_) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    // One key is sent with each progress step, which ties the 20, 40, 60 and 100 percent signals
    // to the same opening.
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QVBoxLayout(this);
    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    auto* selectAll = new QPushButton(XLanguage::Tr(503), this);
    auto* selectNone = new QPushButton(XLanguage::Tr(998), this);
    auto* reverse = new QPushButton(XLanguage::Tr(999), this);
    connect(selectAll, &QPushButton::clicked, this, qOverload<bool>(&XPrivilegesEditView::SelectAllClicked));
    connect(selectNone, &QPushButton::clicked, this, qOverload<bool>(&XPrivilegesEditView::NotSelectAllClicked));
    connect(reverse, &QPushButton::clicked, this, qOverload<bool>(&XPrivilegesEditView::ReverseSelectClicked));
    buttons->addWidget(selectAll);
    buttons->addWidget(selectNone);
    buttons->addWidget(reverse);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    layout->addWidget(scroll);
    emit SendInitProgress(key, GetTitle(), 40);

    QList<XPrivilegesEntity*> grants;
    if (!LoadPrivileges(grants, info)) {
        // The grants are still local here, so a partly filled list must be freed now; the
        // destructor sees only privileges_.
        qDeleteAll(grants);
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }
    // Must come before BuildGrid, which asks Find for each type to decide whether its box starts
    // ticked.
    privileges_ = grants;
    emit SendInitProgress(key, GetTitle(), 60);

    auto* inner = new QWidget(scroll);
    BuildGrid(inner);
    // The content is complete before it is handed over, because QScrollArea expects the widget's
    // layout to exist by then. The scroll area takes ownership.
    scroll->setWidget(inner);
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XPrivilegesEditView::BuildGrid(QWidget* inner)
{
    auto* innerLayout = new QVBoxLayout(inner);
    for (const QList<qav::core::XPrivileges>& entries :
         XPrivilegesGrid::Groups(XPrivilegesEntity::PRIVILEGES_ALL_LIST)) {
        QGroupBox* group = nullptr;
        QGridLayout* grid = XPrivilegesGrid::AddGroup(innerLayout, inner, entries.first(), &group);
        auto* all = new XCheckBox(XLanguage::Tr(503), false, group);
        all->setObjectName(ALL_NAME);
        connect(all, &QCheckBox::stateChanged, this, [this, group](int state) { GroupChanged(group, state); });
        XPrivilegesGrid::Place(grid, all, 0);
        for (int i = 0; i < entries.size(); ++i) {
            const qav::core::XPrivileges& entry = entries.at(i);
            // The initial tick is passed to the constructor, before the signal is connected, so
            // showing stored grants does not run BoxChanged or mark the view changed.
            auto* box = new XCheckBox(XLanguage::Tr(entry.title), Find(entry.type) != nullptr, group);
            box->setObjectName(BOX_NAME);
            box->SetData(TYPE_KEY, entry.type);
            connect(box, &QCheckBox::stateChanged, this, [this, box](int state) { BoxChanged(box, state); });
            QWidget* cell = box;
            if (entry.isParam) {
                cell = new QWidget(group);
                auto* row = new QHBoxLayout(cell);
                row->setContentsMargins(0, 0, 0, 0);
                auto* button = new QPushButton(XLanguage::Tr(236), cell);
                button->setObjectName(QString::number(entry.type));
                // The click comes long after the loop has ended, so the lambda captures a copy of
                // the type and not the reference to the entry.
                const XPT_TYPE type = entry.type;
                connect(button, &QPushButton::clicked, this, [this, type]() { OpenParams(type); });
                // Adding the box to this row moves it from the group to the cell; lookups from the
                // group still find it because findChildren searches recursively.
                row->addWidget(box);
                row->addWidget(button);
                row->addStretch();
            }
            // Cell 0 holds the "all" box, so entry 0 goes to cell 1, entry 1 to cell 2 and so on.
            XPrivilegesGrid::Place(grid, cell, i + 1);
        }
    }
    innerLayout->addStretch();
}

void XPrivilegesEditView::Apply(const QList<XPT_TYPE>& types, bool checked)
{
    // Ticking a type that has no grant creates one, and unticking such a type does nothing.
    // Changed runs once after the loop, however many types were passed.
    for (XPT_TYPE type : types) {
        if (XPrivilegesEntity* grant = Find(type)) {
            if (checked)
                grant->SetEntityNew();
            else
                grant->SetEntityDel();
        } else if (checked) {
            privileges_.append(NewPrivileges(type));
        }
    }
    Changed();
}

void XPrivilegesEditView::BoxChanged(XCheckBox* box, int state)
{
    if (busy_)
        return;
    Apply({TypeOf(box)}, state == Qt::Checked);
}

void XPrivilegesEditView::GroupChanged(QGroupBox* group, int state)
{
    // A bulk operation sets the "all" boxes itself; their change must not grant a whole group.
    if (busy_ || !group)
        return;
    // setChecked emits stateChanged synchronously. With the flag set BoxChanged ignores those
    // signals, and the group is applied in one call below.
    busy_ = true;
    QList<XPT_TYPE> types;
    for (XCheckBox* box : group->findChildren<XCheckBox*>(BOX_NAME)) {
        box->setChecked(state == Qt::Checked);
        types << TypeOf(box);
    }
    Apply(types, state == Qt::Checked);
    busy_ = false;
}

// "No permission" (type 0) takes every privilege away from its holder: the bulk operations leave
// its box alone, only its own box or its group's box grants it.
void XPrivilegesEditView::SelectAllClicked()
{
    busy_ = true;
    QList<XPT_TYPE> types;
    for (XCheckBox* box : Boxes(BOX_NAME)) {
        if (TypeOf(box) == 0)
            continue;
        box->setChecked(true);
        types << TypeOf(box);
    }
    for (XCheckBox* all : Boxes(ALL_NAME))
        all->setChecked(true);
    Apply(types, true);
    busy_ = false;
}

void XPrivilegesEditView::NotSelectAllClicked()
{
    busy_ = true;
    QList<XPT_TYPE> types;
    // Unlike the other two bulk operations, this loop includes type 0.
    for (XCheckBox* box : Boxes(BOX_NAME)) {
        box->setChecked(false);
        types << TypeOf(box);
    }
    for (XCheckBox* all : Boxes(ALL_NAME))
        all->setChecked(false);
    for (XPT_TYPE type : types)
        if (XPrivilegesEntity* grant = Find(type))
            grant->SetEntityDel();
    Changed();
    busy_ = false;
}

void XPrivilegesEditView::ReverseSelectClicked()
{
    busy_ = true;
    QList<XPT_TYPE> checked;
    QList<XPT_TYPE> unchecked;
    for (XCheckBox* box : Boxes(BOX_NAME)) {
        if (TypeOf(box) == 0)
            continue;
        // The box is flipped first and then sorted by its new state: with type 3 ticked and type 4
        // not, checked becomes [4] and unchecked [3]. The "all" boxes are not touched.
        box->setChecked(!box->isChecked());
        (box->isChecked() ? checked : unchecked) << TypeOf(box);
    }
    Apply(checked, true);
    for (XPT_TYPE type : unchecked)
        if (XPrivilegesEntity* grant = Find(type))
            grant->SetEntityDel();
    Changed();
    busy_ = false;
}

void XPrivilegesEditView::OpenParams(XPT_TYPE type)
{
    XPrivilegesEntity* grant = Find(type);
    if (!grant) {
        XInfo info(507);
        emit SendCommandMsg(info);
        return;
    }
    // Parameters can be edited only on a grant in state 2, the one LoadParams sets; a grant in
    // another state gets a message instead of the dialog.
    if (grant->GetEntityState() != 2) {
        XInfo info(10310);
        emit SendCommandMsg(info);
        return;
    }
    qav::ui::dialog::XPrivilegesParamDialog dialog(GetEnterpriseId(), nullptr);
    XInfo info;
    // Init runs first, and when it fails the dialog is not shown. A failed Init and a cancelled
    // dialog both end below, where a message is sent only if info holds text, so a plain cancel
    // stays silent.
    if (dialog.Init(type, grant, info) && qav::ui::custom::XModalHook::Exec(&dialog) == QDialog::Accepted) {
        grant->AppendPrivilegesParamList(dialog.GetPrivilegesParamList());
        Changed();
        return;
    }
    if (!info.GetInfo().isEmpty())
        emit SendCommandMsg(info);
}

void XPrivilegesEditView::Save()
{
    if (usersLogService) {
        // The log takes base-class pointers, and a QList of derived pointers does not convert, so
        // the list is copied. Logging happens before the first write, so it also covers a save
        // that is refused later.
        QList<qav::core::XBaseEntity*> logged;
        for (XPrivilegesEntity* grant : privileges_)
            logged << grant;
        usersLogService->Info(logged);
    }
    // Each grant is written with its parameters in a transaction of its own: a refused grant
    // leaves the ones before it stored, and the view stays modified.
    for (XPrivilegesEntity* grant : privileges_) {
        XInfo info;
        if (!grant->Save(info)) {
            info.SetError();
            emit SendCommandMsg(info);
            return;
        }
    }
    XInfo flows;
    // Runs only after every grant has been written. If it fails the grants stay stored, but the
    // base class Save is not reached.
    if (!qav::service::jxc::XTaskFlowService::GetService().UpdateUsers(GetEnterpriseId(), flows)) {
        flows.SetError();
        emit SendCommandMsg(flows);
        return;
    }
    XBaseView::Save();
}

void XPrivilegesEditView::PrivilegesChanged(int state)
{
    // Relies on sender(), so a direct call outside a signal does nothing.
    if (auto* box = qobject_cast<XCheckBox*>(sender()))
        BoxChanged(box, state);
}

void XPrivilegesEditView::AllChanged(int state)
{
    if (auto* box = qobject_cast<XCheckBox*>(sender()))
        GroupChanged(qobject_cast<QGroupBox*>(box->parentWidget()), state);
}

void XPrivilegesEditView::SelectAllClicked(bool) { SelectAllClicked(); }
void XPrivilegesEditView::NotSelectAllClicked(bool) { NotSelectAllClicked(); }
void XPrivilegesEditView::ReverseSelectClicked(bool) { ReverseSelectClicked(); }
// The plain overload is called directly, within the same slot invocation, so sender() there still
// returns the clicked button.
void XPrivilegesEditView::PrivilegesParamBtnClicked(bool) { PrivilegesParamBtnClicked(); }

void XPrivilegesEditView::PrivilegesParamBtnClicked()
{
    if (QObject* button = sender()) {
        bool ok = false;
        const XPT_TYPE type = button->objectName().toInt(&ok);
        // toInt returns 0 for a name that is not a number, and 0 is a real privilege type, so the
        // ok flag is needed to tell them apart.
        if (ok)
            OpenParams(type);
    }
}

} // namespace qav::ui::view
