// The customer view in a real window on SQLite and MariaDB: paging through the cache, edits typed
// into the cells, deletion refused for customers with collections, the classification picker,
// saving under privilege 602, the receivables button and the workbook export read back by openpyxl
// and by headless LibreOffice.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/customer/x_project_entity.h"
#include "api_cpp/entity/jxc/x_collection_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_table_changes.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/customer/x_project_service.h"
#include "api_cpp/service/jxc/x_collection_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "ui/dialog/jxc/x_select_department_dialog.h"
#include "ui/view/customer/x_customer_view.h"
#include "x_application.h"
#include "x_test_database.h"
#include "x_xlsx_fixture.h"
#include "x_test_support.h"
#include "x_test_table.h"
#include <QCheckBox>
#include <QDir>
#include <QInputMethodEvent>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::customer::XCustomerEntity;
using qav::ui::custom::XModalHook;
using qav::ui::custom::XTableUnit;
using qav::ui::view::XBaseView;
using qav::ui::view::XCustomerView;

namespace {

const QString ENTERPRISE = QStringLiteral("e1");

template <typename Service, typename Entity>
QString Store(Service& service, Entity* entity)
{
    XInfo info;
    const bool ok = service.Save(entity, false, info);
    const QString id = ok ? entity->GetId() : QString();
    delete entity;
    return id;
}

QString StoreCustomer(const QString& name, const QString& enterprise = ENTERPRISE)
{
    auto* customer = new XCustomerEntity(enterprise, name);
    customer->SetContacts(name + QStringLiteral("-c"));
    return Store(qav::service::customer::XCustomerService::GetService(), customer);
}

void StoreProject(const QString& customerId, const QString& name)
{
    auto* project = new qav::entity::customer::XProjectEntity(ENTERPRISE, name);
    project->SetCustomerId(customerId);
    QVERIFY(!Store(qav::service::customer::XProjectService::GetService(), project).isEmpty());
}

QString StoreClassify(const QString& name, const QString& parentId = QString())
{
    auto* node = new qav::entity::jxc::XJxcClassifyEntity(ENTERPRISE, name, QString(), 1);
    if (!parentId.isEmpty())
        node->SetParentId(parentId);
    return Store(qav::service::jxc::XJxcClassifyService::GetService(), node);
}

// Whether a logged statement holds the id, as text (SQLite) or as the hex literal MariaDB is sent.
bool Names(const QString& sql, const QString& id)
{
    return sql.contains(id) || sql.contains(QString::fromLatin1(id.toUtf8().toHex()), Qt::CaseInsensitive);
}

using qav::test::ScreenshotPath;

// The customer view as the view dock hosts it, with the privilege answer the tests choose.
struct HostedCustomers {
    std::unique_ptr<XCustomerView> view;
    QStringList messages;
    QList<int> messageTypes;
    QList<QPair<int, QMap<QString, QVariant>>> commands;
    bool privileged = true;
    HostedCustomers() : view(std::make_unique<XCustomerView>(nullptr))
    {
        view->SetEnterpriseId(ENTERPRISE);
        QObject::connect(view.get(), &XBaseView::SendGetIsPrivileges, view.get(),
                         [this](const QList<qav::core::XPT_TYPE>& list, bool& result) {
                             result = privileged && list == QList<qav::core::XPT_TYPE>{602};
                         });
        QObject::connect(view.get(), &XBaseView::SendCommandMsg, view.get(), [this](XInfo& info) {
            messages << info.GetInfo();
            messageTypes << info.GetType();
        });
        QObject::connect(view.get(), &XBaseView::SendCommand, view.get(),
                         [this](qint32, qint32 type, const QMap<QString, QVariant>& params) {
                             commands.append({type, params});
                         });
        view->resize(1200, 600);
        XInfo info;
        initOk = view->InitUiAndData(info);
        view->show();
        QTest::qWaitForWindowExposed(view.get());
    }
    bool initOk = false;

