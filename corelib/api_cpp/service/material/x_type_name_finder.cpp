// Finds the first formula or script text that names a material type, for many types at once.
#include "api_cpp/service/material/x_type_name_finder.h"
#include <QRegularExpression>

namespace qav::service::material {

namespace {

QString WithoutWhitespace(QString text)
{
    static const QRegularExpression whitespace(QStringLiteral("\\s"));
    return text.remove(whitespace);
}

// The name between a character that is not an ASCII letter and a full stop, its last character
// possibly repeated. The name is escaped: a type "A.B" must not match "AxB.".
QRegularExpression NamePattern(const QString& name)
{
    return QRegularExpression(QStringLiteral("[^A-Za-z]+%1+\\.").arg(QRegularExpression::escape(name)));
}

} // namespace

XTypeNameFinder::XTypeNameFinder(const QList<QString>& texts, const QList<QString>& names) : stored_(texts)
{
    QVector<int> lengths;
    for (const QString& name : names) {
        if (name.isEmpty())
            continue; // an empty name would be named everywhere
        candidates_.insert(name, {});
        if (!lengths.contains(name.size()))
            lengths.append(name.size());
    }
    cleaned_.reserve(texts.size());
    for (const QString& text : texts)
        cleaned_.append(WithoutWhitespace(text));
    if (candidates_.isEmpty())
        return;
    for (int i = 0; i < cleaned_.size(); ++i) {
        const QString& text = cleaned_.at(i);
        for (int stop = text.indexOf(QLatin1Char('.'), 1); stop > 0; stop = text.indexOf(QLatin1Char('.'), stop + 1)) {
            // A name before this full stop ends within the run of equal characters that precedes
            // it (the repeated last character) and has a character before it.
            const QChar last = text.at(stop - 1);
            int run = stop - 1;
            while (run > 0 && text.at(run - 1) == last)
                --run;
            for (int end = run + 1; end <= stop; ++end) {
                for (const int length : qAsConst(lengths)) {
                    if (end - length < 1)
                        continue;
                    const auto found = candidates_.find(text.mid(end - length, length));
                    if (found != candidates_.end() && (found->isEmpty() || found->last() != i))
                        found->append(i);
                }
            }
        }
    }
}

int XTypeNameFinder::Find(const QString& name, QString& snippet) const
{
    const auto found = candidates_.constFind(name);
    if (found == candidates_.constEnd() || found->isEmpty())
        return -1;
    const QRegularExpression pattern = NamePattern(name);
    for (const int i : *found) {
        if (!stored_.at(i).contains(name, Qt::CaseInsensitive))
            continue;
        const QRegularExpressionMatch match = pattern.match(cleaned_.at(i));
        if (match.hasMatch()) {
            const int start = qMax(0, match.capturedStart() - 20);
            snippet = cleaned_.at(i).mid(start, match.capturedLength() + 40);
            return i;
        }
    }
    return -1;
}

} // namespace qav::service::material
