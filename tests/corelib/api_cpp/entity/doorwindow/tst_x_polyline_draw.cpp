// Drawing of window outlines: the dimension runs and the parameter maps of their texts, region
// fills, bounds and tag lists; drawing leaves the model as it was.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_line_entity.h"
#include "api_cpp/entity/doorwindow/x_tag_radius_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_catch_data.h"
#include "api_cpp/other/x_entity_property.h"
#include "api_cpp/other/x_operation_point.h"
#include "tst_draw_support.h"
#include "tst_polyline_support.h"
#include <QtTest>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using qav::test::Near;
using qav::test::Text;
using qav::test::XItems;

namespace {

// One dimension text, as the view hands it to the window type model.
struct XText
{
    // The number shown on the label, a run length such as 500 or 1000.
    double value;
    // True for a run measured along x, false for one along y; Describe prints it as h or v.
    bool horizontal;
    // True on the partial that closes a row of runs; Describe marks it with an asterisk.
    bool last;
    // Ids of the separators at the stop this text belongs to, empty when the stop comes from
    // outline points.
    QStringList seps;
    // Ids of the outline points that share the stop, empty when a separator made it.
    QStringList points;
    QVector3D near; // middle of the label's first edge: where it stands
};

// The dimension texts (front quads only) in drawing order.
QVector<XText> Texts(const XItems& items)
{
    // Collects fronts and backs alike first. The split comes afterwards by position, because
    // nothing read here from the item tells the two sides apart.
    QVector<XText> out;
    for (const XOpenglTexturesItem* item : items.textures) {
        const auto& m = item->GetExtraParamMap();
        // Region pictures and other textures carry no value entry, so they must drop out here; one
        // left in would shift the front and back pairing below.
        if (!m.contains(QStringLiteral("value")))
            continue;
        const QVector<QVector3D> q = item->GetPositions();
        // The braces fill XText in field order, so a new field has to be added at the same place
        // in both. The standing point is the middle of corners 0 and 1, which lets two labels be
        // compared without knowing their text width.
        out.append({m.value("value").toDouble(), m.value("hOrV").toBool(), m.value("lastId").toBool(),
                    m.value("sepIdList").toStringList(), m.value("pointIdList").toStringList(), (q[0] + q[1]) / 2});
    }
    // Each label is a front and a back quad: keep the fronts.
    QVector<XText> fronts;
    // Steps by two and keeps the even entries, which relies on the front being drawn directly
    // before its back. An empty input gives an empty result.
    for (int i = 0; i < out.size(); i += 2)
        fronts.append(out[i]);
    return fronts;
}

// Turns the texts into one comparable line, so a single check covers order, direction, value, last
// mark and separators. A horizontal last run of 600 at separator S reads h600*[S], and a run
// without separators ends in empty brackets.
QString Describe(const QVector<XText>& texts)
{
    QStringList parts;
    for (const XText& t : texts)
        parts << QStringLiteral("%1%2%3[%4]").arg(t.horizontal ? "h" : "v").arg(t.value).arg(t.last ? "*" : "")
                     .arg(t.seps.join(QLatin1Char(',')));
    return parts.join(QLatin1Char(' '));
}

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, if there is one. The class is declared in a source file, so the generated moc code
// has to be included at the end, after the class.
class TestXPolylineDraw : public QObject
{
    Q_OBJECT

private slots:
    // A plain rectangle: one stop pair per run, overall and partial on the same line at offset D.
    void rectangleRuns()
    {
        // The square is turned into a 1000 by 500 rectangle, so that a swapped width and height
        // would show in the texts. The fourth number of each entry is the arch height, 0 for a
        // straight side.
        auto outline = qav::test::Square(1000, 50);
        outline->UpdatePointList({{0, 0, 0, 0}, {1000, 0, 0, 0}, {1000, 500, 0, 0}, {0, 500, 0, 0}});
        outline->SetUpdateFormePostRegion(true);
        XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY2(outline->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        const QVector<XText> texts = Texts(items);
        // The vertical row comes first, and in each row the overall precedes the partials. With
        // just two stops the single partial covers the same length as the overall, hence 500 twice
        // and 1000 twice.
        QCOMPARE(Describe(texts), QStringLiteral("v500[] v500*[] h1000[] h1000*[]"));
        // A pair with equal lengths also stands at the same spot; the overall moves further out
        // only once there is a stop in between.
        QVERIFY(Near(texts[0].near, texts[1].near) && Near(texts[2].near, texts[3].near));
        QCOMPARE(items.vertices.first()->GetMode(), LineLoop);
        QCOMPARE(items.vertices.first()->GetCreateEntity(), outline.get());
        // The check is limited to dimension texts, by the same value entry that Texts looks for.
        // They belong to the outline itself, not to a point or a side.
        for (const XOpenglTexturesItem* t : items.textures)
            if (t->GetExtraParamMap().contains(QStringLiteral("value")))
                QCOMPARE(t->GetCreateEntity(), outline.get());
        // The last partial names its start stop (x = 0: the two left points), the overall its end.
        QCOMPARE(texts[3].points.size(), 2);
        // The overall names the stop at x = 1000, where the two right corners lie, so it also
        // lists two points, but different ones from the last partial.
        QCOMPARE(texts[2].points.size(), 2);
        QVERIFY(texts[3].points != texts[2].points);

        // Switching off the vertical texts must leave the horizontal row as it was, in content and
        // in order. Fresh lists are used because the first ones still hold the earlier items.
        outline->SetIsShowVTag(false);
        XItems noVertical;
        QVERIFY(outline->GetOpenglVerticesAndTexturesList(&param, noVertical.vertices, noVertical.textures, info));
        QCOMPARE(Describe(Texts(noVertical)), QStringLiteral("h1000[] h1000*[]"));
    }

    // A mullion at x = 400 adds a stop: overall further out, each partial naming the separator.
    void separatorStop()
    {
        // The numbers after the corners are the frame offset, 50, and the separator offset, 20.
        // Neither enters the dimension texts, which measure between the outline and the
        // separator's line.
        auto outline = qav::test::Outline({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}, 50, 20);
        XPolylineSepEntity* sep = qav::test::AddSep(*outline, {400, 0}, {400, 500}, 1);
        XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY2(outline->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        const QVector<XText> texts = Texts(items);
        const QString id = sep->GetId();
        // The stops are 0, 400 and 1000, so the partials are 400 - 0 = 400 and 1000 - 400 = 600.
        // The first ends at the separator and the last begins there, so both carry its id, while
        // the overall has none. An upright separator adds nothing to the vertical row.
        QCOMPARE(Describe(texts), QStringLiteral("v500[] v500*[] h1000[] h400[%1] h600*[%1]").arg(id));
        // overall at 2 D, partials at D (D = -200: the aligned tag puts it on the left of its run)
        QVERIFY2(qAbs(texts[2].near.y() - texts[3].near.y() - 200) < 1e-3, qPrintable(Text(texts[2].near) + Text(texts[3].near)));
        QCOMPARE(texts[2].points.size(), 2);
        // Both partials refer to the stop at x = 400, which no outline point shares, so their
        // point lists are empty. The overall refers to x = 1000 and lists two.
        QVERIFY(texts[3].points.isEmpty() && texts[4].points.isEmpty());
    }

    // Coordinates within 0.01 share a stop, whose point list holds both points.
    void nearlyEqualStops()
    {
        // The last corner is 0.004 off the left edge. Treated as a stop of its own it would add a
        // partial of almost no length to the horizontal row.
        auto outline = qav::test::Outline({{0, 0}, {1000, 0}, {1000, 500}, {0.004f, 500}}, 50);
        XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY2(outline->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        const QVector<XText> texts = Texts(items);
        QCOMPARE(Describe(texts), QStringLiteral("v500[] v500*[] h1000[] h1000*[]"));
        // The ids come in the order of the outline's points, 0 before 3, and the exact list
        // comparison depends on that order.
        QCOMPARE(texts[3].points, (QStringList{outline->GetPointList()[0]->GetId(), outline->GetPointList()[3]->GetId()}));
    }

    // Viewing never edits: a too high arch is capped only for the stop (the arc middle at the
    // half circle's top), and the point keeps its arch height and its state. A short arc, with
    // fewer points than the usual middle index, draws too.
    void drawingLeavesTheModelAlone_data()
    {
        QTest::addColumn<float>("size");
        QTest::addColumn<double>("ah");
        QTest::addColumn<QString>("vertical");
        // The arch sits on the top side, from (1000, 500) to (0, 500). Its height of 700 is
        // limited to half the chord, 500, so the arc middle lies at y = 1000: overall 1000, then
        // 500 up to the corners and 500 up to the arc.
        QTest::newRow("ah 700 on chord 1000") << 1000.0f << 700.0 << "v1000[] v500[] v500*[]";
        // The box is 10 by 5 and the arch height 1 is below half the chord, so nothing is capped:
        // the stops 0, 5 and 6 give the overall 6 and the partials 5 and 1.
        QTest::newRow("short arc") << 10.0f << 1.0 << "v6[] v5[] v1*[]";
    }
    void drawingLeavesTheModelAlone()
    {
        QFETCH(float, size);
        QFETCH(double, ah);
        QFETCH(QString, vertical);
        // The frame offset grows with the size, 50 for the large box and 0.5 for the small one, so
        // the frame still fits into the small outline.
        auto outline = qav::test::Outline({{0, 0}, {size, 0}, {size, size / 2}, {0, size / 2}}, size / 20);
        outline->GetPointList()[2]->SetArchHeight(ah);
        XInfo built;
        // The regions are built before the states are set, so that a state changed afterwards can
        // be put down to drawing and not to this first build.
        outline->InitFramePostRegion(built);
        // State 2 is given to the sub-entities by hand as a known starting value; the loop at the
        // end looks for the same number.
        for (XBaseEntity* e : outline->GetSubList(true, true))
            e->SetEntityState(2);
        outline->SetEntityState(2);
        XOpenglParam param;
        XItems items;
        XInfo info;
        QVERIFY2(outline->GetOpenglVerticesAndTexturesList(&param, items.vertices, items.textures, info),
                 qPrintable(info.GetInfo()));
        // Only the start is compared, because the horizontal runs follow the vertical ones and are
        // not part of the case.
        QVERIFY2(Describe(Texts(items)).startsWith(vertical), qPrintable(Describe(Texts(items))));
        // The stored height is still the uncapped one: 700 in the first row, although the stop was
        // placed for 500.
        QCOMPARE(outline->GetPointList()[2]->GetArchHeight(), ah);
        QCOMPARE(outline->GetEntityState(), 2);
        for (XBaseEntity* e : outline->GetSubList(true, true))
            QCOMPARE(e->GetEntityState(), 2);
    }

    // Hidden outlines: nothing unless the view asks; faded; highlighted.
    void hidden()
    {
        auto outline = qav::test::Square(1000, 50);
        outline->SetIsDrawTag(false);
        // An amound of 0 makes the outline hidden. The texts are switched off too, so the lists
        // hold what the outline itself draws.
        outline->SetAmound(0);
        XOpenglParam param;
        param.isShowHidden = false;
        XItems none;
        XInfo info;
        // Skipping a hidden outline counts as success: the call returns true and leaves both lists
        // empty, so callers must not take empty lists for an error.
        QVERIFY(outline->GetOpenglVerticesAndTexturesList(&param, none.vertices, none.textures, info));
        QVERIFY(none.vertices.isEmpty() && none.textures.isEmpty());
        param.isShowHidden = true;
        XItems faded;
        QVERIFY(outline->GetOpenglVerticesAndTexturesList(&param, faded.vertices, faded.textures, info));
        // An alpha of 10 out of 255 leaves the outline barely visible.
        QCOMPARE(faded.vertices.first()->GetColor().alpha(), 10);
        param.isHighlight = true;
        XItems lit;
        QVERIFY(outline->GetOpenglVerticesAndTexturesList(&param, lit.vertices, lit.textures, info));
        // Highlighting wins over fading: the whole colour is compared, alpha included, while the
        // outline is still hidden.
        QCOMPARE(lit.vertices.first()->GetColor(), param.highlightColor);
    }

    // A leaf region with a matching region type shows its picture on both sides, and colour fans.
    void regionFills()
    {
        auto outline = qav::test::Square(1000, 50);
        qav::entity::customer::XEnterpriseEntity enterprise;
        auto* glass = new XPolylineRegionTypeEntity(enterprise.GetId(), QStringLiteral("Glass"), QStringLiteral("G1"));
        QImage picture(64, 32, QImage::Format_ARGB32);
        picture.fill(Qt::blue);
        glass->SetImage(picture);
        // The panel goes in ahead of the glass, so the picture cannot be found by simply taking
        // the first entry of the list.
        enterprise.GetRegionTypeList().append(new XPolylineRegionTypeEntity(enterprise.GetId(), "Panel", "P1"));
        enterprise.GetRegionTypeList().append(glass);
        XWindowTypeEntity windowType;
        windowType.SetSeriesEnterprise(&enterprise);
        outline->SetWindowTypeEntity(&windowType);
        XInfo built;
        outline->InitFramePostRegion(built);
        XPolylineEntity* leaf = outline.get(); // no separators: the outline is its own leaf region
        QVERIFY(leaf->GetSubRegionVector().isEmpty());
        // The region type holds several codes separated by a comma. X matches no entry and G1
        // matches the glass, so one match is enough for the picture.
        leaf->SetRegionType(QStringLiteral("X,G1"));
        XOpenglParam param;
        XItems items;
        const XInfo result = outline->GetOpenglVerticesByRegion(&param, leaf, items.vertices, items.textures);
        QVERIFY2(result.GetIsFunResult(), qPrintable(result.GetInfo()));
        QCOMPARE(items.textures.size(), 2);
        const QVector<QVector3D> front = items.textures[0]->GetPositions();
        const QVector<QVector3D> back = items.textures[1]->GetPositions();
        // The back uses the front's corners in the order 1, 0, 3, 2. That walks the same rectangle
        // the other way round, so it faces the opposite side.
        QCOMPARE(back, (QVector<QVector3D>{front[1], front[0], front[3], front[2]}));
        // Corner 0 takes (0, 1) and corner 2 takes (1, 0), opposite corners of the picture, so the
        // whole image is stretched over the region.
        QCOMPARE(items.textures[0]->GetTextureCoords()[0], QVector3D(0, 1, 0));
        QCOMPARE(items.textures[0]->GetTextureCoords()[2], QVector3D(1, 0, 0));
        QCOMPARE(items.textures[0]->GetImage(), picture);
        QCOMPARE(items.textures[0]->GetCreateEntity(), leaf);
        // Without this check the loop below would pass on an empty list and prove nothing about
        // the fill.
        QVERIFY(!items.vertices.isEmpty());
        for (const XOpenglVerticesItem* fan : items.vertices) {
            QCOMPARE(fan->GetMode(), TriangleFan);
            QCOMPARE(fan->GetColor(), leaf->GetRegionColor());
        }
        // Without the hidden-entities flag no colour; without an enterprise no picture.
        param.isShowHidden = false;
        windowType.SetSeriesEnterprise(nullptr);
        XItems bare;
        QVERIFY(outline->GetOpenglVerticesByRegion(&param, leaf, bare.vertices, bare.textures).GetIsFunResult());
        QVERIFY(bare.vertices.isEmpty() && bare.textures.isEmpty());
    }

    void boundsAndTags()
    {
        auto outline = qav::test::Outline({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}, 50);
        outline->SetBasePoint(QVector3D(100, 200, 0));
        // The arch is on the top side and bulges upwards, to y = 600 before placing and 800 after
        // it.
        outline->GetPointList()[2]->SetArchHeight(100);
        XOpenglParam param;
        QVector3D lo, hi;
        XInfo info;
        QVERIFY(outline->GetOpenglMinAndMax(&param, lo, hi, info));
        // Both corners include the base point: (0, 0) becomes (100, 200) and (1000, 500) becomes
        // (1100, 700). The arch top at 800 does not raise the upper bound, which follows the
        // corner points.
        QVERIFY2(Near(lo, {100, 200, 0}) && Near(hi, {1100, 700, 0}), qPrintable(Text(lo) + Text(hi)));
        const QList<XBaseEntity*> tags = outline->GetTagEntityList();
        // There is one tag per side, in the order of the points where the sides start, so index 2
        // is the arched top and index 3 the left side.
        QCOMPARE(tags.size(), 4);
        auto* radius = qobject_cast<XTagRadiusEntity*>(tags[2]);
        QVERIFY(radius);
        QVERIFY(qAbs(radius->GetAngleT() - 90) < 1e-3);
        // Half the chord is 500, so the radius is (500 * 500 + 100 * 100) / (2 * 100) = 1300.
        QVERIFY(qAbs(radius->GetR() - 1300) < 1e-3); // chord 1000, height 100
        // The tag stands at the arc's centre. The arc top is at y = 600 and the centre 1300 below
        // it, at -700; adding the base point (100, 200) gives (600, -500). From there 90 degrees
        // points straight up to the arc middle.
        QVERIFY2(Near(radius->GetBasePoint(), {600, -500, 0}, 1e-2f), qPrintable(Text(radius->GetBasePoint())));
        auto* last = qobject_cast<XTagLineEntity*>(tags[3]);
        QVERIFY(last);
        // The end is given relative to the tag's start: the left side runs from (0, 500) down to
        // (0, 0), which is (0, -500) wherever the outline is placed.
        QCOMPARE(last->GetEndPoint(), QVector2D(0, -500));
        QCOMPARE(last->GetO(), 200.0);
        // The tags are made for the caller, who has to delete them; the pointers taken from the
        // list above are dead from here on.
        qDeleteAll(tags);

        // An outline without points still succeeds and overwrites both corners with zero, so the
        // values of the previous call do not linger.
        XPolylineEntity empty;
        QVERIFY(empty.GetOpenglMinAndMax(&param, lo, hi, info));
        QCOMPARE(lo, QVector3D(0, 0, 0));
        QCOMPARE(hi, QVector3D(0, 0, 0));
    }

    // ---- property sheet

    // Rows after the base rows, by name ("-" for a row without one), for an outline with and
    // without the enterprise's region types.
    void sheet_data()
    {
        QTest::addColumn<bool>("withTypes");
        QTest::addColumn<bool>("drawTag");
        QTest::addColumn<int>("showType");
        QTest::addColumn<QString>("names");
        // Each point contributes x, y and arch height. Point 1 is the one with an arch, so r1
        // follows ah1 and no other point has a radius row.
        const QString points = "area is_close x0 y0 ah0 x1 y1 ah1 r1 x2 y2 ah2 x3 y3 ah3 region_level region_type ";
        QTest::newRow("no enterprise") << false << false << 0 << points + "- -";
        // Region types bring in the show type and visibility rows, and drawn tags add the two tag
        // switches. Show type 1 in the next case puts three pixel rows between them, and with the
        // tags off the switches are gone.
        QTest::newRow("types, stretched, tags")
            << true << true << 0 << points + "region_show_type region_is_show is_show_htag is_show_vtag - -";
        QTest::newRow("types, picture size")
            << true << false << 1
            << points + "region_show_type region_pixel_scale region_pixel_x region_pixel_y region_is_show - -";
    }
    void sheet()
    {
        QFETCH(bool, withTypes);
        QFETCH(bool, drawTag);
        QFETCH(int, showType);
        QFETCH(QString, names);
        auto outline = qav::test::Outline({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}, 50);
        outline->GetPointList()[1]->SetArchHeight(100);
        outline->SetIsDrawTag(drawTag);
        outline->SetRegionShowType(showType);
        qav::entity::customer::XEnterpriseEntity enterprise;
        // The enterprise is set in each case; the flag decides whether its list has an entry, and
        // that is what the extra rows depend on.
        if (withTypes)
            enterprise.GetRegionTypeList().append(new XPolylineRegionTypeEntity(enterprise.GetId(), "Glass", "G1"));
        XWindowTypeEntity windowType;
        windowType.SetSeriesEnterprise(&enterprise);
        outline->SetWindowTypeEntity(&windowType);
        QVector<XEntityProperty> base, rows;
        // The qualified call yields just the base class's rows. Their number is the offset of the
        // outline's own rows, so the checks below survive a change in the base class.
        outline->XOpenglBaseEntity::GetEntityProperty(base);
        outline->GetEntityProperty(rows);
        QStringList seen;
        for (int i = base.size(); i < rows.size(); ++i)
            seen << (rows[i].propertyName.isEmpty() ? QStringLiteral("-") : rows[i].propertyName);
        QCOMPARE(seen.join(' '), names);
        const XEntityProperty& area = rows[base.size()];
        QVERIFY(area.isReadOnly);
        QCOMPARE(area.top.toInt(), 9999999);
        // The rectangle has 500 * 500 * 2 = 500000 and the arc on the right side adds a segment of
        // about 34375. The margin of 1000 leaves room for an arc made of straight pieces.
        QVERIFY2(qAbs(area.value.toDouble() - 534375) < 1000, qPrintable(area.value.toString())); // plus the segment r 362.5
        // The offsets follow the names above: area 0, is_close 1, point 0 at 2 to 4, x1 at 5, r1
        // at 8 and region_type at 16.
        const XEntityProperty& x1 = rows[base.size() + 5];
        QCOMPARE(x1.title.GetInfo(), XLanguage::Tr(510).arg(1));
        // Half the chord is 250, so the radius is (250 * 250 + 100 * 100) / (2 * 100) = 362.5.
        QCOMPARE(rows[base.size() + 8].value.toDouble(), 362.5); // chord 500, arch height 100
        const XEntityProperty& type = rows[base.size() + 16];
        QVERIFY(type.isEnum);
        // The choice has one entry more than the list of region types, so it is not empty even
        // when there are none.
        QCOMPARE(type.enumParams.Size(), withTypes ? 2 : 1);
    }

    void regionSheet()
    {
        auto outline = qav::test::Outline({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}, 50, 20);
        XPolylineSepEntity* sep = qav::test::AddSep(*outline, {400, 250}, {400, 500}, 1);
        XInfo built;
        outline->InitFramePostRegion(built);
        QVERIFY2(built.GetIsFunResult(), qPrintable(built.GetInfo()));
        QVector<XEntityProperty> rows;
        sep->GetLeftRegion()->GetEntityProperty(rows);
        // The size is checked first because the lines below index the rows directly.
        QVERIFY(rows.size() >= 7);
        // A region's sheet starts at once with three unnamed read-only rows, the region index
        // first, so no base offset is needed here as it is for the outline.
        for (int i = 0; i < 3; ++i) {
            QVERIFY(rows[i].isReadOnly);
            QVERIFY(rows[i].propertyName.isEmpty());
        }
        QCOMPARE(rows[3].propertyName, QStringLiteral("region_level"));
        QCOMPARE(rows[0].value, QVariant(sep->GetLeftRegion()->GetRegionIndex()));
    }

    // ---- editing

    // Handles 0 (base), one per point, one per arc middle; dragging the arc middle across the
    // chord flips the sign of the arch height.
    void handles()
    {
        auto outline = qav::test::Outline({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}, 50);
        outline->GetPointList()[1]->SetArchHeight(200);
        QVector<XOperationPoint> handles;
        // No view parameters are needed to list the handles, and the edits below pass null as
        // well.
        outline->GetOpenglVerticesOperationPointList(nullptr, handles);
        QStringList seen;
        for (const XOperationPoint& h : handles)
            seen << QStringLiteral("%1@%2,%3").arg(h.index).arg(h.point.x()).arg(h.point.y());
        // The numbers follow the walk and the arc middle comes right after its start point. The
        // arc therefore takes 3, and the corners behind it are 4 and 5 instead of 3 and 4. Base
        // and first point share a position but keep separate numbers.
        QCOMPARE(seen.join(' '), QStringLiteral("0@0,0 1@0,0 2@1000,0 3@1200,250 4@1000,500 5@0,500"));
        // left of (1000, 0) -> (1000, 500) is x < 1000
        outline->OperationPointEdit(nullptr, {3}, QVector3D(1200, 250, 0), QVector3D(900, 250, 0));
        // The new position lies 100 to the left of the side, so the height becomes -100; to the
        // right it counts as positive, as the drag to x = 1150 shows with 150.
        QCOMPARE(outline->GetPointList()[1]->GetArchHeight(), -100.0);
        outline->OperationPointEdit(nullptr, {3}, QVector3D(900, 250, 0), QVector3D(1150, 250, 0));
        QCOMPARE(outline->GetPointList()[1]->GetArchHeight(), 150.0);
        // [0, 2] moves the base point and the second point
        outline->OperationPointEdit(nullptr, {0, 2}, QVector3D(0, 0, 0), QVector3D(10, 20, 0));
        QCOMPARE(outline->GetBasePoint(), QVector3D(10, 20, 0));
        QCOMPARE(outline->GetPointList()[1]->GetBasePoint(), QVector3D(1010, 20, 0));
        // Point coordinates are relative to the base, so moving the base leaves the first point's
        // own values alone. The second point was picked itself and so changes by (10, 20).
        QCOMPARE(outline->GetPointList()[0]->GetBasePoint(), QVector3D(0, 0, 0));
    }

    // Snapping offers live points only, where the placed outline is drawn.
    void snapping()
    {
        auto outline = qav::test::Outline({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}, {500, 250}}, 50);
        // The fifth point is marked deleted but stays in the list, so the search has to skip it by
        // its state.
        outline->GetPointList()[4]->SetEntityState(3);
        outline->SetBasePoint(QVector3D(2000, 1000, 0));
        struct Case { QVector3D at; int kind; bool caught; QVector3D point; int title; };
        // With the base at (2000, 1000), corner (1000, 500) is found at (3000, 1500) and the
        // middle of the bottom side at (2500, 1000), each with its own title. Kind 4, picked at
        // (3000, 1200) on the right side, answers with the corner (3000, 1000) and not with the
        // picked spot. The last case lies on the bottom side before placing and must miss.
        const Case cases[] = {
            {{3000, 1500, 0}, 2, true, {3000, 1500, 0}, 730},
            {{2500, 1000, 0}, 2, true, {2500, 1000, 0}, 731},
            {{1000, 500, 0}, 2, false, {}, 0},  // the unplaced corner
            {{2500, 1250, 0}, 2, false, {}, 0}, // the deleted point, placed
            {{3000, 1200, 0}, 4, true, {3000, 1000, 0}, 0},
            {{500, 0, 0}, 4, false, {}, 0},
        };
        for (const Case& c : cases) {
            XOpenglParam param = qav::test::PickAt(c.at);
            XCatchData data;
            data.catchType = c.kind;
            QCOMPARE(outline->GetCatchData(&param, &data), c.caught);
            if (c.caught) {
                QVERIFY2(Near(data.point, c.point), qPrintable(Text(data.point)));
                QCOMPARE(data.title, c.title);
            }
        }
    }

    // MoveTo takes the shift from the first live point and moves the separators along.
    void moveTo()
    {
        // The first entry is far away and is marked deleted next. Taking the shift from it would
        // move everything by (5100, 5200) instead of (100, 200).
        auto outline = qav::test::Outline({{-5000, -5000}, {0, 0}, {1000, 0}, {1000, 500}, {0, 500}}, 50);
        outline->GetPointList()[0]->SetEntityState(3);
        XPolylineSepEntity* sep = qav::test::AddSep(*outline, {400, 0}, {400, 500}, 1);
        outline->MoveTo(XCA_ALL, 100, 200, 0);
        QCOMPARE(outline->GetPointList()[1]->GetBasePoint(), QVector3D(100, 200, 0));
        QCOMPARE(outline->GetPointList()[3]->GetBasePoint(), QVector3D(1100, 700, 0));
        // Deleted points are left where they were.
        QCOMPARE(outline->GetPointList()[0]->GetBasePoint(), QVector3D(-5000, -5000, 0));
        QCOMPARE(sep->GetBasePoint(), QVector3D(500, 200, 0));
        // The far end moves by the same (100, 200), from (400, 500) to (500, 700), so the
        // separator keeps its length and direction.
        QCOMPARE(QVector2D(float(sep->GetVx()), float(sep->GetVy())), QVector2D(500, 700));
        // With the x axis alone the shift is 0 - 100 = -100 in x; y stays at 200 although 0 is
        // passed for it.
        outline->MoveTo(XCA_X, 0, 0, 0);
        QCOMPARE(outline->GetPointList()[1]->GetBasePoint(), QVector3D(0, 200, 0));
        QCOMPARE(sep->GetX(), 400.0);
    }

    void presets_data()
    {
        QTest::addColumn<int>("preset");
        QTest::addColumn<double>("perimeter");
        QTest::addColumn<double>("area");
        QTest::addColumn<bool>("irregular");
        QTest::addColumn<QString>("bounds");
        QTest::newRow("rectangle") << 0 << 6000.0 << 2250000.0 << false << "1500x1500";
        // The circle's length is its diameter, 1500, but its width is 0: the arcs do not count in
        // these two sizes, though perimeter and area include them.
        QTest::newRow("circle") << 1 << M_PI * 1500 << M_PI * 750 * 750 << true << "1500x0";
        // The upright sides are 1500 and 1800 and the slanted top spans 1500 across and 300 up.
        // The area is the width times the mean height, 1500 * (1500 + 1800) / 2 = 1500 * 1650.
        QTest::newRow("trapezoid") << 4 << 1500 + 1500 + std::hypot(1500.0, 300.0) + 1800 << 1500 * 1650.0 << true
                                   << "1500x1800";
        QTest::newRow("triangle") << 5 << 1500 + 1000 + std::hypot(1500.0, 1000.0) << 750000.0 << true << "1500x1000";
    }
    void presets()
    {
        QFETCH(int, preset);
        QFETCH(double, perimeter);
        QFETCH(double, area);
        QFETCH(bool, irregular);
        QFETCH(QString, bounds);
        // five live points and a separator before: the preset reuses, marks the rest, drops the separator
        auto outline = qav::test::Outline({{0, 0}, {10, 0}, {10, 10}, {5, 15}, {0, 10}}, 0);
        qav::test::AddSep(*outline, {5, 0}, {5, 10}, 1);
        switch (preset) {
        case 0: outline->InitRect(); break;
        case 1: outline->InitCircular(); break;
        case 4: outline->InitTrapezoid(); break;
        default: outline->InitTriangle(); break;
        }
        // The presets need fewer than five points, yet the list keeps its length: the spare ones
        // are marked, not removed.
        QCOMPARE(outline->GetPointList().size(), 5);
        QCOMPARE(outline->GetSepCount(false, false), 0);
        QVERIFY(outline->GetUpdateFormePostRegion());
        QVERIFY2(qAbs(outline->GetPerimeter() - perimeter) < 0.5, qPrintable(QString::number(outline->GetPerimeter())));
        XInfo info;
        const double a = outline->GetArea(info);
        // The tolerance is relative, one per cent, because the areas differ in size and a circle
        // of straight pieces comes out slightly small.
        QVERIFY2(qAbs(a - area) / area < 0.01, qPrintable(QString::number(a) + info.GetInfo()));
        QCOMPARE(outline->GetIsIrregular(), irregular);
        QCOMPARE(QStringLiteral("%1x%2").arg(outline->GetLength()).arg(outline->GetWidth()), bounds);
        // Length and width can be set on the rectangle alone. On an irregular shape the setter
        // returns without touching a point, so a caller has to check GetIsIrregular to know
        // whether it had an effect.
        if (!irregular) {
            outline->SetLength(2000);
            outline->SetWidth(1000);
            QCOMPARE(qav::test::PointsText(outline->GetPointVector()), QStringLiteral("(0,0) (2000,0) (2000,1000) (0,1000)"));
        } else {
            const QString before = qav::test::PointsText(outline->GetPointVector());
            outline->SetLength(2000);
            QCOMPARE(qav::test::PointsText(outline->GetPointVector()), before);
        }
        outline->SetIsClose(false);
        // An open outline reports a perimeter of 0, not the length of its sides.
        QCOMPARE(outline->GetPerimeter(), 0.0);
    }

    // Both windings: the side with the larger x (y) moves, whichever corner the walk starts at.
    void resizeBothWindings_data()
    {
        QTest::addColumn<QVector<QVector2D>>("corners");
        QTest::addColumn<QString>("after");
        // The corners at x = 1000 go to 1200 and those at y = 500 go to 800, while the corners at
        // 0 stay and the order of the points is kept.
        QTest::newRow("counterclockwise") << QVector<QVector2D>{{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}
                                          << "(0,0) (1200,0) (1200,800) (0,800)";
        QTest::newRow("clockwise") << QVector<QVector2D>{{0, 0}, {0, 500}, {1000, 500}, {1000, 0}}
                                   << "(0,0) (0,800) (1200,800) (1200,0)";
        QTest::newRow("clockwise from the top right") << QVector<QVector2D>{{1000, 500}, {1000, 0}, {0, 0}, {0, 500}}
                                                      << "(1200,800) (1200,0) (0,0) (0,800)";
    }
    void resizeBothWindings()
    {
        QFETCH(QVector<QVector2D>, corners);
        QFETCH(QString, after);
        auto outline = qav::test::Outline(corners, 0);
        outline->SetLength(1200);
        outline->SetWidth(800);
        QCOMPARE(qav::test::PointsText(outline->GetPointVector()), after);
    }

    // A separator inside the region gets its two crossings with the outline and the outline's fill;
    // one outside gets none.
    void separatorFit()
    {
        auto outline = qav::test::Outline({{0, 0}, {1000, 0}, {1000, 500}, {0, 500}}, 50);
        outline->SetRegionType(QStringLiteral("G1"));
        outline->SetRegionShowType(1);
        XInfo built;
        outline->InitFramePostRegion(built);
        // The piece is 50 long and touches no side. It gives the direction, and the call lengthens
        // it both ways until it meets the outline at y = 0 and y = 500.
        XPolylineSepEntity inside(QVector2D(400, 250), QVector2D(400, 300));
        QVERIFY(XPolylineEntity::GetItemSepLine(outline.get(), &inside));
        QCOMPARE(inside.GetBeginPoint(), QVector2D(400, 0));
        QCOMPARE(inside.GetEndPoint(), QVector2D(400, 500));
        QCOMPARE(inside.GetLeftRegionType(), QStringLiteral("G1"));
        QCOMPARE(inside.GetRightShowType(), 1);
        XPolylineSepEntity outside(QVector2D(1400, 250), QVector2D(1400, 300));
        // A begin point other than zero is put in first, so that the reset by the failing call can
        // be seen.
        outside.SetBeginPoint(QVector2D(5, 5));
        QVERIFY(!XPolylineEntity::GetItemSepLine(outline.get(), &outside));
        QCOMPARE(outside.GetBeginPoint(), QVector2D(0, 0));
        // A missing region is answered with false, so callers need no null check of their own.
        QVERIFY(!XPolylineEntity::GetItemSepLine(nullptr, &inside));
    }

    void equalDistribution()
    {
        auto outline = qav::test::Outline({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}, 50, 25);
        QVector<XPolylineSepEntity*> seps;
        // The gaps start out uneven, so all three separators have to move. The sort numbers run
        // from 1 in the order of x.
        for (float x : {300.0f, 900.0f, 1700.0f})
            seps.append(qav::test::AddSep(*outline, {x, 500}, {x, 1000}, seps.size() + 1));
        XInfo built;
        outline->InitFramePostRegion(built);
        QVERIFY2(built.GetIsFunResult(), qPrintable(built.GetInfo()));
        XInfo info;
        outline->SetRegionEqualDistr(QStringLiteral("W"), QStringLiteral("h"), info);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        // Both frame sides take 2 * 50 and the three separators 3 * 2 * 25, leaving 2000 - 100 -
        // 150 = 1750 for four fields of 437.5 each. The first separator's centre is then 50 +
        // 437.5 + 25 = 512.5, and each further one lies 437.5 + 50 = 487.5 on.
        QCOMPARE(seps[0]->GetX(), 512.5);
        QCOMPARE(seps[1]->GetX(), 1000.0);
        QCOMPARE(seps[2]->GetX(), 1487.5);
        // Both ends get the new x, so the separator stays upright.
        QCOMPARE(seps[2]->GetVx(), 1487.5);
        QVERIFY(info.GetParam(QStringLiteral("msg")).toString().endsWith(QStringLiteral("=437.5")));

        XInfo noRegion;
        outline->SetRegionEqualDistr(QStringLiteral("Nowhere"), QStringLiteral("h"), noRegion);
        QVERIFY(!noRegion.GetIsFunResult());
        QVERIFY(noRegion.GetInfo().startsWith(XLanguage::Tr(10361)));
        QVERIFY(noRegion.GetInfo().endsWith(QStringLiteral(":Nowhere")));
        XInfo noHorizontal;
        // The direction v needs separators lying across the region. There are none here, so the
        // call reports that in its info and changes nothing.
        outline->SetRegionEqualDistr(QStringLiteral("W"), QStringLiteral("v"), noHorizontal);
        QCOMPARE(noHorizontal.GetInfo(), QStringLiteral("没有查询到水平分隔"));
        // A frame of 1000 on each side uses up the whole width of 2000 before the separators take
        // their share.
        outline->SetFrameOffset(1000);
        XInfo noRoom;
        outline->SetRegionEqualDistr(QStringLiteral("W"), QStringLiteral("h"), noRoom);
        QVERIFY(!noRoom.GetIsFunResult());
        QCOMPARE(noRoom.GetInfo(), QStringLiteral("间距不足，区域宽度:2000，边框偏移:1000，分隔偏移:25"));
        // The failed call leaves the separators at the places the successful one gave them.
        QCOMPARE(seps[0]->GetX(), 512.5);
    }
};

} // namespace

// Returns the result of qExec, which is zero when all tests passed, so a caller can combine it
// with other runs.
int RunXPolylineDrawTests(int argc, char** argv)
{
    TestXPolylineDraw tests;
    return QTest::qExec(&tests, argc, argv);
}
#include "tst_x_polyline_draw.moc"
