// One warehouse: its stock, its semi-finished goods and its shelves.
#include "ui/view/jxc/x_storage_manage_view.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/repository/jxc/x_in_storage_item_repository.h"
#include "api_cpp/repository/jxc/x_shelf_repository.h"
#include "api_cpp/repository/jxc/x_warehouse_location_repository.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/service/jxc/x_warehouse_location_service.h"
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_cpp/service/produce/x_process_draw_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/service/x_statement_error_scope.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QHash>
#include <QPair>
#include <QSet>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::jxc::XInStorageItemEntity;
using qav::entity::jxc::XShelfEntity;
using qav::entity::jxc::XStorageEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::produce::XProcessDrawEntity;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {
// Loads a warehouse's batches once, sorts them under two kinds of owner and then pages over the
// result in memory. InitUiAndData sets the order: LoadStock reads, BuildUi makes the tables,
// LoadProcessDrawings and CollectSemiFinishedKeys prepare what Group needs, and Group hands the
// batches to material groups or drawings. Paging and SemiFinishedPagin then filter and draw from
// groups_ and semiFinishedKeys_. The shelf slots change the shelves held by storage_, and Save
// writes them. A semi-finished key is a drawing id followed by a kind id, cut apart at this
// length.
const int ID_LENGTH = 36;

// The text a table's filter on `property` asks for (its LIKE condition), empty without one.
QString FilterText(qav::ui::custom::XEnhanceTableWidget* table, const QString& property)
{
    // The table may store the condition under the bare property or with "entity." in front, so
    // both spellings are accepted. The first LIKE condition that fits wins; conditions with
    // another operator are passed over.
    for (const qav::core::XQueryParam& param : table->GetQueryObject().GetParam())
        if ((param.GetName() == property || param.GetName() == QStringLiteral("entity.") + property)
            && param.GetOperator() == qav::core::XQPO_LIKE)
            return param.GetValue().toString();
    return QString();
}

// An empty filter lets every text through, so a page without filters shows all rows. Otherwise the
// filter may stand anywhere in the text and in either case: "ab" finds "XAB-1".
bool Matches(const QString& text, const QString& filter)
{
    return filter.isEmpty() || text.contains(filter, Qt::CaseInsensitive);
}

// The parameter text of a group: that of its first batch.
QString GroupParam(const XMaterialEntity* group)
{
    // GroupStock puts batches together only when their parameter texts are equal, so the first
    // batch speaks for the whole group. A group without batches gives an empty text.
    QString materialId, param;
    if (!group->GetInStorageItemList().isEmpty())
        group->GetInStorageItemList().first()->GetGoodsKey(materialId, param);
    return param;
}
} // namespace

// A null storage is accepted here so that the view can still be built; the base class then gets
// the null id, and InitUiAndData refuses to open.
XStorageManageView::XStorageManageView(XStorageEntity* storage, QWidget* parent)
    : XJxcDocumentView(808, storage ? storage->GetId() : qav::core::NULL_STRING, parent), storage_(storage)
{
    SetHelpType(140);
    SetSavePrivilegesTypeList({804});
    // Its 添加 stores the new row without a message of its own.
    SetAddSaysSaved(false);
}

XStorageManageView::~XStorageManageView()
{
    // Groups and drawings delete the batches they hold. Group gives a batch to one owner or
    // deletes it, so no batch is freed twice; keep that when adding another owner.
    qDeleteAll(groups_);
    qDeleteAll(drawings_);
    delete storage_;
}

