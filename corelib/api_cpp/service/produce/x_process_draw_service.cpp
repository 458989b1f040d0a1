// The service singleton of the process drawings.
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/repository/produce/x_process_draw_repository.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_cpp/service/produce/x_process_draw_param_value_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include <memory>

namespace qav::service::produce {

// Reads process drawings together with the records linked to them, through one shared instance
// that hands its repository to the generic base service. Lookups by name, or from a drawing to its
// project, follow a chain of ids with one service per link and stop at the first link that yields
// nothing. QueryParam works on drawings already in memory: it fetches the relations whose keys are
// present and attaches them through the entities' setters. The amount sums are left to the
// repository.
XProcessDrawService::XProcessDrawService() : XBaseService(qav::repository::produce::XProcessDrawRepository::GetRepository()) {}
XProcessDrawService::~XProcessDrawService() = default;

// The constructor is private, so outside code gets its instance here. The local static is built on
// the first call, and the language guarantees a single initialisation even when several threads
// race for it.
XProcessDrawService& XProcessDrawService::GetService()
{
    static XProcessDrawService service;
    return service;
}

using qav::core::XInfo;
using qav::core::XRelationLoader;
using qav::entity::produce::XProcessDrawEntity;

QMap<QString, QList<int>> XProcessDrawService::GetAmoundByDoorWindowIdList(const QList<QVariant>& doorWindowIds)
{
    return qav::repository::produce::XProcessDrawRepository::GetRepository().GetAmoundByDoorWindowIdList(doorWindowIds);
}

XProcessDrawEntity* XProcessDrawService::GetEntityByName(const QString& enterpriseId, const QString& projectName,
                                                         const QString& batchName, const QString& number, XInfo& info)
{
    // The lookup returns a raw pointer that this method must free. The batch serves only for its
    // id, so the unique_ptr releases it on both the failure and the success path.
    std::unique_ptr<qav::entity::produce::XBatchEntity> batch(
        XBatchService::GetService().GetEntityByProjectBatchName(enterpriseId, projectName, batchName));
    if (!batch) {
        info.Append(qav::core::XLanguageContentType(10233));
        return nullptr;
    }
    // Both columns have to match, because a number identifies a drawing only within its batch:
    // number 7 of another batch is not an answer here.
    XProcessDrawEntity* drawing = Get(QStringLiteral("batch_id"), batch->GetId(), QStringLiteral("number"), number);
    if (!drawing)
        info.Append(QStringLiteral("未查询到加工图纸信息"));
    return drawing;
}

void XProcessDrawService::GetProject(const QString& processDrawId,
                                     qav::core::XResult<qav::entity::customer::XProjectEntity>& result)
{
    // Each step reads one record and takes from it the id for the next: drawing, door/window
    // instance, engineering job, project. The intermediate results stay local; only the last
    // lookup writes its records to the caller's result.
    qav::core::XResult<XProcessDrawEntity> drawing;
    Get(processDrawId, drawing);
    // Without a drawing the method ends with the caller's result as it was passed in. The
    // emptiness test must come before first(), which needs a non-empty list.
    if (!drawing.isResult || drawing.list.isEmpty())
        return;
    qav::core::XResult<qav::entity::doorwindow::XDoorWindowEntity> instance;
    qav::service::doorwindow::XDoorWindowService::GetService().Get(drawing.list.first()->GetDoorWindowId(), instance);
    if (instance.list.isEmpty()) {
        result.info = XInfo(qav::core::XLanguageContentType(10169));
        return;
    }
    qav::core::XResult<qav::entity::customer::XEngineeringEntity> engineering;
    qav::service::customer::XEngineeringService::GetService().Get(instance.list.first()->GetEngineeringId(), engineering);
    if (engineering.list.isEmpty()) {
        result.info = XInfo(qav::core::XLanguageContentType(10074));
        return;
    }
    // The caller's result goes straight into the final lookup, so a project that cannot be found
    // is reported in whatever way the project service reports it.
    qav::service::customer::XProjectService::GetService().Get(engineering.list.first()->GetProjectId(), result);
}

void XProcessDrawService::QueryParam(const QList<XProcessDrawEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // Declared before the first setter runs and kept until the method returns, so that attaching
    // relations does not alter the drawings' states. Moving it into one of the branches would
    // leave the others uncovered.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::produce;
    if (entities.isEmpty())
        return;
    // The nested loads of the batch and of the door/window instance get the caller's keys minus
    // "pd". With "pdb", "pd" and "dw" given, they receive only "pdb" and "dw". A copy is needed
    // because the caller's map is const.
    QMap<QString, QVariant> withoutDrawings = params;
    withoutDrawings.remove(QStringLiteral("pd"));
    const QString link = QStringLiteral("process_draw_id");
    if (params.contains(QStringLiteral("pdb")))
        XRelationLoader::LoadToOne(entities, XBatchService::GetService(), "batch_id", withoutDrawings,
                                   [](XProcessDrawEntity* drawing, XBatchEntity* batch) { drawing->SetBatchEntity(batch); });
    if (params.contains(QStringLiteral("pdi"))) {
        // This query exists only to put the pictures in order by "sort"; the link to the drawings
        // is passed separately. The empty key map means that no further relations are requested
        // for the pictures, and the same holds for the parameter values below.
        qav::core::XQueryObject query;
        query.GetQueryProjections().SetOrder(QStringLiteral("sort")).SetDesc(true);
        XRelationLoader::LoadToMany(entities, XProcessDrawImgService::GetService(), link, {},
                                    [](XProcessDrawEntity* drawing, const QList<XProcessDrawImgEntity*>& list) {
                                        drawing->SetProcessDrawImgList(list);
                                    },
                                    query);
    }
    if (params.contains(QStringLiteral("pdp")))
        XRelationLoader::LoadToMany(entities, XProcessDrawParamValueService::GetService(), link, {},
                                    [](XProcessDrawEntity* drawing, const QList<XProcessDrawParamValueEntity*>& list) {
                                        drawing->SetParamValueList(list);
                                    });
    if (params.contains(QStringLiteral("dw")))
        XRelationLoader::LoadToOne(entities, qav::service::doorwindow::XDoorWindowService::GetService(), "door_window_id",
                                   withoutDrawings,
                                   [](XProcessDrawEntity* drawing, qav::entity::doorwindow::XDoorWindowEntity* instance) {
                                       drawing->SetDoorWindowEntity(instance);
                                   });
    // Unlike the batch and the instance, the receipt lines get the caller's keys unreduced, "pd"
    // included if it was given.
    if (params.contains(QStringLiteral("pdsfisi")))
        XRelationLoader::LoadToMany(entities, qav::service::jxc::XInStorageItemService::GetService(), link, params,
                                    [](XProcessDrawEntity* drawing, const QList<qav::entity::jxc::XInStorageItemEntity*>& list) {
                                        drawing->SetInStorageItemList(list);
                                    });
}

} // namespace qav::service::produce

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::produce::XProcessDrawEntity>;
