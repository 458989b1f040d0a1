// Buffer objects and the function core on a real GL context under Xvfb: upload order and index
// offsets, buffer growth, stencil cuts, textures, assemblies, the grid and light; pixels read back.
#include "tst_gl_host.h"
#include "api_cpp/ui/opengl/x_opengl_textures_buffer_object.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertex_buffer_object.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QOpenGLShaderProgram>
#include <QtTest>

using namespace qav::ui::custom;
using qav::test::XGlHost;

namespace {
// A counter-clockwise square from (x, y) with side s at height z.
XOpenglVerticesItem* Square(float x, float y, float s, const QColor& color, float z = 0)
{
    // The four corners run counter-clockwise, so the fan draws two triangles that share the first
    // corner. The item has no parent and the tests do not delete it themselves; they hand it to a
    // host or a buffer.
    auto* item = new XOpenglVerticesItem(qav::core::TriangleFan, color, nullptr);
    item->AppendVertices(x, y, z)->AppendVertices(x + s, y, z)->AppendVertices(x + s, y + s, z)->AppendVertices(x, y + s, z);
    return item;
}

// Builds a textured square whose texture coordinates run from (0, 0) at (x, y) to (1, 1) at the
// opposite corner. The sixth number of each vertex is only a placeholder: after upload it holds
// the item's position in the list, which nullTextureIsSkipped reads back as 1.
XOpenglTexturesItem* Label(const QImage& image, float x, float y, float s)
{
    auto* item = new XOpenglTexturesItem(image, nullptr);
    item->AppendVertices(x, y, 0, 0, 0, 0)->AppendVertices(x + s, y, 0, 1, 0, 0);
    item->AppendVertices(x + s, y + s, 0, 1, 1, 0)->AppendVertices(x, y + s, 0, 0, 1, 0);
    return item;
}

// The pixel at world (x, y) of the 100 x 100 host (y grows upwards in the world).
QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, 99 - y)); }

// Compares channel by channel and leaves alpha out: with the default tolerance a red of 200
// matches 208 but not 209.
bool Near(const QColor& a, const QColor& b, int tol = 8)
{
    return qAbs(a.red() - b.red()) <= tol && qAbs(a.green() - b.green()) <= tol && qAbs(a.blue() - b.blue()) <= tol;
}
} // namespace

class TestXOpenglFunctions : public QObject
{
    Q_OBJECT
private:
    // Rebuilt for each test, so parameters and items set by one test do not reach the next.
    std::unique_ptr<XGlHost> host;

private slots:
    void init()
    {
        host = std::make_unique<XGlHost>();
        host->show();
        // The context exists only once the window has been shown, so the checks below have to wait
        // for the exposure.
        QVERIFY(QTest::qWaitForWindowExposed(host.get()));
        QVERIFY2(host->context() && host->context()->isValid(), "no OpenGL context");
        QVERIFY(host->linked);
        // Tests that create GL objects themselves, such as the program and buffer in
        // buffersOnlyGrow, need this context to be current.
        host->makeCurrent();
    }
    void cleanup() { host.reset(); }

    // Shaders that do not link: a warning with the link log, and InitOpengl tells its host.
    void linkFailureIsReported()
    {
        // The host from init() has already linked the real shaders and is not needed here.
        // cleanup() copes with the empty pointer.
        host.reset();
        Q_CLEANUP_RESOURCE(x_opengl_resources); // the test's broken sources take their place
        // An expected message that does not arrive fails the test, so these two lines also check
        // that both link failures are logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("链接顶点着色器时出现异常，代号：")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("链接纹理着色器时出现异常，代号：")));
        XGlHost broken;
        broken.show();
        const bool exposed = QTest::qWaitForWindowExposed(&broken);
        broken.grabFramebuffer(); // initialises and paints with what it could link
        // The results are kept in locals because a failing QVERIFY returns at once. Checked before
        // the resources are swapped back, it would leave the broken shaders in place for the tests
        // that follow.
        const bool linked = broken.linked;
        Q_CLEANUP_RESOURCE(tst_broken_shaders);
        Q_INIT_RESOURCE(x_opengl_resources);
        QVERIFY(exposed);
        QVERIFY(!linked);
    }

