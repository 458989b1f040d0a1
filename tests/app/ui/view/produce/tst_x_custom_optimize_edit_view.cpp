// Tests of the custom bar optimisation editor on a real window under Xvfb, with a seeded database:
// paste, run in the background, the state labels and notice, save and reopen, closing mid-run,
// a failed run, and the workbook exchange read back by openpyxl.
#include "api_cpp/entity/produce/x_optimize_demand_entity.h"
#include "api_cpp/entity/produce/x_optimize_entity.h"
#include "api_cpp/entity/produce/x_optimize_oddments_entity.h"
#include "api_cpp/entity/produce/x_optimize_result_entity.h"
#include "api_cpp/entity/produce/x_optimize_sawing_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/produce/x_optimize_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "tool/x_xlsx_document.h"
#include "ui/view/produce/x_custom_optimize_edit_view.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "x_line_edit_entry.h"
#include "x_material_picture_fixture.h"
#include "x_test_database.h"
#include "x_test_table.h"
#include "x_xlsx_fixture.h"
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QStyleOptionFrame>
#include <QAbstractButton>
#include <QtTest>
#include <memory>

using namespace qav::core;
using namespace qav::entity::produce;
using qav::service::produce::XOptimizeService;
using qav::test::XTestDatabase;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XLineEdit;
using qav::ui::custom::XModalHook;
using qav::ui::view::XCustomOptimizeEditView;

namespace {

QString Tr(XLanguageContentType id) { return XLanguage::Tr(id); }

QStringList labelTexts(QWidget* view)
{
    QStringList texts;
    for (QLabel* label : view->findChildren<QLabel*>())
        texts.append(label->text());
    return texts;
}

QStringList patterns(const XOptimizeEntity& job)
{
    QStringList out;
    for (XOptimizeResultEntity* result : job.GetResultList()) {
        QStringList pieces;
        for (XOptimizeSawingEntity* sawing : result->GetSawingList())
            pieces.append(QString::number(job.GetDemandById(sawing->GetDemandId())->GetLength()));
        out.append(QStringLiteral("%1×(%2)").arg(result->GetAmound()).arg(pieces.join(QLatin1Char('|'))));
    }
    return out;
}

// True when a pixel shows the colour as painted over the white picture (its alpha blended in).
bool hasColour(const QImage& image, const QColor& colour)
{
    const double a = colour.alphaF();
    const auto blend = [a](int c) { return int(c * a + 255 * (1 - a) + 0.5); };
    const QColor expected(blend(colour.red()), blend(colour.green()), blend(colour.blue()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (qAbs(c.red() - expected.red()) <= 3 && qAbs(c.green() - expected.green()) <= 3 && qAbs(c.blue() - expected.blue()) <= 3)
                return true;
        }
    return false;
}

int redPixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c(image.pixel(x, y));
            if (c.red() > 150 && c.green() < 90 && c.blue() < 90)
                ++count;
        }
    return count;
}

QString screenshotPath(const QString& name)
{
    QDir dir(QCoreApplication::applicationDirPath());
    dir.mkpath(QStringLiteral("screenshots"));
    return dir.filePath(QStringLiteral("screenshots/") + name);
}

} // namespace

