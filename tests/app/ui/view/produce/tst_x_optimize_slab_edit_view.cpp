// The sheet optimisation editor on a real window: pasting, runs on the worker with progress,
// dropped results after edits, closing mid-run, printing refusals, workbooks, save and reload.
#include "api_cpp/entity/produce/x_optimize_slab_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_entity.h"
#include "api_cpp/entity/produce/x_optimize_slab_oddments_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/produce/x_optimize_slab_service.h"
#include "api_cpp/tool/optimize/x_slab_optimize.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/produce/x_optimize_slab_edit_view.h"
#include "x_line_edit_entry.h"
#include "x_test_database.h"
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QVector>
#include <algorithm>
#include <memory>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QtTest>
#include <random>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::produce::XOptimizeSlabDemandEntity;
using qav::entity::produce::XOptimizeSlabEntity;
using qav::entity::produce::XOptimizeSlabOddmentsEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XOptimizeSlabEditView;

namespace {

const QStringList CLASSES{"XOptimizeSlabEntity", "XOptimizeSlabDemandEntity", "XOptimizeSlabOddmentsEntity"};

struct Row {
    int width, height, amount;
};

XOptimizeSlabEntity* Job(const QVector<Row>& demand, bool rotate = true, int kerf = 4)
{
    auto* job = new XOptimizeSlabEntity(QStringLiteral("e1"), QStringLiteral("glass"), 2200, 1800, kerf, true, rotate);
    for (const Row& row : demand)
        job->AppendDemand(new XOptimizeSlabDemandEntity(QString(), row.width, row.height, row.amount));
    return job;
}

// A job heavy enough that a run lasts well beyond the moments a test looks at it.
XOptimizeSlabEntity* HeavyJob()
{
    std::mt19937 rng{104};
    auto between = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
    QVector<Row> rows;
    for (int i = 0; i < 30; ++i)
        rows.append({between(100, 500), between(100, 500), between(2, 9)});
    return Job(rows);
}

// The view as the dock shows it, with the messages it sends.
struct Shown {
    XOptimizeSlabEditView* view;
    QStringList messages;
    QList<QMap<QString, QVariant>> commands;
    explicit Shown(XOptimizeSlabEntity* job)
    {
        view = new XOptimizeSlabEditView(job, 0);
        QObject::connect(view, &XOptimizeSlabEditView::SendCommandMsg, view,
                         [this](XInfo& info) { messages << info.GetInfo(); });
        QObject::connect(view, &XOptimizeSlabEditView::SendCommand, view,
                         [this](int, int type, const QMap<QString, QVariant>& params) {
                             auto copy = params;
                             copy.insert(QStringLiteral("type"), type);
                             commands << copy;
                         });
        XInfo info;
        const bool ok = view->InitUiAndData(info);
        Q_ASSERT(ok);
        view->resize(1400, 1000);
        view->show();
        QTest::qWaitForWindowExposed(view);
    }
    ~Shown() { delete view; }
    bool WaitRun(int ms = 120000)
    {
        return QTest::qWaitFor([this] { return !view->GetIsRunning(); }, ms);
    }
    // Labels of the result panel, in grid order, and the grid's row of each.
    QStringList LayoutTexts(QVector<int>* rows = nullptr) const
    {
        QStringList texts;
        auto* grid = qobject_cast<QGridLayout*>(view->GetResultPanel()->layout());
        for (int i = 0; grid && i < grid->count(); ++i) {
            int row, column, rowSpan, columnSpan;
            grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
            auto* box = grid->itemAt(i)->layout();
            auto* label = qobject_cast<QLabel*>(box->itemAt(1)->widget());
            texts << label->text();
            if (rows)
                rows->append(row);
        }
        return texts;
    }
    // The pictures of the result panel, in grid order.
    QList<QImage> Pictures() const
    {
        QList<QImage> pictures;
        auto* grid = qobject_cast<QGridLayout*>(view->GetResultPanel()->layout());
        for (int i = 0; grid && i < grid->count(); ++i) {
            auto* label = qobject_cast<QLabel*>(grid->itemAt(i)->layout()->itemAt(0)->widget());
            pictures << label->pixmap(Qt::ReturnByValue).toImage().convertToFormat(QImage::Format_ARGB32);
        }
        return pictures;
    }
    // Each layout drawn by the optimiser alone at the size the panel shows it.
    QList<QImage> DrawnAlone() const
    {
        QList<QImage> pictures;
        const QList<QImage> shownPictures = Pictures();
        const auto& roots = view->GetSlabOptimize()->GetOptimizeResultMap().GetKeys();
        for (int i = 0; i < roots.size() && i < shownPictures.size(); ++i) {
            const QImage alone = view->GetSlabOptimize()->GetImgBySlab(roots.at(i), shownPictures.at(i).size());
            pictures << QPixmap::fromImage(alone).toImage().convertToFormat(QImage::Format_ARGB32);
        }
        return pictures;
    }
    QPixmap FirstPicture() const
    {
        auto* grid = qobject_cast<QGridLayout*>(view->GetResultPanel()->layout());
        return *qobject_cast<QLabel*>(grid->itemAt(0)->layout()->itemAt(0)->widget())->pixmap();
    }
};

int TableRows(qav::ui::custom::XEnhanceTableWidget* table) { return table->GetTableWidget()->rowCount(); }

} // namespace

