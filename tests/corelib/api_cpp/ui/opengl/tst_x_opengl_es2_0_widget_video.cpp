// The window design view's animation and video on Xvfb: assemblies and the frame timer, composed
// frame matrices moving what is painted, recording with the real encoder (frames, argument list,
// saving through the hooked dialog), encoder stand-ins that fail, frame folders that would leave
// the video root, and the overlay labels and close marker.
#include "../../entity/doorwindow/tst_window_type_world.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <memory>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace qav::core;
using namespace qav::ui::custom;
using qav::entity::doorwindow::XLineMaterialEntity;
using qav::entity::doorwindow::XStraightLineEntity;
using qav::entity::material::XMaterialTypeEntity;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace {

// Using-declarations make the animation state, timer, item lists and painting fields of the base
// classes public, so that a test can step frames by hand and read the lists directly. Nothing is
// overridden, so the behaviour under test is that of the real widget.
class XTestView : public XOpenglEs20Widget
{
public:
    // The fixed 200 x 200 size keeps projected points and the hand-picked overlay positions, such
    // as (150, 150), inside the view.
    explicit XTestView(XWindowTypeEntity* windowType) : XOpenglEs20Widget(windowType, nullptr) { resize(200, 200); }
    using XOpenglEs20Widget::animationFrame;
    using XOpenglEs20Widget::animationFrameTotal;
    using XOpenglEs20Widget::animationTimer;
    using XOpenglEs20Widget::firstPointOnScreen;
    using XOpenGLWidget::highlightEntity;
    using XOpenglEs20Widget::isCloseOnClick;
    using XOpenglFunctions::ContainAssemblyById;
    using XOpenglFunctions::GetAllAssemblyItemList;
    using XOpenglFunctions::GetAllAssemblyTexturesItemList;
    using XOpenglFunctions::GetEntityItemList;
    using XOpenglFunctions::GetTexturesItemList;
    // Projects with the matrices and view size held at the moment of the call, so a result is
    // stale once either changes. Assembly matrices are not applied; for an animated entity the
    // caller maps the world point through its assembly matrix first.
    QPoint Pixel(const QVector3D& world) const
    {
        return XGeometricTool::GetSpaceScreen(GetOpenglParam()->GetPVMMatrix(), GetOpenglParam()->viewSize, world);
    }
};

// The name matters as much as the geometry: animation formulas address their target by it, as "l0"
// in f_anim(l0,...). The helper hands the line to the window type and returns the pointer for
// comparisons.
XStraightLineEntity* Line(XWindowTypeEntity& wt, const QString& name, const QVector3D& a, const QVector3D& b)
{
    auto* line = new XStraightLineEntity(wt.GetId(), a, b);
    line->SetName(name);
    wt.AppendSub(line);
    return line;
}

// An animation record filled as the evaluation fills it, then turned into frames.
X_ANIMATION_FUNCTION_PARAMTER& Animate(XWindowTypeEntity& wt, const QString& target, const QString& key,
                                       double value, int startMs, int endMs)
{
    XAnimationFunctionTool& tool = *wt.GetAnimationFunctionTool();
    XInfo info;
    // The two-argument arg() fills %1 and %2 in one pass and the second call fills %3: target l0,
    // key y and value 20 give f_anim(l0,{y},{20},0,1,0,0,0). The 0 and 1 in the text are
    // placeholders for the times, which are overwritten below.
    const int index = tool.AppendDataToAnimation(
        QStringLiteral("f_anim(%1,{%2},{%3},0,1,0,0,0)").arg(target, key).arg(value), info);
    auto& data = tool.GetFuntionParamterList()[index];
    // End value and times have to be in the record before InitData runs, because that call builds
    // the start frame and the frame matrices from them.
    data.endValueList = {value};
    data.startTime = startMs;
    data.endTime = endMs;
    XInfo init;
    // A failure is only logged here; the test goes on and stops at its own checks of frames or
    // lists.
    if (!tool.InitData(init))
        qWarning() << init.GetInfo();
    return tool.GetFuntionParamterList()[index];
}

// Matches by the address of the creating entity, not by id or name. Being a template, it serves
// both the entity items and the texture items.
template <typename Item>
int CountBy(const QVector<Item*>& items, const XBaseEntity* entity)
{
    return int(std::count_if(items.begin(), items.end(),
                             [entity](const Item* item) { return item->GetCreateEntity() == entity; }));
}

// Reads the first argument of every recorded emission, so it suits signals that carry an XInfo
// there. The order of emission is kept, which lets tests look at the last text.
QStringList Messages(const QSignalSpy& spy)
{
    QStringList texts;
    for (const QList<QVariant>& args : spy)
        texts.append(args.at(0).value<XInfo>().GetInfo());
    return texts;
}

// The bound of 1e-4 is absolute and applies to each of the 16 elements; it absorbs float rounding
// when the expected product is formed in a different order from the accumulated one.
bool Near(const QMatrix4x4& a, const QMatrix4x4& b)
{
    for (int i = 0; i < 16; ++i) {
        if (qAbs(a.constData()[i] - b.constData()[i]) > 1e-4f)
            return false;
    }
    return true;
}

// Whether a pixel within two of p differs from the white background.
bool InkNear(const QImage& image, const QPoint& p)
{
    for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
            // The mask drops the alpha byte, so 0xffffffff and 0x00ffffff both count as white.
            // Positions outside the image are skipped, so a point far off the picture yields false
            // and not an invalid read.
            const QPoint q = p + QPoint(dx, dy);
            if (image.rect().contains(q) && (image.pixel(q) & 0xffffff) != 0xffffff)
                return true;
        }
    return false;
}

