// A user's application to spend money or buy goods, line by line.
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/x_owned_list.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_examine_entity.h"
#include "api_cpp/entity/jxc/x_jxc_document_save.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/service/jxc/x_apply_cost_service.h"
#include "api_cpp/service/jxc/x_examine_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include <functional>

namespace qav::entity::jxc {

using qav::core::NULL_DATETIME;
using qav::core::NULL_STRING;
using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;

namespace {

// Title texts and colour of each status flag, tested from the highest flag down.
struct XStatusRow
{
    // A single bit of the process status. Since the stored status accumulates bits, a row matches
    // when its bit is present, not when the whole value is equal.
    int flag;
    // Ids of language texts, not the words themselves; they are handed together to XLanguage::Tr
    // each time a title is asked for, so this static table keeps no translated text.
    QList<qav::core::XLanguageContentType> texts;
    const char* color;
};

// The order of the rows decides the result, because the lookup stops at the first match. Status
// 178 (128+32+16+2) contains four of the flags and must hit the 128 row first; a new row belongs
// at its place in descending order.
const QList<XStatusRow>& StatusRows()
{
    // Built once, at the first call, and shared by all applications afterwards; callers get a
    // const reference and must not expect a copy of their own.
    static const QList<XStatusRow> rows{
        {256, {1158, 130}, "#388E3C"},     {128, {1065, 360, 955}, "#197622"}, {64, {1065, 360, 1184}, "#FF0000"},
        {32, {1065, 1110}, "#4CAF50"},     {16, {1174, 360, 955}, "#1976D2"},  {8, {1174, 360, 956}, "#FF9800"},
        {4, {1174, 360, 1184}, "#FF0000"}, {2, {1174, 1110}, "#9E9E9E"}};
    return rows;
}

// A line that still counts: not marked for deletion.
bool IsLive(const XApplyCostItemEntity* item) { return item && !item->GetIsDelEntityState(); }

} // namespace

XApplyCostEntity::XApplyCostEntity() : XApplyCostEntity(NULL_STRING, NULL_STRING, QString(), QString(), QString()) {}

XApplyCostEntity::XApplyCostEntity(const QString& enterpriseId, const QString& applyUsersId)
    : XApplyCostEntity(enterpriseId, applyUsersId, QString(), QString(), QString())
{
}

XApplyCostEntity::XApplyCostEntity(const QString& enterpriseId, const QString& applyUsersId, const QString& name,
                                   const QString& reason, const QString& remark)
    : XBaseEntity(name)
{
    SetEntityName(1066);
    SetProcessStatus(0);
    SetProcessStatus(qav::core::XACIE_New);
    SetEnterpriseId(enterpriseId);
    SetApplyUsersId(applyUsersId);
    SetReason(reason);
    SetRemark(remark);
    // The needed-by time starts as seven days after creation, so it relies on the creation time
    // the base constructor has already set.
    SetUseTime(GetCreatetime().addDays(7));
    SetSubmitTime(NULL_DATETIME);
    SetProjectId(NULL_STRING);
    SetEngineeringId(NULL_STRING);
    SetWoSubmitTime(NULL_DATETIME);
    SetWoUsersId(NULL_STRING);
}

// Related objects are cloned, not shared, because both applications delete theirs in the
// destructor. Lines marked for deletion are copied as well.
XApplyCostEntity::XApplyCostEntity(const XApplyCostEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      applyUsersId_(other.applyUsersId_),
      projectId_(other.projectId_),
      engineeringId_(other.engineeringId_),
      woUsersId_(other.woUsersId_),
      useTime_(other.useTime_),
      submitTime_(other.submitTime_),
      reason_(other.reason_),
      purchasePrintCount_(other.purchasePrintCount_),
      remark_(other.remark_),
      woRemark_(other.woRemark_),
      woSubmitTime_(other.woSubmitTime_),
      processStatus_(other.processStatus_),
      number_(other.number_),
      focusOrOwn_(other.focusOrOwn_),
      isPettyCash_(other.isPettyCash_),
      isLastExamine_(other.isLastExamine_),
      sizeEvery_(other.sizeEvery_),
      sizeMonty_(other.sizeMonty_),
      project_(other.project_ ? other.project_->Clone() : nullptr),
      engineering_(other.engineering_ ? other.engineering_->Clone() : nullptr),
      applyUsers_(other.applyUsers_ ? other.applyUsers_->Clone() : nullptr),
      woUsers_(other.woUsers_ ? other.woUsers_->Clone() : nullptr)
{
    for (XApplyCostItemEntity* item : other.itemList_) {
        XApplyCostItemEntity* copy = item->Clone();
        // Without this the copied line would not be tied to the new application, and its parent
        // link could outlive the application it was cloned from.
        copy->SetParent(this);
        itemList_.append(copy);
    }
}

// Frees everything the application owns, so pointers handed out by the getters end with it. The
// deletes need the complete types, which is why this file includes the entity headers that the
// class header only forward-declares.
XApplyCostEntity::~XApplyCostEntity()
{
    delete project_;
    delete engineering_;
    delete applyUsers_;
    delete woUsers_;
    qDeleteAll(itemList_);
    qDeleteAll(examines_);
}

XApplyCostEntity* XApplyCostEntity::Clone() { return new XApplyCostEntity(*this); }

// Each of these lines ties a setter to its member and its column; the column text is spelled like
// the Q_PROPERTY in the header, so a rename has to touch both.
X_COLUMN_SETTER(XApplyCostEntity, SetEnterpriseId, const QString&, enterpriseId_, "enterprise_id")
X_COLUMN_SETTER(XApplyCostEntity, SetApplyUsersId, const QString&, applyUsersId_, "apply_users_id")
X_COLUMN_SETTER(XApplyCostEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XApplyCostEntity, SetEngineeringId, const QString&, engineeringId_, "engineering_id")
X_COLUMN_SETTER(XApplyCostEntity, SetWoUsersId, const QString&, woUsersId_, "wo_users_id")
X_COLUMN_SETTER(XApplyCostEntity, SetUseTime, const QDateTime&, useTime_, "use_time")
X_COLUMN_SETTER(XApplyCostEntity, SetSubmitTime, const QDateTime&, submitTime_, "submit_time")
X_COLUMN_SETTER(XApplyCostEntity, SetReason, const QString&, reason_, "reason")
X_COLUMN_SETTER(XApplyCostEntity, SetPurchasePrintCount, int, purchasePrintCount_, "purchase_print_count")
X_COLUMN_SETTER(XApplyCostEntity, SetRemark, const QString&, remark_, "remark")
X_COLUMN_SETTER(XApplyCostEntity, SetWoRemark, const QString&, woRemark_, "wo_remark")
X_COLUMN_SETTER(XApplyCostEntity, SetWoSubmitTime, const QDateTime&, woSubmitTime_, "wo_submit_time")
X_COLUMN_SETTER(XApplyCostEntity, SetProcessStatus, int, processStatus_, "process_status")
X_COLUMN_SETTER(XApplyCostEntity, SetNumber, const QString&, number_, "number")
X_COLUMN_SETTER(XApplyCostEntity, SetFocusOrOwn, bool, focusOrOwn_, "focus_or_own")
X_COLUMN_SETTER(XApplyCostEntity, SetIsPettyCash, bool, isPettyCash_, "is_petty_cash")

XApplyCostEntity& XApplyCostEntity::SetNumber(int number)
{
    // The creation date is used, not today's, so numbering an application later still gives its
    // own month. With a creation date in March 2024 and number 17 the result is "FY20240317"; the
    // running number is not padded.
    const QDate date = GetCreatetime().date();
    return SetNumber(QStringLiteral("FY") + QString::number(date.year())
                     + QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')) + QString::number(number));
}

// Rebuilds the status from one flag instead of adding a bit to the present value, so stale bits of
// another outcome vanish. Flag 1 is not carried on: every later value starts from 2.
XApplyCostEntity& XApplyCostEntity::SetProcessStatusToEnum(int flag)
{
    int value = 0;
    switch (flag) {
    case 1:
    case 2:
        value = flag;
        break;
    case 4:
    case 8:
    case 16:
        // These three are alternative outcomes of a submitted application: 4 gives 6, 8 gives 10
        // and 16 gives 18, never two of them at once.
        value = 2 + flag;
        break;
    case 32:
    case 64:
        // The write-off flags build on an application that has 2 and 16: 32 gives 50 and 64 gives
        // 82.
        value = 2 + 16 + flag;
        break;
    case 128:
        // Includes 32 but not 64, so the value is 178 and carries no trace of an earlier 64.
        value = 2 + 16 + 32 + 128;
        break;
    case 256:
        value = 2 + 16 + 32 + 128 + 256;
        break;
    default:
        break;
    }
    SetProcessStatus(0);
    return SetProcessStatus(value);
}

QPair<QString, QColor> XApplyCostEntity::GetProcessStatusTitleAndColor() const
{
    for (const XStatusRow& row : StatusRows()) {
        // Status 82 (64+16+2) stops at the 64 row, and 6 (4+2) at the 4 row, before the row for 2
        // is reached.
        if (processStatus_ & row.flag)
            return {XLanguage::Tr(row.texts), QColor(QLatin1String(row.color))};
    }
    // Reached when none of the listed bits is set, as with status 1 or 0.
    return {XLanguage::Tr(2), QColor(QStringLiteral("#FFFFFF"))};
}

QPair<QString, QString> XApplyCostEntity::GetPettyCashTitleAndColor(double factor) const
{
    const QString color = QStringLiteral("#7FFF00");
    // The factor turns hundredths into the shown unit; the text is made from the integer so no
    // cent is lost (0.01 is the only factor the application uses).
    auto money = [factor](qint64 value) {
        // The comparison is fuzzy because 0.01 has no exact binary form. Any other factor goes
        // through double, which holds whole hundredths exactly only up to 2^53.
        return qFuzzyCompare(factor, 0.01) ? XFormatTool::FormatMoneyInt64(value)
                                           : XFormatTool::FormatMoney(double(value) * factor);
    };
    const qint64 asked = GetPettyCashMoneyInt64();
    // A sum beyond 64 bits also arrives here as 0 and gets the same title as an application
    // without petty cash.
    if (asked <= 0)
        return {QStringLiteral("不使用备用金"), color};
    const qint64 drawn = GetPettyCashedMoneyInt64();
    if (drawn <= 0)
        return {QStringLiteral("申请备用金") + money(asked), color};
    return {QStringLiteral("申请备用金") + money(asked) + QStringLiteral("已领取") + money(drawn), color};
}

bool XApplyCostEntity::GetIsSubmit(XInfo& info) const
{
    // Looks at bits 2 and 4 only. Status 2, 10 or 18 gives 2 and is refused, while 6 gives 6 and
    // may be submitted again; status 1 gives 0 and passes.
    if ((processStatus_ & 6) == 2) {
        info.Append(qav::core::XLanguageContentType(1093));
        info.SetIsFunResult(false);
        return false;
    }
    if (GetItemSize() == 0) {
        info.Append(qav::core::XLanguageContentType(10323));
        info.SetIsFunResult(false);
        return false;
    }
    info.SetIsFunResult(true);
    return true;
}

void XApplyCostEntity::SetProjectEntity(qav::entity::customer::XProjectEntity* project)
{
    // Setting the object already held must do nothing, otherwise the delete below would free the
    // very object being kept.
    if (project == project_)
        return;
    delete project_;
    project_ = project;
    // Passing null drops the held copy but leaves project_id as it was; the id is only written
    // from a real project.
    if (project)
        SetProjectId(project->GetId());
}

void XApplyCostEntity::SetEngineeringEntity(qav::entity::customer::XEngineeringEntity* engineering)
{
    if (engineering == engineering_)
        return;
    delete engineering_;
    engineering_ = engineering;
    if (engineering)
        SetEngineeringId(engineering->GetId());
}

XApplyCostEntity& XApplyCostEntity::SetApplyUsersEntity(qav::entity::basics::XUsersEntity* user)
{
    // Only the held copy changes here; apply_users_id stays as it is, unlike the project and
    // engineering setters, which also write their id.
    if (user != applyUsers_) {
        delete applyUsers_;
        applyUsers_ = user;
    }
    return *this;
}

XApplyCostEntity& XApplyCostEntity::SetWoUsersEntity(qav::entity::basics::XUsersEntity* user)
{
    if (user != woUsers_) {
        delete woUsers_;
        woUsers_ = user;
    }
    return *this;
}

QString XApplyCostEntity::GetWoUsersNameAndPhone(const QString& enterpriseId) const
{
    return woUsers_ ? woUsers_->GetNameAndPhone(enterpriseId) : QString();
}

void XApplyCostEntity::AppendItem(XApplyCostItemEntity* item)
{
    // The check compares pointers, not ids. The same pointer twice in the list would be deleted
    // twice by qDeleteAll. The line's parent link is not set here.
    if (item && !itemList_.contains(item))
        itemList_.append(item);
}

void XApplyCostEntity::PrependItem(XApplyCostItemEntity* item)
{
    if (item && !itemList_.contains(item))
        itemList_.prepend(item);
}

void XApplyCostEntity::SetItemList(const QList<XApplyCostItemEntity*>& list)
{
    qav::core::ReplaceOwnedList(itemList_, list);
}

void XApplyCostEntity::RemoveAllItem()
{
    // Deletes the line objects at once, so Save no longer finds them in the list; RemoveItemById
    // is the way that keeps them there, marked.
    qDeleteAll(itemList_);
    itemList_.clear();
}

XApplyCostEntity& XApplyCostEntity::RemoveItemById(const QList<QVariant>& ids)
{
    // Matching lines are only marked and stay in the list, so Save still receives them; counts and
    // sums leave them out through IsLive. Ids that match no line are ignored.
    for (XApplyCostItemEntity* item : qAsConst(itemList_)) {
        if (ids.contains(QVariant(item->GetId())))
            item->SetEntityDel();
    }
    return *this;
}

XApplyCostItemEntity* XApplyCostEntity::GetItem(const QString& id) const
{
    // Lines marked for deletion are found too; a caller that wants only live ones has to test the
    // result.
    for (XApplyCostItemEntity* item : itemList_) {
        if (item->GetId() == id)
            return item;
    }
    return nullptr;
}

XApplyCostItemEntity* XApplyCostEntity::GetItem(const QList<XApplyCostEntity*>& applications, const QString& id)
{
    for (XApplyCostEntity* application : applications) {
        // Null applications in the list are skipped.
        if (XApplyCostItemEntity* item = application ? application->GetItem(id) : nullptr)
            return item;
    }
    return nullptr;
}

int XApplyCostEntity::GetItemSize() const
{
    return int(std::count_if(itemList_.cbegin(), itemList_.cend(), IsLive));
}

QString XApplyCostEntity::GetNewItemNumber() const
{
    // Starting from the count covers lines whose number is empty or not numeric. Live lines "1"
    // and "3" start at 2, rise to 3 and give "4"; two lines without a numeric number give "3".
    int highest = GetItemSize();
    for (const XApplyCostItemEntity* item : itemList_) {
        bool ok = false;
        // A marked line leaves `ok` false, so its number is passed over and may be given out
        // again.
        const int number = IsLive(item) ? item->GetNumber().toInt(&ok) : 0;
        if (ok && number > highest)
            highest = number;
    }
    return QString::number(highest + 1);
}

bool XApplyCostEntity::GetIsInStorageMaterial() const
{
    for (const XApplyCostItemEntity* item : itemList_) {
        // One live line with a material is enough; lines without one hold NULL_STRING here.
        if (IsLive(item) && item->GetMaterialId() != NULL_STRING)
            return true;
    }
    return false;
}

QList<XPettyCashEntity*> XApplyCostEntity::GetPettyCashList() const
{
    QList<XPettyCashEntity*> list;
    for (const XApplyCostItemEntity* item : itemList_) {
        // Marked lines are not filtered out, and the pointers stay valid only as long as the lines
        // keep their records.
        if (item->GetPettyCashEntity())
            list.append(item->GetPettyCashEntity());
    }
    return list;
}

XApplyCostEntity& XApplyCostEntity::AppendExamine(XExamineEntity* examine)
{
    // Same rule as for lines: a pointer held twice would be freed twice.
    if (examine && !examines_.contains(examine))
        examines_.append(examine);
    return *this;
}

XApplyCostEntity& XApplyCostEntity::SetExamineList(const QList<XExamineEntity*>& list)
{
    qav::core::ReplaceOwnedList(examines_, list);
    return *this;
}

XApplyCostEntity& XApplyCostEntity::RemoveAllExamine()
{
    qDeleteAll(examines_);
    examines_.clear();
    return *this;
}

QString XApplyCostEntity::GetExamineInfo() const { return XExamineEntity::GetExamineInfo(examines_, enterpriseId_); }

namespace {
using XMoneyOf = XApplyCostItemEntity::XMoneyOf;

// The lines' checked sum; the plain accessors show 0 for a sum beyond 64 bits, never a wrapped one.
qint64 SumLines(const QList<XApplyCostItemEntity*>& items, const XMoneyOf& of)
{
    qint64 total = 0;
    // The result 0 can mean no money or an overflow; code that must tell them apart uses
    // GetMoneyInt64 with the `total` argument.
    return XApplyCostItemEntity::SumMoney(items, of, total) ? total : 0;
}

// `of` over the lines not marked for deletion; a marked line adds 0.
XMoneyOf Live(const XMoneyOf& of)
{
    // `of` is captured by value because the returned function outlives the argument it was built
    // from.
    return [of](const XApplyCostItemEntity* item, qint64& money) {
        // Set before anything else so that a skipped line reports success with 0, and so that `of`
        // may return true without writing an amount, as PettyCash does.
        money = 0;
        return !IsLive(item) || of(item, money);
    };
}

// The money of the live lines paid from petty cash (`cashed`: only those already on a petty-cash
// record).
XMoneyOf PettyCash(bool cashed)
{
    return Live([cashed](const XApplyCostItemEntity* item, qint64& money) {
        // Returning true without touching `money` leaves the 0 set by Live, so the line is counted
        // as nothing instead of failing the sum.
        if (!item->GetIsPettyCash() || (cashed && item->GetPettyCashId() == NULL_STRING))
            return true;
        return item->GetLineMoneyInt64(money);
    });
}
} // namespace

qint64 XApplyCostEntity::GetMoneyInt64() const { return SumLines(itemList_, Live(XApplyCostItemEntity::LineMoneyOf)); }

bool XApplyCostEntity::GetMoneyInt64(qint64& total) const
{
    return XApplyCostItemEntity::SumMoney(itemList_, Live(XApplyCostItemEntity::LineMoneyOf), total);
}

bool XApplyCostEntity::AcceptsLineMoney(const XApplyCostItemEntity* line, int amount, qint64 unitHundredths) const
{
    // Works out the sum as if the edit were already made, without changing the line: the edited
    // line counts with the proposed values, the others with their stored ones. With 3 at 250 next
    // to a line of 1000, the sum tested is 1750.
    const auto of = [line, amount, unitHundredths](const XApplyCostItemEntity* item, qint64& money) {
        return item == line ? XFormatTool::MultiplyMoneyCount(amount, unitHundredths, money)
                            : item->GetLineMoneyInt64(money);
    };
    qint64 money = 0;
    // The order matters: the new line is tested alone first, and `money` is compared with the
    // limit only after the sum succeeded. If `line` is marked for deletion or not in the list, its
    // proposed money does not enter the sum.
    return XApplyCostItemEntity::AcceptsMoney(amount, unitHundredths)
        && XApplyCostItemEntity::SumMoney(itemList_, Live(of), money) && money <= XFormatTool::LINE_MONEY_TOP_HUNDREDTHS;
}

qint64 XApplyCostEntity::GetWriteOffMoneyInt64() const
{
    return SumLines(itemList_, Live(XApplyCostItemEntity::WriteOffMoneyOf));
}

qint64 XApplyCostEntity::GetPettyCashMoneyInt64() const { return SumLines(itemList_, PettyCash(false)); }

qint64 XApplyCostEntity::GetPettyCashedMoneyInt64() const { return SumLines(itemList_, PettyCash(true)); }

void XApplyCostEntity::GetProperty(const QString& name, XInfo& info)
{
    XBaseEntity::GetProperty(name, info);
    // The base class answers first, so the names below are reached only when it has no value for
    // them.
    if (info.GetIsFunResult())
        return;
    QVariant value;
    if (name == QLatin1String("moneyInt64")) {
        value = GetMoneyInt64();
    } else if (name == QLatin1String("apply_users")) {
        value = applyUsers_ ? applyUsers_->GetNameAndPhone(enterpriseId_) : XLanguage::Tr(1467);
    } else if (name == QLatin1String("reason_remark")) {
        // The slash is present even when one side is empty: reason "trip" without a remark gives
        // "trip/".
        value = reason_ + QLatin1Char('/') + remark_;
    } else if (name == QLatin1String("purchaseTable")) {
        // The rows are the application's own line objects as base pointers, marked ones included;
        // the receiver must not delete them or keep them longer than the application.
        QList<XBaseEntity*> rows;
        for (XApplyCostItemEntity* item : qAsConst(itemList_))
            rows.append(item);
        value = QVariant::fromValue(rows);
    } else {
        // An unknown name leaves `info` with the unsuccessful result of the base class.
        return;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

void XApplyCostEntity::ToString(XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    auto bracket = [](qav::core::XLanguageContentType id, const QString& value) {
        return QLatin1Char('[') + XLanguage::Tr(id) + QLatin1Char(':') + value + QLatin1Char(']');
    };
    QString text;
    if (applyUsers_)
        text += bracket(1078, applyUsers_->GetName());
    text += bracket(1080, useTime_.toString(Qt::TextDate));
    // An application not yet submitted holds NULL_DATETIME, which would otherwise be shown as if
    // it were a real time.
    if (submitTime_ != NULL_DATETIME)
        text += bracket(1079, submitTime_.toString(Qt::TextDate));
    text += bracket(1082, reason_);
    text += bracket(46, remark_);
    text += bracket(83, GetProcessStatusTitleAndColor().first);
    info.Append(text);
}

void XApplyCostEntity::ToTitle(XInfo& info)
{
    QString title = GetName() + QLatin1Char('[') + number_ + QLatin1Char(']');
    if (applyUsers_)
        title += QStringLiteral("申请人:") + applyUsers_->GetNameAndPhone(enterpriseId_);
    if (woUsers_)
        title += QStringLiteral("核销人:") + woUsers_->GetNameAndPhone(enterpriseId_);
    info.SetIsFunResult(true);
    info.Append(title);
}

bool XApplyCostEntity::Save(XInfo& info)
{
    // The document's approval records go with its delete, in the same transaction.
    const QString id = GetId();
    // The id is captured by value, so the removal step has its own copy. It covers both the
    // application's approvals and its write-off approvals, which share this id as their source.
    return XJxcDocumentSave::Save(qav::service::jxc::XApplyCostService::GetService(), this,
                                  qav::service::jxc::XApplyCostItemService::GetService(), itemList_,
                                  QStringLiteral("apply_cost_id"), info, [id](XInfo& removeInfo) {
                                      return qav::service::jxc::XExamineService::GetService().RemoveBySource(
                                          id, {qav::core::XEE_ApplyCost, qav::core::XEE_WriteOff}, removeInfo);
                                  });
}

} // namespace qav::entity::jxc
