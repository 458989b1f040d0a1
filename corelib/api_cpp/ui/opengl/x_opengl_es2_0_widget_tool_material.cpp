// The window design view's material placement tools. (Being built: the bodies below do nothing yet.)
#include "api_cpp/ui/opengl/x_opengl_es2_0_widget.h"

namespace qav::ui::custom {

void XOpenglEs20Widget::BeginCreateLineMaterial(OperationSource source, const QVector3D& point, const QString& word)
{
    Q_UNUSED(source);
    Q_UNUSED(point);
    Q_UNUSED(word);
}

void XOpenglEs20Widget::BeginCreateSlabMaterial(OperationSource source, const QVector3D& point, const QString& word)
{
    Q_UNUSED(source);
    Q_UNUSED(point);
    Q_UNUSED(word);
}

void XOpenglEs20Widget::BeginCreatePartsMaterial(OperationSource source, const QVector3D& point, const QString& word)
{
    Q_UNUSED(source);
    Q_UNUSED(point);
    Q_UNUSED(word);
}

void XOpenglEs20Widget::BeginCreateGlueMaterial(OperationSource source, const QVector3D& point, const QString& word)
{
    Q_UNUSED(source);
    Q_UNUSED(point);
    Q_UNUSED(word);
}

} // namespace qav::ui::custom
