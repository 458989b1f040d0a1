// The cloud resources dock: resources and adverts of the cloud service, and the base-data import.
#include "ui/dockwidget/x_resources_dockwidget.h"
#include "api_cpp/entity/basics/x_users_entity.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/dialog/x_image_dialog.h"
#include "api_cpp/ui/widget/x_image_label.h"
#include "api_cpp/ui/widget/x_image_list_item_frame.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "service/network/x_advert_network_service.h"
#include "service/network/x_currency_network_service.h"
#include "service/network/x_resources_network_service.h"
#include "ui/dockwidget/x_dock_main_widget.h"
#include "x_application.h"
#include <QEvent>
#include <QImage>
#include <QScrollArea>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace qav::ui::dockwidget {

using qav::core::XInfo;
using qav::core::XLanguage;
using qav::service::network::XAdvertNetworkService;
using qav::service::network::XCurrencyNetworkService;
using qav::service::network::XResourcesNetworkService;
using qav::ui::custom::XTabWidget;

namespace {
// A picture sent as Base64 of an image file; empty when the text is no picture.
QPixmap DecodePicture(const QJsonValue& value)
{
    // The image format is detected from the decoded bytes. A field absent from the JSON gives an
    // empty string, hence no bytes and a null pixmap.
    return QPixmap::fromImage(QImage::fromData(QByteArray::fromBase64(value.toString().toLocal8Bit())));
}

// Pushes the page's entries to the top. The spacer counts as a layout item, so a page whose answer
// held no entries is still not empty for the count() checks of the loaders.
void AddBottomSpacer(QVBoxLayout* layout)
{
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
}
} // namespace

// InitUi has to run first, because InitClassify adds its pages to the tab widgets created there.
XResourcesDockwidget::XResourcesDockwidget(QWidget* parent) : XBaseDockwidget(parent)
{
    setWindowTitle(XLanguage::Tr(103));
    InitUi();
    InitClassify();
}

XResourcesDockwidget::~XResourcesDockwidget()
{
    // The dialog is created without a parent, so no Qt parent deletes it.
    delete imageDialog;
}

void XResourcesDockwidget::InitUi()
{
    layout = new QVBoxLayout(GetMainWidget());
    classifyTabWidget = new XTabWidget(GetMainWidget());
    classifyTabWidget->setObjectName(QStringLiteral("resourcesClassifyTabWidget"));
    layout->addWidget(classifyTabWidget);
    // The area is taken by reference so that the member itself is set. The filter installed here
    // lets eventFilter see the mouse enter the area.
    auto addArea = [this](XTabWidget*& area, int textId) {
        area = new XTabWidget(classifyTabWidget);
        classifyTabWidget->addTab(area, XLanguage::Tr(textId));
        area->installEventFilter(this);
    };
    addArea(advertTabWidget, 670);
    // The adverts are there for any flags. Flags 0x1 bring all four areas, 0x10 adds only the
    // materials, and 0x2 leaves the adverts alone.
    const int modules = qav::X_APPLICATION.moduleFlags;
    if (modules & (0x1 | 0x10))
        addArea(materialTabWidget, 104);
    if (modules & 0x1) {
        addArea(modelTabWidget, 1434);
        addArea(scriptTabWidget, 1251);
    }
    // Connected after the areas are added, because adding the first tab already changes the
    // current index and would call the slot too early.
    connect(classifyTabWidget, &QTabWidget::currentChanged, this, &XResourcesDockwidget::ResourcesClassifyChanged);
    imageDialog = new qav::ui::dialog::XImageDialog(nullptr, false);
    imageDialog->setModal(false);
}

// Builds a scrollable page with an empty vertical layout and returns its tab index. The class
// records store that index, so pages must not be moved or removed afterwards.
int XResourcesDockwidget::AddPage(QTabWidget* tabWidget, const QString& title)
{
    auto* page = new QScrollArea(tabWidget);
    page->setWidgetResizable(true);
    auto* content = new QWidget(page);
    new QVBoxLayout(content);
    page->setWidget(content);
    return tabWidget->addTab(page, title);
}

// Walks the structure made by AddPage back to its layout. A null page, as QTabWidget gives for an
// index out of range, ends in null as well.
QVBoxLayout* XResourcesDockwidget::PageLayout(QWidget* page)
{
    auto* area = qobject_cast<QScrollArea*>(page);
    if (!area || !area->widget())
        return nullptr;
    return qobject_cast<QVBoxLayout*>(area->widget()->layout());
}

