// The project create/edit view in a real window on SQLite and MariaDB: base data typed and saved
// under privilege 1, the customer box and its add dialog (a cancel keeps the customer), the flow
// chart's job and batch choices, and the statistics with their areas and a failing window type.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_batch_entity.h"
#include "api_cpp/entity/produce/x_process_draw_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/ui/widget/x_combo_box.h"
#include "api_cpp/ui/widget/x_date_or_datetime_edit_widget.h"
#include "api_cpp/ui/widget/x_flow_chart.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_text_edit.h"
#include "ui/dialog/x_customer_add_dialog.h"
#include "ui/view/project/x_create_project_view.h"
#include "x_application.h"
#include "x_line_edit_entry.h"
#include "x_project_cost_world.h"
#include "x_test_database.h"
#include "x_test_support.h"
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QDateTimeEdit>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QtTest>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XProjectEntity;
using qav::ui::custom::XModalHook;
using qav::ui::view::XBaseView;
using qav::ui::view::XCreateProjectView;

namespace {

using qav::test::ScreenshotPath;

// The view on the stored project `id`, as the dispatcher opens it.
struct HostedProject {
    std::unique_ptr<XCreateProjectView> view;
    // The texts alone, for simple comparisons; infos gets a full copy of the same message at the
    // same index.
    QStringList messages;
    // Copies, because the command type and parameters of a message are examined after the signal
    // has returned.
    QList<XInfo> infos;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    QStringList titles;
    int treeRefreshes = 0;
    // Looked up on every request, so switching it off affects a view that is already open.
    bool privileged = true;
    bool initOk = false;
    // The project is fetched from the database here, so rows changed later need a new
    // HostedProject to be seen in the fields. The current enterprise must be set, since its id is
    // given to the view before InitUiAndData. The signals are connected before that call as well,
    // so nothing sent while loading is lost.
    explicit HostedProject(const QString& id)
        : view(std::make_unique<XCreateProjectView>(qav::service::customer::XProjectService::GetService().Get(id), nullptr))
    {
        view->SetEnterpriseId(qav::X_APPLICATION.enterprise->GetId());
        QObject::connect(view.get(), &XBaseView::SendGetIsPrivileges, view.get(),
                         [this](const QList<qav::core::XPT_TYPE>& list, bool& result) {
                             // Answers yes only to a request for exactly privilege 1, so a view
                             // asking for anything else cannot save.
                             result = privileged && list == QList<qav::core::XPT_TYPE>{1};
                         });
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(), [this](XInfo& info) {
            messages << info.GetInfo();
            infos << info;
        });
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32 origin, qint32 type, const QMap<QString, QVariant>& params) {
                             // The origin is added to a copy, as the parameters themselves cannot
                             // be changed.
                             auto copy = params;
                             copy.insert(QStringLiteral("origin"), origin);
                             commands.append({type, copy});
                         });
        QObject::connect(view.get(), &XBaseView::OnEditTabTitle, view.get(), [this](const QString& t) { titles << t; });
        QObject::connect(view.get(), &XBaseView::SendTreeRefresh, view.get(), [this](int) { ++treeRefreshes; });
        view->resize(1300, 760);
        XInfo info;
        initOk = view->InitUiAndData(info);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    // The project object the view edits, including values not saved yet.
    XProjectEntity* Project() const { return qobject_cast<XProjectEntity*>(view->GetProject()); }
    // Finds a flow chart button by its translated caption, at any depth below the chart. The first
    // match wins, and null means that no button has that text.
    QPushButton* FlowButton(int text) const
    {
        for (QPushButton* button : view->GetFlowChart()->findChildren<QPushButton*>())
            if (button->text() == XLanguage::Tr(text))
                return button;
        return nullptr;
    }
    // The texts in the order the view gives them; the tests rely on that order, for example on
    // index 5 for the total area of the instances.
    QStringList Labels() const
    {
        QStringList texts;
        for (const QLabel* label : view->GetStatisticsLabels())
            texts << label->text();
        return texts;
    }
    // Chooses row `row` of the customer box as a user does.
    void ActivateCustomer(int row)
    {
        view->GetCustomerComboBox()->setCurrentIndex(row);
        // Setting the index in code does not emit activated, which Qt reserves for a choice by the
        // user, so the signal is sent by hand.
        emit view->GetCustomerComboBox()->activated(row);
    }
};

} // namespace

