// Tests of the process drawing form on the recording paint device: page counts by material slots
// and thumbnails, every material printed once however the material kinds change, crafts without
// empty parts, page clamping and fresh materials after an edit.
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "paint/x_recording_paint_device.h"
#include "ui/print/x_process_draw_print.h"
#include "x_print_test_support.h"
#include "x_process_draw_print_fixture.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

using namespace qav::core;
using qav::test::XProcessDrawPrintFixture;
using qav::ui::print::XProcessDrawPrint;

namespace {

// The texts of every page of an initialised form, page by page.
QList<QStringList> DrawAll(XProcessDrawPrint& print, int from = 1, int to = -1)
{
    auto printer = qav::test::A4Landscape600();
    print.SetMargins(QMarginsF(20, 5, 5, 5));
    print.InitPageParam(printer.get());
    QList<QStringList> pages;
    if (to < 0)
        to = print.GetSumPage();
    for (int page = from; page <= to; ++page) {
        XRecordingPaintDevice device(printer->width(), printer->height(), printer->resolution());
        QPainter painter(&device);
        print.Draw(printer.get(), painter, page);
        painter.end();
        pages.append(device.Texts());
    }
    return pages;
}

// How often each material name ("M001" …) is printed over all pages.
QMap<QString, int> MaterialCounts(const QList<QStringList>& pages)
{
    static const QRegularExpression name(QStringLiteral("^M\\d{3}"));
    QMap<QString, int> counts;
    for (const auto& texts : pages)
        for (const QString& text : texts) {
            const auto match = name.match(text);
            if (match.hasMatch())
                ++counts[match.captured(0)];
        }
    return counts;
}

} // namespace

