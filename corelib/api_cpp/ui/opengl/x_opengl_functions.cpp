// The rendering core shared by every OpenGL view.
#include "api_cpp/ui/opengl/x_opengl_functions.h"
#include "api_cpp/entity/x_opengl_material_base_entity.h"
#include "api_cpp/other/x_log.h"
#include "api_cpp/tool/x_geometric_tool.h"
#include "api_cpp/ui/opengl/x_opengl_textures_buffer_object.h"
#include "api_cpp/ui/opengl/x_opengl_textures_item.h"
#include "api_cpp/ui/opengl/x_opengl_vertex_buffer_object.h"
#include "api_cpp/ui/opengl/x_opengl_vertices_item.h"
#include <QOpenGLShaderProgram>
#include <cmath>

namespace qav::ui::custom {

using qav::core::XGeometricTool;
using qav::core::XOpenglMaterialBaseEntity;

// Member declaration order runs these initialisers, so the three programs exist before the buffers
// that receive their pointers. The auxiliary buffer shares entityProgram_ with the entity buffer,
// which is why Paint can draw both in one pass. No shader is compiled here; that waits for
// InitOpengl.
XOpenglFunctions::XOpenglFunctions(QObject* parent)
    : openglParam_(new XOpenglParam), parent_(parent), staticProgram_(new QOpenGLShaderProgram(parent)),
      entityProgram_(new QOpenGLShaderProgram(parent)), textureProgram_(new QOpenGLShaderProgram(parent)),
      staticBuffer_(new XOpenglVertexBufferObject(this, staticProgram_, nullptr)),
      entityBuffer_(new XOpenglVertexBufferObject(this, entityProgram_, nullptr)),
      texturesBuffer_(new XOpenglTexturesBufferObject(this, textureProgram_, nullptr)),
      auxiliaryBuffer_(new XOpenglVertexBufferObject(this, entityProgram_, nullptr))
{
}

XOpenglFunctions::~XOpenglFunctions()
{
    // The parameters live until here, as Destroy leaves them alone. The buffer pointers are null
    // after Destroy, so these deletes then do nothing. The programs are not deleted here because
    // they are QObject children of the parent given to the constructor.
    delete openglParam_;
    // Normally gone through Destroy with the context current; otherwise only the memory is freed.
    delete staticBuffer_;
    delete entityBuffer_;
    delete texturesBuffer_;
    delete auxiliaryBuffer_;
    // Destroy empties this list after deleting its buffers, so none is deleted twice.
    qDeleteAll(assemblyBuffers_);
}

// ---- initialisation

bool XOpenglFunctions::LinkProgram(QOpenGLShaderProgram* program, const char* vertex, const char* fragment,
                                   const char* failure)
{
    // A program without its shaders may still report a successful link: a shader that does not
    // compile (or a missing source) is a failure of its own.
    const bool vertexAdded = program->addShaderFromSourceFile(QOpenGLShader::Vertex, QString::fromLatin1(vertex));
    const bool fragmentAdded = program->addShaderFromSourceFile(QOpenGLShader::Fragment, QString::fromLatin1(fragment));
    // Both shaders are added before this test, and && skips the link as soon as either failed.
    if (vertexAdded && fragmentAdded && program->link())
        return true;
    // A view that cannot link draws nothing useful: the host is told and the log is kept.
    X_LOG_WARNING << QString::fromUtf8(failure) + QString::number(glGetError()) << program->log();
    return false;
}

// Needs a current context and QOpenGLFunctions already initialised on this object, since
// LinkProgram and Paint call GL through it and nothing here does that setup. A failed link does
// not stop the sequence: the remaining programs and the buffers are still set up, and only the
// result reports it.
bool XOpenglFunctions::InitOpengl()
{
    bool ok = LinkProgram(entityProgram_, ":/shaders/entityVertex.glsl", ":/shaders/entityFragment.glsl",
                          "链接顶点着色器时出现异常，代号：");
    entityProgram_->bind();
    // Locations are looked up once per link and reused in each frame. A name that is not an active
    // uniform gives -1, which setUniformValue ignores.
    entityUniforms_.colAttr = entityProgram_->uniformLocation("colAttr");
    entityUniforms_.pvm = entityProgram_->uniformLocation("PVM_Matrix");
    entityUniforms_.lightDirection = entityProgram_->uniformLocation("lightDirection");
    entityUniforms_.luminance = entityProgram_->uniformLocation("luminance");
    entityUniforms_.diffuse = entityProgram_->uniformLocation("diffuse");
    entityUniforms_.specular = entityProgram_->uniformLocation("specular");
    entityUniforms_.camera = entityProgram_->uniformLocation("uCamera");
    entityUniforms_.normalMatrix = entityProgram_->uniformLocation("NormalMatrix");
    entityUniforms_.isOpenLight = entityProgram_->uniformLocation("IsOpenLight");
    entityProgram_->release();

    // The call stands before && ok on purpose: with ok first, an earlier failure would
    // short-circuit and leave this program unlinked and its error unlogged.
    ok = LinkProgram(staticProgram_, ":/shaders/staticVertex.glsl", ":/shaders/staticFragment.glsl",
                     "链接顶点着色器时出现异常，代号：") && ok;
    staticProgram_->bind();
    staticPvm_ = staticProgram_->uniformLocation("PVM_Matrix");
    staticColAttr_ = staticProgram_->uniformLocation("colAttr");
    staticProgram_->release();

    ok = LinkProgram(textureProgram_, ":/shaders/texVertex.glsl", ":/shaders/texFragment.glsl",
                     "链接纹理着色器时出现异常，代号：") && ok;
    textureProgram_->bind();
    texturePvm_ = textureProgram_->uniformLocation("PVM_Matrix");
    textureProgram_->release();

    // Each fixed buffer is initialised once here; the pooled assembly buffers get the same call
    // when SetAssemblyList creates them.
    staticBuffer_->InitBuffer();
    entityBuffer_->InitBuffer();
    texturesBuffer_->InitBuffer();
    auxiliaryBuffer_->InitBuffer();
    return ok;
}

// Run it while the context is still current, because programs and buffers hold GL objects.
// Afterwards Paint returns at once and GetMinAndMax gives an empty box, but the list setters and
// plain list getters dereference the buffers unchecked and must not be called any more.
void XOpenglFunctions::Destroy()
{
    delete staticProgram_;
    delete entityProgram_;
    delete textureProgram_;
    // Nulling matters as much as deleting: Paint tests entityProgram_, the queries test their
    // buffer pointers, and the destructor deletes the same members again.
    staticProgram_ = entityProgram_ = textureProgram_ = nullptr;
    delete staticBuffer_;
    delete entityBuffer_;
    delete texturesBuffer_;
    delete auxiliaryBuffer_;
    staticBuffer_ = entityBuffer_ = auxiliaryBuffer_ = nullptr;
    texturesBuffer_ = nullptr;
    qDeleteAll(assemblyBuffers_);
    assemblyBuffers_.clear();
}

// ---- painting

QMatrix4x4 XOpenglFunctions::AssemblyMatrix(const XOpenglBufferObject* buffer, const QMatrix4x4& pvm,
                                            const QMatrix4x4& pv) const
{
    // The matrices are keyed by the assembly object itself. An assembly without an entry does not
    // move on its own and takes the scene's matrix.
    const auto it = openglParam_->assemblyMatrices.constFind(buffer->GetAssemblyId());
    if (it == openglParam_->assemblyMatrices.cend())
        return pvm;
    // The assembly's own matrix applies first, then the model matrix, then view and projection.
    // With an assembly shift of 10 along x and a model scale of 2, the assembly's origin goes to
    // 10 and then to 20; the reverse order would leave it at 10.
    return pv * (openglParam_->modelMatrix * it.value());
}

void XOpenglFunctions::Paint()
{
    // Null once Destroy has run, so a late repaint draws nothing.
    if (!entityProgram_)
        return;
    const XOpenglParam& p = *openglParam_;
    glEnable(0x809D); // GL_MULTISAMPLE
    glEnable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    // LEQUAL rather than the default LESS lets a later fragment at exactly the same depth replace
    // the earlier one.
    glDepthFunc(GL_LEQUAL);
    glClearDepthf(1.0f);
    // Clearing depth works only while depth writes are on, which relies on the previous frame
    // having restored glDepthMask at its end.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const QMatrix4x4 pvm = p.GetPVMMatrix();
    // Kept without the model matrix because AssemblyMatrix has to insert the assembly's matrix to
    // the right of it.
    const QMatrix4x4 pv = p.projectionMatrix * p.viewMatrix;

    entityProgram_->bind();
    entityProgram_->setUniformValue(entityUniforms_.pvm, pvm);
    entityProgram_->setUniformValue(entityUniforms_.normalMatrix, p.modelMatrix.normalMatrix());
    entityProgram_->setUniformValue(entityUniforms_.lightDirection, p.lightPosition);
    // Any show type other than 0 sends 0 whatever lightOn holds.
    entityProgram_->setUniformValue(entityUniforms_.isOpenLight, p.showType != 0 ? 0.0f : p.lightOn);
    entityProgram_->setUniformValue(entityUniforms_.luminance, p.ambientStrength);
    entityProgram_->setUniformValue(entityUniforms_.diffuse, p.diffuseStrength);
    entityProgram_->setUniformValue(entityUniforms_.specular, p.specularStrength);
    entityProgram_->setUniformValue(entityUniforms_.camera, p.eye);
    // The fixed buffers use the scene's matrix set above, so they must come before the loop, which
    // overwrites that uniform for each assembly.
    entityBuffer_->Draw(pvm, p.viewSize);
    auxiliaryBuffer_->Draw(pvm, p.viewSize);
    for (XOpenglBufferObject* buffer : qAsConst(assemblyBuffers_)) {
        // The pool mixes vertex and texture buffers, and the program pointer tells which pass a
        // buffer belongs to. A buffer without an assembly is free and still holds old items, so it
        // is skipped.
        if (!buffer->GetAssemblyId() || buffer->GetShaderProgram() != entityProgram_)
            continue;
        const QMatrix4x4 m = AssemblyMatrix(buffer, pvm, pv);
        entityProgram_->setUniformValue(entityUniforms_.pvm, m);
        buffer->Draw(m, p.viewSize);
    }
    entityProgram_->release();
    // Only depth writing goes off; the test stays on. Opaque entities still hide what lies behind
    // them, while translucent pictures do not block each other in the depth buffer.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Colours blend by their alpha, the picture's alpha stays opaque: a picture left with partial
    // alpha is shown by the widget's compositing as dark or red garbage where translucent
    // pictures or colours were drawn (a sash's opening picture over its pane).
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    textureProgram_->bind();
    // Uniform values belong to a program, so the matrix set on the entity program does not carry
    // over.
    textureProgram_->setUniformValue(texturePvm_, pvm);
    texturesBuffer_->Draw(pvm, p.viewSize);
    for (XOpenglBufferObject* buffer : qAsConst(assemblyBuffers_)) {
        if (!buffer->GetAssemblyId() || buffer->GetShaderProgram() != textureProgram_)
            continue;
        const QMatrix4x4 m = AssemblyMatrix(buffer, pvm, pv);
        textureProgram_->setUniformValue(texturePvm_, m);
        buffer->Draw(m, p.viewSize);
    }
    textureProgram_->release();

    staticProgram_->bind();
    staticProgram_->setUniformValue(staticPvm_, pvm);
    // Drawn last, so the light line and grid blend over the pictures wherever the entities' depth
    // lets them through.
    staticBuffer_->Draw(pvm, p.viewSize);
    staticProgram_->release();
    glDisable(GL_BLEND);
    // Without this the next frame's glClear would leave the old depth values in place.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
}

// ---- item lists

bool XOpenglFunctions::GetHorizonGrid(const QVector<float>& bounds, double& halfWidth, double& spacing)
{
    // With no scene yet, the grid gets a fixed default size. On a false return both outputs keep
    // the caller's values.
    if (bounds.isEmpty()) {
        halfWidth = 1000.0;
        spacing = 100.0;
        return true;
    }
    if (bounds.size() != 6)
        return false;
    for (float v : bounds) {
        if (!std::isfinite(v))
            return false; // an unbounded scene has no grid to end
    }
    // The longest box edge sets the scale, with a floor of 1000 so that a tiny or flat scene still
    // gets a usable grid.
    double m = 1000.0;
    for (int k = 0; k < 3; ++k)
        m = qMax(m, double(bounds[k + 3]) - double(bounds[k]));
    // The limits are strict: an edge of exactly 10000 keeps spacing 100 and gives a half-width of
    // 1000000, a ratio of 10000 that the loop below just accepts. An edge of 20000000 starts at
    // spacing 100000 with ratio 20000, so one round raises the spacing to 1000000 and the ratio
    // falls to 2000.
    spacing = m > 1000000.0 ? 100000.0 : m > 100000.0 ? 10000.0 : m > 10000.0 ? 1000.0 : 100.0;
    halfWidth = 100.0 * m;
    // Above a million units the spacing grows by tens so that the line count stays bounded.
    while (halfWidth / spacing > 10000.0)
        spacing *= 10.0;
    return true;
}

// The grid lies in the plane y = 0, centred on the origin, and does not follow the position of the
// scene box.
XOpenglVerticesItem* XOpenglFunctions::CreateHorizonItem(const XOpenglParam& param)
{
    double d = 0.0;
    double s = 0.0;
    if (!param.isShowHorizon || !GetHorizonGrid(param.sceneBounds, d, s))
        return nullptr;
    auto* grid = new XOpenglVerticesItem(qav::core::Lines, param.horizonColor, nullptr);
    grid->SetLineWidth(0.1f);
    const float fd = float(d);
    // Each step adds two lines across x and two across z, one of each pair in the negative half
    // and one in the positive. With d = 1000 and s = 100 there are 10 steps: f - fd runs from
    // -1000 to -100 and f from 0 to 900, 40 lines in all. The ratio limit in GetHorizonGrid keeps
    // this at 40000 lines or fewer.
    for (int i = 0; i < d / s; ++i) {
        const float f = float(i * s);
        grid->AppendVertices(f - fd, 0, fd)->AppendVertices(f - fd, 0, -fd);
        grid->AppendVertices(f, 0, fd)->AppendVertices(f, 0, -fd);
        grid->AppendVertices(fd, 0, f - fd)->AppendVertices(-fd, 0, f - fd);
        grid->AppendVertices(fd, 0, f)->AppendVertices(-fd, 0, f);
    }
    return grid;
}

// The helpers are built from the parameters as they are now, so a later change to the light, the
// horizon settings or the scene bounds shows only after another call. They are appended to the
// caller's own vector.
void XOpenglFunctions::SetStaticItemList(QVector<XOpenglVerticesItem*>& items)
{
    const XOpenglParam& p = *openglParam_;
    if (p.isShowLightPosition) {
        auto* light = new XOpenglVerticesItem(qav::core::Lines, QColor(0, 0, 0, 255), nullptr);
        // A vertical line from the light down to the ground plane y = 0, which shows where the
        // light stands over the grid.
        light->AppendVertices(p.lightPosition)->AppendVertices(p.lightPosition.x(), 0, p.lightPosition.z());
        items.append(light);
    }
    if (XOpenglVerticesItem* grid = CreateHorizonItem(p))
        items.append(grid);
    staticBuffer_->SetItemList(items);
}

void XOpenglFunctions::SetEntityItemList(QVector<XOpenglVerticesItem*>& items)
{
    // The count is taken before the loop because normal items are appended to the same vector.
    // Testing items.size() instead would visit those as well and ask them for normals of their
    // own.
    const int count = items.size();
    for (int i = 0; i < count; ++i) {
        // Normals are prepared before GetVertexNormalItem is asked for the lines that display
        // them, and also when the display is off, since lighting uses them.
        items[i]->InitNormal();
        if (openglParam_->isShowNormals) {
            if (XOpenglVerticesItem* normals = items[i]->GetVertexNormalItem())
                items.append(normals);
        }
    }
    entityBuffer_->SetItemList(items);
}

void XOpenglFunctions::SetEntityTexturesItemList(const QVector<XOpenglTexturesItem*>& items)
{
    texturesBuffer_->SetItemList(items);
}

void XOpenglFunctions::SetAuxiliaryItemList(QVector<XOpenglVerticesItem*>& items) { auxiliaryBuffer_->SetItemList(items); }

// Serves an assembly from the pool: the first buffer of the right kind that is free or already
// belongs to this assembly is refilled, and a new one is made only when none fits. A null assembly
// leaves the buffer free, so its items are stored but not painted.
template <typename Buffer, typename Item>
void XOpenglFunctions::SetAssemblyList(QObject* assembly, const QVector<Item*>& items, QOpenGLShaderProgram* program)
{
    for (XOpenglBufferObject* pooled : qAsConst(assemblyBuffers_)) {
        // The cast filters the pool by kind, giving null for the other type. Each kind is always
        // created with the same program, so a reused buffer already has the right one.
        auto* buffer = qobject_cast<Buffer*>(pooled);
        if (!buffer || (buffer->GetAssemblyId() && buffer->GetAssemblyId() != assembly))
            continue;
        buffer->SetAssemblyId(assembly);
        buffer->SetItemList(items);
        return;
    }
    auto* buffer = new Buffer(this, program, nullptr);
    // Creates GL objects, so even a plain list update needs the context current.
    buffer->InitBuffer();
    buffer->SetAssemblyId(assembly);
    buffer->SetItemList(items);
    assemblyBuffers_.append(buffer);
}

void XOpenglFunctions::SetAssemblyItemList(QObject* assembly, const QVector<XOpenglVerticesItem*>& items)
{
    SetAssemblyList<XOpenglVertexBufferObject>(assembly, items, entityProgram_);
}

void XOpenglFunctions::SetAssemblyTexturesItemList(QObject* assembly, const QVector<XOpenglTexturesItem*>& items)
{
    SetAssemblyList<XOpenglTexturesBufferObject>(assembly, items, textureProgram_);
}

// Frees the buffers without deleting them or their items. Paint and the assembly queries ignore
// them until SetAssemblyList hands them out again, which spares creating GL buffers for each new
// set of assemblies.
void XOpenglFunctions::ClearAssemblyId()
{
    for (XOpenglBufferObject* buffer : qAsConst(assemblyBuffers_))
        buffer->SetAssemblyId(nullptr);
}

bool XOpenglFunctions::ContainAssemblyById(QObject* assembly) const
{
    for (const XOpenglBufferObject* buffer : assemblyBuffers_) {
        // The first test keeps a null argument from matching a free buffer, whose id is null too.
        if (buffer->GetAssemblyId() && buffer->GetAssemblyId() == assembly)
            return true;
    }
    return false;
}

const QVector<XOpenglVerticesItem*>& XOpenglFunctions::GetStaticItemList() const { return staticBuffer_->GetItemList(); }

const QVector<XOpenglVerticesItem*>& XOpenglFunctions::GetEntityItemList() const { return entityBuffer_->GetItemList(); }

const QVector<XOpenglTexturesItem*>& XOpenglFunctions::GetTexturesItemList() const { return texturesBuffer_->GetItemList(); }

QVector<XOpenglVerticesItem*> XOpenglFunctions::GetAuxiliaryItemList() const { return auxiliaryBuffer_->GetItemList(); }

// The vector is new, but its pointers are the very items held by the buffers, so they are good
// only until those lists are replaced.
QVector<XOpenglVerticesItem*> XOpenglFunctions::GetAllAssemblyItemList() const
{
    QVector<XOpenglVerticesItem*> out;
    for (const XOpenglBufferObject* pooled : assemblyBuffers_) {
        if (const auto* buffer = qobject_cast<const XOpenglVertexBufferObject*>(pooled); buffer && buffer->GetAssemblyId())
            out += buffer->GetItemList();
    }
    return out;
}

QVector<XOpenglTexturesItem*> XOpenglFunctions::GetAllAssemblyTexturesItemList() const
{
    QVector<XOpenglTexturesItem*> out;
    for (const XOpenglBufferObject* pooled : assemblyBuffers_) {
        if (const auto* buffer = qobject_cast<const XOpenglTexturesBufferObject*>(pooled); buffer && buffer->GetAssemblyId())
            out += buffer->GetItemList();
    }
    return out;
}

// ---- queries

// Only the assemblies in use count: a free pooled buffer still holds items that are not drawn.
QVector<float> XOpenglFunctions::GetMinAndMax() const
{
    QVector<float> box;
    const auto widen = [&box](const QVector<float>& other) {
        // A list without six values, such as an empty one, adds nothing. The first valid box is
        // taken whole, so no artificial zero enters: (0,0,0,2,2,2) widened by (-1,0,0,1,3,1) gives
        // (-1,0,0,2,3,2).
        if (other.size() != 6)
            return;
        if (box.isEmpty()) {
            box = other;
            return;
        }
        for (int k = 0; k < 3; ++k) {
            box[k] = qMin(box[k], other[k]);
            box[k + 3] = qMax(box[k + 3], other[k + 3]);
        }
    };
    if (!entityBuffer_)
        return box;
    // The static and auxiliary buffers are left out, so the horizon grid, whose half-width is a
    // hundred times the scene's extent, does not inflate the box.
    widen(entityBuffer_->GetMinAndMax());
    widen(texturesBuffer_->GetMinAndMax());
    for (const XOpenglBufferObject* buffer : assemblyBuffers_) {
        if (buffer->GetAssemblyId())
            widen(buffer->GetMinAndMax());
    }
    return box;
}

void XOpenglFunctions::GetSectionVertices(QVector<QVector3D>& out, const QVector<QVector3D>& plane) const
{
    // The cutting plane is given by exactly three points; with any other number out stays
    // untouched. Only the entity buffer is cut here, not the assemblies.
    if (plane.size() != 3 || !entityBuffer_)
        return;
    for (const XOpenglVerticesItem* item : entityBuffer_->GetItemList())
        item->GetSectionVertices(out, plane);
}

void XOpenglFunctions::GetSectionVerticesByMaterial(QVector<QVector3D>& out, const QVector<QVector3D>& plane) const
{
    if (plane.size() != 3 || !entityBuffer_)
        return;
    const QVector<XOpenglVerticesItem*> items = GetAllAssemblyItemList() + entityBuffer_->GetItemList();
    for (const XOpenglVerticesItem* item : items) {
        // Items whose creating entity is not a material are passed over, and qobject_cast also
        // turns a null entity into null. Unlike GetSectionVertices, this covers the assemblies in
        // use as well.
        if (qobject_cast<XOpenglMaterialBaseEntity*>(item->GetCreateEntity()))
            item->GetSectionVertices(out, plane);
    }
}

QVector<XOpenglTexturesItem*> XOpenglFunctions::GetTexturesByParam() const
{
    QVector<XOpenglTexturesItem*> out;
    if (!texturesBuffer_)
        return out;
    for (const XOpenglTexturesItem* item : texturesBuffer_->GetItemList()) {
        if (!item->GetExtraParamMap().isEmpty())
            out.append(item->Clone());
    }
    return out;
}

QMap<QString, QVariant> XOpenglFunctions::GetTexturesParamMap(const QVector<XOpenglTexturesItem*>& items,
                                                              const QVector2D& point) const
{
    for (const XOpenglTexturesItem* item : items) {
        const QVector<QVector3D>& p = item->GetNormalizedPointList();
        // Points are read as separate quads of four, and an incomplete group at the end is
        // ignored: with 10 points the quads start at 0 and 4, and points 8 and 9 are not tested.
        // Only x and y count, so overlapping quads are decided by list order, not by depth.
        for (int i = 0; i + 3 < p.size(); i += 4) {
            const QVector<QVector2D> quad{p[i].toVector2D(), p[i + 1].toVector2D(), p[i + 2].toVector2D(),
                                          p[i + 3].toVector2D()};
            if (XGeometricTool::GetPointInPolygonByCv(quad, point, 2))
                return item->GetExtraParamMap();
        }
    }
    // An empty map can also come from a hit on an item without extra parameters, so it does not
    // prove a miss.
    return {};
}

// ---- overlay

void XOpenglFunctions::UpdatePainter(QPainter& painter, const QSize& viewport)
{
    if (openglParam_->isShowLightPosition)
        DrawLightMarker(painter);
    if (drawPelSort_)
        DrawPelSortLabels(painter, viewport);
}

void XOpenglFunctions::DrawLightMarker(QPainter& painter)
{
    // Projects the light with the same matrix the scene is painted with, so the marker follows the
    // camera. Being a painter overlay, it is not hidden by geometry.
    const QPoint c = XGeometricTool::GetSpaceScreen(openglParam_->GetPVMMatrix(), openglParam_->viewSize,
                                                    openglParam_->lightPosition);
    painter.save();
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPoint(c);
    painter.setBrush(Qt::black);
    painter.drawEllipse(c, 6, 6);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::black, 1, Qt::DashLine));
    painter.drawEllipse(c, 8, 8);
    painter.drawEllipse(c, 10, 10);
    painter.restore();
}

