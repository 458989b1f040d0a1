// The deep copy of a stored window type, row by row inside the database, in one transaction.
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/other/x_replace.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/doorwindow/x_arc_service.h"
#include "api_cpp/service/doorwindow/x_curve_service.h"
#include "api_cpp/service/doorwindow/x_flat_opening_fan_service.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/service/doorwindow/x_polyline_point_service.h"
#include "api_cpp/service/doorwindow/x_polyline_sep_service.h"
#include "api_cpp/service/doorwindow/x_polyline_service.h"
#include "api_cpp/service/doorwindow/x_rectangular_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/doorwindow/x_straight_line_service.h"
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include "api_cpp/service/doorwindow/x_tag_angle_service.h"
#include "api_cpp/service/doorwindow/x_tag_line_service.h"
#include "api_cpp/service/doorwindow/x_tag_radius_service.h"
#include "api_cpp/service/doorwindow/x_window_type_import.h"
#include "api_cpp/service/doorwindow/x_window_type_param_service.h"
#include "api_cpp/service/produce/x_semi_finished_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include <functional>

namespace qav::service::doorwindow {

using qav::core::XInfo;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::core::XReplace;

namespace {

// Old id -> new id of the rows copied so far.
using XIdMap = QMap<QString, QString>;

// Copies a stored window type with the rows it owns, and passes JSON documents on to the importer.
// CloneEntity copies table by table inside one transaction; each step can record old and new ids,
// and later steps turn these maps into column rules so that the copies name each other. References
// to rows that were copied later are corrected at the end. XCloneRun keeps the failure state:
// after the first failure its reads and writes do nothing, so the result is checked once, before
// the commit.
XReplace Fixed(const QString& column, const QString& value)
{
    XReplace rule(column);
    rule.values = {value};
    return rule;
}

// Builds a rule from parallel lists: the value at a position replaces the old id at the same
// position in `wheres`. The map {a: x, b: y} gives wheres a, b and values x, y. The map is read at
// the time of the call, so entries added later are not part of the rule.
XReplace Mapped(const QString& column, const XIdMap& map)
{
    XReplace rule(column);
    for (auto it = map.constBegin(); it != map.constEnd(); ++it) {
        rule.wheres.append(it.key());
        rule.values.append(it.value());
    }
    return rule;
}

// One copy run: the rows already copied, per table, and the failure that stopped it.
class XCloneRun
{
public:
    // `info` is kept as a reference and has to outlive the run.
    XCloneRun(const QString& source, XInfo& info) : source_(source), info_(info) {}

    template <typename S>
    QList<QVariant> Ids(S& service, XQueryObject query)
    {
        // After a failure the list is empty, so a loop over it or a Copy with it has nothing to
        // do.
        if (!ok_)
            return {};
        XInfo read;
        const QList<QVariant> ids = service.FindProperty(query, QStringLiteral("id"), read);
        if (!read.GetIsFunResult())
            Fail(read);
        return ids;
    }

    template <typename S>
    QList<QVariant> IdsOf(S& service, const QString& column, const QString& value)
    {
        XQueryObject query;
        query.AppendParam(XQueryParam(column, qav::core::XQPO_EQUAL, value, true));
        return Ids(service, query);
    }

    // Copies the rows with the rules; old -> new into `map` (when given) and into the table's list.
    template <typename S>
    bool Copy(S& service, const QList<QVariant>& ids, const QVector<XReplace>& rules, XIdMap* map = nullptr)
    {
        // Stops at the first row that fails. Rows copied before it are still in the open
        // transaction and go away with the rollback in CloneEntity.
        for (const QVariant& id : ids) {
            if (!ok_)
                return false;
            XInfo copy;
            const QString newId = service.Clone(id, rules, false, copy).toString();
            if (newId.isEmpty()) {
                Fail(copy);
                return false;
            }
            if (map)
                map->insert(id.toString(), newId);
            // Recorded even when no map was asked for, because Remap and RewriteCurves find the
            // new rows through this list.
            copied_[service.GetTableName()].append(newId);
        }
        return ok_;
    }

