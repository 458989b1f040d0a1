// The enterprise's material catalogue: the in-memory materials listed, filtered, paged, edited and saved.
#include "ui/view/material/x_material_view.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/material/x_material_brand_service.h"
#include "api_cpp/service/material/x_material_param_value_service.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/produce/x_project_material_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/tool/x_json_tool.h"
#include "api_cpp/tool/x_name_length.h"
#include "api_cpp/ui/dialog/x_select_material_type_dialog.h"
#include "api_cpp/ui/dialog/x_text_edit_dialog.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_h/tool/x_bean_tool.h"
#include "tool/x_workbook_import.h"
#include "tool/x_xlsx_document.h"
#include "ui/dialog/material/x_material_image_dialog.h"
#include "ui/view/material/x_material_catalogue_table.h"
#include "ui/view/material/x_material_workbook.h"
#include "ui/view/x_entity_list_edit.h"
#include "x_application.h"
#include <QHash>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QShowEvent>
#include <QHBoxLayout>
#include <QJsonObject>
#include <QMimeData>
#include <algorithm>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::material::XMaterialEntity;
using qav::entity::material::XMaterialParamValueEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableScreen;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

QString SectionCaption() { return XLanguage::Tr(1412); }

QString ObjModelCaption() { return QStringLiteral("Obj") + XLanguage::Tr(1434); }
QString DetailCaption() { return XLanguage::Tr({1431, 1432}); }

// Newest first (the order of materials created at the same time is not fixed). The list is
// usually already in creation order (loaded oldest first, new ones appended), which is turned
// around in linear time; only a mixed list is sorted.
QList<XMaterialEntity*> NewestFirst(const QList<XMaterialEntity*>& source)
{
    auto newer = [](const XMaterialEntity* a, const XMaterialEntity* b) { return a->GetCreatetime() > b->GetCreatetime(); };
    if (std::is_sorted(source.cbegin(), source.cend(), newer))
        return source;
    QList<XMaterialEntity*> sorted = source;
    std::reverse(sorted.begin(), sorted.end());
    if (!std::is_sorted(sorted.cbegin(), sorted.cend(), newer))
        std::stable_sort(sorted.begin(), sorted.end(), newer);
    return sorted;
}

// A material whose deletion is stored, or one deleted before it was ever stored, leaves the
// enterprise's list: the till, the pickers, the choosers and the filters all walk that list, and
// would offer it again while it stayed there, marked. It is not freed here: a view opened on it (its
// section, say) may still hold it; the enterprise frees it with its own children.
void ReleaseDeletedMaterials(XEnterpriseEntity& enterprise)
{
    QList<XMaterialEntity*>& materials = enterprise.GetMaterialList();
    for (int i = materials.size() - 1; i >= 0; --i)
        if (materials.at(i)->GetEntityState() == 4)
            materials.takeAt(i)->setParent(&enterprise);
}

} // namespace

XMaterialView::XMaterialView(QWidget* parent)
    : XBaseView(401, parent), materialService(&qav::service::material::XMaterialService::GetService()),
      materialBrandService(&qav::service::material::XMaterialBrandService::GetService()),
      materialTypeService(&qav::service::material::XMaterialTypeService::GetService()),
      materialParamValueService(&qav::service::material::XMaterialParamValueService::GetService()),
      windowTypeService(&qav::service::doorwindow::XWindowTypeService::GetService()),
      projectMaterialService(&qav::service::produce::XProjectMaterialService::GetService())
{
    SetHelpType(69);
    SetSavePrivilegesTypeList({402});
    setAcceptDrops(true);
}

XMaterialView::~XMaterialView() = default;

XEnterpriseEntity* XMaterialView::Enterprise() const { return qav::X_APPLICATION.enterprise; }

XMaterialEntity* XMaterialView::FindMaterial(const QString& id) const
{
    XEnterpriseEntity* enterprise = Enterprise();
    return enterprise ? qav::core::XBeanTool::GetEntityById<XMaterialEntity>(enterprise->GetMaterialList(), id)
                      : nullptr;
}

