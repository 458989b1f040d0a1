// Tests of the program's cloud services against the stand-in service on loopback: what each
// operation sends, how it reads ok, refused, incomplete and broken replies, and what it does
// without a link.
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_info.h"
#include "core/x_network.h"
#include "service/network/x_advert_network_service.h"
#include "service/network/x_apply_to_enterprise_network_service.h"
#include "service/network/x_base_network_service.h"
#include "service/network/x_currency_network_service.h"
#include "service/network/x_experience_grade_network_service.h"
#include "service/network/x_help_network_service.h"
#include "service/network/x_login_network_service.h"
#include "service/network/x_news_network_service.h"
#include "service/network/x_questions_network_service.h"
#include "service/network/x_resources_network_service.h"
#include "service/network/x_update_network_service.h"
#include "service/network/x_user_network_service.h"
#include "x_test_cloud_server.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

using namespace qav::service::network;
using qav::core::XInfo;
using qav::test::XCloudMode;

namespace {
QString Flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// Every operation by name, with its path and a text of its result and outputs.
struct Operation
{
    QString path;
    bool arrayReply = false;
    std::function<QString(XInfo&)> run;
};

const QMap<QString, Operation>& Operations()
{
    static const QMap<QString, Operation> operations{
        {QStringLiteral("LoginByNetwork"),
         {QStringLiteral("/client_c/login/loginByNetwork"), false,
          [](XInfo& info) {
              const QMap<QString, QVariant> map = XLoginNetworkService::GetService()->LoginByNetwork(
                  QStringLiteral("ann"), QStringLiteral("md5"), info);
              QStringList parts;
              for (auto it = map.cbegin(); it != map.cend(); ++it)
                  parts << it.key() + QLatin1Char('=') + it.value().toString();
              return parts.join(QLatin1Char(','));
          }}},
        {QStringLiteral("Login"),
         {QStringLiteral("/client_c/login/login"), false,
          [](XInfo& info) {
              QString key = QStringLiteral("old");
              const bool r = XLoginNetworkService::GetService()->Login(QStringLiteral("138"), QStringLiteral("123456"), key, info);
              return Flag(r) + QLatin1Char('|') + key;
          }}},
        {QStringLiteral("SendVeriCode"),
         {QStringLiteral("/client_c/login/sendVeriCode"), false,
          [](XInfo& info) {
              const bool r = XLoginNetworkService::GetService()->SendVeriCode(QStringLiteral("138"), info);
              return Flag(r) + QLatin1Char('|')
                  + (info.GetParamsMap().contains(QStringLiteral("isFirst")) ? Flag(info.GetParamByBool(QStringLiteral("isFirst")))
                                                                              : QStringLiteral("-"));
          }}},
        {QStringLiteral("JoinEnterprise"),
         {QStringLiteral("/client_c/login/joinEnterprise"), false,
          [](XInfo& info) { return Flag(XLoginNetworkService::GetService()->JoinEnterprise(QStringLiteral("Acme"), info)); }}},
        {QStringLiteral("UpdateName"),
         {QStringLiteral("/client_c/user/updateNameAndLoginNameAndPhone"), false,
          [](XInfo&) {
              QString msg = QStringLiteral("-");
              const bool r = XUserNetworkService::GetService()->UpdateNameAndLoginNameAndPhone(
                  QStringLiteral("Ann"), QStringLiteral("ann"), QString(), QString(), msg);
              return Flag(r) + QLatin1Char('|') + msg;
          }}},
        {QStringLiteral("UpdatePassword"),
         {QStringLiteral("/client_c/user/updatePasswordByFirstLogin"), false,
          [](XInfo& info) {
              info.SetIsFunResult(true);
              XUserNetworkService::GetService()->UpdatePasswordByFirstLogin(QStringLiteral("md5"), info);
              return Flag(info.GetIsFunResult());
          }}},
        {QStringLiteral("GetApplyCount"),
         {QStringLiteral("/client_c/applyToEnterprise/getApplyCount"), false,
          [](XInfo&) { return QString::number(XApplyToEnterpriseNetworkService::GetService()->GetApplyCount()); }}},
        {QStringLiteral("GetApplyIdList"),
         {QStringLiteral("/client_c/applyToEnterprise/getApplyIdList"), false,
          [](XInfo&) {
              QStringList ids;
              for (const QVariant& id : XApplyToEnterpriseNetworkService::GetService()->GetApplyIdList())
                  ids << id.toString();
              return QString::number(ids.size()) + QLatin1Char('|') + ids.join(QLatin1Char(','));
          }}},
        {QStringLiteral("AdoptOrRejectApply"),
         {QStringLiteral("/client_c/applyToEnterprise/adoptOrRejectApply"), false,
          [](XInfo& info) { return Flag(XApplyToEnterpriseNetworkService::GetService()->AdoptOrRejectApply(QStringLiteral("u1"), false, info)); }}},
        {QStringLiteral("DelRejectApply"),
         {QStringLiteral("/client_c/applyToEnterprise/delRejectApply"), false,
          [](XInfo& info) { return Flag(XApplyToEnterpriseNetworkService::GetService()->DelRejectApply(QStringLiteral("u1"), info)); }}},
        {QStringLiteral("CurrencyGetAll"),
         {QStringLiteral("/client_c/currency/getAll"), false,
          [](XInfo&) {
              int xcb = -1, ltb = -1, jy = -1;
              const bool r = XCurrencyNetworkService::GetService()->GetAll(xcb, ltb, jy);
              return Flag(r) + QStringLiteral("|%1,%2,%3").arg(xcb).arg(ltb).arg(jy);
          }}},
        {QStringLiteral("GetXcbCount"),
         {QStringLiteral("/client_c/currency/getXcbCount"), false,
          [](XInfo&) {
              int count = -1;
              const bool r = XCurrencyNetworkService::GetService()->GetXcbCount(count);
              return Flag(r) + QLatin1Char('|') + QString::number(count);
          }}},
        {QStringLiteral("SaveJy"),
         {QStringLiteral("/client_c/currency/saveJy"), false,
          [](XInfo&) { return Flag(XCurrencyNetworkService::GetService()->SaveJy(5)); }}},
        {QStringLiteral("UserViewAds"),
         {QStringLiteral("/client_c/currency/userViewAds"), false,
          [](XInfo& info) {
              int ltb = -1;
              const bool r = XCurrencyNetworkService::GetService()->UserViewAds(QStringLiteral("ad1"), ltb, info);
              return Flag(r) + QLatin1Char('|') + QString::number(ltb) + QLatin1Char('|') + QString::number(info.GetType());
          }}},
        {QStringLiteral("GradeGetAll"),
         {QStringLiteral("/client_c/experienceGrade/getAll"), false,
          [](XInfo&) {
              QStringList names;
              QList<int> values;
              const bool r = XExperienceGradeNetworkService::GetService()->GetAll(names, values);
              QStringList valueTexts;
              for (int value : values)
                  valueTexts << QString::number(value);
              return Flag(r) + QLatin1Char('|') + names.join(QLatin1Char(',')) + QLatin1Char('|') + valueTexts.join(QLatin1Char(','));
          }}},
        {QStringLiteral("GetAllHelp"),
         {QStringLiteral("/client_c/help/getAllHelp"), true,
          [](XInfo& info) {
              QStringList titles, urls;
              XHelpNetworkService::GetService()->GetAllHelp(titles, urls, info);
              return Flag(info.GetIsFunResult()) + QLatin1Char('|') + titles.join(QLatin1Char(',')) + QLatin1Char('|') + urls.join(QLatin1Char(','));
          }}},
        {QStringLiteral("GetAllNews"),
         {QStringLiteral("/client_c/news/getAllNews"), true,
          [](XInfo& info) {
              QStringList titles, urls;
              XNewsNetworkService::GetService()->GetAllNews(titles, urls, info);
              return Flag(info.GetIsFunResult()) + QLatin1Char('|') + titles.join(QLatin1Char(',')) + QLatin1Char('|') + urls.join(QLatin1Char(','));
          }}},
        {QStringLiteral("Submit"),
         {QStringLiteral("/client_c/questions/submit"), false,
          [](XInfo& info) {
              XQuestionsNetworkService::GetService()->Submit(QStringLiteral("why?"), QStringLiteral("ann@x"), QStringLiteral("v2.29"), info);
              return Flag(info.GetIsFunResult()) + QLatin1Char('|') + info.GetParamsMap().value(QStringLiteral("msg"), QStringLiteral("-")).toString();
          }}},
        {QStringLiteral("GetAdvertClassify"),
         {QStringLiteral("/client_c/advert/getAdvertClassify"), false,
          [](XInfo&) {
              QMap<QString, QString> classes;
              const bool r = XAdvertNetworkService::GetService()->GetAdvertClassify(classes);
              QStringList parts;
              for (auto it = classes.cbegin(); it != classes.cend(); ++it)
                  parts << it.key() + QLatin1Char('=') + it.value();
              return Flag(r) + QLatin1Char('|') + parts.join(QLatin1Char(','));
          }}},
        {QStringLiteral("GetAdvert"),
         {QStringLiteral("/client_c/advert/getAdvert"), false,
          [](XInfo& info) {
              QJsonArray adverts;
              const bool r = XAdvertNetworkService::GetService()->GetAdvert(QStringLiteral("c1"), adverts, info);
              return Flag(r) + QLatin1Char('|') + QString::number(adverts.size()) + QLatin1Char('|') + QString::number(info.GetType());
          }}},
        {QStringLiteral("GetResources"),
         {QStringLiteral("/client_c/resources/getResources"), false,
          [](XInfo&) {
              QJsonArray resources;
              QString msg = QStringLiteral("-");
              const bool r = XResourcesNetworkService::GetService()->GetResources(QStringLiteral("c1"), resources, msg);
              return Flag(r) + QLatin1Char('|') + QString::number(resources.size()) + QLatin1Char('|') + msg;
          }}},
        {QStringLiteral("DownloadResources"),
         {QStringLiteral("/client_c/resources/downloadResources"), false,
          [](XInfo& info) {
              QJsonObject reply;
              const bool r = XResourcesNetworkService::GetService()->DownloadResources(
                  QStringLiteral("r1"), true, QStringLiteral("true"), QStringLiteral("Null|*&Null"), info, reply);
              return Flag(r) + QLatin1Char('|') + reply.value(QStringLiteral("exchangeId")).toString() + QLatin1Char('|') + QString::number(info.GetType());
          }}},
        {QStringLiteral("ResourcesSaveState"),
         {QStringLiteral("/client_c/resources/resourcesSaveState"), false,
          [](XInfo&) {
              bool isXcb = false;
              int count = -1;
              const bool r = XResourcesNetworkService::GetService()->ResourcesSaveState(QStringLiteral("e1"), true, QStringLiteral("ok"), isXcb, count);
              return Flag(r) + QLatin1Char('|') + Flag(isXcb) + QLatin1Char('|') + QString::number(count);
          }}},
        {QStringLiteral("LocalBaseDataInit"),
         {QStringLiteral("/client_c/resources/localBaseDataInit"), false,
          [](XInfo& info) {
              QJsonObject reply;
              const bool r = XResourcesNetworkService::GetService()->LocalBaseDataInit(QStringLiteral("true"), reply, info);
              return Flag(r) + QLatin1Char('|') + QString::number(reply.size());
          }}},
        {QStringLiteral("GetIsUpdate"),
         {QStringLiteral("/client_c/update/getIsUpdate"), false,
          [](XInfo& info) {
              bool isToNext = false;
              XUpdateNetworkService::GetService()->GetIsUpdate(isToNext, info);
              return Flag(info.GetIsFunResult()) + QLatin1Char('|') + Flag(isToNext) + QLatin1Char('|')
                  + info.GetParamsMap().value(QStringLiteral("isUpdate"), QStringLiteral("-")).toString();
          }}},
        {QStringLiteral("GetUpdateFileIdList"),
         {QStringLiteral("/client_c/update/getUpdateFileIdList"), true,
          [](XInfo& info) {
              QStringList ids;
              XUpdateNetworkService::GetService()->GetUpdateFileIdList(ids, info);
              return Flag(info.GetIsFunResult()) + QLatin1Char('|') + ids.join(QLatin1Char(','));
          }}},
    };
    return operations;
}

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
        network->AppendDefUrlParam(QStringLiteral("belongTo"), QStringLiteral("QavmcClient"));
        network->AppendDefUrlParam(QStringLiteral("clientType"), QStringLiteral("1"));
        network->AppendDefUrlParam(QStringLiteral("mac"), QStringLiteral("bWFj"));
        network->AppendDefUrlParam(QStringLiteral("mainVersion"), QStringLiteral("2"));
        network->AppendDefUrlParam(QStringLiteral("minorVersion"), QStringLiteral("29"));
        network->Init();
        XBaseNetworkService::X_NETWORK = network.get();
        server.ClearRequests();
        return network->GetIsTestLink();
    }
    ~LinkedCloud()
    {
        XBaseNetworkService::X_NETWORK = nullptr;
        qav::core::ROOT_URL.clear();
    }
};
} // namespace

