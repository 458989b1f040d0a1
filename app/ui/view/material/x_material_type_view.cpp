// The enterprise's material types: listed, filtered, paged, edited, replaced in window types and saved.
#include "ui/view/material/x_material_type_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_extend_unit_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_name_length.h"
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/ui/dialog/x_select_material_type_enum_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_message_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "tool/x_workbook_import.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/material/x_material_catalogue_table.h"
#include "ui/view/material/x_material_workbook.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QColor>
#include <QHBoxLayout>
#include <QMetaProperty>
#include <QPushButton>
#include <QVector2D>
#include <algorithm>
#include <climits>
#include <utility>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::material::XSectionPolylineEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableScreen;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

// Shows the enterprise's material types in a paged table and edits them in memory. Paging rebuilds
// the rows from the enterprise's cached list, so the methods that change the list or its usage
// figures call it afterwards. Cell edits, new, copied, deleted and imported types stay in memory,
// with the view marked as changed, until Save has checked the codes and written the whole list.
// Replace is different: it goes straight to a service and then reloads the two types concerned.
// Deleting types also sets a flag that makes Close refresh the cached materials.
constexpr int ID_LENGTH = 36;
// A type's sort, wherever it is entered: typed into its cell or read from a workbook.
constexpr int SORT_TOP = 99999999;

// The caption doubles as the button's identity: it is offered in InitUiAndData, hidden in Paging
// and compared in OperationBtn, so all three must build it here.
QString ObjModelCaption() { return QStringLiteral("Obj") + XLanguage::Tr(1434); }

// The unit a type made in Add starts with. A kind outside the four cases gets an empty unit.
QString DefaultBaseUnit(int kind)
{
    switch (kind) {
    case qav::entity::material::XMT_LINE:
        return XLanguage::Tr(605);
    case qav::entity::material::XMT_SLAB:
        return XLanguage::Tr(610);
    case qav::entity::material::XMT_COUNT:
        return XLanguage::Tr(606);
    case qav::entity::material::XMT_LIQUID:
        return XLanguage::Tr(607);
    default:
        return QString();
    }
}

// By sort ascending; on equal sort the later-created type first.
QList<XMaterialTypeEntity*> BySort(QList<XMaterialTypeEntity*> types)
{
    // Works on a copy, so the enterprise's own list keeps its order. Types with sorts 5, 1
    // (created at 9:00) and 1 (created at 10:00) come out as the 10:00 one, the 9:00 one, then 5.
    // Being stable, the sort leaves types with equal sort and time in list order, so repeated
    // calls on an unchanged list give the same numbering.
    std::stable_sort(types.begin(), types.end(), [](const XMaterialTypeEntity* a, const XMaterialTypeEntity* b) {
        if (a->GetSort() != b->GetSort())
            return a->GetSort() < b->GetSort();
        return a->GetCreatetime() > b->GetCreatetime();
    });
    return types;
}

// The caller gets new objects, so the source and its items can be freed afterwards without harm to
// the copies. MergeMaterials depends on this.
template <typename T> QList<T*> CloneAll(const QList<T*>& items)
{
    QList<T*> copies;
    for (T* item : items)
        copies.append(item->Clone());
    return copies;
}

} // namespace

// The caption map serves the kind column, the kind filter and the export. Its keys 0 to 3 pair
// with the same captions as the map in MTExcelImport, so a kind that was exported is read back as
// the same number.
XMaterialTypeView::XMaterialTypeView(QWidget* parent)
    : XBaseView(403, QString(), parent),
      kindCaptions{{-1, XLanguage::Tr(173)}, {0, XLanguage::Tr(121)}, {1, XLanguage::Tr(122)},
                   {2, XLanguage::Tr(1161)}, {3, XLanguage::Tr(1162)}},
      materialTypeService(&qav::service::material::XMaterialTypeService::GetService())
{
    SetHelpType(68);
    SetSavePrivilegesTypeList({406});
}

XMaterialTypeView::~XMaterialTypeView() = default;

// Gives null for an unknown id as well as for no current enterprise, so each caller tests the
// result.
XMaterialTypeEntity* XMaterialTypeView::FindType(const QString& id) const
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    return enterprise ? enterprise->GetMaterialTypeById(id) : nullptr;
}

