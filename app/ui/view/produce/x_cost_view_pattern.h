// The editing and saving scheme shared by the cost, parameter and unit price views.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_info.h"
#include "api_cpp/service/ui/x_users_log_service.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/ui/widget/x_base_view.h"
#include "api_h/service/x_base_service_decl.h"
#include "api_h/tool/x_bean_tool.h"
#include "ui/view/x_entity_list_edit.h"
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

namespace qav::entity::produce {
class XCurrencyParamEntity;
}
namespace qav::ui::custom {
class XEnhanceTableWidget;
}

namespace qav::ui::view {

// One place for what the general and project cost views do alike: a cell edit applied to the
// record of its row, and a save that writes the view's records as one unit (one transaction
// locally, one batch in network mode), so a failure stores nothing of that save.
class XCostViewPattern
{
public:
    XCostViewPattern() = delete;

    // The labels of the pricing units (XCCE_TYPE) by value: "元/㎡", "元/工程", "元/项目", "百分比/总金额".
    static QMap<QVariant, QString> GetPricingUnitMap();

    // Applies an edit to the record `entityId` of `records`: the view is marked changed, or the
    // record's refusal is sent. An id that is not in the list is ignored.
    template <typename T>
    static void PropertyChange(XBaseView& view, const QList<T*>& records, const QString& entityId,
                               const QString& property, const QVariant& value)
    {
        T* record = qav::core::XBeanTool::GetEntityById<T>(records, QVariant(entityId));
        if (!record)
            return;
        qav::core::XInfo info;
        if (record->SetPropertyVal(property, value, info))
            view.Changed();
        else
            emit view.SendCommandMsg(info);
    }

    // Logs the records and writes them in list order (deletions included) as one unit. On failure
    // the database's message is sent, the records keep their states and the view is left changed,
    // so BeginSave answers false and the edits stay for the next try.
    template <typename T>
    static bool SaveList(XBaseView& view, qav::service::ui::XUsersLogService* log, const QList<T*>& records)
    {
        if (SaveEachLogged(view, records, log))
            return true;
        view.Changed();
        return false;
    }

    // The records whose `column` equals `value`, ordered by `order` when given. A failed read is an
    // error (false, the database's message in `info`), never an empty list: the project views
    // would otherwise write a second setting for every one they could not read.
    template <typename T>
    static bool Load(qav::core::XBaseService<T>& service, const QString& column, const QVariant& value,
                     const QString& order, QList<T*>& records, qav::core::XInfo& info)
    {
        qav::core::XQueryObject query;
        query.AppendParam(qav::core::XQueryParam(column, qav::core::XQPO_EQUAL, value, true));
        if (!order.isEmpty())
            query.GetQueryProjections().SetOrder(order).SetDesc(false);
        qav::core::XInfo read;
        records = service.GetAll(query, read);
        if (read.GetIsFunResult())
            return true;
        qav::core::XBeanTool::ClearEntityList(records);
        info.Append(read.GetInfo());
        info.SetError();
        info.SetIsFunResult(false);
        return false;
    }

    // Writes the entities as one unit; false with the database's message in `info`.
    static bool SaveUnit(const QList<qav::core::XBaseEntity*>& entities, qav::core::XInfo& info);
};

// Asks before a general parameter's value (the enterprise's or a project's own) turns a clearance
// negative (see XCurrencyParamEntity::GetIsClearance). Typed in the cell, the table sends each
// keystroke's value as a change and the end of the edit (Return, the focus leaving) as an edit;
// from the cell's text dialog (or a history pick) the edit comes first and its change after it.
// Either way the value the edit started from is kept at the row's first change, or at the edit
// when no change came before it, with the view's change mark and the record's state then, and a
// clearance that ends negative is asked about; No puts that value back into the cell, and the
// view into the record.
class XClearanceQuestion
{
public:
    // Before a change of row `id` to `value` reaches its `record` in `view`, and at the end of the
    // edit before End; `current` is the record's value. False when `value` is `current`: nothing
    // changes, and the view leaves the record and its mark alone (the change that comes after an
    // edit from the text dialog, which End took or put back already). True otherwise.
    bool Change(const QString& id, double current, double value, const XBaseView& view,
                const qav::core::XBaseEntity& record)
    {
        if (value == current)
            return false;
        if (!starts_.contains(id))
            starts_.insert(id, XStart{current, view.GetIsChanged(), record.GetEntityState()});
        return true;
    }
    // At the end of the edit of row `id` (its record's value now `current`): the value the record
    // keeps, `value` or, when the user answers No, the value the edit started from.
    double End(XBaseView& view, qav::ui::custom::XEnhanceTableWidget& table,
               const qav::entity::produce::XCurrencyParamEntity& param, const QString& id, double value,
               double current);
    // After the view put the start value of the last End answered No back into `record`: when the
    // view had no change as that edit began, the record takes back its state and the answer is
    // true, so that the view drops its change mark (nothing differs from what is stored).
    bool RestoreUnchanged(qav::core::XBaseEntity& record);

private:
    struct XStart
    {
        double value;
        bool viewChanged;
        qav::core::XEntityState state;
    };
    QHash<QString, XStart> starts_;
    // The start of the edit that the last No took back, while the view puts its value back.
    std::optional<XStart> declined_;
};

} // namespace qav::ui::view
