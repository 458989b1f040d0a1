// Check box that carries named values for its owner.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QCheckBox>
#include <QMap>
#include <QVariant>

namespace qav::ui::custom {

// Tells which record or value it stands for when a list of boxes is built from records.
class QAV_CORE_API XCheckBox : public QCheckBox
{
    Q_OBJECT
public:
    XCheckBox(const QString& text, bool checked, QWidget* parent = nullptr);
    ~XCheckBox() override;

    void SetData(const QString& key, const QVariant& value) { dataMap_.insert(key, value); }
    // The value under the key, or an invalid variant when the key is missing.
    QVariant GetData(const QString& key) const { return dataMap_.value(key); }

private:
    QMap<QString, QVariant> dataMap_;
};

} // namespace qav::ui::custom