bool XMaterialTypeView::InitUiAndData(XInfo& info)
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise) {
        info.Append(QStringLiteral("没有当前企业"));
        return false;
    }
    SetTitle(XLanguage::Tr(237));
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    mainLayout = new QHBoxLayout(this);
    // Paging appends its cells by position, so the order here and the order there must change
    // together. The property names come back in PropertyChange, and the import looks up its text
    // limits in these columns by the same names.
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(254), QStringLiteral("title"), 1.0, 1, 50),
        XTableColumn(XLanguage::Tr(120), QStringLiteral("name"), 0.5, 1, XMaterialTypeEntity::NAME_MAX_LENGTH),
        XTableColumn(XLanguage::Tr(561), 0.5),
        XTableColumn(XLanguage::Tr({434, 378}), QStringLiteral("base_unit"), 0.8, 1, 50),
        XTableColumn(XLanguage::Tr(1308), 0.5),
        XTableColumn(XLanguage::Tr(318), QStringLiteral("m_color"), 1.0),
        XTableColumn(XLanguage::Tr(157), QStringLiteral("sort"), 0.5, 0, SORT_TOP),
        XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 1.0, 0, 200),
        XTableColumn(XLanguage::Tr({236, 671}), 3.0),
        XTableColumn(QStringLiteral("是否包含截面数据"), 1.0, true),
        XTableColumn(QStringLiteral("插入点坐标"), 1.0, true),
        XTableColumn(QStringLiteral("首次使用位置"), 1.0, true),
        // A width has no meaning below 0.
        XTableColumn(QStringLiteral("中性平面宽度"), QStringLiteral("neutral_axis_length"), 1.0, 0, QVariant(), true)};
    // These captions are also what OperationBtn compares the clicked button with.
    const QList<QString> operations{XLanguage::Tr(236), XLanguage::Tr(420), XLanguage::Tr(1412), ObjModelCaption(),
                                    XLanguage::Tr(391)};
    const QList<XTableScreen> screens{
        XTableScreen(XLanguage::Tr(254), QStringLiteral("title"), QVariant::String, true),
        XTableScreen(XLanguage::Tr(120), QStringLiteral("name"), QVariant::String, true),
        XTableScreen(XLanguage::Tr(561), QStringLiteral("type"), kindCaptions, true),
        XTableScreen(XLanguage::Tr(46), QStringLiteral("remark"), QVariant::String, true)};
    table = XMaterialCatalogueTable::Create(this, XLanguage::Tr(237), columns, operations, screens);
    mainLayout->addWidget(table);
    XMaterialCatalogueTable::Connect(table, this, &XMaterialTypeView::MTExcelImportBtnClicked);
    // The use counts come with the use positions: deleting a used type asks first.
    materialTypeService->QueryParam(enterprise->GetMaterialTypeList(),
                                    qav::core::XBeanTool::InitLoadMap({QStringLiteral("mtun")}));
    // Has to run before Paging, which shows the use position and whether a type is used at all.
    LoadUsage(enterprise->GetMaterialTypeList());
    Paging();
    // Button 82 is the export, handled in ViewExtendBtn.
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 82});
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

