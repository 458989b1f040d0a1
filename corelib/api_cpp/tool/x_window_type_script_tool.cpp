// The window-type script language: keywords, the run on a window type and its regions.
#include "api_cpp/tool/x_window_type_script_tool.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_window_type_script_branch.h"

namespace qav::core {

using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XWindowTypeEntity;

// The parser compares these with a statement's first word by exact equality, so case matters and
// "case" does not match "caseBreak".
const QString XWindowTypeScriptTool::XWTST_for = QStringLiteral("for");
const QString XWindowTypeScriptTool::XWTST_endFor = QStringLiteral("endFor");
const QString XWindowTypeScriptTool::XWTST_create = QStringLiteral("create");
const QString XWindowTypeScriptTool::XWTST_switch = QStringLiteral("switch");
const QString XWindowTypeScriptTool::XWTST_endSwitch = QStringLiteral("endSwitch");
const QString XWindowTypeScriptTool::XWTST_case = QStringLiteral("case");
const QString XWindowTypeScriptTool::XWTST_caseBreak = QStringLiteral("caseBreak");
const QString XWindowTypeScriptTool::XWTST_caseDefault = QStringLiteral("caseDefault");
const QString XWindowTypeScriptTool::XWTST_cf = QStringLiteral("cf");
const QString XWindowTypeScriptTool::XWTST_if = QStringLiteral("if");
const QString XWindowTypeScriptTool::XWTST_elseIf = QStringLiteral("elseIf");
const QString XWindowTypeScriptTool::XWTST_else = QStringLiteral("else");
const QString XWindowTypeScriptTool::XWTST_endIf = QStringLiteral("endIf");
const QString XWindowTypeScriptTool::XWTST_output = QStringLiteral("output");
const QString XWindowTypeScriptTool::XWTST_set = QStringLiteral("set");

int XWindowTypeScriptTool::FORMULA_SORT_BEGIN = 0;

XWindowTypeScriptTool::XWindowTypeScriptTool() = default;

XWindowTypeScriptTool::XWindowTypeScriptTool(
    const QList<qav::entity::doorwindow::XWindowTypeEntity*>& windowTypes,
    const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& subWindowTypes)
    : windowTypes_(windowTypes), subWindowTypes_(subWindowTypes)
{
}

XWindowTypeScriptTool::~XWindowTypeScriptTool() = default;

void XWindowTypeScriptTool::SetFormulaSortBegin(int sort) { FORMULA_SORT_BEGIN = sort; }
int XWindowTypeScriptTool::GetFormulaSortBegin() { return FORMULA_SORT_BEGIN; }

// Parses the whole script before running any of it, so a syntax error leaves the window type
// untouched by its statements. When a pointer is null, info keeps its earlier messages, because it
// is cleared only after that check.
bool XWindowTypeScriptTool::Begin(XWindowTypeEntity* windowType, XPolylineEntity* polyline, const QString& script,
                                  XInfo& info)
{
    X_LOG_DEBUG << "-----------执行脚本开始--------------";
    if (!polyline || !windowType) {
        info.Append(XLanguageContentType(10283));
        info.SetIsFunResult(false);
        return false;
    }
    info.Clear();
    StatementMap statements;
    GetScriptByList(script, statements);
    // The root stands for no statement of the text, hence the -1 for line and index. It is the
    // block that top-level statements are appended to.
    XWindowTypeScriptBranch root(this, -1, -1);
    BeginParse(statements, &root, info);
    // BeginParse returns nothing; its outcome is this flag.
    if (!info.GetIsFunResult()) {
        info.Prepend(XInfo::LINE_BREAK);
        info.Prepend(QStringLiteral("脚本语法分析出现异常:"));
        return false;
    }
    // One table serves the whole run: a variable set while one region is processed is still there
    // for the next. "[po]" is entered once, whereas "[r]" is replaced for each region.
    QHash<QString, QString> variables;
    variables.insert(QStringLiteral("[po]"), polyline->GetName());
    polyline->InitRegionLast();
    // Reset per run and not per region, so the execution limit covers the outline and its nested
    // regions together.
    executed_ = 0;
    RecursionBeginExecute(root, windowType, polyline, variables, info);
    return info.GetIsFunResult();
}

// Runs the same tree on the region first and then on its sub regions, depth first, stopping at the
// first failure.
void XWindowTypeScriptTool::RecursionBeginExecute(XWindowTypeScriptBranch& root, XWindowTypeEntity* windowType,
                                                  XPolylineEntity* region, QHash<QString, QString>& variables,
                                                  XInfo& info)
{
    variables.insert(QStringLiteral("[r]"), region->GetRegionNameByRoot());
    if (!root.BeginExecute(windowType, region, variables, info)) {
        // Only the region that failed adds this heading; the calls above it see the false flag and
        // return without adding their own.
        info.Prepend(XInfo::LINE_BREAK);
        info.Prepend(QStringLiteral("多边形区域[") + region->GetName() + QStringLiteral("]执行脚本时出现异常:"));
        info.SetIsFunResult(false);
        return;
    }
    // The region tree is as deep as the outline's separators nest, not as deep as the script.
    for (XPolylineEntity* sub : region->GetSubRegionVector()) {
        RecursionBeginExecute(root, windowType, sub, variables, info);
        if (!info.GetIsFunResult())
            return;
    }
    // Statements report through their return value, while the callers here read the flag, so
    // success has to be written to it.
    info.SetIsFunResult(true);
}

} // namespace qav::core
