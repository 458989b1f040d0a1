// Tests of the sign-in dialogs: the login dialog and its configuration, the splash, the default
// password and enterprise dialogs and the service-centre login, in real windows against the
// stand-in cloud service over HTTPS, with the local database of a fresh data root.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/network/x_md5.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "api_cpp/service/customer/x_enterprise_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "core/x_aes.h"
#include "core/x_network.h"
#include "resources/x_app_resources.h"
#include "service/network/x_login_network_service.h"
#include "ui/dialog/x_back_or_join_enterprise_dialog.h"
#include "ui/dialog/x_login_config_dialog.h"
#include "ui/dialog/x_login_dialog.h"
#include "ui/dialog/x_login_server_dialog.h"
#include "ui/dialog/x_password_dialog.h"
#include "ui/dialog/x_welcome_dialog.h"
#include "core/x_command_analyzing.h"
#include "ui/x_main_window.h"
#include "x_app_test_fixture.h"
#include "x_application.h"
#include "x_main_sequence.h"
#include "x_test_cloud_server.h"
#include "x_url_opener.h"
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSslConfiguration>
#include <QTimer>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XLanguage;
using qav::test::XAppTestRoot;
using qav::test::XCloudMode;
using qav::ui::custom::XModalHook;
using qav::ui::dialog::XBackOrJoinEnterpriseDialog;
using qav::ui::dialog::XLoginConfigDialog;
using qav::ui::dialog::XLoginDialog;
using qav::ui::dialog::XLoginServerDialog;
using qav::ui::dialog::XPasswordDialog;
using qav::ui::dialog::XWelcomeDialog;

namespace {

const QString LOGIN = QStringLiteral("/client_c/login/loginByNetwork");
const QString SEND_CODE = QStringLiteral("/client_c/login/sendVeriCode");
const QString SERVER_LOGIN = QStringLiteral("/client_c/login/login");
const QString JOIN = QStringLiteral("/client_c/login/joinEnterprise");
const QString JOINED = QStringLiteral("/client_c/applyToEnterprise/getJoinEnterpriseIdList");
const QString FIRST_PASSWORD = QStringLiteral("/client_c/user/updatePasswordByFirstLogin");
const QString STAND_IN_USERS_ID = QStringLiteral("0f6c2b1e-7a4d-4e59-9a51-3c1d2e4f5a60");
// MD5 of "abc" in lower-case hex. Tests that type "abc" expect this text on the wire, in the
// remembered password and in newPsw, so the typed password and this constant must change together.
const QString ABC_DIGEST = QStringLiteral("900150983cd24fb0d6963f7d28e17f72");

// Gives the application object that QTEST_MAIN creates before the first test. The pointer is
// dereferenced unchecked, so this must not be called before main has built it.
QApplication& App()
{
    return *qobject_cast<QApplication*>(QCoreApplication::instance());
}

// Finds a button by its exact visible caption, searching nested children as well. The first match
// wins and nullptr means no match; callers pass the translated text, so a changed caption shows up
// here as a missing button.
QPushButton* Button(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}

QCheckBox* Check(QWidget* parent, const QString& text)
{
    for (QCheckBox* box : parent->findChildren<QCheckBox*>())
        if (box->text() == text)
            return box;
    return nullptr;
}

// The consent box has no object name in these tests, so it is found by its caption, put together
// from three texts: Tr(1381), a colon, then Tr(811) and Tr(812) joined by a slash. Texts 811 and
// 812 are also captions of push buttons, which cannot be confused with it because Check looks at
// check boxes alone.
QCheckBox* Consent(QWidget* parent)
{
    return Check(parent, XLanguage::Tr(1381) + QStringLiteral(":") + XLanguage::Tr(811) + QStringLiteral("/")
                             + XLanguage::Tr(812));
}

// Replaces the content of a named field by real key events, so the dialog's own edit handling runs
// as it would for a user. A failed QVERIFY marks the test as failed but returns from this helper
// alone; the calling test carries on.
void Type(QWidget* parent, const char* name, const QString& text)
{
    // Looking for the QLineEdit base also finds derived edit widgets with that object name.
    auto* edit = parent->findChild<QLineEdit*>(QLatin1String(name));
    QVERIFY(edit);
    edit->clear();
    QTest::keyClicks(edit, text);
}

// Writes a screenshot under the build's screenshot directory, creating it when needed. The name is
// the whole key, so data rows that save under one name overwrite each other and the last one
// stays.
void Save(const QImage& image, const QString& name)
{
    QDir().mkpath(QStringLiteral(QAV_SCREENSHOT_DIR));
    QVERIFY(image.save(QStringLiteral(QAV_SCREENSHOT_DIR "/") + name));
}

// Pixels of the image (inside `area`) close to `colour`.
int CountNear(const QImage& image, const QRect& area, const QColor& colour, int tolerance = 40)
{
    int count = 0;
    // Clipping to the image keeps pixelColor inside its valid range. An area wholly outside gives
    // an empty rectangle whose bottom lies above its top, so the loops do not run and the count is
    // 0.
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The distance is the sum of the three channel differences and must stay below the
            // tolerance. Against (26, 46, 81) with 40, the pixel (40, 60, 90) differs by 14 + 14 +
            // 9 = 37 and counts, while (40, 60, 93) differs by 40 and does not.
            if (qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue())
                < tolerance)
                ++count;
        }
    return count;
}

// A fresh data root whose program was started once in the personal edition (administrator and
// enterprise in the local database) and whose cloud client is linked to the stand-in over HTTPS
// with the fixture certificate trusted.
struct LoginWorld
{
    // Members are destroyed in reverse order after the destructor body has run, so both
    // directories still exist while the server is being stopped.
    XAppTestRoot root;
    QTemporaryDir serverDir;
    qav::test::XTestCloudServer server;
    // Taken when the object is built, before Start adds the fixture certificate, so the destructor
    // can put back exactly what was there.
    QSslConfiguration saved = QSslConfiguration::defaultConfiguration();

