// Which tables changed, and which tables a reader has read.
#include "api_cpp/other/x_table_changes.h"
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>

namespace qav::core {

namespace {

// Keeps a process-wide record of which tables SQL statements write and which tables a registered
// reader has read, so that a reader can ask whether its data is out of date. NoteStatement scans a
// statement into table names, gives a writing statement the next serial and adds the tables read
// to the current reader's set. A caller registers a reader, makes it current, lets its statements
// run, and later passes a serial to GetIsChangedSince. The mutex guards all of this state; the
// current reader is a separate atomic, so it can be checked without locking. Table names are kept
// in lower case throughout.
struct XState
{
    QMutex mutex;
    quint64 serial = 0;
    int lastReader = 0;
    QHash<QString, quint64> lastWrite;
    QHash<int, QSet<QString>> reads;
};

XState& State()
{
    // Built on the first call, which the language makes thread-safe.
    static XState state;
    return state;
}

// One reader is current for the whole process, not per thread; 0 means none, and NewReader numbers
// from 1.
std::atomic<int> currentReader{0};

bool IsWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// One token of SQL text: a word (keyword or bare name), a quoted name, or anything else. The text
// is a view into the statement: scanning allocates nothing but the table names it keeps.
struct XToken
{
    enum Kind { Word, Name, Other, End } kind = End;
    QStringView text;

    bool Is(QLatin1String word) const { return text.compare(word, Qt::CaseInsensitive) == 0; }
};

// Reads SQL text token by token, skipping string literals ('...', with '' and, where the dialect
// has them, backslash escapes) and comments.
class XScanner
{
public:
    XScanner(const QString& sql, bool backslashEscapes) : sql_(sql), backslashEscapes_(backslashEscapes) {}

