// The window design view: one window type drawn, edited and animated on the interactive GL widget.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include "api_cpp/ui/opengl/x_opengl_widget.h"
#include <QList>
#include <QMap>
#include <QPoint>
#include <QProcess>
#include <QTimer>
#include <QVariant>
#include <QVector2D>
#include <QVector3D>
#include <memory>
#include <vector>

class QAction;
class QPixmap;
class QDragEnterEvent;
class QDropEvent;

namespace qav::entity::doorwindow {
class XArcEntity;
class XCurveEntity;
class XPolylineEntity;
class XPolylineSepEntity;
class XRectangularEntity;
class XStraightLineEntity;
class XSubWindowTypeEntity;
class XTagAngleEntity;
class XTagLineEntity;
class XTagRadiusEntity;
class XWindowTypeEntity;
class XWindowTypeScriptEntity;
} // namespace qav::entity::doorwindow

namespace qav::core {
class XWindowTypeScriptTool;
} // namespace qav::core

namespace qav::entity::material {
class XMaterialTypeEntity;
} // namespace qav::entity::material

namespace qav::ui::dialog {
class XImageDialog;
} // namespace qav::ui::dialog

namespace qav::ui::custom {

// The design view of one window type. The host (the window-type editor) constructs it with the
// window type, hands it the window types, sub window types, script and the four material types it
// offers, and drives it by switching XOpenGLState values. The window type and the entries of the
// two lists stay the host's; the view owns its unfinished entities, the four material types, the
// clipboard clones, the video process and the entities its delete history removed.
class QAV_CORE_API XOpenglEs20Widget : public XOpenGLWidget
{
    Q_OBJECT
public:
    XOpenglEs20Widget(qav::entity::doorwindow::XWindowTypeEntity* windowType, QWidget* parent);
    ~XOpenglEs20Widget() override;

    // ---- binding (host)
    // A non-null window type replaces the current one (no buffer refresh); null is logged and
    // ignored. The delete history refers to the old window type and is cleared.
    void SetWindowTypeEntity(qav::entity::doorwindow::XWindowTypeEntity* windowType);
    qav::entity::doorwindow::XWindowTypeEntity* GetWindowTypeEntity() const { return windowType; }
    void SetWindowTypeList(const QList<qav::entity::doorwindow::XWindowTypeEntity*>& list);
    void SetSubWindowTypeList(const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& list);
    const QList<qav::entity::doorwindow::XWindowTypeEntity*>& GetWindowTypeList() const { return windowTypeList; }
    const QList<qav::entity::doorwindow::XSubWindowTypeEntity*>& GetSubWindowTypeList() const { return subWindowTypeList; }
    void SetWindowTypeScript(qav::entity::doorwindow::XWindowTypeScriptEntity* script) { windowTypeScript = script; }
    qav::entity::doorwindow::XWindowTypeScriptEntity* GetWindowTypeScript() const { return windowTypeScript; }
    // Each frees the material type held for its kind and takes ownership of the argument (null allowed).
    void SetLineMaterialType(qav::entity::material::XMaterialTypeEntity* type);
    void SetSlabMaterialType(qav::entity::material::XMaterialTypeEntity* type);
    void SetPartsMaterialType(qav::entity::material::XMaterialTypeEntity* type);
    void SetGlueMaterialType(qav::entity::material::XMaterialTypeEntity* type);
    qav::entity::material::XMaterialTypeEntity* GetLineMaterialType() const { return lineMaterialType; }
    qav::entity::material::XMaterialTypeEntity* GetSlabMaterialType() const { return slabMaterialType; }
    qav::entity::material::XMaterialTypeEntity* GetPartsMaterialType() const { return partsMaterialType; }
    qav::entity::material::XMaterialTypeEntity* GetGlueMaterialType() const { return glueMaterialType; }
    // Evaluates the window type; a failure goes out as an error message and gives false.
    bool BeginWindowTypeProperty();
    bool GetIsShowPelName() const { return isShowPelName; }
    bool GetIsShowStretchingItems() const { return isShowStretchingItems; }
    bool GetIsVideoRecording() const { return isVideoRecording; }
    // True while an undo or redo step runs: the changes it announces take the history back or forth.
    bool GetIsHistoryStep() const { return isHistoryStep; }
    int GetSeparatorDirection() const { return separatorDirection; }
    bool GetTagLineMode() const { return tagLineMode; }
    bool GetTagAngleMode() const { return tagAngleMode; }
    bool GetTagRadiusMode() const { return tagRadiusMode; }

