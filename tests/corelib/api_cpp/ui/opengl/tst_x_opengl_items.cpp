// Drawable items without a GL context: building, normals, transforms, OBJ data, picking, sections
// and the view parameters' pick box.
#include "api_cpp/ui/opengl/x_opengl_obj_data.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QtTest>

using namespace qav::ui::custom;
using qav::core::XInfo;
using qav::core::XOpenGLDrawMode;

namespace {
// Gives the braced point lists a type: the streaming operator of the data tables cannot take a
// bare brace list on its right side. V({}) yields an empty list, which the tables use for "no
// result".
QVector<QVector3D> V(std::initializer_list<QVector3D> points) { return QVector<QVector3D>(points); }

// Regroups the item's flat x, y, z floats into vectors so that they compare directly with the
// expected lists.
QVector<QVector3D> Normals(const XOpenglVerticesItem& item)
{
    QVector<QVector3D> out;
    const QVector<float>& n = item.GetNormalList();
    // The bound i + 2 keeps the reads inside the list and drops an incomplete triple at the end;
    // an empty list gives an empty result.
    for (int i = 0; i + 2 < n.size(); i += 3)
        out.append(QVector3D(n[i], n[i + 1], n[i + 2]));
    return out;
}
} // namespace

// Lets the enum travel through the QTest columns. It has to stand at global scope and before the
// first addColumn or QFETCH that uses the type.
Q_DECLARE_METATYPE(XOpenGLDrawMode)

class TestXOpenglItems : public QObject
{
    Q_OBJECT
private slots:
    // Pins what each constructor leaves behind. The default one has no valid colour, while giving
    // a draw mode alone sets opaque red.
    void constructionDefaults()
    {
        const XOpenglVerticesItem plain;
        QCOMPARE(plain.GetMode(), qav::core::Points);
        QVERIFY(!plain.GetColor().isValid());
        QCOMPARE(plain.GetLineWidth(), 1.0f);
        QCOMPARE(plain.GetShininess(), 20.0f);
        QCOMPARE(plain.GetIndices(), -1);
        QVERIFY(plain.GetMinAndMax().isEmpty());
        const XOpenglVerticesItem modeOnly(qav::core::Triangles, nullptr);
        QCOMPARE(modeOnly.GetColor(), QColor(255, 0, 0, 255));
        // Eighteen floats make six vertices of three coordinates. The expected byte size, 24, is
        // four bytes per vertex, not the 72 bytes that all the floats occupy.
        const XOpenglVerticesItem floats(QVector<float>(18, 1.0f), nullptr);
        QCOMPARE(floats.GetMode(), qav::core::Lines);
        QCOMPARE(floats.GetVerticesCount(), 6);
        QCOMPARE(floats.GetByteSize(), 24);
        XOpenglVerticesItem one(qav::core::Points, nullptr);
        one.AppendVertices(1, 2, 3);
        // The bounds are the minimum triple followed by the maximum triple, not pairs per axis; a
        // single point is both.
        QCOMPARE(one.GetMinAndMax(), (QVector<float>{1, 2, 3, 1, 2, 3}));
        QCOMPARE(one.Last(), QVector3D(1, 2, 3));
    }