class TstAppNetworkServices : public QObject
{
    Q_OBJECT

private slots:
    void replies_data();
    void replies();
    void linkDownSendsNothing();
    void brokenRepliesFail();
    void parametersGoOutInOrder();
    void timeoutReachesTheCaller();
    void updateFilesLandInTheirFolder();
    void escapingUpdateEntriesAreRefused_data();
    void escapingUpdateEntriesAreRefused();
};

// One row per operation and reply: the result and outputs as text, and the caller's message.
void TstAppNetworkServices::replies_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("message");
    const auto row = [](const char* name, const char* op, const char* reply, const QString& expected, const QString& message) {
        QTest::newRow(name) << QString::fromLatin1(op) << QByteArray(reply) << expected << message;
    };
    row("login ok", "LoginByNetwork",
        R"({"result":true,"msg":"欢迎","usersId":"u7","serverKey":"k","phone":"138","loginName":"ann"})",
        QStringLiteral("loginName=ann,phone=138,result=true,serverKey=k,usersId=u7"), QStringLiteral("欢迎"));
    row("login refused", "LoginByNetwork", R"({"result":false,"msg":"密码错误","usersId":"u7"})",
        QStringLiteral("result=false"), QStringLiteral("密码错误"));
    row("login string true", "LoginByNetwork", R"({"result":"true","msg":"m"})", QStringLiteral("result=false"), QStringLiteral("m"));
    row("code login ok", "Login", R"({"result":true,"msg":"ok","serverKey":"new"})", QStringLiteral("true|new"), QStringLiteral("ok"));
    row("code login refused keeps key", "Login", R"({"result":false,"msg":"验证码错误","serverKey":"new"})",
        QStringLiteral("false|old"), QStringLiteral("验证码错误"));
    row("code with isFirst", "SendVeriCode", R"({"result":true,"msg":"已发送","isFirst":true})", QStringLiteral("true|true"), QStringLiteral("已发送"));
    row("code without isFirst", "SendVeriCode", R"({"result":true,"msg":"已发送"})", QStringLiteral("true|-"), QStringLiteral("已发送"));
    row("join refused", "JoinEnterprise", R"({"result":false,"msg":"没有该企业"})", QStringLiteral("false"), QStringLiteral("没有该企业"));
    row("account update", "UpdateName", R"({"result":true,"msg":"修改成功"})", QStringLiteral("true|修改成功"), QString());
    row("account update no result", "UpdateName", R"({"msg":"?"})", QStringLiteral("false|?"), QString());
    row("password ok", "UpdatePassword", R"({"result":true,"msg":"已修改"})", QStringLiteral("true"), QStringLiteral("已修改"));
    row("password refused", "UpdatePassword", R"({"result":false,"msg":"太短"})", QStringLiteral("false"), QStringLiteral("太短"));
    row("apply count on refusal", "GetApplyCount", R"({"result":false,"count":7})", QStringLiteral("7"), QString());
    row("apply ids", "GetApplyIdList", R"({"list":["a",5,"b"]})", QStringLiteral("3|a,,b"), QString());
    row("adopt ok", "AdoptOrRejectApply", R"({"result":true,"msg":"not read"})", QStringLiteral("true"), QString());
    row("adopt without result", "AdoptOrRejectApply", R"({"msg":"请稍后"})", QStringLiteral("false"), QStringLiteral("请稍后"));
    row("delete without result", "DelRejectApply", R"({"msg":"无此申请"})", QStringLiteral("false"), QStringLiteral("无此申请"));
    row("delete string true", "DelRejectApply", R"({"result":"true"})", QStringLiteral("false"), QString());
    row("balances", "CurrencyGetAll", R"({"result":true,"xcbCount":3,"ltbCount":4})", QStringLiteral("true|3,4,0"), QString());
    row("balances refused untouched", "CurrencyGetAll", R"({"result":false,"xcbCount":3})", QStringLiteral("false|-1,-1,-1"), QString());
    row("profile coins", "GetXcbCount", R"({"result":true,"count":12})", QStringLiteral("true|12"), QString());
    row("save experience string true", "SaveJy", R"({"result":"true"})", QStringLiteral("false"), QString());
    row("advert view refused sets ltb", "UserViewAds", R"({"result":false,"msg":"今日已领取","ltb":9})",
        QStringLiteral("false|9|0"), QStringLiteral("今日已领取"));
    row("advert view ok", "UserViewAds", R"({"result":true,"msg":"+1"})", QStringLiteral("true|0|0"), QStringLiteral("+1"));
    row("grades", "GradeGetAll", R"({"result":true,"list":[{"name":"新手","value":10},{"name":"师傅","value":100}]})",
        QStringLiteral("true|新手,师傅|10,100"), QString());
    row("grades empty", "GradeGetAll", R"({"result":true,"list":[]})", QStringLiteral("true||"), QString());
    row("help", "GetAllHelp", R"([{"title":"入门","url":"u1"},{"title":"门窗","url":"u2"}])",
        QStringLiteral("true|入门,门窗|u1,u2"), QString());
    row("help object", "GetAllHelp", R"({"result":false,"msg":"x"})", QStringLiteral("true||"), QString());
    row("news", "GetAllNews", R"([{"title":"新版","url":"n"}])", QStringLiteral("true|新版|n"), QString());
    row("question", "Submit", R"({"msg":"谢谢"})", QStringLiteral("true|谢谢"), QString());
    row("advert classes sorted", "GetAdvertClassify",
        R"({"result":true,"list":[{"id":"b","name":"B"},{"id":"a","name":"A"},{"id":"b","name":"B2"}]})",
        QStringLiteral("true|a=A,b=B2"), QString());
    row("advert classes refused", "GetAdvertClassify", R"({"result":false,"list":[{"id":"a","name":"A"}]})",
        QStringLiteral("false|"), QString());
    row("adverts", "GetAdvert", R"({"result":true,"msg":"m","list":[{"id":"1"},{"id":"2"}]})", QStringLiteral("true|2|0"), QStringLiteral("m"));
    row("adverts error", "GetAdvert", R"({"error":"参数错误"})", QStringLiteral("false|0|1"), QStringLiteral("参数错误"));
    row("adverts refused silently", "GetAdvert", R"({"result":false,"msg":"m"})", QStringLiteral("false|0|0"), QString());
    row("resources refused keep msg", "GetResources", R"({"result":false,"msg":"无资源","list":[1]})",
        QStringLiteral("false|0|无资源"), QString());
    row("exchange refused", "DownloadResources", R"({"result":false,"msg":"币不足","exchangeId":"e9"})",
        QStringLiteral("false|e9|0"), QStringLiteral("币不足"));
    row("exchange error", "DownloadResources", R"({"error":"未登录","msg":"not read"})", QStringLiteral("false||0"), QStringLiteral("未登录"));
    row("exchange ok", "DownloadResources", R"({"result":true,"msg":"兑换成功","exchangeId":"e1"})",
        QStringLiteral("true|e1|0"), QStringLiteral("兑换成功"));
    row("save state ok", "ResourcesSaveState", R"({"result":true,"isXcb":true,"count":40})", QStringLiteral("true|true|40"), QString());
    row("save state refused untouched", "ResourcesSaveState", R"({"result":false,"isXcb":true,"count":40})",
        QStringLiteral("false|false|-1"), QString());
    row("base data error", "LocalBaseDataInit", R"({"error":"已初始化"})", QStringLiteral("false|1"), QStringLiteral("已初始化"));
    row("update check", "GetIsUpdate", R"({"isUpdate":true,"info":"新版本2.30","isToNext":true})",
        QStringLiteral("true|true|true"), QStringLiteral("新版本2.30"));
    row("update check incomplete", "GetIsUpdate", R"({"isUpdate":true,"info":"x"})",
        QStringLiteral("false|false|-"), QStringLiteral("网络请求出现异常"));
    row("update files", "GetUpdateFileIdList", R"(["f1|bin","f2|lib"])", QStringLiteral("true|f1|bin,f2|lib"), QString());
}

