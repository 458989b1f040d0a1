// A window type's evaluation without a database: parameter precedence, material parameters,
// the failure messages, size texts ("specs"), nested models in parallel and animation formulas.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_alone_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_propose_param_value_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_rectangular_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/material/x_material_entity.h"
#include "api_cpp/entity/material/x_material_param_entity.h"
#include "api_cpp/entity/material/x_material_param_value_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/entity/produce/x_currency_param_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_param_value_entity.h"
#include "api_cpp/entity/produce/x_project_material_entity.h"
#include "api_cpp/entity/produce/x_project_param_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "tst_window_type_world.h"
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

using namespace qav::core;
using namespace qav::entity::doorwindow;
using namespace qav::entity::material;
using namespace qav::entity::produce;

namespace {

// Runs one evaluation. The same XInfo goes in carrying the options and comes back carrying the
// result, so callers read the success flag, the message, the command type and values such as
// "specs" and "area" from the returned object.
XInfo Evaluate(XWindowTypeEntity& wt, const QMap<QString, QVariant>& params = {})
{
    XInfo info;
    for (auto it = params.begin(); it != params.end(); ++it)
        info.AppendParam(it.key(), it.value());
    wt.BeginProperty(info);
    return info;
}

// Everything an evaluation writes in a model and, recursively, in its nested models.
QString Dump(XWindowTypeEntity& wt)
{
    QStringList lines;
    // 17 significant digits are enough to write a double without loss, so two dumps with equal
    // text hold equal parameter values. Fewer digits would hide small differences between two
    // evaluations.
    for (XWindowTypeParamEntity* param : wt.GetParamList())
        lines << param->GetName() + QLatin1Char('=') + QString::number(param->GetDefVal(), 'g', 17);
    // The table's entries are collected apart and sorted before they join the text, so the dump
    // does not depend on the order in which the table hands out its keys.
    QStringList table;
    for (auto it = wt.GetFormulaParamHash().begin(); it != wt.GetFormulaParamHash().end(); ++it)
        table << it.key() + QLatin1Char('=') + it.value().toString();
    table.sort();
    lines += table;
    for (XBaseEntity* sub : wt.GetSubList(false, true)) {
        lines << QString::fromUtf8(QJsonDocument(sub->ToJsonObject({})).toJson(QJsonDocument::Compact));
        // The cast gives null for lines, rectangles and other plain entities, so the recursion
        // goes down only where a nested model is attached. The braces keep a nested model's lines
        // apart from those of its owner.
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        if (nested && nested->GetSubWindowTypeEntity())
            lines << QStringLiteral("{") + Dump(*nested->GetSubWindowTypeEntity()) + QStringLiteral("}");
    }
    return lines.join(QLatin1Char('\n'));
}

// A random model: a few parameters, lines and rectangles, and `formulas` formulas on them.
XWindowTypeEntity* RandomModel(QRandomGenerator& random, const QString& name, int formulas)
{
    auto* wt = new XWindowTypeEntity(QStringLiteral("ent"), name, name);
    // One to three parameters, P0 to P2, with whole values from 100 to 1999. Each draw comes from
    // the caller's generator, so the seed fixes the whole tree, and an added or reordered draw
    // changes every model built after it.
    const int params = 1 + random.bounded(3);
    for (int p = 0; p < params; ++p)
        wt->AppendParam(new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("P%1").arg(p), random.bounded(100, 2000), QString()));
    // The names l0 to l2 and r0 to r2 have to match the indexes the formulas draw below with
    // bounded(3). With fewer entities here a formula could name one that does not exist.
    for (int i = 0; i < 3; ++i) {
        auto* line = new XStraightLineEntity(wt->GetId(), QVector3D(), QVector3D(100, 0, 0));
        line->SetName(QStringLiteral("l%1").arg(i));
        wt->AppendSub(line);
        auto* rect = new XRectangularEntity(wt->GetId(), QVector3D(), 10, 10);
        rect->SetName(QStringLiteral("r%1").arg(i));
        wt->AppendSub(rect);
    }
    // Each pass appends two records, so an argument of 5 gives 10 formulas. The parameter is drawn
    // from those just created, so its name can be resolved.
    for (int f = 0; f < formulas; ++f) {
        const QString param = QStringLiteral("P%1").arg(random.bounded(params));
        const QString target = random.bounded(2) ? QStringLiteral("l%1.length").arg(random.bounded(3))
                                                 : QStringLiteral("r%1.w").arg(random.bounded(3));
        const QString other = random.bounded(2) ? QStringLiteral("l%1.length").arg(random.bounded(3))
                                                : QStringLiteral("var_t");
        // var_t is assigned directly before the formula that may read it, so it is defined even in
        // the first pass. With P0 = 500 and factor 3, var_t becomes 1501, and a target reading it
        // becomes 1501/2+500 = 1250.5.
        wt->AppendFormula(QStringLiteral("var_t=%1*%2+1").arg(param).arg(random.bounded(1, 9)), false);
        // The target and the operand may be the same property, as in l0.length=l0.length/2+P0.
        // Such a formula gives another result each time it runs: from 100 with P0 = 200 it gives
        // 250, then 325. A model evaluated twice, or with its formulas in another order, therefore
        // shows up in the dump.
        wt->AppendFormula(target + QLatin1Char('=') + other + QStringLiteral("/2+") + param, false);
    }
    return wt;
}

