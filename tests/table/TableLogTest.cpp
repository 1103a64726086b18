#include "table/chat/TableLog.h"
#include "core/Markup.h"
#include "support/EmptyStage.h"

#include <QTextDocumentFragment>
#include <QTextLayout>

namespace {

/// From the left edge of the first letter to the right edge of the last, on a line laid out as the screen does.
std::pair<qreal, qreal> span(const QTextLine& line, qsizetype from, qsizetype length) {
    qreal left = std::numeric_limits<qreal>::max();
    qreal right = std::numeric_limits<qreal>::lowest();
    for (auto at = static_cast<int>(from); at < from + length; ++at) {
        for (const QTextLine::Edge edge : {QTextLine::Leading, QTextLine::Trailing}) {
            left = std::min(left, line.cursorToX(at, edge));
            right = std::max(right, line.cursorToX(at, edge));
        }
    }
    return {left, right};
}

class TableLogRow : public EmptyStage {};

} // namespace

// Names and lines come in any script, yet every row shows its speaker at the left, then what was said.
TEST_F(TableLogRow, ShowsTheNameAndThenTheTextFromTheLeft) {
    const QString hebrewName = u"מנחם בגין"_qs;
    const QString hebrewText = u"שלום לכולם"_qs;
    const std::pair<QString, QString> cases[] = {{hebrewName, "left the table"},
                                                 {hebrewName, "raised $1,500"},
                                                 {"Tess", hebrewText},
                                                 {hebrewName, hebrewText},
                                                 {hebrewName, "2 more hands"}};
    for (const auto& [name, text] : cases) {
        TableLog log;
        log.addUserMessage(7, name, TableLog::seatColour(3), text);
        const QString shown = QTextDocumentFragment::fromHtml(Markup::sanitize(log.at(0)->shown())).toPlainText();
        const QString what = name + " / " + text;
        EXPECT_FALSE(shown.isRightToLeft()) << qPrintable(what) << ": a right-to-left row lines up at the right";

        QTextLayout layout(shown);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(10'000);
        layout.endLayout();
        const auto [nameLeft, nameRight] = span(line, shown.indexOf(name), name.size());
        const auto [textLeft, textRight] = span(line, shown.indexOf(text), text.size());
        EXPECT_LT(nameRight, textLeft) << qPrintable(what);
    }
}
