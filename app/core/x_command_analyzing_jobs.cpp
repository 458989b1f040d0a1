// The dispatcher's engineering-job, door/window instance and production cases: creating, opening,
// copying, moving and deleting jobs, instances, batches, process drawings and optimisation
// records, and their printouts.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_command_analyzing.h"
#include "core/x_project_deletion.h"
#include "resources/x_local_base_data.h"
#include "ui/dialog/x_select_door_window_dialog.h"
#include "ui/dialog/x_select_project_dialog.h"
#include "ui/dialog/x_select_series_window_type_dialog.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/print/x_batch_print.h"
#include "ui/print/x_door_window_table_print.h"
#include "ui/print/x_process_draw_print.h"
#include "ui/print/x_sheet_label_print.h"
#include "ui/print/x_sheet_plan_print.h"
#include "ui/view/doorwindow/x_door_window_model_perspective_view.h"
#include "ui/view/doorwindow/x_door_window_view.h"
#include "ui/view/material/x_material_plan_view.h"
#include "ui/view/produce/x_batch_view.h"
#include "ui/view/produce/x_door_window_table_view.h"
#include "ui/view/produce/x_process_draw_view.h"
#include "ui/view/produce/x_window_type_draw_view.h"
#include "ui/view/project/x_create_engineering_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <QPageLayout>
#include <memory>

namespace qav::core {

namespace {
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::produce::XBatchEntity;
using qav::entity::produce::XOptimizeEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::service::customer::XEngineeringService;
using qav::service::customer::XProjectService;
using qav::service::doorwindow::XDoorWindowService;
using qav::service::produce::XBatchService;
using qav::service::produce::XOptimizeService;
using qav::service::produce::XProcessDrawService;

// Without a current enterprise the id is an empty string, so callers can put it into a query
// without testing the pointer themselves.
QString EnterpriseId()
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
}

// A missing key, an empty value and a value of blanks all come out as an empty string, so callers
// need one isEmpty test for "not given".
QString Param(const QMap<QString, QVariant>& params, const QString& key)
{
    return params.value(key).toString().trimmed();
}

// A project whose new instance is of a series it holds no material of takes the shipped starter
// materials as that series' project materials, so that a first window has a material plan and a
// cost at once; `info` says how many it took, or why none could be.
bool TakeStarterMaterials(const QString& projectId, const QString& windowTypeId, XInfo& info)
{
    // May be null. The list below is then empty and the function returns before the pointer is
    // used again for the material types, so that early return must stay ahead of it.
    auto* enterprise = qav::X_APPLICATION.enterprise;
    const QList<qav::entity::material::XMaterialEntity*> starters =
        enterprise ? qav::XLocalBaseData::StarterMaterials(enterprise->GetMaterialList())
                   : QList<qav::entity::material::XMaterialEntity*>();
    // Having nothing to add is a success. Returning false here would make NewDoorWindow roll back
    // the instance it has just saved.
    if (starters.isEmpty())
        return true;
    // Loaded only to learn the series of the window type, since the project materials are filed by
    // series and not by window type.
    std::unique_ptr<qav::entity::doorwindow::XWindowTypeEntity> windowType(
        qav::service::doorwindow::XWindowTypeService::GetService().Get(windowTypeId));
    if (!windowType) {
        info.Append(QStringLiteral("读取模型失败，未配置项目物品：") + windowTypeId);
        return false;
    }
    // Messages are collected apart from the caller's: on failure they are passed on whole, on
    // success only the count is read from them.
    XInfo added;
    if (!qav::service::produce::XProjectMaterialService::GetService().AppendStarterMaterials(
            projectId, windowType->GetSeriesId(), starters, enterprise->GetMaterialTypeList(), added)) {
        info.Append(added);
        return false;
    }
    // A parameter that was not set converts to 0, so no line is shown when no material was added.
    const int count = added.GetParam(QStringLiteral("addedCount")).toInt();
    if (count > 0)
        info.Append(QStringLiteral("项目已取入门物品%1种作为默认项目物品，可在项目物品中修改；").arg(count));
    return true;
}

// The typed words "p0".."p<count-1>" with the production commands' messages for a missing one.
bool ProduceWords(const QMap<QString, QVariant>& params, const QList<XLanguageContentType>& missing, QStringList& words,
                  XInfo& info)
{
    // The length of `missing` sets how many words are needed, and its entries match the words by
    // position. With {10071, 10076} an empty p0 reports 10071 and an empty p1 reports 10076. The
    // first gap ends the check, so after a false result `words` may be partly filled and must not
    // be used.
    words.clear();
    for (int i = 0; i < missing.size(); ++i) {
        const QString word = Param(params, QStringLiteral("p%1").arg(i));
        if (word.isEmpty()) {
            info.Append(missing[i]);
            return false;
        }
        words << word;
    }
    return true;
}

// Gives null for a missing key, for a value that holds no QObject and for an object of another
// class, so callers test one pointer. The object is only borrowed from the parameters.
template <typename T> T* ObjectParam(const QMap<QString, QVariant>& params, const QString& key)
{
    return qobject_cast<T*>(params.value(key).value<QObject*>());
}
} // namespace

