// The dispatcher's production and optimisation cases: sheet plans of a batch or an engineering
// job, bar optimisation records and their printout, the custom bar and sheet optimisation lists
// and editors, the sheet optimisation printout, the semi-finished types and the two material
// editors (profile sections and 3-D model data).
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/produce/x_optimize_slab_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/print/x_optimize_print.h"
#include "ui/print/x_optimize_slab_print.h"
#include "ui/view/material/x_material_model_data_view.h"
#include "ui/view/material/x_material_section_view.h"
#include "ui/view/produce/x_custom_optimize_edit_view.h"
#include "ui/view/produce/x_custom_optimize_view.h"
#include "ui/view/produce/x_optimize_slab_edit_view.h"
#include "ui/view/produce/x_optimize_slab_view.h"
#include "ui/view/produce/x_optimize_view.h"
#include "ui/view/produce/x_semi_finished_type_view.h"
#include "ui/view/produce/x_semi_finished_view.h"
#include "ui/view/produce/x_sheet_plan_view.h"
#include "ui/x_main_window.h"
#include "x_application.h"
#include <memory>
#include <tuple>
#include <utility>

namespace qav::core {

namespace {
// A view keyed by a record id (a UUID) followed directly by a second id: the two ids of its key,
// as the view dock and the welcome page send the key back.
std::pair<QString, QString> SplitViewKey(const QString& key)
{
    constexpr int ID_LENGTH = 36;
    return {key.left(ID_LENGTH), key.mid(ID_LENGTH)};
}

QString EnterpriseId()
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
}
} // namespace

