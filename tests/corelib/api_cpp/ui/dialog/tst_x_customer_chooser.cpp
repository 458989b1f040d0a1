// The customer, staff and warehouse chooser over records stored in SQLite: customer paging and
// screens, staff numbering with a rejected member left out, warehouse classification and shelves,
// single and multiple choice run as modal dialogs.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/jxc/x_jxc_classify_entity.h"
#include "api_cpp/entity/jxc/x_shelf_entity.h"
#include "api_cpp/entity/jxc/x_storage_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/service/jxc/x_jxc_classify_service.h"
#include "api_cpp/service/jxc/x_shelf_service.h"
#include "api_cpp/service/jxc/x_storage_service.h"
#include "api_cpp/ui/dialog/x_select_customer_dialog.h"
#include "api_cpp/ui/table/x_paging_btn_group.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "x_chooser_test_support.h"
#include "x_test_database.h"
#include <QSignalSpy>
#include <QtTest>

using namespace qav::ui::dialog;
using namespace qav::ui::custom;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::basics::XUsersEntity;
using qav::entity::customer::XCustomerEntity;
using qav::entity::jxc::XJxcClassifyEntity;
using qav::entity::jxc::XShelfEntity;
using qav::entity::jxc::XStorageEntity;
using qav::test::DialogButton;
using qav::test::RowButton;
using qav::test::ShownRows;

namespace {
// Modes passed as the dialog's second constructor argument, choosing which kind of record it
// lists. warehouseChoice also opens the dialog with 7 and expects the same list as for WAREHOUSES.
constexpr int WAREHOUSES = 0;
constexpr int CUSTOMERS = 1;
constexpr int STAFF = 2;

// Works with any service whose Save takes the entity, a flag and an XInfo. On failure it prints
// the service's message and returns false, so the caller's QVERIFY ends the test at the right
// place with the reason already in the log.
template <typename Service, typename T>
bool Store(Service& service, T& entity)
{
    XInfo info;
    const bool ok = service.Save(&entity, false, info);
    if (!ok)
        qWarning("%s", qPrintable(info.GetInfo()));
    return ok;
}

// The entity id of the first row the customer table shows.
QString FirstShownId(XSelectCustomerDialog& dialog)
{
    const QList<qav::ui::custom::XTableRow*>& rows = dialog.GetTable()->GetTableWidget()->GetRowList();
    // An empty table gives a null string instead of reading a first row that does not exist.
    return rows.isEmpty() ? QString() : rows.first()->GetEntityId();
}

// Takes one cell out of rows written as "number:cell|cell|...". For "3:u3|n3|p3|[Sales]" cell 0 is
// "u3" and cell 3 is "[Sales]". Only the first colon separates the number, so colons inside a cell
// survive, and a cell index past the end gives an empty string.
QStringList Column(const QStringList& rows, int cell)
{
    QStringList out;
    for (const QString& row : rows)
        out << row.section(QLatin1Char(':'), 1).split(QLatin1Char('|')).value(cell);
    return out;
}
} // namespace

