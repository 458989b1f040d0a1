// Property value editors: boolean, colour, font and point, with dialogs answered through the hook.
#include "../x_ui_test_support.h"
#include "api_cpp/ui/widget/x_bool_edit_widget.h"
#include "api_cpp/ui/widget/x_color_edit_widget.h"
#include "api_cpp/ui/widget/x_font_edit_widget.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_point_edit_widget.h"
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using qav::core::XInfo;
using qav::ui::custom::XBoolEditWidget;
using qav::ui::custom::XColorEditWidget;
using qav::ui::custom::XFontEditWidget;
using qav::ui::custom::XModalHook;
using qav::ui::custom::XPointEditWidget;

// Each slot builds an editor on the stack, drives it through setters or simulated mouse and key
// input, and compares widget state with the number of signals a QSignalSpy has recorded. Where a
// click would open a dialog, an XModalHook::Scope in the same slot supplies the answer, so nothing
// waits for a user. The counts add up within a slot, so a step put in the middle shifts the
// numbers expected after it.
class TestXValueEditors : public QObject
{
    Q_OBJECT
private slots:
    void colourButtonIsStyledWithTheColour()
    {
        // With an empty title no label is built, so the button is the only layout item. The alpha
        // of 4 shows up as the fourth rgba number, on the 0 to 255 scale.
        XColorEditWidget editor(QString(), QColor(1, 2, 3, 4), false);
        QVERIFY(!editor.GetTitleLabel());
        QCOMPARE(editor.layout()->count(), 1);
        QCOMPARE(editor.GetButton()->styleSheet(),
                 QStringLiteral("font-size: 15px;border:1px solid;padding:2px 4px;background-color:rgba(1,2,3,4);"));
        QCOMPARE(editor.GetButton()->width(), 30);
        QSignalSpy changed(&editor, &XColorEditWidget::Changed);
        // Comparing addresses proves that the setter returns the editor itself, so calls can be
        // chained. The style sheet is replaced and not extended: the font-size entry of the
        // constructor is gone afterwards.
        QCOMPARE(&editor.SetColor(QColor(255, 0, 0)), &editor);
        QCOMPARE(editor.GetButton()->styleSheet(),
                 QStringLiteral("border:1px solid;padding:2px 4px;background-color:rgba(255,0,0,255);"));
        QCOMPARE(editor.GetColor(), QColor(255, 0, 0));
        // A colour set by the program raises no Changed; in the next test a dialog answer does.
        QCOMPARE(changed.count(), 0);
        XColorEditWidget titled(QStringLiteral("Fill"), Qt::blue, false);
        QCOMPARE(titled.GetTitleLabel()->text(), QStringLiteral("Fill"));
    }

