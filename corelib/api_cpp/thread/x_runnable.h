// Abstract work item of an XThreadPool.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QObject>
#include <QRunnable>
#include <QString>
#include <QVariant>

namespace qav {

class XThreadPool;

// One piece of a background job: reports its progress and messages by signal while its pool runs it.
class QAV_CORE_API XRunnable : public QObject, public QRunnable
{
    Q_OBJECT
public:
    XRunnable();
    ~XRunnable() override;

    void run() override = 0;

    void SetThreadPool(XThreadPool* pool) { threadPool_ = pool; }
    XThreadPool* GetThreadPool() const { return threadPool_; }
    void SetIndex(int index) { index_ = index; }
    int GetIndex() const { return index_; }
    QMap<QString, QVariant>& GetParamMap() { return paramMap_; }

signals:
    void SendProgress(int iIndex, int iStep);
    void SendCommandMsg(const QString& msg);
    void SendComplete(int iIndex);

private:
    XThreadPool* threadPool_ = nullptr;
    int index_ = -1;
    QMap<QString, QVariant> paramMap_;
};

} // namespace qav
