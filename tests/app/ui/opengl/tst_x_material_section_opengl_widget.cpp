// The DXF reader of section outlines on hand-written fixtures and hostile files, and the section
// editor and model preview widgets driven by synthetic mouse events and typed input on Xvfb.
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/opengl/x_dxf_section_reader.h"
#include "ui/opengl/x_material_model_data_opengl_widget.h"
#include "ui/opengl/x_material_section_opengl_widget.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#include <sstream>
#include <cmath>

using namespace qav::core;
using namespace qav::ui::custom;
using qav::entity::material::XSectionPolylineEntity;
using qav::entity::material::XSectionPolylinePointEntity;

// Runs two test classes in turn: the first feeds drawings to the section reader and compares the
// outlines or refusal texts, the second drives the section widget with synthetic events and typed
// input. Outlines are compared as lists of x, y and bulge made by Points and checked by Near. The
// widget tests share one list that the widget edits through a pointer, so each view has to be gone
// before cleanup deletes the outlines. File dialogs and menus are answered by a modal hook
// installed for the length of a test, so nothing waits for a user.
typedef QList<QVector3D> Outline; // x, y and bulge of each point
Q_DECLARE_METATYPE(QList<Outline>)

namespace {

// The macro must expand to a string literal, as the "/" is joined to it at compile time.
QString Fixture(const QString& name) { return QStringLiteral(QAV_DXF_FIXTURES "/") + name; }

Outline Points(const XSectionPolylineEntity* polyline)
{
    Outline out;
    // Values are narrowed to float, which is precise enough for the tolerance Near applies to the
    // small coordinates used here.
    for (const XSectionPolylinePointEntity* p : polyline->GetPointList())
        out.append(QVector3D(float(p->GetX()), float(p->GetY()), float(p->GetBulge())));
    return out;
}

bool Near(const Outline& a, const Outline& b)
{
    // Has to come first: the loop indexes both lists by the length of a.
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // The tolerance of 0.002 covers x, y and bulge together. Points are matched by index, so
        // the same outline started at another corner counts as different.
        if ((a.at(i) - b.at(i)).length() > 2e-3f)
            return false;
    }
    return true;
}

// Only used for failure messages, so that a mismatch shows both sets of points.
QString Text(const QList<Outline>& outlines)
{
    QStringList parts;
    for (const Outline& o : outlines) {
        QStringList points;
        for (const QVector3D& p : o)
            points.append(QStringLiteral("(%1,%2,%3)").arg(p.x()).arg(p.y()).arg(p.z()));
        parts.append(points.join(QLatin1Char(' ')));
    }
    return parts.join(QStringLiteral(" | "));
}

// Takes the text of the first argument of each recorded signal, in the order sent, so first() is
// the earliest message and last() the latest.
QStringList Messages(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts.append(args.at(0).value<XInfo>().GetInfo());
    return texts;
}

