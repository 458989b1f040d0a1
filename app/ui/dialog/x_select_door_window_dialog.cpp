// A modal choice of door/windows of a project, shown as pictures grouped by engineering job.
#include "ui/dialog/x_select_door_window_dialog.h"
#include "api_cpp/entity/customer/x_engineering_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_entity.h"
#include "api_cpp/entity/doorwindow/x_door_window_img_entity.h"
#include "api_cpp/other/x_ilim_data.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_query_object.h"
#include "api_cpp/other/x_query_param.h"
#include "api_cpp/service/customer/x_engineering_service.h"
#include "api_cpp/service/doorwindow/x_door_window_img_service.h"
#include "api_cpp/service/doorwindow/x_door_window_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "api_h/tool/x_bean_tool.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::core::XQueryObject;
using qav::core::XQueryParam;
using qav::entity::doorwindow::XDoorWindowEntity;
using qav::entity::doorwindow::XDoorWindowImgEntity;

namespace qav::ui::dialog {

namespace {

// Loads a project's engineering jobs, then the door/window instances of those jobs, then the
// pictures of those instances, and shows one tab of pictures for each job that has instances. The
// constructor builds the widgets and calls Fill, which leaves the instances in instances_ and
// byId_ and gives the lists items without pictures. The lists later call back into Icon, which
// looks the instance up and draws it. A double-click or the confirm button ends the dialog with 1
// and the cancel button with 0; the caller then reads the chosen id or the ticked ids.
XQueryObject In(const QString& column, const QList<QVariant>& values, const QString& order)
{
    XQueryObject query;
    query.AppendParam(XQueryParam(column, qav::core::XQPO_IN, values, true));
    // An empty order leaves the query unsorted; otherwise the rows come in ascending order of that
    // column.
    if (!order.isEmpty())
        query.GetQueryProjections().SetOrder(order).SetDesc(false);
    return query;
}

} // namespace

XSelectDoorWindowDialog::XSelectDoorWindowDialog(const QString& projectId, bool isMultiSelect,
                                                 const QList<QVariant>& selectedIds, QWidget* parent)
    : XBaseDialog(parent)
{
    resize(600, 400);
    setWindowTitle(XLanguage::Tr(629));
    auto* layout = new QVBoxLayout(this);
    tabs_ = new qav::ui::custom::XTabWidget(this);
    layout->addWidget(tabs_);
    auto* bottom = new QHBoxLayout();
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // Without multi-select there is no confirm button, so a double-click is the only way to end
    // with 1.
    if (isMultiSelect) {
        auto* yes = new QPushButton(XLanguage::Tr(15), this);
        connect(yes, &QPushButton::clicked, this, &XSelectDoorWindowDialog::YesBtnClicked);
        bottom->addWidget(yes);
    }
    auto* no = new QPushButton(XLanguage::Tr(16), this);
    connect(no, &QPushButton::clicked, this, &XSelectDoorWindowDialog::NoBtnClicked);
    bottom->addWidget(no);
    layout->addLayout(bottom);
    Fill(projectId, isMultiSelect, selectedIds);
    // Fill adds no tab when the read fails, when there are no jobs or when no job has instances,
    // so this one test covers all three cases and puts the message above the empty tab widget.
    if (tabs_->count() == 0)
        layout->insertWidget(0, new QLabel(XLanguage::Tr(10064), this));
}

// The members are destroyed after this body, and the child widgets later still, in the QWidget
// base destructor. The body is therefore the place to cut the lists off from instances_ and byId_.
XSelectDoorWindowDialog::~XSelectDoorWindowDialog()
{
    // The lists outlive the instances (they go with the dialog's children): none may draw from them.
    for (auto* list : qAsConst(lists_))
        list->GetModel()->SetPictureSource({});
}

// Scaling keeps the aspect ratio, so the result may be smaller than the icon in one direction: a
// 1200 x 600 drawing for a 200 x 200 icon becomes 200 x 100.
QPixmap XSelectDoorWindowDialog::Icon(const QString& id, const QSize& icon)
{
    XDoorWindowEntity* instance = byId_.value(id);
    if (!instance)
        return QPixmap();
    // Drawn at the thumbnail size for its detail; only the icon-sized copy is kept. Instances
    // without pictures all show the same placeholder: it is drawn once and shared.
    const bool placeholder = instance->GetDoorWindowImgList().isEmpty();
    // The size belongs to the test because each list passes its own icon size. Only one size is
    // remembered: a request for another draws the placeholder again and replaces the copy.
    if (placeholder && !placeholderIcon_.isNull() && placeholderIconSize_ == icon)
        return placeholderIcon_;
    const QPixmap drawn = instance->GetDefPixmap(thumbnail_).scaled(icon, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (placeholder) {
        placeholderIcon_ = drawn;
        placeholderIconSize_ = icon;
    }
    return drawn;
}

void XSelectDoorWindowDialog::Fill(const QString& projectId, bool isMultiSelect, const QList<QVariant>& selectedIds)
{
    // A missing service and a configured value of zero or less both end in 1200, each side on its
    // own: 0 and 800 give 1200 x 800.
    const int width = uiConfigService ? uiConfigService->GetIntVal(501) : 1200;
    const int height = uiConfigService ? uiConfigService->GetIntVal(502) : 1200;
    thumbnail_ = QSize(width > 0 ? width : 1200, height > 0 ? height : 1200);
    XQueryObject byProject;
    byProject.AppendParam(XQueryParam(QStringLiteral("project_id"), qav::core::XQPO_EQUAL, projectId, true));
    XInfo read;
    QList<qav::entity::customer::XEngineeringEntity*> jobs =
        qav::service::customer::XEngineeringService::GetService().GetAll(byProject, read);
    if (!read.GetIsFunResult() || jobs.isEmpty()) {
        qav::core::XBeanTool::ClearEntityList(jobs);
        return;
    }
    XQueryObject byJobs = In(QStringLiteral("engineering_id"), qav::core::XBeanTool::GetPropertyValueList(jobs, "id"),
                             QStringLiteral("sort"));
    QList<XDoorWindowEntity*> instances = qav::service::doorwindow::XDoorWindowService::GetService().GetAll(byJobs);
    QList<XDoorWindowImgEntity*> images;
    // With no instances there would be no ids for the IN condition, so the picture query is
    // skipped and images stays empty.
    if (!instances.isEmpty()) {
        XQueryObject byInstances = In(QStringLiteral("door_window_id"),
                                      qav::core::XBeanTool::GetPropertyValueList(instances, "id"), QStringLiteral("sort"));
        images = qav::service::doorwindow::XDoorWindowImgService::GetService().GetAll(byInstances);
    }
    for (XDoorWindowEntity* instance : instances) {
        // Each picture moves to the instance it names and leaves the list, so it cannot get two
        // owners. erase already returns the next position, which is why only the other branch
        // advances. Pictures of one instance keep the order of the query.
        for (auto it = images.begin(); it != images.end();) {
            if ((*it)->GetDoorWindowId() == instance->GetId()) {
                instance->AppendDoorWindowImg(*it); // the instance owns its pictures from here
                it = images.erase(it);
            } else {
                ++it;
            }
        }
    }
    // What is left here matched no loaded instance and was handed to none.
    qav::core::XBeanTool::ClearEntityList(images);
    // instances_ owns the objects and byId_ only borrows them. The borrowed pointers stay valid
    // while the vector grows, because growth moves the unique_ptrs and not the instances.
    for (XDoorWindowEntity* instance : instances) {
        byId_.insert(instance->GetId(), instance);
        instances_.emplace_back(instance);
    }
    for (const auto* job : jobs) {
        QVector<qav::core::XILIM_Data> items;
        // The list is made before it is known whether the job has instances, so an empty one has
        // to be deleted again below before it becomes a tab or enters lists_.
        auto* list = new qav::ui::custom::XImageListView(false, false, isMultiSelect, false, tabs_);
        const QSize icon = list->GetImageSize().isValid() ? list->GetImageSize() : QSize(200, 200);
        for (const auto& instance : instances_) {
            if (instance->GetEngineeringId() != job->GetId())
                continue;
            qav::core::XILIM_Data item;
            item.id = instance->GetId();
            item.text = instance->GetCode();
            item.isSelected = selectedIds.contains(QVariant(instance->GetId()));
            items << item;
        }
        if (items.isEmpty()) {
            delete list;
            continue;
        }
        // The items enter without pictures: each is drawn when the list first paints it.
        list->GetModel()->SetPictureSource(
            [this, icon](const qav::core::XILIM_Data& item) { return Icon(item.id, icon); });
        list->UpdateAll(items);
        connect(list, &qav::ui::custom::XImageListView::DoubleEntityClicked, this,
                &XSelectDoorWindowDialog::ItemDoubleClicked);
        tabs_->addTab(list, job->GetName());
        lists_ << list;
    }
    qav::core::XBeanTool::ClearEntityList(jobs);
}

// The ticks are read from the lists at the time of the call, so the dialog must still exist. A
// double-clicked id is not added here; it is kept apart in selectedId_.
QList<QVariant> XSelectDoorWindowDialog::GetSelectedIdList() const
{
    QList<QVariant> ids;
    for (const auto* list : lists_)
        ids << list->GetAllSelectedIdList();
    return ids;
}

// This is connected in both modes, so a double-click closes a multi-select dialog too. The id is
// stored before done, so that the caller finds it when the dialog returns.
void XSelectDoorWindowDialog::ItemDoubleClicked(const QString& strEntityId)
{
    selectedId_ = strEntityId;
    done(1);
}

// Closes with 1 even when nothing is ticked; the caller then gets an empty id list.
void XSelectDoorWindowDialog::YesBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(1);
}

// The ticks are not undone on cancelling, so a caller has to look at the result code before it
// reads the ids.
void XSelectDoorWindowDialog::NoBtnClicked(bool checked)
{
    Q_UNUSED(checked);
    done(0);
}

} // namespace qav::ui::dialog
