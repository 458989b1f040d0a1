// Static helpers of the persistence layer: column names from meta-objects, SQL literals and
// operator texts, entity fillers.
#include "api_h/tool/x_bean_tool.h"
#include "api_cpp/other/x_local_time.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/repository/x_object_repository.h"
#include <QDate>
#include <QHash>
#include <QSet>
#include <QTime>
#include <QMetaClassInfo>
#include <QMetaProperty>
#include <QRegularExpression>
#include <cmath>
#include <cstring>

namespace qav::core {

bool XBeanTool::GetIsProperties(const QMetaObject* pMetaObject, const QString& name)
{
    if (!pMetaObject) {
        X_LOG_INFO << "XBeanTool::GetIsProperties中参数pMetaObject为空";
        return false;
    }
    for (int i = 0; i < pMetaObject->propertyCount(); ++i) {
        if (QLatin1String(pMetaObject->property(i).name()) == name)
            return true;
    }
    return false;
}

QVector<QString> XBeanTool::GetClassInfoListVector(const QMetaObject* pMetaObject, const char* entryName)
{
    QVector<QString> names;
    if (!pMetaObject)
        return names;
    // Qt numbers the entries of the base classes first, so the chain is read from the root down.
    for (int i = 0; i < pMetaObject->classInfoCount(); ++i) {
        const QMetaClassInfo info = pMetaObject->classInfo(i);
        if (std::strcmp(info.name(), entryName) != 0)
            continue;
        const QStringList parts = QString::fromUtf8(info.value()).split(QLatin1Char(','));
        for (const QString& part : parts)
            names.append(part);
    }
    return names;
}

QVector<QString> XBeanTool::GetNonMappingPropertiesVector(const QMetaObject* pMetaObject)
{
    return GetClassInfoListVector(pMetaObject, "NonMappingProperties");
}

QVector<QString> XBeanTool::GetNonMappingPropertiesVector(const QMetaObject& metaObject)
{
    return GetNonMappingPropertiesVector(&metaObject);
}

QVector<QString> XBeanTool::GetMappingPropertiesVector(const QMetaObject* pMetaObject)
{
    QVector<QString> names;
    if (!pMetaObject)
        return names;
    const QVector<QString> nonMapping = GetNonMappingPropertiesVector(pMetaObject);
    for (int i = 0; i < pMetaObject->propertyCount(); ++i) {
        const QString name = QString::fromLatin1(pMetaObject->property(i).name());
        if (!nonMapping.contains(name))
            names.append(name);
    }
    return names;
}

QVector<QString> XBeanTool::GetMappingPropertiesVector(const QMetaObject& metaObject)
{
    return GetMappingPropertiesVector(&metaObject);
}

QVector<QString> XBeanTool::GetSecretPropertiesVector(const QMetaObject* pMetaObject)
{
    return GetClassInfoListVector(pMetaObject, "SecretProperties");
}


namespace {

// An IN over an empty set: false for every row (NULL included) in SQLite and MySQL alike, and a
// single operand, so it combines with AND and OR like any other comparison.
const QString EMPTY_SET = QStringLiteral("(SELECT NULL FROM (SELECT 1) AS x_empty WHERE 1=0) ");
// Escape character of the LIKE patterns; chosen so that the pattern reads the same in both dialects.
const QChar LIKE_ESCAPE = QLatin1Char('!');

bool IsBareType(int type)
{
    switch (type) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return false;
    }
}

void LogEmptyList()
{
    X_LOG_INFO << "XBeanTool::GetOperatorValue属性值列表为空！";
}

} // namespace

QString XBeanTool::QuoteText(const QString& text)
{
    QString escaped = text;
    // MySQL reads a backslash in a literal as an escape; SQLite takes it literally. The plain
    // character search goes first: replace() looks for its character through a string matcher,
    // several times slower over the long texts (a bar job's data) that have nothing to escape.
    if (XObjectRepository::GetIsMySqlDialect() && escaped.contains(QLatin1Char('\\')))
        escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    if (escaped.contains(QLatin1Char('\'')))
        escaped.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + escaped + QLatin1Char('\'');
}

QString XBeanTool::EscapeLikeText(const QString& text)
{
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == LIKE_ESCAPE || c == QLatin1Char('%') || c == QLatin1Char('_'))
            escaped += LIKE_ESCAPE;
        escaped += c;
    }
    return escaped;
}

