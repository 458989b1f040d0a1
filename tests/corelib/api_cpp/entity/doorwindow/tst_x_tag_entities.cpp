// Dimension tags (line, radius, angle) and the text texture they are labelled with: geometry,
// labels, handles, snapping and the faults of the angle arc and of placed line tags.
#include "api_cpp/entity/doorwindow/x_tag_angle_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_cpp/other/x_catch_data.h"
#include "tst_draw_support.h"
#include <QtTest>
#include <cmath>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using qav::test::Near;
using qav::test::Text;
using qav::test::XItems;

namespace {

// The label a tag drew, recognised by comparing its picture with the picture of a known text.
bool DrewLabel(const XItems& items, const XOpenglParam& param, const QString& text, const QColor& color)
{
    // A label is expected as two textures with the same picture. This check also keeps the
    // indexing below in range when nothing was drawn.
    if (items.textures.size() < 2)
        return false;
    // The expected picture uses the font of the parameters and a fully transparent background.
    // Images are compared pixel by pixel, so a different text, colour or alpha value counts as no
    // label.
    const XOpenglTexturesItem expected(text, param.tagFont, color, QColor(0, 0, 0, 0), nullptr);
    return items.textures[0]->GetImage() == expected.GetImage() &&
           items.textures[1]->GetImage() == expected.GetImage();
}

const XOpenglVerticesItem* LastOfMode(const XItems& items, XOpenGLDrawMode mode)
{
    const XOpenglVerticesItem* found = nullptr;
    for (const XOpenglVerticesItem* item : items.vertices)
        if (item->GetMode() == mode)
            found = item;
    return found;
}

// Draws tags into plain lists of vertex and texture items and checks the numbers in them, so the
// geometry is tested without looking at a screen. A test sets up a tag and an XOpenglParam, lets
// the tag fill an XItems, then reads items by position. Those positions depend on the arrow style:
// cones add separate items, while ticks only add points to the line item. Labels are checked
// through DrewLabel, which renders the expected text again and compares pictures. A fresh XItems
// is used for each successful drawing, so that the counts belong to one call.
class TestXTagEntities : public QObject
{
    Q_OBJECT

private slots:
    // The picture of a text: 128 high, a power of two wide covering the text, background filled,
    // text centred in its colour.
    void textTexture()
    {
        QFont font(QStringLiteral("Arial"));
        const XOpenglTexturesItem item(QStringLiteral("1234.5"), font, Qt::red, Qt::white, nullptr);
        QCOMPARE(item.GetImageHeight(), 128);
        const int w = item.GetImageWidth();
        // A power of two has a single bit set, so w & (w - 1) is 0: 256 & 255 gives 0, while 192 &
        // 191 gives 128.
        QVERIFY2(w >= 128 && (w & (w - 1)) == 0, qPrintable(QString::number(w)));
        const QImage image = item.GetImage();
        QCOMPARE(image.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(image.pixelColor(w - 1, 127), QColor(Qt::white));
        // The start values are crossed over, so if no text pixel is found, right stays at -1 and
        // the check right > left fails.
        int left = w, right = -1;
        // Finds the first and last column that hold clearly red pixels. White also has a high red
        // value, so the low green value is what separates text from background.
        for (int x = 0; x < w; ++x)
            for (int y = 0; y < 128; ++y)
                if (image.pixelColor(x, y).red() > 200 && image.pixelColor(x, y).green() < 80) {
                    left = qMin(left, x);
                    right = qMax(right, x);
                }
        QVERIFY(right > left);
        // Centring is allowed to be off by a sixteenth of the width, 16 pixels at 256, because
        // glyphs have uneven space on their sides.
        QVERIFY2(qAbs((left + right) / 2 - w / 2) <= w / 16, qPrintable(QStringLiteral("%1..%2").arg(left).arg(right)));
        // A longer text never gets a narrower picture; an empty one gets none.
        const XOpenglTexturesItem longer(QStringLiteral("1234567890.25"), font, Qt::red, Qt::white, nullptr);
        QVERIFY(longer.GetImageWidth() >= w);
        QVERIFY(XOpenglTexturesItem(QString(), font, Qt::red, Qt::white, nullptr).GetImage().isNull());
    }

    // ---- line tag

    void lineBounds_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector3D>("base");
        QTest::addColumn<QVector2D>("end");
        QTest::addColumn<double>("o");
        QTest::addColumn<QVector3D>("min");
        QTest::addColumn<QVector3D>("max");
        // The measured span from -1200 to 0 grows by 12.5 at both ends. The top is the offset 300
        // plus a gap of 10 plus 100 for the text, which makes 410.
        QTest::newRow("horizontal leftwards") << 0 << QVector3D(0, 0, 0) << QVector2D(-1200, 0) << 300.0
                                              << QVector3D(-1212.5f, 0, 0) << QVector3D(12.5f, 410, 0);
        // The same tag moved by its base point: -1212.5 + 100 is -1112.5 and 410 + 50 is 460. The
        // end passed to SetEndPoint is relative to the base, so it stays the same as in the row
        // above.
        QTest::newRow("placed away from the origin") << 0 << QVector3D(100, 50, 0) << QVector2D(-1200, 0) << 300.0
                                                     << QVector3D(-1112.5f, 50, 0) << QVector3D(112.5f, 460, 0);
        // Text box left of the dimension line (x from -100 - 10 - 100); ticks reach 12.5 past its ends.
        QTest::newRow("vertical") << 1 << QVector3D(0, 0, 0) << QVector2D(0, 500) << -100.0
                                  << QVector3D(-210, -12.5f, 0) << QVector3D(0, 512.5f, 0);
    }
    void lineBounds()
    {
        QFETCH(int, type);
        QFETCH(QVector3D, base);
        QFETCH(QVector2D, end);
        QFETCH(double, o);
        QFETCH(QVector3D, min);
        QFETCH(QVector3D, max);
        XTagLineEntity tag(QStringLiteral("wt"), base, XTagLineType(type));
        tag.SetEndPoint(end);
        tag.SetO(o);
        XOpenglParam param;
        QVector3D lo, hi;
        XInfo info;
        QVERIFY(tag.GetOpenglMinAndMax(&param, lo, hi, info));
        QVERIFY2(Near(lo, min) && Near(hi, max), qPrintable(Text(lo) + Text(hi)));
    }