class TestCustomOptimizeEditView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
#ifdef QAV_TEST_MYSQL
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("bar_edit"), {"XOptimizeEntity", "XUiConfigEntity", "XMaterialImageEntity", "XMaterialEntity"}, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("bar_edit"), {"XOptimizeEntity", "XUiConfigEntity", "XMaterialImageEntity", "XMaterialEntity"}, &why), qPrintable(why));
#endif
    }

    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }

    // A job of a material with a 150 × 300 picture shows it under the notice, fitted into 200 × 200
    // (100 × 200); without a material there is none.
    void materialPictureInTheStateBox()
    {
        qav::test::XMaterialPictureFixture picture;
        QVERIFY(picture.Create(150, 300, Qt::blue));
        XOptimizeEntity job(QStringLiteral("E1"), QStringLiteral("框料"), 6000, 4, 200, false, true);
        job.SetMaterialId(picture.GetMaterialId());
        job.AppendDemand(new XOptimizeDemandEntity(job.GetId(), 1200, 4, 90, 90));
        XInfo info;
        QVERIFY(job.Save(info));
        auto view = openView(job.GetId());
        QVERIFY(view && view->GetMaterialPicture());
        QCOMPARE(view->GetMaterialPicture()->GetPixmap()->size(), QSize(100, 200));
        QVERIFY(view->GetMaterialPicture()->isVisible());
        QVERIFY(view->GetNoticeLabel()->geometry().bottom() < view->GetMaterialPicture()->geometry().top());
        const QImage shot = view->grab().toImage();
        QVERIFY(shot.save(screenshotPath(QStringLiteral("custom_optimize_material.png"))));
        // The label shows its picture from its left edge, vertically centred.
        const QPoint centre = view->GetMaterialPicture()->mapTo(
            view.get(), QPoint(50, view->GetMaterialPicture()->height() / 2));
        QCOMPARE(shot.pixelColor(centre), QColor(Qt::blue));
        auto plain = openView(storeJob({{1200, 4}}));
        QVERIFY(plain && !plain->GetMaterialPicture());
    }

    // Every number field of the options shows its whole value in the page the default main window
    // gives the editor (about 1000 wide) as in a wide one: the bar length 6000 used to show as "000".
    void optionFieldsShowTheirWholeValues()
    {
        auto view = openView(storeJob({{1200, 4}}));
        QVERIFY(view);
        QGroupBox* options = nullptr;
        for (QGroupBox* box : view->findChildren<QGroupBox*>())
            if (box->title() == Tr(13))
                options = box;
        QVERIFY(options);
        const QList<XLineEdit*> fields = options->findChildren<XLineEdit*>();
        QCOMPARE(fields.size(), 8);
        // The room QLineEdit draws its text in: its contents rectangle without its text margins and
        // the two pixels it keeps at either side.
        const auto room = [](XLineEdit* field) {
            QStyleOptionFrame frame;
            frame.initFrom(field);
            frame.rect = field->rect();
            frame.lineWidth = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field);
            const QRect contents = field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
            const QMargins margins = field->textMargins();
            return contents.width() - margins.left() - margins.right() - 4;
        };
        for (const QSize& size : {QSize(1400, 900), QSize(1000, 700), QSize(600, 500)}) {
            view->resize(size);
            QApplication::processEvents();
            for (XLineEdit* field : fields) {
                if (field->GetPropertyName() == QLatin1String("name"))
                    continue;
                // The value shown, and for the bar length also the largest it takes (9999999).
                QString widest = field->text();
                if (field->GetPropertyName() == QLatin1String("source_material_length"))
                    widest = QStringLiteral("9999999");
                QVERIFY2(field->fontMetrics().horizontalAdvance(widest) <= room(field),
                         qPrintable(QStringLiteral("%1 at %2 wide: \"%3\" in %4 px")
                                        .arg(field->GetPropertyName())
                                        .arg(size.width())
                                        .arg(widest)
                                        .arg(room(field))));
            }
        }
        QVERIFY(view->grab().save(screenshotPath(QStringLiteral("custom_optimize_options.png"))));
    }

    // Every way into an option of the job passes its field's check: at the bounds the value is
    // stored by 保存, beyond them or as text it is refused with the range and 保存 keeps the stored one.
    void optionsByEveryWay_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("way");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("refusal"); // the word said, empty when stored
        const QString range = Tr(785) + QStringLiteral("->");
        const QString kerf = QStringLiteral("锯缝宽度：");
        for (const QString& way : qav::test::LineEditEntryWays()) {
            const auto row = [&way](const char* name) -> QTestData& { return qav::test::NewWayRow(way, name); };
            row("kerf at bottom") << "kerf_width" << way << "0" << "";
            row("kerf at top") << "kerf_width" << way << "10" << "";
            row("kerf beyond") << "kerf_width" << way << "99" << kerf + range + "0~10";
            row("kerf text") << "kerf_width" << way << "abc" << kerf + Tr(10155);
            row("stock at bottom") << "source_material_length" << way << "1" << "";
            row("stock text") << "source_material_length" << way << "abc" << QStringLiteral("源料长度：") + Tr(10155);
            row("offcut at top") << "accept_oddments_length" << way << "500" << "";
            row("offcut beyond") << "accept_oddments_length" << way << "9999" << QStringLiteral("料头长度：") + range + "0~500";
        }
    }
    void optionsByEveryWay()
    {
        QFETCH(QString, property);
        QFETCH(QString, way);
        QFETCH(QString, text);
        QFETCH(QString, refusal);
        const QString id = storeJob({{1200, 4}});
        const QString stored = QStringLiteral("SELECT %1 FROM tb_optimize WHERE id='%2'").arg(property, id);
        const QString before = db_.Scalar(stored).toString();
        auto view = openView(id);
        QVERIFY(view);
        QStringList messages;
        connect(view.get(), &XCustomOptimizeEditView::SendCommandMsg, this, [&](XInfo& info) { messages.append(info.GetInfo()); });
        XLineEdit* edit = nullptr;
        for (XLineEdit* field : view->findChildren<XLineEdit*>())
            if (field->GetPropertyName() == property)
                edit = field;
        QVERIFY(edit);
        const QString shown = edit->text();
        QVERIFY(qav::test::EnterText(edit, way, text));
        if (refusal.isEmpty()) {
            QCOMPARE(view->GetOptimizeEntity()->property(qPrintable(property)).toString(), text);
        } else {
            QVERIFY2(messages.contains(refusal), qPrintable(messages.join(QLatin1Char('/'))));
            QCOMPARE(edit->text(), shown);
            QCOMPARE(view->GetOptimizeEntity()->property(qPrintable(property)).toString(), before);
        }
        view->Save();
        QCOMPARE(db_.Scalar(stored).toString(), refusal.isEmpty() ? text : before);
    }

    // Paste, run, look, save, close and open again: the same patterns, no notice.
    void pasteRunSaveReopen()
    {
        const QString id = storeJob({});
        auto view = openView(id);
        QVERIFY(view);
        QCOMPARE(view->GetNoticeLabel()->text(), Tr(10034)); // stored with is_optimize set
        QVERIFY(view->GetIsModified() || view->GetIsChanged());
        QVERIFY(redPixels(view->GetNoticeLabel()->grab().toImage()) > 10);
        view->grab().save(screenshotPath(QStringLiteral("custom_optimize_edit_before.png")));

        auto* demandTable = view->findChildren<XEnhanceTableWidget*>().at(0);
        QApplication::clipboard()->setText(QStringLiteral("1500\t80\t90\t90\nnot a row\n"));
        QCursor::setPos(demandTable->mapToGlobal(demandTable->rect().center()));
        QTRY_VERIFY(demandTable->rect().contains(demandTable->mapFromGlobal(QCursor::pos())));
        QTest::keyClick(view.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(view->GetOptimizeEntity()->GetDemandList().size(), 1);
        QCOMPARE(demandTable->GetTableWidget()->rowCount(), 1);

        view->ViewExtendBtn(Tr(10003));
        QVERIFY(!view->isEnabled());
        QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled(), 60000);
        const QStringList texts = labelTexts(view.get());
        QVERIFY2(texts.contains(QStringLiteral("优化率:74.2716%")), qPrintable(texts.join(QLatin1Char('/'))));
        QVERIFY(texts.contains(QStringLiteral("源料数量:27")));
        QVERIFY(texts.contains(QStringLiteral("需求数量:80")));
        QVERIFY(view->GetNoticeLabel()->text().isEmpty());
        auto* resultTable = view->findChildren<XEnhanceTableWidget*>().at(2);
        QCOMPARE(resultTable->GetTableWidget()->rowCount(), 2);
        const QColor colour = view->GetOptimizeEntity()->GetDemandList().first()->GetQColor();
        for (XOptimizeResultEntity* result : view->GetOptimizeEntity()->GetResultList())
            QVERIFY(hasColour(result->GetSawingPixmap(20).toImage(), colour));
        QVERIFY(hasColour(resultTable->grab().toImage(), colour)); // the pictures are in the cells
        view->grab().save(screenshotPath(QStringLiteral("custom_optimize_edit_after.png")));

        const QStringList before = patterns(*view->GetOptimizeEntity());
        view->Save();
        QVERIFY(!view->GetIsChanged());
        view.reset();
        auto again = openView(id);
        QCOMPARE(patterns(*again->GetOptimizeEntity()), before);
        QVERIFY(again->GetNoticeLabel()->text().isEmpty());
    }

    // 21,475 rows of the largest amount a cell takes: 需求数量 shows their sum, past int.
    void demandAmountPastInt()
    {
        QList<QPair<int, int>> demands;
        for (int i = 0; i < 21475; ++i)
            demands.append({1500, XOptimizeEntity::MAX_AMOUNT});
        auto view = openView(storeJob(demands));
        QVERIFY(view);
        const QStringList texts = labelTexts(view.get());
        QVERIFY2(texts.contains(QStringLiteral("需求数量:2147500000")), qPrintable(texts.join(QLatin1Char('/'))));
    }

    void pastedRowsKeepTheBoundsOfTheirCells_data()
    {
        QTest::addColumn<bool>("demands"); // pasted over the demand table, else over the offcuts
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("refusal"); // said for the paste; empty: every row is taken
        QTest::addColumn<QStringList>("stored"); // the list after 保存, "length×amount<begin|end>"
        const QString range = Tr(785) + QStringLiteral("->");
        QTest::newRow("length beyond") << true << QStringLiteral("1500\t5\t45\t45\n99999999\t5\t45\t45")
                                       << QStringLiteral("第2行第1列（") + Tr(74) + QStringLiteral("）应为1至100000的整数，实为“99999999”，未粘贴")
                                       << QStringList();
        QTest::newRow("amount beyond") << true << QStringLiteral("1500\t99999999\t45\t45")
                                       << QStringLiteral("第1行第2列（") + Tr(73) + QStringLiteral("）应为1至100000的整数，实为“99999999”，未粘贴")
                                       << QStringList();
        QTest::newRow("begin angle below") << true << QStringLiteral("1600\t2\t-5\t999")
                                           << QStringLiteral("第1行第3列（") + Tr(565) + QStringLiteral("1）") + range
                                                  + QStringLiteral("1~9999999，未粘贴")
                                           << QStringList();
        QTest::newRow("offcut angle beyond") << false << QStringLiteral("3000\t1\t90\t90\n\n1600\t2\t90\t500")
                                             << QStringLiteral("第3行第4列（") + Tr(565) + QStringLiteral("2）") + range
                                                    + QStringLiteral("1~179，未粘贴")
                                             << QStringList();
        QTest::newRow("beyond the row limit") << true << QStringLiteral("1\t1\n").repeated(XOptimizeEntity::MAX_ROWS + 1)
                                              << QStringLiteral("超过上限：列表最多100000行，已有0行，粘贴100001行，未粘贴")
                                              << QStringList();
        QTest::newRow("demands within") << true << QStringLiteral("1500\t5\t30\t60\r\nnot a row\n100000\t3\t1\t9999999\n1600\t2\n")
                                        << QString()
                                        << QStringList{"1500×5<30|60>", "100000×3<1|9999999>", "1600×2<45|45>"};
        QTest::newRow("offcuts within") << false << QStringLiteral("3000\t1\t179\t1\n2500\t2")
                                        << QString() << QStringList{"3000×1<179|1>", "2500×2<90|90>"};
    }

    // Ctrl+V over a list with the mouse over it, then 保存: a pasted row passes the checks of a
    // typed cell and of an imported row (a length and an amount of 99999999 and a begin angle of
    // 0.1 were stored); a row that does not refuses the whole paste, naming its line, and the job
    // stored holds none of its rows. Lines that are no rows are passed over, as before.
    void pastedRowsKeepTheBoundsOfTheirCells()
    {
        QFETCH(bool, demands);
        QFETCH(QString, pasted);
        QFETCH(QString, refusal);
        QFETCH(QStringList, stored);
        const QString id = storeJob({});
        auto view = openView(id);
        QVERIFY(view);
        QStringList messages;
        connect(view.get(), &XCustomOptimizeEditView::SendCommandMsg, this, [&](XInfo& info) { messages.append(info.GetInfo()); });
        auto* table = view->findChildren<XEnhanceTableWidget*>().at(demands ? 0 : 1);
        QApplication::clipboard()->setText(pasted);
        QCursor::setPos(table->mapToGlobal(table->rect().center()));
        QTRY_VERIFY(table->rect().contains(table->mapFromGlobal(QCursor::pos())));
        QTest::keyClick(view.get(), Qt::Key_V, Qt::ControlModifier);
        if (refusal.isEmpty())
            QVERIFY2(!messages.join(QLatin1Char('|')).contains(QStringLiteral("未粘贴")), qPrintable(messages.join(QLatin1Char('|'))));
        else
            QVERIFY2(messages.contains(refusal), qPrintable(messages.join(QLatin1Char('|')).left(2000)));
        QCOMPARE(table->GetTableWidget()->rowCount(), stored.size());
        view->Save();
        view.reset();
        auto again = openView(id);
        QVERIFY(again);
        QStringList rows;
        const auto describe = [&rows](const auto* row) {
            rows << QStringLiteral("%1×%2<%3|%4>").arg(row->GetLength()).arg(row->GetAmound()).arg(row->GetBeginAngle(), 0, 'g', 10).arg(row->GetEndAngle(), 0, 'g', 10);
        };
        if (demands)
            for (const XOptimizeDemandEntity* row : again->GetOptimizeEntity()->GetDemandList())
                describe(row);
        else
            for (const XOptimizeOddmentsEntity* row : again->GetOptimizeEntity()->GetOddmentsList())
                describe(row);
        QCOMPARE(rows, stored);
    }

    // Printing a job that needs a run asks first; "确定" starts the run and prints nothing. After the
    // run the print command carries the job and the template type.
    void printAsksForARunFirst()
    {
        const QString id = storeJob({{1200, 4}});
        auto view = openView(id);
        QList<QVariantList> commands;
        connect(view.get(), &XCustomOptimizeEditView::SendCommand, this,
                [&](XCommandOrigin origin, XCommandType type, const QMap<QString, QVariant>& params) {
                    commands.append({origin, type, params.value(QStringLiteral("XPrintTemplateType")),
                                     QVariant::fromValue(params.value(QStringLiteral("baseEntity")).value<QObject*>() == view->GetOptimizeEntity())});
                });
        QString asked;
        {
            XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
                auto* box = qobject_cast<QMessageBox*>(request.object);
                if (!box)
                    return QVariant();
                asked = box->text();
                for (QAbstractButton* button : box->buttons())
                    if (button->text() == Tr(15))
                        button->click();
                return QVariant();
            });
            view->Print();
        }
        QCOMPARE(asked, Tr(10034));
        QVERIFY(commands.isEmpty());
        // Answering yes starts a run instead of printing (the job was not optimised, or the box
        // would not have asked); the run may start a little later and may end at once.
        QTRY_VERIFY_WITH_TIMEOUT(view->GetOptimizeEntity()->GetIsOptimize() && !view->GetIsRunning(), 60000);
        QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled(), 60000);
        view->Print();
        QCOMPARE(commands, (QList<QVariantList>{{6, 836, 10, true}}));
    }

    // A failed run keeps the notice and the flag, and says why.
    void failedRunKeepsTheNotice()
    {
        const QString id = storeJob({{7000, 2}});
        auto view = openView(id);
        QStringList messages;
        connect(view.get(), &XCustomOptimizeEditView::SendCommandMsg, this, [&](XInfo& info) { messages.append(info.GetInfo()); });
        view->ViewExtendBtn(Tr(10003));
        QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled(), 60000);
        QCOMPARE(view->GetNoticeLabel()->text(), Tr(10034));
        QVERIFY(view->GetOptimizeEntity()->GetIsOptimize());
        QVERIFY(!messages.isEmpty() && messages.last().startsWith(QStringLiteral("超出范围:长度：7000")));
    }

    // A demand cell refuses a value beyond what a job holds (the same bound as the import: a 9000
    // long piece is taken), says why in the dock and as the cell's tooltip, and shows the taken value
    // again once it loses focus; the save stores what the screen shows.
    void refusedCellSaysWhyAndGoesBack()
    {
        const QString id = storeJob({{1500, 2}});
        auto view = openView(id);
        QVERIFY(view);
        QStringList messages;
        connect(view.get(), &XCustomOptimizeEditView::SendCommandMsg, this, [&](XInfo& info) { messages.append(info.GetInfo()); });
        auto* table = view->findChildren<XEnhanceTableWidget*>().at(0)->GetTableWidget();
        const auto field = [table](const QString& text) -> XLineEdit* {
            for (XLineEdit* line : table->findChildren<XLineEdit*>())
                if (line->text() == text)
                    return line;
            return nullptr;
        };
        XLineEdit* length = field(QStringLiteral("1500"));
        XLineEdit* amount = field(QStringLiteral("2"));
        QVERIFY(length && amount);
        QApplication::setActiveWindow(view.get());
        view->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view.get()));
        const auto type = [](XLineEdit* line, const QString& text) {
            line->setFocus();
            QTRY_VERIFY(line->hasFocus());
            line->selectAll();
            QTest::keyClicks(line, text);
        };
        type(length, QStringLiteral("9000"));
        QTest::keyClick(length, Qt::Key_Return);
        QCOMPARE(view->GetOptimizeEntity()->GetDemandList().first()->GetLength(), 9000);

        struct XCase
        {
            XLineEdit* line;
            QString typed;
            QString why;
            QString back;
        };
        const QList<XCase> cases{
            {length, QStringLiteral("100001"), Tr(74) + QStringLiteral("：") + Tr(785) + QStringLiteral("->1~100000"),
             QStringLiteral("9000")},
            {amount, QStringLiteral("2147483647"), Tr(73) + QStringLiteral("：") + Tr(785) + QStringLiteral("->1~100000"),
             QStringLiteral("2")}};
        for (const XCase& c : cases) {
            messages.clear();
            type(c.line, c.typed);
            QVERIFY(c.line->text() != c.back);
            QCOMPARE(c.line->styleSheet(), QStringLiteral("border:1px solid rgba(255,0,0,255)"));
            QCOMPARE(c.line->toolTip(), c.why);
            QCOMPARE(messages, QStringList{c.why}); // once, not once per key
            (c.line == length ? amount : length)->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(!c.line->hasFocus());
            QCOMPARE(c.line->text(), c.back);
            QVERIFY(c.line->styleSheet().isEmpty());
            QVERIFY(c.line->toolTip().isEmpty());
        }
        view->grab().save(screenshotPath(QStringLiteral("custom_optimize_edit_refused_cell.png")));
        view->Save();
        view.reset();
        auto again = openView(id);
        QVERIFY(again);
        const XOptimizeDemandEntity* stored = again->GetOptimizeEntity()->GetDemandList().first();
        QCOMPARE(stored->GetLength(), 9000);
        QCOMPARE(stored->GetAmound(), 2);
    }

    // Closing mid-run stops the run promptly and leaves the stored job as it was.
    void closingMidRunCancels()
    {
        QList<QPair<int, int>> demands;
        for (int length = 700; length < 760; ++length)
            demands.append({length, 7});
        const QString id = storeJob(demands, 45.0);
        const QVariant stored = db_.Scalar(QStringLiteral("SELECT optimize_data FROM tb_optimize WHERE id='%1'").arg(id));
        auto view = openView(id);
        view->GetOptimizeEntity()->SetIsElongate(true);
        view->ViewExtendBtn(Tr(10003));
        QTest::qWait(200);
        QVERIFY(view->GetIsRunning());
        QElapsedTimer timer;
        timer.start();
        view.reset();
        QVERIFY2(timer.elapsed() < 500, qPrintable(QString::number(timer.elapsed())));
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT optimize_data FROM tb_optimize WHERE id='%1'").arg(id)), stored);
    }

    void workbooks()
    {
        const QString id = storeJob({{1200, 4}, {850, 2}});
        auto view = openView(id);
        QTemporaryDir dir;
        XOptimizeEntity* job = view->GetOptimizeEntity();
        job->GetDemandList().first()->SetBeginAngle(30.126);

        // Export over a longer workbook of two sheets: a new workbook replaces the file whole.
        const QString listFile = dir.filePath(QStringLiteral("list.xlsx"));
        {
            XXlsxDocument old;
            for (int row = 1; row <= 20; ++row)
                old.write(row, 1, row);
            QVERIFY(old.saveAs(listFile));
        }
        answerFile(listFile, [&] { view->DemandOddExtendBtnClicked(Tr(82)); });
        QJsonObject cells = qav::test::xlsx::readWithOpenpyxl(listFile).value(QStringLiteral("Sheet1")).toObject().value(QStringLiteral("cells")).toObject();
        QCOMPARE(cells.value(QStringLiteral("A1")).toString(), Tr(74));
        QCOMPARE(cells.value(QStringLiteral("C2")).toString(), QStringLiteral("30.13"));
        QVERIFY(!cells.contains(QStringLiteral("A4")));

        // The result report.
        view->ViewExtendBtn(Tr(10003));
        QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled(), 60000);
        const QString report = dir.filePath(QStringLiteral("report.xlsx"));
        answerFile(report, [&] { view->ViewExtendBtn(Tr(82)); });
        const QJsonObject sheet = qav::test::xlsx::readWithOpenpyxl(report).value(QStringLiteral("Sheet1")).toObject();
        cells = sheet.value(QStringLiteral("cells")).toObject();
        QCOMPARE(cells.value(QStringLiteral("B2")).toString(), QStringLiteral("1200*4,850*2"));
        QCOMPARE(cells.value(QStringLiteral("D4")).toString(), QStringLiteral("1200|1200|1200|1200|850"));
        QCOMPARE(sheet.value(QStringLiteral("widths")).toObject().value(QStringLiteral("D")).toDouble(), 60.0);

        // Import: a length or amount that is no whole number within what a job holds (0, a
        // workbook's 2147483647) refuses the file naming the row, and nothing is added.
        QStringList messages;
        connect(view.get(), &XCustomOptimizeEditView::SendCommandMsg, this, [&](XInfo& info) { messages.append(info.GetInfo()); });
        const QString input = dir.filePath(QStringLiteral("input.xlsx"));
        const auto writeInput = [&](const QList<QList<QVariant>>& rows) {
            XXlsxDocument in;
            for (int r = 0; r < rows.size(); ++r)
                for (int c = 0; c < rows[r].size(); ++c)
                    in.write(r + 1, c + 1, rows[r][c]);
            return in.saveAs(input);
        };
        auto* oddTable = view->findChildren<XEnhanceTableWidget*>().at(1);
        // An angle beyond its cell's bounds (0, 190 for an offcut) refuses it too, as the cell does.
        const QList<QPair<QList<QVariant>, QString>> refused{
            {{0, 1, 90, 90}, QStringLiteral("第4行第1列（长度）应为1至100000的整数，实为“0”，未导入")},
            {{999, 2147483647.0, 90, 90}, QStringLiteral("第4行第2列（数量）应为1至100000的整数，实为“2147483647”，未导入")},
            {{999, 1, 0, 90}, QStringLiteral("第4行第3列（角度1）超出范围->1~179，未导入")},
            {{999, 1, 90, 190}, QStringLiteral("第4行第4列（角度2）超出范围->1~179，未导入")}};
        for (const auto& bad : refused) {
            QVERIFY(writeInput({{Tr(74)}, {3000, 2, QVariant(), 90}, {2500, 1, 90, 179}, bad.first, {999, 1, 90, 90}}));
            answerFile(input, [&] { oddTable->SendExtendBtn(Tr(687)); }, XModalHook::Kind::OpenFile);
            QTRY_VERIFY(!view->GetIsImporting());
            QCOMPARE(job->GetOddmentsList().size(), 0);
            QCOMPARE(messages.last(), bad.second);
        }
        // Every row is imported, an empty one skipped; an empty offcut angle becomes 45.
        QVERIFY(writeInput({{Tr(74)}, {3000, 2, QVariant(), 90}, {2500, 1, 90, 179}, {}, {999, 1, 90, 90}}));
        answerFile(input, [&] { oddTable->SendExtendBtn(Tr(687)); }, XModalHook::Kind::OpenFile);
        QTRY_VERIFY(!view->GetIsImporting());
        QCOMPARE(job->GetOddmentsList().size(), 3);
        QCOMPARE(job->GetOddmentsList().at(0)->GetBeginAngle(), 45.0);
        QCOMPARE(job->GetOddmentsList().at(1)->GetEndAngle(), 179.0);
        QCOMPARE(job->GetOddmentsList().at(2)->GetLength(), 999);
        QCOMPARE(messages.last(), Tr(687) + Tr(130) + QStringLiteral("：导入3行，跳过1行（空行：第4行）"));
        QCOMPARE(view->GetNoticeLabel()->text(), Tr(10034));
        // A cell beyond the bounds typed into the editor is refused with them; the row keeps its amount.
        auto* demandTable = view->findChildren<XEnhanceTableWidget*>().at(0);
        const QString first = job->GetDemandList().first()->GetId();
        emit demandTable->SendChange(first, QStringLiteral("amound"), QVariant(QStringLiteral("2147483647")));
        QCOMPARE(job->GetDemandList().first()->GetAmound(), 4);
        QCOMPARE(messages.last(), Tr(73) + QStringLiteral("超出范围（0至100000）：2147483647"));

        // A file that is no workbook: an error naming it, no row, no "完成".
        const QString broken = dir.filePath(QStringLiteral("broken.xlsx"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a workbook");
        file.close();
        messages.clear();
        answerFile(broken, [&] { oddTable->SendExtendBtn(Tr(687)); }, XModalHook::Kind::OpenFile);
        QTRY_VERIFY(!view->GetIsImporting());
        QCOMPARE(job->GetOddmentsList().size(), 3);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(broken));
        QVERIFY(!messages.first().contains(Tr(130)));
    }

    // The 尾料 of a bar is what its pieces and their kerfs leave of it, 0 where the last kerf runs
    // past the bar's end: the result row shows it and the exported report says the same.
    void offcutsAddUp_data()
    {
        QTest::addColumn<QList<int>>("lengths");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("offcut");
        QTest::newRow("last kerf 4 past the end")
            << QList<int>{993, 972, 969, 965, 849, 840, 388} << QStringLiteral("993|972|969|965|849|840|388") << QStringLiteral("0");
        QTest::newRow("last kerf 1 past the end") << QList<int>{2463, 2455, 1071} << QStringLiteral("2463|2455|1071") << QStringLiteral("0");
        QTest::newRow("room after the last kerf") << QList<int>{2000, 1500} << QStringLiteral("2000|1500") << QStringLiteral("2492");
    }
    void offcutsAddUp()
    {
        QFETCH(QList<int>, lengths);
        QFETCH(QString, pattern);
        QFETCH(QString, offcut);
        QList<QPair<int, int>> demands;
        for (int length : lengths)
            demands.append({length, 1});
        auto view = openView(storeJob(demands));
        QVERIFY(view);
        view->ViewExtendBtn(Tr(10003));
        QTRY_VERIFY_WITH_TIMEOUT(view->isEnabled(), 60000);
        auto* resultTable = view->findChildren<XEnhanceTableWidget*>().at(2);
        QCOMPARE(resultTable->GetTableWidget()->rowCount(), 1);
        const QStringList cells = qav::test::CellsUnderHeaders(resultTable->GetTableWidget(), 0);
        QVERIFY2(cells.contains(Tr(64) + QLatin1Char('=') + offcut), qPrintable(cells.join(QLatin1Char(' '))));

        QTemporaryDir dir;
        const QString report = dir.filePath(QStringLiteral("report.xlsx"));
        answerFile(report, [&] { view->ViewExtendBtn(Tr(82)); });
        const QJsonObject sheet = qav::test::xlsx::readWithOpenpyxl(report).value(QStringLiteral("Sheet1")).toObject();
        const QJsonObject row = sheet.value(QStringLiteral("cells")).toObject();
        QCOMPARE(row.value(QStringLiteral("E3")).toString(), Tr(64));
        QCOMPARE(row.value(QStringLiteral("D4")).toString(), pattern);
        QCOMPARE(row.value(QStringLiteral("E4")).toString(), offcut);
        QVERIFY(!row.contains(QStringLiteral("E5")));
    }

    // Imports one after another into the same job: each adds its rows to the list, and a refill
    // builds editors for the rows in view only, however many the list holds. A workbook whose rows
    // would take the list beyond what it holds is refused before a row is read, naming the limit;
    // closing the view while a workbook is read returns once the worker has stopped.
    void importsOneAfterAnother()
    {
        auto view = openView(storeJob({}));
        QTemporaryDir dir;
        XOptimizeEntity* job = view->GetOptimizeEntity();
        auto* demandTable = view->findChildren<XEnhanceTableWidget*>().at(0);
        QStringList messages;
        connect(view.get(), &XCustomOptimizeEditView::SendCommandMsg, this, [&](XInfo& info) { messages.append(info.GetInfo()); });
        const QString input = dir.filePath(QStringLiteral("rows.xlsx"));
        XXlsxDocument book;
        book.write(1, 1, Tr(74));
        book.write(1, 2, Tr(73));
        for (int r = 0; r < 400; ++r) {
            book.write(r + 2, 1, 300 + r);
            book.write(r + 2, 2, 1);
        }
        QVERIFY(book.saveAs(input));
        for (int round = 1; round <= 3; ++round) {
            answerFile(input, [&] { demandTable->SendExtendBtn(Tr(687)); }, XModalHook::Kind::OpenFile);
            // The workbook is read on a worker while the view waits for it disabled.
            QVERIFY(view->GetIsImporting());
            QVERIFY(!view->isEnabled());
            QTRY_VERIFY(!view->GetIsImporting());
            QVERIFY(view->isEnabled());
            QCOMPARE(job->GetDemandList().size(), 400 * round);
            QCOMPARE(demandTable->GetTableWidget()->rowCount(), 400 * round);
            QCOMPARE(job->GetDemandList().last()->GetLength(), 699);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            // The eager rows and the rows in view have their editors; the rest wait for their row.
            const int editors = demandTable->GetTableWidget()->viewport()->findChildren<XLineEdit*>().size();
            QVERIFY2(editors <= 5 * (demandTable->GetTableWidget()->GetEagerRows() + 40),
                     qPrintable(QStringLiteral("%1 editors for %2 rows").arg(editors).arg(400 * round)));
        }
        QCOMPARE(messages.last(), Tr(687) + Tr(130) + QStringLiteral("：导入400行，跳过0行"));

        // Past the limit: a sheet whose last row would take the list beyond it.
        XXlsxDocument large;
        large.write(1, 1, Tr(74));
        large.write(2, 1, 300);
        large.write(XOptimizeEntity::MAX_ROWS - 1200 + 2, 1, 300);
        QVERIFY(large.saveAs(input));
        answerFile(input, [&] { demandTable->SendExtendBtn(Tr(687)); }, XModalHook::Kind::OpenFile);
        QTRY_VERIFY(!view->GetIsImporting());
        QCOMPARE(job->GetDemandList().size(), 1200);
        QCOMPARE(messages.last(), QStringLiteral("超过上限：列表最多100000行，已有1200行，工作簿有98801行，未导入"));

        QVERIFY(book.saveAs(input));
        answerFile(input, [&] { demandTable->SendExtendBtn(Tr(687)); }, XModalHook::Kind::OpenFile);
        QVERIFY(view->GetIsImporting());
        view.reset();
    }

