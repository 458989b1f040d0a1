// Upload and paint time of the GL view kit for 10^3 to 10^5 items (up to about 10^6 vertices) and
// the time of one hover range query over them. Needs an X display (xvfb-run under Mesa llvmpipe).
#include "api_cpp/entity/x_opengl_base_entity.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "api_cpp/ui/opengl/x_opengl_widget.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QElapsedTimer>
#include <QtMath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace qav::ui::custom;
using namespace qav::core;

namespace {
// A ring of `n` vertices drawn as a fan: ten vertices an item.
class XBenchEntity : public XOpenglBaseEntity
{
public:
    explicit XBenchEntity(const QVector3D& base) : XOpenglBaseEntity(QString()) { SetBasePoint(base); }
    // Hands over one fan per entity by adding to the caller's vertex list. The texture list, the
    // parameter and the info stay untouched, and the result is true in every case.
    bool GetOpenglVerticesAndTexturesList(XOpenglParam*, QVector<XOpenglVerticesItem*>& vertices,
                                          QVector<XOpenglTexturesItem*>&, XInfo&) override
    {
        auto* item = new XOpenglVerticesItem(TriangleFan, QColor(180, 60, 60), this);
        const QVector3D b = GetBasePoint();
        item->AppendVertices(b);
        // The centre goes in first, then nine rim points 45 degrees apart at radius 4. The last, k
        // = 8, stands at 360 degrees and repeats the first, which closes the fan; without it one
        // wedge would be missing. Centre plus nine rim points make the ten vertices that main
        // multiplies by n.
        for (int k = 0; k < 9; ++k) {
            const double a = k * M_PI / 4.0;
            item->AppendVertices(b + QVector3D(float(4 * qCos(a)), float(4 * qSin(a)), 0));
        }
        vertices.append(item);
        return true;
    }
};

class XBenchView : public XOpenGLWidget
{
public:
    XBenchView() : XOpenGLWidget(nullptr)
    {
        GetOpenglParam()->isShowHorizon = false;
        GetOpenglParam()->isShowLightPosition = false;
    }
    std::vector<std::unique_ptr<XBenchEntity>> entities;
    double uploadMs = 0.0;

    // The time covers both gathering the items from every entity and handing them to the widget.
    // Each call overwrites uploadMs, so main prints the latest upload.
    void UpdateEntityAndTexBuffer() override
    {
        QElapsedTimer timer;
        timer.start();
        QVector<XOpenglVerticesItem*> vertices;
        QVector<XOpenglTexturesItem*> textures;
        for (auto& entity : entities) {
            XInfo info;
            entity->GetOpenglVerticesAndTexturesList(GetOpenglParam(), vertices, textures, info);
        }
        SetEntityItemList(vertices);
        uploadMs = timer.nsecsElapsed() / 1e6;
    }
    // The mouse position has to be set first, because the query that follows works from it. The
    // timeout handler is called directly, so no waiting time enters the measurement.
    void Hover(const QPoint& p)
    {
        InitCoordOpenglParamByMouse(p);
        OnHighlightTimeout();
    }
};
} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::printf("%10s %10s %12s %12s %12s\n", "items", "vertices", "upload ms", "paint ms", "hover ms");
    for (int n : {qav::bench::Sized(1000, 10), qav::bench::Sized(10000, 100), qav::bench::Sized(100000, 1000)}) {
        XBenchView view;
        // Lays the items out in a nearly square grid: 1000 items give 32 columns, and item 999
        // lands in column 7 of row 31. With a pitch of 10 and a radius of 4, neighbours stay 2
        // apart.
        const int side = int(std::ceil(std::sqrt(double(n))));
        for (int i = 0; i < n; ++i)
            view.entities.push_back(std::make_unique<XBenchEntity>(QVector3D(float(10 * (i % side)), float(10 * (i / side)), 0)));
        view.resize(800, 800);
        view.show();
        QApplication::processEvents();
        view.UpdateBuffer();
        view.grabFramebuffer(); // upload, then the first paint
        QElapsedTimer timer;
        timer.start();
        // Times a repaint with the buffers already filled. Grabbing forces the paint to happen
        // now, and its reading back of the picture is part of the figure.
        view.update();
        view.grabFramebuffer();
        const double paintMs = timer.nsecsElapsed() / 1e6;
        timer.restart();
        view.Hover(QPoint(400, 400));
        const double hoverMs = timer.nsecsElapsed() / 1e6;
        std::printf("%10d %10d %12.1f %12.1f %12.2f\n", n, 10 * n, view.uploadMs, paintMs, hoverMs);
    }
    return 0;
}