// Runs once for each data source. Each test starts with two customers, known both to the
// enterprise in memory and to the database, and one project that belongs to the first of them;
// jobs, window types and batches are added by the tests that need them.
class TestCreateProjectView : public QObject
{
    Q_OBJECT
public:
    explicit TestCreateProjectView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // The tests compare literal Chinese texts, so the language is fixed first.
        XLanguage::LANGUAGE_TYPE = 0;
        QStringList classes = qav::test::XProjectCostWorld::Classes();
        classes << "XUsersLogEntity";
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("create_project"), classes, &why), qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
        world_ = std::make_unique<qav::test::XProjectCostWorld>();
        // This order gives the rows of the customer box: 甲 is row 1 and 乙 is row 2, after the
        // "请选择" row.
        for (const char* name : {"甲", "乙"}) {
            auto* customer = new qav::entity::customer::XCustomerEntity(world_->enterprise->GetId(), QString::fromUtf8(name));
            customers_ << customer->GetId();
            // The enterprise gets a copy, because the original is handed to Put. Both stand for
            // the same customer: the box offers the copy, the database holds the original.
            world_->enterprise->AppendCustomer(new qav::entity::customer::XCustomerEntity(*customer));
            QVERIFY2(world_->Put(customer, {}, &why), qPrintable(why));
        }
        auto* project = new XProjectEntity(world_->enterprise->GetId(), QStringLiteral("港湾"));
        project_ = project->GetId();
        // Customer, date and make craft are set, so the view has values to show before anything is
        // typed.
        QVERIFY2(world_->Put(project,
                             {{"customer_id", customers_.at(0)}, {"datetime", QDateTime(QDate(2026, 1, 5), QTime(8, 0))},
                              {"make_craft", QStringLiteral("焊接")}},
                             &why),
                 qPrintable(why));
    }
    void cleanup()
    {
        world_.reset();
        // init appends to this list, so ids left from the previous test would make
        // customers_.at(0) name a customer that the reset database no longer has.
        customers_.clear();
    }
    void cleanupTestCase() { db_.Close(); }

    void baseDataTypedAndSaved();
    void pastedNameCutAtItsLimitIsSaid();
    void namesAreStoredOnOneLine_data();
    void namesAreStoredOnOneLine();
    void customerBoxAndItsAddDialog();
    void flowChartChoosesJobsAndBatches();
    void statistics_data();
    void statistics();
    void failingWindowTypeOffersItsEditor();

private:
    // A job of the project with one door/window of a new window type; returns the window type's id.
    QString AddDoorWindow(const QString& jobName, const QString& areaFormula, bool symmetric, int amound, int right,
                          QString* doorWindowId = nullptr);

    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    std::unique_ptr<qav::test::XProjectCostWorld> world_;
    // In the order of the box, one row lower: customers_.at(0) is row 1.
    QStringList customers_;
    QString project_;
};

// 5,000 characters pasted into the name keep its 50, and the view says so once, quoting the pasted
// text short; a paste that fits says nothing.
void TestCreateProjectView::pastedNameCutAtItsLimitIsSaid()
{
    HostedProject hosted(project_);
    QVERIFY(hosted.initOk);
    auto* name = hosted.view->GetNameEdit();
    name->setFocus();
    name->selectAll();
    // The text goes through the clipboard and Ctrl+V, as a user's paste does; setText on the
    // editor would take another path.
    QGuiApplication::clipboard()->setText(QString(5000, QLatin1Char('p')));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QString(50, QLatin1Char('p')));
    const QString said = QStringLiteral("超过50个字符的长度限制，已截断为50个字符");
    // Exactly one message for the whole paste, although 4,950 characters are dropped.
    QCOMPARE(hosted.messages.filter(said).size(), 1);
    // The quotation opens with a bracket and shows at least the first 100 of the pasted
    // characters.
    QVERIFY(hosted.messages.filter(said).first().startsWith(QStringLiteral("[") + QString(100, QLatin1Char('p'))));
    // Return commits the name already cut to 50, which must not be reported a second time.
    QTest::keyClick(name, Qt::Key_Return);
    QCOMPARE(hosted.Project()->GetName(), QString(50, QLatin1Char('p')));
    QCOMPARE(hosted.messages.filter(said).size(), 1);

    name->selectAll();
    // Four characters fit, so the number of messages stays at one.
    QGuiApplication::clipboard()->setText(QStringLiteral("港湾二期"));
    QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(name->text(), QStringLiteral("港湾二期"));
    QCOMPARE(hosted.messages.filter(said).size(), 1);
}