    // Brings the world up and returns false on the first step that fails; tests wrap it in
    // QVERIFY. With initAll false it stops after the server, the trust and the address are in
    // place and leaves the application untouched.
    bool Start(bool initAll = true)
    {
        QString why;
        if (!server.Start(serverDir.path(), true, &why))
            return false;
        // The default TLS configuration and ROOT_URL are process-wide and have to be set before
        // Init, because the application's client connects to the service during start-up and would
        // otherwise meet an unknown certificate or no address.
        QSslConfiguration trusting = saved;
        trusting.addCaCertificates(qav::test::XTestCloudServer::GetCertificatePath());
        QSslConfiguration::setDefaultConfiguration(trusting);
        qav::core::ROOT_URL = server.GetRootUrl();
        // VeriUsers runs only after a successful Init; the short-circuit keeps that order.
        if (initAll && !(X_APPLICATION.Init(&App()) && X_APPLICATION.VeriUsers()))
            return false;
        // Start-up itself talks to the service. Dropping those requests lets a test count from
        // zero.
        server.ClearRequests();
        // A started application is not enough: the client must also have passed its line test,
        // since a client that has not passed it makes a login end in a "no line" message, as the
        // last row of loginFailures shows.
        return !initAll || X_APPLICATION.network->GetIsTestLink();
    }
    // Undoes the process-wide settings, so that the next test or data row starts with no service
    // address and with the trust it had before.
    ~LoginWorld()
    {
        qav::core::ROOT_URL.clear();
        QSslConfiguration::setDefaultConfiguration(saved);
        server.Stop();
    }
};

} // namespace

// QtTest runs the private slots in declaration order, and a slot ending in _data supplies the rows
// for its namesake. Tests that need the application build their own LoginWorld, yet X_APPLICATION
// is global: values a test sets there must be set explicitly rather than assumed.
class TstXLoginDialogs : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first test function.
    void initTestCase() { qav::InitAppResources(); }

    void passwordLoginSignsInAndRemembersOnlyTheDigest_data();
    void passwordLoginSignsInAndRemembersOnlyTheDigest();
    void rememberedLoginReplaysTheStoredDigest();
    void codeLoginSendsTheCodeAndKeepsOnlyTheName();
    void enterpriseEditionLoadsTheCloudUserWithoutSecrets();
    void consentAndSkip();
    void editionAndModules();
    void configurationDialog();
    void loginFailures_data();
    void loginFailures();
    void sendCodeWaitsForOneRequestAndCountsDown();
    void privacyLinksOpenInTheBrowser();
    void splashShowsVersionAndMessages();
    void passwordDialog_data();
    void passwordDialog();
    void enterpriseDialog();
    void serverLoginStateAndCountDown();
    void switchUserAndServiceCentreCommands();
    void startUpWithLoginSeenAsAUser();
};

// The same login runs with the box ticked and unticked; the second row proves that a login can
// also erase what was remembered, not merely skip writing it.
void TstXLoginDialogs::passwordLoginSignsInAndRemembersOnlyTheDigest_data()
{
    QTest::addColumn<bool>("remember");
    QTest::newRow("remembered") << true;
    QTest::newRow("not remembered") << false;
}

// Password "abc" goes out as its MD5 digest with the client type; the local creator becomes the
// user with the encoded server key; the cloud account's id is the default parameter of every
// later request; only the digest reaches the state file, which stays owner-only.
void TstXLoginDialogs::passwordLoginSignsInAndRemembersOnlyTheDigest()
{
    QFETCH(bool, remember);
    LoginWorld world;
    QVERIFY(world.Start());
    // Consent is given in advance, because a login without it stops at a message before anything
    // is sent (see consentAndSkip).
    X_APPLICATION.isAgreePolicy = true;
    XLoginDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    Type(&dialog, "loginNameEdit", QStringLiteral("ann"));
    Type(&dialog, "passwordEdit", QStringLiteral("abc"));
    Check(&dialog, QStringLiteral("记住我"))->setChecked(remember);
    QTest::mouseClick(Button(&dialog, XLanguage::Tr(519)), Qt::LeftButton);
    // The click handler carries the login through to its end, waiting for the answer inside, so
    // the result can be read straight after the click without polling.
    QCOMPARE(dialog.result(), 1);
    const auto posts = world.server.GetRequests(LOGIN);
    // Checked before first() is used: a failed QCOMPARE leaves the test, so an empty list is never
    // accessed.
    QCOMPARE(posts.size(), 1);
    QCOMPARE(posts.first().Field(QStringLiteral("loginName")), QStringLiteral("ann"));
    QCOMPARE(posts.first().Field(QStringLiteral("loginPassword")), ABC_DIGEST);
    QCOMPARE(posts.first().Field(QStringLiteral("clientType")), QStringLiteral("1"));

    // The entity is handed to the caller, who must delete it. Here a smart pointer does so even
    // when a later check fails; other tests delete it by hand.
    std::unique_ptr<qav::entity::basics::XUsersEntity> users(dialog.GetUsersEntity());
    QVERIFY(users);
    // Two identities are in play: the local entity keeps the id of the enterprise's creator, while
    // the id of the cloud account goes to cloudUsersId.
    QCOMPARE(users->GetId(), X_APPLICATION.enterprise->GetCreateUsersId());
    QCOMPARE(users->GetServerKey(), qav::core::XAes::EnCode(QStringLiteral("stand-in-server-key")));
    QCOMPARE(users->GetPhone(), QStringLiteral("13800000000"));
    QCOMPARE(users->GetLoginName(), QStringLiteral("standin"));
    QCOMPARE(X_APPLICATION.cloudUsersId, STAND_IN_USERS_ID);
    // JoinEnterprise is given no user id, so the usersId field found in its request can only come
    // from the client's default parameters set by the login. value(0) yields an empty request if
    // none arrived, which fails the comparison instead of crashing.
    qav::core::XInfo later;
    qav::service::network::XLoginNetworkService::GetService()->JoinEnterprise(QStringLiteral("x"), later);
    QCOMPARE(world.server.GetRequests(JOIN).value(0).Field(QStringLiteral("usersId")), STAND_IN_USERS_ID);

    // Unticked "记住我" forgets the login and the consent.
    QCOMPARE(X_APPLICATION.isRememberMe, remember);
    // Consent was switched on above, so with the box unticked this proves that the login takes it
    // away again.
    QCOMPARE(X_APPLICATION.isAgreePolicy, remember);
    QCOMPARE(X_APPLICATION.rememberLoginName, remember ? QStringLiteral("ann") : QString());
    QCOMPARE(X_APPLICATION.rememberLoginPassword, remember ? ABC_DIGEST : QString());
    QCOMPARE(X_APPLICATION.rememberTime > 0, remember);
    // Save, Reset and LoadConfig form a round trip through the disk. Without the Reset in between,
    // the final comparison could be met by the value still in memory.
    X_APPLICATION.SaveConfig();
    QFile file(world.root.FilePath(QStringLiteral("config.dat")));
    // Masks out the group and other read bits and expects none of them to be left.
    QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    X_APPLICATION.Reset();
    X_APPLICATION.LoadConfig();
    QCOMPARE(X_APPLICATION.rememberLoginPassword, remember ? ABC_DIGEST : QString());
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Looks for the typed password both as plain bytes and as big-endian UTF-16, the form in which
    // QDataStream writes a QString. The length 6 must be given because the bytes are 00 61 00 62
    // 00 63 and the first zero would otherwise end the text. The digest holds no "abc" itself and
    // so cannot trip the check.
    QVERIFY(!bytes.contains("abc") && !bytes.contains(QByteArray("\0a\0b\0c", 6)));
}

