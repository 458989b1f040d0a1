// Running scripts on a window type: regions in order, variables, set, cf, output, if, switch, for
// and create, with their messages; results that do not depend on the hash seed; bounded runs.
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_parts_material_entity.h"
#include "api_cpp/entity/doorwindow/x_slab_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_type_entity.h"
#include "api_cpp/other/x_ui_config_type.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "tst_window_type_script_support.h"
#include <QtTest>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using qav::test::XScriptFixture;

namespace {

// The sub-entities of the window type made by scripts (polyline id not the null marker).
QList<XOpenglMaterialBaseEntity*> Materials(XWindowTypeEntity* windowType)
{
    // The sub list holds other entity kinds too, such as curves, so the cast filters it. List
    // order is kept, and the tests that index or compare names depend on that order being the
    // order of creation.
    QList<XOpenglMaterialBaseEntity*> out;
    for (XBaseEntity* sub : windowType->GetSubList(false, false)) {
        if (auto* material = qobject_cast<XOpenglMaterialBaseEntity*>(sub))
            out << material;
    }
    return out;
}

// The outline, then its regions, as a run visits them.
QVector<XPolylineEntity*> Regions(XPolylineEntity* outline)
{
    // The outline sits at index 0, so expected lists built from this start with the names under
    // "W" and go on with region0 and region1.
    QVector<XPolylineEntity*> out{outline};
    out += outline->GetSubRegionVector();
    return out;
}

// Puts each copy on its own line, so the nth copy is reported as line n. The closing newline lets
// a caller append one more statement that lands on a line of its own.
QString Repeat(const QString& statement, int count)
{
    // The extra 1 per copy is the newline; reserving the whole size avoids repeated growth when
    // the count reaches 100000.
    QString text;
    text.reserve((statement.size() + 1) * count);
    for (int i = 0; i < count; ++i)
        text += statement + QLatin1Char('\n');
    return text;
}

// Each test builds its own fixture, so counters, formulas and created entities do not leak from
// one test to another. Run returns false on failure and leaves the text and type in the XInfo;
// what the script did is then read back from the fixture or its window type.
class TestWindowTypeScriptRun : public QObject
{
    Q_OBJECT

private slots:
    // The outline runs first, then each region; counters and "[r]" follow.
    void createNamesElementsAcrossRegions()
    {
        // Without arguments the fixture has two regions inside the outline, so a script runs three
        // times. Tests that pass false see a single run, for the outline W.
        XScriptFixture fixture;
        XPolylineEntity* outline = fixture.GetOutline();
        QCOMPARE(outline->GetSubRegionVector().size(), 2);
        XInfo info;
        QVERIFY2(fixture.Run(QStringLiteral("create glass g; create bar b; cf X=[r];"), info), qPrintable(info.GetInfo()));
        // "[r]" is replaced by the path of the region being run, which makes the visiting order
        // visible in the formulas.
        QCOMPARE(fixture.ScriptFormulas(), (QStringList{"X=W", "X=W.region0", "X=W.region1"}));
        const QList<XOpenglMaterialBaseEntity*> made = Materials(fixture.GetWindowType());
        QStringList names;
        QStringList places;
        for (XOpenglMaterialBaseEntity* m : made) {
            names << m->GetName() + QLatin1Char('/') + m->metaObject()->className();
            places << m->GetPolylineId();
        }
        // A counter belongs to a name and carries on through the regions: g0 in the outline, g1 in
        // region0, g2 in region1. The glass and bar counters advance separately. The class name
        // shows which entity type each keyword produced.
        QCOMPARE(names, (QStringList{"g0/qav::entity::doorwindow::XSlabMaterialEntity", "b0/qav::entity::doorwindow::XLineMaterialEntity",
                                     "g1/qav::entity::doorwindow::XSlabMaterialEntity", "b1/qav::entity::doorwindow::XLineMaterialEntity",
                                     "g2/qav::entity::doorwindow::XSlabMaterialEntity", "b2/qav::entity::doorwindow::XLineMaterialEntity"}));
        const QString r0 = outline->GetSubRegionVector().at(0)->GetId();
        const QString r1 = outline->GetSubRegionVector().at(1)->GetId();
        // Each region appears twice because its run makes one glass and one bar, both tied to that
        // region's polyline.
        QCOMPARE(places, (QStringList{outline->GetId(), outline->GetId(), r0, r0, r1, r1}));
        QCOMPARE(made.first()->GetMaterialTypeId(),
                 fixture.GetWindowType()->GetParentByEnterprise()->GetMaterialTypeList().first()->GetId());
        // The statement gave no semi-finished name after "g", so the id stays at the null marker.
        QCOMPARE(made.first()->GetSemiFinishedId(), NULL_STRING);
        // Profiles made by a script are cut by their own end angles.
        for (XOpenglMaterialBaseEntity* m : made) {
            // Slab materials fail this cast and are skipped; the end type is checked on line
            // materials alone.
            if (auto* profile = qobject_cast<qav::entity::doorwindow::XLineMaterialEntity*>(m))
                QCOMPARE(profile->GetEndpointTypeToEnum(), qav::entity::doorwindow::XSeriesWindowTypeMaterialType::Custom);
        }
    }

