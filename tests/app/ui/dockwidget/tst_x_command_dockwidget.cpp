// The command dock on Xvfb: typed lines become commands, Tab completes, Up and Down walk the
// history, messages become coloured lines of escaped text with links that run their command again,
// and the filter narrows the log.
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_ui_config_type.h"
#include "api_cpp/service/ui/x_str_command_users_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/custom/x_message_log_edit.h"
#include "ui/dockwidget/x_command_dockwidget.h"
#include "x_test_database.h"
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>
#include <QtTest>
#include <memory>

using qav::core::XInfo;
using qav::service::ui::XStrCommandUsersService;
using qav::service::ui::XUiConfigService;
using qav::ui::custom::XAction;
using qav::ui::custom::XMessageLogEdit;
using qav::ui::custom::XModalHook;
using qav::ui::dockwidget::XCommandDockwidget;
using Params = QMap<QString, QVariant>;

namespace {

// Drives a command dock through key presses, mouse clicks and printed messages, and compares the
// commands it emits and the lines it shows. Each test gets a new main window with a new dock,
// whose SendCommand signal is recorded as Sent entries in sent_, so history, link numbers and
// recorded commands start afresh. The command list and the settings live in services shared by the
// whole run: the list is loaded once and the two settings are put back before each test. Menus are
// answered through XModalHook, since a real one would wait for a person.
struct Sent
{
    // In the checks below, typed lines carry origin 3 and clicked links origin 7.
    int origin = -1;
    // Stays 0 for a typed line whose first word is no known key; -1 marks an entry that was not
    // filled.
    int type = -1;
    Params params;
};

// Every href of the anchors on the log's shown lines.
QStringList Anchors(XMessageLogEdit* browser)
{
    QStringList hrefs;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        // The visibility test sits in the loop condition, so a line hidden by the filter adds no
        // anchors. Fragments are runs of equal format, so a link of uniform format gives its href
        // once.
        for (auto it = block.begin(); block.isVisible() && !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor())
                hrefs << format.anchorHref();
        }
    }
    return hrefs;
}

} // namespace

class TstXCommandDockwidget : public QObject
{
    Q_OBJECT

    qav::test::XTestDatabase db_;
    std::unique_ptr<QMainWindow> host_;
    // Owned by host_ through Qt's parent relation, so it must not be deleted here. It is valid
    // from init until cleanup destroys the host.
    XCommandDockwidget* dock_ = nullptr;
    QList<Sent> sent_;

    // Goes through real key events, so the dock's own handling of Return is what gets tested. With
    // an empty line only Return is pressed.
    void Type(const QString& line)
    {
        QLineEdit* edit = dock_->GetCommandEdit();
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, line);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // With commandType left at 0 the line gets no link. The title number 4 is the text shown in
    // brackets as the link when there is one.
    void Print(const QString& text, int type, int commandType = 0, const Params& params = {})
    {
        XInfo info(text, type);
        info.SetCommandType(commandType);
        info.SetCommandTypeTitle(4);
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            info.AppendParam(it.key(), it.value());
        dock_->PrintCommandMsg(info);
    }
    // Calls the slot by its name through the meta-object, so renaming InfoLink still compiles but
    // the links then stop arriving. This allows numbers that no shown link has.
    void Link(const QString& href) { QMetaObject::invokeMethod(dock_, "InfoLink", Q_ARG(QUrl, QUrl(href))); }
    // Whether the line of this text lies wholly inside the log's visible area.
    bool InView(const QString& text) const
    {
        XMessageLogEdit* log = dock_->GetMsgBrowser();
        for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next()) {
            // The cursor rectangle is in viewport coordinates and as high as the line, so a line
            // cut off at the edge does not count. A text that is not in the log gives false as
            // well.
            if (block.text() == text)
                return log->viewport()->rect().contains(log->cursorRect(QTextCursor(block)));
        }
        return false;
    }
    // Empty lines are dropped, so sizes and positions taken from this list count only lines with
    // text.
    QStringList ShownLines() const { return dock_->GetMsgText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }

