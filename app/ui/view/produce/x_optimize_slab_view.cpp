// Workspace view of the enterprise's sheet cutting jobs: paged list, add, rename, delete, open.
#include "ui/view/produce/x_optimize_slab_view.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/produce/x_optimize_slab_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_column.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_screen.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHBoxLayout>

using qav::core::XGeometricTool;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::material::XMaterialEntity;
using qav::entity::produce::XOptimizeSlabDemandEntity;
using qav::entity::produce::XOptimizeSlabEntity;
using qav::service::produce::XOptimizeSlabService;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// Shows the enterprise's jobs page by page: the database decides which ids a page holds, and
// cache_ supplies the job objects behind them. InitUiAndData has to run first, because it creates
// the table that Paging reads its query and page from. Renames and deletions change just the
// cached objects and mark the view changed, until Save writes them out. Adding, deleting and
// refreshing end in Paging, which rebuilds the rows from the current ids and cache.
XOptimizeSlabView::XOptimizeSlabView(QWidget* parent) : XBaseView(10029, parent) { SetHelpType(76); }

// The cache holds raw owning pointers, so the jobs are freed here, and pointers taken from
// GetCache() must not outlive the view.
XOptimizeSlabView::~XOptimizeSlabView() { qDeleteAll(cache_); }

int XOptimizeSlabView::Setting(int type, int fallback) const
{
    // The fallback counts only when there is no config service; with one, its answer is returned
    // as it is.
    return uiConfigService ? uiConfigService->GetIntVal(type) : fallback;
}

bool XOptimizeSlabView::InitUiAndData(XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(1200));
    const QString id = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(id, GetTitle(), 20);
    auto* layout = new QHBoxLayout(this);
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(155),
        {XTableColumn(XLanguage::Tr(45), QStringLiteral("name"), 1, 50), XTableColumn(XLanguage::Tr(42), QStringLiteral("createtime"))},
        true, true, true, true, 5, qav::ui::custom::PagingBtnStyle(Setting(79, 1)),
        qav::ui::custom::PagingBtnForm(Setting(80, 0)), QList<qav::ui::custom::XTableExtfun*>(),
        {XLanguage::Tr(79)},
        {qav::ui::custom::XTableScreen(XLanguage::Tr(45), QStringLiteral("name"), QVariant::String, true)}, true);
    layout->addWidget(table_);
    connect(table_, qOverload<const QString&, const QString&, const QVariant&>(&XEnhanceTableWidget::SendChange), this,
            &XOptimizeSlabView::PropertyChange);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XOptimizeSlabView::Paging);
    connect(table_, &XEnhanceTableWidget::AddBtnClick, this, &XOptimizeSlabView::Add);
    connect(table_, &XEnhanceTableWidget::DelBtnClick, this, &XOptimizeSlabView::Del);
    connect(table_, &XEnhanceTableWidget::OperationBtnClicked, this, &XOptimizeSlabView::OperationBtn);

    // This is a reference into the table, so the enterprise condition and the newest-first order
    // set here also hold for every later Paging, which copies this query.
    qav::core::XQueryObject& query = table_->GetQueryObject();
    query.AppendParam(qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL,
                                             QVariant(GetEnterpriseId()), true));
    query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
    // The limit goes on a copy, as in the table's own query it would stay for later paging.
    // Without a config service 60 jobs are loaded ahead.
    qav::core::XQueryObject first(query);
    first.GetQueryProjections().SetLimit(true).SetLimitBegin(0).SetLimitCount(Setting(500, 60));
    // The list is assigned, not appended, so the cache is expected to be empty here; jobs already
    // in it would no longer be freed.
    cache_ = XOptimizeSlabService::GetService().GetAll(first);
    Paging();
    AppendViewExtendBtn(41);
    emit SendInitProgress(id, GetTitle(), 100);
    return true;
}

XOptimizeSlabEntity* XOptimizeSlabView::Cached(const QString& id) const
{
    // Jobs marked as deleted are found too, so a caller that must not show them checks their state
    // itself.
    for (XOptimizeSlabEntity* job : cache_) {
        if (job->GetId() == id)
            return job;
    }
    return nullptr;
}

// The page's ids come from the database; jobs not yet cached are loaded together.
void XOptimizeSlabView::Paging()
{
    qav::core::XPage& page = table_->GetPage();
    qav::core::XQueryObject query(table_->GetQueryObject());
    const QList<QVariant> ids = XOptimizeSlabService::GetService().FindId(query, page);
    QList<QVariant> missing;
    // Jobs already cached are not read again, which keeps unsaved renames visible when the user
    // pages back and forth.
    for (const QVariant& id : ids) {
        if (!Cached(id.toString()))
            missing << id;
    }
    if (!missing.isEmpty())
        cache_ << XOptimizeSlabService::GetService().GetAll(missing);
    QList<XTableRow*> rows;
    for (int i = 0; i < ids.size(); ++i) {
        XOptimizeSlabEntity* job = Cached(ids.at(i).toString());
        // A job can be null if its id was found but the job was not loaded. One deleted here but
        // not yet saved still has its id in the database, so it is skipped by its state.
        if (!job || job->GetIsDelEntityState())
            continue;
        // Numbers run on across pages: with a first result number of 20, the row at i = 2 shows
        // 23. Skipped jobs still use up their i, so they leave a gap in the numbering.
        auto* row = new XTableRow(job->GetId(), i + page.GetFirstResultNum() + 1);
        row->AppendUnit(new XTableUnit(job->GetName(), true));
        row->AppendUnit(new XTableUnit(job->GetCreatetime(), false));
        rows << row;
    }
    table_->Refresh(rows);
}