void Show(QWidget& view)
{
    // QVERIFY returns from the function it stands in, so a failure here marks the test as failed
    // but the calling test carries on.
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
}

QString WriteScript(const QTemporaryDir& dir, const QString& name, const QString& body)
{
    // An empty path is returned when the file cannot be opened. The script lives in the caller's
    // temporary directory, which therefore has to outlast the encoder run.
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(("#!/bin/sh\n" + body + "\n").toUtf8());
    // Closed before it is used as a program: Linux refuses to execute a file that is still open
    // for writing.
    file.close();
    file.setPermissions(file.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    return path;
}

// A window type of an enterprise whose line "l0" moves by an animation formula while recording;
// frame total T = round(endMs / (1000 / 30)) - 1.
struct XAnimatedWorld
{
    // Views are given a plain pointer to this window type, so the tests declare the model before
    // the view and the view is destroyed first.
    qav::test::XWindowTypeWorld world;
    XStraightLineEntity* line = nullptr;
    explicit XAnimatedWorld(int endMs)
    {
        XWindowTypeEntity& wt = world.Window();
        line = Line(wt, QStringLiteral("l0"), QVector3D(0, 0, 0), QVector3D(100, 0, 0));
        // Unlike Animate, which fills a record by hand, this leaves a formula for the evaluation
        // to process. With endMs = 1020 it reads f_anim(l0,{x},{100},0,1020,0,0,0) and 1020 / 33.3
        // = 30.6 rounds to 31, so T = 30; with endMs = 100 it is 3 - 1 = 2.
        wt.AppendFormula(QStringLiteral("f_anim(l0,{x},{100},0,%1,0,0,0)").arg(endMs), false, 3);
        wt.SetIsStartAnimation(true);
    }
    XWindowTypeEntity& Window() { return world.Window(); }
    // Computed afresh on each call, so it follows the current data root and the window type's
    // current id.
    QString FrameFolder() { return XWindowTypeEntity::GetAnimationVideoDir() + QLatin1Char('/') + Window().GetId(); }
};

} // namespace

// The tests share one data root and otherwise build their own model and view. Recording tests
// follow one pattern: set the encoder or the dialog hook, attach the spies, switch the state to
// GenerateVideo, then let the event loop run the timer and the process.
class TstXOpenglEs20WidgetVideo : public QObject
{
    Q_OBJECT
private:
    // The directory exists for the whole run, so frame folders written by one test are still on
    // disk during the next; it is removed with the test object.
    QTemporaryDir dataRoot;

private slots:
    void initTestCase()
    {
        // QSignalSpy stores arguments as QVariant and needs their types registered, so this has to
        // run before the first spy on SendCommandMsg or QProcess::finished is made.
        qRegisterMetaType<XInfo>();
        qRegisterMetaType<QProcess::ExitStatus>();
        QVERIFY(dataRoot.isValid());
        XDataRoot::SetPath(dataRoot.path());
    }
    void cleanupTestCase() { XDataRoot::SetPath(QString()); }