    // After every row is copied: a reference of a copy that still names a copied source row
    // (a row copied after it) is pointed at that row's copy.
    template <typename S>
    void Remap(S& service, const QString& column, const XIdMap& map)
    {
        const QList<QVariant> copies = copied_.value(service.GetTableName());
        if (!ok_ || copies.isEmpty() || map.isEmpty())
            return;
        QList<QVariant> olds;
        for (const QString& old : map.keys())
            olds.append(old);
        // The query is limited to copies made in this run, so the source rows keep their
        // references. Example: sheet s was copied to s2 before its region p had a copy, so s2
        // still names p. Once p has become p2, the query returns (s2, p) and Set writes p2.
        XQueryObject query = qav::core::XRelationLoader::WhereIn(QStringLiteral("id"), copies);
        query.AppendParam(XQueryParam(column, qav::core::XQPO_IN, olds, true));
        XInfo read;
        const QList<QList<QVariant>> rows = service.FindPropertyMList(query, {QStringLiteral("id"), column}, read);
        if (!read.GetIsFunResult()) {
            Fail(read);
            return;
        }
        // The IN condition above keeps out rows whose reference has no entry in the map; for
        // those, map.value would give an empty id.
        for (const QList<QVariant>& row : rows)
            Set(service, row.value(0).toString(), column, map.value(row.value(1).toString()));
    }

    template <typename S>
    void Set(S& service, const QString& id, const QString& column, const QVariant& value)
    {
        if (!ok_)
            return;
        XQueryObject where;
        where.AppendParam(XQueryParam(QStringLiteral("id"), qav::core::XQPO_EQUAL, id, true));
        XInfo write;
        if (!service.Update({column}, {value}, where, false, write))
            Fail(write);
    }

    QList<QVariant> Copied(const QString& table) const { return copied_.value(table); }
    bool GetOk() const { return ok_; }
    const QString& GetSource() const { return source_; }

private:
    // Nothing sets ok_ back to true, so one failure decides the whole run. The reason is added to
    // the caller's `info`.
    void Fail(XInfo& failure)
    {
        ok_ = false;
        info_.SetError();
        info_.SetIsFunResult(false);
        info_.Append(QStringLiteral("模型拷贝失败，未写入任何数据：") + failure.GetInfo());
    }