void XOpenglFunctions::DrawPelSortLabels(QPainter& painter, const QSize& viewport)
{
    // One record per entity, not per item: a material drawn as several items gets a single label.
    struct Record
    {
        XOpenglMaterialBaseEntity* entity;
        QVector3D max;
        QVector3D min;
    };
    QVector<Record> records;
    if (!entityBuffer_)
        return;
    const QVector<XOpenglVerticesItem*> items = GetAllAssemblyItemList() + entityBuffer_->GetItemList();
    for (const XOpenglVerticesItem* item : items) {
        auto* material = qobject_cast<XOpenglMaterialBaseEntity*>(item->GetCreateEntity());
        // A sort number of zero or less means no label.
        if (!material || material->GetProcessDrawMaterialPelSort() <= 0)
            continue;
        const auto it = std::find_if(records.begin(), records.end(), [&](const Record& r) { return r.entity == material; });
        if (it == records.end()) {
            records.append({material, item->GetNormalizedMaxPoint(), item->GetNormalizedMinPoint()});
            continue;
        }
        const QVector3D& mx = item->GetNormalizedMaxPoint();
        const QVector3D& mn = item->GetNormalizedMinPoint();
        if (mx.x() > it->max.x() || mx.y() > it->max.y())
            it->max = mx;
        if (mn.x() < it->min.x() || mn.y() < it->min.y())
            it->min = mn;
    }
    for (const Record& r : qAsConst(records)) {
        // The label sits midway between the recorded corners in normalised coordinates: corners
        // (0.5, 0.5) and (-0.1, 0.1) give (0.2, 0.3), which is then converted to pixels of the
        // viewport.
        const QVector2D centre((r.max.x() + r.min.x()) / 2.0f, (r.max.y() + r.min.y()) / 2.0f);
        DrawProcessDrawMaterialPelSort(painter, r.entity->GetProcessDrawMaterialPelSort(), pelSortPixelSize_, 6,
                                       XGeometricTool::GetNormalizedScreen(centre, viewport), pelSortColor_);
    }
}

void XOpenglFunctions::DrawProcessDrawMaterialPelSort(QPainter& painter, int number, int pixelSize, int margin,
                                                      const QPoint& centre, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(color);
    painter.setBrush(Qt::NoBrush);
    QFont font = painter.font();
    font.setPixelSize(pixelSize);
    painter.setFont(font);
    const QString text = QString::number(number);
    const QFontMetrics metrics(font);
    // The frame grows with the number's digits: a text 28 pixels wide with margin 6 gives a width
    // of 40, and a centre at x = 100 puts the left edge at 80.
    const int w = metrics.horizontalAdvance(text) + 2 * margin;
    const int h = metrics.height() + 2 * margin;
    const QRect box(centre.x() - w / 2, centre.y() - h / 2, w, h);
    // AbsoluteSize makes the radii pixels rather than percentages, so the corners stay round
    // however wide the box is; a height of 60 gives a radius of 15.
    painter.drawRoundedRect(box, h / 4, h / 4, Qt::AbsoluteSize);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

} // namespace qav::ui::custom
