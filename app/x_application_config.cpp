// The application object: the client state files config.dat and history.dat, and the pinyin table.
#include "api_cpp/other/x_data_root.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_object_repository.h"
#include "api_cpp/tool/x_file_tool.h"
#include "api_cpp/ui/widget/x_history_list_widget.h"
#include "core/x_aes.h"
#include "x_application.h"
#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QSaveFile>

namespace qav {

using qav::core::XAes;

namespace {

// Markers and separators of config.dat, written encoded.
const char* const CLIENT_PERSONAL = "好花班";
const char* const CLIENT_ENTERPRISE = "啊搠啊";
const char* const REMEMBER_ON = "好家桥";
const char* const REMEMBER_OFF = "非花好";
const char* const OFFLINE_ON = "品皮二垚";
const char* const OFFLINE_OFF = "瓜刮里国";
const char* const AGREE_ON = "家家埋";
const char* const AGREE_OFF = "班是好";
const char* const AFTER_NAME = "变比昂面";
const char* const AFTER_PASSWORD = "^&^_^&^";
const char* const AFTER_EXTRA = "撮拉面最难号";
const char* const AFTER_LANGUAGE = "@好家家是";
const char* const AFTER_TIME = "山谋看加";
const char* const AFTER_TREE = "鸡炸阿雅";
const char* const AFTER_PLUGIN = "看le开";
const char* const AFTER_MODULES = "田开中飞";
const char* const TOUCH_ON = "跑脸上哦";
const char* const TOUCH_OFF = "粗糙[厄";
const char* const AFTER_FILE_FOLDER = "晃吗峭峭";
const char* const AFTER_FOLDER = "由于呵呵";
const char* const SHOW_LOGIN_ON = "老师配送";
const char* const SHOW_LOGIN_OFF = "我不晓得";
// A longer tree list is not kept.
constexpr int MAX_TREE_IDS = 5000;

QString Enc(const char* text)
{
    return XAes::EnCode(QString::fromUtf8(text));
}

// Reads config.dat's string segment by segment from the front, so that a value can never be
// mistaken for a marker that comes after it.
class ConfigReader
{
public:
    explicit ConfigReader(const QString& text) : text_(text) {}

    // Whether `marker` (encoded) stands at the cursor; it is passed when it does.
    bool Take(const char* marker)
    {
        const QString encoded = Enc(marker);
        if (text_.midRef(pos_, encoded.size()) != encoded)
            return false;
        pos_ += encoded.size();
        return true;
    }
    // The text up to the nearer of the (encoded) markers, which are not passed; "" when none follows.
    QString Until(std::initializer_list<const char*> markers)
    {
        int end = -1;
        for (const char* marker : markers) {
            const int at = text_.indexOf(Enc(marker), pos_);
            if (at >= 0 && (end < 0 || at < end))
                end = at;
        }
        if (end < 0)
            return QString();
        const QString value = text_.mid(pos_, end - pos_);
        pos_ = end;
        return value;
    }
    // The encoded value up to the separator, which is passed.
    QString Encoded(const char* separator) { return Plain(separator, true); }
    QString Plain(const char* separator, bool encoded = false)
    {
        const QString value = Until({separator});
        Take(separator);
        return encoded ? XAes::DeCode(value) : value;
    }

private:
    QString text_;
    int pos_ = 0;
};

// Replaces the state file at `path` by a whole new file holding `bytes`, readable by the user
// only. A file that cannot be written whole keeps its old content: the line naming it and the
// reason is logged and added to `failures`.
bool WriteStateFile(const QString& path, const QByteArray& bytes, QStringList* failures)
{
    QSaveFile file(path);
    QString why;
    bool written = file.open(QIODevice::WriteOnly);
    if (!written)
        why = file.errorString();
    else if (!qav::core::XFileTool::Write(file, bytes, &why) || !qav::core::XFileTool::Commit(file, &why))
        written = false;
    if (written) {
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        return true;
    }
    if (why.isEmpty())
        why = file.errorString();
    const QString line = QStringLiteral("状态文件没有保存，原来的文件保持不变：%1（%2）").arg(path, why);
    X_LOG_INFO << line;
    if (failures)
        failures->append(line);
    return false;
}

} // namespace

QString XApplication::GetConfigFilePath()
{
    return qav::core::XDataRoot::GetFolder(QStringLiteral("config.dat"));
}

QString XApplication::GetHistoryFilePath()
{
    return qav::core::XDataRoot::GetFolder(QStringLiteral("history.dat"));
}

QString XApplication::GetPinyinFilePath()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("pinyin_initial.txt"));
}

void XApplication::LoadConfig()
{
    LoadConfigFile();
    LoadHistoryFile();
    LoadPinyinFile();
}

void XApplication::SaveConfig()
{
    SaveConfig(nullptr);
}

bool XApplication::SaveConfig(QStringList* failures)
{
    const bool config = SaveConfigFile(failures);
    return SaveHistoryFile(failures) && config;
}