// Each batch costs one hash lookup. Batches with the keys (A, x), (B, y), (A, x) give two groups,
// the first with two batches, whatever order the lines come in. Batches are moved by pointer, so
// after the call each one belongs to a group or stands in leftOut.
QList<XMaterialEntity*> XStorageManageView::GroupStock(const QList<XInStorageItemEntity*>& lines,
                                                       QList<XInStorageItemEntity*>& leftOut)
{
    QList<XMaterialEntity*> groups;
    // (material id, parameter text) to its group; null for goods whose material cannot be shown.
    QHash<QPair<QString, QString>, XMaterialEntity*> index;
    for (XInStorageItemEntity* line : lines) {
        QPair<QString, QString> key;
        // A batch that cannot name its goods, or names the null material id, has no key to group
        // by. It is set aside before the hash so that such batches do not end up together in one
        // false group.
        if (!line->GetGoodsKey(key.first, key.second) || key.first == qav::core::NULL_STRING) {
            leftOut << line;
            continue;
        }
        auto found = index.find(key);
        // The result is stored even when it is null, so a material that cannot be shown is
        // searched for once per key and later batches with the same key go straight to leftOut.
        if (found == index.end()) {
            XMaterialEntity* material = FindMaterial(key.first);
            XMaterialEntity* group = nullptr;
            if (material && FindMaterialType(material)) {
                // The enterprise's own material is shared by the rest of the program, so the
                // batches are hung on a clone. Its batch list is emptied first, because the
                // group's amounts must come from this warehouse's batches alone.
                group = material->Clone();
                group->SetInStorageItemList({});
                groups << group;
            }
            found = index.insert(key, group);
        }
        if (found.value())
            found.value()->AppendInStorageItem(line);
        else
            leftOut << line;
    }
    // One material with several parameter texts gives several groups with the same code. The
    // stable sort keeps those in the order of their first batch, so the rows do not change places
    // between openings on the same data.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const XMaterialEntity* a, const XMaterialEntity* b) { return a->GetCode() < b->GetCode(); });
    return groups;
}

bool XStorageManageView::InitUiAndData(XInfo& info)
{
    // This check comes first because everything below, from LoadStock to the title, reads storage_
    // without testing it again.
    if (!storage_) {
        info.Append(10064);
        info.Append(QStringLiteral(":"));
        info.Append(1068);
        info.SetWarning();
        return false;
    }
    QList<XInStorageItemEntity*> lines;
    // The stock is read before any widget is made, so a failed read leaves nothing half built.
    // LoadStock has already freed its batches and put its message in info.
    if (!LoadStock(lines, info))
        return false;
    SetTitle(XLanguage::Tr({1068, 140, 7}) + QStringLiteral("[") + storage_->GetName() + QStringLiteral("]"));
    BeginProgress(20);
    BuildUi();
    ReportProgress(40);
    // The order of these three calls matters. Group looks up drawings in drawings_ and trims
    // semiFinishedKeys_, so both must be filled before it runs. Group also takes over or deletes
    // the batches, so lines must not be used after it.
    LoadProcessDrawings(lines);
    CollectSemiFinishedKeys(lines);
    Group(lines);
    stockTable_->GetPage().SetTotalCount(groups_.size());
    ReportProgress(60);
    brandNames_ = XNameLookup::ByName(qav::service::material::XMaterialBrandService::GetService(),
                                      qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetMaterialBrandList()
                                                                    : QList<qav::entity::material::XMaterialBrandEntity*>());
    // A material without a brand carries the null id; giving that id an empty name makes its brand
    // cell blank.
    brandNames_.Insert(qav::core::NULL_STRING, QString());
    semiTable_->GetPage().SetTotalCount(semiFinishedKeys_.size());
    // Batches left out do not stop the view from opening. The user gets one message with the
    // total, while LeaveOut has written the id and reason of each batch to the log.
    if (leftOutCount_ > 0) {
        XInfo warning(QStringLiteral("有%1条库存批次缺少物品、物品类型、费用申请明细、加工图纸、门窗、工程、项目、"
                                     "生产批次或半成品记录，未显示")
                          .arg(leftOutCount_));
        warning.SetWarning();
        emit SendCommandMsg(warning);
    }
    AppendViewExtendBtn(41);
    ReportProgress(80);
    // Both tables are filled last, since they need the groups, the trimmed keys and the brand
    // names prepared above.
    Paging();
    SemiFinishedPagin();
    ReportProgress(100);
    return true;
}