class TestOptimizeSlabEditView : public QObject
{
    Q_OBJECT
public:
    explicit TestOptimizeSlabEditView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("sheet_views"), CLASSES, &why), qPrintable(why));
    }
    void cleanupTestCase() { db_.Close(); }

    void pasteGoesToTheTableUnderTheMouse();
    void pastedRowsKeepTheBoundsOfTheirCells_data();
    void pastedRowsKeepTheBoundsOfTheirCells();
    void runsOnAWorkerAndShowsTheLayouts();
    void runEdgeCases();
    void editsDropTheResults();
    void closingMidRunReturnsAtOnce();
    void printWaitsAndRefusesUnsavedChanges();
    void workbooksExportImportAndFailures();
    void importsWorkbooksOfAnotherProgram_data();
    void importsWorkbooksOfAnotherProgram();
    void saveAndReloadKeepJobAndRows();
    void demandRowsOfAJobDeletedElsewhereAreRefused();
    void optionsByEveryWay_data();
    void optionsByEveryWay();
    void importsOneAfterAnother();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// Ctrl+V over the demand table adds the two good lines of three; outside both tables it only marks
// the view modified; Ctrl+Shift+V does nothing.
void TestOptimizeSlabEditView::pasteGoesToTheTableUnderTheMouse()
{
    Shown shown(Job({}));
    XOptimizeSlabEditView* view = shown.view;
    QApplication::clipboard()->setText(QStringLiteral("1200\t800\t3\nx\t1\t2\n600\t400\t5"));

    QCursor::setPos(view->mapToGlobal(QPoint(5, view->height() - 5)));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!view->GetIsChanged());
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QVERIFY(view->GetIsChanged());
    QCOMPARE(view->GetOptimizeSlabEntity()->GetDemandList().size(), 0);

    QCursor::setPos(view->mapToGlobal(view->GetDemandTable()->geometry().center()));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    const auto& rows = view->GetOptimizeSlabEntity()->GetDemandList();
    QCOMPARE(rows.size(), 2);
    QCOMPARE(rows.at(0)->GetWidth(), 1200);
    QCOMPARE(rows.at(1)->GetAmound(), 5);
    QCOMPARE(TableRows(view->GetDemandTable()), 2);
    QCOMPARE(TableRows(view->GetOddTable()), 0);

    QCursor::setPos(view->mapToGlobal(view->GetOddTable()->geometry().center()));
    QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(view->GetOptimizeSlabEntity()->GetOddmentsList().size(), 2);
}

void TestOptimizeSlabEditView::pastedRowsKeepTheBoundsOfTheirCells_data()
{
    QTest::addColumn<bool>("demand"); // pasted over the demand table, else over the offcuts
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("refusal"); // said for the paste; empty: every row is taken
    QTest::addColumn<QStringList>("stored"); // the list after 保存, "width×height×amount"
    const auto cell = [](int line, int column, int title, const QString& range, const QString& value) {
        return QStringLiteral("第%1行第%2列（%3）应为%4的整数，实为“%5”，未粘贴")
            .arg(line)
            .arg(column)
            .arg(XLanguage::Tr(title), range, value);
    };
    QTest::newRow("width and height beyond") << true << QStringLiteral("99999\t88888\t5")
                                             << cell(1, 1, 74, QStringLiteral("1至6000"), QStringLiteral("99999")) << QStringList();
    QTest::newRow("a negative width") << true << QStringLiteral("1200\t800\t3\n-3\t100\t2")
                                      << cell(2, 1, 74, QStringLiteral("1至6000"), QStringLiteral("-3")) << QStringList();
    QTest::newRow("an amount beyond") << false << QStringLiteral("500\t600\t99999999")
                                      << cell(1, 3, 73, QStringLiteral("1至9999999"), QStringLiteral("99999999")) << QStringList();
    QTest::newRow("beyond the row limit") << true << QStringLiteral("1\t1\t1\n").repeated(XOptimizeSlabEntity::MAX_ROWS + 1)
                                          << QStringLiteral("超过上限：列表最多100000行，已有0行，粘贴100001行，未粘贴")
                                          << QStringList();
    QTest::newRow("rows at the bounds") << false << QStringLiteral("6000\t6000\t9999999\nx\t1\t2\n1\t1\t1\r\n")
                                        << QString() << QStringList{"6000×6000×9999999", "1×1×1"};
}