// Creates a tab for each advert and resource class. Only the first advert page is requested right
// away; the others wait until they are selected.
void XResourcesDockwidget::InitClassify()
{
    QMap<QString, QString> adverts;
    XAdvertNetworkService::GetService()->GetAdvertClassify(adverts);
    for (auto it = adverts.cbegin(); it != adverts.cend(); ++it) {
        // This list is read by tab index, so it has to grow by exactly one entry per advert page.
        advertLoadedList.append(false);
        const int index = AddPage(advertTabWidget, it.value());
        advertClassifyList.append(XAdvertClassifyStruct{it.key(), it.value(), index});
    }
    // The first tab is already current and the signal is not connected yet, so its page is loaded
    // by a direct call.
    if (!advertClassifyList.isEmpty())
        AdvertTWidgetChanged(0);
    connect(advertTabWidget, &QTabWidget::currentChanged, this, &XResourcesDockwidget::AdvertTWidgetChanged);

    QJsonArray classes;
    XResourcesNetworkService::GetService()->GetResourcesClassify(classes);
    for (const QJsonValue& value : classes) {
        const QJsonObject object = value.toObject();
        // A class without a type becomes -1 and so finds no target, instead of passing for type 0.
        const int type = object.value(QStringLiteral("type")).toInt(-1);
        QTabWidget* target = type == 0 ? modelTabWidget : type == 1 ? materialTabWidget : type == 2 ? scriptTabWidget : nullptr;
        if (!target)
            continue; // an unknown kind, or a kind whose module is not present
        const QString name = object.value(QStringLiteral("name")).toString();
        const int index = AddPage(target, name);
        resourcesClassifyList.append(
            XResourcesClassifyStruct{object.value(QStringLiteral("id")).toString(), name, type, target, index, false});
    }
    // Connected only after all pages exist; otherwise adding the first page of an area would send
    // a request during construction. The lambda binds the area because the index alone does not
    // tell which one changed.
    for (XTabWidget* area : {modelTabWidget, materialTabWidget, scriptTabWidget}) {
        if (area)
            connect(area, &QTabWidget::currentChanged, this, [this, area](int index) { LoadResourcesPage(area, index); });
    }
}

// Loads an advert page once. The index may be -1 when no tab is current, and a page that already
// has content is left alone.
void XResourcesDockwidget::AdvertTWidgetChanged(int index)
{
    if (index < 0 || index >= advertLoadedList.size())
        return;
    QVBoxLayout* pageLayout = PageLayout(advertTabWidget->widget(index));
    if (!pageLayout || advertLoadedList.at(index) || pageLayout->count() > 0)
        return;
    QString classId;
    for (const XAdvertClassifyStruct& record : advertClassifyList) {
        if (record.tabIndex == index) {
            classId = record.id;
            break;
        }
    }
    QJsonArray adverts;
    XInfo info;
    // The failure message joins text 10243, a colon and the service's own text, and keeps the type
    // the service gave.
    if (!XAdvertNetworkService::GetService()->GetAdvert(classId, adverts, info)) {
        // Left unloaded, so the next selection of the tab asks again.
        XInfo shown(10243, info.GetType());
        shown.Append(QStringLiteral(":"));
        shown.Append(info.GetInfo());
        emit SendCommandMsg(shown);
        return;
    }
    // Set only after a successful answer, so an empty list also counts as loaded and is not
    // requested again.
    advertLoadedList[index] = true;
    QWidget* content = pageLayout->parentWidget();
    for (const QJsonValue& value : adverts) {
        const QJsonObject object = value.toObject();
        const QString id = object.value(QStringLiteral("id")).toString();
        const QPixmap detail = DecodePicture(object.value(QStringLiteral("detailsBase64")));
        auto* label = new qav::ui::custom::XImageLabel(DecodePicture(object.value(QStringLiteral("thumbnailBase64"))), 300,
                                                       100, content);
        label->setProperty("advertId", id);
        pageLayout->addWidget(label);
        // The id and the large picture are captured by value, as the loop's variables are gone by
        // the time of a click. The click then needs no further request for the picture, and
        // copying a QPixmap only shares its data.
        connect(label, &qav::ui::custom::XImageLabel::clicked, this, [this, id, detail]() { AdvertClicked(id, detail); });
    }
    AddBottomSpacer(pageLayout);
}

// The picture is shown in every case. Being logged in only decides whether the view is reported to
// the service, and the new count is emitted only if that call succeeds; otherwise message 10275 is
// sent.
void XResourcesDockwidget::AdvertClicked(const QString& advertId, const QPixmap& detail)
{
    auto* users = qav::X_APPLICATION.users;
    if (users && users->GetIsLoginServer()) {
        int count = 0;
        XInfo info;
        if (XCurrencyNetworkService::GetService()->UserViewAds(advertId, count, info)) {
            emit SendCommandMsg(info);
            emit RefreshXcbAndLtb(false, count);
        }
    } else {
        XInfo info(10275, 2);
        emit SendCommandMsg(info);
    }
    ShowImage(detail);
}

// One dialog serves all pictures. It is not modal and may already be open behind the main window,
// so it is raised and activated as well as shown.
void XResourcesDockwidget::ShowImage(const QPixmap& pixmap)
{
    imageDialog->SetPixmap(pixmap);
    imageDialog->show();
    imageDialog->raise();
    imageDialog->activateWindow();
}

