// The series of the enterprise.
#include "ui/view/doorwindow/x_series_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/other/x_language.h"
#include "ui/view/x_entity_list_edit.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/service/x_result.h"
#include "x_application.h"
#include <QHBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XDoorWindowBrandEntity;
using qav::entity::doorwindow::XSeriesEntity;
using qav::service::doorwindow::XSeriesService;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// Runs the table of series: loading fills seriesList and brandList, Paging turns them into rows,
// and the table's signals lead back to the slots that edit, add, delete or open. The lists are the
// one state these methods share; after a change to which series exist, Paging draws the table
// again from them. Deleting just marks a series, so it stays in the list until the save. Save
// writes the list and then has the enterprise's own copy read anew. The enterprise id comes from
// the application's current enterprise, or from the view when there is none.
QString CurrentEnterpriseId(const XBaseView& view)
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : view.GetEnterpriseId();
}

// The narrow columns' width, a single-precision constant as the table has always used.
constexpr float NARROW_RATIO = 0.8f;

} // namespace

XSeriesView::XSeriesView(QWidget* parent) : XBaseView(301, parent), seriesService(&XSeriesService::GetService())
{
    SetHelpType(62);
    SetSavePrivilegesTypeList({302});
}

// The view owns the entities in both lists. The rows were built from their ids and values, and the
// table itself is a child widget that Qt frees afterwards.
XSeriesView::~XSeriesView()
{
    qDeleteAll(seriesList);
    qDeleteAll(brandList);
}

bool XSeriesView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr({557, 140}));
    // The same task id goes with the report at 20 and the one at 100, which ties the two to one
    // progress entry.
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(taskId, GetTitle(), 20);
    mainLayout = new QHBoxLayout(this);
    // The six columns stand in the order in which Paging appends its units, so a column added or
    // moved here needs the same change there. The property names given here come back in
    // PropertyChange.
    seriesTable = new XEnhanceTableWidget(
        this, XLanguage::Tr(587),
        {XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 1.5, 1, 50),
         XTableColumn(XLanguage::Tr(235), QStringLiteral("brand_id"), 1.0),
         XTableColumn(XLanguage::Tr(187), static_cast<double>(NARROW_RATIO)),
         XTableColumn(XLanguage::Tr(867), QStringLiteral("unit_price"), static_cast<double>(NARROW_RATIO), 0, 99999999),
         XTableColumn(XLanguage::Tr(42), 1.5), XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2.0, 0, 200)},
        true, true, true, QList<QString>{XLanguage::Tr(20)}, {}, true);
    mainLayout->addWidget(seriesTable);
    connect(seriesTable, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange),
            this, &XSeriesView::PropertyChange);
    connect(seriesTable, &XEnhanceTableWidget::SendPaging, this, &XSeriesView::Paging);
    connect(seriesTable, &XEnhanceTableWidget::AddBtnClick, this, &XSeriesView::Add);
    connect(seriesTable, &XEnhanceTableWidget::DelBtnClick, this, &XSeriesView::Del);
    connect(seriesTable, &XEnhanceTableWidget::OperationBtnClicked, this, &XSeriesView::Operation);
    // Both lists have to be filled before Paging, which reads the series for the rows and the
    // brands for the choices in the brand column.
    LoadSeries();
    brandList = qav::service::doorwindow::XDoorWindowBrandService::GetService().GetAll(
        QStringLiteral("enterprise_id"), QVariant(CurrentEnterpriseId(*this)));
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

// Overwrites the list without freeing what it held, so a caller with a filled list deletes the
// entities first, as SubViewAskRefresh does.
void XSeriesView::LoadSeries()
{
    seriesList = seriesService->GetAllEntity(CurrentEnterpriseId(*this), {}, true, false);
}