    void clickTellsTheArgbCodeAndEditsOnlyWhenEditable()
    {
        XColorEditWidget editor(QStringLiteral("Fill"), QColor(255, 0, 0), true);
        QStringList infos;
        connect(&editor, &XColorEditWidget::SendInfo, &editor, [&infos](XInfo& info) { infos << info.GetInfo(); });
        QSignalSpy changed(&editor, &XColorEditWidget::Changed);
        QList<XModalHook::Request> asked;
        QColor answer(10, 20, 30, 40);
        // The hook captures answer by reference, so assigning to answer later decides what the
        // next click gets. It is declared after the variables it uses and is therefore destroyed
        // before them.
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            asked << request;
            return QVariant(answer);
        });

        editor.SetIsEdit(false);
        QCOMPARE(editor.GetButton()->text(), QString());
        QTest::mouseClick(editor.GetButton(), Qt::LeftButton);
        // Alpha comes first in the code: opaque red is ff, then ff0000.
        QCOMPARE(infos, QStringList{QStringLiteral("ARGB色号:#ffff0000")});
        QCOMPARE(asked.size(), 0);
        QCOMPARE(changed.count(), 0);

        editor.SetIsEdit(true);
        QCOMPARE(editor.GetButton()->text(), QStringLiteral("..."));
        QTest::mouseClick(editor.GetButton(), Qt::LeftButton);
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.at(0).kind, XModalHook::Kind::Color);
        // The dialog is asked to start from the colour the editor holds at the time of the click.
        QCOMPARE(asked.at(0).initial.value<QColor>(), QColor(255, 0, 0));
        QCOMPARE(asked.at(0).options, int(QColorDialog::ShowAlphaChannel));
        QCOMPARE(editor.GetColor(), QColor(10, 20, 30, 40));
        QCOMPARE(changed.count(), 1);
        QVERIFY(editor.GetButton()->styleSheet().endsWith(QStringLiteral("rgba(10,20,30,40);")));

        // An invalid QColor keeps the old colour and raises no Changed, yet the click still sends
        // the code: alpha 40 is 28 in hex, followed by 0a, 14 and 1e for 10, 20 and 30.
        answer = QColor(); // cancelled
        QTest::mouseClick(editor.GetButton(), Qt::LeftButton);
        QCOMPARE(editor.GetColor(), QColor(10, 20, 30, 40));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(infos.last(), QStringLiteral("ARGB色号:#280a141e"));

        answer = QColor(10, 20, 30, 40); // the colour already shown still counts as a change
        QTest::mouseClick(editor.GetButton(), Qt::LeftButton);
        QCOMPARE(changed.count(), 2);
        // Passing false does not bring a hidden button back: after true it stays hidden. isHidden
        // is asked because the editor is not shown here, and isVisible would be false in both
        // cases.
        editor.isHideBtn(false);
        QVERIFY(!editor.GetButton()->isHidden());
        editor.isHideBtn(true);
        editor.isHideBtn(false);
        QVERIFY(editor.GetButton()->isHidden());
    }

    void colourEditorForwardsMouseMoves()
    {
        XColorEditWidget editor(QStringLiteral("Fill"), Qt::red, false);
        // A second value under the same key replaces the first, so 6 remains.
        editor.AppendParam(QStringLiteral("id"), 5).AppendParam(QStringLiteral("id"), 6);
        QCOMPARE(editor.GetParamMap().value(QStringLiteral("id")), QVariant(6));
        // With mouse tracking on, a widget gets move events while no button is pressed, which is
        // the kind of move sent below.
        editor.SetMouseEvent(true);
        QVERIFY(editor.GetTitleLabel()->hasMouseTracking() && editor.GetButton()->hasMouseTracking());
        QSignalSpy moved(&editor, &XColorEditWidget::SendMouseMove);
        QMouseEvent move(QEvent::MouseMove, QPointF(7, 2), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(editor.GetTitleLabel(), &move);
        QVERIFY(moved.count() >= 1); // the editor also watches itself, where the move arrives again
        QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(7, 2));
    }

    void fontButtonNamesTheFont()
    {
        QFont arial(QStringLiteral("Arial"), 12);
        XFontEditWidget editor(QString(), arial);
        QCOMPARE(editor.GetButton()->text(), QStringLiteral("Arial(12)"));
        QCOMPARE(editor.GetButton()->font().family(), QStringLiteral("Arial"));
        // Only the family reaches the button's own font. Its size stays that of a plain
        // QPushButton, and the chosen size appears just in the text.
        QCOMPARE(editor.GetButton()->font().pointSizeF(), QPushButton().font().pointSizeF());
        QSignalSpy changed(&editor, &XFontEditWidget::Changed);
        QVariant answer; // cancelled
        XModalHook::Scope hook([&answer](const XModalHook::Request&) { return answer; });
        QTest::mouseClick(editor.GetButton(), Qt::LeftButton);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(editor.GetValue(), arial);
        answer = QFont(QStringLiteral("Liberation Serif"), 20);
        QTest::mouseClick(editor.GetButton(), Qt::LeftButton);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(editor.GetButton()->text(), QStringLiteral("Liberation Serif(20)"));
        QCOMPARE(editor.GetValue().pointSize(), 20);
        editor.SetIsEdit(false);
        QVERIFY(!editor.GetIsEdit());
    }

    void pointEditorTellsUserChangesFromTheProgram()
    {
        XPointEditWidget editor(10, 0, 2, 0.5, 12, 1);
        // The fifth argument is the starting x and the first the upper limit, so 12 becomes 10.
        QCOMPARE(editor.GetXDoubleValue(), 10.0); // clamped to the maximum
        QSignalSpy changed(&editor, &XPointEditWidget::Changed);
        QSignalSpy users(&editor, &XPointEditWidget::SendUsersChanged);
        // A setter raises Changed but not SendUsersChanged; typing into the spin box raises both.
        editor.SetYValue(2);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(users.count(), 0);
        editor.SetYValue(2); // unchanged: nothing
        QCOMPARE(changed.count(), 1);
        // Selecting the text first makes the typed 3 replace it, so one key press gives exactly
        // one change.
        editor.GetXSpinBox()->selectAll();
        QTest::keyClicks(editor.GetXSpinBox(), QStringLiteral("3"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(users.count(), 1);
        QCOMPARE(editor.GetXDoubleValue(), 3.0);
        editor.SetXValue(2.5);
        editor.SetYValue(-0.0);
        // Halves round upwards: 2.5 gives 3 and -2.5 gives -2, while -2.6 is past the half and
        // gives -3.
        QCOMPARE(editor.GetXIntValue(), 3);
        XPointEditWidget negative(10, -10, 2, 0.5, -2.5, 0);
        QCOMPARE(negative.GetXIntValue(), -2);
        negative.SetYValue(-2.6);
        QCOMPARE(negative.GetYIntValue(), -3);
    }

    void boolEditorReportsEveryChange()
    {
        XBoolEditWidget editor(QString(), true);
        QSignalSpy changed(&editor, &XBoolEditWidget::Changed);
        QVERIFY(editor.GetValue());
        editor.SetValue(false);
        // The click turns the box back on. Unlike the colour editor, this one also counts the
        // program's SetValue, so the total is two.
        editor.GetCheckBox()->click();
        QVERIFY(editor.GetValue());
        QCOMPARE(changed.count(), 2);
        editor.SetValue(true); // the same state: nothing
        QCOMPARE(changed.count(), 2);
    }
};

// Widgets need a QApplication, so the caller must have created one. The result is not zero when a
// test failed.
int RunXValueEditorsTests(int argc, char** argv)
{
    TestXValueEditors test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_value_editors.moc"
