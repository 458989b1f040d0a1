// Off-screen window-type renderer: time of one picture at 300, 1200 and 2400 pixels square for a
// window type of about 1,000 drawn items. A picture is re-rendered on every drag move, so the
// middle size is the one that must stay well under 100 ms. Prints the times only.
#include "api_cpp/entity/doorwindow/x_straight_line_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/opengl/x_opengl_es20_image.h"
#include "x_bench_quick.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QVector3D>
#include <cstdio>

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    qav::entity::doorwindow::XWindowTypeEntity windowType;
    QList<qav::core::XBaseEntity*> lines;
    for (int i = 0; i < qav::bench::Sized(500, 20); ++i) {
        lines << new qav::entity::doorwindow::XStraightLineEntity(QString(), QVector3D(i * 4.0f, 0, 0),
                                                                  QVector3D(i * 4.0f, 2000, 0));
        lines << new qav::entity::doorwindow::XStraightLineEntity(QString(), QVector3D(0, i * 4.0f, 0),
                                                                  QVector3D(2000, i * 4.0f, 0));
    }
    windowType.AppendSubByList(lines);
    qav::ui::custom::XOpenglEs20Image renderer;
    renderer.SetWindowTypeEntity(&windowType);
    bool rendered = true;
    for (int side : {300, 1200, 2400}) {
        QImage image;
        qav::core::XInfo info;
        renderer.GetImage(image, QSize(side, side), info); // frame buffers for this size
        const int runs = qav::bench::Sized(5, 1);
        QElapsedTimer timer;
        timer.start();
        bool ok = true;
        for (int k = 0; k < runs; ++k)
            ok = renderer.GetImage(image, QSize(side, side), info) && ok;
        std::printf("GetImage %4d x %4d, %d items: %.1f ms%s\n", side, side, int(lines.size()),
                    double(timer.nsecsElapsed()) / 1e6 / runs, ok ? "" : " (failed)");
        if (!ok)
            std::printf("  %s\n", qPrintable(info.GetInfo()));
        rendered = rendered && ok;
    }
    return rendered ? 0 : 1;
}