// False means a word was missing or the project was not found, and the command is over. True means
// only that the project was found: `job` can still be null when no job has that name, so callers
// test it as well.
bool XCommandAnalyzing::GetEngineeringOfProject(XCommand& command, std::unique_ptr<XEngineeringEntity>& job)
{
    // The typed project by name (10071 missing, 10073 none), then the job by name (10072 missing).
    QStringList words;
    // The words are asked for in two steps so that an unknown project is reported before a missing
    // job name. The second call fills the list again, this time with the job name at index 1.
    if (!GetWords(command, 1, words))
        return false;
    std::unique_ptr<XProjectEntity> project(XProjectService::GetService().Get(
        QStringLiteral("enterprise_id"), EnterpriseId(), QStringLiteral("name"), words.first()));
    if (!project) {
        command.info.Append(10073);
        return false;
    }
    if (!GetWords(command, 2, words))
        return false;
    job.reset(XEngineeringService::GetService().Get(QStringLiteral("project_id"), project->GetId(),
                                                    QStringLiteral("name"), words[1]));
    return true;
}

// The caller owns the returned job. A null result has two meanings, told apart by `stopped`: true
// when a typed word was missing, false when the look-up found nothing.
XEngineeringEntity* XCommandAnalyzing::GetEngineeringByWords(XCommand& command, bool& stopped)
{
    // Origin 3: the job by project and job name; others: by "curEntityId".
    stopped = false;
    if (command.origin != 3)
        return XEngineeringService::GetService().Get(command.GetId());
    QStringList words;
    if (!GetWords(command, 2, words)) {
        stopped = true;
        return nullptr;
    }
    return XEngineeringService::GetService().GetEntityByProjectEngineeringName(EnterpriseId(), words[0], words[1]);
}