    // ---- edits
    void StateSwitch(qav::core::XOpenGLState state) override;
    void Resetting() override;
    // All or nothing: a refused entry gives back every change this call made and returns false.
    bool PropertyChanged(const QVector<QString>& ids, const QVector<QString>& names, const QVector<QVariant>& values,
                         qav::core::XInfo& info) override;
    void SelectedEntity(const QString& id) override;
    void GetSelectedEntity(QVector<qav::core::XBaseEntity*>& out) const;
    // Clipboard commands (Ctrl+C, Ctrl+V) and the delete command (Delete key in Select).
    void CopySelection();
    void PasteClipboard();
    void DeleteSelection();
    const QList<QObject*>& GetClipboard() const { return clipboard; }
    // Gives a material a new name: the material takes it and every formula of the window type that
    // names the material ("old.property", the old name as a whole word) names the new one.
    // False (nothing changed) for an empty or taken name, or a material not in the window type.
    bool RenameMaterial(qav::core::XOpenglBaseEntity* material, const QString& newName, qav::core::XInfo& info);
    // Rewrites "oldName." into "newName." where oldName stands as a whole name (not preceded by a
    // letter, digit or "_"), so renaming "lm1" leaves "slm1.w" alone.
    static QString ReplaceEntityNameInFormula(const QString& formula, const QString& oldName, const QString& newName);
    void GiveUp() override;
    void Redo() override;
    void UpdateStaticVerAndTexBuffer() override;
    void UpdateEntityAndTexBuffer() override;
    void UpdateAuxiliaryBuffer() override;
    // Number of entities the delete history holds outside the window type (for diagnostics).
    int GetDeleteHistoryOwnedCount() const;
    // Re-runs the window-type script on every outline polyline, re-evaluates and redraws; progress
    // goes out as 5, 10, 60, 100 ("刷新脚本"); the first failing polyline ends the refresh.
    void RefreshScript();
    void UpdatePainter(QPainter& painter, const QSize& size) override;

signals:
    void OnCurCoordinate(const QVector3D& point);
    void SendFormulaAndParamRefresh();
    // The window type was evaluated: sizes and positions shown elsewhere (the property panel) are current now.
    void SendEvaluated();
    void SendWtParamChanged(qav::core::XInfo& info);
    void SendOpenSubWindowTypeView(const QString& id);

public slots:
    void UserInputCancel() override;
    void UserInput(const QList<QVariant>& values) override;
    void OnOperationPoint(QVector<qav::core::XOpenglBaseEntity*>& entities);
    void RightTriggered(QAction* action);
    void RefreshAnimationFrame();
    void OnErrorOccurredByAnimationVideoProcess(QProcess::ProcessError error);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Appends the draw-mode test pattern: one black item per GL draw mode (points, lines, line loop,
    // line strip, triangles, triangle strip, triangle fan). Nothing draws it by itself; it serves
    // to check a renderer's handling of the modes.
    void TestDrawMode(QVector<XOpenglVerticesItem>& items);

private:
    // One deleted entity as the delete history keeps it: its state before the delete, and whether
    // it left the window type's sub list (then the history owns it while it stays deleted).
    // The history also keeps the sheets a polyline conversion made (entity is the sheet, outline
    // the polyline it took): while the conversion stands the sheet owns the polyline, while it is
    // undone the window type does; the history owns neither.
    struct XDeletedEntity
    {
        qav::core::XBaseEntity* entity = nullptr;
        qav::core::XEntityState stateBefore = 0;
        bool isDirectSub = false;
        bool isOwned = false;
        qav::entity::doorwindow::XPolylineEntity* outline = nullptr;
        QString outlineSlabMaterialIdBefore;
    };
    struct XDeleteRecord
    {
        int operation = -1;
        std::vector<XDeletedEntity> entities;
        // Entities of the same undo group that were changed, not deleted, after the deleted ones
        // (an outline whose own fill shows again once its last separator is gone).
        int changedAlong = 0;
    };

    // ---- creation tools (step machines; step 0 starts, the last step commits)
    void BeginCreateLine(OperationSource source, const QVector3D& p);
    void BeginCreateRect(OperationSource source, const QVector3D& p);
    void BeginCreateCurve(OperationSource source, const QVector3D& p);
    void BeginCreateArc(OperationSource source, const QVector3D& p);
    // Parametric outline presets: act once on the window type's outline polyline.
    void BeginCreateRectByPolyline();
    void BeginCreateRightTriangleByPolyline();
    void BeginCreateTrapezoidByPolyline();
    void BeginCreateSemicircleByPolyline();
    void BeginCreateCircularByPolyline();
    void BeginCreateCircularSquareByPolyline();
    void BeginCreatePolyline(OperationSource source, const QVector3D& point, const QList<QVariant>& values);
    void BeginCreatePostByPolyline(OperationSource source);
    // A typed distance places the separator that far from the region's base point, across the
    // separator's direction (x for a vertical one, y for a horizontal one).
    void BeginCreatePostByPolyline(OperationSource source, const QList<QVariant>& values);
    // Material placement: the tools read the cursor themselves; word is a typed keyword.
    void BeginCreateLineMaterial(OperationSource source, const QVector3D& point, const QString& word);
    void BeginCreateSlabMaterial(OperationSource source, const QVector3D& point, const QString& word);
    void BeginCreatePartsMaterial(OperationSource source, const QVector3D& point, const QString& word);
    void BeginCreateGlueMaterial(OperationSource source, const QVector3D& point, const QString& word);
    // The placement tool of the material state the view is in (nothing in other states).
    void BeginCreateMaterialOfState(OperationSource source, const QVector3D& point, const QString& word);
    void BeginCreateTagLine(OperationSource source, const QVector3D& p);
    void BeginCreateTagAngleAndArcLength(OperationSource source, const QVector3D& p);
    void BeginCreateTagRadius(OperationSource source, const QVector3D& p);
    void BeginCreateSubWindowType(const QString& polylineId, const QString& windowTypeId, const QString& name,
                                  const QVector3D& basePoint);
    void BeginPolylineToWt();
    void BeginPolylineToSlab();
    void BeginSectionPreview(OperationSource source, const QVector3D& p);
    // Re-runs the script on one polyline; the outcome is the function-result flag of info.
    void RefreshPolylineScript(qav::entity::doorwindow::XPolylineEntity* polyline, qav::core::XInfo& info);
    // After an edit of a polyline's shape: re-runs its script, then evaluates the window type when
    // the run succeeded, or sends the run's messages when it failed.
    void RefreshPolylineScriptAndEvaluate(qav::entity::doorwindow::XPolylineEntity* polyline);
    // The view-plane point (through the eye, perpendicular to the line of sight) under a
    // normalised position, and the point of the plane z = 0 under it.
    bool GetWorldCoordinateByViewPlane(const QVector2D& ndc, QVector3D& world, qav::core::XInfo& info);
    QVector3D GetWorldCoordinateByXoy(const QVector2D& ndc);
    void ShowContextMenu(QMouseEvent* event);
    void DropPayload(const QString& text);
    void StartTool();
    // Asks for a point in the input box with text `textId`, and with a message line when asked.
    void PromptPoint(int textId, bool withMessage);
    void PromptFirstPoint(bool withMessage);
    QString GetNewEntityName(const QString& prefix) const;
    void CommitEntity(qav::core::XOpenglBaseEntity* entity, bool stopPolar);
    // The first point of a two-point tool is fixed: the new entity takes its name (prefix and the
    // next number), polar tracking may start from the point, and the tool asks for the next point.
    void FirstPointFixed(qav::core::XOpenglBaseEntity* entity, const QString& prefix, const QVector3D& p, bool polar);
    // Commits a finished entity; `again`: the tool asks for the next entity's first point at once
    // (step 1), otherwise it starts over at step 0.
    void CommitDrawn(qav::core::XOpenglBaseEntity* entity, bool stopPolar, bool again);
    static QVector3D ConstrainToAxis(const QVector3D& start, QVector3D p);
    // With exactly Ctrl held, the end of the line or curve being drawn stays on the horizontal or
    // vertical through its start, in the preview and where the click fixes it.
    static QVector3D HeldOnAxis(const QMouseEvent* event, const qav::core::XOpenglBaseEntity* drawn, const QVector3D& p);

    void AppendEntityDrawing(qav::core::XOpenglBaseEntity* entity, QVector<XOpenglVerticesItem*>& items);
    void CleanupUnfinished();
    void DeleteMaterialBeingPlaced(qav::core::XOpenglBaseEntity*& material);
    void RetiredCommand() const;
    void NotifyAndEvaluate();
    void AppendClipboard(QList<QObject*>& objects);
    void ClearClipboard();
    void ClearDeleteHistory();
    // Forgets delete records whose undo group is gone (and frees what they owned); before a new
    // group is stored, also those beyond the undo index, which the new group replaces.
    void DropUnreachableDeleteRecords(bool beforeNewGroup = false);
    void RemoveFromWindowType(XDeletedEntity& deleted);
    void ReturnToWindowType(XDeletedEntity& deleted);
    // A conversion's sheet takes its polyline out of the window type as its outline, and gives it back.
    void HandOutlineToSheet(XDeletedEntity& converted);
    void ReturnOutlineToWindowType(XDeletedEntity& converted);
    void ReplaceMaterialType(qav::entity::material::XMaterialTypeEntity*& held,
                             qav::entity::material::XMaterialTypeEntity* type);
    void ApplyView(qav::core::XOpenGLState state, bool ortho);

protected:
    // ---- members (defaults as the host expects them); tools and derived views work on them
    QAction* materialFilterAction = nullptr;
    QAction* pelFilterAction = nullptr;
    QAction* changeMaterialTypeAction = nullptr;
    QAction* parentRegionAction = nullptr;
    QAction* openModelAction = nullptr;
    QAction* bendPelAction = nullptr;
    qav::entity::doorwindow::XStraightLineEntity* lineBeingDrawn = nullptr;   // owned until committed
    QVector3D firstCorner;
    qav::entity::doorwindow::XRectangularEntity* rectBeingDrawn = nullptr;    // owned until committed
    qav::entity::doorwindow::XArcEntity* arcBeingDrawn = nullptr;             // owned until committed
    qav::entity::doorwindow::XCurveEntity* curveBeingDrawn = nullptr;         // owned until committed
    qav::entity::doorwindow::XPolylineEntity* polylineBeingDrawn = nullptr;   // owned until committed
    bool isCloseOnClick = false;
    QPoint firstPointOnScreen;
    bool tagLineMode = true;
    QVector3D tagLineSecondPoint;
    qav::entity::doorwindow::XTagLineEntity* tagLineBeingDrawn = nullptr;     // owned until committed
    bool tagAngleMode = true;
    qav::entity::doorwindow::XTagAngleEntity* tagAngleBeingDrawn = nullptr;   // owned until committed
    bool tagRadiusMode = true;
    qav::entity::doorwindow::XTagRadiusEntity* tagRadiusBeingDrawn = nullptr; // owned until committed
    bool isShowPelName = false;
    bool isShowStretchingItems = false;
    qav::entity::doorwindow::XPolylineEntity* separatorPolyline = nullptr;    // not owned
    qav::entity::doorwindow::XPolylineSepEntity* separatorBeingPlaced = nullptr;
    int separatorDirection = 0;
    bool isHistoryStep = false;
    qav::entity::material::XMaterialTypeEntity* lineMaterialType = nullptr;   // owned
    qav::core::XOpenglBaseEntity* lineMaterialBeingPlaced = nullptr;
    qav::entity::material::XMaterialTypeEntity* slabMaterialType = nullptr;   // owned
    qav::core::XOpenglBaseEntity* slabMaterialBeingPlaced = nullptr;
    qav::entity::material::XMaterialTypeEntity* partsMaterialType = nullptr;  // owned
    qav::core::XOpenglBaseEntity* partsMaterialBeingPlaced = nullptr;
    qav::entity::material::XMaterialTypeEntity* glueMaterialType = nullptr;   // owned
    qav::core::XOpenglBaseEntity* glueMaterialBeingPlaced = nullptr;
    QList<QObject*> clipboard;                                                // clones, owned
    QMap<QString, QVariant> texturesParamMap;
    QTimer* animationTimer = nullptr;                                         // owned
    int animationFrame = 1;
    int animationFrameTotal = 0;
    bool isVideoRecording = false;
    QProcess* videoProcess = nullptr;                                         // owned
    QString videoId;
    QVector3D sectionStartPoint;
    QVector3D sectionEndPoint;
    qav::entity::doorwindow::XWindowTypeEntity* windowType = nullptr;         // not owned
    qav::entity::doorwindow::XWindowTypeScriptEntity* windowTypeScript = nullptr; // not owned
    QList<qav::entity::doorwindow::XWindowTypeEntity*> windowTypeList;       // entries not owned
    QList<qav::entity::doorwindow::XSubWindowTypeEntity*> subWindowTypeList; // entries not owned
    qav::core::XWindowTypeScriptTool* scriptTool = nullptr;                   // owned, made at first refresh

private:
    // Delete operations by their undo index; entities removed from the window type are owned here.
    std::vector<XDeleteRecord> deleteHistory;

    // ---- outline presets
    // Reshapes the outline into preset `shape` (0 rectangle, 1 right triangle, 2 trapezoid,
    // 3 semicircle, 4 circle, 5 arch-top rectangle) with its parameters and formulas; they replace
    // those of the preset applied before.
    void ApplyOutlinePreset(int shape);
    // A preset as its undo step keeps it: what it changed of the outline, the size parameters, the
    // formulas and the area and size-text formulas, before and after it (defined with the presets).
    struct XPresetRecord;
    std::vector<std::shared_ptr<XPresetRecord>> presetHistory;
    // Undo (`after` false) or redo of the preset stored at undo index `operation`, if one is.
    void RestorePreset(int operation, bool after);
    void DropUnreachablePresetRecords(bool beforeNewGroup);
    bool IsPresetOperation(int operation) const;
    // After undo or redo of the group at `operation`: separators in it take their post parameters
    // and the script's materials and formulas along (the outline's script runs again).
    void AfterSeparatorHistory(int operation);
    // After separators or regions among `entities` were placed, deleted, undone or redone: the
    // post parameters follow the live separators and each outline concerned runs its script again.
    void AfterSeparatorChange(const QVector<qav::core::XBaseEntity*>& entities);
    // Shows the own fill of each outline that lost its last separator among `removed` (recorded
    // for undo); returns those outlines.
    QVector<qav::core::XBaseEntity*> ShowOutlinesWithoutSeparators(const QVector<qav::core::XBaseEntity*>& removed);

    // ---- polyline tool, separator tool, sub window types and polyline conversions
    static QString GetPolylinePointStepText();
    void PromptPolylinePoint(bool withMessage);
    void AppendPolylinePoint(const QVector3D& world);
    void BeginCreatePolylinePoint(OperationSource source, const QVector3D& p, const QList<QVariant>& values);
    void CommitPolyline();
    void AbandonPolyline(qav::core::XLanguageContentType message);
    bool RebuildSeparatorRegion(qav::entity::doorwindow::XPolylineEntity* polyline);
    void MoveSeparatorToCursor();
    void AimSeparator(const QVector3D& local);
    void PlaceSeparator();
    void AppendPolylineToolDrawing(QVector<XOpenglVerticesItem*>& items);
    // Asks whether converting may go on although the window type has parameters (Yes = true).
    // Asks "是否重置全部数据" through the modal hook; true when the accepting button (text `accept`) was chosen.
    bool ConfirmResetAllData(qav::core::XLanguageContentType accept = qav::core::XLanguageContentType(15));
    void SendWarning(const QString& text);
    // ---- context menu and section preview
    QList<qav::entity::material::XMaterialTypeEntity*> GetEnterpriseMaterialTypes() const;
    void SendMenuMessage(const QString& text);
    // "选中图元:n个" with the size of the selection.
    void SendSelectionCount();
    void FilterByMaterialType();
    void FilterByPelClass();
    void ChangeMaterialType();
    void SelectParentRegion();
    void OpenSubWindowTypeModel();
    void ChooseBendPels();
    // The end of the cut on the axis direction from its start nearest to p, at p's distance.
    QVector3D GetSectionAxisPoint(const QVector3D& p) const;
    // The section picture of the cut line; false when there is nothing to draw.
    bool DrawSectionPreview(QPixmap& pixmap) const;
    void ShowSectionPreview();
    // The cut line while its end is being chosen (auxiliary buffer).
    void AppendSectionPreviewLine(QVector<XOpenglVerticesItem*>& items) const;
    void ReleaseSectionPreview();

protected:
    qav::ui::dialog::XImageDialog* sectionPreviewDialog = nullptr; // owned, made at the first preview

    // ---- animation, video export and overlay labels
public:
    // The video encoder program: the one set here (tests use stand-ins), else "ffmpeg" beside the
    // program, else "ffmpeg" on PATH.
    void SetVideoEncoderProgram(const QString& program) { videoEncoderProgram = program; }
    QString GetVideoEncoderProgram() const;
    const QProcess* GetVideoProcess() const { return videoProcess; }
    // The label of an entity: name(caption), for a placed material also [type title-type name]
    // and [position].
    static QString GetPelTitle(const qav::core::XBaseEntity* entity);

private:
    void DrawPelTitle(QPainter& painter);
    // Moves the items the entity drew out of the two lists into its own assembly.
    void MoveToAssembly(qav::core::XBaseEntity* entity, QVector<XOpenglVerticesItem*>& vertices,
                        QVector<XOpenglTexturesItem*>& textures);
    // The window type's frame folder under the video root; empty (reason in info) when the id is
    // not a UUID or the folder does not resolve inside the root.
    QString GetVideoFrameFolder(qav::core::XInfo& info) const;
    void BeginVideoRecording();
    void StopVideoRecording(qav::core::XInfo& info);
    void StartVideoEncoder();
    void OnVideoProcessOutput();
    void OnVideoProcessErrorOutput();
    void OnVideoProcessFinished(int exitCode, QProcess::ExitStatus exitStatus);

    QString videoEncoderProgram;
    QString videoFrameFolder;   // frame folder of the running recording and its encoder
    QStringList videoErrorTail; // the encoder's last log lines
    QString videoErrorPending;  // an encoder log line not ended yet
    int animationRun = 0;       // counts animation starts (a grab may restart the animation)

    // ---- material placement and dimension tag tools
public:
    // A material of the kind (XMaterialType: 0 profile, 1 sheet, 2 part, 3 glue) as the view places
    // it: named by the kind's prefix and the number, with the kind's shown size (a sheet with its
    // own closed 900 x 900 outline); null for another kind.
    static qav::core::XOpenglBaseEntity* CreatePlacedMaterial(int kind, const QString& windowTypeId,
                                                              const QString& materialTypeId, int number);

private:
    void PlaceMaterial(int kind, qav::entity::material::XMaterialTypeEntity* type,
                       qav::core::XOpenglBaseEntity*& placed, OperationSource source, const QVector3D& point,
                       const QString& word);
    void PromptPlacing();
    void CommitPlacedMaterial(qav::core::XOpenglBaseEntity*& placed);
    // A material being placed is left out of the window type's own drawing (which moves do not
    // rebuild) while the auxiliary drawing shows it under the cursor.
    void SetPlacedMaterialHidden(qav::core::XOpenglBaseEntity* placed, bool hidden);
    // The auxiliary drawing of the material being placed or the tag being drawn in the current state.
    void AppendPlaceAndTagDrawing(QVector<XOpenglVerticesItem*>& items);
};

} // namespace qav::ui::custom
