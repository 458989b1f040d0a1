// Tests of the production batch view under Xvfb on a seeded database: picture cards four to a row,
// card texts, position suffixes and the summary; the header's limits; editing, the save rules
// (privilege, a refused save, save and reload) and the print request.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/entity/produce/x_process_draw_img_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/service/produce/x_batch_service.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "ui/print/x_batch_print.h"
#include "ui/view/produce/x_batch_view.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QApplication>
#include <QHBoxLayout>
#include <QSpacerItem>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include "x_test_seed.h"

using namespace qav::core;
using namespace qav::entity;
using qav::service::produce::XBatchService;
using qav::ui::custom::XImageLabel;
using qav::ui::custom::XLineEdit;
using qav::ui::view::XBatchView;

namespace {

using qav::test::Put;

// The enterprise (the program's current one) with a series; stored: project "港湾", job "一期",
// W1 symmetric ("左"/"右", unit area 1.5) and W2 not symmetric (unit area 0.5); D1 of W1 (0 left,
// 2 right, "一层"), D2 of W2 (1 left, 3 right, "二层"); batch "B1" with `drawings` drawings, the
// even ones of D1 (1 right piece), the odd ones of D2 (2 right pieces). The first drawing has a
// thumbnail row whose file is missing, the second one a red thumbnail file.
struct BatchWorld
{
    std::unique_ptr<customer::XEnterpriseEntity> enterprise = std::make_unique<customer::XEnterpriseEntity>();
    QString project, job, d1, d2, batch;
    QStringList drawings;

    static const QStringList& Classes()
    {
        static const QStringList classes{
            "XWindowTypeEntity", "XSeriesEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity",
            "XPolylinePointEntity", "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity",
            "XLineMaterialEntity", "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity", "XCurveEntity",
            "XSubWindowTypeEntity", "XStraightLineEntity", "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity",
            "XEngineeringEntity", "XDoorWindowEntity", "XProjectEntity", "XDoorWindowParamValueEntity",
            "XDoorWindowProposeParamValueEntity", "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity",
            "XProjectMaterialEntity", "XProjectParamEntity", "XUiConfigEntity", "XBatchEntity", "XProcessDrawEntity",
            "XProcessDrawParamValueEntity", "XProcessDrawImgEntity", "XDoorWindowImgEntity", "XMaterialPlanEntity",
            "XOptimizeEntity", "XMaterialEntity", "XMaterialTypeEntity", "XUsersLogEntity"};
        return classes;
    }

    BatchWorld() { qav::X_APPLICATION.enterprise = enterprise.get(); }
    ~BatchWorld()
    {
        if (qav::X_APPLICATION.enterprise == enterprise.get())
            qav::X_APPLICATION.enterprise = nullptr;
    }

