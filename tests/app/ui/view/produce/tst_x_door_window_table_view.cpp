// Tests of the door/window table view under Xvfb on seeded SQLite and MariaDB: rows and the total row with the
// configured decimals, symmetric counts, the formula-error message with its editor link, editing
// and saving, the template choice and the print and open requests.
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "ui/view/produce/x_door_window_table_view.h"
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
using qav::ui::view::XDoorWindowTableView;

namespace {

using qav::test::Put;

// Both database builds open with this one list, so the SQLite and the MySQL run cover the same
// entity classes.
const QStringList kClasses{
    "XWindowTypeEntity", "XSeriesEntity", "XWindowTypeParamEntity", "XSemiFinishedEntity", "XPolylineEntity", "XPolylinePointEntity",
    "XPolylineSepEntity", "XTagLineEntity", "XTagAngleEntity", "XTagRadiusEntity", "XLineMaterialEntity",
    "XSlabMaterialEntity", "XPartsMaterialEntity", "XGlueMaterialEntity", "XCurveEntity", "XSubWindowTypeEntity",
    "XStraightLineEntity", "XArcEntity", "XRectangularEntity", "XFlatOpeningFanEntity", "XEngineeringEntity",
    "XDoorWindowEntity", "XProjectEntity", "XDoorWindowParamValueEntity", "XDoorWindowProposeParamValueEntity",
    "XRepeatMaterialSelectEntity", "XAloneMaterialSelectEntity", "XProjectMaterialEntity", "XProjectParamEntity",
    "XUiConfigEntity", "XBatchEntity", "XProcessDrawEntity", "XDoorWindowImgEntity", "XMaterialEntity",
    "XMaterialTypeEntity", "XUsersLogEntity"};

// Opens the view on a stored job and records what it emits. The connected lambdas hold this
// object's address, so a Shown has to stay the local it was built as: moved elsewhere, the signals
// would still write to the old place.
struct Shown
{
    std::unique_ptr<XDoorWindowTableView> view;
    QStringList messages;
    // Command type and parameters in the order sent; the origin argument is dropped.
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    // The result of InitUiAndData; when it is false, info carries the reason.
    bool initialised = false;
    XInfo info;
    QList<QPair<QString, int>> progress; // (task id, percent) as reported
    // The job is fetched by id, so it must already be stored through Put. All four signals are
    // connected before InitUiAndData, since whatever it emits while running would otherwise be
    // lost.
    explicit Shown(const QString& jobId)
    {
        view = std::make_unique<XDoorWindowTableView>(qav::service::customer::XEngineeringService::GetService().Get(jobId),
                                                      nullptr);
        QObject::connect(view.get(), &XDoorWindowTableView::SendInitProgress, view.get(),
                         [this](const QString& id, const QString&, int percent) { progress << qMakePair(id, percent); });
        QObject::connect(view.get(), &XDoorWindowTableView::SendCommandMsg, view.get(),
                         [this](XInfo& message) { messages << message.GetInfo(); });
        QObject::connect(view.get(), &XDoorWindowTableView::SendCommand, view.get(),
                         [this](int, int type, const QMap<QString, QVariant>& params) { commands << qMakePair(type, params); });
        // The reply goes back through the reference, so this has to run as a direct call within
        // the emit. Only a question for exactly {106} is granted: a longer list that contains 106,
        // or an empty one, gets false.
        QObject::connect(view.get(), &XDoorWindowTableView::SendGetIsPrivileges, view.get(),
                         [](const QList<XPT_TYPE>& list, bool& answer) { answer = list == QList<XPT_TYPE>{106}; });
        // The result is kept and not asserted here, because formulaError needs an opening that
        // fails. The view is resized and shown in either case.
        initialised = view->InitUiAndData(info);
        view->resize(1300, 500);
        view->show();
        // Lets the event loop handle the show and paint events before a test reads or grabs the
        // view.
        QTest::qWait(50);
    }
    // One task, opened and then closed with 100 whatever the outcome.
    bool ProgressClosed() const
    {
        // A lone 100 fails because nothing opened the task before it. Testing the size first also
        // keeps last() away from an empty list.
        if (progress.size() < 2 || progress.last().second != 100)
            return false;
        // Each report must carry the id of the first one; a second task mixed in fails even if the
        // last percent is 100.
        for (const auto& step : progress)
            if (step.first != progress.first().first)
                return false;
        return true;
    }
    // Turns the table into text cell by cell, in row order, so the tests compare what the cells
    // hold as strings. The total row is part of the result and comes last.
    QList<QStringList> Rows() const
    {
        QList<QStringList> rows;
        for (auto* row : view->GetTable()->GetTableWidget()->GetRowList()) {
            QStringList cells;
            for (const auto* unit : row->GetUnitList())
                cells << unit->GetValue().toString();
            rows << cells;
        }
        return rows;
    }
};

} // namespace