    // The second extension line starts 20 off the measured point and passes the dimension line by 25;
    // aligned tags are offset to the right of their direction.
    void lineDrawing()
    {
        XOpenglParam param;
        XTagLineEntity horizontal(QStringLiteral("wt"), QVector3D(0, 0, 0), XTLT_HORIZONTAL);
        // The end is higher than the dimension line at 300, so the second extension line runs
        // downwards: it starts at 500 - 20 = 480 and stops at 300 - 25 = 275.
        horizontal.SetEndPoint(QVector2D(1000, 500));
        horizontal.SetO(300);
        XItems items;
        XInfo info;
        QVERIFY(horizontal.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        // points, two cones (side and base each), the lines
        QCOMPARE(items.vertices.size(), 6);
        // The first item holds the two measured points themselves, not moved by the offset.
        QCOMPARE(items.vertices[0]->GetVerticesListByVector3D(), (QVector<QVector3D>{{0, 0, 0}, {1000, 500, 0}}));
        const QVector<QVector3D> lines = items.vertices.last()->GetVerticesListByVector3D();
        // Six points are three segments: two extension lines and then the dimension line, which
        // takes the last two points.
        QCOMPARE(lines.size(), 6);
        QVERIFY2(Near(lines[2], {1000, 480, 0}) && Near(lines[3], {1000, 275, 0}), qPrintable(Text(lines[2]) + Text(lines[3])));
        QVERIFY(Near(lines[4], {0, 300, 0}) && Near(lines[5], {1000, 300, 0}));
        // A horizontal tag measures x only, so the height difference of 500 does not enter the
        // label.
        QVERIFY(DrewLabel(items, param, QStringLiteral("1000"), param.tagTextColor));

        // The tag points along +x, so its right side is -y and the offset of 200 puts the
        // dimension line at y -200.
        XTagLineEntity aligned(QStringLiteral("wt"), QVector3D(0, 0, 0), QVector2D(1000, 0), 200);
        param.tagArrowStyle = 1;
        XItems ticks;
        QVERIFY(aligned.GetOpenglVerticesAndTexturesList(&param, ticks.vertices, ticks.textures, info));
        QCOMPARE(ticks.vertices.size(), 2); // no cones with ticks
        const QVector<QVector3D> seg = ticks.vertices.last()->GetVerticesListByVector3D();
        // Ticks are part of the line item: two extension lines, the dimension line and two ticks
        // are five segments, hence ten points.
        QCOMPARE(seg.size(), 10);
        // The first extension line ends 20 beyond the dimension line, at -200 - 20.
        QVERIFY2(Near(seg[1], {0, -220, 0}), qPrintable(Text(seg[1])));
        QVERIFY(Near(seg[4], {0, -200, 0}) && Near(seg[5], {1000, -200, 0}));
    }

    void lineLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QVector2D>("end");
        QTest::addColumn<QString>("label");
        // Only x counts for a horizontal tag, so the 80 is ignored. With two decimals allowed the
        // trailing zero is dropped: 1234.5 and not 1234.50.
        QTest::newRow("two decimals kept short") << 0 << QVector2D(1234.5f, 80) << "1234.5";
        // A vertical tag ignores the 7 and shows the size of -1200 without its sign.
        QTest::newRow("whole number") << 1 << QVector2D(7, -1200) << "1200";
        // An aligned tag measures the straight distance: the root of 300² + 400² is 500.
        QTest::newRow("aligned") << 2 << QVector2D(300, 400) << "500";
        QTest::newRow("unsupported type") << 5 << QVector2D(300, 400) << "0";
    }
    void lineLabels()
    {
        QFETCH(int, type);
        QFETCH(QVector2D, end);
        QFETCH(QString, label);
        // The cast lets the number 5 through although it is no supported type, and the tag then
        // has to draw a label of 0 instead of failing.
        XTagLineEntity tag(QStringLiteral("wt"), QVector3D(0, 0, 0), XTagLineType(type));
        tag.SetEndPoint(end);
        XOpenglParam param;
        param.tagDecimals = 2;
        XItems items;
        XInfo info;
        QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        QVERIFY(DrewLabel(items, param, label, param.tagTextColor));
    }

