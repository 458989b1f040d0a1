// A print template: the page and the items placed on it.
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::print {

XPrintTemplateEntity::XPrintTemplateEntity() : XBaseEntity(qav::core::NULL_STRING) {}

XPrintTemplateEntity::XPrintTemplateEntity(const QString& enterpriseId, const QString& name) : XBaseEntity(name)
{
    SetEnterpriseId(enterpriseId);
}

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
      printDirection_(other.printDirection_)
{
    for (XPrintWidgetEntity* item : other.items_)
        items_.append(item->Clone());
}

XPrintTemplateEntity::~XPrintTemplateEntity() { qDeleteAll(items_); }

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
    switch (value) {
    case 0: break;
    case 1: SetPaperSize(210.0, 297.0); break;
    case 2: SetPaperSize(297.0, 420.0); break;
    case 3: SetPaperSize(148.0, 210.0); break;
    default: X_LOG_INFO << "SetPaperType" << "未处理的页面类型";
    }
    return *this;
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
    SetPaperWidth(width);
    return SetPaperHeight(height);
}

void XPrintTemplateEntity::AppendItem(XPrintWidgetEntity* item)
{
    if (item)
        items_.append(item);
}

QRectF XPrintTemplateEntity::GetRectByPaper() const
{
    if (printDirection_ == 0)
        return QRectF(0.0, 0.0, paperWidth_, paperHeight_);
    return QRectF(0.0, 0.0, paperHeight_, paperWidth_);
}

} // namespace qav::entity::print
