// The tab widget of the whole user interface.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QTabWidget>
#include <QVariant>

namespace qav::ui::custom {

// Gives every tab bar the one process-wide tab height and carries a free parameter map for its owner.
class QAV_CORE_API XTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    // Tab height in pixels of tab widgets built from now on (GUI thread only).
    static int TAB_HEIGHT;

    explicit XTabWidget(QWidget* parent = nullptr);

    void AppendParam(QString key, QVariant value) { paramMap.insert(key, value); }
    const QMap<QString, QVariant>& GetParamMap() const { return paramMap; }
    // The size left for the pages: the widget's size less the tab bar's height.
    QSize GetClientSize() const;

private:
    QMap<QString, QVariant> paramMap;
};

} // namespace qav::ui::custom