    qav::ui::custom::XTableWidget* Grid() const { return view->GetTable()->GetTableWidget(); }
    XTableUnit* Cell(const QString& id, int column) const { return qav::test::TableCell(Grid(), id, column); }
    QString Text(const QString& id, int column) const { return qav::test::TableText(Grid(), id, column); }
    QStringList RowIds() const { return qav::test::TableRowIds(Grid()); }
    XCustomerEntity* Loaded(const QString& id) const
    {
        for (XCustomerEntity* customer : view->GetCustomers())
            if (customer->GetId() == id)
                return customer;
        return nullptr;
    }
    // The push button in a grid cell of `id` whose text or object name is `key`.
    QPushButton* Button(const QString& id, const QString& key) const
    {
        auto* row = Grid()->GetRowByEntityId(id);
        if (!row)
            return nullptr;
        for (int column = 0; column < Grid()->columnCount(); ++column) {
            QWidget* cell = Grid()->cellWidget(row->GetIndex(), column);
            if (!cell)
                continue;
            for (QPushButton* button : cell->findChildren<QPushButton*>())
                if (button->text() == key || button->objectName() == key)
                    return button;
        }
        return nullptr;
    }
    // Ticks the row with a click on its check box, which the list shows from the start.
    void Tick(const QString& id) { QVERIFY(qav::test::ClickRowCheckBox(Grid(), id)); }
    // Types `text` into the cell's line edit and confirms it; other than ASCII arrives as an input
    // method's commit, as a Chinese input method sends it.
    bool Type(const QString& id, int column, const QString& text)
    {
        return qav::test::TypeIntoCell(Grid(), id, column, text);
    }
};

// Answers the confirmation of the row's delete button with "确定".
QVariant ConfirmDelete(const XModalHook::Request& request)
{
    if (auto* box = qobject_cast<QMessageBox*>(request.object))
        for (QAbstractButton* button : box->buttons())
            if (button->text() == XLanguage::Tr(15))
                button->click();
    return QVariant();
}

} // namespace

class TestCustomerView : public QObject
{
    Q_OBJECT
public:
    explicit TestCustomerView(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("customer_view"),
                          {"XCustomerEntity", "XProjectEntity", "XJxcClassifyEntity", "XCollectionEntity", "XUsersLogEntity"}, &why),
                 qPrintable(why));
    }
    void init()
    {
        QString why;
        QVERIFY2(db_.Reset(&why), qPrintable(why));
    }
    void cleanup() { qav::X_APPLICATION.enterprise = nullptr; }
    void cleanupTestCase() { db_.Close(); }

    void rowsAndPagingThroughTheCache();
    void openingReadsTheCountedProjects_data();
    void openingReadsTheCountedProjects();
    void deletionRefusedForCustomersWithCollections();
    void failedCollectionReadMarksNobody();
    void classificationPicker();
    void addEditSaveUnderPrivilege();
    void receivablesOfTickedCustomers();
    void exportHoldsEveryLiveCustomer();
    void exportFailureIsAnError();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
};

