// The cashier till's sale lines booked on the stock batches they take the goods from.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_entity.h"
#include "api_cpp/entity/jxc/x_jxc_order_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "ui/view/jxc/x_cashier_view.h"
#include "x_application.h"
#include <QHash>
#include <algorithm>

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::jxc::XInStorageEntity;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XJxcOrderItemEntity;
using qav::entity::material::XMaterialEntity;

namespace qav::ui::view {

namespace {
constexpr double EPSILON = 1e-9;

// The passed batches of the material, in the order a sale draws on them: the material's latest
// batch first (the one whose retail price the till sells at), then the others, received later
// first; batches of one receipt time keep the receipts' order. Each batch's receipt time goes to
// `received`.
QList<XInStorageItemEntity*> BatchesOf(qav::entity::customer::XEnterpriseEntity* enterprise,
                                       const XMaterialEntity* material,
                                       QHash<const XInStorageItemEntity*, QDateTime>& received)
{
    QList<QPair<QDateTime, XInStorageItemEntity*>> found;
    for (XInStorageEntity* receipt : enterprise->GetInStorageList()) {
        if (!receipt || receipt->GetProcessStatus() != 3)
            continue;
        for (XInStorageItemEntity* batch : receipt->GetItemList()) {
            QString materialId;
            QString param;
            if (batch && batch->GetGoodsKey(materialId, param) && materialId == material->GetId()) {
                found.append({receipt->GetSubmitTime(), batch});
                received.insert(batch, receipt->GetSubmitTime());
            }
        }
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& left, const auto& right) { return left.first > right.first; });
    QList<XInStorageItemEntity*> batches;
    for (const auto& each : qAsConst(found))
        batches.append(each.second);
    if (XInStorageItemEntity* latest = material->m_lastInStorageItem) {
        if (batches.removeOne(latest))
            batches.prepend(latest);
    }
    return batches;
}
} // namespace

// Each line goes on the first batch (in BatchesOf's order) that holds all of it; a line larger
// than what any one batch holds is split over the batches with stock in that order; what no batch
// holds (a sale the cashier confirmed beyond stock) goes on the latest batch and is said in the
// command dock. What each batch holds is what an issue could take from it now, read anew.
void XCashierView::BookOnBatches(XBooking& booking)
{
    QHash<QString, QList<XInStorageItemEntity*>> batchesOf;
    QHash<const XInStorageItemEntity*, QDateTime> received;
    QList<XInStorageItemEntity*> all;
    const QList<XJxcOrderItemEntity*> lines = order_->GetItemList();
    for (const XJxcOrderItemEntity* line : lines) {
        const XMaterialEntity* material = Material(line->GetMaterialId());
        if (!material || batchesOf.contains(material->GetId()))
            continue;
        const QList<XInStorageItemEntity*> batches = BatchesOf(Enterprise(), material, received);
        batchesOf.insert(material->GetId(), batches);
        all << batches;
    }
    if (all.isEmpty())
        return;
    qav::service::jxc::XInStorageItemService::GetService().LoadMovements(all);
    QHash<const XInStorageItemEntity*, double> left;
    for (const XJxcOrderItemEntity* line : lines) {
        const XMaterialEntity* material = Material(line->GetMaterialId());
        for (const XInStorageItemEntity* batch : batchesOf.value(material ? material->GetId() : QString()))
            if (!left.contains(batch))
                left.insert(batch, batch->GetRemainingAmound(material->GetMaterialExtendUnitList()));
    }
    for (XJxcOrderItemEntity* line : lines) {
        const XMaterialEntity* material = Material(line->GetMaterialId());
        const QList<XInStorageItemEntity*> batches = batchesOf.value(material ? material->GetId() : QString());
        if (batches.isEmpty() || line->GetReturnsExchanges() != XJxcOrderItemEntity::XJOIE_None
            || line->GetAmound() <= 0)
            continue;
        const double need = line->GetAmoundByUnit(material->GetMaterialExtendUnitList());
        // Base units per unit of the line: the parts keep the line's unit and unit price.
        const double rate = need / line->GetAmound();
        booking.before.append({line, {line->GetInStorageItemId(), line->GetAmound()}});
        const auto whole = std::find_if(batches.cbegin(), batches.cend(),
                                        [&](const XInStorageItemEntity* batch) { return left.value(batch) >= need - EPSILON; });
        if (whole != batches.cend()) {
            line->SetInStorageItemId((*whole)->GetId());
            left[*whole] -= need;
            continue;
        }
        QList<QPair<XInStorageItemEntity*, double>> parts;
        double rest = need;
        for (XInStorageItemEntity* batch : batches) {
            const double take = std::min(left.value(batch), rest);
            if (take <= EPSILON)
                continue;
            parts.append({batch, take});
            left[batch] -= take;
            rest -= take;
        }
        if (rest > EPSILON) {
            XInStorageItemEntity* latest = batches.first();
            if (!parts.isEmpty() && parts.first().first == latest)
                parts.first().second += rest;
            else
                parts.append({latest, rest});
            left[latest] -= rest;
            const auto* type = MaterialType(material->GetTypeId());
            const QString base = type ? type->GetBaseUnit() : QString();
            booking.said << XLanguage::Tr(30500).arg(
                material->GetName(), XFormatTool::FormatDouble(rest, 2) + base,
                received.value(latest).toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                XFormatTool::FormatDouble(latest->GetAmoundByUnit(material->GetMaterialExtendUnitList()), 2) + base);
        }
        line->SetInStorageItemId(parts.first().first->GetId());
        line->SetAmound(parts.first().second / rate);
        for (int i = 1; i < parts.size(); ++i) {
            XJxcOrderItemEntity* part = line->Clone();
            part->UpdateNewEntity();
            part->SetInStorageItemId(parts.at(i).first->GetId());
            part->SetAmound(parts.at(i).second / rate);
            part->SetNumber(order_->GetNewItemNumber());
            order_->AppendItem(part);
            booking.added.append(part);
        }
    }
}

void XCashierView::UndoBooking(const XBooking& booking)
{
    QList<XJxcOrderItemEntity*> lines = order_->GetItemList();
    for (XJxcOrderItemEntity* part : booking.added)
        lines.removeOne(part);
    order_->SetItemList(lines); // deletes the parts
    for (const auto& line : booking.before) {
        line.first->SetInStorageItemId(line.second.first);
        line.first->SetAmound(line.second.second);
    }
}

void XCashierView::SayBooking(const XBooking& booking) const
{
    for (const QString& text : booking.said) {
        qav::core::XInfo info(text);
        emit qav::X_APPLICATION.SendCommandMsg(info);
    }
}

} // namespace qav::ui::view
