// Tests of the window-type drawing view under Xvfb on seeded SQLite: cards four to a row with their
// captions and rendered pictures, symmetric position texts, the template chooser and the print
// request, and a formula error.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/print/x_print_template_entity.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_combo_box_widget.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "ui/view/produce/x_window_type_draw_view.h"
#include <QHBoxLayout>
#include "x_application.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QApplication>
#include <QtTest>
#include <memory>
#include "x_test_seed.h"

using namespace qav::core;
using namespace qav::entity;
using qav::service::ui::XUiConfigService;
using qav::ui::view::XWindowTypeDrawView;

namespace {

using qav::test::Put;

// Class names given to db_.Open in initTestCase. The tests store rows of XProjectEntity,
// XEngineeringEntity, XWindowTypeEntity and XDoorWindowEntity, and change setting 254 through the
// configuration service, so an entity that a new test stores belongs in this list as well.
const QStringList kClasses{
    "XWindowTypeEntity", "XSeriesEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity", "XPolylinePointEntity",
    "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity", "XLineMaterialEntity",
    "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity", "XCurveEntity", "XSubWindowTypeEntity",
    "XStraightLineEntity", "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity", "XEngineeringEntity",
    "XDoorWindowEntity", "XProjectEntity", "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity",
    "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity", "XProjectMaterialEntity", "XProjectParamEntity",
    "XUiConfigEntity", "XBatchEntity", "XProcessDrawEntity", "XDoorWindowImgEntity", "XMaterialEntity",
    "XMaterialTypeEntity", "XUsersLogEntity"};

// Opens the view on one job and records what it emits. The lambdas hold the address of this
// object, so a Shown has to stay where it was constructed: a moved one would leave them writing
// into the old object.
struct Shown
{
    std::unique_ptr<XWindowTypeDrawView> view;
    // Pairs of command type and parameters in the order sent; the first argument of SendCommand is
    // dropped.
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    // Kept instead of asserted here, because formulaError expects it to be false.
    bool initialised = false;
    XInfo info;
    QList<QPair<QString, int>> progress; // (task id, percent) as reported
    // Connects before InitUiAndData, since progress is reported while that call runs. The wait
    // lets the event loop lay out and paint the cards before a test reads or grabs them.
    explicit Shown(const QString& jobId)
    {
        view = std::make_unique<XWindowTypeDrawView>(jobId, nullptr);
        QObject::connect(view.get(), &XWindowTypeDrawView::SendInitProgress, view.get(),
                         [this](const QString& id, const QString&, int percent) { progress << qMakePair(id, percent); });
        QObject::connect(view.get(), &XWindowTypeDrawView::SendCommand, view.get(),
                         [this](int, int type, const QMap<QString, QVariant>& params) { commands << qMakePair(type, params); });
        initialised = view->InitUiAndData(info);
        view->resize(1400, 700);
        view->show();
        QTest::qWait(50);
    }
    // One task, opened and then closed with 100 whatever the outcome.
    bool ProgressClosed() const
    {
        // A single report cannot both open and close a task, so two are the minimum: ("a", 0),
        // ("a", 100) passes, ("a", 100) alone does not.
        if (progress.size() < 2 || progress.last().second != 100)
            return false;
        for (const auto& step : progress)
            if (step.first != progress.first().first)
                return false;
        return true;
    }
};

// Counts the nested layouts, as each card is a layout inside the row. A row with one card and a
// spacer has count() 2 and gives 1.
int CardsIn(QHBoxLayout* row)
{
    int cards = 0;
    for (int i = 0; i < row->count(); ++i)
        if (row->itemAt(i)->layout())
            ++cards;
    return cards;
}

// The count is tested first, since an empty row has no last item to ask.
bool EndsWithSpacer(QHBoxLayout* row) { return row->count() > 0 && row->itemAt(row->count() - 1)->spacerItem(); }

} // namespace

