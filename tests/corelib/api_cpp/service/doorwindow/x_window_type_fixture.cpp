// A stored window type with every kind of row, its document and a text form of a loaded tree.
#include "x_window_type_fixture.h"
#include "x_test_seed.h"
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
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_info.h"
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
#include <QJsonArray>
#include <QJsonDocument>
#include <functional>
#include <memory>

namespace qav::test {

using namespace qav::entity::doorwindow;
using namespace qav::service::doorwindow;
using qav::core::XBaseEntity;
using qav::core::XInfo;

namespace {

// Stores a known tree of window types, where A nests B and B nests C, and turns a loaded tree into
// forms that tests can compare. Write builds the rows and sends each through Put and SaveRow to
// the service of its class, keeping the ids that later rows refer to. For reading, Walk fixes one
// visiting order, and Tree, Ids and Values each collect something different from it. Document does
// not use Walk but extends the JSON the entities write themselves.
template <typename E, typename S>
bool SaveAs(XBaseEntity* entity, XInfo& info)
{
    auto* typed = qobject_cast<E*>(entity);
    // A row of another class casts to null, and && then answers false before the service is
    // called.
    return typed && S::GetService().Save(typed, false, info);
}

// Picks the service by the runtime class name, since callers hold only a base pointer. A class
// without an entry gives false and leaves info untouched, so a new kind of row needs an entry
// here.
bool SaveRow(XBaseEntity* entity, XInfo& info)
{
    using Saver = bool (*)(XBaseEntity*, XInfo&);
    static const QMap<QString, Saver> savers{
        {"XWindowTypeEntity", &SaveAs<XWindowTypeEntity, XWindowTypeService>},
        {"XWindowTypeParamEntity", &SaveAs<XWindowTypeParamEntity, XWindowTypeParamService>},
        {"XSemiFinishedEntity", &SaveAs<qav::entity::produce::XSemiFinishedEntity, qav::service::produce::XSemiFinishedService>},
        {"XPolylineEntity", &SaveAs<XPolylineEntity, XPolylineService>},
        {"XPolylinePointEntity", &SaveAs<XPolylinePointEntity, XPolylinePointService>},
        {"XPolylineSepEntity", &SaveAs<XPolylineSepEntity, XPolylineSepService>},
        {"XTagLineEntity", &SaveAs<XTagLineEntity, XTagLineService>},
        {"XTagAngleEntity", &SaveAs<XTagAngleEntity, XTagAngleService>},
        {"XTagRadiusEntity", &SaveAs<XTagRadiusEntity, XTagRadiusService>},
        {"XLineMaterialEntity", &SaveAs<XLineMaterialEntity, XLineMaterialService>},
        {"XSlabMaterialEntity", &SaveAs<XSlabMaterialEntity, XSlabMaterialService>},
        {"XPartsMaterialEntity", &SaveAs<XPartsMaterialEntity, XPartsMaterialService>},
        {"XGlueMaterialEntity", &SaveAs<XGlueMaterialEntity, XGlueMaterialService>},
        {"XCurveEntity", &SaveAs<XCurveEntity, XCurveService>},
        {"XSubWindowTypeEntity", &SaveAs<XSubWindowTypeEntity, XSubWindowTypeService>}};
    // The meta object gives the name with its namespaces; the last section of
    // qav::entity::doorwindow::XCurveEntity is XCurveEntity, the form used as key.
    const QString name = QString::fromLatin1(entity->metaObject()->className()).section(QStringLiteral("::"), -1);
    Saver saver = savers.value(name);
    return saver && saver(entity, info);
}

// Every row of a loaded tree in tree order; nested models only with `nested`.
void Walk(XWindowTypeEntity& windowType, bool nested, const std::function<void(XBaseEntity*)>& visit)
{
    // The order is the window type, its parameters, its semi-finished rows, then the sub list,
    // with children right after their parent. Tree output depends on it line by line.
    visit(&windowType);
    for (auto* param : windowType.GetParamList())
        visit(param);
    for (auto* good : windowType.GetSemiFinishedList())
        visit(good);
    for (XBaseEntity* sub : windowType.GetSubList(false, false)) {
        visit(sub);
        auto walkPolyline = [&](XPolylineEntity* polyline) {
            for (auto* point : polyline->GetPointList())
                visit(point);
            for (auto* sep : polyline->GetSepList())
                visit(sep);
        };
        if (auto* polyline = qobject_cast<XPolylineEntity*>(sub))
            walkPolyline(polyline);
        // The region polyline is reached through its slab, so it is visited here, with its points
        // and separators, straight after the slab.
        if (auto* sheet = qobject_cast<XSlabMaterialEntity*>(sub); sheet && sheet->GetPolylineEntity()) {
            visit(sheet->GetPolylineEntity());
            walkPolyline(sheet->GetPolylineEntity());
        }
        // The holder row itself was already visited above; the flag decides only whether the walk
        // goes on into the model it holds. For A, the full walk passes through B and reaches C.
        if (auto* holder = qobject_cast<XSubWindowTypeEntity*>(sub); nested && holder && holder->GetSubWindowTypeEntity())
            Walk(*holder->GetSubWindowTypeEntity(), nested, visit);
    }
}

// The qualified call runs the base class version even where the row's class overrides it. The
// creation time is taken out because Put derives it from the clock, so it differs from run to run.
QJsonObject Columns(XBaseEntity* row)
{
    QJsonObject json = row->XBaseEntity::ToJsonObject({});
    json.remove(QStringLiteral("createtime"));
    return json;
}

QString ClassOf(XBaseEntity* row)
{
    return QString::fromLatin1(row->metaObject()->className()).section(QStringLiteral("::"), -1);
}

} // namespace

// An id that the fixture gives to no row. The curve lists it beside two real ids, so a test can
// see what happens to a reference that leads out of the tree.
const QString XWindowTypeFixture::FOREIGN = QStringLiteral("0b3d2a9e-0000-4000-8000-00000000f00d");

// One table for each class that SaveRow can store, in the same order; a new kind of row belongs in
// both. The list is built on the first call and the reference stays valid.
const QStringList& XWindowTypeFixture::Tables()
{
    static const QStringList tables{"tb_window_type",   "tb_window_type_param", "tb_semi_finished", "tb_polyline",
                                    "tb_polyline_point", "tb_polyline_sep",     "tb_tag_line",      "tb_tag_angle",
                                    "tb_tag_radius",    "tb_line_material",     "tb_slab_material", "tb_parts_material",
                                    "tb_glue_material", "tb_curve",             "tb_sub_window_type"};
    return tables;
}

// The first fifteen names match the entries of SaveRow. The others, such as XSeriesEntity, are
// classes that SaveRow does not write.
const QStringList& XWindowTypeFixture::Classes()
{
    static const QStringList classes{
        "XWindowTypeEntity",   "XWindowTypeParamEntity", "XSemiFinishedEntity",  "XPolylineEntity",
        "XPolylinePointEntity", "XPolylineSepEntity",     "XTagLineEntity",       "XTagAngleEntity",
        "XTagRadiusEntity",    "XLineMaterialEntity",    "XSlabMaterialEntity",  "XPartsMaterialEntity",
        "XGlueMaterialEntity", "XCurveEntity",           "XSubWindowTypeEntity", "XSeriesEntity",
        "XStraightLineEntity", "XArcEntity",             "XRectangularEntity",   "XFlatOpeningFanEntity",
        "XSemiFinishedTypeEntity", "XEngineeringEntity", "XDoorWindowEntity",    "XProjectEntity"};
    return classes;
}

// Takes ownership of the entity and deletes it on return, so callers go on with the returned id
// and not the pointer. A failed save gives an empty string.
QString XWindowTypeFixture::Put(XBaseEntity* entity, QString* why)
{
    std::unique_ptr<XBaseEntity> owned(entity);
    // Each row is dated one second or more after the one before it, starting a day back, so
    // sorting by creation time gives the order of writing even when many rows are saved within one
    // second.
    entity->SetCreatetime(QDateTime::currentDateTime().addDays(-1).addSecs(second_++));
    XInfo info;
    if (!SaveRow(entity, info)) {
        // Only the first failure is kept, because later ones often just follow from it.
        if (why && why->isEmpty())
            *why = ClassOf(entity) + QLatin1Char(' ') + info.GetInfo();
        return QString();
    }
    // Counts stored rows only; a failed save returns before this.
    ++rows;
    return entity->GetId();
}

bool XWindowTypeFixture::Write(const QString& enterpriseId, const QString& seriesId, QString* why)
{
    // The series is stored: a window type is written only under a stored series.
    if (!StoreOwnersOf(XWindowTypeEntity(enterpriseId, seriesId, QString(), QString()))) {
        *why = QStringLiteral("the series could not be stored");
        return false;
    }
    // Name and code come from one word: C gets the code C-code.
    auto windowType = [&](const QString& name) {
        return Put(new XWindowTypeEntity(enterpriseId, seriesId, name, name + QStringLiteral("-code")), why);
    };
    // Sets the columns by Qt property name, so the keys must match declared properties exactly;
    // setProperty turns an unknown name into a dynamic property and raises no error. The entity
    // must be filled before Put, which saves and then deletes it.
    auto row = [&](XBaseEntity* entity, const QString& name, const QVariantMap& columns) {
        entity->SetName(name);
        for (auto it = columns.constBegin(); it != columns.constEnd(); ++it)
            entity->setProperty(it.key().toLatin1().constData(), it.value());
        return Put(entity, why);
    };
    // The three models are stored before the rows that refer to them, and the creation times run
    // C, B, A, the reverse of the nesting.
    c = windowType(QStringLiteral("C"));
    b = windowType(QStringLiteral("B"));
    a = windowType(QStringLiteral("A"));
    row(new XWindowTypeParamEntity(), QStringLiteral("W"), {{"window_type_id", a}, {"def_val", 1200.0}});
    row(new XWindowTypeParamEntity(), QStringLiteral("H"), {{"window_type_id", a}, {"def_val", 1000.0}});
    row(new XWindowTypeParamEntity(), QStringLiteral("CW"), {{"window_type_id", c}, {"def_val", 300.0}});
    outline1 = row(new XPolylineEntity(), QStringLiteral("PL1"), {{"window_type_id", a}, {"is_close", true}});
    const QString outline2 = row(new XPolylineEntity(), QStringLiteral("PL2"), {{"window_type_id", a}});
    // The points of PL1 are written in sort order and those of PL2 backwards: p2-0 is written
    // first with sort 3, p2-3 last with sort 0. A load that keeps the order of writing instead of
    // sorting gets PL2 wrong.
    for (int i = 0; i < 4; ++i) {
        row(new XPolylinePointEntity(), QStringLiteral("p1-%1").arg(i),
            {{"window_type_id", a}, {"polyline_id", outline1}, {"sort", i}, {"x", 100.0 * i}});
        row(new XPolylinePointEntity(), QStringLiteral("p2-%1").arg(i),
            {{"window_type_id", a}, {"polyline_id", outline2}, {"sort", 3 - i}, {"y", 10.0 * i}});
    }
    row(new XPolylineSepEntity(), QStringLiteral("sep1"), {{"window_type_id", a}, {"polyline_id", outline1}, {"sort", 1}});
    row(new XPolylineSepEntity(), QStringLiteral("sep2"), {{"window_type_id", a}, {"polyline_id", outline2}, {"sort", 1}});
    // Must follow outline1, whose id it stores, and come before line1, which stores the id of this
    // row.
    good = row(new qav::entity::produce::XSemiFinishedEntity(), QStringLiteral("good"),
               {{"window_type_id", a}, {"type_id", QStringLiteral("type-1")}, {"polyline_id", outline1}});
    row(new XTagLineEntity(), QStringLiteral("tagLine"), {{"window_type_id", a}, {"o", 50.0}});
    row(new XTagAngleEntity(), QStringLiteral("tagAngle"), {{"window_type_id", a}});
    row(new XTagRadiusEntity(), QStringLiteral("tagRadius"), {{"window_type_id", a}});
    lineOnOutline = row(new XLineMaterialEntity(), QStringLiteral("line1"),
                        {{"window_type_id", a}, {"polyline_id", outline1}, {"semi_finished_id", good}, {"length", 1200.0}});
    sheet = row(new XSlabMaterialEntity(), QStringLiteral("sheet"), {{"window_type_id", a}, {"length", 500.0}});
    // This polyline names a slab in slab_material_id, which makes it the region of the sheet,
    // unlike PL1 and PL2.
    region = row(new XPolylineEntity(), QStringLiteral("region"), {{"window_type_id", a}, {"slab_material_id", sheet}});
    for (int i = 0; i < 3; ++i)
        row(new XPolylinePointEntity(), QStringLiteral("r-%1").arg(i),
            {{"window_type_id", a}, {"polyline_id", region}, {"sort", i}});
    // Together with line1 this covers materials on both kinds of polyline, a plain outline and a
    // region held by a slab.
    lineOnRegion = row(new XLineMaterialEntity(), QStringLiteral("line2"), {{"window_type_id", a}, {"polyline_id", region}});
    row(new XPartsMaterialEntity(), QStringLiteral("part"), {{"window_type_id", a}, {"polyline_id", region}});
    row(new XGlueMaterialEntity(), QStringLiteral("glue"), {{"window_type_id", a}, {"polyline_id", outline2}});
    // One column holds three ids joined by commas: two rows of this tree and the foreign one. Code
    // that swaps ids has to handle each part separately.
    row(new XCurveEntity(), QStringLiteral("curve"),
        {{"window_type_id", a},
         {"entityids", QStringList{lineOnOutline, sheet, FOREIGN}.join(',')}});
    // The constructor already sets the owner and the nested model, so no columns are passed. Here
    // A holds B, and below B holds C, which makes the nesting two levels deep.
    auto* holdsB = new XSubWindowTypeEntity(a, b);
    row(holdsB, QStringLiteral("subB"), {});
    auto* holdsC = new XSubWindowTypeEntity(b, c);
    row(holdsC, QStringLiteral("subC"), {});
    // A failed row does not stop the writing; the text in why decides the result. The caller must
    // therefore pass it in empty, since old text would give false and also hide a new message.
    return why == nullptr || why->isEmpty();
}

// Starts from the entity's own JSON and adds the semi-finished rows, the separators of each
// polyline, the nested models and the slab regions. Nested models go through this same method, so
// B inside A is extended in the same way, and so is C inside B.
QJsonObject XWindowTypeFixture::Document(XWindowTypeEntity& windowType)
{
    QJsonObject document = windowType.ToJsonObject({});
    QJsonArray goods;
    for (auto* good : windowType.GetSemiFinishedList())
        goods.append(good->ToJsonObject({}));
    document.insert(QStringLiteral("semiFinishedList"), goods);
    // The written items carry no pointer back to their entities, so the two lists are paired by
    // index: item i belongs to sub i. The loop ends with the shorter list.
    const QJsonArray written = document.value(QStringLiteral("subList")).toArray();
    const QVector<XBaseEntity*> subs = windowType.GetSubList(false, false);
    QJsonArray items;
    for (int i = 0; i < subs.size() && i < written.size(); ++i) {
        QJsonObject item = written.at(i).toObject();
        if (auto* polyline = qobject_cast<XPolylineEntity*>(subs.at(i))) {
            QJsonArray seps;
            for (auto* sep : polyline->GetSepList())
                seps.append(sep->ToJsonObject({}));
            item.insert(QStringLiteral("sepList"), seps);
        }
        if (auto* holder = qobject_cast<XSubWindowTypeEntity*>(subs.at(i)); holder && holder->GetSubWindowTypeEntity())
            item.insert(QStringLiteral("windowType"), Document(*holder->GetSubWindowTypeEntity()));
        items.append(item);
        // The region becomes an item of its own, right behind its sheet. It goes into the new
        // array, so the indexes that pair written with subs do not shift.
        if (auto* sheet = qobject_cast<XSlabMaterialEntity*>(subs.at(i)); sheet && sheet->GetPolylineEntity()) {
            QJsonObject region = sheet->GetPolylineEntity()->ToJsonObject({});
            // The class name is added by hand and keeps its namespaces, unlike the short form from
            // ClassOf.
            region.insert(QStringLiteral("entityName"), QString::fromLatin1(sheet->GetPolylineEntity()->metaObject()->className()));
            items.append(region);
        }
    }
    // Replaces the list that ToJsonObject wrote under the same key.
    document.insert(QStringLiteral("subList"), items);
    return document;
}

// Gives one line per row, the class name followed by its columns as JSON, nested models included.
// The canonical form replaces ids by row names, so two copies of a tree with different ids give
// equal lines.
QStringList XWindowTypeFixture::Tree(XWindowTypeEntity& windowType, bool canonical)
{
    QMap<QString, QString> names;
    // The names need a walk of their own, because a row can refer to one that comes later: the
    // semi-finished row is visited before PL1, yet its polyline_id has to become @PL1.
    Walk(windowType, true, [&](XBaseEntity* row) { names.insert(row->GetId(), row->GetName()); });
    QStringList lines;
    Walk(windowType, true, [&](XBaseEntity* row) {
        QJsonObject json = Columns(row);
        if (canonical) {
            json.remove(QStringLiteral("id"));
            for (auto it = json.begin(); it != json.end(); ++it) {
                if (!it.value().isString())
                    continue;
                // A single id is just a list of one part, so both cases take the same path. The
                // curve's entityids turn into @line1,@sheet and the foreign id, which has no name
                // here and stays as it is.
                QStringList parts = it.value().toString().split(QLatin1Char(','));
                for (QString& part : parts) {
                    if (names.contains(part))
                        part = QLatin1Char('@') + names.value(part);
                }
                it.value() = parts.join(QLatin1Char(','));
            }
        }
        // QJsonObject keeps its keys sorted, so rows with equal columns give identical text.
        lines << ClassOf(row) + QLatin1Char(' ') + QString::fromUtf8(QJsonDocument(json).toJson(QJsonDocument::Compact));
    });
    return lines;
}

// Holds the ids of this window type's own rows. The row subB is among them, but B and what lies
// below it are not, since the walk stays out of nested models.
QSet<QString> XWindowTypeFixture::Ids(XWindowTypeEntity& windowType)
{
    QSet<QString> ids;
    Walk(windowType, false, [&](XBaseEntity* row) { ids.insert(row->GetId()); });
    return ids;
}

// Lists the column values of the same rows that Ids covers, without each row's own id. Comma lists
// are split, so an id inside entityids can be found as a single entry; repeated values stay in the
// list.
QStringList XWindowTypeFixture::Values(XWindowTypeEntity& windowType)
{
    QStringList values;
    Walk(windowType, false, [&](XBaseEntity* row) {
        const QJsonObject json = Columns(row);
        for (auto it = json.constBegin(); it != json.constEnd(); ++it) {
            if (it.key() != QLatin1String("id"))
                values += it.value().toVariant().toString().split(QLatin1Char(','));
        }
    });
    return values;
}

} // namespace qav::test
