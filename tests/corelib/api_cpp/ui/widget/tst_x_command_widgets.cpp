// Command action, animated chevron button, command tool button and tab widget.
#include "../x_ui_test_support.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_an_button.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_cpp/ui/widget/x_tool_button.h"
#include <QHoverEvent>
#include <QPainter>
#include <QTabBar>

using qav::test::ShowExposed;
using namespace qav::ui::custom;

namespace {
// Fills a 16 x 16 pixmap with a single colour, so whichever pixel is read back later identifies
// the icon.
QIcon SolidIcon(const QColor& color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return QIcon(pixmap);
}

// Asks for the same 16 x 16 size that SolidIcon draws, so the centre pixel comes back unscaled and
// can be compared exactly.
QColor IconColor(const QIcon& icon) { return icon.pixmap(16, 16).toImage().pixelColor(8, 8); }
} // namespace

// QTest runs each private slot as a test of its own. The slots build their own objects; the one
// thing they could leave behind for each other is the static tab height, which the last slot puts
// back.
class TestXCommandWidgets : public QObject
{
    Q_OBJECT

private slots:
    void actionCarriesItsCommand()
    {
        XAction caption(QStringLiteral("c"), nullptr);
        QCOMPARE(caption.GetHelpType(), 1);
        QVERIFY(caption.GetNeedList().isEmpty());
        QVERIFY(caption.GetParam().isEmpty());

        // The arguments are read back below as origin 2, command type 107, one need of 1 and a
        // first parameter pair. This form takes neither text nor parent.
        XAction request(2, 107, 1, QStringLiteral("curEntityId"), QStringLiteral("e1"));
        QCOMPARE(request.text(), QString());
        QCOMPARE(request.parent(), nullptr);
        QCOMPARE(request.GetCommandOrigin(), 2);
        QCOMPARE(request.GetCommandType(), 107);
        QCOMPARE(request.GetNeedList(), (QList<qav::core::XCommandNeedType>{1}));
        QCOMPARE(request.GetStrValue(QStringLiteral("curEntityId")), QStringLiteral("e1"));

        request.AddNeed(1); // no duplicate test
        QCOMPARE(request.GetNeedList(), (QList<qav::core::XCommandNeedType>{1, 1}));
        // Membership is what counts here: the doubled 1 still answers true, and 2, which was never
        // added, answers false.
        QVERIFY(request.GetIsNeed(1));
        QVERIFY(!request.GetIsNeed(2));

        // Merging overwrites a key that is already there (e1 becomes e2) and adds the new one,
        // leaving two entries.
        request.AppendParamMap({{QStringLiteral("curEntityId"), QStringLiteral("e2")}, {QStringLiteral("type_id"), 7}});
        QCOMPARE(request.GetConstParam(), (QMap<QString, QVariant>{{QStringLiteral("curEntityId"), QStringLiteral("e2")},
                                                                   {QStringLiteral("type_id"), 7}}));
        // The preset text shows that a failed lookup leaves the output argument alone. GetStrValue
        // gives an empty string for an absent key, so only GetParamValue can tell absent from
        // empty.
        QVariant value(QStringLiteral("untouched"));
        QVERIFY(!request.GetParamValue(QStringLiteral("absent"), value));
        QCOMPARE(value, QVariant(QStringLiteral("untouched")));
        QCOMPARE(request.GetStrValue(QStringLiteral("absent")), QString());
        QVERIFY(request.GetParamValue(QStringLiteral("type_id"), value));
        QCOMPARE(value, QVariant(7));
        // Unlike AppendParamMap, this replaces the whole map: both earlier keys are gone.
        request.SetParamMap({{QStringLiteral("x"), 1}});
        QCOMPARE(request.GetParam().keys(), QStringList{QStringLiteral("x")});
    }

    void checkedIconFollowsTheToggleOfACheckableAction()
    {
        // The first icon is for the unchecked state, the second for the checked one. setCheckable
        // has to precede setChecked, because QAction emits no toggled signal while it is not
        // checkable.
        XAction twoIcons(SolidIcon(Qt::red), SolidIcon(Qt::blue), QStringLiteral("t"), 1, 3, nullptr);
        twoIcons.setCheckable(true);
        twoIcons.setChecked(true);
        QCOMPARE(IconColor(twoIcons.icon()), QColor(Qt::blue));
        twoIcons.setChecked(false);
        QCOMPARE(IconColor(twoIcons.icon()), QColor(Qt::red));

        XAction plain(SolidIcon(Qt::red), QStringLiteral("p"), 1, 3, nullptr);
        plain.SetCheckedTrueIcon(SolidIcon(Qt::blue));
        plain.toggle(); // not checkable: nothing toggles, the icon stays
        QCOMPARE(IconColor(plain.icon()), QColor(Qt::red));
    }