// 75 customers: the first read takes 60 (setting 500); with 25 rows a page, page 3 reads only its
// 15 missing customers by id, page 1 again reads none. Counts and empty counts in column 7.
void TestCustomerView::rowsAndPagingThroughTheCache()
{
    QStringList ids;
    for (int i = 0; i < 75; ++i)
        ids << StoreCustomer(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
    StoreCustomer(QStringLiteral("stranger"), QStringLiteral("e2"));
    StoreProject(ids.at(0), QStringLiteral("p1"));
    StoreProject(ids.at(0), QStringLiteral("p2"));

    HostedCustomers hosted;
    QVERIFY(hosted.initOk);
    QCOMPARE(hosted.view->GetTitle(), XLanguage::Tr(1187));
    QCOMPARE(hosted.view->GetCustomers().size(), 60);
    QStringList captions;
    for (const auto& column : hosted.Grid()->GetColumnList())
        captions << column.GetName();
    QCOMPARE(captions, (QStringList{XLanguage::Tr(45), XLanguage::Tr(384), XLanguage::Tr(385), XLanguage::Tr(1370),
                                    XLanguage::Tr(386), XLanguage::Tr(46), XLanguage::Tr(389)}));
    auto& page = hosted.view->GetTable()->GetPage();
    QCOMPARE(page.GetTotalCount(), 75);
    const QStringList firstPage = hosted.RowIds();
    QVERIFY(!firstPage.isEmpty());
    for (const QString& id : firstPage) {
        QCOMPARE(hosted.Text(id, 6), id == ids.at(0) ? QStringLiteral("2") : QString());
        QCOMPARE(hosted.Text(id, 3), QString());
        QCOMPARE(hosted.Cell(id, 3)->GetStyle(), qav::ui::custom::XTUS_SelectBtn);
        QVERIFY(hosted.Cell(id, 0)->GetIsEdit());
        QVERIFY(!hosted.Cell(id, 6)->GetIsEdit());
    }

    QSet<QString> cached;
    for (const XCustomerEntity* customer : hosted.view->GetCustomers())
        cached.insert(customer->GetId());
    page.SetNumPerPage(25);
    page.SetPageNum(3);
    qav::test::XStatementCounter statements;
    hosted.view->Paging();
    const QStringList third = hosted.RowIds();
    QCOMPARE(third.size(), 25);
    QStringList missing;
    for (const QString& id : third)
        if (!cached.contains(id))
            missing << id;
    QCOMPARE(missing.size(), 15);
    QCOMPARE(hosted.view->GetCustomers().size(), 75);
    // One read of customers by id, naming exactly the missing ones.
    QStringList byId;
    for (const QString& sql : statements.GetStatements())
        if (sql.contains(QStringLiteral("tb_customer")) && Names(sql, missing.first()))
            byId << sql;
    QVERIFY2(byId.size() == 1, qPrintable(statements.GetStatements().join("\n")));
    for (const QString& id : third)
        QCOMPARE(Names(byId.first(), id), missing.contains(id));

    statements.Reset();
    page.SetPageNum(1);
    hosted.view->Paging();
    QCOMPARE(hosted.RowIds().size(), 25);
    QCOMPARE(hosted.view->GetCustomers().size(), 75);
    for (const QString& sql : statements.GetStatements())
        for (const QString& id : ids)
            QVERIFY2(!Names(sql, id), qPrintable(sql));

    // Typing into the name filter shows the matching customers only; the filter button turns it off.
    auto* nameFilter = qobject_cast<QLineEdit*>(hosted.view->GetTable()->GetScreenWidgetList().value(0));
    QVERIFY(nameFilter);
    QTest::keyClicks(nameFilter, QStringLiteral("c07"));
    QCOMPARE(hosted.RowIds(), QStringList{ids.at(7)});
    QCOMPARE(hosted.Grid()->GetRowList().first()->GetNum(), QStringLiteral("1"));
    hosted.view->GetTable()->GetScreenBtn()->click();
    QCOMPARE(hosted.RowIds().size(), 25);

    // The pages come in the list's order from an index, not from a sort of the whole table.
    const QString index = QStringLiteral("idx_tb_customer_enterprise_id_createtime_id");
    if (db_.GetIsMySql())
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM information_schema.statistics WHERE table_schema = DATABASE() "
                            "AND table_name = 'tb_customer' AND index_name = '" + index + "'")
                     .toInt(),
                 3);
    else
        QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM sqlite_master WHERE type = 'index' AND name = '" + index + "'").toInt(),
                 1);
}