void SendMouse(QWidget* view, QEvent::Type type, const QPoint& pos, Qt::MouseButton button, Qt::MouseButtons buttons)
{
    // As in Qt's own events, "button" is the one that caused the event and "buttons" those held
    // after it: a press passes left for both, a release left and none, a move no button as its
    // cause.
    QMouseEvent event(type, pos, view->mapToGlobal(pos), button, buttons, Qt::NoModifier);
    // Delivered synchronously: when this returns the widget has handled the event, so a test can
    // check its state at once.
    QApplication::sendEvent(view, &event);
}
void MoveTo(QWidget* view, const QPoint& pos, Qt::MouseButtons buttons = Qt::NoButton)
{
    SendMouse(view, QEvent::MouseMove, pos, Qt::NoButton, buttons);
}
void Press(QWidget* view, const QPoint& pos)
{
    // A real press comes after the cursor has reached the spot. The move lets whatever follows the
    // cursor catch up before the button goes down.
    MoveTo(view, pos);
    SendMouse(view, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
// Sends no move of its own, so a drag has to call MoveTo with the left button held before it.
void Release(QWidget* view, const QPoint& pos) { SendMouse(view, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton); }
void Click(QWidget* view, const QPoint& pos)
{
    Press(view, pos);
    Release(view, pos);
}
void Key(QWidget* view, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(view, &event);
}

// The section widget as the section view hosts it, on a list of its own.
class XTestSectionWidget : public XMaterialSectionOpenglWidget
{
public:
    // The widget gets the address of the caller's list, so outlines it adds show up in the test,
    // which also deletes them.
    explicit XTestSectionWidget(QList<XSectionPolylineEntity*>* list)
        : XMaterialSectionOpenglWidget(QStringLiteral("type-1"), QString(), QVector2D(), QVector2D(), list, nullptr)
    {
        SetEnterpriseId(QStringLiteral("ent-1"));
        SetDefDrawSpaceSize(QVector3D(150, 150, 150));
        GetOpenglParam()->isShowHorizon = false;
        resize(600, 600);
    }
    using XOpenGLWidget::selectedEntityList;
    QPoint Pixel(const QVector3D& world) const
    {
        // Uses the current matrices, so the result holds only as long as the view does not change.
        // It is a whole pixel, which is why positions made with the mouse are checked with a
        // tolerance such as 1.5 while typed ones are not.
        return XGeometricTool::GetSpaceScreen(GetOpenglParam()->GetPVMMatrix(), GetOpenglParam()->viewSize, world);
    }
    bool Show()
    {
        show();
        if (!QTest::qWaitForWindowExposed(this))
            return false;
        // Forces a frame to be drawn now, so that the context is set up before a test asks for
        // pixels or sends events.
        grabFramebuffer();
        return context() && context()->isValid();
    }
};

// A square outline of side s at (x, y), as a saved section holds it.
XSectionPolylineEntity* Square(const QString& name, float x, float y, float s)
{
    // The caller owns the result; the tests put it into list_, whose entries cleanup deletes.
    auto* polyline = new XSectionPolylineEntity(QStringLiteral("ent-1"), QStringLiteral("type-1"), QString(),
                                                QStringLiteral("#FF000000"));
    polyline->SetName(name);
    // The corners run counterclockwise from the lower left one, which the reversal test relies on.
    const QVector<QVector2D> corners{{x, y}, {x + s, y}, {x + s, y + s}, {x, y + s}};
    for (const QVector2D& c : corners) {
        auto* point = new XSectionPolylinePointEntity(polyline->GetId(), c.x(), c.y(), 0.0);
        // Set before the point is appended, while the size still equals the new point's index: 0,
        // 1, 2, 3.
        point->SetSort(polyline->GetPointSize());
        polyline->AppendPoint(point);
    }
    return polyline;
}

} // namespace

// ---------------------------------------------------------------- the DXF reader

class TstDxfSectionReader : public QObject
{
    Q_OBJECT
private slots:
    // Each fixture gives these outlines (x, y, bulge per point) in the order the join builds them.
    void outlinesOfFixtures_data()
    {
        // The reader halves a 270 degree arc into two of 135 degrees, and a bulge is the tangent
        // of a quarter of the arc's angle: 135 / 4 = 33.75.
        const float quarter270 = float(std::tan(270.0 / 8.0 * M_PI / 180.0)); // tan(33.75°) ≈ 0.66818
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<Outline>>("expected");
        // Four lines have eight ends, yet the outline has four points: each shared end is held
        // once and the first point is not repeated at the close.
        QTest::newRow("four shuffled lines make a rectangle")
            << "rectangle_lines.dxf" << QList<Outline>{{{40, 20, 0}, {0, 20, 0}, {0, 0, 0}, {40, 0, 0}}};
        // A bulge belongs to the point its segment starts from: the -1 at (0,0) bends the way to
        // (0,20) into a half circle of radius 10, negative because it is walked clockwise.
        QTest::newRow("half-circle arcs walked clockwise carry bulge -1")
            << "slot_clockwise.dxf" << QList<Outline>{{{40, 0, 0}, {0, 0, -1}, {0, 20, 0}, {40, 20, -1}}};
        QTest::newRow("ends 0.005 apart join")
            << "near_ends.dxf" << QList<Outline>{{{0, 0, 0}, {10.005f, 0.005f, 0}, {5, 8, 0}}};
        // Together with the row above this brackets the join tolerance: a gap of 0.005 is closed,
        // one of 0.02 is not.
        QTest::newRow("ends 0.02 apart do not join (the lone line is dropped)")
            << "far_ends.dxf" << QList<Outline>{{{110.02f, 0, 0}, {105, 8, 0}}};
        // The middle point (-7.07, 7.07) lies at 135 degrees on the circle of radius 10, halfway
        // along the arc. The last point has bulge 0 because the straight line leads from it back
        // to (10,0).
        QTest::newRow("a 270 degree arc arrives as two arcs")
            << "arc_270_line.dxf"
            << QList<Outline>{{{10, 0, quarter270}, {-7.0710678f, 7.0710678f, quarter270}, {0, -10, 0}}};
        QTest::newRow("a repeated polyline vertex is one point")
            << "polyline_repeat.dxf" << QList<Outline>{{{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}};
        // The height of an arc over its chord is the bulge times half the chord. The closing chord
        // from (20,0) to (0,0) is 20 long and the new point is 24.142 above it, so the bulge was
        // 2.4142, an arc of 270 degrees. Each half then spans 135 degrees and has bulge 0.668.
        QTest::newRow("a polyline vertex with bulge beyond 1 is split at its arc's middle")
            << "polyline_wide_bulge.dxf"
            << QList<Outline>{{{0, 0, 0}, {20, 0, 0.6681786f}, {10, 24.142136f, 0.6681786f}}};
        QTest::newRow("a drawing with header, tables and objects gives its light polyline and polyline")
            << "two_outlines.dxf"
            << QList<Outline>{{{0, 0, 0}, {60, 0, 0}, {60, 40, 0}, {0, 40, 0}},
                              {{10, 10, 0}, {50, 10, 0}, {50, 30, 0}, {10, 30, 0}}};
    }
    void outlinesOfFixtures()
    {
        QFETCH(QString, file);
        QFETCH(QList<Outline>, expected);
        XDxfSectionReader reader;
        // Set before reading, since the outlines built by the read carry these ids.
        reader.SetDxfOwner(QStringLiteral("ent-1"), QStringLiteral("type-1"), QString());
        XInfo info;
        QVERIFY2(reader.ReadDxfFile(Fixture(file), info), qPrintable(info.GetInfo()));
        QList<Outline> got;
        for (const XSectionPolylineEntity* polyline : reader.GetDxfPreviewList()) {
            got.append(Points(polyline));
            QCOMPARE(polyline->GetEnterpriseId(), QStringLiteral("ent-1"));
            QCOMPARE(polyline->GetMaterialTypeId(), QStringLiteral("type-1"));
            QCOMPARE(polyline->GetColor(), QStringLiteral("#FF000000"));
            QVERIFY(polyline->GetIsLoop());
            // A point's sort number must equal its place in the list, and it must name the outline
            // that holds it.
            for (int i = 0; i < polyline->GetPointSize(); ++i) {
                QCOMPARE(polyline->GetPointList().at(i)->GetSort(), i);
                QCOMPARE(polyline->GetPointList().at(i)->GetPolylineId(), polyline->GetId());
            }
        }
        // No loose segments may remain after a read: lines and arcs are either joined into
        // outlines or dropped.
        QVERIFY(reader.GetDxfSegmentList().isEmpty());
        // Checked before the loop, which indexes the expected list by the number of outlines
        // received.
        QCOMPARE(got.size(), expected.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(Near(got.at(i), expected.at(i)), qPrintable(Text(got) + QStringLiteral("  expected  ") + Text(expected)));
    }

    // A lone arc has no partner and a circle is no line, arc or polyline: nothing to import.
    void loneArcAndCircleGiveNothing()
    {
        XDxfSectionReader reader;
        XInfo info;
        QVERIFY(!reader.ReadDxfFile(Fixture(QStringLiteral("lone_arc_circle.dxf")), info));
        QVERIFY(reader.GetDxfPreviewList().isEmpty());
        // The drawing is whole: its refusal says it holds nothing, not that it is cut.
        QCOMPARE(info.GetInfo(), QStringLiteral("lone_arc_circle.dxf：DXF文件中没有可导入的多段线、直线或圆弧"));
    }

    // The file is opened by Qt, so a path with Chinese characters and a space imports.
    void chinesePathImports()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("型材截面 测试.dxf"));
        // Copied rather than written anew, so the path is the only thing that differs from the
        // rectangle fixture above.
        QVERIFY(QFile::copy(Fixture(QStringLiteral("rectangle_lines.dxf")), path));
        XDxfSectionReader reader;
        XInfo info;
        QVERIFY2(reader.ReadDxfFile(path, info), qPrintable(info.GetInfo()));
        QCOMPARE(reader.GetDxfPreviewList().size(), 1);
        QCOMPARE(reader.GetDxfPreviewList().first()->GetPointSize(), 4);
    }

    // Truncated, garbage and absurd files end in an answer, never in a crash; a refusal leaves
    // nothing behind and says why.
    void hostileFilesNeverCrash()
    {
        QFile source(Fixture(QStringLiteral("arc_270_line.dxf")));
        QVERIFY(source.open(QIODevice::ReadOnly));
        const QByteArray good = source.readAll();
        QList<QByteArray> files;
        // From an empty file, through cuts within the first few bytes, to one that lacks just the
        // last ten.
        for (int cut : {0, 1, 7, 20, good.size() / 3, good.size() / 2, good.size() - 10})
            files.append(good.left(cut));
        // A fixed seed makes the same garbage in each run, so a failure can be repeated.
        QRandomGenerator random(60);
        for (int i = 0; i < 20; ++i) {
            // bounded(2000) gives 0 to 1999, so the length is 1 to 2000 and never zero; the empty
            // file is already among the cuts.
            QByteArray garbage(1 + int(random.bounded(2000)), '\0');
            for (char& c : garbage)
                c = char(random.bounded(256));
            files.append(garbage);
        }
        // The two placeholders stand for the X of the line's start and of its end; the Y values
        // stay ordinary.
        const QByteArray line = "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n%1\n20\n0\n11\n%2\n21\n5\n0\nENDSEC\n0\nEOF\n";
        // Among these, -1e400 is beyond what a double can hold, while 1e300 fits but is far
        // outside any drawing.
        for (const char* value : {"nan", "inf", "-1e400", "1e300", "abc", "99999999999999999999"})
            files.append(QByteArray(line).replace("%1", value).replace("%2", value));
        // Claims 2147483647 vertices, the largest 32-bit signed integer, with a single one behind
        // it, so storage must not be set aside by the claimed count.
        files.append("0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n2147483647\n10\n1\n20\n1\n42\n1e308\n0\nENDSEC\n0\nEOF\n");
        files.append("0\nSECTION\n2\nENTITIES\n0\nARC\n10\n0\n20\n0\n40\n5\n50\n1e308\n51\n-1e308\n0\nENDSEC\n0\nEOF\n");
        QTemporaryDir dir;
        for (int i = 0; i < files.size(); ++i) {
            const QString path = dir.filePath(QStringLiteral("hostile%1.dxf").arg(i));
            QFile out(path);
            QVERIFY(out.open(QIODevice::WriteOnly));
            out.write(files.at(i));
            // Closed before the reader opens the path, so that the buffered bytes are in the file.
            out.close();
            XDxfSectionReader reader;
            XInfo info;
            // Both outcomes are accepted. A refusal has to come with a text and no outlines, an
            // import only with finite coordinates and bulges of at most 1 in size.
            if (!reader.ReadDxfFile(path, info)) {
                QVERIFY(reader.GetDxfPreviewList().isEmpty());
                QVERIFY2(!info.GetInfo().isEmpty(), qPrintable(path));
            }
            for (const XSectionPolylineEntity* polyline : reader.GetDxfPreviewList()) {
                for (const XSectionPolylinePointEntity* p : polyline->GetPointList())
                    QVERIFY(std::isfinite(p->GetX()) && std::isfinite(p->GetY()) && std::fabs(p->GetBulge()) <= 1.0);
            }
        }
        // The directory exists but the file does not, so opening itself has to fail with a
        // message.
        XDxfSectionReader reader;
        XInfo info;
        QVERIFY(!reader.ReadDxfFile(dir.filePath(QStringLiteral("missing.dxf")), info));
        QCOMPARE(info.GetType(), XInfoType(1));
    }

    // A value that is no number or beyond the range refuses the whole file with the entity named:
    // a vertex "nan" once became 0 and a 4-point polyline a 3-point outline; a line at 10^12 ended
    // in "nothing to import".
    void badValuesRefuseTheFileNamingTheEntity_data()
    {
        QTest::addColumn<QString>("file");
        // Each text of the list has to occur somewhere in the refusal: the entity, the group code
        // or coordinate, and the value as written.
        QTest::addColumn<QStringList>("named");
        QTest::newRow("vertex nan") << "polyline_nan_vertex.dxf"
                                    << QStringList{QStringLiteral("第1个图元（LWPOLYLINE）"), QStringLiteral("组码10"),
                                                   QStringLiteral("不是有效数字：nan")};
        QTest::newRow("line beyond the range") << "lines_beyond_range.dxf"
                                               << QStringList{QStringLiteral("第1条直线的终点X坐标"),
                                                              QStringLiteral("超出范围：1000000000000"),
                                                              QStringLiteral("绝对值不超过1000000000")};
        QTest::newRow("arc of infinite radius") << "arc_infinite_radius.dxf"
                                                << QStringList{QStringLiteral("第1个图元（ARC）的组码40不是有效数字：inf")};
        QTest::newRow("binary DXF") << "binary.dxf" << QStringList{QStringLiteral("不支持二进制DXF")};
    }
    void badValuesRefuseTheFileNamingTheEntity()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, named);
        XDxfSectionReader reader;
        XInfo info;
        QVERIFY(!reader.ReadDxfFile(Fixture(file), info));
        QVERIFY(reader.GetDxfPreviewList().isEmpty());
        QCOMPARE(info.GetType(), XInfoType(1));
        // The refusal starts with the bare file name and a full-width colon, without the
        // directory.
        QVERIFY2(info.GetInfo().startsWith(file + QStringLiteral("：")), qPrintable(info.GetInfo()));
        for (const QString& text : named)
            QVERIFY2(info.GetInfo().contains(text), qPrintable(info.GetInfo()));
        // The answer for a drawing without usable entities must not appear here, as it would hide
        // the value that caused the refusal.
        QVERIFY(!info.GetInfo().contains(QStringLiteral("没有可导入")));
    }

    // A drawing of more entities than the import takes is refused before any entity is built: the
    // reader's callbacks never run (they ran 600,000 times before the refusal came).
    void tooManyEntitiesAreRefusedBeforeAnyIsBuilt()
    {
        // Counts the reader's callbacks for lines and passes each one on, so the reader behaves as
        // usual while being counted.
        struct XCountingReader : XDxfSectionReader
        {
            void addLine(const DL_LineData& data) override
            {
                ++lines;
                XDxfSectionReader::addLine(data);
            }
            int lines = 0;
        };
        QByteArray text = "0\nSECTION\n2\nENTITIES\n";
        const QByteArray line = "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n1\n21\n1\n";
        // One entity is 31 bytes, so the text grows to about 18.6 MB. Reserving it once avoids
        // repeated copying, and the extra 64 bytes hold the 36 of the opening and closing lines.
        text.reserve(line.size() * 600000 + 64);
        for (int i = 0; i < 600000; ++i)
            text += line;
        text += "0\nENDSEC\n0\nEOF\n";
        std::istringstream stream(std::string(text.constData(), size_t(text.size())));
        XCountingReader reader;
        XInfo info;
        QVERIFY(!reader.ReadDxfStream(stream, info));
        QCOMPARE(info.GetInfo(), QStringLiteral("DXF文件的图元超过500000个，未导入"));
        // The entity count alone would also allow a refusal at the 500,001st callback; zero shows
        // that it came before the first.
        QCOMPARE(reader.lines, 0);
        QVERIFY(reader.GetDxfPreviewList().isEmpty());
    }
};

