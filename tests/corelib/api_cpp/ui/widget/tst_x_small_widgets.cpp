// Small widgets: colour swatch, data check box and radio button, dividing line, message box,
// number, string, selection and vector editors, editable label.
#include "../x_ui_test_support.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/widget/x_check_box.h"
#include "api_cpp/ui/widget/x_color_frame.h"
#include "api_cpp/ui/widget/x_dividing_line.h"
#include "api_cpp/ui/widget/x_edit_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_message_box.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_number_edit_widget.h"
#include "api_cpp/ui/widget/x_radio_button.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include "api_cpp/ui/widget/x_sub_select_widget.h"
#include "api_cpp/ui/widget/x_vector_widget.h"
#include "x_line_edit_entry.h"
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QVector2D>
#include <QVector3D>

using qav::test::ShowActive;
using namespace qav::ui::custom;

namespace {
// A missing key gives an invalid variant, told apart from a stored 0; a second value replaces the first.
template <typename Widget>
void CheckData(Widget& widget)
{
    // A failed check returns from CheckData alone, not from the test that called it, so the caller
    // runs on: after a failure with the check box the radio button is still examined.
    widget.SetData(QStringLiteral("zero"), 0);
    widget.SetData(QStringLiteral("id"), QStringLiteral("a"));
    widget.SetData(QStringLiteral("id"), QStringLiteral("b"));
    QVERIFY(!widget.GetData(QStringLiteral("missing")).isValid());
    QCOMPARE(widget.GetData(QStringLiteral("zero")), QVariant(0));
    QCOMPARE(widget.GetData(QStringLiteral("id")), QVariant(QStringLiteral("b")));
}
} // namespace

// Each private slot is a test that Qt Test runs with init before it and cleanup after it; a slot
// ending in _data fills the table for its namesake. Widgets are local to a test and die with it,
// so what can pass from one test to the next is process-wide state: the pointer position and
// XHistoryListWidget::FILE_OBJECT.
class TestXSmallWidgets : public QObject
{
    Q_OBJECT
private slots:
    // The pointer keeps its place between tests, so it is put at one fixed point first; a test
    // then never starts with the pointer where the last one left it.
    void init() { QCursor::setPos(1910, 1070); }
    // FILE_OBJECT is static and outlives the widgets; emptying it keeps entries made by one test's
    // fields out of the next test.
    void cleanup() { XHistoryListWidget::FILE_OBJECT = QJsonObject(); }

    void colourFrameKeepsOneBackgroundPart()
    {
        XColorFrame frame;
        QCOMPARE(frame.GetColor(), QColor(0, 0, 0, 255));
        frame.SetColor(QColor(255, 0, 0));
        // The second colour must take the place of the first. Appending would leave two
        // background-color parts in the sheet, and the comparison of the whole string below would
        // fail. The border parts stay in front untouched.
        frame.SetColor(QColor(10, 20, 30, 40));
        QCOMPARE(frame.styleSheet(), QStringLiteral("border-color: rgb(0, 0, 0);border-width: 1;border-style: ridge;"
                                                    "background-color: rgba(10, 20, 30, 40);"));
        QCOMPARE(frame.GetColor(), QColor(10, 20, 30, 40));
        // The colour is read back from the style sheet itself, so a sheet set from outside counts
        // too. The rgb form has no alpha, which then reads as 255.
        frame.setStyleSheet(QStringLiteral("margin: 2px;background-color: rgb(1, 2, 3);"));
        QCOMPARE(frame.GetColor(), QColor(1, 2, 3, 255));
        // Only the background part is rewritten: the margin stays, and the rgb form becomes rgba
        // with the alpha written out even though white is opaque.
        frame.SetColor(Qt::white);
        QCOMPARE(frame.styleSheet(), QStringLiteral("margin: 2px;background-color: rgba(255, 255, 255, 255);"));
        // Unreadable or absent parts fall back one by one: x gives red 0, 5 is green, the absent
        // blue is 0 and the absent alpha is 255.
        frame.setStyleSheet(QStringLiteral("background-color: rgba(x, 5)"));
        QCOMPARE(frame.GetColor(), QColor(0, 5, 0, 255));
    }

