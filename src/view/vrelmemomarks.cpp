// The editing view's background marks: stretches of lines (a tag and its partner, a tag that
// pairs with nothing) painted on a tint of the background.
#include <QPainter>
#include <algorithm>

#include "engine/tabstops.h"
#include "view/vrelmemo.h"

namespace quorel {

namespace {

// The desktop palette's highlight, as a system colour.
constexpr TColor kHighlight = 0x8000000D;

QColor Blend(QColor under, QColor over, double amount) {
  auto mix = [amount](int a, int b) { return static_cast<int>(a + (b - a) * amount + 0.5); };
  return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()),
                mix(under.blue(), over.blue()));
}

// Byte `index` of a line as the column it starts at; long lines start the walk at their nearest
// column mark.
int ColumnOfByte(const TCustomMemoSource& store, const TStringItem& line, size_t index) {
  const TColumnMark mark = store.ByteMark(line, index);
  return RawToVisual(line.Text.view(), static_cast<int>(index), store.Cells(), mark.Byte,
                     mark.Column);
}

}  // namespace

void TCustomVrelMemo::SetBackgroundMarks(std::vector<TBackgroundMark> marks) {
  if (marks == marks_) return;
  marks_ = std::move(marks);
  viewport()->update();
}

void TCustomVrelMemo::SetLineMarks(std::vector<TLineMark> marks) {
  if (marks == lineMarks_) return;
  lineMarks_ = std::move(marks);
  viewport()->update();
}

const TLineMark* TCustomVrelMemo::LineMarkAt(int y) const {
  auto it = std::lower_bound(lineMarks_.begin(), lineMarks_.end(), y,
                             [](const TLineMark& mark, int line) { return mark.Line < line; });
  return it != lineMarks_.end() && it->Line == y ? &*it : nullptr;
}

void TCustomVrelMemo::PaintLineMark(QPainter& painter, const TLineMark& mark, int top,
                                    bool gutter) const {
  const QColor color =
      mark.Kind == TLineMarkKind::Error ? QColor(220, 40, 40) : QColor(230, 160, 20);
  painter.save();
  if (gutter) {
    // A dot at the gutter's right, clear of the bookmark tab and the line's pictures.
    const int size = std::max(4, lineHeight_ / 2);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRect(gutterWidth_ - size - 5, top + (lineHeight_ - size) / 2, size, size));
  } else {
    painter.fillRect(0, top, 3, lineHeight_, color);
  }
  painter.restore();
}

QColor TCustomVrelMemo::MarkColor(TBackgroundMarkKind kind, QColor under) const {
  // On a dark background the tint has to be stronger to be seen at all.
  const bool dark = under.lightness() < 128;
  if (kind == TBackgroundMarkKind::Error)
    return Blend(under, QColor(230, 40, 40), dark ? 0.55 : 0.35);
  return Blend(under, ToQColor(kHighlight), dark ? 0.55 : 0.3);
}

std::vector<TCustomVrelMemo::TMarkColumns> TCustomVrelMemo::MarkColumnsOf(int y) const {
  std::vector<TMarkColumns> columns;
  const TStringItem* line = store_->LineRecord(y);
  if (!line) return columns;
  const size_t size = line->Text.size();
  for (const TBackgroundMark& m : marks_) {
    if (m.Line != y || m.From >= m.To) continue;
    const size_t from = std::min(m.From, size), to = std::min(m.To, size);
    if (from >= to) continue;
    columns.push_back(
        {ColumnOfByte(*store_, *line, from), ColumnOfByte(*store_, *line, to), m.Kind});
  }
  return columns;
}

}  // namespace quorel