// The list's opening as the view dock watches it, with no customer stored and with one: it reads
// the customers and the projects it counts, so that a project written afterwards finds the list
// out of date whether or not it had customers to count for.
void TestCustomerView::openingReadsTheCountedProjects_data()
{
    QTest::addColumn<int>("stored");
    QTest::newRow("no customer stored") << 0;
    QTest::newRow("one customer stored") << 1;
}

void TestCustomerView::openingReadsTheCountedProjects()
{
    QFETCH(int, stored);
    for (int i = 0; i < stored; ++i)
        QVERIFY(!StoreCustomer(QStringLiteral("c%1").arg(i)).isEmpty());
    const int reader = qav::core::XTableChanges::NewReader();
    std::unique_ptr<HostedCustomers> hosted;
    {
        const qav::core::XTableChanges::XReaderScope scope(reader);
        hosted = std::make_unique<HostedCustomers>();
    }
    QStringList read = qav::core::XTableChanges::GetReadTables(reader).values();
    qav::core::XTableChanges::RemoveReader(reader);
    read.sort();
    QVERIFY(hosted->initOk);
    QCOMPARE(hosted->RowIds().size(), stored);
    QVERIFY2(read.contains(QStringLiteral("tb_customer")) && read.contains(QStringLiteral("tb_project")),
             qPrintable(read.join(QLatin1Char(','))));
}

// Two customers chosen, one with a collection record: one warning, the other row disappears and
// leaves the database only with Save.
void TestCustomerView::deletionRefusedForCustomersWithCollections()
{
    const QString jia = StoreCustomer(QStringLiteral("甲"));
    const QString yi = StoreCustomer(QStringLiteral("乙"));
    const QString bing = StoreCustomer(QStringLiteral("丙"));
    QVERIFY(!Store(qav::service::jxc::XCollectionService::GetService(),
                   new qav::entity::jxc::XCollectionEntity(ENTERPRISE, jia)).isEmpty());
    HostedCustomers hosted;
    hosted.Tick(jia);
    hosted.Tick(yi);
    QPushButton* remove = hosted.Button(yi, QStringLiteral("delete"));
    QVERIFY(remove);
    {
        XModalHook::Scope hook(ConfirmDelete);
        QTest::mouseClick(remove, Qt::LeftButton);
    }
    QCOMPARE(hosted.messages, QStringList{QStringLiteral("客户[甲]有关联的收款记录，不能删除！")});
    QCOMPARE(hosted.messageTypes.first(), 3);
    QVERIFY2(hosted.RowIds().toSet() == (QSet<QString>{jia, bing}), qPrintable(hosted.RowIds().join(",") + " " + jia + " " + yi + " " + bing));
    QVERIFY(hosted.view->GetIsChanged());
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_customer").toInt(), 3);
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_customer WHERE id = '" + yi + "'").toInt(), 0);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_customer").toInt(), 2);
}

// Without the collections nobody is known to be free of them: the error is shown, nothing marked.
void TestCustomerView::failedCollectionReadMarksNobody()
{
    const QString jia = StoreCustomer(QStringLiteral("甲"));
    HostedCustomers hosted;
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_collection")));
    hosted.view->Del({jia});
    QString why;
    QVERIFY2(db_.CreateSchema({"XCollectionEntity"}, &why), qPrintable(why));
    QCOMPARE(hosted.messageTypes, QList<int>{1});
    QVERIFY(!hosted.Loaded(jia)->GetIsDelEntityState());
    QCOMPARE(hosted.RowIds(), QStringList{jia});
    QVERIFY(!hosted.view->GetIsChanged());
}