// Loads a resource page at its first selection. Both the area and the index are needed to find the
// record, since the tab indexes of each area start at 0; an index of -1 matches none.
void XResourcesDockwidget::LoadResourcesPage(QTabWidget* tabWidget, int index)
{
    if (!tabWidget)
        return;
    XResourcesClassifyStruct* record = nullptr;
    for (XResourcesClassifyStruct& candidate : resourcesClassifyList) {
        if (candidate.tabWidget == tabWidget && candidate.tabIndex == index) {
            record = &candidate;
            break;
        }
    }
    if (!record || record->isLoaded)
        return;
    record->isLoaded = true; // a failed request is not repeated
    QVBoxLayout* pageLayout = PageLayout(tabWidget->widget(index));
    if (!pageLayout || pageLayout->count() > 0)
        return;
    QJsonArray resources;
    QString msg;
    if (!XResourcesNetworkService::GetService()->GetResources(record->id, resources, msg))
        return;
    const int type = record->type;
    const bool isEnterprise = qav::X_APPLICATION.clientType == 2;
    QWidget* content = pageLayout->parentWidget();
    for (const QJsonValue& value : resources) {
        const QJsonObject object = value.toObject();
        const QString listingId = object.value(QStringLiteral("id")).toString();
        const QString resourcesId = object.value(QStringLiteral("resourcesId")).toString();
        const int xcb = object.value(QStringLiteral("xcb")).toInt();
        const int ltb = object.value(QStringLiteral("ltb")).toInt();
        QList<QString> captions;
        QString price;
        // The captions decide which buttons a client type gets: type 2 has one and a free price,
        // type 1 has two, one per currency, and any other type sees the price without captions.
        // Amounts of 5 and 12 read "型材币5/料头币12".
        if (isEnterprise) {
            captions << XLanguage::Tr(673);
            price = QStringLiteral("免费");
        } else {
            if (qav::X_APPLICATION.clientType == 1)
                captions << XLanguage::Tr({665, 672}) << XLanguage::Tr({668, 672});
            price = QStringLiteral("型材币") + QString::number(xcb) + QStringLiteral("/料头币") + QString::number(ltb);
        }
        auto* frame = new qav::ui::custom::XImageListItemFrame(
            resourcesId, DecodePicture(object.value(QStringLiteral("thumbnailBase64"))),
            object.value(QStringLiteral("name")).toString(), price, object.value(QStringLiteral("remark")).toString(),
            captions, content);
        pageLayout->addWidget(frame);
        // The picture is fetched from the frame at the time of the click; a frame without one
        // opens the dialog with an empty pixmap.
        connect(frame, &qav::ui::custom::XImageListItemFrame::SendClicked, this, [this, frame](const QString&) {
            if (const QPixmap* pixmap = frame->GetPixmap())
                ShowImage(*pixmap);
            else
                ShowImage(QPixmap());
        });
        // The frame reports only its own id and the caption, so the listing id, type and both
        // prices are bound here for the exchange.
        connect(frame, &qav::ui::custom::XImageListItemFrame::SendBtnClicked, this,
                [this, listingId, resourcesId, type, xcb, ltb](const QString&, const QString& caption) {
                    ResourcesButtonClicked(caption, listingId, resourcesId, type, xcb, ltb);
                });
    }
    AddBottomSpacer(pageLayout);
}

// The pressed button is known only by its caption, so these texts must be built from the same ids
// as in LoadResourcesPage. With xcb 5 and ltb 12 the second caption passes true and 5, the third
// false and 12; an unknown caption does nothing.
void XResourcesDockwidget::ResourcesButtonClicked(const QString& caption, const QString& listingId,
                                                  const QString& resourcesId, int type, int xcb, int ltb)
{
    if (caption == XLanguage::Tr(673) || caption == XLanguage::Tr({665, 672}))
        ExchangeResources(listingId, resourcesId, type, true, xcb);
    else if (caption == XLanguage::Tr({668, 672}))
        ExchangeResources(listingId, resourcesId, type, false, ltb);
}

// Selecting an area loads its current inner page, which sent no signal of its own. The advert area
// matches no candidate, and repeated visits are stopped by the record's flag.
void XResourcesDockwidget::ResourcesClassifyChanged(int index)
{
    QWidget* area = classifyTabWidget->widget(index);
    for (XTabWidget* candidate : {modelTabWidget, materialTabWidget, scriptTabWidget}) {
        if (candidate && area == candidate)
            LoadResourcesPage(candidate, candidate->currentIndex());
    }
}

void XResourcesDockwidget::RsourcesTBoxChanged(int index)
{
    // The dock's own areas are connected with their identity bound; this slot serves other senders.
    auto* source = qobject_cast<QTabWidget*>(sender());
    // If the slot is called directly there is no sender, the cast gives null and no area matches.
    for (XTabWidget* candidate : {modelTabWidget, materialTabWidget, scriptTabWidget}) {
        if (candidate && candidate == source)
            LoadResourcesPage(candidate, index);
    }
}

// Sets the help type when the mouse enters one of the areas. The test of watched keeps a null
// object from matching an area that was not created, and the event goes on to the base class, so
// it is not swallowed.
bool XResourcesDockwidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter && watched
        && (watched == modelTabWidget || watched == advertTabWidget || watched == materialTabWidget
            || watched == scriptTabWidget))
        qav::X_APPLICATION.SetHelpType(10);
    return QDockWidget::eventFilter(watched, event);
}

} // namespace qav::ui::dockwidget