// A remembered login signs in as soon as the dialog runs, sending the stored digest unchanged.
void TstXLoginDialogs::rememberedLoginReplaysTheStoredDigest()
{
    LoginWorld world;
    QVERIFY(world.Start());
    // These four values together make up a replayable login: consent, the remember flag, a name
    // and a stored digest. The second half of the test removes the digest alone.
    X_APPLICATION.isAgreePolicy = true;
    X_APPLICATION.isRememberMe = true;
    X_APPLICATION.rememberLoginName = QStringLiteral("ann");
    X_APPLICATION.rememberLoginPassword = ABC_DIGEST;
    XLoginDialog dialog(nullptr);
    dialog.show();
    // Nobody clicks here; the dialog acts from the event loop, which QTRY_VERIFY keeps running
    // until the condition holds or its time-out ends.
    QTRY_VERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(world.server.GetRequests(LOGIN).size(), 1);
    // The stored value goes out as it is. Hashing it a second time would produce a different text
    // and fail here.
    QCOMPARE(world.server.GetRequests(LOGIN).first().Field(QStringLiteral("loginPassword")), ABC_DIGEST);
    delete dialog.GetUsersEntity();

    // A name remembered after a code login is not replayed.
    world.server.ClearRequests();
    X_APPLICATION.rememberLoginPassword.clear();
    XLoginDialog again(nullptr);
    again.show();
    // A negative check needs a fixed wait: it gives an automatic login the chance to start, so
    // that the visible dialog and the empty request list mean something.
    QTest::qWait(100);
    QVERIFY(again.isVisible());
    QVERIFY(world.server.GetRequests(LOGIN).isEmpty());
}

// After a successful code request the field is sent as typed, first-login is copied, and only the
// login name is remembered.
void TstXLoginDialogs::codeLoginSendsTheCodeAndKeepsOnlyTheName()
{
    LoginWorld world;
    QVERIFY(world.Start());
    world.server.SetReply(SEND_CODE, QJsonObject{{QStringLiteral("result"), true},
                                                 {QStringLiteral("msg"), QStringLiteral("已发送")},
                                                 {QStringLiteral("isFirst"), true}});
    X_APPLICATION.isAgreePolicy = true;
    XLoginDialog dialog(nullptr);
    dialog.show();
    Type(&dialog, "loginNameEdit", QStringLiteral("13800000000"));
    QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("sendCodeBtn")), Qt::LeftButton);
    QCOMPARE(world.server.GetRequests(SEND_CODE).size(), 1);
    QCOMPARE(world.server.GetRequests(SEND_CODE).first().Field(QStringLiteral("phone")), QStringLiteral("13800000000"));
    QCOMPARE(dialog.GetMessage(), QStringLiteral("已发送"));
    QVERIFY(X_APPLICATION.GetIsFirst());
    // Success starts the count-down, and the button stays disabled for its duration.
    QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("sendCodeBtn"))->isEnabled());
    // The same field served for the password "abc" in the other tests and was then hashed. After a
    // successful code request its content is a code and must arrive as the literal "123456".
    Type(&dialog, "passwordEdit", QStringLiteral("123456"));
    Check(&dialog, QStringLiteral("记住我"))->setChecked(true);
    QTest::mouseClick(Button(&dialog, XLanguage::Tr(519)), Qt::LeftButton);
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(world.server.GetRequests(LOGIN).first().Field(QStringLiteral("loginPassword")), QStringLiteral("123456"));
    QCOMPARE(X_APPLICATION.rememberLoginName, QStringLiteral("13800000000"));
    // A code is of no use at the next start, so no password is kept. The empty value is also what
    // stops the dialog from replaying this login, as rememberedLoginReplaysTheStoredDigest checks.
    QVERIFY(X_APPLICATION.rememberLoginPassword.isEmpty());
    delete dialog.GetUsersEntity();
}

// The enterprise edition reads the account from the cloud database without its login name and
// password and keeps the server key encoded.
void TstXLoginDialogs::enterpriseEditionLoadsTheCloudUserWithoutSecrets()
{
    LoginWorld world;
    QVERIFY(world.Start());
    {
        QSqlDatabase cloud = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("stand_in_schema"));
        cloud.setDatabaseName(world.server.GetDatabasePath());
        QVERIFY(cloud.open());
        qav::core::XInfo info;
        QVERIFY2(qav::core::XSchemaBuilder::CreateSchema(cloud, qav::core::XDST_SQLITE, info), qPrintable(info.GetInfo()));
        cloud.close();
    }
    // removeDatabase must come after the inner block: while a QSqlDatabase handle is alive, Qt
    // warns that the connection is still in use and its queries stop working.
    QSqlDatabase::removeDatabase(QStringLiteral("stand_in_schema"));
    // The id has to equal the account id from the login answer, or the following read would find
    // no row. Login name and password are filled in on purpose, so that a leak into the loaded
    // entity would be noticed.
    QVERIFY(world.server.Exec(QStringLiteral("INSERT INTO tb_users (id, name, login_name, login_password, phone, server_key) "
                                             "VALUES ('%1', 'Ann', 'ann', 'secret-digest', '138', 'raw-key')")
                                  .arg(STAND_IN_USERS_ID)));
    X_APPLICATION.isAgreePolicy = true;
    // Set before the dialog is built, so that it starts in the enterprise edition and logs in with
    // clientType 2.
    X_APPLICATION.SetClientType(2);
    XLoginDialog dialog(nullptr);
    dialog.show();
    Type(&dialog, "loginNameEdit", QStringLiteral("ann"));
    Type(&dialog, "passwordEdit", QStringLiteral("abc"));
    QTest::mouseClick(Button(&dialog, XLanguage::Tr(519)), Qt::LeftButton);
    // Comparing the message before the result makes a failed login print its reason in the test
    // log.
    QCOMPARE(dialog.GetMessage(), QString());
    QCOMPARE(dialog.result(), 1);
    QCOMPARE(world.server.GetRequests(LOGIN).first().Field(QStringLiteral("clientType")), QStringLiteral("2"));
    std::unique_ptr<qav::entity::basics::XUsersEntity> users(dialog.GetUsersEntity());
    QVERIFY(users);
    QCOMPARE(users->GetName(), QStringLiteral("Ann"));
    // The cloud's login name and password were neither asked for nor taken.
    const auto reads = world.server.GetRequests(QStringLiteral("/client/getListValue"));
    QCOMPARE(reads.size(), 1);
    // The positive check comes first: it shows that this is the column list really asked for,
    // without which the two absences below would prove little.
    QVERIFY(reads.first().sql.contains(QStringLiteral("`server_key`")));
    QVERIFY(!reads.first().sql.contains(QStringLiteral("login_name")));
    QVERIFY(!reads.first().sql.contains(QStringLiteral("login_password")));
    // What the entity holds instead is left open; it merely must not be the cloud's value.
    QVERIFY(users->GetLoginName() != QStringLiteral("ann"));
    QVERIFY(users->GetLoginPassword() != QStringLiteral("secret-digest"));
    // The cloud row holds the key unencoded, so the encoding happens on the client while loading.
    // Comparing with a fresh EnCode works because equal input gives equal output.
    QCOMPARE(users->GetServerKey(), qav::core::XAes::EnCode(QStringLiteral("raw-key")));
    // The edition lives in the global application and outlasts the dialog, so the personal one is
    // put back for the tests that follow.
    X_APPLICATION.SetClientType(1);
}