bool XBeanTool::GetIsNullMarker(const QVariant& value)
{
    if (value.userType() == QMetaType::QString)
        return value.toString() == NULL_STRING;
    if (value.userType() == QMetaType::QDateTime)
        return value.toDateTime() == NULL_DATETIME;
    return false;
}

namespace {

bool Refuse(QString* why, const QString& reason)
{
    if (why)
        *why = reason;
    return false;
}

bool HasNul(const QString& text)
{
    return text.contains(QChar(0));
}

// A text that every dialect quotes unchanged: no quote, backslash or NUL.
bool GetIsPlainText(const QString& text)
{
    for (const QChar c : text) {
        const ushort u = c.unicode();
        if (u == '\'' || u == '\\' || u == 0)
            return false;
    }
    return true;
}

const QString NUL_REASON = QStringLiteral("a text with a NUL character cannot be stored unchanged");

} // namespace

bool XBeanTool::GetIsSqlValue(const QVariant& value, QString* why)
{
    if (value.userType() == QMetaType::QVariantList) {
        for (const QVariant& element : value.toList()) {
            if (!GetIsSqlValue(element, why))
                return false;
        }
        return true;
    }
    // A text (the common case: ids of an IN list) needs no literal to be judged.
    if (value.userType() == QMetaType::QString) {
        const QString text = value.toString();
        return text == NULL_STRING || !HasNul(text) || Refuse(why, NUL_REASON);
    }
    QString literal;
    return GetSqlLiteral(value, literal, why);
}

bool XBeanTool::GetSqlLiteral(const QVariant& value, QString& literal, QString* why)
{
    literal.clear();
    if (!value.isValid())
        return Refuse(why, QStringLiteral("a value without a type (invalid QVariant) has no SQL literal"));
    switch (value.userType()) {
    case QMetaType::QString: {
        const QString text = value.toString();
        if (text == NULL_STRING) {
            literal = QStringLiteral("NULL");
            return true;
        }
        if (HasNul(text))
            return Refuse(why, NUL_REASON);
        literal = QuoteText(text);
        return true;
    }
    case QMetaType::QStringList: {
        QStringList parts;
        for (const QString& text : value.toStringList()) {
            if (HasNul(text))
                return Refuse(why, NUL_REASON);
            parts.append(QuoteText(text));
        }
        literal = parts.join(QLatin1Char(','));
        return true;
    }
    case QMetaType::QDateTime: {
        // The marker and a date-time that is no date-time both mean "no value": NULL, never ''.
        const QDateTime dateTime = value.toDateTime();
        literal = dateTime == NULL_DATETIME || !dateTime.isValid()
            ? QStringLiteral("NULL") : QuoteText(dateTime.toString(XBaseEntity::DATETIME_FORMAT));
        return true;
    }
    case QMetaType::QDate:
        // Unquoted, 2021-03-04 would be read as the number 2014.
        literal = value.toDate().isValid() ? QuoteText(value.toDate().toString(XBaseEntity::DATE_FORMAT))
                                           : QStringLiteral("NULL");
        return true;
    case QMetaType::QTime:
        literal = value.toTime().isValid() ? QuoteText(value.toTime().toString(QStringLiteral("HH:mm:ss")))
                                           : QStringLiteral("NULL");
        return true;
    case QMetaType::QByteArray:
        // Every byte kept, NUL and 0xff included: a hexadecimal literal holds no quote or escape.
        literal = QStringLiteral("X'") + QString::fromLatin1(value.toByteArray().toHex()) + QLatin1Char('\'');
        return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return Refuse(why, QStringLiteral("the number %1 is not finite and has no SQL literal")
                                   .arg(std::isnan(number) ? QStringLiteral("NaN")
                                                           : number > 0 ? QStringLiteral("+inf") : QStringLiteral("-inf")));
        literal = value.toString();
        return true;
    }
    default:
        break;
    }
    if (IsBareType(value.userType())) {
        literal = value.toString();
        return true;
    }
    // Any other type (ids, JSON values...) enters SQL only as a quoted text.
    const QString text = value.toString();
    if (HasNul(text))
        return Refuse(why, NUL_REASON);
    literal = QuoteText(text);
    return true;
}

