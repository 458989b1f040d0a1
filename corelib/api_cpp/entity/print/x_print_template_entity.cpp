// A print template: the page and the items placed on it.
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/service/print/x_print_template_service.h"
#include "api_cpp/service/print/x_print_widget_service.h"
#include <limits>

namespace qav::entity::print {

// Holds a print page's paper settings and owns the items on it, along with the pages made by the
// last fill. Column setters pass their value and column name to SetColumnValue, while paper types
// and sizes are kept consistent by a few methods built on those setters. Items marked deleted stay
// in the list, hidden from most lookups, until a save has gone through. Save writes the template
// first and its items after it, inside one transaction, and only then frees the deleted items.
XPrintTemplateEntity::XPrintTemplateEntity() : XBaseEntity(qav::core::NULL_STRING) {}

XPrintTemplateEntity::XPrintTemplateEntity(const QString& enterpriseId, const QString& name) : XBaseEntity(name)
{
    SetEnterpriseId(enterpriseId);
}

// Filled pages are not copied, so a clone starts without any. The bound entity is shared by
// pointer, as the template does not own it.
XPrintTemplateEntity::XPrintTemplateEntity(const XPrintTemplateEntity& other)
    : XBaseEntity(other),
      enterpriseId_(other.enterpriseId_),
      remark_(other.remark_),
      type_(other.type_),
      paperType_(other.paperType_),
      paperWidth_(other.paperWidth_),
      paperHeight_(other.paperHeight_),
      isGridline_(other.isGridline_),
      gridlineWidth_(other.gridlineWidth_),
      isMoveOnGridline_(other.isMoveOnGridline_),
      isOutline_(other.isOutline_),
      printDirection_(other.printDirection_),
      baseEntity_(other.baseEntity_)
{
    // Items marked deleted are cloned too; a caller that wants only live ones has to filter the
    // copy.
    for (XPrintWidgetEntity* item : other.items_)
        items_.append(item->Clone());
}

XPrintTemplateEntity::~XPrintTemplateEntity()
{
    // Each filled page is itself a template, so deleting it also deletes its own item clones. The
    // bound entity is left alone.
    qDeleteAll(items_);
    qDeleteAll(pages_);
}

XPrintTemplateEntity* XPrintTemplateEntity::Clone() { return new XPrintTemplateEntity(*this); }

XPrintTemplateEntity& XPrintTemplateEntity::SetEnterpriseId(const QString& value)
{
    SetColumnValue(enterpriseId_, "enterprise_id", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetRemark(const QString& value)
{
    SetColumnValue(remark_, "remark", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetType(int value)
{
    SetColumnValue(type_, "type", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetPaperType(int value)
{
    SetColumnValue(paperType_, "paper_type", value);
    // Type 1 sets 210 x 297. Type 0 and unknown types have no valid standard size, so the current
    // width and height stay; an unknown type is still stored, with a log entry.
    const QSizeF standard = GetStandardPaperSize(value);
    if (standard.isValid())
        SetPaperSize(standard.width(), standard.height());
    else if (value != 0)
        X_LOG_INFO << "SetPaperType" << "未处理的页面类型";
    return *this;
}

QSizeF XPrintTemplateEntity::GetStandardPaperSize(int paperType)
{
    switch (paperType) {
    case 1: return QSizeF(210.0, 297.0);
    case 2: return QSizeF(297.0, 420.0);
    case 3: return QSizeF(148.0, 210.0);
    default: return QSizeF();
    }
}

int XPrintTemplateEntity::GetShownPaperType() const
{
    // The comparison is in portrait and ignores the print direction: type 1 stored as 297 x 210
    // shows as 0, while 210.05 x 297 still shows as 1.
    const QSizeF standard = GetStandardPaperSize(paperType_);
    if (!standard.isValid())
        return 0;
    // Tenths of a millimetre are noise of a typed or converted size, not another paper.
    const bool same = qAbs(standard.width() - paperWidth_) < 0.1 && qAbs(standard.height() - paperHeight_) < 0.1;
    return same ? paperType_ : 0;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetCustomPaperSize(double width, double height)
{
    // Type 0 leaves the size alone, so the next call alone decides it.
    SetPaperType(0);
    return SetPaperSize(width, height);
}

XPrintTemplateEntity& XPrintTemplateEntity::SetPaperWidth(double value)
{
    SetColumnValue(paperWidth_, "paper_width", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetPaperHeight(double value)
{
    SetColumnValue(paperHeight_, "paper_height", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetIsGridline(bool value)
{
    SetColumnValue(isGridline_, "is_gridline", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetGridlineWidth(double value)
{
    SetColumnValue(gridlineWidth_, "gridline_width", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetIsMoveOnGridline(bool value)
{
    SetColumnValue(isMoveOnGridline_, "is_move_on_gridline", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetIsOutline(bool value)
{
    SetColumnValue(isOutline_, "is_outline", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetPrintDirection(int value)
{
    SetColumnValue(printDirection_, "print_direction", value);
    return *this;
}

XPrintTemplateEntity& XPrintTemplateEntity::SetPaperSize(double width, double height)
{
    // The paper type is not touched here, so a size set this way can differ from the stored type;
    // GetShownPaperType then reports 0.
    SetPaperWidth(width);
    return SetPaperHeight(height);
}

void XPrintTemplateEntity::SetItemList(const QList<XPrintWidgetEntity*>& items)
{
    // The same list again changes nothing.
    if (items == items_)
        return;
    for (XPrintWidgetEntity* item : qAsConst(items_)) {
        // An item found in both lists survives, so a caller can pass back a subset of the current
        // items, as the page fill does to drop deleted ones. Pointers to items left out are
        // invalid afterwards.
        if (!items.contains(item))
            delete item;
    }
    items_ = items;
}

void XPrintTemplateEntity::AppendItem(XPrintWidgetEntity* item)
{
    // Loops over the items use each entry without a null test, so a null must not get in here.
    if (item)
        items_.append(item);
}

QRectF XPrintTemplateEntity::GetRectByPaper() const
{
    // Any direction other than 0 counts as landscape: 210 x 297 becomes 297 x 210.
    if (printDirection_ == 0)
        return QRectF(0.0, 0.0, paperWidth_, paperHeight_);
    return QRectF(0.0, 0.0, paperHeight_, paperWidth_);
}

QList<XPrintWidgetEntity*> XPrintTemplateEntity::GetBorderList() const
{
    static const QStringList keywords{QStringLiteral("topBorder"), QStringLiteral("bottomBorder"),
                                      QStringLiteral("leftBorder"), QStringLiteral("rightBorder")};
    QList<XPrintWidgetEntity*> borders;
    for (XPrintWidgetEntity* item : items_) {
        // The content must match a keyword exactly, including case.
        if (!item->GetIsDelEntityState() && keywords.contains(item->GetContent()))
            borders.append(item);
    }
    return borders;
}

QVector<qav::core::XBaseEntity*> XPrintTemplateEntity::GetSubList(bool isRecursive, bool isWithDeleted) const
{
    Q_UNUSED(isRecursive);
    QVector<qav::core::XBaseEntity*> subs;
    for (XPrintWidgetEntity* item : items_) {
        if (isWithDeleted || !item->GetIsDelEntityState())
            subs.append(item);
    }
    // The template comes last in its own list, whatever its state or the deleted flag. The cast is
    // needed because the method is const but the list holds non-const pointers.
    subs.append(const_cast<XPrintTemplateEntity*>(this));
    return subs;
}

qav::core::XBaseEntity* XPrintTemplateEntity::GetSubById(const QString& id)
{
    // The template answers to its own id even when marked deleted, whereas a deleted item is not
    // found.
    if (GetId() == id)
        return this;
    for (XPrintWidgetEntity* item : qAsConst(items_)) {
        if (!item->GetIsDelEntityState() && item->GetId() == id)
            return item;
    }
    return nullptr;
}

void XPrintTemplateEntity::GetEntityProperty(QVector<qav::core::XEntityProperty>& rows)
{
    using qav::core::XEntityProperty;
    XBaseEntity::GetEntityProperty(rows);
    // The lowest float is the negated maximum; min() would give the smallest positive normal
    // value.
    const float low = -std::numeric_limits<float>::max();
    const float high = std::numeric_limits<float>::max();
    // The sheet shows the paper the size is: a stored standard type beside another size shows as
    // custom, with its size editable, and nothing stored changes until the user edits it.
    const int shownType = GetShownPaperType();
    // Type 1 at 210 x 297 locks the width and height rows; type 1 at 80 x 150 shows as 0 and
    // leaves them editable.
    const bool fixedSize = shownType != 0;

    XEntityProperty paper({1387}, QStringLiteral("paper_type"), shownType, {}, false, 0, 0, QString());
    paper.isEnum = true;
    paper.enumParams.Append(0, 978);
    paper.enumParams.Append(2, QStringLiteral("A3"));
    paper.enumParams.Append(1, QStringLiteral("A4"));
    paper.enumParams.Append(3, QStringLiteral("A5"));
    rows.append(paper);
    rows.append(XEntityProperty({1387, 210}, QStringLiteral("paper_width"), paperWidth_, {}, fixedSize, low, high,
                                QString()));
    rows.append(XEntityProperty({1387, 211}, QStringLiteral("paper_height"), paperHeight_, {}, fixedSize, low, high,
                                QString()));
    rows.append(XEntityProperty({1388}, QStringLiteral("is_gridline"), isGridline_, {}, false, 0, 0, QString()));
    rows.append(XEntityProperty({1389, 210}, QStringLiteral("gridline_width"), gridlineWidth_, {}, false, low, high,
                                QString()));
    rows.append(XEntityProperty({1390}, QStringLiteral("is_move_on_gridline"), isMoveOnGridline_, {}, false, 0, 0,
                                QString()));
    rows.append(XEntityProperty({1392}, QStringLiteral("is_outline"), isOutline_, {}, false, 0, 0, QString()));
    XEntityProperty direction({1405}, QStringLiteral("print_direction"), printDirection_, {}, false, 0, 0, QString());
    direction.isEnum = true;
    direction.enumParams.Append(0, 1406);
    direction.enumParams.Append(1, 1407);
    rows.append(direction);
}

bool XPrintTemplateEntity::Save(qav::core::XInfo& info)
{
    // The template row and every item row land together or not at all: a failing item rolls back
    // the template row and the items written before it, and the guard puts their states back.
    qav::core::XTransactionGuard guard;
    // Read before the template is saved, so the later branch relies on the state the caller set,
    // not on what it is after that call.
    const bool removing = GetEntityState() == 3;
    if (!qav::service::print::XPrintTemplateService::GetService().Save(this, false, info)) {
        info.SetIsFunResult(false);
        return false;
    }
    if (removing) {
        // A removed template takes every stored item with it, loaded or not: no orphan rows.
        using qav::service::print::XPrintWidgetService;
        qav::core::XQueryObject query;
        // Selecting by template id also reaches rows whose items were never loaded into this
        // object.
        query.AppendParam(qav::core::XQueryParam(QStringLiteral("print_template_id"), qav::core::XQPO_EQUAL, GetId()));
        if (!XPrintWidgetService::GetService().Remove(query, false, info)) {
            info.SetIsFunResult(false);
            return false;
        }
        // The query has already removed the rows, so the loaded items get their new state before
        // the loop below calls Save on them.
        for (XPrintWidgetEntity* item : qAsConst(items_))
            item->SetEntityState(4);
    }
    for (int i = items_.size() - 1; i >= 0; --i) {
        // Returning here skips the commit, so the template row written above is rolled back as
        // well.
        if (!items_.at(i)->Save(info)) {
            info.SetIsFunResult(false);
            return false;
        }
    }
    // Commit is called only while the guard is active; if it fails, the deleted items stay in
    // memory.
    if (guard.GetIsActive() && !guard.Commit()) {
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    // Only a committed save lets go of the removed items.
    for (int i = items_.size() - 1; i >= 0; --i) {
        // Walking backwards keeps the indexes still to be visited valid: taking out item 3 of 5
        // shifts only item 4, which has already been checked.
        if (items_.at(i)->GetIsDelEntityState())
            delete items_.takeAt(i);
    }
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::entity::print
