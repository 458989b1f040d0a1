// Drawing and snapping time of a window outline: 3000 x 2000 with two arcs, 16 separators on two
// levels, dimension runs and region pictures. Prints ms per draw and per snap (targets: under 5 ms
// and under 1 ms, so redraws on mouse moves stay fluid). Text pictures need a display (xvfb-run).
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_region_type_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_catch_data.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "x_bench_quick.h"
#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

using namespace qav::core;
using namespace qav::entity::doorwindow;

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    XPolylineEntity outline(QVector<QVector2D>{{0, 0}, {3000, 0}, {3000, 2000}, {0, 2000}});
    outline.SetName(QStringLiteral("W"));
    outline.SetIsDrawTag(true);
    outline.SetFrameOffset(60);
    outline.SetPostOffset(30);
    outline.GetPointList()[1]->SetArchHeight(150);
    outline.GetPointList()[2]->SetArchHeight(400);
    outline.SetRegionType(QStringLiteral("G1"));
    // One counter serves both loops, so mullions get sorts 1 to 8 and transoms 9 to 16 and no two
    // separators share one.
    int sort = 1;
    for (int i = 1; i <= 8; ++i) { // level 0: mullions
        auto* sep = new XPolylineSepEntity(QVector2D(float(i * 330), 1000), QVector2D(float(i * 330), 2000));
        sep->SetSort(sort++);
        outline.AppendSep(sep);
    }
    // Each transom is a 60 wide stub between mullions i - 1 and i, at one of three heights. For i
    // = 1 it runs from x = 170 to 230 at y = 600; i = 2 gives y = 700 and i = 3 gives 500.
    for (int i = 1; i <= 8; ++i) { // level 1: transoms
        auto* sep = new XPolylineSepEntity(QVector2D(float(i * 330 - 160), float(500 + 100 * (i % 3))),
                                           QVector2D(float(i * 330 - 100), float(500 + 100 * (i % 3))));
        sep->SetSort(sort++);
        sep->SetLevel(1);
        outline.AppendSep(sep);
    }
    qav::entity::customer::XEnterpriseEntity enterprise;
    // Carries the same G1 that was set on the outline as its region type; the two texts must stay
    // equal for the regions to be drawn with this picture.
    auto* glass = new XPolylineRegionTypeEntity(enterprise.GetId(), QStringLiteral("Glass"), QStringLiteral("G1"));
    QImage picture(256, 256, QImage::Format_ARGB32);
    picture.fill(QColor(120, 180, 220));
    glass->SetImage(picture);
    enterprise.GetRegionTypeList().append(glass);
    XWindowTypeEntity windowType;
    windowType.SetSeriesEnterprise(&enterprise);
    outline.SetWindowTypeEntity(&windowType);
    // Comes after the shape, the region type and the window type are all in place, so that what is
    // built from them sees the finished setup.
    outline.SetUpdateFormePostRegion(true);

    XOpenglParam param;
    XInfo info;
    bool drawn = true;
    const int draws = qav::bench::Sized(200, 2);
    QElapsedTimer timer;
    int items = 0;
    timer.start();
    for (int i = 0; i < draws; ++i) {
        QVector<XOpenglVerticesItem*> vertices;
        QVector<XOpenglTexturesItem*> textures;
        // A failed draw is reported but doesn't stop the loop. The flag is never set back to true,
        // so one failure is enough for exit code 1.
        if (!outline.GetOpenglVerticesAndTexturesList(&param, vertices, textures, info))
        {
            std::printf("draw failed: %s\n", qPrintable(info.GetInfo()));
            drawn = false;
        }
        // The items belong to this loop once drawn, so they are counted first and then deleted.
        // Freeing them is part of the time per draw.
        items = vertices.size() + textures.size();
        qDeleteAll(vertices);
        qDeleteAll(textures);
    }
    const double drawMs = timer.nsecsElapsed() / 1e6 / draws;

    // The cursor inside the outline, away from its points and sides: every candidate is tried.
    XOpenglParam snapParam;
    // Matrix calls apply to a point in reverse order: it is moved by (-1700, -1300) first and
    // scaled afterwards. The outline point (1700, 1300) therefore lands on (0, 0), exactly where
    // the cursor is put. The width of 3000 becomes 1.2 of the normalized range of 2, so the
    // outline fits in view.
    snapParam.viewMatrix.scale(0.0004f);
    snapParam.viewMatrix.translate(-1700.0f, -1300.0f, 0.0f);
    snapParam.viewSize = QSize(1000, 1000);
    snapParam.cursorNormalized = QVector2D(0, 0);
    snapParam.selectCursorSize = 10;
    const int snaps = qav::bench::Sized(20000, 200);
    timer.restart();
    int caught = 0;
    for (int i = 0; i < snaps; ++i) {
        XCatchData data;
        // Alternates between two catch types, so the time printed is the mean over an equal number
        // of each.
        data.catchType = (i % 2) ? 4 : 2;
        caught += outline.GetCatchData(&snapParam, &data) ? 1 : 0;
    }
    const double snapMs = timer.nsecsElapsed() / 1e6 / snaps;
    std::printf("bench_polyline_draw: %d items per draw\n", items);
    std::printf("draw: %.3f ms (target < 5 ms)\n", drawMs);
    std::printf("snap: %.4f ms (target < 1 ms), %d of %d caught\n", snapMs, caught, snaps);
    // Only drawing decides the exit code; missed time targets and uncaught snaps are just printed.
    return drawn ? 0 : 1;
}
