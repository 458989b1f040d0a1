// Asks the name of a new series and stores it.
#include "ui/dialog/x_series_add_dialog.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_h/service/x_result.h"
#include <memory>

using qav::core::XInfo;
using qav::entity::doorwindow::XSeriesEntity;

namespace qav::ui::dialog {

// Supplies the two series-specific steps behind the inherited name dialog: a duplicate check and
// the save. Both work on the enterprise given by EnterpriseId() and report a failure through the
// caller's info object.
XSeriesAddDialog::XSeriesAddDialog(QWidget* parent) : XNameAddDialog(qav::core::XLanguage::Tr(677), parent)
{
}

XSeriesAddDialog::~XSeriesAddDialog() = default;

// Answers in three ways: 1 when the enterprise already has a series of this name, 0 when the name
// is free, -1 when the query itself failed and info holds the reason.
int XSeriesAddDialog::FindName(const QString& name, XInfo& info)
{
    qav::core::XResult<XSeriesEntity> same;
    qav::service::doorwindow::XSeriesService::GetService().Get(QStringLiteral("enterprise_id"), QVariant(EnterpriseId()),
                                                               QStringLiteral("name"), QVariant(name), same);
    if (!same.isResult) {
        info = same.info;
        return -1;
    }
    return same.list.isEmpty() ? 0 : 1;
}

bool XSeriesAddDialog::Store(const QString& name, QString& id, XInfo& info)
{
    auto series = std::make_unique<XSeriesEntity>(EnterpriseId(), qav::core::NULL_STRING, name);
    if (!qav::service::doorwindow::XSeriesService::GetService().Save(series.get(), false, info))
        return false;
    // Read only after a successful save, so a failed one leaves the caller's id untouched.
    id = series->GetId();
    return true;
}

} // namespace qav::ui::dialog
