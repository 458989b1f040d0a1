// Chooser of one material or several out of an enterprise's catalogue in memory.
#include "api_cpp/ui/dialog/x_select_material_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_image_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_ui_config_type.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/dialog/x_chooser_kit.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using namespace qav::ui::custom;
using namespace qav::entity::material;
using qav::core::XBeanTool;
using qav::core::XLanguage;

const QString XSelectMaterialDialog::EMPTY_HINT =
    QStringLiteral("还没有物品可选：物品在 资源 → 物品 中添加；用户中心 → 初始化 可再导入入门物品。");

// Copies the ids chosen beforehand, so the caller's list does not change with the ticks. The
// enterprise may be null, which gives an empty table under the hint.
XSelectMaterialDialog::XSelectMaterialDialog(qav::entity::customer::XEnterpriseEntity* enterprise, bool isMulti,
                                             bool isPicture, const QList<QVariant>& selectedIds, QWidget* parent)
    : XBaseDialog(parent), enterprise(enterprise), isMulti(isMulti), isPicture(isPicture), selectedIdList(selectedIds)
{
    resize(800, 400);
    setWindowTitle(XLanguage::Tr(628));
    layout = new QVBoxLayout(this);
    // The columns are name, code, type, brand, picture and unit. Paging appends six units in this
    // order, so both places have to change together.
    QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(104), 2.0)};
    columns << XChooserKit::CaptionColumns({120, 47, 131});
    // A picture in this column is shown at 20 × 20 pixels.
    columns << XTableColumn(XLanguage::Tr(615), QString(), QVariant(20), QVariant(20));
    columns << XTableColumn(XLanguage::Tr(378));
    // Rows carry a choose button only in single mode. In multiple mode the check boxes and the OK
    // button take its place.
    const QList<QString> buttons = isMulti ? QList<QString>() : QList<QString>{XLanguage::Tr(23)};
    table = XChooserKit::CreateTable(
        this, layout, XLanguage::Tr(299), columns, true, buttons, {XChooserKit::TextScreen(105, QStringLiteral("name"))},
        PagingBtnStyle(uiConfigService->GetIntVal(qav::core::UC_DisplayStylePagingButtonsTables)),
        PagingBtnForm(uiConfigService->GetIntVal(qav::core::UC_GroupingStylePagingButtonsTables)));
    table->OpenImageLabelEnterShow(QSize(300, 200));
    if (!enterprise || enterprise->GetMaterialList().isEmpty()) {
        // An empty list without a word leaves a new user guessing where materials come from.
        emptyHint = new QLabel(EMPTY_HINT, this);
        emptyHint->setWordWrap(true);
        // CreateTable has already been given the layout, so index 0 puts the hint above the table.
        layout->insertWidget(0, emptyHint);
    }
    connect(table, &XEnhanceTableWidget::SendPaging, this, &XSelectMaterialDialog::Paging);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XSelectMaterialDialog::OnOperationBtnClicked);
    bottomLayout = XChooserKit::CreateBottomRow(layout, spacer);
    if (isMulti) {
        table->SetIsShowCheckBox(true);
        connect(table, &XEnhanceTableWidget::SendMultChanged, this, &XSelectMaterialDialog::OnMultChanged);
        yesBtn = XChooserKit::AddButton(this, bottomLayout, 15);
        connect(yesBtn, &QPushButton::clicked, this, &XSelectMaterialDialog::YesBtnClicked);
    }
    noBtn = XChooserKit::AddButton(this, bottomLayout, 16);
    connect(noBtn, &QPushButton::clicked, this, &XSelectMaterialDialog::NoBtnClicked);
    // Fills the table before the dialog is first shown, so GetTable() has rows even for a caller
    // that never shows it. showEvent fills it again on opening.
    Paging();
}

XSelectMaterialDialog::~XSelectMaterialDialog() = default;

void XSelectMaterialDialog::showEvent(QShowEvent* event)
{
    XBaseDialog::showEvent(event);
    // Rows are rebuilt from the enterprise's current list, and the ticks come back because Paging
    // reads them from selectedIdList.
    Paging();
}

