// The HTTP side of the stand-in cloud service.
#include "x_test_cloud_handler.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSslSocket>
#include <QTimer>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QUrl>
#include <sqlite3.h>
#include <atomic>

namespace qav::test {

namespace {

// Qt finds database connections by a name that is global to the process, and adding one under a
// name in use replaces the earlier connection. Counting up gives each handler its own name,
// qav_test_cloud_1, then qav_test_cloud_2, and being atomic it does so even when handlers are
// constructed on different threads.
std::atomic<int> connectionCounter{0};

QString DecodeFormText(QByteArray text)
{
    // The plus signs are turned into spaces before the percent decoding, so that an escaped plus
    // survives: "a+b%2Bc" becomes "a b+c". In the other order it would come out as "a b c".
    text.replace('+', ' ');
    return QUrl::fromPercentEncoding(text);
}

// Splits on the raw text and decodes afterwards, so an escaped "&" or "=" stays part of its value.
// Order and repeated names are kept. "a=1&&b" gives (a, "1") and (b, null string): the empty item
// is dropped, and a name without "=" still counts as sent.
QList<QPair<QString, QString>> DecodePairs(const QByteArray& text)
{
    QList<QPair<QString, QString>> pairs;
    for (const QByteArray& item : text.split('&')) {
        if (item.isEmpty())
            continue;
        // Only the first "=" separates, so Base64 padding remains in the value: "sql=YQ==" yields
        // the value "YQ==".
        const int equals = item.indexOf('=');
        if (equals < 0)
            pairs.append(qMakePair(DecodeFormText(item), QString()));
        else
            pairs.append(qMakePair(DecodeFormText(item.left(equals)), DecodeFormText(item.mid(equals + 1))));
    }
    return pairs;
}

// The value of a header parameter such as name="file" or boundary=xyz.
QByteArray HeaderParam(const QByteArray& header, const QByteArray& name)
{
    const int at = header.indexOf(name + '=');
    if (at < 0)
        return QByteArray();
    QByteArray rest = header.mid(at + name.size() + 1);
    // A quoted value runs to its closing quote and may contain semicolons; a backslash makes the
    // next character literal, so "a\"b" is read as a"b. An unquoted value ends at the next
    // semicolon or at the end of the header.
    if (rest.startsWith('"')) {
        QByteArray value;
        for (int i = 1; i < rest.size() && rest.at(i) != '"'; ++i)
            value.append(rest.at(i) == '\\' && i + 1 < rest.size() ? rest.at(++i) : rest.at(i));
        return value;
    }
    const int end = rest.indexOf(';');
    return (end < 0 ? rest : rest.left(end)).trimmed();
}

// Walks from boundary to boundary and sorts the parts into the request: a part with a file name
// fills fileName and fileData, any other becomes a form field. There is room for one file only, so
// the last file part wins. The body must be complete, which OnReadyRead ensures before calling.
void ParseMultipart(XCloudRequest& request)
{
    const QByteArray boundary = "--" + HeaderParam(request.headers.value("content-type"), "boundary");
    int position = request.body.indexOf(boundary);
    while (position >= 0) {
        const int start = position + boundary.size() + 2; // past the boundary and its CRLF
        // The CRLF in front of the next boundary belongs to the delimiter, not to the part, so
        // searching for both together keeps it out of the content, while line breaks within a file
        // are preserved. After the closing boundary nothing more is found and the loop ends.
        const int next = request.body.indexOf("\r\n" + boundary, start);
        if (next < 0)
            break;
        const QByteArray part = request.body.mid(start, next - start);
        // Without a blank line split is -1: left(-1) then returns the whole part as headers, and
        // the content is set empty explicitly, because mid(split + 4) would start at byte 3.
        const int split = part.indexOf("\r\n\r\n");
        const QByteArray headers = part.left(split);
        const QByteArray content = split < 0 ? QByteArray() : part.mid(split + 4);
        QByteArray disposition;
        // Splitting at the line feed leaves a carriage return on each line, which trimmed()
        // removes. The lower-cased copy serves only the comparison; the line kept has its original
        // case, since it carries the field and file names.
        for (const QByteArray& line : headers.split('\n')) {
            if (line.trimmed().toLower().startsWith("content-disposition:"))
                disposition = line.trimmed();
        }
        const QString name = QString::fromUtf8(HeaderParam(disposition, "name"));
        if (disposition.contains("filename=")) {
            request.fileName = QString::fromUtf8(HeaderParam(disposition, "filename"));
            request.fileData = content;
        } else {
            request.form.append(qMakePair(name, QString::fromUtf8(content)));
        }
        // next points at the CRLF, so two bytes further is the boundary itself, where the
        // following round expects position to be.
        position = next + 2;
    }
}

// String literals of the service's dialect escape with backslashes; SQLite knows only doubled
// quotes. Rewrites every literal so that SQLite reads the same characters.
QString MySqlLiteralsToSqlite(const QString& sql)
{
    // One pass with a single state, inside or outside a literal. Text outside is copied unchanged;
    // inside, 'it\'s' becomes 'it''s' and 'C:\\dir' becomes 'C:\dir'.
    QString out;
    out.reserve(sql.size());
    bool inString = false;
    for (int i = 0; i < sql.size(); ++i) {
        const QChar c = sql.at(i);
        if (!inString) {
            out.append(c);
            inString = c == QLatin1Char('\'');
            continue;
        }
        // The escaped character is consumed together with its backslash, so that an escaped quote
        // is never taken for the end of the literal. A backslash that is the very last character
        // has no partner and is copied as it is.
        if (c == QLatin1Char('\\') && i + 1 < sql.size()) {
            const QChar next = sql.at(++i);
            switch (next.unicode()) {
            case 'n': out.append(QLatin1Char('\n')); break;
            case 'r': out.append(QLatin1Char('\r')); break;
            case 't': out.append(QLatin1Char('\t')); break;
            case '0': out.append(QChar(0)); break;
            case 'Z': out.append(QChar(26)); break;
            case '\'': out.append(QStringLiteral("''")); break;
            // MySQL keeps the backslash of these two, because they are escapes for a LIKE pattern
            // and not for the literal. Dropping it would turn an escaped percent sign into a
            // wildcard.
            case '%': case '_': out.append(QLatin1Char('\\')); out.append(next); break;
            default: out.append(next); break;
            }
            continue;
        }
        if (c == QLatin1Char('\'')) {
            // A doubled quote is already in SQLite's form. Both are taken at once, otherwise the
            // first would end the literal and the rest of it would be copied without its escapes
            // being rewritten.
            if (i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('\'')) {
                out.append(QStringLiteral("''"));
                ++i;
                continue;
            }
            inString = false;
        }
        out.append(c);
    }
    return out;
}

// The service's joined DELETE names the alias to delete from; SQLite picks the rows by id instead.
QString MySqlDeleteToSqlite(const QString& sql)
{
    // The pattern is anchored at the start and needs the alias to be "entity"; any other statement
    // passes through unchanged. "DELETE entity FROM unit AS entity WHERE entity.id = 5" becomes
    // "DELETE FROM unit WHERE id IN (SELECT entity.id FROM unit AS entity WHERE entity.id = 5)".
    // Joins after the alias end up in the inner SELECT, where SQLite accepts them; the table needs
    // an id column.
    static const QRegularExpression joinedDelete(QStringLiteral("^\\s*DELETE\\s+entity\\s+FROM\\s+(\\w+)\\s+AS\\s+entity\\s"),
                                                 QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = joinedDelete.match(sql);
    if (!match.hasMatch())
        return sql;
    const QString table = match.captured(1);
    return QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE id IN (SELECT entity.id FROM ") + table
        + QStringLiteral(" AS entity ") + sql.mid(match.capturedEnd()) + QStringLiteral(")");
}

// The literals come first; this leaves everything outside them as it was, so the head of a joined
// DELETE is still recognised afterwards. Statements of requests go through here, those given to
// Exec do not.
QString ToSqlite(const QString& sql) { return MySqlDeleteToSqlite(MySqlLiteralsToSqlite(sql)); }

// MySQL's CONCAT: the texts of all arguments joined, NULL when any argument is NULL.
void SqliteConcat(sqlite3_context* context, int count, sqlite3_value** values)
{
    QByteArray text;
    for (int i = 0; i < count; ++i) {
        // One NULL settles the result, so the texts joined so far are dropped: CONCAT('a', 1) is
        // 'a1', but CONCAT('a', NULL) is NULL.
        if (sqlite3_value_type(values[i]) == SQLITE_NULL) {
            sqlite3_result_null(context);
            return;
        }
        text.append(reinterpret_cast<const char*>(sqlite3_value_text(values[i])), sqlite3_value_bytes(values[i]));
    }
    // SQLITE_TRANSIENT makes SQLite take its own copy before the call returns; the byte array is
    // destroyed at the end of this function.
    sqlite3_result_text(context, text.constData(), text.size(), SQLITE_TRANSIENT);
}

// Turns a database value into its JSON form. NULL is tested first so that it arrives as JSON null
// and not as an empty text or a zero. JSON has no binary type, therefore blobs travel as Base64
// text.
QJsonValue ToJson(const QVariant& value)
{
    if (value.isNull())
        return QJsonValue(QJsonValue::Null);
    if (value.type() == QVariant::ByteArray)
        return QString::fromLatin1(value.toByteArray().toBase64());
    return QJsonValue::fromVariant(value);
}

// The one shape of every refusal: "result" false with the reason in "msg". It says nothing about
// the HTTP status, which the caller picks: a failed SQL statement is answered with 200, an unknown
// path with 404.
QJsonObject Failure(const QString& message)
{
    return QJsonObject{{QStringLiteral("result"), false}, {QStringLiteral("msg"), message}};
}

// Covers the statuses this handler sends. Another status still gives a well-formed status line,
// with the neutral word of the default case; add a case when a new status is introduced.
QByteArray ReasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

// Only registers the connection and the database path; nothing is opened and no port is taken
// until Open. The settings are shared with whoever holds the other pointer, so they are read and
// changed only under their mutex here.
XTestCloudHandler::XTestCloudHandler(std::shared_ptr<XCloudSettings> settings, const QString& databasePath,
                                     const QString& uploadFolder)
    : settings_(std::move(settings))
    , connectionName_(QStringLiteral("qav_test_cloud_%1").arg(++connectionCounter))
    , uploadFolder_(uploadFolder)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName_);
    db.setDatabaseName(databasePath);
}

XTestCloudHandler::~XTestCloudHandler()
{
    // Listening ends first, so that no new client arrives while the database is being taken down.
    close();
    {
        // The inner block makes this handle go out of scope before removeDatabase, which would
        // otherwise warn that the connection is still in use. Passing false looks the connection
        // up without opening it just to close it again.
        QSqlDatabase db = QSqlDatabase::database(connectionName_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connectionName_);
}

// Prepares everything a request may need and starts listening last, so the first client already
// finds the certificate, the database and CONCAT in place. Returns false at the first step that
// fails, with the reason in why, which may be null.
bool XTestCloudHandler::Open(bool tls, QString* why)
{
    tls_ = tls;
    if (tls) {
        QFile certificateFile(XTestCloudServer::GetCertificatePath());
        QFile keyFile(XTestCloudServer::GetPrivateKeyPath());
        if (!certificateFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly)) {
            if (why)
                *why = QStringLiteral("certificate fixture missing");
            return false;
        }
        certificate_ = QSslCertificate(certificateFile.readAll(), QSsl::Pem);
        key_ = QSslKey(keyFile.readAll(), QSsl::Rsa, QSsl::Pem);
    }
    // Looking the connection up by name also opens it when it is still closed, so isOpen tells
    // here whether the database file could be opened.
    QSqlDatabase db = QSqlDatabase::database(connectionName_);
    if (!db.isOpen()) {
        if (why)
            *why = db.lastError().text();
        return false;
    }
    const QVariant handle = db.driver()->handle();
    // The driver hands out its native handle inside a QVariant. The type name is compared before
    // the cast, since reading another type as a sqlite3 pointer would be undefined; with any other
    // handle CONCAT is simply not registered.
    sqlite3* connection = qstrcmp(handle.typeName(), "sqlite3*") == 0 ? *static_cast<sqlite3* const*>(handle.constData()) : nullptr;
    // The -1 accepts any number of arguments, as MySQL's CONCAT takes them. The function belongs
    // to this open connection and not to the database file, so it has to be registered again for
    // every new connection.
    if (connection)
        sqlite3_create_function(connection, "CONCAT", -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                SqliteConcat, nullptr, nullptr);
    if (!listen(QHostAddress::LocalHost, 0)) {
        if (why)
            *why = errorString();
        return false;
    }
    return true;
}

// Runs a statement on the connection that requests use too, so a test can prepare rows for them or
// see what they wrote. The text is executed as given, without ToSqlite, and must therefore be in
// SQLite's dialect. Rows are appended to what the list already holds; both pointers may be null.
// Qt ties a connection to the thread that created it, so the caller must be on that thread.
bool XTestCloudHandler::Exec(const QString& sql, QList<QVariantList>* rows, QString* error)
{
    QSqlQuery query(QSqlDatabase::database(connectionName_));
    if (!query.exec(sql)) {
        if (error)
            *error = query.lastError().text();
        return false;
    }
    while (rows && query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(query.value(i));
        rows->append(row);
    }
    return true;
}

// Replaces QTcpServer's own handling so that the socket can be an encrypted one. Sockets are
// children of the handler, but normally go earlier, by deleteLater when they disconnect; without
// that they would pile up until the handler is destroyed.
void XTestCloudHandler::incomingConnection(qintptr descriptor)
{
    QTcpSocket* socket = nullptr;
    if (tls_) {
        auto* sslSocket = new QSslSocket(this);
        sslSocket->setLocalCertificate(certificate_);
        sslSocket->setPrivateKey(key_);
        socket = sslSocket;
    } else {
        socket = new QTcpSocket(this);
    }
    // When the descriptor cannot be adopted, no signal is connected yet that would ever delete the
    // socket, so it is deleted here.
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        return;
    }
    // A request may arrive in several pieces, so each connection gathers its own. The buffer is
    // owned by the lambda below and lives as long as that connection of the signal.
    auto buffer = std::make_shared<QByteArray>();
    connect(socket, &QTcpSocket::readyRead, this, [this, socket, buffer] { OnReadyRead(socket, *buffer); });
    connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    if (tls_) {
        auto* sslSocket = static_cast<QSslSocket*>(socket);
        // A client that refuses the certificate just drops the connection.
        connect(sslSocket, qOverload<const QList<QSslError>&>(&QSslSocket::sslErrors), sslSocket,
                [sslSocket] { sslSocket->abort(); });
        // The handshake needs the adopted descriptor as well as the certificate and key set above.
        // After it, readyRead delivers decrypted bytes, so OnReadyRead is the same with and
        // without TLS.
        sslSocket->startServerEncryption();
    }
}

// Called for every piece that arrives, and returns without effect until the header and the whole
// body are there. Then it parses the request once and passes it to Dispatch, which decides how it
// is answered.
void XTestCloudHandler::OnReadyRead(QTcpSocket* socket, QByteArray& buffer)
{
    buffer.append(socket->readAll());
    const int headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    XCloudRequest request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    for (int i = 1; i < lines.size(); ++i) {
        const int colon = lines.at(i).indexOf(':');
        if (colon > 0)
            request.headers.insert(QString::fromLatin1(lines.at(i).left(colon).trimmed().toLower()),
                                   lines.at(i).mid(colon + 1).trimmed());
    }
    const int length = request.headers.value(QStringLiteral("content-length")).toInt();
    // With a header of 120 bytes and a length of 30, 120 + 4 + 30 = 154 bytes must be there. A
    // missing Content-Length reads as 0, so a GET is complete at its blank line.
    if (buffer.size() < headerEnd + 4 + length)
        return;
    request.body = buffer.mid(headerEnd + 4, length);
    buffer.clear();
    // One request per connection: whatever the client sends afterwards is not parsed. The buffer
    // must not be used beyond this point, because the lambda that owns it goes with the signal's
    // connection.
    disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

    request.method = QString::fromLatin1(requestLine.value(0));
    const QByteArray target = requestLine.value(1);
    request.target = target;
    // The target is cut at the question mark before it is decoded, so an escaped "%3F" remains
    // part of the path. The raw form stays available in request.target.
    const int question = target.indexOf('?');
    request.path = QUrl::fromPercentEncoding(question < 0 ? target : target.left(question));
    if (question >= 0)
        request.query = DecodePairs(target.mid(question + 1));
    const QByteArray contentType = request.headers.value(QStringLiteral("content-type"));
    if (contentType.startsWith("multipart/form-data"))
        ParseMultipart(request);
    else if (contentType.startsWith("application/x-www-form-urlencoded"))
        request.form = DecodePairs(request.body);
    // A GET carries its form in the query part.
    const QString sql = request.method == QLatin1String("GET") ? request.QueryValue(QStringLiteral("sql"))
                                                               : request.Field(QStringLiteral("sql"));
    // The statement comes in the URL alphabet of Base64 ("-" and "_"). Decoding is strict: a
    // foreign character such as "+" makes it fail instead of being skipped, request.sql is not
    // set, and AnswerSql answers that the field is missing.
    if (!sql.isEmpty()) {
        const auto decoded = QByteArray::fromBase64Encoding(
            sql.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
        if (decoded)
            request.sql = QString::fromUtf8(*decoded);
    }
    Dispatch(socket, request);
}

// Files the request, then lets the mode decide its fate. The filing comes first, so a test also
// sees requests that were refused, left unanswered or failed.
void XTestCloudHandler::Dispatch(QTcpSocket* socket, XCloudRequest request)
{
    XCloudMode mode;
    int delayMs;
    {
        // The lock covers only the copying of mode and delay. It must be released before the
        // switch, because Answer and Stream lock the same mutex themselves.
        QMutexLocker locker(&settings_->mutex);
        settings_->requests.append(request);
        // An entry for the path replaces the general mode and delay together: with (Slow, 200) for
        // one path and Normal in general, only that path waits 200 ms.
        const auto pathMode = settings_->pathModes.constFind(request.path);
        mode = pathMode != settings_->pathModes.constEnd() ? pathMode->first : settings_->mode;
        delayMs = pathMode != settings_->pathModes.constEnd() ? pathMode->second : settings_->delayMs;
    }
    switch (mode) {
    case XCloudMode::Normal: Answer(socket, request); break;
    case XCloudMode::Refuse: socket->abort(); break;
    case XCloudMode::Fail: SendJson(socket, 500, Failure(QStringLiteral("Internal Server Error"))); break;
    // The socket stays open and silent, so the client runs into its own timeout; the socket is
    // freed once the client disconnects.
    case XCloudMode::NoAnswer: break;
    case XCloudMode::Slow: {
        // The client may give up during the delay, and its socket is then deleted. The guarded
        // pointer becomes null in that case, where a plain one would dangle. The request is
        // captured by value since this call has long returned by then.
        QPointer<QTcpSocket> guard(socket);
        QTimer::singleShot(delayMs, this, [this, guard, request] {
            if (guard && guard->state() == QAbstractSocket::ConnectedState)
                Answer(guard, request);
        });
        break;
    }
    // The Base64 is intact and only the JSON within is cut off, so the client's JSON parsing is
    // what fails. The next mode sends plain HTML, which is not even Base64.
    case XCloudMode::Malformed: Send(socket, 200, QByteArray("{\"result\": tru").toBase64()); break;
    case XCloudMode::NotJson: Send(socket, 200, "<html><body>Service unavailable</body></html>"); break;
    case XCloudMode::ResultFalse:
        SendJson(socket, 200, Failure(QStringLiteral("stand-in refused the request")));
        break;
    // Endless has no stated length and keeps the delay between its blocks; Huge announces a length
    // and sends as fast as the client reads.
    case XCloudMode::Endless: Stream(socket, request, true, delayMs); break;
    case XCloudMode::Huge: Stream(socket, request, false, 0); break;
    case XCloudMode::Redirect: Redirect(socket); break;
    }
}

namespace {
// What the account's and the offer's services answer for an account without coins, experience,
// grades or join applications, for requests they accept, and an offer without adverts or
// resources; a test gives other values with SetReply.
const QMap<QString, QJsonObject>& AccountReplies()
{
    // Built on first use and never changed afterwards, so it needs no lock. Answer consults it
    // only after the settings, which is why a test's own reply for the same path wins.
    static const QMap<QString, QJsonObject> replies{
        {QStringLiteral("/client_c/currency/getAll"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("xcbCount"), 0},
                     {QStringLiteral("ltbCount"), 0}, {QStringLiteral("jyCount"), 0}}},
        {QStringLiteral("/client_c/currency/saveJy"), QJsonObject{{QStringLiteral("result"), true}}},
        {QStringLiteral("/client_c/currency/getXcbCount"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("count"), 0}}},
        // The account's own services accept what they are sent.
        {QStringLiteral("/client_c/login/sendVeriCode"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("验证码已发送")}}},
        {QStringLiteral("/client_c/user/updateNameAndLoginNameAndPhone"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("修改成功")}}},
        {QStringLiteral("/client_c/questions/submit"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("感谢您的反馈")}}},
        {QStringLiteral("/client_c/experienceGrade/getAll"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("list"), QJsonArray()}}},
        {QStringLiteral("/client_c/applyToEnterprise/getApplyCount"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("count"), 0}}},
        // No newer program: start-up goes on.
        {QStringLiteral("/client_c/update/getIsUpdate"),
         QJsonObject{{QStringLiteral("isUpdate"), false}, {QStringLiteral("info"), QString()},
                     {QStringLiteral("isToNext"), false}}},
        // An offer without adverts or resources; viewing an advert credits nothing, an exchange and
        // the base data carry no data, and a confirmed exchange leaves no profile coins.
        {QStringLiteral("/client_c/advert/getAdvertClassify"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("list"), QJsonArray()}}},
        {QStringLiteral("/client_c/advert/getAdvert"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QString()}, {QStringLiteral("list"), QJsonArray()}}},
        {QStringLiteral("/client_c/currency/userViewAds"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QString()}, {QStringLiteral("ltb"), 0}}},
        {QStringLiteral("/client_c/resources/getResourcesClassify"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("list"), QJsonArray()}}},
        {QStringLiteral("/client_c/resources/getResources"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QString()}, {QStringLiteral("list"), QJsonArray()}}},
        {QStringLiteral("/client_c/resources/downloadResources"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QString()},
                     {QStringLiteral("exchangeId"), QStringLiteral("stand-in-exchange")}}},
        {QStringLiteral("/client_c/resources/resourcesSaveState"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("isXcb"), true}, {QStringLiteral("count"), 0}}},
        {QStringLiteral("/client_c/resources/localBaseDataInit"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QString()}}},
    };
    return replies;
}

