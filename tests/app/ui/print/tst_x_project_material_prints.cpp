// The project material detail form (entries by series, 20 a page, the cells of a project
// material) and the price tracking form (bars and lines per chart row, heights, prices of 0, the
// prices printed over the line).
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/material/x_material_brand_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/other/x_language.h"
#include "ui/print/x_project_material_detailed_print.h"
#include "ui/print/x_project_material_price_tracking_print.h"
#include "x_application.h"
#include "x_print_test_support.h"
#include "x_test_support.h"
#include <QImage>
#include <QRegularExpression>
#include <QtTest>

using qav::core::X_DRAW_HISTOGRAM;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XProjectMaterialEntity;
using qav::ui::print::XProjectMaterialDetailedPrint;
using qav::ui::print::XProjectMaterialPriceTrackingPrint;

namespace {

// An enterprise (the current one) with a series, a bar type, a brand and a project whose
// materials are all bars of that series.
struct XMaterialProject
{
    qav::entity::customer::XEnterpriseEntity enterprise;
    qav::entity::doorwindow::XSeriesEntity* series = new qav::entity::doorwindow::XSeriesEntity(QString(), QString(), QStringLiteral("S60"));
    qav::entity::customer::XProjectEntity* project =
        new qav::entity::customer::XProjectEntity(enterprise.GetId(), QStringLiteral("Harbour"));
    qav::entity::material::XMaterialTypeEntity* type = new qav::entity::material::XMaterialTypeEntity();
    qav::entity::material::XMaterialBrandEntity* brand =
        new qav::entity::material::XMaterialBrandEntity(enterprise.GetId(), QStringLiteral("Acme"));
    qav::entity::customer::XEnterpriseEntity* previous = qav::X_APPLICATION.enterprise;

    XMaterialProject()
    {
        enterprise.AppendSeries(series);
        enterprise.AppendProject(project);
        type->SetType(qav::entity::material::XMT_LINE);
        enterprise.AppendMaterialType(type);
        enterprise.GetMaterialBrandList().append(brand);
        qav::X_APPLICATION.enterprise = &enterprise;
    }
    ~XMaterialProject() { qav::X_APPLICATION.enterprise = previous; }

    XProjectMaterialEntity* Add(const QString& name, double price, bool known = true)
    {
        auto* material = new qav::entity::material::XMaterialEntity();
        material->SetTypeId(type->GetId());
        material->SetBrandId(brand->GetId());
        material->SetName(name);
        auto* choice = new XProjectMaterialEntity(project->GetId(), series->GetId(), material->GetId(), true, false);
        choice->SetUnitPrice(price);
        if (known)
            enterprise.AppendMaterial(material);
        else
            delete material;
        project->AppendProjectMaterial(choice);
        return choice;
    }
};

X_DRAW_HISTOGRAM Entry(const QString& name, double price)
{
    return X_DRAW_HISTOGRAM(name, QStringLiteral("供应商:North"), QStringLiteral("元"),
                            {{QStringLiteral("Bar 60"), {{QStringLiteral("a"), price}}}}, {QColor(30, 144, 255)});
}

// The filled bars of a recorded page, left to right.
QList<QRectF> Bars(const qav::test::XRecordedPage& page)
{
    QList<QRectF> bars;
    for (const auto& rect : page.device.rects)
        if (rect.brush.style() != Qt::NoBrush && rect.brush.color() == QColor(30, 144, 255))
            bars << rect.rect;
    return bars;
}

// The point counts of the lines drawn, in drawing order.
QList<int> LinePointCounts(const qav::test::XRecordedPage& page)
{
    QList<int> counts;
    for (const auto& polygon : page.device.polygons)
        counts << polygon.points.size();
    for (const auto& path : page.device.paths)
        counts << path.points.size();
    return counts;
}

} // namespace

