// Drives an image list's in-place rename as a user does, and tells whether its items are in view.
#pragma once
#include "api_cpp/ui/widget/x_image_list_item_model.h"
#include "api_cpp/ui/widget/x_image_list_view.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QtTest>

namespace qav::test {

// Makes the item current, opens its caption editor with F2, pastes `text` over the whole caption
// (an empty text deletes it) and commits with Enter. False when no editor opened.
inline bool RenameInPlace(qav::ui::custom::XImageListView* list, const QString& id, const QString& text)
{
    const QModelIndex index = list->GetModel()->GetIndex(id);
    if (!index.isValid())
        return false;
    list->setCurrentIndex(index);
    QTest::keyClick(list, Qt::Key_F2);
    auto* editor = list->viewport()->findChild<QLineEdit*>();
    if (!editor || !editor->isVisible())
        return false;
    editor->selectAll();
    if (text.isEmpty()) {
        QTest::keyClick(editor, Qt::Key_Backspace);
    } else {
        QApplication::clipboard()->setText(text);
        QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    }
    QTest::keyClick(editor, Qt::Key_Return);
    return true;
}

// Every item of the shown list lies whole inside the list's viewport, without scrolling.
inline bool AllItemsInView(const qav::ui::custom::XImageListView* list, QString* why)
{
    const QRect port = list->viewport()->rect();
    for (int row = 0; row < list->GetModel()->GetCount(); ++row) {
        const QRect item = list->visualRect(list->GetModel()->GetIndex(row));
        if (!port.contains(item)) {
            *why = QStringLiteral("item %1 at (%2,%3 %4x%5) outside the viewport %6x%7")
                       .arg(row).arg(item.x()).arg(item.y()).arg(item.width()).arg(item.height())
                       .arg(port.width()).arg(port.height());
            return false;
        }
    }
    return true;
}

} // namespace qav::test
