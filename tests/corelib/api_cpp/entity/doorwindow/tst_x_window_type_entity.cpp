// The window type record without a database: defaults, copying, loading, dotted writes, the stored
// formula text, ordering and renaming of formulas, post parameters, edited dimensions and the
// structure queries.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_repeat_material_select_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_sub_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/tool/x_animation_function_tool.h"
#include "x_test_database.h"
#include <QtTest>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <memory>

using namespace qav::core;
using namespace qav::entity::doorwindow;

namespace {

// A window type with outline PL1 (1200 x 1000), a vertical post at x 600 (sort 2) and a transom at
// y 800 (sort 1).
std::unique_ptr<XWindowTypeEntity> FramedWindow()
{
    auto wt = std::make_unique<XWindowTypeEntity>(QStringLiteral("ent"), QStringLiteral("窗"), QStringLiteral("C1"));
    auto* pl = new XPolylineEntity(wt->GetId(), true, QStringLiteral("PL1"));
    for (const QVector2D& p : {QVector2D(0, 0), QVector2D(1200, 0), QVector2D(1200, 1000), QVector2D(0, 1000)})
        pl->AppendPoint(new XPolylinePointEntity(p));
    pl->SetIsDrawTag(true);
    // The post is appended before the transom although its sort is higher. Tests that read the
    // separators or their parameters therefore see whether the outline puts them in order.
    auto* post = new XPolylineSepEntity(600, 0, 600, 1000);
    post->SetSort(2);
    post->SetName(QStringLiteral("PL1.sep_i2"));
    pl->AppendSep(post);
    // The transom runs only from the left edge to the post, x 0 to 600, so it covers half the
    // width.
    auto* transom = new XPolylineSepEntity(0, 800, 600, 800);
    transom->SetSort(1);
    transom->SetName(QStringLiteral("PL1.sep_i1"));
    pl->AppendSep(transom);
    wt->AppendSub(pl);
    return wt;
}

// Joins text and sort number, so "A" with sort 1 becomes "A:1". One comparison then covers the
// texts, the numbers and the order of the list; remark and script flag are not included.
QStringList FormulaTexts(const XWindowTypeEntity& wt)
{
    QStringList out;
    for (const auto& f : wt.GetFormulaVector())
        out << QStringLiteral("%1:%2").arg(f.formula).arg(f.sort);
    return out;
}

} // namespace

