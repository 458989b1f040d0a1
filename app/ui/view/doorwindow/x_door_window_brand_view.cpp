// The door/window brands of the enterprise.
#include "ui/view/doorwindow/x_door_window_brand_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/other/x_language.h"
#include "ui/view/x_entity_list_edit.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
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
using qav::service::doorwindow::XDoorWindowBrandService;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// The application's current enterprise wins; the view's own enterprise id is the fallback when
// none is set. Loading the list and creating a brand both go through here, so a new brand belongs
// to the enterprise whose brands are on screen.
QString CurrentEnterpriseId(const XBaseView& view)
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : view.GetEnterpriseId();
}

} // namespace

XDoorWindowBrandView::XDoorWindowBrandView(QWidget* parent)
    : XBaseView(302, parent), brandService(&XDoorWindowBrandService::GetService())
{
    SetHelpType(60);
    SetSavePrivilegesTypeList({304});
}

// The view owns the brands it loaded and those it added, including the ones marked as deleted,
// which stay in the list until here.
XDoorWindowBrandView::~XDoorWindowBrandView() { qDeleteAll(brandEntityList); }

bool XDoorWindowBrandView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(234));
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(taskId, GetTitle(), 20);
    mainLayout = new QHBoxLayout(this);
    brandTable = new XEnhanceTableWidget(this, XLanguage::Tr(234),
                                         {XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 1.0, 0, 50),
                                          XTableColumn(XLanguage::Tr(1018), 1.0), XTableColumn(XLanguage::Tr(42), 2.0)},
                                         true, true, true, QList<QString>(), {}, true);
    mainLayout->addWidget(brandTable);
    connect(brandTable, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange),
            this, &XDoorWindowBrandView::PropertyChange);
    connect(brandTable, &XEnhanceTableWidget::SendPaging, this, &XDoorWindowBrandView::Paging);
    connect(brandTable, &XEnhanceTableWidget::AddBtnClick, this, &XDoorWindowBrandView::Add);
    connect(brandTable, &XEnhanceTableWidget::DelBtnClick, this, &XDoorWindowBrandView::Del);
    // The list has to be loaded before the first Paging, which builds its rows from memory and
    // needs the table made above. Paging itself never reads the database.
    brandEntityList = brandService->GetAllEntity(CurrentEnterpriseId(*this));
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

void XDoorWindowBrandView::Paging()
{
    QList<XTableRow*> rows;
    // Row numbers are positions in the whole list, so a brand marked for deletion leaves a gap:
    // with the second of three marked, the rows read 1 and 3.
    for (int i = 0; i < brandEntityList.size(); ++i) {
        const XDoorWindowBrandEntity* brand = brandEntityList.at(i);
        if (brand->GetIsDelEntityState())
            continue;
        auto* row = new XTableRow(brand->GetId(), i + 1);
        // The flag marks the cell as editable: the name can be typed over, while the series count
        // and creation time are only shown.
        row->AppendUnit(new XTableUnit(brand->GetName(), true));
        row->AppendUnit(new XTableUnit(brand->GetSeriesCount(), false));
        row->AppendUnit(new XTableUnit(brand->GetCreatetime(), false));
        rows << row;
    }
    brandTable->Refresh(rows);
}

void XDoorWindowBrandView::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    ApplyRowEdit(*this, brandEntityList, id, property, value);
}

void XDoorWindowBrandView::Add()
{
    auto* brand = new XDoorWindowBrandEntity(CurrentEnterpriseId(*this));
    brand->UpdateCreatetime();
    AddAndStore(brandEntityList, brand, true);
    Paging();
}

// Deletion is all or nothing for the selected ids. The brands are only marked here and disappear
// from the table at the next Paging; Save writes the deletion.
void XDoorWindowBrandView::Del(const QList<QVariant>& ids)
{
    if (ids.isEmpty())
        return;
    // A brand that series still name is kept: deleting it would leave those series pointing at nothing.
    XInfo info;
    const QList<int> counts = brandService->GetSeriesCount(ids, info);
    // When the count cannot be read, nothing is marked, because it is then unknown whether series
    // still use the brands.
    if (!info.GetIsFunResult()) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // The counts of the whole selection are added up. With counts 2, 0 and 1 the sum is 3, so all
    // three brands stay, even the unused one, and the message names 3 series.
    int used = 0;
    for (int count : counts)
        used += count;
    if (used > 0) {
        XInfo refused(QStringLiteral("实例品牌正在被%1个系列使用，不能删除").arg(used));
        refused.SetError();
        emit SendCommandMsg(refused);
        return;
    }
    for (XDoorWindowBrandEntity* brand : brandEntityList) {
        if (ids.contains(QVariant(brand->GetId())))
            brand->SetEntityDel();
    }
    Changed();
    Paging();
}

// The cache is refreshed before the base class's Save, which runs only when every brand was
// stored; after a partial failure the view therefore does not go through the normal end of a save.
void XDoorWindowBrandView::Save()
{
    const bool saved = SaveEachLogged(*this, brandEntityList, usersLogService);
    // Brands saved before a failure stay saved, so the cache follows the database either way.
    RefreshEnterpriseCache();
    if (saved)
        XBaseView::Save();
}

void XDoorWindowBrandView::RefreshEnterpriseCache()
{
    // Without a current enterprise there is no cached list to replace.
    qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise)
        return;
    qav::core::XResult<XDoorWindowBrandEntity> stored;
    brandService->GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()), stored);
    if (!stored.isResult) {
        stored.info.SetError();
        emit SendCommandMsg(stored.info);
        return;
    }
    // The swap leaves the result's own list empty, so the brands are handed to the enterprise
    // alone. They are freshly read objects, separate from the ones this view owns and edits.
    QList<XDoorWindowBrandEntity*> brands;
    brands.swap(stored.list);
    enterprise->SetDoorWindowBrandList(brands);
}

} // namespace qav::ui::view