    // Qt Test runs this function first and then calls mirrorKeepsWinding once per row. Negating x
    // alone would turn front faces into back faces, so the expected lists also show how the
    // vertices are reordered for each mode.
    void mirrorKeepsWinding_data()
    {
        QTest::addColumn<XOpenGLDrawMode>("mode");
        QTest::addColumn<QVector<QVector3D>>("in");
        QTest::addColumn<QVector<QVector3D>>("out");
        // Negating x gives (0,0,0), (-1,0,0), (0,1,0), which runs clockwise. Swapping the last two
        // vertices restores the counter-clockwise order, so the face still points to +z.
        QTest::newRow("triangle") << qav::core::Triangles << V({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}})
                                  << V({{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}});
        // A strip is reordered by swapping neighbours: x values 1, 2, 3 become -2, -1, -3. The
        // third vertex has no partner and stays in place.
        QTest::newRow("strip pairs, last unpaired") << qav::core::TriangleStrip << V({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}})
                                                    << V({{-2, 0, 0}, {-1, 0, 0}, {-3, 0, 0}});
        // The first vertex is shared by all faces of a fan and must stay first; the rim after it
        // is reversed.
        QTest::newRow("fan keeps centre") << qav::core::TriangleFan << V({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}})
                                          << V({{0, 0, 0}, {-3, 0, 0}, {-2, 0, 0}, {-1, 0, 0}});
        QTest::newRow("lines keep order") << qav::core::Lines << V({{1, 0, 0}, {2, 1, 0}})
                                          << V({{-1, 0, 0}, {-2, 1, 0}});
    }
    void mirrorKeepsWinding()
    {
        QFETCH(XOpenGLDrawMode, mode);
        QFETCH(QVector<QVector3D>, in);
        QFETCH(QVector<QVector3D>, out);
        XOpenglVerticesItem item(mode, nullptr);
        // AppendVertices returns the item, which allows the chained call. The argument 0 puts the
        // mirror line at x = 0, so y and z stay as they are.
        item.AppendVertices(in)->MirrorY(0.0f);
        QCOMPARE(item.GetVerticesListByVector3D(), out);
    }

    void normals_data()
    {
        QTest::addColumn<XOpenGLDrawMode>("mode");
        QTest::addColumn<QVector<QVector3D>>("vertices");
        QTest::addColumn<QVector<QVector3D>>("normals");
        QTest::addColumn<QString>("log");
        const QVector<QVector3D> square = V({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
        // The faces (0,1,2) and (0,2,3) share vertices 0 and 2. Their unit normals are added
        // without normalising the sum, hence length 2 there and length 1 at the other two.
        QTest::newRow("fan of two faces") << qav::core::TriangleFan << square
                                          << V({{0, 0, 2}, {0, 0, 1}, {0, 0, 2}, {0, 0, 1}}) << QString();
        // This triangle runs clockwise seen from +z, so its normals point to -z.
        QTest::newRow("triangles") << qav::core::Triangles << V({{0, 0, 0}, {0, 1, 0}, {1, 0, 0}})
                                   << V({{0, 0, -1}, {0, 0, -1}, {0, 0, -1}}) << QString();
        // The second triangle of a strip has the opposite raw winding, yet all normals must point
        // to +z. Unlike in the fan, the two shared vertices keep length 1.
        QTest::newRow("strip of a square") << qav::core::TriangleStrip << V({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}})
                                           << V({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}, {0, 0, 1}}) << QString();
        // Four vertices do not divide into triangles, so the whole list gets no normals, not even
        // the first three points, and the count is logged.
        QTest::newRow("triangles of 4 vertices") << qav::core::Triangles << square << V({})
                                                 << QStringLiteral("每3个点绘制一个三角形，当前点数：4");
        // A strip that is too short gives no normals and has no log text in its row, whereas the
        // fan of the same size below reports its count.
        QTest::newRow("strip of 2 vertices") << qav::core::TriangleStrip << V({{0, 0, 0}, {1, 0, 0}}) << V({}) << QString();
        QTest::newRow("fan of 2 vertices") << qav::core::TriangleFan << V({{0, 0, 0}, {1, 0, 0}}) << V({})
                                           << QStringLiteral("扇形三角形最少需要3个点，当前：2");
        QTest::newRow("lines") << qav::core::Lines << V({{0, 0, 0}, {1, 0, 0}}) << V({}) << QString();
    }
    void normals()
    {
        QFETCH(XOpenGLDrawMode, mode);
        QFETCH(QVector<QVector3D>, vertices);
        QFETCH(QVector<QVector3D>, normals);
        QFETCH(QString, log);
        XOpenglVerticesItem item(mode, nullptr);
        item.AppendVertices(vertices);
        // The expectation must be set before InitNormal runs, and it fails the test if the message
        // never comes. Escaping makes the text literal, and the closing anchor leaves room for a
        // prefix added by the logger. Rows without log text skip it, since they expect no message.
        if (!log.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QRegularExpression::escape(log) + QLatin1Char('$')));
        item.InitNormal();
        QCOMPARE(Normals(item), normals);
        // The caller owns the returned item, so it goes into a unique_ptr. Without normals the
        // result is null.
        std::unique_ptr<XOpenglVerticesItem> display(item.GetVertexNormalItem());
        QCOMPARE(display != nullptr, !normals.isEmpty());
        if (display) {
            // Each vertex becomes a line from the vertex to the tip of its normal, hence twice the
            // count.
            QCOMPARE(display->GetVerticesCount(), 2 * vertices.size());
            // Index 1 is the first tip, at ten times the normal as stored. In the fan row that is
            // (0,0,0) + 10 * (0,0,2) = (0,0,20).
            QCOMPARE(display->GetVerticesListByVector3D().at(1), vertices[0] + 10.0f * normals[0]);
        }
    }

    void transformsAndThresholds()
    {
        XOpenglVerticesItem item(qav::core::Points, nullptr);
        item.AppendVertices(1, 0, 0);
        // Steps this small are dropped by both Translate and Rotate, so the point must still equal
        // (1,0,0) exactly.
        item.Translate(0.00001f, 0, -0.00001f);
        item.Rotate(qav::core::XYZ, 0, 0, 0.00001f);
        QCOMPARE(item.Last(), QVector3D(1, 0, 0));
        // Relative to the pivot (1,1,0) the point is (0,-1,0); a quarter turn about z makes it
        // (1,0,0), and adding the pivot back gives (2,1,0). The check is fuzzy because the
        // rotation rounds.
        item.RotateByPoint(1, 1, 0, qav::core::XYZ, 0, 0, 90);
        QVERIFY(qFuzzyCompare(item.Last(), QVector3D(2, 1, 0)));
        // The order matters: (2,1,0) turns to (-1,2,0) and then moves to (9,2,0). Moving first
        // would end at (-1,12,0).
        item.TranslateAndRotate(10, 0, 0, qav::core::XYZ, 0, 0, 90); // rotate about the origin, then move
        QVERIFY(qFuzzyCompare(item.Last(), QVector3D(9, 2, 0)));

        XOpenglTexturesItem label(QImage(4, 4, QImage::Format_RGBA8888), nullptr);
        // Starting at zero makes even a tiny shift visible in a float, so the next check proves
        // that the step was dropped and not lost to rounding.
        label.AppendVertices(QVector3D(0, 0, 0), 0, 1, 0);
        label.Translate(0.000001f, 0, 0);
        QCOMPARE(label.GetPositions().first().x(), 0.0f);
        label.Offset(0.5f, 0, 0);
        // Mirroring changes the position from 0.5 to -0.5 but must leave the texture coordinate
        // (0,1,0) alone.
        label.MirrorY(0);
        QCOMPARE(label.GetPositions().first(), QVector3D(-0.5f, 0, 0));
        QCOMPARE(label.GetTextureCoords().first(), QVector3D(0, 1, 0));
    }

    void copiesAndStencils()
    {
        XOpenglVerticesItem host(qav::core::Triangles, nullptr);
        XOpenglVerticesItem mask(qav::core::Triangles, nullptr);
        // A null stencil is ignored rather than stored, so the list stays empty.
        host.AppendStencil(nullptr);
        QVERIFY(host.GetStencilVector().isEmpty());
        // Attaching also changes the attached item: it is flagged as a stencil from then on.
        host.AppendStencil(&mask);
        QVERIFY(mask.GetIsStencil());
        XInfo info;
        // The test never deletes the model and reads it again after the item is built, so the item
        // must keep this same object alive.
        auto* model = new XOpenglObjData;
        model->Load(QStringLiteral("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3"), info);
        XOpenglVerticesItem fromModel(qav::core::Triangles, model, nullptr);
        fromModel.AppendStencil(&mask);
        // A clone drops the attached stencils but gets its own OBJ data: a different pointer with
        // equal vertices.
        std::unique_ptr<XOpenglVerticesItem> copy(fromModel.Clone());
        QVERIFY(copy->GetStencilVector().isEmpty());
        QVERIFY(copy->GetObjData() && copy->GetObjData() != fromModel.GetObjData());
        QCOMPARE(copy->GetObjData()->GetVVector(), model->GetVVector());
        QCOMPARE(copy->GetVerticesList(), fromModel.GetVerticesList());
    }

    // The counts also apply to failed loads: vertices read before the bad line stay in the data,
    // while the bad face is not added.
    void objLoad_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("vertices");
        QTest::addColumn<int>("faces");
        const QString tri = QStringLiteral("v 1 2 3\nv 0 0 0\nv 1 0 0\n");
        QTest::newRow("empty") << QString() << true << QString() << 0 << 0;
        QTest::newRow("only breaks") << QStringLiteral("\r\n\n") << true << QString() << 0 << 0;
        QTest::newRow("triangle") << tri + "f 1 2 3" << true << QString() << 3 << 1;
        QTest::newRow("two numbers") << QStringLiteral("v 1 2") << false << QStringLiteral("缺少参数：v 1 2") << 0 << 0;
        // OBJ indices count from 1 and are stored from 0, so the message names corner 4 as index 3
        // against a count of 3.
        QTest::newRow("vertex out of range") << tri + "f 1 2 4" << false
                                             << QStringLiteral("顶点索引超出范围：f 1 2 4,当前：3，顶点数量：3") << 3 << 0;
        // Corner 0 becomes -1 after the shift and must be caught by the lower bound.
        QTest::newRow("corner 0") << tri + "f 0 2 3" << false
                                  << QStringLiteral("顶点索引超出范围：f 0 2 3,当前：-1，顶点数量：3") << 3 << 0;
        QTest::newRow("normal out of range") << tri + "f 1//1 2//1 3//1" << false
                                             << QStringLiteral("顶点法向量索引超出范围：f 1//1 2//1 3//1,当前：0，顶点数量：0")
                                             << 3 << 0;
        // The first corner already fails: texture index 2 becomes 1 while no texture coordinates
        // exist.
        QTest::newRow("texture out of range") << tri + "f 1/2 2/1 3/1" << false
                                              << QStringLiteral("顶点纹理索引超出范围：f 1/2 2/1 3/1,当前：1，顶点数量：0")
                                              << 3 << 0;
        QTest::newRow("four parts") << tri + "f 1/1/1/1 2 3" << false << QStringLiteral("参数溢出：f 1/1/1/1 2 3") << 3 << 0;
        // The indented face refers to vertex 9 and would fail if it were parsed. Success with one
        // face shows that the line is skipped.
        QTest::newRow("tab-indented and usemtl ignored") << tri + "\tf 1 2 9\nusemtl wood\nf 1 2 3" << true << QString() << 3 << 1;
    }
    void objLoad()
    {
        QFETCH(QString, text);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        XOpenglObjData data;
        XInfo info;
        data.Load(text, info);
        QCOMPARE(info.GetIsFunResult(), ok);
        QCOMPARE(info.GetInfo(), message);
        // QTEST compares with the named column of the current row. The cast matches the column's
        // int type, whatever integer type size() returns.
        QTEST(int(data.GetVVector().size()), "vertices");
        QTEST(int(data.GetFVector().size()), "faces");
    }

    // Checks the state that a face takes from the lines before it. The first face comes before any
    // object, group or normal reference, the second after all of them.
    void objFaceDetails()
    {
        XOpenglObjData data;
        XInfo info;
        data.Load(QStringLiteral("v 1 2 3\nv 0 0 0\nv 1 0 0\nvn 0 0 1\ns off\nf 1 2 3\ns 4\no part\ng side\nf 1//1 2//1 3//1"), info);
        QVERIFY(info.GetIsFunResult());
        // The fourth component is 0 when the line gives three numbers.
        QCOMPARE(data.GetVVector().first(), QVector4D(1, 2, 3, 0));
        const auto& first = data.GetFVector().at(0);
        QCOMPARE(first.corners.at(2).v, 2);
        // -1 marks a part that the corner does not give, which keeps it distinct from index 0, the
        // first entry.
        QCOMPARE(first.corners.at(2).vt, -1);
        // "s off" is stored as smoothing group 0.
        QCOMPARE(first.smoothing, 0);
        QCOMPARE(first.object, -1);
        const auto& second = data.GetFVector().at(1);
        QCOMPARE(second.corners.at(0).vn, 0);
        QCOMPARE(second.corners.at(0).vt, -1);
        QCOMPARE(second.smoothing, 4);
        // Objects and groups are held as indices from 0, so the first "o" and "g" lines both give
        // 0.
        QCOMPARE(second.object, 0);
        QCOMPARE(second.group, 0);
    }

    void itemFromObj()
    {
        const QString quads = QStringLiteral("v 0 0 0\nv 1 0 0\nv 1 1 0\nv 0 1 0\nv 2 0 0\nv 2 1 0\nf 1 2 3 4\nf 2 5 6 3");
        // Builds a fresh data object per call, so that no two items share one.
        const auto load = [&] {
            auto* data = new XOpenglObjData;
            XInfo info;
            data->Load(quads, info);
            return data;
        };
        XOpenglVerticesItem tris(qav::core::Triangles, load(), nullptr);
        // Each quad fanned from its first corner, in the order of the faces.
        QCOMPARE(tris.GetVerticesListByVector3D(),
                 V({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 0}, {0, 1, 0},
                    {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 0, 0}, {2, 1, 0}, {1, 1, 0}}));
        tris.InitNormal();
        // The vertices are not shared between triangles here, so all twelve normals keep unit
        // length.
        QCOMPARE(Normals(tris), QVector<QVector3D>(12, QVector3D(0, 0, 1)));
        XOpenglVerticesItem wire(qav::core::Lines, load(), nullptr);
        // Seven distinct edges with two ends each make 14; counting the shared edge twice would
        // give 16.
        QCOMPARE(wire.GetVerticesCount(), 14); // 8 edges, the shared one (2-3) once
        // The message comes from the constructor itself, so the expectation has to precede the
        // declaration of the item.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("Obj模型不支持的绘制类型$")));
        XOpenglVerticesItem strip(qav::core::LineStrip, load(), nullptr);
        QVERIFY(strip.IsEmpty());
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("Obj模型参数不能为空$")));
        // The cast gives the null pointer a type, which selects the constructor that takes OBJ
        // data.
        XOpenglVerticesItem none(qav::core::Triangles, static_cast<XOpenglObjData*>(nullptr), nullptr);
        QVERIFY(none.IsEmpty());
    }

    void textImages()
    {
        // The results fit a text scaled to a height of 128 with its width rounded up to a power of
        // two: 30 / 10 * 128 = 384 becomes 512, and 0.1 / 10 * 128 = 1.28 becomes 2.
        QCOMPARE(XOpenglTexturesItem::ImageWidthForText(10, 10), 128);
        QCOMPARE(XOpenglTexturesItem::ImageWidthForText(30, 10), 512);
        QCOMPARE(XOpenglTexturesItem::ImageWidthForText(0.1, 10), 2);
        const XOpenglTexturesItem empty(QString(), QFont(), Qt::black, Qt::white, nullptr);
        QVERIFY(empty.GetImage().isNull());
        QFont font;
        font.setPixelSize(20);
        XOpenglTexturesItem label(QStringLiteral("1234.5"), font, Qt::black, Qt::white, nullptr);
        const QFontMetrics m(font);
        // The expected width comes from the metrics of the same font, so the check does not depend
        // on which fonts are installed.
        QCOMPARE(label.GetImageSize(),
                 QSize(XOpenglTexturesItem::ImageWidthForText(m.horizontalAdvance(QStringLiteral("1234.5")), m.height()), 128));
        QCOMPARE(label.GetImage().format(), QImage::Format_RGBA8888);
        QCOMPARE(label.GetImage().pixelColor(0, 0), QColor(Qt::white));
        // Scans the middle row of the 128-pixel-high image for one dark pixel. This proves that
        // text was drawn without relying on the shape of the glyphs.
        bool inked = false;
        for (int x = 0; x < label.GetImageWidth() && !inked; ++x)
            inked = label.GetImage().pixelColor(x, 64).lightness() < 128;
        QVERIFY(inked);
        label.AppendVertices(0, 0, 0, 0, 0, 0);
        std::unique_ptr<XOpenglTexturesItem> clone(label.Clone());
        // Moving the clone must not move the original, whose first position is checked below.
        clone->Offset(1, 0, 0);
        QCOMPARE(clone->GetImage(), label.GetImage());
        QCOMPARE(label.GetPositions().first(), QVector3D(0, 0, 0));
    }

    // Vertices and box corners are in normalised coordinates. Rows that miss expect depth 1.0, the
    // value the test passes in, so a miss must leave it untouched.
    void contact_data()
    {
        QTest::addColumn<XOpenGLDrawMode>("mode");
        QTest::addColumn<QVector<QVector3D>>("vertices");
        QTest::addColumn<QVector2D>("corner0");
        QTest::addColumn<QVector2D>("corner2");
        QTest::addColumn<bool>("whole");
        QTest::addColumn<bool>("hit");
        QTest::addColumn<double>("expectDepth");
        QTest::addColumn<bool>("lineContact");
        QTest::newRow("point in box") << qav::core::Points << V({{0.5f, 0.5f, 0.2f}}) << QVector2D(0, 0) << QVector2D(1, 1)
                                      << false << true << 0.2 << true;
        QTest::newRow("point, corners swapped") << qav::core::Points << V({{0.5f, 0.5f, 0.2f}}) << QVector2D(1, 1)
                                                << QVector2D(0, 0) << false << true << 0.2 << true;
        QTest::newRow("segment outside") << qav::core::Lines << V({{-0.9f, -0.9f, 0}, {-0.5f, -0.9f, 0}}) << QVector2D(0, 0)
                                         << QVector2D(1, 1) << false << false << 1.0 << false;
        // The segment runs from depth 0.1 to 0.3 and is expected at 0.2, its middle, not at 0.1,
        // its nearer end, or 0.15, where it enters the box.
        QTest::newRow("segment crossing") << qav::core::Lines << V({{-0.5f, 0.5f, 0.1f}, {1.5f, 0.5f, 0.3f}})
                                          << QVector2D(0, 0) << QVector2D(1, 1) << false << true << 0.2 << true;
        // No edge touches the small box, which lies wholly inside the face. It is still a hit, but
        // lineContact stays false.
        QTest::newRow("triangle around the box") << qav::core::Triangles << V({{-1, -1, 0.3f}, {1, -1, 0.3f}, {0, 1, 0.3f}})
                                                 << QVector2D(-0.05f, 0) << QVector2D(0.05f, 0.1f) << false << true
                                                 << 0.3 << false;
        // With whole set, the vertex at x = 1.2 outside the box is enough to reject the segment.
        QTest::newRow("whole: sticks out") << qav::core::Lines << V({{0.1f, 0.1f, 0}, {1.2f, 0.5f, 0}}) << QVector2D(0, 0)
                                           << QVector2D(1, 1) << true << false << 1.0 << false;
        // A whole hit reports the smaller vertex depth, 0.4 of 0.4 and 0.6, and does not set
        // lineContact.
        QTest::newRow("whole: inside") << qav::core::Lines << V({{0.1f, 0.1f, 0.4f}, {0.9f, 0.5f, 0.6f}})
                                       << QVector2D(0, 0) << QVector2D(1, 1) << true << true << 0.4 << false;
    }
    void contact()
    {
        QFETCH(XOpenGLDrawMode, mode);
        QFETCH(QVector<QVector3D>, vertices);
        QFETCH(QVector2D, corner0);
        QFETCH(QVector2D, corner2);
        QFETCH(bool, whole);
        XOpenglVerticesItem item(mode, nullptr);
        item.AppendVertices(vertices);
        // The identity matrix passes the points through unchanged, so the rows can state them in
        // the same space as the box.
        item.UpdateNormalizedPointList(QMatrix4x4());
        QCOMPARE(item.GetNormalizedPointList(), vertices);
        // Completes the rectangle from two opposite corners, in order around its outline; this
        // holds for swapped corners too.
        const QVector<QVector2D> area{corner0, QVector2D(corner2.x(), corner0.y()), corner2,
                                      QVector2D(corner0.x(), corner2.y())};
        double depth = 1.0;
        bool lineContact = false;
        QTEST(item.GetContactByNormalized(area, whole, depth, lineContact), "hit");
        QFETCH(double, expectDepth);
        // The depths start as floats, so 0.2f widened to double is not exactly 0.2 and needs a
        // tolerance.
        QVERIFY2(qAbs(depth - expectDepth) < 1e-6, qPrintable(QString::number(depth)));
        QTEST(lineContact, "lineContact");
    }

    void sections_data()
    {
        QTest::addColumn<XOpenGLDrawMode>("mode");
        QTest::addColumn<QVector<QVector3D>>("vertices");
        QTest::addColumn<QVector<QVector3D>>("plane");
        QTest::addColumn<QVector<QVector3D>>("out");
        const QVector<QVector3D> ground = V({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}});
        // The edge from (0,-1) to (1,1) meets y = 0 halfway at x = 0.5, and the edge from (-1,1)
        // back to (0,-1) at x = -0.5. The edge at y = 1 adds nothing.
        QTest::newRow("triangle across y = 0") << qav::core::Triangles << V({{0, -1, 0}, {1, 1, 0}, {-1, 1, 0}}) << ground
                                               << V({{0.5f, 0, 0}, {-0.5f, 0, 0}});
        // Both edges that meet at the touching vertex report it, so the section is the same point
        // twice.
        QTest::newRow("vertex on the plane") << qav::core::Triangles << V({{0, 0, 0}, {1, 1, 0}, {-1, 1, 0}}) << ground
                                             << V({{0, 0, 0}, {0, 0, 0}});
        // Two points do not define a plane, so nothing is cut although the triangle crosses y = 0.
        QTest::newRow("plane of two points") << qav::core::Triangles << V({{0, -1, 0}, {1, 1, 0}, {-1, 1, 0}})
                                             << V({{0, 0, 0}, {1, 0, 0}}) << V({});
        QTest::newRow("lines are not cut") << qav::core::Lines << V({{0, -1, 0}, {0, 1, 0}}) << ground << V({});
    }
    void sections()
    {
        QFETCH(XOpenGLDrawMode, mode);
        QFETCH(QVector<QVector3D>, vertices);
        QFETCH(QVector<QVector3D>, plane);
        XOpenglVerticesItem item(mode, nullptr);
        item.AppendVertices(vertices);
        QVector<QVector3D> out;
        item.GetSectionVertices(out, plane);
        QTEST(out, "out");
    }

    void emptySectionLogs()
    {
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("顶点数据个数为0$")));
        QVector<QVector3D> out;
        // The plane is valid here, so the message can be put down to the missing vertices.
        XOpenglVerticesItem(qav::core::Triangles, nullptr).GetSectionVertices(out, V({{0, 0, 0}, {1, 0, 0}, {0, 0, 1}}));
        QVERIFY(out.isEmpty());
    }

    void pickBox_data()
    {
        QTest::addColumn<QPoint>("cursor");
        QTest::addColumn<QVector2D>("lt");
        QTest::addColumn<QVector2D>("rb");
        // In a 200 by 100 view, 10 pixels are 0.1 in x and 0.2 in y, so the size reaches that far
        // to each side of the cursor. The left top corner has the larger y, since normalised y
        // points up.
        QTest::newRow("centre") << QPoint(100, 50) << QVector2D(-0.1f, 0.2f) << QVector2D(0.1f, -0.2f);
        // The cursor is at x = -1, so the left side would fall at -1.1; it is held at -0.9999
        // while the right side stays at -0.9.
        QTest::newRow("left edge") << QPoint(0, 50) << QVector2D(-0.9999f, 0.2f) << QVector2D(-0.9f, -0.2f);
        QTest::newRow("top right corner") << QPoint(200, 0) << QVector2D(0.9f, 0.9999f) << QVector2D(0.9999f, 0.8f);
        QTest::newRow("bottom edge") << QPoint(100, 100) << QVector2D(-0.1f, -0.8f) << QVector2D(0.1f, -0.9999f);
    }
    void pickBox()
    {
        QFETCH(QPoint, cursor);
        XOpenglParam param;
        param.viewSize = QSize(200, 100);
        param.selectCursorSize = 10;
        param.cursorPos = cursor;
        // Maps pixels to -1..1 and flips y: pixel row 0 becomes 1 and row 100 becomes -1.
        param.cursorNormalized = QVector2D(cursor.x() / 100.0f - 1.0f, 1.0f - cursor.y() / 50.0f);
        // The tolerance is smaller than the 0.0001 between 0.9999 and 1, so a box clamped to the
        // exact edge would still fail.
        const auto near = [](QVector2D a, QVector2D b) { return (a - b).length() < 1e-5f; };
        QFETCH(QVector2D, lt);
        QFETCH(QVector2D, rb);
        QVERIFY2(near(param.GetLTSelectCursorPoint(), lt), qPrintable(QStringLiteral("%1 %2").arg(param.GetLTSelectCursorPoint().x()).arg(param.GetLTSelectCursorPoint().y())));
        QVERIFY(near(param.GetRBSelectCursorPoint(), rb));
    }

    void paramRecord()
    {
        XOpenglParam param;
        QCOMPARE(param.pickBox.size(), 8);
        QCOMPARE(param.horizonColor, QColor(0, 0, 0, 50));
        QCOMPARE(param.lightPosition, QVector3D(0, 0, 500));
        QVERIFY(param.isOrtho);
        param.selectCursorSize = 21;
        param.cursorPos = QPoint(50, 40);
        QVector<QPoint> rect;
        param.GetSelectRect(rect);
        // 21 halves to 10 in integer arithmetic, giving x from 40 to 60 and y from 30 to 50. The
        // outline starts at the left corner with the larger y.
        QCOMPARE(rect, (QVector<QPoint>{{40, 50}, {60, 50}, {60, 30}, {40, 30}}));
        // Changing the list and the font of the copy must not reach the source record.
        XOpenglParam copy = param;
        copy.polarAdditionalAngles.append(30);
        copy.tagFont.setPointSize(33);
        QVERIFY(param.polarAdditionalAngles.isEmpty());
        QVERIFY(param.tagFont.pointSize() != 33);
        param.eye = QVector3D(0, 0, 10);
        param.centre = QVector3D(0, 0, 0);
        // The matrix is rebuilt from eye and centre on this call. The view looks along -z, so a
        // target 10 units from the eye maps to (0,0,-10).
        param.UpdateViewMatrix();
        QCOMPARE(param.viewMatrix.map(QVector3D(0, 0, 0)), QVector3D(0, 0, -10));
    }
};

// Supplies main with the application object that fonts and text drawing need. The moc include
// below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestXOpenglItems)
#include "tst_x_opengl_items.moc"
