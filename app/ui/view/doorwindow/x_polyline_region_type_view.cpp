// The region types of the enterprise.
#include "ui/view/doorwindow/x_polyline_region_type_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/dialog/doorwindow/x_region_type_image_dialog.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QLabel>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XPolylineRegionTypeEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Gives an empty string while no enterprise is set, so loading and adding can call it without
// testing the pointer themselves.
QString EnterpriseId()
{
    return qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
}
} // namespace

// Only settings are made here. The widgets and the list of region types come with InitUiAndData,
// so table_ must not be used before that has run.
XPolylineRegionTypeView::XPolylineRegionTypeView(QWidget* parent)
    : XBaseView(327, parent), service_(qav::service::doorwindow::XPolylineRegionTypeService::GetService())
{
    SetHelpType(63);
    SetSavePrivilegesTypeList({618});
}

// The view owns the entities in regionTypes_, including those Del has marked, which stay in the
// list until here or the next load.
XPolylineRegionTypeView::~XPolylineRegionTypeView() { qDeleteAll(regionTypes_); }

// The keys QueryParam is given for the pictures. Operation and Save share them, so the
// enterprise's region types are refreshed the same way on both paths; client type 2 names a second
// key, "prtin".
QMap<QString, QVariant> XPolylineRegionTypeView::PictureKeys() const
{
    return GetClientType() == 2 ? qav::core::XBeanTool::InitLoadMap({QStringLiteral("prti"), QStringLiteral("prtin")})
                                : qav::core::XBeanTool::InitLoadMap({QStringLiteral("prti"), QString()});
}

bool XPolylineRegionTypeView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    emit SendGetIsPrivileges({305}, mayEditPictures_);
    // Frees the entities of an earlier load before the list is overwritten, since nothing else
    // would delete them.
    qDeleteAll(regionTypes_);
    regionTypes_ = service_.GetAll(QStringLiteral("enterprise_id"), EnterpriseId());
    SetTitle(XLanguage::Tr({95, 1273, 47, 140}));
    // One key ties the 20 and the 100 progress report to the same task.
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    layout_ = new QVBoxLayout(this);
    // A negative size means the limit is not known yet, and the hint says so; a size of 4096 is
    // shown as 4096*4096.
    const int size = qav::X_APPLICATION.GetMaxTextureSize();
    QString hint = size < 0 ? QStringLiteral("设备允许的最大图片尺寸：未初始化，请打开[模型编辑视图]将自动初始化。")
                            : QStringLiteral("设备允许的最大图片尺寸：") + QString::number(size) + QStringLiteral("*")
                                  + QString::number(size) + QStringLiteral("。");
    hint += QStringLiteral("图片尺寸需要满足2的幂次方，否则系统将自动绽放，这可能会导致性能问题。");
    hint_ = new QLabel(hint, this);
    layout_->addWidget(hint_);
    // The order of the columns must match the order in which Paging appends its units: name, then
    // code.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 1.0, 1, 50),
                                      XTableColumn(XLanguage::Tr(120), QStringLiteral("code"), 1.0, 1, 50)};
    table_ = new qav::ui::custom::XEnhanceTableWidget(this, XLanguage::Tr({1273, 47}), columns, true, true, true,
                                                      QList<QString>{XLanguage::Tr(615)},
                                                      QList<qav::ui::custom::XTableScreen>(), true);
    layout_->addWidget(table_);
    connect(table_,
            qOverload<const QString&, const QString&, const QVariant&>(&qav::ui::custom::XEnhanceTableWidget::SendChange),
            this, &XPolylineRegionTypeView::PropertyChange);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XPolylineRegionTypeView::Paging);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::AddBtnClick, this, &XPolylineRegionTypeView::Add);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::DelBtnClick, this, &XPolylineRegionTypeView::Del);
    connect(table_, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this,
            &XPolylineRegionTypeView::Operation);
    // The first fill takes the same path as every later refresh and needs table_ to exist.
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XPolylineRegionTypeView::Paging()
{
    QList<XTableRow*> rows;
    // The row number counts positions in regionTypes_, deleted entries included: with the second
    // of three deleted, the remaining rows get 1 and 3.
    for (int i = 0; i < regionTypes_.size(); ++i) {
        XPolylineRegionTypeEntity* regionType = regionTypes_.at(i);
        // Deleted entries are only hidden. They remain in the list, which Save passes on whole.
        if (regionType->GetIsDelEntityState())
            continue;
        auto* row = new XTableRow(regionType->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(regionType->GetName(), true));
        row->AppendUnit(new XTableUnit(regionType->GetCode(), true));
        rows << row;
    }
    // Also called with no rows, so that deleting the last region type refreshes the table too.
    table_->Refresh(rows);
}