// A name pasted from a spreadsheet cell (with its line break) or typed with blanks around it is
// stored on one line and shown so: the project's own name, and a new customer's, named in the add
// dialog of the customer box. One left empty so is refused with the field's word; nothing is stored.
void TestCreateProjectView::namesAreStoredOnOneLine_data()
{
    QTest::addColumn<QString>("field"); // "project" or "customer"
    QTest::addColumn<QString>("way");   // "pasted" or "typed"
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored"); // empty when refused
    QTest::addColumn<QString>("said");   // the refusal
    // Three spellings that must all be stored as X: a line feed, a carriage return with line feed,
    // and blanks on both sides.
    const QList<QPair<const char*, QString>> texts{
        {"LF", QStringLiteral("X\n")}, {"CR LF", QStringLiteral("X\r\n")}, {"blanks", QStringLiteral(" X ")}};
    // The project's name field refuses with its caption and its allowed length, while the customer
    // dialog answers with text 10019.
    const QString projectRefusal =
        XLanguage::Tr(355) + QStringLiteral("：") + XLanguage::Tr(785) + QStringLiteral("->1~50");
    // Two fields, two ways and three texts give 12 accepted rows, and one blank entry for each
    // field and way adds 4 refused ones.
    for (const char* field : {"project", "customer"}) {
        for (const char* way : {"pasted", "typed"}) {
            for (const auto& text : texts)
                QTest::addRow("%s %s %s", field, way, text.first) << field << way << text.second << "X" << "";
            // A blank followed by a line break has nothing left once it is trimmed, so it counts
            // as empty.
            QTest::addRow("%s %s left empty", field, way)
                << field << way << " \n" << ""
                << (QLatin1String(field) == QLatin1String("project") ? projectRefusal : XLanguage::Tr(10019));
        }
    }
}

// The project's name is edited in the view itself and saved; the customer's name is entered in the
// modal dialog, which only the hook can reach. Both ways end by comparing the database with what
// is shown.
void TestCreateProjectView::namesAreStoredOnOneLine()
{
    QFETCH(QString, field);
    QFETCH(QString, way);
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(QString, said);
    HostedProject hosted(project_);
    QVERIFY(hosted.initOk);
    if (field == QLatin1String("project")) {
        auto* name = hosted.view->GetNameEdit();
        QVERIFY(qav::test::EnterText(name, way, text));
        // The result is not looked at here; the row, the editor and the messages below tell
        // whether the name was taken.
        hosted.view->BeginSave();
        // After a refusal both the row and the editor must show the old name again.
        const QString kept = stored.isEmpty() ? QStringLiteral("港湾") : stored;
        QCOMPARE(db_.Scalar("SELECT name FROM tb_project WHERE id = '" + project_ + "'").toString(), kept);
        QCOMPARE(name->text(), kept);
        // For a refused name the refusal must be among the messages. For an accepted one said is
        // empty, so the check is that no empty message was sent.
        QCOMPARE(hosted.messages.contains(said), !said.isEmpty());
        return;
    }
    // The dialog's name field, as a user fills it, then 确定.
    QString shown, refusal;
    // Installed before the customer row is activated, because the dialog opens and closes inside
    // that call. The results leave through the captured variables.
    XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
        auto* dialog = qobject_cast<qav::ui::dialog::XCustomerAddDialog*>(request.object);
        // Requests for other objects get an empty answer.
        if (!dialog)
            return QVariant();
        QLineEdit* name = dialog->GetNameEdit();
        name->selectAll();
        bool confirmed = false; // a line break typed is the Return key, which presses 确定
        if (way == QLatin1String("pasted")) {
            QGuiApplication::clipboard()->setText(text);
            QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        } else {
            // Stops at the first line break, which has already confirmed the dialog: for "X\r\n"
            // the carriage return presses Return and the line feed is never typed.
            for (const QChar c : text) {
                confirmed = c == QLatin1Char('\n') || c == QLatin1Char('\r');
                if (confirmed) {
                    QTest::keyClick(name, Qt::Key_Return);
                    break;
                }
                QTest::keyClicks(name, QString(c));
            }
        }
        // Pasted text and " X " contain no typed Return, so the button still has to be clicked.
        if (!confirmed)
            QTest::mouseClick(dialog->GetYesBtn(), Qt::LeftButton);
        // Read inside the hook, while the dialog is still there to be asked.
        shown = name->text();
        refusal = dialog->GetMessageLabel()->text();
        return QVariant();
    });
    // Row 3 is "添加", after "请选择", 甲 and 乙.
    hosted.ActivateCustomer(3);
    QCOMPARE(refusal, said);
    // Two customers come from init; an accepted name makes three.
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_customer").toInt(), stored.isEmpty() ? 2 : 3);
    if (stored.isEmpty())
        return;
    QCOMPARE(shown, stored);
    QCOMPARE(hosted.view->GetCustomerComboBox()->currentText(), stored);
    // The data of the selected row is the id of the new customer, which leads to the stored row.
    const QString added = hosted.view->GetCustomerComboBox()->currentData().toString();
    QCOMPARE(db_.Scalar("SELECT name FROM tb_customer WHERE id = '" + added + "'").toString(), stored);
}

