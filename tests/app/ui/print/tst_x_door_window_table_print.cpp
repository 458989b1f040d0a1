// Tests of the door/window table form on the recording paint device: pages by instance count, the
// area column holding each row's total area on every page, the head band totals and the
// symmetric position text.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "paint/x_recording_paint_device.h"
#include "ui/print/x_door_window_table_print.h"
#include "x_print_test_support.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QApplication>
#include <QtTest>
#include <memory>

using namespace qav::core;
using qav::entity::customer::XEngineeringEntity;
using qav::entity::customer::XProjectEntity;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::ui::print::XDoorWindowTablePrint;

namespace {

// A project whose one job holds `count` instances "C01" … of 2 pieces and unit area 1.5 each.
std::unique_ptr<XProjectEntity> NewProject(int count)
{
    // The project is held by the unique_ptr, while the job, instances and window types are made
    // with plain new and handed on through the Append and Set calls; nothing in this file deletes
    // them.
    auto project = std::make_unique<XProjectEntity>();
    project->SetName(QStringLiteral("P1"));
    auto* job = new XEngineeringEntity();
    job->SetName(QStringLiteral("E1"));
    job->SetRemark(QStringLiteral("site north"));
    project->AppendEngineering(job);
    for (int i = 0; i < count; ++i) {
        auto* doorWindow = new XDoorWindowEntity();
        // The number is padded to two digits, so i = 0 gives C01 and i = 39 gives C40.
        // pagesAndRows recognises rows by C and exactly two digits, so a count above 99 would not
        // match its pattern.
        doorWindow->SetCode(QStringLiteral("C%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        auto* wt = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("W"), QStringLiteral("c"));
        wt->SetIsSymmetric(false);
        doorWindow->SetWindowTypeEntity(wt);
        // The pieces are set on the right-hand count alone. With the unit area below, a row's
        // total is 2 × 1.5 = 3, a text that cannot be mistaken for the unit area.
        doorWindow->SetRightSymmetricAmound(2);
        doorWindow->SetUnitArea(1.5);
        doorWindow->SetSpecsFormula(QStringLiteral("1500*1000"));
        job->AppendDoorWindow(doorWindow);
    }
    return project;
}

// Returns the texts drawn for one page. Each call lays the form out again for a new printer and
// records on a new device of the same size and resolution, so texts of different pages never mix.
QStringList DrawPage(XDoorWindowTablePrint& print, int page)
{
    auto printer = qav::test::A4Landscape600();
    print.SetMargins(QMarginsF(20, 5, 5, 5));
    print.InitPageParam(printer.get());
    XRecordingPaintDevice device(printer->width(), printer->height(), printer->resolution());
    QPainter painter(&device);
    print.Draw(printer.get(), painter, page);
    // Ends painting before the texts are read and the device goes out of scope.
    painter.end();
    return device.Texts();
}

} // namespace

class TestDoorWindowTablePrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        // A failure here makes Qt Test skip the test functions, so none runs without the database.
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("dw_table_print"), {"XUiConfigEntity"}, &why), qPrintable(why));
    }

    // 18 instances on page 1, 21 on each further page; every row's area is unit area × pieces,
    // on page 1 and after it alike.
    void pagesAndRows_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        // The counts sit on the page limits: 39 = 18 + 21 just fills two pages, and 40 needs a
        // third. No row has count 1, whose total area would also print as 3 and upset the per-page
        // count of that text.
        QTest::newRow("0") << 0 << 1;
        QTest::newRow("18") << 18 << 1;
        QTest::newRow("19") << 19 << 2;
        QTest::newRow("39") << 39 << 2;
        QTest::newRow("40") << 40 << 3;
    }
    void pagesAndRows()
    {
        QFETCH(int, count);
        QFETCH(int, pages);
        std::unique_ptr<XProjectEntity> project = NewProject(count);
        XDoorWindowTablePrint print(project->GetEngineeringList().first()->GetId());
        // The print gets a plain pointer; the project is declared before it and so is destroyed
        // after it.
        print.SetProjectEntity(project.get());
        XInfo info;
        QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
        QCOMPARE(print.GetSumPage(), pages);
        QCOMPARE(print.GetSumAmound(), 2 * count);
        QCOMPARE(print.GetSumArea(), 3.0 * count);

        QCOMPARE(qav::test::PrintToPdf(print, qav::test::ScreenshotPath(QStringLiteral("door_window_table_%1.pdf").arg(count))), pages);
        const QStringList first = DrawPage(print, 1);
        // contains on a string list matches a whole drawn text, not a part of one.
        QVERIFY(first.contains(QStringLiteral("E1实例表")));
        QVERIFY(first.contains(QStringLiteral("site north")));
        QVERIFY(first.contains(QStringLiteral("共%1页，第1页").arg(pages)));
        // Totals are left empty when 0.
        QCOMPARE(first.contains(QString::number(3 * count)), count > 0);
        // For 19 instances the texts are 57 and 38; for none, no text may be a lone 0.
        QCOMPARE(first.contains(QString::number(2 * count)), count > 0);
        int rows = 0;
        for (int page = 1; page <= pages; ++page) {
            const QStringList texts = DrawPage(print, page);
            QVERIFY(texts.contains(QStringLiteral("面积(m²)")));
            QVERIFY2(!texts.contains(QStringLiteral("1.5")), qPrintable(QStringLiteral("unit area on page %1").arg(page)));
            const int onPage = texts.filter(QRegularExpression(QStringLiteral("^C\\d\\d$"))).size();
            QCOMPARE(texts.count(QStringLiteral("3")), onPage); // no count gives a head-band total of 3
            rows += onPage;
        }
        // Adding up the pages shows whether a row was lost or repeated at a page break.
        QCOMPARE(rows, count);
        if (count == 19)
            QVERIFY(DrawPage(print, 2).contains(QStringLiteral("C19")));
        // A page number past the end draws the last page: with 40 instances, page 6 gives the
        // texts of page 3.
        QCOMPARE(DrawPage(print, pages + 3), DrawPage(print, pages));
    }

    void positionText_data()
    {
        QTest::addColumn<bool>("symmetric");
        QTest::addColumn<QString>("position");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("right");
        QTest::addColumn<QString>("text");
        QTest::newRow("symmetric") << true << QStringLiteral("一层") << 1 << 2 << QStringLiteral("一层,左1樘,右2樘");
        QTest::newRow("no position") << true << QString() << 1 << 2 << QStringLiteral("左1樘,右2樘");
        // A zero count drops out together with its title, and no stray comma remains.
        QTest::newRow("right only") << true << QStringLiteral("一层") << 0 << 2 << QStringLiteral("一层,右2樘");
        QTest::newRow("not symmetric") << false << QStringLiteral("一层") << 1 << 2 << QStringLiteral("一层");
    }
    void positionText()
    {
        QFETCH(bool, symmetric);
        QFETCH(QString, position);
        QFETCH(int, left);
        QFETCH(int, right);
        QFETCH(QString, text);
        XDoorWindowEntity doorWindow;
        auto* wt = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("W"), QStringLiteral("c"));
        wt->SetIsSymmetric(symmetric);
        wt->SetLeftSymmetricTitle(QStringLiteral("左"));
        wt->SetRightSymmetricTitle(QStringLiteral("右"));
        doorWindow.SetWindowTypeEntity(wt);
        doorWindow.SetPosition(position);
        // SetAmound holds the left count of a symmetric window.
        doorWindow.SetAmound(left);
        doorWindow.SetRightSymmetricAmound(right);
        QCOMPARE(XDoorWindowTablePrint::GetPositionText(&doorWindow), text);
    }

    void unknownJobFails()
    {
        // A newly made id matches no job, and no project is set either.
        XDoorWindowTablePrint print(XBaseEntity::GetNewId());
        XInfo info;
        QVERIFY(!print.InitData(info));
        QVERIFY(!info.GetInfo().isEmpty());
    }

private:
    qav::test::XTestDatabase db_;
};

// Supplies main with the application object that painting text needs.
QTEST_MAIN(TestDoorWindowTablePrint)
#include "tst_x_door_window_table_print.moc"
