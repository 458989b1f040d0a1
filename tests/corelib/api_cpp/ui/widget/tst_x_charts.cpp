// The pie, arrow, stacked bar and flow charts measured through a recording paint device; the
// spline series' owner maps and the chart template's switches.
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_ex_spline_series.h"
#include "api_cpp/ui/widget/x_flow_chart.h"
#include "api_cpp/ui/widget/x_pie_chart.h"
#include "api_cpp/ui/widget/x_stacked_chart.h"
#include "api_cpp/ui/widget/x_template_chart.h"
#include "paint/x_recording_paint_device.h"
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSignalSpy>
#include <QtCharts/QChartView>
#include <QtCharts/QLegend>
#include <QToolTip>
#include <QtTest>

using namespace qav::core;
using namespace qav::ui::custom;
using Data = XPieChart::XPieChartData;

namespace {

// Exposes the arrow drawing of the chart base.
class XArrowChart : public XBaseChart
{
public:
    using XBaseChart::DrawArrow;
};

// Builds the list through XPieChart::Append instead of filling it directly, so a repeated name is
// merged here just as it would be in the chart. The result can therefore be shorter than the pairs
// passed in.
QList<Data> Entries(const QList<QPair<QString, double>>& pairs)
{
    QList<Data> data;
    for (const auto& pair : pairs)
        XPieChart::Append(data, pair.first, pair.second);
    return data;
}

// Draws a pie chart with the defaults of a new chart widget.
void DrawPie(XRecordingPaintDevice& device, const QRect& rect, const QString& title, const QList<Data>& data,
             bool scalePosition)
{
    // The painter lives only inside this function. Its destructor ends the painting, so callers
    // can read the device, or clear it and draw again, as soon as the call returns.
    QPainter painter(&device);
    XPieChart::Draw(painter, rect, title, data, {}, true, scalePosition, 20, -40, 40, QFont(), Qt::black,
                    QFont(), Qt::black);
}

// Reduces the recorded lines to their geometry, in drawing order, so that a whole arrow can be
// compared with one expected list.
QList<QLineF> Lines(const XRecordingPaintDevice& device)
{
    QList<QLineF> lines;
    for (const auto& line : device.lines)
        lines.append(line.line);
    return lines;
}

} // namespace

// Lets QVariant hold the command type, which QSignalSpy needs to record the argument of
// SendCommand. The macro has to stand outside any namespace and before the first use of the type
// as a metatype.
Q_DECLARE_METATYPE(qav::core::XCommandType)

