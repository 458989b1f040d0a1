// The domain repositories' hand-written queries on SQLite, MariaDB and the stand-in cloud service:
// each answers its cases with hostile ids, sends no statement for empty input, and tells a failed
// statement (a dropped table) from "none" through its XInfo form and the repository's signal.
#include "api_cpp/entity/doorwindow/x_flat_opening_fan_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_page.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/repository/basics/x_users_repository.h"
#include "api_cpp/repository/customer/x_project_repository.h"
#include "api_cpp/repository/doorwindow/x_door_window_brand_repository.h"
#include "api_cpp/repository/doorwindow/x_glue_material_repository.h"
#include "api_cpp/repository/doorwindow/x_line_material_repository.h"
#include "api_cpp/repository/doorwindow/x_parts_material_repository.h"
#include "api_cpp/repository/material/x_material_type_repository.h"
#include "api_cpp/repository/doorwindow/x_series_repository.h"
#include "api_cpp/repository/doorwindow/x_slab_material_repository.h"
#include "api_cpp/repository/doorwindow/x_sub_window_type_repository.h"
#include "api_cpp/repository/doorwindow/x_tag_angle_repository.h"
#include "api_cpp/repository/doorwindow/x_window_type_repository.h"
#include "api_cpp/repository/jxc/x_apply_cost_repository.h"
#include "api_cpp/repository/jxc/x_apply_cost_item_repository.h"
#include "api_cpp/repository/jxc/x_jxc_file_repository.h"
#include "api_cpp/repository/jxc/x_procurement_inquiry_repository.h"
#include "api_cpp/entity/jxc/x_jxc_file_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_item_entity.h"
#include "api_cpp/repository/jxc/x_in_storage_item_repository.h"
#include "api_cpp/repository/jxc/x_in_storage_repository.h"
#include "api_cpp/repository/jxc/x_out_storage_item_repository.h"
#include "api_cpp/repository/jxc/x_out_storage_repository.h"
#include "api_cpp/repository/produce/x_process_draw_param_value_repository.h"
#include "api_cpp/repository/produce/x_process_draw_repository.h"
#include "api_cpp/repository/produce/x_project_material_repository.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/repository/produce/x_semi_finished_repository.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_out_storage_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/repository/material/x_material_repository.h"
#include "api_cpp/service/x_statement_error_scope.h"
#include "api_cpp/service/doorwindow/x_alone_material_select_service.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/service/doorwindow/x_glue_material_service.h"
#include "api_cpp/service/doorwindow/x_line_material_service.h"
#include "api_cpp/service/doorwindow/x_parts_material_service.h"
#include "api_cpp/service/doorwindow/x_slab_material_service.h"
#include "api_cpp/service/jxc/x_in_storage_item_service.h"
#include "api_cpp/service/jxc/x_in_storage_service.h"
#include "api_cpp/service/jxc/x_out_storage_item_service.h"
#include "api_cpp/service/jxc/x_out_storage_service.h"
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/service/produce/x_process_draw_img_service.h"
#include "api_cpp/service/produce/x_window_type_draw_service.h"
#include <QMetaProperty>
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace qav::core;
using qav::test::XStatementCounter;

namespace {

enum class Store { Sqlite, MySql, Remote };

// Ids with a quote, a backslash, the statement separator and comment markers, as long as the ids
// the cloud service's rows must carry.
const QString H1 = QStringLiteral("a'1\\\";--").leftJustified(36, QLatin1Char('x'));
const QString H2 = QStringLiteral("b/*2*/#;'").leftJustified(36, QLatin1Char('y'));

const QStringList CLASSES{"XSeriesEntity",        "XWindowTypeEntity",     "XSubWindowTypeEntity", "XEngineeringEntity",
                          "XDoorWindowEntity",    "XProjectEntity",        "XLineMaterialEntity",  "XSlabMaterialEntity",
                          "XOutStorageEntity",    "XOutStorageItemEntity", "XInStorageEntity",     "XInStorageItemEntity",
                          "XApplyCostEntity",     "XApplyCostItemEntity",  "XMaterialEntity",      "XMaterialTypeEntity",
                          "XUsersEntity",         "XUsersPrivilegesEntity", "XUsersRoleEntity",    "XRoleEntity",
                          "XRolePrivilegesEntity", "XWindowTypeParamEntity", "XStraightLineEntity",
                          "XRectangularEntity",   "XArcEntity",            "XPolylineEntity",      "XPolylinePointEntity",
                          "XPolylineSepEntity",   "XTagLineEntity",        "XTagAngleEntity",      "XTagRadiusEntity",
                          "XFlatOpeningFanEntity", "XCurveEntity",         "XSemiFinishedEntity",  "XExamineEntity",
                          "XProcessDrawEntity",   "XDoorWindowParamValueEntity", "XProcessDrawParamValueEntity",
                          "XPartsMaterialEntity", "XGlueMaterialEntity",   "XDoorWindowBrandEntity",
                          "XProjectMaterialEntity", "XMaterialParamValueEntity", "XBatchEntity",
                          "XSemiFinishedTypeEntity", "XDoorWindowImgEntity", "XProcessDrawImgEntity",
                          "XWindowTypeDrawEntity", "XStorageEntity",       "XShelfEntity",         "XAloneMaterialSelectEntity",
                          "XJxcFileEntity", "XProcurementInquiryEntity", "XProcurementInquiryItemEntity",
                          "XProcurementInquiryReplyEntity"};

// Class and id of a window type's parameters and of every sub-entity, outline parts included,
// with the outline each point or separator sits under.
QStringList Tree(qav::entity::doorwindow::XWindowTypeEntity& type)
{
    QStringList items;
    for (const auto* param : type.GetParamList())
        items << QStringLiteral("param ") + param->GetName();
    for (qav::core::XBaseEntity* sub : type.GetSubList(false, false)) {
        items << QString::fromLatin1(sub->metaObject()->className()) + QLatin1Char(' ') + sub->GetId();
        for (qav::core::XBaseEntity* part : sub->GetSubList(true, false))
            items << QStringLiteral("  under ") + sub->GetId() + QLatin1Char(' ')
                         + QString::fromLatin1(part->metaObject()->className()) + QLatin1Char(' ') + part->GetId();
        if (auto* outline = qobject_cast<qav::entity::doorwindow::XPolylineEntity*>(sub)) {
            const auto& points = outline->GetPointList();
            for (int i = 0; i < points.size(); ++i)
                items << QStringLiteral("  point %1 of %2 %3").arg(i).arg(sub->GetId(), points.at(i)->GetId());
        }
    }
    items.sort();
    return items;
}

// Saves a record with every column set (texts hostile) through its service, reads it back by id
// through the same service and compares every column; the singleton is the same on every call.
template <typename S>
void RoundTrip(const QVariantMap& given = {})
{
    using E = std::remove_pointer_t<decltype(S::GetService().GetAll(QList<QVariant>()).value(0))>;
    QCOMPARE(&S::GetService(), &S::GetService());
    E record;
    const QMetaObject* meta = record.metaObject();
    for (const QString& column : record.GetMappingProperties()) {
        if (column == QLatin1String("id") || column == QLatin1String("createtime"))
            continue;
        const QMetaProperty property = meta->property(meta->indexOfProperty(column.toLatin1().constData()));
        QVariant value;
        switch (int(property.userType())) {
        case QMetaType::QString: value = H1 + column; break;
        case QMetaType::Int: value = -37; break;
        case QMetaType::Double: value = 1234.5625; break;
        case QMetaType::Bool: value = true; break;
        case QMetaType::LongLong: value = qint64(5000000000LL); break;
        case QMetaType::QDateTime: value = QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)); break;
        default: QFAIL(qPrintable(QStringLiteral("no test value for ") + column));
        }
        QVERIFY2(property.write(&record, given.value(column, value)), qPrintable(column));
    }
    XInfo info;
    QVERIFY2(S::GetService().Save(&record, false, info), qPrintable(record.GetTableName() + info.GetInfo()));
    QList<E*> loaded = S::GetService().GetAll(QList<QVariant>{record.GetId()});
    QCOMPARE(loaded.size(), 1);
    for (const QString& column : record.GetMappingProperties()) {
        const QVariant expected = record.property(column.toLatin1().constData());
        const QVariant actual = loaded.first()->property(column.toLatin1().constData());
        if (expected.userType() == QMetaType::QDateTime)
            QCOMPARE(actual.toDateTime().toString(qav::core::XBaseEntity::DATETIME_FORMAT),
                     expected.toDateTime().toString(qav::core::XBaseEntity::DATETIME_FORMAT));
        else
            QVERIFY2(actual == expected, qPrintable(record.GetTableName() + QLatin1Char(' ') + column));
    }
    qDeleteAll(loaded);
}

QStringList Sorted(const QList<QVariant>& values)
{
    QStringList texts;
    for (const QVariant& value : values)
        texts << value.toString();
    texts.sort();
    return texts;
}
QStringList SortedTexts(QStringList texts)
{
    texts.sort();
    return texts;
}

} // namespace

class TestHandQueries : public QObject
{
    Q_OBJECT
public:
    explicit TestHandQueries(Store store) : store_(store) {}

private:
    Store store_;
    qav::test::XTestDatabase db_;
    int rowNumber_ = 0;