// A failed read of the shelves, places or batches is an error: an empty stock would be wrong.
bool XStorageManageView::LoadStock(QList<XInStorageItemEntity*>& lines, XInfo& info)
{
    using qav::core::XBeanTool;
    qav::core::XInfo failed;
    bool ok = true;
    {
        // One scope watches each repository and all three write to the same failed object. They
        // must be in place before the first query and are asked for their result before the block
        // ends.
        qav::core::XStatementErrorScope shelves(qav::repository::jxc::XShelfRepository::GetRepository(), failed);
        qav::core::XStatementErrorScope places(qav::repository::jxc::XWarehouseLocationRepository::GetRepository(), failed);
        qav::core::XStatementErrorScope batches(qav::repository::jxc::XInStorageItemRepository::GetRepository(), failed);
        qav::service::jxc::XStorageService::GetService().QueryParam(
            {storage_}, XBeanTool::InitLoadMap({QStringLiteral("ss"), QStringLiteral("swl")}));
        // The batch ids come from the locations loaded just above, so the storage query has to run
        // first. A warehouse with no batches skips GetAll and opens with empty tables, which is
        // not an error.
        const QList<QVariant> ids = storage_->GetIsiIdListByWarehouseLocation();
        auto& service = qav::service::jxc::XInStorageItemService::GetService();
        lines = ids.isEmpty() ? QList<XInStorageItemEntity*>() : service.GetAll(ids);
        // The outcome is fixed here, before the related records are loaded, and those are not
        // fetched when a main read failed. A related record that turns out to be absent is dealt
        // with per batch in Group instead.
        ok = !shelves.GetIsFailed() && !places.GetIsFailed() && !batches.GetIsFailed();
        if (ok)
            service.QueryParam(lines, XBeanTool::InitLoadMap({QStringLiteral("is"), QStringLiteral("aci"),
                                                              QStringLiteral("ac"), QStringLiteral("osi"),
                                                              QStringLiteral("os"), QStringLiteral("rei"),
                                                              QStringLiteral("re"), QStringLiteral("isijoi")}));
    }
    if (ok)
        return true;
    // Some batches may have been read before the failure. They have no owner yet, so they are
    // freed here, and the list is cleared so that the caller holds no dangling pointers.
    qDeleteAll(lines);
    lines.clear();
    info.Append(failed.GetInfo());
    info.SetError();
    return false;
}

