// The create/edit view of one project.
#include "ui/view/project/x_create_project_view.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_shown_names.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_flow_chart.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/x_customer_add_dialog.h"
#include "x_application.h"
#include <QAction>
#include <QCursor>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace qav::ui::view {

namespace {
// Edits one project's basic data, starts production commands for it from a flow chart and counts
// its instances, drawings and areas on request. Field edits go through ApplyField into the project
// in memory, and Save writes them to the database. Flow chart buttons are turned into a command
// with the id of the project, a job or a batch, with Choose asking when there are several. The
// statistics load their own clone of the project, and CountAreas evaluates every window type in
// it. InitUiAndData must succeed first, as the other methods use Project() and the widgets
// unchecked.
const QString ADD_CUSTOMER = QStringLiteral("addCustomer");

// Runs the window type's model; a door/window without one fails like a failed evaluation.
bool Evaluate(XWindowTypeEntity* windowType, XInfo& info)
{
    // The result flag is set before the run so that the value returned is this run's outcome and
    // not one left in info. On success the caller finds the results, such as "area", in the
    // parameters of the same info.
    info.SetIsFunResult(true);
    if (!windowType) {
        info.Append(QStringLiteral("实例没有模型"));
        info.SetIsFunResult(false);
        return false;
    }
    windowType->BeginProperty(info);
    return info.GetIsFunResult();
}
} // namespace

// A null project is accepted and gives the base view an empty id. InitUiAndData then refuses to
// open the view.
XCreateProjectView::XCreateProjectView(qav::core::XBaseEntity* project, QWidget* parent)
    : XBaseView(3, project ? project->GetId() : QString(), parent), project(project)
{
    SetHelpType(57);
    SetSavePrivilegesTypeList({1});
}

XCreateProjectView::~XCreateProjectView()
{
    // The job list was loaded by this view in InitUiAndData and belongs to it, separately from the
    // project, so both are freed here.
    qDeleteAll(engineerings_);
    delete project;
}

XProjectEntity* XCreateProjectView::Project() const { return qobject_cast<XProjectEntity*>(project); }

int XCreateProjectView::Setting(int type, int fallback) const
{
    // Falls back to the given value when the view has no configuration service, so callers need no
    // null check of their own.
    return uiConfigService ? uiConfigService->GetIntVal(type) : fallback;
}