class TestXCharts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and every data row. The language is a static
    // value that the flow chart test sets to 1 and leaves there, so without this reset later tests
    // would depend on the run order.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void pieEntriesAppendAndShare()
    {
        // Names are merged case-sensitively: the two "A" entries add up to 1 + 3 = 4 in the first
        // place, while "a" stays an entry of its own.
        QList<Data> data = Entries({{"A", 1}, {"a", 2}, {"A", 3}});
        QCOMPARE(data.size(), 2);
        QCOMPARE(data.at(0).value, 4.0);
        XPieChart chart;
        chart.SetData(Entries({{"x", 0.001}, {"y", 0.003}}));
        QCOMPARE(chart.GetData().at(1).ratio, 0.0); // a total of 0.004 leaves the ratios
        // The total is now 0.01, enough for ratios to be computed: 0.005 / 0.01 = 0.5. Together
        // with the case above this places the limit somewhere between 0.004 and 0.01.
        chart.SetData(Entries({{"x", 0.005}, {"y", 0.005}}));
        QCOMPARE(chart.GetData().at(1).ratio, 0.5);
        // Five entries share three colours, so the list wraps round: the fourth entry takes colour
        // 3 % 3 = 0, red, and the fifth takes green.
        QList<Data> five = Entries({{"a", 1}, {"b", 1}, {"c", 1}, {"d", 1}, {"e", 1}});
        chart.SetData(five, {Qt::red, Qt::green, Qt::blue});
        QList<QColor> colors;
        for (const Data& entry : chart.GetData())
            colors.append(entry.color);
        QCOMPARE(colors, (QList<QColor>{Qt::red, Qt::green, Qt::blue, Qt::red, Qt::green}));
        QCOMPARE(chart.GetTotal(), 5.0);
    }

    void pieDrawsSquareInsetPieAndLabels()
    {
        XRecordingPaintDevice device(400, 300);
        XPieChart chart;
        chart.SetData(Entries({{"A", 12.5}, {"B", 12.5}}));
        DrawPie(device, QRect(0, 0, 400, 300), QString(), chart.GetData(), false);
        QCOMPARE(device.pies.size(), 2);
        // A centred square inset by rectDev, shrunk where the labels need room beside it.
        const QRectF square = device.pies.at(0).rect;
        QCOMPARE(square.width(), square.height());
        // The upper bound is the device height less an inset of 40 on both sides, 300 - 2 * 40 =
        // 220. The lower bound leaves the labels up to 40 of that width, since their size depends
        // on the font in use.
        QVERIFY2(square.width() <= 220 && square.width() >= 180, qPrintable(QString::number(square.width())));
        QCOMPARE(square.center(), QPointF(200, 150));
        // Each entry is half of the total 25, so the first slice starts at 0 degrees and spans 0.5
        // * 360 = 180.
        QCOMPARE(device.pies.at(0).startDegrees, 0.0);
        QCOMPARE(device.pies.at(0).spanDegrees, 180.0);
        QCOMPARE(device.Texts(), (QStringList{"A:12.5(50%)", "B:12.5(50%)"}));

        // With the scale-position flag the percentage is drawn inside the slice, on its own.
        device.Clear();
        DrawPie(device, QRect(0, 0, 400, 300), QString(), chart.GetData(), true);
        QCOMPARE(device.Texts(), (QStringList{"A:12.5", "50%", "B:12.5", "50%"}));
    }

    void pieSingleEntryLabelSitsLeftAndSummaryBelow()
    {
        // A single entry takes the full circle, so its middle angle is 360 / 2 = 180 degrees,
        // which decides the side its label is placed on.
        XRecordingPaintDevice device(400, 300);
        XPieChart chart;
        chart.SetData(Entries({{"Only", 8}}));
        DrawPie(device, QRect(0, 0, 400, 300), QStringLiteral("Sum"), chart.GetData(), false);
        QCOMPARE(device.pies.size(), 1);
        QCOMPARE(device.pies.first().spanDegrees, 360.0);
        // Middle angle 180: the label stands left of the pie, ending textDev before its rim, level
        // with its centre.
        const QRectF pie = device.pies.first().rect;
        const auto* label = device.FindText(QStringLiteral("Only:8(100%)"));
        QVERIFY(label);
        // The metrics are made for the recording device, so that they use its resolution and match
        // the text drawn on it.
        const QFontMetrics metrics(QFont(), &device);
        const int width = metrics.horizontalAdvance(label->text);
        // The recorded position is taken as the left end of the text's baseline. Subtracting the
        // ascent gives the top of the text, and adding half the height gives its middle. One pixel
        // of tolerance absorbs rounding.
        QVERIFY(qAbs(label->position.y() - metrics.ascent() + metrics.height() / 2.0 - pie.center().y()) <= 1);
        QVERIFY(qAbs(label->position.x() + width - (pie.left() - 20)) <= 1);
        const auto* summary = device.FindText(QStringLiteral("Sum:8"));
        QVERIFY(summary);
        QVERIFY(summary->position.y() > pie.bottom());

        // An empty list draws no slice and no label; the summary line still shows 0.
        device.Clear();
        DrawPie(device, QRect(0, 0, 400, 300), QStringLiteral("Sum"), {}, false);
        QCOMPARE(device.pies.size(), 0);
        QCOMPARE(device.Texts(), QStringList{"Sum:0"});
    }

    // Supplies the rows for the test of the same name, which runs once per row. The direction
    // numbers are cast to XChartDirection there: in these rows 1 leaves or arrives horizontally, 2
    // vertically, 0 draws straight to the end, and 3 is a value for which nothing is drawn.
    void arrowsFollowTheirDirections_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QList<QLineF>>("segments");
        QTest::addColumn<bool>("head");
        QTest::newRow("horizontal, vertical") << 1 << 2 << QLineF(10, 10, 50, 40)
                                              << QList<QLineF>{{10, 10, 50, 10}, {50, 10, 50, 40}} << true;
        // Two vertical ends need a crossbar between them. It lies at half the height, 20 / 2 = 10,
        // which gives three segments instead of two.
        QTest::newRow("vertical, vertical") << 2 << 2 << QLineF(0, 0, 40, 20)
                                            << QList<QLineF>{{0, 0, 0, 10}, {0, 10, 40, 10}, {40, 10, 40, 20}} << true;
        QTest::newRow("direct") << 0 << 0 << QLineF(0, 0, 30, 40) << QList<QLineF>{{0, 0, 30, 40}} << true;
        // Start and end share the same y, so the closing vertical segment runs from (50, 10) to
        // (50, 10). It is still drawn, but it has no direction for a head to point in, so no
        // polygon is expected.
        QTest::newRow("zero-length last segment") << 1 << 2 << QLineF(10, 10, 50, 10)
                                                  << QList<QLineF>{{10, 10, 50, 10}, {50, 10, 50, 10}} << false;
        QTest::newRow("ends coincide") << 0 << 0 << QLineF(5, 5, 5, 5) << QList<QLineF>{} << false;
        QTest::newRow("unknown direction") << 3 << 0 << QLineF(0, 0, 30, 40) << QList<QLineF>{} << false;
    }
    void arrowsFollowTheirDirections()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QLineF, line);
        QFETCH(QList<QLineF>, segments);
        QFETCH(bool, head);
        XRecordingPaintDevice device(100, 100);
        XArrowChart chart;
        QPainter painter(&device);
        const QPen pen(Qt::magenta, 3);
        painter.setPen(pen);
        chart.DrawArrow(painter, Qt::blue, 10, line, XBaseChart::XChartDirection(start),
                        XBaseChart::XChartDirection(end));
        QCOMPARE(painter.pen(), pen); // the painter's pen and brush come back
        QCOMPARE(painter.brush(), QBrush());
        // The painter is ended only after its pen and brush were compared, because an inactive
        // painter no longer reports them.
        painter.end();
        QCOMPARE(Lines(device), segments);
        QCOMPARE(device.polygons.size(), head ? 1 : 0);
        if (head) {
            const QPolygonF triangle = device.polygons.first().points;
            QCOMPARE(triangle.at(0), line.p2()); // the tip on the end point
            QCOMPARE(device.polygons.first().brush.color(), QColor(Qt::blue));
            // Points 1 and 2 form the base of the head. For the size 10 passed in, the base is 10
            // wide and its centre lies 10 behind the tip. The check works on lengths, so it also
            // holds for the slanted "direct" row, and the tolerance covers floating-point error
            // there.
            const QLineF base(triangle.at(1), triangle.at(2));
            QVERIFY(qAbs(base.length() - 10) < 1e-3);
            QVERIFY(qAbs(QLineF(line.p2(), base.center()).length() - 10) < 1e-3);
        }
    }

    void stackedBarsStandOnTheBaseLine()
    {
        const QList<X_DRAW_HISTOGRAM> bars{
            X_DRAW_HISTOGRAM("first", "caption", "元", {{"k1", {{"i1", 20}, {"i2", 10}}}, {"k2", {{"i3", 20}}}}, {}),
            X_DRAW_HISTOGRAM("second", "caption", "元", {{"k1", {{"i1", 100}}}}, {})};
        XRecordingPaintDevice device(340, 450);
        QPainter painter(&device);
        XStackedChart::Draw(painter, QRect(0, 0, 340, 450), bars, {Qt::red}, true, false);
        painter.end();
        // One rectangle is drawn per segment, not per item: i1 and i2 of k1 form a single block of
        // 20 + 10 = 30. Two segments in the first bar and one in the second make three.
        QCOMPARE(device.rects.size(), 3);
        // a = 20, B = 340, base line at 390; the scale is the larger total, 100.
        QCOMPARE(device.rects.at(0).rect, QRectF(20, 390 - 102, 20, 102));
        // The second segment stands on top of the first. Its height is 20 / 100 * 340 = 68, so its
        // top lies 102 + 68 = 170 above the base line.
        QCOMPARE(device.rects.at(1).rect, QRectF(20, 390 - 170, 20, 68));
        QCOMPARE(device.rects.at(2).rect, QRectF(60, 50, 20, 340));
        QVERIFY(device.Texts().contains(QStringLiteral("k1：30元")));
        QVERIFY(device.Texts().contains(QStringLiteral("caption：50元")));
        QVERIFY(device.Texts().contains(QStringLiteral("second")));
        // One colour for two segments repeats instead of reading past the list.
        QCOMPARE(device.rects.at(1).brush.color(), QColor(Qt::red));

        // The device keeps collecting until it is cleared, so the indexes below count from the
        // second drawing only. This time both flags are reversed and the colour list is empty.
        device.Clear();
        painter.begin(&device);
        XStackedChart::Draw(painter, QRect(0, 0, 340, 450), bars, {}, false, true);
        painter.end();
        QCOMPARE(device.rects.at(0).brush.color(), QColor(Qt::gray)); // no colours: grey
        QCOMPARE(device.paths.size(), 1);                             // the line over two bar tops
        // The line passes through the middle of each bar's top edge: x is 20 + 10 = 30 and 60 + 10
        // = 70, and y is the top of the whole stack, 170 above the base line for the first bar and
        // 340 for the second.
        QCOMPARE(device.paths.first().points, QPolygonF(QVector<QPointF>{{30, 390 - 170}, {70, 50}}));
        // The list is searched for a complete text, so "k1：30元" would not satisfy this. With the
        // first flag off, the amount has to stand alone without the segment's name.
        QVERIFY(device.Texts().contains(QStringLiteral("30元")));

        // Amounts are money texts: an unpaid rest of less than a cent below zero shows "0", not "-0".
        device.Clear();
        painter.begin(&device);
        XStackedChart::Draw(painter, QRect(0, 0, 340, 450),
                            {X_DRAW_HISTOGRAM("owed", "caption", "元", {{"k", {{"i", -0.001}}}}, {})}, {}, true, false);
        painter.end();
        QVERIFY2(device.Texts().contains(QStringLiteral("k：0元")), qPrintable(device.Texts().join('|')));
        QVERIFY(device.Texts().contains(QStringLiteral("caption：0元")));
    }

    // A segment below 0 (paid ahead: 150 in, nothing owed) keeps its text but has no bar, and the
    // scale is the tallest drawn bar, so the paid 150 fills the plot and nothing leaves the chart.
    void stackedSegmentBelowZeroHasNoBar()
    {
        const QList<X_DRAW_HISTOGRAM> bars{
            X_DRAW_HISTOGRAM("ahead", "caption", "元", {{"k1", {{"i", 150}}}, {"k2", {{"i", -150}}}}, {}),
            X_DRAW_HISTOGRAM("owed", "caption", "元", {{"k1", {{"i", 50}}}, {"k2", {{"i", 50}}}}, {})};
        XRecordingPaintDevice device(340, 450);
        QPainter painter(&device);
        XStackedChart::Draw(painter, QRect(0, 0, 340, 450), bars, {Qt::green, Qt::red}, true, false);
        painter.end();
        // Rectangles without height are left out, so the test accepts both a chart that skips a
        // negative segment and one that draws it as an empty rectangle.
        QList<QRectF> drawn;
        for (const auto& rect : device.rects)
            if (rect.rect.height() > 0)
                drawn << rect.rect;
        // Plot 340 on the base line 390: the paid 150 full height, the second bar a third each.
        QCOMPARE(drawn, (QList<QRectF>{QRectF(20, 50, 20, 340), QRectF(60, 390 - 340.0 / 3, 20, 340.0 / 3),
                                       QRectF(60, 390 - 680.0 / 3, 20, 340.0 / 3)}));
        // The captions show the net total of each bar, 150 - 150 = 0 and 50 + 50 = 100, even
        // though the drawn height of the first bar ignores the negative part.
        for (const char* text : {"k2：-150元", "caption：0元", "caption：100元"})
            QVERIFY2(device.Texts().contains(QString::fromUtf8(text)), text);
        for (const auto& text : device.texts)
            QVERIFY2(QRectF(0, 0, 340, 450).contains(text.position), qPrintable(text.text));
        // The rectangle the chart reports for the negative segment, bar 0 and segment 1, must be
        // empty as well, in line with what was drawn.
        QCOMPARE(XStackedChart::GetSegmentRect(QSize(340, 450), bars, 0, 1).height(), 0.0);
    }

    void stackedChartHitsSegments()
    {
        // The total is 40, so on a plot height of 340 k1 takes 10 / 40 * 340 = 85, from y 305 to
        // 390, and k2 takes the 255 above it, from 50 to 305. The first two double clicks, at y
        // 380 and 100, fall into k1 and k2. The third, at x 5, is beside the bar and must send
        // nothing.
        XStackedChart chart({X_DRAW_HISTOGRAM("bar", "c", "", {{"k1", {{"i", 10}}}, {"k2", {{"j", 30}}}}, {})});
        chart.resize(340, 450);
        QSignalSpy jumps(&chart, &XStackedChart::SendPageJump);
        QTest::mouseDClick(&chart, Qt::LeftButton, {}, QPoint(30, 380));
        QTest::mouseDClick(&chart, Qt::LeftButton, {}, QPoint(30, 100));
        QTest::mouseDClick(&chart, Qt::LeftButton, {}, QPoint(5, 380));
        QCOMPARE(jumps.count(), 2);
        QCOMPARE(jumps.at(0).at(0).toString(), QStringLiteral("k1"));
        QCOMPARE(jumps.at(1).at(0).toString(), QStringLiteral("k2"));

        // Hovering a segment lists its items, each line ending in a newline.
        chart.show();
        // QToolTip::text() is empty unless a tip is visible, so the chart has to be on screen
        // before the hover is simulated.
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QMouseEvent move(QEvent::MouseMove, QPoint(30, 100), chart.mapToGlobal(QPoint(30, 100)), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&chart, &move);
        QCOMPARE(QToolTip::text(), QStringLiteral("j:30\n"));
    }

    void flowChartButtonsSendTheirCommands()
    {
        // The name must be spelled as in the signal's signature, and the registration must come
        // before the spy is created, because the spy looks up the argument types in its
        // constructor.
        qRegisterMetaType<qav::core::XCommandType>("qav::core::XCommandType");
        XFlowChart chart;
        QVERIFY(!chart.GetGroupBox());
        chart.resize(1200, 700);
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QSignalSpy commands(&chart, &XFlowChart::SendCommand);
        // The buttons are reached through their grid cells, so moving a row or column in the
        // chart's layout breaks this test. The cast gives null if the cell holds something other
        // than a push button.
        auto* settle = qobject_cast<QPushButton*>(chart.GetGridLayout()->itemAtPosition(8, 4)->widget());
        QVERIFY(settle);
        QTest::mouseClick(settle, Qt::LeftButton);
        QCOMPARE(commands.count(), 1);
        QCOMPARE(commands.first().first().toInt(), 8);
        // This cell holds a widget that sends no command, so the count stays at the one click
        // before.
        QTest::mouseClick(chart.GetGridLayout()->itemAtPosition(1, 0)->widget(), Qt::LeftButton);
        QCOMPARE(commands.count(), 1);
        // The language is switched before the second chart is built, and a title is passed this
        // time. The title is what makes the group box appear, since the first chart has none.
        XLanguage::LANGUAGE_TYPE = 1;
        XFlowChart english(QStringLiteral("Flow"));
        QVERIFY(english.GetGroupBox());
        QCOMPARE(qobject_cast<QLabel*>(english.GetGridLayout()->itemAtPosition(0, 2)->widget())->text(),
                 QStringLiteral("待办阶段"));

        // Fourteen arrows, each ending on the top centre of its target cell.
        XRecordingPaintDevice device(1200, 700);
        // The empty render flags leave out the window background and the child widgets, so the
        // device records only what the chart itself paints, namely its arrows.
        chart.render(&device, QPoint(), QRegion(), {});
        QCOMPARE(device.polygons.size(), 14);
        const QRect target = chart.GetGridLayout()->itemAtPosition(8, 4)->widget()->geometry();
        // The expected centre uses integer division, so for an odd width it is rounded down to a
        // whole pixel. The last polygon recorded is the arrow into cell (8, 4), which makes this
        // check depend on the drawing order.
        QCOMPARE(device.polygons.last().points.at(0), QPointF(target.x() + target.width() / 2, target.y()));
        QCOMPARE(device.polygons.last().brush.color(), QColor(139, 0, 0));
    }

    void splineSeriesKeepsOwnerMaps()
    {
        XExSplineSeries series;
        QVERIFY(series.GetParamMap().isEmpty() && series.GetDataMap().isEmpty());
        QCOMPARE(series.count(), 0);
        // The getters must return references to the stored maps. If they returned copies, the
        // inserted values would be lost and the reads below would find nothing.
        series.GetParamMap().insert("material", "m-1");
        series.GetDataMap().insert(1.5, 3.0);
        QCOMPARE(series.GetParamMap().value("material").toString(), QStringLiteral("m-1"));
        QCOMPARE(series.GetDataMap().value(1.5), 3.0);
    }

    void templateChartSwitchesAllCharts()
    {
        QWidget window;
        // Saved before the chart is created, because the chart can recolour the window it sits in.
        // Building it alone must leave the window colour as it was.
        const QPalette original = window.palette();
        // The window is the parent and deletes the chart with itself, so the test does not delete
        // it.
        auto* charts = new XTemplateChart(&window);
        QCOMPARE(charts->GetCharts().size(), 6);
        QCOMPARE(window.palette().color(QPalette::Window), original.color(QPalette::Window));
        QVERIFY(charts->GetAntialiasBox()->isChecked());
        QVERIFY(charts->GetCharts().first()->renderHints() & QPainter::Antialiasing);
        for (auto* view : charts->GetCharts())
            QVERIFY(!view->chart()->legend()->isVisible());
        // Within each list the y values may stay equal but must not fall. Starting at 1 gives
        // every point a predecessor and passes over lists with fewer than two points.
        for (const auto& list : charts->GetDataTable()) {
            for (int j = 1; j < list.size(); ++j)
                QVERIFY(list.at(j).first.y() >= list.at(j - 1).first.y());
        }

        // Changing the index triggers the switch. One choice has to reach the window's palette as
        // well as the theme of every chart, so both are checked.
        charts->GetThemeBox()->setCurrentIndex(2); // Dark
        QCOMPARE(window.palette().color(QPalette::Window), QColor(0x121218));
        QCOMPARE(window.palette().color(QPalette::WindowText), QColor(0xd6d6d6));
        for (auto* view : charts->GetCharts())
            QCOMPARE(view->chart()->theme(), QtCharts::QChart::ChartThemeDark);
        // A single choice does two things here: it shows the legends that were hidden at the start
        // and moves them to the bottom.
        charts->GetLegendBox()->setCurrentIndex(2); // bottom
        for (auto* view : charts->GetCharts()) {
            QVERIFY(view->chart()->legend()->isVisible());
            QCOMPARE(view->chart()->legend()->alignment(), Qt::AlignBottom);
        }
        // Clearing the box must remove the render hint again. The last chart is checked here and
        // the first one above, so a switch that reached only the first chart would be noticed.
        charts->GetAntialiasBox()->setChecked(false);
        QVERIFY(!(charts->GetCharts().last()->renderHints() & QPainter::Antialiasing));
    }
};

// Called from the main function of the executable, which must already have created the
// QApplication these widgets need. The return value is the number of failed tests, which the
// caller adds to its total.
int RunXChartsTests(int argc, char** argv)
{
    TestXCharts test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_charts.moc"