// Stores the job, then the window type, then the door/window, since the last names the ids of the
// other two. The names are built from the job's: E2 gives D-E2 and W-E2, which is where the place
// "E2-D-E2-W-E2" in a failure message comes from.
QString TestCreateProjectView::AddDoorWindow(const QString& jobName, const QString& areaFormula, bool symmetric,
                                             int amound, int right, QString* doorWindowId)
{
    const QString ent = world_->enterprise->GetId();
    QString why;
    auto* job = new qav::entity::customer::XEngineeringEntity(ent, project_, jobName);
    const QString jobId = job->GetId();
    if (!world_->Put(job, {}, &why))
        return why;
    auto* windowType = new qav::entity::doorwindow::XWindowTypeEntity(ent, world_->s60, QStringLiteral("W-") + jobName,
                                                                      QStringLiteral("C-") + jobName);
    const QString windowTypeId = windowType->GetId();
    if (!world_->Put(windowType, {{"area_formula", areaFormula}, {"is_symmetric", symmetric}}, &why))
        return why;
    auto* doorWindow = new qav::entity::doorwindow::XDoorWindowEntity();
    // The id is taken before the object goes to Put; callers that do not need it pass nothing.
    if (doorWindowId)
        *doorWindowId = doorWindow->GetId();
    if (!world_->Put(doorWindow,
                     {{"enterprise_id", ent}, {"engineering_id", jobId}, {"window_type_id", windowTypeId},
                      {"name", QStringLiteral("D-") + jobName}, {"amound", amound}, {"right_symmetric_amound", right}},
                     &why))
        return why;
    return windowTypeId;
}

