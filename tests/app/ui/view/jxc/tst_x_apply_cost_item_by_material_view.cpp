// The cost-application lines of one material in a real window on SQLite and MariaDB: newest
// application first (through the join on the applications), prices in the money text and the
// quantities taken into storage, submitted and approved, in the base unit.
#include "api_cpp/entity/jxc/x_apply_cost_entity.h"
#include "api_cpp/entity/jxc/x_apply_cost_item_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_entity.h"
#include "api_cpp/entity/jxc/x_in_storage_item_entity.h"
#include "api_cpp/other/x_language.h"
#include "ui/view/jxc/x_apply_cost_item_by_material_view.h"
#include "x_jxc_test_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QScreen>
#include <QtTest>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using namespace qav::entity::jxc;
using qav::test::JXC_ENTERPRISE;
using qav::test::XJxcWorld;
using qav::ui::view::XApplyCostItemByMaterialView;
using Hosted = qav::test::XHostedJxcView<XApplyCostItemByMaterialView>;

namespace {

// Column positions in the view's table, as passed to Hosted::Text. The enum is unscoped so that
// they convert to int without a cast; the gaps are columns not named here.
enum Column { NUMBER = 0, AMOUNT = 3, PRICE = 5, SUBTOTAL = 6, SUBMITTED = 9, APPROVED = 10 };

// Returns the outcome instead of asserting, so that the lambdas below, which return values, can
// use it; QVERIFY leaves the function with a plain return. The entity's class and message are
// logged on failure.
bool Store(qav::core::XBaseEntity& entity)
{
    XInfo info;
    const bool ok = entity.Save(info);
    if (!ok)
        qWarning() << entity.metaObject()->className() << info.GetInfo();
    return ok;
}

} // namespace

// Runs the same slot against whichever database the constructor was given; main creates one object
// for SQLite and one for MariaDB.
class TestApplyCostItemByMaterialView : public QObject
{
    Q_OBJECT
public:
    explicit TestApplyCostItemByMaterialView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("jxc_cost_by_material"),
                          {"XApplyCostEntity", "XApplyCostItemEntity", "XInStorageEntity", "XInStorageItemEntity", "XMaterialEntity"}, &why),
                 qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void linesWithStoredQuantities();

