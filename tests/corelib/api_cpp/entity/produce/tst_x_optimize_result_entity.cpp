// Result rows of a bar job: the sawing list, measures, laying pieces out and the pattern picture.
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include <QFontMetrics>
#include <QRegularExpression>
#include <QtTest>
#include <memory>

using namespace qav::entity::produce;
using qav::core::NULL_STRING;
using qav::core::XInfo;

namespace {
// A 6000 stock job with kerf 4 holding square-cut demand rows of 1000 (A) and 500 (B), and one
// result on new stock with the sawings A, A, A, B side by side.
struct XPatternJob
{
    XPatternJob()
    {
        job.AppendDemand(a = new XOptimizeDemandEntity(NULL_STRING, 1000, 3, 90, 90));
        job.AppendDemand(b = new XOptimizeDemandEntity(NULL_STRING, 500, 1, 90, 90));
        result = new XOptimizeResultEntity(&job, nullptr);
        result->SetAmound(2);
        for (int left : {0, 1004, 2008})
            result->AppendSawing(new XOptimizeSawingEntity(job.GetId(), QString(), a->GetId(), left));
        result->AppendSawing(new XOptimizeSawingEntity(job.GetId(), QString(), b->GetId(), 3012));
        job.SetResultList({result});
    }
    XOptimizeEntity job;
    XOptimizeDemandEntity* a;
    XOptimizeDemandEntity* b;
    XOptimizeResultEntity* result;
};

int LabelWidth(const QString& label)
{
    QFont font;
    font.setPixelSize(32); // pictures 40 high write with 0.8 of the height
    return QFontMetrics(font).horizontalAdvance(label);
}
} // namespace

class TestXOptimizeResultEntity : public QObject
{
    Q_OBJECT

private slots:
    void sawingListAndMeasures()
    {
        XPatternJob fixture;
        XOptimizeResultEntity* result = fixture.result;
        QCOMPARE(result->GetOptimizeId(), fixture.job.GetId());
        QCOMPARE(result->GetOddmentsId(), NULL_STRING);
        QCOMPARE(result->GetSawingList().at(0)->GetResultId(), result->GetId());
        QCOMPARE(result->GetSawingByIndex(0), nullptr);
        QCOMPARE(result->GetSawingByIndex(5), nullptr);
        QCOMPARE(result->GetSawingByIndex(4), result->GetSawingList().last());
        QCOMPARE(result->GetSawingByIndex(1), result->GetSawingList().first());
        QCOMPARE(result->GetLastSawing()->GetLeftTo(), 3012);
        QCOMPARE(result->GetOneNum(), 3);
        QCOMPARE(result->GetSourceMaterialLength(), 6000);
        QCOMPARE(result->GetSourceMaterialSumLength(), qint64(12000));
        QCOMPARE(result->GetDemandSumLength(), qint64(3500 * 2));
        // The leftover starts one kerf right of the last piece: 6000 - 3512 - 4.
        QCOMPARE(result->GetOddmentsLength(), 2484);

        std::unique_ptr<XOptimizeSawingEntity> last(result->DelEnd());
        QCOMPARE(last->GetLeftTo(), 3012);
        QCOMPARE(result->GetNum(), 3);
        result->SetSawingList({});
        QCOMPARE(result->GetOddmentsLength(), 6000); // no pieces: the whole bar is left
        QCOMPARE(result->GetDemandSumLength(), qint64(0));
        QCOMPARE(result->GetLastSawing(), nullptr);
        QCOMPARE(result->DelEnd(), nullptr);
    }