// Consent comes first; a skip is remembered only with consent; "登录" clears a remembered skip; a
// remembered skip replays without contacting the service.
void TstXLoginDialogs::consentAndSkip()
{
    // The three blocks build on each other: the first leaves the consent and the skip flag set,
    // the second depends on both, and the third changes the flag by hand.
    LoginWorld world;
    QVERIFY(world.Start());
    {
        XLoginDialog dialog(nullptr);
        dialog.show();
        Type(&dialog, "loginNameEdit", QStringLiteral("ann"));
        Type(&dialog, "passwordEdit", QStringLiteral("abc"));
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(519)), Qt::LeftButton);
        QCOMPARE(dialog.GetMessage(), XLanguage::Tr(10166));
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(128)), Qt::LeftButton);
        QCOMPARE(dialog.GetMessage(), XLanguage::Tr(10166));
        QVERIFY(!X_APPLICATION.isOfflineLogin);
        QVERIFY(dialog.isVisible());
        // Both fields were filled in, so the missing consent alone kept the login from being sent.
        QVERIFY(world.server.GetRequests().isEmpty());
        // With consent the skip closes at once, sends nothing and sticks.
        Consent(&dialog)->setChecked(true);
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(128)), Qt::LeftButton);
        QCOMPARE(dialog.result(), 1);
        // A skip ends with the same result 1 as a login. The null entity is what tells the two
        // apart, so a caller must test the pointer before using it.
        QVERIFY(!dialog.GetUsersEntity());
        QVERIFY(X_APPLICATION.isOfflineLogin);
        QVERIFY(X_APPLICATION.isAgreePolicy);
        QVERIFY(world.server.GetRequests().isEmpty());
    }
    {
        // The next start skips by itself.
        XLoginDialog dialog(nullptr);
        dialog.show();
        // No button is pressed: the remembered skip closes the dialog from the event loop.
        QTRY_VERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), 1);
        QVERIFY(world.server.GetRequests().isEmpty());
    }
    {
        // "登录" in a dialog that has not skipped yet signs in and clears the skip.
        X_APPLICATION.isOfflineLogin = false;
        XLoginDialog dialog(nullptr);
        // The flag is false while the dialog is constructed and true before Yes runs. That order
        // gives a dialog which has not skipped by itself but still finds a remembered skip to
        // clear. It is never shown, so Yes is called directly.
        X_APPLICATION.isOfflineLogin = true;
        Type(&dialog, "loginNameEdit", QStringLiteral("ann"));
        Type(&dialog, "passwordEdit", QStringLiteral("abc"));
        dialog.Yes();
        QCOMPARE(dialog.result(), 1);
        QVERIFY(!X_APPLICATION.isOfflineLogin);
        QCOMPARE(world.server.GetRequests(LOGIN).size(), 1);
        delete dialog.GetUsersEntity();
    }
}

// The edition radio buttons switch the persistence at once; modules not offered are cleared at
// every login, skip included; the module labels follow the flags.
void TstXLoginDialogs::editionAndModules()
{
    LoginWorld world;
    QVERIFY(world.Start());
    // 0x37 is 0x01 + 0x02 + 0x04 + 0x10 + 0x20. After the skip 0x17 is left: 0x20 is the module
    // not offered, and its bit goes while the other four stay.
    X_APPLICATION.moduleFlags = 0x37;
    X_APPLICATION.isAgreePolicy = true;
    XLoginDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QList<QRadioButton*> radios = dialog.findChildren<QRadioButton*>();
    // The order of the children is not relied upon: the caption decides which radio button is
    // which.
    QRadioButton* enterprise = radios.value(0)->text() == XLanguage::Tr(1212) ? radios.value(0) : radios.value(1);
    QRadioButton* personal = enterprise == radios.value(0) ? radios.value(1) : radios.value(0);
    QVERIFY(personal->isChecked());
    // Clicked on the indicator: a radio button takes clicks only on its indicator and caption.
    QTest::mouseClick(enterprise, Qt::LeftButton, {}, QPoint(6, enterprise->height() / 2));
    QCOMPARE(X_APPLICATION.GetClientType(), 2);
    // The flag that chooses between network and local data source must follow the click itself,
    // before any login.
    QVERIFY(qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE);
    QTest::mouseClick(personal, Qt::LeftButton, {}, QPoint(6, personal->height() / 2));
    QCOMPARE(X_APPLICATION.GetClientType(), 1);
    QVERIFY(!qav::core::XObjectRepository::NETWORK_OR_DATA_SOURCE);
    // Label names carry the bit as a decimal number, so 0x10 is moduleLabel16 and 0x20 is
    // moduleLabel32. The latter is still visible here because its bit is dropped only by the skip
    // below.
    for (int bit : {0x01, 0x02, 0x04, 0x10, 0x20})
        QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("moduleLabel%1").arg(bit))->isVisible());
    Save(dialog.grab().toImage(), QStringLiteral("login_dialog.png"));
    dialog.Skip();
    QCOMPARE(X_APPLICATION.moduleFlags, 0x17);
    X_APPLICATION.moduleFlags = 0x03;
    dialog.ShowFunctionLabels();
    // The skip has closed the dialog, and isVisible would be false for any child of a hidden
    // window. isVisibleTo asks whether the label would show if the dialog did.
    QVERIFY(dialog.findChild<QLabel*>(QStringLiteral("moduleLabel2"))->isVisibleTo(&dialog));
    QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("moduleLabel4"))->isVisibleTo(&dialog));
}

