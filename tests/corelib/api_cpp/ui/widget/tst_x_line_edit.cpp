// Typed line edit: value types and limits, commit signals, input history, text dialog, secrets.
#include "../x_ui_test_support.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_text_edit_dialog.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "x_line_edit_entry.h"
#include <QFormLayout>
#include <QTextEdit>
#include <QToolTip>
#include <QVBoxLayout>

using qav::core::XLanguage;
using qav::test::HistoryTexts;
using qav::test::ListTexts;
using qav::test::ShowActive;
using qav::ui::custom::XHistoryListWidget;
using qav::ui::custom::XLineEdit;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XTextEditDialog;

namespace {
// Middle key of the stored history: entries sit under view key, then this class name, then the
// property name given to the field, as in FILE_OBJECT[viewKey][LINE_EDIT]["remark"].
const QString LINE_EDIT = QStringLiteral("qav::ui::custom::XLineEdit");

// A window with a field and a second widget that takes the focus away from it.
struct Form
{
    // An invalid QVariant, the default for both bounds, stands for "no bound", so Form(value)
    // builds an unlimited field. The numbers 0 and 100 passed by some tests convert to int
    // variants.
    explicit Form(const QVariant& value, const QVariant& bottom = QVariant(), const QVariant& top = QVariant(),
                  QWidget* parent = nullptr)
        : window(parent)
    {
        auto* layout = new QVBoxLayout(&window);
        // The property name "length" is also the last key of the field's history. Tests that read
        // the history of a Form must ask for this same name, together with an empty view key,
        // because the window is a plain QWidget.
        edit = new XLineEdit(&window, value, QStringLiteral("length"), bottom, top, false);
        other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
    }
    // Held by value, and parent of both fields below, so its destruction deletes them. The raw
    // pointers must not be used after the Form is gone.
    QWidget window;
    XLineEdit* edit;
    QLineEdit* other;
};
} // namespace

