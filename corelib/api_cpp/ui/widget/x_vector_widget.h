// Row of number fields that edits a two- or three-component vector.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include <QVariant>
#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace qav::ui::custom {

class XLineEdit;

// Edits a QVector2D or a QVector3D (fixed by the initial value) in fields labelled x, y and z;
// every finished edit of one component is reported as the whole vector. Mouse moves over its parts
// are forwarded. A value of another type builds an editor without fields, on which GetValue gives
// an invalid variant and SetValue does nothing.
class QAV_CORE_API XVectorWidget : public QWidget
{
    Q_OBJECT
public:
    XVectorWidget(const QString& caption, const QString& propertyName, const QVariant& value, double bottom,
                  double top, int decimals, QWidget* parent = nullptr);
    ~XVectorWidget() override;

    QVariant GetValue() const;
    // Shows a vector without sending anything.
    void SetValue(const QVariant& value);
    void SetMouseEvent(bool on);
    const QString& GetPropertyName() const { return propertyName_; }
    XLineEdit* GetField(int component) const;
    QLabel* GetCaptionLabel() const { return captionLabel_; }

signals:
    void SendChanged(const QVariant& value);
    void SendMouseMove(const QPoint& pos);

private slots:
    void XEdited(const QVariant& value);
    void YEdited(const QVariant& value);
    void ZEdited(const QVariant& value);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The vector from the fields, with `component` replaced by `value` (-1: none replaced).
    QVariant Build(int component, double value, bool forceThree) const;

    QString propertyName_;
    QHBoxLayout* layout_;
    QLabel* captionLabel_ = nullptr;
    QLabel* labels_[3] = {nullptr, nullptr, nullptr};
    XLineEdit* fields_[3] = {nullptr, nullptr, nullptr};
};

} // namespace qav::ui::custom