    void lineLength()
    {
        XTagLineEntity aligned(QStringLiteral("wt"), QVector3D(0, 0, 0), XTLT_ALIGNED);
        // No end point was set before, so there is no direction to keep and the length is laid
        // along x.
        aligned.SetLength(500);
        QCOMPARE(aligned.GetEndPoint(), QVector2D(500, 0));
        XTagLineEntity horizontal;
        // A tag built without arguments behaves as a horizontal one. The sign of the length is
        // kept in Vx as the direction, while GetLength gives the size.
        horizontal.SetLength(-500);
        QCOMPARE(horizontal.GetVx(), -500.0);
        QCOMPARE(horizontal.GetLength(), 500.0);
        XTagLineEntity odd(QStringLiteral("wt"), QVector3D(0, 0, 0), XTagLineType(5));
        odd.SetEndPoint(QVector2D(3, 4));
        // For an unsupported type the length can be neither set nor read: the end point stays at
        // (3, 4), and the length is 0 instead of 5.
        odd.SetLength(9);
        QCOMPARE(odd.GetEndPoint(), QVector2D(3, 4));
        QCOMPARE(odd.GetLength(), 0.0);
    }

    // A tag placed away from the origin catches where it is drawn and answers world coordinates;
    // only aligned tags answer at all.
    void lineSnapIsPlaced()
    {
        // This constructor takes the end in world coordinates, unlike SetEndPoint, which takes it
        // relative to the base. The tag therefore runs 1000 along +x, and its dimension line
        // starts 200 below the base, at y 800.
        XTagLineEntity aligned(QStringLiteral("wt"), QVector3D(2000, 1000, 0), QVector2D(3000, 1000), 200);
        const QVector3D p1(2000, 800, 0); // start of the dimension line, placed
        XOpenglParam param = qav::test::PickAt(p1);
        XCatchData data;
        QVERIFY(aligned.GetCatchData(&param, &data));
        QVERIFY2(Near(data.point, p1), qPrintable(Text(data.point)));
        QCOMPARE(data.title, 730);
        // Where the unplaced point would lie, nothing is caught.
        XOpenglParam local = qav::test::PickAt(QVector3D(0, -200, 0));
        // The pick above is at (0, -200, 0), the start of the dimension line before the base point
        // (2000, 1000, 0) is added. Catching there would mean that the placement was left out.
        XCatchData none;
        QVERIFY(!aligned.GetCatchData(&local, &none));
        XTagLineEntity horizontal(QStringLiteral("wt"), QVector3D(0, 0, 0), XTLT_HORIZONTAL);
        horizontal.SetEndPoint(QVector2D(1000, 0));
        // The pick lies exactly on the start of the horizontal tag, so the refusal comes from the
        // type and not from the distance.
        XOpenglParam atOrigin = qav::test::PickAt(QVector3D(0, 0, 0));
        QVERIFY(!horizontal.GetCatchData(&atOrigin, &none));
    }

