// The sizes of a door/window typed since they were last stored, and whether they may be stored.
#include "ui/view/x_typed_sizes.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_param_entity.h"
#include "api_cpp/tool/x_format_tool.h"
#include <QStringList>

namespace qav::ui::view {

using qav::core::XInfo;
using qav::entity::doorwindow::XWindowTypeEntity;
using qav::entity::doorwindow::XWindowTypeParamEntity;

void XTypedSizes::Evaluated(const XInfo& evaluation)
{
    computed_ = computed_ || evaluation.GetIsFunResult();
}

bool XTypedSizes::MayStore(XWindowTypeEntity* windowType, const Values& values, XInfo& info)
{
    if (!windowType || values == stored_)
        return true;
    XInfo evaluation;
    windowType->BeginProperty(evaluation);
    Evaluated(evaluation);
    if (evaluation.GetIsFunResult() || !computed_)
        return true;
    // The sizes as the user typed them, in the form's order, each named as its field is.
    QStringList typed;
    for (const XWindowTypeParamEntity* param : windowType->GetParamList()) {
        const auto now = values.constFind(param->GetId());
        if (now == values.cend())
            continue;
        const auto before = stored_.constFind(param->GetId());
        if (before != stored_.cend() && *before == *now)
            continue;
        typed << param->GetTitle() + QStringLiteral("=") + qav::core::XFormatTool::FormatDouble(*now, 4);
    }
    // The evaluation's word as an edit shows it (with its way to the window-type editor), led by
    // the sizes.
    info = evaluation;
    info.Prepend(QStringLiteral("尺寸") + typed.join(QStringLiteral("、")) + QStringLiteral("算不出模型，数据没有保存："));
    info.SetError();
    info.SetIsFunResult(false);
    return false;
}

} // namespace qav::ui::view
