// Tests of the service-centre login's writes of the server key: on SQLite, on the MariaDB test
// server (QAV_TEST_MYSQL) and in network mode through the stand-in (QAV_TEST_REMOTE). The code is
// checked before anything is sent; the restart is asked for only once the row holds the new key.
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/service/basics/x_users_service.h"
#include "core/x_aes.h"
#include "resources/x_app_resources.h"
#include "service/network/x_base_network_service.h"
#include "ui/dialog/x_login_server_dialog.h"
#include "x_application.h"
#include "x_test_cloud_server.h"
#include "x_test_database.h"
#include "x_test_network.h"
#include <QLineEdit>
#include <QPushButton>
#include <QSslConfiguration>
#include <QtTest>
#include <memory>

using qav::X_APPLICATION;
using qav::core::XLanguage;
using qav::test::XTestCloudServer;
using qav::ui::dialog::XLoginServerDialog;

namespace {
const QString SERVER_LOGIN = QStringLiteral("/client_c/login/login");
const QString USERS_ID = QStringLiteral("5b0e8f57-1c2d-4e3f-8a9b-0c1d2e3f4a5b");

// The match is on the exact visible text and the first hit wins. Callers hand the result straight
// to a mouse click, so a caption that no button carries ends in a null pointer there.
QPushButton* Button(QWidget* parent, const QString& text)
{
    for (QPushButton* button : parent->findChildren<QPushButton*>())
        if (button->text() == text)
            return button;
    return nullptr;
}
} // namespace

class TstXLoginServerDialog : public QObject
{
    Q_OBJECT

private:
    qav::test::XTestDatabase db_;
    // The stand-in that answers the sign-in: the database's own in network mode, else one over
    // HTTPS with the fixture certificate trusted.
    std::unique_ptr<XTestCloudServer> ownServer_;
    // Stays null in network mode. It is built from the root URL of ownServer_, so that server has
    // to be started first.
    std::unique_ptr<qav::test::XTestNetwork> ownNetwork_;
    QTemporaryDir serverDir_;
    // Captured when the test object is constructed, before initTestCase replaces the process-wide
    // default, so cleanupTestCase can put the original back.
    QSslConfiguration savedSsl_ = QSslConfiguration::defaultConfiguration();
    // Not owned: points into db_ in network mode, otherwise at ownServer_.
    XTestCloudServer* server_ = nullptr;

    // Reads the row by SQL instead of asking X_APPLICATION.users, because the two are expected to
    // differ after a sign-in. A NULL and an empty column both come back as an empty string.
    QString StoredKey() const
    {
        return db_.Scalar(QStringLiteral("SELECT server_key FROM %1 WHERE id = '%2'")
                              .arg(qav::service::basics::XUsersService::GetService().GetTableName(), USERS_ID))
            .toString();
    }
    // While the trigger is in place every UPDATE that touches a row of the table fails, including
    // the tests' own reset to 'old'. A call with true therefore needs a matching call with false.
    bool RefuseKeyWrites(bool refuse) const
    {
        const QString table = qav::service::basics::XUsersService::GetService().GetTableName();
        if (!refuse)
            return db_.Exec(QStringLiteral("DROP TRIGGER refuse_key"));
        // The two databases abort a statement from a trigger in different ways: SIGNAL on the
        // MySQL side, RAISE on SQLite.
        if (db_.GetIsMySql())
            return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_key BEFORE UPDATE ON %1 FOR EACH ROW "
                                           "SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'key refused'")
                                .arg(table));
        return db_.Exec(QStringLiteral("CREATE TRIGGER refuse_key BEFORE UPDATE ON %1 "
                                       "BEGIN SELECT RAISE(ABORT, 'key refused'); END")
                            .arg(table));
    }

