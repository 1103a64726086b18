#include "lobby/rooms/RoomRowFit.h"

#include "ui/text/TextRoom.h"

namespace {

// Both sets of columns put the name after the id, then the stakes or the fee, then the players' count.
constexpr qsizetype NAME = 1;
constexpr qsizetype BORROWER = 2;
constexpr qsizetype COUNT = 3;

constexpr double CELL_PADDING = 2;
/// Between a name and its column's right edge.
constexpr double NAME_CLEARANCE = 9;
/// Between the stakes and the name, or the players' count: the count is short.
constexpr double GAP_TO_NAME = 4;
constexpr double GAP_TO_COUNT = 3;
/// Any cell may take as many before it shrinks.
constexpr int LINES = 2;
/// Above and below stakes that stack, which fill a row that grows for them.
constexpr double STACK_MARGIN = CELL_PADDING;

} // namespace

RoomRowFit::RoomRowFit(QObject* parent) : QObject(parent) {
    connect(this, &RoomRowFit::inputsChanged, this, &RoomRowFit::refit);
}

void RoomRowFit::refit() {
    const qsizetype count = std::min(_cells.size(), _columnSizes.size());
    Fit fit{.texts = _cells.first(count),
            .leftPaddings = QList<double>(count, CELL_PADDING),
            .rightPaddings = QList<double>(count, CELL_PADDING),
            .verticalPaddings = QList<double>(count, 0),
            .lineCounts = QList<int>(count, LINES),
            .rowHeight = _restingHeight};
    if (count > NAME)
        fit.rightPaddings[NAME] = NAME_CLEARANCE;
    if (count > COUNT)
        borrow(fit);
    if (fit != _fit) {
        _fit = std::move(fit);
        emit refitted();
    }
}

void RoomRowFit::borrow(Fit& fit) const {
    const double column = _columnSizes[BORROWER] * _rowWidth;
    const auto setPaddings = [&](bool asDrawn) {
        fit.leftPaddings[BORROWER] = GAP_TO_NAME - emptyBeside(NAME, NAME_CLEARANCE, CELL_PADDING, asDrawn);
        fit.rightPaddings[BORROWER] = GAP_TO_COUNT - emptyBeside(COUNT, CELL_PADDING, CELL_PADDING, asDrawn);
        return column - fit.leftPaddings[BORROWER] - fit.rightPaddings[BORROWER];
    };
    const double room = setPaddings(false);
    if (TextRoom::fits(_font, _legible, _cells[BORROWER], room, _restingHeight, LINES) ||
        _stackedCells.size() <= BORROWER)
        return;

    const double stackedRoom = setPaddings(true);
    fit.texts[BORROWER] = _stackedCells[BORROWER];
    const int lines = TextRoom::wrapped(_font, _legible, fit.texts[BORROWER], stackedRoom).count;
    fit.lineCounts[BORROWER] = std::max(LINES, lines);
    fit.verticalPaddings[BORROWER] = STACK_MARGIN;
    fit.rowHeight = std::max(_restingHeight, lines * TextRoom::lineHeight(_font, _legible) + 2 * STACK_MARGIN);
}

// The room that the centred text of a cell, within these paddings, leaves empty on the near side. Unless `asDrawn`,
// it counts a text that wraps as wide as its room.
double RoomRowFit::emptyBeside(qsizetype cell, double nearPadding, double farPadding, bool asDrawn) const {
    const double room = _columnSizes[cell] * _rowWidth - nearPadding - farPadding;
    const int size = _font.pixelSize();
    const QString& text = _cells[cell];
    // A text that its lines hold in its own size is drawn in it; one that must shrink may take its whole room.
    const double drawn = asDrawn && TextRoom::fits(_font, size, text, room, _restingHeight, LINES)
                             ? TextRoom::wrapped(_font, size, text, room).widest
                             : std::min(room, TextRoom::width(_font, size, text));
    return nearPadding + std::max(0.0, room - drawn) / 2;
}