// What the sign-in services answer for the stand-in's one account: a login by name and password
// (or code) and by phone and code succeed (the code is sent by the account's replies), a join
// request is filed, the first-login password is changed; the account has joined no enterprise and holds no service-centre login.
const QMap<QString, QJsonObject>& LoginReplies()
{
    // Consulted after the account's replies, so a path listed in both tables would be answered
    // from there.
    static const QMap<QString, QJsonObject> replies{
        {QStringLiteral("/client_c/login/loginByNetwork"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("登录成功")},
                     {QStringLiteral("usersId"), QStringLiteral("0f6c2b1e-7a4d-4e59-9a51-3c1d2e4f5a60")},
                     {QStringLiteral("serverKey"), QStringLiteral("stand-in-server-key")},
                     {QStringLiteral("phone"), QStringLiteral("13800000000")},
                     {QStringLiteral("loginName"), QStringLiteral("standin")}}},
        {QStringLiteral("/client_c/login/login"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("登录成功")},
                     {QStringLiteral("serverKey"), QStringLiteral("stand-in-server-key")}}},
        {QStringLiteral("/client_c/login/getIsLogin"), QJsonObject{{QStringLiteral("result"), false}}},
        {QStringLiteral("/client_c/login/joinEnterprise"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("申请已提交")}}},
        {QStringLiteral("/client_c/applyToEnterprise/getJoinEnterpriseIdList"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("list"), QJsonArray()}}},
        {QStringLiteral("/client_c/user/updatePasswordByFirstLogin"),
         QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("密码已修改")}}},
    };
    return replies;
}

