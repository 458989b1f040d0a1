// Picker of stock batches of the enterprise.
#pragma once
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QHash>
#include <QList>
#include <QMap>
#include <QVariant>
#include <QVector>

class QPushButton;
namespace qav::entity::jxc {
class XInStorageItemEntity;
}
namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::service::jxc {
class XInStorageItemService;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::dialog {

// The enterprise's stock batches (in-storage lines) of the offered types, each with its received,
// returned, exchanged, issued and remaining quantities; with `showAll` false only batches that still
// hold stock, and never a batch of a material whose deletion is saved. The filter bar narrows by
// material, type and submission time. The row button "选择" picks a batch: with `emitOnChoice` the
// dialog emits SendSelected with its own batch object (the receiver clones it) and stays open,
// otherwise it closes with result 1. Every exec() reads the batches again, so a batch issued
// meanwhile shows its new quantities; paging and filtering work in memory.
class XSelectInStorageItemDialog : public XBaseDialog
{
    Q_OBJECT
public:
    XSelectInStorageItemDialog(const QString& enterpriseId, const QList<int>& types, bool emitOnChoice, bool showAll,
                               QWidget* parent);
    ~XSelectInStorageItemDialog() override;

    // Reads the batches again, lists the table's page, then runs the dialog.
    int exec() override;

    // Every batch loaded by the last read, owned by the dialog.
    const QList<qav::entity::jxc::XInStorageItemEntity*>& GetBatches() const { return batches_; }
    // The batch picked last, or null; owned by the dialog.
    qav::entity::jxc::XInStorageItemEntity* GetSelected() const { return selected_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

signals:
    void SendSelected(qav::entity::jxc::XInStorageItemEntity* batch);

public slots:
    void NoBtnClicked(bool checked);
    void NoBtnClicked();
    void Paging();
    void OperationBtn(const QString& caption, const QList<QVariant>& ids);
    void OnScreenBtnClicked(const QString& propertyName, QVariant& value, QString& text);

private:
    // The filter bar's values, read once per paging.
    struct XFilter
    {
        bool hasType = false;
        int type = 0;
        bool hasBegin = false;
        bool hasEnd = false;
        qint64 begin = 0;
        qint64 end = 0;
        QString materialId;
    };

    // What a page or a filter needs of one batch, fixed until the next read.
    struct XBatchFacts
    {
        qav::entity::jxc::XInStorageItemEntity* batch = nullptr;
        bool exhausted = false;
        bool hasSubmitted = false;
        qint64 submitted = 0; // the receipt's submission instant, ms since the epoch
    };

    void Load();
    qav::entity::material::XMaterialEntity* MaterialOf(const qav::entity::jxc::XInStorageItemEntity* batch) const;
    bool IsExhausted(qav::entity::jxc::XInStorageItemEntity* batch) const;
    XFilter CurrentFilter() const;
    bool PassesFilter(const XBatchFacts& facts, const XFilter& filter) const;
    QVariant FilterValue(const QString& propertyName) const;

    QString enterpriseId_;
    QList<int> types_;
    bool emitOnChoice_;
    bool showAll_;
    qav::entity::jxc::XInStorageItemEntity* selected_ = nullptr;
    QMap<QString, QVariant> loadMap_;
    QList<qav::entity::jxc::XInStorageItemEntity*> batches_; // owned, in list order
    // Of the last read: the enterprise's materials by id and the facts of each batch, in list order.
    QHash<QString, qav::entity::material::XMaterialEntity*> materials_;
    QVector<XBatchFacts> facts_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    QPushButton* cancel_ = nullptr;
    qav::service::jxc::XInStorageItemService& service_;
};

} // namespace qav::ui::dialog
