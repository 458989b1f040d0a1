// Scripted answers to the program's modal questions (see XModalHook), shared by the tests and benches.
#pragma once
#include "api_cpp/ui/widget/x_modal_hook.h"
#include <QAbstractButton>
#include <QMessageBox>
#include <QStringList>

namespace qav::test {

// Answers every message box by clicking the button with that text and records the box's text.
inline qav::ui::custom::XModalHook::Answerer ClickBoxButton(const QString& buttonText, QStringList* asked = nullptr)
{
    return [buttonText, asked](const qav::ui::custom::XModalHook::Request& request) {
        auto* box = qobject_cast<QMessageBox*>(request.object);
        if (box) {
            if (asked)
                *asked << box->text();
            for (QAbstractButton* button : box->buttons()) {
                if (button->text() == buttonText) {
                    button->click();
                    break;
                }
            }
        }
        return QVariant(0);
    };
}

// Answers a context menu by choosing `item` and every message box by clicking `buttonText` (the
// way a user deletes through a menu: "删除", then "确定").
inline qav::ui::custom::XModalHook::Answerer ChooseMenuItem(const QString& item, const QString& buttonText)
{
    return [item, buttonText](const qav::ui::custom::XModalHook::Request& request) -> QVariant {
        if (request.kind == qav::ui::custom::XModalHook::Kind::Menu)
            return item;
        if (auto* box = qobject_cast<QMessageBox*>(request.object))
            for (QAbstractButton* button : box->buttons())
                if (button->text() == buttonText)
                    button->click();
        return QVariant();
    };
}

} // namespace qav::test
