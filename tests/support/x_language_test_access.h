// Access for tests and benchmarks to the private side of the text table: the list and the walk.
#pragma once
#include "api_cpp/other/x_language.h"

namespace qav::test {

// Reaches the list and the reference walk of XLanguage, which the lookup by index must match.
struct XLanguageTestAccess
{
    static const QList<core::XLanguage::CACHE_ENTITY>& Records() { return core::XLanguage::GetTable().list; }
    static QString TrByWalk(core::XLanguageContentType id) { return core::XLanguage::TrByWalk(id); }
};

} // namespace qav::test
