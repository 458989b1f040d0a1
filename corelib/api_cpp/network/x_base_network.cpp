// The HTTP(S) client of the cloud service.
#include "api_cpp/network/x_base_network.h"
#include "api_cpp/network/x_timer.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_file_tool.h"
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkConfigurationManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QThread>
#include <QThreadStorage>
#include <QUrl>
#include <algorithm>

QT_WARNING_DISABLE_DEPRECATED // the profile choice goes through Qt's bearer management

namespace qav::core {

namespace {
constexpr XLanguageContentType TEXT_NETWORK_TIMEOUT = 647;
constexpr XLanguageContentType TEXT_NOT_CONNECTED = 648;
constexpr XLanguageContentType TEXT_OPEN_FAILED = 836;
constexpr XLanguageContentType TEXT_JSON_ERROR = 10248;
const QString TEXT_PARSE_ERROR = QStringLiteral("解析json出现错误：");

// Percent-encodes a key or value of a query or form: "&", "=", "+" and every other reserved
// character would otherwise change the pairs the service reads.
QString EncodeParam(const QString& text) { return QString::fromLatin1(QUrl::toPercentEncoding(text)); }

// The reason of a failed reply. Qt's text of an HTTP error quotes the whole URL, parameters
// included; the status line says the same without them.
QString ReplyErrorText(QNetworkReply* reply)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        return QStringLiteral("HTTP %1 %2").arg(status.toInt())
            .arg(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
    return reply->errorString();
}

// Marks a reply that the client gave up on; holds the message parts the call reports.
const char* const FAILURE_PROPERTY = "qavFailure";

// The access manager of a thread other than the client's, for the blocking calls made on it.
// It is deleted on that thread as the thread finishes, while the thread still carries out the
// deferred deletions that the manager's own parts ask for; the thread's storage deletes it in
// case the thread had no chance to say so (a thread not started by Qt).
struct XThreadAccessManager
{
    ~XThreadAccessManager() { delete manager; }

    void Create()
    {
        manager = new QNetworkAccessManager;
        manager->setProxy(QNetworkProxy::NoProxy);
        QObject::connect(QThread::currentThread(), &QThread::finished, manager, [this] {
            delete manager;
            manager = nullptr;
            profile = QNetworkConfiguration();
        }, Qt::DirectConnection);
    }

    QNetworkAccessManager* manager = nullptr;
    QNetworkConfiguration profile;
};

QThreadStorage<XThreadAccessManager*>& ThreadAccessManagers()
{
    static QThreadStorage<XThreadAccessManager*> storage;
    return storage;
}

QNetworkRequest NewRequest(const QString& url)
{
    QNetworkRequest request{QUrl(url)};
    // A redirect is an answer like any other (a failure, not being 2xx): never followed, so that
    // a form cannot be carried off to another address.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return request;
}

// Gives up on a running reply; `message` (texts or language ids) is what the call reports.
void FailReply(QNetworkReply* reply, const QVariantList& message)
{
    if (reply->property(FAILURE_PROPERTY).isValid())
        return;
    reply->setProperty(FAILURE_PROPERTY, message);
    reply->abort();
}

QString TooLargeText()
{
    return QStringLiteral("网络回复超出大小上限：%1字节").arg(XBaseNetwork::MAX_REPLY_BYTES);
}

// Lets `reply` hold at most READ_BUFFER_BYTES until they are read: Qt's HTTP thread then reads no
// further from the line. The size reaches that thread only once the reply has handed it the
// request, which a reply with a body to send does from its event queue: so the size is given
// again after that (queued behind it) and, in any case, with the reply's header.
void LimitReadBuffer(QNetworkReply* reply)
{
    const auto limit = [reply] { reply->setReadBufferSize(XBaseNetwork::READ_BUFFER_BYTES); };
    limit();
    QMetaObject::invokeMethod(reply, limit, Qt::QueuedConnection);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, limit);
}

// Takes a JSON reply's body out of the reply as it arrives, so that the reply itself holds little,
// and gives up on the reply once the body announces or reaches more than MAX_REPLY_BYTES. A child
// of the reply, it goes with it.
class XReplyBody : public QObject
{
public:
    explicit XReplyBody(QNetworkReply* reply)
        : QObject(reply), reply_(reply)
    {
        LimitReadBuffer(reply);
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] { Check(); });
        connect(reply, &QNetworkReply::readyRead, this, [this] { Collect(); });
    }

    // The whole body, once the reply has finished.
    QByteArray Take()
    {
        Collect();
        return std::move(data_);
    }

