// The print fields and default layout of the display-shelf restocking list.
#include "api_cpp/entity/jxc/x_jxc_print_layout.h"
#include "api_cpp/entity/jxc/x_warehouse_location_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/other/x_log.h"

namespace qav::entity::jxc {

using qav::core::XLanguage;
using qav::entity::print::XPrintTemplateEntity;
using qav::entity::print::XPrintWidgetEntity;

namespace {
// Serves template type 12 with both the list of printable fields and a ready-made default layout.
// Both methods take the table columns from the same helper, which asks the material entity for
// them, and both use the name dsrMaterialList, so the layout refers to the table that the field
// list offers. Other template types get a log line and no table.
const qav::core::XPrintTemplateType RESTOCKING_TEMPLATE = 12;

QList<XPrintWidgetEntity*> MaterialColumns()
{
    QList<XPrintWidgetEntity*> columns;
    // A temporary, empty material is enough here, since just its column descriptions are wanted.
    qav::entity::material::XMaterialEntity().GetPrintPropertyList(RESTOCKING_TEMPLATE, columns);
    return columns;
}
} // namespace

void XWarehouseLocationEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                                    QList<XPrintWidgetEntity*>& list)
{
    // Runs before the type check, so the base class is asked for its fields with other template
    // types too.
    XBaseEntity::GetPrintPropertyList(type, list);
    if (type != RESTOCKING_TEMPLATE) {
        X_LOG_INFO << QStringLiteral("未配置打印模板类型");
        return;
    }
    auto* table = new XPrintWidgetEntity(QStringLiteral("dsrMaterialList"), XLanguage::Tr(90), QString(), 2);
    table->SetTableColumnsList(MaterialColumns());
    list.append(table);
}

void XWarehouseLocationEntity::GetDefPrintPropertyList(XPrintTemplateEntity* printTemplate, int layout)
{
    Q_UNUSED(layout);
    // The null test has to come first, because the type is read from the template.
    if (!printTemplate || printTemplate->GetType() != RESTOCKING_TEMPLATE) {
        X_LOG_INFO << QStringLiteral("未处理的打印模板类型");
        return;
    }
    // Checked before the template is changed, so a refusal leaves its paper size and items as they
    // were.
    if (!qav::ui::print::GetCanBuildPrintItems()) {
        X_LOG_WARNING << "默认打印布局只能在界面线程中创建";
        return;
    }
    printTemplate->SetCustomPaperSize(80, 150);
    const QFont large(QStringLiteral("黑体"), 11);
    const QFont small(QStringLiteral("黑体"), 9);
    const QString title = QStringLiteral("展示补货单");
    const QString now = XLanguage::Tr({1129, 951});
    XJxcPrintLayout items(printTemplate);
    items.Text(QString(), title, title, QRectF(5, 0, 38, 8), large, 0, 132);
    items.Text(QStringLiteral("curdatetime"), now, now, QRectF(26, 9, 59, 8), small, 0, 132);
    // The blocks are stacked without overlap: the title takes 0 to 8, the time 9 to 17 and the
    // table 18 to 109.
    XJxcPrintLayout::Properties table = XJxcPrintLayout::TableHead(QRectF(1, 18, 84, 91), 0, 10, small);
    table += XJxcPrintLayout::Properties{{QStringLiteral("rowHeight"), 8},
                                         {QStringLiteral("headerHeight"), 8},
                                         {QStringLiteral("autoZoom"), false},
                                         {QStringLiteral("autoRow"), true},
                                         {QStringLiteral("name_width"), 70}};
    items.Table(QStringLiteral("dsrMaterialList"), XLanguage::Tr({104, 931}), MaterialColumns(), table);
}

} // namespace qav::entity::jxc
