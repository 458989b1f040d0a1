// The user log of the enterprise.
#include "ui/view/basics/x_user_log_view.h"
#include "api_cpp/entity/ui/x_users_log_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "ui/view/basics/x_record_page_cache.h"
#include <QHBoxLayout>

using qav::core::XLanguage;
using qav::core::XQueryParam;
using qav::entity::ui::XUsersLogEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// Shows the log records page by page, read-only and newest first, with the name of the user behind
// each. InitUiAndData puts the fixed conditions into the table's own query object, reads a first
// batch into `cache_` and shows the first page. From then on each SendPaging signal leads to
// Paging, which asks the cache for the page and rebuilds the rows. The cache owns the records and
// users, so they live as long as the view.
XUserLogView::XUserLogView(const QString& usersId, QWidget* parent) : XBaseView(606, parent), usersId(usersId)
{
    SetHelpType(89);
}

XUserLogView::~XUserLogView() = default;

bool XUserLogView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(403));
    const QString key = qav::core::XBaseEntity::GetNewId();
    auto* layout = new QHBoxLayout(this);
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(285), 0.5), XTableColumn(XLanguage::Tr(404), 0.5),
                                      XTableColumn(XLanguage::Tr(42), 1.2), XTableColumn(XLanguage::Tr(405), 6.0)};
    emit SendInitProgress(key, GetTitle(), 20);
    auto& config = qav::service::ui::XUiConfigService::GetService();
    table_ = new XEnhanceTableWidget(
        this, XLanguage::Tr(403), columns, true, false, false, true, 5,
        qav::ui::custom::PagingBtnStyle(config.GetIntVal(79)), qav::ui::custom::PagingBtnForm(config.GetIntVal(80)),
        QList<QString>(),
        {qav::ui::custom::XTableScreen(XLanguage::Tr(405), QStringLiteral("content"), QVariant::String, true)}, true);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XUserLogView::Paging);

    // A reference to the table's query, not a copy: the conditions and order set here also hold
    // for every later call of Paging.
    qav::core::XQueryObject& query = table_->GetQueryObject();
    query.AppendParam(XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, GetEnterpriseId(), true));
    if (usersId != GetUsersId())
        query.AppendParam(XQueryParam(QStringLiteral("users_id"), qav::core::XQPO_EQUAL, GetUsersId(), true));
    query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
    // The cache keeps the pointer to "users_id", which is fine for a literal. Of each user only
    // these two columns are read: "id" is needed to find the user again, "name" is shown. Showing
    // another user column means adding it here.
    cache_ = std::make_unique<XRecordPageCache<XUsersLogEntity>>(qav::service::ui::XUsersLogService::GetService(),
                                                                 "users_id", QList<QString>{"id", "name"});
    // Must follow the conditions and the order, so that the batch holds the records the first
    // pages ask for. Setting 500 gives its size; a value below 1 reads nothing ahead.
    cache_->Preload(query, config.GetIntVal(500));
    Paging();
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

void XUserLogView::Paging()
{
    // SendPaging is connected before the cache exists, so a signal during the start must find its
    // way out here.
    if (!table_ || !cache_)
        return;
    const QList<XUsersLogEntity*> records = cache_->Page(table_->GetQueryObject(), table_->GetPage());
    // Taken after Page has updated the page object. The row numbers run on across pages: with a
    // first result of 20, the top row gets 20 + 0 + 1 = 21.
    const int first = table_->GetPage().GetFirstResultNum();
    QList<XTableRow*> rows;
    for (int i = 0; i < records.size(); ++i) {
        const XUsersLogEntity* record = records.at(i);
        // A user that cannot be read is shown by the name the record kept when it was written.
        const auto* user = cache_->User(record->GetUsersId());
        auto* row = new XTableRow(record->GetId(), first + i + 1);
        row->AppendUnit(new XTableUnit(user ? user->GetName() : record->GetName(), false))
            .AppendUnit(new XTableUnit(XLanguage::Tr(record->GetLevelToContentType()), false))
            .AppendUnit(new XTableUnit(record->GetCreatetime(), false))
            .AppendUnit(new XTableUnit(record->GetContent(), false));
        rows << row;
    }
    table_->Refresh(rows);
}

} // namespace qav::ui::view
