// The create/edit view of one engineering job.
#include "ui/view/project/x_create_engineering_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;

namespace qav::ui::view {

namespace {
// Edits one engineering job in place: each accepted keystroke goes straight into the entity, and
// Save writes that entity to the database. The editors carry the name of the property they edit,
// and TextChanged uses it to set the value on the job, so one slot serves all five. InitUiAndData
// must succeed before the other methods are used, since they take the job from Engineering()
// without checking it again.
constexpr int TEXT_HEIGHT = 100;
}

// A null engineering is accepted here and gives the base view an empty id; the refusal comes
// later, from InitUiAndData.
XCreateEngineeringView::XCreateEngineeringView(qav::core::XBaseEntity* project, qav::core::XBaseEntity* engineering,
                                               QWidget* parent)
    : XBaseView(103, engineering ? engineering->GetId() : QString(), parent), project(project), engineering(engineering)
{
    SetHelpType(56);
    SetSavePrivilegesTypeList({101});
}

XCreateEngineeringView::~XCreateEngineeringView()
{
    // The view owns both entities, so a caller must not delete them or use them after the view is
    // gone.
    delete engineering;
    delete project;
}

XEngineeringEntity* XCreateEngineeringView::Engineering() const
{
    // The cast gives null for a null pointer and also for an entity of another type. InitUiAndData
    // tests for this once on behalf of the whole view.
    return qobject_cast<XEngineeringEntity*>(engineering);
}

QString XCreateEngineeringView::Caption() const
{
    return XLanguage::Tr(5) + QStringLiteral("[") + Engineering()->GetName() + QStringLiteral("]");
}

bool XCreateEngineeringView::InitUiAndData(XInfo& info)
{
    XEngineeringEntity* job = Engineering();
    // Leaves before any widget or progress signal exists, so nothing has to be undone on this
    // path.
    if (!job || !project) {
        info.Append(10064);
        return false;
    }
    SetTitle(Caption());
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);

    auto* grid = new QGridLayout(this);
    auto* form = new QFormLayout();
    // Spacers on both sides and below keep the form at the top and in the middle.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 0);
    grid->addLayout(form, 0, 1);
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 1);

    // The project is held as a plain XBaseEntity, so its name is read through the Qt property
    // system. It is shown as a label because this view edits the job, not the project.
    projectNameLabel_ = new QLabel(project->property("name").toString(), this);
    projectNameLabel_->setAlignment(Qt::AlignCenter);
    // The property name given to each editor comes back through GetPropertyName() and goes to
    // SetPropertyVal, so it has to be the job's own name for the field.
    nameEdit_ = new qav::ui::custom::XLineEdit(this, job->GetName(), QStringLiteral("name"), 1,
                                               XEngineeringEntity::NAME_MAX_LENGTH);
    sortEdit_ = new qav::ui::custom::XLineEdit(this, job->GetSort(), QStringLiteral("sort"), 0, 99999);
    remarkEdit_ = new qav::ui::custom::XTextEdit(this, job->GetRemark(), QStringLiteral("remark"), 0, 200);
    makeCraftEdit_ = new qav::ui::custom::XTextEdit(this, job->GetMakeCraft(), QStringLiteral("make_craft"), 0, 200);
    installCraftEdit_ =
        new qav::ui::custom::XTextEdit(this, job->GetInstallCraft(), QStringLiteral("install_craft"), 0, 200);
    form->addRow(XLanguage::Tr(355), projectNameLabel_);
    form->addRow(XLanguage::Tr(176), nameEdit_);
    form->addRow(XLanguage::Tr(157), sortEdit_);
    form->addRow(XLanguage::Tr(46), remarkEdit_);
    form->addRow(XLanguage::Tr(274), makeCraftEdit_);
    form->addRow(XLanguage::Tr(275), installCraftEdit_);

    // The lambdas capture the editor pointer by value, because the loop variable is gone by the
    // time a signal arrives. A reference to it would dangle.
    for (qav::ui::custom::XLineEdit* edit : {nameEdit_, sortEdit_})
        connect(edit, &qav::ui::custom::XLineEdit::TextEdited, this,
                [this, edit](const QVariant& value) { TextChanged(edit->GetPropertyName(), value); });
    for (qav::ui::custom::XTextEdit* edit : {remarkEdit_, makeCraftEdit_, installCraftEdit_}) {
        edit->setMaximumHeight(TEXT_HEIGHT);
        connect(edit, &qav::ui::custom::XTextEdit::TextUserEdited, this,
                [this, edit](const QVariant& value) { TextChanged(edit->GetPropertyName(), value); });
    }

    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 602});
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XCreateEngineeringView::TextChanged(const QString& propertyName, const QVariant& value)
{
    if (propertyName.isEmpty())
        return;
    // The reason for a refusal goes into this local object and is dropped with it. The job then
    // keeps its last accepted value while the editor may show a different text.
    XInfo refused;
    if (!Engineering()->SetPropertyVal(propertyName, value, refused))
        return;
    XInfo done(305);
    emit SendCommandMsg(done);
    Changed();
}

// The plan is made from the stored job: unsaved edits are not part of it.
void XCreateEngineeringView::ViewExtendBtn(const QString& text)
{
    XBaseView::ViewExtendBtn(text);
    // The plan command carries just the job's id, so whoever handles it does not get the edited
    // entity from here.
    if (text == XLanguage::Tr(602))
        emit SendCommand(6, 104, {{QStringLiteral("curEntityId"), Engineering()->GetId()}});
}

// The database's outcome: a refused write is shown and the view stays modified.
void XCreateEngineeringView::Save()
{
    XEngineeringEntity* job = Engineering();
    if (usersLogService)
        usersLogService->Info(job);
    XInfo info;
    if (!job->Save(info)) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Reached only after the write succeeded. The title is rebuilt because the name may have
    // changed, and the tree and the tab are told so they show the stored name. The base Save comes
    // last, so a failed write returns before it.
    emit SendTreeRefresh(0);
    SetTitle(Caption());
    emit OnEditTabTitle(GetTitle());
    XBaseView::Save();
}

} // namespace qav::ui::view