// Ctrl+V over a list with the mouse over it, then 保存: a pasted row passes the checks of a typed
// cell and of an imported row (99999×88888, -3×100 and 99999999 pieces were stored); a row that
// does not refuses the whole paste, naming its line, and the database holds none of its rows.
void TestOptimizeSlabEditView::pastedRowsKeepTheBoundsOfTheirCells()
{
    QFETCH(bool, demand);
    QFETCH(QString, pasted);
    QFETCH(QString, refusal);
    QFETCH(QStringList, stored);
    QString id;
    {
        Shown shown(Job({}));
        XOptimizeSlabEditView* view = shown.view;
        id = view->GetOptimizeSlabEntity()->GetId();
        QApplication::clipboard()->setText(pasted);
        auto* table = demand ? view->GetDemandTable() : view->GetOddTable();
        QCursor::setPos(view->mapToGlobal(table->geometry().center()));
        QTest::keyClick(view, Qt::Key_V, Qt::ControlModifier);
        if (refusal.isEmpty())
            QVERIFY2(!shown.messages.join('|').contains(QStringLiteral("未粘贴")), qPrintable(shown.messages.join('|')));
        else
            QVERIFY2(shown.messages.contains(refusal), qPrintable(shown.messages.join('|').left(2000)));
        QCOMPARE(TableRows(table), stored.size());
        shown.view->Save();
        QVERIFY2(!shown.view->GetIsChanged(), qPrintable(shown.messages.join(';').left(2000)));
    }
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE optimize_slab_id = '%2'")
                            .arg(demand ? QStringLiteral("tb_optimize_slab_demand") : QStringLiteral("tb_optimize_slab_oddments"), id))
                 .toInt(),
             stored.size());
    QStringList rows;
    XOptimizeSlabEntity* loaded = qav::service::produce::XOptimizeSlabService::GetService().GetEntity(id);
    QVERIFY(loaded);
    if (demand)
        for (const XOptimizeSlabDemandEntity* row : loaded->GetDemandList())
            rows << QStringLiteral("%1×%2×%3").arg(row->GetWidth()).arg(row->GetHeight()).arg(row->GetAmound());
    else
        for (const XOptimizeSlabOddmentsEntity* row : loaded->GetOddmentsList())
            rows << QStringLiteral("%1×%2×%3").arg(row->GetWidth()).arg(row->GetHeight()).arg(row->GetAmound());
    delete loaded;
    // The rows of one paste share their creation time, by which the job's lists are read back: the
    // database may give them in either order.
    QStringList expected = stored;
    expected.sort();
    rows.sort();
    QCOMPARE(rows, expected);
}

// "开始" runs on the worker: the view is disabled with its progress shown and keeps repainting;
// the finished run fills the labels and the panel (two columns, pictures at the size shown with
// coloured pieces, texts "2200*1800*n"); a screenshot is kept.
void TestOptimizeSlabEditView::runsOnAWorkerAndShowsTheLayouts()
{
    Shown shown(HeavyJob());
    XOptimizeSlabEditView* view = shown.view;
    view->ViewExtendBtn(XLanguage::Tr(71));
    QVERIFY(view->GetIsRunning());
    QVERIFY(!view->isEnabled());
    QVERIFY(view->GetProgressBar()->isVisible());
    // The GUI thread is free: a timer fires on time while the run goes on. A run on the GUI thread
    // would hold every interval for the whole run; one late interval is the scheduler of a busy
    // machine (the search's helper threads take every other core), not the view.
    QElapsedTimer stall;
    QVector<qint64> intervals;
    stall.start();
    for (int i = 0; i < 10 && view->GetIsRunning(); ++i) {
        QTest::qWait(20);
        intervals.append(stall.restart());
    }
    std::sort(intervals.begin(), intervals.end());
    const QString seen = [&intervals] {
        QStringList texts;
        for (qint64 ms : qAsConst(intervals))
            texts << QString::number(ms);
        return texts.join(QLatin1Char(' '));
    }();
    QVERIFY2(!intervals.isEmpty(), "the job is too light to watch the window");
    const qint64 usual = intervals.size() > 1 ? intervals.at(intervals.size() - 2) : intervals.last();
    QVERIFY2(usual < 200 && intervals.last() < 1000, qPrintable(seen));
    QVERIFY(shown.WaitRun());
    QVERIFY(view->isEnabled());
    QVERIFY(!view->GetProgressBar()->isVisible());

    const auto* optimize = view->GetSlabOptimize();
    QVERIFY(optimize->GetSourceMaterialAmound() > 0);
    QCOMPARE(view->GetSheetAmountLabel()->text(), QString::number(optimize->GetSourceMaterialAmound()));
    QCOMPARE(view->GetRateLabel()->text(), QString::number(optimize->GetOptimizeRate() * 100, 'g', 6) + "%");
    QCOMPARE(view->GetDemandAmountLabel()->text(), QString::number(optimize->GetDemandTotalAmount()));
    QVector<int> gridRows;
    const QStringList texts = shown.LayoutTexts(&gridRows);
    QCOMPARE(texts.size(), optimize->GetOptimizeResultMap().GetKeys().size());
    int sheets = 0;
    for (int i = 0; i < texts.size(); ++i) {
        QVERIFY2(texts.at(i).startsWith("2200*1800*"), qPrintable(texts.at(i)));
        sheets += texts.at(i).section('*', 2).toInt();
        QCOMPARE(gridRows.at(i), i / 2);
    }
    QCOMPARE(sheets, optimize->GetSourceMaterialAmound());
    QVERIFY(view->GetResultPanel()->isVisible());
    const QImage picture = shown.FirstPicture().toImage();
    QCOMPARE(picture.size(), QSize(550, 450));
    int coloured = 0;
    for (int y = 0; y < picture.height(); y += 5)
        for (int x = 0; x < picture.width(); x += 5)
            coloured += picture.pixelColor(x, y) == QColor(175, 238, 238) ? 1 : 0;
    QVERIFY2(coloured > 1000, qPrintable(QString::number(coloured)));
    // The pictures are drawn on the worker, several at a time, and shown as they came: pixel for pixel
    // what the optimiser draws for each layout alone on the GUI thread; so is the panel rebuilt here.
    QVERIFY(texts.size() > 1);
    QCOMPARE(shown.Pictures(), shown.DrawnAlone());
    view->OptimizeComplete(optimize->GetOptimizeRate(), optimize->GetSourceMaterialAmound());
    QCOMPARE(shown.LayoutTexts(), texts);
    QCOMPARE(shown.Pictures(), shown.DrawnAlone());
    QDir().mkpath(QStringLiteral("screenshots"));
    QVERIFY(view->grab().save(QStringLiteral("screenshots/optimize_slab_edit_view.png")));
}