// A customer under B (below A) shows [B]; choosing B in the picker shows [A]->[B] until the page
// is rebuilt, then [B]; a cancelled picker and an accepted one without a click change nothing.
void TestCustomerView::classificationPicker()
{
    const QString a = StoreClassify(QStringLiteral("A"));
    const QString b = StoreClassify(QStringLiteral("B"), a);
    const QString jia = StoreCustomer(QStringLiteral("甲"));
    const QString yi = StoreCustomer(QStringLiteral("乙"));
    QVERIFY(db_.Exec("UPDATE tb_customer SET jxcClassify_id = '" + b + "' WHERE id = '" + jia + "'"));
    HostedCustomers hosted;
    QCOMPARE(hosted.Text(jia, 3), QStringLiteral("[B]"));
    QCOMPARE(hosted.Text(yi, 3), QString());

    enum { Cancel, AcceptUnclicked, ChooseB } answer = Cancel;
    QString title;
    XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
        auto* dialog = qobject_cast<qav::ui::dialog::XSelectDepartmentDialog*>(request.object);
        if (!dialog)
            return QVariant();
        title = dialog->windowTitle();
        if (answer == ChooseB)
            for (auto* item : dialog->GetTree()->GetItemList())
                if (item->GetId() == b)
                    dialog->TreeItemClicked(item, 0);
        QTest::mouseClick(answer == Cancel ? dialog->GetNoBtn() : dialog->GetYesBtn(), Qt::LeftButton);
        return QVariant();
    });
    QTest::mouseClick(hosted.Button(yi, QStringLiteral("...")), Qt::LeftButton);
    QCOMPARE(title, XLanguage::Tr(23) + XLanguage::Tr(1370));
    answer = AcceptUnclicked;
    QTest::mouseClick(hosted.Button(yi, QStringLiteral("...")), Qt::LeftButton);
    QCOMPARE(hosted.Loaded(yi)->GetJxcClassifyId(), qav::core::NULL_STRING);
    QVERIFY(!hosted.view->GetIsChanged());

    answer = ChooseB;
    QTest::mouseClick(hosted.Button(yi, QStringLiteral("...")), Qt::LeftButton);
    QCOMPARE(hosted.Loaded(yi)->GetJxcClassifyId(), b);
    QVERIFY(hosted.view->GetIsChanged());
    auto* label = qobject_cast<QLabel*>(hosted.Cell(yi, 3)->GetWidget());
    QVERIFY(label);
    QVERIFY2(label->text().contains(QStringLiteral("[A]-&gt;[B]")) || label->text().contains(QStringLiteral("[A]->[B]")),
             qPrintable(label->text()));
    hosted.view->Paging();
    QCOMPARE(hosted.Text(yi, 3), QStringLiteral("[B]"));
    const QString shot = ScreenshotPath(db_.GetIsMySql() ? "customer_view_classified_mysql.png" : "customer_view_classified.png");
    QVERIFY(hosted.view->grab().save(shot));
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT jxcClassify_id FROM tb_customer WHERE id = '" + yi + "'").toString(), b);
}

