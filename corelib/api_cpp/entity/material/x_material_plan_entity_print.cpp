// Named values, print columns and text of a material plan line.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_plan_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/print/x_default_print_item.h"
#include "api_cpp/ui/print/x_line_edit_item.h"
#include <QColor>
#include <QFont>

namespace qav::entity::material {

using qav::core::XLanguage;

namespace {

// Answers a plan line's named values and supplies its money totals, default total row, print
// columns and text. GetProperty lets the base class answer first, then works out the line's
// position from its parent's list, and the material details from the enterprise passed in the
// info's parameters. Subtotals and totals share one rounding to hundredths, so printed lines add
// up to the printed sum. The keys listed as print columns are either properties of the class or
// names that GetProperty computes.
template <typename T>
T* FindById(const QList<T*>& items, const QString& id)
{
    for (T* item : items) {
        if (item && item->GetId() == id)
            return item;
    }
    return nullptr;
}

} // namespace

void XMaterialPlanEntity::GetProperty(const QString& name, qav::core::XInfo& info)
{
    XBaseEntity::GetProperty(name, info);
    // A value found by the base class stands; the names below are tried only when it had none.
    if (info.GetIsFunResult())
        return;
    QVariant value;
    if (name == QLatin1String("order")) {
        QList<XMaterialPlanEntity*> list;
        // The parent batch takes precedence over the parent job, so a line that has both is
        // numbered within the batch's list.
        if (parentBatch_)
            list = parentBatch_->GetMaterialPlanList();
        else if (parentEngineering_)
            list = parentEngineering_->GetMpList();
        const int index = list.indexOf(this);
        // A line without a parent, or absent from its parent's list, gets no value. Otherwise
        // numbering starts at 1: the third line has index 2 and gives 3.
        if (index < 0)
            return;
        value = index + 1;
    } else if (name == QLatin1String("subtotal")) {
        // The cents as shown, so that a printed 2 decimals give exactly the view's 小计.
        qint64 hundredths = 0;
        // 650.75 x 6.18 is 4021.635, which becomes 402164 hundredths and is returned as 4021.64. A
        // subtotal that cannot be rounded is returned as it is.
        value = GetSubtotalHundredths(hundredths) ? double(hundredths) / 100.0 : GetSubtotal();
    } else if (name == QLatin1String("materialName") || name == QLatin1String("code") ||
               name == QLatin1String("unit") || name == QLatin1String("specsFormula")) {
        // A missing parameter or an object of another class makes the cast null; no material is
        // then found and the name stays unanswered.
        auto* enterprise = qobject_cast<qav::entity::customer::XEnterpriseEntity*>(
            info.GetParamsMap().value(QStringLiteral("enterprise")).value<QObject*>());
        const XMaterialEntity* material = enterprise ? FindById(enterprise->GetMaterialList(), materialId_) : nullptr;
        if (!material)
            return;
        const XMaterialTypeEntity* type = enterprise->GetMaterialTypeById(material->GetTypeId());
        // Name and code are answered before the type is checked, so they are available even when
        // the material's type is unknown.
        if (name == QLatin1String("materialName")) {
            value = material->GetName();
        } else if (name == QLatin1String("code")) {
            value = material->GetCode();
        } else if (!type) {
            // A material of a type the enterprise does not know has no planning unit or size.
            return;
        } else if (name == QLatin1String("unit")) {
            // For type 0 the unit depends on the line as well as the material: an optimised line
            // uses a translated label, any other is measured in M.
            if (type->GetType() == 0)
                value = isOptimizeLine_ ? XLanguage::Tr(605) : QStringLiteral("M");
            else if (type->GetType() == 1)
                value = QStringLiteral("m²");
            else
                value = type->GetBaseUnit();
        } else {
            // Only an optimised line of a type 0 material has a size. With length 6000 it gives
            // 6000; the same line with optimisation off gives no value.
            if (!isOptimizeLine_ || type->GetType() != 0)
                return;
            value = length_;
        }
    } else {
        return;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

bool XMaterialPlanEntity::GetSubtotalHundredths(qint64& hundredths) const
{
    // The unrounded product is what gets rounded; rounding price or amount beforehand could shift
    // the cent.
    return qav::core::XFormatTool::RoundMoneyHundredths(GetSubtotal(), hundredths);
}

qint64 XMaterialPlanEntity::GetTotalHundredths(const QList<XMaterialPlanEntity*>& lines)
{
    qint64 total = 0;
    for (const XMaterialPlanEntity* line : lines) {
        if (!line)
            continue;
        qint64 subtotal = 0;
        // The addition runs only if the subtotal could be rounded. The total is both input and
        // output of AddMoney, so leaving a line out relies on a failed addition not changing it.
        if (!line->GetSubtotalHundredths(subtotal) || !qav::core::XFormatTool::AddMoney(total, subtotal, total))
            X_LOG_INFO << QStringLiteral("物品计划小计超出范围：") + line->GetId();
    }
    return total;
}

double XMaterialPlanEntity::GetTotal(const QList<XMaterialPlanEntity*>& lines)
{
    // Summing whole hundredths and dividing once at the end avoids accumulating floating point
    // error: 149999 + 110006 = 260005 gives 2600.05. An empty list gives 0.
    return double(GetTotalHundredths(lines)) / 100.0;
}

double XMaterialPlanEntity::AppendDefaultTotalRow(qav::entity::print::XPrintTemplateEntity* printTemplate,
                                                  qav::ui::print::XDefaultLayoutFrame& frame, double top,
                                                  const QFont& font)
{
    const double subtotalLeft = 180;
    const double subtotalWidth = 20;
    const QString total = XLanguage::Tr(636);
    // The label cell spans 0 to 180 with fixed content and no key; the amount cell starts where it
    // ends and carries the key of the value to print.
    const struct
    {
        QString key;
        QString title;
        QString content;
        double x, width;
    } cells[] = {{QString(), QString(), total, 0, subtotalLeft},
                 {QStringLiteral("mpTotalAmount"), total, QString(), subtotalLeft, subtotalWidth}};
    for (const auto& cell : cells)
        qav::ui::print::AppendDefaultPrintItem<qav::ui::print::XLineEditItem>(
            printTemplate, frame.Widget(cell.key, cell.title, cell.content, 1),
            {{QStringLiteral("rect"), frame.At(cell.x, top, cell.width, 9)},
             {QStringLiteral("font"), font},
             {QStringLiteral("borderWidth"), 0.5},
             {QStringLiteral("backgroundColor"), QColor(Qt::transparent)}});
    return subtotalLeft + subtotalWidth;
}

void XMaterialPlanEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    // The remark is appended only after the base class has succeeded in writing its own text.
    if (!info.GetIsFunResult())
        return;
    info.Append(QLatin1Char('[') + XLanguage::Tr(46) + QLatin1Char('=') + remark_ + QLatin1Char(']'));
}

void XMaterialPlanEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                               QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    // Other template types are logged and leave the list as it was.
    if (type != 5 && type != 6) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return;
    }
    // The order here is the order in which the columns are appended. Each key has to stay a name
    // that the line can answer.
    const QList<QPair<const char*, qav::core::XLanguageContentType>> columns{
        {"order", 72},         {"materialName", 381}, {"code", 120},     {"amound", 73}, {"unit", 378},
        {"specsFormula", 369}, {"unit_price", 867},   {"subtotal", 632}, {"remark", 46}};
    for (const auto& column : columns) {
        const QString text = XLanguage::Tr(column.second);
        list.append(new qav::entity::print::XPrintWidgetEntity(QString::fromLatin1(column.first), text, text, 1));
    }
}

} // namespace qav::entity::material
