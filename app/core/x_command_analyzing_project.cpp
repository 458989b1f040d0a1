// The dispatcher's project commands: creating, deleting and opening projects.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "core/x_command_analyzing.h"
#include "core/x_project_deletion.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/view/project/x_create_project_view.h"
#include "ui/view/produce/x_project_material_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <memory>

namespace qav::core {

namespace {
using qav::entity::customer::XProjectEntity;

// Empty when no enterprise is set; lookups and new projects then carry an empty enterprise id.
QString EnterpriseId()
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
}

// The project of the typed name in the current enterprise.
XProjectEntity* ProjectByName(const QString& name)
{
    // Null when nothing matches. The callers put the result into a unique_ptr, so each call must
    // hand out an object they may delete.
    return qav::service::customer::XProjectService::GetService().Get(QStringLiteral("enterprise_id"), EnterpriseId(),
                                                                     QStringLiteral("name"), name);
}
} // namespace

// As with the print commands, true says that the type was handled, not that it succeeded.
bool XCommandAnalyzing::BeginProject(XCommand& command)
{
    auto& projects = qav::service::customer::XProjectService::GetService();
    switch (command.type) {
    case 1: {
        // Any origin but typed input creates the project under this standard text.
        QString name = XLanguage::Tr(393);
        if (command.origin == 3) {
            // Trimmed first, so a name of blanks counts as empty and is refused.
            name = command.params.value(QStringLiteral("p0")).toString().trimmed();
            if (name.isEmpty()) {
                command.info.Append(10179);
                return true;
            }
        }
        // The project is stored before its view exists, so it stays in the database even if the
        // dock refuses the view.
        auto* project = new XProjectEntity(EnterpriseId(), name);
        if (!projects.Save(project, true, command.info)) {
            delete project;
            command.info.SetError();
            return true;
        }
        auto* views = mainWindow->GetViewDockwidget();
        // The view takes the project over; nothing of either is read once the dock refused it.
        if (views->AddView(new qav::ui::view::XCreateProjectView(project, views))) {
            // Message, recent entry and log line depend on the view being kept; the log still
            // reads the project, which is alive as long as the view is.
            command.info.Append(395);
            command.isDone = true;
            AppendLately(command, XLanguage::Tr(4), NULL_ID);
            usersLogService->Warn(XLanguage::Tr(4), project);
        }
        // Sent in both cases, because the project has been saved whether or not its view opened.
        emit SendTreeRefresh(0);
        return true;
    }
    case 2: {
        // Stays null for an origin not listed below and for unusable typed words; both end in the
        // same message as a project that is not found.
        std::unique_ptr<XProjectEntity> project;
        if (command.origin == 1 || command.origin == 2 || command.origin == 4) {
            project.reset(projects.Get(command.GetId()));
        } else if (command.origin == 3) {
            QStringList words;
            if (GetWords(command, 1, words))
                project.reset(ProjectByName(words.first()));
        }
        if (!project) {
            command.info.Append(10064);
            return true;
        }
        // One payment record is enough to block the deletion. The check precedes the question so
        // that the user is not asked to confirm something that will be refused.
        std::unique_ptr<qav::entity::jxc::XCollectionEntity> collection(
            qav::service::jxc::XCollectionService::GetService().Get(QStringLiteral("project_id"), project->GetId()));
        if (collection) {
            command.info.Append(QStringLiteral("项目包含收款信息，无法删除！"));
            command.info.SetWarning();
            return true;
        }
        // Declining ends the command without a message.
        if (!Confirm(181, 10022, project->GetName()))
            return true;
        const QString progressId = project->GetId();
        const QString progressTitle = XLanguage::Tr(183) + QStringLiteral("[") + project->GetName() + QStringLiteral("]");
        // Collected apart from command.info, so that its text reaches the user only on failure.
        XInfo result;
        const bool removed = XProjectDeletion::RemoveProject(project->GetId(), result, [&](int percent) {
            mainWindow->OnSetStatusBarProgressStep(progressId, progressTitle, percent);
        });
        if (!removed) {
            // The database's message; nothing was deleted.
            command.info.Append(result);
            command.info.SetError();
            return true;
        }
        emit SendTreeRefresh(0);
        // The stored project is gone by now, but the object in memory still supplies the log with
        // its data.
        usersLogService->Warn(XLanguage::Tr(183), project.get());
        command.info.Append(397);
        return true;
    }
    case 3: {
        std::unique_ptr<XProjectEntity> project;
        if (command.origin == 3) {
            const QString name = command.params.value(QStringLiteral("p0")).toString().trimmed();
            if (name.isEmpty()) {
                // The message is assembled from numbered texts and literal pieces, so the order of
                // these calls is the order of the words shown.
                command.info.Append(10071);
                command.info.Append(QStringLiteral(","));
                command.info.Append(396);
                command.info.Append(QStringLiteral(":OP ["));
                command.info.Append(355);
                command.info.Append(QStringLiteral("]"));
                return true;
            }
            project.reset(ProjectByName(name));
        } else {
            project.reset(projects.Get(command.GetId()));
        }
        if (!project) {
            command.info.Append(10064);
            return true;
        }
        // Id and title are copied now because the factory below releases the project, after which
        // the pointer is null.
        const QString id = project->GetId();
        const QString title = EntityTitle(3, project->GetName());
        // Ownership passes to the view only if the factory runs; otherwise the unique_ptr deletes
        // the project on return. The message is added only when OpenView reports success.
        if (OpenView(command, qav::ui::view::XCreateProjectView::staticMetaObject, id,
                     [&project](QWidget* dock) { return new qav::ui::view::XCreateProjectView(project.release(), dock); },
                     title, id))
            command.info.Append(398);
        return true;
    }
    case 4: {
        // The project's materials: a typed name without a project ends with 10071; not found is silent.
        std::unique_ptr<XProjectEntity> project;
        if (command.origin == 3) {
            QStringList words;
            if (!GetWords(command, 1, words))
                return true;
            project.reset(ProjectByName(words.first()));
        } else {
            project.reset(projects.Get(command.GetId()));
        }
        if (!project)
            return true;
        // Copied ahead of the release in the factory, as in case 3; here the result of OpenView is
        // not used and no message follows.
        const QString id = project->GetId();
        const QString title = EntityTitle(259, project->GetName());
        OpenView(command, qav::ui::view::XProjectMaterialView::staticMetaObject, id,
                 [&project](QWidget* dock) { return new qav::ui::view::XProjectMaterialView(project.release(), dock); },
                 title, id);
        return true;
    }
    default: return false;
    }
}

} // namespace qav::core
