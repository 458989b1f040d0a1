// Sheet optimisation jobs: text import, row ownership, and saving a job with its rows in one
// transaction on a real database (built once for SQLite, once for the MariaDB test server).
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/other/x_language.h"
#include "x_test_database.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::produce;
using qav::test::XTestDatabase;

namespace {
// Open receives the job together with both kinds of row, because the tests store and count in a
// table for each of the three.
const QStringList CLASSES{"XOptimizeSlabEntity", "XOptimizeSlabDemandEntity", "XOptimizeSlabOddmentsEntity"};

// Writes a row as 1200x800*4 and keeps the list order, so swapped sides, a wrong amount and
// reordered rows each show up in one comparison.
template <typename Row>
QString ToText(const QList<Row*>& rows)
{
    QStringList parts;
    for (const Row* row : rows)
        parts << QStringLiteral("%1x%2*%3").arg(row->GetWidth()).arg(row->GetHeight()).arg(row->GetAmound());
    return parts.join(' ');
}
} // namespace

// The database is opened once and reset before each test. The tests rely on that reset: some count
// whole tables with 1=1, and one drops a table. Text import and ownership are checked on objects
// in memory, the last two tests through Save and SQL counts.
class TestOptimizeSlabEntity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // If opening fails, Qt Test skips the test functions, and the reason given by Open appears
        // in the report.
        QString why;
