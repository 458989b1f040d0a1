// A result row of a bar optimisation job: one cutting pattern, repeated on `amound` bars.
#pragma once
#include "api_cpp/entity/x_base_entity.h"
#include <QPixmap>
#include <QVector2D>

namespace qav::entity::produce {

class XOptimizeEntity;
class XOptimizeDemandEntity;
class XOptimizeOddmentsEntity;
class XOptimizeSawingEntity;

// Columns: optimize_id, oddments_id (the null marker for a new stock bar), amound. Owns its sawing
// rows; holds its job (not owned), which answers the stock length, the demand rows and the kerf.
// Outlines are four points: 0 and 1 on the lower edge left to right, 2 and 3 on the upper edge
// right to left.
class QAV_CORE_API XOptimizeResultEntity : public qav::core::XBaseEntity
{
    Q_OBJECT
    Q_CLASSINFO("NonMappingProperties", "createtime,name")
    Q_PROPERTY(QString optimize_id READ GetOptimizeId WRITE SetOptimizeId)
    Q_PROPERTY(QString oddments_id READ GetOddmentsId WRITE SetOddmentsId)
    Q_PROPERTY(int amound READ GetAmound WRITE SetAmound)

public:
    XOptimizeResultEntity();
    XOptimizeResultEntity(const QString& optimizeId, const QString& oddmentsId, int amound);
    XOptimizeResultEntity(XOptimizeEntity* job, XOptimizeOddmentsEntity* oddments);
    XOptimizeResultEntity(const XOptimizeResultEntity& other);
    ~XOptimizeResultEntity() override;
    XOptimizeResultEntity* Clone() override { return new XOptimizeResultEntity(*this); }

    Q_INVOKABLE const QString& GetOptimizeId() const { return optimizeId_; }
    Q_INVOKABLE void SetOptimizeId(const QString& value);
    Q_INVOKABLE const QString& GetOddmentsId() const { return oddmentsId_; }
    Q_INVOKABLE void SetOddmentsId(const QString& value);
    Q_INVOKABLE int GetAmound() const { return amound_; }
    Q_INVOKABLE void SetAmound(int value);

    XOptimizeEntity* GetParent() const { return parent_; }
    void SetParent(XOptimizeEntity* parent) { parent_ = parent; }

    // ---- sawing list (owned)
    void AppendSawing(XOptimizeSawingEntity* sawing);
    void AppendSawingList(const QList<XOptimizeSawingEntity*>& sawings);
    void SetSawingList(const QList<XOptimizeSawingEntity*>& sawings);
    const QList<XOptimizeSawingEntity*>& GetSawingList() const { return sawingList_; }
    int GetNum() const { return sawingList_.size(); }
    // The list for drawing: without merging the list itself; with merging every run of equal
    // consecutive pieces once, at the place of its first piece, `shift` the collapsed length.
    QList<XOptimizeSawingEntity*> GetSawingList(bool merge, int& shift);
    // The n-th row counted from 1; null outside 1..size.
    XOptimizeSawingEntity* GetSawingByIndex(int n) const;
    XOptimizeSawingEntity* GetLastSawing() const;
    // Takes the last row out of the list; the caller owns it.
    XOptimizeSawingEntity* DelEnd();
    void SortSawing();

    // ---- measures (0 and the log line "未设置父对象" without a job)
    int GetSourceMaterialLength() const;
    // Sums over the pattern's amount: a hundred thousand bars of 100 m pass int.
    qint64 GetSourceMaterialSumLength() const;
    qint64 GetDemandSumLength() const;
    int GetFactor() const;
    int GetOneNum() const;
    void GetOddmentsPolylineVector(QVector<QVector2D>& outline) const;
    // The offcut outline of this pattern's bar were a piece of `demand` at `leftTo` its last piece
    // (the bar itself for no demand).
    void GetOddmentsPolylineVector(const XOptimizeDemandEntity* demand, int leftTo, bool overturn,
                                   QVector<QVector2D>& outline) const;
    // What the pieces and their kerfs leave of the bar, as views, prints and reports show it:
    // never more than the bar, 0 where the last kerf runs past the bar's end.
    int GetOddmentsLength() const;
    // The length the pattern search gives a rest outline as GetOddmentsPolylineVector gives it: the
    // distance from its cut to the bar's end, truncated, a kerf run past the end counted as that
    // overrun. The search ranks its bars and stops by it, so that it lays out the patterns it always
    // has; it is no offcut to show (GetOddmentsLength is).
    static int GetRestLength(const QVector<QVector2D>& outline);

    // A new sawing row of this pattern (not appended): a piece of `demand` from `leftTo`.
    XOptimizeSawingEntity* NewSawing(const XOptimizeDemandEntity* demand, int leftTo, bool turned, int tipBegin,
                                     int tipEnd) const;
    // Lays pieces of `demand` onto the free rest of the bar, cutting the rest as it goes, until
    // `sawings` holds `count` rows or no further piece fits.
    void RecursionSawing(const XOptimizeDemandEntity* demand, QVector<QVector2D>& outline,
                         QVector<QVector2D>& turnedOutline, QVector<QVector2D>& rest, int count,
                         QList<XOptimizeSawingEntity*>& sawings);
    // Where a piece the placement lays goes, and the tips it lays over the rest's ends.
    struct XSawingPlace
    {
        int leftTo;
        bool turned;
        int tipBegin;
        int tipEnd;
    };
    // The placement of RecursionSawing without making rows: appends to `places` up to `count`
    // pieces, cutting `rest` as it goes.
    void LayPieces(const XOptimizeDemandEntity* demand, const QVector<QVector2D>& outline,
                   const QVector<QVector2D>& turnedOutline, QVector<QVector2D>& rest, int count,
                   QVector<XSawingPlace>& places) const;

    // The schematic picture of the pattern, `height` pixels high; null without a job, for a
    // height of 0 or less, and for a profile width of 0 or less (there is no scale then).
    QPixmap GetSawingPixmap(int height);

    void GetProperty(const QString& name, qav::core::XInfo& info) override;
    void GetPrintPropertyList(qav::core::XPrintTemplateType type,
                              QList<qav::entity::print::XPrintWidgetEntity*>& list) override;

private:
    bool GetBarOutline(QVector<QVector2D>& outline) const;
    XOptimizeDemandEntity* FindDemand(const QString& id) const;

    QString optimizeId_ = qav::core::NULL_STRING;
    QString oddmentsId_;
    int amound_ = 0;
    XOptimizeEntity* parent_ = nullptr;         // not owned
    QList<XOptimizeSawingEntity*> sawingList_; // owned
};

} // namespace qav::entity::produce
