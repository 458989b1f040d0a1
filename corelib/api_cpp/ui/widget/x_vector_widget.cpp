// Row of number fields that edits a two- or three-component vector.
#include "api_cpp/ui/widget/x_vector_widget.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_format_tool.h"
#include "api_cpp/ui/widget/x_line_edit.h"
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QVector2D>
#include <QVector3D>

namespace qav::ui::custom {

namespace {
// The components of a 2-D or 3-D vector value; false for any other type.
bool Components(const QVariant& value, int& count, float components[3])
{
    // Zeroed before the type is tested, so a 2-D value leaves z at 0 and no component is ever
    // uninitialised. `count` is written only on success.
    components[0] = components[1] = components[2] = 0;
    if (value.type() == QVariant::Vector2D || value.userType() == qMetaTypeId<QVector2D>()) {
        const QVector2D v = value.value<QVector2D>();
        count = 2;
        components[0] = v.x();
        components[1] = v.y();
        return true;
    }
    if (value.type() == QVariant::Vector3D || value.userType() == qMetaTypeId<QVector3D>()) {
        const QVector3D v = value.value<QVector3D>();
        count = 3;
        components[0] = v.x();
        components[1] = v.y();
        components[2] = v.z();
        return true;
    }
    return false;
}
} // namespace

XVectorWidget::XVectorWidget(const QString& caption, const QString& propertyName, const QVariant& value,
                             double bottom, double top, int decimals, QWidget* parent)
    : QWidget(parent), propertyName_(propertyName)
{
    layout_ = new QHBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    if (!caption.isEmpty()) {
        captionLabel_ = new QLabel(caption + QLatin1Char(':'), this);
        // The labels and fields receive their own mouse events; the filter is how their moves
        // reach this widget.
        captionLabel_->installEventFilter(this);
        layout_->addWidget(captionLabel_);
    }
    int count = 0;
    float components[3];
    if (!Components(value, count, components)) {
        X_LOG_INFO << "不支持的类型:" << value.type();
        // The caption is already in place here, while labels_ and fields_ stay null; the other
        // methods test for that.
        return;
    }
    static const char* const NAMES[] = {"x", "y", "z"};
    using Slot = void (XVectorWidget::*)(const QVariant&);
    // Ordered like fields_, so that field i reports to the slot that replaces component i in
    // Build.
    static const Slot SLOTS[] = {&XVectorWidget::XEdited, &XVectorWidget::YEdited, &XVectorWidget::ZEdited};
    for (int i = 0; i < count; ++i) {
        labels_[i] = new QLabel(QString::fromLatin1(NAMES[i]), this);
        labels_[i]->installEventFilter(this);
        layout_->addWidget(labels_[i]);
        // A field with the range takes every text through its check, the text dialog's too.
        XLineEdit* field = new XLineEdit(this, QVariant(double(components[i])), QString::fromLatin1(NAMES[i]), bottom,
                                         top, false);
        field->installEventFilter(this);
        field->setFrame(false);
        field->setText(qav::core::XFormatTool::FormatDouble(components[i], decimals));
        // Connected last, after the field has its value and formatted text, so filling it in here
        // cannot end in SendChanged.
        connect(field, &XLineEdit::TextEdited, this, SLOTS[i]);
        layout_->addWidget(field);
        fields_[i] = field;
    }
}

XVectorWidget::~XVectorWidget() = default;

XLineEdit* XVectorWidget::GetField(int component) const
{
    // Null stands both for an index outside 0 to 2 and for a component this editor does not have,
    // such as 2 on a 2-D editor.
    return component >= 0 && component < 3 ? fields_[component] : nullptr;
}

QVariant XVectorWidget::Build(int component, double value, bool forceThree) const
{
    // Fields are created from x onwards, so a missing first field means there are none, and the
    // result is an invalid variant.
    if (!fields_[0])
        return QVariant();
    float c[3];
    for (int i = 0; i < 3; ++i)
        c[i] = fields_[i] ? float(fields_[i]->GetValue().toDouble()) : 0.0f;
    // The value from the signal wins over the field's own, so the result does not depend on
    // whether the field already returns the new one. With fields 1, 2, 3, component 1 and value 5,
    // the vector is (1, 5, 3).
    if (component >= 0)
        c[component] = float(value);
    if (fields_[2] || forceThree)
        return QVariant(QVector3D(c[0], c[1], c[2]));
    return QVariant(QVector2D(c[0], c[1]));
}

QVariant XVectorWidget::GetValue() const
{
    // With -1 no component is replaced, so the 0 passed as value goes unused.
    return Build(-1, 0, false);
}

void XVectorWidget::SetValue(const QVariant& value)
{
    int count = 0;
    float components[3];
    if (!Components(value, count, components)) {
        X_LOG_INFO << "不支持的类型:" << value.type();
        // The fields keep what they showed before.
        return;
    }
    // A 3-D value on a 2-D editor shows x and y; a 2-D value on a 3-D editor keeps z.
    for (int i = 0; i < count; ++i) {
        if (fields_[i])
            fields_[i]->SetValue(QVariant(components[i]));
    }
}

// Qt delivers moves without a pressed button only to widgets that track the mouse, and children do
// not inherit the setting, so each part is switched on its own.
void XVectorWidget::SetMouseEvent(bool on)
{
    if (captionLabel_)
        captionLabel_->setAttribute(Qt::WA_MouseTracking, on);
    for (int i = 0; i < 3; ++i) {
        if (labels_[i])
            labels_[i]->setAttribute(Qt::WA_MouseTracking, on);
        if (fields_[i])
            fields_[i]->setAttribute(Qt::WA_MouseTracking, on);
    }
    setAttribute(Qt::WA_MouseTracking, on);
}

void XVectorWidget::XEdited(const QVariant& value)
{
    // y and z are read from their fields, so receivers get the whole vector and not just the
    // changed part.
    emit SendChanged(Build(0, value.toDouble(), false));
}

void XVectorWidget::YEdited(const QVariant& value)
{
    emit SendChanged(Build(1, value.toDouble(), false));
}

void XVectorWidget::ZEdited(const QVariant& value)
{
    emit SendChanged(Build(2, value.toDouble(), true));
}

bool XVectorWidget::eventFilter(QObject* watched, QEvent* event)
{
    // The position is relative to the label or field under the mouse, not to this widget; a
    // receiver that needs another origin has to map it.
    if (event->type() == QEvent::MouseMove)
        emit SendMouseMove(static_cast<QMouseEvent*>(event)->pos());
    // The move is not consumed here, so the label or field still handles it.
    return QWidget::eventFilter(watched, event);
}

} // namespace qav::ui::custom