void TstAppNetworkServices::replies()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, reply);
    QFETCH(QString, expected);
    QFETCH(QString, message);
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    const Operation& op = Operations().value(operation);
    const QJsonDocument document = QJsonDocument::fromJson(reply);
    QVERIFY(!document.isNull());
    if (document.isArray())
        cloud.server.SetReplyArray(op.path, document.array());
    else
        cloud.server.SetReply(op.path, document.object());
    XInfo info;
    QCOMPARE(op.run(info), expected);
    QCOMPARE(info.GetInfo(), message);
    // Operations that answer with a result and hand the caller an info never leave it saying success
    // on a refusal.
    static const QSet<QString> flagged{QStringLiteral("LoginByNetwork"), QStringLiteral("Login"), QStringLiteral("SendVeriCode"),
                                       QStringLiteral("JoinEnterprise"), QStringLiteral("AdoptOrRejectApply"),
                                       QStringLiteral("DelRejectApply"), QStringLiteral("UserViewAds"), QStringLiteral("GetAdvert"),
                                       QStringLiteral("DownloadResources"), QStringLiteral("LocalBaseDataInit")};
    if (flagged.contains(operation))
        QCOMPARE(info.GetIsFunResult(), !expected.startsWith(QLatin1String("false")) && !expected.contains(QLatin1String("result=false")));
    QCOMPARE(cloud.server.GetRequests(op.path).size(), 1);
}