// Rebuilds all rows of the current page from the cached list, using the table's filter and page.
// It does nothing until InitUiAndData has made the table.
void XMaterialTypeView::Paging()
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!table || !enterprise)
        return;
    qav::core::XPage& page = table->GetPage();
    const QList<XMaterialTypeEntity*> shown = qav::core::XBeanTool::PagingQuery<XMaterialTypeEntity>(
        table->GetQueryObject(), page, enterprise->GetMaterialTypeList(), nullptr, BySort);
    QList<XTableRow*> rows;
    for (int i = 0; i < shown.size(); ++i) {
        XMaterialTypeEntity* type = shown.at(i);
        // A type marked as deleted is skipped but still uses up its number: if the second of three
        // is deleted, the rows are numbered 1 and 3. ListCodes counts in the same way.
        if (type->GetIsDelEntityState())
            continue;
        const int kind = type->GetType();
        // With a first result number of 20, the third type of the page (i = 2) is row 23.
        auto* row = new XTableRow(type->GetId(), page.GetFirstResultNum() + i + 1);
        row->AppendUnit(new XTableUnit(type->GetTitle(), true));
        row->AppendUnit(new XTableUnit(type->GetName(), true));
        row->AppendUnit(new XTableUnit(kindCaptions.value(kind), false));
        row->AppendUnit(new XTableUnit(type->GetBaseUnit(), true));
        // "?" where the usage search failed: not known, which is not "not used".
        row->AppendUnit(type->GetIsUsageKnown() ? new XTableUnit(!type->GetUsePostitionByLastTime().isEmpty(), false)
                                                : new XTableUnit(QStringLiteral("?"), false));
        // Only line types can have shell outlines with colours of their own; for other kinds the
        // list stays empty and the type's colour is shown.
        const QList<XSectionPolylineEntity*> shells =
            kind == qav::entity::material::XMT_LINE ? type->GetSectionPolylineShellList() : QList<XSectionPolylineEntity*>();
        if (!shells.isEmpty()) {
            // One colour block for each shell, carrying the shell's id. An edit of a block has to
            // name the outline as well as the type; see the split of the id in PropertyChange.
            auto* blocks = new XTableUnit(qav::ui::custom::XTUS_EditColorBlock, QVariant(), true);
            for (const XSectionPolylineEntity* shell : shells)
                blocks->AppendEditColorBlock(shell->GetId(), QString(), QColor(shell->GetColor()));
            row->AppendUnit(blocks);
        } else {
            row->AppendUnit(new XTableUnit(type->GetColor(), true));
        }
        row->AppendUnit(new XTableUnit(type->GetSort(), true));
        row->AppendUnit(new XTableUnit(type->GetRemark(), true));
        row->AppendUnit(new XTableUnit(type->GetMaterialParamDetails({}), false));
        row->AppendUnit(new XTableUnit(type->GetSectionPolylineList().isEmpty() ? QStringLiteral("无")
                                                                                : QStringLiteral("有"),
                                       false));
        const QVector2D insert = type->GetSectionInsertPoint();
        // Shown as text such as (12.5, 0) and not editable here; the point is moved in the
        // cross-section editor.
        row->AppendUnit(new XTableUnit(QStringLiteral("(%1, %2)").arg(insert.x()).arg(insert.y()), false));
        row->AppendUnit(new XTableUnit(type->GetUsePostitionByLastTime(), false));
        // Only slabs have an editable neutral width. The other kinds still need an empty cell here
        // to fill the last column.
        if (kind == qav::entity::material::XMT_SLAB)
            row->AppendUnit(new XTableUnit(type->GetNeutralAxisLength(), true));
        else
            row->AppendUnit(new XTableUnit(QString(), false));
        // Buttons are hidden by caption: the cross-section is left to line types and the Obj model
        // to counted ones.
        QList<QString> hidden;
        if (kind != qav::entity::material::XMT_LINE)
            hidden << XLanguage::Tr(1412);
        if (kind != qav::entity::material::XMT_COUNT)
            hidden << ObjModelCaption();
        row->SetIgnoreBtnNameList(hidden);
        rows.append(row);
    }
    table->Refresh(rows);
}

void XMaterialTypeView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    // An id is 36 characters long. A plain type id means the type itself; a colour block sends 72
    // characters, the type's id followed by the outline's. Taking the first 36 finds the type in
    // both cases.
    XMaterialTypeEntity* type = FindType(entityId.left(ID_LENGTH));
    if (!type)
        return;
    if (propertyName == QLatin1String("m_color")) {
        // The value can arrive as a colour or as its text, and both are brought to a QColor.
        const QColor color = value.type() == QVariant::Color ? value.value<QColor>() : QColor(value.toString());
        if (entityId.size() <= ID_LENGTH) {
            type->SetColor(color);
        } else {
            XSectionPolylineEntity* polyline = qav::core::XBeanTool::GetEntityById<XSectionPolylineEntity>(
                type->GetSectionPolylineList(), entityId.mid(ID_LENGTH));
            // An outline that is no longer in the type's list is ignored, and the view is not
            // marked as changed.
            if (!polyline)
                return;
            // An outline keeps its colour as text with the alpha first: opaque blue is stored as
            // #ff0000ff.
            polyline->SetColor(QStringLiteral("#") + color.name(QColor::HexArgb).mid(1));
        }
    } else {
        XInfo info;
        // The entity itself accepts or refuses the value. On a refusal the reason is shown and the
        // view is not marked as changed.
        if (!type->SetPropertyVal(propertyName, value, info)) {
            emit SendCommandMsg(info);
            return;
        }
    }
    Changed();
}