// The fields show the project; typed values report 305 and mark the view; Save without privilege 1
// gives 507, with it the row, the tree refresh and the new tab title.
void TestCreateProjectView::baseDataTypedAndSaved()
{
    // The view is opened once and carries its edits through a refused save, a successful one and a
    // failed write, so the steps below depend on their order.
    HostedProject hosted(project_);
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetTitle(), QStringLiteral("项目[港湾]"));
    QCOMPARE(hosted.view->GetNameEdit()->text(), QStringLiteral("港湾"));
    QCOMPARE(hosted.view->GetNameEdit()->maxLength(), 50);
    QCOMPARE(hosted.view->GetMakeCraftEdit()->toPlainText(), QStringLiteral("焊接"));

    hosted.view->GetNameEdit()->setFocus();
    hosted.view->GetNameEdit()->selectAll();
    QTest::keyClicks(hosted.view->GetNameEdit(), QStringLiteral("Harbour 2"));
    QTest::keyClick(hosted.view->GetNameEdit(), Qt::Key_Return);
    QCOMPARE(hosted.Project()->GetName(), QStringLiteral("Harbour 2"));
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(305));
    QVERIFY(hosted.view->GetIsChanged());
    hosted.view->GetInstallCraftEdit()->setFocus();
    QTest::keyClicks(hosted.view->GetInstallCraftEdit(), QStringLiteral("glue"));
    QCOMPARE(hosted.Project()->GetInstallCraft(), QStringLiteral("glue"));
    hosted.view->GetRemarkEdit()->setFocus();
    QTest::keyClicks(hosted.view->GetRemarkEdit(), QStringLiteral("r1"));
    QCOMPARE(hosted.Project()->GetRemark(), QStringLiteral("r1"));
    // Typing into the install craft and the remark must leave the neighbouring text field alone.
    QCOMPARE(hosted.Project()->GetMakeCraft(), QStringLiteral("焊接"));
    // The date field is a wrapper, so the actual Qt editor is looked up inside it.
    auto* clock = hosted.view->GetDatetimeEdit()->findChild<QDateTimeEdit*>();
    QVERIFY(clock);
    QCOMPARE(clock->dateTime(), QDateTime(QDate(2026, 1, 5), QTime(8, 0)));
    const QDateTime later(QDate(2026, 2, 1), QTime(9, 30));
    // Setting the date in code is enough here, because QDateTimeEdit reports such a change as
    // well.
    clock->setDateTime(later);
    QCOMPARE(hosted.Project()->GetDatetime(), later);

    hosted.privileged = false;
    QVERIFY(!hosted.view->BeginSave());
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
    // The refused save must not have written: the old name is still in the row.
    QCOMPARE(db_.Scalar("SELECT name FROM tb_project WHERE id = '" + project_ + "'").toString(), QStringLiteral("港湾"));
    hosted.privileged = true;
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT name FROM tb_project WHERE id = '" + project_ + "'").toString(), QStringLiteral("Harbour 2"));
    QCOMPARE(db_.Scalar("SELECT install_craft FROM tb_project WHERE id = '" + project_ + "'").toString(), QStringLiteral("glue"));
    QCOMPARE(db_.Scalar("SELECT remark FROM tb_project WHERE id = '" + project_ + "'").toString(), QStringLiteral("r1"));
    // Read back through the service to compare two QDateTime values, whatever form the database
    // uses for the column. The pointer takes over the fetched project.
    std::unique_ptr<XProjectEntity> stored(qav::service::customer::XProjectService::GetService().Get(project_));
    QCOMPARE(stored->GetDatetime(), later);
    QCOMPARE(hosted.treeRefreshes, 1);
    QCOMPARE(hosted.titles, QStringList{QStringLiteral("项目[Harbour 2]")});
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(175));

    // A refused write is reported and the view stays modified.
    hosted.view->GetRemarkEdit()->setFocus();
    QTest::keyClicks(hosted.view->GetRemarkEdit(), QStringLiteral("x"));
    // Takes the table away so that the save cannot succeed.
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_project")));
    const bool saved = hosted.view->BeginSave();
    QString why;
    // Restores the table before any check can leave the function, so the following tests still
    // find it.
    QVERIFY2(db_.CreateSchema({"XProjectEntity"}, &why), qPrintable(why));
    QVERIFY(!saved);
    QVERIFY(hosted.view->GetIsChanged());
    QCOMPARE(hosted.infos.last().GetType(), 1);
}

// Rows: "请选择", the enterprise's customers, "添加"; the project's customer is selected (none when
// it is not listed). A cancelled add dialog keeps the customer; an accepted one appends and selects
// the new customer.
void TestCreateProjectView::customerBoxAndItsAddDialog()
{
    HostedProject hosted(project_);
    auto* box = hosted.view->GetCustomerComboBox();
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    QCOMPARE(items, (QStringList{XLanguage::Tr(173), QStringLiteral("甲"), QStringLiteral("乙"), XLanguage::Tr(76)}));
    // Row 1 is 甲, the customer that init gave the project.
    QCOMPARE(box->currentIndex(), 1);

    hosted.ActivateCustomer(2);
    QCOMPARE(hosted.Project()->GetCustomerId(), customers_.at(1));
    // Opening the view sends nothing, and one choice sends one change message.
    QCOMPARE(hosted.messages, QStringList{XLanguage::Tr(305)});

    // The hook serves both visits to the dialog: while typed is empty it cancels, afterwards it
    // enters the text and confirms.
    int dialogs = 0;
    QString typed;
    XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
        auto* dialog = qobject_cast<qav::ui::dialog::XCustomerAddDialog*>(request.object);
        if (!dialog)
            return QVariant();
        ++dialogs;
        if (typed.isEmpty()) {
            QTest::mouseClick(dialog->GetNoBtn(), Qt::LeftButton);
            return QVariant();
        }
        dialog->GetNameEdit()->setText(typed);
        QTest::mouseClick(dialog->GetYesBtn(), Qt::LeftButton);
        return QVariant();
    });
    // ActivateCustomer has moved the box to row 3, so the view must put it back to row 2 after the
    // cancel. The project keeps 乙, and no further change message is sent.
    hosted.ActivateCustomer(3);
    QCOMPARE(dialogs, 1);
    QCOMPARE(box->currentIndex(), 2);
    QCOMPARE(hosted.Project()->GetCustomerId(), customers_.at(1));
    QCOMPARE(hosted.messages.size(), 1);

    typed = QStringLiteral("丙");
    hosted.ActivateCustomer(3);
    QCOMPARE(box->count(), 5);
    // The new customer is placed last, behind the "添加" row, and is selected: four rows become five
    // and the index is 4.
    QCOMPARE(box->currentIndex(), 4);
    QCOMPARE(box->currentText(), QStringLiteral("丙"));
    const QString added = box->currentData().toString();
    QCOMPARE(db_.Scalar("SELECT name FROM tb_customer WHERE id = '" + added + "'").toString(), QStringLiteral("丙"));
    // Only the customer is stored by the dialog. The project has the new id in memory until
    // BeginSave writes it to its row.
    QCOMPARE(hosted.Project()->GetCustomerId(), added);
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT customer_id FROM tb_project WHERE id = '" + project_ + "'").toString(), added);

    // A customer the enterprise does not list: nothing selected.
    QVERIFY(db_.Exec("UPDATE tb_project SET customer_id = 'gone' WHERE id = '" + project_ + "'"));
    // A second view is opened, because the first one loaded the project before the row was
    // changed.
    HostedProject other(project_);
    QCOMPARE(other.view->GetCustomerComboBox()->currentIndex(), -1);
}