    // An empty message marks a row that must succeed. Failing rows expect type 3 and a text that
    // ends with the line number and the statement.
    void set_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("formulas");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("type");
        // W is 1200 in the fixture, so W/2 is stored as 600 before cf uses the variable.
        QTest::newRow("expression") << "set var_w=W/2; cf X=var_w;" << QStringList{"X=600"} << "" << 0;
        // Nothing after the equals sign is accepted and counts as 0.
        QTest::newRow("empty expression") << "set var_w=; cf X=var_w;" << QStringList{"X=0"} << "" << 0;
        QTest::newRow("chained") << "set var_a=1; set var_b=var_a+1; cf X=var_b;" << QStringList{"X=2"} << "" << 0;
        // If var_a were replaced inside var_ab, the last statement would no longer find its
        // variable: "var_ab" would turn into "1b".
        QTest::newRow("whole words") << "set var_a=1; set var_ab=var_a; cf X=var_ab;" << QStringList{"X=1"} << "" << 0;
        // The name left of the equals sign must survive substitution while the one on the right is
        // replaced: var_a=2*3 gives 6, whereas replacing both would assign to "2".
        QTest::newRow("own name kept") << "set var_a=2; set var_a=var_a*3; cf X=var_a;" << QStringList{"X=6"} << "" << 0;
        QTest::newRow("no equals sign")
            << "cf A=1;\nset var_w;" << QStringList{"A=1"}
            << "多边形区域[W]执行脚本时出现异常:<-缺少等号运算符在第2行,脚本:set var_w;" << 3;
        // An equals sign at the very start leaves no name to assign to and is reported like a
        // missing one.
        QTest::newRow("equals sign first") << "set =1;" << QStringList{}
                                           << "多边形区域[W]执行脚本时出现异常:<-缺少等号运算符在第1行,脚本:set =1;" << 3;
    }