XMaterialTypeEntity* XMaterialView::FindType(const QString& id) const
{
    XEnterpriseEntity* enterprise = Enterprise();
    return enterprise ? enterprise->GetMaterialTypeById(id) : nullptr;
}

bool XMaterialView::InitUiAndData(XInfo& info)
{
    XEnterpriseEntity* enterprise = Enterprise();
    if (!enterprise) {
        info.Append(QStringLiteral("没有当前企业"));
        return false;
    }
    SetTitle(XLanguage::Tr(137));
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    canEdit = false;
    emit SendGetIsPrivileges({402}, canEdit);

    FillCaptions();
    QMap<QVariant, QString> brandScreen{{QString(), XLanguage::Tr(173)}};
    for (const auto* brand : enterprise->GetMaterialBrandList())
        brandScreen.insert(brand->GetId(), brand->GetName());
    QMap<QVariant, QString> typeScreen{{QString(), XLanguage::Tr(173)}};
    for (const XMaterialTypeEntity* type : enterprise->GetMaterialTypeList())
        typeScreen.insert(type->GetId(), type->GetTitle() + QStringLiteral("[") + type->GetName() + QStringLiteral("]"));

    mainLayout = new QHBoxLayout(this);
    const QList<XTableColumn> columns{
        XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 3.0, 1, XMaterialEntity::NAME_MAX_LENGTH),
        XTableColumn(XLanguage::Tr(120), QStringLiteral("code"), 1.0, 1, 20),
        XTableColumn(XLanguage::Tr(131), QStringLiteral("brand_id"), 3.0),
        XTableColumn(XLanguage::Tr(47), QStringLiteral("type_id"), 1.5),
        XTableColumn(XLanguage::Tr(378), 1.5),
        // Stock limits and widths have no meaning below 0 (bottom 0); the correction may lower a limit.
        XTableColumn(QStringLiteral("推荐库存下限"), QStringLiteral("upper_limit"), 1.0, 0, QVariant()),
        XTableColumn(QStringLiteral("推荐库存上限"), QStringLiteral("lower_limit"), 1.0, 0, QVariant()),
        XTableColumn(QStringLiteral("推荐库存上限修正"), QStringLiteral("lower_limit_rectification"), 1.0),
        XTableColumn(QStringLiteral("是否展示缺货提醒"), QStringLiteral("is_display_prompt"), 1.0),
        XTableColumn(XLanguage::Tr(46), QStringLiteral("remark"), 2.0, 0, 200),
        XTableColumn(XLanguage::Tr(810), 1.0, true),
        XTableColumn(XLanguage::Tr(344), 1.0, true),
        XTableColumn(QStringLiteral("中性平面宽度"), QStringLiteral("neutral_axis_length"), 1.0, 0, QVariant(), true)};
    const QList<QString> operations{XLanguage::Tr(236),  XLanguage::Tr(391), XLanguage::Tr(615),  XLanguage::Tr(1374),
                                    SectionCaption(),    ObjModelCaption(),  DetailCaption()};
    const QList<XTableScreen> screens{
        XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true),
        XTableScreen(XLanguage::Tr(120), QStringLiteral("code"), QVariant::String, true),
        XTableScreen(XLanguage::Tr(131), QStringLiteral("brand_id"), QVariant::String, brandScreen, true),
        XTableScreen(XLanguage::Tr(47), QStringLiteral("type_id"), QVariant::String, typeScreen, true)};
    table = XMaterialCatalogueTable::Create(this, XLanguage::Tr(137), columns, operations, screens);
    // A page turn shows the next materials in the cells of the page before: no widget is built for
    // a page of rows of the same kinds.
    table->GetTableWidget()->SetIsReuseCells(true);
    mainLayout->addWidget(table);
    XMaterialCatalogueTable::Connect(table, this, &XMaterialView::MExcelImportBtnClicked);

    // One grouped query for the use counts of every material of the list.
    QList<XMaterialEntity*>& materials = enterprise->GetMaterialList();
    // Each id once, in list order, by hash (a list search per id made opening 100,000 materials quadratic).
    const QList<QVariant> ids = qav::core::XBeanTool::GetPropertyValueList(materials, "id");
    // Counted for no materials too: the read of the uses is noted, and the list follows them.
    const QList<int> counts = projectMaterialService->GetMaterialUseNum(ids);
    // The ids follow the list, each at its first material: a walk along both gives every material
    // its count. A material whose id is not the next one (an id met before, or none) takes its
    // count through a table by id, built only then: a table of the whole catalogue costs more than
    // the rest of the open and grows faster than the list once it no longer fits the cache.
    QHash<QString, int> countById;
    auto countOf = [&](const QString& id) {
        if (countById.isEmpty())
            for (int i = 0; i < ids.size() && i < counts.size(); ++i)
                countById.insert(ids.at(i).toString(), counts.at(i));
        return countById.value(id, 0);
    };
    int next = 0;
    for (XMaterialEntity* material : materials) {
        if (!material)
            continue;
        const QString id = material->GetId();
        if (next < ids.size() && ids.at(next).toString() == id) {
            material->SetUseNum(next < counts.size() ? counts.at(next) : 0);
            ++next;
        } else {
            material->SetUseNum(countOf(id));
        }
    }

    Paging();
    AppendViewExtendBtnList(QList<qav::core::XLanguageContentType>{41, 82});
    emit SendInitProgress(progressId, GetTitle(), 100);
    return true;
}