// An outline 1200 x 1000 named `name` with two vertical posts at x 200 and 300.
XPolylineEntity* Outline(XWindowTypeEntity& wt, const QString& name)
{
    auto* pl = new XPolylineEntity(wt.GetId(), true, name);
    // The corners go round the rectangle in order, starting at the origin; each point is handed to
    // the polyline as a new object.
    for (const QVector2D& p : {QVector2D(0, 0), QVector2D(1200, 0), QVector2D(1200, 1000), QVector2D(0, 1000)})
        pl->AppendPoint(new XPolylinePointEntity(p));
    pl->SetIsDrawTag(true);
    // The posts run over the full height and leave gaps of 200, 100 and 900. No two neighbouring
    // gaps are equal, so a distribution that moves nothing cannot satisfy equalDistribution().
    for (int i = 0; i < 2; ++i) {
        auto* post = new XPolylineSepEntity(200 + 100 * i, 0, 200 + 100 * i, 1000);
        post->SetSort(i + 1);
        pl->AppendSep(post);
    }
    wt.AppendSub(pl);
    return pl;
}

// Hangs a model into an owner under a name. The name is what the owner's formulas use to reach it,
// as in A.P=5, and what failure messages show after 子模型. The model is attached before the entity
// joins the owner, and the entity is returned so that callers can read its evaluated flag.
XSubWindowTypeEntity* Nest(XWindowTypeEntity& owner, XWindowTypeEntity* model, const QString& name)
{
    auto* sub = new XSubWindowTypeEntity(owner.GetId(), model->GetId());
    sub->SetName(name);
    sub->SetSubWindowTypeEntity(model);
    owner.AppendSub(sub);
    return sub;
}

// Evaluates every nested model on this thread, deepest first, and marks it evaluated, so that
// the owner's own evaluation starts no job.
void EvaluateInOrder(XWindowTypeEntity& wt)
{
    for (XBaseEntity* sub : wt.GetSubList(false, true)) {
        // Entities without a model and nested models already marked are passed over, so a second
        // call on the same tree does not evaluate anything twice.
        auto* nested = qobject_cast<XSubWindowTypeEntity*>(sub);
        if (!nested || !nested->GetSubWindowTypeEntity() || nested->GetIsSubBeginProperty())
            continue;
        // The recursion comes first, so by the time this model is evaluated its own nested models
        // carry the mark. The model passed in at the top is not evaluated here; the caller does
        // that afterwards.
        EvaluateInOrder(*nested->GetSubWindowTypeEntity());
        XInfo info;
        nested->GetSubWindowTypeEntity()->BeginProperty(info);
        // QVERIFY2 returns from this helper only, not from the test that called it. After a
        // failure the test is recorded as failed, the model stays unmarked and the calling level
        // carries on.
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        // Without the mark the owner would evaluate this model again, and formulas that read their
        // own target, which RandomModel() can produce, would be applied a second time.
        nested->SetIsSubBeginProperty(true);
    }
}

} // namespace

