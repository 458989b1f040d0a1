// The selling prices per square metre of one project's series.
#include "ui/view/produce/x_project_unit_price_view.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/produce/x_project_unit_price_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/service/x_result.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include <QHBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::produce::XProjectUnitPriceEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// The project may be null; the entity id is then empty and InitUiAndData refuses to open.
XProjectUnitPriceView::XProjectUnitPriceView(qav::entity::customer::XProjectEntity* project, QWidget* parent)
    : XBaseView(9, project ? project->GetId() : QString(), parent), project_(project)
{
    SetHelpType(84);
    SetSavePrivilegesTypeList({13});
}

XProjectUnitPriceView::~XProjectUnitPriceView()
{
    // The list holds the loaded prices as well as those created at opening, saved or not, so one
    // pass frees them all.
    qDeleteAll(prices_);
    delete project_;
}

bool XProjectUnitPriceView::InitUiAndData(XInfo& info)
{
    if (!project_) {
        info.Append(10064);
        return false;
    }
    SetTitle(XLanguage::Tr(909) + QStringLiteral("[") + project_->GetName() + QStringLiteral("]"));
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    layout_ = new QHBoxLayout(this);
    // The second column alone names a property, "unit_price". With the price id in the row, that
    // tells PropertyChange which entity and which field an edit concerns.
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(909),
        {XTableColumn(XLanguage::Tr({131, 557}) + QStringLiteral("/") + XLanguage::Tr(818), 2),
         XTableColumn(XLanguage::Tr(867), QStringLiteral("unit_price"), 1, 0.0, 9999999.0)},
        true, false, false, true);
    layout_->addWidget(table_);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XProjectUnitPriceView::PropertyChange);
    emit SendInitProgress(key, GetTitle(), 40);

    qav::core::XResult<XSeriesEntity> series;
    // The series list decides the rows. A stored price whose series is not in it stays in prices_
    // but gets no row.
    qav::service::doorwindow::XSeriesService::GetService().GetSeriesByProject(project_->GetId(), series, true, false);
    if (!XCostViewPattern::Load(qav::service::produce::XProjectUnitPriceService::GetService(),
                                QStringLiteral("project_id"), QVariant(project_->GetId()), QString(), prices_, info)) {
        emit SendInitProgress(key, GetTitle(), 100);
        return false;
    }
    // Without a configuration service the standard price is shown with two decimals.
    const int decimals = uiConfigService ? uiConfigService->GetIntVal(77) : 2;
    emit SendInitProgress(key, GetTitle(), 60);

    QList<qav::core::XBaseEntity*> created;
    QList<XTableRow*> rows;
    for (int i = 0; i < series.list.size(); ++i) {
        const XSeriesEntity* one = series.list.at(i);
        // Prices are matched by series id. As a new price joins prices_ at once, a series listed
        // twice would find it here instead of getting a second one.
        XProjectUnitPriceEntity* price =
            qav::core::XBeanTool::GetEntityByProperty(prices_, QStringLiteral("series_id"), QVariant(one->GetId()));
        if (!price) {
            // A missing price starts at the series' standard price. It goes into prices_, which
            // owns it, and into created, which just notes what has to be written now.
            price = new XProjectUnitPriceEntity(project_->GetId(), one->GetId(), one->GetUnitPrice());
            prices_ << price;
            created << price;
        }
        // The brand is optional; without one the caption starts with the series name.
        const QString brand = one->GetDoorWindowBrandEntity() ? one->GetDoorWindowBrandEntity()->GetName() : QString();
        auto* row = new XTableRow(price->GetId(), i + 1);
        // The fixed cell reads brand and series name, a slash and the standard price, so the user
        // can compare it with the editable project price beside it.
        row->AppendUnit(new XTableUnit(brand + one->GetName() + QStringLiteral("/")
                                           + qav::core::XFormatTool::FormatMoney(one->GetUnitPrice(), decimals),
                                       false));
        row->AppendUnit(new XTableUnit(price->GetUnitPrice(), true));
        rows << row;
    }
    // Prices made now are written at once when the user may save; else they wait for the next save.
    if (!created.isEmpty() && GetIsSavePrivileges()) {
        // A separate info keeps a failed write from spoiling the opening: the user gets a message,
        // the view still opens, and the new prices remain in prices_. Only created is passed, so
        // prices loaded from storage are not written again.
        XInfo written;
        if (!XCostViewPattern::SaveUnit(created, written)) {
            written.SetError();
            emit SendCommandMsg(written);
        }
    }
    // The rows are handed over after the write, which therefore shows no effect on whether they
    // appear.
    table_->Refresh(rows);
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XProjectUnitPriceView::PropertyChange(const QString& entityId, const QString& property, const QVariant& value)
{
    // The shared pattern gets the view itself along with the list, in which it looks for the
    // edited price by entityId.
    XCostViewPattern::PropertyChange(*this, prices_, entityId, property, value);
}

void XProjectUnitPriceView::Save()
{
    // The base class's save runs only when the list was stored; after a failure it is skipped.
    if (XCostViewPattern::SaveList(*this, usersLogService, prices_))
        XBaseView::Save();
}

} // namespace qav::ui::view