// No demands give "0%", "0" and an empty panel; an oversized demand is refused (with the
// optimiser's message) without rotation and taken turned with it; five layouts fill rows 2, 2, 1.
void TestOptimizeSlabEditView::runEdgeCases()
{
    {
        Shown shown(Job({}));
        shown.view->ViewExtendBtn(XLanguage::Tr(71));
        QVERIFY(shown.WaitRun());
        QCOMPARE(shown.view->GetRateLabel()->text(), QStringLiteral("0%"));
        QCOMPARE(shown.view->GetSheetAmountLabel()->text(), QStringLiteral("0"));
        QVERIFY(shown.LayoutTexts().isEmpty());
    }
    {
        Shown shown(Job({{1700, 2100, 1}}, false));
        shown.view->ViewExtendBtn(XLanguage::Tr(71));
        QVERIFY(shown.WaitRun());
        QCOMPARE(shown.messages.size(), 1);
        QVERIFY2(shown.messages.first().contains(QStringLiteral("1700*2100*1")), qPrintable(shown.messages.first()));
        QVERIFY(shown.view->GetSheetAmountLabel()->text().isEmpty());
        shown.view->GetOptimizeSlabEntity()->SetIsRotate(true);
        shown.view->ViewExtendBtn(XLanguage::Tr(71));
        QVERIFY(shown.WaitRun());
        QCOMPARE(shown.LayoutTexts(), QStringList{"2200*1800*1"});
    }
    {
        // Five different single-piece sheets: one layout each.
        Shown shown(Job({{2000, 1700, 1}, {1900, 1600, 1}, {1800, 1500, 1}, {1700, 1400, 1}, {1600, 1300, 1}}));
        shown.view->ViewExtendBtn(XLanguage::Tr(71));
        QVERIFY(shown.WaitRun());
        QVector<int> rows;
        QCOMPARE(shown.LayoutTexts(&rows).size(), 5);
        QCOMPARE(rows, (QVector<int>{0, 0, 1, 1, 2}));
    }
}

// After a run, an edit of the kerf, an option or a row drops the labels, the panel and the
// optimiser's layouts; a name edit does not. The kerf editor takes 0 to 10 only.
void TestOptimizeSlabEditView::editsDropTheResults()
{
    Shown shown(Job({{1200, 800, 3}, {600, 400, 5}}));
    XOptimizeSlabEditView* view = shown.view;
    auto* kerf = view->GetLineEdit(QStringLiteral("kerf_width"));
    QVERIFY(kerf);
    QCOMPARE(kerf->GetBottom(), QVariant(0));
    QCOMPARE(kerf->GetTop(), QVariant(10));

    const auto run = [&] {
        view->ViewExtendBtn(XLanguage::Tr(71));
        QVERIFY(shown.WaitRun());
        QVERIFY(!view->GetSlabOptimize()->GetOptimizeResultMap().GetKeys().isEmpty());
        QVERIFY(!shown.LayoutTexts().isEmpty());
    };
    const auto dropped = [&] {
        QVERIFY(view->GetSlabOptimize()->GetOptimizeResultMap().GetKeys().isEmpty());
        QVERIFY(shown.LayoutTexts().isEmpty());
        QVERIFY(view->GetRateLabel()->text().isEmpty());
        QVERIFY(view->GetSheetAmountLabel()->text().isEmpty());
    };
    run();
    auto* name = view->GetLineEdit(QStringLiteral("name"));
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("x"));
    QTest::keyClick(name, Qt::Key_Return);
    QVERIFY(view->GetIsChanged());
    QVERIFY(!shown.LayoutTexts().isEmpty());
    kerf->setFocus();
    kerf->selectAll();
    QTest::keyClicks(kerf, QStringLiteral("6"));
    QTest::keyClick(kerf, Qt::Key_Return);
    QCOMPARE(view->GetOptimizeSlabEntity()->GetKerfWidth(), 6);
    dropped();
    run();
    view->CheckBoxEdited(0);
    dropped();
    run();
    view->DemandPropertyChange(view->GetOptimizeSlabEntity()->GetDemandList().first()->GetId(),
                               QStringLiteral("amound"), 4);
    dropped();
    run();
    view->DemandDelBtnClicked({view->GetOptimizeSlabEntity()->GetDemandList().first()->GetId()});
    dropped();
    QCOMPARE(TableRows(view->GetDemandTable()), 1);
}

