// The material listing of a window type: what a workshop cuts, buys and counts for it.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include <algorithm>

namespace qav::entity::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using qav::core::XOpenglMaterialBaseEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialType;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProjectMaterialEntity;

namespace {
template <typename T>
T* FindById(const QList<T*>& list, const QString& id)
{
    // The result is the list's own object and not a copy, and null when no item has the id.
    for (T* item : list) {
        if (item->GetId() == id)
            return item;
    }
    return nullptr;
}

// The kind-specific fields of one record; n is the placed material's amount, l and r the counts.
void FillKindFields(XMaterialEntity& record, XOpenglMaterialBaseEntity* placed, int kind, int n, int l, int r)
{
    // The kind comes from the material type while the object may be of another class, so the casts
    // are tested. With a failed cast the size fields stay as they were and only the amounts are
    // set.
    switch (kind) {
    case 0:
        if (auto* bar = qobject_cast<XLineMaterialEntity*>(placed)) {
            // A length set on the bar wins over the one it is shown with; 0 or less means that
            // none is set.
            record.SetLength(bar->GetLength() > 0 ? bar->GetLength() : bar->GetShowLength());
            record.SetFinished(bar->GetFinished());
            record.SetWidth(bar->GetShowWidth());
            record.SetRightAmound((l + r) * n);
            // Types 0 to 2 give both ends the same fixed value, type 3 takes the two angles of the
            // bar itself. For other types the record keeps the angles it came with.
            switch (bar->GetEndpointType()) {
            case 0:
                record.SetBeginAngle(45);
                record.SetEndAngle(45);
                break;
            case 1:
                record.SetBeginAngle(90);
                record.SetEndAngle(90);
                break;
            case 2:
                record.SetBeginAngle(-1);
                record.SetEndAngle(-1);
                break;
            case 3:
                record.SetBeginAngle(bar->GetBaseAngle());
                record.SetEndAngle(bar->GetEndpointAngle());
                break;
            default:
                break;
            }
        } else {
            record.SetRightAmound((l + r) * n);
        }
        break;
    case 1:
        if (auto* sheet = qobject_cast<XSlabMaterialEntity*>(placed)) {
            // The record gets a clone, so the listing does not hold the sheet that stands in the
            // model.
            record.SetSlabMaterialEntity(sheet->Clone());
            record.SetIsIrregular(sheet->GetIsIrregular());
            // Length and width have to be set before the area, which reads them back from the
            // record: 1200 by 800 gives 960000 for a rectangular piece.
            record.SetLength(sheet->GetLength() > 0 ? sheet->GetLength() : sheet->GetShowLength());
            record.SetWidth(sheet->GetWidth() > 0 ? sheet->GetWidth() : sheet->GetShowWidth());
            // The area of one piece as it is cut. The outline is the region's (the opening); the
            // clearances are in the cut length and width, so a rectangle's area is their product,
            // the figure the plan and the sheet demand count. An irregular piece has no cut outline
            // of its own and keeps its outline's area.
            record.SetSlabArea(sheet->GetIsIrregular() ? sheet->GetArea() : record.GetLength() * record.GetWidth());
        }
        record.SetRightAmound((l + r) * n);
        break;
    case 2: {
        auto* part = qobject_cast<XPartsMaterialEntity*>(placed);
        const bool symmetric = part && part->GetIsSymmetric();
        record.SetIsSymmetric(symmetric);
        // A symmetric part is counted by hand, and its own hand decides which count goes where.
        // With n=2, l=1 and r=3, a part with the flag set gets 2 right and 6 left, one without it
        // 6 right and 2 left. Any other part puts all 8 into the right amount.
        if (!symmetric) {
            record.SetRightAmound((l + r) * n);
        } else if (part->GetIsSymmetricLeftOrRight()) {
            record.SetRightAmound(n * l);
            record.SetLeftAmound(n * r);
        } else {
            record.SetRightAmound(n * r);
            record.SetLeftAmound(n * l);
        }
        break;
    }
    case 3:
        record.SetRightAmound((l + r) * n);
        break;
    default:
        break;
    }
}

// Kind, then type sort, then record sort, then size text; equal keys keep their order.
// The types are the enterprise's (none without one).
void SortRecords(QList<XMaterialEntity*>& records, const qav::entity::customer::XEnterpriseEntity* enterprise)
{
    // A record whose type is not found gets the kind -1 and so comes before all records of kind 0
    // and up.
    const auto key = [&](const XMaterialEntity* record) {
        const XMaterialTypeEntity* type = enterprise ? enterprise->GetMaterialTypeById(record->GetTypeId()) : nullptr;
        return qMakePair(type ? type->GetType() : -1, type ? type->GetSort() : 0);
    };
    std::stable_sort(records.begin(), records.end(), [&](const XMaterialEntity* a, const XMaterialEntity* b) {
        const auto ka = key(a), kb = key(b);
        if (ka != kb)
            return ka < kb;
        if (a->GetSort() != b->GetSort())
            return a->GetSort() < b->GetSort();
        return a->GetStrSpecifications() < b->GetStrSpecifications();
    });
}

// A script-produced element leaves: a never-stored one is freed, a stored one marked deleted.
template <typename T>
bool IsScriptProduced(const T* entity)
{
    // NULL_STRING as polyline id stands for an element that no script produced; null counts as not
    // produced, so callers need no test of their own.
    return entity && entity->GetPolylineId() != qav::core::NULL_STRING;
}
} // namespace

