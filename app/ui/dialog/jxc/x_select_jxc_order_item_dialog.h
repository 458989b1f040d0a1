// Picker of order lines of approved orders.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QList>
#include <QMap>
#include <QVariant>

namespace qav::entity::jxc {
class XJxcOrderItemEntity;
}
namespace qav::service::jxc {
class XJxcOrderItemService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// A paged, filterable table of the lines of passed orders of the current enterprise, newest submitted
// order first, optionally only of the given materials, of which those whose deletion is saved are
// left out (none left: no line). Pages are read by id; lines already read come from the dialog's
// cache. The row button "选择" picks a line: in signal mode it is sent with SendSelected and the
// dialog stays open, otherwise the dialog closes with result 1. The chosen line belongs to the
// dialog: callers clone it.
class XSelectJxcOrderItemDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectJxcOrderItemDialog(const QString& enterpriseId, const QList<QVariant>& materialIds, bool signalMode,
                              QWidget* parent);
    ~XSelectJxcOrderItemDialog() override;

    qav::entity::jxc::XJxcOrderItemEntity* GetSelectedEntity() const { return selected_; }
    // Every line read so far, owned by the dialog.
    const QList<qav::entity::jxc::XJxcOrderItemEntity*>& GetCache() const { return cache_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

signals:
    void SendSelected(qav::entity::jxc::XJxcOrderItemEntity* entity);

public slots:
    void NoBtnClicked(bool checked = false);
    void Paging();
    void OperationBtn(const QString& btnName, const QList<QVariant>& strEntityIdList);
    void OnScreenBtnClicked(const QString& strPropertyName, QVariant& value, QString& valueTitle);

private:
    QString enterpriseId_;
    QList<QVariant> materialIds_;
    bool signalMode_;
    qav::entity::jxc::XJxcOrderItemEntity* selected_ = nullptr;
    QMap<QString, QVariant> loadMap_;
    QList<qav::entity::jxc::XJxcOrderItemEntity*> cache_; // owned
    qav::service::jxc::XJxcOrderItemService& service_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::dialog
