// The start page of the workspace.
#include "ui/view/x_welcome_view.h"
#include "api_cpp/entity/ui/x_lately_entity.h"
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/service/ui/x_lately_service.h"
#include "api_cpp/service/ui/x_ui_config_service.h"
#include "api_cpp/ui/widget/x_action.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "service/network/x_help_network_service.h"
#include "service/network/x_news_network_service.h"
#include "x_application.h"
#include <QDateTime>
#include <QDesktopServices>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace qav::ui::view {

using qav::core::XLanguage;

namespace {
// The logo, start buttons, recent items and link grids are built in one pass, and a click on one
// of the buttons becomes a command signal or a browser call. InitUiAndData drives this: InitUi
// creates the layouts and the three list methods then fill them from the services, so they cannot
// run before it. The start button pointers double as identities, which SendStartCommand compares
// to choose the command. The recent list's layout is filled at the start and emptied again from
// the context menu, which also removes the user's stored items.
constexpr int LINK_ROWS = 6;
constexpr int LINK_COLUMNS = 3;
} // namespace

XWelcomeView::XWelcomeView(QWidget* parent) : XBaseView(10003, parent)
{
    latelyService = &qav::service::ui::XLatelyService::GetService();
    helpService = qav::service::network::XHelpNetworkService::GetService();
    newsService = qav::service::network::XNewsNetworkService::GetService();
    SetTitle(XLanguage::Tr(392));
    SetHelpType(48);
}

XWelcomeView::~XWelcomeView() = default;

bool XWelcomeView::InitUiAndData(qav::core::XInfo&)
{
    // One id serves the whole run, so that the five progress steps belong to the same task.
    const QString taskId = qav::core::XBaseEntity::GetNewId();
    emit SendInitProgress(taskId, GetTitle(), 20);
    InitUi();
    emit SendInitProgress(taskId, GetTitle(), 40);
    InitLatelyList();
    emit SendInitProgress(taskId, GetTitle(), 60);
    InitHelpList();
    emit SendInitProgress(taskId, GetTitle(), 80);
    InitNewsList();
    emit SendInitProgress(taskId, GetTitle(), 100);
    return true;
}

// Needs startLayout, so it can be called only after InitUi has created it. The lambda binds the
// button itself, which spares SendStartCommand from relying on sender().
QPushButton* XWelcomeView::AddStartButton(const QString& caption)
{
    auto* button = new QPushButton(caption, this);
    startLayout->addWidget(button);
    connect(button, &QPushButton::clicked, this, [this, button]() { SendStartCommand(button); });
    return button;
}