    void uploadOrdersOpaqueFirstAndKeepsOffsets()
    {
        // The translucent items come before the opaque one in the list below, so the test passes
        // only if the upload reorders them.
        auto* translucent = Square(0, 0, 10, QColor(0, 0, 255, 100));
        auto* opaque = new XOpenglVerticesItem(qav::core::Triangles, QColor(255, 0, 0), nullptr);
        opaque->AppendVertices(0, 0, 0)->AppendVertices(1, 0, 0)->AppendVertices(0, 1, 0);
        opaque->AppendVertices(0, 0, 0)->AppendVertices(1, 0, 0)->AppendVertices(0, 1, 0);
        auto* rejected = new XOpenglVerticesItem(qav::core::Triangles, QColor(0, 255, 0, 100), nullptr);
        rejected->AppendVertices(0, 0, 0)->AppendVertices(1, 0, 0)->AppendVertices(0, 1, 0);
        // Two normals for three vertices: the count mismatch gets this item rejected.
        rejected->AppendNormal(0, 0, 1)->AppendNormal(0, 0, 1);
        // Two floats do not make one x, y, z position, which is the second reason for rejection.
        auto* tooShort = new XOpenglVerticesItem(QVector<float>{1, 2}, nullptr);
        tooShort->SetColorAlpha(100);
        QVector<XOpenglVerticesItem*> items{rejected, tooShort, translucent, opaque};
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("法向量数量必须和顶点数量相同$")));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("最少需要x、y、z三个分量$")));
        host->SetAuxiliaryItemList(items);
        const QVector<XOpenglVerticesItem*> held = host->GetAuxiliaryItemList();
        QCOMPARE(held.first(), opaque);
        // Offsets are in bytes. The opaque item comes first at 0 and takes six indices of 4 bytes,
        // so whatever follows it starts at 24.
        QCOMPARE(opaque->GetIndices(), 0);
        // Rejected items write no index: the translucent square after them keeps the offset that
        // follows the opaque item.
        QCOMPARE(rejected->GetIndices(), 4 * 6);
        QCOMPARE(tooShort->GetIndices(), 4 * 6);
        QCOMPARE(translucent->GetIndices(), 4 * 6);
    }

    void buffersOnlyGrow()
    {
        QOpenGLShaderProgram program;
        QVERIFY(program.addShaderFromSourceFile(QOpenGLShader::Vertex, QStringLiteral(":/shaders/staticVertex.glsl")));
        QVERIFY(program.addShaderFromSourceFile(QOpenGLShader::Fragment, QStringLiteral(":/shaders/staticFragment.glsl")));
        QVERIFY(program.link());
        XOpenglVertexBufferObject buffer(host.get(), &program, nullptr);
        buffer.InitBuffer();
        // Two squares have 8 vertices: 8 * 24 = 192 bytes of vertex data and 8 * 4 = 32 bytes of
        // indices.
        buffer.SetItemList({Square(0, 0, 1, Qt::red), Square(0, 0, 1, Qt::red)});
        QCOMPARE(buffer.GetVertexBufferSize(), 8 * 24);
        QCOMPARE(buffer.GetIndexBufferSize(), 8 * 4);
        // One square needs only 96 bytes, yet the size stays at 192 because the larger buffer is
        // kept.
        buffer.SetItemList({Square(0, 0, 1, Qt::red)});
        QCOMPARE(buffer.GetVertexBufferSize(), 8 * 24);
        auto* big = new XOpenglVerticesItem(qav::core::Points, Qt::red, nullptr);
        for (int i = 0; i < 10; ++i)
            big->AppendVertices(i, 0, 0);
        // Ten vertices exceed the room for eight, so both buffers grow, to exactly 240 and 40
        // bytes.
        buffer.SetItemList({big});
        QCOMPARE(buffer.GetVertexBufferSize(), 10 * 24);
        QCOMPARE(buffer.GetIndexBufferSize(), 10 * 4);
        // The bounds list the minimum x, y, z and then the maximum. They cover the current items
        // only: the points of the previous list reached x = 9, but the maximum here is 1.
        buffer.SetItemList({Square(0, 0, 1, Qt::red), Square(-1, 2, 1, Qt::red)});
        QCOMPARE(buffer.GetMinAndMax(), (QVector<float>{-1, 0, 0, 1, 3, 0}));
    }

    void stencilCutsItsHost()
    {
        auto* hostItem = Square(10, 10, 80, QColor(255, 0, 0));
        auto* hole = Square(40, 40, 20, QColor(0, 0, 255));
        hostItem->AppendStencil(hole);
        // The hole is also an item of the list, yet its area must show the white background and
        // not its own blue.
        QVector<XOpenglVerticesItem*> items{hostItem, hole};
        host->SetEntityItemList(items);
        const QImage image = host->grabFramebuffer();
        QVERIFY(Near(At(image, 20, 20), QColor(255, 0, 0)));
        QVERIFY2(Near(At(image, 50, 50), QColor(255, 255, 255)), qPrintable(At(image, 50, 50).name()));
        QVERIFY(Near(At(image, 95, 95), QColor(255, 255, 255)));
        // The normals were computed on upload: a fan of two faces.
        QCOMPARE(hostItem->GetNormalList().mid(0, 3), (QVector<float>{0, 0, 2}));
    }

    void lightOnlyWhenShaded()
    {
        XOpenglParam* p = host->GetOpenglParam();
        // The light stays on for both pictures, so showType alone decides whether the colour
        // changes.
        p->lightOn = 1.0f;
        p->showType = 1;
        QVector<XOpenglVerticesItem*> items{Square(0, 0, 100, QColor(200, 100, 50))};
        host->SetEntityItemList(items);
        QVERIFY(Near(At(host->grabFramebuffer(), 50, 50), QColor(200, 100, 50), 2));
        // The items are not set again: the new value takes effect with the next frame.
        p->showType = 0;
        QVERIFY(!Near(At(host->grabFramebuffer(), 50, 50), QColor(200, 100, 50), 2));
    }

    void nullTextureIsSkipped()
    {
        QImage green(4, 4, QImage::Format_RGBA8888);
        green.fill(QColor(0, 255, 0));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("纹理对象创建失败$")));
        // A null image yields no texture, so the item is not drawn, but it still counts as
        // position 0 and the green label as 1.
        auto* empty = Label(QImage(), 0, 0, 40);
        auto* shown = Label(green, 50, 50, 40);
        shown->AppendExtraParam(QStringLiteral("tag"), 7);
        host->SetEntityTexturesItemList({empty, shown});
        const QImage image = host->grabFramebuffer();
        QVERIFY(Near(At(image, 20, 20), QColor(255, 255, 255)));
        QVERIFY2(Near(At(image, 70, 70), QColor(0, 255, 0)), qPrintable(At(image, 70, 70).name()));
        QCOMPARE(shown->GetVerticesList()[5], 1.0f); // its position in the list
        // A click on the label's border finds its data; clones are independent of the drawn item.
        QVector<XOpenglTexturesItem*> clones = host->GetTexturesByParam();
        QCOMPARE(clones.size(), 1);
        // Moving the clone must leave the drawn label's first corner at (50, 50, 0).
        clones[0]->Offset(5, 0, 0);
        QCOMPARE(shown->GetPositions().first(), QVector3D(50, 50, 0));
        // Clicks are given in normalised coordinates from -1 to 1: (0 + 1) * 50 = 50 and (0.4 + 1)
        // * 50 = 70, a point on the left edge of the label.
        const QVector2D border(0.0f, 0.4f); // world (50, 70)
        QCOMPARE(host->GetTexturesParamMap(host->GetTexturesItemList(), border).value(QStringLiteral("tag")).toInt(), 7);
        // This is world (25, 25), inside the label without a texture, which carries no parameters.
        QVERIFY(host->GetTexturesParamMap(host->GetTexturesItemList(), QVector2D(-0.5f, -0.5f)).isEmpty());
        // The clones belong to the caller.
        qDeleteAll(clones);
    }

    void assemblyMovesOnlyItsItems()
    {
        // Only the address of this object matters: it is the key for both the items and their
        // matrix.
        QObject door;
        QVector<XOpenglVerticesItem*> fixed{Square(0, 0, 20, QColor(255, 0, 0))};
        host->SetEntityItemList(fixed);
        host->SetAssemblyItemList(&door, {Square(0, 40, 20, QColor(0, 0, 255))});
        QVERIFY(host->ContainAssemblyById(&door));
        QImage image = host->grabFramebuffer();
        QVERIFY(Near(At(image, 10, 50), QColor(0, 0, 255)));
        QMatrix4x4 shift;
        shift.translate(60, 0, 0);
        // The matrix is looked up when drawing, so the square moves from x 0..20 to 60..80 without
        // a new upload.
        host->GetOpenglParam()->assemblyMatrices.insert(&door, shift);
        image = host->grabFramebuffer();
        QVERIFY(Near(At(image, 10, 50), QColor(255, 255, 255)));
        QVERIFY(Near(At(image, 70, 50), QColor(0, 0, 255)));
        QVERIFY(Near(At(image, 10, 10), QColor(255, 0, 0)));
        // The bounds ignore the assembly's matrix: the largest x stays 20 instead of 80, while the
        // largest y of 60 comes from the assembly's square at 40..60.
        QCOMPARE(host->GetMinAndMax(), (QVector<float>{0, 0, 0, 20, 60, 0}));
        host->ClearAssemblyId();
        QVERIFY(!host->ContainAssemblyById(&door));
        QVERIFY(host->GetAllAssemblyItemList().isEmpty());
        image = host->grabFramebuffer();
        QVERIFY(Near(At(image, 70, 50), QColor(255, 255, 255)));
        // With the assembly gone only the fixed square counts, so the largest y falls back to 20.
        QCOMPARE(host->GetMinAndMax(), (QVector<float>{0, 0, 0, 20, 20, 0}));
    }

    void emptySceneClears()
    {
        QVERIFY(host->GetMinAndMax().isEmpty());
        const QImage image = host->grabFramebuffer();
        QVERIFY(Near(At(image, 50, 50), QColor(255, 255, 255)));
    }

    void grid_data()
    {
        QTest::addColumn<QVector<float>>("bounds");
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("halfWidth");
        QTest::addColumn<int>("steps");
        const float inf = std::numeric_limits<float>::infinity();
        QTest::newRow("empty scene") << QVector<float>() << true << 1000.0 << 10;
        // The half width is 100 times the extent: 5,000 gives 500,000. Divided by 5,000 steps,
        // that is one step per 100 units; the wider scenes below use coarser steps, which keeps
        // the count at 10,000 or less.
        QTest::newRow("5,000 wide") << QVector<float>{0, 0, 0, 5000, 10, 10} << true << 500000.0 << 5000;
        QTest::newRow("20,000 wide") << QVector<float>{0, 0, 0, 20000, 10, 10} << true << 2000000.0 << 2000;
        QTest::newRow("a million") << QVector<float>{0, 0, 0, 1e6f, 0, 0} << true << 1e8 << 10000;
        QTest::newRow("10^9 wide stays bounded") << QVector<float>{0, 0, 0, 1e9f, 0, 0} << true << 1e11 << 10000;
        // No item is expected here, so the last two columns are not read.
        QTest::newRow("infinite bounds") << QVector<float>{-inf, 0, 0, inf, 0, 0} << false << 0.0 << 0;
    }
    void grid()
    {
        QFETCH(QVector<float>, bounds);
        QFETCH(int, steps);
        XOpenglParam param;
        param.sceneBounds = bounds;
        std::unique_ptr<XOpenglVerticesItem> item(XOpenglFunctions::CreateHorizonItem(param));
        QTEST(item != nullptr, "drawn");
        // A null item is the right result for infinite bounds; the checks below would dereference
        // it.
        if (!item)
            return;
        QCOMPARE(item->GetVerticesCount(), 8 * steps);
        QFETCH(double, halfWidth);
        // The smallest x is the negated half width. The expected value is cast to float so that
        // both sides are rounded alike.
        QCOMPARE(-item->GetMinAndMax()[0], float(halfWidth));
        QCOMPARE(item->GetColor(), param.horizonColor);
    }

    void staticHelpersJoinTheList()
    {
        XOpenglParam* p = host->GetOpenglParam();
        // The flags must be set before SetStaticItemList, which adds the helpers to the empty list
        // it is given.
        p->isShowLightPosition = true;
        p->isShowHorizon = true;
        p->lightPosition = QVector3D(30, 40, 5);
        QVector<XOpenglVerticesItem*> items;
        host->SetStaticItemList(items);
        QCOMPARE(host->GetStaticItemList().size(), 2);
        // The order of the two helpers is left open. The light marker is told from the grid by its
        // two vertices, since the grid has eight per step.
        const XOpenglVerticesItem* light = host->GetStaticItemList().first()->GetVerticesCount() == 2
            ? host->GetStaticItemList().first() : host->GetStaticItemList().last();
        // The marker is a line from the light straight down to y = 0, with x and z unchanged.
        QCOMPARE(light->GetVerticesListByVector3D(), (QVector<QVector3D>{{30, 40, 5}, {30, 0, 5}}));
    }
};

// Lets a caller run these tests with its own arguments; the result is non-zero when a test fails.
int RunXOpenglFunctionsTests(int argc, char** argv)
{
    TestXOpenglFunctions test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_opengl_functions.moc"