QList<XMaterialEntity*> XMaterialView::QueryPage(qav::core::XQueryObject& query, qav::core::XPage& page,
                                                 const QList<XMaterialEntity*>& materials)
{
    return qav::core::XBeanTool::PagingQuery<XMaterialEntity>(query, page, materials, nullptr, NewestFirst);
}

void XMaterialView::Paging()
{
    FillCaptions(); // a type or brand stored meanwhile elsewhere shows with its name
    XEnterpriseEntity* enterprise = Enterprise();
    if (!table || !enterprise)
        return;
    qav::core::XPage& page = table->GetPage();
    const QList<XMaterialEntity*> shown = QueryPage(table->GetQueryObject(), page, enterprise->GetMaterialList());
    QList<XTableRow*> rows;
    for (int i = 0; i < shown.size(); ++i) {
        XMaterialEntity* material = shown.at(i);
        if (material->GetIsDelEntityState())
            continue;
        const XMaterialTypeEntity* type = FindType(material->GetTypeId());
        const int kind = type ? int(type->GetTypeToEnum()) : -1;
        const bool storedType = type && type->GetEntityState() != 0;
        auto* row = new XTableRow(material->GetId(), page.GetFirstResultNum() + i + 1);
        row->AppendUnit(new XTableUnit(material->GetName(), true));
        row->AppendUnit(new XTableUnit(material->GetCode(), true));
        row->AppendUnit(new XTableUnit(material->GetBrandId(), brandCaptions, true, false));
        row->AppendUnit(new XTableUnit(material->GetTypeId(), typeCaptions, true, false));
        row->AppendUnit(new XTableUnit(type ? material->GetStrExtendUnit(type) : QString(), false));
        row->AppendUnit(new XTableUnit(material->GetUpperLimit(), true));
        row->AppendUnit(new XTableUnit(material->GetLowerLimit(), true));
        row->AppendUnit(new XTableUnit(material->GetLowerLimitRectification(), true));
        row->AppendUnit(new XTableUnit(material->GetIsDisplayPrompt(), true));
        row->AppendUnit(new XTableUnit(material->GetRemark(), true));
        row->AppendUnit(new XTableUnit(QString::number(material->GetUseNum()), false));
        row->AppendUnit(new XTableUnit(type ? material->TransformParamGroup(type, QString()) : QString(), false));
        if (kind == qav::entity::material::XMT_SLAB)
            row->AppendUnit(new XTableUnit(material->GetNeutralAxisLength(), true));
        else
            row->AppendUnit(new XTableUnit(QString(), false));
        QList<QString> hidden;
        if (!(kind == qav::entity::material::XMT_LINE && storedType))
            hidden << SectionCaption();
        if (!(kind == qav::entity::material::XMT_COUNT && storedType))
            hidden << ObjModelCaption();
        row->SetIgnoreBtnNameList(hidden);
        rows.append(row);
    }
    table->Refresh(rows);
}