// The list services that answer with a JSON array, empty unless a test gives one with SetReplyArray.
bool IsArrayPath(const QString& path)
{
    // These paths need a list of their own because their reply is a bare JSON array, which the
    // QJsonObject tables above cannot hold.
    return path == QLatin1String("/client_c/help/getAllHelp") || path == QLatin1String("/client_c/news/getAllNews")
        || path == QLatin1String("/client_c/update/getUpdateFileIdList");
}
} // namespace

// Finds the reply for a request in a fixed order. The settings come first: the link test, then
// arrays, objects, keyed downloads and plain downloads a test has set. Then come the built-in
// services: SQL, pictures, uploads and the fixed tables. A path nobody knows gets 404.
void XTestCloudHandler::Answer(QTcpSocket* socket, const XCloudRequest& request)
{
    QJsonObject reply;
    bool found = false;
    QPair<QString, QByteArray> download;
    bool isDownload = false;
    QJsonArray array;
    bool isArray = false;
    bool missing = false;
    {
        // What the settings hold is copied out under the lock and sent after it is released.
        // AnswerImages, called further down, locks the same mutex, so it has to stay outside this
        // block.
        QMutexLocker locker(&settings_->mutex);
        if (request.path == QLatin1String("/client_c/login/linkTest")) {
            reply = settings_->linkTestReply;
            found = true;
        } else if (settings_->arrayReplies.contains(request.path)) {
            array = settings_->arrayReplies.value(request.path);
            isArray = true;
        } else if (settings_->replies.contains(request.path)) {
            reply = settings_->replies.value(request.path);
            found = true;
        } else if (settings_->keyedDownloads.contains(request.path)) {
            const auto& entry = settings_->keyedDownloads.value(request.path);
            // The key is looked for in the query first and in the form when the query has none, so
            // one entry serves both GET and POST.
            const QString value = request.QueryValue(entry.first).isEmpty() ? request.Field(entry.first)
                                                                            : request.QueryValue(entry.first);
            if (entry.second.contains(value)) {
                download = entry.second.value(value);
                isDownload = true;
            } else {
                // The path is known but holds no file for this key: that is a 404 of its own and
                // does not fall through to the services below.
                missing = true;
            }
        } else if (settings_->downloads.contains(request.path)) {
            download = settings_->downloads.value(request.path);
            isDownload = true;
        }
    }
    if (isArray) {
        Send(socket, 200, QJsonDocument(array).toJson(QJsonDocument::Compact).toBase64(),
             {{"Content-Type", "text/plain; charset=utf-8"}});
        return;
    }
    if (missing) {
        SendJson(socket, 404, Failure(QStringLiteral("not found")));
        return;
    }
    if (isDownload) {
        Send(socket, 200, download.second,
             {{"Content-Type", "application/octet-stream"},
              {"Content-Disposition", "attachment;filename=" + download.first.toUtf8()}});
        return;
    }
    if (!found) {
        if (request.path == QLatin1String("/client/getListValue") || request.path == QLatin1String("/client/getSummary")
            || request.path == QLatin1String("/client/executeUpdate")) {
            reply = AnswerSql(request);
        } else if (request.path == QLatin1String("/client/getImage")) {
            reply = AnswerImages(request);
        } else if (!request.fileName.isNull()) {
            // An upload is recognised by the file it carries and not by its path, so any path not
            // claimed above accepts one.
            reply = AnswerUpload(request);
        } else if (AccountReplies().contains(request.path)) {
            reply = AccountReplies().value(request.path);
        } else if (LoginReplies().contains(request.path)) {
            reply = LoginReplies().value(request.path);
        } else if (IsArrayPath(request.path)) {
            Send(socket, 200, QByteArray("[]").toBase64(), {{"Content-Type", "text/plain; charset=utf-8"}});
            return;
        } else {
            SendJson(socket, 404, Failure(QStringLiteral("not found")));
            return;
        }
    }
    SendJson(socket, 200, reply);
}

