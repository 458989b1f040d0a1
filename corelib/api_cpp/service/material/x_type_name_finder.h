// Finds the first formula or script text that names a material type, for many types at once.
#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <QVector>

namespace qav::service::material {

// A type is named in a text (its whitespace removed) as a formula writes it: after a character that
// is not an ASCII letter, its last character possibly repeated, a full stop right after; and the
// stored text holds the name, case aside, as a LIKE on it would find. The texts are indexed once
// by what stands before each full stop, so finding all types costs the texts' length times the
// number of distinct name lengths (at most the longest name), not the number of types times the
// texts; the pattern itself is tried only on the texts that the index names for a type.
class XTypeNameFinder
{
public:
    // `texts` as stored, in load order; `names` the types' names to be found.
    XTypeNameFinder(const QList<QString>& texts, const QList<QString>& names);

    // The index of the first text naming `name` (-1: none; an empty name names nothing) and the
    // part of its cleaned form from 20 characters before the match, 40 characters longer than it.
    int Find(const QString& name, QString& snippet) const;

private:
    QList<QString> stored_;
    QList<QString> cleaned_; // without whitespace
    // Per name, the ascending indexes of the texts where it stands before a full stop.
    QHash<QString, QVector<int>> candidates_;
};

} // namespace qav::service::material