void XMaterialTypeView::Add()
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise)
        return;
    // Kind first: it decides the default unit, and the table offers no cell to change it later.
    qav::ui::dialog::XSelectMaterialTypeEnumDialog dialog(nullptr);
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted)
        return;
    const auto kind = dialog.GetSelectedMaterialTypeEnum();
    // The arguments run code, title, remark. The code starts empty, for the user to fill in. The
    // title is numbered from the list size, deleted types included, so with 7 types in the list
    // the new one gets 8.
    auto* type = new XMaterialTypeEntity(GetEnterpriseId(), QString(),
                                         XLanguage::Tr(885) + QString::number(enterprise->GetMaterialTypeList().size() + 1),
                                         QString(), kind, QColor(0, 0, 255, 255));
    type->SetBaseUnit(DefaultBaseUnit(kind));
    enterprise->AppendMaterialType(type);
    table->GetPage().SetPageNum(1);
    Paging();
    Changed();
}

// Fills in where the given types are used. A failed search does not stop the caller: the user gets
// a message, and Paging shows a question mark for the types whose usage is not known.
void XMaterialTypeView::LoadUsage(const QList<XMaterialTypeEntity*>& types)
{
    XInfo failed;
    if (materialTypeService->GetUsePostition(types, failed))
        return;
    XInfo info(QStringLiteral("物品类型的使用位置查询失败，已使用未知："), 1);
    info.Append(failed);
    emit SendCommandMsg(info);
}

// True only for the Yes button; any other way of leaving the box counts as a no.
bool XMaterialTypeView::Confirm(const QString& text)
{
    qav::ui::custom::XMessageBox box(XLanguage::Tr(18), text, QString(), false, this);
    box.GetYesButton()->setText(XLanguage::Tr(15));
    box.GetNoButton()->setText(XLanguage::Tr(16));
    return qav::ui::custom::XModalHook::Exec(&box) == QMessageBox::Yes;
}

void XMaterialTypeView::Del(const QList<QVariant>& entityIdList)
{
    bool marked = false;
    for (const QVariant& id : entityIdList) {
        XMaterialTypeEntity* type = FindType(id.toString());
        if (!type)
            continue;
        // Asked separately for each type in use. A no keeps that type, and the loop goes on with
        // the next one.
        if (type->GetUseNum() > 0 &&
            !Confirm(type->GetName() + QStringLiteral(":") + XLanguage::Tr(10164).arg(type->GetUseNum())))
            continue;
        // Only marks the type. It stays in the list, because Save goes through that list and has
        // to meet it there.
        type->SetEntityDel();
        marked = true;
    }
    // If every question was answered with no, or no id was found, the view is not marked as
    // changed.
    if (!marked)
        return;
    // Read by Close to decide whether the cached materials have to be loaded again.
    typesDeleted = true;
    Changed();
    Paging();
}

// Acts on the first id of the selection only. The button is recognised by its translated caption,
// so each caption must be the one given to the table.
void XMaterialTypeView::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (strEntityIdList.isEmpty())
        return;
    XMaterialTypeEntity* type = FindType(strEntityIdList.first().toString());
    if (!type) {
        XInfo info(10310);
        emit SendCommandMsg(info);
        return;
    }
    const QMap<QString, QVariant> params{{QStringLiteral("curEntityId"), type->GetId()}};
    if (btnName == XLanguage::Tr(236)) {
        emit SendCommand(6, 404, params);
    } else if (btnName == XLanguage::Tr(420)) {
        Replace(type);
    } else if (btnName == XLanguage::Tr(1412)) {
        // 410 is the number XMaterialSectionView gives its base class: this leads to the
        // cross-section editor for the type.
        emit SendCommand(6, 410, params);
    } else if (btnName == XLanguage::Tr(391)) {
        XMaterialTypeEntity* copy = type->Clone();
        copy->UpdateNewEntity();
        XInfo cut;
        // The code of the copy is kept within the same maximum length as the code cell of the
        // table. If CopyName reports something, the user is told, but the copy is still added.
        copy->SetName(qav::core::XNameLength::CopyName(type->GetName(), XMaterialTypeEntity::NAME_MAX_LENGTH, cut));
        if (!cut.GetIsEmpty())
            emit SendCommandMsg(cut);
        qav::X_APPLICATION.enterprise->AppendMaterialType(copy);
        Changed();
        Paging();
    } else if (btnName == ObjModelCaption()) {
        emit SendCommand(6, 423, params);
    }
}