void XStorageManageView::BuildUi()
{
    layout_ = new QHBoxLayout(this);
    tabs_ = new qav::ui::custom::XTabWidget(this);
    layout_->addWidget(tabs_);
    // The property names "name" and "code" are the ones Paging and SemiFinishedPagin pass to
    // FilterText. Renaming one here without the other would leave the filter without effect.
    const QList<qav::ui::custom::XTableScreen> screens{
        qav::ui::custom::XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true),
        qav::ui::custom::XTableScreen(XLanguage::Tr(120), QStringLiteral("code"), QVariant::String, true)};
    const QString title = XLanguage::Tr({1175, 1195});
    // Wraps a widget in a holder with its own layout and adds it as the next tab, so the tabs
    // appear in the order of the calls: stock, semi-finished goods, shelves.
    auto page = [this](QWidget* content, const QString& caption) {
        auto* holder = new QWidget(tabs_);
        auto* column = new QVBoxLayout(holder);
        column->addWidget(content);
        tabs_->addTab(holder, caption);
    };

    // These eight columns are filled by position: Paging appends eight units per row in the same
    // order. A column added, removed or moved here needs the same change there.
    const QList<XTableColumn> stockColumns{
        XTableColumn(XLanguage::Tr(45), 2.0),         XTableColumn(XLanguage::Tr(9), 2.0),
        XTableColumn(XLanguage::Tr(120), 1.0),        XTableColumn(XLanguage::Tr(131), 1.0),
        XTableColumn(XLanguage::Tr(47), 2.0),         XTableColumn(XLanguage::Tr({1175, 73}), 1.0),
        XTableColumn(XLanguage::Tr(344), 1.0, true),
        XTableColumn(XLanguage::Tr(1070) + QStringLiteral("/") + XLanguage::Tr(1073), 1.0, true)};
    stockTable_ = CreatePagedTable(title, stockColumns, false, false, {}, screens);
    stockTable_->SetDynamicColWidth(true);
    connect(stockTable_, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XStorageManageView::Paging);
    connect(stockTable_, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this,
            &XStorageManageView::OperationBtnClicked);
    page(stockTable_, XLanguage::Tr(104));

    // SemiFinishedPagin appends seven units per row in this order, so both places must change
    // together.
    const QList<XTableColumn> semiColumns{
        XTableColumn(XLanguage::Tr(3), 1.0),   XTableColumn(XLanguage::Tr(287), 1.0),
        XTableColumn(XLanguage::Tr(177), 1.0), XTableColumn(XLanguage::Tr(5) + QStringLiteral("-") + XLanguage::Tr(314), 1.0),
        XTableColumn(XLanguage::Tr(47), 1.0),  XTableColumn(XLanguage::Tr(300), 1.0),
        XTableColumn(XLanguage::Tr({1175, 73}), 1.0)};
    semiTable_ = CreatePagedTable(title, semiColumns, false, false, {}, screens);
    connect(semiTable_, &qav::ui::custom::XEnhanceTableWidget::SendPaging, this, &XStorageManageView::SemiFinishedPagin);
    connect(semiTable_, &qav::ui::custom::XEnhanceTableWidget::OperationBtnClicked, this,
            &XStorageManageView::OperationBtnClicked);
    page(semiTable_, XLanguage::Tr(791));

    shelfList_ = new qav::ui::custom::XEnhanceImageListWidget(this, XLanguage::Tr(1069), true, true, true, false, true,
                                                              false);
    connect(shelfList_, &qav::ui::custom::XEnhanceImageListWidget::AddBtnClicked, this, &XStorageManageView::ShelfAdd);
    qav::ui::custom::XImageListView* list = shelfList_->GetImageListView();
    list->SetLabelMaxLength(XShelfEntity::NAME_MAX_LENGTH);
    connect(list, &qav::ui::custom::XImageListView::SendItemLabelChanged, this, &XStorageManageView::ShelfNameChanged);
    connect(list, &qav::ui::custom::XImageListView::DelBtnClicked, this, &XStorageManageView::ShelfDel);
    connect(list, &qav::ui::custom::XImageListView::DoubleEntityClicked, this, &XStorageManageView::ShelfOpen);
    page(shelfList_, XLanguage::Tr(1069));
    // The list can be filled already at this point because LoadStock has loaded the shelves into
    // storage_.
    RefreshShelfList();
}

// Every drawing named by the batches, with what its semi-finished rows show; each window type is
// evaluated after the drawing's project is linked to the enterprise (a failure is shown and the
// view still opens; a drawing without door/window, job, project or window type is not evaluated).
void XStorageManageView::LoadProcessDrawings(const QList<XInStorageItemEntity*>& lines)
{
    QList<QVariant> ids;
    QSet<QString> seen;
    for (const XInStorageItemEntity* line : lines) {
        const QString& id = line->GetProcessDrawId();
        // Many batches can name the same drawing. The set lets each id through once, so each
        // drawing is asked for once and drawings_ gets one object that gathers all its batches.
        if (id != qav::core::NULL_STRING && !seen.contains(id)) {
            seen.insert(id);
            ids << id;
        }
    }
    if (ids.isEmpty())
        return;
    auto& service = qav::service::produce::XProcessDrawService::GetService();
    drawings_ = service.GetAll(ids);
    // The door/window, job and project loaded here are what Group later checks and
    // SemiFinishedPagin prints. Without them Group would drop the rows.
    service.QueryParam(drawings_, qav::core::XBeanTool::InitLoadMap(
                                      {QStringLiteral("pdb"), QStringLiteral("dw"), QStringLiteral("dwe"),
                                       QStringLiteral("ep"), QStringLiteral("wt"), QStringLiteral("wtp"),
                                       QStringLiteral("sf"), QStringLiteral("pel"), QStringLiteral("subWt"),
                                       QStringLiteral("dwpv"), QStringLiteral("dwppv"), QStringLiteral("rms"),
                                       QStringLiteral("ams")}));
    for (XProcessDrawEntity* drawing : drawings_) {
        qav::entity::doorwindow::XDoorWindowEntity* doorWindow = drawing->GetDoorWindowEntity();
        qav::entity::doorwindow::XWindowTypeEntity* windowType = doorWindow ? doorWindow->GetWindowTypeEntity() : nullptr;
        qav::entity::customer::XEngineeringEntity* engineering = doorWindow ? doorWindow->GetEngineeringEntity() : nullptr;
        qav::entity::customer::XProjectEntity* project = engineering ? engineering->GetProjectEntity() : nullptr;
        if (!windowType || !project)
            continue;
        project->SetEnterpriseEntity(qav::X_APPLICATION.enterprise);
        XInfo evaluated;
        windowType->BeginProperty(evaluated);
        if (!evaluated.GetIsFunResult())
            emit SendCommandMsg(evaluated);
    }
}