// Closing the view while a heavy run goes on returns within half a second.
void TestOptimizeSlabEditView::closingMidRunReturnsAtOnce()
{
    auto* shown = new Shown(HeavyJob());
    shown->view->ViewExtendBtn(XLanguage::Tr(71));
    QTest::qWait(300);
    QVERIFY2(shown->view->GetIsRunning(), "the job is too light to show a cancel");
    QElapsedTimer timer;
    timer.start();
    delete shown;
    QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
}

// Print during a run asks to wait, with unsaved changes asks to save, and otherwise sends 10031
// with the optimiser of the shown results.
void TestOptimizeSlabEditView::printWaitsAndRefusesUnsavedChanges()
{
    // The run counts as going on until its end is handled by the event loop.
    Shown shown(Job({{1200, 800, 3}, {600, 400, 5}}));
    XOptimizeSlabEditView* view = shown.view;
    view->ViewExtendBtn(XLanguage::Tr(71));
    view->ViewExtendBtn(XLanguage::Tr(81));
    QCOMPARE(shown.messages, QStringList{XLanguage::Tr(10423).arg(XLanguage::Tr(819))});
    QVERIFY(shown.commands.isEmpty());
    QVERIFY(shown.WaitRun());
    view->DemandAddBtnClicked();
    view->ViewExtendBtn(XLanguage::Tr(81));
    QCOMPARE(shown.messages.last(), XLanguage::Tr(10310));
    QVERIFY(shown.commands.isEmpty());
    view->Save();
    QVERIFY(!view->GetIsChanged());
    view->ViewExtendBtn(XLanguage::Tr(81));
    QCOMPARE(shown.commands.size(), 1);
    QCOMPARE(shown.commands.first().value("type").toInt(), 10031);
    QCOMPARE(shown.commands.first().value("slabOptimize").value<qav::core::optimize::XSlabOptimize*>(),
             view->GetSlabOptimize());
}

