#include "app/layout/canvas/char_caches.h"

#include <algorithm>

#include "app/layout/canvas/layout_canvas.h"

namespace app {

template <typename Value>
void TPlexo2CharCache<Value>::Analyze(const QString& text) {
  if (text.isEmpty() || text == FLastText) return;
  FLastText = text;
  char16_t first = 0;
  char16_t last = 0;
  bool any = false;
  for (QChar c : text) {
    const char16_t code = c.unicode();
    if (code >= 256) continue;
    if (!any || code < first) first = code;
    if (!any || code > last) last = code;
    any = true;
  }
  FFirstChar = first;
  FLastChar = last;
  FArr = Query(first, last);
}

template <typename Value>
Value TPlexo2CharCache<Value>::Get(char16_t ch) {
  if (!FArr.isEmpty() && FFirstChar <= ch && ch <= FLastChar) return FArr[ch - FFirstChar];
  const auto at = std::lower_bound(FList.begin(), FList.end(), ch,
                                   [](const Item& item, char16_t c) { return item.Ch < c; });
  if (at != FList.end() && at->Ch == ch) return at->V;
  const Value v = Query(ch, ch).value(0);
  FList.insert(at, Item{v, ch});
  return v;
}

template <typename Value>
void TPlexo2CharCache<Value>::Clear() {
  FFirstChar = 0;
  FLastChar = 0;
  FArr.clear();
  FLastText.clear();
  FList.clear();
}

template class TPlexo2CharCache<int>;
template class TPlexo2CharCache<TABC>;

QList<int> TFontsWidths::Query(char16_t first, char16_t last) const {
  return Canvas()->GetCharWidth(first, last);
}

QList<TABC> TABCs::Query(char16_t first, char16_t last) const {
  return Canvas()->GetCharABC(first, last);
}

}  // namespace app