// Returns true for each type handled here, even when the operation failed or was declined, and
// false only for types it does not know. The outcome itself is in command.info and, for newly
// created entities, command.isDone.
bool XCommandAnalyzing::BeginEngineering(XCommand& command)
{
    using namespace qav::ui::view;
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    auto& jobs = XEngineeringService::GetService();
    // Origins 1, 2 and 4 name their entity by id and origin 3 by typed words. For commands 102 and
    // 115 another origin loads nothing and ends at the 10064 test.
    const bool byId = command.origin == 1 || command.origin == 2 || command.origin == 4;
    switch (command.type) {
    case 101: NewEngineering(command); return true;
    case 102:
    case 115: {
        std::unique_ptr<XEngineeringEntity> job;
        if (byId)
            job.reset(jobs.Get(command.GetId()));
        else if (command.origin == 3 && !GetEngineeringOfProject(command, job))
            return true;
        // Also reached from origin 3 when the project exists but has no job of that name, because
        // GetEngineeringOfProject returns true in that case.
        if (!job) {
            command.info.Append(10064);
            return true;
        }
        // Both helpers take the job by reference. It stays owned here until they return, so they
        // may still read its name or log it after its rows are gone.
        if (command.type == 102)
            RemoveEngineering(command, *job);
        else
            CopyEngineering(command, *job);
        return true;
    }
    case 103: {
        std::unique_ptr<XEngineeringEntity> job;
        std::unique_ptr<XProjectEntity> project;
        if (command.origin == 3) {
            if (!GetEngineeringOfProject(command, job) || !job)
                return true;
        } else {
            job.reset(jobs.Get(command.GetId()));
        }
        // The view needs the project as well as the job, so the project is fetched through the
        // job's own project id whichever way the job was found.
        if (job)
            project.reset(XProjectService::GetService().Get(job->GetProjectId()));
        if (!job || !project)
            return true;
        // Id and title are copied before OpenView because the lambda releases the job to the new
        // view, after which the pointer here is null. If the lambda does not run, both unique
        // pointers still free their objects.
        const QString id = job->GetId();
        const QString title = EntityTitle(5, job->GetName());
        if (OpenView(command, XCreateEngineeringView::staticMetaObject, id,
                     [&](QWidget* dock) { return new XCreateEngineeringView(project.release(), job.release(), dock); },
                     title, id))
            command.info.Append(398);
        return true;
    }
    case 105: {
        // The plan of a job or of a batch, by the one id.
        // Open check first; the title is made from what the look-up found, before AddView.
        const QString id = command.GetId();
        // Still empty when OpenView is called. The lambda fills it through its reference capture,
        // as only the look-up tells whether the name is that of a job or of a batch.
        QString title;
        OpenView(
            command, XMaterialPlanView::staticMetaObject, id,
            [&](QWidget* dock) -> XBaseView* {
                // The job look-up comes first and the batch look-up runs only when it finds
                // nothing. The entity found goes straight to the view, so no owner is kept here.
                if (XEngineeringEntity* job = jobs.Get(id)) {
                    title = EntityTitle(604, job->GetName());
                    return new XMaterialPlanView(job, dock);
                }
                if (XBatchEntity* batch = XBatchService::GetService().Get(id)) {
                    title = EntityTitle(604, batch->GetName());
                    return new XMaterialPlanView(batch, dock);
                }
                command.info.Append(10074);
                return nullptr;
            },
            title, id);
        return true;
    }
    case 107: {
        bool stopped = false;
        std::unique_ptr<XEngineeringEntity> job(GetEngineeringByWords(command, stopped));
        if (!job) {
            command.info.Append(10064);
            return true;
        }
        // Taken while the job is still held here, since building the view empties the pointer.
        const QString id = job->GetId();
        const QString title = EntityTitle(90, job->GetName());
        if (OpenView(command, XDoorWindowTableView::staticMetaObject, id,
                     [&](QWidget* dock) { return new XDoorWindowTableView(job.release(), dock); }, title, id))
            command.info.Append(398);
        return true;
    }
    case 109: {
        bool stopped = false;
        std::unique_ptr<XEngineeringEntity> job(GetEngineeringByWords(command, stopped));
        // A missing word has ended the command already. Without this test it would go on to report
        // 10074 as if the job had been looked up.
        if (stopped)
            return true;
        if (!job) {
            command.info.Append(10074);
            return true;
        }
        // The form is made from the job's id alone, and the job object is kept for the log line
        // and the recent entry after printing.
        qav::ui::print::XDoorWindowTablePrint form(job->GetId());
        // Origin 6 can bring a project object along in its parameters. If it is absent or of
        // another class, the form stays as it was built from the id.
        if (command.origin == 6)
            if (auto* project = ObjectParam<XProjectEntity>(command.params, QStringLiteral("project")))
                form.SetProjectEntity(project);
        // The log line and the recent entry are written only when RunPrint reports success, so a
        // print that did not go through leaves neither.
        if (RunPrint(command, form, 204, -1)) {
            usersLogService->Info(XLanguage::Tr(524) + QStringLiteral("->") + job->GetName());
            AppendLately(command, EntityTitle(524, job->GetName()), job->GetId());
        }
        return true;
    }
    case 110: NewDoorWindow(command); return true;
    case 111: RemoveDoorWindow(command); return true;
    case 112: {
        std::unique_ptr<XDoorWindowEntity> instance;
        if (command.origin == 3) {
            QStringList words;
            // The three words are the project name, the job name and the instance code. The last
            // is matched against the code, not the name.
            if (!GetWords(command, 3, words))
                return true;
            instance.reset(XDoorWindowService::GetService().GetEntityByProjectEngineeringCode(EnterpriseId(), words[0],
                                                                                              words[1], words[2]));
        } else {
            instance.reset(XDoorWindowService::GetService().Get(command.GetId()));
        }
        if (!instance) {
            command.info.Append(10169);
            return true;
        }
        // Both values must be read before the lambda gives the instance to its view.
        const QString id = instance->GetId();
        const QString title = EntityTitle(314, instance->GetName());
        OpenView(command, XDoorWindowView::staticMetaObject, id,
                 [&](QWidget* dock) { return new XDoorWindowView(instance.release(), dock); }, title, id);
        return true;
    }
    case 114: {
        // The result form of the look-up is used here because it carries its own messages, which
        // are shown as they are when nothing is found.
        XResult<XEngineeringEntity> found;
        if (command.origin == 3) {
            QStringList words;
            if (!GetWords(command, 2, words))
                return true;
            jobs.GetEntityByProjectEngineeringName(EnterpriseId(), words[0], words[1], found);
        } else {
            jobs.Get(command.GetId(), found);
        }
        if (found.list.isEmpty()) {
            command.info.Append(found.info);
            return true;
        }
        const QString id = found.list.first()->GetId();
        const QString title = EntityTitle(20, found.list.first()->GetName());
        // The view is built from the id and not from the entity, so nothing is handed over and
        // `found` can end with this block.
        OpenView(command, XWindowTypeDrawView::staticMetaObject, id,
                 [&](QWidget* dock) { return new XWindowTypeDrawView(id, dock); }, title, id);
        return true;
    }
    case 116: MoveEngineering(command); return true;
    case 117: {
        // The recent entry reopens this view: command 117 with the view's title and the instance id.
        const QString id = command.GetId();
        const QMetaObject& perspective = XDoorWindowModelPerspectiveView::staticMetaObject;
        // The open check comes before the load, so activating a view that is already there costs
        // no database read. An empty id ends the command without a message.
        if (id.isEmpty() || views->IsOpenAndActivate(perspective, command.info, id, true))
            return true;
        XDoorWindowEntity* instance = XDoorWindowService::GetService().Get(id);
        if (!instance) {
            command.info.Append(10169);
            return true;
        }
        if (!views->AddView(new XDoorWindowModelPerspectiveView(instance, views)))
            return true;
        // The title is taken from the view itself, so this has to come after AddView has
        // succeeded; before that the current view would be a different one.
        if (XBaseView* current = views->GetCurrentView())
            AppendLately(command, current->GetTitle(), id);
        return true;
    }
    default: return false;
    }
}