XMaterialEntity* XMaterialView::AppendNewMaterial(XMaterialTypeEntity* type)
{
    auto* material = new XMaterialEntity(GetEnterpriseId(), type->GetId());
    material->SetName(type->GetTitle());
    Enterprise()->AppendMaterial(material);
    return material;
}

void XMaterialView::Add()
{
    if (!table || !Enterprise())
        return;
    table->GetPage().SetPageNum(1);
    const bool screened = table->GetIsScreenState();
    XMaterialTypeEntity* type = nullptr;
    if (screened)
        for (const XTableScreen& screen : table->GetScreen())
            if (screen.GetPropertyName() == QLatin1String("type_id")) {
                type = FindType(screen.GetValue().toString());
                break;
            }
    auto addOne = [this, screened](XMaterialTypeEntity* picked) {
        XMaterialEntity* material = AppendNewMaterial(picked);
        if (screened)
            for (const XTableScreen& screen : table->GetScreen()) {
                const QString name = screen.GetPropertyName();
                if (name == QLatin1String("type_id"))
                    continue;
                if (name == QLatin1String("brand_id") && screen.GetValue().toString().isEmpty())
                    continue;
                XInfo info;
                if (!material->SetPropertyVal(name, screen.GetValue().isValid() ? screen.GetValue() : QVariant(QString()),
                                              info))
                    emit SendCommandMsg(info);
            }
        Changed();
        Paging();
    };
    if (type) {
        addOne(type);
        return;
    }
    // Every type picked while the dialog is open adds one material at once.
    qav::ui::dialog::XSelectMaterialTypeDialog dialog(Enterprise()->GetMaterialTypeList(), 4, nullptr);
    dialog.SetIsMulti(true);
    connect(&dialog, &qav::ui::dialog::XSelectMaterialTypeDialog::SendSelectedMaterialTypeId, this,
            [this, addOne](const QString& id) {
                if (XMaterialTypeEntity* picked = FindType(id))
                    addOne(picked);
            });
    qav::ui::custom::XModalHook::Exec(&dialog);
}

void XMaterialView::Del(const QList<QVariant>& entityIdList)
{
    for (const QVariant& id : entityIdList)
        if (XMaterialEntity* material = FindMaterial(id.toString()))
            material->SetEntityDel();
    Changed();
    Paging();
}

void XMaterialView::PropertyChange(const QString& entityId, const QString& propertyName, const QVariant& value)
{
    XMaterialEntity* material = FindMaterial(entityId);
    if (!material)
        return;
    XInfo info;
    if (!material->SetPropertyVal(propertyName, value, info)) {
        emit SendCommandMsg(info);
        return;
    }
    Changed();
    if (propertyName == QLatin1String("type_id"))
        material->DelMaterialParamValueByNotType(Enterprise()->GetMaterialTypeList());
}

void XMaterialView::CopyMaterial(XMaterialEntity* source)
{
    XMaterialEntity* copy = source->Clone();
    copy->SetId(qav::core::XBaseEntity::GetNewId());
    copy->SetEntityState(0);
    XInfo cut;
    copy->SetName(qav::core::XNameLength::CopyName(source->GetName(), XMaterialEntity::NAME_MAX_LENGTH, cut));
    if (!cut.GetIsEmpty())
        emit SendCommandMsg(cut);
    copy->SetUseNum(0);
    // The clone's own child lists are replaced by fresh copies that point at the copy.
    copy->SetMaterialParamValueList({});
    for (XMaterialParamValueEntity* value : source->GetMaterialParamValueList()) {
        XMaterialParamValueEntity* valueCopy = value->Clone();
        valueCopy->SetId(qav::core::XBaseEntity::GetNewId());
        valueCopy->SetMaterialId(copy->GetId());
        valueCopy->SetEntityState(0);
        copy->AppendMaterialParamValue(valueCopy);
    }
    Enterprise()->AppendMaterial(copy);
    Changed();
    Paging();
}

