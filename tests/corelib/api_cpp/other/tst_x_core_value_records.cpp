// Core value records: constructors and the few members with behaviour.
#include "api_cpp/other/x_animation_function_paramter.h"
#include "api_cpp/other/x_catch_data.h"
#include "api_cpp/other/x_draw_histogram.h"
#include "api_cpp/other/x_expand_widget_struct.h"
#include "api_cpp/other/x_operation_point.h"
#include "api_cpp/other/x_plugin_command_type.h"
#include "api_cpp/other/x_privileges.h"
#include "api_cpp/other/x_replace.h"
#include "api_cpp/other/x_str_command_entity.h"
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTimer>
#include <QWidget>
#include <QtTest>

using namespace qav::core;

// Builds the core value records through their constructors and checks the fields and the few
// computed results. One check is table driven: replaceRules_data fills the rows and replaceRules
// runs once for each of them, while the other slots build their records inline. The slots share no
// state, so they can run alone or in another order. RunXCoreValueRecordsTests hands the class to
// QTest, and expandPanel needs the QApplication that main creates first.
class TestXCoreValueRecords : public QObject
{
    Q_OBJECT
private slots:
    // values and wheres hold the expected contents of the record; form only picks which call in
    // replaceRules builds it.
    void replaceRules_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("wheres");
        // The constructor drops an empty where, so wheres has no entry, whereas AppendWhere in
        // form 4 keeps one as a second, empty entry.
        QTest::newRow("one value, empty where") << 0 << QStringList{"n"} << QStringList{};
        QTest::newRow("one value and where") << 1 << QStringList{"n"} << QStringList{"o"};
        QTest::newRow("text lists") << 2 << QStringList{"a", "b"} << QStringList{"x", "y"};
        // The variants 1 and 2.5 are expected as the texts "1" and "2.5", and the null text keeps
        // its place, so wheres stays as long as values.
        QTest::newRow("variant lists") << 3 << QStringList{"1", "2.5"} << QStringList{"x", ""};
        QTest::newRow("append keeps an empty where") << 4 << QStringList{"n", "m"} << QStringList{"o", ""};
    }

    void replaceRules()
    {
        QFETCH(int, form);
        QFETCH(QStringList, values);
        QFETCH(QStringList, wheres);
        XReplace rule;
        switch (form) {
        case 0: rule = XReplace(QStringLiteral("c"), QStringLiteral("n"), QString()); break;
        case 1: rule = XReplace(QStringLiteral("c"), QStringLiteral("n"), QStringLiteral("o")); break;
        case 2: rule = XReplace(QStringLiteral("c"), QList<QString>{"a", "b"}, QList<QString>{"x", "y"}); break;
        case 3: rule = XReplace(QStringLiteral("c"), QList<QVariant>{1, 2.5}, QList<QVariant>{"x", QString()}); break;
        // Form 4 starts like form 1 and then adds one pair, which turns values into n, m and
        // wheres into o and an empty text.
        default:
            rule = XReplace(QStringLiteral("c"), QStringLiteral("n"), QStringLiteral("o"));
            rule.AppendWhere(QStringLiteral("m"), QString());
        }
        QCOMPARE(rule.column, QStringLiteral("c"));
        QCOMPARE(rule.values, values.toVector());
        QCOMPARE(rule.wheres, wheres.toVector());
    }

    void histogramSums()
    {
        // Series S holds 1.5 and 2.5, so its sum is 4.0. An unknown series, or a chart without
        // data, sums to 0.0.
        const X_DRAW_HISTOGRAM chart(QStringLiteral("t"), QStringLiteral("x"), QStringLiteral("y"),
                                     {{"S", {{"A", 1.5}, {"B", 2.5}}}}, {Qt::red});
        QCOMPARE(chart.CalculateSum(QStringLiteral("S")), 4.0);
        QCOMPARE(chart.CalculateSum(QStringLiteral("missing")), 0.0);
        QCOMPARE(X_DRAW_HISTOGRAM().CalculateSum(QStringLiteral("S")), 0.0);
    }

    void privilegesArgumentOrder()
    {
        // The integers are easy to swap unnoticed: the group title comes before the title, so 495
        // lands in groupTitle and 406 in title.
        const XPrivileges five(7, 495, 406, -1, 3);
        QCOMPARE(five.title, 406);
        QCOMPARE(five.groupTitle, 495);
        QVERIFY(!five.isParam);
        QCOMPARE(five.group, -1);
        QCOMPARE(five.index, 3);
        // With six arguments the bool moves to second place, and the group title (496) still
        // precedes the title (10).
        const XPrivileges six(8, true, 496, 10, 0, 1);
        QVERIFY(six.isParam);
        QCOMPARE(six.title, 10);
        QCOMPARE(six.groupTitle, 496);
    }

    void operationPointsAndCaptions()
    {
        // The default constructor sets flag, but a point made from a position alone clears it and
        // has an empty caption.
        QCOMPARE(XOperationPoint().flag, true);
        const XOperationPoint bare(QVector3D(1, 2, 3));
        QVERIFY(!bare.flag);
        QCOMPARE(bare.index, 0);
        QVERIFY(bare.info.GetIsEmpty());
        const XOperationPoint captioned(4, {231, QStringLiteral(" A")}, QVector3D(0, 1, 0));
        QVERIFY(captioned.flag);
        QCOMPARE(captioned.index, 4);
        // Comparing with Tr(231) instead of a fixed text keeps the check valid in whichever
        // language is set.
        QCOMPARE(captioned.info.GetInfo(), XLanguage::Tr(231) + QStringLiteral(" A"));
    }

    void recordDefaults()
    {
        const STR_COMMAND_ENTITY command(1, 4, QStringLiteral("NewProject"), QStringLiteral("NP"), 10179);
        QCOMPARE(command.formatContentType, 10179);
        QVERIFY(command.customCommand.isEmpty() && command.remark.isEmpty());
        const XCatchData caught;
        QVERIFY(!caught.isCatch);
        QCOMPARE(caught.extraValue, Q_INT64_C(0));
        const XPluginCommandType entry(10000001, QStringLiteral("P"), QStringLiteral("G"), QStringLiteral("T"),
                                       QImage(2, 2, QImage::Format_ARGB32));
        QVERIFY(entry.image2.isNull());
        QVERIFY(entry.text0.isEmpty());
        const X_ANIMATION_FUNCTION_PARAMTER animation(QStringLiteral("f_anim"), QStringLiteral("l0"), {"angle_z"},
                                                      {"90"}, "0", "1000", "0", "0", "0");
        // The formulas read back as text. The values expected for frameCount, isSubEntity and
        // endTime below are defaults, as no argument carries them.
        QCOMPARE(animation.startTimeFormula, QStringLiteral("0"));
        QCOMPARE(animation.baseZFormula, QStringLiteral("0"));
        QCOMPARE(animation.frameCount, 1);
        QVERIFY(animation.isSubEntity);
        QCOMPARE(animation.endTime, 1);
    }

    void expandPanel()
    {
        QWidget view;
        const XExpandWidgetStruct panel(2, &view);
        // The first argument is scaled by 1000: 2 becomes a display time of 2000.
        QCOMPARE(panel.displayTime, 2000);
        QCOMPARE(panel.duration, 300);
        QCOMPARE(panel.animation->duration(), 300);
        QCOMPARE(panel.animation->propertyName(), QByteArray("geometry"));
        QCOMPARE(panel.area->parentWidget(), &view);
        // The view is never shown, so isVisible would be false in any case; isHidden tells that
        // the area itself is hidden.
        QVERIFY(panel.area->isHidden());
        QCOMPARE(panel.timer->parent(), panel.area);
        QCOMPARE(panel.animation->targetObject(), panel.area);
    }
};

// Returns the result of qExec, which is 0 when all tests pass; main adds it to those of the other
// classes.
int RunXCoreValueRecordsTests(int argc, char** argv)
{
    TestXCoreValueRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_core_value_records.moc"
