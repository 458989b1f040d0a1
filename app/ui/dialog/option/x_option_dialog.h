// The option dialog: every setting of the program, page by page.
#pragma once
#include "api_cpp/other/x_info.h"
#include "api_cpp/ui/dialog/x_base_dialog.h"
#include <QVector>

class QDialogButtonBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QStackedWidget;
class QVBoxLayout;

namespace qav::ui::dialog {

class XOptionBaseView;
class XOptionEnvironmentView;
class XOptionPrintingView;
class XOptionViewView;

// Lists the option pages (built in, then the plug-ins') on the left and shows the chosen one on the
// right; OK is refused while a tab reports an invalid value, asks for a restart when a tab wants
// one, and saves the built-in pages.
class XOptionDialog : public XBaseDialog
{
    Q_OBJECT
public:
    explicit XOptionDialog(QWidget* parent);
    ~XOptionDialog() override;

    bool GetIsRefreshEnterprise() const { return isRefreshEnterprise; }

    XOptionEnvironmentView* GetEnvironmentView() const { return environmentView; }
    XOptionViewView* GetViewView() const { return viewView; }
    XOptionPrintingView* GetPrintingView() const { return printingView; }
    QListWidget* GetPageList() const { return pageList; }
    QStackedWidget* GetPageStack() const { return pageStack; }
    QLabel* GetErrorLabel() const { return errorLabel; }
    QSplitter* GetSplitter() const { return splitter; }

signals:
    void SendRestart();

public slots:
    void ItemClicked(QListWidgetItem* item);
    void AcceptClicked();
    void RejectClicked();
    void Restart();
    void OnRefreshEnterprise();
    void OnInfo(qav::core::XInfo& info);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QListWidgetItem* AddPage(XOptionBaseView* page, const QString& icon, const QString& title, bool withInfo);
    void AddPluginPages();

    QVBoxLayout* mainLayout = nullptr;
    QSplitter* splitter = nullptr;
    QWidget* listPanel = nullptr;
    QListWidget* pageList = nullptr;
    QStackedWidget* pageStack = nullptr;
    XOptionEnvironmentView* environmentView = nullptr;
    XOptionViewView* viewView = nullptr;
    XOptionPrintingView* printingView = nullptr;
    QListWidgetItem* environmentItem = nullptr;
    QListWidgetItem* viewItem = nullptr;
    QListWidgetItem* printingItem = nullptr;
    QLabel* errorLabel = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    bool isRestart = false;
    bool isRefreshEnterprise = false;
    // One entry per outstanding tab error, told apart by their "errorType".
    QVector<qav::core::XInfo> errorList;
};

} // namespace qav::ui::dialog