void XMaterialView::OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList)
{
    if (SaveMessageBox() == 3 || strEntityIdList.isEmpty())
        return;
    XMaterialEntity* material = FindMaterial(strEntityIdList.first().toString());
    if (!material) {
        XInfo info(10310);
        emit SendCommandMsg(info);
        return;
    }
    const QMap<QString, QVariant> params{{QStringLiteral("curEntityId"), material->GetId()}};
    if (btnName == XLanguage::Tr(236)) {
        emit SendCommand(6, 405, params);
    } else if (btnName == XLanguage::Tr(391)) {
        if (!canEdit) {
            XInfo info(507);
            emit SendCommandMsg(info);
            return;
        }
        CopyMaterial(material);
    } else if (btnName == XLanguage::Tr(615)) {
        // The material's pictures; they may be changed only with the right to edit materials.
        qav::ui::dialog::XMaterialImageDialog dialog(GetClientType(), GetEnterpriseId(), canEdit, material->GetId(),
                                                     nullptr);
        connect(&dialog, &qav::ui::dialog::XMaterialImageDialog::SendCommandInfo, this, &XBaseView::SendCommandMsg);
        qav::ui::custom::XModalHook::Exec(&dialog);
    } else if (btnName == XLanguage::Tr(1374)) {
        emit SendCommand(6, 421, params);
    } else if (btnName == SectionCaption()) {
        emit SendCommand(6, 410, params);
    } else if (btnName == DetailCaption()) {
        qav::ui::dialog::XTextEditDialog dialog(nullptr);
        dialog.setAutoFillBackground(true);
        dialog.SetValue(material->GetDetail());
        if (qav::ui::custom::XModalHook::Exec(&dialog) == QDialog::Accepted) {
            material->SetDetail(dialog.GetValue());
            Changed();
        }
    } else if (btnName == ObjModelCaption()) {
        emit SendCommand(6, 423, params);
    }
}

QList<XMaterialEntity*> XMaterialView::LiveMaterials(const QList<XMaterialEntity*>& materials)
{
    QList<XMaterialEntity*> live;
    for (XMaterialEntity* material : materials)
        if (!material->GetIsDelEntityState())
            live.append(material);
    return live;
}

