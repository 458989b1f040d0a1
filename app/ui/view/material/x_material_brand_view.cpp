// The material brands of the enterprise, with their material counts and workbook exchange.
#include "ui/view/material/x_material_brand_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_extfun.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_h/tool/x_bean_tool.h"
#include "tool/x_workbook_import.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/material/x_material_workbook.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <climits>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialBrandEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableExtfun;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableScreen;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

QString TemplateCaption() { return XLanguage::Tr({1132, 1330}); }

// Newest first, as the enterprise's brands are listed everywhere.
QList<XMaterialBrandEntity*> NewestFirst(QList<XMaterialBrandEntity*> brands)
{
    // The list is taken by value, so sorting leaves the caller's order alone, though the pointers
    // are shared. The sort is stable: brands created at the same moment keep the order in which
    // they came in.
    std::stable_sort(brands.begin(), brands.end(), [](const XMaterialBrandEntity* a, const XMaterialBrandEntity* b) {
        return a->GetCreatetime() > b->GetCreatetime();
    });
    return brands;
}

} // namespace

XMaterialBrandView::XMaterialBrandView(QWidget* parent)
    : XBaseView(402, parent), brandService(&qav::service::material::XMaterialBrandService::GetService()),
      materialService(&qav::service::material::XMaterialService::GetService())
{
    SetHelpType(64);
    SetSavePrivilegesTypeList({404});
}

// Only the brands are owned; the two services are pointers to shared instances. The enterprise
// must not be given these pointers, which is why Save reads a separate list for it.
XMaterialBrandView::~XMaterialBrandView() { qDeleteAll(brands); }

bool XMaterialBrandView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(138));
    // One id links the progress messages of this opening: the 20 here and the 100 at the end have
    // to carry the same one.
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    mainLayout = new QHBoxLayout(this);
    // Paging fills these columns in the same order. The first one's bounds, 1 to 50 for the name,
    // also serve the workbook import, which takes them from the table's column list.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 3.0, 1, 50),
                                      XTableColumn(XLanguage::Tr(42), 2.0),
                                      XTableColumn(XLanguage::Tr({104, 73}), 1.0)};
    const QList<XTableExtfun*> extfuns{new XTableExtfun(TemplateCaption()), new XTableExtfun(XLanguage::Tr(687))};
    table = new XEnhanceTableWidget(this, XLanguage::Tr(138), columns, true, true, true, extfuns, QList<QString>(),
                                    {XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true)},
                                    true);
    mainLayout->addWidget(table);
    connect(table, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XMaterialBrandView::PropertyChange);
    connect(table, &XEnhanceTableWidget::SendPaging, this, &XMaterialBrandView::Paging);
    connect(table, &XEnhanceTableWidget::AddBtnClick, this, &XMaterialBrandView::Add);
    connect(table, qOverload<const QString&>(&XEnhanceTableWidget::SendExtendBtn), this,
            &XMaterialBrandView::MBExcelImportBtnClicked);
    connect(table, &XEnhanceTableWidget::DelBtnClick, this, &XMaterialBrandView::Del);

    // The whole list is loaded once and kept in memory; searching, adding and deleting then work
    // on it until Save. The table exists by now, since Paging below reads its query.
    brands = NewestFirst(brandService->GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId())));
    // Each id once, in list order, by hash (a list search per id made opening 100,000 materials quadratic).
    const QList<QVariant> ids = qav::core::XBeanTool::GetPropertyValueList(brands, "id");
    // Counted for no brands too: the read of the materials is noted, and the list follows them.
    const QMap<QString, int> counts = materialService->GetNumByBrand(ids);
    // A brand that is not in the result keeps the count it already had, instead of being given one
    // here.
    for (XMaterialBrandEntity* brand : brands)
        if (counts.contains(brand->GetId()))
            brand->SetMaterialCount(counts.value(brand->GetId()));
    Paging();
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 82});
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

