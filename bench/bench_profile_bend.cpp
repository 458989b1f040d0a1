// Dragging a bend: a window type with 40 profile bars bent by one 90 degree curve; each round moves
// the curve and times the rebuild plus drawing of every bar. Prints milliseconds per round.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_curve_entity.h"
#include "api_cpp/entity/doorwindow/x_line_material_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "x_bench_quick.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

using namespace qav::entity::doorwindow;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    qav::entity::customer::XEnterpriseEntity enterprise;
    // The bars below refer to this type by its id alone, so it is added to the enterprise that the
    // window type is tied to.
    auto* type = new qav::entity::material::XMaterialTypeEntity(enterprise.GetId(), QStringLiteral("bar"),
                                                                QStringLiteral("T"), QString(),
                                                                qav::entity::material::XMT_LINE, QColor(90, 90, 90));
    enterprise.AppendMaterialType(type);
    XWindowTypeEntity windowType;
    windowType.SetSeriesEnterprise(&enterprise);
    // Bars are stacked 80 apart, from y = 0 up to 3120, each 2000 long.
    for (int i = 0; i < 40; ++i) {
        auto* bar = new XLineMaterialEntity(windowType.GetId(), type->GetId(), QStringLiteral("L%1").arg(i));
        bar->SetY(i * 80);
        bar->SetShowLength(2000);
        windowType.AppendSub(bar);
    }
    // The curve's line stands at x = 1000 and runs from y = -100 to 3300, past the lowest and the
    // highest bar, so it crosses the whole stack.
    auto* curve = new XCurveEntity(windowType.GetId(), QVector3D(1000, -100, 0), QVector3D(1000, 3300, 0));
    curve->SetVPoint(QVector3D(1000, -100, -1000));
    curve->SetAngle(90);
    curve->SetEntityids(QStringLiteral("all"));
    windowType.AppendSub(curve);
    qav::ui::custom::XOpenglParam param;
    const int rounds = qav::bench::Sized(20, 2);
    qint64 total = 0, worst = 0;
    // Runs rounds + 1 times: round 0 is a warm-up left out of the sums, which is why the average
    // divides by rounds.
    for (int round = 0; round <= rounds; ++round) {
        // Both ends get the same x, so the line shifts without tilting; round 3 puts it at 1003.
        // The timer starts after these calls, so it covers only what happens while the bars are
        // collected and drawn.
        curve->SetX(1000 + round);
        curve->SetEx(1000 + round);
        QElapsedTimer timer;
        timer.start();
        QVector<qav::ui::custom::XOpenglVerticesItem*> vertices;
        QVector<qav::ui::custom::XOpenglTexturesItem*> textures;
        for (qav::core::XBaseEntity* sub : windowType.GetSubList(false, false)) {
            // The curve was appended to the same list as the bars, so the cast picks out the bars
            // and skips it.
            if (auto* bar = qobject_cast<XLineMaterialEntity*>(sub)) {
                qav::core::XInfo info;
                bar->GetOpenglVerticesAndTexturesList(&param, vertices, textures, info);
            }
        }
        // Read before the items are deleted, which keeps freeing out of the time. The value is in
        // whole milliseconds, so a round shorter than one counts as 0.
        const qint64 ms = timer.elapsed();
        qDeleteAll(vertices);
        if (round == 0)
            continue; // the first round also builds the section copies
        total += ms;
        worst = std::max(worst, ms);
    }
    std::printf("bend drag, 40 bars, 90 degree curve: %.1f ms per move (worst %lld ms, target < 100 ms)\n",
                double(total) / rounds, static_cast<long long>(worst));
    // Unties the window type from the enterprise while both still exist, ahead of their
    // destructors.
    windowType.SetSeriesEnterprise(nullptr);
    return 0;
}