// The configuration writes each change into the application at once; Cancel undoes nothing; the
// network row follows the modules offered.
void TstXLoginDialogs::configurationDialog()
{
    LoginWorld world;
    QVERIFY(world.Start());
    X_APPLICATION.moduleFlags = 0x01;
    {
        XLoginConfigDialog dialog(X_APPLICATION.network, nullptr);
        dialog.show();
        // The network row sits below the module rows. It is 4 with the inventory module offered
        // and moves up to 3 without it, as the end of this test checks.
        QCOMPARE(dialog.GetNetworkRow(), 4);
        auto* grid = qobject_cast<QGridLayout*>(dialog.layout());
        QCOMPARE(grid->itemAtPosition(4, 1)->widget(), dialog.findChild<QComboBox*>(QStringLiteral("networkCombo")));
        QVERIFY(!dialog.findChild<QCheckBox*>(QStringLiteral("module32")));
        // Each click toggles one bit at once: 0x01 becomes 0x03 with module2, 0x02 without module1
        // and 0x12 with module16.
        QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("module2")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("module1")), Qt::LeftButton);
        QTest::mouseClick(dialog.findChild<QCheckBox*>(QStringLiteral("module16")), Qt::LeftButton);
        QCOMPARE(X_APPLICATION.moduleFlags, 0x12);
        QTest::mouseClick(Check(&dialog, XLanguage::Tr(1326)), Qt::LeftButton);
        QVERIFY(X_APPLICATION.isTouchScreen);
        Save(dialog.grab().toImage(), QStringLiteral("login_config_dialog.png"));
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(16)), Qt::LeftButton);
        QCOMPARE(dialog.result(), 0);
        // Cancel returns 0 but the flags keep the clicked state, because they were written to the
        // application at each click and no copy is restored.
        QCOMPARE(X_APPLICATION.moduleFlags, 0x12);
    }
    // The constructor reads this static switch, so it can be set back right after construction.
    // Doing that before the check keeps a failing comparison from leaving it off for later tests.
    XLoginConfigDialog::IS_INVENTORY_OFFERED = false;
    XLoginConfigDialog without(X_APPLICATION.network, nullptr);
    XLoginConfigDialog::IS_INVENTORY_OFFERED = true;
    QCOMPARE(without.GetNetworkRow(), 3);
}

// One row per way the login request can go wrong: the message shown and that the dialog stays.
void TstXLoginDialogs::loginFailures_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("message"); // a text the message holds
    QTest::newRow("result false") << int(XCloudMode::ResultFalse) << QStringLiteral("stand-in refused the request");
    // Rows without an expected text still need some message: the test checks that it is not empty,
    // then that it contains the text given here, which is trivially true for an empty one.
    QTest::newRow("HTTP 500") << int(XCloudMode::Fail) << QString();
    QTest::newRow("malformed") << int(XCloudMode::Malformed) << QString();
    QTest::newRow("not JSON") << int(XCloudMode::NotJson) << QString();
    QTest::newRow("no answer: time-out") << int(XCloudMode::NoAnswer) << XLanguage::Tr(647);
    // -1 is no XCloudMode. It tells the test to swap the client instead of changing the server's
    // behaviour.
    QTest::newRow("no line") << -1 << XLanguage::Tr(648);
}

// Runs one failing login per row and checks that the dialog can be used again afterwards: still
// open, button enabled, a message shown, and neither a user entity nor a cloud id left behind.
void TstXLoginDialogs::loginFailures()
{
    QFETCH(int, mode);
    QFETCH(QString, message);
    LoginWorld world;
    QVERIFY(world.Start());
    // The mode applies to the login path alone and is set after Start, so start-up itself meets a
    // healthy service.
    if (mode >= 0)
        world.server.SetPathMode(LOGIN, XCloudMode(mode));
    X_APPLICATION.isAgreePolicy = true;
    XLoginDialog dialog(nullptr);
    dialog.show();
    Type(&dialog, "loginNameEdit", QStringLiteral("ann"));
    Type(&dialog, "passwordEdit", QStringLiteral("abc"));
    if (mode < 0) {
        // A client whose line test has not passed.
        qav::core::XNetwork down(nullptr);
        // The application points at a local object for the length of one click. The real client
        // must be put back before this block ends, or the global pointer would refer to a
        // destroyed object.
        qav::core::XNetwork* linked = X_APPLICATION.network;
        X_APPLICATION.network = &down;
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(519)), Qt::LeftButton);
        X_APPLICATION.network = linked;
    } else {
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(519)), Qt::LeftButton);
    }
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.GetUsersEntity());
    QVERIFY(Button(&dialog, XLanguage::Tr(519))->isEnabled());
    QVERIFY(!dialog.GetMessage().isEmpty());
    QVERIFY2(dialog.GetMessage().contains(message), qPrintable(dialog.GetMessage()));
    QVERIFY(X_APPLICATION.cloudUsersId.isEmpty());
}

// The send button is disabled while the request waits (no second code), enabled again after a
// failure; after a success the count-down shows 60 to 2 seconds and the sixtieth tick restores it.
void TstXLoginDialogs::sendCodeWaitsForOneRequestAndCountsDown()
{
    LoginWorld world;
    QVERIFY(world.Start());
    // The 600 ms delay must exceed the 200 ms of the timer below, so that the extra clicks fall
    // into the waiting time.
    world.server.SetPathMode(SEND_CODE, XCloudMode::Slow, 600);
    XLoginDialog dialog(nullptr);
    dialog.show();
    auto* send = dialog.findChild<QPushButton*>(QStringLiteral("sendCodeBtn"));
    // The name is still empty: the dialog asks for it and sends nothing.
    QTest::mouseClick(send, Qt::LeftButton);
    QCOMPARE(dialog.GetMessage(), XLanguage::Tr(10245));
    QVERIFY(world.server.GetRequests().isEmpty());
    Type(&dialog, "loginNameEdit", QStringLiteral("138"));
    int clicksWhileWaiting = 0;
    // This can fire only because the sending click waits in a nested event loop. The captured
    // locals are still alive then, since that click has not returned.
    QTimer::singleShot(200, &dialog, [&] {
        QTest::mouseClick(send, Qt::LeftButton);
        QTest::mouseClick(send, Qt::LeftButton);
        clicksWhileWaiting = 2;
    });
    QTest::mouseClick(send, Qt::LeftButton);
    // Confirms that the extra clicks really happened during the wait. If the timer had fired
    // later, a single request would prove nothing about the disabled button.
    QCOMPARE(clicksWhileWaiting, 2);
    QCOMPARE(world.server.GetRequests(SEND_CODE).size(), 1);
    QVERIFY(!send->isEnabled());
    QStringList captions;
    // Calling Timeout directly replaces a minute of waiting. Tick 0 shows 60 and tick 58 shows 60
    // - 58 = 2; tick 59, the sixtieth call, restores the caption and enables the button, so "1" is
    // never shown.
    for (int tick = 0; tick < 60; ++tick) {
        dialog.Timeout();
        captions << send->text();
        QCOMPARE(send->isEnabled(), tick == 59);
    }
    QCOMPARE(captions.first(), QStringLiteral("60") + XLanguage::Tr(661));
    QCOMPARE(captions.at(58), QStringLiteral("2") + XLanguage::Tr(661));
    QCOMPARE(captions.last(), XLanguage::Tr(660));

    // Replaces the slow mode of the same path. A refusal starts no count-down, so the user may try
    // again at once.
    world.server.SetPathMode(SEND_CODE, XCloudMode::ResultFalse);
    QTest::mouseClick(send, Qt::LeftButton);
    QVERIFY(send->isEnabled());
    QCOMPARE(dialog.GetMessage(), QStringLiteral("stand-in refused the request"));
}

