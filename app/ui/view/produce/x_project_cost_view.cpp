// The cost settings of one project.
#include "ui/view/produce/x_project_cost_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/produce/x_currency_cost_service.h"
#include "api_cpp/service/produce/x_project_cost_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/produce/x_cost_view_pattern.h"
#include "x_application.h"
#include <QGridLayout>

using qav::core::XFormatTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::produce::XCurrencyCostEntity;
using qav::entity::produce::XProjectCostEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// A null project is accepted here and gives the view an empty id; InitUiAndData then refuses it.
// Nothing is loaded or built yet, so the tables and lists stay empty until InitUiAndData has run.
XProjectCostView::XProjectCostView(qav::entity::customer::XProjectEntity* project, QWidget* parent)
    : XBaseView(6, project ? project->GetId() : QString(), parent), project_(project)
{
    SetHelpType(80);
    SetSavePrivilegesTypeList({11});
}

// The settings made by Setting are freed here with the loaded ones, since both sit in settings_.
// The tables are left to Qt, which deletes the view's child widgets after this body.
XProjectCostView::~XProjectCostView()
{
    qDeleteAll(settings_);
    qDeleteAll(items_);
    qDeleteAll(series_);
    delete project_;
}

// Row appends its five units in the order of these five columns, so a column added, removed or
// moved here needs the same change there. The columns for is_open and value carry a property name,
// which PropertyChange passes on with the changed value.
XEnhanceTableWidget* XProjectCostView::NewTable(const QString& caption)
{
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(890) + QStringLiteral("/") + XLanguage::Tr(52), 1),
        XTableColumn(XLanguage::Tr(257), QStringLiteral("is_open"), 1.0),
        XTableColumn(XLanguage::Tr(73), QStringLiteral("value"), 1, -99999999.0, 99999999.0),
        XTableColumn(XLanguage::Tr(868), 1), XTableColumn(XLanguage::Tr(46), 3)};
    auto* table = new XEnhanceTableWidget(this, caption, columns, true, false, false, true);
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XProjectCostView::PropertyChange);
    return table;
}

// Looks among the settings already held before making one, so asking twice for the same item and
// series gives the same object. The project-wide search compares the item alone and ignores the
// series. It relies on InitUiAndData asking project-wide for items other than XCCE_AREA and per
// series for XCCE_AREA items.
XProjectCostEntity* XProjectCostView::Setting(const XCurrencyCostEntity* item, const QString& seriesId,
                                              QList<XProjectCostEntity*>& created)
{
    XProjectCostEntity* setting =
        seriesId.isEmpty()
            ? qav::core::XBeanTool::GetEntityByProperty(settings_, QStringLiteral("currency_cost_id"),
                                                        QVariant(item->GetId()))
            : qav::core::XBeanTool::GetEntityByProperty(settings_, QStringLiteral("series_id"), QVariant(seriesId),
                                                        QStringLiteral("currency_cost_id"), QVariant(item->GetId()));
    if (setting)
        return setting;
    // A new setting starts with the amount of the general item, so the project shows the general
    // value until someone changes it.
    setting = seriesId.isEmpty() ? new XProjectCostEntity(item->GetId(), project_->GetId(), item->GetValue())
                                 : new XProjectCostEntity(item->GetId(), project_->GetId(), seriesId, item->GetValue());
    // Both lists get the same pointer: settings_ owns the object and makes it findable for later
    // calls, while created merely notes what InitUiAndData has to write.
    settings_ << setting;
    created << setting;
    return setting;
}

// The row takes the id of the setting, not of the item, because that is the id PropertyChange
// looks up in settings_. The first cell joins the item's name with its general amount, so it can
// be compared with the project's own amount in the third cell.
XTableRow* XProjectCostView::Row(const XProjectCostEntity* setting, const XCurrencyCostEntity* item, int number) const
{
    auto* row = new XTableRow(setting->GetId(), number);
    row->AppendUnit(new XTableUnit(item->GetName() + QStringLiteral("/") + XFormatTool::FormatMoney(item->GetValue()),
                                   false));
    row->AppendUnit(new XTableUnit(setting->GetIsOpen(), true));
    row->AppendUnit(new XTableUnit(setting->GetValue(), true));
    row->AppendUnit(new XTableUnit(QVariant(item->GetType()), XCostViewPattern::GetPricingUnitMap(), false, false));
    row->AppendUnit(new XTableUnit(item->GetRemark(), false));
    return row;
}