// Job buttons: none → 10074; one → sent at once; two → a menu at the cursor, the chosen job sent
// with the button's own command type. Batch buttons: none → 10233; project buttons send the project.
void TestCreateProjectView::flowChartChoosesJobsAndBatches()
{
    int menus = 0;
    QStringList entries;
    QPoint shownAt;
    // The menu entry to choose, or -1 to dismiss the menu. The hook reads it each time, so it can
    // change between clicks.
    int pick = -1;
    // Stays in place for the whole test and takes the place of the user in front of the menu: it
    // notes where the menu would open and what it offers, then answers with an action.
    XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
        auto* menu = qobject_cast<QMenu*>(request.object);
        if (!menu)
            return QVariant();
        ++menus;
        shownAt = request.initial.toPoint();
        entries.clear();
        for (QAction* action : menu->actions())
            entries << action->text();
        // An empty answer means that nothing was chosen.
        return pick < 0 ? QVariant() : QVariant::fromValue(menu->actions().at(pick));
    });
    {
        // First case: the project has neither a job nor a batch, so both buttons must answer with
        // a message and send no command.
        HostedProject hosted(project_);
        QTest::mouseClick(hosted.FlowButton(184), Qt::LeftButton);
        QCOMPARE(hosted.messages, QStringList{XLanguage::Tr(10074)});
        QTest::mouseClick(hosted.FlowButton(294), Qt::LeftButton);
        QCOMPARE(hosted.messages.last(), XLanguage::Tr(10233));
        QVERIFY(hosted.commands.isEmpty());
        // 399, "项目成本分析" and "项目结算" act on the project.
        const QList<QPair<int, int>> onProject{{399, 101}, {876, 7}, {908, 8}};
        for (const auto& button : onProject) {
            // Checked before the click, because a caption that is not found gives null.
            QVERIFY(hosted.FlowButton(button.first));
            QTest::mouseClick(hosted.FlowButton(button.first), Qt::LeftButton);
        }
        QCOMPARE(hosted.commands.size(), onProject.size());
        for (int k = 0; k < onProject.size(); ++k) {
            QCOMPARE(hosted.commands.at(k).first, onProject.at(k).second);
            QCOMPARE(hosted.commands.at(k).second.value("curEntityId").toString(), project_);
        }
    }
    QString why;
    auto* first = new qav::entity::customer::XEngineeringEntity(world_->enterprise->GetId(), project_, QStringLiteral("E1"));
    const QString e1 = first->GetId();
    QVERIFY2(world_->Put(first, {{"sort", 1}}, &why), qPrintable(why));
    auto* batch = new qav::entity::produce::XBatchEntity(world_->enterprise->GetId(), project_, QStringLiteral("B1"));
    const QString b1 = batch->GetId();
    QVERIFY2(world_->Put(batch, {}, &why), qPrintable(why));
    {
        // A new view after E1 and B1 are stored; the block has closed the earlier one. With one
        // candidate each, the commands go out without a menu.
        HostedProject hosted(project_);
        QTest::mouseClick(hosted.FlowButton(184), Qt::LeftButton);
        QTest::mouseClick(hosted.FlowButton(294), Qt::LeftButton);
        QCOMPARE(menus, 0);
        QCOMPARE(hosted.commands.size(), 2);
        QCOMPARE(hosted.commands.at(0).first, 110);
        QCOMPARE(hosted.commands.at(0).second.value("curEntityId").toString(), e1);
        QCOMPARE(hosted.commands.at(0).second.value("origin").toInt(), 1);
        // Not every command carries a template type: the one with type 110 must not have the key.
        QVERIFY(!hosted.commands.at(0).second.contains("XPrintTemplateType"));
        QCOMPARE(hosted.commands.at(1).first, 206);
        QCOMPARE(hosted.commands.at(1).second.value("curEntityId").toString(), b1);
    }
    auto* second = new qav::entity::customer::XEngineeringEntity(world_->enterprise->GetId(), project_, QStringLiteral("E2"));
    const QString e2 = second->GetId();
    QVERIFY2(world_->Put(second, {{"sort", 2}}, &why), qPrintable(why));
    HostedProject hosted(project_);
    // Puts the cursor at a definite place over the view, so that the position given to the menu
    // can be compared with it.
    QCursor::setPos(hosted.view->mapToGlobal(QPoint(200, 100)));
    QTest::mouseClick(hosted.FlowButton(90), Qt::LeftButton); // dismissed
    QCOMPARE(menus, 1);
    QCOMPARE(shownAt, QCursor::pos());
    // Sorted first, so the order of the entries in the menu is not part of the check. For the same
    // reason either job is accepted at the end.
    entries.sort();
    QCOMPARE(entries, (QStringList{QStringLiteral("E1"), QStringLiteral("E2")}));
    // A dismissed menu must not send a command.
    QVERIFY(hosted.commands.isEmpty());
    // The second click chooses the second entry and must send exactly one command.
    pick = 1;
    QTest::mouseClick(hosted.FlowButton(90), Qt::LeftButton);
    QCOMPARE(hosted.commands.size(), 1);
    QCOMPARE(hosted.commands.first().first, 107);
    const QString chosen = hosted.commands.first().second.value("curEntityId").toString();
    QVERIFY(chosen == e1 || chosen == e2);
}

