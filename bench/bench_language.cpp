// Text lookup: one million English lookups through the index and through the walk of the list.
#include "api_cpp/other/x_language.h"
#include "x_bench_quick.h"
#include "x_language_test_access.h"
#include <chrono>
#include <cstdio>
#include <functional>

using qav::core::XLanguage;
using qav::core::XLanguageContentType;

namespace {

const int LOOKUPS = qav::bench::Sized(1000000, 10000);

// Cycles through ids of both blocks, gaps included, so that no single position is favoured.
XLanguageContentType IdOf(int i)
{
    const int step = i % 1930;
    return step < 1477 ? step : 10000 + (step - 1477);
}

double SecondsFor(const std::function<QString(XLanguageContentType)>& lookup, qint64& length)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < LOOKUPS; ++i)
        length += lookup(IdOf(i)).size();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

int main()
{
    XLanguage::LANGUAGE_TYPE = 1;
    qint64 indexLength = 0;
    qint64 walkLength = 0;
    const double index = SecondsFor([](XLanguageContentType id) { return XLanguage::Tr(id); }, indexLength);
    const double walk = SecondsFor(&qav::test::XLanguageTestAccess::TrByWalk, walkLength);
    std::printf("English lookups: %d\n", LOOKUPS);
    std::printf("index: %.3f s (%.1f ns per lookup)\n", index, index * 1e9 / LOOKUPS);
    std::printf("walk:  %.3f s (%.1f ns per lookup)\n", walk, walk * 1e9 / LOOKUPS);
    std::printf("walk / index: %.1f x\n", walk / index);
    std::printf("same texts: %s\n", indexLength == walkLength ? "yes" : "NO");
    return 0;
}
