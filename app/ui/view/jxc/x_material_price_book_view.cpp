// The material price book of the enterprise.
#include "ui/view/jxc/x_material_price_book_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_entity.h"
#include "api_cpp/entity/jxc/x_procurement_inquiry_reply_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/jxc/x_procurement_inquiry_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QVBoxLayout>

using qav::core::XFormatTool;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// RowKey joins the id and the parameter text without a separator, and Operation cuts them apart at
// this length. The cut is right only while every material id has exactly 36 characters: for an id
// followed by "abc", left(36) gives the id and mid(36) gives "abc".
constexpr int ID_LENGTH = 36;

// A material without such a quote has a null reply and gets an empty cell, which keeps "no quote"
// apart from a quoted price of zero.
QString Price(const qav::entity::jxc::XProcurementInquiryReplyEntity* reply)
{
    return reply ? XFormatTool::FormatMoneyInt64(reply->GetMoneyInt64()) : QString();
}
} // namespace

XMaterialPriceBookView::XMaterialPriceBookView(QWidget* parent) : XBaseView(831, parent) {}

// The table is not deleted here because it was created with this view as its Qt parent. The two
// lists hold plain pointers and must be freed by hand.
XMaterialPriceBookView::~XMaterialPriceBookView()
{
    qDeleteAll(materials_);
    qDeleteAll(inquiries_);
}

// The parameter text is part of the key because one material can stand in several rows, one for
// each parameter group, so its id alone would not tell them apart.
QString XMaterialPriceBookView::RowKey(const XMaterialEntity* material)
{
    return material->GetId() + material->GetMaterialParam();
}

bool XMaterialPriceBookView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(QList<qav::core::XLanguageContentType>{104, 1346}));
    // One fresh id is sent with each progress report below, so that they all belong to the same
    // opening.
    const QString key = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(key, GetTitle(), 20);
    auto& service = qav::service::jxc::XProcurementInquiryService::GetService();
    // The order counts: the inquiries are read first, QueryParam then fills these same objects
    // with their detail records, and only after that can the prices be worked out from them.
    inquiries_ = service.GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()));
    service.QueryParam(inquiries_, qav::core::XBeanTool::InitLoadMap({QStringLiteral("pii"), QStringLiteral("pir")}));
    // The material list comes from the current enterprise. When that is missing or is not the one
    // whose inquiries were read, materials_ stays empty and the table opens without rows.
    auto* enterprise = qav::X_APPLICATION.enterprise;
    // A reply quotes its whole line: the book compares unit prices.
    if (enterprise && enterprise->GetId() == GetEnterpriseId())
        materials_ = service.GetMaterialByCurLowestHighestUnitPrice(inquiries_, enterprise->GetMaterialList());
    auto* layout = new QVBoxLayout(this);
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(381), 1.0), XTableColumn(XLanguage::Tr(9), 4.0),
                                      XTableColumn(XLanguage::Tr(1354), 1.0), XTableColumn(XLanguage::Tr(1356), 1.0),
                                      XTableColumn(XLanguage::Tr(1355), 1.0)};
    emit SendInitProgress(key, GetTitle(), 40);
    // Without the configuration service the pager falls back to style 1 and form 0.
    const int style = uiConfigService ? uiConfigService->GetIntVal(79) : 1;
    const int form = uiConfigService ? uiConfigService->GetIntVal(80) : 0;
    // The only row operation carries the caption XLanguage::Tr(1358). Operation compares against
    // the same text, so both places must change together.
    table_ = new XEnhanceTableWidget(this, QStringLiteral("询价"), columns, true, false, false, true, 5,
                                     qav::ui::custom::PagingBtnStyle(style), qav::ui::custom::PagingBtnForm(form),
                                     QList<QString>{XLanguage::Tr(1358)}, {}, true);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XMaterialPriceBookView::Paging);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XMaterialPriceBookView::Operation);
    table_->GetPage().SetTotalCount(materials_.size());
    emit SendInitProgress(key, GetTitle(), 80);
    Paging();
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// Builds the rows of the current page from materials_ alone. Turning a page reads no inquiries
// again, so quotes stored after the view opened do not appear here.
void XMaterialPriceBookView::Paging()
{
    qav::core::XPage& page = table_->GetPage();
    page.SetTotalCount(materials_.size());
    auto* enterprise = qav::X_APPLICATION.enterprise;
    QList<XTableRow*> rows;
    // The last row number is inclusive and can lie beyond the list: with 23 materials and a page
    // from 20 to 29, the loop ends after index 22.
    for (int k = page.GetFirstResultNum(); k <= page.GetLastResultNum() && k < materials_.size(); ++k) {
        // A negative row number is skipped because at() needs a valid index.
        if (k < 0)
            continue;
        const XMaterialEntity* material = materials_.at(k);
        const qav::entity::material::XMaterialTypeEntity* type =
            enterprise ? enterprise->GetMaterialTypeById(material->GetTypeId()) : nullptr;
        auto* row = new XTableRow(RowKey(material), k + 1);
        row->AppendUnit(new XTableUnit(material->GetName(), false));
        // Without its type the parameter group is shown as stored.
        row->AppendUnit(new XTableUnit(type ? material->TransformParamGroup(type, material->GetMaterialParam())
                                            : material->GetMaterialParam(),
                                       false));
        // The cells must follow the column order set in InitUiAndData: latest, lowest, then
        // highest price.
        row->AppendUnit(new XTableUnit(Price(material->GetLatestPrice()), false));
        row->AppendUnit(new XTableUnit(Price(material->GetHistoricalLowestPrice()), false));
        row->AppendUnit(new XTableUnit(Price(material->GetHistoricalHighestPrice()), false));
        rows << row;
    }
    table_->Refresh(rows);
}

// Only the first of the given rows is compared; an empty selection or another caption does
// nothing.
void XMaterialPriceBookView::Operation(const QString& caption, const QList<QVariant>& ids)
{
    if (ids.isEmpty() || caption != XLanguage::Tr(1358))
        return;
    const QString rowKey = ids.first().toString();
    // The inquiries stay this view's; the comparison reads them while it builds its charts.
    QList<QVariant> inquiries;
    // The list carries pointers, not copies, so they are valid only as long as this view lives.
    for (auto* inquiry : inquiries_)
        inquiries << QVariant::fromValue<QObject*>(inquiry);
    // The row key is split back into its two parts. A material without parameters has a key of
    // just 36 characters, and mid() then gives an empty parameter text.
    emit SendCommand(6, 832, {{QStringLiteral("materialId"), rowKey.left(ID_LENGTH)},
                              {QStringLiteral("materialParam"), rowKey.mid(ID_LENGTH)},
                              {QStringLiteral("piList"), QVariant(inquiries)}});
}

} // namespace qav::ui::view