private slots:
    void initTestCase()
    {
        qav::InitAppResources();
        QString why;
#if defined(QAV_TEST_REMOTE)
        QVERIFY2(db_.OpenRemote(QStringLiteral("login_server"), {"XUsersEntity"}, &why), qPrintable(why));
        server_ = db_.GetServer();
        qav::service::network::XBaseNetworkService::X_NETWORK = qav::core::XObjectRepository::X_NETWORK;
#else
#if defined(QAV_TEST_MYSQL)
        const qav::core::XDataSourceType type = qav::core::XDST_MYSQL;
#else
        const qav::core::XDataSourceType type = qav::core::XDST_SQLITE;
#endif
        QVERIFY2(db_.Open(type, QStringLiteral("login_server"), {"XUsersEntity"}, &why), qPrintable(why));
        ownServer_ = std::make_unique<XTestCloudServer>();
        QVERIFY2(ownServer_->Start(serverDir_.path(), true, &why), qPrintable(why));
        // Working on a copy keeps the certificates already trusted and adds the fixture's. It
        // becomes the default before the network object is created and used.
        QSslConfiguration trusting = savedSsl_;
        trusting.addCaCertificates(XTestCloudServer::GetCertificatePath());
        QSslConfiguration::setDefaultConfiguration(trusting);
        ownNetwork_ = std::make_unique<qav::test::XTestNetwork>(ownServer_->GetRootUrl());
        ownNetwork_->Init();
        // A failed check in initTestCase makes Qt Test skip all the cases, so none of them runs
        // over another link.
        QVERIFY(ownNetwork_->GetIsTestLink());
        qav::service::network::XBaseNetworkService::X_NETWORK = ownNetwork_.get();
        server_ = ownServer_.get();
#endif
        auto* users = new qav::entity::basics::XUsersEntity(USERS_ID, QStringLiteral("Ann"));
        users->SetPhone(QStringLiteral("138"));
        qav::core::XInfo info;
        // The row has to exist before the cases run: their UPDATE would otherwise match nothing
        // and StoredKey would read back empty.
        QVERIFY2(qav::service::basics::XUsersService::GetService().Save(users, false, info), qPrintable(info.GetInfo()));
        X_APPLICATION.users = users;
    }
    void cleanupTestCase()
    {
        // The global pointer is cleared before ownNetwork_ is destroyed, so it never dangles. The
        // client side then goes before the server it talks to is stopped.
        qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        delete X_APPLICATION.users;
        X_APPLICATION.users = nullptr;
        ownNetwork_.reset();
        if (ownServer_)
            ownServer_->Stop();
        QSslConfiguration::setDefaultConfiguration(savedSsl_);
    }

    void codeLength_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("sent");
        QTest::newRow("5 characters") << QStringLiteral("12345") << false;
        QTest::newRow("7 characters") << QStringLiteral("1234567") << false;
        // Letters and punctuation count like digits: "12a45!" has six characters and is sent.
        QTest::newRow("6 characters of any kind") << QStringLiteral("12a45!") << true;
    }
    // Only a 6-character code is sent; a sign-in stores the key encoded and asks for the restart.
    void codeLength()
    {
        QFETCH(QString, code);
        QFETCH(bool, sent);
        // Requests are recorded across data rows; without this the count of 0 or 1 below would
        // include earlier sign-ins.
        server_->ClearRequests();
        QVERIFY(db_.Exec(QStringLiteral("UPDATE %1 SET server_key = 'old'")
                             .arg(qav::service::basics::XUsersService::GetService().GetTableName())));
        XLoginServerDialog dialog(nullptr);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("codeEdit")), code);
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(664)), Qt::LeftButton);
        // Read directly after the click with no waiting, so the click handler must return only
        // once the request has been made.
        const auto posts = server_->GetRequests(SERVER_LOGIN);
        QCOMPARE(posts.size(), sent ? 1 : 0);
        QCOMPARE(dialog.GetIsRestart(), sent);
        if (!sent) {
            QCOMPARE(dialog.GetMessage(), XLanguage::Tr(10114));
            QCOMPARE(StoredKey(), QStringLiteral("old"));
            QTest::mouseClick(Button(&dialog, XLanguage::Tr(130)), Qt::LeftButton);
            // The result is 1 here as well as after a sign-in, so GetIsRestart alone tells the two
            // apart.
            QCOMPARE(dialog.result(), 1);
            QVERIFY(!dialog.GetIsRestart());
            return;
        }
        QCOMPARE(posts.first().Field(QStringLiteral("veriCode")), code);
        QCOMPARE(posts.first().Field(QStringLiteral("phone")), QStringLiteral("138"));
        QCOMPARE(dialog.result(), 1);
        QCOMPARE(StoredKey(), qav::core::XAes::EnCode(QStringLiteral("stand-in-server-key")));
        // The record in memory keeps what the application read at start-up.
        QCOMPARE(X_APPLICATION.users->GetServerKey(), QString());
    }

    // A refused sign-in or a refused write keeps the dialog open and asks for no restart; sign-out
    // empties the key and asks for the restart.
    void refusalsAndSignOut()
    {
        QVERIFY(db_.Exec(QStringLiteral("UPDATE %1 SET server_key = 'old'")
                             .arg(qav::service::basics::XUsersService::GetService().GetTableName())));
        server_->SetPathMode(SERVER_LOGIN, qav::test::XCloudMode::ResultFalse);
        XLoginServerDialog dialog(nullptr);
        dialog.show();
        QTest::keyClicks(dialog.findChild<QLineEdit*>(QStringLiteral("codeEdit")), QStringLiteral("123456"));
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(664)), Qt::LeftButton);
        QCOMPARE(dialog.GetMessage(), QStringLiteral("stand-in refused the request"));
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.GetIsRestart());
        // With the server answering normally again, the next click gets past the sign-in and
        // reaches the database write.
        server_->ClearPathModes();

        QVERIFY(RefuseKeyWrites(true));
        // The code typed earlier, "123456", is still in the field, so the same dialog can be
        // submitted again.
        QTest::mouseClick(Button(&dialog, XLanguage::Tr(664)), Qt::LeftButton);
        const QString refusedLogin = dialog.GetMessage();
        dialog.ExitServer();
        const QString refusedExit = dialog.GetMessage();
        // The trigger is dropped before the messages are checked: a failing check returns from the
        // method at once and would leave the table refusing updates.
        QVERIFY(RefuseKeyWrites(false));
        // The database's refusal is shown (the statement itself holds a secret and is not).
        QVERIFY2(refusedLogin.contains(QStringLiteral("failed")), qPrintable(refusedLogin));
        QVERIFY2(refusedExit.contains(QStringLiteral("failed")), qPrintable(refusedExit));
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.GetIsRestart());
        QCOMPARE(StoredKey(), QStringLiteral("old"));
        dialog.close();
        QVERIFY(!dialog.GetIsRestart());

        // A fresh dialog, never shown: ExitServer sets the result and the restart flag without it
        // being visible. The key goes from 'old' to empty, which shows that the write took place.
        XLoginServerDialog out(nullptr);
        out.ExitServer();
        QVERIFY(out.GetIsRestart());
        QCOMPARE(out.result(), 1);
        QCOMPARE(StoredKey(), QString());
    }
};

QTEST_MAIN(TstXLoginServerDialog)
#include "tst_x_login_server_dialog.moc"
