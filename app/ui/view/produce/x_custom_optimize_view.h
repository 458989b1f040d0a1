// The list of the enterprise's bar cutting jobs that are not bound to a material plan.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <QList>
#include <QMap>

namespace qav::entity::produce {
class XOptimizeEntity;
} // namespace qav::entity::produce

namespace qav::ui::custom {
class XEnhanceTableWidget;
} // namespace qav::ui::custom

namespace qav::ui::view {

// Adds, renames, assigns a profile material to, deletes and saves custom jobs, and opens one in
// the editor (command 10028). Jobs are cached with their lists read, so saving never empties one.
class XCustomOptimizeView : public XBaseView
{
    Q_OBJECT
public:
    explicit XCustomOptimizeView(QWidget* parent);
    ~XCustomOptimizeView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    void SubViewAskRefresh(const QMap<QString, QVariant>& params) override;

    const QList<qav::entity::produce::XOptimizeEntity*>& GetCache() const { return cache_; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Save() override;
    void Paging();
    void PropertyChange(const QString& id, const QString& property, const QVariant& value);
    void Add();
    void Del(const QList<QVariant>& ids);
    void OperationBtn(const QString& button, const QList<QVariant>& ids);

private:
    qav::entity::produce::XOptimizeEntity* Cached(const QString& id) const;
    void BuildMaterialMap();
    // Reads the stored lists of jobs just loaded and puts them into the cache.
    void Take(const QList<qav::entity::produce::XOptimizeEntity*>& jobs, bool front = false);

    QList<qav::entity::produce::XOptimizeEntity*> cache_; // owned
    int nameCounter_ = 1;
    QMap<QVariant, QString> materialMap_;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
};

} // namespace qav::ui::view