// Carries out the decoded statement on the handler's database and shapes the result by path:
// executeUpdate gives a count, getSummary one value, getListValue the rows. A database error
// becomes a refusal with SQLite's text, still under status 200.
QJsonObject XTestCloudHandler::AnswerSql(const XCloudRequest& request)
{
    if (request.sql.isEmpty())
        return Failure(QStringLiteral("the form has no Base64 \"sql\" field"));
    QSqlDatabase db = QSqlDatabase::database(connectionName_);
    if (request.path == QLatin1String("/client/executeUpdate")) {
        // A batch is a run of statements, each followed by ";sep;", carried out all or nothing.
        db.transaction();
        qint64 affected = 0;
        // Since the separator follows every statement, "A;sep;B;sep;" splits into A, B and an
        // empty rest, which is skipped.
        for (const QString& statement : request.sql.split(QStringLiteral(";sep;"))) {
            if (statement.trimmed().isEmpty())
                continue;
            QSqlQuery query(db);
            if (!query.exec(ToSqlite(statement))) {
                // The error text is taken before the rollback, and the rollback also undoes the
                // statements of the batch that had succeeded, so the client never finds half a
                // batch stored.
                const QString error = query.lastError().text();
                db.rollback();
                return Failure(error);
            }
            // numRowsAffected returns -1 when the number cannot be determined; counted as 0, it
            // does not lower the sum of the others.
            affected += std::max(0, query.numRowsAffected());
        }
        db.commit();
        return QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QString()},
                           {QStringLiteral("value"), double(affected)}};
    }
    QSqlQuery query(db);
    if (!query.exec(ToSqlite(request.sql)))
        return Failure(query.lastError().text());
    QJsonObject reply{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QString()}};
    // A summary is the first column of the first row. A NULL, such as the SUM over no rows, gives
    // "value" null, whereas a result without any row leaves "value" out.
    if (request.path == QLatin1String("/client/getSummary")) {
        if (query.next())
            reply.insert(QStringLiteral("value"), ToJson(query.value(0)));
        return reply;
    }
    // Each row is an array in the order of the SELECT's columns, without their names. No rows
    // still give an empty "list", so the key is present in every success.
    QJsonArray list;
    while (query.next()) {
        QJsonArray row;
        for (int i = 0; i < query.record().count(); ++i)
            row.append(ToJson(query.value(i)));
        list.append(row);
    }
    reply.insert(QStringLiteral("list"), list);
    return reply;
}

