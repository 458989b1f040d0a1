// Which tables the rows of an entity type belong to, and which tables hold rows belonging to it.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_language.h"
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>

struct QMetaObject;

namespace qav::core {

// One owner an entity type declares in its class information "OwnerProperties" as
// "column:OwnerClass": a row whose column names an owner is written only while that owner's row
// exists. A link ("LinkProperties", same form) is a record the row refers to without belonging to
// it: every insert and update of a row naming a link that is gone is refused like one whose owner
// is gone (whatever columns it writes; deleting the row stays possible), but a new row of the
// linked type never removes rows naming its id. A free reference ("FreeProperties", a list of
// columns) names a record that the row neither belongs to nor needs: the enterprise, a user, a
// tree's parent, a source whose table depends on the row, a record that may go while the row keeps
// its id. Nothing is checked for it. Every reference column (ending in "_id") of a type is decided
// as exactly one of the three; "enterprise_id" is always the enterprise, a free reference.
struct XOwnerColumn
{
    QString column;
    QString table;
    QString className; // the owner's registered class
    bool link = false;
};

// Answers from the registered classes' static meta-objects (class information and class names),
// never from records: building a record may need a GUI application and its thread (a picture), and
// these answers are needed by the first save of a type on any thread, also without a GUI.
class QAV_CORE_API XEntityRelations
{
public:
    // The owners and then the links that the class `meta` declares. An entry that names no
    // registered type is a fault of the code: asserted, logged and left out.
    static QVector<XOwnerColumn> GetOwnerColumns(const QMetaObject* meta);
    // (table, column) of every registered type that declares the class `owner` its owner, in name order.
    static QVector<QPair<QString, QString>> GetOwnedTables(const QMetaObject* owner);
    // The free references the class `meta` declares, "enterprise_id" first when it has the column.
    static QVector<QString> GetFreeColumns(const QMetaObject* meta);
    // The faults of the declarations of `meta`, one text each: a reference column (a mapped column
    // ending in "_id") that is neither an owner, a link nor a free reference, or more than one of
    // them; a declaration that names a column the type lacks or a type that is not registered.
    // Empty for a type whose every reference is decided once.
    static QStringList GetDeclarationFaults(const QMetaObject* meta);
    // Whether `column` is a secret column of the registered type whose table is `table`; a table of
    // no registered type counts as secret, since its columns cannot be judged.
    static bool GetIsSecretColumn(const QString& table, const QString& column);
    // The record name (a text id) of the registered class `className`, 0 for an unknown one. A class
    // sets it in its constructor instead of declaring it, so one record of the type is built for
    // it, once per type and only when a refusal names it (owner types build no picture).
    static XLanguageContentType GetEntityName(const QString& className);
};

} // namespace qav::core