// The export writes width*height*amount of the rows not deleted; the template has the three heads;
// an import takes rows up to the first with an empty or zero width; a workbook that cannot be
// read or a file that cannot be written is reported with its name and changes nothing.
void TestOptimizeSlabEditView::workbooksExportImportAndFailures()
{
    QTemporaryDir dir;
    Shown shown(Job({{1200, 800, 3}, {700, 500, 1}, {600, 400, 5}}));
    XOptimizeSlabEditView* view = shown.view;
    view->DemandDelBtnClicked({view->GetOptimizeSlabEntity()->GetDemandList().at(1)->GetId()});
    QString answer;
    XModalHook::Scope hook([&answer](const XModalHook::Request&) { return QVariant(answer); });

    answer = dir.filePath("export.xlsx");
    view->ViewExtendBtn(XLanguage::Tr(82));
    QCOMPARE(shown.messages.last(), XLanguage::Tr(82) + XLanguage::Tr(130));
    qav::core::XXlsxDocument exported(answer);
    QVERIFY(exported.GetIsLoaded());
    QCOMPARE(exported.read(1, 1).toString(), XLanguage::Tr(381));
    QCOMPARE(exported.read(1, 6).toInt(), 8);
    QCOMPARE(exported.read(2, 2).toString(), QStringLiteral("1200*800*3,600*400*5"));
    QCOMPARE(exported.read(3, 4).toString(), XLanguage::Tr(383));
    QVERIFY(!exported.read(4, 1).isValid());

    answer = dir.filePath("template.xlsx");
    view->OddDownBCBtnClicked();
    qav::core::XXlsxDocument blank(answer);
    QCOMPARE(blank.read(1, 3).toString(), XLanguage::Tr(73));

    // Every non-empty row below the template's header is imported; an empty row is skipped and
    // counted.
    qav::core::XXlsxDocument input;
    const QVector<QVariantList> cells{{XLanguage::Tr(74), XLanguage::Tr(210), XLanguage::Tr(73)},
                                      {300, 200, 4},
                                      {250, 150, 2},
                                      {QVariant(), QVariant(), QVariant()},
                                      {400, 300, 9}};
    for (int r = 0; r < cells.size(); ++r)
        for (int c = 0; c < 3; ++c)
            input.write(r + 1, c + 1, cells.at(r).at(c));
    answer = dir.filePath("input.xlsx");
    QVERIFY(input.saveAs(answer));
    view->OddExcelImportBtnClicked(XLanguage::Tr(687));
    QTRY_VERIFY(!view->GetIsImporting());
    const auto& oddments = view->GetOptimizeSlabEntity()->GetOddmentsList();
    QCOMPARE(oddments.size(), 3);
    QCOMPARE(oddments.at(1)->GetWidth(), 250);
    QCOMPARE(oddments.at(2)->GetAmound(), 9);
    QCOMPARE(shown.messages.last(),
             XLanguage::Tr(687) + XLanguage::Tr(130) + QStringLiteral("：导入3行，跳过1行（空行：第4行）"));
    // A sheet of another layout imports nothing and says why.
    qav::core::XXlsxDocument other;
    other.write(1, 1, QStringLiteral("W"));
    other.write(2, 1, 300);
    answer = dir.filePath("other.xlsx");
    QVERIFY(other.saveAs(answer));
    view->OddExcelImportBtnClicked(XLanguage::Tr(687));
    QTRY_VERIFY(!view->GetIsImporting());
    QCOMPARE(oddments.size(), 3);
    QVERIFY2(shown.messages.last().startsWith(QStringLiteral("表头不符：第1行第1列应为“") + XLanguage::Tr(74)),
             qPrintable(shown.messages.last()));

    QFile broken(dir.filePath("broken.xlsx"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a workbook");
    broken.close();
    answer = broken.fileName();
    view->DemandExcelImportBtnClicked(XLanguage::Tr(687));
    QTRY_VERIFY(!view->GetIsImporting());
    QVERIFY2(shown.messages.last().contains("broken.xlsx"), qPrintable(shown.messages.last()));
    QCOMPARE(view->GetOptimizeSlabEntity()->GetDemandList().size(), 3);

    answer = dir.filePath("missing/folder/export.xlsx");
    view->ViewExtendBtn(XLanguage::Tr(82));
    QVERIFY2(shown.messages.last().contains("export.xlsx"), qPrintable(shown.messages.last()));
    QVERIFY(!shown.messages.last().contains(XLanguage::Tr(130)));
}

void TestOptimizeSlabEditView::importsWorkbooksOfAnotherProgram_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("value");
    QTest::newRow("empty width") << "demand_empty_width.xlsx" << "";
    QTest::newRow("zero width") << "demand_zero_width.xlsx" << "0";
}

// Workbooks made by openpyxl (rows 300*200*4, 250*150*2, then a row without width or of width 0,
// then 400*300*9): the row that cannot be a sheet refuses the import, naming it; the rows before it
// are not taken either (they were, and the rows after it dropped without a word).
void TestOptimizeSlabEditView::importsWorkbooksOfAnotherProgram()
{
    QFETCH(QString, file);
    QFETCH(QString, value);
    Shown shown(Job({}));
    const QString path = QStringLiteral(QAV_SHEET_TEST_DATA "/") + file;
    XModalHook::Scope hook([path](const XModalHook::Request&) { return QVariant(path); });
    shown.view->DemandExcelImportBtnClicked(XLanguage::Tr(687));
    QTRY_VERIFY(!shown.view->GetIsImporting());
    QVERIFY(shown.view->GetOptimizeSlabEntity()->GetDemandList().isEmpty());
    QCOMPARE(TableRows(shown.view->GetDemandTable()), 0);
    QCOMPARE(shown.messages.last(), QStringLiteral("第4行第1列（") + XLanguage::Tr(74) + QStringLiteral("）应为1至6000的整数，实为“")
                                        + value + QStringLiteral("”，未导入"));
}

// The sheet job deleted (its own save, as its list deletes it) while its editor is open: a demand row
// added there and 保存 stores nothing, says that the job is gone (the row as numbered on screen, the
// job as a 板材优化 by its name), never 保存成功, leaves no unsaved
// mark, and no demand row names a job that is not stored.
void TestOptimizeSlabEditView::demandRowsOfAJobDeletedElsewhereAreRefused()
{
    QString id;
    {
        Shown first(Job({{1200, 800, 3}}));
        first.view->Save();
        QVERIFY2(!first.view->GetIsChanged(), qPrintable(first.messages.join(';')));
        id = first.view->GetOptimizeSlabEntity()->GetId();
    }
    Shown shown(qav::service::produce::XOptimizeSlabService::GetService().GetEntity(id));
    {
        std::unique_ptr<XOptimizeSlabEntity> gone(qav::service::produce::XOptimizeSlabService::GetService().GetEntity(id));
        QVERIFY(gone);
        gone->SetEntityDel();
        XInfo info;
        QVERIFY2(gone->Save(info), qPrintable(info.GetInfo()));
    }
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_optimize_slab_demand")).toInt(), 0);
    shown.messages.clear();
    shown.view->DemandAddBtnClicked();
    shown.view->Save();
    // The first row refused is named by the number it is shown with, the job by its kind and name.
    QCOMPARE(TableRows(shown.view->GetDemandTable()), 2);
    QCOMPARE(shown.view->GetDemandTable()->GetTableWidget()->verticalHeaderItem(0)->text(), QStringLiteral("1"));
    const QString word = XLanguage::Tr(30055).arg(QStringLiteral("第1行"), QStringLiteral("板材优化[glass]"));
    QVERIFY2(!shown.messages.filter(word).isEmpty(), qPrintable(shown.messages.join(';')));
    QVERIFY(!shown.messages.contains(XLanguage::Tr(175)));
    QVERIFY(!shown.view->GetIsChanged());
    QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_optimize_slab_demand")).toInt(), 0);
}

// Saved through "保存" and loaded again through the service: the same job and rows.
void TestOptimizeSlabEditView::saveAndReloadKeepJobAndRows()
{
    QString id;
    {
        Shown shown(Job({{1200, 800, 3}, {600, 400, 5}}));
        shown.view->OddAddBtnClicked();
        shown.view->DemandDelBtnClicked({shown.view->GetOptimizeSlabEntity()->GetDemandList().at(1)->GetId()});
        shown.view->Save();
        QVERIFY2(!shown.view->GetIsChanged(), qPrintable(shown.messages.join(';')));
        id = shown.view->GetOptimizeSlabEntity()->GetId();
    }
    XOptimizeSlabEntity* loaded = qav::service::produce::XOptimizeSlabService::GetService().GetEntity(id);
    QVERIFY(loaded);
    Shown shown(loaded);
    QCOMPARE(loaded->GetName(), QStringLiteral("glass"));
    QCOMPARE(loaded->GetKerfWidth(), 4);
    QCOMPARE(TableRows(shown.view->GetDemandTable()), 1);
    QCOMPARE(loaded->GetDemandList().first()->GetWidth(), 1200);
    QCOMPARE(TableRows(shown.view->GetOddTable()), 1);

    // A save that fails shows the job's message and leaves the view modified.
    shown.view->DemandAddBtnClicked();
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_optimize_slab_demand")));
    shown.view->Save();
    QVERIFY(shown.view->GetIsChanged());
    QCOMPARE(shown.messages.size(), 1);
    QVERIFY(shown.messages.first() != XLanguage::Tr(175));
    QString why;
    QVERIFY2(db_.CreateSchema({"XOptimizeSlabDemandEntity"}, &why), qPrintable(why));
}

// Every way into an option of the job passes its field's check: at the bounds the value is stored
// by 保存, beyond them or as text it is refused with the range and 保存 keeps the stored one.
void TestOptimizeSlabEditView::optionsByEveryWay_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("refusal"); // the word said, empty when stored
    const QString range = XLanguage::Tr(785) + QStringLiteral("->");
    for (const QString& way : qav::test::LineEditEntryWays()) {
        const auto row = [&way](const char* name) -> QTestData& { return qav::test::NewWayRow(way, name); };
        row("width at top") << "source_material_width" << way << "12000" << "";
        row("width text") << "source_material_width" << way << "abc" << QStringLiteral("宽度：") + XLanguage::Tr(10155);
        row("height at bottom") << "source_material_height" << way << "1" << "";
        row("height beyond") << "source_material_height" << way << "99999" << QStringLiteral("高度：") + range + "1~12000";
        row("kerf at top") << "kerf_width" << way << "10" << "";
        row("kerf beyond") << "kerf_width" << way << "999" << QStringLiteral("锯缝宽度：") + range + "0~10";
    }
}