// The two links work without consent and without a login. Both lead to one page below the service
// address and differ in the fragment.
void TstXLoginDialogs::privacyLinksOpenInTheBrowser()
{
    LoginWorld world;
    QVERIFY(world.Start());
    QList<QUrl> opened;
    // The scope receives the addresses in place of the browser until it is destroyed, and true
    // reports them as opened. The list is declared before it and therefore outlives it.
    qav::XUrlOpener::Scope opener([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    XLoginDialog dialog(nullptr);
    QTest::mouseClick(Button(&dialog, XLanguage::Tr(811)), Qt::LeftButton);
    QTest::mouseClick(Button(&dialog, XLanguage::Tr(812)), Qt::LeftButton);
    const QString page = world.server.GetRootUrl() + QStringLiteral("/community/website/document/privacy_and_disclaimer");
    // Comparing whole lists also checks the order and that a click opens no more than one address.
    QCOMPARE(opened, (QList<QUrl>{QUrl(page + QStringLiteral("#PrivacyId")), QUrl(page + QStringLiteral("#ExemptionId"))}));
}

// A frameless 600 × 400 splash with the version "major.minor" in (26, 46, 81) at (420, 65); a
// message replaces the percentage and stays until the next message.
void TstXLoginDialogs::splashShowsVersionAndMessages()
{
    XWelcomeDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(600, 400));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    auto* version = dialog.findChild<QLabel*>(QStringLiteral("versionLabel"));
    QCOMPARE(version->text(), QStringLiteral("2.29"));
    QCOMPARE(version->geometry(), QRect(420, 65, 180, 50));
    // A percentage, a message, then another percentage: the second number must not push the
    // message out of the bar.
    dialog.OnProgress(30);
    dialog.OnMsg(QStringLiteral("加载数据"));
    dialog.OnProgress(45);
    QCOMPARE(dialog.GetMsg(), QStringLiteral("加载数据"));
    auto* bar = dialog.findChild<QProgressBar*>();
    QCOMPARE(bar->text(), QStringLiteral("加载数据"));
    // The bar fills the bottom edge: 380 + 20 = 400, the height of the splash.
    QCOMPARE(bar->geometry(), QRect(0, 380, 600, 20));
    const QImage image = dialog.grab().toImage();
    Save(image, QStringLiteral("welcome_dialog.png"));
    // The label's text and geometry do not show that anything was painted in the right colour, so
    // pixels are counted. The threshold of 50 leaves room for differences in font rendering.
    QVERIFY(CountNear(image, QRect(420, 65, 180, 50), QColor(26, 46, 81)) > 50);
}

// The column "sent" separates the checks made in the dialog, where no request may go out, from
// those made by the service. An empty message stands for acceptance.
void TstXLoginDialogs::passwordDialog_data()
{
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("confirm");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("sent");
    QTest::newRow("empty") << QString() << QString() << int(XCloudMode::Normal) << QStringLiteral("新密码不能为空!") << false;
    QTest::newRow("confirmation empty") << QStringLiteral("abc") << QString() << int(XCloudMode::Normal)
                                        << QStringLiteral("确认密码和新密码不同!") << false;
    QTest::newRow("differs") << QStringLiteral("abc") << QStringLiteral("abd") << int(XCloudMode::Normal)
                             << QStringLiteral("确认密码和新密码不同!") << false;
    QTest::newRow("accepted") << QStringLiteral("abc") << QStringLiteral("abc") << int(XCloudMode::Normal) << QString() << true;
    QTest::newRow("refused") << QStringLiteral("abc") << QStringLiteral("abc") << int(XCloudMode::ResultFalse)
                             << QStringLiteral("stand-in refused the request") << true;
}

// Tries the change to a new password and, if the dialog stays open with a message, leaves through
// the button that keeps the default password.
void TstXLoginDialogs::passwordDialog()
{
    QFETCH(QString, password);
    QFETCH(QString, confirm);
    QFETCH(int, mode);
    QFETCH(QString, message);
    QFETCH(bool, sent);
    LoginWorld world;
    QVERIFY(world.Start());
    // No login takes place here, so the default parameter that a login would have set is added by
    // hand; the request is expected to carry it.
    X_APPLICATION.network->AppendDefUrlParam(QStringLiteral("usersId"), STAND_IN_USERS_ID);
    world.server.SetPathMode(FIRST_PASSWORD, XCloudMode(mode));
    XPasswordDialog dialog(nullptr);
    dialog.show();
    Type(&dialog, "newPasswordEdit", password);
    Type(&dialog, "confirmEdit", confirm);
    QTest::mouseClick(Button(&dialog, QStringLiteral("使用新密码")), Qt::LeftButton);
    QCOMPARE(dialog.GetMessage(), message);
    // The dialog closes exactly when there is nothing to report.
    QCOMPARE(dialog.isVisible(), !message.isEmpty());
    const auto posts = world.server.GetRequests(FIRST_PASSWORD);
    QCOMPARE(posts.size(), sent ? 1 : 0);
    if (sent) {
        QCOMPARE(posts.first().Field(QStringLiteral("newPsw")), ABC_DIGEST);
        QCOMPARE(posts.first().Field(QStringLiteral("usersId")), STAND_IN_USERS_ID);
    }
    if (dialog.isVisible()) {
        Save(dialog.grab().toImage(), QStringLiteral("password_dialog.png"));
        // Keeping the default password is a valid way out after a refusal and ends with 1, like an
        // accepted change. That is why the final check holds for each row.
        QTest::mouseClick(Button(&dialog, QStringLiteral("不修改，使用默认密码（手机号）")), Qt::LeftButton);
    }
    QCOMPARE(dialog.result(), 1);
}

// Joined enterprises are offered after "我的"; "我的" goes back with the null marker; a refused
// join stays; an accepted join shows the box and ends with 0.
void TstXLoginDialogs::enterpriseDialog()
{
    LoginWorld world;
    QVERIFY(world.Start());
    // The only enterprise in the local database also plays the joined one, so the box has a name
    // to show for the id the service returns.
    const QString ownId = X_APPLICATION.enterprise->GetId();
    world.server.SetReply(JOINED, QJsonObject{{QStringLiteral("result"), true},
                                              {QStringLiteral("list"), QJsonArray{ownId}}});
    {
        XBackOrJoinEnterpriseDialog dialog(nullptr);
        dialog.show();
        auto* combo = dialog.findChild<QComboBox*>(QStringLiteral("enterpriseCombo"));
        // Two entries: "我的" at index 0 and the one joined enterprise after it.
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(0), XLanguage::Tr(957));
        QCOMPARE(combo->itemText(1), X_APPLICATION.enterprise->GetName());
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(949)), Qt::LeftButton);
        QCOMPARE(dialog.result(), 1);
        QVERIFY(dialog.GetIsBack());
        QCOMPARE(dialog.GetSelectedEnterpriseId(), qav::core::NULL_STRING);
    }
    {
        // The dialog is not shown here, which means the list must already be filled when the
        // constructor returns.
        XBackOrJoinEnterpriseDialog dialog(nullptr);
        dialog.findChild<QComboBox*>(QStringLiteral("enterpriseCombo"))->setCurrentIndex(1);
        QCOMPARE(dialog.GetSelectedEnterpriseId(), ownId);
    }
    world.server.SetPathMode(JOIN, XCloudMode::ResultFalse);
    XBackOrJoinEnterpriseDialog dialog(nullptr);
    dialog.show();
    Type(&dialog, "joinEdit", QStringLiteral("Acme"));
    QTest::mouseClick(Button(&dialog, XLanguage::Tr(945)), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.GetMessage(), QStringLiteral("stand-in refused the request"));
    Save(dialog.grab().toImage(), QStringLiteral("back_or_join_enterprise_dialog.png"));
    // The same dialog is used again with its text untouched, showing that a refused join can
    // simply be repeated.
    world.server.ClearPathModes();
    QString boxText;
    // Without an answer from the hook the message box would wait for a user and block the test.
    // Its text is copied here because the box belongs to the code behind the click.
    XModalHook::Scope answers([&boxText](const XModalHook::Request& request) {
        if (auto* box = qobject_cast<QMessageBox*>(request.object))
            boxText = box->text();
        return QVariant(int(QMessageBox::Ok));
    });
    QTest::mouseClick(Button(&dialog, XLanguage::Tr(945)), Qt::LeftButton);
    QCOMPARE(boxText, QStringLiteral("申请已提交,") + XLanguage::Tr(1215));
    // An accepted join ends with 0, unlike "我的", which ends with 1: the application is pending, so
    // no enterprise has been chosen yet.
    QCOMPARE(dialog.result(), 0);
    QVERIFY(!dialog.isVisible());
    // The refused attempt was recorded too, so the accepted one is the last entry.
    QCOMPARE(world.server.GetRequests(JOIN).last().Field(QStringLiteral("enterpriseNameOrPhone")), QStringLiteral("Acme"));
}

