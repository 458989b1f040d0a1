// The services around window types on SQLite and MariaDB: region type pictures from files and
// from the stand-in cloud service, the region type and script imports, placed materials by type
// and their type replacement, series and brands with their counts and loaded window types.
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_polyline_region_type_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"
#include "api_cpp/service/material/x_material_param_service.h"
#include "api_cpp/service/material/x_material_type_service.h"
#include "api_cpp/service/material/x_section_polyline_service.h"
#include "api_cpp/service/produce/x_semi_finished_type_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include "x_test_network.h"
#include <QBuffer>
#include <QApplication>
#include <QJsonArray>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::service::doorwindow;

namespace {

// Pads n with zeros to twelve digits in the last group, so Uuid(7) ends in 000000000007. The
// imports tested below refuse an id that is no UUID, so elements meant to reach a table need this
// form; rows inserted by plain SQL get by with short ids such as 'd1'.
QString Uuid(int n)
{
    return QStringLiteral("00000000-0000-4000-8000-%1").arg(n, 12, 10, QLatin1Char('0'));
}

// The width is the mark by which the tests recognise a picture after it has passed through a file
// or a reply: each test encodes its own width (3, 4 or 5) and compares it on the loaded image. The
// height is fixed at 2 and carries no meaning.
QByteArray Png(int width)
{
    QImage image(width, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    // The buffer writes straight into bytes, so it is declared after the array and is destroyed
    // before it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One object runs the whole suite against one database type. Qt Test calls the private slots by
// name: initTestCase first, cleanup after each test function, cleanupTestCase last, and the
// remaining slots as tests. Helpers therefore stay in the plain private section above the slots,
// where they are not run as tests.
class TestWindowTypeCatalogueServices : public QObject
{
    Q_OBJECT
public:
    explicit TestWindowTypeCatalogueServices(XDataSourceType type) : type_(type) {}

private:
    // Builds entities in memory only, without table rows. Position i gets Uuid(i + 1) and the
    // enterprise at i, so {"e1", "e2", "e1"} gives ids 1, 2 and 3, of which 1 and 3 share an
    // enterprise. The returned vector owns the entities and must outlive any list that Raw makes
    // from it.
    std::vector<std::unique_ptr<XPolylineRegionTypeEntity>> RegionTypes(const QStringList& enterprises)
    {
        std::vector<std::unique_ptr<XPolylineRegionTypeEntity>> list;
        for (int i = 0; i < enterprises.size(); ++i) {
            list.push_back(std::make_unique<XPolylineRegionTypeEntity>());
            list.back()->SetId(Uuid(i + 1));
            list.back()->SetEnterpriseId(enterprises.at(i));
        }
        return list;
    }
    // Lends plain pointers in the same order for the service calls, which take a QList. Ownership
    // stays with the vector, so nobody may delete through this list.
    static QList<XPolylineRegionTypeEntity*> Raw(const std::vector<std::unique_ptr<XPolylineRegionTypeEntity>>& list)
    {
        QList<XPolylineRegionTypeEntity*> raw;
        for (const auto& entity : list)
            raw.append(entity.get());
        return raw;
    }

private slots:
    // When a check fails here, Qt Test skips the test functions of this run. The entity names
    // passed to Open correspond to the tables that the tests fill and query; a new test that
    // touches a further table needs its entity in this list.
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("window_type_catalogue"),
                          {"XPolylineRegionTypeEntity", "XWindowTypeScriptEntity", "XWindowTypeEntity", "XSeriesEntity",
                           "XDoorWindowBrandEntity", "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity",
                           "XGlueMaterialEntity", "XMaterialTypeEntity", "XMaterialParamEntity", "XSectionPolylineEntity",
                           "XSectionPolylinePointEntity", "XSemiFinishedTypeEntity", "XDoorWindowEntity",
                           "XAloneMaterialSelectEntity", "XEngineeringEntity", "XProjectEntity", "XProjectMaterialEntity",
                           "XMaterialEntity", "XDoorWindowImgEntity"},
                          &why),
                 qPrintable(why));
        // An invalid temporary folder has no usable path, so this is checked before the path
        // becomes the data root.
        QVERIFY(root_.isValid());
        XDataRoot::SetPath(root_.path());
    }
    void cleanupTestCase()
    {
        // The data root is set through a static call and so outlives this object, while the
        // temporary folder disappears with it. Emptying the path here keeps the next database's
        // run from starting with a folder that is gone.
        XDataRoot::SetPath(QString());
        db_.Close();
    }
    // Runs after each test function, including one that failed, so the tests can reuse ids such as
    // 'd1' or Uuid(1) and count whole tables.
    void cleanup()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The picture folder is outside the database and Reset is not enough for it. The cloud
        // test expects this folder to be missing, although the file test before it creates the
        // folder and writes a picture there.
        QDir(XPolylineRegionTypeEntity::GetDir()).removeRecursively();
    }

    // Local pictures: region types with a file get it, the others keep a null picture; "prtin"
    // alone does nothing.
    void regionTypePicturesFromFiles()
    {
        auto types = RegionTypes({"e", "e"});
        // cleanup removes the folder, and QFile does not create missing folders on open, so it is
        // made here first.
        QVERIFY(QDir().mkpath(XPolylineRegionTypeEntity::GetDir()));
        QFile file(types[0]->GetPath());
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write(Png(3)) > 0);
        // QFile buffers its writes. Closing brings the bytes to disk before the service reads the
        // same path.
        file.close();
        // This call comes first on purpose: the picture file already exists, so a null picture
        // here shows that "prtin" did not load it. After the "prti" call the order could prove
        // nothing, because the picture would already be set.
        XPolylineRegionTypeService::GetService().QueryParam(Raw(types), {{"prtin", ""}});
        QVERIFY(types[0]->GetImage().isNull());
        XPolylineRegionTypeService::GetService().QueryParam(Raw(types), {{"prti", ""}});
        QCOMPARE(types[0]->GetImage().width(), 3);
        QVERIFY(types[1]->GetImage().isNull());
    }

    // Cloud pictures through the stand-in: one GET with the ids joined by "," and the first region
    // type's enterprise; a repeated id keeps the later picture, an element with "result" false and
    // an unknown id change nothing; a reply with "result" false changes nothing at all.
    void regionTypePicturesFromTheCloud()
    {
        qav::test::XTestCloudServer server;
        QTemporaryDir folder;
        QString why;
        QVERIFY2(server.Start(folder.path(), false, &why), qPrintable(why));
        qav::test::XTestNetwork network(server.GetRootUrl());
        network.Init();
        // Checked before the repository receives this network, so the test stops here if the link
        // is not recognised as a test link.
        QVERIFY(network.GetIsTestLink());
        XObjectRepository::X_NETWORK = &network;
        // The enterprises differ on purpose: the second type belongs to "e2", yet the single
        // request is expected to name only "e1", taken from the first type.
        auto types = RegionTypes({"e1", "e2", "e1"});
        const QString png3 = QString::fromLatin1(Png(3).toBase64()), png5 = QString::fromLatin1(Png(5).toBase64());
        // Widths tell the outcomes apart. Uuid(1) appears with width 3 and later with width 5, so
        // a final width of 5 shows that the later element won. Uuid(2) carries a proper picture
        // but "result" false, and Uuid(9) is not among the queried types. Uuid(3) has "result"
        // true and is still expected to end with a null picture.
        QJsonArray images{QJsonObject{{"result", true}, {"polylineRegionTypeId", Uuid(1)}, {"base64", png3}},
                          QJsonObject{{"result", false}, {"polylineRegionTypeId", Uuid(2)}, {"base64", png3}},
                          QJsonObject{{"result", true}, {"polylineRegionTypeId", Uuid(9)}, {"base64", png3}},
                          QJsonObject{{"result", true}, {"polylineRegionTypeId", Uuid(1)}, {"base64", png5}},
                          QJsonObject{{"result", true}, {"polylineRegionTypeId", Uuid(3)}, {"base64", "bm90IGFuIGltYWdl"}}};
        server.SetReply(QStringLiteral("/client/getImage"), QJsonObject{{"result", true}, {"imageList", images}});
        // With "prtin" added to "prti" the pictures come over the network; "prti" alone reads them
        // from files, as in the test before.
        XPolylineRegionTypeService::GetService().QueryParam(Raw(types), {{"prti", ""}, {"prtin", ""}});
        const QList<qav::test::XCloudRequest> requests = server.GetRequests(QStringLiteral("/client/getImage"));
        // Three region types must cost one request, not three. The ids are expected in the order
        // of the list, separated by commas.
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().method, QStringLiteral("GET"));
        QCOMPARE(requests.first().QueryValue("entityIdArray"), QStringList({Uuid(1), Uuid(2), Uuid(3)}).join(','));
        QCOMPARE(requests.first().QueryValue("enterpriseId"), QStringLiteral("e1"));
        QCOMPARE(requests.first().QueryValue("type"), QStringLiteral("polylineRegionType"));
        QCOMPARE(types[0]->GetImage().width(), 5);
        QVERIFY(types[1]->GetImage().isNull());
        QVERIFY(types[2]->GetImage().isNull());

        // A new entity is needed because types[0] already holds a picture, and a null check on it
        // could not show whether the failed reply was ignored.
        auto fresh = RegionTypes({"e1"});
        server.SetMode(qav::test::XCloudMode::ResultFalse);
        XPolylineRegionTypeService::GetService().QueryParam(Raw(fresh), {{"prti", ""}, {"prtin", ""}});
        QVERIFY(fresh[0]->GetImage().isNull());
        XObjectRepository::X_NETWORK = nullptr;
        // Pictures from the cloud are set on the entities only: after both calls the folder for
        // picture files still does not exist.
        QVERIFY(!QDir(XPolylineRegionTypeEntity::GetDir()).exists());
    }

    // The region type import: new rows in the call's enterprise with their pictures, stored rows
    // untouched (no picture either), elements without a key passed over; an id that is no UUID
    // refuses the whole array, writing no row and no file.
    void regionTypeImport()
    {
        // Uuid(2) is stored beforehand under another enterprise and with other values, so each
        // later check on it shows whether the import changed an existing row.
        QVERIFY(db_.Exec(QStringLiteral("INSERT INTO tb_polyline_region_type (id, enterprise_id, name, code) VALUES ('%1', 'other', 'old', 'o')").arg(Uuid(2))));
        const QString png = QString::fromLatin1(Png(4).toBase64());
        // Of the three elements only the first adds a row: Uuid(1) is new, Uuid(2) is already
        // stored and Uuid(3) lacks "code". With the stored row that makes 2 rows. The first
        // element names the enterprise "other", and the row must still end up in "ent", the
        // enterprise given to the call.
        const QJsonArray array{QJsonObject{{"id", Uuid(1)}, {"name", "glass"}, {"code", "g"}, {"enterprise_id", "other"}},
                               QJsonObject{{"id", Uuid(2)}, {"name", "changed"}, {"code", "c"}},
                               QJsonObject{{"id", Uuid(3)}, {"name", "no code"}}};
        // The pictures are keyed by id. Uuid(2) gets one as well, so the file list below, with
        // Uuid(1) alone, proves that a row already stored receives no file.
        const QJsonObject images{{Uuid(1), png}, {Uuid(2), png}};
        XInfo info;
        QVERIFY2(XPolylineRegionTypeService::GetService().SaveByJsonArray("ent", array, images, info), qPrintable(info.GetInfo()));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_polyline_region_type").toInt(), 2);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT enterprise_id FROM tb_polyline_region_type WHERE id='%1'").arg(Uuid(1))).toString(), QStringLiteral("ent"));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT name FROM tb_polyline_region_type WHERE id='%1'").arg(Uuid(2))).toString(), QStringLiteral("old"));
        QCOMPARE(QDir(XPolylineRegionTypeEntity::GetDir()).entryList(QDir::Files), QStringList{Uuid(1) + ".png"});
        QCOMPARE(QImage(QDir(XPolylineRegionTypeEntity::GetDir()).filePath(Uuid(1) + ".png")).width(), 4);
        // The same array again, through the overload without an XInfo: finding nothing new counts
        // as success and the row count stays at 2.
        QVERIFY(XPolylineRegionTypeService::GetService().SaveByJsonArray("ent", array, images));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_polyline_region_type").toInt(), 2);

        // The valid element stands first, so an import that wrote element by element would leave a
        // third row and a second file before reaching the bad id. Counts of 2 rows and 1 file show
        // that nothing was kept.
        const QJsonArray hostile{QJsonObject{{"id", Uuid(5)}, {"name", "a"}, {"code", "a"}},
                                 QJsonObject{{"id", "../../evil"}, {"name", "b"}, {"code", "b"}}};
        XInfo refused;
        QVERIFY(!XPolylineRegionTypeService::GetService().SaveByJsonArray("ent", hostile, {{Uuid(5), png}, {"../../evil", png}}, refused));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_polyline_region_type").toInt(), 2);
        QCOMPARE(QDir(XPolylineRegionTypeEntity::GetDir()).entryList(QDir::Files).size(), 1);
        // The id forms the file name, so an id with path steps would lead out of the picture
        // folder. This looks for such a file directly in the data root.
        QVERIFY(!QFileInfo::exists(QDir(root_.path()).filePath("evil.png")));
    }

    // Stores one script, imports it again with changed content, then tries an id that is no UUID.
    // The second import reports success but keeps the first content "a=1", and the third returns
    // false and adds no row. The selects need no WHERE clause because the table holds just this
    // one row.
    void scriptImport()
    {
        QJsonObject script{{"id", Uuid(7)}, {"name", "s"}, {"content", "a=1"}, {"enterprise_id", "other"}};
        QVERIFY(XWindowTypeScriptService::GetService().SaveByJsonObject("ent", script));
        script.insert("content", "changed");
        QVERIFY(XWindowTypeScriptService::GetService().SaveByJsonObject("ent", script));
        QCOMPARE(db_.Scalar("SELECT enterprise_id FROM tb_window_type_script").toString(), QStringLiteral("ent"));
        QCOMPARE(db_.Scalar("SELECT content FROM tb_window_type_script").toString(), QStringLiteral("a=1"));
        script.insert("id", "x");
        QVERIFY(!XWindowTypeScriptService::GetService().SaveByJsonObject("ent", script));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_window_type_script").toInt(), 1);
    }

    // Instances: "ams" alone gives each instance its selections in stored order (the table has no
    // creation time; an empty list to one without) and every instance stays loaded; pictures by
    // group; the project through the engineering job.
    void doorWindowInstances()
    {
        // d1 has the full chain to its project: job e1, then project p1. d2 names a job that does
        // not exist, which serves the failing project lookup further down, and it has no
        // selections or pictures either, so it also covers the empty lists.
        const QStringList inserts{
            "INSERT INTO tb_project (id, enterprise_id, name) VALUES ('p1', 'ent', 'P1')",
            "INSERT INTO tb_engineering (id, project_id, name) VALUES ('e1', 'p1', 'E1')",
            "INSERT INTO tb_door_window (id, engineering_id, name, code) VALUES ('d1', 'e1', 'C1', 'C-01')",
            "INSERT INTO tb_door_window (id, engineering_id, name) VALUES ('d2', 'gone', 'C2')",
            "INSERT INTO tb_alone_material_select (id, door_window_id, project_material_id) VALUES ('a1', 'd1', 'first')",
            "INSERT INTO tb_alone_material_select (id, door_window_id, project_material_id) VALUES ('a2', 'd1', 'second')"};
        for (const QString& sql : inserts)
            QVERIFY2(db_.Exec(sql), qPrintable(sql));
        QList<XDoorWindowEntity*> instances = XDoorWindowService::GetService().GetAll(QList<QVariant>{"d1", "d2"});
        // No order is assumed for the instances from GetAll. Sorting by id makes index 0 stand for
        // d1 and index 1 for d2 in the checks that follow.
        std::sort(instances.begin(), instances.end(), [](auto* a, auto* b) { return a->GetId() < b->GetId(); });
        QCOMPARE(instances.size(), 2);
        XDoorWindowService::GetService().QueryParam(instances, {{"ams", ""}});
        QStringList names;
        for (auto* select : instances[0]->GetAloneMaterialSelectList())
            names << select->GetProjectMaterialId();
        QCOMPARE(names, (QStringList{"first", "second"}));
        QVERIFY(instances[1]->GetAloneMaterialSelectList().isEmpty());
        // Packs both states into one number: 2 * 10 + 2 = 22, so one comparison covers both
        // instances, and a failure shows which of them differs by its digit.
        QCOMPARE(instances[0]->GetEntityState() * 10 + instances[1]->GetEntityState(), 22);

        // Pictures with group indexes 2, 1, 1 (places 0, 1, 0) come ascending; Arrange groups them.
        for (const QString& sql : {QStringLiteral("INSERT INTO tb_door_window_img (id, door_window_id, name, group_index, group_sort) VALUES ('i1', 'd1', '2-0', 2, 0)"),
                                   QStringLiteral("INSERT INTO tb_door_window_img (id, door_window_id, name, group_index, group_sort) VALUES ('i2', 'd1', '1-1', 1, 1)"),
                                   QStringLiteral("INSERT INTO tb_door_window_img (id, door_window_id, name, group_index, group_sort) VALUES ('i3', 'd1', '1-0', 1, 0)")})
            QVERIFY2(db_.Exec(sql), qPrintable(sql));
        XDoorWindowService::GetService().QueryParam(instances, {{"dwi", ""}});
        QStringList pictures;
        for (auto* picture : instances[0]->GetDoorWindowImgList())
            pictures << picture->GetName();
        // The rows were inserted as 2-0, 1-1, 1-0, so this order can only come from sorting by
        // group index first and by place within the group second.
        QCOMPARE(pictures, (QStringList{"1-0", "1-1", "2-0"}));
        const auto groups = qav::service::doorwindow::XDoorWindowImgService::GetService().Arrange(instances[0]->GetDoorWindowImgList());
        QCOMPARE(groups.size(), 2);
        // The first group holds the two pictures of index 1 and the second the one of index 2,
        // which gives 2 * 10 + 1 = 21.
        QCOMPARE(groups[0].size() * 10 + groups[1].size(), 21);
        QVERIFY(instances[1]->GetDoorWindowImgList().isEmpty());
        // The caller frees the instances from GetAll. This stands after the last check that
        // reaches selections or pictures through them.
        qDeleteAll(instances);

        XResult<qav::entity::customer::XProjectEntity> project;
        XDoorWindowService::GetService().GetProject("d1", project);
        QVERIFY(project.isResult && project.list.size() == 1);
        QCOMPARE(project.list.first()->GetName(), QStringLiteral("P1"));
        // d2 names the job 'gone', so no project can be reached from it; the lookup reports this
        // through isResult and a message.
        XResult<qav::entity::customer::XProjectEntity> none;
        XDoorWindowService::GetService().GetProject("d2", none);
        QVERIFY(!none.isResult);
        QCOMPARE(none.info.GetInfo(), QStringLiteral("未查询到信息"));

        // Opening an instance by project, job and code.
        std::unique_ptr<XDoorWindowEntity> found(XDoorWindowService::GetService().GetEntityByProjectEngineeringCode("ent", "P1", "E1", "C-01"));
        QVERIFY(found && found->GetId() == QStringLiteral("d1"));
        // Each miss changes exactly one of the four values that found d1 above, so a lookup that
        // ignored the enterprise, project, job or code would return an entity for one of them.
        for (const QStringList& miss : {QStringList{"other", "P1", "E1", "C-01"}, QStringList{"ent", "P2", "E1", "C-01"},
                                        QStringList{"ent", "P1", "E2", "C-01"}, QStringList{"ent", "P1", "E1", "C-02"}})
            QVERIFY(!XDoorWindowService::GetService().GetEntityByProjectEngineeringCode(miss[0], miss[1], miss[2], miss[3]));

        // A choice is recorded once; the null marker removes the choices of that placement and type.
        auto& choices = qav::service::doorwindow::XAloneMaterialSelectService::GetService();
        // The second call repeats the first and adds nothing; the third differs in material and
        // type and adds a row, so 'wm1' has 2 rows.
        choices.SetMaterial("d1", "wm1", "pm1", XAMS_SINGLE);
        choices.SetMaterial("d1", "wm1", "pm1", XAMS_SINGLE);
        choices.SetMaterial("d1", "wm1", "pm2", XAMS_FORMULA);
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_alone_material_select WHERE window_type_material_id='wm1'").toInt(), 2);
        // Only the XAMS_SINGLE choice pm1 goes; pm2 was recorded as XAMS_FORMULA and stays. The
        // total of 3 below is pm2 together with a1 and a2 from the start of the test, which belong
        // to no window type material.
        choices.SetMaterial("d1", "wm1", NULL_STRING, XAMS_SINGLE);
        QCOMPARE(db_.Scalar("SELECT project_material_id FROM tb_alone_material_select WHERE window_type_material_id='wm1'").toString(),
                 QStringLiteral("pm2"));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_alone_material_select").toInt(), 3);
    }

    // The choice table of an instance: its three refusals, and one row per placement of a repeated
    // type with the project's materials of that type and the recorded choice.
    void alonePaging()
    {
        // Each instance leads to a different outcome: d1 has job e1 in project p1, d2 names a
        // missing job, and job e2 of d3 points to project p2, which has no materials. In p1 the
        // type t1 counts as repeated because pm1 and pm2 both lead to materials of it, and the
        // sheet s1 is the one placement of that type in window type w1.
        const QStringList inserts{
            "INSERT INTO tb_project (id, enterprise_id, name) VALUES ('p1', 'ent', 'P1')",
            "INSERT INTO tb_engineering (id, project_id, name) VALUES ('e1', 'p1', 'E1')",
            "INSERT INTO tb_engineering (id, project_id, name) VALUES ('e2', 'p2', 'E2')",
            "INSERT INTO tb_door_window (id, engineering_id, window_type_id, name) VALUES ('d1', 'e1', 'w1', 'C1')",
            "INSERT INTO tb_door_window (id, engineering_id, name) VALUES ('d2', 'gone', 'C2')",
            "INSERT INTO tb_door_window (id, engineering_id, name) VALUES ('d3', 'e2', 'C3')",
            "INSERT INTO tb_material_type (id, enterprise_id, name, title, type) VALUES ('t1', 'ent', 'glass', 'G', 1)",
            "INSERT INTO tb_material (id, type_id, name, code) VALUES ('m1', 't1', 'clear', 'c5')",
            "INSERT INTO tb_material (id, type_id, name, code) VALUES ('m2', 't1', 'tinted', 't5')",
            "INSERT INTO tb_project_material (id, project_id, material_id, is_enable) VALUES ('pm1', 'p1', 'm1', 1)",
            "INSERT INTO tb_project_material (id, project_id, material_id, is_enable) VALUES ('pm2', 'p1', 'm2', 1)",
            "INSERT INTO tb_slab_material (id, window_type_id, material_type_id, name, position) VALUES ('s1', 'w1', 't1', 'sheet', 'top')",
            "INSERT INTO tb_alone_material_select (id, door_window_id, window_type_material_id, project_material_id, type) VALUES ('a1', 'd1', 's1', 'pm2', 0)"};
        for (const QString& sql : inserts)
            QVERIFY2(db_.Exec(sql), qPrintable(sql));
        qav::ui::custom::XEnhanceTableWidget table(nullptr, QStringLiteral("choices"), {}, false, false, false, false);
        auto& service = qav::service::doorwindow::XAloneMaterialSelectService::GetService();
        QString message;
        // The refusals are tried from the outermost condition inwards: no such instance, no job
        // for it, and no repeated material type in the project. Each returns false and sets its
        // own text in message.
        QVERIFY(!service.Paging("none", table, message));
        QCOMPARE(message, QStringLiteral("未查询到实例信息"));
        QVERIFY(!service.Paging("d2", table, message));
        QCOMPARE(message, QStringLiteral("C2->工程已经删除，可以在回收站中恢复信息"));
        QVERIFY(!service.Paging("d3", table, message));
        QCOMPARE(message, QStringLiteral("未查找到重复的项目物品信息"));
        // Drops the last refusal's text, so that a failure of the next call does not print a
        // message left from an earlier one.
        message.clear();
        QVERIFY2(service.Paging("d1", table, message), qPrintable(message));
        const QList<qav::ui::custom::XTableRow*>& rows = table.GetTableWidget()->GetRowList();
        QCOMPARE(rows.size(), 1);
        QList<qav::ui::custom::XTableUnit*>& cells = rows.first()->GetUnitList();
        QCOMPARE(cells.size(), 4);
        // The cells are, in order, the name of the placement, its material type, its position and
        // the choice. Joining the first and third checks "sheet" and "top" in one comparison.
        QCOMPARE(cells[0]->GetValue().toString() + '|' + cells[2]->GetValue().toString(), QStringLiteral("sheet|top"));
        QVERIFY(cells[1]->GetValue().toString().startsWith(QStringLiteral("G(glass")));
        QCOMPARE(cells[3]->GetValue().toString(), QStringLiteral("pm2"));
        // The choice cell maps project material ids to texts of the form name(code): pm1 leads to
        // material m1 with name 'clear' and code 'c5', hence "clear(c5)".
        QCOMPARE(cells[3]->GetEnumParam().value(QStringLiteral("pm1")), QStringLiteral("clear(c5)"));
        // The null marker is offered as the prompt entry. It is the same marker with which
        // SetMaterial removes a recorded choice.
        QCOMPARE(cells[3]->GetEnumParam().value(NULL_STRING), QStringLiteral("请选择"));
    }

    // Catalogue arrays: elements without a member's key are passed over, stored rows stay, the
    // enterprise is the call's, a second import adds nothing, a point belongs to its new polyline;
    // a bad id refuses the whole array.
    void catalogueArrays()
    {
        using namespace qav::service::material;
        // Builds a complete element apart from "sort", which is added on request, so an element
        // without it differs from an importable one by a single key.
        auto type = [](int n, bool withSort) {
            QJsonObject object{{"id", Uuid(n)}, {"name", QStringLiteral("t%1").arg(n)}, {"remark", ""}, {"type", 0}, {"title", "T"},
                               {"color_red", 1}, {"color_green", 2}, {"color_blue", 3}, {"color_alpha", 4}, {"enterprise_id", "other"}};
            if (withSort)
                object.insert("sort", n);
            return object;
        };
        // Type 1 lacks "sort" and is passed over, type 2 is stored, and the repeated import finds
        // it there, so the table holds 1 row after both calls.
        const QJsonArray types{type(1, false), type(2, true)};
        QVERIFY(XMaterialTypeService::GetService().SaveByJsonArray("ent", types));
        QVERIFY(XMaterialTypeService::GetService().SaveByJsonArray("ent", types));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_material_type").toInt(), 1);
        QCOMPARE(db_.Scalar("SELECT enterprise_id FROM tb_material_type").toString(), QStringLiteral("ent"));

        // Only q is stored, because p has no "remark". The empty "remark" of q shows that the key
        // has to be present, not that it needs a value.
        const QJsonArray params{QJsonObject{{"id", Uuid(3)}, {"name", "p"}, {"type_id", Uuid(2)}, {"def_value", "1"}},
                                QJsonObject{{"id", Uuid(4)}, {"name", "q"}, {"type_id", Uuid(2)}, {"def_value", "1"}, {"remark", ""}}};
        QVERIFY(XMaterialParamService::GetService().SaveByJsonArray(params));
        QCOMPARE(db_.Scalar("SELECT name FROM tb_material_param").toString(), QStringLiteral("q"));

        const QJsonArray polylines{QJsonObject{{"id", Uuid(5)}, {"enterprise_id", "other"}, {"color", "red"}, {"group_index", 0},
                                               {"is_shell", false}, {"roughness", 0.5}}};
        // Only the point Uuid(6) is kept: Uuid(7) has no "bulge", and Uuid(8) names the polyline
        // Uuid(99), which is not part of this import.
        const QJsonArray points{QJsonObject{{"id", Uuid(6)}, {"polyline_id", Uuid(5)}, {"bulge", 0}, {"sort", 0}},
                                QJsonObject{{"id", Uuid(7)}, {"polyline_id", Uuid(5)}, {"sort", 1}},
                                QJsonObject{{"id", Uuid(8)}, {"polyline_id", Uuid(99)}, {"bulge", 0}, {"sort", 0}}};
        QVERIFY(XSectionPolylineService::GetService().SaveByJsonArray("ent", polylines, points));
        QCOMPARE(db_.Scalar("SELECT enterprise_id FROM tb_section_polyline").toString(), QStringLiteral("ent"));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_section_polyline_point").toInt(), 1);

        XInfo refused;
        // The first element is valid and comes before the bad id "1", so an empty table shows that
        // the refusal covers the whole array.
        QVERIFY(!qav::service::produce::XSemiFinishedTypeService::GetService().SaveByJsonArray(
            "ent", QJsonArray{QJsonObject{{"id", Uuid(9)}, {"name", "a"}, {"remark", ""}}, QJsonObject{{"id", "1"}, {"name", "b"}, {"remark", ""}}},
            refused));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_semi_finished_type").toInt(), 0);
    }

    // Placements of one window type by material type: line, sheet, part and glue tables in this
    // order; an empty type list gives those without a type. The type replacement stays within
    // the enterprise and the table.
    void placedMaterialsByType()
    {
        // The placements are inserted as glue, part, sheet, line, the reverse of the expected
        // result, so the order checked below cannot come from the order of insertion. Enterprises
        // are set on the window types only: l3 belongs to "other" solely through w2.
        const QStringList inserts{
            "INSERT INTO tb_window_type (id, enterprise_id, name) VALUES ('w1', 'ent', 'W1')",
            "INSERT INTO tb_window_type (id, enterprise_id, name) VALUES ('w2', 'other', 'W2')",
            "INSERT INTO tb_glue_material (id, window_type_id, material_type_id, name) VALUES ('g1', 'w1', 't1', 'glue')",
            "INSERT INTO tb_parts_material (id, window_type_id, material_type_id, name) VALUES ('p1', 'w1', 't1', 'part')",
            "INSERT INTO tb_slab_material (id, window_type_id, material_type_id, name) VALUES ('s1', 'w1', 't2', 'sheet')",
            "INSERT INTO tb_line_material (id, window_type_id, material_type_id, name) VALUES ('l1', 'w1', 't1', 'line')",
            "INSERT INTO tb_line_material (id, window_type_id, material_type_id, name) VALUES ('l2', 'w1', NULL, 'untyped')",
            "INSERT INTO tb_line_material (id, window_type_id, material_type_id, name) VALUES ('l3', 'w2', 't1', 'other')"};
        for (const QString& sql : inserts)
            QVERIFY2(db_.Exec(sql), qPrintable(sql));
        // Takes over the entities: it reads their names and then deletes them, so the list passed
        // in must not be used afterwards.
        auto names = [](const QList<XOpenglMaterialBaseEntity*>& list) {
            QStringList out;
            for (auto* entity : list)
                out << entity->GetName();
            qDeleteAll(list);
            return out;
        };
        XLineMaterialService& lines = XLineMaterialService::GetService();
        // l2 is missing because it has no material type, and l3 because it sits in window type w2,
        // although its type t1 matches.
        QCOMPARE(names(lines.GetAllMaterialByType("w1", {"t1", "t2"})), (QStringList{"line", "sheet", "part", "glue"}));
        QCOMPARE(names(lines.GetAllMaterialByType("w1", {})), QStringList{"untyped"});

        // Three rows show the limits of the replacement: l1 changes from t1 to t9, l3 keeps t1
        // because its window type is in another enterprise, and p1 keeps t1 because the line
        // service changes only its own table.
        lines.ReplaceMaterialType("ent", "t1", "t9");
        QCOMPARE(db_.Scalar("SELECT material_type_id FROM tb_line_material WHERE id='l1'").toString(), QStringLiteral("t9"));
        QCOMPARE(db_.Scalar("SELECT material_type_id FROM tb_line_material WHERE id='l3'").toString(), QStringLiteral("t1"));
        QCOMPARE(db_.Scalar("SELECT material_type_id FROM tb_parts_material WHERE id='p1'").toString(), QStringLiteral("t1"));
        XSlabMaterialService::GetService().ReplaceMaterialType("ent", "t2", "t8");
        QCOMPARE(db_.Scalar("SELECT material_type_id FROM tb_slab_material WHERE id='s1'").toString(), QStringLiteral("t8"));
    }

    // Series of an enterprise with their window-type counts and brands; "swt" gives each series
    // its window types in ascending sort and every series stays loaded.
    void seriesAndBrands()
    {
        // The window types are inserted with sort 2 before sort 1, so getting 'first' at the front
        // shows the sorting at work. Series s2 names a brand that does not exist and has no window
        // types, which covers the null brand, the count 0 and the empty list.
        const QStringList inserts{
            "INSERT INTO tb_door_window_brand (id, enterprise_id, name, createtime) VALUES ('b1', 'ent', 'B1', '2024-01-01 00:00:00')",
            "INSERT INTO tb_door_window_brand (id, enterprise_id, name, createtime) VALUES ('b2', 'ent', 'B2', '2024-01-02 00:00:00')",
            "INSERT INTO tb_series (id, enterprise_id, brand_id, name) VALUES ('s1', 'ent', 'b1', 'S1')",
            "INSERT INTO tb_series (id, enterprise_id, brand_id, name) VALUES ('s2', 'ent', 'gone', 'S2')",
            "INSERT INTO tb_window_type (id, enterprise_id, series_id, sort, name) VALUES ('w1', 'ent', 's1', 2, 'second')",
            "INSERT INTO tb_window_type (id, enterprise_id, series_id, sort, name) VALUES ('w2', 'ent', 's1', 1, 'first')"};
        for (const QString& sql : inserts)
            QVERIFY2(db_.Exec(sql), qPrintable(sql));
        QList<XSeriesEntity*> series = XSeriesService::GetService().GetAllEntity("ent", {}, true, true);
        QCOMPARE(series.size(), 2);
        // Sorted by id so that index 0 is s1 and index 1 is s2, whatever order the service
        // returned.
        std::sort(series.begin(), series.end(), [](auto* a, auto* b) { return a->GetId() < b->GetId(); });
        QCOMPARE(series[0]->GetWindowTypeCount(), 2);
        QCOMPARE(series[1]->GetWindowTypeCount(), 0);
        QVERIFY(series[0]->GetDoorWindowBrandEntity() && series[0]->GetDoorWindowBrandEntity()->GetName() == "B1");
        QCOMPARE(series[0]->GetEntityState(), 2);
        // A missing brand does not drop the series from the result; it only leaves the brand
        // pointer null, so callers have to test it before use.
        QVERIFY(!series[1]->GetDoorWindowBrandEntity());
        XSeriesService::GetService().QueryParam(series, {{"swt", ""}});
        QCOMPARE(series[0]->GetWindowTypeList().size(), 2);
        QCOMPARE(series[0]->GetWindowTypeList().at(0)->GetName(), QStringLiteral("first"));
        QCOMPARE(series[1]->GetWindowTypeList().size(), 0);
        QCOMPARE(series[1]->GetEntityState(), 2);
        qDeleteAll(series);

        QList<XDoorWindowBrandEntity*> brands = XDoorWindowBrandService::GetService().GetAllEntity("ent");
        QCOMPARE(brands.size(), 2);
        // Joins each name with its series count: B1 with 1 and B2 with 0 give "B11B20". The series
        // s2 counts for neither, since its brand is missing. The list is not sorted here, so the
        // order of the brands is checked too.
        QCOMPARE(brands[0]->GetName() + QString::number(brands[0]->GetSeriesCount()) + brands[1]->GetName()
                     + QString::number(brands[1]->GetSeriesCount()),
                 QStringLiteral("B11B20"));
        qDeleteAll(brands);
        QVERIFY(XDoorWindowBrandService::GetService().GetAllEntity("nobody").isEmpty());
    }

private:
    // Set by the constructor and read when initTestCase opens the database.
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    // Created with the test object and deleted with it, so all test functions of one run share the
    // folder, and cleanup has to clear the pictures between them.
    QTemporaryDir root_;
};

} // namespace

// Runs the suite once for each database, with a new test object each time, so no folder or
// connection is carried over. A failure on SQLite does not keep the MariaDB run from starting; the
// results are added up, and the exit code is 0 only when both runs passed.
int main(int argc, char** argv)
{
    // Must exist before any widget is made; alonePaging builds a table widget, so a
    // QCoreApplication would not do.
    QApplication app(argc, argv);
    int failed = 0;
    for (XDataSourceType type : {XDST_SQLITE, XDST_MYSQL}) {
        TestWindowTypeCatalogueServices test(type);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
#include "tst_window_type_catalogue_services.moc"
