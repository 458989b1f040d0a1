// Image, colour and 3-D drawing tools.
#include "api_cpp/tool/x_image_tool.h"
#include "api_cpp/tool/x_opengl_draw_tool.h"
#include "api_cpp/tool/x_ui_tool.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "tst_tool_suites.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>
#include <qrcodegen.hpp>

using namespace qav::core;
using qav::ui::custom::XOpenglVerticesItem;

namespace {
// Saves the framed code as a PNG in the folder and returns what the external zbarimg program reads
// from it. A failed save or run comes back as a bracketed marker, so the caller's comparison with
// the expected text fails and shows which step broke.
QString DecodeWithZbar(const QPixmap& code, const QString& folder)
{
    // Decoders want a quiet zone; the code itself has none, so it is framed in white for reading.
    QImage framed(code.width() + 80, code.height() + 80, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so the frame has to be filled before the code is drawn
    // 40 pixels in from the left and top.
    framed.fill(Qt::white);
    QPainter painter(&framed);
    painter.drawPixmap(40, 40, code);
    // Painting ends here because the image is saved while the painter object is still in scope.
    painter.end();
    const QString path = folder + QStringLiteral("/code.png");
    if (!framed.save(path))
        return QStringLiteral("<not saved>");
    QProcess zbar;
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), path});
    // Also false when the program could not be started, so a machine without zbarimg ends here as
    // well as a run longer than 30 seconds.
    if (!zbar.waitForFinished(30000))
        return QStringLiteral("<zbarimg failed>");
    // Trimming drops the line end that zbarimg prints after the content. If nothing was recognised
    // the text is empty and differs from every row's text.
    return QString::fromUtf8(zbar.readAllStandardOutput()).trimmed();
}

QVector<QVector3D> Vertices(const XOpenglVerticesItem* item) { return item->GetVerticesListByVector3D(); }

// Rotated and circular points come from rounded float arithmetic, so they are compared by distance
// and not for equality.
bool Near(const QVector3D& a, const QVector3D& b) { return (a - b).length() < 1e-4f; }
} // namespace