    // A text literal for a raw seeding statement on the store the rows live in.
    QString Literal(const QVariant& value) const
    {
        if (value.userType() != QMetaType::QString)
            return value.toString();
        QString text = value.toString();
        if (db_.GetIsMySql())
            text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
        return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    }
    // One row with only the named columns; a generated id unless the columns give one.
    void Insert(const QString& table, QVariantMap columns)
    {
        if (!columns.contains(QStringLiteral("id")))
            columns.insert(QStringLiteral("id"), QStringLiteral("row%1").arg(++rowNumber_));
        QStringList values;
        for (const QVariant& value : columns)
            values << Literal(value);
        const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(table, columns.keys().join(QLatin1Char(',')), values.join(QLatin1Char(',')));
        QString why;
        QVERIFY2(db_.Exec(sql, &why), qPrintable(sql + QLatin1Char(' ') + why));
    }
    void Drop(const QString& table) { QVERIFY(db_.Exec(QStringLiteral("DROP TABLE ") + table)); }
    QVariant Value(const QString& table, const QString& column, const QString& id)
    {
        return db_.Scalar(QStringLiteral("SELECT %1 FROM %2 WHERE id=%3").arg(column, table, Literal(id)));
    }

private slots:
    void initTestCase()
    {
        QString why;
        const bool ok = store_ == Store::Remote
            ? db_.OpenRemote(QStringLiteral("hand_net"), CLASSES, &why)
            : db_.Open(store_ == Store::MySql ? XDST_MYSQL : XDST_SQLITE, QStringLiteral("hand"), CLASSES, &why);
        QVERIFY2(ok, qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // Series A (hostile id) has two window types, B none; repeats keep their place.
    void windowTypeCountPerSeries()
    {
        Insert("tb_series", {{"id", H1}});
        Insert("tb_series", {{"id", "B"}});
        Insert("tb_window_type", {{"series_id", H1}});
        Insert("tb_window_type", {{"series_id", H1}});
        auto& repository = qav::repository::doorwindow::XSeriesRepository::GetRepository();
        XStatementCounter counter;
        QCOMPARE(repository.GetWindowTypeCount({}), QList<int>());
        QCOMPARE(counter.GetCount(), 0);
        XInfo info;
        QCOMPARE(repository.GetWindowTypeCount({H1, "B", H1}, info), (QList<int>{2, 0, 2}));
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(counter.GetCount(), 1);

        Drop("tb_window_type");
        XInfo failed;
        XStatementErrorScope scope(repository, failed);
        QCOMPARE(repository.GetWindowTypeCount({H1, "B"}, info), (QList<int>{0, 0}));
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(scope.GetIsFailed());
    }

    // Every record type this work added or completed, through its service singleton.
    void recordTypesRoundTrip()
    {
        using namespace qav::service;
        // The documents, warehouse, material, instance, window type and drawing the filled rows
        // name: they are stored only under them (an id of their own length, hostile too).
        const QString owner = QStringLiteral("o'1\\\";--");
        Insert("tb_in_storage", {{"id", owner}});
        Insert("tb_out_storage", {{"id", owner}});
        Insert("tb_storage", {{"id", owner}});
        Insert("tb_door_window", {{"id", owner}});
        Insert("tb_window_type", {{"id", owner}});
        Insert("tb_process_draw", {{"id", owner}});
        RoundTrip<doorwindow::XAloneMaterialSelectService>({{"door_window_id", owner}});
        RoundTrip<doorwindow::XDoorWindowBrandService>();
        RoundTrip<doorwindow::XDoorWindowImgService>({{"door_window_id", owner}});
        RoundTrip<doorwindow::XLineMaterialService>({{"window_type_id", owner}});
        RoundTrip<doorwindow::XSlabMaterialService>({{"window_type_id", owner}});
        RoundTrip<doorwindow::XPartsMaterialService>({{"window_type_id", owner}});
        RoundTrip<doorwindow::XGlueMaterialService>({{"window_type_id", owner}});
        RoundTrip<jxc::XInStorageService>();
        Insert("tb_material", {{"id", owner}}); // the material the filled line names
        RoundTrip<jxc::XInStorageItemService>({{"in_storage_id", owner}, {"material_id", owner}});
        RoundTrip<jxc::XOutStorageService>();
        RoundTrip<jxc::XOutStorageItemService>({{"out_storage_id", owner}});
        RoundTrip<jxc::XStorageService>();
        RoundTrip<jxc::XShelfService>({{"storage_id", owner}});
        RoundTrip<produce::XProcessDrawImgService>({{"process_draw_id", owner}});
        RoundTrip<produce::XWindowTypeDrawService>();
    }

    // Brand A (hostile id) has two series, B none; the IN list names A once.
    void seriesCountPerBrand()
    {
        Insert("tb_door_window_brand", {{"id", H1}});
        Insert("tb_door_window_brand", {{"id", "B"}});
        Insert("tb_series", {{"brand_id", H1}});
        Insert("tb_series", {{"brand_id", H1}});
        auto& repository = qav::repository::doorwindow::XDoorWindowBrandRepository::GetRepository();
        XStatementCounter counter;
        XInfo info;
        QCOMPARE(repository.GetSeriesCount({H1, "B", H1}, info), (QList<int>{2, 0, 2}));
        QCOMPARE(counter.GetCount(), 1);
        QCOMPARE(counter.GetStatements().first().count(QStringLiteral("'B'")), 1);
        QCOMPARE(repository.GetSeriesCount({}, info), QList<int>());
        QCOMPARE(counter.GetCount(), 1);
        if (store_ == Store::Remote) {
            db_.GetServer()->SetMode(qav::test::XCloudMode::ResultFalse);
            QCOMPARE(repository.GetSeriesCount({H1, "B"}, info), (QList<int>{0, 0}));
            db_.GetServer()->SetMode(qav::test::XCloudMode::Normal);
            QVERIFY(!info.GetIsFunResult());
        }
    }

    // Uses of a material type over the four placement tables, and the types placed on window types.
    void placementsPerMaterialType()
    {
        for (int i = 0; i < 3; ++i)
            Insert("tb_line_material", {{"window_type_id", "W1"}, {"material_type_id", H1}});
        for (int i = 0; i < 2; ++i)
            Insert("tb_glue_material", {{"window_type_id", "W2"}, {"material_type_id", H1}});
        Insert("tb_line_material", {{"window_type_id", "W2"}, {"material_type_id", "P"}});
        Insert("tb_slab_material", {{"window_type_id", "W1"}, {"material_type_id", "S"}});
        Insert("tb_parts_material", {{"window_type_id", "W9"}, {"material_type_id", "Q"}});
        XInfo info;
        auto& types = qav::repository::material::XMaterialTypeRepository::GetRepository();
        QCOMPARE(types.GetUseNum({H1, "S", "unused"}, info), (QMap<QString, int>{{H1, 5}, {"S", 1}, {"unused", 0}}));
        QVERIFY(info.GetIsFunResult());
        auto& lines = qav::repository::doorwindow::XLineMaterialRepository::GetRepository();
        QCOMPARE(SortedTexts([&] {
                     QStringList t;
                     for (const QVariant& v : lines.GetAllMaterialTypeIdByProject({"W1", "W2"}, info))
                         t << v.toString();
                     return t;
                 }()),
                 SortedTexts({H1, H1, "P", "S"})); // once per table: profiles, sheets, liquids
        XStatementCounter counter;
        QVERIFY(types.GetUseNum({}, info).isEmpty());
        QVERIFY(lines.GetAllMaterialTypeIdByProject({}, info).isEmpty());
        QCOMPARE(counter.GetCount(), 0);

        // Pieces post the entity name like profiles; liquids, like sheets, only the statement.
        Insert("tb_window_type", {{"id", "W9"}, {"enterprise_id", "E"}});
        Insert("tb_window_type", {{"id", "W2"}, {"enterprise_id", "E"}});
        QVERIFY(qav::repository::doorwindow::XPartsMaterialRepository::GetRepository().ReplaceMaterialType("E", "Q", "Q2", info));
        QVERIFY(qav::repository::doorwindow::XGlueMaterialRepository::GetRepository().ReplaceMaterialType("E", H1, "G2", info));
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_parts_material WHERE material_type_id='Q2'").toInt(), 1);
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_glue_material WHERE material_type_id='G2'").toInt(), 2);
        QCOMPARE(types.GetUseNum({H1}, info), (QMap<QString, int>{{H1, 3}}));
        if (store_ == Store::Remote) {
            const auto posts = db_.GetServer()->GetRequests(QStringLiteral("/client/executeUpdate"));
            QCOMPARE(posts.at(posts.size() - 2).FieldCount("entityName"), 1);
            QCOMPARE(posts.last().FieldCount("entityName"), 0);
        }
        Drop("tb_glue_material");
        QCOMPARE(types.GetUseNum({H1}, info), (QMap<QString, int>{{H1, 0}}));
        QVERIFY(!info.GetIsFunResult());
    }

    // Three window types of two series used by the project's instances: two ids, each once.
    void seriesOfAProject()
    {
        Insert("tb_engineering", {{"id", "E1"}, {"project_id", H2}});
        Insert("tb_engineering", {{"id", "E2"}, {"project_id", H2}});
        Insert("tb_window_type", {{"id", "W1"}, {"series_id", H1}});
        Insert("tb_window_type", {{"id", "W2"}, {"series_id", H1}});
        Insert("tb_window_type", {{"id", "W3"}, {"series_id", "S2"}});
        Insert("tb_door_window", {{"engineering_id", "E1"}, {"window_type_id", "W1"}});
        Insert("tb_door_window", {{"engineering_id", "E1"}, {"window_type_id", "W2"}});
        Insert("tb_door_window", {{"engineering_id", "E2"}, {"window_type_id", "W3"}});
        Insert("tb_door_window", {{"engineering_id", "other"}, {"window_type_id", "W9"}});
        auto& repository = qav::repository::doorwindow::XSeriesRepository::GetRepository();
        XInfo info;
        QCOMPARE(Sorted(repository.GetSeriesIdByProject(H2, info)), SortedTexts({H1, "S2"}));
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(repository.GetSeriesIdByProject("none", info), QList<QVariant>());
        QVERIFY(info.GetIsFunResult());
        Drop("tb_door_window");
        QCOMPARE(repository.GetSeriesIdByProject(H2, info), QList<QVariant>());
        QVERIFY(!info.GetIsFunResult());
    }

    void nestedWindowTypes_data()
    {
        QTest::addColumn<QStringList>("links"); // "parent>child", one row of tb_sub_window_type each
        QTest::addColumn<QStringList>("start");
        QTest::addColumn<QStringList>("expected"); // level by level; each level compared as a set
        QTest::addColumn<int>("statements");
        QTest::newRow("two levels") << QStringList{"T>S1", "T>S2", "S1>S3"} << QStringList{"T"}
                                    << QStringList{"T", "S1", "S2", "S3"} << 3;
        QTest::newRow("shared child listed per row, expanded once")
            << QStringList{"T1>S", "T2>S", "S>X"} << QStringList{"T1", "T2"} << QStringList{"T1", "T2", "S", "S", "X"}
            << 3;
        QTest::newRow("stored cycle ends") << QStringList{"T>" + H1, H1 + ">T"} << QStringList{"T"}
                                           << QStringList{"T", H1, "T"} << 2;
        QTest::newRow("self reference ends") << QStringList{"T>T"} << QStringList{"T"} << QStringList{"T", "T"} << 1;
        QTest::newRow("empty list: no statement") << QStringList{"T>S"} << QStringList{} << QStringList{} << 0;
    }
    void nestedWindowTypes()
    {
        QFETCH(QStringList, links);
        QFETCH(QStringList, start);
        QFETCH(QStringList, expected);
        QFETCH(int, statements);
        for (const QString& link : links)
            Insert("tb_sub_window_type",
                   {{"window_type_id", link.section('>', 0, 0)}, {"sub_window_type_id", link.section('>', 1)}});
        QList<QVariant> ids;
        for (const QString& id : start)
            ids << id;
        XStatementCounter counter;
        XInfo info;
        QVERIFY(qav::repository::doorwindow::XSubWindowTypeRepository::GetRepository().RecursionGetSubWindowTypeId(ids,
                                                                                                                  info));
        QCOMPARE(counter.GetCount(), statements);
        QStringList got;
        for (const QVariant& id : ids)
            got << id.toString();
        QCOMPARE(got.mid(0, start.size()), start);
        QStringList rest = got.mid(start.size()), want = expected.mid(start.size());
        rest.sort();
        want.sort();
        QCOMPARE(rest, want);
    }
    void nestedWindowTypesFailure()
    {
        Drop("tb_sub_window_type");
        QList<QVariant> ids{"T"};
        XInfo info;
        auto& repository = qav::repository::doorwindow::XSubWindowTypeRepository::GetRepository();
        XStatementErrorScope scope(repository, info);
        QVERIFY(!repository.RecursionGetSubWindowTypeId(ids, info));
        QCOMPARE(ids, QList<QVariant>{"T"});
        QVERIFY(scope.GetIsFailed());
    }

    // Within enterprise H1 every profile placement of the old type gets the new one; another
    // enterprise's window types and the sheet placements stay until their own repository runs.
    void replaceMaterialType()
    {
        Insert("tb_window_type", {{"id", "W1"}, {"enterprise_id", H1}, {"series_id", "S1"}});
        Insert("tb_window_type", {{"id", "W2"}, {"enterprise_id", H1}, {"series_id", "S2"}});
        Insert("tb_window_type", {{"id", "W3"}, {"enterprise_id", "F"}});
        Insert("tb_line_material", {{"id", "L1"}, {"window_type_id", "W1"}, {"material_type_id", H2}});
        Insert("tb_line_material", {{"id", "L2"}, {"window_type_id", "W2"}, {"material_type_id", H2}});
        Insert("tb_line_material", {{"id", "L3"}, {"window_type_id", "W3"}, {"material_type_id", H2}});
        Insert("tb_line_material", {{"id", "L4"}, {"window_type_id", "W1"}, {"material_type_id", "keep"}});
        Insert("tb_slab_material", {{"id", "P1"}, {"window_type_id", "W1"}, {"material_type_id", H2}});
        const QString replacing = QStringLiteral("new'\\;--");
        XInfo info;
        QVERIFY(qav::repository::doorwindow::XLineMaterialRepository::GetRepository().ReplaceMaterialType(H1, H2, replacing,
                                                                                                         info));
        const QString line = QStringLiteral("tb_line_material");
        QCOMPARE(Value(line, "material_type_id", "L1").toString(), replacing);
        QCOMPARE(Value(line, "material_type_id", "L2").toString(), replacing);
        QCOMPARE(Value(line, "material_type_id", "L3").toString(), H2);
        QCOMPARE(Value(line, "material_type_id", "L4").toString(), QStringLiteral("keep"));
        QCOMPARE(Value("tb_slab_material", "material_type_id", "P1").toString(), H2);
        QVERIFY(qav::repository::doorwindow::XSlabMaterialRepository::GetRepository().ReplaceMaterialType(H1, H2, replacing,
                                                                                                         info));
        QCOMPARE(Value("tb_slab_material", "material_type_id", "P1").toString(), replacing);
        if (store_ == Store::Remote) {
            const auto posts = db_.GetServer()->GetRequests(QStringLiteral("/client/executeUpdate"));
            QVERIFY(posts.size() >= 2);
            QCOMPARE(posts.at(posts.size() - 2).FieldCount("entityName"), 1);
            QCOMPARE(posts.last().FieldCount("entityName"), 0);
        }
        Drop("tb_line_material");
        QVERIFY(!qav::repository::doorwindow::XLineMaterialRepository::GetRepository().ReplaceMaterialType(H1, H2, "x",
                                                                                                          info));
        QVERIFY(!info.GetIsFunResult());
    }

    // Issues on documents in review (1) and passed (3) count; new (0) and sent back (2) do not.
    void outStorageAmountPerBatch()
    {
        Insert("tb_out_storage", {{"id", "O0"}, {"process_status", 0}});
        Insert("tb_out_storage", {{"id", "O1"}, {"process_status", 1}});
        Insert("tb_out_storage", {{"id", "O2"}, {"process_status", 2}});
        Insert("tb_out_storage", {{"id", "O3"}, {"process_status", 3}});
        Insert("tb_out_storage_item", {{"in_storage_item_id", H1}, {"out_storage_id", "O0"}, {"amound", 2.0}});
        Insert("tb_out_storage_item", {{"in_storage_item_id", H1}, {"out_storage_id", "O3"}, {"amound", 1.5}});
        Insert("tb_out_storage_item", {{"in_storage_item_id", H1}, {"out_storage_id", "O1"}, {"amound", 1.0}});
        Insert("tb_out_storage_item", {{"in_storage_item_id", "B2"}, {"out_storage_id", "O2"}, {"amound", 4.0}});
        auto& repository = qav::repository::jxc::XOutStorageItemRepository::GetRepository();
        XStatementCounter counter;
        QVERIFY(repository.GetOutStorageAmoundByInStorageItem({}).isEmpty());
        QCOMPARE(counter.GetCount(), 0);
        XInfo info;
        const QMap<QString, double> amounts = repository.GetOutStorageAmoundByInStorageItem({H1, "B2"}, info);
        QCOMPARE(amounts.keys(), QStringList{H1});
        QCOMPARE(amounts.value(H1), 2.5);
        QVERIFY(info.GetIsFunResult());
        Drop("tb_out_storage");
        QVERIFY(repository.GetOutStorageAmoundByInStorageItem({H1}, info).isEmpty());
        QVERIFY(!info.GetIsFunResult());
    }

    // Semi-finished lines of documents in review or passed, each once with its counted issues; a
    // line whose only issue is on a new stock-out document still comes (its stock is whole).
    void stockInLinesBySemiFinishedKey()
    {
        Insert("tb_in_storage", {{"id", "I1"}, {"process_status", 3}});
        Insert("tb_in_storage", {{"id", "I2"}, {"process_status", 0}});
        Insert("tb_out_storage", {{"id", "O0"}, {"process_status", 0}});
        Insert("tb_out_storage", {{"id", "O3"}, {"process_status", 3}});
        Insert("tb_in_storage_item", {{"id", "A"}, {"in_storage_id", "I1"}, {"process_draw_id", H1},
                                      {"semi_finished_id", "sf1"}, {"amound", 10.0}});
        Insert("tb_in_storage_item", {{"id", "B"}, {"in_storage_id", "I1"}, {"process_draw_id", H1},
                                      {"semi_finished_id", "sf2"}, {"amound", 5.0}});
        Insert("tb_in_storage_item", {{"id", "C"}, {"in_storage_id", "I2"}, {"process_draw_id", H1},
                                      {"semi_finished_id", "sf3"}, {"amound", 5.0}});
        Insert("tb_out_storage_item", {{"id", "a1"}, {"in_storage_item_id", "A"}, {"out_storage_id", "O3"}, {"amound", 3.0}});
        Insert("tb_out_storage_item", {{"id", "a2"}, {"in_storage_item_id", "A"}, {"out_storage_id", "O3"}, {"amound", 4.0}});
        Insert("tb_out_storage_item", {{"id", "b0"}, {"in_storage_item_id", "B"}, {"out_storage_id", "O0"}, {"amound", 2.0}});
        auto& repository = qav::repository::jxc::XInStorageItemRepository::GetRepository();
        XInfo info;
        QList<qav::entity::jxc::XInStorageItemEntity*> lines =
            repository.GetAllAndOutBySemiFinished({H1 + "sf1", H1 + "sf2", H1 + "sf3"}, info);
        QVERIFY(info.GetIsFunResult());
        QMap<QString, QStringList> got;
        for (auto* line : lines) {
            QStringList outs;
            for (auto* out : line->GetOutStorageItemList())
                outs << out->GetId();
            outs.sort();
            QVERIFY(!got.contains(line->GetId()));
            got.insert(line->GetId(), outs);
        }
        QCOMPARE(got.keys(), (QStringList{"A", "B"}));
        QCOMPARE(got.value("A"), (QStringList{"a1", "a2"}));
        QCOMPARE(got.value("B"), QStringList());
        qDeleteAll(lines);
        XStatementCounter counter;
        QVERIFY(repository.GetAllAndOutBySemiFinished({}, info).isEmpty());
        QCOMPARE(counter.GetCount(), 0);
    }

    // Lines by cost-application line and state, by material (of the cost-application line or
    // their own), and the materials of a warehouse on confirmed passed documents.
    void stockInLinesByMaterial()
    {
        Insert("tb_in_storage", {{"id", "I1"}, {"process_status", 3}, {"storage_manager_users_id", "u"}});
        Insert("tb_in_storage", {{"id", "I2"}, {"process_status", 0}, {"storage_manager_users_id", "u"}});
        Insert("tb_in_storage", {{"id", "I3"}, {"process_status", 3}});
        Insert("tb_apply_cost_item", {{"id", "ci1"}, {"material_id", H2}});
        Insert("tb_apply_cost_item", {{"id", "ci2"}, {"material_id", "m2"}});
        const QString W = QStringLiteral("w'\\;");
        Insert("tb_in_storage_item", {{"id", "D"}, {"in_storage_id", "I1"}, {"type", 0}, {"apply_cost_item_id", "ci1"},
                                      {"storage_id", W}});
        Insert("tb_in_storage_item", {{"id", "E"}, {"in_storage_id", "I2"}, {"type", 0}, {"apply_cost_item_id", "ci1"},
                                      {"storage_id", W}});
        Insert("tb_in_storage_item", {{"id", "F"}, {"in_storage_id", "I1"}, {"type", 0}, {"apply_cost_item_id", "ci2"},
                                      {"storage_id", "V"}});
        Insert("tb_in_storage_item", {{"id", "G"}, {"in_storage_id", "I1"}, {"type", 2}, {"material_id", H2},
                                      {"storage_id", W}});
        Insert("tb_in_storage_item", {{"id", "H"}, {"in_storage_id", "I3"}, {"type", 2}, {"material_id", H2},
                                      {"storage_id", W}});
        auto& repository = qav::repository::jxc::XInStorageItemRepository::GetRepository();
        auto ids = [](QList<qav::entity::jxc::XInStorageItemEntity*> lines) {
            QStringList out;
            for (auto* line : lines)
                out << line->GetId();
            qDeleteAll(lines);
            out.sort();
            return out;
        };
        XInfo info;
        QCOMPARE(ids(repository.GetAllByApplyCostItemIdAndProcessStatus({"ci1"}, {1, 3}, info)), QStringList{"D"});
        QCOMPARE(ids(repository.GetAllByApplyCostItemIdAndProcessStatus({"ci1"}, {}, info)), (QStringList{"D", "E"}));
        QList<qav::entity::jxc::XInStorageItemEntity*> bought =
            repository.GetAllByApplyCostMaterialId({H2, "m2"}, qav::core::NULL_STRING, info);
        QCOMPARE(bought.size(), 2);
        for (auto* line : bought) {
            QVERIFY(line->GetApplyCostItemEntity());
            QCOMPARE(line->GetApplyCostItemEntity()->GetId(), line->GetApplyCostItemId());
        }
        qDeleteAll(bought);
        QCOMPARE(ids(repository.GetAllByApplyCostMaterialId({H2, "m2"}, W, info)), QStringList{"D"});
        QCOMPARE(ids(repository.GetAllByOtherMaterialId({H2}, W, info)), (QStringList{"G", "H"}));
        QCOMPARE(repository.GetMaterialIdByApplyCost(W, info), QList<QVariant>{H2});
        QCOMPARE(repository.GetMaterialIdByOther(W, info), QList<QVariant>{H2});
        QVERIFY(info.GetIsFunResult());
        Drop("tb_in_storage");
        QVERIFY(repository.GetAllByOtherMaterialId({H2}, W, info).isEmpty());
        QVERIFY(!info.GetIsFunResult());
    }

    // One row per semi-finished line of a passed document in the warehouse: issues on passed
    // stock-out documents add up, issues on others count 0 and do not drop the line.
    void semiFinishedStockView()
    {
        Insert("tb_project", {{"id", "P"}, {"name", "项目"}});
        Insert("tb_engineering", {{"id", "E"}, {"project_id", "P"}, {"name", "工程"}});
        Insert("tb_door_window", {{"id", "DW"}, {"engineering_id", "E"}, {"window_type_id", "WT"}, {"name", "C1"},
                                  {"code", "C1-01"}});
        Insert("tb_batch", {{"id", "B"}, {"name", "批次"}});
        Insert("tb_process_draw", {{"id", "PD"}, {"door_window_id", "DW"}, {"batch_id", "B"}, {"name", "图"}});
        Insert("tb_semi_finished_type", {{"id", "T"}, {"name", "扇"}});
        Insert("tb_semi_finished", {{"id", "SF"}, {"type_id", "T"}, {"name", "左扇"}});
        Insert("tb_in_storage", {{"id", "I"}, {"process_status", 3}});
        Insert("tb_out_storage", {{"id", "O3"}, {"process_status", 3}});
        Insert("tb_out_storage", {{"id", "O1"}, {"process_status", 1}});
        for (const QString& line : {QStringLiteral("L1"), QStringLiteral("L2")})
            Insert("tb_in_storage_item", {{"id", line}, {"in_storage_id", "I"}, {"process_draw_id", "PD"},
                                          {"semi_finished_id", "SF"}, {"storage_id", H1}, {"amound", 10.0}});
        Insert("tb_out_storage_item", {{"in_storage_item_id", "L1"}, {"out_storage_id", "O3"}, {"amound", 3.0}});
        Insert("tb_out_storage_item", {{"in_storage_item_id", "L1"}, {"out_storage_id", "O3"}, {"amound", 4.0}});
        Insert("tb_out_storage_item", {{"in_storage_item_id", "L2"}, {"out_storage_id", "O1"}, {"amound", 6.0}});
        auto& repository = qav::repository::jxc::XInStorageItemRepository::GetRepository();
        QList<QMap<QString, QVariant>> rows{{{"kept", 1}}};
        XInfo info;
        QVERIFY(repository.StorageManageViewSemiFinishedQuery(H1, rows, info));
        QCOMPARE(rows.size(), 3);
        QMap<QString, QString> issued;
        for (const auto& row : rows.mid(1)) {
            issued.insert(row.value("inStorageItemId").toString(),
                          row.value("inAmound").toString() + QLatin1Char('/') + row.value("outAmound").toString());
            QCOMPARE(row.value("projectName").toString(), QStringLiteral("项目"));
            QCOMPARE(row.value("doorWindowCode").toString(), QStringLiteral("C1-01"));
            QCOMPARE(row.value("semiFinishedTypeName").toString(), QStringLiteral("扇"));
        }
        QCOMPARE(issued, (QMap<QString, QString>{{"L1", "10/7"}, {"L2", "10/0"}}));
        Drop("tb_batch");
        QVERIFY(!repository.StorageManageViewSemiFinishedQuery(H1, rows, info));
        QCOMPARE(rows.size(), 3);
    }

    void linesStillInStock_data()
    {
        QTest::addColumn<QStringList>("issues"); // "document status:amount"
        QTest::addColumn<int>("expected");
        QTest::newRow("nothing issued") << QStringList{} << 1;
        QTest::newRow("4 in review and 6 passed: empty") << QStringList{"1:4", "3:6"} << 0;
        QTest::newRow("4 in review and 5 passed: 1 left") << QStringList{"1:4", "3:5"} << 1;
        QTest::newRow("new and sent-back issues do not count") << QStringList{"0:6", "2:4"} << 1;
    }
    void linesStillInStock()
    {
        QFETCH(QStringList, issues);
        QFETCH(int, expected);
        Insert("tb_in_storage", {{"id", "I1"}, {"process_status", 3}, {"enterprise_id", H1},
                                 {"submit_time", "2024-03-01 10:00:00"}});
        Insert("tb_apply_cost_item", {{"id", "ci1"}, {"material_id", H2}});
        Insert("tb_in_storage_item", {{"id", "L"}, {"in_storage_id", "I1"}, {"type", 0}, {"apply_cost_item_id", "ci1"},
                                      {"storage_id", "W"}, {"amound", 10.0}});
        for (const QString& issue : issues) {
            const QString document = QStringLiteral("O") + QString::number(++rowNumber_);
            Insert("tb_out_storage", {{"id", document}, {"process_status", issue.section(':', 0, 0).toInt()}});
            Insert("tb_out_storage_item", {{"in_storage_item_id", "L"}, {"out_storage_id", document},
                                           {"amound", issue.section(':', 1).toDouble()}});
        }
        auto& repository = qav::repository::jxc::XInStorageItemRepository::GetRepository();
        XInfo info;
        QCOMPARE(repository.GetAmoundByExisting(H1, QString(), QString(), -1, QDateTime(), QDateTime(), info), expected);
        QVERIFY(info.GetIsFunResult());
        // The filters: warehouse, type, the cost-application line's material, submission window.
        const QDateTime march(QDate(2024, 3, 1), QTime(0, 0));
        QCOMPARE(repository.GetAmoundByExisting(H1, "W", H2, 0, march, march.addDays(1), info), expected);
        QCOMPARE(repository.GetAmoundByExisting(H1, "W", H2, 2, QDateTime(), QDateTime(), info), 0);
        QCOMPARE(repository.GetAmoundByExisting(H1, "W", "other", -1, QDateTime(), QDateTime(), info), 0);
        QCOMPARE(repository.GetAmoundByExisting(H1, "W", QString(), -1, march.addDays(1), march.addDays(2), info), 0);
        QCOMPARE(repository.GetAmoundByExisting("F", QString(), QString(), -1, QDateTime(), QDateTime(), info), 0);
        QVERIFY(info.GetIsFunResult());
    }

    // Documents in review still waiting for the user, each once: records of other users do not
    // repeat a document, records of another document kind do not hide or drop it.
    void documentsAwaitingDecision_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("sourceType");
        QTest::newRow("stock-in") << QStringLiteral("tb_in_storage") << 2;
        QTest::newRow("stock-out") << QStringLiteral("tb_out_storage") << 3;
    }
    void documentsAwaitingDecision()
    {
        QFETCH(QString, table);
        QFETCH(int, sourceType);
        auto document = [&](const QString& id, int status, const QString& enterprise) {
            Insert(table, {{"id", id}, {"process_status", status}, {"enterprise_id", enterprise}});
        };
        auto record = [&](const QString& document, const QString& user, int type) {
            Insert("tb_examine", {{"source_id", document}, {"users_id", user}, {"source_type", type}});
        };
        document("D1", 1, H1);
        document("D2", 1, H1);
        record("D2", "other1", sourceType);
        record("D2", "other2", sourceType);
        document("D3", 1, H1);
        record("D3", H2, sourceType);
        document("D4", 1, H1);
        record("D4", "other", 4);
        document("D5", 3, H1);
        document("D6", 1, "F");
        document("D7", 1, H1);
        record("D7", H2, 4);
        XInfo info;
        QStringList ids;
        if (sourceType == 2) {
            auto& repository = qav::repository::jxc::XInStorageRepository::GetRepository();
            QList<qav::entity::jxc::XInStorageEntity*> documents = repository.GetAllBySubmitAndUsers(H1, H2, info);
            for (auto* d : documents)
                ids << d->GetId();
            qDeleteAll(documents);
        } else {
            auto& repository = qav::repository::jxc::XOutStorageRepository::GetRepository();
            QList<qav::entity::jxc::XOutStorageEntity*> documents = repository.GetAllBySubmitAndUsers(H1, H2, info);
            for (auto* d : documents)
                ids << d->GetId();
            qDeleteAll(documents);
        }
        QVERIFY(info.GetIsFunResult());
        ids.sort();
        QCOMPARE(ids, (QStringList{"D1", "D2", "D4", "D7"}));
        Drop("tb_examine");
        XInfo failed;
        if (sourceType == 2)
            QVERIFY(qav::repository::jxc::XInStorageRepository::GetRepository().GetAllBySubmitAndUsers(H1, H2, failed).isEmpty());
        else
            QVERIFY(qav::repository::jxc::XOutStorageRepository::GetRepository().GetAllBySubmitAndUsers(H1, H2, failed).isEmpty());
        QVERIFY(!failed.GetIsFunResult());
    }

    // Quantities per instance, parameter texts per drawing (the drawing's value before the
    // instance's before the default, by parameter name) and the goods of a drawing's window type.
    void processDrawingQueries()
    {
        Insert("tb_process_draw", {{"id", H2}, {"door_window_id", "DW"}, {"amound", 2}, {"right_symmetric_amound", 1}});
        Insert("tb_process_draw", {{"id", "P2"}, {"door_window_id", "DW"}, {"amound", 3}, {"right_symmetric_amound", 0}});
        Insert("tb_process_draw", {{"id", "P3"}, {"door_window_id", H1}, {"amound", 1}, {"right_symmetric_amound", 1}});
        Insert("tb_door_window", {{"id", "DW"}, {"window_type_id", "WT"}});
        Insert("tb_door_window", {{"id", H1}, {"window_type_id", "WT2"}});
        Insert("tb_window_type_param", {{"id", "pW"}, {"window_type_id", "WT"}, {"name", "W"}, {"remark", "Width"},
                                        {"def_val", 1200.0}});
        Insert("tb_window_type_param", {{"id", "pX"}, {"window_type_id", "WT"}, {"name", "X"}, {"remark", "X"},
                                        {"def_val", 7.25}});
        Insert("tb_window_type_param", {{"id", "pH"}, {"window_type_id", "WT"}, {"name", "H"}, {"remark", "Height"},
                                        {"def_val", 1500.0}});
        Insert("tb_door_window_param_value", {{"door_window_id", "DW"}, {"window_type_param_id", "pW"}, {"value", 1300.0}});
        Insert("tb_process_draw_param_value", {{"process_draw_id", H2}, {"window_type_param_id", "pW"}, {"value", 1250.5}});
        Insert("tb_semi_finished", {{"id", "SF1"}, {"window_type_id", "WT"}});
        Insert("tb_semi_finished", {{"id", "SF2"}, {"window_type_id", "WT"}});
        Insert("tb_semi_finished", {{"id", "SF3"}, {"window_type_id", "WT2"}});

        auto& draws = qav::repository::produce::XProcessDrawRepository::GetRepository();
        auto& values = qav::repository::produce::XProcessDrawParamValueRepository::GetRepository();
        auto& goods = qav::repository::produce::XSemiFinishedRepository::GetRepository();
        XInfo info;
        QCOMPARE(draws.GetAmoundByDoorWindowIdList({"DW", H1, "none"}, info),
                 (QMap<QString, QList<int>>{{"DW", {5, 1}}, {H1, {1, 1}}}));
        QCOMPARE(values.GetParamAndValue({H2, "P2", "P3"}, info),
                 (QMap<QString, QString>{{H2, "Height(H)=1500,Width(W)=1250.5,X(X)=7.25"},
                                         {"P2", "Height(H)=1500,Width(W)=1300,X(X)=7.25"}}));
        QList<qav::entity::produce::XSemiFinishedEntity*> found = goods.GetAllByProcessDraw(H2, info);
        QStringList ids;
        for (auto* good : found)
            ids << good->GetId();
        qDeleteAll(found);
        ids.sort();
        QCOMPARE(ids, (QStringList{"SF1", "SF2"}));
        QVERIFY(goods.GetAllByProcessDraw("none", info).isEmpty());
        QVERIFY(info.GetIsFunResult());
        XStatementCounter counter;
        QVERIFY(draws.GetAmoundByDoorWindowIdList({}, info).isEmpty());
        QVERIFY(values.GetParamAndValue({}, info).isEmpty());
        QCOMPARE(counter.GetCount(), 0);

        Drop("tb_process_draw");
        XInfo a, b, c;
        QVERIFY(draws.GetAmoundByDoorWindowIdList({"DW"}, a).isEmpty());
        QVERIFY(values.GetParamAndValue({H2}, b).isEmpty());
        QVERIFY(goods.GetAllByProcessDraw(H2, c).isEmpty());
        QVERIFY(!a.GetIsFunResult() && !b.GetIsFunResult() && !c.GetIsFunResult());
    }

    // A project's admissions: repeated types (enabled ones, ordered by type), other projects'
    // admissions of materials, admissions with materials and parameter values, use counts.
    void projectMaterialQueries()
    {
        using qav::entity::produce::XProjectMaterialEntity;
        for (const QString& m : {"mA1", "mA2", "mB1", "mB2", "mC"})
            Insert("tb_material", {{"id", m}, {"type_id", m.mid(1, 1)}});
        Insert("tb_project", {{"id", H1}, {"enterprise_id", "E"}});
        Insert("tb_project", {{"id", "Q"}, {"enterprise_id", "E"}});
        Insert("tb_project", {{"id", "F"}, {"enterprise_id", "other"}});
        auto admit = [this](const QString& id, const QString& project, const QString& material, bool enabled) {
            Insert("tb_project_material", {{"id", id}, {"project_id", project}, {"material_id", material},
                                           {"is_enable", enabled ? 1 : 0}});
        };
        admit("pa1", H1, "mA1", true);
        admit("pa2", H1, "mA2", true);
        admit("pb1", H1, "mB1", true);
        admit("pb2", H1, "mB2", false);
        admit("pc", H1, "mC", true);
        admit("q1", "Q", "mA1", true);
        admit("f1", "F", "mA1", true);
        for (int i = 0; i < 3; ++i)
            Insert("tb_material_param_value", {{"material_id", "mA1"}, {"value", QString::number(i)}});
        auto& repository = qav::repository::produce::XProjectMaterialRepository::GetRepository();
        XInfo info;

        qav::core::XResult<XProjectMaterialEntity> repeated;
        repository.GetAllByTypeRepeat(H1, repeated, info);
        QVERIFY(repeated.isResult);
        QStringList got;
        for (auto* admission : repeated.list)
            got << admission->GetId() + QLatin1Char('/') + admission->GetMaterialEntity()->GetTypeId();
        QCOMPARE(got.size(), 3);
        QCOMPARE(got.last(), QStringLiteral("pb1/B"));
        QCOMPARE(SortedTexts(got.mid(0, 2)), (QStringList{"pa1/A", "pa2/A"}));
        qav::core::XResult<XProjectMaterialEntity> single;
        repository.GetAllByTypeRepeat("Q", single, info);
        QVERIFY(!single.isResult);
        QVERIFY(info.GetIsFunResult());

        QList<XProjectMaterialEntity*> others = repository.GetAllEntityAndProjectByNotProject("E", H1, {"mA1"}, info);
        QCOMPARE(others.size(), 1);
        QCOMPARE(others.first()->GetId(), QStringLiteral("q1"));
        QCOMPARE(others.first()->GetProjectEntity()->GetId(), QStringLiteral("Q"));
        qDeleteAll(others);

        QList<XProjectMaterialEntity*> all = repository.GetAllEntityByProject(H1, info);
        QStringList shape;
        for (auto* admission : all)
            shape << admission->GetId() + QLatin1Char(':')
                         + QString::number(admission->GetMaterialEntity()->GetMaterialParamValueList().size());
        qDeleteAll(all);
        QCOMPARE(SortedTexts(shape), (QStringList{"pa1:3", "pa2:0", "pb1:0", "pb2:0", "pc:0"}));

        QCOMPARE(repository.GetMaterialUseNum({"mA1", "mC", "none"}, info), (QList<int>{3, 1, 0}));
        QVERIFY(info.GetIsFunResult());
        Drop("tb_project_material");
        QCOMPARE(repository.GetMaterialUseNum({"mA1", "mC"}, info), (QList<int>{0, 0}));
        QVERIFY(!info.GetIsFunResult());
    }

    // Only passed receipts count towards a line; a receipt in review does not, whatever row of
    // the group a database would pick.
    void isInStorage()
    {
        auto application = [this](const QString& id, int status) {
            Insert("tb_apply_cost", {{"id", id}, {"process_status", status}});
        };
        auto line = [this](const QString& id, const QString& application, const QVariant& material, int amount) {
            QVariantMap columns{{"id", id}, {"apply_cost_id", application}, {"amound", amount}};
            if (material.isValid())
                columns.insert("material_id", material);
            Insert("tb_apply_cost_item", columns);
        };
        auto received = [this](const QString& line, const QString& document, double amount) {
            Insert("tb_in_storage_item", {{"apply_cost_item_id", line}, {"in_storage_id", document}, {"amound", amount}});
        };
        Insert("tb_in_storage", {{"id", "passed"}, {"process_status", 3}});
        Insert("tb_in_storage", {{"id", "review"}, {"process_status", 1}});
        application(H1, 16); // whole and passed
        line("l1", H1, "m", 10);
        received("l1", "passed", 10);
        application("new", 1);
        line("l2", "new", "m", 1);
        received("l2", "passed", 1);
        application("part", 16); // 4 in review, 6 passed: not whole
        line("l4", "part", "m", 10);
        received("l4", "review", 4);
        received("l4", "passed", 6);
        application("none", 16); // nothing received
        line("l5", "none", "m", 3);
        application("service", 16); // a line without material never speaks against it
        line("l6", "service", QVariant(), 3);
        application("split", 16); // two passed receipts make it whole
        line("l7", "split", "m", 10);
        received("l7", "passed", 6);
        received("l7", "passed", 4);
        application("rejected", 16 | 8);
        line("l8", "rejected", "m", 1);
        received("l8", "passed", 1);

        QList<qav::entity::jxc::XApplyCostEntity*> list;
        for (const QString& id : {H1, QString("new"), QString("missing"), QString("part"), QString("none"),
                                  QString("service"), QString("split"), QString("rejected")}) {
            list.append(new qav::entity::jxc::XApplyCostEntity);
            list.last()->SetId(id);
        }
        auto& repository = qav::repository::jxc::XApplyCostRepository::GetRepository();
        XInfo info;
        QCOMPARE(repository.GetIsInStorage(list, info), (QList<bool>{true, false, true, false, false, true, true, false}));
        QVERIFY(info.GetIsFunResult());
        XStatementCounter counter;
        QCOMPARE(repository.GetIsInStorage({}, info), QList<bool>());
        QCOMPARE(counter.GetCount(), 0);

        Drop("tb_in_storage");
        QCOMPARE(repository.GetIsInStorage(list, info), QList<bool>() << false << false << false << false << false
                                                                      << false << false << false);
        QVERIFY(!info.GetIsFunResult());
        qDeleteAll(list);
    }

    // 6 parameters, 4 outlines with 40 points and 8 separators, 10 line tags, 2 angle tags and 2
    // fans would be 307,200 rows as one joined SELECT: table by table it is 12 statements.
    void windowTypeLoadsTableByTable()
    {
        using namespace qav::entity::doorwindow;
        auto design = std::make_unique<XWindowTypeEntity>(QStringLiteral("ent"), QStringLiteral("C"), QStringLiteral("C1"));
        design->SetId(H2);
        for (int i = 0; i < 6; ++i)
            design->AppendSub(new XWindowTypeParamEntity(H2, QStringLiteral("P%1").arg(i), i, QString()));
        for (int p = 0; p < 4; ++p) {
            auto* outline = new XPolylineEntity(H2, true, QStringLiteral("PL%1").arg(p));
            for (int i = 0; i < 10; ++i) {
                auto* point = new XPolylinePointEntity(QVector2D(i * 100, (i % 2) * 100));
                point->SetSort(i);
                outline->AppendPoint(point);
            }
            for (int i = 0; i < 2; ++i) {
                auto* separator = new XPolylineSepEntity(100.0 * (i + 1), 0, 0, 100);
                separator->SetSort(i);
                outline->AppendSep(separator);
            }
            design->AppendSub(outline);
        }
        for (int i = 0; i < 10; ++i)
            design->AppendSub(new XTagLineEntity(H2, QVector3D(i, 0, 0), XTLT_HORIZONTAL));
        for (int i = 0; i < 2; ++i) {
            design->AppendSub(new XTagAngleEntity(H2, XTAT_ANGLE));
            auto* fan = new XFlatOpeningFanEntity;
            fan->SetWindowTypeId(H2);
            design->AppendSub(fan);
        }
        XInfo info;
        QVERIFY2(design->Save(info), qPrintable(info.GetInfo()));
        const QStringList expected = Tree(*design);
        QCOMPARE(expected.size(), 6 + 4 + 40 + 8 + 10 + 2 + 2);

        auto& repository = qav::repository::doorwindow::XWindowTypeRepository::GetRepository();
        XStatementCounter counter;
        QList<XWindowTypeEntity*> loaded = repository.GetAllEntity({H2, H2, QStringLiteral("missing")}, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(counter.GetCount(), 12);
        QCOMPARE(loaded.size(), 1);
        QCOMPARE(Tree(*loaded.first()), expected);
        qDeleteAll(loaded);

        counter.Reset();
        QVERIFY(repository.GetAllEntity({}, info).isEmpty());
        QCOMPARE(counter.GetCount(), 0);
        Drop("tb_tag_angle");
        XStatementErrorScope scope(qav::repository::doorwindow::XTagAngleRepository::GetRepository(), info);
        QVERIFY(repository.GetAllEntity({H2}, info).isEmpty());
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(scope.GetIsFailed());
    }

    // The project's window types once each, then (with the flag) what is nested in them.
    void windowTypesOfAProject()
    {
        Insert("tb_project", {{"id", H1}});
        Insert("tb_engineering", {{"id", "E1"}, {"project_id", H1}});
        Insert("tb_door_window", {{"engineering_id", "E1"}, {"window_type_id", H2}});
        Insert("tb_door_window", {{"engineering_id", "E1"}, {"window_type_id", H2}});
        Insert("tb_door_window", {{"engineering_id", "E1"}, {"window_type_id", "W2"}});
        Insert("tb_sub_window_type", {{"window_type_id", H2}, {"sub_window_type_id", "S"}});
        Insert("tb_window_type", {{"id", H2}, {"series_id", "S1"}, {"name", "C1"}});
        Insert("tb_window_type", {{"id", "W2"}, {"series_id", "none"}, {"name", "C2"}});
        Insert("tb_series", {{"id", "S1"}, {"name", "60系列"}});
        auto& repository = qav::repository::doorwindow::XWindowTypeRepository::GetRepository();
        XInfo info;
        QCOMPARE(Sorted(repository.GetAllIdByProjectId(H1, false, info)), SortedTexts({H2, "W2"}));
        const QList<QVariant> withSub = repository.GetAllIdByProjectId(H1, true, info);
        QCOMPARE(withSub.size(), 3);
        QCOMPARE(withSub.last().toString(), QStringLiteral("S"));
        XStatementCounter counter;
        QVERIFY(repository.GetAllIdByProjectId("none", true, info).isEmpty());
        QCOMPARE(counter.GetCount(), 1); // no nested read for no window types
        QCOMPARE(repository.GetWindowTypeAndSeriesNameMap({H2, "W2"}, info),
                 (QMap<QVariant, QString>{{QVariant(H2), QStringLiteral("60系列->C1")}}));
        Drop("tb_engineering");
        QVERIFY(repository.GetAllIdByProjectId(H1, true, info).isEmpty());
        QVERIFY(!info.GetIsFunResult());
    }

    // The user's applications to write off whose every line is ready (no material, or received on
    // passed documents to its quantity), each once with its lines.
    void applicationsToWriteOff()
    {
        auto application = [this](const QString& id, const QString& user, int status) {
            Insert("tb_apply_cost", {{"id", id}, {"enterprise_id", "E"}, {"wo_users_id", user}, {"process_status", status}});
        };
        auto line = [this](const QString& id, const QString& owner, const QVariant& material, int amount) {
            QVariantMap columns{{"id", id}, {"apply_cost_id", owner}, {"amound", amount}};
            if (material.isValid())
                columns.insert("material_id", material);
            Insert("tb_apply_cost_item", columns);
        };
        Insert("tb_in_storage", {{"id", "passed"}, {"process_status", 3}});
        application("W1", H1, 16);
        line("i1", "W1", QVariant(), 2);
        line("i2", "W1", "m", 5);
        Insert("tb_in_storage_item", {{"apply_cost_item_id", "i2"}, {"in_storage_id", "passed"}, {"amound", 5.0}});
        application("W2", H1, 64); // a line short of its quantity
        line("i3", "W2", "m", 5);
        Insert("tb_in_storage_item", {{"apply_cost_item_id", "i3"}, {"in_storage_id", "passed"}, {"amound", 3.0}});
        application("W3", H1, 1); // not approved
        line("i4", "W3", QVariant(), 1);
        application("W4", "other", 16);
        line("i5", "W4", QVariant(), 1);
        auto& repository = qav::repository::jxc::XApplyCostRepository::GetRepository();
        XInfo info;
        QList<qav::entity::jxc::XApplyCostEntity*> found = repository.GetAllByWriteOff("E", H1, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(found.size(), 1);
        QCOMPARE(found.first()->GetId(), QStringLiteral("W1"));
        QCOMPARE(found.first()->GetItemList().size(), 2);
        qDeleteAll(found);

        // Applications in one status without the user's write-off decision, each once.
        auto record = [this](const QString& source, const QString& user, int type) {
            Insert("tb_examine", {{"source_id", source}, {"users_id", user}, {"source_type", type}});
        };
        for (const QString& id : {"P1", "P2", "P3", "P4"})
            application(id, "x", 32);
        application("P5", "x", 16);
        record("P2", H1, 4);
        record("P3", "o1", 4);
        record("P3", "o2", 4);
        record("P4", H1, 2);
        QStringList ids;
        for (auto* a : repository.GetAllByWriteOffAndPaymentExamine("E", H1, 32, info)) {
            ids << a->GetId();
            delete a;
        }
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(SortedTexts(ids), (QStringList{"P1", "P3", "P4"}));
        Drop("tb_in_storage");
        QVERIFY(repository.GetAllByWriteOff("E", H1, info).isEmpty());
        QVERIFY(!info.GetIsFunResult());
    }

    // Each application once, at the place of its first line.
    void applicationsOfLines()
    {
        Insert("tb_apply_cost", {{"id", H1}});
        Insert("tb_apply_cost", {{"id", "A2"}});
        Insert("tb_apply_cost_item", {{"id", "i1"}, {"apply_cost_id", H1}});
        Insert("tb_apply_cost_item", {{"id", "i2"}, {"apply_cost_id", H1}});
        Insert("tb_apply_cost_item", {{"id", "i3"}, {"apply_cost_id", "A2"}});
        auto& repository = qav::repository::jxc::XApplyCostRepository::GetRepository();
        XInfo info;
        QList<qav::entity::jxc::XApplyCostEntity*> found = repository.GetAllByItem({"i1", "i2", "i3"}, info);
        QStringList ids;
        for (auto* application : found)
            ids << application->GetId();
        qDeleteAll(found);
        QCOMPARE(SortedTexts(ids), SortedTexts({H1, "A2"}));
        XStatementCounter counter;
        QVERIFY(repository.GetAllByItem({}, info).isEmpty());
        QCOMPARE(counter.GetCount(), 0);
    }


    // Lines to receive: approved and not submitted for write-off (18, 82), with material, in
    // application then line number order. Lines to pay: write-off approved (178, 434).
    void costLinesToReceiveAndToPay()
    {
        const QList<QPair<QString, int>> applications{{"c18", 18}, {"c82", 82}, {"c50", 50}, {"c178", 178},
                                                      {"c434", 434}, {"c2", 2}};
        int number = 9;
        for (const auto& application : applications) {
            Insert("tb_apply_cost", {{"id", application.first}, {"enterprise_id", H2}, {"wo_users_id", H1},
                                     {"process_status", application.second},
                                     {"number", QString::number(number--)}});
            Insert("tb_apply_cost_item", {{"id", application.first + "-b"}, {"apply_cost_id", application.first},
                                          {"material_id", "m"}, {"number", "2"}});
            Insert("tb_apply_cost_item", {{"id", application.first + "-a"}, {"apply_cost_id", application.first},
                                          {"material_id", "m"}, {"number", "1"}});
        }
        Insert("tb_apply_cost_item", {{"id", "c18-none"}, {"apply_cost_id", "c18"}, {"number", "0"}});
        Insert("tb_apply_cost", {{"id", "other"}, {"enterprise_id", H2}, {"wo_users_id", "U2"}, {"process_status", 18}});
        Insert("tb_apply_cost_item", {{"id", "other-a"}, {"apply_cost_id", "other"}, {"material_id", "m"}});
        auto ids = [](QList<qav::entity::jxc::XApplyCostItemEntity*> lines) {
            QStringList texts;
            for (auto* line : lines)
                texts << line->GetId();
            qDeleteAll(lines);
            return texts;
        };
        auto& repository = qav::repository::jxc::XApplyCostItemRepository::GetRepository();
        XInfo info;
        // c82 has the smaller application number, so its lines come first.
        QCOMPARE(ids(repository.GetAllByInStorage(H2, H1, info)), (QStringList{"c82-a", "c82-b", "c18-a", "c18-b"}));
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(SortedTexts(ids(repository.GetAllByPayment(H2, info))),
                 SortedTexts({"c178-a", "c178-b", "c434-a", "c434-b"}));
        QVERIFY(ids(repository.GetAllByPayment("nobody", info)).isEmpty());
        QVERIFY(info.GetIsFunResult());

        Drop("tb_apply_cost");
        XInfo failed;
        XStatementErrorScope scope(repository, failed);
        QVERIFY(ids(repository.GetAllByInStorage(H2, H1, info)).isEmpty());
        QVERIFY(!info.GetIsFunResult());
        info = XInfo();
        QVERIFY(ids(repository.GetAllByPayment(H2, info)).isEmpty());
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(scope.GetIsFailed());
    }

    // Petty cash written off per user: personal petty-cash applications with approved write-off
    // only; sums above 2^31 stay whole, an application without lines gives 0.
    void pettyCashWrittenOffPerUser()
    {
        auto application = [this](const QString& id, const QString& firm, const QString& user, int status,
                                   bool own, bool petty) {
            Insert("tb_apply_cost", {{"id", id}, {"enterprise_id", firm}, {"wo_users_id", user},
                                     {"process_status", status}, {"focus_or_own", own ? 1 : 0},
                                     {"is_petty_cash", petty ? 1 : 0}});
        };
        auto line = [this](const QString& application, qint64 money) {
            Insert("tb_apply_cost_item", {{"apply_cost_id", application}, {"write_off_money_int64", money}});
        };
        application("a1", H2, H1, 178, true, true);
        line("a1", 3000000000LL);
        line("a1", 1);
        application("a2", H2, H1, 434, true, true);
        line("a2", 2000000000LL);
        application("empty", H2, "U2", 178, true, true);
        application("notPetty", H2, "U3", 178, true, false);
        line("notPetty", 5);
        application("notOwn", H2, "U3", 178, false, true);
        line("notOwn", 5);
        application("notApproved", H2, "U3", 50, true, true);
        line("notApproved", 5);
        application("otherFirm", "E2", "U3", 178, true, true);
        line("otherFirm", 5);
        auto& repository = qav::repository::jxc::XApplyCostRepository::GetRepository();
        XInfo info;
        QCOMPARE(repository.GetUsePettyCashMonth64ByUsers(H2, info),
                 (QMap<QString, qint64>{{H1, 5000000001LL}, {"U2", 0}}));
        QVERIFY(info.GetIsFunResult());

        Drop("tb_apply_cost_item");
        XInfo failed;
        XStatementErrorScope scope(repository, failed);
        QVERIFY(repository.GetUsePettyCashMonth64ByUsers(H2, info).isEmpty());
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(scope.GetIsFailed());
    }

    // Attachments of (kind, id) pairs, ordered by kind; unusable lists send nothing.
    void attachmentsOfDocuments()
    {
        Insert("tb_jxc_file", {{"id", "f7"}, {"enterprise_id", H2}, {"source_id", H1}, {"source_type", 7}});
        Insert("tb_jxc_file", {{"id", "f3"}, {"enterprise_id", H2}, {"source_id", "D2"}, {"source_type", 3}});
        Insert("tb_jxc_file", {{"id", "wrongKind"}, {"enterprise_id", H2}, {"source_id", H1}, {"source_type", 3}});
        Insert("tb_jxc_file", {{"id", "otherFirm"}, {"enterprise_id", "E2"}, {"source_id", H1}, {"source_type", 7}});
        auto& repository = qav::repository::jxc::XJxcFileRepository::GetRepository();
        auto ids = [](QList<qav::entity::jxc::XJxcFileEntity*> files) {
            QStringList texts;
            for (auto* file : files)
                texts << file->GetId();
            qDeleteAll(files);
            return texts;
        };
        XInfo info;
        XStatementCounter counter;
        QCOMPARE(ids(repository.GetAllBy(H2, {7, 3}, {H1, "D2"}, info)), (QStringList{"f3", "f7"}));
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(counter.GetCount(), 1);
        QVERIFY(counter.GetStatements().first().contains(QStringLiteral(" OR ")));

        QVERIFY(ids(repository.GetAllBy(H2, {}, {}, info)).isEmpty());
        QVERIFY(info.GetIsFunResult());
        XInfo failed;
        XStatementErrorScope scope(repository, failed);
        QVERIFY(ids(repository.GetAllBy(H2, {7}, {H1, "D2"}, info)).isEmpty());
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(scope.GetIsFailed());
        QCOMPARE(counter.GetCount(), 1);

        Drop("tb_jxc_file");
        info = XInfo();
        QVERIFY(ids(repository.GetAllBy(H2, {7}, {H1}, info)).isEmpty());
        QVERIFY(!info.GetIsFunResult());
    }

    // Items of submitted inquiries with their selected reply: seven texts from every store; no
    // submit time or no selected reply gives no entry.
    void procurementInquiryItems()
    {
        const QString when = QStringLiteral("2024-05-06 07:08:09");
        Insert("tb_procurement_inquiry", {{"id", H1}, {"enterprise_id", H2}, {"submit_time", when}});
        Insert("tb_procurement_inquiry", {{"id", "draft"}, {"enterprise_id", H2}});
        Insert("tb_procurement_inquiry_item", {{"id", "i1"}, {"procurement_inquiry_id", H1}, {"material_id", H2},
                                               {"material_param", "p'1"}});
        Insert("tb_procurement_inquiry_item", {{"id", "i2"}, {"procurement_inquiry_id", H1}, {"material_id", "m2"}});
        Insert("tb_procurement_inquiry_item", {{"id", "i3"}, {"procurement_inquiry_id", "draft"}, {"material_id", "m3"}});
        Insert("tb_procurement_inquiry_reply", {{"procurement_inquiry_item_id", "i1"}, {"customer_id", "S1"},
                                                {"money_int64", qint64(5000000000LL)}, {"is_select", 1},
                                                {"quotation_time", when}});
        Insert("tb_procurement_inquiry_reply", {{"procurement_inquiry_item_id", "i1"}, {"customer_id", "S2"},
                                                {"money_int64", 7}, {"is_select", 0}});
        Insert("tb_procurement_inquiry_reply", {{"procurement_inquiry_item_id", "i2"}, {"customer_id", "S3"},
                                                {"money_int64", 7}, {"is_select", 0}});
        Insert("tb_procurement_inquiry_reply", {{"procurement_inquiry_item_id", "i3"}, {"customer_id", "S4"},
                                                {"money_int64", 7}, {"is_select", 1}});
        auto& repository = qav::repository::jxc::XProcurementInquiryRepository::GetRepository();
        XInfo info;
        const QList<QList<QString>> rows = repository.GetAllProcurementInquiryItem(H2, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.first().size(), 7);
        QCOMPARE(rows.first(), (QList<QString>{H2, "p'1", "5000000000", "1", when, "S1", H1}));

        Drop("tb_procurement_inquiry_reply");
        XInfo failed;
        XStatementErrorScope scope(repository, failed);
        QVERIFY(repository.GetAllProcurementInquiryItem(H2, info).isEmpty());
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(scope.GetIsFailed());
    }

    // A customer without projects has no entry; what the map held before is gone.
    void projectsPerCustomer()
    {
        Insert("tb_project", {{"customer_id", H1}});
        Insert("tb_project", {{"customer_id", H1}});
        Insert("tb_project", {{"customer_id", "C3"}});
        QMap<QString, int> counts{{"stale", 9}};
        XInfo info;
        auto& repository = qav::repository::customer::XProjectRepository::GetRepository();
        QVERIFY(repository.GetNumByCustomer({H1, "C2", "C3"}, counts, info));
        QCOMPARE(counts, (QMap<QString, int>{{H1, 2}, {"C3", 1}}));
        Drop("tb_project");
        QVERIFY(!repository.GetNumByCustomer({H1}, counts, info));
        QVERIFY(counts.isEmpty());
    }

    // A holds 801 directly, B 823 through a role of the enterprise; C's role is another
    // enterprise's. Both halves of the statement carry the same IN list, each type once.
    void usersHoldingPrivileges()
    {
        Insert("tb_users", {{"id", H1}, {"enterprise_id", "E"}});
        Insert("tb_users", {{"id", "B"}, {"enterprise_id", "E"}});
        Insert("tb_users", {{"id", "C"}, {"enterprise_id", "E"}});
        Insert("tb_users_privileges", {{"users_id", H1}, {"privileges_type", 801}, {"enterprise_id", "E"}});
        Insert("tb_role", {{"id", "R"}, {"enterprise_id", "E"}});
        Insert("tb_role", {{"id", "RF"}, {"enterprise_id", "F"}});
        Insert("tb_users_role", {{"users_id", "B"}, {"role_id", "R"}});
        Insert("tb_users_role", {{"users_id", "C"}, {"role_id", "RF"}});
        Insert("tb_role_privileges", {{"role_id", "R"}, {"privileges_type", 823}});
        Insert("tb_role_privileges", {{"role_id", "RF"}, {"privileges_type", 801}});
        XStatementCounter counter;
        XInfo info;
        const QList<QVariant> ids = qav::repository::basics::XUsersRepository::GetRepository().GetAllUsersByPrivilegesType(
            "E", {801, 801, 823}, info);
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(Sorted(ids), SortedTexts({H1, "B"}));
        QCOMPARE(counter.GetStatements().last().count(QStringLiteral("IN(801,823)")), 2);

        // Per user the direct grants and those of each role of the enterprise, each type once.
        auto& users = qav::repository::basics::XUsersRepository::GetRepository();
        QMap<QString, QList<int>> direct;
        QMap<QString, QMap<QString, QList<int>>> byRole;
        QVERIFY(users.GetPrivilegesDetailsByEnterpriseAndUsers("E", {}, direct, byRole, info));
        QCOMPARE(direct, (QMap<QString, QList<int>>{{H1, {801}}}));
        QCOMPARE(byRole, (QMap<QString, QMap<QString, QList<int>>>{{"B", {{"R", {823}}}}}));
        Drop("tb_role_privileges");
        QVERIFY(!users.GetPrivilegesDetailsByEnterpriseAndUsers("E", {}, direct, byRole, info));
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(direct.size(), 1); // left as it was
    }

    void materialsPerBrand()
    {
        Insert("tb_material", {{"brand_id", H1}});
        Insert("tb_material", {{"brand_id", H1}});
        auto& repository = qav::repository::material::XMaterialRepository::GetRepository();
        XInfo info;
        QCOMPARE(repository.GetNumByBrand({H1, "B2"}, info), (QMap<QString, int>{{H1, 2}, {"B2", 0}}));
        XStatementCounter counter;
        QVERIFY(repository.GetNumByBrand({}, info).isEmpty());
        QCOMPARE(counter.GetCount(), 0);
        Drop("tb_material");
        QCOMPARE(repository.GetNumByBrand({H1}, info), (QMap<QString, int>{{H1, 0}}));
        QVERIFY(!info.GetIsFunResult());
    }

    // Each count a list shows beside its rows, asked for no rows: no statement is sent, yet the
    // list's reader has read the counted tables, the same ones the count of one row reads, so that
    // a list opened without rows is out of date once those tables are written.
    void countsForNoRowsReadTheCountedTables_data()
    {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("tables");
        QTest::newRow("projects per customer") << "GetNumByCustomer" << "tb_project";
        QTest::newRow("materials per brand") << "GetNumByBrand" << "tb_material";
        QTest::newRow("placements per material type")
            << "GetUseNum" << "tb_glue_material,tb_line_material,tb_parts_material,tb_slab_material";
        QTest::newRow("admissions per material") << "GetMaterialUseNum" << "tb_project_material";
        QTest::newRow("series per brand") << "GetSeriesCount" << "tb_door_window_brand,tb_series";
        QTest::newRow("window types per series") << "GetWindowTypeCount" << "tb_series,tb_window_type";
    }
    void countsForNoRowsReadTheCountedTables()
    {
        QFETCH(QString, count);
        QFETCH(QString, tables);
        const auto run = [&count](const QList<QVariant>& keys, XInfo& info) {
            QMap<QString, int> byCustomer;
            if (count == "GetNumByCustomer")
                qav::repository::customer::XProjectRepository::GetRepository().GetNumByCustomer(keys, byCustomer, info);
            else if (count == "GetNumByBrand")
                qav::repository::material::XMaterialRepository::GetRepository().GetNumByBrand(keys, info);
            else if (count == "GetUseNum")
                qav::repository::material::XMaterialTypeRepository::GetRepository().GetUseNum(keys, info);
            else if (count == "GetMaterialUseNum")
                qav::repository::produce::XProjectMaterialRepository::GetRepository().GetMaterialUseNum(keys, info);
            else if (count == "GetSeriesCount")
                qav::repository::doorwindow::XDoorWindowBrandRepository::GetRepository().GetSeriesCount(keys, info);
            else
                qav::repository::doorwindow::XSeriesRepository::GetRepository().GetWindowTypeCount(keys, info);
        };
        const auto readBy = [&run](const QList<QVariant>& keys, int* statements) {
            const int reader = XTableChanges::NewReader();
            XStatementCounter counter;
            XInfo info;
            {
                const XTableChanges::XReaderScope scope(reader);
                run(keys, info);
            }
            *statements = counter.GetCount();
            QStringList read = XTableChanges::GetReadTables(reader).values();
            XTableChanges::RemoveReader(reader);
            read.sort();
            return info.GetIsFunResult() ? read.join(QLatin1Char(',')) : QStringLiteral("failed: ") + info.GetInfo();
        };
        int statements = -1;
        QCOMPARE(readBy({}, &statements), tables);
        QCOMPARE(statements, 0);
        QCOMPARE(readBy({H1}, &statements), tables);
        QCOMPARE(statements, 1);
    }

    // Conditions keep their or-links, must name material columns, and none lists every material
    // that has a type; newest first, one page, the total of all matching materials.
    void materialPage()
    {
        Insert("tb_material_type", {{"id", H2}});
        Insert("tb_material", {{"id", "M1"}, {"type_id", H2}, {"brand_id", H1}, {"code", "c1"},
                               {"createtime", "2024-01-01 10:00:00"}});
        Insert("tb_material", {{"id", "M2"}, {"type_id", H2}, {"brand_id", "B2"}, {"code", "c2"},
                               {"createtime", "2024-01-02 10:00:00"}});
        Insert("tb_material", {{"id", "M3"}, {"type_id", H2}, {"brand_id", "B3"}, {"code", "c3"},
                               {"createtime", "2024-01-03 10:00:00"}});
        Insert("tb_material", {{"id", "M4"}, {"type_id", "untyped"}, {"brand_id", H1}, {"code", "c4"},
                               {"createtime", "2024-01-04 10:00:00"}});
        auto& repository = qav::repository::material::XMaterialRepository::GetRepository();
        XInfo info;
        XPage page(10, 0);
        XQueryObject either;
        either.AppendParam(XQueryParam("brand_id", XQPO_EQUAL, H1));
        either.AppendParam(XQueryParam("code", XQPO_EQUAL, QStringLiteral("c2"), false));
        QCOMPARE(repository.Paging(either, page, info), (QList<QVariant>{"M2", "M1"}));
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(page.GetTotalCount(), 3); // M4 matches but has no type to be listed with

        XQueryObject all;
        XPage second(2, 0);
        second.SetPageNum(2);
        QCOMPARE(repository.Paging(all, second, info), (QList<QVariant>{"M1"}));
        QVERIFY(info.GetIsFunResult());

        for (const QString& name : {QStringLiteral("tbmt.id"), QStringLiteral("no_such_column")}) {
            XQueryObject foreign;
            foreign.AppendParam(XQueryParam(name, XQPO_EQUAL, QStringLiteral("x")));
            XStatementCounter counter;
            XInfo refused;
            QVERIFY(repository.Paging(foreign, page, refused).isEmpty());
            QVERIFY(!refused.GetIsFunResult());
            QCOMPARE(counter.GetCount(), 0);
        }
    }
};

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (Store store : {Store::Sqlite, Store::MySql, Store::Remote}) {
        TestHandQueries test(store);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}
#include "tst_hand_queries.moc"