void XMaterialView::Save()
{
    XEnterpriseEntity* enterprise = Enterprise();
    if (!enterprise)
        return;
    // A second material of a code is refused before anything is written.
    QStringList codes, captions;
    ListCodes(codes, captions);
    if (!XMaterialWorkbook::CheckUnique(this, 120, codes, captions, true))
        return;
    const QList<XMaterialEntity*>& materials = enterprise->GetMaterialList();
    // The outcome is that of saving the materials one after the other, each in its own transaction,
    // and stopping at the first one refused: the ones before it stored, its message shown. One commit
    // for the whole list gives the same when nothing is refused. When a material is refused, that
    // transaction is rolled back and every state put back; the materials before the refused one are
    // then saved in one transaction again, and the refused one (with those after it) on its own, so
    // that it is refused as before and its message shown. A transaction that the database itself
    // fails (a full disk) stores nothing and says why.
    // An edited entity that records its changed columns loses that record once saved and could not
    // be put back as it was: a list holding one is saved one transaction each straight away.
    QVector<QPair<qav::core::XBaseEntity*, qav::core::XEntityState>> states;
    bool restorable = true;
    auto remember = [&states, &restorable](qav::core::XBaseEntity* entity) {
        states.append({entity, entity->GetEntityState()});
        if (entity->GetEntityState() == 1 && !entity->GetUpdatePropertyNameVector().isEmpty())
            restorable = false;
    };
    for (XMaterialEntity* material : materials) {
        remember(material);
        for (XMaterialParamValueEntity* value : material->GetMaterialParamValueList())
            remember(value);
    }
    QList<qav::core::XBaseEntity*> logged;
    for (XMaterialEntity* material : materials)
        logged.append(material);
    // The log and the first `count` materials in one transaction; false (the database and every
    // state as before) when it did not commit, with the refused material's index in `refused`, and
    // in `databaseRefusal` the reason when the database itself failed the transaction (it did not
    // begin or commit it, or ended it on its own: a full disk).
    QString databaseRefusal;
    auto saveInOne = [&](int count, int& refused) {
        refused = -1;
        qav::core::XTransactionGuard guard;
        if (!guard.GetIsActive())
            return false;
        usersLogService->Info(logged);
        XInfo ignored;
        if (SaveRange(materials, 0, count, ignored, refused) && guard.Commit())
            return true;
        guard.Rollback();
        databaseRefusal = qav::core::XTransactionOutcome::GetLastError();
        for (const auto& state : qAsConst(states))
            if (state.first->GetEntityState() != state.second)
                state.first->SetEntityState(state.second);
        return false;
    };
    int next = 0; // the first material still to be saved in a transaction of its own
    bool isLogged = false;
    if (restorable) {
        int refused = -1;
        if (saveInOne(materials.size(), refused)) {
            next = materials.size();
            isLogged = true;
        } else if (refused >= 0 && databaseRefusal.isEmpty()) {
            int again = -1;
            if (saveInOne(refused, again)) {
                next = refused;
                isLogged = true;
            }
        }
        // A list whose transaction the database failed stores nothing: saved one by one, the
        // materials that still fit would be stored beside a message that nothing was.
        if (!databaseRefusal.isEmpty()) {
            XInfo failure(databaseRefusal);
            failure.SetError();
            emit SendCommandMsg(failure);
            return;
        }
    }
    if (!isLogged)
        usersLogService->Info(logged);
    XInfo failure;
    int refused = -1;
    const bool saved = SaveRange(materials, next, materials.size(), failure, refused);
    // The materials before a refused one are stored, their deletions with them.
    ReleaseDeletedMaterials(*enterprise);
    if (!saved) {
        failure.SetError();
        emit SendCommandMsg(failure);
        return;
    }
    XBaseView::Save();
}

bool XMaterialView::SaveRange(const QList<XMaterialEntity*>& materials, int from, int to, XInfo& failure,
                              int& refused)
{
    for (int k = from; k < to; ++k) {
        XInfo info;
        if (!materials.at(k)->Save(info)) {
            failure = info;
            refused = k;
            return false;
        }
    }
    return true;
}

void XMaterialView::ListCodes(QStringList& codes, QStringList& captions) const
{
    // In the order the table numbers its rows: materials marked deleted are gone once saved.
    for (const XMaterialEntity* material : NewestFirst(LiveMaterials(Enterprise()->GetMaterialList()))) {
        codes << material->GetCode();
        captions << material->GetName() + QStringLiteral("(") + material->GetCode() + QStringLiteral(")");
    }
}

bool XMaterialView::FillCaptions()
{
    XEnterpriseEntity* enterprise = Enterprise();
    if (!enterprise)
        return false;
    QMap<QVariant, QString> brands{{qav::core::NULL_STRING, XLanguage::Tr(173)}};
    for (const auto* brand : enterprise->GetMaterialBrandList())
        brands.insert(brand->GetId(), brand->GetName());
    QMap<QVariant, QString> types;
    for (const XMaterialTypeEntity* type : enterprise->GetMaterialTypeList())
        types.insert(type->GetId(), type->GetTitle() + QStringLiteral("[") + type->GetName() + QStringLiteral("(")
                                        + type->GetTypeToStr() + QStringLiteral(")]"));
    // A material without a type (an import leaves the type empty) shows "无类型", not the
    // "已删除" of a type that is gone.
    for (const XMaterialEntity* material : enterprise->GetMaterialList()) {
        const QString& typeId = material->GetTypeId();
        if (typeId.isEmpty() || typeId == qav::core::NULL_STRING)
            types.insert(typeId, XLanguage::Tr(30009));
    }
    if (brands == brandCaptions && types == typeCaptions)
        return false;
    brandCaptions.swap(brands);
    typeCaptions.swap(types);
    return true;
}