    void dataWidgetsGiveBackWhatTheyCarry()
    {
        XCheckBox box(QStringLiteral("Admin"), true);
        QVERIFY(box.isChecked());
        CheckData(box);
        XRadioButton radio(QStringLiteral("Oak"));
        CheckData(radio);
    }

    void dividingLineIsHorizontalOnlyForHLine()
    {
        // HLine is the one shape taken as given here; Box, which is no line at all, ends as VLine.
        // A caller passing some other shape should therefore not expect to get it back.
        QCOMPARE(XDividingLine(QFrame::HLine).frameShape(), QFrame::HLine);
        QCOMPARE(XDividingLine(QFrame::Box).frameShape(), QFrame::VLine);
        QCOMPARE(XDividingLine(QFrame::VLine).frameShadow(), QFrame::Sunken);
    }

    void messageBoxAnswersYesOnlyForTheConfirmButton_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("result");
        // The enum is cast because the column was declared as int, and both the streamed value and
        // QFETCH must use exactly the declared type.
        QTest::newRow("confirm") << "confirm" << int(QMessageBox::Yes);
        QTest::newRow("cancel") << "cancel" << int(QMessageBox::No);
        QTest::newRow("Escape") << "escape" << int(QMessageBox::No);
        QTest::newRow("close button") << "close" << int(QMessageBox::No);
    }
    void messageBoxAnswersYesOnlyForTheConfirmButton()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        XMessageBox box(QStringLiteral("Tips"), QStringLiteral("Delete?"), QStringLiteral("Do not ask again"), false);
        // The spy has to exist before Exec, since the clicks it counts happen inside that call.
        QSignalSpy checked(&box, &XMessageBox::SendChecked);
        // A modal box would wait for a user. The hook is handed the request instead and plays the
        // user on the box: two clicks on the check box, then the row's way of closing. It stays
        // installed until the Scope object goes at the end of the test, and the captured row value
        // outlives it.
        XModalHook::Scope hook([&how](const XModalHook::Request& request) {
            auto* shown = qobject_cast<XMessageBox*>(request.object);
            QTest::mouseClick(shown->GetCheckBox(), Qt::LeftButton);
            QTest::mouseClick(shown->GetCheckBox(), Qt::LeftButton);
            if (how == QLatin1String("confirm"))
                QTest::mouseClick(shown->GetYesButton(), Qt::LeftButton);
            else if (how == QLatin1String("cancel"))
                QTest::mouseClick(shown->GetNoButton(), Qt::LeftButton);
            else if (how == QLatin1String("escape"))
                QTest::keyClick(shown, Qt::Key_Escape);
            else
                shown->close();
            // The hook returns an invalid variant in each row, yet the rows expect different
            // results, so the answer comes from the box's own state and not from the hook.
            return QVariant();
        });
        QCOMPARE(XModalHook::Exec(&box), result);
        QCOMPARE(checked.count(), 2);
        // The box starts unchecked, so the first click reports true and the second false.
        QCOMPARE(checked.at(0).at(0).toBool(), true);
        QCOMPARE(checked.at(1).at(0).toBool(), false);
        QCOMPARE(box.GetYesButton()->text(), qav::core::XLanguage::Tr(15));
    }

    void messageBoxWithoutCheckBoxText()
    {
        XMessageBox box(QStringLiteral("Tips"), QStringLiteral("Go?"), QString(), true);
        // An empty check box text means no check box at all, both through the widget's own getter
        // and through QMessageBox, so callers must test for null. A default-constructed box has no
        // confirm button either.
        QVERIFY(!box.GetCheckBox());
        QVERIFY(!box.checkBox());
        XMessageBox bare;
        QVERIFY(!bare.GetYesButton() && !bare.GetCheckBox());
    }

    void numberEditorTellsUserChangesFromSetValue()
    {
        // The bounds come upper first, 99999 and then 0, followed by decimals, step and value.
        // With two decimals 12.345 is rounded to 12.35, and the stored value is the rounded one,
        // not just the text.
        XNumberEditWidget editor(QStringLiteral("Length"), 99999, 0, 2, 0.01, 12.345);
        QCOMPARE(editor.GetSpinBox()->text(), QStringLiteral("12.35"));
        QCOMPARE(editor.GetDoubleValue(), 12.35);
        QSignalSpy changed(&editor, &XNumberEditWidget::Changed);
        QSignalSpy users(&editor, &XNumberEditWidget::SendUsersChanged);
        editor.SetValue(3);
        // Setting the value it already holds is no change, so Changed stays at 1. SendUsersChanged
        // stays at 0 because both calls came from the program.
        editor.SetValue(3);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(users.count(), 0);
        // Selecting everything makes the 7 replace the old text; without it the key would be
        // inserted into the digits already there. The single key raises both signals, Changed from
        // 1 to 2 and SendUsersChanged from 0 to 1.
        editor.GetSpinBox()->selectAll();
        QTest::keyClicks(editor.GetSpinBox(), QStringLiteral("7"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(users.count(), 1);
        XNumberEditWidget untitled(10, -10, 1, 0.5, 2.5);
        QVERIFY(!untitled.GetTitleLabel());
        // Halves round away from zero: 2.5 gives 3 and, below, -2.5 gives -3. A plain cast to int
        // would give 2 and -2.
        QCOMPARE(untitled.GetIntValue(), 3);
        untitled.SetValue(-2.5);
        QCOMPARE(untitled.GetIntValue(), -3);
    }

    void stringEditorCommitsAndRelaysEveryChange()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The initial value is an int variant, and that type matters later: text typed into the
        // field is reported as the number 42, not as a string.
        auto* editor = new XStringEditWidget(QString(), QStringLiteral("count"), QVariant(0), 0, 100, &window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(editor);
        layout->addWidget(other);
        // Keyboard focus works only in an active window, so the window must be active before the
        // setFocus and key calls below.
        QVERIFY(ShowActive(&window));
        // An empty title still creates the label here, unlike the number editor, whose constructor
        // without a title leaves it null.
        QCOMPARE(editor->GetTitleLabel()->text(), QString());
        QCOMPARE(editor->GetPropertyName(), QStringLiteral("count"));
        QSignalSpy changed(editor, &XStringEditWidget::Changed);
        QSignalSpy edited(editor, &XStringEditWidget::SendTextEdited);
        QSignalSpy textChanged(editor, &XStringEditWidget::SendTextChanged);
        editor->SetValue(5);
        QCOMPARE(editor->GetValue(), QStringLiteral("5"));
        // A value set by the program raises SendTextChanged but not Changed, which waits for the
        // user to commit.
        QCOMPARE(textChanged.count(), 1);
        QCOMPARE(changed.count(), 0);
        editor->GetLineEdit()->setFocus();
        editor->GetLineEdit()->selectAll();
        QTest::keyClicks(editor->GetLineEdit(), QStringLiteral("42"));
        // Return commits. Typing passes through 4 on the way to 42, but Changed counts one and the
        // first SendTextEdited already carries 42.
        QTest::keyClick(editor->GetLineEdit(), Qt::Key_Return);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(edited.at(0).at(0), QVariant(42));
        // An empty text in this numeric field is turned into 0, so a reader of GetValue gets a
        // number as text and not an empty string.
        editor->SetValue(QString());
        QCOMPARE(editor->GetValue(), QStringLiteral("0"));
        editor->SetReadOnly();
        QVERIFY(editor->GetLineEdit()->isReadOnly());
        // Making the editor read-only also switches off the field's GetIsMultEdit flag, not just
        // typing.
        QVERIFY(!editor->GetLineEdit()->GetIsMultEdit());
    }

    void selectionEditorHoldsTheChosenRecord()
    {
        XSubSelectWidget editor(QStringLiteral("Customer"), QString());
        // An empty id reads back as this marker, not as an empty string, so code asking whether a
        // record was chosen has to compare with the marker.
        QCOMPARE(editor.GetEntityId(), QStringLiteral("Null|*&Null"));
        QCOMPARE(editor.GetSelectButton()->text(), qav::core::XLanguage::Tr(23));
        QSignalSpy clicked(&editor, &XSubSelectWidget::SendSelectBtnClicked);
        QTest::mouseClick(editor.GetSelectButton(), Qt::LeftButton);
        QCOMPARE(clicked.count(), 1);
        // The id and the title shown are set by separate calls; changing one does not stand in for
        // the other.
        editor.SetEntityId(QStringLiteral("c-1"));
        editor.SetTitle(QStringLiteral("ACME"));
        QCOMPARE(editor.GetEntityId(), QStringLiteral("c-1"));
        QCOMPARE(editor.GetTitleLabel()->text(), QStringLiteral("ACME"));
    }

    void vectorEditorReportsTheWholeVector()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        // The variant's type decides how many fields there are: two for QVector2D, three for
        // QVector3D and none for the int used further down.
        auto* two = new XVectorWidget(QString(), QStringLiteral("offset"), QVector2D(1.5f, 2), -100, 100, 2, &window);
        auto* three = new XVectorWidget(QStringLiteral("A"), QStringLiteral("axis"), QVector3D(1, 2, 3), -100, 100, 2, &window);
        auto* other = new QLineEdit(&window);
        layout->addWidget(two);
        layout->addWidget(three);
        layout->addWidget(other);
        QVERIFY(ShowActive(&window));
        // An empty caption creates no label, while the caption A is shown with a colon added.
        QVERIFY(!two->GetCaptionLabel());
        QCOMPARE(three->GetCaptionLabel()->text(), QStringLiteral("A:"));
        // The 2 passed for decimals does not pad the text: 1.5 and 2 appear without trailing
        // zeros.
        QCOMPARE(two->GetField(0)->text(), QStringLiteral("1.5"));
        QCOMPARE(two->GetField(1)->text(), QStringLiteral("2"));
        QVERIFY(!two->GetField(2));
        QSignalSpy twoChanged(two, &XVectorWidget::SendChanged);
        QSignalSpy threeChanged(three, &XVectorWidget::SendChanged);
        two->GetField(1)->setFocus();
        two->GetField(1)->selectAll();
        QTest::keyClicks(two->GetField(1), QStringLiteral("3"));
        // Moving the focus away commits the typed 3. The signal carries the whole vector, so the
        // untouched 1.5 comes along with it.
        other->setFocus();
        QCOMPARE(twoChanged.count(), 1);
        QCOMPARE(twoChanged.at(0).at(0), QVariant(QVector2D(1.5f, 3)));
        three->GetField(0)->setFocus();
        three->GetField(0)->selectAll();
        QTest::keyClicks(three->GetField(0), QStringLiteral("-4"));
        // Return commits as well. The first signal already holds -4, so the lone minus sign on the
        // way there was not sent.
        QTest::keyClick(three->GetField(0), Qt::Key_Return);
        QCOMPARE(threeChanged.at(0).at(0), QVariant(QVector3D(-4, 2, 3)));
        // The text dialog's value passes the range as typing does: 500 is refused, nothing sent.
        QVERIFY(qav::test::EnterText(two->GetField(0), QStringLiteral("dialog"), QStringLiteral("500")));
        QCOMPARE(two->GetField(0)->text(), QStringLiteral("1.5"));
        QCOMPARE(twoChanged.count(), 1);
        // 101 lies just past the upper bound of 100, so the field keeps its 3 and the count stays
        // at 1.
        QVERIFY(qav::test::EnterText(three->GetField(2), QStringLiteral("typed"), QStringLiteral("101")));
        QCOMPARE(three->GetField(2)->text(), QStringLiteral("3"));
        QCOMPARE(threeChanged.count(), 1);
        // A tool tip is a window of its own, so any still open is closed before the test goes on.
        QToolTip::hideText();
        // SetValue replaces all three fields without a signal; an owner can load a record without
        // being told of its own change.
        three->SetValue(QVector3D(7, 8, 9));
        QCOMPARE(three->GetValue(), QVariant(QVector3D(7, 8, 9)));
        QCOMPARE(threeChanged.count(), 1);

        XVectorWidget plain(QStringLiteral("B"), QStringLiteral("n"), QVariant(5), 0, 1, 2);
        QVERIFY(!plain.GetField(0));
        QVERIFY(!plain.GetValue().isValid());
        plain.SetValue(QVector2D(1, 1)); // no fields: nothing happens

        // Relaying of mouse moves is switched on first. The event goes to the second field, and
        // the widget passes on that field's local position, (4, 6), without mapping it to its own
        // coordinates.
        two->SetMouseEvent(true);
        QSignalSpy moved(two, &XVectorWidget::SendMouseMove);
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 6), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(two->GetField(1), &move);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.at(0).at(0).toPoint(), QPoint(4, 6));
    }

    void editLabelBecomesAFieldOnDoubleClick()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* label = new XEditLabel(QStringLiteral("Oak"), &window, true);
        auto* other = new QLineEdit(&window);
        layout->addWidget(label);
        layout->addWidget(other);
        QVERIFY(ShowActive(&window));
        QSignalSpy changed(label, &XEditLabel::SendLabelChanged);
        QTest::mouseDClick(label, Qt::LeftButton);
        QVERIFY(label->GetLineEdit()->isVisible() && !label->GetLabel()->isVisible());
        // The text is selected on opening, so typing replaces Oak instead of adding to it.
        QCOMPARE(label->GetLineEdit()->selectedText(), QStringLiteral("Oak"));
        QCOMPARE(label->GetLineEdit()->maxLength(), 50);
        QTest::keyClicks(label->GetLineEdit(), QStringLiteral("Pine"));
        QTest::keyClick(label->GetLineEdit(), Qt::Key_Return);
        QVERIFY(!label->GetLineEdit()->isVisible() && label->GetLabel()->isVisible());
        QCOMPARE(label->GetText(), QStringLiteral("Pine"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toString(), QStringLiteral("Pine"));

        QTest::mouseDClick(label, Qt::LeftButton);
        other->setFocus(); // leaving without typing keeps the field open
        QVERIFY(label->GetLineEdit()->isVisible());
        // The field is still open from the last double click. Escape drops the typed Elm, goes
        // back to the label with Pine and sends nothing, so the count stays at 1.
        label->GetLineEdit()->setFocus();
        QTest::keyClicks(label->GetLineEdit(), QStringLiteral("Elm"));
        QTest::keyClick(label->GetLineEdit(), Qt::Key_Escape);
        QVERIFY(label->GetLabel()->isVisible());
        QCOMPARE(label->GetText(), QStringLiteral("Pine"));
        QCOMPARE(changed.count(), 1);
    }

    void readOnlyLabelShowsItsTextInAMessageBox()
    {
        XEditLabel label(nullptr, false);
        // A label made read-only has no line edit, so callers must check GetLineEdit for null.
        QVERIFY(!label.GetLineEdit());
        QStringList shown;
        // The hook notes title, text and first button in one string and returns at once, so no box
        // waits for a user. The list also shows whether a box was requested at all.
        XModalHook::Scope hook([&shown](const XModalHook::Request& request) {
            auto* box = qobject_cast<QMessageBox*>(request.object);
            shown << box->windowTitle() + QLatin1Char('|') + box->text() + QLatin1Char('|')
                         + box->buttons().value(0)->text();
            return QVariant(0);
        });
        QTest::mouseDClick(&label, Qt::LeftButton);
        QCOMPARE(shown, QStringList{}); // empty text: nothing to show
        label.SetText(QStringLiteral("a long remark"));
        label.AppendParam(QStringLiteral("id"), 3);
        QTest::mouseDClick(&label, Qt::LeftButton);
        QCOMPARE(shown, QStringList{qav::core::XLanguage::Tr(92) + "|a long remark|" + qav::core::XLanguage::Tr(15)});
        QCOMPARE(label.GetParam(QStringLiteral("id")), QVariant(3));
        // qt_metacast finds the base by its name and returns an already adjusted void pointer,
        // which is why static_cast to XUiBase is right. It gives null if the class does not
        // declare the interface to the meta-object system.
        QCOMPARE(static_cast<qav::ui::XUiBase*>(label.qt_metacast("qav::ui::XUiBase")) != nullptr, true);
    }
};

// Needs a QApplication created by the caller, as the tests build widgets. The result is 0 when all
// tests pass and nonzero otherwise, so a caller running several suites must combine the results.
int RunXSmallWidgetsTests(int argc, char** argv)
{
    TestXSmallWidgets test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_small_widgets.moc"
