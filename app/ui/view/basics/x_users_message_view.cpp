// The messages of the signed-in user.
#include "ui/view/basics/x_users_message_view.h"
#include "api_cpp/entity/basics/x_users_message_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/basics/x_users_message_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "ui/view/basics/x_record_page_cache.h"
#include <QHBoxLayout>

using qav::core::XLanguage;
using qav::core::XLanguageContentType;
using qav::core::XQueryParam;
using qav::entity::basics::XUsersMessageEntity;
using qav::ui::custom::XEnhanceTableWidget;
using qav::ui::custom::XTableColumn;
using qav::ui::custom::XTableRow;
using qav::ui::custom::XTableUnit;

namespace qav::ui::view {

// The table and cache stay null until InitUiAndData builds them; Paging tests for that and does
// nothing before then.
XUsersMessageView::XUsersMessageView(QWidget* parent) : XBaseView(10036, parent)
{
    SetHelpType(89);
}

// Defaulted here and not in the header: the unique_ptr needs the complete XRecordPageCache type to
// delete it, and the header only declares that type.
XUsersMessageView::~XUsersMessageView() = default;

// The steps depend on each other: the table supplies the query object, the query must be complete
// before the cache preloads with it, and the first Paging draws from the filled cache.
bool XUsersMessageView::InitUiAndData(qav::core::XInfo& info)
{
    Q_UNUSED(info);
    SetTitle(XLanguage::Tr(QList<XLanguageContentType>{285, 65}));
    const QString key = qav::core::XBaseEntity::GetNewId();
    auto* layout = new QHBoxLayout(this);
    // Paging appends its cells in this order: type title, name, sender, creation time, content. A
    // column added or moved here has to be moved there too.
    const QList<XTableColumn> columns{XTableColumn(XLanguage::Tr(47), 1.0), XTableColumn(XLanguage::Tr(254), 1.0),
                                      XTableColumn(XLanguage::Tr(757), 1.0), XTableColumn(XLanguage::Tr(42), 1.0),
                                      XTableColumn(XLanguage::Tr(405), 6.0)};
    emit SendInitProgress(key, GetTitle(), 20);
    auto& config = qav::service::ui::XUiConfigService::GetService();
    table_ = new XEnhanceTableWidget(
        this, GetTitle(), columns, true, false, false, true, 5, qav::ui::custom::PagingBtnStyle(config.GetIntVal(79)),
        qav::ui::custom::PagingBtnForm(config.GetIntVal(80)), QList<QString>(),
        {qav::ui::custom::XTableScreen(XLanguage::Tr(405), QStringLiteral("content"), QVariant::String, true)}, true);
    layout->addWidget(table_);
    connect(table_, &XEnhanceTableWidget::SendPaging, this, &XUsersMessageView::Paging);

    // A reference, not a copy: the conditions go into the table's own query object, which Paging
    // passes to the cache again for each page.
    qav::core::XQueryObject& query = table_->GetQueryObject();
    query.AppendParam(XQueryParam(QStringLiteral("accept_users_id"), qav::core::XQPO_EQUAL, GetUsersId(), true));
    query.GetQueryProjections().SetOrder(QStringLiteral("createtime")).SetDesc(true);
    // The cache is told which column holds the sender's id and which user columns to read; Paging
    // shows name and phone from them.
    cache_ = std::make_unique<XRecordPageCache<XUsersMessageEntity>>(
        qav::service::basics::XUsersMessageService::GetService(), "send_users_id",
        QList<QString>{"id", "name", "phone"});
    // Reading ahead has to come before the first Paging, so that the opening page can use the
    // records already fetched.
    cache_->Preload(query, config.GetIntVal(500));
    Paging();
    emit SendInitProgress(key, GetTitle(), 100);
    return true;
}

// Runs once from InitUiAndData and then on each paging signal of the table. The messages and
// senders are only read here, not deleted; the rows take ids and texts from them.
void XUsersMessageView::Paging()
{
    if (!table_ || !cache_)
        return;
    const QList<XUsersMessageEntity*> messages = cache_->Page(table_->GetQueryObject(), table_->GetPage());
    // The first result number counts from 0 and the row number from 1: with first = 20, the
    // message at i = 0 gets row number 21.
    const int first = table_->GetPage().GetFirstResultNum();
    const QString system = XLanguage::Tr(QList<XLanguageContentType>{1349, 65});
    QList<XTableRow*> rows;
    for (int i = 0; i < messages.size(); ++i) {
        const XUsersMessageEntity* message = messages.at(i);
        // Null when the cache has no user for the sender id; the sender cell then shows the system
        // text instead of "name(phone)".
        const auto* sender = cache_->User(message->GetSendUsersId());
        auto* row = new XTableRow(message->GetId(), first + i + 1);
        row->AppendUnit(new XTableUnit(message->GetMessageTypeTitle(), false))
            .AppendUnit(new XTableUnit(message->GetName(), false))
            .AppendUnit(new XTableUnit(sender ? sender->GetName() + QStringLiteral("(") + sender->GetPhone()
                                                    + QStringLiteral(")")
                                              : system,
                                       false))
            .AppendUnit(new XTableUnit(message->GetCreatetime(), false))
            .AppendUnit(new XTableUnit(message->GetContent(), false));
        rows << row;
    }
    table_->Refresh(rows);
}

} // namespace qav::ui::view
