// libFuzzer target of the JSON imports: the first byte chooses the window-type document import or
// the region type array import, the rest is the JSON. They run on an in-memory SQLite database
// that holds a window type (with an outline and a region type) of another enterprise, with a
// temporary data root. After each input: the seeded rows are unchanged and no new row names one,
// every new row belongs to the call's enterprise and has a UUID id, a refused input wrote nothing,
// and no file lies outside the region type picture folder.
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include <QCoreApplication>
#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using namespace qav::core;

namespace {

// Both imports are called with this id, while the seeded window type and region type rows carry
// 'other', so an import that files a row under the wrong enterprise shows up in CheckNewRows.
const QString ENTERPRISE = QStringLiteral("fuzz-enterprise");
// In order: the window type, its outline and the region type. Snapshot tells seeded rows from new
// ones by these ids alone, and Clear spares exactly these, so a further seeded row needs its id
// here or the first Clear deletes it.
const QStringList SEEDED{QStringLiteral("5eed0000-0000-4000-8000-000000000001"), QStringLiteral("5eed0000-0000-4000-8000-000000000002"),
                         QStringLiteral("5eed0000-0000-4000-8000-000000000003")};
const QStringList CLASSES{"XWindowTypeEntity",   "XWindowTypeParamEntity", "XSemiFinishedEntity",  "XPolylineEntity",
                          "XPolylinePointEntity", "XPolylineSepEntity",     "XTagLineEntity",       "XTagAngleEntity",
                          "XTagRadiusEntity",    "XLineMaterialEntity",    "XSlabMaterialEntity",  "XPartsMaterialEntity",
                          "XGlueMaterialEntity", "XCurveEntity",           "XSubWindowTypeEntity", "XPolylineRegionTypeEntity"};
// Same order as CLASSES, from which the schema is made. Snapshot and Clear walk this list: a table
// left out is neither checked nor emptied, and one that does not exist aborts the run at the
// failed SELECT.
const QStringList TABLES{"tb_window_type",   "tb_window_type_param", "tb_semi_finished", "tb_polyline",
                         "tb_polyline_point", "tb_polyline_sep",     "tb_tag_line",      "tb_tag_angle",
                         "tb_tag_radius",    "tb_line_material",     "tb_slab_material", "tb_parts_material",
                         "tb_glue_material", "tb_curve",             "tb_sub_window_type", "tb_polyline_region_type"};

// Aborts rather than asserts, so the checks also hold in builds with NDEBUG, and libFuzzer keeps
// the input that led here.
void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// The in-memory database, the data root and the seeded rows, made once for the whole run.
struct XWorld
{
    XWorld()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false\n*.warning=false"));
        XDataRoot::SetPath(root.path());
        source = std::make_unique<XDataSource>(XDST_SQLITE, QString(), QString(), QString(), QString(), 0);
        // An in-memory SQLite database lives only as long as its connection, so the schema, the
        // seeds and the snapshots all go through this one source.
        source->CreateSqlDatabaseByThread(QStringLiteral(":memory:"));
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
        // The repository gets a bare pointer while the world keeps ownership, so the source must
        // not be replaced while imports can still run.
        XObjectRepository::X_DATA_SOURCE = source.get();
        XInfo info;
        Check(XSchemaBuilder::CreateSchema(source->GetSqlDatabase(), XDST_SQLITE, info, CLASSES));
        Exec(QStringLiteral("INSERT INTO tb_window_type (id, enterprise_id, series_id, name) VALUES ('%1', 'other', 's', 'X')").arg(SEEDED[0]));
        Exec(QStringLiteral("INSERT INTO tb_polyline (id, window_type_id, name) VALUES ('%1', '%2', 'P')").arg(SEEDED[1], SEEDED[0]));
        Exec(QStringLiteral("INSERT INTO tb_polyline_region_type (id, enterprise_id, name, code) VALUES ('%1', 'other', 'R', 'r')").arg(SEEDED[2]));
        // Taken after the last insert, this baseline holds the rows as the database returns them,
        // including columns the inserts did not name.
        seeded = Snapshot(true);
    }
    // A failed statement ends the run, so a broken setup or cleanup cannot pass for a result of
    // the import.
    void Exec(const QString& sql)
    {
        QSqlQuery query(source->GetSqlDatabase());
        Check(query.exec(sql));
    }
    // Every row of every table as text ("table|column=value|..."); seeded rows or the others.
    QStringList Snapshot(bool seededRows)
    {
        QStringList rows;
        for (const QString& table : TABLES) {
            QSqlQuery query(source->GetSqlDatabase());
            // The fixed order by id lets two snapshots be compared as plain lists.
            Check(query.exec(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" ORDER BY id")));
            while (query.next()) {
                const QSqlRecord record = query.record();
                // Split by id, not by content: a seeded row that an import altered still lands in
                // the seeded list and differs from the baseline there.
                const bool isSeeded = SEEDED.contains(record.value(QStringLiteral("id")).toString());
                if (isSeeded != seededRows)
                    continue;
                QString row = table;
                for (int i = 0; i < record.count(); ++i)
                    row += QLatin1Char('|') + record.fieldName(i) + QLatin1Char('=') + record.value(i).toString();
                rows.append(row);
            }
        }
        return rows;
    }
    void CheckNewRows(const QStringList& rows)
    {
        for (const QString& row : rows) {
            const QStringList cells = row.split(QLatin1Char('|'));
            // The first cell is the table name. In "tb_polyline|id=5|name=a=b" the loop sees
            // "id=5" and "name=a=b", and the latter gives column "name" and value "a=b", as only
            // the first '=' separates.
            for (const QString& cell : cells.mid(1)) {
                const QString column = cell.section(QLatin1Char('='), 0, 0);
                const QString value = cell.section(QLatin1Char('='), 1);
                if (column == QLatin1String("id"))
                    Check(XDataRoot::IsUuidId(value));
                if (column == QLatin1String("enterprise_id"))
                    Check(value == ENTERPRISE);
                // A column may hold several ids joined by commas, so each piece is compared; a
                // value without a comma is a single piece.
                for (const QString& part : value.split(QLatin1Char(',')))
                    Check(!SEEDED.contains(part));
            }
        }
    }
    void CheckFiles()
    {
        const QString pictures = QDir::cleanPath(qav::entity::doorwindow::XPolylineRegionTypeEntity::GetDir());
        // The flags bring in hidden and system files too, which a plain file listing would pass
        // over.
        QDirIterator it(root.path(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo file(it.next());
            // The file must lie directly in the picture folder; one in a subfolder of it fails as
            // well.
            Check(QDir::cleanPath(file.absolutePath()) == pictures);
            // The base name runs up to the last dot, so "a.b.png" is tested as "a.b" and fails;
            // the suffix must be lower case.
            Check(XDataRoot::IsUuidId(file.completeBaseName()) && file.suffix() == QLatin1String("png"));
        }
    }
    // Puts the world back to the seeds. Without it, rows of one input would count as added by the
    // next, and a refused import would then fail its check.
    void Clear()
    {
        for (const QString& table : TABLES)
            Exec(QStringLiteral("DELETE FROM %1 WHERE id NOT IN ('%2')").arg(table, SEEDED.join(QStringLiteral("','"))));
        QDir(qav::entity::doorwindow::XPolylineRegionTypeEntity::GetDir()).removeRecursively();
    }

    // Declared first, so it exists before the source is made and is removed only after the source
    // is gone.
    QTemporaryDir root;
    std::unique_ptr<XDataSource> source;
    QStringList seeded;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz_json_import";
    static char* argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
    // Made after the application, thus destroyed before it: the database connection closes while
    // Qt is still up.
    static XWorld world;
    if (size < 1 || size > 65536)
        return 0;
    const QJsonDocument json = QJsonDocument::fromJson(QByteArray(reinterpret_cast<const char*>(data) + 1, int(size) - 1));
    XInfo info;
    bool ok = false;
    // An even byte such as '0' (48) picks the window type, an odd one such as '1' (49) the region
    // types. Text that is not valid JSON still reaches the import, as an empty object or list.
    if (data[0] % 2 == 0) {
        ok = qav::service::doorwindow::XWindowTypeService::GetService().SaveByJsonObject(ENTERPRISE, QStringLiteral("series"),
                                                                                       json.object(), info);
    } else {
        // {"list": [region types...], "images": {id: Base64}} or a bare array.
        const QJsonArray list = json.isArray() ? json.array() : json.object().value(QStringLiteral("list")).toArray();
        ok = qav::service::doorwindow::XPolylineRegionTypeService::GetService().SaveByJsonArray(
            ENTERPRISE, list, json.object().value(QStringLiteral("images")).toObject(), info);
    }
    // Rows and files are inspected before Clear, which would wipe the evidence.
    Check(world.Snapshot(true) == world.seeded);
    const QStringList added = world.Snapshot(false);
    Check(ok || added.isEmpty());
    world.CheckNewRows(added);
    world.CheckFiles();
    world.Clear();
    return 0;
}