// Finds the project, stores a new job in it and opens the job's view. With origin 3 the first word
// names the project; the second is optional and becomes the job's name.
void XCommandAnalyzing::NewEngineering(XCommand& command)
{
    std::unique_ptr<XProjectEntity> project;
    auto& projects = XProjectService::GetService();
    if (command.origin == 3) {
        const QString name = Param(command.params, QStringLiteral("p0"));
        if (name.isEmpty()) {
            command.info.Append(QStringLiteral("NE "));
            command.info.Append(10071);
            return;
        }
        project.reset(projects.Get(QStringLiteral("enterprise_id"), EnterpriseId(), QStringLiteral("name"), name));
    } else {
        project.reset(projects.Get(command.GetId()));
    }
    if (!project) {
        command.info.Append(10054);
        return;
    }
    auto& jobs = XEngineeringService::GetService();
    // The count gives both the default name and the sort position. In a project with three jobs,
    // the new one gets a name ending in 4 and sort 4. A typed name replaces only the name.
    const int count = jobs.FindNum(QStringLiteral("project_id"), project->GetId(), QStringLiteral("id"));
    const QString typed = Param(command.params, QStringLiteral("p1"));
    const QString name = typed.isEmpty() ? XLanguage::Tr(5) + QString::number(count + 1) : typed;
    auto* job = new XEngineeringEntity(project->GetEnterpriseId(), project->GetId(), name);
    job->SetSort(count + 1);
    // Until the save succeeds the job belongs to this method, so a failed save has to delete it.
    // Later it belongs to the view and must not be deleted here.
    if (!jobs.Save(job, false, command.info)) {
        delete job;
        command.info.SetError();
        return;
    }
    // The recent entry points to the project, not to the new job, so its name and id are copied
    // before the project is released into the view.
    const QString title = project->GetName() + XLanguage::Tr(6);
    const QString projectId = project->GetId();
    auto* views = mainWindow->GetViewDockwidget();
    // The view takes both over; nothing of either is read once the dock refused it.
    if (views->AddView(new qav::ui::view::XCreateEngineeringView(project.release(), job, views))) {
        AppendLately(command, title, projectId);
        command.info.Append(395);
        command.isDone = true;
    }
    // The new job is stored whether or not the dock took its view.
    emit SendTreeRefresh(0);
}

// Refuses a job with a payment record, then asks, then deletes. The log and the tree refresh
// follow only after the deletion has succeeded.
void XCommandAnalyzing::RemoveEngineering(XCommand& command, XEngineeringEntity& job)
{
    // Checked before the question, so the user is not asked to confirm a deletion that would then
    // be refused. One record is enough to block it.
    std::unique_ptr<qav::entity::jxc::XCollectionEntity> collection(
        qav::service::jxc::XCollectionService::GetService().Get(QStringLiteral("engineering_id"), job.GetId()));
    if (collection) {
        command.info.Append(QStringLiteral("工程包含收款信息，无法删除！"));
        command.info.SetWarning();
        return;
    }
    if (!Confirm(181, 10022, job.GetName()))
        return;
    // The job with its instances, their rows and files, drawings and plan rows in one transaction.
    XInfo result;
    if (!XProjectDeletion::RemoveEngineering(job.GetId(), result)) {
        command.info.Append(result);
        command.info.SetError();
        return;
    }
    // The rows are gone, but the object in memory is still whole and supplies the data for the log
    // entry.
    usersLogService->Warn(XLanguage::Tr(183), &job);
    emit SendTreeRefresh(0);
    command.info.Append(397);
}

// The service does the copying from the id alone; the entity is needed here for the question and
// the log.
void XCommandAnalyzing::CopyEngineering(XCommand& command, XEngineeringEntity& job)
{
    if (!Confirm(18, 10017, job.GetName()))
        return;
    // Kept apart from command.info because a successful copy may also leave messages here, and
    // these turn the outcome into a warning further down.
    XInfo result;
    if (!XEngineeringService::GetService().Copy(job.GetId(), result)) {
        command.info.Append(result);
        command.info.SetError();
        return;
    }
    usersLogService->Warn(XLanguage::Tr(391), &job);
    emit SendTreeRefresh(0);
    // A name cut to make room for the copy's mark is said before the success.
    if (!result.GetIsEmpty()) {
        command.info.Append(result);
        command.info.SetWarning();
    }
    command.info.Append(799);
}