// Works out the left and right counts, then lets GetMaterialBySub collect the records. They are
// added to what the caller's list already holds. Each is newly created and none is freed here, so
// they pass to the caller. The result flag is false from the start and turns true on the two ways
// out.
void XWindowTypeEntity::GetMaterial(QList<XMaterialEntity*>& materials, XInfo& info, int angle,
                                    const QList<XMaterialType>& kinds, const QList<QString>& materialIds,
                                    bool isProcessDraw)
{
    info.SetIsFunResult(false);
    int left = 0;
    int right = 0;
    XDoorWindowEntity* doorWindow = GetParentByDoorWindow();
    int d = 0;
    if (doorWindow) {
        // Quantities of the instance, or of the process drawing that draws it.
        d = doorWindow->GetAmound();
        right = doorWindow->GetRightSymmetricAmound();
        // A process drawing replaces both quantities together, so the counts never mix those of
        // the drawing with those of the door or window.
        if (qav::entity::produce::XProcessDrawEntity* drawing = doorWindow->GetParentProcessDraw()) {
            d = drawing->GetAmound();
            right = drawing->GetRightSymmetricAmound();
        }
    }
    if (XSubWindowTypeEntity* link = GetParentSubWindowType()) {
        // A link that places no piece is a valid, empty listing: success is reported, and neither
        // counts nor records are added.
        if (link->GetAmound() < 1) {
            info.SetIsFunResult(true);
            return;
        }
        // For a nested model these are the counts that GetMaterialBySub of the owning model stores
        // on the link, so the owner's listing has to run before this one.
        right = link->GetCurRightAmound();
        left = link->GetCurLeftAmound();
    } else {
        // Only a symmetric model has a left count: with an amount of 3 and a right amount of 2 it
        // is listed as 3 left and 2 right, a model that is not symmetric as 0 left and 2 right.
        left = GetIsSymmetric() ? d : 0;
    }
    info.AppendParam(QStringLiteral("leftSymmetricAmound"), left);
    info.AppendParam(QStringLiteral("rightSymmetricAmound"), right);
    QList<XMaterialEntity*> records;
    QStringList notConfigured;
    GetMaterialBySub(records, info, angle, kinds, materialIds, isProcessDraw, left, right, notConfigured);
    info.AppendParam(QStringLiteral("notConfigMaterialTypeIdList"), notConfigured.join(QLatin1Char(',')));
    materials += records;
    info.SetIsFunResult(true);
}

