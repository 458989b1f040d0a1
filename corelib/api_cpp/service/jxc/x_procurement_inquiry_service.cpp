// Service of the procurement inquiries.
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_h/service/x_base_service.h"
#include "api_cpp/repository/jxc/x_procurement_inquiry_repository.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_item_service.h"
#include "api_cpp/service/x_relation_loader.h"

namespace qav::service::jxc {

// Loads the lines of procurement inquiries and builds a price book from the replies on those
// lines. QueryParam goes first: the price book reads only what already hangs on the inquiries, so
// without loaded lines and replies its result is empty. Both public price-book methods share one
// walk, CurLowestHighest, and differ in the function that values a reply and in whether the held
// copies are rewritten.
XProcurementInquiryService::XProcurementInquiryService() : XBaseService(qav::repository::jxc::XProcurementInquiryRepository::GetRepository()) {}
XProcurementInquiryService::~XProcurementInquiryService() = default;

XProcurementInquiryService& XProcurementInquiryService::GetService()
{
    static XProcurementInquiryService service;
    return service;
}

void XProcurementInquiryService::QueryParam(const QList<qav::entity::jxc::XProcurementInquiryEntity*>& entities,
                                            const QMap<QString, QVariant>& params)
{
    const qav::core::XRelationLoader::XKeptStates kept(entities);
    using namespace qav::entity::jxc;
    if (!params.contains(QStringLiteral("pii")))
        return;
    // The map is passed on whole, so "pir" and "piim" take effect in the line service: one call
    // with "pii" and "pir" fills inquiries, lines and replies.
    qav::core::XRelationLoader::LoadToMany(
        entities, XProcurementInquiryItemService::GetService(), QStringLiteral("procurement_inquiry_id"), params,
        [](XProcurementInquiryEntity* inquiry, const QList<XProcurementInquiryItemEntity*>& items) {
            inquiry->SetItemList(items);
        });
}

QList<QList<QString>> XProcurementInquiryService::GetAllMaterial(const QString& enterpriseId)
{
    return qav::repository::jxc::XProcurementInquiryRepository::GetRepository().GetAllProcurementInquiryItem(enterpriseId);
}

namespace {
// How a reply's money is compared and carried: as stored, or as a unit price of its line.
using XReplyMoney = qint64 (*)(const qav::entity::jxc::XProcurementInquiryItemEntity*,
                               const qav::entity::jxc::XProcurementInquiryReplyEntity*);

// Ignores the line; the parameter is there to fit XReplyMoney, so that the walk can take either
// function.
qint64 StoredMoney(const qav::entity::jxc::XProcurementInquiryItemEntity*,
                   const qav::entity::jxc::XProcurementInquiryReplyEntity* reply)
{
    return reply->GetMoneyInt64();
}

// The remainder is dropped: 1000 for a quantity of 3 gives 333. The test for a positive quantity
// also keeps a zero from reaching the division.
qint64 UnitMoney(const qav::entity::jxc::XProcurementInquiryItemEntity* line,
                 const qav::entity::jxc::XProcurementInquiryReplyEntity* reply)
{
    // A reply quotes the whole line: the unit price is that amount over the quantity.
    return line->GetAmound() > 0 ? reply->GetMoneyInt64() / line->GetAmound() : reply->GetMoneyInt64();
}

// The walk of both price-book forms; `unitPrices` makes the held copies carry the unit price and
// marks them so that a save never writes them.
QList<qav::entity::material::XMaterialEntity*> CurLowestHighest(
    const QList<qav::entity::jxc::XProcurementInquiryEntity*>& inquiries,
    const QList<qav::entity::material::XMaterialEntity*>& materials, XReplyMoney money, bool unitPrices)
{
    using namespace qav::entity::jxc;
    using qav::entity::material::XMaterialEntity;
    // The value is taken from the original reply, not from the clone, so an amount is divided only
    // once however many slots the reply fills.
    auto copy = [&](const XProcurementInquiryItemEntity* line, XProcurementInquiryReplyEntity* reply) {
        XProcurementInquiryReplyEntity* held = reply->Clone();
        if (unitPrices) {
            held->SetMoneyInt64(money(line, reply));
            // Set after the money, so that the mark is the last word on the copy's state.
            held->SetEntityState(4);
        }
        return held;
    };
    QList<XMaterialEntity*> result;
    for (const XProcurementInquiryEntity* inquiry : inquiries) {
        for (const XProcurementInquiryItemEntity* line : inquiry->GetItemList()) {
            // Skipped before the material is looked up, so a material enters the result only with
            // a reply to price it, and a line without replies causes no log entry.
            if (line->GetItemList().isEmpty())
                continue;
            XMaterialEntity* material = nullptr;
            // Material id and parameter text together form the key: one material with the texts
            // "red" and "blue" gets two entries, while a second "red" line, even from another
            // inquiry, adds to the first.
            for (XMaterialEntity* candidate : result) {
                if (candidate->GetId() == line->GetMaterialId()
                    && candidate->GetMaterialParam() == line->GetMaterialParam()) {
                    material = candidate;
                    break;
                }
            }
            if (!material) {
                const XMaterialEntity* source = qav::core::XRelationLoader::FindById(materials, line->GetMaterialId());
                if (!source) {
                    X_LOG_INFO << QStringLiteral("询价明细的物料不存在：") + line->GetMaterialId();
                    continue;
                }
                // The const is cast away just to call Clone. The parameter text is then set on the
                // clone, so the entry in `materials` keeps its own.
                material = const_cast<XMaterialEntity*>(source)->Clone();
                material->SetMaterialParam(line->GetMaterialParam());
                result.append(material);
            }
            for (XProcurementInquiryReplyEntity* reply : line->GetItemList()) {
                const qint64 value = money(line, reply);
                // The first reply fills all three slots, each with a separate clone. Take 500, 300
                // and 500 quoted at times 1, 2 and 3: the second reply becomes latest and lowest,
                // the third only latest, because the strict comparison leaves the first 500 as
                // highest.
                if (!material->GetLatestPrice() || material->GetLatestPrice()->GetQuotationTime() < reply->GetQuotationTime())
                    material->SetLatestPrice(copy(line, reply));
                // `value` is compared with the money of the held clone, so both must be on the
                // same scale; the clone therefore carries the unit price whenever `money` returns
                // one.
                if (!material->GetHistoricalLowestPrice() || value < material->GetHistoricalLowestPrice()->GetMoneyInt64())
                    material->SetHistoricalLowestPrice(copy(line, reply));
                if (!material->GetHistoricalHighestPrice() || value > material->GetHistoricalHighestPrice()->GetMoneyInt64())
                    material->SetHistoricalHighestPrice(copy(line, reply));
            }
        }
    }
    return result;
}
} // namespace

// Compares whole-line amounts regardless of quantity: 1000 for 10 pieces ranks above 300 for one
// piece.
QList<qav::entity::material::XMaterialEntity*> XProcurementInquiryService::GetMaterialByCurLowestHighest(
    const QList<qav::entity::jxc::XProcurementInquiryEntity*>& inquiries,
    const QList<qav::entity::material::XMaterialEntity*>& materials)
{
    return CurLowestHighest(inquiries, materials, &StoredMoney, false);
}

// Here 1000 for 10 pieces counts as 100 and ranks below 300 for one. UnitMoney and `true` belong
// together: with `false` the clones would keep 1000 and be compared with values such as 100.
QList<qav::entity::material::XMaterialEntity*> XProcurementInquiryService::GetMaterialByCurLowestHighestUnitPrice(
    const QList<qav::entity::jxc::XProcurementInquiryEntity*>& inquiries,
    const QList<qav::entity::material::XMaterialEntity*>& materials)
{
    return CurLowestHighest(inquiries, materials, &UnitMoney, true);
}

} // namespace qav::service::jxc

// The one compiled copy of the generic service of this entity type (declared extern in the header).
template class qav::core::XBaseService<qav::entity::jxc::XProcurementInquiryEntity>;
