// Tests of the program's core: the AES routines, the cloud client and the login service's check.
#include "api_cpp/other/x_info.h"
#include "core/x_aes.h"
#include "core/x_network.h"
#include "service/network/x_base_network_service.h"
#include "service/network/x_login_network_service.h"
#include "x_test_cloud_server.h"
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

using qav::core::XAes;

class TstAppCore : public QObject
{
    Q_OBJECT

private slots:
    void EnCodeRoundTrip_data();
    void EnCodeRoundTrip();
    void EnCodeKeepsTheFormatOfEarlierFiles();
    void DeCodeRejectsWhatIsNoWholeBlocks_data();
    void DeCodeRejectsWhatIsNoWholeBlocks();
    void EncryptRoundTrip_data();
    void EncryptRoundTrip();
    void EncryptNeedsTheSameIdentityAndAUsableKey();
    void DecryptRejectsDamagedText_data();
    void DecryptRejectsDamagedText();
    void NetworkGivesTheServiceAddress();
    void GetIsLoginSendsTheDecodedKey();
    void GetIsLoginWithoutLinkSendsNothing();
    void GetIsLoginCountsOnlyABooleanResult_data();
    void GetIsLoginCountsOnlyABooleanResult();
};

namespace {
// AES-128-CBC of "好花班" and of the empty text in one zero-filled 48-byte block with the fixed key
// and vector, computed outside the program: the form of state files written by earlier runs.
#define GOLDEN_PERSONAL "vJYbUpa4sepqiFDN7CTatnsiRL7ahfWCJejXIkq6gIgX8/C9pBD188qa1KqjBPBc"
#define GOLDEN_EMPTY "Y2gwAxAfG0RS5JF9qL3UQ7JjP0+liuWt+2I9YNkjfhCKAy0x6L7NXOEOmopleJqK"

QString Repeat(const QString& text, int count)
{
    return text.repeated(count);
}
} // namespace

void TstAppCore::EnCodeRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("bytes");
    QTest::addColumn<int>("encodedLength");
    QTest::newRow("0") << QString() << 0 << 64;
    QTest::newRow("1") << QStringLiteral("a") << 1 << 64;
    QTest::newRow("15") << QStringLiteral("abcdefghijklmno") << 15 << 64;
    QTest::newRow("16 Chinese") << QStringLiteral("好家桥abcdefg") << 16 << 64;
    QTest::newRow("17") << QStringLiteral("0123456789abcdefg") << 17 << 64;
    QTest::newRow("48 Chinese") << Repeat(QStringLiteral("好"), 16) << 48 << 64;
    // Past 48 bytes the text is no longer cut: it takes a second block (inside a character here).
    QTest::newRow("49") << Repeat(QStringLiteral("好"), 16) + QStringLiteral("x") << 49 << 128;
    QTest::newRow("60 Chinese") << Repeat(QStringLiteral("重"), 20) << 60 << 128;
    QTest::newRow("200 mixed") << Repeat(QStringLiteral("好"), 66) + QStringLiteral("ab") << 200 << 320;
}

void TstAppCore::EnCodeRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, bytes);
    QFETCH(int, encodedLength);
    QCOMPARE(text.toUtf8().size(), bytes);
    const QString encoded = XAes::EnCode(text);
    QCOMPARE(encoded.size(), encodedLength);
    QCOMPARE(XAes::EnCode(text), encoded); // equal texts always give equal results
    QCOMPARE(XAes::DeCode(encoded), text);
    QVERIFY(QByteArray::fromBase64(encoded.toLatin1()).size() % XAes::TEXT_BLOCK_BYTES == 0);
}

void TstAppCore::EnCodeKeepsTheFormatOfEarlierFiles()
{
    // The fixed key and vector must never change: state files and stored server keys written by
    // earlier runs are read with them.
    QCOMPARE(XAes::EnCode(QStringLiteral("好花班")), QStringLiteral(GOLDEN_PERSONAL));
    QCOMPARE(XAes::DeCode(QStringLiteral(GOLDEN_PERSONAL)), QStringLiteral("好花班"));
    QCOMPARE(XAes::EnCode(QString()), QStringLiteral(GOLDEN_EMPTY));
    QCOMPARE(XAes::DeCode(QStringLiteral(GOLDEN_EMPTY)), QString());
    // A zero character ends the text, as it ended it in the 48-byte block.
    QCOMPARE(XAes::DeCode(XAes::EnCode(QStringLiteral("ab") + QChar(0) + QStringLiteral("cd"))), QStringLiteral("ab"));
}

