// The animation data of one window type: its parsed "f_anim" records and the frame rate.
#pragma once
#include "api_cpp/other/x_animation_function_paramter.h"
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QList>
#include <QMatrix4x4>
#include <QObject>

namespace qav::entity::doorwindow {
class XWindowTypeEntity;
} // namespace qav::entity::doorwindow

namespace qav::core {

// Holds the animation records of its window type (not owned) and the frame rate they play at;
// the evaluation fills the records.
class QAV_CORE_API XAnimationFunctionTool : public QObject
{
    Q_OBJECT

public:
    static constexpr int MIN_FRAME = 1;
    static constexpr int MAX_FRAME = 120;

    XAnimationFunctionTool(qav::entity::doorwindow::XWindowTypeEntity* windowType, int frameRate);

    qav::entity::doorwindow::XWindowTypeEntity* GetWindowTypeEntity() const { return windowType_; }
    int GetFrame() const { return frame_; }
    // Frames per second, kept within MIN_FRAME..MAX_FRAME.
    void SetFrame(int frameRate);
    int GetTotalFrame() const { return totalFrame_; }
    QList<X_ANIMATION_FUNCTION_PARAMTER>& GetFuntionParamterList() { return params_; }
    void SetPrevMatrix(const QMatrix4x4& matrix) { prevMatrix_ = matrix; }
    const QMatrix4x4& GetPrevMatrix() const { return prevMatrix_; }
    void ClearAllList() { params_.clear(); totalFrame_ = 0; }

    // The longest interval, and the latest start or end time, an animation may have: ten minutes.
    static constexpr int MAX_TIME_MS = 10 * 60 * 1000;
    // The animation function names ("f_anim"), filled while the library loads.
    static const QList<QString> IPFunction;
    static QList<QString> InitIPFunction();
    // Whether the text begins with an animation function name (letter case matters).
    static bool IsAnimationFunction(const QString& text);
    // Parses "f_anim(target,{keys},{end values},start,end,bx,by,bz)" into a new record and returns
    // its index; -1 with text 10406 when the text is malformed (nothing is appended then).
    int AppendDataToAnimation(const QString& text, XInfo& info);
    // Frames, targets and per-frame step matrices of every record, then the total frame; false
    // with the reason in info (the total frame then keeps its previous value).
    bool InitData(XInfo& info);

    // Help texts of the animation function for the formula editor; empty for any other name.
    static XInfo GetTitle(const QString& name);
    static XInfo GetSupplement(const QString& name);
    static XInfo GetExample(const QString& name);

private:
    // The step of frame i of a record (all keys, the last one applied first).
    bool GetFrameMatrix(const X_ANIMATION_FUNCTION_PARAMTER& data, int frame, QMatrix4x4& matrix, XInfo& info) const;
    // Where a record's target is: a sub-entity, or the placed materials of a semi-finished good.
    bool FindTarget(X_ANIMATION_FUNCTION_PARAMTER& data, XInfo& info) const;

private:
    QList<X_ANIMATION_FUNCTION_PARAMTER> params_;
    qav::entity::doorwindow::XWindowTypeEntity* windowType_ = nullptr; // not owned
    int frame_ = 30;
    int totalFrame_ = 0;
    QMatrix4x4 prevMatrix_;
};

} // namespace qav::core
