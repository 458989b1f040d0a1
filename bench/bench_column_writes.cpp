// Column writes per second of 1, 2, 4 and 8 threads, each writing its own entity: every write
// looks the class's column names up, so a shared lock there would cap the speed-up.
#include "api_cpp/entity/x_base_entity.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QVariant>
#include <QVector>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

// A record with three columns of the usual kinds.
class XBenchRecordEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_PROPERTY(QString code READ GetCode WRITE SetCode)
    Q_PROPERTY(int amount READ GetAmount WRITE SetAmount)
    Q_PROPERTY(double price READ GetPrice WRITE SetPrice)

public:
    const QString& GetCode() const { return code_; }
    void SetCode(const QString& value) { SetColumnValue(code_, "code", value); }
    int GetAmount() const { return amount_; }
    void SetAmount(int value) { SetColumnValue(amount_, "amount", value); }
    double GetPrice() const { return price_; }
    void SetPrice(double value) { SetColumnValue(price_, "price", value); }

private:
    QString code_;
    int amount_ = 0;
    double price_ = 0.0;
};

// The same work per write without an entity (a name text, two values, a look-up in a short list):
// what the machine itself allows threads that share nothing, as a yardstick for the speed-up.
void PlainWrites(int writes)
{
    const QVector<QString> names{QStringLiteral("id"), QStringLiteral("code"), QStringLiteral("amount"),
                                 QStringLiteral("price")};
    QString code = QStringLiteral("C");
    double sum = 0;
    for (int i = 0; i < writes; ++i) {
        const QString name = QString::fromLatin1(i % 3 == 0 ? "amount" : i % 3 == 1 ? "price" : "code");
        const QVariant before = QVariant::fromValue(code);
        const QVariant after = QVariant::fromValue(double(i));
        if (names.contains(name))
            sum += after.toDouble() + before.toString().size();
    }
    if (sum < 0)
        std::printf("%f", sum);
}

// Each thread builds its own loaded entity, waits for the start signal and writes `writes`
// columns. Returns the writes per second of all threads together.
double WritesPerSecond(int threads, int writes, bool plain = false)
{
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&ready, &go, writes, t, plain] {
            if (plain) {
                ++ready;
                while (!go.load(std::memory_order_acquire))
                    std::this_thread::yield();
                PlainWrites(writes);
                return;
            }
            XBenchRecordEntity entity;
            entity.SetEntityState(2);
            const QString code = QStringLiteral("C%1").arg(t);
            ++ready;
            while (!go.load(std::memory_order_acquire))
                std::this_thread::yield();
            for (int i = 0; i < writes; i += 3) {
                entity.SetAmount(i);
                entity.SetPrice(i * 0.5);
                entity.SetCode(code);
            }
        });
    }
    while (ready.load() < threads)
        std::this_thread::yield();
    const auto start = std::chrono::steady_clock::now();
    go.store(true, std::memory_order_release);
    for (std::thread& worker : workers)
        worker.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return double(writes) * threads / seconds;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int writes = argc > 1 ? std::atoi(argv[1]) : qav::bench::Sized(3000000, 30000);
    std::printf("column writes per thread: %d (hardware threads: %u)\n", writes, std::thread::hardware_concurrency());
    WritesPerSecond(1, writes / 10); // warm-up: the class's column lists are built here
    const double single = WritesPerSecond(1, writes);
    const double plainSingle = WritesPerSecond(1, writes, true);
    std::printf("threads  writes/s      speed-up  target   same work without entity: speed-up\n");
    for (int threads : {1, 2, 4, 8}) {
        const double rate = threads == 1 ? single : WritesPerSecond(threads, writes);
        const double speedUp = rate / single;
        const double plainSpeedUp = threads == 1 ? 1.0 : WritesPerSecond(threads, writes, true) / plainSingle;
        std::printf("%7d  %12.0f  %8.2f  %6.2f %-8s %8.2f\n", threads, rate, speedUp, 0.8 * threads,
                    speedUp >= 0.8 * threads ? "" : "(below)", plainSpeedUp);
    }
    return 0;
}

#include "bench_column_writes.moc"
