// Joining DXF lines and arcs into section outlines at 10,000 and 20,000 segments (the join must
// grow about linearly: doubling the input at most 2.5 times the time), and the model preview's
// rebuild of a 200,000-line OBJ text against the OBJ reader alone on the same text, and the refusal
// of a drawing of a million entities against the whole read of 100,000. Each figure is
// the best of several runs, so that other work on a shared machine does not decide the ratios.
#include "api_cpp/entity/material/x_section_polyline_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/opengl/x_opengl_obj_data.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include "ui/opengl/x_dxf_section_reader.h"
#include "ui/opengl/x_material_model_data_opengl_widget.h"
#include "x_bench_quick.h"
#include <QApplication>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <sstream>
#include <string>

using qav::core::XInfo;
using qav::ui::custom::XDxfSectionReader;
using qav::ui::custom::XDxfSegment;

namespace {

double Seconds(std::chrono::steady_clock::time_point since)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

const int RUNS = qav::bench::Sized(5, 1);

// The shortest of `runs` runs of `run`, which returns the seconds it measured itself.
template <typename Run> double Best(Run run, int runs = RUNS)
{
    double best = run();
    for (int i = 1; i < runs; ++i)
        best = std::min(best, run());
    return best;
}

// Squares of four segments, in shuffled order and direction, so that every chain has to look its
// next segment up among all the others.
double JoinSeconds(int segments)
{
    XDxfSectionReader reader;
    QList<XDxfSegment>& list = reader.GetDxfSegmentList();
    QRandomGenerator random(segments);
    for (int i = 0; i < segments / 4; ++i) {
        const float x = float(i % 100) * 30.0f;
        const float y = float(i / 100) * 30.0f;
        const QVector2D c[4] = {{x, y}, {x + 20, y}, {x + 20, y + 20}, {x, y + 20}};
        for (int k = 0; k < 4; ++k) {
            XDxfSegment s{c[k], c[(k + 1) % 4], 0.0};
            if (random.bounded(2))
                std::swap(s.begin, s.end);
            list.append(s);
        }
    }
    for (int i = list.size() - 1; i > 0; --i)
        list.swapItemsAt(i, int(random.bounded(i + 1)));
    const auto start = std::chrono::steady_clock::now();
    const QList<qav::entity::material::XSectionPolylineEntity*> outlines = reader.DxfLineAndArcToPolyline(2);
    const double seconds = Seconds(start);
    if (outlines.size() != segments / 4)
        std::printf("unexpected outline count %d\n", int(outlines.size()));
    qDeleteAll(outlines);
    return seconds;
}

QString ObjText(int lines)
{
    QString text;
    const int side = 200;
    int written = 0;
    for (int y = 0; y < side && written < lines / 2; ++y) {
        for (int x = 0; x < side && written < lines / 2; ++x, ++written)
            text += QStringLiteral("v %1 %2 %3\n").arg(x).arg(y).arg((x * y) % 7);
    }
    const int vertices = written;
    for (int i = 0; written < lines; ++i, ++written) {
        const int a = 1 + (i % (vertices - side - 1));
        text += QStringLiteral("f %1 %2 %3\n").arg(a).arg(a + 1).arg(a + side);
    }
    return text;
}

// A drawing of `lines` loose lines (each its own entity), as DXF text.
std::string LinesDxf(int lines)
{
    std::string text = "0\nSECTION\n2\nENTITIES\n";
    text.reserve(size_t(lines) * 48 + 64);
    for (int i = 0; i < lines; ++i)
        text += "0\nLINE\n8\n0\n10\n" + std::to_string(i) + "\n20\n0\n11\n" + std::to_string(i + 1) + "\n21\n0\n";
    text += "0\nENDSEC\n0\nEOF\n";
    return text;
}

// One read of the DXF text by the section import: seconds; `read` whether it gave outlines.
double ReadSeconds(const std::string& text, bool& read)
{
    const auto start = std::chrono::steady_clock::now();
    std::istringstream stream(text);
    XDxfSectionReader reader;
    XInfo info;
    read = reader.ReadDxfStream(stream, info);
    return Seconds(start);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    const int segments = qav::bench::Sized(10000, 400);
    const double t10 = Best([segments] { return JoinSeconds(segments); });
    const double t20 = Best([segments] { return JoinSeconds(2 * segments); });
    std::printf("join %d segments: %.3f s, %d segments: %.3f s, ratio %.2f (limit 2.5; 20000 under 0.5 s)\n",
                segments, t10, 2 * segments, t20, t20 / t10);

    // A million entities are refused before any is built; the reference is the whole read of a
    // drawing of 100,000 (a tenth), which the refusal must not come near.
    {
        const std::string million = LinesDxf(1000000);
        const int read = qav::bench::Sized(100000, 1000);
        const std::string tenth = LinesDxf(read);
        bool refusedRead = true, tenthRead = false;
        const double refused = Best([&] { return ReadSeconds(million, refusedRead); });
        const double whole = Best([&] { return ReadSeconds(tenth, tenthRead); });
        std::printf("DXF of 1,000,000 entities refused in %.3f s (target under 1 s; %s), reference: the whole read "
                    "of %d entities %.3f s (%s)\n",
                    refused, refusedRead ? "NOT refused" : "refused", read, whole, tenthRead ? "read" : "NOT read");
        if (refusedRead || !tenthRead)
            return 1;
    }

    const int objLines = qav::bench::Sized(200000, 2000);
    const QString obj = ObjText(objLines);
    const double load = Best([&obj] {
        const auto start = std::chrono::steady_clock::now();
        XInfo info;
        qav::ui::custom::XOpenglObjData data;
        data.Load(obj, info);
        return Seconds(start);
    });
    const double loadAndItem = Best([&obj] {
        const auto start = std::chrono::steady_clock::now();
        XInfo info;
        auto* data = new qav::ui::custom::XOpenglObjData();
        data->Load(obj, info);
        qav::ui::custom::XOpenglVerticesItem item(qav::core::Triangles, data, nullptr);
        return Seconds(start);
    });
    qav::ui::custom::XMaterialModelDataOpenglWidget widget(QString(), QVector3D(), QColor(30, 120, 200), nullptr);
    widget.resize(800, 600);
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        return 1;
    widget.grabFramebuffer();
    widget.SetObjText(obj);
    const auto rebuildOnce = [&widget] {
        widget.makeCurrent();
        const auto start = std::chrono::steady_clock::now();
        widget.UpdateEntityAndTexBuffer();
        const double seconds = Seconds(start);
        widget.doneCurrent();
        return seconds;
    };
    // The first rebuild also sizes the GPU buffers; every later one gives up the model shown
    // before, as a user's edits do.
    const double firstRebuild = rebuildOnce();
    const double rebuild = std::min(firstRebuild, Best(rebuildOnce, RUNS - 1));
    const auto start = std::chrono::steady_clock::now();
    widget.grabFramebuffer();
    std::printf("first rebuild %.3f s, first paint of the rebuilt model %.3f s\n", firstRebuild, Seconds(start));
    std::printf("OBJ of %d lines: reader alone %.3f s, reader and drawing item %.3f s, preview rebuild %.3f s, "
                "ratio %.2f (limit 1.5; best of %d runs each)\n",
                objLines, load, loadAndItem, rebuild, rebuild / load, RUNS);
    return 0;
}