void TstAppCore::DeCodeRejectsWhatIsNoWholeBlocks_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("not Base64 of blocks") << QStringLiteral("abc");
    QTest::newRow("47 bytes") << QString::fromLatin1(QByteArray(47, 'x').toBase64());
    QTest::newRow("64 bytes") << QString::fromLatin1(QByteArray(64, 'x').toBase64());
    QTest::newRow("one block cut") << XAes::EnCode(QStringLiteral("abc")).left(40);
}

void TstAppCore::DeCodeRejectsWhatIsNoWholeBlocks()
{
    QFETCH(QString, text);
    QCOMPARE(XAes::DeCode(text), QString());
}

void TstAppCore::EncryptRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cipherBytes");
    QTest::newRow("1") << QStringLiteral("a") << 16;
    QTest::newRow("15") << QStringLiteral("abcdefghijklmno") << 16;
    QTest::newRow("16 gets a whole pad block") << QStringLiteral("好家桥abcdefg") << 32;
    QTest::newRow("17") << QStringLiteral("0123456789abcdefg") << 32;
    QTest::newRow("48") << Repeat(QStringLiteral("好"), 16) << 64;
    QTest::newRow("60") << Repeat(QStringLiteral("重"), 20) << 64;
    QTest::newRow("json") << QStringLiteral("{\n    \"历史\": [\"a\", \"b\"]\n}\n") << 32;
}

void TstAppCore::EncryptRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(int, cipherBytes);
    const QString identity = QStringLiteral("NTI6NTQ6MDA6MTI6MzQ6NTY=");
    const QString encrypted = XAes::Encrypt(text, identity);
    QCOMPARE(QByteArray::fromBase64(encrypted.toLatin1()).size(), cipherBytes);
    QCOMPARE(XAes::Decrypt(encrypted, identity), text);
}

void TstAppCore::EncryptNeedsTheSameIdentityAndAUsableKey()
{
    QCOMPARE(XAes::Encrypt(QString(), QStringLiteral("ab")), QString());
    // An empty identity is 16 zero bytes: still a key.
    QCOMPARE(XAes::GetBlockKey(QString()), QByteArray(16, '\0'));
    QCOMPARE(XAes::Decrypt(XAes::Encrypt(QStringLiteral("x"), QString()), QString()), QStringLiteral("x"));
    // Another computer's identity does not read the text back.
    const QString encrypted = XAes::Encrypt(QStringLiteral("历史记录"), QStringLiteral("0a1b2c3d4e5f"));
    QVERIFY(XAes::Decrypt(encrypted, QStringLiteral("ffeeddccbbaa")) != QStringLiteral("历史记录"));
    // 20 key bytes are no AES key: nothing is encrypted or decrypted with them.
    const QString longIdentity = QString(QStringLiteral("ab")).repeated(20);
    QCOMPARE(XAes::GetBlockKey(longIdentity).size(), 20);
    QCOMPARE(XAes::Encrypt(QStringLiteral("x"), longIdentity), QString());
    QCOMPARE(XAes::Decrypt(encrypted, longIdentity), QString());
    // 32 bytes are a key.
    const QString identity32 = QString(QStringLiteral("cd")).repeated(32);
    QCOMPARE(XAes::Decrypt(XAes::Encrypt(QStringLiteral("y"), identity32), identity32), QStringLiteral("y"));
}

void TstAppCore::DecryptRejectsDamagedText_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("not whole blocks") << QString::fromLatin1(QByteArray(20, 'x').toBase64());
    QTest::newRow("garbage") << QStringLiteral("####");
}

void TstAppCore::DecryptRejectsDamagedText()
{
    QFETCH(QString, text);
    QCOMPARE(XAes::Decrypt(text, QStringLiteral("0a1b")), QString());
}