// Each test builds its own world with an enterprise, a project, a door-window instance and a
// model, adds what the case needs, evaluates and then checks the XInfo, the formula table and the
// entities. noEnterprise() instead uses a model standing alone. QtTest runs a slot once for each
// row of the slot of the same name ending in _data, so rows share no entities. Expected messages
// are compared as Chinese text, and those naming the world's model begin with its name, W窗.
class TestXWindowTypeEvaluate : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every test function and every data row. The language is a static setting that
    // outlives a test, and the expected messages hold only for this value.
    void init() { XLanguage::LANGUAGE_TYPE = 0; }

    void noEnterprise()
    {
        // The model is made directly instead of through the world, so it is linked to no instance,
        // project or enterprise. The evaluation has to come back with a failed XInfo that begins
        // with the model's name, not end the program.
        XWindowTypeEntity wt(QStringLiteral("ent"), QStringLiteral("孤"), QStringLiteral("C"));
        const XInfo info = Evaluate(wt);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), QStringLiteral("孤初始化异常:程序异常退出，请查看日志"));
    }

    // W: default 1000, instance 1200, proposal 1300; a parameter beats a general parameter of the
    // same name; a project value replaces a general one.
    void precedence_data()
    {
        QTest::addColumn<bool>("instance");
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<double>("expected");
        // The drawing's 1400 wins unless ignorePd is among the options. The key's presence
        // decides, not its value: false gives 1300 just as true does. useDwProposePv goes by its
        // value, since with false the result falls back to the instance's 1200. With neither
        // drawing, proposal nor instance value in play, the default 1000 remains.
        QTest::newRow("process drawing") << true << QVariantMap{{"useDwProposePv", true}} << 1400.0;
        QTest::newRow("process drawing over instance") << true << QVariantMap{} << 1400.0;
        QTest::newRow("ignorePd, proposal") << true << QVariantMap{{"ignorePd", true}, {"useDwProposePv", true}} << 1300.0;
        QTest::newRow("ignorePd false, proposal") << true << QVariantMap{{"ignorePd", false}, {"useDwProposePv", true}} << 1300.0;
        QTest::newRow("proposal not asked for") << true << QVariantMap{{"ignorePd", true}} << 1200.0;
        QTest::newRow("ignorePd, proposal off") << true << QVariantMap{{"ignorePd", true}, {"useDwProposePv", false}} << 1200.0;
        QTest::newRow("ignorePd, no instance value") << false << QVariantMap{{"ignorePd", true}} << 1000.0;
    }
    void precedence()
    {
        QFETCH(bool, instance);
        QFETCH(QVariantMap, params);
        QFETCH(double, expected);
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        auto* w = new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("W"), 1000, QString());
        wt.AppendParam(w);
        // A general parameter with the same name and the value 5. No row expects 5, so it would
        // show up at once if it replaced the model's own W.
        world.enterprise.AppendCurrencyParam(new XCurrencyParamEntity(QStringLiteral("ent"), QStringLiteral("W"), {}, {}, 5));
        auto* gap = new XCurrencyParamEntity(QStringLiteral("ent"), QStringLiteral("GAP"), {}, {}, 10);
        world.enterprise.AppendCurrencyParam(gap);
        // The project's value is tied to the general parameter by id, not by name. It turns GAP
        // from 10 into 12, which is checked in every row because none of the options may affect
        // it.
        world.project.AppendProjectParam(new XProjectParamEntity(gap->GetId(), world.project.GetId(), 12));
        if (instance) {
            auto* value = new XDoorWindowParamValueEntity;
            value->SetWindowTypeParamId(w->GetId());
            value->SetValue(1200);
            world.doorWindow.AppendDoorWindowParamValue(value);
        }
        // The proposal of 1300 and the drawing's 1400 are present in every row. Rows differ only
        // in the options and in whether the instance's 1200 exists, so the result shows which
        // source was chosen.
        world.doorWindow.AppendDoorWindowProposeParamValue(
            new XDoorWindowProposeParamValueEntity(world.doorWindow.GetId(), w->GetId(), 1300));
        XProcessDrawEntity drawing;
        // A null entry stands ahead of the real value, and the 1400 must still be found behind it.
        drawing.AppendParamValue(nullptr);
        drawing.AppendParamValue(new XProcessDrawParamValueEntity(drawing.GetId(), w->GetId(), 1400));
        world.doorWindow.SetParentProcessDraw(&drawing);
        const XInfo info = Evaluate(wt, params);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        // Read from the table that the formulas use, so this checks the value a formula would see,
        // not the parameter's stored default.
        QCOMPARE(wt.GetFormulaParamHash().value(QStringLiteral("W")).toDouble(), expected);
        QCOMPARE(wt.GetFormulaParamHash().value(QStringLiteral("GAP")).toDouble(), 12.0);
    }

    // Project materials of the model's series for one material type: the single choice over the
    // repeat choice over the last default over the first; other series and types do not count.
    void materialParams_data()
    {
        QTest::addColumn<QList<bool>>("defaults"); // is_def of project materials 0..3
        QTest::addColumn<int>("repeat");           // index of the repeat choice, -1 none
        QTest::addColumn<int>("single");           // index of the single choice, -1 none
        QTest::addColumn<double>("expected");      // material i has thickness 10 + i; 5 is the default
        QTest::newRow("first") << QList<bool>{false, false, false, false} << -1 << -1 << 10.0;
        // Materials 1 and 3 are defaults and the later one counts: 10 + 3 = 13. In the next row
        // the repeat choice 2 gives 12 despite the defaults, and after that the single choice 1
        // gives 11 despite the repeat choice.
        QTest::newRow("last default") << QList<bool>{false, true, false, true} << -1 << -1 << 13.0;
        QTest::newRow("repeat over default") << QList<bool>{false, true, false, true} << 2 << -1 << 12.0;
        QTest::newRow("single over repeat") << QList<bool>{false, true, false, true} << 2 << 1 << 11.0;
        // The single choice is material 0, which the loop below leaves without a value in this row
        // alone. The choice must still hold, with the parameter's own default 5 filling in; moving
        // on to another material would give 11, 12 or 13.
        QTest::newRow("material without own value") << QList<bool>{false, false, false, false} << -1 << 0 << 5.0;
    }
    void materialParams()
    {
        QFETCH(QList<bool>, defaults);
        QFETCH(int, repeat);
        QFETCH(int, single);
        QFETCH(double, expected);
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        // Has to equal the series of the project materials made in the loop, otherwise none of
        // them would count for this model.
        wt.SetSeriesId(QStringLiteral("S1"));
        auto* type = new XMaterialTypeEntity(QStringLiteral("ent"), QStringLiteral("玻璃"), {}, {}, XMT_SLAB, Qt::white);
        auto* thickness = new XMaterialParamEntity(type->GetId(), QStringLiteral("厚"), XMPPT_FIXED, XMPVT_NUMBER,
                                                   QStringLiteral("5"), {}, 0);
        type->AppendMaterialParam(thickness);
        // A second parameter of the same type but of the kind XMPPT_CHANGE. It must not reach the
        // formula table, which the last check of this test confirms.
        type->AppendMaterialParam(new XMaterialParamEntity(type->GetId(), QStringLiteral("色"), XMPPT_CHANGE,
                                                           XMPVT_NUMBER, QStringLiteral("9"), {}, 1));
        world.enterprise.AppendMaterialType(type);
        // A project material of another series comes first and must not count.
        auto* stray = new XMaterialEntity(QStringLiteral("ent"), type->GetId());
        stray->AppendMaterialParamValue(new XMaterialParamValueEntity(stray->GetId(), thickness->GetId(), QStringLiteral("99")));
        world.enterprise.AppendMaterial(stray);
        // The stray is first in the list and flagged as default, with thickness 99. If the series
        // were not compared, it would win in the row "first", where no other material is a
        // default.
        world.project.AppendProjectMaterial(new XProjectMaterialEntity(world.project.GetId(), QStringLiteral("S2"), stray->GetId(), true, true));
        QList<XProjectMaterialEntity*> projectMaterials;
        for (int i = 0; i < 4; ++i) {
            auto* material = new XMaterialEntity(QStringLiteral("ent"), type->GetId());
            // False only for material 0 in the row whose single choice is 0. In the other rows
            // every material gets its thickness 10 + i.
            if (i != 0 || single != 0)
                material->AppendMaterialParamValue(
                    new XMaterialParamValueEntity(material->GetId(), thickness->GetId(), QString::number(10 + i)));
            world.enterprise.AppendMaterial(material);
            auto* pm = new XProjectMaterialEntity(world.project.GetId(), QStringLiteral("S1"), material->GetId(), true, defaults.at(i));
            world.project.AppendProjectMaterial(pm);
            projectMaterials << pm;
        }
        // Both kinds of choice refer to the id of the project material, not to the id of the
        // material behind it.
        if (repeat >= 0)
            world.doorWindow.AppendRepeatMaterialSelect(
                new XRepeatMaterialSelectEntity(world.doorWindow.GetId(), projectMaterials.at(repeat)->GetId()));
        if (single >= 0) {
            auto* select = new XAloneMaterialSelectEntity;
            select->SetProjectMaterialId(projectMaterials.at(single)->GetId());
            world.doorWindow.AppendAloneMaterialSelect(select);
        }
        const XInfo info = Evaluate(wt);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        // The key is the material type's name, a dot and the parameter's name.
        QCOMPARE(wt.GetFormulaParamHash().value(QStringLiteral("玻璃.厚")).toDouble(), expected);
        QVERIFY(!wt.GetFormulaParamHash().contains(QStringLiteral("玻璃.色")));
    }

    // Every failure stops at its formula, names it and offers the editor on the model.
    void failures_data()
    {
        // A message is checked at its beginning and its end, leaving the middle free. An empty
        // suffix matches any text, so those rows check the beginning alone.
        QTest::addColumn<QStringList>("formulas");
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("no =") << QStringList{"var_a=1", "abc"} << "公式中不包含算式名:abc" << "公式中不包含算式名:abc";
        // The formula is the second in its list and gets sort number 6 + 1 = 7, which is the line
        // number the message has to show.
        QTest::newRow("evaluator") << QStringList{"var_a=1", "l0.length=1/0"} << "公式错误:在第7行<-"
                                   << "<-l0.length=1/0";
        QTest::newRow("text into var_") << QStringList{"var_a=abc"}
                                        << "公式被识别为字符串，并且设置失败，临时变量需要数值类型。<-" << "";
        // f_ed_r has no equals sign, yet it is not reported as the "no =" row is: it is recognised
        // as a function first, and then fails for its missing second argument.
        QTest::newRow("f_ed_r one argument") << QStringList{"f_ed_r(R1)"} << "W窗初始化异常:" << "f_ed_r公式中缺少参数";
        // This row and the next try to write the line's own id and its link to the model. Both
        // have to be refused, and the test compares both values afterwards to show that nothing
        // was written before the refusal.
        QTest::newRow("identity column") << QStringList{"l0.id=5"} << "计算公式并设置属性值时出现异常:<-" << "l0.id";
        QTest::newRow("owner link") << QStringList{"l0.window_type_id=5"} << "计算公式并设置属性值时出现异常:<-" << "";
    }
    void failures()
    {
        QFETCH(QStringList, formulas);
        QFETCH(QString, prefix);
        QFETCH(QString, suffix);
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(100, 0, 0));
        line->SetName(QStringLiteral("l0"));
        wt.AppendSub(line);
        const QString id = line->GetId();
        for (int i = 0; i < formulas.size(); ++i)
            wt.AppendFormula(formulas.at(i), false, 6 + i);
        // A valid formula placed after the failing one. If evaluation went on after the failure,
        // var_after would appear in the table and in the emitted results, and both are checked
        // below.
        wt.AppendFormula(QStringLiteral("var_after=1"), false, 20);
        QSignalSpy results(&wt, &XWindowTypeEntity::SendFormulaResult);
        XInfo info = Evaluate(wt);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY2(info.GetInfo().startsWith(prefix), qPrintable(info.GetInfo()));
        QVERIFY2(info.GetInfo().endsWith(suffix), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetCommandType(), 306);
        QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), wt.GetId());
        QVERIFY(!wt.GetFormulaParamHash().contains(QStringLiteral("var_after")));
        QCOMPARE(line->GetId(), id);
        QCOMPARE(line->GetWindowTypeId(), wt.GetId());
        for (const QList<QVariant>& emitted : results)
            QVERIFY(emitted.at(0).toString() != QStringLiteral("var_after=1"));
    }

    // The window's sizes (W, H, HL, HR, R bound to no polyline) must be larger than 0 by the value
    // the formulas read (the process drawing's over the instance's over the default): else the
    // evaluation stops before its first formula, names the size and offers the editor, and the
    // line the formulas size keeps its length. A divider's position or a parameter of the user's
    // own may be 0 or less; an area that comes out below 0 is refused, naming the area formula.
    void sizesLargerThanZero_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bound"); // to the outline, as a divider's position parameter is
        QTest::addColumn<double>("byDefault");
        QTest::addColumn<double>("instance"); // NaN: none
        QTest::addColumn<double>("drawing");  // NaN: none
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("said"); // empty: evaluated
        // Zero and negative numbers are real inputs in these rows, so NaN stands for "no such
        // value". It has to be tested with isnan, because NaN does not compare equal even to
        // itself.
        const double none = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("W -1500") << "W" << false << -1500.0 << none << none << "" << "尺寸W为-1500，须大于0";
        QTest::newRow("H 0 of the instance") << "H" << false << 1500.0 << 0.0 << none << "" << "尺寸H为0，须大于0";
        QTest::newRow("HL -1 of the drawing") << "HL" << false << 1500.0 << 1500.0 << -1.0 << "" << "尺寸HL为-1，须大于0";
        QTest::newRow("HR -0.5") << "HR" << false << -0.5 << none << none << "" << "尺寸HR为-0.5，须大于0";
        QTest::newRow("R 0") << "R" << false << 0.0 << none << none << "" << "尺寸R为0，须大于0";
        // The check applies to the value in force, not to every stored one: the default -1 is
        // covered by the instance's 1500 and does no harm.
        QTest::newRow("instance over a bad default") << "H" << false << -1.0 << 1500.0 << none << "" << "";
        QTest::newRow("W 0.01") << "W" << false << 0.01 << none << none << "" << "";
        QTest::newRow("divider W0 -100") << "W0" << true << -100.0 << none << none << "" << "";
        QTest::newRow("own X -5") << "X" << false << -5.0 << none << none << "" << "";
        // 1500/1000-2 = -0.5 is refused, while W*0 in the next row gives exactly 0 and is
        // accepted, so for an area the limit itself is allowed. For a window size it is not.
        QTest::newRow("area below 0") << "W" << false << 1500.0 << none << none << "W/1000-2"
                                      << "模型[W窗]的面积公式W/1000-2计算为-0.5，不能小于0";
        QTest::newRow("area 0") << "W" << false << 1500.0 << none << none << "W*0" << "";
    }
    void sizesLargerThanZero()
    {
        QFETCH(QString, name);
        QFETCH(bool, bound);
        QFETCH(double, byDefault);
        QFETCH(double, instance);
        QFETCH(double, drawing);
        QFETCH(QString, area);
        QFETCH(QString, said);
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        auto* param = new XWindowTypeParamEntity(wt.GetId(), name, byDefault, QString());
        // The outline is appended to the model before the parameter takes its id. This binding is
        // what sets the divider row apart from the rows for the window's own sizes.
        if (bound)
            param->SetPolylineId(Outline(wt, QStringLiteral("PL1"))->GetId());
        wt.AppendParam(param);
        auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(100, 0, 0));
        line->SetName(QStringLiteral("l0"));
        wt.AppendSub(line);
        // Shows whether formulas ran: the line starts 100 long, so an end point at x 700 means
        // they did and 100 means they did not.
        wt.AppendFormula(QStringLiteral("l0.length=700"), false, 1);
        wt.SetAreaFormula(area);
        if (!std::isnan(instance))
            world.doorWindow.AppendDoorWindowParamValue(
                new XDoorWindowParamValueEntity(world.doorWindow.GetId(), param->GetId(), instance));
        XProcessDrawEntity processDraw;
        if (!std::isnan(drawing)) {
            processDraw.AppendParamValue(new XProcessDrawParamValueEntity(processDraw.GetId(), param->GetId(), drawing));
            world.doorWindow.SetParentProcessDraw(&processDraw);
        }
        QSignalSpy results(&wt, &XWindowTypeEntity::SendFormulaResult);
        XInfo info = Evaluate(wt);
        // The drawing is declared after the world and so is destroyed before it. It is detached
        // here, ahead of the checks, because each of them can leave the function early.
        world.doorWindow.SetParentProcessDraw(nullptr);
        if (said.isEmpty()) {
            QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
            QCOMPARE(line->GetEndPoint().x(), 700.0f);
            QVERIFY(info.GetParam(QStringLiteral("area")).toDouble() >= 0);
            return;
        }
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetType(), 1);
        QVERIFY2(info.GetInfo().endsWith(said), qPrintable(info.GetInfo()));
        QVERIFY(!info.GetParamsMap().contains(QStringLiteral("area")));
        // Only the messages about a size begin with this word. The area row fails with a text of
        // its own, so the editor command, the absence of results and the unchanged line are not
        // checked for it.
        if (said.startsWith(QStringLiteral("尺寸"))) {
            QVERIFY2(info.GetInfo().startsWith(QStringLiteral("W窗初始化异常:")), qPrintable(info.GetInfo()));
            QCOMPARE(info.GetCommandType(), 306);
            QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), wt.GetId());
            QCOMPARE(results.size(), 0);
            QCOMPARE(line->GetEndPoint().x(), 100.0f);
        }
    }

    // var_ variables feed later formulas; results are sent per formula with the sort number; a
    // formula that renames an entity is seen by the lookups after it.
    void formulasInOrder()
    {
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        wt.AppendParam(new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("W"), 600, QString()));
        for (const QString& name : {QStringLiteral("a"), QStringLiteral("b")}) {
            auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(name == "a" ? 10 : 20, 0, 0));
            line->SetName(name);
            wt.AppendSub(line);
        }
        // Trace: var_a = 600*2 = 1200; var_b reads the second line, 20; then the first line is
        // renamed to b as well. From here two lines are called b and the lookup takes the first in
        // the list, so var_c is 10 and the last formula gives the first line the length 1200.
        wt.AppendFormula(QStringLiteral("var_a=W*2"), false, 1);
        wt.AppendFormula(QStringLiteral("var_b=b.length"), false, 2);
        wt.AppendFormula(QStringLiteral("a.name=b"), false, 3);
        wt.AppendFormula(QStringLiteral("var_c=b.length"), false, 4);
        wt.AppendFormula(QStringLiteral("b.length=var_a"), false, 5);
        QSignalSpy results(&wt, &XWindowTypeEntity::SendFormulaResult);
        const XInfo info = Evaluate(wt);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        const auto& table = wt.GetFormulaParamHash();
        QCOMPARE(table.value(QStringLiteral("var_a")).toDouble(), 1200.0);
        QCOMPARE(table.value(QStringLiteral("var_b")).toDouble(), 20.0);
        QCOMPARE(table.value(QStringLiteral("var_c")).toDouble(), 10.0); // the first entity now named b
        auto* first = static_cast<XStraightLineEntity*>(wt.GetSubList(false, false).at(0));
        QCOMPARE(first->GetEndPoint().x(), 1200.0f);
        // One signal for each formula, the renaming included. Its arguments are the formula text,
        // the sort number and the result.
        QCOMPARE(results.size(), 5);
        QCOMPARE(results.at(0).at(1).toInt(), 1);
        QCOMPARE(results.at(0).at(2).toDouble(), 1200.0);
        QCOMPARE(results.at(4).at(0).toString(), QStringLiteral("b.length=var_a"));
    }

    // The expression a record hands the evaluator is kept with the record: every way the
    // formula text changes gives the new expression, evaluated twice in a row with the same
    // result; a text without an expression gives none.
    void expressionFollowsTheFormulaText_data()
    {
        // The number picks the case in the switch below. 0 changes nothing, so that row checks the
        // formula as it was first appended.
        QTest::addColumn<int>("change");
        QTest::addColumn<QString>("equation");
        QTest::addColumn<double>("value");
        QTest::newRow("appended text") << 0 << "W*2" << 1200.0;
        QTest::newRow("appended record") << 1 << "W+1" << 601.0;
        QTest::newRow("text set by property") << 2 << "W/3" << 200.0;
        QTest::newRow("parameter renamed") << 3 << "X*2" << 14.0;
        QTest::newRow("read from the stored list") << 4 << "W-1" << 599.0;
    }
    void expressionFollowsTheFormulaText()
    {
        QFETCH(int, change);
        QFETCH(QString, equation);
        QFETCH(double, value);
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        wt.AppendParam(new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("W"), 600, QString()));
        wt.AppendParam(new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("X"), 7, QString()));
        wt.AppendFormula(QStringLiteral("var_r=W*2"), false, 1);
        // This makes the record form its expression before the text changes. A stale one would
        // then give 1200 instead of the 601, 200, 14 or 599 the changed rows expect.
        QVERIFY(Evaluate(wt).GetIsFunResult()); // the first text evaluated before it changes
        const QString& id = wt.GetFormulaVector().first().id;
        switch (change) {
        case 1: {
            XWindowTypeEntity::XWT_Formula record;
            record.id = QStringLiteral("r");
            record.formula = QStringLiteral("var_r=W+1");
            wt.RemoveFormula({id});
            wt.AppendFormula(record);
            break;
        }
        case 2: wt.SetFormulaProperty(id, QStringLiteral("c"), QStringLiteral("var_r=W/3")); break;
        // Only the formula text is rewritten, from W*2 to X*2. Both parameters stay as they are,
        // so the result comes from X: 7*2 = 14.
        case 3: wt.ReplaceFormulaByParamName(QStringLiteral("W"), QStringLiteral("X")); break;
        case 4:
            // The stored form is a JSON list whose "c" holds the formula text, the same key
            // SetFormulaProperty() takes. Setting the string is followed by InitFormulaToList(),
            // which turns it into the records that are evaluated.
            wt.SetFormula(QStringLiteral("[{\"a\":false,\"b\":\"\",\"c\":\"var_r=W-1\",\"s\":1}]"));
            wt.InitFormulaToList();
            break;
        default: break;
        }
        QCOMPARE(wt.GetFormulaVector().size(), 1);
        QCOMPARE(wt.GetFormulaVector().first().GetEquation(), equation);
        // The second round evaluates without any change in between, so it shows that the kept
        // expression can be used again and gives the same value.
        for (int round = 0; round < 2; ++round) {
            const XInfo info = Evaluate(wt);
            QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
            QCOMPARE(wt.GetFormulaParamHash().value(QStringLiteral("var_r")).toDouble(), value);
        }

        // Nothing follows the equals sign, so the kept expression must become empty instead of
        // staying at its previous value. The formula is not evaluated in this state.
        wt.SetFormulaProperty(wt.GetFormulaVector().first().id, QStringLiteral("c"), QStringLiteral("var_r="));
        QVERIFY(wt.GetFormulaVector().first().GetEquation().isEmpty());
    }

    // Specification texts with W 1200, H 1500 and W1 7; the area formula.
    void specifications_data()
    {
        QTest::addColumn<QString>("specs");
        QTest::addColumn<QString>("expected");
        QTest::newRow("braces") << "{W}x{H}" << "1200x1500";
        // Outside braces names are replaced but nothing is calculated, so the minus sign stays as
        // text and the result is not -300. Inside braces, as in the last row, the sum is worked
        // out: 1200+1500 = 2700.
        QTest::newRow("names") << "W-H" << "1200-1500";
        // W1 has to be replaced before W. The other way round, the W inside W1 would be replaced
        // first and the text would become 12001/1200. W1 is also the last parameter appended, so
        // the order of appending does not help.
        QTest::newRow("longer name first") << "W1/W" << "7/1200";
        QTest::newRow("expression") << "{W+H}" << "2700";
    }
    void specifications()
    {
        QFETCH(QString, specs);
        QFETCH(QString, expected);
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        wt.AppendParam(new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("W"), 1200, QString()));
        wt.AppendParam(new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("H"), 1500, QString()));
        wt.AppendParam(new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("W1"), 7, QString()));
        wt.SetSpecsFormula(specs);
        // 1200*1500/1000000 = 1.8, the value expected for every specification text.
        wt.SetAreaFormula(QStringLiteral("W*H/1000000"));
        XInfo info = Evaluate(wt);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        QCOMPARE(info.GetParam(QStringLiteral("specs")).toString(), expected);
        QCOMPARE(info.GetParam(QStringLiteral("area")).toDouble(), 1.8);
        QVERIFY(info.GetIsEmpty());
    }

    // Equal distribution of a region's posts, on every outline; a region only the second outline
    // has fails on the first.
    void equalDistribution()
    {
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        XPolylineEntity* first = Outline(wt, QStringLiteral("PL1"));
        // Written with a space after the comma here and without one further down; both forms have
        // to be understood.
        wt.AppendFormula(QStringLiteral("f_ed_r(PL1, h)"), false, 4);
        QSignalSpy results(&wt, &XWindowTypeEntity::SendFormulaResult);
        XInfo info = Evaluate(wt);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        QCOMPARE(results.size(), 1);
        QCOMPARE(results.first().at(1).toInt(), 4);
        QVERIFY2(results.first().at(2).toString().startsWith(QStringLiteral("区域总宽度：")), qPrintable(results.first().at(2).toString()));
        QList<double> xs;
        for (XPolylineSepEntity* sep : first->GetSepList())
            xs << sep->GetX();
        QCOMPARE(xs.size(), 2);
        // It is enough that the middle gap equals the left or the right one, within 1e-6. The
        // starting positions 200 and 300 satisfy neither: the middle gap is 100, against 200 and
        // 900.
        QVERIFY2(qAbs(xs.at(1) - xs.at(0) - (xs.at(0) - 0)) < 1e-6 || qAbs((xs.at(1) - xs.at(0)) - (1200 - xs.at(1))) < 1e-6,
                 qPrintable(QString::number(xs.at(0)) + QLatin1Char(',') + QString::number(xs.at(1))));

        Outline(wt, QStringLiteral("PL2"));
        // The working formula is taken out first, so the failure that follows can come only from
        // the one naming PL2.
        wt.RemoveFormula({wt.GetFormulaVector().first().id});
        wt.AppendFormula(QStringLiteral("f_ed_r(PL2,h)"), false, 5);
        XInfo failed = Evaluate(wt);
        QVERIFY(!failed.GetIsFunResult());
        QCOMPARE(failed.GetType(), 3);
        QVERIFY2(failed.GetInfo().startsWith(QStringLiteral("f_ed_r公式执行时出现错误：")), qPrintable(failed.GetInfo()));
        QVERIFY2(failed.GetInfo().endsWith(QStringLiteral(":PL2")), qPrintable(failed.GetInfo()));
    }

    // A model to which the test adds no parameter, formula, specification or area formula still
    // evaluates successfully. The specification is then reported as "0", while the area is left
    // out of the result altogether, so a reader has to check that the key exists.
    void bareModel()
    {
        qav::test::XWindowTypeWorld world;
        XInfo info = Evaluate(world.Window());
        QVERIFY(info.GetIsFunResult());
        QCOMPARE(info.GetParam(QStringLiteral("specs")).toString(), QStringLiteral("0"));
        QVERIFY(!info.GetParamsMap().contains(QStringLiteral("area")));
    }

    // Failures of nested models are gathered in start order; a failed one is evaluated again next
    // time, and one that succeeded is skipped until a parameter of it is written.
    void nestedFailuresAndFlag()
    {
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& owner = world.Window();
        QList<XSubWindowTypeEntity*> subs;
        for (const QString& name : {QStringLiteral("A"), QStringLiteral("B")}) {
            auto* model = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("m") + name, QString());
            model->AppendParam(new XWindowTypeParamEntity(model->GetId(), QStringLiteral("P"), 1, QString()));
            // The text, badA or badB, has no equals sign, so each nested model fails with a
            // message naming its own formula and the two can be told apart.
            model->AppendFormula(QStringLiteral("bad") + name, false, 1);
            subs << Nest(owner, model, name);
        }
        XInfo first = Evaluate(owner);
        QVERIFY(!first.GetIsFunResult());
        // Both failures are reported in one message, joined by a comma: A does not keep B from
        // being evaluated. The order is that of nesting, whichever of the two finishes first.
        QVERIFY2(first.GetInfo().endsWith(QStringLiteral("子模型A:mA初始化异常:公式中不包含算式名:badA,"
                                                          "子模型B:mB初始化异常:公式中不包含算式名:badB")),
                 qPrintable(first.GetInfo()));
        QVERIFY(!subs.at(0)->GetIsSubBeginProperty());

        // Mend A only: B fails again and is still reported; A succeeded and is marked.
        XWindowTypeEntity* modelA = subs.at(0)->GetSubWindowTypeEntity();
        modelA->RemoveFormula({modelA->GetFormulaVector().first().id});
        modelA->AppendFormula(QStringLiteral("var_x=P*3"), false, 1);
        XInfo second = Evaluate(owner);
        QVERIFY(!second.GetIsFunResult());
        QVERIFY2(second.GetInfo().endsWith(QStringLiteral("子模型B:mB初始化异常:公式中不包含算式名:badB")), qPrintable(second.GetInfo()));
        QVERIFY(!second.GetInfo().contains(QStringLiteral("子模型A")));
        QVERIFY(subs.at(0)->GetIsSubBeginProperty());
        QVERIFY(!subs.at(1)->GetIsSubBeginProperty());

        // A is skipped now; writing its parameter through the owner's formula evaluates it again.
        QSignalSpy resultsA(modelA, &XWindowTypeEntity::SendFormulaResult);
        XWindowTypeEntity* modelB = subs.at(1)->GetSubWindowTypeEntity();
        // B needs no replacement formula, since a model without formulas evaluates successfully. A
        // was marked in the previous round, so it sends no result in the next one.
        modelB->RemoveFormula({modelB->GetFormulaVector().first().id});
        QVERIFY(Evaluate(owner).GetIsFunResult());
        QCOMPARE(resultsA.size(), 0);
        // Writing P clears the way for A to be evaluated again within the same call. The new var_x
        // of 5*3 = 15 shows that the owner's formula took effect before A's evaluation, and the
        // single signal shows that A ran once.
        owner.AppendFormula(QStringLiteral("A.P=5"), false, 1);
        QVERIFY(Evaluate(owner).GetIsFunResult());
        QCOMPARE(resultsA.size(), 1);
        QCOMPARE(modelA->GetFormulaParamHash().value(QStringLiteral("var_x")).toDouble(), 15.0);
    }

    // Random two-level trees of up to 16 nested models: the parallel evaluation gives exactly what
    // evaluating clones of the same tree one model after another on this thread gives.
    void parallelEqualsSequential_data()
    {
        QTest::addColumn<quint32>("seed");
        // The seed is also the row's name, so a failing tree can be built again from the test's
        // output.
        for (quint32 seed : {1u, 7u, 42u, 2024u})
            QTest::newRow(qPrintable(QString::number(seed))) << seed;
    }
    void parallelEqualsSequential()
    {
        QFETCH(quint32, seed);
        QRandomGenerator random(seed);
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& owner = world.Window();
        // One to eight children, counted from the start. Grandchildren, up to two for each child,
        // are added while the total is below 16.
        const int children = 1 + int(random.bounded(8));
        int count = children;
        for (int c = 0; c < children; ++c) {
            XWindowTypeEntity* child = RandomModel(random, QStringLiteral("c%1").arg(c), 5 + int(random.bounded(20)));
            const int grandChildren = int(random.bounded(3));
            for (int g = 0; g < grandChildren && count < 16; ++g, ++count)
                Nest(*child, RandomModel(random, QStringLiteral("g%1").arg(g), 5 + int(random.bounded(20))),
                     QStringLiteral("s%1").arg(g));
            Nest(owner, child, QStringLiteral("n%1").arg(c));
        }
        // Clones keep the instance link, so they find the enterprise as the original does.
        std::unique_ptr<XWindowTypeEntity> parallel(owner.Clone());
        // The test owns both clones. They are declared after the world and are therefore destroyed
        // before the entities they link to. Neither evaluation touches the other's tree, and the
        // original stays unevaluated.
        std::unique_ptr<XWindowTypeEntity> oneThread(owner.Clone());
        // Guards the comparison at the end: if evaluation did nothing, both dumps would be equal
        // without proving anything.
        const QString before = Dump(*parallel);
        XInfo info = Evaluate(*parallel);
        QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
        // Nested models come first on this thread, then the owner itself, which finds all of them
        // marked and so has no nested model left to evaluate.
        EvaluateInOrder(*oneThread);
        QVERIFY(Evaluate(*oneThread).GetIsFunResult());
        QVERIFY(Dump(*parallel) != before);
        QCOMPARE(Dump(*parallel), Dump(*oneThread));
    }

    // Animation formulas: skipped until the animation is started; then parsed, evaluated and
    // turned into frames; times no animation can have are refused before any frame is made.
    void animationFormulas_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::newRow("one second") << "f_anim(l0,{x},{W/10},0,1000,0,0,0)" << true << "";
        // Two properties but a single end value, so the lists do not match and the formula is
        // refused as incomplete.
        QTest::newRow("malformed") << "f_anim(l0,{x,y},{100},0,1000,0,0,0)" << false
                                   << "动画函数参数不完整:f_anim(l0,{x,y},{100},0,1000,0,0,0)";
        // An end time too far away gets the same message as a negative start. In the next row the
        // start is an expression, 0-1, so the times are evaluated before they are checked.
        QTest::newRow("end time far away") << "f_anim(l0,{x},{1},0,1000000000,0,0,0)" << false
                                           << "动画持续时间不能小于0:f_anim(l0,{x},{1},0,1000000000,0,0,0)";
        QTest::newRow("negative start") << "f_anim(l0,{x},{1},0-1,1000,0,0,0)" << false << "动画持续时间不能小于0:";
        QTest::newRow("failing end value") << "f_anim(l0,{x},{1/0},0,1000,0,0,0)" << false << "1/0";
    }
    void animationFormulas()
    {
        QFETCH(QString, formula);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        qav::test::XWindowTypeWorld world;
        XWindowTypeEntity& wt = world.Window();
        wt.AppendParam(new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("W"), 1000, QString()));
        auto* line = new XStraightLineEntity(wt.GetId(), QVector3D(), QVector3D(100, 0, 0));
        line->SetName(QStringLiteral("l0"));
        wt.AppendSub(line);
        wt.AppendFormula(formula, false, 3);
        QSignalSpy results(&wt, &XWindowTypeEntity::SendFormulaResult);
        // Before the animation is started even the malformed formulas do no harm: the evaluation
        // succeeds, sends no result and leaves no record.
        QVERIFY(Evaluate(wt).GetIsFunResult());
        QCOMPARE(results.size(), 0);
        QVERIFY(wt.GetAnimationFunctionTool()->GetFuntionParamterList().isEmpty());

        wt.SetIsStartAnimation(true);
        XInfo info = Evaluate(wt);
        QCOMPARE(info.GetIsFunResult(), ok);
        if (!ok) {
            QVERIFY2(info.GetInfo().contains(message), qPrintable(info.GetInfo()));
            // A formula refused after it was parsed may leave its record behind, but that record
            // must not hold any frames.
            QVERIFY(wt.GetAnimationFunctionTool()->GetFuntionParamterList().size() <= 1);
            for (const auto& record : wt.GetAnimationFunctionTool()->GetFuntionParamterList())
                QVERIFY(record.frameMatrixList.isEmpty());
            return;
        }
        const auto& records = wt.GetAnimationFunctionTool()->GetFuntionParamterList();
        QCOMPARE(records.size(), 1);
        // The end value is W/10 = 1000/10 = 100. The span from 0 to 1000 gives 30 frame matrices,
        // while the total frame reported is 29, one less than their number.
        QCOMPARE(records.first().endValueList, QList<double>{100.0});
        QCOMPARE(records.first().frameMatrixList.size(), 30);
        QCOMPARE(records.first().entityList, QVector<XBaseEntity*>{line});
        QCOMPARE(wt.GetAnimationFunctionTool()->GetTotalFrame(), 29);
        QCOMPARE(results.size(), 6); // end value, base x, y, z, start, end
        // A result that belongs to one part of the formula is sent with the whole text, an arrow
        // and that part's expression.
        QCOMPARE(results.first().at(0).toString(), formula + QStringLiteral("->W/10"));
    }
};

int RunWindowTypeEvaluateTests(int argc, char** argv)
{
    TestXWindowTypeEvaluate test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_window_type_evaluate.moc"