// Without privilege 602 the add button gives 507 and adds nothing; with it the new customer is
// stored at once, typed edits are stored by Save and the enterprise's customer list follows. A
// failed write is reported and leaves the view modified.
void TestCustomerView::addEditSaveUnderPrivilege()
{
    const QString jia = StoreCustomer(QStringLiteral("甲"));
    qav::entity::customer::XEnterpriseEntity enterprise(QStringLiteral("u1"), QStringLiteral("厂"));
    enterprise.SetId(ENTERPRISE);
    qav::X_APPLICATION.enterprise = &enterprise;
    HostedCustomers hosted;
    QPushButton* add = nullptr;
    for (QPushButton* button : hosted.view->GetTable()->findChildren<QPushButton*>())
        if (button->text() == XLanguage::Tr(76))
            add = button;
    QVERIFY(add);

    hosted.privileged = false;
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(hosted.messages, QStringList{XLanguage::Tr(507)});
    QCOMPARE(hosted.view->GetCustomers().size(), 1);
    QCOMPARE(hosted.RowIds(), QStringList{jia});
    QVERIFY(!hosted.view->GetIsChanged());
    QVERIFY(hosted.Type(jia, 2, QStringLiteral("139")));
    QVERIFY(hosted.view->GetIsChanged());
    QVERIFY(!hosted.view->BeginSave());
    QCOMPARE(hosted.messages.last(), XLanguage::Tr(507));
    QCOMPARE(db_.Scalar("SELECT contacts_info FROM tb_customer WHERE id = '" + jia + "'").toString(), QString());

    hosted.privileged = true;
    QTest::mouseClick(add, Qt::LeftButton);
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_customer WHERE name = '" + XLanguage::Tr(388) + "'").toInt(), 1);
    QCOMPARE(db_.Scalar("SELECT contacts_info FROM tb_customer WHERE id = '" + jia + "'").toString(), QStringLiteral("139"));
    QCOMPARE(hosted.RowIds().size(), 2);
    QVERIFY(!hosted.view->GetIsChanged());
    const QString added = hosted.view->GetCustomers().last()->GetId();
    QVERIFY(hosted.Type(added, 0, QStringLiteral("新户")));
    QVERIFY(hosted.Type(added, 4, QStringLiteral("路1号")));
    // The columns' bounds limit what can be typed.
    const QList<QPair<int, int>> limits{{0, 50}, {1, 20}, {2, 20}, {4, 200}, {5, 200}};
    for (const auto& limit : limits) {
        auto* editor = qobject_cast<QLineEdit*>(hosted.Cell(added, limit.first)->GetWidget());
        QVERIFY2(editor, qPrintable(QString::number(limit.first)));
        QCOMPARE(editor->maxLength(), limit.second);
    }
    QVERIFY(hosted.view->BeginSave());
    QCOMPARE(db_.Scalar("SELECT name FROM tb_customer WHERE id = '" + added + "'").toString(), QStringLiteral("新户"));
    QCOMPARE(db_.Scalar("SELECT address FROM tb_customer WHERE id = '" + added + "'").toString(), QStringLiteral("路1号"));
    QStringList names;
    for (const XCustomerEntity* customer : enterprise.GetCustomerList())
        names << customer->GetName();
    names.sort();
    QCOMPARE(names, (QStringList{QStringLiteral("新户"), QStringLiteral("甲")}));
    const QString shot = ScreenshotPath(db_.GetIsMySql() ? "customer_view_mysql.png" : "customer_view.png");
    QVERIFY(hosted.view->grab().save(shot));

    QVERIFY(hosted.Type(jia, 5, QStringLiteral("later")));
    QVERIFY(db_.Exec(QStringLiteral("DROP TABLE tb_customer")));
    hosted.messages.clear();
    const bool saved = hosted.view->BeginSave();
    QString why;
    QVERIFY2(db_.CreateSchema({"XCustomerEntity"}, &why), qPrintable(why));
    QVERIFY(!saved);
    QVERIFY(hosted.view->GetIsChanged());
    QVERIFY(!hosted.messages.contains(XLanguage::Tr(175)));
    QCOMPARE(hosted.messageTypes.last(), 1);
}