// The schema is opened once, while the rows and the current enterprise are made anew for each
// test. The helpers WindowType and Instance use the ids that init leaves in the members, so they
// work only after it.
class TestWindowTypeDrawView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("wt_draw_view"), kClasses, &why), qPrintable(why));
    }
    // Qt Test runs this before every test function and also before every data row, so each row of
    // cardRows has its own job and counts only its own cards.
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        enterprise_ = std::make_unique<customer::XEnterpriseEntity>();
        // The application gets a plain pointer; enterprise_ stays the owner.
        qav::X_APPLICATION.enterprise = enterprise_.get();
        auto* series = new doorwindow::XSeriesEntity(enterprise_->GetId(), QString(), QStringLiteral("S60"));
        // The series is added to the enterprise in memory only and is not stored; the window types
        // refer to it by seriesId_.
        enterprise_->GetSeriesList() << series;
        seriesId_ = series->GetId();
        // The project goes first, because the job's constructor takes the id that Put returns for
        // it.
        project_ = Put(new customer::XProjectEntity(enterprise_->GetId(), QStringLiteral("港湾")), {}, &why);
        job_ = Put(new customer::XEngineeringEntity(enterprise_->GetId(), project_, QStringLiteral("一期")), {}, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    void cleanup()
    {
        // The global pointer is cleared before the object is freed, so it never points at a
        // deleted enterprise.
        qav::X_APPLICATION.enterprise = nullptr;
        enterprise_.reset();
    }

    // Returns what Put gives for the stored window type, which Instance takes as window_type_id.
    // The specification is the same for all, which is why each expected caption contains
    // 1000x1500.
    QString WindowType(const QString& name, bool symmetric, const QString& area, QString* why)
    {
        return Put(new doorwindow::XWindowTypeEntity(enterprise_->GetId(), seriesId_, name, name),
                   {{"is_symmetric", symmetric}, {"left_symmetric_title", QStringLiteral("左")},
                    {"right_symmetric_title", QStringLiteral("右")}, {"area_formula", area},
                    {"specs_formula", QStringLiteral("1000x1500")}},
                   why);
    }
    // Stores one door/window of job_. The code also serves as the name, so captions start with it
    // twice, as in "C1  C1". The sort value decides which card comes first.
    QString Instance(const QString& windowType, const QString& code, int left, int right, const QString& position,
                     QString* why, int sort = 0)
    {
        return Put(new doorwindow::XDoorWindowEntity(),
                   {{"enterprise_id", enterprise_->GetId()}, {"engineering_id", job_}, {"window_type_id", windowType},
                    {"name", code}, {"code", code}, {"amound", left}, {"right_symmetric_amound", right},
                    {"position", position}, {"sort", sort}},
                   why);
    }

    // Cards four to a row; a short last row ends with a spacer, a full one does not.
    void cardRows_data()
    {
        QTest::addColumn<int>("instances");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<QList<bool>>("spacers");
        // A job without instances must still open, with no card row at all.
        QTest::newRow("none") << 0 << QList<int>{} << QList<bool>{};
        QTest::newRow("4") << 4 << QList<int>{4} << QList<bool>{false};
        QTest::newRow("5") << 5 << QList<int>{4, 1} << QList<bool>{false, true};
        // Eight fills two rows exactly, so an empty third row would be noticed.
        QTest::newRow("8") << 8 << QList<int>{4, 4} << QList<bool>{false, false};
    }
    void cardRows()
    {
        QFETCH(int, instances);
        QFETCH(QList<int>, rows);
        QFETCH(QList<bool>, spacers);
        QString why;
        // Three pieces of 0.3333 make 0.9999, which the caption has to show as 1㎡. The window type
        // is not symmetric, so the right amount 3 is the count.
        const QString w = WindowType(QStringLiteral("W2"), false, QStringLiteral("0.3333"), &why);
        for (int i = 0; i < instances; ++i)
            Instance(w, QStringLiteral("C%1").arg(i + 1), 0, 3, QStringLiteral("一层"), &why, i);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        Shown shown(job_);
        QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
        QVERIFY(shown.ProgressClosed());
        QCOMPARE(shown.view->GetTitle(), QStringLiteral("模型图[一期]"));
        // The sizes are compared first, so that at(i) in the loop stays within both lists.
        QCOMPARE(shown.view->GetCardRows().size(), rows.size());
        for (int i = 0; i < rows.size(); ++i) {
            QCOMPARE(CardsIn(shown.view->GetCardRows().at(i)), rows.at(i));
            QCOMPARE(EndsWithSpacer(shown.view->GetCardRows().at(i)), spacers.at(i));
        }
        // Without instances there is no card 0 to read.
        if (instances > 0)
            QCOMPARE(shown.view->GetCardText(0), QStringLiteral("C1  C1  1000x1500  3樘  1㎡  "));
    }

    // Caption texts and symmetric positions; the screenshot shows the pictures and captions.
    void captionsAndPrint()
    {
        QString why;
        // With 1.5 per piece, the two left pieces of S1 give the 3㎡ expected in its caption.
        const QString w1 = WindowType(QStringLiteral("W1"), true, QStringLiteral("1.5"), &why);
        Instance(w1, QStringLiteral("S1"), 2, 0, QString(), &why, 1);
        Instance(w1, QStringLiteral("S2"), 1, 2, QStringLiteral("一层"), &why, 2);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        auto* templateEntity = new qav::entity::print::XPrintTemplateEntity();
        templateEntity->SetName(QStringLiteral("模型A"));
        templateEntity->SetType(4);
        enterprise_->GetPrintTemplateList() << templateEntity;
        // Setting 254 holds the id of the chosen template. It is set before the view opens,
        // because the chooser is expected to start on that template.
        XUiConfigService::GetService().SetVal(254, templateEntity->GetId());
        Shown shown(job_);
        QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
        // The count comes from the entity's own text, so only the parts around it are fixed here.
        QCOMPARE(shown.view->GetCardText(0), QStringLiteral("S1  S1  1000x1500  ") + shown.view->GetProjectEntity()
                                                 ->GetEngineeringList().first()->GetDoorWindowList().first()->GetStrAmound()
                     + QStringLiteral("樘  3㎡  "));
        // S1 has no position and no right pieces: nothing stands between the colon and the comma,
        // and the right title is left out. S2 has 1 left and 2 right and shows both.
        QCOMPARE(shown.view->GetCardPositionText(0), QStringLiteral("位置:,左2樘"));
        QCOMPARE(shown.view->GetCardPositionText(1), QStringLiteral("位置:一层,左1樘,右2樘"));
        const QImage screen = shown.view->grab().toImage();
        QVERIFY(screen.save(qav::test::ScreenshotPath(QStringLiteral("window_type_draw_view.png"))));

        // The stored template is chosen; picking "默认" stores an empty setting; print sends 836.
        auto* combo = shown.view->GetTemplateChooser()->GetComboBox();
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->currentText(), QStringLiteral("模型A"));
        shown.view->Print();
        QCOMPARE(shown.commands.last().first, 836);
        QCOMPARE(shown.commands.last().second.value(QStringLiteral("curEntityId")).toString(), templateEntity->GetId());
        QCOMPARE(shown.commands.last().second.value(QStringLiteral("XPrintTemplateType")).toInt(), 4);
        // The handler is called directly with row 0, without moving the box. The setting and the
        // next print command must both carry an empty id.
        shown.view->OnPrintTemplateChanged(0);
        QCOMPARE(XUiConfigService::GetService().GetStrVal(254), QString());
        shown.view->Print();
        QCOMPARE(shown.commands.last().second.value(QStringLiteral("curEntityId")).toString(), QString());
    }

    // A formula error fails with the evaluation's own message.
    void formulaError()
    {
        QString why;
        // The expression ends after an open bracket, so it cannot be evaluated and InitUiAndData
        // has to return false.
        const QString bad = WindowType(QStringLiteral("WB"), false, QStringLiteral("W*("), &why);
        Instance(bad, QStringLiteral("CB"), 0, 1, QString(), &why);
        Shown shown(job_);
        QVERIFY(!shown.initialised);
        QVERIFY(!shown.info.GetInfo().isEmpty());
        // The message must not carry the path of project, job and code in front of or behind the
        // evaluation's text.
        QVERIFY(!shown.info.GetInfo().contains(QStringLiteral("港湾-一期-CB")));
        QVERIFY(shown.ProgressClosed());
    }

private:
    qav::test::XTestDatabase db_;
    std::unique_ptr<customer::XEnterpriseEntity> enterprise_;
    QString seriesId_, project_, job_;
};

QTEST_MAIN(TestWindowTypeDrawView)
#include "tst_x_window_type_draw_view.moc"