void XWelcomeView::InitUi()
{
    mainLayout = new QVBoxLayout(this);
    logoLabel = new QLabel(this);
    logoLabel->setObjectName(QStringLiteral("logoLabel"));
    const QPixmap logo(QStringLiteral(":/img/transverseLogo2.png"));
    // A missing resource leaves the label empty instead of scaling a null pixmap. The picture is
    // fitted inside 281 x 59 with its proportions kept, so one side may come out smaller.
    if (!logo.isNull())
        logoLabel->setPixmap(logo.scaled(281, 59, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    mainLayout->addWidget(logoLabel, 1);
    // A copy of the logo label's font, enlarged to 20 pixels; the logo label keeps its own. The
    // area headings created below share it.
    QFont areaFont = logoLabel->font();
    areaFont.setPixelSize(20);

    centreLayout = new QHBoxLayout();
    mainLayout->addLayout(centreLayout, 5);
    leftLayout = new QVBoxLayout();
    rightLayout = new QVBoxLayout();
    centreLayout->addLayout(leftLayout, 1);
    centreLayout->addLayout(rightLayout, 3);
    auto areaLabel = [this, &areaFont](int textId) {
        auto* label = new QLabel(XLanguage::Tr(textId), this);
        label->setFont(areaFont);
        return label;
    };

    const int modules = qav::X_APPLICATION.moduleFlags;
    // Each flag bit adds its own button, and the pointer of a button that is not created stays
    // null. With flags 0x12, for example, the area holds the 0x2 and 0x10 buttons only.
    if (modules & (0x1 | 0x2 | 0x4)) {
        startLayout = new QVBoxLayout();
        startLayout->setContentsMargins(20, 20, 80, 20);
        leftLayout->addLayout(startLayout);
        startLabel = areaLabel(71);
        startLayout->addWidget(startLabel);
        if (modules & 0x1)
            createProjectButton = AddStartButton(XLanguage::Tr(255));
        if (modules & 0x2)
            createBarButton = AddStartButton(XLanguage::Tr({1199, 61}));
        if (modules & 0x4)
            createSheetButton = AddStartButton(XLanguage::Tr({1199, 1200}));
        if (modules & 0x10)
            replenishmentButton = AddStartButton(QStringLiteral("仓库补货明细"));
        // Takes the spare height below the buttons, so that they stay together at the top.
        startSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        startLayout->addItem(startSpacer);
    }

    latelyLayout = new QVBoxLayout();
    latelyLayout->setContentsMargins(20, 20, 20, 20);
    leftLayout->addLayout(latelyLayout);
    latelyLabel = areaLabel(637);
    latelyLayout->addWidget(latelyLabel);
    latelyScrollArea = new QScrollArea(this);
    latelyScrollArea->setFrameShape(QFrame::NoFrame);
    latelyScrollArea->setWidgetResizable(true);
    latelyLayout->addWidget(latelyScrollArea);
    latelyContainer = new QWidget(latelyScrollArea);
    // The container has no context menu of its own: right presses on it are caught in eventFilter.
    latelyContainer->installEventFilter(this);
    latelyListLayout = new QVBoxLayout(latelyContainer);

    // The pointers are taken by reference because the lambda creates the objects and stores them
    // in the members passed in. One body thus builds both link areas, and the grids exist before
    // the help and news lists fill them.
    auto linkArea = [this, &areaLabel](QVBoxLayout*& area, QLabel*& label, QGridLayout*& grid, QSpacerItem*& spacer,
                                       int textId) {
        area = new QVBoxLayout();
        area->setContentsMargins(20, 20, 20, 20);
        rightLayout->addLayout(area);
        label = areaLabel(textId);
        area->addWidget(label);
        grid = new QGridLayout();
        grid->setContentsMargins(50, 20, 50, 0);
        grid->setVerticalSpacing(10);
        grid->setHorizontalSpacing(50);
        area->addLayout(grid);
        spacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding);
        area->addItem(spacer);
    };
    linkArea(helpLayout, helpLabel, helpGrid, helpSpacer, 638);
    linkArea(newsLayout, newsLabel, newsGrid, newsSpacer, 639);
}

void XWelcomeView::InitLatelyList()
{
    // At least one item is kept: with a limit of 0 the loop below would put every stored item on
    // the removal list.
    const int limit = std::max(1, qav::service::ui::XUiConfigService::GetService().GetIntVal(57));
    qav::core::XResult<qav::entity::ui::XLatelyEntity> items;
    latelyService->GetAll(QStringLiteral("users_id"), QVariant(GetUsersId()), items, QStringLiteral("createtime"), true);
    QList<QVariant> removed;
    if (items.isResult) {
        QList<int> shownTypes;
        for (const auto* item : items.list) {
            const int commandType = item->GetCommandType();
            // The first item met of a command type gets the button; later ones of that type, and
            // those beyond the limit, are collected for removal. With limit 2 and types 1, 1, 7, 9
            // the buttons are for 1 and 7, while the second 1 and the 9 are removed.
            if (shownTypes.size() >= limit || shownTypes.contains(commandType)) {
                removed.append(item->GetId());
                continue;
            }
            shownTypes.append(commandType);
            auto* button = new QPushButton(item->GetName(), latelyContainer);
            button->setStyleSheet(QStringLiteral("border:0px;"));
            button->setCursor(Qt::PointingHandCursor);
            latelyListLayout->addWidget(button);
            // Copied for the lambda, which runs on a click long after the result list of this
            // method is gone.
            const QString id = item->GetId();
            const QString paramId = item->GetParamId();
            connect(button, &QPushButton::clicked, this,
                    [this, id, paramId, commandType]() { LatelyClicked(id, paramId, commandType); });
        }
    }
    // Done also when the query failed or gave nothing, so the area then shows an empty container.
    latelyScrollArea->setWidget(latelyContainer);
    if (!removed.isEmpty())
        latelyService->Remove(removed, false);
}

// The new time is stored before the command is sent, so the item counts as just used when the list
// is next read in createtime order.
void XWelcomeView::LatelyClicked(const QString& id, const QString& paramId, int commandType)
{
    latelyService->Update(QStringLiteral("createtime"), QVariant(QDateTime::currentDateTime()), id, false);
    emit SendCommand(5, commandType, {{QStringLiteral("curEntityId"), paramId}});
}

void XWelcomeView::InitHelpList()
{
    QStringList titles;
    QStringList urls;
    qav::core::XInfo info;
    helpService->GetAllHelp(titles, urls, info);
    // A failed request leaves the grid empty under its heading; the start page itself still opens.
    if (info.GetIsFunResult())
        FillLinkGrid(helpGrid, titles, urls);
}

void XWelcomeView::InitNewsList()
{
    QStringList titles;
    QStringList urls;
    qav::core::XInfo info;
    newsService->GetAllNews(titles, urls, info);
    if (info.GetIsFunResult())
        FillLinkGrid(newsGrid, titles, urls);
}

void XWelcomeView::FillLinkGrid(QGridLayout* grid, const QStringList& titles, const QStringList& urls)
{
    const int shown = std::min<int>(titles.size(), LINK_ROWS * LINK_COLUMNS);
    for (int i = 0; i < shown; ++i) {
        auto* button = new QPushButton(titles.at(i), this);
        button->setStyleSheet(QStringLiteral("border:0px;text-align:left;"));
        button->setCursor(Qt::PointingHandCursor);
        // Fills a column from top to bottom before starting the next: link 7 (counted from 0)
        // lands in row 1 of column 1. The cap of 18 keeps the column index at 2 or below.
        grid->addWidget(button, i % LINK_ROWS, i / LINK_ROWS);
        // value() gives an empty string when there are fewer addresses than titles; such a button
        // is shown, but OpenLink refuses its click.
        const QString address = urls.value(i);
        connect(button, &QPushButton::clicked, this, [address]() { OpenLink(address); });
    }
    // The column a further link would take; while it is the first or second, a spacer in the next
    // column keeps the links at the left.
    const int nextColumn = shown / LINK_ROWS;
    // With 4 links the spacer goes to column 1, with 7 to column 2; from 12 links on none is
    // added.
    if (nextColumn <= 1)
        grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, nextColumn + 1);
}

