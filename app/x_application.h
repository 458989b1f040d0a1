// The application object of QavApp: who works, where, with which modules, and the start-up steps.
#pragma once
#include "api_cpp/other/x_client_type.h"
#include "api_cpp/other/x_help_type.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log_level.h"
#include "api_cpp/other/x_privileges_type.h"
#include <QChar>
#include <QEvent>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

class QApplication;
class QNetworkReply;
class QTranslator;

namespace qav::core {
class XDataSource;
class XNetwork;
}
namespace qav::entity::basics {
class XUsersEntity;
}
namespace qav::entity::customer {
class XEnterpriseEntity;
}
namespace qav::plugin {
class XPlugin;
}

namespace qav {

// One global instance (X_APPLICATION) lives from before `main` to process exit. Its public fields
// are read and written by the dialogs, docks and views of the program; `main` drives Init,
// VeriUsers, InitData and, after a normal run, SaveConfig. It is also the application-wide F1 filter.
class XApplication : public QObject
{
    Q_OBJECT
public:
    XApplication();
    ~XApplication() override;

    qav::core::XDataSource* dataSource = nullptr;
    qav::entity::customer::XEnterpriseEntity* enterprise = nullptr;
    QString cloudUsersId;
    qav::entity::basics::XUsersEntity* users = nullptr;
    qav::core::XNetwork* network = nullptr;
    QString networkName;
    QList<qav::plugin::XPlugin*> pluginList;
    int commandTypeBlockSize = 10000;
    double moneyScale = 0.01;
    bool isShowLogin = false;
    bool isRememberMe = false;
    bool isOfflineLogin = false;
    QString rememberLoginName;
    QString rememberLoginPassword; // secret: kept only inside config.dat, never logged
    QString rememberExtra;
    bool isAgreePolicy = false;
    qint64 rememberTime = 0;
    QString fileDialogFolder;
    int jyStep = 1;
    QString clientIdentity;
    QString pluginFolder;
    int moduleFlags = 1;
    bool isTouchScreen = false;
    bool isPrintTemplate = true;
    bool isCreateUsersSwitch = false;
    qav::core::XLanguageType languageType = 0;
    qav::core::XLogLevel usersLogLevel = qav::core::XLL_Info;
    int mainVersion = 2;
    int minorVersion = 29;
    int dbMainVersion = 2;
    int dbMinorVersion = 14;
    QStringList treeExpandedIdList;
    QHash<QChar, QList<QChar>> pinyinInitialMap;
    qav::core::XClientType clientType = 1;
    bool isFirst = false;
    QString dbFileName = QStringLiteral("database.db");
    QString dbHostName = QStringLiteral("localhost");
    QString dbUserName = QStringLiteral("root");
    QString dbPassword = QStringLiteral("704913"); // installation setting; secret
    QString dbName = QStringLiteral("qavmc_client");
    int dbPort = 3306;
    qav::core::XHelpType helpType = 1;
    int maxTextureSize = -1;
    QTranslator* qtTranslator = nullptr;
    QTranslator* widgetsTranslator = nullptr;
    // Installation settings of the built-in administrator of an empty personal database; secret.
    QString adminInitialPassword = QStringLiteral("704913");
    QString adminInitialPhone = QStringLiteral("31597264");
    // Set when the enterprise's first base-data import is still to be done: by the start that
    // created the administrator and the first enterprise of an empty database, and by InitData when
    // that first import never finished (the program ended before it, or it failed). The main window
    // then imports the base data, as after a first cloud login.
    bool isNewDatabase = false;

    // Start-up and shutdown, called by the start-up sequence in this order.
    bool Init(QApplication* app);
    bool VeriUsers();
    bool InitData();
    // Why the start-up step that returned false ended the start, in the user's words (empty while
    // none did); the start-up sequence says it on the terminal and in a message box.
    QString GetStartupFailure() const { return startupFailure; }
    void LoadConfig();
    void SaveConfig();
    // Writes "config.dat" and "history.dat", each replaced only by a whole new file: a file that
    // cannot be written whole (a full disk) keeps its old content, and the log line naming it and
    // the reason is added to `failures`. True when both were written.
    bool SaveConfig(QStringList* failures);

