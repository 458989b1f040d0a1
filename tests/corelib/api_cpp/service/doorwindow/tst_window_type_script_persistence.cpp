// The window-type script record: its defaults and change records, and its row on SQLite and on the
// MariaDB test server with Chinese text, quotes and backslashes in the script text.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/service/doorwindow/x_window_type_script_service.h"
#include "api_cpp/tool/x_window_type_script_tool.h"
#include "x_test_database.h"
#include <QSignalSpy>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::service::doorwindow;

namespace {

// Checks the script record in two QtTest classes that one main runs: the first needs no database,
// the second runs once for each of the two data source types. The second class opens its database
// in initTestCase, and its slots share that connection and run in the order they are declared.
// That order matters: roundTrip counts the rows of the whole script table, and the last slot drops
// that table and ends with a reset.
const QStringList CLASSES{"XWindowTypeScriptEntity", "XWindowTypeEntity", "XWindowTypeParamEntity", "XPolylineEntity",
                          "XPolylinePointEntity", "XPolylineSepEntity", "XCurveEntity", "XSubWindowTypeEntity",
                          "XSeriesEntity", "XRepeatMaterialSelectEntity", "XSemiFinishedEntity"};

// After C++ escaping, "\n" is a real line break while "\\n" stays a backslash and an n, and
// 'a\\\\b' holds two backslashes. The semicolons, comment marks and DROP TABLE would change a
// statement if the text were pasted into SQL unescaped, so reading it back equal shows it was kept
// as data.
const QString CONTENT = QStringLiteral("/* 玻璃 */\nfor frame o i; create 玻璃 g \"it's\"; # x\\y;\n"
                                       "set var_a='a\\\\b'; -- ; output {W}\\n; \\' \"; DROP TABLE tb_window_type_script;");

class TestWindowTypeScriptRecord : public QObject
{
    Q_OBJECT

private slots:
    void defaults()
    {
        XWindowTypeScriptEntity entity;
        QCOMPARE(entity.GetEnterpriseId(), NULL_STRING);
        QCOMPARE(entity.GetName(), QString());
        QCOMPARE(entity.GetRemark(), QString());
        QCOMPARE(entity.GetContent(), QString());
        QCOMPARE(entity.GetEntityName(), XLanguageContentType(1250));
        // A new record has state 0. The other slots expect 2 after a successful save and 1 once a
        // record in state 2 is changed.
        QCOMPARE(entity.GetEntityState(), 0);
        // Only the last three mapped columns are compared, in order, so columns placed before them
        // can change without failing here.
        QCOMPARE(entity.GetMappingProperties().mid(entity.GetMappingProperties().size() - 3),
                 (QVector<QString>{"enterprise_id", "remark", "content"}));

        XWindowTypeScriptEntity named(QStringLiteral("e1"), QStringLiteral("门窗脚本"));
        QCOMPARE(named.GetEnterpriseId(), QStringLiteral("e1"));
        QCOMPARE(named.GetName(), QStringLiteral("门窗脚本"));
        named.SetContent(CONTENT).SetRemark(QStringLiteral("r"));
        // Clone hands over a heap object, which the unique_ptr frees. The copy keeps the id, so it
        // stands for the same row and not a new one.
        std::unique_ptr<XWindowTypeScriptEntity> copy(named.Clone());
        QCOMPARE(copy->GetId(), named.GetId());
        QCOMPARE(copy->GetContent(), CONTENT);
        QCOMPARE(copy->GetRemark(), QStringLiteral("r"));
    }

    // A setter reports the change even when the value stays the same, and a loaded record becomes
    // changed.
    void setterReportsUnchangedValue()
    {
        XWindowTypeScriptEntity entity(QStringLiteral("e1"), QStringLiteral("s"));
        entity.SetContent(QStringLiteral("cf A=1;"));
        // Sets the state that a save leaves behind, so the slot needs no database.
        entity.SetEntityState(2);
        // The spy is attached after the setup calls, so the count of 1 belongs to the repeated
        // SetContent alone.
        QSignalSpy spy(&entity, &XBaseEntity::SendChanged);
        entity.SetContent(QStringLiteral("cf A=1;"));
        QCOMPARE(spy.count(), 1);
        // The second signal argument carries the name of the changed property.
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("content"));
        QCOMPARE(entity.GetEntityState(), 1);
    }
};