// Without a client, or with one whose link test failed, every operation gives its failure value
// at once; the ones that report through their info say "网络未连接".
void TstAppNetworkServices::linkDownSendsNothing()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    qav::core::XNetwork unlinked(nullptr);
    const QSet<QString> with648{QStringLiteral("UpdatePassword"), QStringLiteral("GetAllHelp"), QStringLiteral("GetAllNews"),
                                QStringLiteral("Submit"), QStringLiteral("GetIsUpdate"), QStringLiteral("GetUpdateFileIdList"),
                                QStringLiteral("UserViewAds")};
    for (qav::core::XBaseNetwork* client : {static_cast<qav::core::XBaseNetwork*>(nullptr), static_cast<qav::core::XBaseNetwork*>(&unlinked)}) {
        XBaseNetworkService::X_NETWORK = client;
        for (auto it = Operations().cbegin(); it != Operations().cend(); ++it) {
            XInfo info;
            const QString result = it.value().run(info);
            QVERIFY2(result.startsWith(QLatin1String("false")) || result.startsWith(QLatin1String("result=false"))
                         || result.startsWith(QLatin1String("0")),
                     qPrintable(it.key() + QLatin1String(": ") + result));
            QCOMPARE(info.GetInfo().contains(QStringLiteral("网络未连接")), with648.contains(it.key()));
        }
        XInfo info;
        info.SetIsFunResult(false);
        XQuestionsNetworkService::GetService()->Submit(QString(), QString(), QString(), info);
        QVERIFY(!info.GetIsFunResult());
        QVERIFY(!XCurrencyNetworkService::GetService()->SaveJy(0));
    }
    QVERIFY(cloud.server.GetRequests().isEmpty());
    // While linked an empty question and no experience are done without a request.
    XBaseNetworkService::X_NETWORK = cloud.network.get();
    XInfo info;
    XQuestionsNetworkService::GetService()->Submit(QString(), QStringLiteral("c"), QString(), info);
    QVERIFY(info.GetIsFunResult());
    QVERIFY(XCurrencyNetworkService::GetService()->SaveJy(0));
    QVERIFY(cloud.server.GetRequests().isEmpty());
}

