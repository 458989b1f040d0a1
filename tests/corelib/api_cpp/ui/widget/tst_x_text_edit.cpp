// History text edit: the length limit cuts once and only the change, plain text in and out, signals.
#include "../x_ui_test_support.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include <QClipboard>
#include <QLineEdit>
#include <QVBoxLayout>

using qav::test::ShowActive;
using qav::ui::custom::XHistoryListWidget;
using qav::ui::custom::XTextEdit;

namespace {
// Goes through the clipboard and Ctrl+V as a user would, so the text arrives as one change, where
// keyClicks makes one per character. It overwrites the process-wide clipboard.
void Paste(XTextEdit* edit, const QString& text)
{
    QApplication::clipboard()->setText(text);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
}
} // namespace

// The tests watch two signals: TextEdited, which follows changes of the text, and TextUserEdited,
// which is tied to the user's keys.
class TestXTextEdit : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // Cleared before as well as after each test, so entries left by whatever ran earlier in
        // the process cannot show up in the first one.
        XHistoryListWidget::FILE_OBJECT = QJsonObject();
        QCursor::setPos(1910, 1070);
    }
    void cleanup() { XHistoryListWidget::FILE_OBJECT = QJsonObject(); }

    // A change beyond the limit loses only its own excess, in one cut: the first characters of
    // the change stay, the rest of the text stays, and one TextEdited reports the result.
    void overlongChangeIsCutOnceToItsFirstCharacters_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("typed"); // typed key by key, else pasted
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("editedCount");
        QTest::newRow("15 pasted into empty 10") << QString() << 0 << "ABCDEFGHIJKLMNO" << false << "ABCDEFGHIJ" << 1;
        // Seven characters leave room for three, so ABC of ABCDE goes in at position 3 and the
        // tail 4567 survives.
        QTest::newRow("paste into the middle keeps the tail") << "1234567" << 3 << "ABCDE" << false << "123ABC4567" << 1;
        // A full field still reports one TextEdited for a typed key although the text ends as it
        // was, while the paste in the next row reports none.
        QTest::newRow("key typed into the middle of a full field") << "0123456789" << 4 << "x" << true << "0123456789" << 1;
        QTest::newRow("paste into a full field changes nothing") << "0123456789" << 4 << "xy" << false << "0123456789" << 0;
    }
    void overlongChangeIsCutOnceToItsFirstCharacters()
    {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, input);
        QFETCH(bool, typed);
        QFETCH(QString, after);
        QFETCH(int, editedCount);
        XTextEdit edit(nullptr, before, QStringLiteral("remark"), 0, 10);
        QVERIFY(ShowActive(&edit));
        // textCursor returns a copy, so moving it has no effect on the editor until it is handed
        // back with setTextCursor.
        QTextCursor cursor = edit.textCursor();
        cursor.setPosition(caret);
        edit.setTextCursor(cursor);
        QSignalSpy edited(&edit, &XTextEdit::TextEdited);
        if (typed)
            QTest::keyClicks(&edit, input);
        else
            Paste(&edit, input);
        QCOMPARE(edit.toPlainText(), after);
        QCOMPARE(edited.count(), editedCount);
        // The guard is needed because last() must not be called on an empty list, as in the row
        // that expects no signal.
        if (editedCount > 0)
            QCOMPARE(edited.last().at(0), QVariant(after));
    }

    // Formerly one nested change handler per removed character: a million deep.
    void millionCharacterTextIsOneCut()
    {
        XTextEdit edit(nullptr, QString(), QStringLiteral("remark"), 0, 10);
        QSignalSpy edited(&edit, &XTextEdit::TextEdited);
        QString text(1000000, QLatin1Char('z'));
        // The distinct first three characters prove which end is kept: abc and seven z make up the
        // limit of 10.
        text.replace(0, 3, QStringLiteral("abc"));
        // This call does emit TextEdited, once and with the cut text. The signal it holds back is
        // TextUserEdited, as typedKeysAreReportedAsUserEdits shows.
        edit.SetTextNotSendEdited(text);
        QCOMPARE(edit.toPlainText(), QStringLiteral("abczzzzzzz"));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0), QVariant(QStringLiteral("abczzzzzzz")));
    }

    void textGoesInAndOutAsPlainText()
    {
        // Tags passed to the constructor must stay literal characters. Read as rich text they
        // would vanish from toPlainText, and the &amp;amp; below would come back as a bare
        // ampersand.
        XTextEdit edit(nullptr, QStringLiteral("<b>1</b>"), QStringLiteral("remark"), 0, 100);
        QCOMPARE(edit.toPlainText(), QStringLiteral("<b>1</b>"));
        QSignalSpy edited(&edit, &XTextEdit::TextEdited);
        edit.SetTextNotSendEdited(QStringLiteral("a<br>b &amp; <i>c</i>"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("a<br>b &amp; <i>c</i>"));
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0), QVariant(QStringLiteral("a<br>b &amp; <i>c</i>")));
    }

    void typedKeysAreReportedAsUserEdits()
    {
        XTextEdit edit(nullptr, QStringLiteral("ab"), QStringLiteral("remark"), 0, 100);
        QVERIFY(ShowActive(&edit));
        QStringList order;
        // Both handlers write to one list, because two separate spies could not show that
        // TextEdited comes before TextUserEdited.
        connect(&edit, &XTextEdit::TextEdited, &edit, [&order](const QVariant& v) { order << "E:" + v.toString(); });
        connect(&edit, &XTextEdit::TextUserEdited, &edit, [&order](const QVariant& v) { order << "U:" + v.toString(); });
        edit.moveCursor(QTextCursor::End);
        QTest::keyClick(&edit, Qt::Key_C);
        QTest::keyClick(&edit, Qt::Key_Left); // changes nothing: neither signal
        QCOMPARE(order, (QStringList{"E:abc", "U:abc"}));
        order.clear();
        // Only E:xy follows at once. The Right key then changes no text, yet U:xy is sent, since
        // the user side had last reported abc.
        edit.SetTextNotSendEdited(QStringLiteral("xy"));
        QCOMPARE(order, QStringList{"E:xy"});
        QTest::keyClick(&edit, Qt::Key_Right); // the program's text counts at the next key
        QCOMPARE(order, (QStringList{"E:xy", "U:xy"}));
    }

    void leavingRecordsTheHistoryUnlessThePointerIsOnTheList()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new XTextEdit(&window, QString(), QStringLiteral("remark"), 0, 100);
        auto* other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        QVERIFY(ShowActive(&window));
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("walnut door"));
        // Losing the focus is what records the text; the pointer is still parked away from the
        // list at this point.
        other->setFocus();
        const QString widgetKey = QStringLiteral("qav::ui::custom::XTextEdit");
        QCOMPARE(qav::test::HistoryTexts(QString(), widgetKey, QStringLiteral("remark")), QStringList{"walnut door"});

        edit->setFocus();
        // clear() empties the field so that walnut is typed afresh; it matches the recorded walnut
        // door, and the list opens.
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("walnut"));
        XHistoryListWidget* list = edit->GetHistoryListWidget();
        QVERIFY(list->isVisible());
        QCursor::setPos(list->mapToGlobal(QPoint(5, 5)));
        // A pointer move reaches the widgets with a delay, so the check is repeated until it holds
        // or times out.
        QTRY_VERIFY(list->isMouseInRect());
        other->setFocus();
        QVERIFY(list->isVisible()); // kept open for the click
        // Leaving with the pointer on the list does not record the half-typed walnut, so the
        // history keeps its one entry.
        QCOMPARE(qav::test::HistoryTexts(QString(), widgetKey, QStringLiteral("remark")).size(), 1);
        QSignalSpy userEdited(edit, &XTextEdit::TextUserEdited);
        // The signal is emitted directly in place of a click. Choosing an entry fills the field
        // and closes the list but does not count as a user edit.
        emit list->itemClicked(list->item(0));
        QCOMPARE(edit->toPlainText(), QStringLiteral("walnut door"));
        QVERIFY(!list->isVisible());
        QCOMPARE(userEdited.count(), 0);
    }
};

// Returns 0 when all tests pass and nonzero otherwise; a QApplication must already exist.
int RunXTextEditTests(int argc, char** argv)
{
    TestXTextEdit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_text_edit.moc"
