// The "for" statement of a script: a loop over the frames, sub-frames, separators or points of a region.
#include "api_cpp/tool/x_window_type_script_for.h"
#include "api_cpp/entity/doorwindow/x_polyline_entity.h"
#include "api_cpp/other/x_language.h"

namespace qav::core {

using qav::entity::doorwindow::XPolylineEntity;

// Repeats a body of statements once for each element of a region, giving the body the element's
// name through the variable table. BeginExecute first settles which region and perhaps which frame
// to walk, then turns the kind into a count and a name prefix, and last runs the inherited body
// for each index. Errors in the first two steps are reported before any statement of the body has
// run. A count of 0 succeeds without running it.
XWindowTypeScriptFor::XWindowTypeScriptFor(XWindowTypeScriptTool* tool, int lineNumber, int statementIndex)
    : XWindowTypeScriptBranch(tool, lineNumber, statementIndex)
{
}

XWindowTypeScriptFor::~XWindowTypeScriptFor() = default;

bool XWindowTypeScriptFor::Fail(const QString& text, XInfo& info) const
{
    info.Append(text);
    AppendPlace(info);
    info.SetError();
    return false;
}

bool XWindowTypeScriptFor::BeginExecute(qav::entity::doorwindow::XWindowTypeEntity* windowType,
                                        XPolylineEntity* region, QHash<QString, QString>& variables, XInfo& info)
{
    XPolylineEntity* walked = region;
    int frameIndex = -1;
    QString kind = traversalObject_;
    const int dot = traversalObject_.indexOf(QLatin1Char('.'));
    // For "o.subFrame" with o holding "region0.frame2", the kind is "subFrame", the region name
    // "region0" and the frame index 2. A variable that is missing or names no region leaves the
    // current region in place.
    if (dot >= 0) {
        kind = traversalObject_.mid(dot + 1);
        const QString value = variables.value(traversalObject_.left(dot));
        // The last "region" is sought so that a nested name keeps its whole path:
        // "region0.region1.frame2" gives "region0.region1".
        const int regionAt = value.lastIndexOf(QLatin1String("region"));
        if (regionAt >= 0) {
            const int end = value.indexOf(QLatin1Char('.'), regionAt);
            const QString name = end < 0 ? value : value.left(end);
            XPolylineEntity* found = region->GetRoot()->GetRegionByName(name);
            if (!found)
                return Fail(QStringLiteral("根据多边形名称获取区域，返回值为空，名称为：") + name + QStringLiteral("，类型名称：")
                                + kind,
                            info);
            found->SetName(name);
            walked = found;
        }
        const int frameAt = value.lastIndexOf(QLatin1String("frame"));
        if (frameAt >= 0)
            frameIndex = value.mid(frameAt + 5).toInt();
    }

    const QString name = walked->GetRegionNameByRoot();
    int count = 0;
    QString prefix;
    if (kind == QLatin1String("frame")) {
        count = walked->GetFrameList().size();
        prefix = name + QStringLiteral(".frame");
    } else if (kind == QLatin1String("subFrame")) {
        // The index is still -1 when no variable named a frame, so a bare "subFrame" ends here;
        // the check also keeps at() within the list.
        if (frameIndex < 0 || frameIndex >= walked->GetFrameList().size())
            return Fail(QStringLiteral("遍历子边框，未获取到边框索引。遍历对象名称：") + kind, info);
        count = walked->GetFrameList().at(frameIndex).subFrames.size();
        prefix = name + QStringLiteral(".frame") + QString::number(frameIndex) + QStringLiteral(".subFrame");
    } else if (kind == QLatin1String("sep")) {
        count = walked->GetSubSepVector().size();
        prefix = name + QStringLiteral(".sep");
    } else if (kind == QLatin1String("point")) {
        count = walked->GetRegionPointList().size();
        prefix = name + QStringLiteral(".point");
    } else {
        return Fail(XLanguage::Tr(10347).arg(GetLineNumber()), info);
    }

    const QString indexName = QStringLiteral("[") + indexVariable_ + QStringLiteral("]");
    bool result = true;
    // The count was taken before the first round, so elements that the body adds are not walked.
    for (int i = 0; i < count && result; ++i) {
        variables.insert(loopVariable_, prefix + QString::number(i));
        if (!indexVariable_.isEmpty())
            variables.insert(indexName, QString::number(i));
        result = XWindowTypeScriptBranch::BeginExecute(windowType, region, variables, info);
        // Removed before the result is tested, so a failed round leaves no loop names behind
        // either.
        variables.remove(loopVariable_);
        if (!indexVariable_.isEmpty())
            variables.remove(indexName);
    }
    return result;
}

} // namespace qav::core