// The view's buttons are Save, Export and the receivables analysis; every row shows its check box;
// no ticked row gives 10376, ticked rows command 608 with their ids in the rows' order, and a
// second click on a box unticks its customer.
void TestCustomerView::receivablesOfTickedCustomers()
{
    const QString jia = StoreCustomer(QStringLiteral("甲"));
    const QString yi = StoreCustomer(QStringLiteral("乙"));
    const QString bing = StoreCustomer(QStringLiteral("丙"));
    HostedCustomers hosted;
    QCOMPARE(hosted.view->GetViewExtendBtnMap().GetKeys(),
             (QList<QString>{XLanguage::Tr(41), XLanguage::Tr(82), XLanguage::Tr(1252)}));
    QVERIFY(!hosted.Grid()->isColumnHidden(0));
    for (const QString& id : {jia, yi, bing}) {
        QWidget* cell = hosted.Grid()->cellWidget(hosted.Grid()->GetRowByEntityId(id)->GetIndex(), 0);
        QVERIFY(cell && cell->findChild<QCheckBox*>() && cell->findChild<QCheckBox*>()->isVisible());
    }
    hosted.view->ViewExtendBtn(XLanguage::Tr(1252));
    QCOMPARE(hosted.messages, QStringList{XLanguage::Tr(10376)});
    QVERIFY(hosted.commands.isEmpty());
    hosted.Tick(jia);
    hosted.Tick(yi);
    hosted.Tick(bing);
    hosted.Tick(yi);
    hosted.view->ViewExtendBtn(XLanguage::Tr(1252));
    QCOMPARE(hosted.messages.size(), 1);
    QCOMPARE(hosted.commands.size(), 1);
    QCOMPARE(hosted.commands.first().first, 608);
    QList<QVariant> shown;
    for (const QString& id : hosted.RowIds())
        if (id != yi)
            shown << id;
    QCOMPARE(hosted.commands.first().second.value(QStringLiteral("customerIdList")).toList(), shown);
}

// 62 customers (two never loaded by the view), one marked for deletion, one deleted elsewhere, one
// edited but not saved: the workbook holds the 60 live ones with the edit, titles in A1:F1,
// integer project counts (0 for none); the typed name gets ".xlsx". An empty answer writes nothing.
void TestCustomerView::exportHoldsEveryLiveCustomer()
{
    QStringList ids;
    for (int i = 0; i < 62; ++i)
        ids << StoreCustomer(QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
    StoreCustomer(QStringLiteral("stranger"), QStringLiteral("e2"));
    HostedCustomers hosted;
    QCOMPARE(hosted.view->GetCustomers().size(), 60);
    QString unloaded;
    for (const QString& id : ids)
        if (!hosted.Loaded(id))
            unloaded = id;
    QVERIFY(!unloaded.isEmpty());
    StoreProject(unloaded, QStringLiteral("p"));
    XCustomerEntity* edited = hosted.view->GetCustomers().at(0);
    XCustomerEntity* removed = hosted.view->GetCustomers().at(1);
    hosted.view->PropertyChange(edited->GetId(), QStringLiteral("remark"), QStringLiteral("=1+1 \"q\" 备注"));
    hosted.view->Del({removed->GetId()});
    const QString removedName = removed->GetName();
    // Deleted by someone else after the view read it: not exported either.
    const QString goneName = hosted.view->GetCustomers().at(2)->GetName();
    QVERIFY(db_.Exec("DELETE FROM tb_customer WHERE id = '" + hosted.view->GetCustomers().at(2)->GetId() + "'"));

    QTemporaryDir dir;
    const QString typed = dir.filePath(QStringLiteral("客户"));
    QString filter;
    {
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            if (request.kind != XModalHook::Kind::SaveFile)
                return QVariant();
            filter = request.filter;
            return QString();
        });
        hosted.view->ViewExtendBtn(XLanguage::Tr(82));
    }
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    QVERIFY(hosted.messages.isEmpty());
    QVERIFY(!filter.contains(QStringLiteral("*.xls ")) && !filter.contains(QStringLiteral("*.xls)")));
    {
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::SaveFile ? QVariant(typed) : QVariant();
        });
        hosted.view->ViewExtendBtn(XLanguage::Tr(82));
    }
    QCOMPARE(hosted.messages, QStringList{XLanguage::Tr(82) + XLanguage::Tr(130)});
    const QJsonObject cells = qav::test::xlsx::readWithOpenpyxl(typed + QStringLiteral(".xlsx"))
                                  .value(QStringLiteral("Sheet1")).toObject().value(QStringLiteral("cells")).toObject();
    QCOMPARE(cells.value("A1").toString(), QStringLiteral("名称"));
    QCOMPARE(cells.value("B1").toString(), QStringLiteral("联系人"));
    QCOMPARE(cells.value("C1").toString(), QStringLiteral("联系方式"));
    QCOMPARE(cells.value("D1").toString(), QStringLiteral("地址"));
    QCOMPARE(cells.value("E1").toString(), QStringLiteral("备注"));
    QCOMPARE(cells.value("F1").toString(), QStringLiteral("项目数量"));
    QStringList names;
    int projects = 0;
    for (int row = 2; row <= 61; ++row) {
        const QString name = cells.value(QStringLiteral("A%1").arg(row)).toString();
        names << name;
        const QJsonValue count = cells.value(QStringLiteral("F%1").arg(row));
        QVERIFY2(count.isDouble(), qPrintable(name));
        projects += count.toInt();
        if (name == edited->GetName())
            QCOMPARE(cells.value(QStringLiteral("E%1").arg(row)).toString(), QStringLiteral("=1+1 \"q\" 备注"));
        QCOMPARE(cells.value(QStringLiteral("B%1").arg(row)).toString(), name + QStringLiteral("-c"));
    }
    QVERIFY(!cells.contains(QStringLiteral("A62")));
    QCOMPARE(projects, 1);
    QVERIFY(!names.contains(removedName));
    QVERIFY(!names.contains(goneName));
    QVERIFY(!names.contains(QStringLiteral("stranger")));
    QCOMPARE(names.toSet().size(), 60);

    // A second reader gives the same: headless LibreOffice's CSV of the sheet holds every cell as
    // openpyxl read it, the remark as text (not the formula's 2), the counts as whole numbers.
    const QJsonArray rows = qav::test::xlsx::readCsvWithLibreOffice(typed + QStringLiteral(".xlsx"));
    QCOMPARE(rows.size(), 61);
    for (int row = 0; row < rows.size(); ++row) {
        const QJsonArray fields = rows.at(row).toArray();
        QCOMPARE(fields.size(), 6);
        for (int column = 0; column < 6; ++column) {
            const QString ref = QChar('A' + column) + QString::number(row + 1);
            const QJsonValue cell = cells.value(ref);
            const QString expected = cell.isDouble() ? QString::number(cell.toInt()) : cell.toString();
            QCOMPARE(fields.at(column).toString(), expected);
        }
    }
}