bool XCreateProjectView::InitUiAndData(XInfo& info)
{
    XProjectEntity* entity = Project();
    if (!entity) {
        info.Append(10064);
        return false;
    }
    auto& projects = qav::service::customer::XProjectService::GetService();
    // Passes the project service's progress on as this view's own, so the long load behind the
    // statistics can be followed in the same place as the steps sent here.
    connect(&projects, &qav::service::customer::XProjectService::SendInitProgress, this, &XBaseView::SendInitProgress);
    SetTitle(XLanguage::Tr(3) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    // Only id and name are loaded, which is all the job menu of the flow chart needs. Don't read
    // other fields from these entities; the statistics use the jobs of their clone instead.
    engineerings_ = qav::service::customer::XEngineeringService::GetService().GetAllByProperty(
        QStringLiteral("project_id"), QVariant(entity->GetId()), {QStringLiteral("id"), QStringLiteral("name")});

    // The layout has to exist before the Build methods, because they add their boxes through
    // layout(). FillCustomers in turn needs the customer box that BuildBaseData creates.
    auto* layout = new QVBoxLayout(this);
    flowChart_ = new qav::ui::custom::XFlowChart(XLanguage::Tr(880), this);
    layout->addWidget(flowChart_);
    connect(flowChart_, &qav::ui::custom::XFlowChart::SendCommand, this, &XCreateProjectView::FlowChartCommand);
    BuildBaseData();
    BuildStatistics();
    emit SendInitProgress(key, GetTitle(), 30);
    FillCustomers();
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XCreateProjectView::BuildBaseData()
{
    XProjectEntity* entity = Project();
    auto* box = new QGroupBox(XLanguage::Tr(881), this);
    auto* row = new QHBoxLayout(box);
    auto* first = new QFormLayout();
    nameEdit_ = new qav::ui::custom::XLineEdit(box, entity->GetName(), QStringLiteral("name"), 1, 50);
    remarkEdit_ = new qav::ui::custom::XTextEdit(box, entity->GetRemark(), QStringLiteral("remark"), 0, 200);
    first->addRow(XLanguage::Tr(355), nameEdit_);
    first->addRow(XLanguage::Tr(46), remarkEdit_);
    auto* second = new QFormLayout();
    customerBox_ = new qav::ui::custom::XComboBox(box);
    makeCraftEdit_ = new qav::ui::custom::XTextEdit(box, entity->GetMakeCraft(), QStringLiteral("make_craft"), 0, 200);
    second->addRow(XLanguage::Tr(44), customerBox_);
    second->addRow(XLanguage::Tr(274), makeCraftEdit_);
    auto* third = new QFormLayout();
    datetimeEdit_ = new qav::ui::custom::XDateOrDatetimeEditWidget(false, box);
    datetimeEdit_->SetCurrentDateTime(entity->GetDatetime());
    installCraftEdit_ =
        new qav::ui::custom::XTextEdit(box, entity->GetInstallCraft(), QStringLiteral("install_craft"), 0, 200);
    third->addRow(XLanguage::Tr(256), datetimeEdit_);
    third->addRow(XLanguage::Tr(275), installCraftEdit_);
    row->addLayout(first);
    row->addLayout(second);
    row->addLayout(third);
    layout()->addWidget(box);

    connect(nameEdit_, &qav::ui::custom::XLineEdit::TextEdited, this, &XCreateProjectView::ProjectNameEdited);
    connect(remarkEdit_, &qav::ui::custom::XTextEdit::TextUserEdited, this, &XCreateProjectView::RemarkEdited);
    connect(customerBox_, &qav::ui::custom::XComboBox::SendActivated, this, &XCreateProjectView::CustomerChanged);
    connect(datetimeEdit_, &qav::ui::custom::XDateOrDatetimeEditWidget::SendDateTimeChanged, this,
            &XCreateProjectView::DatetimeChanged);
    // Only the two craft editors share a slot, so their property names must be the ones
    // TextChanged accepts. The editor pointer is captured by value because the loop variable does
    // not live until the signal arrives.
    for (qav::ui::custom::XTextEdit* edit : {makeCraftEdit_, installCraftEdit_})
        connect(edit, &qav::ui::custom::XTextEdit::TextUserEdited, this,
                [this, edit](const QVariant& value) { TextChanged(edit->GetPropertyName(), value); });
}

void XCreateProjectView::BuildStatistics()
{
    auto* box = new QGroupBox(XLanguage::Tr(793), this);
    auto* column = new QVBoxLayout(box);
    auto* top = new QHBoxLayout();
    startBtn_ = new QPushButton(XLanguage::Tr(71), box);
    top->addWidget(startBtn_);
    top->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addLayout(top);
    auto* labels = new QHBoxLayout();
    // Seven labels are created empty and filled by position later, so this count must match the
    // number of texts built in BeginStatisticsBtnClicked.
    for (int i = 0; i < 7; ++i) {
        auto* label = new QLabel(box);
        labels->addWidget(label);
        statisticsLabels_ << label;
    }
    column->addLayout(labels);
    layout()->addWidget(box);
    connect(startBtn_, &QPushButton::clicked, this, qOverload<bool>(&XCreateProjectView::BeginStatisticsBtnClicked));
}

void XCreateProjectView::FillCustomers()
{
    customerBox_->clear();
    // The "no customer" entry comes first and the "add" entry last, with the enterprise's
    // customers between them. Without an enterprise just these two remain. The ids are kept as
    // item data, and the later lookups go by that data, not by the row.
    customerBox_->addItem(XLanguage::Tr(173), qav::core::NULL_STRING);
    if (auto* enterprise = qav::X_APPLICATION.enterprise)
        for (const auto* customer : enterprise->GetCustomerList())
            customerBox_->addItem(customer->GetName(), customer->GetId());
    // The "add" entry carries a marker text instead of a customer id. CustomerChanged has to catch
    // it before the value could be stored as the project's customer.
    customerBox_->addItem(XLanguage::Tr(76), ADD_CUSTOMER);
    customerBox_->SetCurrentIndex(CustomerRow());
}

int XCreateProjectView::CustomerRow() const
{
    // Finds the row from the project's stored customer id, which makes it the way back to the
    // valid choice after a cancelled or refused change. It gives -1 when the box has no such
    // customer, for instance one that is no longer in the enterprise's list.
    const QString id = Project()->GetCustomerId();
    for (int row = 0; row < customerBox_->count(); ++row)
        if (customerBox_->itemData(row).toString() == id)
            return row;
    return -1;
}

bool XCreateProjectView::ApplyField(const QString& propertyName, const QVariant& value)
{
    // All field edits of the project pass through here, so message 305 and the modified mark
    // appear only when the entity took the value. On refusal the reason is dropped and false is
    // returned; CustomerChanged uses that to reset its box, while the text slots ignore it.
    XInfo info;
    if (!Project()->SetPropertyVal(propertyName, value, info))
        return false;
    XInfo done(305);
    emit SendCommandMsg(done);
    Changed();
    return true;
}

void XCreateProjectView::ProjectNameEdited(const QVariant& value) { ApplyField(QStringLiteral("name"), value); }

void XCreateProjectView::RemarkEdited(const QVariant& value) { ApplyField(QStringLiteral("remark"), value); }

void XCreateProjectView::DatetimeChanged(const QDateTime& value) { ApplyField(QStringLiteral("datetime"), value); }

void XCreateProjectView::TextChanged(const QString& propertyName, const QVariant& value)
{
    // Any other property name is ignored, so this public slot cannot be used to set arbitrary
    // fields of the project.
    if (propertyName == QStringLiteral("make_craft") || propertyName == QStringLiteral("install_craft"))
        ApplyField(propertyName, value);
}

// "Add" asks for a new customer; a cancelled dialog puts the previous choice back and changes nothing.
void XCreateProjectView::CustomerChanged(int index)
{
    QString id = customerBox_->itemData(index).toString();
    if (id == ADD_CUSTOMER) {
        qav::ui::dialog::XCustomerAddDialog dialog(this);
        if (qav::ui::custom::XModalHook::Exec(&dialog) != 1) {
            // The box already stands on the "add" entry at this point, so the row of the stored
            // customer must be selected again.
            customerBox_->SetCurrentIndex(CustomerRow());
            return;
        }
        // The new customer is appended after the "add" entry and selected there. From here on its
        // id is handled like that of any customer picked from the list.
        customerBox_->addItem(dialog.GetName(), dialog.GetId());
        customerBox_->SetCurrentIndex(customerBox_->count() - 1);
        id = dialog.GetId();
    }
    // Picking the current customer again ends here, so it does not mark the view as modified.
    if (id == Project()->GetCustomerId())
        return;
    if (!ApplyField(QStringLiteral("customer_id"), id))
        customerBox_->SetCurrentIndex(CustomerRow());
}

QString XCreateProjectView::Choose(const QList<QPair<QString, QString>>& records, int emptyText)
{
    // An empty return means "send nothing", whether the list was empty or the menu was closed
    // without a choice. Only the empty list shows a warning. A single record is taken without
    // asking; from two on, a menu opens at the mouse pointer.
    if (records.isEmpty()) {
        XInfo info(emptyText);
        info.SetWarning();
        emit SendCommandMsg(info);
        return QString();
    }
    if (records.size() == 1)
        return records.first().first;
    QMenu menu(this);
    for (const auto& record : records) {
        QAction* action = menu.addAction(record.second);
        action->setData(record.first);
    }
    QAction* chosen = qav::ui::custom::XModalHook::ExecMenu(&menu, QCursor::pos());
    return chosen ? chosen->data().toString() : QString();
}

// Buttons that act on the project send its id; those that act on a job or a batch send the chosen
// one's id with their own command type.
void XCreateProjectView::FlowChartCommand(qav::core::XCommandType commandType)
{
    // The sets decide whose id the command carries. A command type in none of them leaves id empty
    // and is dropped below, so a new flow chart button must be entered in one of these sets. For
    // example, 104 takes a job's id and 206 a batch's.
    static const QSet<int> onProject{4, 5, 6, 7, 8, 9, 101, 201};
    static const QSet<int> onJob{104, 107, 110, 114};
    static const QSet<int> onBatch{206, 217};
    QString id;
    if (onProject.contains(commandType)) {
        id = Project()->GetId();
    } else if (onJob.contains(commandType)) {
        QList<QPair<QString, QString>> jobs;
        for (const XEngineeringEntity* job : engineerings_)
            jobs.append({job->GetId(), job->GetName()});
        id = Choose(jobs, 10074);
    } else if (onBatch.contains(commandType)) {
        // Batches are read afresh at every click, unlike the jobs, which come from the list loaded
        // when the view opened. Their ids and names are copied into records, so the entities can
        // be freed before the menu opens.
        const QList<qav::entity::produce::XBatchEntity*> batches =
            qav::service::produce::XBatchService::GetService().GetAllByProperty(
                QStringLiteral("project_id"), QVariant(Project()->GetId()), {QStringLiteral("id"), QStringLiteral("name")});
        QList<QPair<QString, QString>> records;
        for (const auto* batch : batches)
            records.append({batch->GetId(), batch->GetName()});
        qDeleteAll(batches);
        id = Choose(records, 10233);
    }
    if (id.isEmpty())
        return;
    emit SendCommand(1, commandType, {{QStringLiteral("curEntityId"), id}});
}

void XCreateProjectView::BeginStatisticsBtnClicked(bool checked)
{
    // Only adapts the button's clicked(bool) signal to the overload that does the work.
    Q_UNUSED(checked);
    BeginStatisticsBtnClicked();
}

bool XCreateProjectView::CountAreas(XProjectEntity& clone, int& doorWindows, int& drawings, double& doorWindowArea,
                                    double& drawingArea)
{
    // Adds to the counters and sums passed in, so the caller must start them at zero. It stops at
    // the first window type that fails and returns false; the totals are then incomplete and must
    // not be shown.
    const QString dash = QStringLiteral("-");
    const auto fail = [this](XInfo& info, const QString& place, const XWindowTypeEntity* windowType) {
        // The second Prepend lands in front of the first, so the message reads: the general
        // sentence, "<-", the evaluation's own message, "<-位置:" and the place. A place is built
        // from names, as in job-instance-window type. The window type's id goes along with command
        // 306 when there is one.
        info.Prepend(QStringLiteral("<-"));
        info.Prepend(QStringLiteral("统计项目信息时出现异常！"));
        info.Append(QStringLiteral("<-位置:") + place);
        info.SetCommandType(306);
        if (windowType)
            info.AppendParam(QStringLiteral("curEntityId"), windowType->GetId());
        info.SetError();
        emit SendCommandMsg(info);
        return false;
    };
    for (const XEngineeringEntity* job : clone.GetEngineeringList()) {
        for (XDoorWindowEntity* doorWindow : job->GetDoorWindowList()) {
            ++doorWindows;
            XWindowTypeEntity* windowType = doorWindow->GetWindowTypeEntity();
            // A new info for each instance keeps the messages and parameters of one evaluation out
            // of the next.
            XInfo info;
            if (!Evaluate(windowType, info))
                return fail(info,
                            job->GetName() + dash + doorWindow->GetName() + dash + (windowType ? windowType->GetName() : QString()),
                            windowType);
            doorWindow->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
            // The unit area is multiplied by the instance's count: areas of 2.0 with count 3 and
            // 1.5 with count 2 add up to 9.0. doorWindows rises by one for each instance whatever
            // its count, so it would be 2 here.
            doorWindowArea += doorWindow->GetUnitArea() * doorWindow->GetAmoundByWindowType();
        }
    }
    for (const auto* batch : clone.GetBatchList()) {
        for (qav::entity::produce::XProcessDrawEntity* drawing : batch->GetProcessDrawList()) {
            ++drawings;
            // A drawing reaches its window type through its instance, and either may be absent.
            // Both cases reach Evaluate as a null window type and stop the count with an error,
            // and the place text leaves the missing names empty.
            XDoorWindowEntity* doorWindow = drawing->GetDoorWindowEntity();
            XWindowTypeEntity* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
            XInfo info;
            if (!Evaluate(windowType, info))
                return fail(info,
                            batch->GetName() + dash + drawing->GetName() + dash
                                + (doorWindow ? doorWindow->GetName() : QString()) + dash
                                + (windowType ? windowType->GetName() : QString()),
                            windowType);
            drawing->SetUnitArea(info.GetParam(QStringLiteral("area")).toDouble());
            // Drawings are summed apart from the instances of the jobs, and with the drawing's own
            // count, so the two areas can differ.
            drawingArea += drawing->GetUnitArea() * drawing->GetAmoundByWindowType();
        }
    }
    return true;
}

// The statistics work on a loaded clone; the view's project is never changed by them.
void XCreateProjectView::BeginStatisticsBtnClicked()
{
    // The button stays off for the whole run, so it cannot be clicked again while progress is
    // shown. Success and failure both reach the end of the method, where the button is enabled and
    // progress is closed.
    startBtn_->setEnabled(false);
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    // CountAreas writes areas into the entities it walks, so it gets a clone. The unique_ptr owns
    // it, and the service is only lent the raw pointer.
    std::unique_ptr<XProjectEntity> clone(Project()->Clone());
    clone->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
    qav::service::customer::XProjectService::GetService().QueryParam(
        {clone.get()}, qav::core::XBeanTool::InitLoadMap({"b", "pd", "pdp", "dw", "dwpv", "dwppv", "rms", "ams", "wt",
                                                          "wtp", "pel", "subWt", "e", "edw"}));
    emit SendInitProgress(key, GetTitle(), 50);
    int doorWindows = 0, drawings = 0;
    double doorWindowArea = 0, drawingArea = 0;
    // The labels are touched only after a full count. After a failure they keep the text of the
    // last successful run, or stay empty if there was none.
    if (CountAreas(*clone, doorWindows, drawings, doorWindowArea, drawingArea)) {
        const int decimals = Setting(77, 2);
        const auto text = [](const QList<qav::core::XLanguageContentType>& ids, const QString& value) {
            return XLanguage::Tr(ids) + QStringLiteral(":") + value;
        };
        // The order of these texts is the order of the labels on screen, from left to right. The
        // two areas use the decimals of setting 77, or 2 without a configuration service.
        const QStringList texts{
            text({901}, QString::number(clone->GetEngineeringList().size())),
            text({314, 73}, QString::number(doorWindows)),
            text({287, 73}, QString::number(clone->GetBatchList().size())),
            text({177, 73}, QString::number(drawings)),
            text({20, 73}, QString::number(clone->GetWindowTypeIdByDw().size())),
            text({314, 267}, qav::core::XFormatTool::FormatDouble(doorWindowArea, decimals)),
            text({177, 267}, qav::core::XFormatTool::FormatDouble(drawingArea, decimals))};
        for (int i = 0; i < texts.size(); ++i)
            statisticsLabels_.at(i)->setText(texts.at(i));
    }
    // The clone with everything loaded into it is released before the button is enabled again, not
    // at the end of the scope.
    clone.reset();
    startBtn_->setEnabled(true);
    emit SendInitProgress(key, GetTitle(), 100);
}

// The database's outcome: a refused write is shown and the view stays modified. A customer that
// was deleted since the box offered it refuses the save, named as the box shows it.
void XCreateProjectView::Save()
{
    XProjectEntity* entity = Project();
    if (usersLogService)
        usersLogService->Info(entity);
    // Declared at method level so that it is still alive while entity->Save() runs below. No name
    // is registered when the box has no row for the stored customer.
    qav::core::XShownNames shown;
    const int customerRow = CustomerRow();
    if (customerRow >= 0)
        shown.SetRecord(entity->GetCustomerId(), customerBox_->itemText(customerRow));
    XInfo info;
    if (!entity->Save(info)) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Runs only after a successful write. The title is rebuilt from the name just saved and sent
    // to the tab, and the base Save comes last, so the early return above skips it.
    emit SendTreeRefresh(0);
    SetTitle(XLanguage::Tr(3) + QStringLiteral("[") + entity->GetName() + QStringLiteral("]"));
    emit OnEditTabTitle(GetTitle());
    XBaseView::Save();
}

} // namespace qav::ui::view