private:
    // Kept from the constructor because QtTest calls initTestCase without arguments.
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// An application of March with one line of 3 at 10.50: in storage 3 base units approved, 2 waiting,
// and 1 box of 12 approved; an older application of February comes second. An unknown material
// opens no view; a material never applied for shows an empty table.
void TestApplyCostItemByMaterialView::linesWithStoredQuantities()
{
    // The world owns the user, materials and units used below and is declared first, so it
    // outlives the views. The base unit set here is the suffix expected in the quantity texts.
    XJxcWorld world;
    world.type->SetBaseUnit(QStringLiteral("根"));
    XApplyCostEntity older(JXC_ENTERPRISE, world.user->GetId());
    older.SetNumber(QStringLiteral("SQ2026021"));
    older.SetCreatetime(QDateTime(QDate(2026, 2, 1), QTime(8, 0)));
    XApplyCostEntity newer(JXC_ENTERPRISE, world.user->GetId());
    newer.SetNumber(QStringLiteral("SQ2026031"));
    newer.SetCreatetime(QDateTime(QDate(2026, 3, 1), QTime(8, 0)));
    QVERIFY(Store(older) && Store(newer));
    // Stores one line and returns its id, or an empty string if the save failed, which then breaks
    // the comparison of the row ids. The price is in hundredths: 1050 is 10.50.
    auto line = [&](const XApplyCostEntity& application, int amount, qint64 price) {
        XApplyCostItemEntity item(JXC_ENTERPRISE, application.GetId());
        item.SetMaterialId(world.profile->GetId());
        item.SetAmound(amount);
        item.SetMoneyInt64(price);
        item.SetNumber(QStringLiteral("1"));
        // Created in the other order than the applications, so only the join orders them.
        item.SetCreatetime(application.GetCreatetime().addYears(application.GetId() == older.GetId() ? 1 : 0));
        return Store(item) ? item.GetId() : QString();
    };
    const QString recent = line(newer, 3, 1050);
    const QString earlier = line(older, 1, 100);
    // Stores one storage document with the given status and its items, all tied to the recent
    // line. An item with NULL_STRING as unit counts in the base unit.
    auto receipt = [&](int status, const QList<QPair<double, QString>>& amounts) {
        XInStorageEntity document(JXC_ENTERPRISE, world.user->GetId());
        document.SetProcessStatus(status);
        bool ok = Store(document);
        for (const auto& [amount, unit] : amounts) {
            XInStorageItemEntity item;
            item.SetInStorageId(document.GetId());
            item.SetMaterialId(world.profile->GetId());
            item.SetApplyCostItemId(recent);
            item.SetAmound(amount);
            item.SetUnitId(unit);
            // Store stands on the left of the && so that each item is still saved after an earlier
            // one has failed.
            ok = Store(item) && ok;
        }
        return ok;
    };
    // Status 3 counts as approved: 3 base units plus 1 box of 12 make the 15 expected below. The
    // document with status 1 counts only as submitted and gives the 2.
    QVERIFY(receipt(3, {{3, qav::core::NULL_STRING}, {1, world.box->GetId()}}));
    QVERIFY(receipt(1, {{2, qav::core::NULL_STRING}}));

    Hosted hosted(world, 2, world.profile->GetId(), nullptr);
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetTitle(), XLanguage::Tr(1067) + QStringLiteral("[60框]"));
    QCOMPARE(hosted.RowIds(), (QStringList{recent, earlier}));
    // The text joins the application's number and the line's own number with a dash.
    QCOMPARE(hosted.Text(recent, NUMBER), QStringLiteral("SQ2026031-1"));
    QCOMPARE(hosted.Text(recent, PRICE), QStringLiteral("10.5"));
    // 3 times 10.50 is 31.50, shown without the trailing zero.
    QCOMPARE(hosted.Text(recent, SUBTOTAL), QStringLiteral("31.5"));
    QCOMPARE(hosted.Text(recent, SUBMITTED), QStringLiteral("2根"));
    QCOMPARE(hosted.Text(recent, APPROVED), QStringLiteral("15根"));
    // A line without any storage items shows a zero with its unit, not an empty cell.
    QCOMPARE(hosted.Text(earlier, APPROVED), QStringLiteral("0根"));
    // Window id 0 grabs the whole screen, so the view is moved to the corner and given time to
    // paint.
    hosted.view->move(0, 0);
    QTest::qWait(50);
    QVERIFY(QGuiApplication::primaryScreen()->grabWindow(0).save(qav::test::ScreenshotPath(
        QStringLiteral("jxc_cost_by_material_%1.png").arg(db_.GetIsMySql() ? "mysql" : "sqlite"))));

    // An unknown id makes the initialisation fail, while an existing material without lines
    // succeeds with an empty table; the two cases must stay distinct.
    Hosted unknown(world, 2, QStringLiteral("no-such-material"), nullptr);
    QVERIFY(!unknown.initOk);
    Hosted never(world, 2, world.glass->GetId(), nullptr);
    QVERIFY(never.initOk);
    QVERIFY(never.RowIds().isEmpty());
}

int main(int argc, char** argv)
{
    // Must be set before QApplication is constructed, because the platform plugin reads it while
    // loading.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    // Adds up the failures of both runs, so a failing SQLite run does not keep MariaDB from being
    // tested. Each test object lives in its own block and is gone before the next begins.
    int failed = 0;
    {
        TestApplyCostItemByMaterialView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    {
        TestApplyCostItemByMaterialView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    return failed;
}

#include "tst_x_apply_cost_item_by_material_view.moc"