void XMaterialBrandView::Paging()
{
    if (!table)
        return;
    // The table's search is applied to the list in memory, so brands added or renamed but not yet
    // saved are searched as well. `shown` shares its pointers with `brands` and owns nothing.
    const QList<XMaterialBrandEntity*> shown =
        qav::core::XBeanTool::QueryList<XMaterialBrandEntity>(table->GetQueryObject(), brands);
    QList<XTableRow*> rows;
    for (int i = 0; i < shown.size(); ++i) {
        const XMaterialBrandEntity* brand = shown.at(i);
        auto* row = new XTableRow(brand->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(brand->GetName(), true));
        row->AppendUnit(new XTableUnit(brand->GetCreatetime(), false));
        row->AppendUnit(new XTableUnit(brand->GetMaterialCount(), false));
        rows.append(row);
    }
    table->Refresh(rows);
}

void XMaterialBrandView::Add()
{
    // The default name ends in the size of the list plus one: with four brands the new one gets 5.
    // Brands marked as deleted still count. The name is not compared with the existing ones here;
    // Save does that before it writes.
    AddAndStore(brands, new XMaterialBrandEntity(GetEnterpriseId(), XLanguage::Tr(159) + QString::number(brands.size() + 1)));
    Paging();
}

// Deleting only marks the brand. It remains in `brands`, because Save still has to pass it to the
// store; until then nothing is removed from the database.
void XMaterialBrandView::Del(const QList<QVariant>& entityIdList)
{
    for (XMaterialBrandEntity* brand : brands)
        if (entityIdList.contains(QVariant(brand->GetId())))
            brand->SetEntityDel();
    Changed();
    Paging();
}

void XMaterialBrandView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    for (XMaterialBrandEntity* brand : brands) {
        if (brand->GetId() != entityId)
            continue;
        XInfo info;
        // A refused value, such as one the entity does not accept, is reported and does not mark
        // the view as changed.
        if (brand->SetPropertyVal(propertyName, value, info))
            Changed();
        else
            emit SendCommandMsg(info);
        return;
    }
}

// Fills two parallel lists with one entry per brand in each. CheckUnique gets both, so position k
// must mean the same brand in either.
void XMaterialBrandView::ListNames(QStringList& names, QStringList& captions) const
{
    // In the order the table numbers its rows; a deleted brand keeps its number but no name.
    for (const XMaterialBrandEntity* brand : brands) {
        // A deleted brand adds an empty name rather than being skipped; skipping it would shift
        // the names after it against their captions. Its caption still carries the name.
        names << (brand->GetIsDelEntityState() ? QString() : brand->GetName());
        captions << brand->GetName();
    }
}

void XMaterialBrandView::Save()
{
    // Materials and workbooks name brands by name: a second brand of a name is refused before
    // anything is written.
    QStringList names, captions;
    ListNames(names, captions);
    if (!XMaterialWorkbook::CheckUnique(this, 45, names, captions, true))
        return;
    if (!SaveEachLogged(*this, brands, usersLogService))
        return;
    // The enterprise keeps a brand list of its own. It is read anew after storing, so that it
    // contains what was saved, in the same order as this view opens with. If a check or the
    // storing fails, the old list stays in place.
    if (qav::entity::customer::XEnterpriseEntity* enterprise = qav::X_APPLICATION.enterprise)
        enterprise->SetMaterialBrandList(
            NewestFirst(brandService->GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()))));
    XBaseView::Save();
}

void XMaterialBrandView::ViewExtendBtn(const QString& caption)
{
    // The base class handles the caption first; the export of the brands is the one button this
    // view adds to it.
    XBaseView::ViewExtendBtn(caption);
    if (caption == XLanguage::Tr(82))
        WriteWorkbook(true);
}

void XMaterialBrandView::MBExcelImportBtnClicked(const QString& btnName)
{
    // The table has two extension buttons, so a caption other than the import's means the
    // template.
    if (btnName == XLanguage::Tr(687))
        MBExcelImport(true);
    else
        MBDownExcelBtnClicked(true);
}

