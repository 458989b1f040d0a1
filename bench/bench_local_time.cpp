// Stored date-time texts read into local date-times, on 1 and 4 threads at once: the library's
// reading against building each value with Qt's own constructor (one mktime each, under the C
// library's process-wide zone lock) in the same run. Prints only.
#include "api_h/tool/x_bean_tool.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace {

// Distinct times through 2025 (both clock-change days included), a little under two minutes apart.
QStringList Texts(int count)
{
    QStringList texts;
    const QDateTime start(QDate(2025, 1, 1), QTime(0, 0, 1), Qt::UTC);
    for (int i = 0; i < count; ++i)
        texts << start.addSecs(qint64(i) * 113).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return texts;
}

// Wall time in ms of `threads` threads each reading all texts; the sum of msecs guards the work.
double Run(int threads, const QStringList& texts, const std::function<QDateTime(const QString&)>& read)
{
    const auto begin = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    std::vector<qint64> sums(size_t(threads), 0);
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            for (const QString& text : texts)
                sums[size_t(t)] += read(text).time().msec() + 1;
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (qint64 sum : sums) {
        if (sum != qint64(texts.size()))
            std::printf("  (unexpected sum %lld)\n", static_cast<long long>(sum));
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
}

QDateTime ReadWithQt(const QString& text)
{
    const QDate date(text.midRef(0, 4).toInt(), text.midRef(5, 2).toInt(), text.midRef(8, 2).toInt());
    const QTime time(text.midRef(11, 2).toInt(), text.midRef(14, 2).toInt(), text.midRef(17, 2).toInt());
    return QDateTime(date, time, Qt::LocalTime);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int count = qav::bench::Sized(300000, 3000);
    const QStringList texts = Texts(count);
    std::printf("%d distinct stored date-time texts, TZ=%s\n", count, qgetenv("TZ").constData());
    for (int threads : {1, 4}) {
        const double qt = Run(threads, texts, ReadWithQt);
        const double ours = Run(threads, texts, [](const QString& text) { return qav::core::XBeanTool::ParseDateTime(text); });
        std::printf("  %d thread(s): Qt constructor %.1f ms (%.0f ns/value), ParseDateTime %.1f ms (%.0f ns/value), "
                    "ratio %.3f\n",
                    threads, qt, qt * 1e6 / count / threads, ours, ours * 1e6 / count / threads, ours / qt);
    }
    return 0;
}
