// The help dock with the real web engine on Xvfb: the first page by module flags, context help by
// the exact anchor needle, the catalogue read from the page's directory div, back and forward, the
// sliding catalogue panel, outside links handed to the desktop, and the program's own pages.
#include "ui/custom/x_web_engine_page.h"
#include "ui/dockwidget/x_help_dockwidget.h"
#include "api_cpp/other/x_expand_widget_struct.h"
#include "api_cpp/other/x_language.h"
#include "x_application.h"
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebEngineFindTextResult>
#include <QWebEngineHistory>
#include <QWebEngineView>
#include <QtTest>
#include <memory>

using qav::ui::dockwidget::XHelpDockwidget;

namespace {

// Writes a folder of small help pages for a test, opens a new help dock on it in a bare main
// window, and checks the page, fragment, catalogue or search answers that result. Tests write the
// pages, set the module flags if they need others than 0, open the dock and then wait for its
// load; the flags must come before the dock, which picks its first page while it is built. Flags
// and language are globals, so they are reset before every test. The names here are the full set
// of pages, and a single absent one leaves the dock without a page.
const QStringList FILES{"qavmc_help.html",    "qavmc_help_mc.html", "qavmc_help_jxc.html",
                        "qavmc_help_lo.html", "qavmc_help_so.html", "qavmc_help_web.html"};

// The body must be well-formed XML, with every tag closed, because the dock reads its catalogue
// with a strict parser; the malformed page test breaks this on purpose. The title "t" is checked
// by the first page test.
QString Page(const QString& body)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE html>\n"
                          "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head><meta charset=\"UTF-8\"/>"
                          "<title>t</title></head><body>")
        + body + QStringLiteral("</body></html>\n");
}

// Catches the outside addresses that QDesktopServices would give the desktop's browser.
class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it has to stay a
    // slot that takes one QUrl.
    void Open(const QUrl& url) { urls << url; }
};

} // namespace

// Each test gets its own folder, host window and dock. The host goes in cleanup, before the next
// init replaces the folder, so a dock never outlives the pages it shows.
class TstXHelpDockwidget : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<QMainWindow> host_;
    // Owned by host_ as its parent, so it is valid only from Open until cleanup.
    XHelpDockwidget* dock_ = nullptr;

    // The slash at the end matters: file names are appended to this text as they are.
    QString Folder() const { return dir_->path() + QStringLiteral("/"); }
    // A failed check leaves only this helper, but it still marks the running test as failed. The
    // text is written as UTF-8 to match the encoding that Page declares.
    void Write(const QString& name, const QString& text)
    {
        QFile file(Folder() + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text.toUtf8());
    }
    // Every page file with a heading of its own name, then the given replacements.
    void WriteAll(const QMap<QString, QString>& bodies)
    {
        // Goes by FILES and not by the map, so a key that is not in FILES writes nothing.
        for (const QString& name : FILES)
            Write(name, Page(bodies.value(name, QStringLiteral("<h1 id=\"top\">") + name + QStringLiteral("</h1>"))));
    }
    // Builds the dock, which starts loading its first page at once, and tells whether the window
    // came up. It does not wait for the page; that is the job of Loaded.
    bool Open(const QString& folder)
    {
        host_ = std::make_unique<QMainWindow>();
        host_->resize(900, 700);
        dock_ = new XHelpDockwidget(host_.get(), folder);
        host_->addDockWidget(Qt::RightDockWidgetArea, dock_);
        host_->show();
        return QTest::qWaitForWindowExposed(host_.get());
    }
    // Sees only signals sent after the spy is made, so it has to follow directly on the step that
    // starts a load. It gives false on a timeout as well as on a failed load. A jump to an anchor
    // in the shown page loads nothing and would run into the timeout.
    bool Loaded(int timeout = 20000)
    {
        QSignalSpy spy(dock_->GetPage(), &QWebEnginePage::loadFinished);
        return spy.wait(timeout) && spy.last().first().toBool();
    }
    // The temporary folder has another path on each run, so the tests compare the bare file name.
    QString FileOf(const QUrl& url) const { return QFileInfo(url.toLocalFile()).fileName(); }
    QStringList Captions() const
    {
        QStringList captions;
        for (int i = 0; i < dock_->GetCatalogList()->count(); ++i)
            captions << dock_->GetCatalogList()->item(i)->text();
        return captions;
    }

