// A door/window instance saved as one whole with its pictures, values and material choices, on
// SQLite and on the MariaDB test server: round trip, a refused child or picture file leaving no row,
// a deletion taking child rows and picture files along; the cost and price records' saves report
// the database's outcome.
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_cpp/entity/produce/x_project_unit_price_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/repository/x_hand_query.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "x_test_database.h"
#include <QFile>
#include <QCoreApplication>
#include <QTemporaryDir>
#include "x_test_seed.h"
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::entity::produce;

// QTest::addColumn and QFETCH carry only types known to Qt's meta-type system, so the factory
// column of recordSavesReportOutcome needs this declaration. It has to stand at global scope and
// ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(std::function<qav::core::XBaseEntity*()>)

namespace {

// The order matters: ChildRows returns its counts in this order, so the third number is the
// picture count.
const QStringList CHILD_TABLES{"tb_door_window_param_value", "tb_door_window_propose_param_value",
                               "tb_door_window_img", "tb_repeat_material_select", "tb_alone_material_select"};
// Holds characters that break a badly quoted SQL literal: both quote marks, a semicolon, comment
// marks, one backslash and non-ASCII text. MariaDB by default treats the backslash as an escape
// inside a literal while SQLite takes it as plain text, so the two runs put different demands on
// the quoting.
const QString HOSTILE = QStringLiteral("it's \"x\"; -- \\ /* 中文 */ GO");

// An instance with one record in each of its five saved child lists, all pointing at it.
std::unique_ptr<XDoorWindowEntity> MakeInstance()
{
    auto doorWindow = std::make_unique<XDoorWindowEntity>(QStringLiteral("E1"), QStringLiteral("J1"),
                                                          QStringLiteral("W1"), QStringLiteral("C-1"));
    // The id exists before any save, which lets the children point at the instance while
    // everything is still only in memory.
    const QString id = doorWindow->GetId();
    // The three numbers set here and below (4, 3 and 7) differ from each other, so two swapped
    // columns would show up in roundTrip.
    doorWindow->SetCode(HOSTILE).SetAmound(4).SetRightSymmetricAmound(3).SetPosition(QStringLiteral("A-3"));
    doorWindow->SetRemark(QStringLiteral("r")).SetMakeCraft(QStringLiteral("m")).SetInstallCraft(QStringLiteral("i"));
    doorWindow->SetSort(7);
    doorWindow->AppendDoorWindowParamValue(new XDoorWindowParamValueEntity(id, QStringLiteral("p1"), 1500));
    doorWindow->AppendDoorWindowProposeParamValue(new XDoorWindowProposeParamValueEntity(id, QStringLiteral("p1"), 1490));
    auto* picture = new XDoorWindowImgEntity(id, QStringLiteral("front"), 0, 1, 0);
    // Width and height differ so that a swap is noticed when roundTrip reads the file back. A
    // QImage made from a size starts with uninitialised pixels, hence the fill.
    QImage image(16, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    picture->SetImage(image);
    doorWindow->AppendDoorWindowImg(picture);
    doorWindow->AppendRepeatMaterialSelect(new XRepeatMaterialSelectEntity(id, QStringLiteral("pm1")));
    doorWindow->AppendAloneMaterialSelect(new XAloneMaterialSelectEntity(id, QStringLiteral("pm2"), QStringLiteral("wm"), XAMS_FORMULA));
    // Its job is stored: an instance is written only under a stored job.
    qav::test::StoreOwnersOf(*doorWindow);
    return doorWindow;
}

class TestDoorWindowSave : public QObject
{
    Q_OBJECT
public:
    explicit TestDoorWindowSave(XDataSourceType type) : type_(type) {}

private:
    // Counts the rows whose column equals the id. Table and column are pasted in as they are, so
    // pass only fixed names; the id goes through Quote, as it is a value. COUNT(*) gives a row
    // even when nothing matches, so an absent record reads as 0.
    int Rows(const QString& table, const QString& column, const QString& id) const
    {
        return db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM ") + table + QStringLiteral(" WHERE ") + column
                          + QLatin1Char('=') + XHandQuery::Quote(id))
            .toInt();
    }
    // Counts the instance's rows table by table. After MakeInstance and Save the result is {1, 1,
    // 1, 1, 1}; with a second picture stored under the same id it would be {1, 1, 2, 1, 1}.
    QList<int> ChildRows(const QString& id) const
    {
        QList<int> rows;
        for (const QString& table : CHILD_TABLES)
            rows << Rows(table, QStringLiteral("door_window_id"), id);
        return rows;
    }

private slots:
    // Runs once per database. When a check fails here, Qt Test runs none of the test functions.
    // The data root is set first, so that the picture folder is settled before anything asks for
    // it.
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("dwsave"),
                          {"XDoorWindowEntity", "XDoorWindowImgEntity", "XDoorWindowParamValueEntity",
                           "XDoorWindowProposeParamValueEntity", "XRepeatMaterialSelectEntity",
                           "XAloneMaterialSelectEntity", "XDoorWindowBrandEntity", "XProjectCostEntity",
                           "XProjectParamEntity", "XProjectUnitPriceEntity", "XCurrencyCostEntity",
                           "XCurrencyParamEntity", "XEngineeringEntity", "XProjectEntity"},
                          &why),
                 qPrintable(why));
    }
    // Qt Test calls this before each test function and before each data row, so a table dropped by
    // one row is there again for the next.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The picture path may hold a folder left by a normal save or a plain file left by
        // refusalLeavesNoRow when it stopped early. The first call handles the folder, the second
        // the file; the one that doesn't apply does nothing, so neither result is checked.
        QDir(XDoorWindowImgEntity::GetDir()).removeRecursively();
        QFile::remove(XDoorWindowImgEntity::GetDir());
    }
    void cleanupTestCase()
    {
        db_.Close();
        // The data root is global to the process, while the directory behind it disappears with
        // this test object; the next run sets its own.
        XDataRoot::SetPath(QString());
    }

    // The eleven columns read back unchanged (hostile text included); every child is stored and the
    // picture's file written.
    void roundTrip()
    {
        auto doorWindow = MakeInstance();
        // Pins the names and their order, so a column added, dropped or moved in the mapping fails
        // here first.
        QCOMPARE(doorWindow->GetMappingProperties(),
                 (QVector<QString>{"id", "createtime", "name", "enterprise_id", "engineering_id", "window_type_id",
                                   "code", "amound", "right_symmetric_amound", "position", "remark", "make_craft",
                                   "install_craft", "sort"}));
        XInfo info;
        QVERIFY2(doorWindow->Save(info), qPrintable(info.GetInfo()));
        // The service hands back a separate object that the caller must delete; comparing with it
        // tests what the database holds, not what is still in memory.
        std::unique_ptr<XDoorWindowEntity> loaded(
            qav::service::doorwindow::XDoorWindowService::GetService().Get(doorWindow->GetId()));
        QVERIFY(loaded);
        // Comparing by property name follows the mapping, so no column has to be listed again
        // here. Only the creation time's value is left out.
        for (const QString& column : doorWindow->GetMappingProperties()) {
            if (column != QLatin1String("createtime"))
                QCOMPARE(loaded->property(column.toUtf8()), doorWindow->property(column.toUtf8()));
        }
        QCOMPARE(ChildRows(doorWindow->GetId()), (QList<int>{1, 1, 1, 1, 1}));
        XDoorWindowImgEntity* picture = doorWindow->GetDoorWindowImgList().first();
        QVERIFY(picture->GetExists());
        // Reading the file again proves that it holds a decodable picture; a missing or broken
        // file would give a null image of size 0 x 0.
        QCOMPARE(QImage(picture->GetPath()).size(), QSize(16, 8));
        // The states seen in these tests are 0 before the first save, 2 once stored and 4 once
        // deleted.
        QCOMPARE(picture->GetEntityState(), 2);
    }

    // A child the database refuses (its table is gone) or a picture file that cannot be written
    // (a plain file sits where the folder belongs) leaves no row of the instance at all.
    void refusalLeavesNoRow_data()
    {
        // Names the table to drop; the row without a name takes the picture file branch instead.
        QTest::addColumn<QString>("broken");
        QTest::newRow("selection table missing") << QStringLiteral("tb_alone_material_select");
        QTest::newRow("picture file unwritable") << QString();
    }
    void refusalLeavesNoRow()
    {
        QFETCH(QString, broken);
        if (broken.isEmpty()) {
            // Opening a file for writing does not create its parent folders, so the root must
            // exist first.
            QVERIFY(QDir().mkpath(root_.path()));
            // The blocker closes at the end of this block but stays on disk, where it keeps the
            // picture folder from being created.
            QFile blocker(XDoorWindowImgEntity::GetDir());
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else {
            QVERIFY(db_.Exec(QStringLiteral("DROP TABLE ") + broken));
        }
        auto doorWindow = MakeInstance();
        XInfo info;
        QVERIFY(!doorWindow->Save(info));
        QVERIFY(!info.GetIsFunResult());
        if (broken.isEmpty())
            QVERIFY2(info.GetInfo().contains(XLanguage::Tr(10158)), qPrintable(info.GetInfo()));
        // The three tables counted here exist in both cases, the dropped one is not among them.
        // Rows written before the fault must therefore have been taken back.
        QCOMPARE(Rows(QStringLiteral("tb_door_window"), QStringLiteral("id"), doorWindow->GetId()), 0);
        QCOMPARE(Rows(QStringLiteral("tb_door_window_param_value"), QStringLiteral("door_window_id"), doorWindow->GetId()), 0);
        QCOMPARE(Rows(QStringLiteral("tb_door_window_img"), QStringLiteral("door_window_id"), doorWindow->GetId()), 0);
        // The states were put back: the same instance saves whole once the fault is gone.
        QCOMPARE(doorWindow->GetEntityState(), 0);
        QCOMPARE(doorWindow->GetDoorWindowParamValueList().first()->GetEntityState(), 0);
        // Takes the blocker away. In the dropped table case no plain file is there and the call
        // has no effect.
        QFile::remove(XDoorWindowImgEntity::GetDir());
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The reset also clears the job stored by MakeInstance, and without it the second save
        // would be refused for another reason.
        QVERIFY(qav::test::StoreOwnersOf(*doorWindow));
        QVERIFY2(doorWindow->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(ChildRows(doorWindow->GetId()), (QList<int>{1, 1, 1, 1, 1}));
    }

    // Deleting a stored instance removes its child rows, also a picture row it never loaded, and
    // their files; the children end deleted in memory. Saving it again stores nothing.
    void deletionTakesChildrenAndFiles()
    {
        auto doorWindow = MakeInstance();
        XInfo info;
        QVERIFY2(doorWindow->Save(info), qPrintable(info.GetInfo()));
        // This picture is stored on its own and never appended to the instance, so the deletion
        // can find it only through the database. No image is set on it, yet a file is still
        // expected below.
        XDoorWindowImgEntity unloaded(doorWindow->GetId(), QStringLiteral("side"));
        QVERIFY2(unloaded.Save(info), qPrintable(info.GetInfo()));
        // The paths are taken before the deletion, so the later checks don't depend on what the
        // entities report afterwards.
        const QStringList files{doorWindow->GetDoorWindowImgList().first()->GetPath(), unloaded.GetPath()};
        QVERIFY(QFile::exists(files.at(0)) && QFile::exists(files.at(1)));

        // Only marks the instance; the rows and files go with the Save that follows.
        doorWindow->SetEntityDel();
        QVERIFY2(doorWindow->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(doorWindow->GetEntityState(), 4);
        QCOMPARE(Rows(QStringLiteral("tb_door_window"), QStringLiteral("id"), doorWindow->GetId()), 0);
        QCOMPARE(ChildRows(doorWindow->GetId()), (QList<int>{0, 0, 0, 0, 0}));
        QVERIFY(!QFile::exists(files.at(0)));
        QVERIFY(!QFile::exists(files.at(1)));
        QCOMPARE(doorWindow->GetDoorWindowImgList().first()->GetEntityState(), 4);
        QCOMPARE(doorWindow->GetAloneMaterialSelectList().first()->GetEntityState(), 4);
        // Saving an already deleted instance has to succeed, not merely leave the tables empty.
        QVERIFY(doorWindow->Save(info));
        QCOMPARE(ChildRows(doorWindow->GetId()), (QList<int>{0, 0, 0, 0, 0}));
    }

    // A picture marked for deletion loses its row and its file; a file already missing counts as removed.
    void pictureDeletion()
    {
        // Both passes use the same owner id, so the second one also needs StoreOwnersOf to succeed
        // when the owners are already stored.
        for (bool fileMissing : {false, true}) {
            XDoorWindowImgEntity picture(QStringLiteral("DW"), QStringLiteral("p"));
            QVERIFY(qav::test::StoreOwnersOf(picture));
            XInfo info;
            QVERIFY2(picture.Save(info), qPrintable(info.GetInfo()));
            QVERIFY(picture.GetExists());
            // Removing the file by hand first makes the second pass check that the deletion still
            // reports success and drops the row.
            if (fileMissing)
                QVERIFY(QFile::remove(picture.GetPath()));
            picture.SetEntityDel();
            QVERIFY2(picture.Save(info), qPrintable(info.GetInfo()));
            QVERIFY(!picture.GetExists());
            QCOMPARE(Rows(QStringLiteral("tb_door_window_img"), QStringLiteral("id"), picture.GetId()), 0);
        }
    }

    // The value, brand, cost and price records answer the database's outcome: true when stored,
    // false when their table is gone.
    void recordSavesReportOutcome_data()
    {
        QTest::addColumn<QString>("table");
        // Each row carries a factory rather than an object, because the test needs two separate
        // records built from the same arguments.
        QTest::addColumn<std::function<XBaseEntity*()>>("make");
        // The lambda is wrapped explicitly since the column type must match exactly; a bare lambda
        // has a type of its own.
        QTest::newRow("param value") << "tb_door_window_param_value"
                                     << std::function<XBaseEntity*()>([] { return new XDoorWindowParamValueEntity(HOSTILE, "p", 2); });
        QTest::newRow("brand") << "tb_door_window_brand"
                               << std::function<XBaseEntity*()>([] { return new XDoorWindowBrandEntity(HOSTILE); });
        QTest::newRow("project cost") << "tb_project_cost"
                                      << std::function<XBaseEntity*()>([] { return new XProjectCostEntity("c", HOSTILE, 12.5); });
        QTest::newRow("project param") << "tb_project_param"
                                       << std::function<XBaseEntity*()>([] { return new XProjectParamEntity("c", HOSTILE, 3); });
        QTest::newRow("unit price") << "tb_project_unit_price"
                                    << std::function<XBaseEntity*()>([] { return new XProjectUnitPriceEntity(HOSTILE, "s", 450); });
        QTest::newRow("currency cost") << "tb_currency_cost"
                                       << std::function<XBaseEntity*()>([] { return new XCurrencyCostEntity("e", HOSTILE, 3, HOSTILE, 2); });
        QTest::newRow("currency param") << "tb_currency_param"
                                        << std::function<XBaseEntity*()>([] { return new XCurrencyParamEntity("e", "w", HOSTILE, "", 1); });
    }
    void recordSavesReportOutcome()
    {
        QFETCH(QString, table);
        QFETCH(std::function<XBaseEntity*()>, make);
        std::unique_ptr<XBaseEntity> stored(make());
        QVERIFY(qav::test::StoreOwnersOf(*stored));
        XInfo info;
        QVERIFY2(stored->Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Rows(table, QStringLiteral("id"), stored->GetId()), 1);
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE ") + table));
        // A fresh record is needed, as the first one already counts as stored. It has the same
        // arguments, so the owners stored above serve it too.
        std::unique_ptr<XBaseEntity> refused(make());
        // A separate XInfo makes sure the failure flag comes from this save alone.
        XInfo refusal;
        QVERIFY(!refused->Save(refusal));
        QVERIFY(!refusal.GetIsFunResult());
    }

private:
    XDataSourceType type_;
    // Deletes its directory when the test object is destroyed. Members are destroyed in reverse
    // order, so db_, declared after it, goes first.
    QTemporaryDir root_;
    qav::test::XTestDatabase db_;
};

} // namespace

// Runs the whole suite once per database. Each test object lives in its own block, so the first
// one's directory and database are gone before the second starts. qExec returns the number of
// failed tests, and the sum is zero only when both runs pass.
int main(int argc, char** argv)
{
    // Must exist before the first database is opened, as Qt's SQL driver plugins rely on it. The
    // core application is enough, because QImage needs no GUI one.
    QCoreApplication app(argc, argv);
    int failed = 0;
    {
        TestDoorWindowSave sqlite(XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestDoorWindowSave mysql(XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}
#include "tst_x_door_window_save.moc"