// Runs the replacement at once through the service for the type's kind, without waiting for Save.
void XMaterialTypeView::Replace(XMaterialTypeEntity* type)
{
    // Starts as false, so a request that nobody answers is a refusal. The right asked for is the
    // same 406 that saving needs, since Save is not involved here to check it.
    bool allowed = false;
    emit SendGetIsPrivileges({406}, allowed);
    if (!allowed) {
        XInfo info(507);
        emit SendCommandMsg(info);
        return;
    }
    // The dialog is given the kind of the row's type, because the service called below is picked
    // by that one kind.
    qav::ui::dialog::XSelectMaterialTypeDialog dialog(qav::X_APPLICATION.enterprise->GetMaterialTypeList(),
                                                      type->GetType(), nullptr);
    // Choosing the row's own type would change nothing, so it is treated like a cancel.
    if (qav::ui::custom::XModalHook::Exec(&dialog) != QDialog::Accepted ||
        dialog.GetSelectedMaterialTypeId() == type->GetId())
        return;
    XMaterialTypeEntity* chosen = FindType(dialog.GetSelectedMaterialTypeId());
    if (!chosen)
        return;
    // Shows both titles, the chosen type's first and the row's second, before anything is written.
    if (!Confirm(XLanguage::Tr(10029) + QStringLiteral(":") + chosen->GetTitle() + QStringLiteral("->") +
                 type->GetTitle()))
        return;
    XInfo info;
    bool replaced = false;
    // Each kind has its own service, all called with the row's type id before the chosen one. Any
    // other kind leaves replaced false and ends in the error message.
    switch (type->GetType()) {
    case qav::entity::material::XMT_LINE:
        replaced = qav::service::doorwindow::XLineMaterialService::GetService().ReplaceMaterialType(
            type->GetEnterpriseId(), type->GetId(), chosen->GetId(), info);
        break;
    case qav::entity::material::XMT_SLAB:
        replaced = qav::service::doorwindow::XSlabMaterialService::GetService().ReplaceMaterialType(
            type->GetEnterpriseId(), type->GetId(), chosen->GetId(), info);
        break;
    case qav::entity::material::XMT_COUNT:
        replaced = qav::service::doorwindow::XPartsMaterialService::GetService().ReplaceMaterialType(
            type->GetEnterpriseId(), type->GetId(), chosen->GetId(), info);
        break;
    case qav::entity::material::XMT_LIQUID:
        replaced = qav::service::doorwindow::XGlueMaterialService::GetService().ReplaceMaterialType(
            type->GetEnterpriseId(), type->GetId(), chosen->GetId(), info);
        break;
    default:
        info.Append(10310);
        break;
    }
    if (!replaced) {
        info.SetError();
        emit SendCommandMsg(info);
        return;
    }
    // Replacing can shift uses between the two types, so the counts and positions of both are
    // loaded again before the rows are rebuilt.
    materialTypeService->QueryParam({type, chosen}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("mtun")}));
    LoadUsage({type, chosen});
    XInfo done(305);
    emit SendCommandMsg(done);
    Paging();
}

// Fills two lists that run in step, one entry for each type, and returns whether codes are
// compared case-sensitively. With types A, B (deleted) and C the codes are A, empty, C, so an
// index still leads to the right row number. The callers make sure that there is an enterprise.
bool XMaterialTypeView::ListCodes(QStringList& codes, QStringList& captions) const
{
    // In the order the table numbers its rows; a deleted type keeps its number but no code.
    for (const XMaterialTypeEntity* type : BySort(qav::X_APPLICATION.enterprise->GetMaterialTypeList())) {
        codes << (type->GetIsDelEntityState() ? QString() : type->GetName());
        captions << type->GetTitle() + QStringLiteral("(") + type->GetName() + QStringLiteral(")");
    }
    return qav::service::ui::XUiConfigService::GetService().GetBoolVal(83);
}