bool XCommandAnalyzing::BeginProduce(XCommand& command)
{
    using namespace qav::ui::view;
    using namespace qav::entity::produce;
    using qav::service::produce::XOptimizeService;
    qav::ui::dockwidget::XViewDockwidget* views = mainWindow->GetViewDockwidget();
    switch (command.type) {
    case 205:
    case 216: {
        // The sheet plan of a batch (205) or an engineering job (216) for one material; keyed by
        // the id followed directly by the material id, no recent entry. A plan's row sends the id
        // and the material id; the view dock, opening the view afresh, sends the view's key.
        QString ownerId = command.GetId();
        QString materialId = command.params.value(QStringLiteral("materialId")).toString();
        if (!command.params.contains(QStringLiteral("materialId")))
            std::tie(ownerId, materialId) = SplitViewKey(ownerId);
        const QString key = ownerId + materialId;
        if (views->IsOpenAndActivate(XSheetPlanView::staticMetaObject, command.info, key, true))
            return true;
        // A batch or job that is not found opens no plan: 10233 (batch) or 10074 (job).
        XSheetPlanView* view = nullptr;
        if (command.type == 205) {
            XBatchEntity* batch = qav::service::produce::XBatchService::GetService().Get(ownerId);
            if (!batch) {
                command.info.Append(10233);
                return true;
            }
            view = new XSheetPlanView(batch, materialId, views);
        } else {
            auto* job = qav::service::customer::XEngineeringService::GetService().Get(ownerId);
            if (!job) {
                command.info.Append(10074);
                return true;
            }
            view = new XSheetPlanView(job, materialId, views);
        }
        view->SetCurrentEnterprise(qav::X_APPLICATION.enterprise);
        views->AddView(view);
        return true;
    }
    case 210: {
        // Bar optimisation records printed together: the typed record, "curEntityId" and the list.
        QList<QVariant> ids;
        if (command.origin == 3) {
            QStringList words;
            if (!GetRecordWords(command, words))
                return true;
            XResult<XOptimizeEntity> found;
            XOptimizeService::GetService().GetEntityByName(EnterpriseId(), words[0], words[1], words[2], found);
            if (found.list.isEmpty()) {
                command.info.Append(QStringLiteral("未查询到优化单"));
                return true;
            }
            ids << found.list.first()->GetId();
        }
        if (command.params.contains(QStringLiteral("curEntityId")))
            ids << command.GetId();
        ids << command.params.value(QStringLiteral("entitIdList")).toList();
        if (ids.isEmpty())
            return true;
        QList<XOptimizeEntity*> jobs = XOptimizeService::GetService().GetAll(ids);
        if (jobs.isEmpty())
            return true;
        XOptimizeService::GetService().QueryParam(jobs, {{QStringLiteral("iod"), true}});
        // The form owns the records: they live as long as the form, past the log and recent lines.
        qav::ui::print::XOptimizePrint form(jobs);
        if (!RunPrint(command, form, 212, -1))
            return true;
        for (XOptimizeEntity* job : jobs) {
            usersLogService->Info(XLanguage::Tr(528), job);
            AppendLately(command, EntityTitle(528, job->GetName()), job->GetId());
        }
        return true;
    }
    case 214: {
        // One bar optimisation record: typed by names, bound to a material plan, or by id.
        XResult<XOptimizeEntity> found;
        if (command.origin == 3) {
            QStringList words;
            if (!GetRecordWords(command, words))
                return true;
            XOptimizeService::GetService().GetEntityByName(EnterpriseId(), words[0], words[1], words[2], found);
        } else {
            QList<XOptimizeEntity*> list;
            if (command.origin == 6 && command.params.contains(QStringLiteral("materialPlanId")))
                list = XOptimizeService::GetService().GetAll(
                    QStringLiteral("material_plan_id"), command.params.value(QStringLiteral("materialPlanId")));
            else if (XOptimizeEntity* job = XOptimizeService::GetService().Get(command.GetId()))
                list << job;
            if (list.isEmpty())
                found.info.Append(10064);
            found.SetList(list);
        }
        if (found.list.isEmpty()) {
            command.info.Append(found.info);
            return true;
        }
        const QString id = found.list.first()->GetId();
        const QString title = EntityTitle(155, found.list.first()->GetName());
        if (views->IsOpenAndActivate(XOptimizeView::staticMetaObject, command.info, id, true))
            return true;
        // Recorded only when the dock kept the view: a refused one could not be reopened.
        if (views->AddView(new XOptimizeView(id, views)))
            AppendLately(command, title, id);
        return true;
    }
    case 410:
    case 423: {
        // The section editor or the model-data editor of one material: the recent title is the
        // new view's own, read once the dock has shown it.
        const QString id = command.GetId();
        if (id.isEmpty())
            return true;
        const QMetaObject& metaObject = command.type == 410 ? XMaterialSectionView::staticMetaObject
                                                            : XMaterialModelDataView::staticMetaObject;
        if (views->IsOpenAndActivate(metaObject, command.info, id, true))
            return true;
        XBaseView* view = nullptr;
        if (command.type == 410) {
            auto* section = new XMaterialSectionView(id, views);
            section->SetEnterprise(qav::X_APPLICATION.enterprise);
            view = section;
        } else {
            auto* model = new XMaterialModelDataView(id, views);
            model->SetEnterprise(qav::X_APPLICATION.enterprise);
            view = model;
        }
        if (!views->AddView(view))
            return true;
        if (XBaseView* current = views->GetCurrentView())
            AppendLately(command, current->GetTitle(), id);
        return true;
    }
    case 501:
        OpenListView(command, XSemiFinishedTypeView::staticMetaObject,
                     [](QWidget* dock) {
                         auto* view = new XSemiFinishedTypeView(dock);
                         view->SetCurrentEnterprise(qav::X_APPLICATION.enterprise);
                         return view;
                     },
                     XLanguage::Tr(437));
        return true;
    case 502: {
        // The semi-finished goods of one engineering job and type, keyed by the job id followed by
        // the type id; the welcome page's recent entry (origin 4) carries both in "curEntityId".
        // A job that is not found opens nothing; no recent entry.
        QString engineeringId = command.GetId();
        QString typeId = command.params.value(QStringLiteral("type_id")).toString();
        if (command.origin == 4)
            std::tie(engineeringId, typeId) = SplitViewKey(engineeringId);
        std::unique_ptr<qav::entity::customer::XEngineeringEntity> engineering(
            qav::service::customer::XEngineeringService::GetService().Get(engineeringId));
        if (!engineering)
            return true;
        if (views->IsOpenAndActivate(XSemiFinishedView::staticMetaObject, command.info, engineeringId + typeId, true))
            return true;
        views->AddView(new XSemiFinishedView(engineering.release(), typeId, views));
        return true;
    }
    case 10020: {
        // The custom bar optimisation list; the welcome page (origin 4) reloads an open one.
        if (views->IsOpenAndActivate(XCustomOptimizeView::staticMetaObject, command.info, QString(), true)) {
            if (command.origin == 4)
                if (auto* list = qobject_cast<XCustomOptimizeView*>(views->GetCurrentView()))
                    list->Paging();
            return true;
        }
        if (views->AddView(new XCustomOptimizeView(views)))
            AppendLately(command, XLanguage::Tr(61), NULL_ID);
        return true;
    }
    case 10028: {
        std::unique_ptr<XOptimizeEntity> job(XOptimizeService::GetService().Get(command.GetId()));
        if (!job) {
            command.info.Append(10064);
            return true;
        }
        // The working lists come from the stored data; the rebuild leaves the optimised flag alone.
        const bool isOptimize = job->GetIsOptimize();
        job->InitOptimizeDataToList();
        job->SetIsOptimize(isOptimize);
        const QString id = job->GetId();
        const QString title = EntityTitle(155, job->GetName());
        if (views->IsOpenAndActivate(XCustomOptimizeEditView::staticMetaObject, command.info, id, true))
            return true;
        if (views->AddView(new XCustomOptimizeEditView(job.release(), views)))
            AppendLately(command, title, id);
        return true;
    }
    case 10029: {
        // The sheet optimisation list; another view (origin 6) may hand over materials for a job.
        XOptimizeSlabView* list = nullptr;
        if (views->IsOpenAndActivate(XOptimizeSlabView::staticMetaObject, command.info, NULL_ID, true)) {
            list = qobject_cast<XOptimizeSlabView*>(views->GetCurrentView());
            if (list && command.origin == 4)
                list->Paging();
        } else {
            list = new XOptimizeSlabView(views);
            if (!views->AddView(list))
                return true;
            AppendLately(command, XLanguage::Tr(1200), QString());
        }
        if (list && command.origin == 6 && command.params.contains(QStringLiteral("materialList")))
            list->AddOptimizeSlab(
                command.params.value(QStringLiteral("optimizeName")).toString(),
                command.params.value(QStringLiteral("materialName")).toString(),
                command.params.value(QStringLiteral("materialList")).value<QList<qav::entity::material::XMaterialEntity*>>());
        return true;
    }
    case 10030: {
        // A stored sheet job opens once; an unsaved one handed over by a view opens each time.
        XOptimizeSlabEntity* job = qav::service::produce::XOptimizeSlabService::GetService().GetEntity(command.GetId());
        int autoRun = 0;
        if (job) {
            if (views->IsOpenAndActivate(XOptimizeSlabEditView::staticMetaObject, command.info, job->GetId(), true)) {
                delete job;
                return true;
            }
        } else {
            job = qobject_cast<XOptimizeSlabEntity*>(command.params.value(QStringLiteral("curEntity")).value<QObject*>());
            if (!job) {
                command.info.Append(10064);
                return true;
            }
            autoRun = 1;
        }
        const QString id = job->GetId();
        const QString title = EntityTitle(155, job->GetName());
        if (views->AddView(new XOptimizeSlabEditView(job, autoRun, views)))
            AppendLately(command, title, id);
        return true;
    }
    case 10031: {
        if (command.origin != 6)
            return true;
        auto* optimize = qobject_cast<qav::core::optimize::XSlabOptimize*>(
            command.params.value(QStringLiteral("slabOptimize")).value<QObject*>());
        if (!optimize)
            return true;
        qav::ui::print::XOptimizeSlabPrint form;
        form.SetSlabOptimize(optimize);
        if (RunPrint(command, form, 330, -1, QSizeF(), true))
            usersLogService->Info(EntityTitle(1200, optimize->GetName()));
        return true;
    }
    default: return false;
    }
}

} // namespace qav::core