// Builds one key per pair of drawing and kind, in the order the batches come. Five batches of the
// same kind from one drawing give a single key, and so a single row, whose amounts are summed up
// by the drawing.
void XStorageManageView::CollectSemiFinishedKeys(const QList<XInStorageItemEntity*>& lines)
{
    QSet<QString> seen;
    for (const XInStorageItemEntity* line : lines) {
        // Both ids are needed to form a key, so ordinary stock and batches with only one of them
        // add no row.
        if (line->GetProcessDrawId() == qav::core::NULL_STRING || line->GetSemiFinishedId() == qav::core::NULL_STRING)
            continue;
        const QString key = line->GetProcessDrawId() + line->GetSemiFinishedId();
        if (!seen.contains(key)) {
            seen.insert(key);
            semiFinishedKeys_ << key;
        }
    }
}

// Logs and counts, but does not free the batch. Two callers in Group delete it themselves; the
// third must not, because there a drawing still owns it.
void XStorageManageView::LeaveOut(XInStorageItemEntity* line, const QString& why)
{
    X_LOG_INFO << QStringLiteral("库存批次未显示：") + line->GetId() + QStringLiteral("，") + why;
    ++leftOutCount_;
}

// Semi-finished batches go to their drawings, the others into the stock groups; the view keeps
// only what a group or a drawing holds.
void XStorageManageView::Group(const QList<XInStorageItemEntity*>& lines)
{
    QList<XInStorageItemEntity*> goods;
    for (XInStorageItemEntity* line : lines) {
        switch (line->GetTypeToEnum()) {
        case qav::core::XISIE_SemiFinished:
            // The drawing becomes the owner of the batch and later works out its amounts from it.
            // Without a drawing nobody would own the batch, so it is logged, counted and deleted.
            if (XProcessDrawEntity* drawing = FindDrawing(line->GetProcessDrawId())) {
                drawing->AppendInStorageItem(line);
            } else {
                LeaveOut(line, QStringLiteral("未查询到加工图纸"));
                delete line;
            }
            break;
        case qav::core::XISIE_ApplyCost:
        case qav::core::XISIE_Other:
            goods << line;
            break;
        // A type that is not handled is logged and freed without raising leftOutCount_, so the
        // warning shown on opening does not include it.
        default:
            X_LOG_INFO << QStringLiteral("未处理入库类型:") + QString::number(line->GetType());
            delete line;
        }
    }
    QList<XInStorageItemEntity*> leftOut;
    groups_ = GroupStock(goods, leftOut);
    // GroupStock leaves these batches to its caller, and the view has no use for them once they
    // are counted.
    for (XInStorageItemEntity* line : leftOut) {
        LeaveOut(line, QStringLiteral("未查询到物品、物品类型或费用申请明细"));
        delete line;
    }
    // A row needs its drawing's door/window with job and project, its batch and its kind.
    QList<QVariant> shown;
    for (const QVariant& keyValue : semiFinishedKeys_) {
        const QString key = keyValue.toString();
        const QString kindId = key.mid(ID_LENGTH);
        XProcessDrawEntity* drawing = FindDrawing(key.left(ID_LENGTH));
        if (!drawing)
            continue; // its batches were left out above
        const auto* doorWindow = drawing->GetDoorWindowEntity();
        const auto* engineering = doorWindow ? doorWindow->GetEngineeringEntity() : nullptr;
        if (engineering && engineering->GetProjectEntity() && drawing->GetBatchEntity()
            && drawing->GetSemiFinishedEntity(kindId)) {
            shown << keyValue;
            continue;
        }
        // The key is dropped but the batches stay in the drawing's list, which frees them later,
        // so they are only counted. If three batches share the missing kind, the count goes up by
        // three, not by one.
        for (XInStorageItemEntity* line : drawing->GetInStorageItemList())
            if (line->GetSemiFinishedId() == kindId)
                LeaveOut(line, QStringLiteral("加工图纸缺少门窗、工程、项目、生产批次或半成品"));
    }
    // From here on each key leads to a drawing with door/window, job, project, batch and kind.
    // SemiFinishedPagin relies on this and follows those pointers without testing them.
    semiFinishedKeys_ = shown;
}