bool XMaterialBrandView::WriteWorkbook(bool withBrands)
{
    // Serves both the template and the export: the headings are written in either case, the brands
    // only when `withBrands` is true. MBExcelImport expects the same three headings in the same
    // order, so an exported workbook can be read back only while the two agree.
    return XMaterialWorkbook::Export(this, !withBrands, withBrands ? 82 : 1132,
                                     [this, withBrands](qav::core::XXlsxDocument& book) {
                                         book.write(1, 1, XLanguage::Tr(45));
                                         book.write(1, 2, XLanguage::Tr(42));
                                         book.write(1, 3, XLanguage::Tr({104, 73}));
                                         if (!withBrands)
                                             return;
                                         // Rows count from 1 and the first holds the headings, so
                                         // brand 0 goes to row 2 and brand 3 to row 5. The list in
                                         // memory is written, not the rows left by the table's
                                         // search.
                                         for (int k = 0; k < brands.size(); ++k) {
                                             const XMaterialBrandEntity* brand = brands.at(k);
                                             book.write(k + 2, 1, brand->GetName());
                                             book.write(k + 2, 2, brand->GetCreatetime());
                                             book.write(k + 2, 3, brand->GetMaterialCount());
                                         }
                                     });
}

void XMaterialBrandView::MBDownExcelBtnClicked(bool unused)
{
    Q_UNUSED(unused);
    WriteWorkbook(false);
}

void XMaterialBrandView::MBExcelImport(bool unused)
{
    Q_UNUSED(unused);
    // The document has to live until the end of the method: `rows` is built on it, and the
    // creation times are read from it directly.
    const std::unique_ptr<qav::core::XXlsxDocument> book = XMaterialWorkbook::AskAndRead(this);
    if (!book)
        return;
    // The columns the template and the export write; the name is held to the bounds of the list's cell.
    qav::core::XWorkbookImport rows(*book, {XLanguage::Tr(45), XLanguage::Tr(42), XLanguage::Tr({104, 73})},
                                    table->GetColumnList(), {QStringLiteral("name")});
    if (!XMaterialWorkbook::CheckRows(this, rows, 1))
        return;
    QStringList names, captions;
    // The names of the sheet are checked together with those already in the list, including brands
    // not yet saved, so a clash is found before a brand is added.
    ListNames(names, captions);
    if (!XMaterialWorkbook::CheckUnique(this, rows, 1, names, captions, true))
        return;
    // The material count (C) is a whole number, 0 when empty; a cell that is no int refuses the
    // import before a brand is added.
    QList<int> counts;
    // A separate pass ahead of the one that creates brands, so a bad count in the last row leaves
    // the list untouched. A failed read only ends the loop; the test of GetIsValid after it
    // reports the error.
    for (int row : rows.GetRows()) {
        int count = 0;
        if (!rows.ReadInteger(row, 3, INT_MIN, INT_MAX, count, 0))
            break;
        counts.append(count);
    }
    if (!rows.GetIsValid()) {
        XMaterialWorkbook::ShowError(this, rows.GetError());
        return;
    }
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    // `counts` has one entry for each imported row, so both are read with k and not with the
    // sheet's row number: for rows 2, 3 and 5, row 5 takes counts.at(2).
    for (int k = 0; k < rows.GetRows().size(); ++k) {
        // The sheet's creation time (B) and material count (C); a row without a readable time keeps the
        // time of the import. The count is the sheet's until the view is opened again.
        const int row = rows.GetRows().at(k);
        auto* brand = new XMaterialBrandEntity(GetEnterpriseId(), rows.Text(row, 1));
        const QDateTime created = book->readDateTime(row, 2);
        if (created.isValid())
            brand->SetCreatetime(created);
        brand->SetMaterialCount(counts.at(k));
        // The brand is added in memory only and reaches the database with the next Save. It stands
        // at the end of the list even if its creation time is newer; the order by time is made
        // when the view opens.
        brands.append(brand);
    }
    emit SendInitProgress(progressId, GetTitle(), 50);
    Paging();
    // Marks the view as changed, since the imported brands are still unsaved.
    Changed();
    XMaterialWorkbook::ShowImported(this, rows);
    emit SendInitProgress(progressId, GetTitle(), 100);
}

} // namespace qav::ui::view
