// The user log of the enterprise.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <memory>

namespace qav::entity::ui {
class XUsersLogEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

template <typename T> class XRecordPageCache;

// Pages through the user log of the current enterprise, newest first, with a filter on the content:
// the enterprise's administrator sees every user's records, anyone else his own. Records are read
// ahead when the view opens and cached with their users, so a page costs only what it lacks.
class XUserLogView : public XBaseView
{
    Q_OBJECT
public:
    // `usersId`: the enterprise's administrator.
    XUserLogView(const QString& usersId, QWidget* parent);
    ~XUserLogView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    const QString& GetEnterpriseUsersId() const { return usersId; }
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }
    const XRecordPageCache<qav::entity::ui::XUsersLogEntity>* GetCache() const { return cache_.get(); }

public slots:
    void Paging();

private:
    QString usersId;
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    std::unique_ptr<XRecordPageCache<qav::entity::ui::XUsersLogEntity>> cache_;
};

} // namespace qav::ui::view