// Tests the static helpers of three tools. Slots ending in _data supply the rows for the slot of
// the same name, and the drawing tests own the items they receive and delete them themselves.
// Pixmaps and widgets are created, so a GUI application object has to exist before the slots run.
class TestImageUiTool : public QObject
{
    Q_OBJECT
private slots:
    void qrcodeDecodesToItsText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("order number") << QStringLiteral("QAV-2024-000123");
        QTest::newRow("url") << QStringLiteral("https://example.invalid/order?id=5f0c7a1e-22&x=1");
        QTest::newRow("chinese") << QStringLiteral("订单 门窗 42");
    }
    void qrcodeDecodesToItsText()
    {
        QFETCH(QString, text);
        const QPixmap code = XImageTool::GetQrcode(text, QSize(200, 200));
        QCOMPARE(code.size(), QSize(200, 200));
        QTemporaryDir dir;
        QCOMPARE(DecodeWithZbar(code, dir.path()), text);

        // One pixel per module, exactly qrcodegen's symbol, no border.
        const QImage modules = XImageTool::GetQrcodeImage(text);
        // The reference symbol is built straight from the library, from the same UTF-8 bytes and
        // at medium error correction. Another level or encoding in the tool would change the
        // modules or even the size.
        const qrcodegen::QrCode expected =
            qrcodegen::QrCode::encodeText(text.toUtf8().constData(), qrcodegen::QrCode::Ecc::MEDIUM);
        QCOMPARE(modules.width(), expected.getSize());
        QCOMPARE(modules.height(), expected.getSize());
        for (int y = 0; y < expected.getSize(); ++y) {
            for (int x = 0; x < expected.getSize(); ++x)
                QCOMPARE(modules.pixel(x, y), expected.getModule(x, y) ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
        // Finder patterns touch three corners of the scaled picture.
        const QImage scaled = code.toImage();
        // The fourth corner, (199, 199), is left out because a QR symbol has no finder pattern
        // there and its colour depends on the content.
        QCOMPARE(scaled.pixel(0, 0), qRgb(0, 0, 0));
        QCOMPARE(scaled.pixel(199, 0), qRgb(0, 0, 0));
        QCOMPARE(scaled.pixel(0, 199), qRgb(0, 0, 0));
    }

    void qrcodeOfTooLongTextIsNull()
    {
        // The announced message must really arrive, otherwise Qt Test fails the function. 8000
        // lowercase letters need byte mode, where the largest symbol at medium correction holds
        // 2331 bytes.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("二维码生成失败"));
        QVERIFY(XImageTool::GetQrcode(QString(8000, QLatin1Char('x')), QSize(200, 200)).isNull());
    }

    void randomColours()
    {
        // qsrand is deprecated in later Qt 5 releases, so the warning is silenced for this one
        // call. The fixed seed makes the colours repeatable.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        qsrand(7); // the generator the tool draws from
        QT_WARNING_POP
        for (int i = 0; i < 3000; ++i) {
            const QColor c = XImageTool::GenRandomColor();
            QVERIFY(c.red() < 255 && c.green() < 255 && c.blue() < 255 && c.alpha() < 255);
        }
        // Every candidate is near: after 1000 tries one more colour comes back untested.
        QVERIFY(XImageTool::GenRandomColor({QColor(0, 0, 0, 0)}, 255).isValid());
        // A colour is far enough from an existing one when a single channel differs by more than
        // 20: (15, 15, 15, 40) passes against (10, 10, 10, 10) through its alpha alone.
        const QVector<QColor> existing{QColor(10, 10, 10, 10), QColor(200, 200, 200, 200)};
        for (int i = 0; i < 200; ++i) {
            const QColor c = XImageTool::GenRandomColor(existing, 20);
            for (const QColor& e : existing) {
                QVERIFY(qAbs(c.red() - e.red()) > 20 || qAbs(c.green() - e.green()) > 20
                        || qAbs(c.blue() - e.blue()) > 20 || qAbs(c.alpha() - e.alpha()) > 20);
            }
        }
    }

    void rowComparison()
    {
        // Rows 0 and 2 are plain white and row 1 has one red pixel, so equal and unequal pairs
        // come from one image. Row 3 is one past the end and row -1 lies before the start; both
        // must give false.
        QImage a(4, 3, QImage::Format_RGB32);
        a.fill(Qt::white);
        a.setPixel(2, 1, qRgb(255, 0, 0));
        QVERIFY(XImageTool::GetRowPixelEqual(a, 0, 2));
        QVERIFY(!XImageTool::GetRowPixelEqual(a, 0, 1));
        QVERIFY(!XImageTool::GetRowPixelEqual(a, 0, 3));
        QVERIFY(!XImageTool::GetRowPixelEqual(a, -1, 0));
        QImage wider(5, 3, QImage::Format_RGB32);
        wider.fill(Qt::white);
        QVERIFY(!XImageTool::GetRowPixelEqual(a, 0, wider, 0));
        // The format and the row numbers differ here, but opaque white has the same pixel value in
        // RGB32 and ARGB32, so the rows count as equal.
        QImage same(4, 1, QImage::Format_ARGB32);
        same.fill(Qt::white);
        QVERIFY(XImageTool::GetRowPixelEqual(a, 2, same, 0));
        QVERIFY(!XImageTool::GetRowPixelEqual(QImage(), 0, QImage(), 0));
        const QImage grey = XImageTool::ToGrayscaleImage(a);
        QCOMPARE(grey.format(), QImage::Format_Grayscale8);
        QCOMPARE(qGray(grey.pixel(0, 0)), 255);
    }

    void colourRules()
    {
        // The expected value is the straight-line distance: the square root of 3*3 + 4*4 is 5.
        QCOMPARE(XUiTool::DeltaE2000(0, 0, 0, 3, 4, 0), 5.0);
        double l = 0, a = 0, b = 0;
        XUiTool::RGBToLab(100, 50, 10, l, a, b);
        QCOMPARE(l, 0.2126 * 100 + 0.7152 * 50 + 0.0722 * 10);
        QCOMPARE(a, 25.0);
        QCOMPARE(b, 20.0);
        // Opaque black gets white even on a white background, so the background does not count for
        // an opaque colour. The fully transparent black further down is judged by the white behind
        // it and gets black.
        for (const QColor& background : {QColor(Qt::white), QColor(Qt::black), QColor(30, 200, 90)})
            QCOMPARE(XUiTool::GetMaxContrastColor(QColor(0, 0, 0), background), QColor(255, 255, 255, 255));
        QCOMPARE(XUiTool::GetMaxContrastColor(QColor(255, 255, 255), QColor(Qt::black)), QColor(0, 0, 0, 255));
        QCOMPARE(XUiTool::GetMaxContrastColor(QColor(0, 0, 0, 0), QColor(Qt::white)), QColor(0, 0, 0, 255));
        // The hue is turned by half a circle: red at 0 becomes cyan at 180, blue at 240 becomes
        // yellow at 60. Alpha is kept.
        QCOMPARE(XUiTool::GetHSVComplementaryColor(QColor(255, 0, 0)), QColor(0, 255, 255, 255));
        QCOMPARE(XUiTool::GetHSVComplementaryColor(QColor(0, 0, 255, 100)), QColor(255, 255, 0, 100));
        QCOMPARE(XUiTool::GetHSVComplementaryColor(QColor(128, 128, 128)), QColor(128, 128, 128)); // grey has no hue
    }

    void removeAll()
    {
        XUiTool::RemoveAll(nullptr);
        QWidget host;
        auto* layout = new QHBoxLayout(&host);
        // QPointer becomes null when its label is destroyed, which lets the test tell a detached
        // label from a deleted one.
        QPointer<QLabel> direct = new QLabel("a");
        layout->addWidget(direct);
        auto* nested = new QVBoxLayout;
        QPointer<QLabel> inner = new QLabel("b");
        nested->addWidget(inner);
        // The stretch and the spacing below are layout items without a widget or a nested layout,
        // so the clearing has to cope with them too.
        nested->addStretch();
        layout->addLayout(nested);
        layout->addSpacing(10);
        XUiTool::RemoveAll(layout);
        QCOMPARE(layout->count(), 0);
        QVERIFY(direct && inner); // deleted later, through the event loop
        QVERIFY(direct->parent() == nullptr);
        // No event loop runs inside the test, so the pending deletions are delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!direct && !inner);
    }

    void box()
    {
        QVector<XOpenglVerticesItem*> items;
        // The box is centred on (1, 2, 3) with sizes 2, 4 and 6, so its corners run from (0, 0, 0)
        // to (2, 4, 6).
        XOpenglDrawTool::Draw3DRectangle(items, Qt::green, QVector3D(1, 2, 3), 2, 4, 6);
        QCOMPARE(items.size(), 2);
        QCOMPARE(items[0]->GetMode(), TriangleStrip);
        QCOMPARE(items[1]->GetMode(), Triangles);
        QCOMPARE(items[0]->GetColor(), QColor(Qt::green));
        // The strip goes round the four sides in pairs, upper point then lower point. The last
        // pair repeats the first to close the ring, which makes 10 points.
        const QVector<QVector3D> sides{{0, 0, 6}, {0, 0, 0}, {2, 0, 6}, {2, 0, 0}, {2, 4, 6},
                                       {2, 4, 0}, {0, 4, 6}, {0, 4, 0}, {0, 0, 6}, {0, 0, 0}};
        QCOMPARE(Vertices(items[0]), sides);
        const QVector<QVector3D> caps{{0, 0, 6}, {2, 0, 6}, {0, 4, 6}, {2, 0, 6}, {2, 4, 6}, {0, 4, 6},
                                      {0, 0, 0}, {2, 0, 0}, {0, 4, 0}, {0, 0, 0}, {0, 4, 0}, {2, 4, 0}};
        QCOMPARE(Vertices(items[1]), caps);
        qDeleteAll(items);
    }

    void cylinderRefusals_data()
    {
        QTest::addColumn<int>("segments");
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("radius");
        QTest::addColumn<int>("message");
        QTest::newRow("2 segments") << 2 << 5.0 << 1.0 << 10278;
        QTest::newRow("1000 segments") << 1000 << 5.0 << 1.0 << 10278;
        QTest::newRow("zero length") << 8 << 0.0 << 1.0 << 10279;
        QTest::newRow("negative radius") << 8 << 5.0 << -1.0 << 10142;
        // NaN is neither below nor equal to zero, so a plain "length <= 0" test would let it
        // through; this row demands a refusal.
        QTest::newRow("nan length") << 8 << qQNaN() << 1.0 << 10279;
    }
    void cylinderRefusals()
    {
        QFETCH(int, segments);
        QFETCH(double, length);
        QFETCH(double, radius);
        QFETCH(int, message);
        QVector<XOpenglVerticesItem*> items;
        XInfo info;
        // The flag starts as true so that the false checked below can only come from the refused
        // call.
        info.SetIsFunResult(true);
        QVERIFY(!XOpenglDrawTool::Draw3DCylinder(items, Qt::red, QVector3D(), segments, length, radius, XYZ, 0, 0, 0, info));
        QVERIFY(items.isEmpty());
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), XLanguage::Tr(message));
    }

    void cylinder()
    {
        const QVector3D centre(1, 2, 3);
        QVector<XOpenglVerticesItem*> items;
        XInfo info;
        QVERIFY(XOpenglDrawTool::Draw3DCylinder(items, Qt::red, centre, 8, 5, 10, XYZ, 0, 0, 0, info));
        QCOMPARE(items.size(), 3);
        QCOMPARE(items[0]->GetMode(), TriangleFan);
        QCOMPARE(items[1]->GetMode(), TriangleFan);
        QCOMPARE(items[2]->GetMode(), TriangleStrip);
        const QVector<QVector3D> bottom = Vertices(items[0]);
        const QVector<QVector3D> top = Vertices(items[1]);
        const QVector<QVector3D> side = Vertices(items[2]);
        // The fan is the centre followed by eight rim points, the last of which falls on the
        // first.
        QCOMPARE(bottom.size(), 1 + 8);
        QCOMPARE(bottom.first(), centre);
        QVERIFY(Near(bottom.last(), bottom.at(1))); // the circle closes
        QCOMPARE(side.size(), 2 * 8);
        for (int i = 1; i < bottom.size(); ++i) {
            QCOMPARE(bottom[i].z(), 3.0f);
            // The base lies at z = 3 with radius 10, and the top is the same circle 5 higher, at z
            // = 8.
            QVERIFY(qAbs((bottom[i] - centre).length() - 10) < 1e-4);
            QVERIFY(Near(top[i], bottom[i] + QVector3D(0, 0, 5)));
            // The side strip alternates top and bottom rim points: i = 1 checks entries 0 and 1, i
            // = 8 checks entries 14 and 15.
            QVERIFY(Near(side[2 * (i - 1)], top[i]));
            QVERIFY(Near(side[2 * (i - 1) + 1], bottom[i]));
        }
        qDeleteAll(items);
        // The deleted pointers must leave the list, because the next call appends and the checks
        // read from index 0 again.
        items.clear();

        // Turned about its base centre: 90° about x lays the axis along -y.
        QVERIFY(XOpenglDrawTool::Draw3DCylinder(items, Qt::red, centre, 8, 5, 10, XYZ, 90, 0, 0, info));
        QVERIFY(Near(Vertices(items[0]).first(), centre));
        QVERIFY(Near(Vertices(items[1]).first(), centre + QVector3D(0, -5, 0)));
        qDeleteAll(items);
    }
};

// Returns an object without a parent, so the caller has to delete it.
QObject* NewImageUiToolTest() { return new TestImageUiTool; }
#include "tst_x_image_ui_tool.moc"