// Tests of the typed field, driven through key and mouse events and observed through its signals.
// A commit depends on focus moving between two widgets, so tests that type or click first call
// ShowActive; without an active window the focus changes would not arrive. The one state shared
// between tests is the static history object, which init and cleanup empty. Modal dialogs are
// answered by an XModalHook::Scope, so none of them waits for a user.
class TestXLineEdit : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this before each test function, and again before each data row.
    void init()
    {
        // The history is static, so an entry filed by one test would otherwise turn up in the
        // lists another test compares in full.
        XHistoryListWidget::FILE_OBJECT = QJsonObject();
        QCursor::setPos(1910, 1070); // away from every pop-up list, which stays open under the pointer
    }
    // Emptied afterwards too, so that the last test leaves no entries to code running later in the
    // same process.
    void cleanup() { XHistoryListWidget::FILE_OBJECT = QJsonObject(); }

    void valueTypesAndLimits_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("bottom");
        QTest::addColumn<QVariant>("top");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("validator"); // class name, empty for none
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QVariant>("result"); // GetValue after the typed text replaced the field's
        // Read from a fresh QLineEdit, so the rows compare with Qt's own default instead of a
        // copied number.
        const int unlimited = QLineEdit().maxLength();
        // A bounded number field filters keys only: a number beyond the range is refused by its check.
        const QString keys = QStringLiteral("QRegularExpressionValidator");
        // The typed 12.125 comes back with its three decimals: rounding to two places applies to
        // the value shown at construction, not to what is read back.
        QTest::newRow("double 2.5") << QVariant(2.5) << QVariant(0) << QVariant(100) << "2.5" << keys
                                    << unlimited << "12.125" << QVariant(12.125);
        // Without bounds there is no validator, so "x" stays in the field and reads as 0.0. The
        // start value 3.0 is shown without a decimal part.
        QTest::newRow("double 3.0") << QVariant(3.0) << QVariant() << QVariant() << "3" << "" << unlimited << "x"
                                    << QVariant(0.0);
        // 1.005001 rather than 1.005, because the double nearest to 1.005 lies slightly below it
        // and could round down to 1. Here 100.5001 hundredths round up to 101, shown as 1.01.
        QTest::newRow("double rounds to 2") << QVariant(1.005001) << QVariant() << QVariant() << "1.01" << ""
                                            << unlimited << "-4" << QVariant(-4.0);
        QTest::newRow("int bounded") << QVariant(7) << QVariant(1) << QVariant(99) << "7" << keys
                                     << unlimited << "42" << QVariant(42);
        // The key filter needs both bounds. With only a top there is no validator, and text that
        // is not a number reads as 0, still of type int.
        QTest::newRow("int top only") << QVariant(7) << QVariant() << QVariant(99) << "7" << "" << unlimited << "abc"
                                      << QVariant(0);
        // For text the bounds are lengths: top 20 becomes maxLength. The bottom of 5 does not
        // affect reading, so the three characters of "abc" are returned as they stand.
        QTest::newRow("string top 20") << QVariant(QStringLiteral("ab")) << QVariant(5) << QVariant(20) << "ab" << ""
                                       << 20 << "abc" << QVariant(QStringLiteral("abc"));
        QTest::newRow("string no top") << QVariant(QStringLiteral("")) << QVariant(1) << QVariant() << "" << ""
                                       << unlimited << "x y" << QVariant(QStringLiteral("x y"));
        // A type that is neither number nor string is handled as text: true is shown as "true",
        // top 10 limits the length, and GetValue returns a string, not a bool.
        QTest::newRow("bool as text") << QVariant(true) << QVariant() << QVariant(10) << "true" << "" << 10 << "no"
                                      << QVariant(QStringLiteral("no"));
    }
    void valueTypesAndLimits()
    {
        QFETCH(QVariant, value);
        QFETCH(QVariant, bottom);
        QFETCH(QVariant, top);
        QFETCH(QString, text);
        QFETCH(QString, validator);
        QFETCH(int, maxLength);
        QFETCH(QString, typed);
        QFETCH(QVariant, result);
        XLineEdit edit(nullptr, value, QStringLiteral("p"), bottom, top, false);
        QCOMPARE(edit.text(), text);
        QCOMPARE(edit.validator() ? QString::fromLatin1(edit.validator()->metaObject()->className()) : QString(),
                 validator);
        QCOMPARE(edit.maxLength(), maxLength);
        // setText replaces the text in code, without the key filtering that typing goes through,
        // so even "abc" or "x" reaches GetValue.
        edit.setText(typed);
        QCOMPARE(edit.GetValue(), result);
        // Needed beside the comparison above: QVariant converts between numeric types when
        // comparing, so an int 42 would equal a double 42.0 and a wrong type would go unnoticed.
        QCOMPARE(edit.GetValue().type(), result.type());
    }

    // Every way into a number field with a range passes its one check: a text outside the range or
    // not a number is refused with the field's caption and range, whichever way it comes, the field
    // keeps what it showed and nothing is sent; a text inside is sent once, and shown as sent.
    // A text field holds one line: a text with a line break (a spreadsheet cell's) or blanks around
    // it is sent and shown without them, lines become one; a text left empty so is refused where
    // the field has a bottom.
    void everyWayInPassesTheCheck_data()
    {
        QTest::addColumn<QString>("way");
        // The constructor derives the field's type from this value, so it selects the int, real or
        // text rules as well as the text shown at first.
        QTest::addColumn<QVariant>("value"); // the field's type and the value it starts from
        QTest::addColumn<QVariant>("bottom");
        QTest::addColumn<QVariant>("top");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QVariant>("sent");   // invalid when refused
        QTest::addColumn<QString>("refusal"); // the reason said, empty when taken
        // Taken from the language table, so the expected reason follows the language in use. The
        // row "int above" expects this prefix followed by "0~100".
        const QString range = XLanguage::Tr(785) + QStringLiteral("->");
        // The whole table is repeated for each way of entry, so a way that skipped the check would
        // fail in its own rows.
        for (const QString& way : qav::test::LineEditEntryWays()) {
            // Returns the QTestData by reference so that the row can be filled with <<. It holds
            // way by reference too, which is valid because it is called only within the same turn
            // of the loop.
            const auto row = [&way](const char* name) -> QTestData& { return qav::test::NewWayRow(way, name); };
            // Left invalid on purpose: in the sent column it means that no value may be sent.
            const QVariant no;
            const QVariant whole(10), real(2200.0);
            // Both bounds belong to the range: 0 and 100 are taken, while -1 and 200 are refused.
            row("int at bottom") << way << whole << QVariant(0) << QVariant(100) << "0" << QVariant(0) << "";
            row("int at top") << way << whole << QVariant(0) << QVariant(100) << "100" << QVariant(100) << "";
            row("int inside") << way << whole << QVariant(0) << QVariant(100) << "55" << QVariant(55) << "";
            row("int above") << way << whole << QVariant(0) << QVariant(100) << "200" << no << range + "0~100";
            row("int below") << way << whole << QVariant(0) << QVariant(100) << "-1" << no << range + "0~100";
            row("int text") << way << whole << QVariant(0) << QVariant(100) << "abc" << no << XLanguage::Tr(10155);
            // The bounds are ints but the value sent must be a double, since the start value
            // 2200.0 made this a real field.
            row("real at bottom") << way << real << QVariant(1) << QVariant(12000) << "1" << QVariant(1.0) << "";
            row("real at top") << way << real << QVariant(1) << QVariant(12000) << "12000" << QVariant(12000.0) << "";
            row("real above") << way << real << QVariant(1) << QVariant(12000) << "12000.5" << no << range + "1~12000";
            row("real below") << way << real << QVariant(1) << QVariant(12000) << "0.5" << no << range + "1~12000";
            row("real text") << way << real << QVariant(1) << QVariant(12000) << "abc" << no << XLanguage::Tr(10154);
            const QVariant name(QStringLiteral("W")), x(QStringLiteral("X"));
            row("text with LF") << way << name << QVariant(0) << QVariant(50) << "X\n" << x << "";
            row("text with CR LF") << way << name << QVariant(0) << QVariant(50) << "X\r\n" << x << "";
            row("text with blanks") << way << name << QVariant(1) << QVariant(50) << " X " << x << "";
            // Blank and line break are both stripped, which leaves length 0. That is under the
            // bottom of 1, so the text is refused with its range; with bottom 0 in the next row
            // the same input is sent as an empty string.
            row("text left empty") << way << name << QVariant(1) << QVariant(50) << " \n" << no << range + "1~50";
            row("text left empty, no bottom") << way << name << QVariant(0) << QVariant(50) << " \n"
                                              << QVariant(QString()) << "";
            // A line break typed ends the edit; lines put in whole are joined by a blank. A tab or
            // another control character (a key types none: Tab leaves the field) put in whole is a
            // blank as a line break is, around the text it is dropped with the white space.
            if (way != QLatin1String("typed")) {
                // CR LF counts as one break, the blank after B and the two breaks following it
                // shrink to one blank, and the final break is dropped, which leaves "A B C".
                row("text of lines") << way << name << QVariant(0) << QVariant(50) << "A\r\nB \n\nC\n"
                                     << QVariant(QStringLiteral("A B C")) << "";
                row("text with a tab") << way << name << QVariant(0) << QVariant(50) << "TU2\tX"
                                       << QVariant(QStringLiteral("TU2 X")) << "";
                // The control between a and b becomes a blank. The one between two blanks merges
                // with them, so b and c are one blank apart, not three.
                row("text with C1 controls") << way << name << QVariant(0) << QVariant(50)
                                             << QString::fromUtf16(u"a\u0085b \u009f c")
                                             << QVariant(QStringLiteral("a b c")) << "";
                row("text with C0 controls and DEL") << way << name << QVariant(0) << QVariant(50)
                                                     << QString::fromUtf16(u"\u0001A\u001bB\u007fC\u0007")
                                                     << QVariant(QStringLiteral("A B C")) << "";
                // Nothing but controls is as good as empty: 0 characters against a bottom of 1,
                // hence refused.
                row("text of controls alone") << way << name << QVariant(1) << QVariant(50) << "\t\u0001"
                                              << no << range + "1~50";
            }
        }
    }
    void everyWayInPassesTheCheck()
    {
        QFETCH(QString, way);
        QFETCH(QVariant, value);
        QFETCH(QVariant, bottom);
        QFETCH(QVariant, top);
        QFETCH(QString, text);
        QFETCH(QVariant, sent);
        QFETCH(QString, refusal);
        // The refusal is reported through the view that holds the field, so the field must sit
        // inside one here. refusalOutsideAViewInAToolTip covers a field without a view.
        qav::ui::view::XTestHistoryView view;
        auto* form = new QFormLayout(&view);
        auto* edit = new XLineEdit(&view, value, QStringLiteral("kerf"), bottom, top, false);
        // The row label supplies the caption of the message. It ends in an ASCII colon while the
        // expected message has a full-width one, so the caption's own colon must not appear twice.
        form->addRow(QStringLiteral("锯缝宽度:"), edit);
        form->addRow(QStringLiteral("other"), new QLineEdit(&view));
        QStringList said;
        connect(&view, &qav::ui::view::XBaseView::SendCommandMsg, &view,
                [&said](qav::core::XInfo& info) { said << info.GetInfo(); });
        QVERIFY(ShowActive(&view));
        // Taken before the entry, because a refusal must bring back this formatted text and not
        // merely leave the value unchanged.
        const QString shown = edit->text();
        QSignalSpy edited(edit, &XLineEdit::TextEdited);
        QVERIFY(qav::test::EnterText(edit, way, text));
        if (refusal.isEmpty()) {
            QCOMPARE(said, QStringList());
            QCOMPARE(edited.count(), 1);
            QCOMPARE(edited.at(0).at(0), sent);
            QCOMPARE(edit->GetValue(), sent);
            // The text shown must be that of the value sent, not the text entered: "X\r\n" has to
            // appear as "X".
            QCOMPARE(edit->text(), sent.toString());
            return;
        }
        // Comparing the whole list also proves that the refusal was said once, even where a way of
        // entry both presses Return and leaves the field.
        QCOMPARE(said, QStringList{QStringLiteral("锯缝宽度：") + refusal});
        QCOMPARE(edited.count(), 0);
        QCOMPARE(edit->text(), shown);
        // A refused text must not be offered again later. Picking from the history is left out,
        // since the text has to be in the list before it can be picked.
        if (way != QLatin1String("history"))
            QVERIFY(!HistoryTexts(QStringLiteral("qav::ui::view::XTestHistoryView"), LINE_EDIT, QStringLiteral("kerf"))
                         .contains(text));
    }

    // Outside a view the refusal is said in a tool tip at the field, named by the text refused.
    void refusalOutsideAViewInAToolTip()
    {
        Form form(QVariant(10), 0, 100);
        QVERIFY(ShowActive(&form.window));
        QSignalSpy edited(form.edit, &XLineEdit::TextEdited);
        QVERIFY(qav::test::EnterText(form.edit, QStringLiteral("dialog"), QStringLiteral("200")));
        // Polled, because the tool tip may appear only after further events have run. There is no
        // row label to take a caption from, so the refused text in brackets takes its place.
        QTRY_COMPARE(QToolTip::text(), QStringLiteral("[200]：") + XLanguage::Tr(785) + QStringLiteral("->0~100"));
        QCOMPARE(form.edit->text(), QStringLiteral("10"));
        QCOMPARE(edited.count(), 0);
        // The tool tip is shared by the whole application, so its text would otherwise last into
        // later tests.
        QToolTip::hideText();
    }

    void setValueShowsUnroundedAndSendsNothing()
    {
        XLineEdit edit(nullptr, QVariant(2.5), QStringLiteral("p"), QVariant(), QVariant(), false);
        QSignalSpy edited(&edit, &XLineEdit::TextEdited);
        QSignalSpy changed(&edit, &XLineEdit::TextChange);
        edit.SetValue(0.125);
        // Three decimals stay visible here; the rounding to two places that the constructor
        // applies would have hidden the last one.
        QCOMPARE(edit.text(), QStringLiteral("0.125"));
        QCOMPARE(edit.GetValue(), QVariant(0.125));
        // Counts cannot be negative, so a sum of 0 means that neither signal was sent. Code can
        // therefore fill a field without the change coming back to it as an edit.
        QCOMPARE(edited.count() + changed.count(), 0);
    }

    void stringFieldCutsTypingAtTop()
    {
        Form form(QVariant(QString()), 1, 20);
        QVERIFY(ShowActive(&form.window));
        form.edit->setFocus();
        // 25 keys against a top of 20: the last five are dropped as they are typed, so the length
        // check at commit never sees a longer text.
        QTest::keyClicks(form.edit, QString(25, QLatin1Char('a')));
        QCOMPARE(form.edit->text().length(), 20);
    }

    void oneTextEditedPerFinishedTypedEdit()
    {
        Form form(QVariant(0), 0, 1000);
        QVERIFY(ShowActive(&form.window));
        QSignalSpy edited(form.edit, &XLineEdit::TextEdited);
        QSignalSpy changed(form.edit, &XLineEdit::TextChange);
        QSignalSpy enter(form.edit, &XLineEdit::SendEnter);
        form.edit->setFocus();
        // The field shows "0"; with it selected, the first key replaces it instead of adding to
        // it.
        form.edit->selectAll();
        QTest::keyClicks(form.edit, QStringLiteral("35"));
        // One TextChange per key, carrying 3 and then 35, whereas TextEdited waits until the edit
        // is finished.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.last().at(0), QVariant(35));
        form.other->setFocus(); // leaving the field commits once, without SendEnter
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0), QVariant(35));
        QCOMPARE(enter.count(), 0);
        form.edit->setFocus();
        form.other->setFocus(); // leaving again without typing commits nothing
        // Setting a value in code must not count as typing, nor send TextChange, so both counts
        // below stay where they were.
        form.edit->SetValue(9);
        QCOMPARE(edited.count(), 1);
        QCOMPARE(changed.count(), 2);
    }

    void returnSendsTextEditedThenSendEnter()
    {
        // Braces are required: with parentheses, Form form(QVariant(QString())) would declare a
        // function instead of an object. Calls that pass further arguments such as 1 and 20 do not
        // have this problem.
        Form form{QVariant(QString())};
        QVERIFY(ShowActive(&form.window));
        // Both signals write to one list, because two separate spies would give counts but not
        // which signal came first.
        QStringList order;
        connect(form.edit, &XLineEdit::TextEdited, form.edit,
                [&order](const QVariant& v) { order << "TextEdited:" + v.toString(); });
        connect(form.edit, &XLineEdit::SendEnter, form.edit, [&order] { order << "SendEnter"; });
        form.edit->setFocus();
        QTest::keyClicks(form.edit, QStringLiteral("oak"));
        QTest::keyClick(form.edit, Qt::Key_Return);
        QCOMPARE(order, (QStringList{"TextEdited:oak", "SendEnter"}));
        QTest::keyClick(form.edit, Qt::Key_Return); // nothing typed since: only SendEnter
        QCOMPARE(order, (QStringList{"TextEdited:oak", "SendEnter", "SendEnter"}));
    }

    void historyIsFiledUnderTheViewAndOffered()
    {
        qav::ui::view::XTestHistoryView view;
        auto* layout = new QVBoxLayout(&view);
        auto* holder = new QWidget(&view); // the view is found through intermediate parents
        // The parent is the holder, not the view, so the field has to walk up its parents to find
        // the key it files under.
        auto* edit = new XLineEdit(holder, QVariant(QString()), QStringLiteral("remark"), QVariant(), QVariant(), false);
        auto* other = new QLineEdit(&view);
        layout->addWidget(holder);
        layout->addWidget(other);
        QVERIFY(ShowActive(&view));
        const QString viewKey = QStringLiteral("qav::ui::view::XTestHistoryView");
        for (const char* text : {"Abc", "xaby", "ab"}) {
            edit->setFocus();
            edit->clear();
            QTest::keyClicks(edit, QString::fromLatin1(text));
            // Moving the focus away commits the text, and the commit is what files it in the
            // history.
            other->setFocus();
        }
        // The newest entry comes first.
        QCOMPARE(HistoryTexts(viewKey, LINE_EDIT, QStringLiteral("remark")), (QStringList{"ab", "xaby", "Abc"}));

        edit->setFocus();
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("ab"));
        auto* list = edit->GetHistoryListWidget();
        QVERIFY(list->isVisible());
        // The offer leaves out "ab", which equals the typed text, and matches anywhere in an entry
        // regardless of case: "xaby" holds it in the middle and "Abc" starts with it in another
        // case.
        QCOMPARE(ListTexts(list), (QStringList{"xaby", "Abc"}));
        QCOMPARE(list->pos(), edit->mapToGlobal(QPoint(0, edit->height())));

        QSignalSpy edited(edit, &XLineEdit::TextEdited);
        QSignalSpy changed(edit, &XLineEdit::TextChange);
        // Row 1 refers to the filtered list above, not to the stored entries, where "Abc" has
        // index 2. The signal is emitted directly, so the test needs no pointer position over the
        // pop-up.
        emit list->itemClicked(list->item(1)); // picking "Abc"
        QCOMPARE(edit->text(), QStringLiteral("Abc"));
        QVERIFY(!list->isVisible());
        // Picking is a finished edit of its own and commits at once, without the field losing the
        // focus.
        QCOMPARE(edited.count(), 1);
        QCOMPARE(changed.last().at(0), QVariant(QStringLiteral("Abc")));
        const QJsonArray entries = XHistoryListWidget::FILE_OBJECT[viewKey].toObject()[LINE_EDIT].toObject()["remark"].toArray();
        // The pick raises the count of "Abc" but does not move it: it is still the third entry, as
        // the full list below confirms.
        QCOMPARE(entries.at(2).toObject()["usageCount"].toInt(), 1);

        edit->clear();
        QTest::keyClick(edit, Qt::Key_Down); // an empty field lists all entries
        QVERIFY(list->isVisible());
        QCOMPARE(ListTexts(list), (QStringList{"ab", "xaby", "Abc"}));
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!list->isVisible());
    }

    // Tables build many fields that are never opened: no pop-up list exists before its first use, and
    // a field typed in without ever showing its list still files the entry.
    void popupListsAreMadeOnFirstUse()
    {
        Form form{QVariant(QString())};
        QVERIFY(ShowActive(&form.window));
        // The pop-up lists are children of the field, so searching its children shows whether one
        // was made. Calling GetHistoryListWidget here instead could create the very list whose
        // absence is tested.
        QVERIFY(form.edit->findChildren<QListWidget*>().isEmpty());
        form.edit->setFocus();
        QTest::keyClicks(form.edit, QStringLiteral("oak"));
        form.other->setFocus();
        QCOMPARE(HistoryTexts(QString(), LINE_EDIT, QStringLiteral("length")), QStringList{"oak"});
        // Filing the entry needed the history list, which is now made, and only that one.
        QCOMPARE(form.edit->findChildren<QListWidget*>().size(), 1);

        XLineEdit prompt(nullptr, QVariant::String, true);
        QVERIFY(prompt.GetIsInputPrompt());
        QVERIFY(prompt.findChildren<QListWidget*>().isEmpty());
        // A field in prompt mode has no history list, so callers must expect null. Only the getter
        // for the prompt list creates one, which the count of 1 below confirms.
        QVERIFY(!prompt.GetHistoryListWidget());
        QVERIFY(prompt.GetInputPromptWidget());
        QCOMPARE(prompt.findChildren<QListWidget*>().size(), 1);
    }

    void fieldOffTheViewFilesUnderAnEmptyViewKey()
    {
        Form form{QVariant(QString())};
        QVERIFY(ShowActive(&form.window));
        form.edit->setFocus();
        // The blanks around the word are removed before filing, so "  pine " and "pine" do not
        // become two entries.
        QTest::keyClicks(form.edit, QStringLiteral("  pine "));
        form.other->setFocus();
        QCOMPARE(HistoryTexts(QString(), LINE_EDIT, QStringLiteral("length")), QStringList{"pine"});
    }

    void passwordFieldKeepsAndOffersNoHistory()
    {
        Form form{QVariant(QString())};
        QVERIFY(ShowActive(&form.window));
        // An earlier, harmless entry of the same field must not be offered under a password either.
        XHistoryListWidget(nullptr, QString(), LINE_EDIT, QStringLiteral("length")).ModifyHistory(QStringLiteral("secret-0"));
        // Set only after the earlier entry was filed, so the history holds something that could be
        // offered by mistake.
        form.edit->setEchoMode(QLineEdit::Password);
        form.edit->setFocus();
        QTest::keyClicks(form.edit, QStringLiteral(" secret-1 "));
        // The getter may create the list, so the check is that it stays hidden, not that it is
        // absent.
        QVERIFY(!form.edit->GetHistoryListWidget()->isVisible());
        QTest::keyClick(form.edit, Qt::Key_Return);
        // A blank around a secret is part of it: the one-line rule of text fields leaves it.
        QCOMPARE(form.edit->text(), QStringLiteral(" secret-1 "));
        form.other->setFocus();
        // Both Return and leaving the field have had their chance to file the text by now; only
        // the earlier entry may be there.
        QCOMPARE(HistoryTexts(QString(), LINE_EDIT, QStringLiteral("length")), QStringList{"secret-0"});
        form.edit->setFocus();
        form.edit->clear();
        // On an ordinary empty field this key opens the full history, so it is the strongest
        // attempt to show "secret-0".
        QTest::keyClick(form.edit, Qt::Key_Down);
        QVERIFY(!form.edit->GetHistoryListWidget()->isVisible());
        // This mode shows the characters while they are typed, yet it must be kept out of the
        // history just like Password.
        form.edit->setEchoMode(QLineEdit::PasswordEchoOnEdit);
        QTest::keyClicks(form.edit, QStringLiteral("secret-2"));
        form.other->setFocus();
        QCOMPARE(HistoryTexts(QString(), LINE_EDIT, QStringLiteral("length")), QStringList{"secret-0"});

        int dialogs = 0;
        // Counts dialogs and would answer one if it came. The double click must open none, as the
        // text dialog would show the secret in plain letters.
        XModalHook::Scope hook([&dialogs](const XModalHook::Request&) { ++dialogs; return QVariant(1); });
        QTest::mouseDClick(form.edit, Qt::LeftButton);
        QCOMPARE(dialogs, 0);
        QCOMPARE(form.edit->text(), QStringLiteral("secret-2"));
    }

    void doubleClickEditsInTheTextDialogAsPlainText()
    {
        Form form(QVariant(QStringLiteral("<b>1</b>")));
        QVERIFY(ShowActive(&form.window));
        QSignalSpy edited(form.edit, &XLineEdit::TextEdited);
        QString shown;
        // Runs in place of the modal loop, at the moment the field would wait for its dialog, so
        // the dialog is already filled and can be operated here.
        XModalHook::Scope hook([&shown](const XModalHook::Request& request) {
            auto* dialog = qobject_cast<XTextEditDialog*>(request.object);
            // Tags that survive in the plain text prove that the value was not read as rich text;
            // as HTML it would have come out as "1".
            shown = dialog->GetTextEdit()->toPlainText();
            dialog->GetTextEdit()->moveCursor(QTextCursor::End);
            QTest::keyClicks(dialog->GetTextEdit(), QStringLiteral(" & <i>2</i>"));
            return QVariant(1); // Save
        });
        QTest::mouseDClick(form.edit, Qt::LeftButton);
        QCOMPARE(shown, QStringLiteral("<b>1</b>"));
        QCOMPARE(form.edit->text(), QStringLiteral("<b>1</b> & <i>2</i>"));
        QCOMPARE(edited.count(), 1);
        // Polled, since the focus may return to the field only once pending events are handled.
        QTRY_VERIFY(form.edit->hasFocus());

        form.edit->SetIsMultEdit(false);
        int dialogs = 0;
        // Nested inside the first hook, so this one answers from here on and counts a dialog if
        // the disabled double click still opens it.
        XModalHook::Scope none([&dialogs](const XModalHook::Request&) { ++dialogs; return QVariant(1); });
        QTest::mouseDClick(form.edit, Qt::LeftButton);
        QCOMPARE(dialogs, 0);
    }

    void cancelledTextDialogLeavesTheValue()
    {
        Form form(QVariant(QStringLiteral("keep")));
        QVERIFY(ShowActive(&form.window));
        QSignalSpy edited(form.edit, &XLineEdit::TextEdited);
        XModalHook::Scope hook([](const XModalHook::Request& request) {
            auto* dialog = qobject_cast<XTextEditDialog*>(request.object);
            dialog->GetTextEdit()->setPlainText(QStringLiteral("changed"));
            // Escape closes the dialog while the answer function is still running, so its own
            // result has to win over the value returned below.
            QTest::keyClick(dialog, Qt::Key_Escape);
            return QVariant(1); // ignored: the dialog is closed already
        });
        QTest::mouseDClick(form.edit, Qt::LeftButton);
        QCOMPARE(form.edit->text(), QStringLiteral("keep"));
        QCOMPARE(edited.count(), 0);
    }

    void firstPressAfterEnteringSelectsAll()
    {
        Form form(QVariant(QStringLiteral("walnut")));
        QVERIFY(ShowActive(&form.window));
        // The field must be without focus before the press, or it would not count as entering.
        form.other->setFocus();
        QEvent enter(QEvent::Enter);
        // Sent by hand, because init parks the pointer elsewhere and no real Enter event can be
        // relied on.
        QApplication::sendEvent(form.edit, &enter);
        // A press near the left edge would normally put the caret there and select nothing, so a
        // full selection can only come from the rule for the first press.
        QTest::mouseClick(form.edit, Qt::LeftButton, {}, QPoint(3, form.edit->height() / 2));
        QCOMPARE(form.edit->selectedText(), QStringLiteral("walnut"));
        QVERIFY(form.edit->hasFocus());
        QTest::mouseClick(form.edit, Qt::LeftButton, {}, QPoint(3, form.edit->height() / 2));
        QCOMPARE(form.edit->selectedText(), QString()); // further presses place the caret
    }

    void inputPromptListIsFilledByTheOwner()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new XLineEdit(&window, QVariant::String, true);
        layout->addWidget(edit);
        QVERIFY(ShowActive(&window));
        QVERIFY(edit->GetIsInputPrompt());
        QVERIFY(!edit->GetHistoryListWidget());
        QListWidget* prompt = edit->GetInputPromptWidget();
        // The field only announces the typed text; the owner fills the list. It has to do so
        // inside the signal call, because whether the list is shown depends on its having entries.
        // Clearing first removes the offers for the previous text.
        connect(edit, &XLineEdit::SendInputPrompt, edit, [prompt](const QString& text) {
            prompt->clear();
            if (text == QLatin1String("W"))
                prompt->addItems({QStringLiteral("W1"), QStringLiteral("W2")});
        });
        QSignalSpy picked(edit, &XLineEdit::SendPromptChanged);
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("W"));
        QVERIFY(prompt->isVisible());
        // Up wraps round to the end: of the two rows, the one with index 1 becomes current.
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(prompt->currentRow(), 1);
        emit prompt->itemActivated(prompt->item(1));
        QCOMPARE(picked.count(), 1);
        QCOMPARE(picked.at(0).at(0).toString(), QStringLiteral("W2"));
        QVERIFY(!prompt->isVisible());
        QTest::keyClicks(edit, QStringLiteral("x"));
        QVERIFY(!prompt->isVisible()); // nothing offered for "Wx"
    }
};

// Returns the result of qExec, which is 0 when all tests passed and otherwise tells of failures,
// so a caller can combine several suites.
int RunXLineEditTests(int argc, char** argv)
{
    TestXLineEdit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_line_edit.moc"