private:
    void Collect()
    {
        if (reply_->property(FAILURE_PROPERTY).isValid())
            return;
        data_.append(reply_->readAll());
        Check();
    }

    void Check()
    {
        const qint64 announced = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if (announced <= XBaseNetwork::MAX_REPLY_BYTES && data_.size() <= XBaseNetwork::MAX_REPLY_BYTES)
            return;
        X_LOG_WARNING << TooLargeText() << reply_->url().path();
        data_ = QByteArray();
        FailReply(reply_, {TooLargeText()});
    }

    QNetworkReply* reply_;
    QByteArray data_;
};

// Why a finished reply brought no answer, as message parts: given up by the client, a transport
// error, or an HTTP status other than 2xx (a redirect included). Empty for an answer.
QVariantList ReplyFailure(QNetworkReply* reply)
{
    const QVariant failure = reply->property(FAILURE_PROPERTY);
    if (failure.isValid())
        return failure.toList();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (reply->error() == QNetworkReply::NoError && status >= 200 && status < 300)
        return {};
    const QString text = ReplyErrorText(reply);
    X_LOG_CRITICAL << "网络请求出现错误：" << int(reply->error()) << text;
    return {QStringLiteral("网络请求出现错误：") + text};
}

QString MessageText(const QVariantList& message)
{
    XInfo info;
    info.AppendList(message);
    return info.GetInfo();
}

QJsonDocument FailureDocument(const QString& message)
{
    QJsonObject object;
    object.insert(QStringLiteral("result"), false);
    object.insert(QStringLiteral("msg"), message);
    return QJsonDocument(object);
}

// A quoted-string parameter of a multipart header: no line breaks, quotes escaped.
QString QuoteHeaderValue(QString text)
{
    text.remove(QLatin1Char('\r'));
    text.remove(QLatin1Char('\n'));
    text.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    text.replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return text;
}
} // namespace

XBaseNetwork::XBaseNetwork(QObject* parent)
    : QObject(parent)
    , configurationManager_(new QNetworkConfigurationManager(this))
    , accessManager_(new QNetworkAccessManager(this))
{
    accessManager_->setProxy(QNetworkProxy::NoProxy);
}

XBaseNetwork::~XBaseNetwork() = default;

QString XBaseNetwork::GetTestUrl() const { return QString(); }
QString XBaseNetwork::GetRootUrl() const { return QString(); }

void XBaseNetwork::Init()
{
    X_LOG_INFO << "初始化HTTPS网络链接";
    if (SetNetwork(networkName_))
        X_LOG_INFO << "网络测试成功";
    else
        X_LOG_INFO << "网络测试失败";
}