// A reply that does not decode leaves every operation at its failure value, with the client's
// text where the operation passes its info on.
void TstAppNetworkServices::brokenRepliesFail()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    for (auto it = Operations().cbegin(); it != Operations().cend(); ++it) {
        cloud.server.SetPathMode(it.value().path, XCloudMode::Malformed);
        XInfo info;
        const QString result = it.value().run(info);
        QVERIFY2(result.startsWith(QLatin1String("false")) || result.startsWith(QLatin1String("result=false"))
                     || result.startsWith(QLatin1String("0")),
                 qPrintable(it.key() + QLatin1String(": ") + result));
    }
    XInfo info;
    int ltb = -1;
    QVERIFY(!XCurrencyNetworkService::GetService()->UserViewAds(QStringLiteral("a"), ltb, info));
    QVERIFY2(info.GetInfo().startsWith(QStringLiteral("解析json出现错误：")), qPrintable(info.GetInfo()));
    QVERIFY(info.GetInfo().endsWith(QStringLiteral("网络请求出现异常")));
    QCOMPARE(info.GetType(), 1);
    XInfo adopt;
    QVERIFY(!XApplyToEnterpriseNetworkService::GetService()->AdoptOrRejectApply(QStringLiteral("u"), true, adopt));
    QVERIFY(adopt.GetInfo().endsWith(QStringLiteral("网络未知错误")));
}