// Runs only for origin 2 with a current entity id; other calls end without a message. It changes
// the project of an existing job and leaves its other columns alone.
void XCommandAnalyzing::MoveEngineering(XCommand& command)
{
    if (command.origin != 2 || !command.params.contains(QStringLiteral("curEntityId")))
        return;
    std::unique_ptr<XEngineeringEntity> job(XEngineeringService::GetService().Get(command.GetId()));
    if (!job)
        return;
    // The present project is needed twice: its id goes to the dialog and its name becomes the
    // "from" part of the log line.
    std::unique_ptr<XProjectEntity> project(XProjectService::GetService().Get(job->GetProjectId()));
    if (!project)
        return;
    qav::ui::dialog::XSelectProjectDialog dialog(project->GetId(), nullptr);
    // 1 is the accepted result of a Qt dialog. The second test catches a dialog that was accepted
    // with no project chosen.
    if (qav::ui::custom::XModalHook::Exec(&dialog) != 1 || dialog.GetSelectedProjectId() == NULL_STRING)
        return;
    // The condition on the id limits the update to this one job. Without it the new project id
    // would not be tied to a single row.
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("id"), XQPO_EQUAL, job->GetId(), true));
    XInfo result;
    if (!XEngineeringService::GetService().Update({QStringLiteral("project_id")}, {dialog.GetSelectedProjectId()}, query, false,
                                                  result)) {
        command.info.Append(result);
        command.info.SetError();
        return;
    }
    // The log line holds the job, the old project and the new one: job A moved from P to Q ends in
    // "A,P->Q". The old name is still right because the loaded project object was not touched by
    // the update.
    usersLogService->Info(XLanguage::Tr({568, 5}) + job->GetName() + QStringLiteral(",")
                          + project->GetName() + QStringLiteral("->") + dialog.GetSelectedProjectName());
    emit SendTreeRefresh(0);
}