bool XBaseNetwork::SetNetwork(const QString& name)
{
    if (!IsClientThread()) {
        bool result = false;
        QMetaObject::invokeMethod(this, [&] { result = SetNetwork(name); }, Qt::BlockingQueuedConnection);
        return result;
    }
    isTestLink_ = false;
    const QList<QNetworkConfiguration> profiles = configurationManager_->allConfigurations();
    if (profiles.isEmpty()) {
        // Without a bearer back end (common on Linux) no profile is listed: the system's default
        // route is the only line there is, so test that one.
        isTestLink_ = TestLine();
        return isTestLink_;
    }
    const auto usable = [](const QNetworkConfiguration& profile) {
        return profile.state().testFlag(QNetworkConfiguration::Discovered)
            || profile.state().testFlag(QNetworkConfiguration::Active);
    };
    if (!name.isEmpty()) {
        for (const QNetworkConfiguration& profile : profiles) {
            if (profile.name() == name && usable(profile)) {
                accessManager_->setConfiguration(profile);
                SetProfile(profile);
                networkName_ = profile.name();
                isTestLink_ = TestLine();
                break;
            }
        }
    }
    for (int i = 0; !isTestLink_ && i < profiles.size(); ++i) {
        if (!usable(profiles.at(i)))
            continue;
        accessManager_->setConfiguration(profiles.at(i));
        SetProfile(profiles.at(i));
        networkName_ = profiles.at(i).name();
        isTestLink_ = TestLine();
    }
    return isTestLink_;
}

void XBaseNetwork::SetNetworkName(const QString& name) { networkName_ = name; }

QString XBaseNetwork::GetNetworkName() const { return accessManager_->configuration().name(); }

QList<QString> XBaseNetwork::GetNetworkNameList() const
{
    QList<QString> names;
    const QList<QNetworkConfiguration> profiles = configurationManager_->allConfigurations();
    for (const QNetworkConfiguration& profile : profiles)
        names.append(profile.name());
    return names;
}

void XBaseNetwork::AppendDefUrlParam(const QString& key, const QString& value)
{
    QMutexLocker locker(&mutex_);
    defaultParams_.insert(key, value);
}

QMap<QString, QString> XBaseNetwork::GetDefaultParams() const
{
    QMutexLocker locker(&mutex_);
    return defaultParams_;
}

void XBaseNetwork::SetProfile(const QNetworkConfiguration& profile)
{
    QMutexLocker locker(&mutex_);
    profile_ = profile;
}

QString XBaseNetwork::AppendUrlParam(const QMap<QString, QString>& params) const
{
    const QMap<QString, QString> defaults = GetDefaultParams();
    QStringList pairs;
    for (const QMap<QString, QString>* group : {&defaults, &params}) {
        for (auto it = group->constBegin(); it != group->constEnd(); ++it)
            pairs.append(EncodeParam(it.key()) + QLatin1Char('=') + EncodeParam(it.value()));
    }
    return pairs.join(QLatin1Char('&'));
}

// The parameters as the logs show them: keys with the length of their values. The client cannot
// judge a value (a password, a key, or the "sql" statement with the values it writes), so no value
// text reaches the log.
QString XBaseNetwork::LogParamText(const QMap<QString, QString>& params) const
{
    const QMap<QString, QString> defaults = GetDefaultParams();
    QStringList pairs;
    for (const QMap<QString, QString>* group : {&defaults, &params}) {
        for (auto it = group->constBegin(); it != group->constEnd(); ++it)
            pairs.append(it.key() + QStringLiteral("=<") + QString::number(it.value().size()) + QStringLiteral(" chars>"));
    }
    return pairs.join(QLatin1Char('&'));
}

QByteArray XBaseNetwork::FormBody(const QMap<QString, QString>& form) const { return AppendUrlParam(form).toUtf8(); }

bool XBaseNetwork::IsClientThread() const { return QThread::currentThread() == thread(); }

bool XBaseNetwork::PassGate(XInfo& info, bool duringLineTest) const
{
    if (isTestLink_ || (duringLineTest && isTesting_ && IsClientThread()))
        return true;
    info.SetIsFunResult(false);
    info.Append(TEXT_NOT_CONNECTED);
    return false;
}

