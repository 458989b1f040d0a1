// Code editor: find and replace, indentation, word highlight, gutter, length limit, edit signals.
#include "../x_ui_test_support.h"
#include "api_cpp/ui/widget/x_code_edit.h"
#include "api_cpp/ui/widget/x_code_line_number_area.h"
#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QVBoxLayout>

using qav::test::ShowActive;
using qav::ui::custom::XCodeEdit;

namespace {
// Positions of the cursors of the extra selections, and the blocks they colour.
QList<int> Hits(const XCodeEdit& edit)
{
    QList<int> positions;
    for (const QTextEdit::ExtraSelection& selection : edit.extraSelections())
        positions << selection.cursor.position();
    return positions;
}

void Select(XCodeEdit& edit, int anchor, int position)
{
    QTextCursor cursor = edit.textCursor();
    cursor.setPosition(anchor);
    cursor.setPosition(position, QTextCursor::KeepAnchor);
    edit.setTextCursor(cursor);
}

// The viewport's left margin, which the gutter occupies.
int LeftMargin(const XCodeEdit& edit)
{
    return edit.viewport()->geometry().left() - edit.contentsRect().left();
}

int LineStart(const XCodeEdit& edit, int line)
{
    return edit.document()->findBlockByNumber(line - 1).position();
}
} // namespace

class TestXCodeEdit : public QObject
{
    Q_OBJECT
private slots:
    void findKeyVisitsEveryHitInTurn()
    {
        XCodeEdit edit(nullptr, QStringLiteral("ab ab\nxab"), QStringLiteral("content"), 0, 999999);
        QList<int> carets;
        for (int i = 0; i < 4; ++i) {
            edit.FindKey(QStringLiteral("ab"));
            carets << edit.textCursor().position();
        }
        QCOMPARE(carets, (QList<int>{2, 5, 9, 2}));
        QCOMPARE(Hits(edit), (QList<int>{2, 5, 9}));
        for (const QTextEdit::ExtraSelection& selection : edit.extraSelections()) {
            QCOMPARE(selection.format.background().color().rgb(), QColor(153, 153, 255).rgb());
            QVERIFY(selection.format.property(QTextFormat::FullWidthSelection).toBool());
            QVERIFY(!selection.cursor.hasSelection());
        }
        edit.FindKey(QStringLiteral("AB")); // case-sensitive: nothing, and no highlight at all
        QVERIFY(edit.extraSelections().isEmpty());
        edit.FindKey(QStringLiteral("ab")); // the search starts over
        QCOMPARE(edit.textCursor().position(), 2);
    }

    void replaceKeyReplacesTheCurrentHitAndMovesOn()
    {
        XCodeEdit edit(nullptr, QStringLiteral("ab ab\nxab"), QStringLiteral("content"), 0, 999999);
        QSignalSpy userEdited(&edit, &XCodeEdit::TextUserEdited);
        edit.FindKey(QStringLiteral("ab"));
        edit.ReplaceKey(QStringLiteral("ab"), QStringLiteral("cd"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("cd ab\nxab"));
        QCOMPARE(userEdited.count(), 1);
        QCOMPARE(userEdited.at(0).at(0), QVariant(QStringLiteral("cd ab\nxab")));
        QCOMPARE(edit.textCursor().position(), 9); // the former third hit is now current
        edit.ReplaceKey(QStringLiteral("ab"), QString());
        QCOMPARE(edit.toPlainText(), QStringLiteral("cd ab\nx"));
    }

    // Once the caret has moved, the extra selections are the line highlight, not the key's hits;
    // the key is searched again so that only the key is deleted.
    void replaceKeyAfterTheCaretMovedDeletesOnlyTheKey()
    {
        XCodeEdit edit(nullptr, QStringLiteral("height = 10\nwidth = 20\nab"), QStringLiteral("content"), 0, 999999);
        edit.FindKey(QStringLiteral("width"));
        edit.moveCursor(QTextCursor::Start); // line highlight and the hits of "height" now
        edit.ReplaceKey(QStringLiteral("width"), QStringLiteral("w"));
        QCOMPARE(edit.toPlainText(), QStringLiteral("height = 10\nw = 20\nab"));
        edit.FindKey(QStringLiteral("height"));
        edit.ReplaceKey(QStringLiteral("ab"), QStringLiteral("AB")); // another key than the last one found
        QCOMPARE(edit.toPlainText(), QStringLiteral("height = 10\nw = 20\nAB"));
    }

    void tabIndentsAndCtrlTabUnindentsTheSelectedLines_data()
    {
        QTest::addColumn<int>("endLine");   // the selection runs from inside line 2 to the start or inside of this line
        QTest::addColumn<int>("endColumn");
        QTest::addColumn<QString>("indented");
        QTest::newRow("ends inside line 4") << 4 << 1 << QStringLiteral("l1\n\tl2\n\tl3\n\tl4\nl5");
        QTest::newRow("ends at the start of line 5") << 5 << 0 << QStringLiteral("l1\n\tl2\n\tl3\n\tl4\nl5");
        QTest::newRow("reaches the last line") << 5 << 2 << QStringLiteral("l1\n\tl2\n\tl3\n\tl4\n\tl5");
    }
    void tabIndentsAndCtrlTabUnindentsTheSelectedLines()
    {
        QFETCH(int, endLine);
        QFETCH(int, endColumn);
        QFETCH(QString, indented);
        const QString text = QStringLiteral("l1\nl2\nl3\nl4\nl5");
        XCodeEdit edit(nullptr, text, QStringLiteral("content"), 0, 999999);
        QVERIFY(ShowActive(&edit));
        QSignalSpy userEdited(&edit, &XCodeEdit::TextUserEdited);
        Select(edit, LineStart(edit, 2) + 1, LineStart(edit, endLine) + endColumn);
        QTest::keyClick(&edit, Qt::Key_Tab);
        QCOMPARE(edit.toPlainText(), indented);
        QCOMPARE(userEdited.count(), 1);
        QTest::keyClick(&edit, Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), text);
        QTest::keyClick(&edit, Qt::Key_Tab, Qt::ControlModifier); // no tabs left: nothing removed
        QCOMPARE(edit.toPlainText(), text);
    }