QString XBeanTool::VariantToSqlString(const QVariant& value)
{
    QString literal;
    QString why;
    if (GetSqlLiteral(value, literal, &why))
        return literal;
    X_LOG_WARNING << "XBeanTool::VariantToSqlString: NULL written in place of a refused value:" << why;
    return QStringLiteral("NULL");
}

QString XBeanTool::QuoteListText(const QString& text)
{
    if (!HasNul(text))
        return QuoteText(text);
    X_LOG_WARNING << "XBeanTool::GetIn: NULL written in place of a refused value:" << NUL_REASON;
    return QStringLiteral("NULL");
}

QString XBeanTool::QuoteIdentifier(const QString& name)
{
    QString escaped = name;
    escaped.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + escaped + QLatin1Char('`');
}

QString XBeanTool::QuoteColumnName(const QString& name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return GetIsSqlIdentifier(name) ? QuoteIdentifier(name) : name;
    const QString alias = name.left(dot);
    const QString column = name.mid(dot + 1);
    if (!GetIsSqlIdentifier(alias) || !GetIsSqlIdentifier(column))
        return name;
    return alias + QLatin1Char('.') + QuoteIdentifier(column);
}

namespace {

// One part of a HAVING text, matched where the previous part ended.
bool MatchAt(const QRegularExpression& pattern, const QString& text, int& pos, QRegularExpressionMatch& match)
{
    match = pattern.match(text, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchoredMatchOption);
    if (!match.hasMatch())
        return false;
    pos = match.capturedEnd(0);
    return true;
}

// The number of a comparison through the literal function; integers that do not fit refused.
bool HavingNumber(const QString& text, QString& literal, QString* why)
{
    bool ok = false;
    QVariant value;
    if (text.contains(QLatin1Char('.')))
        value = text.toDouble(&ok);
    else
        value = text.toLongLong(&ok);
    if (!ok)
        return Refuse(why, QStringLiteral("HAVING compares with a number that is out of range"));
    return XBeanTool::GetSqlLiteral(value, literal, why);
}

} // namespace

