// The application object: defaults, Init (identity, state, translations, cloud client, database).
#include "x_application.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/plugin/x_plugin.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/repository/x_schema_builder.h"
#include "api_cpp/tool/x_network_tool.h"
#include "core/x_network.h"
#include "service/network/x_base_network_service.h"
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLocale>
#include <QTranslator>

namespace qav {

using qav::core::XInfo;
using qav::core::XObjectRepository;

XApplication X_APPLICATION;

XApplication::XApplication() : QObject(nullptr)
{
    XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
}

XApplication::~XApplication()
{
    // Normally Shutdown has run already. This destructor runs with the other statics at process
    // exit: after `main` returned, or inside exit() called mid-run (QtWebEngine does so when it
    // refuses to start). Either way Qt's connection registry may be gone already, so the data source
    // is only freed and its connection is not touched.
    if (dataSource) {
        if (XObjectRepository::X_DATA_SOURCE == dataSource)
            XObjectRepository::X_DATA_SOURCE = nullptr;
        delete dataSource;
        dataSource = nullptr;
    }
    Shutdown();
}

void XApplication::Shutdown()
{
    if (dataSource) {
        if (XObjectRepository::X_DATA_SOURCE == dataSource)
            XObjectRepository::X_DATA_SOURCE = nullptr;
        dataSource->RemoveSqlDatabaseByThread();
        delete dataSource;
        dataSource = nullptr;
    }
    delete enterprise;
    enterprise = nullptr;
    delete users;
    users = nullptr;
    if (network) {
        if (XObjectRepository::X_NETWORK == network)
            XObjectRepository::X_NETWORK = nullptr;
        if (qav::service::network::XBaseNetworkService::X_NETWORK == network)
            qav::service::network::XBaseNetworkService::X_NETWORK = nullptr;
        delete network;
        network = nullptr;
    }
    // The plug-ins' root objects belong to their libraries, which stay loaded for the whole run.
    pluginList.clear();
    if (qtTranslator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(qtTranslator);
    if (widgetsTranslator && QCoreApplication::instance())
        QCoreApplication::removeTranslator(widgetsTranslator);
    delete qtTranslator;
    qtTranslator = nullptr;
    delete widgetsTranslator;
    widgetsTranslator = nullptr;
}

void XApplication::Reset()
{
    Shutdown();
    const XApplication defaults;
    cloudUsersId = defaults.cloudUsersId;
    networkName = defaults.networkName;
    commandTypeBlockSize = defaults.commandTypeBlockSize;
    moneyScale = defaults.moneyScale;
    isShowLogin = defaults.isShowLogin;
    isRememberMe = defaults.isRememberMe;
    isOfflineLogin = defaults.isOfflineLogin;
    rememberLoginName = defaults.rememberLoginName;
    rememberLoginPassword = defaults.rememberLoginPassword;
    rememberExtra = defaults.rememberExtra;
    isAgreePolicy = defaults.isAgreePolicy;
    rememberTime = defaults.rememberTime;
    fileDialogFolder = defaults.fileDialogFolder;
    jyStep = defaults.jyStep;
    clientIdentity = defaults.clientIdentity;
    pluginFolder = defaults.pluginFolder;
    moduleFlags = defaults.moduleFlags;
    isTouchScreen = defaults.isTouchScreen;
    isPrintTemplate = defaults.isPrintTemplate;
    isCreateUsersSwitch = defaults.isCreateUsersSwitch;
    languageType = defaults.languageType;
    usersLogLevel = defaults.usersLogLevel;
    treeExpandedIdList.clear();
    pinyinInitialMap.clear();
    clientType = defaults.clientType;
    isFirst = defaults.isFirst;
    isNewDatabase = defaults.isNewDatabase;
    isConfigStored = defaults.isConfigStored;
    startupFailure.clear();
    helpType = defaults.helpType;
    maxTextureSize = defaults.maxTextureSize;
    XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
}

void XApplication::SetClientType(qav::core::XClientType type)
{
    clientType = type;
    if (type == 1)
        XObjectRepository::NETWORK_OR_DATA_SOURCE = false;
    else if (type == 2)
        XObjectRepository::NETWORK_OR_DATA_SOURCE = true;
}

XApplication& XApplication::SetMaxTextureSize(int size)
{
    maxTextureSize = size;
    return *this;
}

QString XApplication::GetVersion() const
{
    return QString::number(mainVersion) + QLatin1Char('.') + QString::number(minorVersion);
}

bool XApplication::GetIsEnterpriseCreateUsers() const
{
    return isCreateUsersSwitch && enterprise && users && enterprise->GetCreateUsersId() == users->GetId();
}

QStringList XApplication::GetPluginFolders() const
{
    const QString configured = pluginFolder.isEmpty() ? qav::core::XDataRoot::GetPath() : pluginFolder;
    return {QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugin")), configured};
}

bool XApplication::Init(QApplication* app)
{
    emit SendProgress(10);
    XInfo start(QStringLiteral("初始化程序"));
    emit SendCommandMsg(start);
    X_LOG_INFO << "初始化程序";
    startupFailure.clear();
    // The data root and everything in it are the user's alone: folders 0700, files 0600, also
    // for a root that an older version left readable by every local user.
    if (!qav::core::XDataRoot::SecureRoot())
        X_LOG_WARNING << "数据文件夹的权限无法设为仅本用户可读写：" << qav::core::XDataRoot::GetPath();

    clientIdentity = QString::fromLatin1(
        qav::core::XNetworkTool::GetMac().toUtf8().toBase64(QByteArray::Base64UrlEncoding));
    LoadConfig();
    qav::core::XLanguage::LANGUAGE_TYPE = languageType;
    if (languageType != 1)
        InstallTranslators(app);

    if (!InitNetwork())
        return false;

    dataSource = new qav::core::XDataSource(qav::core::XDST_SQLITE, dbHostName, dbUserName, dbPassword, dbName,
                                            dbPort);
    // SQLite gives the -wal and -shm files the mode of the database file: the file is made 0600 first.
    const QString dbPath = QDir(qav::core::XDataRoot::GetPath()).filePath(dbFileName);
    qav::core::XDataRoot::MakePrivateFile(dbPath);
    dataSource->CreateSqlDatabaseByThread(dbPath);
    if (!dataSource->GetIsOpen()) {
        X_LOG_DEBUG << "没有创建有效的数据库连接";
        return FailStartup(QStringLiteral("没有创建有效的数据库连接"), XInfo(QDir::toNativeSeparators(dbPath)));
    }
    XObjectRepository::X_DATA_SOURCE = dataSource;
    XInfo schemaInfo;
    // The schema is made in one transaction of statements that create only what is missing: a start
    // that failed here (a full disk) left no part of it, or a part the next start completes.
    if (!qav::core::XSchemaBuilder::CreateSchema(dataSource->GetSqlDatabase(), dataSource->GetType(), schemaInfo))
        return FailStartup(QStringLiteral("创建数据库表失败"), schemaInfo);
    X_LOG_INFO << "初始化本地数据源";
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    return true;
}

bool XApplication::FailStartup(const QString& what, XInfo info)
{
    const QString reason = info.GetInfo().trimmed();
    startupFailure = reason.isEmpty() ? what : what + QStringLiteral("：") + reason;
    XInfo shown(startupFailure, 1);
    emit SendCommandMsg(shown);
    return false;
}

void XApplication::InstallTranslators(QApplication* app)
{
    struct Catalogue { QTranslator*& slot; const char* name; };
    for (const Catalogue& catalogue : {Catalogue{qtTranslator, "qt_zh_CN.qm"}, Catalogue{widgetsTranslator, "widgets.qm"}}) {
        const QString name = QString::fromLatin1(catalogue.name);
        auto* translator = new QTranslator();
        if (translator->load(name, QStringLiteral(":/qm"))) {
            if (app)
                app->installTranslator(translator);
            delete catalogue.slot;
            catalogue.slot = translator;
        } else {
            // Without the catalogue the texts of Qt's widgets stay untranslated.
            X_LOG_INFO << "翻译文件没有加载：" << name;
            delete translator;
        }
    }
}

bool XApplication::InitNetwork()
{
    network = new qav::core::XNetwork(this);
    network->SetNetworkName(networkName);
    network->AppendDefUrlParam(QStringLiteral("mac"), clientIdentity);
    network->AppendDefUrlParam(QStringLiteral("belongTo"), QStringLiteral("QavmcClient"));
    network->AppendDefUrlParam(QStringLiteral("clientType"), QString::number(clientType));
    network->AppendDefUrlParam(QStringLiteral("mainVersion"), QString::number(mainVersion));
    network->AppendDefUrlParam(QStringLiteral("minorVersion"), QString::number(minorVersion));
    // Without a cloud address the program runs in local mode: no link test and no request at all.
    if (!qav::core::ROOT_URL.isEmpty())
        network->Init();
    qav::service::network::XBaseNetworkService::X_NETWORK = network;
    XObjectRepository::X_NETWORK = network;
    if (!network->GetIsTestLink())
        return true;
    X_LOG_INFO << "HTTPS网络链接成功";
    networkName = network->GetNetworkName();
    X_LOG_INFO << "检查程序更新";
    return CheckUpdate();
}

bool XApplication::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
        X_LOG_DEBUG << "帮助标签ID：" << helpType;
        emit SendShowHelp(helpType);
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void XApplication::OnInfo(QString msg)
{
    XInfo info(msg);
    emit SendCommandMsg(info);
}

void XApplication::SystemInfo(XInfo& info)
{
    emit SendCommandMsg(info);
}

void XApplication::NetworkFinished(QNetworkReply*)
{
}

void XApplication::OnIsPrivileges(qav::core::XPT_TYPE type, bool& isPriviletes)
{
    isPriviletes = users && users->GetIsPrivilegesByPrivileges(type);
}

void XApplication::OnProgress(int iStep)
{
    emit SendProgress(iStep);
}

} // namespace qav