void XMaterialTypeView::Save()
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise)
        return;
    // Window scripts name types by code: a second type of a code is refused before anything is written.
    QStringList codes, captions;
    const bool caseSensitive = ListCodes(codes, captions);
    // Deleted types have an empty code in this list, so their old codes do not count against a
    // live type.
    if (!XMaterialWorkbook::CheckUnique(this, 120, codes, captions, caseSensitive))
        return;
    // The whole list is one unit: a refusal (of a type with its parameters, or of a section outline)
    // stores nothing of it; it is shown, the view stays changed and nothing is reloaded.
    const bool saved = SaveEachLogged(*this, enterprise->GetMaterialTypeList(), usersLogService,
                                      [](XMaterialTypeEntity* type, XInfo& info) {
                                          // The type goes before its outlines, which refer to it
                                          // by its id. The first refusal ends this type and is
                                          // reported as a failure of the whole save.
                                          if (!type->Save(info))
                                              return false;
                                          for (XSectionPolylineEntity* outline : type->GetSectionPolylineList())
                                              if (!outline->Save(info))
                                                  return false;
                                          return true;
                                      });
    if (!saved) {
        Paging();
        return;
    }
    Paging();
    // Comes last and only after a successful save, so a refused one never gets to the base class.
    XBaseView::Save();
}

// Called when a sub-view has changed a type: reloads that type's parameters and cross-section and
// shows it again. The save question comes first because the reload replaces the type's cached
// lists.
void XMaterialTypeView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    if (SaveMessageBox() == 3)
        return;
    // Closing is blocked, with a text to show, while the type is being reloaded. There must be no
    // return between here and SetIsClose(true), or the view could not be closed any more.
    SetIsClose(false);
    SetNotCloseInfo(XLanguage::Tr(1003));
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (XMaterialTypeEntity* type = enterprise ? FindLiveRecord(enterprise->GetMaterialTypeList(),
                                                                params.value(QStringLiteral("materialTypeId")).toString())
                                               : nullptr) {
        // Both lists are emptied first so that the query fills them afresh instead of meeting the
        // old entries.
        type->SetMaterialParamList({});
        type->SetSectionPolylineList({});
        materialTypeService->QueryParam({type}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("mtp"), QStringLiteral("mts"),
                                                                                   QStringLiteral("mtsp")}));
        LoadUsage({type});
    }
    Paging();
    SetIsClose(true);
}

// Does nothing unless types were deleted in this view; otherwise the enterprise's material list is
// brought in line with what is stored.
void XMaterialTypeView::Close()
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!typesDeleted || !enterprise)
        return;
    // Materials of deleted types may be gone from the database; the list takes the stored state
    // without freeing a material another view may hold.
    auto& materialService = qav::service::material::XMaterialService::GetService();
    // These are new objects. MergeMaterials takes them over, so they must not be used after that
    // call.
    QList<XMaterialEntity*> reloaded = materialService.GetAll(QStringLiteral("enterprise_id"), QVariant(GetEnterpriseId()));
    materialService.QueryParam(reloaded, qav::core::XBeanTool::InitLoadMap({QStringLiteral("mpv"), QStringLiteral("ms"),
                                                                            QStringLiteral("msp"), QStringLiteral("meu")}));
    MergeMaterials(enterprise->GetMaterialList(), reloaded);
}

void XMaterialTypeView::ViewExtendBtn(const QString& caption)
{
    // The base class sees every button first, the export button included.
    XBaseView::ViewExtendBtn(caption);
    if (caption == XLanguage::Tr(82))
        ExportTypes();
}

void XMaterialTypeView::MTExcelImportBtnClicked(const QString& btnName)
{
    // Caption 687 starts the import; any other button of this group downloads the empty template.
    if (btnName == XLanguage::Tr(687))
        MTExcelImport(true);
    else
        MTDownExcelBtnClicked(true);
}

namespace {
// The column order of the workbook, shared by template, export and import: title, code, kind, use
// count, parameters, colour, sort, remark. The import reads its cells by these positions, so a
// moved entry also needs new column numbers there.
const int TYPE_COLUMNS[8] = {254, 120, 561, 810, 236, 318, 157, 46};
} // namespace

