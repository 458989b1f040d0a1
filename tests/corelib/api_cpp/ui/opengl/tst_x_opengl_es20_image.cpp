// The off-screen window-type renderer on a real GL context (Xvfb): pixels read back from the
// frame buffers, the camera fit, mirroring, frame buffer reuse and the refused sizes.
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QtTest>

using qav::core::XInfo;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::ui::custom::XOpenglEs20Image;
using qav::ui::custom::XOpenglParam;
using qav::ui::custom::XOpenglTexturesItem;
using qav::ui::custom::XOpenglVerticesItem;

namespace {

// A window type whose drawing is a red 1000 x 1000 square with a blue 200 x 200 square in its
// top-left corner (an asymmetric picture), or a failure with a message.
class SquareWindowType : public XWindowTypeEntity
{
public:
    bool fail = false;
    bool GetOpenglVerticesAndTexturesList(XOpenglParam*, QVector<XOpenglVerticesItem*>& vertices,
                                          QVector<XOpenglTexturesItem*>& textures, XInfo& info) override
    {
        if (fail) {
            info.Append(QStringLiteral("broken drawing"));
            info.SetError();
            return false;
        }
        vertices.append(Square(0, 0, 1000, 0.0f, QColor(255, 0, 0)));
        vertices.append(Square(0, 800, 200, 1.0f, QColor(0, 0, 255)));
        Q_UNUSED(textures);
        return true;
    }

    static XOpenglVerticesItem* Square(float x, float y, float side, float z, const QColor& color)
    {
        auto* item = new XOpenglVerticesItem(qav::core::Triangles, color, nullptr);
        item->AppendVertices(x, y, z)->AppendVertices(x + side, y, z)->AppendVertices(x + side, y + side, z);
        item->AppendVertices(x, y, z)->AppendVertices(x + side, y + side, z)->AppendVertices(x, y + side, z);
        return item;
    }
};

bool IsRed(const QColor& c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; }
bool IsBlue(const QColor& c) { return c.blue() > 200 && c.red() < 60 && c.green() < 60; }

} // namespace

class TstXOpenglEs20Image : public QObject
{
    Q_OBJECT
private slots:
    void refusesWithoutWindowTypeOrPixels()
    {
        XOpenglEs20Image renderer;
        QImage image(3, 3, QImage::Format_RGB32);
        image.fill(Qt::green);
        XInfo info;
        QVERIFY(!renderer.GetImage(image, QSize(100, 100), info));
        QCOMPARE(info.GetType(), 1);
        QVERIFY(info.GetInfo().contains(qav::core::XLanguage::Tr(10084)));

        SquareWindowType windowType;
        renderer.SetWindowTypeEntity(&windowType);
        // A width or height scale of 0 gives an empty size: refused before any frame buffer is made.
        for (const QSize& size : {QSize(0, 100), QSize(100, 0), QSize(-5, 10), QSize(0, 0)}) {
            XInfo sizeInfo;
            QVERIFY2(!renderer.GetImage(image, size, sizeInfo), qPrintable(QString::number(size.width())));
            QCOMPARE(sizeInfo.GetType(), 1);
            QVERIFY(!sizeInfo.GetInfo().isEmpty());
            QCOMPARE(image.size(), QSize(3, 3)); // the caller's picture is left alone
            QVERIFY(!renderer.GetResolveFbo());
        }
        // Still usable afterwards.
        QVERIFY(renderer.GetImage(image, QSize(50, 40), info));
        QCOMPARE(image.size(), QSize(50, 40));
    }

    // A size beyond what the GL can attach gives frame buffers that are not complete: refused
    // with a message, the caller's picture untouched, and the next valid size works again.
    void invalidFrameBufferIsRefused()
    {
        XOpenglEs20Image renderer;
        SquareWindowType windowType;
        renderer.SetWindowTypeEntity(&windowType);
        QImage image(3, 3, QImage::Format_RGB32);
        XInfo info;
        QVERIFY(!renderer.GetImage(image, QSize(100000, 4), info));
        QCOMPARE(info.GetType(), 1);
        QVERIFY(info.GetInfo().contains(QStringLiteral("100000")));
        QCOMPARE(image.size(), QSize(3, 3));
        XInfo again;
        QVERIFY(renderer.GetImage(image, QSize(30, 20), again));
        QCOMPARE(image.size(), QSize(30, 20));
    }

    void failingDrawingKeepsTheParameters()
    {
        XOpenglEs20Image renderer;
        SquareWindowType windowType;
        windowType.fail = true;
        renderer.SetWindowTypeEntity(&windowType);
        renderer.GetOpenglParam()->isShowHidden = true;
        QImage image;
        XInfo info;
        QVERIFY(!renderer.GetImage(image, QSize(40, 40), info));
        QVERIFY(info.GetInfo().contains(QStringLiteral("broken drawing")));
        QVERIFY(renderer.GetOpenglParam()->isShowHidden);
        QVERIFY(image.isNull());
    }

    void frameBuffersAreKeptPerSize()
    {
        XOpenglEs20Image renderer;
        SquareWindowType windowType;
        renderer.SetWindowTypeEntity(&windowType);
        QImage image;
        XInfo info;
        QVERIFY(renderer.GetImage(image, QSize(120, 80), info));
        QOpenGLFramebufferObject* multi = renderer.GetMultisampleFbo();
        QOpenGLFramebufferObject* resolve = renderer.GetResolveFbo();
        QVERIFY(multi && resolve);
        QCOMPARE(multi->format().samples() > 0, true);
        QVERIFY(renderer.GetImage(image, QSize(120, 80), info));
        QCOMPARE(renderer.GetMultisampleFbo(), multi);
        QCOMPARE(renderer.GetResolveFbo(), resolve);
        QVERIFY(renderer.GetImage(image, QSize(33, 71), info));
        QCOMPARE(image.size(), QSize(33, 71));
        QCOMPARE(renderer.GetResolveFbo()->size(), QSize(33, 71));
        QCOMPARE(renderer.GetMultisampleFbo()->size(), QSize(33, 71));
    }

