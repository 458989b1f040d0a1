// Dialog base, text edit dialog, test parameter dialog, find and replace dialog.
#include "../x_ui_test_support.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include "api_cpp/ui/dialog/x_dialog_test.h"
#include "api_cpp/ui/dialog/x_replace_text_dialog.h"
#include "api_cpp/ui/dialog/x_text_edit_dialog.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_string_edit_widget.h"
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>

using qav::core::XLanguage;
using qav::test::ShowActive;
using qav::ui::custom::XModalHook;
using namespace qav::ui::dialog;

// The dialogs here need no database. Those that run modally are driven through XModalHook, whose
// callback presses the buttons while Exec has the dialog open.
class TestXDialogs : public QObject
{
    Q_OBJECT
private slots:
    // QTest calls this after each test function and each data row. The object is static and
    // outlives the dialogs, so without the reset one test could see what another left in it.
    void cleanup() { qav::ui::custom::XHistoryListWidget::FILE_OBJECT = QJsonObject(); }

    void baseDialogHasOnlyACloseButtonAndAnnouncesItsHelpTopic()
    {
        XBaseDialog dialog;
        // Qt itself adds the title and system-menu hints that a close button needs.
        QVERIFY(dialog.windowFlags().testFlag(Qt::CustomizeWindowHint));
        QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
        // WindowMinMaxButtonsHint joins two flags. Masking finds even one of them, while testFlag
        // would report only both together.
        QVERIFY(!(dialog.windowFlags() & (Qt::WindowContextHelpButtonHint | Qt::WindowMinMaxButtonsHint)));
        QVERIFY(dialog.isWindow());
        // With a parent it is still a window of its own, not a child drawn inside the parent.
        QWidget opener;
        // Window flags set without the dialog type would turn a dialog that has a parent into an
        // embedded child; this guards against that.
        XBaseDialog owned(&opener);
        QVERIFY(owned.isWindow());
        QCOMPARE(owned.windowType(), Qt::Dialog);
        QCOMPARE(dialog.GetHelpType(), 1);
        QSignalSpy help(&dialog, &XBaseDialog::SendHelpType);
        dialog.show();
        dialog.hide();
        // Changing the topic while hidden sends nothing; the signal belongs to showing. Two shows
        // therefore give exactly two signals, with 1 and then 42.
        dialog.SetHelpType(42);
        dialog.show();
        QCOMPARE(help.count(), 2);
        QCOMPARE(help.at(0).at(0).toInt(), 1);
        QCOMPARE(help.at(1).at(0).toInt(), 42);
    }

