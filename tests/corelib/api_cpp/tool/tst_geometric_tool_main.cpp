// Runs every test class of the geometric tool in one executable.
#include "tst_geometric_tool_support.h"
#include <QCoreApplication>
#include <QtTest>

namespace qav::test {
std::vector<TestFactory>& GeometryTests()
{
    static std::vector<TestFactory> tests;
    return tests;
}
} // namespace qav::test

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int failed = 0;
    for (const auto& factory : qav::test::GeometryTests()) {
        std::unique_ptr<QObject> test = factory();
        failed += QTest::qExec(test.get(), argc, argv);
    }
    return failed == 0 ? 0 : 1;
}
