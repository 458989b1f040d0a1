// Base of the dedicated worker threads of the views.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QThread>

namespace qav::service::ui {
class XUiConfigService;
}

namespace qav::thread {

// A QThread with progress and message signals and two data hooks for subclasses to fill in.
class QAV_CORE_API XBaseThread : public QThread
{
    Q_OBJECT
public:
    explicit XBaseThread(QObject* parent = nullptr);
    ~XBaseThread() override;

public slots:
    virtual bool InitData(qav::core::XInfo& info);
    virtual bool SaveData(qav::core::XInfo& info);

signals:
    void SendProgress(int iStep);
    void SendCommandMsg(qav::core::XInfo& info);

protected:
    // The process-wide settings service, for subclasses to read settings; not owned.
    qav::service::ui::XUiConfigService* uiConfigService_ = nullptr;
};

} // namespace qav::thread
