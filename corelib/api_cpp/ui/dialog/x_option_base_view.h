// One page of the option dialog: a bold title over the option tabs.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/other/x_info.h"
#include <QWidget>

class QLabel;
class QTabWidget;
class QVBoxLayout;

namespace qav::ui::dialog {

class XOptionBaseTab;

// Holds option tabs, forwards their requests (restart, reload the enterprise, messages) and saves them
// all, in tab order, on demand.
class QAV_CORE_API XOptionBaseView : public QWidget
{
    Q_OBJECT
public:
    explicit XOptionBaseView(QWidget* parent);
    ~XOptionBaseView() override;

    QString GetTitle() const;
    void SetTitle(const QString& title);
    void Save();
    QTabWidget* GetTabWidget() const { return tabWidget_; }

signals:
    void Restart();
    void RefreshEnterprise();
    void SendInfo(qav::core::XInfo& info);

protected:
    void AddTab(XOptionBaseTab* tab);

protected slots:
    void TabRestart();
    void TabRefreshEnterprise();

private:
    QVBoxLayout* layout_;
    QLabel* titleLabel_;
    QTabWidget* tabWidget_;
};

} // namespace qav::ui::dialog