#ifdef QAV_TEST_MYSQL
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("slab"), CLASSES, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("slab"), CLASSES, &why), qPrintable(why));
#endif
    }

    void init()
    {
        // Qt Test calls init before each data row too, not just once per test function.
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    void textImport_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("rows");
        QTest::newRow("two lines") << "1200\t800\t4\n600\t400\t10" << "1200x800*4 600x400*10";
        // No rule for headings is needed to explain the result: the first line has no readable
        // numbers and drops out like any other such line.
        QTest::newRow("heading skipped") << "width\theight\tamount\n1200\t800\t4\n" << "1200x800*4";
        QTest::newRow("spreadsheet line ends") << "1200\t800\t4\r\n600\t400\t10\r\n" << "1200x800*4 600x400*10";
        // A sheet row needs width, height and amount. Two fields give no row at all rather than
        // one with a default amount.
        QTest::newRow("two fields") << "1200\t800" << "";
        QTest::newRow("second field not a number") << "1200\tabc\t4" << "";
        // Anything after the third field is ignored, even when it is not a number.
        QTest::newRow("fourth field a remark") << "1200\t800\t4\tkitchen" << "1200x800*4";
        QTest::newRow("blanks around numbers") << " 1200 \t 800\t4 " << "1200x800*4";
        QTest::newRow("empty") << "" << "";
    }

    void textImport()
    {
        QFETCH(QString, text);
        QFETCH(QString, rows);
        // Demand and offcut imports read the same layout and must agree, so one expected text
        // serves both lists.
        const QList<XOptimizeSlabDemandEntity*> demand = XOptimizeSlabDemandEntity::GetDemandByText(text);
        const QList<XOptimizeSlabOddmentsEntity*> oddments = XOptimizeSlabOddmentsEntity::GetOddmentsByText(text);
        QCOMPARE(ToText(demand), rows);
        QCOMPARE(ToText(oddments), rows);
        for (const XOptimizeSlabDemandEntity* row : demand)
            QCOMPARE(row->GetOptimizeSlabId(), NULL_STRING);
        qDeleteAll(demand);
        qDeleteAll(oddments);
    }

    void newJobAndRows()
    {
        XOptimizeSlabEntity job;
        QCOMPARE(QSize(job.GetSourceMaterialWidth(), job.GetSourceMaterialHeight()), QSize(2200, 1800));
        QCOMPARE(job.GetKerfWidth(), 4);
        QVERIFY(job.GetIsOdd() && job.GetIsRotate());
        QCOMPARE(job.GetEnterpriseId(), NULL_STRING);
        // A sheet job is a 板材优化 wherever its kind is named, never the bar job's 线材优化.
        QCOMPARE(XLanguage::Tr(job.GetEntityName()), QStringLiteral("板材优化"));
        QVERIFY(job.GetDemandList().isEmpty() && job.GetOddmentsList().isEmpty());
        // The order of the names is part of the check, as the two vectors are compared element by
        // element.
        QCOMPARE(job.GetMappingProperties(),
                 QVector<QString>({"id", "createtime", "name", "enterprise_id", "source_material_width",
                                   "source_material_height", "kerf_width", "is_odd", "is_rotate"}));
        XOptimizeSlabDemandEntity row;
        QCOMPARE(row.GetMappingProperties(), QVector<QString>({"id", "optimize_slab_id", "width", "height", "amound"}));
        // The list only borrows the address of a row on the stack, so there is nothing to delete.
        // A new row counts as one piece of 1 by 1.
        QCOMPARE(ToText(QList<XOptimizeSlabDemandEntity*>{&row}), QStringLiteral("1x1*1"));
    }

    // The job owns its rows: replacing a list frees the old rows, a copy holds clones.
    void rowsBelongToTheirJob()
    {
        // The job is held by a smart pointer so that it can be destroyed in the middle of the
        // test, while its copy is still in use.
        auto job = std::make_unique<XOptimizeSlabEntity>(QStringLiteral("E1"), QStringLiteral("glass"), 2000, 1500, 3,
                                                         false, true);
        job->AppendDemand(nullptr);
        QVERIFY(job->GetDemandList().isEmpty());
        // The amounts 3 and 5 give the sum of 8 that is checked below.
        job->AppendDemandList(XOptimizeSlabDemandEntity::GetDemandByText("100\t200\t3\n300\t400\t5"));
        job->SetOddmentsList(XOptimizeSlabOddmentsEntity::GetOddmentsByText("900\t800\t1"));
        // Imported rows start without a job id; taking them into the job is what fills it in.
        QCOMPARE(job->GetDemandList().at(1)->GetOptimizeSlabId(), job->GetId());
        QCOMPARE(job->GetOddmentsList().at(0)->GetOptimizeSlabId(), job->GetId());

        // Deleting only marks the row. It stays at index 0, so the second row is still found at
        // index 1 afterwards.
        job->DelDemand({job->GetDemandList().at(0)->GetId()});
        QVERIFY(job->GetDemandList().at(0)->GetIsDelEntityState());
        QCOMPARE(job->GetDemandSumAmound(), 8); // marked rows still count
        // The second row goes from 5 to 7, which makes the sum 3 + 7 = 10. The unknown id changes
        // nothing: had the 99 landed on a row, the sum would differ.
        job->DemandPropertyChange(job->GetDemandList().at(1)->GetId(), QStringLiteral("amound"), 7);
        job->DemandPropertyChange(QStringLiteral("no such id"), QStringLiteral("amound"), 99);
        QCOMPARE(job->GetDemandSumAmound(), 10);

        std::unique_ptr<XOptimizeSlabEntity> copy(job->Clone());
        QCOMPARE(copy->GetDemandList().size(), 2);
        // Equal contents would not reveal a shared row, so the addresses are compared before the
        // source is destroyed.
        QVERIFY(copy->GetDemandList().at(1) != job->GetDemandList().at(1));
        job.reset(); // the copy's rows outlive the job it was made from
        QCOMPARE(ToText(copy->GetDemandList()), QStringLiteral("100x200*3 300x400*7"));
        QCOMPARE(copy->GetName(), QStringLiteral("glass"));
        QCOMPARE(copy->GetKerfWidth(), 3);

        copy->SetDemandList(XOptimizeSlabDemandEntity::GetDemandByText("50\t60\t1"));
        QCOMPARE(ToText(copy->GetDemandList()), QStringLiteral("50x60*1"));
    }

    // A job is written with its rows; deleted rows and a deleted job's rows leave the database.
    void saveWritesJobAndRows()
    {
        XOptimizeSlabEntity job(QStringLiteral("E1"), QStringLiteral("glass"), 2000, 1500, 3, false, true);
        job.AppendDemandList(XOptimizeSlabDemandEntity::GetDemandByText("100\t200\t3\n300\t400\t5"));
        job.AppendOddmentsList(XOptimizeSlabOddmentsEntity::GetOddmentsByText("900\t800\t1"));
        XInfo info;
        QVERIFY2(job.Save(info), qPrintable(info.GetInfo()));
        // The condition names two stored values, so the count is 1 only if the job was written
        // with its own settings and not with defaults.
        QCOMPARE(Count("tb_optimize_slab", "kerf_width=3 AND source_material_width=2000"), 1);
        QCOMPARE(Count("tb_optimize_slab_demand", "optimize_slab_id='" + job.GetId() + "'"), 2);
        QCOMPARE(Count("tb_optimize_slab_oddments", "optimize_slab_id='" + job.GetId() + "' AND width=900"), 1);

        // One save now has to delete the first row and update the second. Afterwards a single row
        // is left, and it holds the amount 9.
        job.DelDemand({job.GetDemandList().at(0)->GetId()});
        job.GetDemandList().at(1)->SetAmound(9);
        QVERIFY2(job.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count("tb_optimize_slab_demand", "1=1"), 1);
        QCOMPARE(Count("tb_optimize_slab_demand", "amound=9"), 1);

        // Deletion goes through Save as well: the job is marked first, and the next save removes
        // it together with the rows it still has.
        job.SetEntityDel();
        QVERIFY2(job.Save(info), qPrintable(info.GetInfo()));
        QCOMPARE(Count("tb_optimize_slab", "1=1"), 0);
        QCOMPARE(Count("tb_optimize_slab_demand", "1=1"), 0);
        QCOMPARE(Count("tb_optimize_slab_oddments", "1=1"), 0);
    }

    // A row that cannot be written rolls the whole job back.
    void failingRowLeavesNothingStored()
    {
        // With this table gone the offcut row cannot be stored, while the tables of the job and
        // the demand rows remain and can be counted afterwards.
        QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_optimize_slab_oddments")));
        XOptimizeSlabEntity job;
        job.AppendDemandList(XOptimizeSlabDemandEntity::GetDemandByText("100\t200\t3"));
        job.AppendOddmentsList(XOptimizeSlabOddmentsEntity::GetOddmentsByText("900\t800\t1"));
        XInfo info;
        // A failed save shows in three places: the return value, the result flag in info and a
        // text that is not empty.
        QVERIFY(!job.Save(info));
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(!info.GetInfo().isEmpty());
        QCOMPARE(Count("tb_optimize_slab", "1=1"), 0);
        QCOMPARE(Count("tb_optimize_slab_demand", "1=1"), 0);
    }

private:
    // An invalid query result becomes -1, which no test expects, so a broken query cannot pass for
    // an empty table where 0 is wanted.
    int Count(const QString& table, const QString& where) const
    {
        const QVariant value = db_.Scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where);
        return value.isValid() ? value.toInt() : -1;
    }

    XTestDatabase db_;
};

// This macro supplies a main of its own with a QCoreApplication, so the tests form a separate
// program and may not use widgets or pixmaps.
QTEST_GUILESS_MAIN(TestOptimizeSlabEntity)
#include "tst_x_optimize_slab_entity.moc"
