// The messages of the signed-in user.
#pragma once
#include "api_cpp/ui/widget/x_base_view.h"
#include <memory>

namespace qav::entity::basics {
class XUsersMessageEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

template <typename T> class XRecordPageCache;

// Pages through the messages addressed to the signed-in user (system messages and private
// letters), newest first, with a filter on the content; records and senders are cached as in the
// user log. Nothing is written, not even the read mark.
class XUsersMessageView : public XBaseView
{
    Q_OBJECT
public:
    explicit XUsersMessageView(QWidget* parent);
    ~XUsersMessageView() override;

    bool InitUiAndData(qav::core::XInfo& info) override;
    qav::ui::custom::XEnhanceTableWidget* GetTable() const { return table_; }

public slots:
    void Paging();

private:
    qav::ui::custom::XEnhanceTableWidget* table_ = nullptr;
    std::unique_ptr<XRecordPageCache<qav::entity::basics::XUsersMessageEntity>> cache_;
};

} // namespace qav::ui::view
