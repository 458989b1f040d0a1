// The six shaders of the resource tree compile and link into the three programs of the OpenGL kit,
// and each program has the inputs the kit feeds by name.
#include "resources/x_app_resources.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLShaderProgram>
#include <QTest>

// Builds each vertex and fragment pair into a program on an offscreen OpenGL context, with no
// window. The context made current at the start serves every later test, as Qt's program objects
// need one. Each row of the data table names one pair of sources and the inputs to look up after
// linking.
class TestAppShaders : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        qav::InitAppResources();
        // The surface has to exist before the context can be made current on it.
        surface_.create();
        QVERIFY(context_.create());
        QVERIFY(context_.makeCurrent(&surface_));
    }

    void programLinks_data()
    {
        QTest::addColumn<QString>("vertex");
        QTest::addColumn<QString>("fragment");
        QTest::addColumn<QStringList>("attributes");
        QTest::addColumn<QStringList>("uniforms");
        QTest::newRow("entity") << "entityVertex.glsl" << "entityFragment.glsl"
                                << QStringList{"posAttr", "normal"}
                                << QStringList{"PVM_Matrix", "NormalMatrix", "IsOpenLight", "luminance", "diffuse",
                                               "specular", "shininess", "lightDirection", "uCamera", "colAttr"};
        QTest::newRow("static") << "staticVertex.glsl" << "staticFragment.glsl" << QStringList{"posAttr"}
                                << QStringList{"PVM_Matrix", "colAttr"};
        QTest::newRow("texture") << "texVertex.glsl" << "texFragment.glsl" << QStringList{"posAttr", "coordAttr"}
                                 << QStringList{"PVM_Matrix", "tex"};
    }
    void programLinks()
    {
        QFETCH(QString, vertex);
        QFETCH(QString, fragment);
        QFETCH(QStringList, attributes);
        QFETCH(QStringList, uniforms);
        QOpenGLShaderProgram program;
        QVERIFY2(program.addShaderFromSourceFile(QOpenGLShader::Vertex, ":/shaders/" + vertex), qPrintable(program.log()));
        QVERIFY2(program.addShaderFromSourceFile(QOpenGLShader::Fragment, ":/shaders/" + fragment),
                 qPrintable(program.log()));
        QVERIFY2(program.link(), qPrintable(program.log()));
        // A location of -1 means the linked program has no active input of that name. An input
        // that is declared but has no effect on the result may be dropped by the linker, so it
        // fails here too.
        for (const QString& name : attributes)
            QVERIFY2(program.attributeLocation(name) >= 0, qPrintable(name));
        for (const QString& name : uniforms)
            QVERIFY2(program.uniformLocation(name) >= 0, qPrintable(name));
    }

    // A source that is not GLSL is refused, so the checks above can fail.
    void brokenSourceIsRefused()
    {
        QOpenGLShaderProgram program;
        QVERIFY(!program.addShaderFromSourceCode(QOpenGLShader::Vertex, "void main() { gl_Position = nothing; }"));
    }

private:
    // Members go in reverse order, so the context is destroyed while its surface still exists.
    QOffscreenSurface surface_;
    QOpenGLContext context_;
};

QTEST_MAIN(TestAppShaders)
#include "tst_app_shaders.moc"