private:
    QString storeJob(const QList<QPair<int, int>>& demands, double angle = 90.0)
    {
        XOptimizeEntity job(QStringLiteral("E1"), QStringLiteral("框料"), 6000, 4, 200, false, true);
        for (const auto& d : demands)
            job.AppendDemand(new XOptimizeDemandEntity(job.GetId(), d.first, d.second, angle, angle));
        XInfo info;
        if (!job.Save(info))
            qWarning() << info.GetInfo();
        return job.GetId();
    }

    std::unique_ptr<XCustomOptimizeEditView> openView(const QString& id)
    {
        XOptimizeEntity* job = XOptimizeService::GetService().Get(id);
        if (!job)
            return nullptr;
        const bool flag = job->GetIsOptimize();
        job->InitOptimizeDataToList();
        job->SetIsOptimize(flag);
        auto view = std::make_unique<XCustomOptimizeEditView>(job, nullptr);
        XInfo info;
        if (!view->InitUiAndData(info))
            return nullptr;
        view->resize(1400, 900);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
        return view;
    }

    // Answers the next file dialog with `path` and runs `action`.
    void answerFile(const QString& path, const std::function<void()>& action, XModalHook::Kind kind = XModalHook::Kind::SaveFile)
    {
        XModalHook::Scope scope([&](const XModalHook::Request& request) -> QVariant {
            return request.kind == kind ? QVariant(path) : QVariant();
        });
        action();
    }

    XTestDatabase db_;
};

int main(int argc, char** argv)
{
    // The editor draws no OpenGL: without the GL integration Mesa stays unloaded, whose own
    // allocations LeakSanitizer cannot name once the driver is gone.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    TestCustomOptimizeEditView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_x_custom_optimize_edit_view.moc"