QJsonObject XTestCloudHandler::AnswerUpload(const XCloudRequest& request)
{
    // Only the last part of the name is used, so "sub/a.png" is stored as "a.png" directly in the
    // upload folder.
    const QString name = QFileInfo(request.fileName).fileName();
    if (name.isEmpty())
        return Failure(QStringLiteral("upload without a file name"));
    QDir().mkpath(uploadFolder_);
    // QSaveFile writes to a temporary file and puts it in place at commit. A failed write
    // therefore leaves an earlier file of that name as it was, and a successful one replaces it.
    QSaveFile file(QDir(uploadFolder_).absoluteFilePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(request.fileData) < 0 || !file.commit())
        return Failure(file.errorString());
    return QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("上传成功")}};
}

// A body without end, in Base64 characters: chunked without a last chunk, or under a length of
// 2 GiB that is never reached. More is written only when the client has taken what was written
// (and, with a delay, one block per delay), so the stand-in itself holds little; every byte
// handed to the network is counted.
void XTestCloudHandler::Stream(QTcpSocket* socket, const XCloudRequest& request, bool chunked, int delayMs)
{
    QByteArray header = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\n";
    {
        QMutexLocker locker(&settings_->mutex);
        if (settings_->downloads.contains(request.path))
            header += "Content-Disposition: attachment;filename=" + settings_->downloads.value(request.path).first.toUtf8() + "\r\n";
    }
    // The announced 2147483648 is 2^31, one more than a signed 32-bit integer can hold.
    header += chunked ? QByteArray("Transfer-Encoding: chunked\r\n\r\n") : QByteArray("Content-Length: 2147483648\r\n\r\n");
    const QByteArray block(64 * 1024, 'A');
    // A chunk starts with its size in hexadecimal: 64 * 1024 = 65536 gives "10000". Under a fixed
    // length the block goes out bare, as chunk framing would count as content.
    const QByteArray piece = chunked ? QByteArray::number(block.size(), 16) + "\r\n" + block + "\r\n" : block;
    // Without a delay it fills up until four pieces, about 256 KiB, are waiting; with one it adds
    // a single piece per call. Once the client has disconnected it writes nothing.
    const auto topUp = [socket, piece, delayMs] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < 4 * piece.size()) {
            socket->write(piece);
            if (delayMs > 0)
                break;
        }
    };
    // The callback belongs to the socket and captures the settings instead of the handler, so it
    // keeps them alive by itself for the counting.
    std::shared_ptr<XCloudSettings> settings = settings_;
    connect(socket, &QTcpSocket::bytesWritten, socket, [settings, topUp, delayMs](qint64 written) {
        {
            QMutexLocker locker(&settings->mutex);
            settings->streamedBytes += written;
        }
        // Without a delay, each report of bytes taken triggers the refill, which keeps the stream
        // running. With one, refilling here would defeat the pace, so it is left to the timer.
        if (delayMs <= 0)
            topUp();
    });
    socket->write(header);
    if (delayMs > 0) {
        // As a child of the socket the timer is destroyed with it, so it cannot fire for a socket
        // that is gone.
        auto* pace = new QTimer(socket);
        connect(pace, &QTimer::timeout, socket, topUp);
        pace->start(delayMs);
    }
    topUp();
}

