// One tab of settings in the option dialog.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QString>
#include <QWidget>

namespace qav::service::ui {
class XUiConfigService;
}

namespace qav::ui::dialog {

// A derived tab builds its input widgets, marks itself changed on an edit and writes its settings in
// Save (which returns at once while nothing changed).
class QAV_CORE_API XOptionBaseTab : public QWidget
{
    Q_OBJECT
public:
    XOptionBaseTab(const QString& title, QWidget* parent);
    ~XOptionBaseTab() override;

    virtual void Save();
    bool GetIsChanged() const { return isChanged_; }
    const QString& GetTitle() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }
    int GetTabIndex() const { return tabIndex_; }
    void SetTabIndex(int index) { tabIndex_ = index; }

signals:
    void Restart();
    void RefreshEnterprise();
    void SendInfo(qav::core::XInfo& info);

protected:
    void SetChanged() { isChanged_ = true; }

    qav::service::ui::XUiConfigService* uiConfigService;

private:
    int tabIndex_ = -1;
    bool isChanged_ = false;
    QString title_;
};

} // namespace qav::ui::dialog
