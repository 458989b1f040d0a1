// Parts of a computation on several threads: every part runs once, the first on the calling
// thread, and a part's exception comes back only once every part has ended.
#include "api_cpp/thread/x_run_parts.h"
#include <QtTest>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

class TstXRunParts : public QObject
{
    Q_OBJECT

private slots:
    void everyPartOnceFirstHere()
    {
        for (int count : {1, 2, 7}) {
            std::vector<std::atomic<int>> runs(static_cast<size_t>(count));
            std::vector<std::thread::id> threads(static_cast<size_t>(count));
            qav::XRunParts(count, [&](int part) {
                ++runs[size_t(part)];
                threads[size_t(part)] = std::this_thread::get_id();
            });
            for (int part = 0; part < count; ++part)
                QCOMPARE(runs[size_t(part)].load(), 1);
            QCOMPARE(threads[0], std::this_thread::get_id());
            for (int part = 1; part < count; ++part)
                QVERIFY(threads[size_t(part)] != std::this_thread::get_id());
        }
    }

    // The exception of a helper's part is rethrown after the slow parts have ended, also when the
    // calling thread's own part throws as well (its exception wins).
    void exceptionAfterEveryPartEnded()
    {
        for (bool firstThrows : {false, true}) {
            std::atomic<int> ended{0};
            QString caught;
            try {
                qav::XRunParts(4, [&](int part) {
                    if (part == 2)
                        throw std::runtime_error("part 2");
                    std::this_thread::sleep_for(std::chrono::milliseconds(part == 3 ? 150 : 10));
                    ++ended;
                    if (part == 0 && firstThrows)
                        throw std::runtime_error("part 0");
                });
            } catch (const std::runtime_error& error) {
                caught = QString::fromLatin1(error.what());
            }
            QCOMPARE(ended.load(), 3);
            QCOMPARE(caught, firstThrows ? QStringLiteral("part 0") : QStringLiteral("part 2"));
        }
    }
};

QTEST_GUILESS_MAIN(TstXRunParts)
#include "tst_x_run_parts.moc"