QNetworkAccessManager* XBaseNetwork::GetNewworkAccessManager() const
{
    if (IsClientThread())
        return accessManager_;
    QThreadStorage<XThreadAccessManager*>& storage = ThreadAccessManagers();
    if (!storage.hasLocalData())
        storage.setLocalData(new XThreadAccessManager);
    XThreadAccessManager* own = storage.localData();
    if (!own->manager)
        own->Create();
    QNetworkConfiguration profile;
    {
        QMutexLocker locker(&mutex_);
        profile = profile_;
    }
    // The thread's manager takes the line the client chose, once per change of the choice.
    if (profile.isValid() && profile != own->profile) {
        own->manager->setConfiguration(profile);
        own->profile = profile;
    }
    return own->manager;
}

int XBaseNetwork::GetTimeout(XInfo& info, int defaultMsec)
{
    const QMap<QString, QVariant>& params = info.GetParamsMap();
    const auto it = params.constFind(QStringLiteral("timeout"));
    if (it == params.constEnd())
        return defaultMsec;
    bool ok = false;
    const int msec = it.value().toInt(&ok);
    return ok && msec >= 0 ? msec : defaultMsec;
}

bool XBaseNetwork::WaitForReply(QNetworkReply* reply, int msec)
{
    if (reply->isFinished())
        return true;
    QEventLoop loop;
    auto* timer = new XTimer(reply); // dies with the reply
    timer->setSingleShot(true);
    connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    connect(timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer->Start(msec);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    timer->stop();
    if (timer->GetIsTimeout() && !reply->isFinished()) {
        // The request is given up: abort it so that nothing of it arrives later.
        disconnect(reply, nullptr, nullptr, nullptr);
        reply->abort();
        reply->deleteLater();
        return false;
    }
    return true;
}

bool XBaseNetwork::CheckReplyError(QNetworkReply* reply, XInfo& info)
{
    const QVariantList failure = ReplyFailure(reply);
    if (failure.isEmpty())
        return true;
    info.SetIsFunResult(false);
    info.AppendList(failure);
    return false;
}

bool XBaseNetwork::DecodeReply(const QByteArray& body, QJsonDocument& document, QString& error)
{
    const QByteArray::FromBase64Result decoded = QByteArray::fromBase64Encoding(
        body.trimmed(), QByteArray::Base64Encoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        error = QStringLiteral("not Base64 text");
        return false;
    }
    QJsonParseError parseError;
    const QJsonDocument parsed = QJsonDocument::fromJson(*decoded, &parseError);
    if (parseError.error != QJsonParseError::NoError || parsed.isNull()) {
        error = parseError.errorString();
        return false;
    }
    document = parsed;
    return true;
}

// A parsed reply is a success only when the service says so with "result" true.
bool XBaseNetwork::CheckReplyResult(const QJsonDocument& document, XInfo& info)
{
    const QJsonObject object = document.object();
    if (object.value(QStringLiteral("result")).toBool()) {
        info.SetIsFunResult(true);
        return true;
    }
    info.SetIsFunResult(false);
    const QString message = object.value(QStringLiteral("msg")).toString();
    info.Append(message.isEmpty() ? QStringLiteral("云服务未完成请求") : message);
    return false;
}

bool XBaseNetwork::CheckDecodedReply(const QJsonDocument& document, XInfo& info)
{
    const auto it = info.GetParamsMap().constFind(QLatin1String(DECODED_REPLY_OPTION));
    if (it != info.GetParamsMap().constEnd() && it.value().toBool()) {
        info.SetIsFunResult(true);
        return true;
    }
    return CheckReplyResult(document, info);
}

// Waits for a request within `msec`; a time-out or a transport or HTTP error is reported in `info`.
bool XBaseNetwork::AwaitReply(QNetworkReply* reply, int msec, const char* call, XInfo& info)
{
    if (!WaitForReply(reply, msec)) {
        X_LOG_WARNING << QStringLiteral("XBaseNetwork::%1超时").arg(QLatin1String(call));
        info.SetIsFunResult(false);
        info.Append(TEXT_NETWORK_TIMEOUT);
        return false;
    }
    reply->deleteLater();
    return CheckReplyError(reply, info);
}

// Reads the reply's JSON document; a body that is not one is reported in `info` as `failureText`
// (a text or a language id) followed by the parser's error.
bool XBaseNetwork::ReadReply(QNetworkReply* reply, const QByteArray& body, QJsonDocument& document, XInfo& info,
                             const QVariant& failureText)
{
    QString error;
    if (DecodeReply(body, document, error))
        return true;
    X_LOG_WARNING << "解析json出现错误：" << error << reply->url().path();
    info.SetIsFunResult(false);
    info.AppendVar(failureText);
    info.Append(error);
    return false;
}

void XBaseNetwork::Get(const QString& path, const QMap<QString, QString>& params, QJsonDocument& reply, XInfo& info)
{
    if (!PassGate(info, true))
        return;
    const QString url = GetRootUrl() + path + QLatin1Char('?') + AppendUrlParam(params);
    X_LOG_DEBUG << "get请求：" << GetRootUrl() + path + QLatin1Char('?') + LogParamText(params);
    QNetworkReply* networkReply = GetNewworkAccessManager()->get(NewRequest(url));
    auto* body = new XReplyBody(networkReply);
    if (AwaitReply(networkReply, GetTimeout(info, DEFAULT_TIMEOUT), "Get", info)
        && ReadReply(networkReply, body->Take(), reply, info, TEXT_PARSE_ERROR))
        CheckDecodedReply(reply, info);
}

void XBaseNetwork::Get(const QString& path, QJsonDocument& reply, XInfo& info) { Get(path, {}, reply, info); }

void XBaseNetwork::Post(const QString& path, const QMap<QString, QString>& form, QJsonDocument& reply, XInfo& info)
{
    if (!PassGate(info))
        return;
    const QString url = GetRootUrl() + path;
    const QByteArray body = FormBody(form);
    X_LOG_DEBUG << "post请求：" << url << LogParamText(form);
    QNetworkRequest request = NewRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    QNetworkReply* networkReply = GetNewworkAccessManager()->post(request, body);
    auto* replyBody = new XReplyBody(networkReply);
    if (AwaitReply(networkReply, GetTimeout(info, DEFAULT_TIMEOUT), "Post", info)
        && ReadReply(networkReply, replyBody->Take(), reply, info, TEXT_PARSE_ERROR))
        CheckDecodedReply(reply, info);
}

void XBaseNetwork::Post(const QString& path, QJsonDocument& reply, XInfo& info) { Post(path, {}, reply, info); }

void XBaseNetwork::PostByAsyn(const QString& path, const QMap<QString, QString>& form,
                              std::function<void(const QJsonDocument&)> callback, int msec)
{
    if (!isTestLink_) {
        X_LOG_INFO << "网络未链接";
        return;
    }
    if (!IsClientThread()) {
        // The request and its reply live on the client's thread, which answers; the caller does not wait.
        QMetaObject::invokeMethod(
            this, [this, path, form, callback, msec] { PostByAsyn(path, form, callback, msec); },
            Qt::QueuedConnection);
        return;
    }
    const QString url = GetRootUrl() + path;
    const QByteArray body = FormBody(form);
    X_LOG_DEBUG << "post请求：" << url << LogParamText(form) << "XBaseNetwork::PostByAsyn，线程ID" << QThread::currentThreadId();
    QNetworkRequest request = NewRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
    QNetworkReply* reply = accessManager_->post(request, body);
    auto* replyBody = new XReplyBody(reply);
    auto* timer = new XTimer(reply); // dies with the reply
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::finished, this, [reply, replyBody, timer, callback] {
        X_LOG_DEBUG << "XBaseNetwork::finished，线程ID" << QThread::currentThreadId();
        reply->deleteLater();
        timer->stop();
        QJsonDocument document;
        QString error;
        QVariantList failure;
        if (timer->GetIsTimeout()) {
            X_LOG_WARNING << "XBaseNetwork::PostByAsyn超时";
            document = FailureDocument(XLanguage::Tr(TEXT_NETWORK_TIMEOUT));
        } else if (!(failure = ReplyFailure(reply)).isEmpty()) {
            document = FailureDocument(MessageText(failure));
        } else if (!DecodeReply(replyBody->Take(), document, error)) {
            X_LOG_WARNING << "解析json出现错误：" << error;
            document = FailureDocument(error);
        }
        if (callback)
            callback(document);
    });
    timer->Start(msec);
}

