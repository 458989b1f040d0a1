// Chooser of a material type, optionally of one material kind.
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/ui/dialog/x_chooser_kit.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include <QPushButton>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using namespace qav::ui::custom;
using qav::core::XLanguage;
using qav::entity::material::XMaterialTypeEntity;

namespace {
// Filters, pages and shows a list of material types that the caller passes in. The constructor
// builds the table, puts the optional kind condition into the table's query object and then calls
// Paging, which runs that query over typeList and rebuilds the rows. Later page requests come back
// to Paging through SendPaging. A row button leads to OperationBtn, which stores the row's id in
// selectedId before it closes the dialog or emits the signal.
constexpr int EVERY_KIND = 4;
}

XSelectMaterialTypeDialog::XSelectMaterialTypeDialog(const QList<XMaterialTypeEntity*>& types, int kind,
                                                     QWidget* parent)
    : XBaseDialog(parent)
    , selectedId(qav::core::NULL_STRING)
    , typeList(types)
    , materialTypeService(&qav::service::material::XMaterialTypeService::GetService())
{
    resize(600, 400);
    setWindowTitle(XLanguage::Tr(1059));
    layout = new QVBoxLayout(this);
    table = XChooserKit::CreateTable(this, layout, XLanguage::Tr(237), XChooserKit::CaptionColumns({254, 561, 120, 46}),
                                     true, {XLanguage::Tr(23)},
                                     {XChooserKit::TextScreen(254, QStringLiteral("title")),
                                      XChooserKit::TextScreen(120, QStringLiteral("name"))});
    connect(table, &XEnhanceTableWidget::SendPaging, this, &XSelectMaterialTypeDialog::Paging);
    connect(table, &XEnhanceTableWidget::OperationBtnClicked, this, &XSelectMaterialTypeDialog::OperationBtn);
    // Keyed by the value of GetType. Paging reads this map for the second column, so it must be
    // filled before the first Paging call.
    kindCaptions = {{0, XLanguage::Tr(121)}, {1, XLanguage::Tr(122)}, {2, XLanguage::Tr(1161)}, {3, XLanguage::Tr(1162)}};
    // Set before the first Paging call so that the first page is already filtered. Kind 1 asks for
    // type equal to 1; kind 4 adds no condition.
    if (kind != EVERY_KIND)
        table->GetQueryObject().AppendParam(
            qav::core::XQueryParam(QStringLiteral("type"), qav::core::XQPO_EQUAL, QVariant(int(kind)), true));
    bottomLayout = XChooserKit::CreateBottomRow(layout, spacer);
    cancelBtn = XChooserKit::AddButton(this, bottomLayout, 16);
    connect(cancelBtn, &QPushButton::clicked, this, &XSelectMaterialTypeDialog::NoBtnClicked);
    Paging();
}

XSelectMaterialTypeDialog::~XSelectMaterialTypeDialog() = default;

void XSelectMaterialTypeDialog::NoBtnClicked(bool) { done(0); }

void XSelectMaterialTypeDialog::Paging()
{
    qav::core::XPage& page = table->GetPage();
    const QList<XMaterialTypeEntity*> types =
        qav::core::XBeanTool::PagingQuery<XMaterialTypeEntity>(table->GetQueryObject(), page, typeList);
    QList<XTableRow*> rows;
    for (int i = 0; i < types.size(); ++i) {
        XMaterialTypeEntity* type = types.at(i);
        // Row numbers run on across pages: with a first result number of 20, the first row shows
        // 21.
        auto* row = new XTableRow(type->GetId(), i + page.GetFirstResultNum() + 1);
        // The units follow the caption order 254, 561, 120, 46. A type value outside 0 to 3 gets
        // an empty kind text.
        row->AppendUnit(type->GetTitle())
            .AppendUnit(kindCaptions.value(type->GetType()))
            .AppendUnit(type->GetName())
            .AppendUnit(type->GetRemark());
        rows << row;
    }
    table->Refresh(rows);
}

void XSelectMaterialTypeDialog::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty() || btnName != XLanguage::Tr(23))
        return;
    selectedId = strEntityIdList.first().toString();
    if (isMulti)
        emit SendSelectedMaterialTypeId(selectedId);
    else
        done(1);
}

} // namespace qav::ui::dialog