// Collects the records of one model and, by recursion, of the models nested in it. The filters,
// the angle and the list of unconfigured types are passed down unchanged, while left and right are
// multiplied by the amount at each level.
void XWindowTypeEntity::GetMaterialBySub(QList<XMaterialEntity*>& records, XInfo& info, int angle,
                                         const QList<XMaterialType>& kinds, const QList<QString>& materialIds,
                                         bool isProcessDraw, int left, int right, QStringList& notConfigured)
{
    const bool isPm = info.GetParamByBool(QStringLiteral("isPm"));
    qav::entity::customer::XEnterpriseEntity* enterprise = GetParentByEnterprise();
    // Without an enterprise no material type can be found either, so placed materials that pass
    // the material filter end up in notConfigured instead of giving records.
    const QList<XMaterialEntity*> catalogue = enterprise ? enterprise->GetMaterialList() : QList<XMaterialEntity*>();
    QList<XMaterialEntity*> local;
    int pelCounter = 1;
    for (XBaseEntity* sub : GetSubList(false, false)) {
        if (auto* placed = qobject_cast<XOpenglMaterialBaseEntity*>(sub)) {
            const int n = placed->GetAmound();
            if (n == 0)
                continue;
            XProjectMaterialEntity* pm = placed->GetProjectMaterialEntity();
            XMaterialTypeEntity* mt =
                enterprise ? enterprise->GetMaterialTypeById(placed->GetMaterialTypeId()) : nullptr;
            // The material filter stands before the configuration test, so a type id is not
            // reported for a material nobody asked for. The kind filter needs the type itself and
            // can only follow; a missing type is therefore reported even when kinds are given.
            if (pm && !materialIds.isEmpty() && !materialIds.contains(pm->GetMaterialId()))
                continue;
            // A placed material without a project material has no material id to compare, so it
            // drops out as soon as materials are named or only project materials are wanted.
            if (!pm && (isPm || !materialIds.isEmpty()))
                continue;
            XMaterialEntity* cat = pm ? FindById(catalogue, pm->GetMaterialId()) : nullptr;
            // Without its material type (or catalogue material) no record can be built: the type id
            // is reported instead.
            if (!mt || (pm && !cat)) {
                if (!notConfigured.contains(placed->GetMaterialTypeId()))
                    notConfigured.append(placed->GetMaterialTypeId());
                continue;
            }
            if (!kinds.isEmpty() && !kinds.contains(XMaterialType(mt->GetType())))
                continue;
            if (pm && (!pm->GetIsEnable() || (isProcessDraw && !pm->GetIsProcessDrawShow())))
                continue;
            XMaterialEntity* record = nullptr;
            if (pm) {
                // The catalogue material is cloned because the lines below write the sizes,
                // amounts and position of this one placement into the record.
                record = cat->Clone();
                record->SetProjectMaterialEntity(pm->Clone());
                if (pm->GetIsProcessDrawSort()) {
                    // The same number goes to the record and to the placed material, which ties
                    // the two together. Only materials that ask for a number use one up, and the
                    // count starts at 1 again in each nested model.
                    record->AppendProcessDrawMaterialPelSort(pelCounter);
                    placed->SetProcessDrawMaterialPelSort(pelCounter);
                    ++pelCounter;
                }
            } else {
                record = new XMaterialEntity();
                record->SetId(qav::core::NULL_STRING);
            }
            record->SetTypeId(mt->GetId());
            record->SetSort(double(placed->GetSort()));
            record->SetWindowTypeMaterialId(placed->GetId());
            record->SetSemiFinishedId(placed->GetSemiFinishedId());
            // The amounts have to be filled in before the position is set further down, because
            // that call takes them from the record.
            FillKindFields(*record, placed, mt->GetType(), n, left, right);
            record->SetStrSpecifications(record->GetSpecifications(mt, QVector<double>{double(angle)}));
            record->SetPosition(placed->GetPosition(), record->GetRightAndLeftAmound());
            local.append(record);
            continue;
        }
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        XWindowTypeEntity* model = nested ? nested->GetSubWindowTypeEntity() : nullptr;
        if (!model)
            continue;
        const int amount = nested->GetAmound();
        if (model->GetIsSymmetric()) {
            // The nested hand follows the sub window type's, mirrored when this model is mirrored.
            const bool hand = GetCurIsLeftOrRight() ? !nested->GetLeftOrRight() : nested->GetLeftOrRight();
            model->SetCurIsLeftOrRight(hand);
            // A true hand swaps the two counts. With amount 2, left 1 and right 3 the link gets 6
            // left and 2 right; with a false hand it gets 2 left and 6 right.
            nested->SetCurLeftAmound(amount * (nested->GetLeftOrRight() ? right : left));
            nested->SetCurRightAmound(amount * (nested->GetLeftOrRight() ? left : right));
        } else {
            // A model that is not symmetric has no hand: run-time state only, nothing recorded.
            model->SetCurIsLeftOrRight(false);
            nested->SetCurLeftAmound(0);
            // Without a hand both sides are the same piece and all go to the right count: amount
            // 2, left 1 and right 3 make 8.
            nested->SetCurRightAmound(amount * (left + right));
        }
        // The test comes after the counts are stored, so a link whose amount has gone to 0 holds
        // zeros and not the counts of an earlier run.
        if (amount < 1)
            continue;
        model->GetMaterialBySub(local, info, angle, kinds, materialIds, isProcessDraw, nested->GetCurLeftAmound(),
                                nested->GetCurRightAmound(), notConfigured);
    }
    // Nested records arrive already sorted among themselves and are sorted once more together with
    // this model's own; what the caller collected before stays in front, untouched.
    SortRecords(local, enterprise);
    records += local;
}

