// The help dock: the user manual's pages with context help.
#pragma once
#include "ui/dockwidget/x_base_dockwidget.h"

class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QToolButton;
class QWebEngineView;

namespace qav::core {
struct XExpandWidgetStruct;
}
namespace qav::ui::custom {
class XWebEnginePage;
}

namespace qav::ui::dockwidget {

// Shows the help pages of the folder "help" beside the program in a web view, with back and
// forward, in-page search and a sliding catalogue panel read from the page's directory div. ToTag
// opens the page holding the anchor id="tagN" of a help type (F1). A page file missing at
// construction leaves the dock without widgets; ToTag then only raises it.
class XHelpDockwidget : public XBaseDockwidget
{
    Q_OBJECT
public:
    explicit XHelpDockwidget(QWidget* parent);
    // The same dock over another folder of pages (ending in "/").
    XHelpDockwidget(QWidget* parent, const QString& helpFolder);
    ~XHelpDockwidget() override;

    static const QString OVERVIEW_FILE;
    static const QString DESIGN_FILE;
    static const QString JXC_FILE;
    static const QString LINE_OPTIMIZE_FILE;
    static const QString SHEET_OPTIMIZE_FILE;
    static const QString WEB_FILE;

    // The page file shown first for the application's module flags.
    static QString FirstPageFile(int moduleFlags);
    // The needle ToTag searches the page texts for: id="tagN".
    static QString TagNeedle(int tag);

    // The help type the last ToTag asked for (-1 before any).
    int GetCurrentTag() const { return currentTag; }
    const QString& GetHelpFolder() const { return helpFolder; }
    qav::ui::custom::XWebEnginePage* GetPage() const { return page; }
    QWebEngineView* GetView() const { return view; }
    QListWidget* GetCatalogList() const { return catalogList; }
    qav::core::XExpandWidgetStruct* GetCatalogPanel() const { return catalogPanel; }
    QLineEdit* GetSearchEdit() const { return searchEdit; }

    void UpdateCatalog();

public slots:
    void ToTag(int tag);
    void OnLoadFinished(bool ok);
    void OnRetreatClicked(bool = false);
    void OnForwardClicked(bool = false);
    void OnSearchEdited(const QString& text);
    void OnSearchTopClicked(bool = false);
    void OnSearchBottomClicked(bool = false);
    void OnTreeClicked(bool = false);
    void ItemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ReadTexts();
    void InitUi();

    QString helpFolder;
    QString overviewText;
    QString designText;
    QString jxcText;
    QString lineOptimizeText;
    QString sheetOptimizeText;
    qav::ui::custom::XWebEnginePage* page = nullptr;
    QGridLayout* layout = nullptr;
    QToolButton* retreatButton = nullptr;
    QToolButton* forwardButton = nullptr;
    QLabel* searchLabel = nullptr;
    QLineEdit* searchEdit = nullptr;
    QToolButton* searchTopButton = nullptr;
    QToolButton* searchBottomButton = nullptr;
    QToolButton* catalogButton = nullptr;
    QWebEngineView* view = nullptr;
    qav::core::XExpandWidgetStruct* catalogPanel = nullptr;
    QListWidget* catalogList = nullptr;
    int currentTag = -1;
};

} // namespace qav::ui::dockwidget
