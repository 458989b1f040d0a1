// A request for quotations: the materials to buy, each with the suppliers' prices.
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_item_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_item_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_reply_service.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include <algorithm>
#include <tuple>

namespace qav::entity::jxc {

using qav::core::NULL_DATETIME;
using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;

// Manages an inquiry as a three-level tree: the inquiry owns its lines, and replies are reached
// through the lines. Lines enter through the append and set methods, which also point them back to
// this inquiry; the lookups then walk the lines in their current order. The submission check tests
// the tree against a given list of materials and reports the first problem, but does not set the
// submit time itself. Saving hands the inquiry and its lines to a shared document save, with a
// callback that clears the replies when the inquiry is deleted.
XProcurementInquiryEntity::XProcurementInquiryEntity() : XProcurementInquiryEntity(NULL_STRING, NULL_STRING, QString())
{
}

XProcurementInquiryEntity::XProcurementInquiryEntity(const QString& enterpriseId, const QString& tabulatorId,
                                                     const QString& name)
    : XBaseEntity(name)
{
    SetEntityName(1338);
    SetEnterpriseId(enterpriseId);
    SetTabulatorId(tabulatorId);
    // The submission check and GetProperty compare with NULL_DATETIME alone, so a new inquiry must
    // start with exactly this value to count as not submitted.
    SetSubmitTime(NULL_DATETIME);
}

XProcurementInquiryEntity::XProcurementInquiryEntity(const XProcurementInquiryEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      tabulatorId_(other.tabulatorId_),
      submitTime_(other.submitTime_),
      tabulatorName_(other.tabulatorName_)
{
    for (XProcurementInquiryItemEntity* item : other.items_) {
        XProcurementInquiryItemEntity* copy = item->Clone();
        // The cloned line must point to the new inquiry, not to the one it was copied from.
        copy->SetParent(this);
        items_.append(copy);
    }
}

XProcurementInquiryEntity::~XProcurementInquiryEntity() { qDeleteAll(items_); }

XProcurementInquiryEntity* XProcurementInquiryEntity::Clone() { return new XProcurementInquiryEntity(*this); }

X_COLUMN_SETTER(XProcurementInquiryEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XProcurementInquiryEntity, SetTabulatorId, const QString&, tabulatorId_, "tabulator_id")
X_COLUMN_SETTER(XProcurementInquiryEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")

void XProcurementInquiryEntity::AppendItem(XProcurementInquiryItemEntity* item)
{
    // Null and already held lines are ignored; a line held twice would be deleted twice by the
    // destructor.
    if (!item || items_.contains(item))
        return;
    item->SetParent(this);
    items_.append(item);
}

void XProcurementInquiryEntity::SetItemList(const QList<XProcurementInquiryItemEntity*>& items)
{
    // Lines that appear in both lists are kept: with A and B held and B and C given, only A is
    // deleted. Unlike AppendItem, this method filters nothing, so the given list must hold no null
    // and no line twice.
    for (XProcurementInquiryItemEntity* held : qAsConst(items_)) {
        if (!items.contains(held))
            delete held;
    }
    items_ = items;
    // The parent is set on all lines, kept ones included, as new lines may still point elsewhere
    // or nowhere.
    for (XProcurementInquiryItemEntity* item : qAsConst(items_))
        item->SetParent(this);
}

XProcurementInquiryItemEntity* XProcurementInquiryEntity::GetItem(const QVariant& id) const
{
    // The id is wrapped in a QVariant to compare it with the caller's value; the first match wins,
    // and nullptr means no line has that id.
    for (XProcurementInquiryItemEntity* item : items_) {
        if (QVariant(item->GetId()) == id)
            return item;
    }
    return nullptr;
}

XProcurementInquiryReplyEntity* XProcurementInquiryEntity::GetReply(const QVariant& id) const
{
    // Each line searches its own replies, and the walk stops at the first line that finds one.
    for (XProcurementInquiryItemEntity* item : items_) {
        if (XProcurementInquiryReplyEntity* reply = item->GetReply(id))
            return reply;
    }
    return nullptr;
}

QList<XProcurementInquiryReplyEntity*> XProcurementInquiryEntity::GetAllReplyList() const
{
    QList<XProcurementInquiryReplyEntity*> replies;
    for (XProcurementInquiryItemEntity* item : items_)
        replies += item->GetItemList();
    return replies;
}

void XProcurementInquiryEntity::RemoveReplyById(const QList<QVariant>& ids, XInfo& info)
{
    // Each line receives the whole id list, since the caller does not say which line a reply
    // belongs to. The loop does not stop when a line reports a problem in info.
    for (XProcurementInquiryItemEntity* item : qAsConst(items_))
        item->RemoveReplyById(ids, info);
}

QList<XProcurementInquiryReplyEntity*> XProcurementInquiryEntity::GetReplyByMaterial(
    const QList<XProcurementInquiryEntity*>& inquiries, const QString& materialId, const QString& materialParam)
{
    QList<XProcurementInquiryReplyEntity*> replies;
    for (const XProcurementInquiryEntity* inquiry : inquiries) {
        // Both the material id and its parameter must match, so the same material with another
        // parameter is left out. Replies come in the order of the inquiries and then of their
        // lines, and remain owned by those lines. The inquiry pointers must not be null.
        for (XProcurementInquiryItemEntity* item : inquiry->items_) {
            if (item->GetMaterialId() == materialId && item->GetMaterialParam() == materialParam)
                replies += item->GetItemList();
        }
    }
    return replies;
}

void XProcurementInquiryEntity::SortItemByMaterial(const QList<XMaterialTypeEntity*>& types,
                                                   const QList<XMaterialEntity*>& materials)
{
    // The sort keys of a line; lines without material or type sort after all others.
    struct XKey
    {
        bool missing = true;
        int type = 0;
        int typeSort = 0;
        double sort = 0;
    };
    // Keys are worked out once per line before sorting, so the material and type lists are not
    // searched again at each comparison.
    QHash<const XProcurementInquiryItemEntity*, XKey> keys;
    for (const XProcurementInquiryItemEntity* item : qAsConst(items_)) {
        XKey key;
        auto material = std::find_if(materials.cbegin(), materials.cend(), [item](const XMaterialEntity* m) {
            return m && m->GetId() == item->GetMaterialId();
        });
        if (material != materials.cend()) {
            auto type = std::find_if(types.cbegin(), types.cend(), [material](const XMaterialTypeEntity* t) {
                return t && t->GetId() == (*material)->GetTypeId();
            });
            // The key is filled only when both the material and its type are found. Otherwise it
            // keeps its defaults, so all such lines compare equal whichever of the two was not
            // found.
            if (type != types.cend())
                key = {false, (*type)->GetType(), (*type)->GetSort(), (*material)->GetSort()};
        }
        keys.insert(item, key);
    }
    // The stable sort keeps lines with equal keys in their former order.
    std::stable_sort(items_.begin(), items_.end(),
                     [&keys](const XProcurementInquiryItemEntity* a, const XProcurementInquiryItemEntity* b) {
                         // Every line was given a key above, so these lookups find an entry and do
                         // not insert one during the sort.
                         const XKey& x = keys[a];
                         const XKey& y = keys[b];
                         // Tuples compare field by field, and false sorts before true, which puts
                         // lines without a key last. For example, (false, 1, 3, 9.0) comes before
                         // (false, 1, 5, 2.0), because the type sort decides before the material
                         // sort is looked at.
                         return std::make_tuple(x.missing, x.type, x.typeSort, x.sort)
                             < std::make_tuple(y.missing, y.type, y.typeSort, y.sort);
                     });
}

bool XProcurementInquiryEntity::GetIsBeginSubmit(XInfo& info, const QList<XMaterialEntity*>& materials) const
{
    // The result starts as false so that each early return below reports failure; it becomes true
    // only after all lines have passed.
    info.SetIsFunResult(false);
    if (submitTime_ != NULL_DATETIME) {
        info.Append(qav::core::XLanguageContentType(1093));
        return false;
    }
    // An inquiry without lines would pass the loop below unchecked, so it is refused here.
    if (items_.isEmpty()) {
        info.Append(QLatin1Char('[') + GetName() + QLatin1Char(']'));
        info.Append(qav::core::XLanguageContentType(10439));
        return false;
    }
    for (const XProcurementInquiryItemEntity* item : items_) {
        auto found = std::find_if(materials.cbegin(), materials.cend(), [item](const XMaterialEntity* m) {
            return m && m->GetId() == item->GetMaterialId();
        });
        const QString name = found != materials.cend() ? QLatin1Char('[') + (*found)->GetName() + QLatin1Char(']')
                                                       : QString();
        // The tests run in a fixed order and the first that fails decides the message: material
        // known, at least one live reply, one reply selected, amount not zero. A line with two
        // live replies, none selected and an amount of 0 is reported for the selection, not the
        // amount.
        bool failed = true;
        if (found == materials.cend()) {
            info.Append(qav::core::XLanguageContentType(10236));
        } else if (item->GetLiveReplyList().isEmpty()) {
            info.Append(name);
            info.Append(qav::core::XLanguageContentType(10441));
        } else if (!item->GetReplyBySelect()) {
            info.Append(name + QStringLiteral("请在多个价格中选中一个，做为当前询价单中确认的价格。"));
        } else if (item->GetAmound() == 0) {
            info.Append(name);
            info.Append(qav::core::XLanguageContentType(10324));
        } else {
            failed = false;
        }
        if (failed) {
            // The id lets the caller find the failing line. Later lines are not tested, so a user
            // with several faulty lines sees one at a time.
            info.AppendParam(QStringLiteral("itemId"), item->GetId());
            return false;
        }
    }
    info.SetIsFunResult(true);
    return true;
}

void XProcurementInquiryEntity::GetProperty(const QString& name, XInfo& info)
{
    // This case comes before the base lookup, so an inquiry not yet submitted yields a readable
    // text in place of the null date.
    if (name == QLatin1String("submit_time") && submitTime_ == NULL_DATETIME) {
        info.AppendParam(QStringLiteral("value"), qav::core::XLanguage::Tr(1083));
        info.SetIsFunResult(true);
        return;
    }
    XBaseEntity::GetProperty(name, info);
    // The base class answers first; the lines are offered only when it found nothing and the name
    // asked for is "table".
    if (info.GetIsFunResult() || name != QLatin1String("table"))
        return;
    // The rows are copied into a list of base pointers because a QVariant keeps the exact list
    // type, and a reader asking for base entities would not get them from a list of lines. The
    // pointers stay owned by this inquiry.
    QList<XBaseEntity*> rows;
    for (XProcurementInquiryItemEntity* item : qAsConst(items_))
        rows.append(item);
    info.AppendParam(QStringLiteral("value"), QVariant::fromValue(rows));
    info.SetIsFunResult(true);
}

bool XProcurementInquiryEntity::Save(XInfo& info)
{
    // A deleted inquiry takes the replies of its stored lines with it, then the lines.
    auto removeReplies = [this](XInfo& removeInfo) {
        // The line ids are read from the database and not from the held list, so replies of lines
        // that were never loaded are removed as well. This has to run while the line rows still
        // exist.
        qav::core::XQueryObject lines;
        lines.AppendParam(qav::core::XQueryParam(QStringLiteral("procurement_inquiry_id"), qav::core::XQPO_EQUAL,
                                                 GetId(), true));
        // A separate info object, preset to true, tells a failed read from an inquiry without
        // lines, as both can give an empty id list. On failure its messages are passed on to the
        // caller's info.
        XInfo readInfo;
        readInfo.SetIsFunResult(true);
        const QList<QVariant> ids = qav::service::jxc::XProcurementInquiryItemService::GetService().FindProperty(
            lines, QStringLiteral("id"), readInfo);
        if (!readInfo.GetIsFunResult()) {
            removeInfo.Append(readInfo.GetInfo());
            return false;
        }
        // Without stored lines there are no replies to find, and the IN condition below would have
        // an empty list.
        if (ids.isEmpty())
            return true;
        qav::core::XQueryObject replies;
        replies.AppendParam(qav::core::XQueryParam(QStringLiteral("procurement_inquiry_item_id"), qav::core::XQPO_IN,
                                                   ids, true));
        if (!qav::service::jxc::XProcurementInquiryReplyService::GetService().Remove(replies, false, removeInfo))
            return false;
        // The rows are gone at this point, so the replies in memory are marked deleted to agree
        // with them. This follows the removal, so a failed removal leaves them unmarked.
        for (XProcurementInquiryItemEntity* item : qAsConst(items_)) {
            for (XProcurementInquiryReplyEntity* reply : item->GetItemList())
                XJxcDocumentSave::MarkDeleted(reply);
        }
        return true;
    };
    return XJxcDocumentSave::Save(qav::service::jxc::XProcurementInquiryService::GetService(), this,
                                  qav::service::jxc::XProcurementInquiryItemService::GetService(), items_,
                                  QStringLiteral("procurement_inquiry_id"), info, removeReplies);
}

} // namespace qav::entity::jxc
