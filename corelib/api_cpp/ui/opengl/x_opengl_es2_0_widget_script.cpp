// The window design view's script refresh: the window-type script runs again on every outline
// polyline (frames, posts, regions and their formulas are rebuilt), then the window type is
// evaluated and redrawn. A polyline whose rebuild or script fails ends the refresh there; a size
// the window cannot be made at ends it before anything is rebuilt.
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/entity/doorwindow/x_polyline_sep_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_script_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/tool/x_window_type_script_tool.h"
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

using namespace qav::core;
using qav::entity::doorwindow::XPolylineEntity;
using qav::entity::doorwindow::XPolylineSepEntity;


void XOpenglEs20Widget::RefreshScript()
{
    const QString progressId = XBaseEntity::GetNewId();
    const QString title = QStringLiteral("刷新脚本");
    emit SendInitProgress(progressId, title, 5);
    if (!windowType) {
        emit SendInitProgress(progressId, title, 100);
        return;
    }
    // A size the window cannot be made at is said before anything is rebuilt: the design keeps the
    // frames, posts and regions of the last good size.
    XInfo sizes;
    const QString badSize = windowType->GetSizeRefusal(sizes);
    if (!badSize.isEmpty()) {
        XInfo said(badSize);
        said.SetError();
        emit SendCommandMsg(said);
        emit SendInitProgress(progressId, title, 100);
        return;
    }
    const QVector<XPolylineEntity*> outlines = windowType->GetWtPolyline(false);
    if (!outlines.isEmpty()) {
        emit OnChanged();
        emit SendEdit();
        XInfo info;
        for (XPolylineEntity* outline : outlines) {
            outline->SetUpdateFormePostRegion(true);
            RefreshPolylineScript(outline, info);
            if (info.GetIsFunResult())
                continue;
            // Reads: the failure text, the polyline's name, a line break, then what the run left.
            info.Prepend(XInfo::LINE_BREAK);
            info.Prepend(outline->GetName());
            info.Prepend(QStringLiteral("多边形脚本刷新失败："));
            emit SendCommandMsg(info);
            UpdateBuffer();
            emit SendInitProgress(progressId, title, 100);
            return;
        }
    }
    emit SendInitProgress(progressId, title, 10);
    XInfo evaluation;
    windowType->BeginProperty(evaluation);
    if (!evaluation.GetIsFunResult()) {
        evaluation.SetType(1);
        emit SendCommandMsg(evaluation);
    }
    emit SendInitProgress(progressId, title, 60);
    UpdateBuffer();
    emit SendFormulaAndParamRefresh();
    emit SendInitProgress(progressId, title, 100);
}

void XOpenglEs20Widget::RefreshPolylineScript(XPolylineEntity* polyline, XInfo& info)
{
    X_LOG_DEBUG << QStringLiteral("创建过程：执行脚本");
    info.Clear();
    if (!polyline || !windowTypeScript || !windowType) {
        X_LOG_INFO << QStringLiteral("参数为空");
        info.Append(QStringLiteral("参数为空"));
        return;
    }
    if (!scriptTool) {
        scriptTool = new XWindowTypeScriptTool(windowTypeList, subWindowTypeList);
        connect(scriptTool, &XWindowTypeScriptTool::SendCommandMsg, this, &XOpenGLWidget::SendCommandMsg);
    }
    // The old drawing goes away: nothing of it may stay selected or highlighted.
    SetIsHighlightTimer(false);
    selectedEntityList.clear();
    highlightEntity = nullptr;

    windowType->SetMaterialFormulaSemiFinishedObsoleteByPolyline();
    windowType->InitFormulaSort();
    BeginWindowTypeProperty();
    // Formulas the script makes sort after every existing formula.
    windowType->SetFormulaScriptSort(windowType->GetFormulaMaxSort() + 1);

    polyline->ClearOffset();
    polyline->ClearParam();
    polyline->SetUpdateFormePostRegion(true);
    polyline->InitFramePostRegion(info);
    if (!info.GetIsFunResult()) {
        info.SetWarning();
        return;
    }
    // A separator that the construction could not place (a position typed or computed outside the
    // outline) is left out of the window without a failure: it is said after the script's run,
    // and its position stays as it is, so that the formulas driving it still apply.
    QList<XInfo> notBuilt;
    for (const XPolylineSepEntity* sep : polyline->GetSepListNotBuilt()) {
        XInfo warning(QStringLiteral("分隔%1的位置%2不在多边形%3的区域内，该分隔没有生成中梃和区域")
                          .arg(sep->GetName(), XFormatTool::FormatDouble(sep->GetIsVertical() ? sep->GetX() : sep->GetY(), 2),
                               polyline->GetName()));
        warning.SetWarning();
        notBuilt.append(warning);
    }
    XWindowTypeScriptTool::SetFormulaSortBegin(10);
    XInfo start(XLanguageContentType(1020));
    start.Append(XLanguageContentType(1250));
    emit SendCommandMsg(start);

    if (scriptTool->Begin(windowType, polyline, windowTypeScript->GetContent(), info)) {
        XInfo done(XLanguageContentType(1284));
        done.Append(XLanguageContentType(130));
        emit SendCommandMsg(done);
        info.SetIsFunResult(true);
    } else {
        info.SetWarning();
        info.SetIsFunResult(false);
    }
    for (XInfo& warning : notBuilt)
        emit SendCommandMsg(warning);
}

void XOpenglEs20Widget::RefreshPolylineScriptAndEvaluate(XPolylineEntity* polyline)
{
    XInfo info;
    RefreshPolylineScript(polyline, info);
    if (info.GetIsFunResult())
        BeginWindowTypeProperty();
    else
        emit SendCommandMsg(info);
}

} // namespace qav::ui::custom
