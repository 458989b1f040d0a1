// A project's setting of one general cost item.
#include "api_cpp/entity/produce/x_project_cost_entity.h"
#include "api_cpp/entity/print/x_print_widget_entity.h"
#include "api_cpp/entity/produce/x_currency_cost_entity.h"
#include "api_cpp/entity/x_column_setter.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/produce/x_project_cost_service.h"
#include "api_cpp/tool/x_format_tool.h"

namespace qav::entity::produce {

using qav::core::XLanguage;

// Carries a project's own value for a general cost item and turns it into text for views, prints
// and logs. The columns hold ids and the value, while the attached cost item supplies the name and
// the unit, so several outputs are shorter or missing until SetCurrencyCostEntity has been called.
// The current price and the proportion are set from outside and are read back through GetProperty,
// whose names the print fields reuse.
XProjectCostEntity::XProjectCostEntity()
    : XProjectCostEntity(qav::core::NULL_STRING, qav::core::NULL_STRING, qav::core::NULL_STRING, 0)
{
}

XProjectCostEntity::XProjectCostEntity(const QString& currencyCostId, const QString& projectId,
                                       const QString& seriesId, double value)
{
    SetEntityName(865);
    SetEditPrivilegesTypeList({11});
    SetCurrencyCostId(currencyCostId);
    SetProjectId(projectId);
    SetSeriesId(seriesId);
    SetValue(value);
}

XProjectCostEntity::XProjectCostEntity(const QString& currencyCostId, const QString& projectId, double value)
    : XProjectCostEntity(currencyCostId, projectId, qav::core::NULL_STRING, value)
{
}

XProjectCostEntity::XProjectCostEntity(const XProjectCostEntity& other)
    : XBaseEntity(other), currencyCostId_(other.currencyCostId_), projectId_(other.projectId_),
      seriesId_(other.seriesId_), value_(other.value_), isOpen_(other.isOpen_)
{
    // Repeated here because copying does not run the value constructor that sets them.
    SetEntityName(865);
    SetEditPrivilegesTypeList({11});
    // A deep copy is needed because each object deletes its own cost item; a shared pointer would
    // be freed twice.
    if (other.currencyCost_)
        currencyCost_ = other.currencyCost_->Clone();
}

XProjectCostEntity::~XProjectCostEntity() { delete currencyCost_; }

X_COLUMN_SETTER(XProjectCostEntity, SetCurrencyCostId, const QString&, currencyCostId_, "currency_cost_id")
X_COLUMN_SETTER(XProjectCostEntity, SetProjectId, const QString&, projectId_, "project_id")
X_COLUMN_SETTER(XProjectCostEntity, SetSeriesId, const QString&, seriesId_, "series_id")
X_COLUMN_SETTER(XProjectCostEntity, SetValue, double, value_, "value")
X_COLUMN_SETTER(XProjectCostEntity, SetIsOpen, bool, isOpen_, "is_open")

XProjectCostEntity& XProjectCostEntity::SetCurrencyCostEntity(XCurrencyCostEntity* cost)
{
    // Passing the item already held must not delete it. Null drops the item, and currency_cost_id
    // is left alone in every case, so the caller keeps the two in agreement.
    if (cost != currencyCost_) {
        delete currencyCost_;
        currencyCost_ = cost;
    }
    return *this;
}

void XProjectCostEntity::GetProperty(const QString& name, qav::core::XInfo& info)
{
    XBaseEntity::GetProperty(name, info);
    if (info.GetIsFunResult())
        return;
    QVariant value;
    if (name == QLatin1String("cName")) {
        // Without a cost item there is no name to give, and the function result stays false with
        // no value added.
        if (!currencyCost_)
            return;
        value = currencyCost_->GetName();
    } else if (name == QLatin1String("strValue")) {
        if (currencyCost_) {
            // A separate XInfo collects the unit text, so it does not mix with the messages in the
            // caller's info.
            qav::core::XInfo unit;
            currencyCost_->GetTypeString(unit);
            value = qav::core::XFormatTool::FormatDouble(value_, 2) + unit.GetInfo();
        } else {
            // With no item there is no unit, and the value goes out as a plain number instead of
            // formatted text.
            value = value_;
        }
    } else if (name == QLatin1String("price")) {
        // Stays 0 until SetCurPrice is called, also on a fresh copy.
        value = curPrice_;
    } else if (name == QLatin1String("proportion")) {
        value = proportion_;
    } else {
        // Leaving here skips the two lines below, so an unknown name is reported as not found.
        return;
    }
    info.AppendParam(QStringLiteral("value"), value);
    info.SetIsFunResult(true);
}

void XProjectCostEntity::GetPrintPropertyList(qav::core::XPrintTemplateType type,
                                              QList<qav::entity::print::XPrintWidgetEntity*>& list)
{
    if (type != 8) {
        X_LOG_INFO << QStringLiteral("未处理打印模板类型") << Q_FUNC_INFO;
        return;
    }
    // Each name must be one that GetProperty answers, and the number beside it picks the caption:
    // "price" takes text 924, for instance. The order here is the order in the list.
    const QPair<const char*, qav::core::XLanguageContentType> fields[] = {
        {"cName", 3}, {"strValue", 895}, {"price", 924}, {"proportion", 929}};
    for (const auto& field : fields) {
        const QString text = XLanguage::Tr(field.second);
        list.append(new qav::entity::print::XPrintWidgetEntity(QString::fromLatin1(field.first), text, text, 1));
    }
}

void XProjectCostEntity::ToString(qav::core::XInfo& info)
{
    XBaseEntity::ToString(info);
    if (!info.GetIsFunResult())
        return;
    QString text;
    // The name part is left out when no cost item is attached; the value part below is written
    // regardless.
    if (currencyCost_)
        text += QLatin1Char('[') + XLanguage::Tr(1049) + QLatin1Char('=') + currencyCost_->GetName() + QLatin1Char(']');
    text += QLatin1Char('[') + XLanguage::Tr(924) + QLatin1Char('=') + qav::core::XFormatTool::FormatDouble(value_, 2)
        + QLatin1Char(']');
    info.Append(text);
}

bool XProjectCostEntity::Save(qav::core::XInfo& info)
{
    return qav::service::produce::XProjectCostService::GetService().Save(this, false, info);
}

} // namespace qav::entity::produce
