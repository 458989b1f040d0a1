// The animation tool (parsing, frames, step matrices, targets, bounds) and the help texts of the
// formula functions and of "f_anim" in both languages.
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/tool/x_inverse_polish_tool.h"
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;

namespace {

// A window type with a line "l0" and the tool's record for it, filled as the evaluation fills it.
struct AnimatedModel
{
    // The window type owns both the line and the animation tool, so references obtained from
    // either are valid only while this model lives.
    XWindowTypeEntity wt{QStringLiteral("ent"), QStringLiteral("W"), QStringLiteral("C")};
    XStraightLineEntity* line = nullptr;

    AnimatedModel()
    {
        line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(100, 0, 0));
        // Animations find their target by name, so this has to match the first argument of the
        // f_anim texts below.
        line->SetName(QStringLiteral("l0"));
        wt.AppendSub(line);
    }
    XAnimationFunctionTool& Tool() { return *wt.GetAnimationFunctionTool(); }
    // Parses the text, then fills in the numbers that evaluating its formulas would have produced.
    // InitData works from these numbers, so the values and times written in the text may differ
    // from the arguments. The returned reference points into the tool's own list.
    X_ANIMATION_FUNCTION_PARAMTER& Add(const QString& text, const QList<double>& ends, int start, int end)
    {
        XInfo info;
        // The text must be well formed: a malformed one returns -1, which is no valid index for
        // the next line.
        const int index = Tool().AppendDataToAnimation(text, info);
        auto& data = Tool().GetFuntionParamterList()[index];
        // One end value per key, in the order of the keys.
        data.endValueList = ends;
        data.startTime = start;
        data.endTime = end;
        return data;
    }
};

} // namespace