    bool Seed(int count, QString* why)
    {
        const QString ent = enterprise->GetId();
        auto* series = new doorwindow::XSeriesEntity(ent, QString(), QStringLiteral("S60"));
        enterprise->GetSeriesList() << series;
        project = Put(new customer::XProjectEntity(ent, QStringLiteral("港湾")), {}, why);
        job = Put(new customer::XEngineeringEntity(ent, project, QStringLiteral("一期")), {}, why);
        const QString w1 = Put(new doorwindow::XWindowTypeEntity(ent, series->GetId(), QStringLiteral("W1"), QStringLiteral("W1")),
                               {{"is_symmetric", true}, {"left_symmetric_title", QStringLiteral("左")},
                                {"right_symmetric_title", QStringLiteral("右")}, {"area_formula", QStringLiteral("1.5")},
                                {"specs_formula", QStringLiteral("1000x1500")}},
                               why);
        const QString w2 = Put(new doorwindow::XWindowTypeEntity(ent, series->GetId(), QStringLiteral("W2"), QStringLiteral("W2")),
                               {{"is_symmetric", false}, {"area_formula", QStringLiteral("0.5")},
                                {"specs_formula", QStringLiteral("500x1000")}},
                               why);
        const auto doorWindow = [&](const QString& windowType, const char* code, int left, int right, const QString& position) {
            return Put(new doorwindow::XDoorWindowEntity(),
                       {{"enterprise_id", ent}, {"engineering_id", job}, {"window_type_id", windowType},
                        {"name", QString::fromLatin1(code)}, {"code", QString::fromLatin1(code)}, {"amound", left},
                        {"right_symmetric_amound", right}, {"position", position}},
                       why);
        };
        d1 = doorWindow(w1, "C1", 0, 2, QStringLiteral("一层"));
        d2 = doorWindow(w2, "C2", 1, 3, QStringLiteral("二层"));
        batch = Put(new produce::XBatchEntity(ent, project, QStringLiteral("B1")), {{"designer", QStringLiteral("甲")}}, why);
        for (int i = 0; i < count; ++i)
            drawings << Put(new produce::XProcessDrawEntity(ent, batch, i % 2 ? d2 : d1, QStringLiteral("图%1").arg(i + 1)),
                            {{"amound", 0}, {"right_symmetric_amound", i % 2 ? 2 : 1}, {"sort", i}}, why);
        if (count > 0)
            Put(new produce::XProcessDrawImgEntity(drawings.at(0), 0, 0, true), {}, why); // no file
        if (count > 1) {
            auto* img = new produce::XProcessDrawImgEntity(drawings.at(1), 0, 0, true);
            QImage red(300, 240, QImage::Format_RGB32);
            red.fill(Qt::red);
            img->SetImage(red);
            Put(img, {}, why); // row and file
        }
        return why->isEmpty();
    }
};

struct ShownBatch
{
    std::unique_ptr<XBatchView> view;
    QStringList messages;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    bool privileged = true;
    bool initialised = false;
    XInfo info;
    QList<QPair<QString, int>> progress; // (task id, percent) as reported