// Builds all rows afresh from the lists, without reading the database, so unsaved edits stay
// visible.
void XSeriesView::Paging()
{
    QMap<QVariant, QString> brandOptions;
    for (const XDoorWindowBrandEntity* brand : brandList)
        brandOptions.insert(QVariant(brand->GetId()), brand->GetName());
    // A series without a brand stores NULL_STRING as its brand id; this entry gives that value a
    // caption in the choice list.
    brandOptions.insert(QVariant(qav::core::NULL_STRING), XLanguage::Tr(173));
    QList<XTableRow*> rows;
    for (int i = 0; i < seriesList.size(); ++i) {
        const XSeriesEntity* series = seriesList.at(i);
        // Series marked by Del remain in the list for the save but no longer show.
        if (series->GetIsDelEntityState())
            continue;
        auto* row = new XTableRow(series->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(series->GetName(), true));
        row->AppendUnit(new XTableUnit(QVariant(series->GetBrandId()), brandOptions, true, false));
        row->AppendUnit(new XTableUnit(QString::number(series->GetWindowTypeCount()), false));
        row->AppendUnit(new XTableUnit(series->GetUnitPrice(), true));
        row->AppendUnit(new XTableUnit(series->GetCreatetime(), false));
        row->AppendUnit(new XTableUnit(series->GetRemark(), true));
        rows << row;
    }
    seriesTable->Refresh(rows);
}

void XSeriesView::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    ApplyRowEdit(*this, seriesList, id, property, value);
}

void XSeriesView::Add()
{
    AddAndStore(seriesList, new XSeriesEntity(CurrentEnterpriseId(*this), qav::core::NULL_STRING, XLanguage::Tr(678)),
                true);
    Paging();
}

void XSeriesView::Del(const QList<QVariant>& ids)
{
    // Keeps just the ids that are in the list; unknown ids are dropped, and if none is left
    // nothing happens.
    QList<QVariant> held;
    for (const XSeriesEntity* series : seriesList)
        if (ids.contains(QVariant(series->GetId())))
            held << QVariant(series->GetId());
    if (held.isEmpty())
        return;
    // A series that window types still name is kept: deleting it would orphan them and the
    // door/window instances built on them.
    XInfo info;
    const QList<int> counts = seriesService->GetWindowTypeCount(held, info);
    if (!info.GetIsFunResult()) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // The selection is refused as a whole: with counts 2, 0 and 1 the sum is 3, and the series
    // with 0 is not deleted either.
    int used = 0;
    for (int count : counts)
        used += count;
    if (used > 0) {
        XInfo refused(QStringLiteral("系列中还有%1个模型，不能删除").arg(used));
        refused.SetError();
        emit SendCommandMsg(refused);
        return;
    }
    for (XSeriesEntity* series : seriesList)
        if (held.contains(QVariant(series->GetId())))
            series->SetEntityDel();
    Changed();
    Paging();
}

// Buttons are told apart by their caption, so the text compared must be the one given to the table
// in InitUiAndData. Of several ids the first is used.
void XSeriesView::Operation(const QString& text, const QList<QVariant>& ids)
{
    if (text != XLanguage::Tr(20) || ids.isEmpty())
        return;
    emit SendCommand(6, 305, {{QStringLiteral("curEntityId"), ids.first()}});
}

void XSeriesView::Save()
{
    const bool saved = SaveEachLogged(*this, seriesList, usersLogService);
    // The cache follows the database either way (a failed save stores none of the list).
    RefreshEnterpriseCache();
    if (saved)
        XBaseView::Save();
}

void XSeriesView::RefreshEnterpriseCache()
{
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise)
        return;
    qav::core::XResult<XSeriesEntity> stored;
    // Reads new objects instead of passing on seriesList, whose entities this view deletes.
    seriesService->GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()), stored);
    if (!stored.isResult) {
        stored.info.SetError();
        emit SendCommandMsg(stored.info);
        return;
    }
    // The swap empties the result's list, so the entities leave it before it goes out of scope.
    QList<XSeriesEntity*> series;
    series.swap(stored.list);
    enterprise->SetSeriesList(series);
}

void XSeriesView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    Q_UNUSED(params);
    // Answer 3 leaves the list and its unsaved edits untouched; any other answer goes on to drop
    // the entities and load them again.
    if (SaveMessageBox() == 3)
        return;
    // Closing is blocked, with a text to tell why, while the list is being replaced, and allowed
    // again once the table shows the new rows.
    SetIsClose(false);
    SetNotCloseInfo(XLanguage::Tr(1003));
    qDeleteAll(seriesList);
    seriesList.clear();
    LoadSeries();
    Paging();
    SetIsClose(true);
}

} // namespace qav::ui::view
