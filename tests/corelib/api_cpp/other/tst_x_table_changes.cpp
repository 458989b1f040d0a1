// The tables a statement writes and reads, as the view dock learns them: the statement kinds of the
// repositories and hand queries, names in quotes, data in literals that looks like SQL, several
// statements of a remote batch; serials and readers; and statements run through a real SQLite data
// source, where only what ran is noted.
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/other/x_table_changes.h"
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <QThread>

using qav::core::XTableChanges;

// The tracker is reached through static calls, so its serial and readers outlive a single test.
// The tests therefore compare serials only with a mark they took themselves, set the current
// reader back to 0 and remove the readers they made.
class TstXTableChanges : public QObject
{
    Q_OBJECT

    static QString Sorted(const QSet<QString>& set)
    {
        // A QSet has no fixed order, so the names are sorted to make one comparable string; an
        // empty set gives the empty string used in the rows below.
        QStringList list(set.begin(), set.end());
        list.sort();
        return list.join(QLatin1Char(','));
    }

private slots:
    // Expected names are in lower case, sorted and joined by commas, in the form Sorted returns.
    void tablesOfAStatement_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("read");
        QTest::newRow("select with joins") << "SELECT a.id FROM tb_in_storage_item AS a INNER JOIN tb_in_storage AS b ON a.in_storage_id = b.id "
                                              "LEFT JOIN `tb_apply_cost_item` c ON 1 = 1 WHERE a.type = 0"
                                           << "" << "tb_apply_cost_item,tb_in_storage,tb_in_storage_item";
        // The quoted name comes out without quotes and in lower case, and the alias t after the
        // bracket is not taken for a table.
        QTest::newRow("sub-select") << "SELECT * FROM (SELECT id FROM \"TB_Order\" WHERE x IN (SELECT y FROM tb_line)) t"
                                    << "" << "tb_line,tb_order";
        QTest::newRow("insert") << "INSERT INTO tb_material (id, name) VALUES ('1', 'UPDATE tb_users SET a=1')" << "tb_material" << "";
        QTest::newRow("insert or replace") << "INSERT OR REPLACE INTO tb_a (id) VALUES ('x')" << "tb_a" << "";
        QTest::newRow("insert from select") << "INSERT INTO tb_copy SELECT * FROM tb_source" << "tb_copy" << "tb_source";
        QTest::newRow("update") << "UPDATE tb_storage SET name = 'DELETE FROM tb_x; --' WHERE id = 'it''s'" << "tb_storage" << "";
        // The UPDATE of the upsert clause is followed by the column id, which must not be listed
        // as a written table.
        QTest::newRow("upsert keeps its table") << "INSERT INTO tb_a (id) VALUES ('1') ON DUPLICATE KEY UPDATE id = VALUES(id)" << "tb_a" << "";
        // In SQL the literal reads a\'b FROM tb_fake: with backslash escapes the inner quote does
        // not end it, so tb_fake stays data.
        QTest::newRow("delete") << "delete from tb_out_storage_item where out_storage_id = 'a\\'b FROM tb_fake'" << "tb_out_storage_item" << "";
        QTest::newRow("SQLite reads no backslash escape") << "DELETE FROM tb_a WHERE x = 'a\\' OR y IN (SELECT z FROM tb_b)" << "tb_a" << "tb_b";
        QTest::newRow("schema-qualified") << "UPDATE qav.tb_b SET a = 1" << "tb_b" << "";
        QTest::newRow("comments") << "SELECT id /* FROM tb_hidden */ FROM tb_shown -- JOIN tb_gone\n" << "" << "tb_shown";
        // UPDATE here belongs to the locking clause, so nothing is written.
        QTest::newRow("select for update") << "SELECT id FROM tb_lock FOR UPDATE" << "" << "tb_lock";
        // Tables are gathered over the whole batch. The piece se\p adds none, and the semicolon
        // inside the last literal does not split the statement.
        QTest::newRow("batch of statements") << "UPDATE tb_a SET x = 1;se\\p;DELETE FROM tb_b WHERE 1;INSERT INTO tb_c VALUES (';')"
                                             << "tb_a,tb_b,tb_c" << "";
        QTest::newRow("no table") << "SELECT 1" << "" << "";
    }
    void tablesOfAStatement()
    {
        QFETCH(QString, sql);
        QFETCH(QString, written);
        QFETCH(QString, read);
        QSet<QString> w;
        QSet<QString> r;
        // The last argument turns backslash escapes on, and it is off only for rows whose name
        // starts with "SQLite". Renaming that row would change its result: the literal would run
        // on to the end and tb_b would be missed.
        XTableChanges::GetTables(sql, &w, &r, !QByteArray(QTest::currentDataTag()).startsWith("SQLite"));
        QCOMPARE(Sorted(w), written);
        QCOMPARE(Sorted(r), read);
    }

    void readersLearnWhatChangedSince()
    {
        const int stock = XTableChanges::NewReader();
        const int other = XTableChanges::NewReader();
        // 0 stands for "no reader" in SetReader, so a new reader must never get it.
        QVERIFY(stock != 0 && other != stock);
        // Reads are credited to the reader set at that moment, so the two readers gather separate
        // tables until it is set back to 0.
        XTableChanges::SetReader(stock);
        XTableChanges::NoteStatement(QStringLiteral("SELECT * FROM TB_Stock_Line"));
        XTableChanges::SetReader(other);
        XTableChanges::NoteStatement(QStringLiteral("SELECT * FROM tb_other"));
        XTableChanges::NoteRead(QStringLiteral("TB_Kept")); // rows kept in memory, read from tb_kept
        XTableChanges::SetReader(0);
        XTableChanges::NoteStatement(QStringLiteral("SELECT * FROM tb_unheard")); // nobody reads
        XTableChanges::NoteRead(QStringLiteral("tb_unheard"));
        QCOMPARE(Sorted(XTableChanges::GetReadTables(stock)), QStringLiteral("tb_stock_line"));
        QCOMPARE(Sorted(XTableChanges::GetReadTables(other)), QStringLiteral("tb_kept,tb_other"));
        const quint64 mark = XTableChanges::GetSerial();
        QVERIFY(!XTableChanges::GetIsChangedSince(stock, mark));
        // A write from another thread counts as well.
        QThread* writer = QThread::create([] { XTableChanges::NoteStatement(QStringLiteral("UPDATE tb_stock_line SET a = 1")); });
        writer->start();
        // The thread has to finish before the serial is read, or the checks below could run ahead
        // of its write.
        QVERIFY(writer->wait(10000));
        delete writer;
        // One statement writing one table raises the serial by exactly one.
        QCOMPARE(XTableChanges::GetSerial(), mark + 1);
        QCOMPARE(XTableChanges::GetLastWrite(QStringLiteral("TB_STOCK_LINE")), mark + 1);
        QVERIFY(XTableChanges::GetIsChangedSince(stock, mark));
        // "Since" is strict: the last write has serial mark + 1, so asking from mark says changed
        // and asking from mark + 1 says unchanged.
        QVERIFY(!XTableChanges::GetIsChangedSince(stock, mark + 1));
        QVERIFY(!XTableChanges::GetIsChangedSince(other, mark));
        // tb_kept reached this reader only through NoteRead, which must count like a table found
        // in a statement. The stock reader never read it and stays unchanged.
        XTableChanges::NoteStatement(QStringLiteral("DELETE FROM tb_kept WHERE id = '1'"));
        QVERIFY(XTableChanges::GetIsChangedSince(other, mark + 1));
        QVERIFY(!XTableChanges::GetIsChangedSince(stock, mark + 1));
        // A reader made from another starts with its tables and reads apart from then on; made
        // from none or from a removed one, it starts empty.
        const int heir = XTableChanges::NewReaderFrom(stock);
        QVERIFY(heir != stock && heir != other);
        XTableChanges::SetReader(heir);
        XTableChanges::NoteStatement(QStringLiteral("SELECT * FROM tb_heir"));
        XTableChanges::SetReader(0);
        QCOMPARE(Sorted(XTableChanges::GetReadTables(heir)), QStringLiteral("tb_heir,tb_stock_line"));
        QCOMPARE(Sorted(XTableChanges::GetReadTables(stock)), QStringLiteral("tb_stock_line"));
        // The write at mark + 1 came before heir existed, yet it counts, because the answer
        // depends on the inherited table's last write and not on when the reader was made.
        QVERIFY(XTableChanges::GetIsChangedSince(heir, mark));
        XTableChanges::RemoveReader(heir);
        // heir has just been removed, so the loop covers a removed id and then 0.
        for (const int from : {heir, 0}) {
            const int fresh = XTableChanges::NewReaderFrom(from);
            QVERIFY(fresh != 0 && XTableChanges::GetReadTables(fresh).isEmpty());
            XTableChanges::RemoveReader(fresh);
        }
        XTableChanges::RemoveReader(stock);
        QVERIFY(XTableChanges::GetReadTables(stock).isEmpty());
        // tb_stock_line was written after mark, but a removed reader has no tables left that could
        // have changed.
        QVERIFY(!XTableChanges::GetIsChangedSince(stock, mark));
        XTableChanges::RemoveReader(other);
    }

    // The data source notes each statement that ran, and none that failed.
    void theDataSourceNotesWhatRan()
    {
        // Declared first, so it is destroyed last, after the query and the source that use the
        // database file in it.
        QTemporaryDir dir;
        qav::core::XDataSource source(qav::core::XDST_SQLITE, QString(), QString(), QString(), QString(), 0);
        source.CreateSqlDatabaseByThread(dir.filePath(QStringLiteral("database.db")));
        QSqlQuery query;
        QVERIFY(source.Exec(query, QStringLiteral("CREATE TABLE tb_goods (id TEXT, amount INTEGER)")));
        const int reader = XTableChanges::NewReader();
        XTableChanges::SetReader(reader);
        QVERIFY(source.Exec(query, QStringLiteral("SELECT amount FROM tb_goods")));
        XTableChanges::SetReader(0);
        QCOMPARE(Sorted(XTableChanges::GetReadTables(reader)), QStringLiteral("tb_goods"));
        const quint64 mark = XTableChanges::GetSerial();
        // The text names tb_goods as written, so noting it before knowing the outcome would make
        // the next check fail.
        QVERIFY(!source.Exec(query, QStringLiteral("INSERT INTO tb_goods (no_such_column) VALUES (1)")));
        QVERIFY(!XTableChanges::GetIsChangedSince(reader, mark));
        QVERIFY(source.BeginTransaction());
        QVERIFY(source.Exec(query, QStringLiteral("INSERT INTO tb_goods (id, amount) VALUES ('a', 10)")));
        QVERIFY(source.CommitTransaction());
        // Checked only after the commit, so the test does not settle whether the write counts at
        // Exec or at the commit.
        QVERIFY(XTableChanges::GetIsChangedSince(reader, mark));
        XTableChanges::RemoveReader(reader);
        source.RemoveSqlDatabaseByThread();
    }
};

// Supplies a main with a QCoreApplication, which Qt needs to load its SQL driver plugins, and
// needs no display.
QTEST_GUILESS_MAIN(TstXTableChanges)
#include "tst_x_table_changes.moc"