bool XBeanTool::GetHavingSql(const QVector<QString>& columns, const QString& having, QString& sql, QString* why)
{
    // The parts of a HAVING text. A bare column is a whole name not followed by "(", so that an
    // unknown or malformed call is not read as a column name.
    static const QString name = QStringLiteral("[A-Za-z_][A-Za-z0-9_]*(?:\\.[A-Za-z_][A-Za-z0-9_]*)?");
    static const QRegularExpression operand(
        QStringLiteral("\\s*(?:(COUNT|SUM|MIN|MAX|AVG)\\s*\\(\\s*(?:(\\*)|(DISTINCT\\s+)?(%1))\\s*\\)|(%1)(?![A-Za-z0-9_.]|\\s*\\())")
            .arg(name),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression comparison(
        QStringLiteral("\\s*(<=|>=|<>|!=|=|<|>)\\s*(-?[0-9]+(?:\\.[0-9]+)?)(?![0-9A-Za-z_.])"));
    static const QRegularExpression connective(QStringLiteral("\\s+(AND|OR)(?=\\s|$)"),
                                               QRegularExpression::CaseInsensitiveOption);
    sql.clear();
    const auto refuse = [&sql, why](const QString& reason) {
        sql.clear();
        return Refuse(why, reason);
    };
    if (having.trimmed().isEmpty())
        return true;
    int pos = 0;
    QRegularExpressionMatch match;
    for (;;) {
        // COUNT(*), FUNC([DISTINCT] column) or a bare column; columns must be the table's.
        if (!MatchAt(operand, having, pos, match))
            return refuse(QStringLiteral("HAVING accepts only COUNT(*), COUNT, SUM, MIN, MAX or AVG of a column, "
                                         "or a column, compared with a number"));
        const QString function = match.captured(1).toUpper();
        if (!match.captured(2).isEmpty()) {
            if (function != QLatin1String("COUNT"))
                return refuse(QStringLiteral("HAVING accepts * only in COUNT(*)"));
            sql += QStringLiteral("COUNT(*)");
        } else {
            const QString column = function.isEmpty() ? match.captured(5) : match.captured(4);
            if (!GetIsColumnName(columns, column))
                return refuse(QStringLiteral("unknown column \"%1\" in HAVING").arg(column));
            const QString quoted = QuoteColumnName(column);
            sql += function.isEmpty() ? quoted
                                      : function + QLatin1Char('(')
                    + (match.captured(3).isEmpty() ? QString() : QStringLiteral("DISTINCT ")) + quoted + QLatin1Char(')');
        }
        if (!MatchAt(comparison, having, pos, match))
            return refuse(QStringLiteral("HAVING compares only with a number, by = != <> > >= < or <="));
        // The number is written by the literal function, as every value is.
        QString literal;
        if (!HavingNumber(match.captured(2), literal, why)) {
            sql.clear();
            return false;
        }
        sql += match.captured(1) + literal;
        if (having.mid(pos).trimmed().isEmpty())
            return true;
        if (!MatchAt(connective, having, pos, match))
            return refuse(QStringLiteral("HAVING joins its comparisons only by AND or OR"));
        if (having.mid(pos).trimmed().isEmpty())
            return refuse(QStringLiteral("HAVING ends with a dangling AND or OR"));
        sql += QLatin1Char(' ') + match.captured(1).toUpper() + QLatin1Char(' ');
    }
}

bool XBeanTool::GetIsJoinSql(const QString& join)
{
    static const QString name = QStringLiteral("[A-Za-z_][A-Za-z0-9_]*");
    static const QString column = name + QStringLiteral("\\.`?") + name + QStringLiteral("`?");
    static const QRegularExpression pattern(
        QStringLiteral("^\\s*(?:(?:INNER|LEFT|RIGHT|CROSS)\\s+)?(?:OUTER\\s+)?JOIN\\s+%1\\s+(?:AS\\s+)?%1\\s+ON\\s+%2\\s*=\\s*%2"
                       "(?:\\s+(?:AND|OR)\\s+%2\\s*(?:<=|>=|<>|!=|=|<|>)\\s*(?:%2|-?[0-9]+(?:\\.[0-9]+)?))*\\s*$")
            .arg(name, column),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(join).hasMatch();
}

QString XBeanTool::GetLogRowText(const QJsonArray& row, const QVector<QString>& columns, const QVector<QString>& secrets)
{
    QJsonArray shown;
    for (int j = 0; j < row.size(); ++j)
        shown.append(j < columns.size() && secrets.contains(columns.at(j)) ? QJsonValue(QStringLiteral("***")) : row.at(j));
    return QString::fromUtf8(QJsonDocument(shown).toJson(QJsonDocument::Compact));
}

QString XBeanTool::GetInListText(const QList<QVariant>& values)
{
    // Written into one text: an IN list of the relation loader holds tens of thousands of ids.
    QString text;
    text.reserve(values.size() * 40);
    for (int i = 0; i < values.size(); ++i) {
        if (i > 0)
            text += QLatin1Char(',');
        const QVariant& value = values.at(i);
        // An id needs no escaping: quoted as it is, as QuoteText would write it, without its copies.
        if (value.userType() == QMetaType::QString) {
            const QString& id = *static_cast<const QString*>(value.constData());
            if (GetIsPlainText(id) && id != NULL_STRING) {
                text += QLatin1Char('\'');
                text += id;
                text += QLatin1Char('\'');
                continue;
            }
        }
        text += VariantToSqlString(value);
    }
    return text;
}

QString XBeanTool::GetOperatorValue(XQueryParamOperator op, const QList<QVariant>& values)
{
    const QString blank = QStringLiteral(" ");
    const QVariant first = values.isEmpty() ? QVariant() : values.first();
    switch (op) {
    case XQPO_EQUAL: {
        if (values.isEmpty())
            return QStringLiteral("IS NULL ");
        QList<QVariant> list;
        if (first.userType() == QMetaType::QVariantList) {
            list = first.toList();
        } else if (first.userType() == QMetaType::QStringList) {
            for (const QString& text : first.toStringList())
                list.append(QVariant(text));
        } else {
            return GetIsNullMarker(first) ? QStringLiteral("IS NULL ")
                                          : QStringLiteral("= ") + VariantToSqlString(first) + blank;
        }
        return GetOperatorValue(XQPO_IN, list);
    }
    case XQPO_NOT_EQUAL:
        if (values.isEmpty() || GetIsNullMarker(first))
            return QStringLiteral("IS NOT NULL ");
        return QStringLiteral("!= ") + VariantToSqlString(first) + blank;
    case XQPO_GREATER_EQUAL:
        return QStringLiteral(">= ") + (values.isEmpty() ? QStringLiteral("0") : VariantToSqlString(first)) + blank;
    case XQPO_GREATER:
        return QStringLiteral("> ") + (values.isEmpty() ? QStringLiteral("0") : VariantToSqlString(first)) + blank;
    case XQPO_LESS_EQUAL:
        return QStringLiteral("<= ") + (values.isEmpty() ? QStringLiteral("0") : VariantToSqlString(first)) + blank;
    case XQPO_LESS:
        return QStringLiteral("< ") + (values.isEmpty() ? QStringLiteral("0") : VariantToSqlString(first)) + blank;
    case XQPO_LIKE:
    case XQPO_LIKE_START: {
        if (values.isEmpty())
            return QStringLiteral("LIKE  ");
        const QString text = EscapeLikeText(first.toString());
        const QString pattern = op == XQPO_LIKE ? QLatin1Char('%') + text + QLatin1Char('%') : text + QLatin1Char('%');
        return QStringLiteral("LIKE ") + QuoteListText(pattern) + QStringLiteral(" ESCAPE '") + LIKE_ESCAPE
            + QStringLiteral("' ");
    }
    case XQPO_IS_NULL:
        return QStringLiteral("IS NULL ");
    case XQPO_IS_NOT_NULL:
        return QStringLiteral("IS NOT NULL ");
    case XQPO_IN:
        if (values.isEmpty()) {
            LogEmptyList();
            return QStringLiteral("IN ") + EMPTY_SET;
        }
        if (values.size() == 1)
            return GetOperatorValue(XQPO_EQUAL, {first});
        return QStringLiteral("IN (") + GetInListText(values) + QStringLiteral(") ");
    case XQPO_NOT_IN:
        if (values.isEmpty()) {
            LogEmptyList();
            return QStringLiteral("NOT IN ") + EMPTY_SET;
        }
        if (values.size() == 1)
            return GetOperatorValue(XQPO_NOT_EQUAL, {first});
        return QStringLiteral("NOT IN (") + GetInListText(values) + QStringLiteral(") ");
    case XQPO_BIT_SET:
        return QStringLiteral("& ") + QString::number(values.isEmpty() ? 0 : first.toLongLong()) + blank;
    case XQPO_BIT_NOT_SET:
        return QStringLiteral("& ") + QString::number(values.isEmpty() ? 0 : first.toLongLong());
    }
    return QString();
}

namespace {

// The values once each, in the order of their first occurrence, found by hash: linear in the
// number of values. Among values of the same text, two are the same as QVariant's equality says
// (an int 1 and a text "1" are one value), so the hash narrows each look-up to a few candidates.
class XFirstOccurrences
{
public:
    explicit XFirstOccurrences(int size) { first_.reserve(size); }
    // True the first time a value equal to `value` is offered.
    bool Take(const QVariant& value)
    {
        const QString text = value.toString();
        const auto found = first_.constFind(text);
        if (found == first_.constEnd()) {
            first_.insert(text, value);
            return true;
        }
        if (found.value() == value)
            return false;
        // Another value of the same text (rare): the others of that text are searched too.
        QList<QVariant>& others = others_[text];
        if (others.contains(value))
            return false;
        others.append(value);
        return true;
    }

private:
    QHash<QString, QVariant> first_;
    QHash<QString, QList<QVariant>> others_;
};

} // namespace

QString XBeanTool::GetIn(const QList<QString>& values)
{
    QSet<QString> taken;
    taken.reserve(values.size());
    QStringList parts;
    for (const QString& value : values) {
        if (taken.contains(value))
            continue;
        taken.insert(value);
        parts.append(QuoteListText(value));
    }
    return parts.join(QLatin1Char(','));
}

QString XBeanTool::GetIn(const QVector<QString>& values)
{
    return GetIn(values.toList());
}

QString XBeanTool::GetIn(const QList<QVariant>& values)
{
    XFirstOccurrences taken(values.size());
    QStringList parts;
    for (const QVariant& value : values) {
        if (!taken.Take(value))
            continue;
        // Byte arrays as the literal function writes them: their text form would lose bytes.
        parts.append(value.userType() == QMetaType::Int          ? value.toString()
                         : value.userType() == QMetaType::QByteArray ? VariantToSqlString(value)
                                                                     : QuoteListText(value.toString()));
    }
    return parts.join(QLatin1Char(','));
}

QString XBeanTool::GetSqlAs(const QVector<QString>& columns, const QString& alias)
{
    QStringList parts;
    for (const QString& column : columns)
        parts.append(QuoteColumnName(alias + QLatin1Char('.') + column) + QStringLiteral(" AS ") + alias + QLatin1Char('_')
                     + column);
    return parts.join(QLatin1Char(','));
}

QMap<QString, QVariant> XBeanTool::InitLoadMap(const QList<QString>& names)
{
    QMap<QString, QVariant> map;
    for (const QString& name : names)
        map.insert(name, QVariant(QString(QLatin1String(""))));
    return map;
}

void XBeanTool::ToVariantList(QList<QVariant>& target, const QList<QVariant>& source)
{
    XFirstOccurrences taken(target.size() + source.size());
    for (const QVariant& value : qAsConst(target))
        taken.Take(value);
    for (const QVariant& value : source) {
        if (taken.Take(value))
            target.append(value);
    }
}

bool XBeanTool::GetIsSqlIdentifier(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        const bool letter = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || c == QLatin1Char('_');
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        if (!letter && !(digit && i > 0))
            return false;
    }
    return true;
}

bool XBeanTool::GetIsColumnName(const QVector<QString>& columns, const QString& name)
{
    const int dot = name.indexOf(QLatin1Char('.'));
    if (dot < 0)
        return columns.contains(name);
    const QString alias = name.left(dot);
    const QString column = name.mid(dot + 1);
    if (alias == QLatin1String("entity"))
        return columns.contains(column);
    return GetIsSqlIdentifier(alias) && GetIsSqlIdentifier(column);
}

XBeanTool::XColumnRule XBeanTool::GetColumnRule(const QString& column)
{
    if (column.contains(QLatin1String("datetime")) || column.contains(QLatin1String("_time"))
        || column == QLatin1String("createtime"))
        return XCR_DATETIME;
    if (column.contains(QLatin1String("_id")))
        return XCR_REFERENCE;
    return XCR_PLAIN;
}

QVariant XBeanTool::ApplyColumnRule(XColumnRule rule, const QVariant& value)
{
    const bool empty = value.isNull() || (value.userType() == QMetaType::QString && value.toString().isEmpty());
    if (rule == XCR_DATETIME) {
        if (empty)
            return QVariant(NULL_DATETIME);
        switch (value.userType()) {
        case QMetaType::QString:
            return QVariant(ParseDateTime(value.toString()));
        case QMetaType::QDateTime:
            // The MySQL driver delivers DATETIME columns as date-times already.
            return value;
        case QMetaType::QDate:
            return QVariant(XLocalTime::LocalDateTime(value.toDate(), QTime(0, 0)));
        default:
            return QVariant(QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(value.toDouble()), Qt::UTC));
        }
    }
    if (rule == XCR_REFERENCE && empty)
        return QVariant(NULL_STRING);
    return value;
}

