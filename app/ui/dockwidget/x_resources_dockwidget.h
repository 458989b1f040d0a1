// The cloud resources dock: resources and adverts of the cloud service, and the base-data import.
#pragma once
#include "ui/dockwidget/x_advert_classify_struct.h"
#include "ui/dockwidget/x_base_dockwidget.h"
#include "ui/dockwidget/x_resources_classify_struct.h"
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPixmap>

class QTabWidget;
class QVBoxLayout;
class QWidget;

namespace qav::ui::custom {
class XTabWidget;
}
namespace qav::ui::dialog {
class XImageDialog;
}

namespace qav::ui::dockwidget {

// Shows the cloud service's adverts and downloadable resources (window types, material catalogues,
// scripts) in tabs by class, exchanges a resource for coins and imports it, and loads the base data
// of a new enterprise. Pages are fetched when they are first shown.
class XResourcesDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XResourcesDockwidget(QWidget* parent);
    ~XResourcesDockwidget() override;

    // Exchanges the resource `listingId` (carrying the entity `resourcesId` of kind `type`) for
    // `price` profile coins (`isXcb`) or offcut coins, and imports it in the personal edition.
    void ExchangeResources(const QString& listingId, const QString& resourcesId, int type, bool isXcb, int price);
    // Loads the enterprise's base data from the cloud service (the personal edition without one:
    // the shipped base data) into the database, only what is missing; a successful import also
    // marks the first import as finished. False when nothing could be stored (the reason is said).
    bool LocalBaseDataInit();

    // The item button handler: the caption decides the coin; other captions do nothing.
    void ResourcesButtonClicked(const QString& caption, const QString& listingId, const QString& resourcesId, int type,
                                int xcb, int ltb);

    qav::ui::custom::XTabWidget* GetClassifyTabWidget() const { return classifyTabWidget; }
    qav::ui::custom::XTabWidget* GetAdvertTabWidget() const { return advertTabWidget; }
    qav::ui::custom::XTabWidget* GetMaterialTabWidget() const { return materialTabWidget; }
    qav::ui::custom::XTabWidget* GetModelTabWidget() const { return modelTabWidget; }
    qav::ui::custom::XTabWidget* GetScriptTabWidget() const { return scriptTabWidget; }
    qav::ui::dialog::XImageDialog* GetImageDialog() const { return imageDialog; }
    const QList<XResourcesClassifyStruct>& GetResourcesClassifyList() const { return resourcesClassifyList; }
    const QList<XAdvertClassifyStruct>& GetAdvertClassifyList() const { return advertClassifyList; }
    // The layout of a page (an advert or resource class tab); null for anything else.
    static QVBoxLayout* PageLayout(QWidget* page);

signals:
    void RefreshXcbAndLtb(bool isXcb, int count);

public slots:
    void ResourcesClassifyChanged(int index);
    void RsourcesTBoxChanged(int index);
    void AdvertTWidgetChanged(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitUi();
    void InitClassify();
    // Adds an empty page titled `title` to `tabWidget`; its index.
    int AddPage(QTabWidget* tabWidget, const QString& title);
    void LoadResourcesPage(QTabWidget* tabWidget, int index);
    void AdvertClicked(const QString& advertId, const QPixmap& detail);
    void ShowImage(const QPixmap& pixmap);

    // The parts of an exchange and of the base-data import (x_resources_dockwidget_exchange.cpp).
    // False (with 507 in the command dock) when the user may not store what the exchange brings.
    bool CheckExchangePrivilege(qav::core::XPT_TYPE privilege);
    // The exchange is under way: progress 10 and message 674.
    void AnnounceExchange(const QString& taskId);
    void ExchangeWindowType(const QString& listingId, const QString& resourcesId, bool isXcb, const QString& taskId);
    void ExchangeMaterial(const QString& listingId, const QString& resourcesId, bool isXcb, const QString& taskId);
    void ExchangeScript(const QString& listingId, const QString& resourcesId, bool isXcb, const QString& taskId);
    // Tells the cloud service whether the exchange's data was stored and passes on the new balance.
    void ReportSaveState(const QJsonObject& reply, bool saved, const QString& msg);
    void ReloadEnterprise(const QList<QString>& keys);
    void Progress(const QString& taskId, const QString& title, int step);

    QList<XResourcesClassifyStruct> resourcesClassifyList;
    QList<XAdvertClassifyStruct> advertClassifyList;
    QList<bool> advertLoadedList;
    qav::ui::dialog::XImageDialog* imageDialog = nullptr; // parentless, deleted by the destructor
    QVBoxLayout* layout = nullptr;
    qav::ui::custom::XTabWidget* classifyTabWidget = nullptr;
    qav::ui::custom::XTabWidget* advertTabWidget = nullptr;
    qav::ui::custom::XTabWidget* materialTabWidget = nullptr;
    qav::ui::custom::XTabWidget* modelTabWidget = nullptr;
    qav::ui::custom::XTabWidget* scriptTabWidget = nullptr;
};

// The data of a resource or base-data reply: "base64JsonObject" decoded from Base64 and parsed;
// an empty object when it is missing or broken.
QJsonObject DecodeResourcesData(const QJsonObject& reply);

} // namespace qav::ui::dockwidget
