// The cost-application lines of one material.
#include "ui/view/jxc/x_apply_cost_item_by_material_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/jxc/x_apply_cost_item_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHBoxLayout>

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::jxc::XApplyCostItemEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Lists, page by page, the cost-application lines that name one material. InitUiAndData resolves
// the material, prepares the table and its query, then calls Paging, which the table's paging
// signal also triggers. Paging fetches the current page through lines_, the cache shared between
// calls, and turns each line into a table row. Materials and their types are looked up in the
// application-wide enterprise object, and a missing one leaves blank cells instead of dropping the
// row.
XMaterialEntity* FindMaterial(const QString& id)
{
    if (auto* enterprise = qav::X_APPLICATION.enterprise)
        for (XMaterialEntity* material : enterprise->GetMaterialList())
            if (material->GetId() == id)
                return material;
    return nullptr;
}

// Returns null when there is no enterprise or no material, so callers can pass the result of
// FindMaterial straight in.
XMaterialTypeEntity* FindType(const XMaterialEntity* material)
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    return enterprise && material ? enterprise->GetMaterialTypeById(material->GetTypeId()) : nullptr;
}
} // namespace

// The material id also goes to the base class together with the view type.
XApplyCostItemByMaterialView::XApplyCostItemByMaterialView(const QString& materialId, QWidget* parent)
    : XBaseView(840, materialId, parent), materialId_(materialId)
{
    SetHelpType(135);
}

// Only the cached lines are freed here; the list Paging gets back for one page is never deleted
// separately.
XApplyCostItemByMaterialView::~XApplyCostItemByMaterialView() { qDeleteAll(lines_); }

bool XApplyCostItemByMaterialView::InitUiAndData(qav::core::XInfo& info)
{
    // Checked before any widget is created, so on failure table_ stays null and the caller gets
    // the reason in info.
    const XMaterialEntity* material = FindMaterial(materialId_);
    if (!material) {
        info.Append(10236);
        return false;
    }
    SetTitle(XLanguage::Tr(1067) + QStringLiteral("[") + material->GetName() + QStringLiteral("]"));
    // One fresh key ties the progress reports of 20, 40 and 100 together as a single task.
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QHBoxLayout(this);
    // The order of these columns is fixed by Paging, which appends one unit per column in the same
    // sequence; a column added here needs a unit there.
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(827), 1.0), XTableColumn(XLanguage::Tr(104), 2.0),
        XTableColumn(XLanguage::Tr(QList<qav::core::XLanguageContentType>{9, 611}), 4.0),
        XTableColumn(XLanguage::Tr(73), 0.5), XTableColumn(XLanguage::Tr(378), 1.0),
        XTableColumn(XLanguage::Tr(867), 0.5), XTableColumn(XLanguage::Tr(632), 0.5),
        XTableColumn(XLanguage::Tr(1149), 0.5), XTableColumn(XLanguage::Tr(46), 2.0),
        XTableColumn(XLanguage::Tr(QList<qav::core::XLanguageContentType>{655, 1148}), 1.0, true),
        XTableColumn(QStringLiteral("核审通过入库数量"), 1.0, true)};
    emit SendInitProgress(key, GetTitle(), 40);
    table_ = new XEnhanceTableWidget(this, XLanguage::Tr(1066), columns, true, false, false, QList<QString>(), {}, true);
    layout->addWidget(table_);
    // Later page changes run the same slot as the first fill below.
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XApplyCostItemByMaterialView::Paging);
    qav::core::XQueryObject& query = table_->GetQueryObject();
    // The filter, order and join live in the table's own query object, so setting them once is
    // enough: Paging reads the same object on every call. They must be in place before the first
    // Paging.
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("material_id"), qav::core::XQPO_EQUAL, QVariant(materialId_), true));
    query.GetQueryProjections().SetOrder(QStringLiteral("tbac.createtime")).SetDesc(true);
    // This join supplies the alias tbac used by the sort above; without it the order column would
    // name an unknown table.
    query.GetQueryProjections().AppendJoin(QStringLiteral("INNER JOIN tb_apply_cost AS tbac ON entity.apply_cost_id=tbac.id "));
    Paging();
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XApplyCostItemByMaterialView::Paging()
{
    // The page is taken by reference, and its first result number is read below, after the fetch,
    // to number the rows.
    qav::core::XPage& page = table_->GetPage();
    // lines_ is handed in on each call so that lines already fetched can be reused. The load map
    // names the related data the cells below read, such as the application number and the storage
    // quantities.
    const QList<XApplyCostItemEntity*> shown = qav::service::jxc::XApplyCostItemService::GetService().FindIdByCache(
        table_->GetQueryObject(), page, lines_,
        qav::core::XBeanTool::InitLoadMap({QStringLiteral("ac"), QStringLiteral("isi"), QStringLiteral("is")}));
    QList<XTableRow*> rows;
    for (int j = 0; j < shown.size(); ++j) {
        const XApplyCostItemEntity* line = shown.at(j);
        XMaterialEntity* material = FindMaterial(line->GetMaterialId());
        XMaterialTypeEntity* type = FindType(material);
        QString title;
        if (material) {
            qav::core::XInfo text;
            material->ToTitle(text);
            title = text.GetInfo();
        }
        const auto units = material ? material->GetMaterialExtendUnitList()
                                    : QList<qav::entity::material::XMaterialExtendUnitEntity*>();
        const QString base = type ? type->GetBaseUnit() : QString();
        // Numbering continues across pages: with a first result number of 20, the row at j = 0 is
        // number 21.
        auto* row = new XTableRow(line->GetId(), page.GetFirstResultNum() + j + 1);
        row->AppendUnit(new XTableUnit(line->GetNumberByAc(), false));
        row->AppendUnit(new XTableUnit(title, false));
        // The line stores its parameters as raw text; the material and its type turn that into the
        // readable form.
        row->AppendUnit(new XTableUnit(material ? material->TransformParamGroup(type, line->GetMaterialParam()) : QString(),
                                       false));
        row->AppendUnit(new XTableUnit(QString::number(line->GetAmound()), false));
        row->AppendUnit(new XTableUnit(material ? material->GetUnitName(type, line->GetUnitId()) : QString(), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(line->GetMoneyInt64()), false));
        row->AppendUnit(new XTableUnit(XFormatTool::FormatMoneyInt64(line->GetLineMoneyInt64()), false));
        row->AppendUnit(new XTableUnit(line->GetIsPettyCash(), false));
        row->AppendUnit(new XTableUnit(line->GetRemark(), false));
        // The two storage cells differ only in the status list they pass. The extended units go
        // along because the line may be in another unit than the base unit appended here: a result
        // of 12 with base unit m reads 12m.
        row->AppendUnit(new XTableUnit(QString::number(line->GetInStorageAmound({1}, units)) + base, false));
        row->AppendUnit(new XTableUnit(QString::number(line->GetInStorageAmound({3}, units)) + base, false));
        rows << row;
    }
    table_->Refresh(rows);
}

} // namespace qav::ui::view