namespace {

// The stored form "yyyy-MM-dd HH:mm:ss[.zzz]" (blank or "T" between date and time) parsed by
// position into the local date-time it names; false, nothing set, for any other text and for a
// date that does not exist. A time that does not exist ("24:00:00") reads as midnight of the
// date, unless `exactTime` refuses it too (then the text is left to Qt's reading of ISO texts).
bool ParseStoredDateTime(const QString& text, QDateTime& dateTime, bool exactTime)
{
    // The stored form is read often (every date-time column of every row): parsed by position.
    const auto digits = [&text](int from, int count, int& out) {
        out = 0;
        for (int i = from; i < from + count; ++i) {
            const ushort c = text.at(i).unicode();
            if (c < '0' || c > '9')
                return false;
            out = out * 10 + (c - '0');
        }
        return true;
    };
    const int size = text.size();
    if (size != 19 && size != 23)
        return false;
    int year, month, day, hour, minute, second, msec = 0;
    const QChar separator = text.at(10);
    if (!(digits(0, 4, year) && text.at(4) == QLatin1Char('-') && digits(5, 2, month) && text.at(7) == QLatin1Char('-')
          && digits(8, 2, day) && (separator == QLatin1Char(' ') || separator == QLatin1Char('T'))
          && digits(11, 2, hour) && text.at(13) == QLatin1Char(':') && digits(14, 2, minute)
          && text.at(16) == QLatin1Char(':') && digits(17, 2, second)
          && (size == 19 || (text.at(19) == QLatin1Char('.') && digits(20, 3, msec)))))
        return false;
    if (exactTime && !QTime::isValid(hour, minute, second, msec))
        return false;
    const QDateTime made = XLocalTime::LocalDateTime(QDate(year, month, day), QTime(hour, minute, second, msec));
    if (!made.isValid())
        return false;
    dateTime = made;
    return true;
}

} // namespace

