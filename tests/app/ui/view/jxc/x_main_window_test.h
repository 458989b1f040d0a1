// What the tests of the real main window do as a user would: commands through the window's
// dispatcher, the ribbon's buttons, the view dock's buttons and tabs, a warehouse opened from its
// list, and screenshots of the window read back for colours.
#pragma once
#include "api_cpp/other/x_language.h"
#include "api_cpp/ui/table/x_enhance_table_widget.h"
#include "api_cpp/ui/table/x_table_row.h"
#include "api_cpp/ui/table/x_table_unit.h"
#include "api_cpp/ui/table/x_table_widget.h"
#include "api_cpp/ui/widget/x_enhance_image_list_widget.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include "api_cpp/ui/widget/x_modal_hook.h"
#include "api_cpp/ui/widget/x_tab_widget.h"
#include "core/x_command_analyzing.h"
#include "ui/dockwidget/x_view_dockwidget.h"
#include "ui/menutab/x_main_menutab.h"
#include "ui/menutab/x_menutab_widget.h"
#include "ui/view/jxc/x_storage_manage_view.h"
#include "ui/view/jxc/x_storage_view.h"
#include "ui/x_main_window.h"
#include "x_main_window_driver.h"
#include "x_test_support.h"
#include "x_modal_answers.h"
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>
#include <memory>

namespace qav::test {

// Base of a test object that owns one real main window (made and shown by the test itself).
class XMainWindowTest : public QObject
{
protected:
    std::unique_ptr<qav::ui::XMainWindow> window_;

    qav::ui::view::XBaseView* Current() const { return qav::test::CurrentView(*window_); }

    // Runs command `type` through the window's dispatcher; the dispatcher's message (empty on success).
    QString Run(int type, const QVariantMap& params = {}) { return qav::test::RunCommand(*window_, type, params); }

    // Clicks the ribbon's button of command `type`, its tab made current first; false when the
    // ribbon has no such button.
    bool ClickRibbon(int type) { return qav::test::ClickRibbon(*window_, type); }

    // Sends "提交" for document `id` of `table`, the question answered yes.
    static void Submit(qav::ui::custom::XEnhanceTableWidget* table, const QString& id)
    {
        qav::ui::custom::XModalHook::Scope hook(qav::test::ClickBoxButton(qav::core::XLanguage::Tr(15)));
        emit table->OperationBtnClicked(qav::core::XLanguage::Tr(655), {id});
    }

    // The text of the ribbon tab that holds the button of command `type`.
    QString RibbonTabOf(int type) const
    {
        auto* ribbon = window_->GetMainMenuTab();
        for (int i = 0; i < ribbon->count(); ++i)
            if (ribbon->widget(i)->isAncestorOf(ribbon->GetGroupOf(type)))
                return ribbon->tabText(i);
        return QString();
    }

    // The visible button of the view dock captioned `caption`.
    QPushButton* DockButton(const QString& caption) const { return qav::test::DockButton(*window_, caption); }
    // The visible button captioned `caption` inside `widget` (a table's 添加, its merge button).
    static QPushButton* ButtonIn(QWidget* widget, const QString& caption)
    {
        for (QPushButton* button : widget->findChildren<QPushButton*>())
            if (button->text() == caption && button->isVisible())
                return button;
        return nullptr;
    }

    QString CurrentTabText() const
    {
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        return tabs->tabText(tabs->currentIndex());
    }

    // Closes the current view's tab as its close button does; false when the view refused.
    bool CloseCurrent()
    {
        auto* tabs = window_->GetViewDockwidget()->GetTabWidget();
        const bool closed = window_->GetViewDockwidget()->TabClose(tabs->currentIndex());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return closed;
    }

    // Grabs the window as the X server shows it and keeps it as `name` among the screenshots; a null
    // image when it could not be kept.
    QImage Shot(const QString& name)
    {
        window_->raise();
        window_->activateWindow();
        QTest::qWait(200);
        const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();
        return shot.save(ScreenshotPath(name)) ? shot : QImage();
    }

    // Whether `color` shows inside `widget` on the window's screenshot `shot`.
    bool Shows(const QImage& shot, QWidget* widget, const QColor& color) const
    {
        const QRect onScreen(widget->mapTo(window_.get(), QPoint(0, 0)), widget->size());
        for (int x = onScreen.left(); x <= onScreen.right(); ++x)
            for (int y = onScreen.top(); y <= onScreen.bottom(); ++y)
                if (shot.pixelColor(x, y) == color)
                    return true;
        return false;
    }

    // Double-clicks the warehouse `label` in the open warehouse list and waits for its management view.
    qav::ui::view::XStorageManageView* OpenFromList(qav::ui::view::XStorageView* list, const QString& label)
    {
        WaitPastCommandBuffer();
        auto* icons = list->GetImageListWidget()->GetImageListView();
        icons->doItemsLayout();
        for (int row = 0; row < icons->model()->rowCount(); ++row) {
            const QModelIndex index = icons->model()->index(row, 0);
            if (index.data(Qt::DisplayRole).toString() == label)
                emit icons->doubleClicked(index);
        }
        QTest::qWaitFor([this]() { return qobject_cast<qav::ui::view::XStorageManageView*>(Current()) != nullptr; },
                        10000);
        return qobject_cast<qav::ui::view::XStorageManageView*>(Current());
    }

    // The stock cell of the first row of the management view's "物品" tab.
    static QString StockCell(qav::ui::view::XStorageManageView* view)
    {
        const auto& rows = view->GetStockTable()->GetTableWidget()->GetRowList();
        return rows.isEmpty() ? QString() : rows.first()->GetUnitList().at(5)->GetValue().toString();
    }
    // Whether that cell lies whole inside the grid's visible area, as the view opened it (no scrolling).
    static bool StockCellShown(qav::ui::view::XStorageManageView* view)
    {
        qav::ui::custom::XTableWidget* grid = view->GetStockTable()->GetTableWidget();
        if (grid->rowCount() == 0)
            return false;
        const QRect cell = grid->visualRect(grid->model()->index(0, grid->GetColumnList().at(5).GetIndex()));
        return grid->isVisible() && grid->viewport()->rect().contains(cell);
    }
};

} // namespace qav::test