class TestProjectMaterialPrints : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { XLanguage::LANGUAGE_TYPE = 0; }

    void detailPages_data()
    {
        QTest::addColumn<int>("materials");
        QTest::addColumn<int>("pages");
        QTest::newRow("20 entries") << 19 << 1;
        QTest::newRow("21 entries") << 20 << 2;
    }
    // The series heads the list; numbers continue across pages (page 2 starts with 21).
    void detailPages()
    {
        QFETCH(int, materials);
        QFETCH(int, pages);
        XMaterialProject world;
        for (int i = 1; i <= materials; ++i)
            world.Add(QStringLiteral("M%1").arg(i, 2, 10, QLatin1Char('0')), i);
        XProjectMaterialDetailedPrint form(world.project);
        XInfo info;
        QVERIFY(form.InitData(info));
        QCOMPARE(form.GetEntryList().size(), materials + 1);
        QCOMPARE(form.GetSumPage(), pages);
        const auto first = qav::test::RecordPage(form, 1);
        for (const QString& text : {QStringLiteral("项目物品信息表"), QStringLiteral("Harbour"), QStringLiteral("S60"),
                                    QStringLiteral("AcmeM01"), QStringLiteral("根"), QStringLiteral("√/×"), QStringLiteral("√/6000"),
                                    XLanguage::Tr(597).arg(pages).arg(1)})
            QVERIFY2(first->texts.contains(text), qPrintable(text + QStringLiteral(" in ") + first->texts.join('|')));
        if (pages == 2) {
            QCOMPARE(qav::test::PrintToPdf(form, qav::test::ScreenshotPath(QStringLiteral("project_material_detail.pdf"))), 2);
            const auto second = qav::test::RecordPage(form, 2);
            QVERIFY(second->texts.contains(QStringLiteral("21")));
            QVERIFY(second->texts.contains(QStringLiteral("AcmeM20")));
            QVERIFY(!second->texts.contains(QStringLiteral("AcmeM19")));
        }
    }

    // Prices as money (never an exponent), the bar unit by optimisation, and a material the
    // enterprise does not know: its cells stay empty.
    void detailCells()
    {
        XMaterialProject world;
        XProjectMaterialEntity* plain = world.Add(QStringLiteral("Plain"), 12.5);
        plain->SetIsOptimizeLine(false);
        XProjectMaterialEntity* optimised = world.Add(QStringLiteral("Long"), 9876543.2);
        optimised->SetIsOptimizeLine(true);
        optimised->SetDefOptimizeLength(6000);
        optimised->SetIsDef(true);
        world.Add(QStringLiteral("Gone"), 3, false);
        XProjectMaterialDetailedPrint form(world.project);
        XInfo info;
        QVERIFY(form.InitData(info));
        QMap<QString, QStringList> byName;
        for (int i = 0; i < form.GetEntryList().size(); ++i)
            byName.insert(form.EntryCells(i).at(1), form.EntryCells(i));
        QCOMPARE(byName.value(QStringLiteral("AcmePlain")).mid(2, 4),
                 (QStringList{"12.5", "米", "√/×", QString()}));
        QCOMPARE(byName.value(QStringLiteral("AcmeLong")).mid(2, 4),
                 (QStringList{"9876543.2", "根", "√/√", "√/6000"}));
        const QStringList gone = byName.value(QString());
        QCOMPARE(gone.value(2), QStringLiteral("3"));
        QCOMPARE(gone.value(3), QString());
        QVERIFY(qav::test::RecordPage(form, 1)->texts.contains(QStringLiteral("9876543.2")));
    }

    void trackingRows_data()
    {
        QTest::addColumn<int>("entries");
        QTest::newRow("8: one row") << 8;
        QTest::newRow("9: eight and one") << 9;
        QTest::newRow("10: eight and two") << 10;
    }
    // Bars left to right; the tallest has the row's full height; each row its own line.
    void trackingRows()
    {
        QFETCH(int, entries);
        QList<X_DRAW_HISTOGRAM> list;
        for (int i = 0; i < entries; ++i)
            list << Entry(QStringLiteral("Order %1").arg(i + 1), i == 2 ? 0.0 : 10.0 + i);
        XProjectMaterialPriceTrackingPrint form({{QStringLiteral("m1"), list}, {QStringLiteral("m2"), {Entry("x", 1)}}},
                                                {QStringLiteral("m1"), QStringLiteral("m2")});
        XInfo info;
        QVERIFY(form.InitData(info));
        QCOMPARE(form.GetSumPage(), 2);
        QCOMPARE(qav::test::PrintToPdf(form, qav::test::ScreenshotPath(QStringLiteral("price_tracking_%1.pdf").arg(entries))), 2);
        const auto page = qav::test::RecordPage(form, 1);
        QVERIFY(page->texts.contains(QStringLiteral("Bar 60价格追踪")));
        QVERIFY(page->texts.contains(QStringLiteral("Order 1")));
        QVERIFY(page->texts.contains(QStringLiteral("供应商:North")));
        QVERIFY2(page->texts.contains(QStringLiteral("10元")), qPrintable(page->texts.join('|')));
        const QList<QRectF> bars = Bars(*page);
        QCOMPARE(bars.size(), entries);
        const QRectF body = form.GetBodyRect();
        const double u = body.width() / 272;
        const double v = entries <= 8 ? body.height() - 50 * u : body.height() / 2 - 50 * u;
        // The dearest entry (the last) has the row's full height; the entry of price 0 none.
        QVERIFY(qAbs(bars.last().height() - v) < 1);
        QCOMPARE(bars.at(2).height(), 0.0);
        // A line is drawn from the second point of a row on, through all points so far.
        QList<int> expected;
        for (int row = 0; row * 8 < entries; ++row)
            for (int points = 2; points <= std::min(8, entries - row * 8); ++points)
                expected << points;
        QCOMPARE(LinePointCounts(*page), expected);
        // The second row's bars lie under the first row's.
        if (entries > 8)
            QVERIFY(bars.at(8).bottom() > bars.at(0).bottom() + v);
    }

    // Each price stands over the line, not under it: a price of 0 between dearer ones stands in the
    // line's V, and no black of the line shows inside the printed label (read from the PDF's word
    // boxes and its picture at 150 dpi; the labels are in the bars' blue).
    void trackingPricesStandOverTheLine()
    {
        QList<X_DRAW_HISTOGRAM> list{Entry("a", 10), Entry("b", 11), Entry("c", 0), Entry("d", 13), Entry("e", 14)};
        XProjectMaterialPriceTrackingPrint form({{QStringLiteral("m1"), list}}, {QStringLiteral("m1")});
        XInfo info;
        QVERIFY(form.InitData(info));
        const QString pdf = qav::test::ScreenshotPath(QStringLiteral("price_tracking_zero.pdf"));
        QCOMPARE(qav::test::PrintToPdf(form, pdf), 1);
        const QString png = pdf.left(pdf.size() - 4);
        qav::test::Poppler(QStringLiteral("pdftoppm"), {QStringLiteral("-png"), QStringLiteral("-r"),
                                                        QStringLiteral("150"), QStringLiteral("-singlefile"), pdf, png});
        const QImage page(png + QStringLiteral(".png"));
        QVERIFY(!page.isNull());
        const QString boxes = qav::test::Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
        const double scale = 150.0 / 72.0;
        QStringList labels;
        for (auto it = word.globalMatch(boxes); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            if (!match.captured(5).endsWith(QStringLiteral("元")))
                continue;
            labels << match.captured(5);
            const QRect box(QPoint(int(match.captured(1).toDouble() * scale), int(match.captured(2).toDouble() * scale)),
                            QPoint(int(match.captured(3).toDouble() * scale), int(match.captured(4).toDouble() * scale)));
            int black = 0;
            for (int y = box.top(); y <= box.bottom(); ++y)
                for (int x = box.left(); x <= box.right(); ++x)
                    black += qGray(page.pixel(x, y)) < 60 ? 1 : 0;
            QVERIFY2(black == 0, qPrintable(QStringLiteral("%1 black pixels of the line in the label %2")
                                                .arg(black)
                                                .arg(match.captured(5))));
        }
        labels.sort(); // pdftotext lists the words top to bottom
        QCOMPARE(labels, (QStringList{"0元", "10元", "11元", "13元", "14元"}));
    }

    // All prices 0: flat bars, every line point on the base line, no division by zero.
    void trackingAllZero()
    {
        QList<X_DRAW_HISTOGRAM> list{Entry("a", 0), Entry("b", 0), Entry("c", 0)};
        XProjectMaterialPriceTrackingPrint form({{QStringLiteral("m1"), list}}, {QStringLiteral("m1")});
        XInfo info;
        QVERIFY(form.InitData(info));
        const auto page = qav::test::RecordPage(form, 1);
        for (const QRectF& bar : Bars(*page))
            QCOMPARE(bar.height(), 0.0);
        QList<QPolygonF> lines;
        for (const auto& polygon : page->device.polygons)
            lines << polygon.points;
        for (const auto& path : page->device.paths)
            lines << path.points;
        QVERIFY(!lines.isEmpty());
        for (const QPointF& point : lines.last()) {
            QVERIFY(std::isfinite(point.y()));
            QCOMPARE(point.y(), lines.last().first().y());
        }
        for (const QString& text : page->texts)
            QVERIFY(!text.contains(QStringLiteral("nan")));
    }
};

int RunXProjectMaterialPrintsTests(int argc, char** argv)
{
    TestProjectMaterialPrints test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_project_material_prints.moc"