void TestCreateProjectView::statistics_data()
{
    QTest::addColumn<bool>("empty");
    QTest::addColumn<bool>("symmetric");
    QTest::addColumn<QStringList>("labels");
    // Without jobs every count and area is 0, and the symmetric flag has no effect.
    QTest::newRow("empty project") << true << false
                                   << QStringList{"工程数量:0", "实例数量:0", "生产批次数量:0", "加工图纸数量:0",
                                                  "模型数量:0", "实例总面积:0", "加工图纸总面积:0"};
    // The first door/window counts 2 + 1 pieces of 1.5, which is 4.5, and the second adds 2,
    // giving 6.5. The one drawing has the amounts 2 and 1 too and gives 4.5.
    QTest::newRow("symmetric") << false << true
                               << QStringList{"工程数量:2", "实例数量:2", "生产批次数量:1", "加工图纸数量:1",
                                              "模型数量:2", "实例总面积:6.5", "加工图纸总面积:4.5"};
    // Only the 1 in the right amount counts now: 1.5 plus 2 gives 3.5, and the drawing gives 1.5.
    // The counts of jobs, instances, batches, drawings and models do not change.
    QTest::newRow("not symmetric") << false << false
                                   << QStringList{"工程数量:2", "实例数量:2", "生产批次数量:1", "加工图纸数量:1",
                                                  "模型数量:2", "实例总面积:3.5", "加工图纸总面积:1.5"};
}