// Type ids of the materials placed directly in this model, each once and in the order first met.
// Nested models are not entered, unlike in GetSeriesIdBySub.
QList<QVariant> XWindowTypeEntity::GetMaterialTypeIdListBySub() const
{
    QList<QVariant> ids;
    for (XBaseEntity* sub : GetSubList(false, false)) {
        auto* placed = qobject_cast<XOpenglMaterialBaseEntity*>(sub);
        if (placed && !ids.contains(QVariant(placed->GetMaterialTypeId())))
            ids.append(QVariant(placed->GetMaterialTypeId()));
    }
    return ids;
}

QList<QVariant> XWindowTypeEntity::GetSeriesIdBySub() const
{
    // The model's own series comes first; the recursion then adds those of nested models at every
    // depth, each id once.
    QList<QVariant> ids{QVariant(GetSeriesId())};
    for (XBaseEntity* sub : GetSubList(false, false)) {
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        if (!nested || !nested->GetSubWindowTypeEntity())
            continue;
        for (const QVariant& id : nested->GetSubWindowTypeEntity()->GetSeriesIdBySub()) {
            if (!ids.contains(id))
                ids.append(id);
        }
    }
    return ids;
}

// Fills a usage index: series id, then material type id, then window type id, down to readable
// texts. Formulas are listed under the type they refer to, placed materials under their own type,
// and nested models add theirs to the same map.
void XWindowTypeEntity::GetSIdAndMtIdAndWtIdAndPosition(
    QMap<QString, QMap<QString, QMap<QString, QVector<QString>>>>& map)
{
    // The reference stays good while nested models insert further series below, because inserting
    // into a QMap does not move the entries it already holds.
    QMap<QString, QMap<QString, QVector<QString>>>& series = map[GetSeriesId()];
    QString prefix;
    XDoorWindowEntity* doorWindow = GetParentByDoorWindow();
    if (doorWindow && doorWindow->GetParentByEngineering())
        prefix += doorWindow->GetParentByEngineering()->GetName() + QLatin1Char('-');
    if (doorWindow)
        prefix += doorWindow->GetName() + QLatin1Char('-');
    prefix += GetName() + QLatin1Char('-');
    qav::entity::customer::XEnterpriseEntity* enterprise = GetParentByEnterprise();
    const QList<XMaterialTypeEntity*> types = enterprise ? enterprise->GetMaterialTypeList() : QList<XMaterialTypeEntity*>();
    for (const XWT_Formula& formula : GetFormulaVector()) {
        QVector<QVariant> tokens;
        qav::core::XInversePolishTool::FormulaToInversePolish(formula.GetEquation(), tokens);
        const XMaterialTypeEntity* found = nullptr;
        for (const QVariant& token : tokens) {
            const QString text = token.toString();
            const int dot = text.indexOf(QLatin1Char('.'));
            if (dot <= 0)
                continue;
            for (const XMaterialTypeEntity* type : types) {
                // The part before the dot is compared with the type names, so "Glass.len*2" is
                // listed under a type called Glass. The first token that matches ends the search,
                // and a formula that names several types appears once.
                if (QVariant(type->GetName()) == QVariant(text.left(dot))) {
                    found = type;
                    break;
                }
            }
            if (found)
                break;
        }
        if (found)
            series[found->GetId()][GetId()].append(prefix + formula.formula);
    }
    for (XBaseEntity* sub : GetSubList(false, false)) {
        if (auto* placed = qobject_cast<XOpenglMaterialBaseEntity*>(sub)) {
            QString text = prefix + placed->GetName();
            if (!placed->GetPosition().isEmpty())
                text += QLatin1Char(',') + qav::core::XLanguage::Tr(249) + QLatin1Char(':') + placed->GetPosition();
            series[placed->GetMaterialTypeId()][GetId()].append(text);
        } else if (auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub)) {
            if (nested->GetSubWindowTypeEntity())
                nested->GetSubWindowTypeEntity()->GetSIdAndMtIdAndWtIdAndPosition(map);
        }
    }
}

