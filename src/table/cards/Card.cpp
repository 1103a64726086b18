#include "table/cards/Card.h"

#include <cmath>

namespace {
const QString BACK_TEXTURE = "cBack";
/// How much taller a card looks when it stands on its edge, nearer to the eye.
constexpr double EDGE_ON_GROWTH = 0.12;
} // namespace

bool Card::isFace(const QString& code) {
    return code.size() == 2 && QStringView(u"23456789TJQKA").contains(code[0]) &&
           QStringView(u"shdc").contains(code[1]);
}

Card::Card(const QString& code, QObject* owner) : _front(isFace(code) ? u'c' + code : BACK_TEXTURE) {
    setParent(owner);
}

void Card::present(QSizeF size, double turn) {
    const double facing = std::cos(turn);
    setName(facing >= 0 ? _front : BACK_TEXTURE);
    setSize({size.width() * std::abs(facing), size.height() * (1 + EDGE_ON_GROWTH * std::abs(std::sin(turn)))});
    setPosition({-width() / 2, -height() / 2});
}