// One object and one database serve all the slots, which QTest runs in the order they are
// declared. Records stored by a slot stay for those after it, so a new slot that stores customers
// of e1 would upset the counts of 25 expected below.
class TestXCustomerChooser : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString why;
        // When this fails, QTest skips the test functions that follow, so none of them runs
        // against a database that did not open. The text in why becomes the failure message.
        QVERIFY2(db_.Open(qav::core::XDST_SQLITE, QStringLiteral("ui_customer_chooser"),
                          {"XCustomerEntity", "XUsersEntity", "XStorageEntity", "XShelfEntity", "XJxcClassifyEntity"},
                          &why),
                 qPrintable(why));
        // Stored before the customers because c01 refers to its id.
        XJxcClassifyEntity vip(QStringLiteral("e1"), QStringLiteral("VIP"), QString());
        QVERIFY(Store(qav::service::jxc::XJxcClassifyService::GetService(), vip));
        vipId_ = vip.GetId();
        // 25 customers of e1 (c01 carries the classification), one of another enterprise.
        for (int i = 1; i <= 25; ++i) {
            // The number is padded to two digits, so 7 gives "c07" and sorting the names as text
            // also sorts them by number. The checks on the first and last name rely on that.
            XCustomerEntity customer(QStringLiteral("e1"), QStringLiteral("c%1").arg(i, 2, 10, QLatin1Char('0')));
            // Only c07 has the contact Ann, which gives the contacts screen exactly one match.
            customer.SetContacts(i == 7 ? QStringLiteral("Ann") : QStringLiteral("Bob"));
            if (i == 1)
                customer.SetJxcClassifyId(vipId_);
            QVERIFY(Store(qav::service::customer::XCustomerService::GetService(), customer));
            // The id of customer number i sits at index i - 1; singleChoiceAndCancel uses this to
            // get from an id back to a name.
            customerIds_ << customer.GetId();
        }
        // Belongs to another enterprise, so it must neither be listed for e1 nor raise the total
        // above 25.
        XCustomerEntity foreign(QStringLiteral("e2"), QStringLiteral("c99"));
        QVERIFY(Store(qav::service::customer::XCustomerService::GetService(), foreign));
    }

    void nothingChosenAtFirst()
    {
        XSelectCustomerDialog dialog(QStringLiteral("e1"), CUSTOMERS);
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(23) + XLanguage::Tr(1188));
        // Until a choice is made the id is NULL_STRING and each of the three entity getters
        // returns null, whatever the mode.
        QCOMPARE(dialog.GetSelectedEntityId(), qav::core::NULL_STRING);
        QVERIFY(!dialog.GetSelectedCustomerEntity());
        QVERIFY(!dialog.GetSelectedStorageEntity());
        QVERIFY(!dialog.GetSelectedUsersEntity());
    }

    // 25 customers at 20 a page: page 2 holds the last five of the loaded order, numbered on.
    void customersPageOnAcrossPages()
    {
        XSelectCustomerDialog dialog(QStringLiteral("e1"), CUSTOMERS);
        const QStringList first = ShownRows(dialog.GetTable());
        QCOMPARE(first.size(), 20);
        QCOMPARE(dialog.GetTable()->GetPage().GetTotalCount(), 25);
        // The click is handled before it returns, so the second page can be read at once without
        // waiting for events.
        dialog.GetTable()->GetPagingBtnGroup()->GetNextBtn()->click();
        const QStringList second = ShownRows(dialog.GetTable());
        QStringList numbers;
        // The part before the colon is the row number; the first row of page 2 must show 20 + 1 =
        // 21, not start again at 1.
        for (const QString& row : second)
            numbers << row.section(QLatin1Char(':'), 0, 0);
        QCOMPARE(numbers, (QStringList{"21", "22", "23", "24", "25"}));
        // Which customers land on which page is not fixed, so the names of both pages are joined
        // and sorted before they are compared.
        QStringList names = Column(first, 0) + Column(second, 0);
        names.sort();
        QCOMPARE(names.size(), 25);
        QCOMPARE(names.first(), QStringLiteral("c01"));
        QCOMPARE(names.last(), QStringLiteral("c25"));
        QVERIFY(!names.contains(QStringLiteral("c99")));
        // The customer's classification is loaded with it (its full name); the others show an empty cell.
        const QStringList all = first + second;
        for (const QString& row : all) {
            // Cell 3 holds the classification, whose full name is shown in square brackets. Only
            // c01 was given one.
            const QString expected = Column({row}, 0).first() == QLatin1String("c01") ? QStringLiteral("[VIP]") : QString();
            QCOMPARE(Column({row}, 3).first(), expected);
        }
    }

    // The screens keep the customers whose field contains the text, case-sensitively.
    void screensFilterCaseSensitively_data()
    {
        // Position in the table's list of screen widgets: 0 filters by name, 1 by contacts.
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("names");
        // "c2" has to occur as typed, so c20 to c25 match while c02 and c12 do not.
        QTest::newRow("name") << 0 << "c2" << QStringList{"c20", "c21", "c22", "c23", "c24", "c25"};
        // SQLite's LIKE ignores the case of ASCII letters by default, so a filter resting on it
        // alone would find six customers here instead of none.
        QTest::newRow("name letter case") << 0 << "C2" << QStringList{};
        QTest::newRow("contacts") << 1 << "Ann" << QStringList{"c07"};
    }
    void screensFilterCaseSensitively()
    {
        QFETCH(int, screen);
        QFETCH(QString, typed);
        QFETCH(QStringList, names);
        XSelectCustomerDialog dialog(QStringLiteral("e1"), CUSTOMERS);
        // The text goes in key by key, as a user would type it, and the table is read straight
        // afterwards, so the filter has to act during typing.
        QTest::keyClicks(qobject_cast<XLineEdit*>(dialog.GetTable()->GetScreenWidgetList().at(screen)), typed);
        QStringList shown = Column(ShownRows(dialog.GetTable()), 0);
        shown.sort();
        QCOMPARE(shown, names);
        // The total must follow the filter as well, since paging is worked out from it and not
        // from the rows on screen.
        QCOMPARE(dialog.GetTable()->GetPage().GetTotalCount(), names.size());
    }

    // Single choice closes accepted and keeps the customer; Cancel closes rejected.
    void singleChoiceAndCancel()
    {
        XSelectCustomerDialog dialog(QStringLiteral("e1"), CUSTOMERS);
        // A customer of the page on screen: customers stored within one clock tick share their time,
        // so which of them fill the first page is not fixed.
        const QString id = FirstShownId(dialog);
        // Reverses the numbering of initTestCase: an id at index 6 gives "c07". An id that was
        // never stored has index -1 and gives "c00", which no customer is called, so the name
        // check would fail.
        const QString name = QStringLiteral("c%1").arg(customerIds_.indexOf(id) + 1, 2, 10, QLatin1Char('0'));
        // The hook runs in place of the user while Exec has the dialog open. The dialog closes
        // itself through the click, so Exec returns the dialog's own result and not the 0 handed
        // back here.
        XModalHook::Scope hook([&](const XModalHook::Request&) {
            RowButton(dialog.GetTable(), id, XLanguage::Tr(23))->click();
            return QVariant(0);
        });
        QCOMPARE(XModalHook::Exec(&dialog), 1);
        QCOMPARE(dialog.GetSelectedEntityId(), id);
        QVERIFY(dialog.GetSelectedCustomerEntity());
        QCOMPARE(dialog.GetSelectedCustomerEntity()->GetName(), name);
        QVERIFY(!dialog.GetSelectedUsersEntity());

        XSelectCustomerDialog cancelled(QStringLiteral("e1"), CUSTOMERS);
        // The first scope is still alive at this point, so the newer hook has to be the one that
        // Exec calls.
        XModalHook::Scope cancel([&](const XModalHook::Request&) {
            DialogButton(&cancelled, XLanguage::Tr(16))->click();
            return QVariant(0);
        });
        QCOMPARE(XModalHook::Exec(&cancelled), 0);
        QCOMPARE(cancelled.GetSelectedEntityId(), qav::core::NULL_STRING);
    }

    // Multiple mode: the same customer chosen twice is reported twice and the dialog stays open;
    // an unknown id or another button name changes nothing; an id outside the list is kept without entity.
    void multipleChoiceStaysOpen()
    {
        XSelectCustomerDialog dialog(QStringLiteral("e1"), CUSTOMERS);
        dialog.SetIsMulti(true);
        // Counts the announcements, because the selected id alone cannot show that the same
        // customer was chosen twice.
        QSignalSpy spy(&dialog, &XSelectCustomerDialog::SendSelectedEntityId);
        bool openAfterChoices = false;
        const QString id = FirstShownId(dialog);
        QVERIFY(customerIds_.contains(id));
        XModalHook::Scope hook([&](const XModalHook::Request&) {
            RowButton(dialog.GetTable(), id, XLanguage::Tr(23))->click();
            RowButton(dialog.GetTable(), id, XLanguage::Tr(23))->click();
            // A valid id under the caption of the Cancel button: the dialog must go by the button
            // name, so this counts as no choice.
            emit dialog.GetTable()->OperationBtnClicked(XLanguage::Tr(16), {QVariant(customerIds_.at(5))});
            // The right button name but no id at all, which must be passed over without reading a
            // first element.
            emit dialog.GetTable()->OperationBtnClicked(XLanguage::Tr(23), {});
            // Recorded inside the hook, because the dialog is closed by the time Exec returns.
            openAfterChoices = dialog.isVisible();
            DialogButton(&dialog, XLanguage::Tr(16))->click();
            return QVariant(0);
        });
        // In multiple mode the dialog is left through Cancel, so the result is 0 even though
        // customers were chosen; the last choice is still there to be read afterwards.
        QCOMPARE(XModalHook::Exec(&dialog), 0);
        QVERIFY(openAfterChoices);
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(1).at(0).toString(), id);
        QCOMPARE(dialog.GetSelectedCustomerEntity()->GetId(), id);
        // The id is taken over although no loaded customer has it, and the customer chosen before
        // must be dropped so that id and entity never disagree.
        emit dialog.GetTable()->OperationBtnClicked(XLanguage::Tr(23), {QVariant(QStringLiteral("nowhere"))});
        QCOMPARE(dialog.GetSelectedEntityId(), QStringLiteral("nowhere"));
        QVERIFY(!dialog.GetSelectedCustomerEntity());
    }

    // A member whose join request was rejected has no row; those after keep their list place.
    void staffNumberingLeavesGaps()
    {
        // A staff member's department is a classification record too; its full name fills the
        // fourth cell of the row.
        XJxcClassifyEntity sales(QStringLiteral("e1"), QStringLiteral("Sales"), QString());
        QVERIFY(Store(qav::service::jxc::XJxcClassifyService::GetService(), sales));
        for (int i = 1; i <= 3; ++i) {
            XUsersEntity user;
            user.SetName(QStringLiteral("u%1").arg(i));
            user.SetEnterpriseId(QStringLiteral("e1"));
            user.SetUserNo(QStringLiteral("n%1").arg(i));
            user.SetPhone(QStringLiteral("p%1").arg(i));
            user.SetDepartmentId(sales.GetId());
            QVERIFY(Store(qav::service::basics::XUsersService::GetService(), user));
        }
        XSelectCustomerDialog dialog(QStringLiteral("e1"), STAFF);
        QCOMPARE(dialog.windowTitle(), XLanguage::Tr(23) + XLanguage::Tr(884));
        QCOMPARE(dialog.GetUsersList().size(), 3);
        // Takes whichever member was loaded second. The state is changed only on the object the
        // dialog holds and is not saved.
        XUsersEntity* rejected = dialog.GetUsersList().at(1);
        rejected->SetApplyToEnterpriseState(2);
        // Asks for the page to be filled again. The rows must come from the list already in
        // memory, as reading the database again would lose the unsaved state.
        emit dialog.GetTable()->SendPaging();
        const QStringList rows = ShownRows(dialog.GetTable());
        QCOMPARE(rows.size(), 2);
        const XUsersEntity* last = dialog.GetUsersList().at(2);
        // The second row shows number 3 because numbers follow the place in the list (index 2 +
        // 1), not the count of visible rows.
        QCOMPARE(rows.at(1), QStringLiteral("3:%1|%2|%3|[Sales]").arg(last->GetName(), last->GetUserNo(), last->GetPhone()));
        QVERIFY(!dialog.GetTable()->GetTableWidget()->GetRowByEntityId(rejected->GetId()));
    }

    // Warehouses come with classification and shelves; one without classification shows an empty cell.
    void warehouseChoice()
    {
        XJxcClassifyEntity kind(QStringLiteral("e1"), QStringLiteral("Cold"), QString());
        QVERIFY(Store(qav::service::jxc::XJxcClassifyService::GetService(), kind));
        XStorageEntity cold;
        cold.SetName(QStringLiteral("w1"));
        cold.SetEnterpriseId(QStringLiteral("e1"));
        cold.SetJxcClassifyId(kind.GetId());
        XStorageEntity plain;
        plain.SetName(QStringLiteral("w2"));
        plain.SetEnterpriseId(QStringLiteral("e1"));
        QVERIFY(Store(qav::service::jxc::XStorageService::GetService(), cold));
        QVERIFY(Store(qav::service::jxc::XStorageService::GetService(), plain));
        // Both shelves belong to the first warehouse, so a loaded count of 2 shows that shelves
        // were fetched by warehouse id.
        for (int i = 0; i < 2; ++i) {
            XShelfEntity shelf;
            shelf.SetStorageId(cold.GetId());
            QVERIFY(Store(qav::service::jxc::XShelfService::GetService(), shelf));
        }
        for (int mode : {WAREHOUSES, 7}) {
            XSelectCustomerDialog dialog(QStringLiteral("e1"), mode);
            QCOMPARE(dialog.windowTitle(), XLanguage::Tr(23) + XLanguage::Tr(1068));
            const QStringList rows = ShownRows(dialog.GetTable());
            QCOMPARE(rows.size(), 2);
            QStringList cells;
            for (int i = 0; i < rows.size(); ++i) {
                // Numbers are checked in row order but cells are collected and sorted, since
                // either warehouse may come first.
                QCOMPARE(rows.at(i).section(QLatin1Char(':'), 0, 0), QString::number(i + 1));
                cells << rows.at(i).section(QLatin1Char(':'), 1);
            }
            cells.sort();
            // The bar after "w2" separates the name from a classification cell that is present but
            // empty.
            QCOMPARE(cells, (QStringList{"w1|[Cold]", "w2|"}));
            XStorageEntity* loaded = nullptr;
            for (XStorageEntity* s : dialog.GetStorageList())
                if (s->GetId() == cold.GetId())
                    loaded = s;
            QVERIFY(loaded);
            QCOMPARE(loaded->GetShelfList().size(), 2);
            // Declared after the dialog it refers to, so it is removed first at the end of each
            // pass and never outlives that dialog.
            XModalHook::Scope hook([&](const XModalHook::Request&) {
                RowButton(dialog.GetTable(), plain.GetId(), XLanguage::Tr(23))->click();
                return QVariant(0);
            });
            QCOMPARE(XModalHook::Exec(&dialog), 1);
            QCOMPARE(dialog.GetSelectedStorageEntity()->GetName(), QStringLiteral("w2"));
            // The missing classification has to come through as null and not as an empty entity.
            QVERIFY(!dialog.GetSelectedStorageEntity()->GetJxcClassifyEntity());
            QVERIFY(!dialog.GetSelectedCustomerEntity());
        }
    }

private:
    qav::test::XTestDatabase db_;
    QString vipId_;
    QStringList customerIds_;
};

int RunXCustomerChooserTests(int argc, char** argv)
{
    TestXCustomerChooser test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_customer_chooser.moc"