XProcessDrawEntity* XStorageManageView::FindDrawing(const QString& id) const { return FindIn(drawings_, id); }

XShelfEntity* XStorageManageView::FindShelf(const QString& id) const { return FindIn(storage_->GetShelfList(), id); }

// The filters "名称" and "代号" narrow the groups by material name and code.
void XStorageManageView::Paging()
{
    const QString name = FilterText(stockTable_, QStringLiteral("name"));
    const QString code = FilterText(stockTable_, QStringLiteral("code"));
    QList<XMaterialEntity*> shown;
    for (XMaterialEntity* group : groups_)
        if (Matches(group->GetName(), name) && Matches(group->GetCode(), code))
            shown << group;
    qav::core::XPage& page = stockTable_->GetPage();
    // The total is that of the filtered groups, so the number of pages follows the filter. It is
    // set before the loop asks the page for its first and last row.
    page.SetTotalCount(shown.size());
    XInfo info;
    // Only the groups that pass the filter are handed over. If the lookup fails, the message is
    // shown and the rows are still built.
    if (!brandNames_.Learn(shown, &XMaterialEntity::GetBrandId, info))
        emit SendCommandMsg(info);
    QList<XTableRow*> rows;
    // Both bounds are zero-based and the last one is included; the size check cuts a page that is
    // not full. With 25 groups and a page from 20 to 39, the rows 20 to 24 are made and numbered
    // 21 to 25. A negative first row, or an empty list, makes no rows.
    for (int i = page.GetFirstResultNum(); i >= 0 && i <= page.GetLastResultNum() && i < shown.size(); ++i) {
        XMaterialEntity* group = shown.at(i);
        // GroupStock makes a group only when its material's type was found, so type is used below
        // without a null check.
        const XMaterialTypeEntity* type = FindMaterialType(group);
        auto* row = new XTableRow(group->GetId(), i + 1);
        row->AppendUnit(new XTableUnit(group->GetName(), false));
        row->AppendUnit(new XTableUnit(group->TransformParamGroup(type, GroupParam(group)), false));
        row->AppendUnit(new XTableUnit(group->GetCode(), false));
        row->AppendUnit(new XTableUnit(group->GetBrandId(), brandNames_.GetNames(), false, false));
        row->AppendUnit(new XTableUnit(type->GetTitle() + QStringLiteral("[") + type->GetName() + QStringLiteral("(")
                                           + type->GetTypeToStr() + QStringLiteral(")]"),
                                       false));
        row->AppendUnit(new XTableUnit(qav::core::XFormatTool::FormatDouble(group->GetUnitStorageAmound(), 2)
                                           + QStringLiteral("(") + type->GetBaseUnit() + QStringLiteral(")"),
                                       false));
        row->AppendUnit(new XTableUnit(group->TransformParamGroup(type, QString()), false));
        row->AppendUnit(new XTableUnit(XLanguage::Tr(1070) + QString::number(group->GetUnitInAmound()) + QStringLiteral("/")
                                           + XLanguage::Tr(1072) + QString::number(group->GetUnitOutAmound())
                                           + QStringLiteral("/") + XLanguage::Tr(1383)
                                           + QString::number(group->GetUnitReturnsAmound()) + QStringLiteral("/")
                                           + XLanguage::Tr(1384) + QString::number(group->GetUnitExchangesAmound()),
                                       false));
        rows << row;
    }
    stockTable_->Refresh(rows);
}

