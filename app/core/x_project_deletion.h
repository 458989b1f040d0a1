// Deleting a project, an engineering job, a batch or a process drawing with what is stored under it.
#pragma once
#include "api_cpp/other/x_info.h"
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace qav::core {

// Each routine deletes the record and every row stored under it in one transaction (joined when
// the caller has one open) and the picture files of the deleted rows once the rows are gone for
// good. The child rows of a level go with one statement per table, whatever their number. On
// failure nothing is deleted and `info` holds the database's message. Purchase-sale-inventory
// documents that name a deleted record stay: they are the enterprise's books.
class XProjectDeletion
{
public:
    // `progress` (may be empty) receives 0..100 while the project goes.
    static bool RemoveProject(const QString& projectId, XInfo& info,
                              const std::function<void(int)>& progress = std::function<void(int)>());
    static bool RemoveEngineering(const QString& engineeringId, XInfo& info);
    static bool RemoveBatch(const QString& batchId, XInfo& info);
    static bool RemoveProcessDraw(const QString& processDrawId, XInfo& info);

private:
    // The rows under the given parents, without the parents; picture files collected in `files`.
    static bool RemoveUnderEngineering(const QList<QVariant>& engineeringIds, XInfo& info, QStringList& files);
    static bool RemoveUnderBatch(const QList<QVariant>& batchIds, XInfo& info, QStringList& files);
    static bool RemoveUnderProcessDraw(const QList<QVariant>& processDrawIds, XInfo& info, QStringList& files);
    // Runs `work` in a transaction; deletes `files` after the outermost commit.
    static bool InTransaction(const std::function<bool(QStringList& files)>& work, XInfo& info);
};

} // namespace qav::core