void TestOptimizeSlabEditView::optionsByEveryWay()
{
    QFETCH(QString, property);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, refusal);
    QString id;
    {
        Shown first(Job({{1200, 800, 3}}));
        first.view->Save();
        id = first.view->GetOptimizeSlabEntity()->GetId();
    }
    const QString stored = QStringLiteral("SELECT %1 FROM tb_optimize_slab WHERE id='%2'").arg(property, id);
    const QString before = db_.Scalar(stored).toString();
    QVERIFY(!before.isEmpty());
    Shown shown(qav::service::produce::XOptimizeSlabService::GetService().GetEntity(id));
    auto* edit = shown.view->GetLineEdit(property);
    QVERIFY(edit);
    const QString start = edit->text();
    QVERIFY(qav::test::EnterText(edit, way, text));
    const QString held = shown.view->GetOptimizeSlabEntity()->property(qPrintable(property)).toString();
    if (refusal.isEmpty()) {
        QCOMPARE(held, text);
    } else {
        QVERIFY2(shown.messages.contains(refusal), qPrintable(shown.messages.join(QLatin1Char('/'))));
        QCOMPARE(edit->text(), start);
        QCOMPARE(held, before);
    }
    shown.view->Save();
    QCOMPARE(db_.Scalar(stored).toString(), refusal.isEmpty() ? text : before);
}

