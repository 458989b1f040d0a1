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

} // namespace qav::test