    void textEditDialogSavesResetsAndCancels_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button"); // save, reset-save, cancel, close
        QTest::addColumn<int>("result");
        // The text GetValue returns once the dialog has closed. It follows the editor even after
        // Cancel ("keep" plus "x" gives "keepx"), so a caller must look at the result before using
        // the value.
        QTest::addColumn<QString>("after");
        QTest::newRow("save") << "a\nb" << "c" << "save" << 1 << "a\nbc";
        // Reset brings back the text given to SetValue, so the typed "x" is gone when the dialog
        // is saved.
        QTest::newRow("reset then save") << "<b>1</b>" << "x" << "reset-save" << 1 << "<b>1</b>";
        // Tags and entities must pass through unchanged in both directions; an editor that read
        // them as rich text would lose the tags and turn "&amp;" into "&".
        QTest::newRow("markup is text") << "<b>1</b>\n&amp;" << "<i>" << "save" << 1 << "<b>1</b>\n&amp;<i>";
        QTest::newRow("cancel") << "keep" << "x" << "cancel" << 0 << "keepx";
        QTest::newRow("title bar close") << "keep" << "x" << "close" << 0 << "keepx";
    }
    void textEditDialogSavesResetsAndCancels()
    {
        QFETCH(QString, value);
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(int, result);
        QFETCH(QString, after);
        XTextEditDialog dialog;
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(170));
        dialog.SetValue(value);
        QCOMPARE(dialog.GetValue(), value);
        XModalHook::Scope hook([&](const XModalHook::Request& request) {
            auto* shown = qobject_cast<XTextEditDialog*>(request.object);
            // Typed text must land at the end wherever SetValue left the cursor: "a\nb" and "c"
            // have to give "a\nbc".
            shown->GetTextEdit()->moveCursor(QTextCursor::End);
            QTest::keyClicks(shown->GetTextEdit(), typed);
            const QList<QPushButton*> buttons = shown->findChildren<QPushButton*>();
            // Finds the button by its caption in the current language; a caption that no button
            // carries presses nothing.
            auto press = [&buttons](const QString& text) {
                for (QPushButton* b : buttons) {
                    if (b->text() == text)
                        QTest::mouseClick(b, Qt::LeftButton);
                }
            };
            if (button == QLatin1String("save"))
                press(XLanguage::Tr(41));
            else if (button == QLatin1String("reset-save")) {
                // Reset has to leave the dialog open, or the save that follows would have nothing
                // to close.
                press(XLanguage::Tr(151));
                press(XLanguage::Tr(41));
            } else if (button == QLatin1String("cancel"))
                press(XLanguage::Tr(16));
            else
                shown->close();
            return QVariant(99); // not used: every branch closes the dialog
        });
        QCOMPARE(XModalHook::Exec(&dialog), result);
        QCOMPARE(dialog.GetValue(), after);
    }

    void testDialogNumbersTheEditedField()
    {
        XDialogTest dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("测试"));
        // Keyboard focus takes effect only in an active window, so the dialog must be active
        // before a field is focused.
        QVERIFY(ShowActive(&dialog));
        QSignalSpy changed(&dialog, &XDialogTest::SendChanged);
        dialog.GetField(3)->setFocus();
        QTest::keyClicks(dialog.GetField(3), QStringLiteral("ab"));
        // Text set by code must not be announced, which is why the count stays at two, one for
        // each typed key.
        dialog.GetField(1)->setText(QStringLiteral("from code"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toInt(), 3);
        // Each signal carries the field's number and its whole text so far, not just the new
        // character.
        QCOMPARE(changed.at(0).at(1), QVariant(QStringLiteral("a")));
        QCOMPARE(changed.at(1).at(1), QVariant(QStringLiteral("ab")));
        XModalHook::Scope hook([](const XModalHook::Request& request) {
            QTest::mouseClick(qobject_cast<XDialogTest*>(request.object)->GetYesButton(), Qt::LeftButton);
            return QVariant(0);
        });
        QCOMPARE(XModalHook::Exec(&dialog), 1);
    }

    void replaceDialogSendsTheRequests()
    {
        XReplaceTextDialog dialog;
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(1285) + XLanguage::Tr(420));
        // QLineEdit stops at 32767 characters by default, so the larger limit must have been set
        // for longer search texts.
        QCOMPARE(dialog.GetFindEdit()->GetLineEdit()->maxLength(), 999999);
        QCOMPARE(dialog.GetReplaceEdit()->GetPropertyName(), QStringLiteral("replaceVal"));
        QSignalSpy find(&dialog, &XReplaceTextDialog::SendFind);
        QSignalSpy replace(&dialog, &XReplaceTextDialog::SendReplace);
        QTest::mouseClick(dialog.GetFindButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.GetReplaceButton(), Qt::LeftButton);
        QCOMPARE(find.count() + replace.count(), 0); // nothing to find yet
        dialog.GetFindEdit()->SetValue(QStringLiteral("ab"));
        QTest::mouseClick(dialog.GetFindButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.GetReplaceButton(), Qt::LeftButton);
        QCOMPARE(find.count(), 1);
        QCOMPARE(find.at(0).at(0).toString(), QStringLiteral("ab"));
        QCOMPARE(replace.count(), 1);
        QCOMPARE(replace.at(0).at(0).toString(), QStringLiteral("ab"));
        // An empty replacement is sent as it is; only an empty search text holds a request back.
        QCOMPARE(replace.at(0).at(1).toString(), QString());
        // Changing the flags of a widget hides it, so show has to come after this.
        dialog.setWindowFlags(dialog.windowFlags() | Qt::WindowStaysOnTopHint);
        dialog.show();
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::mouseClick(dialog.GetCloseButton(), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.at(0).at(0).toInt(), 0);
    }

    void languageOfTheTitles()
    {
        const auto saved = XLanguage::LANGUAGE_TYPE.load();
        // The title is chosen when a dialog is built, so each language needs a new one: 1 gives
        // English, 0 Chinese.
        XLanguage::LANGUAGE_TYPE = 1;
        QCOMPARE(XReplaceTextDialog().windowTitle(), QStringLiteral("Find Replace"));
        XLanguage::LANGUAGE_TYPE = 0;
        QCOMPARE(XReplaceTextDialog().windowTitle(), QStringLiteral("查找替换"));
        // The setting is shared by the whole program, and later tests compare texts in the
        // language that was active before.
        XLanguage::LANGUAGE_TYPE = saved;
    }
};

int RunXDialogsTests(int argc, char** argv)
{
    TestXDialogs test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_dialogs.moc"