void XMaterialTypeView::MTDownExcelBtnClicked(bool downlode)
{
    Q_UNUSED(downlode);
    XMaterialWorkbook::Export(this, true, 1132, [](qav::core::XXlsxDocument& book) {
        for (int c = 0; c < 8; ++c)
            book.write(1, c + 1, XLanguage::Tr(TYPE_COLUMNS[c]));
        // Written after the loop, to replace the plain title of column 3 with one that lists the
        // four accepted kinds.
        book.write(1, 3, XLanguage::Tr(561) + QStringLiteral("(") + XLanguage::Tr({121, 122, 1161, 1162}) + QStringLiteral(")"));
    });
}

void XMaterialTypeView::ExportTypes()
{
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise)
        return;
    // Exports the cached list in its own order, so unsaved edits are included and the table's
    // filter and paging have no effect.
    XMaterialWorkbook::Export(this, false, 82, [this, enterprise](qav::core::XXlsxDocument& book) {
        for (int c = 0; c < 8; ++c)
            book.write(1, c + 1, XLanguage::Tr(TYPE_COLUMNS[c]));
        const QList<XMaterialTypeEntity*>& types = enterprise->GetMaterialTypeList();
        for (int k = 0; k < types.size(); ++k) {
            const XMaterialTypeEntity* type = types.at(k);
            const QColor color = type->GetColor();
            // Row 1 holds the titles, so the type at index k goes to row k + 2.
            book.write(k + 2, 1, type->GetTitle());
            book.write(k + 2, 2, type->GetName());
            book.write(k + 2, 3, kindCaptions.value(type->GetType()));
            book.write(k + 2, 4, type->GetUseNum());
            book.write(k + 2, 5, type->GetMaterialParamDetails({}));
            // Always written as opaque, with two hex digits for each channel: blue (0, 0, 255)
            // becomes ff0000ff, a form ColorFromCell reads back as the same colour.
            book.write(k + 2, 6, QStringLiteral("ff%1%2%3")
                                     .arg(color.red(), 2, 16, QLatin1Char('0'))
                                     .arg(color.green(), 2, 16, QLatin1Char('0'))
                                     .arg(color.blue(), 2, 16, QLatin1Char('0')));
            book.write(k + 2, 7, type->GetSort());
            book.write(k + 2, 8, type->GetRemark());
        }
    });
}

// Tries a real colour value first, then eight hex digits with the alpha in front, then whatever
// QColor understands. So ff0000ff and #ff0000ff are both opaque blue, and red and #0000ff work as
// well. An empty cell, or 0000ff without its number sign, ends up black.
QColor XMaterialTypeView::ColorFromCell(const QVariant& cell)
{
    if (cell.type() == QVariant::Color)
        return cell.value<QColor>();
    QString text = cell.toString().trimmed();
    if (text.startsWith(QLatin1Char('#')))
        text = text.mid(1);
    bool hex = false;
    const uint argb = text.toUInt(&hex, 16);
    if (text.size() == 8 && hex)
        return QColor::fromRgba(argb);
    const QColor named(cell.toString().trimmed());
    return named.isValid() ? named : QColor(Qt::black);
}

