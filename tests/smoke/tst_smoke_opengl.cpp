// An OpenGL widget in a real window clears to a colour and the pixel reads back.
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QtTest>

// Paints a widget pure green through OpenGL and compares a grabbed pixel, which shows that context
// creation, drawing and reading back all work on this display.
class XClearWidget : public QOpenGLWidget, protected QOpenGLFunctions
{
protected:
    // Resolves the GL entry points for the current context; the calls in paintGL depend on it.
    void initializeGL() override { initializeOpenGLFunctions(); }
    void paintGL() override
    {
        glClearColor(0.0f, 1.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
};

class TestSmokeOpengl : public QObject
{
    Q_OBJECT
private slots:
    void clearsAndReadsBack()
    {
        XClearWidget widget;
        widget.resize(64, 48);
        widget.show();
        QVERIFY(QTest::qWaitForWindowExposed(&widget));
        QVERIFY2(widget.context() && widget.context()->isValid(), "no OpenGL context (is Xvfb with Mesa running?)");
        const QImage image = widget.grabFramebuffer();
        // The grab is measured in device pixels, so this equality expects a scale factor of 1.
        QCOMPARE(image.size(), QSize(64, 48));
        QCOMPARE(QColor(image.pixel(10, 10)), QColor(0, 255, 0));
    }
};

QTEST_MAIN(TestSmokeOpengl)
#include "tst_smoke_opengl.moc"