void XMaterialView::showEvent(QShowEvent* event)
{
    XBaseView::showEvent(event);
    if (table && FillCaptions())
        Paging();
}

void XMaterialView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    if (SaveMessageBox() == 3)
        return;
    XEnterpriseEntity* enterprise = Enterprise();
    XMaterialEntity* material = enterprise ? FindLiveRecord(enterprise->GetMaterialList(),
                                                            params.value(QStringLiteral("materialId")).toString())
                                           : nullptr;
    if (!material)
        return;
    SetIsClose(false);
    SetNotCloseInfo(XLanguage::Tr(1003));
    const QList<int> counts = projectMaterialService->GetMaterialUseNum({material->GetId()});
    material->SetUseNum(counts.value(0, 0));
    materialService->QueryParam({material}, qav::core::XBeanTool::InitLoadMap({QStringLiteral("meu"), QStringLiteral("mpv"),
                                                                               QStringLiteral("ms"), QStringLiteral("msp")}));
    Paging();
    SetIsClose(true);
}

void XMaterialView::ViewExtendBtn(const QString& caption)
{
    XBaseView::ViewExtendBtn(caption);
    if (caption == XLanguage::Tr(82))
        ExportMaterials();
}

namespace {
const int WORKBOOK_COLUMNS[5] = {45, 120, 131, 47, 46};
} // namespace

void XMaterialView::MExcelImportBtnClicked(const QString& btnName)
{
    if (btnName == XLanguage::Tr(687))
        MExcelImport();
    else
        MDownExcelBtnClicked();
}

void XMaterialView::MDownExcelBtnClicked()
{
    XMaterialWorkbook::Export(this, true, 1132, [](qav::core::XXlsxDocument& book) {
        for (int c = 0; c < 5; ++c)
            book.write(1, c + 1, XLanguage::Tr(WORKBOOK_COLUMNS[c]));
    });
}

void XMaterialView::ExportMaterials()
{
    XEnterpriseEntity* enterprise = Enterprise();
    if (!enterprise)
        return;
    XMaterialWorkbook::Export(this, false, 82, [this, enterprise](qav::core::XXlsxDocument& book) {
        for (int c = 0; c < 5; ++c)
            book.write(1, c + 1, XLanguage::Tr(WORKBOOK_COLUMNS[c]));
        const QList<XMaterialEntity*>& materials = enterprise->GetMaterialList();
        for (int k = 0; k < materials.size(); ++k) {
            const XMaterialEntity* material = materials.at(k);
            const auto* brand = enterprise->GetMaterialBrandById(material->GetBrandId());
            const XMaterialTypeEntity* type = FindType(material->GetTypeId());
            book.write(k + 2, 1, material->GetName());
            book.write(k + 2, 2, material->GetCode());
            book.write(k + 2, 3, brand ? brand->GetName() : QString());
            book.write(k + 2, 4, type ? type->GetTitle() + QStringLiteral("(") + type->GetName() + QStringLiteral(")")
                                      : QString());
            book.write(k + 2, 5, material->GetRemark());
        }
    });
}