bool XWelcomeView::OpenLink(const QString& address)
{
    // The address is read as it came (no byte round trip that garbles other than ASCII), and only
    // web addresses reach the browser: a reply must not start local programs or open files.
    const QUrl url(address, QUrl::TolerantMode);
    const QString scheme = url.scheme().toLower();
    // An empty or relative address has no scheme, so it is refused here as well.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        X_LOG_INFO << QStringLiteral("欢迎页链接未打开，不是网页地址：") + address;
        return false;
    }
    return QDesktopServices::openUrl(url);
}

void XWelcomeView::SendStartCommand(QPushButton* button)
{
    // Needed because buttons of absent modules are null members: a null argument would equal one
    // of them and send its command.
    if (!button)
        return;
    if (button == createProjectButton)
        emit SendCommand(4, 1, {});
    else if (button == createBarButton)
        emit SendCommand(4, 10034, {});
    else if (button == createSheetButton)
        emit SendCommand(4, 10035, {});
    else if (button == replenishmentButton)
        emit SendCommand(6, 844, {});
}

void XWelcomeView::OnCreateBtn(bool)
{
    // The view's own buttons are connected with their identity bound; this slot serves others.
    SendStartCommand(qobject_cast<QPushButton*>(sender()));
}

bool XWelcomeView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == latelyContainer && event->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        auto* menu = new QMenu(this);
        menu->addAction(new qav::ui::custom::XAction(XLanguage::Tr(843), menu));
        connect(menu, &QMenu::triggered, this, &XWelcomeView::TrigerMenu);
        // The event position is relative to the container, so it is mapped to the screen for the
        // menu. The menu is used for this one press and deleted once the call returns.
        qav::ui::custom::XModalHook::ExecMenu(menu, latelyContainer->mapToGlobal(static_cast<QMouseEvent*>(event)->pos()));
        delete menu;
        return true;
    }
    return XBaseView::eventFilter(watched, event);
}

void XWelcomeView::TrigerMenu(QAction*)
{
    QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10022), QMessageBox::NoButton, this);
    QPushButton* ok = box.addButton(XLanguage::Tr(15), QMessageBox::AcceptRole);
    box.addButton(XLanguage::Tr(16), QMessageBox::RejectRole);
    qav::ui::custom::XModalHook::Exec(&box);
    // Only the accept button goes on; any other way out of the box leaves both the list and the
    // stored items as they are.
    if (box.clickedButton() != ok)
        return;
    // Deleting a layout item does not delete its widget, so the two are released separately. The
    // layout itself stays on the container.
    while (QLayoutItem* item = latelyListLayout->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    latelyService->Remove(QStringLiteral("users_id"), QVariant(GetUsersId()), false);
}

} // namespace qav::ui::view
