// The add-customer dialog in a real window: name bounds, names already used in the enterprise,
// a stored customer of the current enterprise, and a cancel that stores nothing.
#include "api_cpp/entity/customer/x_customer_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/customer/x_customer_service.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/x_customer_add_dialog.h"
#include "x_application.h"
#include "x_test_database.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

using qav::core::XDataSourceType;
using qav::core::XInfo;
using qav::core::XLanguage;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XCustomerAddDialog;

// Drives the add-customer dialog through its own line edit and buttons, then checks its return
// code, its message and the rows in tb_customer. initTestCase opens the database and makes e1 the
// current enterprise, and both tests rely on that. A test resets the database, then installs a
// modal hook before it calls Exec, because the typing and clicking happen inside the hook's
// callback. What the callback reads is kept in locals and checked after Exec returns.
class TestCustomerAddDialog : public QObject
{
    Q_OBJECT
public:
    explicit TestCustomerAddDialog(XDataSourceType type) : type_(type) {}

private slots:
    void initTestCase()
    {
        // Set before names_data runs, so the messages expected there and the dialog's own texts
        // come from the same language.
        XLanguage::LANGUAGE_TYPE = 0;
        QString why;
        QVERIFY2(db_.Open(type_, QStringLiteral("customer_add"), {"XCustomerEntity"}, &why), qPrintable(why));
        enterprise_.SetId(QStringLiteral("e1"));
        // The application holds a bare pointer to a member of this object, so cleanupTestCase
        // clears it before the object goes away.
        qav::X_APPLICATION.enterprise = &enterprise_;
    }
    void cleanupTestCase()
    {
        qav::X_APPLICATION.enterprise = nullptr;
        db_.Close();
    }

    void names_data();
    void names();
    void cancelStoresNothing();

private:
    XDataSourceType type_;
    qav::test::XTestDatabase db_;
    qav::entity::customer::XEnterpriseEntity enterprise_;
};

void TestCustomerAddDialog::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message"); // empty: stored and closed with 1
    QTest::newRow("empty") << QString() << XLanguage::Tr(10019);
    // One character over the limit: 51 is refused with the same message as an empty name, while
    // the row with 50 is stored.
    QTest::newRow("51 characters") << QString(51, QChar(0x5BA2)) << XLanguage::Tr(10019);
    QTest::newRow("used in the enterprise") << QStringLiteral("甲") << XLanguage::Tr(10020);
    // 乙 is saved under e2 while e1 is current, so a name has to be unique only within its own
    // enterprise.
    QTest::newRow("used elsewhere only") << QStringLiteral("乙") << QString();
    QTest::newRow("50 characters") << QString(50, QChar(0x5BA2)) << QString();
    // The name is its one line: a blank alone leaves none.
    QTest::newRow("one blank") << QStringLiteral(" ") << XLanguage::Tr(10019);
}

// Typed into the real line edit, confirmed with "确定".
void TestCustomerAddDialog::names()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QString why;
    // Each data row starts from a reset database; customers left by an earlier row would upset the
    // counts and the duplicate check.
    QVERIFY2(db_.Reset(&why), qPrintable(why));
    XInfo info;
    auto& service = qav::service::customer::XCustomerService::GetService();
    qav::entity::customer::XCustomerEntity used(QStringLiteral("e1"), QStringLiteral("甲"));
    qav::entity::customer::XCustomerEntity other(QStringLiteral("e2"), QStringLiteral("乙"));
    QVERIFY(service.Save(&used, false, info) && service.Save(&other, false, info));

    XCustomerAddDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), XLanguage::Tr(390));
    QString shown;
    int result = -1;
    {
        XModalHook::Scope hook([&](const XModalHook::Request&) -> QVariant {
            dialog.GetNameEdit()->setText(name);
            QTest::mouseClick(dialog.GetYesBtn(), Qt::LeftButton);
            // mouseClick delivers its events before it returns, so the label already holds the
            // outcome here. It is read before the No button is clicked.
            shown = dialog.GetMessageLabel()->text();
            // An accepted name has already closed the dialog with 1. A refused one leaves it open,
            // and No then ends it with 0.
            if (dialog.isVisible())
                QTest::mouseClick(dialog.GetNoBtn(), Qt::LeftButton);
            return QVariant();
        });
        result = XModalHook::Exec(&dialog);
    }
    QCOMPARE(shown, message);
    QCOMPARE(result, message.isEmpty() ? 1 : 0);
    const int stored = db_.Scalar("SELECT COUNT(*) FROM tb_customer").toInt();
    // Two customers are seeded above, so an accepted name makes 3 and a refused one leaves 2.
    QCOMPARE(stored, message.isEmpty() ? 3 : 2);
    if (message.isEmpty()) {
        QCOMPARE(dialog.GetName(), name);
        QCOMPARE(db_.Scalar("SELECT name FROM tb_customer WHERE id = '" + dialog.GetId() + "'").toString(), name);
        QCOMPARE(db_.Scalar("SELECT enterprise_id FROM tb_customer WHERE id = '" + dialog.GetId() + "'").toString(),
                 QStringLiteral("e1"));
    } else {
        QVERIFY(dialog.GetId().isEmpty());
    }
}

void TestCustomerAddDialog::cancelStoresNothing()
{
    QString why;
    QVERIFY2(db_.Reset(&why), qPrintable(why));
    XCustomerAddDialog dialog(nullptr);
    XModalHook::Scope hook([&](const XModalHook::Request&) -> QVariant {
        dialog.GetNameEdit()->setText(QStringLiteral("丙"));
        QTest::mouseClick(dialog.GetNoBtn(), Qt::LeftButton);
        return QVariant();
    });
    QCOMPARE(XModalHook::Exec(&dialog), 0);
    // Nothing is seeded in this test, so a single row would mean that cancelling had stored 丙.
    QCOMPARE(db_.Scalar("SELECT COUNT(*) FROM tb_customer").toInt(), 0);
    QVERIFY(dialog.GetId().isEmpty());
}

int RunCustomerAddDialogTests(XDataSourceType type, int argc, char** argv)
{
    TestCustomerAddDialog test(type);
    // qExec returns 0 when every test passed, so the caller can use the result as an exit status.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_x_customer_add_dialog.moc"
