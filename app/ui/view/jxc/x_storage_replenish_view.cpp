// The stock replenishment of the enterprise.
#include "ui/view/jxc/x_storage_replenish_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHash>
#include <QVBoxLayout>
#include <future>

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// Fills one table in a single pass when the view opens. InitUiAndData has the stock loader fetch
// the records, lets the enterprise work out sales days and stock figures side by side, and turns
// each material into a row only when both are finished. The figures are read from members of the
// material objects, so the order load, calculate, read has to stay. Without a current enterprise
// the table has no rows and the view still opens.
XStorageReplenishView::XStorageReplenishView(QWidget* parent) : XBaseView(844, parent)
{
    SetHelpType(141);
    SetSavePrivilegesTypeList({805});
}

XStorageReplenishView::~XStorageReplenishView() = default;

bool XStorageReplenishView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(QStringLiteral("仓储补货管理视图"));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto* layout = new QVBoxLayout(this);
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr({104, 45})),     XTableColumn(QStringLiteral("库存下限")),
                                      XTableColumn(QStringLiteral("库存上限")),    XTableColumn(QStringLiteral("平均天销量")),
                                      XTableColumn(XLanguage::Tr({1175, 73})),   XTableColumn(QStringLiteral("补货数量")),
                                      XTableColumn(XLanguage::Tr(378))};
    table_ = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr({104, 931}), columns, true, false, false,
                                                      QList<QString>(), QList<qav::ui::custom::XTableScreen>(), true);
    layout->addWidget(table_);
    // Every cell shows text: items, not one label widget per cell.
    table_->GetTableWidget()->SetIsTextAsItem(true);

    QList<XTableRow*> rows;
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    if (enterprise) {
        // Has to be finished before the two calculations start: they read the enterprise's lists
        // from two threads, which works only while nothing changes those lists.
        stockLoader_.Load(enterprise, false);
        // The sales days are worked out on a helper thread while this thread works out the stock
        // figures: both only read the enterprise's lists, and each writes figures of its own.
        auto salesDays = std::async(std::launch::async, [enterprise] { enterprise->InitMaterialTotalSalesDays(); });
        enterprise->InitMaterialByInStock();
        // Waits for the helper thread and rethrows an exception raised there. The rows below read
        // m_totalSalesDays, and the loader's release must not overlap a running calculation, so
        // neither may move above this line.
        salesDays.get();
        stockLoader_.ReleaseReplaced();
        emit SendInitProgress(key, GetTitle(), 40);
        int number = 0;
        for (const qav::entity::material::XMaterialEntity* material : enterprise->GetMaterialList()) {
            const double stock = material->m_inTotalAmount - material->m_outTotalAmount;
            // Guards the division below: a material without sales days shows "-" instead of a
            // quotient by zero. With 30 going out over 12 sales days the cell shows an average of
            // 2.5.
            const bool neverSold = qav::core::XGeometricTool::GetDoubleEqual(material->m_totalSalesDays, 0, 2);
            const auto* type = enterprise->GetMaterialTypeById(material->GetTypeId());
            auto* row = new XTableRow(material->GetId(), ++number);
            row->AppendUnit(new XTableUnit(material->GetName(), false));
            // Getters and titles cross here: GetUpperLimit fills the 库存下限 column and GetLowerLimit
            // the 库存上限 column, the same reading of the lower limit as in the order quantity below.
            row->AppendUnit(new XTableUnit(material->GetUpperLimit(), false));
            row->AppendUnit(new XTableUnit(material->GetLowerLimit(), false));
            row->AppendUnit(new XTableUnit(
                neverSold ? QStringLiteral("-")
                          : XFormatTool::FormatDouble(material->m_outTotalAmount / material->m_totalSalesDays, 2),
                false));
            row->AppendUnit(new XTableUnit(XFormatTool::FormatDouble(stock, 2), false));
            // With a lower limit of 100, 80 in and 50 out, stock is 30 and the cell shows 70. The
            // figure is not cut off at zero: a stock of 120 gives -20, meaning 20 above the
            // target.
            row->AppendUnit(new XTableUnit(XFormatTool::FormatDouble(material->GetLowerLimit() - stock, 2), false));
            // A material whose type is not among the enterprise's types shows no unit.
            row->AppendUnit(new XTableUnit(type ? type->GetBaseUnit() : QString(), false));
            rows << row;
        }
    }
    table_->Refresh(rows);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

} // namespace qav::ui::view