    explicit ShownBatch(const QString& batchId)
    {
        view = std::make_unique<XBatchView>(XBatchService::GetService().Get(batchId), nullptr);
        QObject::connect(view.get(), &XBatchView::SendInitProgress, view.get(),
                         [this](const QString& id, const QString&, int percent) { progress << qMakePair(id, percent); });
        QObject::connect(view.get(), &XBatchView::SendCommandMsg, view.get(),
                         [this](XInfo& message) { messages << message.GetInfo(); });
        QObject::connect(view.get(), &XBatchView::SendCommand, view.get(),
                         [this](int, int type, const QMap<QString, QVariant>& params) { commands << qMakePair(type, params); });
        QObject::connect(view.get(), &XBatchView::SendGetIsPrivileges, view.get(),
                         [this](const QList<XPT_TYPE>& list, bool& answer) { answer = privileged && list == QList<XPT_TYPE>{201}; });
        initialised = view->InitUiAndData(info);
        view->resize(1400, 900);
        view->show();
        QTest::qWait(50);
    }
    // One task, opened and then closed with 100 whatever the outcome.
    bool ProgressClosed() const
    {
        if (progress.size() < 2 || progress.last().second != 100)
            return false;
        for (const auto& step : progress)
            if (step.first != progress.first().first)
                return false;
        return true;
    }
    XLineEdit* Edit(const QString& property) const
    {
        for (auto* edit : view->findChildren<XLineEdit*>())
            if (edit->GetPropertyName() == property)
                return edit;
        return nullptr;
    }
    // Types `text` into the editor of `property` in place of what it shows, as a user does.
    void Type(const QString& property, const QString& text) const
    {
        XLineEdit* edit = Edit(property);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
};

int CardsIn(QHBoxLayout* row)
{
    int cards = 0;
    for (int i = 0; i < row->count(); ++i)
        if (row->itemAt(i)->layout())
            ++cards;
    return cards;
}

bool EndsWithSpacer(QHBoxLayout* row) { return row->count() > 0 && row->itemAt(row->count() - 1)->spacerItem(); }

bool IsWhite(QRgb pixel) { return qRed(pixel) > 245 && qGreen(pixel) > 245 && qBlue(pixel) > 245; }

} // namespace

class TestBatchView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(root_.isValid());
        XDataRoot::SetPath(root_.path());
        QString why;
#if defined(QAV_TEST_MYSQL)
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("batch_view"), BatchWorld::Classes(), &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("batch_view"), BatchWorld::Classes(), &why), qPrintable(why));
#endif
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        world_ = std::make_unique<BatchWorld>();
    }
    void cleanup() { world_.reset(); }
    void cleanupTestCase()
    {
        db_.Close();
        XDataRoot::SetPath(QString());
    }

    // Cards four to a row; a short last row ends with a spacer, a full one does not.
    void cardRows_data()
    {
        QTest::addColumn<int>("drawings");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<bool>>("spacers");
        QTest::newRow("none") << 0 << QList<int>{} << QList<bool>{};
        QTest::newRow("4") << 4 << QList<int>{4} << QList<bool>{false};
        QTest::newRow("5") << 5 << QList<int>{4, 1} << QList<bool>{false, true};
    }
    void cardRows()
    {
        QFETCH(int, drawings);
        QFETCH(QList<int>, rows);
        QFETCH(QList<bool>, spacers);
        QString why;
        QVERIFY2(world_->Seed(drawings, &why), qPrintable(why));
        ShownBatch shown(world_->batch);
        QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
        QVERIFY(shown.ProgressClosed());
        QCOMPARE(shown.view->GetCardCount(), drawings);
        QCOMPARE(shown.view->GetCardRows().size(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(CardsIn(shown.view->GetCardRows().at(i)), rows.at(i));
            QCOMPARE(EndsWithSpacer(shown.view->GetCardRows().at(i)), spacers.at(i));
        }
        if (drawings == 0)
            QCOMPARE(shown.view->GetSummaryText(),
                     QStringLiteral("合计:加工图纸实例总面积:0(㎡),加工图纸实例总数量:0(樘)"));
    }

    // Card texts, position suffixes, thumbnails (a missing file shows the default image) and the
    // summary of five drawings; the screenshot shows two rows of cards and the summary line.
    void cardsAndSummary()
    {
        QString why;
        QVERIFY2(world_->Seed(5, &why), qPrintable(why));
        ShownBatch shown(world_->batch);
        QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
        QCOMPARE(shown.view->GetTitle(), QStringLiteral("生产批次[B1]"));
        // D1 is symmetric: its count is left + right (0 + 1), area 1.5; D2 counts its right pieces.
        QCOMPARE(shown.view->GetCardText(0), QStringLiteral("工程:一期  名称:C1  代号:C1  数量:1  面积:1.5  "));
        QCOMPARE(shown.view->GetCardText(1), QStringLiteral("工程:一期  名称:C2  代号:C2  数量:2  面积:1  "));
        // Left 0: only the right suffix; not symmetric: the position alone.
        QCOMPARE(shown.view->GetCardPositionText(0), QStringLiteral("位置:一层,右2樘"));
        QCOMPARE(shown.view->GetCardPositionText(1), QStringLiteral("位置:二层"));
        // 3 × 1.5 + 2 × 1 = 6.5 m², 3 × 1 + 2 × 2 = 7 pieces.
        QCOMPARE(shown.view->GetSummaryText(), QStringLiteral("合计:加工图纸实例总面积:6.5(㎡),加工图纸实例总数量:7(樘)"));

        const QImage screen = shown.view->grab().toImage();
        QVERIFY(screen.save(qav::test::ScreenshotPath(db_.GetIsMySql() ? QStringLiteral("batch_view_five_drawings_mysql.png") : QStringLiteral("batch_view_five_drawings.png"))));
        const QList<XImageLabel*> cards = shown.view->GetCardImages();
        const QImage fallback = produce::XProcessDrawImgEntity::GetDefImage();
        for (int i = 0; i < cards.size(); ++i) {
            const QRect area(cards.at(i)->mapTo(shown.view.get(), QPoint(0, 0)), cards.at(i)->size());
            int coloured = 0;
            for (int y = area.top(); y < area.bottom(); y += 4)
                for (int x = area.left(); x < area.right(); x += 4)
                    coloured += !IsWhite(screen.pixel(x, y));
            QVERIFY2(coloured > 0, qPrintable(QStringLiteral("card %1 is blank").arg(i)));
        }
        // The second card shows its red thumbnail, the first (file missing) the default image.
        const QRect second(cards.at(1)->mapTo(shown.view.get(), QPoint(0, 0)), cards.at(1)->size());
        const QColor centre = screen.pixelColor(second.center());
        QVERIFY2(centre.red() > 200 && centre.green() < 60, qPrintable(centre.name()));
        // The first card's file is missing and the third to fifth drawings have no thumbnail: they
        // hold the default image itself.
        for (int i : {0, 2, 3, 4})
            QCOMPARE(cards.at(i)->GetImage().convertToFormat(QImage::Format_ARGB32),
                     fallback.convertToFormat(QImage::Format_ARGB32));
        QVERIFY(cards.at(1)->GetImage().convertToFormat(QImage::Format_ARGB32)
                != fallback.convertToFormat(QImage::Format_ARGB32));
    }

    // The header's limits: a name of 51 characters cannot be typed, a sort number outside 0 to
    // 99999 is not accepted.
    void headerLimits()
    {
        QString why;
        QVERIFY2(world_->Seed(1, &why), qPrintable(why));
        ShownBatch shown(world_->batch);
        QVERIFY(shown.initialised);
        shown.Type(QStringLiteral("name"), QString(51, QLatin1Char('n')));
        QCOMPARE(shown.Edit(QStringLiteral("name"))->text().size(), 50);
        QCOMPARE(shown.view->GetBatch()->GetName(), QString(50, QLatin1Char('n')));
        QVERIFY(shown.view->GetIsChanged());
        shown.Type(QStringLiteral("sort"), QStringLiteral("123456"));
        QVERIFY(shown.Edit(QStringLiteral("sort"))->text() != QStringLiteral("123456"));
    }

    // Save rules: without privilege 201 saving is refused with 507; a save the database refuses
    // shows its message and the view stays modified; a saved edit comes back on reload.
    void saveRules()
    {
        QString why;
        QVERIFY2(world_->Seed(2, &why), qPrintable(why));
        ShownBatch shown(world_->batch);
        QVERIFY(shown.initialised);
        shown.Type(QStringLiteral("designer"), QStringLiteral("Bob"));
        QCOMPARE(qobject_cast<produce::XBatchEntity*>(shown.view->GetBatch())->GetDesigner(), QStringLiteral("Bob"));
        QVERIFY(shown.view->GetIsChanged());

        shown.privileged = false;
        QVERIFY(!shown.view->BeginSave());
        QCOMPARE(shown.messages.last(), QStringLiteral("没有权限"));
        QVERIFY(shown.view->GetIsChanged());

        shown.privileged = true;
        const QString trigger = db_.GetIsMySql()
            ? QStringLiteral("CREATE TRIGGER refuse_batch BEFORE UPDATE ON tb_batch FOR EACH ROW "
                             "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'batch refused by trigger'")
            : QStringLiteral("CREATE TRIGGER refuse_batch BEFORE UPDATE ON tb_batch "
                             "BEGIN SELECT RAISE(ABORT, 'batch refused by trigger'); END");
        QVERIFY2(db_.Exec(trigger, &why), qPrintable(why));
        shown.messages.clear();
        shown.view->BeginSave();
        QVERIFY2(shown.messages.join(QLatin1Char('|')).contains(QStringLiteral("batch refused by trigger")),
                 qPrintable(shown.messages.join(QLatin1Char('|'))));
        QVERIFY(shown.view->GetIsChanged());
        std::unique_ptr<produce::XBatchEntity> stored(XBatchService::GetService().Get(world_->batch));
        QCOMPARE(stored->GetDesigner(), QStringLiteral("甲"));

        QVERIFY(db_.Exec(QStringLiteral("DROP TRIGGER refuse_batch")));
        shown.messages.clear();
        shown.view->BeginSave();
        QVERIFY(!shown.view->GetIsChanged());
        QVERIFY(shown.messages.contains(QStringLiteral("保存成功")));
        stored.reset(XBatchService::GetService().Get(world_->batch));
        QCOMPARE(stored->GetDesigner(), QStringLiteral("Bob"));
        QCOMPARE(stored->GetName(), QStringLiteral("B1"));
    }

    // Opening the view and building its print read each relation once for the whole batch: the
    // number of statements does not grow with the number of drawings.
    void onePerRelation()
    {
        QList<int> counts;
        for (int drawings : {2, 7}) {
            QString why;
            QVERIFY2(db_.Reset(&why), qPrintable(why));
            world_ = std::make_unique<BatchWorld>();
            QVERIFY2(world_->Seed(drawings, &why), qPrintable(why));
            auto* batch = XBatchService::GetService().Get(world_->batch);
            qav::test::XStatementCounter counter;
            XBatchView view(batch, nullptr);
            XInfo info;
            QVERIFY2(view.InitUiAndData(info), qPrintable(info.GetInfo()));
            qav::ui::print::XBatchPrint print(world_->batch, view.GetProjectEntity());
            XInfo printed;
            QVERIFY2(print.InitData(printed), qPrintable(printed.GetInfo()));
            QCOMPARE(print.GetProcessDrawPrintList().size(), drawings);
            counts << counter.GetCount();
        }
        QVERIFY(counts.at(0) > 0);
        QCOMPARE(counts.at(1), counts.at(0));
    }

    // A window type whose formula does not evaluate stops the opening: false with the evaluation's
    // message, the progress closed, no card built and nothing stored changed.
    void evaluationFailure()
    {
        QString why;
        QVERIFY2(world_->Seed(3, &why), qPrintable(why));
        QVERIFY(db_.Exec(QStringLiteral("UPDATE tb_window_type SET area_formula='W*(' WHERE name='W2'"), &why));
        ShownBatch shown(world_->batch);
        QVERIFY(!shown.initialised);
        QVERIFY(!shown.info.GetInfo().isEmpty());
        QVERIFY(!shown.info.GetIsFunResult());
        QVERIFY(shown.ProgressClosed());
        QCOMPARE(shown.view->GetCardCount(), 0);
        QCOMPARE(db_.Scalar(QStringLiteral("SELECT COUNT(*) FROM tb_process_draw WHERE batch_id='%1'").arg(world_->batch)).toInt(), 3);
    }

    // The view offers "保存" and "打印"; "打印" asks for the batch print with the batch id and the
    // view's project.
    void printRequest()
    {
        QString why;
        QVERIFY2(world_->Seed(1, &why), qPrintable(why));
        ShownBatch shown(world_->batch);
        QVERIFY(shown.initialised);
        QCOMPARE(shown.view->GetViewExtendBtnMap().GetKeys(), (QList<QString>{"保存", "打印"}));
        shown.view->ViewExtendBtn(QStringLiteral("打印"));
        QCOMPARE(shown.commands.size(), 1);
        QCOMPARE(shown.commands.first().first, 212);
        QCOMPARE(shown.commands.first().second.value(QStringLiteral("curEntityId")).toString(), world_->batch);
        QCOMPARE(shown.commands.first().second.value(QStringLiteral("project")).value<QObject*>(),
                 static_cast<QObject*>(shown.view->GetProjectEntity()));
        QCOMPARE(shown.view->GetProjectEntity()->GetBatchList().size(), 1);
        QCOMPARE(shown.view->GetProjectEntity()->GetBatchList().first(), shown.view->GetBatch());
    }

private:
    QTemporaryDir root_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<BatchWorld> world_;
};

QTEST_MAIN(TestBatchView)
#include "tst_x_batch_view.moc"