void TstAppCore::NetworkGivesTheServiceAddress()
{
    qav::core::ROOT_URL = QStringLiteral("https://cloud.example");
    qav::core::XNetwork network(nullptr);
    QCOMPARE(network.GetRootUrl(), QStringLiteral("https://cloud.example"));
    QCOMPARE(network.GetTestUrl(), QStringLiteral("/client_c/login/linkTest"));
    qav::core::ROOT_URL.clear();
}

namespace {
// The stand-in service and a linked client published where the services read it.
struct LinkedCloud
{
    QTemporaryDir dir;
    qav::test::XTestCloudServer server;
    std::unique_ptr<qav::core::XNetwork> network;

    bool Start()
    {
        if (!server.Start(dir.path()))
            return false;
        qav::core::ROOT_URL = server.GetRootUrl();
        network = std::make_unique<qav::core::XNetwork>(nullptr);
        network->Init();
        qav::service::network::XBaseNetworkService::X_NETWORK = network.get();
        return network->GetIsTestLink();
    }
    ~LinkedCloud()
    {
        qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        qav::core::ROOT_URL.clear();
    }
};
} // namespace

void TstAppCore::GetIsLoginSendsTheDecodedKey()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    cloud.server.SetReply(QStringLiteral("/client_c/login/getIsLogin"), QJsonObject{{QStringLiteral("result"), true}});
    const QString stored = XAes::EnCode(QStringLiteral("服务器密钥-0123"));
    QVERIFY(qav::service::network::XLoginNetworkService::GetService()->GetIsLogin(QStringLiteral("13800000000"), stored));
    const auto requests = cloud.server.GetRequests(QStringLiteral("/client_c/login/getIsLogin"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().method, QStringLiteral("POST"));
    QCOMPARE(requests.first().Field(QStringLiteral("phone")), QStringLiteral("13800000000"));
    QCOMPARE(requests.first().Field(QStringLiteral("serverKey")), QStringLiteral("服务器密钥-0123"));
}

void TstAppCore::GetIsLoginWithoutLinkSendsNothing()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    cloud.server.ClearRequests();
    qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
    QVERIFY(!qav::service::network::XLoginNetworkService::GetService()->GetIsLogin(QStringLiteral("1"), QString()));
    // A client whose link test failed is no link either.
    qav::core::XNetwork unlinked(nullptr);
    qav::service::network::XBaseNetworkService::X_NETWORK = &unlinked;
    QVERIFY(!qav::service::network::XLoginNetworkService::GetService()->GetIsLogin(QStringLiteral("1"), QString()));
    QVERIFY(cloud.server.GetRequests().isEmpty());
}

void TstAppCore::GetIsLoginCountsOnlyABooleanResult_data()
{
    QTest::addColumn<QJsonObject>("reply");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << QJsonObject{{QStringLiteral("result"), true}} << int(qav::test::XCloudMode::Normal) << true;
    QTest::newRow("false") << QJsonObject{{QStringLiteral("result"), false}} << int(qav::test::XCloudMode::Normal) << false;
    QTest::newRow("string true") << QJsonObject{{QStringLiteral("result"), QStringLiteral("true")}}
                                 << int(qav::test::XCloudMode::Normal) << false;
    QTest::newRow("no result") << QJsonObject{{QStringLiteral("msg"), QStringLiteral("x")}}
                               << int(qav::test::XCloudMode::Normal) << false;
    QTest::newRow("malformed") << QJsonObject{{QStringLiteral("result"), true}} << int(qav::test::XCloudMode::Malformed)
                               << false;
    QTest::newRow("server error") << QJsonObject{{QStringLiteral("result"), true}} << int(qav::test::XCloudMode::Fail)
                                  << false;
}

void TstAppCore::GetIsLoginCountsOnlyABooleanResult()
{
    QFETCH(QJsonObject, reply);
    QFETCH(int, mode);
    QFETCH(bool, expected);
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    cloud.server.SetReply(QStringLiteral("/client_c/login/getIsLogin"), reply);
    cloud.server.SetPathMode(QStringLiteral("/client_c/login/getIsLogin"), qav::test::XCloudMode(mode));
    QCOMPARE(qav::service::network::XLoginNetworkService::GetService()->GetIsLogin(QStringLiteral("1"),
                                                                                   XAes::EnCode(QStringLiteral("k"))),
             expected);
}

QTEST_MAIN(TstAppCore)
#include "tst_app_core.moc"
