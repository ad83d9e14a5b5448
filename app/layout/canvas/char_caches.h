#pragma once
// The character caches of a canvas: advance widths and ABC widths of the
// selected font. One device query answers the range of the characters
// below 256 of the text last analysed; other characters are asked for one
// by one and kept in a sorted list.
#include <QList>
#include <QString>
#include <vector>

#include "app/layout/canvas/gdi_records.h"

namespace app {

class TPlexo2CustomCanvas;

template <typename Value>
class TPlexo2CharCache {
 public:
  explicit TPlexo2CharCache(TPlexo2CustomCanvas* aCanvas) : FCanvas(aCanvas) {}

  TPlexo2CustomCanvas* Canvas() const { return FCanvas; }
  char16_t FirstChar() const { return FFirstChar; }
  char16_t LastChar() const { return FLastChar; }
  int ListCount() const { return static_cast<int>(FList.size()); }
  int ArrayCount() const { return static_cast<int>(FArr.size()); }

  void Analyze(const QString& text);
  Value Get(char16_t ch);
  void Clear();

 protected:
  virtual QList<Value> Query(char16_t first, char16_t last) const = 0;
  ~TPlexo2CharCache() = default;

 private:
  struct Item {
    Value V;
    char16_t Ch;
  };
  TPlexo2CustomCanvas* FCanvas;  // observed: the canvas owns the cache
  char16_t FFirstChar = 0;
  char16_t FLastChar = 0;
  QString FLastText;
  QList<Value> FArr;
  std::vector<Item> FList;  // ordered by character
};

class TFontsWidths final : public TPlexo2CharCache<int> {
 public:
  using TPlexo2CharCache::TPlexo2CharCache;
  int GetFontWidth(char16_t ch) { return Get(ch); }

 protected:
  QList<int> Query(char16_t first, char16_t last) const override;
};

class TABCs final : public TPlexo2CharCache<TABC> {
 public:
  using TPlexo2CharCache::TPlexo2CharCache;
  TABC GetABC(char16_t ch) { return Get(ch); }

 protected:
  QList<TABC> Query(char16_t first, char16_t last) const override;
};

}  // namespace app