    // A hidden tag drawn on request is faded in both colours; a highlighted one changes only its lines.
    void hiddenAndHighlighted()
    {
        XTagLineEntity tag(QStringLiteral("wt"), QVector3D(0, 0, 0), XTLT_HORIZONTAL);
        tag.SetEndPoint(QVector2D(1000, 0));
        // An amount of 0 is what makes the tag hidden. The default parameters still draw hidden
        // entities, only faded.
        tag.SetAmound(0);
        XOpenglParam param;
        param.tagTextColor = Qt::blue;
        XItems faded;
        XInfo info;
        QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, faded.vertices, faded.textures, info));
        QCOMPARE(faded.vertices[0]->GetColor().alpha(), 10);
        // The expected label needs the same alpha of 10, because the pictures are compared
        // including transparency.
        QColor text = Qt::blue;
        text.setAlpha(10);
        QVERIFY(DrewLabel(faded, param, QStringLiteral("1000"), text));
        param.isShowHidden = false;
        XItems none;
        // Drawing nothing for a hidden tag still counts as success, so callers must not take true
        // to mean that items were added.
        QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, none.vertices, none.textures, info));
        QVERIFY(none.vertices.isEmpty() && none.textures.isEmpty());
        // The tag is made visible again so that the highlight is tested without fading.
        tag.SetAmound(1);
        param.isHighlight = true;
        XItems lit;
        QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, lit.vertices, lit.textures, info));
        QCOMPARE(lit.vertices.last()->GetColor(), param.highlightColor);
        QCOMPARE(lit.vertices.last()->GetLineWidth(), float(param.highlightLineWidth));
        QVERIFY(DrewLabel(lit, param, QStringLiteral("1000"), Qt::blue));
    }

    // ---- radius tag

    void radiusLabels_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QString>("label");
        QTest::newRow("radius") << 0 << 500.0 << 0 << "R500";
        // The diameter label doubles the radius, 2 × 500. The sign is not ASCII, and QString reads
        // the literal as UTF-8, so the source has to be saved in that encoding.
        QTest::newRow("diameter") << 1 << 500.0 << 0 << "Φ1000";
        QTest::newRow("decimals") << 0 << 12.5 << 2 << "R12.5";
        // The sign of the radius is dropped in the label.
        QTest::newRow("negative") << 0 << -300.0 << 0 << "R300";
        // A type that is neither radius nor diameter is labelled like a radius.
        QTest::newRow("other type") << 7 << 40.0 << 0 << "R40";
    }
    void radiusLabels()
    {
        QFETCH(int, type);
        QFETCH(double, r);
        QFETCH(int, decimals);
        QFETCH(QString, label);
        XTagRadiusEntity tag(QStringLiteral("wt"), XTagRadiusType(type));
        tag.SetR(r);
        XOpenglParam param;
        param.tagDecimals = decimals;
        XItems items;
        XInfo info;
        QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info));
        QVERIFY(DrewLabel(items, param, label, param.tagTextColor));
    }

    void radiusDrawing()
    {
        XTagRadiusEntity tag;
        tag.SetR(100);
        XOpenglParam param;
        param.tagArrowStyle = 1;
        XItems ticks;
        XInfo info;
        QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, ticks.vertices, ticks.textures, info));
        QCOMPARE(ticks.vertices.size(), 2);
        const QVector<QVector3D> lines = ticks.vertices[1]->GetVerticesListByVector3D();
        QCOMPARE(lines.size(), 4);
        // The leader starts 20 away from the centre and ends on the circle, here along +x.
        QVERIFY(Near(lines[0], {20, 0, 0}) && Near(lines[1], {100, 0, 0}));
        // The tick crosses the leader's end at 45 degrees and reaches 20 to both sides: 20 × cos
        // 45° is 14.142, so x runs from 100 - 14.142 to 100 + 14.142.
        QVERIFY2(Near(lines[2], {85.858f, -14.142f, 0}) && Near(lines[3], {114.142f, 14.142f, 0}),
                 qPrintable(Text(lines[2]) + Text(lines[3])));
        // The label's quad ends at the leader's end, on its left.
        const QVector<QVector3D> quad = ticks.textures[0]->GetPositions();
        const float w = ticks.textures[0]->GetImageWidth(), h = ticks.textures[0]->GetImageHeight();
        QVERIFY2(Near(quad[1], {100 - w, 0, 0}) && Near(quad[2], {100, 0, 0}) && Near(quad[3], {100, h, 0}),
                 qPrintable(Text(quad[1]) + Text(quad[3])));

        // Short leaders get neither cone nor tick.
        tag.SetR(20);
        // Both styles must leave the measured points and one line item of two points, so neither
        // extra fans nor tick points may appear.
        for (int style : {0, 1}) {
            param.tagArrowStyle = style;
            XItems bare;
            QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, bare.vertices, bare.textures, info));
            QCOMPARE(bare.vertices.size(), 2);
            QCOMPARE(bare.vertices[1]->GetVerticesCount(), 2);
        }
        param.tagArrowStyle = 0;
        tag.SetR(100);
        XItems cones;
        QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, cones.vertices, cones.textures, info));
        // One cone adds two fans, its side and its base, to the points and the line. The fans come
        // before the line, so index 1 is a fan here and was the line with ticks.
        QCOMPARE(cones.vertices.size(), 4);
        QCOMPARE(cones.vertices[1]->GetMode(), TriangleFan);
    }

    void radiusHandlesAndBounds()
    {
        XTagRadiusEntity tag;
        tag.SetR(100);
        tag.SetAngleT(90);
        QVector<XOperationPoint> handles;
        tag.GetOpenglVerticesOperationPointList(nullptr, handles);
        QCOMPARE(handles.size(), 2);
        XOpenglParam param;
        QVector3D lo, hi;
        XInfo info;
        QVERIFY(tag.GetOpenglMinAndMax(&param, lo, hi, info));
        // The box spans only the centre and the leader's end at (0, 100, 0). Unlike the line tag,
        // the radius tag leaves its text out.
        QVERIFY(Near(lo, {0, 0, 0}) && Near(hi, {0, 100, 0}));

        // Handle 1 is the end of the leader. Moved to (10, 100) it gives a radius of √(10² + 100²)
        // = 100.49876 and an angle of atan2(100, 10) = 84.28941 degrees, while the centre stays.
        tag.OperationPointEdit(&param, {1}, QVector3D(0, 100, 0), QVector3D(10, 100, 0));
        QVERIFY(qAbs(tag.GetR() - 100.49876) < 1e-4);
        QVERIFY(qAbs(tag.GetAngleT() - 84.28941) < 1e-4);
        QCOMPARE(tag.GetBasePoint(), QVector3D(0, 0, 0));
        std::unique_ptr<XTagRadiusEntity> copy(tag.Clone());
        QCOMPARE(copy->GetR(), tag.GetR());
        QCOMPARE(copy->GetEntityState(), tag.GetEntityState());
    }

    // ---- angle tag

    void angleLabels_data()
    {
        QTest::addColumn<double>("ba");
        QTest::addColumn<double>("ea");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("bisector");
        QTest::newRow("right angle") << 0.0 << 90.0 << 0 << "∠90°" << 45.0;
        // The arc length is radius times sweep in radians: 100 × π / 2 = 157.08, shown as 157
        // without decimals.
        QTest::newRow("arc length") << 0.0 << 90.0 << 1 << "⌒157" << 45.0;
        // An end angle smaller than the begin goes on through zero: 30 - 300 + 360 = 90. The
        // bisector is 300 + 45 = 345.
        QTest::newRow("through zero") << 300.0 << 30.0 << 0 << "∠90°" << 345.0;
        // The sweep is not reduced to the smaller angle: from 30 to 300 it is 270, with the
        // bisector at 30 + 135 = 165.
        QTest::newRow("reflex") << 30.0 << 300.0 << 0 << "∠270°" << 165.0;
        // An unknown type keeps the angle sign and the value but loses the degree sign.
        QTest::newRow("other type") << 0.0 << 90.0 << 4 << "∠90" << 45.0;
        // -10 is the same direction as 350, so the sweep is again 90 and the bisector lies at -10
        // + 45 = 35.
        QTest::newRow("negative begin") << -10.0 << 80.0 << 0 << "∠90°" << 35.0;
    }
    void angleLabels()
    {
        QFETCH(double, ba);
        QFETCH(double, ea);
        QFETCH(int, type);
        QFETCH(QString, label);
        QFETCH(double, bisector);
        XTagAngleEntity tag(QStringLiteral("wt"), XTagAngleType(type));
        // The setters return the tag itself, so they can be chained. The arc radius is left at its
        // default of 100, which the expected numbers below rely on.
        tag.SetBa(ba).SetEa(ea);
        XOpenglParam param;
        param.tagDecimals = 0;
        XItems items;
        XInfo info;
        QVERIFY2(tag.GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        QVERIFY(DrewLabel(items, param, label, param.tagTextColor));
        // The label's near edge (P, Q) is centred on the bisector at 100 + the text gap.
        const QVector<QVector3D> quad = items.textures[0]->GetPositions();
        // Corners 1 and 2 bound the edge facing the vertex, so their mean must lie 110 from it:
        // the radius 100 plus a gap of 10.
        const QVector3D near = (quad[1] + quad[2]) / 2;
        const double rad = qDegreesToRadians(bisector);
        QVERIFY2(Near(near, QVector3D(float(110 * std::cos(rad)), float(110 * std::sin(rad)), 0), 1e-2f),
                 qPrintable(Text(near)));
        // The drawn arc runs from ba to ea (taken modulo 360) and spans the labelled sweep.
        const QVector<QVector3D> arc = items.vertices[1]->GetVerticesListByVector3D();
        // The raw angles can be used without normalising, since sine and cosine repeat every 360
        // degrees.
        const double b = qDegreesToRadians(ba), e = qDegreesToRadians(ea);
        QVERIFY2(Near(arc.first(), QVector3D(float(100 * std::cos(b)), float(100 * std::sin(b)), 0), 1e-2f),
                 qPrintable(Text(arc.first())));
        QVERIFY(Near(arc.last(), QVector3D(float(100 * std::cos(e)), float(100 * std::sin(e)), 0), 1e-2f));
        // The two ends alone cannot tell a sweep of 90 from the 270 going the other way round. The
        // middle of the arc can: on the wrong side it would point away from the label and the
        // product would be near -1.
        const QVector3D middle = arc[arc.size() / 2];
        QVERIFY2(std::fabs(QVector3D::dotProduct(middle.normalized(), near.normalized()) - 1.0f) < 0.01f,
                 qPrintable(Text(middle)));
    }

    void angleFailures()
    {
        XOpenglParam param;
        XInfo info;
        // A full turn normalises to equal angles: refused like equal angles, not drawn as a circle.
        XTagAngleEntity full;
        // 360 is taken modulo 360 and becomes 0, equal to the begin angle, so no sweep is left.
        full.SetBa(0).SetEa(360);
        XItems none;
        QVERIFY(!full.GetOpenglVerticesAndTexturesList(&param, none.vertices, none.textures, info));
        QVERIFY(none.vertices.isEmpty() && none.textures.isEmpty());
        QVERIFY(info.GetInfo().contains(XLanguage::Tr(10165)));
        XTagAngleEntity flat;
        // O is the radius of the arc, so 0 leaves nothing to draw even though the angles are
        // valid. The same list is used again because a refused drawing must add no items.
        flat.SetEa(90).SetO(0);
        XInfo zero;
        QVERIFY(!flat.GetOpenglVerticesAndTexturesList(&param, none.vertices, none.textures, zero));
        QVERIFY(none.vertices.isEmpty());
        QVector3D lo, hi;
        // The bounds are refused as well, so a caller has to look at the result before using lo
        // and hi.
        QVERIFY(!flat.GetOpenglMinAndMax(&param, lo, hi, zero));

        // Too short for cones: drawn without them, with a warning.
        XTagAngleEntity small;
        // At radius 5 a quarter turn is an arc of only about 7.85.
        small.SetEa(90).SetO(5);
        XInfo warning;
        XItems drawn;
        QVERIFY(small.GetOpenglVerticesAndTexturesList(&param, drawn.vertices, drawn.textures, warning));
        // Vertex, arc and extension lines remain, four fewer than the seven items of a tag with
        // two cones.
        QCOMPARE(drawn.vertices.size(), 3);
        // The call returned true, so only the info object tells the caller that the arrows were
        // left out.
        QCOMPARE(warning.GetType(), 3);
        QVERIFY(warning.GetInfo().contains(XLanguage::Tr(10283)));
    }

    void angleArrowsAndBounds()
    {
        XTagAngleEntity tag;
        tag.SetEa(90);
        // The base is moved away from the origin so that the numbers below also show whether the
        // placement was applied.
        tag.SetBasePoint(QVector3D(1000, 0, 0));
        XOpenglParam param;
        XItems cones;
        XInfo info;
        QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, cones.vertices, cones.textures, info));
        QCOMPARE(cones.vertices.size(), 7); // vertex, arc, two cones of two fans, extension lines
        param.tagArrowStyle = 1;
        XItems ticks;
        QVERIFY(tag.GetOpenglVerticesAndTexturesList(&param, ticks.vertices, ticks.textures, info));
        QCOMPARE(ticks.vertices.size(), 3);
        const QVector<QVector3D> lines = ticks.vertices[2]->GetVerticesListByVector3D();
        // Points 0 to 3 are the two extension lines and 4 to 7 the two ticks.
        QCOMPARE(lines.size(), 8);
        // The extension line starts 20 from the vertex and passes the arc of radius 100 by 25:
        // 1000 + 20 and 1000 + 125.
        QVERIFY2(Near(lines[0], {1020, 0, 0}) && Near(lines[1], {1125, 0, 0}), qPrintable(Text(lines[1])));
        QVERIFY(qAbs((lines[4] - lines[5]).length() - 40) < 1e-3);
        // The tick is 40 long and centred on the begin of the arc, so it reaches 20 to both sides
        // of it.
        QVERIFY(Near((lines[4] + lines[5]) / 2, {1100, 0, 0}));
        QVector3D lo, hi;
        QVERIFY(tag.GetOpenglMinAndMax(&param, lo, hi, info));
        // The box holds the vertex and the quarter arc. The extension lines, which reach 1125, and
        // the text do not widen it.
        QVERIFY2(Near(lo, {1000, 0, 0}) && Near(hi, {1100, 100, 0}), qPrintable(Text(lo) + Text(hi)));
    }
};

} // namespace

// Hands the arguments on to qExec, so the usual Qt Test options such as the name of a single test
// work here too. A nonzero result means that tests failed.
int RunXTagEntitiesTests(int argc, char** argv)
{
    TestXTagEntities tests;
    return QTest::qExec(&tests, argc, argv);
}
#include "tst_x_tag_entities.moc"
