// The animation data of one window type: its parsed "f_anim" records and the frame rate.
#pragma once
#include "api_cpp/other/x_animation_function_paramter.h"
#include "api_cpp/other/x_core_api.h"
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

private:
    QList<X_ANIMATION_FUNCTION_PARAMTER> params_;
    qav::entity::doorwindow::XWindowTypeEntity* windowType_ = nullptr; // not owned
    int frame_ = 30;
    int totalFrame_ = 0;
    QMatrix4x4 prevMatrix_;
};

} // namespace qav::core
