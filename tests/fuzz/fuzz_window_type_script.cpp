// libFuzzer target of the window-type script: any text parses and runs through Begin on a small
// window type (an outline cut into two regions, W and H, an enterprise with material types) without
// crashing, hanging or growing without bound, and a failed run always carries a message.
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_point_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/material/x_material_type_entity.h"
#include "api_cpp/tool/x_window_type_script_tool.h"
#include <QLoggingCategory>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

using qav::core::XInfo;
using qav::core::XWindowTypeScriptTool;
using qav::entity::customer::XEnterpriseEntity;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylineSepEntity;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::material::XMaterialTypeEntity;

namespace {

// Few statements a run may execute: each may create an element, and nested loops multiply.
constexpr int EXECUTION_LIMIT = 20000;

XEnterpriseEntity& Enterprise()
{
    static XEnterpriseEntity* enterprise = [] {
        auto* e = new XEnterpriseEntity(QStringLiteral("u"), QStringLiteral("e"));
        int kind = 0;
        for (const char* name : {"bar", "glass", "handle", "glue"}) {
            auto* type = new XMaterialTypeEntity();
            type->SetName(QString::fromLatin1(name));
            type->SetType(kind++);
            e->AppendMaterialType(type);
        }
        return e;
    }();
    return *enterprise;
}

std::unique_ptr<XWindowTypeEntity> WindowType(XPolylineEntity*& outline)
{
    auto windowType = std::make_unique<XWindowTypeEntity>(Enterprise().GetId(), QStringLiteral("wt"), QStringLiteral("c"));
    windowType->SetSeriesEnterprise(&Enterprise());
    windowType->GetFormulaParamHash().insert(QStringLiteral("W"), 1200.0);
    windowType->GetFormulaParamHash().insert(QStringLiteral("H"), 1000.0);
    outline = new XPolylineEntity(QVector<QVector2D>{{0, 0}, {1200, 0}, {1200, 1000}, {0, 1000}});
    outline->SetName(QStringLiteral("W"));
    outline->SetIsDrawTag(true);
    outline->SetFrameOffset(50);
    outline->SetPostOffset(20);
    auto* mullion = new XPolylineSepEntity(600, 500, 600, 900);
    mullion->SetSort(1);
    outline->AppendSep(mullion);
    windowType->AppendSubByList({outline});
    XInfo info;
    outline->SetUpdateFormePostRegion(true);
    outline->InitFramePostRegion(info);
    return windowType;
}

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
        return true;
    }();
    Q_UNUSED(quiet);
    if (size > 8192)
        return 0;
    XPolylineEntity* outline = nullptr;
    std::unique_ptr<XWindowTypeEntity> windowType = WindowType(outline);
    XWindowTypeScriptTool tool;
    tool.SetExecutionLimit(EXECUTION_LIMIT);
    int messages = 0;
    QObject::connect(&tool, &XWindowTypeScriptTool::SendCommandMsg, &tool, [&messages](XInfo& message) {
        Check(!message.GetInfo().isEmpty());
        ++messages;
    });
    XInfo info;
    const QString script = QString::fromUtf8(reinterpret_cast<const char*>(data), int(size));
    const bool ok = tool.Begin(windowType.get(), outline, script, info);
    Check(ok == info.GetIsFunResult());
    if (!ok)
        Check(!info.GetInfo().isEmpty());
    // Everything a run makes comes from an executed statement.
    Check(windowType->GetFormulaVector().size() <= EXECUTION_LIMIT);
    Check(windowType->GetSubList(false, true).size() <= EXECUTION_LIMIT + 1);
    Check(windowType->GetParamList().size() <= EXECUTION_LIMIT);
    Check(messages <= EXECUTION_LIMIT);
    return 0;
}
