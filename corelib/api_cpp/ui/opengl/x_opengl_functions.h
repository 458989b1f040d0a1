// The rendering core shared by every OpenGL view.
#pragma once
#include "api_cpp/other/x_core_api.h"
#include "api_cpp/ui/opengl/x_opengl_param.h"
#include <QColor>
#include <QMap>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QVariant>

class QOpenGLShaderProgram;

namespace qav::ui::custom {

class XOpenglBufferObject;
class XOpenglTexturesBufferObject;
class XOpenglTexturesItem;
class XOpenglVertexBufferObject;
class XOpenglVerticesItem;

// Owns a view's parameters, its three shader programs and the buffer objects of its item lists
// (static helpers, entities, textures, auxiliary geometry and a pool for moving assemblies), and
// paints a frame in a fixed order: opaque entities with depth writes, then textures and static
// helpers blended over them. The host makes its context current around every GL operation and
// calls Destroy before the context goes.
class QAV_CORE_API XOpenglFunctions : public QOpenGLFunctions
{
public:
    explicit XOpenglFunctions(QObject* parent);
    virtual ~XOpenglFunctions();

    XOpenglParam* GetOpenglParam() const { return openglParam_; }
    // The scene box over entities, textures and the assemblies served: min x, y, z, max x, y, z.
    QVector<float> GetMinAndMax() const;
    void GetSectionVertices(QVector<QVector3D>& out, const QVector<QVector3D>& plane) const;
    void GetSectionVerticesByMaterial(QVector<QVector3D>& out, const QVector<QVector3D>& plane) const;
    // Clones (owned by the caller) of the textures items that carry extra parameters.
    QVector<XOpenglTexturesItem*> GetTexturesByParam() const;
    // The extra parameters of the first item whose quad holds the point (normalised coordinates).
    QMap<QString, QVariant> GetTexturesParamMap(const QVector<XOpenglTexturesItem*>& items, const QVector2D& point) const;
    virtual void UpdatePainter(QPainter& painter, const QSize& viewport);
    void SetDrawProcessDrawMaterialPelSort(bool on) { drawPelSort_ = on; }
    void SetProcessDrawMaterialPelSortPixelSize(int size) { pelSortPixelSize_ = size; }
    void SetProcessDrawMaterialPelSortPixelColor(const QColor& color) { pelSortColor_ = color; }

    // The ground grid of the view parameters (half-width d, spacing s): null when not asked for or
    // when the scene bounds are not finite. The caller owns the item.
    static XOpenglVerticesItem* CreateHorizonItem(const XOpenglParam& param);
    static bool GetHorizonGrid(const QVector<float>& bounds, double& halfWidth, double& spacing);

protected:
    // Compiles and links the programs and initialises the fixed buffers; false (with a warning
    // carrying the link log) when a program does not link.
    bool InitOpengl();
    void Paint();
    void Destroy();
    void SetStaticItemList(QVector<XOpenglVerticesItem*>& items);
    void SetEntityItemList(QVector<XOpenglVerticesItem*>& items);
    void SetEntityTexturesItemList(const QVector<XOpenglTexturesItem*>& items);
    void SetAuxiliaryItemList(QVector<XOpenglVerticesItem*>& items);
    void SetAssemblyItemList(QObject* assembly, const QVector<XOpenglVerticesItem*>& items);
    void SetAssemblyTexturesItemList(QObject* assembly, const QVector<XOpenglTexturesItem*>& items);
    void ClearAssemblyId();
    bool ContainAssemblyById(QObject* assembly) const;
    const QVector<XOpenglVerticesItem*>& GetStaticItemList() const;
    const QVector<XOpenglVerticesItem*>& GetEntityItemList() const;
    const QVector<XOpenglTexturesItem*>& GetTexturesItemList() const;
    QVector<XOpenglVerticesItem*> GetAuxiliaryItemList() const;
    QVector<XOpenglVerticesItem*> GetAllAssemblyItemList() const;
    QVector<XOpenglTexturesItem*> GetAllAssemblyTexturesItemList() const;

private:
    bool LinkProgram(QOpenGLShaderProgram* program, const char* vertex, const char* fragment, const char* failure);
    QMatrix4x4 AssemblyMatrix(const XOpenglBufferObject* buffer, const QMatrix4x4& pvm, const QMatrix4x4& pv) const;
    template <typename Buffer, typename Item>
    void SetAssemblyList(QObject* assembly, const QVector<Item*>& items, QOpenGLShaderProgram* program);
    void DrawProcessDrawMaterialPelSort(QPainter& painter, int number, int pixelSize, int margin, const QPoint& centre,
                                        const QColor& color);
    void DrawLightMarker(QPainter& painter);
    void DrawPelSortLabels(QPainter& painter, const QSize& viewport);

    XOpenglParam* openglParam_ = nullptr; // owned
    QObject* parent_ = nullptr;
    QOpenGLShaderProgram* staticProgram_ = nullptr;
    QOpenGLShaderProgram* entityProgram_ = nullptr;
    QOpenGLShaderProgram* textureProgram_ = nullptr;
    XOpenglVertexBufferObject* staticBuffer_ = nullptr;
    XOpenglVertexBufferObject* entityBuffer_ = nullptr;
    XOpenglTexturesBufferObject* texturesBuffer_ = nullptr;
    XOpenglVertexBufferObject* auxiliaryBuffer_ = nullptr;
    QVector<XOpenglBufferObject*> assemblyBuffers_;
    struct
    {
        int colAttr = -1, pvm = -1, lightDirection = -1, luminance = -1, diffuse = -1, specular = -1, camera = -1,
            normalMatrix = -1, isOpenLight = -1;
    } entityUniforms_;
    int staticColAttr_ = -1;
    int staticPvm_ = -1;
    int texturePvm_ = -1;
    bool drawPelSort_ = false;
    int pelSortPixelSize_ = 50;
    QColor pelSortColor_ = QColor(0, 0, 0);
};

} // namespace qav::ui::custom