XMaterialTypeEntity* XMaterialView::TypeByCell(const QString& text) const
{
    if (text.isEmpty())
        return nullptr;
    const QList<XMaterialTypeEntity*>& types = Enterprise()->GetMaterialTypeList();
    for (XMaterialTypeEntity* type : types)
        if (type->GetName() == text)
            return type;
    // The export writes "title(code)": the code is the text inside the last parentheses.
    if (text.endsWith(QLatin1Char(')'))) {
        const int open = text.lastIndexOf(QLatin1Char('('));
        if (open >= 0) {
            const QString title = text.left(open), code = text.mid(open + 1, text.size() - open - 2);
            for (XMaterialTypeEntity* type : types)
                if (type->GetName() == code && type->GetTitle() == title)
                    return type;
        }
    }
    return nullptr;
}

void XMaterialView::MExcelImport()
{
    XEnterpriseEntity* enterprise = Enterprise();
    if (!enterprise)
        return;
    // An unreadable workbook imports nothing and saves nothing.
    const std::unique_ptr<qav::core::XXlsxDocument> book = XMaterialWorkbook::AskAndRead(this);
    if (!book)
        return;
    // Every non-empty row below the header is a material; a sheet of another layout, or a row
    // that cannot be read whole, imports nothing.
    QStringList header;
    for (int c = 0; c < 5; ++c)
        header << XLanguage::Tr(WORKBOOK_COLUMNS[c]);
    // Name, code and remark are held to the bounds of the list's own cells and, like every text
    // read (Text), taken as the one line those cells take.
    qav::core::XWorkbookImport rows(*book, header, table->GetColumnList(),
                                    {QStringLiteral("name"), QStringLiteral("code"), QString(), QString(),
                                     QStringLiteral("remark")});
    if (!XMaterialWorkbook::CheckRows(this, rows, 1))
        return;
    QStringList codes, captions;
    ListCodes(codes, captions);
    if (!XMaterialWorkbook::CheckUnique(this, rows, 2, codes, captions, true))
        return;
    const QString progressId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progressId, GetTitle(), 20);
    QStringList untyped;
    // Appended to the catalogue at once, in row order (one list search per row made an import of
    // 100,000 rows quadratic).
    QList<XMaterialEntity*> imported;
    imported.reserve(rows.GetRows().size());
    for (int row : rows.GetRows()) {
        auto* material = new XMaterialEntity(GetEnterpriseId(), QString());
        material->SetName(rows.Text(row, 1));
        material->SetCode(rows.Text(row, 2));
        const QString typeText = rows.Text(row, 4);
        if (XMaterialTypeEntity* type = TypeByCell(typeText))
            material->SetTypeId(type->GetId());
        else if (!typeText.isEmpty())
            untyped << QString::number(row);
        const QString brandText = rows.Text(row, 3);
        for (const auto* brand : enterprise->GetMaterialBrandList())
            if (!brandText.isEmpty() && brand->GetName() == brandText) {
                material->SetBrandId(brand->GetId());
                break;
            }
        material->SetRemark(rows.Text(row, 5));
        imported.append(material);
    }
    enterprise->AppendMaterialList(imported);
    Paging();
    if (!untyped.isEmpty()) {
        XInfo info(XLanguage::Tr(47) + QStringLiteral("未匹配，按无类型导入的行：") + untyped.join(QStringLiteral(",")));
        emit SendCommandMsg(info);
    }
    // The imported materials are unsaved until the save succeeds: a refused save leaves the view changed.
    Changed();
    if (BeginSave())
        XMaterialWorkbook::ShowImported(this, rows);
    emit SendInitProgress(progressId, GetTitle(), 100);
}

void XMaterialView::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() != this)
        event->acceptProposedAction();
}

void XMaterialView::dropEvent(QDropEvent* event)
{
    if (!Enterprise() || !event->mimeData())
        return;
    const QJsonObject object = qav::core::XJsonTool::StringToJsonObject(event->mimeData()->text());
    if (!object.contains(QStringLiteral("materialTypeId")))
        return;
    XMaterialTypeEntity* type = FindType(object.value(QStringLiteral("materialTypeId")).toString());
    if (!type)
        return;
    AppendNewMaterial(type);
    Changed();
    event->acceptProposedAction();
}

} // namespace qav::ui::view