void XBaseNetwork::Upload(const QString& path, const QMap<QString, QString>& fields, const QString& filePath,
                          XInfo& info)
{
    if (!PassGate(info))
        return;
    const QString url = GetRootUrl() + path;
    QList<QPair<QString, QString>> allFields;
    const QMap<QString, QString> defaults = GetDefaultParams();
    for (const QMap<QString, QString>* group : {&defaults, &fields}) {
        for (auto it = group->constBegin(); it != group->constEnd(); ++it)
            allFields.append(qMakePair(it.key(), it.value()));
    }
    std::stable_sort(allFields.begin(), allFields.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    X_LOG_DEBUG << "upload请求:" << url << "文件:" << filePath << "参数:" << LogParamText(fields);

    auto file = std::make_unique<QFile>(filePath);
    if (!file->open(QIODevice::ReadOnly)) {
        info.Append(TEXT_OPEN_FAILED);
        info.Append(QStringLiteral(":") + filePath);
        info.SetIsFunResult(false);
        return;
    }
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType); // handed to the reply below
    QHttpPart filePart;
    filePart.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    filePart.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"file\"; filename=\"%1\"")
                           .arg(QuoteHeaderValue(QFileInfo(filePath).absoluteFilePath())));
    filePart.setBodyDevice(file.get());
    file.release()->setParent(multiPart);
    multiPart->append(filePart);
    for (const auto& field : allFields) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("text/plain"));
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(QuoteHeaderValue(field.first)));
        part.setBody(field.second.toUtf8());
        multiPart->append(part);
    }
    QNetworkReply* reply = GetNewworkAccessManager()->post(NewRequest(url), multiPart);
    multiPart->setParent(reply);
    auto* body = new XReplyBody(reply);
    QJsonDocument document;
    if (!AwaitReply(reply, UPLOAD_TIMEOUT, "Upload", info)
        || !ReadReply(reply, body->Take(), document, info, int(TEXT_JSON_ERROR)))
        return;
    const QJsonObject object = document.object();
    info.Append(object.value(QStringLiteral("msg")).toString() + QLatin1Char(':') + QFileInfo(filePath).fileName());
    info.SetIsFunResult(object.value(QStringLiteral("result")).toBool());
}

