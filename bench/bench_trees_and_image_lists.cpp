// Entity tree and image list: text filter per keystroke and re-expansion of 2,000 remembered ids in a
// tree of 20,000 items (target under 100 ms each), and refilling an image list with 500 full-HD
// pictures (target under 3 s). Prints milliseconds against the targets.
#include "api_cpp/other/x_ilim_data.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_tree_widget.h"
#include "api_cpp/ui/widget/x_tree_widget_item.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <functional>

using qav::ui::custom::XImageListView;
using qav::ui::custom::XTreeWidget;
using qav::ui::custom::XTreeWidgetItem;

namespace {

// Runs the step once. Event processing lies inside the timed span, so repaints the step has posted
// count towards its figure.
double Ms(const std::function<void()>& step)
{
    QElapsedTimer timer;
    timer.start();
    step();
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

// 200 projects, each with 9 jobs of 10 doors: 20,000 registered items.
void FillTree(XTreeWidget& tree)
{
    // With 200 projects this gives 200 + 1,800 + 18,000 = 20,000 items. An item gets its parent in
    // the constructor and is passed to append as well, on all three levels.
    for (int p = 0; p < qav::bench::Sized(200, 20); ++p) {
        auto* project = new XTreeWidgetItem(QStringLiteral("p%1").arg(p), &tree, 1001,
                                            QStringLiteral("Project %1").arg(p), nullptr);
        tree.append(project);
        for (int j = 0; j < 9; ++j) {
            auto* job = new XTreeWidgetItem(QStringLiteral("p%1j%2").arg(p).arg(j), project, 1001,
                                            QStringLiteral("Job %1-%2").arg(p).arg(j), nullptr, QIcon());
            tree.append(job);
            for (int d = 0; d < 10; ++d) {
                tree.append(new XTreeWidgetItem(QStringLiteral("p%1j%2d%3").arg(p).arg(j).arg(d), job, 1001,
                                                QStringLiteral("Door %1-%2-%3").arg(p).arg(j).arg(d), nullptr,
                                                QIcon()));
            }
        }
    }
}

void BenchTree()
{
    XTreeWidget tree;
    tree.resize(400, 800);
    tree.show();
    FillTree(tree);
    std::printf("tree items: %d\n", int(tree.GetItemList().size()));

    // The filter gets the prefixes "D", "Do" and so on up to all 11 characters, and the slowest
    // one is reported. Project 17 also exists in the reduced tree, whose projects run from 0 to
    // 19.
    const QString typed = QStringLiteral("Door 17-3-5");
    double worst = 0;
    for (int n = 1; n <= typed.size(); ++n)
        worst = qMax(worst, Ms([&]() { tree.ScreenItem(typed.left(n)); }));
    std::printf("ScreenItem per keystroke, worst of %d: %.1f ms (target < 100)\n", int(typed.size()), worst);
    std::printf("ScreenItem(\"\") (shows all): %.1f ms (target < 100)\n", Ms([&]() { tree.ScreenItem(QString()); }));

    QList<QString> ids;
    // Nine jobs per project: i = 25 gives "p2j7". The full list has 2,000 entries but 1,800
    // different ids, because i = 1800 starts again at "p0j0".
    for (int i = 0; i < qav::bench::Sized(2000, 20); ++i)
        ids << QStringLiteral("p%1j%2").arg(i / 9 % 200).arg(i % 9);
    // The tree is rebuilt so that expansion is measured on new items instead of those the filter
    // has worked on. Filling and setting the ids stay outside the timing.
    tree.Clear();
    FillTree(tree);
    tree.SetTreeItemExpandedIdList(ids);
    std::printf("RefreshExpanded with %d remembered ids: %.1f ms (target < 100)\n", int(ids.size()),
                Ms([&]() { tree.RefreshExpanded(); }));
}

void BenchImageList()
{
    QImage image(1920, 1080, QImage::Format_RGB32);
    image.fill(QColor(30, 90, 150));
    // QPixmap is implicitly shared, so all records refer to one set of pixels. At 4 bytes a pixel
    // the picture takes about 8.3 MB; 500 separate copies would need over 4 GB.
    const QPixmap picture = QPixmap::fromImage(image);
    QVector<qav::core::XILIM_Data> records;
    const int count = qav::bench::Sized(500, 5);
    for (int i = 0; i < count; ++i) {
        qav::core::XILIM_Data record;
        record.id = QString::number(i);
        record.text = QStringLiteral("Picture %1").arg(i);
        record.pixmap = picture;
        records.append(record);
    }
    XImageListView view(nullptr);
    view.resize(900, 700);
    view.show();
    std::printf("XImageListView::UpdateAll of %d pictures of 1920 x 1080: %.0f ms (target < 3000)\n", count,
                Ms([&]() { view.UpdateAll(records); }));
}

} // namespace

// The application object must exist before the benchmarks run, because they create widgets and a
// QPixmap.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    BenchTree();
    BenchImageList();
    return 0;
}