// The filters "名称" and "代号" narrow the rows by drawing or kind name and by door/window code.
void XStorageManageView::SemiFinishedPagin()
{
    const QString name = FilterText(semiTable_, QStringLiteral("name"));
    const QString code = FilterText(semiTable_, QStringLiteral("code"));
    QList<QString> shown;
    // A row must pass both filters, but the name filter is content with either the drawing's or
    // the kind's name. Searching "frame" therefore finds every kind of a drawing called "frame" as
    // well as a kind "frame" in any other drawing.
    for (const QVariant& keyValue : semiFinishedKeys_) {
        const QString key = keyValue.toString();
        const XProcessDrawEntity* drawing = FindDrawing(key.left(ID_LENGTH));
        const auto* kind = drawing->GetSemiFinishedEntity(key.mid(ID_LENGTH));
        if ((Matches(drawing->GetName(), name) || Matches(kind->GetName(), name))
            && Matches(drawing->GetDoorWindowEntity()->GetCode(), code))
            shown << key;
    }
    qav::core::XPage& page = semiTable_->GetPage();
    page.SetTotalCount(shown.size());
    QList<XTableRow*> rows;
    for (int i = page.GetFirstResultNum(); i >= 0 && i <= page.GetLastResultNum() && i < shown.size(); ++i) {
        const QString key = shown.at(i);
        const QString kindId = key.mid(ID_LENGTH);
        const XProcessDrawEntity* drawing = FindDrawing(key.left(ID_LENGTH));
        const auto* doorWindow = drawing->GetDoorWindowEntity();
        const auto* engineering = doorWindow->GetEngineeringEntity();
        const auto* kind = drawing->GetSemiFinishedEntity(kindId);
        // Amounts are taken per drawing and kind. The last cell shows them as a sum: 10 received
        // and 4 issued read "10-4=6", with the remaining stock on the right.
        const int in = drawing->GetInStorageAmoundBySemiFinished(kindId);
        const int out = drawing->GetOutStorageAmoundBySemiFinished(kindId);
        // The row carries the whole key as its id, since neither the drawing nor the kind alone
        // would be unique in this table.
        auto* row = new XTableRow(key, i + 1);
        row->AppendUnit(new XTableUnit(engineering->GetProjectEntity()->GetName(), false));
        row->AppendUnit(new XTableUnit(drawing->GetBatchEntity()->GetName(), false));
        row->AppendUnit(new XTableUnit(drawing->GetName(), false));
        row->AppendUnit(new XTableUnit(engineering->GetName() + QStringLiteral("-") + doorWindow->GetName()
                                           + QStringLiteral("(") + doorWindow->GetCode() + QStringLiteral(")"),
                                       false));
        row->AppendUnit(new XTableUnit(kind->GetName(), false));
        row->AppendUnit(new XTableUnit(kind->GetSpecsFormulaResult(), false));
        row->AppendUnit(new XTableUnit(QString::number(in) + QStringLiteral("-") + QString::number(out)
                                           + QStringLiteral("=") + QString::number(in - out),
                                       false));
        rows << row;
    }
    semiTable_->Refresh(rows);
}

// The tables offer no operation buttons: issuing is done from the stock-out view.
void XStorageManageView::OperationBtnClicked(const QString& btnName, const QList<QVariant>& entityIdList)
{
    Q_UNUSED(btnName);
    Q_UNUSED(entityIdList);
}

void XStorageManageView::RefreshShelfList()
{
    qav::ui::custom::XImageListView* list = shelfList_->GetImageListView();
    // The list is emptied and built anew from storage_, so it can be called after any change to
    // the shelves without tracking which one changed.
    list->RemoveAllData();
    const QPixmap icon(QStringLiteral(":/jxc/warehouse.png"));
    QVector<qav::core::XILIM_Data> items;
    for (const XShelfEntity* shelf : storage_->GetShelfList()) {
        // A deleted shelf stays in the storage's list with a mark until it is saved, so it has to
        // be skipped here to vanish from the screen at once.
        if (shelf->GetIsDelEntityState())
            continue;
        qav::core::XILIM_Data item;
        item.id = shelf->GetId();
        item.text = shelf->GetName();
        if (!shelf->GetPosition().isEmpty())
            item.text += QStringLiteral("(") + shelf->GetPosition() + QStringLiteral(")");
        item.pixmap = icon;
        item.toolTip = shelf->GetRemark();
        items << item;
    }
    list->UpdateAll(items);
}