void XBaseNetwork::Download(const QString& path, const QMap<QString, QString>& params, const QString& folder,
                            XInfo& info)
{
    if (!PassGate(info))
        return;
    const QString url = GetRootUrl() + path + QLatin1Char('?') + AppendUrlParam(params);
    X_LOG_DEBUG << "download请求:" << GetRootUrl() + path + QLatin1Char('?') + LogParamText(params);
    QNetworkReply* reply = GetNewworkAccessManager()->get(NewRequest(url));
    LimitReadBuffer(reply); // the rest waits in the line until the file has taken what the reply holds
    connect(reply, &QNetworkReply::downloadProgress, this, &XBaseNetwork::OnDownloadProgress);
    QSaveFile file; // the old file is replaced only by the commit of a whole download
    {
        QObject writer; // the connections that stream into the file end with it
        connect(reply, &QNetworkReply::metaDataChanged, &writer, [&] {
            const QVariantList failure = OpenDownloadFile(reply, folder, file);
            if (!failure.isEmpty())
                FailReply(reply, failure);
        });
        connect(reply, &QNetworkReply::readyRead, &writer, [&] {
            const QVariantList failure = WriteDownload(reply, file);
            if (!failure.isEmpty())
                FailReply(reply, failure);
        });
        if (!AwaitReply(reply, GetTimeout(info, DOWNLOAD_TIMEOUT), "Download", info))
            return; // the unfinished file is discarded with `file`
    }
    QVariantList failure = OpenDownloadFile(reply, folder, file); // a reply that ended with its header
    if (failure.isEmpty())
        failure = WriteDownload(reply, file);
    QString why;
    if (failure.isEmpty() && !XFileTool::Commit(file, &why)) {
        X_LOG_WARNING << "下载文件写入失败：" << file.fileName() << why;
        failure = {int(TEXT_OPEN_FAILED), QStringLiteral(":") + file.fileName()};
    }
    info.AppendList(failure);
    info.SetIsFunResult(failure.isEmpty());
}

