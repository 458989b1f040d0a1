// The animation data of one window type: its parsed "f_anim" records and the frame rate.
#include "api_cpp/tool/x_animation_function_tool.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/entity/produce/x_semi_finished_entity.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include <QtGlobal>
#include <algorithm>
#include <cmath>

namespace qav::core {

namespace {
// Turns "f_anim" texts into matrices that move a window type's entities frame by frame.
// AppendDataToAnimation stores one record per text; InitData then works out each record's frames,
// has FindTarget link it to entities and has GetFrameMatrix compute its steps. The frame rate, the
// previous matrix and the records are shared members that InitData reads, so they must be set
// first, and InitData must run again after a change. A stored matrix is the movement of one frame,
// not the position reached since the start. The help texts are static and use none of this state.
const QString FUNCTION = QStringLiteral("f_anim");
} // namespace

// FUNCTION must stay defined above this line: objects of one source file are initialized from top
// to bottom, and InitIPFunction reads it here.
const QList<QString> XAnimationFunctionTool::IPFunction = XAnimationFunctionTool::InitIPFunction();

XAnimationFunctionTool::XAnimationFunctionTool(qav::entity::doorwindow::XWindowTypeEntity* windowType, int frameRate)
    : windowType_(windowType)
{
    // Goes through SetFrame so that the limits also hold for the constructor's value.
    SetFrame(frameRate);
}

// The lower limit keeps frame_ from being zero, since InitData divides by it. A rate of 0 becomes
// 1 and 240 becomes 120. Records that are already evaluated keep the frames of the old rate.
void XAnimationFunctionTool::SetFrame(int frameRate) { frame_ = qBound(MIN_FRAME, frameRate, MAX_FRAME); }

QList<QString> XAnimationFunctionTool::InitIPFunction()
{
    QList<QString> names{FUNCTION};
    std::sort(names.begin(), names.end());
    return names;
}

bool XAnimationFunctionTool::IsAnimationFunction(const QString& text)
{
    // Exactly six characters are compared, so a name of another length in IPFunction would never
    // match.
    return text.size() >= 6 && IPFunction.contains(text.left(6));
}

int XAnimationFunctionTool::AppendDataToAnimation(const QString& text, XInfo& info)
{
    // Cuts off the seven characters of "f_anim(" and the last character, which is taken to be the
    // closing bracket without a check.
    const QString inner = text.size() > 8 ? text.mid(7, text.size() - 8) : QString();
    // The braces keep their commas together and are dropped: "a,{x,y},{10,20},0,1000,0,0,0" gives
    // eight parts, the second being "x,y". An empty last argument is not returned as a part, so
    // such a text has seven and is refused.
    const QStringList parts = XDataTypeTool::StrListToStrList(inner, QStringLiteral(","), {QStringLiteral("{}")});
    if (parts.size() != 8) {
        info.Append(XLanguageContentType(10406));
        return -1;
    }
    const QStringList keys = parts.at(1).split(QLatin1Char(','));
    const QStringList values = parts.at(2).split(QLatin1Char(','));
    // GetFrameMatrix pairs keys and end values by index, so both lists need the same length.
    if (keys.size() != values.size()) {
        info.Append(XLanguageContentType(10406));
        return -1;
    }
    params_.append(X_ANIMATION_FUNCTION_PARAMTER(FUNCTION, parts.at(0), keys, values, parts.at(3), parts.at(4),
                                                 parts.at(5), parts.at(6), parts.at(7)));
    return params_.size() - 1;
}

bool XAnimationFunctionTool::FindTarget(X_ANIMATION_FUNCTION_PARAMTER& data, XInfo& info) const
{
    // Starts from an empty list so that a repeated InitData does not add the same entities twice.
    data.entityList.clear();
    const QVariant name(data.targetName);
    const QVector<XBaseEntity*> subs = windowType_ ? windowType_->GetSubList(false, false) : QVector<XBaseEntity*>();
    // Sub-entities are searched before semi-finished goods, so one that shares its name with a
    // good wins. Among equal names the first counts.
    for (XBaseEntity* sub : subs) {
        if (sub->property("name") == name) {
            data.targetId = sub->GetId();
            data.isSubEntity = true;
            data.entityList.append(sub);
            return true;
        }
    }
    if (windowType_) {
        for (auto* good : windowType_->GetSemiFinishedList()) {
            if (good->property("name") != name)
                continue;
            data.targetId = good->GetId();
            data.isSubEntity = false;
            // A good is moved through its materials: the sub-entities that carry its id are
            // collected. The good counts as found even when there are none.
            for (XBaseEntity* sub : subs) {
                auto* material = qobject_cast<XOpenglMaterialBaseEntity*>(sub);
                if (material && material->GetSemiFinishedId() == data.targetId)
                    data.entityList.append(sub);
            }
            return true;
        }
    }
    info.Append(XLanguageContentType(10408));
    return false;
}

bool XAnimationFunctionTool::GetFrameMatrix(const X_ANIMATION_FUNCTION_PARAMTER& data, int frame, QMatrix4x4& matrix,
                                            XInfo& info) const
{
    bool invertible = false;
    QMatrix4x4 inversePrev = prevMatrix_.inverted(&invertible);
    if (!invertible)
        inversePrev.setToIdentity();
    const int count = data.frameCount;
    matrix.setToIdentity();
    // Runs backwards while each new step is multiplied on the left, so the last key acts on a
    // point first and the first key last.
    for (int k = data.keyList.size() - 1; k >= 0; --k) {
        const QString& key = data.keyList.at(k);
        const double v = data.endValueList.value(k);
        // An equal share for each frame: 90 over 30 frames gives 3, as a distance for the axes and
        // in degrees for the angles.
        const float step = float(v / count);
        QMatrix4x4 t = prevMatrix_;
        t.translate(data.basePoint);
        if (key == QLatin1String("x")) {
            t.translate(step, 0, 0);
        } else if (key == QLatin1String("y")) {
            t.translate(0, step, 0);
        } else if (key == QLatin1String("z")) {
            t.translate(0, 0, step);
        } else if (key == QLatin1String("angle_x")) {
            t.rotate(step, 1, 0, 0);
        } else if (key == QLatin1String("angle_y")) {
            t.rotate(step, 0, 1, 0);
        } else if (key == QLatin1String("angle_z")) {
            t.rotate(step, 0, 0, 1);
        } else if (key == QLatin1String("s") || key == QLatin1String("sx") || key == QLatin1String("sy")
                   || key == QLatin1String("sz")) {
            // The floor keeps numerator and denominator of the factor above zero for every frame
            // below count, also for an end value of 0 or less.
            const double u = v < 0.01 ? 0.01 : v;
            // The size grows linearly, so the factor is the next size divided by the current one.
            // For an end value of 2 over 4 frames the factors are 5/4, 6/5, 7/6 and 8/7, and their
            // product is 2.
            const float factor = float(((frame + 1) * (u - 1) + count) / (frame * (u - 1) + count));
            if (key == QLatin1String("s"))
                t.scale(factor);
            else if (key == QLatin1String("sx"))
                t.scale(factor, 1, 1);
            else if (key == QLatin1String("sy"))
                t.scale(1, factor, 1);
            else
                t.scale(1, 1, factor);
        } else {
            info.Append(QStringLiteral("不支持的动画属性：") + key);
            return false;
        }
        if (frame == 0)
            X_LOG_DEBUG << QStringLiteral("动画步骤") << key << step;
        // Together with the first translation this makes the base point the fixed point of
        // rotation and scaling. The inverse that follows lets the step act in the coordinates of
        // prevMatrix_ while the result applies outside them.
        t.translate(-data.basePoint);
        t = t * inversePrev;
        matrix = t * matrix;
    }
    return true;
}

bool XAnimationFunctionTool::InitData(XInfo& info)
{
    const double msPerFrame = double(1000.0f / float(frame_));
    int lastEndFrame = 0;
    for (X_ANIMATION_FUNCTION_PARAMTER& data : params_) {
        // Intervals beyond the bound would ask for millions of matrices: refused before any.
        const int interval = data.endTime - data.startTime;
        // At 30 frames per second, 1000 ms give 30 frames, 17 ms give one and 16 ms give none. The
        // check below thus also refuses an end at or before the start.
        const double frames = std::round(double(interval) / msPerFrame);
        if (data.startTime < 0 || data.endTime > MAX_TIME_MS || frames < 1) {
            info.Append(XLanguageContentType(10404));
            return false;
        }
        data.frameCount = int(frames);
        // The start is cut down, not rounded. With 500 to 1500 ms at 30 frames per second the
        // record starts at frame 15 and ends before frame 45.
        data.startFrame = int(double(data.startTime) / msPerFrame);
        data.endFrame = data.startFrame + data.frameCount;
        if (!FindTarget(data, info))
            return false;
        data.frameMatrixList.clear();
        data.frameMatrixList.reserve(data.frameCount);
        const bool scales = data.keyList.contains(QStringLiteral("s")) || data.keyList.contains(QStringLiteral("sx"))
            || data.keyList.contains(QStringLiteral("sy")) || data.keyList.contains(QStringLiteral("sz"));
        for (int i = 0; i < data.frameCount; ++i) {
            // Shifts and rotations have the same step in every frame, so the first matrix is
            // reused. Scale factors depend on the frame, and one scale key is enough to have every
            // matrix computed.
            if (i > 0 && !scales) {
                data.frameMatrixList.append(data.frameMatrixList.first());
                continue;
            }
            QMatrix4x4 matrix;
            if (!GetFrameMatrix(data, i, matrix, info))
                return false;
            data.frameMatrixList.append(matrix);
        }
        lastEndFrame = std::max(lastEndFrame, data.endFrame);
    }
    // endFrame is exclusive, so this is the index of the last frame: 44 for a single record ending
    // at 45.
    totalFrame_ = lastEndFrame - 1;
    return true;
}

XInfo XAnimationFunctionTool::GetTitle(const QString& name)
{
    XInfo info;
    if (name == FUNCTION)
        info.Append(XLanguageContentType(1292));
    return info;
}

XInfo XAnimationFunctionTool::GetSupplement(const QString& name)
{
    XInfo info;
    if (name != FUNCTION)
        return info;
    // The pieces follow the order in which AppendDataToAnimation reads its eight arguments, so a
    // change there must be made here and in GetExample too.
    info.AppendList({QStringLiteral("f_anim("), 104, QStringLiteral(",{x|y|z|angle_x|angle_y|angle_z|s},{"), 729, 134,
                     QStringLiteral("},"), 71, 1311, QStringLiteral(","), 729, 1311, QStringLiteral(",x,y,z)")});
    return info;
}

XInfo XAnimationFunctionTool::GetExample(const QString& name)
{
    XInfo info;
    if (name != FUNCTION)
        return info;
    info.AppendList({491, QStringLiteral(":"), QStringLiteral("f_anim("), 104, QStringLiteral("|"), 791, 45,
                     QStringLiteral(",{x|y|z|angle_x|angle_y|angle_z|s,...},{"), 729, 134, QStringLiteral(",...},"), 71,
                     1311, QStringLiteral(","), 729, 1311, QStringLiteral(","), 319, QStringLiteral(","), 320,
                     QStringLiteral(","), 751, QStringLiteral(")")});
    return info;
}

} // namespace qav::core
