// The list of the enterprise's bar cutting jobs that are not bound to a material plan.
#include "ui/view/produce/x_custom_optimize_view.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/service/material/x_material_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::produce::XOptimizeEntity;
using qav::service::produce::XOptimizeService;
using qav::service::ui::XUiConfigService;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableScreen;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

namespace {

QString Tr(qav::core::XLanguageContentType id) { return XLanguage::Tr(id); }

QMap<QString, QVariant> ReadDataKeys() { return {{QStringLiteral("iod"), true}}; }

} // namespace

XCustomOptimizeView::XCustomOptimizeView(QWidget* parent) : XBaseView(10020, parent)
{
    SetHelpType(73);
}

// Frees the jobs still held, including those marked deleted but not yet saved. Pointers handed out
// through GetCache end here.
XCustomOptimizeView::~XCustomOptimizeView()
{
    qDeleteAll(cache_);
}

// Walks the cache and also returns jobs marked deleted, so a caller that must not show those
// checks the state itself, as Paging does. Gives null for an id that is not cached.
XOptimizeEntity* XCustomOptimizeView::Cached(const QString& id) const
{
    for (XOptimizeEntity* job : cache_) {
        if (job->GetId() == id)
            return job;
    }
    return nullptr;
}

// Takes ownership of the jobs passed in, so the caller must not use or free them afterwards. With
// front set each job is prepended in turn, so A, B ends up as B, A.
void XCustomOptimizeView::Take(const QList<XOptimizeEntity*>& jobs, bool front)
{
    if (jobs.isEmpty())
        return;
    // The lists are read before a job enters the cache, because Save runs over the whole cache
    // without loading anything first.
    XOptimizeService::GetService().QueryParam(jobs, ReadDataKeys());
    for (XOptimizeEntity* job : jobs) {
        // The cached object wins over a freshly read one: it may carry unsaved edits, and rows and
        // lookups go by its id. The duplicate is freed because nothing else owns it.
        if (Cached(job->GetId())) {
            delete job;
            continue;
        }
        if (front)
            cache_.prepend(job);
        else
            cache_.append(job);
    }
}

bool XCustomOptimizeView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info)
    SetTitle(Tr(690));
    // The same id ties the 20 and 100 progress messages of this run together.
    const QString progress = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(progress, GetTitle(), 20);
    auto* layout = new QHBoxLayout(this);
    XUiConfigService& config = XUiConfigService::GetService();
    // Must run before Paging, which hands this map to the material cell of each row.
    BuildMaterialMap();
    table_ = new XEnhanceTableWidget(this, Tr(155),
                                     {XTableColumn(Tr(45), QStringLiteral("name"), 3.0, 1, 50),
                                      XTableColumn(Tr(104), QStringLiteral("material_id"), 2.0),
                                      XTableColumn(Tr(42), QStringLiteral("createtime"), 2.0)},
                                     true, true, true, true, 5, qav::ui::custom::PagingBtnStyle(config.GetIntVal(79)),
                                     qav::ui::custom::PagingBtnForm(config.GetIntVal(80)), {Tr(79)},
                                     {XTableScreen(Tr(45), QStringLiteral("name"), QVariant::String, true)}, true);
    layout->addWidget(table_);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XCustomOptimizeView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XCustomOptimizeView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XCustomOptimizeView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XCustomOptimizeView::Del);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XCustomOptimizeView::OperationBtn);

    // A reference into the table, so the two conditions stay in force each time Paging queries
    // again. Together they limit the list to this enterprise's jobs without a material plan.
    XQueryObject& query = table_->GetQueryObject();
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, GetEnterpriseId()));
    query.AppendParam(XQueryParam(QStringLiteral("material_plan_id"), qav::core::XQPO_IS_NULL, QVariant(QString())));
    const int pageSize = config.GetIntVal(500);
    table_->GetPage().SetNumPerPage(pageSize);
    // A copy, so that the row limit set on it does not end up in the table's own query. Both sort
    // by createtime descending, so the preload covers the first page and Paging then has few or no
    // jobs left to fetch.
    XQueryObject preload = query;
    preload.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(pageSize).SetOrder(QStringLiteral("createtime")).SetDesc(true);
    query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
    Take(XOptimizeService::GetService().GetAll(preload));
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(progress, GetTitle(), 100);
    return true;
}

// Builds the id to caption map for the material column. Clearing first makes a repeated call start
// afresh instead of keeping stale entries.
void XCustomOptimizeView::BuildMaterialMap()
{
    materialMap_.clear();
    // An entry beside the real materials, so that the choice also offers a value that stands for
    // none of them.
    materialMap_.insert(QVariant(qav::core::NULL_STRING), Tr(173));
    XQueryObject types;
    types.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, GetEnterpriseId()));
    types.AppendParam(XQueryParam(QStringLiteral("type"), qav::core::XQPO_EQUAL, 0));
    const QList<qav::entity::material::XMaterialTypeEntity*> typeList = qav::service::material::XMaterialTypeService::GetService().GetAll(types);
    // Runs one material query per type, so 5 types cost 6 queries in all. A type titled Frame with
    // a material named 60 gives the caption Frame-60.
    for (auto* type : typeList) {
        XQueryObject materials;
        materials.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, GetEnterpriseId()));
        materials.AppendParam(XQueryParam(QStringLiteral("type_id"), qav::core::XQPO_EQUAL, type->GetId()));
        const QList<qav::entity::material::XMaterialEntity*> list = qav::service::material::XMaterialService::GetService().GetAll(materials);
        for (auto* material : list)
            materialMap_.insert(material->GetId(), type->GetTitle() + QStringLiteral("-") + material->GetName());
        // The map holds only ids and text, so the entities can go as soon as their captions are
        // built.
        qDeleteAll(list);
    }
    qDeleteAll(typeList);
}