    void set()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, formulas);
        QFETCH(QString, message);
        QFETCH(int, type);
        XScriptFixture fixture(false);
        XInfo info;
        // The message column doubles as the expected result: empty text means Run must return
        // true.
        QCOMPARE(fixture.Run(script, info), message.isEmpty());
        QCOMPARE(info.GetInfo(), message);
        QCOMPARE(info.GetType(), type);
        QCOMPARE(fixture.ScriptFormulas(), formulas);
    }

    // Properties are written through the formula write path: identity columns are refused and keep
    // their value.
    void setProperty_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("written");
        // The only row whose write is accepted; the other columns identify the entity or link it
        // to others.
        QTest::newRow("offset") << "offset" << true;
        QTest::newRow("id") << "id" << false;
        QTest::newRow("createtime") << "createtime" << false;
        QTest::newRow("polyline_id") << "polyline_id" << false;
        QTest::newRow("material_type_id") << "material_type_id" << false;
    }

    void setProperty()
    {
        QFETCH(QString, target);
        QFETCH(bool, written);
        XScriptFixture fixture(false);
        XInfo info;
        // The first run creates the glass as g0. It stays on the window type, so the second run
        // can address it by that name.
        QVERIFY(fixture.Run(QStringLiteral("create glass g;"), info));
        XOpenglMaterialBaseEntity* glass = Materials(fixture.GetWindowType()).first();
        // The value is read through Qt's property system rather than through the script, so the
        // comparison does not rely on the code under test.
        const QVariant before = glass->property(target.toUtf8().constData());
        XInfo second;
        const bool ok = fixture.Run(QStringLiteral("set g0.") + target + QStringLiteral("=7;"), second);
        QCOMPARE(ok, written);
        const QVariant after = glass->property(target.toUtf8().constData());
        if (written) {
            QCOMPARE(after.toDouble(), 7.0);
        } else {
            QCOMPARE(after, before);
            // The refusal is built in layers, the reason first and the line and statement at the
            // end, so the two parts are checked separately.
            QVERIFY2(second.GetInfo().contains(QStringLiteral("公式或脚本不可以修改标识列：g0.") + target), qPrintable(second.GetInfo()));
            QVERIFY(second.GetInfo().endsWith(QStringLiteral("<-在第1行<-,脚本:set g0.") + target + QStringLiteral("=7;")));
            QCOMPARE(second.GetType(), 3);
        }
    }

    void cfUsesTheScriptCounter()
    {
        XScriptFixture fixture(false);
        // Formulas made by a script take their sort number from this counter, which then advances
        // by one: 40 for A and 41 for B.
        fixture.GetWindowType()->SetFormulaScriptSort(40);
        XInfo info;
        // Text after the first space is split off: "A=W" becomes the formula and "note" its
        // remark.
        QVERIFY(fixture.Run(QStringLiteral("cf A=W note; cf B=1;"), info));
        const auto& formulas = fixture.GetWindowType()->GetFormulaVector();
        QCOMPARE(formulas.size(), 2);
        QCOMPARE(formulas.at(0).formula, QStringLiteral("A=W"));
        QCOMPARE(formulas.at(0).remark, QStringLiteral("note"));
        QVERIFY(formulas.at(0).script);
        QCOMPARE(formulas.at(0).sort, 40);
        QCOMPARE(formulas.at(1).sort, 41);
    }

    void forFrameIndex()
    {
        XScriptFixture fixture(false);
        XInfo info;
        // Inside the loop, o becomes the frame's name and [i] its index from 0. Both lose their
        // meaning at endFor, so the two statements after it keep "o" and "[i]" as plain text.
        QVERIFY2(fixture.Run(QStringLiteral("for frame o i; output {[i]}; cf F=o; endFor; cf X=o; cf Y=[i];"), info),
                 qPrintable(info.GetInfo()));
        // The prefix is the message type, 0 for a plain output, followed by the line of the output
        // statement.
        QCOMPARE(fixture.GetMessages(), (QStringList{"0:在第1行:0", "0:在第1行:1", "0:在第1行:2"}));
        QCOMPARE(fixture.ScriptFormulas(), (QStringList{"F=W.frame0", "F=W.frame1", "F=W.frame2", "X=o", "Y=[i]"}));
        // Plain output goes to the fixture's messages and leaves the XInfo of a successful run
        // empty.
        QVERIFY(info.GetIsEmpty());
    }

    void forKinds()
    {
        XScriptFixture fixture;
        XPolylineEntity* outline = fixture.GetOutline();
        XInfo info;
        QVERIFY2(fixture.Run(QStringLiteral("for sep s; cf S=s; endFor; for point p; cf P=p; endFor;"), info),
                 qPrintable(info.GetInfo()));
        // Both loops finish for one region before the next region starts, so the expected list has
        // S entries then P entries, region by region.
        QStringList expected;
        for (XPolylineEntity* region : Regions(outline)) {
            const QString name = region->GetRegionNameByRoot();
            for (int i = 0; i < region->GetSubSepVector().size(); ++i)
                expected << QStringLiteral("S=%1.sep%2").arg(name).arg(i);
            for (int i = 0; i < region->GetRegionPointList().size(); ++i)
                expected << QStringLiteral("P=%1.point%2").arg(name).arg(i);
        }
        // Makes sure the separator loop had something to visit; with no separators, the S part
        // would match without testing anything.
        QCOMPARE(outline->GetSubSepVector().size(), 1);
        QCOMPARE(fixture.ScriptFormulas(), expected);

        // Sub-frames of each frame, the frame named by the loop variable.
        XScriptFixture second;
        XInfo subInfo;
        // The outer variable is replaced before the inner loop is resolved, so "o.subFrame"
        // becomes for example "W.frame1.subFrame" and selects the sub-frames of that one frame.
        QVERIFY2(second.Run(QStringLiteral("for frame o; for o.subFrame s; cf S=s; endFor; endFor;"), subInfo),
                 qPrintable(subInfo.GetInfo()));
        QStringList subFrames;
        for (XPolylineEntity* region : Regions(second.GetOutline())) {
            const auto& frames = region->GetFrameList();
            for (int f = 0; f < frames.size(); ++f) {
                for (int i = 0; i < frames.at(f).subFrames.size(); ++i)
                    subFrames << QStringLiteral("S=%1.frame%2.subFrame%3").arg(region->GetRegionNameByRoot()).arg(f).arg(i);
            }
        }
        // Without this guard, two empty lists would compare equal and the test would pass without
        // a single inner iteration.
        QVERIFY(!subFrames.isEmpty());
        QCOMPARE(second.ScriptFormulas(), subFrames);
    }

    // In a region's run the loop variable names the region ("W.region0.frame1"): the inner loop
    // finds that region from the root and walks the sub-frames of the frame the name gives.
    void forRegionByVariable()
    {
        XScriptFixture fixture;
        XInfo info;
        QVERIFY2(fixture.Run(QStringLiteral("for frame o; for o.frame f; cf F=f; endFor; endFor;"), info),
                 qPrintable(info.GetInfo()));
        QStringList expected;
        for (XPolylineEntity* region : Regions(fixture.GetOutline())) {
            // With the kind "frame" the inner loop covers the whole region, whichever frame o
            // names. A region of n frames therefore gives n times n formulas, the full list
            // repeated once per outer step.
            const int frames = region->GetFrameList().size();
            for (int outer = 0; outer < frames; ++outer) {
                for (int i = 0; i < frames; ++i)
                    expected << QStringLiteral("F=%1.frame%2").arg(region->GetRegionNameByRoot()).arg(i);
            }
        }
        // Proves that the inner loop resolved names in the second region as well and did not stay
        // in the outline.
        QVERIFY(!expected.filter(QStringLiteral("F=W.region1.frame")).isEmpty());
        QCOMPARE(fixture.ScriptFormulas(), expected);
    }

    void forRefusals_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("message");
        QTest::newRow("unsupported kind")
            << "\nfor polyline p;" << "多边形区域[W]执行脚本时出现异常:<-不支持的遍历对象，在第2行。在第2行,脚本:for polyline p;";
        QTest::newRow("sub-frames without a frame")
            << "for subFrame s;" << "多边形区域[W]执行脚本时出现异常:<-遍历子边框，未获取到边框索引。遍历对象名称：subFrame在第1行,脚本:for subFrame s;";
        // The lookup uses the substituted name region9, while the statement quoted at the end of
        // the message keeps var_x as written.
        QTest::newRow("region named by a variable is missing")
            << "set var_x=region9; for var_x.frame f;"
            << "多边形区域[W]执行脚本时出现异常:<-根据多边形名称获取区域，返回值为空，名称为：region9，类型名称：frame在第1行,脚本:for var_x.frame f;";
    }

    void forRefusals()
    {
        QFETCH(QString, script);
        QFETCH(QString, message);
        XScriptFixture fixture(false);
        XInfo info;
        QVERIFY(!fixture.Run(script, info));
        QCOMPARE(info.GetInfo(), message);
        QCOMPARE(info.GetType(), 1);
    }

    void conditions_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("formulas");
        // The conditions overlap on purpose: a width of 800 satisfies both W>500 and W>400, and
        // only the first true branch may run, giving B=1 without D=1.
        const QString chain = QStringLiteral("if W>1000; cf A=1; elseIf W>500; cf B=1; elseIf W>400; cf D=1; else; cf C=1; endIf;");
        QTest::newRow("if") << 1200.0 << chain << QStringList{"A=1"};
        QTest::newRow("elseIf only") << 800.0 << chain << QStringList{"B=1"};
        QTest::newRow("else") << 300.0 << chain << QStringList{"C=1"};
        // A condition holds for 1, not for every nonzero number, so 2 leads to the else branch.
        QTest::newRow("2 is not true") << 1200.0 << "if 2; cf A=1; else; cf B=1; endIf;" << QStringList{"B=1"};
        QTest::newRow("no branch, no else") << 1200.0 << "if W<1; cf A=1; endIf; cf Z=1;" << QStringList{"Z=1"};
    }

    void conditions()
    {
        QFETCH(double, width);
        QFETCH(QString, script);
        QFETCH(QStringList, formulas);
        XScriptFixture fixture(false);
        // Replaces the fixture's width before the run; the conditions read W from this table.
        fixture.GetWindowType()->GetFormulaParamHash().insert(QStringLiteral("W"), width);
        XInfo info;
        QVERIFY2(fixture.Run(script, info), qPrintable(info.GetInfo()));
        QCOMPARE(fixture.ScriptFormulas(), formulas);
    }

    void conditionNotLogical()
    {
        XScriptFixture fixture(false);
        XInfo info;
        // "abc" is no variable and yields no logical value. The run stops with an error instead of
        // treating it as false, and the body is not entered.
        QVERIFY(!fixture.Run(QStringLiteral("if abc; cf A=1; endIf;"), info));
        QCOMPARE(info.GetInfo(), QStringLiteral("多边形区域[W]执行脚本时出现异常:<-需要逻辑运算结果，当前运算结果：abc在第1行,脚本:if abc;"));
        QCOMPARE(info.GetType(), 1);
        QVERIFY(fixture.ScriptFormulas().isEmpty());
    }

    void switches_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("formulas");
        // There is no caseBreak between case 1000 and case 2000, so a match on the first goes on
        // into the second.
        const QString cases = QStringLiteral(
            " switch g.offset; case 1000; cf A=1; case 2000; cf B=1; caseBreak; caseDefault; cf C=1; endSwitch;");
        // 1000.004 differs from 1000 by 0.004, inside the 0.01 tolerance, so case 1000 matches.
        // Execution then falls into case 2000 and stops at caseBreak, before the default.
        QTest::newRow("falls through to the break")
            << "create glass g; set g.offset=1000.004;" + cases << QStringList{"A=1", "B=1"};
        QTest::newRow("default") << "create glass g; set g.offset=1500;" + cases << QStringList{"C=1"};
        // W is compared as the letter, not as 1200, so case 1200 is passed over and case W
        // matches. A property path such as g.offset, in contrast, is read for its value.
        QTest::newRow("value is text, not a formula")
            << "switch W; case 1200; cf A=1; caseBreak; case W; cf B=1; endSwitch;" << QStringList{"B=1"};
        QTest::newRow("text cases") << "switch abc; case abc; cf A=1; endSwitch;" << QStringList{"A=1"};
        QTest::newRow("numbers within 0.01") << "switch 5; case 5.001; cf A=1; endSwitch;" << QStringList{"A=1"};
        // Script variables are replaced in case values: var_c becomes 7 before the comparison.
        QTest::newRow("case value from a variable")
            << "set var_c=7; switch 7; case var_c; cf A=1; endSwitch;" << QStringList{"A=1"};
        QTest::newRow("no match") << "switch 9; case 1; cf A=1; endSwitch; cf Z=1;" << QStringList{"Z=1"};
        // The set statement stands between a caseBreak and the next case, where no case owns it.
        // Here case 1 matches and the break leaves the switch before reaching it.
        QTest::newRow("break before a stray statement")
            << "switch 1; case 1; cf A=1; caseBreak; set var_a=1; case 2; endSwitch;" << QStringList{"A=1"};
    }

    void switches()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, formulas);
        XScriptFixture fixture(false);
        XInfo info;
        QVERIFY2(fixture.Run(script, info), qPrintable(info.GetInfo()));
        QCOMPARE(fixture.ScriptFormulas(), formulas);
    }

    void switchStructureError()
    {
        XScriptFixture fixture(false);
        XInfo info;
        // The same layout with a value that misses case 1: the search for the next case meets the
        // set statement and fails. Case 2 would have matched but is never reached, so no formula
        // is written.
        QVERIFY(!fixture.Run(QStringLiteral("switch 2; case 1; caseBreak; set var_a=1; case 2; cf A=1; endSwitch;"), info));
        QCOMPARE(info.GetInfo(), QStringLiteral("多边形区域[W]执行脚本时出现异常:<-脚本第1行<-脚本:switch 2;<-"
                                                "switch结构错误，请检查case、caseBreak、caseDefault是否匹配!"));
        QVERIFY(fixture.ScriptFormulas().isEmpty());
    }

    void outputs()
    {
        XScriptFixture fixture(false);
        XInfo info;
        // Each brace pair is evaluated on its own, so {W/2}&{H} prints 600&1000. When a space
        // follows the first word, that word is taken off the text: "warning" gives type 3, "iinfo"
        // type 2, and "{W}" leaves just "wide" with type 0.
        QVERIFY2(fixture.Run(QStringLiteral("output 宽度={W}; output {W} wide; output warning {W/2}&{H}; output iinfo x;"), info),
                 qPrintable(info.GetInfo()));
        QCOMPARE(fixture.GetMessages(),
                 (QStringList{"0:在第1行:宽度=1200", "0:在第1行:wide", "3:在第1行:600&1000", "2:在第1行:x"}));

        XInfo error;
        // An error output ends the run: its text goes into the XInfo with type 1, Run returns
        // false and B=1 is not executed.
        QVERIFY(!fixture.Run(QStringLiteral("cf A=1;\noutput error {W}; cf B=1;"), error));
        QCOMPARE(error.GetInfo(), QStringLiteral("多边形区域[W]执行脚本时出现异常:<-在第2行:1200"));
        QCOMPARE(error.GetType(), 1);
        // What ran before the failure stays.
        QCOMPARE(fixture.ScriptFormulas(), (QStringList{"A=1"}));
    }

    // Success has its own column because the type alone does not show it: the second row fails
    // with type 0.
    void create_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("type");
        QTest::newRow("unknown type")
            << "create XYZ a;" << false
            << "多边形区域[W]执行脚本时出现异常:<-创建命令需要物品类型或子模型名称，和新对象名称。在第1行,脚本:create XYZ a;" << 3;
        // The third word contains a dot, so it is read as a property path that should supply the
        // semi-finished name. The failed read is added to the message and no glass is made.
        QTest::newRow("semi-finished name from a failing path")
            << "create glass g nowhere.name;" << false
            << "多边形区域[W]执行脚本时出现异常:<-脚本创建图元，从属性中获取半成品名称失败，属性名称：nowhere.name<-在wt中获取nowhere.name属性值失败!"
            << 0;
    }

    void create()
    {
        QFETCH(QString, script);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(int, type);
        XScriptFixture fixture(false);
        XInfo info;
        QCOMPARE(fixture.Run(script, info), ok);
        QCOMPARE(info.GetInfo(), message);
        QCOMPARE(info.GetType(), type);
    }

    void createPartsAndSemiFinishedGoods()
    {
        XScriptFixture fixture(false);
        XWindowTypeEntity* windowType = fixture.GetWindowType();
        auto* type = new qav::entity::produce::XSemiFinishedTypeEntity(windowType->GetEnterpriseId(), QStringLiteral("扇"), QString());
        // The type has to be in the enterprise's list before the run, since create looks up its
        // first word there.
        windowType->GetParentByEnterprise()->AppendSemiFinishedType(type);
        XInfo info;
        // "handle" makes a parts material, while 扇 makes semi-finished goods. Those go into the
        // window type's separate list, which is why only one material is expected below.
        QVERIFY2(fixture.Run(QStringLiteral("create handle h; create 扇 s; create 扇 s;"), info), qPrintable(info.GetInfo()));
        const QList<XOpenglMaterialBaseEntity*> made = Materials(windowType);
        QCOMPARE(made.size(), 1);
        QVERIFY(qobject_cast<XPartsMaterialEntity*>(made.first()));
        QStringList goods;
        for (auto* good : windowType->GetSemiFinishedList()) {
            QCOMPARE(good->GetTypeId(), type->GetId());
            QCOMPARE(good->GetPolylineId(), fixture.GetOutline()->GetId());
            goods << good->GetName();
        }
        QCOMPARE(goods, (QStringList{"s0", "s1"}));
    }

    void createParameterAndCurve()
    {
        XScriptFixture fixture(false);
        XInfo info;
        // A parameter takes a name, a default value and a remark, and keeps its name without a
        // counter. The "x" is not a number, so d gets the default 0. Curves are numbered like
        // materials, c0 and c1.
        QVERIFY2(fixture.Run(QStringLiteral("create MODEL_P h 750 height; create MODEL_P d x; create PEL_C c; create PEL_C c;"), info),
                 qPrintable(info.GetInfo()));
        const auto& params = fixture.GetWindowType()->GetParamList();
        QCOMPARE(params.size(), 2);
        QCOMPARE(params.at(0)->GetName(), QStringLiteral("h"));
        QCOMPARE(params.at(0)->GetDefVal(), 750.0);
        QCOMPARE(params.at(0)->GetRemark(), QStringLiteral("height"));
        QCOMPARE(params.at(0)->GetPolylineId(), fixture.GetOutline()->GetId());
        QCOMPARE(params.at(1)->GetDefVal(), 0.0);
        QStringList curves;
        for (XBaseEntity* sub : fixture.GetWindowType()->GetSubList(false, false)) {
            if (auto* curve = qobject_cast<XCurveEntity*>(sub)) {
                QCOMPARE(curve->GetPolylineId(), fixture.GetOutline()->GetId());
                curves << curve->GetName();
            }
        }
        QCOMPARE(curves, (QStringList{"c0", "c1"}));
    }

    void createWithSemiFinished()
    {
        XScriptFixture fixture(false);
        XWindowTypeEntity* windowType = fixture.GetWindowType();
        auto* good = new qav::entity::produce::XSemiFinishedEntity(QStringLiteral("t"), windowType->GetId(), QStringLiteral("sash"));
        // The good must exist before the run for the first create to find it by its name, "sash".
        windowType->AppendSemiFinished(good);
        XInfo info;
        // A name that matches no good does not stop the script: all three glasses are made, and
        // the last two simply stay unlinked.
        QVERIFY2(fixture.Run(QStringLiteral("create glass g sash; set var_n=1; create glass g var_n; create glass g other;"), info),
                 qPrintable(info.GetInfo()));
        const QList<XOpenglMaterialBaseEntity*> made = Materials(windowType);
        QCOMPARE(made.size(), 3);
        QCOMPARE(made.at(0)->GetSemiFinishedId(), good->GetId());
        QCOMPARE(made.at(1)->GetSemiFinishedId(), NULL_STRING); // var_n is "1": no good of that name
        QCOMPARE(made.at(2)->GetSemiFinishedId(), NULL_STRING);
    }

    // Setting 83 decides whether type names match case-sensitively.
    void nameCaseFollowsTheSetting()
    {
        auto& settings = qav::service::ui::XUiConfigService::GetService();
        // The first run relies on this starting value, so it is checked rather than assumed.
        QVERIFY(settings.GetBoolVal(UC_TypedCommandsScriptKeywordsMatchedCase)); // on by default
        XScriptFixture fixture(false);
        XInfo sensitive;
        QVERIFY(!fixture.Run(QStringLiteral("create GLASS g;"), sensitive));
        settings.SetVal(UC_TypedCommandsScriptKeywordsMatchedCase, false);
        XInfo insensitive;
        const bool ok = fixture.Run(QStringLiteral("create GLASS g;"), insensitive);
        // The setting is shared by everything that uses the service. It is put back before the
        // result is checked, because a failing QVERIFY2 returns at once and would leave later
        // tests matching without case.
        settings.SetVal(UC_TypedCommandsScriptKeywordsMatchedCase, true);
        QVERIFY2(ok, qPrintable(insensitive.GetInfo()));
        // One glass in total: the refused first run made nothing.
        QCOMPARE(Materials(fixture.GetWindowType()).size(), 1);
    }

    // A window type of no enterprise: names of the enterprise's lists cannot be found, and the
    // statement says so instead of reading through a null enterprise; curves and parameters still work.
    void createWithoutEnterprise()
    {
        // The second argument builds the window type without an enterprise.
        XScriptFixture fixture(false, false);
        XInfo info;
        // The glass comes last, so the parameter and the curve are already made when the lookup
        // fails; the check on the parameter list below confirms that the earlier work is kept.
        QVERIFY(!fixture.Run(QStringLiteral("create MODEL_P h 1; create PEL_C c; create glass g;"), info));
        QCOMPARE(info.GetInfo(), QStringLiteral("多边形区域[W]执行脚本时出现异常:<-脚本创建图元失败，模型没有所属企业，无法查找类型：glass"
                                                "在第1行,脚本:create glass g;"));
        QCOMPARE(info.GetType(), 1);
        QCOMPARE(fixture.GetWindowType()->GetParamList().size(), 1);
        QVERIFY(Materials(fixture.GetWindowType()).isEmpty());
    }

    void nullArguments()
    {
        XScriptFixture fixture(false);
        XWindowTypeScriptTool& tool = fixture.GetTool();
        XInfo noPolygon;
        noPolygon.Append(QStringLiteral("earlier;"));
        // Begin is called directly so that null pointers can be passed. Its message is appended,
        // so the text already in the XInfo must survive in front of it.
        QVERIFY(!tool.Begin(fixture.GetWindowType(), nullptr, QStringLiteral("cf A=1;"), noPolygon));
        QCOMPARE(noPolygon.GetInfo(), QStringLiteral("earlier;缺少参数值"));
        XInfo noWindowType;
        QVERIFY(!tool.Begin(nullptr, fixture.GetOutline(), QStringLiteral("cf A=1;"), noWindowType));
        QCOMPARE(noWindowType.GetInfo(), QStringLiteral("缺少参数值"));
        XInfo empty;
        // An empty script is no error: there is nothing to run, and no message is left.
        QVERIFY(tool.Begin(fixture.GetWindowType(), fixture.GetOutline(), QString(), empty));
        QVERIFY(empty.GetIsEmpty());
    }

    // A value that holds another variable's name is not substituted again, whatever order the
    // variable table iterates in: the two seeds below give the table different orders.
    void substitutionIgnoresHashOrder()
    {
        const QStringList keys{"[po]", "[r]", "var_a", "var_b"};
        // Tells whether a table with these keys, filled in this order, lists var_a before var_b
        // under the given seed. It changes the global seed as a side effect.
        auto aFirst = [&](int seed) {
            qSetGlobalQHashSeed(seed);
            QHash<QString, QString> table;
            for (const QString& key : keys)
                table.insert(key, QString());
            return table.keys().indexOf(QStringLiteral("var_a")) < table.keys().indexOf(QStringLiteral("var_b"));
        };
        // Slot 0 takes a seed that puts var_a first, slot 1 one that puts var_b first; -1 means
        // not found yet. The search stops as soon as both are filled.
        int seeds[2] = {-1, -1};
        for (int seed = 1; seed < 200 && (seeds[0] < 0 || seeds[1] < 0); ++seed)
            seeds[aFirst(seed) ? 0 : 1] = seed;
        QVERIFY2(seeds[0] > 0 && seeds[1] > 0, "no two seeds with different orders");
        for (int seed : seeds) {
            // The seed is set before the fixture is built, so that tables created from here on use
            // it.
            qSetGlobalQHashSeed(seed);
            XScriptFixture fixture(false);
            XInfo info;
            // var_a holds the text "var_b". One pass turns X=var_a into X=var_b; a second pass
            // would go on to X=5, and whether that happened could depend on the table's order.
            const bool ok = fixture.Run(QStringLiteral("set var_a=var_b; set var_b=5; cf X=var_a;"), info);
            // -1 gives the seed back to Qt's own choice. This comes before the checks, which
            // return from the test when they fail.
            qSetGlobalQHashSeed(-1);
            QVERIFY2(ok, qPrintable(info.GetInfo()));
            QCOMPARE(fixture.ScriptFormulas(), (QStringList{"X=var_b"}));
        }
    }

    // Scripts from outside are bounded: deep nesting and long texts are refused by line, before a
    // tree that deep or long exists; runs that multiply stop at the execution limit.
    void bounds()
    {
        XScriptFixture fixture(false);
        XInfo deep;
        // None of these blocks is closed. The 65th opening is refused during parsing, long before
        // the end of the text, and the message names no region because no region has started.
        QVERIFY(!fixture.Run(Repeat(QStringLiteral("if a;"), 100000), deep));
        QCOMPARE(deep.GetInfo(), QStringLiteral("脚本语法分析出现异常:<-脚本嵌套的语句块超过64层在第65行,脚本:if a;"));

        XInfo longText;
        // One statement above the limit. Each is valid alone, yet none may run, as the empty
        // formula list shows.
        QVERIFY(!fixture.Run(Repeat(QStringLiteral("cf A=1;"), XWindowTypeScriptTool::MAX_STATEMENTS + 1), longText));
        QCOMPARE(longText.GetInfo(), QStringLiteral("脚本语法分析出现异常:<-脚本语句超过100000条，在第100001行。"));
        QVERIFY(fixture.ScriptFormulas().isEmpty());

        // The bounds themselves are allowed.
        XInfo nested;
        // Exactly 64 open blocks are accepted. They have no endIf, so the end of the text closes
        // them, and cf runs inside the innermost one.
        QVERIFY2(fixture.Run(Repeat(QStringLiteral("if 1;"), XWindowTypeScriptTool::MAX_OPEN_BLOCKS) + QStringLiteral("cf A=1;"),
                             nested),
                 qPrintable(nested.GetInfo()));
        QCOMPARE(fixture.ScriptFormulas(), (QStringList{"A=1"}));

        XScriptFixture loops(false);
        loops.GetTool().SetExecutionLimit(5000);
        XInfo multiplied;
        // The script is only 21 statements long, but the outline has three frames, so 20 nested
        // loops would reach cf 3^20 times, about 3.5 billion. The execution limit has to stop it,
        // not the limits on the text.
        QVERIFY(!loops.Run(Repeat(QStringLiteral("for frame o;"), 20) + QStringLiteral("cf A=1;"), multiplied));
        QVERIFY2(multiplied.GetInfo().contains(QStringLiteral("脚本执行的语句数超过5000条，已停止执行")), qPrintable(multiplied.GetInfo()));
        QCOMPARE(multiplied.GetType(), 1);
        // Loop statements count towards the 5000 as well, so fewer formulas than that can have
        // been written.
        QVERIFY(loops.ScriptFormulas().size() < 5000);
    }

    void longFlatScriptRuns()
    {
        XScriptFixture fixture(false);
        XInfo info;
        // The first set and the final cf bring the total to exactly MAX_STATEMENTS, the largest
        // script allowed. With a limit of 100000 there are 99998 increments from 0, hence X=99998.
        QVERIFY2(fixture.Run(Repeat(QStringLiteral("set var_a=var_a+1;"), XWindowTypeScriptTool::MAX_STATEMENTS - 2)
                                 .prepend(QStringLiteral("set var_a=0;\n"))
                                 .append(QStringLiteral("cf X=var_a;")),
                             info),
                 qPrintable(info.GetInfo()));
        QCOMPARE(fixture.ScriptFormulas(), (QStringList{"X=99998"}));
    }
};

} // namespace

// The test class is in an unnamed namespace, so other source files cannot name it and obtain it
// through this function. The object has no parent; the caller has to delete it.
QObject* NewWindowTypeScriptRunTest() { return new TestWindowTypeScriptRun(); }

#include "tst_x_window_type_script_run.moc"
