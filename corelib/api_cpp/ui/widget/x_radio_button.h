// Radio button that carries named values for its owner.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QMap>
#include <QRadioButton>
#include <QVariant>

namespace qav::ui::custom {

// Tells which record or value it stands for when a group of choices is built in a loop.
class QAV_CORE_API XRadioButton : public QRadioButton
{
    Q_OBJECT
public:
    explicit XRadioButton(const QString& text, QWidget* parent = nullptr);
    ~XRadioButton() override;

    void SetData(const QString& key, const QVariant& value) { dataMap_.insert(key, value); }
    // The value under the key, or an invalid variant when the key is missing.
    QVariant GetData(const QString& key) const { return dataMap_.value(key); }

private:
    QMap<QString, QVariant> dataMap_;
};

} // namespace qav::ui::custom