// A workbook that cannot be written is an error, never "导出完成".
void TestCustomerView::exportFailureIsAnError()
{
    StoreCustomer(QStringLiteral("甲"));
    HostedCustomers hosted;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/folder/客户.xlsx"));
    {
        XModalHook::Scope hook([&](const XModalHook::Request& request) -> QVariant {
            return request.kind == XModalHook::Kind::SaveFile ? QVariant(path) : QVariant();
        });
        hosted.view->ViewExtendBtn(XLanguage::Tr(82));
    }
    QCOMPARE(hosted.messages.size(), 1);
    QCOMPARE(hosted.messageTypes.first(), 1);
    QVERIFY(!hosted.messages.first().contains(XLanguage::Tr(130)));
    QVERIFY(!QFile::exists(path));
}

int RunCustomerAddDialogTests(XDataSourceType type, int argc, char** argv);

int main(int argc, char** argv)
{
    qputenv("QT_XCB_GL_INTEGRATION", "none");
    QApplication app(argc, argv);
    int failed = 0;
    {
        TestCustomerView sqlite(qav::core::XDST_SQLITE);
        failed += QTest::qExec(&sqlite, argc, argv);
    }
    failed += RunCustomerAddDialogTests(qav::core::XDST_SQLITE, argc, argv);
    {
        TestCustomerView mysql(qav::core::XDST_MYSQL);
        failed += QTest::qExec(&mysql, argc, argv);
    }
    failed += RunCustomerAddDialogTests(qav::core::XDST_MYSQL, argc, argv);
    return failed;
}

#include "tst_x_customer_view.moc"
