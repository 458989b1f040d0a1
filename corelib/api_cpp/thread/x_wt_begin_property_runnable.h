// The job that evaluates one nested window type while its owner is evaluated.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QRunnable>
#include <QString>

namespace qav::entity::doorwindow {
class XWindowTypeEntity;
} // namespace qav::entity::doorwindow

namespace qav {

// Runs the nested model's BeginProperty on a pool thread with an XInfo of its own, so that jobs of
// one level share nothing they write; the owner reads the outcome after the pool is done.
class QAV_CORE_API XWtBeginPropertyRunnable : public QRunnable
{
public:
    // The model is not owned: it belongs to its sub window type.
    explicit XWtBeginPropertyRunnable(qav::entity::doorwindow::XWindowTypeEntity* windowType);
    void run() override;
    ~XWtBeginPropertyRunnable() override;

    qav::entity::doorwindow::XWindowTypeEntity* GetWindowTypeEntity() const { return windowType_; }
    qav::core::XInfo& GetInfo() { return info_; }
    const QString& GetName() const { return name_; }
    void SetName(const QString& name) { name_ = name; }

private:
    qav::entity::doorwindow::XWindowTypeEntity* windowType_ = nullptr; // not owned
    qav::core::XInfo info_;
    QString name_;
};

} // namespace qav
