// States of the entities saved inside the calling thread's open transaction.
#include "api_cpp/repository/x_transaction_journal.h"
#include "api_cpp/entity/x_base_entity.h"
#include <QPair>
#include <QPointer>
#include <QVector>

namespace qav::core {

namespace {

struct XJournal
{
    bool active = false;
    QVector<QPair<QPointer<XBaseEntity>, int>> entries;
};

XJournal& ThreadJournal()
{
    // Transactions belong to the thread's own connection, so the journal is per thread as well.
    thread_local XJournal journal;
    return journal;
}

} // namespace

void XTransactionJournal::Begin()
{
    XJournal& journal = ThreadJournal();
    journal.active = true;
    journal.entries.clear();
}

void XTransactionJournal::Record(XBaseEntity* entity, int oldState)
{
    XJournal& journal = ThreadJournal();
    if (journal.active && entity)
        journal.entries.append(qMakePair(QPointer<XBaseEntity>(entity), oldState));
}

void XTransactionJournal::End(bool committed)
{
    XJournal& journal = ThreadJournal();
    if (!committed) {
        for (int i = journal.entries.size() - 1; i >= 0; --i) {
            const auto& entry = journal.entries.at(i);
            if (entry.first)
                entry.first->SetEntityState(entry.second);
        }
    }
    journal.active = false;
    journal.entries.clear();
}

bool XTransactionJournal::GetIsActive()
{
    return ThreadJournal().active;
}

} // namespace qav::core
