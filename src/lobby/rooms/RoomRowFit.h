#pragma once

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// How a room's row lays out its cells: the room each has, what it says, and how tall the row is.
///
/// The stakes (or the fee), long in a narrow column, borrow the room that the centred name and players' count beside
/// them leave empty, less a gap, and take two lines before they shrink. Where that cannot hold them at the legible
/// size, as with a long unit on a small screen, they stack: a line for each amount, broken before its unit where it
/// must. They then borrow beside the name's lines as drawn, and the row grows by the lines they take.
class RoomRowFit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// The cells' font, in the size they are drawn at unless they must shrink.
    Q_PROPERTY(QFont font MEMBER _font NOTIFY inputsChanged)
    /// The size in pixels below which the cells are hard to read.
    Q_PROPERTY(int legible MEMBER _legible NOTIFY inputsChanged)
    Q_PROPERTY(QStringList cells MEMBER _cells NOTIFY inputsChanged)
    /// The same cells, stacked.
    Q_PROPERTY(QStringList stackedCells MEMBER _stackedCells NOTIFY inputsChanged)
    /// Shares of the row's width.
    Q_PROPERTY(QList<double> columnSizes MEMBER _columnSizes NOTIFY inputsChanged)
    Q_PROPERTY(double rowWidth MEMBER _rowWidth NOTIFY inputsChanged)
    /// The row's height where its cells need no more.
    Q_PROPERTY(double restingHeight MEMBER _restingHeight NOTIFY inputsChanged)

    Q_PROPERTY(QStringList texts READ texts NOTIFY refitted)
    Q_PROPERTY(QList<double> leftPaddings READ leftPaddings NOTIFY refitted)
    Q_PROPERTY(QList<double> rightPaddings READ rightPaddings NOTIFY refitted)
    /// Above and below.
    Q_PROPERTY(QList<double> verticalPaddings READ verticalPaddings NOTIFY refitted)
    /// How many lines each cell may take.
    Q_PROPERTY(QList<int> lineCounts READ lineCounts NOTIFY refitted)
    Q_PROPERTY(double rowHeight READ rowHeight NOTIFY refitted)

public:
    explicit RoomRowFit(QObject* parent = nullptr);

    [[nodiscard]] QStringList texts() const { return _fit.texts; }
    [[nodiscard]] QList<double> leftPaddings() const { return _fit.leftPaddings; }
    [[nodiscard]] QList<double> rightPaddings() const { return _fit.rightPaddings; }
    [[nodiscard]] QList<double> verticalPaddings() const { return _fit.verticalPaddings; }
    [[nodiscard]] QList<int> lineCounts() const { return _fit.lineCounts; }
    [[nodiscard]] double rowHeight() const { return _fit.rowHeight; }

signals:
    void inputsChanged();
    void refitted();

private:
    struct Fit {
        QStringList texts;
        QList<double> leftPaddings;
        QList<double> rightPaddings;
        QList<double> verticalPaddings;
        QList<int> lineCounts;
        double rowHeight = 0;
        bool operator==(const Fit&) const = default;
    };

    void refit();
    void borrow(Fit& fit) const;
    [[nodiscard]] double emptyBeside(qsizetype cell, double nearPadding, double farPadding, bool asDrawn) const;

    QFont _font;
    int _legible = 1;
    QStringList _cells;
    QStringList _stackedCells;
    QList<double> _columnSizes;
    double _rowWidth = 0;
    double _restingHeight = 0;
    Fit _fit;
};