void XTestCloudHandler::Redirect(QTcpSocket* socket)
{
    // Points back at this same server, scheme and port included. A client that follows it shows up
    // in the recorded requests under "/client/redirected"; there the mode is chosen afresh, so a
    // Redirect set for all paths redirects again.
    const QByteArray location = (tls_ ? "https" : "http") + QByteArray("://127.0.0.1:")
        + QByteArray::number(serverPort()) + "/client/redirected";
    const QJsonObject body{{QStringLiteral("result"), true}, {QStringLiteral("msg"), QStringLiteral("redirected")}};
    Send(socket, 302, QJsonDocument(body).toJson(QJsonDocument::Compact).toBase64(),
         {{"Location", location}, {"Content-Type", "text/plain; charset=utf-8"}});
}

// Every JSON object goes out as Base64 of its compact form, labelled as plain text. The error
// replies use it too, so a client decodes them the same way as a success.
void XTestCloudHandler::SendJson(QTcpSocket* socket, int status, const QJsonObject& reply)
{
    Send(socket, status, QJsonDocument(reply).toJson(QJsonDocument::Compact).toBase64(),
         {{"Content-Type", "text/plain; charset=utf-8"}});
}

void XTestCloudHandler::Send(QTcpSocket* socket, int status, const QByteArray& body,
                             const QList<QPair<QByteArray, QByteArray>>& headers)
{
    QByteArray response = "HTTP/1.1 " + QByteArray::number(status) + ' ' + ReasonPhrase(status) + "\r\n";
    for (const auto& header : headers)
        response += header.first + ": " + header.second + "\r\n";
    // The length counts the bytes of the body as sent, after any Base64 coding. "Connection:
    // close" matches OnReadyRead, which reads one request per connection.
    response += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    socket->write(response);
    // disconnectFromHost closes only after the pending bytes have been written, where abort would
    // discard them. The disconnected signal that follows frees the socket.
    socket->disconnectFromHost();
}

