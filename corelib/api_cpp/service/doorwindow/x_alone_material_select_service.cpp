// Service of the alone material selections of door/window instances.
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/doorwindow/x_alone_material_select_repository.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/produce/x_project_material_repository.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include <memory>

namespace qav::service::doorwindow {

// Builds the table in which a project material is picked for the placed materials of a
// door/window, and records or removes such a pick. Paging goes from the instance to its job, from
// the job to the repeated materials of the project, and from their types to the placements that
// become rows. SetMaterial writes one choice. The two meet in their ids: a row carries the
// placement id and its options are keyed by project material id or the null marker, which are the
// values SetMaterial takes.
XAloneMaterialSelectService::XAloneMaterialSelectService() : XBaseService(qav::repository::doorwindow::XAloneMaterialSelectRepository::GetRepository()) {}
XAloneMaterialSelectService::~XAloneMaterialSelectService() = default;

XAloneMaterialSelectService& XAloneMaterialSelectService::GetService()
{
    static XAloneMaterialSelectService service;
    return service;
}

bool XAloneMaterialSelectService::Paging(const QString& doorWindowId, qav::ui::custom::XEnhanceTableWidget& table,
                                         QString& message)
{
    using namespace qav::ui::custom;
    using qav::core::XLanguage;
    std::unique_ptr<qav::entity::doorwindow::XDoorWindowEntity> instance(
        XDoorWindowService::GetService().Get(QStringLiteral("id"), QVariant(doorWindowId)));
    // This and the next two checks return before the table is touched, so on false it keeps the
    // rows it had.
    if (!instance) {
        message = XLanguage::Tr(10169);
        return false;
    }
    std::unique_ptr<qav::entity::customer::XEngineeringEntity> job(qav::service::customer::XEngineeringService::GetService().Get(
        QStringLiteral("id"), QVariant(instance->GetEngineeringId())));
    if (!job) {
        message = instance->GetName() + QStringLiteral("->") + XLanguage::Tr(10171);
        return false;
    }
    qav::core::XResult<qav::entity::produce::XProjectMaterialEntity> repeated;
    qav::repository::produce::XProjectMaterialRepository::GetRepository().GetAllByTypeRepeat(job->GetProjectId(), repeated);
    if (!repeated.isResult || repeated.list.isEmpty()) {
        message = XLanguage::Tr(10167);
        return false;
    }
    // Holds one entry per repeated project material, so a type can occur more than once; a project
    // material without its material entity adds the null marker.
    QList<QVariant> typeIds;
    for (auto* admission : repeated.list)
        typeIds.append(admission->GetMaterialEntity() ? admission->GetMaterialEntity()->GetTypeId() : qav::core::NULL_STRING);
    qav::core::XResult<qav::entity::material::XMaterialTypeEntity> types;
    qav::service::material::XMaterialTypeService::GetService().GetAll(typeIds, types);
    const QList<qav::core::XOpenglMaterialBaseEntity*> placements =
        XLineMaterialService::GetService().GetAllMaterialByType(instance->GetWindowTypeId(), typeIds);
    // Only choices recorded with `type` 0 are shown; those saved by SetMaterial under another type
    // do not appear here.
    QList<qav::entity::doorwindow::XAloneMaterialSelectEntity*> choices =
        GetAll(QStringLiteral("door_window_id"), QVariant(doorWindowId), QStringLiteral("type"), QVariant(0));
    QList<XTableRow*> rows;
    for (int n = 0; n < placements.size(); ++n) {
        qav::core::XOpenglMaterialBaseEntity* placement = placements.at(n);
        auto* type = qav::core::XRelationLoader::FindById(types.list, placement->GetMaterialTypeId());
        if (!type) {
            // The text is added to whatever `message` already holds and the method still returns
            // true, so a caller can get a filled table and a message together.
            message += placement->GetName() + QStringLiteral("->") + XLanguage::Tr(10067);
            continue;
        }
        // The number follows the position in `placements`, not the rows built: if the second of
        // three placements is left out, the rows get 1 and 3.
        auto* row = new XTableRow(placement->GetId(), n + 1);
        row->AppendUnit(new XTableUnit(placement->GetName(), false));
        row->AppendUnit(new XTableUnit(type->GetTitle() + QLatin1Char('(') + type->GetName() + type->GetTypeToStr() + QLatin1Char(')'), false));
        row->AppendUnit(new XTableUnit(placement->GetPosition(), false));
        // The null marker stands for no choice, and passing it to SetMaterial removes the recorded
        // one.
        QMap<QVariant, QString> options{{qav::core::NULL_STRING, XLanguage::Tr(173)}};
        // Options are keyed by the id of the project material, not of the material behind it,
        // because that is the id a choice stores. Entries of another type or without a material
        // are not offered.
        for (auto* admission : repeated.list) {
            const auto* material = admission->GetMaterialEntity();
            if (material && material->GetTypeId() == type->GetId())
                options.insert(admission->GetId(), material->GetName() + QLatin1Char('(') + material->GetCode() + QLatin1Char(')'));
        }
        // Stays at the null marker when no choice names this placement, which selects the first
        // entry of `options` above; otherwise the first match wins.
        QString chosen = qav::core::NULL_STRING;
        for (auto* choice : choices) {
            if (choice->GetWindowTypeMaterialId() == placement->GetId()) {
                chosen = choice->GetProjectMaterialId();
                break;
            }
        }
        row->AppendUnit(new XTableUnit(chosen, options, false, false));
        rows.append(row);
    }
    table.Refresh(rows);
    // Both lists are released only here, after the loop has read them. The early returns come
    // before either is loaded, and a skipped placement is still in its list and freed too.
    qDeleteAll(placements);
    qDeleteAll(choices);
    return true;
}

void XAloneMaterialSelectService::SetMaterial(const QString& doorWindowId, const QString& windowTypeMaterialId,
                                              const QString& projectMaterialId, qav::entity::doorwindow::XAMS_TYPE type)
{
    // These three conditions name the place a choice belongs to. The project material is left out
    // at first so that the removal below matches whichever material was chosen there.
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("door_window_id"), qav::core::XQPO_EQUAL, doorWindowId, true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("window_type_material_id"), qav::core::XQPO_EQUAL, windowTypeMaterialId, true));
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("type"), qav::core::XQPO_EQUAL, int(type), true));
    if (projectMaterialId == qav::core::NULL_STRING) {
        Remove(query, false);
        return;
    }
    // Added only for the lookup: it now finds just the identical choice, so recording the same one
    // twice leaves a single record.
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("project_material_id"), qav::core::XQPO_EQUAL, projectMaterialId, true));
    std::unique_ptr<qav::entity::doorwindow::XAloneMaterialSelectEntity> existing(Get(query));
    if (existing)
        return;
    // The fields set here mirror the four conditions of the query, so the next identical call
    // finds this record and returns early.
    qav::entity::doorwindow::XAloneMaterialSelectEntity choice;
    choice.SetDoorWindowId(doorWindowId);
    choice.SetProjectMaterialId(projectMaterialId);
    choice.SetWindowTypeMaterialId(windowTypeMaterialId);
    choice.SetType(int(type));
    Save(&choice, false);
}

} // namespace qav::service::doorwindow

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::doorwindow::XAloneMaterialSelectEntity>;