// The project's unit price of the series stands first and the unit price of the series itself
// follows in round brackets. The text is put together once, when the table is made, and does not
// follow later price changes.
QString XProjectCostView::SeriesCaption(const XSeriesEntity* series) const
{
    return XLanguage::Tr(821) + QStringLiteral("[") + series->GetName() + QStringLiteral(",") + XLanguage::Tr(867)
           + XFormatTool::FormatMoney(series->GetProjectUnitPrice()) + QStringLiteral("(")
           + XFormatTool::FormatMoney(series->GetUnitPrice()) + QStringLiteral(")") + XLanguage::Tr(900)
           + QStringLiteral("/") + XLanguage::Tr(271) + QStringLiteral("]");
}

// Loads the series, cost items and settings, then builds one project table and one table per
// series, making missing settings on the way through Setting. A false return comes before the
// layout and tables exist, so their getters still give null; whatever was loaded by then is freed
// by the destructor.
bool XProjectCostView::InitUiAndData(XInfo& info)
{
    if (!project_) {
        info.Append(10064);
        return false;
    }
    // The application's current enterprise takes precedence; the enterprise id of the project
    // serves when none is set.
    const QString enterpriseId =
        qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : project_->GetEnterpriseId();
    series_ = qav::service::doorwindow::XSeriesService::GetService().GetSeriesByProject(project_->GetId(), false, true);
    SetTitle(XLanguage::Tr(887) + QStringLiteral("[") + project_->GetName() + QStringLiteral("]"));
    const QString key = qav::core::XBaseEntity::GetNewId();
    // The settings are loaded after the items and not at all when the items fail. Both lists must
    // be complete before the first call of Setting, which would otherwise take a stored setting
    // for a missing one and make a second.
    if (!XCostViewPattern::Load(qav::service::produce::XCurrencyCostService::GetService(),
                                QStringLiteral("enterprise_id"), QVariant(enterpriseId), QStringLiteral("type"), items_,
                                info)
        || !XCostViewPattern::Load(qav::service::produce::XProjectCostService::GetService(),
                                   QStringLiteral("project_id"), QVariant(project_->GetId()), QString(), settings_,
                                   info)) {
        // The progress is ended on this failure as well, under the key a successful run would use.
        emit SendInitProgress(key, GetTitle(), 100);
        return false;
    }
    emit SendInitProgress(key, GetTitle(), 20);

    layout_ = new QGridLayout(this);
    projectTable_ = NewTable(XLanguage::Tr(865));
    layout_->addWidget(projectTable_, 0, 0, 1, 2);
    QList<XProjectCostEntity*> created;
    QList<XTableRow*> projectRows;
    for (const XCurrencyCostEntity* item : items_) {
        // Items priced by area are left to the series tables. Numbering by the rows gathered so
        // far leaves no gaps: if the second of three items is skipped, the other two are numbered
        // 1 and 2.
        if (item->GetType() != qav::core::XCCE_AREA)
            projectRows << Row(Setting(item, QString(), created), item, projectRows.size() + 1);
    }
    projectTable_->Refresh(projectRows);
    for (int n = 0; n < series_.size(); ++n) {
        const XSeriesEntity* series = series_.at(n);
        XEnhanceTableWidget* table = NewTable(SeriesCaption(series));
        // Row 0 belongs to the project table, which spans both columns; the series tables fill the
        // rows below in pairs. Series 0 goes to row 1, column 0, series 1 to row 1, column 1, and
        // series 2 to row 2, column 0.
        layout_->addWidget(table, n / 2 + 1, n % 2);
        seriesTables_ << table;
        QList<XTableRow*> rows;
        for (int i = 0; i < items_.size(); ++i) {
            const XCurrencyCostEntity* item = items_.at(i);
            if (item->GetType() == qav::core::XCCE_AREA)
                rows << Row(Setting(item, series->GetId(), created), item, i + 1);
        }
        table->Refresh(rows);
    }
    // The settings made now are written at once when the user may save; else they wait, shown and
    // editable, for the next save.
    if (!created.isEmpty() && GetIsSavePrivileges()) {
        // The write reports into an info of its own. If it fails, the user gets the message, but
        // the view still opens and returns true with the settings in place.
        XInfo written;
        QList<qav::core::XBaseEntity*> entities;
        // The pointers are copied one by one because a list of derived pointers does not convert
        // to a list of base pointers.
        for (XProjectCostEntity* setting : created)
            entities << setting;
        if (!XCostViewPattern::SaveUnit(entities, written)) {
            written.SetError();
            emit SendCommandMsg(written);
        }
    }
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// The entity id is that of a setting, as Row put it into the table, so it can be looked up in
// settings_ directly.
void XProjectCostView::PropertyChange(const QString& entityId, const QString& property, const QVariant& value)
{
    XCostViewPattern::PropertyChange(*this, settings_, entityId, property, value);
}

// The save of the base class follows only when the settings were saved, so a failed save does not
// pass for a finished one.
void XProjectCostView::Save()
{
    if (XCostViewPattern::SaveList(*this, usersLogService, settings_))
        XBaseView::Save();
}

} // namespace qav::ui::view