    // The 1000 x 1000 drawing fills a square picture exactly; row 0 is the top of the drawing and
    // the left/right flag mirrors it.
    void pixelsAreUprightAndMirroredOnRequest_data()
    {
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("as drawn") << false;
        QTest::newRow("left/right") << true;
    }
    void pixelsAreUprightAndMirroredOnRequest()
    {
        QFETCH(bool, mirrored);
        XOpenglEs20Image renderer;
        renderer.GetOpenglParam()->isShowLightPosition = false;
        SquareWindowType windowType;
        windowType.SetCurIsLeftOrRight(mirrored);
        renderer.SetWindowTypeEntity(&windowType);
        QImage image;
        XInfo info;
        QVERIFY(renderer.GetImage(image, QSize(100, 100), info));
        const QPoint blue = mirrored ? QPoint(90, 10) : QPoint(10, 10);
        const QPoint red = mirrored ? QPoint(10, 10) : QPoint(90, 10);
        QVERIFY2(IsBlue(image.pixelColor(blue)), qPrintable(image.pixelColor(blue).name()));
        QVERIFY2(IsRed(image.pixelColor(red)), qPrintable(image.pixelColor(red).name()));
        QVERIFY(IsRed(image.pixelColor(50, 90)));
        QVERIFY(IsRed(image.pixelColor(mirrored ? 10 : 90, 90)));
        QCOMPARE(windowType.GetCurIsLeftOrRight(), mirrored); // the flag is read, not changed
    }

    // The overlay of the core is painted over the picture: the light marker at the eye.
    void overlayIsPaintedOver()
    {
        XOpenglEs20Image renderer;
        renderer.GetOpenglParam()->isShowLightPosition = true;
        SquareWindowType windowType;
        renderer.SetWindowTypeEntity(&windowType);
        QImage image;
        XInfo info;
        QVERIFY(renderer.GetImage(image, QSize(100, 100), info));
        QCOMPARE(image.pixelColor(50, 50), QColor(Qt::black));
        QVERIFY(IsRed(image.pixelColor(50, 80)));
    }

    // An empty window type is framed as the box (0,0,0)-(1500,1500,1500), for either aspect.
    void emptyWindowTypeIsFramedAsTheDefaultBox()
    {
        XOpenglEs20Image renderer;
        XWindowTypeEntity windowType;
        renderer.SetWindowTypeEntity(&windowType);
        QImage image;
        XInfo info;
        QVERIFY(renderer.GetImage(image, QSize(200, 200), info));
        const XOpenglParam& p = *renderer.GetOpenglParam();
        QCOMPARE(p.eye, QVector3D(750, 750, 1500));
        QCOMPARE(p.centre, QVector3D(750, 750, 0));
        QCOMPARE(p.viewWorldSize, QSizeF(1500, 1500));
        QCOMPARE(p.viewSize, QSize(200, 200));
        QVERIFY(renderer.GetImage(image, QSize(200, 100), info)); // wide: the height decides
        QCOMPARE(p.viewWorldSize, QSizeF(3000, 1500));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::white));
    }

    // Picture settings: the top view looks down with up (0,0,-1); a scale of 0.5 halves the
    // orthographic world size, so the blue corner grows to twice its size on the picture.
    void pictureSettingsMoveTheCamera()
    {
        XOpenglEs20Image renderer;
        XOpenglParam& p = *renderer.GetOpenglParam();
        p.isShowLightPosition = false;
        SquareWindowType windowType;
        renderer.SetWindowTypeEntity(&windowType);
        QImage image;
        XInfo info;
        p.xAngle = -90;
        QVERIFY(renderer.GetImage(image, QSize(100, 100), info));
        QCOMPARE(p.up, QVector3D(0, 0, -1));
        p.xAngle = -89.9;
        QVERIFY(renderer.GetImage(image, QSize(100, 100), info));
        QCOMPARE(p.up, QVector3D(0, 1, 0));

        p.xAngle = 0;
        p.scale = 0.5;
        QVERIFY(renderer.GetImage(image, QSize(100, 100), info));
        QCOMPARE(p.viewWorldSize, QSizeF(500, 500));
        // World x 250..750 shows: the blue square (x < 200) is off the picture, red everywhere.
        QVERIFY(IsRed(image.pixelColor(2, 2)));
        p.scale = 1.0;
        // 50 pixels of pan at the perspective pixel size tan(15 deg) * 2 * 1000 / 100 = 5.36 world units
        // move the drawing 268 world units = 26.8 orthographic pixels to the right.
        p.xTranslation = 50;
        QVERIFY(renderer.GetImage(image, QSize(100, 100), info));
        QCOMPARE(image.pixelColor(20, 50), QColor(Qt::white));
        QVERIFY(IsBlue(image.pixelColor(32, 5)));
        QVERIFY(IsRed(image.pixelColor(50, 5)));
    }
};

QTEST_MAIN(TstXOpenglEs20Image)
#include "tst_x_opengl_es20_image.moc"