    void anButtonFlipsOnLeftPressAndLightensOnHover()
    {
        XAnButton button(QColor(250, 10, 10), nullptr);
        button.resize(40, 40);
        button.SetAnState(1);
        QSignalSpy began(&button, &XAnButton::BeginAn);
        QSignalSpy clicked(&button, &QPushButton::clicked);
        QVERIFY(ShowExposed(&button));

        // 40 x 40: "<<" starts its left chevron at (5, 20), ">>" has the tip of its left one at (15, 20).
        auto pixel = [&button](int x, int y) { return button.grab().toImage().pixelColor(x, y); };
        // State 1 draws ">>" and state 0 "<<", so one pixel at mid-height tells them apart. Each
        // grab renders the button afresh, so no repaint has to be awaited.
        QCOMPARE(pixel(15, 20), QColor(250, 10, 10));
        QVERIFY(pixel(5, 20) != QColor(250, 10, 10));

        QTest::mouseClick(&button, Qt::RightButton, {}, QPoint(20, 20));
        QCOMPARE(began.count(), 0);
        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(began.count(), 1);
        // The signal carries the state before the flip: 1 is reported while the button already
        // stands at 0. The second click below reports 0 and ends at 1.
        QCOMPARE(began.at(0).at(0).toInt(), 1);
        QCOMPARE(button.GetAnState(), 0);
        // A full left click does not emit the usual clicked signal, so users of this button must
        // connect to BeginAn.
        QCOMPARE(clicked.count(), 0);
        QCOMPARE(pixel(5, 20), QColor(250, 10, 10));

        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(&button, &enter);
        QCOMPARE(button.GetIconState(), 1);
        // Hovering adds 20 to each channel, capped at 255: 250 becomes 255 and 10 becomes 30.
        QCOMPARE(pixel(5, 20), QColor(255, 30, 30));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(&button, &leave);
        QCOMPARE(pixel(5, 20), QColor(250, 10, 10));

        QTest::mouseClick(&button, Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(began.at(1).at(0).toInt(), 0);
        QCOMPARE(button.GetAnState(), 1);
    }

    void toolButtonBuildsItsActionByNeedType()
    {
        XToolButton plain(QIcon(), QStringLiteral("p"), 11, 5, nullptr);
        QVERIFY(!plain.GetDefaultAction()->isCheckable());
        QCOMPARE(plain.GetDefaultAction()->GetCommandOrigin(), 1);
        QCOMPARE(plain.GetCommandType(), 11);
        // A button built without a need does not count as having need 0.
        QVERIFY(!plain.GetIsNeed(0));
        // The button is the action's parent, so the action is deleted along with it.
        QCOMPARE(plain.GetDefaultAction()->parent(), &plain);
        QVERIFY(plain.autoRaise());

        // Need 0 makes the action checkable, and it starts checked unless false is passed, as in
        // the next button.
        XToolButton toggleOn(QIcon(), QStringLiteral("t"), 12, 5, 0, nullptr);
        QVERIFY(toggleOn.GetDefaultAction()->isCheckable());
        QVERIFY(toggleOn.isChecked());
        XToolButton toggleOff(QIcon(), QStringLiteral("t"), 12, 5, 0, false, nullptr);
        QVERIFY(toggleOff.isCheckable());
        QVERIFY(!toggleOff.isChecked());
        QVERIFY(toggleOff.GetIsNeed(0));
        QVERIFY(!toggleOff.GetIsNeed(2));
        // With need 2 the action stays uncheckable, even though true is passed for the initial
        // state.
        XToolButton needsEntity(QIcon(), QStringLiteral("n"), 13, 5, 2, true, nullptr);
        QVERIFY(!needsEntity.isCheckable());
        QVERIFY(needsEntity.GetIsNeed(2));

        XToolButton twoIcons(SolidIcon(Qt::red), SolidIcon(Qt::blue), QStringLiteral("i"), 14, 5, 0, false, nullptr);
        QTest::mouseClick(&twoIcons, Qt::LeftButton);
        QVERIFY(twoIcons.isChecked());
        QCOMPARE(IconColor(twoIcons.icon()), QColor(Qt::blue));

        QSignalSpy help(&plain, &XToolButton::SendHelpType);
        // Every hover move sends the help type, 5 here, without suppressing repeats, so receivers
        // must cope with a stream of equal values.
        QHoverEvent move(QEvent::HoverMove, QPointF(3, 3), QPointF(2, 2));
        QApplication::sendEvent(&plain, &move);
        QApplication::sendEvent(&plain, &move);
        QCOMPARE(help.count(), 2);
        QCOMPARE(help.at(0).at(0).toInt(), 5);
    }

    void tabWidgetTakesTheHeightSetBeforeItIsBuilt()
    {
        // The height is static and shared by all tab widgets. No check stands between changing and
        // restoring it, since a failing QVERIFY or QCOMPARE returns at once and would leave 50
        // behind.
        const int saved = XTabWidget::TAB_HEIGHT;
        XTabWidget::TAB_HEIGHT = 50;
        XTabWidget tabs;
        XTabWidget::TAB_HEIGHT = saved; // later changes do not reach an existing widget
        tabs.addTab(new QWidget, QStringLiteral("a"));
        tabs.resize(400, 300);
        QVERIFY(ShowExposed(&tabs));
        QCOMPARE(tabs.styleSheet(), QStringLiteral("QTabBar::tab{height:50px;}"));
        QCOMPARE(tabs.tabBar()->tabRect(0).height(), 50);
        // The client area is the widget less the tab bar: 300 - 50 = 250 high, at the full width
        // of 400.
        QCOMPARE(tabs.GetClientSize(), QSize(400, 250));

        tabs.AppendParam(QStringLiteral("k"), 1);
        tabs.AppendParam(QStringLiteral("k"), 2);
        QCOMPARE(tabs.GetParamMap(), (QMap<QString, QVariant>{{QStringLiteral("k"), 2}}));
    }
};

// Needs a QApplication to exist already, as the slots create widgets. The result is 0 when all
// tests pass.
int RunXCommandWidgetsTests(int argc, char** argv)
{
    TestXCommandWidgets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_command_widgets.moc"