// ---------------------------------------------------------------- the section widget

class TstSectionWidget : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this after each test function, when the view local to it is already destroyed.
    // Outlines marked as deleted are still in the list and so are freed as well; clearing it keeps
    // dangling pointers from the next test.
    void cleanup()
    {
        qDeleteAll(list_);
        list_.clear();
    }

    // Typed keywords and distances while an outline has one point.
    void typedInputOnOnePoint()
    {
        XTestSectionWidget view(&list_);
        QVERIFY(view.Show());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(CreatePolyline);
        // Coordinates are passed as numbers, while keywords and distances are passed as strings.
        view.UserInput({0.0, 0.0, 0.0});
        QCOMPARE(view.GetOperationStep(), 2);
        QCOMPARE(view.GetPolylineUnderConstruction()->GetPointSize(), 1);
        // With a single point this keyword must leave the outline as it is.
        view.UserInput({QStringLiteral("g")});
        QCOMPARE(view.GetPolylineUnderConstruction()->GetPointSize(), 1);
        // Emptied before each input, so that the message checked next can only come from that
        // input.
        messages.clear();
        // A distance this small adds no point and is answered as an unknown parameter.
        view.UserInput({QStringLiteral("0.005")});
        QVERIFY2(Messages(messages).contains(QStringLiteral("未知参数")), qPrintable(Messages(messages).join('|')));
        QCOMPARE(view.GetPolylineUnderConstruction()->GetPointSize(), 1);
        messages.clear();
        // Closing needs two points. With one, the message says so, the drawing ends in the Select
        // state and the unfinished outline does not reach the list.
        view.UserInput({QStringLiteral("c")});
        QCOMPARE(Messages(messages).first(), QStringLiteral("多段线最少需要2个坐标点"));
        QCOMPARE(view.GetState(), Select);
        QVERIFY(list_.isEmpty());
    }

    // Drawing with the mouse: a drag bends the new segment (bulge 2/3), a click on the first point
    // closes the outline, which goes to the list as one undo step.
    void drawnOutlineClosesOnFirstPoint()
    {
        XTestSectionWidget view(&list_);
        QVERIFY(view.Show());
        QSignalSpy changed(&view, &XOpenGLWidget::OnChanged);
        view.StateSwitch(CreatePolyline);
        Click(&view, view.Pixel(QVector3D(20, 20, 0)));
        QCOMPARE(view.GetOperationStep(), 2);
        Press(&view, view.Pixel(QVector3D(100, 20, 0)));
        // The left button is reported as held, which is what makes this move a drag.
        MoveTo(&view, view.Pixel(QVector3D(100, 60, 0)), Qt::LeftButton);
        Release(&view, view.Pixel(QVector3D(100, 60, 0)));
        XSectionPolylineEntity* drawn = view.GetPolylineUnderConstruction();
        QCOMPARE(drawn->GetPointSize(), 2);
        // The bulge sits on the point the segment starts from, here the first. It is compared
        // directly, while the end point's Y, which comes from a pixel, is allowed 1.5 units.
        QCOMPARE(drawn->GetPointList().at(0)->GetBulge(), 2.0 / 3.0);
        QVERIFY(std::fabs(drawn->GetPointList().at(1)->GetY() - 60) < 1.5);
        view.UserInput({20.0, 80.0, 0.0});
        QCOMPARE(drawn->GetPointSize(), 3);
        MoveTo(&view, view.Pixel(QVector3D(20, 20, 0)));
        // The press alone closes the outline: no release is sent. The point count stays 3, since
        // the first point is reused and no fourth one is added.
        Press(&view, view.Pixel(QVector3D(20, 20, 0)));
        QCOMPARE(list_.size(), 1);
        // The finished outline is the very object that was under construction, so the pointer
        // taken earlier stays valid and cleanup now frees it.
        QCOMPARE(list_.first(), drawn);
        QCOMPARE(drawn->GetPointSize(), 3);
        QVERIFY(drawn->GetIsLoop());
        QCOMPARE(drawn->GetName(), QStringLiteral("1"));
        QCOMPARE(drawn->GetEnterpriseId(), QStringLiteral("ent-1"));
        QCOMPARE(view.GetState(), Select);
        QVERIFY(changed.count() >= 1);
        view.StateSwitch(qav::core::GiveUp);
        // Undo only marks the outline as deleted and leaves it in the list, so that redo can take
        // the mark off again.
        QVERIFY(drawn->GetIsDelEntityState());
        view.StateSwitch(qav::core::Redo);
        QVERIFY(!drawn->GetIsDelEntityState());
        const QImage picture = view.grabFramebuffer();
        // The picture goes to the working directory; only the saving is checked, not what it
        // shows.
        QVERIFY(picture.save(QDir::current().filePath(QStringLiteral("section_widget_drawn.png"))));
    }

    // Ctrl+A skips outlines marked for deletion; Ctrl+C writes the compact section document.
    void copyWritesSectionDocument()
    {
        list_ = {Square(QStringLiteral("1"), 0, 0, 20), Square(QStringLiteral("2"), 40, 0, 20),
                 Square(QStringLiteral("3"), 80, 0, 20)};
        // Marked but still in the list, so a selection has to check the mark and not just walk the
        // list.
        list_.at(1)->SetEntityDel();
        XTestSectionWidget view(&list_);
        QVERIFY(view.Show());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        Key(&view, Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(view.selectedEntityList.size(), 2);
        QVERIFY(!view.selectedEntityList.contains(list_.at(1)));
        Key(&view, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("拷贝多边形2个到剪贴板")});
        const QJsonObject document = QJsonDocument::fromJson(QApplication::clipboard()->text().toUtf8()).object();
        QCOMPARE(document.value(QStringLiteral("type")).toString(), QStringLiteral("section"));
        const QJsonArray copied = document.value(QStringLiteral("list")).toArray();
        QCOMPARE(copied.size(), 2);
        // The copy carries the original id, so it is up to the paste to hand out new ones.
        QCOMPARE(copied.at(0).toObject().value(QStringLiteral("id")).toString(), list_.at(0)->GetId());
        QCOMPARE(copied.at(1).toObject().value(QStringLiteral("pointArray")).toArray().size(), 4);
        QVERIFY(!QApplication::clipboard()->text().contains(QLatin1Char('\n')));

        // A selection of points alone copies nothing.
        QApplication::clipboard()->setText(QStringLiteral("unchanged"));
        messages.clear();
        // Selecting by a point's id replaces the two outlines selected before: one entry is left,
        // and it is a point.
        view.SelectedEntity(list_.at(0)->GetPointList().first()->GetId());
        QCOMPARE(view.selectedEntityList.size(), 1);
        Key(&view, Qt::Key_C, Qt::ControlModifier);
        // The marker text put on the clipboard beforehand shows that nothing was written, which an
        // empty clipboard could not.
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("unchanged"));
        QVERIFY(messages.isEmpty());
    }

    // A pasted outline keeps only its geometry: identity, enterprise and owners are this widget's.
    void pasteTakesOnlyGeometry()
    {
        // Its enterprise, type, material, colour and name all differ from the widget's own, so
        // anything taken over by mistake shows up in the checks.
        XSectionPolylineEntity foreign(QStringLiteral("other-enterprise"), QStringLiteral("other-type"),
                                       QStringLiteral("other-material"), QStringLiteral("#FF00FF00"));
        foreign.SetName(QStringLiteral("外来截面"));
        for (const QVector2D& c : {QVector2D(10, 10), QVector2D(30, 10), QVector2D(30, 40)}) {
            auto* point = new XSectionPolylinePointEntity(foreign.GetId(), c.x(), c.y(), 0.25);
            point->SetSort(foreign.GetPointSize());
            foreign.AppendPoint(point);
        }
        // The same outline twice, with equal ids in both entries, so the paste has to make a new
        // id for each.
        const QJsonObject document{{QStringLiteral("type"), QStringLiteral("section")},
                                   {QStringLiteral("list"), QJsonArray{foreign.ToJsonObject({}), foreign.ToJsonObject({})}}};
        QApplication::clipboard()->setText(QString::fromUtf8(QJsonDocument(document).toJson(QJsonDocument::Compact)));

        list_ = {Square(QStringLiteral("1"), 0, 0, 20)};
        XTestSectionWidget view(&list_);
        QVERIFY(view.Show());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        // The camera frames the one square (0..20): points inside it are on screen.
        MoveTo(&view, view.Pixel(QVector3D(6, 6, 0)));
        Key(&view, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view.GetState(), Paste);
        // Both outlines hang on the cursor as a preview at this stage; the list itself changes
        // with the click.
        QCOMPARE(view.GetPastePreviewList().size(), 2);
        Click(&view, view.Pixel(QVector3D(12, 12, 0)));
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(list_.size(), 3);
        QVERIFY(Messages(messages).contains(QStringLiteral("拷贝多边形2个")));
        // Both pasted outlines are named "2", so names are not unique and outlines have to be told
        // apart by id.
        QCOMPARE(list_.at(1)->GetName(), QStringLiteral("2"));
        QCOMPARE(list_.at(2)->GetName(), QStringLiteral("2"));
        for (XSectionPolylineEntity* pasted : {list_.at(1), list_.at(2)}) {
            QVERIFY(pasted->GetId() != foreign.GetId());
            QCOMPARE(pasted->GetEnterpriseId(), QStringLiteral("ent-1"));
            QCOMPARE(pasted->GetMaterialTypeId(), QStringLiteral("type-1"));
            QCOMPARE(pasted->GetMaterialId(), QString());
            QVERIFY(pasted->GetCreatetime() > foreign.GetCreatetime().addSecs(-1));
            QCOMPARE(pasted->GetPointSize(), 3);
            for (const XSectionPolylinePointEntity* p : pasted->GetPointList()) {
                // The points have to follow the new outline id, or they would refer to an outline
                // that is not in the list.
                QCOMPARE(p->GetPolylineId(), pasted->GetId());
                QCOMPARE(p->GetBulge(), 0.25);
                QVERIFY(p->GetId() != foreign.GetPointList().first()->GetId());
            }
            // Lower left corner (10, 10) lands on the click.
            QVERIFY((pasted->GetLowerLeftBasePoint() - QVector2D(12, 12)).length() < 0.5f);
        }
        QVERIFY(list_.at(1)->GetId() != list_.at(2)->GetId());
        // Each pasted outline is one undo step.
        view.StateSwitch(qav::core::GiveUp);
        // The steps are undone last first: the second pasted outline goes while the first one
        // stays.
        QVERIFY(list_.at(2)->GetIsDelEntityState());
        QVERIFY(!list_.at(1)->GetIsDelEntityState());
        view.StateSwitch(qav::core::Redo);
        QVERIFY(!list_.at(2)->GetIsDelEntityState());
    }

    // Import through the file dialog: the preview follows the cursor and a click places it; a file
    // that gives nothing keeps the widget waiting in the import state.
    void importPlacesPreview()
    {
        XTestSectionWidget view(&list_);
        QVERIFY(view.Show());
        QString answer = Fixture(QStringLiteral("lone_arc_circle.dxf"));
        // The answer is captured by reference, so assigning to it changes what the next dialog
        // returns. Any request other than opening a file gets an empty result.
        XModalHook::Scope hook([&answer](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::OpenFile ? QVariant(answer) : QVariant();
        });
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        // Opens the file dialog at once. The chosen drawing holds nothing to import, so the widget
        // stays in this state at step 0, without a preview.
        view.StateSwitch(ImportDxf);
        QCOMPARE(view.GetState(), ImportDxf);
        QCOMPARE(view.GetOperationStep(), 0);
        QVERIFY(view.GetDxfPreviewList().isEmpty());

        QTemporaryDir dir;
        answer = dir.filePath(QStringLiteral("坏文件.dxf"));
        QFile bad(answer);
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("0\nSECTION\n2\nENTI");
        bad.close();
        // At step 0 a click places nothing but asks for a file again, this time the broken one.
        Click(&view, view.Pixel(QVector3D(50, 50, 0)));
        QCOMPARE(view.GetState(), ImportDxf);
        QCOMPARE(view.GetOperationStep(), 0);
        // The refusal names the file that was refused.
        QVERIFY2(Messages(messages).last().startsWith(QStringLiteral("坏文件.dxf：")), qPrintable(Messages(messages).join('|')));

        answer = Fixture(QStringLiteral("rectangle_lines.dxf"));
        Click(&view, view.Pixel(QVector3D(50, 50, 0)));
        // Step 1 means that a file was read and its preview waits for the base point.
        QCOMPARE(view.GetOperationStep(), 1);
        QCOMPARE(view.GetDxfPreviewList().size(), 1);
        QVERIFY(Messages(messages).contains(QStringLiteral("请指定插入基点坐标")));
        // The preview hangs on the cursor by the lower left corner of its bounds.
        MoveTo(&view, view.Pixel(QVector3D(30, 30, 0)));
        QVERIFY((view.GetDxfPreviewList().first()->GetLowerLeftBasePoint() - QVector2D(30, 30)).length() < 1.5f);
        // A typed pair places the outline exactly there, wherever the mouse left the preview.
        view.UserInput({10.0, 20.0});
        QCOMPARE(view.GetState(), Select);
        QCOMPARE(list_.size(), 1);
        QVERIFY(view.GetDxfPreviewList().isEmpty());
        QVERIFY(Messages(messages).contains(QStringLiteral("导入多边形1个")));
        // The fixture's rectangle has its lower left corner at (0,0), so each point moves by
        // (10,20): (40,20) becomes (50,40). The order of the points is kept.
        QVERIFY(Near(Points(list_.first()), {{50, 40, 0}, {10, 40, 0}, {10, 20, 0}, {50, 20, 0}}));
        QCOMPARE(list_.first()->GetEnterpriseId(), QStringLiteral("ent-1"));
        view.StateSwitch(qav::core::GiveUp);
        QVERIFY(list_.first()->GetIsDelEntityState());
    }

    // A drawing cut short (inside an entity, between entities, before ENDSEC or EOF, mid-number) or
    // holding a damaged entity is refused naming the file and what is wrong, and nothing is placed
    // into the section: a file cut inside its second outline once placed the first and saved it, a
    // light polyline of vertex count -5 (or 2 of its 4 vertices, or a bulge before its first vertex)
    // was dropped or changed without a word, and a cut HEADER was named after its $DIMSTYLE. The
    // whole drawing gives both outlines.
    void cutDrawingIsRefused_data()
    {
        QFile source(Fixture(QStringLiteral("two_outlines.dxf")));
        QVERIFY(source.open(QIODevice::ReadOnly));
        // Read as raw bytes without newline translation, so the markers below match only while the
        // fixture keeps plain \n line ends.
        const QByteArray whole = source.readAll();
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("refusal");
        // The text up to `extra` bytes past the occurrence of `marker` (after `skip` others).
        const auto before = [](const QByteArray& text, const QByteArray& marker, int extra = 0, int skip = 0) {
            // A marker absent from the fixture yields a text that is no drawing, so its row fails
            // visibly instead of running on the whole file.
            int at = text.indexOf(marker);
            for (int i = 0; i < skip && at >= 0; ++i)
                at = text.indexOf(marker, at + 1);
            return at < 0 ? QByteArray("marker not found: " + marker) : text.left(at + extra);
        };
        const auto cut = [&](const QByteArray& marker, int extra = 0, int skip = 0) { return before(whole, marker, extra, skip); };
        // The whole text with the first `from` replaced by `to`.
        const auto changed = [&whole](const QByteArray& from, const QByteArray& to) {
            // Only the first occurrence is replaced; the same pair of lines further on stays
            // untouched.
            const int at = whole.indexOf(from);
            return at < 0 ? QByteArray("marker not found: " + from) : QByteArray(whole).replace(at, from.size(), to);
        };
        const auto incomplete = [](const QString& what) { return QStringLiteral("DXF文件不完整（") + what + QStringLiteral("）"); };
        const auto damaged = [](int line, const QString& what) {
            return QStringLiteral("DXF文件已损坏（第%1行：").arg(line) + what + QStringLiteral("）");
        };
        // Cuts in front of the third vertex, so two of the four announced ones are left.
        QTest::newRow("inside a light polyline's vertices")
            << cut(" 10\n60.0\n 20\n40.0") << incomplete(QStringLiteral("ENTITIES段的第1个图元（LWPOLYLINE）应有4个顶点，只有2个"));
        // Skips two occurrences and cuts in front of the third VERTEX, so the closing SEQEND never
        // comes.
        QTest::newRow("inside a polyline's vertices")
            << cut("  0\nVERTEX", 0, 2) << incomplete(QStringLiteral("ENTITIES段的第2个图元（POLYLINE）缺少SEQEND"));
        QTest::newRow("between entities")
            << cut("  0\nPOLYLINE") << incomplete(QStringLiteral("ENTITIES段在第1个图元（LWPOLYLINE）处中断"));
        // Five bytes past the marker's start leave " 20", a line break and "4". The Y of 40.0 now
        // reads as a valid 4, so only the broken structure can reveal the cut.
        QTest::newRow("last line cut mid-number")
            << cut(" 20\n40.0\n  0\nPOLYLINE", 5) << incomplete(QStringLiteral("ENTITIES段在第1个图元（LWPOLYLINE）处中断"));
        QTest::newRow("before ENDSEC")
            << cut("  0\nENDSEC\n  0\nSECTION\n  2\nOBJECTS") << incomplete(QStringLiteral("ENTITIES段缺少ENDSEC"));
        // Three bytes keep just the group code "  0" and nothing after it.
        QTest::newRow("a group code without its value")
            << cut("  0\nENDSEC\n  0\nEOF", 3) << incomplete(QStringLiteral("OBJECTS段缺少ENDSEC"));
        QTest::newRow("before EOF") << cut("  0\nEOF") << incomplete(QStringLiteral("缺少EOF"));
        // The added variable has a value of its own, and the cut falls before the first ENDSEC,
        // that of the header. The message has to name the section, not the variable.
        QTest::newRow("inside the HEADER after its $DIMSTYLE")
            << before(changed("$INSUNITS\n 70\n4\n", "$INSUNITS\n 70\n4\n  9\n$DIMSTYLE\n  2\nISO-25\n"), "  0\nENDSEC")
            << incomplete(QStringLiteral("HEADER段缺少ENDSEC"));
        const QString light = QStringLiteral("第1个图元（LWPOLYLINE）");
        QTest::newRow("vertex count -5")
            << changed(" 90\n4\n", " 90\n-5\n") << damaged(50, light + QStringLiteral("的顶点数（组码90）为-5，其后有4个顶点"));
        QTest::newRow("vertex count below the vertices")
            << changed(" 90\n4\n", " 90\n2\n") << damaged(50, light + QStringLiteral("的顶点数（组码90）为2，其后有4个顶点"));
        QTest::newRow("vertex count above the vertices")
            << changed(" 90\n4\n", " 90\n9\n") << damaged(50, light + QStringLiteral("的顶点数（组码90）为9，其后有4个顶点"));
        QTest::newRow("vertex count no number")
            << changed(" 90\n4\n", " 90\nfour\n") << damaged(50, light + QStringLiteral("的组码90不是有效整数：four"));
        // With the count gone there is no value line to point at, so an earlier line, 44, is
        // named.
        QTest::newRow("vertex count missing")
            << changed(" 90\n4\n", "") << damaged(44, light + QStringLiteral("缺少顶点数（组码90），有4个顶点"));
        // The two inserted lines become 57 and 58, and the message names the second, which holds
        // the repeated count.
        QTest::newRow("vertex count repeated after a vertex")
            << changed(" 10\n60.0\n", " 90\n4\n 10\n60.0\n") << damaged(58, light + QStringLiteral("的顶点数（组码90）应只有一个，且在顶点之前"));
        QTest::newRow("bulge before the first vertex")
            << changed(" 70\n1\n 10\n0.0\n", " 70\n1\n 42\n0.5\n 10\n0.0\n")
            << damaged(54, light + QStringLiteral("的组码42在第一个顶点（组码10）之前"));
        QTest::newRow("vertex without its Y")
            << changed(" 10\n60.0\n 20\n0.0\n", " 10\n60.0\n") << damaged(58, light + QStringLiteral("的第2个顶点缺少Y坐标（组码20）"));
        // The X is written with the letter O instead of the digit zero. Matching the 40.0 after it
        // picks the third vertex and not the second, which has the same X.
        QTest::newRow("vertex X no number")
            << changed(" 10\n60.0\n 20\n40.0", " 10\n6O.0\n 20\n40.0") << damaged(62, light + QStringLiteral("的组码10不是有效数字：6O.0"));
        QTest::newRow("polyline flag no number")
            << changed(" 66\n1\n", " 66\nyes\n") << damaged(76, QStringLiteral("第2个图元（POLYLINE）的组码66不是有效整数：yes"));
        // The entity number counts vertices as well: the light polyline is 1, the polyline 2 and
        // its first vertex 3.
        QTest::newRow("polyline vertex without its Y")
            << changed(" 10\n10.0\n 20\n10.0\n", " 10\n10.0\n") << damaged(86, QStringLiteral("第3个图元（VERTEX）缺少组码20"));
        // A row without a refusal text is the one that must import; the test branches on that.
        QTest::newRow("whole") << whole << QString();
    }
    void cutDrawingIsRefused()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("截面.dxf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
        file.close();
        XTestSectionWidget view(&list_);
        QVERIFY(view.Show());
        XModalHook::Scope hook([&path](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::OpenFile ? QVariant(path) : QVariant();
        });
        // Both spies have to exist before the state is switched, because the switch already reads
        // the file and sends its messages.
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy changed(&view, &XOpenGLWidget::OnChanged);
        view.StateSwitch(ImportDxf); // opens the file dialog and reads at once
        if (refusal.isEmpty()) {
            QCOMPARE(view.GetDxfPreviewList().size(), 2);
            // One click places both outlines of the drawing together.
            Click(&view, view.Pixel(QVector3D(50, 50, 0)));
            QCOMPARE(list_.size(), 2);
            QVERIFY(Messages(messages).contains(QStringLiteral("导入多边形2个")));
            return;
        }
        QVERIFY(!messages.isEmpty());
        // The whole message is compared, file name included, so any change to a refusal's wording
        // has to be made in the rows too.
        QCOMPARE(Messages(messages).last(), QStringLiteral("截面.dxf：") + refusal);
        QCOMPARE(messages.last().at(0).value<XInfo>().GetType(), XInfoType(1));
        QVERIFY(!Messages(messages).contains(QStringLiteral("请指定插入基点坐标")));
        QCOMPARE(view.GetState(), ImportDxf);
        QCOMPARE(view.GetOperationStep(), 0);
        QVERIFY(view.GetDxfPreviewList().isEmpty());
        // The click that placed the outline now asks for a file again; the section has nothing new.
        Click(&view, view.Pixel(QVector3D(50, 50, 0)));
        QCOMPARE(view.GetOperationStep(), 0);
        QVERIFY(view.GetDxfPreviewList().isEmpty());
        QVERIFY(list_.isEmpty());
        // No change may be announced, since nothing was added to the section.
        QCOMPARE(changed.count(), 0);
    }

    // The reference points move on every click or typed pair while the state lasts.
    void referencePointsStayInState()
    {
        XTestSectionWidget view(&list_);
        QVERIFY(view.Show());
        QSignalSpy neutral(&view, &XMaterialSectionOpenglWidget::SendNeutralAxisChanged);
        QSignalSpy insert(&view, &XMaterialSectionOpenglWidget::SendInsertPointCoordChanged);
        view.StateSwitch(NeutralAxisPoint);
        // A single number is no pair, so it is ignored and no signal is sent.
        view.UserInput({5.0});
        QCOMPARE(neutral.count(), 0);
        view.UserInput({5.0, 5.0});
        view.UserInput({7.0, 8.0});
        QCOMPARE(neutral.count(), 2);
        // The second signal carries the second pair, so each pair replaces the point rather than
        // being added to the one before.
        QCOMPARE(neutral.at(1).at(0).value<QVector2D>(), QVector2D(7, 8));
        QCOMPARE(view.GetState(), NeutralAxisPoint);
        view.StateSwitch(qav::core::InsertPoint);
        Click(&view, view.Pixel(QVector3D(60, 60, 0)));
        QCOMPARE(insert.count(), 1);
        QVERIFY((view.GetInsertPoint() - QVector2D(60, 60)).length() < 1.5f);
        // Moving the insertion point must not announce the neutral axis again: the count stays at
        // the two typed pairs.
        QCOMPARE(neutral.count(), 2);
    }

    // Reverse needs a selection; the context menu offers copy for a selected outline and paste for
    // a section document on the clipboard, and its choice runs the operation.
    void reverseAndContextMenu()
    {
        list_ = {Square(QStringLiteral("1"), 0, 0, 20)};
        XTestSectionWidget view(&list_);
        QVERIFY(view.Show());
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        // Nothing is selected yet, so only the message comes and the widget falls back to Select.
        view.StateSwitch(ReversePoints);
        QCOMPARE(Messages(messages), QStringList{XLanguage::Tr(10316)});
        QCOMPARE(view.GetState(), Select);
        view.SelectedEntity(list_.first()->GetId());
        view.StateSwitch(ReversePoints);
        QCOMPARE(view.GetState(), Select);
        // Square builds its corners counterclockwise, so a single reversal makes the outline
        // clockwise.
        QVERIFY(!list_.first()->GetIsCounterclockwise());

        QApplication::clipboard()->setText(QStringLiteral("not a section"));
        QList<bool> copyVisible;
        QList<bool> pasteVisible;
        // Runs in place of showing the menu and notes which actions would be visible at that
        // moment. The action it returns counts as the user's choice, and a null one chooses
        // nothing.
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind != XModalHook::Kind::Menu)
                return QVariant();
            copyVisible.append(view.GetCopyAction()->isVisible());
            pasteVisible.append(view.GetPasteAction()->isVisible());
            return QVariant::fromValue(view.GetCopyAction()->isVisible() ? view.GetCopyAction() : nullptr);
        });
        // The middle of the square from (0,0) to (20,20); the same pixel serves both right clicks.
        const QPoint at = view.Pixel(QVector3D(10, 10, 0));
        MoveTo(&view, at);
        SendMouse(&view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        SendMouse(&view, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QCOMPARE(copyVisible, QList<bool>{true});
        QCOMPARE(pasteVisible, QList<bool>{false});
        // The copy chosen from the menu put the outline on the clipboard; now paste is offered too.
        QVERIFY(QApplication::clipboard()->text().contains(QStringLiteral("\"section\"")));
        // With the selection gone, copy must be hidden in the second menu, so the hook chooses
        // nothing there.
        view.selectedEntityList.clear();
        SendMouse(&view, QEvent::MouseButtonPress, at, Qt::RightButton, Qt::RightButton);
        SendMouse(&view, QEvent::MouseButtonRelease, at, Qt::RightButton, Qt::NoButton);
        QCOMPARE(pasteVisible.size(), 2);
        QVERIFY(pasteVisible.last());
        QVERIFY(!copyVisible.last());
    }

private:
    // Shared by the test functions; each view gets its address, and the entries belong to this
    // class.
    QList<XSectionPolylineEntity*> list_;
};

// Written out because QTEST_MAIN runs a single test class; both classes here share one
// QApplication.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    int failed = 0;
    {
        TstDxfSectionReader reader;
        failed += QTest::qExec(&reader, argc, argv);
    }
    {
        TstSectionWidget widget;
        failed += QTest::qExec(&widget, argc, argv);
    }
    // The sum of failed tests from both runs, so the exit code is zero only if neither class had a
    // failure.
    return failed;
}

#include "tst_x_material_section_opengl_widget.moc"
