// The write-off check of a cost application against the stock received, and its print form.
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_jxc_print_layout.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/other/x_log.h"
#include <QPageLayout>

namespace qav::entity::jxc {

using qav::core::NULL_STRING;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialExtendUnitEntity;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {
// The one template type the two print methods below act on. It is also handed to the line entity
// when its columns are asked for, so the document and its table are always queried for the same
// template.
const qav::core::XPrintTemplateType COST_TEMPLATE = 2;
}

// Runs in two stages: the state of the application first, then each material line's request
// against its received stock. True leaves info untouched by this method; false always comes with
// at least one message. An application with no lines, or with free-text lines only, passes the
// second stage. The materials are only read, may contain null entries, and must cover every
// material the lines name. The line list itself must hold no null.
bool XApplyCostEntity::GetIsWoSubmit(const QList<XMaterialEntity*>& materials, XInfo& info) const
{
    // Both conditions are needed: approval must have been reached, and the write-off must not have
    // been submitted already. Returning here means no line is compared, so the handler gets this
    // one message alone.
    if (!GetProcessStatusToEnum(qav::core::XACIE_Pass) || GetProcessStatusToEnum(qav::core::XACIE_WriteOffSubmit)) {
        info.Append(QStringLiteral("费用申请需要审核通过，并且没有核销提交。"));
        info.SetIInfo();
        return false;
    }
    // The two places take the application number and the line number. They are filled by one
    // two-argument arg call, which replaces both in a single pass, so a percent sign inside a
    // number is not taken for a place marker.
    const QString lineName = QStringLiteral("费用申请[%1-%2]");
    // Every line that holds the write-off back is named, one a line, so the handler sees at once all
    // that is still to be received.
    bool submittable = true;
    for (const XApplyCostItemEntity* item : itemList_) {
        // A free-text line names no material and so has no stock to wait for; it never holds the
        // write-off back.
        if (item->GetMaterialId() == NULL_STRING)
            continue;
        const XMaterialEntity* material = nullptr;
        // The first entry with the matching id is used, and a later duplicate is not looked at.
        for (const XMaterialEntity* candidate : materials) {
            if (candidate && candidate->GetId() == item->GetMaterialId()) {
                material = candidate;
                break;
            }
        }
        // A line whose material is not given cannot be compared with its stock: it fails, named,
        // instead of passing unchecked.
        if (!material) {
            X_LOG_INFO << QStringLiteral("需要物品实体");
            // The flag doubles as "no message written yet": a line break goes in only before the
            // second and later messages. It therefore has to be tested before it is cleared
            // further down.
            if (!submittable)
                info.AppendWrap();
            info.Append(10236);
            info.Append(lineName.arg(number_, item->GetNumber()));
            submittable = false;
            continue;
        }
        const QList<XMaterialExtendUnitEntity*>& units = material->GetMaterialExtendUnitList();
        // Null is the proper value for a line counted in the base unit, and GetAmoundByUnit takes
        // it as such.
        const XMaterialExtendUnitEntity* unit = nullptr;
        for (const XMaterialExtendUnitEntity* candidate : units) {
            if (candidate && candidate->GetId() == item->GetUnitId()) {
                unit = candidate;
                break;
            }
        }
        // Both figures are in base units, which is what makes them comparable. A line of 3 at a
        // conversion rate of 12 requests 36: with 30 received it is held back, with 36 or more it
        // passes. At a rate of 2.5 the same line requests 7, since 7.5 is truncated.
        const int requested = item->GetAmoundByUnit(unit);
        const int stocked = item->GetAmoundByIsi(units);
        if (requested > stocked) {
            if (!submittable)
                info.AppendWrap();
            info.Append(lineName.arg(number_, item->GetNumber()) + QStringLiteral("物品申请数量")
                        + QString::number(requested) + QStringLiteral(",已入库") + QString::number(stocked));
            submittable = false;
        }
    }
    // The info is marked once, after the loop, when all the messages have been gathered.
    if (!submittable)
        info.SetIInfo();
    return submittable;
}

// Adds the fields a template may place: those of the base entity for each type, then the cost
// fields for the cost template only. The widgets are allocated here and not deleted here, so they
// pass to whoever holds the list.
void XApplyCostEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type, QList<XPrintWidgetEntity*>& list)
{
    XBaseEntity::GetPrintPropertyList(type, list);
    if (type != COST_TEMPLATE)
        return;
    const QString submit = XLanguage::Tr(1079);
    const QString use = XLanguage::Tr(1080);
    list.append(new XPrintWidgetEntity(QStringLiteral("submit_time"), submit, submit, 1));
    list.append(new XPrintWidgetEntity(QStringLiteral("use_time"), use, use, 1));
    list.append(new XPrintWidgetEntity(QStringLiteral("reason_remark"),
                                       XLanguage::Tr(1082) + QLatin1Char('/') + XLanguage::Tr(46), QString(), 1));
    list.append(new XPrintWidgetEntity(QStringLiteral("moneyInt64"), XLanguage::Tr(897), QString(), 1));
    auto* table = new XPrintWidgetEntity(QStringLiteral("purchaseTable"), XLanguage::Tr(931), QString(), 2);
    QList<XPrintWidgetEntity*> columns;
    // A temporary line serves only to list the columns, so no data of a real line enters them. It
    // is gone after this statement, while the column widgets live on in the table.
    XApplyCostItemEntity().GetPrintPropertyList(type, columns);
    table->SetTableColumnsList(columns);
    list.append(table);
}