    // Stores, inside the caller's transaction, that the enterprise's first base-data import has
    // finished: no later start imports it again, also when the user deletes base data on purpose.
    // False (with the reason in `info`) when the row is refused.
    bool StoreBaseDataImported(qav::core::XInfo& info);
    // Whether the database holds that mark for the current enterprise.
    bool GetIsBaseDataImported() const;

    qav::core::XClientType GetClientType() const { return clientType; }
    void SetClientType(qav::core::XClientType type);
    bool GetIsFirst() const { return isFirst; }
    void SetIsFirst(bool value) { isFirst = value; }
    int GetMaxTextureSize() const { return maxTextureSize; }
    XApplication& SetMaxTextureSize(int size);
    QString GetVersion() const;
    bool GetIsEnterpriseCreateUsers() const;
    void SetHelpType(qav::core::XHelpType type) { helpType = type; }

    // Folders searched for plug-ins, in order: "plugin" beside the program, then pluginFolder (an
    // empty pluginFolder names the working folder, the data root).
    QStringList GetPluginFolders() const;
    // Loads the plug-ins of those folders; the personal edition initialises and lists them.
    void LoadPlugins();
    // The pinyin-initial table: items "initials#character" separated by ":", initials separated by ",".
    static QHash<QChar, QList<QChar>> ParsePinyinInitials(const QString& text);
    // Where the state files and the table are: config.dat and history.dat in the data root,
    // pinyin_initial.txt beside the program.
    static QString GetConfigFilePath();
    static QString GetHistoryFilePath();
    static QString GetPinyinFilePath();

    // Gives back the database connection, the data source, the user, the enterprise, the cloud client
    // and the translators. The start-up sequence calls it once the event loop and the main window
    // are gone: Qt's SQL and translator machinery must still exist when they are released.
    void Shutdown();
    // Shutdown, then every field back to its constructed default (between in-process runs).
    void Reset();

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Start-up progress before downloading update file `index` (from 0) of `count`: 80 / count in
    // single precision, times index + 1, plus 10, truncated.
    static int GetUpdateProgress(int index, int count);

signals:
    void SendCommandMsg(qav::core::XInfo& info);
    void SendProgress(int iStep);
    void SendStatusInfo(const QString& info);
    void SendShowHelp(int helpType);

public slots:
    void OnInfo(QString msg);
    void SystemInfo(qav::core::XInfo& info);
    void NetworkFinished(QNetworkReply* reply);
    void OnIsPrivileges(qav::core::XPT_TYPE type, bool& isPriviletes);
    void OnProgress(int iStep);

private slots:
    // Progress of the enterprise's load (0 to 100) moves the start-up from 50 towards 70.
    void OnEnterpriseLoadProgress(const QString& title, const QString& text, int step);

private:
    // Ends the start-up step that fails: `what` and the reason in `info` become the start's
    // failure, shown as an error on the welcome dialog. Returns false, the step's result.
    bool FailStartup(const QString& what, qav::core::XInfo info = qav::core::XInfo());
    void InstallTranslators(QApplication* app);
    bool InitNetwork();
    bool CheckUpdate();
    bool CreateFirstAdministrator(qav::core::XInfo& info);
    // Saves the enterprise's role text 142 "管理员" holding every privilege of PRIVILEGES_ALL_LIST
    // but type 0, and links the user to it; joins an open transaction, false when a row is refused.
    bool SaveAdministratorRole(const QString& enterpriseId, const QString& usersId, qav::core::XInfo& info);
    bool SettleEnterprise();
    bool CheckDatabaseVersion();
    // Whether the first base-data import is still due, once the enterprise's lists are loaded.
    void SettleBaseDataImport();
    void GrantFirstLoginRole();
    void LoadConfigFile();
    bool SaveConfigFile(QStringList* failures = nullptr);
    void LoadHistoryFile();
    bool SaveHistoryFile(QStringList* failures = nullptr);
    void LoadPinyinFile();

    // Whether config.dat was read whole at this start (a stored login configuration exists).
    bool isConfigStored = false;
    // See GetStartupFailure.
    QString startupFailure;
};

// The global application object.
extern XApplication X_APPLICATION;

} // namespace qav