bool XApplication::SaveConfigFile(QStringList* failures)
{
    QString text;
    if (clientType == 1)
        text += Enc(CLIENT_PERSONAL);
    else if (clientType == 2)
        text += Enc(CLIENT_ENTERPRISE);
    text += Enc(isRememberMe ? REMEMBER_ON : REMEMBER_OFF);
    text += Enc(isOfflineLogin ? OFFLINE_ON : OFFLINE_OFF);
    text += Enc(isAgreePolicy ? AGREE_ON : AGREE_OFF);
    text += XAes::EnCode(rememberLoginName) + Enc(AFTER_NAME);
    text += XAes::EnCode(rememberLoginPassword) + Enc(AFTER_PASSWORD);
    text += XAes::EnCode(rememberExtra) + Enc(AFTER_EXTRA);
    text += XAes::EnCode(QString::number(languageType)) + Enc(AFTER_LANGUAGE);
    text += XAes::EnCode(QString::number(rememberTime)) + Enc(AFTER_TIME);
    if (treeExpandedIdList.size() < MAX_TREE_IDS)
        text += treeExpandedIdList.join(QLatin1Char(','));
    text += Enc(AFTER_TREE);
    text += pluginFolder + Enc(AFTER_PLUGIN);
    text += QString::number(moduleFlags) + Enc(AFTER_MODULES);
    text += XAes::EnCode(networkName);
    text += Enc(isTouchScreen ? TOUCH_ON : TOUCH_OFF);
    text += Enc(AFTER_FILE_FOLDER);
    text += fileDialogFolder + Enc(AFTER_FOLDER);
    text += Enc(isShowLogin ? SHOW_LOGIN_ON : SHOW_LOGIN_OFF);

    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << text;
    return WriteStateFile(GetConfigFilePath(), bytes, failures);
}

void XApplication::LoadConfigFile()
{
    QFile file(GetConfigFilePath());
    if (!file.open(QIODevice::ReadOnly))
        return;
    QDataStream stream(&file);
    QString text;
    stream >> text;
    // A file that is not one whole string (cut off, foreign) leaves every field at its default.
    if (stream.status() != QDataStream::Ok || !stream.atEnd())
        return;
    ConfigReader reader(text);
    SetClientType(reader.Take(CLIENT_PERSONAL) ? 1 : 2);
    reader.Take(CLIENT_ENTERPRISE);
    isRememberMe = reader.Take(REMEMBER_ON);
    reader.Take(REMEMBER_OFF);
    isOfflineLogin = reader.Take(OFFLINE_ON);
    reader.Take(OFFLINE_OFF);
    isAgreePolicy = reader.Take(AGREE_ON);
    reader.Take(AGREE_OFF);
    rememberLoginName = reader.Encoded(AFTER_NAME);
    rememberLoginPassword = reader.Encoded(AFTER_PASSWORD);
    rememberExtra = reader.Encoded(AFTER_EXTRA);
    languageType = reader.Encoded(AFTER_LANGUAGE).toInt();
    rememberTime = reader.Encoded(AFTER_TIME).toLongLong();
    const QStringList ids = reader.Plain(AFTER_TREE).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& id : ids)
        treeExpandedIdList.append(id);
    pluginFolder = reader.Plain(AFTER_PLUGIN);
    moduleFlags = reader.Plain(AFTER_MODULES).toInt();
    networkName = XAes::DeCode(reader.Until({TOUCH_ON, TOUCH_OFF}));
    isTouchScreen = reader.Take(TOUCH_ON);
    reader.Take(TOUCH_OFF);
    reader.Take(AFTER_FILE_FOLDER);
    fileDialogFolder = reader.Plain(AFTER_FOLDER);
    isShowLogin = reader.Take(SHOW_LOGIN_ON);
    isConfigStored = true;
}

bool XApplication::SaveHistoryFile(QStringList* failures)
{
    const QByteArray json = QJsonDocument(qav::ui::custom::XHistoryListWidget::FILE_OBJECT).toJson(QJsonDocument::Indented);
    return WriteStateFile(GetHistoryFilePath(), XAes::Encrypt(QString::fromUtf8(json)).toLatin1(), failures);
}

void XApplication::LoadHistoryFile()
{
    QFile file(GetHistoryFilePath());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QString plain = XAes::Decrypt(QString::fromLatin1(file.readAll()).trimmed());
    qav::ui::custom::XHistoryListWidget::FILE_OBJECT = QJsonDocument::fromJson(plain.toUtf8()).object();
}

QHash<QChar, QList<QChar>> XApplication::ParsePinyinInitials(const QString& text)
{
    QHash<QChar, QList<QChar>> map;
    const QStringList items = text.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    for (const QString& item : items) {
        const QStringList parts = item.split(QLatin1Char('#'), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        QList<QChar> initials;
        const QStringList pieces = parts[0].split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (const QString& piece : pieces)
            initials.append(piece.at(0));
        if (!initials.isEmpty())
            map.insert(parts[1].at(0), initials);
    }
    return map;
}

void XApplication::LoadPinyinFile()
{
    QFile file(GetPinyinFilePath());
    if (!file.open(QIODevice::ReadOnly)) {
        X_LOG_INFO << "没有找到拼音首字母表：" << GetPinyinFilePath();
        return;
    }
    pinyinInitialMap = ParsePinyinInitials(QString::fromUtf8(file.readAll()));
}

} // namespace qav