    XToken Next()
    {
        const int n = sql_.size();
        while (pos_ < n) {
            const QChar c = sql_.at(pos_);
            if (c.isSpace()) {
                ++pos_;
            } else if (c == QLatin1Char('-') && pos_ + 1 < n && sql_.at(pos_ + 1) == QLatin1Char('-')) {
                while (pos_ < n && sql_.at(pos_) != QLatin1Char('\n'))
                    ++pos_;
            } else if (c == QLatin1Char('/') && pos_ + 1 < n && sql_.at(pos_ + 1) == QLatin1Char('*')) {
                const int end = sql_.indexOf(QLatin1String("*/"), pos_ + 2);
                pos_ = end < 0 ? n : end + 2;
            } else if (c == QLatin1Char('\'')) {
                ++pos_;
                while (pos_ < n) {
                    const QChar d = sql_.at(pos_++);
                    if (d == QLatin1Char('\\') && backslashEscapes_) {
                        ++pos_;
                    } else if (d == QLatin1Char('\'')) {
                        // A doubled quote belongs to the literal: 'it''s' is skipped as one piece.
                        if (pos_ < n && sql_.at(pos_) == QLatin1Char('\''))
                            ++pos_;
                        else
                            break;
                    }
                }
                // The empty text keeps the literal's content from being taken for a keyword or a
                // dot.
                return {XToken::Other, QStringView()};
            } else if (c == QLatin1Char('`') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
                const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
                const int end = sql_.indexOf(close, pos_ + 1);
                // Without a closing quote the name takes the rest of the text.
                const int stop = end < 0 ? n : end;
                XToken token{XToken::Name, QStringView(sql_).mid(pos_ + 1, stop - pos_ - 1)};
                pos_ = stop + 1;
                return token;
            } else if (IsWordChar(c)) {
                const int start = pos_;
                while (pos_ < n && IsWordChar(sql_.at(pos_)))
                    ++pos_;
                return {XToken::Word, QStringView(sql_).mid(start, pos_ - start)};
            } else {
                return {XToken::Other, QStringView(sql_).mid(pos_++, 1)};
            }
        }
        return {};
    }

private:
    // A reference, and the tokens are views into the same text, so the statement must outlive both
    // scanner and tokens.
    const QString& sql_;
    bool backslashEscapes_;
    int pos_ = 0;
};

// A bare "select" is not a name, so it is left for the main loop and not recorded as a table.
bool IsName(const XToken& token)
{
    return token.kind == XToken::Name || (token.kind == XToken::Word && !token.Is(QLatin1String("select")));
}

// The table named after a keyword (a bare or quoted name; of schema.table the table), in lower
// case; `token` is left at the first token after it, not yet looked at.
QString TableAfter(XScanner& scanner, XToken& token)
{
    token = scanner.Next();
    if (!IsName(token))
        return QString();
    QStringView table = token.text;
    token = scanner.Next();
    // Each dot moves on to the next part, so main.Orders yields "orders".
    while (token.kind == XToken::Other && token.Is(QLatin1String("."))) {
        token = scanner.Next();
        if (!IsName(token))
            break;
        table = token.text;
        token = scanner.Next();
    }
    return table.toString().toLower();
}

} // namespace

void XTableChanges::GetTables(const QString& sql, QSet<QString>* written, QSet<QString>* read, bool backslashEscapes)
{
    XScanner scanner(sql, backslashEscapes);
    XToken token = scanner.Next();
    XToken previous;
    while (token.kind != XToken::End) {
        if (token.kind != XToken::Word) {
            previous = token;
            token = scanner.Next();
            continue;
        }
        // Stays null for words that introduce no table, and also for reads when the caller passed
        // no `read` set.
        QSet<QString>* target = nullptr;
        // "update" after "key" (on duplicate key update) or "for" (select ... for update) names no
        // table, and "from" counts as a write only directly after "delete".
        if (token.Is(QLatin1String("into")))
            target = written;
        else if (token.Is(QLatin1String("update")) && !previous.Is(QLatin1String("key")) && !previous.Is(QLatin1String("for")))
            target = written;
        else if (token.Is(QLatin1String("from")))
            target = previous.Is(QLatin1String("delete")) ? written : read;
        else if (token.Is(QLatin1String("join")))
            target = read;
        previous = token;
        if (!target) {
            token = scanner.Next();
            continue;
        }
        // `token` already holds the token behind the name, so the loop goes on without calling
        // Next; in "from a join b" the "join" is still seen.
        const QString table = TableAfter(scanner, token);
        if (!table.isEmpty()) {
            target->insert(table);
            previous = XToken{XToken::Name, QStringView()};
        }
    }
}

void XTableChanges::NoteStatement(const QString& sql, bool backslashEscapes)
{
    // Reads while nobody listens cost one look at the first word.
    const int reader = currentReader.load(std::memory_order_relaxed);
    if (reader == 0) {
        // Only leading white space is skipped; a statement that starts with anything but "select"
        // is scanned in full for writes.
        int i = 0;
        while (i < sql.size() && sql.at(i).isSpace())
            ++i;
        if (sql.midRef(i, 6).compare(QLatin1String("select"), Qt::CaseInsensitive) == 0)
            return;
    }
    QSet<QString> written;
    QSet<QString> read;
    // Scanning happens before the lock is taken, so the mutex is held only for the bookkeeping.
    GetTables(sql, &written, reader != 0 ? &read : nullptr, backslashEscapes);
    if (written.isEmpty() && read.isEmpty())
        return;
    XState& state = State();
    QMutexLocker lock(&state.mutex);
    if (!written.isEmpty()) {
        // One step per writing statement: all tables it writes share the same serial.
        ++state.serial;
        for (const QString& table : qAsConst(written))
            state.lastWrite.insert(table, state.serial);
    }
    if (reader != 0 && !read.isEmpty()) {
        auto it = state.reads.find(reader);
        // A reader removed in the meantime is not found, and its set is not created again.
        if (it != state.reads.end())
            it->unite(read);
    }
}

void XTableChanges::NoteRead(const QString& table)
{
    const int reader = currentReader.load(std::memory_order_relaxed);
    if (reader == 0 || table.isEmpty())
        return;
    XState& state = State();
    QMutexLocker lock(&state.mutex);
    auto it = state.reads.find(reader);
    if (it != state.reads.end())
        it->insert(table.toLower());
}

quint64 XTableChanges::GetSerial()
{
    XState& state = State();
    QMutexLocker lock(&state.mutex);
    return state.serial;
}

quint64 XTableChanges::GetLastWrite(const QString& table)
{
    XState& state = State();
    QMutexLocker lock(&state.mutex);
    // 0 means no write has been noted, since the first write gets serial 1.
    return state.lastWrite.value(table.toLower(), 0);
}

int XTableChanges::NewReader()
{
    XState& state = State();
    QMutexLocker lock(&state.mutex);
    const int reader = ++state.lastReader;
    // The empty set registers the reader; without it NoteStatement and NoteRead would drop what it
    // reads.
    state.reads.insert(reader, {});
    return reader;
}

int XTableChanges::NewReaderFrom(int reader)
{
    XState& state = State();
    QMutexLocker lock(&state.mutex);
    const int heir = ++state.lastReader;
    // The new reader starts with a copy of the other's tables, and the two sets grow separately
    // from then on; an unknown reader gives an empty set.
    state.reads.insert(heir, reader != 0 ? state.reads.value(reader) : QSet<QString>());
    return heir;
}

void XTableChanges::SetReader(int reader)
{
    currentReader.store(reader, std::memory_order_relaxed);
}

int XTableChanges::GetReader()
{
    return currentReader.load(std::memory_order_relaxed);
}

void XTableChanges::RemoveReader(int reader)
{
    // Clears the current reader only if it is this one, so another reader's recording goes on.
    if (currentReader.load(std::memory_order_relaxed) == reader)
        currentReader.store(0, std::memory_order_relaxed);
    XState& state = State();
    QMutexLocker lock(&state.mutex);
    state.reads.remove(reader);
}

QSet<QString> XTableChanges::GetReadTables(int reader)
{
    XState& state = State();
    QMutexLocker lock(&state.mutex);
    return state.reads.value(reader);
}

bool XTableChanges::GetIsChangedSince(int reader, quint64 serial)
{
    XState& state = State();
    QMutexLocker lock(&state.mutex);
    // Nothing at all was written after `serial`, so the reader's tables need no look.
    if (state.serial <= serial)
        return false;
    const auto it = state.reads.constFind(reader);
    // An unknown or removed reader counts as unchanged.
    if (it == state.reads.constEnd())
        return false;
    // With serial 5 taken before reading "orders", a later write to it gets 6 or more and reports
    // a change; a write numbered 5 does not.
    for (const QString& table : *it)
        if (state.lastWrite.value(table, 0) > serial)
            return true;
    return false;
}

} // namespace qav::core