    QString source_;
    XInfo& info_;
    bool ok_ = true;
    // New row ids by table name, in the order of copying. Several Copy calls on one table add to
    // the same list, as with outlines and sheet regions.
    QHash<QString, QList<QVariant>> copied_;
};

// The curve copies name the copies of the line materials and sheets they ran along; names of
// other rows are dropped ("all" is no row and stays).
void RewriteCurves(XCloneRun& run, const XIdMap& lineAndSheet)
{
    // The ids sit in one comma-separated text, so each part is looked up on its own instead of
    // through a column rule.
    XCurveService& service = XCurveService::GetService();
    const QList<QVariant> copies = run.Copied(service.GetTableName());
    if (copies.isEmpty() || !run.GetOk())
        return;
    // Only these two columns are requested. The change is therefore written through Set, which
    // updates a single column, and not by saving the partly filled entity.
    QList<qav::entity::doorwindow::XCurveEntity*> curves =
        service.GetAllByProperty(copies, {QStringLiteral("id"), QStringLiteral("entityids")});
    for (auto* curve : curves) {
        // With the map {a: x, b: y}, the text "a,c,all,b" becomes "x,all,y": c has no copy and is
        // dropped, and the order of the others stays.
        QStringList kept;
        for (const QString& part : curve->GetEntityids().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            if (lineAndSheet.contains(part))
                kept.append(lineAndSheet.value(part));
            else if (part == QLatin1String("all"))
                kept.append(part);
        }
        const QString text = kept.join(QLatin1Char(','));
        // A text that did not change, such as "all", causes no write.
        if (text != curve->GetEntityids())
            run.Set(service, curve->GetId(), QStringLiteral("entityids"), text);
    }
    qDeleteAll(curves);
}

} // namespace

// The reason for a failure is lost here; the caller only sees the empty id.
QString XWindowTypeService::CloneEntity(const QString& id)
{
    XInfo info;
    return CloneEntity(id, info);
}

QString XWindowTypeService::CloneEntity(const QString& id, XInfo& info)
{
    const QString runId = qav::core::XBaseEntity::GetNewId();
    const QString title = QStringLiteral("克隆实体");
    auto progress = [&](int value) { emit SendInitProgress(runId, title, value); };
    const QString window = QStringLiteral("window_type_id");
    const QString polylineColumn = QStringLiteral("polyline_id");

    // Opened before the first copy, so that all writes of the run fall into this transaction.
    qav::core::XTransactionGuard guard;
    progress(10);
    XCloneRun run(id, info);
    XIdMap windowTypes;
    // The window type is copied first because every other copy needs its new id. If this fails,
    // `copy` is empty, but the run then does no more copying, so the rule built from it is not
    // applied.
    run.Copy(*this, {QVariant(id)}, {}, &windowTypes);
    const QString copy = windowTypes.value(id);
    const XReplace windowRule = Fixed(window, copy);

    // Outlines with their points and separators.
    XPolylineService& polylines = XPolylineService::GetService();
    XQueryObject outlines;
    outlines.AppendParam(XQueryParam(window, qav::core::XQPO_EQUAL, id, true));
    // Polylines that belong to a sheet are left out here; they are copied together with their
    // sheet below and would otherwise be copied twice.
    outlines.AppendParam(XQueryParam(QStringLiteral("slab_material_id"), qav::core::XQPO_IS_NULL, QVariant(QString()), true));
    XIdMap polylineMap;
    for (const QVariant& old : run.Ids(polylines, outlines)) {
        XIdMap one;
        // The break protects the lines below: firstKey() and first() need an entry in the map, and
        // only a successful copy adds one.
        if (!run.Copy(polylines, {old}, {windowRule}, &one))
            break;
        polylineMap.insert(one.firstKey(), one.first());
        const QVector<XReplace> own{windowRule, Fixed(polylineColumn, one.first())};
        // Points and separators are looked up by their outline and not by the window type, so that
        // each goes to the copy of its own outline.
        run.Copy(XPolylinePointService::GetService(), run.IdsOf(XPolylinePointService::GetService(), polylineColumn, old.toString()), own);
        run.Copy(XPolylineSepService::GetService(), run.IdsOf(XPolylineSepService::GetService(), polylineColumn, old.toString()), own);
    }
    progress(20);
    // Reads the ids of the source's rows before copying. The copies carry the new window type id,
    // so a later query for the source does not find them.
    auto copyOwned = [&](auto& service, const QVector<XReplace>& rules, XIdMap* map = nullptr) {
        run.Copy(service, run.IdsOf(service, window, id), rules, map);
    };
    copyOwned(XTagLineService::GetService(), {windowRule});
    copyOwned(XTagAngleService::GetService(), {windowRule});
    copyOwned(XTagRadiusService::GetService(), {windowRule});
    copyOwned(XStraightLineService::GetService(), {windowRule});
    copyOwned(XArcService::GetService(), {windowRule});
    copyOwned(XRectangularService::GetService(), {windowRule});
    copyOwned(XFlatOpeningFanService::GetService(), {windowRule});
    progress(30);
    XIdMap goods;
    // The goods come after the outlines, whose map they use, and before the materials, which refer
    // to them through semi_finished_id.
    copyOwned(qav::service::produce::XSemiFinishedService::GetService(), {windowRule, Mapped(polylineColumn, polylineMap)}, &goods);
    const QString goodColumn = QStringLiteral("semi_finished_id");
    // Collects the copies of line materials here and of sheets below, the two kinds of row that
    // RewriteCurves can translate.
    XIdMap lineAndSheet;
    copyOwned(XLineMaterialService::GetService(),
              {windowRule, Mapped(polylineColumn, polylineMap), Mapped(goodColumn, goods)}, &lineAndSheet);
    progress(40);

    // Sheets, each followed by its region polylines and their points.
    XSlabMaterialService& sheets = XSlabMaterialService::GetService();
    const QString sheetColumn = QStringLiteral("slab_material_id");
    for (const QVariant& old : run.IdsOf(sheets, window, id)) {
        XIdMap one;
        // At this point the polyline map holds the outlines and the regions of earlier sheets, but
        // not the regions of this one.
        if (!run.Copy(sheets, {old}, {windowRule, Mapped(polylineColumn, polylineMap), Mapped(goodColumn, goods)}, &one))
            break;
        lineAndSheet.insert(one.firstKey(), one.first());
        for (const QVariant& region : run.IdsOf(polylines, sheetColumn, old.toString())) {
            XIdMap regionCopy;
            if (!run.Copy(polylines, {region}, {windowRule, Fixed(sheetColumn, one.first())}, &regionCopy))
                break;
            // From here on the map also covers regions. Goods, line materials and sheets copied
            // earlier were given a smaller map, which is why they are visited again at the end.
            polylineMap.insert(regionCopy.firstKey(), regionCopy.first());
            run.Copy(XPolylinePointService::GetService(),
                     run.IdsOf(XPolylinePointService::GetService(), polylineColumn, region.toString()),
                     {windowRule, Fixed(polylineColumn, regionCopy.first())});
        }
    }
    progress(50);
    // Built after the sheet loop on purpose: made earlier, the polyline rule would lack the
    // regions.
    const QVector<XReplace> materialRules{windowRule, Mapped(polylineColumn, polylineMap), Mapped(goodColumn, goods)};
    copyOwned(XPartsMaterialService::GetService(), materialRules);
    progress(60);
    copyOwned(XGlueMaterialService::GetService(), materialRules);
    progress(70);
    copyOwned(XCurveService::GetService(), materialRules);
    // Has to follow both the curve copies, which it changes, and the complete map of line
    // materials and sheets.
    RewriteCurves(run, lineAndSheet);
    progress(75);
    copyOwned(XWindowTypeParamService::GetService(), {windowRule, Mapped(polylineColumn, polylineMap)});
    progress(80);
    progress(90);
    // The nested models stay shared: a copied sub window type names the same model.
    copyOwned(XSubWindowTypeService::GetService(), {windowRule, Mapped(polylineColumn, polylineMap)});

    // Rows copied before a row they name (a sheet before its region polyline) now get its copy.
    run.Remap(qav::service::produce::XSemiFinishedService::GetService(), polylineColumn, polylineMap);
    // Only goods, line materials and sheets need this pass; parts, glue, curves, parameters and
    // sub window types were copied with the full polyline map.
    run.Remap(XLineMaterialService::GetService(), polylineColumn, polylineMap);
    run.Remap(sheets, polylineColumn, polylineMap);

    // Every break and skipped call above ends up here, so this one check covers the whole run.
    if (!run.GetOk()) {
        guard.Rollback();
        X_LOG_INFO << info.GetInfo();
        return QString();
    }
    if (guard.GetIsActive() && !guard.Commit()) {
        info.Append(QStringLiteral("模型拷贝事务提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(info);
        return QString();
    }
    // Sent only past both failure exits; a failed run stops at 90.
    progress(100);
    info.SetIsFunResult(true);
    return copy;
}

bool XWindowTypeService::SaveByJsonObject(const QString& enterpriseId, const QString& seriesId,
                                          const QJsonObject& document, XInfo& info)
{
    // The importer keeps the state of its run in members, so each document gets a new one.
    XWindowTypeImport import(enterpriseId, seriesId);
    return import.Run(document, info);
}

} // namespace qav::service::doorwindow
