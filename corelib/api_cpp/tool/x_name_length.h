// The length a record's name keeps where it is given outside its form.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QString>

namespace qav::core {

// Holds a name given in place (a list's caption) or made by a copy to the length its record's form
// allows, and says so as the forms do: a blank name is refused as the tables refuse an empty name
// cell, a longer one is cut with the word a cut paste gets.
class QAV_CORE_API XNameLength
{
public:
    // False for a blank name, with the refusal as an error in `info`; a name longer than
    // `maxLength` (above 0) is cut there, with the word as a warning in `info`.
    static bool Fit(QString& name, int maxLength, XInfo& info);
    // `name` followed by `mark` (a copy's "[拷贝]"); when both do not fit in `maxLength`, the name
    // is cut so that the mark stays whole, with the word as a warning in `info`.
    static QString Append(const QString& name, const QString& mark, int maxLength, XInfo& info);
    // The name of a list's copy: `name` followed by "[拷贝]", held to `maxLength` as Append does.
    static QString CopyName(const QString& name, int maxLength, XInfo& info);

private:
    // The first `length` characters of `text`, a surrogate pair not split.
    static QString Left(const QString& text, int length);
    static void SayCut(const QString& text, int maxLength, XInfo& info);
};

} // namespace qav::core
