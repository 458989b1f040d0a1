// libFuzzer target of the outline's property names: any lines "name=value" written to and read from
// a built window with separators on two levels, then a rebuild, never crash, never grow a list past
// the name limit, and a refused write always carries a message.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using qav::core::XInfo;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylinePointEntity;
using qav::entity::doorwindow::XPolylineSepEntity;

namespace {

// Builds a fresh outline for each input, so writes of one input cannot affect the next and a crash
// can be replayed from its input alone.
std::unique_ptr<XPolylineEntity> Window()
{
    auto w = std::make_unique<XPolylineEntity>(QStringLiteral("wt"), true, QStringLiteral("W"));
    for (const QVector2D& p : {QVector2D(0, 0), QVector2D(1200, 0), QVector2D(1200, 1000), QVector2D(0, 1000)})
        w->AppendPoint(new XPolylinePointEntity(p));
    // Point 2 is the corner (1200, 1000), the only one given an arch height.
    w->GetPointList()[2]->SetArchHeight(250);
    w->SetIsDrawTag(true);
    w->SetFrameOffset(50);
    w->SetPostOffset(20);
    auto* mullion = new XPolylineSepEntity(600, 500, 600, 900);
    mullion->SetSort(1);
    w->AppendSep(mullion);
    auto* transom = new XPolylineSepEntity(300, 400, 350, 400);
    transom->SetSort(2);
    transom->SetLevel(1);
    w->AppendSep(transom);
    XInfo info;
    // Comes last, once points, offsets and separators are in place, so that region names can be
    // looked up from the first line on.
    w->InitFramePostRegion(info);
    return w;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// Points and outline parameters are added together, the other lists count singly: 4 points and 3
// parameters give 7, and a separator with 9 parameters raises the result to 9.
int Longest(XPolylineEntity& w)
{
    int longest = w.GetPointList().size() + w.GetParamVector().size();
    for (XPolylinePointEntity* p : w.GetPointList())
        longest = std::max(longest, int(p->GetFrameParamVector().size()));
    for (XPolylineSepEntity* s : w.GetSepList())
        longest = std::max(longest, int(s->GetParamVector().size()));
    return longest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
        return true;
    }();
    Q_UNUSED(quiet);
    if (size > 4096)
        return 0;
    auto w = Window();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    int lines = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        if (++lines > 32)
            break;
        // Only the first '=' splits: "a=b=c" writes "b=c" to "a". A line without one still writes,
        // with a null string.
        const int eq = line.indexOf(QLatin1Char('='));
        const QString name = eq < 0 ? line : line.left(eq);
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        XInfo write;
        if (!w->SetPropertyVal(name, value, write))
            Check(!write.GetInfo().isEmpty());
        XInfo read;
        w->GetProperty(name, read);
        // Looked up anew for each line, after the write, so no region pointer is carried across a
        // change.
        XPolylineEntity* region = w->GetRegionByName(name);
        if (region) {
            XInfo sub;
            region->GetProperty(QStringLiteral("length"), sub);
        }
        // The extra 8 leaves room for the points, 4 at the start, that Longest adds to the
        // outline's parameters.
        Check(Longest(*w) <= XPolylineEntity::MAX_NAME_INDEX + 8);
    }
    XInfo rebuild;
    // Set before the call, so this rebuild works on the outline as the writes left it.
    w->SetUpdateFormePostRegion(true);
    w->InitFramePostRegion(rebuild);
    return 0;
}