// Amount 2 with 1 symmetric piece at 1.5 m² counts 4.5 when the window type is symmetric and 1.5
// when not; a second job adds 2 m² once. The drawing of the first door/window counts its own pieces.
void TestCreateProjectView::statistics()
{
    // The data is stored before the view opens, and the figures appear only after a click on the
    // start button.
    QFETCH(bool, empty);
    QFETCH(bool, symmetric);
    QFETCH(QStringList, labels);
    if (!empty) {
        QString doorWindow;
        QVERIFY(!AddDoorWindow(QStringLiteral("E1"), QStringLiteral("1.5"), symmetric, 2, 1, &doorWindow).isEmpty());
        // One piece of area 2 in a second job shows that the sums run over all jobs of the
        // project.
        QVERIFY(!AddDoorWindow(QStringLiteral("E2"), QStringLiteral("2"), false, 0, 1).isEmpty());
        QString why;
        auto* batch = new qav::entity::produce::XBatchEntity(world_->enterprise->GetId(), project_, QStringLiteral("B1"));
        const QString batchId = batch->GetId();
        QVERIFY2(world_->Put(batch, {}, &why), qPrintable(why));
        // The drawing refers to the door/window of E1 by the id that AddDoorWindow passed out, and
        // to the batch stored just before.
        QVERIFY2(world_->Put(new qav::entity::produce::XProcessDrawEntity(world_->enterprise->GetId(), batchId, doorWindow,
                                                                          QStringLiteral("P1")),
                             {{"amound", 2}, {"right_symmetric_amound", 1}}, &why),
                 qPrintable(why));
    }
    HostedProject hosted(project_);
    QTest::mouseClick(hosted.view->GetStartButton(), Qt::LeftButton);
    QCOMPARE(hosted.Labels(), labels);
    QVERIFY(hosted.view->GetStartButton()->isEnabled());
    // Calculating is not an edit: the view stays unmarked, and the jobs read for the figures are
    // not left in the project's own list.
    QVERIFY(!hosted.view->GetIsChanged());
    QVERIFY(hosted.Project()->GetEngineeringList().isEmpty());
    // One data row is enough for the picture, named after the database.
    if (!empty && symmetric) {
        const QString shot =
            ScreenshotPath(db_.GetIsMySql() ? "create_project_view_mysql.png" : "create_project_view.png");
        QVERIFY(hosted.view->grab().save(shot));
    }
}

// A window type whose area cannot be evaluated: the message names the place, offers command 306
// for that window type, the labels keep their texts and the button works again.
void TestCreateProjectView::failingWindowTypeOffersItsEditor()
{
    QVERIFY(!AddDoorWindow(QStringLiteral("E1"), QStringLiteral("1.5"), false, 0, 1).isEmpty());
    HostedProject hosted(project_);
    // A first successful run fills the labels, so that the failing run has texts to preserve: one
    // piece of 1.5.
    QTest::mouseClick(hosted.view->GetStartButton(), Qt::LeftButton);
    const QStringList before = hosted.Labels();
    QCOMPARE(before.at(5), QStringLiteral("实例总面积:1.5"));
    // The formula ends in two operators without a number, so it cannot be evaluated. It belongs to
    // a second job, which leaves the first one valid.
    const QString broken = AddDoorWindow(QStringLiteral("E2"), QStringLiteral("1.5+*"), false, 0, 1);
    QVERIFY(!broken.isEmpty());
    QTest::mouseClick(hosted.view->GetStartButton(), Qt::LeftButton);
    // One message in all: the successful run before sent none.
    QCOMPARE(hosted.infos.size(), 1);
    XInfo& info = hosted.infos.first();
    QVERIFY2(info.GetInfo().startsWith(QStringLiteral("统计项目信息时出现异常！<-")), qPrintable(info.GetInfo()));
    // The place is given as job, door/window and window type.
    QVERIFY2(info.GetInfo().endsWith(QStringLiteral("<-位置:E2-D-E2-W-E2")), qPrintable(info.GetInfo()));
    QCOMPARE(info.GetCommandType(), 306);
    // The command refers to the window type and not to the project, so following it leads to the
    // broken formula.
    QCOMPARE(info.GetParam(QStringLiteral("curEntityId")).toString(), broken);
    QCOMPARE(info.GetType(), 1);
    // The valid job E1 must not have changed the labels before the error stopped the calculation.
    QCOMPARE(hosted.Labels(), before);
    QVERIFY(hosted.view->GetStartButton()->isEnabled());
    // Corrected directly in the database with the same view open. The next run must read the
    // formula again: 1.5 plus 3 gives 4.5.
    QVERIFY(db_.Exec("UPDATE tb_window_type SET area_formula = '3' WHERE id = '" + broken + "'"));
    QTest::mouseClick(hosted.view->GetStartButton(), Qt::LeftButton);
    QCOMPARE(hosted.Labels().at(5), QStringLiteral("实例总面积:4.5"));
}

// Both databases are tested in one process, and the return value is the sum of the failures of
// both runs, so neither can hide the other's.
int main(int argc, char** argv)
{
    // Comes before the QApplication, which reads it while loading the platform plugin.
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    for (XDataSourceType type : {qav::core::XDST_SQLITE, qav::core::XDST_MYSQL}) {
        TestCreateProjectView test(type);
        failed += QTest::qExec(&test, argc, argv);
    }
    return failed;
}

#include "tst_x_create_project_view.moc"
