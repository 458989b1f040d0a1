// The benchmarks' check that what they timed was done: a save the database refused takes little
// time, and a benchmark that does not look at what it stored measures the refusal. A check that
// falls short prints why ("FAILED: ...") and marks the run failed; main returns Outcome(), which is
// then non-zero, so that the test command (every benchmark once in quick mode) fails with it.
// Figures never fail a run: only what was not done does.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_data_source.h"
#include "api_cpp/repository/x_entity_registry.h"
#include "api_cpp/repository/x_object_repository.h"
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdio>

namespace qav::bench {

inline std::atomic<bool>& RunFailed()
{
    static std::atomic<bool> failed{false};
    return failed;
}

// True when `done`; otherwise prints "FAILED: <what>" (and `why` when given) and marks the run failed.
inline bool Check(bool done, const QString& what, const QString& why = QString())
{
    if (done)
        return true;
    std::printf("FAILED: %s%s%s\n", qPrintable(what), why.isEmpty() ? "" : ": ", qPrintable(why));
    std::fflush(stdout);
    RunFailed() = true;
    return false;
}

// True when `stored` rows (counted in the database afterwards; negative when the count failed) are
// the `expected` ones; otherwise prints "FAILED: <what>: <stored> of <expected> rows stored" and
// marks the run failed.
inline bool CheckStored(const QString& what, long long stored, long long expected)
{
    return Check(stored == expected, what,
                 stored < 0 ? QStringLiteral("the rows could not be counted")
                            : QStringLiteral("%1 of %2 rows stored").arg(stored).arg(expected));
}

// The rows of the given entity classes' tables in the repositories' local database, with `where`
// (an SQL condition on each table) when given; -1 when they could not be counted.
inline long long CountRows(const QStringList& classNames, const QString& where = QString())
{
    qav::core::XDataSource* source = qav::core::XObjectRepository::X_DATA_SOURCE;
    if (!source)
        return -1;
    long long rows = 0;
    for (const QString& className : classNames) {
        const QMetaObject* meta = qav::core::XEntityRegistry::GetMetaObject(className);
        QSqlQuery query;
        if (!meta
            || !source->Exec(query, QStringLiteral("SELECT COUNT(*) FROM ") + qav::core::XBaseEntity::GetTableName(meta)
                                        + (where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where))
            || !query.next())
            return -1;
        rows += query.value(0).toLongLong();
    }
    return rows;
}

// The exit code of main: `code`, or 1 when a check failed.
inline int Outcome(int code = 0) { return RunFailed() ? 1 : code; }

} // namespace qav::bench