// An empty text matches every material, since QString::contains is true for it. The enterprise
// must not be null here, because the type is looked up in it once the material's own fields fail;
// Paging returns earlier in that case.
bool XSelectMaterialDialog::GetIsMatch(XMaterialEntity* material, const QString& text) const
{
    if (material->GetName().contains(text) || material->GetCode().contains(text) || material->GetRemark().contains(text))
        return true;
    const XMaterialTypeEntity* type = enterprise->GetMaterialTypeById(material->GetTypeId());
    // A material whose type is not found simply does not match.
    return type && (type->GetTitle().contains(text) || type->GetName().contains(text) || type->GetRemark().contains(text));
}

void XSelectMaterialDialog::Paging()
{
    QList<XTableRow*> rows;
    if (!enterprise) {
        // Refreshing with no rows replaces whatever the table showed before.
        table->Refresh(rows);
        return;
    }
    // The one screen searches six fields: the condition's name and operator do not matter.
    const auto filter = [this](XMaterialEntity* material, const QString&, const QVariant& value) {
        return GetIsMatch(material, value.toString());
    };
    qav::core::XPage& page = table->GetPage();
    const QList<XMaterialEntity*> materials = XBeanTool::PagingQuery<XMaterialEntity>(
        table->GetQueryObject(), page, enterprise->GetMaterialList(), filter);
    // Images are requested only for materials of this page whose list is still empty. The entities
    // belong to the enterprise, so images once loaded into them are reused when the user returns
    // to the page.
    QList<XMaterialEntity*> withoutImages;
    for (XMaterialEntity* material : materials) {
        if (material->GetMaterialImageList().isEmpty())
            withoutImages << material;
    }
    // When all materials on the page have their images, the service is not called at all.
    if (!withoutImages.isEmpty())
        qav::service::material::XMaterialService::GetService().QueryParam(
            withoutImages, XBeanTool::InitLoadMap({QStringLiteral("mi"), isPicture ? QStringLiteral("min") : QString()}));
    for (int i = 0; i < materials.size(); ++i) {
        XMaterialEntity* material = materials.at(i);
        // Type and brand are looked up by id and may both be missing; the cells that depend on
        // them then stay empty.
        XMaterialTypeEntity* type = enterprise->GetMaterialTypeById(material->GetTypeId());
        XMaterialBrandEntity* brand = enterprise->GetMaterialBrandById(material->GetBrandId());
        auto* row = new XTableRow(material->GetId(), i + page.GetFirstResultNum() + 1);
        // The tick is taken from selectedIdList and not from the old row, since rows are created
        // anew on each refresh. This is how choices survive a change of page.
        if (selectedIdList.contains(QVariant(material->GetId())))
            row->SetIsSelected(true);
        row->AppendUnit(material->GetName())
            .AppendUnit(material->GetCode())
            .AppendUnit(type ? type->GetName() : QString())
            .AppendUnit(brand ? brand->GetName() : QString());
        const QList<XMaterialImageEntity*>& images = material->GetMaterialImageList();
        // Only the first image is shown. A material without one still gets an empty unit, as
        // otherwise its unit text would slide into the picture column.
        if (images.isEmpty())
            row->AppendUnit(QString());
        else
            row->AppendUnit(new XTableUnit(QVariant::fromValue(images.first()->GetPixmap()), false));
        row->AppendUnit(type ? material->GetStrExtendUnit(type) : QString());
        rows << row;
    }
    table->Refresh(rows);
}

// The ids were already collected by OnMultChanged at each tick, so only the result has to be set.
void XSelectMaterialDialog::YesBtnClicked(bool) { done(1); }

// Ticks made so far stay in selectedIdList; result 0 is what tells the caller that the choice was
// cancelled.
void XSelectMaterialDialog::NoBtnClicked(bool) { done(0); }

void XSelectMaterialDialog::OnOperationBtnClicked(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (btnName != XLanguage::Tr(23) || strEntityIdList.isEmpty())
        return;
    // Replaces the whole list, including ids passed to the constructor: starting with "a" and "b",
    // a click on the row of "c" leaves only "c".
    selectedIdList = {strEntityIdList.first()};
    done(1);
}

void XSelectMaterialDialog::OnMultChanged(Qt::CheckState state, const QList<QVariant>& idList)
{
    // Changes just the ids it is given, so choices on other pages are kept. Ticking "c" turns "a",
    // "b" into "a", "b", "c". A state other than Checked removes the id, and removeAll drops
    // repeated entries too, so one untick is enough.
    for (const QVariant& id : idList) {
        if (state == Qt::Checked)
            selectedIdList.append(id);
        else
            selectedIdList.removeAll(id);
    }
}

} // namespace qav::ui::dialog