QDateTime XBeanTool::ParseDateTime(const QString& text)
{
    QDateTime dateTime;
    if (ParseStoredDateTime(text, dateTime, false))
        return dateTime;
    return QDateTime::fromString(text, Qt::ISODateWithMs);
}

XBeanTool::XColumnWriter::XColumnWriter(const QMetaObject& meta, const QString& name) : name_(name)
{
    const int index = meta.indexOfProperty(name.toUtf8().constData());
    if (index < 0)
        return;
    property_ = meta.property(index);
    // The setter is called directly only where QMetaProperty::write would do nothing but convert
    // the value and call it: a writable property of a plain (not enumeration, not QVariant) type.
    const QMetaObject* declaring = property_.enclosingMetaObject();
    const int type = property_.userType();
    if (!property_.isWritable() || property_.isEnumType() || type == QMetaType::UnknownType
        || type == QMetaType::QVariant || !declaring || !declaring->d.static_metacall)
        return;
    type_ = type;
    setter_ = declaring->d.static_metacall;
    local_ = property_.propertyIndex() - declaring->propertyOffset();
}

void XBeanTool::XColumnWriter::Set(QObject* entity, const void* value) const
{
    int status = -1;
    int flags = 0;
    void* argv[] = {const_cast<void*>(value), nullptr, &status, &flags};
    setter_(entity, QMetaObject::WriteProperty, local_, argv);
}