    void returnKeepsTheIndentOfTheLine()
    {
        XCodeEdit edit(nullptr, QStringLiteral("\t\tif x\nend"), QStringLiteral("content"), 0, 999999);
        QVERIFY(ShowActive(&edit));
        QSignalSpy userEdited(&edit, &XCodeEdit::TextUserEdited);
        Select(edit, 6, 6); // end of line 1
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.toPlainText(), QStringLiteral("\t\tif x\n\t\t\nend"));
        QCOMPARE(edit.textCursor().position(), 9);
        QCOMPARE(userEdited.count(), 1);
        edit.moveCursor(QTextCursor::End);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(edit.toPlainText(), QStringLiteral("\t\tif x\n\t\t\nend\n"));
    }

    void wordUnderTheCaretIsHighlightedEverywhere()
    {
        XCodeEdit edit(nullptr, QStringLiteral("a.b_c1 = 2\ny = a.b_c + 1\nz = 3"), QStringLiteral("content"), 0, 999999);
        Select(edit, 3, 3); // between b and _
        QCOMPARE(edit.GetWordAtCaret(), QStringLiteral("a.b_c"));
        const QList<QTextEdit::ExtraSelection> selections = edit.extraSelections();
        QCOMPARE(selections.size(), 3); // the current line, then both occurrences
        QCOMPARE(selections.at(0).cursor.position(), 3);
        QCOMPARE(selections.at(1).cursor.position(), 5);
        QCOMPARE(selections.at(2).cursor.position(), 20);
        QCOMPARE(selections.at(0).format.background().color().rgb(), QColor(205, 205, 205).rgb());
        Select(edit, 8, 8); // after "=" and before the blank: no word
        QCOMPARE(edit.extraSelections().size(), 1);
        edit.setReadOnly(true);
        Select(edit, 3, 3);
        QVERIFY(edit.extraSelections().isEmpty());
    }

    // In a long script the word is coloured on the lines around the screen, and lines that scroll
    // into view get their colour then; the hits of a search stay while the view scrolls.
    void wordHighlightFollowsTheScreenInALongScript()
    {
        QString text;
        for (int i = 0; i < 2000; ++i)
            text += QStringLiteral("w = frame.h + %1\n").arg(i);
        XCodeEdit edit(nullptr, text, QStringLiteral("content"), 0, 9999999);
        edit.resize(400, 300);
        QVERIFY(ShowActive(&edit));
        Select(edit, 6, 6); // in "frame.h" of line 1
        auto lines = [&edit] {
            QList<int> numbers;
            for (const QTextEdit::ExtraSelection& selection : edit.extraSelections())
                numbers << selection.cursor.blockNumber();
            return numbers;
        };
        QList<int> shown = lines();
        QVERIFY(shown.size() > 20 && shown.size() < 2000);
        QVERIFY(!shown.contains(1990));
        edit.verticalScrollBar()->setValue(edit.verticalScrollBar()->maximum());
        shown = lines();
        QVERIFY(shown.contains(1990));
        QCOMPARE(shown.first(), 0); // the current line stays first

        edit.FindKey(QStringLiteral("+ 5"));
        const int hits = edit.extraSelections().size();
        QCOMPARE(hits, 111); // 5, 50 to 59, 500 to 599
        edit.verticalScrollBar()->setValue(0);
        QCOMPARE(edit.extraSelections().size(), hits);
    }

    void gutterGrowsWithTheDigitsOfTheLineCount()
    {
        XCodeEdit edit(nullptr, QString(8, QLatin1Char('\n')), QStringLiteral("content"), 0, 999999);
        edit.resize(300, 200);
        QVERIFY(ShowActive(&edit));
        const int nine = edit.fontMetrics().horizontalAdvance(QLatin1Char('9'));
        QCOMPARE(edit.blockCount(), 9);
        QCOMPARE(edit.GetLineNumberAreaWidth(), 3 + nine);
        QCOMPARE(LeftMargin(edit), 3 + nine);
        QCOMPARE(edit.GetLineNumberArea()->width(), 3 + nine);
        edit.moveCursor(QTextCursor::End);
        QTest::keyClick(&edit, Qt::Key_Return);
        QCOMPARE(LeftMargin(edit), 3 + 2 * nine);
        edit.resize(310, 200);
        QTRY_COMPARE(edit.GetLineNumberArea()->width(), 3 + 2 * nine);
    }

    // A change that makes the script too long loses only its own excess: the end of the
    // script stays, and a key typed into a full script changes nothing.
    void lengthLimitCutsOnlyTheChange()
    {
        XCodeEdit edit(nullptr, QStringLiteral("abcdefghij"), QStringLiteral("content"), 0, 10);
        QVERIFY(ShowActive(&edit));
        Select(edit, 5, 5);
        QTest::keyClick(&edit, Qt::Key_X);
        QCOMPARE(edit.toPlainText(), QStringLiteral("abcdefghij"));
        QCOMPARE(edit.textCursor().position(), 5);
        Select(edit, 2, 4); // replacing "cd" by a paste of 5: three fit
        QApplication::clipboard()->setText(QStringLiteral("12345"));
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("ab12efghij"));
        edit.SetMaxLength(12);
        QApplication::clipboard()->setText(QString(1000000, QLatin1Char('q')));
        Select(edit, 0, 0);
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(edit.toPlainText(), QStringLiteral("qqab12efghij"));

        // A loaded text beyond the limit is cut once behind the guard, not character by character.
        XCodeEdit loaded(nullptr, QString(), QStringLiteral("content"), 0, 10);
        QSignalSpy userEdited(&loaded, &XCodeEdit::TextUserEdited);
        loaded.SetTextNotSendEdited(QStringLiteral("0123456789") + QString(1000000, QLatin1Char('q')));
        QCOMPARE(loaded.toPlainText(), QStringLiteral("0123456789"));
        QCOMPARE(userEdited.count(), 0);
    }

    void focusLossReportsAChangeOnce()
    {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new XCodeEdit(&window, QStringLiteral("x"), QStringLiteral("content"), 0, 999999);
        auto* other = new QLineEdit(&window);
        layout->addWidget(edit);
        layout->addWidget(other);
        QVERIFY(ShowActive(&window));
        QSignalSpy edited(edit, &XCodeEdit::TextEdited);
        QSignalSpy userEdited(edit, &XCodeEdit::TextUserEdited);
        QSignalSpy esc(edit, &XCodeEdit::SendEsc);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Y);
        QTest::keyClick(edit, Qt::Key_Left); // also reported as a user edit
        QCOMPARE(userEdited.count(), 2);
        other->setFocus();
        edit->setFocus();
        other->setFocus();
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0), QVariant(QStringLiteral("yx")));
        edit->SetTextNotSendEdited(QStringLiteral("loaded"));
        edit->setFocus();
        other->setFocus();
        QCOMPARE(edited.count(), 1);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Escape);
        QCOMPARE(esc.count(), 1);
        QCOMPARE(userEdited.count(), 3);
    }
};

int RunXCodeEditTests(int argc, char** argv)
{
    TestXCodeEdit test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_code_edit.moc"