// Signed in: only sign-out and "完成"; the code request failure enables the button again; a
// success counts down and leaves the message label alone.
void TstXLoginDialogs::serverLoginStateAndCountDown()
{
    LoginWorld world;
    QVERIFY(world.Start());
    // The dialog picks its state from this flag, so it is set before each dialog is built.
    X_APPLICATION.users->SetIsLoginServer(true);
    {
        XLoginServerDialog dialog(nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.GetMessage(), XLanguage::Tr(658));
        QVERIFY(!Button(&dialog, XLanguage::Tr(664))->isVisible());
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("sendCodeBtn"))->isVisible());
        QVERIFY(Button(&dialog, XLanguage::Tr(663))->isVisible());
        QVERIFY(Button(&dialog, XLanguage::Tr(130))->isVisible());
    }
    X_APPLICATION.users->SetIsLoginServer(false);
    XLoginServerDialog dialog(nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!Button(&dialog, XLanguage::Tr(663))->isVisible());
    auto* send = dialog.findChild<QPushButton*>(QStringLiteral("sendCodeBtn"));
    world.server.SetPathMode(SEND_CODE, XCloudMode::Fail);
    QTest::mouseClick(send, Qt::LeftButton);
    QVERIFY(send->isEnabled());
    QVERIFY(!dialog.GetMessage().isEmpty());
    // Clears the failure text, so that the empty message after the next click proves that success
    // wrote nothing.
    dialog.findChild<QLabel*>(QStringLiteral("msgLabel"))->clear();
    world.server.ClearPathModes();
    QTest::mouseClick(send, Qt::LeftButton);
    QVERIFY(!send->isEnabled());
    QCOMPARE(dialog.GetMessage(), QString());
    Save(dialog.grab().toImage(), QStringLiteral("login_server_dialog.png"));
    // The 59th tick still shows 2 with the button disabled; the sixtieth restores it, the same
    // count as in the login dialog.
    for (int tick = 0; tick < 59; ++tick)
        dialog.Timeout();
    QCOMPARE(send->text(), QStringLiteral("2") + XLanguage::Tr(661));
    QVERIFY(!send->isEnabled());
    dialog.Timeout();
    QCOMPARE(send->text(), XLanguage::Tr(660));
    QVERIFY(send->isEnabled());
}

// 10024 agreed through the box asks for a login at the next start, also after a skip, and
// restarts; 10023 runs the service-centre login, whose sign-out restarts.
void TstXLoginDialogs::switchUserAndServiceCentreCommands()
{
    LoginWorld world;
    QVERIFY(world.Start());
    QVERIFY(X_APPLICATION.InitData());
    X_APPLICATION.isOfflineLogin = true;
    struct Case { qav::core::XCommandType type; QString button; bool restarts; };
    // The order matters: the two declined cases come first, because they expect isShowLogin to be
    // still off and the skip still remembered. Agreeing to 10024 changes both for good.
    for (const Case& c : {Case{10024, XLanguage::Tr(16), false}, Case{10023, XLanguage::Tr(130), false},
                          Case{10024, XLanguage::Tr(15), true}, Case{10023, XLanguage::Tr(663), true}}) {
        // Each window writes the settings back and empties their cache when it goes.
        qav::service::ui::XUiConfigService::GetService().InitData(X_APPLICATION.enterprise->GetId(),
                                                                  X_APPLICATION.users->GetId());
        qav::ui::XMainWindow window(nullptr);
        QVERIFY(window.Init());
        window.show();
        QString asked;
        // Plays the user: notes the class of the dialog that was asked for, presses the wanted
        // button and returns the dialog's result as if it had been executed. The class name is the
        // full one, with namespaces.
        XModalHook::Scope answers([&](const XModalHook::Request& request) {
            auto* dialog = qobject_cast<QDialog*>(request.object);
            asked = dialog->metaObject()->className();
            QTest::mouseClick(Button(dialog, c.button), Qt::LeftButton);
            return QVariant(dialog->result());
        });
        qav::core::XInfo info;
        // Begin returns after the dialog has been answered, so its effects can be checked on the
        // next lines.
        window.GetCommandAnalyzing()->Begin(1, c.type, {}, info);
        QCOMPARE(asked, c.type == 10024 ? QStringLiteral("QMessageBox") : QStringLiteral("qav::ui::dialog::XLoginServerDialog"));
        QCOMPARE(window.GetIsRestart(), c.restarts);
        if (c.type == 10024) {
            // Both flags follow the answer: agreeing turns the login on and forgets the skip,
            // while declining leaves them as they were.
            QCOMPARE(X_APPLICATION.isShowLogin, c.restarts);
            QCOMPARE(X_APPLICATION.isOfflineLogin, !c.restarts);
        }
        // Restart ended an event loop that was not running: a loop that starts and ends clears it.
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
        QTest::qWait(300); // the dispatcher's buffer opens again
    }
}