void XBeanTool::XColumnWriter::Write(QObject* entity, const QVariant& value) const
{
    if (!setter_ || !value.isValid()) {
        WriteColumn(entity, property_, name_, value);
        return;
    }
    QDateTime dateTime;
    if (type_ == QMetaType::QDateTime && value.userType() == QMetaType::QString
        && ParseStoredDateTime(value.toString(), dateTime, true)) {
        Set(entity, &dateTime);
        return;
    }
    if (value.userType() == type_) {
        Set(entity, value.constData());
        return;
    }
    // SQLite hands every integer over as a qlonglong: the conversions QVariant::convert makes of it
    // for the usual column types (truncation to int, the nearest double, non-zero as true), without
    // building a converted copy per row.
    if (value.userType() == QMetaType::LongLong) {
        const qlonglong number = *static_cast<const qlonglong*>(value.constData());
        switch (type_) {
        case QMetaType::Int: {
            const int converted = int(number);
            Set(entity, &converted);
            return;
        }
        case QMetaType::Double: {
            const double converted = double(number);
            Set(entity, &converted);
            return;
        }
        case QMetaType::Bool: {
            const bool converted = number != 0;
            Set(entity, &converted);
            return;
        }
        default:
            break;
        }
    }
    // The conversion QMetaProperty::write makes; a value it cannot convert is not written.
    QVariant converted = value;
    if (converted.convert(type_))
        Set(entity, converted.constData());
}

QVariant XBeanTool::XColumnWriter::Prepare(const QVariant& value) const
{
    QDateTime dateTime;
    if (property_.isValid() && property_.userType() == QMetaType::QDateTime && value.userType() == QMetaType::QString
        && ParseStoredDateTime(value.toString(), dateTime, true))
        return QVariant(dateTime);
    return value;
}

void XBeanTool::WriteColumn(QObject* entity, const QMetaProperty& property, const QString& name, const QVariant& value)
{
    // A stored date-time text written to a date-time property whose column name carries no
    // date-time rule ("production_date") is parsed here: the write's own text conversion gives
    // the same date-time for the stored form, far more slowly. Other texts are left to it.
    QDateTime dateTime;
    if (property.isValid() && value.userType() == QMetaType::QString && property.userType() == QMetaType::QDateTime
        && ParseStoredDateTime(value.toString(), dateTime, true)) {
        property.write(entity, QVariant(dateTime));
        return;
    }
    if (property.isValid())
        property.write(entity, value);
    else
        entity->setProperty(name.toUtf8().constData(), value);
}

} // namespace qav::core