// Each private slot is a test of its own, with rows from its _data slot where there is one. The
// class has no fields; the one setting shared by the whole process is the data root, which
// pictureFolders sets and clears again.
class TestXWindowTypeEntity : public QObject
{
    Q_OBJECT

private slots:
    void defaults_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QVariant>("expected");
        QTest::newRow("specs_formula") << "specs_formula" << QVariant(QStringLiteral("0"));
        QTest::newRow("is_symmetric") << "is_symmetric" << QVariant(true);
        // The flag is a number as a column, 1.0 for true, although the class offers it as a bool
        // through GetIsOrtho.
        QTest::newRow("is_ortho") << "is_ortho" << QVariant(1.0);
        QTest::newRow("scale") << "scale" << QVariant(1.0);
        // This is 1.3 held as a float and widened to double, which is where the odd digits come
        // from.
        QTest::newRow("luminance") << "luminance" << QVariant(1.2999999523162842);
        QTest::newRow("contrast") << "contrast" << QVariant(0.5);
        QTest::newRow("show_type") << "show_type" << QVariant(0);
        QTest::newRow("formula") << "formula" << QVariant(QString());
    }
    void defaults()
    {
        QFETCH(QString, column);
        QFETCH(QVariant, expected);
        XWindowTypeEntity wt(QStringLiteral("ent"), QStringLiteral("n"), QStringLiteral("c"));
        // Columns are read as Qt properties by name. A name that is not a property gives an
        // invalid value, so the rows also pin the column names.
        QCOMPARE(wt.property(column.toLatin1()), expected);
    }

    void constructorsAndText()
    {
        XWindowTypeEntity bare;
        // A record made without arguments holds NULL_STRING in its reference columns, not the id
        // of anything.
        QCOMPARE(bare.GetEnterpriseId(), NULL_STRING);
        QCOMPARE(bare.GetSeriesId(), NULL_STRING);
        QCOMPARE(bare.GetEditPrivilegesTypeList(), QList<XPT_TYPE>{305});
        // With four arguments the second one is the series id; with three, as in FramedWindow, the
        // second is the name.
        XWindowTypeEntity wt(QStringLiteral("ent"), QStringLiteral("s1"), QStringLiteral("n"), QStringLiteral("c"));
        QCOMPARE(wt.GetSeriesId(), QStringLiteral("s1"));
        QVERIFY(wt.GetMappingProperties().contains(QStringLiteral("is_ortho")));
        XInfo info;
        wt.ToString(info);
        QVERIFY(info.GetIsFunResult());
        const QString text = info.GetInfo();
        // Each part of the text has the form [caption=value]. The captions are taken from
        // XLanguage::Tr, so the checks do not depend on the language in use.
        QVERIFY2(text.endsWith(QLatin1Char('[') + XLanguage::Tr(168) + QStringLiteral("=0]")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1Char('[') + XLanguage::Tr(120) + QStringLiteral("=c]")), qPrintable(text));
        QVERIFY2(text.contains(QLatin1Char('[') + XLanguage::Tr(623) + QStringLiteral("=1]")), qPrintable(text));
    }

    void isOrthoWrittenAsNumber_data()
    {
        QTest::addColumn<double>("written");
        QTest::addColumn<double>("read");
        QTest::newRow("zero") << 0.0 << 0.0;
        // Whatever is not zero counts as true and reads back as exactly 1. That includes negative
        // numbers and NaN, which compares unequal to 0.
        QTest::newRow("2.5") << 2.5 << 1.0;
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << 1.0;
        QTest::newRow("negative") << -1.0 << 1.0;
    }
    void isOrthoWrittenAsNumber()
    {
        QFETCH(double, written);
        QFETCH(double, read);
        XWindowTypeEntity wt;
        wt.SetIsOrtho(!read); // start from the other value
        XInfo info;
        QVERIFY(wt.SetPropertyVal(QStringLiteral("is_ortho"), written, info));
        QCOMPARE(wt.property("is_ortho").toDouble(), read);
        QCOMPARE(wt.GetIsOrtho(), read != 0.0);
    }

    void cloneDropsDeletedSubsKeepsDeletedParams()
    {
        auto wt = FramedWindow();
        auto* gone = new XPolylineEntity(wt->GetId(), true, QStringLiteral("PL2"));
        wt->AppendSub(gone);
        // Marked only after it was appended, so it sits in the source's list as a deleted entry
        // when the clone is made.
        gone->SetEntityDel();
        auto* kept = new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("W"), 1200, QStringLiteral("宽"));
        auto* deleted = new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("H"), 1000, QString());
        wt->AppendSubByList({kept, deleted});
        deleted->SetEntityDel();
        // The parameter values and the script counter belong to a running calculation. They are
        // filled here so that an empty hash and a counter of 0 in the copy mean something.
        wt->GetFormulaParamHash().insert(QStringLiteral("W"), 1200);
        // Called for its effect on the counter; the returned number is not needed.
        wt->GetFormulaScriptSortByNext();
        wt->AppendFormula(QStringLiteral("PL1.x1=W"), false);

        std::unique_ptr<XWindowTypeEntity> copy(wt->Clone());
        QCOMPARE(copy->GetId(), wt->GetId());
        // The second argument true lists deleted entries too, so a size of 1 shows that PL2 was
        // not copied at all, not even as a deleted one.
        QCOMPARE(copy->GetSubList(false, true).size(), 1);
        QVERIFY(copy->GetSubList(false, true).first() != wt->GetSubList(false, true).first());
        auto* copiedOutline = qobject_cast<XPolylineEntity*>(copy->GetSubList(false, true).first());
        // A cloned outline has to point to the copy. If it still named the source, it would refer
        // to a model that may be freed before the copy.
        QCOMPARE(copiedOutline->GetWindowTypeEntity(), copy.get());
        // Its points name the copy too, not the source they were cloned from.
        QVERIFY(!copiedOutline->GetPointList().isEmpty());
        for (XPolylinePointEntity* point : copiedOutline->GetPointList())
            QCOMPARE(point->GetWindowTypeEntity(), copy.get());
        QCOMPARE(copy->GetParamList().size(), 2);
        // A deleted parameter is copied along with its mark, whereas the deleted outline was
        // dropped.
        QVERIFY(copy->GetParamList().at(1)->GetIsDelEntityState());
        QVERIFY(copy->GetFormulaParamHash().isEmpty());
        QCOMPARE(copy->GetFormulaScriptSort(), 0);
        QCOMPARE(FormulaTexts(*copy), FormulaTexts(*wt));
        // The copy owns its own parameters.
        copy->GetParamList().first()->SetDefVal(5);
        QCOMPARE(wt->GetParamList().first()->GetDefVal(), 1200.0);
    }

    void appendSubByListHandsPointsToPresentOutlines()
    {
        XWindowTypeEntity together;
        auto* p1 = new XPolylineEntity(QString(), true, QStringLiteral("PL1"));
        auto* pt1 = new XPolylinePointEntity(QVector2D(1, 2));
        pt1->SetPolylineId(p1->GetId());
        // Handed over in one list, the point stays beside the outline in the sub list, although it
        // names that outline by id. Compare the one-by-one case below.
        together.AppendSubByList({p1, pt1});
        QCOMPARE(together.GetSubList(false, true).size(), 2);
        QCOMPARE(pt1->GetWindowTypeId(), together.GetId());

        XWindowTypeEntity oneByOne;
        auto* p2 = new XPolylineEntity(QString(), true, QStringLiteral("PL1"));
        auto* pt2 = new XPolylinePointEntity(QVector2D(1, 2));
        pt2->SetPolylineId(p2->GetId());
        auto* sep = new XPolylineSepEntity(5, 0, 5, 10);
        sep->SetPolylineId(p2->GetId());
        auto* param = new XWindowTypeParamEntity();
        // The order of these calls matters: the outline has to be present before the point and the
        // separator that name it, or there is nothing to hand them to.
        oneByOne.AppendSub(p2);
        oneByOne.AppendSub(pt2);
        oneByOne.AppendSub(sep);
        oneByOne.AppendSub(param);
        // Only the outline stays at the top level. The point and the separator went into it, and
        // the parameter went into the parameter list.
        QCOMPARE(oneByOne.GetSubList(false, true).size(), 1);
        QCOMPARE(p2->GetPointList().size(), 1);
        QCOMPARE(p2->GetSepList().size(), 1);
        // The first argument true goes down into the entries, so the count is the outline itself
        // plus whatever it contains.
        QCOMPARE(oneByOne.GetSubList(true, true).size(), 1 + p2->GetSubList(true, true).size());
        QCOMPARE(oneByOne.GetParamList().size(), 1);
        QCOMPARE(param->GetWindowTypeId(), oneByOne.GetId());
    }

    // Formulas and scripts may not rewrite what ties records together.
    void formulaWritesRefuseIdentityColumns_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("id") << "id" << false;
        QTest::newRow("createtime") << "createtime" << false;
        QTest::newRow("enterprise_id") << "enterprise_id" << false;
        // The refusal also holds behind a dot: a formula cannot move a sub-entity to another
        // window type.
        QTest::newRow("sub window_type_id") << "PL1.window_type_id" << false;
        QTest::newRow("remark") << "remark" << true;
        QTest::newRow("sub name") << "PL1.name" << true;
    }
    void formulaWritesRefuseIdentityColumns()
    {
        QFETCH(QString, target);
        QFETCH(bool, allowed);
        auto wt = FramedWindow();
        const QString before = wt->GetId();
        XInfo info;
        QCOMPARE(wt->SetPropertyValByFormula(target, QStringLiteral("x9"), info), allowed);
        if (!allowed) {
            // The message repeats the target as it was written, dotted part included, so the user
            // can find the formula it came from.
            QVERIFY2(info.GetInfo().contains(target), qPrintable(info.GetInfo()));
            // A refused write must leave no trace, neither in the model's own ids nor in the
            // sub-entity's link to the model.
            QCOMPARE(wt->GetId(), before);
            QCOMPARE(wt->GetEnterpriseId(), QStringLiteral("ent"));
            QCOMPARE(wt->GetSubList(false, false).first()->property("window_type_id").toString(), before);
        }
    }

    void dottedNamesReachSubEntities()
    {
        auto wt = FramedWindow();
        XInfo info;
        // The part before the dot is the name of a sub-entity. This write changes that very name,
        // so from here on the outline can only be reached as PL9.
        QVERIFY(wt->SetPropertyVal(QStringLiteral("PL1.name"), QStringLiteral("PL9"), info));
        QVERIFY(wt->GetSubByName(QStringLiteral("PL9")));
        // Without a dot the name is a column of the window type itself.
        QVERIFY(wt->SetPropertyVal(QStringLiteral("remark"), QStringLiteral("r"), info));
        QCOMPARE(wt->GetRemark(), QStringLiteral("r"));
    }

    void formulaColumnText()
    {
        XWindowTypeEntity wt;
        wt.AppendFormula(QStringLiteral("PL1.x1=W"), false, 1, QStringLiteral("宽"));
        wt.InitListToFormula();
        // The exact text matters because it is what gets stored: a is the script flag, b the
        // remark, c the formula and s the sort number. The formula's id is not written.
        QCOMPARE(wt.GetFormula(), QStringLiteral("[{\"a\":false,\"b\":\"宽\",\"c\":\"PL1.x1=W\",\"s\":1}]"));

        // Quotes and a backslash need escaping in JSON, and the sort number is negative; all of
        // this has to survive writing and reading.
        wt.AppendFormula(QStringLiteral("f_anim(\"a\\b\")"), true, -3, QStringLiteral("动画"));
        wt.InitListToFormula();
        // Taken by value, since InitFormulaToList replaces the list that is compared against.
        const QVector<XWindowTypeEntity::XWT_Formula> written = wt.GetFormulaVector();
        wt.InitFormulaToList();
        QCOMPARE(wt.GetFormulaVector().size(), 2);
        for (int i = 0; i < 2; ++i) {
            const auto& a = written.at(i);
            const auto& b = wt.GetFormulaVector().at(i);
            QCOMPARE(b.formula, a.formula);
            QCOMPARE(b.remark, a.remark);
            QCOMPARE(b.sort, a.sort);
            QCOMPARE(b.script, a.script);
            // Ids are not part of the stored text, so reading it back gives new ones. An id
            // remembered from before InitFormulaToList finds nothing afterwards.
            QVERIFY(b.id != a.id);
        }

        // An object in place of the array, and a text that breaks off, both give an empty list.
        // The formulas read before must not stay behind.
        for (const QString& bad : {QStringLiteral("{\"c\":\"x=1\"}"), QStringLiteral("[{\"c\":")}) {
            wt.SetFormula(bad);
            wt.InitFormulaToList();
            QVERIFY(wt.GetFormulaVector().isEmpty());
        }
        // Values of the wrong kind fall back one by one: 1.5 is not a whole number and gives sort
        // 0, and the number 1 is not a bool and gives false. The formula itself is still taken.
        wt.SetFormula(QStringLiteral("[{\"c\":\"x=1\",\"s\":1.5,\"a\":1}]"));
        wt.InitFormulaToList();
        QCOMPARE(wt.GetFormulaVector().first().sort, 0);
        QCOMPARE(wt.GetFormulaVector().first().script, false);
    }

    void formulaSortMovesBehindTheHolder_data()
    {
        QTest::addColumn<int>("newSort");
        QTest::addColumn<QStringList>("expected");
        // B already holds 2, so D goes behind it and gets 3, and C moves from 3 to 4.
        QTest::newRow("to 2") << 2 << QStringList{"A:1", "B:2", "D:3", "C:4"};
        // 7 is past the end. D stays last and is numbered 4, so the numbers run on without a gap.
        QTest::newRow("to 7") << 7 << QStringList{"A:1", "B:2", "C:3", "D:4"};
    }
    void formulaSortMovesBehindTheHolder()
    {
        QFETCH(int, newSort);
        QFETCH(QStringList, expected);
        XWindowTypeEntity wt;
        for (const char* t : {"A", "B", "C", "D"})
            wt.AppendFormula(QString::fromLatin1(t), false);
        // Formulas appended without a sort number are numbered 1 to 4 in turn, so index 3 is D.
        wt.SetFormulaProperty(wt.GetFormulaVector().at(3).id, QStringLiteral("s"), newSort);
        QCOMPARE(FormulaTexts(wt), expected);
    }

    void removeFormula()
    {
        XWindowTypeEntity wt;
        for (const char* t : {"A", "B", "C"})
            wt.AppendFormula(QString::fromLatin1(t), false);
        wt.RemoveFormula({QStringLiteral("nothing")});
        QCOMPARE(wt.GetFormulaVector().size(), 3);
        // The same id given twice removes one formula, not two. The others keep their numbers, so
        // a gap stays between 1 and 3, unlike after a move.
        wt.RemoveFormula({wt.GetFormulaVector().at(1).id, wt.GetFormulaVector().at(1).id});
        QCOMPARE(FormulaTexts(wt), (QStringList{"A:1", "C:3"}));
    }

    // A rename touches whole parameter names only, never a property after a dot.
    void renameReplacesWholeNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");
        // W1 begins with W but is a parameter of its own, so only the W before the plus sign
        // changes.
        QTest::newRow("W1 unchanged") << "PL1.x1=W+W1" << "W" << "X" << "PL1.x1=X+W1";
        // The letter a also occurs inside "value", and that must stay; only the a standing alone
        // is a name.
        QTest::newRow("property after dot") << "PL1.sep_i1.value=a*2" << "a" << "b" << "PL1.sep_i1.value=b*2";
        QTest::newRow("underscore name") << "PL1.y1=var_x+a" << "a" << "b" << "PL1.y1=var_x+b";
        QTest::newRow("dotted W") << "PL1.W=W/2" << "W" << "Width" << "PL1.W=Width/2";
        // The evaluator reads "宽W高" as one name: it is no use of W.
        QTest::newRow("Chinese around") << "PL1.x1=宽W高" << "W" << "X" << "PL1.x1=宽W高";
        QTest::newRow("to Chinese") << "po0.y2=H+f_if(H>1,H,0)" << "H" << "高度" << "po0.y2=高度+f_if(高度>1,高度,0)";
        QTest::newRow("from Chinese") << "po0.y3=高度/2" << "高度" << "H" << "po0.y3=H/2";
        QTest::newRow("longer Chinese") << "po0.y3=高度1+高度" << "高度" << "H" << "po0.y3=高度1+H";
        QTest::newRow("property y2") << "po0.y2=po0.y2+y2" << "y2" << "Y" << "po0.y2=po0.y2+Y";
        // The H on the left of the equals sign is what the formula writes to, not a use of the
        // parameter, so only the one on the right is renamed.
        QTest::newRow("target kept") << "H=H*2" << "H" << "X" << "H=X*2";
        // A name in square brackets is left as it is, while the same name outside them is
        // replaced.
        QTest::newRow("bracketed") << "po0.x1=[W]+W" << "W" << "X" << "po0.x1=[W]+X";
        // In an animation call the list of targets, {x1,W}, stays as it is although it holds a W.
        // The list of values and the later argument are expressions and do change.
        QTest::newRow("animation values") << "f_anim(po0,{x1,W},{W,W/2},W,0,0,0,1000)" << "W" << "X"
                                          << "f_anim(po0,{x1,W},{X,X/2},X,0,0,0,1000)";
    }
    void renameReplacesWholeNames()
    {
        QFETCH(QString, text);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        XWindowTypeEntity wt;
        wt.AppendFormula(text, false);
        wt.ReplaceFormulaByParamName(from, to);
        QCOMPARE(wt.GetFormulaVector().first().formula, expected);
    }

    // The area and the specs formula are renamed with the formulas, in any letters.
    void renameReachesAreaAndSpecs_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("specs");
        // The new name contains the old one. Going back from HX to H therefore also shows that HX
        // is taken as a whole.
        QTest::newRow("H to HX") << "H" << "HX" << "W*HX/1000000" << "W*HX";
        QTest::newRow("H to 高度") << "H" << "高度" << "W*高度/1000000" << "W*高度";
        QTest::newRow("W to 宽") << "W" << "宽" << "宽*H/1000000" << "宽*H";
        // A name stored with a pasted line break before names were checked: renamed away, it
        // leaves the specs text as it leaves the area.
        QTest::newRow("H to a name with a line break") << "H" << "高度\n" << "W*高度\n/1000000" << "W*高度\n";
    }
    void renameReachesAreaAndSpecs()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, area);
        QFETCH(QString, specs);
        XWindowTypeEntity wt;
        wt.SetAreaFormula(QStringLiteral("W*H/1000000"));
        wt.SetSpecsFormula(QStringLiteral("W*H"));
        wt.ReplaceFormulaByParamName(from, to);
        QCOMPARE(wt.GetAreaFormula(), area);
        QCOMPARE(wt.GetSpecsFormula(), specs);
        // Back to the first name gives the first texts.
        wt.ReplaceFormulaByParamName(to, from);
        QCOMPARE(wt.GetAreaFormula(), QStringLiteral("W*H/1000000"));
        QCOMPARE(wt.GetSpecsFormula(), QStringLiteral("W*H"));
        // A specs text names parameters as words; the parts in braces are expressions.
        wt.SetSpecsFormula(QStringLiteral("Rt△W*H{H/2}H1"));
        // The text mixes words and expressions. H changes after the star and inside the braces; H1
        // at the end is a different name and stays.
        wt.ReplaceFormulaByParamName(QStringLiteral("H"), to);
        QCOMPARE(wt.GetSpecsFormula(), QStringLiteral("Rt△W*%1{%1/2}H1").arg(to));
    }

    void nameSearchTakesTheNameLiterally_data()
    {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("uses");
        // This search is looser than the rename: H counts as used in H2, though W does not in WW.
        // A count above 0 is therefore no proof that this very parameter is used.
        QTest::newRow("H in H2") << "PL1.y2=H2" << "H" << 1;
        // The search runs over the stored text, [{"a":...,"c":"x=1",...}], so the key letter c is
        // found although the formula has no c.
        QTest::newRow("key letter c") << "x=1" << "c" << 1;
        QTest::newRow("W not in WW") << "PL1.x1=WW" << "W" << 0;
        // The plus sign is a plain character here. As a pattern, W+ would match the W in this
        // formula; taken literally, it is found only where "W+" is written, as in the next row.
        QTest::newRow("W+ is not a pattern") << "PL1.x1=W" << "W+" << 0;
        QTest::newRow("W+ literal") << "PL1.x1=W+1" << "W+" << 1;
        // A lone bracket would not even be a valid pattern; as plain text it is simply not found.
        QTest::newRow("bracket") << "PL1.x1=1" << "(" << 0;
        // An empty name counts as not used, instead of matching at every position.
        QTest::newRow("empty") << "PL1.x1=1" << "" << 0;
    }
    void nameSearchTakesTheNameLiterally()
    {
        QFETCH(QString, formula);
        QFETCH(QString, name);
        QFETCH(int, uses);
        XWindowTypeEntity wt;
        wt.AppendFormula(formula, false);
        // The search reads the stored column, not the list, so the list has to be written to the
        // column first. Without this call the formula just appended would be missed.
        wt.InitListToFormula();
        QCOMPARE(wt.GetFormulaUseByName(name), uses);
        QCOMPARE(wt.GetFormulaContainByName(name), uses > 0);
    }

    void parameters()
    {
        XWindowTypeEntity wt;
        auto* a = new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("A"), 1, QString());
        auto* b = new XWindowTypeParamEntity(wt.GetId(), QStringLiteral("B"), 2, QString());
        // The list names a twice. The call reports false for that but still takes a and b once
        // each, so false does not mean that nothing was added.
        QVERIFY(!wt.AppendParamByList({a, b, a}));
        QCOMPARE(wt.GetParamList().size(), 2);
        XInfo info;
        QVERIFY(wt.DelParam(a->GetId(), info));
        // A deleted parameter cannot be deleted again: the second call fails and says why.
        QVERIFY(!wt.DelParam(a->GetId(), info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10105));
        int next = -1;
        // The index counts live parameters only. a is deleted but still in the list, so index 0 is
        // b.
        QCOMPARE(wt.GetParamByIndex(0, next), b);
        QCOMPARE(next, 2);
        QVERIFY(!wt.GetParamByName(QStringLiteral("A")));
        // Index 2 is past the last live parameter, so a new one is made, tied to this window type
        // and appended. The list grows from 2 to 3, the deleted one included.
        XWindowTypeParamEntity* fresh = wt.GetParamByIndex(2, next);
        QCOMPARE(next, 2);
        QCOMPARE(fresh->GetWindowTypeId(), wt.GetId());
        QCOMPARE(wt.GetParamList().size(), 3);
        // A new list that keeps an old parameter must not free it.
        wt.SetParamList({b});
        // Reading the name through the list shows that b is still alive after the old list was
        // dropped.
        QCOMPARE(wt.GetParamList().first()->GetName(), QStringLiteral("B"));
    }

    void postParametersFollowTheSeparators()
    {
        auto wt = FramedWindow();
        auto* size = new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("W"), 1200, QString());
        auto* stale = new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("W9"), 5, QString());
        // Gives this parameter the id of an outline that the model does not contain.
        stale->SetPolylineId(QStringLiteral("old"));
        // State 2 stands for a record that is already stored, which decides whether the parameter
        // is dropped or kept with a deletion mark.
        stale->SetEntityState(2);
        wt->AppendSubByList({size, stale});
        wt->AppendFormula(QStringLiteral("PL1.x1=W"), false);
        wt->AppendFormula(QStringLiteral("PL1.sep_i9.value=W9"), false);
        wt->AppendFormula(QStringLiteral("s=1"), true, 0);
        // Builds the parameters and formulas anew from the separators. What was there before, W
        // and W9 with their formulas and the script, no longer counts afterwards.
        wt->SetParamObsoleteByProperty();

        QStringList params;
        for (XWindowTypeParamEntity* p : wt->GetParamList()) {
            if (!p->GetIsDelEntityState())
                params << QStringLiteral("%1=%2").arg(p->GetName()).arg(p->GetDefVal());
        }
        // The outline keeps its separators ordered by their numbers.
        QCOMPARE(params, (QStringList{"H1=800", "W2=600"}));
        QVERIFY(stale->GetIsDelEntityState()); // stored: kept and marked, so saving deletes its row
        // One formula ties each separator's value to its parameter, numbered from 1. The three
        // earlier formulas are gone, the script among them.
        QCOMPARE(FormulaTexts(*wt), (QStringList{"PL1.sep_i1.value=H1:1", "PL1.sep_i2.value=W2:2"}));
        // Each new post parameter names the outline its separator belongs to.
        QCOMPARE(wt->GetParamByName(QStringLiteral("W2"))->GetPolylineId(),
                 wt->GetSubByName(QStringLiteral("PL1"))->GetId());
    }

    void editedDimension_data()
    {
        QTest::addColumn<double>("input");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("message");
        QTest::addColumn<double>("delta");
        // The input is 0.004 away from the old 600, which is too little to count as a change, so
        // it is refused with the message that the value is the same.
        QTest::newRow("same value") << 600.004 << false << "与原值相同" << 0.0;
        // The result is the difference and not the new value: 650 - 600 = 50.
        QTest::newRow("changed") << 650.0 << true << "" << 50.0;
    }
    void editedDimension()
    {
        QFETCH(double, input);
        QFETCH(bool, ok);
        QFETCH(QString, message);
        QFETCH(double, delta);
        auto wt = FramedWindow();
        // Creates H1 and W2 from the separators. FramedWindow makes no parameters itself, so
        // without this the dimension would lead to none.
        wt->UpdatePostWtp();
        QString sepId;
        // The separator is looked up by name, since its place in the list follows the sort numbers
        // and not the order of appending.
        for (XPolylineSepEntity* sep : qobject_cast<XPolylineEntity*>(wt->GetSubByName(QStringLiteral("PL1")))->GetSepList()) {
            if (sep->GetName() == QLatin1String("PL1.sep_i2"))
                sepId = sep->GetId();
        }
        XInfo info;
        // The call returns nothing; success, message and the map of changes all come back in info.
        wt->GetParamChangedValueByTexturesParam({{QStringLiteral("sepIdList"), QStringList{sepId}},
                                                 {QStringLiteral("value"), 600.0},
                                                 {QStringLiteral("inputValue"), input}},
                                                info);
        QCOMPARE(info.GetIsFunResult(), ok);
        QCOMPARE(info.GetInfo(), message);
        if (ok)
            QCOMPARE(info.GetParam(QStringLiteral("valueMap")).toMap(), (QMap<QString, QVariant>{{"W2", delta}}));
    }

    void resettingEmptiesTheModel()
    {
        auto wt = FramedWindow();
        // Makes parameters and formulas, and the next call writes the formula column, so there is
        // something in each place for Resetting to empty.
        wt->UpdatePostWtp();
        wt->InitListToFormula();
        wt->Resetting();
        QVERIFY(wt->GetSubList(false, false).isEmpty());
        QVERIFY(wt->GetFormulaVector().isEmpty());
        QVERIFY(wt->GetFormula().isEmpty());
        QVERIFY(wt->GetSpecsFormula().isEmpty());
        // Parameters may stay in the list, but only with a deletion mark; the sub-entities and
        // formulas checked above are gone from their lists.
        for (XWindowTypeParamEntity* p : wt->GetParamList())
            QVERIFY(p->GetIsDelEntityState());
    }

    void structureQueries()
    {
        XWindowTypeEntity wt;
        // With no sub-entity there is no number at all, which is told apart from a name ending in
        // 0 by returning -1.
        QCOMPARE(wt.GetSubMaxIndex(), -1);
        // The number at the end of each name counts, compared as a number: 1 and 12. L has none,
        // and po40 is deleted below, so the highest is 12.
        for (const char* name : {"po1", "po12", "L", "po40"}) {
            auto* pl = new XPolylineEntity(wt.GetId(), true, QString::fromLatin1(name));
            wt.AppendSub(pl);
        }
        wt.GetSubByName(QStringLiteral("po40"))->SetEntityDel();
        QCOMPARE(wt.GetSubMaxIndex(), 12);

        XWindowTypeEntity shape;
        shape.AppendSub(new XPolylineEntity(shape.GetId(), true, QStringLiteral("po2")));
        shape.AppendSub(new XPolylineEntity(shape.GetId(), false, QStringLiteral("L5")));
        // Neither polyline carries the draw tag, so with true a new outline is made and appended
        // to the model.
        const QVector<XPolylineEntity*> created = shape.GetWtPolyline(true);
        QCOMPARE(created.size(), 1);
        // The number continues from the highest of all the names, whatever their prefix: L5 gives
        // 5, so the new one is po6 and not po3.
        QCOMPARE(created.first()->GetName(), QStringLiteral("po6"));
        QVERIFY(created.first()->GetIsClose() && created.first()->GetIsDrawTag());
        // A second call finds the outline made by the first and returns it. Otherwise each call
        // would add another one, and the count below would be 4.
        QCOMPARE(shape.GetWtPolyline(true), created);
        QCOMPARE(shape.GetSubList(false, false).size(), 3);
    }

    void curvesByEntityId()
    {
        XWindowTypeEntity wt;
        auto* c123 = new XCurveEntity();
        // The column holds ids separated by commas. They have to be compared as whole ids, or a
        // search for 12 would also find 123.
        c123->SetEntityids(QStringLiteral("123,45"));
        auto* all = new XCurveEntity();
        // The word "all" makes the curve match whichever id is asked for, while a curve with an
        // empty column matches none.
        all->SetEntityids(QStringLiteral("all"));
        auto* none = new XCurveEntity();
        wt.AppendSubByList({c123, all, none});
        QCOMPARE(wt.GetCurveListByEntityId(QStringLiteral("12")), (QList<XCurveEntity*>{all}));
        QCOMPARE(wt.GetCurveListByEntityId(QStringLiteral("123")), (QList<XCurveEntity*>{c123, all}));
        // Without an id, the curves that name anything are returned in list order; the one with an
        // empty column is left out.
        QCOMPARE(wt.GetCurveListBy(), (QList<XCurveEntity*>{c123, all}));
    }

    void parameterRecord()
    {
        XWindowTypeParamEntity bare;
        QCOMPARE(bare.GetWindowTypeId(), NULL_STRING);
        QCOMPARE(bare.GetPolylineId(), NULL_STRING);
        // The title depends on what is filled in: a general caption when there is neither name nor
        // remark, the remark or the name when there is only one, and Width(W) when there are both.
        QCOMPARE(bare.GetTitle(), XLanguage::Tr(51));
        QCOMPARE(XWindowTypeParamEntity(QStringLiteral("w"), 1, QStringLiteral("Width")).GetTitle(), QStringLiteral("Width"));
        QCOMPARE(XWindowTypeParamEntity(QStringLiteral("w"), QStringLiteral("W"), 1, QString()).GetTitle(), QStringLiteral("W"));
        XWindowTypeParamEntity named(QStringLiteral("w"), QStringLiteral("W"), 1, QStringLiteral("Width"));
        QCOMPARE(named.GetTitle(), QStringLiteral("Width(W)"));
        QVector<XEntityProperty> rows;
        named.GetEntityProperty(rows);
        QVERIFY(rows.size() >= 2);
        // The parameter adds its own two rows at the end, value first and remark last. Counting
        // from the end keeps the check independent of the rows of the base class.
        QCOMPARE(rows.at(rows.size() - 2).propertyName, QStringLiteral("def_val"));
        QCOMPARE(rows.last().propertyName, QStringLiteral("remark"));
        QCOMPARE(rows.last().top.toDouble(), double(std::numeric_limits<float>::max()));
    }

    void subWindowTypeWritesNestedParameters_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("stored");
        QTest::newRow("number text") << QVariant(QStringLiteral("12.5")) << true << 12.5;
        QTest::newRow("not a number") << QVariant(QStringLiteral("abc")) << false << 1200.0;
    }
    void subWindowTypeWritesNestedParameters()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, ok);
        QFETCH(double, stored);
        XSubWindowTypeEntity sub(QStringLiteral("owner"), QStringLiteral("inner"));
        auto* model = new XWindowTypeEntity(QStringLiteral("ent"), QStringLiteral("inner"), QString());
        model->AppendSub(new XWindowTypeParamEntity(model->GetId(), QStringLiteral("W"), 1200, QString()));
        // A parameter named like an own column: written to the parameter, read from the column.
        model->AppendSub(new XWindowTypeParamEntity(model->GetId(), QStringLiteral("r_x"), 7, QString()));
        sub.SetSubWindowTypeEntity(model);
        QCOMPARE(model->GetParentSubWindowType(), &sub);
        // The flag is raised by hand so that the write can be seen to lower it: a successful write
        // clears it, a failed one leaves it set.
        sub.SetIsSubBeginProperty(true);
        XInfo info;
        QCOMPARE(sub.SetPropertyVal(QStringLiteral("W"), value, info), ok);
        // Text that is not a number must not reach the parameter. It keeps 1200 and does not fall
        // to 0, which is what a plain conversion of "abc" gives.
        QCOMPARE(model->GetParamByName(QStringLiteral("W"))->GetDefVal(), stored);
        QCOMPARE(sub.GetIsSubBeginProperty(), !ok);
        if (!ok)
            QVERIFY2(info.GetInfo().endsWith(QStringLiteral(":W=abc")), qPrintable(info.GetInfo()));

        QVERIFY(sub.SetPropertyVal(QStringLiteral("r_x"), 3, info));
        // The parameter of the nested model comes before the own column of the same name: the 3
        // arrives here, and the sub window type's r_x stays 0.
        QCOMPARE(model->GetParamByName(QStringLiteral("r_x"))->GetDefVal(), 3.0);
        QCOMPARE(sub.GetRx(), 0.0);
        // A fresh object, so that the result is not mixed up with that of the writes before.
        XInfo read;
        sub.GetProperty(QStringLiteral("W"), read);
        QVERIFY(read.GetIsFunResult());
        QCOMPARE(read.GetParam(QStringLiteral("value")).toDouble(), stored);

        // A clone holds its own model.
        std::unique_ptr<XSubWindowTypeEntity> copy(sub.Clone());
        QVERIFY(copy->GetSubWindowTypeEntity() != model);
        // The back link of the cloned model has to lead to the clone, not to the sub window type
        // it was copied from.
        QCOMPARE(copy->GetSubWindowTypeEntity()->GetParentSubWindowType(), copy.get());
        // Frees the clone together with its model. The source model must still have both of its
        // parameters afterwards, which shows that nothing is shared.
        copy.reset();
        QCOMPARE(model->GetParamList().size(), 2);
    }

    void subWindowTypeRows()
    {
        XSubWindowTypeEntity bare;
        QVector<XEntityProperty> baseRows;
        // The qualified call goes past the override and gives the base class's rows alone. The
        // checks below count from there, so they still hold when the base class gains a row.
        bare.qav::core::XOpenglBaseEntity::GetEntityProperty(baseRows);
        QVector<XEntityProperty> rows;
        bare.GetEntityProperty(rows);
        QStringList own;
        for (int i = baseRows.size(); i < rows.size(); ++i)
            own << rows.at(i).propertyName;
        // Without a nested model only the placement rows appear; the rows for model, remark, hand
        // and parameters are missing.
        QCOMPARE(own, (QStringList{"r_x", "r_y", "r_z", "r_angle_order", "r_angle_x", "r_angle_y", "r_angle_z"}));
        XInfo info;
        // With no nested model there is no parameter W to read, and the call has to report that.
        bare.GetProperty(QStringLiteral("W"), info);
        QVERIFY(!info.GetIsFunResult());

        auto* model = new XWindowTypeEntity();
        model->AppendSub(new XWindowTypeParamEntity(model->GetId(), QStringLiteral("W"), 1, QStringLiteral("宽")));
        bare.SetSubWindowTypeEntity(model);
        rows.clear();
        bare.GetEntityProperty(rows);
        QCOMPARE(rows.size(), baseRows.size() + 11); // model, remark, hand, one parameter, seven own
        // Index 3 behind the base rows is the first place after model, remark and hand, where the
        // nested model's parameters begin.
        QCOMPARE(rows.at(baseRows.size() + 3).propertyName, QStringLiteral("W"));
        QCOMPARE(rows.at(baseRows.size() + 3).title.GetInfo(), QStringLiteral("宽(W)"));
        // A model that is not symmetric offers no choice of hand.
        model->SetIsSymmetric(false);
        rows.clear();
        bare.GetEntityProperty(rows);
        // One row fewer than before, 11 - 1 = 10: the one for the hand is gone.
        QCOMPARE(rows.size(), baseRows.size() + 10);
        QVERIFY(!bare.GetEntityPropertyByName(rows, QStringLiteral("left_or_right")));
    }

    void nestedDimensionIsNotEditedDirectly()
    {
        XWindowTypeEntity owner;
        auto* sub = new XSubWindowTypeEntity(owner.GetId(), QStringLiteral("inner"));
        auto inner = FramedWindow();
        inner->UpdatePostWtp();
        QString sepId;
        // Any separator will do here; the loop simply ends with the id of the last one.
        for (XPolylineSepEntity* sep : qobject_cast<XPolylineEntity*>(inner->GetSubByName(QStringLiteral("PL1")))->GetSepList())
            sepId = sep->GetId();
        // The sub window type frees its model, so the unique_ptr has to let go of it first, or the
        // model would be freed twice.
        sub->SetSubWindowTypeEntity(inner.release());
        owner.AppendSub(sub);
        XInfo info;
        // The separator belongs to the nested model, not to the owner. It is found all the same,
        // but the change is refused, because nested parameters are set through the owner's
        // formulas.
        owner.GetParamChangedValueByTexturesParam({{QStringLiteral("sepIdList"), QStringList{sepId}},
                                                   {QStringLiteral("value"), 600.0},
                                                   {QStringLiteral("inputValue"), 700.0}},
                                                  info);
        QVERIFY(!info.GetIsFunResult());
        QCOMPARE(info.GetInfo(), QStringLiteral("子模型参数不可以直接修改，需要通过父模型公式设置。"));
    }

    void seriesOwnsItsWindowTypes()
    {
        XSeriesEntity series(QStringLiteral("ent"), QStringLiteral("brand"), QStringLiteral("S60"));
        QCOMPARE(series.GetUnitPrice(), 600.0);
        QCOMPARE(series.GetEditPrivilegesTypeList(), QList<XPT_TYPE>{302});
        for (int i = 0; i < 3; ++i)
            series.AppendWindowType(new XWindowTypeEntity());
        // The one in the middle is kept, so the entry before it and the one after it are both
        // dropped by the new list.
        XWindowTypeEntity* kept = series.GetWindowTypeList().at(1);
        auto* fresh = new XWindowTypeEntity();
        // A new list that keeps one of the old window types: the others are freed, the kept one not.
        series.SetWindowTypeList({kept, fresh});
        QCOMPARE(series.GetWindowTypeList().size(), 2);
        // Both the kept and the new window type have to name the series; the two getters lead to
        // the same parent.
        QCOMPARE(kept->GetParentSeries(), &series);
        QCOMPARE(fresh->GetParentBySeries(), &series);

        std::unique_ptr<XSeriesEntity> copy(series.Clone());
        QCOMPARE(copy->GetId(), series.GetId());
        QCOMPARE(copy->GetWindowTypeList().size(), 2);
        QVERIFY(copy->GetWindowTypeList().first() != kept);
        // The cloned window types name the cloned series, so they do not depend on the source
        // staying alive.
        QCOMPARE(copy->GetWindowTypeList().first()->GetParentSeries(), copy.get());

        series.SetRemark(QStringLiteral("A"));
        series.SetUnitPrice(12.5);
        XInfo info;
        series.ToString(info);
        // The unit price ends the text, straight after the remark, and is written as 12.5 without
        // trailing zeros.
        QVERIFY2(info.GetInfo().endsWith(QLatin1Char('[') + XLanguage::Tr(46) + QStringLiteral("=A][") + XLanguage::Tr(867)
                                         + QStringLiteral("=12.5]")),
                 qPrintable(info.GetInfo()));
        // As long as no brand is set, its caption is left out completely instead of standing there
        // with an empty value.
        QVERIFY(!info.GetInfo().contains(XLanguage::Tr(131)));

        // With a brand the same part starts with it; the copy owns a clone of the brand, and a new
        // brand replaces (and frees) the one held.
        auto* brand = new XDoorWindowBrandEntity(QStringLiteral("ent"));
        brand->SetName(QStringLiteral("B"));
        series.SetDoorWindowBrandEntity(brand);
        series.SetDoorWindowBrandEntity(brand); // the same one again is kept, not freed
        XInfo branded;
        series.ToString(branded);
        QVERIFY2(branded.GetInfo().contains(QLatin1Char('[') + XLanguage::Tr(131) + QStringLiteral("=B][")
                                            + XLanguage::Tr(46) + QStringLiteral("=A][")),
                 qPrintable(branded.GetInfo()));
        std::unique_ptr<XSeriesEntity> brandedCopy(series.Clone());
        QVERIFY(brandedCopy->GetDoorWindowBrandEntity() != brand);
        QCOMPARE(brandedCopy->GetDoorWindowBrandEntity()->GetName(), QStringLiteral("B"));
        // From here on the pointer brand must not be used, since the series has freed that object.
        // The clone is not affected, as it holds a brand of its own.
        series.SetDoorWindowBrandEntity(new XDoorWindowBrandEntity());

        // A brand: caption 235, privilege 304, series count kept by its copy and shown by ToString.
        XDoorWindowBrandEntity plain(QStringLiteral("ent"));
        QCOMPARE(plain.GetEntityName(), 235);
        QCOMPARE(plain.GetEditPrivilegesTypeList(), QList<XPT_TYPE>{304});
        QCOMPARE(plain.GetEnterpriseId(), QStringLiteral("ent"));
        QCOMPARE(XDoorWindowBrandEntity().GetEnterpriseId(), qav::core::NULL_STRING);
        XInfo brandText;
        plain.ToString(brandText);
        // The series count ends the text and is written even when it is 0.
        QVERIFY2(brandText.GetInfo().endsWith(QLatin1Char('[') + XLanguage::Tr(1018) + QStringLiteral("=0]")),
                 qPrintable(brandText.GetInfo()));
        plain.SetSeriesCount(4);
        std::unique_ptr<XDoorWindowBrandEntity> brandCopy(plain.Clone());
        QCOMPARE(brandCopy->GetSeriesCount(), 4);
        QCOMPARE(brandCopy->GetEntityName(), 235);

        // A window type holds its own series record, copied with it.
        XWindowTypeEntity wt;
        wt.SetSeriesEntity(new XSeriesEntity(QStringLiteral("ent"), QStringLiteral("b"), QStringLiteral("S")));
        std::unique_ptr<XWindowTypeEntity> wtCopy(wt.Clone());
        // The pointers must differ: each window type frees its own series record, so a shared one
        // would be freed twice.
        QVERIFY(wtCopy->GetSeriesEntity() && wtCopy->GetSeriesEntity() != wt.GetSeriesEntity());
        QCOMPARE(wtCopy->GetSeriesEntity()->GetName(), QStringLiteral("S"));
    }

    void repeatSelectionCopyIsANewRecord()
    {
        XRepeatMaterialSelectEntity choice(QStringLiteral("dw"), QStringLiteral("pm"));
        // The source gets state 2 so that the 0 of the copy shows a reset. This Clone also gives a
        // new id, unlike that of a window type, which keeps it.
        choice.SetEntityState(2);
        std::unique_ptr<XRepeatMaterialSelectEntity> copy(choice.Clone());
        QCOMPARE(copy->GetDoorWindowId(), QStringLiteral("dw"));
        QCOMPARE(copy->GetProjectMaterialId(), QStringLiteral("pm"));
        QVERIFY(copy->GetId() != choice.GetId());
        QCOMPARE(copy->GetEntityState(), 0);
        QCOMPARE(XRepeatMaterialSelectEntity().GetProjectMaterialId(), NULL_STRING);
    }

    // door/window > top model > sub window type > middle model > sub window type > inner model
    void nestedParentChain()
    {
        // Project and enterprise are locals, so the door/window only refers to them. Being
        // declared before it, they are destroyed after it.
        qav::entity::customer::XProjectEntity project;
        qav::entity::customer::XEnterpriseEntity enterprise;
        XDoorWindowEntity dw;
        dw.SetProjectEntity(&project);
        dw.SetEnterpriseEntity(&enterprise);
        auto* top = new XWindowTypeEntity();
        dw.SetWindowTypeEntity(top);
        auto* outerSub = new XSubWindowTypeEntity(top->GetId(), QStringLiteral("mid"));
        auto* middle = new XWindowTypeEntity();
        outerSub->SetSubWindowTypeEntity(middle);
        top->AppendSub(outerSub);
        auto* innerSub = new XSubWindowTypeEntity(middle->GetId(), QStringLiteral("in"));
        auto* inner = new XWindowTypeEntity();
        innerSub->SetSubWindowTypeEntity(inner);
        middle->AppendSub(innerSub);

        // The way up passes through both sub window types and ends at the outermost model, not at
        // the middle one.
        QCOMPARE(inner->GetParentByWindowType(), top);
        QCOMPARE(inner->GetParentByDoorWindow(), &dw);
        QCOMPARE(inner->GetParentByProject(), &project);
        QCOMPARE(inner->GetParentByEnterprise(), &enterprise);
        // A model that is not nested is its own topmost window type.
        QCOMPARE(top->GetParentByWindowType(), top);

        // The middle sub window type loses its owner: the chain breaks with a log line.
        qav::test::XStatementCounter log;
        // Only the link upwards is cleared; the sub window type stays in the middle model's list.
        innerSub->SetWindowTypeEntity(nullptr);
        QVERIFY(!inner->GetParentByWindowType());
        QVERIFY(!inner->GetParentByDoorWindow());
        QVERIFY(log.GetLogLines().join(QLatin1Char('\n')).contains(QStringLiteral("子模型父对象未设置")));
        // Joins the chain again, so the checks below start from a complete structure.
        innerSub->SetWindowTypeEntity(middle);

        // The model of a semi-finished good reaches the same parents through the good.
        auto* good = new qav::entity::produce::XSemiFinishedEntity(QStringLiteral("t"), top->GetId(), QStringLiteral("扇"));
        auto* goodModel = new XWindowTypeEntity();
        good->SetWindowTypeEntity(goodModel);
        top->AppendSemiFinished(good);
        QCOMPARE(goodModel->GetParentByWindowType(), top);
        QCOMPARE(goodModel->GetParentByProject(), &project);
        QCOMPARE(goodModel->GetParentByEnterprise(), &enterprise);
        // With its owner cleared, the good leads nowhere, and its model loses the window type and
        // the project at once.
        good->SetOwnerWindowType(nullptr);
        QVERIFY(!goodModel->GetParentByWindowType() && !goodModel->GetParentByProject());
        QVERIFY(log.GetLogLines().join(QLatin1Char('\n')).contains(QStringLiteral("半成品父对象未设置")));

        // A new window type for the instance frees the old one.
        QPointer<XWindowTypeEntity> old(top);
        auto* replacement = new XWindowTypeEntity();
        dw.SetWindowTypeEntity(replacement);
        QVERIFY(old.isNull());
        QCOMPARE(replacement->GetDoorWindowEntity(), &dw);
    }

    void animationFrameRateIsClamped()
    {
        XWindowTypeEntity wt;
        QCOMPARE(wt.GetAnimationFunctionTool()->GetFrame(), 30);
        QCOMPARE(wt.GetAnimationFunctionTool()->GetWindowTypeEntity(), &wt);
        // Values below 1 become 1 and values above 120 become 120; the limits themselves are kept.
        for (const auto& [given, kept] : {std::pair<int, int>{0, 1}, {-5, 1}, {500, 120}, {120, 120}, {1, 1}}) {
            XAnimationFunctionTool tool(&wt, given);
            QCOMPARE(tool.GetFrame(), kept);
        }
        std::unique_ptr<XWindowTypeEntity> copy(wt.Clone());
        // The clone has a tool that works on the clone. A tool still pointing to the source would
        // animate the wrong model.
        QCOMPARE(copy->GetAnimationFunctionTool()->GetWindowTypeEntity(), copy.get());
    }

    // A good of the top model counts 1, a good of a nested model the sub window type's amount.
    void semiFinishedGoodsWithAmounts()
    {
        using qav::entity::produce::XSemiFinishedEntity;
        XWindowTypeEntity top;
        auto* frame = new XSemiFinishedEntity(QStringLiteral("t"), top.GetId(), QStringLiteral("frame"));
        top.AppendSemiFinished(frame);
        auto* sub = new XSubWindowTypeEntity(top.GetId(), QStringLiteral("inner"));
        sub->SetAmound(3);
        auto* inner = new XWindowTypeEntity();
        auto* sash = new XSemiFinishedEntity(QStringLiteral("t"), inner->GetId(), QStringLiteral("sash"));
        inner->AppendSemiFinished(sash);
        // A good with a different first argument, so the search for "t" has one to leave out.
        inner->AppendSemiFinished(new XSemiFinishedEntity(QStringLiteral("other"), inner->GetId(), QStringLiteral("x")));
        sub->SetSubWindowTypeEntity(inner);
        top.AppendSub(sub);

        QVector<XSemiFinishedEntity*> goods;
        top.GetSemiFinishedListByRecursion(goods, QStringLiteral("t"));
        // The top model's goods come first and those of the nested model after them; the good made
        // with "other" is missing.
        QCOMPARE(goods, (QVector<XSemiFinishedEntity*>{frame, sash}));
        QCOMPARE(frame->GetAmound(), 1.0);
        // The nested model is used three times, so its single sash is needed three times.
        QCOMPARE(sash->GetAmound(), 3.0);
        QCOMPARE(sash->GetOwnerWindowType(), inner);

        // A new list that keeps a good must not free it; a copy holds its own goods.
        auto* extra = new XSemiFinishedEntity(QStringLiteral("t"), top.GetId(), QStringLiteral("extra"));
        top.SetSemiFinishedList({frame, extra});
        QCOMPARE(top.GetSemiFinishedCount(), 2);
        QCOMPARE(frame->GetName(), QStringLiteral("frame"));
        std::unique_ptr<XWindowTypeEntity> copy(top.Clone());
        QVERIFY(copy->GetSemiFinishedList().first() != frame);
        QCOMPARE(copy->GetSemiFinishedList().first()->GetOwnerWindowType(), copy.get());
        XInfo info;
        // An id that no good has is refused with a message and changes nothing.
        QVERIFY(!top.DelSemiFinished(QStringLiteral("none"), info));
        QCOMPARE(info.GetInfo(), XLanguage::Tr(10064));
        QVERIFY(top.DelSemiFinished(extra->GetId(), info));
        // The deletion only marks the good, so its pointer can still be read here.
        QVERIFY(extra->GetIsDelEntityState());
    }

    // Deleting by id only marks: an outline's materials become hand-placed, a separator of an
    // outline is answered by its outline, and an id already deleted or unknown marks nothing.
    void deletingByIdMarks()
    {
        XWindowTypeEntity wt;
        auto* outline = new XPolylineEntity(wt.GetId(), true, QStringLiteral("PL1"));
        auto* other = new XPolylineEntity(wt.GetId(), true, QStringLiteral("PL2"));
        auto* sep = new XPolylineSepEntity(5, 0, 5, 10);
        // The separator reaches the model only inside its outline and is not in the sub list
        // itself, so deleting it by id has to look into the outlines.
        other->AppendSep(sep);
        auto* bar1 = new XLineMaterialEntity(wt.GetId(), QStringLiteral("mt"), QStringLiteral("b1"));
        auto* bar2 = new XLineMaterialEntity(wt.GetId(), QStringLiteral("mt"), QStringLiteral("b2"));
        auto* elsewhere = new XLineMaterialEntity(wt.GetId(), QStringLiteral("mt"), QStringLiteral("b3"));
        bar1->SetPolylineId(outline->GetId());
        bar2->SetPolylineId(outline->GetId());
        elsewhere->SetPolylineId(other->GetId());
        wt.AppendSubByList({outline, other, bar1, bar2, elsewhere});

        // The result lists what this call has marked. The two bars are not in it: they lose their
        // outline but are not deleted.
        QCOMPARE(wt.DelSubEntityByIdList({QVariant(outline->GetId())}), (QVector<XBaseEntity*>{outline}));
        QVERIFY(outline->GetIsDelEntityState() && !bar1->GetIsDelEntityState());
        QCOMPARE(bar1->GetPolylineId(), NULL_STRING);
        QCOMPARE(bar2->GetPolylineId(), NULL_STRING);
        // A bar on another outline keeps its link, so only materials naming the deleted outline
        // are touched.
        QCOMPARE(elsewhere->GetPolylineId(), other->GetId());
        QCOMPARE(wt.GetSubList(false, true).size(), 5); // nothing leaves the list

        // Both ids are passed over without an error, one because it is already marked and the
        // other because nothing has it.
        QVERIFY(wt.DelSubEntityByIdList({QVariant(outline->GetId()), QVariant(QStringLiteral("none"))}).isEmpty());
        // The entry returned is the separator itself; the outline it sits in stays alive.
        QCOMPARE(wt.DelSubEntityByIdList({QVariant(sep->GetId())}), (QVector<XBaseEntity*>{sep}));
        QVERIFY(sep->GetIsDelEntityState());
        QVERIFY(!other->GetIsDelEntityState());

        // Forgetting a pointer hands the entity back without freeing it.
        wt.DelSubByList(elsewhere);
        wt.DelSubByList(nullptr);
        QCOMPARE(wt.GetSubList(false, true).size(), 4);
        // Only the list entry is gone; the entity still names its former model.
        QCOMPARE(elsewhere->GetWindowTypeEntity(), &wt);
        // The model no longer holds this entity and will not free it, so the test has to.
        delete elsewhere;
    }

    // Reducing a model to one good keeps the sub window types (reduced too) and that good's
    // materials, in order, and frees the rest.
    void reducingToOneGood()
    {
        XWindowTypeEntity wt;
        // QPointers watch the entities that are to be freed, since they turn null on deletion.
        // Those that must survive are held by plain pointers.
        QPointer<XPolylineEntity> outline(new XPolylineEntity(wt.GetId(), true, QStringLiteral("PL1")));
        auto* mine = new XLineMaterialEntity(wt.GetId(), QStringLiteral("mt"), QStringLiteral("a"));
        mine->SetSemiFinishedId(QStringLiteral("sfA"));
        QPointer<XLineMaterialEntity> theirs(new XLineMaterialEntity(wt.GetId(), QStringLiteral("mt"), QStringLiteral("b")));
        theirs->SetSemiFinishedId(QStringLiteral("sfB"));
        auto* sub = new XSubWindowTypeEntity(wt.GetId(), QStringLiteral("inner"));
        auto* model = new XWindowTypeEntity();
        auto* nestedMine = new XLineMaterialEntity(model->GetId(), QStringLiteral("mt"), QStringLiteral("c"));
        nestedMine->SetSemiFinishedId(QStringLiteral("sfA"));
        QPointer<XStraightLineEntity> nestedLine(new XStraightLineEntity(model->GetId(), {}, QVector3D(1, 0, 0)));
        model->AppendSubByList({nestedLine.data(), nestedMine});
        sub->SetSubWindowTypeEntity(model);
        // The kept entries stand between and behind the ones to be dropped, so the result also
        // shows that their order does not change.
        wt.AppendSubByList({outline.data(), sub, theirs.data(), mine});
        QVERIFY(wt.IsSemiFinishAppointMaterial(QStringLiteral("sfB")));

        // The sub window type names no good itself and is kept all the same; its model is then
        // reduced by the same id, which drops the straight line there.
        wt.DelSubByNotSemiFinished(QStringLiteral("sfA"));
        QCOMPARE(wt.GetSubList(false, true), (QVector<XBaseEntity*>{sub, mine}));
        QCOMPARE(model->GetSubList(false, true), (QVector<XBaseEntity*>{nestedMine}));
        QVERIFY(outline.isNull() && theirs.isNull() && nestedLine.isNull());
        // The question is answered from the materials present, and the only one for sfB has just
        // been freed.
        QVERIFY(!wt.IsSemiFinishAppointMaterial(QStringLiteral("sfB")));
    }

    void namedAndClassQueries()
    {
        XWindowTypeEntity wt;
        QList<XOpenglBaseEntity*> made;
        // The name "a" stands at positions 0, 1 and 3; "b" and "x" occur once.
        for (const char* name : {"a", "a", "b", "a", "x"}) {
            auto* line = new XStraightLineEntity(wt.GetId(), {}, QVector3D(3, 4, 0));
            line->SetName(QString::fromLatin1(name));
            made.append(line);
        }
        auto* bar = new XLineMaterialEntity(wt.GetId(), QStringLiteral("mt"), QStringLiteral("bar"));
        auto* outline = new XPolylineEntity(wt.GetId(), true, QStringLiteral("PL1"));
        auto* point = new XPolylinePointEntity(QVector2D(1, 2));
        outline->AppendPoint(point);
        made << bar << outline;
        for (XOpenglBaseEntity* e : made)
            wt.AppendSub(e);
        made.at(4)->SetEntityDel(); // "x"

        const QList<XBaseEntity*> repeated = wt.GetRepeatNameSubList();
        // Each bearer of a repeated name is listed, the first one included, in list order.
        QCOMPARE(repeated, (QList<XBaseEntity*>{made.at(0), made.at(1), made.at(3)}));
        QCOMPARE(wt.GetSubByMaterialList(), (QList<XOpenglBaseEntity*>{bar}));
        // One entity for each class, the first in list order: the first of the lines, then the bar
        // and the outline.
        QCOMPARE(wt.GetSubListByNonRepeatingClass(), (QList<XOpenglBaseEntity*>{made.at(0), bar, outline}));

        QVERIFY(!wt.ContainsSubById(nullptr));
        QVERIFY(wt.ContainsSubById(made.at(4))); // whatever its state
        // This line was never appended, so it is not contained, although it is of a class the
        // model does hold.
        XStraightLineEntity stranger;
        QVERIFY(!wt.ContainsSubById(&stranger));
        // The model's own id gives the model itself, and the next check shows that the search also
        // goes down to the points of an outline.
        QCOMPARE(wt.GetSubById(wt.GetId()), &wt);
        QCOMPARE(wt.GetSubById(point->GetId()), point);
    }

    void dottedNumberReads_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::addColumn<double>("value");
        QTest::newRow("sub property") << "L1.x" << true << 7.0;
        // A dotted name needs text on both sides of the dot; with either side empty the read
        // fails.
        QTest::newRow("dot first") << ".x" << false << -1.0;
        QTest::newRow("dot last") << "L1." << false << -1.0;
        QTest::newRow("no dot") << "L1" << false << -1.0;
        // L2 does have an x of 8, but a deleted sub-entity is not read.
        QTest::newRow("deleted sub") << "L2.x" << false << -1.0;
        QTest::newRow("unknown property") << "L1.nosuch" << false << -1.0;
        // The property exists but holds an id and not a number, so the read is refused instead of
        // giving 0.
        QTest::newRow("text property") << "L1.window_type_id" << false << -1.0;
    }
    void dottedNumberReads()
    {
        QFETCH(QString, name);
        QFETCH(bool, found);
        QFETCH(double, value);
        XWindowTypeEntity wt;
        // Stays -1 on a failed read, so the rows with -1 check that the output is not written.
        double read = -1;
        // Asked while the model still has no sub-entity, which has to be a plain refusal.
        QVERIFY(!wt.IsSubAnddoubleValByName(name, read));
        auto* l1 = new XStraightLineEntity(wt.GetId(), QVector3D(7, 0, 0), QVector3D(9, 0, 0));
        l1->SetName(QStringLiteral("L1"));
        auto* l2 = new XStraightLineEntity(wt.GetId(), QVector3D(8, 0, 0), QVector3D(9, 0, 0));
        l2->SetName(QStringLiteral("L2"));
        wt.AppendSubByList({l1, l2});
        l2->SetEntityDel();
        QCOMPARE(wt.IsSubAnddoubleValByName(name, read), found);
        QCOMPARE(read, value);
    }

    // door/window > top model > sub window type > nested model; the instance sits in a process
    // drawing of a batch and names its engineering job.
    void productionParents()
    {
        using namespace qav::entity::produce;
        // Declared before the batch and therefore destroyed after it; the door/window further down
        // only refers to this job.
        qav::entity::customer::XEngineeringEntity parentJob;
        XBatchEntity batch;
        auto* draw = new XProcessDrawEntity();
        batch.AppendProcessDraw(draw);
        auto* dw = new XDoorWindowEntity();
        draw->SetDoorWindowEntity(dw);
        QCOMPARE(dw->GetParentProcessDraw(), draw);

        auto* top = new XWindowTypeEntity();
        auto* sub = new XSubWindowTypeEntity(top->GetId(), QStringLiteral("inner"));
        auto* nested = new XWindowTypeEntity();
        sub->SetSubWindowTypeEntity(nested);
        top->AppendSub(sub);
        // The top model is not yet in a door/window, so the way up ends there and both answers are
        // null.
        QVERIFY(!nested->GetParentByEngineering());
        QVERIFY(!nested->GetParentByProcessDraw());
        // The nested model is already in place at this point, so the link to the door/window has
        // to be passed down to it.
        dw->SetWindowTypeEntity(top);

        for (XWindowTypeEntity* wt : {top, nested}) {
            QCOMPARE(wt->GetParentByDoorWindow(), dw);
            QCOMPARE(wt->GetParentByProcessDraw(), draw);
            QCOMPARE(wt->GetParentByBatch(), &batch);
            QCOMPARE(wt->GetDoorWindowEntity(), dw); // the link reached the nested model too
        }
        // The engineering job: the instance's parent, else its own, else the drawing's.
        QVERIFY(!nested->GetParentByEngineering());
        // The jobs are set from the lowest rank to the highest, so each step below has to win over
        // the one set before it.
        auto* drawJob = new qav::entity::customer::XEngineeringEntity();
        draw->SetParentEngineering(drawJob);
        QCOMPARE(nested->GetParentByEngineering(), drawJob);
        auto* heldJob = new qav::entity::customer::XEngineeringEntity();
        dw->SetEngineeringEntity(heldJob);
        QCOMPARE(nested->GetParentByEngineering(), heldJob);
        dw->SetParentEngineering(&parentJob);
        QCOMPARE(top->GetParentByEngineering(), &parentJob);
        QCOMPARE(nested->GetParentByEngineering(), &parentJob);
        // A window type on its own reaches nothing but itself.
        XWindowTypeEntity alone;
        QVERIFY(!alone.GetParentByBatch() && !alone.GetParentByProject() && !alone.GetParentByEnterprise());
        QCOMPARE(alone.GetParentByWindowType(), &alone);
        // The drawing only refers to this job, so the test frees it. The job held by the
        // door/window is left to its holder.
        delete drawJob;
    }

    // The base-point list only refers to entities; the picture is kept by copy.
    void basePointsAndPicture()
    {
        XWindowTypeEntity wt;
        XStraightLineEntity line;
        wt.SetMaterialOfSettingBasePointEntity(&line);
        wt.SetMaterialOfSettingBasePointEntity(&line);
        // Each call adds an entry, even for the same entity or for null, so three calls give three
        // entries. Readers of the list must be ready for both.
        wt.SetMaterialOfSettingBasePointEntity(nullptr);
        QCOMPARE(wt.GetMaterialOfSettingBasePointEntity().size(), 3);
        // Empties the list without freeing the line, which is a local of this test.
        wt.ClearMaterialOfSettingBasePointEntity();
        QVERIFY(wt.GetMaterialOfSettingBasePointEntity().isEmpty());

        QVERIFY(wt.GetSemiFinishedImage().isNull());
        QImage picture(4, 3, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        wt.SetSemiFinishedImage(picture);
        // The source picture is painted over afterwards. Red in the model then shows that it keeps
        // its own picture.
        picture.fill(Qt::blue);
        QCOMPARE(wt.GetSemiFinishedImage().pixelColor(0, 0), QColor(Qt::red));
        std::unique_ptr<XWindowTypeEntity> copy(wt.Clone());
        // The picture is not carried over to a clone.
        QVERIFY(copy->GetSemiFinishedImage().isNull());
    }

    // Pictures and videos live under the data root; an id that is not in UUID form gives no path.
    void pictureFolders()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        // This setting holds for the whole process and points into a temporary folder, so it has
        // to be cleared at the end of the test.
        XDataRoot::SetPath(root.path());
        XWindowTypeEntity wt;
        QCOMPARE(XWindowTypeEntity::GetDir(), root.path() + QStringLiteral("/windowTypeImage"));
        QCOMPARE(XWindowTypeEntity::GetAnimationVideoDir(), root.path() + QStringLiteral("/windowTypeAnimationVideo"));
        QCOMPARE(wt.GetPath(), XWindowTypeEntity::GetDir() + QLatin1Char('/') + wt.GetId() + QStringLiteral(".png"));
        QVERIFY(!wt.GetExists());
        QVERIFY(!QDir(XWindowTypeEntity::GetDir()).exists()); // asking creates no folder
        // Saving a picture does not create missing folders, so the folder has to be made first.
        QVERIFY(QDir().mkpath(XWindowTypeEntity::GetDir()));
        QVERIFY(!XWindowTypeEntity::GetDefImage().isNull());
        QVERIFY(XWindowTypeEntity::GetDefImage().save(wt.GetPath()));
        QVERIFY(wt.GetExists());

        // None of these has the form of a UUID: one contains path parts, one is too short and one
        // is empty. An empty path also means that no file is reported as existing.
        for (const QString& id : {QStringLiteral("../../etc/passwd"), QStringLiteral("abc"), QString()}) {
            wt.SetId(id);
            QVERIFY2(wt.GetPath().isEmpty(), qPrintable(id));
            QVERIFY(!wt.GetExists());
        }
        XDataRoot::SetPath(QString());
    }

    void jsonForm()
    {
        auto wt = FramedWindow();
        wt->AppendSub(new XWindowTypeParamEntity(wt->GetId(), QStringLiteral("W"), 1, QString()));
        const QJsonObject json = wt->ToJsonObject({});
        // The parameter is not counted among the sub-entities; it appears in paramList below.
        QCOMPARE(json.value(QStringLiteral("subList")).toArray().size(), 1);
        // The class name is written in full, with its namespaces.
        QCOMPARE(json.value(QStringLiteral("subList")).toArray().first().toObject().value(QStringLiteral("entityName")).toString(),
                 QStringLiteral("qav::entity::doorwindow::XPolylineEntity"));
        QCOMPARE(json.value(QStringLiteral("paramList")).toArray().size(), 1);
        QCOMPARE(json.value(QStringLiteral("code")).toString(), QStringLiteral("C1"));
    }
};

// Starts the tests with a core application only. The QImage checks work without a GUI application.
QTEST_GUILESS_MAIN(TestXWindowTypeEntity)
#include "tst_x_window_type_entity.moc"
