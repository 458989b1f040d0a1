// Workspace view of the enterprise's sheet cutting jobs: paged list, add, rename, delete, open.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"

namespace qav::entity::material {
class XMaterialEntity;
}
namespace qav::entity::produce {
class XOptimizeSlabEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// Lists the jobs page by page from the database, keeping the jobs loaded so far (without their
// rows) in a cache it owns; opens a job in the editor by command 10030 and makes a job with its
// demands from a list of sheet materials.
class XOptimizeSlabView : public XBaseView
{
    Q_OBJECT
public:
    explicit XOptimizeSlabView(QWidget* parent = nullptr);
    ~XOptimizeSlabView() override;

    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;
    bool InitUiAndData(qav::core::XInfo& info) override;
    // A new job of that name with a demand row per regular material of that name (length by
    // width, the right-hand amount). A failed save is reported; the job then stays in the list as
    // new and the view modified, so the next save of the list stores it.
    void AddOptimizeSlab(const QString& optimizeName, const QString& materialName,
                         const QList<qav::entity::material::XMaterialEntity*>& materials);

    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    const QList<qav::entity::produce::XOptimizeSlabEntity*>& GetCache() const { return cache_; }

public slots:
    void Save() override;
    void Paging();
    void PropertyChange(const QString& id, const QString& propertyName, const QVariant& value);
    void Add();
    void Del(const QList<QVariant>& ids);
    void OperationBtn(const QString& caption, const QList<QVariant>& ids);

private:
    qav::entity::produce::XOptimizeSlabEntity* NewJob(const QString& name) const;
    qav::entity::produce::XOptimizeSlabEntity* Cached(const QString& id) const;
    int Setting(int type, int fallback) const;

    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    QList<qav::entity::produce::XOptimizeSlabEntity*> cache_;
};

} // namespace qav::ui::view