private slots:
    void init()
    {
        qav::core::XLanguage::LANGUAGE_TYPE = 0;
        // Tests that set flags leave them behind; without this the next dock would open on another
        // first page.
        qav::X_APPLICATION.moduleFlags = 0;
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
    }
    void cleanup()
    {
        // Destroys the dock and its web page along with the host.
        host_.reset();
        // The handler belongs to the whole process, while its receiver is a local of one test.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    }

    // The mixed rows fix which flag wins: 0x10 beats 0x2, 0x4 beats 0x20, and with all six bits
    // set 0x1 comes first.
    void firstPageFollowsTheModuleFlags_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("file");
        QTest::newRow("none") << 0 << "qavmc_help.html";
        QTest::newRow("design") << 0x1 << "qavmc_help_mc.html";
        QTest::newRow("inventory before bars") << (0x2 | 0x10) << "qavmc_help_jxc.html";
        QTest::newRow("bars") << 0x2 << "qavmc_help_lo.html";
        QTest::newRow("sheets") << (0x4 | 0x20) << "qavmc_help_so.html";
        QTest::newRow("web") << 0x20 << "qavmc_help_web.html";
        QTest::newRow("all") << 0x3f << "qavmc_help_mc.html";
    }
    void firstPageFollowsTheModuleFlags()
    {
        QFETCH(int, flags);
        QFETCH(QString, file);
        QCOMPARE(XHelpDockwidget::FirstPageFile(flags), file);
        // The other rows end at the static function; only 0x12 goes on to show that a real dock
        // opens the page the function names.
        if (flags != (0x2 | 0x10))
            return;
        WriteAll({});
        qav::X_APPLICATION.moduleFlags = flags;
        QVERIFY(Open(Folder()));
        QVERIFY(Loaded());
        QCOMPARE(FileOf(dock_->GetPage()->url()), file);
        QCOMPARE(dock_->GetPage()->title(), QStringLiteral("t"));
    }

    void toTagOpensTheFirstFileHoldingTheExactNeedle()
    {
        WriteAll({{"qavmc_help.html", "<p id=\"tag5\">概述五</p><p id=\"tag48\">欢迎</p>"},
                  {"qavmc_help_mc.html", "<p id=\"tag5\">设计五</p><p id=\"tag59\">截面</p>"},
                  {"qavmc_help_jxc.html", "<p id='tag7'>单引号</p><p id=\"tag59\">又一个</p>"}});
        QVERIFY(Open(Folder()));
        QVERIFY(Loaded());
        QCOMPARE(XHelpDockwidget::TagNeedle(48), QStringLiteral("id=\"tag48\""));
        // Tag 59 is absent from the overview and present in both the design and the inventory
        // page, so the search must pass the first file and stop at the second.
        dock_->ToTag(59);
        QVERIFY(Loaded());
        QCOMPARE(FileOf(dock_->GetPage()->url()), QStringLiteral("qavmc_help_mc.html"));
        QCOMPARE(dock_->GetPage()->url().fragment(), QStringLiteral("tag59"));
        dock_->ToTag(5); // in the overview and the design page: the overview wins
        QVERIFY(Loaded());
        QCOMPARE(FileOf(dock_->GetPage()->url()), QStringLiteral("qavmc_help.html"));
        QCOMPARE(dock_->GetPage()->url().fragment(), QStringLiteral("tag5"));
        const QUrl before = dock_->GetPage()->url();
        for (int tag : {4, 7, 999}) { // tag48 is no tag4; single quotes are never found
            dock_->ToTag(tag);
            // A load that must not happen gives no signal to wait for, so the test allows it some
            // time and then looks.
            QTest::qWait(300);
            QCOMPARE(dock_->GetPage()->url(), before);
            // The tag is remembered even when no page holds it.
            QCOMPARE(dock_->GetCurrentTag(), tag);
        }
    }

    void missingPageFileLeavesTheDockEmpty()
    {
        WriteAll({});
        // With flags 0 the first page would be qavmc_help.html, which is still there: any of the
        // files missing is enough to leave the dock empty, not just the one to be shown.
        QVERIFY(QFile::remove(Folder() + QStringLiteral("qavmc_help_lo.html")));
        // Announced before the dock is built, because the constructor logs it. Qt Test also fails
        // the test when an announced message never comes.
        QTest::ignoreMessage(QtInfoMsg,
                             QRegularExpression(QStringLiteral("XHelpDockwidget::XHelpDockwidget线材优化帮助打开失败$")));
        QVERIFY(Open(Folder()));
        QVERIFY(!dock_->GetPage());
        QVERIFY(!dock_->GetView());
        QVERIFY(!dock_->GetCatalogList());
        // Hidden first, to show that ToTag brings the dock up and keeps the tag even without a
        // page.
        dock_->hide();
        dock_->ToTag(48);
        QVERIFY(dock_->isVisible());
        QCOMPARE(dock_->GetCurrentTag(), 48);
    }

    void catalogueReadsTheFirstDirectoryDiv()
    {
        // One entry for each rule: links outside the directory div or in a second one are left
        // out, as are links with an empty or absent href, while a level that is no number counts
        // as 0. Four entries remain.
        WriteAll({{"qavmc_help.html",
                   "<div class=\"other\"><a href=\"#tag9\">不是目录</a></div>"
                   "<div class=\"directory\"><ul>"
                   "<li><a href=\"#tag1\">开始</a></li>"
                   "<li><a href=\"#tag2\" catalogLevel=\"2\">二级</a></li>"
                   "<li><a href=\"\">空链接</a><a>无链接</a></li>"
                   "<li><a href=\"#tag3\" catalogLevel=\"x\">非数字</a></li>"
                   "<li><a href=\"#tag4\" catalogLevel=\"1\">一级</a></li></ul></div>"
                   "<div class=\"directory\"><a href=\"#tag5\">第二个目录</a></div>"
                   "<p id=\"tag4\">四</p>"}});
        QVERIFY(Open(Folder()));
        QVERIFY(Loaded());
        // Each level indents the caption by two spaces: level 2 gives four, level 1 gives two, and
        // the entries without a usable level give none.
        QCOMPARE(Captions(), QStringList({"开始", "    二级", "非数字", "  一级"}));
        QListWidget* list = dock_->GetCatalogList();
        // The item's type carries the level and UserRole + 1 the href, which a click needs to find
        // the anchor.
        QCOMPARE(list->item(1)->type(), 2);
        QCOMPARE(list->item(3)->type(), 1);
        QCOMPARE(list->item(1)->data(Qt::UserRole + 1).toString(), QStringLiteral("#tag2"));
        // A catalogue entry scrolls to its anchor; the page reloads nothing but keeps its list.
        dock_->ItemClicked(list->item(3));
        QTRY_COMPARE(dock_->GetPage()->url().fragment(), QStringLiteral("tag4"));
        // A null item is ignored and the list stays as it is.
        dock_->ItemClicked(nullptr);
        QCOMPARE(Captions().size(), 4);
    }

    void malformedPageLogsItsPlaceAndLeavesTheListEmpty()
    {
        // The open br is fine for the browser but not for an XML parser, so the page loads while
        // its catalogue fails.
        WriteAll({{"qavmc_help_mc.html", "<div class=\"directory\"><a href=\"#tag1\">一</a><br></div>"}});
        qav::X_APPLICATION.moduleFlags = 0x1;
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("url=file:///.*qavmc_help_mc.html$")));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("帮助文档解析出现错误：在第\\d+行，第\\d+列$")));
        // The third message is the parser's own text, whose wording is left open. The lookahead
        // shuts out the two messages above, so neither of them can stand in for it.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("UpdateCatalog\\] (?!url=|帮助)\\S.*")));
        QVERIFY(Open(Folder()));
        QVERIFY(Loaded());
        // The link before the broken spot was readable, yet it is not listed: an error drops the
        // whole catalogue.
        QCOMPARE(dock_->GetCatalogList()->count(), 0);
    }

    void webPageTakesTheOverviewCatalogue()
    {
        WriteAll({{"qavmc_help.html", "<div class=\"directory\"><a href=\"#tag1\">概述目录</a></div>"},
                  {"qavmc_help_web.html", "<div class=\"directory\"><a href=\"#tag2\">网站目录</a></div>"}});
        qav::X_APPLICATION.moduleFlags = 0x20;
        QVERIFY(Open(Folder()));
        QVERIFY(Loaded());
        // The shown page is the web one although the list comes from the overview, so the two need
        // not belong to the same file.
        QCOMPARE(FileOf(dock_->GetPage()->url()), QStringLiteral("qavmc_help_web.html"));
        QCOMPARE(Captions(), QStringList{"概述目录"});
    }

    void backAndForwardWalkTheHistory()
    {
        WriteAll({{"qavmc_help.html", "<p id=\"tag1\">门窗 下料 优化</p>"},
                  {"qavmc_help_mc.html", "<p id=\"tag59\">型材截面</p>"}});
        QVERIFY(Open(Folder()));
        QVERIFY(Loaded());
        // Gives the history a second entry. The two entries are different files, so each step back
        // or forward is a full load that Loaded can see.
        dock_->ToTag(59);
        QVERIFY(Loaded());
        QCOMPARE(FileOf(dock_->GetPage()->url()), QStringLiteral("qavmc_help_mc.html"));
        dock_->OnRetreatClicked();
        QVERIFY(Loaded());
        QCOMPARE(FileOf(dock_->GetPage()->url()), QStringLiteral("qavmc_help.html"));
        dock_->OnForwardClicked();
        QVERIFY(Loaded());
        QCOMPARE(FileOf(dock_->GetPage()->url()), QStringLiteral("qavmc_help_mc.html"));
    }

    // Typing finds forward as the user types, ignoring case; the two buttons step backward and
    // forward through the matches, round the ends; an emptied text ends the search.
    void searchFindsAsTypedAndStepsThroughTheMatches()
    {
        // Three spellings of one word and a single other word, so each search below has its own
        // number of matches.
        WriteAll({{"qavmc_help.html", "<p>Frame 一</p><p>sash 二</p><p>frame 三</p><p>FRAME 四</p>"}});
        QVERIFY(Open(Folder()));
        QVERIFY(Loaded());
        using Found = QPair<int, int>; // matches, active match (from 1)
        QList<Found> found;
        connect(dock_->GetPage(), &QWebEnginePage::findTextFinished, this,
                [&found](const QWebEngineFindTextResult& result) {
                    found << Found(result.numberOfMatches(), result.activeMatch());
                });
        // The two buttons are reached by their cells in the top row, columns 4 and 5; moving them
        // in the layout breaks this test.
        auto* grid = qobject_cast<QGridLayout*>(dock_->widget()->layout());
        QVERIFY(grid);
        auto* findPrevious = qobject_cast<QToolButton*>(grid->itemAtPosition(0, 4)->widget());
        auto* findNext = qobject_cast<QToolButton*>(grid->itemAtPosition(0, 5)->widget());
        QVERIFY(findPrevious && findNext);
        // Each step waits for an answer of its own: two steps can give the same active match.
        const auto step = [&](QToolButton* button) {
            const int before = found.size();
            button->click();
            // On a timeout the pair -1, -1 matches no real answer, so the compare fails instead of
            // passing on an old result.
            return QTest::qWaitFor([&] { return found.size() > before; }, 10000) ? found.last() : Found(-1, -1);
        };

        QLineEdit* edit = dock_->GetSearchEdit();
        edit->setFocus();
        QTest::keyClicks(edit, QStringLiteral("frame"));
        // Before the first answer the list is empty and last() must not be called, so an empty
        // pair stands in until one arrives.
        QTRY_COMPARE_WITH_TIMEOUT(found.isEmpty() ? Found() : found.last(), Found(3, 1), 10000);
        QCOMPARE(step(findNext), Found(3, 2));
        QCOMPARE(step(findNext), Found(3, 3));
        // From the third match the next one is the first again, and from there one step back leads
        // to the third.
        QCOMPARE(step(findNext), Found(3, 1));
        QCOMPARE(step(findPrevious), Found(3, 3));
        QCOMPARE(step(findPrevious), Found(3, 2));

        // Selecting everything makes the typed word replace the old one. Each new word has another
        // result than the word before it, so a wait cannot pass on the earlier answer.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("sash"));
        QTRY_COMPARE_WITH_TIMEOUT(found.last(), Found(1, 1), 10000);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("mullion"));
        QTRY_COMPARE_WITH_TIMEOUT(found.last(), Found(0, 0), 10000);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QStringLiteral("frame"));
        QTRY_COMPARE_WITH_TIMEOUT(found.last(), Found(3, 1), 10000);
        const int before = found.size();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QVERIFY(edit->text().isEmpty());
        // Clearing the field must bring an answer of its own; the count shows that it is new
        // before its value is read.
        QTRY_VERIFY_WITH_TIMEOUT(found.size() > before, 10000);
        QCOMPARE(found.last(), Found(0, 0));
    }

    void catalogPanelSlidesInAndOut()
    {
        WriteAll({});
        QVERIFY(Open(Folder()));
        QVERIFY(Loaded());
        QScrollArea* area = dock_->GetCatalogPanel()->area;
        QVERIFY(!area->isVisible());
        dock_->OnTreeClicked();
        QVERIFY(area->isVisible());
        // The panel ends 300 wide against the right edge at full height: in a dock 400 wide it
        // stands at x = 100. The wait covers the animation.
        QTRY_COMPARE(area->geometry(), QRect(dock_->width() - 300, 0, 300, dock_->height()));
        // The event is sent by hand, since the pointer need not be over the panel in a test.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(area, &leave);
        QTRY_VERIFY(!area->isVisible());
        // Once hidden, the panel is parked just beyond the right edge, from where it slides in
        // next time.
        QCOMPARE(area->x(), dock_->width());
    }

    void outsideLinksGoToTheDesktopAndHelpLinksStay()
    {
        WriteAll({{"qavmc_help.html", "<p><a id=\"out\" href=\"https://example.com/manual\">外部</a> "
                                      "<a id=\"in\" href=\"qavmc_help_mc.html\">设计</a></p>"}});
        UrlCatcher catcher;
        // Set before the click, so that the address reaches the catcher and no real browser is
        // started.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "Open");
        QVERIFY(Open(Folder()));
        QVERIFY(Loaded());
        const QUrl start = dock_->GetPage()->url();
        dock_->GetPage()->runJavaScript(QStringLiteral("document.getElementById('out').click();"));
        QTRY_COMPARE(catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.com/manual"))});
        // Leaves time for a wrong navigation to show, since the page must stay where it was.
        QTest::qWait(200);
        QCOMPARE(dock_->GetPage()->url(), start);
        dock_->GetPage()->runJavaScript(QStringLiteral("document.getElementById('in').click();"));
        QVERIFY(Loaded());
        QCOMPARE(FileOf(dock_->GetPage()->url()), QStringLiteral("qavmc_help_mc.html"));
        // Still one address: the link to another help page was not handed out as well.
        QCOMPARE(catcher.urls.size(), 1);
    }

    // The pages installed beside the executable: every catalogue entry has its anchor, and every
    // help type the program's docks and views announce is found by ToTag.
    void programPagesHoldTheirAnchors()
    {
        const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/help/");
        QVERIFY(Open(folder));
        QVERIFY(dock_->GetPage());
        QVERIFY(Loaded());
        // A floor and not an exact count, so the help can gain entries without touching the test.
        QVERIFY(dock_->GetCatalogList()->count() >= 5);
        for (int i = 0; i < dock_->GetCatalogList()->count(); ++i) {
            const QString href = dock_->GetCatalogList()->item(i)->data(Qt::UserRole + 1).toString();
            QVERIFY2(href.startsWith(QLatin1String("#tag")), qPrintable(href));
        }
        // With flags 0 the dock shows this file, so the listed entries and the text searched
        // belong together.
        QFile overview(folder + QStringLiteral("qavmc_help.html"));
        QVERIFY(overview.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(overview.readAll());
        for (int i = 0; i < dock_->GetCatalogList()->count(); ++i) {
            const QString href = dock_->GetCatalogList()->item(i)->data(Qt::UserRole + 1).toString();
            // mid(4) drops "#tag", so "#tag48" gives 48 and the needle id="tag48". The loop above
            // has made sure that each href starts that way.
            QVERIFY2(text.contains(XHelpDockwidget::TagNeedle(href.mid(4).toInt())), qPrintable(href));
        }
        for (int tag : {1, 8, 9, 10, 48, 59}) {
            dock_->ToTag(tag); // a jump within the shown page loads nothing anew
            // Waiting for the fragment works both for a jump within the page and for a change of
            // file, whereas Loaded would time out on the first.
            QTRY_COMPARE(dock_->GetPage()->url().fragment(), QStringLiteral("tag%1").arg(tag));
        }
    }
};

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    // Made after the application, so it is destroyed before it, along with any window still held.
    TstXHelpDockwidget test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_help_dockwidget.moc"
