// Settings service: the user-interface and behaviour settings of the signed-in user and enterprise.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QList>
#include <QObject>

namespace qav::entity::ui {
class XUiConfigEntity;
}

namespace qav::ui::custom {
class XOpenglParam;
}

namespace qav::service::ui {

// Process-wide settings service; so far only its singleton and its cache of setting rows.
class QAV_CORE_API XUiConfigService : public QObject
{
    Q_OBJECT
public:
    static XUiConfigService* GetService();

    // Fills the view parameters of an OpenGL view from the user's settings. Setting 58 "创建模型图元线宽
    // （默认线宽）" gives the default line width of drawing elements; without a loaded row holding a
    // positive number the default 1.0 applies.
    void InitOpenglParam(qav::ui::custom::XOpenglParam* param);

private:
    XUiConfigService();
    // Setting rows read at run time; empty until the service first loads them.
    static QList<qav::entity::ui::XUiConfigEntity*> CACHE_LIST;
};

} // namespace qav::service::ui