class TestWindowTypeScriptPersistence : public QObject
{
    Q_OBJECT
public:
    explicit TestWindowTypeScriptPersistence(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        QString why;
        // When this check fails, QtTest runs none of the test slots of this object.
        QVERIFY2(db_.Open(type_, QStringLiteral("script"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void roundTrip()
    {
        // The name and the remark carry quotes too, so escaping is checked in more columns than
        // the content.
        XWindowTypeScriptEntity entity(QStringLiteral("e1"), QStringLiteral("门窗 '脚本' \"一\""));
        entity.SetContent(CONTENT);
        entity.SetRemark(QStringLiteral("备注\\ ' \""));
        XInfo info;
        QVERIFY2(entity.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(entity.GetEntityState(), 2);
        // Reads the row into a second object, so the comparisons see stored values and not those
        // still held by entity.
        std::unique_ptr<XWindowTypeScriptEntity> loaded(XWindowTypeScriptService::GetService().Get(entity.GetId()));
        QVERIFY(loaded);
        QCOMPARE(loaded->GetContent(), CONTENT);
        QCOMPARE(loaded->GetRemark(), entity.GetRemark());
        QCOMPARE(loaded->GetName(), entity.GetName());
        QCOMPARE(loaded->GetEnterpriseId(), QStringLiteral("e1"));

        loaded->SetContent(CONTENT + QStringLiteral("\ncf B=2;"));
        XInfo update;
        QVERIFY2(loaded->Save(update), qPrintable(update.GetInfo()));
        std::unique_ptr<XWindowTypeScriptEntity> again(XWindowTypeScriptService::GetService().Get(entity.GetId()));
        QVERIFY(again);
        QCOMPARE(again->GetContent(), CONTENT + QStringLiteral("\ncf B=2;"));
        // Two saves and one row: the second save updated the row. The count also relies on the
        // table being empty when this slot starts.
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_window_type_script")).toInt(), 1);
    }

    // "create series.window type" nests the stored window type, loaded whole, after the nesting
    // check; a window type cannot nest itself.
    void createNestsAStoredWindowType()
    {
        qav::entity::customer::XEnterpriseEntity enterprise(QStringLiteral("u"), QStringLiteral("e"));
        auto* series = new XSeriesEntity(enterprise.GetId(), NULL_STRING, QStringLiteral("S60"));
        enterprise.AppendSeries(series);
        XWindowTypeEntity stored(enterprise.GetId(), series->GetId(), QStringLiteral("平开"), QStringLiteral("c"));
        // The parameter serves as a marker: finding W in the nested model below shows that its
        // child rows came along.
        stored.AppendParam(new XWindowTypeParamEntity(stored.GetId(), QStringLiteral("W"), 900, QString()));
        XInfo save;
        // The series goes first, because a window type is written only under a stored series; if
        // it fails, && skips the second save.
        QVERIFY2(series->Save(save) && stored.Save(save), qPrintable(save.GetInfo()));

        XWindowTypeEntity host(enterprise.GetId(), QStringLiteral("host"), QStringLiteral("h"));
        host.SetSeriesEnterprise(&enterprise);
        auto* outline = new XPolylineEntity(QVector<QVector2D>{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
        outline->SetName(QStringLiteral("W"));
        host.AppendSubByList({outline});
        XWindowTypeScriptTool tool({&stored}, {});
        XInfo info;
        // The series name and the window type name form the reference S60.平开. Both statements ask
        // for the name w, and the running index makes them w0 and w1.
        QVERIFY2(tool.Begin(&host, outline, QStringLiteral("create S60.平开 w; create S60.平开 w;"), info), qPrintable(info.GetInfo()));
        QStringList nested;
        for (XBaseEntity* sub : host.GetSubList(false, false)) {
            if (auto* s = qobject_cast<XSubWindowTypeEntity*>(sub)) {
                QCOMPARE(s->GetSubWindowTypeId(), stored.GetId());
                QCOMPARE(s->GetPolylineId(), outline->GetId());
                QVERIFY(s->GetSubWindowTypeEntity());
                QCOMPARE(s->GetSubWindowTypeEntity()->GetId(), stored.GetId());
                QVERIFY(s->GetSubWindowTypeEntity()->GetParamByName(QStringLiteral("W")));
                nested << s->GetName();
            }
        }
        // Compares names, number and order at once; an empty list would otherwise pass, since the
        // checks in the loop would never run.
        QCOMPARE(nested, (QStringList{"w0", "w1"}));

        // From here the stored window type is the host, so the same script would put it inside
        // itself.
        stored.SetSeriesEnterprise(&enterprise);
        auto* own = new XPolylineEntity(QVector<QVector2D>{{0, 0}, {1000, 0}, {1000, 1000}});
        own->SetName(QStringLiteral("W"));
        stored.AppendSubByList({own});
        XInfo refused;
        QVERIFY(!tool.Begin(&stored, own, QStringLiteral("create S60.平开 w;"), refused));
        // The match is on the message wording, so rewording that message breaks this check.
        QVERIFY2(refused.GetInfo().contains(QStringLiteral("父模型不能添加到子模型")), qPrintable(refused.GetInfo()));
        QCOMPARE(refused.GetType(), 1);
    }

    // Save answers what the store did.
    void refusedSaveIsReported()
    {
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_window_type_script")));
        XWindowTypeScriptEntity entity(QStringLiteral("e1"), QStringLiteral("s"));
        XInfo info;
        QVERIFY(!entity.Save(info));
        QVERIFY(!info.GetInfo().isEmpty());
        // The refused save must leave the state at 0, or the record would pass for a stored one.
        QCOMPARE(entity.GetEntityState(), 0);
        QString why;
        // The table was dropped above, so the reset keeps that from reaching beyond this slot.
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestWindowTypeScriptRecord record;
        failed += QTest::qExec(&record, argc, argv);
    }
    // Each pass builds a new test object, so the first database holder is destroyed before the
    // second type is opened.
    for (XDataSourceType type : {XDST_SQLITE, XDST_MYSQL}) {
        TestWindowTypeScriptPersistence persistence(type);
        failed += QTest::qExec(&persistence, argc, argv);
    }
    // qExec returns the number of failed tests, so the exit code is 0 only when the three runs
    // have no failures.
    return failed;
}
#include "tst_window_type_script_persistence.moc"