    // Each animated entity is an assembly of its own: its items are only in its assembly lists.
    // The timer ticks at 1000 / frame rate whole milliseconds.
    void assembliesAndTimer_data()
    {
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("interval");
        QTest::newRow("25 per second") << 25 << 40;
        // 1000 / 30 is 33.3 and the expected interval is 33: the fraction is dropped.
        QTest::newRow("30 per second") << 30 << 33;
    }
    void assembliesAndTimer()
    {
        QFETCH(int, rate);
        QFETCH(int, interval);
        XWindowTypeEntity wt;
        XStraightLineEntity* moving = Line(wt, QStringLiteral("l0"), QVector3D(0, 0, 0), QVector3D(100, 0, 0));
        XStraightLineEntity* still = Line(wt, QStringLiteral("l1"), QVector3D(0, 50, 0), QVector3D(100, 50, 0));
        // The rate is set before Animate, because InitData inside it turns the times into frames.
        wt.GetAnimationFunctionTool()->SetFrame(rate);
        Animate(wt, QStringLiteral("l0"), QStringLiteral("x"), 100, 0, 1000);
        XTestView view(&wt);
        view.UpdateBuffer();
        // The view is not shown in this test. Grabbing the framebuffer forces it to initialise and
        // paint, so the lists are read after a real paint.
        view.grabFramebuffer();

        QVERIFY(view.ContainAssemblyById(moving));
        QVERIFY(!view.ContainAssemblyById(still));
        // Both directions are checked for both lines. An entity found in both kinds of list would
        // be drawn twice, once moving and once left at its old place.
        QCOMPARE(CountBy(view.GetEntityItemList(), moving), 0);
        QVERIFY(CountBy(view.GetAllAssemblyItemList(), moving) > 0);
        QVERIFY(CountBy(view.GetEntityItemList(), still) > 0);
        QCOMPARE(CountBy(view.GetAllAssemblyItemList(), still), 0);
        QCOMPARE(CountBy(view.GetTexturesItemList(), moving), 0);
        QCOMPARE(view.animationFrameTotal, wt.GetAnimationFunctionTool()->GetTotalFrame());
        QVERIFY(view.animationTimer->isActive());
        QCOMPARE(view.animationTimer->interval(), interval);
    }

    // Without animation functions everything stays in the entity lists, the timer stays stopped,
    // and a requested video ends at once with "不包含动画函数".
    void noAnimation()
    {
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        XStraightLineEntity* line = Line(wt, QStringLiteral("l0"), QVector3D(0, 0, 0), QVector3D(100, 0, 0));
        XTestView view(&wt);
        Show(view);
        // Attached after the view is shown, so messages from showing it are not part of the
        // record.
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(GenerateVideo);
        // A forced paint takes the place of waiting: by the time it returns, the request has to be
        // dropped and the state back at Select.
        view.grabFramebuffer();
        QCOMPARE(view.GetState(), Select);
        QVERIFY(!view.GetIsVideoRecording());
        QVERIFY(Messages(messages).contains(QStringLiteral("不包含动画函数")));
        QVERIFY(!view.animationTimer->isActive());
        QVERIFY(CountBy(view.GetEntityItemList(), line) > 0);
        QVERIFY(view.GetAllAssemblyItemList().isEmpty());
    }