class TestXAnimationFunctionTool : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and each data row. The language is a static
    // shared by the whole program and help() changes it, while the other tests compare Chinese
    // messages.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    // The requested rate is held between 1 and 120: 0 becomes 1 and 500 becomes 120. The tool that
    // a window type creates runs at 30, the rate behind the frame numbers in the tests below.
    void frameRate()
    {
        QCOMPARE(XAnimationFunctionTool(nullptr, 0).GetFrame(), 1);
        QCOMPARE(XAnimationFunctionTool(nullptr, 500).GetFrame(), 120);
        QCOMPARE(XWindowTypeEntity().GetAnimationFunctionTool()->GetFrame(), 30);
    }

    void isAnimationFunction_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("call") << "f_anim(l0,{x},{100},0,1000,0,0,0)" << true;
        // The check looks at the beginning of the text only, so a longer name passes as well;
        // whether the call is complete is left to the parser.
        QTest::newRow("prefix only") << "f_animation" << true;
        QTest::newRow("upper case") << "F_ANIM(l0)" << false;
        // Shorter than the prefix itself, which must give false without reading past the end.
        QTest::newRow("short") << "f_an" << false;
        // The name has to stand at the very start; after an assignment it does not count.
        QTest::newRow("assignment") << "l0.x=f_anim" << false;
    }
    void isAnimationFunction()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(XAnimationFunctionTool::IsAnimationFunction(text), expected);
    }

    // Commas inside braces separate keys or values and do not split the arguments, so this text
    // has eight parts. Values, times and base point are kept as formula text; "W" is still
    // unresolved here and becomes a number only on evaluation.
    void parse()
    {
        AnimatedModel model;
        XInfo info;
        QCOMPARE(model.Tool().AppendDataToAnimation(QStringLiteral("f_anim(l0,{x,angle_z},{100,90},0,W,1,2,3)"), info), 0);
        const auto& data = model.Tool().GetFuntionParamterList().first();
        QCOMPARE(data.functionName, QStringLiteral("f_anim"));
        QCOMPARE(data.targetName, QStringLiteral("l0"));
        QCOMPARE(data.keyList, (QList<QString>{"x", "angle_z"}));
        QCOMPARE(data.endValueFormulaList, (QList<QString>{"100", "90"}));
        QCOMPARE(data.endTimeFormula, QStringLiteral("W"));
        QCOMPARE(data.baseZFormula, QStringLiteral("3"));
    }

    void malformed_data()
    {
        QTest::addColumn<QString>("text");
        // Keys and end values are matched by position, so their counts must agree.
        QTest::newRow("two keys, one value") << "f_anim(l0,{x,y},{100},0,1000,0,0,0)";
        QTest::newRow("seven parts") << "f_anim(l0,{x},{100},0,1000,0,0)";
        QTest::newRow("bare name") << "f_anim";
    }
    // A refused text returns -1, sets the message and leaves no half-filled record behind.
    void malformed()
    {
        QFETCH(QString, text);
        AnimatedModel model;
        XInfo info;
        QCOMPARE(model.Tool().AppendDataToAnimation(text, info), -1);
        QCOMPARE(info.GetInfo(), QStringLiteral("动画函数参数不完整"));
        QVERIFY(model.Tool().GetFuntionParamterList().isEmpty());
    }

    // At 30 frames per second a frame lasts 33.33333206 ms (1000/30 in single precision).
    void frames_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<int>("startFrame");
        QTest::addColumn<int>("endFrame");
        // 1000 / 33.33333206 is just above 30 and rounds to 30.
        QTest::newRow("one second") << 0 << 1000 << 0 << 30;
        QTest::newRow("from half a second") << 500 << 1000 << 15 << 30;
        // 17 / 33.33 = 0.51 rounds to frame 1, the shortest kind of interval that still yields a
        // frame.
        QTest::newRow("half a frame rounds up") << 0 << 17 << 0 << 1;
    }
    void frames()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(int, startFrame);
        QFETCH(int, endFrame);
        // Pins the single-precision frame length that the rows above were worked out with.
        QVERIFY(qAbs(double(1000.0f / 30.0f) - 33.33333206) < 1e-8);
        AnimatedModel model;
        auto& data = model.Add(QStringLiteral("f_anim(l0,{x},{100},0,1000,0,0,0)"), {100}, start, end);
        XInfo info;
        QVERIFY2(model.Tool().InitData(info), qPrintable(info.GetInfo()));
        QCOMPARE(data.startFrame, startFrame);
        QCOMPARE(data.endFrame, endFrame);
        // The start frame is included and the end frame is not, so 15 to 30 makes 15 frames, with
        // one matrix for each.
        QCOMPARE(data.frameCount, endFrame - startFrame);
        QCOMPARE(data.frameMatrixList.size(), data.frameCount);
        // Despite its name this is the index of the last frame, not a count: an animation ending
        // at frame 30 gives 29.
        QCOMPARE(model.Tool().GetTotalFrame(), endFrame - 1);
        // The target's id is filled in by InitData, which looks the name up in the window type.
        QCOMPARE(data.targetId, model.line->GetId());
    }

    // Intervals shorter than half a frame, reversed, or longer than ten minutes make no frames.
    void refusedIntervals_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        // 10 / 33.33 = 0.3 rounds to 0, so start and end fall on the same frame.
        QTest::newRow("10 ms") << 0 << 10;
        QTest::newRow("reversed") << 1000 << 0;
        // The value is in milliseconds and far above the limit of 600000.
        QTest::newRow("a million seconds") << 0 << 1000000000;
        // The length would be fine, but a start before time zero is refused too.
        QTest::newRow("negative start") << -1000 << 1000;
    }
    void refusedIntervals()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        AnimatedModel model;
        model.Add(QStringLiteral("f_anim(l0,{x},{100},0,1,0,0,0)"), {100}, 0, 1000);
        XInfo first;
        // A valid run first, so that there is a total of 29 frames for the failing run to leave
        // untouched.
        QVERIFY(model.Tool().InitData(first));
        auto& data = model.Add(QStringLiteral("f_anim(l0,{x},{100},0,1,0,0,0)"), {100}, start, end);
        XInfo info;
        // A single bad record fails the whole call, although the first animation in the list is
        // still valid.
        QVERIFY(!model.Tool().InitData(info));
        QCOMPARE(info.GetInfo(), QStringLiteral("动画持续时间不能小于0"));
        QVERIFY(data.frameMatrixList.isEmpty());
        QCOMPARE(model.Tool().GetTotalFrame(), 29); // kept from the run before
    }

    // "s" 2 over 4 frames grows by 5/4, 6/5, 7/6, 8/7; "x" 100 over 30 frames adds up to 100.
    void steps()
    {
        AnimatedModel model;
        // 133 / 33.33 = 3.99 rounds to 4 frames. The size grows in equal parts, 1.25, 1.5, 1.75,
        // 2, and each matrix holds the ratio to the frame before: 1.5 / 1.25 = 6/5. Multiplied
        // together, the four ratios give 2.
        auto& scale = model.Add(QStringLiteral("f_anim(l0,{s},{2},0,1,0,0,0)"), {2}, 0, 133);
        auto& move = model.Add(QStringLiteral("f_anim(l0,{x},{100},0,1,0,0,0)"), {100}, 0, 1000);
        XInfo info;
        QVERIFY(model.Tool().InitData(info));
        QCOMPARE(scale.frameMatrixList.size(), 4);
        const double factors[] = {5.0 / 4, 6.0 / 5, 7.0 / 6, 8.0 / 7};
        for (int i = 0; i < 4; ++i) {
            QVERIFY(qAbs(scale.frameMatrixList.at(i)(0, 0) - factors[i]) < 1e-6);
            // The z axis is checked as well, because "s" scales evenly in space and not just in
            // the drawing plane.
            QVERIFY(qAbs(scale.frameMatrixList.at(i)(2, 2) - factors[i]) < 1e-6);
        }
        QMatrix4x4 total;
        // Each matrix is the change from one frame to the next, so a later step is multiplied on
        // from the left.
        for (const QMatrix4x4& step : move.frameMatrixList)
            total = step * total;
        QVERIFY(qAbs(total.map(QVector3D()).x() - 100.0f) < 1e-3f);
        // Row 0, column 3 holds the x translation: 100 / 30 per frame.
        QVERIFY(qAbs(move.frameMatrixList.first()(0, 3) - 3.3333333f) < 1e-6f);
    }

    // Keys "x" and "angle_z": the x step stands left of the turn, both taken about the base point.
    void composedSteps()
    {
        AnimatedModel model;
        // Over 30 frames, 30 units and 90 degrees come to 1 unit and 3 degrees per frame.
        auto& data = model.Add(QStringLiteral("f_anim(l0,{x,angle_z},{30,90},0,1,0,0,0)"), {30, 90}, 0, 1000);
        // Set directly, since the evaluation that would turn the base point formulas into numbers
        // is not run here.
        data.basePoint = QVector3D(10, 0, 0);
        XInfo info;
        QVERIFY(model.Tool().InitData(info));
        QMatrix4x4 expected;
        expected.translate(1, 0, 0);
        QMatrix4x4 turn;
        // QMatrix4x4 calls multiply on the right, so a point goes through them from last to first:
        // shifted by -10, turned, shifted back. That turns it about the base point.
        turn.translate(10, 0, 0);
        turn.rotate(3, 0, 0, 1);
        turn.translate(-10, 0, 0);
        // The turn is applied to a point first and the x step after it, which keeps the movement
        // along the unturned x axis. Swapping the factors would turn the step as well.
        expected = expected * turn;
        QVERIFY(qFuzzyCompare(data.frameMatrixList.first(), expected));
    }

    // Both mistakes pass the parser, which checks only the form of the call, and come to light in
    // InitData. The message for an unknown key names that key.
    void unsupportedKeyAndMissingTarget()
    {
        AnimatedModel model;
        model.Add(QStringLiteral("f_anim(l0,{q},{1},0,1,0,0,0)"), {1}, 0, 1000);
        XInfo info;
        QVERIFY(!model.Tool().InitData(info));
        QCOMPARE(info.GetInfo(), QStringLiteral("不支持的动画属性：q"));
        // A new model, because the record with the bad key would stay in the first one's list and
        // fail again.
        AnimatedModel other;
        other.Add(QStringLiteral("f_anim(nobody,{x},{1},0,1,0,0,0)"), {1}, 0, 1000);
        XInfo missing;
        QVERIFY(!other.Tool().InitData(missing));
        QCOMPARE(missing.GetInfo(), QStringLiteral("半成品或者图元物品不存在"));
    }

    // A name that matches no sub-entity but a semi-finished good moves every material of that good.
    void semiFinishedTarget()
    {
        AnimatedModel model;
        auto* good = new qav::entity::produce::XSemiFinishedEntity(QStringLiteral("t"), model.wt.GetId(), QStringLiteral("G1"));
        model.wt.AppendSemiFinished(good);
        QVector<XBaseEntity*> mine;
        for (int i = 0; i < 3; ++i) {
            auto* material = new XOpenglMaterialBaseEntity(model.wt.GetId(), QStringLiteral("mt"), QStringLiteral("m%1").arg(i));
            // m1 is left without the good's id, so the expected targets are m0 and m2, in the
            // order in which they were added.
            if (i != 1) {
                material->SetSemiFinishedId(good->GetId());
                mine << material;
            }
            model.wt.AppendSub(material);
        }
        auto& data = model.Add(QStringLiteral("f_anim(G1,{y},{50},0,1,0,0,0)"), {50}, 0, 1000);
        XInfo info;
        QVERIFY(model.Tool().InitData(info));
        // False tells that the name was resolved to a semi-finished good; targetId is then the
        // good's id, and entityList holds the materials to move.
        QVERIFY(!data.isSubEntity);
        QCOMPARE(data.targetId, good->GetId());
        QCOMPARE(data.entityList, mine);
    }

    // The previous matrix places the steps of a nested model in its owner's coordinates.
    void previousMatrix()
    {
        AnimatedModel model;
        QMatrix4x4 placement;
        placement.translate(500, 0, 0);
        placement.rotate(90, 0, 0, 1);
        // Has to be set before InitData, which builds the step matrices with it.
        model.Tool().SetPrevMatrix(placement);
        auto& data = model.Add(QStringLiteral("f_anim(l0,{x},{30},0,1,0,0,0)"), {30}, 0, 1000);
        XInfo info;
        QVERIFY(model.Tool().InitData(info));
        // One step along the nested model's x is a step along the owner's y.
        const QVector3D moved = data.frameMatrixList.first().map(QVector3D(500, 0, 0));
        QVERIFY(qAbs(moved.x() - 500) < 1e-3f && qAbs(moved.y() - 1) < 1e-3f);
    }

    void help_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("supplement");
        QTest::addColumn<QString>("example");
        QTest::newRow("f_sin zh") << 0 << "f_sin" << "正弦函数/角度" << "f_sin(angle)" << "示例:f_sin([角度])";
        QTest::newRow("f_sin en") << 1 << "f_sin" << "Sine function/Angle" << "f_sin(angle)" << "Example:f_sin([Angle])";
        QTest::newRow("f_pl zh") << 0 << "f_pl" << "指定线材端点角度、分隔宽度、边框宽度，计算边框到分隔的距离。"
                                 << "f_pl(angle,tw,kw)" << "示例:f_pl([角度],[分隔宽度],[边框宽度])";
        // QString() is a null string and makes help() skip the title check, whereas "" in the last
        // rows demands an empty title.
        QTest::newRow("f_pl en") << 1 << "f_pl" << QString() << "f_pl(angle,tw,kw)"
                                 << "Example:f_pl([Angle],[Centre postWidth],[FrameWidth])";
        QTest::newRow("C_PI") << 0 << "C_PI" << "圆周率/角度" << "C_PI" << "示例:l0.length=2*[半径]*C_PI";
        QTest::newRow("f_if") << 0 << "f_if" << "第一个参数如果是非0值返回第二个参数，否则返回第三个参数"
                              << "f_if(bool,true,false)" << "示例:f_if([判断],[是],[否])";
        QTest::newRow("fvy_cad") << 0 << "fvy_cad" << QString() << "fvy_cad(cx,cy,angle,d)"
                                 << "示例:fvy_cad([圆心x坐标],[圆心y坐标],[角度],[距离])";
        QTest::newRow("f_pow") << 0 << "f_pow" << "求x的n次方" << "f_pow(x,n)" << "示例:f_pow([x],[n])";
        // Names are looked up with their case, so this one is unknown and gives empty texts.
        QTest::newRow("upper case") << 0 << "F_SIN" << "" << "" << "";
        // The animation function is not known to this tool; its texts come from
        // XAnimationFunctionTool, see animationHelp.
        QTest::newRow("animation name") << 0 << "f_anim" << "" << "" << "";
        QTest::newRow("unknown") << 1 << "x" << "" << "" << "";
    }
    void help()
    {
        QFETCH(int, language);
        QFETCH(QString, name);
        QFETCH(QString, title);
        QFETCH(QString, supplement);
        QFETCH(QString, example);
        // The texts are chosen by this static at the time of the call, so it must be set before
        // the three lookups.
        XLanguage::LANGUAGE_TYPE = XLanguageType(language);
        if (!title.isNull())
            QCOMPARE(XInversePolishTool::GetTitle(name).GetInfo(), title);
        QCOMPARE(XInversePolishTool::GetSupplement(name).GetInfo(), supplement);
        QCOMPARE(XInversePolishTool::GetExample(name).GetInfo(), example);
    }

    // Every constant and function the evaluator knows has all three texts.
    void helpCoversEveryName()
    {
        QStringList names = XInversePolishTool::IPConstant.keys();
        names += XInversePolishTool::IPFunction;
        // A new constant or function changes this number, a reminder to supply its help texts and
        // adjust the count.
        QCOMPARE(names.size(), 26);
        for (const QString& name : names) {
            QVERIFY2(!XInversePolishTool::GetTitle(name).GetInfo().isEmpty(), qPrintable(name));
            QVERIFY2(XInversePolishTool::GetSupplement(name).GetInfo().startsWith(name), qPrintable(name));
            // The example need only contain the name, not start with it: the one for C_PI uses the
            // constant at the end of a formula.
            QVERIFY2(XInversePolishTool::GetExample(name).GetInfo().contains(name), qPrintable(name));
        }
    }

    void animationHelp()
    {
        QCOMPARE(XAnimationFunctionTool::GetTitle(QStringLiteral("f_anim")).GetInfo(), QStringLiteral("动画函数"));
        QCOMPARE(XAnimationFunctionTool::GetSupplement(QStringLiteral("f_anim")).GetInfo(),
                 QStringLiteral("f_anim(物品,{x|y|z|angle_x|angle_y|angle_z|s},{结束值},开始毫秒,结束毫秒,x,y,z)"));
        QCOMPARE(XAnimationFunctionTool::GetExample(QStringLiteral("f_anim")).GetInfo(),
                 QStringLiteral("示例:f_anim(物品|半成品名称,{x|y|z|angle_x|angle_y|angle_z|s,...},{结束值,...},"
                                "开始毫秒,结束毫秒,基点X坐标公式,基点Y坐标公式,基点Z坐标公式)"));
        // Names other than the exact "f_anim" give empty texts, including the upper-case form and
        // functions of the other tool.
        QVERIFY(XAnimationFunctionTool::GetTitle(QStringLiteral("f_sin")).GetInfo().isEmpty());
        QVERIFY(XAnimationFunctionTool::GetExample(QStringLiteral("F_ANIM")).GetInfo().isEmpty());
    }
};

// Called from the shared main, which declares it by hand, so the signature here has to stay in
// step. It returns qExec's result, 0 when the suite passes, and main adds that to its total. The
// QCoreApplication already exists at this point.
int RunAnimationFunctionToolTests(int argc, char** argv)
{
    TestXAnimationFunctionTool test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_animation_and_help.moc"