// Clears what the scripts produced before they produce it again: placed materials, nested models,
// curves, script formulas and semi-finished goods. Elements without a polyline id stay. Pointers
// to never-stored elements end here.
void XWindowTypeEntity::SetMaterialFormulaSemiFinishedObsoleteByPolyline()
{
    QList<qav::core::XOpenglBaseEntity*> freed;
    for (XBaseEntity* sub : GetSubList(false, true)) {
        bool produced = false;
        if (auto* placed = qobject_cast<XOpenglMaterialBaseEntity*>(sub))
            produced = IsScriptProduced(placed);
        else if (auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub))
            produced = IsScriptProduced(nested);
        else if (auto* curve = qobject_cast<XCurveEntity*>(sub))
            produced = IsScriptProduced(curve);
        if (!produced)
            continue;
        if (sub->GetEntityState() == 0)
            freed.append(qobject_cast<qav::core::XOpenglBaseEntity*>(sub));
        else
            sub->SetEntityDel();
    }
    // Freeing waits until the walk is over, so the loop above does not change the list or meet an
    // object already gone; each one leaves subs_ before it is deleted.
    for (qav::core::XOpenglBaseEntity* entity : freed) {
        subs_.removeOne(entity);
        delete entity;
    }
    // Only the working list loses its script formulas; the stored formula text changes with the
    // next InitListToFormula.
    formulas_.erase(std::remove_if(formulas_.begin(), formulas_.end(),
                                   [](const XWT_Formula& formula) { return formula.script; }),
                    formulas_.end());
    // This is a reference to the model's own list, so removeAt takes effect there; going backwards
    // keeps the remaining indexes valid.
    QVector<qav::entity::produce::XSemiFinishedEntity*>& goods = GetSemiFinishedList();
    for (int i = goods.size() - 1; i >= 0; --i) {
        qav::entity::produce::XSemiFinishedEntity* good = goods.at(i);
        if (!IsScriptProduced(good))
            continue;
        if (good->GetEntityState() == 0) {
            goods.removeAt(i);
            delete good;
        } else {
            good->SetEntityDel();
        }
    }
}

void XWindowTypeEntity::BindSlabMaterialRegions()
{
    // The loops run over a copy because regions are taken out of subs_ on the way.
    const QList<XBaseEntity*> subs = subs_;
    for (XBaseEntity* sub : subs) {
        auto* sheet = qobject_cast<XSlabMaterialEntity*>(sub);
        if (!sheet)
            continue;
        for (XBaseEntity* candidate : subs) {
            auto* region = qobject_cast<XPolylineEntity*>(candidate);
            // The copy still lists regions already handed over, so membership in subs_ is tested
            // as well; a region goes to one sheet at most.
            if (!region || region->GetSlabMaterialId() != sheet->GetId() || !subs_.contains(region))
                continue;
            // The region changes hands: it leaves the sub list and is reached through its sheet
            // from then on. A second region with the same sheet id stays in subs_, and a repeated
            // call does not find the moved one again.
            subs_.removeOne(region);
            sheet->SetPolylineEntity(region);
            break;
        }
    }
}

} // namespace qav::entity::doorwindow