    // Two records moving one assembly in the same frame compose with the later one on the left,
    // and the matrices accumulate from frame to frame; the painted line ends where they put it.
    void framesMoveTheAssembly()
    {
        XWindowTypeEntity wt;
        // The line lies off the x axis, so its midpoint (50, 20, 0) is shifted by the move and
        // swung by the turn about z.
        XStraightLineEntity* line = Line(wt, QStringLiteral("l0"), QVector3D(0, 20, 0), QVector3D(100, 20, 0));
        auto& move = Animate(wt, QStringLiteral("l0"), QStringLiteral("y"), 20, 0, 100);
        auto& turn = Animate(wt, QStringLiteral("l0"), QStringLiteral("angle_z"), 10, 0, 100);
        QCOMPARE(move.startFrame, 0);
        QCOMPARE(turn.startFrame, 0);
        // Copies are taken so that the expected products below do not depend on anything the view
        // does to the records later.
        const QVector<QMatrix4x4> moves = move.frameMatrixList;
        const QVector<QMatrix4x4> turns = turn.frameMatrixList;
        // Frames 0 and 1 are indexed directly below, so at least two matrices are needed.
        QVERIFY(moves.size() >= 2);
        XTestView view(&wt);
        Show(view);
        view.UpdateBuffer();
        QImage before = view.grabFramebuffer();
        // From here on frames advance through the direct calls alone; a tick in between would add
        // a step and break the exact matrix comparisons.
        view.animationTimer->stop();
        const QPoint startMid = view.Pixel(QVector3D(50, 20, 0));
        QVERIFY(InkNear(before, startMid));

        auto& matrices = view.GetOpenglParam()->assemblyMatrices;
        view.RefreshAnimationFrame();
        // The first step applied the matrices of frame 0 and then advanced the counter, so
        // animationFrame names the next frame to apply.
        QCOMPARE(view.animationFrame, 1);
        // The order matters here: moving then turning is not turning then moving.
        QVERIFY(!Near(turns.at(0) * moves.at(0), moves.at(0) * turns.at(0)));
        // In a QMatrix4x4 product the right factor acts on a point first, so this moves the line
        // and then turns it.
        QVERIFY(Near(matrices.value(line), turns.at(0) * moves.at(0)));
        view.RefreshAnimationFrame();
        // The second step multiplies onto the left of the stored matrix: with M1 = t0 * m0 the new
        // value is t1 * m1 * M1. The frame matrices are thus increments, not absolute positions.
        QVERIFY(Near(matrices.value(line), turns.at(1) * moves.at(1) * turns.at(0) * moves.at(0)));
        // Runs until the counter is animationFrameTotal + 1. It ends because a step within the
        // total advances the counter by itself, without the timer.
        while (view.animationFrame <= view.animationFrameTotal)
            view.RefreshAnimationFrame();
        // The step past the total stops without advancing.
        const int last = view.animationFrame;
        view.RefreshAnimationFrame();
        QCOMPARE(view.animationFrame, last);

        const QMatrix4x4 total = matrices.value(line);
        const QImage after = view.grabFramebuffer();
        // Pixel knows nothing of assemblies, so the original midpoint goes through the accumulated
        // matrix before it is projected.
        const QPoint movedMid = view.Pixel(total.map(QVector3D(50, 20, 0)));
        QVERIFY(movedMid != startMid);
        QVERIFY(InkNear(after, movedMid));
        // The old place has to be blank as well; ink there would mean that an unmoved copy is
        // still drawn.
        QVERIFY(!InkNear(after, startMid));
    }
    // Recording T = 30 frames with the real encoder: pictures image00 ... image29, image30, image31
    // of even size, the encoder's exact argument list, and the video saved through the hooked
    // dialog over an older file of that name.
    void videoWithRealEncoder()
    {
        // A missing ffmpeg fails the test instead of skipping it. The full path found here is
        // compared below with the program the view started.
        const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
        QVERIFY2(!ffmpeg.isEmpty(), "the configure step requires ffmpeg");
        // 1020 ms gives T = 30 and picture numbers up to 31, so the names need two digits; the
        // shorter models elsewhere cover the one-digit names.
        XAnimatedWorld model(1020);
        XTestView view(&model.Window());
        // The yuv420p format stores colour at half width and half height, so libx264 rejects odd
        // picture sizes; 201 x 151 has to be cut to 200 x 150.
        view.resize(201, 151); // odd sizes: the pictures are 200 x 150
        Show(view);
        // A stale frame folder is emptied when recording starts.
        QVERIFY(QDir().mkpath(model.FrameFolder()));
        // The name matches the *.jpg filter used below, so a leftover would show up as an extra
        // entry in the compared list.
        QFile stale(model.FrameFolder() + QStringLiteral("/image99.jpg"));
        QVERIFY(stale.open(QIODevice::WriteOnly) && stale.write("old") == 3);
        stale.close();
        QTemporaryDir out;
        const QString target = out.filePath(QStringLiteral("videos/window.mp4"));
        QVERIFY(QDir().mkpath(out.filePath(QStringLiteral("videos"))));
        QFile old(target);
        QVERIFY(old.open(QIODevice::WriteOnly) && old.write("older video") > 0);
        old.close();
        QList<XModalHook::Request> requests;
        // While this object is in scope it answers modal requests with the target path, so no real
        // dialog blocks the run. The requests are kept to check their number, title and filter
        // afterwards.
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            requests.append(request);
            return QVariant(target);
        });
        // Both spies are attached before the state switch so that the very first progress report,
        // at 0, is caught.
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy progress(&view, &XOpenGLWidget::SendInitProgress);

        view.StateSwitch(GenerateVideo);
        QVERIFY(view.GetIsVideoRecording());
        // The macro keeps the event loop running while it polls; the timer, the encoder process
        // and the saving all depend on that.
        QTRY_VERIFY_WITH_TIMEOUT(Messages(messages).contains(QStringLiteral("视频保存完成")), 60000);

        QCOMPARE(model.Window().GetAnimationFunctionTool()->GetTotalFrame(), 30);
        QStringList expected;
        // Numbers run from 0 to T + 1, so T = 30 gives 32 pictures. Padding to two digits (5
        // becomes image05.jpg) makes the order by name equal the order by number.
        for (int i = 0; i <= 31; ++i)
            expected.append(QStringLiteral("image%1.jpg").arg(i, 2, 10, QLatin1Char('0')));
        QStringList frames = QDir(model.FrameFolder()).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
        QCOMPARE(frames, expected);
        QCOMPARE(QImageReader(model.FrameFolder() + QStringLiteral("/image00.jpg")).size(), QSize(200, 150));

        const QProcess* process = view.GetVideoProcess();
        QCOMPARE(process->program(), ffmpeg);
        const QString folder = model.FrameFolder();
        // The %02d has to agree with the padding of the picture names, and -framerate has to stand
        // before -i, since ffmpeg applies options to the file that follows them.
        QCOMPARE(process->arguments(),
                 (QStringList{"-framerate", "25", "-i", folder + "/image%02d.jpg", "-c:v", "libx264", "-crf", "18",
                              "-pix_fmt", "yuv420p", folder + "/output.mp4"}));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().kind, XModalHook::Kind::SaveFile);
        QCOMPARE(requests.first().title, QStringLiteral("保存视频"));
        QCOMPARE(requests.first().filter, QStringLiteral("MP4视频(*.mp4);;所有文件(*.*)"));
        QFile output(folder + QStringLiteral("/output.mp4"));
        QVERIFY(output.open(QIODevice::ReadOnly));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        const QByteArray video = saved.readAll();
        // The older file held 11 bytes, so the size alone shows that it was replaced.
        QVERIFY(video.size() > 1000);
        QCOMPARE(video, output.readAll());
        // An MP4 file starts with a box: four bytes of length, then the type, which for the first
        // box is ftyp.
        QCOMPARE(video.mid(4, 4), QByteArray("ftyp"));
        // The encoder read all 32 pictures.
        QProcess probe;
        probe.start(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0",
                                                 "-show_entries", "stream=nb_read_frames,width,height", "-of",
                                                 "csv=p=0", target});
        QVERIFY(probe.waitForFinished(30000));
        // ffprobe prints fields in its own order, not in the order requested: width, height, then
        // the counted frames.
        QCOMPARE(QString::fromLatin1(probe.readAllStandardOutput()).trimmed(), QStringLiteral("200,150,32"));

        const QList<QVariant> first = progress.first();
        QCOMPARE(first.at(1).toString(), QStringLiteral("生成视频帧"));
        QCOMPARE(first.at(2).toInt(), 0);
        QVERIFY(!first.at(0).toString().isEmpty());
        QCOMPARE(progress.last().at(2).toInt(), 100);
        QVERIFY(Messages(messages).contains(QStringLiteral("启动视频转换")));
        QVERIFY(!view.GetIsVideoRecording());
    }

    // An encoder whose run did not give a complete video: nothing is offered for saving; the
    // message tells the exit status and code and carries the encoder's last log lines.
    void encoderFailures_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("exit 1") << QStringLiteral("echo 'Unknown encoder libx264' >&2\nexit 1")
                                << QStringList{QStringLiteral("视频生成失败"), QStringLiteral("正常退出"),
                                               QStringLiteral("退出代码：1"), QStringLiteral("Unknown encoder libx264")};
        // The shell kills itself, so Qt reports a crash exit, for which an exit code has no
        // meaning; none is expected in this row. The log line ends in a carriage return without a
        // newline, as ffmpeg's progress lines do, and still has to reach the message.
        QTest::newRow("killed") << QStringLiteral("printf 'writing frame 3\\r' >&2\nkill -9 $$")
                                << QStringList{QStringLiteral("视频生成失败"), QStringLiteral("异常退出"),
                                               QStringLiteral("writing frame 3")};
        QTest::newRow("no output") << QStringLiteral("exit 0")
                                   << QStringList{QStringLiteral("视频生成结束，但在指定路径："),
                                                  QStringLiteral("未发现输出文件output.mp4")};
        // The loop without a list walks the script's arguments and leaves the last one, the output
        // path, in the variable. The redirection then creates a file of zero bytes, which has to
        // count as no output.
        QTest::newRow("empty output") << QStringLiteral("for last; do :; done\n: > \"$last\"\nexit 0")
                                      << QStringList{QStringLiteral("未发现输出文件output.mp4")};
    }
    void encoderFailures()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        QTemporaryDir bin;
        // 100 ms gives T = 2 and four pictures, which keeps the recording short.
        XAnimatedWorld model(100);
        XTestView view(&model.Window());
        Show(view);
        view.SetVideoEncoderProgram(WriteScript(bin, QStringLiteral("encoder"), script));
        int asked = 0;
        // The hook offers a usable path, so a view that asked by mistake would be caught twice: by
        // the counter and by the saved file.
        XModalHook::Scope hook([&](const XModalHook::Request&) {
            ++asked;
            return QVariant(bin.filePath(QStringLiteral("saved.mp4")));
        });
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        // wait() returns after the emission has unwound, so handlers connected directly to the
        // signal have run and their messages are in the list. QOverload picks the two-argument
        // form of finished.
        QSignalSpy finished(view.GetVideoProcess(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
        view.StateSwitch(GenerateVideo);
        QVERIFY(finished.wait(20000));
        QCOMPARE(asked, 0);
        QVERIFY(!QFile::exists(bin.filePath(QStringLiteral("saved.mp4"))));
        const QStringList texts = Messages(messages);
        QVERIFY(!texts.contains(QStringLiteral("视频保存完成")));
        const QString report = texts.last();
        for (const QString& fragment : expected)
            QVERIFY2(report.contains(fragment), qPrintable(report));
        QCOMPARE(messages.last().at(0).value<XInfo>().GetType(), 1);
    }

    // A missing encoder program: the start failure is reported, the frames stay.
    void encoderMissing()
    {
        XAnimatedWorld model(100);
        XTestView view(&model.Window());
        Show(view);
        view.SetVideoEncoderProgram(QStringLiteral("/nonexistent/ffmpeg"));
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        view.StateSwitch(GenerateVideo);
        // QProcess emits no finished signal when a program fails to start, so the test polls for
        // the message instead of waiting on the process.
        QTRY_VERIFY_WITH_TIMEOUT(
            Messages(messages).contains(QStringLiteral("ffmpeg启动失败。可能是未发现程序，或没有足够的权限来调用该程序。")), 20000);
        // With T = 2 the numbers have one digit: image0 is the first picture and image3 the last,
        // so the whole set was written before the start was tried.
        QVERIFY(QFile::exists(model.FrameFolder() + QStringLiteral("/image0.jpg")));
        QVERIFY(QFile::exists(model.FrameFolder() + QStringLiteral("/image3.jpg")));
    }

    // Saving a finished video: a cancelled dialog keeps the output where it is and says nothing
    // more; a target that cannot be written keeps what was there and is reported instead of
    // "视频保存完成"; missing folders of a new target are made.
    void savingTheOutput()
    {
        QTemporaryDir bin;
        // The text on standard output is fixed, not a real count. The video is eleven bytes
        // written to the last argument, so its content can be compared exactly after saving.
        const QString encoder =
            WriteScript(bin, QStringLiteral("encoder"),
                        QStringLiteral("echo 'frames read: 4'\nfor last; do :; done\nprintf 'fresh video' > \"$last\""));
        // A plain file where a folder is needed: plainfile/v.mp4 cannot be written because its
        // parent can neither be entered nor created.
        QFile blocker(bin.filePath(QStringLiteral("plainfile")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // A directory that already bears the target's name, so the final file cannot take its
        // place.
        QVERIFY(QDir().mkpath(bin.filePath(QStringLiteral("taken.mp4"))));
        struct Case
        {
            QString target;
            bool saved;
        };
        // In order: the cancelled dialog, a parent that is a file, a target that is a directory,
        // and two levels of folders that have to be created. Only the last one saves.
        const Case cases[] = {{QString(), false},
                              {bin.filePath(QStringLiteral("plainfile/v.mp4")), false},
                              {bin.filePath(QStringLiteral("taken.mp4")), false},
                              {bin.filePath(QStringLiteral("new/deeper/v.mp4")), true}};
        for (const Case& c : cases) {
            XAnimatedWorld model(100);
            XTestView view(&model.Window());
            Show(view);
            view.SetVideoEncoderProgram(encoder);
            XModalHook::Scope hook([&](const XModalHook::Request&) { return QVariant(c.target); });
            QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
            QSignalSpy finished(view.GetVideoProcess(), QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished));
            view.StateSwitch(GenerateVideo);
            QVERIFY(finished.wait(20000));
            // Delivers anything queued while the process finished, so the message list is complete
            // before it is read.
            QCoreApplication::processEvents();
            const QStringList texts = Messages(messages);
            QCOMPARE(texts.contains(QStringLiteral("视频保存完成")), c.saved);
            // Holds for the saved case too: saving copies the output and does not move it out of
            // the frame folder.
            QVERIFY(QFile::exists(model.FrameFolder() + QStringLiteral("/output.mp4")));
            // What the encoder writes to its standard output is passed on as a message.
            QVERIFY(texts.contains(QStringLiteral("frames read: 4\n")));
            if (c.saved) {
                QFile file(c.target);
                QVERIFY(file.open(QIODevice::ReadOnly));
                QCOMPARE(file.readAll(), QByteArray("fresh video"));
            } else if (!c.target.isEmpty()) {
                QVERIFY2(texts.last().startsWith(QStringLiteral("视频保存失败：")), qPrintable(texts.last()));
            } else {
                // The encoder's own line is still the last message, so cancelling added none.
                QCOMPARE(texts.last(), QStringLiteral("frames read: 4\n"));
            }
        }
        QVERIFY(QFileInfo(bin.filePath(QStringLiteral("taken.mp4"))).isDir());
        QVERIFY(QFileInfo(bin.filePath(QStringLiteral("plainfile"))).isFile());
        // No temporary copy is left behind beside a refused target.
        QCOMPARE(QDir(bin.path()).entryList(QDir::Files | QDir::NoDotAndDotDot),
                 (QStringList{QStringLiteral("encoder"), QStringLiteral("plainfile")}));
    }

    // The frame folder is emptied recursively, so it must be the window type's own folder inside
    // the video root: an id that is no UUID, or a folder that is a link to elsewhere, stops the
    // recording with a message and nothing is deleted.
    void unsafeFrameFolder_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("link");
        // Joined to the video root, "../x" names a sibling of that root and "../.." a folder two
        // levels up. The last row's id is a well-formed UUID, so its form gives no reason to
        // refuse; only where the link leads does.
        QTest::newRow("parent path") << QStringLiteral("../x") << false;
        QTest::newRow("root of all") << QStringLiteral("../..") << false;
        QTest::newRow("uuid folder linked outside") << QStringLiteral("3f2504e0-4f89-11d3-9a0c-0305e82c3301") << true;
    }
    void unsafeFrameFolder()
    {
        QFETCH(QString, id);
        QFETCH(bool, link);
        const QString victim = dataRoot.filePath(QStringLiteral("x"));
        QVERIFY(QDir().mkpath(victim));
        // The marker file shows whether anything was emptied. In the linked row the frame folder
        // resolves to this very directory, so deleting through the link would remove it.
        QFile keep(victim + QStringLiteral("/keep.txt"));
        QVERIFY(keep.open(QIODevice::WriteOnly) && keep.write("data") == 4);
        keep.close();
        const QString videoRoot = XWindowTypeEntity::GetAnimationVideoDir();
        QVERIFY(QDir().mkpath(videoRoot));
        if (link)
            QVERIFY(QFile::link(victim, videoRoot + QLatin1Char('/') + id));
        XAnimatedWorld model(100);
        // The id is replaced before the view exists, so the view meets the unusual folder name
        // from the start.
        model.Window().SetId(id);
        XTestView view(&model.Window());
        Show(view);
        QSignalSpy messages(&view, &XOpenGLWidget::SendCommandMsg);
        QSignalSpy progress(&view, &XOpenGLWidget::SendInitProgress);
        view.StateSwitch(GenerateVideo);
        view.grabFramebuffer();

        QVERIFY(!view.GetIsVideoRecording());
        QVERIFY(QFile::exists(victim + QStringLiteral("/keep.txt")));
        // The exact listing shows more than that the marker survived: no picture was written into
        // the folder either.
        QCOMPARE(QDir(victim).entryList(QDir::Files), QStringList{QStringLiteral("keep.txt")});
        const QString report = Messages(messages).last();
        QVERIFY2(report.startsWith(QStringLiteral("视频录制已停止：")), qPrintable(report));
        // The animation still plays, but no frame is written and no encoder starts.
        QTRY_VERIFY_WITH_TIMEOUT(!view.animationTimer->isActive(), 10000);
        // Checked once the timer has run out, since an absence proves nothing while frames could
        // still arrive.
        QCOMPARE(progress.count(), 0);
        QCOMPARE(view.GetVideoProcess()->state(), QProcess::NotRunning);
        QVERIFY(!Messages(messages).contains(QStringLiteral("启动视频转换")));
        // Removes the link itself and leaves its target alone.
        if (link)
            QFile::remove(videoRoot + QLatin1Char('/') + id);
    }

    // While the encoder runs a new recording is refused with a warning; the view's end stops it.
    void busyEncoder()
    {
        QTemporaryDir bin;
        XAnimatedWorld model(100);
        // Held by pointer so that the view can be destroyed at a chosen moment, while the encoder
        // is still running.
        auto view = std::make_unique<XTestView>(&model.Window());
        Show(*view);
        view->SetVideoEncoderProgram(WriteScript(bin, QStringLiteral("encoder"), QStringLiteral("sleep 30")));
        QSignalSpy messages(view.get(), &XOpenGLWidget::SendCommandMsg);
        view->StateSwitch(GenerateVideo);
        QTRY_COMPARE_WITH_TIMEOUT(view->GetVideoProcess()->state(), QProcess::Running, 20000);
        // Drops the messages of the first recording, so the refusal can be compared as the whole
        // list.
        messages.clear();
        view->StateSwitch(GenerateVideo);
        QCOMPARE(Messages(messages), QStringList{QStringLiteral("视频正在生成中...")});
        QCOMPARE(messages.first().at(0).value<XInfo>().GetType(), 3);
        QVERIFY(!view->GetIsVideoRecording());
        QCOMPARE(view->GetState(), Select);
        QElapsedTimer clock;
        clock.start();
        view.reset();
        // The script sleeps for 30 seconds, so finishing in under 10 shows that the process was
        // ended and not waited for.
        QVERIFY(clock.elapsed() < 10000);
    }

    // Labels: name(caption), a placed material adds [type title-type name] and [position];
    // painted at every entity when names are shown, at the cursor for the highlighted entity only
    // otherwise, nowhere when neither.
    void pelTitles()
    {
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        auto* type = new XMaterialTypeEntity;
        type->SetTitle(QStringLiteral("铝型材"));
        type->SetName(QStringLiteral("60框"));
        // The profile carries just the id of its material type; the type has to be in the
        // enterprise's list for the label to find its title and name.
        world.enterprise.GetMaterialTypeList().append(type);
        XStraightLineEntity* line = Line(wt, QStringLiteral("l0"), QVector3D(-40, -30, 0), QVector3D(20, -30, 0));
        auto* profile = new XLineMaterialEntity(wt.GetId(), type->GetId(), QStringLiteral("lm1"));
        profile->SetPosition(QStringLiteral("左"));
        profile->SetBasePoint(QVector3D(-30, 30, 0));
        wt.AppendSub(profile);
        QCOMPARE(XOpenglEs20Widget::GetPelTitle(line), QStringLiteral("l0(") + XLanguage::Tr(49) + QStringLiteral(")"));
        QCOMPARE(XOpenglEs20Widget::GetPelTitle(profile),
                 QStringLiteral("lm1(") + XLanguage::Tr(121) + QStringLiteral(")[铝型材-60框][左]"));

        XTestView view(&wt);
        Show(view);
        // Both markers are switched off so that their strokes cannot be taken for label ink at the
        // sampled spots.
        view.GetOpenglParam()->isShowOrigin = false;
        view.GetOpenglParam()->isShowLightPosition = false;
        // Paints the overlay alone onto a white image, without the scene, so the entities' own
        // lines do not count as ink. The painter is ended before the image is returned.
        const auto paint = [&view]() {
            QImage image(view.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            view.UpdatePainter(painter, image.size());
            painter.end();
            return image;
        };
        // Label text starts pointSize / 2 + 5 pixels right of the base point, on its baseline.
        const QPoint lineLabel = view.Pixel(line->GetBasePoint()) + QPoint(18, -4);
        const QPoint profileLabel = view.Pixel(profile->GetBasePoint()) + QPoint(18, -4);
        // At the cursor the probe is offset by (8, -4), so InkNear looks at x from 156 to 160 and
        // y from 144 to 148.
        const QPoint cursorLabel(150, 150);
        view.GetOpenglParam()->cursorPos = cursorLabel;
        const QImage plain = paint();
        QVERIFY(!InkNear(plain, lineLabel) && !InkNear(plain, profileLabel) && !InkNear(plain, cursorLabel + QPoint(8, -4)));
        view.highlightEntity = profile;
        const QImage highlighted = paint();
        QVERIFY(InkNear(highlighted, cursorLabel + QPoint(8, -4)));
        QVERIFY(!InkNear(highlighted, lineLabel) && !InkNear(highlighted, profileLabel));
        // Cleared before names are switched on; otherwise the highlighted entity could still
        // account for ink at the cursor.
        view.highlightEntity = nullptr;
        view.StateSwitch(ShowPelNameOn);
        const QImage named = paint();
        QVERIFY(InkNear(named, lineLabel));
        QVERIFY(InkNear(named, profileLabel));
        QVERIFY(!InkNear(named, cursorLabel + QPoint(8, -4)));
    }

    // The polyline tool's close marker: a red cross centred on the first point, only while a
    // click there closes the polyline.
    void closeMarker()
    {
        XWindowTypeEntity wt;
        XTestView view(&wt);
        view.StateSwitch(CreatePolyline);
        // Set directly, since no click is simulated; the marker has to follow this field.
        view.firstPointOnScreen = QPoint(60, 70);
        const auto redPixels = [&view]() {
            QImage image(view.size(), QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            view.UpdatePainter(painter, image.size());
            painter.end();
            int red = 0;
            // The square runs 15 pixels to each side of (60, 70). Only pure red is counted, so
            // blended edge pixels do not add to the sum.
            for (int y = 55; y <= 85; ++y)
                for (int x = 45; x <= 75; ++x)
                    red += image.pixel(x, y) == qRgb(255, 0, 0);
            // The two probes lie 10 pixels above the centre and 10 to the left and right, on
            // different diagonals, so both strokes of the cross have to be present.
            return std::make_pair(red, image.pixel(50, 60) == qRgb(255, 0, 0) && image.pixel(70, 60) == qRgb(255, 0, 0));
        };
        QCOMPARE(redPixels().first, 0);
        view.isCloseOnClick = true;
        const auto marked = redPixels();
        // One full diagonal from (50, 60) to (70, 80) covers 21 pixels, so a small dot or a short
        // stroke stays below the bound.
        QVERIFY(marked.first > 20);
        QVERIFY(marked.second);
    }
};

// Supplies main with an application object, which the widgets need, and runs the private slots.
// The moc file is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TstXOpenglEs20WidgetVideo)
#include "tst_x_opengl_es2_0_widget_video.moc"
