// What a user sees the rows and records of a save called, for the words that refuse one of them.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QHash>
#include <QPair>
#include <QString>

namespace qav::core {

class XBaseEntity;

// Open while a view or a document saves its rows: the number each row is shown with and the name
// it is shown by (a line by its material's name), and the names of the records the rows show. A
// refusal of a row whose owner or link is gone names the row and the gone record as the view shows
// them, not by ids. Scopes nest on one thread (the innermost is asked first); a write without one
// names its row by its own name, or its id.
class QAV_CORE_API XShownNames
{
public:
    XShownNames();
    ~XShownNames();
    XShownNames(const XShownNames&) = delete;
    XShownNames& operator=(const XShownNames&) = delete;

    // `row` is shown as the `number`-th row (from 1), by `name` (empty: it has no name).
    void SetRow(const XBaseEntity* row, int number, const QString& name = QString());
    // The record `id` is shown by `name`.
    void SetRecord(const QString& id, const QString& name);

    // The words refusing the write of `row` because the record `goneId` of the registered class
    // `goneClassName` (its owner or a record it links to) is gone: the row by its name in brackets,
    // else as its numbered row ("第3行"); the gone record by its kind, followed by its name in
    // brackets where an open scope knows it.
    static QString GetGoneWord(const XBaseEntity& row, const QString& goneClassName, const QString& goneId);

private:
    XShownNames* outer_;
    QHash<const XBaseEntity*, QPair<int, QString>> rows_;
    QHash<QString, QString> records_;
};

} // namespace qav::core