void XPolylineRegionTypeView::PropertyChange(const QString& entityId, const QString& propertyName,
                                             const QVariant& value)
{
    // No Paging afterwards, unlike Add and Del, because an edited cell leaves the set of rows as
    // it was.
    ApplyRowEdit(*this, regionTypes_, entityId, propertyName, value);
}

void XPolylineRegionTypeView::Add()
{
    // Starts with an empty name and code, to be typed into the new row that Paging then shows.
    AddAndStore(regionTypes_, new XPolylineRegionTypeEntity(EnterpriseId(), QString(), QString()));
    Paging();
}

void XPolylineRegionTypeView::Del(const QList<QVariant>& entityIdList)
{
    // Marks the entities instead of removing them, so pointers into the list stay valid; ids
    // without a match are ignored.
    for (XPolylineRegionTypeEntity* regionType : regionTypes_)
        if (entityIdList.contains(QVariant(regionType->GetId())))
            regionType->SetEntityDel();
    Changed();
    Paging();
}

void XPolylineRegionTypeView::Operation(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    // The button is recognised by its caption, which must be the same translation the table was
    // built with. Of several selected rows only the first is used.
    if (btnName != XLanguage::Tr(615) || strEntityIdList.isEmpty())
        return;
    XPolylineRegionTypeEntity* regionType = qav::core::XBeanTool::GetEntityById(regionTypes_, strEntityIdList.first());
    if (!regionType)
        return;
    qav::ui::dialog::XRegionTypeImageDialog dialog(GetClientType(), GetEnterpriseId(), mayEditPictures_, regionType,
                                                   nullptr);
    connect(&dialog, &qav::ui::dialog::XRegionTypeImageDialog::SendCommandInfo, this, &XBaseView::SendCommandMsg);
    qav::ui::custom::XModalHook::Exec(&dialog);
    // The drawing views' copy of this region type takes the new picture.
    if (!qav::X_APPLICATION.enterprise)
        return;
    // The enterprise holds its own objects, so they are matched by id and not by pointer. This
    // runs however the dialog was closed.
    for (XPolylineRegionTypeEntity* listed : qav::X_APPLICATION.enterprise->GetRegionTypeList())
        if (listed->GetId() == regionType->GetId())
            service_.QueryParam({listed}, PictureKeys());
}

void XPolylineRegionTypeView::Save()
{
    // On failure the enterprise keeps its present list and the base class's Save is not reached.
    if (!SaveEachLogged(*this, regionTypes_, usersLogService))
        return;
    // Loads separate objects for the enterprise. Handing it regionTypes_ would leave it with
    // dangling pointers once this view is destroyed.
    QList<XPolylineRegionTypeEntity*> fresh = service_.GetAll(QStringLiteral("enterprise_id"), GetEnterpriseId());
    service_.QueryParam(fresh, PictureKeys());
    // The enterprise takes the fresh list if there is one; otherwise nobody would hold these
    // entities, so they are deleted at once.
    if (qav::X_APPLICATION.enterprise)
        qav::X_APPLICATION.enterprise->SetRegionTypeList(fresh);
    else
        qDeleteAll(fresh);
    XBaseView::Save();
}

} // namespace qav::ui::view
