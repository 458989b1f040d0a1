// The help dock: the user manual's pages with context help.
#include "ui/dockwidget/x_help_dockwidget.h"
#include "api_cpp/other/x_expand_widget_struct.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_data_type_tool.h"
#include "ui/custom/x_web_engine_page.h"
#include "ui/dockwidget/x_dock_main_widget.h"
#include "x_application.h"
#include <QCoreApplication>
#include <QDomDocument>
#include <QEvent>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QTextCodec>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWebEngineView>

namespace qav::ui::dockwidget {

const QString XHelpDockwidget::OVERVIEW_FILE = QStringLiteral("qavmc_help.html");
const QString XHelpDockwidget::DESIGN_FILE = QStringLiteral("qavmc_help_mc.html");
const QString XHelpDockwidget::JXC_FILE = QStringLiteral("qavmc_help_jxc.html");
const QString XHelpDockwidget::LINE_OPTIMIZE_FILE = QStringLiteral("qavmc_help_lo.html");
const QString XHelpDockwidget::SHEET_OPTIMIZE_FILE = QStringLiteral("qavmc_help_so.html");
const QString XHelpDockwidget::WEB_FILE = QStringLiteral("qavmc_help_web.html");

namespace {
constexpr int CATALOG_WIDTH = 300;
constexpr int HREF_ROLE = Qt::UserRole + 1;

QToolButton* NewButton(QWidget* parent, const QString& icon)
{
    auto* button = new QToolButton(parent);
    button->setIcon(QIcon(icon));
    button->setAutoRaise(true);
    return button;
}
} // namespace

XHelpDockwidget::XHelpDockwidget(QWidget* parent)
    : XHelpDockwidget(parent, QCoreApplication::applicationDirPath() + QStringLiteral("/help/"))
{
}

XHelpDockwidget::XHelpDockwidget(QWidget* parent, const QString& folder) : XBaseDockwidget(parent), helpFolder(folder)
{
    setWindowTitle(qav::core::XLanguage::Tr(638));
    if (ReadTexts())
        InitUi();
}

XHelpDockwidget::~XHelpDockwidget()
{
    delete catalogPanel; // the panel's widgets belong to the dock; the struct itself does not
}

QString XHelpDockwidget::FirstPageFile(int moduleFlags)
{
    const QList<QPair<int, QString>> order{
        {0x1, DESIGN_FILE}, {0x10, JXC_FILE}, {0x2, LINE_OPTIMIZE_FILE}, {0x4, SHEET_OPTIMIZE_FILE}, {0x20, WEB_FILE}};
    for (const auto& entry : order) {
        if (moduleFlags & entry.first)
            return entry.second;
    }
    return OVERVIEW_FILE;
}

QString XHelpDockwidget::TagNeedle(int tag)
{
    return QStringLiteral("id=\"tag") + QString::number(tag) + QStringLiteral("\"");
}

bool XHelpDockwidget::ReadTexts()
{
    const QList<QPair<QString, QString*>> files{{OVERVIEW_FILE, &overviewText},
                                                {DESIGN_FILE, &designText},
                                                {JXC_FILE, &jxcText},
                                                {LINE_OPTIMIZE_FILE, &lineOptimizeText},
                                                {SHEET_OPTIMIZE_FILE, &sheetOptimizeText}};
    const QStringList topics{QStringLiteral("概述"), QStringLiteral("实例设计"), QStringLiteral("进销存"),
                             QStringLiteral("线材优化"), QStringLiteral("板材优化")};
    for (int i = 0; i < files.size(); ++i) {
        QFile file(helpFolder + files.at(i).first);
        if (!file.open(QIODevice::ReadOnly)) {
            X_LOG_INFO << QStringLiteral("XHelpDockwidget::XHelpDockwidget") + topics.at(i) + QStringLiteral("帮助打开失败");
            return false;
        }
        *files.at(i).second = QString::fromUtf8(file.readAll());
        file.close();
    }
    return true;
}

void XHelpDockwidget::InitUi()
{
    layout = new QGridLayout(mainWidget);
    retreatButton = NewButton(mainWidget, QStringLiteral(":/paging/prevPage.png"));
    connect(retreatButton, &QToolButton::clicked, this, qOverload<bool>(&XHelpDockwidget::OnRetreatClicked));
    forwardButton = NewButton(mainWidget, QStringLiteral(":/paging/nextPage.png"));
    connect(forwardButton, &QToolButton::clicked, this, qOverload<bool>(&XHelpDockwidget::OnForwardClicked));
    searchLabel = new QLabel(qav::core::XLanguage::Tr(11), mainWidget);
    searchEdit = new QLineEdit(mainWidget);
    connect(searchEdit, &QLineEdit::textEdited, this, &XHelpDockwidget::OnSearchEdited);
    searchTopButton = NewButton(mainWidget, QStringLiteral(":/paging/topPage.png"));
    connect(searchTopButton, &QToolButton::clicked, this, qOverload<bool>(&XHelpDockwidget::OnSearchTopClicked));
    searchBottomButton = NewButton(mainWidget, QStringLiteral(":/paging/bottomPage.png"));
    connect(searchBottomButton, &QToolButton::clicked, this,
            qOverload<bool>(&XHelpDockwidget::OnSearchBottomClicked));
    catalogButton = NewButton(mainWidget, QStringLiteral(":/menubar/nav.png"));
    connect(catalogButton, &QToolButton::clicked, this, qOverload<bool>(&XHelpDockwidget::OnTreeClicked));
    layout->addWidget(retreatButton, 0, 0);
    layout->addWidget(forwardButton, 0, 1);
    layout->addWidget(searchLabel, 0, 2);
    layout->addWidget(searchEdit, 0, 3);
    layout->addWidget(searchTopButton, 0, 4);
    layout->addWidget(searchBottomButton, 0, 5);
    layout->addWidget(catalogButton, 0, 6);

    view = new QWebEngineView(mainWidget);
    layout->addWidget(view, 1, 0, 1, 7);
    page = new qav::ui::custom::XWebEnginePage(this);
    connect(page, &QWebEnginePage::loadFinished, this, &XHelpDockwidget::OnLoadFinished);
    view->setPage(page);

    catalogPanel = new qav::core::XExpandWidgetStruct(3, this);
    auto* panelLayout = new QVBoxLayout(catalogPanel->area);
    catalogList = new QListWidget(this);
    panelLayout->addWidget(catalogList);
    connect(catalogList, &QListWidget::itemClicked, this, &XHelpDockwidget::ItemClicked);

    page->setUrl(QUrl::fromLocalFile(helpFolder + FirstPageFile(qav::X_APPLICATION.moduleFlags)));
}

void XHelpDockwidget::ToTag(int tag)
{
    currentTag = tag;
    show();
    raise();
    if (!page)
        return;
    const QString needle = TagNeedle(tag);
    const QList<QPair<const QString*, QString>> texts{{&overviewText, OVERVIEW_FILE},
                                                      {&designText, DESIGN_FILE},
                                                      {&jxcText, JXC_FILE},
                                                      {&lineOptimizeText, LINE_OPTIMIZE_FILE},
                                                      {&sheetOptimizeText, SHEET_OPTIMIZE_FILE}};
    for (const auto& text : texts) {
        if (text.first->contains(needle)) {
            QUrl url = QUrl::fromLocalFile(helpFolder + text.second);
            url.setFragment(QStringLiteral("tag") + QString::number(tag));
            page->setUrl(url);
            return;
        }
    }
}

void XHelpDockwidget::OnLoadFinished(bool ok)
{
    if (ok)
        UpdateCatalog();
    else
        X_LOG_INFO << QStringLiteral("XHelpDockwidget::OnLoadFinished页面加载出现错误");
}

void XHelpDockwidget::UpdateCatalog()
{
    if (!catalogList)
        return;
    catalogList->clear();
    const QString address = page->url().toString();
    QString name = OVERVIEW_FILE;
    for (const QString& candidate : {DESIGN_FILE, JXC_FILE, LINE_OPTIMIZE_FILE, SHEET_OPTIMIZE_FILE}) {
        if (address.contains(candidate)) {
            name = candidate;
            break;
        }
    }
    QFile file(helpFolder + name);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QTextCodec::codecForName("utf-8")->toUnicode(file.readAll());
    file.close();

    QDomDocument document(QStringLiteral("helpDocument"));
    QString error;
    int line = 0;
    int column = 0;
    if (!document.setContent(text, false, &error, &line, &column)) {
        X_LOG_INFO << QStringLiteral("url=") + address;
        X_LOG_INFO << QStringLiteral("帮助文档解析出现错误：在第") + QString::number(line) + QStringLiteral("行，第")
                          + QString::number(column) + QStringLiteral("列");
        X_LOG_INFO << error;
        return;
    }
    const QDomNodeList divs = document.elementsByTagName(QStringLiteral("div"));
    for (int i = 0; i < divs.size(); ++i) {
        const QDomElement div = divs.at(i).toElement();
        if (div.attribute(QStringLiteral("class")) != QLatin1String("directory"))
            continue;
        const QDomNodeList anchors = div.elementsByTagName(QStringLiteral("a"));
        for (int j = 0; j < anchors.size(); ++j) {
            const QDomElement anchor = anchors.at(j).toElement();
            const QString href = anchor.attribute(QStringLiteral("href"));
            if (href.isEmpty())
                continue;
            const int level = anchor.attribute(QStringLiteral("catalogLevel")).toInt(); // 0 when absent or no number
            const QString caption =
                qav::core::XDataTypeTool::GetStrMontage(QStringLiteral("  "), level) + anchor.text();
            auto* item = new QListWidgetItem(caption, catalogList, level);
            item->setData(HREF_ROLE, href);
        }
        break;
    }
}

void XHelpDockwidget::ItemClicked(QListWidgetItem* item)
{
    if (!item || !page)
        return;
    page->runJavaScript(QStringLiteral("window.location.hash='") + item->data(HREF_ROLE).toString()
                        + QStringLiteral("';"));
}

void XHelpDockwidget::OnRetreatClicked(bool)
{
    view->back();
}

void XHelpDockwidget::OnForwardClicked(bool)
{
    view->forward();
}

void XHelpDockwidget::OnSearchEdited(const QString& text)
{
    view->findText(text);
}

void XHelpDockwidget::OnSearchTopClicked(bool)
{
    view->findText(searchEdit->text(), QWebEnginePage::FindBackward);
}

void XHelpDockwidget::OnSearchBottomClicked(bool)
{
    view->findText(searchEdit->text());
}

void XHelpDockwidget::OnTreeClicked(bool)
{
    const QRect start(width(), 0, CATALOG_WIDTH, height());
    const QRect end(width() - CATALOG_WIDTH, 0, CATALOG_WIDTH, height());
    QScrollArea* area = catalogPanel->area;
    area->setGeometry(start);
    area->show();
    area->raise();
    QPropertyAnimation* animation = catalogPanel->animation;
    animation->stop();
    animation->setStartValue(start);
    animation->setEndValue(end);
    animation->disconnect();
    animation->start();
}

bool XHelpDockwidget::eventFilter(QObject* watched, QEvent* event)
{
    if (catalogPanel && watched == catalogPanel->area && event->type() == QEvent::Leave) {
        QScrollArea* area = catalogPanel->area;
        QPropertyAnimation* animation = catalogPanel->animation;
        animation->stop();
        QRect out = area->geometry();
        out.moveTo(width(), 0);
        animation->setStartValue(area->geometry());
        animation->setEndValue(out);
        animation->disconnect();
        connect(animation, &QPropertyAnimation::finished, area, &QWidget::hide);
        animation->start();
        return true;
    }
    return false;
}

} // namespace qav::ui::dockwidget