// The five defaults in key order, then the operation's keys in key order; booleans as words;
// after a login "usersId" joins the defaults.
void TstAppNetworkServices::parametersGoOutInOrder()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    cloud.server.SetReply(QStringLiteral("/client_c/resources/downloadResources"), QJsonObject{{QStringLiteral("result"), true}});
    XInfo info;
    QJsonObject reply;
    QVERIFY(XResourcesNetworkService::GetService()->DownloadResources(QStringLiteral("r1"), false, QStringLiteral("false"),
                                                                     QStringLiteral("s1"), info, reply));
    const auto keys = [](const QList<QPair<QString, QString>>& pairs) {
        QStringList list;
        for (const auto& pair : pairs)
            list << pair.first + QLatin1Char('=') + pair.second;
        return list.join(QLatin1Char('&'));
    };
    QList<qav::test::XCloudRequest> requests = cloud.server.GetRequests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(keys(requests.at(0).form),
             QStringLiteral("belongTo=QavmcClient&clientType=1&mac=bWFj&mainVersion=2&minorVersion=29"
                            "&isLocalClient=false&resourcesId=r1&seriesId=s1&xcbOrLtb=false"));
    cloud.network->AppendDefUrlParam(QStringLiteral("usersId"), QStringLiteral("u7"));
    XInfo adopt;
    cloud.server.SetReply(QStringLiteral("/client_c/applyToEnterprise/adoptOrRejectApply"), QJsonObject{{QStringLiteral("result"), true}});
    QVERIFY(XApplyToEnterpriseNetworkService::GetService()->AdoptOrRejectApply(QStringLiteral("u1"), true, adopt));
    QStringList titles, urls;
    XInfo help;
    XHelpNetworkService::GetService()->GetAllHelp(titles, urls, help);
    QVERIFY(help.GetIsFunResult());
    requests = cloud.server.GetRequests();
    QCOMPARE(requests.size(), 3);
    QCOMPARE(keys(requests.at(1).form),
             QStringLiteral("belongTo=QavmcClient&clientType=1&mac=bWFj&mainVersion=2&minorVersion=29&usersId=u7"
                            "&applyUsersId=u1&isAdopt=true"));
    QCOMPARE(keys(requests.at(2).query),
             QStringLiteral("belongTo=QavmcClient&clientType=1&mac=bWFj&mainVersion=2&minorVersion=29&usersId=u7"));
}

