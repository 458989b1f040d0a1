// A modal choice of window types, shown as pictures grouped by brand and series.
#include "ui/dialog/x_select_series_window_type_dialog.h"
#include "api_cpp/entity/customer/x_enterprise_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_brand_entity.h"
#include "api_cpp/entity/doorwindow/x_series_entity.h"
#include "api_cpp/entity/doorwindow/x_window_type_entity.h"
#include "api_cpp/other/x_ilim_data.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/doorwindow/x_door_window_brand_service.h"
#include "api_cpp/service/doorwindow/x_series_service.h"
#include "api_cpp/service/doorwindow/x_window_type_service.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include "x_application.h"
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::entity::doorwindow::XSeriesEntity;
using qav::entity::doorwindow::XWindowTypeEntity;

namespace qav::ui::dialog {

// Shows the enterprise's window types as pictures, in an outer tab per brand and an inner tab per
// series, and returns the chosen ids. The constructor builds the frame and calls Fill, which reads
// brands, series and window types and matches them in memory by their ids. In single mode a
// double-click stores the id and closes with 1; in multi-select mode the confirm button does the
// closing and the ids are read from the lists in lists_. The entities are needed only during Fill.
XSelectSeriesWindowTypeDialog::XSelectSeriesWindowTypeDialog(bool multiSelect, const QList<QVariant>& preselectedIds,
                                                             QWidget* parent)
    : XBaseDialog(parent), multiSelect_(multiSelect)
{
    resize(600, 400);
    setWindowTitle(XLanguage::Tr(630));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new qav::ui::custom::XTabWidget(this);
    layout->addWidget(tabs_);
    auto* bottom = new QHBoxLayout();
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Single mode has no confirm button, because there the double-click both chooses and closes.
    if (multiSelect_) {
        auto* yes = new QPushButton(XLanguage::Tr(15), this);
        connect(yes, &QPushButton::clicked, this, &XSelectSeriesWindowTypeDialog::YesBtnClicked);
        bottom->addWidget(yes);
    }
    auto* no = new QPushButton(XLanguage::Tr(16), this);
    connect(no, &QPushButton::clicked, this, &XSelectSeriesWindowTypeDialog::NoBtnClicked);
    bottom->addWidget(no);
    layout->addLayout(bottom);
    Fill(preselectedIds);
}

XSelectSeriesWindowTypeDialog::~XSelectSeriesWindowTypeDialog() = default;

void XSelectSeriesWindowTypeDialog::Fill(const QList<QVariant>& preselectedIds)
{
    const QString enterpriseId = qav::X_APPLICATION.enterprise ? qav::X_APPLICATION.enterprise->GetId() : QString();
    qav::core::XQueryObject byEnterprise;
    byEnterprise.AppendParam(
        qav::core::XQueryParam(QStringLiteral("enterprise_id"), qav::core::XQPO_EQUAL, enterpriseId, true));
    // Only the outcome of the brand read is looked at. If that read fails, the brand tabs are left
    // out, but the tab for series without a brand is still tried.
    XInfo brandRead;
    QList<qav::entity::doorwindow::XDoorWindowBrandEntity*> brands =
        qav::service::doorwindow::XDoorWindowBrandService::GetService().GetAll(byEnterprise, brandRead);
    QList<XSeriesEntity*> series = qav::service::doorwindow::XSeriesService::GetService().GetAll(byEnterprise);
    QList<XWindowTypeEntity*> models;
    const QList<QVariant> seriesIds = qav::core::XBeanTool::GetPropertyValueList(series, "id");
    // An enterprise without series has no ids for the IN condition, so the window type query is
    // skipped and no tab is made.
    if (!seriesIds.isEmpty()) {
        qav::core::XQueryObject bySeries;
        bySeries.AppendParam(qav::core::XQueryParam(QStringLiteral("series_id"), qav::core::XQPO_IN, seriesIds, true));
        models = qav::service::doorwindow::XWindowTypeService::GetService().GetAll(bySeries);
    }
    // One inner tab widget per brand: a tab of pictures per series of that brand with window types.
    auto addBrand = [&](const QString& brandId, const QString& title) {
        // The inner tab widget is created at the first series that has window types. A brand whose
        // series are all empty therefore leaves it null and gets no outer tab.
        qav::ui::custom::XTabWidget* inner = nullptr;
        for (const XSeriesEntity* one : series) {
            if (one->GetBrandId() != brandId)
                continue;
            QVector<qav::core::XILIM_Data> items;
            for (const XWindowTypeEntity* model : models) {
                if (model->GetSeriesId() != one->GetId())
                    continue;
                qav::core::XILIM_Data item;
                item.id = model->GetId();
                item.text = model->GetName();
                item.isSelected = preselectedIds.contains(QVariant(model->GetId()));
                // The picture is loaded here, while the dialog is being built, for each window
                // type that gets an item. When GetExists is false the default picture is used; a
                // file that exists but cannot be read as an image gives a null pixmap.
                item.pixmap = model->GetExists() ? QPixmap(model->GetPath()) : XWindowTypeEntity::GetDefPixmap();
                items << item;
            }
            if (items.isEmpty())
                continue;
            if (!inner)
                inner = new qav::ui::custom::XTabWidget(tabs_);
            // The list is a child of the inner tab widget and is deleted with it; lists_ only
            // keeps plain pointers for reading the ticks.
            auto* list = new qav::ui::custom::XImageListView(false, false, multiSelect_, false, inner);
            list->UpdateAll(items);
            connect(list, &qav::ui::custom::XImageListView::DoubleEntityClicked, this,
                    &XSelectSeriesWindowTypeDialog::ItemDoubleClicked);
            inner->addTab(list, one->GetName());
            // Lists are added in the order their tabs are made, which gives GetSelectedIdList its
            // order: brand by brand, and series by series within a brand.
            lists_ << list;
        }
        if (inner)
            tabs_->addTab(inner, title);
    };
    if (brandRead.GetIsFunResult()) {
        for (const auto* brand : brands)
            addBrand(brand->GetId(), brand->GetName());
    }
    // Series without a brand carry the null marker as brand id, so the same lambda can collect
    // them. Calling it after the loop makes theirs the last tab.
    addBrand(qav::core::NULL_STRING, XLanguage::Tr(262));
    // The items already hold their own ids, texts and pixmaps, so the entities can go. This has to
    // stay after the last addBrand call, since the lambda refers to series and models.
    qav::core::XBeanTool::ClearEntityList(models);
    qav::core::XBeanTool::ClearEntityList(series);
    qav::core::XBeanTool::ClearEntityList(brands);
}

// In single mode the list has exactly one element, even before a choice, when that element is an
// empty string. A caller must test the id or the result code there, not the size of the list.
QList<QVariant> XSelectSeriesWindowTypeDialog::GetSelectedIdList() const
{
    if (!multiSelect_)
        return {QVariant(chosenId_)};
    QList<QVariant> ids;
    for (const auto* list : lists_)
        ids << list->GetAllSelectedIdList();
    return ids;
}

// In multi-select mode a double-click does nothing, so it cannot close the dialog while the user
// is still ticking pictures.
void XSelectSeriesWindowTypeDialog::ItemDoubleClicked(const QString& strEntityId)
{
    if (multiSelect_)
        return;
    chosenId_ = strEntityId;
    done(1);
}

// Reached only from the button made in multi-select mode. It closes with 1 whether or not anything
// is ticked, so the id list may be empty.
void XSelectSeriesWindowTypeDialog::YesBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(1);
}

// Ticks remain in the lists after cancelling, so the result 0 is what tells the caller to drop
// them.
void XSelectSeriesWindowTypeDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