// QtTest calls initTestCase once, then init and cleanup around each test, so every test gets a
// reset database and its own enterprise, project and job. The tests store types and instances
// through the two helpers and then open a Shown on job_.
class TestDoorWindowTableView : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
#if defined(QAV_TEST_MYSQL)
        QVERIFY2(db_.Open(XDST_MYSQL, QStringLiteral("dw_table_view"), kClasses, &why), qPrintable(why));
#else
        QVERIFY2(db_.Open(XDST_SQLITE, QStringLiteral("dw_table_view"), kClasses, &why), qPrintable(why));
#endif
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        // The application object gets a bare pointer while enterprise_ stays the owner. It is set
        // before the entities are stored and before a view opens.
        enterprise_ = std::make_unique<customer::XEnterpriseEntity>();
        qav::X_APPLICATION.enterprise = enterprise_.get();
        // The series is only appended to the enterprise's list and not stored through Put; window
        // types refer to it by the id kept in seriesId_.
        auto* series = new doorwindow::XSeriesEntity(enterprise_->GetId(), QString(), QStringLiteral("S60"));
        enterprise_->GetSeriesList() << series;
        seriesId_ = series->GetId();
        // Both Put calls report into the same why, which is checked once after them. The job needs
        // the project's id, so the project comes first.
        project_ = Put(new customer::XProjectEntity(enterprise_->GetId(), QStringLiteral("港湾")), {}, &why);
        job_ = Put(new customer::XEngineeringEntity(enterprise_->GetId(), project_, QStringLiteral("一期")), {}, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }
    void cleanup()
    {
        // The global pointer is cleared before its target is destroyed, so it never dangles. The
        // test's local Shown, and the view with it, is gone by now.
        qav::X_APPLICATION.enterprise = nullptr;
        enterprise_.reset();
    }

    // Though declared among the slots, this helper and Instance are not run as tests, because
    // QtTest only calls slots without parameters. It returns the id of the stored type; the area
    // formula is the part the tests vary.
    QString WindowType(const QString& name, bool symmetric, const QString& area, QString* why)
    {
        return Put(new doorwindow::XWindowTypeEntity(enterprise_->GetId(), seriesId_, name, name),
                   {{"is_symmetric", symmetric}, {"left_symmetric_title", QStringLiteral("左")},
                    {"right_symmetric_title", QStringLiteral("右")}, {"area_formula", area},
                    {"specs_formula", QStringLiteral("1000x1500")}},
                   why);
    }
    // left goes to "amound" and right to "right_symmetric_amound". The code doubles as the name
    // and is read as Latin-1, so it must be plain ASCII or Latin-1 text. Pass a distinct sort when
    // a test relies on the order of the rows.
    QString Instance(const QString& windowType, const char* code, int left, int right, QString* why, int sort = 0)
    {
        return Put(new doorwindow::XDoorWindowEntity(),
                   {{"enterprise_id", enterprise_->GetId()}, {"engineering_id", job_}, {"window_type_id", windowType},
                    {"name", QString::fromLatin1(code)}, {"code", QString::fromLatin1(code)}, {"amound", left},
                    {"right_symmetric_amound", right}, {"position", QStringLiteral("一层")}, {"sort", sort}},
                   why);
    }

    // No instances: the total row alone.
    void emptyJob()
    {
        Shown shown(job_);
        QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
        QCOMPARE(shown.view->GetTitle(), QStringLiteral("实例表[一期]"));
        // Eight cells: the count at index 3 and the total area at index 5 read "0" and not empty,
        // while the columns without a sum stay blank.
        QCOMPARE(shown.Rows(), (QList<QStringList>{{"合计", "", "", "0", "", "0", "", ""}}));
    }

    // Unit areas with setting 64 decimals, total areas with setting 77; a symmetric type counts
    // left plus right, another its right count alone.
    void rowsAndTotals()
    {
        QString why;
        const QString w1 = WindowType(QStringLiteral("W1"), true, QStringLiteral("1.23456"), &why);
        const QString w2 = WindowType(QStringLiteral("W2"), false, QStringLiteral("0.3333"), &why);
        const QString d1 = Instance(w1, "C1", 1, 2, &why, 1);
        // The left count of 5 is there to be ignored: W2 is not symmetric, so C2 counts 3, while
        // C1 counts 1 + 2 = 3.
        const QString d2 = Instance(w2, "C2", 5, 3, &why, 2);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        Shown shown(job_);
        QVERIFY2(shown.initialised, qPrintable(shown.info.GetInfo()));
        QVERIFY(shown.ProgressClosed());
        const QList<QStringList> rows = shown.Rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows.at(0).at(0), QStringLiteral("C1"));
        QCOMPARE(rows.at(0).at(2), QStringLiteral("1000x1500"));
        // 1.23456 rounded to four decimals.
        QCOMPARE(rows.at(0).at(4), QStringLiteral("1.2346"));
        QCOMPARE(rows.at(0).at(5), QStringLiteral("3.7")); // 1.23456 × 3
        QCOMPARE(rows.at(1).at(4), QStringLiteral("0.3333"));
        QCOMPARE(rows.at(1).at(5), QStringLiteral("1")); // 0.3333 × 3 with 2 decimals
        QCOMPARE(rows.at(1).at(7), QStringLiteral("一层"));
        // Count 3 + 3 = 6. Area 3.70 + 1.00 = 4.70, shown without the trailing zero; the unrounded
        // sum 3.70368 + 0.9999 = 4.70358 rounds to the same.
        QCOMPARE(rows.at(2), (QStringList{"合计", "", "", "6", "", "4.7", "", ""}));
        QVERIFY(shown.view->grab().save(qav::test::ScreenshotPath(db_.GetIsMySql() ? QStringLiteral("door_window_table_view_mysql.png") : QStringLiteral("door_window_table_view.png"))));

        // Editing a position marks the view changed; saving stores it.
        shown.view->PropertyChange(d2, QStringLiteral("position"), QStringLiteral("二层"));
        QVERIFY(shown.view->GetIsChanged());
        QVERIFY(shown.view->BeginSave());
        QVERIFY(!shown.view->GetIsChanged());
        // Read back through the service and not from the view's entity, so the check covers what
        // was saved. The test owns the returned entity.
        std::unique_ptr<doorwindow::XDoorWindowEntity> stored(qav::service::doorwindow::XDoorWindowService::GetService().Get(d2));
        QCOMPARE(stored->GetPosition(), QStringLiteral("二层"));

        // "打开" opens the instance; "打印" prints through the chosen template, "默认" stores empty.
        shown.view->OperationBtn(QStringLiteral("打开"), {d1});
        // last() would still give the previous command if a button sent nothing; the checks notice
        // because the expected types differ: 112, then 836, then 109.
        QCOMPARE(shown.commands.last().first, 112);
        QCOMPARE(shown.commands.last().second.value(QStringLiteral("curEntityId")).toString(), d1);
        shown.view->SendPrintTemplateSelected(QStringLiteral("打印模板"), QStringLiteral("tpl-3"));
        QCOMPARE(XUiConfigService::GetService().GetStrVal(253), QStringLiteral("tpl-3"));
        // Leaves the stored template empty, which is why the print command below carries an empty
        // curEntityId.
        shown.view->SendPrintTemplateSelected(QStringLiteral("打印模板"), QString());
        QCOMPARE(XUiConfigService::GetService().GetStrVal(253), QString());
        shown.view->Print();
        QCOMPARE(shown.commands.last().first, 836);
        QCOMPARE(shown.commands.last().second.value(QStringLiteral("curEntityId")).toString(), QString());
        QCOMPARE(shown.commands.last().second.value(QStringLiteral("XPrintTemplateType")).toInt(), 3);
        // "打印实例表" prints the built-in form (109) of the job with the evaluated project shown here.
        QVERIFY(shown.view->GetViewExtendBtnMap().GetKeys().contains(XLanguage::Tr(524)));
        shown.view->ViewExtendBtn(XLanguage::Tr(524));
        QCOMPARE(shown.commands.last().first, 109);
        QCOMPARE(shown.commands.last().second.value(QStringLiteral("curEntityId")).toString(), job_);
        // Compares addresses, not contents: the command must carry the very project object the
        // view holds. The cast gives both sides the same type.
        QCOMPARE(shown.commands.last().second.value(QStringLiteral("project")).value<QObject*>(),
                 static_cast<QObject*>(shown.view->GetProjectEntity()));
    }

    // A formula error names project, job, instance and window type and links to the editor (306).
    void formulaError()
    {
        QString why;
        // The formula ends in an operator and an open bracket, so it cannot be evaluated.
        const QString bad = WindowType(QStringLiteral("WB"), false, QStringLiteral("W*("), &why);
        Instance(bad, "CB", 0, 1, &why);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        Shown shown(job_);
        QVERIFY(!shown.initialised);
        // Only the start of the message is fixed; any detail after it is left open.
        QVERIFY2(shown.info.GetInfo().startsWith(QStringLiteral("港湾-一期-CB-WB模型公式计算出现错误")),
                 qPrintable(shown.info.GetInfo()));
        QCOMPARE(shown.info.GetCommandType(), 306);
        // The link carries the window type's id and not the instance's, since the formula belongs
        // to the type.
        QCOMPARE(shown.info.GetParam(QStringLiteral("curEntityId")).toString(), bad);
        // A refused opening must end its progress task as well.
        QVERIFY(shown.ProgressClosed());
    }

private:
    qav::test::XTestDatabase db_;
    std::unique_ptr<customer::XEnterpriseEntity> enterprise_;
    // Ids only, assigned anew by each init.
    QString seriesId_, project_, job_;
};

// Supplies a main with the QApplication that widgets need.
QTEST_MAIN(TestDoorWindowTableView)
#include "tst_x_door_window_table_view.moc"
