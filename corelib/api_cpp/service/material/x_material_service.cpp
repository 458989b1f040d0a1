// The service singleton of the materials.
#include "api_cpp/service/material/x_material_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/repository/jxc/x_in_storage_item_repository.h"
#include "api_cpp/repository/material/x_material_repository.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/material/x_material_extend_unit_service.h"
#include "api_cpp/service/material/x_material_image_service.h"
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::material {

using qav::core::XBeanTool;
using qav::core::XRelationLoader;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XOutStorageItemEntity;
using qav::entity::material::XMaterialEntity;

XMaterialService::XMaterialService() : XBaseService(qav::repository::material::XMaterialRepository::GetRepository()) {}
XMaterialService::~XMaterialService() = default;

// The one instance is built on the first call, and C++ guarantees that this happens once even when
// several threads call together. Callers get a reference and must not delete it.
XMaterialService& XMaterialService::GetService()
{
    static XMaterialService service;
    return service;
}

namespace {

// The first material with that id, or null.
XMaterialEntity* FindMaterial(const QList<XMaterialEntity*>& materials, const QString& id)
{
    // When two material objects share an id, the first in the list takes every stock line of that
    // id and the second gets none, because a line can have one owner only.
    return XRelationLoader::FindById(materials, id);
}

} // namespace

// Stock reaches a material by two ways: the received line names the material itself, or it names a
// cost-application line that does. Both sets are read, completed, then handed out. This method
// owns every line it has read until a material takes it; a line that finds no material is deleted
// here.
void XMaterialService::LoadStock(const QList<XMaterialEntity*>& entities, const QMap<QString, QVariant>& params)
{
    const QList<QVariant> ids = XRelationLoader::GetPropertyValueList(entities, "id");
    if (ids.isEmpty())
        return;
    // Without the key this is an empty string, which goes to both reads as it is.
    const QString storageId = params.value(QStringLiteral("strStorageId")).toString();
    auto& stock = qav::repository::jxc::XInStorageItemRepository::GetRepository();
    auto& stockService = qav::service::jxc::XInStorageItemService::GetService();
    QList<XInStorageItemEntity*> own = stock.GetAllByOtherMaterialId(ids, storageId);
    QList<XInStorageItemEntity*> viaApply = stock.GetAllByApplyCostMaterialId(ids, storageId);
    const QMap<QString, QVariant> stockKeys =
        XBeanTool::InitLoadMap({QStringLiteral("extendUnit"), QStringLiteral("returnsExchangesItem")});
    stockService.QueryParam(own, stockKeys);
    stockService.QueryParam(viaApply, stockKeys);
    if (params.contains(QStringLiteral("osi"))) {
        // The joined list copies pointers, not lines. It has to be used before the two hand-out
        // loops below, since they may delete lines that it still points to. The lines in `own`
        // come first, so they win when an id occurs in both lists.
        const QList<XInStorageItemEntity*> joined = own + viaApply;
        const QList<QVariant> lineIds = XRelationLoader::GetPropertyValueList(joined, "id");
        // With no received lines there is nothing to look up, and the out-storage service is not
        // asked for an empty id list.
        if (!lineIds.isEmpty()) {
            auto& outService = qav::service::jxc::XOutStorageItemService::GetService();
            QList<XOutStorageItemEntity*> outLines = outService.GetAll(QStringLiteral("in_storage_item_id"), lineIds);
            outService.QueryParam(outLines, XBeanTool::InitLoadMap({QStringLiteral("outStorage"), QStringLiteral("extendUnit")}));
            for (XOutStorageItemEntity* line : outLines) {
                XInStorageItemEntity* received = XRelationLoader::FindById(joined, line->GetInStorageItemId());
                // The size is taken before the append because comparing it afterwards is how a
                // refusal is noticed: 2 before and 3 after means the line was taken, 2 and 2 means
                // it is still owned here and must be deleted. Without a received line the 0 is not
                // used.
                const int before = received ? received->GetOutStorageItemList().size() : 0;
                if (received)
                    received->AppendOutStorageItem(line);
                // A line the received line refused (already held) or that names none is not kept.
                if (!received || received->GetOutStorageItemList().size() == before)
                    delete line;
            }
        }
    }
    for (XInStorageItemEntity* line : own) {
        if (XMaterialEntity* material = FindMaterial(entities, line->GetMaterialId()))
            material->AppendInStorageItem(line);
        else
            delete line;
    }
    // These lines are matched by the material id of their application line, not by their own. A
    // line without an application line gives a null material and is deleted like one whose
    // material is not in the list.
    for (XInStorageItemEntity* line : viaApply) {
        const XApplyCostItemEntity* applyLine = line->GetApplyCostItemEntity();
        if (XMaterialEntity* material = applyLine ? FindMaterial(entities, applyLine->GetMaterialId()) : nullptr)
            material->AppendInStorageItem(line);
        else
            delete line;
    }
}

// Each key is tested on its own, so a call pays only for the relations it names. The keys are also
// what controls depth: passing `params` on lets the related service load further, while an empty
// map stops at the first level.
void XMaterialService::QueryParam(const QList<XMaterialEntity*>& entities, const QMap<QString, QVariant>& params)
{
    // This must stay a named local: it lives until the method returns and so spans every setter
    // called below, including those run inside the loader callbacks.
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::material;
    if (entities.isEmpty() || params.isEmpty())
        return;
    const QString link = QStringLiteral("material_id");
    if (params.contains(QStringLiteral("isi")))
        LoadStock(entities, params);
    if (params.contains(QStringLiteral("mi")))
        XRelationLoader::LoadToMany(entities, XMaterialImageService::GetService(), link, params,
                                    [](XMaterialEntity* m, const QList<XMaterialImageEntity*>& l) { m->SetMaterialImageList(l); });
    // Parameter values and extension units get an empty map, so none of the caller's keys reaches
    // their services.
    if (params.contains(QStringLiteral("mpv")))
        XRelationLoader::LoadToMany(entities, XMaterialParamValueService::GetService(), link, {},
                                    [](XMaterialEntity* m, const QList<XMaterialParamValueEntity*>& l) {
                                        m->SetMaterialParamValueList(l);
                                    });
    if (params.contains(QStringLiteral("meu")))
        XRelationLoader::LoadToMany(entities, XMaterialExtendUnitService::GetService(), link, {},
                                    [](XMaterialEntity* m, const QList<XMaterialExtendUnitEntity*>& l) {
                                        m->SetMaterialExtendUnitList(l);
                                    });
    if (params.contains(QStringLiteral("ms"))) {
        QMap<QString, QVariant> nested;
        // "msp" is read only inside "ms": on its own it loads nothing. The nested map is built
        // fresh with "point" alone, so the caller's other keys do not reach the outlines.
        if (params.contains(QStringLiteral("msp")))
            nested = XBeanTool::InitLoadMap({QStringLiteral("point")});
        XRelationLoader::LoadToMany(entities, XSectionPolylineService::GetService(), link, nested,
                                    [](XMaterialEntity* m, const QList<XSectionPolylineEntity*>& l) {
                                        m->SetSectionPolylineList(l);
                                        // Works on the outlines the material holds, so it has to
                                        // follow the setter; called first, it would see the
                                        // previous list.
                                        m->InitSectionPolylineListByShell();
                                    });
    }
    if (params.contains(QStringLiteral("aci"))) {
        // The key is taken out of a copy, so the caller's map is unchanged and the other keys
        // still go on to the application lines.
        QMap<QString, QVariant> nested = params;
        nested.remove(QStringLiteral("acim"));
        XRelationLoader::LoadToMany(entities, qav::service::jxc::XApplyCostItemService::GetService(), link, nested,
                                    [](XMaterialEntity* m, const QList<XApplyCostItemEntity*>& l) { m->SetApplyCostItemList(l); });
    }
}

QList<QVariant> XMaterialService::Paging(qav::core::XQueryObject& query, qav::core::XPage& page)
{
    return qav::repository::material::XMaterialRepository::GetRepository().Paging(query, page);
}

QMap<QString, int> XMaterialService::GetNumByBrand(const QList<QVariant>& brandIds)
{
    return qav::repository::material::XMaterialRepository::GetRepository().GetNumByBrand(brandIds);
}

} // namespace qav::service::material

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::material::XMaterialEntity>;