// Asks the database only for the ids of the page and shows the jobs from the cache, so unsaved
// edits survive turning pages, filtering and refreshing.
void XCustomOptimizeView::Paging()
{
    const QList<QVariant> ids = XOptimizeService::GetService().FindId(table_->GetQueryObject(), table_->GetPage());
    QList<QVariant> missing;
    for (const QVariant& id : ids) {
        if (!Cached(id.toString()))
            missing.append(id);
    }
    // Fetches the uncached jobs of the page in one call; Take caches them, so the lookups below
    // find them.
    if (!missing.isEmpty())
        Take(XOptimizeService::GetService().GetAll(missing));
    QList<XTableRow*> rows;
    const int first = table_->GetPage().GetFirstResultNum();
    for (int i = 0; i < ids.size(); ++i) {
        XOptimizeEntity* job = Cached(ids.at(i).toString());
        // Skips an id whose job could not be loaded, and a job marked deleted whose record may
        // still be in the database until Save.
        if (!job || job->GetIsDelEntityState())
            continue;
        // Numbers run on across pages: with a first result of 20, the row at i = 0 gets 21.
        auto* row = new XTableRow(job->GetId(), first + i + 1);
        // The units must follow the column order set in InitUiAndData: name, material, creation
        // time.
        row->AppendUnit(new XTableUnit(job->GetName(), true))
            .AppendUnit(new XTableUnit(QVariant(job->GetMaterialId()), materialMap_, true, false))
            .AppendUnit(new XTableUnit(job->GetCreatetime(), false));
        rows.append(row);
    }
    table_->Refresh(rows);
}

// Changes only the cached job; nothing is stored until Save. A refused value shows its message and
// leaves the view's modified state alone.
void XCustomOptimizeView::PropertyChange(const QString& id, const QString& property, const QVariant& value)
{
    XOptimizeEntity* job = Cached(id);
    if (!job)
        return;
    XInfo info;
    if (job->SetPropertyVal(property, value, info))
        Changed();
    else
        emit SendCommandMsg(info);
}

void XCustomOptimizeView::Add()
{
    XUiConfigService& config = XUiConfigService::GetService();
    // The counter gives successive jobs of this view the suffixes 1, 2, 3 and starts at 1 again in
    // a new view, so names are not unique keys; lookups go by id.
    AddAndStore(cache_,
                new XOptimizeEntity(GetEnterpriseId(), Tr(125) + QString::number(nameCounter_++), config.GetIntVal(300),
                                    config.GetIntVal(301), config.GetIntVal(302), true, true),
                true);
    Paging();
}

// Only marks the jobs. They stay in the cache because Save still has to process the deletion,
// while Paging already hides them. Ids that are not cached are ignored, and if none was found the
// view does not become modified.
void XCustomOptimizeView::Del(const QList<QVariant>& ids)
{
    bool marked = false;
    for (const QVariant& id : ids) {
        if (XOptimizeEntity* job = Cached(id.toString())) {
            job->SetEntityDel();
            marked = true;
        }
    }
    if (marked) {
        Changed();
        Paging();
    }
}

// Opens only the first of the ids given; an id missing from the cache produces a message instead
// of a command.
void XCustomOptimizeView::OperationBtn(const QString& button, const QList<QVariant>& ids)
{
    Q_UNUSED(button)
    if (ids.isEmpty())
        return;
    if (Cached(ids.first().toString())) {
        emit SendCommand(6, 10028, {{QStringLiteral("curEntityId"), ids.first().toString()}});
        return;
    }
    XInfo info(10310);
    emit SendCommandMsg(info);
}

void XCustomOptimizeView::Save()
{
    // Jobs are saved one after another, so those ahead of a refused one have already been through
    // their save. The early return also skips the clean-up below, which keeps marked jobs for the
    // next attempt.
    for (XOptimizeEntity* job : cache_) {
        XInfo info;
        // A refused save stops here: its message is shown and the view stays modified.
        if (!job->Save(info)) {
            emit SendCommandMsg(info);
            return;
        }
    }
    // Jobs removed from the database leave the cache too.
    for (int i = cache_.size() - 1; i >= 0; --i) {
        // Going backwards keeps the index valid: taking out item 3 moves item 4 into its place,
        // and that one has already been checked.
        if (cache_.at(i)->GetIsDelEntityState()) {
            delete cache_.takeAt(i);
        }
    }
    // Comes after the clean-up, so the rows are built only from jobs that remain in the cache.
    Paging();
    XBaseView::Save();
}

// Takes over a new name reported by another view. The cached job has to be renamed by hand,
// because Paging does not reload a job it already holds. Both keys are needed for the rename, but
// the table is refilled either way.
void XCustomOptimizeView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    if (params.contains(QStringLiteral("optimizeId")) && params.contains(QStringLiteral("optimizeName"))) {
        if (XOptimizeEntity* job = FindLiveRecord(cache_, params.value(QStringLiteral("optimizeId")).toString())) {
            job->SetName(params.value(QStringLiteral("optimizeName")).toString());
        }
    }
    Paging();
}

} // namespace qav::ui::view