class TestProcessDrawPrint : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        XDataRoot::SetPath(root_.path());
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("pd_print"), {"XUiConfigEntity"}, &why), qPrintable(why));
        // Every placed part counts, configured or not, unless a test says otherwise.
        qav::service::ui::XUiConfigService::GetService().SetVal(250, false);
    }
    void cleanupTestCase()
    {
        db_.Close();
        XDataRoot::SetPath(QString());
    }

    // Slots count the blank rows between material kinds on the title page; the following pages
    // take 52 materials each, and every material is printed exactly once.
    void materialPages_data()
    {
        QTest::addColumn<int>("materials");
        QTest::addColumn<int>("firstKind");
        QTest::addColumn<int>("slotCount");
        QTest::addColumn<int>("materialPages");
        QTest::newRow("27 slots") << 27 << 0 << 27 << 0;
        QTest::newRow("28 slots") << 28 << 0 << 28 << 1;
        QTest::newRow("79 slots") << 79 << 0 << 79 << 1;
        QTest::newRow("80 slots") << 80 << 0 << 80 << 2;
        QTest::newRow("10, kinds 4 + 6") << 10 << 4 << 11 << 0;
        // The blank row between the kinds lies on page 2: split by slot, page 3 would start one
        // material early and reprint material 79.
        QTest::newRow("100, kinds 40 + 60") << 100 << 40 << 101 << 2;
        // 26 materials on the title page (blank row at slot 10), 53 follow: still two pages.
        QTest::newRow("79, kinds 10 + 69") << 79 << 10 << 80 << 2;
        // 27 on the title page, 52 follow: one page (counted by slot it would be two, the second
        // holding a reprint).
        QTest::newRow("79, kinds 40 + 39") << 79 << 40 << 80 << 1;
    }
    void materialPages()
    {
        QFETCH(int, materials);
        QFETCH(int, firstKind);
        QFETCH(int, slotCount);
        QFETCH(int, materialPages);
        XProcessDrawPrintFixture fixture;
        auto* drawing = fixture.AddDrawing(QStringLiteral("D1"), materials, firstKind);
        XProcessDrawPrint print(drawing->GetId(), fixture.project.get());
        XInfo info;
        QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
        QCOMPARE(print.GetMaterialList().size(), materials);
        QCOMPARE(print.GetMaterialSlots(), slotCount);
        QCOMPARE(print.GetMaterialPages(), materialPages);
        QCOMPARE(print.GetSumPage(), 1 + materialPages);

        const QList<QStringList> pages = DrawAll(print);
        const QMap<QString, int> counts = MaterialCounts(pages);
        QCOMPARE(counts.size(), materials);
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key() + QStringLiteral(" printed %1 times").arg(it.value())));
        // The last page is no empty page.
        if (materialPages > 0)
            QVERIFY(MaterialCounts({pages.last()}).size() > 0);
        QVERIFY(pages.first().contains(QStringLiteral("共%1页，第1页").arg(1 + materialPages)));
        QCOMPARE(print.GetSumAmound(), 2);
        QCOMPARE(print.GetSumArea(), 3.0);
        // The pages as the preview prints them, kept for looking at.
        QCOMPARE(qav::test::PrintToPdf(print, qav::test::ScreenshotPath(QStringLiteral("process_drawing_%1.pdf").arg(materials))),
                 1 + materialPages);
    }

    // The first open thumbnail is on the title page, the others two a page.
    void thumbnailPages_data()
    {
        QTest::addColumn<int>("thumbnails");
        QTest::addColumn<int>("imgPages");
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("3") << 3 << 1;
        QTest::newRow("4") << 4 << 2;
    }
    void thumbnailPages()
    {
        QFETCH(int, thumbnails);
        QFETCH(int, imgPages);
        XProcessDrawPrintFixture fixture;
        auto* drawing = fixture.AddDrawing(QStringLiteral("D1"), 3);
        QVERIFY(XProcessDrawPrintFixture::AddThumbnails(drawing, thumbnails));
        XProcessDrawPrint print(drawing->GetId(), fixture.project.get());
        XInfo info;
        QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
        QCOMPARE(print.GetImgPages(), imgPages);
        QCOMPARE(print.GetSumPage(), 1 + imgPages);

        auto printer = qav::test::A4Landscape600();
        print.SetMargins(QMarginsF(20, 5, 5, 5));
        print.InitPageParam(printer.get());
        int drawn = 0;
        for (int page = 1; page <= print.GetSumPage(); ++page) {
            XRecordingPaintDevice device(printer->width(), printer->height(), printer->resolution());
            QPainter painter(&device);
            print.Draw(printer.get(), painter, page);
            painter.end();
            QVERIFY(!device.pixmaps.isEmpty());
            drawn += page == 1 ? 1 : device.pixmaps.size();
            if (page > 1)
                QVERIFY(device.Texts().contains(QStringLiteral("缩略图")));
        }
        QCOMPARE(drawn, qMax(1, thumbnails)); // the default image stands in for none
    }

    // Thumbnails are rendered at the thumbnail size, square by default, with the drawing in
    // proportion inside: the title page and the picture pages print them square, centred in their
    // 5 : 4 frames, not stretched to the frames' proportions.
    void thumbnailsKeepTheirProportions()
    {
        XProcessDrawPrintFixture fixture;
        auto* drawing = fixture.AddDrawing(QStringLiteral("D1"), 3);
        QVERIFY(XProcessDrawPrintFixture::AddThumbnails(drawing, 3, QSize(120, 120)));
        XProcessDrawPrint print(drawing->GetId(), fixture.project.get());
        XInfo info;
        QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
        QCOMPARE(print.GetSumPage(), 2);
        auto printer = qav::test::A4Landscape600();
        print.SetMargins(QMarginsF(20, 5, 5, 5));
        print.InitPageParam(printer.get());
        const QRectF& body = print.GetBodyRect();
        QList<double> centres;
        for (int page = 1; page <= 2; ++page) {
            XRecordingPaintDevice device(printer->width(), printer->height(), printer->resolution());
            QPainter painter(&device);
            print.Draw(printer.get(), painter, page);
            painter.end();
            QCOMPARE(device.pixmaps.size(), page);
            for (const auto& drawn : device.pixmaps) {
                QCOMPARE(drawn.size, QSize(120, 120));
                QVERIFY2(qAbs(drawn.target.width() - drawn.target.height()) < 0.01,
                         qPrintable(QStringLiteral("%1 x %2").arg(drawn.target.width()).arg(drawn.target.height())));
                centres << drawn.target.center().x();
            }
        }
        // Centred across their areas: the title page's left 60 of 136 columns, then each half.
        const QList<double> expected{body.left() + body.width() * 30 / 136, body.left() + body.width() / 4,
                                     body.left() + body.width() * 3 / 4};
        for (int i = 0; i < 3; ++i)
            QVERIFY2(qAbs(centres.at(i) - expected.at(i)) < 0.5, qPrintable(QString::number(centres.at(i))));
    }

    // Empty crafts are left out, so a door/window craft alone has no leading separator; page 0
    // draws page 1 and a page beyond the count the last one.
    void craftsAndClamping()
    {
        XProcessDrawPrintFixture fixture;
        auto* drawing = fixture.AddDrawing(QStringLiteral("D1"), 30);
        drawing->GetDoorWindowEntity()->SetMakeCraft(QStringLiteral("weld"));
        drawing->SetInstallCraft(QStringLiteral("seal"));
        fixture.project->SetInstallCraft(QStringLiteral("level"));
        XProcessDrawPrint print(drawing->GetId(), fixture.project.get());
        XInfo info;
        QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
        QCOMPARE(print.GetSumPage(), 2);
        const QList<QStringList> pages = DrawAll(print, 0, 3);
        QVERIFY(pages.at(0).contains(QStringLiteral("weld")));
        QVERIFY(pages.at(0).contains(QStringLiteral("level,seal")));
        QVERIFY(pages.at(0).contains(QStringLiteral("共2页，第1页")));
        QVERIFY(pages.at(0).contains(QStringLiteral("designer1")));
        QCOMPARE(pages.at(1), pages.at(0));
        QVERIFY(pages.at(3).contains(QStringLiteral("共2页，第2页")));
        QCOMPARE(pages.at(3), pages.at(2));
    }

    // A symmetric window type shows the left and right counts with their titles and counts both
    // in the total area; another shows its right count once.
    void pieceCounts_data()
    {
        QTest::addColumn<bool>("symmetric");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("symmetric") << true << 3 << QStringList{"左1", "右2", "1.5", "4.5"};
        QTest::newRow("not symmetric") << false << 2 << QStringList{"2", "1.5", "3"};
    }
    void pieceCounts()
    {
        QFETCH(bool, symmetric);
        QFETCH(int, pieces);
        QFETCH(QStringList, shown);
        XProcessDrawPrintFixture fixture;
        auto* drawing = fixture.AddDrawing(QStringLiteral("D1"), 2);
        auto* wt = drawing->GetDoorWindowEntity()->GetWindowTypeEntity();
        wt->SetIsSymmetric(symmetric);
        wt->SetLeftSymmetricTitle(QStringLiteral("左"));
        wt->SetRightSymmetricTitle(QStringLiteral("右"));
        drawing->SetAmound(1);
        XProcessDrawPrint print(drawing->GetId(), fixture.project.get());
        XInfo info;
        QVERIFY2(print.InitData(info), qPrintable(info.GetInfo()));
        QCOMPARE(print.GetSumAmound(), pieces);
        QCOMPARE(print.GetSumArea(), 1.5 * pieces);
        const QStringList texts = DrawAll(print).first();
        for (const QString& text : shown)
            QVERIFY2(texts.contains(text), qPrintable(text));
        QCOMPARE(texts.contains(QStringLiteral("左1")), symmetric);
    }

    // Every InitData evaluates the materials afresh: an amount edited after a first print shows in
    // the next one.
    void materialsRefilledOnEveryInit()
    {
        XProcessDrawPrintFixture fixture;
        auto* drawing = fixture.AddDrawing(QStringLiteral("D1"), 3);
        XProcessDrawPrint print(drawing->GetId(), fixture.project.get());
        XInfo first;
        QVERIFY(print.InitData(first));
        QCOMPARE(print.GetMaterialList().first()->GetRightAndLeftAmound(), 2);
        drawing->SetRightSymmetricAmound(5);
        XInfo second;
        QVERIFY(print.InitData(second));
        QCOMPARE(print.GetMaterialList().size(), 3);
        QCOMPARE(print.GetMaterialList().first()->GetRightAndLeftAmound(), 5);
        QCOMPARE(print.GetSumAmound(), 5);
    }

    // Setting 243 names the cut angle left out of a bar's size text: at 45 a mitred bar shows
    // its length alone and a square-cut one its angles; at 90 the other way round.
    void cutAngleSetting_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QString>("mitred");
        QTest::addColumn<QString>("square");
        QTest::newRow("45 (default)") << 45 << QStringLiteral("1200") << QStringLiteral("800<90|90>");
        QTest::newRow("90") << 90 << QStringLiteral("1200<45|45>") << QStringLiteral("800");
    }
    void cutAngleSetting()
    {
        QFETCH(int, angle);
        QFETCH(QString, mitred);
        QFETCH(QString, square);
        auto& settings = qav::service::ui::XUiConfigService::GetService();
        settings.SetVal(243, angle);
        XProcessDrawPrintFixture fixture;
        auto* drawing = fixture.AddDrawing(QStringLiteral("D1"), 0);
        fixture.AddBar(drawing, QStringLiteral("BAR-M"), 0, 1200);
        fixture.AddBar(drawing, QStringLiteral("BAR-S"), 1, 800);
        XProcessDrawPrint print(drawing->GetId(), fixture.project.get());
        XInfo info;
        const bool initialised = print.InitData(info);
        settings.SetVal(243, 45);
        QVERIFY2(initialised, qPrintable(info.GetInfo()));
        QCOMPARE(print.GetMaterialList().size(), 2);
        const QStringList texts = DrawAll(print).first();
        QVERIFY2(texts.contains(mitred), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(square), qPrintable(texts.join(QLatin1Char('|'))));
    }

    void unknownDrawingFails()
    {
        XProcessDrawPrintFixture fixture;
        XProcessDrawPrint print(XBaseEntity::GetNewId(), fixture.project.get());
        XInfo info;
        QVERIFY(!print.InitData(info));
        QVERIFY(!info.GetInfo().isEmpty());
        QCOMPARE(print.GetSumPage(), 0);
    }

private:
    QTemporaryDir root_;
    qav::test::XTestDatabase db_;
};

QTEST_MAIN(TestProcessDrawPrint)
#include "tst_x_process_draw_print.moc"
