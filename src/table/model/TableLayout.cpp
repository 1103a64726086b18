/*
 * Reads positions from the layout files and turns seat numbers into places on the felt.
 * Coordinates are fractions of the stage height on both axes, so the layout keeps its proportions
 * on a wider stage. Lookups by seat go through getTablePosition(), so one call of centreOn() moves
 * them all.
 */
#include "table/model/TableLayout.h"

#include "core/Convert.h"
#include "ui/Root.h"

#include <QXmlStreamReader>

namespace {

/// The numbers in a layout file's elements of one name, in order.
QList<double> readNumbers(const QString& file, QStringView element) {
    QList<double> numbers;
    for (QXmlStreamReader xml(Root::assets().getXml(file)); !xml.atEnd();) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == element)
            numbers << Convert::toNumber(xml.readElementText());
    }
    return numbers;
}

QList<QPointF> readPoints(const QString& file, double unit) {
    const QList<double> xs = readNumbers(file, u"x");
    const QList<double> ys = readNumbers(file, u"y");
    QList<QPointF> points;
    // The x values set the number of points; a missing y counts as 0.
    for (qsizetype i = 0; i < xs.size(); ++i)
        points << QPointF(xs[i], ys.value(i)) * unit;
    return points;
}

} // namespace

TableLayout::TableLayout(int seatCount, QSizeF stage)
    : _seatCount(seatCount), _centre(stage.width() / 2, stage.height() / 2) {
    const double unit = stage.height();
    _seats = readPoints("playerPositions", unit);
    _bets = readPoints("chipStackPositions", unit);
    _dealerButtons = readPoints("dealerButtonsPositions", unit);
    _hands = readPoints("handPositions", unit);
    _gifts = readPoints("giftPositions", unit);
    _pots = readPoints("potPositions", unit);
    _dealer = readPoints("dealerPosition", unit).value(0);
    // The board alone is measured from the top edge.
    _board = readPoints("tableCardPosition", unit).value(0) + QPointF(_centre.x(), 0);
    _boardGap = readNumbers("tableCardPosition", u"gap").value(0) * unit;
}

int TableLayout::firstPosition() const {
    // Two seats use positions 4 and 5, three use 3 to 5, and larger tables start at 0.
    return _seatCount == 2 ? BOTTOM_CENTRE : _seatCount == 3 ? BOTTOM_CENTRE - 1 : 0;
}

int TableLayout::getTablePosition(int seat) const {
    // The offset can be negative, and adding the seat count keeps the remainder from being so.
    // Seat 7 of 9 has offset 4 - 7 = -3, and (7 + 9 - 3) % 9 gives 4, the bottom centre.
    return (seat + _seatCount + _currentTableOffset % _seatCount) % _seatCount + firstPosition();
}

bool TableLayout::centreOn(int seat) {
    const int offset = BOTTOM_CENTRE - seat;
    return std::exchange(_currentTableOffset, offset) != offset;
}