void XOptimizeSlabView::PropertyChange(const QString& id, const QString& propertyName, const QVariant& value)
{
    XOptimizeSlabEntity* job = Cached(id);
    if (!job)
        return;
    // The job itself decides whether it takes the value. If it refuses, its message is passed on
    // and the view is not marked changed.
    XInfo info;
    if (job->SetPropertyVal(propertyName, value, info))
        Changed();
    else
        emit SendCommandMsg(info);
}

XOptimizeSlabEntity* XOptimizeSlabView::NewJob(const QString& name) const
{
    // The caller takes ownership and is expected to put the job into cache_. Add and
    // AddOptimizeSlab both start from these values.
    return new XOptimizeSlabEntity(GetEnterpriseId(), name, 2200, 1800, 0, true, true);
}

void XOptimizeSlabView::Add()
{
    // The job has to be stored before Paging runs, since rows are made only for ids found in the
    // database.
    AddAndStore(cache_, NewJob(XLanguage::Tr(2)));
    Paging();
}

void XOptimizeSlabView::Del(const QList<QVariant>& ids)
{
    // Deleting only marks the job; the object stays in the cache so that Save can still write the
    // deletion. Ids that are not cached are passed over.
    for (const QVariant& id : ids) {
        if (XOptimizeSlabEntity* job = Cached(id.toString()))
            job->SetEntityDel();
    }
    Changed();
    Paging();
}

void XOptimizeSlabView::OperationBtn(const QString& caption, const QList<QVariant>& ids)
{
    Q_UNUSED(caption);
    if (ids.isEmpty())
        return;
    XOptimizeSlabEntity* job = Cached(ids.first().toString());
    if (!job)
        return;
    // The command below carries only the id, so changes held in this cache would not travel with
    // it. A job in another state than 2 therefore needs the save question answered with 1 first.
    if (job->GetEntityState() != 2 && SaveMessageBox() != 1)
        return;
    emit SendCommand(6, 10030, {{QStringLiteral("curEntityId"), job->GetId()}});
}

void XOptimizeSlabView::Save()
{
    // The log receives all jobs before the first one is saved, while they still carry their
    // pending changes.
    if (usersLogService) {
        for (XOptimizeSlabEntity* job : cache_)
            usersLogService->Info(job);
    }
    for (XOptimizeSlabEntity* job : cache_) {
        XInfo info;
        // The first failure ends the save: earlier jobs are already stored, later ones are not
        // tried, and the base class's Save is not reached.
        if (!job->Save(info)) {
            info.SetError();
            emit SendCommandMsg(info);
            return;
        }
    }
    XBaseView::Save();
}

void XOptimizeSlabView::SubViewAskRefresh(const QMap<QString, QVariant>& params)
{
    // Both keys must be present, though only the id is used; otherwise the list is merely paged
    // again.
    if (params.contains(QStringLiteral("optimizeSlabId")) && params.contains(QStringLiteral("name"))) {
        // Closing is blocked with a message while the cached job is being swapped, and allowed
        // again afterwards.
        SetIsClose(false);
        SetNotCloseInfo(XLanguage::Tr(1003));
        const QString id = params.value(QStringLiteral("optimizeSlabId")).toString();
        // A job deleted in this list (saved or not) is not read back in.
        XOptimizeSlabEntity* old = FindLiveRecord(cache_, id);
        // A live job is replaced, losing unsaved edits made here. An id that is not cached gives a
        // null old, for which removeOne and delete do nothing, and is simply loaded.
        if (old || !Cached(id)) {
            cache_.removeOne(old);
            delete old;
            if (XOptimizeSlabEntity* fresh = XOptimizeSlabService::GetService().Get(id))
                cache_ << fresh;
        }
        SetIsClose(true);
        SetNotCloseInfo(QString());
    }
    Paging();
}

void XOptimizeSlabView::AddOptimizeSlab(const QString& optimizeName, const QString& materialName,
                                        const QList<XMaterialEntity*>& materials)
{
    XOptimizeSlabEntity* job = NewJob(optimizeName);
    // The job enters the cache before it is saved, so the view owns it even when the save fails.
    cache_ << job;
    QList<XOptimizeSlabDemandEntity*> demands;
    for (const XMaterialEntity* material : materials) {
        // This test comes before the name comparison, so each irregular material is reported,
        // whatever its name.
        if (material->GetIsIrregular()) {
            XInfo info;
            info.Append(592);
            info.Append(10375);
            info.SetIInfo();
            emit SendCommandMsg(info);
            continue;
        }
        // Materials of equal size are not merged: two matching ones of 800 by 600 give two demand
        // rows.
        if (material->GetName() == materialName)
            demands << new XOptimizeSlabDemandEntity(QString(), XGeometricTool::RoundMm(material->GetLength()), XGeometricTool::RoundMm(material->GetWidth()),
                                                     material->GetRightAmound());
    }
    job->AppendDemandList(demands);
    XInfo info;
    if (!job->Save(info)) {
        info.SetError();
        emit SendCommandMsg(info);
        Changed();
    }
    Paging();
}

} // namespace qav::ui::view