    // An offcut pattern measures its offcut; a row without a job answers 0 and says why.
    void offcutPatternAndMissingJob()
    {
        XOptimizeEntity job;
        auto* offcut = new XOptimizeOddmentsEntity(NULL_STRING, 2500, 1);
        job.AppendOddments(offcut);
        XOptimizeResultEntity onOffcut(&job, offcut);
        QCOMPARE(onOffcut.GetOddmentsId(), offcut->GetId());
        QCOMPARE(onOffcut.GetSourceMaterialLength(), 2500);
        QCOMPARE(onOffcut.GetOddmentsLength(), 2500);

        XOptimizeResultEntity alone(QStringLiteral("j"), NULL_STRING, 3);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("未设置父对象")));
        QCOMPARE(alone.GetSourceMaterialLength(), 0);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("未设置父对象")));
        QVERIFY(alone.GetSawingPixmap(40).isNull());
    }

    void mergedDrawingList()
    {
        XPatternJob fixture;
        int shift = -1;
        const QList<XOptimizeSawingEntity*> plain = fixture.result->GetSawingList(false, shift);
        QCOMPARE(plain.size(), 4);
        QCOMPARE(shift, -1);
        const QList<XOptimizeSawingEntity*> merged = fixture.result->GetSawingList(true, shift);
        QCOMPARE(merged.size(), 2);
        QCOMPARE(shift, 2008);
        QCOMPARE(merged.at(0)->GetMergeAmound(), 3);
        QCOMPARE(merged.at(0)->GetMergeLeftTo(), 0);
        QCOMPARE(merged.at(1)->GetMergeAmound(), 1);
        QCOMPARE(merged.at(1)->GetMergeLeftTo(), 1004);
        // A turned piece breaks the run.
        fixture.result->GetSawingList().at(1)->SetIsOverturn(true);
        QCOMPARE(fixture.result->GetSawingList(true, shift).size(), 4);
    }

    // Every piece is drawn as wide as its label; three equal pieces share one label with "*3".
    // A leftover not longer than the accepted offcut length is not drawn.
    void patternPicture()
    {
        XPatternJob fixture;
        fixture.job.SetAcceptOddmentsLength(5000);
        const QPixmap merged = fixture.result->GetSawingPixmap(40);
        QCOMPARE(merged.height(), 40);
        QCOMPARE(merged.width(), LabelWidth("90-1000*3-90") + LabelWidth("90-500-90") + 3);

        fixture.job.SetIsMergeSawing(false);
        const QPixmap plain = fixture.result->GetSawingPixmap(40);
        // The kerf gaps between the pieces are 2, 2 and 3 pixels after truncation, plus the last column.
        QCOMPARE(plain.width(), 3 * LabelWidth("90-1000-90") + LabelWidth("90-500-90") + 8);

        fixture.job.SetAcceptOddmentsLength(200); // the 2484 leftover is drawn after the pieces
        QVERIFY(fixture.result->GetSawingPixmap(40).width() > plain.width() + LabelWidth("90-2484-90") - 4);
        QVERIFY(fixture.result->GetSawingPixmap(0).isNull());
    }

    // A profile width of 0 or less gives no scale: a null picture and a log line, no division by 0.
    void pictureOfZeroWidthProfile_data()
    {
        QTest::addColumn<double>("width");
        QTest::newRow("zero") << 0.0;
        QTest::newRow("negative") << -5.0;
    }

    void pictureOfZeroWidthProfile()
    {
        QFETCH(double, width);
        XPatternJob fixture;
        fixture.job.SetLineWidth(width);
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("型材宽度")));
        QVERIFY(fixture.result->GetSawingPixmap(40).isNull());
    }

    // Pieces go onto the rest of the bar one kerf apart; a piece that runs past the end by no more
    // than the tip allowance is still taken, with the overrun as its end tip, and ends the layout.
    void layingOut_data()
    {
        QTest::addColumn<int>("stock");
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("endAngle");
        QTest::addColumn<int>("tip");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("layout"); // left_to/ignore_tip_end per row
        QTest::newRow("two fit") << 6000 << 2000 << 90.0 << 0 << 10 << "0/0 2004/0";
        QTest::newRow("count stops") << 6000 << 1000 << 90.0 << 0 << 2 << "0/0 1004/0";
        QTest::newRow("overrun within the tip") << 1000 << 1010 << 45.0 << 20 << 10 << "0/10";
        QTest::newRow("overrun beyond the tip") << 1000 << 1010 << 45.0 << 5 << 10 << "";
    }

    void layingOut()
    {
        QFETCH(int, stock);
        QFETCH(int, length);
        QFETCH(double, endAngle);
        QFETCH(int, tip);
        QFETCH(int, count);
        QFETCH(QString, layout);
        XOptimizeEntity job;
        job.SetSourceMaterialLength(stock);
        job.SetIgnoreTip(tip);
        auto* demand = new XOptimizeDemandEntity(NULL_STRING, length, 9, 90, endAngle);
        job.AppendDemand(demand);
        XOptimizeResultEntity result(&job, nullptr);
        QVector<QVector2D> outline;
        QVector<QVector2D> turned;
        QVector<QVector2D> rest;
        demand->GetPolylineVector(outline, 0, false);
        demand->GetPolylineVector(turned, 0, true);
        job.GetSourceMaterialPolylineVector(rest);
        struct XOwned
        {
            ~XOwned() { qDeleteAll(list); }
            QList<XOptimizeSawingEntity*> list;
        } owned;
        QList<XOptimizeSawingEntity*>& sawings = owned.list;
        result.RecursionSawing(demand, outline, turned, rest, count, sawings);
        QStringList rows;
        for (const XOptimizeSawingEntity* sawing : sawings) {
            rows << QStringLiteral("%1/%2").arg(sawing->GetLeftTo()).arg(sawing->GetIgnoreTipEnd());
            QCOMPARE(sawing->GetResultId(), result.GetId());
            QCOMPARE(sawing->GetLength(), double(length));
        }
        QCOMPARE(rows.join(' '), layout);
    }

    // The offcut is what the pieces and their kerfs leave of the bar. Where the last kerf runs past
    // the bar's end, that cut takes only what is left: the offcut is 0, never the overrun. The
    // pieces go onto a 6000 bar with kerf 4 one after another by the row's own placement; the print
    // value is the same figure.
    void offcutAfterTheLastKerf_data()
    {
        QTest::addColumn<QList<int>>("pieces");
        QTest::addColumn<int>("offcut");
        QTest::newRow("last kerf 4 past the end") << QList<int>{993, 972, 969, 965, 849, 840, 388} << 0;
        QTest::newRow("last kerf 1 past the end") << QList<int>{2463, 2455, 1071} << 0;
        QTest::newRow("last kerf ends at the end") << QList<int>{2998, 2994} << 0;
        QTest::newRow("room after the last kerf") << QList<int>{1000, 1000, 1000, 500} << 2484;
        QTest::newRow("one short of the last kerf") << QList<int>{2998, 2993} << 1;
    }
    void offcutAfterTheLastKerf()
    {
        QFETCH(QList<int>, pieces);
        QFETCH(int, offcut);
        XOptimizeEntity job;
        auto* result = new XOptimizeResultEntity(&job, nullptr);
        job.SetResultList({result});
        for (int length : pieces) {
            auto* demand = new XOptimizeDemandEntity(NULL_STRING, length, 1, 90, 90);
            job.AppendDemand(demand);
            QVector<QVector2D> outline;
            QVector<QVector2D> turned;
            QVector<QVector2D> rest;
            demand->GetPolylineVector(outline, 0, false);
            demand->GetPolylineVector(turned, 0, true);
            result->GetOddmentsPolylineVector(rest);
            QList<XOptimizeSawingEntity*> placed;
            result->RecursionSawing(demand, outline, turned, rest, 1, placed);
            QCOMPARE(placed.size(), 1);
            result->AppendSawingList(placed);
        }
        QCOMPARE(result->GetOddmentsLength(), offcut);
        XInfo info;
        result->GetProperty(QStringLiteral("oddmentsLength"), info);
        QCOMPARE(info.GetParam(QStringLiteral("value")).toInt(), offcut);
    }

    void printValues()
    {
        XPatternJob fixture;
        QList<qav::entity::print::XPrintWidgetEntity*> items;
        fixture.result->GetPrintPropertyList(10, items);
        QStringList keys;
        for (const auto* item : items)
            keys << item->GetEntityPropertyName() + QLatin1Char(':') + QString::number(item->GetType());
        QCOMPARE(keys.join(' '), QStringLiteral("order:1 amound:1 length:1 cuttingPlan:3 oddmentsLength:1"));
        qDeleteAll(items);
        items.clear();
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("未处理的打印模板类型")));
        fixture.result->GetPrintPropertyList(3, items);
        QVERIFY(items.isEmpty());

        const auto value = [&fixture](const char* key, bool* answered = nullptr) {
            XInfo info;
            fixture.result->GetProperty(QString::fromLatin1(key), info);
            if (answered)
                *answered = info.GetIsFunResult();
            return info.GetParam(QStringLiteral("value"));
        };
        QCOMPARE(value("order").toInt(), 1);
        QCOMPARE(value("amound").toInt(), 2);
        QCOMPARE(value("length").toInt(), 6000);
        QCOMPARE(value("oddmentsLength").toInt(), 2484);
        QVERIFY(!value("cuttingPlan").value<QPixmap>().isNull());
        bool answered = true;
        value("noSuchKey", &answered);
        QVERIFY(!answered);
    }
};

int RunXOptimizeResultEntityTests(int argc, char** argv)
{
    TestXOptimizeResultEntity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_optimize_result_entity.moc"
