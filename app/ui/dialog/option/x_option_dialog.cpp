// The option dialog: every setting of the program, page by page.
#include "ui/dialog/option/x_option_dialog.h"
#include "api_cpp/other/x_language.h"
#include "api_cpp/plugin/x_plugin.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "ui/dialog/option/x_option_environment_view.h"
#include "ui/dialog/option/x_option_printing_view.h"
#include "ui/dialog/option/x_option_view_view.h"
#include "x_application.h"
#include <QGuiApplication>
#include <QScreen>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qav::ui::dialog {

using qav::core::XInfo;
using qav::core::XLanguage;

namespace {
// Shows a list of pages beside a stack and lets a clicked list item choose the page. AddPage
// connects a page's signals and stores its stack index in its list item. Messages from the
// built-in pages arrive in OnInfo, which keeps the outstanding errors in errorList, and
// AcceptClicked refuses to close while that list has entries. Restart requests and enterprise
// refreshes only set flags: the first is acted on after OK, the second is read through a getter.
const QString kErrorType = QStringLiteral("errorType");
}

XOptionDialog::XOptionDialog(QWidget* parent) : XBaseDialog(parent)
{
    // Half the default screen, centred on it.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    resize(screen.width() / 2, screen.height() / 2);
    // rect() already has the new size, so resize must come first. On a 1920 by 1080 screen at the
    // origin the dialog is 960 by 540 and moves to 480, 270.
    move(screen.center() - rect().center());
    setWindowTitle(XLanguage::Tr(13));

    mainLayout = new QVBoxLayout(this);
    splitter = new QSplitter(Qt::Horizontal, this);
    mainLayout->addWidget(splitter);
    listPanel = new QWidget(splitter);
    QSizePolicy policy = listPanel->sizePolicy();
    policy.setHorizontalStretch(1);
    listPanel->setSizePolicy(policy);
    auto* listLayout = new QVBoxLayout(listPanel);
    pageList = new QListWidget(listPanel);
    listLayout->addWidget(pageList);
    connect(pageList, &QListWidget::itemClicked, this, &XOptionDialog::ItemClicked);
    pageList->setIconSize(QSize(30, 30));
    pageStack = new QStackedWidget(splitter);
    // The order of these two calls puts the list on the left and matches the order of the sizes in
    // resizeEvent.
    splitter->addWidget(listPanel);
    splitter->addWidget(pageStack);

    environmentView = new XOptionEnvironmentView(pageStack);
    environmentItem = AddPage(environmentView, QStringLiteral(":/option/OptionEnvironment.png"), XLanguage::Tr(14), true);
    // Selecting an item in code doesn't emit itemClicked, so the stack is set separately at the
    // end of the constructor. Index 0 fits because this page is added first.
    pageList->setCurrentItem(environmentItem);
    // Without this bit viewView and viewItem stay null, so code that uses them has to check, as
    // AcceptClicked does.
    if (X_APPLICATION.moduleFlags & 0x1) {
        viewView = new XOptionViewView(pageStack);
        viewItem = AddPage(viewView, QStringLiteral(":/option/OptionView.png"), XLanguage::Tr(7), true);
    }
    printingView = new XOptionPrintingView(pageStack);
    printingItem = AddPage(printingView, QStringLiteral(":/option/OptionPrinting.png"), XLanguage::Tr(81), true);

    auto* bottomLayout = new QVBoxLayout;
    errorLabel = new QLabel(this);
    errorLabel->setStyleSheet(QStringLiteral("color:red;"));
    bottomLayout->addWidget(errorLabel);
    bottomLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonBox = new QDialogButtonBox(this);
    QPushButton* ok = buttonBox->addButton(XLanguage::Tr(15), QDialogButtonBox::AcceptRole);
    QPushButton* cancel = buttonBox->addButton(XLanguage::Tr(16), QDialogButtonBox::RejectRole);
    connect(ok, &QPushButton::clicked, this, &XOptionDialog::AcceptClicked);
    connect(cancel, &QPushButton::clicked, this, &XOptionDialog::RejectClicked);
    bottomLayout->addWidget(buttonBox);
    mainLayout->addLayout(bottomLayout);

    AddPluginPages();
    pageStack->setCurrentIndex(0);
}

XOptionDialog::~XOptionDialog() = default;