// All checks come before the first type is added, so a refused workbook leaves the list as it was.
// The imported types are in memory only until the view is saved.
void XMaterialTypeView::MTExcelImport(bool materialType)
{
    Q_UNUSED(materialType);
    auto* enterprise = qav::X_APPLICATION.enterprise;
    if (!enterprise)
        return;
    const std::unique_ptr<qav::core::XXlsxDocument> book = XMaterialWorkbook::AskAndRead(this);
    // Without a document there is nothing to import, and the list stays untouched.
    if (!book)
        return;
    // The template's column 3 title explains the kinds in brackets; the export's does not.
    QStringList header;
    for (int c = 0; c < 8; ++c)
        header << XLanguage::Tr(TYPE_COLUMNS[c]);
    // Title, code and remark are held to the bounds of the list's own cells and, like every text
    // read (Text), taken as the one line those cells take.
    qav::core::XWorkbookImport rows(*book, header, table->GetColumnList(),
                                    {QStringLiteral("title"), QStringLiteral("name"), QString(), QString(), QString(),
                                     QString(), QString(), QStringLiteral("remark")});
    if (!XMaterialWorkbook::CheckRows(this, rows, 2))
        return;
    // The codes already in the list are collected so that the workbook is checked against them as
    // well.
    QStringList codes, captions;
    const bool caseSensitive = ListCodes(codes, captions);
    if (!XMaterialWorkbook::CheckUnique(this, rows, 2, codes, captions, caseSensitive))
        return;
    // The use count (D) is a whole number, the sort (G) one of the sort cell's range; an empty cell
    // is 0, any other cell refuses the import before a type is added.
    QList<std::pair<int, int>> figures;
    // Numbers are read in a pass of their own, so that a bad cell in the last row is found before
    // the first type exists. The entries follow the order of the rows, and the second loop picks
    // them by the same index.
    for (int row : rows.GetRows()) {
        std::pair<int, int> figure;
        if (!rows.ReadInteger(row, 4, INT_MIN, INT_MAX, figure.first, 0)
            || !rows.ReadInteger(row, 7, 0, SORT_TOP, figure.second, 0))
            break;
        figures.append(figure);
    }
    // The break above only leaves the loop; this is where the failed cell is reported and the
    // import given up.
    if (!rows.GetIsValid()) {
        XMaterialWorkbook::ShowError(this, rows.GetError());
        return;
    }
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    // Sent only after every check has passed, so a refused import never leaves a progress entry
    // standing at 20.
    emit SendInitProgress(progressId, GetTitle(), 20);
    const QMap<QString, int> kinds{{XLanguage::Tr(121), 0}, {XLanguage::Tr(122), 1}, {XLanguage::Tr(1161), 2},
                                   {XLanguage::Tr(1162), 3}};
    for (int k = 0; k < rows.GetRows().size(); ++k) {
        const int row = rows.GetRows().at(k);
        // The code (column 2) goes before the title (column 1), as the constructor expects. A kind
        // text that is none of the four captions gives kind 4. The parameter text of column 5 is
        // not read back.
        auto* type = new XMaterialTypeEntity(GetEnterpriseId(), rows.Text(row, 2), rows.Text(row, 1), rows.Text(row, 8),
                                             qav::entity::material::XMaterialType(kinds.value(rows.Text(row, 3), 4)),
                                             ColorFromCell(rows.Read(row, 6)));
        type->SetUseNum(figures.at(k).first);
        type->SetSort(figures.at(k).second);
        enterprise->AppendMaterialType(type);
    }
    Paging();
    Changed();
    XMaterialWorkbook::ShowImported(this, rows);
    emit SendInitProgress(progressId, GetTitle(), 100);
}

// Takes over every reloaded material: an unknown one joins the list, any other is freed after its
// values have been used. Entries of the list are never removed or replaced, so pointers to them
// held elsewhere stay valid.
void XMaterialTypeView::MergeMaterials(QList<XMaterialEntity*>& list, QList<XMaterialEntity*> reloaded)
{
    for (XMaterialEntity* stored : reloaded) {
        XMaterialEntity* held = qav::core::XBeanTool::GetEntityById<XMaterialEntity>(list, stored->GetId());
        // The list now owns the object, so the delete at the end of the loop has to be skipped.
        if (!held) {
            list.append(stored);
            continue;
        }
        // Only a held material in state 2 takes the stored values. One in any other state keeps
        // what it has, and the reloaded object is simply freed.
        if (held->GetEntityState() == 2) {
            // Copies each writable, stored Qt property by way of the meta-object, so a property
            // added to the class later is carried over without a change here. Child lists are
            // handled separately below.
            const QMetaObject* meta = stored->metaObject();
            for (int i = 0; i < meta->propertyCount(); ++i) {
                const QMetaProperty property = meta->property(i);
                if (property.isWritable() && property.isStored())
                    property.write(held, property.read(stored));
            }
            // Cloned because the stored material is deleted at the end of this pass, and the held
            // one must not depend on its items.
            held->SetMaterialParamValueList(CloneAll(stored->GetMaterialParamValueList()));
            held->SetSectionPolylineList(CloneAll(stored->GetSectionPolylineList()));
            held->SetMaterialExtendUnitList(CloneAll(stored->GetMaterialExtendUnitList()));
            // Set last, so that the state ends as 2 whatever the writes above did to it.
            held->SetEntityState(2);
        }
        delete stored;
    }
}

} // namespace qav::ui::view
