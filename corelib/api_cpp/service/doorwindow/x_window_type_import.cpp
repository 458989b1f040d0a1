// The import of a window-type document: read, check, then write in one transaction.
#include "api_cpp/service/doorwindow/x_window_type_import.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_glue_material_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_transaction_guard.h"
#include "api_cpp/repository/x_transaction_outcome.h"
#include "api_cpp/service/doorwindow/x_curve_service.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/service/doorwindow/x_polyline_point_service.h"
#include "api_cpp/service/doorwindow/x_polyline_sep_service.h"
#include "api_cpp/service/doorwindow/x_polyline_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/doorwindow/x_sub_window_type_service.h"
#include "api_cpp/service/doorwindow/x_tag_angle_service.h"
#include "api_cpp/service/doorwindow/x_tag_line_service.h"
#include "api_cpp/service/doorwindow/x_tag_radius_service.h"
#include "api_cpp/service/doorwindow/x_window_type_param_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/service/produce/x_semi_finished_service.h"
#include "api_cpp/service/x_relation_loader.h"
#include <QJsonArray>
#include <QSet>
#include <functional>

namespace qav::service::doorwindow {

using qav::core::XBaseEntity;
using qav::core::XInfo;
using namespace qav::entity::doorwindow;

namespace {

// What the import needs to know of one kind of row: how to make it, where it is stored, which
// column names its owner, how to save it.
struct XKindInfo
{
    // Also the text SubKindOf looks for in "entityName", and the name shown when an id is not a
    // UUID.
    const char* className;
    // CheckStored reads this column back and compares it with the owner kept in the row, so the
    // two must mean the same thing for each kind.
    const char* ownerColumn;
    // Returns a bare new object; AddRow puts it in a unique_ptr at once.
    std::function<XBaseEntity*()> make;
    // The entity must have been made by the same XKindInfo, because the downcast inside is
    // unchecked.
    std::function<bool(XBaseEntity*, XInfo&)> save;
    // Each inner list holds the values of one found row, in the order of the requested columns.
    std::function<QList<QList<QVariant>>(qav::core::XQueryObject&, const QList<QString>&, XInfo&)> find;
};

// Ties one entity class to its service behind plain function objects, so the rest of the import
// can treat all kinds alike through XBaseEntity.
template <typename E, typename S>
XKindInfo MakeKind(const char* className, const char* ownerColumn)
{
    return XKindInfo{className, ownerColumn, [] { return static_cast<XBaseEntity*>(new E()); },
                     [](XBaseEntity* entity, XInfo& info) { return S::GetService().Save(static_cast<E*>(entity), false, info); },
                     [](qav::core::XQueryObject& query, const QList<QString>& columns, XInfo& info) {
                         return S::GetService().FindPropertyMList(query, columns, info);
                     }};
}

const std::vector<XKindInfo>& Kinds()
{
    // Looked up by position with at(kind), so the entries must stand in the order of
    // XWindowTypeImport::Kind, one for each value below KIND_COUNT. A new kind needs its entry at
    // the matching place.
    static const std::vector<XKindInfo> kinds{
        MakeKind<XWindowTypeEntity, XWindowTypeService>("XWindowTypeEntity", "enterprise_id"),
        MakeKind<XWindowTypeParamEntity, XWindowTypeParamService>("XWindowTypeParamEntity", "window_type_id"),
        MakeKind<qav::entity::produce::XSemiFinishedEntity, qav::service::produce::XSemiFinishedService>("XSemiFinishedEntity",
                                                                                                    "window_type_id"),
        MakeKind<XPolylineEntity, XPolylineService>("XPolylineEntity", "window_type_id"),
        MakeKind<XPolylinePointEntity, XPolylinePointService>("XPolylinePointEntity", "polyline_id"),
        MakeKind<XPolylineSepEntity, XPolylineSepService>("XPolylineSepEntity", "polyline_id"),
        MakeKind<XTagLineEntity, XTagLineService>("XTagLineEntity", "window_type_id"),
        MakeKind<XTagAngleEntity, XTagAngleService>("XTagAngleEntity", "window_type_id"),
        MakeKind<XTagRadiusEntity, XTagRadiusService>("XTagRadiusEntity", "window_type_id"),
        MakeKind<XLineMaterialEntity, XLineMaterialService>("XLineMaterialEntity", "window_type_id"),
        MakeKind<XSlabMaterialEntity, XSlabMaterialService>("XSlabMaterialEntity", "window_type_id"),
        MakeKind<XPartsMaterialEntity, XPartsMaterialService>("XPartsMaterialEntity", "window_type_id"),
        MakeKind<XGlueMaterialEntity, XGlueMaterialService>("XGlueMaterialEntity", "window_type_id"),
        MakeKind<XCurveEntity, XCurveService>("XCurveEntity", "window_type_id"),
        MakeKind<XSubWindowTypeEntity, XSubWindowTypeService>("XSubWindowTypeEntity", "window_type_id")};
    return kinds;
}

// Keys that are not columns, and the identity columns the import sets itself.
const QStringList& NotRead()
{
    // AddRow strips these before filling the entity. The id is then read and checked separately,
    // and the nested lists are walked by the Read methods.
    static const QStringList keys{"id", "createtime", "enterprise_id", "series_id", "window_type_id", "entityName",
                                  "subList", "paramList", "semiFinishedList", "pointList", "sepList", "windowType"};
    return keys;
}

// A reference counts as absent in two spellings, the empty text and NULL_STRING; neither is looked
// up among the ids.
bool IsUnset(const QString& value)
{
    return value.isEmpty() || value == qav::core::NULL_STRING;
}

QJsonArray ArrayOf(const QJsonObject& object, const char* key)
{
    return object.value(QLatin1String(key)).toArray(); // not an array: empty
}

// The sub-entity kind named by "entityName": the first class name the text contains.
int SubKindOf(const QString& entityName)
{
    using K = XWindowTypeImport::Kind;
    // The kinds that may appear in "subList". Points, separators, parameters and semi-finished
    // goods are missing because they are read from lists of their own. Matching by containment
    // also accepts a qualified name such as qav::entity::doorwindow::XCurveEntity.
    static const QList<K> order{K::POLYLINE,      K::TAG_LINE,      K::TAG_ANGLE,      K::TAG_RADIUS,
                                K::LINE_MATERIAL, K::SLAB_MATERIAL, K::PARTS_MATERIAL, K::GLUE_MATERIAL,
                                K::CURVE,         K::SUB_WINDOW_TYPE};
    for (K kind : order) {
        if (entityName.contains(QLatin1String(Kinds().at(kind).className)))
            return kind;
    }
    return -1;
}

// Ids per query in CheckStored; 1000 ids are asked for in groups of 400, 400 and 200.
const int CHUNK = 400;

} // namespace

XWindowTypeImport::XWindowTypeImport(const QString& enterpriseId, const QString& seriesId)
    : enterpriseId_(enterpriseId), seriesId_(seriesId)
{
}

XWindowTypeImport::~XWindowTypeImport() = default;

// Returns false every time, so a check can refuse and leave in one statement. The first reason is
// kept, and a later one cannot hide it.
bool XWindowTypeImport::Refuse(const QString& reason)
{
    if (error_.isEmpty())
        error_ = reason;
    return false;
}

// Reads the whole document into rows_, runs the checks and only then writes, so a refused document
// leaves the database untouched. On refusal the reason goes to the log and to `info`.
bool XWindowTypeImport::Run(const QJsonObject& document, XInfo& info)
{
    // references_ and curves_ point at entities owned by rows_, so they are emptied together with
    // it when the object is run again.
    rows_.clear();
    ids_.clear();
    rowById_.clear();
    references_.clear();
    curves_.clear();
    error_.clear();
    inserted_ = 0;
    // One base time for the run; AddRow derives every creation time from it.
    start_ = QDateTime::currentDateTime();
    QString id;
    // The order matters: a reference may name something that comes later in the document, so
    // references are checked once all ids are known. CheckStored comes last and marks the rows
    // that Write has to skip. The first failure stops the chain.
    const bool ok = ReadWindowType(document, 1, id) && CheckReferences() && CheckCycles() && CheckStored();
    if (!ok) {
        const QString text = QStringLiteral("模型导入被拒绝：") + error_;
        X_LOG_INFO << text;
        info.SetError();
        info.SetIsFunResult(false);
        info.Append(text);
        return false;
    }
    return Write(info);
}

// Makes one entity, registers its id and appends it to rows_. Returns null after a refusal. The
// returned pointer is not owned by the caller; it stays valid while rows_ grows, because only the
// unique_ptr moves, not the entity.
XBaseEntity* XWindowTypeImport::AddRow(Kind kind, const QJsonObject& object, const char* ownerColumn, const QString& owner)
{
    QJsonObject columns = object;
    for (const QString& key : NotRead())
        columns.remove(key);
    std::unique_ptr<XBaseEntity> entity(Kinds().at(kind).make());
    entity->InitByJson(columns, {});
    const QJsonValue idValue = object.value(QLatin1String("id"));
    // Without an "id" key the entity keeps the id it already has. A key that is present must hold
    // a UUID text, so null or a number is refused.
    if (!idValue.isUndefined()) {
        const QString id = idValue.toString();
        if (!idValue.isString() || !qav::core::XDataRoot::IsUuidId(id)) {
            Refuse(QStringLiteral("id不是UUID：") + QString::fromLatin1(Kinds().at(kind).className));
            return nullptr;
        }
        entity->SetId(id);
    }
    // Ids are unique over the whole document, not per kind, since ids_ maps an id to a single
    // kind.
    if (ids_.contains(entity->GetId())) {
        Refuse(QStringLiteral("id重复：") + entity->GetId());
        return nullptr;
    }
    // Identity and owner columns come from the call and the enclosing object, never the document.
    if (entity->metaObject()->indexOfProperty("enterprise_id") >= 0)
        entity->setProperty("enterprise_id", enterpriseId_);
    if (ownerColumn)
        entity->setProperty(ownerColumn, owner);
    // Each row is one second later than the row before: the first gets start_, the third start_
    // plus 2 seconds. Sorting by creation time therefore gives the reading order.
    entity->SetCreatetime(start_.addSecs(qint64(rows_.size())));
    entity->SetEntityState(0);
    XBaseEntity* raw = entity.get();
    ids_.insert(raw->GetId(), kind);
    // Taken before the push_back, when the size is still the index the new row will get.
    rowById_.insert(raw->GetId(), int(rows_.size()));
    XRow row{kind, std::move(entity), owner, false};
    rows_.push_back(std::move(row));
    return raw;
}

// Only notes the reference. Its target may not have been read yet, as with a parameter naming a
// polyline from the later "subList".
void XWindowTypeImport::Refer(XBaseEntity* entity, const char* column, const QList<Kind>& kinds)
{
    references_.append(XReference{entity, column, kinds});
}

// Adds the window type, then its parameters, semi-finished goods and sub-entities. Nested models
// come back here through ReadSub with a greater depth. `id` receives the id of the window type,
// also when it had been read before.
bool XWindowTypeImport::ReadWindowType(const QJsonObject& document, int depth, QString& id)
{
    // The outermost model has depth 1. Testing before anything is read also bounds the recursion.
    if (depth > XWindowTypeService::MAX_NESTING_DEPTH)
        return Refuse(QStringLiteral("子模型嵌套层数超过上限%1").arg(XWindowTypeService::MAX_NESTING_DEPTH));
    // A model named by several sub window types comes once per reference; it is read once.
    const QString given = document.value(QLatin1String("id")).toString();
    // KIND_COUNT stands for an unknown id. A model that contains itself also ends here, because
    // its id is registered before its "subList" is walked; CheckCycles then judges the nesting.
    if (!given.isEmpty() && ids_.value(given, KIND_COUNT) == WINDOW_TYPE) {
        id = given;
        return true;
    }
    XBaseEntity* windowType = AddRow(WINDOW_TYPE, document, "series_id", seriesId_);
    if (!windowType)
        return false;
    // AddRow recorded the series as owner, but the owner column of this kind is enterprise_id.
    // This must come before the next AddRow, while back() is still the window type.
    rows_.back().owner = enterpriseId_;
    id = windowType->GetId();
    for (const QJsonValue& value : ArrayOf(document, "paramList")) {
        XBaseEntity* param = AddRow(PARAM, value.toObject(), "window_type_id", id);
        if (!param)
            return false;
        // The parameter may name a polyline or leave the column unset.
        Refer(param, "polyline_id", {POLYLINE});
    }
    for (const QJsonValue& value : ArrayOf(document, "semiFinishedList")) {
        XBaseEntity* good = AddRow(SEMI_FINISHED, value.toObject(), "window_type_id", id);
        if (!good)
            return false;
        Refer(good, "polyline_id", {POLYLINE});
    }
    for (const QJsonValue& value : ArrayOf(document, "subList")) {
        if (value.isObject() && !ReadSub(value.toObject(), id, depth))
            return false;
    }
    return true;
}

// Reads one "subList" entry. Polylines go to ReadPolyline because they bring lists of their own;
// the other kinds become a single row plus the references it carries.
bool XWindowTypeImport::ReadSub(const QJsonObject& object, const QString& windowTypeId, int depth)
{
    const int kind = SubKindOf(object.value(QLatin1String("entityName")).toString());
    if (kind < 0)
        return true; // a kind the document format does not carry is passed over
    if (kind == POLYLINE)
        return ReadPolyline(object, windowTypeId);
    QString modelId;
    // The nested model is read first, so its rows stand, and are written, before the row that
    // names it. Without a "windowType" object the row is still added, and CheckReferences then
    // wants its sub_window_type_id among the ids of the document.
    if (kind == SUB_WINDOW_TYPE && object.value(QLatin1String("windowType")).isObject()
        && !ReadWindowType(object.value(QLatin1String("windowType")).toObject(), depth + 1, modelId))
        return false;
    XBaseEntity* entity = AddRow(Kind(kind), object, "window_type_id", windowTypeId);
    if (!entity)
        return false;
    // Not every kind has these columns, so the meta-object is asked before a reference is noted.
    if (entity->metaObject()->indexOfProperty("polyline_id") >= 0)
        Refer(entity, "polyline_id", {POLYLINE});
    if (entity->metaObject()->indexOfProperty("semi_finished_id") >= 0)
        Refer(entity, "semi_finished_id", {SEMI_FINISHED});
    if (kind == SUB_WINDOW_TYPE)
        Refer(entity, "sub_window_type_id", {WINDOW_TYPE});
    // The "entityids" of a curve is a comma-separated list, not a single id, so CheckReferences
    // treats curves apart.
    if (kind == CURVE)
        curves_.append(entity);
    return true;
}

bool XWindowTypeImport::ReadPolyline(const QJsonObject& object, const QString& windowTypeId)
{
    XBaseEntity* polyline = AddRow(POLYLINE, object, "window_type_id", windowTypeId);
    if (!polyline)
        return false;
    // A polyline that names a sheet is a region. Its sheet must then be a sheet row of this same
    // document.
    const bool region = !IsUnset(polyline->property("slab_material_id").toString());
    if (region)
        Refer(polyline, "slab_material_id", {SLAB_MATERIAL});
    const QString polylineId = polyline->GetId();
    for (const QJsonValue& value : ArrayOf(object, "pointList")) {
        XBaseEntity* point = AddRow(POINT, value.toObject(), "polyline_id", polylineId);
        if (!point)
            return false;
        // AddRow sets only the polyline as owner and drops any window_type_id of the document, so
        // the second link is set here.
        point->setProperty("window_type_id", windowTypeId);
    }
    if (region)
        return true; // a region polyline has no separators of its own
    for (const QJsonValue& value : ArrayOf(object, "sepList")) {
        XBaseEntity* sep = AddRow(SEP, value.toObject(), "polyline_id", polylineId);
        if (!sep)
            return false;
        sep->setProperty("window_type_id", windowTypeId);
    }
    return true;
}

// Every noted reference must be unset or name a row of this document of an allowed kind. Curve
// lists are filtered instead of refused.
bool XWindowTypeImport::CheckReferences()
{
    for (const XReference& reference : qAsConst(references_)) {
        const QString value = reference.entity->property(reference.column).toString();
        if (IsUnset(value))
            continue;
        // Covers an id that is missing and one of the wrong kind, such as a polyline_id that names
        // a line material.
        if (!reference.kinds.contains(ids_.value(value, KIND_COUNT)))
            return Refuse(QStringLiteral("引用不在文档内：") + QLatin1String(reference.column) + QLatin1Char('=') + value);
    }
    // A curve names the line materials and sheets it runs along; other names are dropped.
    for (XBaseEntity* curve : qAsConst(curves_)) {
        // With a line material L, a sheet S and a point P, "L,P,,S" becomes "L,S". The word "all"
        // is kept although it is no id.
        QStringList kept;
        for (const QString& part : curve->property("entityids").toString().split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const Kind kind = ids_.value(part, KIND_COUNT);
            if (kind == LINE_MATERIAL || kind == SLAB_MATERIAL || part == QLatin1String("all"))
                kept.append(part);
        }
        curve->setProperty("entityids", kept.join(QLatin1Char(',')));
    }
    return true;
}

// Tests the nesting rows of the document together with those already stored, since a loop may need
// both: a stored A->B and an imported B->A.
bool XWindowTypeImport::CheckCycles()
{
    QList<XSubWindowTypeEntity*> document;
    for (const XRow& row : rows_) {
        if (row.kind == SUB_WINDOW_TYPE)
            document.append(static_cast<XSubWindowTypeEntity*>(row.entity.get()));
    }
    // Without nesting rows no loop can arise, so the database is not read.
    if (document.isEmpty())
        return true;
    XInfo read;
    // These entities belong to this method and are deleted on each way out. Those in `document`
    // belong to rows_ and must not be deleted here.
    QList<XSubWindowTypeEntity*> stored = XSubWindowTypeService::GetService().GetAllByEnterpriseId(enterpriseId_, read);
    if (!read.GetIsFunResult()) {
        qDeleteAll(stored);
        return Refuse(QStringLiteral("子模型读取失败：") + read.GetInfo());
    }
    const QList<XSubWindowTypeEntity*> all = stored + document;
    bool ok = true;
    for (XSubWindowTypeEntity* row : qAsConst(document)) {
        if (IsUnset(row->GetSubWindowTypeId()))
            continue;
        // The tested row is itself in `all`, which does no harm: the walk starts at the nested
        // model and stops on reaching the owner, before the owner's rows are followed.
        XInfo check = XSubWindowTypeService::GetIsAdd(all, row->GetWindowTypeId(), row->GetSubWindowTypeId());
        if (!check.GetIsFunResult()) {
            ok = Refuse(check.GetInfo());
            break;
        }
    }
    qDeleteAll(stored);
    return ok;
}

// Finds which ids of the document already exist. An id stored with the same kind and owner marks
// its row as present; any other match refuses the import.
bool XWindowTypeImport::CheckStored()
{
    const QList<QString> ids = ids_.keys();
    for (int kind = 0; kind < KIND_COUNT; ++kind) {
        const XKindInfo& info = Kinds().at(kind);
        // Each kind is asked for all ids, not just its own, so that an id taken by another kind of
        // data is noticed.
        for (int from = 0; from < ids.size(); from += CHUNK) {
            QList<QVariant> chunk;
            for (const QString& id : ids.mid(from, CHUNK))
                chunk.append(id);
            qav::core::XQueryObject query = qav::core::XRelationLoader::WhereIn(QStringLiteral("id"), chunk);
            XInfo read;
            // The order of the two columns fixes the meaning of value(0) and value(1) below.
            const QList<QList<QVariant>> found =
                info.find(query, {QStringLiteral("id"), QString::fromLatin1(info.ownerColumn)}, read);
            if (!read.GetIsFunResult())
                return Refuse(QStringLiteral("读取已有数据失败：") + read.GetInfo());
            for (const QList<QVariant>& stored : found) {
                const QString id = stored.value(0).toString();
                XRow& row = rows_.at(size_t(rowById_.value(id)));
                if (row.kind != kind)
                    return Refuse(QStringLiteral("id已被其他数据使用：") + id);
                // A point stored under the same polyline passes; one stored under another polyline
                // is refused, so an import cannot take over rows of a different owner.
                if (stored.value(1).toString() != row.owner)
                    return Refuse(QStringLiteral("id已属于其他所有者：") + id);
                // Write skips such a row, so data already stored keeps its values even if the
                // document differs.
                row.stored = true;
            }
        }
    }
    return true;
}

bool XWindowTypeImport::Write(XInfo& info)
{
    // Opened before the first save, so that all inserts share one transaction.
    qav::core::XTransactionGuard guard;
    int inserted = 0;
    // Saves in reading order, which puts an owner before the rows that belong to it.
    for (XRow& row : rows_) {
        if (row.stored)
            continue;
        XInfo saved;
        if (!Kinds().at(row.kind).save(row.entity.get(), saved)) {
            // One failed save undoes the earlier ones and ends the import.
            guard.Rollback();
            info.SetError();
            info.SetIsFunResult(false);
            info.Append(QStringLiteral("模型导入失败，未写入任何数据：") + saved.GetInfo());
            return false;
        }
        ++inserted;
    }
    // The commit is attempted only if the guard is active; otherwise the method goes straight on
    // to report success.
    if (guard.GetIsActive() && !guard.Commit()) {
        info.Append(QStringLiteral("模型导入事务提交失败"));
        qav::core::XTransactionOutcome::AppendLastError(info);
        return false;
    }
    // Set only at the end, so the count stays 0 after a failure. With 10 rows of which 4 were
    // stored it becomes 6; if all were stored it is 0 and the import still succeeds.
    inserted_ = inserted;
    info.SetIsFunResult(true);
    return true;
}

} // namespace qav::service::doorwindow
