// Pop-up list of earlier input under a typed field.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QJsonObject>
#include <QListWidget>

namespace qav::ui::custom {

// Offers what users typed into input fields before; so far only the shared history object.
class QAV_CORE_API XHistoryListWidget : public QListWidget
{
    Q_OBJECT
public:
    explicit XHistoryListWidget(QWidget* parent = nullptr);
    ~XHistoryListWidget() override;

    // Input history of every field, by view, widget and property; used on the GUI thread only.
    static QJsonObject FILE_OBJECT;
};

} // namespace qav::ui::custom