// Builds the default form from top to bottom: two head rows, the line table, then a footer. All
// checks come before the first change, so a refused call leaves the template as it was. The field
// names used here are looked up by name, so keep them in step with the property names.
void XApplyCostEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int layout)
{
    // The null test has to stand first, because the type is read through the same pointer.
    if (!printTemplate || printTemplate->GetType() != COST_TEMPLATE) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return;
    }
    if (!qav::ui::print::GetCanBuildPrintItems()) {
        X_LOG_WARNING << "默认打印布局只能在界面线程中创建";
        return;
    }
    printTemplate->SetPrintTitle(XLanguage::Tr({1351, 931}));
    printTemplate->SetPrintDirectionToEnum(QPageLayout::Landscape);
    XBaseEntity::GetDefPrintPropertyList(printTemplate, layout);
    // The paper is measured only after the direction and the base layout are set, so w and h are
    // read from the template in its final state.
    const QRectF paper = printTemplate->GetRectByPaper();
    const double w = paper.width();
    const double h = paper.height();
    const QFont font(QStringLiteral("宋体"), 11);
    XJxcPrintLayout items(printTemplate);
    const QString empty;
    // The cells of a row touch: each x is the x before it plus that cell's width, as in 20, 40,
    // 172, 192, 232, 252, ending at 292. The rows touch as well, at 25, 34 and 43 with a height of
    // 9. Changing one size means shifting whatever follows it.
    items.Text(empty, empty, XLanguage::Tr(45), QRectF(20, 25, 20, 9), font, 0.5);
    items.Text(QStringLiteral("name"), XLanguage::Tr(45), XLanguage::Tr(10440), QRectF(40, 25, 132, 9), font, 0.5);
    items.Text(empty, empty, XLanguage::Tr(1079), QRectF(172, 25, 20, 9), font, 0.5);
    items.Text(QStringLiteral("submit_time"), XLanguage::Tr(951), empty, QRectF(192, 25, 40, 9), font, 0.5);
    items.Text(empty, empty, XLanguage::Tr(1080), QRectF(232, 25, 20, 9), font, 0.5);
    items.Text(QStringLiteral("use_time"), empty, empty, QRectF(252, 25, 40, 9), font, 0.5);
    items.Text(empty, empty, XLanguage::Tr(1082), QRectF(20, 34, 20, 9), font, 0.5);
    // The width of 192 spans the three cells above it (132 + 20 + 40), so the last two cells of
    // both rows line up.
    items.Text(QStringLiteral("reason"), XLanguage::Tr(1082), empty, QRectF(40, 34, 192, 9), font, 0.5);
    items.Text(empty, empty, XLanguage::Tr(1256), QRectF(232, 34, 20, 9), font, 0.5);
    items.Text(QStringLiteral("moneyInt64"), empty, empty, QRectF(252, 34, 40, 9), font, 0.5);

    QList<XPrintWidgetEntity*> columns;
    XApplyCostItemEntity().GetPrintPropertyList(COST_TEMPLATE, columns);
    // The table starts where the second head row ends and stops at h - 14, where the footer
    // begins. Its right edge is w - 5: on paper 297 wide that is 292, level with the head cells,
    // whose positions do not follow w.
    XJxcPrintLayout::Properties table = XJxcPrintLayout::TableHead(QRectF(20, 43, w - 25, h - 57), 0.5, 17, font);
    // The six column widths add up to 272, which is exactly the table width w - 25 on paper 297
    // wide. Widening one column calls for narrowing another.
    table += XJxcPrintLayout::Properties{{QStringLiteral("order_width"), 20},
                                         {QStringLiteral("abstract_width"), 90},
                                         {QStringLiteral("amound_unit_width"), 40},
                                         {QStringLiteral("money_int64_width"), 12},
                                         {QStringLiteral("subtotal_width"), 20},
                                         {QStringLiteral("remark_width"), 90},
                                         {QStringLiteral("rowHeight"), 9},
                                         {QStringLiteral("headerHeight"), 9},
                                         {QStringLiteral("autoZoom"), false}};
    items.Table(QStringLiteral("purchaseTable"), XLanguage::Tr(931), columns, table);

    items.Text(empty, empty, XLanguage::Tr(1078) + QLatin1Char(':'), QRectF(20, h - 14, 20, 9), font, 0);
    items.Text(QStringLiteral("apply_users"), empty, empty, QRectF(40, h - 14, 60, 9), font, 0);
    // This field starts 12.5 right of the middle and ends at w - 10: on paper 297 wide it runs
    // from 161 to 287.
    items.Text(empty, empty, empty, QRectF(w / 2 + 12.5, h - 14, w / 2 - 22.5, 9), font, 0, 130, true);
}

} // namespace qav::entity::jxc