void XBaseNetwork::Download(const QString& path, const QString& folder, XInfo& info)
{
    Download(path, {}, folder, info);
}

// Opens the file of a download once its header is in, unless it is open already: only for a 2xx
// answer, under the name the service gives in Content-Disposition (the text after its 20
// characters of disposition text). Only the base name is used, so a reply cannot place a file
// outside the folder. Returns the reason of a failure, or nothing.
QVariantList XBaseNetwork::OpenDownloadFile(QNetworkReply* reply, const QString& folder, QSaveFile& file)
{
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (file.isOpen() || !status.isValid())
        return {};
    if (status.toInt() < 200 || status.toInt() >= 300)
        return {QStringLiteral("网络请求出现错误：") + ReplyErrorText(reply)};
    QString name = QString::fromUtf8(reply->rawHeader("Content-Disposition")).mid(20).trimmed();
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    name = name.mid(std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\'))) + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
        X_LOG_WARNING << "下载文件名无效：" << reply->rawHeader("Content-Disposition");
        return {QStringLiteral("下载文件名无效")};
    }
    QDir dir(folder);
    dir.mkpath(QStringLiteral("."));
    file.setFileName(dir.absoluteFilePath(name));
    if (!file.open(QIODevice::WriteOnly)) {
        X_LOG_WARNING << "下载文件写入失败：" << file.fileName() << file.errorString();
        return {int(TEXT_OPEN_FAILED), QStringLiteral(":") + file.fileName()};
    }
    return {};
}

// Moves what the reply holds into the download's file. Returns the reason of a failure, or nothing.
QVariantList XBaseNetwork::WriteDownload(QNetworkReply* reply, QSaveFile& file)
{
    if (!file.isOpen())
        return {}; // data ahead of the header stays in the (bounded) read buffer
    const QByteArray data = reply->readAll();
    if (file.write(data) == data.size())
        return {};
    X_LOG_WARNING << "下载文件写入失败：" << file.fileName() << file.errorString();
    return {int(TEXT_OPEN_FAILED), QStringLiteral(":") + file.fileName()};
}

void XBaseNetwork::OnDownloadProgress(qint64 received, qint64 total)
{
    if (received < 0 || total <= 0)
        emit SendDownloadProgress(0);
    else
        emit SendDownloadProgress(int(received * 100 / total));
}

bool XBaseNetwork::TestLine()
{
    isTesting_ = true;
    QJsonDocument document;
    XInfo info;
    Get(GetTestUrl(), document, info);
    const QJsonObject object = document.object();
    const bool passed = info.GetIsFunResult() && object.value(QStringLiteral("result")).toBool()
        && object.value(QStringLiteral("msg")).toString() == QLatin1String("qavmc_service");
    if (!passed)
        X_LOG_INFO << "发送测试请求返回错误信息：" << document.toJson(QJsonDocument::Compact);
    isTesting_ = false;
    return passed;
}

} // namespace qav::core