private slots:
    void initTestCase()
    {
        // Fixes the language before any text is asked for, because several tests compare with
        // literal Chinese texts.
        qav::core::XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(qav::core::XDST_SQLITE, QStringLiteral("command_dock"), {"XStrCommandUsersEntity"}, &why),
                 qPrintable(why));
        XStrCommandUsersService::GetService().InitData(QStringLiteral("nobody"));
        // Later tests rely on this: the first command has type 1, and both NP and NewProject are
        // expected to lead to it.
        QCOMPARE(XStrCommandUsersService::GetService().GetCommandList().first().commandType, 1);
    }
    void cleanupTestCase() { db_.Close(); }
    void init()
    {
        XUiConfigService::GetService().SetVal(qav::core::UC_CommandLineDockShown, true);
        // Must be set again for each test, since the rows with ignored case leave it at false in
        // the shared service.
        XUiConfigService::GetService().SetVal(qav::core::UC_TypedCommandsScriptKeywordsMatchedCase, true);
        host_ = std::make_unique<QMainWindow>();
        host_->resize(900, 500);
        dock_ = new XCommandDockwidget(host_.get());
        host_->addDockWidget(Qt::BottomDockWidgetArea, dock_);
        host_->show();
        host_->activateWindow();
        // Key events and focus checks need an active window, so the test does not start before it
        // is one.
        QVERIFY(QTest::qWaitForWindowActive(host_.get()));
        sent_.clear();
        // The connection ends when the dock is destroyed with its host, so connections do not pile
        // up from test to test.
        connect(dock_, &XCommandDockwidget::SendCommand, this, [this](int origin, int type, const Params& params) {
            sent_.append({origin, type, params});
        });
    }
    void cleanup() { host_.reset(); }

    void typedLineBecomesCommandAndWords_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("caseSensitive");
        QTest::addColumn<int>("type");
        QTest::addColumn<Params>("params");
        // The line is split at each single space and empty words are kept: "NP", "" and "abc". The
        // first word is the key and the rest become p0 and p1, so the gap shows up as an empty p0.
        QTest::newRow("two spaces") << "NP  abc" << true << 1 << Params{{"p0", ""}, {"p1", "abc"}};
        QTest::newRow("one word") << "NP" << true << 1 << Params{};
        QTest::newRow("trailing space") << "NP " << true << 1 << Params{{"p0", ""}};
        QTest::newRow("long key") << "NewProject a b" << true << 1 << Params{{"p0", "a"}, {"p1", "b"}};
        // An unknown key still sends a command: type 0 with the remaining words as parameters. The
        // key itself is not among them.
        QTest::newRow("case kept") << "np abc" << true << 0 << Params{{"p0", "abc"}};
        QTest::newRow("case ignored") << "np abc" << false << 1 << Params{{"p0", "abc"}};
        QTest::newRow("unknown") << "nosuchcommand" << true << 0 << Params{};
        // The leading space makes the first word empty, so no key matches and NP moves on to p0.
        QTest::newRow("leading space") << " NP" << true << 0 << Params{{"p0", "NP"}};
    }
    void typedLineBecomesCommandAndWords()
    {
        QFETCH(QString, line);
        QFETCH(bool, caseSensitive);
        QFETCH(int, type);
        QFETCH(Params, params);
        // Overrides the value from init; it must be set before the line is typed.
        XUiConfigService::GetService().SetVal(qav::core::UC_TypedCommandsScriptKeywordsMatchedCase, caseSensitive);
        Type(line);
        QCOMPARE(sent_.size(), 1);
        QCOMPARE(sent_.first().origin, 3);
        QCOMPARE(sent_.first().type, type);
        QCOMPARE(sent_.first().params, params);
        // The line is emptied once its command has been sent.
        QVERIFY(dock_->GetCommandEdit()->text().isEmpty());
    }

    void emptyLineSendsNothing()
    {
        Type(QString());
        QVERIFY(sent_.isEmpty());
        QTest::keyClick(dock_->GetCommandEdit(), Qt::Key_Up); // no history: the line stays empty
        QVERIFY(dock_->GetCommandEdit()->text().isEmpty());
    }

    void upAndDownWalkTheHistory()
    {
        // Three entries are enough to tell walking from wrapping. The results below fit a cursor
        // that is read first and moved afterwards: with A at 0 and C at 2, the first Up shows 2
        // and moves to 1, so the following Down shows B and moves back to 2.
        for (const QString& line : {"A", "B", "C"})
            Type(line);
        QLineEdit* edit = dock_->GetCommandEdit();
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("C"));
        QTest::keyClick(edit, Qt::Key_Down); // right after the first Up: the next older
        QCOMPARE(edit->text(), QStringLiteral("B"));
        QStringList seen;
        // Continuing from cursor 2, Up shows C, B and A, then wraps and shows C again.
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(edit, Qt::Key_Up);
            seen << edit->text();
        }
        QCOMPARE(seen, QStringList({"C", "B", "A", "C"}));
        // With D at 3, Up shows D and leaves the cursor at 2, so the next Down shows C and the one
        // after it D.
        Type(QStringLiteral("D")); // a new entry puts the cursor back to the newest
        QTest::keyClick(edit, Qt::Key_Up);
        QCOMPARE(edit->text(), QStringLiteral("D"));
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->text(), QStringLiteral("C"));
        QTest::keyClick(edit, Qt::Key_Down);
        QCOMPARE(edit->text(), QStringLiteral("D"));
        QTest::keyClick(edit, Qt::Key_Down); // below the newest it wraps to the oldest
        QCOMPARE(edit->text(), QStringLiteral("A"));
    }

    void tabWithSeveralMatchesOffersTheirFormatsAndFillsTheChosen()
    {
        QStringList offered;
        // Other requests get an empty answer. For the menu the hook returns the action to trigger,
        // held as a QAction pointer, which is why chosen is not declared as an XAction.
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind != XModalHook::Kind::Menu)
                return {};
            auto* menu = qobject_cast<QMenu*>(request.object);
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                auto* xAction = qobject_cast<XAction*>(action);
                offered << action->text();
                // Picks the entry by its command type instead of its position, so the order of the
                // menu does not matter.
                if (xAction && xAction->GetStrValue(QStringLiteral("commandType")) == QLatin1String("1"))
                    chosen = action;
            }
            return QVariant::fromValue(chosen);
        });
        QLineEdit* edit = dock_->GetCommandEdit();
        // Typed in lower case while case matching is on: the key NP is still found, so completion
        // ignores case even where running a command does not.
        QTest::keyClicks(edit, QStringLiteral("np"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QVERIFY2(offered.size() > 1, qPrintable(offered.join('|')));
        const QString remark = XStrCommandUsersService::GetService().GetCommandList().first().remark;
        QVERIFY(offered.contains(remark));
        QCOMPARE(edit->text(), QStringLiteral("NP空格[项目名称]"));
        // Only the hint after the key is selected, so the next typed character replaces it and the
        // key stays.
        QCOMPARE(edit->selectedText(), QStringLiteral("空格[项目名称]"));
        // Choosing a completion fills the line but does not run it; that still takes Return.
        QVERIFY(sent_.isEmpty());
    }

    void tabWithOneMatchFillsTheLineWithoutMenu()
    {
        int menus = 0;
        // Counts requests of every kind, so an unexpected message box would be noticed too.
        XModalHook::Scope scope([&](const XModalHook::Request&) -> QVariant {
            ++menus;
            return {};
        });
        QLineEdit* edit = dock_->GetCommandEdit();
        QTest::keyClicks(edit, QStringLiteral("newproj"));
        QTest::keyClick(edit, Qt::Key_Tab);
        QCOMPARE(menus, 0);
        QCOMPARE(edit->text(), QStringLiteral("NewProject空格[项目名称]"));
        QCOMPARE(edit->selectedText(), QStringLiteral("空格[项目名称]"));
        // Tab must be consumed by the line; with Qt's usual handling it would move the focus to
        // another widget.
        QVERIFY(edit->hasFocus());
        edit->clear();
        QTest::keyClicks(edit, QStringLiteral("zzzq"));
        QTest::keyClick(edit, Qt::Key_Tab); // nothing matches: the line stays
        QCOMPARE(edit->text(), QStringLiteral("zzzq"));
        QCOMPARE(menus, 0);
    }

    void messagesAreColouredByType_data()
    {
        // The colours are written in lower case because QColor::name() returns them so, and they
        // are compared as plain text.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("colour");
        QTest::newRow("information") << 0 << "#000000";
        QTest::newRow("error") << 1 << "#ff0000";
        QTest::newRow("important") << 2 << "#0000ff";
        QTest::newRow("warning") << 3 << "#e7651a";
    }
    void messagesAreColouredByType()
    {
        QFETCH(int, type);
        QFETCH(QString, colour);
        Print(QStringLiteral("已保存"), type);
        // The stored line has its colour in the markup and, with command type 0, no anchor.
        QCOMPARE(dock_->GetMsgList(), QVector<QString>{"<font color='" + colour + "'>已保存</font>"});
        const QTextBlock block = dock_->GetMsgBrowser()->document()->lastBlock();
        QCOMPARE(block.text(), QStringLiteral("已保存"));
        // Checks the colour that the document really gives the text, not just the markup it was
        // built from.
        QCOMPARE(block.begin().fragment().charFormat().foreground().color().name(), colour);
    }

    void lineBreaksSplitAndOnlyTheLastLineLinks()
    {
        // The two characters <- are the line break of a message. One message thus becomes three
        // entries, each with its own colour markup.
        Print(QStringLiteral("a<-b<-c"), 3, 5);
        const QVector<QString>& lines = dock_->GetMsgList();
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0), QStringLiteral("<font color='#e7651a'>a</font>"));
        QCOMPARE(lines.at(1), QStringLiteral("<font color='#e7651a'>b</font>"));
        // The link stands inside the coloured part, after the text. Its href is a running number
        // that starts at 0 in a new dock.
        QCOMPARE(lines.at(2), "<font color='#e7651a'>c<a href='0'>[" + qav::core::XLanguage::Tr(4) + "]</a></font>");
        QCOMPARE(ShownLines().size(), 3);
        QCOMPARE(Anchors(dock_->GetMsgBrowser()), QStringList{"0"});
    }

    void hostileMarkupStaysText()
    {
        // The text holds an anchor with href 0, the same number as the real link printed just
        // before it. If the markup were interpreted, Anchors would return more than the single 0.
        const QString hostile = QStringLiteral("门窗<a href='0'>重做</a><b>粗</b>&amp;<img src='x'>");
        Print(QStringLiteral("kept"), 0, 3);
        Print(hostile, 1);
        dock_->PrintCommandStrMsg(QStringLiteral("云端<a href='0'>x</a>"));
        QCOMPARE(Anchors(dock_->GetMsgBrowser()), QStringList{"0"});
        const QStringList lines = ShownLines();
        QCOMPARE(lines.size(), 3);
        // The text must come out character for character; even &amp; must not turn into a plain
        // ampersand.
        QCOMPARE(lines.at(1), hostile);
        QCOMPARE(lines.at(2), QStringLiteral("云端<a href='0'>x</a>"));
    }

    void linksRunTheirCommandWithOrigin7()
    {
        Print(QStringLiteral("first"), 0, 5, {{"id", "p-1"}});
        dock_->ClearMsg();
        QVERIFY(dock_->GetMsgList().isEmpty());
        QVERIFY(dock_->GetMsgText().isEmpty());
        Print(QStringLiteral("second"), 0, 7, {{"id", "p-2"}});
        QCOMPARE(Anchors(dock_->GetMsgBrowser()), QStringList{"1"}); // numbers go on after ClearMsg
        // A word, a negative number, one past the last link, an empty href and a decimal: none of
        // them names a link, since only 0 and 1 have been given out.
        for (const QString& bad : {"x", "-1", "2", "", "1.0"})
            Link(bad);
        QVERIFY(sent_.isEmpty());
        Link(QStringLiteral("1"));
        // Link 0 belongs to the message cleared above. ClearMsg empties the log but keeps the
        // commands, so the old number still runs with its own parameters.
        Link(QStringLiteral("0"));
        QCOMPARE(sent_.size(), 2);
        QCOMPARE(sent_.at(0).origin, 7);
        // This 7 is the command type given to Print and only happens to equal the origin checked
        // above.
        QCOMPARE(sent_.at(0).type, 7);
        QCOMPARE(sent_.at(0).params, Params({{"id", "p-2"}}));
        QCOMPARE(sent_.at(1).type, 5);
        QCOMPARE(sent_.at(1).params, Params({{"id", "p-1"}}));
    }

    void emptyMessagesAreIgnored()
    {
        XInfo empty;
        dock_->PrintCommandMsg(empty);
        dock_->PrintCommandStrMsg(QString());
        QVERIFY(dock_->GetMsgList().isEmpty());
    }

    void filterNarrowsAndKeepsLinesAddedMeanwhile()
    {
        Print(QStringLiteral("<-apple"), 0); // an empty first line is a line of its own
        Print(QStringLiteral("banana"), 1, 5);
        QTest::keyClicks(dock_->GetFilterEdit(), QStringLiteral("an"));
        // The bracketed link title is part of the shown line, so it has to be in the expected
        // text.
        QCOMPARE(ShownLines(), QStringList{"banana[" + qav::core::XLanguage::Tr(4) + "]"});
        // With "an" as the filter, mango is shown on arrival while kiwi and font are stored but
        // hidden.
        Print(QStringLiteral("mango"), 0);
        Print(QStringLiteral("kiwi"), 0);
        Print(QStringLiteral("font"), 0); // the markup around a line is not what the filter reads
        QCOMPARE(ShownLines().size(), 2);
        QCOMPARE(ShownLines().last(), QStringLiteral("mango"));
        // Typed behind the existing text, so the filter becomes "ang"; banana drops out and mango
        // stays.
        QTest::keyClicks(dock_->GetFilterEdit(), QStringLiteral("g"));
        QCOMPARE(ShownLines(), QStringList{"mango"});
        dock_->GetMsgBrowser()->selectAll(); // a copy takes what is shown, not the hidden lines between
        dock_->GetMsgBrowser()->copy();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("mango"));
        // Select all and one Backspace empty the filter in a single change.
        QTest::keyClick(dock_->GetFilterEdit(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(dock_->GetFilterEdit(), Qt::Key_Backspace);
        // apple, banana, mango, kiwi and font: lines that came in while hidden return in the order
        // they were printed. The empty line before apple is not counted by ShownLines.
        QCOMPARE(ShownLines().size(), 5);
        QCOMPARE(ShownLines().at(3), QStringLiteral("kiwi"));
        QCOMPARE(Anchors(dock_->GetMsgBrowser()), QStringList{"0"});
    }

    // A real click on a line's link runs its command; a click on the text beside it runs nothing.
    void clickOnALinkRunsItsCommand()
    {
        Print(QStringLiteral("门窗已保存"), 0);
        Print(QStringLiteral("已保存项目"), 2, 5, {{"id", "p-9"}});
        Print(QStringLiteral("注意：库存不足"), 3);
        Print(QStringLiteral("导入失败"), 1);
        XMessageLogEdit* log = dock_->GetMsgBrowser();
        // Blocks are counted from 0, so this is the second message, the only one with a link.
        const QTextBlock block = log->document()->findBlockByNumber(1);
        // The middle of the character that begins at a position, in the log's viewport.
        const auto at = [&](int position) {
            // Averages the caret positions before and after the character. A click exactly on a
            // caret position would fall on the border between two characters.
            QTextCursor cursor(block);
            cursor.setPosition(block.position() + position);
            const QRect from = log->cursorRect(cursor);
            cursor.setPosition(block.position() + position + 1);
            return QPoint((from.center().x() + log->cursorRect(cursor).center().x()) / 2, from.center().y());
        };
        const int textLength = QStringLiteral("已保存项目").size();
        QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, at(1));
        QVERIFY(sent_.isEmpty());
        // The text has 5 characters, so position 5 is the opening bracket and position 6 the first
        // character of the link title.
        QTest::mouseClick(log->viewport(), Qt::LeftButton, {}, at(textLength + 1));
        QCOMPARE(sent_.size(), 1);
        QCOMPARE(sent_.first().origin, 7);
        QCOMPARE(sent_.first().type, 5);
        QCOMPARE(sent_.first().params, Params({{"id", "p-9"}}));
        const QString path = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("command_dock.png"));
        QVERIFY(host_->grab().save(path));
    }

    // New lines keep the newest in view unless the user scrolled up; a resize brings the newest back;
    // the lines a filter hides take no room in the scroll range.
    void logScrollsToTheNewestLine()
    {
        XMessageLogEdit* log = dock_->GetMsgBrowser();
        QScrollBar* bar = log->verticalScrollBar();
        for (int i = 0; i < 200; ++i)
            Print(QStringLiteral("第%1行").arg(i), i % 4);
        // Makes sure there is far more text than fits, otherwise the checks for the scroll
        // position would mean little.
        QVERIFY(bar->maximum() > 100);
        QCOMPARE(bar->value(), bar->maximum());
        // Stands for a user who scrolled up to read; the next message must not pull the view away.
        bar->setValue(0);
        Print(QStringLiteral("第200行"), 0);
        QCOMPARE(bar->value(), 0);
        host_->resize(host_->width(), host_->height() + 80);
        // The resize reaches the log through later events, so the check is repeated until it holds
        // or times out.
        QTRY_COMPARE(bar->value(), bar->maximum());
        QCOMPARE(bar->maximum() + bar->pageStep(), 201); // the range counts lines, the page what fits
        QTest::keyClicks(dock_->GetFilterEdit(), QStringLiteral("9")); // 38 of the 201 lines hold a 9
        // From 0 to 99 there are 19 numbers with a 9, from 100 to 199 another 19, and 200 has
        // none.
        QCOMPARE(ShownLines().size(), 38);
        QCOMPARE(ShownLines().last(), QStringLiteral("第199行"));
        QCOMPARE(bar->maximum() + bar->pageStep(), 38);
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(InView(QStringLiteral("第199行")));
        // This line matches the filter and is not hidden; it is merely scrolled out above the
        // newest ones.
        QVERIFY(!InView(QStringLiteral("第9行")));
        Print(QStringLiteral("第201行"), 0); // hidden by the filter: the range stays
        QCOMPARE(bar->maximum() + bar->pageStep(), 38);
        QTest::keyClick(dock_->GetFilterEdit(), Qt::Key_Backspace);
        QCOMPARE(bar->maximum() + bar->pageStep(), 202);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(ShownLines().last(), QStringLiteral("第201行"));
        QVERIFY(InView(QStringLiteral("第201行")));
        QVERIFY(!InView(QStringLiteral("第0行")));
    }

    void contextMenuOffersEmptyContent()
    {
        QStringList offered;
        int type = -1;
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            auto* menu = qobject_cast<QMenu*>(request.object);
            for (QAction* action : menu->actions()) {
                offered << action->text();
                // Remembers the command type of the last XAction; the single entry expected below
                // makes that unambiguous.
                if (auto* xAction = qobject_cast<XAction*>(action))
                    type = xAction->GetCommandType();
            }
            // Empty answer, as if the menu was closed without a choice, so the log is not cleared.
            return {};
        });
        // Emits the signal directly, which skips the mouse event and makes the test independent of
        // the click position.
        emit dock_->GetMsgBrowser()->customContextMenuRequested(QPoint(5, 5));
        QCOMPARE(offered, QStringList{qav::core::XLanguage::Tr(843)});
        QCOMPARE(offered.first(), QStringLiteral("清空内容"));
        QCOMPARE(type, 10011);
    }
};

int main(int argc, char** argv)
{
    // Must exist before any widget is made and is declared before the test object, so it is
    // destroyed after it. The exit code is that of qExec, which is 0 when all tests pass.
    QApplication app(argc, argv);
    TstXCommandDockwidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_command_dockwidget.moc"