// The whole start-up as a user sees it: the splash, the login dialog over it, the consent message
// in red, then a filled-in login opens the main window with the signed-in user.
void TstXLoginDialogs::startUpWithLoginSeenAsAUser()
{
    LoginWorld world;
    QVERIFY(world.Start());
    // Read now because Reset follows. The cloud login must end in this local administrator and not
    // in the cloud account's id.
    const QString adminId = X_APPLICATION.users->GetId();
    // The wish for a login goes into the settings file and the memory is then reset, so Run has to
    // find it on disk as a newly started program would.
    X_APPLICATION.isShowLogin = true;
    X_APPLICATION.SaveConfig();
    X_APPLICATION.Reset();
    world.server.ClearRequests();

    // The hook and the timer record what they see, and the checks follow after Run. QVERIFY and
    // QCOMPARE leave a function with a plain return and cannot be used in a lambda that returns a
    // QVariant.
    QImage splashShot;
    QImage loginShot;
    QRect splashArea;
    int redPixels = 0;
    bool labelsShown = false;
    XModalHook::Scope answers([&](const XModalHook::Request& request) {
        auto* dialog = qobject_cast<XLoginDialog*>(request.object);
        // Other modal dialogs during start-up are answered with 1, so they do not hold it up.
        if (!dialog)
            return QVariant(1);
        QWidget* splash = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->objectName() == QLatin1String("welcomeDialog") && widget->isVisible())
                splash = widget;
        // Without a visible splash the login is declined. The screenshots then stay null, and the
        // first check after Run reports it.
        if (!splash)
            return QVariant(0);
        // Moves the dialog to the corner of the screen, since the version text of the splash has
        // to be readable in the screen shot taken below.
        dialog->move(0, 0);
        (void)QTest::qWaitForWindowExposed(dialog);
        QTest::qWait(200);
        // Screen coordinates are needed because the shot covers the whole screen and not the
        // splash alone.
        splashArea = splash->frameGeometry();
        QScreen* screen = QGuiApplication::primaryScreen();
        splashShot = screen->grabWindow(0).toImage();
        labelsShown = dialog->findChild<QLabel*>(QStringLiteral("moduleLabel1"))->isVisible()
            && dialog->findChild<QLabel*>(QStringLiteral("logoLabel"))->isVisible();
        // First attempt without consent: the dialog must answer with the message in red and send
        // nothing.
        QTest::mouseClick(Button(dialog, XLanguage::Tr(519)), Qt::LeftButton);
        QTest::qWait(100);
        loginShot = screen->grabWindow(dialog->winId()).toImage();
        auto* message = dialog->findChild<QLabel*>(QStringLiteral("msgLabel"));
        // mapTo translates the label's position into dialog coordinates, which are those of the
        // dialog's shot, however deeply the label is nested.
        const QRect messageArea(message->mapTo(dialog, QPoint(0, 0)), message->size());
        // The wide tolerance of 120 also takes in the blended edges of thin letters: (255, 60, 59)
        // differs by 119 and counts.
        redPixels = CountNear(loginShot, messageArea, QColor(255, 0, 0), 120);
        Type(dialog, "loginNameEdit", QStringLiteral("ann"));
        Type(dialog, "passwordEdit", QStringLiteral("abc"));
        Consent(dialog)->setChecked(true);
        QTest::mouseClick(Button(dialog, XLanguage::Tr(519)), Qt::LeftButton);
        return QVariant(dialog->result());
    });
    QString usersId;
    bool windowShown = false;
    auto* timer = new QTimer(this);
    // Run does not return while the main window is open, so a timer looks for the window every 50
    // ms, records it and closes it, which lets Run end.
    connect(timer, &QTimer::timeout, this, [&, timer] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* window = qobject_cast<qav::ui::XMainWindow*>(widget);
            if (window && window->isVisible()) {
                timer->stop();
                windowShown = true;
                // The id is copied while the window is open, as the user object need not exist
                // once Run has returned.
                usersId = X_APPLICATION.users ? X_APPLICATION.users->GetId() : QString();
                Save(window->grab().toImage(), QStringLiteral("main_window_after_login.png"));
                window->close();
            }
        }
    });
    timer->start(50);
    QCOMPARE(qav::XMainSequence::Run(App()), 0);
    delete timer;

    QVERIFY(!splashShot.isNull());
    Save(splashShot, QStringLiteral("startup_splash_and_login.png"));
    Save(loginShot, QStringLiteral("startup_login_consent.png"));
    QCOMPARE(splashArea.size(), QSize(600, 400));
    // The version label's place within the splash, moved to the screen. With the splash at (340,
    // 160), for example, the area starts at (760, 225).
    const QRect versionArea = QRect(splashArea.topLeft() + QPoint(420, 65), QSize(180, 50));
    QVERIFY(CountNear(splashShot, versionArea, QColor(26, 46, 81)) > 50);
    QVERIFY(labelsShown);
    QVERIFY2(redPixels > 10, qPrintable(QString::number(redPixels)));
    QVERIFY(windowShown);
    QCOMPARE(usersId, adminId);
    // One request for two clicks on the login button: the attempt without consent never reached
    // the service.
    QCOMPARE(world.server.GetRequests(LOGIN).size(), 1);
    QCOMPARE(world.server.GetRequests(LOGIN).first().Field(QStringLiteral("loginPassword")), ABC_DIGEST);
}

// Creates the QApplication that App() returns and runs the slots.
QTEST_MAIN(TstXLoginDialogs)
#include "tst_x_login_dialogs.moc"
