// Which tables changed, and which tables a reader has read: how an open view knows that what it
// shows was written since.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QSet>
#include <QString>
#include <QtGlobal>

namespace qav::core {

// Every statement the program runs (locally through XDataSource, in network mode through
// XRemoteSql) is noted here once it ran. A statement that writes gives each table it writes the
// next serial; a statement that reads while a reader is set adds its tables to that reader's set.
// A view dock gives each view a reader, sets it while the view reads, remembers the serial when
// the view stops being the one in front, and asks on its return whether a table it read was
// written since. Table names are kept in lower case. Safe from any thread.
class QAV_CORE_API XTableChanges
{
public:
    // Notes what `sql` did: its written tables get the next serial, its read tables go to the
    // current reader. Cheap for statements that read while no reader is set. `backslashEscapes`:
    // whether a backslash escapes the next character of a string literal (MySQL; not SQLite).
    static void NoteStatement(const QString& sql, bool backslashEscapes = true);
    // Notes that the current reader read `table` (any case) without a statement: rows the program
    // keeps in memory, read from that table, which a write of it leaves behind. Nothing without a
    // reader.
    static void NoteRead(const QString& table);
    // The serial of the last write noted; 0 before the first.
    static quint64 GetSerial();
    // The serial of the last write to `table` (any case); 0 when it was never written.
    static quint64 GetLastWrite(const QString& table);

    // A new reader with an empty set of tables (never 0).
    static int NewReader();
    // A new reader that starts with the tables `reader` has read so far (none when it is 0 or
    // removed): a view made again in the place of another reads what that one read.
    static int NewReaderFrom(int reader);
    // The reader whose reads are noted from now on, from any thread; 0: none.
    static void SetReader(int reader);
    static int GetReader();
    // Forgets a reader and its tables.
    static void RemoveReader(int reader);
    static QSet<QString> GetReadTables(int reader);
    // Whether a table the reader read was written after `serial`.
    static bool GetIsChangedSince(int reader, quint64 serial);

    // Sets the reader for a scope and gives the one before back at its end: reads of work that is
    // no view's own (a timer's look at the to-dos) are noted for nobody under XReaderScope(0).
    class XReaderScope
    {
    public:
        explicit XReaderScope(int reader) : previous_(GetReader()) { SetReader(reader); }
        ~XReaderScope() { SetReader(previous_); }
        XReaderScope(const XReaderScope&) = delete;
        XReaderScope& operator=(const XReaderScope&) = delete;

    private:
        int previous_;
    };

    // The tables a statement writes (INSERT/REPLACE INTO, UPDATE, DELETE FROM) and reads (FROM and
    // JOIN of the rest), in lower case; words inside string literals and quoted names are read as
    // SQL reads them, so data never names a table. Several statements in one text are each read.
    static void GetTables(const QString& sql, QSet<QString>* written, QSet<QString>* read,
                          bool backslashEscapes = true);
};

} // namespace qav::core