// Finds the job, lets the user pick a window type, stores an instance of it with any starter
// materials and opens its view. With origin 3 the words are project, job and the name of the new
// instance.
void XCommandAnalyzing::NewDoorWindow(XCommand& command)
{
    XResult<XEngineeringEntity> found;
    auto& jobs = XEngineeringService::GetService();
    if (command.origin == 3) {
        QStringList words;
        if (!GetWords(command, 3, words))
            return;
        jobs.GetEntityByProjectEngineeringName(EnterpriseId(), words[0], words[1], found);
    } else {
        jobs.Get(command.GetId(), found);
    }
    if (found.list.isEmpty()) {
        command.info.Append(10074);
        return;
    }
    const XEngineeringEntity* job = found.list.first();
    qav::ui::dialog::XSelectSeriesWindowTypeDialog dialog(false, {}, nullptr);
    // The order of the tests matters: first() may be called only once the list is known not to be
    // empty. A cancelled dialog and an empty choice both end the command without a message.
    if (qav::ui::custom::XModalHook::Exec(&dialog) != 1 || dialog.GetSelectedIdList().isEmpty()
        || dialog.GetSelectedIdList().first().toString().isEmpty())
        return;
    const QString windowTypeId = dialog.GetSelectedIdList().first().toString();
    // Counted within the job, so numbering starts again in each one. With four instances present,
    // the new one gets code C5, a name ending in 5 and sort 5.
    const int count = XDoorWindowService::GetService().FindNum(QStringLiteral("engineering_id"), job->GetId(),
                                                               QStringLiteral("id"));
    const QString typed = Param(command.params, QStringLiteral("p2"));
    const QString name = typed.isEmpty() ? XLanguage::Tr(314) + QString::number(count + 1) : typed;
    // A typed word becomes both name and code. Commands 111 and 112 look an instance up by its
    // code, so the word typed here finds it again there.
    const QString code = typed.isEmpty() ? QStringLiteral("C") + QString::number(count + 1) : typed;
    auto* instance = new XDoorWindowEntity(EnterpriseId(), job->GetId(), windowTypeId, name);
    instance->SetCode(code);
    instance->SetSort(count + 1);
    // The instance and the project materials it brings are stored together or not at all.
    XTransactionGuard guard;
    // The materials are tried only after the instance was saved. If either step fails, `stored` is
    // false and both are undone below.
    bool stored = instance->Save(command.info) && TakeStarterMaterials(job->GetProjectId(), windowTypeId, command.info);
    // Commit is called only when both steps worked and the guard holds an active transaction. A
    // failed commit is turned into an ordinary failure, so it takes the same way out as a failed
    // save.
    if (stored && guard.GetIsActive() && !guard.Commit()) {
        command.info.Append(QStringLiteral("新建实例的事务提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(command.info);
        stored = false;
    }
    if (!stored) {
        // The database is put back first, then the instance is freed, as no view has taken it yet.
        guard.Rollback();
        delete instance;
        command.info.SetError();
        return;
    }
    auto* views = mainWindow->GetViewDockwidget();
    if (views->AddView(new qav::ui::view::XDoorWindowView(instance, views))) {
        command.info.Append(395);
        command.isDone = true;
        // The recent entry is that of the job, by its name and id, although the view just opened
        // shows the instance.
        AppendLately(command, job->GetName() + XLanguage::Tr(184), job->GetId());
    }
    emit SendTreeRefresh(0);
}

// With an origin other than 1 to 4 no instance is loaded, and the deletion block is passed over.
void XCommandAnalyzing::RemoveDoorWindow(XCommand& command)
{
    std::unique_ptr<XDoorWindowEntity> instance;
    if (command.origin == 1 || command.origin == 2 || command.origin == 4) {
        instance.reset(XDoorWindowService::GetService().Get(command.GetId()));
    } else if (command.origin == 3) {
        QStringList words;
        if (!GetWords(command, 3, words))
            return;
        instance.reset(XDoorWindowService::GetService().GetEntityByProjectEngineeringCode(EnterpriseId(), words[0],
                                                                                          words[1], words[2]));
    }
    if (instance && Confirm(181, 10022, instance->GetName())) {
        // The instance's own save of a deleted instance takes its values, proposed values, pictures
        // and material choices in one transaction, the picture files after the commit.
        instance->SetEntityDel();
        XInfo result;
        if (!instance->Save(result)) {
            command.info.Append(result);
            command.info.SetError();
            return;
        }
        usersLogService->Warn(XLanguage::Tr(183), instance.get());
    }
    emit SendTreeRefresh(0);
}

// The batch counterpart of GetEngineeringByWords, with the same contract: the caller owns the
// result, and `stopped` separates a missing word from a batch that was not found.
XBatchEntity* XCommandAnalyzing::GetBatchByWords(XCommand& command, bool& stopped)
{
    // Origin 3: the batch by project and batch name (10071, 10076 for a missing word); others: by id.
    stopped = false;
    if (command.origin != 3)
        return XBatchService::GetService().Get(command.GetId());
    // Only the project and batch words are required here. NewProcessDraw reads a third, optional
    // word itself.
    QStringList words;
    if (!ProduceWords(command.params, {10071, 10076}, words, command.info)) {
        stopped = true;
        return nullptr;
    }
    return XBatchService::GetService().GetEntityByProjectBatchName(EnterpriseId(), words[0], words[1]);
}

// The caller owns the drawing. On each path that gives null the reason has already been reported,
// so commands 207 and 208 simply return and add no message of their own.
XProcessDrawEntity* XCommandAnalyzing::GetProcessDrawByWords(XCommand& command)
{
    // Origin 3: by project, batch and drawing name (the service tells when none); others: by id
    // (10064 when none).
    if (command.origin == 3) {
        QStringList words;
        if (!ProduceWords(command.params, {10071, 10076, 10078}, words, command.info))
            return nullptr;
        return XProcessDrawService::GetService().GetEntityByName(EnterpriseId(), words[0], words[1], words[2],
                                                                 command.info);
    }
    XProcessDrawEntity* drawing = XProcessDrawService::GetService().Get(command.GetId());
    if (!drawing)
        command.info.Append(10064);
    return drawing;
}

// Follows the same contract as BeginEngineering: true means the type was handled, whatever came of
// it, and false lets the caller try elsewhere.
bool XCommandAnalyzing::BeginBatch(XCommand& command)
{
    using namespace qav::ui::view;
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    switch (command.type) {
    case 201: NewBatch(command); return true;
    case 202: {
        bool stopped = false;
        std::unique_ptr<XBatchEntity> batch(GetBatchByWords(command, stopped));
        if (!batch || !Confirm(18, 10022, batch->GetName()))
            return true;
        // The batch with its drawings, plan rows and optimisation records in one transaction.
        XInfo result;
        // Works by id in the database and leaves the loaded batch object alone, which is why it
        // can still be logged afterwards.
        if (!XProjectDeletion::RemoveBatch(batch->GetId(), result)) {
            command.info.Append(result);
            command.info.SetError();
            return true;
        }
        usersLogService->Warn(XLanguage::Tr(183), batch.get());
        emit SendTreeRefresh(0);
        return true;
    }
    case 203: {
        bool stopped = false;
        std::unique_ptr<XBatchEntity> batch(GetBatchByWords(command, stopped));
        // Keeps a missing word from being reported a second time as a batch that was not found.
        if (stopped)
            return true;
        if (!batch) {
            command.info.Append(10064);
            return true;
        }
        // Read before the lambda, which releases the batch into the view.
        const QString id = batch->GetId();
        const QString title = EntityTitle(287, batch->GetName());
        // 398 only when the dock took the new view.
        if (OpenView(command, XBatchView::staticMetaObject, id,
                     [&](QWidget* dock) { return new XBatchView(batch.release(), dock); }, title, id))
            command.info.Append(398);
        return true;
    }
    case 206: NewProcessDraw(command); return true;
    case 207: {
        // Origins outside 1 to 4 are turned away before any look-up, so 5 or 6 gets 10064 even if
        // it carries a valid id.
        if (command.origin < 1 || command.origin > 4) {
            command.info.Append(10064);
            return true;
        }
        std::unique_ptr<XProcessDrawEntity> drawing(GetProcessDrawByWords(command));
        // A null drawing was already reported by the look-up. A declined question adds nothing and
        // leaves the drawing in place.
        if (!drawing || !Confirm(181, 10022, drawing->GetName()))
            return true;
        XInfo result;
        if (!XProjectDeletion::RemoveProcessDraw(drawing->GetId(), result)) {
            command.info.Append(result);
            command.info.SetError();
            return true;
        }
        emit SendTreeRefresh(0);
        usersLogService->Warn(XLanguage::Tr(183), drawing.get());
        return true;
    }
    case 208: {
        std::unique_ptr<XProcessDrawEntity> drawing(GetProcessDrawByWords(command));
        if (!drawing)
            return true;
        const QString id = drawing->GetId();
        const QString title = EntityTitle(177, drawing->GetName());
        // Id and title are copied above because the drawing is released below. When the view is
        // already open, the drawing just loaded is freed on return.
        if (views->IsOpenAndActivate(XProcessDrawView::staticMetaObject, command.info, id, true))
            return true;
        // The drawing is released while the argument is being built, so it is no longer held here
        // even if the dock refuses the view. Only the copied id and title may be used from this
        // point.
        if (!views->AddView(new XProcessDrawView(drawing.release(), views))) {
            command.info.Append(836);
            return true;
        }
        AppendLately(command, title, id);
        command.info.Append(398);
        return true;
    }
    case 213: RemoveOptimize(command); return true;
    // The four print commands share one method, which reads command.type again to choose the form.
    case 209:
    case 211:
    case 212:
    case 215: PrintProduce(command); return true;
    default: return false;
    }
}

// Works like NewEngineering, but for a batch: find the project, store, open the view, refresh the
// tree. The optional second word is the batch name.
void XCommandAnalyzing::NewBatch(XCommand& command)
{
    std::unique_ptr<XProjectEntity> project;
    auto& projects = XProjectService::GetService();
    if (command.origin == 3) {
        QStringList words;
        if (!GetWords(command, 1, words))
            return;
        project.reset(projects.Get(QStringLiteral("enterprise_id"), EnterpriseId(), QStringLiteral("name"), words[0]));
    } else {
        project.reset(projects.Get(command.GetId()));
    }
    if (!project) {
        command.info.Append(10073);
        return;
    }
    auto& batches = XBatchService::GetService();
    // Counted per project. With two batches present, the default name ends in 3 and the sort is 3.
    const int count = batches.FindNum(QStringLiteral("project_id"), project->GetId(), QStringLiteral("id"));
    const QString typed = Param(command.params, QStringLiteral("p1"));
    const QString name = typed.isEmpty() ? XLanguage::Tr(287) + QString::number(count + 1) : typed;
    auto* batch = new XBatchEntity(project->GetEnterpriseId(), project->GetId(), name);
    batch->SetSort(count + 1);
    // A batch that could not be saved has no other owner yet and is deleted here.
    if (!batches.Save(batch, false, command.info)) {
        delete batch;
        command.info.SetError();
        return;
    }
    auto* views = mainWindow->GetViewDockwidget();
    if (views->AddView(new qav::ui::view::XBatchView(batch, views))) {
        // The entry carries the project's name and id, not the batch's. The project is still held
        // here because the view received only the batch.
        AppendLately(command, project->GetName() + XLanguage::Tr(278), project->GetId());
        command.info.Append(395);
        command.isDone = true;
    }
    // Sent even when the dock refused the view, because the batch is stored by then and belongs in
    // the tree.
    emit SendTreeRefresh(0);
}

// Finds the batch, lets the user pick a door/window instance for it, then stores and opens a
// drawing that joins the two.
void XCommandAnalyzing::NewProcessDraw(XCommand& command)
{
    bool stopped = false;
    std::unique_ptr<XBatchEntity> batch(GetBatchByWords(command, stopped));
    if (stopped)
        return;
    if (!batch) {
        command.info.Append(10055);
        return;
    }
    // The dialog is given the id of the batch's project, so the choice is made in the context of
    // that project.
    qav::ui::dialog::XSelectDoorWindowDialog dialog(batch->GetProjectId(), false, {}, nullptr);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != 1 || dialog.GetSelectedId().isEmpty())
        return;
    // Counted per batch. If the batch has five drawings, the default name ends in 6 and the sort
    // is 6; a typed third word replaces the name only.
    const int count = XProcessDrawService::GetService().FindNum(QStringLiteral("batch_id"), batch->GetId(),
                                                                QStringLiteral("id"));
    const QString typed = Param(command.params, QStringLiteral("p2"));
    const QString name = typed.isEmpty() ? QStringLiteral("加工图纸") + QString::number(count + 1) : typed;
    auto* drawing = new XProcessDrawEntity(EnterpriseId(), batch->GetId(), dialog.GetSelectedId(), name);
    drawing->SetSort(count + 1);
    // On failure the drawing is still owned here and is freed. Save has put its messages into
    // command.info, which is then marked as an error.
    if (!drawing->Save(command.info)) {
        delete drawing;
        command.info.SetError();
        return;
    }
    auto* views = mainWindow->GetViewDockwidget();
    if (views->AddView(new qav::ui::view::XProcessDrawView(drawing, views))) {
        command.isDone = true;
        AppendLately(command, batch->GetName() + XLanguage::Tr(294), batch->GetId());
    }
    emit SendTreeRefresh(0);
}

// Loads one optimisation record by id for origins 1 and 2, or by three words for origin 3, and
// removes it after a question.
void XCommandAnalyzing::RemoveOptimize(XCommand& command)
{
    XResult<XOptimizeEntity> found;
    auto& records = XOptimizeService::GetService();
    if (command.origin == 1 || command.origin == 2) {
        records.Get(command.GetId(), found);
    } else if (command.origin == 3) {
        QStringList words;
        if (!GetRecordWords(command, words))
            return;
        records.GetEntityByName(EnterpriseId(), words[0], words[1], words[2], found);
    }
    if (found.list.isEmpty()) {
        // The look-up's messages replace those already in the command; they are not appended. An
        // origin other than 1 to 3 also ends here, with the untouched info of `found`.
        command.info = found.info;
        return;
    }
    XOptimizeEntity* record = found.list.first();
    if (!Confirm(181, 10022, record->GetName()))
        return;
    // The removal goes by a query, so the condition on the id is what keeps it to this single
    // record.
    XQueryObject query;
    query.AppendParam(XQueryParam(QStringLiteral("id"), XQPO_EQUAL, record->GetId(), true));
    XInfo result;
    if (!records.Remove(query, false, result)) {
        command.info.Append(result);
        command.info.SetError();
        return;
    }
    emit SendTreeRefresh(0);
    // The record object is still held in `found` after its row was removed and supplies the data
    // for the log.
    usersLogService->Warn(XLanguage::Tr(183) + QStringLiteral(":"), record);
}

// Prints from objects that come ready in the parameters and loads none of them itself. Each of the
// three may be null, so a branch that needs the project tests it first.
void XCommandAnalyzing::PrintProduce(XCommand& command)
{
    auto* project = ObjectParam<XProjectEntity>(command.params, QStringLiteral("project"));
    auto* engineering = ObjectParam<XEngineeringEntity>(command.params, QStringLiteral("engineering"));
    auto* batch = ObjectParam<XBatchEntity>(command.params, QStringLiteral("batch"));
    const auto materials = command.params.value(QStringLiteral("materialList"))
                               .value<QList<qav::entity::material::XMaterialEntity*>>();
    const QString id = command.GetId();
    const bool hasId = command.params.contains(QStringLiteral("curEntityId"));
    // Worked out once for the log lines of the plan and the labels; the other two commands do not
    // use it.
    const QString owner = qav::ui::print::XSheetPlanPrint::OwnerName(project, engineering, batch);
    switch (command.type) {
    case 209: {
        // The form needs both the drawing's id and the project, and the log line finds the drawing
        // through the project.
        if (!hasId || !project)
            return;
        qav::ui::print::XProcessDrawPrint form(id, project);
        if (RunPrint(command, form, 216, -1))
            usersLogService->Info(XLanguage::Tr(530), project->GetProcessDrawById(id));
        return;
    }
    case 211:
    case 215: {
        // Neither a batch nor a job: the plan and the labels carry the project's name.
        if (command.type == 211) {
            // Project, job and batch are passed on as they came, null ones included, so the form
            // gets the same three values that the owner name was made from.
            qav::ui::print::XSheetPlanPrint form(project, engineering, batch, materials);
            if (RunPrint(command, form, 220, -1))
                usersLogService->Info(XLanguage::Tr(635) + owner);
        } else {
            // A missing "printNum" is passed on as 0.
            qav::ui::print::XSheetLabelPrint form(project, engineering, batch, materials,
                                                  command.params.value(QStringLiteral("printNum"), 0).toInt());
            // The labels are the one form here with a fixed page orientation; the other three pass
            // -1 in its place.
            if (RunPrint(command, form, 334, QPageLayout::Portrait))
                usersLogService->Info(XLanguage::Tr(1238) + owner);
        }
        return;
    }
    case 212: {
        // Needs the same two values as command 209, but tells the user with 10233 when one is
        // missing.
        if (!hasId || !project) {
            command.info.Append(10233);
            return;
        }
        qav::ui::print::XBatchPrint form(id, project);
        if (RunPrint(command, form, 228, -1))
            usersLogService->Info(XLanguage::Tr(1007), project->GetBatchById(id));
        return;
    }
    default: return;
    }
}

} // namespace qav::core