// A service that never answers reaches the caller as "网络超时".
void TstAppNetworkServices::timeoutReachesTheCaller()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    cloud.server.SetPathMode(QStringLiteral("/client_c/login/joinEnterprise"), XCloudMode::NoAnswer);
    XInfo info;
    QVERIFY(!XLoginNetworkService::GetService()->JoinEnterprise(QStringLiteral("Acme"), info));
    QCOMPARE(info.GetInfo(), QStringLiteral("网络超时"));
}

// A file lands in its folder under the update folder, replacing an older one.
void TstAppNetworkServices::updateFilesLandInTheirFolder()
{
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path());
    const QString folder = root.path() + QStringLiteral("/update/lib");
    QVERIFY(QDir().mkpath(folder));
    QFile old(folder + QStringLiteral("/core.so"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    cloud.server.SetDownload(QStringLiteral("/client_c/update/downloadUpdateFile"), QStringLiteral("updateFileId"),
                             QStringLiteral("f1"), QStringLiteral("core.so"), QByteArray("new bytes"));
    XInfo info;
    XUpdateNetworkService::GetService()->DownloadUpdateFile(QStringLiteral("f1|lib"), info);
    QVERIFY2(info.GetIsFunResult(), qPrintable(info.GetInfo()));
    QFile file(folder + QStringLiteral("/core.so"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("new bytes"));
    XInfo fresh;
    cloud.server.SetDownload(QStringLiteral("/client_c/update/downloadUpdateFile"), QStringLiteral("updateFileId"),
                             QStringLiteral("f2"), QStringLiteral("QavUpdate"), QByteArray("u"));
    XUpdateNetworkService::GetService()->DownloadUpdateFile(QStringLiteral("f2|bin"), fresh);
    QVERIFY2(fresh.GetIsFunResult(), qPrintable(fresh.GetInfo()));
    QVERIFY(QFile::exists(root.path() + QStringLiteral("/update/bin/QavUpdate")));
    QCOMPARE(cloud.server.GetRequests().at(0).QueryValue(QStringLiteral("updateFileId")), QStringLiteral("f1"));
}

void TstAppNetworkServices::escapingUpdateEntriesAreRefused_data()
{
    QTest::addColumn<QString>("entry");
    QTest::newRow("empty id") << QStringLiteral("|lib");
    QTest::newRow("empty folder") << QStringLiteral("f1|");
    QTest::newRow("second bar") << QStringLiteral("f1|lib|x");
    QTest::newRow("no bar") << QStringLiteral("f1");
    QTest::newRow("absolute") << QStringLiteral("f1|/tmp/evil");
    QTest::newRow("climbs") << QStringLiteral("f1|../evil");
    QTest::newRow("climbs inside") << QStringLiteral("f1|lib/../../evil");
    QTest::newRow("backslash climb") << QStringLiteral("f1|..\\evil");
    QTest::newRow("dot") << QStringLiteral("f1|.");
}

void TstAppNetworkServices::escapingUpdateEntriesAreRefused()
{
    QFETCH(QString, entry);
    LinkedCloud cloud;
    QVERIFY(cloud.Start());
    QTemporaryDir root;
    qav::core::XDataRoot::SetPath(root.path() + QStringLiteral("/data"));
    cloud.server.SetDownload(QStringLiteral("/client_c/update/downloadUpdateFile"), QStringLiteral("updateFileId"),
                             QStringLiteral("f1"), QStringLiteral("x"), QByteArray("x"));
    XInfo info;
    info.SetIsFunResult(true);
    XUpdateNetworkService::GetService()->DownloadUpdateFile(entry, info);
    QVERIFY(!info.GetIsFunResult());
    QCOMPARE(info.GetInfo(), QStringLiteral("下载更新文件时格式错误：") + entry);
    QVERIFY(cloud.server.GetRequests().isEmpty());
    QCOMPARE(QDir(root.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 0);
}

QTEST_MAIN(TstAppNetworkServices)
#include "tst_app_network_services.moc"