// Imports one after another into the same job: each adds its rows to the list, and a refill builds
// editors for the rows in view only, however many the list holds. A workbook whose rows would take
// the list beyond what it holds is refused before a row is read, naming the limit.
void TestOptimizeSlabEditView::importsOneAfterAnother()
{
    QTemporaryDir dir;
    Shown shown(Job({}));
    XOptimizeSlabEditView* view = shown.view;
    const QString path = dir.filePath(QStringLiteral("rows.xlsx"));
    XModalHook::Scope hook([path](const XModalHook::Request&) { return QVariant(path); });
    qav::core::XXlsxDocument book;
    book.write(1, 1, XLanguage::Tr(74));
    book.write(1, 2, XLanguage::Tr(210));
    book.write(1, 3, XLanguage::Tr(73));
    for (int r = 0; r < 400; ++r) {
        book.write(r + 2, 1, 100 + r);
        book.write(r + 2, 2, 50);
        book.write(r + 2, 3, 1);
    }
    QVERIFY(book.saveAs(path));
    qav::ui::custom::XTableWidget* grid = view->GetDemandTable()->GetTableWidget();
    QList<int> progress;
    QObject::connect(view, &XOptimizeSlabEditView::SendInitProgress, view,
                     [&progress](const QString&, const QString&, int percent) { progress << percent; });
    for (int round = 1; round <= 3; ++round) {
        progress.clear();
        view->DemandExcelImportBtnClicked(XLanguage::Tr(687));
        // The workbook is read on a worker: the view waits for it disabled, with its progress shown,
        // and the window answers meanwhile.
        QVERIFY(view->GetIsImporting());
        QVERIFY(!view->isEnabled());
        QCOMPARE(progress, QList<int>{20});
        QTRY_VERIFY(!view->GetIsImporting());
        QVERIFY(view->isEnabled());
        QCOMPARE(progress, (QList<int>{20, 50, 100}));
        QCOMPARE(view->GetOptimizeSlabEntity()->GetDemandList().size(), 400 * round);
        QCOMPARE(TableRows(view->GetDemandTable()), 400 * round);
        QCOMPARE(view->GetOptimizeSlabEntity()->GetDemandList().last()->GetWidth(), 499);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The eager rows and the rows in view have their editors; the rest wait for their row.
        const int editors = grid->viewport()->findChildren<qav::ui::custom::XLineEdit*>().size();
        QVERIFY2(editors <= 3 * (grid->GetEagerRows() + 40),
                 qPrintable(QStringLiteral("%1 editors for %2 rows").arg(editors).arg(400 * round)));
    }
    QCOMPARE(shown.messages.last(), XLanguage::Tr(687) + XLanguage::Tr(130) + QStringLiteral("：导入400行，跳过0行"));

    // Past the limit: a sheet whose last row would take the list beyond it.
    qav::core::XXlsxDocument large;
    large.write(1, 1, XLanguage::Tr(74));
    large.write(2, 1, 300);
    large.write(XOptimizeSlabEntity::MAX_ROWS - 1200 + 2, 1, 300);
    QVERIFY(large.saveAs(path));
    view->DemandExcelImportBtnClicked(XLanguage::Tr(687));
    QTRY_VERIFY(!view->GetIsImporting());
    QCOMPARE(view->GetOptimizeSlabEntity()->GetDemandList().size(), 1200);
    QCOMPARE(shown.messages.last(), QStringLiteral("超过上限：列表最多100000行，已有1200行，工作簿有98801行，未导入"));
    QCOMPARE(progress.last(), 100);

    // Closing the view while its workbook is read returns once the worker has stopped.
    QVERIFY(book.saveAs(path));
    view->DemandExcelImportBtnClicked(XLanguage::Tr(687));
    QVERIFY(view->GetIsImporting());
    delete shown.view;
    shown.view = nullptr;
}

int RunOptimizeSlabViewTests(XDataSourceType type, int argc, char** argv);
int RunSemiFinishedTypeViewTests(XDataSourceType type, int argc, char** argv);
int RunSheetPlanViewTests(XDataSourceType type, int argc, char** argv);
int main(int argc, char** argv)
{
    // The views paint without OpenGL: keeping the GL driver out keeps its unloaded allocations out
    // of the leak report.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestOptimizeSlabEditView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
        failed += RunOptimizeSlabViewTests(qav::core::XDST_SQLITE, argc, argv);
        failed += RunSemiFinishedTypeViewTests(qav::core::XDST_SQLITE, argc, argv);
        failed += RunSheetPlanViewTests(qav::core::XDST_SQLITE, argc, argv);
    }
    {
        TestOptimizeSlabEditView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
        failed += RunOptimizeSlabViewTests(qav::core::XDST_MYSQL, argc, argv);
        failed += RunSemiFinishedTypeViewTests(qav::core::XDST_MYSQL, argc, argv);
        failed += RunSheetPlanViewTests(qav::core::XDST_MYSQL, argc, argv);
    }
    return failed;
}

#include "tst_x_optimize_slab_edit_view.moc"