QListWidgetItem* XOptionDialog::AddPage(XOptionBaseView* page, const QString& icon, const QString& title,
                                        bool withInfo)
{
    connect(page, &XOptionBaseView::Restart, this, &XOptionDialog::Restart);
    connect(page, &XOptionBaseView::RefreshEnterprise, this, &XOptionDialog::OnRefreshEnterprise);
    // Plug-in pages may report messages, but they never block or colour the dialog.
    if (withInfo)
        connect(page, &XOptionBaseView::SendInfo, this, &XOptionDialog::OnInfo);
    // The stack becomes the page's parent and deletes it with the dialog. The returned index
    // travels in the item's user data, so ItemClicked doesn't depend on list rows.
    const int index = pageStack->addWidget(page);
    auto* item = new QListWidgetItem(QIcon(icon), title);
    item->setData(Qt::UserRole, index);
    pageList->addItem(item);
    return item;
}

// Null plug-ins and null views are skipped. These pages get no Save call from AcceptClicked.
void XOptionDialog::AddPluginPages()
{
    for (qav::plugin::XPlugin* plugin : qAsConst(X_APPLICATION.pluginList)) {
        if (!plugin)
            continue;
        for (XOptionBaseView* view : plugin->GetOptionViewList())
            if (view)
                AddPage(view, QStringLiteral(":/option/OptionEnvironment.png"), view->GetTitle(), false);
    }
}

void XOptionDialog::resizeEvent(QResizeEvent* event)
{
    Q_UNUSED(event)
    const int w = width();
    // A width of 1000 gives 200 and 800. Each resize restores this split, even if the user has
    // dragged the handle.
    splitter->setSizes({int(w * 0.2), int(w * 0.8)});
}

void XOptionDialog::ItemClicked(QListWidgetItem* item)
{
    if (item)
        pageStack->setCurrentIndex(item->data(Qt::UserRole).toInt());
}

// Shows each message in the label, then sorts it by errorType: without one it never blocks OK,
// with one it either clears or records an error.
void XOptionDialog::OnInfo(XInfo& info)
{
    errorLabel->setText(info.GetInfo());
    const QVariant type = info.GetParam(kErrorType);
    if (!type.isValid()) {
        // A failure while saving (the dialog may be closing) goes to the command dock as well.
        if (info.GetType() == 1 && !info.GetIsFunResult())
            emit SendCommandInfo(info);
        return;
    }
    // A success removes the entry with the same errorType. One removal is enough, because the code
    // below never adds a second entry of a type.
    if (info.GetIsFunResult()) {
        for (int i = 0; i < errorList.size(); ++i) {
            if (errorList[i].GetParam(kErrorType) == type) {
                errorList.remove(i);
                break;
            }
        }
        return;
    }
    // A repeated failure keeps the first entry; only the label shows the newer text.
    for (XInfo& entry : errorList)
        if (entry.GetParam(kErrorType) == type)
            return;
    errorList.append(info);
}

void XOptionDialog::AcceptClicked()
{
    if (!errorList.isEmpty()) {
        // The label may have been overwritten by a later message, so the oldest outstanding error
        // is shown again.
        errorLabel->setText(errorList.first().GetInfo());
        return;
    }
    // This closes the dialog but doesn't leave the function: the restart question and the saving
    // below still run.
    accept();
    if (isRestart) {
        QMessageBox box(QMessageBox::Information, XLanguage::Tr(18), XLanguage::Tr(10001), QMessageBox::NoButton, this);
        QPushButton* yes = box.addButton(XLanguage::Tr(15), QMessageBox::YesRole);
        box.addButton(XLanguage::Tr(16), QMessageBox::NoRole);
        qav::ui::custom::XModalHook::Exec(&box);
        if (box.clickedButton() == yes)
            emit SendRestart();
    }
    // "取消" in the question still keeps the edits: they take effect at the next start.
    environmentView->Save();
    printingView->Save();
    if (viewView)
        viewView->Save();
}

// Nothing is undone here: edits that tabs have already passed to the config service stay there.
void XOptionDialog::RejectClicked() { reject(); }

void XOptionDialog::Restart() { isRestart = true; }

void XOptionDialog::OnRefreshEnterprise() { isRefreshEnterprise = true; }

} // namespace qav::ui::dialog