// The pictures asked for by "entityIdArray" (ids joined by ",", in order, repeats answered
// again) of the form's "type" (or the query's, for a GET), each delivered when the stand-in holds one.
QJsonObject XTestCloudHandler::AnswerImages(const XCloudRequest& request)
{
    QString type = request.Field(QStringLiteral("type"));
    QString ids = request.Field(QStringLiteral("entityIdArray"));
    if (request.method == QLatin1String("GET")) {
        type = request.QueryValue(QStringLiteral("type"));
        ids = request.QueryValue(QStringLiteral("entityIdArray"));
    }
    // Each kind names its id field after itself, as the clients read it.
    const QString idKey = type == QLatin1String("polylineRegionType") ? QStringLiteral("polylineRegionTypeId")
                                                                      : QStringLiteral("materialImageId");
    QJsonArray list;
    // Held while the whole list is built, so all pictures come from one state of the settings. The
    // caller must not hold this mutex already.
    QMutexLocker locker(&settings_->mutex);
    for (const QString& id : ids.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Pictures are filed under "type/id", so the same id may exist for two types:
        // "polylineRegionType/7" is separate from any other type's 7.
        const QByteArray content = settings_->images.value(type + QLatin1Char('/') + id);
        // An id without a picture keeps its place in the list, with "result" false and no
        // "base64"; the reply as a whole still succeeds. Asking for "7,,8" gives two elements,
        // since empty ids are skipped.
        QJsonObject element{{QStringLiteral("result"), !content.isEmpty()}, {idKey, id}};
        if (!content.isEmpty())
            element.insert(QStringLiteral("base64"), QString::fromLatin1(content.toBase64()));
        list.append(element);
    }
    return QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("imageList"), list}};
}

} // namespace qav::test