void XStorageManageView::ShelfAdd()
{
    QList<XShelfEntity*> shelves = storage_->GetShelfList();
    // The proposed name ends in the list size plus one, and shelves marked as deleted still count:
    // with three in the list, one of them marked, the new one gets 4.
    auto* shelf = new XShelfEntity(storage_->GetId(), XLanguage::Tr(1069) + QString::number(shelves.size() + 1),
                                   QString());
    shelves << shelf;
    // The storage owns the new shelf before StoreAdded runs, because that call works on the
    // storage's list. The callback lets it set the list of shelves to keep.
    storage_->SetShelfList(shelves);
    // A shelf stored stays, even when a pending change after it failed.
    if (StoreAdded(storage_->GetShelfList(), shelf,
                   [this](const QList<XShelfEntity*>& kept) { storage_->SetShelfList(kept); }))
        RefreshShelfList();
}

void XStorageManageView::ShelfNameChanged(const QString& id, const QString& label)
{
    XShelfEntity* shelf = FindShelf(id);
    if (!shelf)
        return;
    XInfo info;
    // Only a name the entity accepts marks the view as changed. A refused one shows the reason and
    // leaves nothing new to save.
    if (shelf->SetPropertyVal(QStringLiteral("name"), label, info))
        Changed();
    else
        emit SendCommandMsg(info);
}

bool XStorageManageView::GetIsShelfUsed(const QString& shelfId, XInfo& info) const
{
    qav::core::XQueryObject query;
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("shelf_id"), qav::core::XQPO_EQUAL, QVariant(shelfId), true));
    // One location is enough to decide, so a single record is fetched, and the unique_ptr frees it
    // on return.
    std::unique_ptr<qav::entity::jxc::XWarehouseLocationEntity> found(
        qav::service::jxc::XWarehouseLocationService::GetService().Get(query, info));
    return found || !info.GetIsFunResult();
}

void XStorageManageView::ShelfDel(const QString& id)
{
    XShelfEntity* shelf = FindShelf(id);
    if (!shelf)
        return;
    XInfo read;
    if (GetIsShelfUsed(shelf->GetId(), read)) {
        // A failed read also ends up here, because deleting a shelf that might be in use could
        // leave locations pointing at nothing. Its own message is sent first, followed by the
        // general refusal, and the shelf stays as it was.
        if (!read.GetIsFunResult() && !read.GetInfo().isEmpty()) {
            read.SetError();
            emit SendCommandMsg(read);
        }
        XInfo refused(10400);
        refused.SetIInfo();
        emit SendCommandMsg(refused);
        return;
    }
    // The shelf is only marked. It must remain in the storage's list, since Save goes through that
    // list and would otherwise never reach it.
    shelf->SetEntityDel();
    Changed();
    RefreshShelfList();
}

// A saved shelf has no view of its own; only unsaved ones answer.
void XStorageManageView::ShelfOpen(const QString& id)
{
    XShelfEntity* shelf = FindShelf(id);
    if (!shelf || shelf->GetEntityState() == 2)
        return;
    XInfo info(10310, 1);
    emit SendCommandMsg(info);
}

void XStorageManageView::Save()
{
    const QList<XShelfEntity*>& shelves = storage_->GetShelfList();
    if (usersLogService)
        usersLogService->Info(QList<qav::core::XBaseEntity*>(shelves.cbegin(), shelves.cend()));
    // Saving stops at the first failure, and XBaseView::Save is then not reached. With three
    // shelves and an error on the second, the first is already saved and the third is not tried.
    for (XShelfEntity* shelf : shelves) {
        XInfo info;
        if (!shelf->Save(info)) {
            info.SetError();
            emit SendCommandMsg(info);
            return;
        }
    }
    XBaseView::Save();
}

} // namespace qav::ui::view
